#include "schema/TV_ObjectTypeDefinitions.h"

#include "config/VorlixSClassRegistration.h"
#include "core/older/SObj_LocType.h"
#include "core/older/TSObject.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"
#include "data/object/TV_ObjectTypes.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeVars.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/Ext_Str_Text.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_ObjectTypeDefinitions, TV_Vorlix, {
  // ident  type                              default  JSON key
  {1,       VType<TVClass_ObjectTypes>,       {},      "ObjectTypes"},
  {2,       VType<TVClass_TableStructures>,   {},      "JSONExportCoreStructures"},
})
// clang-format on

namespace {
constexpr qint16 OlderDefinitionsStreamClassID = 2081;
constexpr quint16 CannotDeinstallObjectTypeText = 8728;
} // namespace

TVClass_ObjectTypeDefinitions::~TVClass_ObjectTypeDefinitions() = default;

void TVClass_ObjectTypeDefinitions::InitClassProperties() {
  inherited::InitClassProperties();
}

void TVClass_ObjectTypeDefinitions::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  FDefinitionsCoreStructures = std::make_unique<TDefinitionsCoreStructures>(this);
  FDefinitionsDataStructures = std::make_unique<TDefinitionsDataStructures>(this);
  FObjectTypeCoreStructures = std::make_unique<TObjectTypeCoreStructures>(this);
  FObjectTypeDataStructures = std::make_unique<TObjectTypeDataStructures>(this);
}

void TVClass_ObjectTypeDefinitions::FreeRuntimeFields() {
  FDefinitionsCoreStructures.reset();
  FDefinitionsDataStructures.reset();
  FObjectTypeCoreStructures.reset();
  FObjectTypeDataStructures.reset();
  inherited::FreeRuntimeFields();
}

void TVClass_ObjectTypeDefinitions::AfterInitClass() {
  inherited::AfterInitClass();
  SetIsNegativeAllowedFlag(true);
  AddRuntimeObjectTypeVars();
  CheckStructureUpdate();
  GWater_DetectCalculations();
  LocVar_PrepareFormulas();
}

// The stored and compared form holds no run-time variables and clear flags.
void TVClass_ObjectTypeDefinitions::BeforeTVStore() {
  inherited::BeforeTVStore();
  SetIsNegativeAllowedFlag(false);
  DeleteRuntimeObjectTypeVars();
}

void TVClass_ObjectTypeDefinitions::AfterTVStore() {
  SetIsNegativeAllowedFlag(true);
  AddRuntimeObjectTypeVars();
  inherited::AfterTVStore();
}

void TVClass_ObjectTypeDefinitions::BeforeCompare() const {
  const_cast<TVClass_ObjectTypeDefinitions*>(this)->BeforeTVStore();
}

void TVClass_ObjectTypeDefinitions::AfterCompare() const {
  const_cast<TVClass_ObjectTypeDefinitions*>(this)->AfterTVStore();
}

TVClass_ObjectTypes* TVClass_ObjectTypeDefinitions::ObjectTypes() const {
  return GetChild<TVClass_ObjectTypes>(1);
}

TVClass_TableStructures* TVClass_ObjectTypeDefinitions::JSONExportCoreStructures() const {
  return GetChild<TVClass_TableStructures>(2);
}

TObjectTypeCoreStructures&
TVClass_ObjectTypeDefinitions::ObjectTypeCoreStructures(const QString& AObjectTypeDescriptor,
                                                        qint32 ATableStructureType) const {
  FObjectTypeCoreStructures->Set(AObjectTypeDescriptor, ATableStructureType);
  return *FObjectTypeCoreStructures;
}

TObjectTypeDataStructures&
TVClass_ObjectTypeDefinitions::ObjectTypeDataStructures(const QString& AObjectTypeDescriptor,
                                                        qint32 ATableStructureType) const {
  FObjectTypeDataStructures->Set(AObjectTypeDescriptor, ATableStructureType);
  return *FObjectTypeDataStructures;
}

TVClass_ObjectType* TVClass_ObjectTypeDefinitions::FindObjectType(const QString& ADescriptor,
                                                                  bool ACanCreateTest) const {
  TVClass_ObjectType* objectType = ObjectTypes()->ObjectTypeByDescriptor(ADescriptor);
  if (objectType && ACanCreateTest && !objectType->CanCreate()) return nullptr;
  return objectType;
}

TVClass_TableStructure*
TVClass_ObjectTypeDefinitions::FindDefinitionsCoreStructure(const QString& ADescriptor) const {
  return JSONExportCoreStructures()->TableStructureByDescriptor(ADescriptor);
}

TVClass_TableStructure*
TVClass_ObjectTypeDefinitions::FindByDescriptor(TStructureRange ARange,
                                                const QString& AStructureDescriptor) {
  for (TVClass_TableStructure* structure : ARange) {
    if (SameTextAscii(structure->GetStructureDescriptor(), AStructureDescriptor)) return structure;
  }
  return nullptr;
}

TVClass_TableStructure*
TVClass_ObjectTypeDefinitions::FindDefinitionsDataStructure(const QString& ADescriptor) const {
  return FindByDescriptor(DefinitionsDataStructures().Walk(), ADescriptor);
}

// A structure that is no candidate ends the search: callers rely on a hidden
// first structure hiding the later ones of its type.
TVClass_TableStructure*
TVClass_ObjectTypeDefinitions::FindMainStructure(TStructureRange ARange, bool AIgnoreHidden,
                                                 qint64 ATableOption) const {
  TVClass_TableStructure* result = nullptr;
  for (TVClass_TableStructure* structure : ARange) {
    const TVClass_TableDescription* description = structure->GetDescription();
    if (AIgnoreHidden && description->GetUnVisible()) break;
    if (ATableOption != -1 && ATableOption != static_cast<qint64>(description->Tab_Opt())) break;
    if (!result || description->GetIsMainTab()) result = structure;
  }
  return result;
}

TVClass_TableStructure* TVClass_ObjectTypeDefinitions::FindObjectTypeCoreStructure(
    const QString& AObjectTypeDescriptor, qint32 ATableStructureType, bool AIgnoreHidden,
    qint64 ATableOption) const {
  return FindMainStructure(
      ObjectTypeCoreStructures(AObjectTypeDescriptor, ATableStructureType).Walk(), AIgnoreHidden,
      ATableOption);
}

TVClass_TableStructure* TVClass_ObjectTypeDefinitions::FindObjectTypeCoreStructure(
    const QString& AObjectTypeDescriptor, const QString& AStructureDescriptor) const {
  return FindByDescriptor(ObjectTypeCoreStructures(AObjectTypeDescriptor, -1).Walk(),
                          AStructureDescriptor);
}

QString TVClass_ObjectTypeDefinitions::FindObjectTypeCoreStructureDescriptor(
    const QString& AObjectTypeDescriptor, qint32 ATableStructureType) const {
  const TVClass_TableStructure* structure =
      FindObjectTypeCoreStructure(AObjectTypeDescriptor, ATableStructureType, false, -1);
  return structure ? structure->GetStructureDescriptor() : QString();
}

void TVClass_ObjectTypeDefinitions::FindObjectTypeCoreStructures(
    const QString& AObjectTypeDescriptor, TVClass_TableStructures* ATarget,
    bool ASkipDuplicates) const {
  for (TVClass_TableStructure* structure :
       ObjectTypeCoreStructures(AObjectTypeDescriptor, -1).Walk()) {
    if (ASkipDuplicates && ATarget->HasTable(structure->GetStructureDescriptor())) continue;
    ATarget->AddClassCopyToCollection(structure);
  }
}

TVClass_TableStructure* TVClass_ObjectTypeDefinitions::FindObjectTypeDataStructure(
    const QString& AObjectTypeDescriptor, qint32 ATableStructureType, bool AIgnoreHidden,
    qint64 ATableOption) const {
  return FindMainStructure(
      ObjectTypeDataStructures(AObjectTypeDescriptor, ATableStructureType).Walk(), AIgnoreHidden,
      ATableOption);
}

TVClass_TableStructure* TVClass_ObjectTypeDefinitions::FindObjectTypeDataStructure(
    const QString& AObjectTypeDescriptor, const QString& AStructureDescriptor) const {
  // The sounding data of an object type, whatever its table is called.
  if (AStructureDescriptor == QLatin1String("->SMPSND") ||
      AStructureDescriptor == QLatin1String("->MESSND"))
    return FindObjectTypeDataStructure(AObjectTypeDescriptor, 11, false, -1);

  // Numbered structures (prefix and a four-digit number) stand for the
  // structure of their table type.
  bool isNumber = false;
  if (AStructureDescriptor.size() >= 8) (void)AStructureDescriptor.mid(4, 4).toInt(&isNumber);
  if (isNumber) {
    static const struct {
      QLatin1String Prefix;
      qint32 TableType;
    } prefixes[] = {{QLatin1String("ABRT"), 6},
                    {QLatin1String("SOND"), 11},
                    {QLatin1String("SV_V"), 19},
                    {QLatin1String("HNMT"), 23}};
    const QString prefix = AStructureDescriptor.left(4);
    for (const auto& entry : prefixes) {
      if (prefix != entry.Prefix) continue;
      if (TVClass_TableStructure* structure =
              FindObjectTypeDataStructure(AObjectTypeDescriptor, entry.TableType, false, -1))
        return structure;
      break;
    }
  }
  return FindByDescriptor(ObjectTypeDataStructures(AObjectTypeDescriptor, -1).Walk(),
                          AStructureDescriptor);
}

QString TVClass_ObjectTypeDefinitions::FindObjectTypeDataStructureDesc(
    const QString& AObjectTypeDescriptor, qint32 ATableStructureType, bool AIgnoreHidden,
    qint64 ATableOption) const {
  const TVClass_TableStructure* structure = FindObjectTypeDataStructure(
      AObjectTypeDescriptor, ATableStructureType, AIgnoreHidden, ATableOption);
  return structure ? structure->GetStructureDescriptor() : QString();
}

TVClass_TableStructure*
TVClass_ObjectTypeDefinitions::AddCoreTableStructure(const QString& ADescriptor) {
  auto* structure = JSONExportCoreStructures()->AddClassToCollection<TVClass_TableStructure>();
  structure->GetDescription()->SetTab_Desc(ADescriptor);
  return structure;
}

void TVClass_ObjectTypeDefinitions::RemoveObjectTypeCoreStructures(qint32 ATableStructureType) {
  TVClass_TableStructures* core = JSONExportCoreStructures();
  for (qint32 i = core->Count() - 1; i >= 0; --i) {
    const TVClass_TableStructure* structure = core->Structure(i);
    if (structure->GetDescription()->Tab_Type() != ATableStructureType) continue;
    ObjectTypes()->DeleteTable(structure->GetStructureDescriptor());
    core->AtFree(i);
  }
}

void TVClass_ObjectTypeDefinitions::SetIsNegativeAllowedFlag(bool AValue) {
  for (TVClass_TableStructure* structure : DefinitionsCoreStructures().Walk())
    structure->GetFieldDefs()->SetIsNegativeAllowedFlag(AValue);
}

void TVClass_ObjectTypeDefinitions::SaveUpdates(const QString& ADestinationFolder) {
  SaveVorlixClassToFile(ADestinationFolder + QStringLiteral("LTPDEF.SYS"));
}

void TVClass_ObjectTypeDefinitions::LogMsg(const QString& AMessage) const {
  if (OnLogMsg) OnLogMsg(AMessage);
}

// --- Unit systems

bool TVClass_ObjectTypeDefinitions::HasUnitSystem(const QString& AGUID) const {
  for (TVClass_TableStructure* structure : DefinitionsCoreStructures().Walk()) {
    if (structure->GetFieldDefs()->HasUnitSystem(AGUID)) return true;
  }
  return false;
}

bool TVClass_ObjectTypeDefinitions::HasUnitSystem(const QStringList& AObjectTypeList,
                                                  const QString& AGUID) const {
  for (const QString& objectType : AObjectTypeList) {
    for (TVClass_TableStructure* structure : ObjectTypeCoreStructures(objectType, -1).Walk()) {
      if (structure->GetFieldDefs()->HasUnitSystem(AGUID)) return true;
    }
  }
  return false;
}

void TVClass_ObjectTypeDefinitions::CopyUnitSystem(const QString& ASourceGUID,
                                                   const QString& ADestinationGUID) {
  for (TVClass_TableStructure* structure : DefinitionsCoreStructures().Walk())
    structure->GetFieldDefs()->CopyUnitSystem(ASourceGUID, ADestinationGUID);
}

void TVClass_ObjectTypeDefinitions::RemoveUnitSystem(const QString& AGUID) {
  for (TVClass_TableStructure* structure : DefinitionsCoreStructures().Walk())
    structure->GetFieldDefs()->RemoveUnitSystem(AGUID);
}

// --- Persistence

TSTMIdf& TVClass_ObjectTypeDefinitions::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = OlderDefinitionsStreamClassID;
  return StmIdf(QStringLiteral("Vorlix20-LTPDEF"));
}

void TVClass_ObjectTypeDefinitions::GetJSONExportPropertyNames(QStringList& AList) const {
  inherited::GetJSONExportPropertyNames(AList);
  AList << QStringLiteral("ObjectTypes") << QStringLiteral("JSONExportCoreStructures");
}

void TVClass_ObjectTypeDefinitions::LoadVorlixClassFromStream(TVorlixStream& S) {
  qint16 oldStreamClassID = 0;
  const TSTMVersion version = S.CheckStream(GetStmIdf(oldStreamClassID));
  if (version.VHi > 1) {
    inherited::LoadVorlixClassFromStream(S);
    return;
  }
  LoadOlderRecords(S);
}

void TVClass_ObjectTypeDefinitions::LoadOlderRecords(TVorlixStream& S) {
  RegisterAllSClasses();
  std::unique_ptr<TLTO_LTP> root;
  {
    // Older definitions hold 8-bit texts; UTF-16 is the mode again afterwards.
    TStreamStringModeScope ansiTexts(0);
    TSReader reader(S);
    root = reader.GetAs<TLTO_LTP>();
  }
  if (root) AssignOlderDefinitions(*root);
}

void TVClass_ObjectTypeDefinitions::AssignOlderDefinitions(const TLTO_LTP& ARoot) {
  const TLTO_LTP* root = &ARoot;
  TVClass_ObjectTypes* objectTypes = ObjectTypes();
  objectTypes->Clear();
  for (qint32 i = 0; root->LTP_LocTypes && i < root->LTP_LocTypes->Count(); ++i) {
    const auto* older = root->LTP_LocTypes->AtAs<TLTO_LocType>(i);
    if (!older || objectTypes->ObjectTypeByDescriptor(older->Descriptor)) continue;
    auto* objectType = objectTypes->AddClassToCollection<TVClass_ObjectType>();
    objectType->SetDescriptor(older->Descriptor);
    objectType->DisplayName_LocalizeStrings()->SetupNew(older->DisplayName);
    objectType->SetOptions(static_cast<quint32>(older->LTypeOptions));
    objectType->SetCoreTableDescriptors(older->LocTables);
    for (qint32 k = 0; older->LocVars && k < older->LocVars->Count(); ++k) {
      const auto* olderVar = older->LocVars->AtAs<TLTO_LocTypeVar>(k);
      if (!olderVar) continue;
      auto* var = objectType->ObjectTypeVars()->AddClassToCollection<TVClass_ObjectTypeVar>();
      var->SetDescriptor(olderVar->Descriptor);
      var->DisplayName_LocalizeStrings()->SetupNew(olderVar->DisplayName);
      var->SetVarType(olderVar->VarOptions);
      var->SetObjectTypeVarValue(olderVar->VarValue);
    }
  }

  TVClass_TableStructures* core = JSONExportCoreStructures();
  core->Clear();
  for (qint32 i = 0; root->LTP_LocTabTy && i < root->LTP_LocTabTy->Count(); ++i) {
    const auto* older = root->LTP_LocTabTy->AtAs<TLTO_LocStrs>(i);
    if (!older || core->HasTable(older->Descriptor)) continue;
    auto* structure = core->AddClassToCollection<TVClass_TableStructure>();
    TVClass_TableDescription* description = structure->GetDescription();
    description->SetTab_Desc(older->Descriptor);
    description->GetDisplayName_LocalizeStrings()->SetupNew(older->DisplayName);
    description->SetTab_Opt(static_cast<quint32>(older->LocStrOptions));
    description->SetTab_Type(static_cast<quint16>(older->LocStrTyp));
    description->SetTab_Language(older->LocStrTrc);
    description->SetTab_InvestigationType(older->LocStrInv);
    TVClass_FieldDefs* fields = structure->GetFieldDefs();
    fields->Clear();
    for (qint32 k = 0; older->LocStrDes && k < older->LocStrDes->Count(); ++k) {
      const TLTO_TblFldEntry* entry = older->LocStrDes->Entry(k);
      if (!entry) continue;
      auto* field = fields->AddClassToCollection<TVClass_FieldDef>();
      field->SetField_Name(entry->FldName);
      field->SetField_Type(QString(entry->FldType));
      field->SetField_Len(entry->FldUnits1);
      field->SetField_Dec(entry->FldUnits2);
      field->SetField_Cnt(entry->FldCnt);
      field->SetField_Opt(static_cast<quint32>(entry->FldOpt));
      field->GetField_LongLocalizeStrings()->SetupNew(entry->FldLong);
      field->SetField_Dic(entry->FldDict);
      field->SetField_Grp(entry->FldGroup);
      field->SetField_Unit(entry->FldUnit);
      field->SetField_FmtText(entry->FldFormat);
      field->SetField_Def(entry->FldDefault);
      field->SetField_Fmt();
    }
  }
  AfterInitClass();
}

// --- Collection editor

bool TVClass_ObjectTypeDefinitions::CanDeleteCollectionItem(TV_Object* AItem,
                                                            QString& AMessageText) {
  AMessageText.clear();
  const auto* objectType = dynamic_cast<const TVClass_ObjectType*>(AItem);
  if (!objectType) return true;
  const QString reason = CanDeleteObjectType(objectType->Descriptor());
  if (reason.isEmpty()) return true;
  AMessageText = LoadResText(CannotDeinstallObjectTypeText) + u' ' + reason;
  return false;
}

void TVClass_ObjectTypeDefinitions::BeforeDeleteCollectionItem(TV_Object* AItem,
                                                               bool& AItemRemoved) {
  if (auto* structure = dynamic_cast<TVClass_TableStructure*>(AItem))
    ObjectTypes()->DeleteTable(structure->GetStructureDescriptor());
  (void)AItemRemoved;
}

namespace {
TVClass_ObjectTypeDefinitions* GSystemObjectTypeDefinitions = nullptr;
} // namespace

TVClass_ObjectTypeDefinitions* SystemObjectTypeDefinitions() { return GSystemObjectTypeDefinitions; }

void SetSystemObjectTypeDefinitions(TVClass_ObjectTypeDefinitions* ADefinitions) {
  GSystemObjectTypeDefinitions = ADefinitions;
}
