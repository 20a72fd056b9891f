// Number texts of Ext_Str. The point forms are built here digit by digit so
// that they never depend on the locale or on shared settings.
#include "util/Ext_Str_Numbers.h"

#include "util/Ext_math.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"
#include "util/VorlixFormat.h"
#include "util/VorlixFormatSettings.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <QRegularExpression>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// The run-time library never writes more than 18 significant digits.
constexpr int MaxDigits = 18;
constexpr int TextPrecision = 15;
constexpr int GeneralPrecision = 12;

// NaN is the missing value and writes as the empty text.
bool SpecialText(double X, QString& AText) {
  if (std::isnan(X)) {
    AText.clear();
    return true;
  }
  if (std::isinf(X)) {
    AText = X < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    return true;
  }
  return false;
}

QString IntegerDigits(const TDecimalDigits& ADec, QChar AThousands) {
  QString result;
  if (ADec.Exponent <= 0) return QStringLiteral("0");
  for (int i = 0; i < ADec.Exponent; ++i)
    result.append(ADec.DigitAt(i));
  if (!AThousands.isNull())
    for (qsizetype pos = result.size() - 3; pos > 0; pos -= 3)
      result.insert(pos, AThousands);
  return result;
}

// The general format: the shortest text with at most APrecision significant
// digits; fixed when the integer part fits the precision and |x| >= 0.00001.
QString GeneralText(double X, int APrecision, int AMinExponentDigits, QChar ASeparator) {
  QString special;
  if (SpecialText(X, special)) return special;
  APrecision = std::clamp(APrecision, 1, MaxDigits);
  const TDecimalDigits dec = FloatToDecimalDigits(X, APrecision, 9999);
  if (dec.Digits.isEmpty()) return QStringLiteral("0");
  QString result = dec.Negative ? QStringLiteral("-") : QString();
  if (dec.Exponent > APrecision || dec.Exponent < -4) {
    result.append(dec.DigitAt(0));
    if (dec.Digits.size() > 1) result.append(ASeparator + QString::fromLatin1(dec.Digits.mid(1)));
    return result + DecimalExponentText(dec.Exponent - 1, AMinExponentDigits, false);
  }
  result.append(IntegerDigits(dec, QChar()));
  const int decimals = std::max<int>(0, int(dec.Digits.size()) - dec.Exponent);
  if (decimals > 0) {
    result.append(ASeparator);
    for (int i = 0; i < decimals; ++i)
      result.append(dec.DigitAt(qsizetype(dec.Exponent) + i));
  }
  return result;
}

QString FixedText(double X, int ADecimals, int APrecision, QChar ASeparator, QChar AThousands) {
  QString special;
  if (SpecialText(X, special)) return special;
  ADecimals = std::clamp(ADecimals, 0, MaxDigits);
  const TDecimalDigits dec = FloatToDecimalDigits(X, APrecision, ADecimals);
  // More integer digits than the precision holds: exponent notation.
  if (dec.Exponent > APrecision) return GeneralText(X, APrecision, 0, ASeparator);
  QString result = dec.Negative ? QStringLiteral("-") : QString();
  result.append(IntegerDigits(dec, AThousands));
  if (ADecimals > 0) {
    result.append(ASeparator);
    for (int i = 0; i < ADecimals; ++i)
      result.append(dec.DigitAt(qsizetype(dec.Exponent) + i));
  }
  return result;
}

QChar LocaleSeparator() {
  return FormatSettings()->DecimalSeparator;
}

QString ReplacePoint(const QString& AText, QChar ASeparator) {
  QString result = AText;
  if (ASeparator != u'.') result.replace(u'.', ASeparator);
  return result;
}

// Moves AIndex past leading blanks and a sign; true when the sign is "-".
bool SkipBlanksAndSign(QStringView AText, qsizetype& AIndex) {
  while (AIndex < AText.size() && AText.at(AIndex) == u' ')
    ++AIndex;
  if (AIndex < AText.size() && (AText.at(AIndex) == u'+' || AText.at(AIndex) == u'-'))
    return AText.at(AIndex++) == u'-';
  return false;
}

// Point syntax with ASeparator as the decimal point: leading blanks, a sign,
// digits with at most one separator, an optional exponent; nothing may follow.
bool ParseFloat(QStringView AText, QChar ASeparator, double& AValue) {
  qsizetype i = 0;
  const qsizetype n = AText.size();
  const bool negative = SkipBlanksAndSign(AText, i);
  std::string buffer;
  int integerDigits = 0;
  int leadingFractionZeros = 0;
  bool seenNonZero = false;
  bool seenPoint = false;
  int mantissaDigits = 0;
  for (; i < n; ++i) {
    const QChar c = AText.at(i);
    if (IsAsciiDigit(c)) {
      buffer.push_back(char(c.unicode()));
      ++mantissaDigits;
      if (c != u'0') seenNonZero = true;
      if (!seenPoint && seenNonZero) ++integerDigits;
      if (seenPoint && !seenNonZero) ++leadingFractionZeros;
    } else if (c == ASeparator && !seenPoint) {
      seenPoint = true;
      buffer.push_back('.');
    } else {
      break;
    }
  }
  if (mantissaDigits == 0) return false;
  long long exponent = 0;
  if (i < n && (AText.at(i) == u'e' || AText.at(i) == u'E')) {
    buffer.push_back('e');
    ++i;
    if (i < n && (AText.at(i) == u'+' || AText.at(i) == u'-')) {
      if (AText.at(i) == u'-') buffer.push_back('-');
      ++i;
    }
    const bool negativeExponent = !buffer.empty() && buffer.back() == '-';
    int exponentDigits = 0;
    for (; i < n && IsAsciiDigit(AText.at(i)); ++i) {
      buffer.push_back(char(AText.at(i).unicode()));
      exponent = std::min<long long>(exponent * 10 + (AText.at(i).unicode() - u'0'), 1000000000);
      ++exponentDigits;
    }
    if (exponentDigits == 0) return false;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != n) return false;
  double value = 0.0;
  const auto [end, error] = std::from_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (end != buffer.data() + buffer.size()) return false;
  if (error == std::errc::result_out_of_range) {
    // Too small to hold is 0; too large to hold does not read.
    const long long order = seenNonZero && integerDigits > 0 ? integerDigits + exponent
                                                             : exponent - leadingFractionZeros;
    if (order > 0) return false;
    value = 0.0;
  } else if (error != std::errc()) {
    return false;
  }
  AValue = negative ? -value : value;
  return true;
}

int HexDigitValue(QChar C) {
  const char16_t u = C.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  return -1;
}

// Integer syntax: leading blanks, a sign, decimal digits or hexadecimal digits
// after "$", "x" or "0x"; the value must fit 32 bits.
bool ParseInt32(QStringView AText, qint32& AValue) {
  qsizetype i = 0;
  const qsizetype n = AText.size();
  const bool negative = SkipBlanksAndSign(AText, i);
  int base = 10;
  if (i < n && AText.at(i) == u'$') {
    base = 16;
    ++i;
  } else if (i < n && (AText.at(i) == u'x' || AText.at(i) == u'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < n && AText.at(i) == u'0' &&
             (AText.at(i + 1) == u'x' || AText.at(i + 1) == u'X')) {
    base = 16;
    i += 2;
  }
  if (i >= n) return false;
  const qint64 limit = negative ? qint64(1) << 31 : (qint64(1) << 31) - 1;
  qint64 value = 0;
  for (; i < n; ++i) {
    const int digit = base == 16 ? HexDigitValue(AText.at(i))
                                 : (IsAsciiDigit(AText.at(i)) ? AText.at(i).unicode() - u'0' : -1);
    if (digit < 0) return false;
    value = value * base + digit;
    if (value > limit) return false;
  }
  AValue = qint32(negative ? -value : value);
  return true;
}

} // namespace

// --- numbers to texts --------------------------------------------------------

QString FloatToTextPoint(double X) {
  return GeneralText(X, TextPrecision, 0, u'.');
}

QString FloatToTextLocal(double X) {
  return GeneralText(X, TextPrecision, 0, LocaleSeparator());
}

QString FloatToFixedPoint(double X, int ADecimals) {
  return FixedText(X, ADecimals, TextPrecision, u'.', QChar());
}

QString FloatToFixedLocal(double X, int ADecimals) {
  return FixedText(X, ADecimals, TextPrecision, LocaleSeparator(), QChar());
}

QString FloatToGeneralPoint(double X) {
  return RemoveExponent(GeneralText(X, GeneralPrecision, 4, u'.'));
}

QString FloatToGeneralLocal(double X) {
  return PointToDecimalSeparator(FloatToGeneralPoint(X));
}

QString FloatToGroupedText(double X, int ADecimals) {
  const auto settings = FormatSettings();
  return FixedText(X, ADecimals, TextPrecision, settings->DecimalSeparator,
                   settings->ThousandSeparator);
}

QString FloatToExponentPoint(double X) {
  QString special;
  if (SpecialText(X, special)) return special;
  const TDecimalDigits dec = FloatToDecimalDigits(X, TextPrecision, 9999);
  QString mantissa = dec.Negative ? QStringLiteral("-") : QString();
  mantissa.append(dec.DigitAt(0));
  mantissa.append(u'.');
  for (int i = 1; i < TextPrecision; ++i)
    mantissa.append(dec.DigitAt(i));
  while (mantissa.endsWith(u'0'))
    mantissa.chop(1);
  if (mantissa.endsWith(u'.')) mantissa.append(u'0');
  const int exponent = dec.Digits.isEmpty() ? 0 : dec.Exponent - 1;
  return mantissa + DecimalExponentText(exponent, 0, true);
}

QString FloatToExponentLocal(double X) {
  return PointToDecimalSeparator(FloatToExponentPoint(X));
}

QString BoolTo01Text(bool AValue) {
  return AValue ? QStringLiteral("1") : QStringLiteral("0");
}

// --- number texts to texts ---------------------------------------------------

QString PointToDecimalSeparator(const QString& AText) {
  return ReplacePoint(AText, LocaleSeparator());
}

QString DecimalSeparatorToPoint(const QString& AText) {
  QString result = AText;
  const QChar separator = LocaleSeparator();
  if (separator != u'.') result.replace(separator, u'.');
  return result;
}

QString RemoveExponent(const QString& AText) {
  if (!AText.contains(u'e', Qt::CaseInsensitive)) return AText;
  double value = 0.0;
  if (!ParseFloat(AText, u'.', value) || !std::isfinite(value)) return AText;
  const TDecimalDigits dec = FloatToDecimalDigits(value, MaxDigits, MaxDigits);
  QString result;
  if (dec.Exponent > MaxDigits) {
    // The fixed format cannot hold so many integer digits: write the shortest
    // digits that read back as the value, padded with zeros.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value),
                                            std::chars_format::scientific);
    Q_UNUSED(error);
    const QString text = QString::fromLatin1(buffer, end - buffer);
    const qsizetype e = text.indexOf(u'e');
    QString digits = text.left(e).remove(u'.');
    const int exponent = text.mid(e + 1).toInt();
    if (digits.size() < exponent + 1) digits.append(QString(exponent + 1 - digits.size(), u'0'));
    return (value < 0 ? QStringLiteral("-") : QString()) + digits;
  }
  result = FixedText(value, MaxDigits, MaxDigits, u'.', QChar());
  if (result.contains(u'.')) {
    while (result.endsWith(u'0'))
      result.chop(1);
    if (result.endsWith(u'.')) result.chop(1);
  }
  return result;
}

QString RemoveExponentLocal(const QString& AText) {
  return PointToDecimalSeparator(RemoveExponent(AText));
}

QString TrimFractionZeros(const QString& AText, QChar ASeparator) {
  QChar separator = ASeparator;
  if (separator == u' ') {
    if (AText.count(u'.') == 1)
      separator = u'.';
    else if (AText.count(u',') == 1)
      separator = u',';
    else
      return AText;
  } else if (AText.count(separator) != 1) {
    return AText;
  }
  const qsizetype at = AText.indexOf(separator);
  const QString integerPart = AText.left(at);
  QString fraction = AText.mid(at + 1);
  QString exponent;
  const qsizetype e = fraction.indexOf(u'E');
  if (e >= 0) {
    exponent = fraction.mid(e);
    fraction.truncate(e);
  }
  while (fraction.endsWith(u'0'))
    fraction.chop(1);
  return integerPart + (fraction.isEmpty() ? QString() : separator + fraction) + exponent;
}

quint8 CountDecimals(const QString& AText) {
  if (!AText.contains(u'.')) return 0;
  QString text = AText;
  while (text.endsWith(u'0'))
    text.chop(1);
  return quint8(std::min<qsizetype>(text.size() - text.indexOf(u'.') - 1, 255));
}

void GetNumberTextWidths(const QString& AText, quint8& AIntegerDigits, quint8& ADecimals) {
  auto clamp8 = [](qsizetype AValue) { return quint8(std::min<qsizetype>(AValue, 255)); };
  AIntegerDigits = 0;
  ADecimals = 0;
  if (AText.isEmpty()) return;
  const qsizetype at = AText.indexOf(u'.');
  if (at < 0) {
    AIntegerDigits = clamp8(AText.size());
    return;
  }
  AIntegerDigits = clamp8(at);
  ADecimals = clamp8(AText.size() - at - 1);
}

// --- texts to numbers --------------------------------------------------------

double TextToFloatOrNaN(const QString& AText) {
  bool ok = false;
  return TextToFloatChecked(AText, ok);
}

double TextToFloatChecked(const QString& AText, bool& AOk) {
  QString text = AText;
  text.replace(u',', u'.');
  double value = 0.0;
  AOk = ParseFloat(TrimBlanks(text), u'.', value);
  return AOk ? value : NaN;
}

bool TryTextToFloat(const QString& AText, double& AValue) {
  bool ok = false;
  AValue = TextToFloatChecked(AText, ok);
  return ok;
}

bool IsFloatText(const QString& AText) {
  bool ok = false;
  TextToFloatChecked(AText, ok);
  return ok;
}

bool IsFloatTextLocal(const QString& AText) {
  double value = 0.0;
  return ParseFloat(TrimBlanks(AText), LocaleSeparator(), value);
}

bool TryTextToFloatLocalOrPoint(const QString& AText, double& AValue) {
  const QString text = AText.trimmed();
  return ParseFloat(text, LocaleSeparator(), AValue) || ParseFloat(text, u'.', AValue);
}

bool IsPointFloatText(const QString& AText) {
  double value = 0.0;
  return ParseFloat(AText, u'.', value);
}

double TextToFloatStrict(const QString& AText) {
  double value = 0.0;
  if (!ParseFloat(AText, u'.', value))
    throw EConvertError(QStringLiteral("'") + AText +
                        QStringLiteral("' is not a valid floating point value"));
  return value;
}

qint32 TextToIntDefZero(const QString& AText) {
  qint32 value = 0;
  return ParseInt32(AText, value) ? value : 0;
}

bool IsIntegerText(const QString& AText) {
  qint32 value = 0;
  return ParseInt32(AText, value);
}

bool TryTextToInt(const QString& AText, qint32& AValue) {
  return ParseInt32(AText, AValue);
}

qint32 HexTextToInt(const QString& AText) {
  QStringView digits(AText);
  if (digits.startsWith(u'$')) digits = digits.mid(1);
  double value = 0.0;
  for (const QChar c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return 0; // not a hexadecimal text
    value = value * 16 + digit;
  }
  // Eight digits and more keep their low 32 bits, as the integer register would.
  const double low = std::fmod(value, 4294967296.0);
  return qint32(quint32(low));
}

bool SplitLeadingNumber(const QString& AText, qint32& ANumber, QString& ARest) {
  qsizetype run = 0;
  while (run < AText.size() && IsAsciiDigit(AText.at(run)))
    ++run;
  ARest = AText.mid(run);
  ANumber = 0;
  if (run == 0) return false;
  return ParseInt32(QStringView(AText).left(run), ANumber);
}

bool ParseRangeText(const QString& AText, double& AFrom, double& ATo, bool& AHasFrom,
                    bool& AHasTo) {
  AFrom = 0;
  ATo = 0;
  AHasFrom = false;
  AHasTo = false;
  const qsizetype dash = AText.indexOf(u'-');
  const QString fromText = dash < 0 ? AText : AText.left(dash);
  bool ok = false;
  if (!fromText.isEmpty()) {
    AFrom = TextToFloatChecked(fromText, ok);
    if (!ok) return false;
    AHasFrom = true;
  }
  if (dash < 0) return true;
  const QString toText = AText.mid(dash + 1);
  if (toText.isEmpty()) return true;
  ATo = TextToFloatChecked(toText, ok);
  if (!ok) return false;
  AHasTo = true;
  return true;
}

// --- comparisons -------------------------------------------------------------

bool SameFloatText(const QString& A, const QString& B) {
  return CompareFloat(TextToFloatOrNaN(A), TextToFloatOrNaN(B)) == 0;
}

bool SameFloatTextStrict(const QString& A, const QString& B) {
  if (A.isEmpty() || B.isEmpty()) return A.isEmpty() && B.isEmpty();
  double a = 0.0;
  double b = 0.0;
  if (!ParseFloat(A, u'.', a) || !ParseFloat(B, u'.', b)) return false;
  return CompareFloat(a, b) == 0;
}

bool SameFloatTextValue(const QString& AText, double X) {
  return CompareFloat(TextToFloatOrNaN(AText), X) == 0;
}

bool IsSpecialValueCode(const QString& AText) {
  for (const double code : {-66.0, -77.0, -88.0, -99.0})
    if (SameFloatTextValue(AText, code)) return true;
  return false;
}

// --- formatting by format text -------------------------------------------------

namespace {

// Degrees, minutes and seconds. The seconds are rounded before they are
// written, so that a carry reaches the minutes and degrees ("12°6'0.00"", never
// "12°5'60.00"").
QString DegreesText(double AValue, int ADecimals) {
  const double magnitude = std::fabs(AValue);
  double degrees = std::trunc(magnitude);
  double minutesValue = (magnitude - degrees) * 60.0;
  double minutes = std::trunc(minutesValue);
  QString seconds = FloatToFixedPoint((minutesValue - minutes) * 60.0, ADecimals);
  if (TextToFloatOrNaN(seconds) >= 60.0) {
    seconds = FloatToFixedPoint(0.0, ADecimals);
    minutes += 1;
  }
  if (minutes >= 60) {
    minutes = 0;
    degrees += 1;
  }
  // Only the degrees carry the sign; values between -1 and 0 show none.
  const double signedDegrees = AValue < 0 && degrees > 0 ? -degrees : degrees;
  return QString::number(signedDegrees, 'f', 0) + QChar(0x00B0) + QString::number(int(minutes)) +
         QLatin1Char('\'') + seconds + QLatin1Char('"');
}

QString ApplySeparators(QString AText, QChar ADecimalChar) {
  const QChar separator = LocaleSeparator();
  AText = ReplacePoint(AText, separator);
  if (!ADecimalChar.isNull()) AText.replace(separator, ADecimalChar);
  return AText;
}

} // namespace

QString FormatNumberText(const QString& AText, int ADecimals, quint8 AFlags, double AOffset,
                         double AFactor, QChar ADecimalChar, int ASignificantDigits) {
  if (AText.isEmpty()) return QString();
  for (const QChar c : AText)
    if (!CharInArray(c, NumberChars)) return AText;

  if (AFlags & nffDegrees) {
    double value = TextToFloatOrNaN(AText);
    if (std::isnan(value) || std::isinf(value)) return QStringLiteral("GRD Convert Error");
    if (AFlags & nffAbsolute) value = std::fabs(value);
    return ApplySeparators(DegreesText(value, ADecimals), ADecimalChar);
  }

  QString rest = AText;
  QString relation;
  if (rest.startsWith(u'<') || rest.startsWith(u'>')) {
    relation = rest.left(1);
    rest.remove(0, 1);
  }
  double value = 0.0;
  if (!TryTextToFloat(rest, value)) return rest;

  qsizetype at = rest.indexOf(u'.');
  if (at < 0) at = rest.indexOf(u',');
  const int inputDecimals = at < 0 ? 0 : int(rest.size() - at - 1);
  const bool hasExponent = rest.contains(u'e', Qt::CaseInsensitive);

  if (AFlags & nffOffsetMinus) value = AOffset - value;
  if (AFactor != 1.0) value *= AFactor; // also a NaN factor
  if (AFlags & nffAbsolute) value = std::fabs(value);
  const double unrounded = value;
  if (AFlags & nffSignificant)
    value = TextToFloatOrNaN(GeneralText(value, ASignificantDigits, 0, u'.'));

  QString text;
  if (hasExponent || (AFlags & nffExponent))
    text = FloatToExponentPoint(value);
  else if (AFlags & nffCutDecimals)
    text = TrimFractionZeros(FloatToGeneralPoint(value), u' ');
  else if (AFlags & nffInputDecimals)
    text = FloatToFixedPoint(value, inputDecimals);
  else if (AFlags & nffSignificant)
    text = GeneralText(unrounded, ASignificantDigits, 0, u'.');
  else
    text = FloatToFixedPoint(value, ADecimals);

  text = relation + ApplySeparators(text, ADecimalChar);
  if ((AFlags & nffPlusSign) && value >= 0) text.prepend(u'+');
  return text;
}

QString FormatNumberTextFlags(const QString& AText, int ADecimals, quint8 AFlags) {
  return FormatNumberText(AText, ADecimals, AFlags, 0.0, 1.0, QChar(), 0);
}

QString FormatNumericText(const QString& AText, int ADecimals) {
  return FormatNumberText(AText, ADecimals, 0, 0.0, 1.0, QChar(), 0);
}

QString FormatNumberTextSpec(const QString& AText, const QString& ASpec, double AOffset) {
  int decimals = 2;
  quint8 flags = 0;
  double factor = 1.0;
  QChar decimalChar;
  int significantDigits = 0;
  if (!ASpec.isEmpty())
    ParseNumberFormatSpecNoWidth(ASpec, decimals, flags, factor, decimalChar, significantDigits);
  return FormatNumberText(AText, decimals, flags, AOffset, factor, decimalChar, significantDigits);
}

QString FormatNumericTextBySpec(const QString& AText, const QString& ASpec, double AOffset) {
  return ASpec.isEmpty() ? AText : FormatNumberTextSpec(AText, ASpec, AOffset);
}

void ParseNumberFormatSpec(const QString& ASpec, int& AWidth, int& ADecimals, quint8& AFlags,
                           double& AFactor, QChar& ADecimalChar, int& ASignificantDigits) {
  ADecimalChar = QChar();
  QString format = ASpec;
  auto takeKeyword = [&format, &AFlags](const QString& AKeyword, quint8 AFlag) {
    if (!ContainsTextCI(AKeyword, format)) return;
    AFlags |= AFlag;
    format = ReplaceAllTextIgnoreCase(format, AKeyword, QString());
  };
  takeKeyword(QStringLiteral("cutdec"), nffCutDecimals);
  takeKeyword(QStringLiteral("grd"), nffDegrees);
  const qsizetype ds = UpperCaseLocale(format).indexOf(QStringLiteral("DS"));
  if (ds >= 0 && ds + 3 <= format.size()) {
    ADecimalChar = format.at(ds + 2);
    format.remove(ds, 3);
  }
  takeKeyword(QStringLiteral("a"), nffOffsetMinus);
  takeKeyword(QStringLiteral("p"), nffAbsolute);
  takeKeyword(QStringLiteral("+"), nffPlusSign);
  takeKeyword(QStringLiteral("d"), nffInputDecimals);
  takeKeyword(QStringLiteral("e"), nffExponent);

  static const QRegularExpression sigPattern(QStringLiteral("sig([0-9]{1,2})"),
                                             QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = sigPattern.match(format);
  if (match.hasMatch()) {
    ASignificantDigits = std::clamp(match.captured(1).toInt(), 2, 15);
    AFlags |= nffSignificant;
    format.remove(match.capturedStart(), match.capturedLength());
  }
  const qsizetype star = format.lastIndexOf(u'*');
  if (star >= 0) {
    AFactor = TextToFloatOrNaN(format.mid(star + 1));
    format.truncate(star);
  }
  const qsizetype point = format.indexOf(u'.');
  if (point >= 0) {
    AWidth = TextToIntDefZero(format.left(point));
    ADecimals = TextToIntDefZero(format.mid(point + 1));
  }
}

void ParseNumberFormatSpecNoWidth(const QString& ASpec, int& ADecimals, quint8& AFlags,
                                  double& AFactor, QChar& ADecimalChar, int& ASignificantDigits) {
  int width = 0;
  ParseNumberFormatSpec(ASpec, width, ADecimals, AFlags, AFactor, ADecimalChar, ASignificantDigits);
}

void ParseNumberFormatSpecBasic(const QString& ASpec, int& AWidth, int& ADecimals, quint8& AFlags,
                                double& AFactor) {
  AWidth = 0;
  ADecimals = 0;
  AFlags = 0;
  AFactor = 1.0;
  QChar decimalChar;
  int significantDigits = 0;
  ParseNumberFormatSpec(ASpec, AWidth, ADecimals, AFlags, AFactor, decimalChar, significantDigits);
}
