#include "database/VorlixMemTable.h"

#include "util/VorlixError.h"

void TVorlixMemTable::AddFieldDef(const QString& AName, TVorlixMemFieldType ADataType,
                                  qint32 ASize) {
  if (FActive) throw EListError(QStringLiteral("Fields cannot be added to an open table"));
  if (AName.isEmpty()) throw EListError(QStringLiteral("A field needs a name"));
  if (FindField(AName) >= 0)
    throw EListError(QStringLiteral("The field '%1' exists already").arg(AName));
  FFieldDefs.append({AName, ADataType, ASize});
}

qint32 TVorlixMemTable::FindField(const QString& AName) const {
  for (qint32 i = 0; i < FieldCount(); ++i) {
    if (FFieldDefs.at(i).Name.compare(AName, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

void TVorlixMemTable::Open() {
  if (FFieldDefs.isEmpty()) throw EListError(QStringLiteral("A table without fields cannot be opened"));
  FActive = true;
  First();
}

void TVorlixMemTable::Close() {
  FActive = false;
  FRows.clear();
  First();
}

QVariant TVorlixMemTable::Converted(qint32 AFieldIndex, const QVariant& AValue) const {
  if (!AValue.isValid() || AValue.isNull()) return QVariant();
  const TVorlixMemFieldDef& def = FFieldDefs.at(AFieldIndex);
  auto refuse = [&]() -> QVariant {
    throw EConvertError(
        QStringLiteral("'%1' is no value for the field '%2'").arg(AValue.toString(), def.Name));
  };
  bool ok = true;
  switch (def.DataType) {
  case TVorlixMemFieldType::mft_String:
    return AValue.toString();
  case TVorlixMemFieldType::mft_Integer: {
    const qlonglong value = AValue.toLongLong(&ok);
    return ok ? QVariant(value) : refuse();
  }
  case TVorlixMemFieldType::mft_Float: {
    const double value = AValue.toDouble(&ok);
    return ok ? QVariant(value) : refuse();
  }
  case TVorlixMemFieldType::mft_Blob:
    return AValue.toByteArray();
  }
  return refuse();
}

void TVorlixMemTable::AppendRecord(const QVariantList& AValues) {
  if (!FActive) throw EListError(QStringLiteral("Records cannot be added to a closed table"));
  if (AValues.size() > FieldCount())
    throw EListError(QStringLiteral("%1 values for %2 fields").arg(AValues.size()).arg(FieldCount()));
  QVariantList row;
  row.reserve(FieldCount());
  for (qint32 i = 0; i < FieldCount(); ++i)
    row.append(i < AValues.size() ? Converted(i, AValues.at(i)) : QVariant());
  FRows.append(row);
  // Like a dataset after an append, the new record is the current one.
  FRecNo = RecordCount() - 1;
  FEof = false;
}

void TVorlixMemTable::EmptyTable() {
  FRows.clear();
  First();
}

void TVorlixMemTable::SetRecNo(qint32 AValue) {
  if (AValue < 0 || AValue >= RecordCount())
    throw EArgumentOutOfRangeException(QStringLiteral("Record %1 is outside the table").arg(AValue));
  FRecNo = AValue;
  FEof = false;
}

void TVorlixMemTable::Next() {
  if (FRecNo + 1 < RecordCount()) {
    ++FRecNo;
  } else {
    FEof = true;
  }
}

QVariant TVorlixMemTable::Value(qint32 AFieldIndex) const {
  if (FRows.isEmpty() || AFieldIndex < 0 || AFieldIndex >= FieldCount()) return QVariant();
  return FRows.at(FRecNo).at(AFieldIndex);
}

QVariant TVorlixMemTable::Value(const QString& AFieldName) const {
  return Value(FindField(AFieldName));
}

QVariant TVorlixMemTable::Value(qint32 ARecord, qint32 AFieldIndex) const {
  if (ARecord < 0 || ARecord >= RecordCount() || AFieldIndex < 0 || AFieldIndex >= FieldCount())
    throw EArgumentOutOfRangeException(
        QStringLiteral("No value at record %1, field %2").arg(ARecord).arg(AFieldIndex));
  return FRows.at(ARecord).at(AFieldIndex);
}
