#include "data/records/TV_Record.h"

#include "util/Ext_Str_Numbers.h"

#include <cmath>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_Record, TV_Vorlix, {
  // ident  type                      default  JSON key
  {2,       VType<TV_PropertyByte>,   {},      "RecordState"},
})
// clang-format on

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

void IVorlixRecord::SetValueReal(qint32 AIndex, double AValue) {
  SetValue(AIndex, std::isfinite(AValue) ? FloatToGeneralPoint(AValue) : QString());
}

void IVorlixRecord::SetValueDate(qint32 AIndex, double AValue) {
  SetValue(AIndex, AValue == 0 || std::isnan(AValue) ? QString() : FormatDateDMY(AValue));
}

void IVorlixRecord::SetValueTimeStamp(qint32 AIndex, double AValue) {
  SetValue(AIndex, AValue == 0 || std::isnan(AValue) ? QString() : FormatTimestampDMY(AValue));
}

QString TVClass_Record::GetValue(qint32 AIndex) const {
  if (AIndex < 0 || AIndex > 0xFFFF) return QString();
  const auto it = FValues.find(static_cast<quint16>(AIndex));
  return it == FValues.end() ? QString() : it->second;
}

void TVClass_Record::SetValue(qint32 AIndex, const QString& AValue) {
  if (AIndex < 0 || AIndex > 0xFFFF) return;
  if (AValue.isEmpty())
    FValues.erase(static_cast<quint16>(AIndex));
  else
    FValues[static_cast<quint16>(AIndex)] = AValue;
}

bool TVClass_Record::SetValueCheckUpdate(qint32 AIndex, const QString& AValue) {
  if (GetValue(AIndex) == AValue) return false;
  SetValue(AIndex, AValue);
  SetRecordState(trst_update);
  return true;
}

void TVClass_Record::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (ASource && ASource->Is<TVClass_Record>()) {
    const auto* source = static_cast<const TVClass_Record*>(ASource);
    FValues = source->FValues;
    RecordID = source->RecordID;
    RecordSelected = source->RecordSelected;
  }
}
