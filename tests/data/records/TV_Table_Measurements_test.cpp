#include "data/records/TV_Table.h"

#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Numbers.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TVClass_Table> MakeTable(const QStringList& AFields,
                                         const QList<QStringList>& ARows, quint16 ATableType = 0) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  for (const QString& name : AFields)
    table->GetTableStructure()->GetFieldDefs()->AddField(name, "C", 40, 0);
  table->GetTableStructure()->GetDescription()->SetTab_Type(ATableType);
  for (const QStringList& row : ARows) {
    TVClass_Record* record = table->AppendRecord();
    for (qint32 i = 0; i < row.size(); ++i)
      record->SetValue(i, row[i]);
  }
  return table;
}

const QStringList SampleFields{"INVID", "SMPID", "SMPNAME", "SMPDATE", "SMPTIME"};

} // namespace

TEST(TableMeasurements, BoundRecordsAroundASearchTime) {
  auto table = MakeTable(SampleFields, {{"A", "1", "", "01.03.2020", "08:00"},
                                        {"A", "2", "", "01.03.2020", "09:00"},
                                        {"B", "3", "", "01.03.2020", "11:00"},
                                        {"A", "4", "", "01.03.2020", "10:00"},
                                        {"A", "5", "", "01.03.2020", "12:00"},
                                        {"A", "6", "", "31.02.2020", "12:00"},
                                        {"A", "7", "", "01.03.2020", "11:00"}});
  double search = 0.0;
  ASSERT_TRUE(TryEncodeDate(2020, 3, 1, search));
  search += 10.0 / 24.0;
  TVClass_Record *before = nullptr, *exact = nullptr, *after = nullptr;
  table->FindBoundRecords(search, "A", before, exact, after);
  EXPECT_EQ(before, table->GetRecord(1));
  EXPECT_EQ(exact, table->GetRecord(3));
  // The first later record in table order, not the nearest; the unreadable date is passed over.
  EXPECT_EQ(after, table->GetRecord(4));

  table->FindBoundRecords(search, "none", before, exact, after);
  EXPECT_EQ(before, nullptr);
  EXPECT_EQ(exact, nullptr);
  EXPECT_EQ(after, nullptr);
}

TEST(TableMeasurements, MultipleMeasurementsOfOneSample) {
  auto table = MakeTable(SampleFields, {{"", "S1", "P", "01.03.2020", "08:00"},
                                        {"", "S2", "P", "01.03.2020", "08:00"},
                                        {"", "S3", "Q", "01.03.2020", "09:00"},
                                        {"", "S4", "P", "01.03.2020", "08:00"},
                                        {"", "S5", "R", "01.03.2020", "09:00"}});
  QStringList list, names;
  table->FindMultipleMesRecords(list, names, false);
  EXPECT_EQ(list, (QStringList{"S1|S2|S4", "S3|S5"}));
  EXPECT_EQ(names, (QStringList{" 01.03.2020 08:00\t(3)", " 01.03.2020 09:00\t(2)"}));

  table->FindMultipleMesRecords(list, names, true);
  EXPECT_EQ(list, (QStringList{"S1|S2|S4"}));
  EXPECT_EQ(names, (QStringList{"P 01.03.2020 08:00\t(3)"}));

  TVorlixObjectRefCollection<TVClass_Record> records;
  table->GetMultipleMesRecords("S4|missing|S1", records);
  ASSERT_EQ(records.Count(), 2);
  EXPECT_EQ(records.At(0), table->GetRecord(3));
  EXPECT_EQ(records.At(1), table->GetRecord(0));

  auto empty = MakeTable(SampleFields, {});
  list = {"old"};
  empty->FindMultipleMesRecords(list, names, false);
  EXPECT_TRUE(list.isEmpty());
}

TEST(TableMeasurements, RecordsOutsideTheInvidListAreRemovedByTableType) {
  const QStringList wanted{"A", "C"};
  auto measurements = MakeTable({"INVID"}, {{"A"}, {"B"}, {"C"}}, 8);
  measurements->RemoveRecordsNotInINVIDList(&wanted, "X");
  ASSERT_EQ(measurements->GetRecordCount(), 2);
  EXPECT_EQ(measurements->GetRecord(1)->GetValue(0), "C");
  measurements->RemoveRecordsNotInINVIDList(nullptr, "X");
  EXPECT_EQ(measurements->GetRecordCount(), 2);

  auto master = MakeTable({"INVID"}, {{"A"}, {"B"}}, 1);
  master->RemoveRecordsNotInINVIDList(&wanted, "C");
  EXPECT_EQ(master->GetRecordCount(), 2);
  master->RemoveRecordsNotInINVIDList(&wanted, "B");
  EXPECT_EQ(master->GetRecordCount(), 0);

  auto other = MakeTable({"INVID"}, {{"B"}}, 2);
  other->RemoveRecordsNotInINVIDList(&wanted, "B");
  EXPECT_EQ(other->GetRecordCount(), 1);
}

TEST(TableMeasurements, LayerRecordRanges) {
  auto table = MakeTable({"VFBEG", "VFEND"}, {{"", "-3"}, {"-1", "2"}, {"", "6"}}, 5);
  const struct {
    qint32 Row;
    bool NullBased, DepthNumb;
    qint32 FromFld;
    bool Result;
    double From, To;
  } cases[] = {
      // Each record holds its top: the bottom is the next record's depth.
      {0, true, false, -1, true, 99, 2},
      {2, true, false, -1, false, 99, 6},
      // Only depths: a layer above the reference level ends at the next depth, at most 0.
      {0, false, false, -1, true, -3, 0},
      {1, false, false, -1, true, 99, 2},
      // With a depth-from field a negative top is taken and the bottom kept.
      {1, false, false, 0, true, -1, 2},
      {2, false, false, 0, true, 99, 6},
      // Numbered depths without a given from field read the structure's: the bottom is cut to 0.
      {1, false, true, -1, true, -1, 0},
      {2, false, true, -1, true, 99, 6},
  };
  for (const auto& c : cases) {
    double from = 99, to = 99;
    EXPECT_EQ(table->CheckLayerRecordRange(table->GetRecord(c.Row), c.Row, c.NullBased, c.DepthNumb,
                                           c.FromFld, 1, from, to),
              c.Result)
        << c.Row;
    EXPECT_EQ(from, c.From) << c.Row << " " << c.FromFld;
    EXPECT_EQ(to, c.To) << c.Row << " " << c.FromFld;
  }
}
