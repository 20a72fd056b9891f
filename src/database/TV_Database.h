// The in-memory handle of one database of the database tree: it owns the
// connection with its SQL builder and what the program reads from the
// database's system tables, and answers whether the database and its projects
// may be changed.
#pragma once

#include "config/TV_UserRights.h"
#include "core/TV_OBJ.h"
#include "database/TV_DatabaseSettings.h"
#include "database/VDO_CORE_Commands.h"

#include <bitset>

#include <map>
#include <memory>
#include <QString>
#include <QStringList>
#include <vector>

class TVClass_DatabaseProject;
class TVClass_DatabaseProjectsCache;
class TVClass_FieldDef;
class TVClass_MeasurementDescription;
class TVClass_ObjectDetails;
class TVClass_ObjectRegistry;
class TVClass_ObjectTypeDefinitions;
class TVClass_TableStructure;
class TVClass_PrjDefItem;
class TVClass_PrjDefItems;
class TVClass_VQQuery;
class TObjectLOCRegistryItem;
struct TObjectLOCRegistry;
class TVClass_ObjectTypeVersionOptionSets;
class TVClass_ProjectList;
class TVClass_ProjectParams;
class TVClass_StringList;
class TVClass_Table;
class TVClass_TableStructures;
class TVDOBASDatabase;

// The flags of one project's parameters that decide what may be done in it.
struct TVorlixProjectFlags {
  bool IsReadOnly = false;
  bool NoObjectInsert = false;
  bool NoObjectDelete = false;
  bool NoObjectExport = false;
  bool QueryReadOnly = false;
};

// What the project list of a database offers to the permission tests.
class IVorlixProjectFlagsSource {
public:
  virtual ~IVorlixProjectFlagsSource() = default;
  // The flags of the project with that id; false when the list has none.
  virtual bool FindProjectFlags(const QString& AProjectID, TVorlixProjectFlags& AFlags) const = 0;
};

// A part of the database's model that decides whether the conditions of a
// configuration item hold (object-type definitions, measurement description).
class IVorlixConfigConditionCheck {
public:
  virtual ~IVorlixConfigConditionCheck() = default;
  virtual bool CheckConfigConditions(const TVClass_StringList& AConditions) const = 0;
};

// How an object type is registered in a database.
enum TObjectTypeRegisterOption : quint8 {
  otrop_MustExist = 0,
  otrop_WithoutLoadingDictionaries = 1,
  otrop_LoadTabsDictionaries = 2,
};
using TObjectTypeRegisterOptions = quint8;
constexpr TObjectTypeRegisterOptions OTROP(TObjectTypeRegisterOption AOption) {
  return static_cast<TObjectTypeRegisterOptions>(1u << AOption);
}
// A set of table types (0 to 255).
using TVorlixTabSet = std::bitset<256>;

// Bits of the status flag of the connection settings.
enum TVorlixDatabaseState : qint32 {
  dbs_ReadOnly = 1 << 0,
  dbs_QueriesOnly = 1 << 1,
  dbs_EditExistingDataOnly = 1 << 2,
  dbs_NoCopyProject = 1 << 3,
  dbs_NoDataTypeManager = 1 << 4,
  dbs_NoProjectCreateDelete = 1 << 5,
  dbs_NeedUserRights = 1 << 6,
};

class TVClass_Database : public TV_Vorlix, public IVorlixUserRightsSource {
  VORLIX_CLASS(TVClass_Database, TV_Vorlix)
public:
  ~TVClass_Database() override;

  // --- Physical link
  void INIT_CreatePhysicalLink(TVDO_DataBaseType ADatabaseType, const QString& ADatabaseName);
  // The connection and SQL builder; absent until INIT_CreatePhysicalLink.
  TVDOBASDatabase* VDODatabase() const { return FVDODatabase.get(); }
  QString DatabaseName() const { return GetPVString(1); }
  // Opens the connection, with AUserName and APassword for this opening only
  // when a user name is given; true when it is open. False without a
  // connection object; a failure to open passes on with its reason.
  bool INIT_OpenPhysicalLink(const QString& AUserName, const QString& APassword, bool ASkipLogin);
  bool INIT_OpenPhysicalLink();

  // --- Projects
  TVClass_ProjectList* GetProjectList() const;
  // The projects opened so far.
  TVClass_DatabaseProjectsCache* GetDatabaseProjectsCache() const;
  // A new cache item whose parameters name this database.
  TVClass_DatabaseProject* PROJECT_Add();
  TVClass_DatabaseProject* PROJECT_Add(const QString& AProjectID);
  void PROJECT_Close(const QString& AProjectID);
  void PROJECT_CloseAll();
  // The cached project of ProjectParams' id; else a new cache item with a
  // copy of ProjectParams. The caller's further parameters are filled from
  // the project when it has none.
  TVClass_DatabaseProject* PROJECT_Needed(TVClass_ProjectParams* ProjectParams);

  // --- Run-time members
  void INIT_CreateRuntimeMembers();
  void INIT_FreeRuntimeMembers();
  void INIT_ResetRuntimeMembers();
  // Empties the user rights and, for a database that is not empty and has a
  // SYS_RIGHTS table, reads the rows of all users and of the object owner.
  void INIT_LoadUserRights(bool AIsEmptyDatabase);

  bool VOMVisible() const { return FVOMVisible; }
  void SetVOMVisible(bool AValue) { FVOMVisible = AValue; }
  std::map<QString, QString>& VirtualProjectNames() { return FVirtualProjectNames; }
  TVClass_ObjectTypeVersionOptionSets* ObjectTypeVersionSets() const {
    return FObjectTypeVersionSets.get();
  }
  TVClass_TableStructures* DatabaseStructures() const { return FDatabaseStructures.get(); }
  TVClass_UserRights* UserRights() const { return FUserRights.get(); }
  TVClass_Table* SysInfo() const { return FSysInfo.get(); }
  QStringList& DatDictObjectTypes() { return FDatDictObjectTypes; }

  // The project list answers the project flags; it is not owned here.
  IVorlixProjectFlagsSource* ProjectFlagsSource() const { return FProjectFlagsSource; }
  void SetProjectFlagsSource(IVorlixProjectFlagsSource* AValue) { FProjectFlagsSource = AValue; }

  // The object-type definitions and the measurement description answer their
  // own conditions; neither is owned here.
  void SetObjectTypeConditionCheck(IVorlixConfigConditionCheck* AValue) {
    FObjectTypeConditionCheck = AValue;
  }
  void SetDataTypeConditionCheck(IVorlixConfigConditionCheck* AValue) {
    FDataTypeConditionCheck = AValue;
  }

  // The folder of the connection's database file, without trailing delimiter.
  QString DBRootFolder() const;

  // --- SQL, file and table services
  QString SQL_GetTableName(const QString& InTabName) const;
  // ATabField is "<table>.<field>"; the table is APool + <table> with the
  // system prefix.
  void SQL_GetValueList(const QString& APrjID, const QString& APool, const QString& ATabField,
                        const QString& AWhere, bool ADistinct, QStringList& AList);
  QString FILE_CheckDBRoot(const QString& AFileName) const;
  bool TABLE_SetStructureFromDatabaseStructure(const QString& ADescriptor,
                                               TVClass_Table& ATable) const;
  // Null when there is no built-in structure of that descriptor.
  static std::unique_ptr<TVClass_Table> TABLE_CreateFromSystemStructure(const QString& ADescriptor);

  // --- State of the database
  bool INFO_StateIsReadOnly() const { return HasState(dbs_ReadOnly); }
  bool INFO_StateQueriesOnly() const { return HasState(dbs_QueriesOnly); }
  bool INFO_StateEditExistingDataOnly() const { return HasState(dbs_EditExistingDataOnly); }
  bool INFO_StateAllowCopyProject() const { return !HasState(dbs_NoCopyProject); }
  bool INFO_StateAllowDataTypeManager() const { return !HasState(dbs_NoDataTypeManager); }
  bool INFO_StateProjectCreateDelete() const { return !HasState(dbs_NoProjectCreateDelete); }
  bool INFO_StateNeedUserRights() const { return HasState(dbs_NeedUserRights); }

  bool INFO_ObjectDataReadOnly() const;
  bool INFO_DocumentsReadOnly() const;
  bool INFO_AllowAddObject() const;
  bool INFO_AllowDeleteObject() const;
  bool INFO_AllowDuplicateObject() const;
  bool INFO_AllowProjectCreate() const;
  bool INFO_AllowProjectDelete() const;

  // --- Permissions in a project (an unknown project has no flags)
  bool PROJECT_IsReadOnly(const QString& AProjectID) const;
  bool PROJECT_CanAddObjects(const QString& AProjectID) const;
  bool PROJECT_CanImportObjects(const QString& AProjectID) const;
  bool PROJECT_CanDeleteObjects(const QString& AProjectID) const;
  bool PROJECT_CanEditMesData(const QString& AProjectID) const;
  bool PROJECT_CanEditDocuments(const QString& AProjectID) const;
  bool PROJECT_CanEditQueries(const QString& AProjectID) const;
  bool PROJECT_CanExportObjects(const QString& AProjectID) const;
  // The flags of a project; all clear for a project that is not listed.
  virtual TVorlixProjectFlags PROJECT_GetFlags(const QString& AProjectID) const;

  bool INFO_LocEditNIPRO() const { return LocEditProcIs("NIPRO"); }
  bool INFO_LocEditTEZU() const { return LocEditProcIs("TEZU"); }
  bool INFO_LocEditKZAM() const { return LocEditProcIs("KZAM"); }
  // The object registry table (LOCREG) does not exist.
  bool INFO_IsEmptyDatabase() const;
  // The user's setting for this database; true when absent or unreadable.
  bool INFO_DetailsInObjectManager() const;
  // Whether a configuration item with these conditions applies to this
  // database. Without object-type definitions or a measurement description,
  // conditions on object types ("LOCTYPE") or data types ("DatType") fail,
  // as no type can fulfil them.
  bool INFO_CheckConfigConditions(const TVClass_StringList& AConditions) const;
  // Appends the parameter block handed to a plug-in.
  void INFO_GetPluginParams(QStringList& AParams, const QStringList& AObjectIDs,
                            const QString& APluginModul) const;

  // --- Object types, stored queries, projects, object registry and details
  TVClass_ObjectTypeDefinitions* ObjectTypeDefinitions() const {
    return FObjectTypeDefinitions.get();
  }
  TVClass_MeasurementDescription* MeasurementDescription() const {
    return FMeasurementDescription.get();
  }
  TVClass_PrjDefItems* DatabaseQueries() const { return FDatabaseQueries.get(); }
  TVClass_ObjectRegistry* ObjectRegistry() const { return FObjectRegistry.get(); }
  TVClass_ObjectDetails* ObjectDetailsMeasurements() const {
    return FObjectDetailsMeasurements.get();
  }
  TVClass_ObjectDetails* ObjectDetailsDocuments() const { return FObjectDetailsDocuments.get(); }

  // Object-type registers (SYS_LOCTYPES, SYS_LOCTABS, SYS_LOCTABTY, SYS_LOCSTRS).
  void OBJECTTYPE_LoadSystemData(const QString& APathRoot, bool ACallFromLTPCreator);
  void OBJECTTYPE_ReloadSystemData();
  void OBJECTTYPE_WriteSystemData(const QString& AObjectTypeDescriptor,
                                  TVClass_ObjectTypeDefinitions* ADefinitions);
  bool OBJECTTYPE_IsRegistered(const QString& AObjectTypeDescriptor);
  void OBJECTTYPE_InsertLOCSTRS(const QString& ATableDesc, const TVClass_FieldDef* ANewFieldDef);
  void OBJECTTYPE_LOCTABTY(TExeCmdAction ACmdAction, const TVClass_TableStructure* ANewTableStructure);
  void OBJECTTYPE_InsertLOCTABS(const QString& AObjectTypeDesc, const QString& ATabDesc);
  void OBJECTTYPE_UpdateLOCREG(const QString& AInvID, qint32 AOptValue);
  void OBJECTTYPE_UpdateLOCTYPES(const QString& ADescriptor, quint32 AOptValue,
                                 const QString& AVersionStr, const QString& AName);
  void OBJECTTYPE_UpdateLOCSTRS(const QString& ATableDesc, TVClass_FieldDef* AOldFieldDef,
                                const TVClass_FieldDef* ANewFieldDef);
  void OBJECTTYPE_UpdateLOCSTRS(const QString& ATableDesc, const TVClass_FieldDef* ANewFieldDef);
  void OBJECTTYPE_GetObjectTypes(QStringList& AObjectTypesList, const QString& AProjectID);

  // Object types in a database: registering and their physical tables.
  bool OBJECTTYPE_Register(const QString& AObjectTypeDesc,
                           const TVClass_ObjectTypeDefinitions* ASourceObjectTypeDefinitions,
                           TObjectTypeRegisterOptions AObjectTypeRegisterOptions,
                           const TVorlixTabSet& ALoadTabs, const TVorlixTabSet& ASkipTabs);
  void OBJECTTYPE_CheckObjectTypeLOCTables(const QString& ObjectTypeDesc);
  void OBJECTTYPE_CheckObjectTypeADCTables(const QString& ObjectTypeDesc);
  void OBJECTTYPE_CheckObjectTypeTables(const QString& ObjectTypeDesc, const QString& ATableRoot,
                                        bool AWithPrjID);
  // Loads the dictionaries of an object type (file dictionaries of its definitions).
  virtual void DICTIONARY_LoadObjectTypeDictionaries(const QString& AObjectTypeDesc,
                                                     bool ALoadTabsDictionaries,
                                                     const TVorlixTabSet& ALoadTabs,
                                                     const TVorlixTabSet& ASkipTabs);

  // Object registry and object reads.
  TObjectLOCRegistryItem* OBJECT_LOCRegistryItemNeeded(const QString& AProjectID, qint32 AObjectID);
  TObjectLOCRegistryItem* OBJECT_LOCRegistryItemNeeded(const QString& AINVID);
  QString OBJECT_GetObjectTypeDesc(const QString& AProjectID, qint32 AObjectID);
  QString OBJECT_GetObjectTypeDesc(const QString& AINVID);
  void OBJECT_ReadLOCREG(const QString& AProjectID, qint32 AObjectID, TObjectLOCRegistry& LOCRegistry,
                         const QString& ASelectINVID);
  void OBJECT_ReadREGTable(const QString& REGTableName, TVClass_Table& DestinationTable,
                           const QString& AProjectID, qint32 AObjectID,
                           TReadTableContentOptions ReadTableContentOptions,
                           const QString& SelectINVID);
  void OBJECT_LoadProjectRegistry(const QString& ProjectID);
  QString OBJECT_ReadDataSequenceBlob(const QString& PrjID, qint32 VorlixObjectID,
                                      qint32 DataSequenceID, const QString& RegTableDesc);
  void OBJECT_PrepareLinkedObjectTypes(const QString& AObjectTypeDesc,
                                       const TVClass_ObjectTypeDefinitions* ASourceObjectTypeDefinitions,
                                       const QString& AProjectID,
                                       TObjectTypeRegisterOptions ObjectTypeRegisterOptions,
                                       const TVorlixTabSet& LoadTabs, const TVorlixTabSet& SkipTabs);
  void OBJECT_RegisterObjectType(const QString& AObjectTypeDesc,
                                 const TVClass_ObjectTypeDefinitions* ADefinitions,
                                 const QString& AProjectID,
                                 TObjectTypeRegisterOptions ObjectTypeRegisterOptions,
                                 const TVorlixTabSet& LoadTabs, const TVorlixTabSet& SkipTabs);

  // Unique object ids and virtual projects.
  qint32 OBJECT_GetFreeUniqueID(QString& PrjID, qint32& LocID);
  void UNIQUE_ReadProjectList(std::map<QString, QString>& AProjectList);

  // Object details: measurements and documents.
  // The measurement description has at least one data type.
  bool INFO_HasMeasurementDataTypes() const;
  bool INFO_HasRecords(const QString& ATableName, const QString& AFieldName,
                       const QString& ACondition);
  bool INFO_LocationHasINV(const QString& PRJID, qint32 LocID);
  bool INFO_MesPointHasINV(const QString& INVID);
  bool INFO_LocationHasADC(const QString& PRJID, qint32 LocID);
  bool INFO_MesPointHasADC(const QString& INVID);
  bool INFO_ProjektHasADC(const QString& PRJID);
  bool INFO_DataBaseHasADC();
  bool INFO_LocationHasDataByTabTypes(const QString& APRJID, const QString& AObjectTypeDescriptor,
                                      qint32 ALocID, const TVorlixTabSet& ATabTypes);
  qint32 INFO_ObjectDetailsINVIDs(const QString& AProjectID, qint32 AObjectID, QStringList& AList);
  qint32 INFO_ObjectDetailsINVIDs_Rolva(const QString& AProjectID, qint32 AObjectID,
                                        QStringList& AList, const QString& ARegTyp);
  qint32 INFO_ObjectDetailsADCIDs(const QString& AProjectID, qint32 AObjectID, QStringList& AList);
  void INFO_PrepareObjectDetails();
  void INFO_RefreshObjectMeasurementDetails(const QString& AProjectID, qint32 AObjectID);

  // --- IVorlixUserRightsSource
  TVorlixUserRightRows ReadUserRightRows(const QString& ADBUser) override;

  // Another connection is configured under the same name.
  bool DuplicateName = false;
  qint32 FCheckedDBVersion = 0;
  qint32 FMESREGField_PARSMPID = -1;
  qint32 FMESREGField_VORLIXGUID = -1;
  qint32 FLOCTYPESField_GENVERS = -1;
  bool FLastSaveObjectFailed = false;
  bool FHasDocumentTables = false;
  bool FHasLayerQueryTables = false;
  bool FOneTableSetDB = true;
  bool FIsInitializedSysInfo = false;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override;
  QString GetKeyText() const override { return GetPVString(1); }

protected:
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;

private:
  bool HasState(qint32 ABit) const;
  // A table carrying the database's registered structure of a system table;
  // raises when the database has none.
  std::unique_ptr<TVClass_Table> RegisterTable(const QString& ADescriptor) const;
  void FillLOCSTRSRow(TVClass_Table& ATable, const QString& ATableDesc,
                      const TVClass_FieldDef& AFieldDef) const;
  bool LocEditProcIs(const char* AProc) const;

  std::unique_ptr<TVDOBASDatabase> FVDODatabase;
  bool FVOMVisible = false;
  std::map<QString, QString> FVirtualProjectNames;
  std::unique_ptr<TVClass_ObjectTypeVersionOptionSets> FObjectTypeVersionSets;
  // The reset group.
  std::unique_ptr<TVClass_TableStructures> FDatabaseStructures;
  std::unique_ptr<TVClass_UserRights> FUserRights;
  std::unique_ptr<TVClass_Table> FSysInfo;
  QStringList FDatDictObjectTypes;
  std::unique_ptr<TVClass_ObjectTypeDefinitions> FObjectTypeDefinitions;
  std::unique_ptr<TVClass_MeasurementDescription> FMeasurementDescription;
  std::unique_ptr<TVClass_PrjDefItems> FDatabaseQueries;
  std::unique_ptr<TVClass_ObjectRegistry> FObjectRegistry;
  std::unique_ptr<TVClass_ObjectDetails> FObjectDetailsMeasurements;
  std::unique_ptr<TVClass_ObjectDetails> FObjectDetailsDocuments;
  IVorlixProjectFlagsSource* FProjectFlagsSource = nullptr;
  IVorlixConfigConditionCheck* FObjectTypeConditionCheck = nullptr;
  IVorlixConfigConditionCheck* FDataTypeConditionCheck = nullptr;
};
