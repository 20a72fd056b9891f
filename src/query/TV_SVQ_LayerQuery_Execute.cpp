// Execution of a layer query against the layer table of one object: result
// layers with their components, the layer classifications of every layer, the
// sub-layer rules and the result rows.
#include "query/TV_SVQ_LayerQuery.h"

#include "config/VorlixSystemData.h"
#include "core/VorlixIDList.h"
#include "core/VorlixResText.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "data/records/Vorlix_FormelTree.h"
#include "graphics/logelements/TSVO_LayerPics.h"
#include "query/TSVO_QSchichten.h"
#include "query/TV_SVQ_Clausel.h"
#include "query/TV_SVQ_Layer.h"
#include "schema/dictionaries/VorlixTreeSep3.h"
#include "schema/TV_CalculatedLocTypeVars.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "ui/VorlixAction.h"
#include "util/Ext_math.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"

#include <algorithm>

namespace {

const QString ReplacementTrue = QStringLiteral("(1=1)");
const QString ReplacementFalse = QStringLiteral("(1=0)");
const QString NumericNull = QStringLiteral("NumericNULL");

void AppendReplacement(QStringList& AParamList, qint32 AIndex, const QString& AReplacement) {
  AParamList[AIndex] += u'\t' + AReplacement;
}

// The layer's groundwater condition excludes it.
bool GroundWaterExcludes(const TVClass_SVQ_Layer& ALayer, const TVorlixObjectLayerQueryInfo& AInfo,
                         const TSVO_QSSchicht& ASchicht) {
  const TSVQ_GrundWasser condition = ALayer.LayerGroundWater()->GroundWater();
  if (condition == qlw_egal) return false;
  if (!AInfo.HasGroundWaterLevel) return true;
  if (condition == qlw_oben) return ASchicht.LG > AInfo.GroundWaterLevel;
  return AInfo.GroundWaterLevel > ASchicht.HG;
}

bool LayerApplies(const TVClass_SVQ_Layer& ALayer, const TVorlixObjectLayerQueryInfo& AInfo,
                  const TSVO_QSSchicht& ASchicht) {
  const TSVQ_LayerSearch search = ALayer.LayerSearch()->LayerSearch();
  if (search == qls_subonly && !ASchicht.IsSub) return false;
  if (search == qls_mainonly && ASchicht.IsSub) return false;
  return !GroundWaterExcludes(ALayer, AInfo, ASchicht);
}

bool HasTrueEntryIn(const TSVO_QSSchicht& ASchicht, const TVClass_IDList& AIDs) {
  for (qint32 i = 0; i < ASchicht.CalcLay.CalculatedLayers.Count(); ++i) {
    const TSVQ_CalculatedSingleLayer* entry = ASchicht.CalcLay.CalculatedLayers.At(i);
    if (entry->LayerTrue && AIDs.IndexOfID(entry->LayerID) >= 0) return true;
  }
  return false;
}

// The "only" rule: every component holds something, and only listed classifications.
bool ComponentsOnly(const TSVO_QMSchicht& AMain, const TVClass_IDList& AIDs) {
  for (qint32 c = 0; c < AMain.SubSchichten.Count(); ++c) {
    const TSVO_QSSchicht* sub = AMain.SubSchichten.At(c);
    bool anyTrue = false;
    for (qint32 i = 0; i < sub->CalcLay.CalculatedLayers.Count(); ++i) {
      const TSVQ_CalculatedSingleLayer* entry = sub->CalcLay.CalculatedLayers.At(i);
      if (!entry->LayerTrue) continue;
      anyTrue = true;
      if (AIDs.IndexOfID(entry->LayerID) < 0) return false;
    }
    if (!anyTrue) return false;
  }
  return true;
}

bool SubLayerRulesHold(const TVClass_SVQ_Layer& ALayer, const TSVO_QMSchicht& AMain) {
  const TVClass_SVQ_LayerSearch& search = *ALayer.LayerSearch();
  if (search.LayerSearch() != qls_egal && search.LayerSearch() != qls_mainonly) return true;
  const TSVQ_LayerSub sub = search.LayerSub();
  if (sub == qsu_egal) return true;
  const bool hasComponents = AMain.SubSchichten.Count() > 0;
  if (sub == qsu_ohne) return !hasComponents;
  if (sub == qsu_must && !hasComponents) return false;
  const TVClass_IDList& must = *search.LayerSubMust();
  if (must.Count() > 0) {
    bool passed = false;
    for (qint32 c = 0; c < AMain.SubSchichten.Count() && !passed; ++c)
      passed = HasTrueEntryIn(*AMain.SubSchichten.At(c), must);
    if (!passed) return false;
  }
  const TVClass_IDList& oeDef = *search.LayerSubOEDef();
  if (oeDef.Count() == 0 || !hasComponents) return true;
  if (search.LayerSubOE() == qsu_only) return ComponentsOnly(AMain, oeDef);
  for (qint32 c = 0; c < AMain.SubSchichten.Count(); ++c)
    if (HasTrueEntryIn(*AMain.SubSchichten.At(c), oeDef)) return false;
  return true;
}

void RestrictToClassification(TSVO_QSSchicht& ASchicht, const TVClass_IDList& AIDs) {
  for (qint32 i = 0; i < ASchicht.CalcLay.CalculatedLayers.Count(); ++i) {
    TSVQ_CalculatedSingleLayer* entry = ASchicht.CalcLay.CalculatedLayers.At(i);
    if (entry->LayerTrue && AIDs.IndexOfID(entry->LayerID) < 0) entry->LayerTrue = false;
  }
}

QString FourDecimals(double AValue) {
  return FloatToFixedPoint(AValue, 4);
}

void AppendResultRow(TVClass_Table& AResTab, const TSVO_QSSchicht& ALayer,
                     const TSVO_VLQExecuteResult& AResult, const QString& APrjID, qint32 AObjectID,
                     qint32 AVLQ_ID) {
  TVClass_Record* row = AResTab.AppendRecord();
  row->SetValue(0, APrjID);
  row->SetValue(1, QString::number(AObjectID));
  row->SetValue(2, QString::number(ALayer.RECID));
  row->SetValue(3, QString::number(AVLQ_ID));
  if (ALayer.PLayerRecord) {
    row->SetValue(4, FourDecimals(ALayer.HG));
    row->SetValue(5, FourDecimals(ALayer.LG));
    if (!ALayer.IsSub || (!ALayer.HGTCalc && !ALayer.LGTCalc))
      row->SetValue(6, FourDecimals(ALayer.LG - ALayer.HG));
  }
  row->SetValue(7, QString::number(AResult.MainID));
  if (!AResult.ExprError) row->SetValue(8, FourDecimals(AResult.ExprValue));
  row->SetValue(9, AResult.Unique ? QStringLiteral("0") : QStringLiteral("1"));
}

} // namespace

QString SVQ_LayerValueReplacement(const QString& AToken, const QString& AValue,
                                  TVorlixFieldType AKind) {
  if (AKind != vorlft_Int && AKind != vorlft_Double)
    // A text value becomes a quoted literal with its quotes doubled, so that
    // a layer's text can never change the condition it is put into.
    return QuoteFieldValue(AValue, AKind, false);
  const QString suffix = GetLastEnclosedText(AToken, u'[', u']');
  if (!suffix.startsWith(QStringLiteral("NULL"))) return AValue.isEmpty() ? NumericNull : AValue;
  if (AValue.isEmpty()) return ReplacementTrue;
  const QString rest = suffix.mid(4);
  static const QString Operators[] = {QStringLiteral(">="), QStringLiteral("<="),
                                      QStringLiteral("<>"), QStringLiteral("<"),
                                      QStringLiteral(">"),  QStringLiteral("=")};
  for (const QString& op : Operators) {
    if (!rest.startsWith(op)) continue;
    const qsizetype nullPos = AValue.indexOf(QStringLiteral("NULL"));
    const QString left = nullPos < 0 ? QString() : AValue.left(nullPos).trimmed();
    double l = 0, r = 0;
    if (!TryTextToFloat(left, l) || !TryTextToFloat(rest.mid(op.size()), r))
      return ReplacementFalse;
    bool holds = false;
    if (op == u">=")
      holds = l >= r;
    else if (op == u"<=")
      holds = l <= r;
    else if (op == u"<>")
      holds = l != r;
    else if (op == u"<")
      holds = l < r;
    else if (op == u">")
      holds = l > r;
    else
      holds = l == r;
    return holds ? ReplacementTrue : ReplacementFalse;
  }
  return ReplacementFalse;
}

QString SVQ_ReplaceLayerParams(const QString& AText, const QStringList& AParamList) {
  QString result = AText;
  for (const QString& entry : AParamList) {
    const qsizetype tab = entry.indexOf(u'\t');
    if (tab <= 0) continue;
    result.replace(entry.left(tab), entry.mid(tab + 1), Qt::CaseInsensitive);
  }
  return result;
}

void TVClass_SVQ_LayerQuery::AddLayerParamsToList(const QString& AInhalt, QStringList& AParamList,
                                                  bool AIDsOnly) {
  QString work = AInhalt;
  qsizetype p = work.indexOf(u'$');
  while (p >= 0) {
    // A token ends at the nearer of ":" (a clause reference) and "$" (a value
    // reference), so a value reference never swallows a later clause reference.
    const qsizetype colon = work.indexOf(u':', p + 1);
    const qsizetype dollar = work.indexOf(u'$', p + 1);
    const qsizetype end = colon < 0 ? dollar : dollar < 0 ? colon : std::min(colon, dollar);
    if (end < 0) return;
    const QString token = work.mid(p, end - p + 1);
    if (!AParamList.contains(token) && (!AIDsOnly || IsClauselID(token))) AParamList.append(token);
    work.replace(p, token.size(), QStringLiteral("#"));
    p = work.indexOf(u'$', p + 1);
  }
}

bool TVClass_SVQ_LayerQuery::IsClauselID(const QString& S) {
  return S.size() >= 2 && S.startsWith(u'$') && S.endsWith(u':');
}

qint32 TVClass_SVQ_LayerQuery::GetClauselID(const QString& S) {
  qint32 id = -1;
  if (S.size() < 2 || !TryTextToInt(S.mid(1, S.size() - 2), id)) return -1;
  return id;
}

TVClass_SVQ_Operation* TVClass_SVQ_LayerQuery::FindClassification(quint16 AnID) const {
  return static_cast<TVClass_SVQ_Operation*>(
      Execute()->Classifications()->CollectionClassItemByValue(1, AnID));
}

TVClass_SVQ_Clausel* TVClass_SVQ_LayerQuery::FindClausel(quint16 AnID) const {
  return static_cast<TVClass_SVQ_Clausel*>(
      Definitions()->Clausels()->CollectionClassItemByValue(1, AnID));
}

void TVClass_SVQ_LayerQuery::PrepareClassification(quint16 AnID) {
  Definitions()->Clausels()->Prepare();
  PrepareClassLayers(AnID);
}

void TVClass_SVQ_LayerQuery::PrepareClassLayers(quint16 AnID) {
  ClassLayers.Clear();
  const TVClass_SVQ_Operation* classification = FindClassification(AnID);
  if (!classification) return;
  const TVClass_SVQ_Layers* layers = Definitions()->GetLayers();
  try {
    QList<qint32> taken;
    if (classification->OperationID0()) {
      for (qint32 i = 0; i < layers->Count(); ++i)
        if (layers->Layer(i)) taken.append(layers->Layer(i)->LayerID());
    } else {
      const TVClass_IDList* ids = classification->GetIDs();
      for (qint32 i = 0; i < ids->Count(); ++i)
        taken.append(ids->GetID(i));
    }
    for (qint32 id : taken) {
      ClassLayers.Add(id);
      const TVClass_SVQ_Layer* layer = layers->FindLayer(static_cast<quint16>(id));
      if (!layer) continue;
      for (const TVClass_IDList* list : {layer->LayerSubMust(), layer->LayerSubOEDef()})
        for (qint32 i = 0; i < list->Count(); ++i)
          ClassLayers.Add(list->GetID(i));
    }
  } catch (const std::exception&) {
    // A damaged definition leaves the classifications found so far.
  }
  ClassLayers.Sort();
}

void TVClass_SVQ_LayerQuery::CollectLayerParams(quint16 AnID, QStringList& AParamList,
                                                bool AIDsOnly) {
  // One name per value code: depth-from names (0..2), depth-to names (3..5), thickness (6).
  QStringList depthNames;
  const auto addVariable = [&](qint32 ACode) {
    QStringList names;
    if (const TVClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions())
      definitions->AddObjectTypeVarsToList(ObjectTypeDesc(), 1, ACode, names);
    depthNames.append(names.isEmpty() ? QString() : u'%' + names.first());
  };
  addVariable(15);
  addVariable(17);
  depthNames.append(QStringLiteral("DEPTHFROM"));
  addVariable(16);
  addVariable(18);
  depthNames.append(QStringLiteral("DEPTHTO"));
  addVariable(2);
  const auto containsName = [&](const QString& AExpression, qint32 AFirst, qint32 ALast) {
    for (qint32 i = AFirst; i <= ALast; ++i)
      if (!depthNames.at(i).isEmpty() &&
          AExpression.contains(depthNames.at(i), Qt::CaseInsensitive))
        return true;
    return false;
  };

  const TVClass_SVQ_Layers* layers = Definitions()->GetLayers();
  std::vector<TVClass_SVQ_Layer*> taken;
  if (AnID != 0) {
    PrepareClassLayers(AnID);
    for (qint32 id : ClassLayers)
      if (TVClass_SVQ_Layer* layer = layers->FindLayer(static_cast<quint16>(id)))
        taken.push_back(layer);
  } else {
    for (qint32 i = 0; i < layers->Count(); ++i)
      if (layers->Layer(i)) taken.push_back(layers->Layer(i));
  }
  for (TVClass_SVQ_Layer* layer : taken) {
    if (!layer->LayerDef().isEmpty()) AddLayerParamsToList(layer->LayerDef(), AParamList, AIDsOnly);
    const QString expression = layer->LayerResult()->ResultExpression();
    if (expression.isEmpty()) continue;
    layer->ExprHasDepthF = false;
    layer->ExprHasDepthT = false;
    AddLayerParamsToList(expression, AParamList, AIDsOnly);
    const bool both = containsName(expression, 6, 6);
    layer->ExprHasDepthF = both || containsName(expression, 0, 2);
    layer->ExprHasDepthT = both || containsName(expression, 3, 5);
  }
}

TSVQ_ClassError TVClass_SVQ_LayerQuery::ExecuteClassification(
    quint16 AnID, const TVClass_Table* LayerTable, TVClass_Record* ALayerRecord, bool ARangeMode,
    double AVon, double ABis, bool AAuto, TSVO_QSchichten& AResult) {
  if (!FindClassification(AnID)) return vlqce_opid;
  if (ObjectTypeDesc().compare(VorlixObjectInfo.ObjectDescriptor, Qt::CaseInsensitive) != 0)
    return vlqce_loctype;
  PrepareClassification(AnID);

  const TVClass_TableStructure* structure = LayerTable->GetTableStructure();
  const bool nullBased = structure->GetDescription()->GetNullBasedLayers();
  const bool hasComponents = LayerTable->LayerHasComponents();
  const qint32 idFld = structure->GetDepthLayerIDFld();
  const qint32 cntFld = structure->GetDepthLayerCntFld();
  const qint32 fromFld = structure->GetDepthFromFldNr();
  const qint32 toFld = structure->GetDepthToFldNr();

  const qint32 count = LayerTable->GetTypeDependedRecordCount(-1);
  if (count == 0) return vlqce_OK;
  const auto mainRecord = [&](qint32 AIndex) {
    return hasComponents ? LayerTable->FindRecord(AIndex, -1, idFld, cntFld)
                         : LayerTable->FindRecord(AIndex);
  };

  if (ARangeMode) {
    double previousBottom = 0;
    for (qint32 i = 0; i < count; ++i) {
      TVClass_Record* record = mainRecord(i);
      if (!record) continue;
      double top = previousBottom, bottom = 0;
      const qint32 tableIndex = LayerTable->GetTableData()->IndexOf(record);
      if (LayerTable->CheckLayerRecordRange(record, tableIndex, nullBased, hasComponents, fromFld,
                                            toFld, top, bottom)) {
        if (AAuto) {
          AddLayerRecord(LayerTable, record, top, bottom, true, AResult);
        } else {
          double low = 0, high = 0;
          if (RangesOverlap(top, bottom, AVon, ABis, low, high))
            AddLayerRecord(LayerTable, record, low, high, true, AResult);
        }
      }
      previousBottom = bottom;
    }
  } else if (ALayerRecord) {
    AddLayerRecord(LayerTable, ALayerRecord, 0, 0, false, AResult);
  } else {
    for (qint32 i = 0; i < count; ++i)
      if (TVClass_Record* record = mainRecord(i))
        AddLayerRecord(LayerTable, record, 0, 0, false, AResult);
  }
  return CalculateLayers(AnID, structure, AResult) ? vlqce_OK : vlqce_calc;
}

void TVClass_SVQ_LayerQuery::AddLayerRecord(const TVClass_Table* LayerTable,
                                            TVClass_Record* ALayerRecord, double ARangeHG,
                                            double ARangeLG, bool ARangeMode,
                                            TSVO_QSchichten& AResult) {
  TSVO_QMSchicht* main = AResult.Schichten.Add(std::make_unique<TSVO_QMSchicht>());
  TSVO_QSSchicht& layer = *main->MSchicht;
  layer.PLayerRecord = ALayerRecord;
  layer.RECID = ALayerRecord->RecordID;
  LayerTable->GetLayerTopBottom(ALayerRecord, layer.HG, layer.LG, layer.HGTCalc, layer.LGTCalc);
  layer.RangeHG = ARangeMode ? ARangeHG : layer.HG;
  layer.RangeLG = ARangeMode ? ARangeLG : layer.LG;
  layer.IsSub = false;
  if (!LayerTable->LayerHasComponents()) return;

  const TVClass_TableStructure* structure = LayerTable->GetTableStructure();
  const qint32 idFld = structure->GetDepthLayerIDFld();
  const qint32 cntFld = structure->GetDepthLayerCntFld();
  const qint32 fromFld = structure->GetDepthFromFldNr();
  const qint32 toFld = structure->GetDepthToFldNr();
  if (ALayerRecord->GetValueInt(cntFld) != 0) {
    // A component passed on its own is evaluated as a layer of its own.
    layer.IsSub = true;
    return;
  }
  const qint32 layerID = ALayerRecord->GetValueInt(idFld);
  for (qint32 i = 0; i < LayerTable->GetRecordCount(); ++i) {
    TVClass_Record* record = LayerTable->GetRecord(i);
    if (record->GetValueInt(idFld) != layerID || record->GetValueInt(cntFld) == 0) continue;
    auto sub = std::make_unique<TSVO_QSSchicht>();
    sub->PLayerRecord = record;
    sub->RECID = record->RecordID;
    bool ok = false;
    sub->HG = record->GetValueReal(fromFld, ok);
    if (!ok || record->GetValue(fromFld).trimmed().isEmpty()) {
      sub->HG = layer.HG;
      sub->HGTCalc = true;
    }
    sub->LG = record->GetValueReal(toFld, ok);
    if (!ok || record->GetValue(toFld).trimmed().isEmpty()) {
      sub->LG = layer.LG;
      sub->LGTCalc = true;
    }
    sub->RangeHG = std::max(sub->HG, layer.RangeHG);
    sub->RangeLG = std::min(sub->LG, layer.RangeLG);
    sub->IsSub = true;
    main->SubSchichten.Add(std::move(sub));
  }
}

bool TVClass_SVQ_LayerQuery::CalculateLayers(quint16 AnID,
                                             const TVClass_TableStructure* ATabStructure,
                                             TSVO_QSchichten& AResult) {
  bool result = true;
  const qint32 mainCount = AResult.Schichten.Count();
  {
    std::unique_ptr<TVActionScope> progress;
    if (mainCount > 1) progress = std::make_unique<TVActionScope>(1494, mainCount + 1, false);
    for (qint32 i = 0; i < mainCount; ++i) {
      if (progress)
        VorlixAction().SetActionTxtInc(LoadResText(2185) + QStringLiteral(" : ") +
                                       QString::number(i));
      TSVO_QMSchicht* main = AResult.Schichten.At(i);
      if (!CalculateLayer(AnID, ATabStructure, *main->MSchicht)) result = false;
      for (qint32 c = 0; c < main->SubSchichten.Count(); ++c)
        if (!CalculateLayer(AnID, ATabStructure, *main->SubSchichten.At(c))) result = false;
    }
  }

  const TVClass_SVQ_Layers* layers = Definitions()->GetLayers();
  for (qint32 i = 0; i < mainCount; ++i) {
    TSVO_QMSchicht* main = AResult.Schichten.At(i);
    if (main->MSchicht->IsSub) continue;
    for (qint32 e = 0; e < main->MSchicht->CalcLay.CalculatedLayers.Count(); ++e) {
      TSVQ_CalculatedSingleLayer* entry = main->MSchicht->CalcLay.CalculatedLayers.At(e);
      if (!entry->LayerTrue) continue;
      const TVClass_SVQ_Layer* layer = layers->FindLayer(entry->LayerID);
      if (layer && !SubLayerRulesHold(*layer, *main)) entry->LayerTrue = false;
    }
  }

  // Classifications that only the sub-layer rules named are never results.
  const TVClass_SVQ_Operation* classification = FindClassification(AnID);
  if (classification && !classification->OperationID0()) {
    for (qint32 i = 0; i < mainCount; ++i) {
      TSVO_QMSchicht* main = AResult.Schichten.At(i);
      RestrictToClassification(*main->MSchicht, *classification->GetIDs());
      for (qint32 c = 0; c < main->SubSchichten.Count(); ++c)
        RestrictToClassification(*main->SubSchichten.At(c), *classification->GetIDs());
    }
  }
  return result;
}

bool TVClass_SVQ_LayerQuery::CalculateLayer(quint16 AnID,
                                            const TVClass_TableStructure* ATabStructure,
                                            TSVO_QSSchicht& ALayer) {
  bool result = true;
  QStringList params;
  bool failed = false;
  TranslateLayerParams(AnID, ATabStructure, params, ALayer, failed);
  if (failed) result = false;

  const TVClass_SVQ_Layers* layers = Definitions()->GetLayers();
  for (qint32 id : ClassLayers) {
    const TVClass_SVQ_Layer* layer = layers->FindLayer(static_cast<quint16>(id));
    if (!layer) continue;
    TSVQ_CalculatedSingleLayer* entry =
        ALayer.CalcLay.CalculatedLayers.Add(std::make_unique<TSVQ_CalculatedSingleLayer>());
    entry->LayerID = static_cast<quint16>(id);
    entry->LayerErr = failed;
    entry->LayerTrue = false;
    if (!LayerApplies(*layer, VorlixObjectInfo, ALayer)) continue;
    if (!layer->LayerDef().isEmpty()) {
      const QString condition = SVQ_ReplaceLayerParams(layer->LayerDef(), params);
      if (condition.contains(NumericNull)) {
        // An empty number makes the condition not true; it is no error.
        entry->LayerErr = false;
      } else {
        try {
          entry->LayerTrue = EvaluateFormulaCondition(condition);
          entry->LayerErr = false;
        } catch (const std::exception&) {
          entry->LayerErr = true;
          result = false;
        }
      }
    }
    const QString expression = layer->LayerResult()->ResultExpression();
    if (!entry->LayerTrue || expression.isEmpty()) continue;
    // A component's depth taken over from its main layer is no value of its own.
    if (ALayer.IsSub &&
        ((ALayer.HGTCalc && layer->ExprHasDepthF) || (ALayer.LGTCalc && layer->ExprHasDepthT)))
      continue;
    double value = 0;
    entry->ExprErr = !TryCalcFormulaValue(SVQ_ReplaceLayerParams(expression, params), value);
    if (!entry->ExprErr) entry->ExprValue = value;
  }
  return result;
}

void TVClass_SVQ_LayerQuery::TranslateLayerParams(quint16 AnID,
                                                  const TVClass_TableStructure* ATabStructure,
                                                  QStringList& AParamList, TSVO_QSSchicht& ALayer,
                                                  bool& AFailed) {
  AFailed = false;
  CollectLayerParams(AnID, AParamList, false);
  if (AParamList.isEmpty()) return;
  AFailed = true;
  TLTO_CalculatedLocTypeVars values;
  values.SetLAYERInfo(ALayer.HG, ALayer.LG, VorlixObjectInfo.BoreholeElevation, 1.0, 4);
  const TVClass_FieldDefs* fields = ATabStructure ? ATabStructure->GetFieldDefs() : nullptr;

  std::vector<TVClass_SVQ_Clausel*> clauses;
  for (qint32 i = 0; i < AParamList.size(); ++i) {
    const QString token = AParamList.at(i);
    if (IsClauselID(token)) {
      const qint32 id = GetClauselID(token);
      if (id < 0) return;
      if (id == 0) {
        AppendReplacement(AParamList, i, ReplacementTrue);
        ALayer.CalcLay.TrueClausels.Add(0);
        continue;
      }
      TVClass_SVQ_Clausel* clause = id > 0xFFFF ? nullptr : FindClausel(static_cast<quint16>(id));
      const qint32 fieldNr = clause && fields ? fields->FindFieldIndex(clause->ClauselField()) : -1;
      if (fieldNr < 0) return;
      clause->FieldNr = fieldNr;
      clause->FieldDict = fields->GetFieldDictionaryDesc(fieldNr);
      clause->ParamIdx = i;
      clauses.push_back(clause);
      continue;
    }
    QString value;
    TVorlixFieldType kind = vorlft_Text;
    if (VorlixObjectInfo.OnTranslateRecordData)
      value =
          VorlixObjectInfo.OnTranslateRecordData(token, ALayer.PLayerRecord, ATabStructure, kind);
    AppendReplacement(AParamList, i, SVQ_LayerValueReplacement(token, value, kind));
  }

  // Clauses of one field share the code tree built for that field.
  std::stable_sort(clauses.begin(), clauses.end(), TSVQ_ClauselComparer());
  auto tree = TV_Vorlix::CreateRoot<TVorlixTreeSEP3>();
  tree->SetDictionaryFinder(&SystemDictionaryFinder());
  qint32 previousField = -1;
  for (qsizetype i = 0; i < static_cast<qsizetype>(clauses.size()); ++i) {
    TVClass_SVQ_Clausel* clause = clauses[i];
    const bool rebuild = i == 0 || clause->FieldNr > previousField;
    previousField = clause->FieldNr;
    const QString content =
        ALayer.PLayerRecord ? ALayer.PLayerRecord->GetValue(clause->FieldNr) : QString();
    const bool holds = clause->ClauselTrue(*tree, clause->FieldDict, content, rebuild);
    AppendReplacement(AParamList, clause->ParamIdx, holds ? ReplacementTrue : ReplacementFalse);
    if (holds) ALayer.CalcLay.TrueClausels.Add(clause->ClauselID());
  }
  AFailed = false;
}

bool TVClass_SVQ_LayerQuery::SVQMain_CalcOperationLayer(TSVQ_Operation OpType,
                                                        const TVClass_Table* LayerTable,
                                                        quint16 AOperationID, const QString& PrjID,
                                                        qint32 VLQ_ID, TVClass_Table* ResTab,
                                                        TSVQ_CalculationOptions Options,
                                                        bool& HasNotUniqueIDS) {
  HasNotUniqueIDS = false;
  TSVO_QSchichten result;
  TSVQ_ClassError code = vlqce_opid;
  if (OpType == vlqo_class)
    code = ExecuteClassification(AOperationID, LayerTable, nullptr, false, 0, 0, false, result);
  if (code != vlqce_OK && code != vlqce_calc) return false;

  const qint32 objectID = VorlixObjectInfo.ObjectID;
  const bool withSubLayers = (Options & (1u << qlcop_WithoutSubLayers)) == 0;
  for (qint32 i = 0; i < result.Schichten.Count(); ++i) {
    const TSVO_QMSchicht* main = result.Schichten.At(i);
    TSVO_VLQExecuteResult executeResult;
    main->MSchicht->GetExecuteResult(executeResult);
    AppendResultRow(*ResTab, *main->MSchicht, executeResult, PrjID, objectID, VLQ_ID);
    HasNotUniqueIDS = HasNotUniqueIDS || !executeResult.Unique;
    if (!withSubLayers) continue;
    for (qint32 c = 0; c < main->SubSchichten.Count(); ++c) {
      TSVO_VLQExecuteResult subResult;
      main->SubSchichten.At(c)->GetExecuteResult(subResult);
      AppendResultRow(*ResTab, *main->SubSchichten.At(c), subResult, PrjID, objectID, VLQ_ID);
      HasNotUniqueIDS = HasNotUniqueIDS || !subResult.Unique;
    }
  }
  return code == vlqce_OK;
}

TSVQ_ClassError TVClass_SVQ_LayerQuery::SVQMain_CalcClassificationSign(
    TSVQ_Operation OpType, const TVClass_Table* LayerTable, double AVon, double ABis, bool AAuto,
    quint16 AOperationID, TSVO_LayerPics* AResDINPic) {
  if (OpType != vlqo_class) return vlqce_opid;
  TSVO_QSchichten result;
  const TSVQ_ClassError code =
      ExecuteClassification(AOperationID, LayerTable, nullptr, true, AVon, ABis, AAuto, result);
  if (code != vlqce_OK) return code;
  const TWBO_Konsistenz konsistenz{};
  const TVClass_TableStructure* structure = LayerTable->GetTableStructure();
  for (const TSVO_QMSchicht* main : result.Schichten) {
    TLayerSign sign;
    main->MSchicht->GetClassSign(this, structure, sign);
    if (AResDINPic)
      AResDINPic->Add(std::make_unique<TSVO_LayerPic>(main->MSchicht->RangeHG,
                                                      main->MSchicht->RangeLG, sign, konsistenz));
    // The components' records get their result columns too; they get no pictures.
    for (const TSVO_QSSchicht* sub : main->SubSchichten) {
      TLayerSign subSign;
      sub->GetClassSign(this, structure, subSign);
    }
  }
  return vlqce_OK;
}
