// Object types of the object-type definitions.
#include "config/VorlixConfig.h"
#include "config/VorlixSystemData.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"
#include "data/object/TV_ObjectTypes.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/dictionaries/TV_UGL_Conf.h"
#include "schema/dictionaries/UGL_REG.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_InputMaskRegistration.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_SchemaTypes.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "ui/VE_CustomListViewHandler.h"
#include "ui/VorlixUIHandler.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"
#include "util/VorlixFormat.h"
#include "util/VorlixIOUtils.h"
#include "util/VorlixMessages.h"

#include <QDir>

#include <algorithm>

bool TVClass_ObjectTypeDefinitions::HasObjectTypes() const {
  return ObjectTypes()->Count() > 0;
}

void TVClass_ObjectTypeDefinitions::RemoveObjectType(const QString& ADescriptor) {
  TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    if (!SameTextAscii(objectTypes->ObjectType(i)->Descriptor(), ADescriptor)) continue;
    QStringList names;
    objectTypes->ObjectType(i)->CoreTableNames()->GetItems(names, true);
    objectTypes->AtFree(i);
    // A structure that another object type still names stays.
    for (const QString& name : names) {
      bool used = false;
      for (qint32 k = 0; k < objectTypes->Count() && !used; ++k)
        used = objectTypes->ObjectType(k)->CoreTableNames()->HasString(name, true);
      if (!used) JSONExportCoreStructures()->DeleteTableStructure(name);
    }
    return;
  }
}

TVClass_ObjectType*
TVClass_ObjectTypeDefinitions::FindObjectTypeByTable(const QString& ATableDescriptor) const {
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    TVClass_ObjectType* objectType = objectTypes->ObjectType(i);
    if (FindObjectTypeCoreStructure(objectType->Descriptor(), ATableDescriptor)) return objectType;
  }
  return nullptr;
}

QString
TVClass_ObjectTypeDefinitions::FindObjectTypeDescByTable(const QString& ATableDescriptor) const {
  const TVClass_ObjectType* objectType = FindObjectTypeByTable(ATableDescriptor);
  return objectType ? objectType->Descriptor() : QString();
}

void TVClass_ObjectTypeDefinitions::GetObjectTypeInvTypes(const QString& ADescriptor,
                                                          QStringList& AList) const {
  for (TVClass_TableStructure* structure : ObjectTypeDataStructures(ADescriptor, -1).Walk()) {
    const QString invType = structure->GetDescription()->Tab_InvestigationType();
    if (invType.size() == 3 && !AList.contains(invType)) AList.append(invType);
  }
}

bool TVClass_ObjectTypeDefinitions::ObjectTypeHasInvType(const QString& ADescriptor,
                                                         const QString& AInvType) const {
  for (TVClass_TableStructure* structure : ObjectTypeDataStructures(ADescriptor, -1).Walk()) {
    if (SameTextAscii(structure->GetDescription()->Tab_InvestigationType(), AInvType)) return true;
  }
  return false;
}

QString TVClass_ObjectTypeDefinitions::CanDeleteObjectType(const QString& ADescriptor) const {
  QStringList linking;
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    const TVClass_ObjectType* objectType = objectTypes->ObjectType(i);
    if (SameTextAscii(objectType->Descriptor(), ADescriptor)) continue;
    if (objectType->LinkedObjectTypes()->HasString(ADescriptor, true))
      linking << objectType->DisplayNameCLDefault();
  }
  if (linking.isEmpty()) return QString();
  return Format(LoadResText(8727), {linking.join(u'\n')});
}

// --- Predicates ------------------------------------------------------------------

QString
TVClass_ObjectTypeDefinitions::ObjectTypeDisplayNameIPLocalized(const QString& ADescriptor) const {
  const TVClass_ObjectType* objectType = FindObjectType(ADescriptor, false);
  return objectType ? objectType->DisplayNameIPLocalized() : QString();
}

QString
TVClass_ObjectTypeDefinitions::ObjectTypeDisplayNameUILocalized(const QString& ADescriptor) const {
  const TVClass_ObjectType* objectType = FindObjectType(ADescriptor, false);
  return objectType ? objectType->DisplayNameCLDefault() : QString();
}

bool TVClass_ObjectTypeDefinitions::ObjectTypeIsDocumentDescription(
    const QString& ADescriptor) const {
  const TVClass_ObjectType* objectType = FindObjectType(ADescriptor, false);
  return objectType && objectType->IsDocumentDescription();
}

bool TVClass_ObjectTypeDefinitions::ObjectTypeIsGraphicAttribute(const QString& ADescriptor) const {
  const TVClass_ObjectType* objectType = FindObjectType(ADescriptor, false);
  return objectType && objectType->IsGraphicAttribute();
}

bool TVClass_ObjectTypeDefinitions::ObjectTypeHasDynamicUnits(const QString& ADescriptor) const {
  const TVClass_ObjectType* objectType = FindObjectType(ADescriptor, false);
  return objectType && objectType->HasDynamicUnits();
}

bool TVClass_ObjectTypeDefinitions::ObjectTypeHasNoDeleteRecordFlags(
    const QString& ADescriptor) const {
  for (TVClass_TableStructure* structure : ObjectTypeDataStructures(ADescriptor, -1).Walk()) {
    if (!structure->GetDescription()->GetAllowDeleteRecord()) return true;
  }
  return false;
}

bool TVClass_ObjectTypeDefinitions::ObjectTypeStructuresPhysicalChecked(
    const QString& ADescriptor) const {
  for (TVClass_TableStructure* structure : ObjectTypeCoreStructures(ADescriptor, -1).Walk()) {
    if (!structure->StructurePhysicalChecked) return false;
  }
  return true;
}

void TVClass_ObjectTypeDefinitions::ObjectTypeInputCategoryInfo(const QString& ADescriptor,
                                                                QString& AInputCategory,
                                                                QString& AInputCategoryName) const {
  AInputCategory.clear();
  AInputCategoryName.clear();
  if (const TVClass_ObjectType* objectType = FindObjectType(ADescriptor, false)) {
    AInputCategory = objectType->CurrentInputCategory;
    AInputCategoryName = objectType->CurrentInputCategoryName();
  }
}

bool TVClass_ObjectTypeDefinitions::ObjectTypeNeedLink(const QString& ADescriptor,
                                                       TVClass_TableStructure*& ALinkStructure,
                                                       QString& AInvType) const {
  ALinkStructure = nullptr;
  AInvType.clear();
  const TVClass_ObjectType* objectType = FindObjectType(ADescriptor, false);
  if (!objectType || !objectType->GetOption(TVClass_ObjectType::oto_NeedsLink)) return false;
  // Table type 12: the link from the object register.
  for (TVClass_TableStructure* structure : ObjectTypeCoreStructures(ADescriptor, 12).Walk()) {
    ALinkStructure = structure;
    AInvType = structure->GetDescription()->GetInvTypeDesc();
    return true;
  }
  return false;
}

bool TVClass_ObjectTypeDefinitions::CheckInstallObjectType(const QString& ADescriptor) const {
  const TVClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
  if (system && system->HasObjectType(ADescriptor, false)) return true;
  if (SilentMode()) return false;
  const auto& install = VorlixUIHandler().UIOnInstallObjectType;
  if (!install) return false;
  const TVClass_ObjectType* objectType = FindObjectType(ADescriptor, false);
  return install(ADescriptor,
                 objectType ? objectType->DisplayNameCLDefault() : QStringLiteral("???"));
}

// --- Copying object types in ----------------------------------------------------------

void TVClass_ObjectTypeDefinitions::AddObjectType(const TVClass_ObjectTypeDefinitions* ASource,
                                                  const QString& ADescriptor,
                                                  bool AUpdateStructures, bool ARemoveSystemData) {
  const TVClass_ObjectType* source =
      ASource ? ASource->FindObjectType(ADescriptor, false) : nullptr;
  if (!source || FindObjectType(ADescriptor, false)) return;
  ObjectTypes()->AddClassCopyToCollection(source);

  TVClass_TableStructures* core = JSONExportCoreStructures();
  QStringList names;
  source->CoreTableNames()->GetItems(names, false);
  for (const QString& name : names) {
    const TVClass_TableStructure* sourceStructure = ASource->FindDefinitionsCoreStructure(name);
    if (!sourceStructure) continue;
    if (TVClass_TableStructure* existing = FindDefinitionsCoreStructure(name)) {
      const TVClass_TableDescription* from = sourceStructure->GetDescription();
      const TVClass_TableDescription* here = existing->GetDescription();
      // A sounding register that is a main table is never replaced by one that is not.
      const bool keepMainSoundingRegister = from->Tab_Type() == 10 && !from->GetIsMainTab() &&
                                            here->Tab_Type() == 10 && here->GetIsMainTab();
      if (keepMainSoundingRegister || !AUpdateStructures) continue;
      core->FreeCollectionItem(existing);
    }
    auto* structure = core->AddClassToCollection<TVClass_TableStructure>();
    // What the database registered for the table (history, class data) stays with the copy.
    structure->TakePhysicalRuntimeLists(*sourceStructure);
    structure->GetDescription()->AssignClass(sourceStructure->GetDescription());
    structure->GetFieldDefs()->AddCollectionClassItems(sourceStructure->GetFieldDefs());
    if (!ARemoveSystemData) {
      structure->GetPlausibilities()->AssignClass(sourceStructure->GetPlausibilities());
      structure->GetCalcFormulas()->AssignClass(sourceStructure->GetCalcFormulas());
    }
  }
  CheckObjectTypeStructures();
  GWater_DetectCalculations();
  LocVar_PrepareFormulas();
}

void TVClass_ObjectTypeDefinitions::AddObjectTypeDef(const TVClass_ObjectTypeDefinitions* ASource,
                                                     const QString& ADescriptor) {
  const TVClass_ObjectType* source =
      ASource ? ASource->FindObjectType(ADescriptor, false) : nullptr;
  if (!source || FindObjectType(ADescriptor, false)) return;
  ObjectTypes()->AddClassCopyToCollection(source);
  for (TVClass_TableStructure* structure :
       ASource->ObjectTypeCoreStructures(ADescriptor, -1).Walk())
    JSONExportCoreStructures()->AddClassCopyToCollection(structure);
  GWater_DetectCalculations();
  LocVar_PrepareFormulas();
}

// --- Removing an object type with what only it used --------------------------------------

namespace {

bool ContainsIgnoringCase(const QStringList& AList, const QString& AText) {
  return AList.contains(AText, Qt::CaseInsensitive);
}

// A file of the system library named by a descriptor; a descriptor that
// could reach outside the folder names no file and is left out.
void AddLibraryFile(QStringList* AFiles, const QString& ADescriptor, const QString& AExtension) {
  if (AFiles && IsSafeFileNamePart(ADescriptor)) AFiles->append(ADescriptor + AExtension);
}

} // namespace

void TVClass_ObjectTypeDefinitions::CollectObjectTypeLibraryItems(
    const QString& ADescriptor, const TVClass_InputMaskRegistration* AInputMaskRegistration,
    QStringList& ADictionaries, QStringList& AStandards, QStringList& AMasks) const {
  const TVClass_ObjectType* objectType = FindObjectType(ADescriptor, false);
  if (!objectType) return;
  QStringList links;
  for (TVClass_TableStructure* structure : ObjectTypeCoreStructures(ADescriptor, -1).Walk()) {
    structure->GetFieldDefs()->GetDictionaryList(&ADictionaries);
    if (structure->GetDescription()->GetIsClassData()) {
      SystemUGLConfigs().GetDictionaryList(structure->GetStructureDescriptor(), ADictionaries,
                                           nullptr);
      AStandards.append(structure->GetStructureDescriptor());
    }
    links.append(structure->GetStructureDescriptor());
  }
  QStringList own;
  objectType->ObjectTypeDictionaries()->GetItems(own, false);
  ADictionaries.append(own);
  const TVClass_VorlixConfig* config = VorlixConfig();
  if (config && config->ConfigSpecialFunctions() &&
      config->ConfigSpecialFunctions()->FNetworkZIBO &&
      SameTextAscii(ADescriptor, QStringLiteral("ABDBSEP3")))
    ADictionaries << QStringLiteral("SHDGK5") << QStringLiteral("SHDGK5R");
  links.append(ADescriptor);
  for (const QString& link : links) {
    const TVClass_InputMaskList* list =
        AInputMaskRegistration ? AInputMaskRegistration->FindMaskList(link) : nullptr;
    if (!list) continue;
    QStringList masks;
    list->MaskDescriptors()->GetItems(masks, false);
    AMasks.append(masks);
  }
}

void TVClass_ObjectTypeDefinitions::DeleteObjectTypeFromDefinitions(
    const QString& ADescriptor, TVClass_DictionaryRegistration* ADictionaryRegistration,
    TVClass_InputMaskRegistration* AInputMaskRegistration, TUGLConfigs* AStandards,
    QStringList* AFiles) {
  if (!FindObjectType(ADescriptor, false)) return;
  QStringList dictionaries;
  QStringList standards;
  QStringList masks;
  CollectObjectTypeLibraryItems(ADescriptor, AInputMaskRegistration, dictionaries, standards,
                                masks);
  SortUniqueIgnoringCase(dictionaries);
  SortUniqueIgnoringCase(standards);
  SortUniqueIgnoringCase(masks);

  RemoveObjectType(ADescriptor);

  // What the remaining object types still use stays.
  QStringList neededDictionaries;
  QStringList neededStandards;
  QStringList neededMasks;
  for (qint32 i = 0; i < ObjectTypes()->Count(); ++i)
    CollectObjectTypeLibraryItems(ObjectTypes()->ObjectType(i)->Descriptor(),
                                  AInputMaskRegistration, neededDictionaries, neededStandards,
                                  neededMasks);
  const auto removeNeeded = [](QStringList& AList, const QStringList& ANeeded) {
    AList.erase(std::remove_if(
                    AList.begin(), AList.end(),
                    [&](const QString& AEntry) { return ContainsIgnoringCase(ANeeded, AEntry); }),
                AList.end());
  };
  removeNeeded(dictionaries, neededDictionaries);
  removeNeeded(standards, neededStandards);
  removeNeeded(masks, neededMasks);

  for (const QString& dictionary : dictionaries) {
    if (ADictionaryRegistration)
      ADictionaryRegistration->RemoveRegistrationItemByDescriptor(dictionary);
    AddLibraryFile(AFiles, dictionary, QStringLiteral(".VSD"));
  }
  for (const QString& standard : standards) {
    if (AStandards) AStandards->DeleteUGL(standard);
    AddLibraryFile(AFiles, standard, QStringLiteral(".UGL"));
  }
  for (const QString& mask : masks) {
    bool generalData = false;
    if (AInputMaskRegistration) {
      if (const TVClass_InputMaskRegistrationItem* item =
              AInputMaskRegistration->GetRegistrationItemByDescriptor(mask))
        generalData = item->MaskType() == TVorlixMaskType::vmaskt_GeneralData;
      AInputMaskRegistration->RemoveRegistrationItemByDescriptor(mask);
    }
    AddLibraryFile(AFiles, mask, QStringLiteral(".VBM"));
    if (generalData) AddLibraryFile(AFiles, mask, QStringLiteral(".VBM2"));
  }
  if (!AInputMaskRegistration) return;
  TVClass_InputMaskLists* lists = AInputMaskRegistration->MaskLists();
  for (qint32 i = lists->Count() - 1; i >= 0; --i) {
    const QString link = lists->List(i)->Descriptor();
    if (!FindObjectType(link, false) && !FindDefinitionsCoreStructure(link)) lists->AtFree(i);
  }
}

void TVClass_ObjectTypeDefinitions::DeleteObjectTypeFromConfiguration(const QString& ADescriptor,
                                                                      bool ADeleteFiles) {
  const TVClass_VorlixConfig* config = VorlixConfig();
  const QString folder =
      config && config->ConfigSystem() ? config->ConfigSystem()->SyslibFolder() : QString();
  // Without the library folder nothing could be saved: nothing changes.
  if (folder.isEmpty() || !QDir(folder).exists())
    throw EVorlixError::CreateResFmt(5032, {folder});
  QStringList files;
  TVClass_DictionaryRegistration* dictionaries = SystemDictionaryRegistration();
  TVClass_InputMaskRegistration* masks = SystemInputMaskRegistration();
  DeleteObjectTypeFromDefinitions(ADescriptor, dictionaries, masks, &SystemUGLConfigs(), &files);
  SaveUpdates(folder);
  if (dictionaries) dictionaries->SaveDictionaryRegistration(folder);
  if (masks) masks->SaveInputMaskRegistration(folder);
  if (!ADeleteFiles) return;
  for (const QString& file : files)
    TryDeleteFile(ExpandTargetFileName(folder + file)); // a file that stays is no error here
}

// --- Names and counts ---------------------------------------------------------------------------

namespace {

const QString LayerQueryTypesFilter = QStringLiteral("$VLQTYPES");

} // namespace

void TVClass_ObjectTypeDefinitions::GetObjectTypeNames(TVorlixStringObjects& AList,
                                                       qint32 AOptionBit1, qint32 AOptionBit2,
                                                       bool AAddDescriptor,
                                                       const QString& AOnlyTheseTypes) const {
  const bool layerQueryTypes = SameTextAscii(AOnlyTheseTypes, LayerQueryTypesFilter);
  QStringList filter;
  if (!AOnlyTheseTypes.isEmpty() && !layerQueryTypes)
    filter = AOnlyTheseTypes.toUpper().split(u',');
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    TVClass_ObjectType* objectType = objectTypes->ObjectType(i);
    const QString descriptor = objectType->Descriptor();
    if (AOptionBit1 != -1 && !objectType->GetItemOption(3, AOptionBit1)) continue;
    if (AOptionBit2 != -1 && !objectType->GetItemOption(3, AOptionBit2)) continue;
    if (!filter.isEmpty() && !ContainsIgnoringCase(filter, descriptor)) continue;
    if (layerQueryTypes && !IsLayerQueryObjectType(descriptor)) continue;
    QString text = objectType->DisplayNameCLDefault();
    if (AAddDescriptor) text += QStringLiteral(" [") + descriptor + u']';
    AList.append({text, objectType});
  }
}

void TVClass_ObjectTypeDefinitions::ListViewUI_GetObjectTypeNames(
    TVE_CustomListViewHandler& AHandler, qint32 AOptionBit1, qint32 AOptionBit2,
    const QString& AOnlyTheseTypes) const {
  AHandler.BeginUpdate();
  AHandler.Clear();
  TVorlixStringObjects names;
  GetObjectTypeNames(names, AOptionBit1, AOptionBit2, true, AOnlyTheseTypes);
  QStringList texts;
  for (const TVorlixStringObject& name : names)
    texts << name.Text;
  texts.sort(Qt::CaseInsensitive);
  AHandler.AddDescItems(texts);
  AHandler.EndUpdate();
}

qint32 TVClass_ObjectTypeDefinitions::CountObjectTypes(qint32 AOptionBit1,
                                                       qint32 AOptionBit2) const {
  TVorlixStringObjects names;
  GetObjectTypeNames(names, AOptionBit1, AOptionBit2, true, QString());
  return static_cast<qint32>(names.size());
}

bool TVClass_ObjectTypeDefinitions::HasVLQTypes() const {
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    if (IsLayerQueryObjectType(objectTypes->ObjectType(i)->Descriptor())) return true;
  }
  return false;
}

bool TVClass_ObjectTypeDefinitions::HasLayerQueryObjectTypes() const {
  TVorlixStringObjects names;
  GetObjectTypeNames(names, -1, -1, true, LayerQueryTypesFilter);
  return !names.isEmpty();
}

QString TVClass_ObjectTypeDefinitions::GetObjectTypesByTabList(const QStringList& ATables,
                                                               QStringList* ADescriptors,
                                                               qint32 AFirstIndex,
                                                               bool AMustHaveAll) const {
  if (ADescriptors) ADescriptors->clear();
  QStringList names;
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    const TVClass_ObjectType* objectType = objectTypes->ObjectType(i);
    bool qualifies = AMustHaveAll;
    for (qint32 t = std::max(AFirstIndex, 0); t < ATables.size(); ++t) {
      const bool has = FindObjectTypeCoreStructure(objectType->Descriptor(), ATables.at(t));
      if (AMustHaveAll && !has) {
        qualifies = false;
        break;
      }
      if (!AMustHaveAll && has) {
        qualifies = true;
        break;
      }
    }
    if (!qualifies) continue;
    if (ADescriptors) ADescriptors->append(objectType->Descriptor());
    names << objectType->DisplayNameCLDefault();
  }
  return names.join(QStringLiteral(", "));
}

void TVClass_ObjectTypeDefinitions::GetLinkedObjectTypes(const QString& ADescriptor,
                                                         QStringList& AList) const {
  const TVClass_ObjectType* objectType = FindObjectType(ADescriptor, false);
  if (!objectType) return;
  QStringList links;
  objectType->LinkedObjectTypes()->GetItems(links, false);
  for (const QString& link : links) {
    // Listing first ends cycles: each object type is followed once.
    if (AList.contains(link) || !FindObjectType(link, false)) continue;
    AList.append(link);
    GetLinkedObjectTypes(link, AList);
  }
}

void TVClass_ObjectTypeDefinitions::GetObjectTypesWithGeometryTable(QStringList& AList) const {
  AList.clear();
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    const TVClass_ObjectType* objectType = objectTypes->ObjectType(i);
    // Table type 34: GIS geometries.
    for (TVClass_TableStructure* structure :
         ObjectTypeDataStructures(objectType->Descriptor(), 34).Walk()) {
      (void)structure;
      AList << objectType->DisplayNameCLDefault() + QStringLiteral(" [") +
                   objectType->Descriptor() + u']';
      break;
    }
  }
}

// --- Investigation types
// ---------------------------------------------------------------------------

void TVClass_ObjectTypeDefinitions::GetAllInvTypes(QStringList& AList) const {
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i)
    GetObjectTypeInvTypes(objectTypes->ObjectType(i)->Descriptor(), AList);
}

void TVClass_ObjectTypeDefinitions::GetObjectInvTypes(const QStringList& ADescriptors,
                                                      QStringList& AList) const {
  for (const QString& descriptor : ADescriptors)
    GetObjectTypeInvTypes(descriptor, AList);
}

LTPRegType TVClass_ObjectTypeDefinitions::GetRegisterType(const QString& AInvType) const {
  for (TVClass_TableStructure* structure : DefinitionsDataStructures().Walk()) {
    const TVClass_TableDescription* description = structure->GetDescription();
    if (!SameTextAscii(description->GetInvTypeDesc(), AInvType)) continue;
    switch (description->Tab_Type()) {
    case 9:
      return LTPRegType::rt_PRBREG;
    case 6:
    case 8:
    case 29:
    case 31:
      return LTPRegType::rt_FILREG;
    default:
      break;
    }
  }
  return LTPRegType::rt_LOCREG;
}

QString TVClass_ObjectTypeDefinitions::FindObjectTypeDescriptorForInvType(
    const QString& AInvTypeDescriptor) const {
  const TVClass_TableStructure* target = FindInvTypeStructure(AInvTypeDescriptor);
  if (!target) return QString();
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    const QString descriptor = objectTypes->ObjectType(i)->Descriptor();
    for (TVClass_TableStructure* structure : ObjectTypeDataStructures(descriptor, -1).Walk()) {
      if (structure == target) return descriptor;
    }
  }
  return QString();
}

// --- Layer queries
// -------------------------------------------------------------------------------------

QString
TVClass_ObjectTypeDefinitions::GetLayerQueryTableDescriptor(const QString& ADescriptor) const {
  // A ground-description structure serves every object type.
  QStringList groundDescriptions;
  GroundDescription_GetStructureDescriptors(groundDescriptions);
  if (!groundDescriptions.isEmpty()) return groundDescriptions.first();
  for (TVClass_TableStructure* structure : ObjectTypeDataStructures(ADescriptor, -1).Walk()) {
    const QString table = structure->GetStructureDescriptor();
    if (structure->GetDescription()->IsLayerDataTable() &&
        IsLayerQueryTableOfObjectType(ADescriptor, table))
      return table;
  }
  return QString();
}

TVClass_TableStructure*
TVClass_ObjectTypeDefinitions::GetLayerQueryTableStructure(const QString& ADescriptor) const {
  const QString table = GetLayerQueryTableDescriptor(ADescriptor);
  return table.isEmpty() ? nullptr : FindDefinitionsDataStructure(table);
}

void TVClass_ObjectTypeDefinitions::GetLayerQueryFields(QStringList& AList) const {
  TVorlixStringObjects entries;
  GetObjectTypeNames(entries, -1, -1, true, LayerQueryTypesFilter);
  const TVClass_VorlixConfig* config = VorlixConfig();
  const QString folder =
      config && config->ConfigSystem() ? config->ConfigSystem()->SyslibFolder() : QString();
  for (const TVorlixStringObject& entry : entries) {
    const TVClass_TableStructure* structure =
        GetLayerQueryTableStructure(MaskDescriptorOfEntry(entry.Text));
    if (!structure) continue;
    if (structure->GetDescription()->IsObjectGroundDescription()) {
      if (const TVClass_UGL_Conf* standard =
              SystemUGLConfigs().FindUGLErrorMessage(folder, structure->GetStructureDescriptor()))
        standard->GetVLQVarNames(AList);
      continue;
    }
    TVorlixStringObjects fields;
    structure->GetFieldDefs()->GetFieldNamesExt(
        fields, TLTO_BuildFieldListOptions{lbtvo_DictionaryFieldsOnly},
        structure->GetStructureDescriptor(), 2, -1);
    for (const TVorlixStringObject& field : fields)
      AList << field.Text;
  }
}
