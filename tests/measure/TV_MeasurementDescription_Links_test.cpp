#include "measure/TV_MeasurementDescription.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixStringList.h"
#include "core/VorlixTree.h"
#include "data/records/TV_CompList.h"
#include "data/object/TV_ObjectTypes.h"
#include "measure/TV_MESEditInvTypes.h"
#include "measure/TV_MeasurementDataTypeGroups.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "measure/TV_MeasurementInvTypes.h"
#include "measure/TV_MeasurementPrograms.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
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
