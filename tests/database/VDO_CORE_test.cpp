#include "database/VDO_CORE.h"

#include "DatabaseTestSupport.h"
#include "ui/VorlixUIHandler.h"
#include "util/VorlixError.h"

#include <QBuffer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

QString ErrorText(const EVorlixError& E) {
  return E.Errors().join('\n') + '\n' + E.Message();
}

// Restores the login callback of the callback table.
struct TLoginScope {
  explicit TLoginScope(TVorlixUIHandler::TOnDatabaseLogin ALogin) {
    VorlixUIHandler().UIOnDatabaseLogin = std::move(ALogin);
  }
  ~TLoginScope() { VorlixUIHandler().UIOnDatabaseLogin = nullptr; }
};

class AccessLayer : public TDatabaseTest {
protected:
  std::unique_ptr<TVDODatabase> Database(const QString& AConnectionString,
                                         const QString& AName = "TestDB") {
    auto db = std::make_unique<TVDODatabase>(FDC_DataBase, AName);
    db->DatabaseSettings()->SetConnectionString(AConnectionString);
    db->VDO_InitProviderSettings();
    return db;
  }
  std::unique_ptr<TVDODatabase> OpenSQLite() {
    auto db = Database("DriverID=SQLite;Database=" + Path("test.db"));
    QFile(Path("test.db")).open(QIODevice::WriteOnly);
    db->VDO_OpenConfigDataBase(false);
    return db;
  }
  // Expects opening to fail inside text 2729 with the given text in the lines.
  void ExpectOpenFails(TVDODatabase& ADatabase, const QString& AText, bool ASkipLogin = false) {
    try {
      ADatabase.VDO_OpenConfigDataBase(ASkipLogin);
      FAIL() << "opened";
    } catch (const EVorlixError& e) {
      EXPECT_TRUE(ErrorText(e).contains("could not be opened")) << qPrintable(ErrorText(e));
      EXPECT_TRUE(ErrorText(e).contains(AText)) << qPrintable(ErrorText(e));
      EXPECT_EQ(e.ErrorCategorie(), TVorlixErrorCategorie::EC_VDO_Error);
    }
    EXPECT_FALSE(ADatabase.IsOpen());
    EXPECT_FALSE(ADatabase.NativeConnection().isValid());
  }
};

TEST_F(AccessLayer, ProductFromTheDriverId) {
  EXPECT_EQ(Database("DriverID=PG;Database=x")->GetProviderType(), ProviderType_PostGre);
  EXPECT_EQ(Database("driverid=sqlite")->GetProviderType(), ProviderType_SQLite);
  EXPECT_EQ(Database("Database=x")->GetProviderType(), ProviderType_Unknown);
  auto ado = Database("DriverID=PG");
  ado->SetVorlixDBType(ADO_DataBase);
  EXPECT_EQ(ado->GetProviderType(), ProviderType_Unknown);
  EXPECT_EQ(ado->ClosedImageIndex(), -1);
}

TEST_F(AccessLayer, TextServices) {
  auto db = Database("DriverID=MSSQL");
  EXPECT_EQ(db->VDO_GetSchemaPrefixTabName("SYSINFO"), "VORLIX_SYSINFO");
  QString param;
  EXPECT_EQ(db->VDO_CreateSimpleSelect("T", false, "*", "", "", param), "SELECT * FROM T");
  db->DatabaseSettings()->SetSchema("dbo");
  EXPECT_EQ(db->DBOwner(), "dbo.");
  db->DatabaseSettings()->SetSchema("dbo.");
  EXPECT_EQ(db->DBOwner(), "dbo.");
  EXPECT_EQ(db->VDO_CreateSimpleSelect("T", true, "A", "A=1", "A", param),
            "SELECT DISTINCT A FROM dbo.T  WHERE A=1  ORDER BY A");
  EXPECT_EQ(param, "SELECT DISTINCT A FROM dbo.T  WHERE A=1  ORDER BY A");
  EXPECT_EQ(TVDODatabase::VDO_SQL_CombineOrClausels({"c"}), "(c)");
  EXPECT_EQ(TVDODatabase::VDO_SQL_CombineOrClausels({"a", "b"}), "(a) OR (b)");
  EXPECT_EQ(TVDODatabase::VDO_SingleJoker(3), "___");
  EXPECT_TRUE(TVDODatabase::VDO_StringContainsWildCard("a%"));
}

TEST_F(AccessLayer, UniqueLocationIDIsWrittenIntoTheParameters) {
  auto db = Database("DriverID=PG");
  EXPECT_FALSE(db->UniqueLocationID());
  db->SetUniqueLocationID(true);
  EXPECT_TRUE(db->UniqueLocationID());
  db->SetUniqueLocationID(false);
  EXPECT_FALSE(db->UniqueLocationID());
}

TEST_F(AccessLayer, Literals) {
  auto db = Database("DriverID=SQLite");
  EXPECT_EQ(db->VDO_FormatSQLParameter("O'Brien", vorlft_Text), "'O''Brien'");
  EXPECT_EQ(db->VDO_FormatSQLParameter(" 1,5 ", vorlft_Double), "1.5");
  EXPECT_EQ(db->VDO_FormatSQLParameter("12", vorlft_Int), "12");
  for (const char* bad : {"1;DROP TABLE X", "abc", "", "1,5,6"})
    EXPECT_THROW(db->VDO_FormatSQLParameter(bad, vorlft_Double), EVorlixError) << bad;
  EXPECT_EQ(db->VDO_FormatSQLParameter("31.12.2020", vorlft_Date), "'2020-12-31'");
  EXPECT_EQ(db->VDO_FormatSQLParameter("31.12.2020 23:59:58.123", vorlft_TimeStamp),
            "'2020-12-31 23:59:58'");
  EXPECT_EQ(db->VDO_ReformatVorlixDateString(""), "");

  auto access = Database("DriverID=MSAcc");
  EXPECT_EQ(access->VDO_ReformatVorlixDateString("31.12.2020"), "#12/31/2020#");
  EXPECT_EQ(access->VDO_ReformatVorlixDateTimeString("31.12.2020 23:59:58.123"),
            "#12/31/2020 23:59:58#");

  auto oracle = Database("DriverID=Ora");
  EXPECT_EQ(oracle->VDO_ReformatVorlixDateTimeString("31.12.2020 23:59:58.123"),
            "TO_DATE('31.12.2020 23:59:58','dd.mm.yyyy hh24:mi:ss')");
  EXPECT_EQ(oracle->VDO_ReformatVorlixDateString("31.12.2020"),
            "TO_DATE('31.12.2020','dd.mm.yyyy')");
  EXPECT_EQ(oracle->VDO_ReformatVorlixDateString("1'); --"), "TO_DATE('1''); --','dd.mm.yyyy')");
}

TEST_F(AccessLayer, MissingFilesAndUnknownDriversFailBeforeConnecting) {
  auto unknown = Database("Database=x");
  ExpectOpenFails(*unknown, "DriverID");
  auto access = Database("DriverID=MSAcc;Database=" + Path("none.accdb"));
  ExpectOpenFails(*access, "none.accdb does not exist.");
  ExpectOpenFails(*access, "Please start the method 'Edit database connection'");
  auto sqlite = Database("DriverID=SQLite;Database=" + Path("none.db"));
  ExpectOpenFails(*sqlite, "none.db does not exist.");
  // A product without a driver here says so clearly.
  QFile(Path("x.accdb")).open(QIODevice::WriteOnly);
  auto noDriver = Database("DriverID=MSAcc;Database=" + Path("x.accdb"));
  ExpectOpenFails(*noDriver, "'MSAcc' is not supported");
}

TEST_F(AccessLayer, MemoryDatabaseIsNeverLookedForOnDisk) {
  auto db = Database("DriverID=SQLite;Database=:MEMORY:");
  db->VDO_OpenConfigDataBase(false);
  EXPECT_TRUE(db->IsOpen());
  EXPECT_EQ(db->ParamDateFormat(), "'YYYY-MM-DD'");
  db->VDO_CloseDataBase();
  EXPECT_FALSE(db->IsOpen());
  EXPECT_FALSE(QFile::exists(":MEMORY:"));
}

TEST_F(AccessLayer, ReadOnlyConnectionSetsTheStatusBit) {
  QFile(Path("ro.db")).open(QIODevice::WriteOnly);
  auto db = Database("DriverID=SQLite;ReadOnly=True;Database=" + Path("ro.db"));
  db->VDO_OpenConfigDataBase(false);
  EXPECT_EQ(db->StatusFlag() & 1, 1);
  EXPECT_THROW(db->VDO_ExecuteSQL("CREATE TABLE T (A INTEGER)"), EVorlixError);
}

TEST_F(AccessLayer, TableExistsNeverRaises) {
  auto db = OpenSQLite();
  db->VDO_ExecuteSQL("CREATE TABLE VORLIX_SYSINFO (A INTEGER)");
  EXPECT_TRUE(db->VDO_TableExists("VORLIX_SYSINFO"));
  // OWNER.TABLE tests TABLE in the connection's own schema (none here).
  EXPECT_TRUE(db->VDO_TableExists("OTHER.VORLIX_SYSINFO"));
  EXPECT_FALSE(db->VDO_TableExists("VORLIX_NONE"));
  EXPECT_FALSE(db->VDO_TableExists("X; DROP TABLE VORLIX_SYSINFO"));
  EXPECT_TRUE(db->VDO_TableExists("VORLIX_SYSINFO"));
  EXPECT_TRUE(db->VDO_FieldExists("VORLIX_SYSINFO", "a"));
  EXPECT_FALSE(db->VDO_FieldExists("VORLIX_SYSINFO", "B"));
  EXPECT_THROW(db->VDO_FieldExists("VORLIX_NONE", "A"), EVorlixError);
}

TEST_F(AccessLayer, FreeIdsAndScalars) {
  auto db = OpenSQLite();
  db->VDO_ExecuteSQL("CREATE TABLE T (ID INTEGER)");
  EXPECT_EQ(db->VDO_GetFreeID("SELECT MAX(ID) FROM T"), 1);
  db->VDO_ExecuteSQL("INSERT INTO T (ID) VALUES (:P0)", {41});
  EXPECT_EQ(db->VDO_GetFreeID("SELECT MAX(ID) FROM T"), 42);
  EXPECT_EQ(db->VDO_FDC_ExecuteScalar("SELECT COUNT(*) FROM T").toInt(), 1);
  EXPECT_THROW(db->VDO_FDC_ExecuteScalar("SELECT * FROM NONE"), EVorlixError);
}

TEST_F(AccessLayer, PortalValuesAreBoundNeverSpliced) {
  auto db = OpenSQLite();
  db->VDO_ExecuteSQL("CREATE TABLE T (NAME VARCHAR(20))");
  db->VDO_ExecuteSQL("INSERT INTO T (NAME) VALUES ('a')");
  QVariantList binds;
  QString condition;
  const QString hostile = "'x' OR 1=1";
  EXPECT_EQ(db->VDO_FormatPortalParameter(hostile, vorlft_Unknown, condition, binds), hostile);
  EXPECT_EQ(condition, ":P0");
  EXPECT_EQ(binds, QVariantList({hostile}));
  EXPECT_EQ(
      db->VDO_FDC_ExecuteScalar("SELECT COUNT(*) FROM T WHERE NAME=" + condition, binds).toInt(),
      0);
  db->VDO_FormatPortalParameter("a", vorlft_Text, condition, binds);
  EXPECT_EQ(condition, ":P1");
  EXPECT_EQ(db->VDO_FormatPortalParameter("2,5", vorlft_Double, condition, binds), "2.5");
  EXPECT_EQ(condition, "2.5");
  EXPECT_THROW(db->VDO_FormatPortalParameter("1 OR 1=1", vorlft_Int, condition, binds),
               EVorlixError);
  EXPECT_EQ(db->VDO_FormatPortalParameter("2020-12-31", vorlft_Date, condition, binds),
            "'2020-12-31'");
}

TEST_F(AccessLayer, DropIndexOnePerStatementWhereTheProductTakesOneName) {
  EXPECT_EQ(Database("DriverID=SQLite")->VDO_DropIndexStatements("T", {"A", "B"}),
            QStringList({"DROP INDEX A", "DROP INDEX B"}));
  EXPECT_EQ(Database("DriverID=PG")->VDO_DropIndexStatements("T", {"A", "B"}),
            QStringList({"DROP INDEX A,B"}));
  EXPECT_EQ(Database("DriverID=MSSQL")->VDO_DropIndexStatements("T", {"A", "B"}),
            QStringList({"DROP INDEX T.A, T.B"}));
  EXPECT_EQ(Database("DriverID=MySQL")->VDO_DropIndexStatements("T", {"A"}),
            QStringList({"DROP INDEX A ON T"}));
  EXPECT_TRUE(Database("Database=x")->VDO_DropIndexStatements("T", {"A"}).isEmpty());

  auto db = OpenSQLite();
  db->VDO_ExecuteSQL("CREATE TABLE T (A INTEGER PRIMARY KEY, B INTEGER, C INTEGER)");
  db->VDO_ExecuteSQL("CREATE INDEX T_B ON T (B)");
  db->VDO_ExecuteSQL("CREATE INDEX T_C ON T (C)");
  QStringList indexes;
  db->VDO_TableGetIndexList("T", indexes);
  EXPECT_EQ(indexes, QStringList({"T_B", "T_C"}));
  db->VDO_TableDropAllIndex("T");
  db->VDO_TableGetIndexList("T", indexes);
  EXPECT_TRUE(indexes.isEmpty());
}

TEST_F(AccessLayer, CancelledLoginGives3000AndTheObjectOpensAgain) {
  auto db = Database("DriverID=PG;Database=x;Server=/nonexistent", "GeoPG");
  ExpectOpenFails(*db, "Login to the database GeoPG cancelled.");
  {
    TLoginScope login([](const QString&, QString&, QString&, bool) { return false; });
    ExpectOpenFails(*db, "Login to the database GeoPG cancelled.");
  }
  auto memory = Database("DriverID=SQLite;Database=:memory:");
  memory->DatabaseSettings()->SetConnectionString("Database=x");
  ExpectOpenFails(*memory, "DriverID");
  memory->DatabaseSettings()->SetConnectionString("DriverID=SQLite;Database=:memory:");
  memory->VDO_OpenConfigDataBase(false);
  EXPECT_TRUE(memory->IsOpen());
}

TEST_F(AccessLayer, ConfigurationListingMasksThePassword) {
  auto db = Database("DriverID=PG;Database=x;Password=s3cret");
  QStringList lines;
  db->VDO_GetConfigParams(lines);
  EXPECT_EQ(lines.at(0), "Name=TestDB");
  EXPECT_EQ(lines.at(1), "FireDACConnection=DriverID=PG;Database=x;Password=*****");
  EXPECT_EQ(lines.at(2), "DatabaseType=PostgreSQL");
  EXPECT_TRUE(lines.contains("DDL_ALTERCOLUMN=ALTER COLUMN %s TYPE %s"));
  EXPECT_FALSE(lines.join('\n').contains("s3cret"));
}

// Blobs and transactions behave the same on both servers.
void CheckBlobsAndTransactions(TVDODatabase& ADb, const QString& ABlobType) {
  ADb.VDO_ExecuteSQL("CREATE TABLE VORLIX_DOCS (ID INTEGER, NAME VARCHAR(20), DATA " + ABlobType +
                     ")");
  ADb.VDO_ExecuteSQL("INSERT INTO VORLIX_DOCS (ID, NAME) VALUES (1, 'a')");
  QByteArray bytes;
  for (int i = 0; i < 70000; ++i)
    bytes.append(char(i * 7 % 256));
  bytes.append(QByteArray("\0\r\n'\"\\", 6));
  QBuffer in(&bytes);
  in.open(QIODevice::ReadOnly);
  ADb.VDO_PutBlobData("VORLIX_DOCS", "DATA", {"ID", "NAME"}, {1, "a"}, in);
  QByteArray readBack;
  QBuffer out(&readBack);
  out.open(QIODevice::ReadWrite);
  EXPECT_TRUE(ADb.VDO_GetBlobData("SELECT DATA FROM VORLIX_DOCS WHERE ID=:P0", out, {1}));
  EXPECT_EQ(out.pos(), 0);
  EXPECT_TRUE(readBack == bytes) << readBack.size() << " of " << bytes.size();
  EXPECT_FALSE(ADb.VDO_GetBlobData("SELECT DATA FROM VORLIX_DOCS WHERE ID=:P0", out, {2}));
  EXPECT_THROW(ADb.VDO_PutBlobData("VORLIX_DOCS; DROP", "DATA", {"ID"}, {1}, in), EVorlixError);

  ADb.VDO_BeginTransaction();
  ADb.VDO_ExecuteSQL("INSERT INTO VORLIX_DOCS (ID) VALUES (2)");
  // A failed existence test must not spoil the open transaction.
  EXPECT_FALSE(ADb.VDO_TableExists("VORLIX_NONE"));
  ADb.VDO_ExecuteSQL("INSERT INTO VORLIX_DOCS (ID) VALUES (3)");
  ADb.VDO_RollbackTransaction();
  EXPECT_EQ(ADb.VDO_FDC_ExecuteScalar("SELECT COUNT(*) FROM VORLIX_DOCS").toInt(), 1);
  ADb.VDO_BeginTransaction();
  ADb.VDO_ExecuteSQL("INSERT INTO VORLIX_DOCS (ID) VALUES (2)");
  ADb.VDO_CommitTransaction();
  EXPECT_EQ(ADb.VDO_GetFreeID("SELECT MAX(ID) FROM VORLIX_DOCS"), 3);
}

TEST_F(AccessLayer, SQLiteBlobsAndTransactions) {
  auto db = OpenSQLite();
  CheckBlobsAndTransactions(*db, "BLOB");
}

class PostgresAccessLayer : public AccessLayer {
protected:
  void SetUp() override {
    AccessLayer::SetUp();
    REQUIRE_POSTGRES(FServer);
    FName = UniqueDatabaseName();
    auto admin = Database(FServer.ConnectionString("postgres"), "admin");
    admin->VDO_OpenConfigDataBase(true);
    admin->VDO_ExecuteSQL("CREATE DATABASE " + FName);
  }
  void TearDown() override {
    if (!FName.isEmpty()) {
      auto admin = Database(FServer.ConnectionString("postgres"), "admin");
      admin->VDO_OpenConfigDataBase(true);
      admin->VDO_ExecuteSQL("DROP DATABASE IF EXISTS " + FName);
    }
    AccessLayer::TearDown();
  }
  TPostgresServer FServer;
  QString FName;
};

TEST_F(PostgresAccessLayer, OpensWithTheLoginAndServesTheLayer) {
  auto db =
      Database(FServer.ConnectionString(FName).replace(";USER_NAME=" + FServer.User, ""), "GeoPG");
  QString askedFor;
  TLoginScope login([&](const QString& AName, QString& AUser, QString& APassword, bool AEditable) {
    askedFor = AName;
    EXPECT_TRUE(AEditable);
    AUser = FServer.User;
    APassword = "not-logged";
    return true;
  });
  VDO_StartLog();
  db->VDO_OpenConfigDataBase(false);
  EXPECT_EQ(askedFor, "GeoPG");
  EXPECT_TRUE(db->IsOpen());
  EXPECT_EQ(db->ProviderType(), ProviderType_PostGre);
  EXPECT_EQ(db->ParamDateFormat(), "'YYYY-MM-DD'");
  db->VDO_ExecuteSQL("CREATE TABLE VORLIX_SYSINFO (ID INTEGER)");
  EXPECT_TRUE(db->VDO_TableExists("VORLIX_SYSINFO"));
  EXPECT_TRUE(db->VDO_TableExists("OWNER.VORLIX_SYSINFO"));
  EXPECT_FALSE(db->VDO_TableExists("VORLIX_NONE"));
  EXPECT_EQ(db->VDO_GetFreeID("SELECT MAX(ID) FROM VORLIX_SYSINFO"), 1);
  db->VDO_ExecuteSQL("CREATE INDEX SYS_A ON VORLIX_SYSINFO (ID)");
  db->VDO_ExecuteSQL("CREATE INDEX SYS_B ON VORLIX_SYSINFO (ID)");
  db->VDO_TableDropAllIndex("VORLIX_SYSINFO");
  QStringList indexes;
  db->VDO_TableGetIndexList("VORLIX_SYSINFO", indexes);
  EXPECT_TRUE(indexes.isEmpty());
  CheckBlobsAndTransactions(*db, "BYTEA");
  const QStringList log = VDOGlobalLogger()->LogFile();
  VDO_StopLog(QString());
  EXPECT_TRUE(log.join('\n').contains("TABLEEXIST:VORLIX_SYSINFO"));
  EXPECT_FALSE(log.join('\n').contains("not-logged"));
  db->VDO_CloseDataBase();
}

TEST_F(PostgresAccessLayer, AFailedConnectAsksForTheLoginAgain) {
  auto db = Database(FServer.ConnectionString(FName + "_missing"), "Missing");
  ExpectOpenFails(*db, "Login to the database Missing cancelled.");
  ExpectOpenFails(*db, FName + "_missing", true);
}

} // namespace
