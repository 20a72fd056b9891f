#include "util/Ext_math.h"

#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"

#include <QtEndian>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

namespace {

constexpr double Ln10 = 2.30258509299405;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

quint32 BitMask(qint32 ABit) {
  return quint32(1) << (quint32(ABit) & 31u);
}

bool IsWhole(double AX) {
  return AX == std::trunc(AX);
}

// 10^AExponent exactly as far as doubles allow (10^22 is the last exact power).
double PowerOfTen(qint32 AExponent) {
  double Result = 1.0;
  for (qint32 I = 0; I < std::abs(AExponent); ++I)
    Result *= 10.0;
  return AExponent < 0 ? 1.0 / Result : Result;
}

// The processor's rounding mode for the duration of one computation.
class TRoundingModeScope {
public:
  explicit TRoundingModeScope(int AMode) : FSaved(std::fegetround()) { std::fesetround(AMode); }
  ~TRoundingModeScope() { std::fesetround(FSaved); }
  TRoundingModeScope(const TRoundingModeScope&) = delete;
  TRoundingModeScope& operator=(const TRoundingModeScope&) = delete;

private:
  int FSaved;
};

void QuickSort(TVD_ValueArray& AValues, qint32 L, qint32 R) {
  // Recurse into the smaller part only, so that the depth stays logarithmic.
  while (L < R) {
    qint32 I = L;
    qint32 J = R;
    const double Pivot = AValues[std::size_t(L + (R - L) / 2)];
    do {
      while (AValues[std::size_t(I)] < Pivot)
        ++I;
      while (AValues[std::size_t(J)] > Pivot)
        --J;
      if (I <= J) {
        std::swap(AValues[std::size_t(I)], AValues[std::size_t(J)]);
        ++I;
        --J;
      }
    } while (I <= J);
    if (J - L < R - I) {
      QuickSort(AValues, L, J);
      L = I;
    } else {
      QuickSort(AValues, I, R);
      R = J;
    }
  }
}

qint32 ClampLastIndex(const TVD_ValueArray& AValues, qint32 ALastIndex) {
  return qint32(std::min<qint64>(ALastIndex, qint64(AValues.size()) - 1));
}

} // namespace

// Comparison and small arithmetic.

qint32 CompareFloat(double A, double B, double ATolerance) {
  if (std::isnan(A)) return std::isnan(B) ? 0 : -1;
  if (std::isnan(B)) return 1;
  // Equal infinities have no finite difference, yet they are the same value; an
  // infinity would make the relative tolerance infinite.
  if (A == B) return 0;
  if (std::isinf(A) || std::isinf(B)) return A < B ? -1 : 1;
  const double Tolerance = ATolerance == 0.0
                               ? std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-12, 1e-12)
                               : ATolerance;
  if (std::fabs(A - B) <= Tolerance) return 0;
  return A < B ? -1 : 1;
}

double MaxFloat(double A, double B) {
  return A > B ? A : B;
}
double MinFloat(double A, double B) {
  return A < B ? A : B;
}
qint32 MaxInteger(qint32 A, qint32 B) {
  return A > B ? A : B;
}
qint32 MinInteger(qint32 A, qint32 B) {
  return A < B ? A : B;
}

double MidValue(double A, double B) {
  const double Low = std::min(A, B);
  const double High = std::max(A, B);
  return Low + (High - Low) / 2.0;
}

double WeightedMean2(double A, qint32 AWeightA, double B, qint32 AWeightB) {
  const qint64 Sum = qint64(AWeightA) + AWeightB;
  if (Sum == 0) return NaN;
  return (A * AWeightA + B * AWeightB) / double(Sum);
}

qint32 SignOfInteger(qint32 AValue) {
  return AValue < 0 ? -1 : 1;
}
qint32 SignOfFloat(double AValue) {
  return AValue < 0.0 ? -1 : 1;
}

void SwapIntegers(qint32& A, qint32& B) {
  std::swap(A, B);
}

double CosDeg(double ADegrees) {
  return std::cos(ADegrees * 0.0174532925199433);
}

double Log10OrZero(double AX) {
  return AX <= 0.0 ? 0.0 : std::log(AX) / Ln10;
}

double Power10(double AX) {
  return std::exp(AX * Ln10);
}

// Bits.

bool IsByteBitSet(quint8 AByte, qint32 ABit) {
  const quint32 Bit = quint32(ABit) & 31u;
  return Bit < 8 && (AByte & (1u << Bit)) != 0;
}

quint8 LowNibble(quint8 AByte) {
  quint8 Result = 0;
  for (qint32 Bit = 0; Bit < 4; ++Bit)
    if (IsByteBitSet(AByte, Bit)) Result = quint8(Result | (1u << Bit));
  return Result;
}

bool IsBitSet(qint32 AValue, qint32 ABit) {
  return (quint32(AValue) & BitMask(ABit)) != 0;
}

void SetBit(qint32& AValue, qint32 ABit) {
  AValue = qint32(quint32(AValue) | BitMask(ABit));
}

void ClearBit(qint32& AValue, qint32 ABit) {
  AValue = qint32(quint32(AValue) & ~BitMask(ABit));
}

qint32 CopyBit(qint32 AValue, qint32 ASource, qint32 ABit) {
  if (IsBitSet(ASource, ABit))
    SetBit(AValue, ABit);
  else
    ClearBit(AValue, ABit);
  return AValue;
}

void SetInt32ByteReversed(qint32& AValue, qint32 AIndex, quint8 AByte) {
  quint32 Value = quint32(AValue);
  if (AIndex >= 1 && AIndex <= 4) {
    const quint32 Shift = quint32(4 - AIndex) * 8u;
    Value = (Value & ~(0xFFu << Shift)) | (quint32(AByte) << Shift);
  }
  AValue = qint32(qbswap(Value));
}

// Ranges and limits.

bool RangesOverlap(double A, double B, double C, double D, double& ALow, double& AHigh) {
  if (CompareFloat(C, D) == 0) return false;
  const bool Overlap = (CompareFloat(C, A) <= 0 && CompareFloat(A, D) < 0) ||
                       (CompareFloat(C, B) < 0 && CompareFloat(B, D) <= 0) ||
                       (CompareFloat(A, C) <= 0 && CompareFloat(B, D) >= 0);
  if (Overlap) {
    ALow = MaxFloat(A, C);
    AHigh = MinFloat(B, D);
  }
  return Overlap;
}

bool RangesOverlapTest(double A, double B, double C, double D) {
  double Low = 0.0;
  double High = 0.0;
  return RangesOverlap(A, B, C, D, Low, High);
}

bool DepthInInterval(double ADepth, double AFrom, double ATo) {
  if (CompareFloat(ADepth, 0.0) == 0) return CompareFloat(AFrom, 0.0) == 0;
  return CompareFloat(AFrom, ADepth) < 0 && CompareFloat(ADepth, ATo) <= 0;
}

bool ValueOutsideLimits(double AValue, double ALower, double AUpper, bool ALowerExclusive,
                        bool AUpperExclusive, QString& ALowerSign, QString& AUpperSign) {
  ALowerSign = ALowerExclusive ? QStringLiteral(">") : QString();
  AUpperSign = AUpperExclusive ? QStringLiteral("<") : QString();
  const qint32 ToLower = CompareFloat(AValue, ALower);
  const qint32 ToUpper = CompareFloat(AValue, AUpper);
  const bool BelowLower = ALowerExclusive ? ToLower <= 0 : ToLower < 0;
  const bool AboveUpper = AUpperExclusive ? ToUpper >= 0 : ToUpper > 0;
  return BelowLower || AboveUpper;
}

void GridIndexRange(double ALow, double AHigh, double AStep, qint32& AFirst, qint32& ALast) {
  const double First = ALow / AStep;
  const double Last = AHigh / AStep;
  const auto Fits = [](double AX) {
    return std::isfinite(AX) && std::fabs(AX) < double(std::numeric_limits<qint32>::max());
  };
  if (!Fits(First) || !Fits(Last))
    throw EArgumentOutOfRangeException(QStringLiteral("No grid lines for %1 to %2 in steps of %3")
                                           .arg(ALow)
                                           .arg(AHigh)
                                           .arg(AStep));
  AFirst = qint32(std::trunc(First));
  if (!IsWhole(First) && ALow >= 0.0) ++AFirst;
  ALast = qint32(std::trunc(Last));
  if (!IsWhole(Last) && AHigh <= 0.0) --ALast;
}

// Rounding and scales.

double RoundTo(double AValue, qint32 ADigit) {
  // Scaling by the exact power keeps decimal steps exact: 2.345 to -2 uses x * 100.
  if (ADigit < 0) {
    const double Factor = PowerOfTen(-ADigit);
    return std::nearbyint(AValue * Factor) / Factor;
  }
  const double Factor = PowerOfTen(ADigit);
  return std::nearbyint(AValue / Factor) * Factor;
}

double RoundToPowerOfTen(double AX, qint32 ADigit) {
  const TRoundingModeScope Upward(FE_UPWARD);
  // volatile keeps the compiler from moving the arithmetic out of the upward mode.
  volatile double Factor = PowerOfTen(ADigit);
  volatile double Scaled = AX / Factor;
  Scaled = Scaled >= 0.0 ? Scaled + 0.5 : Scaled - 0.5;
  volatile double Result = std::trunc(Scaled) * Factor;
  return Result;
}

quint16 RoundDownToStep(quint16 AValue, qint32 AStep) {
  const qint32 Value = AValue;
  const qint32 Tens = Value / 10 * 10;
  const qint32 Hundreds = Value / 100 * 100;
  switch (AStep) {
  case 2:
    return quint16(Value - Value % 2);
  case 5:
    return quint16(Value - Tens > 4 ? Tens + 5 : Tens);
  case 10:
    return quint16(Tens);
  case 20:
    return quint16((Tens / 10) % 2 != 0 ? Tens - 10 : Tens);
  case 50:
    return quint16(Value - Hundreds > 49 ? Hundreds + 50 : Hundreds);
  case 100:
    return quint16(Hundreds);
  default:
    return AValue;
  }
}

qint8 MagnitudeDigit(double AX) {
  const QString Text = FloatToFixedPoint(AX, 8);
  const qsizetype Point = Text.indexOf(QLatin1Char('.'));
  if (Point < 0) return 1;
  if (AX >= 1.0) return qint8(std::clamp<qsizetype>(Point - 1, -128, 127));
  qint32 Zeros = 0;
  for (qsizetype I = Point + 1; I < Text.size() && Text.at(I) == QLatin1Char('0'); ++I)
    ++Zeros;
  return qint8(-1 - Zeros);
}

void CalcScaleStep(double AMinimum, double AMaximum, qint32 AIntervals, double& AStep,
                   qint8& ADigit) {
  AStep = 1.0;
  ADigit = 1;
  // Without intervals or finite ends there is nothing to divide, and the search
  // for the first grid step below would never end.
  if (AMinimum > AMaximum || AIntervals < 1 || !std::isfinite(AMinimum) || !std::isfinite(AMaximum))
    return;
  const double Range = AMaximum - AMinimum;
  const qint32 N = AIntervals;
  AStep = Range / N;
  if (N > 1 && CompareFloat(AStep * N, Range) != 0) AStep = Range / (N - 1);
  ADigit = MagnitudeDigit(AStep);
  AStep = RoundTo(AStep, ADigit);
  if (AStep == 0.0) return;
  qint32 I = 1;
  while (CompareFloat(AStep * N, Range) < 0) {
    if (N - I > 0) {
      AStep = RoundTo(Range / (N - I), ADigit);
      ++I;
    } else {
      AStep = RoundTo(Range / N + 1.0, ADigit);
      break;
    }
  }
  const double Base = RoundTo(AMinimum, ADigit);
  // The first grid line above the minimum: a step or two in practice. The limit
  // only guards against a step that vanishes beside a huge minimum.
  for (qint32 K = 1; K <= 1000; ++K) {
    const double G = RoundTo(AMinimum + K * AStep, ADigit) - Base;
    if (G > 0.0) {
      AStep = G;
      ADigit = MagnitudeDigit(G);
      return;
    }
  }
}

double NiceCeiling(double AX) {
  for (qint32 K = 0; K <= 19; ++K) {
    const double Unit = PowerOfTen(K - 3);
    for (const double Factor : {1.0, 2.0, 5.0}) {
      const double Candidate = Factor * Unit;
      if (Candidate >= AX) return Candidate;
    }
  }
  return AX;
}

double RoundDecimalTolerant(double AValue, qint32 APlaces, double ATolerance, qint32 AMode) {
  double M = 1.0;
  for (qint32 I = 0; I < std::abs(APlaces); ++I)
    M *= 10.0;
  double V;
  double E;
  if (APlaces >= 0) {
    V = AValue * M;
    E = std::fabs(ATolerance * AValue) * M;
  } else {
    V = AValue / M;
    E = std::fabs(ATolerance * AValue) / M;
  }
  // Nearest integer, halves to even (the default rounding mode). Doubles beyond
  // the 64-bit integer range are whole numbers already and stay as they are.
  const auto Nearest = [](double AX) { return std::nearbyint(AX); };
  double I;
  switch (AMode) {
  case 1:
    I = Nearest(V - E);
    if (std::fmod(I, 2.0) != 0.0) I = Nearest(V + E);
    break;
  case 2:
    I = Nearest(V + E);
    break;
  case 3:
    I = Nearest(V - E);
    break;
  case 4:
    I = Nearest(std::fabs(V) - E);
    break;
  case 5:
    I = Nearest(std::fabs(V) + E);
    break;
  case 6:
    I = Nearest(V + E - 0.5);
    break;
  case 7:
    I = Nearest(V - E + 0.5);
    break;
  case 8:
    I = Nearest(std::fabs(V) + E - 0.5);
    break;
  case 9:
    I = Nearest(std::fabs(V) - E + 0.5);
    break;
  default:
    I = Nearest(V);
    break;
  }
  double Result = APlaces >= 0 ? I / M : I * M;
  const bool ByMagnitude = AMode == 4 || AMode == 5 || AMode == 8 || AMode == 9;
  if (ByMagnitude && AValue < 0.0) Result = -Result;
  return Result;
}

bool IsNanOrInfinite(double AX) {
  return !std::isfinite(AX);
}

double RoundToDecimals(double AX, qint32 APlaces) {
  if (IsNanOrInfinite(AX) || CompareFloat(AX, 0.0) == 0) return AX;
  // A tenth of the last kept place as a single-precision value, taken at or
  // above the exact power: a tolerance short of a tenth would turn 2.34 into 2.3.
  const double Exact = PowerOfTen(-APlaces - 1);
  float Tenth = float(Exact);
  if (double(Tenth) < Exact) Tenth = std::nextafter(Tenth, std::numeric_limits<float>::infinity());
  const double T = Tenth;
  const double R = std::fabs(T / AX);
  if (R > 0.0) return RoundDecimalTolerant(AX, APlaces, R, 2);
  return AX;
}

// Arrays of doubles.

double MinValueAndIndex(const TVD_ValueArray& AValues, qint32& AIndex) {
  AIndex = -1;
  if (AValues.empty()) return NaN;
  AIndex = 0;
  for (std::size_t I = 1; I < AValues.size(); ++I)
    if (AValues[I] < AValues[std::size_t(AIndex)]) AIndex = qint32(I);
  return AValues[std::size_t(AIndex)];
}

double MaxValueAndIndex(const TVD_ValueArray& AValues, qint32& AIndex) {
  AIndex = -1;
  if (AValues.empty()) return NaN;
  AIndex = 0;
  for (std::size_t I = 1; I < AValues.size(); ++I)
    if (AValues[I] > AValues[std::size_t(AIndex)]) AIndex = qint32(I);
  return AValues[std::size_t(AIndex)];
}

qint32 CountEqualValues(const TVD_ValueArray& AValues, double AValue) {
  return qint32(std::count_if(AValues.begin(), AValues.end(),
                              [AValue](double AX) { return CompareFloat(AX, AValue) == 0; }));
}

void SortValuesInPlace(TVD_ValueArray& AValues, qint32 ALastIndex) {
  const qint32 Last = ClampLastIndex(AValues, ALastIndex);
  if (Last > 0) QuickSort(AValues, 0, Last);
}

double MedianInPlace(TVD_ValueArray& AValues, qint32 ALastIndex) {
  const qint32 Last = ClampLastIndex(AValues, ALastIndex);
  if (Last < 0) return NaN;
  SortValuesInPlace(AValues, Last);
  const std::size_t Count = std::size_t(Last) + 1;
  if (Count % 2 != 0) return AValues[Count / 2];
  return (AValues[Count / 2 - 1] + AValues[Count / 2]) / 2.0;
}

// Texts.

QString FormatRounded(double AX, qint32 APlaces) {
  return FloatToTextPoint(RoundToDecimals(AX, APlaces));
}

QString FormatRoundedFixed(double AX, qint32 APlaces) {
  return FloatToFixedPoint(RoundToDecimals(AX, APlaces), std::max(APlaces, 0));
}

QString FormatRoundedFixedText(const QString& AText, qint32 APlaces) {
  return FormatRoundedFixed(TextToFloatOrNaN(AText), APlaces);
}

QString FormatRoundedFixedLocal(const QString& AText, qint32 APlaces) {
  return PointToDecimalSeparator(FormatRoundedFixedText(AText, APlaces));
}

QString FormatByteSize(qint64 ACount) {
  static const char* const UnitNames[] = {"Bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
  // Powers of 1024 are exact in single precision, so a long double holds them all.
  qint32 K = 0;
  while (K < 8 && (long double)ACount > std::ldexp(1.0L, 10 * (K + 1)))
    ++K;
  const double Value = double((long double)ACount / std::ldexp(1.0L, 10 * K));
  // The pattern "###0.##": up to two decimals, no trailing zeros.
  QString Text = FloatToFixedPoint(Value, 2);
  if (Text.contains(QLatin1Char('.'))) {
    while (Text.endsWith(QLatin1Char('0')))
      Text.chop(1);
    if (Text.endsWith(QLatin1Char('.'))) Text.chop(1);
  }
  return PointToDecimalSeparator(Text) + QLatin1Char(' ') + QLatin1String(UnitNames[K]);
}
