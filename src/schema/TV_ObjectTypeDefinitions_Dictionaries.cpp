// Which object types use a dictionary: their own dictionary lists and the
// dictionary fields of their core tables.
#include "schema/TV_ObjectTypeDefinitions.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"
#include "core/VorlixTree.h"
#include "data/object/TV_ObjectTypes.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"

bool TVClass_ObjectTypeDefinitions::DICT_IsObjectTypeDictionary(const QString& ADescriptor) const {
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; objectTypes && i < objectTypes->Count(); ++i) {
    const TVClass_StringList* own = objectTypes->ObjectType(i)->ObjectTypeDictionaries();
    if (own && own->HasString(ADescriptor, true)) return true;
  }
  return false;
}

void TVClass_ObjectTypeDefinitions::DICT_DictionaryUsageTree(const TVClass_DictionaryRegistrationItem* AItem,
                                                             TVClass_VorlixTree* ATree) const {
  if (!AItem || !ATree) return;
  if (AItem->Dic_UGLDict()) {
    const TVClass_ObjectType* owner = FindObjectTypeByTable(AItem->Dic_UGLConfigDescriptor);
    if (!owner) return;
    TVClass_VorlixTreeNode* root =
        ATree->AddNameDescriptorNode(nullptr, owner->DisplayNameCLDefault(), owner->Descriptor(), 171, nullptr);
    ATree->AddNameDescriptorNode(root, LoadResText(5985), AItem->Dic_UGLConfigDescriptor, 521, nullptr);
    return;
  }
  const QString dictionary = AItem->Descriptor();
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; objectTypes && i < objectTypes->Count(); ++i) {
    const TVClass_ObjectType* objectType = objectTypes->ObjectType(i);
    TVClass_VorlixTreeNode* root = nullptr;
    auto addRoot = [&] {
      if (!root)
        root = ATree->AddNameDescriptorNode(nullptr, objectType->DisplayNameCLDefault(), objectType->Descriptor(),
                                            171, nullptr);
    };
    for (TVClass_TableStructure* structure : ObjectTypeCoreStructures(objectType->Descriptor(), -1).Walk()) {
      QStringList used;
      if (structure->GetFieldDefs()) structure->GetFieldDefs()->GetDictionaryList(&used);
      if (!used.contains(dictionary, Qt::CaseInsensitive)) continue;
      addRoot();
      ATree->AddNameDescriptorNode(root, structure->GetDescription()->GetDisplayNameCLDefault(),
                                   structure->StructureDescriptor(), 505, nullptr);
    }
    const TVClass_StringList* own = objectType->ObjectTypeDictionaries();
    if (own && own->HasString(dictionary, true)) addRoot();
  }
}
