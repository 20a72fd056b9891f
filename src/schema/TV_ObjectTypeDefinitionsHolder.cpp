#include "schema/TV_ObjectTypeDefinitionsHolder.h"

#include "core/VorlixStringList.h"
#include "core/VorlixResText.h"
#include "data/object/TV_ObjectTypes.h"
#include "measure/TV_MeasurementDescription.h"
#include "schema/TV_InputMaskRegistration.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableStructures.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "util/VorlixIOUtils.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_ObjectTypeDefinitionsHolder, TV_Vorlix, {
  // ident  type                                       default  JSON key
  {1,       VType<TVClass_ObjectTypeDefinitions>,      {},      ""},
  {2,       VType<TVClass_MeasurementDescription>,     {},      ""},
  {3,       VType<TVClass_InputMaskRegistration>,      {},      ""},
  {4,       VType<TVClass_DictionaryRegistration>,     {},      ""},
})
// clang-format on

TVClass_ObjectTypeDefinitions* TVClass_ObjectTypeDefinitionsHolder::ObjectTypeDefinitions() const {
  return GetChild<TVClass_ObjectTypeDefinitions>(1);
}

TVClass_MeasurementDescription*
TVClass_ObjectTypeDefinitionsHolder::MeasurementDescription() const {
  return GetChild<TVClass_MeasurementDescription>(2);
}

TVClass_InputMaskRegistration* TVClass_ObjectTypeDefinitionsHolder::InputMaskRegistration() const {
  return GetChild<TVClass_InputMaskRegistration>(3);
}

TVClass_DictionaryRegistration*
TVClass_ObjectTypeDefinitionsHolder::DictionaryRegistration() const {
  return GetChild<TVClass_DictionaryRegistration>(4);
}

void TVClass_ObjectTypeDefinitionsHolder::LoadStructures(const QString& AFolderName) {
  const QString folder = IncludeTrailingPathDelimiter(AFolderName);
  TVClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
  definitions->LoadVorlixClassFromFile(folder + QStringLiteral("LTPDEF.SYS"), true);
  definitions->CheckObjectTypeStructures();
  definitions->InitalizeInputCategories();
  definitions->LoadDataSequenceTypes();
  InputMaskRegistration()->LoadVorlixClassFromFile(
      folder + QString::fromLatin1(TVClass_InputMaskRegistration::RegistrationFileName), true);
  MeasurementDescription()->DESCRIPTION_LoadFromFolder(folder, QString());
  DictionaryRegistration()->LoadVorlixClassFromFile(
      folder + QString::fromLatin1(TVClass_DictionaryRegistration::RegistrationFileName), true);
  DictionaryRegistration()->AddRuntimeDictionaries();
}

void TVClass_ObjectTypeDefinitionsHolder::SaveStructures(const QString& AFolderName) {
  const QString folder = IncludeTrailingPathDelimiter(AFolderName);
  TVClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
  definitions->CheckObjectTypeStructures();
  definitions->SaveUpdates(folder);
  definitions->DeleteRuntimeObjectTypeVars();
  // Not SaveInputMaskRegistration: the registration's snapshot stays as it was.
  InputMaskRegistration()->SaveVorlixClassToFile(
      folder + QString::fromLatin1(TVClass_InputMaskRegistration::RegistrationFileName));
  DictionaryRegistration()->SaveDictionaryRegistration(folder);
  MeasurementDescription()->DESCRIPTION_SaveToFolder(folder);
}

QString TVClass_ObjectTypeDefinitionsHolder::GetObjectTypeDescriptor() const {
  const TVClass_ObjectTypes* objectTypes = ObjectTypeDefinitions()->ObjectTypes();
  return objectTypes->Count() > 0 ? objectTypes->ObjectType(0)->Descriptor() : QString();
}

void TVClass_ObjectTypeDefinitionsHolder::RemoveSysDTFromObjectTypes(
    const QString& ADataTypeDescriptor) {
  const TVClass_ObjectTypes* objectTypes = ObjectTypeDefinitions()->ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i)
    objectTypes->ObjectType(i)->SystemDataTypes()->DeleteString(ADataTypeDescriptor, true);
}

QString TVClass_ObjectTypeDefinitionsHolder::GetUserClassName() const {
  return LoadResText(5518);
}

void TVClass_ObjectTypeDefinitionsHolder::TreeViewUI_CreateChildNodes() {
  TVClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
  TreeViewUI_AddChildClass(definitions->ObjectTypes());
  TreeViewUI_AddChildClass(definitions->JSONExportCoreStructures());
  // The investigation types and the data types (children 1 and 2); their
  // header clashes with the definitions' by an enumeration name.
  TreeViewUI_AddChildClass(MeasurementDescription()->GetChild<TV_Vorlix>(1));
  TreeViewUI_AddChildClass(MeasurementDescription()->GetChild<TV_Vorlix>(2));
  TreeViewUI_AddChildClass(InputMaskRegistration()->RegistrationItems());
  TreeViewUI_AddChildClass(DictionaryRegistration()->GetRegistrationItems());
}
