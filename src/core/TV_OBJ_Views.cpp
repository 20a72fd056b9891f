// How persistent objects show themselves in tree and list views: the links to
// their nodes and items, the operations that drive the view handlers, the
// steps of adding, duplicating, moving and deleting collection items, and tab
// lists.
#include "core/TV_OBJ.h"

#include "core/VorlixResText.h"
#include "ui/VE_CustomListViewHandler.h"
#include "ui/VE_CustomTreeViewHandler.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"
#include "util/VorlixMessages.h"

namespace {

// The handler's update bracket, closed also when a hook raises.
template <class THandler> class TUpdateBracket {
public:
  explicit TUpdateBracket(THandler* AHandler) : FHandler(AHandler) { FHandler->BeginUpdate(); }
  ~TUpdateBracket() { FHandler->EndUpdate(); }
  TUpdateBracket(const TUpdateBracket&) = delete;
  TUpdateBracket& operator=(const TUpdateBracket&) = delete;

private:
  THandler* FHandler;
};

} // namespace

// ---------------------------------------------------------------------------
// Tree view

void TV_Vorlix::TreeViewUI_AddClass(TVE_CustomTreeViewHandler* ATreeViewHandler,
                                    TVE_TreeNode AParentNode, TVE_TreeNode ASiblingNode) {
  if (!ATreeViewHandler) return;
  FTreeViewHandler = ATreeViewHandler;
  FTreeNodeUI =
      ATreeViewHandler->Add(this, AParentNode, ASiblingNode, GetUserClassName(), GetDetails(),
                            GetImageIndex(), StateIndex, GetTreeViewUI_NodeHasChildren());
}

void TV_Vorlix::TreeViewUI_AddRootClassNode(TVE_CustomTreeViewHandler* ATreeViewHandler) {
  if (!ATreeViewHandler) return;
  FTreeViewHandler = ATreeViewHandler;
  TUpdateBracket bracket(ATreeViewHandler);
  TreeViewUI_AddClass(ATreeViewHandler, nullptr, nullptr);
}

TV_Vorlix* TV_Vorlix::TreeViewUI_AddRootClassTree(TVE_CustomTreeViewHandler* ATreeViewHandler) {
  if (!ATreeViewHandler) return nullptr;
  FTreeViewHandler = ATreeViewHandler;
  {
    TUpdateBracket bracket(ATreeViewHandler);
    TreeViewUI_AddClass(ATreeViewHandler, nullptr, nullptr);
    TreeViewUI_CreateChildNodes();
  }
  return TreeViewUI_DefaultClass();
}

void TV_Vorlix::TreeViewUI_AddChildClass(TV_Vorlix* AChildClass) {
  if (!AChildClass || !TreeViewUI_HasConnection()) return;
  AChildClass->TreeViewUI_AddClass(FTreeViewHandler, FTreeNodeUI, nullptr);
  AChildClass->TreeViewUI_CreateChildNodes();
}

void TV_Vorlix::TreeViewUI_AddChildNode(TV_Vorlix* AChildClass, TV_Vorlix* AViewParent) {
  TV_Vorlix* under = AViewParent ? AViewParent : this;
  if (!AChildClass || !under->TreeViewUI_HasConnection()) return;
  AChildClass->TreeViewUI_AddClass(under->FTreeViewHandler, under->FTreeNodeUI, nullptr);
}

void TV_Vorlix::TreeViewUI_InsertChildNode(TV_Vorlix* ASiblingClass, TV_Vorlix* AChildClass) {
  if (!AChildClass || !TreeViewUI_HasConnection()) return;
  TVE_TreeNode sibling = ASiblingClass && ASiblingClass->TreeViewUI_HasConnection()
                             ? ASiblingClass->FTreeNodeUI
                             : nullptr;
  AChildClass->TreeViewUI_AddClass(FTreeViewHandler, FTreeNodeUI, sibling);
}

void TV_Vorlix::TreeViewUI_AddChildNodes(TV_Vorlix* AViewParent) {
  if (Count() == 0 || !TreeViewUI_HasConnection()) return;
  TUpdateBracket bracket(FTreeViewHandler);
  for (TV_Object* item : *this) {
    if (TV_Vorlix* child = AsVorlix(item)) TreeViewUI_AddChildNode(child, AViewParent);
  }
}

void TV_Vorlix::TreeViewUI_RemoveChildNode(TV_Vorlix* AChildClass) {
  if (!AChildClass) return;
  if (AChildClass->TreeViewUI_HasConnection()) AChildClass->TreeViewUI_RemoveClass();
  FreeI(AChildClass);
}

void TV_Vorlix::TreeViewUI_RemoveChildNodes() {
  if (TreeViewUI_HasConnection()) {
    TreeViewUI_ClearChildsConnection();
    FTreeViewHandler->DeleteChildren(FTreeNodeUI);
    FTreeViewHandler->SetHasChildren(FTreeNodeUI, true);
  }
  FreeAll();
}

void TV_Vorlix::TreeViewUI_DeleteChildNodes() {
  if (!TreeViewUI_HasConnection()) return;
  TreeViewUI_ClearChildsConnection();
  FTreeViewHandler->DeleteChildren(FTreeNodeUI);
}

void TV_Vorlix::TreeViewUI_RemoveClass() {
  if (!TreeViewUI_HasConnection()) return;
  FTreeViewHandler->Delete(FTreeNodeUI);
  TreeViewUI_ClearConnection();
}

void TV_Vorlix::TreeViewUI_ClearConnection() {
  FTreeViewHandler = nullptr;
  FTreeNodeUI = nullptr;
  TreeViewUI_ClearChildsConnection();
}

void TV_Vorlix::TreeViewUI_ClearChildsConnection() {
  for (TV_Object* item : *this) {
    if (TV_Vorlix* child = AsVorlix(item)) child->TreeViewUI_ClearConnection();
  }
}

void TV_Vorlix::TreeViewUI_SelectNode() {
  if (TreeViewUI_HasConnection()) FTreeViewHandler->Select(FTreeNodeUI, true);
}

void TV_Vorlix::TreeViewUI_ReSelectNode() {
  if (!TreeViewUI_HasConnection()) return;
  FTreeViewHandler->Select(FTreeNodeUI, false);
  FTreeViewHandler->Select(FTreeNodeUI, true);
}

bool TV_Vorlix::TreeViewUI_NodeIsSelected() const {
  return TreeViewUI_HasConnection() && FTreeViewHandler->IsSelected(FTreeNodeUI);
}

bool TV_Vorlix::TreeViewUI_NodeIsExpanded() const {
  return TreeViewUI_HasConnection() && FTreeViewHandler->IsExpanded(FTreeNodeUI);
}

void TV_Vorlix::TreeViewUI_AsTopItem() {
  if (TreeViewUI_HasConnection()) FTreeViewHandler->AsTopItem(FTreeNodeUI);
}

void TV_Vorlix::TreeViewUI_ExpandNode(bool ARecurse) {
  if (TreeViewUI_HasConnection()) FTreeViewHandler->Expand(FTreeNodeUI, ARecurse);
}

void TV_Vorlix::TreeViewUI_CollapseNode(bool ARecurse) {
  if (TreeViewUI_HasConnection()) FTreeViewHandler->Collapse(FTreeNodeUI, ARecurse);
}

void TV_Vorlix::TreeViewUI_SetStateIndex(qint32 AIdx) {
  if (TreeViewUI_HasConnection()) FTreeViewHandler->SetStateIndex(FTreeNodeUI, AIdx);
}

void TV_Vorlix::TreeViewUI_SetHasChildren(bool AValue) {
  if (TreeViewUI_HasConnection()) FTreeViewHandler->SetHasChildren(FTreeNodeUI, AValue);
}

qint32 TV_Vorlix::TreeViewUI_ChildCount() const {
  return TreeViewUI_HasConnection() ? FTreeViewHandler->ChildCount(FTreeNodeUI) : 0;
}

void TV_Vorlix::TreeViewUI_RefreshNodeNames() {
  if (TreeViewUI_HasConnection()) FTreeViewHandler->RefreshNodeNames();
}

void TV_Vorlix::TreeViewUI_RefreshDetailTexts() {
  if (TreeViewUI_HasConnection()) FTreeViewHandler->RefreshDetailTexts();
}

void TV_Vorlix::TreeViewUI_RefreshImage() {
  if (TreeViewUI_HasConnection()) FTreeViewHandler->SetImageIndex(FTreeNodeUI, GetImageIndex());
}

void TV_Vorlix::TreeViewUI_RefreshDetailText() {
  if (TreeViewUI_HasConnection()) FTreeViewHandler->SetDetailText(FTreeNodeUI, GetDetails());
}

void TV_Vorlix::TreeViewUI_BeginUpdate() {
  if (TreeViewUI_HasConnection()) FTreeViewHandler->BeginUpdate();
}

void TV_Vorlix::TreeViewUI_EndUpdate() {
  if (TreeViewUI_HasConnection()) FTreeViewHandler->EndUpdate();
}

void TV_Vorlix::TreeViewUI_RebuildParentClass(qint32 AVorlixClassGUID) {
  if (!TreeViewUI_HasConnection()) return;
  if (TV_Vorlix* ancestor = GetParentClass(AVorlixClassGUID))
    ancestor->TreeViewUI_RefreshChildNodes(true);
}

void TV_Vorlix::TreeViewUI_GetStateIndexes() {
  if (StateIndex != -1 && TreeViewUI_HasConnection())
    StateIndex = FTreeViewHandler->GetStateIndex(FTreeNodeUI);
  for (TV_Object* item : *this) {
    if (TV_Vorlix* child = AsVorlix(item)) child->TreeViewUI_GetStateIndexes();
  }
}

TV_Vorlix* TV_Vorlix::TreeViewUI_FindVisibleClass() {
  for (TV_Vorlix* v = this; v; v = v->ParentVorlix) {
    if (v->TreeViewUI_HasConnection()) return v;
  }
  return nullptr;
}

TV_Vorlix* TV_Vorlix::TreeViewUI_SelectedObjectClass(TV_VorlixClass AObjectClass) const {
  return TreeViewUI_HasConnection() ? FTreeViewHandler->SelectedObjectClass(AObjectClass) : nullptr;
}

void TV_Vorlix::TreeViewUI_MoveTo(TV_Vorlix* ADestination, TVorlixNodeAttachMode AMode) {
  if (!ADestination || !TreeViewUI_HasConnection() || !ADestination->TreeViewUI_HasConnection())
    return;
  FTreeViewHandler->MoveTo(FTreeNodeUI, ADestination->FTreeNodeUI, AMode);
}

QPoint TV_Vorlix::TreeViewUI_ScreenPosition() const {
  return TreeViewUI_HasConnection() ? FTreeViewHandler->ScreenPosition(FTreeNodeUI) : QPoint();
}

void TV_Vorlix::TreeViewUI_RefreshChildNodes(bool AWithExpand) {
  if (!TreeViewUI_HasConnection()) return;
  TVE_CustomTreeViewHandler* handler = FTreeViewHandler;
  TUpdateBracket bracket(handler);
  TreeViewUI_DeleteChildNodes();
  TreeViewUI_CreateChildNodes();
  if (AWithExpand) TreeViewUI_ExpandNode(false);
}

void TV_Vorlix::TreeViewUI_RefreshNodeName() {
  if (TreeViewUI_HasConnection()) FTreeViewHandler->SetCaption(FTreeNodeUI, GetUserClassName());
}

void TV_Vorlix::TreeViewUI_CreateChildNodes() {
  // Declared children without a sort position get no node.
  TVorlixObjectRefCollection<TV_Vorlix> sorted(&TV_VorlixSortIDComparer);
  GetSortedChildren(sorted);
  sorted.Sort();
  for (TV_Vorlix* child : sorted)
    TreeViewUI_AddChildClass(child);
}

// ---------------------------------------------------------------------------
// List view

void TV_Vorlix::ListViewUI_ClearConnection() {
  FListViewHandler = nullptr;
  FListItemUI = nullptr;
}

void TV_Vorlix::ListViewUI_AddListItem(TVE_CustomListViewHandler* AListViewHandler,
                                       qint32 AInsertIndex) {
  if (!AListViewHandler) return;
  FListViewHandler = AListViewHandler;
  FListItemUI =
      AListViewHandler->Add(this, AInsertIndex, GetUserClassName(), GetDetails(), GetImageIndex());
}

void TV_Vorlix::ListViewUI_AddClasses(TVorlixObjectRefCollection<TV_Object>& AListViewClasses) {
  for (TV_Object* item : *this) {
    TV_Vorlix* child = AsVorlix(item);
    if (child && child->SortID != 0) AListViewClasses.Add(child);
  }
}

namespace {
// Emptying the view leaves no object linked to an item of it.
void ClearListLinksOfItems(const TV_Vorlix& AOwner) {
  for (TV_Object* item : AOwner) {
    if (TV_Vorlix* child = AsVorlix(item)) child->ListViewUI_ClearConnection();
  }
}
} // namespace

void TV_Vorlix::ListViewUI_Build(TVE_CustomListViewHandler* AListViewHandler) {
  if (!AListViewHandler) return;
  FListViewHandler = AListViewHandler;
  TUpdateBracket bracket(AListViewHandler);
  ClearListLinksOfItems(*this);
  AListViewHandler->Clear();
  TVorlixObjectRefCollection<TV_Object> collected;
  ListViewUI_AddClasses(collected);
  for (TV_Object* item : collected) {
    if (TV_Vorlix* object = AsVorlix(item)) {
      object->ListViewUI_AddListItem(AListViewHandler, -1);
    } else if (item->Is<TV_Property>()) {
      AListViewHandler->Add(item, -1, VarToText(static_cast<TV_Property*>(item)->VariantValue()),
                            QString(), -1);
    }
  }
}

void TV_Vorlix::ListViewUI_BuildDesc(TVE_CustomListViewHandler* AListViewHandler, qint32 APropID,
                                     const QString& ASearchString) {
  if (!AListViewHandler) return;
  FListViewHandler = AListViewHandler;
  TUpdateBracket bracket(AListViewHandler);
  ClearListLinksOfItems(*this);
  AListViewHandler->Clear();
  for (TV_Object* item : *this) {
    TV_Vorlix* child = AsVorlix(item);
    if (!child) continue;
    const QString text = APropID >= 0 && APropID <= 255
                             ? child->GetPVString(static_cast<quint8>(APropID))
                             : QStringLiteral("0");
    if (!ASearchString.isEmpty() && !ContainsTextCI(ASearchString, text)) continue;
    child->ListViewUI_AddListItem(AListViewHandler, -1);
    AListViewHandler->AddSubItems(child->FListItemUI, text, QString());
  }
}

void TV_Vorlix::ListViewUI_SetImageIndex(qint32 AIdx) {
  if (ListViewUI_HasConnection()) FListViewHandler->SetImageIndex(FListItemUI, AIdx);
}

qint32 TV_Vorlix::ListViewUI_GetImageIndex() const {
  return ListViewUI_HasConnection() ? FListViewHandler->GetImageIndex(FListItemUI) : 0;
}

bool TV_Vorlix::ListViewUI_ItemIsSelected() const {
  return ListViewUI_HasConnection() && FListViewHandler->IsSelected(FListItemUI);
}

bool TV_Vorlix::ListViewUI_ItemIsVisible() const {
  return ListViewUI_HasConnection() && FListViewHandler->IsVisible(FListItemUI);
}

void TV_Vorlix::ListViewUI_SelectItem() {
  if (ListViewUI_HasConnection()) FListViewHandler->Select(FListItemUI, true);
}

void TV_Vorlix::ListViewUI_AsTopItem() {
  if (ListViewUI_HasConnection()) FListViewHandler->AsTopItem(FListItemUI);
}

bool TV_Vorlix::ListViewUI_MoveItems(qint32 ADestinationIdx) {
  TVE_CustomListViewHandler* handler = FListViewHandler;
  if (!handler) return false;
  TIntegerList moved;
  if (!handler->GetMovedItems(ADestinationIdx, moved)) return false;
  qint32 movedIdx = 0;
  if (!ExchangeList(ADestinationIdx, moved, movedIdx)) return false;
  SetSortIDsByOrder();
  ListViewUI_Build(handler);
  handler->SelectMovedItems(movedIdx, moved);
  return true;
}

bool TV_Vorlix::ListViewUI_UpItems(qint32 AFirstSelectedIndex) {
  if (AFirstSelectedIndex < 1) return false;
  return ListViewUI_MoveItems(AFirstSelectedIndex - 1);
}

bool TV_Vorlix::ListViewUI_DownItems(qint32 AFirstUnselectedIndex) {
  if (AFirstUnselectedIndex == -1) return false;
  return ListViewUI_MoveItems(AFirstUnselectedIndex + 1);
}

bool TV_Vorlix::ListViewUI_DragItems(qint32 ADragDropDestinationIndex) {
  if (ADragDropDestinationIndex == -1) return false;
  return ListViewUI_MoveItems(ADragDropDestinationIndex);
}

TV_Vorlix* TV_Vorlix::ListViewUI_AddItem(TV_VorlixClass AVorlixClass, qint32 AInsertIndex,
                                         const TV_Vorlix* ASourceInstance) {
  TVE_CustomListViewHandler* handler = FListViewHandler;
  if (!handler || !AVorlixClass) return nullptr;
  // A position outside the list is refused before anything is added, so that
  // the list and its view stay in step.
  if (AInsertIndex < -1 || AInsertIndex > Count())
    throw EArgumentOutOfRangeException(QStringLiteral("Argument out of range: index %1 of %2 items")
                                           .arg(AInsertIndex)
                                           .arg(Count()));
  InitVorlixClass(AVorlixClass, 0);
  auto* item = static_cast<TV_Vorlix*>(At(Count() - 1));
  if (ASourceInstance) item->AssignClass(ASourceInstance);
  if (item->GetUserClassName().isEmpty()) item->SetUserClassName(QString());

  qint32 listPosition = -1;
  if (AInsertIndex == -1) {
    if (ListViewUI_AddFirst()) {
      // Moved to the front rather than exchanged with the first item, so that
      // the others keep their places in the list and in the view alike.
      MoveItem(Count() - 1, 0);
      listPosition = 0;
    }
  } else {
    MoveItem(Count() - 1, AInsertIndex);
    listPosition = AInsertIndex;
  }
  SetSortIDsByOrder();
  item->ListViewUI_AddListItem(handler, listPosition);
  item->AfterAddCollectionItem(IndexOf(item));
  item->AfterNewUserCollectionItem();
  handler->UnSelectAll();
  item->ListViewUI_SelectItem();
  return item;
}

TV_Vorlix* TV_Vorlix::ListViewUI_DuplicateItem(const TV_Vorlix* ASourceClass,
                                               bool ASelectDuplicatedItem) {
  TVE_CustomListViewHandler* handler = FListViewHandler;
  if (!handler || !ASourceClass) return nullptr;
  InitVorlixClass(&ASourceClass->ClassType(), 0);
  auto* item = static_cast<TV_Vorlix*>(At(Count() - 1));
  item->AssignClass(ASourceClass);

  qint32 listPosition = -1;
  if (ListViewUI_AddFirst()) {
    MoveItem(Count() - 1, 0);
    SetSortIDsByOrder();
    listPosition = 0;
  } else {
    item->SortID = Count();
  }
  item->ListViewUI_AddListItem(handler, listPosition);
  item->AfterAddCollectionItem(IndexOf(item));
  item->AfterNewUserCollectionItem();
  item->AfterUserDuplicateCollectionItem(ASourceClass);
  if (ASelectDuplicatedItem) {
    handler->UnSelectAll();
    item->ListViewUI_SelectItem();
  }
  return item;
}

bool TV_Vorlix::ListViewUI_EnableDeleteItems() {
  if (!FListViewHandler) return false;
  QList<TV_Object*> selected;
  FListViewHandler->GetSelectedClasses(selected);
  for (TV_Object* item : selected) {
    if (!EnableDeleteCollectionItem(item)) return false;
  }
  return true;
}

bool TV_Vorlix::ListViewUI_DeleteItems() {
  TVE_CustomListViewHandler* handler = FListViewHandler;
  if (!handler) return false;
  QList<TV_Object*> selected;
  handler->GetSelectedClasses(selected);

  TV_VorlixClass deletedClass = nullptr;
  QList<TVE_ListItem> items;
  qint32 deleted = 0;
  // Entries whose object keeps no link to its item (properties) can only go
  // with a rebuild of the list.
  bool rebuild = false;
  for (TV_Object* item : selected) {
    QString messageText;
    if (!CanDeleteCollectionItem(item, messageText)) {
      if (!messageText.isEmpty()) ShowMessageBox(messageText, LoadResText(1086), mtWarning);
      continue;
    }
    if (TV_Vorlix* object = AsVorlix(item)) {
      if (!deletedClass) deletedClass = &object->ClassType();
      if (object->FListItemUI)
        items.append(object->FListItemUI);
      else
        rebuild = true;
      // A tree node of the object would outlive it.
      object->TreeViewUI_RemoveClass();
      object->TreeViewUI_ClearConnection();
      object->ListViewUI_ClearConnection();
    } else {
      rebuild = true;
    }
    ++deleted;
    if (IndexOf(item) >= 0) {
      bool itemRemoved = false;
      BeforeDeleteCollectionItem(item, itemRemoved);
      if (!itemRemoved) FreeI(item);
    }
  }
  handler->DeleteItems(items);
  if (deleted == 0) return false;
  SetSortIDsByOrder();
  if (rebuild) ListViewUI_Build(handler);
  const quint16 classGUID =
      deletedClass ? VorlixClassRegistry().GetVorlixClassGUID(deletedClass->ClassName()) : 0;
  AfterDeleteCollectionItem(classGUID);
  return true;
}

void TV_Vorlix::ListViewUI_ExportItems() {
  if (!FListViewHandler) return;
  QList<TV_Object*> selected;
  FListViewHandler->GetSelectedClasses(selected);
  BeforeExportVorlixClass();
  for (TV_Object* item : selected) {
    if (TV_Vorlix* object = AsVorlix(item)) (void)object->ExportVorlixClass();
  }
  AfterExportVorlixClass();
}

void TV_Vorlix::AfterNewUserCollectionItem() {
  AfterUserAddCollectionItem();
  for (TV_Object* item : *this) {
    if (TV_Vorlix* child = AsVorlix(item)) child->AfterNewUserCollectionItem();
  }
}

QString TV_Vorlix::ListViewUI_SelectNewClass(QList<TV_VorlixClass>& /*ANewClasses*/) {
  return LoadResText(1084);
}

// ---------------------------------------------------------------------------
// Tab lists

void TV_Vorlix::TabList_AddListItem(QStringList& AList, const QString& ACaption,
                                    qint32 AImageIndex) {
  AddIDText(AList, ACaption, AImageIndex);
}

qint32 TV_Vorlix::TabList_BuildList(TV_Vorlix* APropVorlix, qint32 APropID,
                                    qint32 ADefaultImageIndex,
                                    TSelectTableOptions ASelectTableOptions, QStringList* AList,
                                    const QString& ADataSource, QString& AFullDataSourceName) {
  AFullDataSourceName.clear();
  QStringList temporary;
  QStringList& list = AList ? *AList : temporary;
  TabList_AddListItems(APropVorlix, APropID, list);
  qint32 result;
  if (ADataSource.isEmpty()) {
    result = 0;
  } else if (ASelectTableOptions.testFlag(TSelectTableOption::tselt_ByName)) {
    result = IndexOfTabText(list, ADataSource);
  } else {
    result = IndexOfBracketTag(list, ADataSource);
    if (result < 0) {
      TabList_AddListItem(list, QLatin1Char('[') + ADataSource + QLatin1Char(']'),
                          ADefaultImageIndex);
      result = static_cast<qint32>(list.size()) - 1;
    }
  }
  if (result >= 0 && result < list.size()) AFullDataSourceName = list.at(result);
  return result;
}
