#include "DatabaseObjectTestSupport.h"

#include "core/VorlixStringList.h"
#include "data/access/TV_ProjectParams.h"
#include "util/Ext_Str_Codes.h"
#include "util/VorlixRegistry.h"

namespace {

class ProjectManager : public TDatabaseObjectTest {
protected:
  void AddProject(TVClass_Database& ADB, const QString& AID, const QString& AName, double ADate) {
    auto params = TV_Vorlix::CreateRoot<TVClass_ProjectParams>();
    params->SetPrjID(AID);
    params->SetPrjName(AName);
    params->SetPrjAuthor("Author");
    params->SetPrjCreateDate(ADate);
    params->SetPrjGUID(NewGuidText());
    ADB.PRJMAN_HandleProjectParams(tecmd_insert, *params);
  }
  QStringList Listed(TVClass_Database& ADB) {
    auto list = TV_Vorlix::CreateRoot<TVClass_ProjectList>();
    ADB.PRJMAN_ReadProjectList(*list, false, false);
    QStringList items;
    for (qint32 i = 0; i < list->Count(); ++i) {
      const auto* params = static_cast<const TVClass_ProjectParams*>(list->CollectionItemClass(i));
      items << params->PrjID() + ":" + params->PrjName();
    }
    return items;
  }
};
INSTANTIATE_PRODUCTS(ProjectManager);

TEST_P(ProjectManager, ListsProjectsWithPaddedIdsInTheConfiguredOrder) {
  auto db = PreparedDatabase();
  AddProject(*db, "P00002", "Beta", 45000);
  AddProject(*db, "ab1", "Gamma", 45100);
  AddProject(*db, "P00001", "Alpha", 44000);
  EXPECT_EQ(Scalar("SELECT PRJ_ID FROM LOCPRMGR WHERE PRJ_NAME = 'Alpha'").toString(), "P00001");
  // By name (the default), then newest first.
  EXPECT_EQ(Listed(*db), (QStringList{"P00001:Alpha", "P00002:Beta", "???AB1:Gamma"}));
  RegWriteInteger("Database", "TestDB", "ProjectListOrder", 6);
  EXPECT_EQ(Listed(*db), (QStringList{"???AB1:Gamma", "P00002:Beta", "P00001:Alpha"}));
  RegWriteInteger("Database", "TestDB", "ProjectListOrder", 3);
  EXPECT_EQ(Listed(*db).first(), "P00001:Alpha") << "an unknown order sorts by name";
  RegWriteString("Database", "TestDB", "ProjectListWhere", "PRJ_NAME = 'Beta'");
  EXPECT_EQ(Listed(*db), QStringList{"P00002:Beta"});
  RegWriteString("Database", "TestDB", "ProjectListWhere", "NO_SUCH_COLUMN = 1");
  try {
    Listed(*db);
    FAIL() << "a bad condition passed";
  } catch (const EVorlixError& E) {
    EXPECT_TRUE(ErrorText(E).contains("Please check the WHERE condition")) << ErrorText(E).toStdString();
  }
  RegWriteString("Database", "TestDB", "ProjectListWhere", "");
  AddProject(*db, "P00003", "", 43000);
  EXPECT_TRUE(Listed(*db).contains("P00003:???"));
  RegWriteInteger("Database", "TestDB", "ShowProjectList", 0);
  EXPECT_TRUE(Listed(*db).isEmpty());
}

TEST_P(ProjectManager, NullDataSourceMeansNoProjectList) {
  auto db = OpenDatabase();
  db->VDODatabase()->SetProjectListDataSource("null");
  db->STRUCTURE_PrepareDatabase();
  EXPECT_FALSE(FDB->VDO_TableExists("LOCPRMGR"));
  EXPECT_EQ(db->PRJMAN_GetProjectListTable(), QString());
  EXPECT_TRUE(Listed(*db).isEmpty());
}

TEST_P(ProjectManager, ATakenIdIsReportedWithBothTexts) {
  auto db = PreparedDatabase();
  AddProject(*db, "P00001", "Alpha", 44000);
  EXPECT_TRUE(db->PRJMAN_PrjIdExists("P00001"));
  EXPECT_FALSE(db->PRJMAN_PrjIdExists("P0'001")) << "a quote in the id is a value, not SQL";
  EXPECT_NO_THROW(db->PRJMAN_PrjIdExist("P00009"));
  try {
    db->PRJMAN_PrjIdExist("P00001");
    FAIL() << "a taken id passed";
  } catch (const EVorlixError& E) {
    const QString text = ErrorText(E);
    EXPECT_TRUE(text.contains("The project code number P00001 already exists.")) << text.toStdString();
    EXPECT_TRUE(text.contains("local project manager: LOCPRMGR")) << text.toStdString();
  }
  FDB->VDO_ExecuteSQL("DROP TABLE LOCPRMGR");
  try {
    AddProject(*db, "P00002", "Lost", 44000);
    FAIL() << "a row was written into a missing table";
  } catch (const EVorlixError& E) {
    EXPECT_TRUE(ErrorText(E).contains("Error on adding data record")) << ErrorText(E).toStdString();
  }
}

TEST(ProjectIds, GeneratedFromSecondsSince2005) {
  const double base = 38353.0; // 1 January 2005
  EXPECT_EQ(TVClass_Database::PRJMAN_GeneratePrjID(base + 1.0 / 86400), "100000");
  EXPECT_EQ(TVClass_Database::PRJMAN_GeneratePrjID(base + 100.0 / 86400), "U20000");
  EXPECT_EQ(TVClass_Database::PRJMAN_GeneratePrjID(base), "000000");
  EXPECT_EQ(TVClass_Database::PRJMAN_GeneratePrjID(base - 1), "030164") << "before 2005";
  EXPECT_EQ(TVClass_Database::PRJMAN_GeneratePrjID(base + 36500).size(), 6);
}

class ProjectParams : public TDatabaseTest {};

TEST_F(ProjectParams, NewProjectsNeedAValidIdNameAndAuthor) {
  auto db = TV_Vorlix::CreateRoot<TVClass_Database>();
  db->INIT_CreatePhysicalLink(FDC_DataBase, "TestDB");
  const struct {
    const char* ID;
    const char* Name;
    const char* Author;
    const char* Error;
  } cases[] = {
      {"AB-123", "N", "A", "The project ID is invalid"},
      {"ab1234", "N", "A", "The project ID is invalid"},
      {"AB12345", "N", "A", "The project ID is invalid"},
      {"AB1234", " ", "A", "The project name must be entered"},
      {"AB1234", "N", "", "The project author must be entered"},
      {"AB1234", "N", "A", ""},
      {"", "N", "A", ""},
  };
  for (const auto& c : cases) {
    auto params = TV_Vorlix::CreateRoot<TVClass_ProjectParams>();
    QString error;
    const bool ok = db->PRJMAN_PrepareProjectParams(*params, c.ID, c.Name, c.Author, "", "", "", "",
                                                    "", "", "", "", error);
    EXPECT_EQ(ok, QString(c.Error).isEmpty()) << c.ID;
    EXPECT_TRUE(QString(c.Error).isEmpty() ? error.isEmpty() : error.startsWith(c.Error)) << c.ID << ": " << error.toStdString();
    if (ok) {
      EXPECT_EQ(params->PrjID().size(), 6);
      EXPECT_EQ(params->PrjDatabaseName(), "TestDB");
      EXPECT_FALSE(params->PrjGUID().isEmpty());
    }
  }
}

TEST_F(ProjectParams, NodeTextFollowsTheVisualDefinition) {
  auto db = TV_Vorlix::CreateRoot<TVClass_Database>();
  db->INIT_CreatePhysicalLink(FDC_DataBase, "TestDB");
  auto params = TV_Vorlix::CreateRoot<TVClass_ProjectParams>();
  params->SetPrjID("P00001");
  params->SetPrjName("Test");
  params->SetPrjAlias("T");
  params->EnhancedProjectParams()->AddItems({"first", "second"});
  EXPECT_EQ(db->PRJMAN_GetVOMNodeText(*params), "Test");
  RegWriteInteger("Database", "TestDB", "ProjectListVisual", 0);
  EXPECT_EQ(db->PRJMAN_GetVOMNodeText(*params), "P00001");
  RegWriteString("Database", "TestDB", "VisualDefinition", "Name (ID)");
  EXPECT_EQ(db->PRJMAN_GetVOMNodeText(*params), "Test (P00001)");
  RegWriteString("Database", "TestDB", "VisualDefinition", "ExtInfo2/ExtInfo10/ExtInfo3");
  EXPECT_EQ(db->PRJMAN_GetVOMNodeText(*params), "second/first0/");
}

} // namespace
