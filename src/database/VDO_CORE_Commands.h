// The command objects of the access layer: table definitions (the columns a
// statement binds its ":Pn" parameters by), data records of values to write,
// and the three kinds of command set the access layer runs: reads into table
// objects, parameterised writes over lists of records, and DDL commands.
#pragma once

#include "util/Ext_Str_Numbers.h" // TVorlixFieldType

#include <map>
#include <memory>
#include <QString>
#include <QStringList>
#include <vector>

class IVorlixTable;

// The column types a result reports, by the driver-neutral numbers the
// structure check stores in FldBDETyp.
enum TVDO_FieldDataType : quint8 {
  vdoft_Unknown = 0,
  vdoft_String = 1,
  vdoft_Smallint = 2,
  vdoft_Integer = 3,
  vdoft_Word = 4,
  vdoft_Boolean = 5,
  vdoft_Float = 6,
  vdoft_Currency = 7,
  vdoft_BCD = 8,
  vdoft_Date = 9,
  vdoft_Time = 10,
  vdoft_DateTime = 11,
  vdoft_Bytes = 12,
  vdoft_AutoInc = 14,
  vdoft_Blob = 15,
  vdoft_Memo = 16,
  vdoft_FmtMemo = 18,
  vdoft_FixedChar = 23,
  vdoft_WideString = 24,
  vdoft_Largeint = 25,
  vdoft_OraClob = 31,
  vdoft_Guid = 35,
  vdoft_TimeStamp = 36,
  vdoft_FMTBcd = 37,
  vdoft_FixedWideChar = 38,
  vdoft_WideMemo = 39,
  vdoft_LongWord = 42,
  vdoft_Shortint = 43,
};

bool VDO_IsTextDataType(quint8 AType);
bool VDO_IsIntegerDataType(quint8 AType);
bool VDO_IsFloatDataType(quint8 AType);
bool VDO_IsNumericDataType(quint8 AType);
bool VDO_IsDateDataType(quint8 AType);
bool VDO_IsDateTimeDataType(quint8 AType);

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
  TVDO_DF_FldEntry* Add(const QString& AFldName, TVorlixFieldType AFldType, quint8 AFldLen,
                        qint32 AFldOpt = 0);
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
  // Blanks trimmed, "." as separator; 0 for an empty or invalid text.
  double GetRealValue(qint32 AFieldNr) const;
  // dd.mm.yyyy and dd.mm.yyyy hh:nn:ss.zzz; a zero date removes the entry.
  void SetDateValue(qint32 AFieldNr, double ADate);
  void SetTimeStamp(qint32 AFieldNr, double ADateTime);
  double GetDateValue(qint32 AFieldNr) const;
  double GetTimeStamp(qint32 AFieldNr) const;
  void Assign(const TVDO_DF_DataRecord& ASource);
};

// Owns its records.
class TVDO_DF_DataRecords {
public:
  qint32 Count() const { return static_cast<qint32>(FItems.size() - FFirst); }
  bool IsEmpty() const { return FFirst >= FItems.size(); }
  TVDO_DF_DataRecord* At(qint32 AIndex) const {
    return FItems.at(FFirst + static_cast<size_t>(AIndex)).get();
  }
  TVDO_DF_DataRecord* Add(std::unique_ptr<TVDO_DF_DataRecord> ARecord);
  // Removes the first record and hands it over.
  std::unique_ptr<TVDO_DF_DataRecord> TakeFirst();
  void FreeAll() { FItems.clear(); FFirst = 0; }
  void Assign(const TVDO_DF_DataRecords& ASource);

private:
  // Records before FFirst were taken; they are dropped in one go so that taking
  // thousands of records one by one stays linear.
  void Compact();
  std::vector<std::unique_ptr<TVDO_DF_DataRecord>> FItems;
  size_t FFirst = 0;
};

// A parameterised INSERT, UPDATE or DELETE, run once per data record.
class TVDO_DF_ExecuteCommand {
public:
  QString SQLCmd;
  TVDO_DF_TabDef TabDef;
  TVDO_DF_DataRecords DataRecords;

  // A new record with id 0, appended; it already holds the fixed values.
  TVDO_DF_DataRecord* AppendRecord();
  // A value that every record of the command binds at AFieldNr (a key the
  // command itself supplies, such as the project of an insert).
  void SetFixedValue(qint32 AFieldNr, const QString& AText);
  const std::map<qint32, QString>& FixedValues() const { return FFixedValues; }

private:
  std::map<qint32, QString> FFixedValues;
};

enum TReadTableContentOption : quint8 {
  rtcoo_ExpandStructure = 0,
  rtcoo_AllowAlternateOrder = 1,
  rtcoo_GetStructureOnly = 2,
  rtcoo_DetectDateTimeFields = 3,
};
using TReadTableContentOptions = quint8;
constexpr TReadTableContentOptions RTCOO(TReadTableContentOption AOption) {
  return static_cast<TReadTableContentOptions>(1u << AOption);
}

enum TCheckTableOption : quint8 {
  ctopt_ExpandStructure = 0,
  ctopt_AllowAlternateOrder = 1,
  ctopt_RemoveFieldPrjID = 2,
  ctopt_CallFromLTPCreator = 3,
  ctopt_RaiseException = 4,
  ctopt_DetectDateTimeFields = 5,
  ctopt_AppendExtendedFields = 6,
};
using TCheckTableOptions = quint8;
constexpr TCheckTableOptions CTOPT(TCheckTableOption AOption) {
  return static_cast<TCheckTableOptions>(1u << AOption);
}

enum TDDLAction : quint8 {
  tddl_unknown = 0,
  tddl_Exists,
  tddl_Check,
  tddl_CheckOrCreate,
  tddl_Create,
  tddl_Delete,
  tddl_DropFields,
  tddl_AddField,
  tddl_ModifyField,
};

// The record actions of the SQL builder.
enum TExeCmdAction : quint8 { tecmd_insert, tecmd_update, tecmd_delete, tecmd_select };

// A SELECT whose rows go into a table object.
class TVDO_DF_ReadCommand2 {
public:
  QString SQLCmd;
  // Result column holding each row's record id; -1 numbers the rows 1, 2, 3 ...
  qint32 RecIDField = 0;
  // Columns to copy; -1 all columns of the table's field definitions.
  qint32 ReadColumns = 0;
  // Not owned.
  IVorlixTable* FTable = nullptr;
  TReadTableContentOptions CommandOptions = 0;
};

class TVDO_DF_DDLCommand {
public:
  TDDLAction DDLAction = tddl_unknown;
  QString TableName;
  TVDO_DF_TabDef TabDef;
  // Fields the table may get beside TabDef's.
  TVDO_DF_TabDef TabDefExt;
  TCheckTableOptions CommandOptions = CTOPT(ctopt_RaiseException);
  // Each item the column list of one combined index.
  QStringList CombinationIndexDefs;
  bool TabExists = false;
  bool StrCheckOK = false;
};

// The commands of a set in execution order; the set owns them.
template <class TCommand> class TVDO_DF_CommandSet {
public:
  TCommand* Add(std::unique_ptr<TCommand> ACommand) {
    CommandSet.push_back(std::move(ACommand));
    return CommandSet.back().get();
  }
  TCommand* Add() { return Add(std::make_unique<TCommand>()); }
  qint32 Count() const { return static_cast<qint32>(CommandSet.size()); }
  TCommand* At(qint32 AIndex) const { return CommandSet.at(static_cast<size_t>(AIndex)).get(); }

  std::vector<std::unique_ptr<TCommand>> CommandSet;
};

class TVDO_DF_ReadCommandSet2 : public TVDO_DF_CommandSet<TVDO_DF_ReadCommand2> {
public:
  // Raises text 1904 when the column holds a value twice.
  void CheckUniqueEntries(qint32 AReadCmdID, qint32 AFldID, const QString& ATblName,
                          const QString& AFldName) const;
  // 1 with the first value of column 1 that column 2 lacks, 2 with the first
  // of column 2 that column 1 lacks, else 0 and an empty entry.
  qint32 TestRelation(qint32 AReadCmdID1, qint32 AFldID1, qint32 AReadCmdID2, qint32 AFldID2,
                      QString& AErrorEntry) const;
  void GetColumnValues(qint32 AIndex, qint32 AColumn, QStringList& AList) const;
};

class TVDO_DF_ExecuteCommandSet : public TVDO_DF_CommandSet<TVDO_DF_ExecuteCommand> {};
class TVDO_DF_DDLCommandSet : public TVDO_DF_CommandSet<TVDO_DF_DDLCommand> {};
