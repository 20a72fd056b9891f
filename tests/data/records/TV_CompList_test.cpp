#include "data/records/TV_CompList.h"

#include "VorlixUnitFixture.h"

#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"
#include "data/records/TV_Record.h"
#include "measure/TV_MeasurementDataType.h"
#include "measure/TV_MeasurementParameterGroups.h"
#include "schema/TV_FieldDefs.h"

#include <gtest/gtest.h>

TEST(TV_CompList, GroupsListsAndLookUps) {
  auto groups = TV_Vorlix::CreateRoot<TVClass_CompListGroups>();
  TVClass_CompListGroup* a = groups->AddGroup("A");
  a->CompLists()->AddList("L1");
  a->CompLists()->AddList("L2");
  groups->AddGroup("B")->CompLists()->AddList("L3");
  QStringList all;
  groups->LISTS_GetAll(all);
  EXPECT_EQ(all, QStringList({"A: L1", "A: L2", "B: L3"}));
  EXPECT_EQ(groups->GROUP_Get("a"), nullptr);
  EXPECT_EQ(groups->GROUP_Get("A"), a);
  EXPECT_EQ(a->COMPLIST_Get("L2")->ListName(), "L2");
  EXPECT_EQ(a->COMPLIST_Get("l2"), nullptr);
}

TEST(TV_CompList, NamesDifferingInCaseAreRefused) {
  auto groups = TV_Vorlix::CreateRoot<TVClass_CompListGroups>();
  TVClass_CompListGroup* group = groups->AddGroup("Soil");
  TVClass_CompList* first = group->CompLists()->AddList("Class 1");
  TVClass_CompList* second = group->CompLists()->AddList("class 1");
  for (TVClass_CompList* list : {first, second}) {
    TTV_ValidInfo info;
    EXPECT_FALSE(list->ClassIsValid(list, info));
    EXPECT_EQ(info.ErrorMessage, LoadResText(5668));
  }
  second->SetListName("");
  TTV_ValidInfo empty;
  EXPECT_FALSE(second->ClassIsValid(second, empty));
  EXPECT_EQ(empty.ErrorNumber, 6936);

  groups->AddGroup("SOIL");
  TTV_ValidInfo group1;
  EXPECT_FALSE(group->ClassIsValid(group, group1));
  EXPECT_EQ(group1.ErrorMessage, LoadResText(5666));
}

TEST(TV_CompList, MeasuredValuesConvertIntoTheListUnit) {
  TUnitSystemScope units;
  VorlixUnitSystem()->AddGroup("Mass")->AddUnit("Gram", "g", QString());
  VorlixUnitSystem()->AddGroup("Volume")->AddUnit("Litre", "l", QString());
  TVClass_VUnitSystem_UnitsGroup* concentration = VorlixUnitSystem()->AddGroup("Concentration");
  concentration->AddUnit("Milligram per litre", "mg/l", "0.001 * g / l");
  concentration->AddUnit("Microgram per litre", QStringLiteral("µg/l"), "0.000001 * g / l");
  ASSERT_TRUE(VorlixUnitSystem()->BuildUnitDict());

  auto group = TV_Vorlix::CreateRoot<TVClass_CompListGroup>();
  TVClass_CompListField* limit =
      group->CompLists()->AddList("Limit")->CompListFields()->AddField("PB", 0.01, "mg/l");
  auto fields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  TVClass_FieldDef* micro = fields->AddField("PB", "N", 10, 3);
  const struct {
    QString Unit;
    double Value;
    bool Ok;
    double Expected;
  } cases[] = {{QStringLiteral("µg/l"), 25.0, true, 0.025},
               {"mg/l", 0.5, true, 0.5},
               {"m", 1.0, false, 0.0},
               {"", 1.0, false, 0.0}};
  for (const auto& c : cases) {
    micro->SetField_Unit(c.Unit);
    double compare = -1;
    EXPECT_EQ(group->LISTCOMPARE_TryGetRecordCompareValue(c.Value, micro, limit, compare), c.Ok)
        << c.Unit.toStdString();
    if (c.Ok) {
      EXPECT_NEAR(compare, c.Expected, 1e-12) << c.Unit.toStdString();
    }
  }
}

TEST(TV_CompList, OlderFieldsTakeNameAndUnitFromTheirDefinition) {
  auto older = TV_Vorlix::CreateRoot<TVClass_CompListField>();
  older->Field_Unused()->SetField_Name("PB");
  older->Field_Unused()->SetField_Unit("mg/l");
  auto copied = TV_Vorlix::CreateRoot<TVClass_CompListField>();
  copied->AssignClass(older.get());
  EXPECT_EQ(copied->FieldName(), "PB");
  EXPECT_EQ(copied->FieldUnitSymbol(), "mg/l");

  older->SetFieldName("CD");
  copied->AssignClass(older.get());
  EXPECT_EQ(copied->FieldName(), "CD");
}

TEST(TV_CompList, GridRowsCarryFieldsWithTheirLongNames) {
  auto dataType = TV_Vorlix::CreateRoot<TVClass_MeasurementDataType>();
  dataType->MeasurementParameterGroups()->AddGroup("M", "Metals")->ParamDefs()->AddField(
      "PB", "N", 10, 3, QStringLiteral("Lead"));
  TVClass_CompListField* field = dataType->CompareLists()->AddGroup("G")->CompLists()
                                     ->AddList("L")->CompListFields()->AddField("PB", 0.25, "mg/l");
  field->SetDecimals(3);
  TVorlixValueRecord row;
  field->ToRecord(row);
  EXPECT_EQ(row.Values().mid(0, 4), QStringList({"Lead", "PB", "0.25", "mg/l"}));
  EXPECT_EQ(row.GetValue(5), "3");
  row.SetValue(2, "1,5");
  row.SetValue(5, "1");
  field->FromRecord(row);
  EXPECT_DOUBLE_EQ(field->Value(), 1.5);
  EXPECT_EQ(field->Decimals(), 1);
}
