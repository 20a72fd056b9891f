#include "data/object/TV_VorlixObject.h"

#include "config/VorlixSClassRegistration.h"
#include "core/older/SObj_LocType.h"
#include "core/older/TSObject.h"
#include "data/object/TV_ObjectTypes.h"
#include "data/records/TV_Table.h"
#include "database/TV_Database.h"
#include "database/VDO_BASE.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/VorlixError.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_VorlixObject, TV_Vorlix, {
  // ident  type                                  default  JSON key
  {1,       VType<TVClass_VorlixObjectParams>,    {},      "Params"},
  {2,       VType<TVClass_ObjectTypeDefinitions>, {},      "VorlixObjectDefinitions"},
  {3,       VType<TVClass_Tables>,                {},      "DataTables"},
})
// clang-format on

namespace {

// The string format of stream reading that current class streams use.
constexpr quint8 CurrentStreamStringMode = 3;

// Older objects hold single-byte texts; the current format is set back on every way out.
class TOlderStringModeScope {
public:
  TOlderStringModeScope() { StreamStringMode = 0; }
  ~TOlderStringModeScope() { StreamStringMode = CurrentStreamStringMode; }
  TOlderStringModeScope(const TOlderStringModeScope&) = delete;
  TOlderStringModeScope& operator=(const TOlderStringModeScope&) = delete;
};

const QString OlderObjectIdentity = QStringLiteral("Vorlix20-LOCOBJ");

} // namespace

// --- Enumerables

bool TObjectDataTablesEnumerator::MoveNext() {
  ++FTableIndex;
  return FTableIndex < FObject->DataTables()->Count();
}

TVClass_Table* TObjectDataTablesEnumerator::Current() const {
  return FObject->DataTables()->Table(FTableIndex);
}

bool TObjectDetailTablesEnumerator::MoveNext() {
  const TVClass_Tables* tables = FObject->TTABS_TempTables(FCategorieTableType);
  if (!tables) return false;
  ++FTableIndex;
  return FTableIndex < tables->Count();
}

TVClass_Table* TObjectDetailTablesEnumerator::Current() const {
  const TVClass_Tables* tables = FObject->TTABS_TempTables(FCategorieTableType);
  return tables ? tables->Table(FTableIndex) : nullptr;
}

TVClass_Table* TObjectDataTables::iterator::operator*() const {
  return FObject->DataTables()->Table(FIndex);
}

TObjectDataTables::iterator TObjectDataTables::end() const {
  return iterator(FObject, FObject->DataTables()->Count());
}

// --- Page producer context

std::unique_ptr<TVorlixTranslateCOREProducer> TVorlixTranslateCOREProducer::CreateCustomVTCProducer(
    TVClass_TableStructure* ATableStructure, qint32 ATranslateLanguage, const QString& AUnitSystem,
    TProducerType AProducerType) {
  auto producer = std::make_unique<TVorlixTranslateCOREProducer>();
  producer->FTableStructure = ATableStructure;
  producer->FTranslateLanguage = ATranslateLanguage;
  producer->FUnitSystem = AUnitSystem;
  producer->FProducerType = AProducerType;
  return producer;
}

std::unique_ptr<TVorlixTranslateCOREProducer>
TVorlixTranslateCOREProducer::CreateCustomVTCProducer(const QString& AFieldName,
                                                      TProducerType AProducerType) {
  auto producer = std::make_unique<TVorlixTranslateCOREProducer>();
  producer->FFieldName = AFieldName;
  producer->FProducerType = AProducerType;
  return producer;
}

// --- Construction

TVClass_VorlixObject::~TVClass_VorlixObject() = default;

void TVClass_VorlixObject::InitClassProperties() {
  inherited::InitClassProperties();
}

void TVClass_VorlixObject::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  FObjectDataTables = std::make_unique<TObjectDataTables>(this);
  FObjectDetailTables = std::make_unique<TObjectDetailTables>(this);
}

void TVClass_VorlixObject::FreeRuntimeFields() {
  FObjectDataTables.reset();
  FObjectDetailTables.reset();
  for (auto& tables : FCategorieTables)
    tables.reset();
  FEditDesignProfileTable.reset();
  inherited::FreeRuntimeFields();
}

std::unique_ptr<TVClass_VorlixObject> TVClass_VorlixObject::CreateObject(TV_Vorlix* AParent) {
  return TV_Vorlix::CreateRuntime<TVClass_VorlixObject>(AParent);
}

std::unique_ptr<TVClass_VorlixObject>
TVClass_VorlixObject::Database_Create(TVClass_Database* AParentDatabase) {
  return CreateObject(AParentDatabase);
}

std::unique_ptr<TVClass_VorlixObject>
TVClass_VorlixObject::Graphic_Create(TV_Vorlix* AParentGraphic) {
  return CreateObject(AParentGraphic);
}

std::unique_ptr<TVClass_VorlixObject> TVClass_VorlixObject::Empty_Create() {
  return CreateObject(nullptr);
}

std::unique_ptr<TVClass_VorlixObject> TVClass_VorlixObject::TranslateSysVars_Create() {
  auto object = CreateObject(nullptr);
  auto definitions = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  auto* objectType = definitions->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
  const QString descriptor = QStringLiteral("%SYSLTPG");
  objectType->SetDescriptor(descriptor);
  objectType->DisplayName_LocalizeStrings()->SetupNew(descriptor);
  objectType->SetOptions(1);
  definitions->AddRuntimeObjectTypeVars();
  object->RUNTIME_Initialisation(definitions.get(), descriptor);
  return object;
}

QString TVClass_VorlixObject::INVID_GetLocationINVID() const {
  return ProjectID() + QStringLiteral("%1").arg(ObjectID(), 4, 10, QLatin1Char('0')) +
         INVID_GetLocationInvType() + QStringLiteral("000");
}

// --- Identity and schema

IVorlixObjectTypeDefinitionsCache* TVClass_VorlixObject::GetDefinitionsCache() const {
  const TV_Vorlix* start =
      FObjectTypeDefinitionsCacheHolder ? FObjectTypeDefinitionsCacheHolder : this;
  if (auto* cache = dynamic_cast<IVorlixObjectTypeDefinitionsCache*>(const_cast<TV_Vorlix*>(start));
      cache && start != this)
    return cache;
  IVorlixObjectTypeDefinitionsCache* cache = nullptr;
  return start->ParentSupports(cache) ? cache : nullptr;
}

TVClass_ObjectTypeDefinitions* TVClass_VorlixObject::VorlixObjectDefinitions() const {
  if (auto* own = GetChild<TVClass_ObjectTypeDefinitions>(2)) return own;
  IVorlixObjectTypeDefinitionsCache* cache = GetDefinitionsCache();
  if (!cache)
    throw EVorlixError::CreateStr(QStringLiteral("iError: VorlixObject.NoDefinitionsCache"));
  TVClass_ObjectTypeDefinitions* definitions =
      cache->FindObjectTypeDefinitions(Params()->ObjectTypeDefinitionsCacheGUID());
  if (!definitions)
    throw EVorlixError::CreateStr(QStringLiteral("iError: VorlixObject.DefinitionsNotInCache"));
  return definitions;
}

TVClass_ObjectType* TVClass_VorlixObject::ObjectType() const {
  const TVClass_ObjectTypes* types = VorlixObjectDefinitions()->ObjectTypes();
  return types->Count() > 0 ? types->ObjectType(0) : nullptr;
}

QString TVClass_VorlixObject::ObjectDescriptor() const {
  const TVClass_ObjectType* objectType = ObjectType();
  return objectType ? objectType->Descriptor() : QString();
}

QString TVClass_VorlixObject::ObjectTypeNameIPLocalized() const {
  const TVClass_ObjectType* objectType = ObjectType();
  return objectType ? objectType->DisplayNameIPLocalized() : QString();
}

QString TVClass_VorlixObject::ObjectTypeNameUILocalized() const {
  const TVClass_ObjectType* objectType = ObjectType();
  return objectType ? objectType->DisplayNameCLDefault() : QString();
}

bool TVClass_VorlixObject::IsSEP3() const {
  return ObjectDescriptor().compare(QLatin1String("ABDBSEP3"), Qt::CaseInsensitive) == 0;
}

TObjectLinkType TVClass_VorlixObject::ObjectLinkType() const {
  if (TABLES_HasDataStructure(12, false)) return ltLocLinked;
  if (TABLES_HasDataStructure(14, false)) return ltPrbLinked;
  return ltNotLinked;
}

TStructureRange TVClass_VorlixObject::ObjectTypeCoreStructures(qint32 ATableStructureType) const {
  return VorlixObjectDefinitions()
      ->ObjectTypeCoreStructures(ObjectDescriptor(), ATableStructureType)
      .Walk();
}

TStructureRange TVClass_VorlixObject::ObjectTypeDataStructures(qint32 ATableStructureType) const {
  return VorlixObjectDefinitions()
      ->ObjectTypeDataStructures(ObjectDescriptor(), ATableStructureType)
      .Walk();
}

TVClass_Database* TVClass_VorlixObject::GetDatabase() const {
  return GetParentClass<TVClass_Database>();
}

QString TVClass_VorlixObject::GetObjectOwner() const {
  const TVClass_Database* database = GetDatabase();
  if (!database) return QString();
  const QString owner =
      database->VDODatabase() ? database->VDODatabase()->VDO_GetObjOwner() : QString();
  return owner.isEmpty() ? GetWindowsUserName() : owner;
}

qint32 TVClass_VorlixObject::GetLanguageID() const {
  const TVClass_TableStructure* general = TABLES_FindGenDataStructure();
  return general && general->GetDescription() ? general->GetDescription()->Tab_Language() : 0;
}

// --- Interfaces

TVClass_TableStructure*
TVClass_VorlixObject::FindCachedDataStructure(const QString& AStructureDescriptor) {
  if (Params()->ObjectTypeDefinitionsCacheGUID().isEmpty() || !GetDefinitionsCache())
    return nullptr;
  return TABLES_FindDataStructure(AStructureDescriptor);
}

TSTMIdf& TVClass_VorlixObject::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 2000;
  return StmIdf(QStringLiteral("Vorlix-VorlixObject"));
}

// --- Class stream

void TVClass_VorlixObject::LoadVorlixClassFromStream(TVorlixStream& S) {
  qint16 oldStreamClassID = 0;
  const TSTMIdf& idf = GetStmIdf(oldStreamClassID);
  // Everything is read into a scratch object first, so that a stream that
  // fails half-way leaves this object as it was.
  auto scratch = TV_Vorlix::CreateRuntime<TVClass_VorlixObject>(ParentVorlix);
  if (S.HasCorrectHeader(idf)) {
    S.CheckStream(idf);
    scratch->TV_Vorlix::LoadVorlixClassFromStream(S);
  } else if (S.HasCorrectHeader(StmIdf(OlderObjectIdentity))) {
    scratch->LoadOlderObject(S);
  } else {
    throw EVorlixError::CreateResFmt(1633, {idf.STM_ID});
  }
  for (quint8 ident = 1; ident <= 3; ++ident) {
    std::unique_ptr<TV_Object> child = scratch->DeleteChildObject(ident);
    if (!child) {
      FreeObject(ident);
      continue;
    }
    SetObject(ident, std::unique_ptr<TV_Vorlix>(static_cast<TV_Vorlix*>(child.release())));
  }
}

void TVClass_VorlixObject::LoadOlderObject(TVorlixStream& S) {
  RegisterAllSClasses();
  TOlderStringModeScope mode;
  std::unique_ptr<TSObject> root = S.Get();
  auto* older = dynamic_cast<TSVO_LOCOBJ*>(root.get());
  if (!older) throw EVorlixError::CreateResFmt(1633, {OlderObjectIdentity});
  ConvertFromLocObj(*older);
}

void TVClass_VorlixObject::ConvertFromLocObj(const TSVO_LOCOBJ& AOlder) {
  Params()->SetProjectID(AOlder.PrjIDCreate);
  Params()->SetLocationID(static_cast<quint32>(AOlder.LOCID));
  Params()->SetINVID(AOlder.LoadedINVID);
  Params()->SetObjectTypeUnits(AOlder.ImperialUnits ? tvotu_imperial : tvotu_metric);

  TVClass_ObjectTypeDefinitions* definitions = VorlixObjectDefinitions();
  if (AOlder.SVLTP) {
    definitions->AssignOlderDefinitions(*AOlder.SVLTP);
    definitions->AddRuntimeObjectTypeVars();
  }

  TVClass_Tables* tables = DataTables();
  tables->Clear();
  for (qint32 i = 0; AOlder.AllTables && i < AOlder.AllTables->Count(); ++i) {
    const auto* olderTable = AOlder.AllTables->AtAs<TSVO_ListData>(i);
    if (!olderTable) continue;
    const TVClass_TableStructure* core =
        definitions->FindDefinitionsCoreStructure(olderTable->Descriptor);
    if (!core) continue;
    TVClass_Table* table = tables->AppendTable();
    for (qint32 r = 0; olderTable->TabData && r < olderTable->TabData->Count(); ++r) {
      const auto* row = olderTable->TabData->AtAs<TSVO_Liste>(r);
      if (!row) continue;
      TVClass_Record* record = table->AppendRecord();
      for (qint32 v = 0; row->Data && v < row->Data->Count(); ++v) {
        if (const auto* entry = row->Data->AtAs<TSVO_ListEntry>(v))
          record->AddRecordValue(entry->Idx, entry->HDat);
      }
    }
    table->GetTableStructure()->AssignClass(core);
  }
}
