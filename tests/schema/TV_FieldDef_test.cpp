#include "schema/TV_FieldDef.h"

#include "SchemaTestSupport.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"

#include <gtest/gtest.h>

TEST(TV_FieldDef, TypeLettersAndSizes) {
  struct Case {
    const char* Type;
    quint8 Len;
    quint8 Dec;
    TVorlixFieldType Expected;
  };
  for (const Case& c : {Case{"", 10, 0, vorlft_Text}, Case{"N", 10, 0, vorlft_Int},
                        Case{"N", 11, 0, vorlft_Double}, Case{"N", 5, 1, vorlft_Double},
                        Case{"D", 0, 0, vorlft_Date}, Case{"S", 0, 0, vorlft_TimeStamp},
                        Case{"M", 0, 0, vorlft_Memo}, Case{"B", 0, 0, vorlft_Blob},
                        Case{"c", 10, 0, vorlft_Unknown}}) {
    auto field = MakeField("A", c.Type, c.Len, c.Dec);
    EXPECT_EQ(field->GetFieldTypeType(), c.Expected) << c.Type << int(c.Len) << int(c.Dec);
  }
  auto field = MakeField("A", "", 10, 0);
  EXPECT_EQ(field->Field_TypeC(), u'C');
  field->SetField_Type("x");
  EXPECT_EQ(field->FieldTypeName(), "?");

  field = MakeField("A", "C", 10, 0);
  field->SetFieldTypeType(vorlft_Double);
  EXPECT_EQ(field->Field_Type(), "N");
  EXPECT_EQ(field->Field_Len(), 20);
  EXPECT_EQ(field->Field_Dec(), 4);
  EXPECT_EQ(field->Field_Fmt(), "20.4");
}

TEST(TV_FieldDef, TypeNamesChooseTheFirstMatchingRecord) {
  auto field = MakeField("A", "C", 10, 0);
  field->SetField_Dic("DIC");
  field->SetFieldTypeName(LoadResText(5184).toUpper());
  EXPECT_EQ(field->GetFieldTypeType(), vorlft_Double);
  EXPECT_TRUE(field->Field_Dic().isEmpty());
  field->SetFieldTypeName("no such type");
  EXPECT_EQ(field->GetFieldTypeType(), vorlft_Double);
  QStringList names;
  TVClass_FieldDef::BuildFieldTypesList(names);
  EXPECT_EQ(names.size(), 6);
  EXPECT_FALSE(names.contains(LoadResText(5188)));
}

TEST(TV_FieldDef, FieldNamesAndReservedWords) {
  for (const char* name : {"A", "SMP_1", "ABCDEFGHIJ"})
    EXPECT_TRUE(TVClass_FieldDef::IsValidFieldName(name)) << name;
  for (const char* name : {"1A", "ab", "Ab", "ABCDEFGHIJK", "", "A-B", "A B", "_A"})
    EXPECT_FALSE(TVClass_FieldDef::IsValidFieldName(name)) << name;

  auto field = MakeField("select", "C", 10, 0);
  for (const char* name : {"select", "Date", "smpid", "Xor", "#MISSING"}) {
    field->SetField_Name(name);
    EXPECT_TRUE(field->HasReservedName()) << name;
  }
  field->SetField_Name("SMPID");
  EXPECT_FALSE(field->HasReservedNameObject());
  field->SetField_Name("DEPTH");
  EXPECT_FALSE(field->HasReservedName());
  EXPECT_TRUE(field->IsDEPTHField());
}

TEST(TV_FieldDef, CheckValueOnNumbersTextsAndDates) {
  TFormatSettingsScope locale(PointLocale());
  QString error;
  auto number = MakeField("A", "N", 8, 2);
  EXPECT_TRUE(number->CheckValue("12345.12", error));
  EXPECT_TRUE(number->CheckValue("-1234.12", error));
  EXPECT_FALSE(number->CheckValue("123456.1", error));
  EXPECT_EQ(error, LoadResTextFmt(7773, {8, 2}));
  EXPECT_FALSE(number->CheckValue("12.123", error));
  EXPECT_FALSE(number->CheckValue("abc", error));

  auto integer = MakeField("A", "N", 5, 0);
  EXPECT_FALSE(integer->CheckValue("1.5", error));
  EXPECT_EQ(error, LoadResText(7774));
  EXPECT_FALSE(integer->CheckValue("123456", error));
  EXPECT_EQ(error, LoadResTextFmt(7772, {5}));

  auto text = MakeField("A", "C", 3, 0);
  EXPECT_TRUE(text->CheckValue("abc", error));
  EXPECT_FALSE(text->CheckValue("abcd", error));
  EXPECT_EQ(error, LoadResTextFmt(7771, {3}));

  auto date = MakeField("A", "D", 10, 0);
  EXPECT_TRUE(date->CheckValue("31/12/2020", error));
  EXPECT_FALSE(date->CheckValue("31/02/2020", error));
  EXPECT_EQ(error, LoadResText(6045));
}

TEST(TV_FieldDef, CheckBasicPropertiesRaisesTheChain) {
  struct Case {
    const char* Name;
    const char* Type;
    quint8 Len;
    quint8 Dec;
    QString First;
  };
  const Case cases[] = {
      {"", "C", 10, 0, LoadResText(1896)},
      {"A", "X", 10, 0, LoadResTextFmt(1897, {"A"})},
      {"A", "C", 0, 0, LoadResTextFmt(1899, {"A", 0})},
      {"A", "C", 255, 0, LoadResTextFmt(1899, {"A", 255})},
      {"A", "N", 21, 0, LoadResTextFmt(1898, {"A", 21, 0})},
      {"A", "N", 20, 11, LoadResTextFmt(1898, {"A", 20, 11})},
  };
  for (const Case& c : cases) {
    auto field = MakeField(c.Name, c.Type, c.Len, c.Dec);
    try {
      field->CheckBasicProperties();
      ADD_FAILURE() << "no error for " << c.Type;
    } catch (const EVorlixError& e) {
      ASSERT_EQ(e.Errors().size(), 2);
      EXPECT_EQ(e.Errors().first(), c.First);
      EXPECT_EQ(e.Errors().last(), LoadResText(1900));
    }
    EXPECT_FALSE(field->CheckBasicPropertiesSilent());
  }
  auto noLong = MakeField("A", "C", 10, 0, QString());
  EXPECT_FALSE(noLong->CheckBasicPropertiesSilent());
  EXPECT_TRUE(MakeField("A", "N", 20, 10)->CheckBasicPropertiesSilent());
}

TEST(TV_FieldDef, LengthsAndFormats) {
  auto integer = MakeField("A", "N", 9, 0);
  EXPECT_TRUE(integer->IsValidFieldLen(9, 0));
  EXPECT_FALSE(integer->IsValidFieldLen(10, 0));
  auto real = MakeField("A", "N", 20, 4);
  EXPECT_FALSE(real->IsValidFieldLen(5, 4));
  EXPECT_TRUE(real->IsValidFieldLen(6, 4));
  EXPECT_TRUE(real->IsValidFieldLen(20, 4));
  EXPECT_FALSE(real->IsValidFieldLen(21, 4));

  real->SetField_FmtText("12.3");
  EXPECT_EQ(real->Field_FmtMaxDigits(), 8);
  real->SetField_FmtDecimals(2);
  EXPECT_EQ(real->Field_Fmt(), "11.2");
  real->SetField_FmtText("");
  EXPECT_EQ(real->Field_FmtDecimals(), 4);
  EXPECT_EQ(real->Field_FmtMaxDigits(), 15);

  auto text = MakeField("A", "C", 10, 0);
  text->SetValidFieldLen(300);
  EXPECT_EQ(text->Field_Len(), 254);
}

TEST(TV_FieldDef, LongNamesAndCaptions) {
  // Older data hold the long name as property 7 only.
  auto field = MakeField("DEPTH", "N", 20, 2, QString());
  field->SetStoredLongName("Depth");
  EXPECT_EQ(field->Field_Long(), "Depth");
  auto copy = field->CreateRootClassCopy();
  auto* copied = static_cast<TVClass_FieldDef*>(copy.get());
  EXPECT_EQ(copied->GetField_LongLocalizeStrings()->GetString(TResourceLanguage::vstr_automatic),
            "Depth");
  EXPECT_EQ(copied->Field_Long(), "Depth");
  EXPECT_EQ(copied->GetUserClassName(), "Depth");
}

TEST(TV_FieldDef, ValuesAssignabilityAndProperties) {
  auto target = MakeField("A", "C", 10, 0);
  auto source = MakeField("B", "C", 20, 0);
  EXPECT_FALSE(target->CanAssignData(source.get()));
  EXPECT_TRUE(source->CanAssignData(target.get()));
  EXPECT_FALSE(MakeField("A", "N", 10, 0)->CanAssignData(MakeField("B", "N", 10, 2).get()));
  EXPECT_FALSE(MakeField("A", "D", 10, 0)->CanAssignData(MakeField("B", "S", 20, 10).get()));

  target->SetField_Prp("Color=red\r\nSize=\r\nShape=round");
  EXPECT_EQ(target->GetProperty("%color"), "red");
  EXPECT_FALSE(target->HasProperty("Size"));
  QStringList names{"Shape"};
  target->GetPropertyNames(names);
  EXPECT_EQ(names, QStringList({"Shape", "Color", "Size"}));

  target->SetField_Lab("LabA,LabB");
  EXPECT_TRUE(target->IsAssigned2Lab("labb"));
  EXPECT_FALSE(target->IsAssigned2Lab("LabC"));

  auto param = MakeField("P", "N", 20, 4);
  param->SetParam_ID(42);
  EXPECT_EQ(param->GetParamDesc("ABC"), "ABC00042");
  EXPECT_EQ(param->FieldValueToText(QVariant(1.5e-7)), "0.00000015");
  EXPECT_TRUE(MakeField("SMPDATE", "C", 10, 0)->WithoutChangeProtocol());
}
