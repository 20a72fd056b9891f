// Which object types use a dictionary: their own dictionary lists and the
// dictionary fields of their core tables.
#include "schema/TV_ObjectTypeDefinitions.h"

#include "config/VorlixConfig.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"
#include "core/VorlixTree.h"
#include "data/object/TV_ObjectTypes.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/dictionaries/UGL_REG.h"
#include "util/V3_TC.h"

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

void TVClass_ObjectTypeDefinitions::BuildDictionaryList(const QString& AObjectTypeDescriptor,
                                                        bool ALoadTabsDictionaries, const TLTO_TabSet& ALoadTabs,
                                                        const TLTO_TabSet& ASkipTabs, QStringList& ADictionaries,
                                                        QStringList* AUGLConfigs, TIntegerList* AUGLLanguages) const {
  const TVClass_ObjectType* objectType = FindObjectType(AObjectTypeDescriptor, false);
  if (!objectType) return;
  for (TVClass_TableStructure* structure : ObjectTypeCoreStructures(AObjectTypeDescriptor, -1).Walk()) {
    const TVClass_TableDescription* table = structure->GetDescription();
    if (ALoadTabsDictionaries && table) {
      const quint16 type = table->Tab_Type();
      if ((ALoadTabs.any() && !(type < ALoadTabs.size() && ALoadTabs.test(type))) ||
          (type < ASkipTabs.size() && ASkipTabs.test(type)))
        continue;
    }
    if (structure->GetFieldDefs()) structure->GetFieldDefs()->GetDictionaryList(&ADictionaries);
    if (table && table->GetIsClassData()) {
      SystemUGLConfigs().GetDictionaryList(structure->StructureDescriptor(), ADictionaries, AUGLLanguages);
      if (AUGLConfigs) AUGLConfigs->append(structure->StructureDescriptor());
    }
  }
  if (const TVClass_StringList* own = objectType->ObjectTypeDictionaries())
    for (qint32 i = 0; i < own->Count(); ++i) ADictionaries.append(own->GetString(i));
  const TVClass_VorlixConfig* config = VorlixConfig();
  if (config && config->ConfigSpecialFunctions() && config->ConfigSpecialFunctions()->FNetworkZIBO &&
      objectType->Descriptor() == QLatin1String("ABDBSEP3"))
    ADictionaries << QStringLiteral("SHDGK5") << QStringLiteral("SHDGK5R");
}

void TVClass_ObjectTypeDefinitions::BuildDefinitionDictionaryList(QStringList& ADictionaries,
                                                                  QStringList* AUGLConfigs) const {
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; objectTypes && i < objectTypes->Count(); ++i)
    BuildDictionaryList(objectTypes->ObjectType(i)->Descriptor(), false, {}, {}, ADictionaries, AUGLConfigs,
                        nullptr);
}

void TVClass_ObjectTypeDefinitions::RemoveNeededDictionariesFromList(QStringList* ADictionaries,
                                                                     QStringList* AUGLConfigs) const {
  QStringList neededDictionaries;
  QStringList neededStandards;
  BuildDefinitionDictionaryList(neededDictionaries, &neededStandards);
  if (ADictionaries)
    ADictionaries->removeIf([&](const QString& AEntry) { return neededDictionaries.contains(AEntry, Qt::CaseInsensitive); });
  if (AUGLConfigs)
    AUGLConfigs->removeIf([&](const QString& AEntry) { return neededStandards.contains(AEntry, Qt::CaseInsensitive); });
}
