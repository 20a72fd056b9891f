#include "data/records/TV_Table.h"

#include "data/records/TV_CompList.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"

#include "VorlixUnitFixture.h"
#include <gtest/gtest.h>

namespace {

// Measurements with a length parameter in cm and one in m.
std::unique_ptr<TVClass_Table> MeasurementTable() {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  TVClass_FieldDefs* fields = table->GetTableStructure()->GetFieldDefs();
  fields->AddField("INVID", "C", 40, 0);
  fields->AddField("PB", "N", 12, 3)->SetField_Unit("cm");
  fields->AddField("CD", "N", 12, 3)->SetField_Unit("m");
  fields->AddField("ZN", "N", 12, 3)->SetField_Unit("K");
  return table;
}

// Lists "Class 1" to "Class 3" with PB limits of 10, 20 and 40 cm; the second has a short name.
std::unique_ptr<TVClass_CompListGroup> RisingLists() {
  auto group = TV_Vorlix::CreateRoot<TVClass_CompListGroup>();
  const double limits[] = {10, 20, 40};
  for (int i = 0; i < 3; ++i) {
    TVClass_CompList* list = group->CompLists()->AddList(QString("Class %1").arg(i + 1));
    list->CompListFields()->AddField("PB", limits[i], "cm");
  }
  group->CompLists()->List(1)->SetShort("C2");
  return group;
}

} // namespace

TEST(TableCompList, ClassificationAgainstRisingLimits) {
  TUnitSystemScope units;
  auto table = MeasurementTable();
  auto group = RisingLists();
  const struct {
    QString Value;
    QString Class;
  } cases[] = {{"5", "Class 1"},   {"15", "C2"}, {"20", "C2"}, {"25", "Class 3"},
               {"50", ">Class 3"}, {"0", ""},    {"-5", ""},   {"abc", ""}};
  for (const auto& c : cases) {
    TVClass_Record* record = table->AppendRecord();
    record->SetValue(0, "P1");
    record->SetValue(1, c.Value);
    EXPECT_EQ(table->LISTCOMPARE_ClassificateRecord(group.get(), record), c.Class)
        << c.Value.toStdString();
  }
}

TEST(TableCompList, ClassificationTakesTheHighestClassOverAllValuesAndConvertsUnits) {
  TUnitSystemScope units;
  auto table = MeasurementTable();
  auto group = RisingLists();
  // CD is only in the third list, in mm; 0.05 m is 50 mm, above its 45 mm.
  group->CompLists()->List(2)->CompListFields()->AddField("CD", 45, "mm");
  TVClass_Record* record = table->AppendRecord();
  record->SetValue(1, "15");
  record->SetValue(2, "0.05");
  EXPECT_EQ(table->LISTCOMPARE_ClassificateRecord(group.get(), record), ">Class 3");
  record->SetValue(2, "0.04");
  EXPECT_EQ(table->LISTCOMPARE_ClassificateRecord(group.get(), record), "C2");

  // A parameter in no list leaves the record unclassified.
  TVClass_Record* other = table->AppendRecord();
  other->SetValue(3, "300");
  EXPECT_EQ(table->LISTCOMPARE_ClassificateRecord(group.get(), other), "");
  // A unit that does not convert into the list's unit.
  group->CompLists()->List(0)->CompListFields()->AddField("ZN", 1, "cm");
  EXPECT_EQ(table->LISTCOMPARE_ClassificateRecord(group.get(), other), "Unit Error");
}

TEST(TableCompList, ExceedanceRowsOfOneList) {
  TUnitSystemScope units;
  auto measurements = MeasurementTable();
  auto group = TV_Vorlix::CreateRoot<TVClass_CompListGroup>();
  TVClass_CompList* list = group->CompLists()->AddList("Limit");
  list->CompListFields()->AddField("PB", 10, "cm");
  list->CompListFields()->AddField("CD", 100, "mm");
  list->CompListFields()->AddField("ZN", 0, "K");
  TVClass_Record* record = measurements->AppendRecord();
  record->SetValue(1, "12");
  record->SetValue(2, "0.1"); // 100 mm: equal, no row
  record->SetValue(3, "5");   // a list value of 0 is no limit

  auto result = TV_Vorlix::CreateRoot<TVClass_Table>();
  result->LISTCOMPARE_CalculateRecord(group.get(), list, record, measurements->GetFieldDefs(),
                                      {"PB", "CD", "ZN", "XX"});
  ASSERT_EQ(result->GetRecordCount(), 1);
  const TVClass_Record* row = result->GetRecord(0);
  EXPECT_EQ(row->GetValue(0), "PB");
  EXPECT_EQ(row->GetValue(2), "10");
  EXPECT_EQ(row->GetValue(3), "cm");
  EXPECT_EQ(row->GetValue(4), "12");
  EXPECT_EQ(row->GetValue(5), "1.2");
  EXPECT_EQ(row->GetValue(6), "20");
  EXPECT_EQ(row->RecordID, 1);

  // Converted into the list unit, with the ratio and the percentage rounded.
  record->SetValue(2, "0.1333333");
  auto exceed = TV_Vorlix::CreateRoot<TVClass_Record>();
  EXPECT_TRUE(result->LISTCOMPARE_CalculateField(group.get(), record,
                                                 measurements->GetFieldDefs()->Field(2), 2,
                                                 list->FIELD_Get("CD"), exceed.get()));
  EXPECT_EQ(exceed->GetValue(4), "133.3333");
  EXPECT_EQ(exceed->GetValue(5), "1.3333");
  EXPECT_EQ(exceed->GetValue(6), "33.33");
  record->SetValue(2, "");
  EXPECT_FALSE(result->LISTCOMPARE_CalculateField(
      group.get(), record, measurements->GetFieldDefs()->Field(2), 2, list->FIELD_Get("CD")));
}
