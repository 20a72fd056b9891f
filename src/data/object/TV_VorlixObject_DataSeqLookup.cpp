// Finding a data sequence by its name: the register record names it, its
// SNDID is the version of the sequence's temporary table.
#include "data/object/TV_VorlixObject.h"

#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"

TVClass_Table* TVClass_VorlixObject::DATASEQ_FindTableByName(const QString& AName) const {
  if (AName.trimmed().isEmpty()) return nullptr;
  const TVClass_Table* reg = TABLES_FindTableByType(10);
  if (!reg) return nullptr;
  const qint32 nameField = reg->FindFieldIndex(QStringLiteral("SNDNAME"));
  const qint32 idField = reg->FindFieldIndex(QStringLiteral("SNDID"));
  if (nameField < 0 || idField < 0) return nullptr;
  for (qint32 i = 0; i < reg->GetRecordCount(); ++i) {
    const TVClass_Record* record = reg->GetRecord(i);
    if (record->GetValue(nameField).compare(AName, Qt::CaseInsensitive) == 0)
      return TTABS_FindTempTable(CatT_DataSequence, record->GetValueInt(idField));
  }
  return nullptr;
}
