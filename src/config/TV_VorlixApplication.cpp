#include "config/TV_VorlixApplication.h"

#include "app/VorlixAutomationFlags.h"
#include "config/VorlixConfig.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "data/access/TV_ProjectParams.h"
#include "database/TV_Database.h"
#include "database/TV_DatabaseProject.h"
#include "database/VDO_BASE.h"
#include "ui/VorlixUIHandler.h"
#include "util/VorlixError.h"
#include "util/VorlixRegistry.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_SystemConfiguration, TV_Vorlix, {})

VORLIX_IMPLEMENT_CLASS(TVClass_Databases, TV_Vorlix, {
  // ident  type                               default  JSON key
  {0,       VType<TVClass_Database>,           {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_VorlixApplication, TV_Vorlix, {
  {1,       VType<TVClass_Databases>,          {},      "Databases"},
  {2,       VType<TVClass_SystemConfiguration>, {},     "SystemConfiguration"},
})
// clang-format on

namespace {

constexpr qint32 MaxUniqueNameNumber = 255;

// The remembered lists are sorted, ignore case and hold each name once.
QString NameOfLine(const QString& ALine) {
  const qsizetype equals = ALine.indexOf(u'=');
  return equals < 0 ? ALine : ALine.left(equals);
}

qsizetype IndexOfName(const QStringList& AList, const QString& AName) {
  for (qsizetype i = 0; i < AList.size(); ++i) {
    if (NameOfLine(AList[i]).compare(AName, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

void AddSortedUnique(QStringList& AList, const QString& ALine) {
  if (IndexOfName(AList, NameOfLine(ALine)) >= 0) return;
  AList.append(ALine);
  std::stable_sort(AList.begin(), AList.end(), [](const QString& A, const QString& B) {
    return A.compare(B, Qt::CaseInsensitive) < 0;
  });
}

bool HasType(const TVDO_DataBaseTypes& ATypes, const TVClass_Database* ADatabase) {
  const TVDOBASDatabase* connection = ADatabase ? ADatabase->VDODatabase() : nullptr;
  return connection && ATypes.contains(connection->VorlixDBType());
}

} // namespace

// --- Database list -----------------------------------------------------------------

TVClass_Databases::~TVClass_Databases() {
  FreeRuntimeFields();
}

void TVClass_Databases::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_Database>();
}

void TVClass_Databases::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  FChoosedRenameDatabases.clear();
  FCancelChooseRenameDatabases.clear();
}

void TVClass_Databases::FreeRuntimeFields() {
  FChoosedRenameDatabases.clear();
  FCancelChooseRenameDatabases.clear();
  inherited::FreeRuntimeFields();
}

void TVClass_Databases::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_Database::StaticClass();
  ACollectionOptions.MinItemCount = 0;
}

TVClass_Database* TVClass_Databases::Database(qint32 AIndex) const {
  TV_Vorlix* item = CollectionItemClass(AIndex);
  return item && item->Is<TVClass_Database>() ? static_cast<TVClass_Database*>(item) : nullptr;
}

void TVClass_Databases::InitConfigDataBases() {
  if (Count() > 0) return;
  TVClass_VorlixConfig* config = VorlixConfig();
  if (!config) return;
  for (const QString& name : config->SystemDataBases()) {
    // A connection object reads the name's connection file for its group.
    QString group;
    {
      const TVDOBASDatabase connection(FDC_DataBase, name);
      group = connection.DatabaseSettings()->VOMGroup();
    }
    AddDatabase(FDC_DataBase, name, group, false);
  }
  if (!config->ConfigDatabase()->FUserDatabases) return;
  QStringList names;
  RegReadSections(QStringLiteral("Database"), names);
  for (const QString& name : names) {
    const QString key = QStringLiteral("Database\\") + name;
    if (!RegReadString(QString(), key, QStringLiteral("FireDACConnection"), QString()).isEmpty())
      AddDatabase(FDC_DataBase, name, QString(), true);
    else if (!RegReadString(QString(), key, QStringLiteral("ADOConnection"), QString()).isEmpty())
      AddDatabase(ADO_DataBase, name, QString(), true);
  }
}

void TVClass_Databases::RefreshConfigDataBases() {
  FreeAll();
  if (TVClass_VorlixConfig* config = VorlixConfig()) config->RefreshSystemDatabases();
  InitConfigDataBases();
}

TVClass_Database* TVClass_Databases::FindDataBase(const QString& CompareName) const {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_Database* database = Database(i);
    if (database && database->DatabaseName().compare(CompareName, Qt::CaseInsensitive) == 0)
      return database;
  }
  return nullptr;
}

qint32 TVClass_Databases::GetInsertIndex(const QString& ADatabaseName) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_Database* database = Database(i);
    if (database && database->DatabaseName().compare(ADatabaseName, Qt::CaseInsensitive) >= 0)
      return i;
  }
  return -1;
}

qint32 TVClass_Databases::AddDatabase(TVDO_DataBaseType ADatabaseType, const QString& ADatabaseName,
                                      const QString& AVOMGroup, bool AUserDefined) {
  const bool duplicate = FindDataBase(ADatabaseName) != nullptr;
  // Equal names sort the newcomer first.
  qint32 index = GetInsertIndex(ADatabaseName);
  TVClass_Database* database = nullptr;
  if (index < 0) {
    database = AddClassToCollection<TVClass_Database>();
    index = Count() - 1;
  } else {
    database = static_cast<TVClass_Database*>(
        InsertClassToCollection(index, &TVClass_Database::StaticClass()));
  }
  try {
    database->INIT_CreatePhysicalLink(
        ADatabaseType, duplicate ? ADatabaseName + QStringLiteral(" [1]") : ADatabaseName);
    database->DuplicateName = duplicate;
    TVClass_DatabaseSettings* settings = database->VDODatabase()->DatabaseSettings();
    settings->SetVOMGroup(AVOMGroup);
    settings->UserRegistry = AUserDefined;
    const TVClass_VorlixConfig* config = VorlixConfig();
    const bool hidden = !AUserDefined && config &&
                        config->DBHiddenList.contains(ADatabaseName, Qt::CaseInsensitive);
    database->SetVOMVisible(!hidden);
  } catch (...) {
    FreeCollectionItem(database);
    throw;
  }
  return index;
}

void TVClass_Databases::DeleteDataBase(const QString& CompareName) {
  if (TVClass_Database* database = FindDataBase(CompareName)) FreeCollectionItem(database);
}

QString TVClass_Databases::GetUniqueDatabaseName(const QString& S) const {
  if (!FindDataBase(S)) return S;
  QString result;
  for (qint32 n = 1; n <= MaxUniqueNameNumber; ++n) {
    result = S + QStringLiteral(" [") + QString::number(n) + u']';
    if (!FindDataBase(result)) break;
  }
  return result;
}

void TVClass_Databases::ListViewUI_AddDatabases(TVE_CustomListViewHandler* ListViewHandler,
                                                const TVDO_DataBaseTypes& VorlixDBTypes) {
  InitConfigDataBases();
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_Database* database = Database(i);
    if (HasType(VorlixDBTypes, database)) database->ListViewUI_AddListItem(ListViewHandler, -1);
  }
}

void TVClass_Databases::GetDBNames(const TVDO_DataBaseTypes& VorlixDBTypes,
                                   TVorlixStringObjects& ANameList) {
  ANameList.clear();
  InitConfigDataBases();
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_Database* database = Database(i);
    if (HasType(VorlixDBTypes, database)) ANameList.append({database->DatabaseName(), database});
  }
}

bool TVClass_Databases::CheckChooseDatabaseName(TVClass_ProjectParams* ProjectParams) {
  if (!ProjectParams || DataRequestActive) return false;
  const QString name = ProjectParams->PrjDatabaseName();
  if (FindDataBase(name)) return false;
  if (IndexOfName(FCancelChooseRenameDatabases, name) >= 0) return false;
  const qsizetype chosen = IndexOfName(FChoosedRenameDatabases, name);
  if (chosen >= 0) {
    const QString& line = FChoosedRenameDatabases[chosen];
    ProjectParams->SetPrjDatabaseName(line.mid(line.indexOf(u'=') + 1));
    ProjectParams->DatabaseNameChanged = true;
    return true;
  }
  QString newName;
  const auto& choose = VorlixUIHandler().UIOnChooseGraphicLinkDatabase;
  if (choose && choose(name, newName)) {
    AddSortedUnique(FChoosedRenameDatabases, name + u'=' + newName);
    ProjectParams->SetPrjDatabaseName(newName);
    ProjectParams->DatabaseNameChanged = true;
    return true;
  }
  AddSortedUnique(FCancelChooseRenameDatabases, name);
  return false;
}

void TVClass_Databases::ResetChooseRenameDatabases() {
  FChoosedRenameDatabases.clear();
  FCancelChooseRenameDatabases.clear();
}

// --- Opening entries ------------------------------------------------------------------

namespace {

// Opens the entry's connection; a failure passes on behind text 8797.
void OpenEntry(TVClass_Database& ADatabase, const QString& AUserName, const QString& APassword,
               bool ASkipLogin) {
  bool opened = false;
  try {
    opened = ADatabase.INIT_OpenPhysicalLink(AUserName, APassword, ASkipLogin);
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 8797, {ADatabase.DatabaseName()});
  }
  if (!opened) throw EVorlixError::CreateResFmt(8797, {ADatabase.DatabaseName()});
}

} // namespace

TVClass_Database* TVClass_Databases::OpenDB(const QString& DBCompareName, const QString& UserName,
                                            const QString& Password, bool SkipLogin) {
  TVClass_Database* database = FindDataBase(DBCompareName);
  if (!database) throw EVorlixError::CreateResFmt(2465, {DBCompareName});
  OpenEntry(*database, UserName, Password, SkipLogin);
  return database;
}

TVClass_Database* TVClass_Databases::WebServiceDataBaseNeeded(const QString& DBCompareName,
                                                              const QString& UserName,
                                                              const QString& Password,
                                                              bool /*TryRefresh*/) {
  InitConfigDataBases();
  return OpenDB(DBCompareName, UserName, Password, true);
}

TVClass_Database* TVClass_Databases::DataBaseNeed(const QString& CompareName) {
  TVClass_Database* database = FindDataBase(CompareName);
  if (!database || !database->VDODatabase()) throw EVorlixError::CreateResFmt(2354, {CompareName});
  OpenEntry(*database, QString(), QString(), false);
  return database;
}

// --- Projects of the entries ----------------------------------------------------------

TVClass_DatabaseProject* TVClass_Databases::FindProject(const QString& DataBaseName,
                                                        const QString& PrjID) const {
  const TVClass_Database* database = FindDataBase(DataBaseName);
  return database ? database->GetDatabaseProjectsCache()->FindProject(PrjID) : nullptr;
}

TVClass_DatabaseProject* TVClass_Databases::FindProjectDBIndepend(const QString& PrjID) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_Database* database = Database(i);
    if (!database) continue;
    if (TVClass_DatabaseProject* project = database->GetDatabaseProjectsCache()->FindProject(PrjID))
      return project;
  }
  return nullptr;
}

void TVClass_Databases::ChangeProjectParams(const QString& DstDataBaseName, const QString& DstPrjID,
                                            TVClass_ProjectParams* DstProjectParams) const {
  DstProjectParams->SetPrjDatabaseName(DstDataBaseName);
  DstProjectParams->SetPrjID(DstPrjID);
  const TVClass_Database* database = FindDataBase(DstDataBaseName);
  const TVClass_ProjectParams* known =
      database ? database->GetProjectList()->FindProjectParams(DstPrjID) : nullptr;
  if (known) DstProjectParams->AssignClass(known);
}

void TVClass_Databases::RemoveProject(const TVClass_ProjectParams* ProjectParams) {
  if (TVClass_Database* database = FindDataBase(ProjectParams->PrjDatabaseName()))
    database->PROJECT_Close(ProjectParams->PrjID());
}

void TVClass_Databases::RemoveDatabaseProjects(const QString& DataBaseName) {
  if (TVClass_Database* database = FindDataBase(DataBaseName)) database->PROJECT_CloseAll();
}

void TVClass_Databases::RemoveAllProjects() {
  for (qint32 i = 0; i < Count(); ++i) {
    if (TVClass_Database* database = Database(i)) database->PROJECT_CloseAll();
  }
}

TVClass_DatabaseProject* TVClass_Databases::ProjectNeeded(TVClass_ProjectParams* ProjectParams,
                                                          TProjectNeedOptions ProjectNeedOptions) {
  if (ProjectNeedOptions.testFlag(prnop_AllowChooseDB)) CheckChooseDatabaseName(ProjectParams);
  const QString databaseName = ProjectParams->PrjDatabaseName();
  const QString projectID = ProjectParams->PrjID();
  if (TVClass_DatabaseProject* project = FindProject(databaseName, projectID)) return project;
  try {
    TVClass_DatabaseProject* elsewhere = FindProjectDBIndepend(projectID);
    if (!elsewhere) return DataBaseNeed(databaseName)->PROJECT_Needed(ProjectParams);
    const auto* otherDatabase = elsewhere->GetParentClass<TVClass_Database>();
    const QString otherName = otherDatabase ? otherDatabase->DatabaseName() : QString();
    const TVClass_Database* named = FindDataBase(databaseName);
    if (named && named->VDODatabase() && named->VDODatabase()->IsOpen()) {
      // The same project id in two open databases: links would reach the wrong one.
      throw EVorlixError::CreateStr(
          LoadResTextFmt(2728, {projectID, otherName}) + QStringLiteral("\r\n") +
          LoadResTextFmt(1300, {projectID, databaseName}) + QStringLiteral("\r\n") +
          LoadResText(1314) + QStringLiteral("\r\n") +
          LoadResTextFmt(1344, {otherName, databaseName}));
    }
    return elsewhere;
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 1995, {projectID, ProjectParams->PrjName()});
  }
}

TVClass_Database* TVClass_Databases::ProjectDatabaseNeeded(TVClass_ProjectParams* ProjectParams,
                                                           TProjectNeedOptions ProjectNeedOptions) {
  if (ProjectNeedOptions.testFlag(prnop_AllowChooseDB)) CheckChooseDatabaseName(ProjectParams);
  return DataBaseNeed(ProjectParams->PrjDatabaseName());
}
