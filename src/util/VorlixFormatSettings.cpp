#include "util/VorlixFormatSettings.h"

#include "core/VorlixResText.h"
#include "util/Ext_Str_Text.h"

#include <atomic>
#include <mutex>
#include <tuple>
#include <type_traits>

#include <QLocale>

namespace {

struct TSettingsStore {
  std::atomic<std::shared_ptr<const TVorlixFormatSettings>> Current{
      std::make_shared<const TVorlixFormatSettings>()};
  std::mutex WriteLock; // serialises read-modify-write changes
};

TSettingsStore& Store() {
  static TSettingsStore instance;
  return instance;
}

// The first character of a Qt format that separates its fields (not a letter,
// not quoted, not a blank); AFallback when there is none.
QChar FirstFieldSeparator(const QString& AQtFormat, QChar AFallback) {
  bool quoted = false;
  for (const QChar c : AQtFormat) {
    if (c == QLatin1Char('\'')) {
      quoted = !quoted;
      continue;
    }
    if (quoted || IsAsciiLetter(c) || c.isSpace()) continue;
    return c;
  }
  return AFallback;
}

// Rewrites a Qt date-time format into the run-time library's syntax: M becomes m,
// m (minutes) becomes n, H becomes h, AP becomes ampm, time zones are dropped, and
// the given date and time separators become "/" and ":".
QString QtFormatToLibraryFormat(const QString& AQtFormat, QChar ADateSeparator,
                                QChar ATimeSeparator) {
  QString result;
  const qsizetype length = AQtFormat.size();
  qsizetype i = 0;
  while (i < length) {
    const QChar c = AQtFormat.at(i);
    if (c == QLatin1Char('\'')) {
      // Quoted literal; '' inside or alone stands for one quote.
      qsizetype j = i + 1;
      QString literal;
      while (j < length) {
        if (AQtFormat.at(j) == QLatin1Char('\'')) {
          if (j + 1 < length && AQtFormat.at(j + 1) == QLatin1Char('\'')) {
            literal.append(QLatin1Char('\''));
            j += 2;
            continue;
          }
          break;
        }
        literal.append(AQtFormat.at(j));
        ++j;
      }
      if (j == i + 1 && j < length) literal = QStringLiteral("'"); // '' outside quotes
      result.append(QLatin1Char('"') + literal + QLatin1Char('"'));
      i = j + 1;
      continue;
    }
    qsizetype runEnd = i;
    while (runEnd < length && AQtFormat.at(runEnd) == c)
      ++runEnd;
    const qsizetype run = runEnd - i;
    switch (c.unicode()) {
    case u'd':
    case u'y':
    case u's':
    case u'z':
      result.append(QString(run, c));
      break;
    case u'M':
      result.append(QString(run, QLatin1Char('m')));
      break;
    case u'm':
      result.append(QString(run, QLatin1Char('n')));
      break;
    case u'h':
    case u'H':
      result.append(QString(run, QLatin1Char('h')));
      break;
    case u'A':
    case u'a':
      result.append(QStringLiteral("ampm"));
      if (runEnd < length && AQtFormat.at(runEnd).toUpper() == QLatin1Char('P')) ++runEnd;
      break;
    case u't':
      while (!result.isEmpty() && result.back().isSpace())
        result.chop(1);
      break;
    default:
      if (c == ADateSeparator)
        result.append(QString(run, QLatin1Char('/')));
      else if (c == ATimeSeparator)
        result.append(QString(run, QLatin1Char(':')));
      else if (IsAsciiLetter(c))
        result.append(QLatin1Char('"') + QString(run, c) + QLatin1Char('"'));
      else
        result.append(QString(run, c));
      break;
    }
    i = runEnd;
  }
  return result.trimmed();
}

} // namespace

TVorlixFormatSettings::TVorlixFormatSettings()
    : ShortMonthNames{QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                      QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                      QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                      QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")},
      LongMonthNames{
          QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
          QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
          QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
          QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")},
      ShortDayNames{QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"),
                    QStringLiteral("Wed"), QStringLiteral("Thu"), QStringLiteral("Fri"),
                    QStringLiteral("Sat")},
      LongDayNames{QStringLiteral("Sunday"),   QStringLiteral("Monday"),
                   QStringLiteral("Tuesday"),  QStringLiteral("Wednesday"),
                   QStringLiteral("Thursday"), QStringLiteral("Friday"),
                   QStringLiteral("Saturday")} {}

std::shared_ptr<const TVorlixFormatSettings> FormatSettings() {
  return Store().Current.load(std::memory_order_acquire);
}

void SetFormatSettings(const TVorlixFormatSettings& ASettings) {
  TSettingsStore& store = Store();
  const std::lock_guard<std::mutex> guard(store.WriteLock);
  store.Current.store(std::make_shared<const TVorlixFormatSettings>(ASettings),
                      std::memory_order_release);
}

void ChangeFormatSettings(const std::function<void(TVorlixFormatSettings&)>& AChange) {
  TSettingsStore& store = Store();
  const std::lock_guard<std::mutex> guard(store.WriteLock);
  auto copy =
      std::make_shared<TVorlixFormatSettings>(*store.Current.load(std::memory_order_acquire));
  AChange(*copy);
  store.Current.store(std::move(copy), std::memory_order_release);
}

TDateOrder DateOrderOfFormat(const QString& AFormat) {
  TDateOrder order{TDatePart::Day, TDatePart::Month, TDatePart::Year};
  const QString upper = AFormat.toUpper();
  QChar previous = QLatin1Char(' ');
  int next = 0;
  for (const QChar c : upper) {
    if (next < 3 && c != previous) {
      if (c == QLatin1Char('D'))
        order[next++] = TDatePart::Day;
      else if (c == QLatin1Char('M'))
        order[next++] = TDatePart::Month;
      else if (c == QLatin1Char('Y'))
        order[next++] = TDatePart::Year;
    }
    previous = c;
  }
  return order;
}

namespace {

QString DateOrderFormatText(const TDateOrder& AOrder) {
  QStringList parts;
  for (const TDatePart part : AOrder) {
    switch (part) {
    case TDatePart::Day:
      parts.append(QStringLiteral("DD"));
      break;
    case TDatePart::Month:
      parts.append(QStringLiteral("MM"));
      break;
    case TDatePart::Year:
      parts.append(QStringLiteral("YYYY"));
      break;
    }
  }
  return parts.join(QLatin1Char('/'));
}

void ApplyDateOrder(TVorlixFormatSettings& ASettings) {
  ASettings.DateOrder = DateOrderOfFormat(ASettings.ShortDateFormat);
  ASettings.DateOrderFormat = DateOrderFormatText(ASettings.DateOrder);
}

} // namespace

void InitDateOrder() {
  ChangeFormatSettings([](TVorlixFormatSettings& settings) {
    ApplyDateOrder(settings);
    settings.ShortDateFormat = settings.DateOrderFormat;
  });
}

TVorlixFormatSettings FormatSettingsFromLocale(const QLocale& ALocale) {
  TVorlixFormatSettings settings;
  const QString decimal = ALocale.decimalPoint();
  const QString group = ALocale.groupSeparator();
  if (!decimal.isEmpty()) settings.DecimalSeparator = decimal.at(0);
  if (!group.isEmpty()) settings.ThousandSeparator = group.at(0);
  // The list separator of locales that write decimal commas is the semicolon.
  settings.ListSeparator =
      settings.DecimalSeparator == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');

  const QString qtShortDate = ALocale.dateFormat(QLocale::ShortFormat);
  const QString qtLongDate = ALocale.dateFormat(QLocale::LongFormat);
  const QString qtShortTime = ALocale.timeFormat(QLocale::ShortFormat);
  const QString qtLongTime = ALocale.timeFormat(QLocale::LongFormat);
  settings.DateSeparator = FirstFieldSeparator(qtShortDate, QLatin1Char('/'));
  settings.TimeSeparator = FirstFieldSeparator(qtLongTime, QLatin1Char(':'));
  settings.ShortDateFormat = QtFormatToLibraryFormat(qtShortDate, settings.DateSeparator, QChar());
  settings.LongDateFormat = QtFormatToLibraryFormat(qtLongDate, QChar(), QChar());
  settings.ShortTimeFormat = QtFormatToLibraryFormat(qtShortTime, QChar(), settings.TimeSeparator);
  settings.LongTimeFormat = QtFormatToLibraryFormat(qtLongTime, QChar(), settings.TimeSeparator);
  if (!ALocale.amText().isEmpty()) settings.TimeAMString = ALocale.amText();
  if (!ALocale.pmText().isEmpty()) settings.TimePMString = ALocale.pmText();

  for (int m = 1; m <= 12; ++m) {
    settings.ShortMonthNames[m - 1] = ALocale.monthName(m, QLocale::ShortFormat);
    settings.LongMonthNames[m - 1] = ALocale.monthName(m, QLocale::LongFormat);
  }
  for (int d = 1; d <= 7; ++d) {
    const int index = d % 7; // Qt counts from Monday = 1 to Sunday = 7
    settings.ShortDayNames[index] = ALocale.dayName(d, QLocale::ShortFormat);
    settings.LongDayNames[index] = ALocale.dayName(d, QLocale::LongFormat);
  }
  ApplyDateOrder(settings);
  return settings;
}

void LoadLocaleFormatSettings() {
  SetFormatSettings(FormatSettingsFromLocale(QLocale::system()));
  InitDateOrder();
}

void LocalizeFormatSettings() {
  static constexpr std::array<quint16, 12> ShortMonthIds{10525, 10526, 10527, 10528, 10529, 10530,
                                                         10531, 10532, 10533, 10534, 10535, 10536};
  static constexpr std::array<quint16, 12> LongMonthIds{6338, 6335, 6341, 6331, 6342, 6340,
                                                        6339, 6332, 6348, 6346, 6345, 6334};
  static constexpr std::array<quint16, 7> ShortDayIds{10543, 10537, 10538, 10539,
                                                      10540, 10541, 10542};
  static constexpr std::array<quint16, 7> LongDayIds{1603, 1517, 1551, 1593, 1594, 1596, 1598};
  // Texts are fetched before the change so that no lookup runs under the write lock.
  auto Load = [](const auto& AIds) {
    std::array<QString, std::tuple_size_v<std::decay_t<decltype(AIds)>>> texts;
    for (size_t i = 0; i < AIds.size(); ++i)
      texts[i] = LoadResText(AIds[i]);
    return texts;
  };
  auto Apply = [](auto& ANames, const auto& ATexts) {
    for (size_t i = 0; i < ATexts.size(); ++i)
      if (!ATexts[i].isEmpty()) ANames[i] = ATexts[i];
  };
  const auto shortMonths = Load(ShortMonthIds);
  const auto longMonths = Load(LongMonthIds);
  const auto shortDays = Load(ShortDayIds);
  const auto longDays = Load(LongDayIds);
  ChangeFormatSettings([&](TVorlixFormatSettings& settings) {
    Apply(settings.ShortMonthNames, shortMonths);
    Apply(settings.LongMonthNames, longMonths);
    Apply(settings.ShortDayNames, shortDays);
    Apply(settings.LongDayNames, longDays);
  });
}
