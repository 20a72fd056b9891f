#include "database/TV_PrjDefItems.h"

#include <QIODevice>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_PrjDefItem, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyInt32>,    0,       "Obj_Ident"},
  {2,       VType<TV_PropertyString>,   {},      "Obj_Desc"},
  {3,       VType<TV_PropertyString>,   {},      "Obj_Name"},
  {4,       VType<TV_PropertyInt32>,    0,       "Obj_Opt"},
  {5,       VType<TV_PropertyString>,   {},      "Obj_Owner"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_PrjDefItems, TV_Vorlix, {
  {0,       VType<TVClass_PrjDefItem>,  {},      ""},
})
// clang-format on

void TVClass_PrjDefItem::FreeRuntimeFields() {
  FObj_Data.reset();
  inherited::FreeRuntimeFields();
}

void TVClass_PrjDefItem::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (!ASource || !ASource->Is<TVClass_PrjDefItem>()) return;
  const auto* source = static_cast<const TVClass_PrjDefItem*>(ASource);
  Obj_EnhDesc = source->Obj_EnhDesc;
  InitializeQuery(source->Query());
}

void TVClass_PrjDefItem::InitializeQuery(const TVClass_VQQuery* AQuery) {
  if (!AQuery) {
    FObj_Data.reset();
    return;
  }
  std::unique_ptr<TV_Vorlix> copy = AQuery->CreateRootClassCopy();
  FObj_Data.reset(static_cast<TVClass_VQQuery*>(copy.release()));
}

void TVClass_PrjDefItem::LoadQueryStream(QIODevice& AStream) {
  auto query = TV_Vorlix::CreateRoot<TVClass_VQQuery>();
  try {
    TVorlixStream stream(AStream.readAll());
    query->LoadVorlixClassFromStream(stream);
  } catch (...) {
    FObj_Data.reset();
    throw;
  }
  FObj_Data = std::move(query);
}

bool TVClass_PrjDefItem::DescIs(const char* ADesc) const {
  return Obj_Desc().compare(QLatin1String(ADesc), Qt::CaseInsensitive) == 0;
}

bool TVClass_PrjDefItem::IsLocQuery() const {
  return DescIs("LOCQUERY");
}

bool TVClass_PrjDefItem::IsMesQuery() const {
  return DescIs("MESQUERY");
}

bool TVClass_PrjDefItem::IsDBLocQueryOrGroup() const {
  return DescIs("LOCQUERY") || DescIs("LOCGROUP");
}

bool TVClass_PrjDefItem::IsDBLocGroup() const {
  return DescIs("LOCGROUP");
}

bool TVClass_PrjDefItem::IsDBMesQueryOrGroup() const {
  return DescIs("MESQUERY") || DescIs("MESGROUP");
}

bool TVClass_PrjDefItem::IsDBMesGroup() const {
  return DescIs("MESGROUP");
}

void TVClass_PrjDefItems::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_PrjDefItem>();
}

void TVClass_PrjDefItems::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_PrjDefItem::StaticClass();
  ACollectionOptions.MinItemCount = 0;
}

TVClass_PrjDefItem* TVClass_PrjDefItems::Item(qint32 AIndex) const {
  TV_Vorlix* item = CollectionItemClass(AIndex);
  return item && item->Is<TVClass_PrjDefItem>() ? static_cast<TVClass_PrjDefItem*>(item) : nullptr;
}

TVClass_PrjDefItem* TVClass_PrjDefItems::GetDefObjByIdent(qint32 Ident,
                                                         const QString& EnhDesc) const {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_PrjDefItem* item = Item(i);
    if (!item) continue;
    if (Ident == -1 ? item->Obj_EnhDesc.compare(EnhDesc, Qt::CaseInsensitive) == 0
                    : item->Obj_Ident() == Ident)
      return item;
  }
  return nullptr;
}

bool TVClass_PrjDefItems::HasObjects(const QString& ObjDesc) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_PrjDefItem* item = Item(i);
    if (item && item->Obj_Desc().compare(ObjDesc, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}
