// Bulk insert of measurement rows into a short-model TAB01 table of SQLite:
// the access layer's execute command set beside a raw prepared-statement loop
// that writes the same rows in one transaction, within the same run.
#include "MeasurementInsertBench.h"

#include "database/VDO_BASE.h"
#include "measure/TV_MeasurementDataType.h"
#include "measure/TV_MeasurementParameterGroups.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "util/VorlixRegistry.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

constexpr int Rows = 5000;
constexpr int Parameters = 12;
const QString Table = QStringLiteral("VORLIX_MES_B01TAB01");

// One open SQLite database with the TAB01 table of a data type of twelve
// number parameters, and the rows to write as texts.
struct TInsertFixture {
  QTemporaryDir Dir;
  std::unique_ptr<TVDOBASDatabase> DB;
  std::unique_ptr<TVClass_FieldDefs> Fields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  std::vector<QStringList> Values;

  TInsertFixture() {
    RegSetStoreFolder(Dir.filePath("settings"));
    QFile(Dir.filePath("bench.db")).open(QIODevice::WriteOnly);
    DB = std::make_unique<TVDOBASDatabase>(FDC_DataBase, "Bench");
    DB->DatabaseSettings()->SetConnectionString("DriverID=SQLite;Database=" + Dir.filePath("bench.db"));
    DB->VDO_InitProviderSettings();
    DB->VDO_OpenConfigDataBase(true);
    auto dataType = TV_Vorlix::CreateRoot<TVClass_MeasurementDataType>();
    dataType->SetDescriptor("B01");
    auto* group = dataType->MeasurementParameterGroups()->AddGroup("G1", "Group");
    for (int p = 1; p <= Parameters; ++p)
      group->ParamDefs()->AddDoubleFieldDef(QString("P%1").arg(p, 4, 10, QChar('0')), "Param");
    dataType->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(dttt_tab01, Fields.get());
    DB->CheckTableInDB(Table, tddl_Create, *Fields, 0, QStringLiteral("INVID,SMPDATE"));
    for (int r = 0; r < Rows; ++r) {
      QStringList row;
      for (int f = 0; f < Fields->Count(); ++f) {
        const QString name = Fields->GetFieldName(f);
        if (name == QLatin1String("INVID")) row << QString("P00001%1BOH000").arg(r % 1000, 4, 10, QChar('0'));
        else if (name == QLatin1String("INVTYPE")) row << "BOH";
        else if (name == QLatin1String("SMPID")) row << QString::number(r + 1);
        else if (name == QLatin1String("SMPNAME")) row << "Sample " + QString::number(r);
        else if (name == QLatin1String("SMPDATE")) row << "12.03.2024";
        else if (name == QLatin1String("SMPTIME")) row << "10:15";
        else row << QString::number(r * 0.25 + f, 'f', 2);
      }
      Values.push_back(row);
    }
  }
  ~TInsertFixture() {
    DB.reset();
    RegSetStoreFolder(QString());
  }
  void Clear() { DB->VDO_ExecuteSQL("DELETE FROM " + Table); }
  QString InsertSQL() const {
    QStringList names, params;
    for (int f = 0; f < Fields->Count(); ++f) {
      names << Fields->GetFieldName(f);
      params << ":P" + QString::number(f);
    }
    return "INSERT INTO " + Table + " (" + names.join(',') + ") VALUES (" + params.join(',') + ")";
  }
};

TInsertFixture& Fixture() {
  static TInsertFixture fixture;
  return fixture;
}

void BM_MesInsertCommandSet(benchmark::State& AState) {
  TInsertFixture& fixture = Fixture();
  for (auto _ : AState) {
    AState.PauseTiming();
    fixture.Clear();
    AState.ResumeTiming();
    TVDO_DF_ExecuteCommandSet set;
    TVDO_DF_ExecuteCommand* command = set.Add();
    command->SQLCmd = fixture.InsertSQL();
    fixture.Fields->AssignToDFTabDef(command->TabDef);
    for (const QStringList& row : fixture.Values) {
      TVDO_DF_DataRecord* record = command->AppendRecord();
      for (int f = 0; f < row.size(); ++f)
        record->SetStringValue(f, row.at(f));
    }
    fixture.DB->VDO_ExecuteCommandSet(set);
  }
  AState.SetItemsProcessed(AState.iterations() * Rows);
}
BENCHMARK(BM_MesInsertCommandSet)->Unit(benchmark::kMillisecond);

// The same rows with the driver alone: one prepared statement, values bound
// as the column types need them, one transaction.
void BM_MesInsertRawPrepared(benchmark::State& AState) {
  TInsertFixture& fixture = Fixture();
  QSqlDatabase connection = fixture.DB->NativeConnection();
  for (auto _ : AState) {
    AState.PauseTiming();
    fixture.Clear();
    AState.ResumeTiming();
    connection.transaction();
    QSqlQuery query(connection);
    query.prepare(fixture.InsertSQL());
    for (const QStringList& row : fixture.Values) {
      for (int f = 0; f < row.size(); ++f) {
        const TVorlixFieldType type = fixture.Fields->Field(f)->GetFieldTypeType();
        if (type == vorlft_Int) query.bindValue(f, row.at(f).toLongLong());
        else if (type == vorlft_Double) query.bindValue(f, row.at(f).toDouble());
        else if (type == vorlft_Date)
          query.bindValue(f, QDate::fromString(row.at(f), QStringLiteral("dd.MM.yyyy")));
        else query.bindValue(f, row.at(f));
      }
      if (!query.exec()) AState.SkipWithError("insert failed");
    }
    connection.commit();
  }
  AState.SetItemsProcessed(AState.iterations() * Rows);
}
BENCHMARK(BM_MesInsertRawPrepared)->Unit(benchmark::kMillisecond);

} // namespace

std::vector<TBenchRatio> MeasurementInsertRatios() {
  // Within 1.5 times the raw loop's time.
  return {{"Measurement insert (command set vs raw prepared loop)", "BM_MesInsertRawPrepared",
           "BM_MesInsertCommandSet", 1.0 / 1.5}};
}
