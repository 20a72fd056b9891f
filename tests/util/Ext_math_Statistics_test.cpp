#include "util/Ext_math.h"

#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

// Column 0.85 .. 0.99 of the quantile row for 3 degrees of freedom, and of 8.
const TAlphaResults T3 = {1.25, 1.64, 2.35, 3.18, 3.45, 4.54};
const TAlphaResults T8 = {1.11, 1.40, 1.86, 2.31, 2.49, 2.90};

void ExpectAlphaEq(const TAlphaResults& AActual, const TAlphaResults& AExpected) {
  for (qint32 J = 0; J < AlphaTypeCount; ++J)
    EXPECT_DOUBLE_EQ(AActual[J], AExpected[J]) << "level " << J;
}

TSummaryStatisticResults Calc(const TVD_ValueArray& AValues, TSummaryStatisticOptions AOptions,
                              const TVD_ValueArray& APositions = {}) {
  TSummaryStatisticResults R;
  R.StatisticOptions = AOptions;
  R.WeightedAvarageX = APositions;
  CalcSummaryStatistics(AValues, R);
  return R;
}

constexpr TSummaryStatisticOptions Alpha = SummaryStatisticBit(tsumsto_alphastatistic);
constexpr TSummaryStatisticOptions Confidence = SummaryStatisticBit(tsumsto_confidence_gost);
constexpr TSummaryStatisticOptions Weighted = SummaryStatisticBit(tsumsto_WeightedAvarage);
constexpr TSummaryStatisticOptions Normalise = SummaryStatisticBit(tsumsto_NormiereWeightedAvarage);

} // namespace

TEST(SummaryStatistics, FourValuesWithAlphaStatistic) {
  const TSummaryStatisticResults R = Calc({3, 1, 4, 2}, Alpha);
  EXPECT_FALSE(R.HasException);
  EXPECT_EQ(R.Res_Count, 4);
  EXPECT_EQ(R.Res_Min, 1.0);
  EXPECT_EQ(R.Res_Max, 4.0);
  EXPECT_EQ(R.Res_Sum, 10.0);
  EXPECT_EQ(R.Res_Mean, 2.5);
  EXPECT_EQ(R.Res_Median, 2.5); // (2 + 3) / 2 of the sorted values
  // S = 1.5² + 0.5² + 0.5² + 1.5² = 5; s = √(5/3); v = s / 2.5
  EXPECT_DOUBLE_EQ(R.Res_StdDev, 1.2909944487358056);
  EXPECT_DOUBLE_EQ(R.Res_Variance, 5.0 / 3.0);
  EXPECT_DOUBLE_EQ(R.Res_VarianceCoefficient, 0.5163977794943222);
  // K = 3: PAlpha = t[3][j] · v / √4, Yg = 1 / (1 + PAlpha), GroundX = 2.5 / Yg.
  ExpectAlphaEq(R.Res_PAlpha, {0.32274861218395134, 0.42344617918534416, 0.6067673909058287,
                               0.8210724693959723, 0.8907861696277058, 1.1722229594521114});
  ExpectAlphaEq(R.Res_Yg, {0.7560015491900077, 0.7025204146266439, 0.6223676218847344,
                           0.5491269660079414, 0.5288805344905284, 0.46035790002524646});
  ExpectAlphaEq(R.Res_GroundX, {3.3068715304598784, 3.5586154479633603, 4.016918477264571,
                                4.552681173489931, 4.726965424069265, 5.430557398630278});
  // Nothing asked for beyond the alpha statistic.
  EXPECT_EQ(R.ResConf_Count, 0);
  EXPECT_EQ(R.Res_WeightedAvarage, 0.0);
}

TEST(SummaryStatistics, WithoutAlphaOptionLeavesAlphaResultsZero) {
  const TSummaryStatisticResults R = Calc({1, 2, 3, 4}, 0);
  EXPECT_DOUBLE_EQ(R.Res_VarianceCoefficient, 0.5163977794943222);
  ExpectAlphaEq(R.Res_PAlpha, {});
  ExpectAlphaEq(R.Res_Yg, {});
  ExpectAlphaEq(R.Res_GroundX, {});
}

TEST(SummaryStatistics, SingleValueHasNoSpreadAndNoAlphaStatistic) {
  const TSummaryStatisticResults R = Calc({7}, Alpha | Confidence);
  EXPECT_FALSE(R.HasException);
  EXPECT_EQ(R.Res_Count, 1);
  for (double X : {R.Res_Min, R.Res_Max, R.Res_Sum, R.Res_Mean, R.Res_Median})
    EXPECT_EQ(X, 7.0);
  EXPECT_EQ(R.Res_StdDev, 0.0);
  EXPECT_EQ(R.Res_Variance, 0.0);
  EXPECT_EQ(R.Res_VarianceCoefficient, 0.0);
  ExpectAlphaEq(R.Res_Yg, {});
  // Fewer than three values: the confidence set is the whole series.
  EXPECT_EQ(R.ResConf_Count, 1);
  EXPECT_EQ(R.ResConf_Median, 7.0);
  EXPECT_TRUE(R.RemovedConfidenceValues.empty());
}

TEST(SummaryStatistics, ZeroMeanKeepsCoefficientZeroAndNeutralAlpha) {
  const TSummaryStatisticResults R = Calc({-1, 1}, Alpha);
  EXPECT_FALSE(R.HasException);
  EXPECT_EQ(R.Res_Mean, 0.0);
  EXPECT_DOUBLE_EQ(R.Res_Variance, 2.0); // S = 1 + 1, n - 1 = 1
  EXPECT_DOUBLE_EQ(R.Res_StdDev, std::sqrt(2.0));
  EXPECT_EQ(R.Res_VarianceCoefficient, 0.0);
  ExpectAlphaEq(R.Res_PAlpha, {0, 0, 0, 0, 0, 0});
  ExpectAlphaEq(R.Res_Yg, {1, 1, 1, 1, 1, 1});
  ExpectAlphaEq(R.Res_GroundX, {0, 0, 0, 0, 0, 0});
}

TEST(SummaryStatistics, EmptySeriesWritesNothing) {
  TSummaryStatisticResults R;
  R.StatisticOptions = Alpha | Confidence | Weighted;
  R.Res_Mean = 42.0; // a value the caller left there
  CalcSummaryStatistics({}, R);
  EXPECT_FALSE(R.HasException);
  EXPECT_EQ(R.Res_Count, 0);
  EXPECT_EQ(R.Res_Mean, 42.0);
}

TEST(SummaryStatistics, CompensatedSumKeepsSmallTerms) {
  // Naive summation of 1 + 1e-16 + 1e-16 + ... stays at 1; Kahan keeps the tail.
  TVD_ValueArray Values(1, 1.0);
  Values.insert(Values.end(), 1000, 1e-16);
  const TSummaryStatisticResults R = Calc(Values, 0);
  EXPECT_DOUBLE_EQ(R.Res_Sum, 1.0 + 1e-13);
}

TEST(SummaryStatistics, GetCalculatedValueByOperatorName) {
  const TSummaryStatisticResults R = Calc({1, 2, 3, 4}, 0);
  const struct {
    const char* Operator;
    const char* Expected;
  } Cases[] = {
      {"count", "4"},
      {"MIN", "1"},
      {"Max", "4"},
      {"sum", "10"},
      {"MEAN", "2.5"},
      {"StdDev", "1.29099444874"},         // √(5/3), 12 significant digits
      {"VARIANCE", "1.66666666667"},       // 5/3
      {"VarianceCoeff", "0.516397779494"}, // √(5/3) / 2.5
      {"MEDIAN", ""},                      // not one of the operators
      {"", ""},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(R.GetCalculatedValue(QString::fromUtf8(C.Operator)), QString::fromUtf8(C.Expected))
        << C.Operator;
}

TEST(SummaryStatistics, ConfidenceSetOfTwoValuesCopiesAllResults) {
  const TSummaryStatisticResults R = Calc({2, 6}, Alpha | Confidence);
  EXPECT_FALSE(R.HasException);
  EXPECT_DOUBLE_EQ(R.Res_VarianceCoefficient, 0.7071067811865476); // √8 / 4
  EXPECT_TRUE(R.RemovedConfidenceValues.empty());
  EXPECT_EQ(R.ResConf_Count, R.Res_Count);
  EXPECT_EQ(R.ResConf_Min, R.Res_Min);
  EXPECT_EQ(R.ResConf_Max, R.Res_Max);
  EXPECT_EQ(R.ResConf_Sum, R.Res_Sum);
  EXPECT_EQ(R.ResConf_Mean, R.Res_Mean);
  EXPECT_EQ(R.ResConf_Median, R.Res_Median);
  EXPECT_EQ(R.ResConf_StdDev, R.Res_StdDev);
  EXPECT_EQ(R.ResConf_Variance, R.Res_Variance);
  EXPECT_EQ(R.ResConf_VarianceCoefficient, R.Res_VarianceCoefficient);
  EXPECT_EQ(R.ResConf_PAlpha, R.Res_PAlpha);
  EXPECT_EQ(R.ResConf_Yg, R.Res_Yg);
  EXPECT_EQ(R.ResConf_GroundX, R.Res_GroundX);
  EXPECT_NE(R.ResConf_PAlpha[talpha99], 0.0);
}

TEST(SummaryStatistics, ConfidenceSetDropsOutlierAndHasItsOwnAlphaStatistic) {
  // Mean 12, S = 364, s = √(364/9) = 6.3596; limit 2.41 · s = 15.33; |12 - 30| = 18.
  const TVD_ValueArray Values = {9, 10, 11, 10, 9, 11, 10, 10, 30, 10};
  // No alpha option: the confidence set gets its alpha statistic all the same.
  const TSummaryStatisticResults R = Calc(Values, Confidence);
  EXPECT_FALSE(R.HasException);
  EXPECT_EQ(R.Res_Mean, 12.0);
  ExpectAlphaEq(R.Res_PAlpha, {});
  EXPECT_EQ(R.RemovedConfidenceValues, std::vector<qint32>{8});
  EXPECT_EQ(R.ResConf_Count, 9);
  EXPECT_EQ(R.ResConf_Min, 9.0);
  EXPECT_EQ(R.ResConf_Max, 11.0);
  EXPECT_EQ(R.ResConf_Sum, 90.0);
  EXPECT_EQ(R.ResConf_Mean, 10.0);
  EXPECT_EQ(R.ResConf_Median, 10.0);
  // S = 1 + 0 + 1 + 0 + 1 + 1 + 0 + 0 + 0 = 4; variance 4/8; v = √0.5 / 10
  EXPECT_DOUBLE_EQ(R.ResConf_Variance, 0.5);
  EXPECT_DOUBLE_EQ(R.ResConf_StdDev, std::sqrt(0.5));
  EXPECT_DOUBLE_EQ(R.ResConf_VarianceCoefficient, 0.07071067811865475);
  // K = 8: PAlpha = t[8][j] · v / √9, GroundX = 10 · (1 + PAlpha).
  TAlphaResults PAlpha, Yg, GroundX;
  for (qint32 J = 0; J < AlphaTypeCount; ++J) {
    PAlpha[J] = T8[J] * 0.07071067811865475 / 3.0;
    Yg[J] = 1.0 / (1.0 + PAlpha[J]);
    GroundX[J] = 10.0 * (1.0 + PAlpha[J]);
  }
  ExpectAlphaEq(R.ResConf_PAlpha, PAlpha);
  ExpectAlphaEq(R.ResConf_Yg, Yg);
  ExpectAlphaEq(R.ResConf_GroundX, GroundX);
  EXPECT_DOUBLE_EQ(R.ResConf_PAlpha[talpha95], 0.04384062043356595);
  EXPECT_DOUBLE_EQ(R.ResConf_GroundX[talpha99], 10.683536555146995);
}

TEST(SummaryStatistics, OutlierCriterionFollowsTheNumberOfValues) {
  // Four pairs ±1, a 0 and one value a among them (n = 10), or 29 pairs ±1, a 0
  // and a (n = 60). Mean a/n, S = (n - 2) + a² - a²/n, z = |a - a/n| / √(S/(n-1)).
  struct Case {
    qint32 PairCount;
    double A;
    double Z; // the outlier's distance from the mean in standard deviations
    bool Removed;
  };
  const Case Cases[] = {
      {4, 5.0, 2.4445, true},   // between 2.41 (n = 10) and 2.47 (n = 11)
      {4, 4.5, 2.3726, false},  // between 2.35 (n = 9) and 2.41 (n = 10)
      {29, 3.6, 3.2328, true},  // above 3.16, the criterion beyond 50 values
      {29, 3.4, 3.0834, false}, // below it
  };
  for (const Case& C : Cases) {
    // The outlier in the middle, so that its index is not trivially first or last.
    TVD_ValueArray Values;
    for (qint32 I = 0; I < C.PairCount; ++I) {
      if (I == C.PairCount / 2) Values.push_back(C.A);
      Values.insert(Values.end(), {-1.0, 1.0});
    }
    const qint32 OutlierIndex = C.PairCount / 2 * 2;
    Values.push_back(0.0);
    const qint32 N = qint32(Values.size());
    const double S = (N - 2) + C.A * C.A - C.A * C.A / N;
    ASSERT_NEAR(std::fabs(C.A - C.A / N) / std::sqrt(S / (N - 1)), C.Z, 1e-4);

    const TSummaryStatisticResults R = Calc(Values, Confidence);
    EXPECT_FALSE(R.HasException);
    if (C.Removed) {
      EXPECT_EQ(R.RemovedConfidenceValues, std::vector<qint32>{OutlierIndex}) << C.A;
      EXPECT_EQ(R.ResConf_Count, N - 1);
      EXPECT_EQ(R.ResConf_Max, 1.0);
    } else {
      EXPECT_TRUE(R.RemovedConfidenceValues.empty()) << C.A;
      EXPECT_EQ(R.ResConf_Count, N);
    }
  }
}

TEST(SummaryStatistics, AlphaStatisticPicksQuantileRowByDegreesOfFreedom) {
  // With v = √k and mean 1 the index of accuracy is the tabulated quantile itself.
  struct Case {
    qint32 Count;
    double T85, T99;
  };
  const Case Cases[] = {
      {2, 1.25, 4.54},  {4, 1.25, 4.54},  {5, 1.19, 3.75},  {21, 1.06, 2.53},   {22, 1.06, 2.53},
      {25, 1.06, 2.53}, {26, 1.06, 2.49}, {30, 1.06, 2.49}, {31, 1.05, 2.46},   {40, 1.05, 2.46},
      {41, 1.05, 2.42}, {60, 1.05, 2.42}, {61, 1.05, 2.39}, {1000, 1.05, 2.39},
  };
  for (const Case& C : Cases) {
    TAlphaResults PAlpha{}, Yg{}, GroundX{};
    CalcAlphaStatistic(C.Count, 1.0, std::sqrt(double(C.Count)), PAlpha, Yg, GroundX);
    EXPECT_DOUBLE_EQ(PAlpha[talpha85], C.T85) << C.Count;
    EXPECT_DOUBLE_EQ(PAlpha[talpha99], C.T99) << C.Count;
    EXPECT_DOUBLE_EQ(Yg[talpha99], 1.0 / (1.0 + C.T99)) << C.Count;
    EXPECT_DOUBLE_EQ(GroundX[talpha99], 1.0 + C.T99) << C.Count;
  }
  // A row between two others: K = 12.
  TAlphaResults PAlpha{}, Yg{}, GroundX{};
  CalcAlphaStatistic(13, 1.0, std::sqrt(13.0), PAlpha, Yg, GroundX);
  ExpectAlphaEq(PAlpha, {1.08, 1.36, 1.78, 2.18, 2.33, 2.68});
}

TEST(SummaryStatistics, AlphaStatisticNeedsTwoValues) {
  TAlphaResults PAlpha{}, Yg{}, GroundX{};
  EXPECT_THROW(CalcAlphaStatistic(1, 7.0, 0.0, PAlpha, Yg, GroundX), EArgumentOutOfRangeException);
  ExpectAlphaEq(Yg, {});
}

TEST(SummaryStatistics, WeightedAverageByTrapezoids) {
  // ((10+20)/2 · 1 + (20+30)/2 · 2) / 3 = 65/3
  const TSummaryStatisticResults Plain = Calc({10, 20, 30}, Weighted, {0, 1, 3});
  EXPECT_FALSE(Plain.HasException);
  EXPECT_DOUBLE_EQ(Plain.Res_WeightedAvarage, 65.0 / 3.0);
  EXPECT_EQ(Plain.WeightedAvarageX, (TVD_ValueArray{0, 1, 3}));

  // Positions 0, 1/3, 1: (15 · 1/3 + 25 · 2/3) / 1, the same value.
  const TSummaryStatisticResults Scaled = Calc({10, 20, 30}, Weighted | Normalise, {0, 1, 3});
  EXPECT_FALSE(Scaled.HasException);
  EXPECT_DOUBLE_EQ(Scaled.Res_WeightedAvarage, 65.0 / 3.0);
  ASSERT_EQ(Scaled.WeightedAvarageX.size(), 3u);
  EXPECT_DOUBLE_EQ(Scaled.WeightedAvarageX[1], 1.0 / 3.0);
  EXPECT_EQ(Scaled.WeightedAvarageX[2], 1.0);

  // Normalising alone does nothing without the weighted average.
  const TSummaryStatisticResults Off = Calc({10, 20, 30}, Normalise, {0, 1, 3});
  EXPECT_EQ(Off.Res_WeightedAvarage, 0.0);
  EXPECT_EQ(Off.WeightedAvarageX, (TVD_ValueArray{0, 1, 3}));
}

TEST(SummaryStatistics, TrapezoidAverageCases) {
  struct Case {
    TVD_ValueArray Y, X;
    qint32 Count;
    double Expected;
  };
  const Case Cases[] = {
      {{5}, {2}, 1, 5},                              // one value
      {{10, 20}, {0, 7}, 2, 15},                     // two values: their mean
      {{10, 20, 60}, {4, 1, 4}, 3, 30},              // first and last position equal: the mean
      {{8, 8, 8}, {0, 1, 5}, 3, 8},                  // all values equal
      {{10, 20, 30}, {0, 1, 3}, 3, 65.0 / 3},        // trapezoids
      {{0, 10, 0, 20}, {0, 1, 3, 4}, 4, 6.25},       // (5 · 1 + 5 · 2 + 10 · 1) / 4
      {{10, 20, 30, 99}, {0, 1, 3, 9}, 3, 65.0 / 3}, // only the first ACount entries
  };
  for (const Case& C : Cases)
    EXPECT_DOUBLE_EQ(TrapezoidAverage(C.Y, C.X, C.Count), C.Expected) << C.Count;
  EXPECT_THROW(TrapezoidAverage({1, 2}, {0}, 2), EArgumentOutOfRangeException);
  EXPECT_THROW(TrapezoidAverage({}, {}, 0), EArgumentOutOfRangeException);
}

TEST(SummaryStatistics, NormaliseValuesUsesWholeArrayAndChangesFirstEntries) {
  TVD_ValueArray Values = {0, 5, 10};
  NormaliseValues(Values, 2); // minimum and maximum of all three
  EXPECT_EQ(Values, (TVD_ValueArray{0, 0.5, 10}));

  TVD_ValueArray Equal = {3, 3, 3};
  NormaliseValues(Equal, 3);
  EXPECT_EQ(Equal, (TVD_ValueArray{3, 3, 3}));

  TVD_ValueArray Single = {4, 8};
  NormaliseValues(Single, 1);
  EXPECT_EQ(Single, (TVD_ValueArray{4, 8}));

  TVD_ValueArray Short = {2, 4};
  NormaliseValues(Short, 5); // never past the end
  EXPECT_EQ(Short, (TVD_ValueArray{0, 1}));
}

TEST(SummaryStatistics, MedianOfValues) {
  EXPECT_EQ(MedianOfValues({3, 1, 2}), 2.0);
  EXPECT_EQ(MedianOfValues({4, 1, 3, 2}), 2.5);
  EXPECT_EQ(MedianOfValues({-5}), -5.0);
  EXPECT_EQ(MedianOfValues({}), 0.0);
}

TEST(SummaryStatistics, FailedStepsSetHasExceptionAndKeepEarlierResults) {
  // Too few positions: the weighted average fails, the rest is computed.
  const TSummaryStatisticResults Short = Calc({10, 20, 30}, Weighted | Confidence, {0, 1});
  EXPECT_TRUE(Short.HasException);
  EXPECT_EQ(Short.Res_Mean, 20.0);
  EXPECT_EQ(Short.Res_WeightedAvarage, 0.0);
  EXPECT_EQ(Short.ResConf_Count, 3);

  // A missing value or an overflow fails the protected step: the count, extremes
  // and sum are kept, nothing after the failing figure is written.
  for (const TVD_ValueArray& Values : {TVD_ValueArray{1, NaN, 3}, TVD_ValueArray{1e308, 1e308}}) {
    const TSummaryStatisticResults R =
        Calc(Values, Alpha | Weighted | Confidence, TVD_ValueArray(Values.size(), 1.0));
    EXPECT_TRUE(R.HasException);
    EXPECT_EQ(R.Res_Count, qint32(Values.size()));
    EXPECT_FALSE(std::isfinite(R.Res_Sum));
    EXPECT_EQ(R.Res_Mean, 0.0);
    EXPECT_EQ(R.Res_Median, 0.0);
    EXPECT_EQ(R.Res_WeightedAvarage, 0.0);
    EXPECT_EQ(R.ResConf_Count, 0);
  }
}

TEST(SummaryStatistics, ResetValuesKeepsOptionsOnly) {
  TSummaryStatisticResults R;
  double Date9999 = 0, Date1000 = 0;
  ASSERT_TRUE(TryEncodeDate(9999, 1, 1, Date9999));
  ASSERT_TRUE(TryEncodeDate(1000, 1, 1, Date1000));
  EXPECT_EQ(R.StatisticOptions, 0);
  EXPECT_EQ(R.FirstValueDate, Date9999);
  EXPECT_EQ(R.LastValueDate, Date1000);

  R.StatisticOptions = Alpha | Confidence | Weighted;
  R.WeightedAvarageX = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  CalcSummaryStatistics({9, 10, 11, 10, 9, 11, 10, 10, 30, 10}, R);
  R.NRes_Mean = 1;
  R.SerieMaxX = 2;
  R.FirstValueDate = 3;
  R.MaxValueDate = 4;
  R.LastValue = 5;
  R.HasException = true;
  ASSERT_FALSE(R.RemovedConfidenceValues.empty());

  R.ResetValues();
  EXPECT_EQ(R.StatisticOptions, Alpha | Confidence | Weighted);
  EXPECT_FALSE(R.HasException);
  EXPECT_EQ(R.Res_Count, 0);
  EXPECT_EQ(R.Res_Mean, 0.0);
  EXPECT_EQ(R.ResConf_Count, 0);
  EXPECT_EQ(R.ResConf_Sum, 0.0);
  ExpectAlphaEq(R.Res_GroundX, {});
  ExpectAlphaEq(R.ResConf_PAlpha, {});
  EXPECT_TRUE(R.RemovedConfidenceValues.empty());
  EXPECT_TRUE(R.WeightedAvarageX.empty());
  EXPECT_EQ(R.Res_WeightedAvarage, 0.0);
  EXPECT_EQ(R.NRes_Mean, 0.0);
  EXPECT_EQ(R.SerieMaxX, 0.0);
  EXPECT_EQ(R.MaxValueDate, 0.0);
  EXPECT_EQ(R.LastValue, 0.0);
  EXPECT_EQ(R.FirstValueDate, Date9999);
  EXPECT_EQ(R.LastValueDate, Date1000);
}

TEST(SummaryStatistics, RepeatedCalculationDoesNotAccumulateRemovedIndexes) {
  TSummaryStatisticResults R;
  R.StatisticOptions = Confidence;
  const TVD_ValueArray Values = {9, 10, 11, 10, 9, 11, 10, 10, 30, 10};
  CalcSummaryStatistics(Values, R);
  CalcSummaryStatistics(Values, R);
  EXPECT_EQ(R.RemovedConfidenceValues, std::vector<qint32>{8});
}
