// Measurement and sample records of a table: look-ups by investigation id and
// sampling time, and the records that measure one sample more than once.
#include "data/records/TV_Table.h"

#include "util/VorlixError.h"

#include <cmath>
#include <limits>

namespace {

// The sampling time of a record; NaN when the stored date or time cannot be
// read, so that one damaged record does not abort a look-up over the table.
double SamplingTime(const TVClass_Record* ARecord, qint32 ADateField, qint32 ATimeField) {
  try {
    return ARecord->GetValueTimeStamp(ADateField, ATimeField);
  } catch (const EConvertError&) {
    return std::numeric_limits<double>::quiet_NaN();
  }
}

} // namespace

void TVClass_Table::RemoveRecordsNotInINVIDList(const QStringList* AINVIDList,
                                                const QString& ALocationINVID) {
  if (!AINVIDList) return;
  TVClass_TableData* data = GetTableData();
  const quint16 type = TableType();
  if (type == 1) {
    if (!AINVIDList->contains(ALocationINVID)) data->ClearRecords();
    return;
  }
  const qint32 field = FindFieldIndex(QStringLiteral("INVID"));
  if ((type != 8 && type != 9) || field < 0) return;
  for (qint32 i = data->Count() - 1; i >= 0; --i)
    if (!AINVIDList->contains(data->Record(i)->GetValue(field))) data->DeleteRecord(i);
}

void TVClass_Table::FindBoundRecords(double ASearchDateTime, const QString& AINVID,
                                     TVClass_Record*& ABeforeRecord, TVClass_Record*& AExactRecord,
                                     TVClass_Record*& AAfterRecord) const {
  ABeforeRecord = AExactRecord = AAfterRecord = nullptr;
  const qint32 invidField = FindFieldIndex(QStringLiteral("INVID"));
  const qint32 dateField = FindFieldIndex(QStringLiteral("SMPDATE"));
  const qint32 timeField = FindFieldIndex(QStringLiteral("SMPTIME"));
  if (invidField < 0) return;
  for (qint32 i = 0; i < GetRecordCount(); ++i) {
    TVClass_Record* record = GetRecord(i);
    if (record->GetValue(invidField) != AINVID) continue;
    const double time = SamplingTime(record, dateField, timeField);
    if (time < ASearchDateTime)
      ABeforeRecord = record;
    else if (time == ASearchDateTime)
      AExactRecord = record;
    else if (time > ASearchDateTime && !AAfterRecord)
      AAfterRecord = record;
  }
}

void TVClass_Table::FindMultipleMesRecords(QStringList& AList, QStringList& ANameList,
                                           bool AUseSmpName) const {
  AList.clear();
  ANameList.clear();
  const qint32 count = GetRecordCount();
  if (count == 0) return;
  const qint32 idField = FindFieldIndex(QStringLiteral("SMPID"));
  const qint32 nameField = FindFieldIndex(QStringLiteral("SMPNAME"));
  const qint32 dateField = FindFieldIndex(QStringLiteral("SMPDATE"));
  const qint32 timeField = FindFieldIndex(QStringLiteral("SMPTIME"));
  std::vector<double> times(count);
  for (qint32 i = 0; i < count; ++i)
    times[i] = SamplingTime(GetRecord(i), dateField, timeField);
  for (qint32 i = 0; i < count; ++i) {
    const TVClass_Record* record = GetRecord(i);
    const QString name = record->GetValue(nameField);
    const TVClass_Record* partner = nullptr;
    for (qint32 j = 0; j < i && !partner; ++j)
      if (times[j] == times[i] && (!AUseSmpName || GetRecord(j)->GetValue(nameField) == name))
        partner = GetRecord(j);
    if (!partner) continue;
    const QString prefix = partner->GetValue(idField) + QLatin1Char('|');
    const QString id = record->GetValue(idField);
    bool extended = false;
    for (QString& entry : AList)
      if (entry.startsWith(prefix)) {
        entry += QLatin1Char('|') + id;
        extended = true;
      }
    if (extended) continue;
    AList.append(prefix + id);
    ANameList.append((AUseSmpName ? name : QString()) + QLatin1Char(' ') +
                     record->GetValue(dateField) + QLatin1Char(' ') + record->GetValue(timeField));
  }
  for (qint32 i = 0; i < ANameList.size(); ++i)
    ANameList[i] += QStringLiteral("\t(%1)").arg(AList.value(i).count(QLatin1Char('|')) + 1);
}

void TVClass_Table::GetMultipleMesRecords(
    const QString& AListEntry, TVorlixObjectRefCollection<TVClass_Record>& ARecords) const {
  const qint32 idField = FindFieldIndex(QStringLiteral("SMPID"));
  if (idField < 0) return;
  for (const QString& id : AListEntry.split(QLatin1Char('|')))
    if (TVClass_Record* record = GetTableData()->FindRecordByFieldValue(idField, id))
      ARecords.Add(record);
}
