#include "util/VorlixFormat.h"

#include "util/VorlixDateTime.h"
#include "util/VorlixError.h"
#include "util/VorlixFormatSettings.h"

#include <QMetaType>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Number settings of the f, e, g, n and m specifiers. The separators come from
// the program's formatting settings; nothing else in this unit hard-codes them.
struct TFormatNumberSettings {
  QChar DecimalSeparator;
  QChar ThousandSeparator;
  QString CurrencyString;
  quint8 CurrencyFormat;   // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
  quint8 NegCurrFormat;    // 0 to 15, the run-time library's negative currency forms
  quint8 CurrencyDecimals; // default precision of %m
};

TFormatNumberSettings FormatNumberSettings() {
  const std::shared_ptr<const TVorlixFormatSettings> Locale = FormatSettings();
  return {Locale->DecimalSeparator, Locale->ThousandSeparator, QString(QChar(0x00A4)), 0, 0, 2};
}

// The run-time library never formats more than 18 significant digits.
constexpr int MaxFloatDigits = 18;
constexpr int DefaultGeneralPrecision = 15;
constexpr int DefaultFixedDecimals = 2;
// Widths and precisions beyond this are a broken format, not a request for megabytes of blanks.
constexpr qint64 MaxFieldSize = 1000000;

[[noreturn]] void InvalidFormat(const QString& AFormat) {
  throw EConvertError(
      QStringLiteral("Format '%1' invalid or incompatible with argument").arg(AFormat));
}

[[noreturn]] void ArgumentMissing(const QString& AFormat) {
  throw EConvertError(QStringLiteral("No argument for format '%1'").arg(AFormat));
}

enum class TArgKind { Int32, Int64, UInt64, Float, Text, Pointer, Other };

TArgKind ArgKind(const QVariant& V) {
  switch (V.typeId()) {
  case QMetaType::Int:
  case QMetaType::Short:
  case QMetaType::UShort:
  case QMetaType::SChar:
  case QMetaType::UChar:
    return TArgKind::Int32;
  case QMetaType::UInt: // a 32-bit unsigned value keeps its value, as the 64-bit kind does
  case QMetaType::Long:
  case QMetaType::LongLong:
    return TArgKind::Int64;
  case QMetaType::ULong:
  case QMetaType::ULongLong:
    return TArgKind::UInt64;
  case QMetaType::Double:
  case QMetaType::Float:
    return TArgKind::Float;
  case QMetaType::QString:
  case QMetaType::QChar:
  case QMetaType::Char:
  case QMetaType::QByteArray:
    return TArgKind::Text;
  case QMetaType::VoidStar:
  case QMetaType::QObjectStar:
  case QMetaType::Nullptr:
    return TArgKind::Pointer;
  default:
    if (V.metaType() == QMetaType::fromType<TDateTime>()) return TArgKind::Float;
    return TArgKind::Other;
  }
}

double ArgFloat(const QVariant& V) {
  if (V.metaType() == QMetaType::fromType<TDateTime>()) return V.value<TDateTime>().Value;
  return V.toDouble();
}

QString ArgText(const QVariant& V) {
  switch (V.typeId()) {
  case QMetaType::QByteArray:
    return QString::fromUtf8(V.toByteArray());
  case QMetaType::Char:
    return QString(QChar::fromLatin1(V.value<char>()));
  default:
    return V.toString();
  }
}

QString PadZeros(QString ADigits, int AMinDigits) {
  if (ADigits.size() < AMinDigits)
    ADigits.prepend(QString(AMinDigits - ADigits.size(), QLatin1Char('0')));
  return ADigits;
}

QString SpecialText(const TDecimalDigits& ADec) {
  if (ADec.IsNan) return QStringLiteral("NAN");
  return ADec.Negative ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// The unsigned fixed-point text with ADecimals digits after the point.
QString FixedDigits(const TDecimalDigits& ADec, int ADecimals, bool AThousands) {
  const TFormatNumberSettings& S = FormatNumberSettings();
  QString IntPart;
  if (ADec.Exponent <= 0) {
    IntPart = QStringLiteral("0");
  } else {
    for (int I = 0; I < ADec.Exponent; ++I)
      IntPart.append(ADec.DigitAt(I));
  }
  if (AThousands) {
    for (qsizetype Pos = IntPart.size() - 3; Pos > 0; Pos -= 3)
      IntPart.insert(Pos, S.ThousandSeparator);
  }
  if (ADecimals <= 0) return IntPart;
  QString Fraction;
  for (int I = 0; I < ADecimals; ++I)
    Fraction.append(ADec.DigitAt(qsizetype(ADec.Exponent) + I));
  return IntPart + S.DecimalSeparator + Fraction;
}

// "-d.ddd...E+ddd" with APrecision digits in all.
QString FormatExponent(double AValue, int APrecision) {
  APrecision = std::clamp(APrecision, 1, MaxFloatDigits);
  const TDecimalDigits Dec = FloatToDecimalDigits(AValue, APrecision, 9999);
  if (Dec.IsNan || Dec.IsInf) return SpecialText(Dec);
  QString Result = Dec.Negative ? QStringLiteral("-") : QString();
  Result.append(Dec.DigitAt(0));
  if (APrecision > 1) {
    Result.append(FormatNumberSettings().DecimalSeparator);
    for (int I = 1; I < APrecision; ++I)
      Result.append(Dec.DigitAt(I));
  }
  const int Exponent = Dec.Digits.isEmpty() ? 0 : Dec.Exponent - 1;
  return Result + DecimalExponentText(Exponent, 3, true);
}

// The shortest text with at most APrecision significant digits: fixed unless the
// value needs more integer digits than that or is below 0.0001.
QString FormatGeneral(double AValue, int APrecision) {
  APrecision = std::clamp(APrecision, 1, MaxFloatDigits);
  const TDecimalDigits Dec = FloatToDecimalDigits(AValue, APrecision, 9999);
  if (Dec.IsNan || Dec.IsInf) return SpecialText(Dec);
  if (Dec.Digits.isEmpty()) return QStringLiteral("0");
  const QChar Sep = FormatNumberSettings().DecimalSeparator;
  QString Result = Dec.Negative ? QStringLiteral("-") : QString();
  if (Dec.Exponent > APrecision || Dec.Exponent < -3) {
    Result.append(QLatin1Char(Dec.Digits.at(0)));
    if (Dec.Digits.size() > 1) Result.append(Sep + QString::fromLatin1(Dec.Digits.mid(1)));
    return Result + DecimalExponentText(Dec.Exponent - 1, 0, false);
  }
  const int Decimals = std::max<int>(0, int(Dec.Digits.size()) - Dec.Exponent);
  return Result + FixedDigits(Dec, Decimals, false);
}

QString FormatFixed(double AValue, int ADecimals, bool AThousands) {
  ADecimals = std::clamp(ADecimals, 0, MaxFloatDigits);
  const TDecimalDigits Dec = FloatToDecimalDigits(AValue, MaxFloatDigits, ADecimals);
  if (Dec.IsNan || Dec.IsInf) return SpecialText(Dec);
  // More integer digits than the library can show exactly: the general form instead.
  if (Dec.Exponent > MaxFloatDigits) return FormatGeneral(AValue, DefaultGeneralPrecision);
  return (Dec.Negative ? QStringLiteral("-") : QString()) + FixedDigits(Dec, ADecimals, AThousands);
}

QString FormatCurrency(double AValue, int ADecimals) {
  ADecimals = std::clamp(ADecimals, 0, MaxFloatDigits);
  const TDecimalDigits Dec = FloatToDecimalDigits(AValue, MaxFloatDigits, ADecimals);
  if (Dec.IsNan || Dec.IsInf) return SpecialText(Dec);
  if (Dec.Exponent > MaxFloatDigits) return FormatGeneral(AValue, DefaultGeneralPrecision);
  const TFormatNumberSettings& S = FormatNumberSettings();
  const QString N = FixedDigits(Dec, ADecimals, true);
  const QString& C = S.CurrencyString;
  if (!Dec.Negative) {
    switch (S.CurrencyFormat) {
    case 1:
      return N + C;
    case 2:
      return C + QLatin1Char(' ') + N;
    case 3:
      return N + QLatin1Char(' ') + C;
    default:
      return C + N;
    }
  }
  switch (S.NegCurrFormat) {
  case 1:
    return QLatin1Char('-') + C + N;
  case 2:
    return C + QLatin1Char('-') + N;
  case 3:
    return C + N + QLatin1Char('-');
  case 4:
    return QLatin1Char('(') + N + C + QLatin1Char(')');
  case 5:
    return QLatin1Char('-') + N + C;
  case 6:
    return N + QLatin1Char('-') + C;
  case 7:
    return N + C + QLatin1Char('-');
  case 8:
    return QLatin1Char('-') + N + QLatin1Char(' ') + C;
  case 9:
    return QLatin1Char('-') + C + QLatin1Char(' ') + N;
  case 10:
    return N + QLatin1Char(' ') + C + QLatin1Char('-');
  case 11:
    return C + QLatin1Char(' ') + N + QLatin1Char('-');
  case 12:
    return C + QLatin1Char(' ') + QLatin1Char('-') + N;
  case 13:
    return N + QLatin1Char('-') + QLatin1Char(' ') + C;
  case 14:
    return QLatin1Char('(') + C + QLatin1Char(' ') + N + QLatin1Char(')');
  case 15:
    return QLatin1Char('(') + N + QLatin1Char(' ') + C + QLatin1Char(')');
  default:
    return QLatin1Char('(') + C + N + QLatin1Char(')');
  }
}

// Digits of an integer argument; a negative value is shown with a leading "-".
QString FormatInteger(const QVariant& V, TArgKind AKind, QChar AType, int APrecision) {
  bool Negative = false;
  quint64 Magnitude = 0;
  if (AKind == TArgKind::UInt64) {
    Magnitude = V.toULongLong();
  } else if (AType == QLatin1Char('D')) {
    const qint64 Value = V.toLongLong();
    Negative = Value < 0;
    Magnitude = Negative ? quint64(0) - quint64(Value) : quint64(Value);
  } else if (AKind == TArgKind::Int32) {
    // %u and %x show a 32-bit value by its bit pattern.
    Magnitude = quint32(qint32(V.toLongLong()));
  } else {
    Magnitude = quint64(V.toLongLong());
  }
  const int Base = AType == QLatin1Char('X') ? 16 : 10;
  QString Digits = PadZeros(QString::number(Magnitude, Base).toUpper(), APrecision);
  return Negative ? QLatin1Char('-') + Digits : Digits;
}

QString FormatPointer(const QVariant& V) {
  quintptr Address = 0;
  switch (V.typeId()) {
  case QMetaType::VoidStar:
    Address = reinterpret_cast<quintptr>(V.value<void*>());
    break;
  case QMetaType::QObjectStar:
    Address = reinterpret_cast<quintptr>(V.value<QObject*>());
    break;
  default:
    break;
  }
  return PadZeros(QString::number(quint64(Address), 16).toUpper(), int(sizeof(void*) * 2));
}

} // namespace

TDecimalDigits FloatToDecimalDigits(double AValue, int APrecision, int ADecimals) {
  TDecimalDigits Result;
  if (std::isnan(AValue)) {
    Result.IsNan = true;
    return Result;
  }
  Result.Negative = std::signbit(AValue);
  if (std::isinf(AValue)) {
    Result.IsInf = true;
    return Result;
  }
  if (AValue == 0.0) {
    Result.Negative = false;
    return Result;
  }
  char Buffer[64];
  std::snprintf(Buffer, sizeof(Buffer), "%.*e", MaxFloatDigits - 1, std::fabs(AValue));
  // Buffer: "d.ddddddddddddddddde+XX"
  QByteArray Digits;
  const char* P = Buffer;
  for (; *P && *P != 'e'; ++P)
    if (*P >= '0' && *P <= '9') Digits.append(*P);
  const int Exp10 = (*P == 'e') ? std::atoi(P + 1) : 0;
  Result.Exponent = Exp10 + 1;

  const qint64 Keep = std::min<qint64>(APrecision, qint64(Result.Exponent) + ADecimals);
  if (Keep < 0) {
    Result.Negative = false;
    Result.Exponent = 0;
    return Result;
  }
  if (Keep < Digits.size()) {
    const bool RoundUp = Digits.at(Keep) >= '5';
    Digits.truncate(Keep);
    if (RoundUp) {
      qsizetype I = Digits.size() - 1;
      while (I >= 0 && Digits.at(I) == '9') {
        Digits[I] = '0';
        --I;
      }
      if (I >= 0) {
        Digits[I] = char(Digits.at(I) + 1);
      } else {
        Digits.prepend('1');
        Digits.truncate(std::max<qsizetype>(Keep, 1));
        ++Result.Exponent;
      }
    }
  }
  while (!Digits.isEmpty() && Digits.endsWith('0'))
    Digits.chop(1);
  if (Digits.isEmpty()) {
    // Rounded to zero: no "-0.00".
    Result.Negative = false;
    Result.Exponent = 0;
  }
  Result.Digits = Digits;
  return Result;
}

QString DecimalExponentText(int AExponent, int AMinDigits, bool APlusSign) {
  QString Sign;
  if (AExponent < 0)
    Sign = QStringLiteral("-");
  else if (APlusSign)
    Sign = QStringLiteral("+");
  return QStringLiteral("E") + Sign + PadZeros(QString::number(std::abs(AExponent)), AMinDigits);
}

QString Format(const QString& AFormat, const QVariantList& Args) {
  QString Result;
  const qsizetype Length = AFormat.size();
  qsizetype ArgIndex = 0;
  qsizetype I = 0;

  auto NextArg = [&]() -> const QVariant& {
    if (ArgIndex < 0 || ArgIndex >= Args.size()) ArgumentMissing(AFormat);
    return Args.at(ArgIndex++);
  };
  // A number of the specifier: decimal digits, or '*' taking an integer argument.
  auto ReadNumber = [&](qint64& AValue) -> bool {
    if (I < Length && AFormat.at(I) == QLatin1Char('*')) {
      ++I;
      const QVariant& V = NextArg();
      const TArgKind Kind = ArgKind(V);
      if (Kind != TArgKind::Int32 && Kind != TArgKind::Int64) InvalidFormat(AFormat);
      AValue = V.toLongLong();
      if (std::abs(AValue) > MaxFieldSize) InvalidFormat(AFormat);
      return true;
    }
    if (I >= Length || AFormat.at(I).unicode() < '0' || AFormat.at(I).unicode() > '9') return false;
    AValue = 0;
    while (I < Length && AFormat.at(I).unicode() >= '0' && AFormat.at(I).unicode() <= '9') {
      AValue = AValue * 10 + (AFormat.at(I).unicode() - '0');
      if (AValue > MaxFieldSize) InvalidFormat(AFormat);
      ++I;
    }
    return true;
  };

  while (I < Length) {
    const QChar C = AFormat.at(I);
    if (C != QLatin1Char('%')) {
      Result.append(C);
      ++I;
      continue;
    }
    ++I;
    if (I < Length && AFormat.at(I) == QLatin1Char('%')) {
      Result.append(QLatin1Char('%'));
      ++I;
      continue;
    }

    qint64 Width = 0;
    qint64 Precision = -1;
    bool LeftAlign = false;
    qint64 Number = 0;
    bool HaveNumber = ReadNumber(Number);
    if (HaveNumber && I < Length && AFormat.at(I) == QLatin1Char(':')) {
      ++I;
      ArgIndex = Number;
      HaveNumber = false;
    }
    if (HaveNumber) {
      Width = Number;
    } else {
      if (I < Length && AFormat.at(I) == QLatin1Char('-')) {
        LeftAlign = true;
        ++I;
      }
      if (ReadNumber(Number)) Width = Number;
    }
    // A negative width from '*' aligns to the left.
    if (Width < 0) {
      LeftAlign = true;
      Width = -Width;
    }
    if (I < Length && AFormat.at(I) == QLatin1Char('.')) {
      ++I;
      Precision = ReadNumber(Number) ? Number : 0;
    }
    if (I >= Length) InvalidFormat(AFormat);
    const QChar Type = AFormat.at(I).toUpper();
    ++I;

    const QVariant& Arg = NextArg();
    const TArgKind Kind = ArgKind(Arg);
    const bool IsInteger =
        Kind == TArgKind::Int32 || Kind == TArgKind::Int64 || Kind == TArgKind::UInt64;
    const int Prec = int(Precision);
    QString Text;
    switch (Type.unicode()) {
    case 'D':
    case 'U':
    case 'X':
      if (!IsInteger) InvalidFormat(AFormat);
      Text = FormatInteger(Arg, Kind, Type, Prec);
      break;
    case 'E':
      if (Kind != TArgKind::Float) InvalidFormat(AFormat);
      Text = FormatExponent(ArgFloat(Arg), Prec < 0 ? DefaultGeneralPrecision : Prec);
      break;
    case 'F':
    case 'N':
      if (Kind != TArgKind::Float) InvalidFormat(AFormat);
      Text = FormatFixed(ArgFloat(Arg), Prec < 0 ? DefaultFixedDecimals : Prec,
                         Type == QLatin1Char('N'));
      break;
    case 'G':
      if (Kind != TArgKind::Float) InvalidFormat(AFormat);
      Text = FormatGeneral(ArgFloat(Arg), Prec < 0 ? DefaultGeneralPrecision : Prec);
      break;
    case 'M':
      if (Kind != TArgKind::Float) InvalidFormat(AFormat);
      Text =
          FormatCurrency(ArgFloat(Arg), Prec < 0 ? FormatNumberSettings().CurrencyDecimals : Prec);
      break;
    case 'P':
      if (Kind != TArgKind::Pointer) InvalidFormat(AFormat);
      Text = FormatPointer(Arg);
      break;
    case 'S':
      if (Kind != TArgKind::Text) InvalidFormat(AFormat);
      Text = ArgText(Arg);
      if (Prec >= 0 && Text.size() > Prec) Text.truncate(Prec);
      break;
    default:
      InvalidFormat(AFormat);
    }
    if (Text.size() < Width) {
      const QString Padding(Width - Text.size(), QLatin1Char(' '));
      Text = LeftAlign ? Text + Padding : Padding + Text;
    }
    Result.append(Text);
  }
  return Result;
}
