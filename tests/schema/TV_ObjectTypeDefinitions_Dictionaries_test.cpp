#include "ObjectTypeDefinitionsFixture.h"

#include "config/VorlixSystemData.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "core/VorlixStringTables.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

class Dictionaries : public DefinitionsFixture {
protected:
  void SetUp() override {
    DefinitionsFixture::SetUp();
    Field(AddTable("HEAD", 1, {"LOCID", "EPSG"}), "EPSG", "EPSGDIC");
    Field(AddTable("LAYERS", 2, {"LOCID", "SOIL"}), "SOIL", "SOILDIC");
    Field(AddTable("SAMPLES", 9, {"LOCID", "KIND", "SOIL"}), "KIND", "KINDDIC");
    Field(Defs->FindDefinitionsCoreStructure("SAMPLES"), "SOIL", "SOILDIC");
    Bore = AddType("ABDBSEP3", {"HEAD", "LAYERS", "SAMPLES"});
    Bore->ObjectTypeDictionaries()->AddString("OWNDIC");
  }
  static void Field(TVClass_TableStructure* AStructure, const QString& AName,
                    const QString& ADic) {
    AStructure->GetFieldDefs()->FindFieldDef(AName)->SetField_Dic(ADic);
  }
  TVClass_ObjectType* Bore = nullptr;
};

TEST_F(Dictionaries, ListFollowsTheTableSetsAndTheNetworkFlag) {
  TLTO_TabSet layers;
  layers.set(2);
  const struct {
    bool LoadTabs;
    TLTO_TabSet Load;
    TLTO_TabSet Skip;
    QStringList Expected;
  } cases[] = {
      {false, layers, layers, {"EPSGDIC", "SOILDIC", "KINDDIC", "OWNDIC"}},
      {true, {}, layers, {"EPSGDIC", "KINDDIC", "SOILDIC", "OWNDIC"}},
      {true, layers, {}, {"SOILDIC", "OWNDIC"}},
      {true, layers, layers, {"OWNDIC"}},
  };
  for (const auto& c : cases) {
    QStringList list;
    Defs->BuildDictionaryList("abdbsep3", c.LoadTabs, c.Load, c.Skip, list, nullptr, nullptr);
    EXPECT_EQ(list, c.Expected);
  }
  ConfigWithIni("");
  VorlixConfig()->ConfigSpecialFunctions()->FNetworkZIBO = true;
  QStringList list;
  Defs->BuildDictionaryList("ABDBSEP3", true, layers, {}, list, nullptr, nullptr);
  EXPECT_EQ(list, QStringList({"SOILDIC", "OWNDIC", "SHDGK5", "SHDGK5R"}));
}

TEST_F(Dictionaries, UsageQuestions) {
  QStringList candidates{"soildic", "FREE", "OwnDic"};
  Defs->RemoveNeededDictionariesFromList(&candidates, nullptr);
  EXPECT_EQ(candidates, QStringList({"FREE"}));
  EXPECT_TRUE(Defs->DICT_DictionaryIsEPSG("epsgdic"));
  EXPECT_FALSE(Defs->DICT_DictionaryIsEPSG("SOILDIC"));
  EXPECT_TRUE(Defs->DICT_IsObjectTypeDictionary("owndic"));
  EXPECT_FALSE(Defs->DICT_IsObjectTypeDictionary("SOILDIC"));
}

TEST_F(Dictionaries, OwnListIsEditedOnTheSystemDefinitions) {
  auto system = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  auto* systemBore = system->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
  systemBore->SetDescriptor("ABDBSEP3");
  systemBore->ObjectTypeDictionaries()->AddString("A");
  AdoptSystemObjectTypeDefinitions(std::move(system));

  EXPECT_FALSE(Defs->DoObjectTypeDictionary("abdbsep3", "b", TVClass_ObjectTypeDefinitions::otd_Add));
  EXPECT_FALSE(Defs->DoObjectTypeDictionary("ABDBSEP3", "B", TVClass_ObjectTypeDefinitions::otd_Add));
  EXPECT_TRUE(Defs->DoObjectTypeDictionary("ABDBSEP3", "B", TVClass_ObjectTypeDefinitions::otd_Find));
  Defs->DoObjectTypeDictionary("ABDBSEP3", "B", TVClass_ObjectTypeDefinitions::otd_Delete);
  QStringList items;
  SystemObjectTypeDefinitions()->FindObjectType("ABDBSEP3", false)->ObjectTypeDictionaries()->GetItems(items, false);
  AdoptSystemObjectTypeDefinitions(nullptr);
  EXPECT_EQ(items, QStringList({"A"}));
  // The database's own definitions stay as they were.
  EXPECT_FALSE(Bore->ObjectTypeDictionaries()->HasString("b", true));
}

TEST_F(Dictionaries, HostileDescriptorIsRefusedBeforeAnyCopy) {
  Bore->ObjectTypeDictionaries()->AddString("../../ESCAPE");
  auto source = TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>();
  auto destination = TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>();
  WriteFile("from/EPSGDIC.VSD", "epsg");
  EXPECT_THROW(Defs->CopyObjectTypeDictionaries("ABDBSEP3", source.get(), destination.get(),
                                                Path("from/"), Path("to/")),
               EVorlixError);
  EXPECT_FALSE(QDir(Path("to")).exists());
}

// The same definitions with a dictionary registration in a temporary installation.
class RegisteredDictionaries : public Dictionaries {
protected:
  void SetUp() override {
    Dictionaries::SetUp();
    ConfigWithIni("");
    ASSERT_TRUE(QDir().mkpath(DictionarySyslibFolder()));
    SetSystemDictionaryRegistration(TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>());
  }
  void TearDown() override {
    SetSystemDictionaryRegistration(nullptr);
    Dictionaries::TearDown();
  }
  static TVClass_Dictionary* InMemory(const QString& ADesc, bool AMeasurementPoint = false) {
    const QStringList codes{"A\tFirst"};
    TVClass_Dictionary* dictionary =
        SystemDictionaryRegistration()->CreateInMemDic(ADesc, ADesc, 1, &codes);
    if (AMeasurementPoint)
      dictionary->Codes()->CodeAt(0)->SetCodeBaseOptions(
          1u << TVClass_DictionaryCode::cbo_SyntaxOptionMeasurementPoint);
    return dictionary;
  }
  static bool Loaded(const QString& ADesc) {
    return SystemDictionaryRegistration()->GetDictionaryByDescriptor(ADesc) != nullptr;
  }
};

TEST_F(RegisteredDictionaries, LoadingRunsOnceAndNamesTheObjectTypeOnError) {
  using Defs_t = TVClass_ObjectTypeDefinitions;
  for (const char* desc : {"EPSGDIC", "SOILDIC", "KINDDIC"}) InMemory(desc);
  // OWNDIC has neither a loaded copy nor a file.
  try {
    Defs->LoadObjectTypeDictionaries("ABDBSEP3", {Defs_t::dilopt_IgnoreSGNSYM}, {}, {}, nullptr);
    ADD_FAILURE() << "a missing dictionary file must raise";
  } catch (const EVorlixError& error) {
    EXPECT_EQ(error.ErrorCategorie(), TVorlixErrorCategorie::EC_DataStructureError);
    EXPECT_TRUE(GetErrorText(std::current_exception(), true)
                    .contains(LoadResTextFmt(2678, {Bore->DisplayNameCLDefault()})));
  }
  EXPECT_FALSE(Bore->DICSIGNLoaded);

  InMemory("OWNDIC");
  SystemDictionaryRegistration()->UnLoadDictionary("SOILDIC");
  // Only the head table's dictionaries are asked for; SOILDIC's missing file does not matter.
  TLTO_TabSet head;
  head.set(1);
  Defs->LoadObjectTypeDictionaries("abdbsep3",
                                   Defs_t::TDictionaryLoadOptions{Defs_t::dilopt_LoadTabsDictionaries,
                                                                  Defs_t::dilopt_IgnoreSGNSYM},
                                   head, {}, nullptr);
  EXPECT_TRUE(Bore->DICSIGNLoaded);
  EXPECT_FALSE(Loaded("SOILDIC"));
  // A second call does nothing, even with options that would fail.
  SystemDictionaryRegistration()->UnLoadDictionary("OWNDIC");
  EXPECT_NO_THROW(Defs->LoadObjectTypeDictionaries("ABDBSEP3", {}, {}, {}, nullptr));
  EXPECT_FALSE(Loaded("OWNDIC"));
}

TEST_F(RegisteredDictionaries, RegistrationItemsAreCopiedForKnownDictionaries) {
  SystemDictionaryRegistration()->AddRegistrationItem("SOILDIC", "Soils", ",", 0, 1, QString());
  auto items = TV_Vorlix::CreateRoot<TVClass_DictionaryRegistrationItems>();
  Defs->GetObjectTypeDictionaries("ABDBSEP3", items.get());
  ASSERT_EQ(items->Count(), 1);
  EXPECT_EQ(items->ItemAt(0)->Descriptor(), "SOILDIC");
  EXPECT_NE(items->ItemAt(0),
            SystemDictionaryRegistration()->GetRegistrationItemByDescriptor("SOILDIC"));
}

TEST_F(RegisteredDictionaries, VersionedWellCheckReportsTheFirstFindingOnly) {
  AddTable("HEADMP", 1, {"MP"});
  Field(Defs->FindDefinitionsCoreStructure("HEADMP"), "MP", "MPHEAD");
  Field(AddTable("WELLA", 29, {"LOCID", "FILTER"}), "FILTER", "MPDIC1");
  Field(AddTable("WELLB", 29, {"LOCID", "PIPE"}), "PIPE", "MPDIC2");
  for (const char* desc : {"MPHEAD", "MPDIC1", "MPDIC2"}) InMemory(desc, true);
  QStringList reports;
  Defs->OnWellVersionFilterError = [&](const QString& AError) { reports << AError; };

  Defs->CheckDictionaries(QString());
  EXPECT_EQ(reports, QStringList({LoadResTextFmt(10504, {"MPDIC1", "WELLA"})}));

  // A dictionary read from its file for the test is unloaded again.
  SystemDictionaryRegistration()->SaveDictionary("MPDIC2", DictionarySyslibFolder());
  SystemDictionaryRegistration()->UnLoadDictionary("MPDIC2");
  reports.clear();
  Defs->CheckDictionaries("pipe");
  EXPECT_EQ(reports, QStringList({LoadResTextFmt(10504, {"MPDIC2", "WELLB"})}));
  EXPECT_FALSE(Loaded("MPDIC2"));

  InMemory("MPDIC1");
  reports.clear();
  Defs->CheckDictionaries("FILTER");
  EXPECT_TRUE(reports.isEmpty());
}

TEST_F(RegisteredDictionaries, ClauseFieldsOfADataTable) {
  QStringList names;
  Defs->SetupSVQClauselFieldNames("SAMPLES", names);
  EXPECT_EQ(names.size(), 1);
  EXPECT_TRUE(names.value(0).contains("SOIL"));

  TVClass_Dictionary* soil = InMemory("SOILDIC");
  EXPECT_EQ(Defs->GetSVQClauselFieldDictionary("SAMPLES", "SOIL"), soil);
  const qint32 loaded = SystemDictionaryRegistration()->LoadedDictionaries()->Count();
  EXPECT_EQ(Defs->GetSVQClauselFieldDictionary("SAMPLES", "LOCID"), nullptr);
  EXPECT_EQ(Defs->GetSVQClauselFieldDictionary("NOTABLE", "SOIL"), nullptr);
  EXPECT_EQ(SystemDictionaryRegistration()->LoadedDictionaries()->Count(), loaded);
}

} // namespace
