#include "config/TV_VorlixApplication.h"

#include "config/VorlixConfig.h"
#include "data/access/TV_ProjectParams.h"
#include "database/TV_Database.h"
#include "database/VDO_BASE.h"
#include "ui/VorlixUIHandler.h"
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

// The remembered lists are sorted, ignore case and hold each name once, as
// the sorted string lists of the original did.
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

qint32 TVClass_Databases::AddDatabase(TVDO_DataBaseType ADatabaseType,
                                      const QString& ADatabaseName, const QString& AVOMGroup,
                                      bool AUserDefined) {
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
  if (!ProjectParams) return false;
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
