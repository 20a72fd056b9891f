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
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_SchemaTypes.h"

#include <array>
#include <bitset>
#include <cmath>
#include <functional>
#include <memory>
#include <QString>
#include <QStringList>
#include <QVariant>

class TVClass_Database;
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
  // (Re)builds the version tables of a category from its summary table.
  void TTABS_CreateTempTableSet(TCategorieTableType ACategorie);
  TVClass_Table* CATTABS_CheckPrepareDetailTable(TCategorieTableType ACategorie, qint32 AVersion);
  // Well-design versions and data sequences with blobs are not held by this object yet.
  bool WELL_HasVersions() const { return false; }
  bool DATASEQ_HasBlobs() const { return false; }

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

  // ===== Groundwater levels (TV_VorlixObject_Groundwater.cpp)
  // Adds the levels of a data source (a "$FIELD$" of the general data, a
  // groundwater table or a layer table) to APics; true when there are any.
  bool GWATER_CalculatePictures(const QString& ADataSource, TSVO_GWaterPics& APics,
                                qint32& ADrawType);
  // The highest encountered level, else the highest level at rest.
  bool GWATER_GetHighestValue(const QString& ADataSource, double& ALevel);
  qint32 GWATER_FindAutoCalculation() const;
  void GWATER_AddTableNames(QStringList& AList) const;

  // ===== Layer depths used by selections and checks (TV_VorlixObject_LayerDepths.cpp)
  // The range of the main layer AActLayerId (from the bottom of the layer
  // above); the value of AExtFld of the main record when a name is given.
  QString LAYERS_GetMainFromTo(const TVClass_Table* ATable, qint32 AActLayerId,
                               const QString& AExtFld, double& ADepthFrom, double& ADepthTo) const;
  // The main layer with top < ADepth <= bottom; depth 0 gives the layer starting at 0.
  TVClass_Record* LAYERS_GetRecordByDepth(const QString& ATabDesc, double ADepth) const;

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

  // ===== Layer depth validation (TV_VorlixObject_LayerDepthValidation.cpp)
  // Fills AResult with the first depth rule the edited record breaks; sets nothing when
  // neither depth field is among AChangedFields or every rule holds.
  void Edit_ValidateLayerDepths(const TVClass_TableStructure* AStructure,
                                const TVClass_Record* ARecord, const TVClass_IDList* AChangedFields,
                                TTV_ValidInfo& AResult);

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

  // ===== Data sequences used by the summaries (TV_VorlixObject_DataSeqLookup.cpp)
  // The version table of the first register record named AName (ignoring case).
  TVClass_Table* DATASEQ_FindTableByName(const QString& AName) const;

protected:
  void InitClassProperties() override;
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;

private:
  TVClass_Tables* DYNMESDATA_Tables() const;
  static std::unique_ptr<TVClass_VorlixObject> CreateObject(TV_Vorlix* AParent);
  IVorlixObjectTypeDefinitionsCache* GetDefinitionsCache() const;
  TVClass_Tables* CategorieTablesNeeded(TCategorieTableType ACategorie);
  // Attaches class data to a new table as its structure's description asks.
  static void CreateTableClassData(TVClass_Table* ATable, const TVClass_TableStructure* AStructure);
  void LoadOlderObject(TVorlixStream& S);

  TV_Vorlix* FObjectTypeDefinitionsCacheHolder = nullptr;
  std::unique_ptr<TObjectDataTables> FObjectDataTables;
  std::unique_ptr<TObjectDetailTables> FObjectDetailTables;
  std::array<std::unique_ptr<TVClass_Tables>, CategorieTableTypeCount> FCategorieTables;
  std::unique_ptr<TVClass_Table> FEditDesignProfileTable;
};
