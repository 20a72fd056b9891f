#include "analysis/TV_Ostrel_Config.h"

#include "config/VorlixConfig.h"
#include "core/older/TSObject.h"
#include "core/VorlixResText.h"
#include "core/VorlixStreams.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryDescription.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_InputProperty, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_InputProperties, TV_Vorlix, {
  {0,       VType<TVClass_InputProperty>, {},    ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_Ostrel_Analyse, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_Ostrel_Analyses, TV_Vorlix, {
  {0,       VType<TVClass_Ostrel_Analyse>, {},   ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_Ostrel_FoundationClass, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_Ostrel_FoundationClasses, TV_Vorlix, {
  {0,       VType<TVClass_Ostrel_FoundationClass>, {}, ""},
})
// The children carry tree sort positions; InitClassProperties declares them.
VORLIX_IMPLEMENT_CLASS(TVClass_Ostrel_Config, TV_Vorlix, {})
// clang-format on

namespace {

const QString OstrelIdentity = QStringLiteral("VORLIX-OSTRELCONFIG");

std::unique_ptr<TVClass_Ostrel_Config>& SharedOstrelConfig() {
  static std::unique_ptr<TVClass_Ostrel_Config> shared;
  return shared;
}

void PrepareDictionaryDescription(TVClass_Dictionary* ADictionary, const QString& ADescriptor,
                                  const QString& ADisplayName) {
  if (!ADictionary) return;
  TVClass_DictionaryDescription* description = ADictionary->Description();
  description->SetDescriptor(ADescriptor);
  description->SetDisplayName(ADisplayName);
  description->SetDefaultStandard(9);
}

} // namespace

void TVClass_InputProperties::PrepareUnitFieldDef() {
  for (qint32 i = 0; i < Count(); ++i)
    static_cast<TVClass_InputProperty*>(At(i))->PrepareUnitFieldDef();
}

QString TVClass_Ostrel_Analyses::GetUserClassName() const {
  return LoadResText(8567);
}

void TVClass_Ostrel_FoundationClasses::PreparePreDefinedFoundations() {
  for (qint32 i = 0; i < Count(); ++i)
    static_cast<TVClass_Ostrel_FoundationClass*>(At(i))->PreparePreDefinedFoundations();
}

QString TVClass_Ostrel_FoundationClasses::GetUserClassName() const {
  return LoadResText(4352);
}

// --- The configuration -------------------------------------------------------

void TVClass_Ostrel_Config::InitClassProperties() {
  inherited::InitClassProperties();
  FLoadedFromStream = !InitVorlixClass<TVClass_InputProperties>(1, 2);
  InitVorlixClass<TVClass_Ostrel_Analyses>(3, 6);
  InitVorlixClass<TVClass_Dictionary>(4, 3);
  InitVorlixClass<TVClass_Ostrel_FoundationClasses>(5, 5);
  InitVorlixClass<TVClass_Ostrel_UnitConfig>(6, 1);
  InitProperty<TV_PropertyString>(7);
  InitVorlixClass<TVClass_Dictionary>(8, 4);
}

void TVClass_Ostrel_Config::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  DefaultUnitSystemGUID = QLatin1String(FixedUnitSystemGUID);
}

void TVClass_Ostrel_Config::AfterInitClass() {
  inherited::AfterInitClass();
  // The descriptors and names are the module's own, whatever a file holds.
  PrepareDictionaryDescription(DictionaryGroundType(), QStringLiteral("$GEGTYPE"),
                               QStringLiteral("Ground unit name"));
  PrepareDictionaryDescription(DictionaryGroundBehaviour(), QStringLiteral("$GEGBEHA"),
                               LoadResText(4985));
  Ostrel_FoundationClasses()->PreparePreDefinedFoundations();
}

TVClass_Dictionary* TVClass_Ostrel_Config::DictionaryGroundType() const {
  return GetChild<TVClass_Dictionary>(4);
}

TVClass_Dictionary* TVClass_Ostrel_Config::DictionaryGroundBehaviour() const {
  return GetChild<TVClass_Dictionary>(8);
}

QString TVClass_Ostrel_Config::GetUserClassName() const {
  return LoadResText(4959);
}

void TVClass_Ostrel_Config::LoadConfigFile() {
  const TVClass_VorlixConfig* config = VorlixConfig();
  const TVClass_VorlixConfigSystem* system = config ? config->ConfigSystem() : nullptr;
  if (system) LoadConfigFile(system->OstrelConfFile(), config->OstrelDefaultUnitSystem);
}

void TVClass_Ostrel_Config::LoadConfigFile(const QString& AFileName,
                                           const QString& AUnitSystemName) {
  if (AFileName.isEmpty() || !FileExists(AFileName)) return;
  LoadVorlixClassFromFile(ExpandFileNameCase(AFileName), false);
  DefaultUnitSystemGUID = QLatin1String(FixedUnitSystemGUID);
  const TVClass_Ostrel_UnitSystems* systems = Ostrel_UnitConfig()->OstrelUnitSystems();
  for (qint32 i = 0; i < systems->Count(); ++i) {
    if (systems->UnitSystem(i)->Name().compare(AUnitSystemName, Qt::CaseInsensitive) == 0) {
      DefaultUnitSystemGUID = systems->UnitSystem(i)->GUID();
      break;
    }
  }
}

void TVClass_Ostrel_Config::SaveConfigFile(const QString& AFileName) {
  ForceFileFolder(AFileName);
  SaveVorlixClassToFile(AFileName);
}

void TVClass_Ostrel_Config::PrepareUnitFieldDef() {
  InputProperties()->PrepareUnitFieldDef();
}

void TVClass_Ostrel_Config::PrepareDictionaries() {
  if (TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration())
    PrepareDictionaries(*registration);
}

void TVClass_Ostrel_Config::PrepareDictionaries(TVClass_DictionaryRegistration& ARegistration) {
  for (const TVClass_Dictionary* dictionary :
       {DictionaryGroundType(), DictionaryGroundBehaviour()}) {
    ARegistration.UnLoadDictionary(dictionary->Description()->Descriptor());
    auto* copy = static_cast<TVClass_Dictionary*>(
        ARegistration.LoadedDictionaries()->AddClassToCollection<TVClass_Dictionary>());
    copy->AssignClass(dictionary);
  }
}

QString TVClass_Ostrel_Config::UnitSystemName(const QString& AUnitSystemGUID) const {
  const TVClass_Ostrel_UnitSystems* systems = Ostrel_UnitConfig()->OstrelUnitSystems();
  const TV_Vorlix* item = systems->CollectionClassItemByValue(1, AUnitSystemGUID);
  return item ? item->GetUserClassName() : QString();
}

TSTMIdf& TVClass_Ostrel_Config::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  return StmIdf(OstrelIdentity);
}

void TVClass_Ostrel_Config::LoadVorlixClassFromStream(TVorlixStream& S) {
  qint16 oldStreamClassID = 0;
  TSTMIdf& idf = GetStmIdf(oldStreamClassID);
  if (!S.HasCorrectHeader(idf)) throw EVorlixError::CreateRes(4356);
  const TSTMVersion version = S.CheckStream(idf);
  FFileVersionHi = version.VHi;
  FFileVersionLo = version.VLo;
  if (version.VHi > 2) {
    inherited::LoadVorlixClassFromStream(S);
    return;
  }
  // Versions 1 and 2 hold single-byte texts; UTF-16 again afterwards, also on failure.
  TStreamStringModeScope ansiTexts(0);
  inherited::LoadVorlixClassFromStream(S);
}

TVClass_Ostrel_Config* VorlixOstrelConfig() {
  return SharedOstrelConfig().get();
}

void CreateVorlixOstrelConfig() {
  FreeVorlixOstrelConfig();
  SharedOstrelConfig() = TV_Vorlix::CreateGlobal<TVClass_Ostrel_Config>();
}

void FreeVorlixOstrelConfig() {
  std::unique_ptr<TVClass_Ostrel_Config> shared = std::move(SharedOstrelConfig());
  shared.reset();
}

void TVClass_InputProperties::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_InputProperty>();
}

void TVClass_Ostrel_Analyses::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_Ostrel_Analyse>();
}

void TVClass_Ostrel_FoundationClasses::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_Ostrel_FoundationClass>();
}
