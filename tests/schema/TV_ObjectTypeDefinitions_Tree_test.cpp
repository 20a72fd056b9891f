#include "schema/TV_ObjectTypeDefinitions.h"

#include "core/VorlixTree.h"
#include "data/object/TV_ObjectTypes.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeEntries.h"
#include "schema/TV_ObjectTypeVersions.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

struct TTypeRow {
  const char* Descriptor;
  const char* Name;
  const char* Version = "1.0.0";
  bool CanInstall = false;
};

TVClass_ObjectType* AddType(TVClass_ObjectTypeDefinitions& ADefinitions, const TTypeRow& ARow) {
  auto* type = ADefinitions.ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
  type->SetDescriptor(QString::fromLatin1(ARow.Descriptor));
  type->SetStoredDisplayName(QString::fromLatin1(ARow.Name));
  type->SetCanInstall(ARow.CanInstall);
  auto* set = type->ObjectTypeVersionOptionSets()
                  ->AddClassToCollection<TVClass_ObjectTypeVersionOptionSet>();
  set->SetVersionStr(QString::fromLatin1(ARow.Version));
  return type;
}

class ObjectTypeTreeTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Temp.isValid());
    Source = Temp.filePath("src") + u'/';
    WriteDefinitions("F", {{"WELL", "Well"}, {"BOR", "Borehole"}});
    WriteDefinitions("F/A", {{"CPT", "Sounding"}});
    WriteDefinitions("OLD/DISCONTINUED", {{"OLD", "Old type", "2.0.0"}});
  }

  void WriteDefinitions(const QString& AFolder, std::initializer_list<TTypeRow> ARows) {
    const QString folder = Source + AFolder + u'/';
    ASSERT_TRUE(QDir().mkpath(folder));
    auto definitions = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
    for (const TTypeRow& row : ARows) AddType(*definitions, row);
    definitions->SaveUpdates(folder);
  }

  void Build(const QString& ASelection, quint8 AOptions) {
    Tree = TV_Vorlix::CreateRoot<TVClass_VorlixTree>();
    Definitions->BuildObjectTypesTV(Source, Tree.get(), Entries, ASelection, AOptions);
  }

  // The child of ANode captioned AText; nil when there is none.
  TVClass_VorlixTreeNode* Child(TVClass_VorlixTreeNode* ANode, const QString& AText) const {
    return Tree->FindNode(ANode,
                          TVorlixNodeSearchOption::vns_SearchInChilds |
                              TVorlixNodeSearchOption::vnc_NodeName,
                          AText);
  }

  QStringList Descriptors() const {
    QStringList result;
    for (const TObjectTypeEntry* entry : Entries) result << entry->LTPDesc;
    return result;
  }

  QTemporaryDir Temp;
  QString Source;
  std::unique_ptr<TVClass_ObjectTypeDefinitions> Definitions =
      TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  std::unique_ptr<TVClass_VorlixTree> Tree;
  TObjectTypeEntries Entries;
};

} // namespace

TEST_F(ObjectTypeTreeTest, FolderWithoutDefinitionsGivesNothing) {
  Source = Temp.filePath("empty");
  ASSERT_TRUE(QDir().mkpath(Source));
  Build(QString(), 0);
  EXPECT_EQ(Entries.Count(), 0);
  EXPECT_EQ(Tree->RootNode(), nullptr);
}

TEST_F(ObjectTypeTreeTest, FoldersBecomeNodesWhicheverFileComesFirst) {
  Build(QString(), 0);
  // The discontinued folder is left out.
  EXPECT_EQ(Descriptors(), QStringList({"CPT", "BOR", "WELL"}));
  const TObjectTypeEntry* bor = Entries.FindEntry("bor");
  ASSERT_NE(bor, nullptr);
  EXPECT_EQ(bor->LTPName, "Borehole");
  EXPECT_EQ(bor->VersionStr, "1.0.0");
  EXPECT_EQ(QDir(bor->SourceDir).canonicalPath(), QDir(Source + "F").canonicalPath());
  EXPECT_TRUE(bor->Enabled);
  EXPECT_FALSE(bor->Checked);

  TVClass_VorlixTreeNode* root = Tree->RootNode();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Text(), "Object types");
  EXPECT_EQ(root->GetImageIndex(), ObjectTypeTreeRootImage);
  TVClass_VorlixTreeNode* f = Child(root, "F");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(root->Items()->Count(), 1);
  TVClass_VorlixTreeNode* a = Child(f, "A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetImageIndex(), ObjectTypeTreeFolderImage);
  TVClass_VorlixTreeNode* cpt = Child(a, "Sounding [CPT]");
  ASSERT_NE(cpt, nullptr);
  EXPECT_EQ(cpt->Data(), Entries.FindEntry("CPT"));
  TVClass_VorlixTreeNode* borNode = Child(f, "Borehole [BOR]");
  ASSERT_NE(borNode, nullptr);
  EXPECT_EQ(borNode->StateIndex, ObjectTypeStateUnchecked);
  EXPECT_EQ(borNode->GetImageIndex(), ObjectTypeTreeObjectTypeImage);
}

TEST_F(ObjectTypeTreeTest, SelectionDisabledAndWebOptions) {
  Build("CPT,WELL", bt_SelectLTP | bt_DisplayOnlySelected);
  EXPECT_EQ(Descriptors(), QStringList({"CPT", "WELL"}));
  EXPECT_TRUE(Entries.FindEntry("CPT")->Checked);
  EXPECT_EQ(Child(Child(Child(Tree->RootNode(), "F"), "A"), "Sounding [CPT]")->StateIndex,
            ObjectTypeStateChecked);

  Build("CPT", bt_SelectLTP | bt_Disabled);
  EXPECT_EQ(Entries.Count(), 3);
  for (const TObjectTypeEntry* entry : Entries) {
    EXPECT_FALSE(entry->Enabled);
    EXPECT_FALSE(entry->Checked);
  }
  EXPECT_EQ(Child(Child(Tree->RootNode(), "F"), "Borehole [BOR]")->StateIndex,
            ObjectTypeStateDisabled);

  // From the web the discontinued folder counts; its type is neither new
  // in version 1.0.0 nor installable, so it is not offered.
  Build(QString(), bt_InstallFromWeb);
  EXPECT_EQ(Entries.FindEntry("OLD"), nullptr);
  EXPECT_NE(Entries.FindEntry("BOR"), nullptr);
  EXPECT_FALSE(Entries.FindEntry("BOR")->Enabled) << "not flagged installable";
}

TEST(ObjectTypeInstallState, SourceAgainstDestination) {
  auto source = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  auto destination = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  AddType(*source, {"UPD", "Updated", "2.0.0"});
  AddType(*destination, {"UPD", "Updated", "1.5.0"});
  AddType(*source, {"SAME", "Same", "1.5.0"});
  AddType(*destination, {"SAME", "Same", "1.5.0"});
  AddType(*source, {"NEWOK", "New", "3.0.0", true});
  AddType(*source, {"NEWV1", "New 1", "1.0.0"});
  AddType(*source, {"NEWV2", "New 2", "2.0.0"});
  const struct {
    const char* Descriptor;
    bool CanInstall;
    bool ShowInstall;
  } cases[] = {
      {"UPD", true, true},    {"SAME", false, true},  {"NEWOK", true, true},
      {"NEWV1", false, true}, {"NEWV2", false, false}, {"NONE", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(source->ObjectType_CanInstall(c.Descriptor, destination.get()), c.CanInstall)
        << c.Descriptor;
    EXPECT_EQ(source->ObjectType_ShowInstall(c.Descriptor, destination.get()), c.ShowInstall)
        << c.Descriptor;
  }
}

TEST(ObjectTypeNames, FiltersAndDescriptors) {
  auto definitions = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  AddType(*definitions, {"BOR", "Borehole"})->SetOption(TVClass_ObjectType::oto_CanCreate, true);
  AddType(*definitions, {"WELL", "Well"});
  TVorlixStringObjects all;
  definitions->GetObjectTypeNames(all, -1, -1, true, QString());
  ASSERT_EQ(all.size(), 2);
  EXPECT_EQ(all[0].Text, "Borehole [BOR]");
  EXPECT_NE(all[0].Object, nullptr);

  TVorlixStringObjects creatable;
  definitions->GetObjectTypeNames(creatable, TVClass_ObjectType::oto_CanCreate, -1, false,
                                  QString());
  ASSERT_EQ(creatable.size(), 1);
  EXPECT_EQ(creatable[0].Text, "Borehole");

  TVorlixStringObjects filtered;
  definitions->GetObjectTypeNames(filtered, -1, -1, false, "well");
  ASSERT_EQ(filtered.size(), 1);
  EXPECT_EQ(filtered[0].Text, "Well");
}
