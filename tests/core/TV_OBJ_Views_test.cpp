// Persistent objects in tree and list views, driven through recording fake
// handlers that keep a node structure of their own.
#include "core/TV_OBJ.h"
#include "core/VorlixResText.h"
#include "ui/VE_CustomListViewHandler.h"
#include "ui/VE_CustomTreeViewHandler.h"
#include "util/VorlixMessages.h"

#include "VorlixTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// ---------------------------------------------------------------------------
// Fake handlers

struct TFakeNode {
  TV_Vorlix* Object = nullptr;
  TFakeNode* Parent = nullptr;
  std::vector<std::unique_ptr<TFakeNode>> Children;
  QString Caption;
  qint32 Image = -1;
  qint32 State = -1;
  bool HasChildren = false;
  bool Expanded = false;
  bool Selected = false;
};

class TFakeTreeHandler : public TVE_CustomTreeViewHandler {
public:
  std::vector<std::unique_ptr<TFakeNode>> Roots;
  QStringList Calls;
  qint32 OpenUpdates = 0;

  static TFakeNode* N(TVE_TreeNode ANode) { return static_cast<TFakeNode*>(ANode); }
  std::vector<std::unique_ptr<TFakeNode>>& SiblingsOf(TFakeNode* ANode) {
    return ANode->Parent ? ANode->Parent->Children : Roots;
  }
  std::unique_ptr<TFakeNode> Detach(TFakeNode* ANode) {
    auto& list = SiblingsOf(ANode);
    auto it = std::find_if(list.begin(), list.end(), [&](auto& n) { return n.get() == ANode; });
    std::unique_ptr<TFakeNode> node = std::move(*it);
    list.erase(it);
    return node;
  }
  // The objects of the nodes below ANode (the roots for nil), in display order.
  std::vector<TV_Vorlix*> Shown(TVE_TreeNode ANode = nullptr) {
    std::vector<TV_Vorlix*> objects;
    for (auto& n : ANode ? N(ANode)->Children : Roots)
      objects.push_back(n->Object);
    return objects;
  }

  void BeginUpdate() override { ++OpenUpdates, Calls << "Begin"; }
  void EndUpdate() override { --OpenUpdates, Calls << "End"; }
  void Clear() override { Roots.clear(); }
  TVE_TreeNode Add(TV_Vorlix* AObject, TVE_TreeNode AParentNode, TVE_TreeNode ASiblingNode,
                   const QString& ACaption, const QString& /*ADetails*/, qint32 AImageIndex,
                   qint32 AStateIndex, bool AHasChildren) override {
    Calls << "Add " + ACaption;
    auto node = std::make_unique<TFakeNode>();
    node->Object = AObject;
    node->Parent = N(AParentNode);
    node->Caption = ACaption;
    node->Image = AImageIndex;
    node->State = AStateIndex;
    node->HasChildren = AHasChildren;
    TFakeNode* raw = node.get();
    auto& list = AParentNode ? N(AParentNode)->Children : Roots;
    auto at =
        std::find_if(list.begin(), list.end(), [&](auto& n) { return n.get() == N(ASiblingNode); });
    list.insert(at, std::move(node));
    return raw;
  }
  void Delete(TVE_TreeNode ANode) override {
    Calls << "Delete " + N(ANode)->Caption;
    (void)Detach(N(ANode));
  }
  void DeleteChildren(TVE_TreeNode ANode) override { N(ANode)->Children.clear(); }
  qint32 ChildCount(TVE_TreeNode ANode) override {
    return static_cast<qint32>(N(ANode)->Children.size());
  }
  void Expand(TVE_TreeNode ANode, bool ARecurse) override {
    N(ANode)->Expanded = true;
    Calls << QStringLiteral("Expand %1 %2").arg(N(ANode)->Caption).arg(ARecurse ? 1 : 0);
  }
  void Collapse(TVE_TreeNode ANode, bool /*ARecurse*/) override { N(ANode)->Expanded = false; }
  void Select(TVE_TreeNode ANode, bool AValue) override {
    N(ANode)->Selected = AValue;
    Calls << QStringLiteral("Select %1 %2").arg(N(ANode)->Caption).arg(AValue ? 1 : 0);
  }
  TV_Vorlix* SelectedObjectClass(const TV_ClassInfo* AClass) override {
    std::function<TV_Vorlix*(std::vector<std::unique_ptr<TFakeNode>>&)> find =
        [&](std::vector<std::unique_ptr<TFakeNode>>& AList) -> TV_Vorlix* {
      for (auto& n : AList) {
        if (n->Selected && n->Object->InheritsFrom(AClass)) return n->Object;
        if (TV_Vorlix* found = find(n->Children)) return found;
      }
      return nullptr;
    };
    return find(Roots);
  }
  bool IsSelected(TVE_TreeNode ANode) override { return N(ANode)->Selected; }
  bool IsExpanded(TVE_TreeNode ANode) override { return N(ANode)->Expanded; }
  void SetCaption(TVE_TreeNode ANode, const QString& AText) override { N(ANode)->Caption = AText; }
  void SetNodeData(TVE_TreeNode ANode, TV_Vorlix* AData) override { N(ANode)->Object = AData; }
  void SetImageIndex(TVE_TreeNode ANode, qint32 AIndex) override {
    N(ANode)->Image = AIndex;
    Calls << QStringLiteral("Image %1 %2").arg(N(ANode)->Caption).arg(AIndex);
  }
  void SetStateIndex(TVE_TreeNode ANode, qint32 AIndex) override { N(ANode)->State = AIndex; }
  qint32 GetStateIndex(TVE_TreeNode ANode) override { return N(ANode)->State; }
  void SetHasChildren(TVE_TreeNode ANode, bool AValue) override { N(ANode)->HasChildren = AValue; }
  void MoveTo(TVE_TreeNode ASourceNode, TVE_TreeNode ADestinationNode,
              TVorlixNodeAttachMode AMode) override {
    TFakeNode* destination = N(ADestinationNode);
    std::unique_ptr<TFakeNode> node = Detach(N(ASourceNode));
    using M = TVorlixNodeAttachMode;
    const bool asChild = AMode == M::vnam_AddChild || AMode == M::vnam_AddChildFirst;
    node->Parent = asChild ? destination : destination->Parent;
    auto& list = asChild ? destination->Children : SiblingsOf(destination);
    auto at = list.end();
    if (AMode == M::vnam_AddFirst || AMode == M::vnam_AddChildFirst) at = list.begin();
    if (AMode == M::vnam_Insert)
      at = std::find_if(list.begin(), list.end(), [&](auto& n) { return n.get() == destination; });
    list.insert(at, std::move(node));
  }
  QPoint ScreenPosition(TVE_TreeNode /*ANode*/) override { return QPoint(10, 20); }
  void RefreshNodeNames() override { Calls << "RefreshNodeNames"; }
  void RefreshDetailTexts() override { Calls << "RefreshDetailTexts"; }
};

struct TFakeItem {
  TV_Object* Object = nullptr;
  QString Caption;
  QString SubItem;
  qint32 Image = -1;
  bool Selected = false;
};

class TFakeListHandler : public TVE_CustomListViewHandler {
public:
  std::vector<std::unique_ptr<TFakeItem>> Items;
  qint32 OpenUpdates = 0;

  static TFakeItem* I(TVE_ListItem AItem) { return static_cast<TFakeItem*>(AItem); }
  std::vector<TV_Object*> Shown() const {
    std::vector<TV_Object*> objects;
    for (auto& i : Items)
      objects.push_back(i->Object);
    return objects;
  }
  QStringList Captions() const {
    QStringList captions;
    for (auto& i : Items)
      captions << i->Caption;
    return captions;
  }
  void SelectAt(std::initializer_list<qint32> AIndexes) {
    UnSelectAll();
    for (qint32 i : AIndexes)
      Items[static_cast<size_t>(i)]->Selected = true;
  }
  TIntegerList SelectedIndexes() const {
    TIntegerList indexes;
    for (size_t i = 0; i < Items.size(); ++i) {
      if (Items[i]->Selected) indexes << static_cast<qint32>(i);
    }
    return indexes;
  }

  void BeginUpdate() override { ++OpenUpdates; }
  void EndUpdate() override { --OpenUpdates; }
  TVE_ListItem Add(TV_Object* AObject, qint32 AInsertIndex, const QString& ACaption,
                   const QString& /*ADetails*/, qint32 AImageIndex) override {
    auto item = std::make_unique<TFakeItem>();
    item->Object = AObject;
    item->Caption = ACaption;
    item->Image = AImageIndex;
    TFakeItem* raw = item.get();
    Items.insert(AInsertIndex < 0 ? Items.end() : Items.begin() + AInsertIndex, std::move(item));
    return raw;
  }
  void AddSubItems(TVE_ListItem AItem, const QString& AFirstText, const QString&) override {
    I(AItem)->SubItem = AFirstText;
  }
  void SetImageIndex(TVE_ListItem AItem, qint32 AIndex) override { I(AItem)->Image = AIndex; }
  qint32 GetImageIndex(TVE_ListItem AItem) override { return I(AItem)->Image; }
  void Clear() override { Items.clear(); }
  bool IsSelected(TVE_ListItem AItem) override { return I(AItem)->Selected; }
  void Select(TVE_ListItem AItem, bool AValue) override { I(AItem)->Selected = AValue; }
  void GetSelectedClasses(QList<TV_Object*>& AList) override {
    for (auto& i : Items) {
      if (i->Selected) AList << i->Object;
    }
  }
  bool IsVisible(TVE_ListItem) override { return true; }
  void DeleteItems(const QList<TVE_ListItem>& AItems) override {
    std::erase_if(Items, [&](auto& i) { return AItems.contains(i.get()); });
  }
  void UnSelectAll() override {
    for (auto& i : Items)
      i->Selected = false;
  }
  bool GetMovedItems(qint32 /*ADestinationIndex*/, TIntegerList& AList) override {
    AList = SelectedIndexes();
    return !AList.isEmpty();
  }
  void SelectMovedItems(qint32 ANewPosition, const TIntegerList& AList) override {
    UnSelectAll();
    for (qint32 i = 0; i < AList.size(); ++i)
      Items[static_cast<size_t>(ANewPosition + i)]->Selected = true;
  }
  void AddDescItem(const QString&, const QString&, TObject*) override {}
  void AddDescItems(const QStringList&) override {}
};

// ---------------------------------------------------------------------------
// Classes

// A named node whose items are nodes again; it counts the hooks it receives.
class TVClass_ViewNode : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ViewNode, TV_Vorlix)
public:
  QString GetUserClassName() const override { return GetPVString(1); }
  void SetUserClassName(const QString& AValue) override {
    SetPVString(1, AValue.isEmpty() ? QStringLiteral("unnamed") : AValue);
  }
  qint32 GetImageIndex() const override { return GetPVBoolean(2) ? 11 : 10; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override {
    inherited::GetCollectionClassInfo(AOptions);
    AOptions.CollectionClass = &TVClass_ViewNode::StaticClass();
  }
  void AfterAddCollectionItem(qint32 AIndex) override { AddedAt << AIndex; }
  void AfterUserAddCollectionItem() override { ++UserAdded; }
  void AfterUserDuplicateCollectionItem(const TV_Vorlix* ASourceClass) override {
    DuplicatedFrom = ASourceClass;
  }
  bool ExportVorlixClass() override;

  QList<qint32> AddedAt;
  qint32 UserAdded = 0;
  const TV_Vorlix* DuplicatedFrom = nullptr;

protected:
  void InitClassProperties() override {
    inherited::InitClassProperties();
    LoadClassCollection<TVClass_ViewNode>();
  }
};
// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_ViewNode, TV_Vorlix, {
  // ident  type                       default  JSON key
  {1,       VType<TV_PropertyString>,  "",      "Name"},
  {2,       VType<TV_PropertyByte>,    false,   "Active"},
})
// clang-format on

// A pure collection of nodes, so that list places and view places coincide,
// with the collection-level hooks scripted by the test.
class TVClass_ViewList : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ViewList, TV_Vorlix)
public:
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override {
    inherited::GetCollectionClassInfo(AOptions);
    AOptions.CollectionClass = &TVClass_ViewNode::StaticClass();
  }
  bool ListViewUI_AddFirst() const override { return AddFirst; }
  bool EnableDeleteCollectionItem(TV_Object* AItem) override { return AItem != NotEnabled; }
  bool CanDeleteCollectionItem(TV_Object* AItem, QString& AMessageText) override {
    AMessageText.clear();
    if (AItem != Refused) return true;
    AMessageText = RefusalText;
    return false;
  }
  void AfterDeleteCollectionItem(quint16 AItemClassGUID) override {
    DeletedGUIDs << AItemClassGUID;
  }

  bool AddFirst = false;
  TV_Object* NotEnabled = nullptr;
  TV_Object* Refused = nullptr;
  QString RefusalText;
  QList<quint16> DeletedGUIDs;
  QStringList Exported;

protected:
  void InitClassProperties() override {
    inherited::InitClassProperties();
    LoadClassCollection<TVClass_ViewNode>();
  }
};
VORLIX_IMPLEMENT_CLASS(TVClass_ViewList, TV_Vorlix, {})

bool TVClass_ViewNode::ExportVorlixClass() {
  if (ParentVorlix && ParentVorlix->Is<TVClass_ViewList>())
    static_cast<TVClass_ViewList*>(ParentVorlix)->Exported << GetUserClassName();
  return true;
}

// A folder with a declared settings child (no sort position) and node items.
class TVClass_ViewFolder : public TVClass_ViewNode {
  VORLIX_CLASS(TVClass_ViewFolder, TVClass_ViewNode)
};
// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_ViewFolder, TVClass_ViewNode, {
  // ident  type                       default  JSON key
  {3,       VType<TVClass_ViewNode>,   {},      "Settings"},
})
// clang-format on

// A list of bare texts: every item is an entry of the list view.
class TVClass_ViewTexts : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ViewTexts, TV_Vorlix)
public:
  void ListViewUI_AddClasses(TVorlixObjectRefCollection<TV_Object>& AList) override {
    for (TV_Object* item : *this)
      AList.Add(item);
  }
};
VORLIX_IMPLEMENT_CLASS(TVClass_ViewTexts, TV_Vorlix, {})

// Offers a tab list of soil tables.
class TVClass_ViewTables : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ViewTables, TV_Vorlix)
public:
  void TabList_AddListItems(TV_Vorlix*, qint32, QStringList& AList) override {
    TabList_AddListItem(AList, "Sand [SA]", 5);
    TabList_AddListItem(AList, "Clay [CL]", 7);
  }
};
VORLIX_IMPLEMENT_CLASS(TVClass_ViewTables, TV_Vorlix, {})

TVClass_ViewNode* AddNode(TV_Vorlix* AParent, const QString& AName) {
  auto* node = static_cast<TVClass_ViewNode*>(AParent->AddClassToCollection<TVClass_ViewNode>());
  node->SetPVString(1, AName);
  return node;
}

std::vector<TV_Vorlix*> Items(const TV_Vorlix* AObject) {
  std::vector<TV_Vorlix*> items;
  for (TV_Object* item : *AObject) {
    auto* child = item->Is<TV_Vorlix>() ? static_cast<TV_Vorlix*>(item) : nullptr;
    if (child && child->SortID != 0) items.push_back(child);
  }
  return items;
}

std::vector<qint32> SortIDs(const TV_Vorlix* AObject) {
  std::vector<qint32> ids;
  for (const TV_Vorlix* item : Items(AObject))
    ids.push_back(item->SortID);
  return ids;
}

std::vector<TV_Object*> AsObjects(const std::vector<TV_Vorlix*>& AItems) {
  return std::vector<TV_Object*>(AItems.begin(), AItems.end());
}

// The view shows exactly the items of each connected object, in list order,
// and each shown object is linked to the node that shows it.
void ExpectInStep(TV_Vorlix* AObject, TFakeTreeHandler& AView) {
  ASSERT_TRUE(AObject->TreeViewUI_HasConnection());
  EXPECT_EQ(AView.Shown(AObject->TreeViewUI_TreeNode()), Items(AObject))
      << AObject->UserClassName().toStdString();
  for (TV_Vorlix* item : Items(AObject)) {
    ASSERT_TRUE(item->TreeViewUI_HasConnection());
    EXPECT_EQ(TFakeTreeHandler::N(item->TreeViewUI_TreeNode())->Object, item);
    ExpectInStep(item, AView);
  }
}

void ExpectUnconnectedBelow(TV_Vorlix* AObject) {
  EXPECT_FALSE(AObject->TreeViewUI_HasConnection());
  for (TV_Object* item : *AObject) {
    if (item->Is<TV_Vorlix>()) ExpectUnconnectedBelow(static_cast<TV_Vorlix*>(item));
  }
}

// Answers message dialogs headlessly and keeps what they showed.
class TRecordingHost : public TVorlixMessageDialogHost {
public:
  explicit TRecordingHost(QList<TVorlixMessageDialogRequest>& AShown) : FShown(AShown) {}
  quint16 Execute(const TVorlixMessageDialogRequest& ARequest) override {
    FShown << ARequest;
    return mrOk;
  }

private:
  QList<TVorlixMessageDialogRequest>& FShown;
};

class ListViewFixture : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureRegistered(&TVClass_ViewNode::StaticClass(), 1951);
    for (const char* name : {"a", "b", "c", "d", "e"})
      AddNode(List.get(), name);
    List->ListViewUI_Build(&View);
  }
  std::vector<TV_Vorlix*> ListItems() const { return Items(List.get()); }

  std::unique_ptr<TVClass_ViewList> List = TV_Vorlix::CreateRoot<TVClass_ViewList>();
  TFakeListHandler View;
};

} // namespace

// ---------------------------------------------------------------------------
// Tree view

TEST(TreeView, AnObjectNeverAddedToATreeDoesNothing) {
  TFakeTreeHandler view;
  auto root = TV_Vorlix::CreateRoot<TVClass_ViewFolder>();
  root->TreeViewUI_AddRootClassNode(&view);
  auto loose = TV_Vorlix::CreateRoot<TVClass_ViewNode>();
  auto* child = AddNode(loose.get(), "x");
  const QStringList before = view.Calls;

  loose->TreeViewUI_AddChildClass(child);
  loose->TreeViewUI_SelectNode();
  loose->TreeViewUI_ExpandNode(true);
  loose->TreeViewUI_RefreshImage();
  loose->TreeViewUI_RefreshNodeNames();
  loose->TreeViewUI_MoveTo(root.get(), TVorlixNodeAttachMode::vnam_AddChild);
  loose->TreeViewUI_RemoveClass();
  loose->TreeViewUI_RefreshChildNodes(true);
  EXPECT_EQ(view.Calls, before);
  EXPECT_FALSE(child->TreeViewUI_HasConnection());
  EXPECT_FALSE(loose->TreeViewUI_NodeIsSelected());
  EXPECT_EQ(loose->TreeViewUI_ChildCount(), 0);
  EXPECT_EQ(loose->TreeViewUI_SelectedObjectClass(&TV_Vorlix::StaticClass()), nullptr);
  EXPECT_EQ(loose->TreeViewUI_FindVisibleClass(), nullptr);
  EXPECT_EQ(loose->TreeViewUI_ScreenPosition(), QPoint());
  EXPECT_EQ(loose->ListViewUI_GetImageIndex(), 0);
  EXPECT_EQ(loose->ListViewUI_AddItem(&TVClass_ViewNode::StaticClass(), -1), nullptr);
  EXPECT_FALSE(loose->ListViewUI_DeleteItems());
  EXPECT_FALSE(loose->ListViewUI_EnableDeleteItems());
  EXPECT_EQ(loose->Count(), 3); // two properties and the one child
}

TEST(TreeView, ChildNodesComeInSortOrderAndDeclaredChildrenGetNone) {
  TFakeTreeHandler view;
  auto root = TV_Vorlix::CreateRoot<TVClass_ViewFolder>();
  root->SetPVString(1, "root");
  auto* three = AddNode(root.get(), "three");
  auto* one = AddNode(root.get(), "one");
  auto* two = AddNode(root.get(), "two");
  AddNode(one, "one.1");
  three->SortID = 3;
  one->SortID = 1;
  two->SortID = 2;

  EXPECT_EQ(root->TreeViewUI_AddRootClassTree(&view), nullptr);
  EXPECT_EQ(view.Calls, QStringList({"Begin", "Add root", "Add one", "Add one.1", "Add two",
                                     "Add three", "End"}));
  EXPECT_EQ(view.Shown(root->TreeViewUI_TreeNode()), (std::vector<TV_Vorlix*>{one, two, three}));
  EXPECT_EQ(root->TreeViewUI_ChildCount(), 3);
  EXPECT_FALSE(root->GetChild<TV_Vorlix>(3)->TreeViewUI_HasConnection()); // the settings
  EXPECT_EQ(TFakeTreeHandler::N(one->TreeViewUI_TreeNode())->Image, 10);
  EXPECT_EQ(TFakeTreeHandler::N(one->TreeViewUI_TreeNode())->Caption, "one");

  // A refresh rebuilds the nodes in the same order and expands only this node.
  view.Calls.clear();
  root->TreeViewUI_RefreshChildNodes(true);
  EXPECT_EQ(view.Shown(root->TreeViewUI_TreeNode()), (std::vector<TV_Vorlix*>{one, two, three}));
  EXPECT_TRUE(view.Calls.contains("Expand root 0"));
  EXPECT_EQ(view.OpenUpdates, 0);
  // Rebuilding from a child: the nearest ancestor of the registry number refreshes.
  EnsureRegistered(&TVClass_ViewFolder::StaticClass(), 1952);
  view.Calls.clear();
  one->TreeViewUI_RebuildParentClass(1952);
  EXPECT_TRUE(view.Calls.contains("Add three"));
}

TEST(TreeView, AddDuplicateMoveAndDeleteKeepViewAndObjectsInStep) {
  TFakeTreeHandler view;
  auto root = TV_Vorlix::CreateRoot<TVClass_ViewNode>();
  auto* a = AddNode(root.get(), "a");
  auto* b = AddNode(root.get(), "b");
  auto* c = AddNode(root.get(), "c");
  AddNode(b, "b1");
  root->TreeViewUI_AddRootClassTree(&view);
  ExpectInStep(root.get(), view);

  // Add at the end.
  auto* d = AddNode(root.get(), "d");
  root->TreeViewUI_AddChildClass(d);
  ExpectInStep(root.get(), view);

  // Duplicate b before c, children included.
  auto* bCopy = static_cast<TV_Vorlix*>(root->AddClassCopyToCollection(b));
  root->MoveItem(root->IndexOf(bCopy), root->IndexOf(c));
  root->SetSortIDsByOrder();
  root->TreeViewUI_InsertChildNode(c, bCopy); // the node alone
  EXPECT_EQ(view.Shown(bCopy->TreeViewUI_TreeNode()).size(), 0u);
  bCopy->TreeViewUI_CreateChildNodes();
  ExpectInStep(root.get(), view);
  EXPECT_EQ(view.Shown(bCopy->TreeViewUI_TreeNode()).size(), 1u);

  // Move d before a, and c into a as its first child.
  d->TreeViewUI_MoveTo(a, TVorlixNodeAttachMode::vnam_Insert);
  root->MoveItem(root->IndexOf(d), root->IndexOf(a));
  root->SetSortIDsByOrder();
  ExpectInStep(root.get(), view);
  c->TreeViewUI_MoveTo(a, TVorlixNodeAttachMode::vnam_AddChildFirst);
  a->MoveCollectionItemFrom(root.get(), c);
  a->SetSortIDsByOrder();
  root->SetSortIDsByOrder();
  ExpectInStep(root.get(), view);
  EXPECT_EQ(view.Shown(root->TreeViewUI_TreeNode()), (std::vector<TV_Vorlix*>{d, a, b, bCopy}));

  // Delete b with its child: the node goes and the object is freed.
  root->TreeViewUI_RemoveChildNode(b);
  ExpectInStep(root.get(), view);
  EXPECT_EQ(Items(root.get()), (std::vector<TV_Vorlix*>{d, a, bCopy}));
  EXPECT_TRUE(view.Calls.contains("Delete b"));
}

TEST(TreeView, RemovingNodesLeavesNoObjectLinkedToThem) {
  TFakeTreeHandler view;
  auto root = TV_Vorlix::CreateRoot<TVClass_ViewFolder>();
  auto* a = AddNode(root.get(), "a");
  AddNode(AddNode(a, "a1"), "a1x");
  auto* b = AddNode(root.get(), "b");
  root->TreeViewUI_AddRootClassTree(&view);

  a->TreeViewUI_RemoveClass();
  ExpectUnconnectedBelow(a);
  EXPECT_EQ(view.Shown(root->TreeViewUI_TreeNode()), (std::vector<TV_Vorlix*>{b}));
  EXPECT_EQ(Items(root.get()).size(), 2u); // the object stays

  root->TreeViewUI_DeleteChildNodes();
  EXPECT_FALSE(b->TreeViewUI_HasConnection());
  EXPECT_EQ(root->TreeViewUI_ChildCount(), 0);

  root->TreeViewUI_AddChildNodes();
  EXPECT_EQ(view.Shown(root->TreeViewUI_TreeNode()).size(), 3u); // list order, declared child too
  root->TreeViewUI_RemoveChildNodes();
  EXPECT_EQ(root->Count(), 0);
  EXPECT_TRUE(TFakeTreeHandler::N(root->TreeViewUI_TreeNode())->HasChildren);
  EXPECT_EQ(root->TreeViewUI_ChildCount(), 0);
}

TEST(TreeView, NodeStateFollowsTheObject) {
  TFakeTreeHandler view;
  auto root = TV_Vorlix::CreateRoot<TVClass_ViewFolder>();
  auto* a = AddNode(root.get(), "a");
  auto* b = AddNode(root.get(), "b");
  a->StateIndex = 1;
  root->TreeViewUI_AddRootClassTree(&view);

  // The radio flag among siblings refreshes every sibling's image.
  view.Calls.clear();
  b->SetPVBoolean_ExclusiveInCollection(2, true);
  EXPECT_EQ(view.Calls, QStringList({"Image a 10", "Image b 11"}));

  a->SetPVString(1, "alpha");
  a->TreeViewUI_RefreshNodeName();
  EXPECT_EQ(TFakeTreeHandler::N(a->TreeViewUI_TreeNode())->Caption, "alpha");

  a->TreeViewUI_SetStateIndex(4);
  b->TreeViewUI_SetStateIndex(5); // b has no state image: it keeps -1
  root->TreeViewUI_GetStateIndexes();
  EXPECT_EQ(a->StateIndex, 4);
  EXPECT_EQ(b->StateIndex, -1);

  b->TreeViewUI_SelectNode();
  EXPECT_TRUE(b->TreeViewUI_NodeIsSelected());
  EXPECT_EQ(root->TreeViewUI_SelectedObjectClass(&TVClass_ViewNode::StaticClass()), b);
  EXPECT_EQ(root->TreeViewUI_ScreenPosition(), QPoint(10, 20));
  a->AfterInitEditor();
  EXPECT_TRUE(a->TreeViewUI_NodeIsExpanded());

  // An object without a node finds its nearest shown ancestor.
  auto* hidden = AddNode(a, "hidden");
  EXPECT_EQ(hidden->TreeViewUI_FindVisibleClass(), a);
}

// ---------------------------------------------------------------------------
// List view

TEST_F(ListViewFixture, BuildShowsTheItemsWithSortPositionsInListOrder) {
  EXPECT_EQ(View.Shown(), AsObjects(ListItems()));
  EXPECT_EQ(View.Captions(), QStringList({"a", "b", "c", "d", "e"}));
  EXPECT_EQ(View.OpenUpdates, 0);
  EXPECT_TRUE(ListItems()[0]->ListViewUI_HasConnection());
  ListItems()[0]->ListViewUI_SetImageIndex(4);
  EXPECT_EQ(ListItems()[0]->ListViewUI_GetImageIndex(), 4);
}

TEST_F(ListViewFixture, AddItemAtAnIndexRenumbersTheSortPositions) {
  TV_Vorlix* added = List->ListViewUI_AddItem(&TVClass_ViewNode::StaticClass(), 2);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(List->IndexOf(added), 2);
  EXPECT_EQ(SortIDs(List.get()), (std::vector<qint32>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(added->UserClassName(), "unnamed"); // named by the class on adding
  EXPECT_EQ(View.Captions(), QStringList({"a", "b", "unnamed", "c", "d", "e"}));
  EXPECT_EQ(View.SelectedIndexes(), TIntegerList({2}));
  EXPECT_EQ(static_cast<TVClass_ViewNode*>(added)->AddedAt, QList<qint32>({List->IndexOf(added)}));
  EXPECT_EQ(static_cast<TVClass_ViewNode*>(added)->UserAdded, 1);

  // A place outside the list is refused before anything changes.
  EXPECT_THROW(List->ListViewUI_AddItem(&TVClass_ViewNode::StaticClass(), 99),
               EArgumentOutOfRangeException);
  EXPECT_EQ(ListItems().size(), 6u);
  EXPECT_EQ(View.Items.size(), 6u);
}

TEST_F(ListViewFixture, AddItemFirstOrAsACopy) {
  auto source = TV_Vorlix::CreateRoot<TVClass_ViewNode>();
  source->SetPVString(1, "template");
  AddNode(source.get(), "inner");
  List->AddFirst = true;
  TV_Vorlix* added = List->ListViewUI_AddItem(&TVClass_ViewNode::StaticClass(), -1, source.get());
  EXPECT_EQ(List->IndexOf(added), 0);
  EXPECT_EQ(Items(added).size(), 1u);
  // The others keep their order in the list and in the view.
  EXPECT_EQ(View.Captions(), QStringList({"template", "a", "b", "c", "d", "e"}));
  EXPECT_EQ(View.Shown(), AsObjects(ListItems()));
  EXPECT_EQ(SortIDs(List.get()), (std::vector<qint32>{1, 2, 3, 4, 5, 6}));

  TV_Vorlix* copy = List->ListViewUI_DuplicateItem(ListItems()[3], false);
  EXPECT_EQ(List->IndexOf(copy), 0);
  EXPECT_EQ(View.Captions(), QStringList({"c", "template", "a", "b", "c", "d", "e"}));
  EXPECT_EQ(View.Shown(), AsObjects(ListItems()));
}

TEST_F(ListViewFixture, DuplicateAppendsACopyAndSelectsIt) {
  TV_Vorlix* b = ListItems()[1];
  AddNode(b, "b.1");
  TV_Vorlix* copy = List->ListViewUI_DuplicateItem(b, true);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(ListItems().back(), copy);
  EXPECT_EQ(copy->SortID, List->Count());
  EXPECT_TRUE(copy->Compare_ClassIdenticalWith(b));
  EXPECT_EQ(View.Shown().back(), copy);
  EXPECT_EQ(View.SelectedIndexes(), TIntegerList({5}));
  EXPECT_EQ(static_cast<TVClass_ViewNode*>(copy)->DuplicatedFrom, b);
  EXPECT_EQ(static_cast<TVClass_ViewNode*>(copy)->UserAdded, 1);
  EXPECT_EQ(static_cast<TVClass_ViewNode*>(Items(copy)[0])->UserAdded, 1);
}

TEST(ListView, MovingItemsReordersListAndView) {
  auto list = TV_Vorlix::CreateRoot<TVClass_ViewList>();
  TFakeListHandler view;
  for (const char* name : {"a", "b", "c", "d", "e"})
    AddNode(list.get(), name);
  list->ListViewUI_Build(&view);

  view.SelectAt({3, 4});
  EXPECT_FALSE(list->ListViewUI_UpItems(0));
  EXPECT_FALSE(list->ListViewUI_DownItems(-1));
  EXPECT_FALSE(list->ListViewUI_DragItems(-1));
  EXPECT_EQ(view.Captions(), QStringList({"a", "b", "c", "d", "e"}));

  EXPECT_TRUE(list->ListViewUI_UpItems(3));
  EXPECT_EQ(view.Captions(), QStringList({"a", "b", "d", "e", "c"}));
  EXPECT_EQ(view.Shown(), AsObjects(Items(list.get())));
  EXPECT_EQ(SortIDs(list.get()), (std::vector<qint32>{1, 2, 3, 4, 5}));
  EXPECT_EQ(view.SelectedIndexes(), TIntegerList({2, 3}));

  view.UnSelectAll();
  EXPECT_FALSE(list->ListViewUI_DragItems(0)); // nothing selected
}

TEST_F(ListViewFixture, DeleteSkipsARefusedItemAndTellsWhyOnce) {
  QList<TVorlixMessageDialogRequest> shown;
  std::unique_ptr<TVorlixMessageDialogHost> previous = TVorlixUIBridge::TakeMessageDialogHost();
  TVorlixUIBridge::SetMessageDialogHost(std::make_unique<TRecordingHost>(shown));
  TSilentModeScope loud(false);

  // b is also shown in a tree: its node must go with it.
  TFakeTreeHandler tree;
  List->TreeViewUI_AddRootClassTree(&tree);
  TV_Vorlix* b = ListItems()[1];
  TV_Vorlix* d = ListItems()[3];
  List->Refused = d;
  List->RefusalText = "d is in use";
  View.SelectAt({1, 3});
  EXPECT_TRUE(List->ListViewUI_EnableDeleteItems());
  List->NotEnabled = b;
  EXPECT_FALSE(List->ListViewUI_EnableDeleteItems());

  EXPECT_TRUE(List->ListViewUI_DeleteItems());
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].Text, "d is in use");
  EXPECT_EQ(shown[0].Caption, LoadResText(1086));
  EXPECT_EQ(shown[0].DlgType, mtWarning);
  EXPECT_EQ(View.Captions(), QStringList({"a", "c", "d", "e"}));
  EXPECT_EQ(View.Shown(), AsObjects(ListItems()));
  EXPECT_EQ(SortIDs(List.get()), (std::vector<qint32>{1, 2, 3, 4}));
  EXPECT_EQ(List->DeletedGUIDs, QList<quint16>({1951}));
  EXPECT_EQ(tree.Shown(List->TreeViewUI_TreeNode()).size(), 4u);
  EXPECT_TRUE(tree.Calls.contains("Delete b"));

  // A refusal without a text is silent and deletes nothing.
  List->RefusalText.clear();
  View.SelectAt({2});
  EXPECT_FALSE(List->ListViewUI_DeleteItems());
  EXPECT_EQ(shown.size(), 1);
  EXPECT_EQ(List->DeletedGUIDs.size(), 1);

  TVorlixUIBridge::SetMessageDialogHost(std::move(previous));
}

TEST_F(ListViewFixture, ExportGoesThroughTheSelectedItemsInOrder) {
  View.SelectAt({4, 0});
  List->ListViewUI_ExportItems();
  EXPECT_EQ(List->Exported, QStringList({"a", "e"}));
}

TEST(ListView, DescriptionListFiltersByTextIgnoringCase) {
  auto list = TV_Vorlix::CreateRoot<TVClass_ViewNode>();
  TFakeListHandler view;
  for (const char* name : {"Sand", "Clay", "sandy silt"})
    AddNode(list.get(), name);
  list->ListViewUI_BuildDesc(&view, 1, "SAND");
  EXPECT_EQ(view.Captions(), QStringList({"Sand", "sandy silt"}));
  EXPECT_EQ(view.Items[1]->SubItem, "sandy silt");
  list->ListViewUI_BuildDesc(&view, 1, QString());
  EXPECT_EQ(view.Items.size(), 3u);
  for (TV_Vorlix* item : Items(list.get()))
    EXPECT_TRUE(item->ListViewUI_HasConnection());
}

TEST(ListView, PropertyItemsShowTheirValue) {
  auto texts = TV_Vorlix::CreateRoot<TVClass_ViewTexts>();
  for (const char* text : {"one", "two"}) {
    auto* property = static_cast<TV_PropertyString*>(
        texts->AddPropertyCollectionItem(&TV_PropertyString::StaticClass(), -1));
    property->SetValue(text);
  }
  TFakeListHandler view;
  texts->ListViewUI_Build(&view);
  EXPECT_EQ(view.Captions(), QStringList({"one", "two"}));
  EXPECT_EQ(view.Items[0]->Image, -1);

  // Deleting a property entry rebuilds the list, so no entry outlives its value.
  view.SelectAt({0});
  EXPECT_TRUE(texts->ListViewUI_DeleteItems());
  EXPECT_EQ(view.Captions(), QStringList({"two"}));
  EXPECT_EQ(texts->Count(), 1);
}

TEST(TabList, DataSourceFoundByTagOrNameOrAppended) {
  auto tables = TV_Vorlix::CreateRoot<TVClass_ViewTables>();
  struct TCase {
    QString DataSource;
    TSelectTableOptions Options;
    qint32 Index;
    QString Line;
  };
  for (const TCase& tc : {TCase{"CL", {}, 1, "7\tClay [CL]"},
                          TCase{"Sand [SA]", TSelectTableOption::tselt_ByName, 0, "5\tSand [SA]"},
                          TCase{"Gravel", TSelectTableOption::tselt_ByName, -1, ""},
                          TCase{"GR", {}, 2, "3\t[GR]"}, TCase{"", {}, 0, "5\tSand [SA]"}}) {
    SCOPED_TRACE(tc.DataSource.toStdString());
    QStringList list;
    QString full = "stale";
    EXPECT_EQ(tables->TabList_BuildList(nullptr, 0, 3, tc.Options, &list, tc.DataSource, full),
              tc.Index);
    EXPECT_EQ(full, tc.Line);
  }
  QString full;
  EXPECT_EQ(tables->TabList_BuildList(nullptr, 0, 3, {}, nullptr, "XX", full), 2);
  EXPECT_EQ(full, "3\t[XX]");
  QStringList list;
  TV_Vorlix::TabList_AddListItem(list, "Negative", -1);
  EXPECT_EQ(list, QStringList({"65535\tNegative"}));
}

TEST(ViewHooks, BaseBehaviour) {
  auto object = TV_Vorlix::CreateRoot<TV_Vorlix>();
  object->SetHelpClassID(77);
  QList<TV_VorlixClass> classes;
  EXPECT_EQ(object->ListViewUI_SelectNewClass(classes), LoadResText(1084));
  EXPECT_EQ(object->GetFrameClass(nullptr), &TV_Vorlix::StaticClass());
  EXPECT_EQ(object->GetHelpClassID(nullptr), 77);
  bool allow = false;
  object->TreeViewUI_HandleExpandingEvent(allow);
  EXPECT_TRUE(allow);
  QString hint = "old";
  EXPECT_FALSE(object->BuildParameterTree(nullptr, 0, nullptr, hint));
  EXPECT_TRUE(hint.isEmpty());
  QString message = "old";
  EXPECT_TRUE(object->CanDeleteCollectionItem(nullptr, message));
  EXPECT_TRUE(message.isEmpty());
}
