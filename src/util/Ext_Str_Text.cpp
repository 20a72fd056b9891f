#include "util/Ext_Str_Text.h"

#include "util/VorlixCodePage.h"
#include "util/VorlixError.h"

#include <algorithm>

#include <QFile>
#include <QLocale>
#include <QSaveFile>

namespace {

bool IsBlankOrControl(QChar AChar) {
  return AChar.unicode() <= 0x20;
}

QChar AsciiUpper(QChar AChar) {
  return (AChar >= u'a' && AChar <= u'z') ? QChar(AChar.unicode() - 32) : AChar;
}

// Index of APart in AText (exact or ignoring case), -1 when missing or empty.
qint32 FindText(const QString& AText, const QString& APart, bool ACaseSensitive, qint32 AFrom = 0) {
  if (APart.isEmpty()) return -1;
  if (ACaseSensitive) return static_cast<qint32>(AText.indexOf(APart, AFrom));
  return static_cast<qint32>(UpperCaseLocale(AText).indexOf(UpperCaseLocale(APart), AFrom));
}

QString ReplaceText(const QString& AText, const QString& AOld, const QString& ANew,
                    bool ACaseSensitive, bool AAll) {
  if (AOld.isEmpty()) return AText;
  // UpperCaseLocale keeps lengths, so positions in the upper-cased copy hold for AText.
  const QString haystack = ACaseSensitive ? AText : UpperCaseLocale(AText);
  const QString needle = ACaseSensitive ? AOld : UpperCaseLocale(AOld);
  QString result;
  qsizetype from = 0;
  while (true) {
    const qsizetype found = haystack.indexOf(needle, from);
    if (found < 0) break;
    result += QStringView(AText).mid(from, found - from);
    result += ANew;
    from = found + AOld.size();
    if (!AAll) break;
  }
  result += QStringView(AText).mid(from);
  return result;
}

[[noreturn]] void RaiseFileError(const QString& AFileName) {
  throw EVorlixError::CreateResFmt(1686, TVorlixErrorCategorie::EC_IOError, {AFileName});
}

QByteArray ReadWholeFile(const QString& AFileName) {
  QFile file(AFileName);
  if (!file.open(QIODevice::ReadOnly)) RaiseFileError(AFileName);
  return file.readAll();
}

void WriteWholeFile(const QString& AFileName, const QByteArray& AData) {
  QSaveFile file(AFileName);
  if (!file.open(QIODevice::WriteOnly) || file.write(AData) != AData.size() || !file.commit())
    RaiseFileError(AFileName);
}

// The lines of a text, each followed by CR LF.
QString LinesWithCrLf(const QString& AText) {
  QString result;
  for (const QString& line : TextToLines(AText))
    result += line + QStringLiteral("\r\n");
  return result;
}

QString WrapOneLine(const QString& ALine, qint32 AMaximum) {
  auto isBreakChar = [](QChar c) { return c == u' ' || c == u'-' || c == u'\t'; };
  QStringList pieces;
  const qint32 length = static_cast<qint32>(ALine.size());
  qint32 start = 0;
  qint32 breakAfter = -1; // last break character of the current piece, outside quotes
  QChar quote;
  for (qint32 i = 0; i < length; ++i) {
    const QChar c = ALine.at(i);
    const bool isBreak = quote.isNull() && isBreakChar(c);
    if (c == u'\'' || c == u'"') {
      if (quote.isNull())
        quote = c;
      else if (c == quote)
        quote = QChar();
    }
    if (quote.isNull() && i - start + 1 > AMaximum) {
      // A blank or tab past the maximum still ends the piece unseen; a hyphen would show.
      const qint32 breakAt = (isBreak && c != u'-') ? i : breakAfter;
      if (breakAt > start) {
        pieces.append(ALine.mid(start, breakAt - start + 1));
        start = breakAt + 1;
        while (start < length && isBreakChar(ALine.at(start)))
          ++start;
        breakAfter = -1;
        i = start - 1;
        continue;
      }
    }
    if (isBreak) breakAfter = i;
  }
  if (start < length || pieces.isEmpty()) pieces.append(ALine.mid(start));
  return pieces.join(QStringLiteral("\r\n"));
}

} // namespace

// Case rules.

QString UpperCaseLocale(const QString& AText) {
  const QLocale::Language language = QLocale().language();
  const bool turkic = language == QLocale::Turkish || language == QLocale::Azerbaijani;
  QString result = AText;
  QChar* data = result.data();
  const qsizetype length = result.size();
  for (qsizetype i = 0; i < length; ++i) {
    const QChar c = data[i];
    if (c.isHighSurrogate() && i + 1 < length && data[i + 1].isLowSurrogate()) {
      const char32_t upper = QChar::toUpper(QChar::surrogateToUcs4(c, data[i + 1]));
      if (QChar::requiresSurrogates(upper)) {
        data[i] = QChar(QChar::highSurrogate(upper));
        data[i + 1] = QChar(QChar::lowSurrogate(upper));
      }
      ++i;
    } else if (turkic && c == u'i') {
      data[i] = QChar(0x0130);
    } else {
      const char32_t upper = QChar::toUpper(c.unicode());
      if (!QChar::requiresSurrogates(upper)) data[i] = QChar(static_cast<char16_t>(upper));
    }
  }
  return result;
}

bool SameTextLocale(const QString& A, const QString& B) {
  return A.size() == B.size() && UpperCaseLocale(A) == UpperCaseLocale(B);
}

QString UpperCaseAscii(const QString& AText) {
  QString result = AText;
  for (QChar& c : result)
    c = AsciiUpper(c);
  return result;
}

bool SameTextAscii(const QString& A, const QString& B) {
  if (A.size() != B.size()) return false;
  for (qsizetype i = 0; i < A.size(); ++i)
    if (AsciiUpper(A.at(i)) != AsciiUpper(B.at(i))) return false;
  return true;
}

QString TrimBlanks(const QString& AText) {
  return TrimBlanksLeft(TrimBlanksRight(AText));
}

QString TrimBlanksLeft(const QString& AText) {
  qsizetype start = 0;
  while (start < AText.size() && IsBlankOrControl(AText.at(start)))
    ++start;
  return AText.mid(start);
}

QString TrimBlanksRight(const QString& AText) {
  qsizetype end = AText.size();
  while (end > 0 && IsBlankOrControl(AText.at(end - 1)))
    --end;
  return AText.left(end);
}

// Character access and tests.

QChar FirstChar(const QString& AText) {
  return AText.isEmpty() ? QChar() : AText.front();
}

QChar LastChar(const QString& AText) {
  return AText.isEmpty() ? QChar() : AText.back();
}

QChar FirstCharUpper(const QString& AText) {
  return AsciiUpper(FirstChar(AText));
}

QString UpperFirstChar(const QString& AText) {
  if (AText.isEmpty()) return AText;
  QString result = AText;
  result[0] = result.at(0).toUpper();
  return result;
}

QString LowerFirstChar(const QString& AText) {
  if (AText.isEmpty()) return AText;
  QString result = AText;
  result[0] = result.at(0).toLower();
  return result;
}

bool CharInArray(QChar AChar, QStringView AChars) {
  return AChars.contains(AChar);
}

bool IntInArray(qint32 AValue, std::span<const qint32> AValues) {
  return std::find(AValues.begin(), AValues.end(), AValue) != AValues.end();
}

bool IntInArray(qint32 AValue, std::initializer_list<qint32> AValues) {
  return std::find(AValues.begin(), AValues.end(), AValue) != AValues.end();
}

bool ConsistsOfChars(const QString& AText, QStringView AChars) {
  if (AText.isEmpty()) return false;
  return std::all_of(AText.begin(), AText.end(), [&](QChar c) { return AChars.contains(c); });
}

bool IsAsciiDigit(QChar AChar) {
  return AChar >= u'0' && AChar <= u'9';
}

bool IsAsciiLetter(QChar AChar) {
  return (AChar >= u'A' && AChar <= u'Z') || (AChar >= u'a' && AChar <= u'z');
}

bool IsDigitAt(const QString& AText, qint32 AIndex) {
  return AIndex >= 0 && AIndex < AText.size() && IsAsciiDigit(AText.at(AIndex));
}

bool IsDollarMacro(const QString& AText) {
  return AText.size() >= 2 && AText.count(u'$') == 2 && AText.front() == u'$' &&
         AText.back() == u'$';
}

qint32 CountChar(const QString& AText, QChar AChar) {
  return static_cast<qint32>(AText.count(AChar));
}

qint32 CountText(const QString& AText, const QString& APart, bool AIgnoreCase) {
  if (AText.isEmpty() || APart.isEmpty()) return 0;
  QString text = AIgnoreCase ? UpperCaseLocale(AText) : AText;
  const QString part = AIgnoreCase ? UpperCaseLocale(APart) : APart;
  qint32 count = 0;
  // Deleting joins the neighbours, so an occurrence may appear that was not there
  // before; the search goes back by the part's length to find it.
  qsizetype from = 0;
  while (true) {
    const qsizetype found = text.indexOf(part, from);
    if (found < 0) break;
    text.remove(found, part.size());
    ++count;
    from = std::max<qsizetype>(0, found - part.size() + 1);
  }
  return count;
}

bool ContainsTextCI(const QString& APart, const QString& AText) {
  return FindText(AText, APart, false) >= 0;
}

bool IsBlankOrContained(const QString& AText, const QString& A, const QString& B) {
  const QString text = TrimBlanks(AText);
  return text.isEmpty() || ContainsTextCI(text, A) || ContainsTextCI(text, B);
}

qint32 CompareTextPrefix(const QString& A, const QString& B, qint32 ACount) {
  const qsizetype count = std::max(0, ACount);
  const qsizetype lengthA = std::min(A.size(), count);
  const qsizetype lengthB = std::min(B.size(), count);
  for (qsizetype i = 0; i < std::min(lengthA, lengthB); ++i) {
    const int diff = AsciiUpper(A.at(i)).unicode() - AsciiUpper(B.at(i)).unicode();
    if (diff != 0) return diff;
  }
  return static_cast<qint32>(lengthA - lengthB);
}

// Substrings.

QString LeftChars(const QString& AText, qint32 ACount) {
  return ACount <= 0 ? QString() : AText.left(ACount);
}

QString StrBeforeChar(const QString& AText, QChar AChar, bool AWholeIfMissing) {
  const qsizetype found = AText.indexOf(AChar);
  if (found < 0) return AWholeIfMissing ? AText : QString();
  return AText.left(found);
}

QString StrAfterChar(const QString& AText, QChar AChar, bool AWholeIfMissing) {
  const qsizetype found = AText.indexOf(AChar);
  if (found < 0) return AWholeIfMissing ? AText : QString();
  return AText.mid(found + 1);
}

QString StrAfterLastDot(const QString& AText) {
  const qsizetype found = AText.lastIndexOf(u'.');
  return found < 0 ? AText : AText.mid(found + 1);
}

QString StrBeforeText(const QString& AText, const QString& APart, bool ACaseSensitive) {
  const qint32 found = FindText(AText, APart, ACaseSensitive);
  return found < 0 ? QString() : TrimBlanksRight(AText.left(found));
}

QString StrAfterText(const QString& AText, const QString& APart, bool ACaseSensitive) {
  const qint32 found = FindText(AText, APart, ACaseSensitive);
  return found < 0 ? AText : AText.mid(found + APart.size());
}

QString StrBeforeCharOrTab(const QString& AText, QChar AChar, bool AFirst) {
  if (AText.isEmpty()) return {};
  for (const QChar c : {AChar, QChar(u'\t')}) {
    const qsizetype found = AFirst ? AText.indexOf(c) : AText.lastIndexOf(c);
    if (found >= 0) return TrimBlanksRight(AText.left(found));
  }
  return TrimBlanksRight(AText);
}

void SplitAtLastChar(const QString& AText, QChar AChar, bool AKeepChar, QString& ALeft,
                     QString& ARight) {
  const qsizetype found = AText.lastIndexOf(AChar);
  if (found < 0) {
    ALeft = AText;
    ARight.clear();
    return;
  }
  ALeft = AText.left(found);
  ARight = AText.mid(AKeepChar ? found : found + 1);
}

QString RemovePrefixText(const QString& APrefix, const QString& AText) {
  if (APrefix.isEmpty() || APrefix.size() > AText.size()) return AText;
  return SameTextAscii(AText.left(APrefix.size()), APrefix) ? AText.mid(APrefix.size()) : AText;
}

QString ExtractTaggedText(const QString& AText, const QString& AStartTag, const QString& AEndTag,
                          bool AWholeIfNoStart, bool AWithTags) {
  const qint32 start = FindText(AText, AStartTag, true);
  if (start < 0) return AWholeIfNoStart ? TrimBlanks(AText) : QString();
  const QString rest = AText.mid(AWithTags ? start : start + AStartTag.size());
  const qint32 end = FindText(rest, AEndTag, true);
  if (end < 0) return {};
  return TrimBlanks(rest.left(AWithTags ? end + AEndTag.size() : end));
}

QString GetLastEnclosedText(const QString& AText, QChar AOpen, QChar AClose) {
  const qsizetype lastClose = AText.lastIndexOf(AClose);
  if (lastClose < 0) return {};
  const QString part = AText.left(lastClose);
  qint32 depth = 1;
  for (qsizetype i = part.size() - 1; i >= 0; --i) {
    const QChar c = part.at(i);
    if (c == AOpen) {
      if (depth == 1) return part.mid(i + 1);
      --depth;
    }
    if (c == AClose) ++depth;
  }
  return part;
}

qint32 GetLastEnclosedInt(const QString& AText, QChar AOpen, QChar AClose) {
  const QString inner = GetLastEnclosedText(AText, AOpen, AClose);
  // Decimal digits with an optional sign only; anything else is no number.
  bool ok = false;
  const qint32 value = inner.toInt(&ok, 10);
  if (!ok || inner.isEmpty() || IsBlankOrControl(inner.front()) || IsBlankOrControl(inner.back()))
    return -1;
  return value;
}

qint32 GetFirstEnclosedText(const QString& AText, QChar AOpen, QChar AClose, QString& AInner) {
  qint32 depth = 0;
  qsizetype openAt = -1;
  qsizetype closeAt = -1;
  for (qsizetype i = 0; i < AText.size(); ++i) {
    const QChar c = AText.at(i);
    if (c == AOpen) {
      ++depth;
      if (openAt < 0) openAt = i;
    } else if (c == AClose) {
      --depth;
      closeAt = i;
    }
    if (openAt >= 0 && depth == 0) break;
  }
  if (openAt < 0 || depth != 0) return -1;
  // A close character before the open one leaves nothing between them.
  AInner = closeAt > openAt ? AText.mid(openAt + 1, closeAt - openAt - 1) : QString();
  return static_cast<qint32>(openAt + 1);
}

QString SplitTrailingDigit(const QString& AText, qint32 ALowest, qint32 AHighest, qint32& ADigit) {
  ADigit = 0;
  if (AText.size() <= 1) return AText;
  const QChar last = AText.back();
  const qint32 value = last.unicode() - u'0';
  if (!IsAsciiDigit(last) || value < ALowest || value > AHighest) return AText;
  if (TimeChars.contains(AText.at(AText.size() - 2))) return AText;
  ADigit = value;
  return AText.left(AText.size() - 1);
}

qint32 IndexOfCharAfterBlanks(const QString& AText, qint32 AStartIndex, QChar AChar) {
  qsizetype i = std::max(0, AStartIndex);
  while (i < AText.size() && AText.at(i) == u' ')
    ++i;
  return (i < AText.size() && AText.at(i) == AChar) ? static_cast<qint32>(i) : -1;
}

// Enclosing, tagging and appending.

QString EncloseWith(const QString& AText, QChar AOpen, QChar AClose, bool AOnlyWhereMissing) {
  QString result = AText;
  if (!AOnlyWhereMissing || !AText.startsWith(AOpen)) result.prepend(AOpen);
  if (!AOnlyWhereMissing || !AText.endsWith(AClose)) result.append(AClose);
  return result;
}

QString EncloseInParentheses(const QString& AText, bool AOnlyWhereMissing) {
  return EncloseWith(AText, u'(', u')', AOnlyWhereMissing);
}

QString EncloseInBrackets(const QString& AText, bool AOnlyWhereMissing) {
  return EncloseWith(AText, u'[', u']', AOnlyWhereMissing);
}

QString EncloseInDollars(const QString& AText, bool AOnlyWhereMissing) {
  return EncloseWith(AText, u'$', u'$', AOnlyWhereMissing);
}

QString EncloseInChar(const QString& AText, QChar AChar) {
  return AChar + AText + AChar;
}

QString DoubleQuoted(const QString& AText) {
  return EncloseInChar(AText, u'"');
}

QString StripEnclosingChar(const QString& AText, QChar AChar) {
  QString result = AText;
  if (result.startsWith(AChar)) result.remove(0, 1);
  if (result.endsWith(AChar)) result.chop(1);
  return result;
}

QString StripQuotes(const QString& AText) {
  return StripEnclosingChar(StripEnclosingChar(AText, u'\''), u'"');
}

QString AppendColon(const QString& AText) {
  return AText + QStringLiteral(": ");
}

QString AppendTag(const QString& AText, const QString& ATag) {
  return ATag.isEmpty() ? AText : AText + QStringLiteral(" [") + ATag + u']';
}

QString AppendTagSpaced(const QString& AText, const QString& ATag) {
  return ATag.isEmpty() ? AText : AText + QStringLiteral("   [") + ATag + u']';
}

QString RemoveTrailingTag(const QString& AText) {
  const qsizetype bracket = AText.lastIndexOf(u'[');
  if (bracket < 1) return AText;
  return TrimBlanksRight(AText.left(bracket - 1));
}

QString AppendIfNotEmpty(const QString& AText, const QString& ASuffix) {
  return AText.isEmpty() ? QString() : AText + ASuffix;
}

QString JoinWithSeparator(const QString& A, const QString& ASeparator, const QString& B) {
  return AppendIfNotEmpty(A, ASeparator) + B;
}

QString AppendNumberIfPositive(const QString& AText, qint32 ANumber) {
  return ANumber > 0 ? AText + QString::number(ANumber) : AText;
}

QString EnsureTrailingChar(const QString& AText, QChar AChar) {
  return AText.endsWith(AChar) ? AText : AText + AChar;
}

QString AppendSuffixOrMacron(const QString& AText, const QString& ASuffix) {
  if (ASuffix.isEmpty()) return AText;
  if (!SameTextAscii(ASuffix, QStringLiteral("%MACRON"))) return AText + ASuffix;
  if (AText.size() == 1) return AText + QChar(0x0304);
  QString result;
  for (qsizetype i = 0; i < AText.size(); ++i) {
    result += AText.at(i);
    if (i + 1 < AText.size()) result += QChar(0x035E);
  }
  return result;
}

// Trimming, padding and length.

QString TrimRightChars(const QString& AText, QStringView AChars) {
  qsizetype end = AText.size();
  while (end > 0 && AChars.contains(AText.at(end - 1)))
    --end;
  return AText.left(end);
}

QString TrimLeftChars(const QString& AText, QStringView AChars) {
  qsizetype start = 0;
  while (start < AText.size() && AChars.contains(AText.at(start)))
    ++start;
  return AText.mid(start);
}

QString TrimRightChar(const QString& AText, QChar AChar) {
  return TrimRightChars(AText, QStringView(&AChar, 1));
}

QString TrimLeftChar(const QString& AText, QChar AChar) {
  return TrimLeftChars(AText, QStringView(&AChar, 1));
}

QString PadLeft(const QString& AText, QChar AChar, qint32 AWidth) {
  return AText.size() >= AWidth ? AText : QString(AWidth - AText.size(), AChar) + AText;
}

QString RepeatChar(QChar AChar, qint32 ACount) {
  return ACount <= 0 ? QString() : QString(ACount, AChar);
}

QString IntToZeroPadded(qint32 AValue, qint32 AWidth) {
  return PadLeft(QString::number(AValue), u'0', AWidth);
}

QString TruncateWithEllipsis(const QString& AText, qint32 AMaximum) {
  if (AText.size() <= AMaximum) return AText;
  return LeftChars(AText, AMaximum) + QStringLiteral("...");
}

// Replacing and removing.

QString ReplaceChar(const QString& AText, QChar AOld, QChar ANew) {
  QString result = AText;
  return result.replace(AOld, ANew);
}

QString ReplaceChars(const QString& AText, QStringView AChars, QChar ANew) {
  QString result = AText;
  for (QChar& c : result)
    if (AChars.contains(c)) c = ANew;
  return result;
}

QString ReplaceAllText(const QString& AText, const QString& AOld, const QString& ANew) {
  return ReplaceText(AText, AOld, ANew, true, true);
}

QString ReplaceFirstText(const QString& AText, const QString& AOld, const QString& ANew) {
  return ReplaceText(AText, AOld, ANew, true, false);
}

QString ReplaceAllTextIgnoreCase(const QString& AText, const QString& AOld, const QString& ANew) {
  return ReplaceText(AText, AOld, ANew, false, true);
}

QString RemoveSeparatorChars(const QString& AText, QStringView AChars) {
  static constexpr QStringView Separators = u",;-+():";
  QString result;
  result.reserve(AText.size());
  for (const QChar c : AText)
    if (!(Separators.contains(c) && AChars.contains(c))) result += c;
  return result;
}

QString RemoveControlChars(const QString& AText) {
  QString result;
  result.reserve(AText.size());
  for (const QChar c : AText)
    if (c.unicode() >= 0x20) result += c;
  return result;
}

QString RemoveNameAndDollars(const QString& AText, const QString& AName) {
  return ReplaceAllTextIgnoreCase(AText, AName, QString()).remove(u'$');
}

QString SpaceAfterPunctuation(const QString& AText) {
  QString result = AText;
  for (qsizetype i = 0; i < result.size() - 1; ++i) {
    const QChar c = result.at(i);
    const qint32 index = static_cast<qint32>(i);
    if ((c == u',' || c == u';') && result.at(i + 1) != u' ' &&
        !(IsDigitAt(result, index - 1) && IsDigitAt(result, index + 1)))
      result.insert(i + 1, u' ');
  }
  return result;
}

// Whole text files.

QString LoadTextFromFile(const QString& AFileName) {
  const QByteArray data = ReadWholeFile(AFileName);
  QString text;
  if (data.startsWith("\xEF\xBB\xBF")) {
    text = QString::fromUtf8(data.mid(3));
  } else if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
    const bool littleEndian = data.at(0) == '\xFF';
    text.resize((data.size() - 2) / 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
      const auto first = static_cast<quint8>(data.at(2 + 2 * i));
      const auto second = static_cast<quint8>(data.at(3 + 2 * i));
      text[i] = QChar(littleEndian ? (first | second << 8) : (first << 8 | second));
    }
  } else {
    text = DecodeCodePage(data, 0);
  }
  return LinesWithCrLf(text);
}

QString LoadTextFromFileUTF8(const QString& AFileName) {
  QByteArray data = ReadWholeFile(AFileName);
  if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
  return LinesWithCrLf(QString::fromUtf8(data));
}

void SaveTextToFile(const QString& AFileName, const QString& AText) {
  WriteWholeFile(AFileName, EncodeCodePage(LinesWithCrLf(AText), 0));
}

void SaveTextToFileUTF8(const QString& AFileName, const QString& AText) {
  WriteWholeFile(AFileName, QByteArray("\xEF\xBB\xBF") + LinesWithCrLf(AText).toUtf8());
}

QStringList TextToLines(const QString& AText) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype length = AText.size();
  for (qsizetype i = 0; i < length; ++i) {
    const QChar c = AText.at(i);
    if (c != u'\r' && c != u'\n') continue;
    lines.append(AText.mid(start, i - start));
    if (c == u'\r' && i + 1 < length && AText.at(i + 1) == u'\n') ++i;
    start = i + 1;
  }
  if (start < length) lines.append(AText.mid(start));
  return lines;
}

QString WrapTextLines(const QString& AText, qint32 AMaximum) {
  QStringList wrapped;
  for (const QString& line : TextToLines(AText))
    wrapped.append(WrapOneLine(line, AMaximum));
  return wrapped.join(QStringLiteral("\r\n"));
}

void SortUniqueIgnoringCase(QStringList& AList) {
  std::stable_sort(AList.begin(), AList.end(), [](const QString& A, const QString& B) {
    return A.compare(B, Qt::CaseInsensitive) < 0;
  });
  AList.erase(std::unique(AList.begin(), AList.end(),
                          [](const QString& A, const QString& B) {
                            return A.compare(B, Qt::CaseInsensitive) == 0;
                          }),
              AList.end());
}
