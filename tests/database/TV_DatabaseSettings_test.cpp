#include "database/TV_DatabaseSettings.h"

#include "config/VorlixConfig.h"
#include "database/TV_DatabaseSettingsDDL.h"
#include "database/VDO_CORE.h"
#include "DatabaseTestSupport.h"
#include "util/VorlixError.h"
#include "util/VorlixIniFile.h"
#include "util/VorlixSecrets.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

class DatabaseSettings : public TDatabaseTest {
protected:
  std::unique_ptr<TVClass_DatabaseSettings> FSettings =
      TV_Vorlix::CreateRoot<TVClass_DatabaseSettings>();

  // Reads section "DB" of an ini text into the settings.
  void ReadIni(const QString& AText, bool APriorityDDLOnly = false) {
    QFile file(Path("db.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("[DB]\r\n" + AText).toUtf8());
    file.close();
    FSettings->ReadFromConfigFile(TExtIniFile(Path("db.ini")), "DB", APriorityDDLOnly);
  }
  QByteArray FileBytes(const QString& AName) const {
    QFile file(Path(AName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(DatabaseSettings, AdoStringsBecomeFireDACStrings) {
  const std::pair<const char*, const char*> cases[] = {
      {"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=C:\\db\\x.accdb;Mode=Share Deny Write",
       "DRIVERID=MSAcc;Database=C:\\db\\x.accdb;ReadOnly=True"},
      {"Provider=SQLOLEDB.1;Data Source=srv;Initial Catalog=geo;User ID=ann;Password=pw",
       "DRIVERID=MSSQL;Server=srv;Database=geo;USER_NAME=ann;Password=pw"},
      {"Provider=MSDAORA.1;Data Source=orcl;User ID=\"\"", "DRIVERID=ORA;Database=orcl"},
      {"Provider=OleSQLite.SQLiteSource.1;Data Source=a.db", "DRIVERID=SQLite;Database=a.db"},
      {"Provider=Other;User ID=bob", "USER_NAME=bob"},
      {"", ""},
  };
  for (const auto& [ado, fdc] : cases)
    EXPECT_EQ(TVClass_DatabaseSettings::BuildFDCConnectionStringFromADO(ado), fdc) << ado;
}

TEST_F(DatabaseSettings, OdbcSourcesAreRefused) {
  try {
    TVClass_DatabaseSettings::BuildFDCConnectionStringFromADO("Provider=MSDASQL.1;DSN=x");
    FAIL() << "no error";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.VDError(), 10327);
  }
}

TEST_F(DatabaseSettings, IniSectionFillsTheEntry) {
  ReadIni("FireDACConnection=DriverID=SQLite;Database=b.db\r\n"
          "ADOConnection=Provider=OleSQLite.SQLiteSource.1;Data Source=a.db\r\n"
          "Owner=DBO,SOMETHING\r\nVOMGroup=North\r\nPasswordEncrypt=1\r\n"
          "UniqueLocationID=1\r\nDDL_BLOB= LONGBLOB \r\nParamDateFormat=''yyyy-mm-dd''\r\n"
          "HideEmptyLocationTypes=0\r\n");
  EXPECT_EQ(FSettings->ConnectionString(), "DRIVERID=SQLite;Database=a.db");
  EXPECT_EQ(FSettings->DatabaseType(), FDC_DataBase);
  EXPECT_EQ(FSettings->Schema(), "DBO");
  EXPECT_EQ(FSettings->VOMGroup(), "North");
  EXPECT_EQ(FSettings->ParamDateFormat, "'yyyy-mm-dd'");
  EXPECT_FALSE(FSettings->HideEmptyLocationTypes());
  EXPECT_EQ(FSettings->CompatibilityString(), "UniqueLocationID=1\r\nDDL_BLOB=LONGBLOB\r\n"
                                              "ParamDateFormat=''yyyy-mm-dd''");
  EXPECT_EQ(FSettings->ConfigParams().size(), 3);
  EXPECT_TRUE(FSettings->DDL()->UserDefined());
  EXPECT_EQ(FSettings->DDL()->DDLBLOB(), "LONGBLOB");
  EXPECT_EQ(FSettings->DDL()->DDLINTEGER(), "");
}

TEST_F(DatabaseSettings, DefaultsOfAnEmptySection) {
  ReadIni("X=1\r\n");
  EXPECT_EQ(FSettings->ParamDateFormat, "#mm/dd/yyyy#");
  EXPECT_EQ(FSettings->SysQueryOwner, "SYSTEM");
  EXPECT_FALSE(FSettings->DDL()->UserDefined());
  EXPECT_TRUE(FSettings->HideEmptyLocationTypes());
}

TEST_F(DatabaseSettings, ConnectionKeysNeverStayInCompatibilityString) {
  FSettings->SetCompatibilityString("Owner=x\r\nA=1\r\nvomgroup=g\r\nPasswordEncrypt=1\r\nB=2");
  EXPECT_EQ(FSettings->CompatibilityString(), "A=1\r\nB=2");
}

TEST_F(DatabaseSettings, LoginReadsEmptyUnlessStored) {
  FSettings->SetUserName("ann");
  FSettings->SetPassword("pw");
  EXPECT_EQ(FSettings->UserName(), "");
  EXPECT_EQ(FSettings->Password(), "");
  FSettings->SetUseStoredPassword(true);
  EXPECT_EQ(FSettings->UserName(), "ann");
  EXPECT_EQ(FSettings->Password(), "pw");
}

TEST_F(DatabaseSettings, BracesAreRemovedFromTheConnectionString) {
  FSettings->SetConnectionString("DriverID=MSSQL;Server={srv}");
  EXPECT_EQ(FSettings->ConnectionString(), "DriverID=MSSQL;Server=srv");
  EXPECT_EQ(FSettings->ConnectionParam("server"), "srv");
}

// The stored password lives in the user's secret store, never in the file.
TEST_F(DatabaseSettings, PasswordIsStoredOutsideTheConnectionFile) {
  FSettings->SetUseStoredPassword(true);
  FSettings->SetUserName("ann");
  FSettings->SetPassword("Tr0ub4dor&3");
  FSettings->SaveVorlixClassToFile(Path("A.CON"));
  const QByteArray bytes = FileBytes("A.CON");
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_FALSE(bytes.contains("Tr0ub4dor"));
  EXPECT_FALSE(bytes.contains(QString("Tr0ub4dor").toUtf8()));

  const QString folder = SecretStoreFolder();
  EXPECT_EQ(QFileInfo(folder).permissions() & 0x7777,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
  QDirIterator secrets(folder, QDir::Files);
  ASSERT_TRUE(secrets.hasNext());
  EXPECT_EQ(QFileInfo(secrets.next()).permissions() & 0x7777,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                QFileDevice::WriteUser);

  auto loaded = TV_Vorlix::CreateRoot<TVClass_DatabaseSettings>();
  loaded->LoadVorlixClassFromFile(Path("A.CON"), false);
  EXPECT_EQ(loaded->UserName(), "ann");
  EXPECT_EQ(loaded->Password(), "Tr0ub4dor&3");
}

// An entry written before passwords moved out still opens, and its clear
// value moves to the secret store at the next save.
TEST_F(DatabaseSettings, OldClearPasswordMovesAtTheNextSave) {
  FSettings->SetUseStoredPassword(true);
  FSettings->SetPassword("Tr0ub4dor&3");
  FSettings->SaveVorlixClassToFile(Path("A.CON"));
  // The file as an older program wrote it: the clear value in property 12.
  auto written = TV_Vorlix::CreateRoot<TVClass_DatabaseSettings>();
  written->LoadVorlixClassFromFile(Path("A.CON"), false);
  const QString reference = written->GetPVString(12);
  ASSERT_NE(reference, "Tr0ub4dor&3");
  QByteArray bytes = FileBytes("A.CON");
  const QString clear = QString("x").repeated(reference.size() - 11) + "Tr0ub4dor&3";
  for (const auto& [from, to] :
       {std::pair{reference.toLatin1(), clear.toLatin1()},
        std::pair{
            QByteArray(reinterpret_cast<const char*>(reference.utf16()), reference.size() * 2),
            QByteArray(reinterpret_cast<const char*>(clear.utf16()), clear.size() * 2)}})
    bytes.replace(from, to);
  ASSERT_TRUE(bytes.contains("Tr0ub4dor") || bytes.contains(QByteArray("T\0r\0", 4)));
  QFile old(Path("OLD.CON"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write(bytes);
  old.close();

  auto legacy = TV_Vorlix::CreateRoot<TVClass_DatabaseSettings>();
  legacy->LoadVorlixClassFromFile(Path("OLD.CON"), false);
  EXPECT_EQ(legacy->Password(), clear);
  legacy->SaveVorlixClassToFile(Path("OLD.CON"));
  EXPECT_FALSE(FileBytes("OLD.CON").contains("Tr0ub4dor"));
  auto reloaded = TV_Vorlix::CreateRoot<TVClass_DatabaseSettings>();
  reloaded->LoadVorlixClassFromFile(Path("OLD.CON"), false);
  EXPECT_EQ(reloaded->Password(), clear);
}

TEST_F(DatabaseSettings, CopiesTakeOnlyNameAndKindOfTheRuntimeMembers) {
  FSettings->DisplayName = "Geo";
  FSettings->UserRegistry = true;
  FSettings->StatusFlag = 5;
  auto copy = TV_Vorlix::CreateRoot<TVClass_DatabaseSettings>();
  copy->AssignClass(FSettings.get());
  EXPECT_EQ(copy->DisplayName, "Geo");
  EXPECT_TRUE(copy->UserRegistry);
  EXPECT_EQ(copy->StatusFlag, 0);
}

} // namespace

// A system connection reads its entry "<name>.CON" from the configuration
// folder of the running program, in any letter case.
TEST_F(DatabaseSettings, SystemConnectionReadsItsEntryFromTheConfigurationFolder) {
  const QByteArray previousRoot = qgetenv("VORLIX_ROOT");
  qputenv("VORLIX_ROOT", Path("root").toUtf8());
  CreateVorlixConfig(QString());
  const QString configFolder = VorlixConfig()->ConfigSystem()->ConfigFolder();
  ASSERT_TRUE(QDir().mkpath(configFolder));
  FSettings->SetConnectionString("DriverID=SQLite;Database=:memory:");
  FSettings->SaveVorlixClassToFile(configFolder + "main.con");

  EXPECT_EQ(TVDODatabase::ConfigFolder(), configFolder);
  TVDODatabase database(FDC_DataBase, "Main");
  EXPECT_EQ(database.DatabaseSettings()->ConnectionString(), "DriverID=SQLite;Database=:memory:");

  FreeVorlixConfig();
  EXPECT_EQ(TVDODatabase::ConfigFolder(), QString());
  if (previousRoot.isNull())
    qunsetenv("VORLIX_ROOT");
  else
    qputenv("VORLIX_ROOT", previousRoot);
}
