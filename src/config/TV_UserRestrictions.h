// The user restrictions of a configuration item: whether the item is limited
// to listed user groups and single users, and which ones (by their GUIDs).
#pragma once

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

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 310; }
};

