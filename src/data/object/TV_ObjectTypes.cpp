#include "data/object/TV_ObjectTypes.h"

#include "core/VorlixStringList.h"
#include "schema/TV_ObjectType.h"
#include "util/Ext_Str_Text.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_ObjectTypes, TV_Vorlix, {
  // ident  type                          default  JSON key
  {0,       VType<TVClass_ObjectType>,    {},      "ObjectType"},
})
// clang-format on

void TVClass_ObjectTypes::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_ObjectType>();
}

void TVClass_ObjectTypes::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_ObjectType::StaticClass();
}

TVClass_ObjectType* TVClass_ObjectTypes::ObjectType(qint32 AIndex) const {
  return static_cast<TVClass_ObjectType*>(CollectionItemClass(AIndex));
}

TVClass_ObjectType* TVClass_ObjectTypes::ObjectTypeByDescriptor(const QString& ADescriptor) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (SameTextAscii(ObjectType(i)->Descriptor(), ADescriptor)) return ObjectType(i);
  }
  return nullptr;
}

void TVClass_ObjectTypes::DeleteTable(const QString& ADescriptor) {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_StringList* names = ObjectType(i)->CoreTableNames();
    // A name listed twice is removed completely.
    while (names->HasString(ADescriptor, true))
      names->DeleteString(ADescriptor, true);
  }
}

void TVClass_ObjectTypes::SetTableDescs(const QString& AOldDescriptor,
                                        const QString& ANewDescriptor, bool AKeepOldReference) {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_StringList* names = ObjectType(i)->CoreTableNames();
    if (AKeepOldReference) {
      names->AddString(ANewDescriptor);
      continue;
    }
    const qint32 index = names->IndexOfString(AOldDescriptor, true);
    if (index >= 0) names->SetString(index, ANewDescriptor);
  }
}

void TVClass_ObjectTypes::ChangeDictionaryItemDescriptor(const QString& AOldDescriptor,
                                                         const QString& ANewDescriptor) {
  for (qint32 i = 0; i < Count(); ++i)
    ObjectType(i)->ObjectTypeDictionaries()->ReplaceString(AOldDescriptor, ANewDescriptor, true);
}

void TVClass_ObjectTypes::RemoveDynamicUnits() {
  for (qint32 i = 0; i < Count(); ++i)
    ObjectType(i)->SetOption(TVClass_ObjectType::oto_HasDynamicUnits, false);
}
