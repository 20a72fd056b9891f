#include "schema/TV_FieldValidate.h"

#include "SchemaTestSupport.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixValidation.h"

#include <gtest/gtest.h>

TEST(TV_FieldValidate, KindsByFieldType) {
  auto time = MakeField("smptime", "C", 8, 0);
  time->PrepareValidationOptions();
  EXPECT_EQ(time->ValidateOptions()->GetValidateType(), TVAL_VType::VPxTime);
  auto text = MakeField("NOTE", "C", 30, 0);
  text->SetOption(TVClass_FieldDef::fo_IsReadOnly, true);
  text->PrepareValidationOptions();
  EXPECT_EQ(text->ValidateOptions()->GetValidateType(), TVAL_VType::VNoV);
  EXPECT_EQ(text->ValidateOptions()->ValidateMaxLength(), 30);
  EXPECT_TRUE(text->ValidateOptions()->ValidateFieldIsReadOnly());
  auto button = MakeField("LINK", "C", 30, 0);
  button->SetField_Dic("@Button");
  button->PrepareValidationOptions();
  EXPECT_EQ(button->ValidateOptions()->GetValidateType(), TVAL_VType::VUserBtn);
  auto date = MakeField("D", "S", 20, 10);
  date->PrepareValidationOptions();
  EXPECT_TRUE(date->ValidateOptions()->IsCxDateValidation());

  // A second preparation resets what the first one set.
  text->SetOption(TVClass_FieldDef::fo_IsReadOnly, false);
  text->PrepareValidationOptions();
  EXPECT_FALSE(text->ValidateOptions()->ValidateFieldIsReadOnly());
  // A copy carries its own validation object.
  auto copy = text->CreateRootClassCopy();
  auto* copied = static_cast<TVClass_FieldDef*>(copy.get());
  ASSERT_NE(copied->ValidateOptions(), nullptr);
  EXPECT_NE(copied->ValidateOptions(), text->ValidateOptions());
}

TEST(TV_FieldValidate, FloatDigitLimits) {
  TFormatSettingsScope locale(PointLocale());
  auto field = MakeField("V", "N", 10, 3);
  field->SetField_FmtText("10.3");
  field->PrepareValidationOptions();
  const TVClass_FieldValidate* validate = field->ValidateOptions();
  EXPECT_EQ(validate->GetValidateType(), TVAL_VType::VRealV);
  EXPECT_EQ(validate->ValidateFloatMaxPre(), 6);
  EXPECT_EQ(validate->ValidateFloatMaxDec(), 3);
  TTV_ValidInfo info;
  EXPECT_TRUE(field->ValidateFloat("-12345.125", info));
  EXPECT_FALSE(field->ValidateFloat("-123456.5", info));
  EXPECT_EQ(info.ErrorMessage, LoadResTextFmt(8895, {6, 3}));
  EXPECT_FALSE(field->ValidateFloat("abc", info));

  field->SetOption(TVClass_FieldDef::fo_EditExponent, true);
  field->PrepareValidationOptions();
  TTV_ValidInfo exponent;
  EXPECT_TRUE(field->ValidateFloat("1.5E12", exponent));
}

TEST(TV_FieldValidate, WholeNumberRanges) {
  auto field = MakeField("N", "N", 5, 0);
  field->PrepareValidationOptions();
  TTV_ValidInfo info;
  EXPECT_TRUE(field->ValidateRange("123456", info));
  auto* validate = field->ValidateOptions();
  validate->SetValidateRangeMin(1);
  validate->SetValidateRangeMax(5);
  EXPECT_FALSE(field->ValidateRange("6", info));
  EXPECT_EQ(info.ErrorMessage, LoadResTextFmt(1639, {1, 5}));
  TTV_ValidInfo fraction;
  EXPECT_FALSE(field->ValidateRange("2.5", fraction));
  EXPECT_EQ(fraction.ErrorMessage, LoadResText(8897));
}

TEST(TV_FieldValidate, DependencyChainListsItsFields) {
  auto def = TV_Vorlix::CreateRoot<TVClass_FieldDependencyDef>();
  EXPECT_EQ(def->GetUserClassName(), LoadResText(4639));
  for (const char* name : {"A", "B", "C"})
    def->GetFieldDependencies()->AddClassToCollection<TVClass_FieldDependency>()->SetFieldName(name);
  def->GetFieldDependencies()->AtFree(1);
  QStringList names;
  def->GetFieldNames(names);
  EXPECT_EQ(names, QStringList({"A", "C"}));
}
