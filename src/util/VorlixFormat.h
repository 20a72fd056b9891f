// Format(): the run-time library's format routine with Delphi's format
// specifiers (%s %d %u %x %e %f %g %n %m %p, index, width, precision, '*').
// Its decimal expansion of floats also serves the number texts of Ext_Str.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantList>

// Raises EConvertError when a specifier does not match its argument or arguments are missing.
QString Format(const QString& AFormat, const QVariantList& Args);

// Decimal digits of a value: |value| = 0.D1D2D3... * 10^Exponent, no trailing
// zeros, Digits empty for zero. NaN and infinities are flagged, not expanded.
struct TDecimalDigits {
  bool Negative = false;
  bool IsNan = false;
  bool IsInf = false;
  int Exponent = 0;
  QByteArray Digits;

  // The digit at AIndex from the first significant one; '0' outside the digits.
  QChar DigitAt(qsizetype AIndex) const {
    return QLatin1Char(AIndex >= 0 && AIndex < Digits.size() ? Digits.at(AIndex) : '0');
  }
};

// Rounds to at most APrecision significant digits and at most ADecimals digits
// after the point. Halves round away from zero on the 18-digit expansion, as the
// run-time library's number formatting does (0.125 gives 0.13 with two decimals).
TDecimalDigits FloatToDecimalDigits(double AValue, int APrecision, int ADecimals);
// "E", then "-" (or "+" with APlusSign), then at least AMinDigits digits.
QString DecimalExponentText(int AExponent, int AMinDigits, bool APlusSign);
