// The code dictionaries an object type needs: those of its fields, of the
// layer-description standards of its class-data tables and of its own list.
#include "config/VorlixConfig.h"
#include "core/VorlixStringList.h"
#include "data/object/TV_ObjectTypes.h"
#include "schema/dictionaries/UGL_REG.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "util/V3_TC.h"
#include "core/VorlixResText.h"
#include "core/VorlixTree.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixTranslationTypes.h"
#include "graphics/primitives/TV_SignLib.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_UGL_Conf.h"
#include "util/VorlixError.h"

#include <QLocale>

// Sorted ignoring case, each entry once; the lists of needed items are kept so.
QStringList SortedWithoutDuplicates(const QStringList& AList) {
  QStringList result = AList;
  result.sort(Qt::CaseInsensitive);
  for (qsizetype i = result.size() - 1; i > 0; --i) {
    if (result[i].compare(result[i - 1], Qt::CaseInsensitive) == 0) result.removeAt(i);
  }
  return result;
}

void TVClass_ObjectTypeDefinitions::BuildDictionaryList(
    const QString& AObjectTypeDescriptor, bool ALoadTabsDictionaries, const TLTO_TabSet& ALoadTabs,
    const TLTO_TabSet& ASkipTabs, QStringList& ADictionaries, QStringList* AUGLConfigs,
    TIntegerList* AUGLLanguages) const {
  const TVClass_ObjectType* objectType = FindObjectType(AObjectTypeDescriptor, false);
  if (!objectType) return;
  for (TVClass_TableStructure* structure :
       ObjectTypeCoreStructures(AObjectTypeDescriptor, -1).Walk()) {
    const TVClass_TableDescription* description = structure->GetDescription();
    const quint16 type = description->Tab_Type();
    if (ALoadTabsDictionaries &&
        ((ALoadTabs.any() && !ALoadTabs.test(type)) || ASkipTabs.test(type)))
      continue;
    structure->GetFieldDefs()->GetDictionaryList(&ADictionaries);
    if (!description->GetIsClassData()) continue;
    SystemUGLConfigs().GetDictionaryList(structure->GetStructureDescriptor(), ADictionaries,
                                         AUGLLanguages);
    if (AUGLConfigs) AUGLConfigs->append(structure->GetStructureDescriptor());
  }
  QStringList own;
  objectType->ObjectTypeDictionaries()->GetItems(own, false);
  ADictionaries.append(own);
  const TVClass_VorlixConfig* config = VorlixConfig();
  if (config && config->ConfigSpecialFunctions()->FNetworkZIBO &&
      objectType->Descriptor().compare(u"ABDBSEP3", Qt::CaseInsensitive) == 0)
    ADictionaries << QStringLiteral("SHDGK5") << QStringLiteral("SHDGK5R");
}

void TVClass_ObjectTypeDefinitions::BuildDefinitionDictionaryList(QStringList& ADictionaries,
                                                                  QStringList* AUGLConfigs) const {
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i)
    BuildDictionaryList(objectTypes->ObjectType(i)->Descriptor(), false, {}, {}, ADictionaries,
                        AUGLConfigs, nullptr);
}

void TVClass_ObjectTypeDefinitions::RemoveNeededDictionariesFromList(
    QStringList* ADictionaries, QStringList* AUGLConfigs) const {
  QStringList dictionaries;
  QStringList standards;
  BuildDefinitionDictionaryList(dictionaries, &standards);
  const auto removeNeeded = [](QStringList* AList, const QStringList& ANeeded) {
    if (!AList) return;
    AList->removeIf([&](const QString& AEntry) { return ANeeded.contains(AEntry, Qt::CaseInsensitive); });
  };
  removeNeeded(ADictionaries, SortedWithoutDuplicates(dictionaries));
  removeNeeded(AUGLConfigs, SortedWithoutDuplicates(standards));
}

bool TVClass_ObjectTypeDefinitions::DICT_IsObjectTypeDictionary(const QString& ADesc) const {
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    if (objectTypes->ObjectType(i)->ObjectTypeDictionaries()->HasString(ADesc, true)) return true;
  }
  return false;
}

bool TVClass_ObjectTypeDefinitions::DICT_DictionaryIsEPSG(const QString& ADicDesc) const {
  for (TVClass_TableStructure* structure : DefinitionsCoreStructures().Walk()) {
    if (structure->GetDescription()->Tab_Type() != 1) continue;
    const TVClass_FieldDef* epsg = structure->GetFieldDefs()->FindFieldDef(QStringLiteral("EPSG"));
    if (epsg && epsg->Field_Dic().compare(ADicDesc, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

bool TVClass_ObjectTypeDefinitions::IsUGLDictionary(const QString& ADicDesc) const {
  for (TVClass_TableStructure* structure : DefinitionsDataStructures().Walk()) {
    if (!structure->GetDescription()->GetIsClassData()) continue;
    QStringList dictionaries;
    SystemUGLConfigs().GetDictionaryList(structure->GetStructureDescriptor(), dictionaries,
                                         nullptr);
    if (dictionaries.contains(ADicDesc, Qt::CaseInsensitive)) return true;
  }
  return false;
}

bool TVClass_ObjectTypeDefinitions::DoObjectTypeDictionary(const QString& AObjectTypeDesc,
                                                           const QString& ADicDesc,
                                                           TOTD_Action AAction) const {
  const TVClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
  const TVClass_ObjectType* objectType =
      system ? system->FindObjectType(AObjectTypeDesc, false) : nullptr;
  if (!objectType) return false;
  TVClass_StringList* list = objectType->ObjectTypeDictionaries();
  switch (AAction) {
  case otd_Add: list->AddString(ADicDesc); return false;
  case otd_Delete:
    while (list->HasString(ADicDesc, true)) list->DeleteString(ADicDesc, true);
    return false;
  case otd_Find: return list->HasString(ADicDesc, true);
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

namespace {

// The file dictionaries of the list: those stored in the database are taken out
// (and handed to ADetected when given), as they are read with the database.
void TakeOutDatabaseDictionaries(const TVClass_DictionaryRegistration* ARegistration,
                                 QStringList& ADictionaries, QStringList* ADetected) {
  ARegistration->DetectDictionaries(
      ADictionaries, DictionarySourceBit(TDictionarySourceType::DictSourceDB), ADetected);
}

} // namespace

void TVClass_ObjectTypeDefinitions::LoadObjectTypeDictionaries(
    const QString& AObjectTypeDescriptor, TDictionaryLoadOptions ADictionaryLoadOptions,
    const TLTO_TabSet& ALoadTabs, const TLTO_TabSet& ASkipTabs,
    QStringList* ADetectedDatabaseDictionaries) const {
  TVClass_ObjectType* objectType = FindObjectType(AObjectTypeDescriptor, false);
  if (!objectType || objectType->DICSIGNLoaded) return;
  try {
    QStringList dictionaries;
    TIntegerList languages;
    BuildDictionaryList(AObjectTypeDescriptor, ADictionaryLoadOptions.Has(dilopt_LoadTabsDictionaries),
                        ALoadTabs, ASkipTabs, dictionaries, nullptr, &languages);
    TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    if (registration) {
      TakeOutDatabaseDictionaries(registration, dictionaries, ADetectedDatabaseDictionaries);
      for (const QString& dictionary : dictionaries) registration->LoadStreamDictionary(dictionary);
    }
    for (TVClass_TableStructure* structure :
         ObjectTypeCoreStructures(AObjectTypeDescriptor, -1).Walk()) {
      const qint32 language = structure->GetDescription()->Tab_Language();
      if (!languages.contains(language)) languages.append(language);
    }
    const TVClass_TranslationTypes* translations = GlobalTranslationTypes();
    if (!ADictionaryLoadOptions.Has(dilopt_IgnoreSGNSYM) && translations) {
      // Libraries are an aid to the display: a missing one is no reason to fail.
      TSGN_SgnReg* signs = SignRegistry();
      TSGN_SymReg* symbols = SymbolRegistry();
      for (const qint32 language : languages) {
        const auto id = static_cast<quint16>(language);
        if (signs) signs->LoadSignLib(translations->GetSignTable(id), true);
        if (!symbols) continue;
        symbols->LoadSymbolLib(translations->GetSymbTable(id), true);
        if (id == 1) symbols->LoadSymbolLib(QStringLiteral("SLAYSYMB"), true);
      }
    }
    objectType->DICSIGNLoaded = true;
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 2678, {objectType->DisplayNameCLDefault()},
                          TVorlixErrorCategorie::EC_DataStructureError);
  }
}

void TVClass_ObjectTypeDefinitions::GetObjectTypeDictionaries(
    const QString& AObjectTypeDesc, TVClass_DictionaryRegistrationItems* ARegItems) const {
  const TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
  if (!ARegItems || !registration) return;
  QStringList dictionaries;
  BuildDictionaryList(AObjectTypeDesc, false, {}, {}, dictionaries, nullptr, nullptr);
  TakeOutDatabaseDictionaries(registration, dictionaries, nullptr);
  for (const QString& dictionary : dictionaries) {
    const TVClass_DictionaryRegistrationItem* item =
        registration->GetRegistrationItemByDescriptor(dictionary);
    if (item) ARegItems->AddClassToCollection<TVClass_DictionaryRegistrationItem>()->AssignClass(item);
  }
}

void TVClass_ObjectTypeDefinitions::SetupSVQClauselFieldNames(const QString& ALayerTableDesc,
                                                              QStringList& List) const {
  if (GroundDescription_HasObjectStructure()) {
    if (const TVClass_UGL_Conf* standard =
            SystemUGLConfigs().FindUGLErrorMessage(DictionarySyslibFolder(), ALayerTableDesc))
      standard->GetVLQVarNames(List);
    return;
  }
  TVorlixStringObjects fields;
  GetFieldNamesExt(ALayerTableDesc, fields, TLTO_BuildFieldListOptions{lbtvo_DictionaryFieldsOnly}, 2);
  for (const TVorlixStringObject& field : fields) List << field.Text;
}

TVClass_Dictionary* TVClass_ObjectTypeDefinitions::GetSVQClauselFieldDictionary(
    const QString& ALayerTableDesc, const QString& AFieldName) const {
  std::unique_ptr<TVClass_TableStructure> temporary;
  const TVClass_TableStructure* structure = nullptr;
  if (GroundDescription_HasObjectStructure()) {
    const TVClass_UGL_Conf* standard =
        SystemUGLConfigs().FindUGLErrorMessage(DictionarySyslibFolder(), ALayerTableDesc);
    if (standard) temporary = standard->CreateLayerTableStructure(false, nullptr);
    structure = temporary.get();
  } else {
    structure = FindDefinitionsDataStructure(ALayerTableDesc);
  }
  if (!structure) return nullptr;
  const TVClass_FieldDef* field = structure->GetFieldDefs()->FindFieldDef(AFieldName);
  TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
  if (!field || field->Field_Dic().isEmpty() || !registration) return nullptr;
  try {
    return registration->LoadStreamDictionary(field->Field_Dic());
  } catch (const EVorlixError&) {
    return nullptr; // a dictionary without a readable file offers no codes
  }
}

void TVClass_ObjectTypeDefinitions::CheckDictionaries(const QString& ADictionaryDesc) const {
  TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
  if (!registration) return;
  const QLocale locale;
  const QString wanted = locale.toUpper(ADictionaryDesc);
  for (TVClass_TableStructure* structure : DefinitionsCoreStructures().Walk()) {
    if (structure->GetDescription()->Tab_Type() != 29) continue;
    const TVClass_FieldDefs* fields = structure->GetFieldDefs();
    for (qint32 i = 0; i < fields->Count(); ++i) {
      const TVClass_FieldDef* field = fields->Field(i);
      const QString dictionaryDesc = field->Field_Dic();
      if (dictionaryDesc.isEmpty()) continue;
      if (!wanted.isEmpty() && locale.toUpper(field->Field_Name()) != wanted) continue;
      bool offends = false;
      if (const TVClass_Dictionary* loaded = registration->GetDictionaryByDescriptor(dictionaryDesc)) {
        offends = loaded->Codes()->HasSyntaxOptionMeasurementPoint();
      } else {
        // Loaded only for the test, so the check leaves the registry as it was.
        try {
          const TVClass_Dictionary* dictionary = registration->LoadStreamDictionary(dictionaryDesc);
          offends = dictionary && dictionary->Codes()->HasSyntaxOptionMeasurementPoint();
        } catch (const EVorlixError&) {
          // A dictionary that cannot be had is skipped.
        }
        registration->UnLoadDictionary(dictionaryDesc);
      }
      if (!offends) continue;
      if (OnWellVersionFilterError)
        OnWellVersionFilterError(
            LoadResTextFmt(10504, {dictionaryDesc, structure->GetStructureDescriptor()}));
      return;
    }
  }
}
