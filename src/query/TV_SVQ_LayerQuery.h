// A layer query: the content of one ".VLQ" file or of an object type's
// syntax-class file (".VLS"): its definitions and execution options.
#pragma once

#include "core/TV_OBJ.h"
#include "core/VorlixCollections.h"
#include "query/TV_SVQ_Definitions.h"
#include "query/TV_SVQ_Execute.h"
#include "util/Ext_Str_Numbers.h" // TVorlixFieldType

#include <functional>
#include <QStringList>

class TSVO_LayerPics;
class TSVQ_Classification;
class TSVO_QMSchicht;
class TSVO_QSchichten;
class TSVO_QSSchicht;
class TVClass_Record;
class TVClass_Table;
class TVClass_TableStructure;
class TVClass_SVQ_Clausel;

// Translates a value reference of a layer condition for one layer record into
// its text; AKind receives the field type of the value.
using TSVQ_TranslateRecordData =
    std::function<QString(const QString& AToken, const TVClass_Record* ARecord,
                          const TVClass_TableStructure* AStructure, TVorlixFieldType& AKind)>;

// The replacement of a value reference AToken whose value is AValue of kind
// AKind: numbers as they stand ("NumericNULL" when empty, or the "(1=1)" /
// "(1=0)" of a "[NULL<op><number>]" suffix), any other value a quoted literal.
QString SVQ_LayerValueReplacement(const QString& AToken, const QString& AValue,
                                  TVorlixFieldType AKind);
// AText with every token of AParamList ("token<tab>replacement") replaced,
// ignoring case.
QString SVQ_ReplaceLayerParams(const QString& AText, const QStringList& AParamList);

// What the layer query needs to know of the object whose layers it evaluates.
struct TVorlixObjectLayerQueryInfo {
  qint32 ObjectID = 0;
  QString ObjectDescriptor;
  double GroundWaterLevel = 0;
  bool HasGroundWaterLevel = false;
  double BoreholeElevation = 0;
  TSVQ_TranslateRecordData OnTranslateRecordData;
};

class TVClass_SVQ_LayerQuery : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_SVQ_LayerQuery, TV_Vorlix)
public:
  QString ObjectTypeDesc() const { return PV<TV_PropertyString>(1); }
  void SetObjectTypeDesc(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString SignDesc() const { return PV<TV_PropertyString>(2); }
  void SetSignDesc(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  double ModifyTimeStamp() const { return PV<TV_PropertyDateTime>(3); }
  void SetModifyTimeStamp(double AValue) { SetPV<TV_PropertyDateTime>(3, AValue); }
  TVClass_SVQ_Definitions* Definitions() const { return GetChild<TVClass_SVQ_Definitions>(4); }
  TVClass_SVQ_Execute* Execute() const { return GetChild<TVClass_SVQ_Execute>(5); }

  // "Vorlix-VLQOBJECT", older record number 3627.
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 22; }
  // Reads the current class stream; files up to version 7 hold the older
  // record, which is converted.
  void LoadVorlixClassFromStream(TVorlixStream& S) override;
  void ConvertOlderQuery(const TSVQ_Classification& AOlder);
  // Refuses to delete a clause that a layer classification references, and a
  // layer classification that confines sub-layers or belongs to a classification.
  bool CanDeleteCollectionItem(TV_Object* AItem, QString& AMessageText) override;
  // The consistency rules of an edited sub-layer search.
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;

  // --- Execution (TV_SVQ_LayerQuery_Execute.cpp)
  // Called before every execution for a new object.
  void SVQMain_InitLayerQueryExecute(const TVorlixObjectLayerQueryInfo& AInfo) {
    VorlixObjectInfo = AInfo;
  }
  // Adds the clause references ("$<id>:") and value references ("$name$") of
  // AInhalt to AParamList, each once; with AIDsOnly the clause references only.
  static void AddLayerParamsToList(const QString& AInhalt, QStringList& AParamList, bool AIDsOnly);
  static bool IsClauselID(const QString& S);
  // The id between the first and the last character; -1 when that is no integer.
  static qint32 GetClauselID(const QString& S);
  // The classification of that id; nil when none.
  TVClass_SVQ_Operation* FindClassification(quint16 AnID) const;
  // Fills ClassLayers with the layer classifications the classification
  // evaluates, including those its sub-layer rules name.
  void PrepareClassLayers(quint16 AnID);

  // Executes operation AOperationID of kind OpType on all layers of
  // LayerTable and appends one "VLQLAYER" row per result layer to ResTab.
  // True only when every layer could be evaluated.
  bool SVQMain_CalcOperationLayer(TSVQ_Operation OpType, const TVClass_Table* LayerTable,
                                  quint16 AOperationID, const QString& PrjID, qint32 VLQ_ID,
                                  TVClass_Table* ResTab, TSVQ_CalculationOptions Options,
                                  bool& HasNotUniqueIDS);

  // Executes the operation for the depth range AVon to ABis (every layer
  // unclipped with AAuto) and appends one picture per result layer.
  TSVQ_ClassError SVQMain_CalcClassificationSign(TSVQ_Operation OpType,
                                                 const TVClass_Table* LayerTable, double AVon,
                                                 double ABis, bool AAuto, quint16 AOperationID,
                                                 TSVO_LayerPics* AResDINPic);

  TVorlixIntegerCollection ClassLayers{false};
  TVorlixIntegerCollection GeneralPakete{false};
  TVorlixObjectLayerQueryInfo VorlixObjectInfo;

  // --- Steps of an execution, shared with the packet, sequence and
  // calculation operations and the layer preview.
  void PrepareClassification(quint16 AnID);
  // The clause and value references of the evaluated layer classifications
  // (all of them for AnID 0); marks which result expressions use depths.
  void CollectLayerParams(quint16 AnID, QStringList& AParamList, bool AIDsOnly);
  // Builds the result layers of LayerTable (only ALayerRecord when given;
  // with ARangeMode those within AVon to ABis, unclipped with AAuto) and evaluates them.
  TSVQ_ClassError ExecuteClassification(quint16 AnID, const TVClass_Table* LayerTable,
                                        TVClass_Record* ALayerRecord, bool ARangeMode, double AVon,
                                        double ABis, bool AAuto, TSVO_QSchichten& AResult);
  // One result layer with its components; without ARangeMode its range is its depths.
  void AddLayerRecord(const TVClass_Table* LayerTable, TVClass_Record* ALayerRecord,
                      double ARangeHG, double ARangeLG, bool ARangeMode, TSVO_QSchichten& AResult);
  bool CalculateLayers(quint16 AnID, const TVClass_TableStructure* ATabStructure,
                       TSVO_QSchichten& AResult);
  bool CalculateLayer(quint16 AnID, const TVClass_TableStructure* ATabStructure,
                      TSVO_QSSchicht& ALayer);
  // Each entry of AParamList gets a tab and its replacement for ALayer.
  void TranslateLayerParams(quint16 AnID, const TVClass_TableStructure* ATabStructure,
                            QStringList& AParamList, TSVO_QSSchicht& ALayer, bool& AFailed);
  TVClass_SVQ_Clausel* FindClausel(quint16 AnID) const;

  // The query is an object type's syntax class.
  bool IsSyntax = false;
  // The file the query was loaded from.
  QString SourceFile;

protected:
  void CreateRuntimeFields() override { IsSyntax = false; }
  void InitHelp() override { SetHelpClassID(6358); }
};
