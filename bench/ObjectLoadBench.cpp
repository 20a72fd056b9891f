// Loading the tables of one object from SQLite (registry row, general data,
// 200 layers, 50 samples) through the database object, beside the same
// four reads with plain QtSql, so that the printed ratio compares like with
// like within one run.
#include "ClassStreamBench.h"

#include "data/access/TV_ObjectRegistry.h"
#include "data/records/TV_Table.h"
#include "database/TV_Database.h"
#include "database/VDO_BASE.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariantList>
#include <vector>

namespace {

const char* const ObjectTables[] = {"LOC_BHHEAD", "LOC_BHLAYER", "LOC_BHSAMPLE"};

struct TObjectDatabase {
  QTemporaryDir Dir;
  std::unique_ptr<TVClass_Database> Database;

  TObjectDatabase() {
    // The connection opens existing database files only.
    QFile(Dir.filePath("bench.db")).open(QIODevice::WriteOnly);
    Database = TV_Vorlix::CreateRoot<TVClass_Database>();
    Database->INIT_CreatePhysicalLink(FDC_DataBase, "Bench");
    Database->VDODatabase()->DatabaseSettings()->SetConnectionString(
        "DriverID=SQLite;Database=" + Dir.filePath("bench.db"));
    Database->VDODatabase()->VDO_InitProviderSettings();
    Database->VDODatabase()->VDO_OpenConfigDataBase(true);
    TVDOBASDatabase& db = *Database->VDODatabase();
    db.VDO_ExecuteSQL("CREATE TABLE VORLIX_LOC_LOCREG (PRJ_ID VARCHAR(6), LOCID INTEGER, LOCTYPE "
                      "VARCHAR(8), INVID VARCHAR(16), OPT_PARAM INTEGER, XCOORD DOUBLE, YCOORD "
                      "DOUBLE, LONGNAME VARCHAR(60), PHYSFILE VARCHAR(60))");
    db.VDO_ExecuteSQL("CREATE TABLE VORLIX_LOC_BHHEAD (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID "
                      "INTEGER, LONGNAME VARCHAR(60), DEPTH DOUBLE, CLIENT VARCHAR(60))");
    db.VDO_ExecuteSQL("CREATE TABLE VORLIX_LOC_BHLAYER (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID "
                      "INTEGER, DEPTHFROM DOUBLE, DEPTHTO DOUBLE, PETRO VARCHAR(80), COLOUR "
                      "VARCHAR(20), REMARK VARCHAR(120))");
    db.VDO_ExecuteSQL("CREATE TABLE VORLIX_LOC_BHSAMPLE (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID "
                      "INTEGER, DEPTH DOUBLE, SAMPLEID VARCHAR(20), KIND VARCHAR(10))");
    db.VDO_BeginTransaction();
    db.VDO_ExecuteSQL("INSERT INTO VORLIX_LOC_LOCREG VALUES ('AB0001', 1, 'BOREHOLE', "
                      "'AB00010001BOH000', 0, 3500000.5, 5600000.25, 'B 1', '01.02.2020')");
    db.VDO_ExecuteSQL("INSERT INTO VORLIX_LOC_BHHEAD VALUES ('AB0001', 1, 1, 'B 1', 20.0, 'City')");
    for (int i = 0; i < 200; ++i)
      db.VDO_ExecuteSQL("INSERT INTO VORLIX_LOC_BHLAYER VALUES ('AB0001', 1, :P0, :P1, :P2, "
                        "'Sand, gravelly', 'brown', 'moist, medium dense')",
                        {i + 1, i * 0.1, (i + 1) * 0.1});
    for (int i = 0; i < 50; ++i)
      db.VDO_ExecuteSQL("INSERT INTO VORLIX_LOC_BHSAMPLE VALUES ('AB0001', 1, :P0, :P1, :P2, 'G')",
                        {i + 1, i * 0.4, QString("S%1").arg(i + 1)});
    db.VDO_CommitTransaction();
  }
};

TObjectDatabase& Bench() {
  static TObjectDatabase database;
  return database;
}

void BM_ObjectLoad_Vorlix(benchmark::State& AState) {
  TVClass_Database& db = *Bench().Database;
  for (auto _ : AState) {
    TObjectLOCRegistry registry;
    db.OBJECT_ReadLOCREG("AB0001", 1, registry, QString());
    qint64 rows = 0;
    for (const char* table : ObjectTables) {
      auto target = TV_Vorlix::CreateRoot<TVClass_Table>();
      db.OBJECT_ReadREGTable(QLatin1String(table), *target, "AB0001", 1,
                             RTCOO(rtcoo_ExpandStructure), QString());
      rows += target->GetRecordCount();
    }
    if (rows != 251) AState.SkipWithError("wrong row count");
    benchmark::DoNotOptimize(registry);
  }
}
BENCHMARK(BM_ObjectLoad_Vorlix)->Unit(benchmark::kMicrosecond);

void BM_ObjectLoad_RawQtSql(benchmark::State& AState) {
  const QSqlDatabase connection = Bench().Database->VDODatabase()->NativeConnection();
  for (auto _ : AState) {
    qint64 rows = 0;
    std::vector<QVariantList> values;
    for (const char* table : {"LOC_LOCREG", "LOC_BHHEAD", "LOC_BHLAYER", "LOC_BHSAMPLE"}) {
      QSqlQuery query(connection);
      query.setForwardOnly(true);
      query.prepare(QString("SELECT DISTINCT * FROM VORLIX_%1 WHERE (PRJ_ID = :P0) AND (LOCID = 1)")
                        .arg(QLatin1String(table)));
      query.bindValue(":P0", QStringLiteral("AB0001"));
      query.exec();
      const int columns = query.record().count();
      while (query.next()) {
        QVariantList row;
        for (int c = 0; c < columns; ++c) row << query.value(c);
        values.push_back(std::move(row));
        ++rows;
      }
    }
    if (rows != 252) AState.SkipWithError("wrong row count");
    benchmark::DoNotOptimize(values);
  }
}
BENCHMARK(BM_ObjectLoad_RawQtSql)->Unit(benchmark::kMicrosecond);

} // namespace

std::vector<TBenchRatio> ObjectLoadRatios() {
  return {{"Loading one object's tables from SQLite", "BM_ObjectLoad_RawQtSql",
           "BM_ObjectLoad_Vorlix", 0}};
}
