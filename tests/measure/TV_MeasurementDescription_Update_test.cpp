#include "measure/TV_MeasurementDescription.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixStringList.h"
#include "measure/TV_MeasurementDataTypeGroups.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "measure/TV_MeasurementInvTypes.h"
#include "measure/TV_MeasurementParameterGroups.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "data/object/TV_ObjectTypes.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

TVClass_MeasurementDataType* AddSub(TVClass_MeasurementDataType* AParent, const QString& ADesc,
                                    const QString& AGroupGUID = QString()) {
  TVClass_MeasurementDataTypeGroups* groups = AParent->MeasurementDataTypeGroups();
  TVClass_MeasurementDataTypeGroup* group = groups->Count() > 0 ? groups->Group(0) : groups->AddGroup("Subs");
  if (!AGroupGUID.isEmpty()) group->SetGUID(AGroupGUID);
  return group->MeasurementDataTypes()->AddDataType(ADesc);
}

TVClass_FieldDef* AddParam(TVClass_MeasurementDataType* AType, const QString& AGroup, const QString& AName,
                           quint32 AID) {
  TVClass_MeasurementParameterGroups* groups = AType->MeasurementParameterGroups();
  TVClass_MeasurementParameterGroup* group = groups->GROUPS_FindGroup(AGroup);
  if (!group) group = groups->AddGroup(AGroup, AGroup);
  TVClass_FieldDef* field = group->ParamDefs()->AddField(AName, "N", 10, 3);
  field->SetField_Grp(AGroup);
  field->SetParam_ID(AID);
  field->SetField_Cnt(static_cast<quint16>(group->ParamDefs()->Count()));
  return field;
}

QStringList Items(const TVClass_StringList* AList) {
  QStringList items;
  AList->GetItems(items, false);
  return items;
}

} // namespace

TEST(TV_MeasurementDescription, StartUpRepairsReachEveryDataType) {
  auto description = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  TVClass_MeasurementDataType* w01 = description->DataTypes()->AddDataType("W01");
  TVClass_MeasurementDataType* w02 = AddSub(w01, "W02");
  AddParam(w01, "MAIN", "CA", 0);
  TVClass_FieldDef* flow = AddParam(w02, "FLOW", "Q", 7);
  flow->SetField_Grp("OTHER");
  flow->SetField_Unit("m3@10.2_ft3@10.1");
  flow->SetField_Dic("DIC1");

  description->FIXInvalidFieldDefGroup();
  EXPECT_EQ(flow->Field_Grp(), "FLOW");
  description->DATATYPE_COMPLEX_ConvertDynamicUnitToUCSSystem();
  EXPECT_EQ(flow->Field_Unit(), QString::fromUtf8("m³"));
  description->COMPLEX_PARAMID_RepairAll();
  EXPECT_EQ(w01->MESPARAM_DATTYPE_FindFieldDef("CA")->Param_ID(), 50001u);
  EXPECT_EQ(flow->Param_ID(), 50002u);

  EXPECT_TRUE(description->DICT_COMPLEX_NeedDictionary("DIC1"));
  EXPECT_FALSE(description->DICT_COMPLEX_NeedDictionary(""));
  TVorlixStringObjects users;
  description->DICT_COMPLEX_ListOfDatTypesUseDictionary("dic1", users);
  ASSERT_EQ(users.size(), 1);
  EXPECT_EQ(users[0].Object, w01);
}

TEST(TV_MeasurementDescription, SystemUpdateRefusesSwappedRootsAndSubDataTypes) {
  auto system = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  AddSub(system->DataTypes()->AddDataType("W03"), "W01");
  auto source = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  source->DataTypes()->AddDataType("W01")->DisplayName_LocalizeStrings()->SetupNew("Water");
  source->DataTypes()->AddDataType("W09");
  try {
    system->DESCRIPTION_SYSTEM_Update(source.get(), nullptr, nullptr, "", "", false);
    FAIL() << "no error";
  } catch (const EVorlixError& E) {
    EXPECT_EQ(E.VDError(), 8772);
    EXPECT_TRUE(E.Errors().join('\n').contains("Water  [W01]"));
  }
  EXPECT_EQ(system->DataTypes()->Count(), 1);

  // The other way round: a system root that the source holds as a sub data type.
  auto other = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  other->DataTypes()->AddDataType("W01");
  try {
    other->DESCRIPTION_SYSTEM_Update(system.get(), nullptr, nullptr, "", "", false);
    FAIL() << "no error";
  } catch (const EVorlixError& E) {
    EXPECT_EQ(E.VDError(), 8773);
  }
}

TEST(TV_MeasurementDescription, SystemUpdateExtendsAndAddsButRemovesNothing) {
  auto system = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  TVClass_MeasurementDataType* w01 = system->DataTypes()->AddDataType("W01");
  AddParam(w01, "MAIN", "CA", 50001)->GetField_LongLocalizeStrings()->SetupNew("Calcium");
  AddParam(w01, "MAIN", "OWN", 50007);
  AddSub(w01, "W02", "{G1}");
  TVClass_MeasurementDataType* w05 = system->DataTypes()->AddDataType("W05");
  system->InvTypes()->AddInvType("GWM")->DataTypes()->SetItems({"W01"});

  auto source = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  TVClass_MeasurementDataType* s01 = source->DataTypes()->AddDataType("W01");
  AddParam(s01, "MAIN", "CA", 3)->GetField_LongLocalizeStrings()->SetupNew("Changed");
  AddParam(s01, "TRACE", "PB", 4);
  AddParam(s01, "TRACE", "ZN", 5);
  TVClass_MeasurementDataType* s02 = AddSub(s01, "W02", "{G1}");
  AddParam(s02, "SUB", "FE", 6);
  // A group of the same name under another identity comes as a second group.
  s01->MeasurementDataTypeGroups()->AddGroup("Subs")->SetGUID("{G2}");
  s01->MeasurementDataTypeGroups()->Group(1)->MeasurementDataTypes()->AddDataType("W07");
  AddParam(source->DataTypes()->AddDataType("W05"), "X", "NEW5", 1);
  TVClass_MeasurementDataType* s06 = source->DataTypes()->AddDataType("W06");
  AddParam(s06, "X", "A6", 1);
  TVClass_MeasurementInvType* smp = source->InvTypes()->AddInvType("SMP");
  smp->DataTypes()->SetItems({"W01", "W06"});

  QStringList asked;
  system->FOnDTImportMessage = [&](TVClass_MeasurementDataType* ADestination) {
    asked.append(ADestination->Descriptor());
    return ADestination->Descriptor() != "W05";
  };
  system->DESCRIPTION_SYSTEM_Update(source.get(), nullptr, nullptr, "", "", true);
  EXPECT_EQ(asked, QStringList({"W01", "W05"}));

  // Existing parameters keep their definitions; own ones stay.
  EXPECT_EQ(w01->MESPARAM_DATTYPE_FindFieldDef("CA")->Field_Long(), "Calcium");
  EXPECT_NE(w01->MESPARAM_DATTYPE_FindFieldDef("OWN"), nullptr);
  // The missing group came empty of other parameters; new ids run above the highest.
  const TVClass_MeasurementParameterGroup* trace = w01->MeasurementParameterGroups()->GROUPS_FindGroup("TRACE");
  ASSERT_NE(trace, nullptr);
  ASSERT_EQ(trace->ParamDefs()->Count(), 2);
  EXPECT_EQ(trace->ParamDefs()->Field(0)->Param_ID(), 50008u);
  EXPECT_EQ(trace->ParamDefs()->Field(1)->Param_ID(), 50009u);
  EXPECT_EQ(trace->ParamDefs()->Field(1)->Field_Cnt(), 2 + 1);
  // The sub data type of the same group was extended, the other group appended.
  EXPECT_NE(system->DATATYPE_COMPLEX_FindDataType("W02")->MESPARAM_DATTYPE_FindFieldDef("FE"), nullptr);
  ASSERT_EQ(w01->MeasurementDataTypeGroups()->Count(), 2);
  EXPECT_NE(system->DATATYPE_COMPLEX_FindDataType("W07"), nullptr);
  // Declined: W05 stays as it was.
  EXPECT_EQ(w05->MESPARAM_DATATYPE_Count(), 0);
  // A new root arrives with fresh ids and its investigation-type assignments.
  const TVClass_MeasurementDataType* w06 = system->DATATYPE_ROOT_FindDataType("W06");
  ASSERT_NE(w06, nullptr);
  EXPECT_GT(w06->MESPARAM_DATTYPE_FindFieldDef("A6")->Param_ID(), 50009u);
  const TVClass_MeasurementInvType* systemSmp = system->InvTypes()->FindInvType("SMP");
  ASSERT_NE(systemSmp, nullptr);
  EXPECT_EQ(Items(systemSmp->DataTypes()), QStringList({"W01", "W02", "W07", "W06"}));
}

TEST(TV_MeasurementDescription, DifferencesBeforeAnUpdateAndDeletion) {
  auto system = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  TVClass_MeasurementDataType* w01 = system->DataTypes()->AddDataType("W01");
  AddParam(w01, "MAIN", "CA", 1);
  AddSub(w01, "W02");
  system->InvTypes()->AddInvType("GWM")->DataTypes()->SetItems({"W01", "w02", "W05"});

  auto source = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  AddParam(source->DataTypes()->AddDataType("W01"), "MAIN", "MG", 1);
  source->DataTypes()->AddDataType("W04")->DisplayName_LocalizeStrings()->SetupNew("Air");
  auto diffs = TV_Vorlix::CreateRoot<TVClass_MeasurementDataTypeDiffs>();
  system->CalculateDataTypeDiffs(source.get(), {"W01", "W04", "W09"}, diffs.get());
  ASSERT_EQ(diffs->Count(), 2);
  EXPECT_EQ(diffs->Diff(0)->DataTypeDiffType(), measdtdt_DataTypeMissing);
  EXPECT_EQ(diffs->Diff(0)->DataTypeName(), "Air  [W04]");
  EXPECT_EQ(diffs->Diff(0)->SourceParameterName(), "(All)");
  EXPECT_EQ(diffs->Diff(1)->DataTypeDiffType(), measdtdt_ParameterMissing);

  system->DATATYPE_COMPLEX_DeleteDataType("w01");
  EXPECT_EQ(system->DataTypes()->Count(), 0);
  EXPECT_EQ(Items(system->InvTypes()->FindInvType("GWM")->DataTypes()), QStringList({"W05"}));
  system->DATATYPE_COMPLEX_DeleteDataType("W01");
}

TEST(TV_MeasurementDescription, DatabaseDescriptionPreparedFromTheSystem) {
  auto system = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  TVClass_MeasurementDataType* model = system->DataTypes()->AddDataType("W01");
  model->DisplayName_LocalizeStrings()->SetupNew("System water");
  model->SetOptions((1u << 0) | (1u << 4) | (1u << 8));
  AddParam(model, "MAIN", "CA", 1)->GetField_LongLocalizeStrings()->SetupNew("Calcium");
  model->CodeScanConfig()->SetNewRecord(true);
  model->CodeScanConfig()->SetNewRecordCodeField("CA");
  TVClass_MeasurementInvType* gwm = system->InvTypes()->AddInvType("GWM");
  gwm->DisplayName_LocalizeStrings()->SetupNew("Well");
  gwm->DataTypes()->SetItems({"W01", "W02"});
  system->DataTypes()->AddDataType("W02");
  SetSystemMeasurementDescription(system.get());

  // Taken over from the system: the investigation type and the roots it lists.
  auto database = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  database->DataTypes()->AddDataType("W02");
  database->API_AddMeasurementDescription("GWM", system.get());
  ASSERT_EQ(database->DataTypes()->Count(), 2);
  EXPECT_EQ(database->DataTypes()->DataType(1)->Descriptor(), "W01");
  ASSERT_EQ(database->InvTypes()->Count(), 1);

  TVClass_MeasurementDataType* w01 = database->DATATYPE_ROOT_FindDataType("W01");
  w01->SetOptions(1u << 9);
  w01->DisplayName_LocalizeStrings()->SetupNew("Local name");
  w01->MESPARAM_DATTYPE_FindFieldDef("CA")->GetField_LongLocalizeStrings()->SetupNew("Local calcium");
  database->InvTypes()->InvType(0)->DisplayName_LocalizeStrings()->SetupNew("Local well");
  database->DESCRIPTION_AddSystemDataTypeParameters(nullptr);
  EXPECT_EQ(w01->GetDisplayNameCLDefault(), "System water");
  // Bits 0 and 4 follow the system, the rights bit 9 stays.
  EXPECT_EQ(w01->Options(), (1u << 0) | (1u << 4) | (1u << 9));
  EXPECT_EQ(w01->MESPARAM_DATTYPE_FindFieldDef("CA")->Field_Long(), "Calcium");
  EXPECT_TRUE(w01->MESPARAM_DATTYPE_FindFieldDef("CA")->EditOnce());
  EXPECT_EQ(database->InvTypes()->InvType(0)->DisplayNameCLDefault(), "Well");
  SetSystemMeasurementDescription(nullptr);
}

TEST(TV_MeasurementDescription, DeletingDataTypesKeepsDictionariesStillNeeded) {
  QTemporaryDir folder;
  const QString path = folder.path() + '/';
  SetSystemDictionaryRegistration(TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>());
  TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
  for (const char* desc : {"DIC1", "DIC2", "DIC3"}) {
    registration->AddRegistrationItem(desc, desc, "", 0, 1, "");
    QFile file(path + desc + ".VSD");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  auto definitions = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  auto* well = definitions->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
  well->SetDescriptor("WELL");
  well->ObjectTypeDictionaries()->SetItems({"dic3"});
  SetSystemObjectTypeDefinitions(definitions.get());

  auto system = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  TVClass_MeasurementDataType* w01 = system->DataTypes()->AddDataType("W01");
  AddParam(w01, "G", "A", 1)->SetField_Dic("DIC1");
  AddParam(w01, "G", "B", 2)->SetField_Dic("DIC2");
  AddParam(w01, "G", "C", 3)->SetField_Dic("DIC3");
  AddParam(system->DataTypes()->AddDataType("W02"), "G", "D", 4)->SetField_Dic("DIC2");
  system->InvTypes()->AddInvType("GWM")->DataTypes()->SetItems({"W01", "W02"});
  SetSystemMeasurementDescription(system.get());

  QStringList dictionaries;
  system->DICT_COMPLEX_GetList(dictionaries);
  // Asked of another description, the deletion still works on the system's.
  auto other = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  other->DATATYPE_COMPLEX_DeleteDataTypes({"W01"}, false);
  EXPECT_EQ(system->DATATYPE_ROOT_FindDataType("W01"), nullptr);
  EXPECT_EQ(Items(system->InvTypes()->FindInvType("GWM")->DataTypes()), QStringList({"W02"}));

  EXPECT_EQ(system->DICT_COMPLEX_RemoveUnusedDictionaries(path, dictionaries), 1);
  EXPECT_FALSE(registration->HasRegistrationItem("DIC1"));
  EXPECT_FALSE(QFile::exists(path + "DIC1.VSD"));
  for (const char* kept : {"DIC2", "DIC3"}) {
    EXPECT_TRUE(registration->HasRegistrationItem(kept)) << kept;
    EXPECT_TRUE(QFile::exists(path + kept + ".VSD")) << kept;
  }
  SetSystemMeasurementDescription(nullptr);
  SetSystemObjectTypeDefinitions(nullptr);
  SetSystemDictionaryRegistration(nullptr);
}
