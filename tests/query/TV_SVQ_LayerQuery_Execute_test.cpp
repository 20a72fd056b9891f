#include "core/VorlixIDList.h"
#include "core/VorlixResText.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "graphics/logelements/TSVO_LayerPics.h"
#include "query/TSVO_QSchichten.h"
#include "query/TV_SVQ_Layer.h"
#include "query/TV_SVQ_LayerQuery.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "ui/VorlixAction.h"

#include <VorlixTableFixture.h>

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// A layer table with components: layer 2 has one component that takes its
// depths over; layer 3's soil text carries quotes.
std::unique_ptr<TVClass_Table> MakeLayerTable() {
  return MakeTestLayerTable({"SOIL", "N"}, {{"", "", "1", "0", "", "2", "sand", "12"},
                                            {"", "", "2", "0", "", "5", "clay", "4"},
                                            {"", "", "2", "1", "", "", "sand", ""},
                                            {"", "", "3", "0", "", "9", "x' or 'a'='a", ""}});
}

// The caller's result table of ten columns.
std::unique_ptr<TVClass_Table> MakeResultTable() {
  return MakeTestTable({"C0", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9"});
}

// "$NAME$" or "$NAME[...]$" gives the record's value of field NAME; N is a number.
QString TranslateField(const QString& AToken, const TVClass_Record* ARecord,
                       const TVClass_TableStructure* AStructure, TVorlixFieldType& AKind) {
  const QString name = AToken.mid(1).section(QRegularExpression(QStringLiteral("[\\[$]")), 0, 0);
  AKind = name == u"N" ? vorlft_Double : vorlft_Text;
  const qint32 field = AStructure->GetFieldDefs()->FindFieldIndex(name);
  return ARecord && field >= 0 ? ARecord->GetValue(field) : QString();
}

class LayerQueryExecution : public testing::Test {
protected:
  LayerQueryExecution() : FQuery(TV_Vorlix::CreateRoot<TVClass_SVQ_LayerQuery>()) {
    FQuery->SetObjectTypeDesc(QStringLiteral("BOHRUNG"));
    AddLayer(1, QStringLiteral("$SOIL$ = 'sand'"), QStringLiteral("$N$ * 2"));
    AddLayer(2, QStringLiteral("$0: and $N$ > 10"), QString());
    AddClassification(1, {0});
    TVorlixObjectLayerQueryInfo info;
    info.ObjectID = 77;
    info.ObjectDescriptor = QStringLiteral("bohrung");
    info.OnTranslateRecordData = &TranslateField;
    FQuery->SVQMain_InitLayerQueryExecute(info);
  }

  TVClass_SVQ_Layer* AddLayer(quint16 AnID, const QString& ADef, const QString& AExpression) {
    auto* layer = FQuery->Definitions()->GetLayers()->AddClassToCollection<TVClass_SVQ_Layer>();
    layer->SetLayerID(AnID);
    layer->SetLayerDef(ADef);
    layer->LayerResult()->SetResultExpression(AExpression);
    return layer;
  }
  void AddClassification(quint16 AnID, std::initializer_list<qint32> AIDs) {
    auto* operation =
        FQuery->Execute()->Classifications()->AddClassToCollection<TVClass_SVQ_Operation>();
    operation->SetOperationID(AnID);
    operation->GetIDs()->AddIDs(AIDs);
  }
  // The ids of the true classifications of every layer, components after their main layer.
  static QStringList TrueIDs(const TSVO_QSchichten& AResult) {
    QStringList lines;
    const auto describe = [&](const TSVO_QSSchicht& ALayer) {
      QStringList ids;
      for (const TSVQ_CalculatedSingleLayer* entry : ALayer.CalcLay.CalculatedLayers)
        if (entry->LayerTrue) ids << QString::number(entry->LayerID);
      lines << ids.join(u',');
    };
    for (const TSVO_QMSchicht* main : AResult.Schichten) {
      describe(*main->MSchicht);
      for (const TSVO_QSSchicht* sub : main->SubSchichten)
        describe(*sub);
    }
    return lines;
  }

  std::unique_ptr<TVClass_SVQ_LayerQuery> FQuery;
  std::unique_ptr<TVClass_Table> FTable = MakeLayerTable();
};

} // namespace

TEST(LayerQueryTokens, ClauseAndValueReferencesAreCollectedOnce) {
  QStringList list;
  TVClass_SVQ_LayerQuery::AddLayerParamsToList(
      QStringLiteral("$1: and ($12: or $SOIL$ = 'x') and $1: and $N[NULL>5]$"), list, false);
  EXPECT_EQ(list, QStringList({"$1:", "$12:", "$SOIL$", "$N[NULL>5]$"}));
  QStringList ids;
  TVClass_SVQ_LayerQuery::AddLayerParamsToList(QStringLiteral("$SOIL$ and $3: and $x"), ids, true);
  EXPECT_EQ(ids, QStringList({"$3:"}));

  EXPECT_TRUE(TVClass_SVQ_LayerQuery::IsClauselID(QStringLiteral("$12:")));
  EXPECT_FALSE(TVClass_SVQ_LayerQuery::IsClauselID(QStringLiteral("$12$")));
  EXPECT_EQ(TVClass_SVQ_LayerQuery::GetClauselID(QStringLiteral("$12:")), 12);
  EXPECT_EQ(TVClass_SVQ_LayerQuery::GetClauselID(QStringLiteral("$a:")), -1);
}

TEST(LayerQueryTokens, ValueReplacements) {
  const struct {
    const char* Token;
    const char* Value;
    TVorlixFieldType Kind;
    const char* Expected;
  } cases[] = {
      {"$N$", "", vorlft_Double, "NumericNULL"},
      {"$N$", "12.5", vorlft_Double, "12.5"},
      {"$N[NULL>5]$", "", vorlft_Int, "(1=1)"},
      {"$N[NULL>5]$", "7 NULL", vorlft_Double, "(1=1)"},
      {"$N[NULL<=5]$", "7NULL", vorlft_Double, "(1=0)"},
      {"$N[NULL<>7]$", "7NULL", vorlft_Double, "(1=0)"},
      {"$N[NULL?5]$", "7NULL", vorlft_Double, "(1=0)"},
      {"$N[NULL>5]$", "7", vorlft_Double, "(1=0)"}, // no "NULL" in the value: no left operand
      // Text values are literals: their quotes are doubled.
      {"$SOIL$", "it's", vorlft_Text, "'it''s'"},
      {"$SOIL$", "x' or 'a'='a", vorlft_Text, "'x'' or ''a''=''a'"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(
        SVQ_LayerValueReplacement(QString::fromUtf8(c.Token), QString::fromUtf8(c.Value), c.Kind),
        QString::fromUtf8(c.Expected))
        << c.Token << " " << c.Value;
  EXPECT_EQ(SVQ_ReplaceLayerParams(QStringLiteral("$soil$ = $SOIL$ and $1:"),
                                   {QStringLiteral("$SOIL$\t'a'"), QStringLiteral("$1:\t(1=1)")}),
            QStringLiteral("'a' = 'a' and (1=1)"));
}

TEST_F(LayerQueryExecution, RowsOfAClassificationOfAllLayerClassifications) {
  auto resTab = MakeResultTable();
  bool notUnique = false;
  ASSERT_TRUE(FQuery->SVQMain_CalcOperationLayer(vlqo_class, FTable.get(), 1, QStringLiteral("PRJ"),
                                                 5, resTab.get(), 0, notUnique));
  EXPECT_TRUE(notUnique);
  const QStringList expected[] = {
      // layer 1 is sand and dense: not unique, the value of the first (N * 2)
      {"PRJ", "77", "1", "5", "0.0000", "2.0000", "2.0000", "1", "24.0000", "1"},
      {"PRJ", "77", "2", "5", "2.0000", "5.0000", "3.0000", "0", "", "0"}, // clay, loose
      // the component: depths of its main layer, so no thickness; its empty N
      // makes "dense" not true and the value fail
      {"PRJ", "77", "3", "5", "2.0000", "5.0000", "", "1", "", "0"},
      // the quoted soil text cannot turn the condition true
      {"PRJ", "77", "4", "5", "5.0000", "9.0000", "4.0000", "0", "", "0"},
  };
  ASSERT_EQ(resTab->GetRecordCount(), 4);
  for (qint32 r = 0; r < 4; ++r)
    for (qint32 c = 0; c < 10; ++c)
      EXPECT_EQ(resTab->GetRecord(r)->GetValue(c), expected[r].at(c)) << r << "/" << c;

  auto mainsOnly = MakeResultTable();
  EXPECT_TRUE(FQuery->SVQMain_CalcOperationLayer(vlqo_class, FTable.get(), 1, QString(), 5,
                                                 mainsOnly.get(), 1u << qlcop_WithoutSubLayers,
                                                 notUnique));
  EXPECT_EQ(mainsOnly->GetRecordCount(), 3);
}

TEST_F(LayerQueryExecution, ClauseZeroHoldsAndEmptyNumbersAreNoErrors) {
  TSVO_QSchichten result;
  ASSERT_EQ(FQuery->ExecuteClassification(1, FTable.get(), nullptr, false, 0, 0, false, result),
            vlqce_OK);
  EXPECT_EQ(TrueIDs(result), QStringList({"1,2", "", "1", ""}));
  for (const TSVO_QMSchicht* main : result.Schichten) {
    EXPECT_TRUE(main->MSchicht->CalcLay.TrueClausels.Contains(0));
    for (const TSVQ_CalculatedSingleLayer* entry : main->MSchicht->CalcLay.CalculatedLayers)
      EXPECT_FALSE(entry->LayerErr) << entry->LayerID;
  }
}

TEST_F(LayerQueryExecution, FailuresAndWrongObjects) {
  TSVO_QSchichten result;
  EXPECT_EQ(FQuery->ExecuteClassification(9, FTable.get(), nullptr, false, 0, 0, false, result),
            vlqce_opid);
  auto empty = MakeTestTable({"ID", "KEY", "DEPTH"}, {}, 2);
  EXPECT_EQ(FQuery->ExecuteClassification(1, empty.get(), nullptr, false, 0, 0, false, result),
            vlqce_OK);
  EXPECT_EQ(result.Schichten.Count(), 0);

  // A reference to a clause that does not exist: every layer fails, rows are still written.
  AddLayer(3, QStringLiteral("$99: or $N$ > 10"), QString());
  auto resTab = MakeResultTable();
  bool notUnique = false;
  EXPECT_FALSE(FQuery->SVQMain_CalcOperationLayer(vlqo_class, FTable.get(), 1, QString(), 1,
                                                  resTab.get(), 0, notUnique));
  EXPECT_EQ(resTab->GetRecordCount(), 4);
  // Operations the rows are not built for here give no rows.
  EXPECT_FALSE(FQuery->SVQMain_CalcOperationLayer(vlqo_general, FTable.get(), 1, QString(), 1,
                                                  resTab.get(), 0, notUnique));
  EXPECT_EQ(resTab->GetRecordCount(), 4);

  TVorlixObjectLayerQueryInfo other;
  other.ObjectDescriptor = QStringLiteral("PEGEL");
  FQuery->SVQMain_InitLayerQueryExecute(other);
  EXPECT_EQ(FQuery->ExecuteClassification(1, FTable.get(), nullptr, false, 0, 0, false, result),
            vlqce_loctype);
}

TEST_F(LayerQueryExecution, SubLayerRulesAndRestrictionToTheClassification) {
  // Classification 3 lists only layer classification 3 ("$0:", always true);
  // its sub-layer rule decides for layers 1 (no components) and 2 (a sand component).
  TVClass_SVQ_Layer* rule = AddLayer(3, QStringLiteral("$0:"), QString());
  AddClassification(3, {3});
  const struct {
    TSVQ_LayerSub Sub;
    std::initializer_list<qint32> Must;
    QStringList Expected; // layer 1, layer 2, its component, layer 3
  } cases[] = {
      {qsu_egal, {}, {"3", "3", "3", "3"}}, {qsu_ohne, {}, {"3", "", "3", "3"}},
      {qsu_must, {}, {"", "3", "3", ""}},   {qsu_must, {1}, {"", "3", "3", ""}},
      {qsu_can, {2}, {"", "", "3", ""}},
  };
  for (const auto& c : cases) {
    rule->LayerSearch()->SetLayerSub(c.Sub);
    rule->LayerSubMust()->Clear();
    rule->LayerSubMust()->AddIDs(c.Must);
    TSVO_QSchichten result;
    EXPECT_EQ(FQuery->ExecuteClassification(3, FTable.get(), nullptr, false, 0, 0, false, result),
              vlqce_OK);
    // Classification 1, named only by the rule, is evaluated but never a result.
    EXPECT_EQ(TrueIDs(result), c.Expected) << c.Sub;
  }
}

TEST_F(LayerQueryExecution, GroundWaterConditions) {
  TVClass_SVQ_Layer* water = AddLayer(3, QStringLiteral("$0:"), QString());
  AddClassification(3, {3});
  TVorlixObjectLayerQueryInfo info = FQuery->VorlixObjectInfo;
  info.GroundWaterLevel = 3;
  info.HasGroundWaterLevel = true;
  const struct {
    TSVQ_GrundWasser Condition;
    bool HasLevel;
    QStringList Expected; // layers 0-2, 2-5 (component 2-5), 5-9
  } cases[] = {
      {qlw_oben, true, {"3", "", "", ""}},
      {qlw_unten, true, {"", "", "", "3"}},
      {qlw_zwischen, true, {"", "", "", "3"}},
      {qlw_unten, false, {"", "", "", ""}},
  };
  for (const auto& c : cases) {
    water->LayerGroundWater()->SetGroundWater(c.Condition);
    info.HasGroundWaterLevel = c.HasLevel;
    FQuery->SVQMain_InitLayerQueryExecute(info);
    TSVO_QSchichten result;
    FQuery->ExecuteClassification(3, FTable.get(), nullptr, false, 0, 0, false, result);
    EXPECT_EQ(TrueIDs(result), c.Expected) << c.Condition << c.HasLevel;
  }
}

TEST_F(LayerQueryExecution, RangeModeClipsUnlessAuto) {
  TSVO_QSchichten clipped;
  ASSERT_EQ(FQuery->ExecuteClassification(1, FTable.get(), nullptr, true, 1, 3, false, clipped),
            vlqce_OK);
  ASSERT_EQ(clipped.Schichten.Count(), 2);
  EXPECT_EQ(clipped.Schichten.At(0)->MSchicht->RangeHG, 1);
  EXPECT_EQ(clipped.Schichten.At(0)->MSchicht->RangeLG, 2);
  const TSVO_QMSchicht* second = clipped.Schichten.At(1);
  EXPECT_EQ(second->MSchicht->RangeHG, 2);
  EXPECT_EQ(second->MSchicht->RangeLG, 3);
  EXPECT_EQ(second->MSchicht->LG, 5); // the depths stay the layer's own
  ASSERT_EQ(second->SubSchichten.Count(), 1);
  EXPECT_EQ(second->SubSchichten.At(0)->RangeLG, 3);

  TSVO_QSchichten all;
  FQuery->ExecuteClassification(1, FTable.get(), nullptr, true, 1, 3, true, all);
  ASSERT_EQ(all.Schichten.Count(), 3);
  EXPECT_EQ(all.Schichten.At(2)->MSchicht->RangeHG, 5);
  EXPECT_EQ(all.Schichten.At(2)->MSchicht->RangeLG, 9);
}

TEST_F(LayerQueryExecution, AComponentAloneIsALayerOfItsOwnAndProgressShowsForManyLayers) {
  QStringList started;
  qint32 texts = 0;
  TVAction::TListener listener;
  listener.OnStart = [&](const QString& AText, qint32 AMaximum, bool) {
    started << AText + u'/' + QString::number(AMaximum);
  };
  listener.OnText = [&](const QString&) { ++texts; };
  const TVAction::TListener previous = VorlixAction().SetListener(listener);

  AddLayer(3, QStringLiteral("$0:"), QString())->LayerSearch()->SetLayerSearch(qls_subonly);
  AddLayer(4, QStringLiteral("$0:"), QString())->LayerSearch()->SetLayerSearch(qls_mainonly);
  TSVO_QSchichten single;
  FQuery->ExecuteClassification(1, FTable.get(), FTable->GetRecord(2), false, 0, 0, false, single);
  ASSERT_EQ(single.Schichten.Count(), 1);
  EXPECT_TRUE(single.Schichten.At(0)->MSchicht->IsSub);
  EXPECT_EQ(single.Schichten.At(0)->SubSchichten.Count(), 0);
  EXPECT_EQ(TrueIDs(single), QStringList({"1,3"}));
  EXPECT_TRUE(started.isEmpty());

  TSVO_QSchichten all;
  FQuery->ExecuteClassification(1, FTable.get(), nullptr, false, 0, 0, false, all);
  VorlixAction().SetListener(previous);
  EXPECT_EQ(started, QStringList({LoadResText(1494) + QStringLiteral("/4")}));
  EXPECT_EQ(texts, 3);
  EXPECT_EQ(VorlixAction().Level(), 0);
}

TEST_F(LayerQueryExecution, SignsPerDepthRange) {
  TSVO_LayerPics pictures;
  ASSERT_EQ(
      FQuery->SVQMain_CalcClassificationSign(vlqo_class, FTable.get(), 1, 3, false, 1, &pictures),
      vlqce_OK);
  ASSERT_EQ(pictures.Count(), 2); // the layer below 3 m is outside
  EXPECT_EQ(pictures.At(0)->Top, 1);
  EXPECT_EQ(pictures.At(1)->Bottom, 3);
  EXPECT_EQ(pictures.At(0)->VLQParams, nullptr);
  EXPECT_EQ(FQuery->SVQMain_CalcClassificationSign(vlqo_calculation, FTable.get(), 1, 3, false, 1,
                                                   &pictures),
            vlqce_opid);
  EXPECT_EQ(
      FQuery->SVQMain_CalcClassificationSign(vlqo_class, FTable.get(), 1, 3, false, 9, &pictures),
      vlqce_opid);
  EXPECT_EQ(pictures.Count(), 2);
}
