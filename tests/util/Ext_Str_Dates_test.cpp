#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"
#include "util/VorlixFormatSettings.h"

#include "VorlixTestSupport.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include <functional>
#include <utility>

#include <cmath>
#include <limits>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

double Date(int AYear, int AMonth, int ADay) {
  double date = 0;
  EXPECT_TRUE(TryEncodeDate(AYear, AMonth, ADay, date));
  return date;
}

double Time(int AHour, int AMinute, int ASecond = 0, int AMilliSecond = 0) {
  double time = 0;
  EXPECT_TRUE(TryEncodeTime(AHour, AMinute, ASecond, AMilliSecond, time));
  return time;
}

QString Q(const char* AText) {
  return QString::fromUtf8(AText);
}

const double March5 = 44260; // 5 March 2021

} // namespace

TEST(DateTexts, CalendarArithmetic) {
  EXPECT_DOUBLE_EQ(Date(1899, 12, 30), 0);
  EXPECT_DOUBLE_EQ(Date(2021, 3, 5), March5);
  EXPECT_DOUBLE_EQ(Date(1899, 12, 29), -1);
  double value = 0;
  EXPECT_FALSE(TryEncodeDate(2021, 2, 29, value));
  EXPECT_FALSE(TryEncodeDate(0, 1, 1, value));
  EXPECT_FALSE(TryEncodeDate(10000, 1, 1, value));
  EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, value));
  EXPECT_FALSE(TryEncodeTime(0, 0, 0, 1000, value));

  int y, m, d, h, n, s, z;
  // Before day 0 the time of day is still the positive fraction.
  ASSERT_TRUE(TryDecodeDateTime(-1.25, y, m, d, h, n, s, z));
  EXPECT_EQ(QList<int>({y, m, d, h, n}), QList<int>({1899, 12, 29, 6, 0}));
  EXPECT_DOUBLE_EQ(ComposeDateTime(-1, 0.25), -1.25);
  EXPECT_FALSE(TryDecodeDateTime(NaN, y, m, d, h, n, s, z));
  EXPECT_FALSE(TryDecodeDateTime(1e12, y, m, d, h, n, s, z));

  EXPECT_DOUBLE_EQ(EasterSunday(2024), Date(2024, 3, 31));
  EXPECT_DOUBLE_EQ(EasterSunday(2025), Date(2025, 4, 20));
  EXPECT_DOUBLE_EQ(EasterSunday(2000), Date(2000, 4, 23));

  int year = 0;
  int month = 0;
  GetPeriodYearMonth(Date(2021, 1, 15), 11, year, month);
  EXPECT_EQ(year, 2020);
  EXPECT_EQ(month, 3);
  GetPeriodYearMonth(Date(2021, 1, 15), 1, year, month);
  EXPECT_EQ(year, 2021);
  EXPECT_EQ(month, 1);
  GetPeriodYearMonth(Date(2021, 11, 1), 11, year, month);
  EXPECT_EQ(year, 2021);
  EXPECT_EQ(month, 1);
}

TEST(DateTexts, CanonicalWritersIgnoreTheLocale) {
  TFormatSettingsScope us(UsLocale());
  const double stamp = March5 + Time(14, 7, 5, 123);
  struct TCase {
    QString Actual;
    const char* Expected;
  };
  const TCase cases[] = {
      {FormatDateDMY(March5), "05.03.2021"},
      {FormatDateDMY(0), ""},
      {FormatDateDMY(NaN), ""},
      {FormatDateDMY(std::numeric_limits<double>::infinity()), ""},
      {FormatTimestampDMY(stamp), "05.03.2021 14:07:05.123"},
      {FormatTimestampDMY(0), ""},
      {FormatDateTimeDMYHM(stamp), "05.03.2021 14:07"},
      {FormatDateTimeDMYHM(-1.25), "29.12.1899 06:00"},
      {FormatTimeHMSZ(0), "00:00:00.000"},
      {FormatTimeHMSZ(NaN), ""},
      {FormatTimeHMSZ(stamp), "14:07:05.123"},
      {FormatTimeHM(NaN), ""},
      {FormatTimeHM(stamp), "14:07"},
      {FormatTimestampYMD(stamp), "2021-03-05 14:07:05.123"},
      {FormatTimeOfDay(stamp), "14:07:05.123"},
      // A value a hair below midnight rounds to the next day, not to 23:59:60.
      {FormatTimestampDMY(March5 + 0.99999999999), "06.03.2021 00:00:00.000"},
      {DateToYYYYMMDD(March5, true), "'20210305'"},
      {DateToYYYYMMDD(March5, false), "20210305"},
      {DateToYYYYMMDD(NaN, true), ""},
      {SecondsToDurationText(3725), " 1h 2min 5s"},
      {SecondsToDurationText(86400), " 1d"},
      {SecondsToDurationText(90061), " 1d 1h 1min 1s"},
      {SecondsToDurationText(0), ""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(c.Actual, Q(c.Expected)) << c.Expected << " got " << c.Actual.toStdString();
}

TEST(DateTexts, OrderedTextsFollowTheLocale) {
  {
    TFormatSettingsScope us(UsLocale());
    EXPECT_EQ(DateToOrderedText(March5), QStringLiteral("03/05/2021"));
    EXPECT_EQ(DateToOrderedText(NaN), QStringLiteral("  /  /    "));
    EXPECT_EQ(DateTimeToText(March5 + Time(9, 5)), QStringLiteral("03/05/2021 09:05"));
    EXPECT_DOUBLE_EQ(TextToDateLocalOrder(QStringLiteral("03/05/2021")), March5);
    EXPECT_DOUBLE_EQ(TextToDateTimeOrdered(QStringLiteral("03/05/2021 14:07")),
                     March5 + Time(14, 7));
    EXPECT_DOUBLE_EQ(TextToDateTimeOrdered(QStringLiteral("03/05/2021 25:07")), 0);
    EXPECT_EQ(DMYToOrderedText(QStringLiteral("05.03.2021")), QStringLiteral("03/05/2021"));
    EXPECT_EQ(DMYToOrderedText(QString()), QString());
    EXPECT_EQ(DMYToOrderedTextUnchecked(QString()), QStringLiteral("12/30/1899"));
    EXPECT_EQ(OrderedDateToDMY(QStringLiteral("03/05/2021")), QStringLiteral("05.03.2021"));
    EXPECT_EQ(OrderedDateToDMY(QStringLiteral("13/45/2021")), QString());
    EXPECT_EQ(OrderedDateToDMYOrEmpty(QStringLiteral("03/05/2021")), QStringLiteral("05.03.2021"));
    EXPECT_EQ(OrderedDateTimeToDMY(QStringLiteral("03/05/2021 2:07 PM")),
              QStringLiteral("05.03.2021 14:07:00.000"));
    EXPECT_EQ(OrderedDateTimeToDMY(QStringLiteral("03/05/2021")), QStringLiteral("05.03.2021"));
    EXPECT_EQ(LocaleDateToDMY(QStringLiteral("3/5/2021")), QStringLiteral("05.03.2021"));
    EXPECT_EQ(LocaleDateToDMY(QStringLiteral("2021-03-05")), QStringLiteral("2021-03-05"));
    EXPECT_EQ(LocaleDateTimeToDMY(QStringLiteral("3/5/2021 14:00")),
              QStringLiteral("05.03.2021 14:00"));
    EXPECT_EQ(TimestampDMYToOrderedText(QStringLiteral("05.03.2021 14:07:05"), false),
              QStringLiteral("03/05/2021 2:07 PM"));
  }
  TFormatSettingsScope german(CommaLocale());
  EXPECT_EQ(DateToOrderedText(March5), QStringLiteral("05.03.2021"));
  EXPECT_EQ(LocaleDateToDMY(QStringLiteral("5.3.21")), QStringLiteral("05.03.2021"));
  EXPECT_EQ(LocaleDateToDMY(QStringLiteral("31.2.2021")), QStringLiteral("31.2.2021"));
  EXPECT_EQ(LocaleDateToDMY(QStringLiteral("abc")), QStringLiteral("abc"));
  EXPECT_EQ(OrderedDateTimeToDMY(QStringLiteral("05.03.2021 14:07:30")),
            QStringLiteral("05.03.2021 14:07:30.000"));
  EXPECT_EQ(TimestampDMYToOrderedText(QStringLiteral("05.03.2021 14:07:05"), true),
            QStringLiteral("05.03.2021 14:07:05"));
  EXPECT_THROW(TimestampDMYToOrderedText(QStringLiteral("31.02.2021"), true), EConvertError);
}

TEST(DateTexts, FixedPositionReaders) {
  EXPECT_DOUBLE_EQ(TextToDateDMY(QStringLiteral("05.03.2021")), March5);
  EXPECT_DOUBLE_EQ(TextToDateDMY(QStringLiteral("31.02.2020")), 0);
  EXPECT_DOUBLE_EQ(TextToDateDMY(QStringLiteral("1.5.2020")), 0);
  EXPECT_DOUBLE_EQ(TextToDateDMY(QString()), 0);

  EXPECT_DOUBLE_EQ(TextToTimestampDMY(QStringLiteral("05.03.2021")), March5);
  EXPECT_DOUBLE_EQ(TextToTimestampDMY(QStringLiteral("05.03.2021 14:07")), March5 + Time(14, 7));
  EXPECT_DOUBLE_EQ(TextToTimestampDMY(QStringLiteral("05.03.2021 14:07:05.250")),
                   March5 + Time(14, 7, 5, 250));
  EXPECT_DOUBLE_EQ(TextToTimestampDMY(QString()), 0);
  EXPECT_THROW(TextToTimestampDMY(QStringLiteral("31.02.2021")), EConvertError);
  EXPECT_THROW(TextToTimestampDMY(QStringLiteral("05.03.2021 25:00")), EConvertError);

  EXPECT_DOUBLE_EQ(TextToTimeHMS(QStringLiteral("12:30:15.250")), Time(12, 30, 15, 250));
  EXPECT_DOUBLE_EQ(TextToTimeHMS(QStringLiteral("12:30")), Time(12, 30));
  EXPECT_THROW(TextToTimeHMS(QStringLiteral("24:00")), EConvertError);

  EXPECT_DOUBLE_EQ(TextToDateTimeYMD(QStringLiteral("2021-03-05 14:07:05")),
                   March5 + Time(14, 7, 5));
  EXPECT_DOUBLE_EQ(TextToDateTimeYMD(QStringLiteral("2021-02-30 00:00:00")), 0);

  EXPECT_DOUBLE_EQ(YYYYMMDDToDate(QStringLiteral("'20210305'")), March5);
  EXPECT_DOUBLE_EQ(YYYYMMDDToDate(QStringLiteral("20210305")), March5);
  EXPECT_DOUBLE_EQ(YYYYMMDDToDate(QStringLiteral("2021030x")), 0);
  EXPECT_DOUBLE_EQ(YYYYMMDDToDate(QStringLiteral("20210230")), 0);

  EXPECT_DOUBLE_EQ(AddTimeText(March5, QStringLiteral("14:07")), March5 + Time(14, 7));
  EXPECT_DOUBLE_EQ(AddTimeText(March5, QStringLiteral("1x:07")), March5);
  EXPECT_DOUBLE_EQ(AddTimeText(March5, QStringLiteral("24:00")), March5);
  EXPECT_DOUBLE_EQ(TruncateToMinute(March5 + Time(14, 7, 59, 999)), March5 + Time(14, 7));
  EXPECT_TRUE(std::isnan(TruncateToMinute(NaN)));

  struct TCase {
    const char* Input;
    const char* Expected;
  };
  const TCase compact[] = {{"0503", "05.03."},       {"311299", "31.12.1999"},
                           {"010119", "01.01.2019"}, {"010120", "01.01.1920"},
                           {"0101ab", "01.01.ab"},   {"05032021", "05.03.2021"}};
  for (const TCase& c : compact)
    EXPECT_EQ(CompactDateToDMY(Q(c.Input)), Q(c.Expected)) << c.Input;
  EXPECT_EQ(DateTextToSortable(QStringLiteral("05.03.2021"), QString()),
            QStringLiteral("20210305 00:00"));
  EXPECT_EQ(DateTextToSortable(QStringLiteral("05.03.2021"), QStringLiteral("14:07")),
            QStringLiteral("20210305 14:07"));
}

TEST(DateTexts, ISO8601AndNumberOrDate) {
  struct TCase {
    const char* Input;
    bool Ok;
    double Expected;
  };
  const TCase cases[] = {
      {"2021-03-05", true, March5},
      {"20210305", true, March5},
      {"2021-03-05T14:07:00", true, March5 + 14.0 / 24 + 7.0 / 1440},
      {"2021-03-05T14:07:00Z", true, March5 + 14.0 / 24 + 7.0 / 1440},
      {"2021-03-05T14:07:00+02:00", true, March5 + 12.0 / 24 + 7.0 / 1440},
      {"2021-03-05T23:30:00-01:00", true, March5 + 1 + 0.5 / 24},
      {"2021-03-05T14:07:00.5", true, March5 + 14.0 / 24 + 7.0 / 1440 + 0.5 / 86400},
      {"20210305T140700", true, March5 + 14.0 / 24 + 7.0 / 1440},
      {"2021-03-05T14", true, March5 + 14.0 / 24},
      {"2021-02-30", false, 0},
      {"2021-03-05T25:00", false, 0},
      {"2021-03-05T14:07:00+", false, 0},
      {"05.03.2021", false, 0},
      {"", false, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Input);
    bool ok = !c.Ok;
    const double value = TryISO8601ToDate(Q(c.Input), ok);
    EXPECT_EQ(ok, c.Ok);
    EXPECT_NEAR(value, c.Expected, 1e-9);
  }
  EXPECT_DOUBLE_EQ(TextToNumberOrDate(QStringLiteral("1,5")), 1.5);
  EXPECT_DOUBLE_EQ(TextToNumberOrDate(QStringLiteral("2021-03-05")), March5);
  EXPECT_DOUBLE_EQ(TextToNumberOrDate(QStringLiteral("05.03.2021")), March5);
  EXPECT_DOUBLE_EQ(TextToNumberOrDate(QStringLiteral("31.02.2021")), 0);
}

TEST(DateTexts, StoredFormats) {
  TFormatSettingsScope german(CommaLocale());
  struct TCase {
    const char* Text;
    const char* Format;
    const char* Expected;
  };
  const TCase dmy[] = {
      {"31.12.2020", "yyyymmdd", "20201231"},
      {"31.12.2020", "DD/MM/YYYY", "31/12/2020"},
      {"31.12.2020", "#MM/DD/YYYY#", "#12/31/2020#"},
      {"31.12.2020", "'yyyymmdd'", "'20201231'"},
      {"31.12.2020", "'dd''mm'", "'31''12'"},
      {"31.12.2020", "dd-mm-yy", "31-12-20"},
      {"31.12.2020", "d.m.yyyy", "31.12.2020"},
      {"05.03.2021", "d/m/yy", "5/3/21"},
      {"05.03.2021", "dddd, d. mmmm yyyy", "Freitag, 5. März 2021"},
      {"31.12.2020", "numeric", "44196"},
      {"31.02.2020", "yyyymmdd", ""},
      {"", "yyyymmdd", ""},
      {"31.12.2020", "y", ""},
  };
  for (const TCase& c : dmy)
    EXPECT_EQ(FormatDMYText(Q(c.Text), Q(c.Format)), Q(c.Expected)) << c.Format;
  EXPECT_EQ(FormatDateTextBySpec(QStringLiteral("05.03.2021"), QString()),
            QStringLiteral("05.03.2021"));
  EXPECT_EQ(FormatDateTextBySpec(QStringLiteral("05.03.2021"), QStringLiteral("yyyy")),
            QStringLiteral("2021"));

  const QString stamp = QStringLiteral("05.03.2021 14:07:05.123");
  EXPECT_EQ(FormatTimestampDMYText(stamp, QStringLiteral("yyyymmddhhmmss")),
            QStringLiteral("20210305140705"));
  EXPECT_EQ(FormatTimestampDMYText(stamp, QStringLiteral("hh:nn:ss.zzz")),
            QStringLiteral("14:07:05.123"));
  EXPECT_EQ(FormatTimestampDMYText(stamp, QStringLiteral("h 'Uhr' n")), QStringLiteral("14 Uhr 7"));
  EXPECT_EQ(FormatTimestampDMYText(stamp, QStringLiteral("hh:mm am/pm")),
            QStringLiteral("02:07 pm"));
  EXPECT_EQ(FormatTimestampDMYText(stamp, QStringLiteral("dd/mm/yyyy")),
            QStringLiteral("05.03.2021"));
  EXPECT_EQ(FormatTimestampDMYText(stamp, QString()), stamp);
  EXPECT_EQ(FormatTimestampDMYText(QString(), QStringLiteral("yyyymmdd")), QString());
  EXPECT_THROW(
      FormatTimestampDMYText(QStringLiteral("31.02.2021 00:00"), QStringLiteral("yyyymmdd")),
      EConvertError);

  EXPECT_EQ(FormatTimeTextBySpec(QStringLiteral("14:07"), QStringLiteral("hh.nn")),
            QStringLiteral("14.07"));
  EXPECT_EQ(FormatTimeTextBySpec(QStringLiteral("xx"), QString()), QStringLiteral("xx"));
  EXPECT_THROW(FormatTimeTextBySpec(QStringLiteral("xx"), QStringLiteral("hh")), EConvertError);
}

TEST(DateTexts, DatesReadByFormat) {
  EXPECT_DOUBLE_EQ(
      TextToDateByFormat(QStringLiteral("2021/03/05"), QStringLiteral("yyyy/mm/dd"), u'/'), March5);
  EXPECT_DOUBLE_EQ(
      TextToDateByFormat(QStringLiteral("3-5-2021"), QStringLiteral("MM-DD-YYYY"), u'-'), March5);
  EXPECT_DOUBLE_EQ(TextToDateByFormat(QStringLiteral("20210305"), QStringLiteral("yyyymmdd"), u'.'),
                   March5);
  try {
    TextToDateByFormat(QStringLiteral("2021-13-05"), QStringLiteral("yyyy-mm-dd"), u'-');
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("'2021-13-05' is not a valid date"));
  }
  EXPECT_EQ(FormattedDateToDMY(QStringLiteral("x"), QStringLiteral("dd.mm.yyyy"), u'.'), QString());
  EXPECT_EQ(GetFormatDateSeparator(QStringLiteral("MM/DD/YYYY")), u'/');
  EXPECT_EQ(GetFormatDateSeparator(QStringLiteral("YYYY-MM-DD")), u'-');
  EXPECT_EQ(GetFormatDateSeparator(QStringLiteral("YYYYMMDD")), u'.');
  EXPECT_EQ(DateTextToDMYByFormat(QStringLiteral("12/31/2020"), QStringLiteral("MM/DD/YYYY")),
            QStringLiteral("31.12.2020"));
  EXPECT_EQ(DateTextToDMYByFormat(QStringLiteral("x"), QStringLiteral("MM/DD/YYYY")), QString());
  EXPECT_EQ(DateTextToDMYByFormat(QStringLiteral("x"), QString()), QStringLiteral("x"));

  struct TCase {
    const char* Text;
    bool WithTime;
    const char* Expected;
  };
  const TCase normalize[] = {
      {"12/31/2020 14:07", true, "31.12.2020 14:07:00.000"},
      {"12/31/2020 14:07", false, "31.12.2020"},
      {"12/31/2020 25:07", true, "31.12.2020 00:00:00.000"},
      {"12/31/2020", true, "31.12.2020 00:00:00.000"},
      {"", true, ""},
  };
  for (const TCase& c : normalize)
    EXPECT_EQ(NormalizeDateTimeText(Q(c.Text), QStringLiteral("MM/DD/YYYY"), c.WithTime),
              Q(c.Expected))
        << c.Text;
}

// A format that names a part twice cannot be read; each entry point says so
// instead of reading past the parts of the text.
TEST(DateTexts, FormatNamingAPartTwiceIsAnError) {
  using TEntry = std::function<void(const QString&, const QString&)>;
  const std::pair<const char*, TEntry> entries[] = {
      {"TextToDateByFormat",
       [](const QString& T, const QString& F) { TextToDateByFormat(T, F, u'.'); }},
      {"FormattedDateToDMY",
       [](const QString& T, const QString& F) { FormattedDateToDMY(T, F, u'.'); }},
      {"DateTextToDMYByFormat",
       [](const QString& T, const QString& F) { DateTextToDMYByFormat(T, F); }},
      {"NormalizeDateTimeText",
       [](const QString& T, const QString& F) { NormalizeDateTimeText(T, F, true); }},
  };
  const std::pair<const char*, const char*> cases[] = {
      {"1.1", "d.m.d"}, {"1.1.1", "d.m.d"}, {"1", "d.m.d"}, {"1.1", "mm.mm.yyyy"},
      {"2021.1.2021", "yyyy.m.yy"}, {"010203", "ddmmdd"},
  };
  for (const auto& [name, entry] : entries) {
    for (const auto& [text, format] : cases) {
      try {
        entry(Q(text), Q(format));
        ADD_FAILURE() << name << " accepted " << format;
      } catch (const EVorlixError& E) {
        EXPECT_EQ(E.VDError(), 11165) << name << " " << format;
        EXPECT_TRUE(E.Message().contains(Q(format))) << E.Message().toStdString();
      }
    }
  }
  // Leaving the year out is no fault: the current year stands in.
  EXPECT_DOUBLE_EQ(TextToDateByFormat(QStringLiteral("1.2"), QStringLiteral("d.m"), u'.'),
                   Date(QDate::currentDate().year(), 2, 1));
  EXPECT_EQ(NormalizeDateTimeText(QStringLiteral("2/1"), QStringLiteral("m/d"), false),
            QStringLiteral("01.02.") + QString::number(QDate::currentDate().year()));
}

TEST(DateTexts, Checks) {
  struct TCase {
    const char* Text;
    bool Valid;
  };
  const TCase dates[] = {{"", true},
                         {"5.3.21", true},
                         {"05.03.2021", true},
                         {"2021-03-05", false},
                         {"31.02.2021", false},
                         {"5.3.", false},
                         {"a.b.c", false}};
  for (const TCase& c : dates)
    EXPECT_EQ(IsDateTextValid(Q(c.Text)), c.Valid) << c.Text;
  const TCase times[] = {{"", true},       {"07:05", true},  {"07:05:30.250", true},
                         {"24:00", false}, {"12:3x", false}, {"07:05:6x", false},
                         {"07:60", false}, {"7:05", false}};
  for (const TCase& c : times)
    EXPECT_EQ(IsTimeTextValid(Q(c.Text)), c.Valid) << c.Text;
  EXPECT_TRUE(IsTimestampTextValid(QString()));
  EXPECT_TRUE(IsTimestampTextValid(QStringLiteral("05.03.2021 07:05")));
  EXPECT_TRUE(IsTimestampTextValid(QStringLiteral("05.03.2021")));
  EXPECT_FALSE(IsTimestampTextValid(QStringLiteral("05.03.2021 25:00")));
  EXPECT_FALSE(IsTimestampTextValid(QStringLiteral("30.02.2021 07:00")));
}

TEST(DateTexts, FormatDateTimeSpecifiers) {
  TFormatSettingsScope us(UsLocale());
  const double x = March5 + Time(0, 9, 3, 7);
  struct TCase {
    const char* Format;
    const char* Expected;
  };
  const TCase cases[] = {
      {"d/m/yy", "5/3/21"},         {"ddd dddd mmm mmmm", "Fri Friday Mar March"},
      {"h:n:s.z", "0:9:3.7"},       {"hh:mm:ss.zzz", "00:09:03.007"},
      {"h:nn a/p", "12:09 a"},      {"h:nn AM/PM", "12:09 AM"},
      {"h:nn ampm", "12:09 AM"},    {"\"day\" d", "day 5"},
      {"yyyy-mm-dd", "2021-03-05"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(FormatDateTime(Q(c.Format), x), Q(c.Expected)) << c.Format;
  EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy"), NaN), QString());
}
