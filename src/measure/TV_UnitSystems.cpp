#include "measure/TV_UnitSystems.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "core/VorlixStreams.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixValidation.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "util/Ext_Str_Codes.h"

#include <QFileInfo>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_UnitSystem, TV_Vorlix, {
  // ident  type                             default  JSON key
  {1,       VType<TV_PropertyString>,        {},      ""},
  {2,       VType<TVClass_LocalizeStrings>,  {},      ""},
  {3,       VType<TV_PropertyString>,        {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UnitSystems, TV_Vorlix, {
  {0,       VType<TVClass_UnitSystem>,       {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UnitSystemsHolder, TV_Vorlix, {
  {1,       VType<TVClass_UnitSystems>,      {},      ""},
})
// clang-format on

namespace {

// Main thread only, like all schema work.
QString& CurrentUnitSystemText() {
  static QString guid;
  return guid;
}

std::unique_ptr<TVClass_UnitSystemsHolder>& ProgramHolder() {
  static std::unique_ptr<TVClass_UnitSystemsHolder> holder;
  return holder;
}

struct TPredefinedUnitSystem {
  QStringView GUID;
  quint16 NameTextID;
};

// In collection order.
constexpr TPredefinedUnitSystem PredefinedUnitSystems[PredefinedUnitSystemCount] = {
    {u"", 8774},
    {MetricUnitSystemGUID, 8600},
    {USCustomaryUnitSystemGUID, 8617},
};

const QString PredefinedCreatedBy = QStringLiteral("Vorlix");

constexpr quint8 FirstNameLanguage = 1;
constexpr quint8 LastNameLanguage = 11;

// Puts the predefined systems back however the work between ends.
class TPredefinedRemoved {
public:
  explicit TPredefinedRemoved(TVClass_UnitSystemsHolder& AHolder) : FHolder(AHolder) {
    FHolder.DonePreDefinedUnitSystems();
  }
  ~TPredefinedRemoved() { FHolder.InitPreDefinedUnitSystems(); }
  TPredefinedRemoved(const TPredefinedRemoved&) = delete;
  TPredefinedRemoved& operator=(const TPredefinedRemoved&) = delete;

private:
  TVClass_UnitSystemsHolder& FHolder;
};

} // namespace

QString CurrentUnitSystem() {
  return CurrentUnitSystemText();
}

void SetCurrentUnitSystem(const QString& AGUID) {
  CurrentUnitSystemText() = AGUID;
}

TUnitSystemUsers& UnitSystemUsers() {
  static TUnitSystemUsers users;
  return users;
}

TVClass_UnitSystemsHolder* VorlixUnitSystemsHolder() {
  return ProgramHolder().get();
}

void SetVorlixUnitSystemsHolder(std::unique_ptr<TVClass_UnitSystemsHolder> AHolder) {
  ProgramHolder() = std::move(AHolder);
}

std::unique_ptr<TVClass_UnitSystemsHolder> LoadUnitSystemsHolder(const QString& AFileName) {
  auto holder = TV_Vorlix::CreateGlobal<TVClass_UnitSystemsHolder>();
  if (!AFileName.isEmpty() && QFileInfo::exists(AFileName))
    holder->LoadVorlixClassFromFile(AFileName, true);
  holder->InitPreDefinedUnitSystems();
  return holder;
}

// --- TVClass_UnitSystem ----------------------------------------------------

void TVClass_UnitSystem::InitClassProperties() {
  inherited::InitClassProperties();
  // A new system gets its own identity; a loaded one keeps its own, even empty.
  if (!LoaderHasClass(1)) SetGUID(NewGuidText());
}

TVClass_LocalizeStrings* TVClass_UnitSystem::Name() const {
  return GetChild<TVClass_LocalizeStrings>(2);
}

QString TVClass_UnitSystem::CurrentName() const {
  return Name() ? Name()->GetUIString(UserLanguage) : QString();
}

QString TVClass_UnitSystem::GetUserClassName() const {
  return TextOrResText(CurrentName(), 8621);
}

void TVClass_UnitSystem::GetClipboardInfo(TV_VorlixClass /*AClipboardClass*/,
                                          TTV_ClipboardInfo& AClipboardInfo) const {
  AClipboardInfo = TTV_ClipboardInfo();
}

bool TVClass_UnitSystem::IsPredefinedUnitSystem() const {
  const auto* systems = ParentVorlix && ParentVorlix->Is<TVClass_UnitSystems>()
                            ? static_cast<const TVClass_UnitSystems*>(ParentVorlix)
                            : nullptr;
  return systems && systems->IsPredefinedUnitSystem(GUID());
}

bool TVClass_UnitSystem::IsMapped() const {
  const TUnitSystemUsers& users = UnitSystemUsers();
  if (users.MeasurementDataTypes && users.MeasurementDataTypes->HasUnitSystem(GUID())) return true;
  return users.ObjectTypeDefinitions && users.ObjectTypeDefinitions->HasUnitSystem(GUID());
}

bool TVClass_UnitSystem::IsMapped(const TVClass_MeasurementDataTypes* AMeasurementDataTypes) const {
  return AMeasurementDataTypes && AMeasurementDataTypes->HasUnitSystem(GUID());
}

bool TVClass_UnitSystem::IsMapped(const IVorlixObjectTypeUnitSystems* AObjectTypeDefinitions,
                                  const QStringList& AObjectTypeList) const {
  return AObjectTypeDefinitions && AObjectTypeDefinitions->HasUnitSystem(AObjectTypeList, GUID());
}

bool TVClass_UnitSystem::ClassIsValid(TV_Vorlix* /*AClass*/, TTV_ValidInfo& AValidInfo) {
  if (!CreatedBy().isEmpty()) return true;
  AValidInfo.IsValid = false;
  AValidInfo.ErrorMessage = LoadResText(7993);
  return false;
}

void TVClass_UnitSystem::AfterUserDuplicateCollectionItem(const TV_Vorlix* /*ASourceClass*/) {
  // The copy still carries the source's GUID and names.
  const QString sourceGUID = GUID();
  const QString newGUID = NewGuidText();
  if (TVClass_LocalizeStrings* names = Name()) {
    for (quint8 n = FirstNameLanguage; n <= LastNameLanguage; ++n) {
      const auto language = static_cast<TResourceLanguage>(n);
      const QString name = names->GetString(language);
      if (!name.isEmpty())
        names->SetString(language, LoadResTextInLanguage(2362, language) + u' ' + name);
    }
  }
  TUnitSystemUsers& users = UnitSystemUsers();
  if (users.MeasurementDataTypes) users.MeasurementDataTypes->CopyUnitSystem(sourceGUID, newGUID);
  if (users.ObjectTypeDefinitions) users.ObjectTypeDefinitions->CopyUnitSystem(sourceGUID, newGUID);
  if (users.OstrelConfig) users.OstrelConfig->CopyUnitSystem(sourceGUID, newGUID);
  SetGUID(newGUID);
}

// --- TVClass_UnitSystems ---------------------------------------------------

void TVClass_UnitSystems::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_UnitSystem>();
}

QString TVClass_UnitSystems::GetUserClassName() const {
  return LoadResText(8385);
}

void TVClass_UnitSystems::GetClipboardInfo(TV_VorlixClass /*AClipboardClass*/,
                                           TTV_ClipboardInfo& AClipboardInfo) const {
  AClipboardInfo = TTV_ClipboardInfo();
}

void TVClass_UnitSystems::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_UnitSystem::StaticClass();
  AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet;
  AOptions.CollectionFrameButton = TCollectionFrameButton::tcfbtn_Add |
                                   TCollectionFrameButton::tcfbtn_Duplicate |
                                   TCollectionFrameButton::tcfbtn_Delete;
  AOptions.HintRes = 0;
  AOptions.MinItemCount = 0;
}

void TVClass_UnitSystems::AddPredefinedUnitSystems() {
  // From the last to the first, each at the front.
  for (qint32 i = PredefinedUnitSystemCount - 1; i >= 0; --i) {
    auto* system = static_cast<TVClass_UnitSystem*>(
        InsertClassToCollection(0, &TVClass_UnitSystem::StaticClass()));
    system->SetGUID(PredefinedUnitSystems[i].GUID.toString());
    system->SetCreatedBy(PredefinedCreatedBy);
    if (system->Name()) system->Name()->SetupFromResource(PredefinedUnitSystems[i].NameTextID);
  }
}

bool TVClass_UnitSystems::IsPredefinedUnitSystem(const QString& AGUID) const {
  for (qint32 i = 0; i < PredefinedUnitSystemCount && i < Count(); ++i) {
    if (Item(i)->GUID() == AGUID) return true;
  }
  return false;
}

TVClass_UnitSystem* TVClass_UnitSystems::FindUnitSystem(const QString& AGUID) const {
  const qint32 index = GetIndex(AGUID);
  return index >= 0 ? Item(index) : nullptr;
}

qint32 TVClass_UnitSystems::GetIndex(const QString& AGUID) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (Item(i)->GUID() == AGUID) return i;
  }
  return -1;
}

QString TVClass_UnitSystems::GetUnitGUID(qint32 AIndex) const {
  return AIndex >= 0 && AIndex < Count() ? Item(AIndex)->GUID() : QString();
}

void TVClass_UnitSystems::GetAsList(TVorlixStringObjects& AList) const {
  const TResourceLanguage language = UserLanguage;
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_UnitSystem* system = Item(i);
    AList.append({system->Name() ? system->Name()->GetString(language) : QString(), system});
  }
}

bool TVClass_UnitSystems::IsPredefinedItem(TV_Object* AItem) const {
  const auto* system = dynamic_cast<const TVClass_UnitSystem*>(AItem);
  return system && IsPredefinedUnitSystem(system->GUID());
}

bool TVClass_UnitSystems::EnableDeleteCollectionItem(TV_Object* AItem) {
  return !IsPredefinedItem(AItem);
}

bool TVClass_UnitSystems::CanDeleteCollectionItem(TV_Object* AItem, QString& AMessageText) {
  AMessageText.clear();
  return !IsPredefinedItem(AItem);
}

void TVClass_UnitSystems::BeforeDeleteCollectionItem(TV_Object* AItem, bool& /*AItemRemoved*/) {
  const auto* system = dynamic_cast<const TVClass_UnitSystem*>(AItem);
  if (!system) return;
  const QString guid = system->GUID();
  TUnitSystemUsers& users = UnitSystemUsers();
  if (users.MeasurementDataTypes) users.MeasurementDataTypes->RemoveUnitSystem(guid);
  if (users.ObjectTypeDefinitions) users.ObjectTypeDefinitions->RemoveUnitSystem(guid);
  if (users.OstrelConfig) users.OstrelConfig->RemoveUnitSystem(guid);
}

bool TVClass_UnitSystems::BeforeUserDuplicateCollectionItem(TV_Vorlix* AItem) {
  const auto* system = dynamic_cast<const TVClass_UnitSystem*>(AItem);
  return system && !system->GUID().isEmpty();
}

// --- TVClass_UnitSystemsHolder ---------------------------------------------

TVClass_UnitSystems* TVClass_UnitSystemsHolder::UnitSystems() const {
  return GetChild<TVClass_UnitSystems>(1);
}

void TVClass_UnitSystemsHolder::InitPreDefinedUnitSystems() {
  if (UnitSystems()) UnitSystems()->AddPredefinedUnitSystems();
}

void TVClass_UnitSystemsHolder::DonePreDefinedUnitSystems() {
  TVClass_UnitSystems* systems = UnitSystems();
  if (!systems) return;
  // Only what AddPredefinedUnitSystems put there: a second call must not
  // take user-defined systems with it.
  for (qint32 i = PredefinedUnitSystemCount - 1; i >= 0; --i) {
    if (i < systems->Count() && systems->Item(i)->GUID() == PredefinedUnitSystems[i].GUID)
      systems->FreeCollectionItem(systems->Item(i));
  }
}

QString TVClass_UnitSystemsHolder::GetUnitSystemName(const QString& AGUID) const {
  return UnitSystems() ? UnitSystems()->CollectionClassItemUserClassnameByValue(1, AGUID)
                       : QString();
}

TSTMIdf& TVClass_UnitSystemsHolder::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  return StmIdf(QStringLiteral("VORLIX-USERUNITSYSTEM"));
}

void TVClass_UnitSystemsHolder::SaveUserUnitSystemsToFile(const QString& AFileName) {
  TPredefinedRemoved removed(*this);
  SaveVorlixClassToFile(AFileName);
}

template <class TIsMapped>
bool TVClass_UnitSystemsHolder::ExportMapped(const QString& AFileName, TIsMapped AIsMapped) const {
  auto exported = TV_Vorlix::CreateLocal<TVClass_UnitSystemsHolder>();
  // The export adds to the systems already in the file.
  if (QFileInfo::exists(AFileName)) exported->LoadVorlixClassFromFile(AFileName, true);
  TVClass_UnitSystems* target = exported->UnitSystems();
  const TVClass_UnitSystems* systems = UnitSystems();
  if (!target || !systems) return false;
  for (qint32 i = PredefinedUnitSystemCount; i < systems->Count(); ++i) {
    const TVClass_UnitSystem* system = systems->Item(i);
    if (!target->FindUnitSystem(system->GUID()) && AIsMapped(system))
      target->AddClassCopyToCollection(system);
  }
  if (target->Count() == 0) return false;
  exported->SaveVorlixClassToFile(AFileName);
  return true;
}

bool TVClass_UnitSystemsHolder::ExportUsedUnitSystems(
    const TVClass_MeasurementDataTypes* AMeasurementDataTypes, const QString& AFileName) const {
  return ExportMapped(AFileName, [&](const TVClass_UnitSystem* ASystem) {
    return ASystem->IsMapped(AMeasurementDataTypes);
  });
}

bool TVClass_UnitSystemsHolder::ExportUsedUnitSystems(
    const IVorlixObjectTypeUnitSystems* AObjectTypeDefinitions, const QStringList& AObjectTypeList,
    const QString& AFileName) const {
  return ExportMapped(AFileName, [&](const TVClass_UnitSystem* ASystem) {
    return ASystem->IsMapped(AObjectTypeDefinitions, AObjectTypeList);
  });
}

void TVClass_UnitSystemsHolder::ImportUnitSystems(const QString& ASourceFile,
                                                  const QString& ATargetFile) {
  TVClass_UnitSystems* systems = UnitSystems();
  if (!systems || !QFileInfo::exists(ASourceFile)) return;
  auto imported = TV_Vorlix::CreateLocal<TVClass_UnitSystemsHolder>();
  imported->LoadVorlixClassFromFile(ASourceFile, true);
  const TVClass_UnitSystems* source = imported->UnitSystems();
  qint32 appended = 0;
  for (qint32 i = 0; source && i < source->Count(); ++i) {
    const TVClass_UnitSystem* system = source->Item(i);
    if (systems->FindUnitSystem(system->GUID())) continue;
    systems->AddClassCopyToCollection(system);
    ++appended;
  }
  if (appended > 0) SaveUserUnitSystemsToFile(ATargetFile);
}
