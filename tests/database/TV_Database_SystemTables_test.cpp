#include "DatabaseObjectTestSupport.h"

#include "schema/TV_FieldDef.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"

namespace {

class SystemTables : public TDatabaseObjectTest {};
INSTANTIATE_PRODUCTS(SystemTables);

const QStringList CheckedTables = {
    "LOC_LOCREG",  "LOC_FILREG",  "LOC_PRBREG",   "MES_MESREG",   "SYS_LOCTYPES",
    "SYS_LOCTABS", "SYS_LOCTABTY", "SYS_LOCSTRS", "SYS_PRJDEFS",  "SYS_INVTYPES",
    "SYS_INVTABS", "SYS_DATTYPES", "SYS_STFGRP",  "SYS_MESSTRS"};

TEST_P(SystemTables, PrepareCreatesAllTablesOnceWithVersionNine) {
  auto db = OpenDatabase();
  ASSERT_TRUE(db->INFO_IsEmptyDatabase());
  db->STRUCTURE_PrepareDatabase();
  EXPECT_FALSE(db->INFO_IsEmptyDatabase());
  ASSERT_EQ(CheckedTables.size(), 14);
  for (const QString& table : CheckedTables) {
    EXPECT_TRUE(FDB->VDO_TableExists("VORLIX_" + table)) << table.toStdString();
    const QString descriptor = table.mid(4);
    EXPECT_TRUE(db->DatabaseStructures()->HasTable(descriptor)) << descriptor.toStdString();
  }
  EXPECT_TRUE(FDB->VDO_TableExists("LOCPRMGR"));
  EXPECT_TRUE(db->DatabaseStructures()->HasTable("PRJMGR"));
  EXPECT_TRUE(FDB->VDO_FieldExists("LOCPRMGR", "VORLIXGUID"));

  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORLIX_SYS_SYSINFO").toInt(), 1);
  EXPECT_EQ(Scalar("SELECT INFO_ID FROM VORLIX_SYS_SYSINFO").toInt(), 1);
  EXPECT_EQ(Scalar("SELECT INFO_TYPE FROM VORLIX_SYS_SYSINFO").toInt(), 1);
  EXPECT_EQ(Scalar("SELECT INFO_DEF FROM VORLIX_SYS_SYSINFO").toString(), "Database version");
  EXPECT_EQ(Scalar("SELECT INFO_VAL FROM VORLIX_SYS_SYSINFO").toString(), "9");
  EXPECT_EQ(db->FCheckedDBVersion, 9);

  // The sample register keeps date and time, with its combination index.
  const TVClass_FieldDef* smpDate =
      db->DatabaseStructures()->TableStructureByDescriptor("MESREG")->GetFieldDefs()->FindFieldDef("SMPDATE");
  EXPECT_TRUE(VDO_IsDateTimeDataType(smpDate->PhysicalDataType));
  if (IsPostgres()) {
    EXPECT_EQ(ColumnType("VORLIX_MES_MESREG", "SMPDATE"), "TIMESTAMP WITHOUT TIME ZONE");
  }
  EXPECT_TRUE(Indexes("VORLIX_MES_MESREG").contains("VORLIX_MES_MESREG_C1"));
  EXPECT_EQ(db->FMESREGField_PARSMPID, -1);

  // The point registers keep PRJ_ID in the table but not in their structures.
  for (const char* descriptor : {"FILREG", "PRBREG"}) {
    EXPECT_TRUE(FDB->VDO_FieldExists(QString("VORLIX_LOC_") + descriptor, "PRJ_ID"));
    EXPECT_FALSE(db->DatabaseStructures()->TableStructureByDescriptor(descriptor)->GetFieldDefs()->HasField("PRJ_ID"));
  }
  EXPECT_TRUE(db->DatabaseStructures()->TableStructureByDescriptor("LOCREG")->GetFieldDefs()->HasField("EPSG"));
  EXPECT_EQ(db->FLOCTYPESField_GENVERS, 3);

  const qint32 registered = db->DatabaseStructures()->Count();
  db->STRUCTURE_PrepareDatabase();
  EXPECT_EQ(db->DatabaseStructures()->Count(), registered);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORLIX_SYS_SYSINFO").toInt(), 1);

  // An opening database checks what is there and reads its version.
  auto reopened = OpenDatabase();
  reopened->STRUCTURE_CheckSystemTables(false);
  reopened->SYSINFO_CheckDBVersion();
  EXPECT_EQ(reopened->FCheckedDBVersion, 9);
  EXPECT_EQ(reopened->FLOCTYPESField_GENVERS, 3);
  EXPECT_TRUE(reopened->DatabaseStructures()->HasTable("PRJMGR"));
}

TEST_P(SystemTables, OlderRegistersGetTheirExtensionColumns) {
  // LOC_LOCREG as an older program made it: without EPSG.
  auto older = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  older->AssignClass(SystemTableStructure("LOCREG")->GetFieldDefs());
  ASSERT_FALSE(older->HasField("EPSG"));
  FDB->CheckTableInDB("VORLIX_LOC_LOCREG", tddl_Create, *older, 0, QString());
  // SYS_LOCTYPES that cannot take a column: a view over an older table.
  FDB->VDO_ExecuteSQL("CREATE TABLE OLD_LOCTYPES (GEN_DESC VARCHAR(8), GEN_NAME VARCHAR(120), "
                      "GEN_OPT INTEGER)");
  FDB->VDO_ExecuteSQL("CREATE VIEW VORLIX_SYS_LOCTYPES AS SELECT * FROM OLD_LOCTYPES");

  auto db = OpenDatabase();
  db->STRUCTURE_CheckSystemTables(true);
  EXPECT_TRUE(FDB->VDO_FieldExists("VORLIX_LOC_LOCREG", "EPSG"));
  EXPECT_TRUE(db->DatabaseStructures()->TableStructureByDescriptor("LOCREG")->GetFieldDefs()->HasField("EPSG"));
  EXPECT_TRUE(db->DatabaseStructures()->HasTable("LOCTYPES")) << "the append failed, the check did not";
  EXPECT_EQ(db->FLOCTYPESField_GENVERS, -1);
  EXPECT_EQ(db->FCheckedDBVersion, 9);
}

TEST_P(SystemTables, ShortTextColumnsAreWidenedOnlyWhereLengthsCount) {
  auto shortName = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  shortName->AssignClass(SystemTableStructure("LOCREG")->GetFieldDefs());
  shortName->FindFieldDef("SHORTNAME")->SetField_Len(80);
  FDB->CheckTableInDB("VORLIX_LOC_LOCREG", tddl_Create, *shortName, 0, QString());
  FDB->VDO_ExecuteSQL("CREATE INDEX LOCREG_BYSHORT ON VORLIX_LOC_LOCREG (SHORTNAME, LOCID)");
  // Named after the column but over another one: no reason to touch it.
  FDB->VDO_ExecuteSQL("CREATE INDEX LOCREG_SHORTNAME_X ON VORLIX_LOC_LOCREG (LONGNAME)");
  FDB->VDO_ExecuteSQL("INSERT INTO VORLIX_LOC_LOCREG (PRJ_ID, LOCID, INVID, SHORTNAME) VALUES "
                      "('P00001', 1, 'P000010001BOH000', 'kept')");
  const QStringList indexesBefore = Indexes("VORLIX_LOC_LOCREG");
  const auto oid = [&](const char* AIndex) {
    return Scalar(QString("SELECT oid FROM pg_class WHERE relname='%1'").arg(QString(AIndex).toLower())).toLongLong();
  };
  const qint64 untouched = IsPostgres() ? oid("LOCREG_SHORTNAME_X") : 0;

  auto db = OpenDatabase();
  db->STRUCTURE_CheckSystemTable("LOC_", "LOCREG", tddl_Check, CTOPT(ctopt_AppendExtendedFields));

  EXPECT_EQ(Indexes("VORLIX_LOC_LOCREG"), indexesBefore);
  EXPECT_EQ(Scalar("SELECT SHORTNAME FROM VORLIX_LOC_LOCREG").toString(), "kept");
  if (IsPostgres()) {
    EXPECT_EQ(ColumnType("VORLIX_LOC_LOCREG", "SHORTNAME"), "CHARACTER VARYING(254)");
    EXPECT_EQ(oid("LOCREG_SHORTNAME_X"), untouched);
    EXPECT_EQ(Scalar("SELECT indexdef FROM pg_indexes WHERE indexname='locreg_byshort'")
                  .toString().contains("shortname, locid"), true);
  } else {
    EXPECT_EQ(ColumnType("VORLIX_LOC_LOCREG", "SHORTNAME"), "VARCHAR(80)")
        << "SQLite keeps any length; nothing is altered";
  }
}

TEST_P(SystemTables, AStructureRegisteredEarlierStays) {
  auto db = PreparedDatabase();
  TVClass_TableStructure* first = db->DatabaseStructures()->TableStructureByDescriptor("INVTYPES");
  ASSERT_NE(first, nullptr);
  FDB->VDO_ExecuteSQL("ALTER TABLE VORLIX_SYS_INVTYPES ADD COLUMN INV_EXTRA INTEGER");
  db->STRUCTURE_CheckSystemTable("SYS_", "INVTYPES", tddl_Check, CTOPT(ctopt_ExpandStructure));
  EXPECT_EQ(db->DatabaseStructures()->TableStructureByDescriptor("INVTYPES"), first);
  EXPECT_FALSE(first->GetFieldDefs()->HasField("INV_EXTRA"));
}

TEST_P(SystemTables, ATableThatFailsItsCheckRaisesAndKeepsEarlierOnes) {
  FDB->VDO_ExecuteSQL("CREATE TABLE VORLIX_LOC_FILREG (SOMETHING INTEGER)");
  auto db = OpenDatabase();
  EXPECT_THROW(db->STRUCTURE_CheckSystemTables(false), EVorlixError);
  EXPECT_FALSE(db->DatabaseStructures()->HasTable("FILREG"));
  EXPECT_THROW(db->STRUCTURE_CheckSystemTables(true), EVorlixError);
  EXPECT_TRUE(db->DatabaseStructures()->HasTable("LOCREG"));
  EXPECT_FALSE(db->DatabaseStructures()->HasTable("FILREG"));
}

} // namespace
