#include "UsersTestSupport.h"

#include "config/TV_MethodRestrictions.h"
#include "config/TV_UserRestrictions.h"
#include "config/VorlixConfig.h"
#include "core/VorlixStringList.h"
#include "util/V3_TC.h"
#include "util/VorlixError.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray ReadBytes(const QString& AFileName) {
  QFile file(AFileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class MethodRestrictions : public UsersFixture {
protected:
  void SetUp() override {
    UsersFixture::SetUp();
    FileName = VorlixConfig()->ConfigSystem()->MethodRestrictionConfig();
    QDir().mkpath(QFileInfo(FileName).absolutePath());
    Reload();
  }
  void TearDown() override {
    FreeVorlixMethodRestrictions();
    UsersFixture::TearDown();
  }
  // A new shared instance loaded from the file (completed when there is none).
  void Reload() {
    CreateVorlixMethodRestrictions();
    Config = VorlixMethodRestrictions();
    TVClass_MethodRestrictionConfig::LoadConfigFile();
  }
  // Switches on the restriction of AMethod, allowing the listed groups only.
  TVClass_UserRestrictions* Restrict(TMethodIdent AMethod,
                                     std::initializer_list<TVClass_UserGroup*> AGroups) {
    TVClass_MethodRestriction* restriction = Config->MethodRestrictions()->FindRestriction(AMethod);
    EXPECT_NE(restriction, nullptr);
    TVClass_UserRestrictions* users = restriction->UserRestrictions();
    users->SetRestricted(true);
    for (TVClass_UserGroup* group : AGroups)
      users->AllowedGroups()->AddString(group->GroupGUID());
    return users;
  }

  QString FileName;
  TVClass_MethodRestrictionConfig* Config = nullptr;
};

TEST_F(MethodRestrictions, WithoutAFileEveryRestrictableMethodIsListedOpenInTableOrder) {
  const TVClass_MethodRestrictions* list = Config->MethodRestrictions();
  ASSERT_EQ(list->Count(), qint32(RestrictableMethods().size()));
  EXPECT_EQ(list->Count(), 74);
  for (qint32 i = 0; i < list->Count(); ++i) {
    EXPECT_EQ(list->Restriction(i)->MethodIdent(), quint32(RestrictableMethods()[i].Method));
    EXPECT_FALSE(list->Restriction(i)->UserRestrictions()->Restricted());
  }
  EXPECT_EQ(list->Restriction(0)->GetUserClassName(), "Display options for database");
  EXPECT_TRUE(Config->MethodAvailable(CWT_DeleteLoc, "anybody"));
}

TEST_F(MethodRestrictions, AliasesFollowTheRestrictionOfTheMethodTheyStandFor) {
  Restrict(CWT_DeleteLoc, {Lab});
  Restrict(CWT_DatabaseAddObjects, {Lab});
  struct {
    TMethodIdent Method;
    const char* User;
    bool Available;
  } const cases[] = {
      {CWT_DeleteLoc, "JONES", true}, // member of Lab, case ignored
      {CWT_DeleteLoc, "Smith", false},
      {CWT_DeleteAllLocs, "jones", true}, // alias of CWT_DeleteLoc
      {CWT_DeleteAllLocs, "Smith", false},
      {CWT_ProjectAddObj, "Smith", false}, // alias of CWT_DatabaseAddObjects
      {CWT_ProjectAddObjF, "Smith", true}, // aliased once only: CWT_ProjectAddObj has no row
      {CWT_CreateLoc, "Smith", true},      // not switched on
      {CWT_Refresh, "Smith", true},        // no restriction names it
  };
  for (const auto& c : cases)
    EXPECT_EQ(Config->MethodAvailable(c.Method, c.User), c.Available)
        << int(c.Method) << ' ' << c.User;
}

TEST_F(MethodRestrictions, SwitchedOnWithEmptyListsNobodyMayUseTheMethod) {
  Restrict(CWT_EditDic, {});
  EXPECT_FALSE(Config->MethodAvailable(CWT_EditDic, "jones"));
  EXPECT_FALSE(Config->MethodAvailable(CWT_ExtDicProp, "Smith"));
  EXPECT_FALSE(Config->MethodAvailable(CWT_EditDic));
}

TEST_F(MethodRestrictions, FileCarriesItsHeaderAndRestrictionsReadBack) {
  Restrict(CWT_ManagLT, {FieldTeam});
  TVClass_MethodRestrictionConfig::SaveConfigFile();
  EXPECT_EQ(ReadBytes(FileName).left(38), QByteArray::fromHex("00002000") +
                                              "Vorlix Method Restriction Config" +
                                              QByteArray::fromHex("0100"));
  Reload();
  EXPECT_EQ(Config->MethodRestrictions()->Count(), 74);
  EXPECT_TRUE(Config->MethodAvailable(CWT_DeleteLT, "smith"));
  EXPECT_FALSE(Config->MethodAvailable(CWT_DeleteLT, "jones"));
}

TEST_F(MethodRestrictions, LoadingAppendsMissingRowsOpenAndKeepsOtherRestrictions) {
  TVClass_MethodRestrictions* list = Config->MethodRestrictions();
  list->Clear();
  auto* foreign = list->AddClassToCollection<TVClass_MethodRestriction>();
  foreign->SetMethodIdent(CWT_Refresh);
  foreign->UserRestrictions()->SetRestricted(true);
  list->AddClassToCollection<TVClass_MethodRestriction>()->SetMethodIdent(CWT_PluginConfig);
  TVClass_MethodRestrictionConfig::SaveConfigFile();

  Reload();
  list = Config->MethodRestrictions();
  ASSERT_EQ(list->Count(), 75);
  EXPECT_EQ(list->Restriction(0)->MethodIdent(), quint32(CWT_Refresh));
  EXPECT_TRUE(list->Restriction(0)->UserRestrictions()->Restricted());
  EXPECT_EQ(list->Restriction(1)->MethodIdent(), quint32(CWT_PluginConfig));
  EXPECT_EQ(list->Restriction(2)->MethodIdent(), quint32(CWT_DBPropertys));
  EXPECT_EQ(list->Restriction(74)->MethodIdent(), quint32(CWT_SystemDatabaseConfig));
  EXPECT_FALSE(Config->MethodAvailable(CWT_Refresh, "jones"));
}

TEST_F(MethodRestrictions, AFileOfAnotherKindIsRejected) {
  TVClass_UsersAndGroups::SaveConfigFile();
  QFile::remove(FileName);
  ASSERT_TRUE(QFile::copy(VorlixConfig()->ConfigSystem()->UsersAndGroupsConfFile(), FileName));
  CreateVorlixMethodRestrictions();
  EXPECT_THROW(TVClass_MethodRestrictionConfig::LoadConfigFile(), EVorlixError);
}

TEST_F(MethodRestrictions, UnsetRestrictionNamesNoMethod) {
  TVClass_MethodRestriction* unset =
      Config->MethodRestrictions()->AddClassToCollection<TVClass_MethodRestriction>();
  EXPECT_EQ(unset->MethodIdent(), 0xFFFFFFFFu);
  EXPECT_EQ(unset->GetUserClassName(), QString());
  unset->UserRestrictions()->SetRestricted(true);
  EXPECT_TRUE(Config->MethodAvailable(CWT_Unknown, "jones"));
}

TEST_F(MethodRestrictions, FeedbackIsGivenOnlyForRefusedRestrictableMethods) {
  // The user running the tests belongs to no group.
  ASSERT_NE(GetWindowsUserName().compare("jones", Qt::CaseInsensitive), 0);
  Restrict(CWT_DeleteLoc, {Lab});
  qint32 messages = 0;
  Config->FRestrictionMessageEvent = [&](const QString&) { ++messages; };
  EXPECT_FALSE(Config->MethodAvailableFeedbackMessage(CWT_DeleteLoc));
  EXPECT_EQ(messages, 1);
  // Refused through its alias, but the alias itself has no row: no message.
  EXPECT_FALSE(Config->MethodAvailableFeedbackMessage(CWT_DeleteAllLocs));
  EXPECT_TRUE(Config->MethodAvailableFeedbackMessage(CWT_CreateLoc));
  EXPECT_EQ(messages, 1);
}
