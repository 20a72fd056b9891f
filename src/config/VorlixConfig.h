// The one configuration object of the installation: where the program keeps
// its data, every folder and file name derived from that, and the settings of
// the configuration ini "VORLIX.INI", read once at start into its five parts.
#pragma once

#include "core/TV_OBJ.h"

#include <memory>
#include <QString>
#include <QStringList>
#include <QVariantList>

class TExtIniFile;
class TVClass_DataseqCalculations;

// The system part: folders and switches of the ini section "System".
class TVClass_VorlixConfigSystem : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VorlixConfigSystem, TV_Vorlix)
public:
  void ReadFromVorlixIni(TExtIniFile& TheIniFile);

  // With a trailing delimiter; the application folder while none is set.
  QString ProgramDataFolder() const;
  void SetProgramDataFolder(const QString& AValue);
  QString ApplicationFolder() const { return FApplicationFolder; }
  void SetApplicationFolder(const QString& AValue);
  QString SyslibFolder() const { return FSyslibFolder; }
  bool SystemEdit() const { return FSystemEdit; }
  QString SystemPassword() const { return FSystemPassword; }
  bool SystemPasswordOK() const { return FSystemPasswordOK; }
  QString ExecuteFolder() const { return FExecuteFolder; }
  QString SystemLayoutList() const { return FSystemLayoutList; }
  bool ChangeUGLGUID() const { return FChangeUGLGUID; }
  bool EditOstrelConfig() const { return FEditOstrelConfig; }
  quint16 LongHelpShortCut() const { return FLongHelpShortCut; }
  QString InstallSource() const { return FInstallSource; }
  bool UserInterfaceEffects() const { return FUserInterfaceEffects; }
  QString GoogleAPIKey() const { return FGoogleAPIKey; }

  // Derived folders (each with a trailing delimiter) and files.
  QString LayoutFolder() const;
  QString QueryDefFolder() const;
  QString SourceFolder() const;
  QString CGMLibFolder() const;
  QString ConfigFolder() const;
  QString PluginFolder() const;
  QString PortalFolder() const;
  QString WebSitesFolder() const;
  QString WebTemplatesFolder() const;
  QString SRTMCacheFolder() const;
  QString MxDatabasesFolder() const;
  QString UpdateFolder() const;
  QString UpdateShuttleFolder() const;
  QString ShuttleFolder() const;
  QString EGISLayoutFolder() const;
  QString ObjectsLstFile() const;
  QString XMLTemplateFile() const;
  QString TMSConfigFile() const;
  QString GrainConfFile() const;
  QString VorlixGrainConfFile() const;
  QString OstrelConfFile() const;
  QString UsersAndGroupsConfFile() const;
  QString MethodRestrictionConfig() const;
  QString SEP3ConvConf() const;
  QString SurferTemplateFile() const;

  // False for an empty name; else whether it names the system layout list.
  bool FileIsSystemLayoutList(const QString& FileName) const;
  // The system password was entered: system objects become editable.
  void FreeLookSysObjects();

protected:
  void CreateRuntimeFields() override;

private:
  QString ProgramDataPath(const QString& AName) const;
  QString ConfigPath(const QString& AName) const;

  QString FProgramDataFolder;
  QString FApplicationFolder;
  QString FSyslibFolder;
  bool FSystemEdit = true;
  QString FSystemPassword;
  bool FSystemPasswordOK = false;
  QString FExecuteFolder;
  QString FSystemLayoutList;
  bool FChangeUGLGUID = false;
  bool FEditOstrelConfig = false;
  quint16 FLongHelpShortCut = 112;
  QString FInstallSource;
  bool FUserInterfaceEffects = true;
  QString FGoogleAPIKey;
};

// Settings of the ini section "Database".
class TVClass_VorlixConfigDatabase : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VorlixConfigDatabase, TV_Vorlix)
public:
  void ReadFromVorlixIni(TExtIniFile& TheIniFile);

  QString FDefaultDatabase;
  bool FIgnoreDefaultDatabase = false;
  bool FAutoSave = true;
  bool FAutoCalcTK25 = false;
  bool FAutoCalcTK25SetFalse = false;
  bool FCheckLastLayerDepth = false;
  bool FUserDatabases = true;
  bool FGeotechnicalProjectDialog = false;
  bool FGroundDescriptionUnitSymbol = false;
  bool FUseV78 = true;
  qint32 FQueryMesEditCount = 0;

protected:
  void CreateRuntimeFields() override;
};

struct TRolvaSettings {
  QString URL_PradisStreetList;
  QString URL_PradisAdressList;
  QString XTR_XML2DS_Streets;
  QString XTR_DS2XML_Streets;
  QString XTR_XML2DS_Adress;
  QString XTR_DS2XML_Adress;
};

struct TZIBOSettings {
  QString GISTK25;
  QString GISTK25Field;
  QString GISDGK5;
  QString GISDGK5Field;
  QString GISTK2;
  QString GISTK2Field;
};

// A statement with its values bound as parameters ":P0", ":P1", ...
struct TVorlixBoundSQL {
  QString SQL;
  QVariantList Params;
};

// Switches of the ini section "SpecialFunctions" for features made for
// particular organisations, and their settings.
class TVClass_VorlixConfigSpecialFunctions : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VorlixConfigSpecialFunctions, TV_Vorlix)
public:
  void ReadFromVorlixIni(TExtIniFile& TheIniFile);

  bool ShowMethod_JEPOYRENImportExtData() const {
    return FNetworkJEPO || FNetworkYREN || FNetworkRWPKB;
  }
  // The statements of "NIPROGetHoehe" and "NIPROGetGemarkung" for a point,
  // with the coordinates as numeric parameters in place of the statement's
  // placeholders. An empty statement raises text 5607 with the key name.
  TVorlixBoundSQL NIPROGetHoeheSQL(double X, double Y) const;
  TVorlixBoundSQL NIPROGetGemarkungSQL(double X, double Y) const;

  bool FNetworkKRT = false;
  bool FNetworkRolva = false;
  bool FNetworkJEPO = false;
  bool FNetworkYREN = false;
  bool FNetworkRWPKB = false;
  bool FNetworkZIBO = false;
  bool FNetworkXAFE = false;
  bool FNetworkMOTRAS = false;
  bool FNetworkKZAM = false;
  bool FTalgenbund = false;
  bool FNetworkPellwyn = false;
  bool FNetworkQR = false;
  bool FNetworkDRUQE = false;
  bool FLaborSolution = false;
  bool FDBSep3Convert = false;
  bool FObjectCompare = false;
  QString FNIPROGetHoehe;
  QString FNIPROGetGemarkung;
  QString FHOQA_WFM_FireDACConnection;
  QString FHOQA_WFM_Procedure;
  TRolvaSettings RolvaSettings;
  TZIBOSettings ZiboSettings;

protected:
  void CreateRuntimeFields() override;
};

// The dictionaries the current user may edit (section "DictionaryEdit").
class TVClass_VorlixConfigDictionaryEdit : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VorlixConfigDictionaryEdit, TV_Vorlix)
public:
  void ReadFromVorlixIni(TExtIniFile& TheIniFile);
  bool CanEditDictionary(const QString& Desc) const;

  QStringList Dictionaries;

protected:
  void CreateRuntimeFields() override { Dictionaries.clear(); }
};

// Input category per object type (section "InputCategories").
class TVClass_VorlixConfigInputCategories : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VorlixConfigInputCategories, TV_Vorlix)
public:
  void ReadFromVorlixIni(TExtIniFile& TheIniFile);
  QString ObjectTypeInputCategory(const QString& ObjectTypeDesc) const;

  QStringList Categories;

protected:
  void CreateRuntimeFields() override { Categories.clear(); }
};

enum class TDataseqCalculationType : quint8 { tdsct_layout = 0, tdsct_formula = 1 };

// One data-sequence calculation offered to the user: a layout file that
// computes the sequence, or a formula.
class TVClass_DataseqCalculation : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DataseqCalculation, TV_Vorlix)
public:
  QString Name() const { return GetPVString(1); }
  void SetName(const QString& AValue) { SetPVString(1, AValue); }
  TDataseqCalculationType CalculationType() const {
    return static_cast<TDataseqCalculationType>(GetPVByte(2));
  }
  void SetCalculationType(TDataseqCalculationType AValue) {
    SetPVByte(2, static_cast<quint8>(AValue));
  }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override;
};

class TVClass_DataseqCalculations : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DataseqCalculations, TV_Vorlix)
public:
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_VorlixConfig : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VorlixConfig, TV_Vorlix)
public:
  ~TVClass_VorlixConfig() override;

  TVClass_VorlixConfigSystem* ConfigSystem() const;
  TVClass_VorlixConfigDatabase* ConfigDatabase() const;
  TVClass_VorlixConfigSpecialFunctions* ConfigSpecialFunctions() const;
  TVClass_VorlixConfigDictionaryEdit* ConfigDictionaryEdit() const;
  TVClass_VorlixConfigInputCategories* ConfigInputCategories() const;

  void InitPaths(const QString& AProgramDataFolder);
  void InitFolders(const QString& AProgramDataFolder);
  void ReadVorlixIni();
  void RefreshSystemDatabases();
  void ReadRolvaSettings(TExtIniFile& TheIniFile);
  void ReadZiboSettings(TExtIniFile& TheIniFile);
  void ReadDataseqCalculations(const QStringList& List);

  QString VorlixIniFileName() const { return FVorlixIniFileName; }
  // The folder of the program file, with a trailing delimiter.
  QString ExecuteFolder() const { return FExecuteFolder; }
  QString SystemConfigFile() const;
  // Names of the connection files "*.CON" of the configuration folder, each
  // up to its first "."; rebuilt on every call.
  QStringList SystemDataBases();

  bool AllowProjectCreateInDatabase(const QString& DBName) const;
  bool CanEditDictionary(const QString& Desc) const;
  void WriteString(const QString& Section, const QString& Ident, const QString& Value);
  void SaveVorlixIniFile(const QString& AFileName);

  // Starts the outside map viewer command AName of section "Zovar" for a
  // project and object; false when the command is not configured. The values
  // go into the arguments of the configured command and never change which
  // program runs or how many arguments it gets.
  bool StartZovarCommand(const QString& AName, const QString& AProjectID,
                         const QString& ALocationID) const;

  TExtIniFile* IniFile() const { return FIniFile.get(); }
  TVClass_DataseqCalculations* DataseqCalculations() const { return FDataseqCalculations.get(); }

  QStringList SystemDatabasesGroups;
  QStringList DBCreateList;
  QStringList DBHiddenList;
  QStringList DatTypesOrder;
  QStringList TextMacros;
  QStringList ZovarCommands;
  QStringList SystemLayoutLists;
  QStringList SystemLayoutFolders;
  QStringList ProjectHistoryList;
  QStringList GraphicHistoryList;
  QStringList LayoutTypesList;
  QString LocalRTFFolder;
  QString OstrelDefaultUnitSystem;

protected:
  void InitClassProperties() override;
  void CreateRuntimeFields() override;

private:
  std::unique_ptr<TExtIniFile> FIniFile;
  QString FVorlixIniFileName;
  QString FExecuteFolder;
  QStringList FSystemDataBases;
  std::unique_ptr<TVClass_DataseqCalculations> FDataseqCalculations;
};

// The global configuration object; nil before CreateVorlixConfig and after
// FreeVorlixConfig.
TVClass_VorlixConfig* VorlixConfig();
// Creates the configuration for the program-data folder (empty: decided from
// the start, see InitFolders), reads the ini and sets the short date format.
void CreateVorlixConfig(const QString& AProgramDataFolder);
void FreeVorlixConfig();

// Every "$%VORLIXROOT$" (case ignored) replaced by the program-data folder with
// its trailing delimiter, whatever follows: the plain expansion some ini keys use.
QString ExpandVorlixRootMacroPlain(const QString& APath);

// First start: copies the default configuration ini shipped with the program
// into the program-data folder when that has none; true when it did.
bool InstallDefaultConfiguration(const QString& AProgramDataFolder);
