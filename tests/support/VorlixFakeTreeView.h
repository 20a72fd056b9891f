// An in-memory tree view that records what the object core asks of it, for
// tests of the tree bindings without a widget.
#pragma once

#include "core/TV_OBJ.h"
#include "ui/VE_CustomTreeViewHandler.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <vector>

class TFakeTreeView : public TVE_CustomTreeViewHandler {
public:
  struct TNode {
    TV_Vorlix* Object = nullptr;
    TNode* Parent = nullptr;
    QString Caption;
    TV_Vorlix* Data = nullptr;
    std::vector<TNode*> Children;
  };

  int UpdateDepth = 0;
  int Clears = 0;
  std::vector<TNode*> Roots;

  static TNode* NodeOf(TVE_TreeNode ANode) { return static_cast<TNode*>(ANode); }

  // The view as lines of captions, indented two blanks per level, depth first.
  QStringList Outline() const {
    QStringList lines;
    for (TNode* root : Roots)
      OutlineOf(root, 0, lines);
    return lines;
  }

  void BeginUpdate() override { ++UpdateDepth; }
  void EndUpdate() override { --UpdateDepth; }
  void Clear() override {
    ++Clears;
    Roots.clear();
  }
  TVE_TreeNode Add(TV_Vorlix* AObject, TVE_TreeNode AParentNode, TVE_TreeNode ASiblingNode,
                   const QString& ACaption, const QString& /*ADetails*/, qint32 /*AImageIndex*/,
                   qint32 /*AStateIndex*/, bool /*AHasChildren*/) override {
    auto node = std::make_unique<TNode>();
    node->Object = AObject;
    node->Parent = NodeOf(AParentNode);
    node->Caption = ACaption;
    std::vector<TNode*>& siblings = node->Parent ? node->Parent->Children : Roots;
    auto at = std::find(siblings.begin(), siblings.end(), NodeOf(ASiblingNode));
    siblings.insert(at, node.get());
    FOwned.push_back(std::move(node));
    return FOwned.back().get();
  }
  void Delete(TVE_TreeNode ANode) override {
    TNode* node = NodeOf(ANode);
    std::vector<TNode*>& siblings = node->Parent ? node->Parent->Children : Roots;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
  }
  void DeleteChildren(TVE_TreeNode ANode) override { NodeOf(ANode)->Children.clear(); }
  qint32 ChildCount(TVE_TreeNode ANode) override {
    return static_cast<qint32>(NodeOf(ANode)->Children.size());
  }
  void Expand(TVE_TreeNode, bool) override {}
  void Collapse(TVE_TreeNode, bool) override {}
  void Select(TVE_TreeNode, bool) override {}
  TV_Vorlix* SelectedObjectClass(const TV_ClassInfo*) override { return nullptr; }
  bool IsSelected(TVE_TreeNode) override { return false; }
  bool IsExpanded(TVE_TreeNode) override { return false; }
  void SetCaption(TVE_TreeNode ANode, const QString& AText) override {
    NodeOf(ANode)->Caption = AText;
  }
  void SetNodeData(TVE_TreeNode ANode, TV_Vorlix* AData) override { NodeOf(ANode)->Data = AData; }
  void SetImageIndex(TVE_TreeNode, qint32) override {}
  void SetHasChildren(TVE_TreeNode, bool) override {}
  void MoveTo(TVE_TreeNode, TVE_TreeNode, TVorlixNodeAttachMode) override {}
  void RefreshNodeNames() override {}
  void RefreshDetailTexts() override {}

private:
  static void OutlineOf(const TNode* ANode, int ALevel, QStringList& ALines) {
    ALines.append(QString(2 * ALevel, u' ') + ANode->Caption);
    for (const TNode* child : ANode->Children)
      OutlineOf(child, ALevel + 1, ALines);
  }

  std::vector<std::unique_ptr<TNode>> FOwned;
};
