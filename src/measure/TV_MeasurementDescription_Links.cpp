// What a measurement description answers about its data types for others:
// formulas and rules, parameters, comparison lists and programs, the data
// types of investigation types and object types, and their languages.
#include "measure/TV_MeasurementDescription.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"
#include "core/VorlixTranslationTypes.h"
#include "data/records/TV_CalcFormula.h"
#include "data/records/TV_CompList.h"
#include "data/records/TV_Plausibility.h"
#include "measure/TV_MESEditInvTypes.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "measure/TV_MeasurementInvTypes.h"
#include "measure/TV_MeasurementPrograms.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "core/VorlixTree.h"

#include <algorithm>

// --- Look-ups ---------------------------------------------------------------

bool TVClass_MeasurementDescription::DATATYPE_COMPLEX_HasActiveFormulas(const QString& ADescriptor) const {
  const TVClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(ADescriptor);
  return type && type->CalcFormulas() && type->CalcFormulas()->HasActiveFormulas();
}

bool TVClass_MeasurementDescription::DATATYPE_COMPLEX_HasReadOnlyConditions(const QString& ADescriptor) const {
  const TVClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(ADescriptor);
  return type && type->Plausibilities() && type->Plausibilities()->HasReadOnlyConditions();
}

bool TVClass_MeasurementDescription::DATATYPE_COMPLEX_HasValidationConditions(const QString& ADescriptor) const {
  const TVClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(ADescriptor);
  return type && type->Plausibilities() && type->Plausibilities()->HasValidationConditions();
}

QString TVClass_MeasurementDescription::COMPLEX_GetFieldProperty(const QString& ADataTypeDesc,
                                                                 const QString& AFieldName,
                                                                 const QString& AProperty) const {
  const TVClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(ADataTypeDesc);
  const TVClass_FieldDef* field = type ? type->MESPARAM_DATTYPE_FindFieldDef(AFieldName) : nullptr;
  return field ? field->GetProperty(AProperty) : QString();
}

TVClass_CompListGroup* TVClass_MeasurementDescription::COMPLIST_FindGroup(const QString& ADataTypeDesc,
                                                                         const QString& AGroupName) const {
  const TVClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(ADataTypeDesc);
  const TVClass_CompListGroups* groups = type ? type->CompareLists() : nullptr;
  for (qint32 g = 0; groups && g < groups->Count(); ++g)
    if (groups->Group(g)->GroupName() == AGroupName) return groups->Group(g);
  return nullptr;
}

TVClass_CompList* TVClass_MeasurementDescription::COMPLIST_FindList(const QString& ADataTypeDesc,
                                                                   const QString& AGroupName,
                                                                   const QString& AListName) const {
  const TVClass_CompListGroup* group = COMPLIST_FindGroup(ADataTypeDesc, AGroupName);
  const TVClass_CompLists* lists = group ? group->CompLists() : nullptr;
  for (qint32 l = 0; lists && l < lists->Count(); ++l)
    if (lists->List(l)->ListName() == AListName) return lists->List(l);
  return nullptr;
}

void TVClass_MeasurementDescription::DATATYPE_COMPLEX_GetMesProgramFields(const QString& ADataTypeDesc,
                                                                          const QString& AProgramName,
                                                                          QStringList& AList) const {
  const TVClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(ADataTypeDesc);
  const TVClass_MesProgram* program = type ? type->MESPROGRAM_Get(AProgramName) : nullptr;
  if (program) program->FieldList()->GetItems(AList, false);
}

void TVClass_MeasurementDescription::DATATYPE_COMPLEX_GetMesPrograms(const QString& ADataTypeDesc,
                                                                     bool AWithLaboratoryOrder,
                                                                     QList<TMesProgramChoice>& AList) const {
  AList.append({LoadResText(6568), 1, nullptr});
  AList.append({LoadResText(7775), 2, nullptr});
  if (AWithLaboratoryOrder) AList.append({LoadResText(6036), 3, nullptr});
  const TVClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(ADataTypeDesc);
  const TVClass_MesPrograms* programs = type ? type->MesPrograms() : nullptr;
  for (qint32 p = 0; programs && p < programs->Count(); ++p)
    AList.append({programs->Program(p)->Name(), 0, programs->Program(p)});
}

bool TVClass_MeasurementDescription::DESCRIPTION_CheckDataTypeConditions(
    const TVClass_StringList* AConditions) const {
  if (!AConditions) return true;
  QStringList descriptors;
  AConditions->GetConditionList(QStringLiteral("DatType"), descriptors);
  return std::all_of(descriptors.cbegin(), descriptors.cend(), [&](const QString& ADescriptor) {
    return DATATYPE_COMPLEX_FindDataType(ADescriptor) != nullptr;
  });
}

// --- Investigation types and languages --------------------------------------

void TVClass_MeasurementDescription::INVTYPES_AddPossibleDataTypes(const TVClass_MESEditInvTypes* AEditInvTypes,
                                                                   QStringList& AList) const {
  for (qint32 i = 0; i < DataTypes()->Count(); ++i) {
    const QString descriptor = DataTypes()->DataType(i)->Descriptor();
    bool everyEntry = true;
    for (qint32 e = 0; AEditInvTypes && e < AEditInvTypes->Count() && everyEntry; ++e)
      everyEntry = InvTypes()->InvTypeHasDataType(AEditInvTypes->Entry(e)->InvTypeDesc(), descriptor);
    if (everyEntry) AList.append(descriptor);
  }
}

qint32 TVClass_MeasurementDescription::DATATYPE_COMPLEX_Language(
    const QString& ADataTypeDesc, const TVClass_ObjectTypeDefinitions* ADefinitions) const {
  const TVClass_ObjectTypeDefinitions* definitions = ADefinitions ? ADefinitions : SystemObjectTypeDefinitions();
  if (!definitions) return -1;
  QStringList invTypes;
  GetInvTypesOfDataType(ADataTypeDesc, invTypes);
  return invTypes.isEmpty() ? -1 : definitions->FindInvTypeTranslationID(invTypes.first());
}

qint32 TVClass_MeasurementDescription::DATATYPE_COMPLEX_ResourceLanguage(
    const QString& ADataTypeDesc, const TVClass_ObjectTypeDefinitions* ADefinitions) const {
  const TVClass_TranslationTypes* translations = GlobalTranslationTypes();
  if (!translations) return 1;
  const qint32 id = DATATYPE_COMPLEX_Language(ADataTypeDesc, ADefinitions);
  if (id < 0 || !translations->GetTranslationType(static_cast<quint16>(id))) return 1;
  return static_cast<qint32>(translations->GetTranslationTypeResourceLanguage(static_cast<quint16>(id)));
}

qint32 TVClass_MeasurementDescription::DATATYPE_COMPLEX_ResourceLanguage(const QString& ADataTypeDesc) const {
  return DATATYPE_COMPLEX_ResourceLanguage(ADataTypeDesc, nullptr);
}

// --- Object types -----------------------------------------------------------

void TVClass_MeasurementDescription::INVTYPES_AddObjectsInvTypes(const TVClass_ObjectTypeDefinitions* ADefinitions) {
  if (!ADefinitions) return;
  const TVClass_MeasurementDescription* system = SystemMeasurementDescription();
  for (TVClass_TableStructure* structure : ADefinitions->DefinitionsDataStructures().Walk()) {
    const TVClass_TableDescription* table = structure->GetDescription();
    const QString descriptor = table ? table->Tab_InvestigationType() : QString();
    if (descriptor.size() != 3 || table->GetInvTypeRegType() == 0) continue;
    if (InvTypes()->FindInvType(descriptor)) continue;
    TVClass_MeasurementInvType* invType = InvTypes()->AddInvType(descriptor);
    invType->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("????????"));
    const TVClass_MeasurementInvType* model = system ? system->InvTypes()->FindInvType(descriptor) : nullptr;
    if (model) invType->DisplayName_LocalizeStrings()->AssignClass(model->DisplayName_LocalizeStrings());
    invType->SetOptions(static_cast<quint32>(table->GetInvTypeRegType()));
  }
}

void TVClass_MeasurementDescription::INVTYPES_AddPossibleTables(const TVClass_ObjectTypeDefinitions* ADefinitions,
                                                                const QString& AInvTypeDesc,
                                                                QStringList& AList) const {
  if (!ADefinitions) return;
  for (TVClass_TableStructure* structure : ADefinitions->DefinitionsDataStructures().Walk())
    if (structure->GetDescription() && structure->GetDescription()->Tab_InvestigationType() == AInvTypeDesc)
      AList.append(structure->StructureDescriptor());
}

void TVClass_MeasurementDescription::INVTYPES_ChangesToTableStructures(const QString& AOldDescriptor,
                                                                       const QString& ANewDescriptor) {
  const TVClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
  TVClass_TableStructure* structure = definitions ? definitions->FindInvTypeStructure(AOldDescriptor) : nullptr;
  if (structure && structure->GetDescription()) structure->GetDescription()->SetTab_InvestigationType(ANewDescriptor);
}

void TVClass_MeasurementDescription::DATATYPE_COMPLEX_ObjectTypesDataTypes(
    const TVClass_ObjectTypeDefinitions* ADefinitions, const QStringList& AObjectTypes, QStringList& AList) const {
  if (!ADefinitions) return;
  QStringList invTypes;
  for (const QString& objectType : AObjectTypes) ADefinitions->GetObjectTypeInvTypes(objectType, invTypes);
  invTypes.sort();
  invTypes.removeDuplicates();
  for (const QString& invTypeDesc : invTypes) {
    const TVClass_MeasurementInvType* invType = InvTypes()->FindInvType(invTypeDesc);
    for (qint32 i = 0; invType && i < invType->DataTypes()->Count(); ++i)
      if (!AList.contains(invType->DataTypes()->GetString(i))) AList.append(invType->DataTypes()->GetString(i));
  }
}

void TVClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypesDataTypes(
    const TVClass_ObjectTypeDefinitions* ADefinitions, const QStringList& AObjectTypes, QStringList& AList) const {
  DATATYPE_COMPLEX_ObjectTypesDataTypes(ADefinitions, AObjectTypes, AList);
  AList.removeIf([&](const QString& ADescriptor) { return !DATATYPE_ROOT_FindDataType(ADescriptor); });
}

qint32 TVClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypesDataTypesCount(
    const TVClass_ObjectTypeDefinitions* ADefinitions, const QString& AObjectType) const {
  QStringList list;
  DATATYPE_ROOT_ObjectTypesDataTypes(ADefinitions, {AObjectType}, list);
  return static_cast<qint32>(list.size());
}

void TVClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(const QString& AObjectType,
                                                                                 TVorlixStringObjects& AList) const {
  AList.clear();
  const TVClass_MeasurementDescription* system = SystemMeasurementDescription();
  if (!system) return;
  QStringList candidates;
  system->DATATYPE_ROOT_ObjectTypesDataTypes(SystemObjectTypeDefinitions(), {AObjectType}, candidates);
  for (const QString& descriptor : candidates) {
    if (DATATYPE_ROOT_FindDataType(descriptor)) continue;
    TVClass_MeasurementDataType* model = system->DATATYPE_ROOT_FindDataType(descriptor);
    if (model && (model->Option_AutoCreate() || model->MESPROGRAM_GetStandard())) AList.append({descriptor, model});
  }
}

qint32 TVClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypeAutoCreateDataTypesCount(
    const QString& AObjectType) const {
  TVorlixStringObjects list;
  DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(AObjectType, list);
  return static_cast<qint32>(list.size());
}

// --- Dictionaries -----------------------------------------------------------

void TVClass_MeasurementDescription::DICT_COMPLEX_ListOfDatTypesUseDictionary(const QString& ADictionary,
                                                                              TVorlixStringObjects& AList) const {
  for (qint32 i = 0; i < DataTypes()->Count(); ++i) {
    TVClass_MeasurementDataType* root = DataTypes()->DataType(i);
    QStringList used;
    root->DICT_COMPLEX_GetList(used);
    if (used.contains(ADictionary, Qt::CaseInsensitive)) AList.append({root->GetDisplayNameCLDefault(), root});
  }
}

void TVClass_MeasurementDescription::DICT_DictionaryUsageTree(const TVClass_DictionaryRegistrationItem* AItem,
                                                            TVClass_VorlixTree* ATree, bool AWithoutDataTypes) const {
  if (!AItem || !ATree) return;
  if (const TVClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions())
    definitions->DICT_DictionaryUsageTree(AItem, ATree);
  if (AWithoutDataTypes) return;
  QList<const TVClass_MeasurementDataType*> users;
  TVorlixObjectRefCollection<TVClass_MeasurementDataType> all;
  for (qint32 i = 0; i < DataTypes()->Count(); ++i) DataTypes()->DataType(i)->COMPLEX_GetPointer(all);
  for (qint32 i = 0; i < all.Count(); ++i)
    if (all.At(i)->DICT_Need(AItem->Descriptor())) users.append(all.At(i));
  std::stable_sort(users.begin(), users.end(), [](const auto* A, const auto* B) {
    return A->GetDisplayNameCLDefault().compare(B->GetDisplayNameCLDefault(), Qt::CaseInsensitive) < 0;
  });
  for (const TVClass_MeasurementDataType* type : users)
    ATree->AddNameDescriptorNode(nullptr, type->GetDisplayNameCLDefault(), type->Descriptor(), 111, nullptr);
}

bool TVClass_MeasurementDescription::DICT_DictionaryUsed(const TVClass_DictionaryRegistrationItem* AItem,
                                                        bool AWithoutDataTypes) const {
  if (!AItem) return false;
  auto tree = TV_Vorlix::CreateRoot<TVClass_VorlixTree>();
  DICT_DictionaryUsageTree(AItem, tree.get(), AWithoutDataTypes);
  if (tree->Items()->Count() > 0) return true;
  const TVClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
  return definitions && definitions->DICT_IsObjectTypeDictionary(AItem->Descriptor());
}

bool TVClass_MeasurementDescription::GLOBAL_Event_DictionaryUsed(TVClass_DictionaryRegistrationItem* AItem) const {
  return DICT_DictionaryUsed(AItem, false);
}
