// The memory table: a small table of typed columns and rows held in memory,
// for code that hands a list of rows to a consumer (pick lists, lookup
// controls, dictionaries read from database tables). Columns are defined
// before the table is opened; records count from 0.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

class TVDODatabase;
class TV_Vorlix;

enum class TVorlixMemFieldType : quint8 { mft_String, mft_Integer, mft_Float, mft_Blob };

struct TVorlixMemFieldDef {
  QString Name;
  TVorlixMemFieldType DataType = TVorlixMemFieldType::mft_String;
  // The display size of a text column; values are kept whole.
  qint32 Size = 0;
};

class TVorlixMemTable {
public:
  // --- Structure (only while the table is closed)
  // Raises EListError for an open table, an empty name or a name already
  // used (compared ignoring case).
  void AddFieldDef(const QString& AName, TVorlixMemFieldType ADataType, qint32 ASize = 0);
  qint32 FieldCount() const { return static_cast<qint32>(FFieldDefs.size()); }
  const TVorlixMemFieldDef& FieldDef(qint32 AIndex) const { return FFieldDefs.at(AIndex); }
  // -1 when there is no such field.
  qint32 FindField(const QString& AName) const;

  // --- State
  // Opening a table without fields raises EListError.
  void Open();
  // Closing drops the rows; the structure stays.
  void Close();
  bool Active() const { return FActive; }

  // --- Rows
  // One value per field in field order; fewer values leave the rest null.
  // Raises EListError when the table is closed or for more values than
  // fields, EConvertError for a value that the field's type cannot hold.
  void AppendRecord(const QVariantList& AValues);
  void EmptyTable();
  qint32 RecordCount() const { return static_cast<qint32>(FRows.size()); }

  // --- Cursor (RecNo counts from 0; -1 in an empty table)
  qint32 RecNo() const { return FRows.isEmpty() ? -1 : FRecNo; }
  // Raises EArgumentOutOfRangeException for a number outside the rows.
  void SetRecNo(qint32 AValue);
  void First() { FRecNo = 0; FEof = FRows.isEmpty(); }
  void Next();
  bool Eof() const { return FEof || FRows.isEmpty(); }

  // Values of the current record; a null variant for no value.
  QVariant Value(qint32 AFieldIndex) const;
  QVariant Value(const QString& AFieldName) const;
  QString AsString(const QString& AFieldName) const { return Value(AFieldName).toString(); }
  // Values of any record; raises the range error outside the table.
  QVariant Value(qint32 ARecord, qint32 AFieldIndex) const;
  // Sets one value of the current record; the same errors as AppendRecord.
  void SetValue(qint32 AFieldIndex, const QVariant& AValue);

  // --- Filling and exchange
  // Structure and rows of a statement of the program; the cursor on the first row.
  void ReadFullTable(const QString& ASQL, TVDODatabase& AConnection);
  // A blob field of the current record loads or receives the class stream of
  // an object; other fields leave the object and the record as they are.
  void RecordValueToVorlixClass(qint32 AFieldIndex, TV_Vorlix& ADestinationClass) const;
  void RecordValueFromVorlixClass(qint32 AFieldIndex, TV_Vorlix& ASourceClass);
  // Structure and rows as JSON text (blobs in base64); loading replaces both
  // and raises EConvertError for a text that is no such table.
  QString SaveToJSONString() const;
  void LoadFromJSONString(const QString& AJSONString);

private:
  QVariant Converted(qint32 AFieldIndex, const QVariant& AValue) const;
  QList<TVorlixMemFieldDef> FFieldDefs;
  QList<QVariantList> FRows;
  qint32 FRecNo = 0;
  bool FEof = true;
  bool FActive = false;
};

// Unassigned, null and the empty text count as empty; a blank does not.
bool VariantIsEmpty(const QVariant& V);
