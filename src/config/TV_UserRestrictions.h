// The user restrictions of a configuration item: whether the item is limited
// to listed user groups and single users, and which ones (by their GUIDs).
// Every test reads the shared users and groups (TV_UsersAndGroups.h).
#pragma once

#include "config/TV_UsersAndGroups.h"
#include "core/TV_OBJ.h"

class TVClass_StringList;

class TVClass_UserRestrictions : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UserRestrictions, TV_Vorlix)
public:
  bool Restricted() const { return GetPVBoolean(1); }
  void SetRestricted(bool AValue) { SetPVBoolean(1, AValue); }
  // GroupGUID texts of the allowed groups.
  TVClass_StringList* AllowedGroups() const;
  // UserGUID texts of the allowed single users.
  TVClass_StringList* AllowedUsers() const;

  // The allowed groups that exist in the shared list, in list order, with
  // the group as the object; the list is cleared first.
  void GetUserGroupNames(TVorlixStringObjects& AList) const;
  // The same for the allowed single users.
  void GetSingleUserNames(TVorlixStringObjects& AList) const;
  // Empty when not restricted; else the group names as comma text.
  QString GetUserGroupNamesCommaSeparated() const;
  // The membership test, whatever Restricted says: the groups in list order
  // (a group that no longer exists ends the test with false), then the
  // single users.
  bool GetUserAllowed(const QString& AUser, TLoginType ALoginType) const;
  // Whether the user running the program may use the item (by the logon name
  // of the OS user database).
  bool GetCurrentUserAllowed() const;
  bool GetWebUserAllowed(const QString& AUserName) const;
  // Whether the shared user with AUserGUID has AUser as its login of
  // ALoginType, case ignored; false when there is no such user.
  static bool MatchesUserLogin(const QString& AUser, const QString& AUserGUID,
                               TLoginType ALoginType);

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 310; }

protected:
  // References to groups and users that no longer exist are dropped.
  void AfterInitClass() override;
  // The help topic follows the item that holds the restriction.
  void InitHelp() override;
};
