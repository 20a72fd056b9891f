// Input categories of the object types, the table and field lists of dialogs
// and queries, and the merged general data of an object type.
#include "config/VorlixConfig.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixStringList.h"
#include "data/object/TV_ObjectTypes.h"
#include "schema/dictionaries/TV_TreeNodeData.h"
#include "schema/dictionaries/TV_UGL_Conf.h"
#include "schema/dictionaries/UGL_REG.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_InputCategories.h"
#include "schema/TV_InputMaskRegistration.h"
#include "schema/TV_ObjectTypeVars.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "ui/VE_CustomListViewHandler.h"
#include "util/VorlixError.h"
#include "util/VorlixRegistry.h"

#include <algorithm>

void TVClass_ObjectTypeDefinitions::InitalizeInputCategories() {
  const TVClass_VorlixConfig* config = VorlixConfig();
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    TVClass_ObjectType* objectType = objectTypes->ObjectType(i);
    const TVClass_ObjectTypeInputCategories* categories = objectType->InputCategories();
    if (!categories || categories->Count() == 0) continue;
    const QString configured =
        config ? config->ConfigInputCategories()->ObjectTypeInputCategory(objectType->Descriptor())
               : QString();
    if (!configured.isEmpty() && categories->HasCategoryCode(configured)) {
      objectType->CurrentInputCategory = configured;
      objectType->SystemInputCategory = true;
      continue;
    }
    const QString stored = RegReadString(QString(), QStringLiteral("InputCategories"),
                                         objectType->Descriptor(), QString());
    if (!stored.isEmpty() && categories->HasCategoryCode(stored))
      objectType->CurrentInputCategory = stored;
  }
}

// --- Table and field lists

namespace {

TLTO_TabSet MakeTabSet(std::initializer_list<qint32> ATypes) {
  TLTO_TabSet set;
  for (qint32 type : ATypes) set.set(static_cast<size_t>(type));
  return set;
}

} // namespace

const TLTO_TabSet& QueryTableTypes() {
  static const TLTO_TabSet set = MakeTabSet({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 18, 19});
  return set;
}

const TLTO_TabSet& MaskTableTypes() {
  static const TLTO_TabSet set = MakeTabSet({1, 2, 3, 8, 10, 18, 19, 22, 26, 31});
  return set;
}

QString TVClass_ObjectTypeDefinitions::GetTableDisplayName(
    const QString& AStructureDescriptor) const {
  const TVClass_TableStructure* structure = nullptr;
  static const QStringList registers{QStringLiteral("LOCREG"), QStringLiteral("FILREG"),
                                     QStringLiteral("PRBREG"), QStringLiteral("VLQLAYER")};
  if (registers.contains(AStructureDescriptor, Qt::CaseInsensitive))
    structure = SystemTableStructure(AStructureDescriptor.toUpper());
  else
    structure = FindDefinitionsDataStructure(AStructureDescriptor);
  return structure ? structure->GetDescription()->GetDisplayNameCLDefault() : QString();
}

void TVClass_ObjectTypeDefinitions::GetFieldNamesExt(const QString& ATableDescriptor,
                                                     TVorlixStringObjects& AList,
                                                     TLTO_BuildFieldListOptions AOptions,
                                                     const QString& APrefix, qint32 AFirstField,
                                                     qint32 ALastField) const {
  if (const TVClass_TableStructure* structure = FindDefinitionsDataStructure(ATableDescriptor))
    structure->GetFieldDefs()->GetFieldNamesExt(AList, AOptions, APrefix, AFirstField, ALastField);
}

void TVClass_ObjectTypeDefinitions::GetFieldNamesExt(const QString& AObjectTypeDescriptor,
                                                     const TLTO_TabSet& ATabSet,
                                                     TVorlixStringObjects& AList,
                                                     TLTO_BuildFieldListOptions AOptions,
                                                     qint32 AFirstField) const {
  TVorlixStringObjects tables;
  AddTableNames(AObjectTypeDescriptor, tables, ATabSet, {});
  TVorlixStringObjects names;
  for (const TVorlixStringObject& table : tables) {
    QString name;
    QString descriptor;
    SplitNameDescriptorLine(table.Text, name, descriptor);
    GetFieldNamesExt(descriptor, names, AOptions, AFirstField);
  }
  std::stable_sort(names.begin(), names.end(),
                   [](const TVorlixStringObject& A, const TVorlixStringObject& B) {
                     return A.Text.compare(B.Text, Qt::CaseInsensitive) < 0;
                   });
  for (qsizetype i = 0; i < names.size(); ++i) {
    if (i > 0 && names[i].Text.compare(names[i - 1].Text, Qt::CaseInsensitive) == 0) continue;
    AList.append(names[i]);
  }
}

void TVClass_ObjectTypeDefinitions::ListViewUI_GetFieldNamesExt(
    TVE_CustomListViewHandler& AHandler, const QString& AObjectTypeDescriptor,
    const TLTO_TabSet& ATabSet, TLTO_BuildFieldListOptions AOptions, qint32 AFirstField) const {
  AHandler.BeginUpdate();
  AHandler.Clear();
  TVorlixStringObjects names;
  GetFieldNamesExt(AObjectTypeDescriptor, ATabSet, names, AOptions, AFirstField);
  QStringList texts;
  for (const TVorlixStringObject& name : names) texts << name.Text;
  AHandler.AddDescItems(texts);
  AHandler.EndUpdate();
}

void TVClass_ObjectTypeDefinitions::AddTableNames(const QString& AObjectTypeDescriptor,
                                                  TVorlixStringObjects& AList,
                                                  const TLTO_TabSet& ATabSet,
                                                  TLTO_BuildTableListOptions AOptions) const {
  const bool coreOnly = AOptions.Has(lbtlo_CoreTablesOnly);
  TStructureRange range =
      AObjectTypeDescriptor.isEmpty()
          ? (coreOnly ? DefinitionsCoreStructures().Walk() : DefinitionsDataStructures().Walk())
          : (coreOnly ? ObjectTypeCoreStructures(AObjectTypeDescriptor, -1).Walk()
                      : ObjectTypeDataStructures(AObjectTypeDescriptor, -1).Walk());
  for (TVClass_TableStructure* structure : range) {
    const TVClass_TableDescription* description = structure->GetDescription();
    if (!ATabSet.test(description->Tab_Type())) continue;
    if (AOptions.Has(lbtlo_ExcludeUnvisible) && description->GetUnVisible()) continue;
    if (AOptions.Has(lbtlo_OnlyCalculatedTables) && !description->GetIsCalculated()) continue;
    const QString descriptor = structure->GetStructureDescriptor();
    const QString name = AOptions.Has(lbtlo_LocalizeIPName)
                             ? description->GetDisplayNameIPLocalized()
                             : description->GetDisplayNameCLDefault();
    const QString image = AOptions.Has(lbtlo_AddImageIndex)
                              ? QString::number(structure->GetImageIndex()) + u'\t'
                              : QString();
    const QString entry = AOptions.Has(lbtlo_Descriptor)
                              ? descriptor
                              : name + QStringLiteral(" [") + descriptor + u']';
    AList.append({image + entry, structure});
    if (!AOptions.Has(lbtlo_UGL_AddDescriptionTypes) ||
        !description->IsObjectGroundDescription())
      continue;
    if (const TVClass_UGL_Conf* standard = SystemUGLConfigs().FindUGL(descriptor)) {
      TVorlixStringObjects types;
      standard->AddDescriptionTypesNames(types, true);
      for (const TVorlixStringObject& type : types) AList.append({image + type.Text, structure});
    }
  }
}

qint32 TVClass_ObjectTypeDefinitions::CountTables(const QString& AObjectTypeDescriptor,
                                                  const TLTO_TabSet& ATabSet,
                                                  TLTO_BuildTableListOptions AOptions) const {
  TVorlixStringObjects list;
  AddTableNames(AObjectTypeDescriptor, list, ATabSet, AOptions);
  return static_cast<qint32>(list.size());
}

qint32 TVClass_ObjectTypeDefinitions::CountGeneralDataCoreTables(
    const QString& AObjectTypeDescriptor) const {
  return CountTables(AObjectTypeDescriptor, MakeTabSet({1}), {lbtlo_CoreTablesOnly});
}

void TVClass_ObjectTypeDefinitions::AddQueryObjectTypeTables(const QString& AObjectTypeDescriptor,
                                                             TVorlixStringObjects& AList,
                                                             const TLTO_TabSet& ATabSet,
                                                             const QString& APrefix) const {
  AList.clear();
  if (!HasObjectType(AObjectTypeDescriptor, false)) return;
  const TLTO_TabSet types = ATabSet & QueryTableTypes();
  const auto addTables = [&](bool AMain) {
    for (TVClass_TableStructure* structure :
         ObjectTypeCoreStructures(AObjectTypeDescriptor, -1).Walk()) {
      const TVClass_TableDescription* description = structure->GetDescription();
      if (description->GetIsMainTab() != AMain || !types.test(description->Tab_Type())) continue;
      AList.append({APrefix + QStringLiteral("_LOC_") + structure->GetStructureDescriptor(),
                    structure});
    }
  };
  addTables(true);
  AList.append({APrefix + QStringLiteral("_LOC_LOCREG"), nullptr});
  addTables(false);
}

TVClass_FieldDef* TVClass_ObjectTypeDefinitions::FindGeneralDataField(
    const QString& AObjectTypeDescriptor, const QString& AFieldName) const {
  for (TVClass_TableStructure* structure :
       ObjectTypeDataStructures(AObjectTypeDescriptor, 1).Walk()) {
    if (TVClass_FieldDef* field = structure->GetFieldDefs()->FindFieldDef(AFieldName)) return field;
  }
  return nullptr;
}

bool TVClass_ObjectTypeDefinitions::GeneralDataGridAllowed(
    const QString& AObjectTypeDescriptor) const {
  const TVClass_TableStructure* main =
      FindObjectTypeCoreStructure(AObjectTypeDescriptor, 1, false, -1);
  return main && !main->GetDescription()->GetIsClassData();
}

void TVClass_ObjectTypeDefinitions::GeneralDataBuildTableStructure(
    const QString& AObjectTypeDescriptor, TVClass_TableStructure* ATarget) const {
  const TVClass_ObjectType* objectType = FindObjectType(AObjectTypeDescriptor, false);
  if (!objectType || !ATarget) return;
  const TVClass_TableStructure* main =
      FindObjectTypeCoreStructure(AObjectTypeDescriptor, 1, false, -1);
  if (main) ATarget->AssignClass(main);
  TVClass_FieldDefs* target = ATarget->GetFieldDefs();
  for (TVClass_TableStructure* structure :
       ObjectTypeCoreStructures(AObjectTypeDescriptor, 1).Walk()) {
    if (main && structure->GetStructureDescriptor() == main->GetStructureDescriptor()) continue;
    const TVClass_FieldDefs* fields = structure->GetFieldDefs();
    for (qint32 f = 0; f < fields->Count(); ++f) {
      if (!target->HasField(fields->Field(f)->Field_Name()))
        target->AddClassCopyToCollection(fields->Field(f));
    }
  }
  ATarget->GetDescription()->SetTab_Desc(objectType->Descriptor());
}

QString TVClass_ObjectTypeDefinitions::FindObjectTypeDescriptorByGenDataStructureDesc(
    const QString& AStructureDescriptor) const {
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    const QString descriptor = objectTypes->ObjectType(i)->Descriptor();
    for (TVClass_TableStructure* structure : ObjectTypeCoreStructures(descriptor, 1).Walk()) {
      if (structure->GetStructureDescriptor().compare(AStructureDescriptor, Qt::CaseInsensitive) ==
          0)
        return descriptor;
    }
  }
  return QString();
}

void TVClass_ObjectTypeDefinitions::AddSystemObjectTypeParameters() {
  const TVClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
  if (!system || system == this) return;
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    TVClass_ObjectType* objectType = objectTypes->ObjectType(i);
    const TVClass_ObjectType* source = system->FindObjectType(objectType->Descriptor(), false);
    if (!source) continue;
    objectType->ObjectTypeVars()->AssignClass(source->ObjectTypeVars());
    objectType->DisplayName_LocalizeStrings()->AssignClass(source->DisplayName_LocalizeStrings());
  }
  GWater_DetectCalculations();
  LocVar_PrepareFormulas();
  for (TVClass_TableStructure* structure : DefinitionsCoreStructures().Walk()) {
    const TVClass_TableStructure* source =
        system->FindDefinitionsCoreStructure(structure->GetStructureDescriptor());
    TVClass_FieldDefs* fields = structure->GetFieldDefs();
    if (source) {
      structure->GetDescription()->GetDisplayName_LocalizeStrings()->AssignClass(
          source->GetDescription()->GetDisplayName_LocalizeStrings());
      if (source->HasCodeScanSupport()) {
        if (TVClass_FieldDef* field =
                fields->FindFieldDef(source->GetCodeScanConfig()->NewRecordCodeField()))
          field->SetEditOnce(true);
      }
    }
    const TResourceLanguage language = structure->GetDescription()->ResourceLanguage();
    for (qint32 f = 0; f < fields->Count(); ++f) {
      TVClass_FieldDef* field = fields->Field(f);
      const TVClass_FieldDef* systemField =
          source ? source->GetFieldDefs()->FindFieldDef(field->Field_Name()) : nullptr;
      field->PrepareLocalizeStrings(systemField, language);
      field->AssignSystemParameterViews(systemField);
    }
  }
}

void TVClass_ObjectTypeDefinitions::PreLoadInputMasks() {
  TVClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
  if (!registration) return;
  for (const TVClass_TableStructure* structure : DefinitionsCoreStructures().Walk()) {
    const quint16 type = structure->GetDescription()->Tab_Type();
    if (!MaskTableTypes().test(type)) continue;
    // General-data masks are registered under their object type.
    const QString key = type == 1 ? FindObjectTypeDescriptorByGenDataStructureDesc(
                                        structure->GetStructureDescriptor())
                                  : structure->GetStructureDescriptor();
    const TVClass_InputMaskList* list = registration->FindMaskList(key);
    if (!list) continue;
    const TVClass_StringList* masks = list->MaskDescriptors();
    for (qint32 i = 0; i < masks->Count(); ++i) {
      try {
        registration->LoadVorlixMask(masks->GetString(i));
      } catch (const EVorlixError&) {
        // An unreadable mask is reported when it is opened for editing.
      }
    }
  }
}
