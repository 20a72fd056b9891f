#include "query/TV_MacroParser.h"

#include "core/VorlixIDList.h"

#include "MacroTestTable.h"

#include <gtest/gtest.h>

using namespace MacroTest;

namespace {

TVClass_CalcFormula* AddFormula(TVClass_CalcFormulas* AFormulas, const QString& AText,
                                const QString& ADestination) {
  TVClass_CalcFormula* formula = AFormulas->AddFormula();
  formula->SetFormula(AText);
  formula->SetDestination(ADestination);
  formula->SetActive(true);
  formula->SetOverwrite(true);
  return formula;
}

} // namespace

TEST(MacroParserFormulas, CompletenessAndEmptyValuesDecideWhetherToCalculate) {
  struct Case {
    const char* A;
    const char* B;
    bool OnlyComplete;
    TFormulaCalculationState State;
    const char* Result;
  };
  const Case cases[] = {
      {"2", "3", false, tfcalcs_Calculated, "5"},
      {"2", "", true, tfcalcs_NotCalculatedOnlyComplete, "old"},
      {"2", "", false, tfcalcs_Calculated, "2"},
      {"", "", false, tfcalcs_NotCalculatedNoRecordValues, "old"},
  };
  for (const Case& c : cases) {
    auto table = MakeTable({{"P1", "old", c.A, c.B}});
    auto formulas = TV_Vorlix::CreateRoot<TVClass_CalcFormulas>();
    AddFormula(formulas.get(), "$A$+$B$", "RES")->SetOnlyComplete(c.OnlyComplete);
    AddFormula(formulas.get(), "$A$+$B$", "NAME")->SetOnlyComplete(c.OnlyComplete);
    TVClass_Record* record = table->GetRecord(0);
    record->SetValue(RES, "old");
    auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
    parser->CalculateRecordFormulas(formulas.get(), record, -1);
    ASSERT_EQ(parser->Formulas()->Count(), 2);
    EXPECT_EQ(parser->Formulas()->Formula(0)->CalculationState, c.State) << c.A << "," << c.B;
    EXPECT_EQ(record->GetValue(RES), QLatin1String(c.Result)) << c.A << "," << c.B;
  }
}

TEST(MacroParserFormulas, NullClearsAndDetectionLimitSums) {
  auto table = MakeTable({{"P1", "", "-0.5", "-1", "-2", "", "9"}});
  TVClass_Record* record = table->GetRecord(0);
  struct Case {
    const char* Formula;
    TCalcFormulaDTL DTL;
    const char* Result;
  };
  const Case cases[] = {
      {"NULL", tcfdtl_max, ""},
      {"$A$+$B$+$C$", tcfdtl_max, "-2"},
      {"$A$+$B$+$C$", tcfdtl_min, "-0.5"},
      {"$A$+$B$+$C$", tcfdtl_zero, "0"},
      {"$A$+$B$+$C@B(1)$", tcfdtl_zero, "0.5"}, // a calculated limit is a number
  };
  for (const Case& c : cases) {
    record->SetValue(RES, "9");
    auto formulas = TV_Vorlix::CreateRoot<TVClass_CalcFormulas>();
    AddFormula(formulas.get(), QLatin1String(c.Formula), "RES")->SetDTLType(c.DTL);
    auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
    parser->CalculateRecordFormulas(formulas.get(), record, -1);
    EXPECT_EQ(record->GetValue(RES), QLatin1String(c.Result)) << c.Formula;
  }
}

TEST(MacroParserFormulas, WritingMarksOnlyRealChanges) {
  auto table = MakeTable({{"P1", "", "1.5", "", "", "", "1.50"}});
  TVClass_Record* record = table->GetRecord(0);
  auto formulas = TV_Vorlix::CreateRoot<TVClass_CalcFormulas>();
  TVClass_CalcFormula* same = AddFormula(formulas.get(), "$A$*1", "RES");
  same->SetAction(tcfa_CopyRecord);
  same->SetDestinationDataType("XYZ");
  auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
  parser->CalculateRecordFormulas(formulas.get(), record, -1);
  EXPECT_EQ(record->GetValue(RES), "1.50");
  EXPECT_EQ(record->RecordState(), trst_read);
  EXPECT_EQ(parser->CalculatedFields()->Count(), 0);

  same->SetFormula("$A$*2");
  parser->CalculateRecordFormulas(formulas.get(), record, -1);
  EXPECT_EQ(record->GetValue(RES), "3");
  EXPECT_EQ(record->RecordState(), trst_update);
  EXPECT_TRUE(parser->CalculatedFields()->HasID(RES));
  QStringList actions;
  parser->AddActions(actions);
  parser->AddActions(actions);
  EXPECT_EQ(actions, QStringList{"1|XYZ"});

  // Without overwriting a filled field keeps its value.
  same->SetFormula("$A$*3");
  same->SetOverwrite(false);
  parser->CalculateRecordFormulas(formulas.get(), record, -1);
  EXPECT_EQ(record->GetValue(RES), "3");
  EXPECT_EQ(parser->Formulas()->Formula(0)->CalculationState, tfcalcs_CalculatedNoOverwrite);
}

TEST(MacroParserFormulas, OnlyTheLastCalculableLastValidFormulaWrites) {
  auto table = MakeTable({{"P1", "", "2", "3"}});
  auto formulas = TV_Vorlix::CreateRoot<TVClass_CalcFormulas>();
  AddFormula(formulas.get(), "$A$*10", "RES")->SetLastValid(true);
  AddFormula(formulas.get(), "$B$*10", "RES")->SetLastValid(true);
  TVClass_CalcFormula* incomplete = AddFormula(formulas.get(), "$C$*10", "RES");
  incomplete->SetLastValid(true);
  incomplete->SetOnlyComplete(true);
  auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
  parser->CalculateRecordFormulas(formulas.get(), table->GetRecord(0), -1);
  EXPECT_EQ(table->GetRecord(0)->GetValue(RES), "30");
  EXPECT_EQ(parser->Formulas()->Formula(0)->CalculationState, tfcalcs_CalculatedNotLastValid);
  EXPECT_EQ(parser->Formulas()->Formula(1)->CalculationState, tfcalcs_Calculated);
}

TEST(MacroParserFormulas, ConditionsEventFieldsAndErrors) {
  auto table = MakeTable({{"P1", "", "2", "3"}});
  TVClass_Record* record = table->GetRecord(0);
  auto original = TV_Vorlix::CreateRoot<TVClass_Record>();
  original->SetValue(A, "5");
  auto formulas = TV_Vorlix::CreateRoot<TVClass_CalcFormulas>();
  AddFormula(formulas.get(), "$A$+1", "RES")->SetCondition("$A$ > 5");
  TVClass_CalcFormula* changed = AddFormula(formulas.get(), "$A$+2", "RES");
  changed->SetCondition("$A$ > 1");
  changed->SetExecOnCondResChange(true);
  AddFormula(formulas.get(), "$A$/", "C");
  AddFormula(formulas.get(), "$B$*2", "ABC")->SetEventField("B");
  auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
  parser->OnGetOriginalRecord = [&](TVClass_MacroParser*, TVClass_Record*) {
    return original.get();
  };

  parser->CalculateRecordFormulas(formulas.get(), record, A);
  ASSERT_EQ(parser->Formulas()->Count(), 3); // the event formula waits for B
  EXPECT_EQ(parser->Formulas()->Formula(0)->CalculationState, tfcalcs_NotCalculatedConditionFalse);
  EXPECT_EQ(parser->Formulas()->Formula(1)->CalculationState,
            tfcalcs_NotCalculatedConditionNotChanged);
  EXPECT_EQ(parser->Formulas()->Formula(2)->CalculationState, tfcalcs_CalculatedError);
  EXPECT_FALSE(parser->Formulas()->Formula(2)->CalculationError.isEmpty());
  EXPECT_EQ(original->ParentVorlix, nullptr);

  original->SetValue(A, "0");
  parser->CalculateRecordFormulas(formulas.get(), record, B);
  EXPECT_EQ(record->GetValue(RES), "4");
  EXPECT_EQ(record->GetValue(ABC), "6");
}

TEST(MacroParserFormulas, SampleDateFormulaUpdatesTheRegister) {
  auto table = MakeTable({{"P1"}});
  auto formulas = TV_Vorlix::CreateRoot<TVClass_CalcFormulas>();
  AddFormula(formulas.get(), "$%NOW$", "SMPDATE")->SetProvideText(true);
  auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
  TMESSaveOptions options{msop_KeepSMPID, msop_WithOutMESREGUpdate};
  parser->CalculateRecordFormulas(formulas.get(), table->GetRecord(0), -1, options);
  EXPECT_EQ(options, TMESSaveOptions{msop_KeepSMPID});
  EXPECT_EQ(table->GetRecord(0)->GetValue(SMPDATE), FormatDateDMY(NowDateTime()));
}

TEST(MacroParserFormulas, OneFormulaOverManyRecords) {
  auto table = MakeTable({{"P1", "", "2", "3"}, {"P1", "", "4", ""}});
  const TVClass_FieldDefs* fields = table->GetFieldDefs();
  bool ok = false;
  EXPECT_EQ(CalculateFormulaForRecord("$A$*$B$+1", table->GetRecord(0), fields, ok, {}), 7.0);
  EXPECT_TRUE(ok);
  EXPECT_EQ(CalculateFormulaForRecord("$A$*$B$+1", table->GetRecord(1), fields, ok, {}), 0.0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(CalculateFormulaForRecord("$A$*$B$+1", table->GetRecord(1), fields, ok,
                                      {trecfcopt_EmptyValuesToZero}),
            1.0);
  EXPECT_TRUE(ok);

  // Resolved once, loaded per record.
  auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
  parser->InitializeRecordFormula("$A$+$NOFIELD$", fields, {});
  EXPECT_EQ(parser->CalculateRecordFormula(table->GetRecord(0), ok), 2.0);
  EXPECT_EQ(parser->CalculateRecordFormula(table->GetRecord(1), ok), 4.0);
  EXPECT_TRUE(ok);
}
