#include "data/records/TV_MesValueExtension.h"

#include "core/VorlixResText.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Codes.h"
#include "util/Ext_Str_Numbers.h"

#include <gtest/gtest.h>

TEST(TV_MesValueExtension, LinesByNumberAndTextInColumnOrder) {
  TMEMClass_MesValueExtension extension;
  EXPECT_FALSE(extension.HasData());
  EXPECT_EQ(extension.GetExtMesValText(), QString());

  extension.SetMesMethod(17);
  extension.SetMesChar("<");
  EXPECT_EQ(extension, QStringList({"5=17", "2=<"}));
  EXPECT_TRUE(extension.HasBelowChar());
  EXPECT_TRUE(extension.HasData());
  // Column order, not the order in which the values were set.
  EXPECT_EQ(extension.GetExtMesValText(), "MESCHAR: <\r\nMETHODID: 17");
  EXPECT_EQ(extension.HashCode(), TextHash("MESCHAR: <\r\nMETHODID: 17"));

  extension.SetMesChar("<=");
  EXPECT_FALSE(extension.HasBelowChar());
  extension.SetMesChar("");
  EXPECT_EQ(extension, QStringList({"5=17"}));
}

TEST(TV_MesValueExtension, TypedReads) {
  struct TCase {
    const char* Line;
    qint32 Method;
  } cases[] = {{"5= 12 ", 12}, {"5=1a", 0}, {"5=", 0}, {"5=-4", -4}};
  for (const TCase& c : cases) {
    TMEMClass_MesValueExtension extension;
    extension.append(QString::fromUtf8(c.Line));
    EXPECT_EQ(extension.MesMethod(), c.Method) << c.Line;
  }

  TMEMClass_MesValueExtension extension;
  extension.SetMesDate(0.0);
  EXPECT_EQ(extension.GetExtensionValue(14), QString());
  EXPECT_EQ(extension.MesDate(), 0.0);
  EXPECT_FALSE(extension.HasData());
  double date = 0.0;
  ASSERT_TRUE(TryEncodeDate(2021, 3, 4, date));
  extension.SetMesDate(date);
  EXPECT_EQ(extension.GetExtensionValue(14), "04.03.2021");
  EXPECT_EQ(extension.MesDate(), date);
  extension.SetEditDate(date + 0.5);
  EXPECT_EQ(extension.GetExtensionValue(25), "04.03.2021 12:00:00.000");
  EXPECT_DOUBLE_EQ(extension.EditDate(), date + 0.5);
  // A damaged time stamp reads as none instead of stopping the reader.
  extension.SetExtensionValue(29, "xx.yy");
  EXPECT_EQ(extension.QualiDate(), 0.0);

  TMEMClass_MesValueExtension flagged;
  flagged.SetQualiFlag(-1);
  EXPECT_TRUE(flagged.HasData());
  TMEMClass_MesValueExtension noMethod;
  noMethod.SetMesMethod(0);
  EXPECT_FALSE(noMethod.HasData());
}

TEST(TV_MesValueExtension, StatusTexts) {
  struct TCase {
    const char* Code;
    quint16 TextID;
  } cases[] = {{"1", 6041}, {"2", 6068}, {"3", 6071}, {"4", 6069}, {"5", 6070},
               {"7", 0},    {"x", 0},    {"0", 0},    {"", 0}};
  for (const TCase& c : cases) {
    TMEMClass_MesValueExtension extension;
    extension.SetMesCond(QString::fromUtf8(c.Code));
    EXPECT_EQ(extension.MesCondText(), c.TextID ? LoadResText(c.TextID) : QString()) << c.Code;
  }
  TMEMClass_MesValueExtension validated;
  validated.SetMesCond("3");
  EXPECT_EQ(validated.MesCondText(), "validated");
}

TEST(TV_MesValueExtension, PersistentFormRoundTrip) {
  double stamp = 0.0;
  ASSERT_TRUE(TryEncodeDate(2020, 2, 1, stamp));
  TMEMClass_MesValueExtension list;
  list.SetMesChar("<");
  list.SetMesMethod(9);
  list.SetMesComment("checked");
  list.SetMesMature(stamp);
  list.SetQualiDate(stamp + 0.25);
  list.SetQualiFlag(2);

  auto persistent = TV_Vorlix::CreateRoot<TVClass_MesValueExtension>();
  persistent->AssignMEM2ClassItems(list);
  EXPECT_EQ(persistent->MesChar(), "<");
  EXPECT_EQ(persistent->MesMethod(), 9);
  EXPECT_EQ(persistent->MesMature(), stamp);
  EXPECT_DOUBLE_EQ(persistent->QualiDate(), stamp + 0.25);
  EXPECT_EQ(persistent->QualiFlag(), 2);
  EXPECT_EQ(persistent->MesLabNr(), QString());

  TVorlixStream stream;
  persistent->SaveVorlixClassToStream(stream);
  stream.SetPosition(0);
  auto loaded = TV_Vorlix::CreateRoot<TVClass_MesValueExtension>();
  loaded->LoadVorlixClassFromStream(stream);

  TMEMClass_MesValueExtension back;
  loaded->AssignClass2MEMItems(back);
  EXPECT_EQ(back.GetExtMesValText(), list.GetExtMesValText());
  EXPECT_EQ(back.MesDate(), 0.0);
}

TEST(TV_MesValueExtension, ExtensionColumnsOfAMeasurementTable) {
  auto structure = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  for (const char* name : {"DEPTH", "mescomment", "QUALI_FLAG"})
    structure->GetFieldDefs()->AddField(name, "C", 10, 0);
  TMesValueExtensionItems items;
  structure->PrepareMesValueExtensionItems(items);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->MVExt_Value, 7);
  EXPECT_EQ(items[0]->MVExt_Read, mvert_string);
  EXPECT_EQ(items[0]->MVExt_Index, 1);
  EXPECT_EQ(items[1]->MVExt_Value, 27);
  EXPECT_EQ(items[1]->MVExt_Read, mvert_integer);
  EXPECT_EQ(items[1]->MVExt_Index, 2);
}
