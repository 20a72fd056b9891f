#include "ObjectTypeDefinitionsFixture.h"

#include "config/VorlixSystemData.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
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

} // namespace
