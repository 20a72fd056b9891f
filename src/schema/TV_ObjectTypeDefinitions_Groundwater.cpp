// Ground-description structures, the plain well tables made from versioned
// ones, and the groundwater calculations the 1:n tables of an object type allow.
#include "data/object/TV_ObjectTypes.h"
#include "schema/dictionaries/UGL_REG.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"

#include "core/VorlixLocalizeStrings.h"

#include <array>

namespace {

struct TGWaterCalculationFields {
  TGWaterCalculation CalculationType;
  std::array<const char16_t*, 4> CalculationFields;
  qint32 DrawType;
};

// Indexed by calculation type; a calculation needs all its named fields.
const std::array<TGWaterCalculationFields, 5> GWaterCalculationFields{{
    {TGWaterCalculation::GWaterCalculation_None, {}, 0},
    {TGWaterCalculation::GWaterCalculation_GWTYPE, {u"GWTYPE", u"WDSTGW"}, 2},
    {TGWaterCalculation::GWaterCalculation_DrillWaterlevels,
     {u"DRILLDATE", u"WLSTART", u"WLEND", u"BHDEPTH"},
     9},
    {TGWaterCalculation::GWaterCalculation_GW, {u"GW"}, 0},
    {TGWaterCalculation::GWaterCalculation_OENORM, {u"GWART", u"GWTIEFEA"}, 0},
}};

bool HasCalculationFields(const TVClass_FieldDefs* AFields, const TGWaterCalculationFields& ARow) {
  for (const char16_t* name : ARow.CalculationFields) {
    if (!name) break;
    if (!AFields->HasField(QString::fromUtf16(name))) return false;
  }
  return true;
}

struct TWellVersionRow {
  quint16 VersionedType;
  quint16 MadeType;
  const char16_t* MadeDescriptor;
};

const std::array<TWellVersionRow, 7> WellVersionRows{{
    {26, 3, u"$%ABST"},
    {27, 4, u"$%ABBL"},
    {28, 5, u"$%ABVF"},
    {29, 6, u"$%ABRT"},
    {30, 7, u"$%ABSE"},
    {31, 8, u"$%ABFI"},
    {32, 15, u"$%ABSP"},
}};

} // namespace

qint32 GWaterCalculationDrawType(TGWaterCalculation ACalculationType) {
  return GWaterCalculationFields[static_cast<size_t>(ACalculationType)].DrawType;
}

// --- Ground descriptions

void TVClass_ObjectTypeDefinitions::GroundDescription_GetStructureDescriptors(
    QStringList& AList) const {
  for (TVClass_TableStructure* structure : DefinitionsDataStructures().Walk()) {
    if (structure->GetDescription()->IsObjectGroundDescription())
      AList.append(structure->GetStructureDescriptor());
  }
}

QString TVClass_ObjectTypeDefinitions::GroundDescription_GetObjectStructureDescriptor() const {
  QStringList list;
  GroundDescription_GetStructureDescriptors(list);
  return list.isEmpty() ? QString() : list.first();
}

bool TVClass_ObjectTypeDefinitions::GroundDescription_HasObjectStructure() const {
  return !GroundDescription_GetObjectStructureDescriptor().isEmpty();
}

bool TVClass_ObjectTypeDefinitions::GroundDescription_Exists(
    const QString& AObjectTypeDescriptor) const {
  for (TVClass_TableStructure* structure :
       ObjectTypeCoreStructures(AObjectTypeDescriptor, 2).Walk()) {
    if (structure->GetDescription()->IsObjectGroundDescription()) return true;
  }
  return false;
}

QString TVClass_ObjectTypeDefinitions::GroundDescription_GetSelection(
    const QString& ASelection) const {
  const QString descriptor = GroundDescription_GetObjectStructureDescriptor();
  // Without a ground-description structure the selection names a plain table
  // and is kept, rather than turning every selection into no table at all.
  if (descriptor.isEmpty()) return ASelection;
  return ASelection.startsWith(descriptor, Qt::CaseSensitive) ? descriptor : ASelection;
}

void TVClass_ObjectTypeDefinitions::GroundDescription_LoadConfigs(const QString& AFolder) {
  TUGLConfigs& configs = SystemUGLConfigs();
  configs.FreeAll();
  QStringList descriptors;
  GroundDescription_GetStructureDescriptors(descriptors);
  for (const QString& descriptor : descriptors) {
    try {
      configs.CheckLoadUGL(AFolder, descriptor);
    } catch (const std::exception&) {
      // One broken standard must not keep the others from loading.
    }
  }
}

// --- Wells

bool TVClass_ObjectTypeDefinitions::Well_HasVersions(const QString& AObjectTypeDescriptor) const {
  return FindObjectTypeDataStructure(AObjectTypeDescriptor, 26, false, -1) != nullptr;
}

void TVClass_ObjectTypeDefinitions::Well_PrepareVersions(const QString& AObjectTypeDescriptor,
                                                         bool AUseDerivative) {
  TVClass_ObjectType* objectType = FindObjectType(AObjectTypeDescriptor, false);
  if (!objectType || !Well_HasVersions(AObjectTypeDescriptor)) return;
  for (const TWellVersionRow& row : WellVersionRows) {
    if (FindObjectTypeDataStructure(AObjectTypeDescriptor, row.MadeType, false, -1)) continue;
    const TVClass_TableStructure* source =
        FindObjectTypeDataStructure(AObjectTypeDescriptor, row.VersionedType, false, -1);
    if (!source) continue;
    const QString descriptor = QString::fromUtf16(row.MadeDescriptor);
    TVClass_TableStructures* target =
        AUseDerivative ? objectType->DerivativeTablesStructures() : JSONExportCoreStructures();
    auto* made = static_cast<TVClass_TableStructure*>(target->AddClassCopyToCollection(source));
    if (!AUseDerivative) objectType->AddCoreTableDescriptor(descriptor);
    made->GetDescription()->SetTab_Desc(descriptor);
    made->GetDescription()->SetTab_Type(row.MadeType);
    qint32 index = -1;
    if (made->GetFieldDefs()->FindFieldDef(QStringLiteral("INTV"), index))
      made->GetFieldDefs()->AtFree(index);
  }
}

// --- Groundwater

void TVClass_ObjectTypeDefinitions::GWater_DetectCalculations() {
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    TVClass_ObjectType* objectType = objectTypes->ObjectType(i);
    TObjectTypeGWaterCalculations* calculations = objectType->ObjectTypeGWaterCalculations();
    calculations->FreeAll();
    for (TVClass_TableStructure* structure :
         ObjectTypeDataStructures(objectType->Descriptor(), 16).Walk()) {
      for (size_t t = 1; t < GWaterCalculationFields.size(); ++t) {
        const TGWaterCalculationFields& row = GWaterCalculationFields[t];
        if (!HasCalculationFields(structure->GetFieldDefs(), row)) continue;
        calculations->Add(std::make_unique<TObjectTypeGWaterCalculation>(
            structure->GetStructureDescriptor(), row.CalculationType));
      }
    }
  }
}

qint32 TVClass_ObjectTypeDefinitions::ObjectType_CountGWCalcTables(
    const QString& AObjectTypeDesc) const {
  const TVClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
  return objectType ? objectType->ObjectTypeGWaterCalculations()->Count() : 0;
}

QString TVClass_ObjectTypeDefinitions::ObjectType_GetGWSingleTableDesc(
    const QString& AObjectTypeDesc) const {
  const TVClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
  return objectType ? objectType->ObjectTypeGWaterCalculations()->GetGWSingleTableDesc()
                    : QString();
}

// --- Graphic tables

TVClass_TableStructure* TVClass_ObjectTypeDefinitions::AddStructure_PrepareForGraphic(
    const QString& AObjectTypeDescriptor, const QString& ATableDescriptor,
    const QString& ADisplayName, quint16 ATableType, quint16 ALanguage, quint32 AOptions) {
  TVClass_TableStructure* structure = AddCoreTableStructure(ATableDescriptor);
  TVClass_TableDescription* description = structure->GetDescription();
  description->GetDisplayName_LocalizeStrings()->SetupNew(ADisplayName);
  description->SetTab_Opt(AOptions);
  description->SetTab_Type(ATableType);
  description->SetTab_Language(ALanguage);
  structure->GetFieldDefs()->AddIntFieldDef(QStringLiteral("LOCID"), QStringLiteral("LOCID"));
  structure->GetFieldDefs()->AddIntFieldDef(QStringLiteral("RECID"), QStringLiteral("RECID"));
  if (TVClass_ObjectType* objectType = FindObjectType(AObjectTypeDescriptor, false))
    objectType->AddCoreTableDescriptor(ATableDescriptor);
  return structure;
}
