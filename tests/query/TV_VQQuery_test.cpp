#include "query/TV_VQQuery.h"

#include "data/records/TV_Table.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "util/VorlixError.h"
#include "VQErrorID.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

TEST(VQSingleQuery, DefaultsAndAndTreeOfItsConditions) {
  auto query = TV_Vorlix::CreateRoot<TVClass_VQSingleQuery>();
  EXPECT_EQ(query->QueryName(), "Unnamed");
  EXPECT_EQ(query->QueryType(), vqsqt_UserTemplate);
  EXPECT_EQ(query->TemplateDef()->TemplateDestFields()->DestXCOORDField(), "XCOORD");
  EXPECT_TRUE(query->TemplateDef()->VOMDistinct());
  EXPECT_EQ(query->DetectTableStructureOptions(), dtsopt_LongTableNames);

  TVClass_VQWhere* where = query->Where();
  TVClass_VQOr* first = where->AddOr();
  first->AddAnd("T.A", "= 1", true);
  first->AddAnd("T.B", "= 2", true);
  TVClass_VQOr* second = where->AddOr();
  second->AddAnd("T.C", "= 3", true);
  EXPECT_EQ(where->GetWhereClausel(qbusqlo_Preview, false),
            "(((T.A = 1) AND (T.B = 2)) OR (T.C = 3))");
  EXPECT_EQ(first->UserClassName(), "If  T.A = 1  ...");
  EXPECT_EQ(second->UserClassName(), "Or  T.C = 3  ...");
  EXPECT_EQ(first->Ands()->AndAt(1)->UserClassName(), "And T.B = 2");

  query->SetAndTree(true);
  EXPECT_EQ(where->GetWhereClausel(qbusqlo_Preview, false),
            "(((T.A = 1) OR (T.B = 2)) AND (T.C = 3))");
  EXPECT_EQ(second->UserClassName(), "And  T.C = 3  ...");
  EXPECT_EQ(first->Ands()->AndAt(1)->UserClassName(), "Or T.B = 2");
  // In this mode an INTREE group is left to the record evaluation alone.
  second->AddAnd("T.D", "INTREE 'X'", true);
  (void)where->CheckFinalConditions();
  EXPECT_EQ(where->GetWhereClausel(qbusqlo_Execute, false), "((T.A = 1) OR (T.B = 2))");
}

TEST(VQSingleQuery, OrderByPieces) {
  auto query = TV_Vorlix::CreateRoot<TVClass_VQSingleQuery>();
  const QStringList tabs{"VORLIX_LOC_LOCREG", "VORLIX_LOC_GEN"};
  EXPECT_EQ(query->GetOrderBy(vqqrt_mes, tabs), " ORDER BY VORLIX_LOC_LOCREG.INVID");
  EXPECT_EQ(query->GetOrderBy(vqqrt_loc, tabs), " ORDER BY VORLIX_LOC_LOCREG.LOCID");

  query->Visuals()->AddVisual("T.NAME", "", vqvs_DescSort);
  query->Visuals()->AddVisual("T.HIDDEN", "", vqvs_NoSort);
  query->Visuals()->AddVisual("", "", vqvs_AscSort);
  query->Orders()->AddOrder("T.DEPTH");
  TVClass_VQOrder* treeOnly = query->Orders()->AddOrder("T.DATE");
  treeOnly->SetUseDB(false);
  treeOnly->SetSortType(vqvo_DescSort);

  EXPECT_EQ(query->GetOrderBy(vqqrt_loc, tabs), " ORDER BY T.DEPTH, T.DATE DESC, T.NAME DESC");
  EXPECT_EQ(query->GetVisualAndOrderOrderBy(false), "T.DEPTH, T.NAME DESC");
  EXPECT_EQ(query->GetVisualAndOrderOrderBy(true, {"T.NAME", "T.DATE"}),
            "T.NAME DESC, T.DATE DESC");

  QStringList select;
  query->GetVisualSelectList(select);
  EXPECT_EQ(select, (QStringList{"T.NAME", "T.HIDDEN"}));
  query->Orders()->AddToSelectList(false, select);
  EXPECT_EQ(select, (QStringList{"T.NAME", "T.HIDDEN", "T.DEPTH"}));
}

TEST(VQSingleQuery, JoinsAndOwnerPrefixes) {
  auto query = TV_Vorlix::CreateRoot<TVClass_VQSingleQuery>();
  EXPECT_EQ(query->GetProjectJoinedWhere("P1", {"A", "B"}),
            "(A.PRJ_ID = 'P1') AND (B.PRJ_ID = 'P1') AND (A.LOCID = B.LOCID)");
  EXPECT_EQ(query->GetProjectJoinedWhere("P'1", {"A"}), "(A.PRJ_ID = 'P''1')");
  EXPECT_EQ(query->GetDatabaseJoinedWhere({"A"}), "");
  EXPECT_EQ(query->GetDatabaseJoinedWhere({"A", "B", "C"}),
            "(A.PRJ_ID = B.PRJ_ID) AND (A.LOCID = B.LOCID) AND "
            "(A.PRJ_ID = C.PRJ_ID) AND (A.LOCID = C.LOCID)");

  TVClass_VQTables* tables = query->Tables();
  tables->AddTables({"LOC_GEN", "LOC_GENX", "loc_gen"});
  EXPECT_EQ(tables->TablesSelectAll(), "LOC_GEN.*,LOC_GENX.*,loc_gen.*");
  EXPECT_TRUE(tables->HasTable("Loc_GenX"));
  EXPECT_EQ(tables->AddDBOwnerNames("dbo.", "SELECT LOC_GEN.A, loc_genx.B FROM LOC_GEN, LOC_GENX"),
            "SELECT dbo.LOC_GEN.A, dbo.loc_genx.B FROM dbo.LOC_GEN, dbo.LOC_GENX");
  EXPECT_EQ(tables->AddDBOwnerNames("", "LOC_GEN"), "LOC_GEN");

  tables->AddTables({"VORLIX_MES_ABCVAL01", "VORLIX_MES_XYZTAB01"});
  EXPECT_EQ(tables->GetFullMESTableName("VORLIX", "xyz"), "VORLIX_MES_XYZTAB01");
  EXPECT_EQ(tables->GetFullMESTableName("VORLIX", "QQQ"), "");
}

TEST(VQSingleQuery, AlternativeSQLIsOneReadingStatement) {
  struct {
    const char* SQL;
    quint16 Error;
  } const cases[] = {
      {"select * from T", 0},
      {"EXEC Report", 0},
      {"TRANSFORM Count(A) SELECT B FROM T PIVOT C", 0},
      {"SELECT ';' AS \"x;y\" FROM T", 0},
      {" select * from T", 2566},
      {"DELETE FROM T", 2566},
      {"SELECT 1; DELETE FROM T", 11250},
      {"SELECT 'a'';' FROM T; DROP TABLE T", 11250},
  };
  auto query = TV_Vorlix::CreateRoot<TVClass_VQSingleQuery>();
  for (const auto& c : cases) {
    query->UserSQL()->SetSQL(c.SQL);
    QString checked;
    EXPECT_EQ(ErrorID([&] { checked = query->CheckAlternateSQL(); }), c.Error) << c.SQL;
    if (c.Error == 0) {
      EXPECT_EQ(checked, c.SQL);
    }
  }
}

TEST(VQSingleQuery, ProjectIdChangesOnlyWhereQuoted) {
  auto query = TV_Vorlix::CreateRoot<TVClass_VQSingleQuery>();
  query->ChangeQueryPrjID("OLD001", "NEW001");
  EXPECT_EQ(query->UserSQL()->SQL(), "");
  query->UserSQL()->SetSQL("SELECT OLD001 FROM T WHERE PRJ_ID = 'OLD001' OR X = 'old001'");
  query->ChangeQueryPrjID("OLD001", "OLD001");
  query->ChangeQueryPrjID("OLD001", "NEW001");
  EXPECT_EQ(query->UserSQL()->SQL(),
            "SELECT OLD001 FROM T WHERE PRJ_ID = 'NEW001' OR X = 'old001'");
}

TEST(VQSingleQuery, TemplateRestrictionsAndParameterBlock) {
  auto query = TV_Vorlix::CreateRoot<TVClass_VQSingleQuery>();
  query->InitLocRegQuery("VORLIX");
  EXPECT_EQ(query->TemplateDef()->TemplateJoin()->From(), "VORLIX_LOC_LOCREG");
  EXPECT_EQ(query->TemplateDef()->TemplateDestFields()->DestEPSGField(), "VORLIX_LOC_LOCREG.EPSG");
  EXPECT_TRUE(query->TemplateDef()->Dest_Fields_Defined());

  struct {
    TVQ_QueryParentNodeType Node;
    bool Preview;
    const char* Where;
  } const cases[] = {
      {vqqn_Database, false, ""},
      {vqqn_ProjectQueries, false, "(VORLIX_LOC_LOCREG.PRJ_ID = 'PRJ001')"},
      {vqqn_Location, false,
       "(VORLIX_LOC_LOCREG.PRJ_ID = 'PRJ001') AND (VORLIX_LOC_LOCREG.LOCID = 12)"},
      {vqqn_Location, true,
       "(VORLIX_LOC_LOCREG.PRJ_ID = '$PRJID') AND (VORLIX_LOC_LOCREG.LOCID = $LOCID)"},
      {vqqn_Mespoint, false, "(VORLIX_LOC_LOCREG.INVID = 'PRJ0010012GWM001')"},
      {vqqn_Mespoint, true, "(VORLIX_LOC_LOCREG.INVID = '$INVID')"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(query->GetUserTemplateObjIDWhere(c.Node, "PRJ0010012GWM001", c.Preview), c.Where);
  EXPECT_THROW((void)query->GetUserTemplateObjIDWhere(vqqn_Location, "PRJ001AB12", false),
               EConvertError);

  TVClass_VQOrder* treeOnly = query->Orders()->AddOrder("VORLIX_LOC_LOCREG.SHORTNAME");
  treeOnly->SetUseDB(false);
  query->Where()->AddOr()->AddAnd("VORLIX_LOC_LOCREG.DEPTH", "> 5", true);
  QStringList items;
  query->GetTemplateSQLParams("dbo.", items);
  EXPECT_EQ(items, (QStringList{"SELECT=dbo.VORLIX_LOC_LOCREG.*", "FROM=dbo.VORLIX_LOC_LOCREG",
                                "WHERE=(dbo.VORLIX_LOC_LOCREG.DEPTH > 5)",
                                "ORDER BY=dbo.VORLIX_LOC_LOCREG.LONGNAME"}));
  query->SetQueryType(vqsqt_UserSQL);
  items.clear();
  query->GetTemplateSQLParams("", items);
  EXPECT_TRUE(items.isEmpty());
}

TEST(VQSingleQuery, FieldInsideAFunction) {
  auto query = TV_Vorlix::CreateRoot<TVClass_VQSingleQuery>();
  query->Tables()->AddTables({"LOC_A", "LOC_B"});
  bool detected = true;
  EXPECT_EQ(query->CheckFieldFunction("LOC_B.DEPTH", detected), "LOC_B.DEPTH");
  EXPECT_FALSE(detected);
  EXPECT_EQ(query->CheckFieldFunction("max(loc_b.DEPTH_1) ", detected), "loc_b.DEPTH_1");
  EXPECT_TRUE(detected);
  EXPECT_EQ(query->CheckFieldFunction("COUNT(*)", detected), "COUNT(*)");
  EXPECT_TRUE(detected);
}

// The execution form runs as a prepared statement: an entered value stays data.
TEST(VQSingleQuery, BoundConditionRunsAgainstTheDatabase) {
  const QString connection = QUuid::createUuid().toString();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(QStringLiteral(":memory:"));
    ASSERT_TRUE(db.open());
    QSqlQuery setup(db);
    ASSERT_TRUE(setup.exec("CREATE TABLE T (NAME TEXT, DEPTH REAL)"));
    ASSERT_TRUE(setup.exec("INSERT INTO T VALUES ('O''Brien', 4.0), ('x', 12.4), ('y', 20)"));

    auto query = TV_Vorlix::CreateRoot<TVClass_VQSingleQuery>();
    TVClass_VQOr* group = query->Where()->AddOr();
    group->AddAnd("T.NAME", "= :?", true)->SetFinalConditionParam("'O''Brien'");
    query->Where()->AddOr()->AddAnd("T.DEPTH", "IN :?", true)->SetFinalConditionParam("(12.4, 20)");
    QVariantList params;
    const QString sql = "SELECT NAME FROM T WHERE " +
                        query->AppendWhere(QString(), qbusqlo_Execute, &params) + " ORDER BY NAME";
    QSqlQuery select(db);
    ASSERT_TRUE(select.prepare(sql)) << sql.toStdString();
    for (qsizetype i = 0; i < params.size(); ++i)
      select.bindValue(QStringLiteral(":P%1").arg(i), params[i]);
    ASSERT_TRUE(select.exec());
    QStringList names;
    while (select.next())
      names.append(select.value(0).toString());
    EXPECT_EQ(names, (QStringList{"O'Brien", "x", "y"}));
  }
  QSqlDatabase::removeDatabase(connection);
}

TEST(LoadedSingleQueryResults, FindAndClearEmptyEntries) {
  TLoadedSingleQueryResults results;
  TLoadedSingleQueryResult* location = results.Add();
  location->ResultINVID = "PRJ0010001???000";
  results.Add(); // no INVID
  TLoadedSingleQueryResult* point = results.Add();
  point->ResultObjectType = tmofot_mespoint;
  point->ResultINVID = "PRJ0010001GWM001";
  EXPECT_EQ(results.FindResult(tmofot_location, "PRJ0010001???000"), location);
  EXPECT_EQ(results.FindResult(tmofot_location, "prj0010001???000"), nullptr);
  EXPECT_EQ(results.FindResult(tmofot_location, "PRJ0010001GWM001"), nullptr);
  results.ClearEmptyINVIDResults();
  EXPECT_EQ(results.Count(), 2);
  EXPECT_NE(point->ResultTable(), nullptr);
}

TEST(VQSingleQuery, CachedFrameResultIsCopiedAndSelected) {
  auto query = TV_Vorlix::CreateRoot<TVClass_VQSingleQuery>();
  TLoadedSingleQueryResult* entry = query->LoadedResults.Add();
  entry->ResultINVID = "PRJ0010001???000";
  TVClass_Table* cached = entry->ResultTable();
  cached->GetTableStructure()->GetFieldDefs()->AddField("NAME", "C", 10, 0);
  cached->GetTableStructure()->GetFieldDefs()->AddField("VAL", "N", 10, 2);
  for (const auto& [name, value] : {std::pair{"A", "1"}, {"B", "5"}, {"C", "9"}}) {
    TVClass_Record* record = cached->AppendRecord();
    record->SetValue(0, name);
    record->SetValue(1, value);
  }

  auto destination = TV_Vorlix::CreateRoot<TVClass_Table>();
  destination->GetTableStructure()->GetFieldDefs()->AddField("OLD", "C", 5, 0);
  destination->AppendRecord();
  query->GetActFrameResult(tmofot_location, "PRJ0010001???000", nullptr, "$VAL$ > 2", 0,
                           destination.get());
  ASSERT_EQ(destination->GetFieldDefs()->Count(), 2);
  ASSERT_EQ(destination->GetTableData()->Count(), 2);
  EXPECT_EQ(destination->GetRecord(0)->GetValue(0), "B");
  EXPECT_EQ(cached->GetTableData()->Count(), 3);

  // Nothing cached for that object: the table is left empty.
  query->GetActFrameResult(tmofot_mespoint, "PRJ0010001???000", nullptr, "", 0, destination.get());
  EXPECT_EQ(destination->GetFieldDefs()->Count(), 0);
  EXPECT_EQ(destination->GetTableData()->Count(), 0);

  query->AddActResultStructure(tmofot_location, "PRJ0010001???000", destination.get());
  EXPECT_EQ(destination->GetFieldDefs()->Count(), 2);
  EXPECT_EQ(destination->GetTableData()->Count(), 0);
}
