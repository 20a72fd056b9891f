#include "data/object/TV_VorlixObject.h"

#include "VorlixObjectFixture.h"

namespace {

class VorlixObjectCatTabs : public VorlixObjectFixture {
protected:
  void SetUp() override {
    Core(QStringLiteral("S3SCHTIT"), 18,
         {QStringLiteral("INTV"), QStringLiteral("INTGRUPPE"), QStringLiteral("INTNEU"),
          QStringLiteral("INTBASIS")});
    Core(QStringLiteral("S3SCHDAT"), 19, {QStringLiteral("INTV"), QStringLiteral("DEPTH")});
    Core(QStringLiteral("SNDREG"), 10, {QStringLiteral("SNDID"), QStringLiteral("SNDNAME")});
    Core(QStringLiteral("SNDDATA"), 11,
         {QStringLiteral("SNDID"), QStringLiteral("DEPTH"), QStringLiteral("SNDVALUE")});
    Core(QStringLiteral("PIPE"), 6, {QStringLiteral("TOURID"), QStringLiteral("ELCODE")});
    Type(QStringLiteral("BOHR"),
         {QStringLiteral("S3SCHTIT"), QStringLiteral("S3SCHDAT"), QStringLiteral("SNDREG"),
          QStringLiteral("SNDDATA"), QStringLiteral("PIPE")});
  }

  // Appends a record with its id and values from field 2 on.
  static TVClass_Record* Row(TVClass_Table* ATable, qint32 AID, const QStringList& AValues) {
    TVClass_Record* record = ATable->AppendRecord();
    record->RecordID = AID;
    for (qint32 i = 0; i < AValues.size(); ++i)
      record->SetValue(i + 2, AValues[i]);
    return record;
  }

  static QStringList Column(const TVClass_Table* ATable, qint32 AField) {
    QStringList values;
    for (qint32 i = 0; i < ATable->GetRecordCount(); ++i)
      values << ATable->GetRecord(i)->GetValue(AField);
    return values;
  }

  static QList<qint32> RecordIDs(const TVClass_Table* ATable) {
    QList<qint32> ids;
    for (qint32 i = 0; i < ATable->GetRecordCount(); ++i)
      ids << ATable->GetRecord(i)->RecordID;
    return ids;
  }
};

TEST_F(VorlixObjectCatTabs, DescriptorsCarryTheirVersionInCharactersFiveToEight) {
  const QString layer = TVClass_VorlixObject::CATTABS_GetTableDescriptor(CatT_LayerDescription, 3);
  EXPECT_EQ(layer, QStringLiteral("SV_V0003"));
  EXPECT_EQ(TVClass_VorlixObject::CATTABS_GetTableVersion(layer), 3);
  EXPECT_EQ(TVClass_VorlixObject::CATTABS_GetTableVersion(QStringLiteral("SV_VABCD")), -1);
  // Saved well designs have no prefix, so their version cannot be read back.
  const QString well = TVClass_VorlixObject::CATTABS_GetTableDescriptor(CatT_SaveWellDesign, 3);
  EXPECT_EQ(well, QStringLiteral("0003"));
  EXPECT_EQ(TVClass_VorlixObject::CATTABS_GetTableVersion(well), -1);
}

TEST_F(VorlixObjectCatTabs, PiezometerToursOneToNineExistWithoutPipes) {
  Obj->TTABS_CreateTempTableSet(CatT_Piezometer);
  QStringList descriptors;
  for (qint32 i = 0; TVClass_Table* table = Obj->TTABS_TempTablesAt(CatT_Piezometer, i); ++i) {
    descriptors << table->GetTableDescriptor();
    EXPECT_EQ(table->GetRecordCount(), 0);
  }
  EXPECT_EQ(descriptors, (QStringList{"ABRT0001", "ABRT0002", "ABRT0003", "ABRT0004", "ABRT0005",
                                      "ABRT0006", "ABRT0007", "ABRT0008", "ABRT0009"}));
}

TEST_F(VorlixObjectCatTabs, SummaryRecordsAreSplitByVersionAndAnEmptyVersionIsTheFirst) {
  TVClass_Table* master = Obj->TABLES_TableNeeded(QStringLiteral("S3SCHTIT"));
  Row(master, 1, {"2"});
  Row(master, 2, {"1"});
  Row(master, 3, {""}); // no version: no table
  TVClass_Table* summary = Obj->TABLES_TableNeeded(QStringLiteral("S3SCHDAT"));
  Row(summary, 1, {"", "1.5"});
  Row(summary, 2, {"2", "3"});
  Row(summary, 3, {"1", "4"});
  Obj->TTABS_CreateTempTableSet(CatT_LayerDescription);

  const TVClass_Table* first = Obj->TTABS_FindTempTable(CatT_LayerDescription, 1);
  const TVClass_Table* second = Obj->TTABS_FindTempTable(CatT_LayerDescription, 2);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(Column(first, 3), (QStringList{"1.5", "4"}));
  EXPECT_EQ(Column(second, 3), QStringList{"3"});
  EXPECT_EQ(first->GetTableData()->RecordIDs, (QStringList{"1", "3"}));
  EXPECT_EQ(Obj->TTABS_TempTables(CatT_LayerDescription)->Count(), 2);

  // A version no longer in the master table keeps its table without records.
  master->DeleteRecord(0);
  Obj->TTABS_CreateTempTableSet(CatT_LayerDescription);
  EXPECT_EQ(Obj->TTABS_FindTempTable(CatT_LayerDescription, 2), second);
  EXPECT_EQ(second->GetRecordCount(), 0);
}

TEST_F(VorlixObjectCatTabs, WritingBackKeepsSequenceIdsButRenumbersNewLayers) {
  TVClass_Table* registerTable = Obj->TABLES_TableNeeded(QStringLiteral("SNDREG"));
  Row(registerTable, 1, {"2", "CPT"});
  TVClass_Table* data = Obj->TABLES_TableNeeded(QStringLiteral("SNDDATA"));
  Row(data, 1, {"2", "0.5", "10"});
  Row(data, 2, {"2", "1.0", "11"});
  Obj->TTABS_CreateTempTableSet(CatT_DataSequence);
  TVClass_Table* sequence = Obj->TTABS_FindTempTable(CatT_DataSequence, 2);
  ASSERT_NE(sequence, nullptr);
  Row(sequence, 9, {"", "0.2", "7"});
  Row(sequence, 7, {"", "1.5", "8"});
  Obj->TTABS_UpdateSummaryTable(CatT_DataSequence);
  EXPECT_EQ(Column(data, 2), (QStringList{"2", "2", "2", "2"}));
  // Sorted by sequence and depth.
  EXPECT_EQ(Column(data, 3), (QStringList{"0.2", "0.5", "1.0", "1.5"}));
  EXPECT_EQ(RecordIDs(data), (QList<qint32>{9, 1, 2, 7}));

  TVClass_Table* master = Obj->TABLES_TableNeeded(QStringLiteral("S3SCHTIT"));
  Row(master, 1, {"1"});
  TVClass_Table* layers = Obj->TABLES_TableNeeded(QStringLiteral("S3SCHDAT"));
  Row(layers, 1, {"1", "2"});
  Row(layers, 2, {"1", "5"});
  Obj->TTABS_CreateTempTableSet(CatT_LayerDescription);
  TVClass_Table* version = Obj->TTABS_FindTempTable(CatT_LayerDescription, 1);
  ASSERT_NE(version, nullptr);
  Row(version, 9, {"", "7"});
  Row(version, 7, {"", "8"});
  Obj->TTABS_UpdateSummaryTable(CatT_LayerDescription);
  EXPECT_EQ(Column(layers, 3), (QStringList{"2", "5", "7", "8"}));
  EXPECT_EQ(Column(layers, 2), (QStringList{"1", "1", "1", "1"}));
  EXPECT_EQ(RecordIDs(layers), (QList<qint32>{1, 2, 3, 4}));
}

TEST_F(VorlixObjectCatTabs, NewVersionNumbersFollowTheHighest) {
  EXPECT_EQ(Obj->CATTABS_GetNewVersionNumber(CatT_LayerDescription), 1);
  TVClass_Table* master = Obj->CATTABS_FindMasterTable(CatT_LayerDescription);
  ASSERT_NE(master, nullptr); // made by the call above
  Row(master, 1, {"0"});
  Row(master, 2, {"4"});
  EXPECT_EQ(Obj->CATTABS_GetNewVersionNumber(CatT_LayerDescription), 5);
  EXPECT_EQ(Obj->CATTABS_GetNewVersionDescriptor(CatT_LayerDescription),
            QStringLiteral("SV_V0005"));
  EXPECT_EQ(Obj->CATTABS_GetFirstVersion(CatT_LayerDescription), 0);
  EXPECT_EQ(Obj->CATTABS_GetFirstVersion(CatT_Pumpingtest), -1);
}

TEST_F(VorlixObjectCatTabs, NewSEP3VersionsGetTheirInterpretationFields) {
  qint32 index = -1;
  TVClass_Table* first = Obj->CATTABS_VersionNeeded(CatT_LayerDescription, 0, index);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetTableDescriptor(), QStringLiteral("SV_V0000"));
  EXPECT_EQ(index, 0);
  const TVClass_Table* master = Obj->CATTABS_FindMasterTable(CatT_LayerDescription);
  EXPECT_EQ(Value(master, 0, "INTGRUPPE"), QStringLiteral("ERST"));
  EXPECT_EQ(Value(master, 0, "INTNEU"), QStringLiteral("1"));
  EXPECT_EQ(Value(master, 0, "INTBASIS"), QStringLiteral("0"));

  Obj->CATTABS_VersionNeeded(CatT_LayerDescription, 3, index);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(Value(master, 1, "INTGRUPPE"), QString());
  EXPECT_EQ(Value(master, 1, "INTNEU"), QStringLiteral("2"));
  EXPECT_EQ(Value(master, 1, "INTBASIS"), QStringLiteral("0"));

  // An existing version is only looked up.
  EXPECT_EQ(Obj->CATTABS_VersionNeeded(CatT_LayerDescription, 0, index), first);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(master->GetRecordCount(), 2);
}

TEST_F(VorlixObjectCatTabs, DeletingAVersionRemovesItsMasterAndLayers) {
  qint32 index = -1;
  Row(Obj->CATTABS_VersionNeeded(CatT_LayerDescription, 1, index), 1, {"", "3"});
  Row(Obj->CATTABS_VersionNeeded(CatT_LayerDescription, 2, index), 1, {"", "4"});
  Obj->TTABS_UpdateSummaryTable(CatT_LayerDescription);
  EXPECT_EQ(Obj->CATTABS_DeleteVersion(CatT_LayerDescription, 1), 2);
  EXPECT_EQ(Obj->TTABS_FindTempTable(CatT_LayerDescription, 1)->GetRecordCount(), 0);
  EXPECT_EQ(Column(Obj->TABLES_FindTable(QStringLiteral("S3SCHDAT")), 3), QStringList{"4"});
  EXPECT_EQ(Obj->CATTABS_DeleteVersion(CatT_Pumpingtest, 1), -1);
}

TEST_F(VorlixObjectCatTabs, CategoriesAndEmptyVersionsByMasterRecord) {
  TCategorieTableType categorie = CatT_Piezometer;
  EXPECT_TRUE(TVClass_VorlixObject::CATTABS_GetCategorieTableType(18, categorie));
  EXPECT_EQ(categorie, CatT_LayerDescription);
  EXPECT_FALSE(TVClass_VorlixObject::CATTABS_GetCategorieTableType(19, categorie));
  EXPECT_TRUE(Obj->CATTABS_GetCategorieTableType(QStringLiteral("sndreg"), categorie));
  EXPECT_EQ(categorie, CatT_DataSequence);
  EXPECT_FALSE(Obj->CATTABS_GetCategorieTableType(QStringLiteral("NONE"), categorie));

  TVClass_Table* registerTable = Obj->TABLES_TableNeeded(QStringLiteral("SNDREG"));
  const TVClass_Record* master = Row(registerTable, 1, {"4", "CPT"});
  TVClass_Table* sequence = Obj->TTABS_AddTempTable(CatT_DataSequence, 4, QString());
  Row(sequence, 1, {"4"}); // a record without axis or value
  // Sequences count as filled until their values are loaded.
  EXPECT_FALSE(Obj->CATTABS_DetailTabEmpty(10, master));
  Obj->DataSeqDataLoaded = true;
  EXPECT_EQ(Obj->CATTABS_GetDetailTabByRegisterRecord(10, master), sequence);
  EXPECT_TRUE(Obj->CATTABS_DetailTabEmpty(10, master));
  Row(sequence, 2, {"4", "1.0", "3"});
  EXPECT_FALSE(Obj->CATTABS_DetailTabEmpty(10, master));
}

} // namespace

namespace {

TEST_F(VorlixObjectCatTabs, SavedWellDesignsHaveNoDetailTable) {
  Core(QStringLiteral("WST"), 26, {QStringLiteral("INTV"), QStringLiteral("INTCNT")});
  Obj->ObjectType()->AddCoreTableDescriptor(QStringLiteral("WST"));
  TVClass_Table* layerMaster = Obj->TABLES_TableNeeded(QStringLiteral("S3SCHTIT"));
  Row(layerMaster, 1, {"0"});
  TVClass_Table* titles = Obj->TABLES_TableNeeded(QStringLiteral("WST"));
  Row(titles, 1, {"1", "0"});
  Row(titles, 2, {"2", "1"});

  Obj->TTABS_CreateTempTableSet(CatT_SaveWellDesign);
  EXPECT_EQ(Obj->TTABS_TempTablesAt(CatT_SaveWellDesign, 0), nullptr);
  EXPECT_EQ(Obj->TTABS_AddTempTable(CatT_SaveWellDesign, 1, QString()), nullptr);
  EXPECT_EQ(Obj->CATTABS_DeleteVersion(CatT_SaveWellDesign, 2), 1);
  EXPECT_EQ(titles->GetRecordCount(), 1);
  // No other table stands in for the missing detail table.
  EXPECT_EQ(Column(layerMaster, 2), QStringList{"0"});
}

} // namespace
