// The result layers of a layer-query run: per layer record which
// classifications hold, the packet and sequence it was merged into and the
// details gathered; the compact result of one operation, the fill-sign set
// and the aggregation of detail values are read from them.
#pragma once

#include "core/VorlixCollections.h"
#include "graphics/primitives/TV_DrawSign.h"

#include <memory>
#include <QString>

class TVClass_IDList;
class TVClass_Record;
class TVClass_SVQ_Geothermic;
class TVClass_SVQ_Layer;
class TVClass_SVQ_LayerQuery;
class TVClass_SVQ_Paket;
class TVClass_TableStructure;

// The result of one layer classification for one layer.
class TSVQ_CalculatedSingleLayer {
public:
  quint16 LayerID = 0;
  bool LayerErr = false;
  bool LayerTrue = false;
  bool ExprErr = true;
  double ExprValue = 0;
};

class TSVQ_CalculatedLayers {
public:
  // Ids of the clauses found true (0 for the reference 0, which always holds).
  TVorlixIntegerCollection TrueClausels;
  // One item per classification, in the order the executor tests them.
  TVorlixObjectCollectionBase<TSVQ_CalculatedSingleLayer> CalculatedLayers;

  qint32 TrueCount() const;
};

// The compact result of one layer, packet or sequence.
struct TSVO_VLQExecuteResult {
  TVClass_Record* PLayerRecord = nullptr; // not owned
  double SHG = 0;
  double SLG = 0;
  quint16 MainID = 0;
  bool Unique = true;
  double ExprValue = 0;
  bool ExprError = true;
};

// A detail of a packet, sequence or calculation.
class TSVO_VLQExeResult {
public:
  TSVO_VLQExecuteResult VLQExecuteResult;
};

// One result layer.
class TSVO_QSSchicht {
public:
  TVClass_Record* PLayerRecord = nullptr; // not owned
  qint32 RECID = 0;
  double HG = 0;
  double LG = 0;
  double RangeHG = 0;
  double RangeLG = 0;
  bool IsSub = false;
  bool HGTCalc = false;
  bool LGTCalc = false;
  TSVQ_CalculatedLayers CalcLay;
  quint16 PaketID = 0;
  TVorlixObjectCollectionBase<TSVO_VLQExeResult> GenDetails;
  qint32 StockNr = 0;
  double PaketExprValue = 0;
  bool PaketExprError = true;
  quint16 FolgeID = 0;
  double GeothermicValue = 0;
  double GeothermicValueText = 0;
  bool GeothermicValueError = true;

  double Thickness() const { return LG - HG; }
  // Some holding classification is in the list.
  bool IsOneTrueLayerIDInList(const TVClass_IDList* LayerIDs) const;
  // At least one classification holds, and all holding ones are in the list.
  bool AllTrueLayerIDsInList(const TVClass_IDList* LayerIDs) const;
  // The classification of the first holding result; nil when none holds.
  TVClass_SVQ_Layer* FirstTrueLayer(const TVClass_SVQ_LayerQuery* AClass) const;

  // The compact result as a classification, packet or sequence.
  void GetExecuteResult(TSVO_VLQExecuteResult& ExecuteResult) const;
  void GetGeneralResult(TSVO_VLQExecuteResult& ExecuteResult) const;
  void GetFolgeResult(TSVO_VLQExecuteResult& ExecuteResult) const;
  void AddExecuteResultToGenDetails(const TSVO_QSSchicht& Source);
  void AddGeneralResultToGenDetails(const TSVO_QSSchicht& Source);
  // Moves Source's details to the end of these, leaving Source's list empty.
  void MoveGenDetails(TSVO_QSSchicht& Source);

  // The values of the details whose MainID APaket lists: field FldNr of the
  // layer record, or (FldNr -1) the layer variable ValueType.
  void GetGenDetailValues(const TVClass_SVQ_Paket* APaket, qint32 ValueType, qint32 FldNr,
                          double AbsAnsatz, TVorlixRealCollection& DetailValues) const;
  // "MEAN", "MIN", "MAX", "SUM" (any case); any other text the first value; 0 for none.
  static double CalcGenDetailValue(const TVorlixRealCollection& DetailValues,
                                   const QString& AFormat);

  // At most four main signs; part codes by their number.
  static void AddOneStyle(qint32 RSchraff, quint32 RSignC, quint32 RBackC, TLayerSign& ResultSign);
  static void MakeResultSign(TLayerSign& ResultSign);
  // The fill-sign set and sign parameters for a classification, packet,
  // sequence or geothermics operation.
  void GetClassSign(const TVClass_SVQ_LayerQuery* AClass,
                    const TVClass_TableStructure* TabStructure, TLayerSign& ResultSign) const;
  void GetGeneralSign(const TVClass_SVQ_LayerQuery* AClass, TLayerSign& ResultSign,
                      double AbsAnsatz, TVClass_Record* VLQParams) const;
  void GetFolgeSign(const TVClass_SVQ_LayerQuery* AClass, TLayerSign& ResultSign, double AbsAnsatz,
                    TVClass_Record* VLQParams) const;
  void GetGeothermicSign(const TVClass_SVQ_Geothermic* UsedGeothermic, TLayerSign& ResultSign,
                         double AbsAnsatz, TVClass_Record* VLQParams) const;

private:
  void SetDepthParams(double AbsAnsatz, TVClass_Record* VLQParams) const;
};

// A main result layer with its sub-layers.
class TSVO_QMSchicht {
public:
  const std::unique_ptr<TSVO_QSSchicht> MSchicht = std::make_unique<TSVO_QSSchicht>();
  TVorlixObjectCollectionBase<TSVO_QSSchicht> SubSchichten;

  double RangeMaecht() const { return MSchicht->RangeLG - MSchicht->RangeHG; }
  void SetHGLG(double AHG, double ALG);
};

class TSVO_QSchichten {
public:
  // In depth order.
  TVorlixObjectCollectionBase<TSVO_QMSchicht> Schichten;

  // Appends the main layers of NewSchichten, which is left empty.
  void AddFrom(TSVO_QSchichten& NewSchichten);
};
