// The program's number and date formatting settings (separators, date and time
// formats, month and day names, date order). They are held as one immutable
// snapshot that is replaced as a whole, so worker threads may read them while
// the main thread changes the language or the locale.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QChar>
#include <QString>

class QLocale;

// The three parts of a date in the order the user's locale writes them.
enum class TDatePart : quint8 { Day, Month, Year };
using TDateOrder = std::array<TDatePart, 3>;

struct TVorlixFormatSettings {
  QChar DecimalSeparator = QLatin1Char('.');
  QChar ThousandSeparator = QLatin1Char(',');
  QChar DateSeparator = QLatin1Char('.');
  QChar TimeSeparator = QLatin1Char(':');
  QChar ListSeparator = QLatin1Char(';');
  // Date and time formats in the run-time library's syntax (d, m, y, h, n, s, z,
  // "/" for the date separator, ":" for the time separator).
  QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
  QString LongDateFormat = QStringLiteral("dddd, d. mmmm yyyy");
  QString ShortTimeFormat = QStringLiteral("hh:nn");
  QString LongTimeFormat = QStringLiteral("hh:nn:ss");
  QString TimeAMString = QStringLiteral("AM");
  QString TimePMString = QStringLiteral("PM");
  std::array<QString, 12> ShortMonthNames;
  std::array<QString, 12> LongMonthNames;
  std::array<QString, 7> ShortDayNames; // Sunday first
  std::array<QString, 7> LongDayNames;  // Sunday first
  // Filled by InitDateOrder from the short date format.
  TDateOrder DateOrder{TDatePart::Day, TDatePart::Month, TDatePart::Year};
  QString DateOrderFormat = QStringLiteral("DD/MM/YYYY");

  TVorlixFormatSettings(); // English month and day names
};

// The current snapshot; never null. Keep the pointer for the whole of one
// conversion so that its separators cannot change half-way.
std::shared_ptr<const TVorlixFormatSettings> FormatSettings();
void SetFormatSettings(const TVorlixFormatSettings& ASettings);
// Copies the current snapshot, lets AChange edit the copy and publishes it;
// concurrent changes are applied one after the other.
void ChangeFormatSettings(const std::function<void(TVorlixFormatSettings&)>& AChange);

// The settings a locale gives: separators, formats (converted to the run-time
// library's syntax) and the locale's month and day names; the date order is
// already derived from the short date format.
TVorlixFormatSettings FormatSettingsFromLocale(const QLocale& ALocale);
// Start-up: takes the settings of the user's locale (QLocale::system()), then InitDateOrder.
void LoadLocaleFormatSettings();

// Derives DateOrder and DateOrderFormat ("DD", "MM", "YYYY" joined by "/") from
// the short date format and makes DateOrderFormat the short date format, so that
// dates are written with two-digit day and month and four-digit year.
void InitDateOrder();
TDateOrder DateOrderOfFormat(const QString& AFormat);

// Puts the month and day names of the user's language (string table) into the
// settings; a name without text in the table keeps its present value.
void LocalizeFormatSettings();
