// Ext_Str number, date and query texts: numbers written with the point (stored
// texts, SQL) or the locale's separator (what the user sees), number format
// texts, the canonical date texts "dd.mm.yyyy" and
// "dd.mm.yyyy hh:nn:ss.zzz", SQL literals and the "$...$" macro references.
//
// A missing number is NaN: readers return it for empty or unreadable texts and
// writers give the empty text for it. The separators, date order and month names
// come from VorlixFormatSettings; nothing here changes them, so every function
// may run on any thread.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

// ---------------------------------------------------------------------------
// Number texts

// Bits of the number format flags (ParseNumberFormatSpec, FormatNumberText).
inline constexpr quint8 nffPlusSign = 1;      // "+": a result of 0 or more gets a "+"
inline constexpr quint8 nffOffsetMinus = 2;   // "a": offset minus the value
inline constexpr quint8 nffCutDecimals = 4;   // "cutdec": 12 digits, no trailing zeros
inline constexpr quint8 nffInputDecimals = 8; // "d": as many decimals as the input had
inline constexpr quint8 nffAbsolute = 16;     // "p": the absolute value
inline constexpr quint8 nffDegrees = 32;      // "grd": degrees, minutes and seconds
inline constexpr quint8 nffExponent = 64;     // "e": exponent form
inline constexpr quint8 nffSignificant = 128; // "sig<n>": n significant digits

QString FloatToTextPoint(double X);
QString FloatToTextLocal(double X);
QString FloatToFixedPoint(double X, int ADecimals);
QString FloatToFixedLocal(double X, int ADecimals);
// Twelve significant digits, written without exponent ("0.0000001", "0.333333333333").
QString FloatToGeneralPoint(double X);
QString FloatToGeneralLocal(double X);
QString FloatToGroupedText(double X, int ADecimals);
// Mantissa without trailing zeros: 1234.5 gives "1.2345E+3", 0 gives "0.0E+0".
QString FloatToExponentPoint(double X);
QString FloatToExponentLocal(double X);
QString BoolTo01Text(bool AValue);

QString PointToDecimalSeparator(const QString& AText);
QString DecimalSeparatorToPoint(const QString& AText);
QString RemoveExponent(const QString& AText);
QString RemoveExponentLocal(const QString& AText);
// ASeparator blank: "." or "," when the text holds exactly one of them.
QString TrimFractionZeros(const QString& AText, QChar ASeparator);
quint8 CountDecimals(const QString& AText);
void GetNumberTextWidths(const QString& AText, quint8& AIntegerDigits, quint8& ADecimals);

// Reading: "," counts as the point; thousands separators are never accepted.
double TextToFloatOrNaN(const QString& AText);
double TextToFloatChecked(const QString& AText, bool& AOk);
bool TryTextToFloat(const QString& AText, double& AValue);
bool IsFloatText(const QString& AText);
bool IsFloatTextLocal(const QString& AText);
// The program's decimal separator, or the point of stored texts; surrounding
// white space is ignored, thousands separators are not accepted.
bool TryTextToFloatLocalOrPoint(const QString& AText, double& AValue);
// Point syntax as the text stands: no comma, no trimming.
bool IsPointFloatText(const QString& AText);
// Point syntax only; raises EConvertError "'%s' is not a valid floating point value".
double TextToFloatStrict(const QString& AText);
// Decimal, or hexadecimal after "$", "x" or "0x"; must fit 32 bits.
qint32 TextToIntDefZero(const QString& AText);
bool IsIntegerText(const QString& AText);
bool TryTextToInt(const QString& AText, qint32& AValue);
qint32 HexTextToInt(const QString& AText);
bool SplitLeadingNumber(const QString& AText, qint32& ANumber, QString& ARest);
// "10-20", "-20" (up to 20), "10-" (from 10); false when a side does not read.
bool ParseRangeText(const QString& AText, double& AFrom, double& ATo, bool& AHasFrom, bool& AHasTo);

// Comparisons through CompareFloat with its default tolerance; NaN equals NaN.
bool SameFloatText(const QString& A, const QString& B);
bool SameFloatTextStrict(const QString& A, const QString& B);
bool SameFloatTextValue(const QString& AText, double X);
// -66, -77, -88 and -99 stand for "no value" in data.
bool IsSpecialValueCode(const QString& AText);

// ADecimalChar QChar() for none.
QString FormatNumberText(const QString& AText, int ADecimals, quint8 AFlags, double AOffset,
                         double AFactor, QChar ADecimalChar, int ASignificantDigits);
QString FormatNumberTextFlags(const QString& AText, int ADecimals, quint8 AFlags);
QString FormatNumericText(const QString& AText, int ADecimals);
QString FormatNumberTextSpec(const QString& AText, const QString& ASpec, double AOffset);
QString FormatNumericTextBySpec(const QString& AText, const QString& ASpec, double AOffset);
// Only ADecimalChar is reset by the parser; the other outputs keep their values
// unless the format text sets them.
void ParseNumberFormatSpec(const QString& ASpec, int& AWidth, int& ADecimals, quint8& AFlags,
                           double& AFactor, QChar& ADecimalChar, int& ASignificantDigits);
void ParseNumberFormatSpecNoWidth(const QString& ASpec, int& ADecimals, quint8& AFlags,
                                  double& AFactor, QChar& ADecimalChar, int& ASignificantDigits);
void ParseNumberFormatSpecBasic(const QString& ASpec, int& AWidth, int& ADecimals, quint8& AFlags,
                                double& AFactor);

// ---------------------------------------------------------------------------
// Date and time texts. A date-time value is days since 30 December 1899 with
// the time of day as the fraction; 0 and NaN mean "no date" to the writers.

inline constexpr QStringView DMYDateFormat = u"DD.MM.YYYY";

// Calendar arithmetic (years 1 to 9999). Negative values count back from
// 30 December 1899 with the time of day as the positive fraction.
bool TryEncodeDate(int AYear, int AMonth, int ADay, double& ADate);
bool TryEncodeTime(int AHour, int AMinute, int ASecond, int AMilliSecond, double& ATime);
// The current local date and time.
double NowDateTime();
// ADate + ATime, the time added away from zero for dates before 1899-12-30.
double ComposeDateTime(double ADate, double ATime);
// False for NaN, infinities and values outside years 1 to 9999.
bool TryDecodeDateTime(double X, int& AYear, int& AMonth, int& ADay, int& AHour, int& AMinute,
                       int& ASecond, int& AMilliSecond);
// The run-time library's date-time formatting: d dd ddd dddd ddddd dddddd, m mm
// mmm mmmm (minutes right after h or hh), yy yyyy, h hh, n nn, s ss, z zzz, am/pm
// a/p ampm, c t tt, "/" date and ":" time separator, '...' and "..." literals.
// An empty text for a value that does not decode.
QString FormatDateTime(const QString& AFormat, double X);

QString FormatDateDMY(double X);
QString FormatTimestampDMY(double X);
QString FormatDateTimeDMYHM(double X);
QString FormatTimeHMSZ(double X);
QString FormatTimeHM(double X);
QString FormatTimestampYMD(double X);
QString FormatTimeOfDay(double X);
QString DateToOrderedText(double X);
QString DateTimeToText(double X);
QString DateToYYYYMMDD(double X, bool AQuoted);
// 3725 gives " 1h 2min 5s".
QString SecondsToDurationText(qint64 ASeconds);

double TextToDateDMY(const QString& AText);
double TextToDateLocalOrder(const QString& AText);
double TextToDateTimeOrdered(const QString& AText);
double TextToDateTimeYMD(const QString& AText);
// Raise EConvertError for a date or time that does not exist.
double TextToTimestampDMY(const QString& AText);
double TextToTimeHMS(const QString& AText);
double YYYYMMDDToDate(const QString& AText);
// An offset converts the value to UTC; without one the time is taken as written.
double TryISO8601ToDate(const QString& AText, bool& AOk);
double TextToNumberOrDate(const QString& AText);
double AddTimeText(double X, const QString& AText);
double TruncateToMinute(double X);
// "311299" gives "31.12.1999", "010119" gives "01.01.2019".
QString CompactDateToDMY(const QString& AText);
QString DateTextToSortable(const QString& AText, const QString& ATimeText);

QString DMYToOrderedText(const QString& AText);
QString DMYToOrderedTextUnchecked(const QString& AText);
QString TimestampDMYToOrderedText(const QString& AText, bool ALongTime);
QString OrderedDateToDMY(const QString& AText);
QString OrderedDateToDMYOrEmpty(const QString& AText);
QString OrderedDateTimeToDMY(const QString& AText);
// A date typed in the locale's order and separator (one- or two-digit day and
// month, two- or four-digit year, the year may be left out) as "dd.mm.yyyy"; the
// text unchanged when it does not read.
QString LocaleDateToDMY(const QString& AText);
QString LocaleDateTimeToDMY(const QString& AText);

// "yyyymmdd" gives "20201231", "'yyyymmdd'" a quoted literal, "NUMERIC" the day
// number; an empty text when the date is not valid.
QString FormatDMYText(const QString& AText, const QString& AFormat);
QString FormatDateTextBySpec(const QString& AText, const QString& AFormat);
// An empty text stays empty.
QString FormatTimestampDMYText(const QString& AText, const QString& AFormat);
QString FormatTimeTextBySpec(const QString& ATimeText, const QString& AFormat);
// Raises EConvertError "'%s' is not a valid date" when the text does not read.
// These four raise EVorlixError 11165 for a format that names day, month or
// year twice, whatever the text.
double TextToDateByFormat(const QString& AText, const QString& ADateFormat, QChar ASeparator);
QString FormattedDateToDMY(const QString& AText, const QString& ADateFormat, QChar ASeparator);
QChar GetFormatDateSeparator(const QString& ADateFormat);
QString DateTextToDMYByFormat(const QString& AText, const QString& ADateFormat);
QString NormalizeDateTimeText(const QString& AText, const QString& ADateFormat, bool AWithTime);

bool IsDateTextValid(const QString& AText);
bool IsTimeTextValid(const QString& AText);
bool IsTimestampTextValid(const QString& AText);

double EasterSunday(quint16 AYear);
// The twelve-month period that begins in AFirstMonth: the year in which the period
// holding X began and X's month counted from 1 within it.
void GetPeriodYearMonth(double X, int AFirstMonth, int& AYear, int& AMonth);

// ---------------------------------------------------------------------------
// Query literals and macro references

enum TVorlixFieldType : quint8 {
  vorlft_Text = 0,
  vorlft_Int = 1,
  vorlft_Double = 2,
  vorlft_Date = 3,
  vorlft_TimeStamp = 4,
  vorlft_Blob = 5,
  vorlft_Memo = 6,
  vorlft_Unknown = 7,
};

// The SQL literal of a value: numbers with the point (a leading ">" adds 1e-10),
// dates as 'yyyymmdd', time stamps as 'yyyymmddhhnnss', anything else quoted with
// inner quotes doubled. Values still belong in bound parameters wherever the
// statement allows them.
QString QuoteFieldValue(const QString& AValue, TVorlixFieldType AFieldType,
                        bool AEmptyNumberAsEmpty);
TVorlixFieldType CellTypeToFieldType(quint8 ACellType);
QString NormalizeValueText(const QString& AText, TVorlixFieldType AFieldType);
// 1 "%STRINGPARAM", 2 "%NUMERICPARAM", 3 "%DATEPARAM", 0 none.
quint8 GetParamMacroKind(const QString& AText);
QString ReplaceParamMacro(const QString& AText, quint8 AKind, const QString& AValue);
QString LocationInnerJoin(const QString& ATableA, const QString& ATableB);
QString SampleIdCondition(qint32 ASampleId);
QString CoordinateWindowCondition(const QString& AFieldX, const QString& AFieldY, double X,
                                  double Y, double ATolerance);

// ATableList may be null. A "$" without partner ends the scan.
void ParseMacroText(const QString& AText, QStringList& AList, QStringList* ATableList,
                    bool AParseReferences, bool AWithDollars, bool AKeepWhole);
void GetMacroList(const QString& AText, QStringList& AList);
void AddMacroNames(const QString& AText, QStringList& AList, bool AParseReferences);
void GetMacroNames(const QString& AText, QStringList& AList,
                   Qt::CaseSensitivity ACaseSensitivity = Qt::CaseInsensitive);
void AddUniqueMacroNames(const QStringList& ASource, QStringList& AList,
                         Qt::CaseSensitivity ACaseSensitivity = Qt::CaseInsensitive);
void GetUsedDataTypeCodes(const QString& AText, QStringList& AList,
                          Qt::CaseSensitivity ACaseSensitivity = Qt::CaseInsensitive);
// "$%COND[#A#>1][T]NAME[2]$": condition "$A$>1", leading selector "T", name
// "NAME", trailing selector "2". True when a name results.
bool ParseFieldReference(const QString& AMacro, QString& AName, QString& ALeadingSelector,
                         QString& ATrailingSelector, QString& ASuffix, QString& ACondition,
                         bool& APercent);
// Cuts "@x", "<#x>" or "~x" off the name and returns it.
QString SplitFieldSuffix(QString& AName);
// Replaces each macro by its value from the Name=Value list, unquoted, for
// captions and report texts. Never use it to build SQL: a value would become
// statement text; bind values as parameters (":P0") instead.
QString ExpandMacroValues(const QString& AText, const QStringList& ANameValues);

bool ParseStatisticFunction(const QString& AText, QString& AName, QString& AArgument);
bool CompareNumberTexts(const QString& A, const QString& B, const QString& AOperator);
// "Depth>=5" holds for X from 5 on; the first operator found (>=, <=, =, >, <) decides.
bool EvalNamedComparison(const QString& ACondition, const QString& AName, double X);
