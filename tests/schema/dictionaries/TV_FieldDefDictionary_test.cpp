// Field definitions that find their dictionary in the system registration:
// edit rules, content between codes and long texts, and content checks.
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldValidate.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"

#include "core/VorlixValidation.h"

#include "../SchemaTestSupport.h"
#include "DictionaryTestSupport.h"

#include <gtest/gtest.h>

namespace {

class FieldDictionaryTest : public ::testing::Test {
protected:
  void SetUp() override {
    SetSystemDictionaryRegistration(TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>());
    const QStringList lines{QStringLiteral("S\tSand\tSa"), QStringLiteral("G\tGravel\tGr")};
    SystemDictionaryRegistration()->CreateInMemDic(QStringLiteral("%IMDSOIL"),
                                                   QStringLiteral("Soils"), 1, &lines);
  }
  void TearDown() override { SetSystemDictionaryRegistration(nullptr); }
  TUserLanguageScope FLanguages{TResourceLanguage::vstr_english, TResourceLanguage::vstr_english};

  std::unique_ptr<TVClass_FieldDef> Field(TVAL_InpFldType AType,
                                          const QString& ADictionary = QStringLiteral("%IMDSOIL")) {
    auto field = MakeField(QStringLiteral("SOIL"), QStringLiteral("C"), 20, 0);
    field->SetField_Dic(ADictionary);
    field->SetDictionaryInputType(AType);
    field->PrepareValidationOptions();
    return field;
  }
};

} // namespace

TEST_F(FieldDictionaryTest, FindsTheLoadedDictionary) {
  auto field = Field(TVAL_InpFldType::TVQC_Multi);
  QString descriptor;
  EXPECT_TRUE(field->DICT_HasLoadedDictionary(descriptor));
  EXPECT_EQ(descriptor, "%IMDSOIL");
  EXPECT_EQ(field->DICT_GetDictionary(),
            SystemDictionaryRegistration()->GetDictionaryByDescriptor(QStringLiteral("%imdsoil")));
  auto missing = Field(TVAL_InpFldType::TVQC_Multi, QStringLiteral("NONE"));
  EXPECT_FALSE(missing->DICT_HasLoadedDictionary(descriptor));
  EXPECT_EQ(missing->DICT_GetDictionary(), nullptr);
}

TEST_F(FieldDictionaryTest, EditRulesFollowTheInputType) {
  auto combo = Field(TVAL_InpFldType::TVKK_NoEditC);
  EXPECT_EQ(combo->ValidateOptions()->GetValidateType(), TVAL_VType::VDictComboV);
  EXPECT_EQ(combo->ValidateOptions()->DictionaryLongItems(),
            (QStringList{QString(), "Gravel", "Sand"}));
  EXPECT_FALSE(combo->ValidateOptions()->ValidateDictionaryMissing());

  auto multi = Field(TVAL_InpFldType::TVQK_Multi);
  EXPECT_EQ(multi->ValidateOptions()->GetValidateType(), TVAL_VType::VDictV);
  EXPECT_TRUE(multi->ValidateOptions()->ValidateFieldIsReadOnly());

  auto single = Field(TVAL_InpFldType::TVQC_Single);
  EXPECT_FALSE(single->ValidateOptions()->ValidateFieldIsReadOnly());
  EXPECT_EQ(single->ValidateOptions()->ValidateMaxLength(), 20);

  auto missing = Field(TVAL_InpFldType::TVQC_Single, QStringLiteral("NONE"));
  EXPECT_TRUE(missing->ValidateOptions()->ValidateFieldIsReadOnly());
  EXPECT_TRUE(missing->ValidateOptions()->ValidateDictionaryMissing());
}

TEST_F(FieldDictionaryTest, ContentMovesBetweenCodesAndLongTexts) {
  auto single = Field(TVAL_InpFldType::TVQK_Single);
  EXPECT_EQ(single->DictionaryContentToControl(QStringLiteral("S")), "Sand");
  EXPECT_EQ(single->DictionaryContentFromControl(QStringLiteral("Sand")), "S");
  EXPECT_EQ(single->DictionaryContentFromControl(QStringLiteral("Clay")), "Clay");
  auto combo = Field(TVAL_InpFldType::TVKK_NoEditC);
  EXPECT_EQ(combo->DictionaryContentToControl(QStringLiteral("G")), "Gravel");
  EXPECT_EQ(combo->DictionaryContentFromControl(QStringLiteral("Gravel")), "G");
  EXPECT_EQ(combo->DictionaryContentToControl(QStringLiteral("X")), "X");
  auto missing = Field(TVAL_InpFldType::TVQK_Single, QStringLiteral("NONE"));
  EXPECT_EQ(missing->DictionaryContentToControl(QStringLiteral("S")), "S");
}

TEST_F(FieldDictionaryTest, ContentChecks) {
  auto combo = Field(TVAL_InpFldType::TVKK_NoEditC);
  QString edit;
  {
    TTV_ValidInfo info;
    EXPECT_FALSE(combo->DictionaryContentValidate(QStringLiteral("X"), true, info, edit));
    EXPECT_EQ(info.ErrorMessage, "The entry cannot be found in the dictionary %IMDSOIL !");
  }
  {
    TTV_ValidInfo info;
    EXPECT_TRUE(combo->DictionaryContentValidate(QStringLiteral("S"), true, info, edit));
  }
  {
    TTV_ValidInfo info;
    EXPECT_FALSE(combo->DictionaryContentValidate(QStringLiteral("Clay"), false, info, edit));
    EXPECT_TRUE(info.ErrorMessage.startsWith("Entry could not be found in the pre-defined list"));
  }
  auto norm = Field(TVAL_InpFldType::TVQK_SingleNorm);
  {
    TTV_ValidInfo info;
    EXPECT_TRUE(norm->DictionaryContentValidate(QStringLiteral("Gr"), false, info, edit));
    EXPECT_EQ(edit, "Gravel");
  }
  auto missing = Field(TVAL_InpFldType::TVKK_NoEditC, QStringLiteral("NONE"));
  TTV_ValidInfo info;
  EXPECT_TRUE(missing->DictionaryContentValidate(QStringLiteral("X"), true, info, edit));
}
