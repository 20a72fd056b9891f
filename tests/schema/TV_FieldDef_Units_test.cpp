#include "schema/TV_FieldDef.h"

#include "SchemaTestSupport.h"
#include "VorlixUnitFixture.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixValidation.h"
#include "measure/TV_UnitSystems.h"

#include <gtest/gtest.h>

namespace {

const QString US = USCustomaryUnitSystemGUID.toString();
const QString Metric = MetricUnitSystemGUID.toString();
constexpr auto SystemUnit = TFieldUnitType::FieldUnitSystemUnit;
constexpr auto UserUnit = TFieldUnitType::FieldAllowUserEditUnit;

std::unique_ptr<TVClass_FieldDef> DepthInMetres() {
  auto field = MakeField("DEPTH", "N", 20, 2);
  field->SetField_Unit("m");
  field->SetField_FmtText("10.2");
  field->Field_ParameterViews()->AddView("ft", "10.1", US);
  return field;
}

} // namespace

TEST(TV_FieldDef_Units, UnitSymbolPerUnitSystem) {
  TUnitSystemScope units;
  auto field = DepthInMetres();
  EXPECT_EQ(field->GetUnitSymbol(SystemUnit, US), "ft");
  EXPECT_EQ(field->GetUnitSymbol(SystemUnit, Metric), "m");
  field->SetUserEditUnitSymbol("cm");
  field->SetUserEditUnitDecimals(1);
  EXPECT_EQ(field->GetUnitSymbol(UserUnit, US), "cm");
  EXPECT_EQ(field->GetUnitSymbol(SystemUnit, US), "ft");

  qint32 length = 0;
  qint32 decimals = 0;
  field->GetNumericSettings(UserUnit, US, length, decimals);
  EXPECT_EQ(length, 20);
  EXPECT_EQ(decimals, 1);
  field->GetNumericSettings(SystemUnit, US, length, decimals);
  EXPECT_EQ(decimals, 1);
  field->GetNumericSettings(SystemUnit, Metric, length, decimals);
  EXPECT_EQ(length, 10);
  EXPECT_EQ(decimals, 2);

  EXPECT_EQ(field->CheckAddFieldUnit("Depth [x] ", SystemUnit, US,
                                     TBuildLocalizeStringType::BuildLocalizeUIString,
                                     TResourceLanguage::vstr_automatic),
            "Depth [ft]");
  EXPECT_EQ(field->GetFieldUnitLong(SystemUnit, US, TBuildLocalizeStringType::BuildLocalizeUIString,
                                    TResourceLanguage::vstr_automatic),
            "Foot");
  EXPECT_EQ(field->GetFirstFreeUnitSymbol(), "cm");
}

TEST(TV_FieldDef_Units, ConvertsBetweenDatabaseAndDisplayUnit) {
  TUnitSystemScope units;
  auto field = DepthInMetres();
  EXPECT_TRUE(field->NeedUnitConvertPossible(SystemUnit, US));
  EXPECT_FALSE(field->NeedUnitConvertPossible(SystemUnit, Metric));
  EXPECT_NEAR(field->UnitConvertFromBasic(3.048, SystemUnit, US), 10.0, 1e-12);
  EXPECT_NEAR(field->UnitConvertToBasic(10.0, SystemUnit, US), 3.048, 1e-12);
  EXPECT_DOUBLE_EQ(field->UnitConvertFromBasic(3.048, SystemUnit, Metric), 3.048);
  EXPECT_EQ(field->UnitConvertFromBasic(QStringLiteral("3,048"), SystemUnit, US, false), "10");
  EXPECT_EQ(field->UnitConvertFromBasic(QStringLiteral("3.048"), SystemUnit, US, true),
            FormatNumericText("10", 1));
  EXPECT_EQ(field->UnitConvertToBasic(QStringLiteral("10"), SystemUnit, US), "3.048");

  // No-value markers stay unless negative values are real values.
  EXPECT_DOUBLE_EQ(field->UnitConvertFromBasic(-99.0, SystemUnit, US), -99.0);
  EXPECT_EQ(field->UnitConvertFromBasic(QStringLiteral("-99"), SystemUnit, US, false), "-99");
  field->SetOption(TVClass_FieldDef::fo_MesParamNegativeAllowed, true);
  EXPECT_NEAR(field->UnitConvertFromBasic(-99.0, SystemUnit, US), -99.0 / 0.3048, 1e-9);

  // Only floating-point fields convert.
  auto integer = MakeField("COUNT", "N", 10, 0);
  integer->SetField_Unit("m");
  integer->Field_ParameterViews()->AddView("ft", "", US);
  EXPECT_FALSE(integer->NeedUnitConvertPossible(SystemUnit, US));
  EXPECT_DOUBLE_EQ(integer->UnitConvertFromBasic(3.048, SystemUnit, US), 3.048);

  field->UnitConvertPrepareGraphic(US);
  EXPECT_EQ(field->Field_Unit(), "ft");
  EXPECT_EQ(field->Field_Fmt(), "10.1");
  EXPECT_EQ(field->Field_ParameterViews()->Count(), 0);
}

TEST(TV_FieldDef_Units, OlderUnitNotationsAndImports) {
  auto field = MakeField("VOL", "N", 10, 2);
  field->SetField_Unit("m3@10.2_ft3@10.1");
  field->ConvertDynamicUnitToUCSSystem();
  EXPECT_EQ(field->Field_Unit(), "m³");
  EXPECT_EQ(field->Field_Fmt(), "10.2");
  EXPECT_EQ(field->Field_Len(), 20);
  EXPECT_EQ(field->Field_Dec(), 4);
  ASSERT_EQ(field->Field_ParameterViews()->Count(), 1);
  EXPECT_EQ(field->Field_ParameterViews()->Item(0)->UnitSymbol(), "ft³");
  EXPECT_EQ(field->Field_ParameterViews()->Item(0)->Format(), "10.1");
  EXPECT_TRUE(field->Field_ParameterViews()->Item(0)->HasUnitSystem(US));

  auto metres = MakeField("D", "N", 20, 2);
  metres->SetField_Unit("cm");
  metres->Internal_AddDisplayUnitsToMeter();
  ASSERT_EQ(metres->Field_ParameterViews()->Count(), 1);
  EXPECT_EQ(metres->Field_ParameterViews()->Item(0)->UnitSymbol(), "in");

  auto imported = MakeField("TEMP [°C]", "N", 20, 2);
  imported->DetectImportUnit();
  EXPECT_EQ(imported->Field_Name(), "TEMP");
  EXPECT_EQ(imported->Field_Unit(), "°C");
}

TEST(TV_FieldDef_Units, DictionaryInputTypeEncoding) {
  auto field = MakeField("SOIL", "C", 20, 0);
  field->SetField_Dic("SOILDIC");
  for (quint8 value = 1; value <= 8; ++value) {
    field->SetDictionaryInputType(static_cast<TVAL_InpFldType>(value));
    EXPECT_EQ(static_cast<quint8>(field->GetDictionaryInputType()), value);
  }
  field->SetDictionaryInputType(TVAL_InpFldType::TVQK_SingleNorm);
  const quint32 bits = field->Field_Opt();
  field->SetDictionaryInputType(TVAL_InpFldType::TV_NoDict);
  EXPECT_EQ(field->Field_Opt(), bits);

  // The type survives a class stream written and read back.
  TVorlixStream stream;
  field->SaveVorlixClassToStream(stream);
  auto loaded = TV_Vorlix::CreateRoot<TVClass_FieldDef>();
  stream.SetPosition(0);
  loaded->LoadVorlixClassFromStream(stream);
  EXPECT_EQ(loaded->GetDictionaryInputType(), TVAL_InpFldType::TVQK_SingleNorm);

  field->SetField_Dic(QString());
  EXPECT_EQ(field->GetDictionaryInputType(), TVAL_InpFldType::TV_NoDict);

  auto other = MakeField("SOIL", "C", 20, 0);
  other->SetField_Dic("SOILDIC");
  other->SetField_Opt((1u << 17) | (1u << 18));
  auto description = TV_Vorlix::CreateRoot<TVClass_FieldDef>();
  description->SetField_Dic("X");
  description->SetDictionaryInputType(TVAL_InpFldType::TVKK_EditK);
  other->SetDictionaryInputTypeFromDescription(description->DictionaryInputTypeDescription().toUpper());
  EXPECT_TRUE(other->GetOption(TVClass_FieldDef::fo_DictionaryDropDown));
  EXPECT_TRUE(other->GetOption(TVClass_FieldDef::fo_DictionaryOneCodeOnly));
  EXPECT_FALSE(other->GetOption(TVClass_FieldDef::fo_DictionaryCodeToDB));
  EXPECT_FALSE(other->GetOption(TVClass_FieldDef::fo_DictionaryRecodeDefaultText));
}

TEST(TV_FieldDef_Units, RepeatedDisplayUnitIsInvalid) {
  auto field = DepthInMetres();
  TVClass_ParameterView* second = field->Field_ParameterViews()->AddView("ft", "", "");
  TTV_ValidInfo info;
  EXPECT_FALSE(second->ClassIsValid(second, info));
  EXPECT_EQ(info.ErrorMessage, LoadResTextFmt(8380, {"ft"}));
}
