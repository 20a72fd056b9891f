#include "DictionaryTestSupport.h"

#include "database/VorlixMemTable.h"
#include "schema/dictionaries/TV_DictionaryQueryHelper.h"

#include <gtest/gtest.h>

namespace {

QStringList Texts(const TVorlixStringObjects& AList) {
  QStringList result;
  for (const TVorlixStringObject& entry : AList) result << entry.Text;
  return result;
}

QStringList Codes(const TVorlixStringObjects& AList) {
  QStringList result;
  for (const TVorlixStringObject& entry : AList)
    result << (entry.Object ? static_cast<TVClass_DictionaryCode*>(entry.Object)->Code() : "-");
  return result;
}

// Codes S "Sand" and fS "sand" share the norm text "Sa"; mS has input
// category "B". Tree: Fein (data "F"): fS, mS; Grob (data "G"): G, S.
class QueryHelperTest : public ::testing::Test {
protected:
  void SetUp() override {
    Dictionary = MakeDictionary(
        {{u"S", u"Sand"}, {u"fS", u"sand"}, {u"G", u"Kies"}, {u"mS", u"Mittelsand"}});
    Code("S")->SetDefaultNormText("Sa");
    Code("fS")->SetDefaultNormText("Sa");
    Code("G")->SetDefaultNormText("Gr");
    Code("mS")->SetCodeCategories("B");
    Code("G")->CodeDefs()->LanguageCodeDefNeeded(9)->SetLong("gravel");
  }
  void BuildTree() {
    Dictionary->TREE_Reset();
    TVClass_DictionaryTreeNode* root = Dictionary->DictionaryTree()->RootNode();
    TVClass_DictionaryTreeNode* fein = root->AddChildNode(TDictTreeNodeType::dicttn_class, "Fein", "F");
    fein->AddChildNode(TDictTreeNodeType::dicttn_code, "fS");
    fein->AddChildNode(TDictTreeNodeType::dicttn_code, "mS");
    TVClass_DictionaryTreeNode* grob = root->AddChildNode(TDictTreeNodeType::dicttn_class, "Grob", "G");
    grob->AddChildNode(TDictTreeNodeType::dicttn_code, "G");
    grob->AddChildNode(TDictTreeNodeType::dicttn_code, "Missing");
    grob->AddChildNode(TDictTreeNodeType::dicttn_code, "S");
  }
  TVClass_DictionaryCode* Code(const QString& ACode) const {
    return Dictionary->Codes()->SEARCH_SearchCode(ACode, false);
  }
  QStringList DefaultLongs(TDictionaryBuildListOptions AOptions,
                           const TDictionaryQueryRestriction* ARestriction = nullptr,
                           TResourceLanguage ALanguage = TResourceLanguage::vstr_automatic) const {
    TVorlixStringObjects list;
    Dictionary->GetDefaultLongs(list, AOptions, ARestriction, ALanguage);
    return Texts(list);
  }

  std::unique_ptr<TVClass_Dictionary> Dictionary;
};

TEST_F(QueryHelperTest, FillsParallelListsAndMarksRepeatedTexts) {
  TUserLanguageScope scope(TResourceLanguage::vstr_german, TResourceLanguage::vstr_german);
  TDictionaryQueryHelper helper;
  helper.LongCodes.append({"stale", nullptr});
  Dictionary->SEARCH_FillQueryHelper(helper);
  EXPECT_EQ(Codes(helper.ShortCodes), (QStringList{"G", "S", "fS", "mS"}));
  // "sand" differs from "Sand" only in case: the second one carries its code.
  EXPECT_EQ(Texts(helper.LongCodes), (QStringList{"Kies", "Mittelsand", "Sand", "sand [fS]"}));
  EXPECT_EQ(Codes(helper.LongCodes), (QStringList{"G", "mS", "S", "fS"}));
  EXPECT_EQ(Texts(helper.DINCodes), (QStringList{"Gr", "Sa"}));
  EXPECT_EQ(Codes(helper.DINCodes), (QStringList{"G", "S"}));
  EXPECT_TRUE(helper.DuplDinCodes);

  bool empty = true;
  EXPECT_FALSE(Dictionary->SEARCH_UniqueDinCodes(empty));
  EXPECT_FALSE(empty);
  auto plain = MakeDictionary({{u"A", u"a"}});
  EXPECT_TRUE(plain->SEARCH_UniqueDinCodes(empty));
  EXPECT_TRUE(empty);

  helper.Clear();
  EXPECT_TRUE(helper.LongCodes.isEmpty());
  EXPECT_FALSE(helper.DuplDinCodes);
}

TEST_F(QueryHelperTest, RestrictionsOfTheLists) {
  BuildTree();
  struct TCase {
    const char* ClassNodes;
    const char* StartsWith;
    const char* Category;
    QStringList HelperCodes;
    QStringList DefaultLongs;
  } cases[] = {
      {"", "", "", {"G", "S", "fS", "mS"}, {"Kies", "Mittelsand", "Sand", "sand [fS]"}},
      {"", "S", "", {"S"}, {"Sand"}},
      {"", "", "A", {"G", "S", "fS"}, {"Kies", "Sand", "sand [fS]"}},
      {"", "", "b", {"G", "S", "fS", "mS"}, {"Kies", "Mittelsand", "Sand", "sand [fS]"}},
      // The code start narrows a class selection only in the plain list.
      {"U\tF", "m", "", {"fS", "mS"}, {"Mittelsand"}},
      {"U\tF\tG", "", "A", {"fS", "G", "S"}, {"Kies", "sand", "Sand [S]"}},
      {"U\tnone", "", "", {}, {}},
  };
  for (const TCase& c : cases) {
    TDictionaryQueryHelper helper;
    helper.Restriction->ClassNodes = QString::fromLatin1(c.ClassNodes);
    helper.Restriction->CodeStartsWith = QString::fromLatin1(c.StartsWith);
    helper.Restriction->InputCategory = QString::fromLatin1(c.Category);
    Dictionary->SEARCH_FillQueryHelper(helper);
    EXPECT_EQ(Codes(helper.ShortCodes), c.HelperCodes) << c.ClassNodes << c.StartsWith;
    EXPECT_EQ(DefaultLongs(0, helper.Restriction.get()), c.DefaultLongs)
        << c.ClassNodes << c.StartsWith;
  }
}

TEST_F(QueryHelperTest, DefaultLongsInTreeOrderOrSorted) {
  TDictionaryQueryRestriction restriction;
  restriction.CodeStartsWith = "S";
  // Without a tree the tree order falls back to the sorted list.
  EXPECT_EQ(DefaultLongs(dicblo_OrderByTreeStructure | dicblo_AddEmptyEntry, &restriction),
            (QStringList{"", "Sand"}));
  BuildTree();
  EXPECT_EQ(DefaultLongs(dicblo_OrderByTreeStructure | dicblo_AddEmptyEntry, &restriction),
            (QStringList{"", "sand", "Mittelsand", "Kies", "Sand [S]"}));
}

TEST_F(QueryHelperTest, ListLanguageChoosesTheTexts) {
  TUserLanguageScope scope(TResourceLanguage::vstr_german, TResourceLanguage::vstr_english);
  // Only G has an English text; the others fall back to their default text.
  EXPECT_EQ(DefaultLongs(dicblo_DefineListLanguage, nullptr, TResourceLanguage::vstr_english),
            (QStringList{"gravel", "Mittelsand", "Sand", "sand [fS]"}));
  EXPECT_EQ(DefaultLongs(0, nullptr, TResourceLanguage::vstr_english),
            (QStringList{"Kies", "Mittelsand", "Sand", "sand [fS]"}));
  // The default standard's language and, for language 0, the interface language.
  EXPECT_EQ(DefaultLongs(dicblo_DefineListLanguage, nullptr, TResourceLanguage::vstr_german).first(),
            "Kies");
  EXPECT_EQ(DefaultLongs(dicblo_DefineListLanguage).first(), "Kies");

  TDictionaryQueryHelper helper;
  EXPECT_EQ(helper.ListLanguage, TResourceLanguage::vstr_english);
  Dictionary->SEARCH_FillQueryHelper(helper);
  EXPECT_EQ(Texts(helper.LongCodes).first(), "gravel");
  helper.DefineListLanguage = false;
  Dictionary->SEARCH_FillQueryHelper(helper);
  EXPECT_EQ(Texts(helper.LongCodes).first(), "Kies");
}

TEST_F(QueryHelperTest, VisibleListFollowsTheSearchSettings) {
  TDictionaryQueryHelper helper;
  helper.ListLanguage = TResourceLanguage::vstr_german;
  Dictionary->SEARCH_FillQueryHelper(helper);
  struct TCase {
    qint32 Kind;
    bool FullText;
    const char* Search;
    QStringList Visible;
  } cases[] = {
      {0, false, "sa", {"Sand", "sand [fS]"}},
      {0, true, "and", {"Mittelsand", "Sand", "sand [fS]"}},
      {0, false, "and", {}},
      {1, false, "s", {"S"}},
      {1, true, "S", {"S", "fS", "mS"}},
      {2, false, "", {"Gr", "Sa"}},
      {3, false, "", {}},
  };
  const qint32 kind = SearchCodeListKind;
  const bool fullText = SearchCodeFullText;
  for (const TCase& c : cases) {
    SearchCodeListKind = c.Kind;
    SearchCodeFullText = c.FullText;
    TVorlixStringObjects visible{{"stale", nullptr}};
    helper.GetVisibleList(QString::fromLatin1(c.Search), visible);
    EXPECT_EQ(Texts(visible), c.Visible) << c.Kind << c.Search;
  }
  SearchCodeListKind = kind;
  SearchCodeFullText = fullText;
}

TEST_F(QueryHelperTest, DictionaryAsTable) {
  TVorlixMemTable table;
  Dictionary->GetDictionaryAsTable(table, "CODE", "DisplayName");
  ASSERT_TRUE(table.Active());
  EXPECT_EQ(table.FieldDef(1).Size, 255);
  QStringList rows;
  for (table.First(); !table.Eof(); table.Next())
    rows << table.AsString("CODE") + "=" + table.AsString("DISPLAYNAME");
  EXPECT_EQ(rows, (QStringList{"G=Kies", "S=Sand", "fS=sand", "mS=Mittelsand"}));
}

} // namespace
