#include "config/VorlixConfig.h"

#include "app/VorlixAutomationFlags.h"
#include "config/VorlixRootMacro.h"
#include "config/VorlixStartInfo.h"
#include "core/VorlixStringTables.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixFormatSettings.h"
#include "util/VorlixIniFile.h"
#include "util/VorlixIOUtils.h"
#include "util/VorlixRegistry.h"
#include "util/VorlixShell.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_VorlixConfigSystem, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_VorlixConfigDatabase, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_VorlixConfigSpecialFunctions, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_VorlixConfigDictionaryEdit, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_VorlixConfigInputCategories, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_VorlixConfig, TV_Vorlix, {})
// clang-format on

namespace {

const QString VorlixIniName = QStringLiteral("VORLIX.INI");
const QString RootMacro = QStringLiteral("$%VORLIXROOT$");

std::unique_ptr<TVClass_VorlixConfig> GVorlixConfig;

// Where an installation path enters the program: runs of delimiters become
// one, "\" becomes "/" and existing names are found in any letter case.
QString SystemPath(const QString& APath) {
  QString path;
  path.reserve(APath.size());
  for (QChar c : APath) {
    if (IsPathDelimiter(c) && !path.isEmpty() && IsPathDelimiter(path.back())) continue;
    path += c;
  }
  return ExpandFileNameCase(path);
}

QString SystemFolder(const QString& APath) {
  return IncludeTrailingPathDelimiter(SystemPath(APath));
}

// A build tree keeps the program's data beside its binaries, as an installed
// program of the original platform did; an installed program uses the user's
// data folder.
bool IsBuildTree(const QString& AApplicationFolder) {
  return QFile::exists(AApplicationFolder + QStringLiteral("CMakeCache.txt"));
}

} // namespace

// ---------------------------------------------------------------------------
// Path macro, plain form

QString ExpandVorlixRootMacroPlain(const QString& APath) {
  if (!APath.contains(RootMacro, Qt::CaseInsensitive)) return APath;
  QString folder;
  if (TVClass_VorlixConfig* config = VorlixConfig())
    folder = config->ConfigSystem()->ProgramDataFolder();
  else
    folder = IncludeTrailingPathDelimiter(VorlixRootFolder());
  return ReplaceAllTextIgnoreCase(APath, RootMacro, folder);
}

// ---------------------------------------------------------------------------
// System part

void TVClass_VorlixConfigSystem::CreateRuntimeFields() {
  FProgramDataFolder.clear();
  FApplicationFolder.clear();
  FSyslibFolder.clear();
  FSystemEdit = true;
  FSystemPassword.clear();
  FSystemPasswordOK = false;
  FExecuteFolder.clear();
  FSystemLayoutList.clear();
  FChangeUGLGUID = false;
  FEditOstrelConfig = false;
  FLongHelpShortCut = 112;
  FInstallSource.clear();
  FUserInterfaceEffects = true;
  FGoogleAPIKey.clear();
}

QString TVClass_VorlixConfigSystem::ProgramDataFolder() const {
  return FProgramDataFolder.isEmpty() ? FApplicationFolder : FProgramDataFolder;
}

void TVClass_VorlixConfigSystem::SetProgramDataFolder(const QString& AValue) {
  FProgramDataFolder = SystemFolder(AValue);
}

void TVClass_VorlixConfigSystem::SetApplicationFolder(const QString& AValue) {
  FApplicationFolder = SystemFolder(AValue);
}

void TVClass_VorlixConfigSystem::ReadFromVorlixIni(TExtIniFile& TheIniFile) {
  QStringList values;
  TheIniFile.ReadSectionValues(QStringLiteral("System"), values);
  auto value = [&values](const char* AName) {
    return ValueOfName(values, QString::fromLatin1(AName));
  };

  const QString programData = value("ProgramData");
  if (!programData.isEmpty()) SetProgramDataFolder(programData);

  const QString sysPath = value("SysPath");
  const QString syslib = sysPath.isEmpty() ? ProgramDataFolder() + QStringLiteral("SYSLIB")
                                           : ExpandVorlixRootMacroPlain(sysPath);
  FSyslibFolder = SystemFolder(ExcludeTrailingPathDelimiter(syslib));

  FSystemEdit = ReadBoolValueNotFalse(values, QStringLiteral("SysObjChange"), FSystemEdit);
  FSystemPassword = value("SysPassword");
  FExecuteFolder = value("ExecutePath");
  FSystemLayoutList = value("SysVUZ");
  FChangeUGLGUID = ReadBoolValue(values, QStringLiteral("ChangeUGLGUID"), FChangeUGLGUID);
  FEditOstrelConfig = ReadBoolValue(values, QStringLiteral("EditOstrelConfig"), FEditOstrelConfig);
  const QString installSource = value("InstallSource");
  FInstallSource = installSource.isEmpty() ? QString() : SystemFolder(installSource);

  // "F1" to "F12"; only the two characters after the "F" count.
  const QString helpKey = value("LongHelpShortCut");
  if (helpKey.startsWith(u'F')) {
    bool ok = false;
    const qint32 n = helpKey.mid(1, 2).toInt(&ok);
    if (ok && n >= 1 && n <= 12) FLongHelpShortCut = static_cast<quint16>(111 + n);
  }
  ::LongHelpShortCut = FLongHelpShortCut;

  FUserInterfaceEffects =
      ReadBoolValueNotFalse(values, QStringLiteral("UserInterfaceEffects"), FUserInterfaceEffects);
  FGoogleAPIKey = value("GoogleAPIKey");
}

QString TVClass_VorlixConfigSystem::ProgramDataPath(const QString& AName) const {
  return SystemPath(ProgramDataFolder() + AName);
}

QString TVClass_VorlixConfigSystem::ConfigPath(const QString& AName) const {
  return SystemPath(ConfigFolder() + AName);
}

QString TVClass_VorlixConfigSystem::LayoutFolder() const {
  return ProgramDataPath(QStringLiteral("LAYOUTS\\"));
}
QString TVClass_VorlixConfigSystem::QueryDefFolder() const {
  return ProgramDataPath(QStringLiteral("QUERYDEF\\"));
}
QString TVClass_VorlixConfigSystem::SourceFolder() const {
  return ProgramDataPath(QStringLiteral("SOURCE\\"));
}
QString TVClass_VorlixConfigSystem::CGMLibFolder() const {
  return ProgramDataPath(QStringLiteral("CGMLIB\\"));
}
QString TVClass_VorlixConfigSystem::ConfigFolder() const {
  return ProgramDataPath(QStringLiteral("CONFIG\\"));
}
QString TVClass_VorlixConfigSystem::PluginFolder() const {
  return ProgramDataPath(QStringLiteral("PLUGIN\\"));
}
QString TVClass_VorlixConfigSystem::PortalFolder() const {
  return ProgramDataPath(QStringLiteral("PORTAL\\"));
}
QString TVClass_VorlixConfigSystem::WebSitesFolder() const {
  return SystemPath(PortalFolder() + QStringLiteral("WEBSITES\\"));
}
QString TVClass_VorlixConfigSystem::WebTemplatesFolder() const {
  return SystemPath(PortalFolder() + QStringLiteral("TEMPLATES\\"));
}
QString TVClass_VorlixConfigSystem::SRTMCacheFolder() const {
  return ProgramDataPath(QStringLiteral("EGIS\\SRTMCACHE\\"));
}
QString TVClass_VorlixConfigSystem::MxDatabasesFolder() const {
  return ProgramDataPath(QStringLiteral("databases\\"));
}
QString TVClass_VorlixConfigSystem::UpdateFolder() const {
  return ProgramDataPath(QStringLiteral("UPDATE\\"));
}
QString TVClass_VorlixConfigSystem::UpdateShuttleFolder() const {
  return ProgramDataPath(QStringLiteral("UPDATESHUTTLE\\"));
}
QString TVClass_VorlixConfigSystem::ShuttleFolder() const {
  return ProgramDataPath(QStringLiteral("SHUTTLE\\"));
}
QString TVClass_VorlixConfigSystem::EGISLayoutFolder() const {
  return ProgramDataPath(QStringLiteral("EGIS\\LAYOUTS\\"));
}
QString TVClass_VorlixConfigSystem::ObjectsLstFile() const {
  return ProgramDataPath(QStringLiteral("OBJECTS.LST"));
}
QString TVClass_VorlixConfigSystem::XMLTemplateFile() const {
  return ConfigPath(QStringLiteral("XMLTemplates.vxc"));
}
QString TVClass_VorlixConfigSystem::TMSConfigFile() const {
  return ConfigPath(QStringLiteral("TMSConfig.cfg"));
}
QString TVClass_VorlixConfigSystem::GrainConfFile() const {
  return ConfigPath(QStringLiteral("GrainConf.vxc"));
}
QString TVClass_VorlixConfigSystem::VorlixGrainConfFile() const {
  return GrainConfFile();
}
QString TVClass_VorlixConfigSystem::OstrelConfFile() const {
  return ConfigPath(QStringLiteral("OstrelConfig.set"));
}
QString TVClass_VorlixConfigSystem::UsersAndGroupsConfFile() const {
  return ConfigPath(QStringLiteral("UsersAndGroups.set"));
}
QString TVClass_VorlixConfigSystem::MethodRestrictionConfig() const {
  return ConfigPath(QStringLiteral("MethodRestrictions.set"));
}
QString TVClass_VorlixConfigSystem::SEP3ConvConf() const {
  return ConfigPath(QStringLiteral("ABDBSEP3.CNV"));
}
QString TVClass_VorlixConfigSystem::SurferTemplateFile() const {
  return ConfigPath(QStringLiteral("InterpolationTemplates.set"));
}

bool TVClass_VorlixConfigSystem::FileIsSystemLayoutList(const QString& FileName) const {
  if (FileName.isEmpty()) return false;
  return SystemPath(FileName).compare(SystemPath(FSystemLayoutList), Qt::CaseInsensitive) == 0;
}

void TVClass_VorlixConfigSystem::FreeLookSysObjects() {
  FSystemEdit = true;
  FSystemPasswordOK = true;
}

// ---------------------------------------------------------------------------
// The configuration object

TVClass_VorlixConfig::~TVClass_VorlixConfig() = default;

void TVClass_VorlixConfig::InitClassProperties() {
  inherited::InitClassProperties();
  InitVorlixClass<TVClass_VorlixConfigSystem>(1);
  InitVorlixClass<TVClass_VorlixConfigDatabase>(2);
  InitVorlixClass<TVClass_VorlixConfigSpecialFunctions>(3);
  InitVorlixClass<TVClass_VorlixConfigDictionaryEdit>(4);
  InitVorlixClass<TVClass_VorlixConfigInputCategories>(5);
}

void TVClass_VorlixConfig::CreateRuntimeFields() {
  FIniFile.reset();
  FVorlixIniFileName.clear();
  FExecuteFolder.clear();
  FSystemDataBases.clear();
  for (QStringList* list : {&SystemDatabasesGroups, &DBCreateList, &DBHiddenList, &DatTypesOrder,
                            &TextMacros, &ZovarCommands, &SystemLayoutLists, &SystemLayoutFolders,
                            &ProjectHistoryList, &GraphicHistoryList, &LayoutTypesList})
    list->clear();
  FDataseqCalculations = TV_Vorlix::CreateRuntime<TVClass_DataseqCalculations>();
  LocalRTFFolder.clear();
  OstrelDefaultUnitSystem.clear();
}

TVClass_VorlixConfigSystem* TVClass_VorlixConfig::ConfigSystem() const {
  return GetChild<TVClass_VorlixConfigSystem>(1);
}
TVClass_VorlixConfigDatabase* TVClass_VorlixConfig::ConfigDatabase() const {
  return GetChild<TVClass_VorlixConfigDatabase>(2);
}
TVClass_VorlixConfigSpecialFunctions* TVClass_VorlixConfig::ConfigSpecialFunctions() const {
  return GetChild<TVClass_VorlixConfigSpecialFunctions>(3);
}
TVClass_VorlixConfigDictionaryEdit* TVClass_VorlixConfig::ConfigDictionaryEdit() const {
  return GetChild<TVClass_VorlixConfigDictionaryEdit>(4);
}
TVClass_VorlixConfigInputCategories* TVClass_VorlixConfig::ConfigInputCategories() const {
  return GetChild<TVClass_VorlixConfigInputCategories>(5);
}

void TVClass_VorlixConfig::InitPaths(const QString& AProgramDataFolder) {
  InitFolders(AProgramDataFolder);
  FVorlixIniFileName = SystemPath(ConfigSystem()->ProgramDataFolder() + VorlixIniName);
}

void TVClass_VorlixConfig::InitFolders(const QString& AProgramDataFolder) {
  TVClass_VorlixConfigSystem* system = ConfigSystem();
  const QString programFile = SystemPath(ProgramFileName());
  FExecuteFolder = ExtractFilePath(programFile);
  system->SetApplicationFolder(ExtractFilePath(ExcludeTrailingPathDelimiter(FExecuteFolder)));

  if (!AProgramDataFolder.isEmpty()) {
    system->SetProgramDataFolder(AProgramDataFolder);
    return;
  }
  if (AutomationStart) {
    const QString folder = RegReadString(QString(), QStringLiteral("COMServer"),
                                         QStringLiteral("ApplicationFolder"), QString());
    if (FolderExists(folder)) {
      system->SetProgramDataFolder(folder);
      return;
    }
  } else {
    VORLIX_StartInfo startInfo;
    ParseStartInfo(startInfo);
    if (!startInfo.AF_Folder.isEmpty()) {
      system->SetProgramDataFolder(startInfo.AF_Folder);
      return;
    }
  }
  const QString rootVariable = qEnvironmentVariable("VORLIX_ROOT");
  if (!rootVariable.isEmpty()) {
    system->SetProgramDataFolder(rootVariable);
    return;
  }
  if (!IsBuildTree(system->ApplicationFolder()))
    system->SetProgramDataFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  // A build tree: the application folder serves.
}

void TVClass_VorlixConfig::ReadVorlixIni() {
  FIniFile = std::make_unique<TExtIniFile>(FVorlixIniFileName);
  TExtIniFile& ini = *FIniFile;

  ConfigSystem()->ReadFromVorlixIni(ini);
  ConfigDatabase()->ReadFromVorlixIni(ini);
  TVClass_VorlixConfigSpecialFunctions* special = ConfigSpecialFunctions();
  special->ReadFromVorlixIni(ini);
  if (special->FNetworkRolva) ReadRolvaSettings(ini);
  if (special->FNetworkZIBO) ReadZiboSettings(ini);
  ConfigDictionaryEdit()->ReadFromVorlixIni(ini);
  ConfigInputCategories()->ReadFromVorlixIni(ini);

  ini.ReadSectionValuesReduced(QStringLiteral("SystemDataBasesGroups"), SystemDatabasesGroups);
  SystemDatabasesGroups.sort(Qt::CaseInsensitive);
  ini.ReadSectionValuesReduced(QStringLiteral("DBCreateList"), DBCreateList);
  ini.ReadSectionValuesReduced(QStringLiteral("DBHiddenList"), DBHiddenList);
  ini.ReadSectionValues(QStringLiteral("DatTypesOrder"), DatTypesOrder);
  ini.ReadSectionValues(QStringLiteral("TextMacros"), TextMacros);
  ini.ReadSectionValues(QStringLiteral("Zovar"), ZovarCommands);

  QStringList calculations;
  ini.ReadSectionValuesReduced(QStringLiteral("DataSequenceCalculation"), calculations);
  ReadDataseqCalculations(calculations);

  const QString localRTF =
      ini.ReadString(QStringLiteral("Help"), QStringLiteral("LocalRTF"), QString());
  LocalRTFFolder =
      localRTF.isEmpty() ? QString() : SystemFolder(ExpandVorlixRootMacroPlain(localRTF));
  OstrelDefaultUnitSystem =
      ini.ReadString(QStringLiteral("Ostrel"), QStringLiteral("DefaultUnitSystem"), QString());

  // The expansion applies to the list text as a whole.
  auto readExpandedValues = [&ini](const QString& ASection, QStringList& AList) {
    ini.ReadSectionValuesReduced(ASection, AList);
    const QString text = ExpandVorlixRootMacroPlain(AList.join(u'\n'));
    AList = AList.isEmpty() ? QStringList() : text.split(u'\n');
  };
  readExpandedValues(QStringLiteral("LayoutLists"), SystemLayoutLists);
  readExpandedValues(QStringLiteral("LayoutFolders"), SystemLayoutFolders);
}

void TVClass_VorlixConfig::RefreshSystemDatabases() {
  SystemDatabasesGroups.clear();
  TExtIniFile ini(FVorlixIniFileName);
  ini.ReadSectionValuesReduced(QStringLiteral("SystemDataBasesGroups"), SystemDatabasesGroups);
}

void TVClass_VorlixConfig::ReadRolvaSettings(TExtIniFile& TheIniFile) {
  const QString section = QStringLiteral("SpecialFunctions");
  auto read = [&](const char* AKey) {
    return TheIniFile.ReadString(section, QString::fromLatin1(AKey), QString());
  };
  TRolvaSettings& s = ConfigSpecialFunctions()->RolvaSettings;
  s.URL_PradisStreetList = read("URL_Pradis_Streets");
  s.URL_PradisAdressList = read("URL_Pradis_AdressList");
  s.XTR_XML2DS_Streets = ExpandVorlixRootMacro(read("XTR_XmlToDS_Streets"));
  s.XTR_DS2XML_Streets = ExpandVorlixRootMacro(read("XTR_DSToXML_Streets"));
  s.XTR_XML2DS_Adress = ExpandVorlixRootMacro(read("XTR_XmlToDS_Adress"));
  s.XTR_DS2XML_Adress = ExpandVorlixRootMacro(read("XTR_DSToXML_Adress"));
}

void TVClass_VorlixConfig::ReadZiboSettings(TExtIniFile& TheIniFile) {
  const QString section = QStringLiteral("SpecialFunctions");
  auto read = [&](const char* AKey) {
    return TheIniFile.ReadString(section, QString::fromLatin1(AKey), QString());
  };
  TZIBOSettings& s = ConfigSpecialFunctions()->ZiboSettings;
  s.GISTK25 = ExpandVorlixRootMacro(read("GISTK25"));
  s.GISTK25Field = read("GISTK25FIELD");
  s.GISDGK5 = ExpandVorlixRootMacro(read("GISDGK5"));
  s.GISDGK5Field = read("GISDGK5FIELD");
  s.GISTK2 = ExpandVorlixRootMacro(read("GISTK2"));
  s.GISTK2Field = read("GISTK2FIELD");
}

QString TVClass_VorlixConfig::SystemConfigFile() const {
  return SystemPath(ConfigSystem()->ConfigFolder() + QStringLiteral("SystemConfig.sys"));
}

QStringList TVClass_VorlixConfig::SystemDataBases() {
  FSystemDataBases.clear();
  QStringList files;
  const QString folder = ConfigSystem()->ConfigFolder();
  if (FolderExists(folder)) FindFilesInFolders(folder, QStringLiteral("*.CON"), files, false);
  QStringList names;
  for (const QString& file : files) {
    const QString name = StrBeforeChar(ExtractFileName(file), u'.', true);
    if (!names.contains(name, Qt::CaseInsensitive)) names.append(name);
  }
  names.sort(Qt::CaseInsensitive);
  FSystemDataBases = names;
  return FSystemDataBases;
}

bool TVClass_VorlixConfig::AllowProjectCreateInDatabase(const QString& DBName) const {
  return DBCreateList.isEmpty() || DBCreateList.contains(DBName, Qt::CaseInsensitive);
}

bool TVClass_VorlixConfig::CanEditDictionary(const QString& Desc) const {
  if (ConfigSystem()->SystemEdit()) return true;
  return ConfigDictionaryEdit()->CanEditDictionary(Desc);
}

void TVClass_VorlixConfig::WriteString(const QString& Section, const QString& Ident,
                                       const QString& Value) {
  if (!FIniFile) FIniFile = std::make_unique<TExtIniFile>(FVorlixIniFileName);
  FIniFile->WriteString(Section, Ident, Value);
}

void TVClass_VorlixConfig::SaveVorlixIniFile(const QString& /*AFileName*/) {
  if (FIniFile) FIniFile->UpdateFile();
}

bool TVClass_VorlixConfig::StartZovarCommand(const QString& AName, const QString& AProjectID,
                                             const QString& ALocationID) const {
  const QString commandLine = ValueOfName(ZovarCommands, AName).trimmed();
  if (commandLine.isEmpty()) return false;
  // Split first, then fill in the values: a value is always one argument.
  QStringList arguments = QProcess::splitCommand(commandLine);
  if (arguments.isEmpty()) return false;
  for (QString& argument : arguments) {
    argument = ExpandVorlixRootMacro(argument);
    argument.replace(QStringLiteral("*PRJ_ID*"), AProjectID);
    argument.replace(QStringLiteral("*LOC_ID*"), ALocationID);
  }
  const QString program = arguments.takeFirst();
  RunProcess(program, arguments, false);
  return true;
}

// ---------------------------------------------------------------------------
// The global object

TVClass_VorlixConfig* VorlixConfig() {
  return GVorlixConfig.get();
}

void CreateVorlixConfig(const QString& AProgramDataFolder) {
  FreeVorlixConfig();
  auto config = TV_Vorlix::CreateRoot<TVClass_VorlixConfig>();
  config->InitPaths(AProgramDataFolder);
  // Reads of the ini already expand the macro against this configuration.
  GVorlixConfig = std::move(config);
  try {
    GVorlixConfig->ReadVorlixIni();
  } catch (...) {
    GVorlixConfig.reset();
    throw;
  }
  InitDateOrder();
}

void FreeVorlixConfig() {
  GVorlixConfig.reset();
}

bool InstallDefaultConfiguration(const QString& AProgramDataFolder) {
  const QString iniFile =
      SystemPath(IncludeTrailingPathDelimiter(AProgramDataFolder) + VorlixIniName);
  if (FileExists(iniFile)) return false;
  ForceFileFolder(iniFile);
  CopyFileNormalAttr(QStringLiteral(":/system/VORLIX.INI"), iniFile);
  return true;
}
