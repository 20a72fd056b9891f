#include "measure/TV_MeasurementDescription.h"

#include "config/TV_UserRights.h"
#include "data/records/TV_CalcFormula.h"
#include "data/records/TV_Plausibility.h"
#include "data/records/TV_CompList.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixStringList.h"
#include "measure/TV_MeasurementDataTypeGroups.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "measure/TV_MeasurementInvTypes.h"
#include "measure/TV_MeasurementParameterGroups.h"
#include "measure/TV_MeasurementPrograms.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "measure/TV_UnitSystems.h"
#include "util/VorlixError.h"

#include "SObjTestBytes.h"
#include "core/VorlixStreams.h"
#include "core/older/TSObject.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

TVClass_MeasurementDataType* AddSub(TVClass_MeasurementDataType* AParent, const QString& ADesc) {
  TVClass_MeasurementDataTypeGroups* groups = AParent->MeasurementDataTypeGroups();
  TVClass_MeasurementDataTypeGroup* group =
      groups->Count() > 0 ? groups->Group(0) : groups->AddGroup("Subs");
  return group->MeasurementDataTypes()->AddDataType(ADesc);
}

// Roots GWA (sub GWB, its sub GWC, its sub GWD) and LOG; point types GWM
// listing GWA and LOG, SMP listing a data type that does not exist.
std::unique_ptr<TVClass_MeasurementDescription> Description() {
  auto description = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  TVClass_MeasurementDataType* gwa = description->DataTypes()->AddDataType("GWA");
  AddSub(AddSub(AddSub(gwa, "GWB"), "GWC"), "GWD");
  description->DataTypes()->AddDataType("LOG");
  TVClass_MeasurementInvType* gwm = description->InvTypes()->AddInvType("GWM");
  gwm->DataTypes()->SetItems({"GWA", "LOG"});
  gwm->SetOptions(mprt_LocReg);
  description->InvTypes()->AddInvType("SMP")->DataTypes()->SetItems({"XXX"});
  return description;
}

QStringList Items(const TVClass_StringList* AList) {
  QStringList items;
  AList->GetItems(items, false);
  return items;
}

} // namespace

TEST(TV_MeasurementDescription, ComplexLookupsSearchTheWholeTreeRootLookupsOnlyRoots) {
  auto description = Description();
  ASSERT_NE(description->DATATYPE_COMPLEX_FindDataType("gwd"), nullptr);
  EXPECT_EQ(description->DATATYPE_COMPLEX_FindDataType("gwd")->Descriptor(), "GWD");
  EXPECT_EQ(description->DATATYPE_ROOT_FindDataType("GWD"), nullptr);
  EXPECT_EQ(description->DATATYPE_ROOT_FindDataType("log")->Descriptor(), "LOG");
  EXPECT_EQ(description->DATATYPE_COMPLEX_FindDataType("XXX"), nullptr);

  QStringList all;
  description->DATATYPE_COMPLEX_GetList(all);
  EXPECT_EQ(all, QStringList({"GWA", "GWB", "GWC", "GWD", "LOG"}));
  EXPECT_EQ(description->DescriptionType(), mesdest_System);
  EXPECT_EQ(description->DATATYPE_COMPLEX_FindDataType("GWC")->DescriptionType(), mesdest_System);
}

TEST(TV_MeasurementDescription, SqlClausesForIdLists) {
  using D = TVClass_MeasurementDescription;
  EXPECT_EQ(D::SQL_GetClauselINVIDList({}), "");
  EXPECT_EQ(D::SQL_GetClauselINVIDList({"GWM0001"}), "INVID = 'GWM0001'");
  EXPECT_EQ(D::SQL_GetClauselINVIDList({"GWM0001", "GWM0002"}),
            "INVID = 'GWM0001' OR INVID = 'GWM0002'");
  EXPECT_EQ(D::SQL_GetClauselINVIDList({"GWM'; DROP TABLE X; --"}),
            "INVID = 'GWM''; DROP TABLE X; --'");
  EXPECT_EQ(D::SQL_GetClauselSMPIDList({}), "");
  EXPECT_EQ(D::SQL_GetClauselSMPIDList({4, 17}), "SMPID = 4 OR SMPID = 17");
}

TEST(TV_MeasurementDescription, UserRightsSetOnlyHiddenAndReadOnlyBits) {
  const quint32 hidden = 1u << TVClass_MeasurementDataType::dto_Hidden;
  const quint32 readOnly = 1u << TVClass_MeasurementDataType::dto_ReadOnly;
  const quint32 other = 1u << TVClass_MeasurementDataType::dto_LDM;
  const struct {
    QStringList Values;
    qint32 Typ;
    quint32 Expected;
  } cases[] = {
      {{"GWC=256"}, 2, other | hidden},
      {{"gwc=768"}, 2, other | hidden | readOnly},
      {{"GWC=256", "GWC=0"}, 2, other},      // the later right wins
      {{"=256"}, 2, other | readOnly},       // no descriptor
      {{"GWC=x"}, 2, other | readOnly},      // no integer
      {{"NONE=256"}, 2, other | readOnly},   // unknown data type
      {{"GWC=256"}, 7, other | readOnly},    // another kind of right
  };
  for (const auto& c : cases) {
    auto description = Description();
    TVClass_MeasurementDataType* gwc = description->DATATYPE_COMPLEX_FindDataType("GWC");
    gwc->SetOptions(other | readOnly);
    auto rights = TV_Vorlix::CreateRoot<TVClass_UserRights>();
    for (const QString& value : c.Values) rights->AddRightRow({1, "ALLUSERS", c.Typ, 0, value});
    description->USERRIGHTS_SetDataTypeOptions(rights.get());
    EXPECT_EQ(gwc->Options(), c.Expected) << c.Values.join(',').toStdString();
  }
}

TEST(TV_MeasurementDescription, RepeatedDescriptorsFailTheStructureCheck) {
  auto description = Description();
  EXPECT_NO_THROW(description->DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs());

  AddSub(description->DATATYPE_ROOT_FindDataType("LOG"), "gwc");
  try {
    description->DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs();
    FAIL() << "no error";
  } catch (const EVorlixError& E) {
    const QString text = E.Errors().join('\n');
    EXPECT_TRUE(text.contains("The data type 'gwc exists several times already!")) << text.toStdString();
    EXPECT_TRUE(text.contains("Error in the structure definition!")) << text.toStdString();
  }

  auto other = Description();
  other->InvTypes()->AddInvType("gwm");
  try {
    other->DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs();
    FAIL() << "no error";
  } catch (const EVorlixError& E) {
    EXPECT_TRUE(E.Errors().join('\n').contains("The location point type 'gwm' exists several times!"));
  }
}

TEST(TV_MeasurementDescription, InvestigationTypesFollowTheDataTypeTree) {
  auto description = Description();
  TVClass_MeasurementInvType* gwm = description->InvTypes()->FindInvType("gwm");
  TVClass_MeasurementDataType* gwa = description->DATATYPE_ROOT_FindDataType("GWA");

  description->DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(gwa);
  EXPECT_EQ(Items(gwm->DataTypes()), QStringList({"GWA", "LOG", "GWB", "GWC", "GWD"}));

  description->DATATYPE_COMPLEX_DeleteInvType(gwa, "GWM");
  EXPECT_EQ(Items(gwm->DataTypes()), QStringList({"LOG"}));
  description->DATATYPE_COMPLEX_AddInvType(gwa, "GWM");
  EXPECT_EQ(Items(gwm->DataTypes()), QStringList({"LOG", "GWA", "GWB", "GWC", "GWD"}));

  EXPECT_TRUE(description->INVTYPES_HasDataType("gwd"));
  EXPECT_EQ(description->FindFirstInvTypeDescriptor("GWC"), "GWM");
  EXPECT_EQ(description->DATATYPE_COMPLEX_FindDataType("GWC")->INFO_FindFirstInvTypeDescriptor(),
            "GWM");

  // SMP lists only a data type the description lacks: it loses it, then itself.
  description->InvTypes()->CheckRelations();
  EXPECT_EQ(description->InvTypes()->Count(), 1);
  EXPECT_EQ(description->InvTypes()->FindInvType("SMP"), nullptr);
}

TEST(TV_MeasurementDescription, SystemDescriptionServesTheDataTypeLookup) {
  auto description = Description();
  SetSystemMeasurementDescription(description.get());
  EXPECT_EQ(FindSystemDataType("gwd"), description->DATATYPE_COMPLEX_FindDataType("GWD"));
  EXPECT_EQ(UnitSystemUsers().MeasurementDataTypes, description->DataTypes());

  // A database description takes point types from the system one.
  auto local = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  local->DataTypes()->AddDataType("LOG");
  EXPECT_TRUE(local->InvTypes()->AddPossibleInvTypes({"gwm", "NONE"}));
  ASSERT_EQ(local->InvTypes()->Count(), 1);
  EXPECT_EQ(Items(local->InvTypes()->InvType(0)->DataTypes()), QStringList({"LOG"}));

  SetSystemMeasurementDescription(nullptr);
  EXPECT_EQ(FindSystemDataType("GWD"), nullptr);
  EXPECT_EQ(UnitSystemUsers().MeasurementDataTypes, nullptr);
}

TEST(TV_MeasurementInvTypes, RegistrationTypesAndLookups) {
  auto invTypes = TV_Vorlix::CreateRoot<TVClass_MeasurementInvTypes>();
  TVClass_MeasurementInvType* odd = invTypes->AddInvType("ODD");
  odd->SetOptions(7);
  TVClass_MeasurementInvType* gwm = invTypes->AddInvType("GWM");
  gwm->SetOptions(mprt_LocReg);
  gwm->DataTypes()->SetItems({"GWA", "LOG"});
  invTypes->AddInvType("PRB")->SetOptions(mprt_PrbReg);

  EXPECT_EQ(odd->GetRegTyp(), mprt_Unknown);
  EXPECT_EQ(odd->GetImageIndex(), 420);
  EXPECT_EQ(invTypes->GetRegTabType("ODD"), 0);
  EXPECT_EQ(invTypes->GetRegTabType("prb"), 9);
  EXPECT_EQ(invTypes->FindInvType("gWm"), gwm);
  EXPECT_TRUE(invTypes->InvTypeHasDataType("gwm", "GWA"));
  EXPECT_FALSE(invTypes->InvTypeHasDataType("GWM", "gwa"));
  EXPECT_FALSE(gwm->HasDataType(""));

  QStringList list{"stale"};
  invTypes->API_GetDataTypesForInvType("GWM", list, mprt_PrbReg);
  EXPECT_TRUE(list.isEmpty());
  invTypes->API_GetDataTypesForInvType("GWM", list, mprt_Unknown);
  EXPECT_EQ(list, QStringList({"GWA", "LOG"}));

  QStringList dataTypes{"LOG"};
  invTypes->INVTYPES_GetDatTypesForInvTypes({"PRB", "gwm"}, dataTypes);
  EXPECT_EQ(dataTypes, QStringList({"LOG", "GWA"}));

  invTypes->DataTypeDeleted({"gwa"});
  EXPECT_EQ(Items(gwm->DataTypes()), QStringList({"LOG"}));
}

TEST(TV_MeasurementInvTypes, PlainNameBecomesTheAutomaticLocalizedName) {
  auto source = TV_Vorlix::CreateRoot<TVClass_MeasurementInvTypes>();
  source->AddInvType("GWM")->SetPlainDisplayName("Groundwater measuring point");
  auto target = TV_Vorlix::CreateRoot<TVClass_MeasurementInvTypes>();
  target->UpdateInvTypes("GWA", source.get());
  EXPECT_EQ(target->Count(), 0); // GWM does not list GWA

  source->InvType(0)->DataTypes()->AddString("GWA");
  target->UpdateInvTypes("GWA", source.get());
  ASSERT_EQ(target->Count(), 1);
  const TVClass_LocalizeStrings* names = target->InvType(0)->DisplayName_LocalizeStrings();
  EXPECT_EQ(names->Count(), 1);
  EXPECT_EQ(target->GetInvTypeName("gwm"), "Groundwater measuring point");
}

namespace {

qint32 CountOf(const QStringList& AList, const QString& AText) {
  return static_cast<qint32>(AList.count(AText));
}

} // namespace

TEST(TV_MeasurementDescription, FileRoundTripKeepsBuiltInDataTypesOutOfTheFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.path() + '/';

  auto description = Description();
  TVClass_MeasurementInvType* prb = description->InvTypes()->AddInvType("PRB");
  prb->SetOptions(mprt_PrbReg);
  prb->DataTypes()->AddString("LOG");
  description->DESCRIPTION_AddSystemDataTypes();
  description->DESCRIPTION_SaveToFolder(path);

  // In memory the built-in type is back, once, and listed once by PRB.
  QStringList before;
  description->DATATYPE_COMPLEX_GetList(before);
  EXPECT_EQ(CountOf(before, "G78"), 1);
  EXPECT_EQ(Items(prb->DataTypes()), QStringList({"LOG", "G78"}));

  auto loaded = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  loaded->DESCRIPTION_LoadFromFolder(path, "");
  QStringList after;
  loaded->DATATYPE_COMPLEX_GetList(after);
  EXPECT_EQ(after, QStringList({"GWA", "GWB", "GWC", "GWD", "LOG", "G78"}));
  EXPECT_EQ(loaded->LoadedStreamVersion(), 2);
  EXPECT_EQ(Items(loaded->InvTypes()->FindInvType("PRB")->DataTypes()),
            QStringList({"LOG", "G78"}));
  EXPECT_EQ(Items(loaded->InvTypes()->FindInvType("GWM")->DataTypes()),
            QStringList({"GWA", "LOG"}));
  const TVClass_MeasurementDataType* sieve = loaded->DATATYPE_ROOT_FindDataType("G78");
  EXPECT_EQ(sieve->Options(), 12384u);
  EXPECT_EQ(sieve->MESPARAM_DATATYPE_Count(), 2);
  EXPECT_EQ(sieve->DisplayNameCLDefault(), "Sieve and hydrometer analysis");

  // Reading the file without the built-in additions shows it never held them.
  QFile file(path + "INVDEF.SYS");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_FALSE(bytes.contains("G78"));
  EXPECT_FALSE(bytes.contains(QByteArray("G\0" "7\0" "8\0", 6)));
  EXPECT_TRUE(bytes.contains("GWD") || bytes.contains(QByteArray("G\0W\0D\0", 6)));
}

TEST(TV_MeasurementDescription, FailedSaveRestoresBuiltInDataTypes) {
  auto description = Description();
  description->DESCRIPTION_AddSystemDataTypes();
  EXPECT_ANY_THROW(description->DESCRIPTION_SaveToFolder("/nonexistent-folder/below/"));
  QStringList all;
  description->DATATYPE_COMPLEX_GetList(all);
  EXPECT_EQ(CountOf(all, "G78"), 1);
}

TEST(TV_MeasurementDescription, ForeignOrMissingFileIsRefused) {
  QTemporaryDir folder;
  const QString path = folder.path() + '/';
  auto description = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  EXPECT_THROW(description->DESCRIPTION_LoadFromFolder(path, ""), EVorlixError);

  QFile file(path + "OTHER.SYS");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(4, '\0') + "Vorlix20-CompListObj" + QByteArray(8, '\2'));
  file.close();
  EXPECT_THROW(description->DESCRIPTION_LoadFromFolder(path, "OTHER.SYS"), EVorlixError);
  EXPECT_EQ(description->DataTypes()->Count(), 0);
}

TEST(TV_MeasurementDescription, SampleImportDataTypeCreatesItsInvestigationType) {
  auto description = Description();
  description->DATATYPE_AddEmptyDataTypeSampleImport("NEW");
  EXPECT_EQ(Items(description->InvTypes()->FindInvType("NEW")->DataTypes()),
            QStringList({"$SI"}));
  const TVClass_MeasurementDataType* sampleImport = description->DATATYPE_ROOT_FindDataType("$SI");
  ASSERT_NE(sampleImport, nullptr);
  EXPECT_TRUE(sampleImport->Option_WithoutDateTime());
  EXPECT_TRUE(sampleImport->Option_WithoutName());
  EXPECT_FALSE(sampleImport->Option_Hidden());
}

namespace {

QList<quint32> ParamIDs(const TVClass_MeasurementDataType* AType) {
  QList<quint32> ids;
  const TVClass_MeasurementParameterGroups* groups = AType->MeasurementParameterGroups();
  for (qint32 g = 0; g < groups->Count(); ++g)
    for (qint32 p = 0; p < groups->Group(g)->ParamDefs()->Count(); ++p)
      ids.append(groups->Group(g)->ParamDefs()->Field(p)->Param_ID());
  return ids;
}

void AddParams(TVClass_MeasurementDataType* AType, const QList<quint32>& AIDs) {
  TVClass_FieldDefs* params = AType->MeasurementParameterGroups()->AddGroup("G", "G")->ParamDefs();
  for (qint32 i = 0; i < AIDs.size(); ++i)
    params->AddField(QStringLiteral("P%1").arg(i), "N", 10, 2)->SetParam_ID(AIDs[i]);
}

} // namespace

TEST(TV_MeasurementDescription, ParameterIdsAreGivenAboveTheHighestAndRepaired) {
  auto description = Description();
  TVClass_MeasurementDataType* gwa = description->DATATYPE_ROOT_FindDataType("GWA");
  TVClass_MeasurementDataType* log = description->DATATYPE_ROOT_FindDataType("LOG");
  AddParams(gwa, {0, 0, 0});
  AddParams(log, {7, 7});

  EXPECT_EQ(description->COMPLEX_PARAMID_GetLast(), 7u);
  gwa->MESPARAM_COMPLEX_PARAMID_Actualize(120);
  EXPECT_EQ(ParamIDs(gwa), QList<quint32>({50001, 50002, 50003}));
  gwa->MESPARAM_COMPLEX_PARAMID_ClearAll();
  gwa->MESPARAM_COMPLEX_PARAMID_Actualize(60000);
  EXPECT_EQ(ParamIDs(gwa), QList<quint32>({60001, 60002, 60003}));

  description->COMPLEX_PARAMID_RepairAll();
  EXPECT_EQ(ParamIDs(gwa), QList<quint32>({50001, 50002, 50003}));
  EXPECT_EQ(ParamIDs(log), QList<quint32>({50004, 50005}));
}

TEST(TV_MeasurementDescription, RepeatedAndZeroParameterIdsAreRenumbered) {
  auto dataType = TV_Vorlix::CreateRoot<TVClass_MeasurementDataType>();
  AddParams(dataType.get(), {5, 5, 0});
  EXPECT_FALSE(dataType->MESPARAM_DATATYPE_CheckParamIDs(10));
  EXPECT_EQ(ParamIDs(dataType.get()), QList<quint32>({5, 11, 12}));
  EXPECT_TRUE(dataType->MESPARAM_DATATYPE_CheckParamIDs(12));
}

TEST(TV_MeasurementDescription, IdsKeepRisingPastADataTypeWithOnlyLowIds) {
  // GWA's first sub type GWB holds only an old low id; GWC after it must not
  // restart below the ids GWA already received.
  auto description = Description();
  TVClass_MeasurementDataType* gwa = description->DATATYPE_ROOT_FindDataType("GWA");
  AddParams(gwa, {0, 0});
  AddParams(description->DATATYPE_COMPLEX_FindDataType("GWB"), {3});
  AddParams(description->DATATYPE_COMPLEX_FindDataType("GWC"), {0});
  gwa->MESPARAM_COMPLEX_PARAMID_Actualize(0);
  EXPECT_EQ(ParamIDs(gwa), QList<quint32>({50001, 50002}));
  EXPECT_EQ(ParamIDs(description->DATATYPE_COMPLEX_FindDataType("GWC")), QList<quint32>({50003}));
}

TEST(TV_MeasurementDataType, UnitsAreNormalisedForComparison) {
  const struct {
    const char* Unit;
    const char* Expected;
  } cases[] = {{"mg/l_1", "mg/l"}, {"mg/l@x", "mg/l"}, {"m3/s", "m\u00B3/s"},
               {"m2", "m\u00B2"},   {"", ""},          {"µS/cm", "µS/cm"}};
  for (const auto& c : cases)
    EXPECT_EQ(TVClass_MeasurementDataType::MESPARAM_NormalizeUnit(QString::fromUtf8(c.Unit)),
              QString::fromUtf8(c.Expected))
        << c.Unit;
}

namespace {

void WriteLines(const QString& AFileName, const QByteArray& AText) {
  QFile file(AFileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(AText);
}

QStringList ProgramNames(const TVClass_MeasurementDataType* AType) {
  QStringList names;
  AType->MESPROGRAMS_GetList(names);
  return names;
}

} // namespace

TEST(TV_MeasurementDataType, ProgramFileRoundTripAndUniqueNames) {
  QTemporaryDir folder;
  const QString fileName = folder.path() + "/programs.txt";
  auto dataType = TV_Vorlix::CreateRoot<TVClass_MeasurementDataType>();
  TVClass_MesProgram* standard = dataType->MesPrograms()->AddProgram("Standard");
  standard->FieldList()->SetItems({"PH", "LF"});
  dataType->MesPrograms()->AddProgram("Standard old");
  dataType->MesPrograms()->AddProgram("Metals")->FieldList()->SetItems({"FE"});
  dataType->MESPROGRAMS_Export(fileName);

  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(),
            "[FIELDLISTS]\r\n[Standard]\r\nPH\r\nLF\r\n[Standard old]\r\n[Metals]\r\nFE\r\n");
  file.close();

  WriteLines(fileName, "[FIELDLISTS]\r\n[Standard]\r\nPH\r\n\r\n[A [B]]\r\nCA\r\n");
  dataType->MESPROGRAMS_Import(fileName);
  EXPECT_EQ(ProgramNames(dataType.get()),
            QStringList({"Standard", "Standard old", "Metals", "Standard (3)", "A [B]"}));
  EXPECT_EQ(Items(dataType->MESPROGRAM_Get("Standard (3)")->FieldList()), QStringList({"PH", ""}));
  EXPECT_EQ(dataType->MESPROGRAM_Get("missing"), nullptr);
}

TEST(TV_MeasurementDataType, ProgramFileWithoutHeaderOrProgramLine) {
  QTemporaryDir folder;
  const QString fileName = folder.path() + "/programs.txt";
  auto dataType = TV_Vorlix::CreateRoot<TVClass_MeasurementDataType>();

  WriteLines(fileName, "[fieldlists]\r\n[Standard]\r\nPH\r\n");
  EXPECT_NO_THROW(dataType->MESPROGRAMS_Import(fileName));
  EXPECT_TRUE(ProgramNames(dataType.get()).isEmpty());

  WriteLines(fileName, "[FIELDLISTS]\r\nPH\r\n");
  try {
    dataType->MESPROGRAMS_Import(fileName);
    FAIL() << "no error";
  } catch (const EVorlixError& E) {
    const QString text = E.Errors().join('\n');
    EXPECT_TRUE(text.contains("This is not a valid measurement program file!")) << text.toStdString();
    EXPECT_TRUE(text.contains("could not be opened")) << text.toStdString();
  }
  EXPECT_ANY_THROW(dataType->MESPROGRAMS_Import(folder.path() + "/missing.txt"));
}

TEST(TV_MeasurementDataType, ComparisonListFileRoundTripAndLenientImport) {
  QTemporaryDir folder;
  const QString fileName = folder.path() + "/list.txt";
  auto dataType = TV_Vorlix::CreateRoot<TVClass_MeasurementDataType>();
  TVClass_FieldDefs* params = dataType->MeasurementParameterGroups()->AddGroup("M", "M")->ParamDefs();
  params->AddField("FE", "N", 10, 2)->SetField_Unit("mg/l");
  params->AddField("PH", "N", 10, 1);
  TVClass_CompList* list = dataType->CompareLists()->AddGroup("Drinking water")->CompLists()->AddList("Limits");
  list->SetStand("2023");
  list->SetShort("TrinkwV");
  list->CompListFields()->AddField("FE", 0.204, "mg/l")->SetDecimals(2);
  list->CompListFields()->AddField("PH", 6.5, "")->SetDecimals(1);
  list->CompListFields()->AddField("GONE", 1, "m")->SetDecimals(0);
  dataType->COMPLIST_ExportToFile(fileName, list);

  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "[COMPLIST]\r\nDrinking water\r\nLimits\r\n2023\r\nTrinkwV\r\n"
                            "FE=0.20[mg/l]\r\nPH=6.5[]\r\nGONE=1[m]\r\n");
  file.close();

  TVClass_CompList* target = dataType->CompareLists()->AddGroup("Other")->CompLists()->AddList("");
  dataType->COMPLIST_ImportFromFile(fileName, target);
  EXPECT_EQ(target->ListName(), "Limits");
  EXPECT_EQ(target->Stand(), "2023");
  EXPECT_EQ(target->Short(), "TrinkwV");
  ASSERT_EQ(target->CompListFields()->Count(), 2); // GONE has no parameter
  EXPECT_DOUBLE_EQ(target->CompListFields()->Field(0)->Value(), 0.2);
  EXPECT_EQ(target->CompListFields()->Field(0)->FieldUnitSymbol(), "mg/l");
  EXPECT_EQ(target->CompListFields()->Field(1)->Decimals(), 1);

  WriteLines(fileName, "[COMPLIST]\r\nG\r\nL\r\nS\r\nK\r\nFE=0,2\r\nPH=abc\r\n");
  dataType->COMPLIST_ImportFromFile(fileName, target);
  ASSERT_EQ(target->CompListFields()->Count(), 1);
  EXPECT_DOUBLE_EQ(target->CompListFields()->Field(0)->Value(), 0.2);
  EXPECT_EQ(target->CompListFields()->Field(0)->FieldUnitSymbol(), "mg/l"); // the parameter's

  // Not a comparison-list file: the list stays as it is.
  WriteLines(fileName, "[complist]\r\nG\r\nX\r\n");
  dataType->COMPLIST_ImportFromFile(fileName, target);
  EXPECT_EQ(target->ListName(), "L");
  EXPECT_EQ(target->CompListFields()->Count(), 1);

  // A list outside a group writes nothing.
  auto loose = TV_Vorlix::CreateRoot<TVClass_CompList>();
  dataType->COMPLIST_ExportToFile(folder.path() + "/loose.txt", loose.get());
  EXPECT_FALSE(QFile::exists(folder.path() + "/loose.txt"));
}

namespace {

// An older definitions file (minor version 3): point types R1AB (listing D1)
// and PRB (registration 3), and the data type D1 with one group of one field.
QByteArray OlderInvDefFile() {
  TSObjBytes b;
  b.Rec(2104).Header("Vorlix20-INVDEF", 1, 3);
  b.Rec(50).I32(2);
  b.Rec(2103).Desc("R1AB", 4).AnsiStr("Ruhr").I32(1);
  b.StrColl({"D1"});
  b.Rec(2103).Desc("PRB", 4).AnsiStr("Probe").I32(3);
  b.StrColl({});
  b.Rec(50).I32(1);
  b.Rec(2102).Desc("D1", 4).AnsiStr("Water").I32(4);
  b.Rec(50).I32(1);
  b.Rec(2101).Desc("G1", 4).AnsiStr("Main").I32(1).Desc("TAB1", 9).I16(-3);
  b.Rec(50).I32(1);
  b.Rec(2118).AnsiStr("org").AnsiStr("kg").AnsiStr("EXT").AnsiStr("t");
  b.USStrColl({"p1", "p2"});
  b.I32(42);
  b.Rec(2070).AnsiStr("FE").U8('N').U8(10).U8(2).U8(1).I32(0x10);
  for (const char* text : {"Iron", "DIC", "Grp", "mg/l", "", "7"}) b.AnsiStr(text);
  b.Rec(2150).U8(1).U8(0).U8(1).AnsiStr("K");
  return b;
}

} // namespace

TEST(TV_MeasurementDescription, OlderLayoutIsConverted) {
  QTemporaryDir folder;
  const QString path = folder.path() + '/';
  WriteLines(path + "INVDEF.SYS", OlderInvDefFile());
  const TSTMIdf saved = StmIdf("Vorlix20-INVDEF");

  auto description = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  description->DESCRIPTION_LoadFromFolder(path, "");
  StmIdf("Vorlix20-INVDEF") = saved;
  EXPECT_EQ(description->LoadedStreamVersion(), 1);

  const TVClass_MeasurementInvType* r1ab = description->InvTypes()->FindInvType("R1AB");
  ASSERT_NE(r1ab, nullptr);
  EXPECT_EQ(r1ab->DisplayNameCLDefault(), "Ruhr");
  EXPECT_EQ(r1ab->GetRegTyp(), mprt_LocReg);
  EXPECT_EQ(Items(r1ab->DataTypes()), QStringList({"D1"}));
  EXPECT_EQ(Items(description->InvTypes()->FindInvType("PRB")->DataTypes()),
            QStringList({"G78"}));

  const TVClass_MeasurementDataType* d1 = description->DATATYPE_ROOT_FindDataType("D1");
  ASSERT_NE(d1, nullptr);
  EXPECT_EQ(d1->DisplayNameCLDefault(), "Water");
  EXPECT_EQ(d1->Options(), 4u);
  EXPECT_FALSE(d1->GUID().isEmpty());
  const TVClass_FieldDef* fe = d1->MESPARAM_DATTYPE_FindFieldDef("FE");
  ASSERT_NE(fe, nullptr);
  EXPECT_EQ(fe->Param_ID(), 42u);
  EXPECT_EQ(fe->Field_Unit(), "mg/l");
  EXPECT_EQ(fe->Field_Len(), 10);
  EXPECT_EQ(fe->Field_Prp(), "p1\r\np2");
  EXPECT_TRUE(d1->ShortCut()->Shift());
  EXPECT_TRUE(d1->ShortCut()->Alt());
  EXPECT_EQ(d1->ShortCut()->Letter(), "K");
  EXPECT_EQ(StreamStringMode, 3);
}

TEST(TV_MeasurementDescription, OlderLayoutTakesComparisonListsFromItsCompanionFile) {
  QTemporaryDir folder;
  const QString path = folder.path() + '/';
  auto compLists = TV_Vorlix::CreateRoot<TVClass_CompListCollection>();
  for (const char* desc : {"D1", "NONE"}) {
    auto* entry = compLists->AddClassToCollection<TVClass_CompListDatTyp>();
    entry->SetDatTyp(desc);
    entry->Groups()->AddGroup(QStringLiteral("Limits of ") + desc);
  }
  compLists->SaveVorlixClassToFile(path + "COMPLIST.SYS");
  const TSTMIdf saved = StmIdf("Vorlix20-INVDEF");

  // A current-layout file ignores the companion file.
  auto current = Description();
  current->DataTypes()->AddDataType("D1");
  current->DESCRIPTION_SaveToFolder(path);
  auto loaded = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  loaded->DESCRIPTION_LoadFromFolder(path, "");
  EXPECT_EQ(loaded->DATATYPE_ROOT_FindDataType("D1")->CompareLists()->Count(), 0);

  WriteLines(path + "INVDEF.SYS", OlderInvDefFile());
  auto older = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  older->DESCRIPTION_LoadFromFolder(path, "");
  StmIdf("Vorlix20-INVDEF") = saved;
  const TVClass_CompListGroups* groups = older->DATATYPE_ROOT_FindDataType("D1")->CompareLists();
  ASSERT_EQ(groups->Count(), 1);
  EXPECT_EQ(groups->Group(0)->GroupName(), "Limits of D1");
}

namespace {

// An older options file: data types D1 (a formula, an error rule, a message
// rule, a standard program) and NONE, which the description lacks.
QByteArray OlderOptionsFile() {
  TSObjBytes b;
  b.Rec(2125).Header("Vorlix20-DTOPTIONS", 1, 3);
  b.Rec(50).I32(1).Rec(2124).AnsiStr("Standard");
  b.Rec(50).I32(2);
  for (const char* desc : {"D1", "NONE"}) {
    b.Rec(2123).Desc(desc, 4);
    b.Rec(50).I32(1).Rec(2126).AnsiStr("Basic");
    b.USStrColl({"FE", "MN"}).I32(5).Bool(true);
    b.Rec(50).I32(0);  // filters
    b.Rec(50).I32(0);  // colours
    b.Rec(50).I32(1).Rec(2122).AnsiStr("Sum").AnsiStr("FE+MN").I32(8);
    b.Rec(50).I32(2);
    b.Rec(2134).AnsiStr("Neg").AnsiStr("FE<0").AnsiStr("negative").I32(9);
    b.Rec(2134).AnsiStr("High").AnsiStr("FE>9").AnsiStr("high").I32(0);
  }
  b.I32(0);
  return b;
}

} // namespace

TEST(TV_MeasurementDescription, OlderLayoutTakesFormulasRulesAndProgramsFromItsOptionsFile) {
  QTemporaryDir folder;
  const QString path = folder.path() + '/';
  WriteLines(path + "DTOPTION.VDO", OlderOptionsFile());
  WriteLines(path + "INVDEF.SYS", OlderInvDefFile());
  const TSTMIdf saved = StmIdf("Vorlix20-INVDEF");
  auto older = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  older->DESCRIPTION_LoadFromFolder(path, "");
  StmIdf("Vorlix20-INVDEF") = saved;

  const TVClass_MeasurementDataType* d1 = older->DATATYPE_ROOT_FindDataType("D1");
  ASSERT_EQ(d1->CalcFormulas()->Count(), 1);
  const auto* formula = static_cast<TVClass_CalcFormula*>(d1->CalcFormulas()->CollectionItemClass(0));
  EXPECT_EQ(formula->Formula(), "FE+MN");
  ASSERT_EQ(d1->Plausibilities()->Count(), 2);
  const auto* neg = static_cast<TVClass_Plausibility*>(d1->Plausibilities()->CollectionItemClass(0));
  const auto* high = static_cast<TVClass_Plausibility*>(d1->Plausibilities()->CollectionItemClass(1));
  EXPECT_EQ(neg->PlausiType(), pt_Error);
  EXPECT_EQ(neg->MessageMacro(), "negative");
  EXPECT_EQ(high->PlausiType(), pt_Message);
  ASSERT_EQ(d1->MesPrograms()->Count(), 1);
  const TVClass_MesProgram* program = d1->MesPrograms()->Program(0);
  EXPECT_EQ(program->Name(), "Basic");
  EXPECT_TRUE(program->Standard());
  EXPECT_EQ(Items(program->FieldList()), QStringList({"FE", "MN"}));
  EXPECT_EQ(StreamStringMode, 3);

  // A current-layout file ignores the options file.
  older->DESCRIPTION_SaveToFolder(path);
  auto current = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  current->DESCRIPTION_LoadFromFolder(path, "");
  EXPECT_EQ(current->DATATYPE_ROOT_FindDataType("D1")->CalcFormulas()->Count(), 1);

  // A damaged options file is reported.
  WriteLines(path + "DTOPTION.VDO", QByteArray("\x01\x02garbage", 9));
  WriteLines(path + "INVDEF.SYS", OlderInvDefFile());
  auto damaged = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  try {
    damaged->DESCRIPTION_LoadFromFolder(path, "");
    FAIL() << "no error";
  } catch (const EVorlixError& E) {
    EXPECT_EQ(E.VDError(), 1630);
  }
  StmIdf("Vorlix20-INVDEF") = saved;
  EXPECT_EQ(StreamStringMode, 3);
}
