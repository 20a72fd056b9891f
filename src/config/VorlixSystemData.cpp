#include "config/VorlixSystemData.h"

#include "analysis/TV_Ostrel_Config.h"
#include "charts/timelines/TV_GrainConfiguration.h"
#include "commands/import/TV_DataSeqImportFiltersDefs.h"
#include "commands/publications/TV_Publications.h"
#include "config/TV_MethodRestrictions.h"
#include "config/TV_SystemConfig.h"
#include "config/TV_SystemRecords.h"
#include "config/TV_UsersAndGroups.h"
#include "config/TV_VorlixApplication.h"
#include "config/VorlixConfig.h"
#include "config/VorlixSClassRegistration.h"
#include "core/VorlixTranslationTypes.h"
#include "core/older/SObj_Query.h"
#include "graphics/document/TV_UserPalettes.h"
#include "graphics/editor/TV_QVLayouts.h"
#include "graphics/logconfig/TV_ColorPalette.h"
#include "graphics/primitives/TV_BrushStylePalette.h"
#include "graphics/primitives/TV_DrawColorTable.h"
#include "graphics/primitives/TV_PenStylePalette.h"
#include "graphics/primitives/TV_SignLib.h"
#include "graphics/document/TV_PaperSizes.h"
#include "data/object/TV_ObjectTypes.h"
#include "data/records/TV_MesValueExtensions.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "query/TSVQ_LayerQueries.h"
#include "query/TV_VQSystemQueries.h"
#include "reports/TV_ReportPlugins.h"
#include "measure/TV_MeasurementDescription.h"
#include "measure/TV_UnitSystems.h"
#include "measure/TV_VUnitSystem.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_InputMaskRegistration.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_OnlineObjectTypeVersions.h"
#include "schema/TV_SchemaServices.h"
#include "schema/TV_TableStructures.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryFinder.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/dictionaries/UGL_REG.h"
#include "util/VorlixError.h"
#include "util/VorlixHTTP.h"
#include "util/VorlixIOUtils.h"
#include "util/VorlixRegistry.h"

#include <QCoreApplication>
#include <QDebug>

// The code-string translation lives in a unit whose option bits clash with
// the schema's by name; VorlixSystemData_Dictionaries.cpp bridges the two.
QString SystemDataTranslateContent(const IDictionaryFinder& AFinder, const QString& AContent,
                                   const QString& ADictionaryDesc, quint16 ALanguage,
                                   qint32 ATranslateType, quint32 AOptionBits, bool AUseSEP,
                                   qint32 ASEPDefWB);

namespace {

// The system registration as the schema and the code-string services see it.
// It always asks the current registration, so it can be handed out before
// the registration is loaded and stays valid after it is freed.
class TSystemDictionaryAccess final : public IVorlixDictionaryAccess, public IDictionaryFinder {
public:
  TVClass_Dictionary* GetDictionaryByDescriptor(const QString& ADescriptor) const override {
    return FindLoadedDictionary(ADescriptor);
  }
  bool DictionaryUseRecode(const TVClass_Dictionary& ADictionary) const override {
    return ADictionary.Description()->UseRecode();
  }
  qint32 PARAMS_GetBreakProzent(const TVClass_Dictionary& ADictionary) const override {
    return ADictionary.PARAMS_GetBreakProzent();
  }
  bool IsRegisteredSEPDictionary(const QString& ADescriptor) const override {
    return IsSEP3Dictionary(ADescriptor);
  }
  QString TRANSLATE_Content(const QString& AContent, const QString& ADictionaryDesc,
                            qint32 ALanguage, TWB_WhatText AWhatText, TSVO_TransOpts AOptions,
                            bool AUseSEP, qint32 ASEPDefWB) const override {
    quint32 bits = 0;
    for (quint8 bit = 0; bit <= to_SymboltoGK; ++bit)
      if (AOptions.Has(static_cast<TSVO_TransOpt>(bit))) bits |= 1u << bit;
    return SystemDataTranslateContent(*this, AContent, ADictionaryDesc,
                                      static_cast<quint16>(ALanguage),
                                      static_cast<qint32>(AWhatText), bits, AUseSEP, ASEPDefWB);
  }
  bool CanUseDictionary(const QString& ADescriptor) const override {
    const TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    return registration && registration->CanUseDictionary(ADescriptor);
  }
  QString DatabaseLoadError(const QString& ADescriptor) const override {
    const TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    return registration ? registration->DatabaseLoadError(ADescriptor) : QString();
  }
  bool IsSEP3Dictionary(const QString& ADescriptor) const override {
    const TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    return registration && registration->IsSEP3Dictionary(ADescriptor);
  }
};

TSystemDictionaryAccess& DictionaryAccess() {
  static TSystemDictionaryAccess access;
  return access;
}

struct TSystemRoots {
  std::unique_ptr<TVClass_VorlixApplication> Application;
  std::unique_ptr<TVClass_StructureDefinition> StructureDefinition;
  std::unique_ptr<TVClass_SystemStructures> Structures;
  std::unique_ptr<TVorlixHTTP> HTTP;
};

struct TSystemData {
  std::unique_ptr<TVClass_ObjectTypeDefinitions> ObjectTypeDefinitions;
  std::unique_ptr<TVClass_ObjectTypeUpdates> ObjectTypeUpdates;
  std::unique_ptr<TVClass_MeasurementDescription> MeasurementDescription;
  std::unique_ptr<TVClass_SystemPaperSizes> PaperSizes;
  std::unique_ptr<TSVO_SEPFltrs> SEPFilters;
  qint32 EditDimension = 0;
  bool Loaded = false;
};

TSystemRoots& Roots() {
  static TSystemRoots roots;
  return roots;
}

TSystemData& Data() {
  static TSystemData data;
  return data;
}

TVClass_VorlixConfigSystem& ConfigSystem() {
  TVClass_VorlixConfig* config = VorlixConfig();
  // The configuration is created before any system data; a caller that skips
  // it has a programming error, reported like any other failure.
  if (!config) throw EVorlixError::CreateStr(QStringLiteral("No configuration"));
  return *config->ConfigSystem();
}

// Lets a splash window repaint between the steps.
void ProcessMessages(bool AProcessMessages) {
  if (AProcessMessages && QCoreApplication::instance()) QCoreApplication::processEvents();
}

// Optional files fall back to their defaults when they cannot be read: the
// program still starts and the file stays as it is for the user to repair.
template <class TLoad> bool LoadOptional(const QString& AFileName, TLoad ALoad) {
  try {
    ALoad();
    return true;
  } catch (...) {
    qWarning().noquote() << QStringLiteral("%1 not loaded, defaults used:").arg(AFileName)
                         << GetErrorTextSingleLine(std::current_exception());
    return false;
  }
}

void LoadObjectTypeDefinitions(const QString& ASyslibFolder) {
  auto& definitions = *Data().ObjectTypeDefinitions;
  definitions.LoadVorlixClassFromFile(ASyslibFolder + QStringLiteral("LTPDEF.SYS"), true);
  definitions.CheckObjectTypeStructures();
  definitions.InitalizeInputCategories();
  definitions.LoadDataSequenceTypes();
  definitions.ConvertDynamicUnitToUCSSystem();
}

void LoadDictionaryRegistration(const QString& ASyslibFolder) {
  TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
  registration->LoadVorlixClassFromFile(
      ASyslibFolder + QString::fromLatin1(TVClass_DictionaryRegistration::RegistrationFileName),
      true);
  registration->AddRuntimeDictionaries();
  SystemObjectTypeDefinitions()->GroundDescription_LoadConfigs(ASyslibFolder);
  SystemUGLConfigs().RestoreUserSettings();
  UGL_AddDictionariesToSystemRegistration();
  SetVorlixDictionaryAccess(&DictionaryAccess());
}

void LoadMeasurementDescription(const QString& ASyslibFolder) {
  TVClass_MeasurementDescription& description = *Data().MeasurementDescription;
  description.DESCRIPTION_LoadFromFolder(ASyslibFolder, QString());
  description.FIXInvalidFieldDefGroup();
  description.COMPLEX_PARAMID_RepairAll();
  description.DATATYPE_COMPLEX_ConvertDynamicUnitToUCSSystem();
  SetSystemMeasurementDescription(&description);
  UnitSystemUsers().MeasurementDataTypes = description.DataTypes();
}

void LoadPaperSizes() {
  TSystemData& data = Data();
  data.PaperSizes = TV_Vorlix::CreateGlobal<TVClass_SystemPaperSizes>();
  // A half-read list is no default: start again from an empty one.
  if (!LoadOptional(TVClass_SystemPaperSizes::SystemPaperSizesFile(),
                    [&] { data.PaperSizes->LoadSystemPaperSizes(); }))
    data.PaperSizes = TV_Vorlix::CreateGlobal<TVClass_SystemPaperSizes>();
}

void LoadOstrelConfig() {
  CreateVorlixOstrelConfig();
  const QString fileName = ConfigSystem().OstrelConfFile();
  if (!LoadOptional(fileName, [] { VorlixOstrelConfig()->LoadConfigFile(); }))
    CreateVorlixOstrelConfig();
  VorlixOstrelConfig()->PrepareUnitFieldDef();
  VorlixOstrelConfig()->PrepareDictionaries();
}

void LoadGrainConfiguration() {
  CreateVorlixGrainConfiguration();
  const QString fileName = ConfigSystem().GrainConfFile();
  if (!LoadOptional(fileName, [] { VorlixGrainConfiguration()->LoadConfigFile(); }))
    CreateVorlixGrainConfiguration();
}

void LoadUnitConversion(const QString& AConfigFolder) {
  auto unitSystem = TV_Vorlix::CreateGlobal<TVClass_VUnitSystem>();
  const QString fileName = ExpandFileNameCase(AConfigFolder + QStringLiteral("VORLIXUNITCONVERSION.SYS"));
  if (FileExists(fileName))
    LoadOptional(fileName, [&] { unitSystem->LoadFromFile(fileName); });
  else
    unitSystem->TryDownloadAndSave();
  SetVorlixUnitSystem(std::move(unitSystem));
}

void LoadUnitSystems(const QString& ASyslibFolder) {
  const QString fileName = ExpandFileNameCase(ASyslibFolder + UnitSystemsFileName.toString());
  std::unique_ptr<TVClass_UnitSystemsHolder> holder;
  if (!LoadOptional(fileName, [&] { holder = LoadUnitSystemsHolder(fileName); }))
    holder = LoadUnitSystemsHolder(QString());
  SetVorlixUnitSystemsHolder(std::move(holder));
}

} // namespace

void RegisterStreamObjectClasses() {
  RegisterAllSClasses();
}

void CreateSystemRoots() {
  CreateGlobalTranslationTypes();
  Roots().Application = TV_Vorlix::CreateGlobal<TVClass_VorlixApplication>();
  Roots().StructureDefinition = TV_Vorlix::CreateGlobal<TVClass_StructureDefinition>();
  Roots().Structures = TV_Vorlix::CreateGlobal<TVClass_SystemStructures>();
  InitTempFileList();
  Roots().HTTP = std::make_unique<TVorlixHTTP>(ReadVorlixHTTPSettings());
  InitQVLayouts();
  InitColorPalettes();
  InitPenStylePalette();
  InitBrushStylePalette();
}

void FreeSystemRoots() {
  Roots().Application.reset();
  Roots().StructureDefinition.reset();
  Roots().Structures.reset();
  DeleteTempFiles();
  Roots().HTTP.reset();
  FreeQVLayouts();
  FreeColorPalettes();
  FreePenStylePalette();
  FreeBrushStylePalette();
  FreeGlobalTranslationTypes();
}

void LoadSystemData(bool AProcessMessages) {
  TSystemData& data = Data();
  data.Loaded = false;
  AdoptSystemObjectTypeDefinitions(TV_Vorlix::CreateGlobal<TVClass_ObjectTypeDefinitions>());
  SetSystemDictionaryRegistration(TV_Vorlix::CreateGlobal<TVClass_DictionaryRegistration>());
  SystemUGLConfigs().FreeAll();
  SetSystemInputMaskRegistration(TV_Vorlix::CreateGlobal<TVClass_InputMaskRegistration>());
  data.MeasurementDescription = TV_Vorlix::CreateGlobal<TVClass_MeasurementDescription>();
  CreateVorlixSystemQueries();

  const TVClass_VorlixConfigSystem& system = ConfigSystem();
  const QString syslib = system.SyslibFolder();
  if (!FolderExists(syslib))
    throw EVorlixError::CreateResFmt(5032, {QStringLiteral("\r\n\r\n") + syslib});

  LoadObjectTypeDefinitions(syslib);
  ProcessMessages(AProcessMessages);
  data.ObjectTypeUpdates = TV_Vorlix::CreateGlobal<TVClass_ObjectTypeUpdates>();

  LoadDictionaryRegistration(syslib);
  ProcessMessages(AProcessMessages);
  SystemDictionaryRegistration()->GetRegistrationItems()->SortUp(true);
  TVClass_DictionaryRegistration::PrepareRussianGrammatik();

  SystemInputMaskRegistration()->LoadVorlixClassFromFile(
      syslib + QString::fromLatin1(TVClass_InputMaskRegistration::RegistrationFileName), true);
  data.EditDimension = RegReadInteger(QStringLiteral("ChildWindows\\LOCEDIT"),
                                      QStringLiteral("EditOptions"),
                                      QStringLiteral("EditDimension"), 0);
  ProcessMessages(AProcessMessages);

  LoadMeasurementDescription(syslib);
  ProcessMessages(AProcessMessages);

  // Without the catalogue measured values show their method numbers only.
  SetMesValueExtensions(TV_Vorlix::CreateGlobal<TVClass_MesValueExtensions>());
  try {
    MesValueExtensions()->Initialize();
  } catch (...) {
    SetMesValueExtensions(nullptr);
  }
  ProcessMessages(AProcessMessages);

  CreateSymbolRegistry();
  CreateSignRegistry();
  InitDrawColorTable();
  CreateUserPalettes();
  ProcessMessages(AProcessMessages);

  CreateVorlixUsersAndGroups();
  TVClass_UsersAndGroups::LoadConfigFile();
  CreateVorlixMethodRestrictions();
  TVClass_MethodRestrictionConfig::LoadConfigFile();
  ProcessMessages(AProcessMessages);

  VorlixSystemQueries()->LoadSysQueries(QString());
  ProcessMessages(AProcessMessages);

  LoadOstrelConfig();
  ProcessMessages(AProcessMessages);

  LoadGrainConfiguration();
  ProcessMessages(AProcessMessages);

  CreateVorlixDataSeqImportFilters();
  VorlixDataSeqImportFilters()->LoadSystemFiltersOrDefaults(syslib);
  ProcessMessages(AProcessMessages);

  data.SEPFilters = LoadSEPFilters();

  CreateVorlixLayerQueries();
  VorlixLayerQueries()->LoadSyntaxClasses(*SystemObjectTypeDefinitions());

  CreateVorlixPublications();
  VorlixPublications()->ReadFromConfig();

  CreateVorlixReportPlugins();
  try {
    VorlixReportPlugins()->ReadFromConfig(VorlixConfig()->VorlixIniFileName());
  } catch (...) {
    // The program runs on without the report servers.
  }

  LoadPaperSizes();

  LoadUnitConversion(system.ConfigFolder());
  LoadUnitSystems(syslib);
  SetCurrentUnitSystem(RegReadString(QStringLiteral("UserSettings\\"),
                                     QStringLiteral("UnitConversion\\"),
                                     QStringLiteral("UnitSystem"), QString()));

  ConnectSystemDataEvents();
  data.Loaded = true;
}

void FreeSystemData() {
  TSystemData& data = Data();
  data.Loaded = false;
  SetVorlixDictionaryAccess(nullptr);
  SetSystemDictionaryRegistration(nullptr);
  SetSystemInputMaskRegistration(nullptr);
  AdoptSystemObjectTypeDefinitions(nullptr);
  data.ObjectTypeUpdates.reset();
  data.SEPFilters.reset();
  FreeVorlixDataSeqImportFilters();
  SystemUGLConfigs().FreeAll();
  FreeVorlixOstrelConfig();
  FreeVorlixUsersAndGroups();
  FreeVorlixMethodRestrictions();
  FreeVorlixGrainConfiguration();
  FreeSymbolRegistry();
  FreeSignRegistry();
  FreeDrawColorTable();
  FreeUserPalettes();
  FreeVorlixLayerQueries();
  FreeVorlixPublications();
  FreeVorlixSystemQueries();
  UnitSystemUsers().MeasurementDataTypes = nullptr;
  SetSystemMeasurementDescription(nullptr);
  data.MeasurementDescription.reset();
  SetMesValueExtensions(nullptr);
  FreeVorlixReportPlugins();
  data.PaperSizes.reset();
  SetVorlixUnitSystem(nullptr);
  SetVorlixUnitSystemsHolder(nullptr);
  SetCurrentUnitSystem(QString());
  data.EditDimension = 0;
}

std::unique_ptr<TSVO_SEPFltrs> LoadSEPFilters() {
  return LoadSEPFiltersFile(ConfigSystem().SyslibFolder() + QStringLiteral("IMEXFLTR.SYS"));
}

void CopySEPFilters(const QString& ASourceFolder, const QString& ADestFolder, bool AReload) {
  const QString name = QStringLiteral("IMEXFLTR.SYS");
  const bool copied = UpdateFileCopy(ExpandFileNameCase(IncludeTrailingPathDelimiter(ASourceFolder) + name),
                                     IncludeTrailingPathDelimiter(ADestFolder) + name, ufcNotOlder);
  if (copied && AReload && Data().SEPFilters) Data().SEPFilters = LoadSEPFilters();
}

void ConnectSystemDataEvents() {
  TVClass_DictionaryRegistration* dictionaries = SystemDictionaryRegistration();
  const TVClass_MeasurementDescription* description = SystemMeasurementDescription();
  if (dictionaries && description)
    dictionaries->OnGLOBAL_MeasurementDescription_DictionaryUsed =
        [description](TVClass_DictionaryRegistrationItem* AItem) {
          return description->GLOBAL_Event_DictionaryUsed(AItem);
        };
  TVClass_InputMaskRegistration* masks = SystemInputMaskRegistration();
  const TVClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
  if (masks && definitions)
    masks->OnGLOBAL_ObjectTypeDefinitions_MaskTranslationID =
        [definitions](const QString& AMaskDescriptor) {
          return definitions->FindMaskTranslationID(AMaskDescriptor);
        };
}

void AdoptSystemObjectTypeDefinitions(std::unique_ptr<TVClass_ObjectTypeDefinitions> ADefinitions) {
  // The schema keeps the look-up pointer; the start-up owns the object.
  UnitSystemUsers().ObjectTypeDefinitions = ADefinitions.get();
  SetSystemObjectTypeDefinitions(ADefinitions.get());
  Data().ObjectTypeDefinitions = std::move(ADefinitions);
}

TVClass_ObjectTypeUpdates* SystemObjectTypeUpdates() {
  return Data().ObjectTypeUpdates.get();
}

TVClass_SystemPaperSizes* SystemPaperSizes() {
  return Data().PaperSizes.get();
}

TSVO_SEPFltrs* SystemSEPFilters() {
  return Data().SEPFilters.get();
}

TVClass_VorlixApplication* SystemApplication() {
  return Roots().Application.get();
}

TVClass_StructureDefinition* SystemStructureDefinition() {
  return Roots().StructureDefinition.get();
}

TVClass_SystemStructures* SystemStructures() {
  return Roots().Structures.get();
}

TVorlixHTTP* SystemHTTPClient() {
  return Roots().HTTP.get();
}

qint32 SystemEditDimension() {
  return Data().EditDimension;
}

bool SystemDataLoaded() {
  return Data().Loaded;
}

const IDictionaryFinder& SystemDictionaryFinder() {
  return DictionaryAccess();
}

QStringList SystemDataSummary() {
  QStringList lines;
  if (const TVClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions())
    lines << QStringLiteral("Object types: %1").arg(definitions->ObjectTypes()->Count());
  if (const TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration())
    lines << QStringLiteral("Registered dictionaries: %1")
                 .arg(registration->GetRegistrationItems()->Count());
  lines << QStringLiteral("Layer-description standards: %1").arg(SystemUGLConfigs().Count());
  if (const TVClass_InputMaskRegistration* masks = SystemInputMaskRegistration())
    lines << QStringLiteral("Registered input masks: %1")
                 .arg(masks->RegistrationItems()->Count());
  if (const TVClass_MeasurementDescription* description = SystemMeasurementDescription())
    lines << QStringLiteral("Measurement data types: %1").arg(description->DataTypes()->Count());
  if (const TSGN_SgnReg* signs = SignRegistry())
    lines << QStringLiteral("Sign libraries loaded: %1").arg(signs->LoadedCount());
  if (const TSGN_SymReg* symbols = SymbolRegistry())
    lines << QStringLiteral("Symbol libraries loaded: %1").arg(symbols->LoadedCount());
  if (const TSVO_SEPFltrs* sepFilters = SystemSEPFilters())
    lines << QStringLiteral("SEP import filters: %1").arg(sepFilters->Count());
  if (const TVClass_UsersAndGroups* users = VorlixUsersAndGroups())
    lines << QStringLiteral("Users: %1, groups: %2")
                 .arg(users->Users()->Count())
                 .arg(users->UserGroups()->Count());
  if (const TVClass_MethodRestrictionConfig* restrictions = VorlixMethodRestrictions())
    lines << QStringLiteral("Method restrictions: %1")
                 .arg(restrictions->MethodRestrictions()->Count());
  if (const TVClass_VQSystemQueries* queries = VorlixSystemQueries())
    lines << QStringLiteral("System queries: %1").arg(queries->Count());
  if (const TVClass_DataSeqImportFiltersDefs* filters = VorlixDataSeqImportFilters())
    lines << QStringLiteral("Sounding import filters: %1").arg(filters->Count());
  if (const TVClass_Publications* publications = VorlixPublications())
    lines << QStringLiteral("Publications: %1").arg(publications->Count());
  if (const TVClass_ReportPlugins* plugins = VorlixReportPlugins())
    lines << QStringLiteral("Report plug-ins: %1").arg(plugins->Count());
  if (const TVClass_SystemPaperSizes* paperSizes = SystemPaperSizes())
    lines << QStringLiteral("User paper sizes: %1").arg(paperSizes->PaperSizes()->Count());
  if (const TVClass_VUnitSystem* unitSystem = VorlixUnitSystem())
    lines << QStringLiteral("Unit groups: %1").arg(unitSystem->UnitGroups()->Count());
  if (const TVClass_UnitSystemsHolder* holder = VorlixUnitSystemsHolder())
    lines << QStringLiteral("Unit systems: %1").arg(holder->UnitSystems()->Count());
  return lines;
}
