// Object types in a database: the four registers, registering a type and
// checking its physical tables, on SQLite and PostgreSQL.
#include "ObjectTypesTestSupport.h"

#include "core/VorlixResText.h"
#include "util/VorlixFormat.h"

#include <QRegularExpression>

namespace {

class DatabaseObjectTypes : public TObjectTypesTest {
protected:
  bool Register(TVClass_Database& ADatabase, const QString& AType,
                TObjectTypeRegisterOptions AOptions = OTROP(otrop_WithoutLoadingDictionaries)) {
    return ADatabase.OBJECTTYPE_Register(AType, nullptr, AOptions, {}, {});
  }
  // A second database object on the same database, its definitions loaded
  // from the registers.
  std::unique_ptr<TVClass_Database> Reopened() {
    std::unique_ptr<TVClass_Database> first = std::move(Database);
    OpenDatabaseObjectOnly();
    std::unique_ptr<TVClass_Database> second = std::move(Database);
    Database = std::move(first);
    return second;
  }
  void OpenDatabaseObjectOnly() {
    OpenDatabase({});
    for (const char* desc : {"LOCTYPES", "LOCTABS", "LOCTABTY", "LOCSTRS", "LOCREG"})
      AddSystemStructure(desc, false);
  }
  QString ErrorOf(const std::function<void()>& AAction) {
    try {
      AAction();
    } catch (const EVorlixError& E) {
      return ErrorText(E);
    }
    return QString();
  }
  // The declared length of a text column.
  qint32 ColumnLength(const QString& ATable, const QString& AColumn) {
    if (IsPostgres())
      return Rows("SELECT character_maximum_length FROM information_schema.columns WHERE "
                  "upper(table_name) = '" + ATable + "' AND upper(column_name) = '" + AColumn + "'")
          .value(0)
          .toInt();
    const QString sql = Rows("SELECT sql FROM sqlite_master WHERE name = '" + ATable + "'").value(0);
    const QRegularExpressionMatch match =
        QRegularExpression(AColumn + R"(\s+\w+\s*\((\d+)\))").match(sql);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
  }
  QStringList Columns(const QString& ATable) {
    auto table = Table();
    Database->VDODatabase()->CreateTabStructureFromTable(ATable, *table->GetFieldDefs(), 0);
    QStringList names;
    for (qint32 i = 0; i < table->GetFieldDefs()->Count(); ++i)
      names << table->GetFieldDefs()->GetFieldName(i).toUpper();
    return names;
  }
};

TEST_P(DatabaseObjectTypes, RegisteringWritesRowsThatLoadBackAndSharedTablesOnce) {
  TVClass_Database& db = OpenDatabase();
  EXPECT_TRUE(Register(db, "BOREHOLE"));
  EXPECT_FALSE(Register(db, "BOREHOLE")) << "known types are not registered again";
  EXPECT_FALSE(Register(db, "")) << "an empty descriptor";
  EXPECT_EQ(Count("VORLIX_SYS_LOCTYPES"), 1);
  EXPECT_EQ(Count("VORLIX_SYS_LOCTABS"), 3);
  EXPECT_EQ(Count("VORLIX_SYS_LOCTABTY"), 3);
  const qint32 fields = FSystem->FindDefinitionsCoreStructure("BHHEAD")->GetFieldDefs()->Count() +
                        FSystem->FindDefinitionsCoreStructure("BHLAYER")->GetFieldDefs()->Count() +
                        FSystem->FindDefinitionsCoreStructure("BHCLASS")->GetFieldDefs()->Count();
  EXPECT_EQ(Count("VORLIX_SYS_LOCSTRS"), fields + 3) << "every table's rows include PRJ_ID";
  EXPECT_EQ(Count("VORLIX_SYS_LOCSTRS", "FIELD_NAME = 'PRJ_ID'"), 3);
  EXPECT_EQ(Rows("SELECT GEN_NAME, GEN_OPT, GEN_VERS FROM VORLIX_SYS_LOCTYPES"),
            QStringList{"Borehole|4|" + FSystem->FindObjectType("BOREHOLE", false)->VersionStr()});

  // WELL shares BHHEAD: its own LOCTABS row only.
  EXPECT_TRUE(Register(db, "WELL"));
  EXPECT_EQ(Count("VORLIX_SYS_LOCTABS"), 4);
  EXPECT_EQ(Count("VORLIX_SYS_LOCTABTY"), 3);
  EXPECT_EQ(Count("VORLIX_SYS_LOCSTRS"), fields + 3);

  auto other = Reopened();
  other->OBJECTTYPE_ReloadSystemData();
  const TVClass_ObjectTypeDefinitions* loaded = other->ObjectTypeDefinitions();
  const TVClass_ObjectType* borehole = loaded->FindObjectType("borehole", false);
  ASSERT_NE(borehole, nullptr);
  EXPECT_EQ(borehole->DisplayNameCLDefault(), "Borehole");
  EXPECT_EQ(borehole->Options(), 4u);
  QStringList tables;
  borehole->CoreTableNames()->GetItems(tables, false);
  EXPECT_EQ(tables, QStringList({"BHHEAD", "BHLAYER", "BHCLASS"}));
  const TVClass_TableStructure* head = loaded->FindDefinitionsCoreStructure("BHHEAD");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->GetDescription()->Tab_Type(), 1);
  EXPECT_EQ(head->GetFieldDefs()->Count(),
            FSystem->FindDefinitionsCoreStructure("BHHEAD")->GetFieldDefs()->Count())
      << "PRJ_ID is removed after loading";
  EXPECT_FALSE(head->GetFieldDefs()->HasField("PRJ_ID"));
  EXPECT_EQ(loaded->FindDefinitionsCoreStructure("BHCLASS")->GetDescription()->Tab_Opt(), 1u << 10);
  EXPECT_TRUE(loaded->HasObjectType("WELL", false));
}

TEST_P(DatabaseObjectTypes, InconsistentRegistersRefuseToOpen) {
  struct TCase {
    const char* Damage;
    quint16 Text;
    QVariantList Args;
  };
  const TCase cases[] = {
      {"DELETE FROM VORLIX_SYS_LOCTABS WHERE GEN_DESC = 'BOREHOLE'", 1905,
       {"LOCTYPES", "LOCTABS"}},
      {"DELETE FROM VORLIX_SYS_LOCSTRS WHERE TAB_DESC = 'BHLAYER'", 1906,
       {"LOCTABTY", "LOCSTRS"}},
      {"DELETE FROM VORLIX_SYS_LOCTABTY WHERE TAB_DESC = 'BHLAYER'", 1906,
       {"LOCTABS", "LOCTABTY"}},
  };
  TVClass_Database& db = OpenDatabase();
  ASSERT_TRUE(Register(db, "BOREHOLE"));
  Exec("CREATE TABLE SAVED_TABS AS SELECT * FROM VORLIX_SYS_LOCTABS");
  Exec("CREATE TABLE SAVED_TABTY AS SELECT * FROM VORLIX_SYS_LOCTABTY");
  Exec("CREATE TABLE SAVED_STRS AS SELECT * FROM VORLIX_SYS_LOCSTRS");
  for (const TCase& c : cases) {
    Exec(c.Damage);
    auto other = Reopened();
    const QString error = ErrorOf([&] { other->OBJECTTYPE_ReloadSystemData(); });
    EXPECT_TRUE(error.contains(Format(LoadResText(c.Text), c.Args))) << error.toStdString();
    EXPECT_TRUE(error.contains(LoadResText(1907))) << error.toStdString();
    for (const char* table : {"TABS", "TABTY", "STRS"}) {
      Exec(QString("DELETE FROM VORLIX_SYS_LOC%1").arg(table));
      Exec(QString("INSERT INTO VORLIX_SYS_LOC%1 SELECT * FROM SAVED_%1").arg(table));
    }
  }
  Exec("INSERT INTO VORLIX_SYS_LOCTYPES (GEN_DESC, GEN_NAME) VALUES ('BOREHOLE', 'Again')");
  auto other = Reopened();
  const QString error = ErrorOf([&] { other->OBJECTTYPE_ReloadSystemData(); });
  EXPECT_TRUE(error.contains("GEN_DESC")) << error.toStdString();
  EXPECT_TRUE(error.contains(LoadResText(1907)));
}

TEST_P(DatabaseObjectTypes, AFailedRegistrationWritesNoRowAtAll) {
  TVClass_Database& db = OpenDatabase();
  // The field register is gone: the last of the four inserts fails.
  db.VDODatabase()->DropTableInDB("VORLIX_SYS_LOCSTRS");
  const QString error = ErrorOf([&] { Register(db, "BOREHOLE"); });
  EXPECT_TRUE(error.contains(Format(LoadResText(1909), {"BOREHOLE"}))) << error.toStdString();
  EXPECT_TRUE(error.contains(Format(LoadResText(2010), {"BOREHOLE"})));
  EXPECT_EQ(Count("VORLIX_SYS_LOCTYPES"), 0);
  EXPECT_EQ(Count("VORLIX_SYS_LOCTABS"), 0);
  EXPECT_FALSE(db.ObjectTypeDefinitions()->HasObjectType("BOREHOLE", false));
}

TEST_P(DatabaseObjectTypes, RegisterTablesWithoutVersionColumn) {
  OpenDatabase({"LOCTABS", "LOCTABTY", "LOCSTRS"});
  // The built-in structure of older databases has no version column.
  auto* types = static_cast<TVClass_TableStructure*>(
      Database->DatabaseStructures()->AddClassCopyToCollection(SystemTableStructure("LOCTYPES")));
  ASSERT_FALSE(types->GetFieldDefs()->HasField("GEN_VERS"));
  Database->VDODatabase()->CreateTableInDB(*types->GetFieldDefs(), "VORLIX_SYS_LOCTYPES");
  Database->FLOCTYPESField_GENVERS = -1;
  ASSERT_TRUE(Register(*Database, "BOREHOLE"));
  EXPECT_EQ(Rows("SELECT GEN_DESC FROM VORLIX_SYS_LOCTYPES"), QStringList{"BOREHOLE"});

  Database->ObjectTypeDefinitions()->ResetProperties();
  Database->OBJECTTYPE_ReloadSystemData();
  const TVClass_ObjectType* borehole =
      Database->ObjectTypeDefinitions()->FindObjectType("BOREHOLE", false);
  ASSERT_NE(borehole, nullptr);
  EXPECT_EQ(borehole->VersionStr(), TV_Vorlix::CreateRoot<TVClass_ObjectType>()->VersionStr())
      << "no version is read";
}

TEST_P(DatabaseObjectTypes, SingleRowUpdatesBindTheirValues) {
  TVClass_Database& db = OpenDatabase();
  Exec("INSERT INTO VORLIX_SYS_LOCTYPES (GEN_DESC, GEN_NAME, GEN_OPT, GEN_VERS) "
       "VALUES (:P0, 'Old', 1, '1.0')",
       {"O'TYPE"});
  db.OBJECTTYPE_UpdateLOCTYPES("O'TYPE", 7, "", "Ignored");
  EXPECT_EQ(Rows("SELECT GEN_NAME, GEN_OPT, GEN_VERS FROM VORLIX_SYS_LOCTYPES"),
            QStringList{"Old|7|1.0"});
  db.OBJECTTYPE_UpdateLOCTYPES("O'TYPE", 9, "2.1", "New'name");
  EXPECT_EQ(Rows("SELECT GEN_NAME, GEN_OPT, GEN_VERS FROM VORLIX_SYS_LOCTYPES"),
            QStringList{"New'name|9|2.1"});

  Exec("INSERT INTO VORLIX_LOC_LOCREG (PRJ_ID, LOCID, INVID, OPT_PARAM) "
       "VALUES ('AB0001', 1, :P0, 0)",
       {"AB00010001BOH000"});
  db.OBJECTTYPE_UpdateLOCREG("AB00010001BOH000", 5);
  EXPECT_EQ(Rows("SELECT OPT_PARAM FROM VORLIX_LOC_LOCREG"), QStringList{"5"});

  // A field row is rewritten by table and name.
  ASSERT_TRUE(Register(db, "BOREHOLE"));
  const TVClass_FieldDef* longName =
      db.ObjectTypeDefinitions()->FindDefinitionsCoreStructure("BHHEAD")->GetFieldDefs()->FindFieldDef(
          "LONGNAME");
  ASSERT_NE(longName, nullptr);
  auto changed = TV_Vorlix::CreateRoot<TVClass_FieldDef>();
  changed->AssignClass(longName);
  changed->SetField_Len(60);
  db.OBJECTTYPE_UpdateLOCSTRS("BHHEAD", changed.get());
  EXPECT_EQ(Rows("SELECT FIELD_LEN FROM VORLIX_SYS_LOCSTRS WHERE TAB_DESC = 'BHHEAD' AND "
                 "FIELD_NAME = 'LONGNAME'"),
            QStringList{"60"});
  EXPECT_EQ(Rows("SELECT FIELD_LEN FROM VORLIX_SYS_LOCSTRS WHERE TAB_DESC = 'BHLAYER' AND "
                 "FIELD_NAME = 'LONGNAME'"),
            QStringList{"40"});
}

TEST_P(DatabaseObjectTypes, RowsPresentButNotLoadedRebuildTheDefinitions) {
  TVClass_Database& db = OpenDatabase();
  ASSERT_TRUE(Register(db, "BOREHOLE"));
  auto other = Reopened();
  EXPECT_TRUE(Register(*other, "BOREHOLE"));
  EXPECT_TRUE(other->ObjectTypeDefinitions()->HasObjectType("BOREHOLE", false));
  EXPECT_EQ(Count("VORLIX_SYS_LOCTYPES"), 1) << "nothing written again";
  EXPECT_EQ(Count("VORLIX_SYS_LOCTABS"), 3);

  const QString error = ErrorOf(
      [&] { Register(*other, "WELL", OTROP(otrop_MustExist) | OTROP(otrop_WithoutLoadingDictionaries)); });
  EXPECT_TRUE(error.contains(Format(LoadResText(1911), {"WELL"}))) << error.toStdString();
  EXPECT_EQ(Count("VORLIX_SYS_LOCTYPES"), 1);
  EXPECT_FALSE(other->ObjectTypeDefinitions()->HasObjectType("WELL", false));

  const QString unknown = ErrorOf([&] { Register(*other, "NOSUCH"); });
  EXPECT_TRUE(unknown.contains(Format(LoadResText(1928), {"NOSUCH"}))) << unknown.toStdString();
}

TEST_P(DatabaseObjectTypes, CheckingTablesCreatesThemOnce) {
  FSystem->FindDefinitionsCoreStructure("BHLAYER")->GetDescription()->SetTab_Opt(1u << 9);
  TVClass_Database& db = OpenDatabase();
  db.VDODatabase()->SetUniqueLocationID(true);
  ASSERT_TRUE(Register(db, "BOREHOLE"));
  db.OBJECTTYPE_CheckObjectTypeLOCTables("BOREHOLE");

  const QStringList head = Columns("VORLIX_LOC_BHHEAD");
  ASSERT_FALSE(head.isEmpty());
  EXPECT_EQ(head.first(), "PRJ_ID");
  EXPECT_EQ(ColumnLength("VORLIX_LOC_BHHEAD", "PRJ_ID"), 6);
  EXPECT_EQ(ColumnLength("VORLIX_DEF_BHHEAD", "PRJ_ID"), 30) << "unique location ids";
  EXPECT_EQ(Columns("VORLIX_LOC_BHCLASS"),
            QStringList({"PRJ_ID", "LOCID", "RECID", "VCLASSID", "VCLASSDATA"}));
  const QStringList history = Columns("VORLIX_HIS_BHLAYER");
  ASSERT_GE(history.size(), 5);
  EXPECT_EQ(history.mid(0, 5), QStringList({"HISID", "HISDATE", "HISTIME", "DB_USER", "PRJ_ID"}));
  EXPECT_FALSE(db.VDODatabase()->VDO_TableExists("VORLIX_DEF_BHLAYER"));

  const TVClass_TableStructure* structure =
      db.ObjectTypeDefinitions()->FindDefinitionsCoreStructure("BHHEAD");
  EXPECT_TRUE(structure->StructurePhysicalChecked);
  EXPECT_NE(structure->DefaultTableFieldDefs, nullptr);
  EXPECT_FALSE(structure->GetFieldDefs()->HasField("PRJ_ID")) << "PRJ_ID removed again";

  // Checked structures issue no DDL: a dropped table stays dropped.
  db.VDODatabase()->DropTableInDB("VORLIX_LOC_BHLAYER");
  db.OBJECTTYPE_CheckObjectTypeLOCTables("BOREHOLE");
  EXPECT_FALSE(db.VDODatabase()->VDO_TableExists("VORLIX_LOC_BHLAYER"));
}

TEST_P(DatabaseObjectTypes, AMismatchingDefaultTableLeavesNoDefaults) {
  TVClass_Database& db = OpenDatabase();
  Exec("CREATE TABLE VORLIX_DEF_BHHEAD (OTHER INTEGER)");
  ASSERT_TRUE(Register(db, "BOREHOLE"));
  db.OBJECTTYPE_CheckObjectTypeLOCTables("BOREHOLE");
  const TVClass_TableStructure* structure =
      db.ObjectTypeDefinitions()->FindDefinitionsCoreStructure("BHHEAD");
  EXPECT_EQ(structure->DefaultTableFieldDefs, nullptr);
  EXPECT_TRUE(structure->StructurePhysicalChecked);
  EXPECT_TRUE(db.VDODatabase()->VDO_TableExists("VORLIX_LOC_BHHEAD"));
  // Without a user nobody lets the table be rebuilt: it stays as it was.
  EXPECT_EQ(Columns("VORLIX_DEF_BHHEAD"), QStringList{"OTHER"});
}

INSTANTIATE_PRODUCTS(DatabaseObjectTypes);

} // namespace
