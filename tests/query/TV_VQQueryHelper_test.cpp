#include "query/TV_VQQueryHelper.h"

#include "../database/BuilderTestSupport.h"
#include "VQErrorID.h"
#include "database/TV_Database.h"
#include "measure/TV_MeasurementDescription.h"
#include "query/TV_VQQueryList.h"
#include "query/TV_VQReadOnly.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableStructure.h"

namespace {

// The helper on its own connection to the test database of the product;
// FDB (the fixture's connection) prepares and checks the rows.
class QueryHelperOnProduct : public TProductTest {
protected:
  void SetUp() override {
    TProductTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    FDatabase = TV_Vorlix::CreateRoot<TVClass_Database>();
    FDatabase->INIT_CreatePhysicalLink(FDC_DataBase, "TestDB");
    TVDOBASDatabase* vdo = FDatabase->VDODatabase();
    vdo->DatabaseSettings()->SetConnectionString(
        IsPostgres() ? FServer.ConnectionString(FName)
                     : "DriverID=SQLite;Database=" + Path("test.db"));
    vdo->VDO_InitProviderSettings();
    vdo->VDO_OpenConfigDataBase(true);
    FDB->VDO_ExecuteSQL("CREATE TABLE SITEDATA (ID INTEGER, NAME VARCHAR(20))");
    FDB->VDO_ExecuteSQL("INSERT INTO SITEDATA (ID, NAME) VALUES (1, 'A')");
    FHelper->SetDefinitions(FDefinitions.get());
    FHelper->SetMesDescription(FMesDescription.get());
  }
  void TearDown() override {
    FDatabase.reset();
    TProductTest::TearDown();
  }
  TVDOBASDatabase* Vdo() const { return FDatabase->VDODatabase(); }
  qint32 Rows() const { return FDB->VDO_SelectScalar("SELECT COUNT(*) FROM SITEDATA").toInt(); }
  std::unique_ptr<TVClass_VQSingleQuery> UserSQL(const QString& ASQL) const {
    auto query = TV_Vorlix::CreateRoot<TVClass_VQSingleQuery>();
    query->SetQueryType(vqsqt_UserSQL);
    query->UserSQL()->SetSQL(ASQL);
    return query;
  }

  std::unique_ptr<TVClass_Database> FDatabase;
  std::unique_ptr<TVClass_VQQueryHelper> FHelper = TV_Vorlix::CreateRoot<TVClass_VQQueryHelper>();
  std::unique_ptr<TVClass_ObjectTypeDefinitions> FDefinitions =
      TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  std::unique_ptr<TVClass_MeasurementDescription> FMesDescription =
      TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
};

TEST_P(QueryHelperOnProduct, AStatementRunReadOnlyCannotWrite) {
  EXPECT_THROW(VQ_RunReadOnly(*Vdo(), "DELETE FROM SITEDATA",
                              [&] { Vdo()->VDO_ExecuteSQL("DELETE FROM SITEDATA"); }),
               EVorlixError);
  EXPECT_EQ(Rows(), 1);
  EXPECT_FALSE(Vdo()->InTransaction());
  // Two statements or an open transaction of the caller run nothing.
  bool ran = false;
  EXPECT_THROW(VQ_RunReadOnly(*Vdo(), "SELECT 1; DELETE FROM SITEDATA", [&] { ran = true; }),
               EVorlixError);
  Vdo()->VDO_BeginTransaction();
  EXPECT_THROW(VQ_RunReadOnly(*Vdo(), "SELECT 1", [&] { ran = true; }), EVorlixError);
  Vdo()->VDO_RollbackTransaction();
  EXPECT_FALSE(ran);
  // The connection writes again afterwards.
  Vdo()->VDO_ExecuteSQL("INSERT INTO SITEDATA (ID, NAME) VALUES (2, 'B')");
  EXPECT_EQ(Rows(), 2);
}

TEST_P(QueryHelperOnProduct, UserSQLStructureIsReadWithPlaceholdersFilledAndCached) {
  auto query = UserSQL("SELECT ID, NAME FROM SITEDATA WHERE ID = $LOCID$ AND NAME <> "
                       "%STRINGPARAM1 AND ID > %numericParam2 OR NAME = '$PRJID$'");
  auto structure = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  ASSERT_TRUE(FHelper->GetUserSQLStructure(FDatabase.get(), query.get(), structure.get()));
  ASSERT_EQ(structure->GetFieldDefs()->Count(), 2);
  EXPECT_TRUE(structure->GetFieldDefs()->Field(0)->Field_Name().compare("ID", Qt::CaseInsensitive) == 0);
  EXPECT_EQ(Rows(), 1);
  // The second read comes from the cache: the table is gone by then.
  FDB->VDO_ExecuteSQL("DROP TABLE SITEDATA");
  auto again = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  EXPECT_TRUE(FHelper->GetUserSQLStructure(FDatabase.get(), query.get(), again.get()));
  EXPECT_EQ(again->GetFieldDefs()->Count(), 2);
  FHelper->ClearExternalTableStrucs();
  EXPECT_ANY_THROW(FHelper->GetUserSQLStructure(FDatabase.get(), query.get(), again.get()));
}

TEST_P(QueryHelperOnProduct, AWritingUserSQLIsRefused) {
  auto structure = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  for (const char* sql : {"DELETE FROM SITEDATA", "SELECT * FROM SITEDATA; DELETE FROM SITEDATA"}) {
    auto query = UserSQL(sql);
    EXPECT_ANY_THROW(FHelper->GetUserSQLStructure(FDatabase.get(), query.get(), structure.get()))
        << sql;
  }
  EXPECT_EQ(Rows(), 1);
}

TEST_P(QueryHelperOnProduct, ForeignTablesMustBeListedByTheDatabase) {
  FDB->VDO_ExecuteSQL("CREATE TABLE VORLIX_MES_ZZZTAB01 (INVID VARCHAR(16), VAL DOUBLE PRECISION)");
  struct TCase {
    const char* Name;
    TVQ_DetectTableStructureOptions Options;
    bool Resolved;
    qint32 Fields;
  };
  const TCase cases[] = {
      {"sitedata", dtsopt_LongTableNames, true, 2},
      // A measurement table name of an unknown data type is an ordinary table...
      {"VORLIX_MES_ZZZTAB01", dtsopt_LongTableNames, true, 2},
      // ...unless only the system's own tables count.
      {"VORLIX_MES_ZZZTAB01", dtsopt_LongTableNames | dtsopt_DetectVorlixTablesOnly, false, 0},
      {"MISSING", dtsopt_LongTableNames, false, 0},
      {"SITEDATA WHERE 1=1; DROP TABLE SITEDATA", dtsopt_LongTableNames, false, 0},
      // Without long names only the schema's own tables are looked up.
      {"SITEDATA", 0, false, 0},
  };
  for (const TCase& c : cases) {
    auto structure = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
    QString displayName;
    QString datType;
    EXPECT_EQ(FHelper->ResolveTableStructure(FDatabase.get(), c.Name, c.Options, displayName,
                                             datType, structure.get()),
              c.Resolved)
        << c.Name;
    EXPECT_EQ(structure->GetFieldDefs()->Count(), c.Fields) << c.Name;
    EXPECT_TRUE(datType.isEmpty()) << c.Name;
    if (c.Resolved) {
      EXPECT_EQ(displayName, QString(c.Name).toUpper());
    }
  }
  EXPECT_EQ(Rows(), 1);
  auto field = TV_Vorlix::CreateRoot<TVClass_FieldDef>();
  EXPECT_TRUE(FHelper->FieldDefNeeded(FDatabase.get(), "SITEDATA.NAME", dtsopt_LongTableNames,
                                      field.get()));
  EXPECT_EQ(field->Field_Name().toUpper(), "NAME");
  EXPECT_FALSE(FHelper->FieldDefNeeded(FDatabase.get(), "SITEDATA.NONE", dtsopt_LongTableNames,
                                       field.get()));
}

INSTANTIATE_PRODUCTS(QueryHelperOnProduct);

TEST(VQQueryHelper, PortalPlaceholdersOfOneToNineGetDummies) {
  struct TCase {
    const char* In;
    const char* Out;
  };
  const TCase cases[] = {
      {"A = %NUMERICPARAM1", "A = 0"},
      {"A = %stringparam9", "A = 'x'"},
      {"A = %STRINGPARAM10", "A = %STRINGPARAM10"},
      {"A = %STRINGPARAM1 OR B = %STRINGPARAM10", "A = 'x' OR B = %STRINGPARAM10"},
      {"A = %DATEPARAM2 AND B = %DATETIMEPARAM2", "A = 01.01.2000 AND B = %DATETIMEPARAM2"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TVClass_VQQueryHelper::FillPortalParamDummies(nullptr, c.In), c.Out) << c.In;
}

TEST(VQQueryHelper, FromListNamesPhysicalTablesAndRefusesBadAliases) {
  auto helper = TV_Vorlix::CreateRoot<TVClass_VQQueryHelper>();
  EXPECT_EQ(helper->GetFromTableList(nullptr, {"LOCREG", "VLQLAYER"}),
            "VORLIX_LOC_LOCREG LOCREG, VORLIX_VLQ_LAYER VLQLAYER");
  EXPECT_ANY_THROW(helper->GetFromTableList(nullptr, {"LOCREG", "X; DROP TABLE Y"}));
}

TEST(VQQueryHelper, TemplateSQLSelectsKeysVisualsAndOrderColumns) {
  auto query = TV_Vorlix::CreateRoot<TVClass_VQQuery>();
  TVClass_VQSingleQuery* single = query->Queries()->SingleQueries()->AddQuery();
  single->SetQueryType(vqsqt_UserTemplate);
  single->Tables()->AddTable("T");
  TVClass_VQTemplateDef* def = single->TemplateDef();
  def->TemplateJoin()->SetFrom("T");
  TVClass_VQTemplateDestFields* dest = def->TemplateDestFields();
  dest->SetDestPRJIDField("T.P");
  dest->SetDestLOCIDField("T.L");
  dest->SetDestOIDField("T.O");
  dest->SetDestINVIDField("T.I");
  dest->SetDestXCOORDField("T.X");
  dest->SetDestYCOORDField("T.Y");
  dest->SetDestEPSGField("T.E");
  single->Visuals()->AddVisual("T.NAME");
  single->Orders()->AddOrder("T.DEPTH")->SetUseVOM(true);
  single->ResultFields()->AddResultField("T.R");
  def->SetVOMDistinct(true);
  auto helper = TV_Vorlix::CreateRoot<TVClass_VQQueryHelper>();

  const QString sql = helper->GetUserTemplateSQL(nullptr, single, vqqnl_database,
                                                 qbusqlo_NoDistinct, nullptr, nullptr);
  EXPECT_FALSE(sql.contains("DISTINCT")) << qPrintable(sql);
  EXPECT_TRUE(sql.startsWith("SELECT T.P, T.L, T.NAME, T.DEPTH FROM T")) << qPrintable(sql);
  EXPECT_TRUE(sql.contains("  ORDER BY ")) << qPrintable(sql);
  EXPECT_EQ(single->ParentNodeType, vqqn_DatabaseQueries);

  QStringList names;
  EXPECT_TRUE(helper->GetUserTemplateSQL(nullptr, single, vqqnl_project, 0, nullptr, &names)
                  .startsWith("SELECT DISTINCT T.L, T.NAME"));
  EXPECT_EQ(names, QStringList({"T.L", "T.NAME", "T.DEPTH"}));
  EXPECT_EQ(single->ParentNodeType, vqqn_ProjectQueries);

  // A map layer selects id, x, y, EPSG and INVID before the result fields.
  TSQLGisParams gis;
  helper->GetUserTemplateSQL(nullptr, single, vqqnl_project, qbusqlo_GIS, &gis, nullptr);
  EXPECT_EQ(gis.Select, "DISTINCT T.O, T.X, T.Y, T.E, T.I, T.R");
  EXPECT_EQ(gis.INVIDField, "T.O");
  EXPECT_EQ(gis.From, "T");

  // Outside a stored query nothing is built.
  auto loose = TV_Vorlix::CreateRoot<TVClass_VQSingleQuery>();
  EXPECT_TRUE(helper->GetUserTemplateSQL(nullptr, loose.get(), vqqnl_project, 0, nullptr, nullptr)
                  .isEmpty());
}

TEST(VQQueryHelper, MeasuringPointJoinsNeedATableWithINVID) {
  auto helper = TV_Vorlix::CreateRoot<TVClass_VQQueryHelper>();
  auto single = TV_Vorlix::CreateRoot<TVClass_VQSingleQuery>();
  single->SetQueryType(vqsqt_DefaultJoin);
  single->Tables()->AddTables({"GENDATA", "FILREG"});
  QStringList tables;
  helper->GetQueryTables(single.get(), vqqrt_mes, tables);
  EXPECT_EQ(tables, QStringList({"FILREG", "GENDATA"}));
  // Objects at database level drop the register unless the conditions use it.
  helper->GetQueryTables(single.get(), vqqrt_loc, tables);
  EXPECT_EQ(tables, QStringList({"FILREG"}));
  auto plain = TV_Vorlix::CreateRoot<TVClass_VQSingleQuery>();
  plain->SetQueryType(vqsqt_DefaultJoin);
  plain->Tables()->AddTable("GENDATA");
  EXPECT_EQ(ErrorID([&] { helper->GetQueryTables(plain.get(), vqqrt_mes, tables); }), 2414);
}

}  // namespace
