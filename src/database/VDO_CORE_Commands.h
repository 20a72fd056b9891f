// The command objects of the access layer: table definitions (the columns a
// statement binds its ":Pn" parameters by), data records of values to write,
// and execute commands that pair a statement with its definition and records.
#pragma once

#include "util/Ext_Str_Numbers.h" // TVorlixFieldType

#include <map>
#include <memory>
#include <QString>
#include <vector>

// One column of a table definition.
class TVDO_DF_FldEntry {
public:
  TVDO_DF_FldEntry() = default;
  TVDO_DF_FldEntry(const QString& AFldName, TVorlixFieldType AFldType, quint8 AFldLen,
                   qint32 AFldOpt, quint8 AFldBDETyp, qint32 APhysIndex)
      : FldName(AFldName), FldType(AFldType), FldLen(AFldLen), FldOpt(AFldOpt),
        FldBDETyp(AFldBDETyp), PhysIndex(APhysIndex) {}

  QString FldName;
  TVorlixFieldType FldType = vorlft_Text;
  // 0 with vorlft_Memo: a memo without length limit.
  quint8 FldLen = 0;
  // Bit 0: the column gets an index; bit 1: the index is unique.
  qint32 FldOpt = 0;
  // The column's driver type and position in a result, set by the structure check.
  quint8 FldBDETyp = 0;
  qint32 PhysIndex = 0;

  bool IsFullMemo() const { return FldType == vorlft_Memo && FldLen == 0; }
};

// The ordered columns of a table; parameter ":Pn" of a statement is entry n.
class TVDO_DF_TabDef {
public:
  qint32 Count() const { return static_cast<qint32>(FItems.size()); }
  // Raises the range error for an index outside the list.
  TVDO_DF_FldEntry* At(qint32 AIndex) const;
  TVDO_DF_FldEntry* Add(std::unique_ptr<TVDO_DF_FldEntry> AEntry);
  void FreeAll() { FItems.clear(); }
  // Replaces the entries by copies of ASource's.
  void Assign(const TVDO_DF_TabDef& ASource);
  // Appends copies of ASource's entries to the present ones.
  void AppendCopies(const TVDO_DF_TabDef& ASource);
  // The first entry of that name, ignoring case; nil when there is none.
  TVDO_DF_FldEntry* FindField(const QString& AName) const;

private:
  std::vector<std::unique_ptr<TVDO_DF_FldEntry>> FItems;
};

// One record of values to write, by field number; a number without entry is NULL.
class TVDO_DF_DataRecord {
public:
  explicit TVDO_DF_DataRecord(qint32 ARecID = 0) : RecID(ARecID) {}
  qint32 RecID = 0;
  std::map<qint32, QString> ColEntries;

  // An empty text removes the entry.
  void SetStringValue(qint32 AFieldNr, const QString& AText);
  QString GetStringValue(qint32 AFieldNr) const;
  void SetIntValue(qint32 AFieldNr, qint32 AValue) {
    SetStringValue(AFieldNr, QString::number(AValue));
  }
  // 0 when the text is no whole number.
  qint32 GetIntValue(qint32 AFieldNr) const;
  void Assign(const TVDO_DF_DataRecord& ASource);
};

// A parameterised INSERT, UPDATE or DELETE, run once per data record.
class TVDO_DF_ExecuteCommand {
public:
  QString SQLCmd;
  TVDO_DF_TabDef TabDef;
  std::vector<std::unique_ptr<TVDO_DF_DataRecord>> DataRecords;

  // A new record with id 0, appended; it already holds the fixed values.
  TVDO_DF_DataRecord* AppendRecord();
  // A value that every record of the command binds at AFieldNr (a key the
  // command itself supplies, such as the project of an insert).
  void SetFixedValue(qint32 AFieldNr, const QString& AText);
  const std::map<qint32, QString>& FixedValues() const { return FFixedValues; }

private:
  std::map<qint32, QString> FFixedValues;
};
