// The measurement data type: one kind of measurement or laboratory data that
// objects carry (a water analysis, a sieve analysis, a logger time series).
// It names its database tables, lays out the record columns (eight system
// columns, then the parameters of its groups) and holds its programs,
// formulas, rules, comparison lists and sub data types.
#pragma once

#include "core/TV_OBJ.h"
#include "schema/TV_SchemaTypes.h"

#include <functional>
#include <memory>
#include <QMap>
#include <QString>
#include <QStringList>

class TVClass_FieldDef;
class TVClass_FieldDefs;
class TVClass_TableStructure;
class TVClass_LocalizeStrings;
class TVClass_CodeScanConfig;
class TVClass_MeasurementParameterGroups;
class TVClass_MeasurementDataTypeGroups;
class TVClass_MeasurementDataTypeLoadOptions;
class TVClass_CalcFormulas;
class TVClass_Plausibilities;
class TVClass_MesPrograms;
class TVClass_MesProgram;
class TVClass_ShortCut;
class TVClass_CompListGroups;
class TVClass_CompList;
class TVClass_IDList;
class TVClass_MeasurementDataType;
class TVClass_MeasurementDataTypeDiffs;
class TVClass_VorlixTree;
class TVClass_VorlixTreeNode;
class TVDO_DF_ExecuteCommand;
class IVorlixRecord;

// What owned objects (formulas, parameter groups, comparison lists) ask their data type.
class IVorlixMeasurementDataType {
public:
  virtual ~IVorlixMeasurementDataType() = default;
  virtual QString MESPARAM_DATTYPE_GetFieldLongDisplay(const QString& AName) const = 0;
  virtual bool INFO_FrameCanEdit() const = 0;
};

enum TMESDescriptionType : quint8 { mesdest_NotDefined = 0, mesdest_System = 1, mesdest_Database = 2 };

// What a data type asks the measurement description above it.
class IVorlixMeasurementDescription {
public:
  virtual ~IVorlixMeasurementDescription() = default;
  virtual TMESDescriptionType GetMeasurementDescriptionType() const = 0;
  // The first investigation type listing the data type; empty when none does.
  virtual QString FindFirstInvTypeDescriptor(const QString& ADataTypeDesc) const = 0;
  virtual void GetInvTypesOfDataType(const QString& ADataTypeDesc, QStringList& AList) const = 0;
  virtual qint32 DATATYPE_COMPLEX_ResourceLanguage(const QString& ADataTypeDesc) const = 0;
  // What the validation of a data type needs.
  virtual TVClass_MeasurementDataType* FindDataTypeAnyDepth(const QString& ADescriptor) const = 0;
  virtual bool HasInvTypeListing(const QString& ADataTypeDesc) const = 0;
  virtual void AddSubDataTypesToInvTypes(const TVClass_MeasurementDataType* ADataType) = 0;
  virtual void RemoveUselessDataTypesFromInvTypes() = 0;
};

// The system measurement description's data type of a descriptor (any
// depth), as the start-up installs the look-up; nil while there is none.
using TSystemDataTypeLookup = std::function<TVClass_MeasurementDataType*(const QString&)>;
void SetSystemDataTypeLookup(TSystemDataTypeLookup ALookup);
TVClass_MeasurementDataType* FindSystemDataType(const QString& ADescriptor);

// The built-in structures DATTABS, MESREGEXT, LDMVAL, LDMTXT and LDMDAT that
// the column layout copies from; nil for an unknown descriptor.
TVClass_TableStructure* MeasurementSystemStructure(const QString& ADescriptor);

enum TDataTypeFieldListType : quint8 {
  dtfltp_CompleteTable = 0,
  dtfltp_DatabaseTable = 1,
  dtfltp_UserParameters = 2,
  dtfltp_ParametersOnly = 3,
};

enum TDataTypeTableType : quint8 { dttt_tab01 = 0, dttt_val = 1, dttt_txt = 2, dttt_dat = 3 };

// The state of a query that joins a root data type with sub data types.
class TComplexDataTypeJoin {
public:
  TComplexDataTypeJoin();
  ~TComplexDataTypeJoin();
  bool Selected = false;
  bool HasSelectedSubs = false;
  std::unique_ptr<TVClass_TableStructure> ComplexStructure;
  qint32 DataTypeStart = -1;
  qint32 DataTypeEnd = -1;
  qint32 DataTypeSMPID = -1;
  qint32 DataTypeParentSMPID = -1;
};

class TVClass_MeasurementDataType : public TV_Vorlix, public IVorlixMeasurementDataType {
  VORLIX_CLASS(TVClass_MeasurementDataType, TV_Vorlix)
public:
  ~TVClass_MeasurementDataType() override;

  // Bits of Options.
  enum TDataTypeOption : qint32 {
    dto_ListCompare = 0,
    dto_LDM = 2,
    dto_ShowIonBalance = 4,
    dto_WithoutDateTime = 5,
    dto_WithoutName = 6,
    dto_Hidden = 8,
    dto_ReadOnly = 9,
    dto_WithoutTime = 10,
    dto_ExtendedParameters = 11,
    dto_System = 12,
    dto_VorlixClass = 13,
    dto_LabCondition = 14,
    dto_DescribeStateOrDefaults = 15,
    dto_QualityCheck = 16,
    dto_VorlixGUID = 17,
    dto_UseTimpStamp = 18,
    dto_RecordChangeProtocol = 19,
    dto_AutoCreate = 20,
  };
  // The system columns of every record, in column order.
  static const QStringList& SystemFieldNames();
  static constexpr qint32 MESPARAM_DATATYPE_ParameterStart() { return 8; }

  // --- Stored properties and children
  QString Descriptor() const { return GetPVString(1); }
  void SetDescriptor(const QString& AValue) { SetPVString(1, AValue); }
  QString PlainDisplayName() const { return GetPVString(2); }
  void SetPlainDisplayName(const QString& AValue) { SetPVString(2, AValue); }
  quint32 Options() const { return GetPVWord32(3); }
  void SetOptions(quint32 AValue) { SetPVWord32(3, AValue); }
  TVClass_MeasurementParameterGroups* MeasurementParameterGroups() const;
  TVClass_CalcFormulas* CalcFormulas() const;
  TVClass_Plausibilities* Plausibilities() const;
  TVClass_MesPrograms* MesPrograms() const;
  TVClass_ShortCut* ShortCut() const;
  TVClass_CompListGroups* CompareLists() const;
  QString GUID() const { return GetPVString(10); }
  void SetGUID(const QString& AValue) { SetPVString(10, AValue); }
  TVClass_MeasurementDataTypeGroups* MeasurementDataTypeGroups() const;
  QString SortField() const { return GetPVString(14); }
  void SetSortField(const QString& AValue) { SetPVString(14, AValue); }
  bool SortFieldDown() const { return GetPVBoolean(15); }
  void SetSortFieldDown(bool AValue) { SetPVBoolean(15, AValue); }
  TVClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
  TVClass_MeasurementDataTypeLoadOptions* LoadOptions() const;
  TVClass_CodeScanConfig* CodeScanConfig() const;

  // --- Run-time fields
  qint32 RecordCount = -1;
  bool DicsLoaded = false;
  TComplexDataTypeJoin* ComplexDataTypeJoin() const { return FComplexDataTypeJoin.get(); }
  double LastUserRulerMinDate = -1.0;
  double LastUserRulerMaxDate = -1.0;
  bool LastUserRulerMaxDateSet = false;

  // --- Tree and identity
  void COMPLEX_GetPointer(TVorlixObjectRefCollection<TVClass_MeasurementDataType>& AList);
  // Deep copies in tree order; the caller's collection owns them.
  void COMPLEX_GetCopy(TV_Vorlix* ACollection) const;
  static void COMPLEX_RemovePointer(
      std::unique_ptr<TVorlixObjectRefCollection<TVClass_MeasurementDataType>>& AList);
  TVClass_MeasurementDataType* INFO_GetParentDataType() const;
  bool INFO_HasParentDataType() const { return INFO_GetParentDataType() != nullptr; }
  bool INFO_IsSubDatType() const { return INFO_HasParentDataType(); }
  bool INFO_IsRootDataType() const { return !INFO_HasParentDataType(); }
  TVClass_MeasurementDataType* INFO_GetRootDataType();
  bool INFO_HasSubDataTypes() const;
  TVClass_MeasurementDataType* INFO_FindDirectChildDataType(const QString& ADescriptor) const;
  qint32 INFO_COMPLEX_DataTypeCount() const;
  void INFO_COMPLEX_GetDescriptors(QStringList& AList, bool AIncludeRoot) const;
  bool INFO_HasParentDatabase() const;
  TMESDescriptionType GetDescriptionType() const;
  TMESDescriptionType DescriptionType() const { return GetDescriptionType(); }
  QString INFO_FindFirstInvTypeDescriptor() const;
  void INVTYPES_GetList(QStringList& AList) const;
  qint32 INFO_Language() const;

  // --- Names
  QString GetDisplayNameCLDefault() const;
  QString DisplayNameCLDefault() const { return GetDisplayNameCLDefault(); }
  QString GetDisplayNameIPLocalized() const;
  QString GetDisplayNameUIWithDescriptor() const;

  // --- Options
  bool GetOption(TDataTypeOption ABit) const { return GetItemOption(3, ABit); }
  void SetOption(TDataTypeOption ABit, bool AValue) { SetItemOption(3, ABit, AValue); }
  bool Option_ListCompare() const { return GetOption(dto_ListCompare); }
  bool Option_LDM() const { return GetOption(dto_LDM); }
  bool Option_SDM() const { return !Option_LDM(); }
  bool Option_ShowIonBalance() const { return GetOption(dto_ShowIonBalance); }
  bool Option_WithoutDateTime() const { return GetOption(dto_WithoutDateTime); }
  bool Option_WithDateTime() const { return !Option_WithoutDateTime(); }
  bool Option_WithoutName() const { return GetOption(dto_WithoutName); }
  bool Option_WithName() const { return !Option_WithoutName(); }
  bool Option_Hidden() const { return GetOption(dto_Hidden); }
  bool Option_ReadOnly() const { return GetOption(dto_ReadOnly); }
  bool Option_WithoutTime() const { return GetOption(dto_WithoutTime); }
  // Looks only at bit 10, not at bit 5.
  bool Option_WithTime() const { return !Option_WithoutTime(); }
  bool Option_ExtendedParameters() const { return GetOption(dto_ExtendedParameters); }
  bool Option_System() const { return GetOption(dto_System); }
  bool Option_VorlixClass() const { return GetOption(dto_VorlixClass); }
  bool Option_LabCondition() const { return GetOption(dto_LabCondition); }
  bool Option_DescribeStateOrDefaults() const { return GetOption(dto_DescribeStateOrDefaults); }
  bool Option_QualityCheck() const { return GetOption(dto_QualityCheck); }
  bool Option_VorlixGUID() const { return GetOption(dto_VorlixGUID); }
  bool Option_UseTimpStamp() const { return GetOption(dto_UseTimpStamp); }
  bool Option_RecordChangeProtocol() const { return GetOption(dto_RecordChangeProtocol); }
  bool Option_AutoCreate() const { return GetOption(dto_AutoCreate); }
  void TABLE_SetLDM() { SetOption(dto_LDM, true); }
  void TABLE_SetSDM() { SetOption(dto_LDM, false); }
  void MODEL_COMPLEX_Set(bool ASDM);

  bool INFO_IsGeotechnical() const;
  bool INFO_IsGrainSize() const { return Descriptor() == QLatin1String("G78"); }
  bool INFO_UseTimeStamp() const;
  bool INFO_NeedMESREGExtension() const;
  bool INFO_HasTimeStampParameter() const;
  bool INFO_SupportsTimeLineRuler() const;
  bool INFO_HasCodeScanSupport() const;
  bool INFO_CanImportData() const;
  bool GetCanChangeSystemDT() const;
  void SetCanChangeSystemDT(bool AValue) { SetPVBoolean(16, AValue); }
  bool INFO_CanChangeDataModell() const;
  bool INFO_CanAddParameters() const { return INFO_CanChangeDataModell(); }
  bool INFO_FrameCanEdit() const override;

  // --- Tables
  QString INFO_TableTab01() const { return Descriptor() + QStringLiteral("TAB01"); }
  QString INFO_TableTab02() const { return Descriptor() + QStringLiteral("TAB02"); }
  QString INFO_TableVal01() const { return Descriptor() + QStringLiteral("VAL01"); }
  QString INFO_TableTxt01() const { return Descriptor() + QStringLiteral("TXT01"); }
  QString INFO_TableDat01() const { return Descriptor() + QStringLiteral("DAT01"); }
  QString INFO_GetModelName() const;

  // --- Field definitions and columns
  void FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TVClass_FieldDefs* AFieldDefs,
                                              TDataTypeFieldListType AListKind) const;
  void FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(TDataTypeTableType ATableKind,
                                                   TVClass_FieldDefs* AFieldDefs) const;
  qint32 FIELDDEFS_DATTYPE_FindFieldIndex(const QString& AName) const;
  TVClass_FieldDef* FIELDDEFS_DATTYPE_FindFieldDef(const QString& AName, qint32& AIndex) const;
  TVClass_FieldDef* FIELDDEFS_DATTYPE_FindFieldDef(const QString& AName) const;
  TVClass_FieldDef* MESPARAM_DATTYPE_FindFieldDef(const QString& AName) const;
  bool MESPARAM_DATTYPE_HasField(const QString& AName) const {
    return MESPARAM_DATTYPE_FindFieldDef(AName) != nullptr;
  }
  QString MESPARAM_DATTYPE_GetFieldLongDisplay(const QString& AName) const override;
  TVClass_FieldDef* MESPARAM_DATTYPE_FindFieldDefByIndex(qint32 AColumn) const;
  TVClass_FieldDef* MESPARAM_DATTYPE_FindFieldDefByParamID(quint32 AID) const;
  qint32 MESPARAM_DATTYPE_FindDEPTHFieldIndex() const;
  QString MESPARAM_DATTYPE_GetOffsetFieldName() const;
  bool MESPARAM_DATTYPE_HasOffsetField() const {
    return !MESPARAM_DATTYPE_GetOffsetFieldName().isEmpty();
  }
  qint32 MESPARAM_DATTYPE_GetOffsetFieldIndex() const;
  TVClass_FieldDef* MESPARAM_DATTYPE_GetOffsetField(qint32& AIndex) const;
  void MESPARAM_DATTYPE_BuildGridFields(const QStringList& AFieldNames, TVClass_IDList* AGridFields,
                                        const QString& AGroupDescriptor) const;
  void FIELDDEFS_GetFieldNames(TVorlixStringObjects& AList,
                               TLTO_BuildFieldListOptions AOptions) const;
  qint32 INFO_FieldCount() const;
  qint32 MESPARAM_DATATYPE_Count() const;
  qint32 MESPARAM_COMPLEX_Count() const;
  void PARAMS_GetNames(TVorlixStringObjects& AList) const;
  qint32 EDIT_GetFixedCol() const;

  // --- Parameter ids (new ids start above 50000)
  // Renumbers repeated and zero ids from ALastID + 1 on; true when none changed.
  bool MESPARAM_DATATYPE_CheckParamIDs(quint32 ALastID);
  quint32 MESPARAM_COMPLEX_PARAMID_GetHighest() const;
  void MESPARAM_COMPLEX_PARAMID_ClearAll();
  void MESPARAM_COMPLEX_PARAMID_Actualize(quint32 AHighestID);
  // The unit as compared between data types: index and "@" suffixes cut,
  // "2" and "3" written as superscripts ("m3/s" is "m³/s").
  static QString MESPARAM_NormalizeUnit(const QString& AUnit);

  // --- Parameter maintenance (COMPLEX: the subtree in tree order)
  // Parameter id -> column in the complete field list; a repeated id raises.
  void FIELDDEFS_GetParamIDMap(QMap<quint32, qint32>& AMap) const;
  void MESPARAM_DATATYPE_DropFields(const TVClass_FieldDefs* AFieldDefs);
  void MESPARAM_DATTYPE_ReduceOnFieldDefs(const TVClass_FieldDefs* AFieldDefs);
  void MESPARAM_DATTYPE_ReduceOnFieldList(const QStringList& AFieldNames);
  void MESPARAM_DATTYPE_ReduceOnProperty(const QString& AProperty);
  qint32 MESPARAM_DATATYPE_FieldDefsByFieldList(TVClass_FieldDefs* ATarget,
                                                const QStringList& AFieldNames) const;
  void MESPARAM_DATATYPE_ReduceListByLabor(QStringList& AFieldNames, const QString& ALaboratory) const;
  void MESPARAM_DATTYPE_GetByProperty(QStringList& AList, const QString& AProperty) const;
  void MESPARAM_DATTYPE_AddFieldDef(const TVClass_FieldDef* AFieldDef);
  void MESPARAM_DATTYPE_AddFieldDefs(const TVClass_FieldDefs* AFieldDefs);
  void MESPARAM_DATTYPE_ClearAllParameters();
  void MESPROGRAMS_ClearEmptyPrograms();
  // Field_Grp follows the group that holds the parameter.
  void FIXInvalidFieldDefGroup();
  TVClass_FieldDef* ImportFromXLSGetFieldDefAndGroup(const QString& AGroupName,
                                                     const QString& AFieldName);
  void MESPARAM_RemoveUnselected();
  void MESPARAM_COMPLEX_RemoveUnselected();
  void MESPARAM_COMPLEX_ResetValueCount();
  void MESPARAM_COMPLEX_SetStateIndexes(qint32 AValue);
  qint32 MESPARAM_COMPLEX_CountStateIndexes(qint32 AValue) const;
  void MESPARAM_COMPLEX_GetDataTypeFieldDefs(TVClass_FieldDefs* ATarget) const;
  QString MESPARAM_COMPLEX_WithoutParameters() const;
  // Asks the system description's data type of this descriptor.
  bool MESPARAM_DATTYPE_HasProperty(const QString& AProperty) const;
  bool MESPARAM_DATTYPE_PropertyIsUnique(const QString& AProperty, const QString& AValue,
                                         const QString& AFieldName) const;
  bool MESPARAM_DATTYPE_FieldLongIsUnique(const QString& ALongName, const QString& AFieldName) const;
  void MESPARAM_COMPLEX_GetFieldsWithReservedName(TVClass_FieldDefs* ATarget) const;
  void MESPARAM_COMPLEX_BuildFieldListWithReservedName(QStringList& AList) const;
  QString MESPARAM_COMPLEX_BuildFieldListWithReservedNameMessage() const;
  // False, with caption and message filled, when field names are reserved words.
  bool CheckClassWarning(QString& ACaption, QString& AMessage) const;
  bool DICT_Need(const QString& ADictionary) const;
  void DICT_COMPLEX_GetList(QStringList& AList) const;
  void MESPARAM_COMPLEX_ChangeDictionaryItemDescriptor(const QString& AOld, const QString& ANew);
  void COMPLEX_CopyUnitSystem(const QString& ASourceGUID, const QString& ADestinationGUID);
  void COMPLEX_RemoveUnitSystem(const QString& AGUID);
  bool COMPLEX_HasUnitSystem(const QString& AGUID) const;
  void COMPLEX_ConvertDynamicUnitToUCSSystem();
  void COMPLEX_DetectUnknownUnitSymbols(QStringList& AProtocol) const;
  void MESPARAM_DATTYPE_PrepareGraphicStructure(const QString& AUnitSystemGUID);
  void CALCFORMULAS_COMPLEX_GetListInstall(QStringList& AFileNames) const;
  void PrepareLocalizeStrings(const TVClass_MeasurementDataType* ASource);
  void OPTIONS_Update(const TVClass_MeasurementDataType* ASource, TDataTypeOption ABit);
  void OPTIONS_AssignSystemOptionsToDatabase(const TVClass_MeasurementDataType* ASource);
  void SYSTEM_UpdateParameterViews(const TVClass_MeasurementDataType* ASource);
  // The differences of this (destination) data type against ASource, sorted.
  void CalculateDataTypeDiffs(const TVClass_MeasurementDataType* ASource,
                              TVClass_MeasurementDataTypeDiffs* ADiffs) const;

  // --- Records and grid columns (a nil record is left alone)
  // The "[MESDEFAULTS]" text of a record, one entry per line.
  void EDIT_GetDefaultRecordText(const IVorlixRecord* ARecord, QStringList& ALines) const;
  void EDIT_SetDefaultRecordText(IVorlixRecord* ARecord, const QStringList& ALines) const;
  void EDIT_SetRecordDefaults(IVorlixRecord* ARecord) const;
  void EDIT_SetRecordTimeStamp(IVorlixRecord* ARecord, double ADateTime) const;
  void EDIT_PrepareINVIDField(TVClass_TableStructure* AStructure, const QString& ADictionary,
                              bool AINVIDReadOnly) const;
  // Puts INVID, SMPNAME, SMPDATE and SMPTIME (where they apply) in front.
  void EDIT_CheckAddIdentFields(TVClass_IDList* AColumns, bool AShowINVID) const;
  void EDIT_PrepareSubDataTypeFields(const TVClass_TableStructure* AStructure,
                                     TVClass_IDList* AColumns) const;

  // --- Parameter trees and relation rows
  void BuildParameters(TVClass_VorlixTree* ATree, TVClass_VorlixTreeNode* AParentNode,
                       const QString& APrefix, TLTO_BuildFieldListOptions AOptions);
  bool BuildParameterTree(TV_Vorlix* AObject, qint32 APropertyID, TVClass_VorlixTree* ATree,
                          QString& AHint) override;
  bool ParameterTreeWithCAS() const override;
  // One row per node of the tree (data types and data-type groups), ids from AStartID.
  void COMPLEX_BuildRelations(TVDO_DF_ExecuteCommand* ACommand, qint32 AStartID) const;

  // --- Checks
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
  // Raises on a repeated group descriptor (6843) or field name (8331) in the subtree.
  void COMPLEX_CheckBasicDataTypeDefs() const;

  // --- Measurement programs
  TVClass_MesProgram* MESPROGRAM_Get(const QString& AName) const;
  TVClass_MesProgram* MESPROGRAM_GetStandard() const;
  void MESPROGRAMS_GetList(QStringList& AList) const;
  // Copies of the program's fields in its order; fields the data type lacks are skipped.
  void MESPROGRAMS_GetFieldDefs(const QString& AProgramName, TVClass_FieldDefs* AFieldDefs) const;
  // The "[FIELDLISTS]" text file: a "[name]" line per program, then its fields.
  void MESPROGRAMS_Export(const QString& AFileName) const;
  // Appends the file's programs; a name already present gets " (n)". A file
  // with another first line is passed over silently.
  void MESPROGRAMS_Import(const QString& AFileName);

  // The "[COMPLIST]" text file of one comparison list; the export writes
  // nothing for a list outside a group, the import replaces the list's names
  // and fields and skips lines whose parameter or number is unknown.
  void COMPLIST_ExportToFile(const QString& AFileName, const TVClass_CompList* AList) const;
  void COMPLIST_ImportFromFile(const QString& AFileName, TVClass_CompList* AList) const;

  // Unit-system settings of all parameters of the data type (not its subtree).
  void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestinationGUID);
  bool HasUnitSystem(const QString& AGUID) const;
  void RemoveUnitSystem(const QString& AGUID);

  // --- Overridden operations
  QString GetUserClassName() const override;
  QVariant GetSortValue() const override { return GetDisplayNameCLDefault(); }
  qint32 GetImageIndex() const override { return 111; }
  qint32 GetLanguageID() const override;
  QString GetKeyText() const override { return Descriptor(); }
  void GetJSONExportPropertyNames(QStringList& AList) const override;
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;
  void ExecutePasteFromClipboard(TV_Vorlix* AClipClass, TClipInsertOption AInsertOption) override;
  bool CollectionCompareItemID(QString& AID) const override;
  void AfterAddCollectionItem(qint32 AIndex) override;
  void TreeViewUI_CreateChildNodes() override;
  TV_VorlixClass GetFrameClass(TV_Vorlix* AReferenzType) const override;
  qint32 GetHelpClassID(TV_Vorlix* AReferenzType) const override;

protected:
  void InitClassProperties() override;
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;
  void AfterInitClass() override;
  void InitHelp() override { SetHelpClassID(8083); }

private:
  // Calls AVisit for every parameter in column order until it returns true.
  template <class TVisit> void ForEachParameter(TVisit AVisit) const;

  std::unique_ptr<TComplexDataTypeJoin> FComplexDataTypeJoin;
};

// The frame marker of a data type inside a database.
class TVFrame_MeasurementDataTypeDB : public TV_Vorlix {
  VORLIX_CLASS(TVFrame_MeasurementDataTypeDB, TV_Vorlix)
};
