// Code dictionary: the code-tree operations (TREE_) and class selections.
#include "schema/dictionaries/TV_Dictionary.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixTranslationTypes.h"
#include "core/VorlixTree.h"
#include "core/VorlixValidation.h"
#include "util/Ext_Str_Text.h"
#include "util/V3_TC.h"
#include "util/VorlixFormat.h"

bool TVClass_Dictionary::TREE_HasTree() const {
  const TVClass_DictionaryTree* tree = DictionaryTree();
  return tree && tree->RootNode() && tree->RootNode()->ChildCount() > 0;
}

void TVClass_Dictionary::TREE_Reset() {
  TVClass_DictionaryTree* tree = DictionaryTree();
  TVClass_DictionaryTreeNode* root = tree ? tree->RootNode() : nullptr;
  if (!root) return;
  if (root->ChildNodes()) root->ChildNodes()->FreeAll();
  root->SetNodeType(TDictTreeNodeType::dicttn_class);
  root->SetNodeName(Description() ? Description()->DisplayName() : QString());
  root->SetNodeData(QString());
}

void TVClass_Dictionary::TREE_ClearNodeData() {
  const TVClass_DictionaryTree* tree = DictionaryTree();
  if (!tree || !tree->RootNode()) return;
  tree->RootNode()->VisitDepthFirst([](TVClass_DictionaryTreeNode* ANode) {
    ANode->SetNodeData(QString());
    return true;
  });
}

TVClass_DictionaryCode*
TVClass_Dictionary::TREE_GetTreeNodeCode(const TVClass_DictionaryTreeNode* ANode) const {
  if (!ANode || !ANode->IsCodeNode()) return nullptr;
  return FindCode(ANode->NodeName(), nullptr);
}

TVClass_DictionaryTreeNode* TVClass_Dictionary::TREE_GetTreeNodeByCode(const QString& ACode) const {
  const TVClass_DictionaryTree* tree = DictionaryTree();
  TVClass_DictionaryTreeNode* result = nullptr;
  if (!tree || !tree->RootNode() || ACode.isEmpty()) return nullptr;
  tree->RootNode()->VisitDepthFirst([&](TVClass_DictionaryTreeNode* ANode) {
    if (!result && ANode->IsCodeNode() && ANode->NodeName() == ACode && TREE_GetTreeNodeCode(ANode))
      result = ANode;
    return !result;
  });
  return result;
}

TVClass_DictionaryTreeNode*
TVClass_Dictionary::TREE_GetTreeNodeByNodeData(const QString& ANodeData) const {
  const TVClass_DictionaryTree* tree = DictionaryTree();
  TVClass_DictionaryTreeNode* result = nullptr;
  if (!tree || !tree->RootNode()) return nullptr;
  tree->RootNode()->VisitDepthFirst([&](TVClass_DictionaryTreeNode* ANode) {
    if (!result && ANode->NodeData() == ANodeData) result = ANode;
    return !result;
  });
  return result;
}

void TVClass_Dictionary::TREE_GetTreeNodeCodes(TVClass_DictionaryTreeNode* AStartNode,
                                               TDictionaryCodeRefs& ACodes) const {
  if (!AStartNode) return;
  AStartNode->VisitDepthFirst([&](TVClass_DictionaryTreeNode* ANode) {
    if (TVClass_DictionaryCode* code = TREE_GetTreeNodeCode(ANode)) ACodes.Add(code);
    return true;
  });
}

void TVClass_Dictionary::TREE_GetCodesForClassData(const QString& AClassData,
                                                   TDictionaryCodeRefs& ACodes) const {
  QStringList parts;
  SplitByChar(AClassData, u'\t', parts, true, true);
  const TVClass_DictionaryTree* tree = DictionaryTree();
  if (parts.size() < 2 || !tree) return;
  const bool unionMode = parts.first() == QStringLiteral("U");
  std::vector<TDictionaryCodeRefs> lists;
  for (qsizetype i = 1; i < parts.size(); ++i) {
    if (TVClass_DictionaryTreeNode* node = tree->GetTreeClassEntryByClassData(parts.at(i))) {
      lists.emplace_back();
      TREE_GetTreeNodeCodes(node, lists.back());
    }
  }
  for (size_t l = 0; l < lists.size(); ++l) {
    for (TVClass_DictionaryCode* code : lists[l]) {
      if (ACodes.IndexOf(code) >= 0) continue;
      bool take = true;
      for (size_t other = 0; !unionMode && take && other < lists.size(); ++other)
        take = other == l || lists[other].IndexOf(code) >= 0;
      if (take) ACodes.Add(code);
    }
  }
}

QString TVClass_Dictionary::TREE_BuildValidKeysTree(const QStringList& ACodes) {
  TREE_Reset();
  TVClass_DictionaryTreeNode* root = DictionaryTree() ? DictionaryTree()->RootNode() : nullptr;
  if (!root) return QString();
  root->SetNodeData(QStringLiteral("%ValidKeys"));
  QString result;
  for (const QString& text : ACodes) {
    if (SEARCH_CODEExists(text))
      root->AddChildNode(TDictTreeNodeType::dicttn_code, text);
    else
      result = LoadResTextFmt(8539, {text});
  }
  return result;
}

namespace {
// Whether some code node at or below ANode has the input category.
bool SubtreeHasCategory(TVClass_DictionaryTreeNode* ANode, const QString& ACategory) {
  bool found = false;
  ANode->VisitDepthFirst([&](TVClass_DictionaryTreeNode* ANext) {
    found = found || (ANext->IsCodeNode() && ANext->NodeHasInputCategory(ACategory));
    return !found;
  });
  return found;
}
} // namespace

void TVClass_Dictionary::TREE_GenTree(TVClass_VorlixTree* ATree,
                                      const TDictionaryQueryRestriction* ARestriction,
                                      TResourceLanguage AListLanguage) {
  FMaxCodeLen = 0;
  const TVClass_DictionaryTree* dictTree = DictionaryTree();
  if (!ATree || !ATree->Items() || !dictTree || !dictTree->RootNode()) return;
  const TResourceLanguage language =
      AListLanguage == TResourceLanguage::vstr_automatic ? TResourceLanguage(UserLanguage)
                                                         : AListLanguage;
  TIntegerList searchIDs;
  if (const TVClass_TranslationTypes* types = GlobalTranslationTypes())
    types->PrepareSearchIDs(language, searchIDs);
  const QString startsWith = ARestriction ? ARestriction->CodeStartsWith : QString();
  const QString category = ARestriction ? ARestriction->InputCategory : QString();

  std::function<void(TVClass_DictionaryTreeNode*, TVClass_VorlixTreeNode*)> visit =
      [&](TVClass_DictionaryTreeNode* ANode, TVClass_VorlixTreeNode* AParent) {
        const TVClass_DictionaryCode* code = TREE_GetTreeNodeCode(ANode);
        QString caption;
        if (ANode->IsClassNode()) {
          caption = ANode->NodeName();
        } else if (code) {
          caption = code->Code() + u'\t' + code->FindLong(false, searchIDs);
          FMaxCodeLen = std::max(FMaxCodeLen, static_cast<qint32>(code->Code().size()));
          if (!startsWith.isEmpty() && !code->Code().startsWith(startsWith, Qt::CaseSensitive))
            return;
        }
        bool structureNode = false;
        if (!category.isEmpty() && !ANode->NodeHasInputCategory(category)) {
          if (!SubtreeHasCategory(ANode, category)) return;
          structureNode = true;
          if (code) caption = code->DefaultLong();
        }
        TVClass_VorlixTreeNode* added = ATree->Items()->AddChild(AParent, caption);
        if (!added) return;
        if (!structureNode) added->SetData(static_cast<TV_Object*>(ANode));
        for (qint32 i = 0; i < ANode->ChildCount(); ++i) {
          if (TVClass_DictionaryTreeNode* child = ANode->ChildNode(i)) visit(child, added);
        }
      };
  visit(dictTree->RootNode(), nullptr);
  if (!startsWith.isEmpty() || !category.isEmpty()) TREE_RemoveEmptyClassNodes(ATree);
}

void TVClass_Dictionary::TREE_RemoveEmptyClassNodes(TVClass_VorlixTree* ATree) const {
  if (!ATree || !ATree->Items()) return;
  // The data of a display node is the dictionary tree node it shows, or none
  // for a structure node.
  auto isEmptyClassNode = [](const TVClass_VorlixTreeNode* ANode) {
    const auto* data = static_cast<TV_Object*>(ANode->Data());
    return data && data->Is<TVClass_DictionaryTreeNode>() &&
           static_cast<const TVClass_DictionaryTreeNode*>(data)->IsClassNode() &&
           !ANode->HasChildren();
  };
  for (;;) {
    TVClass_VorlixTreeNode* first = ATree->Items()->GetFirstNode();
    if (!first || !first->HasChildren()) return;
    TVClass_VorlixTreeNode* victim = nullptr;
    for (TVClass_VorlixTreeNode* node = first; node && !victim; node = node->GetNext()) {
      if (isEmptyClassNode(node)) victim = node;
    }
    if (!victim) return;
    victim->Delete();
  }
}
