#include "util/Ext_math.h"

#include "util/VorlixError.h"
#include "util/VorlixFormatSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <random>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// Runs a test in a locale with the given decimal separator and restores the old settings.
class TDecimalSeparatorScope {
public:
  explicit TDecimalSeparatorScope(QChar ASeparator) : FSaved(FormatSettings()) {
    ChangeFormatSettings([ASeparator](TVorlixFormatSettings& S) {
      S.DecimalSeparator = ASeparator;
      S.ThousandSeparator = ASeparator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    });
  }
  ~TDecimalSeparatorScope() { SetFormatSettings(*FSaved); }

private:
  std::shared_ptr<const TVorlixFormatSettings> FSaved;
};

} // namespace

TEST(Ext_math, CompareFloatOrdersNaNFirstAndUsesRelativeTolerance) {
  struct Case {
    double A, B, Tolerance;
    qint32 Expected;
  };
  const Case Cases[] = {
      {1.0, 1.0 + 1e-13, 0.0, 0},
      {NaN, NaN, 0.0, 0},
      {NaN, 1.0, 0.0, -1},
      {1.0, NaN, 0.0, 1},
      {NaN, -Inf, 0.0, -1},
      {-Inf, NaN, 0.0, 1},
      {1.0, 2.0, 0.0, -1},
      {2.0, 1.0, 0.0, 1},
      // The default tolerance grows with the smaller magnitude ...
      {1e6, 1e6 + 1e-7, 0.0, 0},
      {1e6, 1e6 + 1e-5, 0.0, -1},
      // ... and is at least 1e-12 around zero.
      {0.0, 1e-12, 0.0, 0},
      {0.0, 2e-12, 0.0, -1},
      {-1e-13, 1e-13, 0.0, 0},
      // A given tolerance is used as it is.
      {1.0, 1.4, 0.5, 0},
      {1.0, 1.6, 0.5, -1},
      {1.0, 1.0 + 1e-13, 1e-15, -1},
      {Inf, Inf, 0.0, 0},
      {-Inf, Inf, 0.0, -1},
      {Inf, 1e308, 0.0, 1},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.A << " vs " << C.B << " tol " << C.Tolerance);
    EXPECT_EQ(CompareFloat(C.A, C.B, C.Tolerance), C.Expected);
  }
  // A sort by CompareFloat puts the missing values first.
  std::vector<double> Values{3.0, NaN, -1.0, NaN, 2.0};
  std::stable_sort(Values.begin(), Values.end(),
                   [](double A, double B) { return CompareFloat(A, B) < 0; });
  EXPECT_TRUE(std::isnan(Values[0]) && std::isnan(Values[1]));
  EXPECT_EQ(Values[2], -1.0);
  EXPECT_EQ(Values[4], 3.0);
}

TEST(Ext_math, SmallArithmetic) {
  // Equal values give the second argument: visible on signed zeros.
  EXPECT_TRUE(std::signbit(MaxFloat(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(MinFloat(-0.0, 0.0)));
  EXPECT_EQ(MaxFloat(1.0, 2.0), 2.0);
  EXPECT_EQ(MinFloat(1.0, 2.0), 1.0);
  EXPECT_EQ(MaxInteger(-3, 2), 2);
  EXPECT_EQ(MinInteger(-3, 2), -3);
  EXPECT_EQ(MidValue(10.0, 2.0), 6.0);
  EXPECT_EQ(MidValue(-4.0, 2.0), -1.0);
  EXPECT_EQ(WeightedMean2(1.0, 1, 4.0, 2), 3.0);
  EXPECT_EQ(WeightedMean2(1.0, -1, 4.0, 3), 5.5);
  EXPECT_TRUE(std::isnan(WeightedMean2(1.0, 2, 4.0, -2)));
  EXPECT_EQ(SignOfInteger(-5), -1);
  EXPECT_EQ(SignOfInteger(0), 1);
  EXPECT_EQ(SignOfFloat(-0.1), -1);
  EXPECT_EQ(SignOfFloat(0.0), 1);
  qint32 A = 1;
  qint32 B = 2;
  SwapIntegers(A, B);
  EXPECT_EQ(A, 2);
  EXPECT_EQ(B, 1);
  EXPECT_NEAR(CosDeg(60.0), 0.5, 1e-12);
  EXPECT_EQ(Log10OrZero(0.0), 0.0);
  EXPECT_EQ(Log10OrZero(-10.0), 0.0);
  EXPECT_NEAR(Log10OrZero(1000.0), 3.0, 1e-12);
  EXPECT_NEAR(Power10(2.0), 100.0, 1e-10);
  EXPECT_NEAR(Power10(-3.0), 0.001, 1e-15);
}

TEST(Ext_math, FlagBits) {
  EXPECT_TRUE(IsByteBitSet(0x80, 7));
  EXPECT_FALSE(IsByteBitSet(0xFF, 8));
  EXPECT_FALSE(IsByteBitSet(0xFF, 31));
  EXPECT_TRUE(IsByteBitSet(0x02, 33)); // modulo 32
  EXPECT_EQ(LowNibble(0xAB), 0x0B);
  EXPECT_EQ(LowNibble(0xF0), 0);

  qint32 Value = 0;
  SetBit(Value, 31);
  EXPECT_EQ(Value, std::numeric_limits<qint32>::min());
  SetBit(Value, 31); // already set: unchanged
  EXPECT_EQ(Value, std::numeric_limits<qint32>::min());
  SetBit(Value, 32 + 3);
  EXPECT_EQ(quint32(Value), 0x80000008u);
  EXPECT_TRUE(IsBitSet(Value, 3));
  EXPECT_TRUE(IsBitSet(Value, 63));
  EXPECT_FALSE(IsBitSet(Value, 4));
  ClearBit(Value, 31);
  EXPECT_EQ(Value, 8);
  ClearBit(Value, 31); // already clear: unchanged
  EXPECT_EQ(Value, 8);
  EXPECT_EQ(CopyBit(0, -1, 5), 32);
  EXPECT_EQ(CopyBit(-1, 0, 0), -2);
  EXPECT_EQ(CopyBit(7, 7, 1), 7);
}

TEST(Ext_math, SetInt32ByteReversed) {
  struct Case {
    quint32 Value;
    qint32 Index;
    quint8 Byte;
    quint32 Expected;
  };
  const Case Cases[] = {
      {0, 1, 0x12, 0x00000012u}, // the sign definitions rely on this
      {0, 4, 0x12, 0x12000000u},
      {0x11223344u, 2, 0xAA, 0x4433AA11u},
      {0x11223344u, 4, 0xAA, 0xAA332211u},
      {0x11223344u, 0, 0xAA, 0x44332211u}, // no byte replaced, still reversed
      {0x11223344u, 5, 0xAA, 0x44332211u},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Index);
    qint32 Value = qint32(C.Value);
    SetInt32ByteReversed(Value, C.Index, C.Byte);
    EXPECT_EQ(quint32(Value), C.Expected);
  }
}

TEST(Ext_math, RangesOverlap) {
  struct Case {
    double A, B, C, D;
    bool Expected;
    double Low, High;
  };
  const Case Cases[] = {
      {0, 5, 5, 10, false, 0, 0}, // touching ends
      {0, 6, 5, 10, true, 5, 6},    {6, 12, 5, 10, true, 6, 10},        {0, 20, 5, 10, true, 5, 10},
      {6, 7, 5, 10, true, 6, 7},    {0, 5, 3, 3, false, 0, 0},          // empty second range
      {3, 3, 0, 5, true, 3, 3},                                         // a point inside
      {11, 12, 5, 10, false, 0, 0}, {0, 5, 5 + 1e-13, 10, false, 0, 0}, // equal within the
                                                                        // tolerance
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message()
                 << "[" << C.A << "," << C.B << "] [" << C.C << "," << C.D << "]");
    double Low = -99.0;
    double High = -99.0;
    EXPECT_EQ(RangesOverlap(C.A, C.B, C.C, C.D, Low, High), C.Expected);
    EXPECT_EQ(RangesOverlapTest(C.A, C.B, C.C, C.D), C.Expected);
    if (C.Expected) {
      EXPECT_EQ(Low, C.Low);
      EXPECT_EQ(High, C.High);
    } else {
      EXPECT_EQ(Low, -99.0); // not written
      EXPECT_EQ(High, -99.0);
    }
  }
}

TEST(Ext_math, DepthInInterval) {
  struct Case {
    double Depth, From, To;
    bool Expected;
  };
  const Case Cases[] = {
      {0, 0, 2, true},     {0, 1, 2, false},        {2, 0, 2, true},
      {1e-13, 0, 2, true}, {1e-13, 1, 2, false},    {1, 1, 2, false},
      {1.5, 1, 2, true},   {2 + 1e-13, 1, 2, true}, {2.1, 1, 2, false},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Depth << " in " << C.From << ".." << C.To);
    EXPECT_EQ(DepthInInterval(C.Depth, C.From, C.To), C.Expected);
  }
}

TEST(Ext_math, ValueOutsideLimits) {
  struct Case {
    double Value;
    bool LowerExclusive, UpperExclusive;
    bool Expected;
  };
  // Limits 1 to 5.
  const Case Cases[] = {
      {1, false, false, false}, {1, true, false, true},         {5, false, false, false},
      {5, false, true, true},   {0.5, false, false, true},      {5.5, false, false, true},
      {3, true, true, false},   {1 + 1e-13, true, false, true},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Value << " " << C.LowerExclusive << C.UpperExclusive);
    QString LowerSign = QStringLiteral("x");
    QString UpperSign = QStringLiteral("x");
    EXPECT_EQ(
        ValueOutsideLimits(C.Value, 1, 5, C.LowerExclusive, C.UpperExclusive, LowerSign, UpperSign),
        C.Expected);
    EXPECT_EQ(LowerSign, C.LowerExclusive ? QStringLiteral(">") : QString());
    EXPECT_EQ(UpperSign, C.UpperExclusive ? QStringLiteral("<") : QString());
  }
}

TEST(Ext_math, GridIndexRange) {
  struct Case {
    double Low, High, Step;
    qint32 First, Last;
  };
  const Case Cases[] = {
      {0.5, 9.5, 1, 1, 9},   {0, 10, 2, 0, 5},      {-2.5, -0.5, 1, -2, -1},
      {-2.5, 2.5, 1, -2, 2}, {0.1, 0.9, 0.5, 1, 1}, {-0.9, -0.1, 0.5, -1, -1},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Low << ".." << C.High << " / " << C.Step);
    qint32 First = 0;
    qint32 Last = 0;
    GridIndexRange(C.Low, C.High, C.Step, First, Last);
    EXPECT_EQ(First, C.First);
    EXPECT_EQ(Last, C.Last);
  }
  qint32 First = 0;
  qint32 Last = 0;
  EXPECT_THROW(GridIndexRange(0, 10, 0, First, Last), EArgumentOutOfRangeException);
  EXPECT_THROW(GridIndexRange(0, 1e300, 1e-300, First, Last), EArgumentOutOfRangeException);
  EXPECT_THROW(GridIndexRange(NaN, 1, 1, First, Last), EArgumentOutOfRangeException);
}

TEST(Ext_math, RoundToAndRoundToPowerOfTen) {
  struct Case {
    double X;
    qint32 Digit;
    double HalvesToEven, HalvesAwayFromZero;
  };
  const Case Cases[] = {
      {2.5, 0, 2, 3},          {3.5, 0, 4, 4},           {-2.5, 0, -2, -3},
      {1250, 2, 1200, 1300},   {1350, 2, 1400, 1400},    {1234, 2, 1200, 1200},
      {0.125, -2, 0.12, 0.13}, {-1250, 2, -1200, -1300}, {7.3, 1, 10, 10},
      {0.0, 3, 0, 0},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.X << " digit " << C.Digit);
    EXPECT_DOUBLE_EQ(RoundTo(C.X, C.Digit), C.HalvesToEven);
    EXPECT_DOUBLE_EQ(RoundToPowerOfTen(C.X, C.Digit), C.HalvesAwayFromZero);
  }
  EXPECT_TRUE(std::isnan(RoundTo(NaN, 1)));
  // The upward mode holds only during the computation.
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

TEST(Ext_math, RoundDownToStep) {
  struct Case {
    quint16 Value;
    qint32 Step;
    quint16 Expected;
  };
  const Case Cases[] = {
      {47, 5, 45},         {44, 5, 40},       {45, 5, 45},    {35, 20, 20},   {47, 20, 40},
      {5, 20, 0},          {99, 50, 50},      {149, 50, 100}, {150, 50, 150}, {151, 50, 150},
      {7, 3, 7},           {7, 2, 6},         {8, 2, 8},      {47, 10, 40},   {199, 100, 100},
      {65535, 100, 65500}, {65535, 5, 65535},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Value << " step " << C.Step);
    EXPECT_EQ(RoundDownToStep(C.Value, C.Step), C.Expected);
  }
}

TEST(Ext_math, MagnitudeDigitAndNiceCeiling) {
  struct DigitCase {
    double X;
    qint32 Expected;
  };
  const DigitCase Digits[] = {{250, 2},  {1, 0},  {9.99, 0},     {0.05, -2},
                              {0.5, -1}, {0, -9}, {0.00012, -4}, {12345.6, 4}};
  for (const DigitCase& C : Digits) {
    SCOPED_TRACE(C.X);
    EXPECT_EQ(MagnitudeDigit(C.X), C.Expected);
  }
  struct CeilCase {
    double X, Expected;
  };
  const CeilCase Ceilings[] = {{0.0013, 0.002}, {7, 10},     {0, 0.001},   {-5, 0.001},
                               {0.002, 0.002},  {2.1, 5},    {5e16, 5e16}, {1e17, 1e17},
                               {300, 500},      {0.03, 0.05}};
  for (const CeilCase& C : Ceilings) {
    SCOPED_TRACE(C.X);
    EXPECT_DOUBLE_EQ(NiceCeiling(C.X), C.Expected);
  }
}

TEST(Ext_math, CalcScaleStep) {
  struct Case {
    double Minimum, Maximum;
    qint32 Intervals;
    double Step;
    qint32 Digit;
  };
  const Case Cases[] = {
      {0, 100, 5, 20, 1}, {0, 7, 5, 2, 0}, // 1.4 rounds to 1, too short for five steps: 7/4 gives 2
      {0, 1, 4, 0.3, -1}, {3, 93, 10, 9, 0}, {0.05, 10.05, 5, 2, 0},
      {5, 1, 5, 1, 1},  // minimum above maximum: untouched defaults
      {0, 10, 0, 1, 1}, // no intervals
      {NaN, 10, 5, 1, 1}, {0, Inf, 5, 1, 1},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Minimum << ".." << C.Maximum << " n " << C.Intervals);
    double Step = -1;
    qint8 Digit = -1;
    CalcScaleStep(C.Minimum, C.Maximum, C.Intervals, Step, Digit);
    EXPECT_DOUBLE_EQ(Step, C.Step);
    EXPECT_EQ(Digit, C.Digit);
  }
  double Step = -1;
  qint8 Digit = -1;
  CalcScaleStep(4, 4, 5, Step, Digit);
  EXPECT_EQ(Step, 0.0);
  // A step that vanishes beside a huge minimum ends instead of searching forever.
  CalcScaleStep(1e300, 1e300 * (1 + 4e-16), 5, Step, Digit);
  EXPECT_GT(Step, 0.0);
}

TEST(Ext_math, RoundDecimalTolerantModes) {
  struct Case {
    double Value;
    qint32 Places;
    double Tolerance;
    qint32 Mode;
    double Expected;
  };
  const Case Cases[] = {
      // Without tolerance: the plain and the half-shifted modes, halves to even.
      {-2.5, 0, 0, 0, -2},
      {-2.5, 0, 0, 4, -2},
      {-2.5, 0, 0, 6, -3},
      {-2.5, 0, 0, 7, -2},
      {-2.5, 0, 0, 8, -2},
      {-2.5, 0, 0, 9, -3},
      {-2.5, 0, 0, 42, -2},
      // A tolerance of 0.1 of 2.5 moves the value by 0.25.
      {2.5, 0, 0.1, 1, 2},
      {2.5, 0, 0.1, 2, 3},
      {2.5, 0, 0.1, 3, 2},
      {2.5, 0, 0.1, 4, 2},
      {2.5, 0, 0.1, 5, 3},
      {2.5, 0, 0.1, 6, 2},
      {2.5, 0, 0.1, 7, 3},
      {-2.5, 0, 0.1, 5, -3},
      {3.5, 0, 0.1, 1, 4}, // 3.15 gives the odd 3, so 3.85 decides
      {2.45, 1, 0, 0, 2.4},
      {0.125, 2, 0, 0, 0.12},
      {1250, -2, 0, 0, 1200},
      {1250, -2, 0.01, 2, 1300},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Value << " places " << C.Places << " tol " << C.Tolerance
                                    << " mode " << C.Mode);
    EXPECT_DOUBLE_EQ(RoundDecimalTolerant(C.Value, C.Places, C.Tolerance, C.Mode), C.Expected);
  }
}

TEST(Ext_math, RoundToDecimals) {
  struct Case {
    double X;
    qint32 Places;
    double Expected;
  };
  const Case Cases[] = {
      {2.44, 0, 3},       {2.34, 1, 2.4},   {2.31, 1, 2.3},    {2.5, 0, 3}, {-2.44, 0, -2},
      {12.345, 2, 12.35}, {1250, -2, 1300}, {1e-13, 2, 1e-13}, {0, 2, 0},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.X << " places " << C.Places);
    EXPECT_DOUBLE_EQ(RoundToDecimals(C.X, C.Places), C.Expected);
  }
  EXPECT_TRUE(std::isnan(RoundToDecimals(NaN, 2)));
  EXPECT_EQ(RoundToDecimals(-Inf, 2), -Inf);
  EXPECT_TRUE(IsNanOrInfinite(NaN));
  EXPECT_TRUE(IsNanOrInfinite(Inf));
  EXPECT_FALSE(IsNanOrInfinite(0.0));
  EXPECT_FALSE(IsNanOrInfinite(std::numeric_limits<double>::max()));
}

TEST(Ext_math, MinMaxAndCount) {
  const TVD_ValueArray Values{3, 1, 4, 1, 5, 9, 2, 6, 9, 3};
  qint32 Index = -5;
  EXPECT_EQ(MinValueAndIndex(Values, Index), 1.0);
  EXPECT_EQ(Index, 1);
  EXPECT_EQ(MaxValueAndIndex(Values, Index), 9.0);
  EXPECT_EQ(Index, 5);
  EXPECT_TRUE(std::isnan(MinValueAndIndex({}, Index)));
  EXPECT_EQ(Index, -1);
  EXPECT_TRUE(std::isnan(MaxValueAndIndex({}, Index)));
  EXPECT_EQ(Index, -1);

  EXPECT_EQ(CountEqualValues({1.0, 1.0 + 1e-13, 2.0, NaN}, 1.0), 2);
  EXPECT_EQ(CountEqualValues({1.0, NaN, NaN}, NaN), 2);
  EXPECT_EQ(CountEqualValues({}, 1.0), 0);
}

TEST(Ext_math, SortValuesInPlaceMatchesASortedCopy) {
  std::mt19937 Random(4711);
  std::uniform_int_distribution<int> Small(-5, 5); // many duplicates
  for (std::size_t Size = 0; Size <= 60; ++Size) {
    TVD_ValueArray Values(Size);
    for (double& V : Values)
      V = Small(Random) * 0.5;
    TVD_ValueArray Expected = Values;
    std::sort(Expected.begin(), Expected.end());
    SortValuesInPlace(Values, qint32(Size) - 1);
    EXPECT_EQ(Values, Expected) << "size " << Size;
  }
  // Only the entries up to the last index move.
  TVD_ValueArray Partial{5, 3, 1, 0, -1};
  SortValuesInPlace(Partial, 2);
  EXPECT_EQ(Partial, (TVD_ValueArray{1, 3, 5, 0, -1}));
  // A last index beyond the array is cut to it.
  TVD_ValueArray Whole{2, 1};
  SortValuesInPlace(Whole, 10);
  EXPECT_EQ(Whole, (TVD_ValueArray{1, 2}));
  // Sorted and reversed input stay cheap and correct.
  TVD_ValueArray Descending(10000);
  for (std::size_t I = 0; I < Descending.size(); ++I)
    Descending[I] = double(Descending.size() - I);
  SortValuesInPlace(Descending, qint32(Descending.size()) - 1);
  EXPECT_TRUE(std::is_sorted(Descending.begin(), Descending.end()));
}

TEST(Ext_math, MedianInPlace) {
  TVD_ValueArray Odd{3, 1, 2};
  EXPECT_EQ(MedianInPlace(Odd, 2), 2.0);
  EXPECT_EQ(Odd, (TVD_ValueArray{1, 2, 3}));
  TVD_ValueArray Even{4, 1, 3, 2};
  EXPECT_EQ(MedianInPlace(Even, 3), 2.5);
  TVD_ValueArray Prefix{5, 1, 9};
  EXPECT_EQ(MedianInPlace(Prefix, 1), 3.0);
  TVD_ValueArray Empty;
  EXPECT_TRUE(std::isnan(MedianInPlace(Empty, 0)));
  TVD_ValueArray One{7};
  EXPECT_TRUE(std::isnan(MedianInPlace(One, -1)));
}

TEST(Ext_math, RoundedNumberTexts) {
  EXPECT_EQ(FormatRounded(2.44, 0), QStringLiteral("3"));
  EXPECT_EQ(FormatRounded(2.31, 1), QStringLiteral("2.3"));
  EXPECT_EQ(FormatRounded(2.0, 3), QStringLiteral("2"));
  EXPECT_EQ(FormatRoundedFixed(2.31, 1), QStringLiteral("2.3"));
  EXPECT_EQ(FormatRoundedFixed(2.0, 2), QStringLiteral("2.00"));
  EXPECT_EQ(FormatRoundedFixed(-2.44, 0), QStringLiteral("-2"));
  EXPECT_EQ(FormatRoundedFixedText(QStringLiteral("2,34"), 1), QStringLiteral("2.4"));
  EXPECT_EQ(FormatRoundedFixedText(QStringLiteral("2.34"), 1), QStringLiteral("2.4"));
  // The missing value stays the empty text.
  EXPECT_EQ(FormatRoundedFixedText(QString(), 2), QString());
  EXPECT_EQ(FormatRoundedFixedText(QStringLiteral("abc"), 2), QString());
  {
    const TDecimalSeparatorScope Comma(QLatin1Char(','));
    EXPECT_EQ(FormatRoundedFixedLocal(QStringLiteral("2.34"), 1), QStringLiteral("2,4"));
    // Stored forms keep the point in any locale.
    EXPECT_EQ(FormatRoundedFixed(2.31, 1), QStringLiteral("2.3"));
    EXPECT_EQ(FormatRounded(2.34, 1), QStringLiteral("2.4"));
  }
  const TDecimalSeparatorScope Point(QLatin1Char('.'));
  EXPECT_EQ(FormatRoundedFixedLocal(QStringLiteral("2,34"), 1), QStringLiteral("2.4"));
}

TEST(Ext_math, FormatByteSize) {
  struct Case {
    qint64 Count;
    const char* Point;
    const char* Comma;
  };
  const Case Cases[] = {
      {0, "0 Bytes", "0 Bytes"},
      {1024, "1024 Bytes", "1024 Bytes"},
      {1025, "1 KB", "1 KB"},
      {1126, "1.1 KB", "1,1 KB"},
      {1536, "1.5 KB", "1,5 KB"},
      {1048576, "1024 KB", "1024 KB"},
      {1048577, "1 MB", "1 MB"},
      {3LL * 1024 * 1024 * 1024 + 1024LL * 1024 * 1024 / 4, "3.25 GB", "3,25 GB"},
      {std::numeric_limits<qint64>::max(), "8 EB", "8 EB"},
      {-5, "-5 Bytes", "-5 Bytes"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Count);
    {
      const TDecimalSeparatorScope Point(QLatin1Char('.'));
      EXPECT_EQ(FormatByteSize(C.Count), QString::fromUtf8(C.Point));
    }
    const TDecimalSeparatorScope Comma(QLatin1Char(','));
    EXPECT_EQ(FormatByteSize(C.Count), QString::fromUtf8(C.Comma));
  }
}
