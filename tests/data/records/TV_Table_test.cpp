#include "data/records/TV_Table.h"

#include "core/VorlixValidation.h"
#include "data/records/Vorlix_Condition.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

namespace {

// A table of text fields with one record per row of values.
std::unique_ptr<TVClass_Table> MakeTable(const QStringList& AFields,
                                         const QList<QStringList>& ARows = {},
                                         quint16 ATableType = 0) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  for (const QString& name : AFields)
    table->GetTableStructure()->GetFieldDefs()->AddField(name, "C", 40, 0);
  table->GetTableStructure()->GetDescription()->SetTab_Type(ATableType);
  qint32 id = 0;
  for (const QStringList& row : ARows) {
    TVClass_Record* record = table->GetTableData()->AppendRecord(++id, false);
    for (qint32 i = 0; i < row.size(); ++i)
      record->SetValue(i, row[i]);
  }
  return table;
}

QStringList Column(const TVClass_Table& ATable, qint32 AField) {
  QStringList result;
  for (qint32 i = 0; i < ATable.GetRecordCount(); ++i)
    result << ATable.GetRecord(i)->GetValue(AField);
  return result;
}

QList<qint32> Ids(const TVClass_Table& ATable) {
  QList<qint32> result;
  for (qint32 i = 0; i < ATable.GetRecordCount(); ++i)
    result << ATable.GetRecord(i)->RecordID;
  return result;
}

// Conditions over the one field NAME (text) and DEPTH (double).
class TTwoFields : public IVorlixConditionFieldDefs {
public:
  qint32 ConditionFieldIndex(const QString& AUpperName) const override {
    return static_cast<qint32>(QStringList{"NAME", "DEPTH"}.indexOf(AUpperName));
  }
  TVorlixFieldType ConditionFieldType(qint32 AIndex) const override {
    return AIndex == 1 ? vorlft_Double : vorlft_Text;
  }
  void ConditionTreeCodes(qint32, const QString&, QStringList&) const override {}
};

const QList<QStringList> FiveRows{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}};

} // namespace

TEST(TableData, PositionSelectionsKeepOneRecordOrNone) {
  const struct {
    const char* Selection;
    QStringList Kept;
  } cases[] = {
      {"%FIRST+2", {"c"}}, {"%LAST-1", {"d"}}, {"%last", {"e"}},    {"%FIRST", {"a"}},
      {"%LAST-9", {}},     {"%first+7", {}},   {"%FIRST+x", {"a"}}, {"%LAST-x", {"e"}},
  };
  const TTwoFields fields;
  for (const auto& c : cases) {
    auto table = MakeTable({"NAME", "DEPTH"}, FiveRows);
    table->GetTableData()->MakeSelection(&fields, c.Selection, '%', '_');
    EXPECT_EQ(Column(*table, 0), c.Kept) << c.Selection;
  }
}

TEST(TableData, ConditionSelectionFreesRecordsThatFail) {
  const TTwoFields fields;
  auto table = MakeTable({"NAME", "DEPTH"}, FiveRows);
  table->GetTableData()->MakeSelection(&fields, "$DEPTH$ > 2 and $NAME$ <> 'd'", '%', '_');
  EXPECT_EQ(Column(*table, 0), (QStringList{"c", "e"}));

  table->GetTableData()->MakeSelection(&fields, "$DEPTH$ > 100", '%', '_');
  EXPECT_EQ(table->GetRecordCount(), 0);

  auto unchanged = MakeTable({"NAME", "DEPTH"}, FiveRows);
  unchanged->GetTableData()->MakeSelection(&fields, "", '%', '_');
  EXPECT_EQ(unchanged->GetRecordCount(), 5);
}

TEST(TableData, BrokenConditionRaisesWithTheSelectionText) {
  const TTwoFields fields;
  auto table = MakeTable({"NAME", "DEPTH"}, FiveRows);
  try {
    table->GetTableData()->MakeSelection(&fields, "$DEPTH$ > ((", '%', '_');
    FAIL() << "no error";
  } catch (const EVorlixError& e) {
    EXPECT_TRUE(e.Message().contains("Logical condition error:\n\n$DEPTH$ > (("))
        << e.Message().toStdString();
  }
}

TEST(TableData, DuplicateIdsAreRenumberedAndCountAsInserted) {
  auto table = MakeTable({"NAME"}, {{"a"}, {"b"}, {"c"}});
  TVClass_TableData* data = table->GetTableData();
  const QList<qint32> loaded{5, 5, 7};
  for (qint32 i = 0; i < 3; ++i)
    data->Record(i)->RecordID = loaded[i];
  data->RecordIDs_Create();
  EXPECT_TRUE(data->DuplRecIDsLoaded);
  EXPECT_EQ(Ids(*table), (QList<qint32>{1, 2, 3}));
  EXPECT_TRUE(data->RecordIDs.isEmpty());
  data->RecordIDs_SetAllRecordsAsUpdated();
  for (qint32 i = 0; i < 3; ++i)
    EXPECT_TRUE(data->RecordIDs_RecordWasInserted(data->Record(i)));
  EXPECT_FALSE(data->RecordIDs_HasDeletedRecords());
  EXPECT_FALSE(data->RecordIDs_HasUpdatedRecords());
}

TEST(TableData, InsertedUpdatedAndDeletedRecordsAreKeptApart) {
  auto table = MakeTable({"NAME"}, {{"a"}, {"b"}, {"c"}});
  TVClass_TableData* data = table->GetTableData();
  data->RecordIDs_Create();
  EXPECT_FALSE(data->DuplRecIDsLoaded);
  EXPECT_FALSE(data->RecordIDs_HasDelUpdIns());

  data->DeleteRecord(1); // id 2
  EXPECT_TRUE(data->RecordIDs_HasDeletedRecords());
  EXPECT_FALSE(data->RecordIDs_HasUpdatedRecords());

  TVClass_Record* third = table->FindRecordByRecordID(3);
  third->SetRecordState(trst_update);
  EXPECT_TRUE(data->RecordIDs_RecordWasUpdated(third));
  EXPECT_FALSE(data->RecordIDs_RecordWasInserted(third));

  TVClass_Record* added = data->AppendRecord(4, true);
  EXPECT_TRUE(data->RecordIDs_RecordWasInserted(added));
  EXPECT_FALSE(data->RecordIDs_RecordWasUpdated(added));
  EXPECT_TRUE(data->RecordIDs_HasInsertedRecords());

  // After saving, the table starts over from its records as stored.
  table->STATE_ResetUpdateFlags(false, false);
  EXPECT_FALSE(data->RecordIDs_HasDelUpdIns());
  EXPECT_EQ(data->RecordIDs, (QStringList{"1", "3", "4"}));
}

TEST(TableData, FreeRecordIdsAndLayerIds) {
  const struct {
    QList<qint32> Ids;
    qint32 Free;
  } cases[] = {{{1, 2, 4}, 3}, {{2, 3}, 1}, {{}, 1}, {{3, 1, 2}, 4}};
  for (const auto& c : cases) {
    auto table = MakeTable({"NAME"});
    for (qint32 id : c.Ids)
      table->GetTableData()->AppendRecord(id, false);
    EXPECT_EQ(table->GetTableData()->RecordIDs_GetFreeRecordID(), c.Free);
  }
  auto layers = MakeTable({"ID", "CNT"}, {{"1", "0"}, {"3", "0"}, {"3", "1"}, {"-5", "0"}});
  EXPECT_EQ(layers->GetTableData()->LAYER_GetFreeLayerID(0), 4);
  EXPECT_EQ(layers->GetTableData()->LAYER_GetFreeLayerCntr(3, 0, 1), 2);
  EXPECT_EQ(layers->GetTableData()->LAYER_GetFreeLayerCntr(9, 0, 1), 0);
  EXPECT_EQ(MakeTable({"ID"})->GetTableData()->LAYER_GetFreeLayerID(0), 0);
}

TEST(TableData, SearchesAndColumnLists) {
  auto table = MakeTable({"NAME", "DEPTH"}, {{"a", "2"}, {" a", "5"}, {"", "x"}, {"B", "8"}});
  TVClass_TableData* data = table->GetTableData();
  EXPECT_EQ(data->FindRecordIndexByFieldValue(0, QString("b")), -1);
  EXPECT_EQ(data->FindRecordIndexBySameFieldValue(0, "b"), 3);
  EXPECT_EQ(data->FindRecordIndexByFieldValue(1, 5), 1);
  EXPECT_EQ(data->FindRecordIndexByFieldValue(1, 0), 2); // unreadable reads as 0
  EXPECT_EQ(data->FindRecordByFieldValue(1, 8.0), data->Record(3));
  EXPECT_EQ(data->FindRecordByFieldValue(0, "a", 1, -1), nullptr);
  EXPECT_EQ(data->CountThisFieldValue(0, "a"), 1);

  QStringList list;
  EXPECT_EQ(
      data->GetFieldContentList(0, list, {tfclo_trim, tfclo_ignoreempty, tfclo_distinct}, -1, -1),
      2);
  EXPECT_EQ(list, (QStringList{"a", "B"}));
  EXPECT_EQ(data->GetMaxFieldContentLen(0), 2);

  double minValue = 10, maxValue = 0;
  auto depths = MakeTable({"DEPTH"}, {{"2"}, {"5"}, {"8"}});
  depths->GetTableData()->GetMinMaxValue(0, minValue, maxValue);
  EXPECT_EQ(minValue, 2);
  EXPECT_EQ(maxValue, 8);
  EXPECT_EQ(depths->GetTableData()->GetRealContentList(0, 1), "2,5,8");
}

TEST(TableData, MeasurementTimeStampMovesBetweenOneAndTwoFields) {
  auto table = MakeTable({"F0", "F1", "F2", "F3", "SMPDATE", "SMPTIME"},
                         {{"", "", "", "", "01.02.2020", "13:45"}});
  TVClass_TableData* data = table->GetTableData();
  data->CheckTransformMeasurementTimeStamp(false, false);
  EXPECT_EQ(data->Record(0)->GetValue(5), "13:45");
  data->CheckTransformMeasurementTimeStamp(false, true);
  EXPECT_EQ(data->Record(0)->GetValue(4), "01.02.2020 13:45:00.000");
  EXPECT_EQ(data->Record(0)->GetValue(5), "");
  data->CheckTransformMeasurementTimeStamp(true, false);
  EXPECT_EQ(data->Record(0)->GetValue(4), "01.02.2020");
  EXPECT_EQ(data->Record(0)->GetValue(5), "13:45");
}

TEST(Table, ObjectRecordsGetFreeIdsAndUpdateState) {
  auto table = MakeTable({"ID", "KEY", "NAME"}, {{"1"}, {"2"}, {"3"}});
  EXPECT_FALSE(table->ObjectRecordNeeded(1, false, false));
  EXPECT_EQ(table->GetRecordCount(), 3);
  EXPECT_TRUE(table->ObjectRecordNeeded(5, false, false));
  EXPECT_EQ(table->GetRecordCount(), 6);
  EXPECT_EQ(Ids(*table), (QList<qint32>{1, 2, 3, 4, 5, 6}));
  for (qint32 i = 3; i < 6; ++i)
    EXPECT_EQ(table->GetRecord(i)->RecordState(), trst_update);
  EXPECT_TRUE(table->ObjectRecordNeeded(0, true, false));
  EXPECT_EQ(table->GetRecord(0)->RecordID, 7);
}

TEST(Table, DefaultValuesSkipKeysAndFilledFields) {
  auto table = MakeTable({"ID", "KEY", "NAME", "KIND", "MARK"});
  TVClass_FieldDefs* fields = table->GetFieldDefs();
  for (qint32 i = 0; i < 4; ++i)
    fields->Field(i)->SetField_Def("dflt");
  fields->Field(4)->SetField_Def("$%ReadOnlyAfterCreate$");
  TVClass_Record* record = table->AppendRecord();
  record->SetValue(3, "own");
  table->SetDefaultValues(record);
  EXPECT_EQ(Column(*table, 0), QStringList{""});
  EXPECT_EQ(record->GetValue(2), "dflt");
  EXPECT_EQ(record->GetValue(3), "own");
  EXPECT_EQ(record->GetValue(4), "");
}

TEST(Table, SortingByOneAndTwoFields) {
  auto table = MakeTable({"NAME", "DEPTH"}, {{"b", "3"}, {"a", ""}, {"c", "1"}, {"d", "x"}});
  table->SortBySingleField(1, 'N');
  EXPECT_EQ(Column(*table, 0).mid(2), (QStringList{"c", "b"}));
  EXPECT_EQ(Column(*table, 1).mid(2), (QStringList{"1", "3"}));

  auto two = MakeTable({"GROUP", "NAME"}, {{"1", "a"}, {"2", "x"}, {"1", "c"}, {"1", "b"}});
  // As loaded from a database: no SortID decides before the second field.
  for (qint32 i = 0; i < two->GetRecordCount(); ++i)
    two->GetRecord(i)->SortID = 0;
  two->SortByField(0, 1, true, false);
  EXPECT_EQ(Column(*two, 1), (QStringList{"x", "c", "b", "a"}));
}

TEST(Table, EnumeratorFiltersVersionsByTableType) {
  auto versioned =
      MakeTable({"ID", "KEY", "INTV"}, {{"", "", "1"}, {"", "", "2"}, {"", "", "2"}}, 27);
  QList<TVClass_Record*> seen;
  auto enumerator = versioned->Records(2).GetEnumerator();
  while (enumerator->MoveNext())
    seen << enumerator->Current();
  EXPECT_EQ(seen, (QList<TVClass_Record*>{versioned->GetRecord(1), versioned->GetRecord(2)}));

  auto plain = MakeTable({"ID", "KEY", "INTV"}, {{"", "", "1"}, {"", "", "2"}}, 1);
  qint32 count = 0;
  auto all = plain->Records(2).GetEnumerator();
  while (all->MoveNext())
    ++count;
  EXPECT_EQ(count, 2);
}

TEST(Table, EmptyRecordsAndLastEmptyRecords) {
  auto table = MakeTable({"ID", "KEY", "NAME"}, {{"1", "2", ""}, {"1", "", "x"}, {"9", "9", ""}});
  EXPECT_TRUE(table->RecordEmpty(0));
  EXPECT_FALSE(table->RecordEmpty(1));
  EXPECT_TRUE(table->RecordEmpty(nullptr));
  auto empty = MakeTable({"ID", "KEY"}, {{}, {}});
  empty->DeleteLastEmptyRecords();
  EXPECT_EQ(empty->GetRecordCount(), 0);
  auto sounding = MakeTable({"A", "B", "C", "D"}, {{"1", "1", "1", ""}}, 10);
  EXPECT_TRUE(sounding->RecordEmpty(0));
}

TEST(Table, RemovingAColumnMovesLaterValues) {
  auto table = MakeTable({"A", "B", "C"}, {{"1", "2", "3"}});
  table->RemoveColumn(1);
  EXPECT_EQ(table->GetFieldDefs()->Count(), 2);
  EXPECT_EQ(table->GetRecord(0)->GetValue(1), "3");
  auto other = MakeTable({"C", "A"});
  other->AppendTableByStructure(table.get());
  EXPECT_EQ(other->GetRecord(0)->GetValue(0), "3");
  EXPECT_EQ(other->GetRecord(0)->GetValue(1), "1");
  EXPECT_FALSE(other->AppendTable(table.get(), true));
  EXPECT_EQ(other->GetRecordCount(), 1);
}

TEST(Table, LayerRecordsWithComponents) {
  auto table = MakeTable(
      {"ID", "KEY", "LAYERID", "LAYERCNTR", "DEPTHFROM", "DEPTHTO"},
      {{"", "", "1", "0", "", "2"}, {"", "", "3", "0", "", "5"}, {"", "", "3", "1", "", ""}}, 2);
  table->GetTableStructure()->GetDescription()->SetOption(
      TVClass_TableDescription::to_LayerHasComponents, true);
  TVClass_Record* main = table->CreateLayerRecord(-1, false, -1);
  EXPECT_EQ(main->GetValue(2), "4");
  EXPECT_EQ(main->GetValue(3), "0");
  EXPECT_EQ(main->RecordID, 4);
  TVClass_Record* component = table->CreateLayerRecord(3, false, -1);
  EXPECT_EQ(component->GetValue(2), "3");
  EXPECT_EQ(component->GetValue(3), "2");

  EXPECT_EQ(table->GetTypeDependedRecordCount(-1), 3);
  EXPECT_EQ(table->GetTypeDependedRecordCount(3), 2);
  qint32 layerID = 0, mainDS = 0, subDS = 0;
  EXPECT_TRUE(table->FindLayerRecord(1, 2, 3, layerID, mainDS, subDS));
  EXPECT_EQ(subDS, -1);
  EXPECT_TRUE(table->FindLayerRecord(4, 2, 3, layerID, mainDS, subDS));
  EXPECT_EQ(layerID, 3);
  EXPECT_EQ(mainDS, 1);
  EXPECT_EQ(subDS, 1);

  double top = -1, bottom = -1;
  bool topCalculated = false, bottomCalculated = false;
  table->GetLayerTopBottom(table->GetRecord(2), top, bottom, topCalculated, bottomCalculated);
  EXPECT_EQ(top, 2);
  EXPECT_EQ(bottom, 5);
  EXPECT_TRUE(topCalculated);
  EXPECT_TRUE(bottomCalculated);
  EXPECT_EQ(table->GetRecord(2)->MainLayerRecordIndex(), 1);

  table->DeleteObjectRecord(table->GetRecord(1));
  EXPECT_EQ(Column(*table, 2), (QStringList{"1", "4"}));
}

TEST(Table, LayerTopAndBottomWithoutComponents) {
  auto table = MakeTable({"ID", "KEY", "DEPTH"}, {{"", "", "-2"}, {"", "", "3"}, {"", "", "7"}}, 2);
  const struct {
    qint32 Row;
    double Top, Bottom;
  } cases[] = {{0, -2, 0}, {1, 0, 3}, {2, 3, 7}};
  for (const auto& c : cases) {
    double top = 99, bottom = 99;
    table->GetLayerTopBottom(table->GetRecord(c.Row), top, bottom);
    EXPECT_EQ(top, c.Top) << c.Row;
    EXPECT_EQ(bottom, c.Bottom) << c.Row;
  }
}

TEST(Table, FreeIdsInvidAndDetailRecords) {
  auto table = MakeTable({"GRP", "NR", "INVID"}, {{"G", "P-1", "ABCDEF0001xyz123"},
                                                  {"G", "P-2", "ABCDEF0001xyz456"},
                                                  {"G", "P-4", ""},
                                                  {"H", "9", ""}});
  EXPECT_EQ(table->GetFreeID("GRP", "G", "NR", nullptr, false), 5);
  EXPECT_EQ(table->GetFreeID("GRP", "G", "NR", nullptr, true), 3);
  EXPECT_EQ(table->GetFreeID("GRP", "none", "NR", nullptr, false), 1);
  EXPECT_EQ(table->GetFreeID("GRP", "G", "MISSING", nullptr, false), 1);

  table->ChangeINVID("QWERTY", 7);
  EXPECT_EQ(table->GetRecord(0)->GetValue(2), "QWERTY0007xyz123");
  qint32 index = 0;
  EXPECT_EQ(table->FindRecordByINVID("QWERTY0007xyz456", index), table->GetRecord(1));
  EXPECT_EQ(index, 1);

  EXPECT_EQ(table->DetailRecordCount(0, "G"), 3);
  EXPECT_EQ(table->FindDetailRecord(2, 0, "G"), table->GetRecord(2));
  EXPECT_EQ(table->GetDetailRecordIndex(table->GetRecord(3), 0, "G"), -1);
  EXPECT_EQ(table->GetDetailRecordIndex(table->GetRecord(1), 0, "G"), 1);
}

namespace {

struct TValidationCase {
  const char* Content;
  bool TypingValid;
  bool RecordValid;
};

// Runs both checks of field AField on a record holding AContent.
void CheckBoth(TVClass_Table& ATable, qint32 AField, const TValidationCase& ACase) {
  TVClass_Record* record = ATable.AppendRecord();
  record->SetValue(AField, ACase.Content);
  TTV_ValidInfo typing;
  ATable.GetTableStructure()->PrepareValidationInfo(AField, typing);
  QString edit = ACase.Content;
  ATable.Edit_ValidateFieldContent(record, typing, edit);
  EXPECT_EQ(typing.IsValid, ACase.TypingValid) << ACase.Content;
  TTV_ValidInfo stored;
  ATable.GetTableStructure()->PrepareValidationInfo(AField, stored);
  ATable.Edit_ValidateStaticFieldContent(record, stored);
  EXPECT_EQ(stored.IsValid, ACase.RecordValid) << ACase.Content;
  ATable.DeleteObjectRecord(record);
}

} // namespace

TEST(TableValidation, LengthDateAndTimeChecks) {
  auto table = MakeTable({"ID", "KEY"});
  TVClass_FieldDefs* fields = table->GetFieldDefs();
  fields->AddField("NAME", "C", 10, 0);
  fields->AddField("DAY", "C", 20, 0);
  fields->AddField("SMPTIME", "C", 12, 0);
  for (qint32 i = 0; i < fields->Count(); ++i)
    fields->Field(i)->PrepareValidationOptions();
  fields->Field(3)->ValidateOptions()->SetValidateType(TVAL_VType::VPxDate);

  const TValidationCase names[] = {{"abcdefghij", true, true}, {"abcdefghijkl", true, false}};
  for (const auto& c : names)
    CheckBoth(*table, 2, c);
  const TValidationCase days[] = {
      {"29.02.2020", true, true}, {"30.02.2020", true, false}, {"2020-01-01", true, false}};
  for (const auto& c : days)
    CheckBoth(*table, 3, c);
  const TValidationCase times[] = {{"13:45", true, true},
                                   {"13:45:10.250", true, true},
                                   {"25:00", false, false},
                                   {"1:45", false, false}};
  for (const auto& c : times)
    CheckBoth(*table, 4, c);

  TVClass_Record* record = table->AppendRecord();
  record->SetValue(2, "abcdefghijkl");
  TTV_ValidInfo info;
  table->EDIT_ValidateStaticRecordContent(record, {0, 1, 2, 3}, info);
  EXPECT_FALSE(info.IsValid);
  EXPECT_EQ(info.InFieldIndex, 2);
  EXPECT_TRUE(info.ErrorMessage.endsWith("maximum length of 10 characters."))
      << info.ErrorMessage.toStdString();
}

TEST(TableValidation, RequiredReadOnlyAndListFields) {
  auto table = MakeTable({"ID", "KEY", "NAME", "KIND"});
  TVClass_FieldDefs* fields = table->GetFieldDefs();
  for (qint32 i = 0; i < fields->Count(); ++i)
    fields->Field(i)->PrepareValidationOptions();
  fields->Field(2)->SetOption(TVClass_FieldDef::fo_IsRequired, true);
  fields->Field(3)->ValidateOptions()->SetValidateType(TVAL_VType::VStrLV);
  fields->Field(3)->ValidateOptions()->SetDictionaryLongItems({"clay", "sand"});
  TVClass_Record* record = table->AppendRecord();

  TTV_ValidInfo info;
  table->GetTableStructure()->PrepareValidationInfo(2, info);
  table->Edit_ValidateStaticFieldContent(record, info);
  EXPECT_FALSE(info.IsValid);
  EXPECT_TRUE(info.InvalidEmpty);
  EXPECT_TRUE(info.ErrorMessage.endsWith("\n\nAn entry is required here."));

  TVClass_Table::Edit_RequiredCheckSuspended = true;
  TTV_ValidInfo suspended;
  table->GetTableStructure()->PrepareValidationInfo(2, suspended);
  table->Edit_ValidateStaticFieldContent(record, suspended);
  TVClass_Table::Edit_RequiredCheckSuspended = false;
  EXPECT_TRUE(suspended.IsValid);

  fields->Field(2)->ValidateOptions()->SetValidateFieldIsReadOnly(true);
  TTV_ValidInfo readOnly;
  table->GetTableStructure()->PrepareValidationInfo(2, readOnly);
  table->Edit_ValidateStaticFieldContent(record, readOnly);
  EXPECT_TRUE(readOnly.IsValid);
  readOnly.CheckReadOnlyFields = true;
  table->Edit_ValidateStaticFieldContent(record, readOnly);
  EXPECT_FALSE(readOnly.IsValid);

  const TValidationCase kinds[] = {
      {"sand", true, true}, {"Sand", false, false}, {"silt", false, false}};
  for (const auto& c : kinds)
    CheckBoth(*table, 3, c);
}

TEST(TableValidation, EqualDepthsInALayerTableFail) {
  auto table = MakeTable({"ID", "KEY", "DEPTH"}, {{"", "", "2"}, {"", "", "5"}}, 2);
  TVClass_FieldDefs* fields = table->GetFieldDefs();
  for (qint32 i = 0; i < fields->Count(); ++i)
    fields->Field(i)->PrepareValidationOptions();
  TVClass_Record* record = table->GetRecord(1);
  for (const char* depth : {"2", "2.0", "2,0"}) {
    TTV_ValidInfo info;
    table->GetTableStructure()->PrepareValidationInfo(2, info);
    QString edit = depth;
    table->Edit_ValidateFieldContent(record, info, edit);
    EXPECT_FALSE(info.IsValid) << depth;
    EXPECT_EQ(info.ErrorMessage,
              QString("The depth entered (%1) has already been entered for another record. There "
                      "is only one description per depth allowed.")
                  .arg(depth));
  }
  TTV_ValidInfo own;
  EXPECT_TRUE(table->Edit_ValidDuplicateDepths(record, own, "5"));
  EXPECT_TRUE(table->Edit_ValidDuplicateDepths(record, own, "3"));
}

TEST(RecordCompare, DisplayNamesAndComparisonIdsByTableType) {
  auto well =
      MakeTable({"SHORTNAME", "LONGNAME", "XCOORD", "YCOORD"}, {{"B1", "Well 1", "10", "20"}}, 1);
  QString id;
  EXPECT_TRUE(well->GetRecord(0)->CollectionCompareItemID(id));
  EXPECT_EQ(id, "B1Well 1");
  EXPECT_EQ(well->GetRecord(0)->GetUserClassName(), "B1 - Well 1 (x:10 | y:20)");

  auto noCoordinates = MakeTable({"SHORTNAME", "LONGNAME"}, {{"B1", "Well 1"}}, 1);
  EXPECT_EQ(noCoordinates->GetRecord(0)->GetUserClassName(), "B1");

  auto versions = MakeTable({"INTV"}, {{"2"}, {"x"}}, 18);
  EXPECT_EQ(versions->GetRecord(0)->GetUserClassName(), "3. borehole log");
  EXPECT_EQ(versions->GetRecord(1)->GetUserClassName(), "Borehole log");

  auto none = MakeTable({"A"}, {{"a"}}, 12);
  EXPECT_TRUE(none->GetRecord(0)->CollectionCompareItemID(id));
  EXPECT_EQ(id, "");
  auto loose = TV_Vorlix::CreateRoot<TVClass_Record>();
  EXPECT_TRUE(loose->CollectionCompareItemID(id));
  EXPECT_EQ(id, "");
}

TEST(RecordCompare, CombineDifferAndMatch) {
  auto table =
      MakeTable({"A", "B", "C", "D"}, {{"", "a", "b"}, {"", "a", "", "d"}, {"", "A", "", "c"}});
  TVClass_Record* first = table->GetRecord(0);
  EXPECT_TRUE(first->CanCombineRecord(table->GetRecord(1), 1));
  first->CombineRecord(table->GetRecord(1), 1);
  EXPECT_EQ(first->GetValue(3), "d");
  EXPECT_EQ(first->GetValue(2), "b");
  EXPECT_FALSE(first->CanCombineRecord(table->GetRecord(2), 1));
  EXPECT_FALSE(first->CanCombineRecord(table->GetRecord(2), 3));
  EXPECT_TRUE(first->CanCombineRecord(table->GetRecord(2), 4));

  auto left = MakeTable({"X", "A", "B", "C"}, {{"", "a", "b"}, {"", "A", "", "c"}});
  TVorlixIntegerCollection diff;
  left->GetRecord(0)->Compare_GetDifferentFields(left->GetRecord(1), diff);
  EXPECT_EQ(diff.GetAsString(','), "2");

  const struct {
    TVorlixFieldType Type;
    bool CaseSensitive;
    const char* Own;
    const char* Import;
    bool Matches;
  } cases[] = {
      {vorlft_Date, false, "", "", true},
      {vorlft_Date, false, "31.02.2020", "03.03.2020", false},
      {vorlft_Date, false, "03.03.2020", "03.03.2020", true},
      {vorlft_Text, false, "Abc", "aBC", true},
      {vorlft_Text, true, "Abc", "aBC", false},
      {vorlft_Double, false, "2", "2.0", true},
      {vorlft_Double, false, "", "x", true},
      {vorlft_Int, false, "2", "2.0", false},
      {vorlft_Blob, false, "a", "b", true},
  };
  for (const auto& c : cases) {
    auto pair = MakeTable({"V"}, {{c.Own}, {c.Import}});
    TRecordMatchItems items;
    auto item = std::make_unique<TRecordMatchItem>();
    item->DestFieldType = c.Type;
    item->MatchCaseSensitive = c.CaseSensitive;
    items.Add(std::move(item));
    EXPECT_EQ(pair->GetRecord(0)->RecordMatch(pair->GetRecord(1), items), c.Matches)
        << c.Own << " / " << c.Import;
  }
}

TEST(TableEditing, GridFieldsEditableFieldsAndReplacing) {
  auto samples = MakeTable({"ID", "KEY", "INVZBEG", "INVZEND", "NAME"}, {}, 9);
  QList<qint32> grid;
  qint32 fixed = -1;
  samples->EDIT_PrepareGridFields(grid, fixed);
  EXPECT_EQ(grid, (QList<qint32>{0, 1, 2, 3, 4}));
  EXPECT_EQ(fixed, 4);
  QList<qint32> chosen{4, 2};
  samples->EDIT_PrepareGridFields(chosen, fixed);
  EXPECT_EQ(fixed, 0);

  TVClass_FieldDefs* fields = samples->GetFieldDefs();
  for (qint32 i = 0; i < fields->Count(); ++i)
    fields->Field(i)->PrepareValidationOptions();
  fields->Field(1)->ValidateOptions()->SetValidateFieldIsReadOnly(true);
  EXPECT_TRUE(samples->EDIT_CanEditField(0));
  EXPECT_FALSE(samples->EDIT_CanEditField(1));
  EXPECT_FALSE(samples->EDIT_CanEditField(9));
  samples->GetTableStructure()->GetDescription()->SetOption(
      TVClass_TableDescription::to_WriteLocked, true);
  EXPECT_FALSE(samples->EDIT_CanEditField(0));

  EXPECT_FALSE(samples->Edit_ReplaceTableContentInDB());
  samples->GetTableData()->DuplRecIDsLoaded = true;
  EXPECT_TRUE(samples->Edit_ReplaceTableContentInDB());
  EXPECT_TRUE(MakeTable({"ID"}, {}, 27)->Edit_ReplaceTableContentInDB());
}
