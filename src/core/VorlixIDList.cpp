#include "core/VorlixIDList.h"

#include "util/V3_TC.h"
#include "util/VorlixError.h"

#include <algorithm>

// Items are 32-bit word properties with identifier 0, declared one by one as
// the collection is filled; the class itself declares nothing.
VORLIX_IMPLEMENT_CLASS(TVClass_IDList, TV_Vorlix, {
  // ident  type                        default  JSON key
  {0,       VType<TV_PropertyWord32>,   {},      "TV_Property_Word32"},
})

namespace {

std::unique_ptr<TV_PropertyWord32> NewIDItem(qint32 ID) {
  auto item = std::make_unique<TV_PropertyWord32>();
  item->SetIdent(0);
  item->SetValue(static_cast<quint32>(ID));
  return item;
}

qint32 IDOf(const TV_Object* AItem) {
  return static_cast<qint32>(static_cast<const TV_PropertyWord32*>(AItem)->Value());
}

// The run-time library's integer conversion: a whole decimal number that
// fits 32 signed bits.
bool TryStrToInt32(const QString& AText, qint32& AValue) {
  bool ok = false;
  const qint32 value = AText.trimmed().toInt(&ok, 10);
  if (ok) AValue = value;
  return ok;
}

} // namespace

void TVClass_IDList::InitClassProperties() {
  inherited::InitClassProperties();
  InitPropertyCollection(&TV_PropertyWord32::StaticClass());
}

void TVClass_IDList::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.PropertyClass = &TV_PropertyWord32::StaticClass();
}

void TVClass_IDList::AddID(qint32 ID) {
  Insert(NewIDItem(ID));
}

void TVClass_IDList::AddIDs(std::initializer_list<qint32> IDs) {
  for (qint32 id : IDs)
    AddID(id);
}

bool TVClass_IDList::AddNotExistingID(qint32 ID) {
  if (HasID(ID)) return false;
  AddID(ID);
  return true;
}

void TVClass_IDList::AddFromList(const TIntegerList& AList, bool ADuplicatesAllowed) {
  for (qint32 id : AList) {
    if (ADuplicatesAllowed)
      AddID(id);
    else
      AddNotExistingID(id);
  }
}

void TVClass_IDList::AtInsertID(qint32 Idx, qint32 ID) {
  if (Idx == -1)
    AddID(ID);
  else
    AtInsert(Idx, NewIDItem(ID));
}

bool TVClass_IDList::DeleteID(qint32 ID) {
  const qint32 index = IndexOfID(ID);
  if (index < 0) return false;
  AtFree(index);
  return true;
}

qint32 TVClass_IDList::IndexOfID(qint32 ID) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (IDOf(At(i)) == ID) return i;
  }
  return -1;
}

qint32 TVClass_IDList::GetID(qint32 Index) const {
  return IDOf(At(Index));
}

bool TVClass_IDList::SetIDValueAt(qint32 AIndex, qint32 AValue) {
  if (AIndex < 0 || AIndex >= Count()) return false;
  static_cast<TV_PropertyWord32*>(At(AIndex))->SetValue(static_cast<quint32>(AValue));
  return true;
}

QString TVClass_IDList::GetSeparatedIDs(QChar Separator) const {
  QStringList parts;
  parts.reserve(Count());
  for (TV_Object* item : *this)
    parts.append(QString::number(static_cast<const TV_PropertyWord32*>(item)->Value()));
  return parts.join(Separator);
}

void TVClass_IDList::SetSeparatedIDs(const QString& IDs, QChar Separator, bool IgnoreExceptions,
                                     bool SortIDs) {
  FreeAll();
  for (const QString& rawPart : IDs.split(Separator)) {
    const QString part = rawPart.trimmed();
    if (part.isEmpty()) continue;
    qint32 id = 0;
    if (TryStrToInt32(part, id)) {
      AddID(id);
    } else if (!IgnoreExceptions) {
      throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(part));
    }
  }
  if (!SortIDs) return;
  TIntegerList ids;
  CopyIds(ids);
  std::sort(ids.begin(), ids.end());
  FreeAll();
  AddFromList(ids, true);
}

void TVClass_IDList::SetIDsFromList(const QStringList& List) {
  FreeAll();
  for (const QString& line : List) {
    qint32 id = 0;
    if (TryStrToInt32(line, id)) AddID(id);
  }
}

void TVClass_IDList::GetIDsToList(QStringList& List) const {
  List.clear();
  for (TV_Object* item : *this)
    List.append(QString::number(static_cast<const TV_PropertyWord32*>(item)->Value()));
}

void TVClass_IDList::CopyIds(TIntegerList& ADestinationList) const {
  for (TV_Object* item : *this)
    ADestinationList.append(IDOf(item));
}
