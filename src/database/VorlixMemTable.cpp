#include "database/VorlixMemTable.h"

#include "core/TV_OBJ.h"
#include "core/VorlixStreams.h"
#include "database/VDO_CORE.h"
#include "util/VorlixError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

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

void TVorlixMemTable::SetValue(qint32 AFieldIndex, const QVariant& AValue) {
  if (!FActive || FRows.isEmpty() || FEof)
    throw EListError(QStringLiteral("The table has no current record"));
  if (AFieldIndex < 0 || AFieldIndex >= FieldCount())
    throw EListError(QStringLiteral("Field index out of range (%1)").arg(AFieldIndex));
  QVariantList& row = FRows[FRecNo];
  while (row.size() < FieldCount())
    row.append(QVariant());
  row[AFieldIndex] = Converted(AFieldIndex, AValue);
}

namespace {

TVorlixMemFieldType MemFieldTypeOf(const QMetaType& AType) {
  switch (AType.id()) {
  case QMetaType::Int: case QMetaType::UInt: case QMetaType::Short: case QMetaType::UShort:
  case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Bool:
    return TVorlixMemFieldType::mft_Integer;
  case QMetaType::Double: case QMetaType::Float:
    return TVorlixMemFieldType::mft_Float;
  case QMetaType::QByteArray:
    return TVorlixMemFieldType::mft_Blob;
  default:
    return TVorlixMemFieldType::mft_String;
  }
}

const char* const MemFieldTypeNames[] = {"String", "Integer", "Float", "Blob"};

} // namespace

void TVorlixMemTable::ReadFullTable(const QString& ASQL, TVDODatabase& AConnection) {
  QSqlQuery query = AConnection.VDO_OpenQuery(ASQL);
  const QSqlRecord record = query.record();
  Close();
  FFieldDefs.clear();
  for (int i = 0; i < record.count(); ++i) {
    const QSqlField field = record.field(i);
    AddFieldDef(field.name(), MemFieldTypeOf(field.metaType()),
                field.length() > 0 ? static_cast<qint32>(field.length()) : 0);
  }
  Open();
  while (query.next()) {
    QVariantList values;
    for (int i = 0; i < record.count(); ++i)
      values << query.value(i);
    AppendRecord(values);
  }
  First();
}

void TVorlixMemTable::RecordValueToVorlixClass(qint32 AFieldIndex, TV_Vorlix& ADestinationClass) const {
  if (AFieldIndex < 0 || AFieldIndex >= FieldCount() ||
      FFieldDefs.at(AFieldIndex).DataType != TVorlixMemFieldType::mft_Blob)
    return;
  TVorlixStream stream(Value(AFieldIndex).toByteArray());
  ADestinationClass.LoadVorlixClassFromStream(stream);
}

void TVorlixMemTable::RecordValueFromVorlixClass(qint32 AFieldIndex, TV_Vorlix& ASourceClass) {
  if (AFieldIndex < 0 || AFieldIndex >= FieldCount() ||
      FFieldDefs.at(AFieldIndex).DataType != TVorlixMemFieldType::mft_Blob)
    return;
  TVorlixStream stream;
  ASourceClass.SaveVorlixClassToStream(stream);
  SetValue(AFieldIndex, stream.Data());
}

QString TVorlixMemTable::SaveToJSONString() const {
  QJsonArray fields;
  for (const TVorlixMemFieldDef& def : FFieldDefs)
    fields.append(QJsonObject{{"Name", def.Name},
                              {"Type", MemFieldTypeNames[static_cast<int>(def.DataType)]},
                              {"Size", def.Size}});
  QJsonArray rows;
  for (const QVariantList& row : FRows) {
    QJsonArray values;
    for (qint32 i = 0; i < FieldCount(); ++i) {
      const QVariant value = row.value(i);
      if (value.isNull() || !value.isValid())
        values.append(QJsonValue::Null);
      else if (FFieldDefs.at(i).DataType == TVorlixMemFieldType::mft_Blob)
        values.append(QString::fromLatin1(value.toByteArray().toBase64()));
      else if (FFieldDefs.at(i).DataType == TVorlixMemFieldType::mft_Integer)
        values.append(QString::number(value.toLongLong()));
      else
        values.append(QJsonValue::fromVariant(value));
    }
    rows.append(values);
  }
  return QString::fromUtf8(
      QJsonDocument(QJsonObject{{"Fields", fields}, {"Rows", rows}}).toJson(QJsonDocument::Compact));
}

void TVorlixMemTable::LoadFromJSONString(const QString& AJSONString) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(AJSONString.toUtf8(), &error);
  const QJsonObject root = document.object();
  if (error.error != QJsonParseError::NoError || !root.value("Fields").isArray() ||
      !root.value("Rows").isArray())
    throw EConvertError(QStringLiteral("The text is no memory table"));
  TVorlixMemTable loaded;
  for (const QJsonValue& field : root.value("Fields").toArray()) {
    const QJsonObject def = field.toObject();
    qint32 type = -1;
    for (qint32 t = 0; t < 4; ++t)
      if (def.value("Type").toString() == QLatin1String(MemFieldTypeNames[t])) type = t;
    if (type < 0) throw EConvertError(QStringLiteral("Unknown field type in a memory table"));
    loaded.AddFieldDef(def.value("Name").toString(), static_cast<TVorlixMemFieldType>(type),
                       def.value("Size").toInt());
  }
  loaded.Open();
  for (const QJsonValue& row : root.value("Rows").toArray()) {
    const QJsonArray values = row.toArray();
    QVariantList record;
    for (qint32 i = 0; i < values.size() && i < loaded.FieldCount(); ++i) {
      const QJsonValue value = values.at(i);
      if (value.isNull())
        record << QVariant();
      else if (loaded.FieldDef(i).DataType == TVorlixMemFieldType::mft_Blob)
        record << QByteArray::fromBase64(value.toString().toLatin1());
      else
        record << value.toVariant();
    }
    loaded.AppendRecord(record);
  }
  loaded.First();
  *this = std::move(loaded);
}

bool VariantIsEmpty(const QVariant& V) {
  if (!V.isValid() || V.isNull()) return true;
  return V.typeId() == QMetaType::QString && V.toString().isEmpty();
}
