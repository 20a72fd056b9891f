// Ext_Str matching and codes: wildcard matching, edit distance, version texts,
// GUID, colour and markup texts, safe names, code-page conversions, the
// program's key codes and time codes, and the text scramblers of stored
// passwords and portal links.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// Matching and comparing.
// AMany matches any run of characters, AOne exactly one. Without case
// sensitivity both texts are upper-cased with the locale's rule first. A mask
// that ends in two many characters does not match once the text is used up.
bool WildcardMatch(const QString& AText, const QString& AMask, QChar AMany, QChar AOne,
                   bool ACaseSensitive);
bool WildcardMatchStar(const QString& AText, const QString& AMask, bool ACaseSensitive);
// True when an item of the comma text matches a line of AMasks ("%" and "_", case-sensitive).
bool AnyPatternMatches(const QString& ACommaText, const QStringList& AMasks);
qint32 LevenshteinDistance(const QString& A, const QString& B);
// Only for in-memory hash tables; not stable across program versions by contract.
quint32 TextHash(const QString& AText);
// -1, 0 or 1 over the "."-separated numbers of A; missing numbers of B count 0.
qint32 CompareVersionText(const QString& A, const QString& B);
bool ParseVersion3(const QString& AText, qint32& AMajor, qint32& AMinor, qint32& ARelease);
// 0 when A is lower, 1 when equal, 2 when higher, 3 when either does not parse.
qint32 CompareVersions(const QString& A, const QString& B, bool AFull);
bool IsVersionText(const QString& AText);

// GUIDs, colours, markup and safe names.
QString NewGuidText();
bool IsGuidText(const QString& AText);
// AColor holds red in its lowest byte, then green, then blue.
QString ColorToHtmlText(quint32 AColor);
QString EscapeMarkupText(const QString& AText);
// Letters, digits and U+00C0..U+00FF kept, everything else "_", at most 30
// characters; a trailing "_" number survives the cut.
QString ToSafeIdentifier30(const QString& AText);
QString ReplaceUmlautsAndBlanks(const QString& AText);

// Code pages (Windows numbers; 0 is the system code page).
QString CodePageToWide(const QByteArray& ABytes, qint32 ACodePage);
QByteArray WideToCodePage(const QString& AText, qint32 ACodePage);
QString AnsiOrCyrillicToWide(const QByteArray& ABytes, bool ACyrillic);

// Key codes: the object key is project code (6), object number (4 digits),
// kind code (3) and sequence number (3 digits).
QString ComposeNumberedCode(const QString& AProjectCode, qint32 AObjectNumber,
                            const QString& AKindCode, qint32 ASequenceNumber);
QString GetCodeSequencePart(const QString& AKey);
bool SplitCodeAndNumber(const QString& AKey, QString& ACode, qint32& ANumber);
qint32 GetKeyNumber(const QString& AKey);
bool IsCode8Text(const QString& AText);
// True when the code begins like a Munsell colour code; AComplete when all of it
// follows the grammar ("10YR5.4", "2.5Y6.3", "N5.5").
bool ParseMunsellCode(const QString& ACode, bool& AComplete);
// Takes a last character between ALowest and AHighest off AText when the
// character before it is not ".", ":" or a digit, and returns its digit
// value; 0 when nothing was taken. Quantity digits of codes ("u2").
qint32 StripQuantityDigit(QString& AText, QChar ALowest, QChar AHighest);
// Digits 0-9 and A-Y, least significant first; empty for 0 or less.
QString IntToBase35Text(qint64 AValue);
QString NewTimeCode();
// Waits, processing pending events, until the time code differs from ALastCode.
QString NewUniqueTimeCode(QString& ALastCode);

qint32 GroundwaterSignWidth(quint8 AType);
qint32 GroundwaterSignHeight(quint8 AType);

// Scramblers. They are fixed substitutions of the program's own, not
// encryption: they keep stored passwords out of plain sight and nothing more.
// Stored texts depend on their alphabets, code table, fill character and marker.
bool IsAlnumText(const QString& AText);
bool IsUpperAlnumText(const QString& AText);
QString SubstituteChars(const QString& AText, QStringView AFrom, QStringView ATo);
QString ScrambleSystemText(const QString& AText);
QString UnscrambleSystemText(const QString& AText);
// Characters 2n-1 and 2n.
QString GetCodePair(const QString& AText, qint32 AN);
qint32 WrapCipherIndex(qint32 AIndex);
// Only characters of code page 1252 from U+0020 on (bytes 0x20 to 0xFE) can be
// enciphered; any other raises Exception "IGERR:RDS: ...".
QString EncipherWithShift(const QString& AText, qint32 AShift);
QString DecipherWithShift(const QString& AText, qint32 AShift);
QString EncipherRandomShift(const QString& AText);
QString DecipherRandomShift(const QString& AText);
QString EncipherStoredText(const QString& AText);
QString DecipherStoredText(const QString& AText);
QString EncipherLinkText(const QString& AText);
