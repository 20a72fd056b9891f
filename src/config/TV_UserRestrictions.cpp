#include "config/TV_UserRestrictions.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"
#include "util/V3_TC.h"

#include <algorithm>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_UserRestrictions, TV_Vorlix, {
  // ident  type                          default  JSON key
  {1,       VType<TV_PropertyByte>,       false,   "Restricted"},
  {2,       VType<TVClass_StringList>,    {},      "AllowedGroups"},
  {3,       VType<TVClass_StringList>,    {},      "AllowedUsers"},
})
// clang-format on

namespace {

// Help topics by the class of the item that holds the restriction.
struct THelpByParent {
  qint32 ParentClassID;
  qint32 HelpID;
};
constexpr THelpByParent HelpByParent[] = {
    {1667, 11348}, // database connection entry
    {416, 11350},  // stored object query
    {1545, 11385}, // plug-in node
};

TVClass_Users* SharedUsers() {
  const TVClass_UsersAndGroups* shared = VorlixUsersAndGroups();
  return shared ? shared->Users() : nullptr;
}

TVClass_UserGroups* SharedGroups() {
  const TVClass_UsersAndGroups* shared = VorlixUsersAndGroups();
  return shared ? shared->UserGroups() : nullptr;
}

// A name with a blank, a control character, a comma or a double quote is
// enclosed in double quotes with inner double quotes doubled.
QString CommaTextItem(const QString& AName) {
  const bool needsQuotes = std::any_of(AName.begin(), AName.end(), [](QChar c) {
    return c.unicode() <= u' ' || c == u',' || c == u'"';
  });
  if (!needsQuotes) return AName;
  QString quoted = AName;
  quoted.replace(u'"', QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

// Drops every text of AList for which AExists is false; the rest keep their order.
template <class TExists> void RemoveDeadReferences(TVClass_StringList* AList, TExists AExists) {
  if (!AList) return;
  for (qint32 i = AList->Count() - 1; i >= 0; --i) {
    if (!AExists(AList->GetString(i))) AList->AtFree(i);
  }
}

} // namespace

TVClass_StringList* TVClass_UserRestrictions::AllowedGroups() const {
  return GetChild<TVClass_StringList>(2);
}

TVClass_StringList* TVClass_UserRestrictions::AllowedUsers() const {
  return GetChild<TVClass_StringList>(3);
}

QString TVClass_UserRestrictions::GetUserClassName() const {
  return LoadResText(11053);
}

void TVClass_UserRestrictions::AfterInitClass() {
  inherited::AfterInitClass();
  // While no shared users and groups exist, nothing can be judged dead.
  if (!VorlixUsersAndGroups()) return;
  const TVClass_UserGroups* groups = SharedGroups();
  const TVClass_Users* users = SharedUsers();
  RemoveDeadReferences(AllowedGroups(), [groups](const QString& AGUID) {
    return groups && groups->GroupByGUID(AGUID);
  });
  RemoveDeadReferences(AllowedUsers(),
                       [users](const QString& AGUID) { return users && users->UserByGUID(AGUID); });
}

void TVClass_UserRestrictions::InitHelp() {
  inherited::InitHelp();
  qint32 helpID = 0;
  for (const THelpByParent& row : HelpByParent) {
    if (HasAsDirectParent(row.ParentClassID)) {
      helpID = row.HelpID;
      break;
    }
  }
  SetHelpClassID(helpID);
}

void TVClass_UserRestrictions::GetUserGroupNames(TVorlixStringObjects& AList) const {
  AList.clear();
  const TVClass_UserGroups* groups = SharedGroups();
  const TVClass_StringList* allowed = AllowedGroups();
  if (!groups || !allowed) return;
  for (qint32 i = 0; i < allowed->Count(); ++i) {
    if (TVClass_UserGroup* group = groups->GroupByGUID(allowed->GetString(i)))
      AList.append({group->GetUserClassName(), group});
  }
}

void TVClass_UserRestrictions::GetSingleUserNames(TVorlixStringObjects& AList) const {
  AList.clear();
  const TVClass_Users* users = SharedUsers();
  const TVClass_StringList* allowed = AllowedUsers();
  if (!users || !allowed) return;
  for (qint32 i = 0; i < allowed->Count(); ++i) {
    if (TVClass_User* user = users->UserByGUID(allowed->GetString(i)))
      AList.append({user->GetUserClassName(), user});
  }
}

QString TVClass_UserRestrictions::GetUserGroupNamesCommaSeparated() const {
  if (!Restricted()) return QString();
  TVorlixStringObjects names;
  GetUserGroupNames(names);
  QStringList items;
  for (const TVorlixStringObject& name : names)
    items.append(CommaTextItem(name.Text));
  return items.join(u',');
}

bool TVClass_UserRestrictions::MatchesUserLogin(const QString& AUser, const QString& AUserGUID,
                                                TLoginType ALoginType) {
  const TVClass_Users* users = SharedUsers();
  const TVClass_User* user = users ? users->UserByGUID(AUserGUID) : nullptr;
  if (!user) return false;
  switch (ALoginType) {
  case TLoginType::nt_DesktopLogin:
    return user->LoginName().compare(AUser, Qt::CaseInsensitive) == 0;
  case TLoginType::nt_WebLogin:
    return user->WebLogin().compare(AUser, Qt::CaseInsensitive) == 0;
  }
  return false;
}

bool TVClass_UserRestrictions::GetUserAllowed(const QString& AUser, TLoginType ALoginType) const {
  const TVClass_UserGroups* groups = SharedGroups();
  if (const TVClass_StringList* allowedGroups = AllowedGroups()) {
    for (qint32 i = 0; i < allowedGroups->Count(); ++i) {
      const TVClass_UserGroup* group =
          groups ? groups->GroupByGUID(allowedGroups->GetString(i)) : nullptr;
      // A reference to a group that is gone ends the test.
      if (!group) return false;
      const TVClass_UserList* members = group->UserList();
      for (qint32 j = 0; members && j < members->Count(); ++j) {
        const TVClass_UserRef* member = members->UserRef(j);
        if (member && member->FUserRefOK && MatchesUserLogin(AUser, member->UserGUID(), ALoginType))
          return true;
      }
    }
  }
  if (const TVClass_StringList* allowedUsers = AllowedUsers()) {
    for (qint32 i = 0; i < allowedUsers->Count(); ++i) {
      if (MatchesUserLogin(AUser, allowedUsers->GetString(i), ALoginType)) return true;
    }
  }
  return false;
}

bool TVClass_UserRestrictions::GetCurrentUserAllowed() const {
  if (!Restricted()) return true;
  return GetUserAllowed(GetWindowsUserName(), TLoginType::nt_DesktopLogin);
}

bool TVClass_UserRestrictions::GetWebUserAllowed(const QString& AUserName) const {
  if (!Restricted()) return true;
  return CheckWebUserName(AUserName) && GetUserAllowed(AUserName, TLoginType::nt_WebLogin);
}
