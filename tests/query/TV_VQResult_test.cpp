#include "query/TV_VQResult.h"

#include "core/VorlixIDList.h"
#include "data/access/TV_ProjectParams.h"

#include <gtest/gtest.h>

#include <QDir>

TEST(VQResultObjects, LocationIdentsAndLookups) {
  auto objects = TV_Vorlix::CreateRoot<TVClass_VQResultObjects>();
  EXPECT_TRUE(objects->OnlyLocations());
  EXPECT_TRUE(objects->OnlyMesPoints());
  TVClass_VQResultObject* location = objects->AddLocationObject("PRJ001", 12, "B 12");
  EXPECT_EQ(location->ObjectIdent(), "PRJ0010012???000");
  EXPECT_EQ(location->INVTYPE(), "???");
  EXPECT_FALSE(location->FullLocationIDCalulated());
  EXPECT_EQ(location->LocationID(), 12);
  EXPECT_EQ(location->SVObjectID(), "PRJ0010012");
  EXPECT_EQ(objects->FindLocationObject("PRJ001", 12), location);
  EXPECT_EQ(objects->FindLocationObject("PRJ001", 13), nullptr);
  // Numbers have four digits: a larger one is not found again.
  objects->AddLocationObject("PRJ001", 12345, "too long");
  EXPECT_EQ(objects->FindLocationObject("PRJ001", 12345), nullptr);

  TVClass_VQResultObject* point = objects->AddMesPointObject("PRJ0020003GWM001", "GWM 1");
  EXPECT_TRUE(point->FullLocationIDCalulated());
  EXPECT_EQ(objects->FindMesPointObject("PRJ0020003GWM001"), point);
  EXPECT_EQ(objects->FindObject(tmofot_location, "PRJ0020003GWM001"), nullptr);
  EXPECT_FALSE(objects->OnlyLocations());
  EXPECT_TRUE(objects->UseThisProject("PRJ002"));
  EXPECT_FALSE(objects->UseThisProject("prj002"));

  QStringList ids;
  QStringList names;
  objects->GetObjectIDs(ids, &names, "gwm");
  EXPECT_EQ(ids, QStringList{"PRJ0020003GWM001"});
  EXPECT_EQ(names, QStringList{"PRJ0020003GWM001\tGWM 1"});
  QStringList types{"GWM"};
  objects->GetObjectINVTypes(types);
  // The five-digit number pushed its last digit into the investigation type.
  EXPECT_EQ(types, (QStringList{"GWM", "???", "5??"}));
}

TEST(VQResultObjects, SequenceKeepsWhatEveryQueryFound) {
  auto objects = TV_Vorlix::CreateRoot<TVClass_VQResultObjects>();
  for (qint32 i = 1; i <= 4; ++i)
    objects->AddLocationObject("PRJ001", i, QString::number(i));
  objects->ObjectAt(1)->KeepSequence = true;
  objects->ObjectAt(2)->KeepSequence = true;
  objects->RemoveUnkeepedSequenceObjects();
  ASSERT_EQ(objects->Count(), 2);
  EXPECT_EQ(objects->ObjectAt(0)->VisName(), "2");
  EXPECT_EQ(objects->ObjectAt(1)->VisName(), "3");
  EXPECT_FALSE(objects->ObjectAt(0)->KeepSequence);
}

TEST(VQResult, ProjectsFollowTheirObjects) {
  auto result = TV_Vorlix::CreateRoot<TVClass_VQResult>();
  auto project = TV_Vorlix::CreateRoot<TVClass_ProjectParams>();
  project->SetPrjID("PRJ001");
  EXPECT_EQ(result->CheckAddProject(project.get()), 0);
  project->SetPrjID("PRJ002");
  EXPECT_EQ(result->CheckAddProject(project.get()), 1);
  project->SetPrjID("prj001");
  EXPECT_EQ(result->CheckAddProject(project.get()), 0);
  EXPECT_EQ(result->Projects()->Count(), 2);

  TVClass_VQResultObject* only = result->GetObjects()->AddLocationObject("PRJ002", 1, "x");
  result->GetObjects()->AddLocationObject("PRJ001", 1, "y");
  only->RemoveFromCollection();
  result->DeleteUnUsedProjects();
  ASSERT_EQ(result->Projects()->Count(), 1);
  EXPECT_NE(result->Projects()->FindProjectParams("PRJ001"), nullptr);
  result->Clear();
  EXPECT_EQ(result->GetObjects()->Count() + result->Projects()->Count(), 0);
}

TEST(VQConfigVOM, MethodListsHideOnlyWhenFilled) {
  auto config = TV_Vorlix::CreateRoot<TVClass_VQConfig>();
  TVClass_VQConfigVOM* vom = config->ConfigVOM();
  EXPECT_TRUE(vom->AllowOpenChildNodes());
  EXPECT_FALSE(vom->IsHiddenQueryMethod(7));
  vom->MethodListQuery()->AddID(5);
  EXPECT_TRUE(vom->IsHiddenQueryMethod(7));
  EXPECT_FALSE(vom->IsHiddenQueryMethod(5));
  EXPECT_FALSE(vom->IsHiddenResultObjectsMethod(7));
}

TEST(FavouredLayouts, NamesStartLayoutAndAutomationParameter) {
  auto layouts = TV_Vorlix::CreateRoot<TVClass_FavouredLayouts>();
  EXPECT_EQ(layouts->FindStartLayout(), nullptr);
  auto* plain = layouts->AddClassToCollection<TVClass_FavouredLayout>();
  EXPECT_EQ(plain->GetUserClassName(), "not defined");
  plain->SetFavLayoutFile("$%VorlixRoot$/LAYOUTS/Logs.vll");
  auto* report = layouts->AddClassToCollection<TVClass_FavouredLayout>();
  report->SetFavLayoutFile("/data/Reports.VLL");
  report->SetFavLayoutName("REPORT:Summary");
  EXPECT_EQ(layouts->FindStartLayout(), plain);
  report->SetIsStartLayout(true);
  EXPECT_EQ(layouts->FindStartLayout(), report);

  EXPECT_FALSE(plain->FavLayoutFileName().contains("$%", Qt::CaseInsensitive));
  EXPECT_TRUE(plain->FavLayoutFileName().endsWith("/LAYOUTS/Logs.vll"));
  EXPECT_EQ(plain->GetCOMParameter(), plain->FavLayoutFileName());
  EXPECT_EQ(plain->Layout(), "Logs");
  EXPECT_EQ(report->GetCOMParameter(), "REPORT:Summary|/data/Reports.VLL");
  EXPECT_EQ(report->GetUserClassName(), "Reports / REPORT:Summary");
  EXPECT_EQ(report->GetImageIndex(), 266);
  EXPECT_EQ(layouts->HasLayout("report:summary|/DATA/reports.vll"), report);
  EXPECT_EQ(layouts->HasLayout("Summary"), nullptr);
  EXPECT_EQ(layouts->GetFullIdent(),
            "$%VORLIXROOT$/LAYOUTS/LOGS.VLL/DATA/REPORTS.VLLREPORT:SUMMARY");
}
