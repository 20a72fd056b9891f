// Summary statistics of a series (see Ext_math.h).
#include "util/Ext_math.h"

#include "core/VorlixCollections.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// One-sided Student quantiles by degrees of freedom, columns in TAlphaTypes order.
struct TQuantileRow {
  qint32 DegreesOfFreedom;
  TAlphaResults T;
};
constexpr TQuantileRow QuantileTable[] = {
    {3, {1.25, 1.64, 2.35, 3.18, 3.45, 4.54}},  {4, {1.19, 1.53, 2.13, 2.78, 3.02, 3.75}},
    {5, {1.16, 1.48, 2.01, 2.57, 2.74, 3.36}},  {6, {1.13, 1.44, 1.94, 2.45, 2.63, 3.14}},
    {7, {1.12, 1.41, 1.90, 2.37, 2.54, 3.00}},  {8, {1.11, 1.40, 1.86, 2.31, 2.49, 2.90}},
    {9, {1.10, 1.38, 1.83, 2.26, 2.44, 2.82}},  {10, {1.10, 1.37, 1.81, 2.23, 2.40, 2.76}},
    {11, {1.09, 1.36, 1.80, 2.20, 2.36, 2.72}}, {12, {1.08, 1.36, 1.78, 2.18, 2.33, 2.68}},
    {13, {1.08, 1.35, 1.77, 2.16, 2.30, 2.65}}, {14, {1.08, 1.34, 1.76, 2.15, 2.28, 2.62}},
    {15, {1.07, 1.34, 1.75, 2.13, 2.27, 2.60}}, {16, {1.07, 1.34, 1.75, 2.12, 2.26, 2.58}},
    {17, {1.07, 1.33, 1.74, 2.11, 2.25, 2.57}}, {18, {1.07, 1.33, 1.73, 2.10, 2.24, 2.55}},
    {19, {1.07, 1.33, 1.73, 2.09, 2.23, 2.54}}, {20, {1.06, 1.32, 1.72, 2.09, 2.22, 2.53}},
    {25, {1.06, 1.32, 1.71, 2.06, 2.19, 2.49}}, {30, {1.05, 1.31, 1.70, 2.04, 2.17, 2.46}},
    {40, {1.05, 1.30, 1.68, 2.02, 2.14, 2.42}}, {60, {1.05, 1.30, 1.67, 2.00, 2.12, 2.39}},
};

// Outlier criterion for 3 to 50 values; more values use the last entry's 3.16.
constexpr double OutlierCriterion[] = {
    1.41, 1.71, 1.92, 2.07, 2.18, 2.27, 2.35, 2.41, 2.47, 2.52, 2.56, 2.60, 2.64, 2.67, 2.70, 2.73,
    2.75, 2.78, 2.80, 2.82, 2.84, 2.86, 2.88, 2.90, 2.91, 2.93, 2.94, 2.96, 2.97, 2.98, 3.00, 3.01,
    3.02, 3.03, 3.04, 3.05, 3.06, 3.07, 3.08, 3.09, 3.10, 3.11, 3.12, 3.13, 3.14, 3.14, 3.15, 3.16,
};

// The row whose degrees of freedom are the largest at or below AK; the first
// row for smaller ones.
const TAlphaResults& QuantileRow(qint32 AK) {
  const TQuantileRow* Row = &QuantileTable[0];
  for (const TQuantileRow& R : QuantileTable)
    if (R.DegreesOfFreedom <= AK) Row = &R;
  return Row->T;
}

// The run-time raised on overflow, division by zero and invalid operations;
// here a result that is not a finite number fails the step that computes it.
double Checked(double AX) {
  if (!std::isfinite(AX))
    throw EArgumentOutOfRangeException(QStringLiteral("Statistic is not a finite number"));
  return AX;
}

// Compensated summation, in index order.
class TKahanSum {
public:
  void Add(double AX) {
    const double Y = AX - FCompensation;
    const double T = FSum + Y;
    FCompensation = (T - FSum) - Y;
    FSum = T;
  }
  double Sum() const { return FSum; }

private:
  double FSum = 0.0;
  double FCompensation = 0.0;
};

double KahanSum(const TVD_ValueArray& AValues, std::size_t ACount) {
  TKahanSum Sum;
  for (std::size_t I = 0; I < ACount; ++I)
    Sum.Add(AValues[I]);
  return Sum.Sum();
}

// S = sum of (mean - x)^2.
double SquaredDeviations(const TVD_ValueArray& AValues, double AMean) {
  TKahanSum Sum;
  for (double X : AValues)
    Sum.Add((AMean - X) * (AMean - X));
  return Sum.Sum();
}

// Where one block of figures goes: all values or the confidence set.
struct TFigureTargets {
  double& Mean;
  double& StdDev;
  double& Median;
  double& Variance;
  double& VarianceCoefficient;
};

// Writes each figure as soon as it is known, so that a failure keeps the ones
// before it. The sample variance of a single value is undefined and fails.
void CalcSeriesFigures(const TVD_ValueArray& AValues, double ASum, bool AWantVariance,
                       const TFigureTargets& ATargets) {
  const std::size_t N = AValues.size();
  const double Mean = Checked(ASum / double(N));
  const double S = SquaredDeviations(AValues, Mean);
  ATargets.Mean = Mean;
  ATargets.StdDev = N > 1 ? Checked(std::sqrt(S / double(N - 1))) : 0.0;
  ATargets.Median = MedianOfValues(AValues);
  if (!AWantVariance) return;
  if (N < 2) throw EArgumentOutOfRangeException(QStringLiteral("Sample variance needs two values"));
  ATargets.Variance = Checked(S / double(N - 1));
  if (CompareFloat(Mean, 0.0) != 0) ATargets.VarianceCoefficient = Checked(ATargets.StdDev / Mean);
}

void CalcWeightedAverage(const TVD_ValueArray& AValues, TSummaryStatisticResults& R) {
  const qint32 N = qint32(AValues.size());
  if (R.WeightedAvarageX.size() < AValues.size())
    throw EArgumentOutOfRangeException(
        QStringLiteral("%1 positions for %2 values").arg(R.WeightedAvarageX.size()).arg(N));
  if (R.HasOption(tsumsto_NormiereWeightedAvarage)) NormaliseValues(R.WeightedAvarageX, N);
  R.Res_WeightedAvarage = Checked(TrapezoidAverage(AValues, R.WeightedAvarageX, N));
}

void CalcConfidenceStatistics(const TVD_ValueArray& AValues, TSummaryStatisticResults& R) {
  const std::size_t N = AValues.size();
  // A repeated calculation without ResetValues must not keep the old indexes.
  R.RemovedConfidenceValues.clear();
  if (N < 3) {
    R.ResConf_Count = R.Res_Count;
    R.ResConf_Min = R.Res_Min;
    R.ResConf_Max = R.Res_Max;
    R.ResConf_Sum = R.Res_Sum;
    R.ResConf_Mean = R.Res_Mean;
    R.ResConf_Median = R.Res_Median;
    R.ResConf_StdDev = R.Res_StdDev;
    R.ResConf_Variance = R.Res_Variance;
    R.ResConf_VarianceCoefficient = R.Res_VarianceCoefficient;
    R.ResConf_PAlpha = R.Res_PAlpha;
    R.ResConf_Yg = R.Res_Yg;
    R.ResConf_GroundX = R.Res_GroundX;
    return;
  }
  constexpr std::size_t CriterionCount = std::size(OutlierCriterion);
  const double Nu = N - 3 < CriterionCount ? OutlierCriterion[N - 3] : 3.16;
  // One pass against the mean and deviation of all values.
  const double Limit = Nu * R.Res_StdDev;
  TVD_ValueArray Kept;
  Kept.reserve(N);
  for (std::size_t I = 0; I < N; ++I) {
    if (std::fabs(R.Res_Mean - AValues[I]) > Limit)
      R.RemovedConfidenceValues.push_back(qint32(I));
    else
      Kept.push_back(AValues[I]);
  }
  R.ResConf_Count = qint32(Kept.size());
  if (Kept.empty()) return;
  qint32 Index = 0;
  R.ResConf_Min = MinValueAndIndex(Kept, Index);
  R.ResConf_Max = MaxValueAndIndex(Kept, Index);
  R.ResConf_Sum = KahanSum(Kept, Kept.size());
  try {
    CalcSeriesFigures(Kept, R.ResConf_Sum, true,
                      {R.ResConf_Mean, R.ResConf_StdDev, R.ResConf_Median, R.ResConf_Variance,
                       R.ResConf_VarianceCoefficient});
    CalcAlphaStatistic(R.ResConf_Count, R.ResConf_Mean, R.ResConf_VarianceCoefficient,
                       R.ResConf_PAlpha, R.ResConf_Yg, R.ResConf_GroundX);
  } catch (const std::exception&) {
    R.HasException = true;
  }
}

} // namespace

void TSummaryStatisticResults::ResetValues() {
  // The member initialisers are the reset state.
  const TSummaryStatisticOptions Options = StatisticOptions;
  *this = TSummaryStatisticResults();
  StatisticOptions = Options;
}

QString TSummaryStatisticResults::GetCalculatedValue(const QString& AOperator) const {
  struct TOperatorField {
    const char16_t* Name;
    double TSummaryStatisticResults::*Field;
  };
  static constexpr TOperatorField Fields[] = {
      {u"MIN", &TSummaryStatisticResults::Res_Min},
      {u"MAX", &TSummaryStatisticResults::Res_Max},
      {u"SUM", &TSummaryStatisticResults::Res_Sum},
      {u"MEAN", &TSummaryStatisticResults::Res_Mean},
      {u"STDDEV", &TSummaryStatisticResults::Res_StdDev},
      {u"VARIANCE", &TSummaryStatisticResults::Res_Variance},
      {u"VARIANCECOEFF", &TSummaryStatisticResults::Res_VarianceCoefficient},
  };
  if (AOperator.compare(u"COUNT", Qt::CaseInsensitive) == 0)
    return FloatToGeneralPoint(double(Res_Count));
  for (const TOperatorField& F : Fields)
    if (AOperator.compare(QStringView(F.Name), Qt::CaseInsensitive) == 0)
      return FloatToGeneralPoint(this->*F.Field);
  return QString();
}

void CalcSummaryStatistics(const TVD_ValueArray& AValues, TSummaryStatisticResults& AResults) {
  TSummaryStatisticResults& R = AResults;
  const std::size_t N = AValues.size();
  if (N == 0) return;
  R.Res_Count = qint32(N);
  qint32 Index = 0;
  R.Res_Min = MinValueAndIndex(AValues, Index);
  R.Res_Max = MaxValueAndIndex(AValues, Index);
  R.Res_Sum = KahanSum(AValues, N);
  try {
    CalcSeriesFigures(
        AValues, R.Res_Sum, N > 1,
        {R.Res_Mean, R.Res_StdDev, R.Res_Median, R.Res_Variance, R.Res_VarianceCoefficient});
    if (N > 1 && R.HasOption(tsumsto_alphastatistic))
      CalcAlphaStatistic(R.Res_Count, R.Res_Mean, R.Res_VarianceCoefficient, R.Res_PAlpha, R.Res_Yg,
                         R.Res_GroundX);
  } catch (const std::exception&) {
    R.HasException = true;
    return;
  }
  if (R.HasOption(tsumsto_WeightedAvarage)) {
    try {
      CalcWeightedAverage(AValues, R);
    } catch (const std::exception&) {
      R.HasException = true;
    }
  }
  if (R.HasOption(tsumsto_confidence_gost)) CalcConfidenceStatistics(AValues, R);
}

void CalcAlphaStatistic(qint32 ACount, double AMean, double AVarianceCoefficient,
                        TAlphaResults& APAlpha, TAlphaResults& AYg, TAlphaResults& AGroundX) {
  if (ACount < 2)
    throw EArgumentOutOfRangeException(
        QStringLiteral("Alpha statistic needs two values, not %1").arg(ACount));
  const TAlphaResults& T = QuantileRow(ACount - 1);
  TAlphaResults PAlpha{}, Yg{}, GroundX{};
  for (std::size_t J = 0; J < T.size(); ++J) {
    PAlpha[J] = Checked(T[J] * AVarianceCoefficient / std::sqrt(double(ACount)));
    Yg[J] = Checked(1.0 / (1.0 + PAlpha[J]));
    GroundX[J] = Checked(AMean / Yg[J]);
  }
  // All levels or none, so that a failure leaves no half-filled row.
  APAlpha = PAlpha;
  AYg = Yg;
  AGroundX = GroundX;
}

double MedianOfValues(const TVD_ValueArray& AValues) {
  TVorlixRealCollection Collection;
  for (double X : AValues)
    Collection.Add(X);
  return Collection.Median();
}

void NormaliseValues(TVD_ValueArray& AValues, qint32 ACount) {
  if (ACount <= 1) return;
  qint32 Index = 0;
  const double Min = MinValueAndIndex(AValues, Index);
  const double Max = MaxValueAndIndex(AValues, Index);
  if (CompareFloat(Min, Max) == 0) return;
  const std::size_t Count = std::min(std::size_t(ACount), AValues.size());
  for (std::size_t I = 0; I < Count; ++I)
    AValues[I] = (AValues[I] - Min) / (Max - Min);
}

double TrapezoidAverage(const TVD_ValueArray& AValues, const TVD_ValueArray& APositions,
                        qint32 ACount) {
  if (ACount < 1 || AValues.size() < std::size_t(ACount) || APositions.size() < std::size_t(ACount))
    throw EArgumentOutOfRangeException(
        QStringLiteral("Trapezoid average of %1 values over %2 values and %3 positions")
            .arg(ACount)
            .arg(AValues.size())
            .arg(APositions.size()));
  const std::size_t N = std::size_t(ACount);
  const TVD_ValueArray& Y = AValues;
  const TVD_ValueArray& X = APositions;
  if (N == 1) return Y[0];
  if (N == 2 || CompareFloat(X[N - 1], X[0]) == 0) return KahanSum(Y, N) / double(N);
  double Min = Y[0], Max = Y[0];
  for (std::size_t I = 1; I < N; ++I) {
    Min = std::min(Min, Y[I]);
    Max = std::max(Max, Y[I]);
  }
  if (CompareFloat(Min, Max) == 0) return Min;
  double Area = 0.0;
  for (std::size_t I = 0; I + 1 < N; ++I)
    Area += (Y[I] + Y[I + 1]) / 2.0 * (X[I + 1] - X[I]);
  return Area / (X[N - 1] - X[0]);
}
