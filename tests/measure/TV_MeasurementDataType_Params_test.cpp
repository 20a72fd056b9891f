#include "measure/TV_MeasurementDataType.h"

#include "core/VorlixIDList.h"
#include "core/VorlixResText.h"
#include "core/VorlixTree.h"
#include "core/VorlixValidation.h"
#include "data/records/TV_Record.h"
#include "database/VDO_CORE_Commands.h"
#include "measure/TV_MeasurementDataTypeGroups.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "measure/TV_MeasurementDescription.h"
#include "measure/TV_MeasurementInvTypes.h"
#include "measure/TV_MeasurementParameterGroups.h"
#include "core/VorlixStringList.h"
#include "measure/TV_MeasurementPrograms.h"
#include "measure/TV_VUnitSystem.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryDescription.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "util/VorlixError.h"
#include "util/VorlixFormat.h"

#include <gtest/gtest.h>

namespace {

// MAIN (CA, MG numeric in mg/l), TRACE (PB numeric, ZN text).
std::unique_ptr<TVClass_MeasurementDataType> WaterAnalysis() {
  auto dataType = TV_Vorlix::CreateRoot<TVClass_MeasurementDataType>();
  dataType->SetDescriptor("GWA");
  dataType->DisplayName_LocalizeStrings()->SetupNew("Groundwater");
  TVClass_MeasurementParameterGroups* groups = dataType->MeasurementParameterGroups();
  TVClass_FieldDefs* main = groups->AddGroup("MAIN", "Main ions")->ParamDefs();
  main->AddField("CA", "N", 10, 3)->SetField_Unit("mg/l");
  main->AddField("MG", "N", 10, 3)->SetField_Unit("mg/l");
  TVClass_FieldDefs* trace = groups->AddGroup("TRACE", "Trace elements")->ParamDefs();
  trace->AddField("PB", "N", 10, 3);
  trace->AddField("ZN", "C", 10, 0);
  for (qint32 i = 0; i < 2; ++i) {
    main->Field(i)->SetField_Grp("MAIN");
    trace->Field(i)->SetField_Grp("TRACE");
  }
  return dataType;
}

TVClass_FieldDef* Param(const TVClass_MeasurementDataType& AType, const char* AName) {
  return AType.MESPARAM_DATTYPE_FindFieldDef(AName);
}

QStringList Names(const TVClass_FieldDefs& AFields) {
  QStringList names;
  for (qint32 i = 0; i < AFields.Count(); ++i) names.append(AFields.Field(i)->Field_Name());
  return names;
}

QString ErrorText(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (...) {
    return GetErrorText(std::current_exception(), true).trimmed();
  }
  return QString();
}

} // namespace

TEST(TV_MeasurementDataTypeParams, RepeatedIdInTheIdMapRaisesWithTheSecondField) {
  auto dataType = WaterAnalysis();
  Param(*dataType, "CA")->SetParam_ID(50001);
  Param(*dataType, "PB")->SetParam_ID(50002);
  QMap<quint32, qint32> map;
  dataType->FIELDDEFS_GetParamIDMap(map);
  EXPECT_EQ(map.value(50001), 8);
  EXPECT_EQ(map.value(50002), 10);
  EXPECT_EQ(map.size(), 2);

  Param(*dataType, "ZN")->SetParam_ID(50001);
  map.clear();
  const QString error = ErrorText([&] { dataType->FIELDDEFS_GetParamIDMap(map); });
  EXPECT_TRUE(error.contains("internal Error: 544B/080222 ZN")) << error.toStdString();
}

TEST(TV_MeasurementDataTypeParams, DroppingReducingAndAddingParameters) {
  auto dataType = WaterAnalysis();
  auto drop = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  drop->AddField("pb", "N", 10, 3);
  drop->AddField("zn", "C", 10, 0);
  dataType->MESPARAM_DATATYPE_DropFields(drop.get());
  // TRACE lost all its parameters and went with them.
  ASSERT_EQ(dataType->MeasurementParameterGroups()->Count(), 1);
  EXPECT_EQ(dataType->MESPARAM_DATATYPE_Count(), 2);

  // Copies go into the group of the definition's Field_Grp; no group, no copy.
  auto extra = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  extra->AddField("NA", "N", 10, 3)->SetField_Grp("MAIN");
  extra->AddField("K", "N", 10, 3)->SetField_Grp("NOGROUP");
  dataType->MESPARAM_DATTYPE_AddFieldDefs(extra.get());
  EXPECT_EQ(Names(*dataType->MeasurementParameterGroups()->Group(0)->ParamDefs()),
            QStringList({"CA", "MG", "NA"}));

  auto picked = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  EXPECT_EQ(dataType->MESPARAM_DATATYPE_FieldDefsByFieldList(picked.get(), {"na", "ca", "XX"}), 2);
  EXPECT_EQ(Names(*picked), QStringList({"CA", "NA"}));

  // Parameters and assignments to laboratories.
  Param(*dataType, "CA")->SetField_Lab("LAB1");
  QStringList names = {"CA", "MG", "XX"};
  dataType->MESPARAM_DATATYPE_ReduceListByLabor(names, "LAB1");
  EXPECT_EQ(names, QStringList({"CA"}));

  dataType->MESPARAM_DATTYPE_ClearAllParameters();
  EXPECT_EQ(dataType->MESPARAM_DATATYPE_Count(), 0);
  EXPECT_EQ(dataType->MeasurementParameterGroups()->Count(), 1);
  EXPECT_EQ(dataType->MESPARAM_COMPLEX_WithoutParameters(), "Groundwater");
  dataType->MESPROGRAMS_ClearEmptyPrograms();
  EXPECT_EQ(dataType->MeasurementParameterGroups()->Count(), 0);
}

TEST(TV_MeasurementDataTypeParams, GroupAssignmentsAreRepairedAndImportsFindOrMake) {
  auto dataType = WaterAnalysis();
  Param(*dataType, "CA")->SetField_Grp("main");  // differs only in case: kept
  Param(*dataType, "MG")->SetField_Grp("TRACE");
  Param(*dataType, "PB")->SetField_Grp("");
  dataType->FIXInvalidFieldDefGroup();
  EXPECT_EQ(Param(*dataType, "CA")->Field_Grp(), "main");
  EXPECT_EQ(Param(*dataType, "MG")->Field_Grp(), "MAIN");
  EXPECT_EQ(Param(*dataType, "PB")->Field_Grp(), "TRACE");

  // An existing parameter is found wherever it is; a new one goes into a new group.
  EXPECT_EQ(dataType->ImportFromXLSGetFieldDefAndGroup("FIELD", "pb"), Param(*dataType, "PB"));
  TVClass_FieldDef* made = dataType->ImportFromXLSGetFieldDefAndGroup("FIELD", "TEMP");
  ASSERT_NE(made, nullptr);
  const TVClass_MeasurementParameterGroup* field =
      dataType->MeasurementParameterGroups()->GROUPS_FindGroup("FIELD");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->GetDisplayNameCLDefault(), "FIELD");
  EXPECT_EQ(field->ParamDefs()->Count(), 1);
  EXPECT_EQ(made->Field_Cnt(), 2);
}

TEST(TV_MeasurementDataTypeParams, UniquenessOfPropertiesAndLongNames) {
  auto dataType = WaterAnalysis();
  Param(*dataType, "CA")->SetField_Prp("CAS=a");
  Param(*dataType, "MG")->GetField_LongLocalizeStrings()->SetupNew("ph");
  // Values compare exactly; the field itself does not count.
  EXPECT_TRUE(dataType->MESPARAM_DATTYPE_PropertyIsUnique("CAS", "A", "PB"));
  EXPECT_FALSE(dataType->MESPARAM_DATTYPE_PropertyIsUnique("CAS", "a", "PB"));
  EXPECT_TRUE(dataType->MESPARAM_DATTYPE_PropertyIsUnique("CAS", "a", "CA"));
  EXPECT_TRUE(dataType->MESPARAM_DATTYPE_PropertyIsUnique("CAS", "", "PB"));
  // Long names compare in upper case.
  EXPECT_FALSE(dataType->MESPARAM_DATTYPE_FieldLongIsUnique("PH", "PB"));
  EXPECT_TRUE(dataType->MESPARAM_DATTYPE_FieldLongIsUnique("PH", "MG"));
  EXPECT_TRUE(dataType->MESPARAM_DATTYPE_FieldLongIsUnique("PH", ""));

  // The property question goes to the system's data type only.
  EXPECT_FALSE(dataType->MESPARAM_DATTYPE_HasProperty("CAS"));
  auto system = WaterAnalysis();
  Param(*system, "PB")->SetField_Prp("CAS=7439-92-1");
  SetSystemDataTypeLookup([&](const QString& ADesc) { return ADesc == "GWA" ? system.get() : nullptr; });
  Param(*dataType, "CA")->SetField_Prp("");
  EXPECT_TRUE(dataType->MESPARAM_DATTYPE_HasProperty("CAS"));
  EXPECT_TRUE(dataType->ParameterTreeWithCAS());
  SetSystemDataTypeLookup({});
}

TEST(TV_MeasurementDataTypeParams, ReservedFieldNamesMakeAWarning) {
  auto dataType = WaterAnalysis();
  QString caption, message;
  EXPECT_TRUE(dataType->CheckClassWarning(caption, message));
  EXPECT_TRUE(message.isEmpty());

  TVClass_FieldDef* select = dataType->MeasurementParameterGroups()->Group(0)->ParamDefs()->AddField(
      "SELECT", "N", 10, 3);
  select->GetField_LongLocalizeStrings()->SetupNew("Selection");
  EXPECT_FALSE(dataType->CheckClassWarning(caption, message));
  EXPECT_EQ(caption, LoadResText(6291));
  EXPECT_TRUE(message.startsWith(LoadResText(5222) + ":\n\nSelection :   SELECT\n\n" + LoadResText(5223)))
      << message.toStdString();
  EXPECT_TRUE(message.endsWith(LoadResText(5226)));
}

TEST(TV_MeasurementDataTypeParams, ParameterDifferencesAgainstASource) {
  auto destination = WaterAnalysis();
  Param(*destination, "CA")->GetField_LongLocalizeStrings()->SetupNew("Calcium");
  auto source = WaterAnalysis();
  // Unit and long name differ only in the parts that are cut: no difference.
  Param(*source, "CA")->SetField_Unit("mg/l_1");
  Param(*source, "CA")->GetField_LongLocalizeStrings()->SetupNew("Calcium [total]  ");
  // Unit, field type and long name differ: three differences.
  TVClass_FieldDef* mg = Param(*source, "MG");
  mg->SetField_Unit("m3/s");
  mg->SetField_Type("C");
  mg->GetField_LongLocalizeStrings()->SetupNew("Magnesium");
  source->MeasurementParameterGroups()->Group(1)->ParamDefs()->AddField("NI", "N", 10, 3);

  auto diffs = TV_Vorlix::CreateRoot<TVClass_MeasurementDataTypeDiffs>();
  destination->CalculateDataTypeDiffs(source.get(), diffs.get());
  ASSERT_EQ(diffs->Count(), 4);
  QList<TMeasurementDataTypeDiffType> mgTypes;
  for (qint32 i = 0; i < diffs->Count(); ++i) {
    const TVClass_MeasurementDataTypeDiff* diff = diffs->Diff(i);
    EXPECT_EQ(diff->DataTypeName(), destination->GetDisplayNameUIWithDescriptor());
    if (diff->SourceParameterName() == "Magnesium [MG] [m³/s]") mgTypes.append(diff->DataTypeDiffType());
  }
  EXPECT_EQ(mgTypes.count(measdtdt_ParameterUnitDiff), 2);
  EXPECT_EQ(mgTypes.count(measdtdt_ParameterLongNameDiff), 1);
  // Sorted by the source parameter: MG's three, then the missing NI.
  EXPECT_TRUE(diffs->Diff(0)->SourceParameterName().startsWith("Magnesium"));
  EXPECT_EQ(diffs->Diff(3)->DataTypeDiffType(), measdtdt_ParameterMissing);
  EXPECT_TRUE(diffs->Diff(3)->SourceParameterName().endsWith("[NI]"));
  EXPECT_EQ(diffs->Diff(3)->DiffDescription(), "Parameter is missing");
}

TEST(TV_MeasurementDataTypeParams, SystemSettingsAreTakenOver) {
  auto system = WaterAnalysis();
  system->SetOptions((1u << 0) | (1u << 4) | (1u << 8));
  system->DisplayName_LocalizeStrings()->SetupNew("System water");
  system->MeasurementParameterGroups()->Group(1)->DisplayName_LocalizeStrings()->SetupNew("Traces");
  auto database = WaterAnalysis();
  database->MeasurementParameterGroups()->Group(1)->SetDescriptor("OTHER");
  database->OPTIONS_AssignSystemOptionsToDatabase(system.get());
  EXPECT_EQ(database->Options(), (1u << 0) | (1u << 4));
  database->PrepareLocalizeStrings(system.get());
  EXPECT_EQ(database->GetDisplayNameCLDefault(), "System water");
  EXPECT_EQ(database->MeasurementParameterGroups()->Group(0)->GetDisplayNameCLDefault(), "Main ions");
  EXPECT_EQ(database->MeasurementParameterGroups()->Group(1)->GetDisplayNameCLDefault(), "Trace elements");
}

TEST(TV_MeasurementDataTypeRecords, DefaultRecordTextRoundTrip) {
  auto dataType = WaterAnalysis();
  TVorlixValueRecord record(
      {"P1", "GWM", "1", "S1", "24.12.2025", "13:45", "", "", "7.25", "", "x", "Zn-text"});
  QStringList lines;
  dataType->EDIT_GetDefaultRecordText(&record, lines);
  EXPECT_EQ(lines, QStringList({"[MESDEFAULTS]", "[GWA]", "SMPNAME=S1", "SMPDATE=24.12.2025",
                                "SMPTIME=13:45", "CA=7.25=mg/l", "PB=x=", "ZN=Zn-text"}));

  TVorlixValueRecord copy;
  dataType->EDIT_SetDefaultRecordText(&copy, lines);
  EXPECT_EQ(copy.GetValue(3), "S1");
  EXPECT_EQ(copy.GetValue(8), "7.25");
  EXPECT_EQ(copy.GetValue(9), "");
  EXPECT_EQ(copy.GetValue(11), "Zn-text");
  // Header lines and the sample lines never reach parameter columns.
  EXPECT_EQ(copy.GetValue(0), "");
  QStringList again;
  dataType->EDIT_GetDefaultRecordText(&copy, again);
  EXPECT_EQ(again, lines);

  // A record without date and time gives empty date and time lines.
  TVorlixValueRecord empty({"", "", "", "", "", "", "", "", "1"});
  lines.clear();
  dataType->EDIT_GetDefaultRecordText(&empty, lines);
  EXPECT_EQ(lines.mid(2, 3), QStringList({"SMPNAME=", "SMPDATE=", "SMPTIME=00:00"}));
}

TEST(TV_MeasurementDataTypeRecords, DefaultsSkipLastValueParameters) {
  auto dataType = WaterAnalysis();
  Param(*dataType, "CA")->SetField_Def("1.5");
  Param(*dataType, "MG")->SetField_Def("2");
  Param(*dataType, "MG")->SetOption(TVClass_FieldDef::fo_MesParamLastValueDefault, true);
  TVorlixValueRecord record({"", "", "", "", "", "", "", "", "9", "9", "9"});
  dataType->EDIT_SetRecordDefaults(&record);
  EXPECT_EQ(record.GetValue(8), "1.5");
  EXPECT_EQ(record.GetValue(9), "9");
  EXPECT_EQ(record.GetValue(10), "");
  dataType->EDIT_SetRecordDefaults(nullptr);
}

TEST(TV_MeasurementDataTypeRecords, IdentificationColumnsByOptions) {
  using T = TVClass_MeasurementDataType;
  const struct {
    const char* Descriptor;
    quint32 Options;
    bool ShowINVID;
    QList<qint32> Expected;
  } cases[] = {
      {"GWA", 0, true, {0, 3, 4, 5, 9}},
      {"GWA", 1u << T::dto_WithoutDateTime, false, {3, 9}},
      {"GWA", 1u << T::dto_UseTimpStamp, false, {3, 4, 9}},
      {"GWA", 1u << T::dto_WithoutTime, false, {3, 4, 9}},
      {"L01", 0, false, {4, 5, 9}},
  };
  for (const auto& c : cases) {
    auto dataType = WaterAnalysis();
    dataType->SetDescriptor(c.Descriptor);
    dataType->SetOptions(c.Options);
    auto ids = TV_Vorlix::CreateRoot<TVClass_IDList>();
    ids->AddID(9);
    dataType->EDIT_CheckAddIdentFields(ids.get(), c.ShowINVID);
    QList<qint32> got;
    for (qint32 i = 0; i < ids->Count(); ++i) got.append(ids->GetID(i));
    EXPECT_EQ(got, c.Expected) << c.Descriptor << " " << c.Options;
  }
}

TEST(TV_MeasurementDataTypeRecords, RelationRowsOfTheTree) {
  auto root = WaterAnalysis();
  TVClass_MeasurementDataTypeGroup* group = root->MeasurementDataTypeGroups()->AddGroup("Metals");
  group->MeasurementDataTypes()->AddDataType("W02");
  group->MeasurementDataTypes()->AddDataType("W03");
  TVDO_DF_ExecuteCommand command;
  root->COMPLEX_BuildRelations(&command, 100);
  ASSERT_EQ(command.DataRecords.Count(), 4);
  const QList<QList<qint32>> expected = {
      {100, 0, 1, 1}, {101, 100, 1, 2}, {102, 101, 1, 3}, {103, 101, 2, 3}};
  const QStringList names = {"GWA", "Metals", "W02", "W03"};
  for (qint32 r = 0; r < 4; ++r) {
    const TVDO_DF_DataRecord* row = command.DataRecords.At(r);
    for (qint32 f = 0; f < 4; ++f) EXPECT_EQ(row->GetIntValue(f), expected[r][f]) << r << "/" << f;
    EXPECT_EQ(row->GetStringValue(4), names[r]);
    EXPECT_EQ(row->GetStringValue(5), "GWA");
  }
  EXPECT_EQ(command.DataRecords.At(1)->GetStringValue(6), group->GUID());
}

TEST(TV_MeasurementDataTypeRecords, BasicDefinitionsRejectRepeatedGroupsAndFields) {
  auto dataType = WaterAnalysis();
  EXPECT_NO_THROW(dataType->COMPLEX_CheckBasicDataTypeDefs());
  dataType->MeasurementParameterGroups()->AddGroup("main", "Again");
  EXPECT_EQ(ErrorText([&] { dataType->COMPLEX_CheckBasicDataTypeDefs(); }),
            "The group 'main' exists several times (Main ions)!");

  // A repeated name in a sub data type is found too.
  dataType = WaterAnalysis();
  TVClass_MeasurementDataType* sub =
      dataType->MeasurementDataTypeGroups()->AddGroup("Subs")->MeasurementDataTypes()->AddDataType("W02");
  TVClass_FieldDefs* params = sub->MeasurementParameterGroups()->AddGroup("G", "G")->ParamDefs();
  params->AddField("X1", "N", 10, 3);
  params->AddField("x1", "N", 10, 3);
  EXPECT_EQ(ErrorText([&] { dataType->COMPLEX_CheckBasicDataTypeDefs(); }),
            "The parameter [x1] has been defined twice. Please choose a unique identifier.");
}

TEST(TV_MeasurementDataTypeRecords, ValidationInsideADescription) {
  auto description = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  TVClass_MeasurementDataType* root = description->DataTypes()->AddDataType("W01");
  root->DisplayName_LocalizeStrings()->SetupNew("Water");
  TVClass_MeasurementDataType* sub =
      root->MeasurementDataTypeGroups()->AddGroup("Subs")->MeasurementDataTypes()->AddDataType("W02");
  sub->DisplayName_LocalizeStrings()->SetupNew("Sub");
  TVClass_MeasurementDataType* other = description->DataTypes()->AddDataType("W03");
  other->DisplayName_LocalizeStrings()->SetupNew("Other");

  auto check = [](TVClass_MeasurementDataType* AType) {
    TTV_ValidInfo info;
    AType->ClassIsValid(AType, info);
    return info.IsValid ? 0 : info.ErrorNumber;
  };
  // A root that no investigation type lists.
  EXPECT_EQ(check(root), 5699);
  TVClass_MeasurementInvType* invType = description->InvTypes()->AddInvType("GWM");
  invType->DataTypes()->AddString("W01");
  invType->DataTypes()->AddString("GONE");
  EXPECT_EQ(check(root), 0);
  // The sub data types joined the list, references to missing types left it.
  QStringList listed;
  invType->DataTypes()->GetItems(listed, false);
  EXPECT_EQ(listed, QStringList({"W01", "W02"}));

  other->SetDescriptor("w02");
  EXPECT_EQ(check(other), 5687);
  EXPECT_EQ(other->Descriptor(), "w02");
  other->SetDescriptor("W4");
  EXPECT_EQ(check(other), 7049);
  other->DisplayName_LocalizeStrings()->SetupNew("");
  EXPECT_EQ(check(other), 1643);
}

TEST(TV_MeasurementDataTypeRecords, ProgramFieldsAndSubDataTypeColumns) {
  auto dataType = WaterAnalysis();
  auto* program = dataType->MesPrograms()->AddClassToCollection<TVClass_MesProgram>();
  program->SetName("Basic");
  program->FieldList()->SetItems({"MG", "XX", "SMPNAME", "ca"});
  auto fields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  dataType->MESPROGRAMS_GetFieldDefs("Basic", fields.get());
  EXPECT_EQ(Names(*fields), QStringList({"MG", "SMPNAME", "CA"}));
  dataType->MESPROGRAMS_GetFieldDefs("Other", fields.get());
  EXPECT_EQ(fields->Count(), 3);

  // The grid of a sub data type never shows the key columns.
  auto structure = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(structure->GetFieldDefs(), dtfltp_CompleteTable);
  using T = TVClass_MeasurementDataType;
  const struct {
    quint32 Options;
    QList<qint32> Expected;
  } cases[] = {
      {0, {3, 4, 5, 8, 9, 10, 11}},
      {1u << T::dto_WithoutTime, {3, 4, 8, 9, 10, 11}},
      {(1u << T::dto_WithoutDateTime) | (1u << T::dto_WithoutName), {8, 9, 10, 11}},
  };
  for (const auto& c : cases) {
    dataType->SetOptions(c.Options);
    auto ids = TV_Vorlix::CreateRoot<TVClass_IDList>();
    dataType->EDIT_PrepareSubDataTypeFields(structure.get(), ids.get());
    QList<qint32> got;
    for (qint32 i = 0; i < ids->Count(); ++i) got.append(ids->GetID(i));
    EXPECT_EQ(got, c.Expected) << c.Options;
  }
}

TEST(TV_MeasurementDataTypeParams, UnknownUnitSymbolsAreListedUnderTheirDataType) {
  auto dataType = WaterAnalysis();
  TVClass_MeasurementDataType* sub =
      dataType->MeasurementDataTypeGroups()->AddGroup("Subs")->MeasurementDataTypes()->AddDataType("W02");
  sub->MeasurementParameterGroups()->AddGroup("G", "G")->ParamDefs()->AddField("Q", "N", 10, 3)->SetField_Unit("xyz");
  dataType->MeasurementDataTypeGroups()->Group(0)->MeasurementDataTypes()->AddDataType("W03");
  // Without a conversion system no symbol is known.
  ASSERT_EQ(VorlixUnitSystem(), nullptr);
  QStringList protocol = {"before"};
  dataType->COMPLEX_DetectUnknownUnitSymbols(protocol);
  const QString header = "\n" + QString(80, '_') + "\n" + LoadResText(6420) + ":\n";
  EXPECT_EQ(protocol, QStringList({"before", header + "GWA\n", "CA: mg/l", "MG: mg/l", header + "W02\n", "Q: xyz"}));
}

TEST(TV_MeasurementDataTypeRecords, INVIDFieldFollowsItsDictionary) {
  using F = TVClass_FieldDef;
  SetSystemDictionaryRegistration(TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>());
  const QStringList unique = {"W1\tWell one\tN1", "W2\tWell two\tN2"};
  const QStringList repeated = {"W1\tWell one\tN1", "W2\tWell two\tN1"};
  SystemDictionaryRegistration()->CreateInMemDic("UNIQ", "Unique", 1, &unique);
  SystemDictionaryRegistration()->CreateInMemDic("REPT", "Repeated", 1, &repeated);
  auto dataType = WaterAnalysis();

  const struct {
    const char* Dictionary;
    bool Unique;
  } cases[] = {{"UNIQ", true}, {"REPT", false}, {"NONE", false}};
  for (const auto& c : cases) {
    auto structure = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(structure->GetFieldDefs(), dtfltp_CompleteTable);
    dataType->EDIT_PrepareINVIDField(structure.get(), c.Dictionary, false);
    const TVClass_FieldDef* invid = structure->GetFieldDefs()->Field(0);
    EXPECT_EQ(invid->Field_Dic(), c.Dictionary);
    EXPECT_TRUE(invid->IsRequired());
    EXPECT_TRUE(invid->DictionaryCodeToDB());
    EXPECT_EQ(invid->DictionaryDropDown(), !c.Unique) << c.Dictionary;
    EXPECT_EQ(invid->DictionaryOneCodeOnly(), c.Unique) << c.Dictionary;
    EXPECT_EQ(invid->GetOption(F::fo_DictionaryRecodeDefaultText), c.Unique) << c.Dictionary;
    // The last fixed column is the time column of a data type with date and time.
    EXPECT_FALSE(invid->GetOption(F::fo_IsLastFixedCol));
    EXPECT_TRUE(structure->GetFieldDefs()->Field(5)->GetOption(F::fo_IsLastFixedCol));
  }
  EXPECT_EQ(FindLoadedDictionary("UNIQ")->Description()->DisplayName(),
            dataType->FIELDDEFS_DATTYPE_FindFieldDef("INVID")->Field_Long());

  auto structure = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(structure->GetFieldDefs(), dtfltp_CompleteTable);
  dataType->EDIT_PrepareINVIDField(structure.get(), "UNIQ", true);
  const TVClass_FieldDef* invid = structure->GetFieldDefs()->Field(0);
  EXPECT_TRUE(invid->GetOption(F::fo_IsReadOnly));
  EXPECT_TRUE(invid->GetOption(F::fo_IsLastFixedCol));
  EXPECT_EQ(invid->Field_Fmt(), QString::number(QString("Well one").size() + 3));
  SetSystemDictionaryRegistration(nullptr);
}
