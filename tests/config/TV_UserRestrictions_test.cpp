#include "UsersTestSupport.h"

#include "config/TV_UserRestrictions.h"
#include "core/VorlixStringList.h"
#include "database/TV_DatabaseSettings.h"

#include <pwd.h>
#include <unistd.h>

namespace {

// The logon name as the OS user database gives it.
QString PasswdName() {
  const passwd* entry = getpwuid(getuid());
  return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

} // namespace

class UserRestrictions : public UsersFixture {
protected:
  std::unique_ptr<TVClass_UserRestrictions> Restriction(std::initializer_list<TV_Vorlix*> AAllowed,
                                                        bool ARestricted = true) {
    auto restriction = TV_Vorlix::CreateRoot<TVClass_UserRestrictions>();
    restriction->SetRestricted(ARestricted);
    for (TV_Vorlix* allowed : AAllowed) {
      if (allowed->Is<TVClass_UserGroup>())
        restriction->AllowedGroups()->AddString(
            static_cast<TVClass_UserGroup*>(allowed)->GroupGUID());
      else
        restriction->AllowedUsers()->AddString(static_cast<TVClass_User*>(allowed)->UserGUID());
    }
    return restriction;
  }
};

TEST_F(UserRestrictions, MembershipByGroupsAndSingleUsers) {
  auto* current = AddUser("Current", PasswdName(), "current.web");
  const struct {
    std::unique_ptr<TVClass_UserRestrictions> Restriction;
    QString User;
    TLoginType LoginType;
    bool Allowed;
    const char* Why;
  } cases[] = {
      {Restriction({FieldTeam}), "Smith", TLoginType::nt_DesktopLogin, true, "group member"},
      {Restriction({FieldTeam}), "SMITH", TLoginType::nt_DesktopLogin, true, "case ignored"},
      {Restriction({FieldTeam}), "jones", TLoginType::nt_DesktopLogin, false, "not a member"},
      {Restriction({FieldTeam}), "smith.web", TLoginType::nt_DesktopLogin, false, "web name"},
      {Restriction({FieldTeam}), "Smith.Web", TLoginType::nt_WebLogin, true, "web login"},
      {Restriction({Lab, Smith}), "Smith", TLoginType::nt_DesktopLogin, true, "single user"},
      {Restriction({}), "Smith", TLoginType::nt_DesktopLogin, false, "empty lists"},
      {Restriction({}), "", TLoginType::nt_DesktopLogin, false, "empty lists, empty name"},
      {Restriction({current}), PasswdName(), TLoginType::nt_DesktopLogin, true, "current user"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.Restriction->GetUserAllowed(c.User, c.LoginType), c.Allowed) << c.Why;
}

TEST_F(UserRestrictions, UnrestrictedAllowsEveryone) {
  auto restriction = Restriction({Lab}, false);
  EXPECT_TRUE(restriction->GetCurrentUserAllowed());
  EXPECT_TRUE(restriction->GetWebUserAllowed(""));
  EXPECT_EQ(restriction->GetUserGroupNamesCommaSeparated(), QString());
  // The membership test itself ignores the switch.
  EXPECT_FALSE(restriction->GetUserAllowed("", TLoginType::nt_DesktopLogin));
}

TEST_F(UserRestrictions, CurrentUserComesFromTheUserDatabaseNotTheEnvironment) {
  ASSERT_FALSE(PasswdName().isEmpty());
  auto* intruder = AddUser("Intruder", "intruder", "");
  const QByteArray savedUser = qgetenv("USER");
  const QByteArray savedLogName = qgetenv("LOGNAME");
  qputenv("USER", "intruder");
  qputenv("LOGNAME", "intruder");
  EXPECT_FALSE(Restriction({intruder})->GetCurrentUserAllowed());
  EXPECT_TRUE(Restriction({AddUser("Me", PasswdName().toUpper(), "")})->GetCurrentUserAllowed());
  qputenv("USER", savedUser);
  qputenv("LOGNAME", savedLogName);
}

TEST_F(UserRestrictions, DeadFirstGroupEndsTheTestAtOnce) {
  auto* current = AddUser("Current", PasswdName(), "");
  auto restriction = Restriction({FieldTeam, current});
  ASSERT_TRUE(restriction->GetCurrentUserAllowed());
  Shared->UserGroups()->FreeI(FieldTeam);
  EXPECT_FALSE(restriction->GetCurrentUserAllowed());
  EXPECT_FALSE(restriction->GetUserAllowed("jones", TLoginType::nt_DesktopLogin));
}

TEST_F(UserRestrictions, UnverifiedMemberIsIgnored) {
  auto restriction = Restriction({FieldTeam});
  FieldTeam->UserList()->UserRef(0)->FUserRefOK = false;
  EXPECT_FALSE(restriction->GetUserAllowed("Smith", TLoginType::nt_DesktopLogin));
}

TEST_F(UserRestrictions, CopiesAndLoadsDropDeadReferences) {
  auto restriction = Restriction({FieldTeam, Lab, Smith, Jones});
  const QString labGUID = Lab->GroupGUID();
  const QString smithGUID = Smith->UserGUID();
  Shared->UserGroups()->FreeI(FieldTeam);
  Shared->Users()->FreeI(Jones);

  const auto check = [&](const TV_Vorlix& AObject) {
    const auto& copy = static_cast<const TVClass_UserRestrictions&>(AObject);
    ASSERT_EQ(copy.AllowedGroups()->Count(), 1);
    EXPECT_EQ(copy.AllowedGroups()->GetString(0), labGUID);
    ASSERT_EQ(copy.AllowedUsers()->Count(), 1);
    EXPECT_EQ(copy.AllowedUsers()->GetString(0), smithGUID);
  };
  check(*restriction->CreateCopy());
  auto loaded = TV_Vorlix::CreateRoot<TVClass_UserRestrictions>();
  loaded->LoadFromClassXMLString(restriction->SaveToClassXMLString());
  check(*loaded);

  // Without the shared users and groups nothing can be judged dead.
  FreeVorlixUsersAndGroups();
  auto kept = restriction->CreateCopy();
  EXPECT_EQ(static_cast<TVClass_UserRestrictions&>(*kept).AllowedGroups()->Count(), 2);
  EXPECT_FALSE(static_cast<TVClass_UserRestrictions&>(*kept).GetCurrentUserAllowed());
}

TEST_F(UserRestrictions, NamesOfAllowedGroupsAndUsers) {
  auto restriction = Restriction({FieldTeam, Lab, Jones});
  EXPECT_EQ(restriction->GetUserGroupNamesCommaSeparated(), "\"Field team\",Lab");
  Lab->SetGroupName("Lab \"north\",2");
  EXPECT_EQ(restriction->GetUserGroupNamesCommaSeparated(),
            "\"Field team\",\"Lab \"\"north\"\",2\"");

  TVorlixStringObjects users;
  restriction->GetSingleUserNames(users);
  ASSERT_EQ(users.size(), 1);
  EXPECT_EQ(users[0].Text, "Bert Jones");
  EXPECT_EQ(users[0].Object, Jones);
}

TEST_F(UserRestrictions, WebUsersNeedAValidName) {
  auto restriction = Restriction({FieldTeam});
  EXPECT_TRUE(restriction->GetWebUserAllowed("smith.web"));
  EXPECT_FALSE(restriction->GetWebUserAllowed("jones.web"));
  EXPECT_FALSE(restriction->GetWebUserAllowed("smith.web\r"));
}

TEST_F(UserRestrictions, HelpTopicFollowsTheHoldingItem) {
  auto settings = TV_Vorlix::CreateRoot<TVClass_DatabaseSettings>();
  ASSERT_NE(settings->UserRestrictions(), nullptr);
  EXPECT_EQ(settings->UserRestrictions()->HelpClassID(), 11348);
  EXPECT_EQ(Restriction({})->HelpClassID(), 0);
}
