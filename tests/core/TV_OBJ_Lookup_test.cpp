// Finding objects in a tree, walking up, moving structures, option bits.
#include "core/TV_OBJ.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixTranslationTypes.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

namespace {

class TVClass_LookNode : public TV_Vorlix {
  VORLIX_CLASS(TVClass_LookNode, TV_Vorlix)
public:
  QString Caption;
  QString GetUserClassName() const override { return Caption; }
};
VORLIX_IMPLEMENT_CLASS(TVClass_LookNode, TV_Vorlix, {
  // ident  type                       default  JSON key
  {1,       VType<TV_PropertyInt32>,   0,       "Options"},
  {2,       VType<TV_PropertyString>,  "",      "Desc"},
})

class TVClass_LookLeaf : public TVClass_LookNode {
  VORLIX_CLASS(TVClass_LookLeaf, TVClass_LookNode)
};
VORLIX_IMPLEMENT_CLASS(TVClass_LookLeaf, TVClass_LookNode, {})

template <class T> T* AddChild(TV_Vorlix& AParent, const QString& ACaption) {
  auto child = AParent.CreateRuntimeClass<T>();
  child->Caption = ACaption;
  T* raw = child.get();
  AParent.Insert(std::move(child));
  return raw;
}

} // namespace

TEST(ObjectLookup, FindClassTakesTheLastMatchAndStopsBelowAMatch) {
  auto root = TV_Vorlix::Create<TV_Vorlix>();
  auto* a = AddChild<TVClass_LookNode>(*root, "a");
  auto* leafInA = AddChild<TVClass_LookLeaf>(*a, "a1");
  auto* b = AddChild<TVClass_LookNode>(*root, "b");
  AddChild<TVClass_LookLeaf>(*b, "b1");
  EXPECT_EQ(root->FindClass(&TVClass_LookNode::StaticClass()), b); // later sibling, outer one
  EXPECT_EQ(a->FindClass(&TVClass_LookNode::StaticClass()), a);    // the object itself matches
  EXPECT_EQ(a->FindClass(&TVClass_LookLeaf::StaticClass()), leafInA);
  EXPECT_EQ(root->FindChildClass(&TVClass_LookNode::StaticClass()), a);
  EXPECT_EQ(root->FindClass(4711), nullptr); // unknown number
  EXPECT_EQ(leafInA->GetParentClass(&TVClass_LookNode::StaticClass()), a);
  EXPECT_FALSE(a->HasAsParent(&TVClass_LookNode::StaticClass()));
  EXPECT_EQ(a->GetParentClassSelf(&TVClass_LookNode::StaticClass()), a);
  EXPECT_TRUE(leafInA->HasClassAsParent(root.get()));
  EXPECT_EQ(leafInA->FindParentClassChild(&TVClass_LookNode::StaticClass()), a);

  std::vector<TV_Vorlix*> visited;
  root->ProcessClass(&TVClass_LookNode::StaticClass(), [&](TV_Vorlix* v) { visited.push_back(v); });
  EXPECT_EQ(visited.size(), 4u); // matches are descended into
}

TEST(ObjectLookup, ByCaptionIgnoringCase) {
  auto root = TV_Vorlix::Create<TV_Vorlix>();
  auto* first = AddChild<TVClass_LookNode>(*root, "Sand");
  auto* inner = AddChild<TVClass_LookNode>(*first, "clay");
  AddChild<TVClass_LookNode>(*root, "SAND");
  const TV_VorlixClass node = &TVClass_LookNode::StaticClass();
  EXPECT_EQ(root->FindChildClassByUserClassName(node, "sand", false), first);
  EXPECT_EQ(root->FindChildClassByUserClassName(node, "CLAY", false), nullptr);
  EXPECT_EQ(root->FindChildClassByUserClassName(node, "CLAY", true), inner);
}

TEST(ObjectLookup, MoveStructureAndCopies) {
  auto source = TV_Vorlix::Create<TV_Vorlix>();
  auto* child = AddChild<TVClass_LookNode>(*source, "x");
  auto destination = TV_Vorlix::Create<TVClass_LookNode>();
  source->MoveStructureTo(destination.get());
  EXPECT_EQ(source->Count(), 0);
  EXPECT_EQ(destination->At(2), child); // after its own two properties
  EXPECT_EQ(child->ParentVorlix, destination.get());

  auto copy = child->CreateCopy();
  EXPECT_EQ(copy->ParentVorlix, destination.get());
  EXPECT_EQ(destination->IndexOf(copy.get()), -1);
}

TEST(ObjectLookup, OptionBitsAndCaptions) {
  auto node = TV_Vorlix::Create<TVClass_LookNode>();
  node->Caption = "Layer";
  const struct {
    qint32 Start;
    qint32 Bit;
    bool Set;
    qint32 Expected;
  } cases[] = {{0, 3, true, 8}, {8, 3, false, 0}, {8, 3, true, 8}, {0, 31, true, qint32(0x80000000)}};
  for (const auto& c : cases) {
    node->SetPVInt32(1, c.Start);
    node->SetItemOption(1, c.Bit, c.Set);
    EXPECT_EQ(node->GetPVInt32(1), c.Expected);
    EXPECT_EQ(node->GetItemOption(1, c.Bit), c.Set);
  }
  node->SetPVInt32(1, 12);
  EXPECT_EQ(node->UserClassNameWithDesc(1), "Layer [12]");
  node->SetPVString(2, "top");
  EXPECT_EQ(node->UserClassNameWithDesc(2), "Layer [top]");
  EXPECT_EQ(node->UserClassNameWithDesc(9), "Layer [0]");
  EXPECT_EQ(node->GetLanguageID(), -1);
}

TEST(ObjectLookup, InterfacesOfAncestors) {
  struct IProbe {
    virtual ~IProbe() = default;
  };
  auto root = TV_Vorlix::Create<TV_Vorlix>();
  auto* child = AddChild<TVClass_LookNode>(*root, "c");
  IProbe* probe = nullptr;
  EXPECT_FALSE(child->ParentSupports(probe));
  EXPECT_THROW(child->NeedSupports<IProbe>(), EVorlixError);
}

TEST(ObjectLookup, ResourceLanguageIsGermanWithoutTranslationTypes) {
  auto node = TV_Vorlix::Create<TVClass_LookNode>();
  if (!GlobalTranslationTypes()) {
    EXPECT_EQ(node->ResourceLanguage(), TResourceLanguage::vstr_german);
  }
  CreateGlobalTranslationTypes();
  EXPECT_EQ(node->ResourceLanguage(), TResourceLanguage::vstr_german); // id -1 names no type
  FreeGlobalTranslationTypes();
}
