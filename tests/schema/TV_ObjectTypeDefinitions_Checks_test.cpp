#include "ObjectTypeDefinitionsFixture.h"

#include "core/VorlixLocalizeStrings.h"
#include "schema/TV_SchemaTypes.h"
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

TEST_F(Checks, OldTitleTableIsSplitOnceAtItsFieldLimit) {
  for (qint32 count : {120, 107}) {
    SCOPED_TRACE(count);
    Defs = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
    TVClass_TableStructure* old = AddTable("DINT4022", 16);
    for (qint32 i = 1; i <= count; ++i)
      old->GetFieldDefs()->AddIntFieldDef(QString("F%1").arg(i), "F")->SetField_Cnt(i);
    AddType("A", {"HEAD", "DINT4022"});
    AddType("B", {"OTHER"});

    for (int run = 0; run < 2; ++run) {
      Defs->CheckStructureUpdate();
      EXPECT_FALSE(Defs->HasDefinitionsCoreStructure("DINT4022"));
      const TVClass_FieldDefs* first = Defs->FindDefinitionsCoreStructure("D4022_01")->GetFieldDefs();
      const TVClass_FieldDefs* second = Defs->FindDefinitionsCoreStructure("D4022_02")->GetFieldDefs();
      EXPECT_EQ(first->Count(), std::min(count, 107));
      ASSERT_EQ(second->Count(), 2 + std::max(0, count - 107));
      EXPECT_EQ(second->Field(1)->Field_Name(), "F2");
      if (count > 107) {
        EXPECT_EQ(second->Field(2)->Field_Name(), "F108");
        EXPECT_EQ(second->Field(2)->Field_Cnt(), 3);
        EXPECT_EQ(second->Field(14)->Field_Cnt(), 15);
      }
      QStringList names;
      Defs->FindObjectType("A", false)->CoreTableNames()->GetItems(names, false);
      EXPECT_EQ(names, QStringList({"HEAD", "D4022_01", "D4022_02"}));
      EXPECT_EQ(Defs->JSONExportCoreStructures()->Count(), 2);
    }
  }
}

TEST_F(Checks, ReservedWordsAreReportedAsTheListSpellsThem) {
  AddTable("HEAD", 1, {"LOCID", "date", "xor", "ZONEX"});
  AddTable("SECOND", 16, {"TableId"});
  QStringList found{"kept"};
  EXPECT_TRUE(Defs->SearchReservedWords(found));
  EXPECT_EQ(found, QStringList({"kept", "HEAD:  DATE", "HEAD:  Xor", "SECOND:  TableID"}));
  Defs = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  AddTable("HEAD", 1, {"LOCID"});
  QStringList none;
  EXPECT_FALSE(Defs->SearchReservedWords(none));
  EXPECT_TRUE(none.isEmpty());
}

TEST_F(Checks, ObjectTypeConditions) {
  AddType("A", {});
  AddType("C", {});
  const struct {
    QStringList Items;
    bool Expected;
  } cases[] = {
      {{}, true},
      {{"USER=x"}, true},
      {{"LOCTYPE=A,B", "loctype2=C"}, true},
      {{"LOCTYPE=B,A", "LOCTYPE=D"}, false},
      {{"LOCTYPE=B, A"}, false}, // the blank belongs to the descriptor
      {{"LOCTYPE="}, false},
  };
  for (const auto& c : cases) {
    auto list = TV_Vorlix::CreateRoot<TVClass_StringList>();
    for (const QString& item : c.Items) list->AddString(item);
    EXPECT_EQ(Defs->CheckObjectTypeConditions(list.get()), c.Expected) << c.Items.join(';').toStdString();
  }
}

TEST_F(Checks, InvestigationTypesEditorsAndInstallState) {
  TVClass_TableStructure* main = AddTable("HEAD", 1);
  main->GetDescription()->SetOption(TVClass_TableDescription::to_IsMainTab, true);
  main->GetDescription()->SetTab_InvestigationType("BOR");
  AddTable("HEAD2", 1); // not a main table: its empty type does not count
  AddTable("SND", 10);
  TVClass_ObjectType* type = AddType("A", {"HEAD", "HEAD2", "SND"});
  EXPECT_EQ(Defs->CheckInvTypes(), QString());
  main->GetDescription()->SetTab_InvestigationType("BO");
  main->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew("Head");
  EXPECT_EQ(Defs->CheckInvTypes(), "Head");

  EXPECT_FALSE(Defs->ObjectType_AllowEditor("A", TObjectEditorType::DataSeq_Editor));
  AddTable("SNDDATA", 11);
  type->AddCoreTableDescriptor("SNDDATA");
  EXPECT_TRUE(Defs->ObjectType_AllowEditor("A", TObjectEditorType::DataSeq_Editor));

  auto destination = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  for (const char* version : {"1.0.0", "1.0.1"}) {
    type->PrepareVersionStrFromDB(version);
    ASSERT_EQ(type->VersionStr(), version);
    EXPECT_EQ(Defs->ObjectType_ShowInstall("A", destination.get()), QString(version) == "1.0.0");
    EXPECT_FALSE(Defs->ObjectType_CanInstall("A", destination.get()));
  }
  EXPECT_FALSE(Defs->ObjectType_ShowInstall("MISSING", destination.get()));
}

TEST_F(Checks, GeneralDataDefaultsSkipTheKeyFields) {
  TVClass_TableStructure* source = AddTable("HEAD", 1, {"LOCID", "NAME", "KIND", "ONLYHERE"});
  for (qint32 i = 0; i < 4; ++i) source->GetFieldDefs()->Field(i)->SetField_Def("new");
  auto destination = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  TVClass_TableStructure* target = destination->AddCoreTableStructure("HEAD");
  for (const char* name : {"LOCID", "NAME", "KIND"})
    target->GetFieldDefs()->AddIntFieldDef(name, name)->SetField_Def("old");
  Defs->ResetGeneralDataDefaults(destination.get());
  QStringList defaults;
  for (qint32 i = 0; i < 3; ++i) defaults << target->GetFieldDefs()->Field(i)->Field_Def();
  EXPECT_EQ(defaults, QStringList({"old", "old", "new"}));
}

} // namespace
