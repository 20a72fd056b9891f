// A database object over the test database of TProductTest (SQLite or the
// PostgreSQL test cluster), for tests of the system tables and what rests on them.
#pragma once

#include "BuilderTestSupport.h"
#include "database/TV_Database.h"

class TDatabaseObjectTest : public TProductTest {
protected:
  QString ConnectionString() const {
    return IsPostgres() ? FServer.ConnectionString(FName)
                        : "DriverID=SQLite;Database=" + Path("test.db");
  }
  // A fresh database object, opened, as the database tree holds one.
  std::unique_ptr<TVClass_Database> OpenDatabase() {
    auto db = TV_Vorlix::CreateRoot<TVClass_Database>();
    db->INIT_CreatePhysicalLink(FDC_DataBase, "TestDB");
    db->VDODatabase()->DatabaseSettings()->SetConnectionString(ConnectionString());
    db->VDODatabase()->SetVorlixDBType(FDC_DataBase);
    db->VDODatabase()->VDO_InitProviderSettings();
    EXPECT_TRUE(db->INIT_OpenPhysicalLink(QString(), QString(), true));
    return db;
  }
  // A database object over a prepared database.
  std::unique_ptr<TVClass_Database> PreparedDatabase() {
    auto db = OpenDatabase();
    db->STRUCTURE_PrepareDatabase();
    return db;
  }
  QVariant Scalar(const QString& ASQL) { return FDB->VDO_SelectScalar(ASQL); }
  // The declared type of a column, as the product reports it.
  QString ColumnType(const QString& ATable, const QString& AColumn) {
    if (IsPostgres()) {
      const QString where = " FROM information_schema.columns WHERE table_name='" +
                            ATable.toLower() + "' AND column_name='" + AColumn.toLower() + "'";
      const QVariant length = Scalar("SELECT character_maximum_length" + where);
      return Scalar("SELECT data_type" + where).toString().toUpper() +
             (length.isNull() ? QString() : "(" + length.toString() + ")");
    }
    return Scalar("SELECT type FROM pragma_table_info('" + ATable + "') WHERE name='" + AColumn + "'")
        .toString()
        .toUpper();
  }
  QStringList Indexes(const QString& ATable) {
    QStringList list;
    FDB->VDO_TableGetIndexList(ATable, list);
    for (QString& name : list)
      name = name.toUpper();
    return list;
  }
};
