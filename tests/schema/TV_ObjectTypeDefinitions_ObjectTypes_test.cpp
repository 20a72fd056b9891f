// Whole object types of the definitions: copying them in, removing them with
// what only they used (and the files that go with it), name lists, links,
// registration types and layer-query tables.
#include "schema/TV_ObjectTypeDefinitions.h"

#include "core/VorlixStringList.h"
#include "data/object/TV_ObjectTypes.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_InputMaskRegistration.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "ui/VorlixUIHandler.h"
#include "util/VorlixMessages.h"

#include "../config/VorlixConfigTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

// Object types, each naming its core tables given as "DESC:type".
std::unique_ptr<TVClass_ObjectTypeDefinitions>
MakeDefinitions(const QList<QPair<QString, QStringList>>& ATypes) {
  auto defs = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  for (const auto& [descriptor, tables] : ATypes) {
    auto* objectType = defs->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
    objectType->SetDescriptor(descriptor);
    objectType->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Name ") + descriptor);
    for (const QString& table : tables) {
      const QStringList parts = table.split(u':');
      objectType->AddCoreTableDescriptor(parts.at(0));
      if (defs->FindDefinitionsCoreStructure(parts.at(0))) continue;
      defs->AddCoreTableStructure(parts.at(0))->GetDescription()->SetTab_Type(
          parts.value(1).toUShort());
    }
  }
  return defs;
}

QStringList CoreNames(const TVClass_ObjectTypeDefinitions& ADefs) {
  QStringList names;
  for (TVClass_TableStructure* structure : ADefs.DefinitionsCoreStructures().Walk())
    names << structure->GetStructureDescriptor();
  return names;
}

QStringList Texts(const TVorlixStringObjects& AList) {
  QStringList texts;
  for (const TVorlixStringObject& entry : AList) texts << entry.Text;
  return texts;
}

} // namespace

TEST(ObjectTypeCopies, AddObjectTypeKeepsOrReplacesSharedStructures) {
  auto source = MakeDefinitions({{"NEW", {"SHARED:1", "SND:10", "OWN:2"}}});
  source->FindDefinitionsCoreStructure(QStringLiteral("SHARED"))->GetFieldDefs()->AddIntFieldDef(
      QStringLiteral("F"), QStringLiteral("F"));

  for (bool update : {false, true}) {
    SCOPED_TRACE(update);
    auto defs = MakeDefinitions({{"OLD", {"SHARED:1", "SND:10"}}});
    defs->FindDefinitionsCoreStructure(QStringLiteral("SND"))
        ->GetDescription()
        ->SetOption(TVClass_TableDescription::to_IsMainTab, true);
    defs->AddObjectType(source.get(), QStringLiteral("new"), update, false);
    ASSERT_TRUE(defs->HasObjectType(QStringLiteral("NEW"), false));
    // A replaced structure moves to the end; the main sounding register is never replaced.
    EXPECT_EQ(CoreNames(*defs), update ? QStringList({"SND", "SHARED", "OWN"})
                                       : QStringList({"SHARED", "SND", "OWN"}));
    const TVClass_TableStructure* shared = defs->FindObjectTypeCoreStructure(
        QStringLiteral("OLD"), QStringLiteral("SHARED"));
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetFieldDefs()->Count(), update ? 1 : 0);
    EXPECT_TRUE(defs->FindDefinitionsCoreStructure(QStringLiteral("SND"))
                    ->GetDescription()
                    ->GetIsMainTab());

    // An object type the definitions have is never copied again.
    const qint32 types = defs->ObjectTypes()->Count();
    defs->AddObjectType(source.get(), QStringLiteral("NEW"), true, false);
    EXPECT_EQ(defs->ObjectTypes()->Count(), types);
  }
}

TEST(ObjectTypeCopies, AddObjectTypeDefDoesNotLookForExistingStructures) {
  auto source = MakeDefinitions({{"A", {"SHARED:1"}}, {"B", {"SHARED:1"}}});
  source->FindDefinitionsCoreStructure(QStringLiteral("SHARED"))->GetDescription()->SetTab_Name(
      QStringLiteral("first"));
  auto defs = MakeDefinitions({});
  defs->AddObjectTypeDef(source.get(), QStringLiteral("A"));
  defs->FindDefinitionsCoreStructure(QStringLiteral("SHARED"))->GetDescription()->SetTab_Name(
      QStringLiteral("kept"));
  defs->AddObjectTypeDef(source.get(), QStringLiteral("B"));
  EXPECT_EQ(CoreNames(*defs), QStringList({"SHARED", "SHARED"}));
  EXPECT_EQ(defs->FindObjectTypeCoreStructure(QStringLiteral("B"), QStringLiteral("SHARED"))
                ->GetDescription()
                ->Tab_Name(),
            "kept");
}

// --- Removing with what only the object type used

class ObjectTypeRemoval : public SyslibFixture {
protected:
  void SetUp() override {
    SyslibFixture::SetUp();
    Defs = MakeDefinitions({{"GONE", {"GTAB:1", "SHARED:2"}}, {"STAY", {"SHARED:2"}}});
    for (const char* dictionary : {"OWNDIC", "SHAREDDIC", "../ESCAPE"})
      Dictionaries->GetRegistrationItems()
          ->AddClassToCollection<TVClass_DictionaryRegistrationItem>()
          ->SetDescriptor(QLatin1String(dictionary));
    Defs->FindObjectType(QStringLiteral("GONE"), false)
        ->ObjectTypeDictionaries()
        ->SetItems({"OWNDIC", "SHAREDDIC", "../ESCAPE"});
    Defs->FindObjectType(QStringLiteral("STAY"), false)
        ->ObjectTypeDictionaries()
        ->SetItems({"shareddic"});
    const auto mask = [this](const char* ADescriptor, TVorlixMaskType AType, const char* ALink) {
      auto* item = Masks->RegistrationItems()
                       ->AddClassToCollection<TVClass_InputMaskRegistrationItem>();
      item->SetDescriptor(QLatin1String(ADescriptor));
      item->SetMaskType(AType);
      Masks->AddToMaskLists(QLatin1String(ALink), QLatin1String(ADescriptor));
    };
    mask("GENMASK", TVorlixMaskType::vmaskt_GeneralData, "GONE");
    mask("TABMASK", TVorlixMaskType::vmaskt_GridData, "GTAB");
    mask("SHAREDMASK", TVorlixMaskType::vmaskt_LayerData, "SHARED");
  }

  std::unique_ptr<TVClass_ObjectTypeDefinitions> Defs;
  std::unique_ptr<TVClass_DictionaryRegistration> Dictionaries =
      TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>();
  std::unique_ptr<TVClass_InputMaskRegistration> Masks =
      TV_Vorlix::CreateRoot<TVClass_InputMaskRegistration>();
};

TEST_F(ObjectTypeRemoval, WhatOthersStillUseStaysAndOnlyFilesInTheFolderAreNamed) {
  QStringList files;
  Defs->DeleteObjectTypeFromDefinitions(QStringLiteral("GONE"), Dictionaries.get(), Masks.get(),
                                        nullptr, &files);
  EXPECT_FALSE(Defs->HasObjectType(QStringLiteral("GONE"), false));
  EXPECT_EQ(CoreNames(*Defs), QStringList({"SHARED"}));
  EXPECT_NE(Dictionaries->GetRegistrationItemByDescriptor(QStringLiteral("SHAREDDIC")), nullptr);
  EXPECT_EQ(Dictionaries->GetRegistrationItemByDescriptor(QStringLiteral("OWNDIC")), nullptr);
  EXPECT_EQ(Masks->GetRegistrationItemByDescriptor(QStringLiteral("GENMASK")), nullptr);
  EXPECT_EQ(Masks->GetRegistrationItemByDescriptor(QStringLiteral("TABMASK")), nullptr);
  EXPECT_NE(Masks->GetRegistrationItemByDescriptor(QStringLiteral("SHAREDMASK")), nullptr);
  // Lists of links that no longer exist go; the shared structure's list stays.
  EXPECT_EQ(Masks->FindMaskList(QStringLiteral("GONE")), nullptr);
  EXPECT_EQ(Masks->FindMaskList(QStringLiteral("GTAB")), nullptr);
  EXPECT_NE(Masks->FindMaskList(QStringLiteral("SHARED")), nullptr);
  // A general-data mask brings its companion file; "../ESCAPE" names no file.
  files.sort();
  EXPECT_EQ(files, QStringList({"GENMASK.VBM", "GENMASK.VBM2", "OWNDIC.VSD", "TABMASK.VBM"}));
}

TEST_F(ObjectTypeRemoval, FromConfigurationSavesAndDeletesOnlyInsideTheLibrary) {
  const auto touch = [](const QString& AName) {
    QFile file(AName);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
  };
  const QString outside = QFileInfo(Syslib + QStringLiteral("../ESCAPE.VSD")).absoluteFilePath();
  for (const QString& name : {Syslib + QStringLiteral("OWNDIC.VSD"),
                              Syslib + QStringLiteral("SHAREDDIC.VSD"),
                              Syslib + QStringLiteral("GENMASK.VBM2"), outside})
    ASSERT_TRUE(touch(name));
  SetSystemInputMaskRegistration(std::move(Masks));
  SetSystemDictionaryRegistration(std::move(Dictionaries));

  Defs->DeleteObjectTypeFromConfiguration(QStringLiteral("GONE"), true);
  SetSystemInputMaskRegistration(nullptr);
  SetSystemDictionaryRegistration(nullptr);

  EXPECT_FALSE(QFile::exists(Syslib + QStringLiteral("OWNDIC.VSD")));
  EXPECT_FALSE(QFile::exists(Syslib + QStringLiteral("GENMASK.VBM2")));
  EXPECT_TRUE(QFile::exists(Syslib + QStringLiteral("SHAREDDIC.VSD")));
  EXPECT_TRUE(QFile::exists(outside));
  // The definitions and both registrations were written.
  for (const char* name : {"LTPDEF.SYS", "DICREG.SYS", "MSKREG.SYS"})
    EXPECT_TRUE(QFile::exists(Syslib + QLatin1String(name))) << name;
  auto saved = TV_Vorlix::CreateRoot<TVClass_InputMaskRegistration>();
  saved->LoadVorlixClassFromFile(Syslib + QStringLiteral("MSKREG.SYS"), true);
  EXPECT_EQ(saved->RegistrationItems()->Count(), 1);
}

// --- Lists, links and types

TEST(ObjectTypeLists, NamesByOptionBitsAndFilters) {
  auto defs = MakeDefinitions({{"ABDBSEP3", {}}, {"BOR", {}}, {"WELL", {}}});
  defs->FindObjectType(QStringLiteral("BOR"), false)->SetOptions(1u << 7);
  defs->FindObjectType(QStringLiteral("WELL"), false)->SetOptions((1u << 7) | (1u << 2));

  TVorlixStringObjects names;
  defs->GetObjectTypeNames(names, QStringLiteral("$vlqtypes"));
  EXPECT_EQ(Texts(names), QStringList({"Name ABDBSEP3 [ABDBSEP3]"}));
  EXPECT_EQ(names.at(0).Object, defs->FindObjectType(QStringLiteral("ABDBSEP3"), false));
  names.clear();
  defs->GetObjectTypeNames(names, -1, -1, false, QStringLiteral("well,bor"));
  EXPECT_EQ(Texts(names), QStringList({"Name BOR", "Name WELL"}));
  EXPECT_EQ(defs->CountObjectTypes(7), 2);
  EXPECT_EQ(defs->CountObjectTypes(7, 2), 1);
  EXPECT_TRUE(defs->HasADCTypes());
  EXPECT_TRUE(defs->HasLayerQueryObjectTypes());
}

TEST(ObjectTypeLists, ObjectTypesByTables) {
  auto defs = MakeDefinitions({{"A", {"T1:1", "T2:1"}}, {"B", {"T1:1"}}});
  QStringList descriptors{"stale"};
  EXPECT_EQ(defs->GetObjectTypesByTabList({}, &descriptors, 0, true), "Name A, Name B");
  EXPECT_EQ(descriptors, QStringList({"A", "B"}));
  EXPECT_EQ(defs->GetObjectTypesByTabList({}, &descriptors, 0, false), "");
  EXPECT_TRUE(descriptors.isEmpty());
  EXPECT_EQ(defs->GetObjectTypesByTabList({"T1", "t2"}, nullptr, 0, true), "Name A");
  EXPECT_EQ(defs->GetObjectTypesByTabList({"T2", "T1"}, nullptr, 1, true), "Name A, Name B");
  EXPECT_EQ(defs->GetObjectTypesByTabList({"X", "T2"}, nullptr, 0, false), "Name A");
}

TEST(ObjectTypeLists, LinkedObjectTypesFollowCyclesOnce) {
  auto defs = MakeDefinitions({{"A", {}}, {"B", {}}, {"C", {}}});
  defs->FindObjectType(QStringLiteral("A"), false)->LinkedObjectTypes()->SetItems({"B", "MISSING"});
  defs->FindObjectType(QStringLiteral("B"), false)->LinkedObjectTypes()->SetItems({"C"});
  defs->FindObjectType(QStringLiteral("C"), false)->LinkedObjectTypes()->SetItems({"A", "B"});
  QStringList linked;
  defs->GetLinkedObjectTypes(QStringLiteral("A"), linked);
  EXPECT_EQ(linked, QStringList({"B", "C", "A"}));
}

TEST(ObjectTypeLists, RegisterTypeOfAnInvestigationCode) {
  auto defs = MakeDefinitions({{"A", {"LAY:2", "FIL:6", "LAY2:2", "PRB:9"}}});
  const auto code = [&](const char* ATable, const char* AInvType) {
    defs->FindDefinitionsCoreStructure(QLatin1String(ATable))
        ->GetDescription()
        ->SetTab_InvestigationType(QLatin1String(AInvType));
  };
  code("LAY", "FLT");
  code("FIL", "FLT");
  code("LAY2", "LYR");
  code("PRB", "SMP");
  EXPECT_EQ(defs->GetRegisterType(QStringLiteral("flt")), LTPRegType::rt_FILREG);
  EXPECT_EQ(defs->GetRegisterType(QStringLiteral("LYR")), LTPRegType::rt_LOCREG);
  EXPECT_EQ(defs->GetRegisterType(QStringLiteral("SMP")), LTPRegType::rt_PRBREG);
  QStringList invTypes;
  defs->GetAllInvTypes(invTypes);
  EXPECT_EQ(invTypes, QStringList({"FLT", "LYR", "SMP"}));
}

TEST(ObjectTypePredicates, LinkTableAndInstallQuestion) {
  auto defs = MakeDefinitions({{"LNK", {"MAIN:1", "LINK:12"}}, {"PLAIN", {"LINK:12"}}});
  defs->FindObjectType(QStringLiteral("LNK"), false)->SetOptions(1u << 3);
  defs->FindDefinitionsCoreStructure(QStringLiteral("LINK"))
      ->GetDescription()
      ->SetTab_InvestigationType(QStringLiteral("LNKX"));
  TVClass_TableStructure* link = nullptr;
  QString invType;
  EXPECT_TRUE(defs->ObjectTypeNeedLink(QStringLiteral("LNK"), link, invType));
  EXPECT_EQ(link, defs->FindDefinitionsCoreStructure(QStringLiteral("LINK")));
  EXPECT_EQ(invType, "LNK");
  EXPECT_FALSE(defs->ObjectTypeNeedLink(QStringLiteral("PLAIN"), link, invType));
  EXPECT_EQ(link, nullptr);

  QStringList asked;
  VorlixUIHandler().UIOnInstallObjectType = [&](const QString& ADesc, const QString& AName) {
    asked << ADesc + u'|' + AName;
    return true;
  };
  {
    TSilentModeScope silent(true);
    EXPECT_FALSE(defs->CheckInstallObjectType(QStringLiteral("LNK")));
  }
  {
    TSilentModeScope interactive(false);
    EXPECT_TRUE(defs->CheckInstallObjectType(QStringLiteral("LNK")));
    EXPECT_TRUE(defs->CheckInstallObjectType(QStringLiteral("NONE")));
  }
  VorlixUIHandler().UIOnInstallObjectType = nullptr;
  EXPECT_EQ(asked, QStringList({"LNK|Name LNK", "NONE|???"}));
}

TEST(ObjectTypeLayerQueries, GroundDescriptionServesEveryObjectType) {
  auto defs = MakeDefinitions({{"ABDBSEP3", {"GEN:1", "LAYERS:2"}}, {"OTHER", {"L2:2"}}});
  EXPECT_EQ(defs->GetLayerQueryTableDescriptor(QStringLiteral("ABDBSEP3")), "LAYERS");
  EXPECT_EQ(defs->GetLayerQueryTableDescriptor(QStringLiteral("OTHER")), "");
  TVClass_TableStructure* layers = defs->FindDefinitionsCoreStructure(QStringLiteral("LAYERS"));
  auto* field = layers->GetFieldDefs()->AddIntFieldDef(QStringLiteral("ID"), QStringLiteral("ID"));
  (void)field;
  layers->GetFieldDefs()->AddIntFieldDef(QStringLiteral("NR"), QStringLiteral("NR"));
  layers->GetFieldDefs()
      ->AddIntFieldDef(QStringLiteral("SOIL"), QStringLiteral("SOIL"))
      ->SetField_Dic(QStringLiteral("SOILDIC"));
  layers->GetFieldDefs()->AddIntFieldDef(QStringLiteral("PLAIN"), QStringLiteral("PLAIN"));
  QStringList fields;
  defs->GetLayerQueryFields(fields);
  ASSERT_EQ(fields.size(), 1);
  EXPECT_TRUE(fields.at(0).contains(QStringLiteral("SOIL")));

  defs->AddCoreTableStructure(QStringLiteral("GROUND"))->GetDescription()->SetTab_Type(2);
  defs->FindDefinitionsCoreStructure(QStringLiteral("GROUND"))
      ->GetDescription()
      ->SetOption(TVClass_TableDescription::to_IsClassData, true);
  EXPECT_EQ(defs->GetLayerQueryTableDescriptor(QStringLiteral("OTHER")), "GROUND");
}
