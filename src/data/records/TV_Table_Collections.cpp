// Collections of persistent objects shown as table rows, and the check of the
// global identifiers of objects or projects against another database's table.
#include "commands/import/TV_CopyGUIDsDiffs.h"
#include "data/records/TV_Table.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"

#include <cmath>
#include <QHash>

namespace {

enum class TPropertyKind { Text, Real, Integer, Word32 };

// How a property travels between an object and a row; raises for a class
// that has no row form.
TPropertyKind PropertyKindOf(const TV_Object& AProperty) {
  if (AProperty.Is<TV_PropertyString>() || AProperty.Is<TV_PropertyMemo>())
    return TPropertyKind::Text;
  if (AProperty.Is<TV_PropertyDateTime>() || AProperty.Is<TV_PropertyReal>())
    return TPropertyKind::Real;
  if (AProperty.Is<TV_PropertyInt16>() || AProperty.Is<TV_PropertyInt32>() ||
      AProperty.Is<TV_PropertyByte>() || AProperty.Is<TV_PropertyWord16>())
    return TPropertyKind::Integer;
  if (AProperty.Is<TV_PropertyWord32>()) return TPropertyKind::Word32;
  throw Exception(QStringLiteral("TV_Table: PropertyType undefined"));
}

QString PropertyToText(const TV_Vorlix& AItem, quint8 AIdent, TPropertyKind AKind) {
  const QVariant value = AItem.GetPropertyValueVariant(AIdent);
  switch (AKind) {
  case TPropertyKind::Text: return value.toString();
  case TPropertyKind::Real: return FloatToGeneralPoint(value.toDouble());
  case TPropertyKind::Integer: return QString::number(value.toLongLong());
  case TPropertyKind::Word32: return FloatToFixedPoint(value.toDouble(), 0);
  }
  return QString();
}

// A number typed into a real column; an empty cell is 0. A text that is no
// number raises rather than silently storing 0 in the object.
double ReadRealCell(const QString& AText) {
  const QString text = AText.trimmed();
  if (text.isEmpty()) return 0;
  double value = 0;
  if (!TryTextToFloatLocalOrPoint(text, value))
    throw EVorlixError::CreateStr(QStringLiteral("'%1' is not a valid number.").arg(text));
  return value;
}

void TextToProperty(TV_Vorlix& AItem, quint8 AIdent, TPropertyKind AKind, const QString& AText) {
  switch (AKind) {
  case TPropertyKind::Text: AItem.SetPropertyValue(AIdent, AText); return;
  case TPropertyKind::Real: AItem.SetPropertyValue(AIdent, ReadRealCell(AText)); return;
  case TPropertyKind::Integer:
    AItem.SetPropertyValue(AIdent, TextToIntDefZero(AText.trimmed()));
    return;
  case TPropertyKind::Word32: {
    const double value = std::round(ReadRealCell(AText));
    AItem.SetPropertyValue(AIdent, static_cast<qint64>(value));
    return;
  }
  }
}

// What the item declares under the number; numbers outside 0..255 name nothing.
const TV_Object* ListedProperty(const TV_Vorlix& AItem, qint32 AIdent) {
  if (AIdent < 0 || AIdent > 255) return nullptr;
  return AItem.GetObject(static_cast<quint8>(AIdent));
}

} // namespace

void TVClass_Table::CollectionClassToTable(const TV_Vorlix* AVorlixCollectionClass,
                                           const QList<qint32>& AProperties) {
  if (!AVorlixCollectionClass) return;
  for (qint32 i = 0;; ++i) {
    TV_Vorlix* item = AVorlixCollectionClass->CollectionItemClass(i);
    if (!item) break;
    TVClass_Record* record = AppendRecord();
    for (qint32 column = 0; column < AProperties.size(); ++column) {
      const TV_Object* property = ListedProperty(*item, AProperties[column]);
      if (!property) continue;
      record->SetValue(column, PropertyToText(*item, static_cast<quint8>(AProperties[column]),
                                              PropertyKindOf(*property)));
    }
    item->CollectionItemToRecord(record);
    record->VorlixTag = item;
  }
}

void TVClass_Table::CollectionTableToClass(TV_Vorlix* AVorlixCollectionClass,
                                           const QList<qint32>& AProperties) {
  if (!AVorlixCollectionClass) return;
  const TV_VorlixClass itemClass = AVorlixCollectionClass->CollectionClassType();
  if (!itemClass) return;

  // The rows' tags point at the collection's items; only a tag that still is
  // one of them is read, so a row tagged elsewhere becomes a new item.
  QSet<const void*> currentItems;
  for (qint32 i = 0; i < AVorlixCollectionClass->Count(); ++i)
    currentItems.insert(AVorlixCollectionClass->CollectionItemClass(i));

  const auto collected = TV_Vorlix::CreateRuntime<TVClass_VorlixCollection>();
  const qint32 rows = GetRecordCount();
  for (qint32 row = 0; row < rows; ++row) {
    TVClass_Record* record = GetRecord(row);
    TV_Vorlix* item = nullptr;
    if (record->VorlixTag && currentItems.contains(record->VorlixTag)) {
      const auto* source = static_cast<const TV_Vorlix*>(record->VorlixTag);
      if (source->InheritsFrom(itemClass)) item = collected->AddClassCopyToCollection(source);
    }
    if (!item) item = collected->AddClassToCollection(itemClass);
    for (qint32 column = 0; column < AProperties.size(); ++column) {
      const TV_Object* property = ListedProperty(*item, AProperties[column]);
      if (!property) continue;
      TextToProperty(*item, static_cast<quint8>(AProperties[column]), PropertyKindOf(*property),
                     record->GetValue(column));
    }
    item->CollectionItemFromRecord(record);
  }

  // Only now is the collection replaced: a failing row leaves it as it was.
  for (qint32 row = 0; row < rows; ++row) GetRecord(row)->VorlixTag = nullptr;
  AVorlixCollectionClass->Clear();
  AVorlixCollectionClass->AddCollectionClassItems(collected.get());
  for (qint32 row = 0; row < rows; ++row)
    GetRecord(row)->VorlixTag = AVorlixCollectionClass->CollectionItemClass(row);
}

bool TVClass_Table::VorlixGUIDSOK(const TVClass_Table* ASourceTable,
                                  TVClass_CopyGUIDsDiffs& ADiffs) const {
  if (!ASourceTable) return true;
  static const QString LongName = QStringLiteral("LONGNAME");
  static const QString ProjectName = QStringLiteral("PRJ_NAME");
  static const QString GUIDField = QStringLiteral("VORLIXGUID");

  bool isObject = true;
  QString nameField;
  if (FindFieldIndex(LongName) >= 0 && ASourceTable->FindFieldIndex(LongName) >= 0) {
    nameField = LongName;
  } else if (FindFieldIndex(ProjectName) >= 0 &&
             ASourceTable->FindFieldIndex(ProjectName) >= 0) {
    nameField = ProjectName;
    isObject = false;
  } else {
    return true;
  }

  const qint32 ownGUID = FindFieldIndex(GUIDField);
  const qint32 ownName = FindFieldIndex(nameField);
  const qint32 sourceGUID = ASourceTable->FindFieldIndex(GUIDField);
  const qint32 sourceName = ASourceTable->FindFieldIndex(nameField);
  if (ownGUID < 0 || sourceGUID < 0) return true;

  const auto diffs = TV_Vorlix::CreateRuntime<TVClass_CopyGUIDsDiffs>();
  QHash<QString, TVClass_CopyGUIDsDiff*> byGUID;
  for (qint32 i = 0; i < GetRecordCount(); ++i) {
    const TVClass_Record* record = GetRecord(i);
    const QString guid = record->GetValue(ownGUID);
    if (guid.isEmpty()) continue;
    auto* diff = static_cast<TVClass_CopyGUIDsDiff*>(
        diffs->AddClassToCollection(&TVClass_CopyGUIDsDiff::StaticClass()));
    diff->SetIsObject(isObject);
    diff->SetGUID(guid);
    diff->SetOwnName(record->GetValue(ownName));
    if (!byGUID.contains(guid)) byGUID.insert(guid, diff);
  }
  for (qint32 i = 0; i < ASourceTable->GetRecordCount(); ++i) {
    const TVClass_Record* record = ASourceTable->GetRecord(i);
    const QString guid = record->GetValue(sourceGUID);
    if (guid.isEmpty()) continue;
    if (TVClass_CopyGUIDsDiff* diff = byGUID.value(guid)) {
      diff->SetSourceName(record->GetValue(sourceName));
      diff->FIsEqualGUID = true;
    }
  }

  bool ok = true;
  for (qint32 i = 0; i < diffs->Count(); ++i) {
    TVClass_CopyGUIDsDiff* diff = diffs->Item(i);
    if (!diff->FIsEqualGUID) continue;
    ADiffs.AddClassCopyToCollection(diff);
    ok = false;
  }
  return ok;
}
