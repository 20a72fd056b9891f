#include "data/object/TV_VorlixObject.h"

#include "schema/dictionaries/TV_UGL_Borehole.h"

#include "VorlixObjectFixture.h"

namespace {

class VorlixObjectTables : public VorlixObjectFixture {
protected:
  void SetUp() override {
    Core(QStringLiteral("GEN"), 1, {QStringLiteral("LONGNAME")});
    Core(QStringLiteral("SNDREG"), 10, {QStringLiteral("SNDID")});
    Core(QStringLiteral("SNDDAT"), 11, {QStringLiteral("DEPTH")});
    Core(QStringLiteral("SOND00X2"), 16, {QStringLiteral("VALUE")});
    Core(QStringLiteral("LAY"), 2, {QStringLiteral("DEPTH")});
    Core(QStringLiteral("PIPE"), 6, {QStringLiteral("ELEND")});
    TVClass_TableStructure* classData = Core(QStringLiteral("CLS"), 16, {});
    classData->GetDescription()->SetOption(TVClass_TableDescription::to_IsClassData, true);
    Type(QStringLiteral("BOHR"),
         {QStringLiteral("GEN"), QStringLiteral("SNDREG"), QStringLiteral("SNDDAT"),
          QStringLiteral("SOND00X2"), QStringLiteral("LAY"), QStringLiteral("PIPE"),
          QStringLiteral("CLS")});
  }
};

TEST_F(VorlixObjectTables, VersionDescriptorsFindTheirTemporaryTable) {
  TVClass_Table* version = Obj->TTABS_AddTempTable(CatT_DataSequence, 2, QString());
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->GetTableDescriptor(), QStringLiteral("SOND0002"));
  EXPECT_EQ(Obj->TABLES_FindTable(QStringLiteral("sond0002")), version);
  EXPECT_EQ(Obj->TABLES_FindTable(QStringLiteral("SOND0003")), nullptr);

  // Not a version number: an ordinary descriptor.
  EXPECT_EQ(Obj->TABLES_FindTable(QStringLiteral("SOND00X2")), nullptr);
  TVClass_Table* ordinary = Obj->TABLES_TableNeeded(QStringLiteral("SOND00X2"));
  ASSERT_NE(ordinary, nullptr);
  EXPECT_EQ(Obj->TABLES_FindTable(QStringLiteral("SOND00X2")), ordinary);
}

TEST_F(VorlixObjectTables, TableWithoutStructureIsNotFound) {
  TVClass_Table* stray = Obj->DataTables()->AppendTable();
  stray->SetDataDescriptor(QStringLiteral("STRAY"));
  EXPECT_EQ(Obj->TABLES_FindTable(QStringLiteral("STRAY")), nullptr);
  EXPECT_EQ(Obj->TABLES_TableNeeded(QStringLiteral("STRAY")), nullptr);
  EXPECT_EQ(Obj->DataTables()->Count(), 1);
}

TEST_F(VorlixObjectTables, MacroDataSourceNeedsBothParts) {
  const struct {
    const char* Source;
    const char* Structure; // nullptr: none
  } cases[] = {
      {"GEN:LONGNAME", "GEN"}, {"GEN:", nullptr},   {":GEN", nullptr},
      {"GEN", "GEN"},          {"NONE:X", nullptr},
  };
  for (const auto& c : cases) {
    const TVClass_TableStructure* structure =
        Obj->TABLES_FindDataStructure(QString::fromLatin1(c.Source));
    if (c.Structure)
      EXPECT_EQ(structure ? structure->GetStructureDescriptor() : QString(),
                QString::fromLatin1(c.Structure))
          << c.Source;
    else
      EXPECT_EQ(structure, nullptr) << c.Source;
  }
}

TEST_F(VorlixObjectTables, MacroSelectorsChooseRecords) {
  Obj->TABLES_TableNeeded(QStringLiteral("GEN"));
  const struct {
    const char* Macro;
    qint32 RecordNo;
    const char* Delimiter;
  } cases[] = {
      {"GEN(~)", -1, "\r\n"},
      {"GEN(3)", 2, "\r\n"},
      {"GEN(*; )", -3, "; "},
      {"GEN(*)", -3, "\r\n"},
      {"GEN", -2, "\r\n"},
      {"GEN(x)", -1, "\r\n"},
      {"GEN(%Find:LONGNAME=(a))", -1, "\r\n"},
  };
  for (const auto& c : cases) {
    QString name;
    QString delimiter;
    qint32 recordNo = 0;
    const TVClass_TableStructure* structure = Obj->TABLES_FindMacroTable(
        QString::fromLatin1(c.Macro), QString(), name, recordNo, delimiter);
    EXPECT_EQ(name, QStringLiteral("GEN")) << c.Macro;
    EXPECT_NE(structure, nullptr) << c.Macro;
    EXPECT_EQ(recordNo, c.RecordNo) << c.Macro;
    EXPECT_EQ(delimiter, QString::fromLatin1(c.Delimiter)) << c.Macro;
  }
}

TEST_F(VorlixObjectTables, SpecialTablesAreAddedEachTimeAndRemovedByType) {
  Obj->TABLES_CreateSpezialTables(16);
  Obj->TABLES_CreateSpezialTables(16);
  ASSERT_EQ(Obj->DataTables()->Count(), 4);
  QStringList names;
  for (TVClass_Table* table : Obj->ObjectDataTables())
    names << table->GetTableDescriptor();
  EXPECT_EQ(names, (QStringList{"SOND00X2", "CLS", "SOND00X2", "CLS"}));
  Obj->TABLES_DeleteSpezialTabs(16);
  EXPECT_EQ(Obj->DataTables()->Count(), 0);
}

TEST_F(VorlixObjectTables, RemoveEmptyTablesKeepsClassDataAndFilledTables) {
  Obj->TABLES_TableNeeded(QStringLiteral("GEN"));
  Obj->TABLES_TableNeeded(QStringLiteral("LAY"));
  Obj->TABLES_TableNeeded(QStringLiteral("SNDREG"))->AppendRecord()->SetValue(2, "1");
  Obj->TABLES_TableNeeded(QStringLiteral("SNDDAT"));
  Obj->TABLES_TableNeeded(QStringLiteral("CLS"))
      ->SetTableClassData(TV_Vorlix::CreateRoot<TVClass_ObjectTypes>());
  Obj->TABLES_TableNeeded(QStringLiteral("PIPE"));
  Obj->TABLES_RemoveEmptyTables();
  QStringList names;
  for (TVClass_Table* table : Obj->ObjectDataTables())
    names << table->GetTableDescriptor();
  EXPECT_EQ(names, (QStringList{"SNDREG", "CLS"}));
}

TEST_F(VorlixObjectTables, WellVersionTypesFallBackToWorkingTables) {
  EXPECT_EQ(Obj->TABLES_FindWellTableByType(26), nullptr);
  EXPECT_EQ(Obj->TABLES_FindWellTableByType(32), nullptr);
  EXPECT_EQ(Obj->TABLES_FindWellTableByType(29), nullptr);
  TVClass_Table* pipes = Obj->TABLES_TableNeeded(6);
  EXPECT_EQ(Obj->TABLES_FindWellTableByType(29), pipes);
  EXPECT_EQ(Obj->TABLES_FindWellTableByType(26), nullptr);
}

TEST_F(VorlixObjectTables, CountsAndUpdateFlags) {
  TVClass_Table* layers = Obj->TABLES_TableNeeded(2);
  EXPECT_EQ(Obj->TABLES_GetRecordCount(QStringLiteral("LAY")), 0);
  EXPECT_FALSE(Obj->TABLES_HasDataInSepzTable(2));
  EXPECT_FALSE(Obj->TABLES_CalculateUpdated());
  TVClass_Record* record = layers->AppendRecord();
  record->SetValue(2, QStringLiteral("1.5"));
  record->SetRecordState(trst_update);
  EXPECT_EQ(Obj->TABLES_GetRecordCount(QStringLiteral("lay")), 1);
  EXPECT_TRUE(Obj->TABLES_HasDataInSepzTable(2));
  EXPECT_EQ(Obj->TABLES_GetRecord(QStringLiteral("LAY"), 0, -1), record);
  EXPECT_EQ(Obj->TABLES_GetRecord(QStringLiteral("LAY"), 1, -1), nullptr);
  EXPECT_TRUE(Obj->TABLES_CalculateUpdated());
  Obj->LocRegUpdate = true;
  Obj->TABLES_ResetUpdateFlags();
  EXPECT_FALSE(Obj->LocRegUpdate);
  EXPECT_FALSE(Obj->TABLES_CalculateUpdated());
}

TEST_F(VorlixObjectTables, ClassDataTablesGetTheirClassByDescriptor) {
  TVClass_TableStructure* borehole = Core(QStringLiteral("%V1SMPGD1"), 16, {});
  borehole->GetDescription()->SetOption(TVClass_TableDescription::to_IsClassData, true);
  Obj->ObjectType()->AddCoreTableDescriptor(QStringLiteral("%V1SMPGD1"));
  EXPECT_TRUE(Obj->TABLES_HasStructuresWithTableClassData());
  EXPECT_TRUE(Obj->TABLES_TableIsClassData(QStringLiteral("%V1SMPGD1")));

  TVClass_Table* table = Obj->TABLES_TableNeeded(QStringLiteral("%V1SMPGD1"));
  ASSERT_NE(table, nullptr);
  TV_Vorlix* data = table->GetTableClassData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->Is<TVClass_UGL_Borehole>());
  const qint32 classNumber = data->VorlixClassRegGUID();
  QString tabDesc;
  EXPECT_EQ(Obj->TABLES_FindTableClassData(classNumber, tabDesc), data);
  EXPECT_EQ(tabDesc, QStringLiteral("%V1SMPGD1"));
  EXPECT_EQ(Obj->TABLES_FindTableClassData(QStringLiteral("%V1SMPGD1"), classNumber), data);
  EXPECT_EQ(Obj->TABLES_FindTableClassData(QStringLiteral("%V1SMPGD1"), classNumber + 1), nullptr);
  EXPECT_EQ(Obj->TABLES_FindLayerDataClass(QStringLiteral("%V1SMPGD1")), data);
  EXPECT_EQ(Obj->TABLES_FindLayerDataClass(QStringLiteral("LAY:x")), nullptr);

  // A table of class data stays although it has no records.
  Obj->TABLES_RemoveEmptyTables();
  EXPECT_EQ(Obj->TABLES_FindTable(QStringLiteral("%V1SMPGD1")), table);
}

TEST_F(VorlixObjectTables, DetailTablesWalkTheVersionsOfOneCategory) {
  Core(QStringLiteral("SVTIT"), 18, {QStringLiteral("INTV")});
  Core(QStringLiteral("SVLAY"), 19, {QStringLiteral("DEPTH")});
  Obj->ObjectType()->AddCoreTableDescriptor(QStringLiteral("SVTIT"));
  Obj->ObjectType()->AddCoreTableDescriptor(QStringLiteral("SVLAY"));
  auto names = [this](TCategorieTableType ACategorie) {
    QStringList result;
    auto enumerator = Obj->CATTABS_CategorieTables(ACategorie).GetEnumerator();
    while (enumerator->MoveNext())
      result << enumerator->Current()->GetTableDescriptor();
    return result;
  };
  EXPECT_TRUE(names(CatT_LayerDescription).isEmpty());
  Obj->TTABS_AddTempTable(CatT_LayerDescription, 3, QStringLiteral("Third"));
  Obj->TTABS_AddTempTable(CatT_LayerDescription, 1, QString());
  Obj->TTABS_AddTempTable(CatT_DataSequence, 2, QString());
  EXPECT_EQ(names(CatT_LayerDescription), (QStringList{"SV_V0003", "SV_V0001"}));
  EXPECT_EQ(names(CatT_DataSequence), (QStringList{"SOND0002"}));
  EXPECT_TRUE(names(CatT_Pumpingtest).isEmpty());
  EXPECT_EQ(Obj->TABLES_FindTable(QStringLiteral("SV_V0001")),
            Obj->TTABS_TempTablesAt(CatT_LayerDescription, 1));
  EXPECT_EQ(Obj->TTABS_AddTempTable(CatT_Pumpingtest, 1, QString()), nullptr);
  Obj->TABLES_ClearData();
  EXPECT_TRUE(names(CatT_LayerDescription).isEmpty());
}

} // namespace
