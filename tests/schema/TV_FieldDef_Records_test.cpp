#include "schema/TV_FieldDef.h"

#include "SchemaTestSupport.h"
#include "VorlixUnitFixture.h"
#include "core/VorlixResText.h"
#include "data/records/TV_Record.h"

#include <gtest/gtest.h>

namespace {

QStringList Record(const QString& AName, const QString& AType, const QString& ALen,
                   const QString& ADec) {
  QStringList record(18);
  record[1] = AName;
  record[2] = AType;
  record[3] = ALen;
  record[4] = ADec;
  record[5] = "3";
  record[6] = "4294967295";
  record[7] = "Long name";
  record[8] = "DICTIONARY1";
  record[9] = "GRPX";
  record[10] = " m ";
  record[11] = "10.2";
  return record;
}

} // namespace

TEST(TV_FieldDef_Records, WrittenAsTheTablesLayThemOut) {
  auto field = MakeField("DEPTH", "N", 10, 2, "Depth");
  field->SetField_Cnt(4);
  field->SetField_Opt(0x80000001u);
  field->SetParam_ID(7);
  field->SetField_Unit("m");
  field->SetField_FmtText("10.2");
  field->SetField_Lab("LAB");
  field->SetField_Prp("A=1");

  QStringList mes{"stale"};
  field->GetDFRecord("ABC", mes);
  ASSERT_EQ(mes.size(), 18);
  EXPECT_EQ(mes[0], "ABC00007");
  EXPECT_EQ(mes.mid(1, 7), QStringList({"DEPTH", "N", "10", "2", "4", "2147483649", "Depth"}));
  EXPECT_EQ(mes[10], "m");
  EXPECT_EQ(mes[11], "10.2");
  EXPECT_EQ(mes[15], "LAB");
  EXPECT_EQ(mes[17], "A=1");

  QStringList loc;
  field->GetDFRecordLocStrs("LOC_LAYERS", loc);
  ASSERT_EQ(loc.size(), 13);
  EXPECT_EQ(loc[0], "LOC_LAYERS");
  EXPECT_EQ(loc[5], "5");
}

TEST(TV_FieldDef_Records, ReadBackFromRecords) {
  auto field = TV_Vorlix::CreateRoot<TVClass_FieldDef>();
  field->SetFromDFRecord(Record("ABCDEFGHIJKL", "NX", "20", "4"));
  EXPECT_EQ(field->Field_Name(), "ABCDEFGHIJ");
  EXPECT_EQ(field->Field_Type(), "N");
  EXPECT_EQ(field->Field_Len(), 20);
  EXPECT_EQ(field->Field_Cnt(), 3);
  EXPECT_EQ(field->Field_Opt(), 4294967295u);
  EXPECT_EQ(field->Field_Long(), "Long name");
  EXPECT_EQ(field->Field_Dic(), "DICTIONA");
  EXPECT_EQ(field->Field_Grp(), "GRP");
  EXPECT_EQ(field->Field_Unit(), "m");

  // An empty type column gives a text field.
  auto text = TV_Vorlix::CreateRoot<TVClass_FieldDef>();
  TVorlixValueRecord record(Record("NOTE", "", "40", "0"));
  text->SetFromRecord(record);
  EXPECT_EQ(text->GetFieldTypeType(), vorlft_Text);
  EXPECT_EQ(text->Field_Len(), 40);

  // The record written by one field reads into an equal field.
  QStringList written;
  field->GetDFRecord("ABC", written);
  auto again = TV_Vorlix::CreateRoot<TVClass_FieldDef>();
  again->SetFromDFRecord(written);
  EXPECT_FALSE(again->DB_FieldNeedsStructureUpdate(field.get()));
}

TEST(TV_FieldDef_Records, InvalidNamesAndDefinitionsAreRefusedUnchanged) {
  auto field = MakeField("KEEP", "C", 10, 0, "Kept");
  // Names that would reach table definitions and statements as identifiers.
  for (const char* name : {"A;DROP", "depth", "1A", "", "A B", "X\"Y"}) {
    try {
      field->SetFromDFRecord(Record(name, "C", "10", "0"));
      ADD_FAILURE() << "accepted " << name;
    } catch (const EVorlixError& e) {
      EXPECT_EQ(e.Errors().first(), LoadResText(1896));
      EXPECT_EQ(e.Errors().last(), QStringLiteral("'%1'").arg(QString(name).left(10)));
    }
    EXPECT_EQ(field->Field_Name(), "KEEP");
    EXPECT_EQ(field->Field_Long(), "Kept");
  }
  // A bad size raises the basic check and changes nothing either.
  EXPECT_THROW(field->SetFromDFRecord(Record("GOOD", "C", "0", "0")), EVorlixError);
  EXPECT_EQ(field->Field_Name(), "KEEP");
  EXPECT_EQ(field->Field_Len(), 10);
  EXPECT_EQ(field->Field_Dic(), "");
}

TEST(TV_FieldDef_Records, ColumnUpdatesAgainstTheSystem) {
  auto dbText = MakeField("A", "C", 40, 0);
  auto sysText = MakeField("A", "C", 30, 0);
  EXPECT_TRUE(dbText->DB_FieldNeedsUpdate(sysText.get()));
  EXPECT_FALSE(dbText->DB_CanUpdateField(sysText.get()));
  EXPECT_TRUE(sysText->DB_CanUpdateField(dbText.get()));

  auto date = MakeField("A", "D", 10, 0);
  auto stamp = MakeField("A", "S", 20, 10);
  EXPECT_TRUE(date->DB_CanUpdateField(stamp.get()));
  EXPECT_FALSE(stamp->DB_CanUpdateField(date.get()));

  auto real1 = MakeField("A", "N", 12, 2);
  auto real2 = MakeField("A", "N", 20, 2);
  EXPECT_FALSE(real1->DB_FieldNeedsUpdate(real2.get()));
  EXPECT_TRUE(real1->DB_FieldNeedsStructureUpdate(real2.get()));
  EXPECT_TRUE(real1->DB_CanUpdateField(real2.get()));
  EXPECT_FALSE(real2->DB_CanUpdateField(real1.get()));
  EXPECT_TRUE(MakeField("A", "N", 9, 0)->DB_CanUpdateField(real1.get()));
  EXPECT_TRUE(real1->DB_CanUpdateField(sysText.get()));
  EXPECT_TRUE(dbText->DB_CanUpdateField(MakeField("A", "M", 0, 0).get()));
}

TEST(TV_FieldDef_Records, MeasurementParameterDifferences) {
  auto db = MakeField("P", "N", 20, 4);
  auto sys = MakeField("P", "N", 20, 4);
  EXPECT_FALSE(db->MES_DiffSysConfig(sys.get(), false));
  db->SetField_Lab("LAB1");
  EXPECT_FALSE(db->MES_DiffSysConfig(sys.get(), false));
  EXPECT_TRUE(db->MES_DiffSysConfig(sys.get(), true));
  db->SetField_Lab(QString());
  db->SetOption(TVClass_FieldDef::fo_MesParamNegativeAllowed, true);
  EXPECT_TRUE(db->MES_DiffSysConfig(sys.get(), false));
  // Negative values do not apply to text fields.
  auto text = MakeField("T", "C", 20, 0);
  auto sysText = MakeField("T", "C", 20, 0);
  text->SetOption(TVClass_FieldDef::fo_MesParamNegativeAllowed, true);
  EXPECT_FALSE(text->MES_DiffSysConfig(sysText.get(), false));
  text->SetField_Dic("D");
  sysText->SetField_Dic("D");
  sysText->SetDictionaryInputType(TVAL_InpFldType::TVKK_NoEditC);
  EXPECT_TRUE(text->MES_DiffSysConfig(sysText.get(), false));
}

TEST(TV_FieldDef_Records, TakesUnitsOverFromTheSystem) {
  const QString us = QStringLiteral("{F412F2A9-8189-475C-A65E-4F7525829927}");
  auto field = MakeField("DEPTH", "N", 20, 2, "Depth [m]");
  auto sys = MakeField("DEPTH", "N", 20, 2, "Depth");
  sys->SetField_Unit("m");
  sys->Field_ParameterViews()->AddView("ft", "10.1", us);
  field->SYSTEM_Update(sys.get());
  EXPECT_EQ(field->Field_Unit(), "m");
  EXPECT_EQ(field->Field_Long(), "Depth");
  ASSERT_EQ(field->Field_ParameterViews()->Count(), 1);

  // Same unit: only views with new symbols are added.
  sys->Field_ParameterViews()->AddView("in", "", QString());
  field->SYSTEM_Update(sys.get());
  EXPECT_EQ(field->Field_ParameterViews()->Count(), 2);

  TUnitSystemScope units;
  auto cm = MakeField("DEPTH", "N", 20, 2);
  cm->SetField_Unit("cm");
  cm->AssignSystemParameterViews(sys.get());
  EXPECT_EQ(cm->Field_ParameterViews()->Count(), 2);
  auto kelvin = MakeField("T", "N", 20, 2);
  kelvin->SetField_Unit("K");
  kelvin->AssignSystemParameterViews(sys.get());
  EXPECT_EQ(kelvin->Field_ParameterViews()->Count(), 0);

  kelvin->AssignSystemUnitDefs(sys.get());
  EXPECT_EQ(kelvin->Field_Unit(), "m");
  EXPECT_NE(kelvin->ValidateOptions(), nullptr);

  auto date = MakeField("SMPDATE", "D", 10, 0, "Date");
  date->MES_SMPDateToTimeStamp();
  EXPECT_EQ(date->Field_Type(), "S");
  EXPECT_EQ(date->Field_Len(), 20);
  EXPECT_EQ(date->Field_Dec(), 10);
  EXPECT_EQ(date->Field_Long(), LoadResText(5186));
}
