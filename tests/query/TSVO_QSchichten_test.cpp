#include "core/VorlixIDList.h"
#include "data/records/TV_Record.h"
#include "graphics/logconfig/TV_RangeLegendItems.h"
#include "graphics/logconfig/TV_SVQ_Geothermic.h"
#include "graphics/primitives/TV_GraphicSign.h"
#include "query/TSVO_QSchichten.h"
#include "query/TV_SVQ_Layer.h"
#include "query/TV_SVQ_LayerQuery.h"
#include "query/TV_SVQ_Paket.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"

#include <gtest/gtest.h>

namespace {

// A layer for which the classifications AIds were tested; those in ATrue hold.
void AddResults(TSVO_QSSchicht& ALayer, std::initializer_list<quint16> AIds,
                std::initializer_list<quint16> ATrue) {
  for (quint16 id : AIds) {
    auto item = std::make_unique<TSVQ_CalculatedSingleLayer>();
    item->LayerID = id;
    item->LayerTrue = std::find(ATrue.begin(), ATrue.end(), id) != ATrue.end();
    item->ExprErr = false;
    item->ExprValue = id * 1.5;
    ALayer.CalcLay.CalculatedLayers.Add(std::move(item));
  }
}

std::unique_ptr<TVClass_IDList> IDs(std::initializer_list<qint32> AIds) {
  auto list = TV_Vorlix::CreateRoot<TVClass_IDList>();
  list->AddIDs(AIds);
  return list;
}

} // namespace

TEST(ResultLayers, CompactResultOfAClassification) {
  TSVO_QSSchicht layer;
  layer.HG = 1;
  layer.LG = 3;
  TSVO_VLQExecuteResult result;
  layer.GetExecuteResult(result);
  EXPECT_EQ(result.MainID, 0);
  EXPECT_TRUE(result.Unique);
  EXPECT_TRUE(result.ExprError);
  EXPECT_FALSE(layer.AllTrueLayerIDsInList(IDs({1, 2, 3}).get()));

  AddResults(layer, {2, 5, 7}, {5, 7});
  layer.GetExecuteResult(result);
  EXPECT_EQ(result.MainID, 5);
  EXPECT_FALSE(result.Unique);
  EXPECT_DOUBLE_EQ(result.ExprValue, 7.5);
  EXPECT_FALSE(result.ExprError);
  EXPECT_DOUBLE_EQ(result.SLG, 3);
  EXPECT_TRUE(layer.IsOneTrueLayerIDInList(IDs({7}).get()));
  EXPECT_FALSE(layer.IsOneTrueLayerIDInList(IDs({2}).get()));
  EXPECT_TRUE(layer.AllTrueLayerIDsInList(IDs({5, 7}).get()));
  EXPECT_FALSE(layer.AllTrueLayerIDsInList(IDs({5}).get()));

  // A packet is ambiguous as soon as one of its details is.
  TSVO_QSSchicht paket;
  paket.PaketID = 4;
  paket.AddExecuteResultToGenDetails(layer);
  paket.GetGeneralResult(result);
  EXPECT_EQ(result.MainID, 4);
  EXPECT_FALSE(result.Unique);
  paket.GetFolgeResult(result);
  EXPECT_EQ(result.MainID, 0);
  EXPECT_TRUE(result.Unique);
}

TEST(ResultLayers, SignsTakeAtMostFourMainSignsWithTheirShares) {
  struct TCase {
    int Signs;
    std::vector<quint8> Codes;
  } cases[] = {{1, {1}}, {2, {3, 3}}, {3, {3, 4, 4}}, {5, {4, 4, 4, 4}}};
  for (const TCase& c : cases) {
    TLayerSign sign;
    for (int i = 0; i < c.Signs; ++i)
      TSVO_QSSchicht::AddOneStyle(10 + i, 0xFF, 0xFFFFFF, sign);
    TSVO_QSSchicht::MakeResultSign(sign);
    ASSERT_EQ(sign.MainSignsC, static_cast<qint32>(c.Codes.size()));
    for (size_t i = 0; i < c.Codes.size(); ++i)
      EXPECT_EQ(sign.MainSigns[i].Quantity, c.Codes[i]) << c.Signs;
    EXPECT_EQ(sign.MainSigns[0].Index, 10);
  }
}

TEST(ResultLayers, ClassSignWritesIdsNamesAndTheFirstResult) {
  auto query = TV_Vorlix::CreateRoot<TVClass_SVQ_LayerQuery>();
  TVClass_SVQ_Layers* layers = query->Definitions()->GetLayers();
  const std::pair<quint16, const char*> classes[] = {{3, "Sand"}, {7, "Clay"}};
  for (const auto& [id, name] : classes) {
    auto* layer = layers->AddClassToCollection<TVClass_SVQ_Layer>();
    layer->SetLayerID(id);
    layer->SetLayerName(QString::fromLatin1(name));
    layer->LayerSign()->SetVectorSign(QStringLiteral("LIB"), id * 10, 0x0000FF, 0xFFFFFF, 0);
  }
  auto structure = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  structure->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 8, 2);
  auto record = TV_Vorlix::CreateRoot<TVClass_Record>();
  record->SetValue(3, QStringLiteral("stale"));

  TSVO_QSSchicht layer;
  layer.PLayerRecord = record.get();
  AddResults(layer, {3, 5, 7}, {3, 5, 7}); // 5 is no classification of the query
  TLayerSign sign;
  layer.GetClassSign(query.get(), structure.get(), sign);
  EXPECT_EQ(record->GetValue(1), "3; 7");
  EXPECT_EQ(record->GetValue(2), "Sand; Clay");
  EXPECT_EQ(record->GetValue(3), "4.5000");
  ASSERT_EQ(sign.MainSignsC, 2);
  EXPECT_EQ(sign.MainSigns[1].Index, 70);
  EXPECT_EQ(sign.MainSigns[1].SignColor, 0x0000FFu);
  EXPECT_EQ(sign.MainSigns[1].Quantity, 3);
}

TEST(ResultLayers, PacketSequenceAndGeothermalSignParameters) {
  auto query = TV_Vorlix::CreateRoot<TVClass_SVQ_LayerQuery>();
  auto* paket = query->Definitions()->Pakete()->AddClassToCollection<TVClass_SVQ_Paket>();
  paket->SetPaketName(QStringLiteral("Aquifer"));
  paket->PaketSign()->SetVectorSign(QStringLiteral("LIB"), 12, 0, 0xFFFFFF, 0);
  TSVO_QSSchicht layer;
  layer.HG = 2;
  layer.LG = 5.5;
  layer.PaketID = 1;
  layer.PaketExprValue = 2.25;
  auto params = TV_Vorlix::CreateRoot<TVClass_Record>();
  TLayerSign sign;
  layer.GetGeneralSign(query.get(), sign, 100, params.get());
  const QStringList expected = {"1", "Aquifer", "2.2500", "2.00", "5.50", "98.00", "94.50", "3.50"};
  for (qint32 i = 0; i < expected.size(); ++i)
    EXPECT_EQ(params->GetValue(i), expected[i]) << i;
  EXPECT_EQ(sign.MainSignsC, 1);

  layer.FolgeID = 9; // no such sequence: depths only
  layer.GetFolgeSign(query.get(), sign, 100, params.get());
  EXPECT_EQ(sign.MainSignsC, 0);
  EXPECT_EQ(params->GetValue(0), "");
  EXPECT_EQ(params->GetValue(7), "3.50");

  auto geothermic = TV_Vorlix::CreateRoot<TVClass_SVQ_Geothermic>();
  auto* range = geothermic->GetLegend()->AddClassToCollection<TVClass_RangeLegendItem>();
  range->SetMinValue(1);
  range->SetMaxValue(2); // [1, 2)
  range->GetSign()->SetVectorSign(QStringLiteral("LIB"), 33, 0, 0, 0);
  const std::pair<double, qint32> values[] = {{1, 1}, {1.5, 1}, {2, 0}};
  for (const auto& [value, signs] : values) {
    layer.GeothermicValue = value;
    layer.GeothermicValueText = value;
    layer.GeothermicValueError = false;
    layer.GetGeothermicSign(geothermic.get(), sign, 100, params.get());
    EXPECT_EQ(sign.MainSignsC, signs) << value;
  }
  EXPECT_EQ(params->GetValue(2), "2.0000");
  layer.GeothermicValueError = true;
  layer.GeothermicValue = 1.5;
  layer.GetGeothermicSign(geothermic.get(), sign, 100, params.get());
  EXPECT_EQ(sign.MainSignsC, 0);
}

TEST(ResultLayers, DetailValuesAndTheirAggregates) {
  auto paket = TV_Vorlix::CreateRoot<TVClass_SVQ_Paket>();
  paket->LayerList()->AddIDs({1, 2});
  TSVO_QSSchicht packetLayer;
  const std::tuple<quint16, double, double> details[] = {{1, 0, 2}, {3, 2, 3}, {2, 4, 8}};
  for (const auto& [id, top, bottom] : details) {
    TSVO_QSSchicht layer;
    layer.HG = top;
    layer.LG = bottom;
    AddResults(layer, {id}, {id});
    packetLayer.AddExecuteResultToGenDetails(layer);
  }
  const std::pair<qint32, std::vector<double>> kinds[] = {
      {2, {2, 4}},  {15, {0, 4}},   {16, {2, 8}}, {17, {10, 6}},
      {18, {8, 2}}, {38, {1.5, 3}}, {99, {}}};
  for (const auto& [kind, values] : kinds) {
    TVorlixRealCollection collected;
    packetLayer.GetGenDetailValues(paket.get(), kind, -1, 10, collected);
    ASSERT_EQ(collected.Count(), static_cast<qint32>(values.size())) << kind;
    for (size_t i = 0; i < values.size(); ++i)
      EXPECT_DOUBLE_EQ(collected.Items(static_cast<qint32>(i)), values[i]) << kind;
  }

  TVorlixRealCollection values;
  for (double value : {2.0, 4.0, 9.0})
    values.Add(value);
  const std::pair<const char*, double> formats[] = {
      {"mean", 5}, {"Min", 2}, {"MAX", 9}, {"sum", 15}, {"MEDIAN", 2}};
  for (const auto& [format, expected] : formats)
    EXPECT_DOUBLE_EQ(TSVO_QSSchicht::CalcGenDetailValue(values, QString::fromLatin1(format)),
                     expected)
        << format;
  EXPECT_DOUBLE_EQ(
      TSVO_QSSchicht::CalcGenDetailValue(TVorlixRealCollection(), QStringLiteral("MAX")), 0);
}

TEST(ResultLayers, MovesLeaveTheSourcesEmptyAndTheItemsAlive) {
  TSVO_QSSchicht source;
  TSVO_QSSchicht target;
  target.AddGeneralResultToGenDetails(source);
  source.AddGeneralResultToGenDetails(target);
  const TSVO_VLQExeResult* moved = source.GenDetails.At(0);
  target.MoveGenDetails(source);
  EXPECT_EQ(source.GenDetails.Count(), 0);
  ASSERT_EQ(target.GenDetails.Count(), 2);
  EXPECT_EQ(target.GenDetails.At(1), moved);

  TSVO_QSchichten all;
  TSVO_QSchichten more;
  more.Schichten.Add(std::make_unique<TSVO_QMSchicht>())->SetHGLG(1, 4);
  const TSVO_QMSchicht* main = more.Schichten.At(0);
  all.AddFrom(more);
  EXPECT_EQ(more.Schichten.Count(), 0);
  ASSERT_EQ(all.Schichten.Count(), 1);
  EXPECT_EQ(all.Schichten.At(0), main);
  EXPECT_DOUBLE_EQ(main->RangeMaecht(), 3);
  EXPECT_DOUBLE_EQ(main->MSchicht->Thickness(), 3);
}
