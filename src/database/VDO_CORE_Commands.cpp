#include "database/VDO_CORE_Commands.h"

#include "data/records/TV_Table.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

#include <set>

// --- Column types ------------------------------------------------------------------

bool VDO_IsTextDataType(quint8 AType) {
  switch (AType) {
  case vdoft_String: case vdoft_Memo: case vdoft_FmtMemo: case vdoft_FixedChar:
  case vdoft_WideString: case vdoft_OraClob: case vdoft_FixedWideChar: case vdoft_WideMemo:
    return true;
  default:
    return false;
  }
}

bool VDO_IsIntegerDataType(quint8 AType) {
  switch (AType) {
  case vdoft_Smallint: case vdoft_Integer: case vdoft_Word: case vdoft_AutoInc:
  case vdoft_Largeint: case vdoft_LongWord: case vdoft_Shortint:
    return true;
  default:
    return false;
  }
}

bool VDO_IsFloatDataType(quint8 AType) {
  return AType == vdoft_Float || AType == vdoft_Currency || AType == vdoft_BCD ||
         AType == vdoft_FMTBcd;
}

bool VDO_IsNumericDataType(quint8 AType) {
  return VDO_IsIntegerDataType(AType) || VDO_IsFloatDataType(AType);
}

bool VDO_IsDateDataType(quint8 AType) {
  return AType == vdoft_Date || VDO_IsDateTimeDataType(AType);
}

bool VDO_IsDateTimeDataType(quint8 AType) {
  return AType == vdoft_DateTime || AType == vdoft_TimeStamp;
}

// --- Table definitions ----------------------------------------------------------------

TVDO_DF_FldEntry* TVDO_DF_TabDef::At(qint32 AIndex) const {
  if (AIndex < 0 || AIndex >= Count())
    throw EArgumentOutOfRangeException(QStringLiteral("TVDO_DF_TabDef: index out of range"));
  return FItems[static_cast<size_t>(AIndex)].get();
}

TVDO_DF_FldEntry* TVDO_DF_TabDef::Add(std::unique_ptr<TVDO_DF_FldEntry> AEntry) {
  FItems.push_back(std::move(AEntry));
  return FItems.back().get();
}

TVDO_DF_FldEntry* TVDO_DF_TabDef::Add(const QString& AFldName, TVorlixFieldType AFldType,
                                      quint8 AFldLen, qint32 AFldOpt) {
  return Add(std::make_unique<TVDO_DF_FldEntry>(AFldName, AFldType, AFldLen, AFldOpt, 0, 0));
}

void TVDO_DF_TabDef::Assign(const TVDO_DF_TabDef& ASource) {
  if (&ASource == this) return;
  FreeAll();
  AppendCopies(ASource);
}

void TVDO_DF_TabDef::AppendCopies(const TVDO_DF_TabDef& ASource) {
  const qint32 count = ASource.Count();
  for (qint32 i = 0; i < count; ++i) Add(std::make_unique<TVDO_DF_FldEntry>(*ASource.At(i)));
}

TVDO_DF_FldEntry* TVDO_DF_TabDef::FindField(const QString& AName) const {
  for (const auto& entry : FItems) {
    if (SameTextAscii(entry->FldName, AName)) return entry.get();
  }
  return nullptr;
}

// --- Data records ------------------------------------------------------------------------

void TVDO_DF_DataRecord::SetStringValue(qint32 AFieldNr, const QString& AText) {
  if (AText.isEmpty())
    ColEntries.erase(AFieldNr);
  else
    ColEntries[AFieldNr] = AText;
}

QString TVDO_DF_DataRecord::GetStringValue(qint32 AFieldNr) const {
  const auto it = ColEntries.find(AFieldNr);
  return it == ColEntries.end() ? QString() : it->second;
}

qint32 TVDO_DF_DataRecord::GetIntValue(qint32 AFieldNr) const {
  bool ok = false;
  const qint32 value = GetStringValue(AFieldNr).toInt(&ok);
  return ok ? value : 0;
}

double TVDO_DF_DataRecord::GetRealValue(qint32 AFieldNr) const {
  bool ok = false;
  const double value = GetStringValue(AFieldNr).trimmed().toDouble(&ok);
  return ok ? value : 0;
}

void TVDO_DF_DataRecord::SetDateValue(qint32 AFieldNr, double ADate) {
  SetStringValue(AFieldNr, ADate == 0 ? QString() : FormatDateDMY(ADate));
}

void TVDO_DF_DataRecord::SetTimeStamp(qint32 AFieldNr, double ADateTime) {
  SetStringValue(AFieldNr, ADateTime == 0 ? QString() : FormatTimestampDMY(ADateTime));
}

double TVDO_DF_DataRecord::GetDateValue(qint32 AFieldNr) const {
  return TextToDateDMY(GetStringValue(AFieldNr));
}

double TVDO_DF_DataRecord::GetTimeStamp(qint32 AFieldNr) const {
  const QString text = GetStringValue(AFieldNr);
  if (text.isEmpty()) return 0;
  return TextToTimestampDMY(text);
}

void TVDO_DF_DataRecord::Assign(const TVDO_DF_DataRecord& ASource) {
  RecID = ASource.RecID;
  ColEntries = ASource.ColEntries;
}

TVDO_DF_DataRecord* TVDO_DF_DataRecords::Add(std::unique_ptr<TVDO_DF_DataRecord> ARecord) {
  Compact();
  FItems.push_back(std::move(ARecord));
  return FItems.back().get();
}

void TVDO_DF_DataRecords::Compact() {
  if (FFirst == 0) return;
  FItems.erase(FItems.begin(), FItems.begin() + static_cast<std::ptrdiff_t>(FFirst));
  FFirst = 0;
}

std::unique_ptr<TVDO_DF_DataRecord> TVDO_DF_DataRecords::TakeFirst() {
  if (FFirst >= FItems.size()) return nullptr;
  std::unique_ptr<TVDO_DF_DataRecord> record = std::move(FItems[FFirst]);
  ++FFirst;
  if (FFirst == FItems.size() || FFirst >= 1024) Compact();
  return record;
}

void TVDO_DF_DataRecords::Assign(const TVDO_DF_DataRecords& ASource) {
  if (&ASource == this) return;
  FreeAll();
  for (qint32 i = 0; i < ASource.Count(); ++i)
    Add(std::make_unique<TVDO_DF_DataRecord>(*ASource.At(i)));
}

TVDO_DF_DataRecord* TVDO_DF_ExecuteCommand::AppendRecord() {
  auto record = std::make_unique<TVDO_DF_DataRecord>(0);
  for (const auto& [fieldNr, text] : FFixedValues) record->SetStringValue(fieldNr, text);
  return DataRecords.Add(std::move(record));
}

void TVDO_DF_ExecuteCommand::SetFixedValue(qint32 AFieldNr, const QString& AText) {
  FFixedValues[AFieldNr] = AText;
  for (qint32 i = 0; i < DataRecords.Count(); ++i) DataRecords.At(i)->SetStringValue(AFieldNr, AText);
}

// --- Read command sets -------------------------------------------------------------------

namespace {

// Sorted, case-sensitive, without duplicates.
std::set<QString> ColumnSet(const TVDO_DF_ReadCommandSet2& ASet, qint32 AIndex, qint32 AColumn) {
  QStringList values;
  ASet.GetColumnValues(AIndex, AColumn, values);
  return std::set<QString>(values.begin(), values.end());
}

} // namespace

void TVDO_DF_ReadCommandSet2::GetColumnValues(qint32 AIndex, qint32 AColumn,
                                              QStringList& AList) const {
  AList.clear();
  const IVorlixTable* table = At(AIndex)->FTable;
  if (!table) return;
  for (qint32 i = 0; i < table->GetRecordCount(); ++i)
    AList.append(table->GetRecord_Intf(i)->GetValue(AColumn));
}

void TVDO_DF_ReadCommandSet2::CheckUniqueEntries(qint32 AReadCmdID, qint32 AFldID,
                                                 const QString& ATblName,
                                                 const QString& AFldName) const {
  const IVorlixTable* table = At(AReadCmdID)->FTable;
  const std::set<QString> values = ColumnSet(*this, AReadCmdID, AFldID);
  if (table && static_cast<qint32>(values.size()) < table->GetRecordCount())
    throw EVorlixError::CreateResFmt(1904, TVorlixErrorCategorie::EC_VDO_Error,
                                     {ATblName, AFldName});
}

qint32 TVDO_DF_ReadCommandSet2::TestRelation(qint32 AReadCmdID1, qint32 AFldID1,
                                             qint32 AReadCmdID2, qint32 AFldID2,
                                             QString& AErrorEntry) const {
  const std::set<QString> first = ColumnSet(*this, AReadCmdID1, AFldID1);
  const std::set<QString> second = ColumnSet(*this, AReadCmdID2, AFldID2);
  AErrorEntry.clear();
  for (const QString& value : first)
    if (!second.count(value)) {
      AErrorEntry = value;
      return 1;
    }
  for (const QString& value : second)
    if (!first.count(value)) {
      AErrorEntry = value;
      return 2;
    }
  return 0;
}
