#include "data/records/TV_Table.h"

#include "commands/import/TV_CopyGUIDsDiffs.h"
#include "core/VorlixStringList.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"

#include <gtest/gtest.h>

namespace {

// An item with one property of each row form, and one (a string list) without.
class TVClass_RowItem : public TV_Vorlix {
  VORLIX_CLASS(TVClass_RowItem, TV_Vorlix)
public:
  // The last column is filled by the item itself.
  void CollectionItemToRecord(TObject* ADestinationRecord) const override {
    static_cast<TVClass_Record*>(ADestinationRecord)->SetValue(9, "own:" + GetPVString(1));
  }
  void CollectionItemFromRecord(TObject* ASourceRecord) override {
    SetPVString(7, static_cast<TVClass_Record*>(ASourceRecord)->GetValue(9));
  }
};

class TVClass_RowItems : public TV_Vorlix {
  VORLIX_CLASS(TVClass_RowItems, TV_Vorlix)
public:
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override {
    inherited::GetCollectionClassInfo(AOptions);
    AOptions.CollectionClass = &TVClass_RowItem::StaticClass();
  }
  TVClass_RowItem* Add(const QString& AName, qint32 ACount, double AScale, quint32 ASize) {
    auto* item = static_cast<TVClass_RowItem*>(AddClassToCollection(&TVClass_RowItem::StaticClass()));
    item->SetPVString(1, AName);
    item->SetPVInt32(2, ACount);
    item->SetPVReal(3, AScale);
    item->SetPVWord32(4, ASize);
    return item;
  }
  TVClass_RowItem* At(qint32 AIndex) const {
    return static_cast<TVClass_RowItem*>(CollectionItemClass(AIndex));
  }

protected:
  void InitClassProperties() override {
    inherited::InitClassProperties();
    LoadClassCollection<TVClass_RowItem>();
  }
};

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_RowItem, TV_Vorlix, {
  // ident  type                          default  JSON key
  {1,       VType<TV_PropertyString>,     "",      "Name"},
  {2,       VType<TV_PropertyInt32>,      0,       "Count"},
  {3,       VType<TV_PropertyReal>,       0.0,     "Scale"},
  {4,       VType<TV_PropertyWord32>,     0,       "Size"},
  {5,       VType<TVClass_StringList>,    {},      "Lines"},
  {6,       VType<TV_PropertyString>,     "",      "Note"},
  {7,       VType<TV_PropertyString>,     "",      "FromRow"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_RowItems, TV_Vorlix, {
  {0,       VType<TVClass_RowItem>,       {},      "Item"},
})
// clang-format on

std::unique_ptr<TVClass_RowItems> ThreeItems() {
  auto items = TV_Vorlix::CreateRoot<TVClass_RowItems>();
  items->Add("A", 1, 0.5, 7)->SetPVString(6, "kept A");
  items->Add("B", 2, 1.25, 8)->SetPVString(6, "kept B");
  items->Add("C", 3, 2.0, 9)->SetPVString(6, "kept C");
  return items;
}

} // namespace

TEST(TableCollections, RowsCarryTheListedPropertiesAndWriteBackKeepingTheRest) {
  auto items = ThreeItems();
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  const QList<qint32> columns = {3, 1, 2, 4, 99};
  table->CollectionClassToTable(items.get(), columns);

  ASSERT_EQ(table->GetRecordCount(), 3);
  EXPECT_EQ(table->GetRecord(1)->GetValue(0), "1.25");
  EXPECT_EQ(table->GetRecord(1)->GetValue(1), "B");
  EXPECT_EQ(table->GetRecord(1)->GetValue(2), "2");
  EXPECT_EQ(table->GetRecord(1)->GetValue(3), "8");
  EXPECT_EQ(table->GetRecord(1)->GetValue(4), "") << "an undeclared property leaves its column empty";
  EXPECT_EQ(table->GetRecord(2)->GetValue(9), "own:C") << "the item completes its row";
  EXPECT_EQ(table->GetRecord(0)->VorlixTag, items->At(0));

  // Edit column 1 (names) and append an untagged row.
  for (qint32 i = 0; i < 3; ++i) table->GetRecord(i)->SetValue(1, "N" + QString::number(i));
  TVClass_Record* added = table->AppendRecord();
  added->SetValue(0, "3.5");
  added->SetValue(1, "new");
  added->SetValue(2, "x");
  added->SetValue(3, "12");
  added->SetValue(9, "typed");
  table->CollectionTableToClass(items.get(), columns);

  ASSERT_EQ(items->Count(), 4);
  EXPECT_EQ(items->At(0)->GetPVString(1), "N0");
  EXPECT_EQ(items->At(2)->GetPVString(6), "kept C") << "unlisted properties come from the tag";
  EXPECT_EQ(items->At(2)->GetPVInt32(2), 3);
  EXPECT_EQ(items->At(3)->GetPVString(1), "new");
  EXPECT_DOUBLE_EQ(items->At(3)->GetPVReal(3), 3.5);
  EXPECT_EQ(items->At(3)->GetPVInt32(2), 0) << "an integer that does not read is 0";
  EXPECT_EQ(items->At(3)->GetPVWord32(4), 12u);
  EXPECT_EQ(items->At(3)->GetPVString(6), "") << "an untagged row starts from defaults";
  EXPECT_EQ(items->At(3)->GetPVString(7), "typed");
  for (qint32 i = 0; i < 4; ++i) EXPECT_EQ(table->GetRecord(i)->VorlixTag, items->At(i));
}

TEST(TableCollections, PropertyWithoutRowFormRaisesAndLeavesTheCollection) {
  auto items = ThreeItems();
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  try {
    table->CollectionClassToTable(items.get(), {1, 5});
    FAIL() << "a string list has no row form";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "TV_Table: PropertyType undefined");
  }
  EXPECT_EQ(table->GetRecordCount(), 1) << "the row made before the error stays";

  table->ClearRecords();
  table->CollectionClassToTable(items.get(), {3});
  table->GetRecord(1)->SetValue(0, "abc");
  EXPECT_THROW(table->CollectionTableToClass(items.get(), {3}), Exception);
  ASSERT_EQ(items->Count(), 3) << "a bad row changes nothing";
  EXPECT_DOUBLE_EQ(items->At(1)->GetPVReal(3), 1.25);
}

namespace {

std::unique_ptr<TVClass_Table> NamedGUIDs(const QString& ANameField,
                                         const QList<QPair<QString, QString>>& ARows) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  TVClass_FieldDefs* fields = table->GetTableStructure()->GetFieldDefs();
  fields->AddField(ANameField, "C", 100, 0);
  fields->AddField("VORLIXGUID", "C", 40, 0);
  for (const auto& [name, guid] : ARows) {
    TVClass_Record* record = table->AppendRecord();
    record->SetValue(0, name);
    record->SetValue(1, guid);
  }
  return table;
}

} // namespace

TEST(TableCollections, GUIDCheckListsSharedIdentifiersWithBothNames) {
  auto diffs = TV_Vorlix::CreateRoot<TVClass_CopyGUIDsDiffs>();
  auto own = NamedGUIDs("PRJ_NAME", {{"North", "{1}"}, {"South", "{2}"}, {"Empty", ""}});
  auto other = NamedGUIDs("PRJ_NAME", {{"Elsewhere", "{3}"}, {"", ""}});
  EXPECT_TRUE(own->VorlixGUIDSOK(other.get(), *diffs));
  EXPECT_EQ(diffs->Count(), 0);

  auto shared = NamedGUIDs("PRJ_NAME", {{"Südfeld", "{2}"}});
  EXPECT_FALSE(own->VorlixGUIDSOK(shared.get(), *diffs));
  ASSERT_EQ(diffs->Count(), 1);
  EXPECT_EQ(diffs->Item(0)->GUID(), "{2}");
  EXPECT_EQ(diffs->Item(0)->OwnName(), "South");
  EXPECT_EQ(diffs->Item(0)->SourceName(), "Südfeld");
  EXPECT_FALSE(diffs->Item(0)->IsObject());
  EXPECT_TRUE(diffs->Item(0)->FIsEqualGUID) << "the copy keeps the run-time flag";

  auto objects = NamedGUIDs("LONGNAME", {{"B1", "{2}"}});
  EXPECT_TRUE(own->VorlixGUIDSOK(objects.get(), *diffs)) << "no common name field: nothing to compare";
  auto ownObjects = NamedGUIDs("LONGNAME", {{"B7", "{2}"}});
  diffs->Clear();
  EXPECT_FALSE(ownObjects->VorlixGUIDSOK(objects.get(), *diffs));
  ASSERT_EQ(diffs->Count(), 1);
  EXPECT_TRUE(diffs->Item(0)->IsObject());
}
