#include "core/VorlixAttribute.h"

#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTimeZone>
#include <cmath>

namespace {

const QDateTime DayZero(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);

double LocalDateTimeToDays(const QDateTime& ALocal) {
  const QDateTime asWritten(ALocal.date(), ALocal.time(), Qt::UTC);
  return static_cast<double>(DayZero.msecsTo(asWritten)) / 86400000.0;
}

// An ISO 8601 text as a local date-time: a text with an offset names an
// instant, which is shown in local time; a text without one is local already.
double ISO8601ToLocalDays(const QString& AText) {
  bool ok = false;
  const double utcOrLocal = TryISO8601ToDate(AText, ok);
  if (!ok) return 0.0;
  const QString text = AText.trimmed();
  // Compiled once: compiling is what a value would cost most.
  // Only a time can carry an offset: the "-31" of a plain date "2020-12-31" is its day.
  static const QRegularExpression OffsetAfterTime(
      QStringLiteral("[T ]\\d\\d(:?\\d\\d)*(\\.\\d+)?(Z|[+-]\\d\\d(:?\\d\\d)?)$"),
      QRegularExpression::CaseInsensitiveOption);
  const bool hasOffset = OffsetAfterTime.match(text).hasMatch();
  if (!hasOffset) return utcOrLocal;
  const QDateTime utc = DayZero.addMSecs(static_cast<qint64>(std::llround(utcOrLocal * 86400000.0)));
  return LocalDateTimeToDays(utc.toLocalTime());
}

// The property classes JSON can name, in the order they are compared.
const TV_ClassInfo* ReadablePropertyClass(const QString& AName) {
  for (const TV_ClassInfo* c :
       {&TV_PropertyString::StaticClass(), &TV_PropertyByte::StaticClass(),
        &TV_PropertyInt16::StaticClass(), &TV_PropertyInt32::StaticClass(),
        &TV_PropertyWord16::StaticClass(), &TV_PropertyWord32::StaticClass(),
        &TV_PropertyReal::StaticClass(), &TV_PropertyDateTime::StaticClass(),
        &TV_PropertyStream::StaticClass(), &TV_PropertyMemo::StaticClass(),
        &TV_PropertyTime::StaticClass()}) {
    if (c->ClassName() == AName) return c;
  }
  return nullptr;
}

QString JSONValueText(const QJsonValue& AValue) {
  switch (AValue.type()) {
  case QJsonValue::String: return AValue.toString();
  case QJsonValue::Bool: return AValue.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  case QJsonValue::Double: {
    const double d = AValue.toDouble();
    if (d == std::floor(d) && std::fabs(d) < 9.0e15) return QString::number(static_cast<qint64>(d));
    return QString::number(d, 'g', 17);
  }
  default: return QString();
  }
}

} // namespace

TVorlixAttribute::TVorlixAttribute(qint32 AStreamIdent, const QString& APropertyName,
                                   const QString& AVClassName)
    : FStreamIdent(static_cast<quint8>(AStreamIdent)), FVClassName(AVClassName) {
  for (const QString& name : APropertyName.split(QLatin1Char(','))) {
    const QString trimmed = name.trimmed();
    if (!trimmed.isEmpty()) FPropertyNames.append(trimmed);
  }
}

std::unique_ptr<TV_Property> TVorlixAttribute::GetPropertyInstance() const {
  const TV_ClassInfo* c = ReadablePropertyClass(FVClassName);
  if (!c) return nullptr;
  std::unique_ptr<TV_Object> object = c->NewInstance();
  return std::unique_ptr<TV_Property>(static_cast<TV_Property*>(object.release()));
}

void TVorlixAttribute::ReadPropertyValue(const QJsonValue& AJSONValue, TV_Property& AProperty) const {
  if (FVClassName == QLatin1String("TV_PropertyDateTime") ||
      FVClassName == QLatin1String("TV_PropertyTime")) {
    AProperty.SetVariantValue(VarDateTime(ISO8601ToLocalDays(AJSONValue.toString())));
    return;
  }
  if (FVClassName == QLatin1String("TV_PropertyStream")) {
    QByteArray bytes;
    for (const QJsonValue& element : AJSONValue.toArray()) {
      const double d = element.toDouble(-1);
      if (!element.isDouble() || d < 0 || d > 255 || d != std::floor(d))
        throw EVorlixError::CreateStr(QStringLiteral("Cannot convert JSON input into a stream"));
      bytes.append(static_cast<char>(static_cast<int>(d)));
    }
    if (AProperty.Is<TV_PropertyStream>()) static_cast<TV_PropertyStream&>(AProperty).AssignStream(bytes);
    return;
  }
  AProperty.SetVariantValue(JSONValueText(AJSONValue));
}

std::vector<TVorlixAttribute> VorlixAttributesOf(const TV_ClassInfo& AClass) {
  std::vector<TVorlixAttribute> attributes;
  for (const TV_ItemDecl& decl : AClass.Items())
    attributes.emplace_back(decl.Ident, QString::fromUtf8(decl.JSONNames), decl.ItemClass().ClassName());
  return attributes;
}
