#include "database/VorlixMemTable.h"

#include "util/VorlixError.h"

#include <gtest/gtest.h>

namespace {

TVorlixMemTable CodeTable() {
  TVorlixMemTable table;
  table.AddFieldDef("CODE", TVorlixMemFieldType::mft_String, 255);
  table.AddFieldDef("NR", TVorlixMemFieldType::mft_Integer);
  return table;
}

} // namespace

TEST(MemTable, RowsCountFromZeroAndConvertToTheFieldType) {
  TVorlixMemTable table = CodeTable();
  table.Open();
  EXPECT_EQ(table.RecNo(), -1);
  EXPECT_TRUE(table.Eof());
  table.AppendRecord({"S", "12"});
  table.AppendRecord({"G"});
  table.AppendRecord({"U", 3});
  ASSERT_EQ(table.RecordCount(), 3);
  EXPECT_EQ(table.RecNo(), 2);

  QStringList seen;
  for (table.First(); !table.Eof(); table.Next())
    seen << table.AsString("code") + "/" + table.Value(1).toString();
  EXPECT_EQ(seen, (QStringList{"S/12", "G/", "U/3"}));
  EXPECT_EQ(table.Value(0, 1).typeId(), QMetaType::LongLong);
  EXPECT_TRUE(table.Value(1, 1).isNull());

  table.SetRecNo(1);
  EXPECT_EQ(table.AsString("CODE"), "G");
  EXPECT_FALSE(table.Value("MISSING").isValid());

  table.Close();
  EXPECT_EQ(table.RecordCount(), 0);
  EXPECT_EQ(table.FieldCount(), 2);
}

TEST(MemTable, RefusesWhatItCannotHold) {
  TVorlixMemTable table = CodeTable();
  EXPECT_THROW(table.AppendRecord({"S"}), EListError);
  EXPECT_THROW(table.AddFieldDef("code", TVorlixMemFieldType::mft_String), EListError);
  table.Open();
  EXPECT_THROW(table.AddFieldDef("MORE", TVorlixMemFieldType::mft_String), EListError);
  EXPECT_THROW(table.AppendRecord({"S", 1, "extra"}), EListError);
  EXPECT_THROW(table.AppendRecord({"S", "twelve"}), EConvertError);
  EXPECT_EQ(table.RecordCount(), 0);
  EXPECT_THROW(table.SetRecNo(0), EArgumentOutOfRangeException);
  EXPECT_THROW(TVorlixMemTable().Open(), EListError);
}

#include "BuilderTestSupport.h"
#include "core/VorlixStringList.h"

namespace {

class MemTableRead : public TProductTest {};
INSTANTIATE_PRODUCTS(MemTableRead);

TEST_P(MemTableRead, ReadsAStatementAndCountsFromZero) {
  FDB->VDO_ExecuteSQL("CREATE TABLE CODES (CODE VARCHAR(10), NR INTEGER, VAL FLOAT)");
  for (const char* code : {"A", "B", "C"})
    FDB->VDO_ExecuteSQL("INSERT INTO CODES (CODE, NR, VAL) VALUES (:P0, :P1, :P2)",
                        {code, int(code[0]), 1.5});
  TVorlixMemTable table;
  table.ReadFullTable("SELECT CODE, NR, VAL FROM CODES ORDER BY CODE", *FDB);
  ASSERT_EQ(table.FieldCount(), 3);
  EXPECT_EQ(table.FieldDef(1).DataType, TVorlixMemFieldType::mft_Integer);
  EXPECT_EQ(table.FieldDef(2).DataType, TVorlixMemFieldType::mft_Float);
  EXPECT_EQ(table.RecordCount(), 3);
  EXPECT_EQ(table.RecNo(), 0);
  table.SetRecNo(2);
  EXPECT_EQ(table.AsString("CODE"), "C");
  EXPECT_EQ(table.Value("NR").toInt(), int('C'));

  TVorlixMemTable empty;
  empty.ReadFullTable("SELECT CODE, NR FROM CODES WHERE CODE = 'none'", *FDB);
  EXPECT_EQ(empty.FieldCount(), 2);
  EXPECT_EQ(empty.RecordCount(), 0);
  EXPECT_EQ(empty.FieldDef(0).Name.toUpper(), "CODE");
}

} // namespace

TEST(MemTable, JSONRoundTripKeepsStructureRowsAndObjects) {
  TVorlixMemTable table = CodeTable();
  table.AddFieldDef("DATA", TVorlixMemFieldType::mft_Blob);
  table.AddFieldDef("VAL", TVorlixMemFieldType::mft_Float);
  table.Open();
  table.AppendRecord({"a\"b", 7, QVariant(), 2.25});
  table.AppendRecord({QString(), 9007199254740993LL});
  auto list = TV_Vorlix::CreateRoot<TVClass_StringList>();
  list->AddItems({"one", "two"});
  table.First();
  table.RecordValueFromVorlixClass(2, *list);
  table.RecordValueFromVorlixClass(0, *list);
  EXPECT_EQ(table.Value(0).toString(), "a\"b") << "a text field takes no object";

  TVorlixMemTable copy;
  copy.LoadFromJSONString(table.SaveToJSONString());
  ASSERT_EQ(copy.FieldCount(), 4);
  EXPECT_EQ(copy.FieldDef(0).Size, 255);
  EXPECT_EQ(copy.FieldDef(2).DataType, TVorlixMemFieldType::mft_Blob);
  ASSERT_EQ(copy.RecordCount(), 2);
  EXPECT_EQ(copy.RecNo(), 0);
  for (qint32 r = 0; r < 2; ++r)
    for (qint32 f = 0; f < 4; ++f)
      EXPECT_EQ(copy.Value(r, f), table.Value(r, f)) << r << "/" << f;

  auto loaded = TV_Vorlix::CreateRoot<TVClass_StringList>();
  copy.RecordValueToVorlixClass(2, *loaded);
  EXPECT_EQ(loaded->GetText(), list->GetText());
  auto untouched = TV_Vorlix::CreateRoot<TVClass_StringList>();
  untouched->AddString("kept");
  copy.RecordValueToVorlixClass(0, *untouched);
  EXPECT_EQ(untouched->Count(), 1);

  EXPECT_THROW(copy.LoadFromJSONString("{\"Fields\": 3}"), EConvertError);
  EXPECT_EQ(copy.RecordCount(), 2) << "a bad text leaves the table as it was";
}

TEST(MemTable, VariantIsEmpty) {
  const struct {
    QVariant Value;
    bool Empty;
  } cases[] = {{QVariant(), true},           {QVariant::fromValue(nullptr), true},
               {QString(), true},            {QString(""), true},
               {QString(" "), false},        {0, false}};
  for (const auto& c : cases)
    EXPECT_EQ(VariantIsEmpty(c.Value), c.Empty) << c.Value.toString().toStdString();
}
