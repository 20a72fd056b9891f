#include "schema/dictionaries/TV_TreeNodeData.h"

#include "core/VorlixTree.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_TreeNodeData, TV_Vorlix, {
  // ident  type                       default  JSON key
  {1,       VType<TV_PropertyString>,  {},      ""},
  {2,       VType<TV_PropertyString>,  {},      ""},
  {3,       VType<TV_PropertyString>,  {},      ""},
  {4,       VType<TV_PropertyString>,  {},      ""},
  {5,       VType<TV_PropertyInt32>,   0,       ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_TreeNodeDatas, TV_Vorlix, {
  {0,       VType<TVClass_TreeNodeData>, {},    ""},
})
// clang-format on

namespace {

QString TrimmedRight(const QString& AText) {
  qsizetype end = AText.size();
  while (end > 0 && AText[end - 1].isSpace())
    --end;
  return AText.left(end);
}

} // namespace

void SplitNameDescriptorLine(const QString& ALine, QString& AName, QString& ADescriptor) {
  const qsizetype open = ALine.lastIndexOf(u'[');
  if (open >= 0) {
    AName = TrimmedRight(ALine.left(open));
  } else {
    const qsizetype tab = ALine.lastIndexOf(u'\t');
    AName = TrimmedRight(tab >= 0 ? ALine.left(tab) : ALine);
  }
  ADescriptor.clear();
  const qsizetype close = ALine.lastIndexOf(u']');
  if (close < 0) return;
  // Walk back to the "[" that matches the last "]".
  qint32 depth = 0;
  for (qsizetype i = close; i >= 0; --i) {
    if (ALine[i] == u']') {
      ++depth;
    } else if (ALine[i] == u'[' && --depth == 0) {
      ADescriptor = ALine.mid(i + 1, close - i - 1);
      return;
    }
  }
  ADescriptor = ALine.left(close);
}

void TVClass_TreeNodeData::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  FFieldDef = static_cast<const TVClass_TreeNodeData*>(ASource)->FFieldDef;
}

void TVClass_TreeNodeData::AddToTree(TVClass_VorlixTree* ATree,
                                     TVClass_VorlixTreeNode* AParentNode) {
  ATree->AddNameDescriptorNodeExt(AParentNode, Name(), Descriptor(), ImageIndex(), FFieldDef, this);
}

void TVClass_TreeNodeDatas::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_TreeNodeData>();
}

void TVClass_TreeNodeDatas::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
  AOptions.CollectionClass = &TVClass_TreeNodeData::StaticClass();
  AOptions.MinItemCount = 0;
}

TVClass_TreeNodeData* TVClass_TreeNodeDatas::AddFieldItem(const QString& AName,
                                                          const QString& ADescriptor,
                                                          const QString& AUnit, qint32 AImageIndex,
                                                          TVClass_FieldDef* AFieldDef) {
  auto* item = AddClassToCollection<TVClass_TreeNodeData>();
  item->SetName(AName);
  item->SetDescriptor(ADescriptor);
  item->SetMesUnit(AUnit);
  item->SetImageIndex(AImageIndex);
  item->SetFieldDef(AFieldDef);
  return item;
}

void TVClass_TreeNodeDatas::AddNameDescList(const QStringList& AList, qint32 AImageIndex) {
  for (const QString& line : AList) {
    QString name;
    QString descriptor;
    SplitNameDescriptorLine(line, name, descriptor);
    AddFieldItem(name, descriptor, QString(), AImageIndex, nullptr);
  }
}

void TVClass_TreeNodeDatas::AddToTree(TVClass_VorlixTree* ATree,
                                      TVClass_VorlixTreeNode* AParentNode) {
  for (qint32 i = 0; i < Count(); ++i)
    Item(i)->AddToTree(ATree, AParentNode);
}
