#include "Sep3TestSupport.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixValidation.h"
#include "graphics/logelements/TWBO_GAnteile.h"
#include "schema/dictionaries/VorlixTreeSep3.h"

#include <gtest/gtest.h>

namespace {

// The tree as text: a node, then its children in brackets; structure nodes
// as E (enumeration), T (transition), A (attribute group), _ (blank), R (root).
QString Dump(const TVClass_VorlixTreeNode* ANode) {
  QString text = ANode->Text();
  if (text == QString(SEP3Node::Root)) text = QStringLiteral("R");
  else if (text == QString(SEP3Node::Enumeration)) text = QStringLiteral("E");
  else if (text == QString(SEP3Node::Transition)) text = QStringLiteral("T");
  else if (text == QString(SEP3Node::AttributeGroup)) text = QStringLiteral("A");
  else if (text == QString(SEP3Node::Blank)) text = QStringLiteral("_");
  if (!ANode->HasChildren()) return text;
  QStringList children;
  for (const TVClass_VorlixTreeNode* child = ANode->GetFirstChild(); child;
       child = child->GetNextSibling())
    children.append(Dump(child));
  return text + u'(' + children.join(u' ') + u')';
}

class Sep3Tree : public ::testing::Test {
protected:
  void SetUp() override {
    TVClass_Dictionary& petro = AddPetro(Dictionaries);
    petro.TypeParams()->FindParamByID(5)->TypeTypes()->Types()->AddID(5);
    // The attribute checks of petrography fields need the layer types.
    TVClass_Dictionary& sart = Dictionaries.Add(
        MakeDictionary({{u"L", u"Lage"}}, SEP3Option, QStringLiteral("S3SART")));
    sart.Description()->SetDelimiters(QStringLiteral(",()-"));
    AddTypeParams(sart, {{86, u"Schichtart", 0}});
    SetCodeTypes(sart, QStringLiteral("L"), {86}, {}, {});
    Tree = TV_Vorlix::CreateRoot<TVorlixTreeSEP3>();
    Tree->SetDictionaryFinder(&Dictionaries);
  }
  QString Build(const QString& AText, const QString& ADictionary = QStringLiteral("S3PETRO")) {
    Tree->CreateTreeSEP3(ADictionary, AText, 0, 0, false);
    return Tree->RootNode() ? Dump(Tree->RootNode()) : QString();
  }
  // The node info of the first operand whose node text is AText.
  std::unique_ptr<TSEP3_NodeCodeInfo> Info(const QString& AText) {
    for (TVClass_VorlixTreeNode* node = Tree->RootNode(); node; node = node->GetNext()) {
      if (node->Text() != AText) continue;
      auto info = std::make_unique<TSEP3_NodeCodeInfo>();
      if (Tree->GetNodeCodeInfo(node, 0, TWB_WhatText::Klartext, *info)) return info;
    }
    return nullptr;
  }

  TTestDictionaries Dictionaries;
  std::unique_ptr<TVorlixTreeSEP3> Tree;
};

TEST_F(Sep3Tree, ParsesIntoEnumerationsTransitionsAndAttributeGroups) {
  struct TCase {
    const char16_t* Text;
    const char16_t* Tree;
  } cases[] = {
      {u"fS-mS,gS(u)", u"R(E(T(fS mS) gS(A(u))))"},
      {u"a,b,c", u"R(E(a b c))"},
      {u"a-b-c", u"R(T(a b c))"},
      {u"(u)", u"R(u)"},
      {u"fS()", u"R(fS(A(_)))"},
      {u"fS(u,mS)", u"R(fS(A(E(u mS))))"},
      {u"(fS,mS)(u)", u"R(E(fS mS A(u)))"},
      {u"fS  ", u"R(fS)"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Build(QString::fromUtf16(c.Text)), QString::fromUtf16(c.Tree))
        << QString::fromUtf16(c.Text).toStdString();
  EXPECT_EQ(Tree->VorlixType, VorlixFormulaType::SEP3Syntax);
  EXPECT_EQ(Tree->OriExpression, "fS");
}

TEST_F(Sep3Tree, CharactersOutsideTheDelimiterSetStayInTheOperand) {
  AddPetro(Dictionaries, QStringLiteral("()-"));
  EXPECT_EQ(Build(QStringLiteral("a,b")), "R(a,b)");
  AddPetro(Dictionaries, QStringLiteral(",()-+"));
  EXPECT_EQ(Build(QStringLiteral("a+b")), "R(T(a b))");
}

TEST_F(Sep3Tree, EmptyTextOrUnloadedDictionaryBuildsNothing) {
  EXPECT_EQ(Build(QStringLiteral("   ")), "");
  EXPECT_EQ(Build(QStringLiteral("fS"), QStringLiteral("NOTLOADED")), "");
  EXPECT_EQ(Tree->VorlixType, VorlixFormulaType::Empty);
  // A new build replaces the previous nodes.
  Build(QStringLiteral("fS,mS"));
  EXPECT_EQ(Build(QStringLiteral("gS")), "R(gS)");
}

TEST_F(Sep3Tree, LongChainsBuildWithoutRecursion) {
  QString text = QStringLiteral("fS");
  for (int i = 0; i < 2000; ++i)
    text += QStringLiteral(",mS");
  Build(text);
  EXPECT_EQ(Tree->RootNode()->GetFirstChild()->Items()->Count(), 2001);
}

TEST_F(Sep3Tree, ResolvesOperands) {
  Build(QStringLiteral("fS?(u2,50%,2.5,<3,S:,5.5%,1.1234567)"));
  auto fS = Info(QStringLiteral("fS?"));
  ASSERT_TRUE(fS);
  EXPECT_EQ(fS->TheCode, "fS");
  EXPECT_EQ(fS->FZ, u'?');
  EXPECT_EQ(fS->Klar, "Feinsand?");
  EXPECT_EQ(fS->TheType, TSEP3_CodeType::sct_Code);
  EXPECT_TRUE(fS->TypOK);
  // Without option bit 5 no quantity digit is taken off.
  EXPECT_EQ(Info(QStringLiteral("u2"))->Err, 1857);
  auto percent = Info(QStringLiteral("50%"));
  EXPECT_EQ(percent->TheType, TSEP3_CodeType::sct_ProzentZahl);
  EXPECT_EQ(percent->Klar, "50%");
  EXPECT_EQ(percent->Err, 0);
  auto metres = Info(QStringLiteral("2.5"));
  EXPECT_EQ(metres->Klar, "2.5m");
  EXPECT_EQ(metres->TheType, TSEP3_CodeType::sct_Zahl);
  EXPECT_TRUE(metres->DictCode->HasTypeID(72));
  EXPECT_EQ(Info(QStringLiteral("<3"))->Klar, "<3m");
  EXPECT_EQ(Info(QStringLiteral("S:"))->Err, 4016);
  EXPECT_EQ(Info(QStringLiteral("5.5%"))->Err, 4014);
  EXPECT_EQ(Info(QStringLiteral("1.1234567"))->Err, 4015);

  Build(QStringLiteral("2.5,Sch,x"));
  EXPECT_EQ(Info(QStringLiteral("2.5"))->Err, 4080);
  EXPECT_EQ(Info(QStringLiteral("Sch"))->Err, 4055);
  EXPECT_EQ(Info(QStringLiteral("x"))->Err, 4017);
}

TEST_F(Sep3Tree, QuantityDigitsAndPrefixes) {
  const quint32 withDigits = SEP3Option | (1u << TVClass_DictionaryDescription::dicopt_UseExtIntCodes);
  AddPetro(Dictionaries, QStringLiteral(",()-"), withDigits);
  Build(QStringLiteral("fS(u2,1.2,fS2)"));
  auto u = Info(QStringLiteral("u2"));
  EXPECT_EQ(u->TheCode, "u");
  EXPECT_EQ(u->Zahl, 2);
  EXPECT_EQ(u->Err, 0);
  EXPECT_EQ(Info(QStringLiteral("1.2"))->Klar, "1.2m");
  // fS has no number wording: a quantity digit is an error and stays on the code.
  auto fS = Info(QStringLiteral("fS2"));
  EXPECT_EQ(fS->Err, 4022);
  EXPECT_EQ(fS->TheCode, "fS2");

  Build(QStringLiteral("L(P:fS)"), QStringLiteral("S3SART"));
  auto prefixed = Info(QStringLiteral("P:fS"));
  EXPECT_TRUE(prefixed->HasSZ);
  EXPECT_EQ(prefixed->DicDesc, "S3PETRO");
  EXPECT_EQ(prefixed->Klar, "Feinsand");
}

TEST_F(Sep3Tree, StructureQueries) {
  Build(QStringLiteral("fS-mS(u),gS"));
  TVClass_VorlixTreeNode* root = Tree->RootNode();
  QStringList order;
  for (TVClass_VorlixTreeNode* node = root; node; node = TVorlixTreeSEP3::DoNextSkipAtt(node))
    order.append(Dump(node).left(2));
  EXPECT_EQ(order.join(u' '), "R( E( T( fS mS gS");
  TSEP3_NodeCodeInfos codes;
  Tree->GetSubCodeList(root, nullptr, codes);
  ASSERT_EQ(codes.size(), 3u);
  EXPECT_EQ(codes[2]->TheCode, "gS");
  auto u = Info(QStringLiteral("u"));
  EXPECT_TRUE(TVorlixTreeSEP3::IsAttribut(u->Node));
  EXPECT_EQ(TVorlixTreeSEP3::CountParentAtt(u->Node), 1);
  TVClass_VorlixTreeNode* group = nullptr;
  EXPECT_TRUE(TVorlixTreeSEP3::HasAttribut(Info(QStringLiteral("mS"))->Node, group));
  EXPECT_FALSE(TVorlixTreeSEP3::HasAttribut(Info(QStringLiteral("fS"))->Node, group));
  EXPECT_TRUE(Tree->CheckTyp(Info(QStringLiteral("fS"))->Node, QStringLiteral("1")));
  EXPECT_FALSE(Tree->CheckTyp(Info(QStringLiteral("fS"))->Node, QStringLiteral("2")));

  Tree->GenerateDelimiterInfo();
  EXPECT_EQ(Info(QStringLiteral("fS"))->Node->StateIndex, 4);
  EXPECT_EQ(Info(QStringLiteral("mS"))->Node->StateIndex, 2);
  EXPECT_EQ(Info(QStringLiteral("gS"))->Node->StateIndex, 4); // ")," stands before it

  auto fS = Info(QStringLiteral("fS"));
  const TVClass_Dictionary* petro = Dictionaries.GetDictionaryByDescriptor("S3PETRO");
  // Patterns compare case-sensitively.
  EXPECT_TRUE(Tree->CodeMatching(*fS, petro, QStringLiteral("f_"), {}, {}));
  EXPECT_FALSE(Tree->CodeMatching(*fS, petro, QStringLiteral("F_"), {}, {}));
  EXPECT_TRUE(Tree->CodeMatching(*fS, petro, QStringLiteral("%S"), {QStringLiteral("3")}, {}));
  EXPECT_FALSE(Tree->CodeMatching(*fS, petro, QStringLiteral("%S"), {QStringLiteral("2")}, {}));
  EXPECT_FALSE(Tree->CodeMatching(*fS, petro, QStringLiteral("INTREE fS"), {}, {}));
}

TEST_F(Sep3Tree, SyntaxCheckReportsTheFirstProblemInOrder) {
  struct TCase {
    const char16_t* Text;
    qint32 Error;
    qint32 Error2;
    const char16_t* Node; // nullptr: the string is valid
  } cases[] = {
      {u"fS(u)", 0, 0, nullptr},
      {u"fS-mS,gS(u)", 0, 0, nullptr},
      {u"fS,,mS", 1853, 4010, u"\u00A5"},
      {u"fS(u", 2650, 0, u"\u00A5"},
      {u"fS-", 1853, 4008, u"\u00A5"},
      {u"-fS", 1853, 4009, u"\u00A5"},
      {u"fS mS", 1853, 4010, u"\u00A5"},
      {u"fS(u)mS", 4011, 0, u"\u00A5"},
      {u"fS,-mS", 1853, 4012, u"\u00A5"},
      {u"fS(u-)", 1853, 4013, u"\u00A5"},
      {u"S:", 4016, 0, u"S:"},
      {u"fS,zz", 1857, 0, u"zz"},
      {u"fS-G", 4036, 0, u"G"},
      {u"fS-T", 4018, 4019, u"T"},
      {u"mS(fS)", 4025, 4026, u"fS"},
      {u"fS,mS(nf)", 0, 0, nullptr},
      {u"(fS,mS)(nf)", 4047, 0, u"nf"},
      {u"u,fS", 4031, 4032, u"u"},
      {u"fS,u", 4027, 4032, u"u"},
      {u"fS(12.345)", 4039, 0, u"12.345"},
      {u"fS(1.0-0.5)", 4052, 0, u"1.0"},
      {u"fS(1.0-1.5)", 0, 0, nullptr},
      {u"fS(5.0)", 0, 0, nullptr},
      {u"fS(1.0-1.5-2.0)", 4050, 0, u"1.0"},
      {u"ein(1.0,2.0,3.0)", 4053, 0, u"ein"},
      {u"fS(L)", 4029, 4030, u"L"},
  };
  for (const TCase& c : cases) {
    TTV_ValidInfo info;
    const TVClass_VorlixTreeNode* node =
        Tree->CheckSyntax(QStringLiteral("S3PETRO"), false, QString::fromUtf16(c.Text), info);
    const std::string label = QString::fromUtf16(c.Text).toStdString();
    EXPECT_EQ(info.ErrorNumber, c.Error) << label;
    EXPECT_EQ(info.ErrorNumber2, c.Error2) << label;
    if (c.Node) {
      ASSERT_TRUE(node) << label;
      EXPECT_EQ(node->Text(), QString::fromUtf16(c.Node)) << label;
    } else {
      EXPECT_FALSE(node) << label;
    }
  }
}

TEST_F(Sep3Tree, TransitionFailureNamesThePreviousCodeAndItsKinds) {
  TTV_ValidInfo info;
  Tree->CheckSyntax(QStringLiteral("S3PETRO"), false, QStringLiteral("fS-mS-T"), info);
  ASSERT_EQ(info.ErrorNumber, 4018);
  EXPECT_EQ(static_cast<TVClass_VorlixTreeNode*>(info.ErrorRelNode)->Text(), "mS");
  EXPECT_EQ(info.ErrorExtInfo, "3");
  QStringList list;
  EXPECT_TRUE(Tree->FillErrorShowList(info, list));
  EXPECT_TRUE(list.contains(QStringLiteral("Feinsand (fS)")));
  EXPECT_FALSE(list.contains(QStringLiteral("Ton (T)")));
}

TEST_F(Sep3Tree, DepthsOutsideTheLayerAndOptions) {
  TTV_ValidInfo info;
  info.InLayerTop = 2;
  info.InLayerBottom = 3;
  TVClass_VorlixTreeNode* node =
      Tree->CheckSyntax(QStringLiteral("S3PETRO"), false, QStringLiteral("fS(5.0)"), info);
  EXPECT_EQ(info.ErrorNumber, 4038);
  ASSERT_TRUE(node);
  EXPECT_EQ(node->Text(), "5.0");
  info.Clear();
  EXPECT_FALSE(
      Tree->CheckSyntax(QStringLiteral("S3PETRO"), false, QStringLiteral("fS(2.5)"), info));

  TTV_ValidInfo withoutDelimiterCheck;
  Build(QStringLiteral("fS,,mS"));
  node = Tree->CheckSyntaxSEP3(withoutDelimiterCheck, TSEP3_CheckOption::cop_NoTrennzeichen);
  EXPECT_EQ(withoutDelimiterCheck.ErrorNumber, 4002);
  ASSERT_TRUE(node);
  EXPECT_EQ(node->Text(), "");
}

TEST_F(Sep3Tree, MessagesNameTheRelatedCode) {
  TTV_ValidInfo info;
  Tree->CheckSyntax(QStringLiteral("S3PETRO"), false, QStringLiteral("mS(fS)"), info);
  ASSERT_EQ(info.ErrorNumber, 4025);
  EXPECT_EQ(TVorlixTreeSEP3::GetErrorMsg(info),
            LoadResTextFmt(4025, {QStringLiteral("mS")}) + "\r\r" + LoadResText(4026));
  EXPECT_TRUE(TVorlixTreeSEP3::GetErrorMsg(info).contains("'mS'"));
  EXPECT_EQ(TVorlixTreeSEP3::GetErrorMsgKAB(info), LoadResTextFmt(4025, {QStringLiteral("mS")}));

  TTV_ValidInfo plain;
  plain.ErrorMessage = QStringLiteral("own text");
  EXPECT_EQ(TVorlixTreeSEP3::GetErrorMsg(plain), "own text");
  plain.ErrorNumber = 1853;
  plain.ErrorNumber2 = 4010;
  EXPECT_EQ(TVorlixTreeSEP3::GetErrorMsg(plain), LoadResText(1853) + "\r\r" + LoadResText(4010));
}

TEST_F(Sep3Tree, DisplayTextsReplaceStructureNodes) {
  Build(QStringLiteral("fS,mS-gS(u)"));
  Tree->ReplaceNodeChars(false);
  EXPECT_EQ(Tree->RootNode()->Text(), "Description:");
  EXPECT_EQ(Tree->RootNode()->GetFirstChild()->Text(), "Enumeration:");
  // Infos still see the attribute group by its display text.
  EXPECT_TRUE(TVorlixTreeSEP3::IsAttribut(Info(QStringLiteral("u"))->Node));
}

// --- Translation and portions -----------------------------------------------

TEST_F(Sep3Tree, TranslatesIntoText) {
  struct TCase {
    const char16_t* Text;
    bool Blanks;
    const char16_t* Expected;
  } cases[] = {
      {u"fS,mS", true, u"Feinsand, Mittelsand"},
      {u"fS,mS", false, u"Feinsand,Mittelsand"},
      {u"fS-mS", false, u"Feinsand-Mittelsand"},
      {u"(fS-mS)", false, u"Feinsand-Mittelsand"},
      {u"fS(0.5)", false, u"Feinsand 0.5m"},
      {u"fS(.5)", false, u"Feinsand 0.5m"},
      {u"fS(u),mS", true, u"Feinsand (schluffig), Mittelsand"},
      {u"ein(30)", false, u"einfallend 30\u00B0"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Tree->Translate(QStringLiteral("S3PETRO"), false, QString::fromUtf16(c.Text), 0,
                              TWB_WhatText::Klartext, false, c.Blanks),
              QString::fromUtf16(c.Expected))
        << QString::fromUtf16(c.Text).toStdString();
  EXPECT_EQ(Tree->CurrentNumberUnit, TCurrentNumberUnit::NumberUnitMeter);

  AddDictionaryParam(*Dictionaries.GetDictionaryByDescriptor("S3PETRO"),
                     QStringLiteral("$TRMINUS"), QStringLiteral(" bis "));
  EXPECT_EQ(TranslateSEP3Content(&Dictionaries, QStringLiteral("S3PETRO"), false,
                                 QStringLiteral("fS-mS"), 0, TWB_WhatText::Klartext, false, false),
            "Feinsand bis Mittelsand");
  EXPECT_EQ(TranslateSEP3Content(&Dictionaries, QStringLiteral("NOTLOADED"), false,
                                 QStringLiteral("fS-mS"), 0, TWB_WhatText::Klartext, false, false),
            "");
}

TEST_F(Sep3Tree, LayerTypeMovesToTheEnd) {
  EXPECT_EQ(Tree->Translate(QStringLiteral("S3SART"), false, QStringLiteral("L(P:fS,P:mS)"), 0,
                            TWB_WhatText::Klartext, false, true),
            "Feinsand, Mittelsand Lage");
}

TEST_F(Sep3Tree, GrainPortionsAndConsistency) {
  TVClass_Dictionary& petro = *Dictionaries.GetDictionaryByDescriptor("S3PETRO");
  auto sign = [&](const char* ACode) {
    return petro.Codes()->SEARCH_SearchCode(QString::fromLatin1(ACode), false)->DefaultCodeDef();
  };
  sign("fS")->Sign()->SetIntensity(15);
  sign("fS")->Sign()->SetSign1(7);
  sign("mS")->Sign()->SetIntensity(3);
  sign("mS")->Sign()->SetSign1(8);
  AddDictionaryParam(petro, QStringLiteral("$TRNUMB3"), QStringLiteral("30"));
  for (const char* code : {"G", "T", "gS"}) {
    petro.Codes()->SEARCH_SearchCode(QString::fromLatin1(code), false)->SetSymbolLogGroup(1);
    sign(code)->Graphic()->SetGraphicType(code[0] == 'G' ? 1 : code[0] == 'T' ? 2 : 3);
  }
  TWBO_GAnteile portions;
  TWBO_Konsistenz consistency;
  FillSEP3Portions(&Dictionaries, QStringLiteral("S3PETRO"), QStringLiteral("fS,mS,G,T,gS"), 0,
                   portions, consistency);
  ASSERT_EQ(portions.Count(), 2);
  EXPECT_EQ(portions.Anteil(0).Code, "fS");
  EXPECT_EQ(portions.Anteil(0).Prozent, 150);
  EXPECT_EQ(portions.Anteil(0).NormExtension, "");
  EXPECT_EQ(portions.Anteil(1).Code, "mS");
  EXPECT_EQ(portions.Anteil(1).Prozent, 30);
  EXPECT_EQ(consistency.Slots[0].GraphicType, 1);
  EXPECT_EQ(consistency.Slots[0].CodeLong, "Kies");
  EXPECT_EQ(consistency.Slots[1].GraphicType, 2);
}

} // namespace
