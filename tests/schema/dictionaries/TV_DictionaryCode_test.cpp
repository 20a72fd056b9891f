#include "DictionaryTestSupport.h"

#include "core/VorlixLocalizeStrings.h"

#include <gtest/gtest.h>

namespace {

TEST(DictionaryCode, CommentRemovalTable) {
  struct TCase {
    const char* Long;
    const char* Without;
  } cases[] = {
      {"Sand [x]", "Sand"},   {"Sand[x]", "San"},       {"[x]", "[x]"},
      {"Sand", "Sand"},       {"Sand  [a] [b]", "Sand  [a]"}, {"", ""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(RemoveLongComment(QString::fromUtf8(c.Long)), QString::fromUtf8(c.Without)) << c.Long;
}

TEST(DictionaryCode, CompactOptionWord) {
  auto dictionary = MakeDictionary({{u"A", u"a"}});
  TVClass_DictionaryCode* code = dictionary->Codes()->CodeAt(0);
  struct TCase {
    quint32 Bits;
    TDictCodeTranslateNumberType Type;
  } cases[] = {
      {(1u << 4) | (1u << 2), TDictCodeTranslateNumberType::dctnu_Anteil2},
      {(1u << 8) | (1u << 10), TDictCodeTranslateNumberType::dctnu_Menge2},
      {1u << 3, TDictCodeTranslateNumberType::dctnu_Anteil1},
      {0, TDictCodeTranslateNumberType::dctnu_Empty},
  };
  for (const TCase& c : cases) {
    code->SetObjectCodeOpt(c.Bits);
    EXPECT_EQ(code->TranslateNumberType(), c.Type) << c.Bits;
  }
  code->SetCodeBaseOption(TVClass_DictionaryCode::cbo_SyntaxOptionMeasurementPoint, true);
  code->SetObjectCodeOpt((1u << 1) | (1u << 5) | (1u << 9));
  EXPECT_TRUE(code->TranslateOptionRemoveSeparator());
  EXPECT_TRUE(code->SyntaxOptionColon());
  EXPECT_FALSE(code->SyntaxOptionParenthesis());
  EXPECT_TRUE(code->SyntaxOptionMeasurementPoint()); // not part of the word
  EXPECT_EQ(code->GetObjectCodeOpt(), (1u << 1) | (1u << 5) | (1u << 9));
}

TEST(DictionaryCode, GroupsCategoriesAndSign) {
  auto dictionary = MakeDictionary({{u"A", u"a"}});
  TVClass_DictionaryCode* code = dictionary->Codes()->CodeAt(0);
  code->SetCodeGroupOptions((1u << 2) | (1u << 4));
  EXPECT_EQ(code->CodeGroupOptionType(), 3);
  code->SetCodeGroupOptionType(7);
  EXPECT_EQ(code->CodeGroupOptions(), 0u);
  code->SetCodeGroupOptionType(2);
  EXPECT_EQ(code->CodeGroupOptions(), 2u);

  code->SetCodeCategories(QStringLiteral("A, B"));
  EXPECT_TRUE(code->CodeHasInputCategory(QStringLiteral("b")));
  EXPECT_FALSE(code->CodeHasInputCategory(QStringLiteral("C")));
  EXPECT_TRUE(code->CodeHasInputCategory(QString()));

  TVClass_DictionaryCodeSign* sign = code->DefaultCodeDef()->Sign();
  EXPECT_EQ(sign->BackColor(), 16777215u);
  EXPECT_EQ(sign->BarWide(), 100);
  sign->SetSign1(7);
  TDrawSign drawn = sign->DrawSign();
  EXPECT_EQ(drawn.MainSignC, 1);
  EXPECT_EQ(drawn.MainSign[0].Quantity, 1);
  sign->SetSign2(8);
  drawn = sign->DrawSign();
  EXPECT_EQ(drawn.MainSignC, 2);
  EXPECT_EQ(drawn.MainSign[1].Index, 8);
  EXPECT_EQ(drawn.MainSign[1].Quantity, 3);
}

TEST(DictionaryCode, LanguagesMoveCopyAndSymbols) {
  auto dictionary = MakeDictionary({{u"A", u"Alpha"}, {u"B", u"Beta"}});
  TVClass_DictionaryCode* a = dictionary->Codes()->CodeAt(0);
  // Changing the default language 1 (German) to 5 (English) moves the
  // localized text to English.
  dictionary->ChangeDefaultLanguage(5);
  const TVClass_DictionaryCodeDef* def = a->CodeDefs()->FindCodeDef(5);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->Long_LocalizeStrings()->GetString(TResourceLanguage::vstr_english), "Alpha");
  EXPECT_EQ(def->Long_LocalizeStrings()->GetString(TResourceLanguage::vstr_german), "");
  EXPECT_EQ(dictionary->Codes()->Languages(), QList<quint16>({5}));
  dictionary->CopyLanguage(5, 1);
  EXPECT_EQ(a->TranslationLong(1, false), "Alpha");
  EXPECT_EQ(dictionary->Codes()->Languages(), QList<quint16>({5, 1}));
  EXPECT_TRUE(dictionary->HasDifferentResourceLanguage(5));
  dictionary->RemoveLanguage(1);
  EXPECT_FALSE(dictionary->HasDifferentResourceLanguage(5));

  // The first code without a text in the language decides.
  EXPECT_FALSE(dictionary->HasSymbol(1));
  dictionary->Codes()->CodeAt(1)->CodeDefs()->FindCodeDef(5)->Graphic()->SetSymbolNumber(4);
  EXPECT_TRUE(dictionary->HasSymbol(5));
}

TEST(DictionaryCodes, IndexesAndNearestPositions) {
  auto dictionary = MakeDictionary({{u"B", u"same"}, {u"A", u"same"}, {u"C", u"zulu"}});
  TVClass_DictionaryCodes* codes = dictionary->Codes();
  EXPECT_EQ(codes->SEARCH_CodeByDefaultLong(QStringLiteral("same"))->Code(), "A");
  EXPECT_EQ(codes->GetNearestIndex(QStringLiteral("Z"), false), 2);
  EXPECT_EQ(codes->GetNearestIndex(QStringLiteral("B"), false), 1);
  EXPECT_EQ(codes->GetNearestIndex(QStringLiteral("zz"), true), 2);
  EXPECT_EQ(codes->GetNearestIndex(QString(), true), 0);

  codes->CODE_Add(QStringLiteral("0"), QStringLiteral("null"), QString());
  EXPECT_EQ(codes->SEARCH_SearchCode(QStringLiteral("0"), false), nullptr);
  codes->PrepareRuntimes();
  EXPECT_NE(codes->SEARCH_SearchCode(QStringLiteral("0"), false), nullptr);
  codes->CODE_DeleteCode(QStringLiteral("A"));
  EXPECT_EQ(codes->SEARCH_CodeByDefaultLong(QStringLiteral("same"))->Code(), "B");
  EXPECT_EQ(codes->SEARCH_CodeByDefaultLong(QStringLiteral("zulu"))->Code(), "C");
}

TEST(DictionaryCodes, OlderTextGainsItsVariantOnLoad) {
  auto dictionary = MakeDictionary({{u"A", u"x"}});
  TVClass_DictionaryCodeDef* def = dictionary->Codes()->CodeAt(0)->DefaultCodeDef();
  def->Long_LocalizeStrings()->FreeAll();
  def->SetLongStream(QStringLiteral("Alt"));
  auto copy = dictionary->CreateRootClassCopy();
  auto* copied = static_cast<TVClass_Dictionary*>(copy.get());
  EXPECT_EQ(copied->Codes()->CodeAt(0)->DefaultCodeDef()->Long_LocalizeStrings()->GetString(
                TResourceLanguage::vstr_german),
            "Alt");
}

} // namespace
