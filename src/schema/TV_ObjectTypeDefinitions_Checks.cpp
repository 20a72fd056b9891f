// Checks of the core structures against the system structures of their table
// types, and the updates taken over from other definitions.
#include "config/VorlixConfig.h"
#include "core/TV_OBJ_Clipboard.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixStringList.h"
#include "data/object/TV_ObjectTypes.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_SchemaTypes.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/VorlixError.h"

namespace {

// The system structure whose leading fields a table of this type must carry;
// empty for table types that are not checked.
QString SystemStructureDescriptor(const TVClass_TableDescription& ADescription) {
  const bool components = ADescription.GetLayerHasComponents();
  switch (ADescription.Tab_Type()) {
  case 1: return QStringLiteral("LOCHEAD");
  case 2: return components ? QStringLiteral("LOCDEPTN") : QStringLiteral("LOCDEPTH");
  case 3: return QStringLiteral("ASBSTAMM");
  case 4: return QStringLiteral("ASBBOHRL");
  case 5: return QStringLiteral("ASBVERFL");
  case 6: return QStringLiteral("ASBRTOUR");
  case 7: return QStringLiteral("ASBSEINB");
  case 8: return QStringLiteral("ASBFILTR");
  case 9: return QStringLiteral("LOCPRBS");
  case 10: return QStringLiteral("SNDREG");
  case 11: return QStringLiteral("SNDDATA");
  case 12:
  case 13:
  case 14: return QStringLiteral("LNKREG");
  case 15: return QStringLiteral("ASBSPUEL");
  case 16: return QStringLiteral("LOCHEADN");
  case 18: return QStringLiteral("LOCSVZN");
  case 19: return components ? QStringLiteral("LOCDEPNV") : QStringLiteral("LOCDEPTV");
  case 22:
  case 23: return QStringLiteral("LOCHNM");
  case 25: return QStringLiteral("LOCHEAD");
  case 26: return QStringLiteral("ASBVTI");
  case 27: return QStringLiteral("ASBVBL");
  case 28: return QStringLiteral("ASBVVF");
  case 29: return QStringLiteral("ASBVRT");
  case 30: return QStringLiteral("ASBVSE");
  case 31: return QStringLiteral("ASBVFI");
  case 32: return QStringLiteral("ASBVSP");
  case 33: return QStringLiteral("ADCDESC");
  case 34: return QStringLiteral("EGISGEOM");
  case 37: return QStringLiteral("LOCHEADN");
  default: return QString();
  }
}

// Tables that carry an investigation type: general data (main tables only),
// pipes, filters, samples and the versioned pipes and filters.
bool CarriesInvestigationType(const TVClass_TableDescription& ADescription) {
  switch (ADescription.Tab_Type()) {
  case 1: return ADescription.GetIsMainTab();
  case 6:
  case 8:
  case 9:
  case 29:
  case 31: return true;
  default: return false;
  }
}

} // namespace

void TVClass_ObjectTypeDefinitions::CheckObjectTypeStructures() {
  for (TVClass_TableStructure* structure : DefinitionsCoreStructures().Walk()) {
    TVClass_TableDescription* description = structure->GetDescription();
    const QString systemDescriptor = SystemStructureDescriptor(*description);
    if (systemDescriptor.isEmpty()) continue;
    try {
      const TVClass_TableStructure* system = SystemTableStructure(systemDescriptor);
      if (!system) continue;
      structure->GetFieldDefs()->CompareFieldDefs(system->GetFieldDefs(), -1);
      if (CarriesInvestigationType(*description)) description->CorrectInvType();
    } catch (...) {
      ReRaiseWithMessageRes(std::current_exception(), 2, 1919,
                            {structure->GetStructureDescriptor(),
                             description->GetDisplayNameCLDefault()},
                            TVorlixErrorCategorie::EC_DataStructureError);
    }
  }
}

void TVClass_ObjectTypeDefinitions::UpdateParameterViews(
    const TVClass_ObjectTypeDefinitions* SourceObjectTypeDefinitions) {
  if (!SourceObjectTypeDefinitions) return;
  for (TVClass_TableStructure* source :
       SourceObjectTypeDefinitions->DefinitionsCoreStructures().Walk()) {
    TVClass_TableStructure* own = FindDefinitionsCoreStructure(source->GetStructureDescriptor());
    if (own) own->GetFieldDefs()->SYSTEM_Update(source->GetFieldDefs());
  }
}

// --- Migration of older structures

namespace {

void TruncateFields(TVClass_TableStructure* AStructure, qint32 AMaximum) {
  TVClass_FieldDefs* fields = AStructure->GetFieldDefs();
  while (fields->Count() > AMaximum) fields->AtFree(fields->Count() - 1);
}

} // namespace

void TVClass_ObjectTypeDefinitions::CheckStructureUpdate() {
  TVClass_TableStructures* core = JSONExportCoreStructures();
  TVClass_ObjectTypes* objectTypes = ObjectTypes();
  // The old DIN 4022 title table held more fields than a table may have; it is
  // split into a first table and a second one with the rest behind the keys.
  if (const TVClass_TableStructure* old =
          FindDefinitionsCoreStructure(QStringLiteral("DINT4022"))) {
    const QString first = QStringLiteral("D4022_01");
    const QString second = QStringLiteral("D4022_02");
    auto* part1 = static_cast<TVClass_TableStructure*>(core->AddClassCopyToCollection(old));
    TruncateFields(part1, 107);
    part1->GetDescription()->SetTab_Desc(first);
    part1->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew(
        QStringLiteral("Angaben zum Kopfblatt DIN 4022 (01)"));
    for (qint32 i = 0; i < objectTypes->Count(); ++i)
      objectTypes->ObjectType(i)->ReplaceCoreTableDescriptor(QStringLiteral("DINT4022"), first);
    auto* part2 = static_cast<TVClass_TableStructure*>(core->AddClassCopyToCollection(old));
    TruncateFields(part2, 2);
    const TVClass_FieldDefs* oldFields = old->GetFieldDefs();
    quint16 counter = 3;
    for (qint32 f = 2; f < oldFields->Count(); ++f) {
      const TVClass_FieldDef* field = oldFields->Field(f);
      if (part1->GetFieldDefs()->HasField(field->Field_Name())) continue;
      auto* copy =
          static_cast<TVClass_FieldDef*>(part2->GetFieldDefs()->AddClassCopyToCollection(field));
      copy->SetField_Cnt(counter++);
    }
    part2->GetDescription()->SetTab_Desc(second);
    part2->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew(
        QStringLiteral("Angaben zum Kopfblatt DIN 4022 (02)"));
    for (qint32 i = 0; i < objectTypes->Count(); ++i)
      objectTypes->ObjectType(i)->AddCoreTableDescriptorCondition(first, second);
    core->AtFree(core->IndexOf(old));
  }
  if (TVClass_TableStructure* standard = FindDefinitionsCoreStructure(QStringLiteral("SSGSTDT1")))
    TruncateFields(standard, 127);
  const TVClass_VorlixConfig* config = VorlixConfig();
  TVClass_TableStructure* stamm = FindDefinitionsCoreStructure(QStringLiteral("S3STAMM"));
  if (config && config->ConfigSpecialFunctions()->FNetworkZIBO && stamm) {
    if (TVClass_FieldDef* field = stamm->GetFieldDefs()->FindFieldDef(QStringLiteral("TK5")))
      field->SetField_Dic(QStringLiteral("SHDGK5"));
    if (TVClass_FieldDef* field = stamm->GetFieldDefs()->FindFieldDef(QStringLiteral("BOHRPUNKTK")))
      field->SetField_Dic(QStringLiteral("SHBPKART"));
  }
}

// --- Comparisons with other definitions

bool TVClass_ObjectTypeDefinitions::ObjectType_StructureNeedsUpdate(
    const QString& AObjectTypeDescriptor) const {
  const TVClass_ObjectType* own = FindObjectType(AObjectTypeDescriptor, false);
  const TVClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
  if (!own || !system) return false;
  const TVClass_ObjectType* systemType = system->FindObjectType(own->Descriptor(), false);
  if (!systemType || !own->VersionIsLower(systemType->VersionStr())) return false;
  for (TVClass_TableStructure* systemStructure :
       system->ObjectTypeCoreStructures(systemType->Descriptor(), -1).Walk()) {
    const TVClass_TableStructure* structure =
        FindDefinitionsCoreStructure(systemStructure->GetStructureDescriptor());
    if (!structure) return true;
    if (structure->GetDescription()->Tab_Opt() != systemStructure->GetDescription()->Tab_Opt())
      return true;
    const TVClass_FieldDefs* systemFields = systemStructure->GetFieldDefs();
    for (qint32 f = 0; f < systemFields->Count(); ++f) {
      const TVClass_FieldDef* field =
          structure->GetFieldDefs()->FindFieldDef(systemFields->Field(f)->Field_Name());
      if (!field || !field->Compare_ClassIdenticalWith(systemFields->Field(f)) ||
          !systemFields->Field(f)->Compare_ClassIdenticalWith(field))
        return true;
    }
  }
  return false;
}

bool TVClass_ObjectTypeDefinitions::ObjectType_Identical(
    const QString& AObjectTypeDescriptor,
    const TVClass_ObjectTypeDefinitions* AObjectTypeDefinitions) const {
  for (TVClass_TableStructure* structure :
       ObjectTypeCoreStructures(AObjectTypeDescriptor, -1).Walk()) {
    const TVClass_TableStructure* other =
        AObjectTypeDefinitions
            ? AObjectTypeDefinitions->FindDefinitionsCoreStructure(
                  structure->GetStructureDescriptor())
            : nullptr;
    if (!other || !structure->GetFieldDefs()->Compare_ClassIdenticalWith(other->GetFieldDefs()) ||
        !other->GetFieldDefs()->Compare_ClassIdenticalWith(structure->GetFieldDefs()))
      return false;
  }
  return true;
}

// --- Tests of conditions, counters, investigation types and names

bool TVClass_ObjectTypeDefinitions::CheckObjectTypeConditions(
    const TVClass_StringList* AConditions) const {
  if (!AConditions) return true;
  QStringList values;
  AConditions->GetConditionList(QStringLiteral("LOCTYPE"), values);
  for (const QString& value : values) {
    bool met = false;
    for (const QString& descriptor : value.split(u','))
      met = met || (!descriptor.isEmpty() && HasObjectType(descriptor, false));
    if (!met) return false;
  }
  return true;
}

QString TVClass_ObjectTypeDefinitions::CheckAllFldCnt() const {
  for (TVClass_TableStructure* structure : DefinitionsCoreStructures().Walk()) {
    if (!structure->GetFieldDefs()->FldCntOK())
      return structure->GetDescription()->GetDisplayNameCLDefault();
  }
  return QString();
}

QString TVClass_ObjectTypeDefinitions::CheckInvTypes() const {
  for (TVClass_TableStructure* structure : DefinitionsCoreStructures().Walk()) {
    const TVClass_TableDescription* description = structure->GetDescription();
    if (CarriesInvestigationType(*description) && description->Tab_InvestigationType().size() <= 2)
      return description->GetDisplayNameCLDefault();
  }
  return QString();
}

bool TVClass_ObjectTypeDefinitions::SearchReservedWords(QStringList& AFoundList) const {
  bool found = false;
  for (TVClass_TableStructure* structure : DefinitionsCoreStructures().Walk()) {
    const TVClass_FieldDefs* fields = structure->GetFieldDefs();
    for (qint32 f = 0; f < fields->Count(); ++f) {
      const QString word = FindReservedFieldWord(fields->Field(f)->Field_Name());
      if (word.isEmpty()) continue;
      AFoundList.append(structure->GetStructureDescriptor() + QStringLiteral(":  ") + word);
      found = true;
    }
  }
  return found;
}

// --- Editors and layer tables

bool TVClass_ObjectTypeDefinitions::ObjectType_AllowEditor(const QString& AObjectTypeDescriptor,
                                                           TObjectEditorType AEditorType) const {
  const auto has = [&](std::initializer_list<qint32> ATypes) {
    for (qint32 type : ATypes) {
      if (FindObjectTypeDataStructure(AObjectTypeDescriptor, type, true, -1)) return true;
    }
    return false;
  };
  switch (AEditorType) {
  case TObjectEditorType::NoEditor:
  case TObjectEditorType::GenDataGrid_Editor:
  case TObjectEditorType::GenData_Editor: return false;
  case TObjectEditorType::Layer_Editor: return has({18, 2, 19});
  case TObjectEditorType::Sample_Editor: return has({9});
  case TObjectEditorType::Well_Editor: return has({3, 26, 4, 27, 15, 32, 5, 28, 6, 29, 7, 30});
  case TObjectEditorType::DataSeq_Editor: return has({10}) && has({11});
  case TObjectEditorType::Pumpingtest_Editor: return has({22}) && has({23});
  case TObjectEditorType::One2N_Editor: {
    qint32 tables = 0;
    for (TVClass_TableStructure* structure :
         ObjectTypeDataStructures(AObjectTypeDescriptor, 16).Walk()) {
      (void)structure;
      ++tables;
    }
    return tables > 1 || (tables == 1 && ObjectType_CountGWCalcTables(AObjectTypeDescriptor) == 0);
  }
  case TObjectEditorType::ObjectLink_Editor: return has({12, 14});
  case TObjectEditorType::DynMesData_Editor: return has({37});
  case TObjectEditorType::GWSingle_Editor:
    return ObjectType_CountGWCalcTables(AObjectTypeDescriptor) == 1;
  }
  return false;
}

bool TVClass_ObjectTypeDefinitions::ObjectType_HasLayerComponents(
    const QString& AObjectTypeDescriptor, const QString& ATableDescriptor) const {
  const TVClass_TableStructure* structure =
      FindObjectTypeDataStructure(AObjectTypeDescriptor, ATableDescriptor);
  return structure && structure->GetDescription()->GetLayerHasComponents();
}

bool TVClass_ObjectTypeDefinitions::ObjectType_HasLayerVersions(
    const QString& AObjectTypeDescriptor) const {
  return FindObjectTypeDataStructure(AObjectTypeDescriptor, 19, false, -1) != nullptr;
}

// --- Install state

bool TVClass_ObjectTypeDefinitions::ObjectType_CanInstall(
    const QString& AObjectTypeDesc,
    const TVClass_ObjectTypeDefinitions* ADestObjectTypeDefinistions) const {
  const TVClass_ObjectType* source = FindObjectType(AObjectTypeDesc, false);
  if (!source) return false;
  const TVClass_ObjectType* destination =
      ADestObjectTypeDefinistions ? ADestObjectTypeDefinistions->FindObjectType(AObjectTypeDesc, false)
                                  : nullptr;
  return destination ? destination->VersionIsLower(source->VersionStr()) : source->CanInstall();
}

bool TVClass_ObjectTypeDefinitions::ObjectType_ShowInstall(
    const QString& AObjectTypeDesc,
    const TVClass_ObjectTypeDefinitions* ADestObjectTypeDefinistions) const {
  const TVClass_ObjectType* source = FindObjectType(AObjectTypeDesc, false);
  if (!source) return false;
  if (ADestObjectTypeDefinistions && ADestObjectTypeDefinistions->HasObjectType(AObjectTypeDesc, false))
    return true;
  return source->CanInstall() || source->VersionStr() == QLatin1String("1.0.0");
}

bool TVClass_ObjectTypeDefinitions::NeedsENISO0002FILUpdate() const {
  for (const char16_t* descriptor : {u"E2WDCAS", u"E2WDFILD"}) {
    const TVClass_TableStructure* structure =
        FindDefinitionsCoreStructure(QString::fromUtf16(descriptor));
    if (structure &&
        structure->GetDescription()->Tab_InvestigationType().compare(u"FIL", Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

// --- Bulk changes

void TVClass_ObjectTypeDefinitions::AddFieldPrjID() {
  for (TVClass_TableStructure* structure : DefinitionsCoreStructures().Walk()) {
    TVClass_FieldDefs* fields = structure->GetFieldDefs();
    fields->AddFieldPrjID();
    const quint16 type = structure->GetDescription()->Tab_Type();
    if ((type == 1 || type == 3) && fields->Count() > 1)
      fields->Field(1)->SetOption(TVClass_FieldDef::fo_HasUniqueIndex, false);
  }
}

void TVClass_ObjectTypeDefinitions::RemoveFieldPrjID() {
  for (TVClass_TableStructure* structure : DefinitionsCoreStructures().Walk()) {
    TVClass_FieldDefs* fields = structure->GetFieldDefs();
    fields->RemoveFieldPrjID();
    const quint16 type = structure->GetDescription()->Tab_Type();
    if ((type == 1 || type == 3) && fields->Count() > 0)
      fields->Field(0)->SetOption(TVClass_FieldDef::fo_HasUniqueIndex, true);
  }
}

bool TVClass_ObjectTypeDefinitions::RenameField(const QString& ATableDesc,
                                                const QString& AOldFldName,
                                                const QString& ANewFldName) {
  TVClass_TableStructure* structure = FindDefinitionsCoreStructure(ATableDesc);
  TVClass_FieldDef* field =
      structure ? structure->GetFieldDefs()->FindFieldDef(AOldFldName) : nullptr;
  if (!field) return false;
  field->SetField_Name(ANewFldName);
  return true;
}

void TVClass_ObjectTypeDefinitions::ObjectType_ChangeTableDescriptor(const QString& AOldDesc,
                                                                     const QString& ANewDesc,
                                                                     bool AKeepOldReference) {
  ObjectTypes()->SetTableDescs(AOldDesc, ANewDesc, AKeepOldReference);
}

void TVClass_ObjectTypeDefinitions::ObjectType_ChangeDictionaryItemDescriptor(
    const QString& AOldDesc, const QString& ANewDesc) {
  ObjectTypes()->ChangeDictionaryItemDescriptor(AOldDesc, ANewDesc);
  for (TVClass_TableStructure* structure : DefinitionsDataStructures().Walk())
    structure->GetFieldDefs()->ChangeDictionaryItemDescriptor(AOldDesc, ANewDesc);
}

void TVClass_ObjectTypeDefinitions::InsertStructures(
    const TVClass_TableStructures* ATableStructures) {
  JSONExportCoreStructures()->InsertStructures(ATableStructures);
}

void TVClass_ObjectTypeDefinitions::ResetGeneralDataDefaults(
    TVClass_ObjectTypeDefinitions* ADestination) const {
  if (!ADestination) return;
  for (TVClass_TableStructure* structure : DefinitionsCoreStructures().Walk()) {
    if (structure->GetDescription()->Tab_Type() != 1) continue;
    TVClass_TableStructure* target =
        ADestination->FindDefinitionsCoreStructure(structure->GetStructureDescriptor());
    if (!target) continue;
    const TVClass_FieldDefs* fields = structure->GetFieldDefs();
    for (qint32 f = 2; f < fields->Count(); ++f) {
      if (TVClass_FieldDef* field = target->GetFieldDefs()->FindFieldDef(fields->Field(f)->Field_Name()))
        field->SetField_Def(fields->Field(f)->Field_Def());
    }
  }
}

void TVClass_ObjectTypeDefinitions::GetClipboardInfo(TV_VorlixClass /*AClipboardClass*/,
                                                     TTV_ClipboardInfo& AClipboardInfo) const {
  AClipboardInfo = TTV_ClipboardInfo();
}
