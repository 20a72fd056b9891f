#include "util/Ext_Str_Codes.h"

#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"
#include "util/V3_TC.h"
#include "util/VorlixCodePage.h"
#include "util/VorlixError.h"

#include <algorithm>
#include <vector>

#include <QDateTime>
#include <QRandomGenerator>
#include <QTimeZone>
#include <QUuid>

namespace {

bool IsAsciiUpper(QChar AChar) {
  return AChar >= u'A' && AChar <= u'Z';
}
bool IsHexDigit(QChar AChar) {
  return IsAsciiDigit(AChar) || (AChar >= u'A' && AChar <= u'F') ||
         (AChar >= u'a' && AChar <= u'f');
}

// A whole number in the run-time library's integer syntax.
bool ReadIntStrict(const QString& AText, qint32& AValue) {
  if (!IsIntegerText(AText)) return false;
  AValue = TextToIntDefZero(AText);
  return true;
}

// The scramblers' tables. Stored passwords and link parameters depend on every
// character of them: never change them.

// System password: the source alphabet and the target alphabet at the same places.
constexpr QStringView SystemSourceAlphabet =
    u"mvVgSPwF7uB694xIE3lAZNz1TerM0X5sGKoDti2LfJqYkdCpnHh8QRWaOcbjyU";
constexpr QStringView SystemTargetAlphabet =
    u"ÂÌãôëÅÖéí¡ËÓÏØæòøÑàÊÜÔûüðìÎåîÙÒýþÚÁñÀõÇöâèÉïÈäóÐ¿ÍçÞÆÄêÕÝáÛùÃú";

// Text cipher: the characters of code page 1252 from 0x20 to 0xFE in code order.
// The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which the code page leaves undefined,
// stand for the characters of the same number.
const QString& CipherAlphabet() {
  static const QString Alphabet = [] {
    static constexpr char16_t Upper1252[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString result;
    for (char16_t code = 0x20; code <= 0xFE; ++code)
      result += QChar(code >= 0x80 && code < 0xA0 ? Upper1252[code - 0x80] : code);
    return result;
  }();
  return Alphabet;
}

constexpr qint32 CipherSize = 223;

// 223 two-letter codes, one for each character of the cipher alphabet.
constexpr QStringView CipherCodeTable =
    u"OIZPYWVWXXLCAEIKASIOIPHMIVKHWABRMUTCJCCETKIQBYFAYJGBLREHTYEDNIFMZLBGCLDQTMZSCDOV"
    u"OKPMOSCOHPMLSOHNWRMMJYSXIFSPEPEQESIWNFCVEVHJNTRXQXSEQNQIBWMCUVSJMYVTZWBOPFNCPPCP"
    u"TJNUETJAXVOYAFONVPEYGKCCAMANZCQHBUPBZNSDTBQAIXFHKWYKCTSIXOWLFODLUWNHNOVBIBQSVLYY"
    u"AQQLNDWYWKAPRKUPICKQLTKTXWMIXYMFSSDMXMORXBBLXRIATINBFBFZKVKUXKFDPKUHLKEFBMBTJUFQ"
    u"YBYOHIECRMAJCRPTLXUYABPSQWATVVMOTARHMXYVWEZILHENMPZMGUGCOAQMEXLAGDUCTQNNYUZGTDYX"
    u"ARLBFGYRFVNPGYWPKCHXZBCHWBAWPQEBVFDBKNNXHYOCGW";
static_assert(CipherCodeTable.size() == 2 * CipherSize);

// Fills stored texts up to 40 characters; a character outside ASCII that is
// unlikely at the end of a password.
constexpr QChar StoredTextFill = QChar(0x00AC);
constexpr qint32 StoredTextLength = 40;

// Marks portal link parameters; the portal reads them with the same marker.
constexpr QStringView LinkMarker = u"VX";

qint32 CipherCodeNumber(QStringView APair) {
  for (qint32 k = 0; k < CipherSize; ++k)
    if (CipherCodeTable.mid(2 * k, 2) == APair) return k + 1;
  return CipherSize + 1;
}

qint32 RandomShiftLetters(QString& ATarget) {
  const QChar first(u'A' + QRandomGenerator::global()->bounded(26));
  const QChar second(u'A' + QRandomGenerator::global()->bounded(26));
  ATarget += first;
  ATarget += second;
  return first.unicode() + second.unicode();
}

constexpr QStringView MunsellHues[] = {u"YR", u"GY", u"BG", u"PB", u"RP",
                                       u"Y",  u"G",  u"B",  u"P",  u"R"};

// "." and the chroma digit, an optional ".5", then the end.
bool IsMunsellChroma(QStringView ARest) {
  return ARest.size() >= 2 && ARest.at(0) == u'.' && IsAsciiDigit(ARest.at(1)) &&
         (ARest.size() == 2 || ARest.mid(2) == u".5");
}

// The value digit with an optional ".5", then the chroma. "5.5" alone is value 5
// and chroma 5, so the half step is tried with and without.
bool IsMunsellValueAndChroma(QStringView ARest) {
  if (ARest.isEmpty() || !IsAsciiDigit(ARest.at(0))) return false;
  return (ARest.mid(1).startsWith(u".5") && IsMunsellChroma(ARest.mid(3))) ||
         IsMunsellChroma(ARest.mid(1));
}

// The hue at the start of ARest, two-letter hues first, then value and chroma.
bool IsMunsellHueValueChroma(QStringView ARest) {
  for (const QStringView hue : MunsellHues)
    if (ARest.startsWith(hue)) return IsMunsellValueAndChroma(ARest.mid(hue.size()));
  return false;
}

// Hue step (a digit, an optional "0", an optional ".5"), hue, value, chroma; the
// caller has checked the first digit.
bool IsCompleteChromaticMunsell(QStringView ACode) {
  for (qsizetype stepEnd : {qsizetype(1), qsizetype(2)}) {
    if (stepEnd == 2 && ACode.mid(1, 1) != u"0") continue;
    const QStringView rest = ACode.mid(stepEnd);
    if (IsMunsellHueValueChroma(rest)) return true;
    if (rest.startsWith(u".5") && IsMunsellHueValueChroma(rest.mid(2))) return true;
  }
  return false;
}

} // namespace

// Matching and comparing.

bool WildcardMatch(const QString& AText, const QString& AMask, QChar AMany, QChar AOne,
                   bool ACaseSensitive) {
  const QString text = ACaseSensitive ? AText : UpperCaseLocale(AText);
  const QString mask = ACaseSensitive ? AMask : UpperCaseLocale(AMask);
  const qsizetype n = text.size();
  const qsizetype m = mask.size();
  // Match(i, j) tells whether text from i matches mask from j, worked out column by
  // column from the end of the mask so that runs of many characters stay polynomial.
  // Once the text is used up only an empty mask or a single many character is left.
  auto usedUp = [&](qsizetype j) { return j == m || (j == m - 1 && mask.at(j) == AMany); };
  std::vector<char> next(n + 1, 0);
  std::vector<char> current(n + 1, 0);
  next[n] = 1; // j == m
  for (qsizetype j = m - 1; j >= 0; --j) {
    const QChar c = mask.at(j);
    current[n] = usedUp(j);
    if (c == AMany) {
      char any = next[n];
      for (qsizetype i = n - 1; i >= 0; --i) {
        any = any || next[i];
        current[i] = any;
      }
    } else {
      for (qsizetype i = 0; i < n; ++i)
        current[i] = (c == AOne || text.at(i) == c) && next[i + 1];
    }
    std::swap(current, next);
  }
  return next[0];
}

bool WildcardMatchStar(const QString& AText, const QString& AMask, bool ACaseSensitive) {
  return WildcardMatch(AText, AMask, u'*', u'?', ACaseSensitive);
}

bool AnyPatternMatches(const QString& ACommaText, const QStringList& AMasks) {
  QStringList items;
  SplitByChar(ACommaText, u',', items, true, true);
  return std::any_of(items.cbegin(), items.cend(), [&](const QString& item) {
    return std::any_of(AMasks.cbegin(), AMasks.cend(), [&](const QString& mask) {
      return WildcardMatch(item, mask, u'%', u'_', true);
    });
  });
}

qint32 LevenshteinDistance(const QString& A, const QString& B) {
  std::vector<qint32> previous(B.size() + 1);
  std::vector<qint32> current(B.size() + 1);
  for (qsizetype j = 0; j <= B.size(); ++j)
    previous[j] = static_cast<qint32>(j);
  for (qsizetype i = 1; i <= A.size(); ++i) {
    current[0] = static_cast<qint32>(i);
    for (qsizetype j = 1; j <= B.size(); ++j) {
      const qint32 replace = previous[j - 1] + (A.at(i - 1) == B.at(j - 1) ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, replace});
    }
    std::swap(previous, current);
  }
  return previous[B.size()];
}

quint32 TextHash(const QString& AText) {
  quint32 hash = 0;
  for (const QChar c : AText)
    hash = ((hash << 5) | (hash >> 27)) ^ c.unicode();
  return hash;
}

qint32 CompareVersionText(const QString& A, const QString& B) {
  QStringList itemsA;
  QStringList itemsB;
  SplitByChar(A, u'.', itemsA, true, true);
  SplitByChar(B, u'.', itemsB, true, true);
  for (qsizetype i = 0; i < itemsA.size(); ++i) {
    const qint32 a = TextToIntDefZero(itemsA.at(i));
    const qint32 b = i < itemsB.size() ? TextToIntDefZero(itemsB.at(i)) : 0;
    if (a != b) return a < b ? -1 : 1;
  }
  return 0;
}

bool ParseVersion3(const QString& AText, qint32& AMajor, qint32& AMinor, qint32& ARelease) {
  if (AText.isEmpty()) return false;
  const qsizetype dot = AText.indexOf(u'.');
  if (!ReadIntStrict(dot < 0 ? AText : AText.left(dot), AMajor)) return false;
  AMinor = 0;
  ARelease = 0;
  if (dot < 1) return true;
  const QString rest = AText.mid(dot + 1);
  const qsizetype secondDot = rest.indexOf(u'.');
  if (secondDot < 1) return ReadIntStrict(rest, AMinor);
  return ReadIntStrict(rest.left(secondDot), AMinor) &&
         ReadIntStrict(rest.mid(secondDot + 1), ARelease);
}

qint32 CompareVersions(const QString& A, const QString& B, bool AFull) {
  qint32 a[3];
  qint32 b[3];
  if (!ParseVersion3(A, a[0], a[1], a[2]) || !ParseVersion3(B, b[0], b[1], b[2])) return 3;
  for (int i = 0; i < (AFull ? 3 : 1); ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? 0 : 2;
  return 1;
}

bool IsVersionText(const QString& AText) {
  qint32 major;
  qint32 minor;
  qint32 release;
  return ParseVersion3(AText, major, minor, release);
}

// GUIDs, colours, markup and safe names.

QString NewGuidText() {
  const QUuid guid = QUuid::createUuid();
  if (guid.isNull()) throw Exception(QStringLiteral("Error creating GUID"));
  return guid.toString(QUuid::WithBraces).toUpper();
}

bool IsGuidText(const QString& AText) {
  QStringView text(AText);
  if (text.startsWith(u'{') || text.endsWith(u'}')) {
    if (!(text.startsWith(u'{') && text.endsWith(u'}')) || text.size() < 2) return false;
    text = text.mid(1, text.size() - 2);
  }
  static constexpr int Groups[] = {8, 4, 4, 4, 12};
  qsizetype pos = 0;
  for (int g = 0; g < 5; ++g) {
    if (g > 0) {
      if (pos >= text.size() || text.at(pos) != u'-') return false;
      ++pos;
    }
    for (int k = 0; k < Groups[g]; ++k, ++pos)
      if (pos >= text.size() || !IsHexDigit(text.at(pos))) return false;
  }
  return pos == text.size();
}

QString ColorToHtmlText(quint32 AColor) {
  return QStringLiteral("#%1%2%3")
      .arg(AColor & 0xFF, 2, 16, QChar(u'0'))
      .arg((AColor >> 8) & 0xFF, 2, 16, QChar(u'0'))
      .arg((AColor >> 16) & 0xFF, 2, 16, QChar(u'0'))
      .toUpper();
}

QString EscapeMarkupText(const QString& AText) {
  static const std::pair<QString, QString> Entities[] = {
      {QStringLiteral("&"), QStringLiteral("&amp;")},
      {QStringLiteral("Ä"), QStringLiteral("&Auml;")},
      {QStringLiteral("ä"), QStringLiteral("&auml;")},
      {QStringLiteral("Ö"), QStringLiteral("&Ouml;")},
      {QStringLiteral("ö"), QStringLiteral("&ouml;")},
      {QStringLiteral("Ü"), QStringLiteral("&Uuml;")},
      {QStringLiteral("ü"), QStringLiteral("&uuml;")},
      {QStringLiteral("ß"), QStringLiteral("&#223;")},
      {QStringLiteral("<"), QStringLiteral("&lt;")},
      {QStringLiteral(">"), QStringLiteral("&gt;")},
      {QStringLiteral("\""), QStringLiteral("&quot;")},
      {QStringLiteral("'"), QStringLiteral("&apos;")},
  };
  QString result = AText;
  for (const auto& [character, entity] : Entities)
    result.replace(character, entity);
  return result;
}

QString ToSafeIdentifier30(const QString& AText) {
  constexpr qsizetype MaxLength = 30;
  QString result = AText;
  for (QChar& c : result)
    if (!(IsAsciiDigit(c) || IsAsciiLetter(c) || (c.unicode() >= 0xC0 && c.unicode() <= 0xFF)))
      c = u'_';
  if (result.size() <= MaxLength) return result;
  const QString suffix = result.mid(result.lastIndexOf(u'_') + 1);
  const bool numberSuffix = result.contains(u'_') && !suffix.isEmpty() &&
                            std::all_of(suffix.begin(), suffix.end(), IsAsciiDigit);
  // A suffix too long to keep with its "_" falls to the plain cut.
  if (!numberSuffix || suffix.size() > MaxLength - 1) return result.left(MaxLength);
  return result.left(MaxLength - 1 - suffix.size()) + u'_' + suffix;
}

QString ReplaceUmlautsAndBlanks(const QString& AText) {
  QString result = ReplaceChar(AText, u' ', u'_');
  result = ReplaceAllTextIgnoreCase(result, QStringLiteral("ä"), QStringLiteral("ae"));
  result = ReplaceAllTextIgnoreCase(result, QStringLiteral("ö"), QStringLiteral("oe"));
  result = ReplaceAllTextIgnoreCase(result, QStringLiteral("ü"), QStringLiteral("ue"));
  result = ReplaceAllText(result, QStringLiteral("ß"), QStringLiteral("ss"));
  result = ReplaceAllTextIgnoreCase(result, QStringLiteral("é"), QStringLiteral("e"));
  return ReplaceAllTextIgnoreCase(result, QStringLiteral("è"), QStringLiteral("e"));
}

// Code pages.

QString CodePageToWide(const QByteArray& ABytes, qint32 ACodePage) {
  if (ABytes.isEmpty()) return {};
  return DecodeCodePage(ABytes, ACodePage).normalized(QString::NormalizationForm_C);
}

QByteArray WideToCodePage(const QString& AText, qint32 ACodePage) {
  if (AText.isEmpty()) return {};
  return EncodeCodePageComposed(AText, ACodePage);
}

QString AnsiOrCyrillicToWide(const QByteArray& ABytes, bool ACyrillic) {
  return CodePageToWide(ABytes, ACyrillic ? 1251 : 0);
}

// Key codes and time codes.

QString ComposeNumberedCode(const QString& AProjectCode, qint32 AObjectNumber,
                            const QString& AKindCode, qint32 ASequenceNumber) {
  return AProjectCode + IntToZeroPadded(AObjectNumber, 4) + AKindCode.left(3) +
         IntToZeroPadded(ASequenceNumber, 3);
}

QString GetCodeSequencePart(const QString& AKey) {
  return AKey.mid(10, 3);
}

bool SplitCodeAndNumber(const QString& AKey, QString& ACode, qint32& ANumber) {
  ACode = AKey.left(6);
  ANumber = 0;
  if (ACode.size() != 6) return false;
  qint32 number = 0;
  if (!ReadIntStrict(AKey.mid(6, 4), number)) return false;
  ANumber = number;
  return number != 0;
}

qint32 GetKeyNumber(const QString& AKey) {
  QString code;
  qint32 number;
  return SplitCodeAndNumber(AKey, code, number) ? number : -1;
}

bool IsCode8Text(const QString& AText) {
  return AText.size() == 8 && std::all_of(AText.begin(), AText.end(), [](QChar c) {
           return IsAsciiDigit(c) || IsAsciiUpper(c);
         });
}

bool ParseMunsellCode(const QString& ACode, bool& AComplete) {
  AComplete = false;
  if (ACode.size() < 2) return false;
  if (ACode.front() == u'N') {
    if (!IsAsciiDigit(ACode.at(1))) return false;
    AComplete = ACode.size() == 2 || ACode.mid(2) == u".5";
    return true;
  }
  if (!IsAsciiDigit(ACode.front()) || !IsAsciiDigit(ACode.back())) return false;
  const bool hasHue = std::any_of(std::begin(MunsellHues), std::end(MunsellHues),
                                  [&](QStringView hue) { return ACode.contains(hue); });
  if (!hasHue) return false;
  AComplete = IsCompleteChromaticMunsell(ACode);
  return true;
}

qint32 StripQuantityDigit(QString& AText, QChar ALowest, QChar AHighest) {
  if (AText.isEmpty()) return 0;
  const QChar last = AText.back();
  if (last < ALowest || last > AHighest || !IsAsciiDigit(last)) return 0;
  if (AText.size() > 1) {
    const QChar before = AText.at(AText.size() - 2);
    if (before == u'.' || before == u':' || IsAsciiDigit(before)) return 0;
  }
  AText.chop(1);
  return last.unicode() - u'0';
}

QString IntToBase35Text(qint64 AValue) {
  static constexpr QStringView Digits = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXY";
  QString result;
  for (qint64 value = AValue; value > 0; value /= 35)
    result += Digits.at(value % 35);
  return result;
}

QString NewTimeCode() {
  static const QDateTime Epoch(QDate(2000, 1, 1), QTime(0, 0), QTimeZone::systemTimeZone());
  const qint64 milliseconds = Epoch.msecsTo(QDateTime::currentDateTime());
  QString code = IntToBase35Text(milliseconds).left(10);
  return code.leftJustified(10, u'0');
}

QString NewUniqueTimeCode(QString& ALastCode) {
  QString code;
  do {
    ProcessAppMessages();
    code = NewTimeCode();
  } while (code == ALastCode);
  ALastCode = code;
  return code;
}

qint32 GroundwaterSignWidth(quint8 AType) {
  return AType == 2 ? 30 : 15;
}

qint32 GroundwaterSignHeight(quint8 AType) {
  return AType == 2 ? 20 : 30;
}

// Scramblers.

bool IsAlnumText(const QString& AText) {
  return std::all_of(AText.begin(), AText.end(),
                     [](QChar c) { return IsAsciiLetter(c) || IsAsciiDigit(c); });
}

bool IsUpperAlnumText(const QString& AText) {
  return std::all_of(AText.begin(), AText.end(),
                     [](QChar c) { return IsAsciiUpper(c) || IsAsciiDigit(c); });
}

QString SubstituteChars(const QString& AText, QStringView AFrom, QStringView ATo) {
  QString result = AText;
  for (QChar& c : result) {
    const qsizetype place = AFrom.indexOf(c);
    if (place >= 0 && place < ATo.size()) c = ATo.at(place);
  }
  return result;
}

QString ScrambleSystemText(const QString& AText) {
  return SubstituteChars(AText, SystemSourceAlphabet, SystemTargetAlphabet);
}

QString UnscrambleSystemText(const QString& AText) {
  return SubstituteChars(AText, SystemTargetAlphabet, SystemSourceAlphabet);
}

QString GetCodePair(const QString& AText, qint32 AN) {
  return AN < 1 ? QString() : AText.mid(2 * (AN - 1), 2);
}

qint32 WrapCipherIndex(qint32 AIndex) {
  const qint64 zeroBased = (static_cast<qint64>(AIndex) - 1) % CipherSize;
  return static_cast<qint32>((zeroBased + CipherSize) % CipherSize + 1);
}

QString EncipherWithShift(const QString& AText, qint32 AShift) {
  const QString& alphabet = CipherAlphabet();
  QString result;
  result.reserve(2 * AText.size());
  for (const QChar c : AText) {
    const qsizetype place = alphabet.indexOf(c);
    // The message names no character: the text is usually a password.
    if (place < 0)
      throw Exception(QStringLiteral("IGERR:RDS: the text holds a character outside code page "
                                     "1252 (or a control character) and cannot be enciphered"));
    const qint32 number = WrapCipherIndex(AShift + static_cast<qint32>(place) + 1);
    result += CipherCodeTable.mid(2 * (number - 1), 2);
  }
  return result;
}

QString DecipherWithShift(const QString& AText, qint32 AShift) {
  const QString& alphabet = CipherAlphabet();
  QString result;
  for (qsizetype i = 0; i + 1 < AText.size(); i += 2) {
    const qint32 number = CipherCodeNumber(QStringView(AText).mid(i, 2));
    result += alphabet.at(WrapCipherIndex(number - AShift) - 1);
  }
  return result;
}

QString EncipherRandomShift(const QString& AText) {
  QString result;
  result.reserve(4 * AText.size());
  for (const QChar c : AText) {
    const qint32 shift = RandomShiftLetters(result);
    result += EncipherWithShift(QString(c), shift);
  }
  return result;
}

QString DecipherRandomShift(const QString& AText) {
  QString result;
  for (qsizetype i = 0; i + 3 < AText.size(); i += 4) {
    const qint32 shift = AText.at(i).unicode() + AText.at(i + 1).unicode();
    result += DecipherWithShift(AText.mid(i + 2, 2), shift);
  }
  return result;
}

QString EncipherStoredText(const QString& AText) {
  if (AText.isEmpty()) return {};
  return EncipherRandomShift(AText.leftJustified(StoredTextLength, StoredTextFill));
}

QString DecipherStoredText(const QString& AText) {
  if (AText.isEmpty()) return {};
  return TrimRightChar(DecipherRandomShift(AText), StoredTextFill);
}

QString EncipherLinkText(const QString& AText) {
  const qint32 shift = LinkMarker.at(0).unicode() + LinkMarker.at(1).unicode();
  return LinkMarker.toString() + EncipherWithShift(AText, shift);
}
