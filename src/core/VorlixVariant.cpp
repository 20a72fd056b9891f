#include "core/VorlixVariant.h"

#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"
#include "util/VorlixFormat.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace {

QString VarTypeName(const QVariant& V) {
  if (VarIsNull(V)) return QStringLiteral("Null");
  if (VarIsText(V)) return QStringLiteral("UnicodeString");
  if (VarIsDateTime(V)) return QStringLiteral("Date");
  switch (V.metaType().id()) {
  case QMetaType::Bool: return QStringLiteral("Boolean");
  case QMetaType::Double: return QStringLiteral("Double");
  case QMetaType::UChar: return QStringLiteral("Byte");
  case QMetaType::Short: return QStringLiteral("Smallint");
  case QMetaType::UShort: return QStringLiteral("Word");
  case QMetaType::Int: return QStringLiteral("Integer");
  case QMetaType::UInt: return QStringLiteral("Cardinal");
  case QMetaType::LongLong: return QStringLiteral("Int64");
  case QMetaType::ULongLong: return QStringLiteral("UInt64");
  default: return QString::fromLatin1(V.typeName());
  }
}

[[noreturn]] void CastError(const QVariant& V, const char* ATarget) {
  throw EVariantTypeCastError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                                  .arg(VarTypeName(V), QString::fromLatin1(ATarget)));
}

// A number text as the variant rules read it: an integer (decimal or "$" hex)
// or a real with the program's decimal separator or "."; a thousands
// separator makes it no number, so "1,500" never silently becomes 1500.
bool TextToInteger(const QString& AText, qint64& AValue) {
  const QString s = AText.trimmed();
  bool ok = false;
  if (s.startsWith(QLatin1Char('$'))) AValue = s.mid(1).toLongLong(&ok, 16);
  else AValue = s.toLongLong(&ok, 10);
  return ok;
}

bool TextToReal(const QString& AText, double& AValue) {
  return TryTextToFloatLocalOrPoint(AText, AValue);
}

// Reals convert to integers by rounding halves to even.
qint64 RoundToInt64(double AValue, const QVariant& V, const char* ATarget) {
  if (!std::isfinite(AValue) || std::fabs(AValue) > 9.2e18) CastError(V, ATarget);
  return static_cast<qint64>(std::nearbyint(AValue));
}

qint64 VarToInt64Checked(const QVariant& V, const char* ATarget) {
  if (VarIsNull(V)) CastError(V, ATarget);
  switch (V.metaType().id()) {
  case QMetaType::Bool: return V.toBool() ? -1 : 0;
  case QMetaType::ULongLong: return static_cast<qint64>(V.toULongLong());
  case QMetaType::Double:
  case QMetaType::Float: return RoundToInt64(V.toDouble(), V, ATarget);
  default:
    if (VarIsNumeric(V)) return V.toLongLong();
    break;
  }
  if (VarIsDateTime(V)) return RoundToInt64(V.value<TDateTime>().Value, V, ATarget);
  if (VarIsText(V)) {
    const QString text = V.toString();
    qint64 i = 0;
    if (TextToInteger(text, i)) return i;
    double d = 0;
    if (TextToReal(text, d)) return RoundToInt64(d, V, ATarget);
  }
  CastError(V, ATarget);
}

// The run-time library's general float text (15 significant digits).
QString FloatToText(double AValue) { return Format(QStringLiteral("%g"), {AValue}); }

QString VarDateTimeText(double AValue) {
  // Days since 30.12.1899; the fraction is the time of day.
  const qint64 days = static_cast<qint64>(std::floor(AValue));
  const QDate date = QDate(1899, 12, 30).addDays(days);
  const double fraction = AValue - static_cast<double>(days);
  QString text = date.toString(QStringLiteral("dd.MM.yyyy"));
  const qint64 ms = static_cast<qint64>(std::nearbyint(fraction * 86400000.0));
  if (ms > 0) {
    text += QLatin1Char(' ') + QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms % 86400000))
                                   .toString(QStringLiteral("hh:mm:ss"));
  }
  return text;
}

} // namespace

bool VarIsNull(const QVariant& V) { return !V.isValid() || V.isNull(); }

bool VarIsText(const QVariant& V) {
  const int id = V.metaType().id();
  return id == QMetaType::QString || id == QMetaType::QByteArray || id == QMetaType::QChar;
}

bool VarIsDateTime(const QVariant& V) { return V.metaType() == QMetaType::fromType<TDateTime>(); }

bool VarIsNumeric(const QVariant& V) {
  switch (V.metaType().id()) {
  case QMetaType::UChar:
  case QMetaType::Char:
  case QMetaType::SChar:
  case QMetaType::Short:
  case QMetaType::UShort:
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
  case QMetaType::Double:
  case QMetaType::Float: return true;
  default: return false;
  }
}

qint32 VarToInt32(const QVariant& V) {
  return static_cast<qint32>(static_cast<quint32>(VarToInt64Checked(V, "Integer")));
}

qint64 VarToInt64(const QVariant& V) { return VarToInt64Checked(V, "Int64"); }

quint64 VarToUInt64(const QVariant& V) {
  if (V.metaType().id() == QMetaType::ULongLong) return V.toULongLong();
  if (VarIsText(V)) {
    bool ok = false;
    const quint64 u = V.toString().trimmed().toULongLong(&ok);
    if (ok) return u;
  }
  return static_cast<quint64>(VarToInt64Checked(V, "UInt64"));
}

double VarToDouble(const QVariant& V) {
  if (VarIsNull(V)) CastError(V, "Double");
  if (VarIsDateTime(V)) return V.value<TDateTime>().Value;
  if (V.metaType().id() == QMetaType::Bool) return V.toBool() ? -1.0 : 0.0;
  if (VarIsNumeric(V)) return V.toDouble();
  if (VarIsText(V)) {
    double d = 0;
    if (TextToReal(V.toString(), d)) return d;
  }
  CastError(V, "Double");
}

bool VarToBool(const QVariant& V) {
  if (VarIsNull(V)) CastError(V, "Boolean");
  if (V.metaType().id() == QMetaType::Bool) return V.toBool();
  if (VarIsText(V)) {
    const QString s = V.toString().trimmed();
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    double d = 0;
    if (TextToReal(s, d)) return d != 0;
    CastError(V, "Boolean");
  }
  return VarToDouble(V) != 0;
}

QString VarToText(const QVariant& V) {
  if (VarIsNull(V)) CastError(V, "UnicodeString");
  if (VarIsText(V)) return V.toString();
  if (VarIsDateTime(V)) return VarDateTimeText(V.value<TDateTime>().Value);
  switch (V.metaType().id()) {
  case QMetaType::Bool: return V.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  case QMetaType::Double:
  case QMetaType::Float: return FloatToText(V.toDouble());
  case QMetaType::ULongLong: return QString::number(V.toULongLong());
  default: break;
  }
  if (VarIsNumeric(V)) return QString::number(V.toLongLong());
  CastError(V, "UnicodeString");
}

bool VarSameValue(const QVariant& A, const QVariant& B) {
  const bool nullA = VarIsNull(A), nullB = VarIsNull(B);
  if (nullA || nullB) return nullA && nullB;
  if (VarIsText(A) && VarIsText(B)) return A.toString() == B.toString();
  const bool numA = VarIsNumeric(A) || VarIsDateTime(A) || A.metaType().id() == QMetaType::Bool;
  const bool numB = VarIsNumeric(B) || VarIsDateTime(B) || B.metaType().id() == QMetaType::Bool;
  if (numA && numB) {
    if (A.metaType().id() == QMetaType::ULongLong && B.metaType().id() == QMetaType::ULongLong)
      return A.toULongLong() == B.toULongLong();
    return VarToDouble(A) == VarToDouble(B);
  }
  // A text against a number compares as numbers, when the text is one.
  try {
    return VarToDouble(A) == VarToDouble(B);
  } catch (const EVariantTypeCastError&) {
    return false;
  }
}
