#include "measure/TV_MeasurementDataType.h"

#include "core/VorlixIDList.h"
#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"
#include "measure/TV_MeasurementDataTypeGroups.h"
#include "measure/TV_MeasurementParameterGroups.h"
#include "measure/TV_MeasurementPrograms.h"
#include "schema/TV_FieldDefs.h"

#include <gtest/gtest.h>

namespace {

// Two groups of two parameters: MAIN (CA, MG), TRACE (PB, ZN).
std::unique_ptr<TVClass_MeasurementDataType> WaterAnalysis() {
  auto dataType = TV_Vorlix::CreateRoot<TVClass_MeasurementDataType>();
  dataType->SetDescriptor("GWA");
  TVClass_MeasurementParameterGroups* groups = dataType->MeasurementParameterGroups();
  TVClass_FieldDefs* main = groups->AddGroup("MAIN", "Main ions")->ParamDefs();
  main->AddField("CA", "N", 10, 3);
  main->AddField("MG", "N", 10, 3);
  TVClass_FieldDefs* trace = groups->AddGroup("TRACE", "Trace elements")->ParamDefs();
  trace->AddField("PB", "N", 10, 3);
  trace->AddField("ZN", "C", 10, 0);
  return dataType;
}

QStringList Names(const TVClass_FieldDefs& AFields) {
  QStringList names;
  for (qint32 i = 0; i < AFields.Count(); ++i)
    names.append(AFields.Field(i)->Field_Name());
  return names;
}

} // namespace

TEST(TV_MeasurementDataType, ColumnsOfSystemFieldsAndParameters) {
  auto dataType = WaterAnalysis();
  const struct {
    const char* Name;
    qint32 Column;
  } cases[] = {{"INVID", 0}, {"smpid", 2}, {"VORLIXGUID", 7}, {"CA", 8}, {"mg", 9},
               {"PB", 10},   {"ZN", 11},   {"XX", -1}};
  for (const auto& c : cases)
    EXPECT_EQ(dataType->FIELDDEFS_DATTYPE_FindFieldIndex(c.Name), c.Column) << c.Name;

  EXPECT_EQ(dataType->MESPARAM_DATTYPE_FindFieldDefByIndex(10)->Field_Name(), "PB");

  // A parameter that bears a system name never takes the system column, yet
  // it still occupies a column of its own.
  dataType->MeasurementParameterGroups()->Group(0)->ParamDefs()->AddField("SMPID", "N", 10, 0);
  EXPECT_EQ(dataType->FIELDDEFS_DATTYPE_FindFieldIndex("SMPID"), 2);
  EXPECT_EQ(dataType->MESPARAM_DATTYPE_FindFieldDefByIndex(10)->Field_Name(), "SMPID");
  EXPECT_EQ(dataType->FIELDDEFS_DATTYPE_FindFieldIndex("ZN"), 12);
}

TEST(TV_MeasurementDataType, UnusedColumnsFindNoParameter) {
  auto dataType = WaterAnalysis();
  for (qint32 column : {-1, 0, 7, 12})
    EXPECT_EQ(dataType->MESPARAM_DATTYPE_FindFieldDefByIndex(column), nullptr) << column;
  EXPECT_EQ(dataType->INFO_FieldCount(), 4);

  auto grid = TV_Vorlix::CreateRoot<TVClass_IDList>();
  dataType->MESPARAM_DATTYPE_BuildGridFields({"ZN", "XX", "CA", "PB"}, grid.get(), "trace");
  EXPECT_EQ(grid->Count(), 2);
}

TEST(TV_MeasurementDataType, FieldListsFollowTheOptions) {
  auto dataType = WaterAnalysis();
  auto fields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(fields.get(), dtfltp_CompleteTable);
  EXPECT_EQ(Names(*fields), QStringList({"INVID", "INVTYPE", "SMPID", "SMPNAME", "SMPDATE",
                                         "SMPTIME", "PARSMPID", "VORLIXGUID", "CA", "MG", "PB",
                                         "ZN"}));
  dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(fields.get(), dtfltp_DatabaseTable);
  EXPECT_EQ(fields->Count(), 10);

  // Without time (bit 10), with date: the user sees name, date, parameters.
  dataType->SetOption(TVClass_MeasurementDataType::dto_WithoutTime, true);
  dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(fields.get(), dtfltp_UserParameters);
  EXPECT_EQ(Names(*fields), QStringList({"SMPNAME", "SMPDATE", "CA", "MG", "PB", "ZN"}));

  // Time stamp asked for but the time is off: SMPDATE stays a date.
  dataType->SetOption(TVClass_MeasurementDataType::dto_UseTimpStamp, true);
  EXPECT_FALSE(dataType->INFO_UseTimeStamp());
  dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(fields.get(), dtfltp_UserParameters);
  EXPECT_TRUE(fields->Field(1)->IsDateField());
  dataType->SetOption(TVClass_MeasurementDataType::dto_WithoutTime, false);
  EXPECT_TRUE(dataType->INFO_UseTimeStamp());
  dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(fields.get(), dtfltp_UserParameters);
  EXPECT_TRUE(fields->Field(1)->IsTimeStampField());
}

TEST(TV_MeasurementDataType, LongModelTablesAddTheirOptionalColumns) {
  auto dataType = WaterAnalysis();
  auto plain = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  dataType->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(dttt_val, plain.get());
  dataType->SetOption(TVClass_MeasurementDataType::dto_ExtendedParameters, true);
  dataType->SetOption(TVClass_MeasurementDataType::dto_QualityCheck, true);
  auto extended = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  dataType->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(dttt_val, extended.get());
  ASSERT_EQ(extended->Count(), plain->Count() + 12 + 4);
  EXPECT_EQ(extended->Field(plain->Count())->Field_Name(), "MESLABORAT");
  EXPECT_EQ(extended->Field(extended->Count() - 1)->Field_Name(), "QUALI_USER");
  // The text rows take no laboratory columns, only the quality check.
  dataType->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(dttt_txt, extended.get());
  EXPECT_EQ(extended->Field(extended->Count() - 4)->Field_Name(), "QUALI_FLAG");
  EXPECT_FALSE(extended->HasField("MESLABORAT"));
  EXPECT_EQ(dataType->INFO_TableVal01(), "GWAVAL01");
}

TEST(TV_MeasurementDataType, GeotechnicalDescriptors) {
  auto dataType = TV_Vorlix::CreateRoot<TVClass_MeasurementDataType>();
  const struct {
    const char* Descriptor;
    bool Geotechnical;
  } cases[] = {{"L01", true}, {"L99", true}, {"L00", false}, {"LAB", false},
               {"L1", false}, {"l01", false}, {"L010", false}};
  for (const auto& c : cases) {
    dataType->SetDescriptor(c.Descriptor);
    EXPECT_EQ(dataType->INFO_IsGeotechnical(), c.Geotechnical) << c.Descriptor;
  }
}

TEST(TV_MeasurementDataType, FixedColumnByOptions) {
  auto dataType = TV_Vorlix::CreateRoot<TVClass_MeasurementDataType>();
  const struct {
    quint32 Options;
    qint32 FixedCol;
  } cases[] = {{0, 5}, {1u << 5, 5}, {1u << 18 | 1u << 10, 4}, {1u << 10, 4},
               {1u << 10 | 1u << 5, 3}, {1u << 10 | 1u << 5 | 1u << 6, -1}};
  for (const auto& c : cases) {
    dataType->SetOptions(c.Options);
    EXPECT_EQ(dataType->EDIT_GetFixedCol(), c.FixedCol) << c.Options;
  }
}

TEST(TV_MeasurementDataType, TreeOfSubDataTypesAndGUIDs) {
  auto root = WaterAnalysis();
  TVClass_MeasurementDataTypeGroup* group = root->MeasurementDataTypeGroups()->AddGroup("");
  EXPECT_EQ(group->GetUserClassName(), LoadResText(8317));
  EXPECT_FALSE(group->GUID().isEmpty());
  TVClass_MeasurementDataType* child = group->MeasurementDataTypes()->AddDataType("SUB");
  child->MeasurementDataTypeGroups()->AddGroup("G2")->MeasurementDataTypes()->AddDataType("GWA");
  EXPECT_NE(child->GUID(), root->GUID());

  QStringList descriptors;
  root->INFO_COMPLEX_GetDescriptors(descriptors, false);
  EXPECT_EQ(descriptors, QStringList({"SUB"}));
  EXPECT_EQ(root->INFO_COMPLEX_DataTypeCount(), 3);
  EXPECT_TRUE(child->INFO_IsSubDatType());
  EXPECT_EQ(child->INFO_GetRootDataType(), root.get());
  EXPECT_TRUE(child->INFO_NeedMESREGExtension());
  EXPECT_EQ(root->INFO_FindDirectChildDataType("sub"), child);

  auto copy = TV_Vorlix::CreateRoot<TVClass_MeasurementDataType>();
  copy->AssignClass(root.get());
  EXPECT_EQ(copy->GUID(), root->GUID());
  auto copiedGroup = TV_Vorlix::CreateRoot<TVClass_MeasurementDataTypeGroup>();
  copiedGroup->AssignClass(group);
  EXPECT_EQ(copiedGroup->GUID(), group->GUID());
}

TEST(TV_MeasurementDataType, LoadOptionsDefaultsOnlyWhenNew) {
  auto dataType = WaterAnalysis();
  TVClass_MeasurementDataTypeLoadOptions* options = dataType->LoadOptions();
  EXPECT_TRUE(options->UseTimeLineRuler());
  EXPECT_EQ(options->InitiallyRecordCount(), 5000);
  EXPECT_TRUE(options->BuildMesFrequency());
  options->SetInitiallyRecordCount(0);
  TVorlixStream stream;
  dataType->SaveVorlixClassToStream(stream);
  auto loaded = TV_Vorlix::CreateRoot<TVClass_MeasurementDataType>();
  stream.SetPosition(0);
  loaded->LoadVorlixClassFromStream(stream);
  EXPECT_EQ(loaded->LoadOptions()->InitiallyRecordCount(), 0);
  EXPECT_EQ(loaded->FIELDDEFS_DATTYPE_FindFieldIndex("ZN"), 11);
}

TEST(TV_MeasurementParameterGroups, ParameterIdsRunAcrossGroups) {
  auto dataType = WaterAnalysis();
  TVClass_MeasurementParameterGroups* groups = dataType->MeasurementParameterGroups();
  groups->Group(0)->ParamDefs()->Field(1)->SetParam_ID(7);
  groups->PARAMID_Actualize(100);
  EXPECT_EQ(groups->Group(0)->ParamDefs()->Field(0)->Param_ID(), 101u);
  EXPECT_EQ(groups->Group(0)->ParamDefs()->Field(1)->Param_ID(), 7u);
  EXPECT_EQ(groups->Group(1)->ParamDefs()->Field(0)->Param_ID(), 102u);
  EXPECT_EQ(groups->Group(1)->ParamDefs()->Field(1)->Param_ID(), 103u);
  EXPECT_EQ(dataType->MESPARAM_DATTYPE_FindFieldDefByParamID(102)->Field_Name(), "PB");

  groups->MESPARAM_ReduceOnFieldList({"pb"});
  ASSERT_EQ(groups->Count(), 1);
  EXPECT_EQ(groups->Group(0)->Descriptor(), "TRACE");
  groups->MESPARAM_ReduceOnFieldList({});
  EXPECT_EQ(groups->Count(), 0);
}

TEST(TV_MeasurementParameterGroups, GroupNamesAndDescriptorsAreChecked) {
  auto dataType = WaterAnalysis();
  TVClass_MeasurementParameterGroups* groups = dataType->MeasurementParameterGroups();
  TVClass_MeasurementParameterGroup* group = groups->Group(1);
  const struct {
    const char* Name;
    quint16 Error;
  } cases[] = {{"Trace elements", 0}, {"Trace []", 0}, {"Trace [mg/l]", 5691},
               {"Trace ] x", 5691},    {"] x", 0},      {"", 6933}};
  for (const auto& c : cases) {
    group->DisplayName_LocalizeStrings()->FreeAll();
    if (*c.Name) group->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::vstr_automatic, c.Name);
    TTV_ValidInfo info;
    EXPECT_EQ(group->ClassIsValid(group, info), c.Error == 0) << c.Name;
    EXPECT_EQ(info.ErrorNumber, c.Error) << c.Name;
  }
  group->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::vstr_automatic, "Trace");
  group->SetDescriptor("main");
  TTV_ValidInfo info;
  EXPECT_FALSE(group->ClassIsValid(group, info));
  EXPECT_EQ(info.ErrorMessage, LoadResText(5685));
}

TEST(TV_MesPrograms, StandardProgramFieldListAndCount) {
  auto programs = TV_Vorlix::CreateRoot<TVClass_MesPrograms>();
  for (const char* name : {"Analysis", "Analysis (2)", "Analysis 2010", "analysis"})
    programs->AddProgram(name);
  EXPECT_EQ(programs->CountMesProgram("Analysis"), 3);
  programs->Program(1)->SetStandardProgram(true);
  programs->Program(2)->SetStandardProgram(true);
  for (qint32 i = 0; i < programs->Count(); ++i)
    EXPECT_EQ(programs->Program(i)->Standard(), i == 2) << i;

  TTV_ValidInfo info;
  EXPECT_FALSE(programs->ClassIsValid(programs.get(), info));
  EXPECT_EQ(info.ErrorNumber, 7632);

  TVClass_MesProgram* program = programs->Program(2);
  program->AddList({"A", "B"});
  program->AddList({"C", "A"});
  QStringList fields;
  program->GetFields(fields);
  EXPECT_EQ(fields, QStringList({"A", "C"}));
  TTV_ValidInfo duplicate;
  EXPECT_FALSE(programs->Program(3)->ClassIsValid(programs->Program(3), duplicate));
  EXPECT_EQ(duplicate.ErrorNumber, 5670);
}

TEST(TV_ShortCut, ValidCombinations) {
  auto shortCut = TV_Vorlix::CreateRoot<TVClass_ShortCut>();
  EXPECT_TRUE(shortCut->IsValidCombination());
  shortCut->SetCtrl(true);
  EXPECT_FALSE(shortCut->IsValidCombination());
  shortCut->SetLetter("W");
  EXPECT_TRUE(shortCut->IsValidCombination());
  shortCut->SetCtrl(false);
  EXPECT_FALSE(shortCut->IsValidCombination());
}

TEST(TV_MeasurementDataTypeDiffs, SortByParameter) {
  auto diffs = TV_Vorlix::CreateRoot<TVClass_MeasurementDataTypeDiffs>();
  for (const char* name : {"ZN", "CA", "MG"})
    diffs->AddClassToCollection<TVClass_MeasurementDataTypeDiff>()->SetSourceParameterName(name);
  diffs->Diff(0)->SetDataTypeDiffType(measdtdt_ParameterUnitDiff);
  diffs->SortUp(false);
  EXPECT_EQ(diffs->Diff(0)->SourceParameterName(), "CA");
  EXPECT_EQ(diffs->Diff(2)->DataTypeDiffType(), measdtdt_ParameterUnitDiff);
}
