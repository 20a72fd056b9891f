// Projects of a database, the open project object and the stored queries
// of a database, on SQLite and PostgreSQL.
#include "DatabaseObjectTestSupport.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"
#include "data/access/TV_ObjectRegistry.h"
#include "data/access/TV_ProjectParams.h"
#include "database/TV_DatabaseProject.h"
#include "database/TV_PrjDefItems.h"
#include "util/VorlixFormat.h"

#include <QBuffer>

namespace {

TEST(DatabaseProject, HistoryEntryNameAndFreeIdOutsideADatabase) {
  auto project = TV_Vorlix::CreateRoot<TVClass_DatabaseProject>();
  TVClass_ProjectParams* params = project->GetProjectParams();
  params->SetPrjID("AB0001");
  params->SetPrjName("Borings");
  params->SetPrjDatabaseName("Stored");
  bool hasName = false;
  EXPECT_EQ(project->PROJECT_CreateString(hasName), "1,Stored,AB0001,Borings");
  EXPECT_TRUE(hasName);
  params->SetPrjAlias("North");
  EXPECT_EQ(project->PROJECT_CreateString(hasName), "1,Stored,AB0001,Borings,North");
  params->SetPrjName("");
  project->PROJECT_CreateString(hasName);
  EXPECT_FALSE(hasName);
  EXPECT_EQ(project->GetDatabaseName(), "Stored");
  EXPECT_EQ(project->OBJECT_GetFirstFreeID(), -1);
}

TEST(DatabaseProject, WorkflowCallChecksTheProcedureAndQuotesTheAlias) {
  EXPECT_EQ(TVClass_Database::PROJECT_HOQA_WFM_Statement("dbo.GetProject", "O'Neil"),
            "exec dbo.GetProject 'O''Neil'");
  for (const char* procedure : {"", "x; DROP TABLE y", "p --", "p'q"})
    EXPECT_THROW(TVClass_Database::PROJECT_HOQA_WFM_Statement(procedure, "A"), EVorlixError)
        << procedure;
}

class DatabaseProjectsAndQueries : public TDatabaseObjectTest {
protected:
  void AddObject(const QString& APrjID, qint32 ALocID, const QString& AType = "BOREHOLE") {
    FDB->VDO_ExecuteSQL("INSERT INTO VORLIX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME) "
                        "VALUES (:P0, :P1, :P2, :P3, :P4)",
                        {APrjID, ALocID, AType,
                         APrjID + QString("%1BOH000").arg(ALocID, 4, 10, QChar('0')),
                         "Object " + QString::number(ALocID)});
  }
  QString ErrorOf(const std::function<void()>& AAction) {
    try {
      AAction();
    } catch (const EVorlixError& E) {
      return ErrorText(E);
    }
    return QString();
  }
};

TEST_P(DatabaseProjectsAndQueries, FreeObjectIdsAndLocationList) {
  auto db = PreparedDatabase();
  for (qint32 id : {1, 2, 5}) AddObject("AB0001", id);
  AddObject("CD0001", 9, "WELL");
  TVClass_DatabaseProject* project = db->PROJECT_Add("AB0001");
  EXPECT_EQ(project->GetDatabaseName(), "TestDB");
  EXPECT_EQ(project->OBJECT_GetFirstFreeID(), 6);
  EXPECT_EQ(db->PROJECT_Add("EMPTY1")->OBJECT_GetFirstFreeID(), 1);

  auto list = Table();
  db->PROJECT_GetLocationList("AB0001", list.get());
  ASSERT_EQ(list->GetRecordCount(), 3);
  EXPECT_EQ(list->GetRecord(2)->GetValue(0).toInt(), 5);
  EXPECT_EQ(list->GetRecord(2)->GetValue(2), "Object 5");
}

TEST_P(DatabaseProjectsAndQueries, CreatingAndOpening) {
  auto db = PreparedDatabase();
  auto params = TV_Vorlix::CreateRoot<TVClass_ProjectParams>();
  params->SetPrjName("Borings");
  params->SetPrjAuthor("me");
  db->PROJECT_Create(params.get());
  EXPECT_EQ(params->PrjID().size(), 6) << "an id is generated";
  EXPECT_EQ(db->GetProjectList()->Count(), 1);

  // A taken id: the project manager's error with 1990, the list unchanged.
  auto again = TV_Vorlix::CreateRoot<TVClass_ProjectParams>();
  again->AssignClass(params.get());
  const QString error = ErrorOf([&] { db->PROJECT_Create(again.get()); });
  EXPECT_TRUE(error.contains(Format(LoadResText(1990), {params->PrjID(), "Borings"})))
      << error.toStdString();
  EXPECT_TRUE(error.contains(Format(LoadResText(1986), {params->PrjID()})));
  EXPECT_EQ(db->GetProjectList()->Count(), 1);

  AddObject(params->PrjID(), 1);
  TVClass_DatabaseProject* project = db->PROJECT_Needed(params->PrjID());
  ASSERT_NE(project, nullptr);
  EXPECT_EQ(project->GetProjectName(), "Borings");
  EXPECT_TRUE(db->ObjectRegistry()->HasProject(params->PrjID()));
  EXPECT_NE(db->ObjectRegistry()->FindObjectLOCRegistryItem(params->PrjID(), 1), nullptr);
  EXPECT_EQ(db->PROJECT_Needed(params->PrjID()), project) << "an open project is reused";
  db->PROJECT_Close(project);
  EXPECT_EQ(db->GetDatabaseProjectsCache()->Count(), 0);
}

TEST_P(DatabaseProjectsAndQueries, UniqueLocationIdsOpenNothing) {
  auto db = PreparedDatabase();
  db->VDODatabase()->SetUniqueLocationID(true);
  AddObject("000000", 1);
  TVClass_DatabaseProject* project = db->PROJECT_Needed(QString("000000"));
  EXPECT_EQ(project->ProjectQueries()->Count(), 0);
  EXPECT_FALSE(db->ObjectRegistry()->HasProject("000000"));
}

TEST_P(DatabaseProjectsAndQueries, StoredQueriesAreWrittenListedAndDeleted) {
  auto db = PreparedDatabase();
  TVClass_PrjDefItem* first = db->QUERY_AddDatabaseQuery(vqqet_sqlselect, vqqrt_loc, "");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Obj_Ident(), 1);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORLIX_SYS_PRJDEFS").toInt(), 1);
  EXPECT_EQ(Scalar("SELECT PRJ_ID || '|' || OBJ_DESC || '|' || OBJ_NAME || '|' || OBJ_OPT "
                   "FROM VORLIX_SYS_PRJDEFS")
                .toString(),
            "DBDEF|LOCQUERY|" + LoadResText(2341) + "|0");
  EXPECT_TRUE(Scalar("SELECT OBJ_OWNER FROM VORLIX_SYS_PRJDEFS").toString().isEmpty());
  EXPECT_FALSE(Scalar("SELECT OBJ_DATA FROM VORLIX_SYS_PRJDEFS").toByteArray().isEmpty());

  auto projectItems = TV_Vorlix::CreateRoot<TVClass_PrjDefItems>();
  TVClass_PrjDefItem* group =
      db->QUERY_AddQuery(vqqet_group, vqqrt_mes, "Mine", "AB'001", projectItems.get());
  EXPECT_EQ(group->Obj_Ident(), 2) << "ids are unique over all pools";
  EXPECT_EQ(group->Obj_Desc(), "MESGROUP");
  FDB->VDO_ExecuteSQL("INSERT INTO VORLIX_SYS_PRJDEFS (PRJ_ID, OBJ_ID, OBJ_DESC, OBJ_NAME, "
                      "OBJ_OPT) VALUES ('AB''001', 3, 'VLQEXEC', 'Layers', 0)");

  auto loaded = TV_Vorlix::CreateRoot<TVClass_PrjDefItems>();
  db->QUERY_LoadInfo("AB'001", "", loaded.get());
  ASSERT_EQ(loaded->Count(), 2);
  EXPECT_EQ(loaded->Item(0)->Obj_Name(), "Layers");
  EXPECT_EQ(loaded->Item(0)->Query(), nullptr) << "executions carry no query";
  EXPECT_EQ(loaded->Item(1)->Obj_Desc(), "MESGROUP");
  EXPECT_NE(loaded->Item(1)->Query(), nullptr);

  TVClass_PrjDefItem* doomed = loaded->Item(1);
  db->QUERY_HandleData(tecmd_delete, "AB'001", doomed, loaded.get());
  EXPECT_EQ(doomed, nullptr);
  EXPECT_EQ(loaded->Count(), 1);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORLIX_SYS_PRJDEFS WHERE OBJ_ID = 2").toInt(), 0);

  db->QUERY_LoadDatabaseQueries();
  ASSERT_EQ(db->DatabaseQueries()->Count(), 2) << "loading appends to the item added before";
  EXPECT_EQ(db->DatabaseQueries()->Item(1)->Obj_Ident(), 1);
}

TEST_P(DatabaseProjectsAndQueries, AQueryRowIsNeverStoredWithoutItsQuery) {
  auto db = PreparedDatabase();
  // A table that lost its blob column while the registered structure still
  // names it: the row insert works, the blob write fails.
  FDB->VDO_ExecuteSQL("DROP TABLE VORLIX_SYS_PRJDEFS");
  FDB->VDO_ExecuteSQL("CREATE TABLE VORLIX_SYS_PRJDEFS (PRJ_ID VARCHAR(6), OBJ_ID INTEGER, "
                      "OBJ_DESC VARCHAR(10), OBJ_NAME VARCHAR(80), OBJ_OPT INTEGER, "
                      "OBJ_OWNER VARCHAR(30))");
  auto items = TV_Vorlix::CreateRoot<TVClass_PrjDefItems>();
  const QString error =
      ErrorOf([&] { db->QUERY_AddQuery(vqqet_sqlselect, vqqrt_loc, "Q", "AB0001", items.get()); });
  EXPECT_TRUE(error.contains(Format(LoadResText(2344), {"Q", "LOCQUERY", 1}))) << error.toStdString();
  EXPECT_TRUE(error.contains(Format(LoadResText(2346), {"Q", "LOCQUERY", 1})));
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORLIX_SYS_PRJDEFS").toInt(), 0);
  EXPECT_EQ(items->Count(), 0);
}

INSTANTIATE_PRODUCTS(DatabaseProjectsAndQueries);

} // namespace
