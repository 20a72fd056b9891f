#include "schema/TV_ObjectTypeVersions.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "util/VorlixFormat.h"

#include <gtest/gtest.h>

namespace {

using Sets = TVClass_ObjectTypeVersionOptionSets;

struct TSetRow {
  const char* Version;
  TErrorType Error = TErrorType::et_Warning;
};

std::unique_ptr<Sets> MakeSets(std::initializer_list<TSetRow> ARows) {
  auto sets = TV_Vorlix::CreateRoot<Sets>();
  for (const TSetRow& row : ARows) {
    auto* set = sets->AddClassToCollection<TVClass_ObjectTypeVersionOptionSet>();
    set->SetVersionStr(QString::fromLatin1(row.Version));
    set->SetErrorType(row.Error);
    set->VersionMessage()->SetString(TResourceLanguage::vstr_automatic,
                                     QStringLiteral("msg ") + QLatin1String(row.Version));
  }
  return sets;
}

QStringList Versions(const Sets& ASets) {
  QStringList result;
  for (qint32 i = 0; i < ASets.Count(); ++i) result.append(ASets.Set(i)->VersionStr());
  return result;
}

} // namespace

TEST(TV_ObjectTypeVersions, LoadingOrdersByVersionAsNumbers) {
  auto sets = MakeSets({{"1.0.0"}, {"2.1.0"}, {"1.10.0"}});
  auto loaded = TV_Vorlix::CreateRoot<Sets>();
  loaded->LoadFromClassXMLString(sets->SaveToClassXMLString());
  EXPECT_EQ(Versions(*loaded), QStringList({"2.1.0", "1.10.0", "1.0.0"}));
  EXPECT_EQ(loaded->GetLastVersionStr(), "2.1.0");
  // Storing puts sets added at run time in order too.
  sets->BeforeTVStore();
  EXPECT_EQ(Versions(*sets), QStringList({"2.1.0", "1.10.0", "1.0.0"}));
}

TEST(TV_ObjectTypeVersions, LastVersionDefaultsAndSkipsUnreadableTexts) {
  EXPECT_EQ(MakeSets({})->GetLastVersionStr(), "1.0.0");
  EXPECT_EQ(MakeSets({{"abc"}})->GetLastVersionStr(), "1.0.0");
  EXPECT_EQ(MakeSets({{"0.9.0"}, {"x.1"}, {"1.2.3"}})->GetLastVersionStr(), "1.2.3");
  // A new set's version is "1.0.0".
  auto sets = MakeSets({});
  EXPECT_EQ(sets->AddClassToCollection<TVClass_ObjectTypeVersionOptionSet>()->VersionStr(), "1.0.0");
}

TEST(TV_ObjectTypeVersions, HasErrorSinceVersion) {
  auto sets = MakeSets({{"3.0.0", TErrorType::et_Warning},
                        {"2.0.0", TErrorType::et_Error},
                        {"1.0.0", TErrorType::et_Warning}});
  struct TCase {
    const char* From;
    bool Expected;
  } cases[] = {{"2.0.0", false}, {"1.5.0", true}, {"3.0.0", false}, {"0.1.0", true}, {"", false}};
  for (const TCase& c : cases) EXPECT_EQ(sets->HasError(QLatin1String(c.From)), c.Expected) << c.From;
  EXPECT_TRUE(sets->HasError());
  EXPECT_FALSE(MakeSets({{"3.0.0"}})->HasError());
}

TEST(TV_ObjectTypeVersions, ChangeLogListsNewerVersionsNewestFirst) {
  auto sets = MakeSets({{"3.0.0"}, {"2.0.0"}, {"1.0.0"}});
  QStringList log{"old"};
  sets->GetChangeLog("1.5.0", log);
  EXPECT_EQ(log, QStringList({"3.0.0: msg 3.0.0", "", "2.0.0: msg 2.0.0", ""}));
  sets->GetChangeLog("3.0.0", log);
  EXPECT_TRUE(log.isEmpty());
  sets->GetChangeLog("", log);
  EXPECT_EQ(log.size(), 6);
}

TEST(TV_ObjectTypeVersions, RulesForOutdatedDatabases) {
  auto sets = MakeSets({{"3.0.0", TErrorType::et_Error}});
  TVClass_ObjectTypeVersionOptionSet* rule = sets->Set(0);
  rule->SetActionType(TActionType::at_OnOpenDB);
  rule->SetValidVersion("2.0.0");
  rule->ValidVersionMessage()->SetString(TResourceLanguage::vstr_automatic, "update first");
  struct TCase {
    const char* DBVersion;
    bool Taken;
  } cases[] = {{"1.9.0", true}, {"2.0.0", true}, {"2.0.1", false}, {"", true}};
  for (const TCase& c : cases) {
    auto result = MakeSets({});
    sets->GetObjectTypeValidVersionMessage(QLatin1String(c.DBVersion), "3.0.0", "Bohrung",
                                           TActionType::at_OnOpenDB, result.get());
    ASSERT_EQ(result->Count(), c.Taken ? 1 : 0) << c.DBVersion;
    if (!c.Taken) continue;
    EXPECT_EQ(result->Set(0)->OTLongName(), "Bohrung");
    EXPECT_EQ(result->Set(0)->DBVersionStr(), QLatin1String(c.DBVersion));
    EXPECT_EQ(result->Set(0)->SysVersionStr(), "3.0.0");
    EXPECT_EQ(result->GetErrorTexts("Main"),
              Format(LoadResText(8797), {QStringLiteral("Main")}) + "\r\nBohrung: update first; ");
  }
  // Another action or no valid version: no rule.
  auto result = MakeSets({});
  sets->GetObjectTypeValidVersionMessage("1.0.0", "3.0.0", "B", TActionType::at_None, result.get());
  rule->SetValidVersion(QString());
  sets->GetObjectTypeValidVersionMessage("1.0.0", "3.0.0", "B", TActionType::at_OnOpenDB,
                                         result.get());
  EXPECT_EQ(result->Count(), 0);
}

TEST(TV_ObjectTypeVersions, VersionFromDatabaseAndDatabaseVersionSet) {
  auto sets = MakeSets({{"2.0.0"}});
  sets->PrepareVersionStrFromDB(QString());
  EXPECT_EQ(Versions(*sets), QStringList({"1.0.0", "2.0.0"}));
  sets->PrepareVersionStrFromDB("4.1.2");
  EXPECT_EQ(sets->Set(0)->VersionStr(), "4.1.2");
  sets->AddDBVersion9(9);
  TVClass_ObjectTypeVersionOptionSet* added = sets->Set(sets->Count() - 1);
  EXPECT_EQ(added->VersionStr(), "9.0.0");
  EXPECT_EQ(added->ErrorType(), TErrorType::et_Error);
  EXPECT_EQ(added->VersionMessage()->GetString(TResourceLanguage::vstr_german),
            Format(LoadResText(6085), {QStringLiteral("9.5")}) + "\r\n" + LoadResText(1067));
}
