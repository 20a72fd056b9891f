#include "BuilderTestSupport.h"

#include "database/VDO_Logger.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

std::unique_ptr<TVClass_FieldDefs> Fields(std::initializer_list<std::pair<const char*, TVorlixFieldType>> AFields) {
  auto defs = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  for (const auto& [name, type] : AFields) {
    TVClass_FieldDef* field = defs->AddTextFieldDef(name, 20, name);
    field->SetFieldTypeType(type);
  }
  return defs;
}

TEST(BuilderTexts, ConditionsAndRecordStatements) {
  EXPECT_EQ(TVDOBASDatabase::SQL_GetObjectIDCondition("AB0001", 12),
            "(PRJ_ID = 'AB0001') AND (LOCID = 12)");
  EXPECT_EQ(TVDOBASDatabase::SQL_GetProjectIDCondition("O'B"), "(PRJ_ID = 'O''B')");
  EXPECT_EQ(TVDOBASDatabase::SQL_GetINVIDJoker("AB0001", 7), "'AB00010007______'");

  TVDOBASDatabase db(FDC_DataBase, "texts");
  auto defs = Fields({{"ID", vorlft_Int}, {"NAME", vorlft_Text}, {"DEPTH", vorlft_Double}});
  TVDO_DF_ExecuteCommand command;
  db.IDCMD_RecordActionSQL(tecmd_update, command, "T", "ID", *defs, -1, -1);
  EXPECT_EQ(command.SQLCmd, "UPDATE T  SET NAME = :P1,DEPTH = :P2\r\n WHERE ID = :P0\r\n");
  db.IDCMD_RecordActionSQL(tecmd_delete, command, "T", "ID", *defs, -1, -1);
  EXPECT_EQ(command.SQLCmd, "DELETE FROM T  WHERE  ID = :P0\r\n");
  auto blob = Fields({{"A", vorlft_Text}, {"B", vorlft_Blob}, {"C", vorlft_Int}});
  db.IDCMD_RecordActionSQL(tecmd_insert, command, "T", "A", *blob, -1, -1);
  EXPECT_EQ(command.SQLCmd, "INSERT INTO T (A,C)\r\n VALUES (:P0,:P2)\r\n");
  EXPECT_THROW(db.IDCMD_RecordActionSQL(tecmd_delete, command, "T", "ID OR 1=1", *defs, -1, -1),
               EVorlixError);
  EXPECT_THROW(db.IDCMD_RecordActionSQL(tecmd_delete, command, "T x", "ID", *defs, -1, -1),
               EVorlixError);

  auto wide = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  wide->AddIntFieldDef("ID", "");
  for (int i = 1; i < 200; ++i) wide->AddIntFieldDef("F" + QString::number(i), "");
  auto record = TV_Vorlix::CreateRoot<TVClass_Record>();
  record->SetValue(0, "5");
  TVDO_DF_ExecuteCommandSet set;
  db.IDCMD_RecordActionCommand(tecmd_update, record.get(), set, "T", "ID", *wide, -1, true);
  ASSERT_EQ(set.Count(), 2);
  EXPECT_TRUE(set.At(0)->SQLCmd.contains("F127 = :P127\r\n WHERE ID = :P0"));
  EXPECT_TRUE(set.At(1)->SQLCmd.startsWith("UPDATE T  SET F128 = :P128,"));
  EXPECT_TRUE(set.At(1)->SQLCmd.endsWith("F199 = :P199\r\n WHERE ID = :P0\r\n"));
  EXPECT_EQ(set.At(0)->DataRecords.Count(), 1);
  EXPECT_EQ(set.At(1)->DataRecords.At(0)->GetStringValue(0), "5");
}

class Builder : public TProductTest {
protected:
  void CreateT() {
    FDefs = Fields({{"PRJ_ID", vorlft_Text}, {"LOCID", vorlft_Int}, {"INVID", vorlft_Text},
                    {"NAME", vorlft_Text}, {"DEPTH", vorlft_Double}});
    FDB->CreateTableInDB(*FDefs, "VORLIX_LOC_T");
  }
  std::unique_ptr<TVClass_Table> Rows() {
    auto table = Table();
    table->GetFieldDefs()->AssignClass(FDefs.get());
    return table;
  }
  std::unique_ptr<TVClass_FieldDefs> FDefs;
};

TEST_P(Builder, WritesAndReadsRecordsWithBoundValues) {
  CreateT();
  auto rows = Rows();
  const QStringList projects = {"AB0001", "O'B001", "AB0001"};
  for (int i = 0; i < 3; ++i) {
    TVClass_Record* r = rows->AppendRecord();
    r->SetValue(0, projects[i]);
    r->SetValueInt(1, 12 + i);
    r->SetValue(2, "INV" + QString::number(i));
    r->SetValue(3, "n" + QString::number(i));
    r->SetValueReal(4, 1.5 * i);
  }
  FDB->InsertTableData("VORLIX_LOC_T", *rows, true);

  VDO_StartLog();
  auto read = Table();
  EXPECT_EQ(FDB->ReadUnstructuredTableData("VORLIX_LOC_T", "*",
                                           TVDOBASDatabase::SQL_GetObjectIDCondition("AB0001", 12),
                                           "", false, *read, 0),
            1);
  const QString log = VDOGlobalLogger()->LogFile().join('\n');
  VDO_StopLog(QString());
  EXPECT_TRUE(log.contains("(PRJ_ID = 'AB0001') AND (LOCID = 12)")) << qPrintable(log);
  EXPECT_EQ(read->GetRecord(0)->GetValue(read->FindFieldIndex("NAME")), "n0");
  EXPECT_EQ(FDB->GetRecordCount("VORLIX_LOC_T", "*", TVDOBASDatabase::SQL_GetProjectIDCondition("O'B001")), 1);

  // The key fields of the object table are bound like the values.
  TVClass_Record* changed = rows->GetRecord(1);
  changed->SetValue(3, "renamed");
  FDB->IDCMD_RecordActionExecuteLocTable(tecmd_insert, changed, "VORLIX_LOC_T", "PRJ_ID", *FDefs, 2, true);
  QString name;
  EXPECT_EQ(FDB->GetFieldValue("VORLIX_LOC_T", "NAME", "INVID = 'INV1'", name), 1);
  EXPECT_EQ(name, "renamed");
  EXPECT_EQ(FDB->GetFieldValue("VORLIX_LOC_T", "NAME", "INVID = 'none'", name), 0);
  EXPECT_EQ(name, "renamed");

  // Values with a blank, twice, empty: the keys A and B.
  FDB->ExecuteSQL("DELETE FROM VORLIX_LOC_T");
  for (const char* v : {" A", "A", "", "B"})
    FDB->ExecuteSQL(QString("INSERT INTO VORLIX_LOC_T (PRJ_ID, NAME) VALUES ('P', '%1')").arg(v));
  std::map<QString, quint8> keys;
  FDB->ReadFieldValuesDic("SELECT NAME, PRJ_ID FROM VORLIX_LOC_T", keys);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys.begin()->first, "A");
  EXPECT_EQ(keys.rbegin()->first, "B");
}

TEST_P(Builder, FreeIdsAndUserStatements) {
  CreateT();
  EXPECT_EQ(FDB->GetRecordCount("VORLIX_LOC_T", "*", ""), 0);
  EXPECT_EQ(FDB->GetFreeID("VORLIX_LOC_T", "LOCID"), 1);
  FDB->ExecuteSQL("INSERT INTO VORLIX_LOC_T (PRJ_ID, LOCID) VALUES ('P', 41)");
  EXPECT_EQ(FDB->GetFreeID("VORLIX_LOC_T", "LOCID"), 42);
  EXPECT_EQ(FDB->GetFreeID("VORLIX_LOC_T", "LOCID", "PRJ_ID = 'Q'"), 1);

  // The id is taken and used under one lock: another writer waits for it.
  const qint32 id = FDB->UseFreeID("VORLIX_LOC_T", "LOCID", "", [&](qint32 AID) {
    if (IsPostgres()) {
      auto other = OpenSecond();
      EXPECT_THROW(other->VDO_ExecuteSQL("LOCK TABLE VORLIX_LOC_T IN SHARE ROW EXCLUSIVE MODE NOWAIT"),
                   EVorlixError);
    }
    FDB->ExecuteSQL(QString("INSERT INTO VORLIX_LOC_T (PRJ_ID, LOCID) VALUES ('P', %1)").arg(AID));
  });
  EXPECT_EQ(id, 42);
  EXPECT_FALSE(FDB->InTransaction());
  EXPECT_EQ(FDB->GetFreeID("VORLIX_LOC_T", "LOCID"), 43);

  QStringList values;
  EXPECT_THROW(FDB->GetValueListUserSQL("SELECT NAME FROM VORLIX_LOC_T; DROP TABLE VORLIX_LOC_T", values),
               EVorlixError);
  EXPECT_THROW(FDB->ExecuteSQL("DELETE FROM VORLIX_LOC_T; DROP TABLE VORLIX_LOC_T"), EVorlixError);
  EXPECT_TRUE(FDB->TableInDBExists("VORLIX_LOC_T"));
  FDB->GetValueListUserSQL("SELECT LOCID, PRJ_ID FROM VORLIX_LOC_T ORDER BY LOCID", values);
  EXPECT_EQ(values, (QStringList{"41", "42"}));
}

TEST_P(Builder, TableChangesThroughFieldLists) {
  CreateT();
  auto extended = Fields({{"PRJ_ID", vorlft_Text}});
  FDB->CheckTableInDB("VORLIX_LOC_T", tddl_Check, *extended, CTOPT(ctopt_ExpandStructure), "");
  EXPECT_EQ(extended->Count(), 5);
  EXPECT_EQ(extended->Field(4)->GetFieldTypeType(), vorlft_Double);
  TVClass_FieldDef* added = FDefs->AddTextFieldDef("depth_x", 10, "");
  FDB->AlterTableAddField("VORLIX_LOC_T", *FDefs, "depth_x");
  EXPECT_TRUE(FDB->VDO_FieldExists("VORLIX_LOC_T", "DEPTH_X"));
  EXPECT_THROW(FDB->AlterTableAddField("VORLIX_LOC_T", *FDefs, "MISSING"), EVorlixError);
  (void)added;
  FDB->AlterTableDropField("VORLIX_LOC_T", "depth_x");
  EXPECT_FALSE(FDB->VDO_FieldExists("VORLIX_LOC_T", "DEPTH_X"));
  auto scratch = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  FDB->CreateTabStructureFromTable("VORLIX_LOC_T", *scratch, 0);
  EXPECT_EQ(scratch->Count(), 5);
  FDB->DropTableInDB("VORLIX_LOC_T");
  EXPECT_FALSE(FDB->TableInDBExists("VORLIX_LOC_T"));
}

INSTANTIATE_PRODUCTS(Builder);

} // namespace
