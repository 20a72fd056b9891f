#include "core/VorlixIDList.h"
#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"
#include "graphics/logconfig/TV_RangeLegendItems.h"
#include "graphics/logconfig/TV_SVQ_Geothermic.h"
#include "graphics/primitives/TV_GraphicSign.h"
#include "query/TV_SVQ_Clausel.h"
#include "query/TV_SVQ_Layer.h"
#include "query/TV_SVQ_LayerQuery.h"
#include "query/TV_SVQ_Paket.h"
#include "util/VorlixError.h"

#include <SObjTestBytes.h>
#include <VorlixFakeTreeView.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// A query with one item of every definition and operation class, each
// property away from its default.
std::unique_ptr<TVClass_SVQ_LayerQuery> FullQuery() {
  auto query = TV_Vorlix::CreateRoot<TVClass_SVQ_LayerQuery>();
  TVClass_SVQ_Definitions* defs = query->Definitions();
  auto* clause = defs->Clausels()->AddClassToCollection<TVClass_SVQ_Clausel>();
  clause->SetClauselName(QStringLiteral("Gravel"));
  clause->SetClauselField(QStringLiteral("ROCKNAME"));
  clause->ClauselDef()->SetSingleDef(QStringLiteral("G%,INTREE(S)"));
  clause->ClauselDef()->SetSingleQuant(QStringLiteral("1,2"));
  clause->ClauselDef()->SetSingleFZ(QStringLiteral("?"));
  clause->ClauselTreePos()->SetClauselTreePosition(qcpt_attr);
  clause->ClauselTransition()->SetClauselTransition(qcpm_can);
  clause->ClauselTransition()->SetAllowSequence(true);
  clause->ClauselTransition()->SetClauselMainOE(qcp_excl);
  clause->ClauselMainOEDef()->SetSingleDef(QStringLiteral("U"));
  clause->ClauselAttributes()->SetClauselAttributes(qcpa_must);
  clause->ClauselAttrMust()->SetSingleDef(QStringLiteral("T"));

  auto* layer = defs->GetLayers()->AddClassToCollection<TVClass_SVQ_Layer>();
  layer->SetLayerName(QStringLiteral("Sand"));
  layer->SetLayerDef(QStringLiteral("$1$"));
  layer->LayerSearch()->SetLayerSearch(qls_mainonly);
  layer->LayerSearch()->SetLayerSub(qsu_must);
  layer->LayerSubMust()->AddID(2);
  layer->LayerSearch()->SetLayerSubOE(qsu_excl);
  layer->LayerSubOEDef()->AddID(3);
  layer->LayerGroundWater()->SetGroundWater(qlw_zwischen);
  layer->LayerSign()->SetVectorSign(QStringLiteral("LIB"), 5, 0x123456, 0xABCDEF, 6);
  layer->LayerResult()->SetResultGUID(0xDEADBEEF);
  layer->LayerResult()->SetResultExpression(QStringLiteral("$a$*2"));
  layer->LayerResult()->SetResultParams(QStringLiteral("a=1,5"));

  auto* paket = defs->Pakete()->AddClassToCollection<TVClass_SVQ_Paket>();
  paket->SetPaketName(QStringLiteral("Aquifer"));
  paket->LayerList()->AddID(1);
  paket->PaketThickness()->SetLegeMaechtFest(true);
  paket->PaketThickness()->SetMaechtIncZw(false);
  paket->PaketThickness()->SetMinMaecht(0.5);
  paket->PaketThickness()->SetMaxMaecht(9.5);
  paket->PaketGeneral()->SetUseAnzahlEinzel(true);
  paket->PaketGeneral()->SetAnzahlEinzel(-2);
  paket->PaketGeneral()->SetMaechtSumme(1.25);
  paket->PaketStockwerk()->StockwerkList()->AddIDs({1, 3});

  auto* folge = defs->Folgen()->AddClassToCollection<TVClass_SVQ_Folge>();
  folge->SetFolgeName(QStringLiteral("Sequence"));
  folge->PaketList()->AddIDs({1, 0, 1});
  folge->FolgeDepth()->SetTiefenCheck(true);
  folge->FolgeDepth()->SetTiefeMax(30);
  folge->FolgeDepth()->SetTiefenBereich(qlf_end);
  folge->FolgeGroundWater()->SetGroundWater(qlw_oben);
  folge->GetFolgeResult()->SetResultExpression(QStringLiteral("1"));

  TVClass_SVQ_Execute* execute = query->Execute();
  for (TV_Vorlix* collection : {static_cast<TV_Vorlix*>(execute->Classifications()),
                                static_cast<TV_Vorlix*>(execute->Generalisations()),
                                static_cast<TV_Vorlix*>(execute->ProfileTypes())}) {
    auto* operation = collection->AddClassToCollection<TVClass_SVQ_Operation>();
    operation->SetOperationName(QStringLiteral("Op"));
    operation->GetIDs()->AddIDs({0});
  }
  auto* calculation = execute->Calculations()->AddClassToCollection<TVClass_SVQ_Calculation>();
  calculation->SetCalculationName(QStringLiteral("Mean"));
  calculation->SetCalculationBasis(qlc_MultiClassification);
  calculation->SetBasisID(4);
  calculation->SetGeneralID(5);
  calculation->SetExpression(QStringLiteral("MEAN($2$)"));
  calculation->MultiClassification()->AddIDs({1, 2});
  auto* geothermic = execute->Geothermics()->AddClassToCollection<TVClass_SVQ_Geothermic>();
  geothermic->SetGeothermicName(QStringLiteral("Heat"));
  geothermic->SetGeothermicBasis(qlc_paket);
  geothermic->SetBasisID(1);
  geothermic->SetExpressionWithoutWater(QStringLiteral("1"));
  geothermic->SetExpressionWithWater(QStringLiteral("2"));
  geothermic->SetExpressionUnknownWater(QStringLiteral("3"));
  auto* range = geothermic->GetLegend()->AddClassToCollection<TVClass_RangeLegendItem>();
  range->SetMinState(trltc_no);
  range->SetMaxState(trltc_Equal);
  range->SetMaxValue(2.5);
  return query;
}

} // namespace

TEST(LayerQueryStreams, EveryClassRoundTripsUnderItsNumber) {
  auto query = FullQuery();
  TVorlixStream stream;
  query->SaveVorlixClassToStream(stream);
  auto loaded = TV_Vorlix::CreateRoot<TVClass_SVQ_LayerQuery>();
  stream.SetPosition(0);
  loaded->LoadVorlixClassFromStream(stream);
  EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(query.get()));
  EXPECT_TRUE(query->Compare_ClassIdenticalWith(loaded.get()));
  loaded->Definitions()->Folgen()->Folge(0)->FolgeDepth()->SetTiefeMin(1);
  EXPECT_FALSE(loaded->Compare_ClassIdenticalWith(query.get()));
  loaded->Definitions()->Folgen()->Folge(0)->FolgeDepth()->SetTiefeMin(0);

  const TVClass_SVQ_Clausel* clause = loaded->Definitions()->Clausels()->Clausel(0);
  ASSERT_TRUE(clause);
  EXPECT_EQ(clause->ClauselID(), 1);
  EXPECT_EQ(clause->ClauselMainOEDef()->SingleDef(), "U");
  EXPECT_EQ(clause->ClauselAttributes()->ClauselAttributes(), qcpa_must);
  const TVClass_SVQ_Layer* layer = loaded->Definitions()->GetLayers()->Layer(0);
  EXPECT_EQ(layer->LayerSign()->MainSignIndex(), 5);
  EXPECT_EQ(layer->LayerSign()->GetColors()->BackColor(), 0xABCDEF);
  EXPECT_EQ(layer->LayerResult()->ResultGUID(), 0xDEADBEEFu);
  EXPECT_EQ(loaded->Definitions()->Pakete()->Paket(0)->PaketGeneral()->AnzahlEinzel(), -2);
  EXPECT_EQ(loaded->Definitions()->Folgen()->Folge(0)->FolgeDepth()->TiefenBereich(), qlf_end);

  // Every item records the number of its class.
  const std::pair<const TV_ClassInfo*, quint16> numbers[] = {
      {&TVClass_SVQ_SearchDef::StaticClass(), 747},
      {&TVClass_SVQ_Clausel::StaticClass(), 748},
      {&TVClass_SVQ_ClauselTreePos::StaticClass(), 753},
      {&TVClass_SVQ_ClauselTransition::StaticClass(), 754},
      {&TVClass_SVQ_ClauselAttributes::StaticClass(), 755},
      {&TVClass_SVQ_Clausels::StaticClass(), 756},
      {&TVClass_SVQ_Layer::StaticClass(), 757},
      {&TVClass_SVQ_LayerSearch::StaticClass(), 758},
      {&TVClass_SVQ_GroundWater::StaticClass(), 759},
      {&TVClass_SVQ_ResultParams::StaticClass(), 760},
      {&TVClass_SVQ_Layers::StaticClass(), 761},
      {&TVClass_SVQ_Paket::StaticClass(), 762},
      {&TVClass_SVQ_PaketThickness::StaticClass(), 763},
      {&TVClass_SVQ_PaketGeneral::StaticClass(), 764},
      {&TVClass_SVQ_Stockwerk::StaticClass(), 765},
      {&TVClass_SVQ_Pakete::StaticClass(), 766},
      {&TVClass_SVQ_FolgeDepth::StaticClass(), 767},
      {&TVClass_SVQ_Folge::StaticClass(), 768},
      {&TVClass_SVQ_Folgen::StaticClass(), 769},
      {&TVClass_SVQ_Calculation::StaticClass(), 851},
      {&TVClass_SVQ_Calculations::StaticClass(), 852},
      {&TVClass_SVQ_Operation::StaticClass(), 853},
      {&TVClass_SVQ_Classifications::StaticClass(), 854},
      {&TVClass_SVQ_Definitions::StaticClass(), 855},
      {&TVClass_SVQ_Execute::StaticClass(), 856},
      {&TVClass_SVQ_Generalisations::StaticClass(), 858},
      {&TVClass_SVQ_ProfileTypes::StaticClass(), 859},
      {&TVClass_SVQ_Geothermic::StaticClass(), 860},
      {&TVClass_SVQ_Geothermics::StaticClass(), 861},
      {&TVClass_RangeLegendItem::StaticClass(), 870},
      {&TVClass_RangeLegendItems::StaticClass(), 871},
      {&TVClass_SingleSign::StaticClass(), 100},
      {&TVClass_MergedSign::StaticClass(), 101},
      {&TVClass_SignColors::StaticClass(), 102},
      {&TVClass_GraphicSign::StaticClass(), 103},
  };
  for (const auto& [info, number] : numbers) {
    TV_Vorlix* found = loaded->FindClass(info);
    ASSERT_NE(found, nullptr) << info->ClassName().toStdString();
    EXPECT_EQ(found->VorlixClassRegGUID(), number) << info->ClassName().toStdString();
  }
}

TEST(LayerQueryStreams, DefaultsSurviveTheStream) {
  auto query = TV_Vorlix::CreateRoot<TVClass_SVQ_LayerQuery>();
  query->Definitions()->Pakete()->AddClassToCollection<TVClass_SVQ_Paket>();
  query->Definitions()->Folgen()->AddClassToCollection<TVClass_SVQ_Folge>();
  query->Execute()
      ->Geothermics()
      ->AddClassToCollection<TVClass_SVQ_Geothermic>()
      ->GetLegend()
      ->AddClassToCollection<TVClass_RangeLegendItem>();
  TVorlixStream stream;
  query->SaveVorlixClassToStream(stream);
  auto loaded = TV_Vorlix::CreateRoot<TVClass_SVQ_LayerQuery>();
  stream.SetPosition(0);
  loaded->LoadVorlixClassFromStream(stream);
  const TVClass_SVQ_Paket* paket = loaded->Definitions()->Pakete()->Paket(0);
  EXPECT_TRUE(paket->PaketThickness()->MaechtIncZw());
  EXPECT_FALSE(paket->PaketThickness()->LegeMaechtFest());
  EXPECT_EQ(paket->GetPVWord16(1), 1);
  EXPECT_EQ(loaded->Definitions()->Folgen()->Folge(0)->FolgeDepth()->TiefenBereich(), qlf_full);
  const auto* range = loaded->FindClass<TVClass_RangeLegendItem>();
  ASSERT_TRUE(range);
  EXPECT_EQ(range->MinState(), trltc_Equal);
  EXPECT_EQ(range->MaxState(), trltc_notEqual);
  EXPECT_EQ(paket->PaketSign()->GetColors()->BackColor(), 0xFFFFFF);
  EXPECT_EQ(paket->PaketSign()->GetSignDefs()->MainSign(1)->Quantity(), 1);
}

TEST(LayerQueryStreams, ChildNodesDependOnTheEnclosingQuery) {
  auto query = FullQuery();
  TVClass_SVQ_Clausel* clause = query->Definitions()->Clausels()->Clausel(0);
  TVClass_SVQ_Layer* layer = query->Definitions()->GetLayers()->Layer(0);
  const struct {
    TV_Vorlix* Object;
    QStringList Inside;
    QStringList Outside;
  } cases[] = {
      {clause, {"Gravel", "  Search position", "  Transitions", "  Attributes"}, {"Gravel"}},
      {layer,
       {"Sand", "  Layer types", "  Groundwater", "  Fill", "  Calculations"},
       {"Sand", "  Groundwater", "  Fill", "  Calculations"}},
  };
  for (const auto& c : cases) {
    TFakeTreeView inside;
    c.Object->TreeViewUI_AddRootClassTree(&inside);
    EXPECT_EQ(inside.Outline().mid(0, c.Inside.size()), c.Inside);
    c.Object->TreeViewUI_ClearConnection();
    std::unique_ptr<TV_Vorlix> alone = c.Object->CreateRootClassCopy();
    TFakeTreeView outside;
    alone->TreeViewUI_AddRootClassTree(&outside);
    EXPECT_EQ(outside.Outline().mid(0, c.Outside.size()), c.Outside);
    EXPECT_EQ(outside.Outline().size(), c.Outside.size());
    alone->TreeViewUI_ClearConnection();
  }
}

TEST(LayerQueryEditing, ReferencedItemsCannotBeDeleted) {
  auto query = TV_Vorlix::CreateRoot<TVClass_SVQ_LayerQuery>();
  TVClass_SVQ_Definitions* defs = query->Definitions();
  auto* used = defs->Clausels()->AddClassToCollection<TVClass_SVQ_Clausel>();
  used->SetClauselID(12);
  auto* free = defs->Clausels()->AddClassToCollection<TVClass_SVQ_Clausel>();
  free->SetClauselID(1);
  // The referencing layer classification is in no classification.
  auto* sand = defs->GetLayers()->AddClassToCollection<TVClass_SVQ_Layer>();
  sand->SetLayerID(1);
  sand->SetLayerDef(QStringLiteral("$12: and not $2:"));
  auto* clay = defs->GetLayers()->AddClassToCollection<TVClass_SVQ_Layer>();
  clay->SetLayerID(2);
  clay->LayerSubMust()->AddID(1);

  QString message;
  EXPECT_FALSE(query->CanDeleteCollectionItem(used, message));
  EXPECT_EQ(message, LoadResText(4120));
  EXPECT_TRUE(query->CanDeleteCollectionItem(free, message));
  EXPECT_TRUE(message.isEmpty());
  EXPECT_FALSE(query->CanDeleteCollectionItem(sand, message)); // confines clay's sub-layers
  EXPECT_EQ(message, LoadResText(4399));
  EXPECT_TRUE(query->CanDeleteCollectionItem(clay, message));
  query->Execute()
      ->Classifications()
      ->AddClassToCollection<TVClass_SVQ_Operation>()
      ->GetIDs()
      ->AddID(2);
  EXPECT_FALSE(query->CanDeleteCollectionItem(clay, message));
  EXPECT_EQ(message, LoadResText(4464));
}

TEST(LayerQueryEditing, SubLayerSearchRules) {
  auto query = TV_Vorlix::CreateRoot<TVClass_SVQ_LayerQuery>();
  TVClass_SVQ_Layers* layers = query->Definitions()->GetLayers();
  auto* sand = layers->AddClassToCollection<TVClass_SVQ_Layer>();
  sand->SetLayerID(1);
  sand->SetLayerName(QStringLiteral("Sand"));
  auto* clay = layers->AddClassToCollection<TVClass_SVQ_Layer>();
  clay->SetLayerID(2);
  clay->SetLayerName(QStringLiteral("Clay"));
  clay->LayerSearch()->SetLayerSub(qsu_must);
  clay->LayerSubMust()->AddID(1);

  TTV_ValidInfo valid;
  EXPECT_TRUE(query->ClassIsValid(clay->LayerSearch(), valid));
  // Sand confines clay's sub-layers, so it cannot search main layers only.
  sand->LayerSearch()->SetLayerSearch(qls_mainonly);
  EXPECT_FALSE(query->ClassIsValid(sand->LayerSearch(), valid));
  EXPECT_EQ(valid.ErrorNumber, 4409);
  EXPECT_TRUE(valid.ErrorMessage.contains(QStringLiteral("ID: 2 - Clay")));
  TTV_ValidInfo named;
  EXPECT_FALSE(query->ClassIsValid(clay->LayerSearch(), named));
  EXPECT_EQ(named.ErrorNumber, 4410);
  EXPECT_TRUE(named.ErrorMessage.contains(QStringLiteral("ID: 1 - Sand")));
  clay->LayerSubMust()->AddID(7);
  TTV_ValidInfo missing;
  EXPECT_FALSE(query->ClassIsValid(clay->LayerSearch(), missing));
  EXPECT_EQ(missing.ErrorNumber, 4395);
}

namespace {

// A layer-query file of version 1 in the older record: one clause, one layer
// classification and one classification.
QByteArray OlderLayerQueryFile(const QByteArray& AIdentity) {
  TSObjBytes b;
  b.Rec(3613).Header(AIdentity, 1, 0);
  b.Desc("SCHICHT", 9).Desc("SGN", 9);
  const auto searchDef = [&](const QByteArray& ADef) -> TSObjBytes& {
    return b.Rec(3607).AnsiStr(ADef).AnsiStr(ADef + "-q").AnsiStr(ADef + "-fz");
  };
  b.Rec(3609).Rec(50).I32(1).Rec(3608).U16(11).AnsiStr("Klausel").I32(0x21).AnsiStr("PETRO");
  searchDef("def").U8(qcpt_attr).U8(qcpm_must).U8(1).U8(0);
  searchDef("must").U8(qcp_excl);
  searchDef("oe").U8(qcpa_ohne);
  searchDef("amust").U8(qcp_only).Rec(0);
  b.Rec(3611).Rec(50).I32(1).Rec(3610).U16(12).AnsiStr("Schicht").I32(3).AnsiStr("$11:");
  b.U8(qls_mainonly).U8(qsu_can).AnsiStr("12, 7").U8(qsu_excl).AnsiStr("x").U8(qlw_unten);
  b.I16(4).U32(0xFF0000).U32(0x00FF00);
  b.Rec(50).I32(1).Rec(3612).U16(13).AnsiStr("Klasse").AnsiStr("11,12");
  return b.Data();
}

} // namespace

TEST(LayerQueryFiles, OlderFilesAreConvertedAndForeignFilesReadNothing) {
  QTemporaryDir dir;
  const QString older = dir.path() + QStringLiteral("/older.VLQ");
  QFile file(older);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(OlderLayerQueryFile("Vorlix-VLQOBJECT"));
  file.close();

  auto query = TV_Vorlix::CreateRoot<TVClass_SVQ_LayerQuery>();
  query->LoadVorlixClassFromFile(older, true);
  EXPECT_EQ(query->ObjectTypeDesc(), QStringLiteral("SCHICHT"));
  EXPECT_EQ(query->SignDesc(), QStringLiteral("SGN"));
  const TVClass_SVQ_Clausel* clause = query->FindClausel(11);
  ASSERT_NE(clause, nullptr);
  EXPECT_EQ(clause->ClauselName(), QStringLiteral("Klausel"));
  EXPECT_EQ(clause->ClauselField(), QStringLiteral("PETRO"));
  EXPECT_EQ(clause->ClauselDef()->SingleQuant(), QStringLiteral("def-q"));
  EXPECT_EQ(clause->ClauselTransition()->ClauselTransition(), qcpm_must);
  EXPECT_EQ(clause->ClauselAttributes()->ClauselAttributes(), qcpa_ohne);
  const TVClass_SVQ_Layer* layer = query->Definitions()->GetLayers()->FindLayer(12);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->LayerDef(), QStringLiteral("$11:"));
  EXPECT_EQ(layer->LayerSearch()->LayerSub(), qsu_can);
  EXPECT_EQ(layer->LayerSubMust()->GetSeparatedIDs(u','), QStringLiteral("12,7"));
  EXPECT_EQ(layer->LayerGroundWater()->GroundWater(), qlw_unten);
  const TVClass_SVQ_Operation* classification = query->FindClassification(13);
  ASSERT_NE(classification, nullptr);
  EXPECT_EQ(classification->GetIDs()->GetSeparatedIDs(u','), QStringLiteral("11,12"));
  EXPECT_EQ(query->Definitions()->Pakete()->Count(), 0); // version 1 has no packets

  // Saved again, the query is read back from the current stream.
  const QString current = dir.path() + QStringLiteral("/current.VLQ");
  query->SaveVorlixClassToFile(current);
  auto again = TV_Vorlix::CreateRoot<TVClass_SVQ_LayerQuery>();
  again->LoadVorlixClassFromFile(current, true);
  ASSERT_NE(again->FindClausel(11), nullptr);
  EXPECT_EQ(again->Definitions()->GetLayers()->FindLayer(12)->LayerDef(), QStringLiteral("$11:"));

  const QString foreign = dir.path() + QStringLiteral("/foreign.VLQ");
  QFile other(foreign);
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write(OlderLayerQueryFile("Vorlix-VLXOBJECT"));
  other.close();
  auto nothing = TV_Vorlix::CreateRoot<TVClass_SVQ_LayerQuery>();
  EXPECT_THROW(nothing->LoadVorlixClassFromFile(foreign, true), EVorlixError);
  EXPECT_EQ(nothing->Definitions()->Clausels()->Count(), 0);
}
