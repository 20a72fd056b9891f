// Ext_math: the program's numeric routines: the tolerant comparison of doubles
// that the whole program uses, flag bits, ranges and depth intervals, planar
// geometry, rounding rules, axis scale steps, value arrays and the texts of
// rounded numbers and byte sizes. Free functions without state; any thread.
//
// The geometry works on the integer points and rectangles of the drawing code:
// TRect is left, top, right, bottom with right and bottom outside the
// rectangle (QRect counts them inside, so it is not used here).
#pragma once

#include <QString>

#include <vector>

using TVD_ValueArray = std::vector<double>;

struct TPoint {
  qint32 X = 0;
  qint32 Y = 0;
  friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
  qint32 Left = 0;
  qint32 Top = 0;
  qint32 Right = 0;
  qint32 Bottom = 0;
  friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

struct TFloatPoint {
  double X = 0.0;
  double Y = 0.0;
  friend constexpr bool operator==(const TFloatPoint&, const TFloatPoint&) = default;
};

struct TPoint3D {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
};

struct TComplex {
  double Re = 0.0;
  double Im = 0.0;
  friend constexpr bool operator==(const TComplex&, const TComplex&) = default;
};

// Aggregation of the time lines.
enum class TStatisticMethod : quint8 {
  tsm_Mean = 0,
  tsm_Sum = 1,
  tsm_Diff = 2,
  tsm_Min = 3,
  tsm_Max = 4,
  tsm_Stack = 5,
  tsm_Median = 6,
};

// Comparison and small arithmetic.
// -1, 0 or 1. A NaN (the missing value) sorts before every number and equals
// another NaN. A tolerance of 0 means 1e-12 relative to the smaller magnitude,
// at least 1e-12.
qint32 CompareFloat(double A, double B, double ATolerance = 0.0);
// For equal values the second argument.
double MaxFloat(double A, double B);
double MinFloat(double A, double B);
qint32 MaxInteger(qint32 A, qint32 B);
qint32 MinInteger(qint32 A, qint32 B);
double MidValue(double A, double B);
// NaN when the weights add up to 0.
double WeightedMean2(double A, qint32 AWeightA, double B, qint32 AWeightB);
// 0 counts as positive.
qint32 SignOfInteger(qint32 AValue);
qint32 SignOfFloat(double AValue);
void SwapIntegers(qint32& A, qint32& B);
double CosDeg(double ADegrees);
double Log10OrZero(double AX);
double Power10(double AX);

// Bits of flag words; bit numbers are taken modulo 32.
bool IsByteBitSet(quint8 AByte, qint32 ABit); // bits 8 and above are never set
quint8 LowNibble(quint8 AByte);
bool IsBitSet(qint32 AValue, qint32 ABit);
void SetBit(qint32& AValue, qint32 ABit);
void ClearBit(qint32& AValue, qint32 ABit);
qint32 CopyBit(qint32 AValue, qint32 ASource, qint32 ABit);
// Replaces byte AIndex (1 most significant .. 4 least significant; other indexes
// replace nothing) and then stores the value with its four bytes reversed. The
// sign definitions of the data services rely on this order.
void SetInt32ByteReversed(qint32& AValue, qint32 AIndex, quint8 AByte);

// Ranges and limits (comparisons by CompareFloat with tolerance 0).
// Touching ends do not overlap; ALow and AHigh are written only on overlap.
bool RangesOverlap(double A, double B, double C, double D, double& ALow, double& AHigh);
bool RangesOverlapTest(double A, double B, double C, double D);
// From < depth <= to; the depth 0 lies only in an interval that starts at 0.
bool DepthInInterval(double ADepth, double AFrom, double ATo);
// The signs are ">" and "<" for exclusive limits, else empty.
bool ValueOutsideLimits(double AValue, double ALower, double AUpper, bool ALowerExclusive,
                        bool AUpperExclusive, QString& ALowerSign, QString& AUpperSign);
// Indexes of the grid lines k * AStep inside [ALow, AHigh]. Raises
// EArgumentOutOfRangeException when the indexes are not finite 32-bit numbers
// (a step of 0, for instance).
void GridIndexRange(double ALow, double AHigh, double AStep, qint32& AFirst, qint32& ALast);

// Geometry.
double PointDistance(TPoint P, TPoint Q);
bool PointNearPoint(TPoint P, TPoint Q, qint32 ARadius);
bool RectInRect(const TRect& A, const TRect& B);
// The run-time's rectangle intersection: all zero when the rectangles do not overlap.
TRect IntersectRect(const TRect& A, const TRect& B);
void ExtendBoundsByPoints(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, TRect& ABounds);
void ExtendBoundsByRect(qint32 ALeft, qint32 ATop, qint32 ARight, qint32 ABottom, TRect& ABounds);
void ExtendBoundsByCircle(qint32 X, qint32 Y, qint32 ARadius, TRect& ABounds);
// True when the foot lies on the segment, ends included.
bool PerpendicularFootOnSegment(double X1, double Y1, double X2, double Y2, double PX, double PY,
                                double& FX, double& FY);
// True when y lies between the bounds (either order); a vertical line gives false.
bool LineYAtX(double X1, double Y1, double X2, double Y2, double X, double AYBound1,
              double AYBound2, double& Y);
// Intersection of the line through P1, P2 with the line through P3, P4. Parallel
// lines raise EVorlixError 6082.
TFloatPoint LineIntersection(TFloatPoint P1, TFloatPoint P2, TFloatPoint P3, TFloatPoint P4);
// The outputs are written even when the point lies outside the segments.
bool SegmentIntersection(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                         double X4, double Y4, double& X, double& Y);
// -1, 0 or 1 by the cross product, compared exactly.
qint32 SideOfLine(double PX, double PY, double X1, double Y1, double X2, double Y2);
// Edges and corners count as inside.
bool PointInTriangle(double PX, double PY, double AX, double AY, double BX, double BY, double CX,
                     double CY);
// 0 to 360, y pointing down as on the screen.
qint32 DirectionAngleDeg(double X1, double Y1, double X2, double Y2);
void RotatePoint(double X, double Y, double DX, double DY, double AAngle, double& XOut,
                 double& YOut);
void InterpolateZByDistance(const TPoint3D& P1, const TPoint3D& P2, TPoint3D& P3);

// Complex numbers.
TComplex MakeComplex(double ARe, double AIm);
TComplex ComplexMultiply(const TComplex& A, const TComplex& B);
TComplex ComplexAdd(const TComplex& A, const TComplex& B);
TComplex ComplexScale(const TComplex& A, double S);

// Rounding and scales.
// The run-time's RoundTo: to a multiple of 10^ADigit, halves to even.
double RoundTo(double AValue, qint32 ADigit);
// Halves away from zero, computed with the processor rounding upward.
double RoundToPowerOfTen(double AX, qint32 ADigit);
// Steps 2, 5, 10, 20, 50 and 100; any other step leaves the value.
quint16 RoundDownToStep(quint16 AValue, qint32 AStep);
// The RoundTo digit of the leading figure: 250 gives 2, 0.05 gives -2.
qint8 MagnitudeDigit(double AX);
// Step and digit of an axis from AMinimum to AMaximum with about AIntervals steps.
// Leaves step 1 and digit 1 when there is nothing to divide.
void CalcScaleStep(double AMinimum, double AMaximum, qint32 AIntervals, double& AStep,
                   qint8& ADigit);
// The smallest of 1, 2, 5 times 10^-3 .. 10^16 that is >= AX; AX when none is.
double NiceCeiling(double AX);
// Modes 0 to 9 of the decimal rounding with a relative tolerance; halves to even.
double RoundDecimalTolerant(double AValue, qint32 APlaces, double ATolerance, qint32 AMode);
bool IsNanOrInfinite(double AX);
// Rounds up from a tenth of the last kept place: 2.44 gives 3, 2.34 with 1 place 2.4.
double RoundToDecimals(double AX, qint32 APlaces);
// The fixed affine conversion between the two planar coordinate systems.
void ConvertCoordinatesForward(double X, double Y, double& XOut, double& YOut);
void ConvertCoordinatesBackward(double X, double Y, double& XOut, double& YOut);

// Arrays of doubles. An empty array gives NaN and index -1.
double MinValueAndIndex(const TVD_ValueArray& AValues, qint32& AIndex);
double MaxValueAndIndex(const TVD_ValueArray& AValues, qint32& AIndex);
qint32 CountEqualValues(const TVD_ValueArray& AValues, double AValue);
// Sort and median work on the entries 0 to ALastIndex (cut to the array);
// the median of no entries is NaN.
void SortValuesInPlace(TVD_ValueArray& AValues, qint32 ALastIndex);
double MedianInPlace(TVD_ValueArray& AValues, qint32 ALastIndex);

// Texts of rounded numbers ("." unless Local) and byte sizes (locale separator).
QString FormatRounded(double AX, qint32 APlaces);
QString FormatRoundedFixed(double AX, qint32 APlaces);
QString FormatRoundedFixedText(const QString& AText, qint32 APlaces);
QString FormatRoundedFixedLocal(const QString& AText, qint32 APlaces);
// "1024 Bytes", "1,5 KB" with a comma locale.
QString FormatByteSize(qint64 ACount);

// --- Summary statistics
// The figures that tables, queries, charts and reports show for one series:
// count, extremes, mean, median and spread, a length-weighted average, the alpha
// statistic for six confidence levels, and the same again over a confidence set
// from which outliers were removed by a tabulated criterion.

#include <array>

enum TSummaryStatisticOption : quint8 {
  tsumsto_alphastatistic = 0,
  tsumsto_confidence_gost = 1,
  tsumsto_WeightedAvarage = 2,
  tsumsto_NormiereWeightedAvarage = 3, // scale the positions to 0..1 first
};
// A set of TSummaryStatisticOption bits.
using TSummaryStatisticOptions = quint8;
constexpr TSummaryStatisticOptions SummaryStatisticBit(TSummaryStatisticOption AOption) {
  return static_cast<TSummaryStatisticOptions>(1u << AOption);
}

// Confidence levels 0.85, 0.90, 0.95, 0.975, 0.98 and 0.99, in column order.
enum TAlphaTypes : quint8 { talpha85, talpha90, talpha95, talpha975, talpha98, talpha99 };
inline constexpr qint32 AlphaTypeCount = 6;
using TAlphaResults = std::array<double, AlphaTypeCount>;

class TSummaryStatisticResults {
public:
  // Everything but StatisticOptions back to its start value.
  void ResetValues();
  bool HasOption(TSummaryStatisticOption AOption) const {
    return (StatisticOptions & SummaryStatisticBit(AOption)) != 0;
  }
  // "MIN", "MAX", "SUM", "COUNT", "MEAN", "STDDEV", "VARIANCE" or "VARIANCECOEFF" in
  // any case, as a general number text with "."; empty for any other name.
  QString GetCalculatedValue(const QString& AOperator) const;

  TSummaryStatisticOptions StatisticOptions = 0;
  bool HasException = false; // a step of the calculation failed

  // All values.
  qint32 Res_Count = 0;
  double Res_Min = 0.0;
  double Res_Max = 0.0;
  double Res_Sum = 0.0;
  double Res_Mean = 0.0;
  double Res_Median = 0.0;
  double Res_StdDev = 0.0;
  double Res_Variance = 0.0;
  double Res_VarianceCoefficient = 0.0;

  // A second set filled by the callers; only reset here.
  double NRes_Min = 0.0;
  double NRes_Max = 0.0;
  double NRes_Sum = 0.0;
  double NRes_Mean = 0.0;
  double NRes_Median = 0.0;
  double NRes_StdDev = 0.0;
  double NRes_Variance = 0.0;
  double NRes_VarianceCoefficient = 0.0;

  // Alpha statistic of all values: index of accuracy, coefficient, characteristic value.
  TAlphaResults Res_PAlpha{};
  TAlphaResults Res_Yg{};
  TAlphaResults Res_GroundX{};

  // The confidence set.
  qint32 ResConf_Count = 0;
  double ResConf_Min = 0.0;
  double ResConf_Max = 0.0;
  double ResConf_Sum = 0.0;
  double ResConf_Mean = 0.0;
  double ResConf_Median = 0.0;
  double ResConf_StdDev = 0.0;
  double ResConf_Variance = 0.0;
  double ResConf_VarianceCoefficient = 0.0;
  TAlphaResults ResConf_PAlpha{};
  TAlphaResults ResConf_Yg{};
  TAlphaResults ResConf_GroundX{};
  // 0-based indexes of the values left out of the confidence set, ascending.
  std::vector<qint32> RemovedConfidenceValues;

  // Positions of the values (sample depths, say), one per value; set by the
  // caller after ResetValues.
  TVD_ValueArray WeightedAvarageX;
  double Res_WeightedAvarage = 0.0;

  // Filled by the callers; only reset here. Dates are days since 30 December 1899.
  double NRes_WeightedAvarage = 0.0;
  double SerieMinX = 0.0;
  double SerieMaxX = 0.0;
  double NSerieMinX = 0.0;
  double NSerieMaxX = 0.0;
  // Start far outside any real series so that its first date replaces both.
  double FirstValueDate = 2958101.0; // 1 January 9999
  double LastValueDate = -328716.0;  // 1 January 1000
  double MinValueDate = 0.0;
  double MaxValueDate = 0.0;
  double FirstValue = 0.0;
  double LastValue = 0.0;
};

// Fills AResults from the series as its StatisticOptions ask. Never raises: a
// failed step sets HasException and keeps what was computed before it. An empty
// series writes nothing.
void CalcSummaryStatistics(const TVD_ValueArray& AValues, TSummaryStatisticResults& AResults);
// Index of accuracy, coefficient and characteristic value per confidence level
// for ACount values (at least 2) with the given mean and coefficient of variation.
// Raises EArgumentOutOfRangeException for fewer than 2 values or a result that
// is not a finite number.
void CalcAlphaStatistic(qint32 ACount, double AMean, double AVarianceCoefficient,
                        TAlphaResults& APAlpha, TAlphaResults& AYg, TAlphaResults& AGroundX);
// Ascending middle value, or the mean of the two middle ones; 0 for no values.
// NaN entries (missing values) are left out.
double MedianOfValues(const TVD_ValueArray& AValues);
// Scales the first ACount entries to 0..1 by the minimum and maximum of the whole
// array; leaves them when there is only one or all are equal.
void NormaliseValues(TVD_ValueArray& AValues, qint32 ACount);
// The mean of the values over their positions by the trapezoid rule. Raises
// EArgumentOutOfRangeException unless both arrays hold ACount >= 1 entries.
double TrapezoidAverage(const TVD_ValueArray& AValues, const TVD_ValueArray& APositions,
                        qint32 ACount);
