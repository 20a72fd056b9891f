// The code tree of a dictionary: class nodes group code nodes and further
// class nodes; it serves as a pick list, restricts the codes of a field to
// chosen classes and lets other parts find class nodes by their data text.
#pragma once

#include "core/TV_OBJ.h"

#include <functional>
#include <QString>
#include <QStringList>

enum class TDictTreeNodeType : quint8 { dicttn_class = 0, dicttn_code = 1 };

class TVClass_DictionaryTreeNodes;

class TVClass_DictionaryTreeNode : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryTreeNode, TV_Vorlix)
public:
  TDictTreeNodeType NodeType() const {
    return static_cast<TDictTreeNodeType>(PV<TV_PropertyByte>(1));
  }
  void SetNodeType(TDictTreeNodeType AValue) {
    SetPV<TV_PropertyByte>(1, static_cast<quint8>(AValue));
  }
  bool IsClassNode() const { return NodeType() == TDictTreeNodeType::dicttn_class; }
  bool IsCodeNode() const { return NodeType() == TDictTreeNodeType::dicttn_code; }
  // Caption of a class node, the code of a code node.
  QString NodeName() const { return PV<TV_PropertyString>(2); }
  void SetNodeName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString NodeData() const { return PV<TV_PropertyString>(3); }
  void SetNodeData(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  TVClass_DictionaryTreeNodes* ChildNodes() const;
  QString NodeCategories() const { return PV<TV_PropertyString>(5); }
  void SetNodeCategories(const QString& AValue) { SetPV<TV_PropertyString>(5, AValue); }

  qint32 ChildCount() const;
  TVClass_DictionaryTreeNode* ChildNode(qint32 AIndex) const;
  TVClass_DictionaryTreeNode* AddChildNode(TDictTreeNodeType AType, const QString& AName,
                                           const QString& AData = QString());
  // Depth first, pre-order: the node, then each child with its subtree. The
  // visitor answers false to leave the node's subtree out.
  void VisitDepthFirst(const std::function<bool(TVClass_DictionaryTreeNode*)>& AVisitor);
  // The NodeName of every ancestor tree node, nearest first.
  void GetParentNodeNameList(QStringList& AList) const;
  bool NodeHasInputCategory(const QString& ACategory) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override;
  void TreeViewUI_CreateChildNodes() override;
  // A code node whose code the dictionary does not hold is invalid.
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;
};

class TVClass_DictionaryTreeNodes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryTreeNodes, TV_Vorlix)
public:
  QString GetUserClassName() const override { return QString(); }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_DictionaryTree : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryTree, TV_Vorlix)
public:
  TVClass_DictionaryTreeNode* RootNode() const { return GetChild<TVClass_DictionaryTreeNode>(1); }
  // The last class node in depth-first order whose NodeData is exactly
  // AClassData; nothing below a match is searched.
  TVClass_DictionaryTreeNode* GetTreeClassEntryByClassData(const QString& AClassData) const;
  void CodeChanged(const QString& AOldCode, const QString& ANewCode);

protected:
  void InitClassProperties() override;
};
