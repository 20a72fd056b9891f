#include "DatabaseObjectTestSupport.h"

#include "data/records/TV_Table.h"

namespace {

class DatabaseVersion : public TDatabaseObjectTest {
protected:
  // A prepared database whose version row is set to AValue (empty: no row),
  // opened again as the tree opens it.
  std::unique_ptr<TVClass_Database> ReopenedAt(const QString& AValue) {
    PreparedDatabase();
    if (AValue.isEmpty())
      FDB->VDO_ExecuteSQL("DELETE FROM VORLIX_SYS_SYSINFO");
    else
      FDB->VDO_ExecuteSQL("UPDATE VORLIX_SYS_SYSINFO SET INFO_VAL = :P0", {AValue});
    auto db = OpenDatabase();
    db->STRUCTURE_CheckSystemTables(false);
    return db;
  }
  QStringList Rows() {
    auto table = Table();
    FDB->ReadUnstructuredTableData("SELECT INFO_ID, INFO_TYPE, INFO_DEF, INFO_VAL FROM "
                                   "VORLIX_SYS_SYSINFO ORDER BY INFO_ID",
                                   *table, 0);
    QStringList rows;
    for (qint32 r = 0; r < table->GetRecordCount(); ++r) {
      QStringList values;
      for (qint32 f = 0; f < 4; ++f)
        values << table->GetRecordFieldData(r, f);
      rows << values.join('|');
    }
    return rows;
  }
};
INSTANTIATE_PRODUCTS(DatabaseVersion);

TEST_P(DatabaseVersion, WithoutARowTheDatabaseIsVersionOne) {
  auto db = ReopenedAt(QString());
  db->SYSINFO_CheckDBVersion();
  EXPECT_EQ(db->FCheckedDBVersion, 1);

  db->SYSINFO_WriteDBVersion(9);
  EXPECT_EQ(Rows(), QStringList{"1|1|Database version|9"});
}

TEST_P(DatabaseVersion, ANewerVersionIsRefusedNamingBothVersions) {
  auto db = ReopenedAt("10");
  try {
    db->SYSINFO_CheckDBVersion();
    FAIL() << "version 10 opened";
  } catch (const EVorlixError& E) {
    const QString text = ErrorText(E);
    EXPECT_TRUE(text.contains("'TestDB' is '10.0'")) << text.toStdString();
    EXPECT_TRUE(text.contains("up to version '9.0'")) << text.toStdString();
    EXPECT_TRUE(text.contains("You need a newer Vorlix version")) << text.toStdString();
    EXPECT_TRUE(text.contains("Vorlix Support Team")) << text.toStdString();
  }
  auto current = ReopenedAt("9");
  EXPECT_NO_THROW(current->SYSINFO_CheckDBVersion());
  EXPECT_EQ(current->FCheckedDBVersion, 9);
}

TEST_P(DatabaseVersion, WritingNeverLowersTheVersion) {
  auto db = ReopenedAt("9");
  db->SYSINFO_WriteDBVersion(4);
  EXPECT_EQ(Rows(), QStringList{"1|1|Database version|9"});

  auto older = ReopenedAt("2");
  older->SYSINFO_WriteDBVersion(4);
  EXPECT_EQ(Rows(), QStringList{"1|1|Database version|4"});
  EXPECT_EQ(older->FCheckedDBVersion, 4);
}

TEST_P(DatabaseVersion, AWriterBeforeTheReadUpdatesTheExistingRow) {
  PreparedDatabase();
  FDB->VDO_ExecuteSQL("UPDATE VORLIX_SYS_SYSINFO SET INFO_VAL = '2'");
  auto db = OpenDatabase();
  db->SYSINFO_WriteDBVersion(3);
  EXPECT_EQ(Rows(), QStringList{"1|1|Database version|3"});
}

TEST_P(DatabaseVersion, AMissingVersionTableCountsAsVersionOne) {
  auto db = OpenDatabase();
  db->SYSINFO_Read();
  db->SYSINFO_CheckDBVersion();
  EXPECT_EQ(db->FCheckedDBVersion, 1);
}

} // namespace
