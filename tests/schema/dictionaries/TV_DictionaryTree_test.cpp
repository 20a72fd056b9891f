#include "DictionaryTestSupport.h"

#include "core/VorlixTree.h"
#include "core/VorlixValidation.h"

#include <gtest/gtest.h>

namespace {

using TNodeType = TDictTreeNodeType;

// Root
//   Kies (data "K"): G, fG
//     Inner (data "K"): Z     never found by its data: it lies below a match
//   Sand (data "S"): fS, G, Unknown
//     Nested (data "N"): mS
//   Late (data "K"): X
class DictionaryTreeTest : public ::testing::Test {
protected:
  void SetUp() override {
    Dictionary = MakeDictionary({{u"G", u"Kies"}, {u"fG", u"Feinkies"}, {u"fS", u"Feinsand"},
                                 {u"mS", u"Mittelsand"}, {u"X", u"Stein"}, {u"Z", u"Zement"}});
    Dictionary->TREE_Reset();
    TVClass_DictionaryTreeNode* root = Dictionary->DictionaryTree()->RootNode();
    TVClass_DictionaryTreeNode* kies = root->AddChildNode(TNodeType::dicttn_class, "Kies", "K");
    kies->AddChildNode(TNodeType::dicttn_code, "G");
    kies->AddChildNode(TNodeType::dicttn_code, "fG");
    kies->AddChildNode(TNodeType::dicttn_class, "Inner", "K")
        ->AddChildNode(TNodeType::dicttn_code, "Z");
    Kies = kies;
    TVClass_DictionaryTreeNode* sand = root->AddChildNode(TNodeType::dicttn_class, "Sand", "S");
    sand->AddChildNode(TNodeType::dicttn_code, "fS");
    sand->AddChildNode(TNodeType::dicttn_code, "G");
    sand->AddChildNode(TNodeType::dicttn_code, "Unknown");
    sand->AddChildNode(TNodeType::dicttn_class, "Nested", "N")
        ->AddChildNode(TNodeType::dicttn_code, "mS");
    Late = root->AddChildNode(TNodeType::dicttn_class, "Late", "L");
    Late->AddChildNode(TNodeType::dicttn_code, "X");
  }

  QStringList Selected(const QString& AClassData) const {
    TDictionaryCodeRefs codes;
    Dictionary->TREE_GetCodesForClassData(AClassData, codes);
    QStringList result;
    for (const TVClass_DictionaryCode* code : codes) result << code->Code();
    return result;
  }

  std::unique_ptr<TVClass_Dictionary> Dictionary;
  TVClass_DictionaryTreeNode* Kies = nullptr;
  TVClass_DictionaryTreeNode* Late = nullptr;
};

TEST_F(DictionaryTreeTest, ClassSelections) {
  struct TCase {
    const char* ClassData;
    QStringList Codes;
  } cases[] = {
      {"U\tK", {"G", "fG", "Z"}},
      {"U\tK\tnone", {"G", "fG", "Z"}},
      {"U\tK\tS", {"G", "fG", "Z", "fS", "mS"}},
      {"I\tK\tS", {"G"}},
      {"I\tS\tnone", {"fS", "G", "mS"}},
      {"U", {}},
      {"", {}},
  };
  for (const TCase& c : cases) EXPECT_EQ(Selected(QString::fromLatin1(c.ClassData)), c.Codes) << c.ClassData;
}

TEST_F(DictionaryTreeTest, LaterClassNodeWithSameDataWins) {
  EXPECT_EQ(Dictionary->DictionaryTree()->GetTreeClassEntryByClassData(QStringLiteral("K")), Kies);
  Late->SetNodeData(QStringLiteral("K"));
  EXPECT_EQ(Selected(QStringLiteral("U\tK")), QStringList({"X"}));
  EXPECT_EQ(Dictionary->DictionaryTree()->GetTreeClassEntryByClassData(QStringLiteral("K")), Late);
}

TEST_F(DictionaryTreeTest, RestrictedSearchFindsOnlySelectedCodes) {
  TDictionaryQueryRestriction restriction;
  restriction.ClassNodes = QStringLiteral("U\tK");
  QChar follow;
  EXPECT_NE(Dictionary->SEARCH_CODEExt(QStringLiteral("fG"), follow, &restriction), nullptr);
  EXPECT_EQ(Dictionary->SEARCH_CODEExt(QStringLiteral("fS"), follow, &restriction), nullptr);
  EXPECT_FALSE(restriction.EmptyClass);
  QString code;
  bool emptyClass = true;
  EXPECT_TRUE(Dictionary->SEARCH_CodeStringByInputLong(QStringLiteral("Kies"), QStringLiteral("U\tK"),
                                                       code, emptyClass));
  EXPECT_FALSE(Dictionary->SEARCH_CodeStringByInputLong(QStringLiteral("Feinsand"),
                                                        QStringLiteral("U\tK"), code, emptyClass));
  TVorlixStringObjects list;
  Dictionary->SEARCH_ConcatCodes(QStringLiteral("GfS"), &restriction, list);
  ASSERT_EQ(list.size(), 3);
  EXPECT_EQ(list[0].Text, "G");
  EXPECT_EQ(list[2].Object, nullptr); // S alone is no selected code
}

TEST_F(DictionaryTreeTest, NodeLookupsValidationAndValidKeys) {
  EXPECT_TRUE(Dictionary->TREE_HasTree());
  EXPECT_EQ(Dictionary->TREE_GetTreeNodeByCode(QStringLiteral("G"))->ParentVorlix->ParentVorlix,
            Dictionary->DictionaryTree()->RootNode()->ChildNode(0));
  EXPECT_EQ(Dictionary->TREE_GetTreeNodeByCode(QStringLiteral("Unknown")), nullptr);
  QStringList parents;
  Dictionary->TREE_GetTreeNodeByCode(QStringLiteral("mS"))->GetParentNodeNameList(parents);
  EXPECT_EQ(parents, QStringList({"Nested", "Sand", "Test"}));

  TTV_ValidInfo info;
  EXPECT_FALSE(Dictionary->CheckClassValid(info, true));
  EXPECT_EQ(info.ErrorMessage, "The code could not be found in the dictionary.: Unknown");

  Dictionary->DictionaryTree()->CodeChanged(QStringLiteral("X"), QStringLiteral("Z"));
  EXPECT_NE(Dictionary->TREE_GetTreeNodeByCode(QStringLiteral("Z")), nullptr);

  EXPECT_EQ(Dictionary->TREE_BuildValidKeysTree({"G", "Q", "X"}),
            "The key Q was determined from the underlying shape, but is not part of the dictionary.");
  TVClass_DictionaryTreeNode* root = Dictionary->DictionaryTree()->RootNode();
  EXPECT_EQ(root->NodeData(), "%ValidKeys");
  ASSERT_EQ(root->ChildCount(), 2);
  EXPECT_EQ(root->ChildNode(1)->NodeName(), "X");
  EXPECT_EQ(Dictionary->TREE_BuildValidKeysTree({"G"}), "");
  Dictionary->TREE_Reset();
  EXPECT_FALSE(Dictionary->TREE_HasTree());
}

TEST_F(DictionaryTreeTest, DisplayTreeRestrictedByCodeStart) {
  auto tree = TV_Vorlix::CreateRoot<TVClass_VorlixTree>();
  TDictionaryQueryRestriction restriction;
  restriction.CodeStartsWith = QStringLiteral("f");
  Dictionary->TREE_GenTree(tree.get(), &restriction, TResourceLanguage::vstr_german);
  QStringList captions;
  for (TVClass_VorlixTreeNode* node = tree->Items()->GetFirstNode(); node; node = node->GetNext())
    captions << node->Text();
  // Nested and Late lost their codes and are removed; "Unknown" has no code.
  EXPECT_EQ(captions, QStringList({"Test", "Kies", "fG\tFeinkies", "Sand", "fS\tFeinsand", ""}));
  EXPECT_EQ(Dictionary->FMaxCodeLen, 2);
}

} // namespace
