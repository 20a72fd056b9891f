#include "data/object/TV_VorlixObject.h"

#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/TV_FieldDef.h"

#include "../../schema/dictionaries/DictionaryTestSupport.h"
#include "VorlixObjectFixture.h"

namespace {

class VorlixObjectTableData : public VorlixObjectFixture {
protected:
  void SetUp() override {
    Core(QStringLiteral("GEN"), 1, {QStringLiteral("LONGNAME")});
    Core(QStringLiteral("SRC"), 16,
         {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")});
    TVClass_TableStructure* destination =
        Core(QStringLiteral("DST"), 16, {QStringLiteral("A"), QStringLiteral("B")});
    // Too short for the source's 40 characters: never takes its data.
    destination->GetFieldDefs()->AddField(QStringLiteral("C"), QStringLiteral("C"), 5, 0);
    destination->GetFieldDefs()->AddField(QStringLiteral("D"), QStringLiteral("C"), 40, 0);
    TVClass_TableStructure* samples = Core(QStringLiteral("SMP"), 9, {QStringLiteral("INVID")});
    samples->GetDescription()->SetTab_InvestigationType(QStringLiteral("PRB"));
    Core(QStringLiteral("LAY"), 2, {QStringLiteral("DEPTH")});
    Core(QStringLiteral("GWM"), 16, {QStringLiteral("GWTIEFEA")});
    Type(QStringLiteral("BOHR"),
         {QStringLiteral("GEN"), QStringLiteral("SRC"), QStringLiteral("DST"),
          QStringLiteral("SMP"), QStringLiteral("LAY"), QStringLiteral("GWM")});
    Obj->Params()->SetProjectID(QStringLiteral("PRJ001"));
    Obj->Params()->SetLocationID(12);
  }

  TVClass_Table* Fill(const QString& ADesc, const QList<QStringList>& ARows) {
    TVClass_Table* table = Obj->TABLES_TableNeeded(ADesc);
    qint32 id = 0;
    for (const QStringList& row : ARows) {
      TVClass_Record* record = table->AppendRecord();
      record->RecordID = ++id;
      for (qint32 i = 0; i < row.size(); ++i)
        record->SetValue(i + 2, row[i]);
    }
    return table;
  }
};

TEST_F(VorlixObjectTableData, CopiesByFieldNameWithChangeList) {
  Fill(QStringLiteral("SRC"), {{"a1", "c1", "d1"}, {}, {"a3", "", "d3"}});
  const QStringList changes{QStringLiteral("A|B"), QStringLiteral("d|A")};
  Obj->TABLES_AssignDataByFieldName(Obj.get(), QStringLiteral("SRC"), QStringLiteral("DST"),
                                    &changes);
  const TVClass_Table* destination = Obj->TABLES_FindTable(QStringLiteral("DST"));
  ASSERT_EQ(destination->GetRecordCount(), 2) << "the empty source record is not copied";
  EXPECT_EQ(Value(destination, 0, "B"), QStringLiteral("a1"));
  EXPECT_TRUE(Value(destination, 0, "A").isEmpty()) << "a case-different line is no match";
  EXPECT_EQ(Value(destination, 0, "D"), QStringLiteral("d1"));
  EXPECT_TRUE(Value(destination, 0, "C").isEmpty()) << "the short field takes nothing";
  EXPECT_EQ(Value(destination, 1, "B"), QStringLiteral("a3"));
  EXPECT_EQ(Value(destination, 1, "D"), QStringLiteral("d3"));
  EXPECT_EQ(destination->GetRecord(1)->RecordID, 3);
  EXPECT_EQ(destination->GetRecord(1)->RecordState(), trst_update);
  EXPECT_TRUE(destination->GetTableData()->WasUpdateC);
}

TEST_F(VorlixObjectTableData, ReplaceWithoutDictionaryTouchesTheFirstOccurrence) {
  const TVClass_TableStructure* structure = Obj->TABLES_FindDataStructure(QStringLiteral("SRC"));
  const struct {
    const char* Old;
    const char* Search;
    const char* Replace;
    bool Replaced;
    const char* Result;
  } cases[] = {
      {"G,S,G", "G", "X", true, "X,S,G"},
      {"G,S", "T", "X", false, "G,S"},
      {"", "G", "X", false, ""},
  };
  for (const auto& c : cases) {
    QString result;
    EXPECT_EQ(Obj->TABLES_ReplaceCodes(structure, 2, QString::fromLatin1(c.Old),
                                       QString::fromLatin1(c.Search),
                                       QString::fromLatin1(c.Replace), result),
              c.Replaced)
        << c.Old;
    EXPECT_EQ(result, QString::fromLatin1(c.Result)) << c.Old;
  }
}

TEST_F(VorlixObjectTableData, ReplaceInACodedFieldWorksOnWholeCodes) {
  ASSERT_EQ(SystemDictionaryRegistration(), nullptr);
  SetSystemDictionaryRegistration(TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>());
  TVClass_Dictionary* dictionary = SystemDictionaryRegistration()->AddLoadedDictionary(
      MakeDictionary({{u"fS", u"Feinsand"}, {u"mS", u"Mittelsand"}, {u"gS", u"Grobsand"}}));
  dictionary->Description()->SetDelimiters(QStringLiteral(","));
  TVClass_TableStructure* structure = Obj->TABLES_FindDataStructure(QStringLiteral("SRC"));
  structure->GetFieldDefs()->Field(2)->SetField_Dic(QStringLiteral("TEST"));

  const struct {
    const char* Search;
    const char* Replace;
    bool Replaced;
    const char* Result;
  } cases[] = {
      {"fS", "", true, "'grau',mS"},
      {"mS", "gS", true, "fS,'grau',gS"},
      {"'grau'", "'rot'", true, "fS,'rot',mS"},
      {"S", "gS", false, "fS,'grau',mS"},
      {"grau", "x", false, "fS,'grau',mS"},
  };
  for (const auto& c : cases) {
    QString result;
    EXPECT_EQ(Obj->TABLES_ReplaceCodes(structure, 2, QStringLiteral("fS,'grau',mS"),
                                       QString::fromLatin1(c.Search),
                                       QString::fromLatin1(c.Replace), result),
              c.Replaced)
        << c.Search;
    EXPECT_EQ(result, QString::fromLatin1(c.Result)) << c.Search;
  }
  SetSystemDictionaryRegistration(nullptr);
}

TEST_F(VorlixObjectTableData, NewInvestigationIdsCountOnFromTheHighest) {
  TVClass_Table* samples = Obj->TABLES_TableNeeded(QStringLiteral("SMP"));
  EXPECT_EQ(Obj->TABLES_GetNewInvID(samples), QStringLiteral("PRJ0010012PRB001"));
  Fill(QStringLiteral("SMP"), {{"PRJ0010012PRB012"}, {"PRJ0010012PRBxyz"}, {"PRJ0010012PRB003"}});
  EXPECT_EQ(Obj->TABLES_GetNewInvID(samples), QStringLiteral("PRJ0010012PRB013"));

  QString invID;
  EXPECT_TRUE(Obj->TABLES_GetInvIdByRecId(9, 1, invID));
  EXPECT_EQ(invID, QStringLiteral("PRJ0010012PRB012"));
  samples->GetRecord(1)->SetValue(2, QStringLiteral("PRJ0010012PRB01"));
  EXPECT_FALSE(Obj->TABLES_GetInvIdByRecId(9, 2, invID));
  EXPECT_FALSE(Obj->TABLES_GetInvIdByRecId(9, 99, invID));
  EXPECT_TRUE(Obj->TABLES_GetInvIdByRecId(1, 0, invID));
  EXPECT_EQ(invID, QStringLiteral("PRJ0010012???000"));
}

TEST_F(VorlixObjectTableData, GreatestDepthOfLayersIsTheLastLayer) {
  Fill(QStringLiteral("LAY"), {{"14"}, {"12.5"}});
  Fill(QStringLiteral("GWM"), {{"14"}, {"12.5"}, {"-3"}});
  EXPECT_DOUBLE_EQ(Obj->TABLES_GetMaxTableDepth(2), 12.5);
  EXPECT_DOUBLE_EQ(Obj->TABLES_GetMaxTableDepth(QStringLiteral("GWM")), 14);
  EXPECT_DOUBLE_EQ(Obj->TABLES_GetMaxTableDepth(QStringLiteral("SRC")), 0);
  Fill(QStringLiteral("LAY"), {{""}});
  EXPECT_DOUBLE_EQ(Obj->TABLES_GetMaxTableDepth(2), 0) << "a last layer without depth";
}

TEST_F(VorlixObjectTableData, DummyObjectFillsEveryStructureByFieldType) {
  Fill(QStringLiteral("SRC"), {{"x"}});
  TVClass_FieldDefs* fields = Obj->TABLES_FindDataStructure(QStringLiteral("GEN"))->GetFieldDefs();
  fields->AddField(QStringLiteral("BORN"), QStringLiteral("D"), 10, 0);
  fields->AddField(QStringLiteral("NOTE"), QStringLiteral("M"), 10, 0);
  fields->AddField(QStringLiteral("STAMP"), QStringLiteral("S"), 10, 0);
  Obj->TABLES_CreateDummyRecordWithData();
  ASSERT_EQ(Obj->DataTables()->Count(), 6);
  const TVClass_Table* general = Obj->TABLES_FindTable(QStringLiteral("GEN"));
  ASSERT_EQ(general->GetRecordCount(), 1);
  EXPECT_EQ(Value(general, 0, "PRJ_ID"), QStringLiteral("A"));
  EXPECT_EQ(Value(general, 0, "LOCID"), QStringLiteral("1"));
  EXPECT_EQ(Value(general, 0, "BORN"), QStringLiteral("03.01.1964"));
  EXPECT_EQ(Value(general, 0, "NOTE"), QStringLiteral("B"));
  EXPECT_TRUE(Value(general, 0, "STAMP").isEmpty());
  EXPECT_EQ(Obj->TABLES_FindTable(QStringLiteral("SRC"))->GetRecordCount(), 1);
}

TEST_F(VorlixObjectTableData, InvestigationFieldNamesAndPrimarySign) {
  TVClass_FieldDefs* sampleFields =
      Obj->TABLES_FindDataStructure(QStringLiteral("SMP"))->GetFieldDefs();
  sampleFields->AddField(QStringLiteral("KIND"), QStringLiteral("C"), 10, 0);
  sampleFields->Field(3)->GetField_LongLocalizeStrings()->SetString(
      TResourceLanguage::vstr_automatic, QStringLiteral("Sample kind"));
  sampleFields->Field(3)->SetItemOption(6, 2, true); // primary sign

  auto texts = [](const TVorlixStringObjects& AList) {
    QStringList result;
    for (const TVorlixStringObject& item : AList)
      result << item.Text;
    return result;
  };
  TVorlixStringObjects list;
  EXPECT_EQ(Obj->TABLES_GetINVTabFieldNames(9, list, {}, 2), QStringLiteral("Sample kind"));
  EXPECT_EQ(texts(list), (QStringList{"INVID[INVID]", "Sample kind[KIND]"}));

  list.clear();
  EXPECT_TRUE(Obj->TABLES_GetINVTabFieldNames(1, list, {}, 5).isEmpty());
  EXPECT_EQ(texts(list), (QStringList{"PRJ_ID[PRJ_ID]", "LOCID[LOCID]", "LONGNAME[LONGNAME]"}));
  EXPECT_TRUE(Obj->TABLES_GetINVTabFieldNames(8, list, {}, 0).isEmpty());
  EXPECT_EQ(list.size(), 3) << "types without a structure leave the list";
}

TEST_F(VorlixObjectTableData, AnotherObjectTypeTakesGeneralDataAndTablesByName) {
  auto source = TVClass_VorlixObject::Empty_Create();
  source->VorlixObjectDefinitions()->AssignClass(Defs());
  source->Params()->SetProjectID(QStringLiteral("PRJ009"));
  source->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B 9"), true, false);
  TVClass_Table* sourceTable = source->TABLES_TableNeeded(QStringLiteral("SRC"));
  TVClass_Record* record = sourceTable->AppendRecord();
  record->SetValue(0, QStringLiteral("PRJ009"));
  record->SetValue(2, QStringLiteral("a1"));

  Obj->TABLES_AssignMapObjectType(source.get(), true);
  EXPECT_EQ(Obj->GENDATA_GetLongName(), QStringLiteral("B 9"));
  const TVClass_Table* copied = Obj->TABLES_FindTable(QStringLiteral("SRC"));
  ASSERT_NE(copied, nullptr);
  ASSERT_EQ(copied->GetRecordCount(), 1);
  EXPECT_EQ(Value(copied, 0, "A"), QStringLiteral("a1"));
  EXPECT_TRUE(Value(copied, 0, "PRJ_ID").isEmpty()) << "key fields are never copied by name";
  EXPECT_EQ(sourceTable->GetRecordCount(), 0) << "the source records were cleared";
}

} // namespace
