#include "schema/dictionaries/TV_DictionaryTree.h"

#include "core/VorlixResText.h"
#include "schema/dictionaries/TV_DictionaryCode.h"
#include "util/Ext_Str_Text.h"

namespace {
// The dictionary, which answers for the codes of code nodes.
constexpr qint32 ClassID_Dictionary = 878;
} // namespace

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryTreeNode, TV_Vorlix, {
  // ident  type                                 default  JSON key
  {1,       VType<TV_PropertyByte>,              1,       "NodeType"},
  {2,       VType<TV_PropertyString>,            {},      "NodeName"},
  {3,       VType<TV_PropertyString>,            {},      "NodeData"},
  {4,       VType<TVClass_DictionaryTreeNodes>,  {},      "ChildNodes"},
  {5,       VType<TV_PropertyString>,            {},      "NodeCategories"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryTreeNodes, TV_Vorlix, {
  // ident  type                                default  JSON key
  {0,       VType<TVClass_DictionaryTreeNode>,  {},      "Node"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryTree, TV_Vorlix, {
  // ident  type                                default  JSON key
  {1,       VType<TVClass_DictionaryTreeNode>,  {},      "RootNode"},
})
// clang-format on

// --- Node ---------------------------------------------------------------------

TVClass_DictionaryTreeNodes* TVClass_DictionaryTreeNode::ChildNodes() const {
  return GetChild<TVClass_DictionaryTreeNodes>(4);
}

qint32 TVClass_DictionaryTreeNode::ChildCount() const {
  const TVClass_DictionaryTreeNodes* nodes = ChildNodes();
  return nodes ? nodes->Count() : 0;
}

TVClass_DictionaryTreeNode* TVClass_DictionaryTreeNode::ChildNode(qint32 AIndex) const {
  const TVClass_DictionaryTreeNodes* nodes = ChildNodes();
  if (!nodes || AIndex < 0 || AIndex >= nodes->Count()) return nullptr;
  TV_Object* item = nodes->At(AIndex);
  return item->Is<TVClass_DictionaryTreeNode>() ? static_cast<TVClass_DictionaryTreeNode*>(item)
                                                 : nullptr;
}

TVClass_DictionaryTreeNode* TVClass_DictionaryTreeNode::AddChildNode(TDictTreeNodeType AType,
                                                                     const QString& AName,
                                                                     const QString& AData) {
  TVClass_DictionaryTreeNodes* nodes = ChildNodes();
  if (!nodes) return nullptr;
  auto* node = nodes->AddClassToCollection<TVClass_DictionaryTreeNode>();
  node->SetNodeType(AType);
  node->SetNodeName(AName);
  node->SetNodeData(AData);
  return node;
}

void TVClass_DictionaryTreeNode::VisitDepthFirst(
    const std::function<bool(TVClass_DictionaryTreeNode*)>& AVisitor) {
  if (!AVisitor(this)) return;
  for (qint32 i = 0; i < ChildCount(); ++i) {
    if (TVClass_DictionaryTreeNode* child = ChildNode(i)) child->VisitDepthFirst(AVisitor);
  }
}

void TVClass_DictionaryTreeNode::GetParentNodeNameList(QStringList& AList) const {
  AList.clear();
  for (TV_Vorlix* p = ParentVorlix; p; p = p->ParentVorlix) {
    if (p->Is<TVClass_DictionaryTreeNode>())
      AList.append(static_cast<TVClass_DictionaryTreeNode*>(p)->NodeName());
  }
}

bool TVClass_DictionaryTreeNode::NodeHasInputCategory(const QString& ACategory) const {
  const QString categories = NodeCategories();
  if (ACategory.isEmpty() || categories.isEmpty()) return true;
  QStringList parts;
  SplitByChar(categories, u',', parts, true, true);
  for (const QString& part : std::as_const(parts)) {
    if (part.compare(ACategory, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

QString TVClass_DictionaryTreeNode::GetUserClassName() const {
  return TextOrResText(NodeName(), IsCodeNode() ? 1778 : 5843);
}

qint32 TVClass_DictionaryTreeNode::GetImageIndex() const {
  if (!ParentVorlix || !ParentVorlix->Is<TVClass_DictionaryTreeNodes>()) return 169;
  return IsCodeNode() ? 110 : 171;
}

void TVClass_DictionaryTreeNode::TreeViewUI_CreateChildNodes() {
  for (qint32 i = 0; i < ChildCount(); ++i) TreeViewUI_AddChildClass(ChildNode(i));
}

bool TVClass_DictionaryTreeNode::ClassIsValid(TV_Vorlix* /*AClass*/, TTV_ValidInfo& ValidInfo) {
  TV_Vorlix* dictionary = GetParentClass(ClassID_Dictionary);
  return dictionary ? dictionary->ClassIsValid(this, ValidInfo) : true;
}

// --- Node collection --------------------------------------------------------------

void TVClass_DictionaryTreeNodes::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_DictionaryTreeNode>();
}

void TVClass_DictionaryTreeNodes::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  DictionaryCollectionInfo(AOptions, &TVClass_DictionaryTreeNode::StaticClass(), 0);
}

// --- Tree ---------------------------------------------------------------------------

void TVClass_DictionaryTree::InitClassProperties() {
  const bool stored = LoaderHasClass(1);
  inherited::InitClassProperties();
  if (!stored) {
    if (TVClass_DictionaryTreeNode* root = RootNode())
      root->SetNodeType(TDictTreeNodeType::dicttn_class);
  }
}

TVClass_DictionaryTreeNode*
TVClass_DictionaryTree::GetTreeClassEntryByClassData(const QString& AClassData) const {
  TVClass_DictionaryTreeNode* result = nullptr;
  if (TVClass_DictionaryTreeNode* root = RootNode()) {
    root->VisitDepthFirst([&](TVClass_DictionaryTreeNode* ANode) {
      if (ANode->IsClassNode() && ANode->NodeData() == AClassData) {
        result = ANode;
        return false;
      }
      return true;
    });
  }
  return result;
}

void TVClass_DictionaryTree::CodeChanged(const QString& AOldCode, const QString& ANewCode) {
  if (TVClass_DictionaryTreeNode* root = RootNode()) {
    root->VisitDepthFirst([&](TVClass_DictionaryTreeNode* ANode) {
      if (ANode->IsCodeNode() && ANode->NodeName() == AOldCode) ANode->SetNodeName(ANewCode);
      return true;
    });
  }
}
