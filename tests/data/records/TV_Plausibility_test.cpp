#include "data/records/TV_Plausibility.h"

#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

TVClass_Plausibility* AddRule(TVClass_Plausibilities& ARules, const QString& AName,
                              const QString& AFormula, const QString& AMessage,
                              TPlausiType AType = pt_Error) {
  TVClass_Plausibility* rule = ARules.AddPlausibility();
  rule->SetName(AName);
  rule->SetFormula(AFormula);
  rule->SetMessageMacro(AMessage);
  rule->SetPlausiType(AType);
  return rule;
}

void WriteLines(const QString& AFileName, const QStringList& ALines) {
  SaveTextToFileUTF8(AFileName, ALines.join(u'\n'));
}

} // namespace

TEST(Plausibility, NewRuleAndMode) {
  auto rule = TV_Vorlix::CreateRoot<TVClass_Plausibility>();
  EXPECT_EQ(rule->Name(), LoadResText(1042));
  EXPECT_EQ(rule->PlausiType(), pt_Error);
  EXPECT_EQ(rule->PlausiMode(), pm_UnPlausible);
  EXPECT_TRUE(rule->PlausiEnabled());
  EXPECT_TRUE(rule->IsPlausible());
  EXPECT_EQ(rule->PlausiState(), pstate_notCalculated);
  EXPECT_EQ(rule->DestFieldIndex(), -1);
  EXPECT_FALSE(rule->IsPlausibleCondition(true));
  rule->SetPlausiMode(pm_Plausible);
  EXPECT_TRUE(rule->IsPlausibleCondition(true));

  rule->SetFormula("$DEPTH$ > $MES:LEVEL$ and $DEPTH$ > 0");
  rule->SetMessageMacro("$LAB:X$ $A$");
  EXPECT_EQ(rule->MacroVariables(), QStringList({"A", "DEPTH", "LAB:X", "MES:LEVEL"}));
  QStringList codes;
  rule->GetUsedDatTypes(codes);
  EXPECT_EQ(codes, QStringList({"MES", "LAB"}));
}

TEST(Plausibility, ValidationAndQueries) {
  auto rules = TV_Vorlix::CreateRoot<TVClass_Plausibilities>();
  TVClass_Plausibility* depth = AddRule(*rules, "Depth", "$D$ < 0", "negative");
  TVClass_Plausibility* twice = AddRule(*rules, "depth", "$D$ > 100", "deep", pt_Message);
  TVClass_Plausibility* empty = AddRule(*rules, "Empty", "", "", pt_RecordReadOnly);
  const std::pair<TVClass_Plausibility*, qint32> cases[] = {{depth, 1644}, {twice, 1644}, {empty, 6065}};
  for (const auto& [rule, error] : cases) {
    TTV_ValidInfo info;
    EXPECT_FALSE(rule->ClassIsValid(rule, info));
    EXPECT_EQ(info.ErrorNumber, error);
  }
  twice->SetName("Deep");
  TTV_ValidInfo valid;
  EXPECT_TRUE(depth->ClassIsValid(depth, valid));
  depth->SetName("");
  TTV_ValidInfo noName;
  EXPECT_FALSE(depth->ClassIsValid(depth, noName));
  EXPECT_EQ(noName.ErrorMessage, LoadResText(7042));

  auto warnings = TV_Vorlix::CreateRoot<TVClass_Plausibilities>();
  AddRule(*warnings, "old", "1=1", "");
  rules->GetPlausibilities(*warnings, 1u << pt_Message);
  ASSERT_EQ(warnings->Count(), 1);
  EXPECT_EQ(warnings->Plausibility(0)->Name(), "Deep");
  rules->GetPlausibilities(*warnings, 0);
  EXPECT_EQ(warnings->Count(), 3);
  EXPECT_EQ(rules->CountPlausibility("De"), 1);
  EXPECT_TRUE(rules->HasReadOnlyConditions());
  empty->SetPlausiEnabled(false);
  EXPECT_FALSE(rules->HasReadOnlyConditions());
  EXPECT_TRUE(rules->HasPlausibilitiesTypes(pt_RecordReadOnly));
}

TEST(Plausibility, ExchangeFile) {
  QTemporaryDir folder;
  const QString file = folder.filePath("rules.txt");
  auto rules = TV_Vorlix::CreateRoot<TVClass_Plausibilities>();
  AddRule(*rules, "Depth check", "max($A$|$B$)>1", "Value too small");
  AddRule(*rules, "No formula", "", "");
  rules->ExportPlausis(file);
  EXPECT_EQ(TextToLines(LoadTextFromFile(file)),
            QStringList({"[PLAUSIBILITIES]", "[Depth check]", "max($A$|$B$)>1|Value too small",
                         "[No formula]"}));

  rules->ImportPlausis(file);
  ASSERT_EQ(rules->Count(), 4);
  EXPECT_EQ(rules->Plausibility(2)->Name(), "Depth check (2)");
  EXPECT_EQ(rules->Plausibility(2)->Formula(), "max($A$|$B$)>1");
  EXPECT_EQ(rules->Plausibility(2)->MessageMacro(), "Value too small");

  WriteLines(file, {"[PLAUSIBILITIES]", "[x]", "a>0|Value too small|extra"});
  auto imported = TV_Vorlix::CreateRoot<TVClass_Plausibilities>();
  imported->ImportPlausis(file);
  ASSERT_EQ(imported->Count(), 1);
  EXPECT_EQ(imported->Plausibility(0)->Formula(), "a>0");
  EXPECT_EQ(imported->Plausibility(0)->MessageMacro(), "Value too small");

  WriteLines(file, {"[Plausibilities]", "[x]"});
  imported->ImportPlausis(file);
  EXPECT_EQ(imported->Count(), 1);

  WriteLines(file, {"[PLAUSIBILITIES]", "a>0|orphan"});
  try {
    imported->ImportPlausis(file);
    ADD_FAILURE() << "no exception";
  } catch (const EVorlixError& E) {
    EXPECT_EQ(E.VDError(), 1044);
    EXPECT_TRUE(E.Errors().join(u'\n').contains(LoadResText(7537)));
  }
}
