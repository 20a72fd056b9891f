#include "data/access/TV_ProjectParams.h"

#include "core/VorlixStringList.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_ProjectParams, TV_Vorlix, {
  // ident  type                         default     JSON key
  {1,       VType<TV_PropertyString>,    {},         "PrjID"},
  {2,       VType<TV_PropertyString>,    {},         "PrjName"},
  {3,       VType<TV_PropertyString>,    {},         "PrjAlias"},
  {4,       VType<TV_PropertyWord32>,    quint32(0), "PrjOptions"},
  {5,       VType<TV_PropertyString>,    {},         "PrjAuthor"},
  {6,       VType<TV_PropertyDateTime>,  0.0,        "PrjCreateDate"},
  {7,       VType<TV_PropertyString>,    {},         "PrjDatabaseName"},
  {8,       VType<TVClass_StringList>,   {},         "EnhancedProjectParams"},
  {9,       VType<TV_PropertyString>,    {},         "PrjGUID"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DatabaseProjects, TV_Vorlix, {
  {0,       VType<TVClass_ProjectParams>, {},        ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_ProjectList, TV_Vorlix, {
  {0,       VType<TVClass_ProjectParams>, {},        ""},
})
// clang-format on

namespace {

TVClass_ProjectParams* FindParams(const TV_Vorlix& AList, const QString& APrjID) {
  return static_cast<TVClass_ProjectParams*>(
      AList.CollectionClassItemByStringValue(1, APrjID, TStringSearchType::stst_IgnoreCase));
}

void ProjectParamsList(TCollectionOptions& ACollectionOptions) {
  ACollectionOptions.CollectionClass = &TVClass_ProjectParams::StaticClass();
}

} // namespace

TVClass_StringList* TVClass_ProjectParams::EnhancedProjectParams() const {
  return GetChild<TVClass_StringList>(8);
}

void TVClass_ProjectParams::ClearProperties() {
  for (const quint8 ident : {1, 2, 3, 5, 7})
    SetPV<TV_PropertyString>(ident, QString());
  SetPrjOptions(0);
  SetPrjCreateDate(0);
  if (TVClass_StringList* enhanced = EnhancedProjectParams()) enhanced->Clear();
}

void TVClass_ProjectParams::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (ASource && ASource->Is<TVClass_ProjectParams>())
    DatabaseNameChanged = static_cast<const TVClass_ProjectParams*>(ASource)->DatabaseNameChanged;
}

void TVClass_DatabaseProjects::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_ProjectParams>();
}

TVClass_ProjectParams* TVClass_DatabaseProjects::FindProjectParams(const QString& APrjID) const {
  return FindParams(*this, APrjID);
}

void TVClass_DatabaseProjects::GetCollectionClassInfo(
    TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ProjectParamsList(ACollectionOptions);
}

void TVClass_ProjectList::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_ProjectParams>();
}

TVClass_ProjectParams* TVClass_ProjectList::FindProjectParams(const QString& APrjID) const {
  return FindParams(*this, APrjID);
}

void TVClass_ProjectList::CheckAddProjectParams(const TVClass_ProjectParams* AProjectParams) {
  if (AProjectParams && !FindProjectParams(AProjectParams->PrjID()))
    AddClassCopyToCollection(AProjectParams);
}

void TVClass_ProjectList::RemoveProjectParams(const QString& APrjID) {
  if (TVClass_ProjectParams* params = FindProjectParams(APrjID)) FreeCollectionItem(params);
}

void TVClass_ProjectList::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ProjectParamsList(ACollectionOptions);
}
