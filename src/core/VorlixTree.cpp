#include "core/VorlixTree.h"

#include "core/VorlixClassXML.h"
#include "core/VorlixResText.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

#include <libxml/tree.h>

#include <algorithm>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_VorlixTreeNodes, TV_Vorlix, {
  // ident  type                              default  JSON key
  {0,       VType<TVClass_VorlixTreeNode>,    {},      "Node"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_VorlixTreeNode, TV_Vorlix, {
  // ident  type                              default  JSON key
  {1,       VType<TVClass_VorlixTreeNodes>,   {},      "Items"},
  {2,       VType<TV_PropertyString>,         "",      "Text"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_VorlixTree, TV_Vorlix, {
  // ident  type                              default  JSON key
  {1,       VType<TVClass_VorlixTreeNodes>,   {},      "Items"},
})
// clang-format on

// ---------------------------------------------------------------------------
// Enumerators

bool TLeafNodeEnumerator::MoveNext() {
  if (!FStarted) {
    FStarted = true;
    FCurrentVorlixTreeNode = FVorlixTreeNodes ? FVorlixTreeNodes->GetFirstNode() : nullptr;
  } else if (FCurrentVorlixTreeNode) {
    FCurrentVorlixTreeNode = FCurrentVorlixTreeNode->GetNext();
  }
  while (FCurrentVorlixTreeNode && FCurrentVorlixTreeNode->HasChildren())
    FCurrentVorlixTreeNode = FCurrentVorlixTreeNode->GetNext();
  return FCurrentVorlixTreeNode != nullptr;
}

bool TSubTreeNodeEnumerator::MoveNext() {
  if (!FStarted) {
    FStarted = true;
    FCurrentVorlixTreeNode =
        FVorlixParentTreeNode ? FVorlixParentTreeNode->GetFirstChild() : nullptr;
  } else if (FCurrentVorlixTreeNode) {
    FCurrentVorlixTreeNode = FCurrentVorlixTreeNode->GetNext();
    if (FCurrentVorlixTreeNode && !FCurrentVorlixTreeNode->HasAsParent(FVorlixParentTreeNode))
      FCurrentVorlixTreeNode = nullptr;
  }
  return FCurrentVorlixTreeNode != nullptr;
}

// ---------------------------------------------------------------------------
// Node collections

void TVClass_VorlixTreeNodes::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_VorlixTreeNode>();
}

void TVClass_VorlixTreeNodes::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_VorlixTreeNode::StaticClass();
}

TVClass_VorlixTreeNode* TVClass_VorlixTreeNodes::Node(qint32 AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) return nullptr;
  TV_Object* item = At(AIndex);
  return item->Is<TVClass_VorlixTreeNode>() ? static_cast<TVClass_VorlixTreeNode*>(item) : nullptr;
}

TVClass_VorlixTreeNode* TVClass_VorlixTreeNodes::GetFirstNode() const {
  return Node(0);
}

TVClass_VorlixTreeNode* TVClass_VorlixTreeNodes::AddChild(TVClass_VorlixTreeNode* AParentNode,
                                                          const QString& AText) {
  TVClass_VorlixTreeNodes* target = nullptr;
  if (AParentNode)
    target = AParentNode->Items();
  else if (auto* tree = GetParentClass<TVClass_VorlixTree>())
    target = tree->Items();
  if (!target) return nullptr;
  auto* node = target->AddClassToCollection<TVClass_VorlixTreeNode>();
  node->SetText(AText);
  return node;
}

TVClass_VorlixTreeNode* TVClass_VorlixTreeNodes::AddNodeMode(TVClass_VorlixTreeNode* ADestination,
                                                             const QString& AText,
                                                             TVorlixNodeAttachMode AMode) {
  TVClass_VorlixTreeNode* node = AddChild(nullptr, AText);
  if (node) node->MoveTo(ADestination, AMode);
  return node;
}

TVClass_VorlixTreeNode* TVClass_VorlixTreeNodes::GetIndexNode(qint32 AIndex) const {
  if (AIndex < 0) return nullptr;
  TVClass_VorlixTreeNode* node = GetFirstNode();
  for (qint32 i = 0; i < AIndex && node; ++i)
    node = node->GetNext();
  return node;
}

// ---------------------------------------------------------------------------
// Nodes

TVClass_VorlixTreeNode::~TVClass_VorlixTreeNode() = default;

QStringList& TVClass_VorlixTreeNode::AttributesNeeded() {
  if (!FAttributes) FAttributes = std::make_unique<QStringList>();
  return *FAttributes;
}

void TVClass_VorlixTreeNode::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (!ASource || !ASource->Is<TVClass_VorlixTreeNode>()) return;
  const QStringList* lines = static_cast<const TVClass_VorlixTreeNode*>(ASource)->Attributes();
  if (lines && !lines->isEmpty()) AttributesNeeded().append(*lines);
}

TVClass_VorlixTreeNode* TVClass_VorlixTreeNode::ParentNode() const {
  return GetParentClass<TVClass_VorlixTreeNode>();
}

TVClass_VorlixTreeNodes* TVClass_VorlixTreeNode::OwnerNodes() const {
  return ParentVorlix && ParentVorlix->Is<TVClass_VorlixTreeNodes>()
             ? static_cast<TVClass_VorlixTreeNodes*>(ParentVorlix)
             : nullptr;
}

TVClass_VorlixTree* TVClass_VorlixTreeNode::OwnerTree() const {
  return GetParentClass<TVClass_VorlixTree>();
}

qint32 TVClass_VorlixTreeNode::Position() const {
  TVClass_VorlixTreeNodes* nodes = OwnerNodes();
  if (!nodes) return -1;
  // The sort id says where the node is; a list changed behind the tree's
  // back is still answered correctly.
  const qint32 position = SortID - 1;
  if (position >= 0 && position < nodes->Count() && nodes->At(position) == this) return position;
  return nodes->IndexOf(this);
}

TVClass_VorlixTreeNode* TVClass_VorlixTreeNode::GetFirstChild() const {
  return Items() ? Items()->GetFirstNode() : nullptr;
}

TVClass_VorlixTreeNode* TVClass_VorlixTreeNode::GetLastChild() const {
  return Items() ? Items()->Node(Items()->Count() - 1) : nullptr;
}

TVClass_VorlixTreeNode* TVClass_VorlixTreeNode::GetNextSibling() const {
  TVClass_VorlixTreeNodes* nodes = OwnerNodes();
  const qint32 position = Position();
  return nodes && position >= 0 ? nodes->Node(position + 1) : nullptr;
}

TVClass_VorlixTreeNode* TVClass_VorlixTreeNode::GetPrevSibling() const {
  TVClass_VorlixTreeNodes* nodes = OwnerNodes();
  const qint32 position = Position();
  return nodes && position > 0 ? nodes->Node(position - 1) : nullptr;
}

TVClass_VorlixTreeNode*
TVClass_VorlixTreeNode::GetNextChild(const TVClass_VorlixTreeNode* ANode) const {
  return ANode ? ANode->GetNextSibling() : nullptr;
}

TVClass_VorlixTreeNode*
TVClass_VorlixTreeNode::GetPrevChild(const TVClass_VorlixTreeNode* ANode) const {
  return ANode ? ANode->GetPrevSibling() : nullptr;
}

TVClass_VorlixTreeNode* TVClass_VorlixTreeNode::GetNext() const {
  if (TVClass_VorlixTreeNode* child = GetFirstChild()) return child;
  for (const TVClass_VorlixTreeNode* node = this; node; node = node->ParentNode()) {
    if (TVClass_VorlixTreeNode* sibling = node->GetNextSibling()) return sibling;
  }
  return nullptr;
}

TVClass_VorlixTreeNode* TVClass_VorlixTreeNode::GetPrev() const {
  TVClass_VorlixTreeNode* node = GetPrevSibling();
  if (!node) return ParentNode();
  while (TVClass_VorlixTreeNode* last = node->GetLastChild())
    node = last;
  return node;
}

qint32 TVClass_VorlixTreeNode::GetIndex() const {
  qint32 index = 0;
  for (const TVClass_VorlixTreeNode* node = GetPrev(); node; node = node->GetPrev())
    ++index;
  return index;
}

qint32 TVClass_VorlixTreeNode::Level() const {
  qint32 level = 0;
  for (const TVClass_VorlixTreeNode* node = ParentNode(); node; node = node->ParentNode())
    ++level;
  return level;
}

qint32 TVClass_VorlixTreeNode::TotalChildCount() const {
  qint32 count = 0;
  for (auto* child = GetFirstChild(); child; child = child->GetNextSibling())
    count += 1 + child->TotalChildCount();
  return count;
}

qint32 TVClass_VorlixTreeNode::ChildLevels() const {
  qint32 levels = 0;
  for (auto* child = GetFirstChild(); child; child = child->GetNextSibling())
    levels = std::max(levels, 1 + child->ChildLevels());
  return levels;
}

bool TVClass_VorlixTreeNode::HasChildren() const {
  return GetFirstChild() != nullptr;
}

bool TVClass_VorlixTreeNode::HasAsParent(const TVClass_VorlixTreeNode* ANode) const {
  if (!ANode) return false;
  for (const TVClass_VorlixTreeNode* node = ParentNode(); node; node = node->ParentNode()) {
    if (node == ANode) return true;
  }
  return false;
}

void TVClass_VorlixTreeNode::MoveTo(TVClass_VorlixTreeNode* ADestination,
                                    TVorlixNodeAttachMode AMode) {
  using enum TVorlixNodeAttachMode;
  const bool childMode = AMode == vnam_AddChild || AMode == vnam_AddChildFirst;
  TVClass_VorlixTreeNodes* target = nullptr;
  if (ADestination) {
    // A node cannot go below itself.
    if (ADestination->HasAsParent(this) || (ADestination == this && childMode)) return;
    target = childMode ? ADestination->Items() : ADestination->OwnerNodes();
  } else {
    TVClass_VorlixTree* tree = OwnerTree();
    if (!tree) return;
    target = tree->Items();
    if (AMode == vnam_Insert || AMode == vnam_AddChildFirst)
      AMode = vnam_AddFirst;
    else if (AMode == vnam_AddChild)
      AMode = vnam_Add;
  }
  TVClass_VorlixTreeNodes* source = OwnerNodes();
  if (!target || !source) return;
  const qint32 curIndex = Position();

  const bool atEnd = AMode == vnam_Add || AMode == vnam_AddChild;
  qint32 place = 0;
  if (AMode == vnam_Insert) {
    place = ADestination->Position();
    if (place < 0) return;
  }

  if (source == target) {
    const qint32 newIndex = atEnd ? source->Count() - 1 : place;
    if (newIndex == curIndex) return;
    source->MoveItem(curIndex, newIndex);
  } else {
    std::unique_ptr<TV_Object> self = source->AtDelete(curIndex);
    ParentVorlix = target;
    if (atEnd)
      target->Insert(std::move(self));
    else
      target->AtInsert(place, std::move(self));
    source->SetSortIDsByOrder();
  }
  target->SetSortIDsByOrder();
}

void TVClass_VorlixTreeNode::Delete() {
  RemoveFromCollection();
}

// ---------------------------------------------------------------------------
// The tree

TVClass_VorlixTreeNode* TVClass_VorlixTree::RootNode() const {
  return Items() ? Items()->GetFirstNode() : nullptr;
}

void TVClass_VorlixTree::ItemsToTreeView(TVE_CustomTreeViewHandler* ATreeViewHandler,
                                         bool ATreeNodeClassData) {
  FItemsTreeViewHandler = ATreeViewHandler;
  if (!ATreeViewHandler) return;
  ATreeViewHandler->BeginUpdate();
  struct TEndUpdate {
    TVE_CustomTreeViewHandler* Handler;
    ~TEndUpdate() { Handler->EndUpdate(); }
  } endUpdate{ATreeViewHandler};
  ATreeViewHandler->Clear();
  TVClass_VorlixTreeNodes* nodes = Items();
  if (!nodes) return;
  // The cleared view took the old nodes with it.
  nodes->TreeViewUI_ClearConnection();
  for (TVClass_VorlixTreeNode* node = nodes->GetFirstNode(); node; node = node->GetNext()) {
    TVClass_VorlixTreeNode* parent = node->ParentNode();
    node->TreeViewUI_AddClass(ATreeViewHandler, parent ? parent->TreeViewUI_TreeNode() : nullptr,
                              nullptr);
    // The handler passes the data on untouched; only the caller knows what it is.
    ATreeViewHandler->SetNodeData(node->TreeViewUI_TreeNode(),
                                  ATreeNodeClassData ? node
                                                     : static_cast<TV_Vorlix*>(node->Data()));
  }
}

namespace {

QString XmlText(const xmlChar* AText) {
  return AText ? QString::fromUtf8(reinterpret_cast<const char*>(AText)) : QString();
}

// The name as the document writes it, with its namespace prefix.
QString QualifiedName(const xmlNs* ANamespace, const xmlChar* AName) {
  const QString name = XmlText(AName);
  return ANamespace && ANamespace->prefix ? XmlText(ANamespace->prefix) + u':' + name : name;
}

bool IsTextNode(const xmlNode* ANode) {
  return ANode->type == XML_TEXT_NODE || ANode->type == XML_CDATA_SECTION_NODE;
}

// libxml2 limits the nesting depth of what it parses, which bounds the recursion.
void AddXMLNode(TVClass_VorlixTreeNodes& ATopNodes, xmlNode* AXMLNode,
                TVClass_VorlixTreeNode* ACurrent) {
  TVClass_VorlixTreeNode* current = ACurrent;
  if (AXMLNode->type == XML_ELEMENT_NODE) {
    current = ATopNodes.AddChild(ACurrent, QualifiedName(AXMLNode->ns, AXMLNode->name));
    if (!current) return;
    xmlNode* first = AXMLNode->children;
    if (first && !first->next && IsTextNode(first))
      current->AttributesNeeded().append(QStringLiteral("Text=") + XmlText(first->content));
    for (xmlNs* ns = AXMLNode->nsDef; ns; ns = ns->next) {
      const QString name =
          ns->prefix ? QStringLiteral("xmlns:") + XmlText(ns->prefix) : QStringLiteral("xmlns");
      current->AttributesNeeded().append(name + u'=' + XmlText(ns->href));
    }
    for (xmlAttr* a = AXMLNode->properties; a; a = a->next) {
      xmlChar* value = xmlNodeListGetString(a->doc, a->children, 1);
      const QString text = XmlText(value);
      xmlFree(value);
      current->AttributesNeeded().append(QualifiedName(a->ns, a->name) + u'=' + text);
    }
  }
  for (xmlNode* child = AXMLNode->children; child; child = child->next)
    AddXMLNode(ATopNodes, child, current);
}

} // namespace

void TVClass_VorlixTree::LoadXML(_xmlDoc* AXMLDoc) {
  TVClass_VorlixTreeNodes* nodes = Items();
  if (!nodes) return;
  nodes->FreeAll();
  if (!AXMLDoc) return;
  for (xmlNode* child = AXMLDoc->children; child; child = child->next)
    AddXMLNode(*nodes, child, nullptr);
}

void TVClass_VorlixTree::LoadXMLStream(TVorlixStream& S) {
  const QByteArray bytes = S.Data().mid(S.Position());
  S.SetPosition(S.Size());
  TXmlDocument document = ParseXMLDocument(bytes);
  LoadXML(document.get());
}

void TVClass_VorlixTree::LoadXMLFile(const QString& AFileName) {
  try {
    TXmlDocument document = ParseXMLDocument(ReadClassTextFile(AFileName));
    LoadXML(document.get());
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 1632, {AFileName},
                          TVorlixErrorCategorie::EC_IOError);
  }
}

TVClass_VorlixTreeNode* TVClass_VorlixTree::FindNode(TVClass_VorlixTreeNode* AStartNode,
                                                     TVorlixNodeSearchOptions ASearchOptions,
                                                     const QString& ACompareValue) const {
  // Only node names are compared; attribute lines never match.
  if (!AStartNode || !ASearchOptions.testFlag(TVorlixNodeSearchOption::vnc_NodeName))
    return nullptr;
  const auto matches = [&](const TVClass_VorlixTreeNode* ANode) {
    return SameTextAscii(ANode->Text(), ACompareValue);
  };
  if (ASearchOptions.testFlag(TVorlixNodeSearchOption::vns_SearchInChilds)) {
    for (auto* child = AStartNode->GetFirstChild(); child; child = child->GetNextSibling()) {
      if (matches(child)) return child;
    }
    return nullptr;
  }
  if (matches(AStartNode)) return AStartNode;
  for (TVClass_VorlixTreeNode* node : AStartNode->SubTreeNodes()) {
    if (matches(node)) return node;
  }
  return nullptr;
}

TVClass_VorlixTreeNode* TVClass_VorlixTree::CheckFindNode(TVClass_VorlixTreeNode* AStartNode,
                                                          TVorlixNodeSearchOptions ASearchOptions,
                                                          const QString& ACompareValue) const {
  TVClass_VorlixTreeNode* node = FindNode(AStartNode, ASearchOptions, ACompareValue);
  if (!node)
    throw Exception(QStringLiteral("Node \"") + ACompareValue + QStringLiteral("\" not found."));
  return node;
}

TVClass_VorlixTreeNode*
TVClass_VorlixTree::AddNameDescriptorNode(TVClass_VorlixTreeNode* AParentNode, const QString& AName,
                                          const QString& ADesc, qint32 AImageIndex,
                                          void* ANodeData) {
  TVClass_VorlixTreeNodes* nodes = Items();
  if (!nodes) return nullptr;
  const QString text =
      ADesc.isEmpty() ? AName : AName + QStringLiteral("   [") + ADesc + QStringLiteral("]");
  TVClass_VorlixTreeNode* node = nodes->AddChild(AParentNode, text);
  if (!node) return nullptr;
  node->SetNodeImage(AImageIndex);
  node->SetData(ANodeData);
  return node;
}

TVClass_VorlixTreeNode*
TVClass_VorlixTree::AddNameDescriptorNode(TVClass_VorlixTreeNode* AParentNode, quint16 ANameResID,
                                          const QString& ADesc, qint32 AImageIndex,
                                          void* ANodeData) {
  return AddNameDescriptorNode(AParentNode, LoadResText(ANameResID), ADesc, AImageIndex, ANodeData);
}

TVClass_VorlixTreeNode* TVClass_VorlixTree::AddNameNode(TVClass_VorlixTreeNode* AParentNode,
                                                        const QString& AName, qint32 AImageIndex,
                                                        void* ANodeData) {
  return AddNameDescriptorNode(AParentNode, AName, QString(), AImageIndex, ANodeData);
}

TVClass_VorlixTreeNode* TVClass_VorlixTree::AddNameDescriptorNodeExt(
    TVClass_VorlixTreeNode* AParentNode, const QString& AName, const QString& ADesc,
    qint32 AImageIndex, void* ANodeData, const TV_Vorlix* AExtData) {
  TVClass_VorlixTreeNode* node =
      AddNameDescriptorNode(AParentNode, AName, ADesc, AImageIndex, ANodeData);
  if (node && AExtData) node->SetExtData(AExtData->CreateRootClassCopy());
  return node;
}
