#include "database/TV_DatabaseProject.h"

#include "data/access/TV_ProjectParams.h"
#include "database/TV_Database.h"
#include "database/TV_PrjDefItems.h"
#include "database/VDO_BASE.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_DatabaseProject, TV_Vorlix, {
  // ident  type                               default  JSON key
  {1,       VType<TVClass_ProjectParams>,      {},      "ProjectParams"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DatabaseProjectsCache, TV_Vorlix, {
  {0,       VType<TVClass_DatabaseProject>,    {},      ""},
})
// clang-format on

TVClass_ProjectParams* TVClass_DatabaseProject::GetProjectParams() const {
  return GetChild<TVClass_ProjectParams>(1);
}

QString TVClass_DatabaseProject::GetProjectID() const {
  const TVClass_ProjectParams* params = GetProjectParams();
  return params ? params->PrjID() : QString();
}

TVClass_DatabaseProject::~TVClass_DatabaseProject() {
  FreeRuntimeFields();
}

void TVClass_DatabaseProject::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  FProjectQueries = TV_Vorlix::CreateRoot<TVClass_PrjDefItems>();
}

void TVClass_DatabaseProject::FreeRuntimeFields() {
  FProjectQueries.reset();
  inherited::FreeRuntimeFields();
}

QString TVClass_DatabaseProject::GetProjectName() const {
  const TVClass_ProjectParams* params = GetProjectParams();
  return params ? params->PrjName() : QString();
}

namespace {

const TVClass_Database* DatabaseOf(const TV_Vorlix* AProject) {
  for (const TV_Vorlix* owner = AProject->ParentVorlix; owner; owner = owner->ParentVorlix)
    if (owner->Is<TVClass_Database>()) return static_cast<const TVClass_Database*>(owner);
  return nullptr;
}

} // namespace

QString TVClass_DatabaseProject::GetDatabaseName() const {
  if (const TVClass_Database* database = DatabaseOf(this)) return database->DatabaseName();
  const TVClass_ProjectParams* params = GetProjectParams();
  return params ? params->PrjDatabaseName() : QString();
}

QString TVClass_DatabaseProject::PROJECT_CreateString(bool& HasName) const {
  const TVClass_ProjectParams* params = GetProjectParams();
  QString result = "1," + GetDatabaseName() + u',' + GetProjectID() + u',' + GetProjectName();
  if (params && !params->PrjAlias().isEmpty()) result += u',' + params->PrjAlias();
  HasName = !GetProjectName().isEmpty();
  return result;
}

qint32 TVClass_DatabaseProject::OBJECT_GetFirstFreeID() const {
  const TVClass_Database* database = DatabaseOf(this);
  if (!database || !database->VDODatabase()) return -1;
  return database->VDODatabase()->GetFreeID(QStringLiteral("VORLIX_LOC_LOCREG"),
                                            QStringLiteral("LOCID"),
                                            TVDOBASDatabase::SQL_GetProjectIDCondition(GetProjectID()));
}

QString TVClass_DatabaseProject::GetUserClassName() const {
  const TVClass_ProjectParams* params = GetProjectParams();
  return params ? params->PrjName() : QString();
}

void TVClass_DatabaseProjectsCache::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_DatabaseProject>();
}

TVClass_DatabaseProject* TVClass_DatabaseProjectsCache::Project(qint32 AIndex) const {
  TV_Vorlix* item = CollectionItemClass(AIndex);
  return item && item->Is<TVClass_DatabaseProject>() ? static_cast<TVClass_DatabaseProject*>(item)
                                                     : nullptr;
}

TVClass_DatabaseProject* TVClass_DatabaseProjectsCache::FindProject(const QString& PrjID) const {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_DatabaseProject* project = Project(i);
    if (project && project->GetProjectID().compare(PrjID, Qt::CaseInsensitive) == 0) return project;
  }
  return nullptr;
}

void TVClass_DatabaseProjectsCache::GetCollectionClassInfo(
    TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_DatabaseProject::StaticClass();
  ACollectionOptions.MinItemCount = 0;
}
