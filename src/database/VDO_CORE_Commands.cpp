#include "database/VDO_CORE_Commands.h"

#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

TVDO_DF_FldEntry* TVDO_DF_TabDef::At(qint32 AIndex) const {
  if (AIndex < 0 || AIndex >= Count())
    throw EArgumentOutOfRangeException(QStringLiteral("TVDO_DF_TabDef: index out of range"));
  return FItems[static_cast<size_t>(AIndex)].get();
}

TVDO_DF_FldEntry* TVDO_DF_TabDef::Add(std::unique_ptr<TVDO_DF_FldEntry> AEntry) {
  FItems.push_back(std::move(AEntry));
  return FItems.back().get();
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

void TVDO_DF_DataRecord::Assign(const TVDO_DF_DataRecord& ASource) {
  RecID = ASource.RecID;
  ColEntries = ASource.ColEntries;
}

TVDO_DF_DataRecord* TVDO_DF_ExecuteCommand::AppendRecord() {
  auto record = std::make_unique<TVDO_DF_DataRecord>(0);
  for (const auto& [fieldNr, text] : FFixedValues) record->SetStringValue(fieldNr, text);
  DataRecords.push_back(std::move(record));
  return DataRecords.back().get();
}

void TVDO_DF_ExecuteCommand::SetFixedValue(qint32 AFieldNr, const QString& AText) {
  FFixedValues[AFieldNr] = AText;
  for (const auto& record : DataRecords) record->SetStringValue(AFieldNr, AText);
}
