// An open builder database on SQLite or on the PostgreSQL test cluster, for
// tests that must hold on both products.
#pragma once

#include "DatabaseTestSupport.h"
#include "data/records/TV_Table.h"
#include "database/VDO_BASE.h"
#include "schema/TV_FieldDefs.h"
#include "util/VorlixError.h"

#include <QFile>

class TProductTest : public TDatabaseTest, public ::testing::WithParamInterface<QString> {
protected:
  bool IsPostgres() const { return GetParam() == "PG"; }
  void SetUp() override {
    TDatabaseTest::SetUp();
    if (IsPostgres()) {
      REQUIRE_POSTGRES(FServer);
      FName = UniqueDatabaseName();
      auto admin = Open(FServer.ConnectionString("postgres"));
      admin->VDO_ExecuteSQL("CREATE DATABASE " + FName);
      FDB = Open(FServer.ConnectionString(FName));
    } else {
      QFile(Path("test.db")).open(QIODevice::WriteOnly);
      FDB = Open("DriverID=SQLite;Database=" + Path("test.db"));
    }
  }
  void TearDown() override {
    FDB.reset();
    if (!FName.isEmpty()) {
      auto admin = Open(FServer.ConnectionString("postgres"));
      admin->VDO_ExecuteSQL("DROP DATABASE IF EXISTS " + FName + " WITH (FORCE)");
    }
    TDatabaseTest::TearDown();
  }
  std::unique_ptr<TVDOBASDatabase> Open(const QString& AConnectionString) {
    auto db = std::make_unique<TVDOBASDatabase>(FDC_DataBase, "TestDB");
    db->DatabaseSettings()->SetConnectionString(AConnectionString);
    db->VDO_InitProviderSettings();
    db->VDO_OpenConfigDataBase(true);
    return db;
  }
  // A second connection to the same database.
  std::unique_ptr<TVDOBASDatabase> OpenSecond() {
    return Open(IsPostgres() ? FServer.ConnectionString(FName)
                             : "DriverID=SQLite;Database=" + Path("test.db"));
  }
  static std::unique_ptr<TVClass_Table> Table() { return TV_Vorlix::CreateRoot<TVClass_Table>(); }
  static QString ErrorText(const EVorlixError& E) { return E.Errors().join('\n'); }

  TPostgresServer FServer;
  QString FName;
  std::unique_ptr<TVDOBASDatabase> FDB;
};

#define INSTANTIATE_PRODUCTS(ASuite)                                                               \
  INSTANTIATE_TEST_SUITE_P(Products, ASuite, ::testing::Values(QString("SQLite"), QString("PG")),  \
                           [](const auto& AInfo) { return AInfo.param.toStdString(); })
