// Data-sequence types and the unit tasks run over all core structures.
#include "data/object/TV_ObjectTypes.h"
#include "measure/TV_ParameterViews.h"
#include "core/VorlixTree.h"
#include "schema/dictionaries/TV_TreeNodeData.h"
#include "schema/TV_DataSequenceTypes.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_ObjectTypeVersions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"

void TVClass_ObjectTypeDefinitions::LoadDataSequenceTypes() {
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i)
    objectTypes->ObjectType(i)->LoadDataSequenceTypes();
}

void TVClass_ObjectTypeDefinitions::ConvertDynamicUnitToUCSSystem() {
  ObjectTypes()->RemoveDynamicUnits();
  JSONExportCoreStructures()->ConvertDynamicUnitToUCSSystem();
}

TVClass_DataSequenceTypesHolder*
TVClass_ObjectTypeDefinitions::GetDataSequenceTypesHolder(const QString& AObjecttypeDesc) const {
  const TVClass_ObjectType* objectType = FindObjectType(AObjecttypeDesc, false);
  return objectType ? objectType->DataSequenceTypesHolder() : nullptr;
}

bool TVClass_ObjectTypeDefinitions::HasObjectTypeDataSequenceTypes(
    const QString& AObjecttypeDesc) const {
  const TVClass_DataSequenceTypesHolder* holder = GetDataSequenceTypesHolder(AObjecttypeDesc);
  return holder && holder->CountTypes() > 0;
}

void TVClass_ObjectTypeDefinitions::ApplyDepthRegisterFieldUnits(TVClass_FieldDef* AFieldDef) const {
  if (!AFieldDef) return;
  static const QStringList depthFields{QStringLiteral("ZCOORDB"), QStringLiteral("ZCOORDE"),
                                       QStringLiteral("INVZBEG"), QStringLiteral("INVZEND")};
  for (TVClass_TableStructure* structure : DefinitionsDataStructures().Walk()) {
    const quint16 type = structure->GetDescription()->Tab_Type();
    if (type != 1 && type != 8 && type != 9) continue;
    for (const QString& name : depthFields) {
      const TVClass_FieldDef* field = structure->GetFieldDefs()->FindFieldDef(name);
      if (!field || field->Field_ParameterViews()->Count() <= AFieldDef->Field_ParameterViews()->Count())
        continue;
      AFieldDef->Field_ParameterViews()->AssignClass(field->Field_ParameterViews());
      AFieldDef->SetField_Unit(field->Field_Unit());
      AFieldDef->SetField_FmtText(field->Field_Fmt());
    }
  }
}

void TVClass_ObjectTypeDefinitions::Internal_AddDisplayUnitsToMeter() {
  JSONExportCoreStructures()->Internal_AddDisplayUnitsToMeter();
}

void TVClass_ObjectTypeDefinitions::DetectUnknownUnitSymbols(QStringList& AProtokoll) const {
  JSONExportCoreStructures()->DetectUnknownUnitSymbols(AProtokoll);
}

bool TVClass_ObjectTypeDefinitions::CanHaveUnits(const QString& AObjectTypeDescriptor) const {
  for (TVClass_TableStructure* structure :
       ObjectTypeCoreStructures(AObjectTypeDescriptor, -1).Walk()) {
    if (structure->GetDescription()->CanHaveUnits()) return true;
  }
  return false;
}

void TVClass_ObjectTypeDefinitions::AddTableStructuresForUnits(
    const QString& AObjectTypeDescriptor, TVClass_TableStructures* ADestinationStructures) const {
  if (!ADestinationStructures) return;
  for (TVClass_TableStructure* structure :
       ObjectTypeCoreStructures(AObjectTypeDescriptor, -1).Walk()) {
    if (!structure->GetDescription()->CanHaveUnits()) continue;
    auto* copy =
        static_cast<TVClass_TableStructure*>(ADestinationStructures->AddClassCopyToCollection(structure));
    TVClass_FieldDefs* fields = copy->GetFieldDefs();
    fields->FreeAll();
    const TVClass_FieldDefs* source = structure->GetFieldDefs();
    for (qint32 f = 0; f < source->Count(); ++f) {
      if (source->Field(f)->IsDouble()) fields->AddClassCopyToCollection(source->Field(f));
    }
  }
}

bool TVClass_ObjectTypeDefinitions::HasDynamicUnits() const {
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    if (objectTypes->ObjectType(i)->HasDynamicUnits()) return true;
  }
  return false;
}

bool TVClass_ObjectTypeDefinitions::ObjectTypeHasFieldsConvertUnits(
    const QString& AObjectTypeDesc) const {
  for (TVClass_TableStructure* structure : ObjectTypeCoreStructures(AObjectTypeDesc, -1).Walk()) {
    if (structure->GetFieldDefs()->HasFieldUnitConvert()) return true;
  }
  return false;
}

QString TVClass_ObjectTypeDefinitions::OBJECTTYPE_VersionStr(const QString& AObjectTypeDesc) const {
  const TVClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
  return objectType ? objectType->VersionStr() : QStringLiteral("1.0.0");
}

QString TVClass_ObjectTypeDefinitions::OBJECTTYPE_LinkInfo(const QString& AObjectTypeDesc) const {
  const TVClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
  return objectType ? objectType->LinkInfo() : QStringLiteral("1.0.0");
}

void TVClass_ObjectTypeDefinitions::GetObjectTypeValidVersionMessage(
    const QString& AObjectTypeDesc, const QString& AVersionStr, TActionType AActionType,
    TVClass_ObjectTypeVersionOptionSets* AVersionSets) const {
  const TVClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
  if (!objectType || !AVersionSets) return;
  if (const TVClass_ObjectTypeVersionOptionSets* sets = objectType->ObjectTypeVersionOptionSets())
    sets->GetObjectTypeValidVersionMessage(AVersionStr, objectType->VersionStr(),
                                           objectType->DisplayNameCLDefault(), AActionType,
                                           AVersionSets);
}

void TVClass_ObjectTypeDefinitions::BuildDataSequenceParameters(
    TVClass_VorlixTree* ATree, const QString& ASNDName, const QString& AObjecttypeDesc,
    const QString& AUnitSystem, const TVClass_TableStructure* ATableStructure) const {
  if (!ATree || !ATableStructure) return;
  // A private copy carries the sequence's unit; it is freed at the end, so the
  // entries carry their names only and never point at its fields.
  std::unique_ptr<TVClass_TableStructure> copy(
      static_cast<TVClass_TableStructure*>(ATableStructure->CreateRootClassCopy().release()));
  const TVClass_DataSequenceTypesHolder* holder = GetDataSequenceTypesHolder(AObjecttypeDesc);
  copy->SNDDATA_SetUnit(holder ? holder->GetUnitSymbol(ASNDName, AUnitSystem) : QString());

  TVorlixStringObjects fields;
  copy->GetFieldDefs()->GetFieldNamesExt(fields, TLTO_BuildFieldListOptions{}, 2);
  const auto entries = TV_Vorlix::CreateRoot<TVClass_TreeNodeDatas>();
  for (const TVorlixStringObject& field : fields) {
    QString name;
    QString descriptor;
    SplitNameDescriptorLine(field.Text, name, descriptor);
    entries->AddFieldItem(name, descriptor, QString(), 110, nullptr);
  }
  TVClass_VorlixTreeNode* root =
      ATree->AddNameDescriptorNode(nullptr, copy->GetDescription()->GetDisplayNameCLDefault(),
                                   copy->GetStructureDescriptor(), copy->GetImageIndex(), nullptr);
  entries->SortUpByValue(1, false);
  entries->AddToTree(ATree, root);
}
