// The layers of a structured layer description: main layers with their
// sub-layers, each with a coded description of ground types whose property
// values are code strings against the standard's dictionaries.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>
#include <QStringList>

#include <memory>

struct _xmlNode;
class IVorlixRecord;
class TVClass_Mask;
class TVClass_Record;
class TVClass_Table;
class TVClass_TableStructure;
class TTV_ValidInfo;
enum class TCWB_GrammatikType : quint8;
class TVClass_UGL_Conf_GroundType;
class TVClass_UGL_Conf_GroundTypes;
class TVClass_UGL_Conf_Property;
class TVClass_UGL_Conf_PropertyLink;
class TVClass_UGL_Conf_Standard;
class TVClass_UGL_Layer;
class TVClass_UGL_LayerData;
class TVClass_UGL_SubLayer;

// What the layers ask of the borehole that holds them: its standard, its
// depth view and the text generation by the standard's style sheets.
class IUGLLayerOwner {
public:
  virtual ~IUGLLayerOwner() = default;
  virtual TVClass_UGL_Conf_Standard* UGL_Config_Standard() const = 0;
  virtual QString DepthValueToViewString(double AValue, bool AIsSampleDescription) const = 0;
  // The same depth for the layer XML: "." as decimal separator.
  virtual QString DepthValueToXML(double AValue, bool AIsSampleDescription) const = 0;
  virtual QString UnitSystemSymbol(bool AIsSampleDescription, qint32 ATranslateTRC) const = 0;
  virtual void GenerateDescription(TV_Vorlix* AUGLLayer) = 0;
};

// What the layers of a sample ask of the sample that holds them.
class IUGLSampleOwner {
public:
  virtual ~IUGLSampleOwner() = default;
  virtual double UGLSampleTop() const = 0;
  virtual double UGLSampleLength() const = 0;
  virtual QString UGLSampleUserClassName() const = 0;
};

class TVClass_UGL_Property : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Property, TV_Vorlix)
public:
  quint16 PropertyGUID() const { return PV<TV_PropertyWord16>(1); }
  void SetPropertyGUID(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  QString PropValue() const { return PV<TV_PropertyString>(2); }
  void SetPropValue(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString UGL_PropertyGUID() const { return PV<TV_PropertyString>(3); }
  void SetUGL_PropertyGUID(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }

  TVClass_UGL_Conf_PropertyLink* UGL_Conf_PropertyLink() const;
  TVClass_UGL_Conf_Property* UGL_Conf_Property() const;
  QString StructureFieldName() const { return QString::number(PropertyGUID()); }
  bool MainRequired() const;
  bool SubRequired() const;
  QString PropertyName() const;
  // Appends "PROPERTY" with the code string as its elements; the grammatical
  // type of the property's noun, gcgrat_unknown when none.
  TCWB_GrammatikType UGLXML(_xmlNode* ParentNode, qint32 TranslateTRC,
                            TCWB_GrammatikType CurrentGrammatikType) const;
  quint16 GetClassChangeMsg() const override { return 296; }

protected:
  void AfterInitClass() override;
};

class TVClass_UGL_Properties : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Properties, TV_Vorlix)
public:
  TVClass_UGL_Property* PropertyAt(qint32 AIndex) const;
  TVClass_UGL_Property* FindProperty(quint16 APropertyGUID) const;
  TVClass_UGL_Property* AddProperty(quint16 APropertyGUID);
  quint16 GetClassChangeMsg() const override { return 296; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_UGL_GroundType : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_GroundType, TV_Vorlix)
public:
  quint16 GroundTypeID() const { return PV<TV_PropertyWord16>(1); }
  void SetGroundTypeID(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  TVClass_UGL_Properties* UGL_Properties() const { return GetChild<TVClass_UGL_Properties>(2); }
  QString UGL_GroundTypeID() const { return PV<TV_PropertyString>(3); }
  void SetUGL_GroundTypeID(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }

  // The cached display text; empty until computed and after every name refresh.
  QString FRuntimeClassNameDescription;

  TVClass_UGL_Conf_GroundTypes* UGL_Conf_GroundTypes() const;
  TVClass_UGL_Conf_GroundType* UGL_Conf_GroundType() const;
  void GetActAndNewConfGroundType(quint16 ANewGroundTypeID, TVClass_UGL_Conf_GroundType*& AAct,
                                  TVClass_UGL_Conf_GroundType*& ANew, QStringList* AActList,
                                  QStringList* ANewList) const;
  bool CheckLooseProperties(quint16 ANewGroundTypeID, QString& ALooseNames) const;
  void PrepareNeededProperties(quint16 ANewGroundTypeID, bool ADeleteNotNeededProperties);
  void CheckCalcDescription();
  bool CheckProperties(TTV_ValidInfo& ValidInfo);
  QString UGLClassData() const { return QStringLiteral("U\t") + QString::number(GroundTypeID()); }
  void BuildGUIDS(bool AClear);
  // Appends "GROUNDTYPE" with its properties in the order of the standard's links.
  void UGLXML(_xmlNode* ParentNode, qint32 TranslateTRC) const;

  // --- Tables, records and the input mask (TV_UGL_Tables.cpp)
  // The layer structure "LOCDEPTN" with one text field per linked property
  // (named by its number); nil without standard ground type, configuration
  // or system structure. The caller owns it.
  std::unique_ptr<TVClass_TableStructure> GroundTypeTableStructureNeeded() const;
  // A parentless record with the layer's depths and the property values.
  std::unique_ptr<TVClass_Record>
  CreateRuntimeStructureRecord(const TVClass_TableStructure* ATableStructure) const;
  // Every property whose field exists takes the record's value, also an empty one.
  void FromRuntimeStructureRecord(const TVClass_TableStructure* ATableStructure,
                                  const IVorlixRecord* ARecord);
  bool CreateStructureAndRuntimeRecord(std::unique_ptr<TVClass_TableStructure>& ATableStructure,
                                       std::unique_ptr<TVClass_Record>& ARuntimeRecord) const;
  // The display text, cached in FRuntimeClassNameDescription: the data
  // object's translation of the standard ground type's macro, else its name.
  QString CreateClassNameDescriptionRecord(const IVorlixRecord* ARecord);
  // The editor's mask of the properties visible for a main or a sub-layer;
  // nil without standard ground type. The caller owns it.
  std::unique_ptr<TVClass_Mask> InputMaskNeeded(bool AForSubLayer, qint32 LabelWidth) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 63; }
  quint16 GetClassChangeMsg() const override { return 296; }
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;
  bool CollectionCompareItemID(QString& AID) const override;
  // A pasted ground type shows its new name and its layer's text follows it.
  void ExecutePasteFromClipboard(TV_Vorlix* AClipClass, TClipInsertOption AInsertOption) override;

protected:
  void AfterInitClass() override;
};

class TVClass_UGL_GroundTypes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_GroundTypes, TV_Vorlix)
public:
  TVClass_UGL_GroundType* GroundTypeAt(qint32 AIndex) const;
  TVClass_UGL_GroundType* AddGroundType(quint16 AGroundTypeID = 0);
  QString GetClassNameDescriptions() const;
  void BuildGUIDS(bool AClear);
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 211; }
  quint16 GetClassChangeMsg() const override { return 296; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_UGL_Description : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Description, TV_Vorlix)
public:
  QString InterbeddedCode() const { return PV<TV_PropertyString>(1); }
  void SetInterbeddedCode(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  TVClass_UGL_GroundTypes* UGL_GroundTypes() const { return GetChild<TVClass_UGL_GroundTypes>(2); }

  // Put on a description by a layer query.
  QString VLQ_ID, VLQ_NAME, VLQ_RESULT;
  QString AGSLegendNumber() const { return VLQ_RESULT.section(u'.', 0, 0); }

  bool IsInterbedded() const { return InterbeddedCode() != QLatin1String("no"); }
  TVClass_UGL_GroundType* MainGroundType() const;
  void CheckGroundTypeCount();
  bool HasValidInterbeddedCode() const;
  // Appends "INTERBEDDING" with one "GROUNDTYPE" per ground type.
  void UGLXML(_xmlNode* ParentNode, qint32 TranslateTRC) const;
  quint16 GetClassChangeMsg() const override { return 296; }
};

// The nearest holder of a layer object among its ancestors; nil when none.
IUGLLayerOwner* UGLLayerOwnerOf(const TV_Vorlix* AObject);
IUGLSampleOwner* UGLSampleOwnerOf(const TV_Vorlix* AObject);
TVClass_UGL_LayerData* UGLLayerDataOf(const TV_Vorlix* AObject);

class TVClass_UGL_SubLayer : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_SubLayer, TV_Vorlix)
public:
  double Top() const { return PV<TV_PropertyReal>(1); }
  void SetTop(double AValue) { SetPV<TV_PropertyReal>(1, AValue); }
  bool TopDefined() const { return GetPVBoolean(2); }
  void SetTopDefined(bool AValue) { SetPVBoolean(2, AValue); }
  double Bottom() const { return PV<TV_PropertyReal>(3); }
  void SetBottom(double AValue) { SetPV<TV_PropertyReal>(3, AValue); }
  bool BottomDefined() const { return GetPVBoolean(4); }
  void SetBottomDefined(bool AValue) { SetPVBoolean(4, AValue); }
  TVClass_UGL_Description* UGL_Description() const { return GetChild<TVClass_UGL_Description>(5); }
  QString Description() const { return PV<TV_PropertyString>(6); }
  void SetDescription(const QString& AValue) { SetPV<TV_PropertyString>(6, AValue); }
  bool PlotToGraphic() const { return GetPVBoolean(7); }
  bool TransparentGraphic() const { return GetPVBoolean(8); }
  bool UserDefinedDescription() const { return GetPVBoolean(9); }
  void SetUserDefinedDescription(bool AValue) { SetPVBoolean(9, AValue); }
  bool AtDefined() const { return GetPVBoolean(10); }
  void SetAtDefined(bool AValue) { SetPVBoolean(10, AValue); }
  QString UGL_SubLayerGUID() const { return PV<TV_PropertyString>(11); }
  void SetUGL_SubLayerGUID(const QString& AValue) { SetPV<TV_PropertyString>(11, AValue); }
  QString UGL_SubLayerStreamGUID() const { return PV<TV_PropertyString>(12); }
  void SetUGL_SubLayerStreamGUID(const QString& AValue) { SetPV<TV_PropertyString>(12, AValue); }

  bool MustCalcDescription = false;

  bool IsSampleLayer() const { return UGLSampleOwnerOf(this) != nullptr; }
  TVClass_UGL_Layer* MainLayer() const;
  double TopCalculated() const;
  double BottomCalculated() const;
  double RemarkDepth() const;
  QString DescriptionWithoutLF() const;
  void GenerateDescription();
  void CheckAutoCalcDescription();
  QString LayerPreviewText() const;
  void BuildGUIDS(bool AClear);
  void UGLXML(_xmlNode* ParentNode, qint32 TranslateTRC) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 210; }
  quint16 GetClassChangeMsg() const override { return 296; }
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;
  bool CollectionCompareItemID(QString& AID) const override;

protected:
  void AfterInitClass() override;
};

class TVClass_UGL_SubLayers : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_SubLayers, TV_Vorlix)
public:
  TVClass_UGL_SubLayer* SubLayerAt(qint32 AIndex) const;
  TVClass_UGL_SubLayer* AddSubLayer();
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 44; }
  quint16 GetClassChangeMsg() const override { return 296; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_UGL_Layer : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Layer, TV_Vorlix)
public:
  double Bottom() const { return PV<TV_PropertyReal>(1); }
  void SetBottom(double AValue) { SetPV<TV_PropertyReal>(1, AValue); }
  TVClass_UGL_Description* UGL_Description() const { return GetChild<TVClass_UGL_Description>(2); }
  TVClass_UGL_SubLayers* UGL_SubLayers() const { return GetChild<TVClass_UGL_SubLayers>(3); }
  QString Description() const { return PV<TV_PropertyString>(4); }
  void SetDescription(const QString& AValue) { SetPV<TV_PropertyString>(4, AValue); }
  bool UserDefinedDescription() const { return GetPVBoolean(5); }
  void SetUserDefinedDescription(bool AValue) { SetPVBoolean(5, AValue); }
  QString GroundUnit() const { return PV<TV_PropertyString>(6); }
  void SetGroundUnit(const QString& AValue) { SetPV<TV_PropertyString>(6, AValue); }
  QString UnitSymbol() const { return PV<TV_PropertyString>(7); }
  void SetUnitSymbol(const QString& AValue) { SetPV<TV_PropertyString>(7, AValue); }
  QString UGL_LayerGUID() const { return PV<TV_PropertyString>(8); }
  void SetUGL_LayerGUID(const QString& AValue) { SetPV<TV_PropertyString>(8, AValue); }
  QString UGL_LayerStreamGUID() const { return PV<TV_PropertyString>(9); }
  void SetUGL_LayerStreamGUID(const QString& AValue) { SetPV<TV_PropertyString>(9, AValue); }

  bool MustCalcDescription = false;
  bool WasAddedToReport = false;
  bool RuntimeEmptySampleLayer = false;
  // The noun's grammatical type found when the layer's XML was last written;
  // sub-layers without a noun of their own agree with it.
  TCWB_GrammatikType LastFoundedGrammatik{};

  bool IsSampleLayer() const { return UGLSampleOwnerOf(this) != nullptr; }

  double Top() const;
  double TopSampleLayer() const;
  double BottomSampleLayer() const;
  QString TopDisplayText() const;
  QString BottomDisplayText() const;
  QString DescriptionWithoutLF() const;
  QString FullLayerDescription() const;
  TVClass_UGL_Layer* GetPreviousLayer() const;
  TVClass_UGL_Layer* GetNextLayer() const;
  void GenerateDescription();
  void CheckAutoCalcDescription();
  void CheckAutoCalcDescriptionNextLayer();
  bool CheckInsertToGraphic(bool AutoRange, double RangeTop, double RangeBottom, double& NewTop,
                            double& NewBottom) const;
  QString LayerPreviewText() const;
  void BuildGUIDS(bool AClear);
  // Appends "MAINLAYER" with its interbedding and sub-layers.
  void UGLXML(_xmlNode* ParentNode, qint32 TranslateTRC);

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return IsSampleLayer() ? 210 : 43; }
  quint16 GetClassChangeMsg() const override { return 296; }
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;
  bool CollectionCompareItemID(QString& AID) const override;
  // Only pasting a whole layer changes it: the clipboard layer's content
  // replaces its own (without sub-layers inside a sample).
  void ExecutePasteFromClipboard(TV_Vorlix* AClipClass, TClipInsertOption AInsertOption) override;

protected:
  void AfterInitClass() override;
};

class TVClass_UGL_Layers : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Layers, TV_Vorlix)
public:
  TVClass_UGL_Layer* LayerAt(qint32 AIndex) const;
  TVClass_UGL_Layer* AddLayer(double ABottom);
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 11; }
  quint16 GetClassChangeMsg() const override { return 296; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_UGL_LayerData : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_LayerData, TV_Vorlix)
public:
  TVClass_UGL_Layers* UGL_Layers() const { return GetChild<TVClass_UGL_Layers>(1); }
  double MaxDepth() const;
  TVClass_UGL_Conf_Standard* UGL_Conf_Standard() const;
  QString InterbeddedDictionaryName() const;
  QString UnitSymbolDictionaryName() const;
  QString LayerUserClassName(const TVClass_UGL_Description* ADescription) const;
  TVClass_UGL_Layer* FindMainLayerByDepth(double ADepth) const;
  // One row per main layer followed by its sub-layers, in the layer table
  // structure with standard properties; nothing without borehole or configuration.
  void CreateVorlixLayerTable(TVClass_Table* ALayerTable) const;
  // Appends top, bottom and unit of every main layer of that ground unit.
  bool FindAllLayerByGroundUnitName(const QString& AGroundUnit, TVClass_Table* ADepthTab) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 28; }
  quint16 GetClassChangeMsg() const override { return 296; }
};
