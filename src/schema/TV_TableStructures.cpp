#include "schema/TV_TableStructures.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "database/VDO_CORE_Commands.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_SystemTables.h"
#include "util/Ext_Str_Text.h"

VORLIX_IMPLEMENT_CLASS(TVClass_TableStructures, TV_Vorlix, {
  // ident  type                               default  JSON key
  {0,       VType<TVClass_TableStructure>,     {},      "TableStructure"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SystemStructures, TV_Vorlix, {
  // ident  type                               default  JSON key
  {1,       VType<TVClass_TableStructures>,    {},      "TableStructures"},
})

VORLIX_IMPLEMENT_CLASS(TVFrame_TableStructuresCollection, TV_Vorlix, {})

namespace {
// Registry numbers of the classes a structure list looks up to.
constexpr qint32 ObjectTypeDefinitionsNumber = 951;
constexpr qint32 ObjectTypeDefinitionsHolderNumber = 1256;
constexpr qint32 ObjectTypeNumber = 818;
constexpr qint32 CompareObjectTypeNumber = 1532;
} // namespace

void TVClass_TableStructures::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_TableStructure>();
}

QString TVClass_TableStructures::GetUserClassName() const { return LoadResText(1946); }

void TVClass_TableStructures::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_TableStructure::StaticClass();
  AOptions.CollectionFrameOption = TCollectionFrameOptions::fromInt(1024);
}

void TVClass_TableStructures::GetClipboardInfo(TV_VorlixClass /*AClipboardClass*/,
                                               TTV_ClipboardInfo& AClipboardInfo) const {
  AClipboardInfo = TTV_ClipboardInfo();
}

TVClass_TableStructure* TVClass_TableStructures::TableStructureByDescriptor(
    const QString& ADescriptor) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (SameTextAscii(Structure(i)->GetStructureDescriptor(), ADescriptor)) return Structure(i);
  }
  return nullptr;
}

TVClass_TableStructure* TVClass_TableStructures::TableStructureByName(const QString& AName) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (SameTextAscii(Structure(i)->GetDescription()->GetDisplayNameCLDefault(), AName))
      return Structure(i);
  }
  return nullptr;
}

void TVClass_TableStructures::AddDatabaseStructure(const TVClass_TableStructure* AStructure,
                                                   const TVDO_DF_TabDef& APhysicalDefinition,
                                                   bool ARemoveProjectField) {
  if (!AStructure || HasTable(AStructure->GetStructureDescriptor())) return;
  auto copy = AStructure->CreateRootClassCopy();
  auto* structure = static_cast<TVClass_TableStructure*>(copy.get());
  TVClass_FieldDefs* fields = structure->GetFieldDefs();
  // Fitted before it joins the list, so that a definition that does not fit leaves the list as it was.
  fields->GetPhysDataTypesFromDFTabDef(APhysicalDefinition);
  fields->AppendFieldsFromDFTabDef(APhysicalDefinition);
  if (ARemoveProjectField) fields->RemoveFieldPrjID();
  AddClassCopyToCollection(structure);
}

bool TVClass_TableStructures::StructureChecked(const QString& ADescriptor) const {
  const TVClass_TableStructure* structure = TableStructureByDescriptor(ADescriptor);
  return structure && structure->StructurePhysicalChecked;
}

bool TVClass_TableStructures::SetStructureFlag(const QString& ADescriptor) {
  TVClass_TableStructure* structure = TableStructureByDescriptor(ADescriptor);
  if (!structure) return false;
  structure->StructurePhysicalChecked = true;
  return true;
}

void TVClass_TableStructures::DeleteTableStructure(const QString& ADescriptor) {
  for (qint32 i = Count() - 1; i >= 0; --i) {
    if (SameTextAscii(Structure(i)->GetStructureDescriptor(), ADescriptor)) AtFree(i);
  }
}

void TVClass_TableStructures::InsertStructures(const TVClass_TableStructures* AOther) {
  for (qint32 s = 0; AOther && s < AOther->Count(); ++s) {
    const TVClass_TableStructure* source = AOther->Structure(s);
    TVClass_TableStructure* target = TableStructureByDescriptor(source->GetStructureDescriptor());
    if (!target) continue;
    TVClass_FieldDefs* targetFields = target->GetFieldDefs();
    const TVClass_FieldDefs* sourceFields = source->GetFieldDefs();
    for (qint32 f = 0; f < sourceFields->Count(); ++f) {
      const qint32 index = targetFields->FindFieldIndex(sourceFields->Field(f)->Field_Name());
      if (index == -1) continue;
      targetFields->AtFree(index);
      targetFields->InsertClassCopyToCollection(index, sourceFields->Field(f));
    }
  }
}

void TVClass_TableStructures::ConvertDynamicUnitToUCSSystem() {
  for (qint32 i = 0; i < Count(); ++i) {
    Structure(i)->GetFieldDefs()->ConvertDynamicUnitToUCSSystem();
    if (auto* formulas = dynamic_cast<IVorlixCalcFormulas*>(Structure(i)->GetCalcFormulas()))
      formulas->RemoveFPSFormulas();
  }
}

void TVClass_TableStructures::Internal_AddDisplayUnitsToMeter() {
  for (qint32 i = 0; i < Count(); ++i) Structure(i)->GetFieldDefs()->Internal_AddDisplayUnitsToMeter();
}

void TVClass_TableStructures::DetectUnknownUnitSymbols(QStringList& AProtocol) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const qsizetype start = AProtocol.size();
    if (Structure(i)->GetFieldDefs()->DetectUnknownUnitSymbols(AProtocol) <= 0) continue;
    AProtocol.insert(start, QStringLiteral("\n") + QString(80, u'_') + QStringLiteral("\n") +
                                LoadResText(1173) + QStringLiteral(":\n") +
                                Structure(i)->GetStructureDescriptor() + QStringLiteral("\n"));
  }
}

void TVClass_TableStructures::PrepareForDBCompare() {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_TableStructure* structure = Structure(i);
    for (TV_Vorlix* list : {structure->GetPlausibilities(), structure->GetCalcFormulas(),
                            static_cast<TV_Vorlix*>(structure->GetFieldDependencyDefs())}) {
      if (list) list->FreeAll();
    }
    if (TVClass_CodeScanConfig* codeScan = structure->GetCodeScanConfig()) {
      codeScan->SetNewRecord(false);
      codeScan->SetNewRecordCodeField(QString());
      codeScan->SetNewRecordSelectField(QString());
      codeScan->SetNewRecordComplete(false);
      if (TV_Vorlix* formulas = codeScan->GetFormulas()) formulas->FreeAll();
    }
    structure->GetFieldDefs()->PrepareForDBCompare();
  }
}

void TVClass_TableStructures::BeforeDeleteCollectionItem(TV_Object* AItem, bool& AItemRemoved) {
  if (TV_Vorlix* definitions = GetParentClass(ObjectTypeDefinitionsNumber))
    definitions->BeforeDeleteCollectionItem(AItem, AItemRemoved);
}

void TVClass_TableStructures::TreeViewUI_CreateChildNodes() {
  if (!HasParent()) {
    // The unit-system view: the structures and fields that carry units.
    for (qint32 i = 0; i < Count(); ++i) {
      TVClass_FieldDefs* fields = Structure(i)->GetFieldDefs();
      if (!fields->HasFieldUnitConvert()) continue;
      TreeViewUI_AddChildNode(Structure(i));
      for (qint32 f = 0; f < fields->Count(); ++f) {
        if (fields->Field(f)->HasUnit()) Structure(i)->TreeViewUI_AddChildNode(fields->Field(f));
      }
    }
  }
  if (Compare_HasCompareInfo()) {
    for (qint32 i = 0; i < Count(); ++i) {
      TreeViewUI_AddChildNode(Structure(i));
      TVClass_FieldDefs* fields = Structure(i)->GetFieldDefs();
      for (qint32 f = 0; f < fields->Count(); ++f)
        Structure(i)->TreeViewUI_AddChildNode(fields->Field(f));
    }
  }
  if (HasAsParent(ObjectTypeDefinitionsHolderNumber) || HasAsParent(ObjectTypeNumber) ||
      HasAsParent(CompareObjectTypeNumber))
    inherited::TreeViewUI_CreateChildNodes();
}

TV_VorlixClass TVClass_TableStructures::GetFrameClass(TV_Vorlix* /*AReferenzType*/) const {
  return HasParent() ? &TVFrame_TableStructuresCollection::StaticClass() : &ClassType();
}

// --- System structures ----------------------------------------------------------

void TVClass_SystemStructures::AfterInitClass() {
  inherited::AfterInitClass();
  TVClass_TableStructures* structures = GetTableStructures();
  // Built once: a copy or a second run must not append the catalogue twice.
  if (!structures || structures->Count() > 0) return;
  for (const TSystemTableRow& table : SystemTableRows) {
    auto* structure = structures->AddClassToCollection<TVClass_TableStructure>();
    const QString descriptor = QString::fromUtf16(table.Descriptor);
    TVClass_TableDescription* description = structure->GetDescription();
    description->SetTab_Desc(descriptor);
    if (table.TextID != 0)
      description->GetDisplayName_LocalizeStrings()->SetupFromResource(table.TextID);
    else
      description->GetDisplayName_LocalizeStrings()->SetupNew(QString::fromUtf16(table.FixedName));
    TVClass_FieldDefs* fields = structure->GetFieldDefs();
    for (const TSystemFieldRow& row : SystemFieldRows) {
      if (!SameTextAscii(QString::fromUtf16(row.Table), descriptor)) continue;
      TVClass_FieldDef* field =
          fields->AddField(QString::fromUtf16(row.Name), QString(QChar(row.Type)), row.Length,
                           row.Decimals, row.Counter, row.Options, row.LongTextID);
      field->SetField_Dic(QString::fromUtf16(row.Dictionary));
      field->SetField_FmtText(QString::fromUtf16(row.Format));
      field->SetField_Fmt();
    }
  }
}

TVClass_TableStructure* SystemTableStructure(const QString& ADescriptor) {
  // Built from constant data once.
  static const std::unique_ptr<TVClass_SystemStructures> structures =
      TV_Vorlix::CreateRoot<TVClass_SystemStructures>();
  return structures->GetSystemStructure(ADescriptor);
}

TVClass_TableStructure* TVClass_SystemStructures::GetSystemStructure(
    const QString& ADescriptor) const {
  const TVClass_TableStructures* structures = GetTableStructures();
  return structures ? structures->TableStructureByDescriptor(ADescriptor) : nullptr;
}
