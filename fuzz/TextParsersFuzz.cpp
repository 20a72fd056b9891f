// Feeds arbitrary texts to the parsers of number, range, number-format,
// date, macro and version texts. The first byte picks the family; the rest is
// UTF-8 split at 0x00 into the routine's arguments. EConvertError is the
// documented answer of the strict conversions to a text that does not read.
#include "FuzzSupport.h"

#include "util/Ext_Str.h"
#include "util/Ext_Str_Codes.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"

#include <cmath>

namespace {

struct TArgs {
  QString A, B, C;
  quint8 Byte;
  QChar Separator() const { return C.isEmpty() ? QChar(u'.') : C.at(0); }
  // A small number from the text's length and the selector, for decimals and flags.
  int Small() const { return Byte % 12 - 2; }
};

void Numbers(const TArgs& S) {
  bool ok = false;
  double x = 0;
  qint32 n = 0;
  quint8 digits = 0, decimals = 0;
  QString rest;
  (void)TextToFloatOrNaN(S.A);
  (void)TextToFloatChecked(S.A, ok);
  (void)TryTextToFloat(S.A, x);
  (void)IsFloatText(S.A);
  (void)IsFloatTextLocal(S.A);
  (void)IsPointFloatText(S.A);
  (void)TextToIntDefZero(S.A);
  (void)IsIntegerText(S.A);
  (void)TryTextToInt(S.A, n);
  (void)HexTextToInt(S.A);
  (void)SplitLeadingNumber(S.A, n, rest);
  (void)CountDecimals(S.A);
  GetNumberTextWidths(S.A, digits, decimals);
  (void)RemoveExponent(S.A);
  (void)RemoveExponentLocal(S.A);
  (void)TrimFractionZeros(S.A, S.Separator());
  (void)PointToDecimalSeparator(S.A);
  (void)DecimalSeparatorToPoint(S.A);
  (void)SameFloatText(S.A, S.B);
  (void)SameFloatTextStrict(S.A, S.B);
  (void)SameFloatTextValue(S.A, TextToFloatOrNaN(S.B));
  (void)IsSpecialValueCode(S.A);
  (void)CompareNumberTexts(S.A, S.B, S.C);
  (void)EvalNamedComparison(S.A, S.B, TextToFloatOrNaN(S.C));
  try {
    (void)TextToFloatStrict(S.A);
  } catch (const EConvertError&) {
  }
  // Last: a timestamp that does not exist passes its conversion error on.
  for (quint8 type = 0; type <= vorlft_Unknown; ++type) {
    (void)NormalizeValueText(S.A, static_cast<TVorlixFieldType>(type));
    (void)QuoteFieldValue(S.A, static_cast<TVorlixFieldType>(type), (S.Byte & 1) != 0);
  }
}

void Ranges(const TArgs& S) {
  double from = 0, to = 0;
  bool hasFrom = false, hasTo = false;
  (void)ParseRangeText(S.A, from, to, hasFrom, hasTo);
}

void NumberFormats(const TArgs& S) {
  int width = 0, decimals = 0, significant = 0;
  quint8 flags = 0;
  double factor = 1;
  QChar decimalChar;
  ParseNumberFormatSpec(S.B, width, decimals, flags, factor, decimalChar, significant);
  ParseNumberFormatSpecNoWidth(S.B, decimals, flags, factor, decimalChar, significant);
  ParseNumberFormatSpecBasic(S.B, width, decimals, flags, factor);
  const double offset = TextToFloatOrNaN(S.C);
  (void)FormatNumberTextSpec(S.A, S.B, std::isnan(offset) ? 0.0 : offset);
  (void)FormatNumericTextBySpec(S.A, S.B, 0.0);
  (void)FormatNumberTextFlags(S.A, S.Small(), S.Byte);
  (void)FormatNumericText(S.A, S.Small());
}

void Dates(const TArgs& S) {
  bool ok = false;
  (void)TryISO8601ToDate(S.A, ok);
  (void)IsDateTextValid(S.A);
  (void)IsTimeTextValid(S.A);
  (void)IsTimestampTextValid(S.A);
  (void)CompactDateToDMY(S.A);
  (void)DateTextToSortable(S.A, S.B);
  (void)DMYToOrderedTextUnchecked(S.A);
  (void)OrderedDateToDMYOrEmpty(S.A);
  (void)GetFormatDateSeparator(S.B);
  (void)FormatDMYText(S.A, S.B);
  (void)FormatDateTextBySpec(S.A, S.B);
  (void)FormatTimestampDMYText(S.A, S.B);
  (void)FormatTimeTextBySpec(S.A, S.B);
  (void)FormattedDateToDMY(S.A, S.B, S.Separator());
  (void)DateTextToDMYByFormat(S.A, S.B);
  (void)NormalizeDateTimeText(S.A, S.B, (S.Byte & 1) != 0);
  (void)TextToDateByFormat(S.A, S.B, S.Separator());
  const double x = TextToFloatOrNaN(S.C);
  if (std::isfinite(x) && std::fabs(x) < 3e6) {
    (void)FormatDateTime(S.B, x);
    (void)AddTimeText(x, S.A);
  }
  // The strict readers last: each raises on a text that does not read.
  const auto strict = {&TextToDateDMY,     &TextToDateLocalOrder, &TextToDateTimeOrdered,
                       &TextToDateTimeYMD, &TextToTimestampDMY,   &TextToTimeHMS,
                       &YYYYMMDDToDate,    &TextToNumberOrDate};
  for (auto read : strict) {
    try {
      (void)read(S.A);
    } catch (const EConvertError&) {
    }
  }
  const auto texts = {&DMYToOrderedText, &OrderedDateToDMY, &OrderedDateTimeToDMY,
                      &LocaleDateToDMY, &LocaleDateTimeToDMY};
  for (auto convert : texts) {
    try {
      (void)convert(S.A);
    } catch (const EConvertError&) {
    }
  }
  try {
    (void)TimestampDMYToOrderedText(S.A, (S.Byte & 1) != 0);
  } catch (const EConvertError&) {
  }
}

void Macros(const TArgs& S) {
  QStringList list, tables;
  (void)IsDollarMacro(S.A);
  const quint8 kind = GetParamMacroKind(S.A);
  (void)ReplaceParamMacro(S.A, kind, S.B);
  ParseMacroText(S.A, list, &tables, S.Byte & 1, S.Byte & 2, S.Byte & 4);
  GetMacroList(S.A, list);
  AddMacroNames(S.A, list, S.Byte & 8);
  GetMacroNames(S.A, list);
  GetUsedDataTypeCodes(S.A, list);
  QString name, leading, trailing, suffix, condition;
  bool percent = false;
  (void)ParseFieldReference(S.A, name, leading, trailing, suffix, condition, percent);
  (void)SplitFieldSuffix(name);
  (void)ExpandMacroValues(S.A, S.B.split(u'\n'));
  QString argument;
  (void)ParseStatisticFunction(S.A, name, argument);
}

void Versions(const TArgs& S) {
  qint32 major = 0, minor = 0, release = 0;
  (void)CompareVersionText(S.A, S.B);
  (void)ParseVersion3(S.A, major, minor, release);
  (void)CompareVersions(S.A, S.B, (S.Byte & 1) != 0);
  (void)IsVersionText(S.A);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  if (ASize == 0) return 0;
  const QList<QByteArray> fields = FuzzFields(FuzzBytes(AData + 1, ASize - 1), 3);
  const TArgs args{QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1]),
                   QString::fromUtf8(fields[2]), AData[0]};
  Guarded<EConvertError>([&] {
    switch (AData[0] % 6) {
    case 0:
      Numbers(args);
      break;
    case 1:
      Ranges(args);
      break;
    case 2:
      NumberFormats(args);
      break;
    case 3:
      Dates(args);
      break;
    case 4:
      Macros(args);
      break;
    default:
      Versions(args);
    }
  });
  return 0;
}
