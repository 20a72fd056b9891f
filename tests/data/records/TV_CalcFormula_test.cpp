#include "data/records/TV_CalcFormula.h"

#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"
#include "schema/TV_FieldDef.h"

#include <gtest/gtest.h>

TEST(TV_CalcFormula, OptionBitsAndDetectionLimitType) {
  auto formulas = TV_Vorlix::CreateRoot<TVClass_CalcFormulas>();
  TVClass_CalcFormula* formula = formulas->AddFormula();
  EXPECT_EQ(formula->Options(), 0);
  EXPECT_EQ(formula->DTLType(), tcfdtl_max);
  EXPECT_FALSE(formulas->HasActiveFormulas());
  formula->SetActive(true);
  EXPECT_EQ(formula->Options(), 4);
  formula->SetDTLType(tcfdtl_value);
  EXPECT_EQ(formula->Options(), 4 | 1 << 13);
  formula->SetDTLType(tcfdtl_zero);
  EXPECT_EQ(formula->Options(), 4 | 1 << 7);
  EXPECT_EQ(formula->DTLType(), tcfdtl_zero);
  formula->SetDTLType(tcfdtl_max);
  EXPECT_EQ(formula->Options(), 4);

  formula->SetDestination("SUM");
  EXPECT_TRUE(formulas->HasDestinationActive("SUM"));
  EXPECT_FALSE(formulas->HasDestinationActive("sum"));
  formulas->DeaktivateAll();
  EXPECT_FALSE(formulas->HasDestinationActive("SUM"));
  EXPECT_TRUE(formulas->HasFieldDestination("SUM"));
}

TEST(TV_CalcFormula, DerivedTexts) {
  auto formula = TV_Vorlix::CreateRoot<TVClass_CalcFormula>();
  const struct {
    const char* Formula;
    bool Sum;
  } cases[] = {{"a+b", true}, {"a+b-c", false}, {"a", false}, {"a+b*2", false}, {"a+b/2", false}};
  for (const auto& c : cases) {
    formula->SetFormula(c.Formula);
    EXPECT_EQ(formula->IsSumFormula(), c.Sum) << c.Formula;
  }
  formula->SetFormula("$CA$+$MG$");
  EXPECT_EQ(formula->MacroForParser(), "$CA$+$MG$");
  formula->SetProvideText(true);
  EXPECT_EQ(formula->MacroForParser(), QStringLiteral("§T>$CA$+$MG$"));

  EXPECT_EQ(formula->ActionIdent(), "");
  formula->SetAction(tcfa_CopyRecord);
  formula->SetDestinationDataType("GWS");
  EXPECT_EQ(formula->ActionIdent(), "1|GWS");
  EXPECT_EQ(formula->GetUserClassName(), LoadResText(6948));
}

TEST(TV_CalcFormula, MapFormulasNeedTheirGeoJSONFile) {
  auto formulas = TV_Vorlix::CreateRoot<TVClass_CalcFormulas>();
  TVClass_CalcFormula* roads = formulas->AddFormula();
  roads->SetFormula("$egis(Layer=Roads)");
  roads->SetDestination("Wells");
  TVClass_CalcFormula* source = formulas->AddFormula();
  source->SetFormula("$EGIS(Source=x.geojson Layer=A)");
  source->SetDestination("Other");
  EXPECT_TRUE(roads->IsEGISFormula());
  EXPECT_EQ(roads->GetRequiredFileNameInstall(), "Wells.geojson");
  EXPECT_TRUE(roads->GetRequiredFileName().endsWith("Wells.geojson"));
  EXPECT_FALSE(source->HasRequiredFileName());
  QStringList files;
  formulas->GetRequiredFileNamesInstall(files);
  EXPECT_EQ(files, QStringList({"Wells.geojson"}));
  EXPECT_TRUE(formulas->HasEGISFormulas(false));
  EXPECT_FALSE(formulas->HasEGISFormulas(true));
}

TEST(TV_CalcFormula, NamesAreRequiredAndUniqueIgnoringCase) {
  auto formulas = TV_Vorlix::CreateRoot<TVClass_CalcFormulas>();
  TVClass_CalcFormula* first = formulas->AddFormula();
  TVClass_CalcFormula* second = formulas->AddFormula();
  TTV_ValidInfo empty;
  EXPECT_FALSE(first->ClassIsValid(first, empty));
  EXPECT_EQ(empty.ErrorMessage, LoadResText(7042));
  first->SetName("Sum");
  second->SetName("SUM");
  TTV_ValidInfo duplicate;
  EXPECT_FALSE(second->ClassIsValid(second, duplicate));
  EXPECT_EQ(duplicate.ErrorNumber, 1644);
  second->SetName("Total");
  TTV_ValidInfo valid;
  EXPECT_TRUE(second->ClassIsValid(second, valid));
}

TEST(TV_CalcFormula, RuntimeStateCopiesAndFileRoundTrip) {
  auto formulas = TV_Vorlix::CreateRoot<TVClass_CalcFormulas>();
  TVClass_CalcFormula* formula = formulas->AddFormula();
  formula->SetName("F");
  formula->SetActive(true);
  formula->CalculationState = tfcalcs_CalculatedNoOverwrite;
  formula->CalculationResult = "1.5";
  formula->DestinationField()->SetField_Name("DEST");
  EXPECT_EQ(formula->CalculationStateImage(), 38);
  EXPECT_EQ(formula->CalculationStateHint(), LoadResText(8801));

  auto copy = TV_Vorlix::CreateRoot<TVClass_CalcFormulas>();
  copy->AssignClass(formulas.get());
  EXPECT_EQ(copy->Formula(0)->CalculationState, tfcalcs_CalculatedNoOverwrite);
  EXPECT_EQ(copy->Formula(0)->DestinationField()->Field_Name(), "DEST");
  EXPECT_NE(copy->Formula(0)->DestinationField(), formula->DestinationField());

  TVorlixStream stream;
  formulas->SaveVorlixClassToStream(stream);
  EXPECT_TRUE(stream.Data().contains("Vorlix-CalcFormulas"));
  auto loaded = TV_Vorlix::CreateRoot<TVClass_CalcFormulas>();
  stream.SetPosition(0);
  loaded->LoadVorlixClassFromStream(stream);
  ASSERT_EQ(loaded->Count(), 1);
  EXPECT_TRUE(loaded->Formula(0)->Active());
  // Run-time state is never stored.
  EXPECT_EQ(loaded->Formula(0)->CalculationState, tfcalcs_Unknown);
}
