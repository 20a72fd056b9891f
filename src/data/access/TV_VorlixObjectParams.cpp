#include "data/access/TV_VorlixObjectParams.h"

#include "data/records/TV_Table.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_VorlixObjectParams, TV_Vorlix, {
  // ident  type                       default                    JSON key
  {1,       VType<TV_PropertyString>,  {},                        "ProjectID"},
  {2,       VType<TV_PropertyWord32>,  quint32(0),                "LocationID"},
  {3,       VType<TV_PropertyString>,  {},                        "INVID"},
  {4,       VType<TV_PropertyByte>,    quint8(tvotu_metric),      "ObjectTypeUnits"},
  {5,       VType<TV_PropertyString>,  {},                        "ObjectTypeDefinitionsCacheGUID"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_Tables, TV_Vorlix, {
  {0,       VType<TVClass_Table>,      {},                        "Table"},
})
// clang-format on

void TVClass_Tables::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_Table>();
}

void TVClass_Tables::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_Table::StaticClass();
}

TVClass_Table* TVClass_Tables::Table(qint32 AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) return nullptr;
  TV_Object* item = At(AIndex);
  return item && item->Is<TVClass_Table>() ? static_cast<TVClass_Table*>(item) : nullptr;
}

TVClass_Table* TVClass_Tables::AppendTable() {
  return AddClassToCollection<TVClass_Table>();
}

bool TVClass_Tables::DeleteTableByDescriptor(const QString& ADescriptor) {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_Table* table = Table(i);
    if (table && table->GetTableDescriptor().compare(ADescriptor, Qt::CaseInsensitive) == 0) {
      FreeI(table);
      return true;
    }
  }
  return false;
}
