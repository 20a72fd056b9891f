#include "query/TV_MacroParser.h"

#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"

#include "MacroTestTable.h"

#include <gtest/gtest.h>

using namespace MacroTest;

namespace {

TVClass_Plausibility* AddRule(TVClass_Plausibilities* ARules, const QString& AName,
                              const QString& AFormula, const QString& AMessage,
                              TPlausiType AType = pt_Error, TPlausiMode AMode = pm_UnPlausible) {
  TVClass_Plausibility* rule = ARules->AddPlausibility();
  rule->SetName(AName);
  rule->SetFormula(AFormula);
  rule->SetMessageMacro(AMessage);
  rule->SetPlausiType(AType);
  rule->SetPlausiMode(AMode);
  return rule;
}

} // namespace

TEST(MacroParserPlausibilities, OnlyEnabledRulesOfTheAskedTypesAreTested) {
  auto table = MakeTable({{"P1", "", "7"}});
  auto rules = TV_Vorlix::CreateRoot<TVClass_Plausibilities>();
  AddRule(rules.get(), "on", "$A$ > 5", "high")->SetPlausiEnabled(true);
  AddRule(rules.get(), "off", "$A$ > 6", "higher")->SetPlausiEnabled(false);
  AddRule(rules.get(), "note", "$A$ > 6", "note", pt_Message);
  auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
  parser->InitializePlausibilities(rules.get(), {pt_Error});
  ASSERT_EQ(parser->Plausibilities()->Count(), 1);
  parser->CalculateRecordPlausibilities(table->GetRecord(0), {});
  EXPECT_EQ(parser->Plausibilities()->Plausibility(0)->Name(), "on");
  EXPECT_TRUE(parser->Plausibilities()->Plausibility(0)->RecordConditionTrue());
}

TEST(MacroParserPlausibilities, EmptyParametersSkipRulesOnlyWhenAskedAndNotForText) {
  struct Case {
    const char* Formula;
    bool DontCalcEmpty;
    bool Evaluated;
  };
  const Case cases[] = {
      {"$B$ > 1", true, false},
      {"$B$ > 1", false, true},
      {"$NAME$=NULL", true, true},
  };
  auto table = MakeTable({{"P1", "", "7"}});
  for (const Case& c : cases) {
    auto rules = TV_Vorlix::CreateRoot<TVClass_Plausibilities>();
    AddRule(rules.get(), "r", QLatin1String(c.Formula), "m");
    auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
    parser->InitializePlausibilities(rules.get(), {pt_Error});
    TPlausibilityCalculationOptions options;
    if (c.DontCalcEmpty) options << tplclcopt_DontCalcEmptyParameters;
    parser->CalculateRecordPlausibilities(table->GetRecord(0), options);
    EXPECT_EQ(parser->Plausibilities()->Plausibility(0)->PlausiState() == pstate_Calculated,
              c.Evaluated)
        << c.Formula << " " << c.DontCalcEmpty;
  }
}

TEST(MacroParserPlausibilities, MessagesOfImplausibleRulesWithHeaderAndField) {
  auto table = MakeTable({{"P1", "", "-3", "8"}});
  auto rules = TV_Vorlix::CreateRoot<TVClass_Plausibilities>();
  AddRule(rules.get(), "Low [A]", "$A$ < 0", "A is $A$");
  AddRule(rules.get(), "Fine", "$A$ > 100", "never");
  AddRule(rules.get(), "High [B]", "$B$ > 5", "B is $B$, too high");
  auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
  parser->InitializePlausibilities(rules.get(), {pt_Error});
  parser->CalculateRecordPlausibilities(table->GetRecord(0), {});

  TTV_ValidInfo info;
  parser->SetPlausibilityValidInfo(info);
  EXPECT_FALSE(info.IsValid);
  EXPECT_EQ(info.ErrorMessage, LoadResText(7491) + "\r\n\r\nA is (-3)\r\n\r\nB is 8, too high");
  EXPECT_EQ(info.InFieldIndex, B);

  TTV_ValidInfo warning;
  warning.IsWarning = true;
  rules->Plausibility(2)->SetName("High");
  parser->InitializePlausibilities(rules.get(), {pt_Error});
  parser->CalculateRecordPlausibilities(table->GetRecord(0), {});
  parser->SetPlausibilityValidInfo(warning);
  EXPECT_TRUE(warning.ErrorMessage.startsWith(LoadResText(3527) + "\r\n\r\n"));
  EXPECT_EQ(warning.InFieldIndex, -1);

  table->GetRecord(0)->SetValue(A, "1");
  table->GetRecord(0)->SetValue(B, "1");
  TTV_ValidInfo valid;
  parser->CalculateRecordPlausibilities(table->GetRecord(0), {});
  parser->SetPlausibilityValidInfo(valid);
  EXPECT_TRUE(valid.IsValid);
  EXPECT_TRUE(valid.ErrorMessage.isEmpty());
}

TEST(MacroParserPlausibilities, ReadOnlyRulesByMode) {
  auto table = MakeTable({{"P1", "closed", "7"}});
  struct Case {
    TPlausiMode Mode;
    const char* Formula;
    bool ReadOnly;
  };
  const Case cases[] = {
      {pm_UnPlausible, "$NAME$ = 'closed'", true},
      {pm_Plausible, "$NAME$ = 'closed'", false},
      {pm_Plausible, "$NAME$ = 'open'", true},
  };
  for (const Case& c : cases) {
    auto rules = TV_Vorlix::CreateRoot<TVClass_Plausibilities>();
    AddRule(rules.get(), "r", QLatin1String(c.Formula), "", pt_RecordReadOnly, c.Mode);
    auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
    parser->InitializePlausibilities(rules.get(), {pt_RecordReadOnly});
    parser->CalculateRecordPlausibilities(table->GetRecord(0), {});
    EXPECT_EQ(parser->HasPlausibleReadOnlyCondition(), c.ReadOnly) << c.Formula;
  }
  // A quote in the record's value stays inside its literal.
  table->GetRecord(0)->SetValue(NAME, "x' OR 'a'='a");
  auto rules = TV_Vorlix::CreateRoot<TVClass_Plausibilities>();
  AddRule(rules.get(), "r", "$NAME$ = 'closed'", "", pt_RecordReadOnly);
  auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
  parser->InitializePlausibilities(rules.get(), {pt_RecordReadOnly});
  parser->CalculateRecordPlausibilities(table->GetRecord(0), {});
  EXPECT_FALSE(parser->HasPlausibleReadOnlyCondition());
  EXPECT_EQ(parser->Plausibilities()->Plausibility(0)->PlausiState(), pstate_Calculated);
}
