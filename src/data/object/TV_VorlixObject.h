// One data object (borehole, well, sounding ...) held in memory: its identity,
// the object-type definitions it was built from and its data tables. Editors,
// graphics, reports, queries and exports all read and write object data here.
// The operation groups live in part files: TV_VorlixObject_Tables.cpp (finding
// and creating tables), TV_VorlixObject_CatTabs.cpp (temporary version tables),
// TV_VorlixObject_GenData.cpp (general data), TV_VorlixObject_TableData.cpp
// (copying, codes, new INVIDs, depths), TV_VorlixObject_Runtime.cpp (run-time
// preparation and warnings), TV_VorlixObject_Groundwater.cpp,
// TV_VorlixObject_LayerSelections.cpp, TV_VorlixObject_LayerSyntax.cpp,
// TV_VorlixObject_Services.cpp, TV_VorlixObject_Samples.cpp and
// TV_VorlixObject_DataSeqSummaries.cpp; each block below names its file.
#pragma once

#include "core/TV_OBJ.h"
#include "data/access/TV_VorlixObjectParams.h"
#include "schema/TV_DataSequenceTypes.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_SchemaServices.h"
#include "schema/TV_SchemaTypes.h"
#include "util/Ext_Str_Numbers.h"

#include <array>
#include <bitset>
#include <cmath>
#include <functional>
#include <memory>
#include <QString>
#include <QStringList>
#include <QVariant>

class TVClass_Database;
class TVClass_DataSeqImportFilter;
class TVClass_DataSequenceTypesHolder;
class TVClass_FieldDef;
class TVClass_IDList;
class TVClass_ObjectType;
class TVClass_Record;
class TVClass_Table;
class TVClass_TableStructure;
class TSVO_LOCOBJ;
class TSVO_GWaterPics;
class TVClass_PreSelection;
class TTV_ValidInfo;
class TVClass_UGL_Layers;
class TVClass_Selector;
class QPainter;
class QRect;
class TVClass_Dictionary;
class TTV_ValidInfo;
class TLTO_CalculatedLocTypeVars;
class TVClass_VorlixTree;
class TVClass_VorlixTreeNode;
struct TFieldMacroLookup;
struct TTranslateContext;
class TWBO_GAnteile;
struct TWBO_Konsistenz;
enum class TWB_WhatText : quint8;
// The first two consistency codes met in a layer.
using TConsistencyRefs = TWBO_Konsistenz;

enum TObjectLinkType : quint8 { ltNotLinked, ltLocLinked, ltPrbLinked, ltFilLinked };
enum TCategorieTableType : quint8 {
  CatT_Piezometer,
  CatT_DataSequence,
  CatT_LayerDescription,
  CatT_Pumpingtest,
  CatT_SaveWellDesign
};
constexpr int CategorieTableTypeCount = 5;
enum TProducerType : quint8 { transpt_ParamExt, transpt_MesUnit };
// The kinds of tag a page producer meets.
enum TTag : quint8 { tgCustom, tgLink, tgImage, tgTable, tgImageMap, tgObject, tgEmbed };
enum class TAssignLayerVersionResult : quint8 { SourceNotFound, DestinationReplace, DestinationAdd };
using TVorlixMessageEvent = std::function<void(const QString&)>;

// What a table asks the object it belongs to; the second method takes grid
// rows back into the general data.
class IVorlixObject {
public:
  virtual ~IVorlixObject() = default;
  virtual TVClass_TableStructure* FindCachedDataStructure(const QString& AStructureDescriptor) = 0;
  virtual void GENDATA_UpdateRecordFromGrid(TV_Vorlix* AGridRecord, TV_Vorlix* AGridTable,
                                            TV_Vorlix* AFieldsIDList) = 0;
};

class TVClass_VorlixObject;

class TObjectDataTablesEnumerator {
public:
  explicit TObjectDataTablesEnumerator(const TVClass_VorlixObject* AObject) : FObject(AObject) {}
  bool MoveNext();
  TVClass_Table* Current() const;

private:
  const TVClass_VorlixObject* FObject;
  qint32 FTableIndex = -1;
};

class TObjectDataTables {
public:
  explicit TObjectDataTables(const TVClass_VorlixObject* AObject) : FObject(AObject) {}
  std::unique_ptr<TObjectDataTablesEnumerator> GetEnumerator() const {
    return std::make_unique<TObjectDataTablesEnumerator>(FObject);
  }
  // Range-for over the tables; walks may nest.
  class iterator {
  public:
    iterator(const TVClass_VorlixObject* AObject, qint32 AIndex)
        : FObject(AObject), FIndex(AIndex) {}
    TVClass_Table* operator*() const;
    iterator& operator++() {
      ++FIndex;
      return *this;
    }
    bool operator!=(const iterator& AOther) const { return FIndex != AOther.FIndex; }

  private:
    const TVClass_VorlixObject* FObject;
    qint32 FIndex;
  };
  iterator begin() const { return iterator(FObject, 0); }
  iterator end() const;

private:
  const TVClass_VorlixObject* FObject;
};

class TObjectDetailTablesEnumerator {
public:
  TObjectDetailTablesEnumerator(const TVClass_VorlixObject* AObject,
                                TCategorieTableType ACategorieTableType)
      : FObject(AObject), FCategorieTableType(ACategorieTableType) {}
  bool MoveNext();
  TVClass_Table* Current() const;

private:
  const TVClass_VorlixObject* FObject;
  TCategorieTableType FCategorieTableType;
  qint32 FTableIndex = -1;
};

class TObjectDetailTables {
public:
  explicit TObjectDetailTables(const TVClass_VorlixObject* AObject) : FObject(AObject) {}
  std::unique_ptr<TObjectDetailTablesEnumerator> GetEnumerator() const {
    return std::make_unique<TObjectDetailTablesEnumerator>(FObject, FCategorieTableType);
  }
  TCategorieTableType FCategorieTableType = CatT_LayerDescription;

private:
  const TVClass_VorlixObject* FObject;
};

// The context of one tag-expansion run of the text-macro expander.
class TVorlixTranslateCOREProducer {
public:
  static std::unique_ptr<TVorlixTranslateCOREProducer>
  CreateCustomVTCProducer(TVClass_TableStructure* ATableStructure, qint32 ATranslateLanguage,
                          const QString& AUnitSystem, TProducerType AProducerType);
  static std::unique_ptr<TVorlixTranslateCOREProducer>
  CreateCustomVTCProducer(const QString& AFieldName, TProducerType AProducerType);

  TVClass_TableStructure* TableStructure() const { return FTableStructure; }
  qint32 TranslateLanguage() const { return FTranslateLanguage; }
  QString UnitSystem() const { return FUnitSystem; }
  QString FieldName() const { return FFieldName; }
  TProducerType ProducerType() const { return FProducerType; }

private:
  TVClass_TableStructure* FTableStructure = nullptr;
  qint32 FTranslateLanguage = 0;
  QString FUnitSystem;
  QString FFieldName;
  TProducerType FProducerType = transpt_ParamExt;
};

class TVClass_VorlixObject : public TV_Vorlix, public IVorlixObject, public IVorlixStream {
  VORLIX_CLASS(TVClass_VorlixObject, TV_Vorlix)
public:
  ~TVClass_VorlixObject() override;

  // --- Construction
  static std::unique_ptr<TVClass_VorlixObject> Database_Create(TVClass_Database* AParentDatabase);
  static std::unique_ptr<TVClass_VorlixObject> Graphic_Create(TV_Vorlix* AParentGraphic);
  static std::unique_ptr<TVClass_VorlixObject> Empty_Create();
  static std::unique_ptr<TVClass_VorlixObject> TranslateSysVars_Create();

  // --- Identity and schema
  TVClass_VorlixObjectParams* Params() const { return GetChild<TVClass_VorlixObjectParams>(1); }
  // The own definitions, or those of the shared cache; raises when neither is reachable.
  TVClass_ObjectTypeDefinitions* VorlixObjectDefinitions() const;
  TVClass_Tables* DataTables() const { return GetChild<TVClass_Tables>(3); }
  TVClass_ObjectType* ObjectType() const;
  QString ObjectDescriptor() const;
  QString ObjectTypeNameIPLocalized() const;
  QString ObjectTypeNameUILocalized() const;
  quint32 ObjectID() const { return Params()->LocationID(); }
  QString ProjectID() const { return Params()->ProjectID(); }
  bool ObjectReadOnly() const { return (LocRegOptions & 1) != 0; }
  bool IsSEP3() const;
  TObjectLinkType ObjectLinkType() const;
  // Walks of the object type's structures of one table type, -1 for all.
  TStructureRange ObjectTypeCoreStructures(qint32 ATableStructureType) const;
  TStructureRange ObjectTypeDataStructures(qint32 ATableStructureType) const;
  TVClass_Database* GetDatabase() const;
  bool HasDatabase() const { return GetDatabase() != nullptr; }
  QString GetObjectOwner() const;

  // --- Definitions sharing
  void SetObjectTypeDefinitionsCacheHolder(TV_Vorlix* AValue) {
    FObjectTypeDefinitionsCacheHolder = AValue;
  }
  void ClearObjectTypeDefinitionsInstance() { FreeObject(2); }

  // --- Run-time members
  QString VOMClassName;
  TObjectDataTables& ObjectDataTables() const { return *FObjectDataTables; }
  TVClass_Table* EditDesignProfileTable() const { return FEditDesignProfileTable.get(); }
  TLTO_TabSet LoadedTableTypes;
  QString LoadSingleTableDescriptor;
  qint32 LoadSingleTableRecordID = 0;
  bool AnyDataChangeDetected = false;
  TVorlixMessageEvent OnParserMessage;
  QString CreateDate;
  qint32 LocRegOptions = 0;
  bool DataSeqDataLoaded = false;
  bool LocRegUpdate = false;
  bool LastLayerDepthChecked = false;
  QString REM_LoadTK25;
  QString REM_LoadARFACHExt;
  QString REM_LoadARNUM;
  double REM_CurrentXCoord = 0;
  double REM_CurrentYCoord = 0;
  double REM_CurrentZCoordB = 0;
  bool REM_NIPRO_CalcGemError = false;

  // ===== Run-time preparation (TV_VorlixObject_Runtime.cpp)
  // Each copies the object type ObjectTypeDesc with its core structures from
  // ASourceOTD into the own definitions and prepares the run-time tables.
  void RUNTIME_InitialisationNewInProject(const QString& AProjectID, quint32 AObjectID,
                                          const TVClass_ObjectTypeDefinitions* ASourceOTD,
                                          const QString& AObjectTypeDesc);
  void RUNTIME_InitialisationLoadFromProject(const QString& AProjectID, quint32 AObjectID,
                                             const TVClass_ObjectTypeDefinitions* ASourceOTD,
                                             const QString& AObjectTypeDesc,
                                             const QString& ACreateDate, qint32 ALocRegOptions);
  void RUNTIME_Initialisation(const QString& APrjID, quint32 ALocID,
                              const TVClass_ObjectTypeDefinitions* ASourceOTD,
                              const QString& AObjectTypeDesc);
  // Objects outside projects: project "030164", object 9999.
  void RUNTIME_Initialisation(const TVClass_ObjectTypeDefinitions* ASourceOTD,
                              const QString& AObjectTypeDesc);
  void RUNTIME_Prepare();
  void RUNTIME_PrepareWellVersions();
  void RUNTIME_PrepareTempTables();
  void RUNTIME_PrepareAfterCreate();
  void RUNTIME_PrepareClassObjects(bool ACreateCopy);
  void RUNTIME_SpecialInitsAfterLoad();
  // Shows at most one warning of the object type; true when it did.
  bool RUNTIME_SpecialWarningAfterEditAfterSave();
  bool RUNTIME_CanDeleteFromDatabase() const;
  bool RUNTIME_LocEditNIPRO_SEP3() const;
  bool RUNTIME_LocEditNIPRO() const;
  TVClass_TableStructure* OBJECTTYPECHANGE_AddStructure_PrepareForGraphic(
      const QString& ATableDescriptor, const QString& ATableDisplayName, quint16 ATableType,
      quint16 ATableLanguage, quint32 ATableOptions);

  // Project id, object id with four digits, the investigation type of the
  // general-data structure ("???" without one) and "000".
  QString INVID_GetLocationINVID() const;

  // --- Older objects
  // Takes identity, definitions and the tables that have a core structure from an older object.
  void ConvertFromLocObj(const TSVO_LOCOBJ& AOlder);

  // --- IVorlixObject
  TVClass_TableStructure* FindCachedDataStructure(const QString& AStructureDescriptor) override;
  void GENDATA_UpdateRecordFromGrid(TV_Vorlix* AGridRecord, TV_Vorlix* AGridTable,
                                    TV_Vorlix* AFieldsIDList) override;

  // --- IVorlixStream
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;

  // --- Overridden operations
  qint32 GetLanguageID() const override;
  // A current stream loads as it stands; an older object is converted. A stream
  // that is neither, or is cut short, raises and leaves the object as it was.
  void LoadVorlixClassFromStream(TVorlixStream& S) override;

  // ===== Object tables (TV_VorlixObject_Tables.cpp)
  TVClass_TableStructure* TABLES_FindDataStructure(const QString& AStructureDescriptor) const;
  TVClass_TableStructure* TABLES_FindDataStructure(qint32 ATableType, bool AIgnoreUnvisible) const;
  QString TABLES_FindDataStructureDesc(qint32 ATableType, bool AIgnoreUnvisible) const;
  bool TABLES_HasDataStructure(qint32 ATableType, bool AIgnoreUnvisible) const;
  bool TABLES_HasDataStructure(const QString& AStructureDescriptor) const;
  qint32 TABLES_FindDataStructureType(const QString& AStructureDescriptor) const;
  TVClass_TableStructure* TABLES_FindGenDataStructure() const;
  bool TABLES_HasStructuresWithTableClassData() const;
  bool TABLES_TableIsClassData(const QString& ATabDesc) const;
  QString TABLES_GetLongTabNameIPLocalized(const QString& ATableDescriptor) const;
  QString TABLES_GetFieldDictDesc(const QString& ATableDescriptor, qint32 AFldNr) const;

  TVClass_Table* TABLES_FindTable(const QString& ATableDescriptor) const;
  TVClass_Table* TABLES_FindTableByType(qint32 ATableType) const;
  TVClass_Table* TABLES_FindWellTableByType(qint32 ATableType) const;
  TVClass_Table* TABLES_TableNeeded(const QString& ATableDescriptor);
  TVClass_Table* TABLES_TableNeeded(qint32 ATabType);
  TVClass_Table* TABLES_CreateObjectTable(const TVClass_TableStructure* ATableStructure);
  TVClass_Table* TABLES_CreateObjectTable(const QString& ATableDescriptor);
  std::unique_ptr<TVClass_Table> TABLES_CreateEmptyObjectTable(const QString& ATableDescriptor);
  void TABLES_CreateSpezialTables(qint32 ATableType);
  void TABLES_DeleteSpezialTabs(qint32 ATableType);
  void TABLES_DeleteTable(const QString& ATableDescriptor);
  void TABLES_RemoveEmptyTables();

  qint32 TABLES_GetRecordCount(const QString& ATableDescriptor) const;
  qint32 TABLES_GetRecordCountByDescriptor(const QString& ATableDescriptor) const {
    return TABLES_GetRecordCount(ATableDescriptor);
  }
  qint32 TABLES_GetTypeDependedRecordCount(const QString& ATableDescriptor, qint32 ALayerID) const;
  bool TABLES_HasDataInSepzTable(qint32 AWhatTab) const;
  TVClass_Record* TABLES_GetRecord(const QString& ATableDescriptor, qint32 ARecordNr,
                                   qint32 ALayerID) const;

  TV_Vorlix* TABLES_FindTableClassData(const QString& ATabDesc, qint32 AClassNumber) const;
  TV_Vorlix* TABLES_FindTableClassData(qint32 AClassNumber, QString& ATabDesc) const;
  TV_Vorlix* TABLES_FindTableClassData(qint32 AClassNumber) const;
  TV_Vorlix* TABLES_FindTableClassData(qint32 ATableType, qint32 AClassNumber,
                                       QString& ATabDesc) const;
  TV_Vorlix* TABLES_FindTableClassData(qint32 ATableType, qint32 AClassNumber) const;
  TV_Vorlix* TABLES_FindLayerDataClass(const QString& ADataSource) const;

  QString TABLES_GetDisplayName(const TVClass_Table* ATable, bool AProvideSEP3ERST,
                                QString& ADataSourceDescriptor) const;
  QString
  TABLES_GetDataTableDescriptorFromDisplayDataSource(const QString& ADataSourceDescriptor) const;
  TVClass_TableStructure* TABLES_FindMacroTable(const QString& AMacro,
                                                const QString& APredefinedINVID, QString& ATabName,
                                                qint32& ARecordNo, QString& AListDelimiter) const;

  bool TABLES_CalculateUpdated();
  void TABLES_ResetUpdateFlags();
  void TABLES_SetAllUpdStatus();
  void TABLES_CheckSetLocRegUpdate(const QString& AFieldName);
  void TABLES_BeforeDuplicateObject();
  void TABLES_ClearData();

  // ===== Temporary version tables (TV_VorlixObject_CatTabs.cpp)
  TObjectDetailTables& CATTABS_CategorieTables(TCategorieTableType ACategorieTableType);
  static qint32 CATTABS_GetTableVersion(const QString& ADescriptor);
  static QString CATTABS_GetTableDescriptor(TCategorieTableType ACategorie, qint32 AID);
  QString CATTABS_GetMasterTableDescriptor(TCategorieTableType ACategorie) const;
  TVClass_Table* CATTABS_FindMasterTable(TCategorieTableType ACategorie) const;
  TVClass_Record* CATTABS_GetMasterRecordByVersion(TCategorieTableType ACategorie,
                                                   qint32 AVersion) const;
  TVClass_Tables* TTABS_TempTables(TCategorieTableType ACategorie) const {
    return FCategorieTables[ACategorie].get();
  }
  TVClass_Table* TTABS_FindTempTable(TCategorieTableType ACategorie, qint32 AID) const;
  TVClass_Table* TTABS_FindTempTable(TCategorieTableType ACategorie,
                                     const QString& ADescriptor) const;
  TVClass_Table* TTABS_AddTempTable(TCategorieTableType ACategorie, qint32 AID,
                                    const QString& AName);
  TVClass_Table* TTABS_TempTablesAt(TCategorieTableType ACategorie, qint32 AIndex) const;
  void TTABS_RemoveTempTables(TCategorieTableType ACategorie);
  // Master and detail tables of the categories, new versions, deleting versions.
  TVClass_Table* CATTABS_MasterTableNeeded(TCategorieTableType ACategorie);
  TVClass_Record* CATTABS_GetMasterRecordByVersion(TCategorieTableType ACategorie, qint32 AVersion,
                                                   qint32& AVersionRecordIndex) const;
  qint32 CATTABS_GetFirstVersion(TCategorieTableType ACategorie) const;
  qint32 CATTABS_GetNewVersionNumber(TCategorieTableType ACategorie);
  QString CATTABS_GetNewVersionDescriptor(TCategorieTableType ACategorie);
  TVClass_Table* CATTABS_VersionNeeded(TCategorieTableType ACategorie, qint32 AVersion,
                                       qint32& AVersionRecordIndex);
  qint32 CATTABS_DeleteVersion(TCategorieTableType ACategorie, qint32 AVersion);
  TVClass_Table* CATTABS_CheckPrepareDetailTable(TCategorieTableType ACategorie,
                                                 qint32 AVersionID);
  bool CATTABS_DetailTabEmpty(qint32 AMasterTableType, const TVClass_Record* AMasterRecord) const;
  static bool CATTABS_GetCategorieTableType(qint32 AMasterTableType,
                                            TCategorieTableType& ACategorie);
  bool CATTABS_GetCategorieTableType(const QString& AMasterTableDescriptor,
                                     TCategorieTableType& ACategorie) const;
  TVClass_Table* CATTABS_GetDetailTabByRegisterRecord(qint32 AMasterTableType,
                                                      const TVClass_Record* AMasterRecord) const;
  static QString CATTABS_MasterTableIDField(TCategorieTableType ACategorie);
  static qint32 CATTABS_DetailTableType(TCategorieTableType ACategorie);
  static qint32 CATTABS_ConfirmDeleteText(TCategorieTableType ACategorie);
  static qint32 CATTABS_ConfirmDeleteTitle(TCategorieTableType ACategorie);
  void TTABS_CreateTempTableSet(TCategorieTableType ACategorie);
  void TTABS_UpdateSummaryTable(TCategorieTableType ACategorie);
  // The caller owns the table afterwards; nil when the set does not hold it.
  std::unique_ptr<TVClass_Table> TTABS_DeleteTempTableReference(TCategorieTableType ACategorie,
                                                                TVClass_Table* ATable);
  bool TTABS_HasLayerTab(QString& AOutTabDesc) const;

  // ===== General data (TV_VorlixObject_GenData.cpp)
  TVClass_Record* GENDATA_FindRecord(const QString& ATableDescriptor,
                                     TVClass_Table*& AGenDataTable);
  TVClass_Record* GENDATA_FindRecord(const QString& ATableDescriptor);
  QString GENDATA_GetFieldContent(const QString& AFieldName);
  qint32 GENDATA_GetFieldContentInteger(const QString& AFieldName);
  double GENDATA_GetFieldContentReal(const QString& AFieldName);
  double GENDATA_GetFieldContentDateTime(const QString& AFieldName);
  bool GENDATA_HasFieldContent(const QString& AFieldName, const QString& AContent);
  bool GENDATA_HasSameFieldContent(const QString& AFieldName, const QString& AContent);
  void GENDATA_SetFieldContent(const QString& AFieldName, const QString& ANewContent,
                               bool ADoOverride, bool AOnlyInChangedRecords);
  void GENDATA_SetFieldContentReal(const QString& AFieldName, double ANewContent, bool ADoOverride);
  void GENDATA_SetFieldContentInteger(const QString& AFieldName, qint32 ANewContent,
                                      bool ADoOverride);
  TVClass_FieldDef* GENDATA_FindField(const QString& AFieldName,
                                      TVClass_TableStructure*& AStructure) const;
  TVClass_FieldDef* GENDATA_FindField(const QString& AFieldName) const;
  bool GENDATA_HasField(const QString& AFieldName) const {
    return GENDATA_FindField(AFieldName) != nullptr;
  }
  QString GENDATA_GetLongName() { return GENDATA_GetFieldContent(QStringLiteral("LONGNAME")); }
  QString GENDATA_GetShortName() { return GENDATA_GetFieldContent(QStringLiteral("SHORTNAME")); }
  void GENDATA_SetLongName(const QString& ANewName);
  double GENDATA_GetX() { return GENDATA_GetFieldContentReal(QStringLiteral("XCOORD")); }
  double GENDATA_GetY() { return GENDATA_GetFieldContentReal(QStringLiteral("YCOORD")); }
  double GENDATA_GetElevation() { return GENDATA_GetFieldContentReal(QStringLiteral("ZCOORDB")); }
  double GENDATA_GetEndDepth() { return GENDATA_GetFieldContentReal(QStringLiteral("ZCOORDE")); }
  qint32 GENDATA_GetEPSG() { return GENDATA_GetFieldContentInteger(QStringLiteral("EPSG")); }
  bool GENDATA_HasCoordinates();
  bool GENDATA_WasChanged() const;
  bool GENDATA_ObjectReadOnly() const;
  bool GENDATA_ReadOnly() const;
  bool GENDATA_MainTableAllowInsertRecord() const;
  bool GENDATA_HasUnvisibleTable() const;
  // One structure with every general-data field of the object type, each name once.
  void GENDATA_BuildTableStructure(TVClass_TableStructure* AStructure) const;
  void GENDATA_BuildRecord(const TVClass_Table* ATable, TVClass_Record* AGenDataRecord);
  void GENDATA_UpdateRecord(const TVClass_Table* ATable, const TVClass_Record* AGenDataRecord,
                            bool ADoOverride);
  void GENDATA_UpdateRecord(const TVClass_Record* ARecord, const TVClass_Table* ATable,
                            const TVClass_IDList* AFields);
  void GENDATA_UpdateRecord(const TVClass_Table* ATable, const TVClass_IDList* AFields);
  void GENDATA_SetDefaults(const TVClass_ObjectTypeDefinitions* ASource);
  bool GENDATA_IsVorlixClass(QString& ATableDesc) const;
  bool GENDATA_IsVorlixClass() const;
  TVClass_Table* GENDATA_GetVorlixClassTable() const;
  void GENDATA_SetVorlixClassTableUpdated();
  // The site-plan symbol number of a field's value: its own number without a
  // dictionary, else the symbol of the value's code; 0 when there is none.
  qint32 GENDATA_GetSitePlanSymbol(const QString& AFieldName, QString& ASymbolDescription,
                                   quint8& ASymbolOrder);
  static qint32 GENDATA_CHECK_GETTK25PRJID(const QString& APrjID);
  bool GENDATA_CHECK_TK25PRJID(const QString& APrjID);
  // ASTMTabName must be a core structure of the object type; any other text raises.
  bool GENDATA_CHECK_KZAMARNUM(const QString& ASTMTabName, bool AExcludeLOCID);

  // ===== Table data services (TV_VorlixObject_TableData.cpp)
  void TABLES_AssignDataByFieldName(const TVClass_VorlixObject* ASourceObject,
                                    const QString& ASTabDesc, const QString& ADTabDesc,
                                    const QStringList* AChangeList);
  void TABLES_AssignGENDATA(TVClass_VorlixObject* ASourceObject);
  void TABLES_AssignClassData(const TVClass_VorlixObject* ASourceObject);
  void TABLES_AssignMapObjectType(TVClass_VorlixObject* ASourceObject, bool AClearSourceTableData);
  void TABLES_CreateDummyRecordWithData();
  bool TABLES_ReplaceCodes(const TVClass_TableStructure* ATabDef, qint32 AFieldNr,
                           const QString& AOldInh, const QString& AToSearch,
                           const QString& AToReplace, QString& ANewFieldData) const;
  QString TABLES_GetNewInvID(const TVClass_Table* ATable, qint32 AInvFieldNr) const;
  QString TABLES_GetNewInvID(const TVClass_Table* ATable) const;
  bool TABLES_GetInvIdByRecId(qint32 ASpezTab, qint32 ARecID, QString& AResInvID) const;
  double TABLES_GetMaxTableDepth(const TVClass_Table* ATable) const;
  double TABLES_GetMaxTableDepth(const QString& ATableDescriptor) const;
  double TABLES_GetMaxTableDepth(qint32 ATableType) const;
  void TABLES_DeleteLastEmptyRecord(const QString& ATableDesc, qint32 ALayerID);
  bool TABLES_RecordWasInserted(const QString& ATableDesc, qint32 ARecordIndex) const;
  // The field indexes a grid shows; the list is emptied first.
  void TABLES_SetGridFldIndexes(const TVClass_TableStructure* ATableStructure,
                                TVClass_IDList* AFldIndexes) const;
  void TABLES_SetGridFldIndexes(const QString& ATableDesc, TVClass_IDList* AFldIndexes) const;
  // Field names of the general data (1), filters (8) or samples (9); the long
  // name of the first primary-sign field of filters and samples.
  QString TABLES_GetINVTabFieldNames(qint32 AInvTabType, TVorlixStringObjects& AList,
                                     TLTO_BuildFieldListOptions ABuildFieldListOptions,
                                     qint32 AStartField) const;
  void TABLES_AddVorlixDrawClasses(QStringList& AList) const;
  bool TABLES_DrawVorlixClass(const QString& ASource, QPainter* ADrawDC,
                              const QRect& ADestinationRectangle) const;

  // ===== Layer sign parts and layer texts (TV_VorlixObject_LayerSigns.cpp)
  // Languages are dictionary language numbers: AnLangDrv/ATrcDrv for what is
  // drawn (norm texts, signs), ATextTRC for what is written (long texts).
  void LAYERS_CalulateFieldSignParts(const TVClass_Record* LayerRecord,
                                     const TVClass_TableStructure* LayerStructure, qint32 FieldNr,
                                     TWBO_GAnteile& GAnteile, TConsistencyRefs& Konsistenz,
                                     const QString& DictionaryDesc, quint8 AnLangDrv,
                                     quint8 ATextTRC) const;
  // WhatSignUse 1 to 3 is a sign level; 0 the first level that yields parts.
  void LAYERS_CalulateRecordSignParts(const TVClass_Record* LayerRecord,
                                      const TVClass_TableStructure* LayerStructure,
                                      quint8 ATrcDrv, quint8 ATextTRC, quint8 WhatSignUse,
                                      TWBO_GAnteile& GAnteile, TConsistencyRefs& Konsistenz) const;
  QString LAYERS_CalculateRecordNormText(const TVClass_Record* LayerRecord,
                                         const TVClass_TableStructure* LayerStructure,
                                         qint32 TranslateLanguage, qint32 WhatSignUse,
                                         bool MainComponentsOnly, bool LongText) const;
  QString LAYERS_CalculateRecordSpecialText(const TVClass_Record* LayerRecord,
                                            const TVClass_TableStructure* LayerStructure,
                                            quint8 ATrcDrv, quint8 SonderCode,
                                            TWB_WhatText WhatText) const;
  QString LAYERS_CalcWELKTextDS(const TVClass_Record* LayerRecord, const QString& TabDesc,
                                qint32 What, quint8 ATrcDrv) const;
  QString LAYERS_GetSignLevelFieldNames(const QString& TabDesc, quint8 WhatSignUse) const;
  void LAYERS_GetWELKSchichtInfo(const TVClass_Record* ARecord,
                                 const TVClass_TableStructure* Structure, bool& IsWELKW,
                                 bool& IsWELKK, bool& IsWELKABF, bool& HasRegStrat) const;
  QString LAYERS_GetWELKRegStratClassData(const QString& ChronoStrat,
                                          const TVClass_Dictionary* ChronoDic, qint32& CodeCount,
                                          bool& AlterOK);

  // ===== Layer full text (TV_VorlixObject_LayerFullText.cpp)
  // 0 when the table can be edited as text, else the reason: 1 no structure,
  // 6 a read-only field, 4 no inserting or deleting, 5 components outside SEP3
  // tables, 3 a value holding "/".
  quint8 LAYERS_CanUseFullEditor(const QString& TabDesc) const;
  // One line per layer, each with its record; MaxFields -1 for all fields.
  void LAYERS_CreateFullText(const QString& TabDesc, TVorlixStringObjects& TheText,
                             qint32 MaxFields, bool ForSEPExport, QChar DecSep,
                             bool& HasComponents, TVClass_TableStructure* MainTabDef,
                             TVClass_TableStructure* SubTabDef) const;
  void LAYERS_CreateFullTextEditor(const QString& TabDesc, TVorlixStringObjects& TheText,
                                   QChar DecSep, bool& HasComponents,
                                   TVClass_TableStructure* MainTabDef,
                                   TVClass_TableStructure* SubTabDef) const;
  void LAYERS_CreateFullTextSEPExport(const QString& TabDesc, TVorlixStringObjects& TheText) const;
  void LAYERS_UpdateFullText(const QString& TabDesc, const TVorlixStringObjects& TheText);
  void LAYERS_UpdateFullTextComponents(const QString& TabDesc,
                                       const TVClass_TableStructure* MainTabDef,
                                       const TVClass_TableStructure* SubTabDef,
                                       const TVorlixStringObjects& TheText,
                                       TVorlixStringObjects& MemoLines);

  // ===== Layer depth validation (TV_VorlixObject_DepthValidation.cpp)
  // Reports the first depth rule the edited layer record breaks through
  // AResult; AChangedFields must hold the depth-from or depth-to field.
  void Edit_ValidateLayerDepths(const TVClass_TableStructure* AStructure,
                                const TVClass_Record* ARecord,
                                const TVClass_IDList* AChangedFields, TTV_ValidInfo& AResult);

  // ===== Text macros (TV_VorlixObject_Macros.cpp)
  // The tag handler of the translation producers: "ParamExt" and "MesUnit".
  void TRANSLATE_OnMacroText(TVorlixTranslateCOREProducer* Sender, TTag Tag,
                             const QString& TagString, const QStringList& TagParams,
                             QString& ReplaceText);

  // ===== Object-type variables and default macros (TV_VorlixObject_MacroVars.cpp)
  // Language 0 stands for the object's language; ACalcVarType receives the
  // field type of the last value written.
  QString TRANSLATE_RecordData(const QString& ATextMacro, qint32 ATranslateLanguage,
                               const QString& AUnitSystem, const TVClass_Record* ATranslateRecord,
                               const TVClass_TableStructure* ATableStructure,
                               const TLTO_CalculatedLocTypeVars* ATheValueList,
                               TVorlixFieldType& ACalcVarType, const QString& AnInvid,
                               TSVO_TransOpts ATransOpts);
  QString TRANSLATE_RecordData(const QString& TextMacro, qint32 TranslateLanguage,
                               const QString& AUnitSystem, const TVClass_Record* TranslateRecord,
                               const TVClass_TableStructure* TableStructure,
                               const TLTO_CalculatedLocTypeVars* TheValueList,
                               TSVO_TransOpts TransOpts);
  QString TRANSLATE_RecordData(const QString& TextMacro, qint32 TranslateLanguage,
                               const QString& AUnitSystem, const TVClass_Record* TranslateRecord,
                               const TVClass_TableStructure* TableStructure,
                               TSVO_TransOpts TransOpts);
  QString TRANSLATE_GeneralData(const QString& TextMacro, qint32 TranslateLanguage,
                                const QString& AUnitSystem,
                                const TLTO_CalculatedLocTypeVars* TheValueList,
                                TVorlixFieldType& CalcVarType, const QString& AnInvid,
                                TSVO_TransOpts TransOpts);
  QString TRANSLATE_GeneralData(const QString& TextMacro, qint32 TranslateLanguage,
                                const QString& AUnitSystem, TSVO_TransOpts TransOpts);
  QString TRANSLATE_GeneralData(const QString& TextMacro, qint32 TranslateLanguage,
                                const QString& AUnitSystem,
                                const TLTO_CalculatedLocTypeVars* TheValueList,
                                TSVO_TransOpts TransOpts);
  QString Translate_GeneralData(const QString& TextMacro, qint32 TranslateLanguage,
                                const QString& AUnitSystem, const QString& AnInvid,
                                const TLTO_CalculatedLocTypeVars* TheValueList,
                                TSVO_TransOpts TransOpts);
  // Writes the generated description into field GDescNr of the record; -1 does nothing.
  QString TRANSLATE_GenerateDescription(TVClass_Record* TranslateRecord,
                                        const TVClass_TableStructure* TableStructure,
                                        qint32 GDescNr, qint32 ActLayerID);
  QString LAYERS_GetDefaultMacro(const QString& TableDesc, const QString& DataSourceDesc,
                                 qint32 TranslateLanguage, TWB_WhatText WhatText) const;
  QString SAMPLES_CreateDefaultTranslation() const;
  void TRANSLATE_BuildParameters(const QString& TabDesc, TVClass_VorlixTree* Tree,
                                 TVClass_VorlixTreeNode* ParentNode, bool AddLocVars) const;

  // ===== Record formulas (TV_VorlixObject_RecordFormulas.cpp)
  // Without ARecord every record of ATable; AFieldIndex is the changed field (-1 all).
  void TABLES_CalculateRecordFormulas(TVClass_Table* ATable, TVClass_Record* ARecord,
                                      qint32 AFieldIndex, TVClass_IDList* ACalculatedFields,
                                      TFormulaCalculationOptions AOptions);
  void TABLES_CalculateObjectFormulas(TFormulaCalculationOptions AOptions);
  void TABLES_CalculateHardCodedRecordFormulas(TVClass_Table* ATable, TVClass_Record* ARecord,
                                               TVClass_IDList* ACalculatedFields,
                                               TFormulaCalculationOptions AOptions);
  // ===== Investigation ids (TV_VorlixObject_INVIDs.cpp)
  QString INVID_GetLocationInvType() const;
  QString INVID_GetTableInvType(qint32 ATableType) const;
  QString INVID_GetINVIDByDataSourcePosition(qint32 ADataSourceType, qint32 APosition) const;
  QString INVID_GetLongName(const QString& AINVID);
  QString INVID_GetLongNameByDataSourcePosition(qint32 ADataSourceType, qint32 APosition);
  // Lines "long name<TAB>[INVID]": 1 the location, 2 the filters, 3 the samples.
  void INVID_GetInvIDList(qint32 AWhatInvs, QStringList& AInvIDList);
  void INVID_PrepareINVIDs(qint32 AINVIDType, const QString& AFrameINVID, const QString& AINVArten,
                           const QString& AINVArtenField, bool AINVArtenExcl,
                           const QString& AOptionalSelection, TVorlixStringObjects& AINVIDList);
  void INVID_PrepareINVIDs(qint32 AINVIDType, TVorlixStringObjects& AINVIDList);
  static QString INVID_ChangeObject(const QString& AINVID, const QString& ANewPRJID,
                                    qint32 ANewLOCID);
  QString INVID_ChangeObject(const QString& AINVID) const;
  static void INVID_ListChangeObject(QStringList& AINVIDs, const QString& ANewPRJID,
                                     qint32 ANewLOCID);
  // ANewLOCID -1 keeps the object's own id; an empty ANewINVT each structure's own type.
  void INVID_ChangeTableINVID(qint32 ASpezTab, const QString& ANewPRJID, const QString& ANewINVT,
                              qint32 ANewLOCID);
  void INVID_ChangeASBINVID(const QString& ANewPRJID, qint32 ANewLOCID);
  void INVID_ChangePRBINVID(const QString& ANewPRJID, qint32 ANewLOCID);
  void INVID_ChangeINVID(const QString& ANewPRJID, qint32 ANewLOCID);
  void INVID_ChangeLinks(const QString& ANewPrjID, qint32 ANewLocID);
  qint32 TRC_GetDrvNumb(const QString& ATabDesc) const;
  qint32 TRC_GetPRBDrvNumb() const;
  quint8 TRC_GetASBDrvNumb() const;

  // ===== Well construction (TV_VorlixObject_Well.cpp)
  bool WELL_HasVersions() const;
  bool WELL_HasDesignTables(bool AIgnoreUnvisible) const;
  QString WELL_FindWellDesignTableDesc() const;
  bool WELL_HasData(bool& AHasLockedINV) const;
  QString WELL_GetStmTabDesc() const;
  QString WELL_GetFILTabDesc() const;
  bool WELL_FindFilterByInvID(const QString& ASearchInvID, TVClass_Record*& AnFilDS,
                              TVClass_TableStructure*& AFilTabDef) const;
  // Lines "INTVNAME [INTV]" of the title versions.
  void WELL_AddVersionNames(QStringList& AList) const;
  qint32 WELL_GetVersionByName(const QString& AVersionName) const;
  qint32 WELL_GetVersionByRecordCnt(qint32 ARecordNumber) const;
  QString WELL_GetVersionNameByDesc(const QString& ADescriptor) const;
  void WELL_LoadVersion(qint32 AVersion);
  // Table types: the version table ASourceType into the working table ADestType.
  void WELL_CopyVersionToWorkTable(qint32 AVersion, qint32 ASourceType, qint32 ADestType);
  void WELL_UpdateDataFromVersion(qint32 AVersionID, qint32 AASBActTabType);
  qint32 WELL_CopyVersion(qint32 ACurrentVersion);
  qint32 WELL_DeleteVersion(qint32 AIntV);
  std::unique_ptr<TVClass_Table> WELL_CreateFILREGTable(const TVClass_Table* ASourceTable) const;
  // Filters follow the measuring-point pipes; true when a filter record changed.
  bool WELL_CheckINVIDs(const QString& ARTDesc);
  void WELL_AssignData(const TVClass_VorlixObject* ASourceObject);
  bool WELL_CanAssignData(const QString& ASourceObjectType) const;
  bool WELL_CheckFilters(TVClass_VorlixObject* AImportObject);

  // ===== Data sequences (TV_VorlixObject_DataSeq.cpp)
  bool DATASEQ_HasBlobs() const;
  bool DATASEQ_IsRegistered(const QString& AName, QString& ADescriptor) const;
  bool DATASEQ_IsRegistered(const QString& AName) const;
  bool DATASEQ_Register(const QString& ADescriptor, const QString& AName);
  bool DATASEQ_CheckRegister(const QString& ADescriptor, const QString& AName);
  TVClass_Table* DATASEQ_FindTableByName(const QString& AName) const;
  TVClass_Table* DATASEQ_GetTable(const QString& ADescriptor) const;
  TVClass_Table* DATASEQ_GetTable(qint32 ASndID) const;
  // An emptied version table; the register record of the descriptor is reused when there is one.
  TVClass_Table* DATASEQ_CreateDataTable(const QString& ADescriptor, const QString& AName);
  // Raises when the name is registered already.
  TVClass_Table* DATASEQ_CreateNew(const QString& AName);
  TVClass_Table* DATASEQ_TableNeeded(const QString& AName);
  TVClass_Record* DATASEQ_ReturnSndRegRecord(const QString& ADescriptor) const;
  void DATASEQ_RenameSndTable(const QString& ADescriptor, const QString& ANewName);
  void DATASEQ_DeleteSndTable(const QString& ADescriptor);
  void DATASEQ_DeleteEmptySndTables();
  void DATASEQ_RemoveAll();
  void DATASEQ_UnloadData();
  void DATASEQ_AddNames(QStringList& AList, bool AWithTabs, bool ANamesOnly, bool AReduceNames,
                        TSVO_SndListType AListType) const;
  QString DATASEQ_GetFirstName() const;
  qint32 DATASEQ_GetStrucSNDNAMELength() const;
  QString DATASEQ_GetNamesDictionary() const;
  static QString DATASEQ_MakeSimpleSNDNAME(const QString& AName);
  QString DATASEQ_GetTypeGUIDByDesc(const QString& ADescriptor) const;
  QString DATASEQ_GetTypeGUID(const QString& ASimpleName) const;
  void DATASEQ_SetPardescTypeGUID(const QString& AName, const TVClass_TableStructure* AStructure,
                                  TVClass_Record* ARecord) const;
  QString DATASEQ_GetDeriruvParamDescription(const QString& ADescriptor) const;
  QString DATASEQ_GetDeriruvParamDescriptionHeader(const QString& ADescriptor) const;
  QString DATASEQ_GetDeriruvParamDescriptionStatusLine(const QString& ADescriptor) const;
  QString DATASEQ_SetDeriruvParamDescription(const QString& ADescriptor, const QString& AText);
  QString DATASEQ_FindDataSequenceTypeDisplayName(TSVO_SndListType AListType,
                                                  const QString& AName) const;
  bool DATASEQ_HasDataSequenceType(TSVO_SndListType AListType, const QString& AName) const;
  TVClass_FieldDef* DATASEQ_FindSystemValueFieldDef(const QString& ATypeGUID) const;
  // The first record at the depth with a value, else the last one there.
  TVClass_Record* DATASEQ_GetRecordByLG(const TVClass_Table* ATable, double ADepth) const;
  // "axis<TAB>value<CR><LF>" for every record with an axis value.
  static QString DATASEQ_CreateSndBlobString(const TVClass_Table* ATable);
  QString DATASEQ_GetSystemValueFieldUnit(const QString& ADescriptor,
                                          const QString& AUnitSystem) const;
  // Numeric value columns with the system units of the sequence type.
  void DATASEQ_PrepareUnitSystemStructure(TVClass_Table* ATable, const QString& ATypeGUID) const;
  // Text value columns for editing; typed sequences get numeric ones again.
  void DATASEQ_PrepareEditStructure(TVClass_Table* ATable, const QString& ADescriptor) const;

  // ===== Data-sequence import (TV_VorlixObject_DataSeqImport.cpp)
  // A failed import takes back the sequences it created or refilled.
  void DATASEQ_Import(TVClass_DataSeqImportFilter* AFilter);
  void DATASEQ_ImportASCII(TVClass_DataSeqImportFilter* AFilter);
  void DATASEQ_PrepareImport(TVClass_DataSeqImportFilter* AFilter);
  // ROST soundings (TV_VorlixObject_RostImport.cpp).
  void DATASEQ_ImportROST(TVClass_DataSeqImportFilter* AFilter);
  bool DATASEQ_CanChangeRostBasis() const;
  void DATASEQ_ChangeRostBasis(double ABaseLine);
  // "WV+ (1.0)" / "WV- (1.0)".
  static QString DATASEQ_RostWVName(bool APlus, double ABaseLine);

  // ===== Layer descriptions (TV_VorlixObject_Layers.cpp)
  QString LAYERS_FindTableDesc(const QString& APreviousTable) const;
  QString LAYERS_GetDINFormDesc() const;
  bool LAYERS_IsDINFormularTabDesc(const QString& ADesc) const;
  QString LAYERS_GetSEPTabDesc() const;
  QString LAYERS_AutoFindTable() const;
  void LAYERS_AddTableNames(QStringList& AList, bool AAddUGLDescriptionTypes) const;
  // Sorted lines "23<TAB>name".
  void LAYERS_AddTableNamesLV(QStringList& AList, bool AAddUGLDescriptionTypes) const;
  void HNM_AddTableNames(QStringList& AList) const;
  void HNM_AddTableNamesLV(QStringList& AList) const;
  void LAYERS_GetLayerBegEnd(const QString& ATableDescriptor, const TVClass_Record* ALayerRecord,
                             double& ADepthFrom, double& ADepthTo) const;
  QString LAYERS_GetMainFromTo(const TVClass_Table* ATable, qint32 AActLayerId,
                               const QString& AExtFld, double& ADepthFrom, double& ADepthTo) const;
  QString LAYERS_GetMainFromTo(const QString& ATableDesc, qint32 AActLayerId,
                               const QString& AExtFld, double& ADepthFrom, double& ADepthTo) const;
  // Depth 0 lies in the top layer; any other depth in the layer with top < depth <= bottom.
  TVClass_Record* LAYERS_GetRecordByDepth(const QString& ATabDesc, double ADepth) const;
  // False with 1.7E38 and -1.7E38 when the layer has no components.
  bool LAYERS_GetSubMinMax(const QString& ATabDesc, qint32 AActLayerId, double& AMinDepth,
                           double& AMaxDepth) const;
  qint32 LAYERS_GetLayerComponents(const TVClass_Table* ALayerTab, qint32 ALayerIDFld,
                                   qint32 ALayerID, qint32 ALayerCntFld,
                                   TVorlixObjectRefCollection<TVClass_Record>& AComps) const;
  qint32 LAYERS_GetLayerRecordPointers(const QString& ATabDesc, bool AWithSubs,
                                       TVorlixObjectRefCollection<TVClass_Record>& AResultRecords) const;
  bool LAYERS_RecordNeeded(const QString& ATabDesc, qint32 ARecordIndex, qint32 ALayerID,
                           bool ADoInsert, bool AUseDefs);
  void LAYERS_DeleteRecord(const QString& ATabDesc, qint32 ARecordIndex, qint32 ALayerID);
  bool LAYERS_CheckLastDepth(const QString& ATabDesc);
  // Top of the first and bottom of the last main layer of the first structured borehole.
  void LAYERS_UGL_GetMinMaxDepth(double& ATop, double& ABottom) const;

  // ===== Layer-description versions (TV_VorlixObject_LayerVersions.cpp)
  QString LAYERS_GetSVDescByVersionName(const QString& ASVVersionName) const;
  QString LAYERS_GetVersionNameBySVDesc(const QString& ADescriptor) const;
  qint32 LAYERS_GetSVVersionCount() const;
  bool LAYERS_SEP3SchichtVersionIsERST(qint32 AVersion) const;
  qint32 LAYERS_CopyVersion(qint32 AActVersion, qint32& AVersionRecordIndex);
  TVClass_Record* LAYERS_FindLayerVersionMasterRecord(const QString& ADisplayDataSourceDesc,
                                                      QString& ALayerVersionDesc) const;
  TVClass_Record* LAYERS_FindLayerVersionMasterRecord(const QString& ADisplayDataSourceDesc) const;
  QString LAYERS_AddSourceVersion(const TVClass_VorlixObject* ASourceVorlixObject,
                                  const QString& AVersionDesc);
  TAssignLayerVersionResult LAYERS_PSUK_AssignVersion(const TVClass_VorlixObject* ASourceVorlixObject,
                                                      const QString& AVersionCode, bool ACopyLayers);
  void LAYERS_RemoveVersions(const QStringList& ARemoveLayerVersions);
  // The version an export uses: the highest rank above 0, else the first version.
  QString LAYERS_GetBestMTOW2() const;
  bool LAYERS_TableHasIntKlassen(qint32 AnSvzID) const;
  void LAYERS_SetIntGruppe(qint32 AnSvzID, const QString& AnIntGrp);
  // ===== Groundwater levels (TV_VorlixObject_Groundwater.cpp)
  // Adds the levels of a data source (a "$FIELD$" of the general data, a
  // groundwater table or a layer table) to APics; true when there are any.
  bool GWATER_CalculatePictures(const QString& ADataSource, TSVO_GWaterPics& APics,
                                qint32& ADrawType);
  // The highest encountered level, else the highest level at rest.
  bool GWATER_GetHighestValue(const QString& ADataSource, double& ALevel);
  qint32 GWATER_FindAutoCalculation() const;
  void GWATER_AddTableNames(QStringList& AList) const;

  // ===== Layer selections and preview (TV_VorlixObject_LayerSelections.cpp)
  // The layer structure a selector chooses by; AUsedTable becomes the table it reads.
  TVClass_TableStructure* LAYERS_IsDepthSelector(const TVClass_Selector* ASelector,
                                                 QString& AUsedTable) const;
  bool LAYERS_HasDepthSelection(const TVClass_PreSelection* APreSelection) const;
  // Whether every layer selector holds for the layer at ABottomDepth.
  bool LAYERS_CheckDepthSelection(const TVClass_PreSelection* APreSelection,
                                  double ABottomDepth) const;
  // This object becomes a preview of one record layer of ASourceObject,
  // ALayerHeight high, with its components scaled into it.
  void LAYERS_LayerPreview_Change(const TVClass_VorlixObject* ASourceObject,
                                  const QString& ADataTableDescriptor,
                                  const QString& ADrawTableDescriptor,
                                  const TVClass_UGL_Layers* AUGL_Layers, qint32 ARecordIndex,
                                  double ALayerHeight);

  // ===== Layer syntax check (TV_VorlixObject_LayerSyntax.cpp)
  // The index of a faulty layer, -1 when all are sound. Without a log the
  // first faulty layer ends the check; with one every error adds a line and
  // the last faulty layer is returned.
  qint32 LAYERS_CheckSyntax(const TVClass_Table* ALayerTable, QStringList* AErrorLog);

  // ===== Dynamic measurement data and other services (TV_VorlixObject_Services.cpp)
  // Lines "71", TAB, display name, " [>DYM:descriptor]" of the dynamic tables.
  void DYNMESDATA_AddTableNames(QStringList& AList) const;
  // The dynamic table of a ">DYM:" key, ignoring case.
  TVClass_Table* DYNMESDATA_FindTable(const QString& AKey) const;
  bool UGL_Borehole_InvalidConfigFile() const;
  void UGL_AddDescriptionTypesListToSamples(QStringList& AList, const QString& AMesKennung) const;
  bool OSTREL_IsResultObject();
  void OSTREL_SetCoords(const TVClass_Table* ASource);
  QString OSTREL_ConfigVersion() const;
  // The field of the object's row in the location register; unassigned
  // without a database. AFieldName must be a register field, any other raises.
  QVariant LOCREG_GetFieldContent(const QString& AFieldName) const;
  void TreeViewUI_CreateChildNodes() override;

  // ===== Samples, search and replace, unit systems (TV_VorlixObject_Samples.cpp)
  // Copies of the samples with AVon < depth <= ABis (and, when given, of the
  // comma-separated sample types); none when no sample is in the range.
  std::unique_ptr<TVClass_Table> SAMPLES_CreateSampleList(double AVon, double ABis,
                                                          const QString& ASampleTypes) const;
  // The samples of one layer: from the bottom of the layer above to its own.
  std::unique_ptr<TVClass_Table> SAMPLES_CreateSampleList(const QString& ADesc,
                                                          qint32 ARecordIndex,
                                                          qint32 ALayerID) const;
  bool SAMPLES_FindSampleByInvID(const QString& ASearchInvID, TVClass_Record*& AnPRBDS,
                                 TVClass_TableStructure*& ASampleTabDef) const;
  bool SAMPLES_GetSampleCondition(const QString& AINVID, TVClass_Record*& ASampleRecord,
                                  qint32& ASMPCONDField, qint32& ASMPCONDValue) const;
  // The number of values replaced; 0 with AWasReadOnly set for a locked table or field.
  qint32 TABLES_SearchAndReplace(const QString& ATab, const QString& AFieldName,
                                 const QString& AToSearch, const QString& AToReplace,
                                 bool& AWasReadOnly, bool AWithWildCard);
  void TABLES_InsertLink(qint32 ALnkType, const QString& AInv, const QString& AInvT);
  void UNITSYSTEM_ConvertValues(const QString& AUnitSystem);
  void UNITSYSTEM_PrepareGraphicStructure(const QString& AUnitSystem);
  void CacheDataTableStructures();
  void FireParserMessage(const QString& AMessage);

  // ===== Data-sequence summaries and design profiles (TV_VorlixObject_DataSeqSummaries.cpp)
  // Creates the design profile edit table when it does not exist.
  void PrepareEditDesignProfileTable();
  // A table with the axis fields of the sequences and one ">DS:" column per
  // name; without records, and without fields when there is nothing to show.
  std::unique_ptr<TVClass_Table> DATASEQ_CreateSummaryTable(const QStringList& ANames,
                                                            const QString& AUnitSystem) const;
  // One record per axis value in ascending order, sequence i in column 4 + i.
  void DATASEQ_FillSummaryTable(const QStringList& ANames, TVClass_Table* ASummary) const;
  void DATASEQ_AddSNDToSummaryTable(const TVClass_Table* ASequence, TVClass_Table* ASummary,
                                    qint32 AColumn) const;
  // The edit table of a design profile: its best, low and high estimates
  // merged into the columns "BE", "LE" and "HE" by depth.
  void DATASEQ_PrepareDesignProfileTable(const QString& AName);


protected:
  void InitClassProperties() override;
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;

private:
  TVClass_Tables* DYNMESDATA_Tables() const;
  static std::unique_ptr<TVClass_VorlixObject> CreateObject(TV_Vorlix* AParent);
  IVorlixObjectTypeDefinitionsCache* GetDefinitionsCache() const;
  TVClass_Tables* CategorieTablesNeeded(TCategorieTableType ACategorie);
  TVClass_DataSequenceTypesHolder* DataSequenceTypesHolder() const;
  // Nil for a category without detail table.
  TVClass_TableStructure* DetailStructure(TCategorieTableType ACategorie) const;
  // A master record of a layer version with the source's values by field name.
  TVClass_Record* AddLayerVersionMaster(const TVClass_Table* ASourceMaster,
                                        const TVClass_Record* ASourceRecord, qint32 AVersion);
  // Attaches class data to a new table as its structure's description asks.
  static void CreateTableClassData(TVClass_Table* ATable, const TVClass_TableStructure* AStructure);
  void LoadOlderObject(TVorlixStream& S);

  // Text-macro expansion (TV_VorlixObject_Macros.cpp, TV_VorlixObject_MacroVars.cpp).
  QString TRANSLATE_Expand(const QString& AText, TTranslateContext& AContext);
  bool TRANSLATE_FieldMacro(const QString& AMacro, TTranslateContext& AContext, QString& AResult);
  const TVClass_FieldDef* TRANSLATE_LookupField(const QString& AName,
                                                const TFieldMacroLookup& ALookup,
                                                TTranslateContext& AContext, QString& AValue,
                                                const TVClass_TableStructure*& AStructure);
  // False when AName is no variable of a type the rules answer.
  bool TRANSLATE_Variable(const QString& AName, const QString& AOption,
                          TTranslateContext& AContext, QString& AResult);

  TV_Vorlix* FObjectTypeDefinitionsCacheHolder = nullptr;
  std::unique_ptr<TObjectDataTables> FObjectDataTables;
  std::unique_ptr<TObjectDetailTables> FObjectDetailTables;
  std::array<std::unique_ptr<TVClass_Tables>, CategorieTableTypeCount> FCategorieTables;
  std::unique_ptr<TVClass_Table> FEditDesignProfileTable;
};
