// The structured ground description of an object: its borehole descriptions,
// one per description type of the standard file, each with its main layers
// and the samples whose types the standard names.
#pragma once

#include "measure/TV_UnitSystems.h"
#include "schema/dictionaries/TV_UGL_Layers.h"

#include <memory>
#include <QString>
#include <QStringList>
#include <vector>

class IVorlixRecord;
class TVClass_FieldDef;
class TVClass_FieldDefs;
class TVClass_TableStructure;
class TVClass_UGL_Conf;
class TVClass_UGL_Conf_DescriptionType;
class TVClass_UGL_Conf_Standard;
class TVClass_UGL_Conf_TransStyleSheet;
class TVClass_UGL_Conf_TransStyleSheets;

// One sample of the object's sample table as the description needs it.
struct TUGLSampleEntry {
  QString INVID;
  QString SampleType;      // record field 7
  QString SampleName;      // record field 5
  double SampleTop = 0;    // record field 3
  double SampleBottom = 0; // record field 4
};

// What a ground description asks of the data object that holds it.
class IUGLDataObject {
public:
  virtual ~IUGLDataObject() = default;
  // The samples (table type 9) whose "TESTTYPE" is among the comma-separated
  // types, in the table's order.
  virtual std::vector<TUGLSampleEntry> INVID_PrepareSampleINVIDs(const QString& ASampleTypes) = 0;
  // The table data of that table changed and must be stored.
  virtual void MarkTableUpdated(const QString& ATableDescriptor) = 0;
  // The text macro translated over a record of that structure, in the
  // program's translation language and unit system; empty when the data
  // object translates no record macros.
  virtual QString TRANSLATE_RecordData(const QString& /*AMacro*/, const IVorlixRecord& /*ARecord*/,
                                       const TVClass_TableStructure& /*AStructure*/) {
    return QString();
  }
};

class TVClass_UGL_Sample : public TV_Vorlix, public IUGLSampleOwner {
  VORLIX_CLASS(TVClass_UGL_Sample, TV_Vorlix)
public:
  QString INVID() const { return PV<TV_PropertyString>(1); }
  void SetINVID(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  TVClass_UGL_LayerData* LayerData() const { return GetChild<TVClass_UGL_LayerData>(2); }

  // Filled from the object's sample table, in the stored unit.
  QString SampleType, SampleName;
  double SampleTop = 0, SampleBottom = 0;
  double SampleLength() const { return SampleBottom - SampleTop; }

  double UGLSampleTop() const override { return SampleTop; }
  double UGLSampleLength() const override { return SampleLength(); }
  QString UGLSampleUserClassName() const override { return GetUserClassName(); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 110; }
  quint16 GetClassChangeMsg() const override { return 296; }
  QVariant GetSortValue() const override { return SampleTop; }
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;
};

class TVClass_UGL_Samples : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Samples, TV_Vorlix)
public:
  TVClass_UGL_Sample* SampleAt(qint32 AIndex) const;
  void ChangeINVID(const QString& NewPRJID, qint32 NewLOCID);
  void BuildGUIDS(bool AClear);
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 77; }
  quint16 GetClassChangeMsg() const override { return 296; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_UGL_SampleData : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_SampleData, TV_Vorlix)
public:
  TVClass_UGL_Samples* UGL_Samples() const { return GetChild<TVClass_UGL_Samples>(1); }
  TVClass_UGL_Layer* FindLayerByFromDepth(const QString& invid, double ADepth,
                                          bool AtTopOnly) const;
  void ResetWasAddedToReportFlag();
};

class TVClass_UGL_Borehole : public TV_Vorlix, public IUGLLayerOwner {
  VORLIX_CLASS(TVClass_UGL_Borehole, TV_Vorlix)
public:
  quint16 StandardID() const { return PV<TV_PropertyWord16>(1); }
  void SetStandardID(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  TVClass_UGL_LayerData* LayerData() const { return GetChild<TVClass_UGL_LayerData>(2); }
  TVClass_UGL_SampleData* SampleData() const { return GetChild<TVClass_UGL_SampleData>(3); }
  QString DescriptionTypeMacro() const { return PV<TV_PropertyString>(4); }
  void SetDescriptionTypeMacro(const QString& AValue) { SetPV<TV_PropertyString>(4, AValue); }

  // A standard-file descriptor that overrides the owning table's.
  QString FSampleGD_Config_Descriptor;
  QString FDuplicateDescriptionType;
  // The unit system in which the depths are shown.
  QString FCurrentUnitSystem = CurrentUnitSystem();

  QString UGL_Config_Descriptor() const;
  TVClass_UGL_Conf* UGL_Config() const;
  TVClass_UGL_Conf_DescriptionType* UGL_Config_DescriptionType() const;
  TVClass_UGL_Conf_Standard* UGL_Config_Standard() const override;
  quint16 UGL_StandardID() const;

  // Depths are stored in the basic unit of the object type's field "DEPTHTO"
  // (lengths within a sample: "SMPLENGTH") and shown in FCurrentUnitSystem;
  // without the field they are shown as stored, in metres with two decimals.
  double DepthValueToView(double Value, bool IsSampleDescription) const;
  double DepthValueFromView(double Value, bool IsSampleDescription) const;
  qint32 DepthValueDisplayDecimals(bool IsSampleDescription) const;
  QString DepthValueToViewString(double Value, bool IsSampleDescription) const override;
  QString DepthValueToXML(double Value, bool IsSampleDescription) const override;
  QString UnitSystemSymbol(bool IsSampleDescription, qint32 TranslateTRC) const override;
  bool UIUnitSystemSI() const;
  // Converts every stored depth into AUnitSystem, which then is the current one.
  void UNITS_UnitSystemConvert(const QString& AUnitSystem);

  // Layer texts by the standard's style sheets.
  QString XSLGenerateDescription(TV_Vorlix* UGLLayer,
                                 const TVClass_UGL_Conf_TransStyleSheet* StyleSheet,
                                 qint32 TranslateTRC) const;
  void GenerateDescription(TV_Vorlix* UGLLayer) override;
  void GenerateDescriptionComplete(bool AOverwriteUser);
  // The named pair whose macro equals AMacroName in upper case; nil when none.
  TVClass_UGL_Conf_TransStyleSheets* FindSpecialTranslationStyle(const QString& MacroName) const;
  void TranslateSpecialStyles(TV_Vorlix* UGLLayer, const TVClass_FieldDefs& Structure,
                              IVorlixRecord& DestRecord) const;
  // AWhatText is accepted for the callers' sake and not used.
  QString GetDefaultMacro(qint32 ATranslateTRC, qint32 AWhatText) const;

  // Keeps the samples in line with the data object's sample table.
  void UGL_PrepareSamples();
  void ClearAllDescriptionsAfterStandardChange();
  // The layer table of the standard file without standard properties, with
  // the depth units of the object type's "DEPTHTO"; nil without file.
  std::unique_ptr<TVClass_TableStructure> CreateLayerTableStructure() const;
  // Top, bottom, description, ground unit and unit symbol of a main layer
  // into fields 4 to 8 of a layer-table record.
  void FillOutLayerRecord(const TVClass_UGL_Layer* ALayer, IVorlixRecord* ARecord) const;
  // Whether the main layer at that depth fulfils the condition ("%" and "_"
  // wildcards); false when no layer holds the depth or without configuration.
  bool CalulateLayerSelection(double BottomDepth, const QString& Expression) const;
  void AddSpecialTranslationStyleFields(TVClass_FieldDefs& FieldDefs) const;
  void RemoveExistingDescriptionTypesFromList(QStringList& AList) const;
  void BuildGUIDS(bool AClear);
  qint32 SearchAndReplace(const QString& FieldName, const QString& SearchFor,
                          const QString& ReplaceWith);

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 23; }
  quint16 GetClassChangeMsg() const override { return 296; }
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;
  // A new borehole takes the first free description type and its samples.
  void AfterAddCollectionItem(qint32 AIndex) override;
  // On the copy: the description type the user chose, new identifiers, new texts.
  void AfterUserDuplicateCollectionItem(const TV_Vorlix* ASourceClass) override;

protected:
  void AfterInitClass() override;

private:
  // The field of the object type's core structure of the borehole's table; nil when none.
  const TVClass_FieldDef* DepthFieldDef(const QString& AFieldName) const;
};

class TVClass_UGL_Boreholes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_Boreholes, TV_Vorlix)
public:
  TVClass_UGL_Borehole* BoreholeAt(qint32 AIndex) const;
  // A new borehole with the first description type that none uses.
  TVClass_UGL_Borehole* AddBorehole();
  void UGL_PrepareSamples();
  void GenerateDescriptionComplete(bool AOverwriteUser);
  void UNITS_UnitSystemConvert(const QString& AUnitSystem);
  void BuildGUIDS(bool AClear);
  void ChangeSamplesINVID(const QString& ANewPRJID, qint32 ANewLOCID);
  bool HasLayerData() const;
  bool InvalidConfigFile() const;
  TVClass_UGL_Borehole* FindByDescriptionTypeMacro(const QString& DescriptionTypeMacro) const;
  // Lines "full name [Descriptor:macro]" of the boreholes with a description type.
  void GetDescriptionTypesAsList(const QString& Descriptor, QStringList& AList) const;
  // Lines "98", tab, AMesKennung, " ", full name, " [->SMPREP:macro]".
  void GetDescriptionTypesAsListSamples(QStringList& AList, const QString& AMesKennung) const;
  // Removes the full name of every other borehole's description type.
  void RemoveExistingDescriptionTypesFromList(QStringList& AList,
                                              const TVClass_UGL_Borehole* AUGL_Borehole) const;
  QString GetFirstAvailableDescriptionType(const QString& Config_Descriptor) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 491; }
  quint16 GetClassChangeMsg() const override { return 296; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;
  // Boreholes are only added, never copied or pasted.
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;
  // Asks the user for a free description type of the borehole's standard.
  bool BeforeUserDuplicateCollectionItem(TV_Vorlix* Item) override;

protected:
  void InitClassProperties() override;
};

// The class data of a ground-description table.
class TVClass_UGL_ObjectGroundDescription : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UGL_ObjectGroundDescription, TV_Vorlix)
public:
  TVClass_UGL_Boreholes* UGL_Boreholes() const { return GetChild<TVClass_UGL_Boreholes>(1); }
  // The standard-file descriptor of the table that holds the description.
  QString TableDescriptor() const;
  // The data object that holds the description; set by it, not owned.
  IUGLDataObject* DataObject = nullptr;
  bool InvalidConfigFile() const;
  void VObjectClassData_AfterLoad() override;
  // The class XML of a single borehole is accepted as well and added as one.
  void LoadFromClassXMLStream(TVorlixStream& S) override;
  void GUID_GenerateNew() override;
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;
};
