#include "database/TV_Database.h"

#include "core/VorlixSolutionDesign.h"
#include "core/VorlixStringList.h"
#include "data/access/TV_ProjectParams.h"
#include "data/records/TV_Table.h"
#include "data/access/TV_ObjectDetails.h"
#include "data/access/TV_ObjectRegistry.h"
#include "database/TV_DatabaseProject.h"
#include "database/TV_PrjDefItems.h"
#include "database/VDO_BASE.h"
#include "measure/TV_MeasurementDescription.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_ObjectTypeVersions.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/V3_TC.h"
#include "util/VorlixRegistry.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_Database, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyString>,   {},      "DatabaseName"},
  {3,       VType<TVClass_ProjectList>, {},      "ProjectList"},
  {4,       VType<TVClass_DatabaseProjectsCache>, {}, "DatabaseProjectsCache"},
})
// clang-format on

namespace {

const QString RightsTable = QStringLiteral("SYS_RIGHTS");
// The rights table's columns that a right takes over.
constexpr int RightColumns = 7;

} // namespace

TVClass_Database::~TVClass_Database() {
  FreeRuntimeFields();
}

void TVClass_Database::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  FVDODatabase.reset();
  INIT_CreateRuntimeMembers();
  FVOMVisible = true;
  FVirtualProjectNames.clear();
  FObjectTypeVersionSets = TV_Vorlix::CreateRoot<TVClass_ObjectTypeVersionOptionSets>();
}

void TVClass_Database::FreeRuntimeFields() {
  FVirtualProjectNames.clear();
  // Cleared before it is freed, so that nothing reached from its destructor
  // finds a half-freed connection.
  std::unique_ptr<TVDOBASDatabase> connection = std::move(FVDODatabase);
  connection.reset();
  INIT_FreeRuntimeMembers();
  FObjectTypeVersionSets.reset();
  inherited::FreeRuntimeFields();
}

bool TVClass_Database::INIT_OpenPhysicalLink(const QString& AUserName, const QString& APassword,
                                             bool ASkipLogin) {
  if (!FVDODatabase) return false;
  if (FVDODatabase->IsOpen()) return true;
  TVClass_DatabaseSettings& settings = *FVDODatabase->DatabaseSettings();
  // The given login serves this opening only; the stored settings stay as they were.
  const bool useStored = settings.UseStoredPassword();
  const QString storedUser = settings.GetPVString(11);
  const QString storedPassword = settings.GetPVString(12);
  struct TRestore {
    TVClass_DatabaseSettings& Settings;
    bool Active;
    bool UseStored;
    QString User, Password;
    ~TRestore() {
      if (!Active) return;
      Settings.SetUseStoredPassword(UseStored);
      Settings.SetPVString(11, User);
      Settings.SetPVString(12, Password);
    }
  } restore{settings, !AUserName.isEmpty(), useStored, storedUser, storedPassword};
  if (!AUserName.isEmpty()) {
    settings.SetUseStoredPassword(true);
    settings.SetUserName(AUserName);
    settings.SetPassword(APassword);
  }
  FVDODatabase->VDO_OpenConfigDataBase(ASkipLogin);
  return FVDODatabase->IsOpen();
}

bool TVClass_Database::INIT_OpenPhysicalLink() {
  return INIT_OpenPhysicalLink(QString(), QString(), false);
}

TVClass_ProjectList* TVClass_Database::GetProjectList() const {
  return GetChild<TVClass_ProjectList>(3);
}

TVClass_DatabaseProjectsCache* TVClass_Database::GetDatabaseProjectsCache() const {
  return GetChild<TVClass_DatabaseProjectsCache>(4);
}

TVClass_DatabaseProject* TVClass_Database::PROJECT_Add() {
  auto* project = GetDatabaseProjectsCache()->AddClassToCollection<TVClass_DatabaseProject>();
  project->GetProjectParams()->SetPrjDatabaseName(DatabaseName());
  return project;
}

TVClass_DatabaseProject* TVClass_Database::PROJECT_Add(const QString& AProjectID) {
  TVClass_DatabaseProject* project = PROJECT_Add();
  project->GetProjectParams()->SetPrjID(AProjectID);
  return project;
}

void TVClass_Database::PROJECT_Close(const QString& AProjectID) {
  TVClass_DatabaseProjectsCache* cache = GetDatabaseProjectsCache();
  if (TVClass_DatabaseProject* project = cache->FindProject(AProjectID))
    cache->FreeCollectionItem(project);
}

void TVClass_Database::PROJECT_CloseAll() {
  GetDatabaseProjectsCache()->FreeAll();
}

TVClass_DatabaseProject* TVClass_Database::PROJECT_Needed(TVClass_ProjectParams* ProjectParams) {
  TVClass_DatabaseProjectsCache* cache = GetDatabaseProjectsCache();
  if (TVClass_DatabaseProject* project = cache->FindProject(ProjectParams->PrjID())) return project;
  TVClass_DatabaseProject* project = PROJECT_Add();
  try {
    TVClass_ProjectParams* params = project->GetProjectParams();
    params->AssignClass(ProjectParams);
    params->SetPrjDatabaseName(DatabaseName());
    TVClass_StringList* callerEnhanced = ProjectParams->EnhancedProjectParams();
    if (callerEnhanced && callerEnhanced->Count() == 0 && params->EnhancedProjectParams())
      callerEnhanced->AssignClass(params->EnhancedProjectParams());
  } catch (...) {
    cache->FreeCollectionItem(project);
    throw;
  }
  return project;
}

void TVClass_Database::INIT_CreateRuntimeMembers() {
  FObjectTypeDefinitions = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  FMeasurementDescription = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  FDatabaseStructures = TV_Vorlix::CreateRoot<TVClass_TableStructures>();
  FDatabaseQueries = TV_Vorlix::CreateRoot<TVClass_PrjDefItems>();
  FUserRights = TV_Vorlix::CreateRoot<TVClass_UserRights>();
  FObjectRegistry = std::make_unique<TVClass_ObjectRegistry>();
  FObjectDetailsMeasurements = TV_Vorlix::CreateRoot<TVClass_ObjectDetails>();
  FObjectDetailsDocuments = TV_Vorlix::CreateRoot<TVClass_ObjectDetails>();
  FSysInfo = TV_Vorlix::CreateRoot<TVClass_Table>();
  FDatDictObjectTypes.clear();
  DuplicateName = false;
  FLastSaveObjectFailed = false;
  FHasDocumentTables = false;
  FHasLayerQueryTables = false;
  FIsInitializedSysInfo = false;
  FOneTableSetDB = true;
}

void TVClass_Database::INIT_FreeRuntimeMembers() {
  FObjectTypeDefinitions.reset();
  FMeasurementDescription.reset();
  FDatabaseStructures.reset();
  FDatabaseQueries.reset();
  FUserRights.reset();
  FObjectRegistry.reset();
  FObjectDetailsMeasurements.reset();
  FObjectDetailsDocuments.reset();
  FSysInfo.reset();
  FDatDictObjectTypes.clear();
}

void TVClass_Database::INIT_ResetRuntimeMembers() {
  INIT_FreeRuntimeMembers();
  INIT_CreateRuntimeMembers();
}

void TVClass_Database::INIT_CreatePhysicalLink(TVDO_DataBaseType ADatabaseType,
                                               const QString& ADatabaseName) {
  FVDODatabase = std::make_unique<TVDOBASDatabase>(ADatabaseType, ADatabaseName);
  SetPVString(1, ADatabaseName);
}

QString TVClass_Database::GetUserClassName() const {
  return FVDODatabase ? FVDODatabase->VDODatabaseName() : QString();
}

qint32 TVClass_Database::GetImageIndex() const {
  return FVDODatabase ? FVDODatabase->ClosedImageIndex() : inherited::GetImageIndex();
}

QString TVClass_Database::DBRootFolder() const {
  if (!FVDODatabase) return QString();
  const QString file = FVDODatabase->DesktopDBFileName();
  const qsizetype slash = std::max(file.lastIndexOf(u'/'), file.lastIndexOf(u'\\'));
  if (slash < 0) return QString();
  // The root folder keeps its delimiter, as it names the folder itself.
  return slash == 0 ? file.left(1) : file.left(slash);
}

// --- SQL, file and table services ---------------------------------------------------

QString TVClass_Database::SQL_GetTableName(const QString& InTabName) const {
  return FVDODatabase->VDO_GetSchemaPrefixTabName(InTabName);
}

void TVClass_Database::SQL_GetValueList(const QString& APrjID, const QString& APool,
                                        const QString& ATabField, const QString& AWhere,
                                        bool ADistinct, QStringList& AList) {
  const qsizetype point = ATabField.indexOf(u'.');
  const QString table = TVDODatabase::VDO_GetPrefixTabName(APool + ATabField.left(point));
  const QString field = point < 0 ? QString() : ATabField.mid(point + 1);
  // Both names come from configuration and go into the statement text.
  TVDODatabase::VDO_CheckName(table);
  TVDODatabase::VDO_CheckName(field);
  QString condition;
  if (!APrjID.isEmpty()) {
    condition = TVDOBASDatabase::SQL_GetProjectIDCondition(APrjID);
    if (!AWhere.isEmpty()) condition += " AND (" + AWhere + ")";
  } else {
    condition = AWhere;
  }
  QString paramSQL;
  const QString sql =
      FVDODatabase->VDO_CreateSimpleSelect(table, ADistinct, field, condition, field, paramSQL);
  FVDODatabase->ReadFieldValues(sql, AList);
}

QString TVClass_Database::FILE_CheckDBRoot(const QString& AFileName) const {
  QString result = AFileName;
  return result.replace(QStringLiteral("$%DBROOT$"), DBRootFolder(), Qt::CaseInsensitive);
}

bool TVClass_Database::TABLE_SetStructureFromDatabaseStructure(const QString& ADescriptor,
                                                               TVClass_Table& ATable) const {
  const TVClass_TableStructure* structure =
      FDatabaseStructures ? FDatabaseStructures->TableStructureByDescriptor(ADescriptor) : nullptr;
  if (!structure) return false;
  ATable.GetTableStructure()->AssignClass(structure);
  return true;
}

std::unique_ptr<TVClass_Table>
TVClass_Database::TABLE_CreateFromSystemStructure(const QString& ADescriptor) {
  if (!SystemTableStructure(ADescriptor)) return nullptr;
  return TVClass_Table::CreateFromSystemStructure(ADescriptor);
}

// --- User rights ----------------------------------------------------------------------

void TVClass_Database::INIT_LoadUserRights(bool AIsEmptyDatabase) {
  FUserRights->FreeAll();
  FUserRights->SetDatabaseHasUserConfigEntries(false);
  if (AIsEmptyDatabase) return;
  FUserRights->ReadUserRights(*this, FVDODatabase->VDO_GetObjOwner());
}

TVorlixUserRightRows TVClass_Database::ReadUserRightRows(const QString& ADBUser) {
  TVorlixUserRightRows rows;
  if (!FVDODatabase->VDO_TableExists(TVDODatabase::VDO_GetPrefixTabName(RightsTable))) return rows;
  const QString sql = TVDODatabase::VDO_GenSelFrom("*") + SQL_GetTableName(RightsTable) +
                      " WHERE DB_USER = :P0 ORDER BY RIGHT_ID";
  TVDODatabaseLogger& logger = FVDODatabase->Logger();
  logger.VDO_AddLogCmd("QUERY", sql);
  QSqlQuery query(FVDODatabase->NativeConnection());
  query.setForwardOnly(true);
  if (!query.prepare(sql)) FVDODatabase->VDO_RaiseDatabaseError(query.lastError(), sql);
  query.bindValue(QStringLiteral(":P0"), ADBUser);
  if (!query.exec()) FVDODatabase->VDO_RaiseDatabaseError(query.lastError(), sql);
  while (query.next()) {
    QVariantList row;
    const int columns = std::min(RightColumns, query.record().count());
    for (int i = 0; i < columns; ++i)
      row << query.value(i);
    rows << row;
  }
  logger.VDO_AddLogSuccess();
  return rows;
}

// --- State and permissions --------------------------------------------------------------

bool TVClass_Database::HasState(qint32 ABit) const {
  return FVDODatabase && (FVDODatabase->StatusFlag() & ABit) != 0;
}

bool TVClass_Database::LocEditProcIs(const char* AProc) const {
  return FVDODatabase &&
         FVDODatabase->LocEditProc().compare(QLatin1String(AProc), Qt::CaseInsensitive) == 0;
}

bool TVClass_Database::INFO_ObjectDataReadOnly() const {
  return INFO_StateIsReadOnly() || INFO_StateQueriesOnly();
}

bool TVClass_Database::INFO_DocumentsReadOnly() const {
  return INFO_StateIsReadOnly() || INFO_StateQueriesOnly();
}

bool TVClass_Database::INFO_AllowAddObject() const {
  return !INFO_ObjectDataReadOnly() && !INFO_StateEditExistingDataOnly();
}

bool TVClass_Database::INFO_AllowDeleteObject() const {
  return INFO_AllowAddObject();
}

bool TVClass_Database::INFO_AllowDuplicateObject() const {
  return INFO_AllowAddObject();
}

bool TVClass_Database::INFO_AllowProjectCreate() const {
  return !INFO_StateIsReadOnly() && !INFO_StateQueriesOnly() && !INFO_StateEditExistingDataOnly() &&
         INFO_StateProjectCreateDelete();
}

bool TVClass_Database::INFO_AllowProjectDelete() const {
  return INFO_AllowProjectCreate();
}

TVorlixProjectFlags TVClass_Database::PROJECT_GetFlags(const QString& AProjectID) const {
  TVorlixProjectFlags flags;
  if (FProjectFlagsSource && !FProjectFlagsSource->FindProjectFlags(AProjectID, flags))
    flags = TVorlixProjectFlags();
  return flags;
}

bool TVClass_Database::PROJECT_IsReadOnly(const QString& AProjectID) const {
  return INFO_StateIsReadOnly() || INFO_StateQueriesOnly() ||
         PROJECT_GetFlags(AProjectID).IsReadOnly;
}

bool TVClass_Database::PROJECT_CanAddObjects(const QString& AProjectID) const {
  const TVorlixProjectFlags flags = PROJECT_GetFlags(AProjectID);
  return !INFO_StateIsReadOnly() && INFO_AllowAddObject() && !flags.IsReadOnly &&
         !flags.NoObjectInsert;
}

bool TVClass_Database::PROJECT_CanImportObjects(const QString& AProjectID) const {
  return PROJECT_CanAddObjects(AProjectID);
}

bool TVClass_Database::PROJECT_CanDeleteObjects(const QString& AProjectID) const {
  const TVorlixProjectFlags flags = PROJECT_GetFlags(AProjectID);
  return !INFO_StateIsReadOnly() && INFO_AllowDeleteObject() && !flags.IsReadOnly &&
         !flags.NoObjectDelete;
}

bool TVClass_Database::PROJECT_CanEditMesData(const QString& AProjectID) const {
  return !INFO_StateIsReadOnly() && !INFO_StateQueriesOnly() &&
         !PROJECT_GetFlags(AProjectID).IsReadOnly;
}

bool TVClass_Database::PROJECT_CanEditDocuments(const QString& AProjectID) const {
  return !INFO_DocumentsReadOnly() && !PROJECT_GetFlags(AProjectID).IsReadOnly;
}

bool TVClass_Database::PROJECT_CanEditQueries(const QString& AProjectID) const {
  const TVorlixProjectFlags flags = PROJECT_GetFlags(AProjectID);
  return !INFO_StateIsReadOnly() && !flags.IsReadOnly && !flags.QueryReadOnly;
}

bool TVClass_Database::PROJECT_CanExportObjects(const QString& AProjectID) const {
  return !PROJECT_GetFlags(AProjectID).NoObjectExport;
}

bool TVClass_Database::INFO_IsEmptyDatabase() const {
  return !FDatabaseStructures || !FDatabaseStructures->HasTable(QStringLiteral("LOCREG"));
}

bool TVClass_Database::INFO_DetailsInObjectManager() const {
  try {
    return RegReadBool(QStringLiteral("Database"), GetPVString(1),
                       QStringLiteral("DetailsInObjectManager"), true);
  } catch (...) {
    // An unreadable settings file must not hide the details.
    return true;
  }
}

namespace {

bool ConditionsHold(const IVorlixConfigConditionCheck* ACheck,
                    const TVClass_StringList& AConditions, const QString& AConditionType) {
  if (ACheck) return ACheck->CheckConfigConditions(AConditions);
  QStringList values;
  return AConditions.GetConditionList(AConditionType, values) == 0;
}

} // namespace

bool TVClass_Database::INFO_CheckConfigConditions(const TVClass_StringList& AConditions) const {
  if (!AConditions.ConditionOR(QStringLiteral("Username"), FVDODatabase->VDO_GetObjOwner()))
    return false;
  if (!AConditions.ConditionOR(QStringLiteral("WORKSTATIONLOGIN"), GetWindowsUserName()))
    return false;
  return AConditions.ConditionContains(QStringLiteral("ADOConnectionHas"),
                                       FVDODatabase->DatabaseSettings()->ConnectionString()) &&
         ConditionsHold(FObjectTypeConditionCheck, AConditions, QStringLiteral("LOCTYPE")) &&
         ConditionsHold(FDataTypeConditionCheck, AConditions, QStringLiteral("DatType"));
}

void TVClass_Database::INFO_GetPluginParams(QStringList& AParams, const QStringList& AObjectIDs,
                                            const QString& APluginModul) const {
  const TVClass_DatabaseSettings* settings = FVDODatabase->DatabaseSettings();
  AParams << QStringLiteral("[Params]");
  QString database = "Database=" + GetPVString(1);
  if (settings->DatabaseType() == FDC_DataBase)
    database += ":FireDACConnection=" + settings->ConnectionString();
  AParams << database;
  AParams << "Username=" + settings->UserName();
  AParams << "Password=" + settings->Password();
  AParams << "Owner=" + FVDODatabase->DBOwner();
  AParams << "Module=" + APluginModul;
  if (const TVClass_SolutionDesign* design = ActiveSolutionDesign()) {
    AParams << "SolutionName=" + design->Resources()->SolutionName();
    AParams << "SolutionVersion=" + design->Resources()->SolutionVersion();
  }
  AParams << QString() << QStringLiteral("[Objects]");
  AParams << AObjectIDs;
}
