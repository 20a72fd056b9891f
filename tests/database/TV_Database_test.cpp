#include "BuilderTestSupport.h"

#include "core/VorlixStringList.h"
#include "database/TV_Database.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/VorlixRegistry.h"

namespace {

// A project list of two projects, as the permission tests see it.
class TProjects : public IVorlixProjectFlagsSource {
public:
  bool FindProjectFlags(const QString& AProjectID, TVorlixProjectFlags& AFlags) const override {
    auto it = FFlags.find(AProjectID);
    if (it == FFlags.end()) return false;
    AFlags = it->second;
    return true;
  }
  std::map<QString, TVorlixProjectFlags> FFlags;
};

std::unique_ptr<TVClass_Database> LinkedDatabase(const QString& AConnectionString,
                                                 TVDO_DataBaseType AType = FDC_DataBase) {
  auto db = TV_Vorlix::CreateRoot<TVClass_Database>();
  db->INIT_CreatePhysicalLink(AType, "TestDB");
  db->VDODatabase()->DatabaseSettings()->SetConnectionString(AConnectionString);
  db->VDODatabase()->SetVorlixDBType(AType);
  return db;
}

class DatabaseObject : public TDatabaseTest {};

TEST_F(DatabaseObject, CreationAndLink) {
  auto db = TV_Vorlix::CreateRoot<TVClass_Database>();
  EXPECT_EQ(db->VDODatabase(), nullptr);
  EXPECT_TRUE(db->VOMVisible());
  EXPECT_TRUE(db->FOneTableSetDB);
  ASSERT_NE(db->UserRights(), nullptr);
  ASSERT_NE(db->DatabaseStructures(), nullptr);
  db->INIT_CreatePhysicalLink(FDC_DataBase, "Site A");
  ASSERT_NE(db->VDODatabase(), nullptr);
  EXPECT_EQ(db->GetKeyText(), "Site A");
  EXPECT_EQ(db->GetUserClassName(), "Site A");
  EXPECT_EQ(db->SQL_GetTableName("LOCREG"), "VORLIX_LOCREG");

  db->FOneTableSetDB = false;
  db->FCheckedDBVersion = 7;
  db->INIT_ResetRuntimeMembers();
  EXPECT_TRUE(db->FOneTableSetDB);
  EXPECT_EQ(db->FCheckedDBVersion, 7) << "the version survives a reset";
  EXPECT_NE(db->DatabaseStructures(), nullptr);
}

TEST_F(DatabaseObject, DBRootMacroAndTableStructures) {
  auto db = LinkedDatabase("DriverID=SQLite;Database=/data/site/test.db");
  EXPECT_EQ(db->DBRootFolder(), "/data/site");
  EXPECT_EQ(db->FILE_CheckDBRoot("$%dbroot$/docs/a.pdf"), "/data/site/docs/a.pdf");
  EXPECT_EQ(db->FILE_CheckDBRoot("/other/a.pdf"), "/other/a.pdf");

  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  table->GetFieldDefs()->AddIntFieldDef("KEEP", "");
  EXPECT_FALSE(db->TABLE_SetStructureFromDatabaseStructure("LOCREG", *table));
  EXPECT_EQ(table->GetFieldDefs()->Count(), 1) << "an unknown descriptor leaves the table";
  EXPECT_TRUE(db->INFO_IsEmptyDatabase());

  auto* found = static_cast<TVClass_TableStructure*>(
      db->DatabaseStructures()->AddClassToCollection(&TVClass_TableStructure::StaticClass()));
  found->AssignClass(SystemTableStructure("LOCREG"));
  EXPECT_FALSE(db->INFO_IsEmptyDatabase());
  ASSERT_TRUE(db->TABLE_SetStructureFromDatabaseStructure("LOCREG", *table));
  EXPECT_EQ(table->GetFieldDefs()->Count(), found->GetFieldDefs()->Count());
  EXPECT_GE(table->FindFieldIndex("LOCID"), 0);

  EXPECT_EQ(TVClass_Database::TABLE_CreateFromSystemStructure("NO_SUCH_TABLE"), nullptr);
  auto system = TVClass_Database::TABLE_CreateFromSystemStructure("LOCREG");
  ASSERT_NE(system, nullptr);
  EXPECT_GE(system->FindFieldIndex("PRJ_ID"), 0);
}

struct TStateCase {
  qint32 Status;
  TVorlixProjectFlags Project;
  // Expected: is read-only, add, delete, edit measurements, edit documents,
  // edit queries, export, project create/delete.
  bool ReadOnly, Add, Delete, EditMes, EditDocs, EditQueries, Export, ProjectCreate;
};

TEST_F(DatabaseObject, PermissionsOfDatabaseAndProject) {
  const TStateCase cases[] = {
      {0, {}, false, true, true, true, true, true, true, true},
      {dbs_EditExistingDataOnly, {}, false, false, false, true, true, true, true, false},
      {dbs_QueriesOnly, {}, true, false, false, false, false, true, true, false},
      {dbs_ReadOnly, {}, true, false, false, false, false, false, true, false},
      {dbs_NoProjectCreateDelete, {}, false, true, true, true, true, true, true, false},
      {0, {true}, true, false, false, false, false, false, true, true},
      {0, {false, true, false, true}, false, false, true, true, true, true, false, true},
      {0, {false, false, true, false, true}, false, true, false, true, true, false, true, true},
  };
  auto db = LinkedDatabase("DriverID=SQLite;Database=/tmp/x.db");
  TProjects projects;
  db->SetProjectFlagsSource(&projects);
  for (const TStateCase& c : cases) {
    SCOPED_TRACE(QString("status %1 project ro %2 noins %3 nodel %4")
                     .arg(c.Status)
                     .arg(c.Project.IsReadOnly)
                     .arg(c.Project.NoObjectInsert)
                     .arg(c.Project.NoObjectDelete)
                     .toStdString());
    db->VDODatabase()->SetStatusFlag(c.Status);
    projects.FFlags["AB0001"] = c.Project;
    EXPECT_EQ(db->PROJECT_IsReadOnly("AB0001"), c.ReadOnly);
    EXPECT_EQ(db->PROJECT_CanAddObjects("AB0001"), c.Add);
    EXPECT_EQ(db->PROJECT_CanImportObjects("AB0001"), c.Add);
    EXPECT_EQ(db->PROJECT_CanDeleteObjects("AB0001"), c.Delete);
    EXPECT_EQ(db->PROJECT_CanEditMesData("AB0001"), c.EditMes);
    EXPECT_EQ(db->PROJECT_CanEditDocuments("AB0001"), c.EditDocs);
    EXPECT_EQ(db->PROJECT_CanEditQueries("AB0001"), c.EditQueries);
    EXPECT_EQ(db->PROJECT_CanExportObjects("AB0001"), c.Export);
    EXPECT_EQ(db->INFO_AllowProjectCreate(), c.ProjectCreate);
    EXPECT_EQ(db->INFO_AllowProjectDelete(), c.ProjectCreate);
  }

  // A project that is not listed has no flags: export is allowed and
  // read-only follows the database alone.
  db->VDODatabase()->SetStatusFlag(0);
  EXPECT_TRUE(db->PROJECT_CanExportObjects("ZZ9999"));
  EXPECT_FALSE(db->PROJECT_IsReadOnly("ZZ9999"));
  db->VDODatabase()->SetStatusFlag(dbs_ReadOnly);
  EXPECT_TRUE(db->PROJECT_CanExportObjects("ZZ9999"));
  EXPECT_TRUE(db->PROJECT_IsReadOnly("ZZ9999"));

  db->VDODatabase()->SetStatusFlag(dbs_NoCopyProject | dbs_NoDataTypeManager | dbs_NeedUserRights);
  EXPECT_FALSE(db->INFO_StateAllowCopyProject());
  EXPECT_FALSE(db->INFO_StateAllowDataTypeManager());
  EXPECT_TRUE(db->INFO_StateNeedUserRights());
  EXPECT_TRUE(db->INFO_AllowAddObject());
}

TEST_F(DatabaseObject, LocationEditProcedureAndDetailsSetting) {
  auto db = LinkedDatabase("DriverID=SQLite;Database=/tmp/x.db");
  db->VDODatabase()->DatabaseSettings()->LocEditProc = "nipro";
  EXPECT_TRUE(db->INFO_LocEditNIPRO());
  EXPECT_FALSE(db->INFO_LocEditTEZU());
  db->VDODatabase()->DatabaseSettings()->LocEditProc = "KZAM";
  EXPECT_TRUE(db->INFO_LocEditKZAM());

  EXPECT_TRUE(db->INFO_DetailsInObjectManager());
  RegWriteInteger("Database", "TestDB", "DetailsInObjectManager", 0);
  EXPECT_FALSE(db->INFO_DetailsInObjectManager());
  RegWriteInteger("Database", "TestDB", "DetailsInObjectManager", 5);
  EXPECT_TRUE(db->INFO_DetailsInObjectManager());
}

class TConditionCheck : public IVorlixConfigConditionCheck {
public:
  explicit TConditionCheck(bool AResult) : FResult(AResult) {}
  bool CheckConfigConditions(const TVClass_StringList&) const override { return FResult; }
  bool FResult;
};

TEST_F(DatabaseObject, ConfigurationConditions) {
  auto db = LinkedDatabase("DriverID=SQLite;Database=/tmp/x.db");
  TVClass_DatabaseSettings* settings = db->VDODatabase()->DatabaseSettings();
  settings->SetUseStoredPassword(true);
  settings->SetUserName("joe");
  auto conditions = [](std::initializer_list<const char*> AItems) {
    auto list = TV_Vorlix::CreateRoot<TVClass_StringList>();
    for (const char* item : AItems)
      list->AddString(item);
    return list;
  };
  EXPECT_TRUE(db->INFO_CheckConfigConditions(*conditions({})));
  EXPECT_TRUE(db->INFO_CheckConfigConditions(*conditions({"Username=ANN", "Username=Joe"})));
  EXPECT_FALSE(db->INFO_CheckConfigConditions(*conditions({"Username=ANN"})));
  EXPECT_TRUE(db->INFO_CheckConfigConditions(*conditions({"ADOConnectionHas=sqlite"})));
  EXPECT_FALSE(db->INFO_CheckConfigConditions(*conditions({"ADOConnectionHas=DriverID=PG"})));

  // Without definitions no object or data type can fulfil a condition.
  const auto typed = conditions({"LOCTYPE=BH", "DatType=SPT"});
  EXPECT_FALSE(db->INFO_CheckConfigConditions(*typed));
  TConditionCheck yes(true), no(false);
  db->SetObjectTypeConditionCheck(&yes);
  EXPECT_FALSE(db->INFO_CheckConfigConditions(*typed));
  db->SetDataTypeConditionCheck(&yes);
  EXPECT_TRUE(db->INFO_CheckConfigConditions(*typed));
  db->SetDataTypeConditionCheck(&no);
  EXPECT_FALSE(db->INFO_CheckConfigConditions(*typed));
}

TEST_F(DatabaseObject, PluginParameterBlock) {
  auto db = LinkedDatabase("DriverID=SQLite;Database=/tmp/x.db");
  db->VDODatabase()->DatabaseSettings()->SetSchema("SITE");
  QStringList params;
  db->INFO_GetPluginParams(params, {"AB0001:1", "AB0001:2"}, "Export");
  const QStringList expected = {
      "[Params]",
      "Database=TestDB:FireDACConnection=DriverID=SQLite;Database=/tmp/x.db",
      "Username=",
      "Password=",
      "Owner=SITE.",
      "Module=Export",
      "",
      "[Objects]",
      "AB0001:1",
      "AB0001:2"};
  EXPECT_EQ(params, expected);

  db->VDODatabase()->SetVorlixDBType(ADO_DataBase);
  params.clear();
  db->INFO_GetPluginParams(params, {}, "Export");
  ASSERT_GE(params.size(), 2);
  EXPECT_EQ(params[1], "Database=TestDB");
}

class DatabaseOnProduct : public TProductTest {
protected:
  std::unique_ptr<TVClass_Database> OpenObject() {
    auto db = LinkedDatabase(IsPostgres() ? FServer.ConnectionString(FName)
                                          : "DriverID=SQLite;Database=" + Path("test.db"));
    db->VDODatabase()->VDO_InitProviderSettings();
    db->VDODatabase()->VDO_OpenConfigDataBase(true);
    // The owner is the stored user name; set after opening, so that the
    // login of the test cluster stays as it is.
    TVClass_DatabaseSettings* settings = db->VDODatabase()->DatabaseSettings();
    settings->SetUseStoredPassword(true);
    settings->SetUserName("o'brien");
    return db;
  }
  void CreateRights() {
    FDB->VDO_ExecuteSQL("CREATE TABLE VORLIX_SYS_RIGHTS (RIGHT_ID INTEGER, DB_USER VARCHAR(40), "
                        "RIGHTTYP INTEGER, RIGHTOPT INTEGER, RIGHTVAL VARCHAR(40), "
                        "RIGHTDES VARCHAR(40), RIGHTSEL VARCHAR(40), EXTRA VARCHAR(10))");
    const QVariantList rows[] = {
        {3, "ALLUSERS", 8, 0, "301", "d", "s", "x"},
        {1, "ALLUSERS", 7, 0, "AB0001=32", "d", "s", "x"},
        {2, "O'BRIEN", 9, 0, "77", "d", "s", "x"},
        {4, "OTHER", 9, 0, "88", "d", "s", "x"},
    };
    for (const QVariantList& row : rows)
      FDB->VDO_ExecuteSQL("INSERT INTO VORLIX_SYS_RIGHTS VALUES (:P0,:P1,:P2,:P3,:P4,:P5,:P6,:P7)",
                          row);
  }
};

TEST_P(DatabaseOnProduct, ReadsUserRightsOfAllUsersAndTheOwner) {
  auto db = OpenObject();
  db->INIT_LoadUserRights(false);
  EXPECT_EQ(db->UserRights()->Count(), 0) << "no rights table, no rights";
  EXPECT_FALSE(db->UserRights()->DatabaseHasUserConfigEntries());

  CreateRights();
  const TVorlixUserRightRows owner = db->ReadUserRightRows("O'BRIEN");
  ASSERT_EQ(owner.size(), 1);
  EXPECT_EQ(owner[0].size(), 7) << "only the first seven columns";

  db->INIT_LoadUserRights(false);
  ASSERT_EQ(db->UserRights()->Count(), 3);
  EXPECT_EQ(db->UserRights()->Right(0)->RIGHT_ID(), 1);
  EXPECT_EQ(db->UserRights()->Right(1)->RIGHT_ID(), 3);
  EXPECT_EQ(db->UserRights()->Right(2)->DB_USER(), "O'BRIEN");
  EXPECT_EQ(db->UserRights()->Right(2)->RightVal(), "77");
  EXPECT_TRUE(db->UserRights()->DatabaseHasUserConfigEntries());
  EXPECT_TRUE(db->UserRights()->IsUserMethod(77));
  EXPECT_FALSE(db->UserRights()->IsUserMethod(88));

  db->INIT_LoadUserRights(true);
  EXPECT_EQ(db->UserRights()->Count(), 0) << "an empty database reads no rights";
}

TEST_P(DatabaseOnProduct, ValueListJoinsProjectAndCondition) {
  FDB->VDO_ExecuteSQL(
      "CREATE TABLE VORLIX_LOC_T (PRJ_ID VARCHAR(6), LOCID INTEGER, NAME VARCHAR(20))");
  const QVariantList rows[] = {{"AB0001", 1, "b"},
                               {"AB0001", 2, "a"},
                               {"AB0001", 3, "a"},
                               {"O'B001", 4, "c"},
                               {"AB0001", 5, "z"}};
  for (const QVariantList& row : rows)
    FDB->VDO_ExecuteSQL("INSERT INTO VORLIX_LOC_T VALUES (:P0,:P1,:P2)", row);
  auto db = OpenObject();
  QStringList list;
  db->SQL_GetValueList("AB0001", "LOC_", "T.NAME", "LOCID < 5", true, list);
  EXPECT_EQ(list, QStringList({"a", "b"}));
  db->SQL_GetValueList("O'B001", "LOC_", "T.NAME", "", false, list);
  EXPECT_EQ(list, QStringList({"c"}));
  db->SQL_GetValueList("", "LOC_", "T.NAME", "LOCID > 3", false, list);
  EXPECT_EQ(list, QStringList({"c", "z"}));
  EXPECT_THROW(db->SQL_GetValueList("", "LOC_", "T.NAME FROM X;--", "", false, list), EVorlixError);
}

INSTANTIATE_PRODUCTS(DatabaseOnProduct);

} // namespace
