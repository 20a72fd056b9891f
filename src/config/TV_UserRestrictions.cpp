#include "config/TV_UserRestrictions.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"


// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_UserRestrictions, TV_Vorlix, {
  // ident  type                          default  JSON key
  {1,       VType<TV_PropertyByte>,       false,   "Restricted"},
  {2,       VType<TVClass_StringList>,    {},      "AllowedGroups"},
  {3,       VType<TVClass_StringList>,    {},      "AllowedUsers"},
})
// clang-format on

TVClass_StringList* TVClass_UserRestrictions::AllowedGroups() const {
  return GetChild<TVClass_StringList>(2);
}

TVClass_StringList* TVClass_UserRestrictions::AllowedUsers() const {
  return GetChild<TVClass_StringList>(3);
}

QString TVClass_UserRestrictions::GetUserClassName() const {
  return LoadResText(11053);
}

