// Text primitives of Ext_Str: character tables and tests, substrings, enclosing
// and tagging, trimming and padding, replacing, whole text files, and the
// splitting of separated items, Name=Value lines and quoted lists.
//
// Positions count from 1, indices from 0. "Ignoring case" upper-cases both texts
// with the user's locale (UpperCaseLocale); "ignoring ASCII case" folds only A-Z.
// "Trimmed" removes blanks and control characters (up to U+0020). Nothing here
// keeps state; every function may be called from any thread.
#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// Character tables, tested with CharInArray.
inline constexpr QStringView DigitChars = u"0123456789";
inline constexpr QStringView NonZeroDigitChars = u"123456789";
inline constexpr QStringView TimeChars = u".:0123456789";
inline constexpr QStringView OperatorChars = u"+-*/";
inline constexpr QStringView UpperLetterChars = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr QStringView LetterChars = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr QStringView IdentifierChars =
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_.0123456789";
inline constexpr QStringView NumberChars = u"0123456789+-<>.,eE";
// Callers replace these by blanks to make one-line captions.
inline constexpr QStringView LineBreakChars = u"\\\r\t";

// Case rules shared by the module.
// Upper-cases with the default locale's linguistic rule (Turkish dotted i); the
// length never changes, so positions found in the result hold for the original.
QString UpperCaseLocale(const QString& AText);
bool SameTextLocale(const QString& A, const QString& B);
QString UpperCaseAscii(const QString& AText);
bool SameTextAscii(const QString& A, const QString& B);
QString TrimBlanks(const QString& AText);
QString TrimBlanksLeft(const QString& AText);
QString TrimBlanksRight(const QString& AText);

// Character access and tests; #0 stands for "no character".
QChar FirstChar(const QString& AText);
QChar LastChar(const QString& AText);
QChar FirstCharUpper(const QString& AText);
QString UpperFirstChar(const QString& AText);
QString LowerFirstChar(const QString& AText);
bool CharInArray(QChar AChar, QStringView AChars);
bool IntInArray(qint32 AValue, std::span<const qint32> AValues);
bool IntInArray(qint32 AValue, std::initializer_list<qint32> AValues);
bool ConsistsOfChars(const QString& AText, QStringView AChars);
bool IsDigitAt(const QString& AText, qint32 AIndex);
// Only "0" to "9" and the letters of ASCII; QChar's tests take every script's.
bool IsAsciiDigit(QChar AChar);
bool IsAsciiLetter(QChar AChar);
bool IsDollarMacro(const QString& AText);
qint32 CountChar(const QString& AText, QChar AChar);
// Counts by deleting the first occurrence until none is left, so "aabb" holds "ab" twice.
qint32 CountText(const QString& AText, const QString& APart, bool AIgnoreCase);
// An empty part is contained nowhere, here and in every search of the module.
bool ContainsTextCI(const QString& APart, const QString& AText);
bool IsBlankOrContained(const QString& AText, const QString& A, const QString& B);
qint32 CompareTextPrefix(const QString& A, const QString& B, qint32 ACount);

// Substrings.
QString LeftChars(const QString& AText, qint32 ACount);
QString StrBeforeChar(const QString& AText, QChar AChar, bool AWholeIfMissing);
QString StrAfterChar(const QString& AText, QChar AChar, bool AWholeIfMissing);
QString StrAfterLastDot(const QString& AText);
QString StrBeforeText(const QString& AText, const QString& APart, bool ACaseSensitive);
QString StrAfterText(const QString& AText, const QString& APart, bool ACaseSensitive);
QString StrBeforeCharOrTab(const QString& AText, QChar AChar, bool AFirst);
void SplitAtLastChar(const QString& AText, QChar AChar, bool AKeepChar, QString& ALeft,
                     QString& ARight);
QString RemovePrefixText(const QString& APrefix, const QString& AText);
QString ExtractTaggedText(const QString& AText, const QString& AStartTag, const QString& AEndTag,
                          bool AWholeIfNoStart, bool AWithTags);
// The text inside the last balanced AOpen..AClose pair ("a [b] [c [d]]" gives "c [d]").
QString GetLastEnclosedText(const QString& AText, QChar AOpen, QChar AClose);
qint32 GetLastEnclosedInt(const QString& AText, QChar AOpen, QChar AClose);
// Position of the first balanced AOpen with AInner set to its contents; -1 leaves AInner.
qint32 GetFirstEnclosedText(const QString& AText, QChar AOpen, QChar AClose, QString& AInner);
QString SplitTrailingDigit(const QString& AText, qint32 ALowest, qint32 AHighest, qint32& ADigit);
qint32 IndexOfCharAfterBlanks(const QString& AText, qint32 AStartIndex, QChar AChar);

// Enclosing, tagging and appending.
QString EncloseWith(const QString& AText, QChar AOpen, QChar AClose, bool AOnlyWhereMissing);
QString EncloseInParentheses(const QString& AText, bool AOnlyWhereMissing);
QString EncloseInBrackets(const QString& AText, bool AOnlyWhereMissing);
QString EncloseInDollars(const QString& AText, bool AOnlyWhereMissing);
QString EncloseInChar(const QString& AText, QChar AChar);
QString DoubleQuoted(const QString& AText);
QString StripEnclosingChar(const QString& AText, QChar AChar);
QString StripQuotes(const QString& AText);
QString AppendColon(const QString& AText);
QString AppendTag(const QString& AText, const QString& ATag);
QString AppendTagSpaced(const QString& AText, const QString& ATag);
// The inverse of AppendTag and AppendTagSpaced.
QString RemoveTrailingTag(const QString& AText);
QString AppendIfNotEmpty(const QString& AText, const QString& ASuffix);
QString JoinWithSeparator(const QString& A, const QString& ASeparator, const QString& B);
QString AppendNumberIfPositive(const QString& AText, qint32 ANumber);
QString EnsureTrailingChar(const QString& AText, QChar AChar);
// The suffix "%MACRON" draws a bar over the text with combining macrons.
QString AppendSuffixOrMacron(const QString& AText, const QString& ASuffix);

// Trimming, padding and length.
QString TrimRightChars(const QString& AText, QStringView AChars);
QString TrimLeftChars(const QString& AText, QStringView AChars);
QString TrimRightChar(const QString& AText, QChar AChar);
QString TrimLeftChar(const QString& AText, QChar AChar);
QString PadLeft(const QString& AText, QChar AChar, qint32 AWidth);
QString RepeatChar(QChar AChar, qint32 ACount);
// The zeros stand before a minus sign: -5 at width 4 gives "00-5".
QString IntToZeroPadded(qint32 AValue, qint32 AWidth);
QString TruncateWithEllipsis(const QString& AText, qint32 AMaximum);

// Replacing and removing.
QString ReplaceChar(const QString& AText, QChar AOld, QChar ANew);
QString ReplaceChars(const QString& AText, QStringView AChars, QChar ANew);
QString ReplaceAllText(const QString& AText, const QString& AOld, const QString& ANew);
QString ReplaceFirstText(const QString& AText, const QString& AOld, const QString& ANew);
QString ReplaceAllTextIgnoreCase(const QString& AText, const QString& AOld, const QString& ANew);
// Removes those of AChars that are one of , ; - + ( ) : and ignores the others.
QString RemoveSeparatorChars(const QString& AText, QStringView AChars);
QString RemoveControlChars(const QString& AText);
QString RemoveNameAndDollars(const QString& AText, const QString& AName);
// A blank after every "," and ";" that has none, except between two digits ("1,5").
QString SpaceAfterPunctuation(const QString& AText);

// Whole text files. The text holds every line followed by CR LF. A file that
// cannot be opened or written raises EVorlixError 1686; a save is atomic.
QString LoadTextFromFile(const QString& AFileName); // byte-order mark, else the system code page
QString LoadTextFromFileUTF8(const QString& AFileName);
void SaveTextToFile(const QString& AFileName, const QString& AText);     // system code page
void SaveTextToFileUTF8(const QString& AFileName, const QString& AText); // with byte-order mark
// The lines of a text as a line list sees them: breaks at CR LF, CR or LF; a
// break at the very end adds no empty line.
QStringList TextToLines(const QString& AText);
// Word-wraps every line at AMaximum columns after a blank, hyphen or tab, never
// inside quotes and never inside a word; the pieces are joined with CR LF.
QString WrapTextLines(const QString& AText, qint32 AMaximum);

// Splitting. A string list is a QStringList; Name=Value lookups compare names
// ignoring case unless a list is case-sensitive (ACaseSensitivity).
qint32 SplitToStrings(const QString& AText, QStringView ASeparators, QStringList& AList,
                      bool ASkipEmpty, bool ATrim);
qint32 SplitByChar(const QString& AText, QChar ASeparator, QStringList& AList, bool ASkipEmpty,
                   bool ATrim);
// Splits at CR and LF, skipping empty items and trimming; AList may be null.
bool SplitLines(const QString& AText, QStringList* AList);
void AddDelimitedItems(QStringList& AList, const QString& AText, QChar ASeparator, bool ASkipEmpty,
                       bool ATrim);
// "a\b\c" gives "a", "a\b", "a\b\c".
void SplitToPrefixes(const QString& AText, QChar ASeparator, QStringList& AList);
// A separator at the very end adds no item; inner empty items count.
QString GetDelimitedItem(const QString& AText, QChar ASeparator, quint16 AIndex);
QString SetDelimitedItem(const QString& AText, const QString& ANewItem, QChar ASeparator,
                         quint16 AIndex);
QString JoinNonEmpty(const QStringList& AList, const QString& ASeparator);
void TrimTrailingEmptyLines(QStringList& AList);
// The part after the first tab; ANumber is the whole number before it, -1 when
// there is none or it does not read.
QString SplitNumberAndText(const QString& ALine, qint32& ANumber);

inline constexpr qint32 MaxLineFields = 160;
using TLineFields = std::array<QString, MaxLineFields>;
// Cuts a data line into numeric tokens, or at the locale's list separator.
void SplitLineFields(const QString& ALine, QChar ADecimalSeparator, TLineFields& AFields,
                     bool AByListSeparator);
// "INTREE(4,7),abc" adds "INTREE4", "INTREE7", "abc"; the list is not cleared.
void SplitInTreeList(const QString& AText, QStringList& AList);
// Adds the quoted values of "'a','b'" (or the one value between two quotes).
void SplitQuotedList(const QString& AText, QStringList& AList);
// "'a','b',c" gives quoted "a,b" and rest "c".
void ExtractQuotedParts(const QString& AText, QString& AQuoted, QString& ARest);
bool ReadQuotedAt(const QString& AText, qint32 AStartIndex, qint32 AOffset, QString& AValue,
                  qint32& AEndIndex);
bool ReadListAt(const QString& AText, qint32 AStartIndex, qint32 AOffset, QStringList& AList,
                qint32& AEndIndex);

// Name=Value lines: the name is the part before the first "=".
qint32 IndexOfName(const QStringList& AList, const QString& AName,
                   Qt::CaseSensitivity ACaseSensitivity = Qt::CaseInsensitive);
// The value of AName; empty when missing.
QString ValueOfName(const QStringList& AList, const QString& AName,
                    Qt::CaseSensitivity ACaseSensitivity = Qt::CaseInsensitive);
// Appends a missing name (also with an empty value); an empty value deletes a present one.
void SetNameValue(QStringList& AList, const QString& AName, const QString& AValue,
                  Qt::CaseSensitivity ACaseSensitivity = Qt::CaseInsensitive);
void AddNameValue(QStringList& AList, const QString& AName, const QString& AValue);
void DeleteName(QStringList& AList, const QString& AName,
                Qt::CaseSensitivity ACaseSensitivity = Qt::CaseInsensitive);
void ReduceToValues(QStringList& AList);
bool ReadBoolValue(const QStringList& AList, const QString& AName, bool ADefault,
                   Qt::CaseSensitivity ACaseSensitivity = Qt::CaseInsensitive);
bool ReadBoolValueNotFalse(const QStringList& AList, const QString& AName, bool ADefault,
                           Qt::CaseSensitivity ACaseSensitivity = Qt::CaseInsensitive);
bool IsValueFalse(const QStringList& AList, const QString& AName,
                  Qt::CaseSensitivity ACaseSensitivity = Qt::CaseInsensitive);
QString SetDelimitedNameValue(const QString& AText, const QString& AName, const QString& AValue,
                              QChar ASeparator);
QString GetDelimitedNameValue(const QString& AText, const QString& AName, QChar ASeparator);
QString ReadDelimitedValue(const QString& AText, const QString& AName, QChar ASeparator);

// Lookups and other list operations; -1 when nothing is found.
qint32 IndexOfExact(const QStringList& AList, const QString& AText);
qint32 IndexOfBracketTag(const QStringList& AList, const QString& AText);
qint32 IndexOfBracketNumber(const QStringList& AList, qint32 ANumber);
qint32 IndexOfNameBeforeBracket(const QStringList& AList, const QString& AText,
                                bool ACaseSensitive);
qint32 IndexOfTabText(const QStringList& AList, const QString& AText);
void ReverseLines(QStringList& AList);
// Sorts the list ignoring case and keeps the first of entries equal but for case.
void SortUniqueIgnoringCase(QStringList& AList);
// The lines in the system code page, each followed by CR LF.
QByteArray StringsToByteArray(const QStringList& AList);

// A sorted, case-sensitive list of texts in which adding a present text is
// ignored; texts are ordered by their UTF-16 code units.
class TSortedStringList {
public:
  // The index of the text in the list (of the present copy for a duplicate).
  qint32 Add(const QString& AText);
  qint32 IndexOf(const QString& AText) const;
  bool Contains(const QString& AText) const { return IndexOf(AText) >= 0; }
  qint32 Count() const { return static_cast<qint32>(FLines.size()); }
  const QString& Strings(qint32 AIndex) const { return FLines.at(AIndex); }
  const QStringList& Lines() const { return FLines; }
  void Delete(qint32 AIndex) { FLines.removeAt(AIndex); }
  void Clear() { FLines.clear(); }

private:
  QStringList FLines;
};
TSortedStringList CreateSortedList();
