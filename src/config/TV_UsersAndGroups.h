// The users and user groups of the installation, kept in "UsersAndGroups.set"
// of the configuration folder. One shared instance lives from the start-up of
// the system data to their shut-down; every user restriction reads it.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>

// The kind of login a restriction or the web service tests.
enum class TLoginType : quint8 {
  nt_DesktopLogin = 0, // the logon name of the user running the program against LoginName
  nt_WebLogin = 1,     // a web user name against WebLogin
};

// One user.
class TVClass_User : public TV_Vorlix {
  VORLIX_CLASS(TVClass_User, TV_Vorlix)
public:
  QString UserGUID() const { return PV<TV_PropertyString>(1); }
  void SetUserGUID(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString DisplayName() const { return PV<TV_PropertyString>(2); }
  void SetDisplayName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString LoginName() const { return PV<TV_PropertyString>(3); }
  void SetLoginName(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  bool AllowWebLogin() const { return PV<TV_PropertyByte>(4) != 0; }
  void SetAllowWebLogin(bool AValue) { SetPV<TV_PropertyByte>(4, quint8(AValue ? 1 : 0)); }
  QString WebLogin() const { return PV<TV_PropertyString>(5); }
  void SetWebLogin(const QString& AValue) { SetPV<TV_PropertyString>(5, AValue); }
  // The stored form: a salted hash, or the password as typed in files older
  // than the hashed form (replaced by its hash when the object is next written).
  QString WebPassword() const { return PV<TV_PropertyString>(6); }
  // Stores the hash of APassword; an empty password stays empty.
  void SetWebPassword(const QString& APassword);
  // Whether APassword is this user's web password (constant-time comparison).
  bool WebPasswordMatches(const QString& APassword) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 334; }
  // A password still held as typed is hashed before it is written anywhere.
  void BeforeTVStore() override;

protected:
  void InitClassProperties() override;
};

// A member entry of a group: the UserGUID of the member.
class TVClass_UserRef : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UserRef, TV_Vorlix)
public:
  QString UserGUID() const { return PV<TV_PropertyString>(1); }
  void SetUserGUID(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  // Whether the referenced user exists (set by VerifyUserRefs; not stored).
  bool FUserRefOK = true;

  // The display name of the member in the nearest users and groups above;
  // empty without them or without that user.
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 334; }

protected:
  void CreateRuntimeFields() override { FUserRefOK = true; }
  void AssignRuntime(const TV_Vorlix* ASource) override;
};

// The members of a group.
class TVClass_UserList : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UserList, TV_Vorlix)
public:
  TVClass_UserRef* UserRef(qint32 AIndex) const;
  TVClass_UserRef* UserRefByGUID(const QString& AGUID) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 310; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_UserGroup : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UserGroup, TV_Vorlix)
public:
  QString GroupGUID() const { return PV<TV_PropertyString>(1); }
  void SetGroupGUID(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString GroupName() const { return PV<TV_PropertyString>(2); }
  void SetGroupName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  TVClass_UserList* UserList() const { return GetChild<TVClass_UserList>(3); }

  // Marks every member entry whose user exists in the users and groups above;
  // without them nothing changes.
  void VerifyUserRefs();
  // "DisplayName [LoginName]" of every verified member whose user exists,
  // with the member entry as the object; the list is cleared first.
  void GetUserNames(TVorlixStringObjects& AList);
  // False when a member entry with AGUID exists already.
  bool AddUserRef(const QString& AGUID);

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 129; }
  // Members whose user was deleted are dropped before the group is written.
  void BeforeTVStore() override;

protected:
  void InitClassProperties() override;
};

class TVClass_Users : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Users, TV_Vorlix)
public:
  TVClass_User* User(qint32 AIndex) const;
  // Nil when no user has AGUID.
  TVClass_User* UserByGUID(const QString& AGUID) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 334; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_UserGroups : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UserGroups, TV_Vorlix)
public:
  TVClass_UserGroup* Group(qint32 AIndex) const;
  // Nil when no group has AGUID.
  TVClass_UserGroup* GroupByGUID(const QString& AGUID) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 552; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_UsersAndGroups : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_UsersAndGroups, TV_Vorlix)
public:
  TVClass_Users* Users() const { return GetChild<TVClass_Users>(1); }
  TVClass_UserGroups* UserGroups() const { return GetChild<TVClass_UserGroups>(2); }

  // Loads the shared instance from the configuration folder's
  // "UsersAndGroups.set" with its header checked; without the shared
  // instance, the configuration or the file nothing happens.
  static void LoadConfigFile();
  // Writes the shared instance to that file, replacing it atomically.
  static void SaveConfigFile();
  // Whether a web user of the shared list with AUserName (case ignored) may
  // log on with APassword: every enabled user with that name is visited and
  // the last one decides. A name that fails CheckWebUserName never matches.
  static bool CheckWebUserLogin(const QString& AUserName, const QString& APassword);
  // DisplayName of the first user of the shared list whose WebLogin
  // (nt_WebLogin) or LoginName (otherwise) equals AUserLogin; empty for none.
  static QString GetUserDisplayName(const QString& AUserLogin, TLoginType ALoginType);

  // "VORLIX-USERSANDGROUPS" 2.0, old stream class id 0.
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 310; }
};

// A web user name comes from outside: it is only ever compared with stored
// names, and a name that is empty, longer than 256 characters or holds a
// control character is refused before that.
bool CheckWebUserName(const QString& AUserName);

// The shared instance; nil before CreateVorlixUsersAndGroups and after
// FreeVorlixUsersAndGroups.
TVClass_UsersAndGroups* VorlixUsersAndGroups();
// Makes a new empty shared instance (the previous one is freed).
void CreateVorlixUsersAndGroups();
void FreeVorlixUsersAndGroups();
