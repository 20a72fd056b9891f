#include "UsersTestSupport.h"

#include "config/VorlixConfig.h"
#include "core/VorlixResText.h"
#include "util/VorlixError.h"
#include "util/VorlixPasswordHash.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray ReadBytes(const QString& AFileName) {
  QFile file(AFileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& AFileName, const QByteArray& ABytes) {
  QFile file(AFileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(ABytes);
}

// A text as the class stream holds it: byte count, then UTF-16.
QByteArray StreamText(const QString& AText) {
  QByteArray bytes;
  const qint32 count = static_cast<qint32>(AText.size() * 2);
  bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
  bytes.append(reinterpret_cast<const char*>(AText.utf16()), count);
  return bytes;
}

} // namespace

class UsersAndGroups : public UsersFixture {
protected:
  void SetUp() override {
    UsersFixture::SetUp();
    FileName = VorlixConfig()->ConfigSystem()->UsersAndGroupsConfFile();
    QDir().mkpath(QFileInfo(FileName).absolutePath());
  }
  // Frees the shared instance and loads a new one from the file.
  void Reload() {
    CreateVorlixUsersAndGroups();
    Shared = VorlixUsersAndGroups();
    TVClass_UsersAndGroups::LoadConfigFile();
  }
  QString FileName;
};

TEST_F(UsersAndGroups, FileStartsWithItsHeaderAndReadsBackEqual) {
  TVClass_UsersAndGroups::SaveConfigFile();
  const QByteArray bytes = ReadBytes(FileName);
  EXPECT_EQ(bytes.left(27), QByteArray::fromHex("00001500") + "VORLIX-USERSANDGROUPS" +
                                QByteArray::fromHex("0200"));

  const QString smithGUID = Smith->UserGUID();
  const QString labGUID = Lab->GroupGUID();
  Reload();
  ASSERT_EQ(Shared->Users()->Count(), 2);
  ASSERT_EQ(Shared->UserGroups()->Count(), 2);
  const TVClass_User* smith = Shared->Users()->UserByGUID(smithGUID);
  ASSERT_NE(smith, nullptr);
  EXPECT_EQ(smith->DisplayName(), "Anna Smith");
  EXPECT_EQ(smith->LoginName(), "Smith");
  EXPECT_EQ(smith->WebLogin(), "smith.web");
  ASSERT_NE(Shared->UserGroups()->GroupByGUID(labGUID), nullptr);
  TVorlixStringObjects names;
  Shared->UserGroups()->GroupByGUID(labGUID)->GetUserNames(names);
  ASSERT_EQ(names.size(), 1);
  EXPECT_EQ(names[0].Text, "Bert Jones [jones]");
}

TEST_F(UsersAndGroups, NewUsersAndGroupsGetTheirOwnGUIDs) {
  EXPECT_TRUE(Smith->UserGUID().startsWith(u'{'));
  EXPECT_NE(Smith->UserGUID(), Jones->UserGUID());
  EXPECT_NE(FieldTeam->GroupGUID(), Lab->GroupGUID());
}

TEST_F(UsersAndGroups, MissingFileMeansNoUsersAndNoGroups) {
  ASSERT_FALSE(QFile::exists(FileName));
  Reload();
  EXPECT_EQ(Shared->Users()->Count(), 0);
  EXPECT_EQ(Shared->UserGroups()->Count(), 0);
}

TEST_F(UsersAndGroups, FileOfAnotherKindOrNewerVersionIsRefused) {
  TVClass_UsersAndGroups::SaveConfigFile();
  const QByteArray good = ReadBytes(FileName);
  QByteArray newer = good;
  newer[25] = 3;
  QByteArray other = good;
  other[4] = 'W';
  for (const QByteArray& bytes : {newer, other}) {
    WriteBytes(FileName, bytes);
    CreateVorlixUsersAndGroups();
    EXPECT_THROW(TVClass_UsersAndGroups::LoadConfigFile(), EVorlixError);
  }
}

TEST_F(UsersAndGroups, MembersOfDeletedUsersAreIgnoredAndDroppedOnSave) {
  Shared->Users()->FreeI(Jones);
  FieldTeam->AddUserRef(Lab->UserList()->UserRef(0)->UserGUID());
  TVorlixStringObjects names;
  FieldTeam->GetUserNames(names);
  ASSERT_EQ(names.size(), 1);
  EXPECT_EQ(names[0].Text, "Anna Smith [Smith]");
  EXPECT_EQ(FieldTeam->UserList()->Count(), 2);
  EXPECT_EQ(FieldTeam->UserList()->UserRef(1)->GetUserClassName(), QString());

  TVClass_UsersAndGroups::SaveConfigFile();
  EXPECT_EQ(FieldTeam->UserList()->Count(), 1);
  EXPECT_EQ(Lab->UserList()->Count(), 0);
}

TEST_F(UsersAndGroups, AddUserRefAddsAGUIDOnce) {
  const QString guid = Jones->UserGUID();
  EXPECT_TRUE(FieldTeam->AddUserRef(guid));
  EXPECT_FALSE(FieldTeam->AddUserRef(guid));
  EXPECT_EQ(FieldTeam->UserList()->Count(), 2);
  EXPECT_EQ(FieldTeam->UserList()->UserRef(1)->GetUserClassName(), "Bert Jones");
}

TEST_F(UsersAndGroups, DisplayNamesFallBackInOrder) {
  auto* user = AddUser("", "", "");
  EXPECT_EQ(user->GetUserClassName(), LoadResText(1042)); // "untitled"
  user->SetLoginName("doe");
  EXPECT_EQ(user->GetUserClassName(), "doe");
  EXPECT_EQ(AddGroup("", {})->GetUserClassName(), LoadResText(1042));

  EXPECT_EQ(TVClass_UsersAndGroups::GetUserDisplayName("Smith", TLoginType::nt_DesktopLogin),
            "Anna Smith");
  EXPECT_EQ(TVClass_UsersAndGroups::GetUserDisplayName("jones.web", TLoginType::nt_WebLogin),
            "Bert Jones");
  EXPECT_EQ(TVClass_UsersAndGroups::GetUserDisplayName("smith.web", TLoginType::nt_DesktopLogin),
            QString());
  EXPECT_EQ(TVClass_UsersAndGroups::GetUserDisplayName("nobody", TLoginType::nt_DesktopLogin),
            QString());
}

TEST_F(UsersAndGroups, WebLoginChecksHashedPasswordsOfEnabledUsers) {
  Smith->SetAllowWebLogin(true);
  Smith->SetWebPassword("Field-2024");
  Jones->SetPVString(6, "Lab-2024"); // web login not allowed
  EXPECT_TRUE(IsPasswordHash(Smith->WebPassword()));

  EXPECT_TRUE(TVClass_UsersAndGroups::CheckWebUserLogin("SMITH.web", "Field-2024"));
  EXPECT_FALSE(TVClass_UsersAndGroups::CheckWebUserLogin("smith.web", "field-2024"));
  EXPECT_FALSE(TVClass_UsersAndGroups::CheckWebUserLogin("jones.web", "Lab-2024"));

  // Two enabled users with one web name: the later one decides.
  auto* twin = AddUser("Anna Smith (2)", "smith2", "smith.web");
  twin->SetAllowWebLogin(true);
  twin->SetWebPassword("Other-2024");
  EXPECT_FALSE(TVClass_UsersAndGroups::CheckWebUserLogin("smith.web", "Field-2024"));
  EXPECT_TRUE(TVClass_UsersAndGroups::CheckWebUserLogin("smith.web", "Other-2024"));
}

TEST_F(UsersAndGroups, WebUserNamesFromOutsideAreChecked) {
  auto* blank = AddUser("No name", "noname", "");
  blank->SetAllowWebLogin(true);
  const struct {
    QString Name;
    bool Valid;
  } cases[] = {
      {"smith.web", true},
      {"Smith Web", true},
      {"", false},
      {"smith.web\n", false},
      {QString(u'\0') + "smith.web", false},
      {QString(257, u'a'), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckWebUserName(c.Name), c.Valid) << c.Name.toStdString();
  // The stored empty web name of a user is never reached with an empty name.
  EXPECT_FALSE(TVClass_UsersAndGroups::CheckWebUserLogin("", ""));
  EXPECT_EQ(TVClass_UsersAndGroups::GetUserDisplayName("", TLoginType::nt_WebLogin), QString());
}

TEST_F(UsersAndGroups, PasswordOfAnOlderFileLogsInAndIsHashedAtTheNextSave) {
  // An older file holds the web password as it was typed.
  Smith->SetAllowWebLogin(true);
  Smith->SetWebPassword("placeholder");
  const QString hash = Smith->WebPassword();
  TVClass_UsersAndGroups::SaveConfigFile();
  QByteArray bytes = ReadBytes(FileName);
  const QByteArray clear = StreamText("Old Secret");
  ASSERT_EQ(bytes.count(StreamText(hash)), 1);
  bytes.replace(StreamText(hash), clear);
  WriteBytes(FileName, bytes);

  Reload();
  ASSERT_EQ(Shared->Users()->User(0)->WebPassword(), "Old Secret");
  EXPECT_TRUE(TVClass_UsersAndGroups::CheckWebUserLogin("smith.web", "Old Secret"));
  EXPECT_FALSE(TVClass_UsersAndGroups::CheckWebUserLogin("smith.web", "old secret"));

  TVClass_UsersAndGroups::SaveConfigFile();
  EXPECT_FALSE(ReadBytes(FileName).contains(clear));
  Reload();
  EXPECT_TRUE(IsPasswordHash(Shared->Users()->User(0)->WebPassword()));
  EXPECT_TRUE(TVClass_UsersAndGroups::CheckWebUserLogin("smith.web", "Old Secret"));
}

TEST_F(UsersAndGroups, WithoutTheSharedInstanceNothingIsFound) {
  FreeVorlixUsersAndGroups();
  EXPECT_NO_THROW(TVClass_UsersAndGroups::LoadConfigFile());
  EXPECT_FALSE(TVClass_UsersAndGroups::CheckWebUserLogin("smith.web", ""));
  EXPECT_EQ(TVClass_UsersAndGroups::GetUserDisplayName("Smith", TLoginType::nt_DesktopLogin),
            QString());
}
