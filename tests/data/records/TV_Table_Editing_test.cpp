#include "data/records/TV_Table.h"

#include "core/VorlixIDList.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryCode.h"
#include "schema/dictionaries/TV_DictionaryParams.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "util/VorlixFormatSettings.h"
#include "VorlixUnitFixture.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TVClass_Table>
MakeTable(const QString& ADescriptor, quint16 ATableType,
          const QList<std::tuple<QString, QString, int, int>>& AFields) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  table->SetDataDescriptor(ADescriptor);
  table->GetTableStructure()->GetDescription()->SetTab_Type(ATableType);
  table->GetTableStructure()->GetDescription()->SetTab_Desc(ADescriptor);
  TVClass_FieldDefs* fields = table->GetTableStructure()->GetFieldDefs();
  for (const auto& [name, type, length, decimals] : AFields)
    fields->AddField(name, type, length, decimals);
  for (qint32 i = 0; i < fields->Count(); ++i)
    fields->Field(i)->PrepareValidationOptions();
  return table;
}

// Decimal comma and year-first dates while a test runs.
class TableEditingTest : public ::testing::Test {
protected:
  void SetUp() override {
    FPrevious = FormatSettings();
    TVorlixFormatSettings settings;
    settings.DecimalSeparator = u',';
    settings.ShortDateFormat = "yyyy/mm/dd";
    settings.DateSeparator = u'-';
    SetFormatSettings(settings);
    InitDateOrder();
  }
  void TearDown() override {
    SetFormatSettings(*FPrevious);
    SetSystemDictionaryRegistration(nullptr);
  }

private:
  std::shared_ptr<const TVorlixFormatSettings> FPrevious;
};

} // namespace

TEST_F(TableEditingTest, NumbersShowTheFieldsDecimalsWithTheLocaleSeparator) {
  auto table = MakeTable("T", 0, {{"VALUE", "N", 8, 2}, {"COUNT", "N", 4, 0}, {"NOTE", "C", 9, 0}});
  TVClass_Record* record = table->AppendRecord();
  record->SetValue(0, "1.236");
  record->SetValue(1, "12");
  record->SetValue(2, "a.b");
  // The field keeps full decimals (a real field), so the edit control shows all of them.
  EXPECT_EQ(table->Edit_ContentToDisplayControl(record, 0), "1,24");
  EXPECT_EQ(table->Edit_ContentToEditControl(record, 0), "1,236");
  record->SetValue(0, "1.2");
  EXPECT_EQ(table->Edit_ContentToEditControl(record, 0), "1,20");
  EXPECT_EQ(table->Edit_ContentToEditControl(record, 1), "12");
  EXPECT_EQ(table->Edit_ContentToEditControl(record, 2), "a.b");
  EXPECT_EQ(table->Edit_ContentToDisplayControl(record, 2), "a.b");
  EXPECT_EQ(table->Edit_ContentToDisplayControl(record, 5), "");

  table->GetTableStructure()->GetDescription()->AllwaysShowContentDecimals = true;
  record->SetValue(0, "1.236");
  EXPECT_EQ(table->Edit_ContentToDisplayControl(record, 0), "1,236");
}

TEST_F(TableEditingTest, NumbersAreEditedInTheUsersUnit) {
  TUnitSystemScope units;
  auto table = MakeTable("T", 0, {{"DEPTH", "N", 20, 2}});
  TVClass_FieldDef* depth = table->GetFieldDefs()->Field(0);
  depth->SetField_Unit("m");
  depth->SetUserEditUnitSymbol("cm");
  TVClass_Record* record = table->AppendRecord();
  record->SetValue(0, "1.5");
  EXPECT_EQ(table->Edit_ContentToEditControl(record, 0), "150,00");
  QList<qint32> updated;
  EXPECT_FALSE(table->Edit_ContentFromControl(record, 0, "150", 0, updated));
  EXPECT_TRUE(table->Edit_ContentFromControl(record, 0, "250,5", 0, updated));
  EXPECT_EQ(record->GetValue(0), "2.505");
}

TEST_F(TableEditingTest, TimeStampsGoBetweenStoredAndLocaleForm) {
  auto table = MakeTable("T", 0, {{"TAKEN", "S", 23, 0}, {"SMPTIME", "C", 5, 0}});
  TVClass_Record* record = table->AppendRecord();
  record->SetValue(0, "24.12.2020 08:30:00.000");
  EXPECT_EQ(table->Edit_ContentToEditControl(record, 0), "2020-12-24 08:30:00");
  QList<qint32> updated;
  EXPECT_FALSE(table->Edit_ContentFromControl(record, 0, "2020-12-24 08:30:00", 0, updated));
  EXPECT_TRUE(table->Edit_ContentFromControl(record, 0, "2020-12-25 09:15", 0, updated));
  EXPECT_EQ(record->GetValue(0), "25.12.2020 09:15:00.000");
  // A time that does not read is left out rather than stored broken.
  EXPECT_TRUE(table->Edit_ContentFromControl(record, 0, "2020-12-26 xx", 0, updated));
  EXPECT_EQ(record->GetValue(0), "26.12.2020");

  // A time control hands over midnight as a value: an empty field still changes.
  EXPECT_TRUE(table->Edit_ContentFromControl(record, 1, "", 3.0, updated));
  EXPECT_EQ(record->GetValue(1), "00:00");
  EXPECT_FALSE(table->Edit_ContentFromControl(record, 1, "", 5.0, updated));
  EXPECT_TRUE(table->Edit_ContentFromControl(record, 1, "", 5.5, updated));
  EXPECT_EQ(record->GetValue(1), "12:00");
}

TEST_F(TableEditingTest, ControlTextsAreStoredOnlyWhenTheyChange) {
  auto table = MakeTable("T", 0, {{"VALUE", "N", 8, 2}, {"DAY", "D", 10, 0}, {"NOTE", "C", 9, 0}});
  TVClass_Record* record = table->AppendRecord();
  record->SetValue(0, "1.5");
  QList<qint32> updated;
  EXPECT_FALSE(table->Edit_ContentFromControl(record, 0, "1,50", 0, updated));
  EXPECT_TRUE(updated.isEmpty());
  EXPECT_TRUE(table->Edit_ContentFromControl(record, 0, "2,5  ", 0, updated));
  EXPECT_EQ(record->GetValue(0), "2.5");
  EXPECT_EQ(record->RecordState(), trst_update);
  EXPECT_TRUE(table->Edit_ContentFromControl(record, 0, "", 0, updated));
  EXPECT_EQ(record->GetValue(0), "");
  EXPECT_EQ(updated, QList<qint32>{0});

  EXPECT_TRUE(table->Edit_ContentFromControl(record, 1, "2020-12-24", 0, updated));
  EXPECT_EQ(record->GetValue(1), "24.12.2020");
  EXPECT_EQ(table->Edit_ContentToEditControl(record, 1), "2020-12-24");
  EXPECT_TRUE(table->Edit_ContentFromControl(record, 1, "1899-12-30", 0, updated));
  EXPECT_EQ(record->GetValue(1), "");
  // A date control hands its value over directly.
  EXPECT_TRUE(table->Edit_ContentFromControl(record, 1, "", 44000.75, updated));
  EXPECT_EQ(record->GetValue(1), "18.06.2020");
  EXPECT_FALSE(table->Edit_ContentFromControl(record, 1, "", 44000.25, updated));

  EXPECT_TRUE(table->Edit_ContentFromControl(record, 2, "text ", 0, updated));
  EXPECT_EQ(record->GetValue(2), "text");
  EXPECT_EQ(updated, (QList<qint32>{0, 1, 2}));

  table->GetFieldDefs()->Field(2)->ValidateOptions()->SetValidateFieldIsReadOnly(true);
  EXPECT_FALSE(table->Edit_ContentFromControl(record, 2, "other", 0, updated));
  EXPECT_EQ(record->GetValue(2), "text");
}

TEST_F(TableEditingTest, DependentFieldsFollowTheChangedField) {
  auto log = MakeTable(
      "V1BORLOG", 0, {{"WDMETHOD", "C", 10, 0}, {"WLM1", "C", 10, 0}, {"WATERDEPTH", "C", 10, 0}});
  TVClass_Record* record = log->AppendRecord();
  record->SetValue(1, "3.5");
  record->SetValue(0, "WLM1");
  QList<qint32> calculated;
  QString message;
  log->Edit_FieldContentChanged(record, 0, calculated, message);
  EXPECT_EQ(record->GetValue(2), "3.5");
  EXPECT_EQ(calculated, QList<qint32>{2});
  record->SetValue(1, "4.0");
  log->Edit_FieldContentChanged(record, 1, calculated, message);
  EXPECT_EQ(record->GetValue(2), "4.0");
  record->SetValue(0, "");
  log->Edit_FieldContentChanged(record, 0, calculated, message);
  EXPECT_EQ(record->GetValue(2), "");
  EXPECT_EQ(calculated, QList<qint32>{2});

  auto site = MakeTable("shstdagd", 0, {{"ZCOORDB", "N", 8, 2}, {"GHOEHE", "N", 8, 2}});
  TVClass_Record* point = site->AppendRecord();
  point->SetValue(0, "12.5");
  site->Edit_FieldContentChanged(point, 0, calculated, message);
  EXPECT_EQ(point->GetValue(1), "12.5");
  point->SetValue(0, "13");
  site->Edit_FieldContentChanged(point, 0, calculated, message);
  EXPECT_EQ(point->GetValue(1), "12.5");

  auto samples = MakeTable("SEDSMP", 9, {{"INVZBEG", "N", 8, 2}, {"INVZEND", "N", 8, 2}});
  TVClass_Record* sample = samples->AppendRecord();
  sample->SetValue(0, "1.5");
  samples->Edit_FieldContentChanged(sample, 0, calculated, message);
  EXPECT_EQ(sample->GetValue(1), "1.5");
  EXPECT_TRUE(message.isEmpty());
}

TEST_F(TableEditingTest, CodesFillTheirLongTextCutToTheField) {
  auto layers = MakeTable("EL", 6, {{"ELCODE", "C", 30, 0}, {"ELTYP", "C", 8, 0}});
  layers->GetFieldDefs()->Field(0)->SetField_Dic("ELCODES");
  layers->GetFieldDefs()->Field(0)->SetDictionaryInputType(TVAL_InpFldType::TVKK_EditK);
  TVClass_Record* record = layers->AppendRecord();
  record->SetValue(0, "Filter gravel   [FG]");
  QList<qint32> calculated;
  QString message;
  layers->Edit_FieldContentChanged(record, 0, calculated, message);
  EXPECT_EQ(record->GetValue(1), "Filter g");
  EXPECT_EQ(record->RecordState(), trst_update);
}

TEST_F(TableEditingTest, DuplicatedRecordsLoseTheirIdentity) {
  auto samples = MakeTable(
      "SEDSMP", 9, {{"INVID", "C", 16, 0}, {"VORLIXGUID", "C", 38, 0}, {"NAME", "C", 9, 0}});
  for (const char* name : {"a", "b"}) {
    TVClass_Record* record = samples->AppendRecord();
    record->SetValue(0, "ABCDEF0001xyz123");
    record->SetValue(1, "{GUID}");
    record->SetValue(2, name);
  }
  samples->Edit_AfterRecordDuplicate(samples->GetRecord(0));
  EXPECT_EQ(samples->GetRecord(0)->GetValue(0), "");
  EXPECT_EQ(samples->GetRecord(0)->GetValue(1), "");
  EXPECT_EQ(samples->GetRecord(0)->GetValue(2), "a");
  EXPECT_EQ(samples->GetRecord(1)->GetValue(0), "ABCDEF0001xyz123");
  samples->Edit_AfterRecordsDuplicate();
  EXPECT_EQ(samples->GetRecord(1)->GetValue(0), "");

  auto master =
      MakeTable("M", 1, {{"INVID", "C", 16, 0}, {"VORLIXGUID", "C", 38, 0}, {"NR", "C", 9, 0}});
  master->GetFieldDefs()->Field(2)->SetIsLocVarClearField(true);
  TVClass_Record* record = master->AppendRecord();
  record->SetValue(0, "ABCDEF0001xyz123");
  record->SetValue(1, "{GUID}");
  record->SetValue(2, "7");
  master->BeforeDuplicateObject();
  EXPECT_EQ(record->GetValue(0), "ABCDEF0001xyz123");
  EXPECT_EQ(record->GetValue(1), "");
  EXPECT_EQ(record->GetValue(2), "");
}

TEST_F(TableEditingTest, SampleTestIdsNumberByTypeAndDepth) {
  SetSystemDictionaryRegistration(TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>());
  const QStringList lines{"BP\tCore sample\tBP", "SP\tSpoon sample\tSP", "W\tWater\tW"};
  TVClass_Dictionary* dictionary =
      SystemDictionaryRegistration()->CreateInMemDic("%IMDTEST", "Tests", 1, &lines);
  auto* type = dictionary->TypeParams()->AddClassToCollection<TVClass_DictionaryTypeParam>();
  type->SetTypeID(4);
  type->TypeTypes()->Types()->AddID(TVClass_DictionaryTypeParam::SubNumberingTypeID);
  dictionary->TypeParams()->AddClassToCollection<TVClass_DictionaryTypeParam>()->SetTypeID(5);
  const auto setType = [&](const char* ACode, qint32 AType) {
    dictionary->Codes()->SEARCH_SearchCode(ACode, false)->CodeTypes()->Types()->AddIDs({AType});
  };
  setType("BP", 4);
  setType("SP", 4);
  setType("W", 5);

  auto table = MakeTable(
      "V1SAMPLE", 9, {{"TESTTYPE", "C", 10, 0}, {"INVNAME", "C", 10, 0}, {"INVZBEG", "N", 8, 2}});
  table->GetFieldDefs()->Field(0)->SetField_Dic("%IMDTEST");
  const QList<QStringList> rows{{"BP", "1", "1"},  {"SP", "2", "2"}, {"BP", "3", "5"},
                                {"SP", "3A", "5"}, {"BP", "4", "6"}, {"W", "9", "8"}};
  for (const QStringList& row : rows) {
    TVClass_Record* record = table->AppendRecord();
    for (qint32 i = 0; i < row.size(); ++i)
      record->SetValue(i, row[i]);
  }
  TVClass_Record* fresh = table->AppendRecord();
  fresh->SetValue(0, "BP");
  fresh->SetValue(2, "5");
  EXPECT_EQ(table->Edit_GetNewV1TestID(fresh), "3B");
  fresh->SetValue(2, "7");
  EXPECT_EQ(table->Edit_GetNewV1TestID(fresh), "5");
  fresh->SetValue(2, "6");
  EXPECT_EQ(table->Edit_GetNewV1TestID(fresh), "4A");
  // Water samples have no sub-numbering and are counted on their own.
  fresh->SetValue(0, "W");
  fresh->SetValue(2, "8");
  EXPECT_EQ(table->Edit_GetNewV1TestID(fresh), "1");
  fresh->SetValue(0, "");
  EXPECT_EQ(table->Edit_GetNewV1TestID(fresh), "");

  // A new depth fills the first gap of the type's numbers through the dependent fields.
  table->GetRecord(2)->SetValue(1, "7");
  table->GetRecord(3)->SetValue(1, "7A");
  fresh->SetValue(0, "BP");
  fresh->SetValue(2, "9");
  QList<qint32> calculated;
  QString message;
  table->Edit_FieldContentChanged(fresh, 2, calculated, message);
  EXPECT_EQ(fresh->GetValue(1), "3");
  EXPECT_EQ(calculated, QList<qint32>{1});
}

TEST_F(TableEditingTest, DictionaryRowsOfDependentFields) {
  SetSystemDictionaryRegistration(TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>());
  const QStringList sheets{"3512_5634\tSheet north"};
  SystemDictionaryRegistration()->CreateInMemDic("SHDGK5R", "Sheets", 1, &sheets);
  const QStringList towns{"K1\tKassel", "F2\tFulda"};
  SystemDictionaryRegistration()->CreateInMemDic("%IMDTOWN", "Towns", 1, &towns);

  auto site = MakeTable("SHSTDAGD", 1,
                        {{"XCOORD", "N", 12, 2}, {"YCOORD", "N", 12, 2}, {"DGK5", "C", 9, 0}});
  TVClass_Record* point = site->AppendRecord();
  QList<qint32> calculated;
  QString message;
  const struct {
    const char *X, *Y, *Sheet;
    bool Message;
  } cases[] = {
      {"3512500", "5634100", "3512_5634", false},
      {"0", "5634100", "", false},
      {"3600000", "5634100", "", true},
  };
  for (const auto& c : cases) {
    point->SetValue(0, c.X);
    point->SetValue(1, c.Y);
    point->SetValue(2, "");
    message.clear();
    site->Edit_FieldContentChanged(point, 1, calculated, message);
    EXPECT_EQ(point->GetValue(2), c.Sheet) << c.X;
    EXPECT_EQ(message, c.Message ? "The DGK 5 could not be calculated; please enter per Hand." : "")
        << c.X;
  }

  auto project = MakeTable("ABDBSEP3", 1, {{"GEMEINDESL", "C", 9, 0}, {"GEMEINDE", "C", 30, 0}});
  project->GetFieldDefs()->Field(0)->SetField_Dic("%IMDTOWN");
  TVClass_Record* record = project->AppendRecord();
  record->SetValue(0, "F2");
  calculated.clear();
  project->Edit_FieldContentChanged(record, 0, calculated, message);
  EXPECT_EQ(record->GetValue(1), "Fulda");
  EXPECT_EQ(calculated, QList<qint32>{1});
}
