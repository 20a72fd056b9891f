#include "database/TV_DatabaseProject.h"

#include "data/access/TV_ProjectParams.h"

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
