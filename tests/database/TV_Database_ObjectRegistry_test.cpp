// The object registry and object reads, unique object ids and the object
// details of a database, on SQLite and PostgreSQL.
#include "ObjectTypesTestSupport.h"

#include "core/VorlixResText.h"
#include "data/access/TV_ObjectDetails.h"
#include "data/access/TV_ObjectRegistry.h"
#include "measure/TV_MeasurementDataType.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "measure/TV_MeasurementDescription.h"
#include "schema/TV_VirtualProjects.h"
#include "ui/VorlixZipStreams.h"
#include "util/VorlixFormat.h"

namespace {

class DatabaseObjectRegistry : public TObjectTypesTest {
protected:
  void AddObject(const QString& APrjID, qint32 ALocID, const QString& AINVID,
                 const QString& AType = "BOREHOLE") {
    Exec("INSERT INTO VORLIX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, XCOORD, "
         "LONGNAME, PHYSFILE) VALUES (:P0, :P1, :P2, :P3, 3, 12.5, 'Name', '01.02.2020')",
         {APrjID, ALocID, AType, AINVID});
  }
};

TEST_P(DatabaseObjectRegistry, ProjectRegistryAndSingleRows) {
  TVClass_Database& db = OpenDatabase();
  AddObject("AB0001", 1, "AB00010001BOH000");
  AddObject("AB0001", 2, "AB00010002BOH000", "WELL");
  AddObject("AB0001", 3, "AB0001XXXXBOH000");
  AddObject("AB0001", 4, "AB00010000BOH000");
  AddObject("CD0001", 1, "CD00010001BOH000");

  db.OBJECT_LoadProjectRegistry("AB0001");
  TVClass_ObjectRegistry& registry = *db.ObjectRegistry();
  EXPECT_EQ(registry.Count(), 2) << "rows without an object id in their INVID are skipped";
  const TObjectLOCRegistryItem* item = registry.FindObjectLOCRegistryItem("AB0001", 2);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->FObjectType, "WELL");
  EXPECT_EQ(item->Registry().OPT_PARAM, 3);
  EXPECT_EQ(item->Registry().CREADATE, "01.02.2020");

  EXPECT_EQ(db.OBJECT_GetObjectTypeDesc("AB00010001BOH000"), "BOREHOLE");
  EXPECT_EQ(db.OBJECT_GetObjectTypeDesc("CD0001", 1), "BOREHOLE") << "another project loads";
  // A short INVID is answered without reading: the dropped table is not missed.
  db.VDODatabase()->DropTableInDB("VORLIX_LOC_LOCREG");
  EXPECT_EQ(db.OBJECT_GetObjectTypeDesc("AB001"), "");
  EXPECT_EQ(db.OBJECT_GetObjectTypeDesc(""), "");
}

TEST_P(DatabaseObjectRegistry, ReadingOneRowByIdOrByINVID) {
  TVClass_Database& db = OpenDatabase();
  AddObject("AB0001", 7, "AB00010007BOH000");
  TObjectLOCRegistry row;
  db.OBJECT_ReadLOCREG("AB0001", 99, row, "AB00010007BOH000");
  EXPECT_EQ(row.LOCID, 7) << "read by INVID, the row gives the object id";
  EXPECT_EQ(row.PRJ_ID, "AB0001");
  EXPECT_EQ(row.LOCTYPE, "BOREHOLE");
  EXPECT_DOUBLE_EQ(row.XCOORD, 12.5);
  EXPECT_EQ(row.LONGNAME, "Name");
  EXPECT_EQ(row.EPSG, 0) << "an older registry without the column";

  db.OBJECT_ReadLOCREG("AB0001", 7, row, "");
  EXPECT_EQ(row.INVID, "AB00010007BOH000");
  try {
    db.OBJECT_ReadLOCREG("AB0001", 8, row, "");
    FAIL() << "a missing row raises";
  } catch (const EVorlixError& E) {
    EXPECT_TRUE(ErrorText(E).contains(Format(LoadResText(2025), {8})));
  }
  // A new object of a loaded project is read on demand.
  db.OBJECT_LoadProjectRegistry("AB0001");
  AddObject("AB0001", 8, "AB00010008BOH000", "WELL");
  EXPECT_EQ(db.OBJECT_GetObjectTypeDesc("AB0001", 8), "WELL");
  // A quote in the INVID stays a value.
  EXPECT_THROW(db.OBJECT_ReadLOCREG("AB0001", 1, row, "X' OR '1'='1"), EVorlixError);
}

TEST_P(DatabaseObjectRegistry, DataSequenceBlobs) {
  TVClass_Database& db = OpenDatabase();
  Exec("CREATE TABLE VORLIX_LOC_SNDREG (PRJ_ID VARCHAR(6), LOCID INTEGER, SNDID INTEGER, " +
       QString(IsPostgres() ? "SNDDATA BYTEA)" : "SNDDATA BLOB)"));
  TVorlixStream stream;
  stream.WriteSingleAnsiString("0.5;1.5\r\n1.0;2.5");
  ZipStreamInPlace(stream, "data.txt");
  QSqlQuery insert(db.VDODatabase()->NativeConnection());
  ASSERT_TRUE(insert.prepare("INSERT INTO VORLIX_LOC_SNDREG VALUES ('AB0001', 1, :id, :data)"));
  insert.bindValue(":id", 1);
  insert.bindValue(":data", stream.Data());
  ASSERT_TRUE(insert.exec());
  insert.bindValue(":id", 2);
  insert.bindValue(":data", QByteArray(""));
  ASSERT_TRUE(insert.exec());
  EXPECT_EQ(db.OBJECT_ReadDataSequenceBlob("AB0001", 1, 1, "SNDREG"), "0.5;1.5\r\n1.0;2.5");
  EXPECT_EQ(db.OBJECT_ReadDataSequenceBlob("AB0001", 1, 2, "SNDREG"), "");
  EXPECT_EQ(db.OBJECT_ReadDataSequenceBlob("AB0001", 1, 3, "SNDREG"), "") << "no row";
  EXPECT_THROW(db.OBJECT_ReadDataSequenceBlob("AB0001", 1, 1, "SNDREG;--"), EVorlixError);
}

TEST_P(DatabaseObjectRegistry, FreeUniqueObjectNumbers) {
  TVClass_Database& db = OpenDatabase();
  struct TCase {
    const char* LargestINVID;
    qint32 Number;
    const char* PrjID;
    qint32 LocID;
  };
  const TCase cases[] = {
      {nullptr, 1, "000000", 1},
      {"0000012345BOH000", 12346, "000001", 2346},
      {"0000009999BOH000", 10000, "000001", 0},
  };
  for (const TCase& c : cases) {
    Exec("DELETE FROM VORLIX_LOC_LOCREG");
    if (c.LargestINVID) AddObject("000000", 1, c.LargestINVID);
    QString prjID;
    qint32 locID = -1;
    EXPECT_EQ(db.OBJECT_GetFreeUniqueID(prjID, locID), c.Number);
    EXPECT_EQ(prjID, c.PrjID);
    EXPECT_EQ(locID, c.LocID);
  }
  AddObject("ABCDEF", 1, "ABCDEF0001BOH000");
  QString prjID;
  qint32 locID = 0;
  try {
    db.OBJECT_GetFreeUniqueID(prjID, locID);
    FAIL() << "a registry with project ids that are no numbers";
  } catch (const EVorlixError& E) {
    EXPECT_TRUE(ErrorText(E).contains("INVID"));
  }
}

TEST_P(DatabaseObjectRegistry, VirtualProjectsReadOnlyExistingFields) {
  TVClass_Database& db = OpenDatabase();
  ASSERT_TRUE(db.OBJECTTYPE_Register("BOREHOLE", nullptr, OTROP(otrop_WithoutLoadingDictionaries),
                                     {}, {}));
  db.OBJECTTYPE_CheckObjectTypeLOCTables("BOREHOLE");
  Exec("INSERT INTO VORLIX_LOC_BHHEAD (PRJ_ID, LOCID, LONGNAME) VALUES ('000000', 1, 'North')");
  Exec("INSERT INTO VORLIX_LOC_BHHEAD (PRJ_ID, LOCID, LONGNAME) VALUES ('000000', 2, 'O''Hara')");
  Exec("INSERT INTO VORLIX_LOC_BHHEAD (PRJ_ID, LOCID, LONGNAME) VALUES ('000000', 3, 'North')");

  std::map<QString, QString> projects{{"kept", "kept"}};
  db.UNIQUE_ReadProjectList(projects);
  EXPECT_EQ(projects.size(), 1u) << "virtual projects off: the list stays";

  TVClass_VirtualProjectManagement* management =
      db.VDODatabase()->DatabaseSettings()->VirtualProjectManagement();
  management->SetUseVirtualProjects(true);
  auto* missing = management->VirtualProjectSettings()->AddClassToCollection<TVClass_VirtualProjectSetting>();
  missing->SetOTDescriptor("BOREHOLE");
  missing->SetProjectField("LONGNAME) FROM X; --");
  auto* setting = management->VirtualProjectSettings()->AddClassToCollection<TVClass_VirtualProjectSetting>();
  setting->SetOTDescriptor("BOREHOLE");
  setting->SetProjectField("LONGNAME");
  db.UNIQUE_ReadProjectList(projects);
  const std::map<QString, QString> expected{{"North", "North"}, {"O'Hara", "O'Hara"}};
  EXPECT_EQ(projects, expected);
}

TEST_P(DatabaseObjectRegistry, DetailsOfMeasurementsAndDocuments) {
  TVClass_Database& db = OpenDatabase();
  // No data types, no document tables: false without a statement (the
  // tables do not even exist yet).
  EXPECT_FALSE(db.INFO_LocationHasINV("AB0001", 1));
  EXPECT_FALSE(db.INFO_MesPointHasINV("AB00010001BOH000"));
  EXPECT_FALSE(db.INFO_LocationHasADC("AB0001", 1));
  EXPECT_FALSE(db.INFO_MesPointHasADC("AB00010001BOH000"));
  EXPECT_FALSE(db.INFO_ProjektHasADC("AB0001"));
  EXPECT_FALSE(db.INFO_DataBaseHasADC());
  for (const char* table : {"FILREG", "PRBREG", "MESREG", "ADCLINK"}) AddSystemStructure(table);
  AddObject("AB0001", 1, "AB00010001BOH000");
  Exec("INSERT INTO VORLIX_LOC_FILREG (PRJ_ID, LOCID, RECID, INVID) VALUES "
       "('AB0001', 1, 1, 'AB00010001FIL001')");
  Exec("INSERT INTO VORLIX_LOC_PRBREG (PRJ_ID, LOCID, RECID, INVID) VALUES "
       "('AB0001', 1, 1, 'AB00010001PRB001')");
  qint32 sample = 0;
  for (const char* invid : {"AB00010001BOH000", "AB00010001FIL001", "AB00010001PRB001"})
    Exec("INSERT INTO VORLIX_MES_MESREG (SMPID, INVID) VALUES (:P0, :P1)", {++sample, QString(invid)});
  Exec("INSERT INTO VORLIX_ADC_ADCLINK (ADC_ID, PRJ_ID, INVID) VALUES (1, 'AB0001', "
       "'AB00010001BOH000')");

  db.MeasurementDescription()->DataTypes()->AddClassToCollection<TVClass_MeasurementDataType>();
  db.FHasDocumentTables = true;
  EXPECT_TRUE(db.INFO_LocationHasINV("AB0001", 1));
  EXPECT_FALSE(db.INFO_LocationHasINV("AB0001", 2));
  EXPECT_TRUE(db.INFO_MesPointHasINV("AB00010001FIL001"));
  EXPECT_FALSE(db.INFO_MesPointHasINV("AB00010001FIL001' OR ''='"));
  EXPECT_TRUE(db.INFO_LocationHasADC("AB0001", 1));
  EXPECT_TRUE(db.INFO_ProjektHasADC("AB0001"));
  EXPECT_FALSE(db.INFO_DataBaseHasADC());
  EXPECT_FALSE(db.INFO_LocationHasDataByTabTypes("AB0001", "BOREHOLE", 1, {}));

  QStringList list;
  EXPECT_EQ(db.INFO_ObjectDetailsINVIDs("AB0001", 1, list), 3);
  EXPECT_EQ(list, QStringList({"AB00010001BOH000", "AB00010001FIL001", "AB00010001PRB001"}));
  EXPECT_EQ(db.INFO_ObjectDetailsINVIDs_Rolva("AB0001", 1, list, "FIL"), 1);
  EXPECT_EQ(db.INFO_ObjectDetailsADCIDs("AB0001", 1, list), 1);

  db.INFO_PrepareObjectDetails();
  EXPECT_TRUE(db.ObjectDetailsMeasurements()->FInitialized);
  EXPECT_EQ(db.ObjectDetailsMeasurements()->INVIDCount(), 3);
  EXPECT_TRUE(db.ObjectDetailsDocuments()->HasINVID("AB00010001BOH000"));
  Exec("DELETE FROM VORLIX_MES_MESREG WHERE INVID = 'AB00010001PRB001'");
  db.INFO_RefreshObjectMeasurementDetails("AB0001", 1);
  EXPECT_EQ(db.ObjectDetailsMeasurements()->INVIDCount(), 2);
  EXPECT_FALSE(db.ObjectDetailsMeasurements()->HasINVID("AB00010001PRB001"));
}

INSTANTIATE_PRODUCTS(DatabaseObjectRegistry);

} // namespace
