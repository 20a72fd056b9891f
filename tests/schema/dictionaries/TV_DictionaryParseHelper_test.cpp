#include "Sep3TestSupport.h"

#include "schema/dictionaries/TV_DictionaryParseHelper.h"

#include <gtest/gtest.h>

namespace {

using namespace DictionaryRegistration;

struct TPiece {
  QString Text;
  quint8 CutCode;
  QChar CutChar;
  qint32 Position;
};

std::vector<TPiece> CutAll(TDictionaryParseHelper& ACutter) {
  std::vector<TPiece> pieces;
  for (int guard = 0; guard < 100; ++guard) {
    ACutter.NextCut();
    pieces.push_back({ACutter.CutTeil, ACutter.CutCode, ACutter.CutChar, ACutter.ActCutPos});
    if (ACutter.CutCode <= 1) break;
  }
  return pieces;
}

class CodeStrings : public ::testing::Test {
protected:
  void SetUp() override {
    TVClass_Dictionary& test = Dictionaries.Add(MakeDictionary(
        {{u"fS", u"Feinsand", u"FS"}, {u"mS", u"Mittelsand"}, {u"u", u"schluffig", u"U"}}));
    test.Description()->SetDelimiters(QStringLiteral(",()-"));
  }
  TVClass_Dictionary& Test() { return *Dictionaries.GetDictionaryByDescriptor("TEST"); }
  QString Translate(const QString& AContent, qint32 AType = 1, TSVO_TransOptBits AOptions = 0) {
    return TRANSLATE_Content(Dictionaries, AContent, QStringLiteral("TEST"), 0, AType, AOptions);
  }

  TTestDictionaries Dictionaries;
};

TEST_F(CodeStrings, CutsCodesPlainTextsAndDelimiters) {
  TDictionaryParseHelper cutter(&Dictionaries, QStringLiteral("fS,'grau',mS"),
                                QStringLiteral("test"), false, 0);
  const std::vector<TPiece> pieces = CutAll(cutter);
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces[0].Text, "fS");
  EXPECT_EQ(pieces[0].CutCode, 3);
  EXPECT_EQ(pieces[0].CutChar, u',');
  EXPECT_EQ(pieces[1].Text, "grau");
  EXPECT_EQ(pieces[1].CutCode, 2);
  EXPECT_EQ(pieces[1].CutChar, u',');
  EXPECT_EQ(pieces[1].Position, 3);
  EXPECT_EQ(pieces[2].Text, "mS");
  EXPECT_TRUE(pieces[2].CutChar.isNull());
  EXPECT_EQ(pieces[2].Position, 10);
  EXPECT_EQ(pieces[3].CutCode, 0);

  TDictionaryParseHelper leading(&Dictionaries, QStringLiteral(",fS"), QStringLiteral("TEST"),
                                 false, 0);
  leading.NextCut();
  EXPECT_EQ(leading.CutCode, 13);
  EXPECT_EQ(leading.CutChar, u',');
  EXPECT_EQ(leading.CutTeil, "");

  TDictionaryParseHelper open(&Dictionaries, QStringLiteral("'abc"), QStringLiteral("TEST"), false,
                              0);
  const std::vector<TPiece> rest = CutAll(open);
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0].CutCode, 1);
  EXPECT_EQ(rest[0].Text, "'abc");

  TDictionaryParseHelper colon(&Dictionaries, QStringLiteral("ab:3.5"), QStringLiteral("TEST"),
                               false, 0);
  const std::vector<TPiece> parts = CutAll(colon);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].Text, "ab");
  EXPECT_EQ(parts[0].CutChar, u':');
  EXPECT_EQ(parts[1].Text, "3.5");

  TDictionaryParseHelper unloaded(&Dictionaries, QStringLiteral("fS"), QStringLiteral("NONE"),
                                  false, 0);
  unloaded.NextCut();
  EXPECT_EQ(unloaded.CutCode, 0);
}

TEST_F(CodeStrings, QuantityDigitAndFollowCharacter) {
  Test().Description()->SetOptions(1u << TVClass_DictionaryDescription::dicopt_UseExtIntCodes);
  Test().FDic_MinZahl = 1;
  Test().FDic_MaxZahl = 5;
  TDictionaryParseHelper cutter(&Dictionaries, QStringLiteral("u2?,x.2"), QStringLiteral("TEST"),
                                false, 0);
  cutter.NextCut();
  EXPECT_EQ(cutter.CutTeil, "u");
  EXPECT_EQ(cutter.Zahl, 2);
  EXPECT_EQ(cutter.FZ, u'?');
  EXPECT_EQ(cutter.AppendCodeExtensions(QStringLiteral("U")), "U2?,");
  cutter.NextCut();
  EXPECT_EQ(cutter.CutTeil, "x.2");
  EXPECT_EQ(cutter.Zahl, 0);
}

TEST_F(CodeStrings, PrefixesChooseTheFamilyDictionary) {
  Dictionaries.Add(MakeDictionary({{u"fS", u"Feinsand"}}, 0, QStringLiteral("S3PETRO")));
  Dictionaries.Add(MakeDictionary({{u"gS", u"Grobsand"}}, 0, QStringLiteral("S3SCHICHT")))
      .Description()
      ->SetDelimiters(QStringLiteral(",-()"));
  TDictionaryParseHelper cutter(&Dictionaries, QStringLiteral("P:fS-mS-gS"),
                                QStringLiteral("S3SCHICHT"), true, 0);
  cutter.NextCut();
  EXPECT_EQ(cutter.CutTeil, "fS");
  EXPECT_EQ(cutter.CutCode, 5);
  EXPECT_EQ(cutter.LenKorr, 2);
  EXPECT_EQ(cutter.FinalDictionaryDesc, "S3PETRO");
  cutter.NextCut();
  EXPECT_EQ(cutter.CutTeil, "mS");
  EXPECT_EQ(cutter.CutCode, 5);
  EXPECT_EQ(cutter.FinalDictionaryDesc, "S3PETRO");
  cutter.NextCut();
  EXPECT_EQ(cutter.CutTeil, "gS");
  EXPECT_EQ(cutter.CutCode, 3);
  EXPECT_EQ(cutter.FinalDictionaryDesc, "S3SCHICHT");
  EXPECT_EQ(SEPSpecialDictionaryDesc(8, QStringLiteral("SGX")), "SGZUSA");
  EXPECT_EQ(SEPSpecialDictionaryDesc(12, QStringLiteral("s3x")), "S3KALK");
}

TEST_F(CodeStrings, TranslatesContents) {
  EXPECT_EQ(Translate(QStringLiteral("fS,u")), "Feinsand,schluffig");
  EXPECT_EQ(Translate(QStringLiteral("fS,u"), 1, TransOpt(to_AppendBlanks)), "Feinsand, schluffig");
  EXPECT_EQ(Translate(QStringLiteral("fS,,u")), "Feinsand,schluffig");
  EXPECT_EQ(Translate(QStringLiteral("fS(u)")), "Feinsand (schluffig)");
  EXPECT_EQ(Translate(QStringLiteral("fS-mS")), "Feinsand-Mittelsand");
  EXPECT_EQ(Translate(QStringLiteral("fS,'grau',zz")), "Feinsand,grau,zz");
  EXPECT_EQ(Translate(QStringLiteral("fS,u,"), 1, TransOpt(to_OnlyKlarTexte)), "");
  EXPECT_EQ(Translate(QStringLiteral("'rot','grau',"), 1, TransOpt(to_OnlyKlarTexte)), "rot,grau");
  EXPECT_EQ(Translate(QStringLiteral("   ")), "");
  EXPECT_EQ(TRANSLATE_Content(Dictionaries, QStringLiteral("fS,u"), QStringLiteral("NONE"), 0, 1, 0),
            "fS,u");

  AddDictionaryParam(Test(), QStringLiteral("$TRMINUS"), QStringLiteral(" bis "));
  EXPECT_EQ(Translate(QStringLiteral("fS-mS")), "Feinsand bis Mittelsand");
  Test().Codes()->SEARCH_SearchCode(QStringLiteral("u"), false)->DefaultCodeDef()->SetNorm(
      QStringLiteral("U"));
  EXPECT_EQ(Translate(QStringLiteral("u"), 0), "U");

  TTestDictionaries sep3;
  AddPetro(sep3);
  EXPECT_EQ(TRANSLATE_Content(sep3, QStringLiteral("fS,mS"), QStringLiteral("S3PETRO"), 0, 1,
                              TransOpt(to_AppendBlanks)),
            "Feinsand, Mittelsand");
  EXPECT_EQ(TRANSLATE_Content(sep3, QStringLiteral("fS,mS"), QStringLiteral("S3PETRO"), 0, 1,
                              TransOpt(to_OnlyKlarTexte)),
            "");
}

TEST_F(CodeStrings, RecodesInputCodes) {
  EXPECT_EQ(EDIT_RecodeCodes(Dictionaries, QStringLiteral("fS,'grau',u(mS)"),
                             QStringLiteral("TEST"), false, 0),
            "FS,'grau',U(mS)");
  EXPECT_EQ(EDIT_RecodeCodes(Dictionaries, QStringLiteral("fS,'grau"), QStringLiteral("TEST"),
                             false, 0),
            "FS,'grau");
  EXPECT_EQ(EDIT_RecodeCodes(Dictionaries, QStringLiteral("fS"), QStringLiteral("NONE"), false, 0),
            "fS");
}

TEST_F(CodeStrings, GroundwaterEntries) {
  TVClass_Dictionary& water = Dictionaries.Add(
      MakeDictionary({{u"gw", u"Grundwasser"}, {u"fS", u"Feinsand"}}, 0, QStringLiteral("GW")));
  water.Description()->SetDelimiters(QStringLiteral(",()"));
  TVClass_DictionaryCode* gw = water.Codes()->SEARCH_SearchCode(QStringLiteral("gw"), false);
  gw->SetSymbolLogGroup(2);
  gw->DefaultCodeDef()->Graphic()->SetGraphicType(4);
  gw->DefaultCodeDef()->Sign()->SetBackColor(0xFF0000);

  TDictionaryParseHelper cutter(&Dictionaries, QStringLiteral("gw(+1.5;Text/Zeile)"),
                                QStringLiteral("GW"), false, 0);
  cutter.NextCut();
  double depth = 0;
  qint16 drawType = 0;
  qint32 drawColor = 0;
  QString text, addition, whole;
  ASSERT_TRUE(TRANSLATE_GroundWater(0, cutter, depth, drawType, drawColor, text, addition, whole));
  EXPECT_DOUBLE_EQ(depth, -1.5);
  EXPECT_EQ(addition, "Text\rZeile");
  EXPECT_EQ(whole, "gw(+1.5;Text/Zeile)");
  EXPECT_EQ(text, "Grundwasser");
  EXPECT_EQ(drawType, 4);
  EXPECT_EQ(drawColor, 0xFF0000);
  EXPECT_EQ(cutter.ActContent, "");

  struct TCase {
    const char16_t* Content;
  } failing[] = {{u"gw"}, {u"gw(abc)"}, {u"gw(1.5"}, {u"fS(1.5)"}};
  for (const TCase& c : failing) {
    TDictionaryParseHelper other(&Dictionaries, QString::fromUtf16(c.Content), QStringLiteral("GW"),
                                 false, 0);
    other.NextCut();
    EXPECT_FALSE(TRANSLATE_GroundWater(0, other, depth, drawType, drawColor, text, addition, whole))
        << QString::fromUtf16(c.Content).toStdString();
  }
}

TEST_F(CodeStrings, SingleSignsAndCodeTests) {
  TVClass_DictionaryCode* fS = Test().Codes()->SEARCH_SearchCode(QStringLiteral("fS"), false);
  fS->DefaultCodeDef()->Sign()->SetSign1(12);
  fS->SetCodeBaseOption(TVClass_DictionaryCode::cbo_TranslateOptionTopDepthOnly, true);
  TDrawSign sign;
  bool topOnly = false;
  EXPECT_TRUE(SIGN_CalculateSingleSign(Dictionaries, QStringLiteral("fS"), QStringLiteral("TEST"),
                                       0, sign, topOnly));
  EXPECT_TRUE(topOnly);
  EXPECT_EQ(sign.MainSign[0].Index, 12);
  EXPECT_FALSE(SIGN_CalculateSingleSign(Dictionaries, QStringLiteral("zz"), QStringLiteral("TEST"),
                                        0, sign, topOnly));
  EXPECT_FALSE(topOnly);
  EXPECT_FALSE(SIGN_CalculateSingleSign(Dictionaries, QStringLiteral("fS"), QStringLiteral("X"), 0,
                                        sign, topOnly));
  EXPECT_EQ(GetDefaultNormText(Dictionaries, QStringLiteral("fS"), QStringLiteral("NONE")), "");
  EXPECT_FALSE(CODEIsMeasurementPointCode(Dictionaries, QStringLiteral("fS"), QStringLiteral("NONE")));
}

TEST_F(CodeStrings, DefaultLongsOfLoadedAndMissingDictionaries) {
  auto texts = [](const TVorlixStringObjects& AList) {
    QStringList result;
    for (const TVorlixStringObject& entry : AList) result << entry.Text;
    return result;
  };
  TVorlixStringObjects list{{QStringLiteral("stale"), nullptr}};
  GetDefaultLongs(Dictionaries, QStringLiteral("test"), list, true);
  EXPECT_EQ(texts(list), (QStringList{"", "Feinsand", "Mittelsand", "schluffig"}));
  ASSERT_NE(list.at(1).Object, nullptr);
  EXPECT_EQ(static_cast<TVClass_DictionaryCode*>(list.at(1).Object)->Code(), "fS");
  GetDefaultLongs(Dictionaries, QStringLiteral("NONE"), list, true);
  EXPECT_EQ(texts(list), QStringList{""});
  GetDefaultLongs(Dictionaries, QStringLiteral("NONE"), list, false);
  EXPECT_TRUE(list.isEmpty());
}

} // namespace
