#include "data/records/TV_MesValueExtension.h"

#include "core/VorlixResText.h"
#include "util/Ext_Str_Codes.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

#include <array>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_MesValueExtension, TV_Vorlix, {
  // ident type                       default  JSON key
  {2,     VType<TV_PropertyString>,   {},      ""}, // MESCHAR
  {4,     VType<TV_PropertyString>,   {},      ""}, // MESSENSIB
  {5,     VType<TV_PropertyInt32>,    0,       ""}, // METHODID
  {7,     VType<TV_PropertyString>,   {},      ""}, // MESCOMMENT
  {8,     VType<TV_PropertyString>,   {},      ""}, // MESLABORAT
  {9,     VType<TV_PropertyString>,   {},      ""}, // MESLABNR
  {10,    VType<TV_PropertyString>,   {},      ""}, // MESEVIDENC
  {11,    VType<TV_PropertyString>,   {},      ""}, // MESCONFIDE
  {12,    VType<TV_PropertyString>,   {},      ""}, // MESMATRIX
  {13,    VType<TV_PropertyString>,   {},      ""}, // MESEXTRACT
  {14,    VType<TV_PropertyDateTime>, 0.0,     ""}, // MESLABDATE
  {15,    VType<TV_PropertyString>,   {},      ""}, // MESLABTIME
  {16,    VType<TV_PropertyString>,   {},      ""}, // MESPLAUSI
  {17,    VType<TV_PropertyString>,   {},      ""}, // MESPREPARA
  {18,    VType<TV_PropertyString>,   {},      ""}, // MESRESRELA
  {19,    VType<TV_PropertyString>,   {},      ""}, // MESINTERPR
  {20,    VType<TV_PropertyString>,   {},      ""}, // MESCOND
  {21,    VType<TV_PropertyString>,   {},      ""}, // FIELD_LAB
  {22,    VType<TV_PropertyDateTime>, 0.0,     ""}, // MESMATURE
  {23,    VType<TV_PropertyDateTime>, 0.0,     ""}, // MESCREADAT
  {24,    VType<TV_PropertyString>,   {},      ""}, // MESCREAUSR
  {25,    VType<TV_PropertyDateTime>, 0.0,     ""}, // MESEDITDAT
  {26,    VType<TV_PropertyString>,   {},      ""}, // MESEDITUSR
  {27,    VType<TV_PropertyInt32>,    0,       ""}, // QUALI_FLAG
  {28,    VType<TV_PropertyString>,   {},      ""}, // QUALI_TEXT
  {29,    VType<TV_PropertyDateTime>, 0.0,     ""}, // QUALI_DATE
  {30,    VType<TV_PropertyString>,   {},      ""}, // QUALI_USER
})
// clang-format on

namespace {

QString LineName(qint32 AIndex) { return QString::number(AIndex); }

// Status code 1 to 5 and its text id.
constexpr std::array<quint16, 5> MesCondTextIDs{6041, 6068, 6071, 6069, 6070};

} // namespace

void TMEMClass_MesValueExtension::SetExtensionValue(qint32 AIndex, const QString& AValue) {
  SetNameValue(*this, LineName(AIndex), AValue);
}

QString TMEMClass_MesValueExtension::GetExtensionValue(qint32 AIndex) const {
  return ValueOfName(*this, LineName(AIndex));
}

qint32 TMEMClass_MesValueExtension::GetExtensionValueInt(qint32 AIndex) const {
  qint32 value = 0;
  return TryTextToInt(GetExtensionValue(AIndex).trimmed(), value) ? value : 0;
}

double TMEMClass_MesValueExtension::GetExtensionValueDate(qint32 AIndex) const {
  const QString text = GetExtensionValue(AIndex);
  return text.isEmpty() ? 0.0 : TextToDateDMY(text);
}

double TMEMClass_MesValueExtension::GetExtensionValueDateTime(qint32 AIndex) const {
  const QString text = GetExtensionValue(AIndex);
  if (text.isEmpty()) return 0.0;
  try {
    return TextToTimestampDMY(text);
  } catch (const Exception&) {
    return 0.0;
  }
}

void TMEMClass_MesValueExtension::SetExtensionValueInt(qint32 AIndex, qint32 AValue) {
  SetExtensionValue(AIndex, QString::number(AValue));
}

void TMEMClass_MesValueExtension::SetExtensionValueDate(qint32 AIndex, double AValue) {
  SetExtensionValue(AIndex, FormatDateDMY(AValue));
}

void TMEMClass_MesValueExtension::SetExtensionValueDateTime(qint32 AIndex, double AValue) {
  SetExtensionValue(AIndex, FormatTimestampDMY(AValue));
}

bool TMEMClass_MesValueExtension::HasData() const {
  for (const TMesValueExtensionField& field : MesValueExtensionFields()) {
    const qint32 index = field.ExtensionIndex;
    switch (field.ReadType) {
    case mvert_integer:
      // A method counts from 1 on; a quality flag whenever it is set.
      if (index == 5 ? GetExtensionValueInt(index) > 0 : GetExtensionValueInt(index) != 0)
        return true;
      break;
    case mvert_date:
      if (GetExtensionValueDate(index) != 0.0) return true;
      break;
    case mvert_datetime:
      if (GetExtensionValueDateTime(index) != 0.0) return true;
      break;
    case mvert_float:
    case mvert_string:
      if (!GetExtensionValue(index).isEmpty()) return true;
      break;
    }
  }
  return false;
}

QString TMEMClass_MesValueExtension::MesCondText() const {
  qint32 code = 0;
  if (!TryTextToInt(MesCond().trimmed(), code) || code < MesCondCreated || code > MesCondInvoiced)
    return QString();
  return LoadResText(MesCondTextIDs[code - MesCondCreated]);
}

QString TMEMClass_MesValueExtension::GetExtMesValText() const {
  QStringList lines;
  for (const TMesValueExtensionField& field : MesValueExtensionFields()) {
    const QString value = GetExtensionValue(field.ExtensionIndex);
    if (!value.isEmpty()) lines.append(QLatin1String(field.FieldName) + QStringLiteral(": ") + value);
  }
  return lines.join(QStringLiteral("\r\n"));
}

quint32 TMEMClass_MesValueExtension::HashCode() const { return TextHash(GetExtMesValText()); }

void TVClass_MesValueExtension::AssignMEM2ClassItems(const TMEMClass_MesValueExtension& AList) {
  for (const TMesValueExtensionField& field : MesValueExtensionFields()) {
    const auto index = static_cast<quint8>(field.ExtensionIndex);
    switch (field.ReadType) {
    case mvert_integer: SetPV<TV_PropertyInt32>(index, AList.GetExtensionValueInt(index)); break;
    case mvert_date: SetPV<TV_PropertyDateTime>(index, AList.GetExtensionValueDate(index)); break;
    case mvert_datetime:
      SetPV<TV_PropertyDateTime>(index, AList.GetExtensionValueDateTime(index));
      break;
    case mvert_float:
    case mvert_string: SetPV<TV_PropertyString>(index, AList.GetExtensionValue(index)); break;
    }
  }
}

void TVClass_MesValueExtension::AssignClass2MEMItems(TMEMClass_MesValueExtension& AList) const {
  for (const TMesValueExtensionField& field : MesValueExtensionFields()) {
    const auto index = static_cast<quint8>(field.ExtensionIndex);
    switch (field.ReadType) {
    case mvert_integer: AList.SetExtensionValueInt(index, PV<TV_PropertyInt32>(index)); break;
    case mvert_date: AList.SetExtensionValueDate(index, PV<TV_PropertyDateTime>(index)); break;
    case mvert_datetime:
      AList.SetExtensionValueDateTime(index, PV<TV_PropertyDateTime>(index));
      break;
    case mvert_float:
    case mvert_string: AList.SetExtensionValue(index, PV<TV_PropertyString>(index)); break;
    }
  }
}
