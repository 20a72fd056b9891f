#include "query/TV_Macros.h"

#include "data/records/TV_Record.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TVClass_Macro> MakeMacro(const QString& AText, TMacroType AType) {
  auto macro = TV_Vorlix::CreateRoot<TVClass_Macro>();
  macro->SetMacro(AText);
  macro->SetMacroType(AType);
  macro->PrepareMacroParameters();
  return macro;
}

} // namespace

TEST(Macros, ReferencesAreCutOutOnceEach) {
  struct Case {
    const char* Text;
    QStringList Names;
  };
  const Case cases[] = {
      {"$A$+$A$*$B$", {"A", "B"}},
      {"costs 5 $", {}},
      {"$$", {""}},
      {"$A$ $ $B$", {"A", ""}}, // pairs run left to right: "$A$", "$ $", then a lone "$"
      {"$%NOW$", {"%NOW"}},
      {"$abc$+$ABC$", {"abc", "ABC"}}, // the reference text compares with case
  };
  for (const Case& c : cases) {
    auto macro = MakeMacro(QLatin1String(c.Text), mpmact_Numeric);
    const TVClass_MacroParameters* parameters = macro->MacroParameters();
    QStringList names;
    for (qint32 i = 0; i < parameters->Count(); ++i)
      names.append(parameters->Item(i)->Parameter());
    EXPECT_EQ(names, c.Names) << c.Text;
  }
}

TEST(Macros, ReferencePartsAndFormats) {
  auto macro = MakeMacro("$%COND[#A#>1]MAX>B$ $[pre]NAME[post]$ $A@B(0.5)$ $A@b(2)$ $X~x$ $Y@R(2)$",
                         mpmact_Numeric);
  const TVClass_MacroParameters* p = macro->MacroParameters();
  ASSERT_EQ(p->Count(), 6);
  EXPECT_EQ(p->Item(0)->Parameter(), "MAX>B");
  EXPECT_EQ(p->Item(0)->RecordCondition(), "$A$>1");
  EXPECT_EQ(p->Item(1)->Parameter(), "NAME");
  EXPECT_EQ(p->Item(1)->TextBefore(), "pre");
  EXPECT_EQ(p->Item(1)->TextAfter(), "post");
  EXPECT_EQ(p->Item(2)->Format(), "B(0.5)");
  EXPECT_EQ(p->Item(2)->ParameterFormat(), mpfmt_CalcDetectionLimit);
  // Format letters count only in upper case.
  EXPECT_EQ(p->Item(3)->ParameterFormat(), mpfmt_without);
  EXPECT_EQ(p->Item(4)->ParameterFormat(), mpfmt_without);
  EXPECT_EQ(p->Item(5)->ParameterFormat(), mpfmt_DictionaryRecode);
  // The same name with and without a condition are two references.
  auto plain = TV_Vorlix::CreateRoot<TVClass_MacroParameter>();
  plain->SetParameter("max>b");
  EXPECT_FALSE(p->Item(0)->IsSameMacroParameter(plain.get()));
  plain->SetRecordCondition("$a$>1");
  EXPECT_TRUE(p->Item(0)->IsSameMacroParameter(plain.get()));
}

TEST(Macros, FormatValue) {
  struct Case {
    TMacroType MacroType;
    TMacroParameterState State;
    const char* Value;
    const char* Format;
    bool NegativeAllowed;
    bool MarkedBelow;
    const char* Expected;
    TMacroParameterState ExpectedState;
  };
  const Case cases[] = {
      {mpmact_Numeric, mpast_ParameterMissing, "7", "D(5)", false, false, "0",
       mpast_ParameterMissing},
      {mpmact_Text, mpast_ParameterMissing, "7", "", false, false, "", mpast_ParameterMissing},
      {mpmact_Numeric, mpast_EmptyValue, "", "D(5)", false, false, "5", mpast_EmptyValue},
      {mpmact_Numeric, mpast_EmptyValue, "", "D( 1,5 )", false, false, "1.5", mpast_EmptyValue},
      {mpmact_Numeric, mpast_EmptyValue, "", "D", false, false, "", mpast_EmptyValue},
      {mpmact_Numeric, mpast_EmptyValue, "", "", false, false, "0", mpast_EmptyValue},
      {mpmact_Numeric, mpast_RecordValue, "-0.5", "B(0.5)", false, false, "0.25",
       mpast_RecordValue},
      {mpmact_Numeric, mpast_RecordValue, "-0.5", "B", false, false, "(-0.5)", mpast_RecordValue},
      {mpmact_Numeric, mpast_RecordValue, "0.5", "", false, true, "(-0.5)", mpast_RecordValue},
      {mpmact_Numeric, mpast_RecordValue, "-99", "B(0.5)", false, false, "0", mpast_EmptyValue},
      {mpmact_Numeric, mpast_RecordValue, "-3", "B(0.5)", true, false, "(-3)", mpast_RecordValue},
      {mpmact_Condition, mpast_RecordValue, "-3", "", false, false, "-3", mpast_RecordValue},
  };
  for (const Case& c : cases) {
    auto macro = MakeMacro(QStringLiteral("$A@") + QLatin1String(c.Format) + u'$', c.MacroType);
    TVClass_MacroParameter* parameter = macro->MacroParameters()->Item(0);
    parameter->ParameterDef()->SetField_Type("N");
    parameter->ParameterDef()->SetField_Len(10);
    parameter->ParameterDef()->SetField_Dec(2);
    parameter->ParameterDef()->SetOption(TVClass_FieldDef::fo_MesParamNegativeAllowed,
                                         c.NegativeAllowed);
    parameter->SetParameterType(mpaty_RecordStructure);
    parameter->SetRecordValue(QLatin1String(c.Value));
    parameter->SetBelowDetectionLimit(c.MarkedBelow);
    parameter->SetParameterState(c.State);
    parameter->FormatValue();
    const QString label = QLatin1String(c.Value) + u'@' + QLatin1String(c.Format);
    EXPECT_EQ(parameter->FinalValue(), QLatin1String(c.Expected)) << label.toStdString();
    EXPECT_EQ(parameter->ParameterState(), c.ExpectedState) << label.toStdString();
  }
}

TEST(Macros, DetectionLimitsOfMarkedValuesAndTheirExtremes) {
  auto macro = MakeMacro("$A$+$B$+$C$", mpmact_Numeric);
  TVClass_MacroParameters* p = macro->MacroParameters();
  EXPECT_EQ(p->GetMinBelowDetectionValue(), 0.0);
  EXPECT_EQ(p->GetMaxBelowDetectionValue(), 0.0);
  EXPECT_TRUE(p->HasOnlyDetectionLimits());
  const char* values[] = {"0.5", "-1", "-2"};
  for (qint32 i = 0; i < 3; ++i) {
    p->Item(i)->ParameterDef()->SetField_Type("N");
    p->Item(i)->SetParameterType(mpaty_DataType);
    p->Item(i)->SetRecordValueFromValue(QLatin1String(values[i]), i == 0);
  }
  p->FormatValues();
  EXPECT_TRUE(p->Item(0)->BelowDetectionLimit());
  EXPECT_EQ(p->Item(0)->BelowDetectionValue(), -0.5);
  EXPECT_TRUE(p->HasOnlyDetectionLimits());
  EXPECT_EQ(p->GetMinBelowDetectionValue(), -2.0);
  EXPECT_EQ(p->GetMaxBelowDetectionValue(), -0.5);
  macro->BuildFinalMacro();
  EXPECT_EQ(macro->FinalMacro(), "(-0.5)+(-1)+(-2)");

  p->Item(2)->SetRecordValueFromValue("4", false);
  p->FormatValues();
  EXPECT_FALSE(p->HasOnlyDetectionLimits());
}

TEST(Macros, FinalTextReplacesEveryReferenceInOnePass) {
  // A value that holds another reference is never expanded again.
  auto macro = MakeMacro("§T>$A$ and $B$ and $A$", mpmact_Text);
  TVClass_MacroParameters* p = macro->MacroParameters();
  p->Item(0)->SetRecordValueFromString("$B$");
  p->Item(1)->SetRecordValueFromString("x");
  p->FormatValues();
  macro->BuildFinalMacro();
  EXPECT_EQ(macro->FinalMacro(), "§T>$B$ and x and $B$");
  EXPECT_EQ(macro->CalculationMacro(), "$B$ and x and $B$");

  // Text framing only around a value.
  auto framed = MakeMacro("§T>$[(]A[)]$$[<]B[>]$", mpmact_Text);
  framed->MacroParameters()->Item(0)->SetRecordValueFromString("1");
  framed->MacroParameters()->Item(1)->SetRecordValueFromString("");
  framed->MacroParameters()->FormatValues();
  framed->BuildFinalMacro();
  EXPECT_EQ(framed->CalculationMacro(), "(1)");
}

TEST(Macros, ConditionNamesEachReferenceOnceAsASelectionField) {
  auto macro = MakeMacro("$A$ > 1 AND $A$ < 5 OR $COUNT>B$ = 2", mpmact_Condition);
  TVClass_MacroParameters* p = macro->MacroParameters();
  ASSERT_EQ(p->Count(), 2);
  p->Item(0)->ParameterDef()->SetField_Type("N");
  p->Item(0)->SetRecordValueFromString("3");
  p->Item(1)->ParameterDef()->SetField_Type("C");
  p->Item(1)->SetStatisticType(mpstat_Count);
  p->Item(1)->SetRecordValueFromString("2");
  p->FormatValues();
  macro->BuildFinalMacro();
  EXPECT_EQ(macro->FinalMacro(), "$FLD0#A$ > 1 AND $FLD0#A$ < 5 OR $FLD1#COUNT>B$ = 2");
  const TVClass_FieldDefs* fields = macro->SelectionFieldDefs();
  ASSERT_EQ(fields->Count(), 2);
  EXPECT_EQ(fields->Field(0)->Field_Name(), "FLD0#A");
  EXPECT_EQ(fields->Field(1)->GetFieldTypeType(), vorlft_Int);
  EXPECT_EQ(macro->SelectionRecord()->GetValue(0), "3");
  EXPECT_EQ(macro->SelectionRecord()->GetValue(1), "2");
}

TEST(Macros, ListAddsTextsOnceAndDropsMacrosByState) {
  auto macros = TV_Vorlix::CreateRoot<TVClass_Macros>();
  EXPECT_EQ(macros->CheckAddMacro("", mpmact_Text), nullptr);
  TVClass_Macro* first = macros->CheckAddMacro("$A$", mpmact_Condition);
  EXPECT_EQ(macros->CheckAddMacro("$A$", mpmact_Numeric), first);
  EXPECT_EQ(first->MacroType(), mpmact_Condition);
  TVClass_Macro* text = macros->CheckAddMacro("$T$ $A$", mpmact_Numeric);
  ASSERT_EQ(macros->Count(), 2);
  first->PrepareMacroParameters();
  text->PrepareMacroParameters();
  text->MacroParameters()->Item(0)->ParameterDef()->SetField_Type("C");

  auto empty = TV_Vorlix::CreateRoot<TVClass_MacroParameter>();
  empty->SetParameter("A");
  empty->ParameterDef()->SetField_Type("N");
  empty->SetParameterState(mpast_EmptyValue);
  macros->SetValueInfo(empty.get());
  // A macro with a text parameter stays when text parameters are ignored.
  macros->RemoveMacrosByState(mpast_EmptyValue, true);
  ASSERT_EQ(macros->Count(), 1);
  EXPECT_EQ(macros->Item(0), text);
  macros->RemoveMacrosByState(mpast_EmptyValue, false);
  EXPECT_EQ(macros->Count(), 0);
}
