// The class clipboard: any object copied as its object record under the
// program's own clipboard format and pasted back into a compatible object or
// collection; the decisions behind the copy and paste actions that editing
// frames and tree popups offer; and an object kept as class XML in the
// user's settings.
#include "core/TV_OBJ.h"

#include "core/older/TSObject.h"
#include "util/VorlixError.h"
#include "util/VorlixRegistry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QThread>

#include <new>

namespace {

constexpr quint8 ObjectRecordMark = 1;

QString& ClipboardFormat() {
  static QString format;
  return format;
}

// The application's clipboard; nil without a GUI application and off its
// thread, where the clipboard must not be touched.
QClipboard* ApplicationClipboard() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app || QThread::currentThread() != app->thread()) return nullptr;
  return QGuiApplication::clipboard();
}

// The clipboard's data in the program's format; empty when there is none.
QByteArray ClipboardBytes() {
  const QString format = CF_VorlixClass();
  QClipboard* clipboard = ApplicationClipboard();
  if (format.isEmpty() || !clipboard) return QByteArray();
  const QMimeData* mime = clipboard->mimeData();
  if (!mime || !mime->hasFormat(format)) return QByteArray();
  return mime->data(format);
}

// The registered class of a clipboard record's class number (bytes 2 and 3).
TV_VorlixClass RecordClass(const QByteArray& AData) {
  if (AData.size() < 4) return nullptr;
  const quint16 number = static_cast<quint16>(static_cast<quint8>(AData.at(2)) |
                                              (static_cast<quint8>(AData.at(3)) << 8));
  return VorlixClassRegistry().GetVorlixClass(number);
}

// The object's parent when it shows this object in a tree and keeps items of
// exactly this object's class; nil otherwise.
const TV_Vorlix* TreeCollectionParent(const TV_Vorlix& AObject, TCollectionOptions& AOptions) {
  const TV_Vorlix* parent = AObject.ParentVorlix;
  if (!parent || !parent->TreeViewUI_HasConnection()) return nullptr;
  parent->GetCollectionClassInfo(AOptions);
  return AOptions.CollectionClass == &AObject.ClassType() ? parent : nullptr;
}

// A new item for an object pasted into a collection of AItemClass: of the
// object's own class, so that none of its data is lost; nil when the object
// is no AItemClass.
TV_Vorlix* AddPastedItem(TV_Vorlix& ACollection, TV_VorlixClass AItemClass,
                         const TV_Vorlix& ASource) {
  if (!ASource.InheritsFrom(AItemClass)) return nullptr;
  ACollection.InitVorlixClass(&ASource.ClassType(), 0, ACollection.Count() + 1);
  auto* item = static_cast<TV_Vorlix*>(ACollection.At(ACollection.Count() - 1));
  item->AssignClass(&ASource);
  item->AfterAddCollectionItem(ACollection.Count() - 1);
  item->AfterNewUserCollectionItem();
  return item;
}

} // namespace

// ---------------------------------------------------------------------------
// Clipboard format and plain functions

QString CF_VorlixClass() {
  return ClipboardFormat();
}

void RegisterVorlixClipboardFormat() {
  ClipboardFormat() = QStringLiteral("application/x-vorlix-class");
}

TV_VorlixClass GetClipboardDataVorlixClass(const QByteArray& AData) {
  if (AData.isEmpty() || static_cast<quint8>(AData.at(0)) != ObjectRecordMark) return nullptr;
  return RecordClass(AData);
}

std::unique_ptr<TV_Vorlix> CreateClassFromClipboardData(const QByteArray& AData) {
  if (AData.isEmpty()) return nullptr;
  if (static_cast<quint8>(AData.at(0)) != ObjectRecordMark || AData.size() < 4)
    throw EVorlixError::CreateRes(1631, TVorlixErrorCategorie::EC_IOError);
  TV_VorlixClass vorlixClass = RecordClass(AData);
  if (!vorlixClass) return nullptr;
  std::unique_ptr<TV_Vorlix> object = TV_Vorlix::CreateRoot(vorlixClass);
  // The clipboard holds the record without identity header (see
  // ClipboardData), so it is read from the first byte on; bytes after the
  // record are the clipboard's padding.
  TVorlixStream stream(AData);
  TSReader reader(stream);
  TStreamStringModeScope textMode(3);
  (void)reader.ReadByte();
  auto shadow = TV_Vorlix::Create<TV_VorlixLoaded>();
  shadow->TVLoad(reader);
  object->LoadFromShadow(std::move(shadow));
  return object;
}

TV_VorlixClass GetClipboardVorlixClass() {
  try {
    return GetClipboardDataVorlixClass(ClipboardBytes());
  } catch (...) {
    return nullptr;
  }
}

std::unique_ptr<TV_Vorlix> CreateClassFromClipboard() {
  return CreateClassFromClipboardData(ClipboardBytes());
}

// ---------------------------------------------------------------------------
// Copy

QByteArray TV_Vorlix::ClipboardData() {
  TVorlixStream stream;
  TSWriter writer(stream);
  TVStore(writer);
  return stream.Data();
}

void TV_Vorlix::CopyToClipboard() {
  const QString format = CF_VorlixClass();
  QClipboard* clipboard = ApplicationClipboard();
  if (format.isEmpty() || !clipboard) return;
  try {
    auto mime = std::make_unique<QMimeData>();
    mime->setData(format, ClipboardData());
    clipboard->setMimeData(mime.release()); // the clipboard takes it over
  } catch (const std::bad_alloc&) {
    // Without memory for the copy the clipboard keeps what it had.
  }
}

// ---------------------------------------------------------------------------
// Which actions an object offers

void TV_Vorlix::GetClipboardInfo(TV_VorlixClass AClipboardClass,
                                 TTV_ClipboardInfo& AClipboardInfo) const {
  using enum TClipInsertOption;
  AClipboardInfo.ClipboardInfo = {tclpo_CopyClass};
  AClipboardInfo.ClassChangeMsg = 0;
  AClipboardInfo.ItemsChangeMsg = 0;
  TCollectionOptions options;
  GetCollectionClassInfo(options);

  if (options.CollectionClass) {
    if (options.MaxItemCount == 0 && AClipboardClass == &ClassType())
      AClipboardInfo.ClipboardInfo = {tclpo_CopyClass, tclpo_ReplaceItems, tclpo_AddItems};
    if (options.MaxItemCount > 0 && Count() >= options.MaxItemCount) return;
    if (AClipboardClass == options.CollectionClass)
      AClipboardInfo.ClipboardInfo.Include(tclpo_AddItems);
    AClipboardInfo.ClipboardInfo.Include(tclpo_AddNewElement);
    AClipboardInfo.ItemsChangeMsg = options.PropsMsg;
    AClipboardInfo.ItemClassName = CollectionClassUserClassName();
    return;
  }

  if (AClipboardClass == &ClassType()) AClipboardInfo.ClipboardInfo.Include(tclpo_PasteClass);
  AClipboardInfo.ClassChangeMsg = GetClassChangeMsg();
  TCollectionOptions parentOptions;
  if (const TV_Vorlix* parent = TreeCollectionParent(*this, parentOptions)) {
    if (parentOptions.MaxItemCount == 0 || parent->Count() < parentOptions.MaxItemCount) {
      AClipboardInfo.ClipboardInfo.Include(tclpo_AddNewElement);
      AClipboardInfo.ClipboardInfo.Include(tclpo_InsertNewElement);
    }
    if (parentOptions.MinItemCount < parent->Count())
      AClipboardInfo.ClipboardInfo.Include(tclpo_DeleteElement);
    AClipboardInfo.ItemsChangeMsg = parentOptions.PropsMsg;
  }
  AClipboardInfo.ItemClassName = GetUserClassName();
}

void TV_Vorlix::CheckBasicClipboardInfo(TV_VorlixClass AClipboardClass, quint16 APastePropertiesMsg,
                                        TTV_ClipboardInfo& AClipboardInfo) const {
  using enum TClipInsertOption;
  AClipboardInfo.ClipboardInfo = {tclpo_CopyClass};
  if (AClipboardClass == &ClassType()) AClipboardInfo.ClipboardInfo.Include(tclpo_PasteClass);
  AClipboardInfo.ClassChangeMsg = APastePropertiesMsg;
  AClipboardInfo.ItemsChangeMsg = 0;
  AClipboardInfo.ItemClassName = GetUserClassName();
  if (CollectionClassType()) return;
  TCollectionOptions parentOptions;
  if (const TV_Vorlix* parent = TreeCollectionParent(*this, parentOptions)) {
    AClipboardInfo.ClipboardInfo.Include(tclpo_AddNewElement);
    AClipboardInfo.ClipboardInfo.Include(tclpo_InsertNewElement);
    if (parentOptions.MinItemCount < parent->Count())
      AClipboardInfo.ClipboardInfo.Include(tclpo_DeleteElement);
  }
}

void TV_Vorlix::CheckCollectionClipboardInfo(TV_VorlixClass AClipboardClass,
                                             TV_VorlixClass ACollectionClass,
                                             const QString& AItemClassName, quint16 AChangeItemsMsg,
                                             TTV_ClipboardInfo& AClipboardInfo) const {
  using enum TClipInsertOption;
  AClipboardInfo.ClipboardInfo = {tclpo_CopyClass};
  if (AClipboardClass == &ClassType())
    AClipboardInfo.ClipboardInfo = {tclpo_CopyClass, tclpo_ReplaceItems, tclpo_AddItems};
  if (AClipboardClass && AClipboardClass == ACollectionClass)
    AClipboardInfo.ClipboardInfo.Include(tclpo_AddItems);
  if (CollectionClassType()) AClipboardInfo.ClipboardInfo.Include(tclpo_AddNewElement);
  AClipboardInfo.ClassChangeMsg = 0;
  AClipboardInfo.ItemsChangeMsg = AChangeItemsMsg;
  AClipboardInfo.ItemClassName = AItemClassName;
}

// ---------------------------------------------------------------------------
// Paste

void TV_Vorlix::ExecutePasteFromClipboard(TV_Vorlix* AClipClass, TClipInsertOption AInsertOption) {
  if (!AClipClass || AClipClass == this) return;
  const bool sameClass = &AClipClass->ClassType() == &ClassType();
  switch (AInsertOption) {
  case TClipInsertOption::tclpo_PasteClass:
    // Another class's items would not fit this object's declarations.
    if (!sameClass) return;
    AssignClass(AClipClass);
    AfterNewUserCollectionItem();
    return;
  case TClipInsertOption::tclpo_ReplaceItems:
    if (sameClass) AssignClass(AClipClass);
    return;
  case TClipInsertOption::tclpo_AddItems: {
    if (!BeforeUserAddCollectionItem()) return;
    TV_VorlixClass itemClass = CollectionClassType();
    if (!itemClass) return;
    if (sameClass) {
      // A whole collection was copied: each of its items, in order.
      for (TV_Object* item : *AClipClass) {
        if (item->Is<TV_Vorlix>()) AddPastedItem(*this, itemClass, *static_cast<TV_Vorlix*>(item));
      }
      return;
    }
    if (!BeforeUserDuplicateCollectionItem(AClipClass)) return;
    AddPastedItem(*this, itemClass, *AClipClass);
    return;
  }
  default:
    return;
  }
}

// ---------------------------------------------------------------------------
// User registry

void TV_Vorlix::SaveToUserRegistry(const QString& ASectionName, const QString& AIdent) {
  RegWriteString(QString(), ASectionName, AIdent, SaveToClassXMLString());
}

bool TV_Vorlix::LoadFromUserRegistry(const QString& ASectionName, const QString& AIdent) {
  const QString xml = RegReadString(QString(), ASectionName, AIdent, QString());
  if (xml.isEmpty()) return false;
  try {
    LoadFromClassXMLString(xml);
    return true;
  } catch (...) {
    // Settings that no longer load leave the object as it is or with its defaults.
    return false;
  }
}
