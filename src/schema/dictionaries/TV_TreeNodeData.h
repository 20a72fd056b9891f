// Parameter tree items: the flat list of selectable entries (fields,
// measurement parameters, samples) that is collected first and then added
// under a node of a generic tree.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>
#include <QStringList>

class TVClass_FieldDef;
class TVClass_VorlixTree;
class TVClass_VorlixTreeNode;

class TVClass_TreeNodeData : public TV_Vorlix {
  VORLIX_CLASS(TVClass_TreeNodeData, TV_Vorlix)
public:
  QString Name() const { return PV<TV_PropertyString>(1); }
  void SetName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString Descriptor() const { return PV<TV_PropertyString>(2); }
  void SetDescriptor(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString MesUnit() const { return PV<TV_PropertyString>(3); }
  void SetMesUnit(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  QString SymbolCAS() const { return PV<TV_PropertyString>(4); }
  void SetSymbolCAS(const QString& AValue) { SetPV<TV_PropertyString>(4, AValue); }
  qint32 ImageIndex() const { return PV<TV_PropertyInt32>(5); }
  void SetImageIndex(qint32 AValue) { SetPV<TV_PropertyInt32>(5, AValue); }
  // The field the entry stands for; not owned.
  TVClass_FieldDef* FieldDef() const { return FFieldDef; }
  void SetFieldDef(TVClass_FieldDef* AValue) { FFieldDef = AValue; }

  void AddToTree(TVClass_VorlixTree* ATree, TVClass_VorlixTreeNode* AParentNode);
  QVariant GetSortValue() const override { return Name() + Descriptor(); }

protected:
  void AssignRuntime(const TV_Vorlix* ASource) override;

private:
  TVClass_FieldDef* FFieldDef = nullptr;
};

class TVClass_TreeNodeDatas : public TV_Vorlix {
  VORLIX_CLASS(TVClass_TreeNodeDatas, TV_Vorlix)
public:
  TVClass_TreeNodeData* Item(qint32 AIndex) const {
    return static_cast<TVClass_TreeNodeData*>(CollectionItemClass(AIndex));
  }
  TVClass_TreeNodeData* AddFieldItem(const QString& AName, const QString& ADescriptor,
                                     const QString& AUnit, qint32 AImageIndex,
                                     TVClass_FieldDef* AFieldDef);
  // One item per line "name [descriptor]".
  void AddNameDescList(const QStringList& AList, qint32 AImageIndex);
  void AddToTree(TVClass_VorlixTree* ATree, TVClass_VorlixTreeNode* AParentNode);
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

// Splits a line "name [descriptor]" of a name-descriptor list; the
// descriptor is the content of the last bracket pair, nested pairs counted.
void SplitNameDescriptorLine(const QString& ALine, QString& AName, QString& ADescriptor);
