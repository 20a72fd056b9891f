#include "DatabaseObjectTestSupport.h"

#include "core/VorlixStringList.h"
#include "measure/TV_MeasurementDataType.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "measure/TV_MeasurementDescription.h"
#include "measure/TV_MeasurementInvTypes.h"
#include "measure/TV_MeasurementParameterGroups.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "ui/VorlixUIHandler.h"

namespace {

class MesTables : public TDatabaseObjectTest {
protected:
  void TearDown() override {
    VorlixUIHandler().UIOnAskDatatypeModelChange = nullptr;
    TDatabaseObjectTest::TearDown();
  }
  std::unique_ptr<TVClass_Database> MesDatabase() {
    auto db = PreparedDatabase();
    db->MEASUREMENTS_LoadSystemData();
    return db;
  }
  // A data type of ACount number parameters in one group, measured at "BOH".
  static TVClass_MeasurementDataType* AddType(TVClass_MeasurementDescription& ADescription,
                                              const QString& ADescriptor, qint32 ACount) {
    auto* dataType = ADescription.DataTypes()->AddDataType(ADescriptor);
    dataType->SetPlainDisplayName("Type " + ADescriptor);
    auto* group = dataType->MeasurementParameterGroups()->AddGroup("G1", "Group");
    for (qint32 i = 1; i <= ACount; ++i) {
      TVClass_FieldDef* param = group->ParamDefs()->AddDoubleFieldDef(QString("P%1").arg(i, 4, 10, QChar('0')), "");
      param->SetParam_ID(static_cast<quint32>(i));
      param->SetField_Grp("G1");
    }
    TVClass_MeasurementInvType* invType = ADescription.InvTypes()->FindInvType("BOH");
    if (!invType) invType = ADescription.InvTypes()->AddInvType("BOH");
    invType->DataTypes()->AddString(ADescriptor);
    return dataType;
  }
  qint32 Count(const QString& ATable, const QString& AWhere = "1=1") {
    return Scalar("SELECT COUNT(*) FROM " + ATable + " WHERE " + AWhere).toInt();
  }
};
INSTANTIATE_PRODUCTS(MesTables);

TEST_P(MesTables, AddedShortModelTypeHasTablesRowsAndLoadsAgain) {
  auto db = MesDatabase();
  TVClass_MeasurementDataType* dataType = AddType(*db->MeasurementDescription(), "T01", 2);
  ASSERT_TRUE(db->MEASUREMENTS_AddDataTypeToDatabase(*dataType, 0));
  EXPECT_TRUE(FDB->VDO_TableExists("VORLIX_MES_T01TAB01"));
  EXPECT_TRUE(FDB->VDO_TableExists("VORLIX_MES_T01TAB02"));
  EXPECT_TRUE(FDB->VDO_FieldExists("VORLIX_MES_T01TAB01", "P0002"));
  EXPECT_TRUE(Indexes("VORLIX_MES_T01TAB01").contains("VORLIX_MES_T01TAB01_C1"));
  EXPECT_EQ(Count("VORLIX_SYS_DATTYPES", "DAT_TYPE = 'T01'"), 1);
  EXPECT_EQ(Count("VORLIX_SYS_STFGRP", "TAB_DESC = 'T01TAB01'"), 1);
  EXPECT_EQ(Count("VORLIX_SYS_MESSTRS", "TAB_DESC LIKE 'T01%'"), 2);
  EXPECT_EQ(Count("VORLIX_SYS_INVTABS", "INV_TYPE = 'BOH' AND DAT_TYPE = 'T01'"), 1);
  EXPECT_EQ(Count("VORLIX_SYS_INVTYPES"), 1);
  EXPECT_TRUE(db->DatabaseStructures()->HasTable("T01TAB01"));

  auto reopened = OpenDatabase();
  reopened->STRUCTURE_CheckSystemTables(false);
  reopened->MEASUREMENTS_LoadSystemData();
  const TVClass_MeasurementDataType* loaded =
      reopened->MeasurementDescription()->DATATYPE_ROOT_FindDataType("T01");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->PlainDisplayName(), "Type T01");
  ASSERT_EQ(loaded->MeasurementParameterGroups()->Count(), 1);
  const TVClass_FieldDefs* params = loaded->MeasurementParameterGroups()->Group(0)->ParamDefs();
  ASSERT_EQ(params->Count(), 2);
  EXPECT_EQ(params->Field(1)->Field_Name(), "P0002");
  EXPECT_EQ(params->Field(1)->Param_ID(), 2u);
  ASSERT_NE(reopened->MeasurementDescription()->InvTypes()->FindInvType("BOH"), nullptr);
  EXPECT_TRUE(reopened->MeasurementDescription()->InvTypes()->FindInvType("BOH")->HasDataType("T01"));
}

TEST_P(MesTables, AShortModelWithoutParametersHasTheSixSampleFields) {
  auto db = MesDatabase();
  auto* dataType = db->MeasurementDescription()->DataTypes()->AddDataType("T02");
  ASSERT_TRUE(db->MEASUREMENTS_AddDataTypeToDatabase(*dataType, 0));
  const TVClass_FieldDefs* fields =
      db->DatabaseStructures()->TableStructureByDescriptor("T02TAB01")->GetFieldDefs();
  QStringList names;
  for (qint32 i = 0; i < fields->Count(); ++i)
    names << fields->GetFieldName(i);
  EXPECT_EQ(names, (QStringList{"INVID", "INVTYPE", "SMPID", "SMPNAME", "SMPDATE", "SMPTIME"}));
}

TEST_P(MesTables, AddingAnExistingTypeFailsAndChangesNothing) {
  auto db = MesDatabase();
  ASSERT_TRUE(db->MEASUREMENTS_AddDataTypeToDatabase(*AddType(*db->MeasurementDescription(), "T01", 2), 0));
  auto other = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  TVClass_MeasurementDataType* again = AddType(*other, "T01", 3);
  try {
    db->MEASUREMENTS_AddDataTypeToDatabase(*again, 0);
    FAIL() << "an existing data type was added again";
  } catch (const EVorlixError& E) {
    EXPECT_TRUE(ErrorText(E).contains("The data type 'Type T01' could not be created!"))
        << ErrorText(E).toStdString();
  }
  EXPECT_EQ(Count("VORLIX_SYS_DATTYPES"), 1);
  EXPECT_EQ(Count("VORLIX_SYS_MESSTRS"), 2);
  EXPECT_FALSE(FDB->VDO_FieldExists("VORLIX_MES_T01TAB01", "P0003"));
  EXPECT_TRUE(db->DatabaseStructures()->HasTable("T01TAB01"));
}

TEST_P(MesTables, AFailedRowWriteLeavesNeitherTablesNorRows) {
  auto db = MesDatabase();
  FDB->VDO_ExecuteSQL("DROP TABLE VORLIX_SYS_STFGRP");
  TVClass_MeasurementDataType* dataType = AddType(*db->MeasurementDescription(), "T03", 2);
  EXPECT_THROW(db->MEASUREMENTS_AddDataTypeToDatabase(*dataType, 0), EVorlixError);
  EXPECT_FALSE(FDB->VDO_TableExists("VORLIX_MES_T03TAB01"));
  EXPECT_FALSE(FDB->VDO_TableExists("VORLIX_MES_T03TAB02"));
  EXPECT_EQ(Count("VORLIX_SYS_DATTYPES"), 0);
  EXPECT_FALSE(db->DatabaseStructures()->HasTable("T03TAB01"));
}

TEST_P(MesTables, ARewriteThatFailsKeepsTheOldRows) {
  auto db = MesDatabase();
  TVClass_MeasurementDataType* dataType = AddType(*db->MeasurementDescription(), "T01", 2);
  ASSERT_TRUE(db->MEASUREMENTS_AddDataTypeToDatabase(*dataType, 0));
  FDB->VDO_ExecuteSQL("CREATE UNIQUE INDEX MESSTRS_ONE ON VORLIX_SYS_MESSTRS (TAB_DESC)");
  // Two parameters of one number write the same descriptor twice.
  dataType->MeasurementParameterGroups()->Group(0)->ParamDefs()->Field(1)->SetParam_ID(1);
  EXPECT_THROW(db->MEASUREMENTS_MESSTRS(tecmd_update, *dataType), EVorlixError);
  EXPECT_EQ(Count("VORLIX_SYS_MESSTRS", "TAB_DESC LIKE 'T01%'"), 2);
}

TEST_P(MesTables, TooManyColumnsAsksOnceForTheLongModel) {
  auto db = MesDatabase();
  // More columns than either product allows in one table.
  TVClass_MeasurementDataType* dataType = AddType(*db->MeasurementDescription(), "T04", 2100);
  qint32 asked = 0;
  VorlixUIHandler().UIOnAskDatatypeModelChange = [&](const QString& AText, const QString& ADescriptor) {
    ++asked;
    EXPECT_TRUE(AText.contains("large data model")) << AText.toStdString();
    EXPECT_EQ(ADescriptor, "T04");
    return false;
  };
  EXPECT_FALSE(db->MEASUREMENTS_AddDataTypeToDatabase(*dataType, 1u << madtop_AskLDM));
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(FDB->VDO_TableExists("VORLIX_MES_T04TAB01"));
  EXPECT_EQ(Count("VORLIX_SYS_DATTYPES"), 0);

  VorlixUIHandler().UIOnAskDatatypeModelChange = [&](const QString&, const QString&) { return true; };
  EXPECT_TRUE(db->MEASUREMENTS_AddDataTypeToDatabase(*dataType, 1u << madtop_AskLDM));
  EXPECT_TRUE(dataType->Option_LDM());
  for (const char* table : {"VAL01", "TXT01", "DAT01"})
    EXPECT_TRUE(FDB->VDO_TableExists(QString("VORLIX_MES_T04") + table)) << table;
  EXPECT_FALSE(FDB->VDO_TableExists("VORLIX_MES_T04TAB01"));
  EXPECT_EQ(db->MEASUREMENTS_GetParameterTableName(
                *dataType, *dataType->MeasurementParameterGroups()->Group(0)->ParamDefs()->Field(0)),
            "VORLIX_MES_T04VAL01");
}

TEST_P(MesTables, BrokenSystemRowsAreReportedOrRead) {
  auto db = MesDatabase();
  FDB->VDO_ExecuteSQL("INSERT INTO VORLIX_SYS_DATTYPES (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('T05', 'Five', 0)");
  FDB->VDO_ExecuteSQL("INSERT INTO VORLIX_SYS_STFGRP (DAT_TYPE, FIELD_GRP, GRP_NAME, GRP_CNT, GRP_OPT, TAB_DESC) "
                      "VALUES ('T05', 'G1', 'Group', 1, 0, 'T05TAB01')");
  FDB->VDO_ExecuteSQL("INSERT INTO VORLIX_SYS_MESSTRS (TAB_DESC, FIELD_NAME, FIELD_TYPE, FIELD_LEN, FIELD_DEC, "
                      "FIELD_CNT, FIELD_OPT, FIELD_LONG, FIELD_GRP) VALUES ('T05AB', 'PX', 'N', 10, 2, 1, 0, 'Param X', 'G1')");
  db->MEASUREMENTS_LoadSystemData();
  const TVClass_MeasurementDataType* loaded = db->MeasurementDescription()->DATATYPE_ROOT_FindDataType("T05");
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->MeasurementParameterGroups()->Group(0)->ParamDefs()->Count(), 1);
  EXPECT_EQ(loaded->MeasurementParameterGroups()->Group(0)->ParamDefs()->Field(0)->Param_ID(), 0u);

  FDB->VDO_ExecuteSQL("INSERT INTO VORLIX_SYS_INVTYPES (INV_TYPE, INV_NAME, INV_OPT) VALUES ('BOH', 'Bore', 0)");
  FDB->VDO_ExecuteSQL("INSERT INTO VORLIX_SYS_INVTABS (INV_TYPE, DAT_TYPE) VALUES ('BOH', ' ')");
  try {
    db->MEASUREMENTS_LoadSystemData();
    FAIL() << "an empty data type reference was loaded";
  } catch (const EVorlixError& E) {
    const QString text = ErrorText(E);
    EXPECT_TRUE(text.contains("An entry to BOH contains an invalid reference.")) << text.toStdString();
    EXPECT_TRUE(text.contains("defining a type of investigation could not be read")) << text.toStdString();
  }
}

TEST_P(MesTables, DeletingATypeRemovesItsTablesRowsAndSamples) {
  auto db = MesDatabase();
  ASSERT_TRUE(db->MEASUREMENTS_AddDataTypeToDatabase(*AddType(*db->MeasurementDescription(), "T01", 2), 0));
  ASSERT_TRUE(db->MEASUREMENTS_AddDataTypeToDatabase(*AddType(*db->MeasurementDescription(), "T02", 1), 0));
  for (const char* type : {"T01", "T02"})
    FDB->VDO_ExecuteSQL("INSERT INTO VORLIX_MES_MESREG (SMPID, INVID, DAT_TYPE) VALUES (:P0, 'P000010001BOH000', :P1)",
                        {type[2] - '0', type});
  db->MEASUREMENTS_DeleteDataType(*db->MeasurementDescription()->DATATYPE_ROOT_FindDataType("T01"));
  EXPECT_FALSE(FDB->VDO_TableExists("VORLIX_MES_T01TAB01"));
  EXPECT_TRUE(FDB->VDO_TableExists("VORLIX_MES_T02TAB01"));
  EXPECT_EQ(Count("VORLIX_MES_MESREG"), 1);
  EXPECT_EQ(Count("VORLIX_SYS_MESSTRS"), 1);
  EXPECT_EQ(Count("VORLIX_SYS_DATTYPES"), 1);
  EXPECT_EQ(Count("VORLIX_SYS_INVTABS", "DAT_TYPE = 'T01'"), 0);
  EXPECT_EQ(db->MeasurementDescription()->DATATYPE_ROOT_FindDataType("T01"), nullptr);
  EXPECT_FALSE(db->DatabaseStructures()->HasTable("T01TAB01"));
  EXPECT_TRUE(db->DatabaseStructures()->HasTable("T02TAB01"));
}

} // namespace

namespace {

TEST_P(MesTables, ExtendingAddsColumnsOnlyToTheShortModel) {
  auto db = MesDatabase();
  TVClass_MeasurementDataType* shortType = AddType(*db->MeasurementDescription(), "T01", 2);
  TVClass_MeasurementDataType* longType = AddType(*db->MeasurementDescription(), "T02", 2);
  longType->TABLE_SetLDM();
  ASSERT_TRUE(db->MEASUREMENTS_AddDataTypeToDatabase(*shortType, 0));
  ASSERT_TRUE(db->MEASUREMENTS_AddDataTypeToDatabase(*longType, 0));
  const qint32 tablesBefore = Count(IsPostgres() ? "information_schema.columns" : "pragma_table_info('VORLIX_MES_T02VAL01')",
                                    IsPostgres() ? "table_name = 'vorlix_mes_t02val01'" : "1=1");

  auto source = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  for (const char* descriptor : {"T01", "T02"}) {
    TVClass_MeasurementDataType* wider = AddType(*source, descriptor, 3);
    db->MEASUREMENTS_ExtendDataType(*wider, nullptr);
  }
  EXPECT_TRUE(FDB->VDO_FieldExists("VORLIX_MES_T01TAB01", "P0003"));
  EXPECT_EQ(Count("VORLIX_SYS_MESSTRS", "TAB_DESC LIKE 'T01%'"), 3);
  EXPECT_EQ(Count("VORLIX_SYS_MESSTRS", "TAB_DESC LIKE 'T02%'"), 3);
  EXPECT_EQ(Count(IsPostgres() ? "information_schema.columns" : "pragma_table_info('VORLIX_MES_T02VAL01')",
                  IsPostgres() ? "table_name = 'vorlix_mes_t02val01'" : "1=1"),
            tablesBefore)
      << "the long model keeps its tables";
  EXPECT_TRUE(longType->MESPARAM_DATTYPE_HasField("P0003"));
}

} // namespace
