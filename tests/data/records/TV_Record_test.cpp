#include "data/records/TV_Record.h"

#include "data/records/TV_MesValueExtension.h"
#include "data/records/TV_Table.h"
#include "database/VDO_CORE_Commands.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"
#include "util/VorlixFormatSettings.h"

#include <cmath>
#include <gtest/gtest.h>
#include "VorlixFakeTreeView.h"

namespace {

// A table as records see it: a structure and the records as its children.
class TVClass_TestRecordTable : public TV_Vorlix, public IVorlixRecordTable {
  VORLIX_CLASS(TVClass_TestRecordTable, TV_Vorlix)
public:
  std::unique_ptr<TVClass_TableStructure> Structure =
      TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  TVClass_Record* AddRecord() { return AddClassToCollection<TVClass_Record>(); }
  TVClass_TableStructure* RecordTableStructure() const override { return Structure.get(); }
  qint32 RecordIndexOf(const TVClass_Record* ARecord) const override { return IndexOf(ARecord); }
  qint32 MainLayerRecordIndexOf(const TVClass_Record*) const override { return -1; }
};

} // namespace

VORLIX_IMPLEMENT_CLASS(TVClass_TestRecordTable, TV_Vorlix, {})

namespace {

std::unique_ptr<TVClass_TestRecordTable> Table(const QList<QPair<QString, quint8>>& AFields) {
  auto table = TV_Vorlix::CreateRoot<TVClass_TestRecordTable>();
  for (const auto& [name, length] : AFields)
    table->Structure->GetFieldDefs()->AddField(name, "C", length, 0);
  return table;
}

std::unique_ptr<TVClass_Record> Record() { return TV_Vorlix::CreateRoot<TVClass_Record>(); }

QList<qint32> FieldIndexes(const TVClass_Record& ARecord) {
  QList<qint32> result;
  for (qint32 i = 0; i < ARecord.ValueCount(); ++i)
    result.append(ARecord.GetRecordValueAt(i)->FieldIndex);
  return result;
}

double Date(int AYear, int AMonth, int ADay) {
  double date = 0.0;
  EXPECT_TRUE(TryEncodeDate(AYear, AMonth, ADay, date));
  return date;
}

} // namespace

TEST(TV_Record, EmptyTextRemovesValueAndExtension) {
  auto record = Record();
  EXPECT_TRUE(record->IsEmpty());
  record->SetValue(4, "x");
  record->GetValueExtWrite(4)->SetMesChar("<");
  bool below = false;
  EXPECT_EQ(record->GetValue(4, below), "x");
  EXPECT_TRUE(below);
  record->SetValue(4, "");
  EXPECT_TRUE(record->GetValueEmpty(4));
  EXPECT_EQ(record->GetValueExtRead(4), nullptr);
  EXPECT_TRUE(record->IsEmpty());
  // No value, no extension; index -1 and other non-fields change nothing.
  EXPECT_EQ(record->GetValueExtWrite(4), nullptr);
  record->SetValue(-1, "x");
  record->SetValue(70000, "x");
  record->AddValue(4, "");
  EXPECT_TRUE(record->IsEmpty());
  EXPECT_EQ(record->GetValue(-1), QString());
}

TEST(TV_Record, RealTextForms) {
  auto record = Record();
  record->SetValueReal(0, 1234.5678);
  EXPECT_EQ(record->GetValue(0), "1234.5678");
  record->SetValueReal(0, 0.5, 3);
  EXPECT_EQ(record->GetValue(0), "0.500");
  record->SetValueReal(0, 0.5, 3, u',');
  EXPECT_EQ(record->GetValue(0), "0,500");
  record->SetValueRealOrNAN(0, NAN, 2);
  EXPECT_TRUE(record->GetValueEmpty(0));
  record->SetValueRealOrNAN(0, 2.0, 2);
  EXPECT_EQ(record->GetValue(0), "2.00");

  struct TCase {
    const char* Text;
    double Value; // NaN for no number
  } cases[] = {{"0,5", 0.5}, {" 0.5 ", 0.5}, {"-3", -3.0}, {"abc", NAN}, {"", NAN}};
  for (const TCase& c : cases) {
    record->SetValue(1, QString::fromUtf8(c.Text));
    bool ok = true;
    const double value = record->GetValueReal(1, ok);
    if (std::isnan(c.Value)) {
      EXPECT_TRUE(std::isnan(record->GetValueReal(1))) << c.Text;
      EXPECT_FALSE(ok) << c.Text;
      EXPECT_EQ(record->GetValueRealZero(1), 0.0) << c.Text;
    } else {
      EXPECT_EQ(record->GetValueReal(1), c.Value) << c.Text;
      EXPECT_EQ(value, c.Value) << c.Text;
      EXPECT_TRUE(ok) << c.Text;
    }
  }
}

TEST(TV_Record, RoundedAndSignificantReads) {
  auto record = Record();
  struct TCase {
    const char* Text;
    qint32 Decimals;
    double Rounded;
  } cases[] = {{"2.5", 0, 3.0}, {"-2.5", 0, -3.0}, {"1.25", 1, 1.3}, {"1.24", 1, 1.2}};
  for (const TCase& c : cases) {
    record->SetValue(0, QString::fromUtf8(c.Text));
    EXPECT_DOUBLE_EQ(record->GetValueReal(0, c.Decimals), c.Rounded) << c.Text;
  }
  record->SetValue(0, "123.456");
  bool ok = false;
  EXPECT_DOUBLE_EQ(record->GetValueReal(0, 4, ok), 123.5);
  EXPECT_TRUE(ok);
  record->SetValue(0, "x");
  EXPECT_TRUE(std::isnan(record->GetValueReal(0, 4, ok)));
  EXPECT_FALSE(ok);
}

TEST(TV_Record, IntegerReads) {
  auto record = Record();
  struct TCase {
    const char* Text;
    qint32 Value;
  } cases[] = {{" 12 ", 12}, {"12.5", 0}, {"-7", -7}, {"", 0}, {"1a", 0}};
  for (const TCase& c : cases) {
    record->SetValue(0, QString::fromUtf8(c.Text));
    EXPECT_EQ(record->GetValueInt(0), c.Value) << c.Text;
  }
  record->SetValueInt(0, -42);
  EXPECT_EQ(record->GetValue(0), "-42");
}

TEST(TV_Record, DatesTimesAndTimeStamps) {
  auto record = Record();
  const double day = Date(2020, 2, 1);
  record->SetValueDate(0, day);
  EXPECT_EQ(record->GetValue(0), "01.02.2020");
  EXPECT_EQ(record->GetValueDate(0), day);
  record->SetValueDate(0, 0.0);
  EXPECT_TRUE(record->GetValueEmpty(0));
  EXPECT_EQ(record->GetValueDate(0), 0.0);
  record->SetValueTimeStamp(1, day + 0.5);
  EXPECT_EQ(record->GetValue(1), "01.02.2020 12:00:00.000");
  EXPECT_EQ(record->GetValueTimeStamp(1), day + 0.5);
  record->SetValueTimeStamp(1, NAN);
  EXPECT_TRUE(record->GetValueEmpty(1));
  EXPECT_EQ(record->GetValueTimeStamp(1), 0.0);

  // Date and time in two fields: midnight writes the date only.
  record->SetValue(3, "08:00");
  record->SetValueTimeStamp(2, 3, day);
  EXPECT_EQ(record->GetValue(2), "01.02.2020");
  EXPECT_TRUE(record->GetValueEmpty(3));
  record->SetValue(3, "13:45");
  double expected = 0.0;
  ASSERT_TRUE(TryEncodeTime(13, 45, 0, 0, expected));
  EXPECT_DOUBLE_EQ(record->GetValueTimeStamp(2, 3), day + expected);
  record->SetValueTimeStamp(4, 5, day + expected);
  EXPECT_EQ(record->GetValue(5), "13:45");
  EXPECT_DOUBLE_EQ(record->GetValueTime(5), expected);
  // A time that does not read adds nothing.
  record->SetValue(3, "ab:45");
  EXPECT_EQ(record->GetValueTimeStamp(2, 3), day);
  EXPECT_EQ(record->GetValueTimeStamp(2, -1), day);

  record->SetValue(6, "99:99");
  EXPECT_EQ(record->GetValueTime(6), 0.0);
  record->SetValue(6, "31.02.2020 10:00");
  EXPECT_THROW(record->GetValueTimeStamp(6), Exception);
}

TEST(TV_Record, DisplayForms) {
  TVorlixFormatSettings settings;
  settings.DecimalSeparator = u',';
  settings.ShortDateFormat = "yyyy/mm/dd";
  settings.DateSeparator = u'-';
  const auto previous = FormatSettings();
  SetFormatSettings(settings);
  InitDateOrder();
  auto record = Record();
  record->SetValue(0, "1.5");
  record->SetValue(1, "01.02.2020");
  EXPECT_EQ(record->GetValueRealDisplay(0), "1,5");
  EXPECT_EQ(record->GetValueDateDisplay(1), "2020-02-01");
  EXPECT_EQ(record->GetValueDateDisplay(2), QString());
  SetFormatSettings(*previous);
}

TEST(TV_Record, ColumnOperations) {
  auto record = Record();
  for (qint32 field : {2, 3, 5})
    record->SetValueInt(field, field);
  record->RemoveColumn(3);
  EXPECT_EQ(FieldIndexes(*record), QList<qint32>({2, 4}));
  EXPECT_EQ(record->GetValue(4), "5");

  auto mapped = Record();
  for (qint32 field : {0, 1, 7})
    mapped->SetValueInt(field, field);
  mapped->MapValues({2, -1});
  EXPECT_EQ(FieldIndexes(*mapped), QList<qint32>({2}));
  EXPECT_EQ(mapped->GetValue(2), "0");

  auto shifted = Record();
  for (qint32 field : {0, 4, 9})
    shifted->SetValueInt(field, field);
  shifted->RemoveColumns(4);
  EXPECT_EQ(FieldIndexes(*shifted), QList<qint32>({0}));
  shifted->SetValueInt(3, 3);
  shifted->ValuesOffsetFieldIndex(-1);
  // Field 0 has no field below it to move to.
  EXPECT_EQ(FieldIndexes(*shifted), QList<qint32>({2}));
  shifted->Clear();
  EXPECT_TRUE(shifted->IsEmpty());
}

TEST(TV_Record, StateChangesOnlyThroughCheckedWrites) {
  auto record = Record();
  record->SetValue(0, "a");
  record->SetValueReal(1, 2.0);
  EXPECT_EQ(record->RecordState(), trst_read);
  EXPECT_FALSE(record->SetValueCheckUpdate(0, "a"));
  EXPECT_EQ(record->RecordState(), trst_read);
  EXPECT_FALSE(record->SetValueCheckUpdate(-1, "b"));
  EXPECT_EQ(record->RecordState(), trst_read);
  EXPECT_TRUE(record->SetValueCheckUpdate(0, "A"));
  EXPECT_EQ(record->RecordState(), trst_update);
  EXPECT_EQ(record->GetValue(0), "A");

  EXPECT_FALSE(record->ChangeValue(0, "b", false));
  EXPECT_EQ(record->GetValue(0), "A");
  EXPECT_TRUE(record->ChangeValue(0, "b", true));
  EXPECT_TRUE(record->ChangeValue(9, "c", false));
  EXPECT_EQ(record->GetValue(9), "c");
}

TEST(TV_Record, AddRecordValueNeverHidesANewText) {
  auto record = Record();
  record->AddRecordValueInt(0, 5);
  record->AddRecordValueReal(1, 0.25);
  record->AddRecordValueDate(2, Date(2001, 1, 2));
  record->AddRecordValue(0, "6");
  EXPECT_EQ(FieldIndexes(*record), QList<qint32>({0, 1, 2}));
  EXPECT_EQ(record->GetValue(0), "6");
  EXPECT_EQ(record->GetValue(1), "0.25");
  EXPECT_EQ(record->GetValue(2), "02.01.2001");
}

TEST(TV_Record, NamesResolveThroughTheTable) {
  auto table = Table({{"DEPTH", 10}, {"CODE", 10}, {"NOTE", 10}});
  TVClass_Record* record = table->AddRecord();
  TVClass_Record* second = table->AddRecord();
  EXPECT_EQ(record->TableStructure(), table->Structure.get());
  EXPECT_EQ(second->RecordIndex(), 1);
  EXPECT_EQ(second->GetRecordIndex_Intf(), 1);
  EXPECT_EQ(record->FindFieldIndex("code"), 1);
  EXPECT_EQ(record->HasFieldDef(2)->Field_Name(), "NOTE");
  EXPECT_EQ(record->HasFieldDef(3), nullptr);
  record->SetValue(0, "2,5");
  EXPECT_EQ(record->GetValueReal(QString("depth")), 2.5);
  EXPECT_TRUE(record->GetValueEmpty(QString("NOTE")));
  EXPECT_TRUE(record->GetValueEmpty(QString("MISSING")));
  EXPECT_TRUE(record->HasValueForFieldList({"MISSING", "Depth"}));
  EXPECT_FALSE(record->HasValueForFieldList({"NOTE"}));
  record->SetValue(2, "Sandy Clay");
  EXPECT_TRUE(record->FieldsContains("clay", {0, 2}));
  EXPECT_FALSE(record->FieldsContains("clay", {0, 1}));

  auto loose = Record();
  loose->SetValue(0, "1");
  EXPECT_EQ(loose->FindFieldIndex("DEPTH"), -1);
  EXPECT_TRUE(std::isnan(loose->GetValueReal(QString("DEPTH"))));
  EXPECT_FALSE(loose->HasValueForFieldList({"DEPTH"}));
  EXPECT_EQ(loose->RecordIndex(), -1);
  EXPECT_EQ(loose->TableStructure(), nullptr);
}

TEST(TV_Record, JoinedFieldsSplitByFieldLength) {
  auto table = Table({{"TEXT1", 3}, {"TEXT2", 3}, {"OTHER", 9}, {"TEXT3", 5}});
  TVClass_Record* record = table->AddRecord();
  QList<qint32> updated;
  EXPECT_TRUE(record->SetValueJoinedByFieldNameFromControl("TEXT1", "abcdefgh", updated));
  EXPECT_EQ(record->GetValue(0), "abc");
  EXPECT_EQ(record->GetValue(1), "def");
  EXPECT_EQ(record->GetValue(3), "gh");
  EXPECT_EQ(updated, QList<qint32>({0, 1, 3}));
  EXPECT_EQ(record->RecordState(), trst_update);
  EXPECT_EQ(record->GetValueJoinedByFieldNameToControl("TEXT1"), "abcdefgh");

  // The same text again changes nothing; a shorter one clears the rest.
  updated.clear();
  EXPECT_FALSE(record->SetValueJoinedByFieldNameFromControl("TEXT1", "abcdefgh", updated));
  EXPECT_TRUE(updated.isEmpty());
  EXPECT_TRUE(record->SetValueJoinedByFieldNameFromControl("TEXT1", "ab", updated));
  EXPECT_EQ(updated, QList<qint32>({0, 1, 3}));
  EXPECT_EQ(record->GetValueJoinedByFieldNameToControl("TEXT1"), "ab");
  EXPECT_TRUE(record->SetValueJoinedByFieldNameFromControl("OTHER", "plain", updated));
  EXPECT_EQ(record->GetValueJoinedByFieldNameToControl("OTHER"), "plain");
}

TEST(TV_Record, CopyingValuesAndExtensions) {
  auto source = Record();
  source->SetValue(0, "a");
  source->SetValue(1, "b");
  source->GetValueExtWrite(1)->SetMesMethod(3);

  auto record = Record();
  record->SetValue(6, "old");
  record->GetValueExtWrite(6)->SetMesChar("<");
  record->AddValues(source.get(), 3, 5, true);
  EXPECT_EQ(record->GetValue(5), "a");
  EXPECT_EQ(record->GetValue(6), "b");
  EXPECT_EQ(record->GetValueExtRead(6)->MesMethod(), 3);
  EXPECT_EQ(record->GetValueExtRead(6)->MesChar(), QString());
  EXPECT_TRUE(record->GetValueEmpty(7));

  record->CopyValue(source.get(), 1, 9);
  EXPECT_EQ(record->GetValue(9), "b");
  ASSERT_NE(record->GetValueExtRead(9), nullptr);
  EXPECT_NE(record->GetValueExtRead(9), source->GetValueExtRead(1));
  record->CopyValue(source.get(), 4, 9);
  EXPECT_TRUE(record->GetValueEmpty(9));

  auto table = Table({{"B", 5}, {"A", 5}, {"Z", 5}});
  TVClass_Record* named = table->AddRecord();
  named->SetValue(2, "keep");
  auto sourceFields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  sourceFields->AddField("a", "C", 5, 0);
  sourceFields->AddField("b", "C", 5, 0);
  named->AddValuesByName(source.get(), sourceFields.get());
  EXPECT_EQ(named->GetValue(0), "b");
  EXPECT_EQ(named->GetValue(1), "a");
  EXPECT_EQ(named->GetValue(2), "keep");

  auto copy = Record();
  copy->AssignValues(source.get());
  source->GetValueExtWrite(1)->SetMesMethod(4);
  EXPECT_EQ(copy->GetValueExtRead(1)->MesMethod(), 3);
}

TEST(TV_Record, EnumerationFollowsListOrder) {
  auto record = Record();
  record->SetValue(7, "x");
  record->SetValue(2, "y");
  record->GetValueExtWrite(2);
  QStringList seen;
  auto enumerator = record->GetEnumerator();
  while (enumerator->MoveNext()) {
    const TReadVRecValue value = enumerator->Current();
    seen.append(QString::number(value.FieldIndex) + "=" + value.Value +
                (value.ValueExt ? "+" : ""));
  }
  EXPECT_EQ(seen, QStringList({"7=x", "2=y+"}));
  EXPECT_THROW(record->GetRecordValueAt(2), Exception);
}

TEST(TV_Record, DataRecordsOfTheAccessLayer) {
  auto record = Record();
  record->SetValue(3, "c");
  record->SetValue(1, "a");
  TVDO_DF_DataRecord data(17);
  data.ColEntries[9] = "stale";
  record->AssignToDFRecord(data);
  EXPECT_EQ(data.ColEntries, (std::map<qint32, QString>{{1, "a"}, {3, "c"}}));

  TVDO_DF_ExecuteCommand command;
  TVDO_DF_DataRecord* added = record->AddDFRecord(command);
  ASSERT_EQ(command.DataRecords.Count(), 1);
  EXPECT_EQ(added->RecID, 0);
  EXPECT_EQ(added->ColEntries.size(), 2u);

  auto loaded = Record();
  loaded->SetValue(8, "gone");
  TVDO_DF_DataRecord source(42);
  source.ColEntries = {{0, "x"}, {2, ""}, {5, "y"}, {-3, "bad"}};
  loaded->AssignFromDFRecord(source);
  EXPECT_EQ(loaded->RecordID, 42);
  EXPECT_EQ(FieldIndexes(*loaded), QList<qint32>({0, 5}));
}

TEST(TV_Record, StoredRecordKeepsValuesAndExtensions) {
  auto record = Record();
  record->SetValue(0, "12.5");
  record->SetValue(4, "text");
  TMEMClass_MesValueExtension* extension = record->GetValueExtWrite(0);
  extension->SetMesChar("<");
  extension->SetMesComment("lab");
  record->SetRecordState(trst_new);
  record->RecordID = 77;

  TVorlixStream stream;
  record->SaveVorlixClassToStream(stream);
  // The stored form exists only while storing.
  EXPECT_EQ(record->GetObject(1), nullptr);
  EXPECT_EQ(record->ValueCount(), 2);

  stream.SetPosition(0);
  auto loaded = Record();
  loaded->SetValue(9, "before");
  loaded->LoadVorlixClassFromStream(stream);
  EXPECT_EQ(loaded->GetObject(1), nullptr);
  EXPECT_EQ(FieldIndexes(*loaded), QList<qint32>({0, 4}));
  EXPECT_EQ(loaded->GetValue(0), "12.5");
  EXPECT_EQ(loaded->RecordState(), trst_new);
  // Run-time members are not stored.
  EXPECT_EQ(loaded->RecordID, 0);
  ASSERT_NE(loaded->GetValueExtRead(0), nullptr);
  EXPECT_TRUE(loaded->GetValueExtRead(0)->HasBelowChar());
  EXPECT_EQ(loaded->GetValueExtRead(0)->MesComment(), "lab");
  EXPECT_EQ(loaded->GetValueExtRead(4), nullptr);

  EXPECT_TRUE(record->Compare_ClassIdenticalWith(loaded.get()));
  loaded->SetValue(4, "other");
  EXPECT_FALSE(record->Compare_ClassIdenticalWith(loaded.get()));
  EXPECT_EQ(record->GetObject(1), nullptr);
}

TEST(TV_Record, CopiesCarryRunTimeStateButNotTheTag) {
  auto record = Record();
  record->SetValue(1, "v");
  record->GetValueExtWrite(1)->SetMesMethod(2);
  record->RecordID = 5;
  record->RecordSelected = true;
  record->RecordLockType = rlockt_HasDocuments;
  record->SetRecordState(trst_delete);
  int tag = 0;
  record->VorlixTag = &tag;
  record->SetRecordClassData(TV_Vorlix::CreateRoot<TVClass_MesValueExtension>());
  ASSERT_NE(record->RecordClassData(), nullptr);

  auto copy = record->CreateRootClassCopy();
  auto* copied = static_cast<TVClass_Record*>(copy.get());
  EXPECT_EQ(copied->RecordID, 5);
  EXPECT_TRUE(copied->RecordSelected);
  EXPECT_EQ(copied->RecordLockType, rlockt_HasDocuments);
  EXPECT_EQ(copied->RecordState(), trst_delete);
  EXPECT_EQ(copied->VorlixTag, nullptr);
  EXPECT_EQ(copied->GetValueExtRead(1)->MesMethod(), 2);
  EXPECT_NE(copied->GetValueExtRead(1), record->GetValueExtRead(1));

  record->SetRecordClassData(nullptr);
  EXPECT_EQ(record->RecordClassData(), nullptr);
}

TEST(TV_Record, RecordInterfaceOnAPlainRow) {
  TVorlixValueRecord row;
  IVorlixRecord& record = row;
  record.SetValueReal(2, 0.5, 3);
  record.AddRecordValueDateTime(0, Date(2020, 2, 1));
  EXPECT_EQ(row.Values(), QStringList({"01.02.2020 00:00:00.000", "", "0.500"}));
  EXPECT_EQ(record.GetValueReal(2), 0.5);
  EXPECT_EQ(record.FindFieldIndex("A"), -1);
  EXPECT_EQ(record.GetRecordIndex_Intf(), -1);

  TVorlixValueRecord other({"01.02.2020 00:00:00.000", "", "0.5"});
  EXPECT_TRUE(record.CompareRecordValues_Intf(&other, 0, 1));
  EXPECT_FALSE(record.CompareRecordValues_Intf(&other, 0, 2));
  EXPECT_TRUE(record.CompareRecordValues_Intf(&other, 3, 2));
}

TEST(TV_Record, AnAttachedTableIsTheRecordsChildNode) {
  auto record = TV_Vorlix::CreateRoot<TVClass_Record>();
  EXPECT_EQ(record->GetImageIndex(), 506);
  EXPECT_EQ(record->GetFrameClass(nullptr), &TVFrame_SingleRecordView::StaticClass());
  ASSERT_NE(record->GetDisplayCompareFrame(), nullptr);
  EXPECT_EQ(record->GetDisplayCompareFrame()->Name(), "TVFrame_SingleRecordView");

  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  table->SetDataDescriptor("LAYERS");
  record->SetRecordClassData(std::move(table));
  EXPECT_EQ(record->GetImageIndex(), 129);
  TFakeTreeView view;
  record->TreeViewUI_AddRootClassTree(&view);
  const QStringList outline = view.Outline();
  ASSERT_GE(outline.size(), 2);
  EXPECT_EQ(outline[1], "  LAYERS");
  record->TreeViewUI_ClearConnection();
}
