// Splitting, Name=Value lines and quoted lists of Ext_Str_Text.h.
#include "util/Ext_Str_Text.h"

#include "util/Ext_Str_Numbers.h"
#include "util/VorlixCodePage.h"
#include "util/VorlixFormatSettings.h"

#include <algorithm>

namespace {

QStringList SplitSkipEmptyTrim(const QString& AText, QChar ASeparator) {
  QStringList list;
  SplitByChar(AText, ASeparator, list, true, true);
  return list;
}

// The items of a delimited text; a separator at the very end adds no item.
QStringList DelimitedItems(const QString& AText, QChar ASeparator) {
  if (AText.isEmpty()) return {};
  QStringList items = AText.split(ASeparator);
  if (AText.endsWith(ASeparator)) items.removeLast();
  return items;
}

bool SameName(const QString& A, const QString& B, Qt::CaseSensitivity ACaseSensitivity) {
  return ACaseSensitivity == Qt::CaseSensitive ? A == B : SameTextLocale(A, B);
}

bool IsTrueText(const QString& AValue) {
  return SameTextAscii(AValue, QStringLiteral("true")) || AValue == u"1";
}

bool IsFalseText(const QString& AValue) {
  return SameTextAscii(AValue, QStringLiteral("false")) || AValue == u"0";
}

template <typename Predicate> qint32 IndexOfFirst(const QStringList& AList, Predicate APredicate) {
  const auto found = std::find_if(AList.cbegin(), AList.cend(), APredicate);
  return found == AList.cend() ? -1 : static_cast<qint32>(found - AList.cbegin());
}

} // namespace

// Splitting.

qint32 SplitToStrings(const QString& AText, QStringView ASeparators, QStringList& AList,
                      bool ASkipEmpty, bool ATrim) {
  AList.clear();
  if (AText.isEmpty()) return 0;
  qsizetype start = 0;
  auto addItem = [&](qsizetype AEnd) {
    QString item = AText.mid(start, AEnd - start);
    if (ATrim) item = TrimBlanks(item);
    if (!(ASkipEmpty && item.isEmpty())) AList.append(item);
  };
  for (qsizetype i = 0; i < AText.size(); ++i) {
    if (!ASeparators.contains(AText.at(i))) continue;
    addItem(i);
    start = i + 1;
  }
  addItem(AText.size());
  return static_cast<qint32>(AList.size());
}

qint32 SplitByChar(const QString& AText, QChar ASeparator, QStringList& AList, bool ASkipEmpty,
                   bool ATrim) {
  return SplitToStrings(AText, QStringView(&ASeparator, 1), AList, ASkipEmpty, ATrim);
}

bool SplitLines(const QString& AText, QStringList* AList) {
  QStringList temporary;
  QStringList& list = AList ? *AList : temporary;
  return SplitToStrings(AText, u"\r\n", list, true, true) > 0;
}

void AddDelimitedItems(QStringList& AList, const QString& AText, QChar ASeparator, bool ASkipEmpty,
                       bool ATrim) {
  if (AText.isEmpty()) return;
  QStringList items;
  SplitByChar(AText, ASeparator, items, ASkipEmpty, ATrim);
  AList.append(items);
}

void SplitToPrefixes(const QString& AText, QChar ASeparator, QStringList& AList) {
  SplitByChar(AText, ASeparator, AList, false, false);
  for (qsizetype i = 1; i < AList.size(); ++i)
    AList[i] = AList.at(i - 1) + ASeparator + AList.at(i);
}

QString GetDelimitedItem(const QString& AText, QChar ASeparator, quint16 AIndex) {
  return DelimitedItems(AText, ASeparator).value(AIndex);
}

QString SetDelimitedItem(const QString& AText, const QString& ANewItem, QChar ASeparator,
                         quint16 AIndex) {
  QStringList items = DelimitedItems(AText, ASeparator);
  while (items.size() <= AIndex)
    items.append(QString());
  items[AIndex] = ANewItem;
  return items.join(ASeparator);
}

QString JoinNonEmpty(const QStringList& AList, const QString& ASeparator) {
  QString result;
  for (const QString& line : AList) {
    if (line.isEmpty()) continue;
    if (!result.isEmpty()) result += ASeparator;
    result += line;
  }
  return result;
}

void TrimTrailingEmptyLines(QStringList& AList) {
  while (!AList.isEmpty() && TrimBlanks(AList.last()).isEmpty())
    AList.removeLast();
}

QString SplitNumberAndText(const QString& ALine, qint32& ANumber) {
  ANumber = -1;
  const qsizetype tab = ALine.indexOf(u'\t');
  if (tab < 0) return ALine;
  const QString number = ALine.left(tab);
  if (IsIntegerText(number)) ANumber = TextToIntDefZero(number);
  return ALine.mid(tab + 1);
}

void SplitLineFields(const QString& ALine, QChar ADecimalSeparator, TLineFields& AFields,
                     bool AByListSeparator) {
  for (QString& field : AFields)
    field.clear();
  if (AByListSeparator) {
    QStringList items;
    SplitByChar(ALine, FormatSettings()->ListSeparator, items, false, true);
    for (qsizetype i = 0; i < std::min<qsizetype>(items.size(), MaxLineFields); ++i)
      AFields[i] = items.at(i);
    return;
  }
  auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
  auto startsToken = [&](QChar c) { return c == u'-' || isDigit(c) || c == ADecimalSeparator; };
  auto inToken = [&](QChar c) {
    return c == u'-' || c == u'+' || c == u'D' || c == u'E' || isDigit(c) || c == ADecimalSeparator;
  };
  auto mayLead = [&](QChar c) {
    return startsToken(c) || c == u'+' || c == u';' || c == u' ' || c == u'\t';
  };
  qint32 count = 0;
  qsizetype pos = 0;
  const qsizetype length = ALine.size();
  while (pos < length) {
    const QChar c = ALine.at(pos);
    if (count == 0 && !mayLead(c)) return;
    if (startsToken(c)) {
      qsizetype end = pos;
      while (end < length && inToken(ALine.at(end)))
        ++end;
      AFields[count++] = ALine.mid(pos, end - pos);
      if (count == MaxLineFields) return;
      pos = end;
    }
    ++pos; // the character that ended the token, or one that started none
  }
}

void SplitInTreeList(const QString& AText, QStringList& AList) {
  static const QString Key = QStringLiteral("INTREE");
  QString text = AText;
  while (true) {
    const qsizetype keyAt = UpperCaseLocale(text).indexOf(Key);
    if (keyAt < 0) break;
    const qsizetype open = text.indexOf(u'(', keyAt);
    if (open < 0) break;
    const qsizetype close = text.indexOf(u')', open);
    if (close < 0) break;
    for (const QString& item : SplitSkipEmptyTrim(text.mid(open + 1, close - open - 1), u','))
      AList.append(Key + item);
    text.remove(keyAt, close - keyAt + 1);
  }
  AList.append(SplitSkipEmptyTrim(text, u','));
}

void SplitQuotedList(const QString& AText, QStringList& AList) {
  if (AText.count(u'\'') == 2) {
    const qsizetype first = AText.indexOf(u'\'');
    const qsizetype second = AText.indexOf(u'\'', first + 1);
    AList.append(AText.mid(first + 1, second - first - 1));
    return;
  }
  for (const QString& item : SplitSkipEmptyTrim(AText, u','))
    AList.append(GetLastEnclosedText(item, u'\'', u'\''));
}

void ExtractQuotedParts(const QString& AText, QString& AQuoted, QString& ARest) {
  AQuoted.clear();
  QString work = AText;
  qsizetype open = work.indexOf(u'\'');
  while (open >= 0) {
    const qsizetype close = work.indexOf(u'\'', open + 1);
    if (close < 0) break;
    AQuoted += work.mid(open + 1, close - open - 1);
    qsizetype removed = close - open + 1;
    if (close + 1 < work.size()) {
      AQuoted += work.at(close + 1);
      ++removed;
    }
    work.remove(open, removed);
    open = work.indexOf(u'\'', open);
  }
  static constexpr QStringView Separators = u",;";
  AQuoted = TrimRightChars(AQuoted, Separators);
  ARest = TrimRightChars(work, Separators);
}

bool ReadQuotedAt(const QString& AText, qint32 AStartIndex, qint32 AOffset, QString& AValue,
                  qint32& AEndIndex) {
  const qint32 open = IndexOfCharAfterBlanks(AText, AStartIndex + AOffset, u'\'');
  if (open < 0) return false;
  const qsizetype close = AText.indexOf(u'\'', open + 1);
  if (close < 0) {
    AEndIndex = -1;
    return false;
  }
  AValue = AText.mid(open + 1, close - open - 1);
  AEndIndex = static_cast<qint32>(close);
  return true;
}

bool ReadListAt(const QString& AText, qint32 AStartIndex, qint32 AOffset, QStringList& AList,
                qint32& AEndIndex) {
  const qint32 open = IndexOfCharAfterBlanks(AText, AStartIndex + AOffset, u'(');
  if (open >= 0) {
    const qsizetype close = AText.indexOf(u')', open + 1);
    if (close < 0) {
      AEndIndex = -1;
      return false;
    }
    SplitQuotedList(AText.mid(open + 1, close - open - 1), AList);
    AEndIndex = static_cast<qint32>(close);
    return true;
  }
  QString value;
  if (!ReadQuotedAt(AText, AStartIndex, AOffset, value, AEndIndex)) return false;
  SplitByChar(value, u',', AList, true, true);
  return true;
}

// Name=Value lines.

qint32 IndexOfName(const QStringList& AList, const QString& AName,
                   Qt::CaseSensitivity ACaseSensitivity) {
  return IndexOfFirst(AList, [&](const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    return equals >= 0 && SameName(line.left(equals), AName, ACaseSensitivity);
  });
}

QString ValueOfName(const QStringList& AList, const QString& AName,
                    Qt::CaseSensitivity ACaseSensitivity) {
  const qint32 index = IndexOfName(AList, AName, ACaseSensitivity);
  if (index < 0) return {};
  const QString& line = AList.at(index);
  return line.mid(line.indexOf(u'=') + 1);
}

void SetNameValue(QStringList& AList, const QString& AName, const QString& AValue,
                  Qt::CaseSensitivity ACaseSensitivity) {
  const qint32 index = IndexOfName(AList, AName, ACaseSensitivity);
  if (index < 0)
    AddNameValue(AList, AName, AValue);
  else if (AValue.isEmpty())
    AList.removeAt(index);
  else
    AList[index] = AName + u'=' + AValue;
}

void AddNameValue(QStringList& AList, const QString& AName, const QString& AValue) {
  AList.append(AName + u'=' + AValue);
}

void DeleteName(QStringList& AList, const QString& AName, Qt::CaseSensitivity ACaseSensitivity) {
  for (qint32 index; (index = IndexOfName(AList, AName, ACaseSensitivity)) >= 0;)
    AList.removeAt(index);
}

void ReduceToValues(QStringList& AList) {
  for (QString& line : AList) {
    const qsizetype equals = line.indexOf(u'=');
    line = equals < 0 ? QString() : line.mid(equals + 1);
  }
}

bool ReadBoolValue(const QStringList& AList, const QString& AName, bool ADefault,
                   Qt::CaseSensitivity ACaseSensitivity) {
  const QString value = ValueOfName(AList, AName, ACaseSensitivity);
  return value.isEmpty() ? ADefault : IsTrueText(value);
}

bool ReadBoolValueNotFalse(const QStringList& AList, const QString& AName, bool ADefault,
                           Qt::CaseSensitivity ACaseSensitivity) {
  const QString value = ValueOfName(AList, AName, ACaseSensitivity);
  return value.isEmpty() ? ADefault : !IsFalseText(value);
}

bool IsValueFalse(const QStringList& AList, const QString& AName,
                  Qt::CaseSensitivity ACaseSensitivity) {
  const QString value = ValueOfName(AList, AName, ACaseSensitivity);
  return !value.isEmpty() && IsFalseText(value);
}

QString SetDelimitedNameValue(const QString& AText, const QString& AName, const QString& AValue,
                              QChar ASeparator) {
  QStringList list = SplitSkipEmptyTrim(AText, ASeparator);
  SetNameValue(list, AName, AValue);
  return JoinNonEmpty(list, QString(ASeparator));
}

QString GetDelimitedNameValue(const QString& AText, const QString& AName, QChar ASeparator) {
  return ValueOfName(SplitSkipEmptyTrim(AText, ASeparator), AName);
}

QString ReadDelimitedValue(const QString& AText, const QString& AName, QChar ASeparator) {
  return GetDelimitedNameValue(AText, AName, ASeparator);
}

// Lookups and other list operations.

qint32 IndexOfExact(const QStringList& AList, const QString& AText) {
  return static_cast<qint32>(AList.indexOf(AText));
}

qint32 IndexOfBracketTag(const QStringList& AList, const QString& AText) {
  if (AText.isEmpty()) return -1;
  return IndexOfFirst(
      AList, [&](const QString& line) { return GetLastEnclosedText(line, u'[', u']') == AText; });
}

qint32 IndexOfBracketNumber(const QStringList& AList, qint32 ANumber) {
  return IndexOfFirst(
      AList, [&](const QString& line) { return GetLastEnclosedInt(line, u'[', u']') == ANumber; });
}

qint32 IndexOfNameBeforeBracket(const QStringList& AList, const QString& AText,
                                bool ACaseSensitive) {
  if (AText.isEmpty()) return -1;
  return IndexOfFirst(AList, [&](const QString& line) {
    const QString name = StrBeforeCharOrTab(line, u'[', false);
    return ACaseSensitive ? name == AText : SameTextAscii(name, AText);
  });
}

qint32 IndexOfTabText(const QStringList& AList, const QString& AText) {
  if (AText.isEmpty()) return -1;
  return IndexOfFirst(AList, [&](const QString& line) {
    qint32 number;
    return SplitNumberAndText(line, number) == AText;
  });
}

void ReverseLines(QStringList& AList) {
  std::reverse(AList.begin(), AList.end());
}

QByteArray StringsToByteArray(const QStringList& AList) {
  QString text;
  for (const QString& line : AList)
    text += line + QStringLiteral("\r\n");
  return EncodeCodePage(text, 0);
}

qint32 TSortedStringList::Add(const QString& AText) {
  const auto place = std::lower_bound(FLines.begin(), FLines.end(), AText);
  const auto index = static_cast<qint32>(place - FLines.begin());
  if (place == FLines.end() || *place != AText) FLines.insert(index, AText);
  return index;
}

qint32 TSortedStringList::IndexOf(const QString& AText) const {
  const auto place = std::lower_bound(FLines.cbegin(), FLines.cend(), AText);
  return (place != FLines.cend() && *place == AText) ? static_cast<qint32>(place - FLines.cbegin())
                                                     : -1;
}

TSortedStringList CreateSortedList() {
  return {};
}
