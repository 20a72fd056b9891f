#include "commands/import/TV_CopyGUIDsDiffs.h"

VORLIX_IMPLEMENT_CLASS(TVClass_CopyGUIDsDiff, TV_Vorlix, {
  // ident  type                       default  JSON key
  {1,       VType<TV_PropertyByte>,    {},      "IsObject"},
  {2,       VType<TV_PropertyString>,  {},      "GUID"},
  {3,       VType<TV_PropertyString>,  {},      "SourceName"},
  {4,       VType<TV_PropertyString>,  {},      "OwnName"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_CopyGUIDsDiffs, TV_Vorlix, {
  {0,       VType<TVClass_CopyGUIDsDiff>, {},   ""},
})

void TVClass_CopyGUIDsDiff::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (ASource && ASource->Is<TVClass_CopyGUIDsDiff>())
    FIsEqualGUID = static_cast<const TVClass_CopyGUIDsDiff*>(ASource)->FIsEqualGUID;
}

TVClass_CopyGUIDsDiff* TVClass_CopyGUIDsDiffs::FindGUID(const QString& AGUID) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (TVClass_CopyGUIDsDiff* item = Item(i); item && item->GUID() == AGUID) return item;
  return nullptr;
}

void TVClass_CopyGUIDsDiffs::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_CopyGUIDsDiff>();
}

void TVClass_CopyGUIDsDiffs::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_CopyGUIDsDiff::StaticClass();
}
