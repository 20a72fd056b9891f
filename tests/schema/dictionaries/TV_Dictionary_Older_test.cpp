// Dictionary files of earlier versions: the older record is converted into
// the current model when the file is loaded.
#include "schema/dictionaries/TV_Dictionary.h"

#include "core/VorlixIDList.h"
#include "core/VorlixStreams.h"
#include "core/older/SObj_Dictionary.h"

#include "DictionaryTestSupport.h"
#include "SObjTestBytes.h"

#include <gtest/gtest.h>

namespace {

// One sign definition of version 1.2 (language, Opt1, Opt2, Opt3, norm text).
void SignDef(TSObjBytes& B, quint8 ATrcDrv, qint32 AOpt1, qint32 AOpt2, const QByteArray& ANorm) {
  B.Rec(2046).U8(ATrcDrv).I32(AOpt1).I32(AOpt2).I32(7).AnsiStr(ANorm);
  B.I16(11).I16(12).U32(0x0000FF).U32(0xFFFFFF).U32(0).U8(40).AnsiStr("2*W");
}

// A dictionary of version 1.2, default language 1: codes S (Sand) and G
// (Gravel, English "gravel", empty French text), a sign entry for S in
// languages 1 and 2, two "NAME" parameters, a "$TYP5" entry twice, and a tree
// whose children are stored out of SortID order.
QByteArray OlderDictionary() {
  TSObjBytes b;
  b.Rec(2049).Header("Vorlix20-DICSTM", 1, 2);
  b.Desc("GEOL", 9).AnsiStr("Geology").I32(0).I16(1).ShortStr(",", 16);
  b.Rec(2042).I32(2);
  b.Rec(2040).AnsiStr("G").AnsiStr("DBG").I32(0).I16(0);
  b.Rec(2040).AnsiStr("S").AnsiStr("DBS").I32(0).I16(1);
  b.U8(0);
  b.Rec(2043).I32(2);
  b.Rec(2041).AnsiStr("Gravel").I16(0);
  b.Rec(2041).AnsiStr("Sand").I16(1);
  b.U8(0);
  for (int language = 1; language <= 32; ++language) {
    if (language == 2)
      b.Rec(2044).I32(1).Rec(2041).AnsiStr("gravel").I16(0).U8(0);
    else if (language == 4)
      b.Rec(2044).I32(1).Rec(2041).AnsiStr("").I16(0).U8(0);
    else
      b.Rec(0);
  }
  b.Rec(50).I32(4);
  b.Rec(2045).AnsiStr("NAME").U8(0).AnsiStr("first").Rec(0);
  b.Rec(2045).AnsiStr("name").U8(2).AnsiStr("second").Rec(0);
  b.Rec(2045).AnsiStr("$TYP5").U8(0).AnsiStr("Colour").Rec(0);
  b.Rec(2045).AnsiStr("$TYP5").U8(0).AnsiStr("Again").Rec(0);
  b.Rec(2048).I32(1);
  b.Rec(2047).AnsiStr("S").Rec(50).I32(2);
  SignDef(b, 1, 18 | (1 << 8) | (2 << 16) | (1 << 20), 3 | (2 << 8) | (5 << 16) | (9 << 24), "Sa");
  SignDef(b, 2, 4, 0, "sa");
  b.U16(50).I32(4).USStrColl({"1", "2"}).USStrColl({"3"}).USStrColl({}).USStrColl({"x"});
  b.U8(0);
  b.Rec(50).I32(0);
  b.StrColl({});
  b.Rec(2057).Rec(2056).I32(3);
  b.Rec(2055).U32(1).U32(0).U32(0).U8(DicTet_Class).U16(0).U32(0);
  b.Rec(2055).U32(2).U32(1).U32(9).U8(DicTet_Code).U16(1).U32(0);
  b.Rec(2055).U32(3).U32(1).U32(4).U8(DicTet_Code).U16(0).U32(0);
  b.U8(0);
  b.Rec(2054).Rec(50).I32(1).Rec(2053).AnsiStr("Soils").U16(0).AnsiStr("SOIL");
  return b;
}

} // namespace

TEST(OlderDictionaryFiles, ConvertIntoTheCurrentModel) {
  if (!GlobalTranslationTypes()) CreateGlobalTranslationTypes();
  auto dictionary = TV_Vorlix::CreateRoot<TVClass_Dictionary>();
  TVorlixStream stream(OlderDictionary());
  dictionary->LoadVorlixClassFromStream(stream);

  EXPECT_EQ(dictionary->Description()->Descriptor(), "GEOL");
  EXPECT_EQ(dictionary->Description()->DisplayName(), "Geology");
  EXPECT_EQ(dictionary->Description()->DefaultStandard(), 1);
  ASSERT_EQ(dictionary->Codes()->Count(), 2);
  const TVClass_DictionaryCode* sand = dictionary->Codes()->SEARCH_SearchCode(QStringLiteral("S"), false);
  const TVClass_DictionaryCode* gravel = dictionary->Codes()->SEARCH_SearchCode(QStringLiteral("G"), false);
  ASSERT_TRUE(sand && gravel);
  EXPECT_EQ(sand->DefaultLong(), "Sand");
  EXPECT_EQ(sand->CodeDB(), "DBS");
  EXPECT_EQ(gravel->TranslationLong(2, false), "gravel");
  // An empty text does not create a code text of that language.
  EXPECT_EQ(gravel->CodeDefs()->FindCodeDef(4), nullptr);

  // Low byte 18: a consistency code, intensity 0.
  EXPECT_EQ(sand->SymbolLogGroup(), 3);
  EXPECT_TRUE(sand->SyntaxOptionMeasurementPoint());
  EXPECT_EQ(sand->CodeGroupOptions(), 7u);
  const TVClass_DictionaryCodeDef* def = sand->DefaultCodeDef();
  ASSERT_TRUE(def);
  EXPECT_EQ(def->Norm(), "Sa");
  EXPECT_EQ(def->Sign()->Intensity(), 0);
  EXPECT_EQ(def->Sign()->Sign1(), 11);
  EXPECT_EQ(def->Sign()->BarWide(), 40);
  EXPECT_EQ(def->Graphic()->GraphicType(), 3);
  EXPECT_EQ(def->Graphic()->LineStyle(), 2);
  EXPECT_EQ(def->Graphic()->DrawOrder(), 5);
  EXPECT_EQ(def->Graphic()->SymbolNumber(), 9);
  EXPECT_EQ(def->Grammar()->GrammarType(), TCWB_GrammatikType::gcgrat_frau);
  EXPECT_TRUE(def->Grammar()->UseGrammar());
  EXPECT_EQ(sand->CodeTypes()->Types()->GetSeparatedIDs(u','), "1,2");
  EXPECT_EQ(sand->CodeDefs()->FindCodeDef(2)->Norm(), "sa");
  EXPECT_EQ(sand->CodeDefs()->FindCodeDef(2)->Sign()->Intensity(), 4);

  // Two entries of one name become one parameter with two texts.
  ASSERT_EQ(dictionary->Params()->Count(), 1);
  EXPECT_EQ(dictionary->Params()->GetParamContent(QStringLiteral("NAME"), 1), "first");
  EXPECT_EQ(dictionary->Params()->GetParamContent(QStringLiteral("NAME"), 2), "second");
  // A second "$TYP5" is skipped.
  ASSERT_EQ(dictionary->TypeParams()->Count(), 1);
  EXPECT_EQ(dictionary->TypeParams()->FindParamByID(5)->TypeName(), "Colour");

  // Children by SortID: G (4) before S (9).
  const TVClass_DictionaryTreeNode* root = dictionary->DictionaryTree()->RootNode();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->NodeName(), "Soils");
  EXPECT_EQ(root->NodeData(), "SOIL");
  ASSERT_EQ(root->ChildCount(), 2);
  EXPECT_EQ(root->ChildNode(0)->NodeName(), "G");
  EXPECT_EQ(root->ChildNode(1)->NodeName(), "S");
  EXPECT_TRUE(root->ChildNode(0)->IsCodeNode());
}
