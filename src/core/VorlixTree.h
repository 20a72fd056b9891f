// The generic tree: a small persistent tree of named nodes that parameter
// trees, formula trees and result files of the analysis kernel are built
// in, so that it can be stored, copied and shown like any persistent object.
#pragma once

#include "core/TV_OBJ.h"
#include "ui/VE_CustomTreeViewHandler.h"

#include <memory>
#include <QFlags>
#include <QString>
#include <QStringList>

class TVClass_VorlixTree;
class TVClass_VorlixTreeNode;
class TVClass_VorlixTreeNodes;
class TVorlixStream;
struct _xmlDoc;

enum class TVorlixNodeSearchOption : quint8 {
  vns_SearchInChilds = 1 << 0,
  vns_SearchRecursive = 1 << 1,
  vnc_NodeName = 1 << 2,
  // Attribute lines are never matched; a search with only this option finds nothing.
  vnc_Attribute = 1 << 3,
};
Q_DECLARE_FLAGS(TVorlixNodeSearchOptions, TVorlixNodeSearchOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TVorlixNodeSearchOptions)

// Every node without children of a node collection, depth first. The tree
// must not change while an enumeration runs.
class TLeafNodeEnumerator {
public:
  explicit TLeafNodeEnumerator(const TVClass_VorlixTreeNodes* AVorlixTreeNodes)
      : FVorlixTreeNodes(AVorlixTreeNodes) {}
  bool MoveNext();
  TVClass_VorlixTreeNode* Current() const { return FCurrentVorlixTreeNode; }

private:
  const TVClass_VorlixTreeNodes* FVorlixTreeNodes;
  TVClass_VorlixTreeNode* FCurrentVorlixTreeNode = nullptr;
  bool FStarted = false;
};

// Every descendant of one node (not the node itself), depth first.
class TSubTreeNodeEnumerator {
public:
  explicit TSubTreeNodeEnumerator(const TVClass_VorlixTreeNode* AVorlixParentTreeNode)
      : FVorlixParentTreeNode(AVorlixParentTreeNode) {}
  bool MoveNext();
  TVClass_VorlixTreeNode* Current() const { return FCurrentVorlixTreeNode; }

private:
  const TVClass_VorlixTreeNode* FVorlixParentTreeNode;
  TVClass_VorlixTreeNode* FCurrentVorlixTreeNode = nullptr;
  bool FStarted = false;
};

// Range-for over an enumerator; GetEnumerator gives one to drive by hand.
template <class TEnumerator> class TNodeRange {
public:
  explicit TNodeRange(TEnumerator AEnumerator) : FEnumerator(AEnumerator) {}
  TEnumerator GetEnumerator() const { return FEnumerator; }

  struct Iterator {
    TEnumerator Enumerator;
    bool Valid;
    bool operator!=(const Iterator& AOther) const { return Valid != AOther.Valid; }
    Iterator& operator++() {
      Valid = Enumerator.MoveNext();
      return *this;
    }
    TVClass_VorlixTreeNode* operator*() const { return Enumerator.Current(); }
  };
  Iterator begin() const {
    Iterator it{FEnumerator, false};
    it.Valid = it.Enumerator.MoveNext();
    return it;
  }
  Iterator end() const { return Iterator{FEnumerator, false}; }

private:
  TEnumerator FEnumerator;
};

using TLeafNodes = TNodeRange<TLeafNodeEnumerator>;
using TSubTreeNodes = TNodeRange<TSubTreeNodeEnumerator>;

// A node collection: the top-level nodes of a tree or the children of a node.
class TVClass_VorlixTreeNodes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VorlixTreeNodes, TV_Vorlix)
public:
  TVClass_VorlixTreeNode* GetFirstNode() const;
  // AParentNode nil appends at the top level of the tree that owns this
  // collection (nil and nothing added when there is none).
  TVClass_VorlixTreeNode* AddChild(TVClass_VorlixTreeNode* AParentNode, const QString& AText);
  TVClass_VorlixTreeNode* AddNodeMode(TVClass_VorlixTreeNode* ADestination, const QString& AText,
                                      TVorlixNodeAttachMode AMode);
  // The node with that depth-first index; nil past the last node.
  TVClass_VorlixTreeNode* GetIndexNode(qint32 AIndex) const;
  TVClass_VorlixTreeNode* Node(qint32 AIndex) const;

  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_VorlixTreeNode : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VorlixTreeNode, TV_Vorlix)
public:
  ~TVClass_VorlixTreeNode() override;
  using TV_Vorlix::Delete;
  using TV_Vorlix::HasAsParent;

  TVClass_VorlixTreeNodes* Items() const { return GetChild<TVClass_VorlixTreeNodes>(1); }
  QString Text() const { return PV<TV_PropertyString>(2); }
  void SetText(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  // Run-time values, neither stored nor copied.
  void SetNodeImage(qint32 AValue) { FNodeImage = AValue; }
  void* Data() const { return FData; }
  void SetData(void* AValue) { FData = AValue; }
  TV_Vorlix* ExtData() const { return FExtData.get(); }
  void SetExtData(std::unique_ptr<TV_Vorlix> AValue) { FExtData = std::move(AValue); }
  // The attribute lines "name=value"; nil until AttributesNeeded.
  QStringList* Attributes() const { return FAttributes.get(); }
  QStringList& AttributesNeeded();
  TSubTreeNodes SubTreeNodes() const { return TSubTreeNodes(TSubTreeNodeEnumerator(this)); }

  QString GetUserClassName() const override { return Text(); }
  void SetUserClassName(const QString& AValue) override { SetText(AValue); }
  qint32 GetImageIndex() const override { return FNodeImage; }

  // The nearest ancestor that is a tree node; nil at top level.
  TVClass_VorlixTreeNode* ParentNode() const;
  // The collection that holds the node; nil for a node outside a tree.
  TVClass_VorlixTreeNodes* OwnerNodes() const;
  // The tree the node belongs to; nil when there is none.
  TVClass_VorlixTree* OwnerTree() const;
  // Position among the siblings (SortID - 1).
  qint32 Position() const;
  TVClass_VorlixTreeNode* GetFirstChild() const;
  TVClass_VorlixTreeNode* GetLastChild() const;
  TVClass_VorlixTreeNode* GetNextSibling() const;
  TVClass_VorlixTreeNode* GetPrevSibling() const;
  TVClass_VorlixTreeNode* GetNextChild(const TVClass_VorlixTreeNode* ANode) const;
  TVClass_VorlixTreeNode* GetPrevChild(const TVClass_VorlixTreeNode* ANode) const;
  // Depth-first order over the whole tree; nil past either end.
  TVClass_VorlixTreeNode* GetNext() const;
  TVClass_VorlixTreeNode* GetPrev() const;
  qint32 GetIndex() const;
  qint32 Level() const;
  qint32 TotalChildCount() const;
  qint32 ChildLevels() const;
  bool HasChildren() const;
  // ANode is one of the node's ancestors (the node itself does not count).
  bool HasAsParent(const TVClass_VorlixTreeNode* ANode) const;
  // Nothing happens when the move would put the node below itself.
  void MoveTo(TVClass_VorlixTreeNode* ADestination, TVorlixNodeAttachMode AMode);
  // Frees the node with its sub-tree; it must not be used afterwards.
  void Delete();

protected:
  void AssignRuntime(const TV_Vorlix* ASource) override;

private:
  qint32 FNodeImage = -1;
  void* FData = nullptr;
  std::unique_ptr<TV_Vorlix> FExtData;
  std::unique_ptr<QStringList> FAttributes;
};

class TVClass_VorlixTree : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VorlixTree, TV_Vorlix)
public:
  TVClass_VorlixTreeNodes* Items() const { return GetChild<TVClass_VorlixTreeNodes>(1); }
  // The first top-level node; nil when there is none.
  TVClass_VorlixTreeNode* RootNode() const;
  TLeafNodes LeafNodes() const { return TLeafNodes(TLeafNodeEnumerator(Items())); }

  // Fills the view with every node, depth first. A view node's data is the
  // tree node when ATreeNodeClassData, else the node's Data.
  void ItemsToTreeView(TVE_CustomTreeViewHandler* ATreeViewHandler, bool ATreeNodeClassData);
  // The view ItemsToTreeView filled last; nil before.
  TVE_CustomTreeViewHandler* ItemsTreeViewHandler() const { return FItemsTreeViewHandler; }

  // Rebuilds the nodes from a document: one node per element, named after
  // it, with "Text=" for a text-only element and a line per attribute.
  void LoadXML(_xmlDoc* AXMLDoc);
  // Every failure gains the line 1632 naming the file.
  void LoadXMLFile(const QString& AFileName);
  // Reads from the stream's position to its end.
  void LoadXMLStream(TVorlixStream& S);

  TVClass_VorlixTreeNode* FindNode(TVClass_VorlixTreeNode* AStartNode,
                                   TVorlixNodeSearchOptions ASearchOptions,
                                   const QString& ACompareValue) const;
  // Raises Exception "Node "<value>" not found." when FindNode finds nothing.
  TVClass_VorlixTreeNode* CheckFindNode(TVClass_VorlixTreeNode* AStartNode,
                                        TVorlixNodeSearchOptions ASearchOptions,
                                        const QString& ACompareValue) const;

  // AParentNode nil adds at the top level. The text is AName, followed by
  // three blanks and "[ADesc]" when ADesc is not empty.
  TVClass_VorlixTreeNode* AddNameDescriptorNode(TVClass_VorlixTreeNode* AParentNode,
                                                const QString& AName, const QString& ADesc,
                                                qint32 AImageIndex, void* ANodeData);
  TVClass_VorlixTreeNode* AddNameDescriptorNode(TVClass_VorlixTreeNode* AParentNode,
                                                quint16 ANameResID, const QString& ADesc,
                                                qint32 AImageIndex, void* ANodeData);
  TVClass_VorlixTreeNode* AddNameNode(TVClass_VorlixTreeNode* AParentNode, const QString& AName,
                                      qint32 AImageIndex, void* ANodeData);
  // The node keeps a parentless deep copy of AExtData (none for nil).
  TVClass_VorlixTreeNode* AddNameDescriptorNodeExt(TVClass_VorlixTreeNode* AParentNode,
                                                   const QString& AName, const QString& ADesc,
                                                   qint32 AImageIndex, void* ANodeData,
                                                   const TV_Vorlix* AExtData);

private:
  TVE_CustomTreeViewHandler* FItemsTreeViewHandler = nullptr;
};
