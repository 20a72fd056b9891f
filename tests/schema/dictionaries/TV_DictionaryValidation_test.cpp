#include "Sep3TestSupport.h"

#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"
#include "schema/dictionaries/TV_DictionaryValidation.h"

#include <gtest/gtest.h>

namespace {

using namespace DictionaryRegistration;

class FieldValidation : public ::testing::Test {
protected:
  void SetUp() override {
    TVClass_Dictionary& test = Dictionaries.Add(MakeDictionary(
        {{u"fS", u"Feinsand"}, {u"mS", u"Mittelsand"}, {u"u", u"schluffig"}, {u"cd", u"Kote"}}));
    test.Description()->SetDelimiters(QStringLiteral(",()"));
    test.Codes()
        ->SEARCH_SearchCode(QStringLiteral("cd"), false)
        ->SetCodeBaseOption(TVClass_DictionaryCode::cbo_SyntaxOptionColon, true);
    AddPetro(Dictionaries);
    Dictionaries.Add(MakeDictionary({{u"L", u"Lage"}}, SEP3Option, QStringLiteral("S3SART")))
        .Description()
        ->SetDelimiters(QStringLiteral(",()-"));
  }
  TVClass_Dictionary& Test() { return *Dictionaries.GetDictionaryByDescriptor("TEST"); }

  // Validates a code string of the test dictionary.
  bool Multi(const QString& AData, TTV_ValidInfo& AInfo,
             const QString& ADictionary = QStringLiteral("TEST")) {
    AInfo.InFieldDictionary = ADictionary;
    AInfo.InFieldMaxLen = 254;
    return ValidateDictionary(Dictionaries, TVAL_InpFldType::TVQC_Multi, AData, AInfo);
  }

  TTestDictionaries Dictionaries;
};

TEST_F(FieldValidation, EmptyDataIsValidForEveryKind) {
  for (quint8 kind = 0; kind <= 8; ++kind) {
    TTV_ValidInfo info;
    info.InFieldDictionary = QStringLiteral("TEST");
    EXPECT_TRUE(ValidateDictionary(Dictionaries, static_cast<TVAL_InpFldType>(kind), QString(), info));
  }
}

TEST_F(FieldValidation, CodeStringsGiveNumberAndPosition) {
  struct TCase {
    const char16_t* Data;
    qint32 Error;
    qint32 Start;
    qint32 Length;
  } cases[] = {
      {u"fS,mS(u)", 0, 0, 0},
      {u"fS,", 1853, 2, 0}, // without a main delimiter a trailing "," is misplaced
      {u",fS", 1853, 0, 0},
      {u"fS(u", 1851, 0, 0},
      {u"fS,mS(u", 1851, 3, 0},
      {u"fS)", 1850, 0, 0},
      {u"'text", 1847, 0, 0},
      {u"'text'x", 1848, 6, 0},
      {u"fS,'grau',mS", 0, 0, 0},
      {u"fS,zz", 1857, 3, 2},
      {u"cd:2.34", 0, 0, 0},
      {u"cd:abc", 1849, 3, 3},
      {u"cd", 1849, 0, 2},
      {u"1.5", 0, 0, 0},
  };
  for (const TCase& c : cases) {
    TTV_ValidInfo info;
    const bool valid = Multi(QString::fromUtf16(c.Data), info);
    const std::string label = QString::fromUtf16(c.Data).toStdString();
    EXPECT_EQ(valid, c.Error == 0) << label;
    EXPECT_EQ(info.ErrorNumber, c.Error) << label;
    EXPECT_EQ(info.ErrorStart, c.Start) << label;
    EXPECT_EQ(info.ErrorLength, c.Length) << label;
    if (c.Error != 0) {
      EXPECT_EQ(info.ErrorMessage, LoadResText(static_cast<quint16>(c.Error))) << label;
      EXPECT_FALSE(info.IsValid) << label;
    }
  }
}

TEST_F(FieldValidation, MainDelimiterAndUniqueCodes) {
  Test().Description()->SetOptions(1u << TVClass_DictionaryDescription::dicopt_MainDelimiter);
  TTV_ValidInfo trailing;
  EXPECT_TRUE(Multi(QStringLiteral("fS,"), trailing));
  TTV_ValidInfo leading;
  EXPECT_FALSE(Multi(QStringLiteral(",fS"), leading));
  EXPECT_EQ(leading.ErrorNumber, 1853);

  Test().Description()->SetDelimiters(QStringLiteral(";,()"));
  TTV_ValidInfo twice;
  EXPECT_FALSE(Multi(QStringLiteral("fS;mS;u"), twice));
  EXPECT_EQ(twice.ErrorNumber, 1855);
  EXPECT_EQ(twice.ErrorStart, 5);
  EXPECT_TRUE(twice.ErrorMessage.contains(u';'));

  Test().Description()->SetOptions(1u << TVClass_DictionaryDescription::dicopt_UniqueCodeInput);
  Test().Description()->SetDelimiters(QStringLiteral(",()"));
  TTV_ValidInfo unique;
  EXPECT_FALSE(Multi(QStringLiteral("fS,mS,fS"), unique));
  EXPECT_EQ(unique.ErrorMessage, LoadResTextFmt(3492, {QStringLiteral("fS")}));
  EXPECT_EQ(unique.ErrorStart, 6);
  QString message;
  EXPECT_FALSE(ValidateMultiCode(Dictionaries, QStringLiteral("fS,fS"), QStringLiteral("TEST"),
                                 message));
  EXPECT_EQ(message, LoadResTextFmt(3492, {QStringLiteral("fS")}));
}

TEST_F(FieldValidation, MaximumLength) {
  QString data = QStringLiteral("fS");
  while (data.size() < 254)
    data += QStringLiteral(",u");
  ASSERT_EQ(data.size(), 254);
  QString message = QStringLiteral("untouched");
  EXPECT_TRUE(ValidateMultiCode(Dictionaries, data, QStringLiteral("TEST"), message));
  EXPECT_EQ(message, "");
  EXPECT_FALSE(ValidateMultiCode(Dictionaries, data + u',', QStringLiteral("TEST"), message));
  EXPECT_EQ(message, LoadResTextFmt(8894, {254}));
  EXPECT_TRUE(message.contains(QStringLiteral("254")));
}

TEST_F(FieldValidation, SingleCodesAndListEntries) {
  TTV_ValidInfo info;
  info.InFieldDictionary = QStringLiteral("TEST");
  EXPECT_TRUE(ValidateDictionary(Dictionaries, TVAL_InpFldType::TVQC_Single, QStringLiteral("fS"), info));
  EXPECT_FALSE(ValidateDictionary(Dictionaries, TVAL_InpFldType::TVQC_Single, QStringLiteral("zz"), info));
  EXPECT_EQ(info.ErrorMessage, LoadResTextFmt(1641, {QStringLiteral("TEST")}));
  EXPECT_TRUE(ValidateDictionary(Dictionaries, TVAL_InpFldType::TVQK_Single,
                                 QStringLiteral("Feinsand"), info));
  EXPECT_FALSE(ValidateDictionary(Dictionaries, TVAL_InpFldType::TVQK_Single,
                                  QStringLiteral("Nirgendsand"), info));
  EXPECT_EQ(info.ErrorMessage, InvalidListEntryText(true));

  // Without the dictionary codes pass and list entries fail.
  info.InFieldDictionary = QStringLiteral("NONE");
  EXPECT_TRUE(ValidateDictionary(Dictionaries, TVAL_InpFldType::TVQC_Multi, QStringLiteral("zz"), info));
  EXPECT_FALSE(ValidateDictionary(Dictionaries, TVAL_InpFldType::TVQK_SingleNorm,
                                  QStringLiteral("zz"), info));
}

TEST_F(FieldValidation, SEP3FieldsUseTheSyntaxCheck) {
  TTV_ValidInfo valid;
  EXPECT_TRUE(Multi(QStringLiteral("fS(u)"), valid, QStringLiteral("S3PETRO")));
  EXPECT_EQ(valid.InLayerValidType, TTV_ValidLayerType::rt_sep3);
  EXPECT_EQ(valid.InLayerFieldData, "fS(u)");
  TTV_ValidInfo invalid;
  EXPECT_FALSE(Multi(QStringLiteral("fS-G"), invalid, QStringLiteral("S3PETRO")));
  EXPECT_EQ(invalid.ErrorNumber, 4036);
  EXPECT_EQ(invalid.ErrorMessage, LoadResText(4036));
  TTV_ValidInfo tooLong;
  tooLong.InFieldDictionary = QStringLiteral("S3PETRO");
  tooLong.InFieldMaxLen = 3;
  EXPECT_FALSE(ValidateDictionary(Dictionaries, TVAL_InpFldType::TVQC_Multi, QStringLiteral("fS(u)"),
                                  tooLong));
  EXPECT_EQ(tooLong.ErrorNumber, 8894);
  EXPECT_EQ(tooLong.ErrorLength, 5);
}

TEST_F(FieldValidation, SpellMarksUnderCodes) {
  TTV_ValidInfo info;
  info.InFieldDictionary = QStringLiteral("TEST");
  TVorlixEditSpellChecker checker;
  checker.PrepareCheck(QStringLiteral("fS,zz,mS,'x'"));
  ValidateCodeSpell(Dictionaries, checker, info, false);
  ASSERT_EQ(checker.FSpellElements.size(), 1u);
  EXPECT_EQ(checker.FSpellElements[0]->ErrorPosition, 3);
  EXPECT_EQ(checker.FSpellElements[0]->ErrorString, "zz");
  EXPECT_EQ(checker.FSpellElements[0]->ErrorType, TSpellErrorType::mispct_Error);

  // A code still being typed at the caret is not marked while whole words are checked.
  checker.PrepareCheck(QStringLiteral("fS,zz"));
  checker.FCursorPos = 5;
  ValidateCodeSpell(Dictionaries, checker, info, true);
  EXPECT_TRUE(checker.FSpellElements.empty());
  ValidateCodeSpell(Dictionaries, checker, info, false);
  EXPECT_EQ(checker.FSpellElements.size(), 1u);

  Test().Codes()->SEARCH_SearchCode(QStringLiteral("mS"), false)->SetCodeCategories(QStringLiteral("B"));
  info.InFieldDictionaryRestriction->InputCategory = QStringLiteral("A");
  checker.PrepareCheck(QStringLiteral("fS,mS"));
  ValidateCodeSpell(Dictionaries, checker, info, false);
  ASSERT_FALSE(checker.FSpellElements.empty());
  EXPECT_EQ(checker.FSpellElements.back()->ErrorType, TSpellErrorType::mispct_InputCategoryWarning);
}

} // namespace
