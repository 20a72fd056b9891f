#include "ObjectTypeDefinitionsFixture.h"

#include "config/VorlixSystemData.h"
#include "core/VorlixLocalizeStrings.h"
#include "schema/TV_InputCategories.h"
#include "schema/TV_InputMaskRegistration.h"
#include "schema/TV_Mask.h"
#include "schema/TV_ObjectTypeVars.h"
#include "schema/TV_ObjectTypeVersions.h"
#include "ui/VE_CustomListViewHandler.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

// Records what a list view is told; only the calls a refill makes count.
class TTextListHandler : public TVE_CustomListViewHandler {
public:
  QStringList Texts{"STALE"};
  QStringList Calls;
  void BeginUpdate() override { Calls << "begin"; }
  void EndUpdate() override { Calls << "end"; }
  TVE_ListItem Add(TV_Object*, qint32, const QString&, const QString&, qint32) override {
    return nullptr;
  }
  void SetImageIndex(TVE_ListItem, qint32) override {}
  qint32 GetImageIndex(TVE_ListItem) override { return -1; }
  void Clear() override {
    Calls << "clear";
    Texts.clear();
  }
  bool IsSelected(TVE_ListItem) override { return false; }
  void Select(TVE_ListItem, bool) override {}
  void GetSelectedClasses(QList<TV_Object*>&) override {}
  bool IsVisible(TVE_ListItem) override { return false; }
  void DeleteItems(const QList<TVE_ListItem>&) override {}
  void UnSelectAll() override {}
  bool GetMovedItems(qint32, TIntegerList&) override { return false; }
  void SelectMovedItems(qint32, const TIntegerList&) override {}
  void AddDescItem(const QString&, const QString&, TObject*) override {}
  void AddDescItems(const QStringList& ATextList) override {
    Calls << "items";
    Texts << ATextList;
  }
};

class Parameters : public DefinitionsFixture {
protected:
  TVClass_ObjectType* TypeWithCategories(const QString& ADesc, const QStringList& ACodes) {
    TVClass_ObjectType* objectType = AddType(ADesc, {});
    for (const QString& code : ACodes)
      objectType->InputCategories()
          ->AddClassToCollection<TVClass_ObjectTypeInputCategory>()
          ->SetCategoryCode(code);
    objectType->CurrentInputCategory = "KEPT";
    return objectType;
  }
};

TEST_F(Parameters, InputCategoryFromConfigurationThenRegistry) {
  ConfigWithIni("[InputCategories]\nA=C2\nB=C9\nC=C1\n");
  RegWriteString(QString(), "InputCategories", "B", "C1");
  RegWriteString(QString(), "InputCategories", "D", "C9");
  TVClass_ObjectType* a = TypeWithCategories("A", {"C1", "C2"});
  TVClass_ObjectType* b = TypeWithCategories("B", {"C1", "C2"});
  TVClass_ObjectType* d = TypeWithCategories("D", {"C1"});
  TVClass_ObjectType* c = TypeWithCategories("C", {});

  Defs->InitalizeInputCategories();
  EXPECT_EQ(a->CurrentInputCategory, "C2");
  EXPECT_TRUE(a->SystemInputCategory);
  // B's configured code is not one of its own: the registry value applies.
  EXPECT_EQ(b->CurrentInputCategory, "C1");
  EXPECT_FALSE(b->SystemInputCategory);
  EXPECT_EQ(d->CurrentInputCategory, "KEPT");
  EXPECT_EQ(c->CurrentInputCategory, "KEPT");
}

TEST_F(Parameters, DynamicUnitsOfCoreFieldsAreConverted) {
  TVClass_TableStructure* table = AddTable("TAB", 16);
  TVClass_FieldDef* volume = table->GetFieldDefs()->AddIntFieldDef("VOL", "Volume");
  volume->SetField_Type("N");
  volume->SetField_Len(10);
  volume->SetField_Dec(2);
  volume->SetField_Unit("m3@10.2_ft3@10.1");
  TVClass_ObjectType* objectType = AddType("A", {"TAB"});
  objectType->SetOption(TVClass_ObjectType::oto_HasDynamicUnits, true);

  Defs->ConvertDynamicUnitToUCSSystem();
  EXPECT_FALSE(objectType->HasDynamicUnits());
  EXPECT_EQ(volume->Field_Unit(), "m³");
  EXPECT_EQ(volume->Field_ParameterViews()->Count(), 1);
}

TVClass_FieldDef* DepthField(TVClass_TableStructure* ATable, const QString& AName,
                             const QString& AUnit, qint32 AViews) {
  TVClass_FieldDef* field = ATable->GetFieldDefs()->AddIntFieldDef(AName, AName);
  field->SetField_Type("N");
  field->SetField_Len(10);
  field->SetField_Dec(2);
  field->SetField_Unit(AUnit);
  for (qint32 i = 0; i < AViews; ++i)
    field->Field_ParameterViews()->AddView(AUnit + QString::number(i), "10.2", QString());
  return field;
}

TEST_F(Parameters, RegisterDepthTakesTheUnitsWithMostViews) {
  TVClass_TableStructure* head = AddTable("HEAD", 1);
  DepthField(head, "ZCOORDB", "m", 1);
  DepthField(head, "INVZBEG", "cm", 2);
  DepthField(AddTable("FILTER", 8), "ZCOORDE", "mm", 2); // as many views: the first stays
  DepthField(AddTable("LAYERS", 2), "ZCOORDB", "km", 5); // not a register table
  AddType("BORE", {"HEAD", "FILTER", "LAYERS"});
  auto target = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  TVClass_FieldDef* field = DepthField(target.get(), "ZCOORDB", "", 0);
  Defs->ApplyDepthRegisterFieldUnits(field);
  EXPECT_EQ(field->Field_Unit(), "cm");
  EXPECT_EQ(field->Field_ParameterViews()->Count(), 2);
  Defs->ApplyDepthRegisterFieldUnits(nullptr);
}

TEST_F(Parameters, UnitTablesKeepOnlyFloatingPointFields) {
  TVClass_TableStructure* head = AddTable("HEAD", 1, {"LOCID", "NAME"});
  DepthField(head, "DEPTH", "m", 0);
  AddTable("TEXTS", 16, {"LOCID"});
  AddTable("SNDREG", 10, {"LOCID"}); // cannot have units
  AddType("BORE", {"HEAD", "TEXTS", "SNDREG"})->SetLinkInfo(QString());
  auto target = TV_Vorlix::CreateRoot<TVClass_TableStructures>();
  Defs->AddTableStructuresForUnits("BORE", target.get());
  ASSERT_EQ(target->Count(), 2);
  ASSERT_EQ(target->Structure(0)->GetFieldDefs()->Count(), 1);
  EXPECT_EQ(target->Structure(0)->GetFieldDefs()->Field(0)->Field_Name(), "DEPTH");
  EXPECT_EQ(target->Structure(1)->GetFieldDefs()->Count(), 0);
  EXPECT_EQ(Defs->OBJECTTYPE_LinkInfo("BORE"), QString());
  EXPECT_EQ(Defs->OBJECTTYPE_LinkInfo("MISSING"), "1.0.0");
  EXPECT_EQ(Defs->OBJECTTYPE_VersionStr("MISSING"), "1.0.0");
}

TEST_F(Parameters, SystemTextsAndVariablesAreTakenOver) {
  auto system = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  TVClass_TableStructure* systemHead = system->AddCoreTableStructure("HEAD");
  systemHead->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew("System head");
  systemHead->GetDescription()->SetTab_Type(1);
  systemHead->GetFieldDefs()->AddIntFieldDef("NAME", "System name");
  auto* systemBore = system->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
  systemBore->SetDescriptor("BORE");
  systemBore->SetCoreTableDescriptors({"HEAD"});
  systemBore->DisplayName_LocalizeStrings()->SetupNew("System bore");
  auto* var = systemBore->ObjectTypeVars()->AddClassToCollection<TVClass_ObjectTypeVar>();
  var->SetDescriptor("NAMEVAR");
  var->SetVarType(15);
  var->SetObjectTypeVarValue("$LOCID$");
  var->DisplayName_LocalizeStrings()->SetupNew("NAME");
  AdoptSystemObjectTypeDefinitions(std::move(system));

  TVClass_TableStructure* head = AddTable("HEAD", 1, {"LOCID", "NAME"});
  head->GetDescription()->SetOption(TVClass_TableDescription::to_IsMainTab, true);
  head->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew("Old head");
  TVClass_ObjectType* bore = AddType("BORE", {"HEAD"});
  Defs->AddSystemObjectTypeParameters();
  AdoptSystemObjectTypeDefinitions(nullptr);

  EXPECT_EQ(bore->DisplayNameCLDefault(), "System bore");
  ASSERT_EQ(bore->ObjectTypeVars()->Count(), 1);
  EXPECT_EQ(head->GetDescription()->GetDisplayNameCLDefault(), "System head");
  ASSERT_NE(head->LocVarFormulas(), nullptr);
  EXPECT_EQ(head->LocVarFormulas()->Count(), 1);
}

QStringList Texts(const TVorlixStringObjects& AList) {
  QStringList texts;
  for (const TVorlixStringObject& item : AList) texts << item.Text;
  return texts;
}

TLTO_TabSet Types(std::initializer_list<size_t> ATypes) {
  TLTO_TabSet set;
  for (size_t type : ATypes) set.set(type);
  return set;
}

class Lists : public Parameters {
protected:
  void SetUp() override {
    Parameters::SetUp();
    Main = AddTable("HEAD", 1, {"LOCID", "PRJ", "NAME", "DEPTH"});
    Main->GetDescription()->SetOption(TVClass_TableDescription::to_IsMainTab, true);
    Main->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew("Head");
    TVClass_TableStructure* extra = AddTable("EXTRA", 1, {"LOCID", "PRJ", "NAME", "OWNER"});
    extra->GetDescription()->SetOption(TVClass_TableDescription::to_UnVisible, true);
    extra->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew("Extra");
    AddTable("LAYERS", 2, {"LOCID", "PRJ", "SOIL"});
    AddTable("SND", 11, {"LOCID"}); // not a query table type
    AddType("BORE", {"EXTRA", "HEAD", "LAYERS", "SND"});
    AddType("EMPTY", {});
  }
  TVClass_TableStructure* Main = nullptr;
};

TEST_F(Lists, TableEntriesFollowTheOptions) {
  TVorlixStringObjects list;
  Defs->AddTableNames("BORE", list, Types({1}), {});
  EXPECT_EQ(Texts(list), QStringList({"Extra [EXTRA]", "Head [HEAD]"}));
  EXPECT_EQ(list[1].Object, Main);
  list.clear();
  Defs->AddTableNames("bore", list, Types({1, 2}),
                      {lbtlo_ExcludeUnvisible, lbtlo_Descriptor, lbtlo_AddImageIndex});
  const QString headImage = QString::number(Main->GetImageIndex());
  const QString layerImage =
      QString::number(Defs->FindDefinitionsCoreStructure("LAYERS")->GetImageIndex());
  EXPECT_EQ(Texts(list), QStringList({headImage + "\tHEAD", layerImage + "\tLAYERS"}));
  EXPECT_EQ(Defs->CountTables("", Types({1, 2, 11}), {lbtlo_CoreTablesOnly}), 4);
  EXPECT_EQ(Defs->CountGeneralDataCoreTables("BORE"), 2);
  EXPECT_EQ(Defs->CountTables("MISSING", Types({1}), {}), 0);
}

TEST_F(Lists, FieldNamesOfAnObjectTypeAreSortedOnce) {
  TVorlixStringObjects list;
  Defs->GetFieldNamesExt("BORE", Types({1}), list, {lbtvo_FieldNames}, 2);
  EXPECT_EQ(Texts(list), QStringList({"DEPTH", "NAME", "OWNER"}));
  list.clear();
  Defs->GetFieldNamesExt("layers", list, {lbtvo_FieldNames}, "L", 2, -1);
  EXPECT_EQ(Texts(list), QStringList({"L.SOIL"}));
}

TEST_F(Lists, QueryTablesPutTheMainTablesFirst) {
  TVorlixStringObjects list{{"stale", nullptr}};
  Defs->AddQueryObjectTypeTables("BORE", list, Types({1, 2, 11}), "Q");
  EXPECT_EQ(Texts(list), QStringList({"Q_LOC_HEAD", "Q_LOC_LOCREG", "Q_LOC_EXTRA", "Q_LOC_LAYERS"}));
  Defs->AddQueryObjectTypeTables("EMPTY", list, Types({1}), "Q");
  EXPECT_EQ(Texts(list), QStringList({"Q_LOC_LOCREG"}));
  Defs->AddQueryObjectTypeTables("MISSING", list, Types({1}), "Q");
  EXPECT_TRUE(list.isEmpty());
}

TEST_F(Lists, MergedGeneralDataKeepsTheMainTablesFields) {
  Main->GetFieldDefs()->FindFieldDef("NAME")->SetField_Len(40);
  Defs->FindDefinitionsCoreStructure("EXTRA")->GetFieldDefs()->FindFieldDef("NAME")->SetField_Len(10);
  auto target = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  Defs->GeneralDataBuildTableStructure("bore", target.get());
  EXPECT_EQ(target->GetStructureDescriptor(), "BORE");
  EXPECT_EQ(target->GetFieldDefs()->Count(), 5);
  EXPECT_EQ(target->GetFieldDefs()->FindFieldDef("NAME")->Field_Len(), 40);
  EXPECT_TRUE(target->GetFieldDefs()->HasField("OWNER"));
  EXPECT_EQ(Defs->FindGeneralDataField("BORE", "OWNER")->Field_Name(), "OWNER");
  EXPECT_EQ(Defs->FindObjectTypeDescriptorByGenDataStructureDesc("extra"), "BORE");
  EXPECT_EQ(Defs->FindObjectTypeDescriptorByGenDataStructureDesc("LAYERS"), QString());
  EXPECT_TRUE(Defs->GeneralDataGridAllowed("BORE"));
  EXPECT_FALSE(Defs->GeneralDataGridAllowed("EMPTY"));
}

TEST_F(Parameters, VersionMessagesApplyingToTheDatabaseVersionAreCopiedAndMarked) {
  TVClass_ObjectType* bore = AddType("BORE", {});
  bore->SetStoredDisplayName("Borehole");
  const struct {
    const char* Version;
    const char* ValidVersion;
    TActionType Action;
  } rows[] = {
      {"2.0.0", "1.5.0", TActionType::at_OnOpenDB}, // database 1.2.0 is not above 1.5.0: taken
      {"1.1.0", "1.0.0", TActionType::at_OnOpenDB}, // database is above: left
      {"1.9.0", "", TActionType::at_OnOpenDB},      // no valid version: left
      {"1.8.0", "3.0.0", TActionType::at_None},     // other action: left
  };
  for (const auto& row : rows) {
    auto* set = bore->ObjectTypeVersionOptionSets()
                    ->AddClassToCollection<TVClass_ObjectTypeVersionOptionSet>();
    set->SetVersionStr(row.Version);
    set->SetValidVersion(row.ValidVersion);
    set->SetActionType(row.Action);
  }

  auto result = TV_Vorlix::CreateRoot<TVClass_ObjectTypeVersionOptionSets>();
  result->AddClassToCollection<TVClass_ObjectTypeVersionOptionSet>()->SetVersionStr("0.1.0");
  Defs->GetObjectTypeValidVersionMessage("BORE", "1.2.0", TActionType::at_OnOpenDB, result.get());
  Defs->GetObjectTypeValidVersionMessage("MISSING", "1.2.0", TActionType::at_OnOpenDB, result.get());

  ASSERT_EQ(result->Count(), 2);
  EXPECT_EQ(result->Set(0)->VersionStr(), "0.1.0");
  const TVClass_ObjectTypeVersionOptionSet* taken = result->Set(1);
  EXPECT_EQ(taken->VersionStr(), "2.0.0");
  EXPECT_EQ(taken->OTLongName(), "Borehole");
  EXPECT_EQ(taken->DBVersionStr(), "1.2.0");
  EXPECT_EQ(taken->SysVersionStr(), bore->VersionStr());
  EXPECT_FALSE(taken->SysVersionStr().isEmpty());
}

TEST_F(Parameters, ListViewIsRefilledWithTheObjectTypesFieldNames) {
  AddTable("HEAD", 1, {"LOCID", "GUID", "NAME", "DEPTH"});
  AddTable("HEAD2", 1, {"LOCID", "GUID", "name", "AREA"});
  AddTable("LAYERS", 2, {"LOCID", "GUID", "SOIL"});
  AddType("BORE", {"HEAD", "HEAD2", "LAYERS"});
  TLTO_TabSet generalData;
  generalData.set(1);

  TTextListHandler handler;
  Defs->ListViewUI_GetFieldNamesExt(handler, "BORE", generalData, {lbtvo_FieldNames}, 2);
  EXPECT_EQ(handler.Calls, QStringList({"begin", "clear", "items", "end"}));
  EXPECT_EQ(handler.Texts, QStringList({"AREA", "DEPTH", "NAME"}));

  Defs->ListViewUI_GetFieldNamesExt(handler, "MISSING", generalData, {lbtvo_FieldNames}, 2);
  EXPECT_TRUE(handler.Texts.isEmpty());
}

TEST_F(Parameters, PreloadingLoadsTheMasksOfMaskTablesAndSkipsUnreadableOnes) {
  CreateVorlixConfig(QString());
  const QString syslib = VorlixConfig()->ConfigSystem()->SyslibFolder();
  ASSERT_TRUE(QDir().mkpath(syslib));
  for (const char* descriptor : {"GEN", "LAY", "CHART", "WRONGKEY"}) {
    auto mask = TV_Vorlix::CreateRoot<TVClass_Mask>();
    mask->SetDescriptor(descriptor);
    mask->SaveVorlixClassToFile(syslib + descriptor + ".VBM");
  }
  AddTable("HEAD", 1);
  AddTable("LAYERS", 2);
  AddTable("CHARTS", 4); // not a mask table type
  AddType("BORE", {"HEAD", "LAYERS", "CHARTS"});
  auto registration = TV_Vorlix::CreateRoot<TVClass_InputMaskRegistration>();
  const auto registerMasks = [&registration](const QString& ALink, const QStringList& AMasks) {
    auto* list = registration->MaskLists()->AddClassToCollection<TVClass_InputMaskList>();
    list->SetDescriptor(ALink);
    for (const QString& mask : AMasks) list->MaskDescriptors()->AddString(mask);
  };
  registerMasks("BORE", {"GEN"});           // general data: under the object type
  registerMasks("HEAD", {"WRONGKEY"});      // never looked up for a general-data table
  registerMasks("LAYERS", {"NOFILE", "LAY"}); // the missing file does not stop the rest
  registerMasks("CHARTS", {"CHART"});
  TVClass_InputMaskRegistration* cache = registration.get();
  SetSystemInputMaskRegistration(std::move(registration));

  Defs->PreLoadInputMasks();

  EXPECT_NE(cache->FindLoadVorlixMask("GEN"), nullptr);
  EXPECT_NE(cache->FindLoadVorlixMask("LAY"), nullptr);
  EXPECT_EQ(cache->FindLoadVorlixMask("NOFILE"), nullptr);
  EXPECT_EQ(cache->FindLoadVorlixMask("WRONGKEY"), nullptr);
  EXPECT_EQ(cache->FindLoadVorlixMask("CHART"), nullptr);
  SetSystemInputMaskRegistration(nullptr);
}

} // namespace
