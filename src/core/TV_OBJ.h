// The persistent object core: TV_Vorlix, the base of every persistent
// configuration and data class, its typed properties, the class records
// that stand for class references, and the class registry by number.
//
// A persistent class is declared in two places:
//
//   // header
//   class TVClass_Borehole : public TV_Vorlix {
//     VORLIX_CLASS(TVClass_Borehole, TV_Vorlix)
//   };
//
//   // source: one line per item, in declaration order
//   VORLIX_IMPLEMENT_CLASS(TVClass_Borehole, TV_Vorlix, {
//     //  ident  type                       default  JSON key
//     {1,        VType<TV_PropertyString>,  "",      "Name"},
//     {2,        VType<TV_PropertyReal>,    10.0,    "Depth"},
//     {3,        VType<TV_PropertyByte>,    true,    "Visible"},
//     {4,        VType<TVClass_Casing>,     {},      "Casing"},
//   })
//
// The base initialiser declares the items of every class of the chain,
// ancestors first. A class that needs more than its table overrides
// InitClassProperties, calls inherited::InitClassProperties() and adds code.
// The unit is large, so its families live in part headers that this one gathers.
#pragma once

#include "core/TV_OBJ_ClassInfo.h"        // class records and the root item
#include "core/TV_OBJ_Property.h"         // the twelve property classes
#include "core/TV_OBJ_Compare.h"          // comparison record and states
#include "core/TV_OBJ_Clipboard.h"        // clipboard actions and record
#include "core/TV_OBJ_CollectionOptions.h" // collection frame options and look-up types
#include "core/TV_OBJ_Registry.h"         // class registry by number
#include "core/VorlixCollections.h"
#include "core/VorlixStreams.h"
#include "core/VorlixVariant.h"
#include "ui/VorlixFrameClass.h"
#include "util/V3_TC.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <typeinfo>
#include <vector>

// The language of a text column and of the user interface (string tables).
enum class TResourceLanguage : quint8;

// The collector of a validation (VorlixValidation.h) and a set of languages,
// one bit per TResourceLanguage value (VorlixStringTables.h).
class TTV_ValidInfo;
using TResourceLanguages = quint16;

// --- Comparison of object trees and view hooks
// The holder of one result tree of the object-tree comparison (registry
// number 1169): a plain TV_Vorlix; create holders with
// TV_Vorlix::CreateRoot(VorlixCompareResultClass()).
class TVClass_VorlixCompareResult;
TV_VorlixClass VorlixCompareResultClass();

// The view handlers (ui/VE_CustomTreeViewHandler.h, ui/VE_CustomListViewHandler.h)
// and their opaque nodes and items.
class TVE_CustomTreeViewHandler;
class TVE_CustomListViewHandler;
class TVClass_VorlixTree;
class QPoint;
using TVE_TreeNode = void*;
using TVE_ListItem = void*;
enum class TVorlixNodeAttachMode : quint8;
class QJsonObject;
class QPainter;
class QRect;
// The change information by which documents point their internal links at
// another database (registry number 821).
class TVClass_DocumentLinksChangeInfo;

// What DrawClassEditPreview draws: the preview of an editing frame, or the
// object as a graphic.
enum class TTV_ClassPreviewOption : quint8 { tvcpro_EditPreview = 1 << 0, tvcpro_Graphic = 1 << 1 };
Q_DECLARE_FLAGS(TTV_ClassPreviewOptions, TTV_ClassPreviewOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTV_ClassPreviewOptions)

// Options of TabList_BuildList: find the data source by caption instead of by
// its bracketed tag.
enum class TSelectTableOption : quint8 { tselt_ByName = 1 << 0 };
Q_DECLARE_FLAGS(TSelectTableOptions, TSelectTableOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSelectTableOptions)
// --- End of comparison of object trees and view hooks

// How FindChildClassByStringMatch compares: by caption or by the info text.
enum class TMatchTrigger : quint8 { match_byName = 0, match_byGUID = 1 };

[[noreturn]] void RaiseInterfaceError(const char* AInterfaceName);

// ---------------------------------------------------------------------------
// Interfaces that the persistence code asks a class for

// A class whose files carry an identity header.
class IVorlixStream {
public:
  virtual ~IVorlixStream() = default;
  // The identity record of the class's files and the older root record number.
  virtual TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) = 0;
};

// A class that commits pending changes before it is written.
class IVorlixChangeTracker {
public:
  virtual ~IVorlixChangeTracker() = default;
  virtual bool Modified() = 0;
  virtual void DoCommit() = 0;
};


// ---------------------------------------------------------------------------
// The persistent object

class TV_Vorlix : public TV_Object {
public:
  static const TV_ClassInfo& StaticClass();
  const TV_ClassInfo& ClassType() const override { return StaticClass(); }
  ~TV_Vorlix() override;

  // --- Creation kinds. Each returns a complete object that nobody else owns.
  static std::unique_ptr<TV_Vorlix> Create(TV_VorlixClass AClass);
  static std::unique_ptr<TV_Vorlix> CreateRoot(TV_VorlixClass AClass);
  static std::unique_ptr<TV_Vorlix> CreateLocal(TV_VorlixClass AClass) {
    return CreateRoot(AClass);
  }
  static std::unique_ptr<TV_Vorlix> CreateGlobal(TV_VorlixClass AClass) {
    return CreateRoot(AClass);
  }
  static std::unique_ptr<TV_Vorlix> CreateRuntime(TV_VorlixClass AClass) {
    return CreateRoot(AClass);
  }
  // The initialiser runs without a parent; the link is set afterwards.
  static std::unique_ptr<TV_Vorlix> CreateRuntime(TV_VorlixClass AClass, TV_Vorlix* AParent);
  // A new object of AClass whose initialiser sees Self as parent; not inserted.
  std::unique_ptr<TV_Vorlix> CreateRuntimeClass(TV_VorlixClass AClass);

  template <class T> static std::unique_ptr<T> Create() {
    return Cast<T>(Create(&T::StaticClass()));
  }
  template <class T> static std::unique_ptr<T> CreateRoot() {
    return Cast<T>(CreateRoot(&T::StaticClass()));
  }
  template <class T> static std::unique_ptr<T> CreateLocal() { return CreateRoot<T>(); }
  template <class T> static std::unique_ptr<T> CreateGlobal() { return CreateRoot<T>(); }
  template <class T> static std::unique_ptr<T> CreateRuntime() { return CreateRoot<T>(); }
  template <class T> static std::unique_ptr<T> CreateRuntime(TV_Vorlix* AParent) {
    return Cast<T>(CreateRuntime(&T::StaticClass(), AParent));
  }
  template <class T> std::unique_ptr<T> CreateRuntimeClass() {
    return Cast<T>(CreateRuntimeClass(&T::StaticClass()));
  }

  // --- Fields seen by the rest of the system
  qint32 SortID = 0;
  qint32 StateIndex = -1;
  TV_Vorlix* ParentVorlix = nullptr;

  qint32 HelpClassID() const { return FHelpClassID; }
  void SetHelpClassID(qint32 AValue) { FHelpClassID = AValue; }
  // Registry number of the object's class; raises 3208 for an unregistered class.
  quint16 VorlixClassRegGUID() const;
  QString ClassFileName() const { return GetClassFileName(); }
  QString UserClassName() const { return GetUserClassName(); }
  QString Details() const { return GetDetails(); }
  TV_VorlixCompare* Compare_CompareInfo() const { return FVorlixCompare.get(); }
  bool Compare_HasCompareInfo() const { return FVorlixCompare != nullptr; }
  bool Compare_HasCompareClassCompareInfo() const;
  // Creates the comparison record when there is none.
  TV_VorlixCompare& Compare_NeedCompareInfo();

  // --- Item list: properties and child objects alike
  qint32 Count() const { return static_cast<qint32>(FItems.size()); }
  TV_Object* At(qint32 AIndex) const;
  void Insert(std::unique_ptr<TV_Object> AItem);
  void AtInsert(qint32 AIndex, std::unique_ptr<TV_Object> AItem);
  qint32 IndexOf(const TV_Object* AItem) const;
  // Removing without freeing hands the item back to the caller.
  [[nodiscard]] std::unique_ptr<TV_Object> Delete(TV_Object* AItem);
  [[nodiscard]] std::unique_ptr<TV_Object> AtDelete(qint32 AIndex);
  [[nodiscard]] std::vector<std::unique_ptr<TV_Object>> DeleteAll();
  void AtFree(qint32 AIndex);
  void FreeAll();
  void Clear() { FreeAll(); }
  void FreeI(TV_Object* AItem);
  // Frees this object through its parent; without a parent nothing happens.
  // The object must not be used after a call that had a parent.
  void FreeMySelf();
  void Exchange(qint32 AIndex1, qint32 AIndex2);
  void MoveItem(qint32 ACurIndex, qint32 ANewIndex);
  bool ExchangeList(qint32 ADestIndex, const TIntegerList& AMoveList, qint32& AMovedIdx);

  // Range-for over the items.
  class TV_VorlixEnumerator GetEnumerator() const;
  struct ItemIterator {
    std::vector<std::unique_ptr<TV_Object>>::const_iterator It;
    TV_Object* operator*() const { return It->get(); }
    ItemIterator& operator++() {
      ++It;
      return *this;
    }
    bool operator!=(const ItemIterator& AOther) const { return It != AOther.It; }
  };
  ItemIterator begin() const { return {FItems.begin()}; }
  ItemIterator end() const { return {FItems.end()}; }

  // --- Items by identifier
  TV_Object* GetObject(quint8 AObjectIdent) const;
  template <class T> T* GetChild(quint8 AObjectIdent) const {
    TV_Object* item = GetObject(AObjectIdent);
    return item && item->Is<T>() ? static_cast<T*>(item) : nullptr;
  }
  void FreeObject(quint8 AObjectIdent);
  void FreeObject(TV_Object* AObject) { FreeI(AObject); }
  [[nodiscard]] std::unique_ptr<TV_Object> DeleteChildObject(quint8 AObjectIdent);
  [[nodiscard]] std::unique_ptr<TV_Object> DeleteChildObject(TV_Object* AObject) {
    return Delete(AObject);
  }
  void ReInsertObject(std::unique_ptr<TV_Object> AObject) { Insert(std::move(AObject)); }
  // Replaces the item ANewObject's identifier names and appends ANewObject.
  void SetObject(quint8 AObjectIdent, std::unique_ptr<TV_Vorlix> ANewObject);
  // The same for an object that already is an item of this object: it is
  // moved to the end under the new identifier, never freed.
  void SetObject(quint8 AObjectIdent, TV_Vorlix* AOwnItem);
  void ResetVorlixClass(TV_VorlixClass AClass, quint8 AObjectIdent);
  void ResetProperties();

  // --- Declaration, called from InitClassProperties in declaration order
  bool InitProperty(TV_PropertyClass APropertyClass, quint8 APropertyIdent);
  bool InitVorlixClass(TV_VorlixClass AClass, quint8 AClassIdent, qint32 ASortID = -1);
  TV_Vorlix* InitVariantVorlixClass(quint8 AClassIdent);
  bool LoaderHasClass(quint8 AClassIdent) const;
  template <class T> bool InitProperty(quint8 AIdent) {
    return InitProperty(&T::StaticClass(), AIdent);
  }
  template <class T> bool InitVorlixClass(quint8 AIdent, qint32 ASortID = -1) {
    return InitVorlixClass(&T::StaticClass(), AIdent, ASortID);
  }
  // Declares the table items of AClass only (not of its ancestors).
  void DeclareItems(const TV_ClassInfo& AClass);

  // Re-declares the object from a stored tree: the load path of every
  // stored form. The shadow is freed afterwards, also on failure.
  void LoadFromShadow(std::unique_ptr<TV_VorlixLoaded> AShadow);

  // --- Property values by identifier
  QVariant GetPropertyValueVariant(quint8 APropertyIdent) const;
  QVariant GetPropertyValueEnum(quint8 APropertyIdent) const;
  void SetPropertyValue(quint8 APropertyIdent, const QVariant& AValue);
  void SetPropertyValueEnum(quint8 APropertyIdent, const QVariant& AValue) {
    SetPropertyValue(APropertyIdent, AValue);
  }

  QString GetPVString(quint8 AIdent) const;
  quint8 GetPVByte(quint8 AIdent) const;
  bool GetPVBoolean(quint8 AIdent) const;
  quint16 GetPVWord16(quint8 AIdent) const;
  quint32 GetPVWord32(quint8 AIdent) const;
  quint64 GetPVUInt64(quint8 AIdent) const;
  qint16 GetPVInt16(quint8 AIdent) const;
  qint32 GetPVInt32(quint8 AIdent) const;
  qint64 GetPVInt64(quint8 AIdent) const;
  double GetPVReal(quint8 AIdent) const;
  double GetPVTDateTime(quint8 AIdent) const;
  double GetPVTTime(quint8 AIdent) const;

  void SetPVString(quint8 AIdent, const QString& AValue);
  void SetPVByte(quint8 AIdent, quint8 AValue);
  void SetPVBoolean(quint8 AIdent, bool AValue);
  void SetPVWord16(quint8 AIdent, quint16 AValue);
  void SetPVWord32(quint8 AIdent, quint32 AValue);
  void SetPVUInt64(quint8 AIdent, quint64 AValue);
  void SetPVInt16(quint8 AIdent, qint16 AValue);
  void SetPVInt32(quint8 AIdent, qint32 AValue);
  void SetPVInt64(quint8 AIdent, qint64 AValue);
  void SetPVReal(quint8 AIdent, double AValue);
  void SetPVTDateTime(quint8 AIdent, double AValue);
  void SetPVTTime(quint8 AIdent, double AValue);

  // Typed access through the property class that the declaration table
  // gives: PV<TV_PropertyString>(1), SetPV<TV_PropertyString>(1, AValue). A
  // class that does not match the table (or, for an item the table does not
  // declare, the item held) raises EVorlixError; nothing is converted. A
  // missing item reads as the empty value and ignores writes.
  template <class T> auto PV(quint8 AIdent) const {
    using TValue = std::decay_t<decltype(std::declval<const T&>().Value())>;
    const T* property = static_cast<const T*>(TypedProperty(AIdent, T::StaticClass()));
    return property ? property->Value() : TValue{};
  }
  template <class T, class TValue> void SetPV(quint8 AIdent, const TValue& AValue) {
    if (T* property = static_cast<T*>(TypedProperty(AIdent, T::StaticClass())))
      property->SetValue(AValue);
  }

  QString GetPVPathString(quint8 AIdent) const;
  void SetPVPathString(quint8 AIdent, const QString& AValue);
  void SetPVBoolean_ExclusiveInCollection(quint8 AIdent, bool AValue);
  void PropertyValue2Cyrillic(quint8 AIdent);
  TVorlixStream* GetStreamProperty(quint8 AIdent) const;
  void SetStreamProperty(quint8 AIdent, std::unique_ptr<TVorlixStream> AValue);
  void PrepareStreamProperty(quint8 AIdent);

  // --- Class XML and class JSON
  // Class XML: one element per object named after its class, one attribute
  // "P" + identifier + type tag per property. Class JSON: keys from the class
  // attributes. Both load through the load shadow, as the class stream does.
  enum TTV_ClassXMLOption : quint8 { tvxmlco_AddObjectPathInfo = 1 };
  using TTV_ClassXMLOptions = QFlags<TTV_ClassXMLOption>;
  // The class name under which stored texts name the class (renamed classes
  // keep their old name).
  QString GetClassXMLName() const;
  void SaveToClassXMLStream(TVorlixStream& S, TTV_ClassXMLOptions AClassXMLOptions = {});
  // Writes the file atomically.
  void SaveToClassXMLFile(const QString& AFileName, TTV_ClassXMLOptions AClassXMLOptions = {});
  QString SaveToClassXMLString(TTV_ClassXMLOptions AClassXMLOptions = {});
  // Reads from the stream's position to its end. Raises 1631 when the
  // document holds no element of this class; the object is then unchanged.
  virtual void LoadFromClassXMLStream(TVorlixStream& S);
  void LoadFromClassXMLFile(const QString& AFileName);
  void LoadFromClassXMLString(const QString& AXML);
  // V holds the document's bytes: a byte array or a list of byte numbers.
  void LoadFromClassXMLVariant(const QVariant& V);
  QString SaveToClassJSONString();
  // UTF-8 with byte-order mark, written atomically.
  void SaveToClassJSONFile(const QString& AFileName);
  // Text that is no JSON object changes nothing; a "StmIdf" newer than the
  // class's version raises 1627 before anything changes.
  void LoadFromClassJSONString(const QString& AClassJSON);
  void LoadFromClassJSONFile(const QString& AFileName);

  // JSON export: the public properties that GetJSONExportPropertyNames names.
  struct TVorlixPublicProperty {
    QString Name;
    // An integer, text, character, Boolean, TDateTime or real; an
    // enumeration gives its ordinal number.
    QVariant Value;
    // Set instead of Value for a property that is a persistent object.
    TV_Vorlix* Object = nullptr;
  };
  using TVorlixPublicProperties = QList<TVorlixPublicProperty>;
  // The readable public properties: a class appends its own, then calls inherited.
  virtual void GetPublicProperties(TVorlixPublicProperties& /*AList*/) const {}
  QString SaveToJSONExportString();

  // User XML: a class appends its own element to AParentNode (libxml2) and
  // returns it; the base appends nothing.
  virtual struct _xmlNode* TVStoreXML(struct _xmlNode* AParentNode);
  void TVStoreXMLCollection(struct _xmlNode* AParentNode);
  // Writes the file atomically.
  void SaveToXMLFile(const QString& AFileName);
  void SaveToXMLStream(TVorlixStream& AStream);
  QString SaveToXMLString();
  QString SaveToXMLString(const QString& AEncodingName);
  // The class XML into a new file <class name><suffix>-<random>.XML of the
  // user's cache folder (readable by the user only); returns its name.
  QString DebugXML(const QString& ASuffix);
  // --- End of class XML and class JSON

  // --- Validation and edited languages
  // A class checks its own properties here (not its children) and, on
  // failure, fills ValidInfo (IsValid, ErrorMessage or ErrorNumber,
  // IsWarning) and returns false.
  virtual bool ClassIsValid(TV_Vorlix* /*AClass*/, TTV_ValidInfo& /*ValidInfo*/) { return true; }
  // False with a caption and a message when the user should confirm before
  // leaving the object's frame; the texts stay unchanged otherwise.
  virtual bool CheckClassWarning(QString& /*WarningCaption*/, QString& /*WarningMessage*/) {
    return true;
  }
  // Clears ValidInfo and tests this object, then with Recursive its child
  // objects depth first in list order; stops at the first failure.
  // (Defined in VorlixValidation.cpp.)
  bool CheckClassValid(TTV_ValidInfo& ValidInfo, bool Recursive);
  // The languages whose texts the editing frame AFrameClass shows; none here.
  virtual void GetEditResourceLanguages(const TV_Vorlix* /*AFrameClass*/,
                                        TResourceLanguages& EditLanguages) const {
    EditLanguages = 0;
  }
  // --- End of validation and edited languages

  // --- Class clipboard, user registry
  // Puts the object record on the clipboard in place of its content; nothing
  // happens without a registered format or an application clipboard.
  virtual void CopyToClipboard();
  // The object record as the clipboard holds it.
  QByteArray ClipboardData();
  virtual void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                                TTV_ClipboardInfo& AClipboardInfo) const;
  // Answers for classes that override GetClipboardInfo.
  void CheckBasicClipboardInfo(TV_VorlixClass AClipboardClass, quint16 APastePropertiesMsg,
                               TTV_ClipboardInfo& AClipboardInfo) const;
  void CheckCollectionClipboardInfo(TV_VorlixClass AClipboardClass, TV_VorlixClass ACollectionClass,
                                    const QString& AItemClassName, quint16 AChangeItemsMsg,
                                    TTV_ClipboardInfo& AClipboardInfo) const;
  // AClipClass stays the caller's; its content is copied, never adopted.
  // Paste and replace take only an object of this class, added items only
  // objects of the item class.
  virtual void ExecutePasteFromClipboard(TV_Vorlix* AClipClass, TClipInsertOption AInsertOption);
  // The class XML in value AIdent of section ASectionName of the user's settings.
  void SaveToUserRegistry(const QString& ASectionName, const QString& AIdent);
  // False for a missing or empty value and for one that does not load.
  bool LoadFromUserRegistry(const QString& ASectionName, const QString& AIdent);
  // --- End of class clipboard, user registry

  // --- Comparison of object trees and view hooks
  // Comparison records live on source objects only during a comparison; the
  // result trees keep theirs as long as they live.
  void Compare_VorlixCompareNeeded() { (void)Compare_NeedCompareInfo(); }
  // Frees the records of the object and of every child object below it.
  void Compare_VorlixCompareClear();
  TClassCompareState Compare_GetCompareState() const;
  // The state of the counterpart result item; unknown without one.
  TClassCompareState Compare_GetCompareClassCompareState() const;
  // The nearest ancestor with that state; the walk stops at the first
  // ancestor without a record.
  TV_Vorlix* Compare_FindParentClass(TClassCompareState ACompareState) const;
  // The frame class that shows the differences of two objects of this class
  // in detail; nil for none.
  virtual TVorlixFrameClass GetDisplayCompareFrame() const { return nullptr; }
  bool Compare_CanShowDifferenceDetails() const;
  // The pairing key of a collection item; false for items without one.
  virtual bool CollectionCompareItemID(QString& /*AID*/) const { return false; }
  // Compares this object (left) with ACompareClass (right) into two result
  // holders, each of which receives the result item of its side.
  void Compare_CompareClasses(TV_Vorlix* ACompareClass, TV_Vorlix* ALeftResult,
                              TV_Vorlix* ARightResult);
  // Called on a left result item with its counterpart: brings the left source
  // object in line with the right one and updates both result trees.
  void Compare_SynchronizeRightClass(TV_Vorlix* ARightCompareClass);
  void Compare_AssignCompareRightClass(TV_Vorlix* ARightCompareClass);
  // The unpaired item of ASourceCollection that pairs with this one.
  TV_Vorlix* FindCollectionCompareItem(TV_Vorlix* ASourceCollection, bool& AItemsEqual) const;
  bool IsDuplicateCollectionItem() const;
  bool IsDuplicateCollectionItemByProperty(qint32 APropertyIdent) const;
  // Of a group of identical items only the last one survives.
  void RemoveDuplicateCollectionItems();

  // Tree view. An object is connected when it has both a handler and a node;
  // operations on an unconnected object do nothing and answer false, 0 or nil.
  TVE_CustomTreeViewHandler* TreeViewUI_Handler() const { return FTreeViewHandler; }
  TVE_TreeNode TreeViewUI_TreeNode() const { return FTreeNodeUI; }
  bool TreeViewUI_HasConnection() const { return FTreeViewHandler && FTreeNodeUI; }
  bool TreeViewUI_NodeHasChildren() const { return GetTreeViewUI_NodeHasChildren(); }
  qint32 TreeViewUI_ChildCount() const;
  // Adds the object's node; works without an existing connection.
  void TreeViewUI_AddClass(TVE_CustomTreeViewHandler* ATreeViewHandler, TVE_TreeNode AParentNode,
                           TVE_TreeNode ASiblingNode);
  void TreeViewUI_AddRootClassNode(TVE_CustomTreeViewHandler* ATreeViewHandler);
  // The root node with the nodes below; returns the object to select first.
  TV_Vorlix* TreeViewUI_AddRootClassTree(TVE_CustomTreeViewHandler* ATreeViewHandler);
  void TreeViewUI_AddChildClass(TV_Vorlix* AChildClass);
  void TreeViewUI_AddChildNode(TV_Vorlix* AChildClass, TV_Vorlix* AViewParent = nullptr);
  void TreeViewUI_InsertChildNode(TV_Vorlix* ASiblingClass, TV_Vorlix* AChildClass);
  void TreeViewUI_AddChildNodes(TV_Vorlix* AViewParent = nullptr);
  // Deletes the child's node and frees the child when it is an item here.
  void TreeViewUI_RemoveChildNode(TV_Vorlix* AChildClass);
  // Deletes the child nodes, then frees all items (FreeAll).
  void TreeViewUI_RemoveChildNodes();
  void TreeViewUI_DeleteChildNodes();
  void TreeViewUI_RemoveClass();
  // Clears the tree links of the object and of everything below it.
  void TreeViewUI_ClearConnection();
  void TreeViewUI_ClearChildsConnection();
  void TreeViewUI_SelectNode();
  void TreeViewUI_ReSelectNode();
  bool TreeViewUI_NodeIsSelected() const;
  bool TreeViewUI_NodeIsExpanded() const;
  void TreeViewUI_AsTopItem();
  void TreeViewUI_ExpandNode(bool ARecurse);
  void TreeViewUI_CollapseNode(bool ARecurse);
  void TreeViewUI_SetStateIndex(qint32 AIdx);
  void TreeViewUI_SetHasChildren(bool AValue);
  void TreeViewUI_RefreshNodeNames();
  void TreeViewUI_RefreshDetailTexts();
  void TreeViewUI_RefreshDetailText();
  void TreeViewUI_BeginUpdate();
  void TreeViewUI_EndUpdate();
  void TreeViewUI_RebuildParentClass(qint32 AVorlixClassGUID);
  void TreeViewUI_GetStateIndexes();
  TV_Vorlix* TreeViewUI_FindVisibleClass();
  TV_Vorlix* TreeViewUI_SelectedObjectClass(TV_VorlixClass AObjectClass) const;
  void TreeViewUI_MoveTo(TV_Vorlix* ADestination, TVorlixNodeAttachMode AMode);
  QPoint TreeViewUI_ScreenPosition() const;

  // List view. The collection keeps the handler; each item its own entry.
  TVE_CustomListViewHandler* ListViewUI_Handler() const { return FListViewHandler; }
  TVE_ListItem ListViewUI_ListItem() const { return FListItemUI; }
  bool ListViewUI_HasConnection() const { return FListViewHandler && FListItemUI; }
  void ListViewUI_ClearConnection();
  void ListViewUI_AddListItem(TVE_CustomListViewHandler* AListViewHandler, qint32 AInsertIndex);
  void ListViewUI_Build(TVE_CustomListViewHandler* AListViewHandler);
  void ListViewUI_BuildDesc(TVE_CustomListViewHandler* AListViewHandler, qint32 APropID,
                            const QString& ASearchString);
  void ListViewUI_SetImageIndex(qint32 AIdx);
  qint32 ListViewUI_GetImageIndex() const;
  bool ListViewUI_ItemIsSelected() const;
  bool ListViewUI_ItemIsVisible() const;
  void ListViewUI_SelectItem();
  void ListViewUI_AsTopItem();
  bool ListViewUI_MoveItems(qint32 ADestinationIdx);
  bool ListViewUI_UpItems(qint32 AFirstSelectedIndex);
  bool ListViewUI_DownItems(qint32 AFirstUnselectedIndex);
  bool ListViewUI_DragItems(qint32 ADragDropDestinationIndex);
  TV_Vorlix* ListViewUI_AddItem(TV_VorlixClass AVorlixClass, qint32 AInsertIndex,
                                const TV_Vorlix* ASourceInstance = nullptr);
  TV_Vorlix* ListViewUI_DuplicateItem(const TV_Vorlix* ASourceClass, bool ASelectDuplicatedItem);
  bool ListViewUI_EnableDeleteItems();
  bool ListViewUI_DeleteItems();
  void ListViewUI_ExportItems();
  void AfterNewUserCollectionItem();

  // Tab lists: lines of an image index, a tab and a caption.
  static void TabList_AddListItem(QStringList& AList, const QString& ACaption, qint32 AImageIndex);
  qint32 TabList_BuildList(TV_Vorlix* APropVorlix, qint32 APropID, qint32 ADefaultImageIndex,
                           TSelectTableOptions ASelectTableOptions, QStringList* AList,
                           const QString& ADataSource, QString& AFullDataSourceName);

  // Hooks of views and collection frames, with their base behaviour.
  virtual bool GetTreeViewUI_NodeHasChildren() const { return false; }
  virtual bool BeforeUserAddCollectionItem() { return true; }
  virtual bool BeforeUserDuplicateCollectionItem(TV_Vorlix* /*AItem*/) { return true; }
  virtual void AfterUserAddCollectionItem() {}
  virtual void AfterUserDuplicateCollectionItem(const TV_Vorlix* /*ASourceClass*/) {}
  virtual bool EnableDeleteCollectionItem(TV_Object* /*AItem*/) { return true; }
  virtual bool CanDeleteCollectionItem(TV_Object* /*AItem*/, QString& AMessageText) {
    AMessageText.clear();
    return true;
  }
  // A grid of records edits the collection: the item fills its row, or takes
  // its values from it (a record that supports IVorlixRecord).
  virtual void CollectionItemToRecord(TObject* /*ADestinationRecord*/) const {}
  virtual void CollectionItemFromRecord(TObject* /*ASourceRecord*/) {}
  // The dialog that adds several new items at once; false when the class has none.
  virtual bool DoUserDlgNewCollectionItems(const QPoint& /*ALeftTopPos*/) { return false; }
  // A hook that removes the item itself sets AItemRemoved.
  virtual void BeforeDeleteCollectionItem(TV_Object* /*AItem*/, bool& /*AItemRemoved*/) {}
  virtual void AfterDeleteCollectionItem(quint16 /*AItemClassGUID*/) {}
  virtual bool TreeViewUI_CanAddChildClass(TV_Vorlix* /*AChildClass*/) { return true; }
  virtual void TreeViewUI_AddChildsOnExpand() {}
  virtual bool TreeViewUI_CanAddChildsOnExpand() { return true; }
  virtual void TreeViewUI_RefreshChildNodes(bool AWithExpand);
  virtual void TreeViewUI_RefreshNodeName();
  // The child objects with a sort position, in ascending order of it.
  virtual void TreeViewUI_CreateChildNodes();
  virtual void TreeViewUI_ToggleNodeState(TV_Vorlix* /*ANodeClass*/, qint32 /*AIdx*/) {}
  virtual TV_Vorlix* TreeViewUI_DefaultClass() { return nullptr; }
  virtual void TreeViewUI_HandleOnDblClick() {}
  virtual void TreeViewUI_HandleExpandingEvent(bool& AAllowExpansion) { AAllowExpansion = true; }
  // Collects the entries of a list view without taking ownership.
  virtual void ListViewUI_AddClasses(TVorlixObjectRefCollection<TV_Object>& AListViewClasses);
  virtual void ListViewUI_AddClassesByIDs(TVorlixObjectRefCollection<TV_Object>& /*AList*/,
                                          const TIntegerList& /*AIDList*/) {}
  // True when new items go first instead of last.
  virtual bool ListViewUI_AddFirst() const { return false; }
  // The caption of the choice of a new item among ANewClasses.
  virtual QString ListViewUI_SelectNewClass(QList<TV_VorlixClass>& ANewClasses);
  // The class the frame registry maps to an editing frame.
  virtual TV_VorlixClass GetFrameClass(TV_Vorlix* /*AReferenzType*/) const { return &ClassType(); }
  // Called before an editing frame connects to the object, and before the
  // user leaves the object's tree node.
  virtual void BeforeConnectFrame() {}
  virtual void AfterInitEditor() { TreeViewUI_ExpandNode(false); }
  virtual void BeforeLeaveNode() {}
  virtual qint32 GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const { return FHelpClassID; }
  virtual QString ClassBaseEditTitle() const { return QString(); }
  virtual QString TabList_GetInfoHint(qint32 /*APropID*/) const { return QString(); }
  virtual void TabList_AddListItems(TV_Vorlix* /*APropVorlix*/, qint32 /*APropID*/,
                                    QStringList& /*AList*/) {}
  // False when the class offers no parameter tree.
  virtual bool BuildParameterTree(TV_Vorlix* /*APropVorlix*/, qint32 /*APropID*/,
                                  TVClass_VorlixTree* /*ATree*/, QString& AInfoHint) {
    AInfoHint.clear();
    return false;
  }
  virtual bool ParameterTreeWithCAS() const { return false; }
  virtual bool HasClassEditPreview() const { return false; }
  // Drawing hooks of documents and of classes with an edit preview.
  // APrepareItem is the document item that is drawn, nil for none.
  virtual void PrepareDrawVorlixClass(TObject* /*APrepareItem*/) {}
  virtual void DrawClassEditPreview(QPainter* /*ADrawDC*/, const QRect& /*ADestinationRectangle*/,
                                    TTV_ClassPreviewOptions /*AClassPreviewOptions*/) {}
  // False when nothing was drawn.
  virtual bool DrawVorlixClass(QPainter* /*ADrawDC*/, qint32 /*APixelsPerInch*/,
                               const QRect& /*ADestinationRectangle*/,
                               const QRect& /*AClipRectangle*/, TObject* /*AExtendedDrawOptions*/) {
    return false;
  }
  // Points the object's document references at the target of AChangeInfo.
  virtual void ChangeInternalDocumentLinks(TVClass_DocumentLinksChangeInfo* /*AChangeInfo*/) {}
  virtual void GUID_GenerateNew() {}

private:
  static TV_Vorlix* Compare_AddResultItem(const TV_Vorlix* ASource, TV_Vorlix* AResultParent);
  static void Compare_Pass(TV_Vorlix* L, TV_Vorlix* R, TV_Vorlix* LR, TV_Vorlix* RR,
                           bool ASecondPass);

  TVE_CustomTreeViewHandler* FTreeViewHandler = nullptr;
  TVE_TreeNode FTreeNodeUI = nullptr;
  TVE_CustomListViewHandler* FListViewHandler = nullptr;
  TVE_ListItem FListItemUI = nullptr;

public:
  // --- End of comparison of object trees and view hooks

  // --- Look-up in the tree. A class argument matches the class and its
  // descendants; a registry number the registry does not know finds nothing.
  bool IsClassType(qint32 AVorlixClassGUID) const;
  // The last match in depth-first order; nothing below a match is visited.
  TV_Vorlix* FindClass(TV_VorlixClass AClass) const;
  TV_Vorlix* FindClass(qint32 AVorlixClassGUID) const;
  TV_Vorlix* FindChildClass(TV_VorlixClass AClass) const;
  TV_Vorlix* FindChildClass(qint32 AVorlixClassGUID) const;
  TV_Vorlix* FindChildClassByStringMatch(TV_VorlixClass AClass, const QString& AMatch,
                                         TMatchTrigger AMatchTrigger, bool ARecurse) const;
  TV_Vorlix* FindChildClassByUserClassName(TV_VorlixClass AClass, const QString& AName,
                                           bool ARecurse) const {
    return FindChildClassByStringMatch(AClass, AName, TMatchTrigger::match_byName, ARecurse);
  }
  TV_Vorlix* FindChildClassByGUIDProperty(TV_VorlixClass AClass, const QString& AGUID,
                                          bool ARecurse) const {
    return FindChildClassByStringMatch(AClass, AGUID, TMatchTrigger::match_byGUID, ARecurse);
  }
  void ProcessClass(TV_VorlixClass AClass, const std::function<void(TV_Vorlix*)>& AClassProc);
  template <class T> T* FindClass() const { return static_cast<T*>(FindClass(&T::StaticClass())); }

  TV_Vorlix* GetParentClass(TV_VorlixClass AClass) const;
  TV_Vorlix* GetParentClass(qint32 AVorlixClassGUID) const;
  bool GetParentClass(qint32 AVorlixClassGUID, TV_Vorlix*& AParentClass) const;
  TV_Vorlix* GetParentClassSelf(TV_VorlixClass AClass);
  template <class T> T* GetParentClass() const {
    return static_cast<T*>(GetParentClass(&T::StaticClass()));
  }
  bool HasParent() const { return ParentVorlix != nullptr; }
  bool HasAsParent(TV_VorlixClass AClass) const { return GetParentClass(AClass) != nullptr; }
  bool HasAsParent(qint32 AVorlixClassGUID) const { return GetParentClass(AVorlixClassGUID); }
  bool HasAsDirectParent(qint32 AVorlixClassGUID) const;
  bool HasClassAsParent(const TV_Vorlix* AParent) const;
  TV_Vorlix* FindParentClassChild(TV_VorlixClass AClass) const;
  TV_Vorlix* FindParentClassChild(qint32 AVorlixClassGUID) const;
  // The nearest ancestor that offers interface I.
  template <class I> bool ParentSupports(I*& AIntf) const {
    for (TV_Vorlix* p = ParentVorlix; p; p = p->ParentVorlix) {
      if ((AIntf = dynamic_cast<I*>(p))) return true;
    }
    return false;
  }
  // This object as interface I; raises "iError: <interface>" when it does not offer it.
  template <class I> I& NeedSupports() {
    if (auto* intf = dynamic_cast<I*>(this)) return *intf;
    RaiseInterfaceError(typeid(I).name());
  }
  TV_Vorlix* GetParentGraphicElementar() const;
  // The object that answers for the frame information: the object itself;
  // a section scene answers with the graphic element set as its handler.
  virtual TV_Vorlix* GetFrameInfoHandler() const { return const_cast<TV_Vorlix*>(this); }

  void MoveStructureTo(TV_Vorlix* ADestination);
  bool GetItemOption(quint8 APropId, qint32 AOption) const;
  void SetItemOption(quint8 APropId, qint32 AOption, bool AValue);
  QString UserClassNameWithDesc(quint8 ADescIdent) const;
  // The translation-type id that governs the object; -1 when none does.
  virtual qint32 GetLanguageID() const;
  virtual qint32 GetChildClassLanguageID(TV_VorlixClass /*AClass*/) const {
    return GetLanguageID();
  }
  qint32 LanguageID() const { return GetLanguageID(); }
  // The language of the translation type that governs the object; German
  // while there is no list of translation types or no such type.
  TResourceLanguage ResourceLanguage() const;

  // --- Copies
  void AssignClass(const TV_Vorlix* ASource);
  void AssignProperties(const TV_Vorlix* ASource);
  void CheckAssignRuntimeClass(const TV_Vorlix* ASourceClass,
                               std::unique_ptr<TV_Vorlix>& ADestinationClass);
  // A deep copy of exactly this class; its parent link is this object's parent.
  std::unique_ptr<TV_Vorlix> CreateCopy() const;
  // The same without the parent link.
  std::unique_ptr<TV_Vorlix> CreateRootClassCopy() const;

  // --- Class stream
  // TVStore (slot 0) writes the object record with all items; TVLoad (slot
  // 1) reads only in the loaded shadow.
  void StoreRecord(TV_StreamSink& ASink) override;
  void LoadRecord(TV_StreamCursor& /*ACursor*/) override {}
  // Without a header: the empty identity and 0.
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID);
  // Header fields, written and skipped when the class offers IVorlixStream
  // with a non-empty identity.
  void WriteStreamHeader(TSWriter& AWriter);
  void ReadStreamHeader(TSReader& AReader);
  virtual void SaveVorlixClassToStream(TVorlixStream& S);
  virtual void LoadVorlixClassFromStream(TVorlixStream& S);
  // Every failure comes back as an EVorlixError whose last line names the file.
  virtual void LoadVorlixClassFromFile(const QString& AFileName, bool ACheckHeader);
  // Writes the file atomically.
  void SaveVorlixClassToFile(const QString& AFileName);
  void SaveVorlixClassToStreamRegistry(const QString& APath, const QString& ASection,
                                       const QString& AIdent);
  bool LoadVorlixClassFromStreamRegistry(const QString& APath, const QString& ASection,
                                         const QString& AIdent);
  // A class stream held one byte per character in the system code page, as
  // TVorlixStream::ReadSingleAnsiString gives it; every byte comes back as it was.
  bool LoadVorlixClassFromString(const QString& AString);
  // Loads the stored tree with its stored structure, without declarations.
  void LoadAbstractVorlixClassFromStream(TVorlixStream& S, qint16 AStreamClassID, quint8 AMinVHi,
                                         quint8 AMinVLo);
  void LoadAbstractVorlixClassFromFile(const QString& AFileName, qint16 AStreamClassID,
                                       quint8 AMinVHi, quint8 AMinVLo);

  // --- Child collections
  // Items of a collection are child objects of one item class (Ident 0,
  // SortID their 1-based position when added or loaded) or properties of one
  // property class. Indexes are positions in the item list; property
  // identifiers outside 0..255 name no property. Lookups report absence by
  // nil, -1, false or an empty text and never raise.

  // Filling from stored data, called from InitClassProperties. AVorlixClass
  // TV_Vorlix takes items of every registered class.
  void LoadClassCollection(TV_VorlixClass AVorlixClass);
  template <class T> void LoadClassCollection() { LoadClassCollection(&T::StaticClass()); }
  void InitPropertyCollection(TV_PropertyClass APropertyClass);

  // Adding and inserting; every new item is complete and owned here.
  TV_Vorlix* AddClassToCollection(TV_VorlixClass AVorlixClass);
  // Raises EVorlixError 3208 for a number under which no class is registered.
  TV_Vorlix* AddClassToCollection(quint16 AVorlixClassGUID);
  template <class T> T* AddClassToCollection() {
    return static_cast<T*>(AddClassToCollection(&T::StaticClass()));
  }
  TV_Vorlix* InsertClassToCollection(qint32 AInsertIndex, TV_VorlixClass AVorlixClass);
  TV_Vorlix* AddClassCopyToCollection(const TV_Vorlix* ASourceClass);
  TV_Vorlix* InsertClassCopyToCollection(qint32 AInsertIndex, const TV_Vorlix* ASourceClass);
  // Deep copies of the child objects of AFromCollection, appended in order.
  void AddCollectionClassItems(const TV_Vorlix* AFromCollection);
  // The same, skipping an item whose property equals that of an item already here.
  void AddCollectionClassItemsNoDuplicateByProperty(const TV_Vorlix* AFromCollection,
                                                    quint8 APropertyIndex);
  TV_Object* AddPropertyCollectionItem(TV_PropertyClass APropertyClass, qint32 AIndex);
  void AddToCollector(std::unique_ptr<TV_Object> AItem) { Insert(std::move(AItem)); }
  // An object the user picked to import; the caller owns it.
  std::unique_ptr<TV_Vorlix> AddImportClassToCollection();
  virtual bool ImportCollectionClass() { return false; }
  virtual TV_Vorlix* AddCollectionClassItemFromJSON(const QString& /*AJSONString*/,
                                                    TVorlixStream* /*AStream*/) {
    return nullptr;
  }

  // Moving items between collections. Two owning lists never share an item:
  // moved items leave their source. A list that only refers to items is a
  // TVorlixObjectRefCollection. Moving a collection into its own subtree raises.
  // Appends the items of AFromCollection, which is left empty; parent links stay.
  void InsertCollectionClassItems(TV_Vorlix* AFromCollection);
  // Takes the items of AFromCollection in place of the own ones, which are
  // handed back unfreed; parent links stay.
  [[nodiscard]] std::vector<std::unique_ptr<TV_Object>>
  MoveCollectionClassItems(TV_Vorlix* AFromCollection);
  // Frees the own items and takes those of ASourceClass with their parent set here.
  void MoveCollectionItems(TV_Vorlix* ASourceClass);
  // Nothing when ASourceItem is not an item of ASourceClass.
  void MoveCollectionItemFrom(TV_Vorlix* ASourceClass, TV_Object* ASourceItem);
  // Raises the argument-out-of-range error for an index outside the source.
  void MoveCollectionItemFrom(TV_Vorlix* ASourceClass, qint32 ASourceIndex);

  // Removing. RemoveFromCollection frees this object through its parent;
  // the object must not be used afterwards. Without a parent nothing happens.
  void RemoveFromCollection();
  void FreeCollectionItem(TV_Object* AItem);
  // Sort ids are not renumbered.
  void RemoveCollectionClassItemByValue(qint32 APropertyIdent, const QVariant& AValue);

  // Collection information; each query asks GetCollectionClassInfo afresh.
  virtual void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const;
  TV_VorlixClass CollectionClassType() const;
  bool CollectionOrderImportant() const;
  TV_PropertyClass CollectionPropertyClass() const;
  QString CollectionClassUserClassName() const;
  virtual TV_Vorlix* NamedCollectionItems() const;
  qint32 CountChildClasses(TV_VorlixClass AVorlixClass) const;
  // Appends every child object whose SortID is not 0 to a non-owning list.
  void GetSortedChildren(TVorlixObjectRefCollection<TV_Vorlix>& AList) const;

  // Navigation
  TV_Vorlix* CollectionItemClass(qint32 AIndex) const;
  TV_Vorlix* GetLastCollectionItem() const { return CollectionItemClass(Count() - 1); }
  qint32 CollectionIndex() const;
  bool IsLastCollectionItem() const;
  TV_Vorlix* NextElement() const;
  QString CollectionItemName(qint32 AIndex) const;

  // Lookups by name (the item's UserClassName)
  qint32 CollectionItemCountByName(const QString& AName, bool AIgnoreCase) const;
  qint32 CollectionItemIndexByName(const QString& AName, bool AIgnoreCase) const;
  TV_Vorlix* CollectionClassItemByName(const QString& AName, bool AIgnoreCase) const;
  // A name containing the search text wins; otherwise the smallest edit
  // distance per name length. Nil only for an empty collection.
  virtual TV_Vorlix* CollectionClassItemBestMatch(const QString& ASearchString,
                                                  bool AIgnoreCase) const;

  // Lookups by property value (variant equality) and by class
  qint32 CollectionClassItemIndexByValue(qint32 APropertyIdent, const QVariant& AValue) const;
  TV_Vorlix* CollectionClassItemByValue(qint32 APropertyIdent, const QVariant& AValue) const;
  QString CollectionClassItemUserClassnameByValue(qint32 APropertyIdent,
                                                  const QVariant& AValue) const;
  // The matching items into a list that only refers to them.
  void CollectionGetCollectionByValue(qint32 APropertyIdent, const QVariant& AValue,
                                      TVorlixObjectRefCollection<TV_Vorlix>& ACollection) const;
  // Deep copies of the matching items into a collection object emptied first.
  void CollectionGetCollectionByValue(qint32 APropertyIdent, const QVariant& AValue,
                                      TV_Vorlix* ACollectionClass) const;
  qint32 CollectionClassItemIndexByStringValue(qint32 APropertyIdent, const QString& AValue,
                                               TStringSearchType AStringSearchType) const;
  TV_Vorlix* CollectionClassItemByStringValue(qint32 APropertyIdent, const QString& AValue,
                                              TStringSearchType AStringSearchType) const;
  TV_Vorlix* CollectionClassItemByClassType(TV_VorlixClass AClassType) const;
  // Nil for a number under which no class is registered.
  TV_Vorlix* CollectionClassItemByClassGUID(quint16 AVorlixClassGUID) const;

  // Lists for the user interface; nothing is cleared first.
  void GetCollectionItemNames(TVorlixStringObjects& AList) const;
  void GetCollectionItemNamesAndObjects(TVorlixStringObjects& AList, qint32 ADescIdent,
                                        qint32 ACheckIdent, qint32 ACheckBit) const;
  void GetCollectionPropertyNames(qint32 APropertyIdent, TVorlixStringObjects& AList,
                                  bool AWithObjects) const;
  void GetCollectionItemIDList(qint32 APropertyIdent, QStringList& AList) const;

  // Unique names and identifiers
  bool CollectionItemNameDuplicate(qint32 APropertyIdent, QString& ADuplicateName,
                                   bool AIgnoreCase) const;
  bool CollectionItemNameDuplicate(qint32 APropertyIdent, bool AIgnoreCase) const;
  bool CollectionItemsHasDuplicateName(qint32 APropertyIdent, QString& ADuplicateName,
                                       bool AIgnoreCase) const;
  // Renames repeated UniqueCollectionItemNames (ignoring case) to "N (1)", "N (2)", ...
  void NeedUniqueCollectionItemNames();
  qint32 NeedUniqueCollectionItemID(qint32 APropertyIdent) const;
  qint32 NeedNextFreeCollectionItemID(qint32 APropertyIdent) const;
  bool IsUniqueCollectionItemID(qint32 APropertyIdent, qint32 AID) const;
  bool CheckCollectionItemIDs(qint32 APropertyIdent, const QString& AIDs) const;
  // One line "name: value" per item involved in a repeat; empty when all are unique.
  QString CheckUniqueStringProperty(qint32 APropertyIdent) const;
  virtual void BuildClassStringPropertyList(qint32 /*APropertyIdent*/,
                                            QStringList& /*AStringPropertyList*/) const {}
  bool CheckUniqueClassStringProperty(qint32 APropertyIdent, const QString& ACheckString) const;

  // AText, or the text of ATextID when AText is empty.
  static QString TextOrResText(const QString& AText, quint16 ATextID);

  // Naming and display hooks
  virtual QString GetClipboardName() const { return GetUserClassName(); }
  virtual QString GetUniqueCollectionItemName() const { return QString(); }
  virtual void SetUniqueCollectionItemName(const QString& /*AValue*/) {}
  virtual QString GetFrameMainCaption() const { return GetUserClassName(); }
  virtual QString GetFrameMainHint() const { return QString(); }
  virtual QString GetCollectionItemListBoxText() const { return GetUserClassName(); }
  virtual quint16 GetClassChangeMsg() const { return 0; }
  virtual QString GetRTFText() const { return QString(); }
  virtual void SetRTFText(const QString& /*AValue*/) {}
  virtual qint32 GetImageIndex() const { return -1; }
  // Called on a new item with its index once a collection operation added it.
  virtual void AfterAddCollectionItem(qint32 /*AIndex*/) {}
  // Class data of a database object: after it was read from its table, and
  // when the object it belongs to is deleted.
  virtual void ClassData_AfterLoadFromDatabase() {}
  virtual void ClassData_BeforeDeleteObject() {}
  QString UniqueCollectionItemName() const { return GetUniqueCollectionItemName(); }
  QString FrameMainCaption() const { return GetFrameMainCaption(); }
  QString FrameMainHint() const { return GetFrameMainHint(); }
  QString CollectionItemListBoxText() const { return GetCollectionItemListBoxText(); }
  quint16 ClassChangeMsg() const { return GetClassChangeMsg(); }
  QString RTFText() const { return GetRTFText(); }
  qint32 ClassImageIndex() const { return GetImageIndex(); }

  // Class-data hooks of data objects. ADatabase is the data object's
  // database connection.
  virtual void VObjectClassData_AfterLoad() {}
  virtual void VObjectClassData_AfterCreate(bool /*ACreateCopy*/) {}
  virtual void VObjectClassData_SetName(const QString& /*ANewName*/) {}
  virtual QString VObjectClassData_GetVersion() const { return QString(); }
  virtual void VObjectClassData_SetVersion() {}
  virtual void VObjectClassData_PrepareForGraphic(TObject* /*ADatabase*/,
                                                  const QString& /*AUnitSystem*/) {}
  virtual void VObjectClassData_ObjectDeleted() {}
  // --- End of child collections

  // --- Sorting, search and comparison (all items must be child objects)
  virtual QVariant GetSortValue() const;
  void SortUp(bool AIgnoreCase);
  void SortDown(bool AIgnoreCase);
  void SortUpByValue(quint8 APropertyID, bool AIgnoreCase);
  void SortDownByValue(quint8 APropertyID, bool AIgnoreCase);
  bool Search(const QVariant& AKey, qint32& AIndex, bool AIgnoreCase) const;
  void SetSortIDsByOrder();

  bool Compare_ClassIdenticalWith(const TV_Vorlix* ACheckClass) const;
  bool Compare_ClassPropertiesDifferent(const TV_Vorlix* ACheckClass,
                                        QStringList& AProperties) const;

  // --- Hooks with fixed base behaviour
  virtual TV_Vorlix* ImportVorlixClass() { return nullptr; }
  virtual bool ExportVorlixClass() { return false; }
  virtual void BeforeExportVorlixClass() {}
  virtual void AfterExportVorlixClass() {}
  virtual QString GetDocumentType() const { return QString(); }
  virtual void GetJSONExportPropertyNames(QStringList& AList) const { AList.clear(); }
  // Takes over values of a JSON object in a class's own way; the base takes none.
  virtual void AssignPropertiesFromJSON(const QJsonObject& /*AJSONSource*/) {}
  virtual QString GetInfoText() const { return QString(); }
  virtual qint32 GetInfoValue() const { return 0; }
  virtual QString GetKeyText() const { return QString(); }
  virtual QString GetClassFileName() const { return QString(); }
  virtual void SetClassFileName(const QString&) {}
  virtual QString GetUserClassName() const { return QString(); }
  virtual void SetUserClassName(const QString&) {}
  virtual QString GetDetails() const { return QString(); }
  // Refreshes the connected tree node's image; nothing without a tree view.
  virtual void TreeViewUI_RefreshImage();

  // Called around writing in any stored form (the second also on failure).
  virtual void BeforeTVStore() {}
  virtual void AfterTVStore() {}
  // Called around the identical-compare.
  virtual void BeforeCompare() const {}
  virtual void AfterCompare() const {}

protected:
  TV_Vorlix() = default;

  // The initialiser: declares the properties and child objects. The base
  // declares the tables of the whole class chain, ancestors first.
  virtual void InitClassProperties();
  virtual void CreateRuntimeFields() {}
  // Frees what CreateRuntimeFields made. A destructor cannot reach an
  // override, so a class that has runtime fields calls it from its own.
  virtual void FreeRuntimeFields() {}
  virtual void AfterInitClass() {}
  virtual void AssignRuntime(const TV_Vorlix* /*ASource*/) {}
  virtual void InitHelp() {}
  virtual void AfterTVLoad() {}

  TV_VorlixLoaded* LoadedVorlix() const { return FLoadedVorlix; }

private:
  friend class TV_ClassInfo;
  friend class TV_VorlixLoaded; // the stream reader fills the item list directly

  static std::unique_ptr<TV_Vorlix> NewRaw(TV_VorlixClass AClass);
  static std::unique_ptr<TV_Vorlix> CreateWithParent(TV_VorlixClass AClass, TV_Vorlix* AParent);
  static std::unique_ptr<TV_Vorlix> CreateCopyTarget(TV_VorlixClass AClass, TV_Vorlix* AParent);
  static std::unique_ptr<TV_Vorlix> CreateFromLoaded(TV_VorlixClass AClass,
                                                     TV_VorlixLoaded* AShadow, TV_Vorlix* AParent);
  void RunCreate();
  void DeepCopyFrom(const TV_Vorlix& ASource);
  // AssignClass of a stored tree that is not needed afterwards: its items
  // move over instead of being copied.
  void TakeOverStoredTree(TV_VorlixLoaded& AStored);
  bool HasInSubtree(const TV_Object* AItem) const;
  void CheckIndex(qint32 AIndex, qint32 AUpper) const;
  TV_Property* PropertyByIdent(quint8 AIdent) const;
  // What SetPropertyValue does to the property found (a Boolean becomes a byte).
  static void SetVariantOf(TV_Property& AProperty, const QVariant& AValue);
  // The property under AIdent when its class is AClass; nil when there is
  // none; raises when the table or the item names another class.
  TV_Property* TypedProperty(quint8 AIdent, const TV_ClassInfo& AClass) const;
  void ReorderSorted(const std::vector<TV_Vorlix*>& ASorted, bool AUp);

  template <class T> static std::unique_ptr<T> Cast(std::unique_ptr<TV_Vorlix> AObject) {
    return std::unique_ptr<T>(static_cast<T*>(AObject.release()));
  }

  std::vector<std::unique_ptr<TV_Object>> FItems;
  TV_VorlixLoaded* FLoadedVorlix = nullptr;
  qint32 FHelpClassID = -1;
  std::unique_ptr<TV_VorlixCompare> FVorlixCompare;
};

// The item as a child object; nil for a property and for nil.
inline TV_Vorlix* AsVorlix(TV_Object* AItem) {
  return AItem && AItem->Is<TV_Vorlix>() ? static_cast<TV_Vorlix*>(AItem) : nullptr;
}

// The load shadow: a stored tree with no class of its own, from which an
// object's initialiser takes over stored values by identifier.
class TV_VorlixLoaded : public TV_Vorlix {
  VORLIX_CLASS(TV_VorlixLoaded, TV_Vorlix)
public:
  quint16 LoadedVorlixClassID = 0;
  // Reads the rest of an object record: identifier, class number, items.
  void LoadRecord(TV_StreamCursor& ACursor) override;
  // The slot of the first stored item under AIdent; nil when none. A
  // declaring object takes stored properties out of their slots (the slot is
  // then empty), so the search starts behind the last find: initialisers
  // mostly declare in stored order.
  std::unique_ptr<TV_Object>* FindStored(quint8 AIdent);
  // Marks a stored property that a declaring object took out of its slot, so
  // that LoaderHasClass still answers that it was stored.
  void MarkTaken(quint8 AIdent) { FTaken[AIdent >> 6] |= quint64(1) << (AIdent & 63); }
  bool WasTaken(quint8 AIdent) const {
    return (FTaken[AIdent >> 6] & (quint64(1) << (AIdent & 63))) != 0;
  }

protected:
  void InitClassProperties() override {}
  // A copy of a loaded tree keeps the stored class numbers.
  void AssignRuntime(const TV_Vorlix* ASource) override {
    if (ASource && ASource->Is<TV_VorlixLoaded>())
      LoadedVorlixClassID = static_cast<const TV_VorlixLoaded*>(ASource)->LoadedVorlixClassID;
  }

private:
  size_t FFindFrom = 0;
  size_t FCheckedCount = 0;
  bool FRepeatedIdents = false;
  quint64 FTaken[4] = {};
};

class TV_VorlixEnumerator {
public:
  explicit TV_VorlixEnumerator(const TV_Vorlix* AList) : FList(AList) {}
  bool MoveNext();
  TV_Object* Current() const;

private:
  const TV_Vorlix* FList;
  qint32 FIndex = -1;
};

// ---------------------------------------------------------------------------
// Child collections: the two general collection classes and plain functions

// One text (property 1), which is also its name.
class TVClass_String : public TV_Vorlix {
  VORLIX_CLASS(TVClass_String, TV_Vorlix)
public:
  QString GetUserClassName() const override { return PV<TV_PropertyString>(1); }
};

// A collection that keeps items of any registered class.
class TVClass_VorlixCollection : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VorlixCollection, TV_Vorlix)
public:
  QString GetUserClassName() const override { return QString(); }
  qint32 GetImageIndex() const override { return 58; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;
  // One TVClass_String item per line, in order.
  void BuildStringCollection(const QStringList& AItems);

protected:
  void InitClassProperties() override;
};

// The class registered under the number with the name and image index of a
// temporary object of it; nil, text 2893 and -1 for an unknown number.
TV_VorlixClass ClassInfoByGUID(quint16 AVorlixClassGUID, QString& AName, qint32& AImageIndex);
// A new parentless object of the class registered under the number; raises
// EVorlixError 3208 for an unknown number.
std::unique_ptr<TV_Vorlix> CreateVorlixClassByGUID(quint16 AVorlixClassGUID);
// Appends AID as an unsigned 16-bit number, a tab and AText.
void AddIDText(QStringList& AStrings, const QString& AText, qint32 AID);
// --- End of child collections

// ---------------------------------------------------------------------------
// Sorting and comparison primitives

// Orders two sort values; raises "TV_OBJ: Variant Sort VarType undefined"
// for a kind of A that cannot be sorted.
qint32 CompareSortValues(const QVariant& A, const QVariant& B, bool AIgnoreCase);
bool Compare_IdenticalOneWay(const TV_Vorlix* X, const TV_Vorlix* Y);
bool Compare_PropertiesEqual(const TV_Vorlix* X, const TV_Vorlix* Y);
void Compare_MarkPair(TV_Vorlix* X, TV_Vorlix* Y, TClassCompareState AState);

// The two standard comparers: ascending identifier, ascending sort position.
int TV_ObjectFIdentComparer(const TV_Object* ALeft, const TV_Object* ARight);
int TV_VorlixSortIDComparer(const TV_Vorlix* ALeft, const TV_Vorlix* ARight);

// Temporary non-owning lists that sort a collection's items.
class TV_VorlixSortBase {
public:
  explicit TV_VorlixSortBase(bool AIgnoreCase) : IgnoreCase(AIgnoreCase) {}
  virtual ~TV_VorlixSortBase() = default;
  bool IgnoreCase;
  std::vector<TV_Vorlix*> FItems;
  void VorlixSort();

protected:
  virtual QVariant SortValueOf(const TV_Vorlix* AItem) const = 0;
};

class TV_VorlixSort : public TV_VorlixSortBase {
public:
  using TV_VorlixSortBase::TV_VorlixSortBase;

protected:
  QVariant SortValueOf(const TV_Vorlix* AItem) const override { return AItem->GetSortValue(); }
};

class TV_VorlixSortByValue : public TV_VorlixSortBase {
public:
  TV_VorlixSortByValue(bool AIgnoreCase, quint8 APropertyID)
      : TV_VorlixSortBase(AIgnoreCase), PropertyID(APropertyID) {}
  quint8 PropertyID;

protected:
  QVariant SortValueOf(const TV_Vorlix* AItem) const override {
    return AItem->GetPropertyValueEnum(PropertyID);
  }
};
