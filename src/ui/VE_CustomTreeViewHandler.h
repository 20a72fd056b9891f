// The tree-view binding through which persistent objects show themselves in a
// tree: one implementation per kind of tree control. Model code holds nodes
// only as opaque pointers and never sees the control, so this header includes
// no widget header and the object core may include it.
#pragma once

#include <QPoint>
#include <QString>
#include <QtGlobal>

class TV_ClassInfo;
class TV_Vorlix;

// An object's node in a tree view; only the handler that made it looks inside.
using TVE_TreeNode = void*;

// Where a moved node goes relative to the destination node.
enum class TVorlixNodeAttachMode : quint8 {
  vnam_Add = 0,           // last sibling
  vnam_AddFirst = 1,      // first sibling
  vnam_Insert = 2,        // before the destination
  vnam_AddChild = 3,      // last child
  vnam_AddChildFirst = 4, // first child
};

class TVE_CustomTreeViewHandler {
public:
  virtual ~TVE_CustomTreeViewHandler() = default;

  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  virtual void Clear() = 0;
  // A new node for AObject under AParentNode (a root node when nil), before
  // ASiblingNode when one is given, else as the last child.
  virtual TVE_TreeNode Add(TV_Vorlix* AObject, TVE_TreeNode AParentNode, TVE_TreeNode ASiblingNode,
                           const QString& ACaption, const QString& ADetails, qint32 AImageIndex,
                           qint32 AStateIndex, bool AHasChildren) = 0;
  // Deletes the node with every node below it.
  virtual void Delete(TVE_TreeNode ANode) = 0;
  virtual void DeleteChildren(TVE_TreeNode ANode) = 0;
  virtual qint32 ChildCount(TVE_TreeNode ANode) = 0;
  virtual void Expand(TVE_TreeNode ANode, bool ARecurse) = 0;
  virtual void Collapse(TVE_TreeNode ANode, bool ARecurse) = 0;
  virtual void Select(TVE_TreeNode ANode, bool AValue) = 0;
  // The object of the selection that is of AClass or a descendant, nil when none.
  virtual TV_Vorlix* SelectedObjectClass(const TV_ClassInfo* AClass) = 0;
  virtual bool IsSelected(TVE_TreeNode ANode) = 0;
  virtual bool IsExpanded(TVE_TreeNode ANode) = 0;
  virtual void SetCaption(TVE_TreeNode ANode, const QString& AText) = 0;
  virtual void SetNodeData(TVE_TreeNode ANode, TV_Vorlix* AData) = 0;
  virtual void SetImageIndex(TVE_TreeNode ANode, qint32 AIndex) = 0;
  virtual void SetDetailText(TVE_TreeNode /*ANode*/, const QString& /*AText*/) {}
  virtual void SetStateIndex(TVE_TreeNode /*ANode*/, qint32 /*AIndex*/) {}
  virtual qint32 GetStateIndex(TVE_TreeNode /*ANode*/) { return -1; }
  virtual void SetHasChildren(TVE_TreeNode ANode, bool AValue) = 0;
  virtual void AsTopItem(TVE_TreeNode /*ANode*/) {}
  virtual void MoveTo(TVE_TreeNode ASourceNode, TVE_TreeNode ADestinationNode,
                      TVorlixNodeAttachMode AMode) = 0;
  virtual QPoint ScreenPosition(TVE_TreeNode /*ANode*/) { return QPoint(); }
  virtual void RefreshNodeNames() = 0;
  virtual void RefreshDetailTexts() = 0;
};
