#include "measure/TV_MeasurementDescription.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixStringList.h"
#include "core/VorlixTree.h"
#include "data/records/TV_CompList.h"
#include "data/records/TV_Plausibility.h"
#include "data/object/TV_ObjectTypes.h"
#include "measure/TV_MESEditInvTypes.h"
#include "measure/TV_MeasurementDataTypeGroups.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "measure/TV_MeasurementInvTypes.h"
#include "measure/TV_MeasurementParameterGroups.h"
#include "measure/TV_MeasurementPrograms.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "util/VorlixRegistry.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

TVClass_MeasurementDataType* AddSub(TVClass_MeasurementDataType* AParent, const QString& ADesc) {
  TVClass_MeasurementDataTypeGroups* groups = AParent->MeasurementDataTypeGroups();
  TVClass_MeasurementDataTypeGroup* group = groups->Count() > 0 ? groups->Group(0) : groups->AddGroup("Subs");
  return group->MeasurementDataTypes()->AddDataType(ADesc);
}

QStringList Texts(const TVorlixStringObjects& AList) {
  QStringList texts;
  for (const TVorlixStringObject& item : AList) texts.append(item.Text);
  return texts;
}

} // namespace

TEST(TV_MeasurementDataTypes, ParentChildConflictsWithTheSystem) {
  // Database: roots W01 (sub W05) and W02. System: W03 (sub W01), W05 (sub W02).
  auto database = TV_Vorlix::CreateRoot<TVClass_MeasurementDataTypes>();
  AddSub(database->AddDataType("W01"), "W05");
  database->AddDataType("W02");
  auto system = TV_Vorlix::CreateRoot<TVClass_MeasurementDataTypes>();
  AddSub(system->AddDataType("W03"), "W01");
  AddSub(system->AddDataType("W05"), "w02");

  // W05 is a sub data type here; W05's system subtree holds W02, a root here.
  EXPECT_EQ(database->HasRootChildError(QStringList{"W01", "w05", "XXX"}, system.get()), "w05,w02,");
  EXPECT_EQ(database->HasRootChildError("W02", system.get()), "");
  EXPECT_EQ(database->HasRootChildError("XXX", system.get()), "");
}

TEST(TV_MeasurementDataTypes, PastingAddsOnlyNewDescriptors) {
  auto types = TV_Vorlix::CreateRoot<TVClass_MeasurementDataTypes>();
  types->AddDataType("W01");
  auto clip = TV_Vorlix::CreateRoot<TVClass_MeasurementDataType>();
  clip->SetDescriptor("W01");
  types->ExecutePasteFromClipboard(clip.get(), TClipInsertOption::tclpo_AddItems);
  EXPECT_EQ(types->Count(), 1);
  clip->SetDescriptor("W02");
  types->ExecutePasteFromClipboard(clip.get(), TClipInsertOption::tclpo_PasteClass);
  EXPECT_EQ(types->Count(), 1);
  types->ExecutePasteFromClipboard(clip.get(), TClipInsertOption::tclpo_AddItems);
  ASSERT_EQ(types->Count(), 2);
  EXPECT_EQ(types->DataType(1)->Descriptor(), "W02");
}

TEST(TV_MeasurementDataTypes, ComparisonListTreeNamesListsBySelector) {
  auto types = TV_Vorlix::CreateRoot<TVClass_MeasurementDataTypes>();
  types->AddDataType("W00");  // without comparison lists: no node
  TVClass_MeasurementDataType* water = types->AddDataType("W01");
  water->DisplayName_LocalizeStrings()->SetupNew("Water");
  water->CompareLists()->AddGroup("Limits")->CompLists()->AddList("Drinking");
  auto tree = TV_Vorlix::CreateRoot<TVClass_VorlixTree>();
  types->COMPLISTS_BuildParameters(tree.get());
  TVClass_VorlixTreeNode* root = tree->RootNode();
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->Items()->Count(), 1);
  TVClass_VorlixTreeNode* typeNode = root->Items()->Node(0);
  EXPECT_EQ(typeNode->Text(), "Water");
  TVClass_VorlixTreeNode* listNode = typeNode->Items()->Node(0)->Items()->Node(0);
  EXPECT_EQ(listNode->Text(), "Drinking   [%LCVALUE:Limits#Drinking]");
}

TEST(TV_MESEditInvTypes, PreselectionFollowsTheLastChoice) {
  QTemporaryDir store;
  RegSetStoreFolder(store.path());
  auto entries = TV_Vorlix::CreateRoot<TVClass_MESEditInvTypes>();
  TVorlixStringObjects list;
  EXPECT_EQ(entries->BuildList(list), -1);
  EXPECT_TRUE(list.isEmpty());

  entries->AddInvType("BOR", "Borehole", mprt_LocReg);
  for (qint32 sample : {0, 5, 7}) {
    auto* entry = entries->AddClassToCollection<TVClass_MESEditInvType>();
    entry->SetInvTypeDesc("SMP");
    entry->SetInvTypeName("Sample");
    entry->SetSampleTypeNumber(sample);
    if (sample) entry->SetSampleTypeName(QString("Type %1").arg(sample));
  }
  EXPECT_EQ(entries->BuildList(list), 0);
  EXPECT_EQ(Texts(list), QStringList({"Borehole", "Sample", "Sample : Type 5", "Sample : Type 7"}));

  const struct {
    qint32 Sample;
    qint32 Expected;
  } cases[] = {{7, 3}, {9, 1}, {0, 1}};
  for (const auto& c : cases) {
    RegWriteString("ChildWindows", "MesEdit", "LastInvType", "smp");
    RegWriteInteger("ChildWindows", "MesEdit", "LastSampleType", c.Sample);
    EXPECT_EQ(entries->BuildList(list), c.Expected) << c.Sample;
  }
  EXPECT_EQ(entries->FindINVTypeDesc(mprt_LocReg), "BOR");
  EXPECT_EQ(entries->FindINVType(mprt_PrbReg), nullptr);
  RegSetStoreFolder(QString());
}

TEST(TV_MeasurementDescription, DataTypesOfEditorInvestigationTypesAndPrograms) {
  auto description = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  TVClass_MeasurementDataType* w01 = description->DataTypes()->AddDataType("W01");
  description->DataTypes()->AddDataType("W02");
  description->InvTypes()->AddInvType("GWM")->DataTypes()->SetItems({"W01", "W02"});
  description->InvTypes()->AddInvType("SMP")->DataTypes()->SetItems({"W01"});

  auto editor = TV_Vorlix::CreateRoot<TVClass_MESEditInvTypes>();
  QStringList list;
  description->INVTYPES_AddPossibleDataTypes(editor.get(), list);
  EXPECT_EQ(list, QStringList({"W01", "W02"}));
  editor->AddInvType("GWM", "Well", mprt_LocReg);
  editor->AddInvType("SMP", "Sample", mprt_PrbReg);
  list.clear();
  description->INVTYPES_AddPossibleDataTypes(editor.get(), list);
  EXPECT_EQ(list, QStringList({"W01"}));

  w01->MesPrograms()->AddClassToCollection<TVClass_MesProgram>()->SetName("Standard");
  QList<TMesProgramChoice> programs;
  description->DATATYPE_COMPLEX_GetMesPrograms("w01", true, programs);
  ASSERT_EQ(programs.size(), 4);
  EXPECT_EQ(programs[2].Value, 3);
  EXPECT_EQ(programs[3].Text, "Standard");
  EXPECT_EQ(programs[3].Program, w01->MesPrograms()->Program(0));
  programs.clear();
  description->DATATYPE_COMPLEX_GetMesPrograms("XXX", false, programs);
  EXPECT_EQ(programs.size(), 2);

  auto conditions = TV_Vorlix::CreateRoot<TVClass_StringList>();
  conditions->SetItems({"ObjType=BOR"});
  EXPECT_TRUE(description->DESCRIPTION_CheckDataTypeConditions(conditions.get()));
  conditions->SetItems({"DatType=w02", "DATTYPE=W01"});
  EXPECT_TRUE(description->DESCRIPTION_CheckDataTypeConditions(conditions.get()));
  conditions->AddString("DatType=W09");
  EXPECT_FALSE(description->DESCRIPTION_CheckDataTypeConditions(conditions.get()));
}

TEST(TV_MeasurementDescription, InvestigationTypesAndDataTypesOfObjectTypes) {
  auto definitions = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  auto core = [&](const QString& ADesc, quint16 ATabType, const QString& AInvType) {
    TVClass_TableStructure* structure = definitions->AddCoreTableStructure(ADesc);
    structure->GetDescription()->SetTab_Type(ATabType);
    structure->GetDescription()->SetTab_InvestigationType(AInvType);
  };
  core("GEN", 1, "GWM");
  core("FIL", 8, "FLT");
  core("OTHER", 5, "ABC");   // no registration type
  core("LONG", 1, "LONGER"); // not three characters
  auto* well = definitions->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
  well->SetDescriptor("WELL");
  well->SetCoreTableDescriptors({"GEN", "FIL"});

  auto description = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  AddSub(description->DataTypes()->AddDataType("W01"), "W02");
  description->DataTypes()->AddDataType("W04");
  description->InvTypes()->AddInvType("GWM")->DataTypes()->SetItems({"W01", "W02", "W03"});

  description->INVTYPES_AddObjectsInvTypes(definitions.get());
  ASSERT_EQ(description->InvTypes()->Count(), 2);
  TVClass_MeasurementInvType* filter = description->InvTypes()->FindInvType("FLT");
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->DisplayNameCLDefault(), "????????");
  EXPECT_EQ(filter->GetRegTyp(), mprt_FilReg);
  filter->DataTypes()->SetItems({"W04", "W01"});

  QStringList list;
  description->DATATYPE_COMPLEX_ObjectTypesDataTypes(definitions.get(), {"WELL"}, list);
  EXPECT_EQ(list, QStringList({"W04", "W01", "W02", "W03"}));
  list.clear();
  description->DATATYPE_ROOT_ObjectTypesDataTypes(definitions.get(), {"WELL"}, list);
  EXPECT_EQ(list, QStringList({"W04", "W01"}));
  EXPECT_EQ(description->DATATYPE_ROOT_ObjectTypesDataTypesCount(definitions.get(), "NONE"), 0);

  list.clear();
  description->INVTYPES_AddPossibleTables(definitions.get(), "FLT", list);
  EXPECT_EQ(list, QStringList({"FIL"}));

  // The program's definitions follow a renamed investigation type.
  SetSystemObjectTypeDefinitions(definitions.get());
  description->INVTYPES_ChangesToTableStructures("FLT", "FLX");
  EXPECT_EQ(definitions->FindDefinitionsCoreStructure("FIL")->GetDescription()->Tab_InvestigationType(), "FLX");

  // New objects of the type get the system's auto-created root data types this description lacks.
  auto system = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  system->DataTypes()->AddDataType("W01")->SetOption(TVClass_MeasurementDataType::dto_AutoCreate, true);
  system->DataTypes()->AddDataType("W05")->SetOption(TVClass_MeasurementDataType::dto_AutoCreate, true);
  system->DataTypes()->AddDataType("W06");
  system->InvTypes()->AddInvType("GWM")->DataTypes()->SetItems({"W01", "W05", "W06"});
  SetSystemMeasurementDescription(system.get());
  TVorlixStringObjects created;
  description->DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes("WELL", created);
  EXPECT_EQ(Texts(created), QStringList({"W05"}));
  EXPECT_EQ(created.value(0).Object, system->DATATYPE_ROOT_FindDataType("W05"));
  SetSystemMeasurementDescription(nullptr);
  SetSystemObjectTypeDefinitions(nullptr);
}

namespace {

// Roots W01 (CA, MG, PB; sub W02 with FE, MN, whose sub is W03) and W04.
std::unique_ptr<TVClass_MeasurementDescription> JoinDescription() {
  auto description = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  TVClass_MeasurementDataType* w01 = description->DataTypes()->AddDataType("W01");
  w01->DisplayName_LocalizeStrings()->SetupNew("Water");
  TVClass_FieldDefs* params = w01->MeasurementParameterGroups()->AddGroup("MAIN", "Main")->ParamDefs();
  params->AddField("CA", "N", 10, 3)->GetField_LongLocalizeStrings()->SetupNew("Calcium");
  params->AddField("MG", "N", 10, 3);
  params->AddField("PB", "N", 10, 3);
  TVClass_MeasurementDataType* w02 = AddSub(w01, "W02");
  w02->DisplayName_LocalizeStrings()->SetupNew("Metals");
  TVClass_FieldDefs* metals = w02->MeasurementParameterGroups()->AddGroup("MET", "Metals")->ParamDefs();
  metals->AddField("FE", "N", 10, 3);
  metals->AddField("MN", "N", 10, 3);
  AddSub(w02, "W03")->DisplayName_LocalizeStrings()->SetupNew("Traces");
  description->DataTypes()->AddDataType("W04")->DisplayName_LocalizeStrings()->SetupNew("Air");
  return description;
}

} // namespace

TEST(TV_MeasurementDescription, SelectedPathsAndJoinedRows) {
  auto description = JoinDescription();
  QStringList list = {"W03"};
  description->COMPLEX_CreateComplexList(list);
  EXPECT_EQ(list, QStringList({"W03", "W01", "W02"}));

  TVClass_MeasurementDataType* w01 = description->DATATYPE_ROOT_FindDataType("W01");
  TVClass_MeasurementDataType* w02 = description->DATATYPE_COMPLEX_FindDataType("W02");
  TVClass_MeasurementDataType* w03 = description->DATATYPE_COMPLEX_FindDataType("W03");
  QStringList roots;
  description->COMPLEX_PrepareJoin({"w02"}, roots);
  EXPECT_EQ(roots, QStringList({"W01"}));
  EXPECT_FALSE(w03->ComplexDataTypeJoin()->Selected);
  const TComplexDataTypeJoin* rootJoin = w01->ComplexDataTypeJoin();
  const TComplexDataTypeJoin* subJoin = w02->ComplexDataTypeJoin();
  EXPECT_TRUE(rootJoin->HasSelectedSubs);
  EXPECT_EQ(QList<qint32>({rootJoin->DataTypeStart, rootJoin->DataTypeEnd, rootJoin->DataTypeSMPID}),
            QList<qint32>({0, 10, 2}));
  EXPECT_EQ(QList<qint32>({subJoin->DataTypeStart, subJoin->DataTypeEnd, subJoin->DataTypeSMPID,
                           subJoin->DataTypeParentSMPID}),
            QList<qint32>({11, 20, 13, 6}));
  const TVClass_FieldDefs* row = rootJoin->ComplexStructure->GetFieldDefs();
  ASSERT_EQ(row->Count(), 21);
  EXPECT_EQ(row->Field(2)->Field_Name(), "W01:SMPID");
  EXPECT_EQ(row->Field(19)->Field_Name(), "W02:FE");
  // A data type left out keeps the columns of no join.
  EXPECT_EQ(w03->ComplexDataTypeJoin()->DataTypeStart, -1);

  // A second join only of the root rebuilds its row.
  roots.clear();
  description->COMPLEX_PrepareJoin({"W01"}, roots);
  EXPECT_EQ(rootJoin->ComplexStructure->GetFieldDefs()->Count(), 11);
}

TEST(TV_MeasurementDescription, DataTypeListsOfInvestigationTypes) {
  auto description = JoinDescription();
  description->InvTypes()->AddInvType("GWM")->DataTypes()->SetItems({"W04", "W01", "W02"});
  description->InvTypes()->AddInvType("SMP")->DataTypes()->SetItems({"W01", "NONE"});
  description->InvTypes()->AddInvType("HID")->DataTypes()->SetItems({"W03"});
  description->DATATYPE_COMPLEX_FindDataType("W03")->SetOption(TVClass_MeasurementDataType::dto_Hidden, true);

  TVorlixStringObjects list;
  description->GUI_BuildDataTypesList(QStringList{"GWM", "smp"}, list, 0);
  EXPECT_EQ(Texts(list), QStringList({"Air  [W04]", "Water  [W01]"}));
  list.clear();
  description->GUI_BuildDataTypesList(QString(), list, 3);
  EXPECT_EQ(Texts(list), QStringList({"111\tAir  [W04]", "111\tMetals  [W02]", "111\tWater  [W01]"}));
  EXPECT_EQ(list[1].Object, description->DATATYPE_COMPLEX_FindDataType("W02"));
  list.clear();
  description->GUI_BuildDataTypesList("XXX", list, 1);
  EXPECT_TRUE(list.isEmpty());
}

TEST(TV_MeasurementDescription, ParameterReferencesOfLayouts) {
  auto description = JoinDescription();
  QString field;
  const struct {
    const char* Reference;
    const char* Field;
  } cases[] = {
      {"-:  W01:Calcium", "W01:CA"}, {"-;  W01$mg", "W01:MG"},  {"-}  w02:FE", "W02:FE"},
      {"-:  W01:SMPNAME", "W01:SMPNAME"}, {"-:  W01:nothing", ""}, {"-:  W09:CA", ""},
      {"-:  W01", ""},               {"W01:CA", ""},
  };
  for (const auto& c : cases) {
    const TVClass_MeasurementDataType* type = description->COMPLEX_HasSndMesParam(c.Reference, field);
    EXPECT_EQ(field, c.Field) << c.Reference;
    EXPECT_EQ(type != nullptr, !field.isEmpty()) << c.Reference;
  }
  EXPECT_EQ(description->COMPLEX_GetUIGraphicParamName("W01|CA"), "Calcium   [W01|CA]");
  EXPECT_EQ(description->COMPLEX_GetUIGraphicParamName("W01|XX"), "W01|XX");
  EXPECT_EQ(description->COMPLEX_FindGraphicParam("W02:MN"),
            description->DATATYPE_COMPLEX_FindDataType("W02")->MESPARAM_DATTYPE_FindFieldDef("MN"));
}

TEST(TV_MeasurementDescription, ParameterTreesOfDataTypesAndInvestigationTypes) {
  auto description = JoinDescription();
  description->InvTypes()->AddInvType("GWM")->DataTypes()->SetItems({"W04", "W01"});
  auto tree = TV_Vorlix::CreateRoot<TVClass_VorlixTree>();
  description->GUI_COMPLEX_BuildParameters(tree.get(), nullptr, "gwm", "", {});
  TVClass_VorlixTreeNode* invNode = tree->RootNode();
  ASSERT_NE(invNode, nullptr);
  ASSERT_EQ(invNode->Items()->Count(), 2);
  // Sorted by display name: Air before Water.
  EXPECT_EQ(invNode->Items()->Node(0)->Text(), "Air   [W04]");
  TVClass_VorlixTreeNode* water = invNode->Items()->Node(1);
  EXPECT_EQ(water->Text(), "Water   [W01]");
  // The parameter group, then the sub data type with its own subtree.
  ASSERT_EQ(water->Items()->Count(), 2);
  EXPECT_EQ(water->Items()->Node(1)->Text(), "Metals   [W02]");
  EXPECT_EQ(water->Items()->Node(1)->Items()->Node(1)->Text(), "Traces   [W03]");

  // A rule's editor offers the data types of its investigation types, sorted by descriptor.
  TVClass_MeasurementDataType* w01 = description->DATATYPE_ROOT_FindDataType("W01");
  auto* rule = w01->Plausibilities()->AddClassToCollection<TVClass_Plausibility>();
  auto formulaTree = TV_Vorlix::CreateRoot<TVClass_VorlixTree>();
  QString hint = "old";
  EXPECT_TRUE(description->BuildParameterTree(rule, 0, formulaTree.get(), hint));
  EXPECT_TRUE(hint.isEmpty());
  ASSERT_EQ(formulaTree->Items()->Count(), 2);
  EXPECT_EQ(formulaTree->Items()->Node(0)->Text(), "Water   [W01]");
  EXPECT_EQ(formulaTree->Items()->Node(1)->Text(), "Air   [W04]");
}

TEST(TV_MeasurementDescription, DictionaryUsageOfObjectTypesAndDataTypes) {
  auto definitions = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  TVClass_TableStructure* general = definitions->AddCoreTableStructure("GEN");
  general->GetDescription()->SetTab_Type(1);
  general->GetFieldDefs()->AddTextFieldDef("SOIL", 10, "Soil")->SetField_Dic("DIC1");
  auto* borehole = definitions->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
  borehole->SetDescriptor("BOR");
  borehole->SetCoreTableDescriptors({"GEN"});
  auto* well = definitions->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
  well->SetDescriptor("WELL");
  well->ObjectTypeDictionaries()->SetItems({"dic2"});
  SetSystemObjectTypeDefinitions(definitions.get());

  auto description = JoinDescription();
  description->DATATYPE_COMPLEX_FindDataType("W02")->MESPARAM_DATTYPE_FindFieldDef("FE")->SetField_Dic("DIC1");
  description->DATATYPE_ROOT_FindDataType("W01")->MESPARAM_DATTYPE_FindFieldDef("CA")->SetField_Dic("DIC4");

  auto item = TV_Vorlix::CreateRoot<TVClass_DictionaryRegistrationItem>();
  item->SetDescriptor("DIC1");
  auto tree = TV_Vorlix::CreateRoot<TVClass_VorlixTree>();
  description->DICT_DictionaryUsageTree(item.get(), tree.get(), false);
  ASSERT_EQ(tree->Items()->Count(), 2);
  EXPECT_TRUE(tree->Items()->Node(0)->Text().endsWith("[BOR]"));
  ASSERT_EQ(tree->Items()->Node(0)->Items()->Count(), 1);
  EXPECT_TRUE(tree->Items()->Node(0)->Items()->Node(0)->Text().endsWith("[GEN]"));
  EXPECT_EQ(tree->Items()->Node(1)->Text(), "Metals   [W02]");

  const struct {
    const char* Dictionary;
    bool WithoutDataTypes;
    bool Used;
  } cases[] = {{"DIC2", false, true}, {"DIC3", false, false}, {"DIC4", false, true}, {"DIC4", true, false}};
  for (const auto& c : cases) {
    item->SetDescriptor(c.Dictionary);
    EXPECT_EQ(description->DICT_DictionaryUsed(item.get(), c.WithoutDataTypes), c.Used) << c.Dictionary;
  }
  item->SetDescriptor("DIC4");
  EXPECT_TRUE(description->GLOBAL_Event_DictionaryUsed(item.get()));
  SetSystemObjectTypeDefinitions(nullptr);
}

namespace {

void OutlineNodes(const TVClass_VorlixTreeNodes* ANodes, const QString& AIndent, QStringList& ALines) {
  for (qint32 i = 0; i < ANodes->Count(); ++i) {
    const TVClass_VorlixTreeNode* node = ANodes->Node(i);
    ALines << AIndent + node->Text();
    OutlineNodes(node->Items(), AIndent + "  ", ALines);
  }
}

} // namespace

TEST(TV_MeasurementDescription, FormulaParametersAddTheRegisterTablesOfTheObjectTypes) {
  auto definitions = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  auto table = [&](const QString& ADesc, const QString& AName, const QString& AField) {
    TVClass_TableStructure* structure = definitions->AddCoreTableStructure(ADesc);
    structure->GetDescription()->SetTab_Type(1);
    structure->GetDescription()->SetTab_InvestigationType("GWM");
    structure->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew(AName);
    structure->GetFieldDefs()->AddIntFieldDef(AField, AField);
  };
  table("WHEAD", "Wells", "DEPTH");
  table("SHEAD", "Springs", "FLOW");
  for (const auto& [type, core] : {std::pair{"WELL", "WHEAD"}, std::pair{"SPRING", "SHEAD"}}) {
    auto* objectType = definitions->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
    objectType->SetDescriptor(type);
    objectType->SetCoreTableDescriptors({core});
  }
  auto description = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  TVClass_MeasurementDataType* levels = description->DataTypes()->AddDataType("W01");
  TVClass_MeasurementInvType* gauges = description->InvTypes()->AddInvType("GWM");
  gauges->DataTypes()->SetItems({"W01"});
  gauges->SetOptions(mprt_LocReg);

  auto build = [&] {
    auto tree = TV_Vorlix::CreateRoot<TVClass_VorlixTree>();
    description->BuildFormulaParameters(levels, tree.get(), nullptr);
    QStringList lines;
    OutlineNodes(tree->Items(), QString(), lines);
    return lines;
  };
  // Without the program's definitions only the data types give parameters.
  const QStringList withoutTables = build();
  EXPECT_TRUE(withoutTables.filter("HEAD]").isEmpty());
  EXPECT_FALSE(withoutTables.isEmpty());

  SetSystemObjectTypeDefinitions(definitions.get());
  const QStringList lines = build();
  SetSystemObjectTypeDefinitions(nullptr);
  // Each register table once, after the data types, ordered by its display name.
  EXPECT_EQ(lines.filter("[WHEAD]").size(), 1);
  EXPECT_EQ(lines.filter("[SHEAD]").size(), 1);
  EXPECT_EQ(lines.mid(lines.size() - 2), QStringList({"Springs   [SHEAD]", "Wells   [WHEAD]"}));
}
