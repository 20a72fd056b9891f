#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"
#include "util/VorlixFormat.h"
#include "util/VorlixFormatSettings.h"

#include "VorlixTestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();


QString Q(const char* AText) {
  return QString::fromUtf8(AText);
}

} // namespace

TEST(NumberTexts, PointWritersIgnoreTheLocale) {
  TFormatSettingsScope comma(CommaLocale());
  struct TCase {
    QString Actual;
    const char* Expected;
  };
  const TCase cases[] = {
      {FloatToTextPoint(1.5), "1.5"},
      {FloatToTextPoint(0.1 + 0.2), "0.3"},
      {FloatToTextPoint(1.0 / 3.0), "0.333333333333333"},
      {FloatToTextPoint(1e20), "1E20"},
      {FloatToTextPoint(-2.5e-7), "-2.5E-7"},
      {FloatToTextPoint(0.00001), "0.00001"},
      {FloatToTextPoint(-0.0), "0"},
      {FloatToFixedPoint(1234.5678, 2), "1234.57"},
      {FloatToFixedPoint(0.125, 2), "0.13"},
      {FloatToFixedPoint(-0.001, 2), "0.00"},
      {FloatToFixedPoint(2, 0), "2"},
      {FloatToFixedPoint(0.1, 18), "0.100000000000000000"},
      {FloatToFixedPoint(1e20, 2), "1E20"},
      {FloatToGeneralPoint(0.0000001), "0.0000001"},
      {FloatToGeneralPoint(1.0 / 3.0), "0.333333333333"},
      {FloatToGeneralPoint(100), "100"},
      {FloatToGeneralPoint(1.5e13), "15000000000000"},
      {FloatToGeneralPoint(1e25), "10000000000000000000000000"},
      {FloatToGeneralPoint(-1.25e-6), "-0.00000125"},
      {FloatToExponentPoint(1234.5), "1.2345E+3"},
      {FloatToExponentPoint(0), "0.0E+0"},
      {FloatToExponentPoint(-0.00012), "-1.2E-4"},
      {FloatToExponentPoint(1e100), "1.0E+100"},
      {BoolTo01Text(true), "1"},
      {BoolTo01Text(false), "0"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(c.Actual, Q(c.Expected)) << c.Expected << " got " << c.Actual.toStdString();
}

TEST(NumberTexts, MissingValueIsTheEmptyTextBothWays) {
  EXPECT_EQ(FloatToTextPoint(NaN), QString());
  EXPECT_EQ(FloatToFixedPoint(NaN, 2), QString());
  EXPECT_EQ(FloatToGeneralPoint(NaN), QString());
  EXPECT_EQ(FloatToExponentPoint(NaN), QString());
  EXPECT_EQ(FloatToTextLocal(NaN), QString());
  EXPECT_TRUE(std::isnan(TextToFloatOrNaN(FloatToTextPoint(NaN))));
  EXPECT_EQ(FloatToTextPoint(std::numeric_limits<double>::infinity()), QStringLiteral("INF"));
}

TEST(NumberTexts, LocalWritersUseTheLocaleSeparators) {
  {
    TFormatSettingsScope comma(CommaLocale());
    EXPECT_EQ(FloatToTextLocal(1.5), QStringLiteral("1,5"));
    EXPECT_EQ(FloatToFixedLocal(1234.5, 2), QStringLiteral("1234,50"));
    EXPECT_EQ(FloatToGeneralLocal(0.0000001), QStringLiteral("0,0000001"));
    EXPECT_EQ(FloatToExponentLocal(1234.5), QStringLiteral("1,2345E+3"));
    EXPECT_EQ(FloatToGroupedText(-1234567.891, 2), QStringLiteral("-1.234.567,89"));
    EXPECT_EQ(RemoveExponentLocal(QStringLiteral("1.5E-6")), QStringLiteral("0,0000015"));
    EXPECT_EQ(PointToDecimalSeparator(QStringLiteral("1.5;2.5")), QStringLiteral("1,5;2,5"));
    EXPECT_EQ(DecimalSeparatorToPoint(QStringLiteral("1,5;2,5")), QStringLiteral("1.5;2.5"));
  }
  TFormatSettingsScope point(PointLocale());
  EXPECT_EQ(FloatToTextLocal(1.5), QStringLiteral("1.5"));
  EXPECT_EQ(FloatToGroupedText(1234567.891, 1), QStringLiteral("1,234,567.9"));
  EXPECT_EQ(FloatToGroupedText(999, 0), QStringLiteral("999"));
}

TEST(NumberTexts, RemoveExponentAndTrimFractionZeros) {
  struct TCase {
    const char* Input;
    const char* Expected;
  };
  const TCase removeCases[] = {
      {"1.5", "1.5"},
      {"1E-0007", "0.0000001"},
      {"1.5e3", "1500"},
      {"-2.5E+2", "-250"},
      {"1E25", "10000000000000000000000000"},
      {"1Ex", "1Ex"},
      {"abcE", "abcE"},
  };
  for (const TCase& c : removeCases)
    EXPECT_EQ(RemoveExponent(Q(c.Input)), Q(c.Expected)) << c.Input;

  struct TTrimCase {
    const char* Input;
    QChar Separator;
    const char* Expected;
  };
  const TTrimCase trimCases[] = {
      {"12.500", u' ', "12.5"}, {"3,000", u' ', "3"},  {"1.50E+3", u' ', "1.5E+3"},
      {"1.2.3", u' ', "1.2.3"}, {"10,0", u' ', "10"},  {"12", u' ', "12"},
      {"1,50", u'.', "1,50"},   {"1;50", u';', "1;5"},
  };
  for (const TTrimCase& c : trimCases)
    EXPECT_EQ(TrimFractionZeros(Q(c.Input), c.Separator), Q(c.Expected)) << c.Input;

  EXPECT_EQ(CountDecimals(QStringLiteral("1.2300")), 2);
  EXPECT_EQ(CountDecimals(QStringLiteral("12")), 0);
  EXPECT_EQ(CountDecimals(QStringLiteral("12.000")), 0);
  quint8 integerDigits = 9;
  quint8 decimals = 9;
  GetNumberTextWidths(QStringLiteral("123.45"), integerDigits, decimals);
  EXPECT_EQ(integerDigits, 3);
  EXPECT_EQ(decimals, 2);
  GetNumberTextWidths(QStringLiteral("1234"), integerDigits, decimals);
  EXPECT_EQ(integerDigits, 4);
  EXPECT_EQ(decimals, 0);
  GetNumberTextWidths(QString(), integerDigits, decimals);
  EXPECT_EQ(integerDigits, 0);
  EXPECT_EQ(decimals, 0);
}

TEST(NumberTexts, ReadingFloats) {
  struct TCase {
    const char* Input;
    double Expected; // NaN: does not read
  };
  const TCase cases[] = {
      {"1,5", 1.5},   {"1.5", 1.5},     {" 1.5 ", 1.5}, {"+3", 3},     {"-2E3", -2000},
      {"2e-2", 0.02}, {"1.", 1},        {".5", 0.5},    {"1e-400", 0}, {"", NaN},
      {"1.5x", NaN},  {"1.234,5", NaN}, {".", NaN},     {"1E", NaN},   {"1e400", NaN},
      {"- 1", NaN},   {"1 000", NaN},   {"NAN", NaN},   {"INF", NaN},  {"0x10", NaN},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Input);
    bool ok = true;
    const double value = TextToFloatChecked(Q(c.Input), ok);
    if (std::isnan(c.Expected)) {
      EXPECT_FALSE(ok);
      EXPECT_TRUE(std::isnan(value));
      EXPECT_TRUE(std::isnan(TextToFloatOrNaN(Q(c.Input))));
      EXPECT_FALSE(IsFloatText(Q(c.Input)));
    } else {
      EXPECT_TRUE(ok);
      EXPECT_DOUBLE_EQ(value, c.Expected);
      double tried = 0;
      EXPECT_TRUE(TryTextToFloat(Q(c.Input), tried));
      EXPECT_DOUBLE_EQ(tried, c.Expected);
    }
  }
}

TEST(NumberTexts, StrictReadingRaisesTheConversionError) {
  EXPECT_DOUBLE_EQ(TextToFloatStrict(QStringLiteral("1.5")), 1.5);
  EXPECT_DOUBLE_EQ(TextToFloatStrict(QStringLiteral("  -1.5E2")), -150);
  for (const char* bad : {"", "1,5", "1.5 ", "abc"}) {
    try {
      TextToFloatStrict(Q(bad));
      ADD_FAILURE() << "no error for " << bad;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("'") + Q(bad) +
                                 QStringLiteral("' is not a valid floating point value"));
    }
  }
  EXPECT_TRUE(IsPointFloatText(QStringLiteral("1.5")));
  EXPECT_FALSE(IsPointFloatText(QStringLiteral("1,5")));
}

TEST(NumberTexts, LocaleReadingFollowsTheLocaleSeparator) {
  TFormatSettingsScope comma(CommaLocale());
  EXPECT_TRUE(IsFloatTextLocal(QStringLiteral(" 1,5 ")));
  EXPECT_FALSE(IsFloatTextLocal(QStringLiteral("1.5")));
  EXPECT_FALSE(IsFloatTextLocal(QStringLiteral("1.000,5"))); // no thousands separators
  TFormatSettingsScope point(PointLocale());
  EXPECT_TRUE(IsFloatTextLocal(QStringLiteral("1.5")));
  EXPECT_FALSE(IsFloatTextLocal(QStringLiteral("1,5")));
}

TEST(NumberTexts, ReadingIntegers) {
  struct TCase {
    const char* Input;
    bool Ok;
    qint32 Expected;
  };
  const TCase cases[] = {
      {"42", true, 42},
      {"  -7", true, -7},
      {"+7", true, 7},
      {"$FF", true, 255},
      {"0x1A", true, 26},
      {"x10", true, 16},
      {"-$10", true, -16},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, std::numeric_limits<qint32>::min()},
      {"2147483648", false, 0},
      {"$80000000", false, 0},
      {"12a", false, 0},
      {"", false, 0},
      {"4 ", false, 0},
      {"$", false, 0},
      {"1.0", false, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Input);
    EXPECT_EQ(IsIntegerText(Q(c.Input)), c.Ok);
    EXPECT_EQ(TextToIntDefZero(Q(c.Input)), c.Expected);
  }

  EXPECT_EQ(HexTextToInt(QStringLiteral("$FF")), 255);
  EXPECT_EQ(HexTextToInt(QStringLiteral("ff")), 255);
  EXPECT_EQ(HexTextToInt(QString()), 0);
  EXPECT_EQ(HexTextToInt(QStringLiteral("$")), 0);
  EXPECT_EQ(HexTextToInt(QStringLiteral("FFFFFFFF")), -1);
  EXPECT_EQ(HexTextToInt(QStringLiteral("G1")), 0);

  qint32 number = -1;
  QString rest;
  EXPECT_TRUE(SplitLeadingNumber(QStringLiteral("12abc"), number, rest));
  EXPECT_EQ(number, 12);
  EXPECT_EQ(rest, QStringLiteral("abc"));
  EXPECT_TRUE(SplitLeadingNumber(QStringLiteral("123"), number, rest));
  EXPECT_EQ(rest, QString());
  EXPECT_FALSE(SplitLeadingNumber(QStringLiteral("a1"), number, rest));
  EXPECT_EQ(rest, QStringLiteral("a1"));
  EXPECT_FALSE(SplitLeadingNumber(QStringLiteral("99999999999x"), number, rest));
}

TEST(NumberTexts, RangeTexts) {
  struct TCase {
    const char* Input;
    bool Result;
    bool HasFrom;
    double From;
    bool HasTo;
    double To;
  };
  const TCase cases[] = {
      {"10-20", true, true, 10, true, 20}, {"-20", true, false, 0, true, 20},
      {"10-", true, true, 10, false, 0},   {"5,5", true, true, 5.5, false, 0},
      {"", true, false, 0, false, 0},      {"abc", false, false, 0, false, 0},
      {"1-x", false, true, 1, false, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Input);
    double from = -1;
    double to = -1;
    bool hasFrom = true;
    bool hasTo = true;
    EXPECT_EQ(ParseRangeText(Q(c.Input), from, to, hasFrom, hasTo), c.Result);
    EXPECT_EQ(hasFrom, c.HasFrom);
    EXPECT_EQ(hasTo, c.HasTo);
    if (c.HasFrom) {
      EXPECT_DOUBLE_EQ(from, c.From);
    }
    if (c.HasTo) {
      EXPECT_DOUBLE_EQ(to, c.To);
    }
  }
}

TEST(NumberTexts, ComparisonsTreatMissingValuesAlike) {
  EXPECT_TRUE(SameFloatText(QString(), QStringLiteral("abc")));
  EXPECT_TRUE(SameFloatText(QStringLiteral("1,0"), QStringLiteral("1")));
  EXPECT_FALSE(SameFloatText(QStringLiteral("1"), QStringLiteral("1.1")));
  EXPECT_FALSE(SameFloatText(QString(), QStringLiteral("0")));
  EXPECT_TRUE(SameFloatTextStrict(QString(), QString()));
  EXPECT_FALSE(SameFloatTextStrict(QString(), QStringLiteral("0")));
  EXPECT_FALSE(SameFloatTextStrict(QStringLiteral("1,5"), QStringLiteral("1.5")));
  EXPECT_TRUE(SameFloatTextStrict(QStringLiteral("1.5"), QStringLiteral("1.50")));
  EXPECT_TRUE(SameFloatTextValue(QStringLiteral("1"), 1 + 1e-13));
  EXPECT_TRUE(SameFloatTextValue(QString(), NaN));
  EXPECT_TRUE(IsSpecialValueCode(QStringLiteral("-99,0")));
  EXPECT_TRUE(IsSpecialValueCode(QStringLiteral("-66")));
  EXPECT_FALSE(IsSpecialValueCode(QStringLiteral("-98")));
  EXPECT_FALSE(IsSpecialValueCode(QString()));
}

TEST(NumberTexts, FormatNumberTextInPointAndCommaLocale) {
  struct TCase {
    const char* Text;
    const char* Format;
    double Offset;
    const char* Point;
    const char* Comma;
  };
  const TCase cases[] = {
      {"3,14159", "", 0, "3.14", "3,14"},
      {"<0.5", "1.1", 0, "<0.5", "<0,5"},
      {">12", "0.0", 0, ">12", ">12"},
      {"abc", "", 0, "abc", "abc"},
      {"12-", "", 0, "12-", "12-"},
      {"", "", 0, "", ""},
      {"12.345", "d", 0, "12.345", "12,345"},
      {"12,5", "d", 0, "12.5", "12,5"},
      {"12.345", "1.1", 0, "12.3", "12,3"},
      {"2", "*1000", 0, "2000.00", "2000,00"},
      {"2", "*1e3", 0, "2.6E+1", "2,6E+1"}, // "e" is a flag: the factor is 13
      {"5", "a", 10, "5.00", "5,00"},
      {"12", "a", 10, "-2.00", "-2,00"},
      {"-3", "p", 0, "3.00", "3,00"},
      {"3", "+", 0, "+3.00", "+3,00"},
      {"-3", "+", 0, "-3.00", "-3,00"},
      {"<5", "+0.1", 0, "+<5.0", "+<5,0"},
      {"0.000123456", "sig3", 0, "0.000123", "0,000123"},
      {"123456", "sig2", 0, "1.2E5", "1,2E5"},
      {"1234.5678", "cutdec", 0, "1234.5678", "1234,5678"},
      {"2.50", "cutdec", 0, "2.5", "2,5"},
      {"1234.5", "e", 0, "1.2345E+3", "1,2345E+3"},
      {"1.5E3", "", 0, "1.5E+3", "1,5E+3"},
      {"1.5", "DS;", 0, "1;50", "1;50"},
      {"1.5", "DS,3.1", 0, "1,5", "1,5"},
      {"12.5", "grd", 0, "12°30'0.00\"", "12°30'0,00\""},
      {"-0.5", "grd", 0, "0°30'0.00\"", "0°30'0,00\""},
      {"-12.5", "grd0.1", 0, "-12°30'0.0\"", "-12°30'0,0\""},
      {"-12.5", "grdp0.0", 0, "12°30'0\"", "12°30'0\""},
      // The seconds carry into minutes instead of showing 60.
      {"12.1", "grd", 0, "12°6'0.00\"", "12°6'0,00\""},
      {"1-2", "grd", 0, "GRD Convert Error", "GRD Convert Error"},
  };
  for (const bool commaLocale : {false, true}) {
    TFormatSettingsScope scope(commaLocale ? CommaLocale() : PointLocale());
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(c.Text) + " / " + c.Format + (commaLocale ? " comma" : " point"));
      EXPECT_EQ(FormatNumberTextSpec(Q(c.Text), Q(c.Format), c.Offset),
                Q(commaLocale ? c.Comma : c.Point));
    }
  }
  EXPECT_EQ(FormatNumericTextBySpec(QStringLiteral("3.14159"), QString(), 0),
            QStringLiteral("3.14159"));
  EXPECT_EQ(FormatNumericText(QStringLiteral("3.14159"), 3), QStringLiteral("3.142"));
  EXPECT_EQ(FormatNumberTextFlags(QStringLiteral("-2.5"), 1, nffAbsolute | nffPlusSign),
            QStringLiteral("+2.5"));
  EXPECT_EQ(FormatNumberText(QStringLiteral("2"), 1, 0, 0, NaN, QChar(), 0), QString());
}

TEST(NumberTexts, ParseNumberFormatSpec) {
  struct TCase {
    const char* Format;
    int Width;
    int Decimals;
    quint8 Flags;
    double Factor;
    QChar DecimalChar;
    int Significant;
  };
  // Outputs start as width 99, decimals 7, flags 0, factor 1, char "x", 0 digits.
  const TCase cases[] = {
      {"", 99, 7, 0, 1, QChar(), 0},
      {"8.3", 8, 3, 0, 1, QChar(), 0},
      {"cutdec", 99, 7, nffCutDecimals, 1, QChar(), 0},
      {"GRD+", 99, 7, nffDegrees | nffPlusSign, 1, QChar(), 0},
      {"sig0", 99, 7, nffSignificant, 1, QChar(), 2},
      {"sig99", 99, 7, nffSignificant, 1, QChar(), 15},
      {"SIG5", 99, 7, nffSignificant, 1, QChar(), 5},
      {"*2.5", 99, 7, 0, 2.5, QChar(), 0},
      {"10.2*0,001", 10, 2, 0, 0.001, QChar(), 0},
      {"ds,2.1", 2, 1, 0, 1, u',', 0},
      {"apde", 99, 7, nffOffsetMinus | nffAbsolute | nffInputDecimals | nffExponent, 1, QChar(), 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Format);
    int width = 99;
    int decimals = 7;
    quint8 flags = 0;
    double factor = 1;
    QChar decimalChar = u'x';
    int significant = 0;
    ParseNumberFormatSpec(Q(c.Format), width, decimals, flags, factor, decimalChar, significant);
    EXPECT_EQ(width, c.Width);
    EXPECT_EQ(decimals, c.Decimals);
    EXPECT_EQ(flags, c.Flags);
    EXPECT_DOUBLE_EQ(factor, c.Factor);
    EXPECT_EQ(decimalChar, c.DecimalChar);
    EXPECT_EQ(significant, c.Significant);
  }
  int width = 5;
  int decimals = 5;
  quint8 flags = 0xFF;
  double factor = 5;
  ParseNumberFormatSpecBasic(QStringLiteral("p"), width, decimals, flags, factor);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(decimals, 0);
  EXPECT_EQ(flags, nffAbsolute);
  EXPECT_DOUBLE_EQ(factor, 1);
}

TEST(FormatSettings, LocalesGiveSeparatorsAndDateOrder) {
  const TVorlixFormatSettings german = CommaLocale();
  EXPECT_EQ(german.DecimalSeparator, u',');
  EXPECT_EQ(german.ThousandSeparator, u'.');
  EXPECT_EQ(german.DateSeparator, u'.');
  EXPECT_EQ(german.DateOrderFormat, QStringLiteral("DD/MM/YYYY"));
  EXPECT_EQ(german.LongMonthNames[2], QStringLiteral("März"));

  const TVorlixFormatSettings us =
      FormatSettingsFromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(us.DateSeparator, u'/');
  EXPECT_EQ(us.DateOrderFormat, QStringLiteral("MM/DD/YYYY"));
  EXPECT_EQ(us.LongDayNames[0], QStringLiteral("Sunday"));

  EXPECT_EQ(DateOrderOfFormat(QStringLiteral("yyyy-MM-dd")),
            (TDateOrder{TDatePart::Year, TDatePart::Month, TDatePart::Day}));
  // Positions the format leaves open keep day, month, year.
  EXPECT_EQ(DateOrderOfFormat(QStringLiteral("mm")),
            (TDateOrder{TDatePart::Month, TDatePart::Month, TDatePart::Year}));
}

TEST(FormatSettings, InitDateOrderMakesFourDigitYearsTheShortFormat) {
  TFormatSettingsScope scope(
      FormatSettingsFromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
  InitDateOrder();
  EXPECT_EQ(FormatSettings()->ShortDateFormat, QStringLiteral("MM/DD/YYYY"));
  double date = 0;
  ASSERT_TRUE(TryEncodeDate(2021, 3, 5, date));
  EXPECT_EQ(FormatDateTime(QStringLiteral("ddddd"), date), QStringLiteral("03/05/2021"));
}

TEST(FormatSettings, LocalizeKeepsNamesWithoutTableText) {
  TFormatSettingsScope scope(PointLocale());
  LocalizeFormatSettings();
  for (const QString& name : FormatSettings()->LongMonthNames)
    EXPECT_FALSE(name.isEmpty());
}

TEST(FormatSettings, FormatRoutineFollowsTheSeparators) {
  {
    TFormatSettingsScope comma(CommaLocale());
    EXPECT_EQ(Format(QStringLiteral("%.2f|%n"), {1.5, 1234.5}), QStringLiteral("1,50|1.234,50"));
  }
  TFormatSettingsScope point(PointLocale());
  EXPECT_EQ(Format(QStringLiteral("%.2f|%n"), {1.5, 1234.5}), QStringLiteral("1.50|1,234.50"));
}

TEST(FormatSettings, ReadersSeeWholeSnapshotsWhileTheyChange) {
  TFormatSettingsScope scope(PointLocale());
  const TVorlixFormatSettings point = PointLocale();
  const TVorlixFormatSettings comma = CommaLocale();
  std::atomic<bool> stop{false};
  std::atomic<int> torn{0};
  std::thread reader([&] {
    while (!stop.load()) {
      const auto settings = FormatSettings();
      // Both separators come from the same snapshot.
      if (settings->DecimalSeparator == settings->ThousandSeparator) ++torn;
      const QString text = FloatToGroupedText(1234.5, 1);
      if (text != QStringLiteral("1,234.5") && text != QStringLiteral("1.234,5")) ++torn;
    }
  });
  for (int i = 0; i < 2000; ++i)
    SetFormatSettings(i % 2 ? point : comma);
  stop = true;
  reader.join();
  EXPECT_EQ(torn.load(), 0);
}
