#include "ObjectTypeDefinitionsFixture.h"

#include "util/VorlixError.h"

#include <gtest/gtest.h>

namespace {

using Checks = DefinitionsFixture;

QString ErrorText(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (...) {
    return GetErrorText(std::current_exception(), false);
  }
  return QString();
}

TEST_F(Checks, MatchingStructuresPassAndMainTablesGetAnInvestigationType) {
  TVClass_TableStructure* head = AddSystemTable("HEAD", 1, "LOCHEAD");
  head->GetDescription()->SetOption(TVClass_TableDescription::to_IsMainTab, true);
  head->GetDescription()->SetTab_InvestigationType("BO");
  TVClass_TableStructure* other = AddSystemTable("HEAD2", 1, "LOCHEAD");
  other->GetDescription()->SetTab_InvestigationType("BO");
  TVClass_TableStructure* layers = AddSystemTable("LAYERS", 2, "LOCDEPTN");
  layers->GetDescription()->SetOption(TVClass_TableDescription::to_LayerHasComponents, true);
  // Types without a system structure are never compared, even when empty.
  for (quint16 type : {17, 20, 21, 24, 35, 36}) AddTable(QString("T%1").arg(type), type);
  const qint32 fields = layers->GetFieldDefs()->Count();

  EXPECT_EQ(ErrorText([&] { Defs->CheckObjectTypeStructures(); }), QString());
  EXPECT_EQ(head->GetDescription()->Tab_InvestigationType(), "BO?");
  EXPECT_EQ(other->GetDescription()->Tab_InvestigationType(), "BO");
  EXPECT_EQ(layers->GetFieldDefs()->Count(), fields);
}

TEST_F(Checks, LayerComponentsChooseTheSystemStructure) {
  const qint32 plain = SystemTableStructure("LOCDEPTH")->GetFieldDefs()->Count();
  const qint32 components = SystemTableStructure("LOCDEPTN")->GetFieldDefs()->Count();
  ASSERT_LT(plain, components);
  TVClass_TableStructure* layers = AddSystemTable("LAYERS", 2, "LOCDEPTH");
  EXPECT_EQ(ErrorText([&] { Defs->CheckObjectTypeStructures(); }), QString());
  layers->GetDescription()->SetOption(TVClass_TableDescription::to_LayerHasComponents, true);
  EXPECT_NE(ErrorText([&] { Defs->CheckObjectTypeStructures(); }), QString());
}

TEST_F(Checks, ShortStructureRaisesTheComparisonWrappedWithTheTable) {
  AddSystemTable("GOOD", 9, "LOCPRBS");
  TVClass_TableStructure* bad = AddSystemTable("SAMPLES", 9, "LOCPRBS");
  bad->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew("Samples");
  bad->GetFieldDefs()->AtFree(bad->GetFieldDefs()->Count() - 1);
  const qint32 expected = SystemTableStructure("LOCPRBS")->GetFieldDefs()->Count();
  TVClass_TableStructure* after = AddSystemTable("AFTER", 9, "LOCPRBS");

  QStringList lines;
  try {
    Defs->CheckObjectTypeStructures();
    FAIL() << "no error";
  } catch (const EVorlixError& error) {
    lines = error.Errors();
    EXPECT_EQ(error.ErrorCategorie(), TVorlixErrorCategorie::EC_DataStructureError);
  }
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], QString("The table contains only %1 of the necessary %2 columns.")
                          .arg(expected - 1)
                          .arg(expected));
  EXPECT_EQ(lines[1], "The structural definition of the table SAMPLES (Samples) is incorrect.");
  // The walk stopped at the bad table: the one after it was not touched.
  EXPECT_EQ(after->GetDescription()->Tab_InvestigationType(), QString());
}

TEST_F(Checks, UpdateParameterViewsTakesUnitsOfSharedFieldsOnly) {
  TVClass_TableStructure* own = AddTable("TAB", 16);
  TVClass_FieldDef* depth = own->GetFieldDefs()->AddIntFieldDef("DEPTH", "Depth");
  depth->SetField_Type("N");
  auto source = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  TVClass_TableStructure* sourceTable = source->AddCoreTableStructure("tab");
  for (const char* name : {"DEPTH", "EXTRA"}) {
    TVClass_FieldDef* field = sourceTable->GetFieldDefs()->AddIntFieldDef(name, name);
    field->SetField_Type("N");
    field->SetField_Unit("m");
  }
  source->AddCoreTableStructure("OTHER")->GetFieldDefs()->AddIntFieldDef("DEPTH", "Depth");

  Defs->UpdateParameterViews(source.get());
  EXPECT_EQ(depth->Field_Unit(), "m");
  EXPECT_FALSE(own->GetFieldDefs()->HasField("EXTRA"));
  EXPECT_FALSE(Defs->HasDefinitionsCoreStructure("OTHER"));
}

} // namespace
