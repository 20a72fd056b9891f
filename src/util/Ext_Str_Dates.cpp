// Date and time texts of Ext_Str. Stored texts are always "dd.mm.yyyy" and
// "dd.mm.yyyy hh:nn:ss.zzz"; only what the user sees or types follows the
// locale, whose settings are read from one snapshot per conversion.
#include "util/Ext_Str_Numbers.h"

#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"
#include "util/VorlixFormatSettings.h"

#include <cmath>

#include <QDate>
#include <QDateTime>

namespace {

constexpr qint64 MSecsPerDay = 86400000;
// Julian day number of 30 December 1899, day 0 of a date-time value.
constexpr qint64 DateDelta = 2415019;
// Two-digit years fall into the 100 years that begin 50 years before today.
constexpr int TwoDigitYearCenturyWindow = 50;

struct TDateTimeParts {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int MilliSecond = 0;
};

bool Decode(double X, TDateTimeParts& AParts) {
  return TryDecodeDateTime(X, AParts.Year, AParts.Month, AParts.Day, AParts.Hour, AParts.Minute,
                           AParts.Second, AParts.MilliSecond);
}

QString DMYText(const TDateTimeParts& P) {
  return IntToZeroPadded(P.Day, 2) + u'.' + IntToZeroPadded(P.Month, 2) + u'.' +
         IntToZeroPadded(P.Year, 4);
}

QString HMSZText(const TDateTimeParts& P) {
  return IntToZeroPadded(P.Hour, 2) + u':' + IntToZeroPadded(P.Minute, 2) + u':' +
         IntToZeroPadded(P.Second, 2) + u'.' + IntToZeroPadded(P.MilliSecond, 3);
}

QString HMText(const TDateTimeParts& P) {
  return IntToZeroPadded(P.Hour, 2) + u':' + IntToZeroPadded(P.Minute, 2);
}

// The part at 1-based APosition, ALength characters long (shorter at the end).
QStringView PartAt(const QString& AText, int APosition, int ALength) {
  if (APosition - 1 >= AText.size()) return {};
  return QStringView(AText).mid(APosition - 1, ALength);
}

// Reading loosely: as far as the part holds digits after blanks and a sign; 0
// for a part without a leading digit.
int ReadLoose(QStringView APart) {
  qsizetype i = 0;
  while (i < APart.size() && APart.at(i) == u' ')
    ++i;
  bool negative = false;
  if (i < APart.size() && (APart.at(i) == u'+' || APart.at(i) == u'-')) {
    negative = APart.at(i) == u'-';
    ++i;
  }
  int value = 0;
  for (; i < APart.size() && IsAsciiDigit(APart.at(i)); ++i)
    value = value * 10 + (APart.at(i).unicode() - u'0');
  return negative ? -value : value;
}

// Reading strictly: the part must be a whole integer.
bool ReadStrict(QStringView APart, int& AValue) {
  qint32 value = 0;
  if (!TryTextToInt(APart.toString(), value)) return false;
  AValue = value;
  return true;
}

int ReadStrictOrZero(QStringView APart) {
  int value = 0;
  return ReadStrict(APart, value) ? value : 0;
}

bool TryEncodeDateTime(const TDateTimeParts& P, double& AValue) {
  double date = 0.0;
  double time = 0.0;
  if (!TryEncodeDate(P.Year, P.Month, P.Day, date)) return false;
  if (!TryEncodeTime(P.Hour, P.Minute, P.Second, P.MilliSecond, time)) return false;
  AValue = ComposeDateTime(date, time);
  return true;
}

bool TryTextToDateDMY(const QString& AText, double& ADate) {
  return TryEncodeDate(ReadLoose(PartAt(AText, 7, 4)), ReadLoose(PartAt(AText, 4, 2)),
                       ReadLoose(PartAt(AText, 1, 2)), ADate);
}

int WidenTwoDigitYear(int AYear) {
  const int windowStart = QDate::currentDate().year() - TwoDigitYearCenturyWindow;
  int year = AYear + windowStart / 100 * 100;
  if (year < windowStart) year += 100;
  return year;
}

// A date the way the run-time library reads short dates: numbers separated by
// ASeparator in AOrder, one or two digits for day and month, up to four for the
// year (two digits widened); a missing year is the current one.
bool TryReadDate(const QString& AText, const TDateOrder& AOrder, QChar ASeparator, double& ADate) {
  const QStringList parts = TrimBlanks(AText).split(ASeparator);
  if (parts.size() < 2 || parts.size() > 3) return false;
  const bool hasYear = parts.size() == 3;
  int day = 0;
  int month = 0;
  int year = QDate::currentDate().year();
  qsizetype next = 0;
  for (const TDatePart part : AOrder) {
    if (part == TDatePart::Year && !hasYear) continue;
    const QString item = parts.at(next++).trimmed();
    const qsizetype maxDigits = part == TDatePart::Year ? 4 : 2;
    if (item.isEmpty() || item.size() > maxDigits) return false;
    for (const QChar c : item)
      if (c.unicode() < u'0' || c.unicode() > u'9') return false;
    const int value = item.toInt();
    switch (part) {
    case TDatePart::Day:
      day = value;
      break;
    case TDatePart::Month:
      month = value;
      break;
    case TDatePart::Year:
      year = item.size() <= 2 ? WidenTwoDigitYear(value) : value;
      break;
    }
  }
  return TryEncodeDate(year, month, day, ADate);
}

// A time the way the run-time library reads it with the locale's settings:
// hour and minute, optional seconds and milliseconds, an optional am/pm mark.
bool TryReadLocaleTime(const QString& AText, const TVorlixFormatSettings& S, double& ATime) {
  QString text = TrimBlanks(AText);
  int pmShift = -1; // -1 no mark, 0 am, 12 pm
  auto takeMark = [&](const QString& AMark, int AShift) {
    if (AMark.isEmpty() || pmShift >= 0) return;
    if (text.endsWith(AMark, Qt::CaseInsensitive)) {
      text.chop(AMark.size());
      pmShift = AShift;
    } else if (text.startsWith(AMark, Qt::CaseInsensitive)) {
      text.remove(0, AMark.size());
      pmShift = AShift;
    }
  };
  takeMark(S.TimeAMString, 0);
  takeMark(S.TimePMString, 12);
  takeMark(QStringLiteral("AM"), 0);
  takeMark(QStringLiteral("PM"), 12);
  text = TrimBlanks(text);
  const QStringList parts = text.split(S.TimeSeparator);
  if (parts.size() < 2 || parts.size() > 3) return false;
  int values[4] = {0, 0, 0, 0};
  for (qsizetype i = 0; i < parts.size(); ++i) {
    QString item = parts.at(i).trimmed();
    if (i == 2) {
      qsizetype point = item.indexOf(u'.');
      if (point < 0) point = item.indexOf(S.DecimalSeparator);
      if (point >= 0) {
        const QString fraction = item.mid(point + 1);
        if (fraction.isEmpty() || fraction.size() > 3) return false;
        for (const QChar c : fraction)
          if (c.unicode() < u'0' || c.unicode() > u'9') return false;
        values[3] = fraction.leftJustified(3, u'0').toInt();
        item.truncate(point);
      }
    }
    if (item.isEmpty() || item.size() > 2) return false;
    for (const QChar c : item)
      if (c.unicode() < u'0' || c.unicode() > u'9') return false;
    values[i] = item.toInt();
  }
  if (pmShift >= 0) {
    if (values[0] < 1 || values[0] > 12) return false;
    values[0] = values[0] % 12 + pmShift;
  }
  return TryEncodeTime(values[0], values[1], values[2], values[3], ATime);
}

[[noreturn]] void RaiseDateEncode() {
  throw EConvertError(QStringLiteral("Invalid argument to date encode"));
}

[[noreturn]] void RaiseTimeEncode() {
  throw EConvertError(QStringLiteral("Invalid argument to time encode"));
}

// Counts the run of AChar (either letter case) from AIndex.
int RunLength(const QString& AFormat, qsizetype AIndex) {
  const QChar upper = AFormat.at(AIndex).toUpper();
  qsizetype end = AIndex;
  while (end < AFormat.size() && AFormat.at(end).toUpper() == upper)
    ++end;
  return int(end - AIndex);
}

// Whether an am/pm mark follows before the next hour specifier.
bool UsesTwelveHourClock(const QString& AFormat, qsizetype AFrom) {
  QChar quote;
  for (qsizetype i = AFrom; i < AFormat.size(); ++i) {
    const QChar c = AFormat.at(i);
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      continue;
    }
    if (c == u'\'' || c == u'"') {
      quote = c;
      continue;
    }
    if (c == u'h' || c == u'H') return false;
    if (c == u'a' || c == u'A') {
      const QStringView rest = QStringView(AFormat).mid(i);
      if (rest.startsWith(u"am/pm", Qt::CaseInsensitive) ||
          rest.startsWith(u"a/p", Qt::CaseInsensitive) ||
          rest.startsWith(u"ampm", Qt::CaseInsensitive))
        return true;
    }
  }
  return false;
}

void AppendFormatted(QString& AResult, const QString& AFormat, const TDateTimeParts& P,
                     const TVorlixFormatSettings& S, int ADepth) {
  if (ADepth > 2) return;                                              // a format that names itself
  const int dayOfWeek = QDate(P.Year, P.Month, P.Day).dayOfWeek() % 7; // Sunday 0
  QChar lastToken;
  qsizetype i = 0;
  const qsizetype n = AFormat.size();
  while (i < n) {
    const QChar c = AFormat.at(i);
    QChar token = c.toUpper();
    if (token.unicode() >= u'A' && token.unicode() <= u'Z') {
      if (token == u'M' && lastToken == u'H') token = u'N';
      lastToken = token;
    }
    switch (token.unicode()) {
    case u'Y': {
      const int count = RunLength(AFormat, i);
      AResult += count <= 2 ? IntToZeroPadded(P.Year % 100, 2) : IntToZeroPadded(P.Year, 4);
      i += count;
      break;
    }
    case u'M': {
      const int count = RunLength(AFormat, i);
      if (count <= 2)
        AResult += count == 1 ? QString::number(P.Month) : IntToZeroPadded(P.Month, 2);
      else
        AResult += count == 3 ? S.ShortMonthNames[P.Month - 1] : S.LongMonthNames[P.Month - 1];
      i += count;
      break;
    }
    case u'D': {
      const int count = RunLength(AFormat, i);
      switch (count) {
      case 1:
        AResult += QString::number(P.Day);
        break;
      case 2:
        AResult += IntToZeroPadded(P.Day, 2);
        break;
      case 3:
        AResult += S.ShortDayNames[dayOfWeek];
        break;
      case 4:
        AResult += S.LongDayNames[dayOfWeek];
        break;
      case 5:
        AppendFormatted(AResult, S.ShortDateFormat, P, S, ADepth + 1);
        break;
      default:
        AppendFormatted(AResult, S.LongDateFormat, P, S, ADepth + 1);
        break;
      }
      i += count;
      break;
    }
    case u'H': {
      const int count = RunLength(AFormat, i);
      int hour = P.Hour;
      if (UsesTwelveHourClock(AFormat, i + count)) {
        hour %= 12;
        if (hour == 0) hour = 12;
      }
      AResult += count == 1 ? QString::number(hour) : IntToZeroPadded(hour, 2);
      i += count;
      break;
    }
    case u'N': {
      const int count = RunLength(AFormat, i);
      AResult += count == 1 ? QString::number(P.Minute) : IntToZeroPadded(P.Minute, 2);
      i += count;
      break;
    }
    case u'S': {
      const int count = RunLength(AFormat, i);
      AResult += count == 1 ? QString::number(P.Second) : IntToZeroPadded(P.Second, 2);
      i += count;
      break;
    }
    case u'Z': {
      const int count = RunLength(AFormat, i);
      AResult += count < 3 ? QString::number(P.MilliSecond) : IntToZeroPadded(P.MilliSecond, 3);
      i += count;
      break;
    }
    case u'T': {
      const int count = RunLength(AFormat, i);
      AppendFormatted(AResult, count == 1 ? S.ShortTimeFormat : S.LongTimeFormat, P, S, ADepth + 1);
      i += count;
      break;
    }
    case u'C': {
      AppendFormatted(AResult, S.ShortDateFormat, P, S, ADepth + 1);
      if (P.Hour != 0 || P.Minute != 0 || P.Second != 0 || P.MilliSecond != 0) {
        AResult += u' ';
        AppendFormatted(AResult, S.LongTimeFormat, P, S, ADepth + 1);
      }
      i += RunLength(AFormat, i);
      break;
    }
    case u'A': {
      const QStringView rest = QStringView(AFormat).mid(i);
      const bool pm = P.Hour >= 12;
      if (rest.startsWith(u"am/pm", Qt::CaseInsensitive)) {
        const QString mark = pm ? QStringLiteral("pm") : QStringLiteral("am");
        AResult += c.isUpper() ? mark.toUpper() : mark;
        i += 5;
      } else if (rest.startsWith(u"a/p", Qt::CaseInsensitive)) {
        const QString mark = pm ? QStringLiteral("p") : QStringLiteral("a");
        AResult += c.isUpper() ? mark.toUpper() : mark;
        i += 3;
      } else if (rest.startsWith(u"ampm", Qt::CaseInsensitive)) {
        AResult += pm ? S.TimePMString : S.TimeAMString;
        i += 4;
      } else {
        AResult += c;
        ++i;
      }
      break;
    }
    case u'/':
      if (!S.DateSeparator.isNull()) AResult += S.DateSeparator;
      ++i;
      break;
    case u':':
      if (!S.TimeSeparator.isNull()) AResult += S.TimeSeparator;
      ++i;
      break;
    case u'\'':
    case u'"': {
      const qsizetype close = AFormat.indexOf(c, i + 1);
      const qsizetype end = close < 0 ? n : close;
      AResult += AFormat.mid(i + 1, end - i - 1);
      i = end + 1;
      break;
    }
    default:
      AResult += c;
      ++i;
      break;
    }
  }
}

QString FormatDateTimeWith(const QString& AFormat, double X, const TVorlixFormatSettings& S) {
  TDateTimeParts parts;
  if (!Decode(X, parts)) return QString();
  QString result;
  AppendFormatted(result, AFormat, parts, S, 0);
  return result;
}

// The order of the letter runs of a format such as "yyyymmdd", with their widths.
bool TryReadCompactDate(const QString& AText, const QString& AFormat, double& ADate) {
  int day = 0;
  int month = 0;
  int year = 0;
  qsizetype pos = 0;
  for (qsizetype i = 0; i < AFormat.size();) {
    const int count = RunLength(AFormat, i);
    const QChar kind = AFormat.at(i).toUpper();
    if (pos + count > AText.size()) return false;
    const QString item = AText.mid(pos, count);
    for (const QChar c : item)
      if (c.unicode() < u'0' || c.unicode() > u'9') return false;
    const int value = item.toInt();
    if (kind == u'D')
      day = value;
    else if (kind == u'M')
      month = value;
    else if (kind == u'Y')
      year = count <= 2 ? WidenTwoDigitYear(value) : value;
    else
      return false;
    pos += count;
    i += count;
  }
  return pos == AText.size() && TryEncodeDate(year, month, day, ADate);
}

bool IsLettersOnly(const QString& AText) {
  for (const QChar c : AText) {
    const QChar u = c.toUpper();
    if (u != u'D' && u != u'M' && u != u'Y') return false;
  }
  return !AText.isEmpty();
}

// A format whose letter runs name day, month or year twice (such as "d.m.d")
// leaves a part unread and would read beyond the parts of the text.
void CheckDateFormatUsable(const QString& ADateFormat) {
  const TDateOrder order = DateOrderOfFormat(ADateFormat);
  if (order[0] == order[1] || order[0] == order[2] || order[1] == order[2])
    throw EVorlixError::CreateResFmt(11165, {ADateFormat});
}

bool TryTextToDateByFormat(const QString& AText, const QString& ADateFormat, QChar ASeparator,
                           double& ADate) {
  CheckDateFormatUsable(ADateFormat);
  if (IsLettersOnly(ADateFormat)) return TryReadCompactDate(TrimBlanks(AText), ADateFormat, ADate);
  return TryReadDate(AText, DateOrderOfFormat(ADateFormat), ASeparator, ADate);
}

// ISO 8601: yyyy-mm-dd or yyyymmdd, optionally "T" (or a blank) and hh[:mm[:ss[.f]]]
// with an optional "Z" or offset.
bool ParseISO8601(const QString& AText, double& AValue) {
  const QString text = TrimBlanks(AText);
  qsizetype i = 0;
  auto digits = [&](int ACount, int& AValueOut) {
    if (i + ACount > text.size()) return false;
    int value = 0;
    for (int k = 0; k < ACount; ++k) {
      const QChar c = text.at(i + k);
      if (c.unicode() < u'0' || c.unicode() > u'9') return false;
      value = value * 10 + (c.unicode() - u'0');
    }
    AValueOut = value;
    i += ACount;
    return true;
  };
  auto accept = [&](QChar C) {
    if (i < text.size() && text.at(i) == C) {
      ++i;
      return true;
    }
    return false;
  };
  TDateTimeParts p;
  if (!digits(4, p.Year)) return false;
  const bool extended = accept(u'-');
  if (!digits(2, p.Month)) return false;
  if (extended && !accept(u'-')) return false;
  if (!digits(2, p.Day)) return false;
  int offsetMinutes = 0;
  if (i < text.size()) {
    if (!accept(u'T') && !accept(u't') && !accept(u' ')) return false;
    if (!digits(2, p.Hour)) return false;
    auto nextIsDigit = [&]() {
      return i < text.size() && text.at(i).unicode() >= u'0' && text.at(i).unicode() <= u'9';
    };
    const bool colon = accept(u':');
    if (colon || nextIsDigit()) {
      if (!digits(2, p.Minute)) return false;
      if (colon ? accept(u':') : nextIsDigit()) {
        if (!digits(2, p.Second)) return false;
        if (accept(u'.') || accept(u',')) {
          const qsizetype start = i;
          while (nextIsDigit())
            ++i;
          if (i == start) return false;
          p.MilliSecond = text.mid(start, i - start).left(3).leftJustified(3, u'0').toInt();
        }
      }
    }
    if (i < text.size()) {
      if (accept(u'Z') || accept(u'z')) {
        offsetMinutes = 0;
      } else if (text.at(i) == u'+' || text.at(i) == u'-') {
        const int sign = text.at(i) == u'-' ? -1 : 1;
        ++i;
        int hours = 0;
        int minutes = 0;
        if (!digits(2, hours)) return false;
        accept(u':');
        if (i < text.size() && !digits(2, minutes)) return false;
        if (hours > 23 || minutes > 59) return false;
        offsetMinutes = sign * (hours * 60 + minutes);
      }
      if (i != text.size()) return false;
    }
  }
  double value = 0.0;
  if (!TryEncodeDateTime(p, value)) return false;
  // The offset brings the written local time to UTC.
  AValue = value - double(offsetMinutes) / (24.0 * 60.0);
  return true;
}

} // namespace

// --- calendar ----------------------------------------------------------------

bool TryEncodeDate(int AYear, int AMonth, int ADay, double& ADate) {
  if (AYear < 1 || AYear > 9999) return false;
  const QDate date(AYear, AMonth, ADay);
  if (!date.isValid()) return false;
  ADate = double(date.toJulianDay() - DateDelta);
  return true;
}

bool TryEncodeTime(int AHour, int AMinute, int ASecond, int AMilliSecond, double& ATime) {
  if (AHour < 0 || AHour > 23 || AMinute < 0 || AMinute > 59 || ASecond < 0 || ASecond > 59 ||
      AMilliSecond < 0 || AMilliSecond > 999)
    return false;
  ATime = double(((qint64(AHour) * 60 + AMinute) * 60 + ASecond) * 1000 + AMilliSecond) /
          double(MSecsPerDay);
  return true;
}

double ComposeDateTime(double ADate, double ATime) {
  return ADate >= 0 ? ADate + ATime : ADate - ATime;
}

bool TryDecodeDateTime(double X, int& AYear, int& AMonth, int& ADay, int& AHour, int& AMinute,
                       int& ASecond, int& AMilliSecond) {
  // Beyond year 9999 in either direction the value is no date.
  if (!std::isfinite(X) || std::fabs(X) > 3000000.0) return false;
  const qint64 total = qint64(std::nearbyint(std::fabs(X) * double(MSecsPerDay)));
  const qint64 days = X < 0 ? -(total / MSecsPerDay) : total / MSecsPerDay;
  qint64 time = total % MSecsPerDay;
  const QDate date = QDate::fromJulianDay(days + DateDelta);
  if (!date.isValid() || date.year() < 1 || date.year() > 9999) return false;
  AYear = date.year();
  AMonth = date.month();
  ADay = date.day();
  AMilliSecond = int(time % 1000);
  time /= 1000;
  ASecond = int(time % 60);
  time /= 60;
  AMinute = int(time % 60);
  AHour = int(time / 60);
  return true;
}

QString FormatDateTime(const QString& AFormat, double X) {
  return FormatDateTimeWith(AFormat, X, *FormatSettings());
}

// --- writing -----------------------------------------------------------------

QString FormatDateDMY(double X) {
  TDateTimeParts p;
  if (std::isnan(X) || X == 0 || !Decode(X, p)) return QString();
  return DMYText(p);
}

QString FormatTimestampDMY(double X) {
  TDateTimeParts p;
  if (std::isnan(X) || X == 0 || !Decode(X, p)) return QString();
  return DMYText(p) + u' ' + HMSZText(p);
}

QString FormatDateTimeDMYHM(double X) {
  TDateTimeParts p;
  if (std::isnan(X) || X == 0 || !Decode(X, p)) return QString();
  return DMYText(p) + u' ' + HMText(p);
}

QString FormatTimeHMSZ(double X) {
  TDateTimeParts p;
  if (!Decode(X, p)) return QString();
  return HMSZText(p);
}

QString FormatTimeHM(double X) {
  TDateTimeParts p;
  if (!Decode(X, p)) return QString();
  return HMText(p);
}

QString FormatTimestampYMD(double X) {
  TDateTimeParts p;
  if (!Decode(X, p)) return QString();
  return IntToZeroPadded(p.Year, 4) + u'-' + IntToZeroPadded(p.Month, 2) + u'-' +
         IntToZeroPadded(p.Day, 2) + u' ' + HMSZText(p);
}

QString FormatTimeOfDay(double X) {
  return FormatTimeHMSZ(X);
}

QString DateToOrderedText(double X) {
  const auto settings = FormatSettings();
  TDateTimeParts p;
  const bool valid = Decode(X, p);
  QString result;
  for (const TDatePart part : settings->DateOrder) {
    if (!result.isEmpty()) result += settings->DateSeparator;
    switch (part) {
    case TDatePart::Day:
      result += valid ? IntToZeroPadded(p.Day, 2) : QStringLiteral("  ");
      break;
    case TDatePart::Month:
      result += valid ? IntToZeroPadded(p.Month, 2) : QStringLiteral("  ");
      break;
    case TDatePart::Year:
      result += valid ? IntToZeroPadded(p.Year, 4) : QStringLiteral("    ");
      break;
    }
  }
  return result;
}

QString DateTimeToText(double X) {
  return DateToOrderedText(X) + u' ' + FormatTimeHM(X);
}

QString DateToYYYYMMDD(double X, bool AQuoted) {
  if (std::isnan(X) || X == 0) return QString();
  const QString text = FormatDMYText(FormatDateDMY(X), QStringLiteral("yyyymmdd"));
  return AQuoted ? u'\'' + text + u'\'' : text;
}

QString SecondsToDurationText(qint64 ASeconds) {
  const qint64 parts[4] = {ASeconds / 86400, ASeconds / 3600 % 24, ASeconds / 60 % 60,
                           ASeconds % 60};
  static const char* const Units[4] = {"d", "h", "min", "s"};
  QString result;
  for (int i = 0; i < 4; ++i)
    if (parts[i] > 0) result += u' ' + QString::number(parts[i]) + QLatin1String(Units[i]);
  return result;
}

// --- reading -----------------------------------------------------------------

double TextToDateDMY(const QString& AText) {
  double date = 0.0;
  return TryTextToDateDMY(AText, date) ? date : 0.0;
}

double TextToDateLocalOrder(const QString& AText) {
  const auto settings = FormatSettings();
  int day = 0;
  int month = 0;
  int year = 0;
  int position = 1;
  for (const TDatePart part : settings->DateOrder) {
    switch (part) {
    case TDatePart::Day:
      day = ReadLoose(PartAt(AText, position, 2));
      position += 3;
      break;
    case TDatePart::Month:
      month = ReadLoose(PartAt(AText, position, 2));
      position += 3;
      break;
    case TDatePart::Year:
      year = ReadLoose(PartAt(AText, position, 4));
      position += 5;
      break;
    }
  }
  double date = 0.0;
  return TryEncodeDate(year, month, day, date) ? date : 0.0;
}

double TextToDateTimeOrdered(const QString& AText) {
  const qsizetype blank = AText.lastIndexOf(u' ');
  if (blank < 0) return TextToDateLocalOrder(AText);
  const double date = TextToDateLocalOrder(AText.left(blank));
  if (date == 0) return 0.0;
  try {
    return ComposeDateTime(date, TextToTimeHMS(AText.mid(blank + 1)));
  } catch (const EConvertError&) {
    return 0.0;
  }
}

double TextToDateTimeYMD(const QString& AText) {
  TDateTimeParts p;
  p.Year = ReadLoose(PartAt(AText, 1, 4));
  p.Month = ReadLoose(PartAt(AText, 6, 2));
  p.Day = ReadLoose(PartAt(AText, 9, 2));
  p.Hour = ReadLoose(PartAt(AText, 12, 2));
  p.Minute = ReadLoose(PartAt(AText, 15, 2));
  p.Second = ReadLoose(PartAt(AText, 18, 2));
  double value = 0.0;
  return TryEncodeDateTime(p, value) ? value : 0.0;
}

double TextToTimestampDMY(const QString& AText) {
  if (AText.isEmpty()) return 0.0;
  double date = 0.0;
  if (!TryEncodeDate(ReadStrictOrZero(PartAt(AText, 7, 4)), ReadStrictOrZero(PartAt(AText, 4, 2)),
                     ReadStrictOrZero(PartAt(AText, 1, 2)), date))
    RaiseDateEncode();
  if (AText.size() < 11) return date;
  double time = 0.0;
  if (!TryEncodeTime(ReadStrictOrZero(PartAt(AText, 12, 2)), ReadStrictOrZero(PartAt(AText, 15, 2)),
                     ReadStrictOrZero(PartAt(AText, 18, 2)), ReadStrictOrZero(PartAt(AText, 21, 3)),
                     time))
    RaiseTimeEncode();
  return ComposeDateTime(date, time);
}

double TextToTimeHMS(const QString& AText) {
  double time = 0.0;
  if (!TryEncodeTime(ReadStrictOrZero(PartAt(AText, 1, 2)), ReadStrictOrZero(PartAt(AText, 4, 2)),
                     ReadStrictOrZero(PartAt(AText, 7, 2)), ReadStrictOrZero(PartAt(AText, 10, 3)),
                     time))
    RaiseTimeEncode();
  return time;
}

double YYYYMMDDToDate(const QString& AText) {
  QString text = AText;
  if (text.startsWith(u'\'')) text.remove(0, 1);
  if (text.endsWith(u'\'')) text.chop(1);
  int year = 0;
  int month = 0;
  int day = 0;
  double date = 0.0;
  if (!ReadStrict(PartAt(text, 1, 4), year) || !ReadStrict(PartAt(text, 5, 2), month) ||
      !ReadStrict(PartAt(text, 7, 2), day) || !TryEncodeDate(year, month, day, date))
    return 0.0;
  return date;
}

double TryISO8601ToDate(const QString& AText, bool& AOk) {
  double value = 0.0;
  AOk = ParseISO8601(AText, value);
  return AOk ? value : 0.0;
}

double TextToNumberOrDate(const QString& AText) {
  bool ok = false;
  const double number = TextToFloatChecked(AText, ok);
  if (ok) return number;
  const double date = TryISO8601ToDate(AText, ok);
  if (ok) return date;
  try {
    return TextToTimestampDMY(AText);
  } catch (const EConvertError&) {
    return 0.0;
  }
}

double AddTimeText(double X, const QString& AText) {
  int hour = 0;
  int minute = 0;
  double time = 0.0;
  if (!ReadStrict(PartAt(AText, 1, 2), hour) || !ReadStrict(PartAt(AText, 4, 2), minute) ||
      !TryEncodeTime(hour, minute, 0, 0, time))
    return X;
  return X + time;
}

double TruncateToMinute(double X) {
  TDateTimeParts p;
  if (!Decode(X, p)) return X;
  p.Second = 0;
  p.MilliSecond = 0;
  double value = 0.0;
  return TryEncodeDateTime(p, value) ? value : X;
}

QString CompactDateToDMY(const QString& AText) {
  QString result = AText.left(2) + u'.' + AText.mid(2, 2) + u'.' + AText.mid(4);
  if (result.size() == 8) {
    const QString year = result.mid(6, 2);
    qint32 value = 0;
    if (TryTextToInt(year, value))
      result = result.left(6) + (value > 19 ? QStringLiteral("19") : QStringLiteral("20")) + year;
  }
  return result;
}

QString DateTextToSortable(const QString& AText, const QString& ATimeText) {
  return PartAt(AText, 7, 4).toString() + PartAt(AText, 4, 2).toString() +
         PartAt(AText, 1, 2).toString() +
         (ATimeText.isEmpty() ? QStringLiteral(" 00:00") : u' ' + ATimeText);
}

// --- between the ordered form and dd.mm.yyyy ---------------------------------

QString DMYToOrderedText(const QString& AText) {
  return AText.isEmpty() ? QString() : DateToOrderedText(TextToDateDMY(AText));
}

QString DMYToOrderedTextUnchecked(const QString& AText) {
  return DateToOrderedText(TextToDateDMY(AText));
}

QString TimestampDMYToOrderedText(const QString& AText, bool ALongTime) {
  const double x = TextToTimestampDMY(AText);
  const auto settings = FormatSettings();
  return DateToOrderedText(x) + u' ' +
         FormatDateTimeWith(ALongTime ? settings->LongTimeFormat : settings->ShortTimeFormat, x,
                            *settings);
}

QString OrderedDateToDMY(const QString& AText) {
  return FormatDateDMY(TextToDateLocalOrder(AText));
}

QString OrderedDateToDMYOrEmpty(const QString& AText) {
  const QString result = OrderedDateToDMY(AText);
  double date = 0.0;
  return TryTextToDateDMY(result, date) ? result : QString();
}

QString OrderedDateTimeToDMY(const QString& AText) {
  const QString date = OrderedDateToDMY(AText.left(10));
  if (date.isEmpty()) return QString();
  double time = 0.0;
  if (!TryReadLocaleTime(AText.mid(11), *FormatSettings(), time)) return date;
  return date + u' ' + FormatTimeHMSZ(time);
}

QString LocaleDateToDMY(const QString& AText) {
  const auto settings = FormatSettings();
  QString text = AText;
  text.replace(settings->DateSeparator, u'.');
  double date = 0.0;
  if (!TryReadDate(text, settings->DateOrder, u'.', date)) return AText;
  TDateTimeParts p;
  Decode(date, p);
  return DMYText(p);
}

QString LocaleDateTimeToDMY(const QString& AText) {
  const qsizetype blank = AText.indexOf(u' ');
  if (blank < 0) return LocaleDateToDMY(AText);
  const QString rest = AText.mid(blank + 1);
  return LocaleDateToDMY(AText.left(blank)) + (rest.isEmpty() ? QString() : u' ' + rest);
}

// --- stored formats ----------------------------------------------------------

QString FormatDMYText(const QString& AText, const QString& AFormat) {
  if (AText.isEmpty() || AFormat.size() < 2) return QString();
  double date = 0.0;
  if (!TryTextToDateDMY(AText, date)) return QString();
  if (SameTextAscii(AFormat, QStringLiteral("NUMERIC"))) return FloatToTextLocal(date);

  QString format = AFormat;
  const bool quoted = format.startsWith(u'\'');
  if (quoted) {
    format.remove(0, 1);
    if (format.endsWith(u'\'')) format.chop(1);
    format.replace(QStringLiteral("''"), QStringLiteral("'"));
  }
  TVorlixFormatSettings settings = *FormatSettings();
  settings.DateSeparator = u'.';
  for (qsizetype i = format.startsWith(u'#') ? 1 : 0; i < format.size(); ++i) {
    const QChar c = format.at(i).toUpper();
    if (c != u'D' && c != u'M' && c != u'Y') {
      settings.DateSeparator = format.at(i);
      break;
    }
  }
  if (format.contains(u':')) settings.TimeSeparator = u':';
  // The date is written as a short date of that format: quotes inside a stored
  // format are literal characters, not quoted text.
  QString writable = format;
  writable.replace(u'\'', QStringLiteral("\"'\""));
  const QString result = FormatDateTimeWith(writable, date, settings);
  if (!quoted) return result;
  return u'\'' + QString(result).replace(QStringLiteral("'"), QStringLiteral("''")) + u'\'';
}

QString FormatDateTextBySpec(const QString& AText, const QString& AFormat) {
  return AFormat.isEmpty() ? DMYToOrderedText(AText) : FormatDMYText(AText, AFormat);
}

QString FormatTimestampDMYText(const QString& AText, const QString& AFormat) {
  if (AFormat.isEmpty()) return AText;
  // No value stays no value instead of becoming 30.12.1899.
  if (AText.isEmpty()) return QString();
  return FormatDateTime(AFormat, TextToTimestampDMY(AText));
}

QString FormatTimeTextBySpec(const QString& ATimeText, const QString& AFormat) {
  if (AFormat.isEmpty()) return ATimeText;
  const auto settings = FormatSettings();
  double time = 0.0;
  if (!TryReadLocaleTime(ATimeText, *settings, time))
    throw EConvertError(QStringLiteral("'") + ATimeText + QStringLiteral("' is not a valid time"));
  return FormatDateTimeWith(AFormat, time, *settings);
}

double TextToDateByFormat(const QString& AText, const QString& ADateFormat, QChar ASeparator) {
  double date = 0.0;
  if (!TryTextToDateByFormat(AText, ADateFormat, ASeparator, date))
    throw EConvertError(QStringLiteral("'") + AText + QStringLiteral("' is not a valid date"));
  return date;
}

QString FormattedDateToDMY(const QString& AText, const QString& ADateFormat, QChar ASeparator) {
  double date = 0.0;
  if (!TryTextToDateByFormat(AText, ADateFormat, ASeparator, date)) return QString();
  return FormatDateDMY(date);
}

QChar GetFormatDateSeparator(const QString& ADateFormat) {
  if (ADateFormat.contains(u'/')) return u'/';
  if (ADateFormat.contains(u'-')) return u'-';
  return u'.';
}

QString DateTextToDMYByFormat(const QString& AText, const QString& ADateFormat) {
  if (ADateFormat.isEmpty()) return AText;
  return FormattedDateToDMY(AText, ADateFormat, GetFormatDateSeparator(ADateFormat));
}

QString NormalizeDateTimeText(const QString& AText, const QString& ADateFormat, bool AWithTime) {
  if (AText.isEmpty()) return QString();
  const qsizetype blank = AText.indexOf(u' ');
  const QString datePart = blank < 0 ? AText : AText.left(blank);
  QString result = DateTextToDMYByFormat(datePart, ADateFormat);
  if (AWithTime) {
    const QString timePart = blank < 0 ? QString() : AText.mid(blank + 1);
    const double time =
        !timePart.isEmpty() && IsTimeTextValid(timePart) ? TextToTimeHMS(timePart) : 0.0;
    result += u' ' + FormatTimeHMSZ(time);
  }
  return result;
}

// --- checks ------------------------------------------------------------------

bool IsDateTextValid(const QString& AText) {
  if (AText.isEmpty()) return true;
  double date = 0.0;
  return TryReadDate(AText, DateOrderOfFormat(DMYDateFormat.toString()), u'.', date);
}

bool IsTimeTextValid(const QString& AText) {
  if (AText.isEmpty()) return true;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int milliSecond = 0;
  if (!ReadStrict(PartAt(AText, 1, 2), hour) || !ReadStrict(PartAt(AText, 4, 2), minute))
    return false;
  if (AText.size() >= 7 && !ReadStrict(PartAt(AText, 7, 2), second)) return false;
  if (AText.size() >= 10 && !ReadStrict(PartAt(AText, 10, 3), milliSecond)) return false;
  double time = 0.0;
  return TryEncodeTime(hour, minute, second, milliSecond, time);
}

bool IsTimestampTextValid(const QString& AText) {
  if (AText.isEmpty()) return true;
  return IsDateTextValid(AText.left(10)) && IsTimeTextValid(AText.mid(11));
}

// --- calendar ----------------------------------------------------------------

double EasterSunday(quint16 AYear) {
  // Anonymous Gregorian algorithm (Meeus, Jones, Butcher).
  const int y = AYear;
  const int a = y % 19;
  const int b = y / 100;
  const int c = y % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31;
  const int day = (h + l - 7 * m + 114) % 31 + 1;
  double date = 0.0;
  return TryEncodeDate(y, month, day, date) ? date : 0.0;
}

void GetPeriodYearMonth(double X, int AFirstMonth, int& AYear, int& AMonth) {
  TDateTimeParts p;
  AYear = 0;
  AMonth = 0;
  if (!Decode(X, p)) return;
  const int first = std::clamp(AFirstMonth, 1, 12);
  if (p.Month >= first) {
    AYear = p.Year;
    AMonth = p.Month - first + 1;
  } else {
    AYear = p.Year - 1;
    AMonth = p.Month + 12 - first + 1;
  }
}

double NowDateTime() {
  const QDateTime now = QDateTime::currentDateTime();
  double date = 0.0, time = 0.0;
  TryEncodeDate(now.date().year(), now.date().month(), now.date().day(), date);
  TryEncodeTime(now.time().hour(), now.time().minute(), now.time().second(), now.time().msec(),
                time);
  return date + time;
}
