#include "data/object/TV_VorlixObject.h"

#include "schema/dictionaries/TV_DictionaryCode.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"

#include "../../schema/dictionaries/DictionaryTestSupport.h"
#include "VorlixObjectFixture.h"

namespace {

// Working tables and their version tables, which carry "INTV" in front.
class VorlixObjectWell : public VorlixObjectFixture {
protected:
  void SetUp() override {
    const QStringList title{"INTVNAME", "INTCNT"};
    const QStringList borehole{"BLBEG", "BLEND"};
    const QStringList pipes{"ELCODE", "ELBEG", "ELEND", "INVID"};
    const QStringList filters{"INVID", "INVZBEG", "INVZEND"};
    Core(QStringLiteral("ST"), 3, title);
    Core(QStringLiteral("BL"), 4, borehole);
    Core(QStringLiteral("RT"), 6, pipes)->GetDescription()->SetTab_InvestigationType("PEG");
    Core(QStringLiteral("FI"), 8, filters);
    Version(QStringLiteral("VST"), 26, title);
    Version(QStringLiteral("VBL"), 27, borehole);
    Version(QStringLiteral("VRT"), 29, pipes);
    Version(QStringLiteral("VFI"), 31, filters);
    Type(QStringLiteral("SSGKRZV1"), {"ST", "BL", "RT", "FI", "VST", "VBL", "VRT", "VFI"});
    Obj->Params()->SetProjectID(QStringLiteral("P00001"));
    Obj->Params()->SetLocationID(3);
  }

  void Version(const QString& ADesc, quint16 ATabType, const QStringList& AFields) {
    TVClass_TableStructure* structure = Defs()->AddCoreTableStructure(ADesc);
    structure->GetDescription()->SetTab_Type(ATabType);
    TVClass_FieldDefs* fields = structure->GetFieldDefs();
    for (const QString& name : QStringList{"INTV", "PRJ_ID", "LOCID"} + AFields)
      fields->AddField(name, QStringLiteral("C"), 40, 0);
  }

  // Appends a record with values from field AFirst on.
  static TVClass_Record* Row(TVClass_Table* ATable, qint32 AFirst, const QStringList& AValues) {
    TVClass_Record* record = ATable->AppendRecord();
    for (qint32 i = 0; i < AValues.size(); ++i)
      record->SetValue(AFirst + i, AValues[i]);
    return record;
  }

  // Title versions with their INTV and INTCNT.
  TVClass_Table* Titles(const QList<QStringList>& AVersions) {
    TVClass_Table* titles = Obj->TABLES_TableNeeded(QStringLiteral("VST"));
    for (const QStringList& version : AVersions)
      Row(titles, 0, {version[0], "", "", "V" + version[0], version[1]});
    return titles;
  }

  static QStringList Column(const TVClass_Table* ATable, const char* AField) {
    QStringList values;
    for (qint32 i = 0; i < ATable->GetRecordCount(); ++i)
      values << Value(ATable, i, AField);
    return values;
  }
};

TEST_F(VorlixObjectWell, TheFirstVersionCannotBeDeleted) {
  TVClass_Table* titles = Titles({{"1", "0"}, {"2", "1"}, {"3", "2"}});
  TVClass_Table* borehole = Obj->TABLES_TableNeeded(QStringLiteral("VBL"));
  Row(borehole, 0, {"2", "", "", "0", "4"});
  Row(borehole, 0, {"3", "", "", "0", "6"});
  ASSERT_TRUE(Obj->WELL_HasVersions());

  EXPECT_EQ(Obj->WELL_DeleteVersion(1), 0);
  EXPECT_EQ(titles->GetRecordCount(), 3);
  EXPECT_EQ(Obj->WELL_DeleteVersion(9), 0);

  EXPECT_EQ(Obj->WELL_DeleteVersion(2), 1);
  EXPECT_EQ(Column(titles, "INTV"), (QStringList{"1", "3"}));
  EXPECT_EQ(Column(titles, "INTCNT"), (QStringList{"0", "1"}));
  EXPECT_EQ(Column(borehole, "INTV"), QStringList{"3"});
  EXPECT_TRUE(titles->GetTableData()->WasUpdateC);
}

TEST_F(VorlixObjectWell, CopyingAVersionMakesTheNextNumberWithItsRecords) {
  TVClass_Table* titles = Titles({{"1", "0"}, {"2", "1"}, {"5", "2"}});
  TVClass_Table* borehole = Obj->TABLES_TableNeeded(QStringLiteral("VBL"));
  Row(borehole, 0, {"1", "", "", "0", "2"});
  Row(borehole, 0, {"2", "", "", "0", "4"});
  Row(borehole, 0, {"2", "", "", "4", "9"});
  TVClass_Table* pipes = Obj->TABLES_TableNeeded(QStringLiteral("VRT"));
  Row(pipes, 0, {"2", "", "", "VR", "0", "9"});

  EXPECT_EQ(Obj->WELL_CopyVersion(7), -1);
  EXPECT_EQ(Obj->WELL_CopyVersion(2), 6);
  ASSERT_EQ(titles->GetRecordCount(), 4);
  EXPECT_EQ(Value(titles, 3, "INTV"), QStringLiteral("6"));
  EXPECT_EQ(Value(titles, 3, "INTCNT"), QStringLiteral("3"));
  EXPECT_EQ(Value(titles, 3, "INTVNAME"), QStringLiteral("V2"));
  EXPECT_EQ(Column(borehole, "INTV"), (QStringList{"1", "2", "2", "6", "6"}));
  EXPECT_EQ(Column(borehole, "BLEND"), (QStringList{"2", "4", "9", "4", "9"}));
  EXPECT_EQ(Column(pipes, "INTV"), (QStringList{"2", "6"}));
  EXPECT_TRUE(borehole->GetTableData()->WasUpdateC);
}

TEST_F(VorlixObjectWell, LoadingAVersionShowsItsRecordsAndAllTitles) {
  Titles({{"1", "0"}, {"3", "1"}});
  TVClass_Table* borehole = Obj->TABLES_TableNeeded(QStringLiteral("VBL"));
  Row(borehole, 0, {"1", "", "", "0", "2"});
  Row(borehole, 0, {"3", "", "", "0", "5"});
  Obj->WELL_LoadVersion(3);
  const TVClass_Table* working = Obj->TABLES_FindTable(QStringLiteral("BL"));
  ASSERT_NE(working, nullptr);
  EXPECT_EQ(Column(working, "BLEND"), QStringList{"5"});
  EXPECT_EQ(working->GetRecord(0)->RecordID, 2);
  const TVClass_Table* titles = Obj->TABLES_FindTable(QStringLiteral("ST"));
  EXPECT_EQ(Column(titles, "INTVNAME"), (QStringList{"V1", "V3"}));
  EXPECT_EQ(titles->GetRecord(1)->GetValue(4711), QStringLiteral("3"));

  // Writing the working table back replaces only that version's records.
  working->GetRecord(0)->SetValue(working->FindFieldIndex("BLEND"), "6");
  working->GetRecord(0)->SetRecordState(trst_update);
  Obj->WELL_UpdateDataFromVersion(3, 4);
  EXPECT_EQ(Column(borehole, "INTV"), (QStringList{"1", "3"}));
  EXPECT_EQ(Column(borehole, "BLEND"), (QStringList{"2", "6"}));

  QStringList names;
  Obj->WELL_AddVersionNames(names);
  EXPECT_EQ(names, (QStringList{"V1 [1]", "V3 [3]"}));
  EXPECT_EQ(Obj->WELL_GetVersionByName(QStringLiteral("V3")), 3);
  EXPECT_EQ(Obj->WELL_GetVersionByName(QStringLiteral("none")), 1);
  EXPECT_EQ(Obj->WELL_GetVersionByRecordCnt(1), 1);
  EXPECT_EQ(Obj->WELL_GetVersionByRecordCnt(2), -1);
}

TEST_F(VorlixObjectWell, FiltersFollowTheMeasuringPointPipes) {
  ASSERT_EQ(SystemDictionaryRegistration(), nullptr);
  SetSystemDictionaryRegistration(TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>());
  TVClass_Dictionary* dictionary = SystemDictionaryRegistration()->AddLoadedDictionary(
      MakeDictionary({{u"FR", u"Filterrohr"}, {u"VR", u"Vollrohr"}}, 0, QStringLiteral("RMP")));
  dictionary->Codes()
      ->SEARCH_SearchCode(QStringLiteral("FR"), false)
      ->SetCodeBaseOption(TVClass_DictionaryCode::cbo_SyntaxOptionMeasurementPoint, true);
  TVClass_Table* pipes = Obj->TABLES_TableNeeded(QStringLiteral("RT"));
  pipes->GetFieldDefs()->Field(pipes->FindFieldIndex("ELCODE"))->SetField_Dic("RMP");
  Row(pipes, 2, {"VR", "0", "3", "P000010003PEG001"});
  Row(pipes, 2, {"FR", "3", "5", ""});
  Row(pipes, 2, {"FR", "5", "6", "P000010003PEG004"});
  TVClass_Table* filters = Obj->TABLES_TableNeeded(QStringLiteral("FI"));
  Row(filters, 2, {"P000010003PEG001", "0", "3"});
  Row(filters, 2, {"P000010003PEG004", "5", "6"});
  Row(filters, 2, {"P000010003PEG009", "7", "8"});

  EXPECT_TRUE(Obj->WELL_CheckINVIDs(QStringLiteral("RT")));
  EXPECT_EQ(Column(pipes, "INVID"), (QStringList{"", "P000010003PEG005", "P000010003PEG004"}));
  EXPECT_EQ(pipes->GetRecord(0)->RecordState(), trst_update);
  EXPECT_EQ(Column(filters, "INVID"), (QStringList{"P000010003PEG004", "P000010003PEG005"}));
  EXPECT_EQ(Value(filters, 1, "INVZBEG"), QStringLiteral("3"));
  EXPECT_EQ(Value(filters, 1, "INVZEND"), QStringLiteral("5"));
  // Nothing left to change.
  EXPECT_FALSE(Obj->WELL_CheckINVIDs(QStringLiteral("RT")));
  EXPECT_FALSE(Obj->WELL_CheckINVIDs(QStringLiteral("BL")));
  SetSystemDictionaryRegistration(nullptr);
}

TEST_F(VorlixObjectWell, WellDataCopiesBetweenListedWellTypes) {
  const struct {
    const char* Source;
    bool CanAssign;
  } cases[] = {{"WWKBRUNN", true}, {"ssgkrzv1", true}, {"abdbsep3", true}, {"BOHRUNG", false}};
  for (const auto& c : cases)
    EXPECT_EQ(Obj->WELL_CanAssignData(QString::fromLatin1(c.Source)), c.CanAssign) << c.Source;
  EXPECT_EQ(Obj->WELL_FindWellDesignTableDesc(), QStringLiteral("VST"));
  EXPECT_EQ(Obj->WELL_GetFILTabDesc(), QStringLiteral("VFI"));
}

} // namespace

namespace {

// Another well object of its own type with borehole, pipes and filters.
std::unique_ptr<TVClass_VorlixObject> SourceWell(const QString& AType) {
  auto source = TVClass_VorlixObject::Empty_Create();
  TVClass_ObjectTypeDefinitions* defs = source->VorlixObjectDefinitions();
  const auto core = [&](const QString& ADesc, quint16 AType, const QStringList& AFields) {
    TVClass_TableStructure* structure = defs->AddCoreTableStructure(ADesc);
    structure->GetDescription()->SetTab_Type(AType);
    for (const QString& name : QStringList{"PRJ_ID", "LOCID"} + AFields)
      structure->GetFieldDefs()->AddField(name, QStringLiteral("C"), 40, 0);
  };
  core(QStringLiteral("SBL"), 4, {"BLEND", "BLBEG"});
  core(QStringLiteral("SFI"), 8, {"INVZBEG", "INVZEND", "INVID"});
  auto* objectType = defs->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
  objectType->SetDescriptor(AType);
  objectType->SetCoreTableDescriptors({QStringLiteral("SBL"), QStringLiteral("SFI")});
  source->Params()->SetProjectID(QStringLiteral("X00009"));
  source->Params()->SetLocationID(5);
  return source;
}

TEST_F(VorlixObjectWell, AssigningAWellDesignCopiesByFieldNameAndMovesTheFilters) {
  auto source = SourceWell(QStringLiteral("WWKBRUNN"));
  TVClass_Record* layer = source->TABLES_TableNeeded(QStringLiteral("SBL"))->AppendRecord();
  layer->SetValue(2, "7");
  layer->SetValue(3, "1");
  TVClass_Record* filter = source->TABLES_TableNeeded(QStringLiteral("SFI"))->AppendRecord();
  filter->SetValue(2, "4");
  filter->SetValue(3, "6");
  filter->SetValue(4, "X000090005FIL002");
  Row(Obj->TABLES_TableNeeded(QStringLiteral("BL")), 2, {"0", "99"});

  ASSERT_TRUE(Obj->WELL_CanAssignData(source->ObjectDescriptor()));
  Obj->WELL_AssignData(source.get());
  const TVClass_Table* borehole = Obj->TABLES_FindTable(QStringLiteral("BL"));
  EXPECT_EQ(Column(borehole, "BLBEG"), QStringList{"1"});
  EXPECT_EQ(Column(borehole, "BLEND"), QStringList{"7"});
  const TVClass_Table* filters = Obj->TABLES_FindTable(QStringLiteral("FI"));
  EXPECT_EQ(Column(filters, "INVID"), QStringList{"P000010003???002"});
  EXPECT_EQ(Column(filters, "INVZEND"), QStringList{"6"});

  // The filters of this object are all among the import's, once moved here.
  auto import = SourceWell(QStringLiteral("WWKBRUNN"));
  TVClass_Table* importFilters = import->TABLES_TableNeeded(QStringLiteral("SFI"));
  importFilters->AppendRecord()->SetValue(4, "X000090005???002");
  EXPECT_TRUE(Obj->WELL_CheckFilters(import.get()));
  importFilters->GetRecord(0)->SetValue(4, "X000090005???003");
  EXPECT_FALSE(Obj->WELL_CheckFilters(import.get()));
  EXPECT_FALSE(import->WELL_CheckFilters(Obj.get()));
}

} // namespace

namespace {

TEST_F(VorlixObjectWell, WritingBackPipesMakesTheirFiltersInTheVersion) {
  ASSERT_EQ(SystemDictionaryRegistration(), nullptr);
  SetSystemDictionaryRegistration(TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>());
  TVClass_Dictionary* dictionary = SystemDictionaryRegistration()->AddLoadedDictionary(
      MakeDictionary({{u"FR", u"Filterrohr"}}, 0, QStringLiteral("RMP")));
  dictionary->Codes()
      ->SEARCH_SearchCode(QStringLiteral("FR"), false)
      ->SetCodeBaseOption(TVClass_DictionaryCode::cbo_SyntaxOptionMeasurementPoint, true);
  TVClass_TableStructure* versions = Obj->TABLES_FindDataStructure(QStringLiteral("VRT"));
  versions->GetFieldDefs()->FindFieldDef(QStringLiteral("ELCODE"))->SetField_Dic("RMP");
  TVClass_Table* pipes = Obj->TABLES_TableNeeded(QStringLiteral("RT"));
  TVClass_Record* pipe = Row(pipes, 2, {"FR", "1", "2"});
  pipe->RecordID = 1;
  pipe->SetRecordState(trst_update);

  Obj->WELL_UpdateDataFromVersion(4, 6);
  const TVClass_Table* pipeVersions = Obj->TABLES_FindTable(QStringLiteral("VRT"));
  ASSERT_EQ(pipeVersions->GetRecordCount(), 1);
  EXPECT_EQ(Value(pipeVersions, 0, "INTV"), QStringLiteral("4"));
  EXPECT_EQ(Value(pipeVersions, 0, "ELEND"), QStringLiteral("2"));
  const QString invid = Value(pipeVersions, 0, "INVID");
  EXPECT_EQ(invid, QStringLiteral("P000010003???001"));
  const TVClass_Table* filterVersions = Obj->TABLES_FindTable(QStringLiteral("VFI"));
  EXPECT_EQ(Column(filterVersions, "INVID"), QStringList{invid});
  EXPECT_EQ(Column(filterVersions, "INTV"), QStringList{"4"});
  EXPECT_EQ(Column(Obj->TABLES_FindTable(QStringLiteral("FI")), "INVZBEG"), QStringList{"1"});
  EXPECT_EQ(Value(pipes, 0, "INVID"), invid);
  SetSystemDictionaryRegistration(nullptr);
}

} // namespace
