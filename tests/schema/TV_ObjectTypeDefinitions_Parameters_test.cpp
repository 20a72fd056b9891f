#include "ObjectTypeDefinitionsFixture.h"

#include "schema/TV_InputCategories.h"

#include <gtest/gtest.h>

namespace {

class Parameters : public DefinitionsFixture {
protected:
  TVClass_ObjectType* TypeWithCategories(const QString& ADesc, const QStringList& ACodes) {
    TVClass_ObjectType* objectType = AddType(ADesc, {});
    for (const QString& code : ACodes)
      objectType->InputCategories()
          ->AddClassToCollection<TVClass_ObjectTypeInputCategory>()
          ->SetCategoryCode(code);
    objectType->CurrentInputCategory = "KEPT";
    return objectType;
  }
};

TEST_F(Parameters, InputCategoryFromConfigurationThenRegistry) {
  ConfigWithIni("[InputCategories]\nA=C2\nB=C9\nC=C1\n");
  RegWriteString(QString(), "InputCategories", "B", "C1");
  RegWriteString(QString(), "InputCategories", "D", "C9");
  TVClass_ObjectType* a = TypeWithCategories("A", {"C1", "C2"});
  TVClass_ObjectType* b = TypeWithCategories("B", {"C1", "C2"});
  TVClass_ObjectType* d = TypeWithCategories("D", {"C1"});
  TVClass_ObjectType* c = TypeWithCategories("C", {});

  Defs->InitalizeInputCategories();
  EXPECT_EQ(a->CurrentInputCategory, "C2");
  EXPECT_TRUE(a->SystemInputCategory);
  // B's configured code is not one of its own: the registry value applies.
  EXPECT_EQ(b->CurrentInputCategory, "C1");
  EXPECT_FALSE(b->SystemInputCategory);
  EXPECT_EQ(d->CurrentInputCategory, "KEPT");
  EXPECT_EQ(c->CurrentInputCategory, "KEPT");
}

TEST_F(Parameters, DynamicUnitsOfCoreFieldsAreConverted) {
  TVClass_TableStructure* table = AddTable("TAB", 16);
  TVClass_FieldDef* volume = table->GetFieldDefs()->AddIntFieldDef("VOL", "Volume");
  volume->SetField_Type("N");
  volume->SetField_Len(10);
  volume->SetField_Dec(2);
  volume->SetField_Unit("m3@10.2_ft3@10.1");
  TVClass_ObjectType* objectType = AddType("A", {"TAB"});
  objectType->SetOption(TVClass_ObjectType::oto_HasDynamicUnits, true);

  Defs->ConvertDynamicUnitToUCSSystem();
  EXPECT_FALSE(objectType->HasDynamicUnits());
  EXPECT_EQ(volume->Field_Unit(), "m³");
  EXPECT_EQ(volume->Field_ParameterViews()->Count(), 1);
}

} // namespace
