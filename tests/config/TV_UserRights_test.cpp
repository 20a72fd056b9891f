#include "config/TV_UserRights.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

// Rights rows as the database delivers them, by database user.
class TFakeRightsSource : public IVorlixUserRightsSource {
public:
  QHash<QString, TVorlixUserRightRows> Rows;
  QStringList Asked;
  TVorlixUserRightRows ReadUserRightRows(const QString& ADBUser) override {
    Asked.append(ADBUser);
    return Rows.value(ADBUser);
  }
};

QVariantList Row(qint32 AID, const QString& AUser, qint32 AKind, const QString& AValue) {
  return {AID, AUser, AKind, 0, AValue, QStringLiteral("note"), QVariant()};
}

std::unique_ptr<TVClass_UserRights> Rights(std::initializer_list<QVariantList> ARows) {
  auto rights = TV_Vorlix::CreateRoot<TVClass_UserRights>();
  for (const QVariantList& row : ARows)
    rights->AddRightRow(row);
  return rights;
}

} // namespace

TEST(UserRights, RowsOfAllUsersComeFirstThenTheOwner) {
  TFakeRightsSource source;
  source.Rows["ALLUSERS"] = {Row(1, "ALLUSERS", 8, "100")};
  source.Rows["geo_owner"] = {Row(5, "geo_owner", 10, "LAB1"), Row(6, "geo_owner", 9, "200")};
  auto rights = Rights({Row(99, "old", 8, "1")});

  rights->ReadUserRights(source, "geo_owner");
  EXPECT_EQ(source.Asked, QStringList({"ALLUSERS", "geo_owner"}));
  ASSERT_EQ(rights->Count(), 3);
  EXPECT_EQ(rights->Right(0)->RIGHT_ID(), 1);
  EXPECT_EQ(rights->Right(1)->DB_USER(), "geo_owner");
  EXPECT_EQ(rights->Right(1)->GetPVString(6), "note");
  EXPECT_TRUE(rights->DatabaseHasUserConfigEntries());
  EXPECT_EQ(rights->GetLabParams(), "LAB1");
  EXPECT_TRUE(rights->IsUserMethod(200));
  EXPECT_FALSE(rights->IsHiddenMethod(200));

  // Without an owner name only the rows for all users are read.
  source.Asked.clear();
  rights->ReadUserRights(source, "");
  EXPECT_EQ(source.Asked, QStringList({"ALLUSERS"}));
  EXPECT_EQ(rights->Count(), 1);
  EXPECT_FALSE(rights->DatabaseHasUserConfigEntries());
}

TEST(UserRights, ProjectOptions) {
  auto rights = Rights({Row(1, "ALLUSERS", 8, "P1=99"), Row(2, "ALLUSERS", 7, "P1=32"),
                        Row(3, "ALLUSERS", 7, "P1=5"), Row(4, "ALLUSERS", 7, "P2=x"),
                        Row(5, "ALLUSERS", 7, "P3=4=5")});
  const struct {
    const char* Project;
    qint32 Loaded;
    qint32 Expected;
  } cases[] = {
      {"P1", 3, 32}, // the first kind-7 right decides
      {"p1", 3, 3},  // the id compares with case
      {"P9", 3, 3},  // no right: the loaded options stay
      {"P2", 3, 0},  // no whole number: its integer reading
      {"P3", 3, 0},  // everything after the first "=" is the number
  };
  for (const auto& c : cases)
    EXPECT_EQ(rights->CheckProjectOptions(c.Project, c.Loaded), c.Expected) << c.Project;
}

TEST(UserRights, HiddenProjectsAreRememberedOnceIgnoringCase) {
  auto rights = Rights({});
  EXPECT_FALSE(rights->CheckProjectHidden("P1", 31));
  EXPECT_FALSE(rights->IsHiddenProject("P1"));
  EXPECT_TRUE(rights->CheckProjectHidden("P1", 32));
  EXPECT_TRUE(rights->CheckProjectHidden("B7", 32 + 1));
  EXPECT_TRUE(rights->CheckProjectHidden("p1", 32));
  EXPECT_EQ(rights->HiddenProjects(), QStringList({"B7", "P1"}));
  EXPECT_TRUE(rights->IsHiddenProject("P1"));
  EXPECT_TRUE(rights->IsHiddenProject("b7"));
  EXPECT_FALSE(rights->IsHiddenProject("P2"));
}

TEST(UserRights, MethodsAndValues) {
  auto rights = Rights({Row(1, "ALLUSERS", 8, "-1"), Row(2, "ALLUSERS", 8, "abc"),
                        Row(3, "ALLUSERS", 8, "4711"), Row(4, "ALLUSERS", 3, "34")});
  EXPECT_FALSE(rights->IsHiddenMethod(-1));
  EXPECT_TRUE(rights->IsHiddenMethod(0)); // a value that is no number counts as 0
  EXPECT_TRUE(rights->IsHiddenMethod(4711));
  EXPECT_FALSE(rights->IsUserMethod(4711));
  EXPECT_TRUE(rights->HasRightVal(34));
  EXPECT_FALSE(rights->HasRightVal(35));
  EXPECT_EQ(rights->GetValByTyp(8), "-1");
  EXPECT_EQ(rights->GetValByTyp(11), QString());
}
