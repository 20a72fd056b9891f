#include "BuilderTestSupport.h"

#include "database/VDO_Logger.h"

namespace {

class CommandSets : public TProductTest {
protected:
  // T (ID integer, NAME text 5, NOTE memo without limit); NAME unique.
  void CreateT() {
    TVDO_DF_DDLCommandSet set;
    TVDO_DF_DDLCommand* create = set.Add();
    create->DDLAction = tddl_Create;
    create->TableName = "T";
    create->TabDef.Add("ID", vorlft_Int, 10);
    create->TabDef.Add("NAME", vorlft_Text, 5, 3);
    create->TabDef.Add("NOTE", vorlft_Memo, 0);
    FDB->VDO_DDLCommandSet(set);
    FDef.Assign(create->TabDef);
  }
  qint32 Count(const QString& ASQL = "SELECT COUNT(*) FROM T") {
    return FDB->VDO_SelectScalar(ASQL).toInt();
  }
  TVDO_DF_TabDef FDef;
};

TEST_P(CommandSets, ExecuteWritesInBatchesOfFiveThousandInOneTransaction) {
  CreateT();
  TVDO_DF_ExecuteCommandSet set;
  TVDO_DF_ExecuteCommand* insert = set.Add();
  insert->SQLCmd = "INSERT INTO T (ID, NAME) VALUES (:P0, :P1)";
  insert->TabDef.Assign(FDef);
  for (qint32 i = 1; i <= 12000; ++i) {
    TVDO_DF_DataRecord* record = insert->AppendRecord();
    record->SetIntValue(0, i);
    record->SetStringValue(1, QString::number(i));
  }
  FDB->VDO_ExecuteCommandSet(set);
  EXPECT_TRUE(insert->DataRecords.IsEmpty());
  EXPECT_EQ(Count(), 12000);

  // Record 7000 repeats a unique name: the second batch (5001..10000) fails
  // after it was bound, the last 2000 records stay, and nothing of the set
  // is kept (the first batch included).
  FDB->VDO_ExecuteSQL("DELETE FROM T");
  for (qint32 i = 1; i <= 12000; ++i) {
    TVDO_DF_DataRecord* record = insert->AppendRecord();
    record->SetIntValue(0, i);
    record->SetStringValue(1, i == 7000 ? "1" : QString::number(i));
  }
  try {
    FDB->VDO_ExecuteCommandSet(set);
    FAIL() << "a duplicate name was written";
  } catch (const EVorlixError& e) {
    EXPECT_TRUE(ErrorText(e).contains("could not be carried out")) << qPrintable(ErrorText(e));
    EXPECT_TRUE(ErrorText(e).contains("PARAMETER")) << qPrintable(ErrorText(e));
    EXPECT_EQ(e.ErrorCategorie(), TVorlixErrorCategorie::EC_VDO_Error);
  }
  EXPECT_EQ(insert->DataRecords.Count(), 2000);
  EXPECT_EQ(insert->DataRecords.At(0)->GetIntValue(0), 10001);
  EXPECT_EQ(Count(), 0);
  EXPECT_FALSE(FDB->InTransaction());
}

TEST_P(CommandSets, BindingCutsTextsAndBindsNullForMissingValues) {
  CreateT();
  VDO_StartLog();
  TVDO_DF_ExecuteCommandSet set;
  TVDO_DF_ExecuteCommand* insert = set.Add();
  insert->SQLCmd = "INSERT INTO T (ID, NAME, NOTE) VALUES (:P0, :P1, :P2)";
  insert->TabDef.Assign(FDef);
  TVDO_DF_DataRecord* record = insert->AppendRecord();
  record->SetIntValue(0, 1);
  record->SetStringValue(1, "ABCDEFGH");
  const QString memo(600, u'm');
  record->SetStringValue(2, memo);
  insert->AppendRecord()->SetIntValue(0, 2);
  TVDO_DF_ExecuteCommand* update = set.Add();
  update->SQLCmd = "UPDATE T SET NOTE = 'it''s' WHERE ID = 2";
  FDB->VDO_ExecuteCommandSet(set);
  const QStringList log = VDOGlobalLogger()->LogFile();
  VDO_StopLog(QString());
  EXPECT_EQ(FDB->VDO_SelectScalar("SELECT NAME FROM T WHERE ID = 1").toString(), "ABCDE");
  EXPECT_EQ(FDB->VDO_SelectScalar("SELECT NOTE FROM T WHERE ID = 1").toString(), memo);
  EXPECT_TRUE(FDB->VDO_SelectScalar("SELECT NAME FROM T WHERE ID = 2").isNull());
  EXPECT_EQ(FDB->VDO_SelectScalar("SELECT NOTE FROM T WHERE ID = 2").toString(), "it's");
  // The command without records ran once and logged "-" as its parameters.
  const qsizetype at = log.indexOf(QRegularExpression(".*EXECUTE:$"), log.lastIndexOf(QRegularExpression(".*EXECUTE:$")));
  ASSERT_GE(at, 0);
  EXPECT_TRUE(log.mid(at).contains("-")) << qPrintable(log.mid(at).join('\n'));
  EXPECT_TRUE(log.join('\n').contains("NAME: NULL"));
}

TEST_P(CommandSets, ReadCommandsNumberRowsAndRepeatPerParameterRecord) {
  CreateT();
  FDB->VDO_ExecuteSQL("INSERT INTO T (ID, NAME) VALUES (1, 'a'), (2, 'b'), (3, 'c'), (4, 'a2')");
  auto table = Table();
  table->GetFieldDefs()->AddTextFieldDef("NAME", 20, "");
  table->GetFieldDefs()->AddIntFieldDef("ID", "");
  TVDO_DF_ReadCommandSet2 set;
  TVDO_DF_ReadCommand2* read = set.Add();
  read->SQLCmd = "SELECT NAME, ID FROM T ORDER BY ID";
  read->RecIDField = -1;
  read->ReadColumns = 2;
  read->FTable = table.get();
  FDB->VDO_ReadCommandSet2(set);
  ASSERT_EQ(table->GetRecordCount(), 4);
  EXPECT_EQ(table->GetRecord(2)->RecordID, 3);
  EXPECT_EQ(table->GetRecord(2)->GetValue(0), "c");
  EXPECT_EQ(table->GetRecord(2)->GetValue(1), "3");

  // Two parameter records: the rows of each follow each other, numbered anew.
  table->ClearRecords();
  table->AppendRecord()->SetValue(0, "a%");
  table->AppendRecord()->SetValue(0, "b");
  read->SQLCmd = "SELECT NAME, ID FROM T WHERE NAME LIKE :P0 ORDER BY ID";
  FDB->VDO_ReadCommandSet2(set);
  ASSERT_EQ(table->GetRecordCount(), 3);
  EXPECT_EQ(table->GetRecord(0)->GetValue(0), "a");
  EXPECT_EQ(table->GetRecord(1)->RecordID, 2);
  EXPECT_EQ(table->GetRecord(2)->GetValue(0), "b");
  EXPECT_EQ(table->GetRecord(2)->RecordID, 1);

  // -1 columns without expansion copy nothing; structure only reads no rows.
  table->ClearRecords();
  read->SQLCmd = "SELECT NAME, ID FROM T";
  read->ReadColumns = -1;
  FDB->VDO_ReadCommandSet2(set);
  ASSERT_EQ(table->GetRecordCount(), 4);
  EXPECT_EQ(table->GetRecord(0)->ValueCount(), 0);
  table->ClearRecords();
  read->CommandOptions = RTCOO(rtcoo_GetStructureOnly) | RTCOO(rtcoo_ExpandStructure);
  read->SQLCmd = "SELECT NAME, ID, NOTE FROM T";
  FDB->VDO_ReadCommandSet2(set);
  EXPECT_EQ(table->GetRecordCount(), 0);
  EXPECT_EQ(table->GetFieldDefs()->Count(), 3);
}

TEST_P(CommandSets, ColumnRelationsAndUniqueness) {
  auto first = Table();
  auto second = Table();
  for (const char* v : {"a", "b"}) first->AppendRecord()->SetValue(0, v);
  for (const char* v : {"b", "a", "c", "c"}) second->AppendRecord()->SetValue(0, v);
  TVDO_DF_ReadCommandSet2 set;
  set.Add()->FTable = first.get();
  set.Add()->FTable = second.get();
  QString entry;
  EXPECT_EQ(set.TestRelation(0, 0, 1, 0, entry), 2);
  EXPECT_EQ(entry, "c");
  EXPECT_EQ(set.TestRelation(1, 0, 0, 0, entry), 1);
  EXPECT_EQ(entry, "c");
  EXPECT_EQ(set.TestRelation(0, 0, 0, 0, entry), 0);
  EXPECT_TRUE(entry.isEmpty());
  EXPECT_NO_THROW(set.CheckUniqueEntries(0, 0, "T1", "F"));
  EXPECT_THROW(set.CheckUniqueEntries(1, 0, "T2", "F"), EVorlixError);
}

struct TCheckCase {
  const char* Name;
  std::vector<std::pair<const char*, TVorlixFieldType>> Fields;
  TCheckTableOptions Options;
  const char* Expected; // text in the error, empty: passes
};

TEST_P(CommandSets, StructureCheckNamesTheMisfit) {
  // X (text 40), Y (integer), D (date), S (date-time)
  FDB->VDO_ExecuteSQL(IsPostgres() ? "CREATE TABLE C (X VARCHAR(40), Y INTEGER, D DATE, S TIMESTAMP)"
                                   : "CREATE TABLE C (X VARCHAR(40), Y INTEGER, D DATE, S DATETIME)");
  const TCheckCase cases[] = {
      {"too few columns", {{"X", vorlft_Text}, {"Y", vorlft_Int}, {"D", vorlft_Date}, {"S", vorlft_Date}, {"Z", vorlft_Int}}, 0,
       "only 4 of the necessary 5 columns"},
      {"by position", {{"X", vorlft_Text}, {"Q", vorlft_Int}}, 0, "Column 2 with the name Q not found. (found: Y)"},
      {"by name", {{"Q", vorlft_Int}}, CTOPT(ctopt_AllowAlternateOrder), "Column 0 with the name Q not found. (found: -)"},
      {"string for number", {{"X", vorlft_Int}}, 0, "The column X is not a numeric field."},
      {"date takes date-time", {{"X", vorlft_Text}, {"Y", vorlft_Double}, {"D", vorlft_Date}, {"S", vorlft_Date}}, 0, ""},
      {"time stamp refuses date", {{"X", vorlft_Text}, {"Y", vorlft_Int}, {"D", vorlft_TimeStamp}}, 0,
       "The column D is no field of the type date/time."},
  };
  for (const TCheckCase& c : cases) {
    TVDO_DF_DDLCommandSet set;
    TVDO_DF_DDLCommand* check = set.Add();
    check->DDLAction = tddl_Check;
    check->TableName = "C";
    check->CommandOptions |= c.Options;
    for (const auto& [name, type] : c.Fields)
      check->TabDef.Add(name, type, type == vorlft_Text ? 254 : 10);
    try {
      FDB->VDO_DDLCommandSet(set);
      EXPECT_EQ(QString(c.Expected), "") << c.Name;
      EXPECT_TRUE(check->StrCheckOK) << c.Name;
      EXPECT_EQ(check->TabDef.At(0)->FldLen, 40) << c.Name; // the real size
    } catch (const EVorlixError& e) {
      EXPECT_TRUE(ErrorText(e).contains(c.Expected)) << c.Name << ": " << qPrintable(ErrorText(e));
      EXPECT_TRUE(ErrorText(e).contains("The table structure C contains error(s).")) << c.Name;
    }
  }
}

TEST_P(CommandSets, ExpansionAppendsTheFurtherColumns) {
  FDB->VDO_ExecuteSQL("CREATE TABLE E (A INTEGER, B VARCHAR(10), C INTEGER, D FLOAT, F VARCHAR(7))");
  TVDO_DF_DDLCommandSet set;
  TVDO_DF_DDLCommand* check = set.Add();
  check->DDLAction = tddl_Check;
  check->TableName = "E";
  check->CommandOptions |= CTOPT(ctopt_ExpandStructure);
  check->TabDef.Add("A", vorlft_Int, 10);
  check->TabDef.Add("B", vorlft_Text, 254);
  check->TabDef.Add("C", vorlft_Int, 10);
  FDB->VDO_DDLCommandSet(set);
  ASSERT_EQ(check->TabDef.Count(), 5);
  EXPECT_EQ(check->TabDef.At(3)->FldType, vorlft_Double);
  EXPECT_EQ(check->TabDef.At(3)->PhysIndex, 3);
  EXPECT_EQ(check->TabDef.At(4)->FldType, vorlft_Text);
  EXPECT_EQ(check->TabDef.At(4)->FldLen, 7);
  EXPECT_EQ(check->TabDef.At(4)->PhysIndex, 4);
  EXPECT_EQ(check->TabDef.At(1)->FldLen, 10);
}

TEST_P(CommandSets, CreateMakesTheTableWithItsIndexes) {
  VDO_StartLog();
  TVDO_DF_DDLCommandSet set;
  TVDO_DF_DDLCommand* create = set.Add();
  create->DDLAction = tddl_CheckOrCreate;
  create->TableName = "T";
  create->TabDef.Add("A", vorlft_Text, 20, 1);
  create->TabDef.Add("B", vorlft_Int, 10, 3);
  // A failing check without raise-on-error lets the next command run.
  TVDO_DF_DDLCommand* broken = set.Add();
  broken->DDLAction = tddl_Check;
  broken->CommandOptions = 0;
  broken->TableName = "T";
  broken->TabDef.Add("Q", vorlft_Int, 10);
  TVDO_DF_DDLCommand* exists = set.Add();
  exists->DDLAction = tddl_Exists;
  exists->TableName = "T";
  FDB->VDO_DDLCommandSet(set);
  const QString log = VDOGlobalLogger()->LogFile().join('\n');
  VDO_StopLog(QString());
  EXPECT_TRUE(create->TabExists);
  EXPECT_TRUE(create->StrCheckOK);
  EXPECT_FALSE(broken->StrCheckOK);
  EXPECT_TRUE(exists->TabExists);
  EXPECT_TRUE(log.contains("CREATE TABLE T (A VARCHAR(20), B INTEGER)")) << qPrintable(log);
  EXPECT_TRUE(log.contains("CREATE INDEX T_I1 ON T (A)"));
  EXPECT_TRUE(log.contains("CREATE UNIQUE INDEX T_I2 ON T (B)"));
  QStringList indexes;
  FDB->VDO_TableGetIndexList("T", indexes);
  EXPECT_EQ(indexes.join(',').toUpper(), "T_I1,T_I2");
  FDB->VDO_ExecuteSQL("INSERT INTO T (A, B) VALUES ('x', 1)");
  EXPECT_THROW(FDB->VDO_ExecuteSQL("INSERT INTO T (A, B) VALUES ('y', 1)"), EVorlixError);
}

TEST_P(CommandSets, DropsSeveralColumnsAndRefusesBadNames) {
  FDB->VDO_ExecuteSQL("CREATE TABLE D (K INTEGER, A INTEGER, B INTEGER)");
  TVDO_DF_DDLCommandSet set;
  TVDO_DF_DDLCommand* drop = set.Add();
  drop->DDLAction = tddl_DropFields;
  drop->TableName = "D";
  FDB->VDO_DDLCommandSet(set, {"A", "B"});
  EXPECT_TRUE(FDB->VDO_FieldExists("D", "K"));
  EXPECT_FALSE(FDB->VDO_FieldExists("D", "A"));
  EXPECT_FALSE(FDB->VDO_FieldExists("D", "B"));
  EXPECT_THROW(FDB->VDO_DDLCommandSet(set, {"K; DROP TABLE D"}), EVorlixError);
  drop->TableName = "D; DROP TABLE X";
  EXPECT_THROW(FDB->VDO_DDLCommandSet(set, {"K"}), EVorlixError);
  EXPECT_TRUE(FDB->VDO_FieldExists("D", "K"));
}

INSTANTIATE_PRODUCTS(CommandSets);

TEST(CommandTexts, DropClausesPerProduct) {
  TVDODatabase pg(FDC_DataBase, "pg");
  pg.DatabaseSettings()->SetConnectionString("DriverID=PG");
  pg.VDO_InitProviderSettings();
  EXPECT_EQ(pg.VDO_DropFieldsStatements("T", {"A", "B"}),
            QStringList{"ALTER TABLE T  DROP COLUMN A, DROP COLUMN B"});
  TVDODatabase lite(FDC_DataBase, "lite");
  lite.DatabaseSettings()->SetConnectionString("DriverID=SQLite");
  lite.VDO_InitProviderSettings();
  EXPECT_EQ(lite.VDO_DropFieldsStatements("T", {"A", "B"}),
            (QStringList{"ALTER TABLE T DROP COLUMN A", "ALTER TABLE T DROP COLUMN B"}));
  TVDODatabase ora(FDC_DataBase, "ora");
  ora.DatabaseSettings()->SetConnectionString("DriverID=MSSQL");
  ora.VDO_InitProviderSettings();
  EXPECT_EQ(ora.VDO_DropFieldsStatements("T", {"A", "B"}),
            QStringList{"ALTER TABLE T DROP COLUMN A,B"});
  EXPECT_EQ(TVDODatabase::VDO_StatementCount("SELECT ';' FROM T;"), 1);
  EXPECT_EQ(TVDODatabase::VDO_StatementCount("SELECT 1; DELETE FROM T"), 2);
}

} // namespace
