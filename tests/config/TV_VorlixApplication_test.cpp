#include "VorlixConfigTestSupport.h"

#include "app/VorlixAutomationFlags.h"
#include "config/TV_VorlixApplication.h"
#include "data/access/TV_ProjectParams.h"
#include "database/TV_Database.h"
#include "database/TV_DatabaseProject.h"
#include "database/VDO_BASE.h"
#include "ui/VorlixUIHandler.h"
#include "util/VorlixError.h"
#include "util/VorlixRegistry.h"

#include <QDir>

class DatabaseList : public ConfigFixture {
protected:
  void SetUp() override {
    ConfigFixture::SetUp();
    Application = TV_Vorlix::CreateGlobal<TVClass_VorlixApplication>();
    Databases = Application->Databases();
  }
  void TearDown() override {
    VorlixUIHandler().UIOnChooseGraphicLinkDatabase = nullptr;
    Application.reset();
    ConfigFixture::TearDown();
  }

  QStringList Names() const {
    QStringList names;
    for (qint32 i = 0; i < Databases->Count(); ++i)
      names.append(Databases->Database(i)->DatabaseName());
    return names;
  }
  // A system connection file of the configuration folder with its tree group.
  void WriteConnection(const QString& AName, const QString& AGroup,
                       const QString& AConnection = QString()) {
    auto settings = TV_Vorlix::CreateLocal<TVClass_DatabaseSettings>();
    settings->SetVOMGroup(AGroup);
    if (!AConnection.isEmpty()) settings->SetConnectionString(AConnection);
    const QString folder = VorlixConfig()->ConfigSystem()->ConfigFolder();
    QDir().mkpath(folder);
    settings->SaveVorlixClassToFile(folder + AName + ".CON");
  }
  std::unique_ptr<TVClass_ProjectParams> LinkTo(const QString& ADatabaseName) {
    auto params = TV_Vorlix::CreateLocal<TVClass_ProjectParams>();
    params->SetPrjDatabaseName(ADatabaseName);
    return params;
  }

  std::unique_ptr<TVClass_VorlixApplication> Application;
  TVClass_Databases* Databases = nullptr;
};

TEST_F(DatabaseList, EntriesSortByNameIgnoringCaseAndDuplicatesGetAUniqueName) {
  ConfigWithIni("[System]\n");
  Databases->AddDatabase(FDC_DataBase, "Beta", "", false);
  Databases->AddDatabase(FDC_DataBase, "alpha", "", false);
  Databases->AddDatabase(FDC_DataBase, "Main", "", false);
  EXPECT_EQ(Databases->AddDatabase(FDC_DataBase, "Gamma", "Field", false), 2);
  EXPECT_EQ(Names(), QStringList({"alpha", "Beta", "Gamma", "Main"}));

  EXPECT_EQ(Databases->AddDatabase(FDC_DataBase, "MAIN", "", false), 3);
  EXPECT_EQ(Names(), QStringList({"alpha", "Beta", "Gamma", "MAIN [1]", "Main"}));
  EXPECT_TRUE(Databases->Database(3)->DuplicateName);
  EXPECT_FALSE(Databases->Database(4)->DuplicateName);
  EXPECT_EQ(Databases->FindDataBase("gamma")->VDODatabase()->DatabaseSettings()->VOMGroup(),
            "Field");
  EXPECT_EQ(Databases->GetInsertIndex("zeta"), -1);

  struct {
    const char* Name;
    const char* Unique;
  } const cases[] = {{"Other", "Other"}, {"main", "main [2]"}, {"Main [1]", "Main [1] [1]"}};
  for (const auto& c : cases)
    EXPECT_EQ(Databases->GetUniqueDatabaseName(c.Name), c.Unique) << c.Name;

  Databases->DeleteDataBase("beta");
  EXPECT_EQ(Databases->FindDataBase("Beta"), nullptr);
  EXPECT_EQ(Databases->Count(), 4);
}

TEST_F(DatabaseList, UniqueNameSearchStopsAt255) {
  ConfigWithIni("[System]\n");
  Databases->AddDatabase(FDC_DataBase, "Main", "", false);
  for (qint32 n = 1; n <= 255; ++n)
    Databases->AddDatabase(FDC_DataBase, QStringLiteral("Main [%1]").arg(n), "", false);
  EXPECT_EQ(Databases->GetUniqueDatabaseName("Main"), "Main [255]");
}

TEST_F(DatabaseList, HiddenSystemConnectionsStayInTheListButNotInTheTree) {
  ConfigWithIni("[DBHiddenList]\nH1=Archive\n");
  Databases->AddDatabase(FDC_DataBase, "ARCHIVE", "", false);
  Databases->AddDatabase(FDC_DataBase, "Main", "", false);
  ASSERT_EQ(Names(), QStringList({"ARCHIVE", "Main"}));
  EXPECT_FALSE(Databases->FindDataBase("Archive")->VOMVisible());
  EXPECT_TRUE(Databases->FindDataBase("Main")->VOMVisible());

  Databases->DeleteDataBase("Archive");
  Databases->AddDatabase(FDC_DataBase, "Archive", "", true);
  EXPECT_TRUE(Databases->FindDataBase("Archive")->VOMVisible());
  EXPECT_TRUE(Databases->FindDataBase("Archive")->VDODatabase()->DatabaseSettings()->UserRegistry);
}

TEST_F(DatabaseList, FillsFromSystemAndUserConnectionsOnlyWhenEmpty) {
  ConfigWithIni("[System]\n");
  WriteConnection("Main", "Projects");
  WriteConnection("Archive", "");
  RegWriteString(QString(), "Database\\Private", "FireDACConnection", "DriverID=SQLite");
  RegWriteString(QString(), "Database\\Old", "ADOConnection", "Provider=Microsoft.Jet.OLEDB.4.0");
  RegWriteString(QString(), "Database\\Broken", "DBConfigFile", "x.ini");

  Databases->InitConfigDataBases();
  EXPECT_EQ(Names(), QStringList({"Archive", "Main", "Old", "Private"}));
  EXPECT_EQ(Databases->FindDataBase("Main")->VDODatabase()->DatabaseSettings()->VOMGroup(),
            "Projects");
  EXPECT_EQ(Databases->FindDataBase("Old")->VDODatabase()->VorlixDBType(), ADO_DataBase);
  EXPECT_TRUE(Databases->FindDataBase("Private")->VDODatabase()->DatabaseSettings()->UserRegistry);
  EXPECT_FALSE(Databases->FindDataBase("Main")->VDODatabase()->DatabaseSettings()->UserRegistry);

  TVorlixStringObjects names;
  Databases->GetDBNames({ADO_DataBase}, names);
  ASSERT_EQ(names.size(), 1);
  EXPECT_EQ(names[0].Object, Databases->FindDataBase("Old"));

  WriteConnection("Later", "");
  Databases->InitConfigDataBases();
  EXPECT_EQ(Databases->Count(), 4);
  Databases->RefreshConfigDataBases();
  EXPECT_EQ(Names(), QStringList({"Archive", "Later", "Main", "Old", "Private"}));
}

TEST_F(DatabaseList, UserConnectionsAreSkippedWhenTheConfigurationForbidsThem) {
  ConfigWithIni("[Database]\nUserADODatabases=false\n");
  ASSERT_FALSE(VorlixConfig()->ConfigDatabase()->FUserDatabases);
  RegWriteString(QString(), "Database\\Private", "FireDACConnection", "DriverID=SQLite");
  Databases->InitConfigDataBases();
  EXPECT_EQ(Databases->Count(), 0);
}

TEST_F(DatabaseList, TheUserIsAskedAtMostOncePerMissingDatabase) {
  ConfigWithIni("[System]\n");
  Databases->AddDatabase(FDC_DataBase, "Main", "", false);
  QStringList asked;
  VorlixUIHandler().UIOnChooseGraphicLinkDatabase = [&](const QString& AOld, QString& ANew) {
    asked.append(AOld);
    if (AOld.startsWith("Refused")) return false;
    ANew = "Main";
    return true;
  };

  auto configured = LinkTo("MAIN");
  EXPECT_FALSE(Databases->CheckChooseDatabaseName(configured.get()));

  auto renamed = LinkTo("Old name");
  EXPECT_TRUE(Databases->CheckChooseDatabaseName(renamed.get()));
  EXPECT_EQ(renamed->PrjDatabaseName(), "Main");
  EXPECT_TRUE(renamed->DatabaseNameChanged);
  auto again = LinkTo("OLD NAME");
  EXPECT_TRUE(Databases->CheckChooseDatabaseName(again.get()));
  EXPECT_EQ(again->PrjDatabaseName(), "Main");

  auto refused = LinkTo("Refused");
  EXPECT_FALSE(Databases->CheckChooseDatabaseName(refused.get()));
  EXPECT_FALSE(Databases->CheckChooseDatabaseName(refused.get()));
  EXPECT_EQ(refused->PrjDatabaseName(), "Refused");
  EXPECT_FALSE(refused->DatabaseNameChanged);

  EXPECT_EQ(asked, QStringList({"Old name", "Refused"}));
  EXPECT_EQ(Databases->ChoosedRenameDatabases(), QStringList{"Old name=Main"});
  EXPECT_EQ(Databases->CancelChooseRenameDatabases(), QStringList{"Refused"});

  Databases->ResetChooseRenameDatabases();
  EXPECT_FALSE(Databases->CheckChooseDatabaseName(refused.get()));
  EXPECT_EQ(asked.size(), 3);
}

TEST_F(DatabaseList, NothingIsAskedWhileADataRequestIsServed) {
  ConfigWithIni("[System]\n");
  qint32 asked = 0;
  VorlixUIHandler().UIOnChooseGraphicLinkDatabase = [&](const QString&, QString& ANew) {
    ++asked;
    ANew = "Main";
    return true;
  };
  auto params = LinkTo("Gone");
  DataRequestActive = true;
  const bool changed = Databases->CheckChooseDatabaseName(params.get());
  DataRequestActive = false;
  EXPECT_FALSE(changed);
  EXPECT_EQ(asked, 0);
  // Not remembered as declined: the user may still be asked later.
  EXPECT_TRUE(Databases->CheckChooseDatabaseName(params.get()));
  EXPECT_EQ(asked, 1);
}

TEST_F(DatabaseList, WithoutAChooserTheNameIsRememberedAsDeclined) {
  ConfigWithIni("[System]\n");
  auto params = LinkTo("Gone");
  EXPECT_FALSE(Databases->CheckChooseDatabaseName(params.get()));
  EXPECT_EQ(Databases->CancelChooseRenameDatabases(), QStringList{"Gone"});
}

namespace {

// The message of the program's error that ACall raises; empty when it raises none.
template <class TCall> QString ErrorOf(TCall ACall) {
  try {
    ACall();
  } catch (const EVorlixError& E) {
    return E.Message();
  }
  return QString();
}

} // namespace

class DatabaseProjects : public DatabaseList {
protected:
  void SetUp() override {
    DatabaseList::SetUp();
    ConfigWithIni("[System]\n");
    WriteConnection("Alpha", "", "DriverID=SQLite;Database=:memory:");
    WriteConnection("Beta", "", "DriverID=SQLite;Database=:memory:");
    WriteConnection("Broken", "", "DriverID=Nothing;Database=x");
    Databases->InitConfigDataBases();
    Alpha = Databases->FindDataBase("Alpha");
    Beta = Databases->FindDataBase("Beta");
  }
  std::unique_ptr<TVClass_ProjectParams> Project(const QString& ADatabase, const QString& AID,
                                                 const QString& AName = "Quarry") {
    auto params = LinkTo(ADatabase);
    params->SetPrjID(AID);
    params->SetPrjName(AName);
    return params;
  }

  TVClass_Database* Alpha = nullptr;
  TVClass_Database* Beta = nullptr;
};

TEST_F(DatabaseProjects, OpeningNamesTheDatabaseAndTheReason) {
  EXPECT_TRUE(Databases->OpenDB("ALPHA", "", "", true)->VDODatabase()->IsOpen());
  EXPECT_TRUE(Databases->DataBaseNeed("beta")->VDODatabase()->IsOpen());
  EXPECT_EQ(ErrorOf([&] { Databases->OpenDB("Gone", "", "", true); }),
            "The database Gone could not be found.");
  EXPECT_EQ(ErrorOf([&] { Databases->DataBaseNeed("Gone"); }),
            "The database 'Gone' could not be found.");
  const QString failure = ErrorOf([&] { Databases->DataBaseNeed("Broken"); });
  EXPECT_TRUE(failure.startsWith(
      "Unable to open the database 'Broken' without accepting the needed updates."))
      << failure.toStdString();
  // The access layer's reason stays in the message.
  EXPECT_GT(failure.count(QStringLiteral("\n")), 0) << failure.toStdString();
  EXPECT_FALSE(Databases->FindDataBase("Broken")->VDODatabase()->IsOpen());
}

TEST_F(DatabaseProjects, AGivenLoginServesOneOpeningAndIsNotKept) {
  TVClass_DatabaseSettings* settings = Alpha->VDODatabase()->DatabaseSettings();
  ASSERT_FALSE(settings->UseStoredPassword());
  const QString user = settings->GetPVString(11);
  const QString password = settings->GetPVString(12);
  Databases->OpenDB("Alpha", "anna", "Pa55-w0rd", true);
  EXPECT_TRUE(Alpha->VDODatabase()->IsOpen());
  EXPECT_FALSE(settings->UseStoredPassword());
  EXPECT_EQ(settings->GetPVString(11), user);
  EXPECT_EQ(settings->GetPVString(12), password);
  EXPECT_NE(password, "Pa55-w0rd");
}

TEST_F(DatabaseProjects, AProjectOpensInTheNamedDatabaseOnce) {
  auto params = Project("Alpha", "PRJ001");
  TVClass_DatabaseProject* project = Databases->ProjectNeeded(params.get(), {});
  ASSERT_NE(project, nullptr);
  EXPECT_TRUE(Alpha->VDODatabase()->IsOpen());
  EXPECT_EQ(project->GetParentClass<TVClass_Database>(), Alpha);
  EXPECT_EQ(project->GetProjectParams()->PrjName(), "Quarry");
  EXPECT_EQ(Databases->ProjectNeeded(Project("alpha", "prj001").get(), {}), project);
  EXPECT_EQ(Databases->FindProject("ALPHA", "Prj001"), project);
  EXPECT_EQ(Databases->FindProjectDBIndepend("PRJ001"), project);

  Databases->RemoveProject(params.get());
  EXPECT_EQ(Databases->FindProject("Alpha", "PRJ001"), nullptr);
}

TEST_F(DatabaseProjects, AProjectOfAnotherDatabaseServesWhileTheNamedOneIsClosed) {
  TVClass_DatabaseProject* inBeta = Beta->PROJECT_Add("PRJ002");
  EXPECT_EQ(Databases->ProjectNeeded(Project("Alpha", "PRJ002").get(), {}), inBeta);
  EXPECT_FALSE(Alpha->VDODatabase()->IsOpen());
  EXPECT_EQ(Databases->ProjectNeeded(Project("Missing", "PRJ002").get(), {}), inBeta);

  Databases->OpenDB("Alpha", "", "", true);
  const QString clash =
      ErrorOf([&] { Databases->ProjectNeeded(Project("Alpha", "PRJ002").get(), {}); });
  const QStringList lines = clash.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 5) << clash.toStdString();
  EXPECT_EQ(lines[0], "The project PRJ002 - Quarry could not be opened.");
  EXPECT_TRUE(
      lines[1].startsWith("A project with the ID: PRJ002 is already open in the database: Beta."));
  EXPECT_EQ(lines[4], "In this case change the name of the database connection from 'Beta' back to "
                      "'Alpha' or relink the objects in the graphic.");
}

TEST_F(DatabaseProjects, AnUnknownProjectOfAMissingDatabaseFailsWithBothReasons) {
  const QString failure =
      ErrorOf([&] { Databases->ProjectNeeded(Project("Gone", "PRJ003").get(), {}); });
  EXPECT_EQ(failure.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
            QStringList({"The project PRJ003 - Quarry could not be opened.",
                         "The database 'Gone' could not be found."}));
}

TEST_F(DatabaseProjects, AChosenDatabaseServesTheLinkWhenChoosingIsAllowed) {
  VorlixUIHandler().UIOnChooseGraphicLinkDatabase = [](const QString&, QString& ANew) {
    ANew = "Beta";
    return true;
  };
  auto params = Project("Renamed", "PRJ004");
  EXPECT_ANY_THROW(Databases->ProjectNeeded(params.get(), {}));
  TVClass_DatabaseProject* project = Databases->ProjectNeeded(params.get(), prnop_AllowChooseDB);
  EXPECT_EQ(project->GetParentClass<TVClass_Database>(), Beta);
  EXPECT_EQ(params->PrjDatabaseName(), "Beta");
  EXPECT_EQ(Databases->ProjectDatabaseNeeded(Project("Renamed", "X").get(), prnop_AllowChooseDB),
            Beta);
}

TEST_F(DatabaseProjects, ParametersComeFromTheProjectListOfTheNamedDatabase) {
  auto known = Project("Alpha", "PRJ005", "Known name");
  known->SetPrjAuthor("Anna");
  Alpha->GetProjectList()->CheckAddProjectParams(known.get());
  auto target = TV_Vorlix::CreateLocal<TVClass_ProjectParams>();
  Databases->ChangeProjectParams("Alpha", "prj005", target.get());
  EXPECT_EQ(target->PrjAuthor(), "Anna");
  EXPECT_EQ(target->PrjName(), "Known name");
  Databases->ChangeProjectParams("Beta", "PRJ009", target.get());
  EXPECT_EQ(target->PrjDatabaseName(), "Beta");
  EXPECT_EQ(target->PrjID(), "PRJ009");

  Alpha->PROJECT_Add("A1");
  Beta->PROJECT_Add("B1");
  Databases->RemoveDatabaseProjects("alpha");
  EXPECT_EQ(Alpha->GetDatabaseProjectsCache()->Count(), 0);
  EXPECT_EQ(Beta->GetDatabaseProjectsCache()->Count(), 1);
  Databases->RemoveAllProjects();
  EXPECT_EQ(Beta->GetDatabaseProjectsCache()->Count(), 0);
}
