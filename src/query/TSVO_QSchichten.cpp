#include "query/TSVO_QSchichten.h"

#include "core/VorlixIDList.h"
#include "data/records/TV_Record.h"
#include "graphics/logconfig/TV_RangeLegendItems.h"
#include "graphics/logconfig/TV_SVQ_Geothermic.h"
#include "graphics/primitives/TV_GraphicSign.h"
#include "query/TV_SVQ_Layer.h"
#include "query/TV_SVQ_LayerQuery.h"
#include "query/TV_SVQ_Paket.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Numbers.h"

#include <algorithm>

namespace {

// Layer variable ids of the object type that detail values can be taken from.
enum : qint32 {
  LayerVarThickness = 2,
  LayerVarTop = 15,
  LayerVarBottom = 16,
  LayerVarTopElevation = 17,
  LayerVarBottomElevation = 18,
  LayerVarResult = 38
};

void AddSign(const TVClass_GraphicSign* ASign, TLayerSign& AResultSign) {
  if (!ASign) return;
  const TVClass_SignColors* colors = ASign->GetColors();
  TSVO_QSSchicht::AddOneStyle(ASign->MainSignIndex(), static_cast<quint32>(colors->SignColor()),
                              static_cast<quint32>(colors->BackColor()), AResultSign);
}

void AppendJoined(QString& AText, const QString& APart) {
  if (!AText.isEmpty()) AText += QStringLiteral("; ");
  AText += APart;
}

bool DetailsUnique(const TVorlixObjectCollectionBase<TSVO_VLQExeResult>& ADetails) {
  return std::all_of(ADetails.begin(), ADetails.end(),
                     [](const TSVO_VLQExeResult* AItem) { return AItem->VLQExecuteResult.Unique; });
}

} // namespace

qint32 TSVQ_CalculatedLayers::TrueCount() const {
  return static_cast<qint32>(
      std::count_if(CalculatedLayers.begin(), CalculatedLayers.end(),
                    [](const TSVQ_CalculatedSingleLayer* AItem) { return AItem->LayerTrue; }));
}

// --- Result layer ------------------------------------------------------------------

bool TSVO_QSSchicht::IsOneTrueLayerIDInList(const TVClass_IDList* LayerIDs) const {
  for (const TSVQ_CalculatedSingleLayer* item : CalcLay.CalculatedLayers)
    if (item->LayerTrue && LayerIDs->HasID(item->LayerID)) return true;
  return false;
}

bool TSVO_QSSchicht::AllTrueLayerIDsInList(const TVClass_IDList* LayerIDs) const {
  bool anyTrue = false;
  for (const TSVQ_CalculatedSingleLayer* item : CalcLay.CalculatedLayers) {
    if (!item->LayerTrue) continue;
    anyTrue = true;
    if (!LayerIDs->HasID(item->LayerID)) return false;
  }
  return anyTrue;
}

TVClass_SVQ_Layer* TSVO_QSSchicht::FirstTrueLayer(const TVClass_SVQ_LayerQuery* AClass) const {
  for (const TSVQ_CalculatedSingleLayer* item : CalcLay.CalculatedLayers)
    if (item->LayerTrue) return AClass->Definitions()->GetLayers()->FindLayer(item->LayerID);
  return nullptr;
}

void TSVO_QSSchicht::GetExecuteResult(TSVO_VLQExecuteResult& ExecuteResult) const {
  ExecuteResult.PLayerRecord = PLayerRecord;
  ExecuteResult.SHG = HG;
  ExecuteResult.SLG = LG;
  ExecuteResult.MainID = 0;
  ExecuteResult.Unique = true;
  ExecuteResult.ExprValue = 0;
  ExecuteResult.ExprError = true;
  for (const TSVQ_CalculatedSingleLayer* item : CalcLay.CalculatedLayers) {
    if (!item->LayerTrue) continue;
    ExecuteResult.MainID = item->LayerID;
    ExecuteResult.Unique = CalcLay.TrueCount() == 1;
    ExecuteResult.ExprValue = item->ExprValue;
    ExecuteResult.ExprError = item->ExprErr;
    break;
  }
}

void TSVO_QSSchicht::GetGeneralResult(TSVO_VLQExecuteResult& ExecuteResult) const {
  ExecuteResult.MainID = PaketID;
  ExecuteResult.SHG = HG;
  ExecuteResult.SLG = LG;
  ExecuteResult.Unique = DetailsUnique(GenDetails);
  ExecuteResult.ExprValue = PaketExprValue;
  ExecuteResult.ExprError = PaketExprError;
}

void TSVO_QSSchicht::GetFolgeResult(TSVO_VLQExecuteResult& ExecuteResult) const {
  ExecuteResult.MainID = FolgeID;
  ExecuteResult.SHG = HG;
  ExecuteResult.SLG = LG;
  ExecuteResult.Unique = FolgeID == 0 || DetailsUnique(GenDetails);
  ExecuteResult.ExprValue = 0;
  ExecuteResult.ExprError = true;
}

void TSVO_QSSchicht::AddExecuteResultToGenDetails(const TSVO_QSSchicht& Source) {
  auto detail = std::make_unique<TSVO_VLQExeResult>();
  Source.GetExecuteResult(detail->VLQExecuteResult);
  GenDetails.Add(std::move(detail));
}

void TSVO_QSSchicht::AddGeneralResultToGenDetails(const TSVO_QSSchicht& Source) {
  auto detail = std::make_unique<TSVO_VLQExeResult>();
  Source.GetGeneralResult(detail->VLQExecuteResult);
  GenDetails.Add(std::move(detail));
}

void TSVO_QSSchicht::MoveGenDetails(TSVO_QSSchicht& Source) {
  if (&Source == this) return;
  for (std::unique_ptr<TSVO_VLQExeResult>& detail : Source.GenDetails.DeleteAll())
    GenDetails.Add(std::move(detail));
}

void TSVO_QSSchicht::GetGenDetailValues(const TVClass_SVQ_Paket* APaket, qint32 ValueType,
                                        qint32 FldNr, double AbsAnsatz,
                                        TVorlixRealCollection& DetailValues) const {
  const TVClass_IDList* layers = APaket->LayerList();
  for (const TSVO_VLQExeResult* detail : GenDetails) {
    const TSVO_VLQExecuteResult& result = detail->VLQExecuteResult;
    if (!layers->HasID(result.MainID)) continue;
    if (FldNr != -1) {
      if (result.PLayerRecord) DetailValues.Add(result.PLayerRecord->GetValueReal(FldNr));
      continue;
    }
    switch (ValueType) {
    case LayerVarThickness:
      DetailValues.Add(result.SLG - result.SHG);
      break;
    case LayerVarTop:
      DetailValues.Add(result.SHG);
      break;
    case LayerVarBottom:
      DetailValues.Add(result.SLG);
      break;
    case LayerVarTopElevation:
      DetailValues.Add(AbsAnsatz - result.SHG);
      break;
    case LayerVarBottomElevation:
      DetailValues.Add(AbsAnsatz - result.SLG);
      break;
    case LayerVarResult:
      DetailValues.Add(result.ExprValue);
      break;
    default:
      break;
    }
  }
}

double TSVO_QSSchicht::CalcGenDetailValue(const TVorlixRealCollection& DetailValues,
                                          const QString& AFormat) {
  if (DetailValues.Count() == 0) return 0;
  const QString format = AFormat.toUpper();
  if (format == QLatin1String("MEAN") || format == QLatin1String("SUM")) {
    double sum = 0;
    for (double value : DetailValues)
      sum += value;
    return format == QLatin1String("SUM") ? sum : sum / DetailValues.Count();
  }
  if (format == QLatin1String("MIN")) {
    double result = 1.7E38;
    for (double value : DetailValues)
      result = std::min(result, value);
    return result;
  }
  if (format == QLatin1String("MAX")) {
    double result = -1.7E38;
    for (double value : DetailValues)
      result = std::max(result, value);
    return result;
  }
  return DetailValues.Items(0);
}

void TSVO_QSSchicht::AddOneStyle(qint32 RSchraff, quint32 RSignC, quint32 RBackC,
                                 TLayerSign& ResultSign) {
  if (ResultSign.MainSignsC >= 4) return;
  TCodeSignRef& sign = ResultSign.MainSigns[ResultSign.MainSignsC++];
  sign.Index = RSchraff;
  sign.Quantity = 1;
  sign.BackColor = RBackC;
  sign.SignColor = RSignC;
}

void TSVO_QSSchicht::MakeResultSign(TLayerSign& ResultSign) {
  // The shares of the main signs by their number: two halves, a half and two
  // quarters, or four quarters.
  static const quint8 Codes[5][4] = {{}, {1}, {3, 3}, {3, 4, 4}, {4, 4, 4, 4}};
  const qint32 count = std::clamp(ResultSign.MainSignsC, 0, 4);
  for (qint32 i = 0; i < count; ++i)
    ResultSign.MainSigns[i].Quantity = Codes[count][i];
}

void TSVO_QSSchicht::GetClassSign(const TVClass_SVQ_LayerQuery* AClass,
                                  const TVClass_TableStructure* TabStructure,
                                  TLayerSign& ResultSign) const {
  ClearSignSet(ResultSign);
  // The run-time layer variables VLQ_LID, VLQ_LNAM and VLQ_CRES follow the table's own fields.
  const qint32 n = TabStructure->GetFieldDefs()->Count();
  if (PLayerRecord) {
    for (qint32 i = n; i <= n + 2; ++i)
      PLayerRecord->ClearColumn(i);
  }
  QString ids;
  QString names;
  QString result;
  const TVClass_SVQ_Layers* layers = AClass->Definitions()->GetLayers();
  for (const TSVQ_CalculatedSingleLayer* item : CalcLay.CalculatedLayers) {
    if (!item->LayerTrue) continue;
    const TVClass_SVQ_Layer* layer = layers->FindLayer(item->LayerID);
    if (!layer) continue;
    AddSign(layer->LayerSign(), ResultSign);
    AppendJoined(ids, QString::number(item->LayerID));
    AppendJoined(names, layer->LayerName());
    if (ResultSign.MainSignsC == 1) result = FloatToFixedPoint(item->ExprValue, 4);
  }
  if (PLayerRecord) {
    PLayerRecord->SetValue(n, ids);
    PLayerRecord->SetValue(n + 1, names);
    PLayerRecord->SetValue(n + 2, result);
  }
  MakeResultSign(ResultSign);
}

void TSVO_QSSchicht::SetDepthParams(double AbsAnsatz, TVClass_Record* VLQParams) const {
  VLQParams->Clear();
  VLQParams->SetValueReal(3, HG, 2);
  VLQParams->SetValueReal(4, LG, 2);
  VLQParams->SetValueReal(5, AbsAnsatz - HG, 2);
  VLQParams->SetValueReal(6, AbsAnsatz - LG, 2);
  VLQParams->SetValueReal(7, LG - HG, 2);
}

void TSVO_QSSchicht::GetGeneralSign(const TVClass_SVQ_LayerQuery* AClass, TLayerSign& ResultSign,
                                    double AbsAnsatz, TVClass_Record* VLQParams) const {
  ClearSignSet(ResultSign);
  SetDepthParams(AbsAnsatz, VLQParams);
  const TVClass_SVQ_Paket* paket =
      PaketID != 0 ? AClass->Definitions()->Pakete()->FindPaket(PaketID) : nullptr;
  if (paket) {
    AddSign(paket->PaketSign(), ResultSign);
    VLQParams->SetValue(0, QString::number(PaketID));
    VLQParams->SetValue(1, paket->PaketName());
    VLQParams->SetValueReal(2, PaketExprValue, 4);
  }
  MakeResultSign(ResultSign);
}

void TSVO_QSSchicht::GetFolgeSign(const TVClass_SVQ_LayerQuery* AClass, TLayerSign& ResultSign,
                                  double AbsAnsatz, TVClass_Record* VLQParams) const {
  ClearSignSet(ResultSign);
  SetDepthParams(AbsAnsatz, VLQParams);
  const TVClass_SVQ_Folge* folge =
      FolgeID != 0 ? AClass->Definitions()->Folgen()->FindFolge(FolgeID) : nullptr;
  if (folge) {
    AddSign(folge->GetFolgeSign(), ResultSign);
    VLQParams->SetValue(0, QString::number(FolgeID));
    VLQParams->SetValue(1, folge->FolgeName());
  }
  MakeResultSign(ResultSign);
}

void TSVO_QSSchicht::GetGeothermicSign(const TVClass_SVQ_Geothermic* UsedGeothermic,
                                       TLayerSign& ResultSign, double AbsAnsatz,
                                       TVClass_Record* VLQParams) const {
  ClearSignSet(ResultSign);
  SetDepthParams(AbsAnsatz, VLQParams);
  VLQParams->SetValue(1, QString());
  VLQParams->SetValueReal(2, GeothermicValueText, 4);
  if (!GeothermicValueError && UsedGeothermic)
    AddSign(UsedGeothermic->GetLegend()->FindLegendSign(GeothermicValue), ResultSign);
  MakeResultSign(ResultSign);
}

// --- Main layers -------------------------------------------------------------------

void TSVO_QMSchicht::SetHGLG(double AHG, double ALG) {
  MSchicht->HG = AHG;
  MSchicht->RangeHG = AHG;
  MSchicht->LG = ALG;
  MSchicht->RangeLG = ALG;
}

void TSVO_QSchichten::AddFrom(TSVO_QSchichten& NewSchichten) {
  if (&NewSchichten == this) return;
  for (std::unique_ptr<TSVO_QMSchicht>& layer : NewSchichten.Schichten.DeleteAll())
    Schichten.Add(std::move(layer));
}
