#include "config/TV_UsersAndGroups.h"

#include "config/VorlixConfig.h"
#include "core/VorlixResText.h"
#include "util/Ext_Str_Codes.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"
#include "util/VorlixPasswordHash.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_User, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyString>,   {},      "UserGUID"},
  {2,       VType<TV_PropertyString>,   {},      "DisplayName"},
  {3,       VType<TV_PropertyString>,   {},      "LoginName"},
  {4,       VType<TV_PropertyByte>,     false,   "AllowWebLogin"},
  {5,       VType<TV_PropertyString>,   {},      "WebLogin"},
  {6,       VType<TV_PropertyString>,   {},      "WebPassword"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UserRef, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   {},      "UserGUID"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UserList, TV_Vorlix, {
  {0,       VType<TVClass_UserRef>,     {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UserGroup, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   {},      "GroupGUID"},
  {2,       VType<TV_PropertyString>,   {},      "GroupName"},
  {3,       VType<TVClass_UserList>,    {},      "UserList"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_Users, TV_Vorlix, {
  {0,       VType<TVClass_User>,        {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UserGroups, TV_Vorlix, {
  {0,       VType<TVClass_UserGroup>,   {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UsersAndGroups, TV_Vorlix, {
  {1,       VType<TVClass_Users>,       {},      "Users"},
  {2,       VType<TVClass_UserGroups>,  {},      "UserGroups"},
})
// clang-format on

namespace {

std::unique_ptr<TVClass_UsersAndGroups>& SharedUsersAndGroups() {
  static std::unique_ptr<TVClass_UsersAndGroups> shared;
  return shared;
}

constexpr qint32 MaxWebUserNameLength = 256;

// GUIDs are compared ignoring the case of A to Z, as every GUID text is.
TV_Vorlix* ItemByGUID(const TV_Vorlix* AList, const QString& AGUID) {
  return AList
             ? AList->CollectionClassItemByStringValue(1, AGUID, TStringSearchType::stst_IgnoreCase)
             : nullptr;
}

// The item at AIndex when it is a T; nil otherwise.
template <class T> T* ItemAt(const TV_Vorlix* AList, qint32 AIndex) {
  TV_Vorlix* item = AList->CollectionItemClass(AIndex);
  return item && item->Is<T>() ? static_cast<T*>(item) : nullptr;
}

// The lists hold items of one class and may be empty.
template <class T> void ListOf(TCollectionOptions& ACollectionOptions) {
  ACollectionOptions.CollectionClass = &T::StaticClass();
  ACollectionOptions.MinItemCount = 0;
}

// A new identity unless the object being loaded brings its own.
void NeedGUID(TV_Vorlix& AObject) {
  if (!AObject.LoaderHasClass(1)) AObject.SetPVString(1, NewGuidText());
}

QString SettingsFileName() {
  const TVClass_VorlixConfig* config = VorlixConfig();
  const TVClass_VorlixConfigSystem* system = config ? config->ConfigSystem() : nullptr;
  return system ? system->UsersAndGroupsConfFile() : QString();
}

} // namespace

// --- User ------------------------------------------------------------------

void TVClass_User::InitClassProperties() {
  inherited::InitClassProperties();
  NeedGUID(*this);
}

void TVClass_User::SetWebPassword(const QString& APassword) {
  SetPV<TV_PropertyString>(6, APassword.isEmpty() ? QString() : PasswordHash(APassword));
}

bool TVClass_User::WebPasswordMatches(const QString& APassword) const {
  return PasswordMatches(APassword, WebPassword());
}

void TVClass_User::BeforeTVStore() {
  inherited::BeforeTVStore();
  const QString stored = WebPassword();
  if (!stored.isEmpty() && !IsPasswordHash(stored)) SetWebPassword(stored);
}

QString TVClass_User::GetUserClassName() const {
  if (!DisplayName().isEmpty()) return DisplayName();
  if (!LoginName().isEmpty()) return LoginName();
  return LoadResText(1042);
}

// --- Member entries ----------------------------------------------------------

void TVClass_UserRef::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (ASource && ASource->Is<TVClass_UserRef>())
    FUserRefOK = static_cast<const TVClass_UserRef*>(ASource)->FUserRefOK;
}

QString TVClass_UserRef::GetUserClassName() const {
  const auto* usersAndGroups = GetParentClass<TVClass_UsersAndGroups>();
  const TVClass_User* user = usersAndGroups && usersAndGroups->Users()
                                 ? usersAndGroups->Users()->UserByGUID(UserGUID())
                                 : nullptr;
  return user ? user->GetUserClassName() : QString();
}

void TVClass_UserList::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_UserRef>();
}

TVClass_UserRef* TVClass_UserList::UserRef(qint32 AIndex) const {
  return ItemAt<TVClass_UserRef>(this, AIndex);
}

TVClass_UserRef* TVClass_UserList::UserRefByGUID(const QString& AGUID) const {
  return static_cast<TVClass_UserRef*>(ItemByGUID(this, AGUID));
}

QString TVClass_UserList::GetUserClassName() const {
  return LoadResText(1163);
}

void TVClass_UserList::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ListOf<TVClass_UserRef>(ACollectionOptions);
}

// --- Groups ------------------------------------------------------------------

void TVClass_UserGroup::InitClassProperties() {
  inherited::InitClassProperties();
  NeedGUID(*this);
}

void TVClass_UserGroup::VerifyUserRefs() {
  const auto* usersAndGroups = GetParentClass<TVClass_UsersAndGroups>();
  TVClass_UserList* members = UserList();
  if (!usersAndGroups || !members) return;
  const TVClass_Users* users = usersAndGroups->Users();
  for (qint32 i = 0; i < members->Count(); ++i) {
    if (TVClass_UserRef* member = members->UserRef(i))
      member->FUserRefOK = users && users->UserByGUID(member->UserGUID());
  }
}

void TVClass_UserGroup::GetUserNames(TVorlixStringObjects& AList) {
  AList.clear();
  VerifyUserRefs();
  const auto* usersAndGroups = GetParentClass<TVClass_UsersAndGroups>();
  const TVClass_UserList* members = UserList();
  if (!usersAndGroups || !usersAndGroups->Users() || !members) return;
  for (qint32 i = 0; i < members->Count(); ++i) {
    TVClass_UserRef* member = members->UserRef(i);
    if (!member || !member->FUserRefOK) continue;
    if (const TVClass_User* user = usersAndGroups->Users()->UserByGUID(member->UserGUID()))
      AList.append({user->DisplayName() + QStringLiteral(" [") + user->LoginName() + u']', member});
  }
}

bool TVClass_UserGroup::AddUserRef(const QString& AGUID) {
  TVClass_UserList* members = UserList();
  if (!members || members->UserRefByGUID(AGUID)) return false;
  members->AddClassToCollection<TVClass_UserRef>()->SetUserGUID(AGUID);
  return true;
}

void TVClass_UserGroup::BeforeTVStore() {
  inherited::BeforeTVStore();
  VerifyUserRefs();
  if (TVClass_UserList* members = UserList()) {
    for (qint32 i = members->Count() - 1; i >= 0; --i) {
      const TVClass_UserRef* member = members->UserRef(i);
      if (member && !member->FUserRefOK) members->AtFree(i);
    }
  }
}

QString TVClass_UserGroup::GetUserClassName() const {
  return TextOrResText(GroupName(), 1042);
}

// --- Lists -------------------------------------------------------------------

void TVClass_Users::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_User>();
}

TVClass_User* TVClass_Users::User(qint32 AIndex) const {
  return ItemAt<TVClass_User>(this, AIndex);
}

TVClass_User* TVClass_Users::UserByGUID(const QString& AGUID) const {
  return static_cast<TVClass_User*>(ItemByGUID(this, AGUID));
}

QString TVClass_Users::GetUserClassName() const {
  return LoadResText(1163);
}

void TVClass_Users::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ListOf<TVClass_User>(ACollectionOptions);
}

void TVClass_UserGroups::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_UserGroup>();
}

TVClass_UserGroup* TVClass_UserGroups::Group(qint32 AIndex) const {
  return ItemAt<TVClass_UserGroup>(this, AIndex);
}

TVClass_UserGroup* TVClass_UserGroups::GroupByGUID(const QString& AGUID) const {
  return static_cast<TVClass_UserGroup*>(ItemByGUID(this, AGUID));
}

QString TVClass_UserGroups::GetUserClassName() const {
  return LoadResText(11025);
}

void TVClass_UserGroups::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ListOf<TVClass_UserGroup>(ACollectionOptions);
}

// --- Users and groups ----------------------------------------------------------

TSTMIdf& TVClass_UsersAndGroups::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  return StmIdf(QStringLiteral("VORLIX-USERSANDGROUPS"));
}

QString TVClass_UsersAndGroups::GetUserClassName() const {
  return LoadResText(11026);
}

void TVClass_UsersAndGroups::LoadConfigFile() {
  TVClass_UsersAndGroups* shared = VorlixUsersAndGroups();
  const QString fileName = SettingsFileName();
  if (!shared || fileName.isEmpty() || !FileExists(fileName)) return;
  shared->LoadVorlixClassFromFile(fileName, true);
}

void TVClass_UsersAndGroups::SaveConfigFile() {
  TVClass_UsersAndGroups* shared = VorlixUsersAndGroups();
  if (!shared) return;
  const QString fileName = SettingsFileName();
  // Without a configuration there is no folder to write to: say so.
  if (fileName.isEmpty())
    throw EVorlixError::CreateResFmt(1686, {QStringLiteral("UsersAndGroups.set")});
  shared->SaveVorlixClassToFile(fileName);
}

bool TVClass_UsersAndGroups::CheckWebUserLogin(const QString& AUserName, const QString& APassword) {
  const TVClass_UsersAndGroups* shared = VorlixUsersAndGroups();
  const TVClass_Users* users = shared ? shared->Users() : nullptr;
  if (!users || !CheckWebUserName(AUserName)) return false;
  bool result = false;
  // No early exit: of several enabled users with one web name the last decides.
  for (qint32 i = 0; i < users->Count(); ++i) {
    const TVClass_User* user = users->User(i);
    if (user && user->AllowWebLogin() &&
        user->WebLogin().compare(AUserName, Qt::CaseInsensitive) == 0)
      result = user->WebPasswordMatches(APassword);
  }
  return result;
}

QString TVClass_UsersAndGroups::GetUserDisplayName(const QString& AUserLogin,
                                                   TLoginType ALoginType) {
  const TVClass_UsersAndGroups* shared = VorlixUsersAndGroups();
  const TVClass_Users* users = shared ? shared->Users() : nullptr;
  if (!users) return QString();
  if (ALoginType == TLoginType::nt_WebLogin && !CheckWebUserName(AUserLogin)) return QString();
  const quint8 property = ALoginType == TLoginType::nt_WebLogin ? 5 : 3;
  const TV_Vorlix* user = users->CollectionClassItemByValue(property, AUserLogin);
  return user ? static_cast<const TVClass_User*>(user)->DisplayName() : QString();
}

bool CheckWebUserName(const QString& AUserName) {
  if (AUserName.isEmpty() || AUserName.size() > MaxWebUserNameLength) return false;
  for (const QChar c : AUserName) {
    if (c.category() == QChar::Other_Control) return false;
  }
  return true;
}

TVClass_UsersAndGroups* VorlixUsersAndGroups() {
  return SharedUsersAndGroups().get();
}

void CreateVorlixUsersAndGroups() {
  FreeVorlixUsersAndGroups();
  SharedUsersAndGroups() = TV_Vorlix::CreateGlobal<TVClass_UsersAndGroups>();
}

void FreeVorlixUsersAndGroups() {
  // Taken away first, so that nothing freed with it finds it half gone.
  std::unique_ptr<TVClass_UsersAndGroups> shared = std::move(SharedUsersAndGroups());
  shared.reset();
}
