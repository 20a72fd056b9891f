// Child collections of the persistent object: building, filling, moving,
// searching and checking the items of a collection object, and the two
// general collection classes.
#include "core/TV_OBJ.h"

#include "core/VorlixResText.h"
#include "util/Ext_Str_Codes.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

#include <QSet>

#include <algorithm>

namespace {

bool IsIdent(qint32 AIdent) {
  return AIdent >= 0 && AIdent <= 255;
}

// Property reads with identifiers passed as integers: one outside 0..255
// reads as a missing property does.
QVariant ValueOf(const TV_Vorlix* AItem, qint32 AIdent) {
  return IsIdent(AIdent) ? AItem->GetPropertyValueVariant(static_cast<quint8>(AIdent)) : QVariant();
}

QString TextOf(const TV_Vorlix* AItem, qint32 AIdent) {
  return IsIdent(AIdent) ? AItem->GetPVString(static_cast<quint8>(AIdent)) : QStringLiteral("0");
}

qint32 IntOf(const TV_Vorlix* AItem, qint32 AIdent) {
  return IsIdent(AIdent) ? AItem->GetPVInt32(static_cast<quint8>(AIdent)) : 0;
}

bool SameName(const QString& A, const QString& B, bool AIgnoreCase) {
  return QString::compare(A, B, AIgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

// The key under which a text counts in a list that ignores case.
QString CaseKey(const QString& AText, bool AIgnoreCase) {
  return AIgnoreCase ? AText.toCaseFolded() : AText;
}

// The class registered under the number; raises 3208 when there is none.
TV_VorlixClass NeedRegisteredClass(quint16 AVorlixClassGUID) {
  TV_VorlixClass vorlixClass = VorlixClassRegistry().GetStoredVorlixClass(AVorlixClassGUID);
  if (!vorlixClass) throw EVorlixError::CreateResFmt(3208, {QString::number(AVorlixClassGUID)});
  return vorlixClass;
}

} // namespace

// ---------------------------------------------------------------------------
// Filling from stored data

void TV_Vorlix::LoadClassCollection(TV_VorlixClass AVorlixClass) {
  if (!FLoadedVorlix) return;
  const bool anyClass = AVorlixClass == &TV_Vorlix::StaticClass();
  qint32 taken = 0;
  // Collection items mostly share one class number: look each number up once in a row.
  quint16 lastNumber = 0;
  TV_VorlixClass lastClass = nullptr;
  // Items are appended while walking the shadow, which is a separate tree.
  for (TV_Object* stored : *FLoadedVorlix) {
    if (!stored || !stored->Is<TV_VorlixLoaded>()) continue;
    auto* shadow = static_cast<TV_VorlixLoaded*>(stored);
    if (!lastClass || shadow->LoadedVorlixClassID != lastNumber) {
      lastClass = VorlixClassRegistry().GetStoredVorlixClass(shadow->LoadedVorlixClassID);
      lastNumber = shadow->LoadedVorlixClassID;
    }
    TV_VorlixClass storedClass = lastClass;
    if (!storedClass || (!anyClass && storedClass != AVorlixClass)) continue;
    std::unique_ptr<TV_Vorlix> item = CreateFromLoaded(storedClass, shadow, this);
    item->SetIdent(0);
    item->SortID = ++taken;
    Insert(std::move(item));
  }
}

void TV_Vorlix::InitPropertyCollection(TV_PropertyClass APropertyClass) {
  if (!FLoadedVorlix) return;
  for (TV_Object* stored : *FLoadedVorlix) {
    if (!stored || &stored->ClassType() != APropertyClass) continue;
    // A value that cannot be adopted frees the new property with its owner.
    Insert(TV_Object::Create(*static_cast<const TV_Property*>(stored)));
  }
}

// ---------------------------------------------------------------------------
// Adding and inserting

TV_Vorlix* TV_Vorlix::AddClassToCollection(TV_VorlixClass AVorlixClass) {
  InitVorlixClass(AVorlixClass, 0, Count() + 1);
  auto* item = static_cast<TV_Vorlix*>(FItems.back().get());
  item->AfterAddCollectionItem(Count() - 1);
  return item;
}

TV_Vorlix* TV_Vorlix::AddClassToCollection(quint16 AVorlixClassGUID) {
  return AddClassToCollection(NeedRegisteredClass(AVorlixClassGUID));
}

TV_Vorlix* TV_Vorlix::InsertClassToCollection(qint32 AInsertIndex, TV_VorlixClass AVorlixClass) {
  TV_Vorlix* item = AddClassToCollection(AVorlixClass);
  MoveItem(Count() - 1, AInsertIndex);
  SetSortIDsByOrder();
  return item;
}

TV_Vorlix* TV_Vorlix::AddClassCopyToCollection(const TV_Vorlix* ASourceClass) {
  TV_Vorlix* item = AddClassToCollection(&ASourceClass->ClassType());
  item->AssignClass(ASourceClass);
  return item;
}

TV_Vorlix* TV_Vorlix::InsertClassCopyToCollection(qint32 AInsertIndex,
                                                  const TV_Vorlix* ASourceClass) {
  TV_Vorlix* item = InsertClassToCollection(AInsertIndex, &ASourceClass->ClassType());
  item->AssignClass(ASourceClass);
  return item;
}

void TV_Vorlix::AddCollectionClassItems(const TV_Vorlix* AFromCollection) {
  // By position up to the count at the start, so that a collection copied
  // into itself does not walk its own new items.
  const qint32 count = AFromCollection->Count();
  for (qint32 i = 0; i < count; ++i) {
    if (TV_Vorlix* source = AFromCollection->CollectionItemClass(i))
      AddClassCopyToCollection(source);
  }
}

void TV_Vorlix::AddCollectionClassItemsNoDuplicateByProperty(const TV_Vorlix* AFromCollection,
                                                             quint8 APropertyIndex) {
  const qint32 count = AFromCollection->Count();
  for (qint32 i = 0; i < count; ++i) {
    TV_Vorlix* source = AFromCollection->CollectionItemClass(i);
    if (!source) continue;
    if (CollectionClassItemByValue(APropertyIndex, source->GetPropertyValueVariant(APropertyIndex)))
      continue;
    AddClassCopyToCollection(source);
  }
}

TV_Object* TV_Vorlix::AddPropertyCollectionItem(TV_PropertyClass APropertyClass, qint32 AIndex) {
  std::unique_ptr<TV_Object> property = APropertyClass->NewInstance();
  property->SetIdent(0);
  TV_Object* result = property.get();
  if (AIndex == -1)
    Insert(std::move(property));
  else
    AtInsert(AIndex, std::move(property));
  return result;
}

std::unique_ptr<TV_Vorlix> TV_Vorlix::AddImportClassToCollection() {
  return std::unique_ptr<TV_Vorlix>(ImportVorlixClass());
}

// ---------------------------------------------------------------------------
// Moving items between collections

namespace {
// An item that holds AObject (or is it) must never become AObject's item.
void CheckNoCycle(const TV_Vorlix* AObject, const TV_Object* AItem, bool AHolds) {
  if (AItem == AObject || AHolds)
    throw Exception(QStringLiteral("A collection cannot take an item that contains it"));
}
} // namespace

void TV_Vorlix::InsertCollectionClassItems(TV_Vorlix* AFromCollection) {
  if (!AFromCollection || AFromCollection == this) return;
  CheckNoCycle(this, AFromCollection, AFromCollection->HasInSubtree(this));
  for (auto& item : AFromCollection->DeleteAll())
    Insert(std::move(item));
}

std::vector<std::unique_ptr<TV_Object>>
TV_Vorlix::MoveCollectionClassItems(TV_Vorlix* AFromCollection) {
  if (!AFromCollection || AFromCollection == this) return {};
  CheckNoCycle(this, AFromCollection, AFromCollection->HasInSubtree(this));
  std::vector<std::unique_ptr<TV_Object>> former = DeleteAll();
  InsertCollectionClassItems(AFromCollection);
  return former;
}

void TV_Vorlix::MoveCollectionItems(TV_Vorlix* ASourceClass) {
  if (!ASourceClass || ASourceClass == this) return;
  CheckNoCycle(this, ASourceClass, ASourceClass->HasInSubtree(this));
  // Taken out first: the source may live below this object and die in FreeAll.
  std::vector<std::unique_ptr<TV_Object>> items = ASourceClass->DeleteAll();
  FreeAll();
  for (auto& item : items) {
    if (TV_Vorlix* child = AsVorlix(item.get())) child->ParentVorlix = this;
    Insert(std::move(item));
  }
}

void TV_Vorlix::MoveCollectionItemFrom(TV_Vorlix* ASourceClass, TV_Object* ASourceItem) {
  if (!ASourceClass || !ASourceItem || ASourceClass->IndexOf(ASourceItem) < 0) return;
  MoveCollectionItemFrom(ASourceClass, ASourceClass->IndexOf(ASourceItem));
}

void TV_Vorlix::MoveCollectionItemFrom(TV_Vorlix* ASourceClass, qint32 ASourceIndex) {
  if (!ASourceClass) return;
  TV_Object* item = ASourceClass->At(ASourceIndex);
  TV_Vorlix* child = AsVorlix(item);
  CheckNoCycle(this, item, child && child->HasInSubtree(this));
  std::unique_ptr<TV_Object> taken = ASourceClass->AtDelete(ASourceIndex);
  if (child) child->ParentVorlix = this;
  Insert(std::move(taken));
}

// ---------------------------------------------------------------------------
// Removing

void TV_Vorlix::RemoveFromCollection() {
  TV_Vorlix* parent = ParentVorlix;
  if (!parent) return;
  parent->FreeI(this); // this object is gone from here on
  parent->SetSortIDsByOrder();
}

void TV_Vorlix::FreeCollectionItem(TV_Object* AItem) {
  FreeI(AItem);
  SetSortIDsByOrder();
}

void TV_Vorlix::RemoveCollectionClassItemByValue(qint32 APropertyIdent, const QVariant& AValue) {
  for (qint32 i = Count() - 1; i >= 0; --i) {
    TV_Vorlix* item = CollectionItemClass(i);
    if (item && VarSameValue(ValueOf(item, APropertyIdent), AValue)) AtFree(i);
  }
}

// ---------------------------------------------------------------------------
// Collection information

void TV_Vorlix::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  ACollectionOptions.CollectionFrameOption = {};
  ACollectionOptions.CollectionClass = nullptr;
  ACollectionOptions.PropsMsg = 0;
  ACollectionOptions.HintRes = 0;
  ACollectionOptions.MinItemCount = 0;
  ACollectionOptions.MaxItemCount = 0;
}

TV_VorlixClass TV_Vorlix::CollectionClassType() const {
  TCollectionOptions options;
  GetCollectionClassInfo(options);
  return options.CollectionClass;
}

bool TV_Vorlix::CollectionOrderImportant() const {
  TCollectionOptions options;
  GetCollectionClassInfo(options);
  return options.OrderImportant;
}

TV_PropertyClass TV_Vorlix::CollectionPropertyClass() const {
  TCollectionOptions options;
  GetCollectionClassInfo(options);
  return options.PropertyClass;
}

QString TV_Vorlix::CollectionClassUserClassName() const {
  TV_VorlixClass itemClass = CollectionClassType();
  if (!itemClass) return QString();
  return CreateRoot(itemClass)->GetClipboardName();
}

TV_Vorlix* TV_Vorlix::NamedCollectionItems() const {
  return AsVorlix(GetObject(2));
}

qint32 TV_Vorlix::CountChildClasses(TV_VorlixClass AVorlixClass) const {
  qint32 count = 0;
  for (TV_Object* item : *this) {
    if (item->InheritsFrom(AVorlixClass)) ++count;
  }
  return count;
}

void TV_Vorlix::GetSortedChildren(TVorlixObjectRefCollection<TV_Vorlix>& AList) const {
  for (TV_Object* item : *this) {
    TV_Vorlix* child = AsVorlix(item);
    if (child && child->SortID != 0) AList.Add(child);
  }
}

// ---------------------------------------------------------------------------
// Navigation

TV_Vorlix* TV_Vorlix::CollectionItemClass(qint32 AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) return nullptr;
  return AsVorlix(FItems[static_cast<size_t>(AIndex)].get());
}

qint32 TV_Vorlix::CollectionIndex() const {
  return ParentVorlix ? ParentVorlix->IndexOf(this) : -1;
}

bool TV_Vorlix::IsLastCollectionItem() const {
  return ParentVorlix && ParentVorlix->Count() > 0 &&
         ParentVorlix->At(ParentVorlix->Count() - 1) == this;
}

TV_Vorlix* TV_Vorlix::NextElement() const {
  const qint32 index = CollectionIndex();
  if (index < 0) return nullptr;
  return ParentVorlix->CollectionItemClass(index + 1);
}

QString TV_Vorlix::CollectionItemName(qint32 AIndex) const {
  TV_Vorlix* item = CollectionItemClass(AIndex);
  return item ? item->UserClassName() : QString();
}

// ---------------------------------------------------------------------------
// Lookups by name

qint32 TV_Vorlix::CollectionItemCountByName(const QString& AName, bool AIgnoreCase) const {
  qint32 count = 0;
  for (TV_Object* item : *this) {
    const TV_Vorlix* child = AsVorlix(item);
    if (child && SameName(child->UserClassName(), AName, AIgnoreCase)) ++count;
  }
  return count;
}

qint32 TV_Vorlix::CollectionItemIndexByName(const QString& AName, bool AIgnoreCase) const {
  for (qint32 i = 0; i < Count(); ++i) {
    TV_Vorlix* item = CollectionItemClass(i);
    if (item && SameName(item->UserClassName(), AName, AIgnoreCase)) return i;
  }
  return -1;
}

TV_Vorlix* TV_Vorlix::CollectionClassItemByName(const QString& AName, bool AIgnoreCase) const {
  return CollectionItemClass(CollectionItemIndexByName(AName, AIgnoreCase));
}

TV_Vorlix* TV_Vorlix::CollectionClassItemBestMatch(const QString& ASearchString,
                                                   bool AIgnoreCase) const {
  const QString search = AIgnoreCase ? UpperCaseLocale(ASearchString) : ASearchString;
  double bestScore = 2147483647.0;
  TV_Vorlix* result = nullptr;
  for (TV_Object* object : *this) {
    TV_Vorlix* item = AsVorlix(object);
    if (!item) continue;
    const QString name = item->UserClassName();
    const QString compared = AIgnoreCase ? UpperCaseLocale(name) : name;
    if (compared.contains(search)) return item;
    // An empty name divides by 1, so it scores its plain distance.
    const double score = static_cast<double>(LevenshteinDistance(search, compared)) /
                         static_cast<double>(std::max<qsizetype>(name.size(), 1));
    if (score < bestScore) {
      bestScore = score;
      result = item;
    }
  }
  return result;
}

// ---------------------------------------------------------------------------
// Lookups by property value and by class

qint32 TV_Vorlix::CollectionClassItemIndexByValue(qint32 APropertyIdent,
                                                  const QVariant& AValue) const {
  for (qint32 i = 0; i < Count(); ++i) {
    TV_Vorlix* item = CollectionItemClass(i);
    if (item && VarSameValue(ValueOf(item, APropertyIdent), AValue)) return i;
  }
  return -1;
}

TV_Vorlix* TV_Vorlix::CollectionClassItemByValue(qint32 APropertyIdent,
                                                 const QVariant& AValue) const {
  return CollectionItemClass(CollectionClassItemIndexByValue(APropertyIdent, AValue));
}

QString TV_Vorlix::CollectionClassItemUserClassnameByValue(qint32 APropertyIdent,
                                                           const QVariant& AValue) const {
  TV_Vorlix* item = CollectionClassItemByValue(APropertyIdent, AValue);
  return item ? item->UserClassName() : QString();
}

void TV_Vorlix::CollectionGetCollectionByValue(
    qint32 APropertyIdent, const QVariant& AValue,
    TVorlixObjectRefCollection<TV_Vorlix>& ACollection) const {
  ACollection.DeleteAll();
  for (TV_Object* object : *this) {
    TV_Vorlix* item = AsVorlix(object);
    if (item && VarSameValue(ValueOf(item, APropertyIdent), AValue)) ACollection.Add(item);
  }
}

void TV_Vorlix::CollectionGetCollectionByValue(qint32 APropertyIdent, const QVariant& AValue,
                                               TV_Vorlix* ACollectionClass) const {
  if (!ACollectionClass) return;
  // Copied out first: the target may be this object or hold it, and emptying
  // it must not free the items being copied.
  std::vector<std::unique_ptr<TV_Vorlix>> copies;
  for (TV_Object* object : *this) {
    TV_Vorlix* item = AsVorlix(object);
    if (item && VarSameValue(ValueOf(item, APropertyIdent), AValue))
      copies.push_back(item->CreateRootClassCopy());
  }
  ACollectionClass->FreeAll();
  for (const auto& copy : copies)
    ACollectionClass->AddClassCopyToCollection(copy.get());
}

qint32 TV_Vorlix::CollectionClassItemIndexByStringValue(qint32 APropertyIdent,
                                                        const QString& AValue,
                                                        TStringSearchType AStringSearchType) const {
  for (qint32 i = 0; i < Count(); ++i) {
    TV_Vorlix* item = CollectionItemClass(i);
    if (!item) continue;
    const QString text = TextOf(item, APropertyIdent);
    const bool equal = AStringSearchType == TStringSearchType::stst_IgnoreCase
                           ? SameTextAscii(text, AValue)
                           : text == AValue;
    if (equal) return i;
  }
  return -1;
}

TV_Vorlix* TV_Vorlix::CollectionClassItemByStringValue(qint32 APropertyIdent, const QString& AValue,
                                                       TStringSearchType AStringSearchType) const {
  return CollectionItemClass(
      CollectionClassItemIndexByStringValue(APropertyIdent, AValue, AStringSearchType));
}

TV_Vorlix* TV_Vorlix::CollectionClassItemByClassType(TV_VorlixClass AClassType) const {
  if (!AClassType) return nullptr;
  for (TV_Object* object : *this) {
    TV_Vorlix* item = AsVorlix(object);
    if (item && item->InheritsFrom(AClassType)) return item;
  }
  return nullptr;
}

TV_Vorlix* TV_Vorlix::CollectionClassItemByClassGUID(quint16 AVorlixClassGUID) const {
  return CollectionClassItemByClassType(VorlixClassRegistry().GetVorlixClass(AVorlixClassGUID));
}

// ---------------------------------------------------------------------------
// Lists for the user interface

void TV_Vorlix::GetCollectionItemNames(TVorlixStringObjects& AList) const {
  for (TV_Object* object : *this) {
    if (TV_Vorlix* item = AsVorlix(object)) AList.append({item->UserClassName(), item});
  }
}

void TV_Vorlix::GetCollectionItemNamesAndObjects(TVorlixStringObjects& AList, qint32 ADescIdent,
                                                 qint32 ACheckIdent, qint32 ACheckBit) const {
  for (TV_Object* object : *this) {
    TV_Vorlix* item = AsVorlix(object);
    if (!item) continue;
    // An identifier beyond 255 names no property, which reads as 0.
    if (ACheckIdent >= 0 && (!IsIdent(ACheckIdent) ||
                             !item->GetItemOption(static_cast<quint8>(ACheckIdent), ACheckBit)))
      continue;
    QString text = item->UserClassName();
    if (ADescIdent >= 0)
      text = IsIdent(ADescIdent) ? item->UserClassNameWithDesc(static_cast<quint8>(ADescIdent))
                                 : text + QStringLiteral(" [0]");
    AList.append({text, item});
  }
}

void TV_Vorlix::GetCollectionPropertyNames(qint32 APropertyIdent, TVorlixStringObjects& AList,
                                           bool AWithObjects) const {
  for (TV_Object* object : *this) {
    if (TV_Vorlix* item = AsVorlix(object))
      AList.append({TextOf(item, APropertyIdent), AWithObjects ? item : nullptr});
  }
}

void TV_Vorlix::GetCollectionItemIDList(qint32 APropertyIdent, QStringList& AList) const {
  for (TV_Object* object : *this) {
    if (TV_Vorlix* item = AsVorlix(object))
      AList.append(item->UserClassName() + QStringLiteral(" [") +
                   QString::number(IntOf(item, APropertyIdent)) + QLatin1Char(']'));
  }
}

// ---------------------------------------------------------------------------
// Unique names and identifiers

bool TV_Vorlix::CollectionItemNameDuplicate(qint32 APropertyIdent, QString& ADuplicateName,
                                            bool AIgnoreCase) const {
  ADuplicateName.clear();
  if (!ParentVorlix) return false;
  const QString own = TextOf(this, APropertyIdent);
  for (TV_Object* object : *ParentVorlix) {
    TV_Vorlix* sibling = AsVorlix(object);
    if (!sibling || sibling == this) continue;
    const QString text = TextOf(sibling, APropertyIdent);
    if (SameName(own, text, AIgnoreCase)) {
      ADuplicateName = text;
      return true;
    }
  }
  return false;
}

bool TV_Vorlix::CollectionItemNameDuplicate(qint32 APropertyIdent, bool AIgnoreCase) const {
  QString duplicateName;
  return CollectionItemNameDuplicate(APropertyIdent, duplicateName, AIgnoreCase);
}

bool TV_Vorlix::CollectionItemsHasDuplicateName(qint32 APropertyIdent, QString& ADuplicateName,
                                                bool AIgnoreCase) const {
  ADuplicateName.clear();
  QSet<QString> seen;
  for (TV_Object* object : *this) {
    TV_Vorlix* item = AsVorlix(object);
    if (!item) continue;
    const QString text = TextOf(item, APropertyIdent);
    const QString key = CaseKey(text, AIgnoreCase);
    if (seen.contains(key)) {
      ADuplicateName = text;
      return true;
    }
    seen.insert(key);
  }
  return false;
}

void TV_Vorlix::NeedUniqueCollectionItemNames() {
  QSet<QString> given;
  for (TV_Object* object : *this) {
    TV_Vorlix* item = AsVorlix(object);
    if (!item) continue;
    const QString name = item->UniqueCollectionItemName();
    if (!given.contains(CaseKey(name, true))) {
      given.insert(CaseKey(name, true));
      continue;
    }
    // Count() + 1 distinct candidates always hold a free one; the bound ends
    // the search for a class that ignores or rewrites the names it is given.
    for (qint32 k = 1; k <= Count() + 1; ++k) {
      item->SetUniqueCollectionItemName(name + QStringLiteral(" (") + QString::number(k) +
                                        QLatin1Char(')'));
      const QString key = CaseKey(item->UniqueCollectionItemName(), true);
      if (!given.contains(key)) {
        given.insert(key);
        break;
      }
    }
  }
}

qint32 TV_Vorlix::NeedUniqueCollectionItemID(qint32 APropertyIdent) const {
  TVorlixIntegerCollection ids(true);
  for (TV_Object* object : *this) {
    if (TV_Vorlix* item = AsVorlix(object)) ids.Add(IntOf(item, APropertyIdent));
  }
  return ids.GetFirstFreeValue();
}

qint32 TV_Vorlix::NeedNextFreeCollectionItemID(qint32 APropertyIdent) const {
  TVorlixIntegerCollection ids(true);
  for (TV_Object* object : *this) {
    if (TV_Vorlix* item = AsVorlix(object)) ids.Add(IntOf(item, APropertyIdent));
  }
  return ids.GetNextFreeValue();
}

bool TV_Vorlix::IsUniqueCollectionItemID(qint32 APropertyIdent, qint32 AID) const {
  qint32 holders = 0;
  for (TV_Object* object : *this) {
    TV_Vorlix* item = AsVorlix(object);
    if (item && IntOf(item, APropertyIdent) == AID && ++holders > 1) return false;
  }
  return true;
}

bool TV_Vorlix::CheckCollectionItemIDs(qint32 APropertyIdent, const QString& AIDs) const {
  for (const QString& rawPart : AIDs.split(QLatin1Char(','))) {
    const QString part = rawPart.trimmed();
    if (part.isEmpty()) continue;
    bool ok = false;
    qint32 id = part.toInt(&ok);
    if (!ok) id = -1;
    if (!CollectionClassItemByValue(APropertyIdent, id)) return false;
  }
  return true;
}

QString TV_Vorlix::CheckUniqueStringProperty(qint32 APropertyIdent) const {
  QSet<QString> listed;
  QStringList lines;
  for (TV_Object* object : *this) {
    TV_Vorlix* item = AsVorlix(object);
    if (!item) continue;
    const QString value = TextOf(item, APropertyIdent);
    if (!listed.contains(CaseKey(value, true))) {
      listed.insert(CaseKey(value, true));
      continue;
    }
    lines.append(item->UserClassName() + QStringLiteral(": ") + value);
    // The first holder of the value is reported once, after the first repeat.
    if (TV_Vorlix* first = CollectionClassItemByValue(APropertyIdent, value)) {
      const QString firstLine = first->UserClassName() + QStringLiteral(": ") + value;
      if (!lines.contains(firstLine)) lines.append(firstLine);
    }
  }
  QString result;
  for (const QString& line : lines)
    result += line + QStringLiteral("\r\n");
  return result;
}

bool TV_Vorlix::CheckUniqueClassStringProperty(qint32 APropertyIdent,
                                               const QString& ACheckString) const {
  QStringList values;
  BuildClassStringPropertyList(APropertyIdent, values);
  const auto occurrences = std::count_if(values.cbegin(), values.cend(), [&](const QString& V) {
    return SameName(V, ACheckString, true);
  });
  return occurrences < 2;
}

QString TV_Vorlix::TextOrResText(const QString& AText, quint16 ATextID) {
  return AText.isEmpty() ? LoadResText(ATextID) : AText;
}

// ---------------------------------------------------------------------------
// General collection classes

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_String, TV_Vorlix, {
  // ident  type                       default  JSON key
  {1,       VType<TV_PropertyString>,  {},      "StringValue"},
})
// clang-format on

VORLIX_IMPLEMENT_CLASS(TVClass_VorlixCollection, TV_Vorlix, {})

void TVClass_VorlixCollection::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection(&TV_Vorlix::StaticClass());
}

void TVClass_VorlixCollection::GetCollectionClassInfo(
    TCollectionOptions& ACollectionOptions) const {
  ACollectionOptions.CollectionFrameOption =
      TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
  ACollectionOptions.CollectionClass = &TV_Vorlix::StaticClass();
  ACollectionOptions.PropsMsg = 0;
  ACollectionOptions.HintRes = 3256;
  ACollectionOptions.MinItemCount = 0;
}

void TVClass_VorlixCollection::BuildStringCollection(const QStringList& AItems) {
  for (const QString& line : AItems)
    AddClassToCollection<TVClass_String>()->SetPV<TV_PropertyString>(1, line);
}

// ---------------------------------------------------------------------------
// Plain functions

TV_VorlixClass ClassInfoByGUID(quint16 AVorlixClassGUID, QString& AName, qint32& AImageIndex) {
  TV_VorlixClass vorlixClass = VorlixClassRegistry().GetVorlixClass(AVorlixClassGUID);
  if (!vorlixClass) {
    AName = LoadResText(2893);
    AImageIndex = -1;
    return nullptr;
  }
  std::unique_ptr<TV_Vorlix> probe = TV_Vorlix::CreateRoot(vorlixClass);
  AName = probe->UserClassName();
  AImageIndex = probe->ClassImageIndex();
  return vorlixClass;
}

std::unique_ptr<TV_Vorlix> CreateVorlixClassByGUID(quint16 AVorlixClassGUID) {
  return TV_Vorlix::CreateRoot(NeedRegisteredClass(AVorlixClassGUID));
}

void AddIDText(QStringList& AStrings, const QString& AText, qint32 AID) {
  AStrings.append(QString::number(static_cast<quint16>(AID)) + QLatin1Char('\t') + AText);
}
