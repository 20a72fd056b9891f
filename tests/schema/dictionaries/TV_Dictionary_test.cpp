#include "DictionaryTestSupport.h"

#include "core/VorlixValidation.h"

#include <gtest/gtest.h>

namespace {

QString CodeOf(const TVClass_DictionaryCode* ACode) {
  return ACode ? ACode->Code() : QStringLiteral("<nil>");
}

TEST(DictionaryLookup, FollowCharacterTable) {
  struct TCase {
    bool WithQuestionCode;
    QChar Follow;
    const char* Found;
    QChar FollowAfter;
  } cases[] = {
      {true, u'?', "G?", u' '},  // the follow character belongs to the code
      {false, u'?', "G", u'?'},  // only G: found, the character stays
      {true, u'!', "G", u'!'},   // no G!: G, character stays
      {true, u'x', "G", u'x'},   // other characters are never taken
      {true, QChar(), "G", QChar()},
  };
  for (const TCase& c : cases) {
    auto dictionary = c.WithQuestionCode ? MakeDictionary({{u"G", u"Kies"}, {u"G?", u"Kies?"}})
                                         : MakeDictionary({{u"G", u"Kies"}});
    QChar follow = c.Follow;
    EXPECT_EQ(CodeOf(dictionary->SEARCH_CODEExt(QStringLiteral("G"), follow, nullptr)),
              QString::fromLatin1(c.Found));
    EXPECT_EQ(follow, c.FollowAfter);
  }
}

TEST(DictionaryLookup, RestrictionByCodeStartAndEmptyClass) {
  auto dictionary = MakeDictionary({{u"A1", u"a"}, {u"B1", u"b"}});
  TDictionaryQueryRestriction restriction;
  restriction.CodeStartsWith = QStringLiteral("A");
  QChar follow;
  EXPECT_EQ(dictionary->SEARCH_CODEExt(QStringLiteral("B1"), follow, &restriction), nullptr);
  EXPECT_EQ(CodeOf(dictionary->SEARCH_CODEExt(QStringLiteral("A1"), follow, &restriction)), "A1");

  // A class selection without codes finds nothing, even an existing code.
  restriction.CodeStartsWith.clear();
  restriction.ClassNodes = QStringLiteral("U\tnothing");
  EXPECT_EQ(dictionary->SEARCH_CODEExt(QStringLiteral("A1"), follow, &restriction), nullptr);
  EXPECT_TRUE(restriction.EmptyClass);
}

// Codes that differ only in letter case: the case-insensitive order differs
// from the stored order ("Ab" < "B" < "aa"), so a bisection over the stored
// order with a case-insensitive comparison would miss "aa" for "AA".
TEST(DictionaryLookup, CodesDifferingOnlyInCase) {
  auto dictionary = MakeDictionary(
      {{u"aa", u"klein"}, {u"B", u"Block"}, {u"Ab", u"Ab"}, {u"gS", u"Grobsand"}, {u"GS", u"Gs"}});
  const TVClass_DictionaryCodes* codes = dictionary->Codes();
  QStringList order;
  for (qint32 i = 0; i < codes->Count(); ++i) order << codes->CodeAt(i)->Code();
  EXPECT_EQ(order, QStringList({"Ab", "B", "GS", "aa", "gS"}));

  struct TCase {
    const char* Key;
    bool IgnoreCase;
    const char* Found;
  } cases[] = {
      {"AA", true, "aa"}, {"aa", true, "aa"}, {"AA", false, "<nil>"}, {"gs", true, "GS"},
      {"gS", true, "gS"}, {"GS", true, "GS"}, {"b", true, "B"},       {"ab", true, "Ab"},
      {"x", true, "<nil>"}, {"gs", false, "<nil>"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(CodeOf(codes->SEARCH_SearchCode(QString::fromLatin1(c.Key), c.IgnoreCase)),
              QString::fromLatin1(c.Found))
        << c.Key;
  EXPECT_EQ(dictionary->SEARCH_DefaultLong(QStringLiteral("AA"), true), "klein");
  EXPECT_EQ(dictionary->SEARCH_DefaultLong(QStringLiteral("AA"), false), "");
  // Every stored code is found by both searches at its own place.
  for (qint32 i = 0; i < codes->Count(); ++i) {
    const QString code = codes->CodeAt(i)->Code();
    EXPECT_EQ(codes->SEARCH_SearchCode(code, false), codes->CodeAt(i));
    EXPECT_EQ(codes->SEARCH_SearchCode(code.toUpper(), true)->Code().toUpper(), code.toUpper());
  }
}

TEST(DictionaryLookup, CaseSearchAfterAddWithoutRefresh) {
  auto dictionary = MakeDictionary({{u"Ab", u"a"}, {u"B", u"b"}});
  dictionary->Codes()->CODE_Add(QStringLiteral("aa"), QStringLiteral("c"), QString());
  // The case index is stale in number: the search scans instead of missing.
  EXPECT_EQ(CodeOf(dictionary->Codes()->SEARCH_SearchCode(QStringLiteral("AA"), true)), "aa");
}

TEST(DictionaryConcat, SplitsFromTheRight) {
  auto dictionary = MakeDictionary({{u"G", u"Kies"}, {u"fS", u"Feinsand"}});
  struct TCase {
    const char* Text;
    QStringList Pieces;
    QList<bool> HasObject;
  } cases[] = {
      {"GfS=", {"G", "fS", "="}, {true, true, false}},
      {"XY", {"X", "Y"}, {false, false}},
      {"fSG", {"fS", "G"}, {true, true}},
      {"G==", {"G", "="}, {true, false}},
      {"", {}, {}},
  };
  for (const TCase& c : cases) {
    TVorlixStringObjects list;
    dictionary->SEARCH_ConcatCodes(QString::fromLatin1(c.Text), nullptr, list);
    QStringList pieces;
    QList<bool> objects;
    for (const TVorlixStringObject& line : list) {
      pieces << line.Text;
      objects << (line.Object != nullptr);
    }
    EXPECT_EQ(pieces, c.Pieces) << c.Text;
    EXPECT_EQ(objects, c.HasObject) << c.Text;
  }
}

TEST(DictionaryTexts, RecodeTable) {
  auto dictionary =
      MakeDictionary({{u"G", u"Kies", u"GR"}, {u"S", u"Sand"}, {u"U?", u"Schluff?", u"UF"}});
  struct TCase {
    const char* Code;
    QChar Follow;
    const char* Result;
  } cases[] = {
      {"G", QChar(), "GR"}, {"S", QChar(), "S"},  {"X", QChar(), "X"},
      {"", QChar(), ""},    {"U", u'?', "UF"},    {"U", u'x', "U"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(dictionary->SEARCH_GetRecodeDB(QString::fromLatin1(c.Code), c.Follow),
              QString::fromLatin1(c.Result))
        << c.Code;
}

TEST(DictionaryTexts, InputLongFollowsDataInputLanguage) {
  auto dictionary = MakeDictionary({{u"S", u"Sand [fein]"}});
  TVClass_DictionaryCode* code = dictionary->Codes()->SEARCH_SearchCode(QStringLiteral("S"), false);
  // English input with only a German text falls back to the default text
  // without comment.
  {
    TUserLanguageScope scope(TResourceLanguage::vstr_german, TResourceLanguage::vstr_english);
    EXPECT_EQ(code->TranslationInputLong(), "Sand");
  }
  code->CodeDefs()->LanguageCodeDefNeeded(9)->SetLong(QStringLiteral("sand [fine]"));
  {
    TUserLanguageScope scope(TResourceLanguage::vstr_german, TResourceLanguage::vstr_english);
    EXPECT_EQ(code->TranslationInputLong(), "sand");
    EXPECT_EQ(dictionary->TRANSLATE_MultiCodeInputContent(QStringLiteral(" S, X,,")),
              "sand, X");
  }
  {
    TUserLanguageScope scope(TResourceLanguage::vstr_english, TResourceLanguage::vstr_automatic);
    EXPECT_EQ(code->TranslationLong(0, true, false), "sand");
    EXPECT_EQ(code->TranslationLong(0, false, true), "sand");
    EXPECT_EQ(code->TranslationLong(0, false, false), "Sand");
  }
  EXPECT_EQ(code->TranslationLong(5, false), "");
  EXPECT_EQ(code->TranslationLong(1, false), "Sand [fein]");
}

TEST(DictionaryTexts, NormAndTextLookups) {
  auto dictionary = MakeDictionary({{u"A", u"Text"}, {u"B", u"Other"}});
  TVClass_DictionaryCode* a = dictionary->Codes()->SEARCH_SearchCode(QStringLiteral("A"), false);
  TVClass_DictionaryCode* b = dictionary->Codes()->SEARCH_SearchCode(QStringLiteral("B"), false);
  a->SetDefaultNormText(QStringLiteral("' '"));
  EXPECT_EQ(a->TranslationNorm(0), " ");
  a->SetDefaultNormText(QStringLiteral("'x'"));
  EXPECT_EQ(a->TranslationNorm(0), "'x'");
  // The default text of A and the input text of B: the default text wins.
  {
    TUserLanguageScope scope(TResourceLanguage::vstr_english, TResourceLanguage::vstr_english);
    b->CodeDefs()->LanguageCodeDefNeeded(5)->SetLong(QStringLiteral("Text"));
    EXPECT_EQ(dictionary->SEARCH_CodeStringByInputLong(QStringLiteral("Text")), "A");
    EXPECT_EQ(dictionary->SEARCH_CodeStringByInputLong(QStringLiteral("Other")), "B");
  }
  EXPECT_EQ(dictionary->SEARCH_CodeStringByDefaultLong(QStringLiteral("other"), true), "B");
  EXPECT_EQ(dictionary->SEARCH_CodeStringByDefaultLong(QStringLiteral("other"), false), "");
}

TEST(DictionaryValidation, CodesTextsAndParameters) {
  auto dictionary = MakeDictionary({{u"A", u"Text"}, {u"B", u"Other"}});
  TVClass_DictionaryCode* b = dictionary->Codes()->SEARCH_SearchCode(QStringLiteral("B"), false);
  struct TCase {
    const char* Code;
    const char* Long;
    bool Valid;
    const char* Message;
  } cases[] = {
      {"B", "Other", true, ""},
      {"", "Other", false, "Enter code"},
      {"B C", "Other", false, "The code / DB-code cannot contain empty spaces."},
      {"A", "Other", false, "This code is already assigned. Please choose another one."},
      {"a", "Other", true, ""},
  };
  for (const TCase& c : cases) {
    b->SetCode(QString::fromLatin1(c.Code));
    TTV_ValidInfo info;
    EXPECT_EQ(dictionary->VALID_IsValidCode(b, info), c.Valid) << c.Code;
    EXPECT_EQ(info.ErrorMessage, QString::fromLatin1(c.Message));
  }
  b->SetDefaultLong(QStringLiteral("Text"));
  TTV_ValidInfo info;
  EXPECT_FALSE(dictionary->VALID_IsValidDefaultLong(b, info));
  EXPECT_EQ(info.ErrorMessage, "The text is already assigned. Please choose another one.");

  auto* p1 = dictionary->Params()->AddClassToCollection<TVClass_DictionaryParam>();
  auto* p2 = dictionary->Params()->AddClassToCollection<TVClass_DictionaryParam>();
  p1->SetParamName(QStringLiteral("$TRPLUS"));
  p2->SetParamName(QStringLiteral("$trplus"));
  TTV_ValidInfo paramInfo;
  EXPECT_FALSE(dictionary->VALID_IsValidParam(p2, paramInfo));
}

TEST(DictionaryValidation, MapSheetCodesMayHoldInnerBlanks) {
  auto dictionary = MakeDictionary({}, 0, QStringLiteral("shdgk5"));
  EXPECT_TRUE(dictionary->Description()->CheckSpaces(QStringLiteral("3562 6024")));
  EXPECT_FALSE(dictionary->Description()->CheckSpaces(QStringLiteral("3562 ")));
}

TEST(DictionaryValidation, CheckLong) {
  auto dictionary = MakeDictionary({{u"S", u"Sand"}});
  struct TCase {
    const char* Text;
    bool LongEdit;
    qint32 MaxLen;
    bool Valid;
    qint32 ErrorNumber;
  } cases[] = {
      {"Sand", false, 10, true, 0},  {"Lehm", false, 10, false, 1866},
      {"Sandstein", false, 4, false, 8894}, {"Lehm", true, 10, true, 0},
      {"", false, 10, true, 0},      {"Sand", false, 0, true, 0},
  };
  for (const TCase& c : cases) {
    TTV_ValidInfo info;
    info.InFieldMaxLen = c.MaxLen;
    EXPECT_EQ(dictionary->SYNTAX_CheckLong(QString::fromLatin1(c.Text), c.LongEdit, info), c.Valid)
        << c.Text;
    EXPECT_EQ(info.ErrorNumber, c.ErrorNumber) << c.Text;
    EXPECT_EQ(info.ErrorLength, c.Valid ? 0 : qint32(qstrlen(c.Text)));
  }
}

TEST(DictionaryValidation, SimpleNumbers) {
  auto plain = MakeDictionary({});
  auto sep3 = MakeDictionary({}, 1u << TVClass_DictionaryDescription::dicopt_SEP3);
  EXPECT_TRUE(sep3->SYNTAX_CheckSimpleNumber(QStringLiteral(" 2,5% ")));
  EXPECT_FALSE(plain->SYNTAX_CheckSimpleNumber(QStringLiteral(" 2,5% ")));
  EXPECT_TRUE(plain->SYNTAX_CheckSimpleNumber(QStringLiteral(" 2,5 ")));
  EXPECT_FALSE(plain->SYNTAX_CheckSimpleNumber(QString()));
}

TEST(DictionaryMapSheets, CoordinateFindsSheet) {
  auto dictionary = MakeDictionary({{u"3560-6024", u"a"}, {u"3562-6024", u"b"}});
  EXPECT_EQ(dictionary->ZIBO_GetDGK5(3562500, 6024900), "3562-6024");
  EXPECT_EQ(dictionary->ZIBO_GetDGK5(3564000, 6024900), "");
  // A code whose parts are no numbers ends the search, before the match.
  auto broken = MakeDictionary({{u"1a2b-6024", u"a"}, {u"3562-6024", u"b"}});
  EXPECT_EQ(broken->ZIBO_GetDGK5(3562500, 6024900), "");
}

TEST(DictionaryOptions, DelimitersAndSystemOptions) {
  auto dictionary = MakeDictionary({});
  TVClass_DictionaryDescription* description = dictionary->Description();
  description->SetDelimiters(QStringLiteral(",;"));
  EXPECT_EQ(description->Dic_CutDef, u',');
  EXPECT_TRUE(description->Dic_CutMain.isNull());
  description->SetOptions(1u << TVClass_DictionaryDescription::dicopt_MainDelimiter);
  EXPECT_EQ(description->Dic_CutMain, u',');
  EXPECT_EQ(description->Dic_CutDef, u';');
  description->SetOptions(0x7);
  description->SetSystemOptions(0xFFFFFFFF);
  EXPECT_EQ(description->Options(), 0x7u | TVClass_DictionaryDescription::SystemOptionsMask);
  EXPECT_TRUE(dictionary->SEARCH_CodeInExtIntCodes(QStringLiteral("anything")));
}

TEST(DictionaryOptions, ExtIntCodesWhenNumbersAreAmounts) {
  auto dictionary = MakeDictionary({{u"K2", u"a"}, {u"K", u"b"}},
                                   1u << TVClass_DictionaryDescription::dicopt_UseExtIntCodes);
  EXPECT_TRUE(dictionary->SEARCH_CodeInExtIntCodes(QStringLiteral("K2")));
  EXPECT_FALSE(dictionary->SEARCH_CodeInExtIntCodes(QStringLiteral("K")));
}

TEST(DictionaryLife, EmptyDictionaryAndStreamRoundTrip) {
  if (!GlobalTranslationTypes()) CreateGlobalTranslationTypes();
  auto dictionary = TV_Vorlix::CreateRoot<TVClass_Dictionary>();
  dictionary->PrepareEmptyDictionary(QStringLiteral("NEW"), QStringLiteral("New one"),
                                     QStringLiteral(","), 560, 1);
  EXPECT_EQ(dictionary->SEARCH_DefaultLong(QStringLiteral("D"), false), "Dummy");
  EXPECT_EQ(dictionary->DictionaryTree()->RootNode()->NodeName(), "New one");
  EXPECT_TRUE(dictionary->DictionaryTree()->RootNode()->IsClassNode());
  EXPECT_EQ(dictionary->UserClassName(), "Dictionary New one");

  dictionary->Codes()->CODE_Add(QStringLiteral("A"), QStringLiteral("Alpha"), QString());
  dictionary->REFRESH_CodesRuntimes();
  TVorlixStream stream;
  dictionary->SaveVorlixClassToStream(stream);
  stream.SetPosition(0);
  auto loaded = TV_Vorlix::CreateRoot<TVClass_Dictionary>();
  loaded->LoadVorlixClassFromStream(stream);
  EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(dictionary.get()));
  EXPECT_EQ(loaded->SEARCH_DefaultLong(QStringLiteral("A"), false), "Alpha");
  EXPECT_EQ(loaded->Codes()->CodeAt(0)->Code(), "A");
  EXPECT_EQ(loaded->Description()->Dic_CutDef, u',');
}

} // namespace
