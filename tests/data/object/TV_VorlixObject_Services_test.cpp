#include "data/object/TV_VorlixObject.h"

#include "data/access/TV_DynamicMeasurementData.h"
#include "schema/TV_FieldDef.h"
#include "util/VorlixError.h"

#include "VorlixObjectDatabase.h"
#include "VorlixObjectFixture.h"

namespace {

using VorlixObjectServices = VorlixObjectFixture;

TEST_F(VorlixObjectServices, ResultObjectsOfTheFoundationAnalysis) {
  struct TCase {
    const char* Type;
    const char* Option;
    bool Result;
  };
  const TCase cases[] = {
      {"V1GRANLY", "2", true}, {"v1grgrm", "2", true}, {"V1GRANLY", "1", false},
      {"V1GRANLY", "", false}, {"BOHRUNG", "2", false}};
  for (const TCase& c : cases) {
    Obj = TVClass_VorlixObject::Empty_Create();
    Core(QStringLiteral("GEN"), 1, {QStringLiteral("OBJECTOPT")});
    Type(QLatin1String(c.Type), {QStringLiteral("GEN")});
    Obj->GENDATA_SetFieldContent(QStringLiteral("OBJECTOPT"), QLatin1String(c.Option), true,
                                 false);
    EXPECT_EQ(Obj->OSTREL_IsResultObject(), c.Result) << c.Type << " " << c.Option;
  }
}

TEST_F(VorlixObjectServices, CoordinatesComeFromMarkedFields) {
  Core(QStringLiteral("GEN"), 1, {QStringLiteral("XCOORD"), QStringLiteral("YCOORD")});
  Type(QStringLiteral("V1GRANLY"), {QStringLiteral("GEN")});
  Obj->GENDATA_SetFieldContent(QStringLiteral("YCOORD"), QStringLiteral("7"), true, false);
  auto source = TV_Vorlix::CreateRoot<TVClass_Table>();
  TVClass_FieldDefs* fields = source->GetTableStructure()->GetFieldDefs();
  fields->AddField(QStringLiteral("XCOORD"), QStringLiteral("N"), 10, 2)
      ->SetOption(TVClass_FieldDef::fo_MesParamLastValueDefault, true);
  fields->AddField(QStringLiteral("YCOORD"), QStringLiteral("N"), 10, 2);
  Obj->OSTREL_SetCoords(source.get()); // no record: nothing happens
  TVClass_Record* record = source->AppendRecord();
  record->SetValue(0, QStringLiteral("12.5"));
  record->SetValue(1, QStringLiteral("99"));
  Obj->OSTREL_SetCoords(source.get());
  EXPECT_EQ(Obj->GENDATA_GetFieldContent(QStringLiteral("XCOORD")), QStringLiteral("12.5"));
  EXPECT_EQ(Obj->GENDATA_GetFieldContent(QStringLiteral("YCOORD")), QStringLiteral("7"));
}

TEST_F(VorlixObjectServices, DynamicTablesAreFoundByKey) {
  Core(QStringLiteral("V1GRDYDA"), 37, {QStringLiteral("DATA")})
      ->GetDescription()
      ->SetOption(TVClass_TableDescription::to_IsClassData, true);
  Type(QStringLiteral("V1GRANLY"), {QStringLiteral("V1GRDYDA")});
  QStringList names;
  Obj->DYNMESDATA_AddTableNames(names);
  EXPECT_TRUE(names.isEmpty());
  EXPECT_EQ(Obj->DYNMESDATA_FindTable(QStringLiteral(">DYM:RES1")), nullptr);

  TVClass_Table* classTable = Obj->TABLES_TableNeeded(QStringLiteral("V1GRDYDA"));
  auto* data = dynamic_cast<TVClass_DynamicMeasurementData*>(classTable->GetTableClassData());
  ASSERT_NE(data, nullptr);
  for (const char* desc : {"RES1", "RES2"}) {
    TVClass_Table* table = data->DynTables()->AppendTable();
    table->GetTableStructure()->GetDescription()->SetTab_Desc(QLatin1String(desc));
    table->GetTableStructure()->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew(
        QStringLiteral("Result ") + QLatin1String(desc));
  }
  Obj->DYNMESDATA_AddTableNames(names);
  EXPECT_EQ(names, QStringList({QStringLiteral("71\tResult RES1 [>DYM:RES1]"),
                                QStringLiteral("71\tResult RES2 [>DYM:RES2]")}));
  EXPECT_EQ(Obj->DYNMESDATA_FindTable(QStringLiteral(">dym:res2")), data->DynTables()->Table(1));
  EXPECT_EQ(Obj->DYNMESDATA_FindTable(QStringLiteral("RES2")), nullptr);
}

TEST_F(VorlixObjectServices, LocationRegisterFieldIsReadWithBoundKeys) {
  // Without a database the value stays unassigned.
  EXPECT_FALSE(Obj->LOCREG_GetFieldContent(QStringLiteral("LONGNAME")).isValid());

  TTestObjectDatabase db;
  db.Execute(QStringLiteral("CREATE TABLE VORLIX_LOC_LOCREG (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                            "LONGNAME VARCHAR(254), SHORTNAME VARCHAR(254))"));
  db.Execute(QStringLiteral("INSERT INTO VORLIX_LOC_LOCREG VALUES ('PRJ001', 3, 'B 3', 'S3')"));
  db.Execute(QStringLiteral("INSERT INTO VORLIX_LOC_LOCREG VALUES ('PRJ001', 4, 'B 4', 'S4')"));
  auto object = TVClass_VorlixObject::Database_Create(db.Database.get());
  object->Params()->SetProjectID(QStringLiteral("PRJ001"));
  object->Params()->SetLocationID(4);
  EXPECT_EQ(object->LOCREG_GetFieldContent(QStringLiteral("longname")).toString(),
            QStringLiteral("B 4"));
  EXPECT_EQ(object->LOCREG_GetFieldContent(QStringLiteral("SHORTNAME")).toString(),
            QStringLiteral("S4"));

  // A project id is a value, never part of the statement.
  object->Params()->SetProjectID(QStringLiteral("X' OR '1'='1"));
  EXPECT_TRUE(object->LOCREG_GetFieldContent(QStringLiteral("LONGNAME")).toString().isEmpty());

  // Only fields of the register name a column.
  for (const char* name : {"LONGNAME FROM VORLIX_LOC_LOCREG --", "PASSWORD", "*", ""})
    EXPECT_THROW(object->LOCREG_GetFieldContent(QLatin1String(name)), EVorlixError) << name;
}

} // namespace
