#include "query/TV_MacroParser.h"

#include "MacroTestTable.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

using namespace MacroTest;

namespace {

// The record's RES (numeric formula) or NAME (text formula) after one formula.
QString Calculate(TVClass_Record* ARecord, const QString& AFormula, bool AText,
                  const QString& AUser = QString()) {
  auto formulas = TV_Vorlix::CreateRoot<TVClass_CalcFormulas>();
  TVClass_CalcFormula* formula = formulas->AddFormula();
  formula->SetFormula(AFormula);
  formula->SetActive(true);
  formula->SetOverwrite(true);
  formula->SetProvideText(AText);
  formula->SetDestination(AText ? "NAME" : "RES");
  auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
  parser->SetDataBaseUserName(AUser);
  parser->CalculateRecordFormulas(formulas.get(), ARecord, -1);
  return ARecord->GetValue(AText ? NAME : RES);
}

// Whether a single rule was evaluated on the record.
bool RuleEvaluated(TVClass_Record* ARecord, const QString& ACondition) {
  auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
  const TVClass_Plausibility* rule = parser->InitializeSinglePlausibility(ACondition);
  parser->CalculateRecordPlausibilities(ARecord, {});
  return rule->PlausiState() == pstate_Calculated;
}

} // namespace

TEST(MacroParser, ReferencesAreCollectedOnceAndResolvedByKind) {
  auto table = MakeTable({{"P1", "", "2", "", "4", "5"}});
  auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
  parser->InitializeSinglePlausibility("$A$ > 1 AND $a$ < 5 AND $%COND[#B#=1]A$ > 0 AND $$ = 1");
  // Names compare ignoring case; a condition makes another reference.
  ASSERT_EQ(parser->ParameterReferences()->Count(), 3);
  parser->ResolveRecordStructureParameters(table->GetFieldDefs());
  const TVClass_MacroParameters* references = parser->ParameterReferences();
  EXPECT_EQ(references->Item(0)->ParameterType(), mpaty_RecordStructure);
  EXPECT_EQ(references->Item(1)->ParameterType(), mpaty_RecordStructure);
  EXPECT_EQ(references->Item(2)->Parameter(), "");
  EXPECT_EQ(references->Item(2)->ParameterType(), mpaty_undefined);

  TVClass_Record* record = table->GetRecord(0);
  struct Case {
    const char* Formula;
    bool Text;
    const char* Expected;
  };
  const Case cases[] = {
      {"$A$+$A$*$C$", false, "10"},
      {"$ABC$*2", false, "10"},    // a three-letter name without ":" is a field
      {"$ABC:A$+$A$", false, "2"}, // a data type reference, never a field: 0 here
      {"$1,5$*$A$", false, "3"},   // constants take "," or "."
      {"$A;B;C@M$", false, "3"},   // the empty B is left out of the mean
      {"$%PI$*1", false, "3.14159265359"},
      {"$%DBUSERNAME$", true, " jo smith "},
      {"$%USERNAME$", true, "JO SMITH"},
      {"$%NOSUCH$x", true, "x"},
  };
  for (const Case& c : cases) {
    record->SetValue(RES, "");
    record->SetValue(NAME, "");
    EXPECT_EQ(Calculate(record, QLatin1String(c.Formula), c.Text, " jo smith ").left(16),
              QLatin1String(c.Expected))
        << c.Formula;
  }
}

TEST(MacroParser, NowDisablesARuleAndIsATimeStampInAFormula) {
  auto table = MakeTable({{"P1", "", "2"}});
  TVClass_Record* record = table->GetRecord(0);
  EXPECT_TRUE(RuleEvaluated(record, "$A$ > 1"));
  EXPECT_FALSE(RuleEvaluated(record, "$A$ > 1 AND $%NOW$ <> ''"));
  EXPECT_FALSE(RuleEvaluated(record, "$ABC:A$ > 1"));
  EXPECT_TRUE(QRegularExpression(R"(^\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d\.\d{3}$)")
                  .match(Calculate(record, "$%NOW$", true))
                  .hasMatch());
}

TEST(MacroParser, TableStatisticsOverTheCurrentTable) {
  auto table = MakeTable({{"P1", "", "1"}, {"P1", "", "5"}, {"P2", "", "3"}, {"P1", "", "4"}});
  TVClass_Record* current = table->GetRecord(0);
  auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
  auto reference = TV_Vorlix::CreateRoot<TVClass_MacroParameter>();
  reference->ParameterDef()->AssignClass(table->GetFieldDefs()->Field(A));
  reference->SetParameterIndex(A);

  const auto statistic = [&](TMacroStatisticType AType, bool AWithINVID) {
    reference->SetStatisticType(AType);
    parser->CalculateTableStatistic(reference.get(), current, AWithINVID);
    return reference->RecordValue();
  };
  EXPECT_EQ(statistic(mpstat_Min, false), "1.00");
  EXPECT_EQ(statistic(mpstat_Max, true), "5.00");
  EXPECT_EQ(statistic(mpstat_Count, true), "3");
  EXPECT_EQ(statistic(mpstat_Sum, true), "");
  reference->SetRecordCondition("$A$ > 3");
  EXPECT_EQ(statistic(mpstat_Count, true), "2");
  reference->SetRecordCondition("");
  // A record being edited does not count against itself.
  current->SetRecordState(trst_update);
  EXPECT_EQ(statistic(mpstat_Min, true), "4.00");
}

TEST(MacroParser, RecordValuesCannotChangeTheStatisticCondition) {
  // Written into the condition, these INVIDs would make it hold for other
  // records or break it.
  for (const QString invid : {"X' OR 'P1'='P1", "X$A$' OR $A$>'0", "X$"}) {
    auto table = MakeTable({{invid, "", "1"}, {"P1", "", "5"}, {"P1", "", "4"}, {invid, "", "7"}});
    auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
    auto reference = TV_Vorlix::CreateRoot<TVClass_MacroParameter>();
    reference->ParameterDef()->AssignClass(table->GetFieldDefs()->Field(A));
    reference->SetParameterIndex(A);
    reference->SetStatisticType(mpstat_Count);
    reference->SetRecordCondition("$A$ > 0");
    parser->CalculateTableStatistic(reference.get(), table->GetRecord(0), true);
    EXPECT_EQ(reference->RecordValue(), "2") << invid.toStdString();
  }
}
