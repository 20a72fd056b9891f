// The configuration object: folders, the path macro and the settings of the
// configuration ini.
#include "VorlixConfigTestSupport.h"

#include "app/VorlixAutomationFlags.h"
#include "config/VorlixConfig.h"
#include "config/VorlixRootMacro.h"
#include "core/VorlixStringTables.h"
#include "util/V3_TC.h"
#include "util/VorlixError.h"
#include "util/VorlixRegistry.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

using Config = ConfigFixture;

// ---------------------------------------------------------------------------
// Folders

TEST_F(Config, BuildTreeKeepsItsDataBesideTheProgram) {
  qunsetenv("VORLIX_ROOT");
  WriteFile("app/CMakeCache.txt", "");
  CreateVorlixConfig(QString());
  const TVClass_VorlixConfigSystem& system = *VorlixConfig()->ConfigSystem();
  const QString app = Path("app") + u'/';
  EXPECT_EQ(VorlixConfig()->ExecuteFolder(), Path("app/bin") + u'/');
  EXPECT_EQ(system.ApplicationFolder(), app);
  EXPECT_EQ(system.ProgramDataFolder(), app);
  EXPECT_EQ(VorlixConfig()->VorlixIniFileName(), app + "VORLIX.INI");
  EXPECT_EQ(system.ConfigFolder(), app + "CONFIG/");
  EXPECT_EQ(system.SyslibFolder(), app + "SYSLIB/");
  EXPECT_EQ(VorlixConfig()->SystemConfigFile(), app + "CONFIG/SystemConfig.sys");
}

TEST_F(Config, InstalledProgramUsesTheUserDataFolder) {
  qunsetenv("VORLIX_ROOT");
  CreateVorlixConfig(QString());
  EXPECT_EQ(VorlixConfig()->ConfigSystem()->ProgramDataFolder(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/');
}

TEST_F(Config, FolderChoiceInOrder) {
  WriteFile("af/x", "");
  WriteFile("arg/x", "");
  WriteFile("com/x", "");
  const QString af = Path("af") + u'/';

  // The environment variable, unless "-af" names an existing folder.
  CreateVorlixConfig(QString());
  EXPECT_EQ(VorlixConfig()->ConfigSystem()->ProgramDataFolder(), Root);
  SetCommandLineArguments({Path("app/bin/vorlix"), "-af" + Path("af")});
  CreateVorlixConfig(QString());
  EXPECT_EQ(VorlixConfig()->ConfigSystem()->ProgramDataFolder(), af);
  EXPECT_EQ(VorlixConfig()->VorlixIniFileName(), af + "VORLIX.INI");
  SetCommandLineArguments({Path("app/bin/vorlix"), "-af", Path("af")});
  CreateVorlixConfig(QString());
  EXPECT_EQ(VorlixConfig()->ConfigSystem()->ProgramDataFolder(), Root);

  // The caller's folder wins over all.
  CreateVorlixConfig(Path("arg"));
  EXPECT_EQ(VorlixConfig()->ConfigSystem()->ProgramDataFolder(), Path("arg") + u'/');

  // Started by automation: the settings name the folder, the command line is not read.
  SetCommandLineArguments({Path("app/bin/vorlix"), "-af" + Path("af")});
  RegWriteString(QString(), "COMServer", "ApplicationFolder", Path("com"));
  AutomationStart = true;
  CreateVorlixConfig(QString());
  AutomationStart = false;
  EXPECT_EQ(VorlixConfig()->ConfigSystem()->ProgramDataFolder(), Path("com") + u'/');
}

TEST_F(Config, ProgramDataKeyMovesDerivedFoldersButNotTheIni) {
  WriteFile("other/CONFIG/Main.CON", "");
  TVClass_VorlixConfig& config = ConfigWithIni("[System]\nProgramData=" + Path("other").toUtf8());
  const TVClass_VorlixConfigSystem& system = *config.ConfigSystem();
  const QString other = Path("other") + u'/';
  EXPECT_EQ(system.ProgramDataFolder(), other);
  EXPECT_EQ(system.ConfigFolder(), other + "CONFIG/");
  EXPECT_EQ(system.SyslibFolder(), other + "SYSLIB/");
  EXPECT_EQ(system.LayoutFolder(), other + "LAYOUTS/");
  EXPECT_EQ(system.WebSitesFolder(), other + "PORTAL/WEBSITES/");
  EXPECT_EQ(system.MxDatabasesFolder(), other + "databases/");
  EXPECT_EQ(system.UsersAndGroupsConfFile(), other + "CONFIG/UsersAndGroups.set");
  EXPECT_EQ(config.VorlixIniFileName(), Root + "VORLIX.INI");
  EXPECT_EQ(config.SystemDataBases(), QStringList{"Main"});
}

TEST_F(Config, ExistingFoldersAndFilesAreFoundInAnyLetterCase) {
  WriteFile("data/Config/UsersAndGroups.SET", "");
  WriteFile("data/Layouts/x", "");
  TVClass_VorlixConfig& config = ConfigWithIni("");
  const TVClass_VorlixConfigSystem& system = *config.ConfigSystem();
  EXPECT_EQ(system.ConfigFolder(), Root + "Config/");
  EXPECT_EQ(system.UsersAndGroupsConfFile(), Root + "Config/UsersAndGroups.SET");
  EXPECT_EQ(system.LayoutFolder(), Root + "Layouts/");
  // Names that do not exist keep the form the installation gives them.
  EXPECT_EQ(system.PluginFolder(), Root + "PLUGIN/");
}

TEST_F(Config, SystemDatabasesAreTheConnectionFiles) {
  WriteFile("data/CONFIG/Site.North.CON", "");
  WriteFile("data/CONFIG/Main.CON", "");
  WriteFile("data/CONFIG/lower.con", "");
  WriteFile("data/CONFIG/Notes.txt", "");
  WriteFile("data/CONFIG/sub/Deep.CON", "");
  TVClass_VorlixConfig& config = ConfigWithIni("");
  EXPECT_EQ(config.SystemDataBases(), QStringList({"lower", "Main", "Site"}));
  WriteFile("data/CONFIG/Archive.CON", "");
  EXPECT_EQ(config.SystemDataBases(), QStringList({"Archive", "lower", "Main", "Site"}));
}

TEST_F(Config, FirstStartCopiesTheDefaultIni) {
  const QString folder = Path("fresh");
  EXPECT_TRUE(InstallDefaultConfiguration(folder));
  QFile ini(folder + "/VORLIX.INI");
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ini.readAll().contains("[System]"));
  ini.close();
  // An existing ini, in whatever case, is the user's and stays.
  WriteFile("kept/vorlix.ini", "[System]\nSysObjChange=0\n");
  EXPECT_FALSE(InstallDefaultConfiguration(Path("kept")));
  EXPECT_FALSE(QFile::exists(Path("kept/VORLIX.INI")));
  CreateVorlixConfig(folder);
  EXPECT_TRUE(VorlixConfig()->ConfigSystem()->SystemEdit());
  EXPECT_EQ(VorlixConfig()->ConfigSystem()->SyslibFolder(), folder + "/SYSLIB/");
}

// ---------------------------------------------------------------------------
// Path macro

TEST_F(Config, PathMacroExpandsAndCollapses) {
  CreateVorlixConfig(Path("Site"));
  const QString data = Path("Site");
  struct TCase {
    const char* Stored;
    QString Expanded;
  } cases[] = {
      {"$%VORLIXROOT$\\LAYOUTS\\a.VLO", data + "/LAYOUTS/a.VLO"},
      {"$%VORLIXROOT$a.VLO", data + "/a.VLO"},
      {"$%vorlixroot$\\x.txt", data + "/x.txt"},
      {"C:\\elsewhere\\a.VLO", "C:\\elsewhere\\a.VLO"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ExpandVorlixRootMacro(c.Stored), c.Expanded) << c.Stored;
  EXPECT_EQ(CompressVorlixRootMacro(data + "/x.txt"), "$%VORLIXROOT$/x.txt");
  EXPECT_EQ(ExpandVorlixRootMacro(CompressVorlixRootMacro(data + "/LAYOUTS/a.VLO")),
            data + "/LAYOUTS/a.VLO");
  EXPECT_EQ(ExpandVorlixRootMacroPlain("$%VorlixRoot$HELP"), data + "/HELP");
}

TEST_F(Config, SysPathGetsExactlyOneTrailingDelimiter) {
  for (const char* value : {"$%vorlixroot$\\SYSLIB\\\\\\", "$%VORLIXROOT$SYSLIB\\\\\\"}) {
    TVClass_VorlixConfig& config = ConfigWithIni(QByteArray("[System]\nSysPath=") + value);
    EXPECT_EQ(config.ConfigSystem()->SyslibFolder(), Root + "SYSLIB/") << value;
  }
  TVClass_VorlixConfig& config = ConfigWithIni("[System]\nSysPath=" + Path("lib//").toUtf8());
  EXPECT_EQ(config.ConfigSystem()->SyslibFolder(), Path("lib") + u'/');
}

// ---------------------------------------------------------------------------
// Section "System"

TEST_F(Config, LongHelpShortCut) {
  const struct {
    const char* Value;
    quint16 Key;
  } cases[] = {
      {"F1", 112},  {"F12", 123}, {"F123", 123}, {"F5", 116}, {"F0", 112},
      {"F13", 112}, {"Fx", 112},  {"f5", 112},   {"12", 112}, {"", 112},
  };
  for (const auto& c : cases) {
    TVClass_VorlixConfig& config =
        ConfigWithIni(QByteArray("[System]\nLongHelpShortCut=") + c.Value);
    EXPECT_EQ(config.ConfigSystem()->LongHelpShortCut(), c.Key) << c.Value;
    EXPECT_EQ(LongHelpShortCut.load(), c.Key) << c.Value;
  }
}

TEST_F(Config, SystemSwitchesAndTexts) {
  // Absent keys keep the defaults.
  TVClass_VorlixConfig* config = &ConfigWithIni("");
  const TVClass_VorlixConfigSystem* system = config->ConfigSystem();
  EXPECT_TRUE(system->SystemEdit());
  EXPECT_FALSE(system->ChangeUGLGUID());
  EXPECT_TRUE(system->UserInterfaceEffects());
  EXPECT_EQ(system->InstallSource(), "");
  EXPECT_EQ(config->LocalRTFFolder, "");

  // "no" is neither "false" nor "true": on-switches stay on, off-switches off.
  config = &ConfigWithIni("[System]\nSysObjChange=no\nChangeUGLGUID=yes\nEditOstrelConfig=TRUE\n"
                          "UserInterfaceEffects=0\nSysPassword= abc \nSysVUZ=C:\\L\\sys.vuz\n"
                          "InstallSource=/media/vorlix\nGoogleAPIKey=k1\n"
                          "[Help]\nLocalRTF=$%VORLIXROOT$HELP\n[Ostrel]\nDefaultUnitSystem=SI\n");
  system = config->ConfigSystem();
  EXPECT_TRUE(system->SystemEdit());
  EXPECT_FALSE(system->ChangeUGLGUID());
  EXPECT_TRUE(system->EditOstrelConfig());
  EXPECT_FALSE(system->UserInterfaceEffects());
  EXPECT_EQ(system->SystemPassword(), "abc");
  EXPECT_EQ(system->InstallSource(), "/media/vorlix/");
  EXPECT_EQ(system->GoogleAPIKey(), "k1");
  EXPECT_EQ(config->LocalRTFFolder, Root + "HELP/");
  EXPECT_EQ(config->OstrelDefaultUnitSystem, "SI");
  EXPECT_TRUE(system->FileIsSystemLayoutList("C:\\L\\SYS.VUZ"));
  EXPECT_FALSE(system->FileIsSystemLayoutList(""));

  config = &ConfigWithIni("[System]\nSysObjChange=0\n");
  EXPECT_FALSE(config->ConfigSystem()->SystemEdit());
  config->ConfigSystem()->FreeLookSysObjects();
  EXPECT_TRUE(config->ConfigSystem()->SystemEdit());
  EXPECT_TRUE(config->ConfigSystem()->SystemPasswordOK());
}

TEST_F(Config, ListSections) {
  TVClass_VorlixConfig& config =
      ConfigWithIni("[SystemDataBasesGroups]\nG1=zeta\nG2=Alpha\nG3=alpha\n"
                    "[DBCreateList]\nD1=Main\n"
                    "[DBHiddenList]\nH1=Hidden\n"
                    "[Zovar]\nZovarShowLocation=viewer *LOC_ID*\n"
                    "[TextMacros]\nLAYERS_MainLayerDescription=$A$\n"
                    "[LayoutLists]\nL1=$%VORLIXROOT$lists\\a.vll\n");
  EXPECT_EQ(config.SystemDatabasesGroups, QStringList({"Alpha", "alpha", "zeta"}));
  EXPECT_EQ(config.DBHiddenList, QStringList{"Hidden"});
  EXPECT_EQ(config.ZovarCommands, QStringList{"ZovarShowLocation=viewer *LOC_ID*"});
  EXPECT_EQ(config.TextMacros, QStringList{"LAYERS_MainLayerDescription=$A$"});
  EXPECT_EQ(config.SystemLayoutLists, QStringList{Root + "lists\\a.vll"});
  EXPECT_TRUE(config.AllowProjectCreateInDatabase("MAIN"));
  EXPECT_FALSE(config.AllowProjectCreateInDatabase("Other"));
  // Refreshing reads the groups again, in file order.
  config.RefreshSystemDatabases();
  EXPECT_EQ(config.SystemDatabasesGroups, QStringList({"zeta", "Alpha", "alpha"}));

  TVClass_VorlixConfig& open = ConfigWithIni("[DBCreateList]\n");
  EXPECT_TRUE(open.AllowProjectCreateInDatabase("Any"));
}

// ---------------------------------------------------------------------------
// Database, special-function, dictionary-edit and input-category parts

TEST_F(Config, DatabaseSettings) {
  const struct {
    const char* AutoCalc; // nullptr: key absent
    bool On;
    bool SetFalse;
  } cases[] = {{nullptr, false, false}, {"0", false, true},     {"1", true, false},
               {"yes", false, false},   {"FALSE", false, true}, {"True", true, false}};
  for (const auto& c : cases) {
    QByteArray ini = "[Database]\n";
    if (c.AutoCalc) ini += QByteArray("AutoCalcTK25=") + c.AutoCalc + "\n";
    const TVClass_VorlixConfigDatabase& db = *ConfigWithIni(ini).ConfigDatabase();
    EXPECT_EQ(db.FAutoCalcTK25, c.On) << (c.AutoCalc ? c.AutoCalc : "absent");
    EXPECT_EQ(db.FAutoCalcTK25SetFalse, c.SetFalse) << (c.AutoCalc ? c.AutoCalc : "absent");
  }

  const TVClass_VorlixConfigDatabase* db = ConfigWithIni("").ConfigDatabase();
  EXPECT_TRUE(db->FAutoSave);
  EXPECT_TRUE(db->FUserDatabases);
  EXPECT_TRUE(db->FUseV78);
  EXPECT_EQ(db->FQueryMesEditCount, 0);

  db = ConfigWithIni("[Database]\nDefaultDB=Main\nAutoSave=0\nUserADODatabases=0\nUseV78=false\n"
                     "CheckLastLayerDepth=1\nQueryMesEditCount=250\n")
           .ConfigDatabase();
  EXPECT_EQ(db->FDefaultDatabase, "Main");
  EXPECT_FALSE(db->FAutoSave);
  EXPECT_FALSE(db->FUserDatabases);
  EXPECT_FALSE(db->FUseV78);
  EXPECT_TRUE(db->FCheckLastLayerDepth);
  EXPECT_EQ(db->FQueryMesEditCount, 250);

  db = ConfigWithIni("[Database]\nUserADODatabases=off\nQueryMesEditCount=many\n").ConfigDatabase();
  EXPECT_TRUE(db->FUserDatabases);
  EXPECT_EQ(db->FQueryMesEditCount, 0);
}

TEST_F(Config, SpecialFunctionsAndTheirRecords) {
  const QByteArray keys = "URL_Pradis_Streets=http://h/streets\n"
                          "XTR_XmlToDS_Streets=$%VORLIXROOT$\\XTR\\s.xsl\n"
                          "GISTK25=$%VORLIXROOT$\\GIS\\tk25.shp\nGISTK25FIELD=BLATT\n"
                          "[HOQA_WFM]\nFireDACConnection=conn\nVorlixProjectInfoProcedure=proc\n";
  // Flags off: the records are not read even though their keys are present.
  const TVClass_VorlixConfigSpecialFunctions* sf =
      ConfigWithIni("[SpecialFunctions]\nNetworkJEPO=yes\n" + keys).ConfigSpecialFunctions();
  EXPECT_FALSE(sf->FNetworkJEPO);
  EXPECT_FALSE(sf->ShowMethod_JEPOYRENImportExtData());
  EXPECT_EQ(sf->RolvaSettings.URL_PradisStreetList, "");
  EXPECT_EQ(sf->ZiboSettings.GISTK25, "");
  EXPECT_EQ(sf->FHOQA_WFM_FireDACConnection, "conn");
  EXPECT_EQ(sf->FHOQA_WFM_Procedure, "proc");

  sf =
      ConfigWithIni("[SpecialFunctions]\nNetworkRolva=1\nNetworkZIBO=true\nNetworkRWPKB=1\n" + keys)
          .ConfigSpecialFunctions();
  EXPECT_TRUE(sf->ShowMethod_JEPOYRENImportExtData());
  EXPECT_EQ(sf->RolvaSettings.URL_PradisStreetList, "http://h/streets");
  EXPECT_EQ(sf->RolvaSettings.XTR_XML2DS_Streets, Root + "XTR/s.xsl");
  EXPECT_EQ(sf->ZiboSettings.GISTK25, Root + "GIS/tk25.shp");
  EXPECT_EQ(sf->ZiboSettings.GISTK25Field, "BLATT");
}

TEST_F(Config, HeightLookupBindsTheCoordinates) {
  const TVClass_VorlixConfigSpecialFunctions* sf =
      ConfigWithIni("[SpecialFunctions]\n"
                    "NIPROGetHoehe=SELECT H FROM DGM WHERE X='%s' AND Y=%s\n"
                    "NIPROGetGemarkung=SELECT G FROM GEM WHERE Y=%1:s AND X=%0:s\n")
          .ConfigSpecialFunctions();
  const TVorlixBoundSQL height = sf->NIPROGetHoeheSQL(3512345.5, 5801234.25);
  EXPECT_EQ(height.SQL, "SELECT H FROM DGM WHERE X=:P0 AND Y=:P1");
  ASSERT_EQ(height.Params.size(), 2);
  EXPECT_EQ(height.Params.at(0).typeId(), QMetaType::Double);
  EXPECT_DOUBLE_EQ(height.Params.at(0).toDouble(), 3512345.5);
  EXPECT_DOUBLE_EQ(height.Params.at(1).toDouble(), 5801234.25);

  const TVorlixBoundSQL district = sf->NIPROGetGemarkungSQL(1.0, 2.0);
  EXPECT_EQ(district.SQL, "SELECT G FROM GEM WHERE Y=:P0 AND X=:P1");
  EXPECT_DOUBLE_EQ(district.Params.at(0).toDouble(), 2.0);
  EXPECT_DOUBLE_EQ(district.Params.at(1).toDouble(), 1.0);

  const TVClass_VorlixConfigSpecialFunctions* empty = ConfigWithIni("").ConfigSpecialFunctions();
  try {
    empty->NIPROGetHoeheSQL(1, 2);
    ADD_FAILURE() << "an empty statement must fail";
  } catch (const EVorlixError& e) {
    EXPECT_TRUE(e.Message().contains("NIPROGetHoehe")) << e.Message().toStdString();
  }
}

TEST_F(Config, DictionaryEditForTheLogonUser) {
  const QByteArray user = GetWindowsUserName().toLower().toUtf8();
  ASSERT_FALSE(user.isEmpty());
  TVClass_VorlixConfig& config = ConfigWithIni("[DictionaryEdit]\nD1=someone, " + user +
                                               " ,other\nD2=someone,other\nD3=,," + user + "\n");
  const TVClass_VorlixConfigDictionaryEdit& edit = *config.ConfigDictionaryEdit();
  EXPECT_EQ(edit.Dictionaries, QStringList({"D1", "D3"}));
  EXPECT_TRUE(edit.CanEditDictionary("d1"));
  EXPECT_FALSE(edit.CanEditDictionary("D2"));
  // Outside system-edit mode the list decides; inside, everything is editable.
  EXPECT_TRUE(config.CanEditDictionary("D2"));

  TVClass_VorlixConfig& locked = ConfigWithIni("[System]\nSysObjChange=0\n[DictionaryEdit]\n"
                                               "D1=" +
                                               user + "\nD2=nobody\n");
  EXPECT_TRUE(locked.CanEditDictionary("D1"));
  EXPECT_FALSE(locked.CanEditDictionary("D2"));
}

TEST_F(Config, InputCategoriesAndDataSequenceCalculations) {
  TVClass_VorlixConfig& config = ConfigWithIni(
      "[InputCategories]\nBOHRUNG=Drilling\n"
      "[DataSequenceCalculation]\nC1=$%VORLIXROOT$LAYOUTS\\calc.vlo\nC2=$SPT.N$*2>DS:SPT\n");
  EXPECT_EQ(config.ConfigInputCategories()->ObjectTypeInputCategory("bohrung"), "Drilling");
  EXPECT_EQ(config.ConfigInputCategories()->ObjectTypeInputCategory("PEGEL"), "");

  const TVClass_DataseqCalculations& list = *config.DataseqCalculations();
  ASSERT_EQ(list.Count(), 2);
  const auto* layout = static_cast<TVClass_DataseqCalculation*>(list.At(0));
  EXPECT_EQ(layout->CalculationType(), TDataseqCalculationType::tdsct_layout);
  EXPECT_EQ(layout->Name(), Root + "LAYOUTS\\calc.vlo");
  EXPECT_EQ(layout->GetUserClassName(), "calc");
  EXPECT_EQ(layout->GetImageIndex(), 123);
  const auto* formula = static_cast<TVClass_DataseqCalculation*>(list.At(1));
  EXPECT_EQ(formula->CalculationType(), TDataseqCalculationType::tdsct_formula);
  EXPECT_EQ(formula->Name(), "$SPT.N$*2>DS:SPT");
  EXPECT_EQ(formula->GetUserClassName(), "SPT.N*2SPT");
  EXPECT_EQ(formula->GetImageIndex(), 46);
}

// ---------------------------------------------------------------------------
// Outside map viewer

TEST_F(Config, MapViewerValuesStaySingleArguments) {
  const QString out = Path("viewer.out");
  TVClass_VorlixConfig& config =
      ConfigWithIni(QByteArray("[Zovar]\nZovarShowLocation=\"") + VORLIX_SHELL_TEST_PROGRAM +
                    "\" \"" + out.toUtf8() + "\" --loc=*LOC_ID* *PRJ_ID* $%VORLIXROOT$map.cfg\n");
  EXPECT_FALSE(config.StartZovarCommand("ZovarMissing", "P1", "L1"));

  const QString hostile = QStringLiteral("7 \"; touch ") + Path("pwned") + QStringLiteral("\"");
  ASSERT_TRUE(config.StartZovarCommand("ZovarShowLocation", "PRJ 1", hostile));
  // The viewer runs on its own; wait until it wrote its arguments.
  QDeadlineTimer deadline(20000);
  QStringList lines;
  while (lines.size() < 3 && !deadline.hasExpired()) {
    QThread::msleep(20);
    QFile written(out);
    if (written.open(QIODevice::ReadOnly))
      lines = QString::fromUtf8(written.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }
  EXPECT_EQ(lines, QStringList({"--loc=" + hostile, "PRJ 1", Root + "map.cfg"}));
  EXPECT_FALSE(QFile::exists(Path("pwned")));
}
