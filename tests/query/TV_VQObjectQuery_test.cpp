#include "query/TV_VQObjectQuery.h"

#include "config/TV_UserRestrictions.h"
#include "data/access/TV_ProjectParams.h"
#include "measure/TV_MeasurementDescription.h"
#include "measure/TV_MeasurementInvTypes.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "util/VorlixError.h"
#include "VQErrorID.h"

#include <gtest/gtest.h>

namespace {

QByteArray Stored(TVClass_VQQuery& AQuery) {
  TVorlixStream stream;
  AQuery.SaveVorlixClassToStream(stream);
  return stream.Data();
}

std::unique_ptr<TVClass_VQQuery> Loaded(const QByteArray& ABytes) {
  auto query = TV_Vorlix::CreateRoot<TVClass_VQQuery>();
  TVorlixStream stream(ABytes);
  query->LoadVorlixClassFromStream(stream);
  return query;
}

std::unique_ptr<TVClass_VQQuery> QueryWithResult(TVQ_QueryExecuteType AType) {
  auto query = TV_Vorlix::CreateRoot<TVClass_VQQuery>();
  query->SetQueryName("Wells");
  query->SetQueryExecuteType(AType);
  TVClass_VQSingleQuery* single = query->Queries()->SingleQueries()->AddQuery();
  single->Where()->AddOr()->AddAnd("T.DEPTH", "> :?", true);
  single->Visuals()->AddVisual("T.NAME", " m");
  query->MakeResultFromObjectID("Main", "PRJ0010001???000", true);
  query->MakeResultFromObjectID("Main", "PRJ0020007GWM001", false);
  return query;
}

} // namespace

TEST(VQQuery, OnlyGroupQueriesStoreTheirResult) {
  for (const TVQ_QueryExecuteType type : {vqqet_sqlselect, vqqet_group}) {
    auto query = QueryWithResult(type);
    const QByteArray bytes = Stored(*query);
    // Storing gives the result back to the query.
    ASSERT_NE(query->QueryResult(), nullptr);
    EXPECT_EQ(query->ObjectCount(), 2);

    TVorlixStream header(bytes);
    const TSTMVersion version = header.CheckStream(StmIdf("Vorlix30-LOCMESQUERY"));
    EXPECT_EQ(version.VHi, 5);

    auto copy = Loaded(bytes);
    EXPECT_EQ(copy->QueryName(), "Wells");
    ASSERT_EQ(copy->Queries()->SingleQueries()->Count(), 1);
    EXPECT_TRUE(copy->HasParams() == (type != vqqet_group));
    ASSERT_NE(copy->QueryResult(), nullptr);
    const qint32 expected = type == vqqet_group ? 2 : 0;
    EXPECT_EQ(copy->ObjectCount(), expected) << int(type);
    EXPECT_EQ(copy->QueryResult()->Projects()->Count(), expected) << int(type);
  }
}

TEST(VQQuery, DamagedAndOlderStreamsRaiseErrors) {
  auto query = QueryWithResult(vqqet_group);
  const QByteArray bytes = Stored(*query);
  for (const qsizetype size : {qsizetype(3), qsizetype(30), bytes.size() / 2, bytes.size() - 1}) {
    EXPECT_ANY_THROW((void)Loaded(bytes.left(size))) << size;
  }
  QByteArray older = bytes;
  // The major version follows the identification.
  older[4 + QByteArrayLiteral("Vorlix30-LOCMESQUERY").size()] = 2;
  EXPECT_EQ(ErrorID([&] { (void)Loaded(older); }), 11252);
}

TEST(VQQuery, ResultFromObjectIds) {
  auto query = TV_Vorlix::CreateRoot<TVClass_VQQuery>();
  EXPECT_FALSE(query->IsExecuted());
  query->MakeResultFromObjectID("Main", "PRJ0010001???000", true);
  EXPECT_EQ(query->QueryResultType(), vqqrt_loc);
  EXPECT_TRUE(query->IsExecuted());
  for (const char* bad : {"PRJ0010001???00", "PRJ0010001???0000", "PRJ001$001???000"}) {
    EXPECT_EQ(ErrorID([&] { query->MakeResultFromObjectID("Main", bad, false); }), 5931) << bad;
  }
  EXPECT_EQ(query->ObjectCount(), 1);
  query->MakeResultFromObjectID("Main", "PRJ0010001GWM001", false);
  EXPECT_EQ(query->QueryResultType(), vqqrt_mes);
  EXPECT_EQ(query->ObjectAt(1)->ObjectType(), tmofot_mespoint);
  const TVClass_ProjectParams* project =
      query->QueryResult()->Projects()->FindProjectParams("PRJ001");
  ASSERT_NE(project, nullptr);
  EXPECT_EQ(project->PrjDatabaseName(), "Main");
  EXPECT_EQ(query->QueryResult()->Projects()->Count(), 1);

  QStringList list;
  query->GetObjectList(vqqrt_loc, list);
  EXPECT_EQ(list, (QStringList{"PRJ001,1", "PRJ001,1"}));

  query->MakeResultFromObjectIDs("Other", {"PRJ0020003???000"});
  EXPECT_EQ(query->ObjectCount(), 1);
  EXPECT_EQ(query->QueryResult()->Projects()->FindProjectParams("PRJ001"), nullptr);
}

TEST(VQQuery, DeletingCopyingAndMovingResultObjects) {
  auto query = QueryWithResult(vqqet_group);
  query->MakeResultFromObjectID("Main", "PRJ0010002???000", false);

  auto other = TV_Vorlix::CreateRoot<TVClass_VQResult>();
  TVClass_VQResultObject* first = query->ObjectAt(0);
  TVClass_VQResultObject* copied = query->AddResultObject(first, other.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->ObjectIdent(), first->ObjectIdent());
  EXPECT_EQ(query->AddResultObject(first, other.get()), nullptr);
  EXPECT_NE(other->Projects()->FindProjectParams("PRJ001"), nullptr);

  EXPECT_TRUE(query->DeleteResultObj("PRJ001", 2));
  EXPECT_EQ(query->ObjectCount(), 2);
  EXPECT_FALSE(query->DeleteResultObj("PRJ009", -1));
  EXPECT_TRUE(query->DeleteResultObj("PRJ001", -1));
  EXPECT_EQ(query->ObjectCount(), 1);
  EXPECT_EQ(query->QueryResult()->Projects()->FindProjectParams("PRJ001"), nullptr);

  query->RemoveObjectsFromHiddenProjects({"PRJ002"});
  EXPECT_EQ(query->ObjectCount(), 0);

  auto group = QueryWithResult(vqqet_group);
  group->ChangeGroupProjectParams("New", "NEW001");
  EXPECT_EQ(group->ObjectAt(1)->ObjectIdent(), "NEW0010007GWM001");
  EXPECT_EQ(group->QueryResult()->Projects()->FindProjectParams("NEW001")->PrjDatabaseName(),
            "New");
  group->HandleGroupDBName("Renamed");
  EXPECT_EQ(group->QueryResult()->Projects()->FindProjectParams("NEW001")->PrjDatabaseName(),
            "Renamed");
}

TEST(VQQuery, SortingByDisplayName) {
  auto query = TV_Vorlix::CreateRoot<TVClass_VQQuery>();
  TVClass_VQResultObjects* objects = query->QueryResult()->GetObjects();
  objects->AddLocationObject("PRJ001", 1, "b");
  objects->AddLocationObject("PRJ001", 2, "C");
  objects->AddLocationObject("PRJ001", 3, "a");
  query->ReSortResultObjects();
  EXPECT_EQ(query->ObjectAt(0)->VisName(), "b");
  query->Queries()->SetSortType(vqsqs_AscSort);
  query->ReSortResultObjects();
  EXPECT_EQ(query->ObjectAt(0)->VisName(), "C");
  query->Queries()->SetSortType(vqsqs_DescSort);
  query->ReSortResultObjects();
  EXPECT_EQ(query->ObjectAt(0)->VisName(), "b");
}

TEST(VQQuery, KindTestsAndFirstSingleQuery) {
  auto query = QueryWithResult(vqqet_sqlselect);
  EXPECT_EQ(query->GetQueryLabelMacro(false), "{NAME} m");
  EXPECT_EQ(query->GetQueryLabelMacro(true), "{T.NAME} m");
  EXPECT_TRUE(query->CanDuplicateLoc());
  EXPECT_TRUE(query->LastSQuerySysTemplate());
  EXPECT_TRUE(query->CheckUserRestrictions());

  TVClass_VQSingleQuery* single = query->FirstSingleQuery();
  single->InitLocRegQuery("VORLIX");
  single->Where()->FreeAll();
  EXPECT_EQ(query->LastSQueryPluginParams(""),
            "[Query]\r\nSELECT=VORLIX_LOC_LOCREG.*\r\nFROM=VORLIX_LOC_LOCREG\r\nWHERE=\r\n"
            "ORDER BY=T.NAME, VORLIX_LOC_LOCREG.LONGNAME\r\n\r\n");
  EXPECT_TRUE(query->HasEPSGField());
  single->UserSQL()->SetSQL("SELECT * FROM T WHERE PRJ_ID = 'PRJ001'");
  query->ChangeQueryPrjID("PRJ001", "PRJ002");
  EXPECT_EQ(single->UserSQL()->SQL(), "SELECT * FROM T WHERE PRJ_ID = 'PRJ002'");

  query->SetQueryExecuteType(vqqet_group);
  EXPECT_EQ(query->GetQueryLabelMacro(false), "{SHORTNAME}");
  EXPECT_FALSE(query->CanDuplicateLoc());
  EXPECT_FALSE(query->HasParams());

  query->SetQueryType(vqvqt_LocTypes);
  query->ObjectDescriptor = "BOREHOLE";
  EXPECT_TRUE(query->CanLocTypeExport("borehole"));
  EXPECT_FALSE(query->CanLocTypeExport("WELL"));

  auto empty = TV_Vorlix::CreateRoot<TVClass_VQQuery>();
  EXPECT_EQ(empty->LastSQueryPluginParams(""), "");
  EXPECT_EQ(empty->LastSQueryExecuteSQL(), "");
  EXPECT_EQ(empty->GetQueryLabelMacro(false), "");
}

TEST(VQQuery, TemplateLookup) {
  auto query = TV_Vorlix::CreateRoot<TVClass_VQQuery>();
  for (const char* tab : {"GEN", "LAY"}) {
    auto single = TV_Vorlix::CreateRoot<TVClass_VQSingleQuery>();
    single->TempTemplateLocType = "BOREHOLE";
    single->TempTemplateTabDesc = tab;
    single->TempTemplateTabType = 1;
    query->AllTemplates().push_back(std::move(single));
  }
  EXPECT_EQ(query->FindObjectDataQueryTemplate("borehole", "lay", 1),
            query->AllTemplates()[1].get());
  EXPECT_EQ(query->FindObjectDataQueryTemplate("borehole", "", 1), query->AllTemplates()[0].get());
  EXPECT_EQ(query->FindObjectDataQueryTemplate("borehole", "", 2), nullptr);
}

TEST(VQQuery, MeasuringPointRegisterTypesOfTheObjectsFound) {
  auto description = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  description->InvTypes()->AddInvType("GWM")->SetOptions(mprt_LocReg);
  description->InvTypes()->AddInvType("FIL")->SetOptions(mprt_FilReg);
  auto query = TV_Vorlix::CreateRoot<TVClass_VQQuery>();
  query->MakeResultFromObjectID("Main", "PRJ0010001GWM001", false);
  query->MakeResultFromObjectID("Main", "PRJ0010001???000", false);
  EXPECT_FALSE(query->ObjectsHasFILPRBRegType(description.get()));
  EXPECT_FALSE(query->ObjectsHasFILPRBRegType(nullptr));
  query->MakeResultFromObjectID("Main", "PRJ0010001fil001", false);
  EXPECT_TRUE(query->ObjectsHasFILPRBRegType(description.get()));
}

TEST(VQQuery, WhichKindsMayCreateAndExportObjects) {
  auto none = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  auto query = TV_Vorlix::CreateRoot<TVClass_VQQuery>();
  struct {
    TVQ_QueryType Type;
    bool CanCreate;
  } const cases[] = {
      {vqvqt_User, false},       {vqvqt_AllObjects, true}, {vqvqt_AllObjectsReplace, true},
      {vqvqt_LocTypes, false}, // the object type is unknown to the database
      {vqvqt_SysExecute, false},
  };
  query->ObjectDescriptor = "BOREHOLE";
  for (const auto& c : cases) {
    query->SetQueryType(c.Type);
    EXPECT_EQ(query->CanCreateLoc(none.get()), c.CanCreate) << int(c.Type);
    EXPECT_FALSE(query->HasGroundDescription(none.get())) << int(c.Type);
  }
  query->SetQueryType(vqvqt_User);
  EXPECT_TRUE(query->CanSEPExport());
  query->SetQueryType(vqvqt_LocTypes);
  query->ObjectDescriptor = "abdbsep3";
  EXPECT_FALSE(query->CanSEPExport());
}
