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
