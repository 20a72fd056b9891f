#include "data/records/TV_Record.h"

#include "util/Ext_Str_Numbers.h"

qint32 IVorlixRecord::GetValueInt(qint32 AIndex) const {
  qint32 value = 0;
  return TryTextToInt(GetValue(AIndex).trimmed(), value) ? value : 0;
}

void TVorlixValueRecord::SetValue(qint32 AIndex, const QString& AValue) {
  if (AIndex < 0) return;
  while (FValues.size() <= AIndex)
    FValues.append(QString());
  FValues[AIndex] = AValue;
}
