#include "ObjectTypeDefinitionsFixture.h"

#include "schema/dictionaries/UGL_REG.h"

#include <gtest/gtest.h>

namespace {

using Groundwater = DefinitionsFixture;
using GW = TGWaterCalculation;

std::vector<std::pair<QString, GW>> Calculations(const TVClass_ObjectType* AType) {
  std::vector<std::pair<QString, GW>> result;
  const TObjectTypeGWaterCalculations* calculations = AType->ObjectTypeGWaterCalculations();
  for (qint32 i = 0; i < calculations->Count(); ++i)
    result.emplace_back(calculations->At(i)->TableDesciptor, calculations->At(i)->CalculationType);
  return result;
}

TEST_F(Groundwater, DetectionNeedsAllFieldsOfACalculationAndRunsIdempotently) {
  AddTable("GWLEVEL", 16, {"LOCID", "RECID", "GW", "GWART", "GWTIEFEA"});
  // "BHDEPTH" is missing, so no drill water levels.
  AddTable("DRILL", 16, {"LOCID", "RECID", "DRILLDATE", "WLSTART", "WLEND", "GWTYPE", "WDSTGW"});
  AddTable("NOT1N", 1, {"LOCID", "GW"});
  TVClass_ObjectType* well = AddType("WELL", {"NOT1N", "GWLEVEL", "DRILL"});
  TVClass_ObjectType* other = AddType("OTHER", {"NOT1N"});

  const std::vector<std::pair<QString, GW>> expected{
      {"GWLEVEL", GW::GWaterCalculation_GW},
      {"GWLEVEL", GW::GWaterCalculation_OENORM},
      {"DRILL", GW::GWaterCalculation_GWTYPE},
  };
  Defs->GWater_DetectCalculations();
  EXPECT_EQ(Calculations(well), expected);
  Defs->GWater_DetectCalculations();
  EXPECT_EQ(Calculations(well), expected);
  EXPECT_TRUE(Calculations(other).empty());
  EXPECT_EQ(Defs->ObjectType_CountGWCalcTables("well"), 3);
  EXPECT_EQ(Defs->ObjectType_CountGWCalcTables("MISSING"), 0);
  EXPECT_EQ(GWaterCalculationDrawType(GW::GWaterCalculation_DrillWaterlevels), 9);
}

TEST_F(Groundwater, LoadingDefinitionsDetectsTheCalculations) {
  AddTable("GWLEVEL", 16, {"LOCID", "RECID", "GW"});
  AddType("WELL", {"GWLEVEL"});
  auto copy = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  copy->AssignClass(Defs.get());
  EXPECT_EQ(copy->ObjectType_GetGWSingleTableDesc("WELL"), "GWLEVEL");
}

TEST_F(Groundwater, WellVersionsMakePlainTablesOnceWithoutIntervalField) {
  AddTable("VTITLE", 26, {"LOCID", "VERSION", "INTV"});
  AddTable("VFILTER", 31, {"LOCID", "VERSION"});
  AddTable("FILTER", 8, {"LOCID"});
  TVClass_ObjectType* well = AddType("WELL", {"VTITLE", "VFILTER", "FILTER"});

  Defs->Well_PrepareVersions("WELL", false);
  Defs->Well_PrepareVersions("WELL", false);
  TVClass_TableStructure* title = Defs->FindDefinitionsCoreStructure("$%ABST");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetDescription()->Tab_Type(), 3);
  EXPECT_FALSE(title->GetFieldDefs()->HasField("INTV"));
  EXPECT_TRUE(title->GetFieldDefs()->HasField("VERSION"));
  // The object type has a filter table already.
  EXPECT_FALSE(Defs->HasDefinitionsCoreStructure("$%ABFI"));
  QStringList names;
  well->CoreTableNames()->GetItems(names, true);
  EXPECT_EQ(names, QStringList({"VTITLE", "VFILTER", "FILTER", "$%ABST"}));
}

TEST_F(Groundwater, WellVersionsMayLiveAmongTheDerivedTables) {
  AddTable("VTITLE", 26, {"LOCID"});
  TVClass_ObjectType* well = AddType("WELL", {"VTITLE"});
  Defs->Well_PrepareVersions("WELL", true);
  EXPECT_FALSE(Defs->HasDefinitionsCoreStructure("$%ABST"));
  ASSERT_EQ(well->DerivativeTablesStructures()->Count(), 1);
  EXPECT_EQ(well->DerivativeTablesStructures()->Structure(0)->GetStructureDescriptor(), "$%ABST");
}

TEST_F(Groundwater, GroundDescriptionsAndTheirStandards) {
  TVClass_TableStructure* ground = AddTable("UGLAYERS", 2);
  ground->GetDescription()->SetOption(TVClass_TableDescription::to_IsClassData, true);
  AddTable("LAYERS", 2);
  AddType("BORE", {"LAYERS", "UGLAYERS"});
  AddType("PLAIN", {"LAYERS"});
  EXPECT_EQ(Defs->GroundDescription_GetObjectStructureDescriptor(), "UGLAYERS");
  EXPECT_TRUE(Defs->GroundDescription_Exists("BORE"));
  EXPECT_FALSE(Defs->GroundDescription_Exists("PLAIN"));
  EXPECT_EQ(Defs->GroundDescription_GetSelection("UGLAYERS.SOIL"), "UGLAYERS");
  EXPECT_EQ(Defs->GroundDescription_GetSelection("uglayers.SOIL"), "uglayers.SOIL");

  // A stale standard goes; a broken file of the folder is skipped quietly.
  auto stale = std::make_unique<TUGLFile>();
  stale->UGL_Descriptor = "STALE";
  SystemUGLConfigs().Add(std::move(stale));
  WriteFile("syslib/UGLAYERS.UGL", "not a standard");
  Defs->GroundDescription_LoadConfigs(Path("syslib/"));
  EXPECT_EQ(SystemUGLConfigs().Count(), 0);
}

TEST_F(Groundwater, WithoutGroundDescriptionsASelectionStaysAsItIs) {
  AddTable("LAYERS", 2);
  EXPECT_FALSE(Defs->GroundDescription_HasObjectStructure());
  EXPECT_EQ(Defs->GroundDescription_GetSelection("LAYERS"), "LAYERS");
}

TEST_F(Groundwater, GraphicTableGetsKeyFieldsAndJoinsTheObjectType) {
  TVClass_ObjectType* bore = AddType("BORE", {});
  TVClass_TableStructure* table =
      Defs->AddStructure_PrepareForGraphic("BORE", "GRAPHIC", "Graphic", 25, 2, 0x10);
  EXPECT_EQ(table->GetDescription()->Tab_Type(), 25);
  EXPECT_EQ(table->GetDescription()->Tab_Opt(), 0x10u);
  EXPECT_EQ(table->GetDescription()->Tab_Language(), 2);
  ASSERT_EQ(table->GetFieldDefs()->Count(), 2);
  EXPECT_EQ(table->GetFieldDefs()->Field(1)->Field_Name(), "RECID");
  EXPECT_TRUE(bore->CoreTableNames()->HasString("GRAPHIC", true));
}

} // namespace
