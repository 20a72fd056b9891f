#include "DictionaryTestSupport.h"

#include "core/VorlixIDList.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixValidation.h"
#include "util/V3_TC.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

namespace {

void AddParam(TVClass_Dictionary& ADictionary, const QString& AName, const QString& AContent,
              const QString& ANorm = QString()) {
  auto* param = ADictionary.Params()->AddClassToCollection<TVClass_DictionaryParam>();
  param->SetParamName(AName);
  param->SetDefaultContent(AContent);
  param->ParamDefs()->DefaultParamDef()->SetNorm(ANorm);
}

TEST(DictionaryParams, PercentagesAndBreak) {
  struct TCase {
    const char* BreakContent; // nullptr: no parameter
    qint32 Break;
  } cases[] = {{nullptr, 60}, {"45", 45}, {"abc", 0}, {"", 60}};
  for (const TCase& c : cases) {
    auto dictionary = MakeDictionary({});
    if (c.BreakContent)
      AddParam(*dictionary, QStringLiteral("$trnumbp"), QString::fromLatin1(c.BreakContent));
    EXPECT_EQ(dictionary->PARAMS_GetBreakProzent(), c.Break);
  }
  auto dictionary = MakeDictionary({});
  AddParam(*dictionary, QStringLiteral("$TRNUMB3"), QStringLiteral("30"), QStringLiteral("'"));
  AddParam(*dictionary, QStringLiteral("$TRNUMB7"), QStringLiteral("x"));
  AddParam(*dictionary, QStringLiteral("$TRNUMB0"), QStringLiteral("5"));
  AddParam(*dictionary, QStringLiteral("$TRNUMB10"), QStringLiteral("5"));
  EXPECT_EQ(dictionary->PARAMS_GetProzent(3), 30);
  EXPECT_EQ(dictionary->PARAMS_GetProzent(7), 0);
  EXPECT_EQ(dictionary->PARAMS_GetProzent(0), 0);
  EXPECT_EQ(dictionary->PARAMS_GetProzent(10), 0);
  EXPECT_EQ(dictionary->PARAMS_GetNormExtension(3, 0), "'");
  dictionary->PARAMS_PrepareAllowedNumbers();
  EXPECT_EQ(dictionary->FDic_MinZahl, 3);
  EXPECT_EQ(dictionary->FDic_MaxZahl, 7);
  auto none = MakeDictionary({});
  EXPECT_EQ(none->FDic_MinZahl, 0);
  EXPECT_EQ(none->FDic_MaxZahl, 0);
}

TEST(DictionaryParams, NumberTextsSignsAndLanguages) {
  auto dictionary = MakeDictionary({});
  AddParam(*dictionary, QStringLiteral("$TRCODE3B"), QStringLiteral("drei Anteile"));
  AddParam(*dictionary, QStringLiteral("$TRCODE0"), QStringLiteral("null"));
  AddParam(*dictionary, QStringLiteral("$TRMINUS"), QStringLiteral("schwach"), QStringLiteral("-"));
  using T = TDictCodeTranslateNumberType;
  EXPECT_EQ(dictionary->PARAMS_GetNumberTranslation(3, 0, T::dctnu_Anteil1), "drei Anteile");
  EXPECT_EQ(dictionary->PARAMS_GetNumberTranslation(0, 0, T::dctnu_Empty), "null");
  EXPECT_EQ(dictionary->PARAMS_GetNumberTranslation(12, 0, T::dctnu_Empty), "");
  EXPECT_EQ(dictionary->PARAMS_GetMinusTranslation(0, true), "schwach");
  EXPECT_EQ(dictionary->PARAMS_GetMinusTranslation(1, false), "-");
  EXPECT_EQ(dictionary->PARAMS_GetMinusTranslation(5, true), "");
  EXPECT_EQ(dictionary->PARAMS_GetPlusTranslation(0, true), "");

  // Parameter texts change language without moving their variants.
  TVClass_DictionaryParamDef* def =
      dictionary->Params()->FindParam(QStringLiteral("$trminus"))->ParamDefs()->FindParamDef(1);
  dictionary->ChangeDefaultLanguage(5);
  EXPECT_EQ(def->ParamDefStandard(), 5);
  EXPECT_EQ(def->Content_LocalizeStrings()->GetString(TResourceLanguage::vstr_german), "schwach");
}

TEST(DictionaryTypes, TypeQuestions) {
  auto dictionary = MakeDictionary({{u"S", u"Sand"}, {u"T", u"Ton"}, {u"X", u"Probe"}});
  auto addType = [&](quint32 AID, const QString& AName, quint32 AOption) {
    auto* type = dictionary->TypeParams()->AddClassToCollection<TVClass_DictionaryTypeParam>();
    type->SetTypeID(AID);
    type->SetTypeName(AName);
    type->SetTypeOption(AOption);
    return type;
  };
  addType(1, QStringLiteral("Boden"), 0);
  addType(2, QStringLiteral("Zahl"), 4);
  addType(4, QStringLiteral("Probe"), 0)->TypeTypes()->Types()->AddID(99);
  auto codeTypes = [&](const char* ACode) {
    return dictionary->Codes()->SEARCH_SearchCode(QString::fromLatin1(ACode), false)->CodeTypes();
  };
  codeTypes("S")->Types()->AddIDs({1});
  codeTypes("T")->Types()->AddIDs({21});
  codeTypes("X")->Types()->AddIDs({25, 4});

  EXPECT_EQ(dictionary->TYPES_GetTypeID(QStringLiteral("ZAHL")), 2u);
  EXPECT_EQ(dictionary->TYPES_GetTypeIDByTypeOption(4), 2u);
  EXPECT_EQ(dictionary->TYPES_GetTypeNames(TIntegerList({1, 99, 2})), "Boden,,Zahl");
  QStringList typeList;
  dictionary->TYPES_GetTypeList(TIntegerList({2, 77}), typeList, true);
  EXPECT_EQ(typeList, QStringList({"Zahl\t[2]", "77\t[77]"}));
  EXPECT_TRUE(dictionary->TYPES_CodeHasType(QStringLiteral("S"), 1));
  EXPECT_FALSE(dictionary->TYPES_CodeHasType(QString(), 1));
  EXPECT_TRUE(dictionary->TYPES_CodeHasTypeNameInList(QStringLiteral("S"), QStringLiteral("boden"), 0));
  bool sub = false;
  EXPECT_EQ(dictionary->TYPES_GetSampleTypeNumber(QStringLiteral("X"), sub), 4);
  EXPECT_TRUE(sub);
  EXPECT_EQ(dictionary->TYPES_GetSampleTypeNumber(QStringLiteral("T"), sub), -1);

  QStringList codes;
  dictionary->TYPES_GetCodesByTypeList(0, {"2", "1", "4"}, codes, false);
  EXPECT_EQ(codes, QStringList({"Numerical data", "Sand (S)", "Probe (X)"}));
  EXPECT_THROW(dictionary->TYPES_GetCodesByTypeList(0, {"x"}, codes, true), EConvertError);

  TVClass_DictionaryCodeTypes* target = codeTypes("T");
  dictionary->TYPES_DefineNumberType(target);
  EXPECT_TRUE(target->Attributes()->HasID(2));
  EXPECT_TRUE(target->Transitions()->HasID(2));
  TTV_ValidInfo info;
  EXPECT_FALSE(dictionary->VALID_IsValidTypeParam(addType(2, QStringLiteral("Dup"), 0), info));
}

} // namespace
