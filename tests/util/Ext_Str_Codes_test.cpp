#include "util/Ext_Str_Codes.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSet>
#include <QTimeZone>

namespace {

QString S(const char* AText) {
  return QString::fromUtf8(AText);
}

// Every character the text cipher takes: code page 1252 from 0x20 to 0xFE.
QString CipherCharacters() {
  QString text;
  for (int b = 0x20; b <= 0xFE; ++b)
    text += CodePageToWide(QByteArray(1, static_cast<char>(b)), 1252);
  return text;
}

bool IsCapitalsOnly(const QString& AText) {
  return std::all_of(AText.begin(), AText.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

} // namespace

TEST(Ext_Str_Codes, WildcardMatch) {
  const struct {
    const char* Text;
    const char* Mask;
    bool CaseSensitive;
    bool Expected;
  } Cases[] = {
      {"abc", "a*", true, true},     {"abc", "a?c", true, true}, {"ABC", "a*", true, false},
      {"ABC", "a*", false, true},    {"a", "a**", true, false},  {"", "*", true, true},
      {"abc", "a**", true, true},    {"abc", "*b*", true, true}, {"abc", "*d", true, false},
      {"abcabc", "*bc", true, true}, {"", "", true, true},       {"", "**", true, false},
      {"", "?", true, false},        {"a", "", true, false},     {"ab", "a", true, false},
      {"äb", "Ä?", false, true},     {"a*c", "a*c", true, true}, {"xaay", "*a?y", true, true},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(WildcardMatchStar(S(C.Text), S(C.Mask), C.CaseSensitive), C.Expected)
        << C.Text << " ~ " << C.Mask;
  EXPECT_TRUE(WildcardMatch(S("B12"), S("B%2"), u'%', u'_', true));
  EXPECT_FALSE(WildcardMatch(S("B12"), S("B*2"), u'%', u'_', true));
  // Many stars over a long text that does not match: must give its answer, not hang.
  EXPECT_FALSE(WildcardMatchStar(QString(3000, u'a'), S("*a*a*a*a*a*a*a*a*a*a*b"), true));
  EXPECT_TRUE(WildcardMatchStar(QString(3000, u'a') + u'b', S("*a*a*a*a*a*a*a*a*a*a*b"), true));
}

TEST(Ext_Str_Codes, AnyPatternMatches) {
  const QStringList masks{S("A%"), S("C_")};
  EXPECT_TRUE(AnyPatternMatches(S("B1, C2"), masks));
  EXPECT_TRUE(AnyPatternMatches(S(" Axyz "), masks));
  EXPECT_FALSE(AnyPatternMatches(S("B1, C22, a1"), masks));
  EXPECT_FALSE(AnyPatternMatches(S(""), masks));
  EXPECT_FALSE(AnyPatternMatches(S("A1"), QStringList()));
}

TEST(Ext_Str_Codes, LevenshteinAndHash) {
  const struct {
    const char* A;
    const char* B;
    qint32 Distance;
  } Cases[] = {{"flaw", "lawn", 2},      {"", "", 0},   {"abc", "", 3},        {"", "ab", 2},
               {"kitten", "sitting", 3}, {"a", "A", 1}, {"Grüße", "Grusse", 3}};
  for (const auto& C : Cases) {
    EXPECT_EQ(LevenshteinDistance(S(C.A), S(C.B)), C.Distance) << C.A << " " << C.B;
    EXPECT_EQ(LevenshteinDistance(S(C.B), S(C.A)), C.Distance) << C.B << " " << C.A;
  }
  EXPECT_EQ(TextHash(QString()), 0u);
  EXPECT_EQ(TextHash(S("A")), 65u);
  EXPECT_EQ(TextHash(S("AB")), 2146u);                  // (65 rotated by 5) xor 66
  EXPECT_EQ(TextHash(S("Vorlix-System")), 3085809155u); // bits rotate round
}

TEST(Ext_Str_Codes, VersionTexts) {
  const struct {
    const char* A;
    const char* B;
    qint32 Expected;
  } Texts[] = {{"1.10", "1.9", 1}, {"1.2", "1.2.3", 0},   {"1.2.3", "1.2", 1},
               {"1.2", "1.3", -1}, {" 2 . 0 ", "2.0", 0}, {"", "1", 0}};
  for (const auto& C : Texts)
    EXPECT_EQ(CompareVersionText(S(C.A), S(C.B)), C.Expected) << C.A << " " << C.B;

  const struct {
    const char* Text;
    bool Ok;
    qint32 Major;
    qint32 Minor;
    qint32 Release;
  } Parses[] = {
      {"1.2.3", true, 1, 2, 3},    {"7", true, 7, 0, 0},     {"1.2", true, 1, 2, 0},
      {"", false, 0, 0, 0},        {"1.x", false, 0, 0, 0},  {".1", false, 0, 0, 0},
      {"1.2.3.4", false, 0, 0, 0}, {"1..2", false, 0, 0, 0}, {"a", false, 0, 0, 0},
  };
  for (const auto& C : Parses) {
    qint32 major = -1;
    qint32 minor = -1;
    qint32 release = -1;
    EXPECT_EQ(ParseVersion3(S(C.Text), major, minor, release), C.Ok) << C.Text;
    EXPECT_EQ(IsVersionText(S(C.Text)), C.Ok) << C.Text;
    if (C.Ok) {
      EXPECT_EQ(major, C.Major) << C.Text;
      EXPECT_EQ(minor, C.Minor) << C.Text;
      EXPECT_EQ(release, C.Release) << C.Text;
    }
  }

  const struct {
    const char* A;
    const char* B;
    bool Full;
    qint32 Expected;
  } Versions[] = {
      {"2.1.0", "2.1.5", false, 1}, {"2.1.0", "2.1.5", true, 0}, {"x", "1", true, 3},
      {"1", "x", false, 3},         {"3.0", "2.9", true, 2},     {"2.9", "3.0", false, 0},
      {"2.1.5", "2.1.5", true, 1},
  };
  for (const auto& C : Versions)
    EXPECT_EQ(CompareVersions(S(C.A), S(C.B), C.Full), C.Expected) << C.A << " " << C.B;
}

TEST(Ext_Str_Codes, GuidTexts) {
  const QString guid = NewGuidText();
  EXPECT_TRUE(IsGuidText(guid)) << guid.toStdString();
  EXPECT_EQ(guid.size(), 38);
  EXPECT_EQ(guid, guid.toUpper());
  EXPECT_NE(NewGuidText(), guid);

  const struct {
    const char* Text;
    bool Expected;
  } Cases[] = {
      {"{6F9619FF-8B86-D011-B42D-00C04FC964FF}", true},
      {"6f9619ff-8b86-d011-b42d-00c04fc964ff", true},
      {"{6F9619FF-8B86-D011-B42D-00C04FC964FF", false},
      {"6F9619FF-8B86-D011-B42D-00C04FC964FF}", false},
      {"6F9619FF-8B86-D011-B42D-00C04FC964F", false},
      {"6F9619FF-8B86-D011-B42D-00C04FC964FFF", false},
      {"6F9619FF-8B86-D011-B42D_00C04FC964FF", false},
      {"6F9619FG-8B86-D011-B42D-00C04FC964FF", false},
      {"{}", false},
      {"", false},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(IsGuidText(S(C.Text)), C.Expected) << C.Text;
}

TEST(Ext_Str_Codes, ColourMarkupAndSafeNames) {
  EXPECT_EQ(ColorToHtmlText(0x000080FF), S("#FF8000"));
  EXPECT_EQ(ColorToHtmlText(0x00C0FFEE), S("#EEFFC0"));
  EXPECT_EQ(EscapeMarkupText(S("a&b <Ä> \"x\" 'y' ßöüÖÜä")),
            S("a&amp;b &lt;&Auml;&gt; &quot;x&quot; &apos;y&apos; "
              "&#223;&ouml;&uuml;&Ouml;&Uuml;&auml;"));
  EXPECT_EQ(EscapeMarkupText(S("&lt;")), S("&amp;lt;")); // "&" first, so entities are not doubled

  const QString digits33 = QString(33, u'7');
  const struct {
    QString Text;
    QString Expected;
  } Names[] = {
      {S("Layer 1/2"), S("Layer_1_2")},
      {S("Größe-Ä€"), S("Größe_Ä_")},
      {QString(), QString()},
      {QString(37, u'x') + S("_12"), QString(27, u'x') + S("_12")},
      {QString(40, u'x'), QString(30, u'x')},
      {QString(37, u'x') + S("_ab"), QString(30, u'x')},
      {QString(38, u'x') + S("_"), QString(30, u'x')},
      {S("x_") + digits33, (S("x_") + digits33).left(30)}, // a suffix too long to keep
  };
  for (const auto& C : Names)
    EXPECT_EQ(ToSafeIdentifier30(C.Text), C.Expected) << C.Text.toStdString();

  EXPECT_EQ(ReplaceUmlautsAndBlanks(S("Ärger über Öl, Maß É è")), S("aerger_ueber_oel,_Mass_e_e"));
}

TEST(Ext_Str_Codes, CodePageConversions) {
  const QString russian = S("Съешь же ещё этих мягких булок");
  const QByteArray cp1251 = WideToCodePage(russian, 1251);
  EXPECT_EQ(cp1251.size(), russian.size());
  EXPECT_EQ(CodePageToWide(cp1251, 1251), russian);
  EXPECT_EQ(AnsiOrCyrillicToWide(cp1251, true), russian);

  const QString german = S("Größe „20 €“");
  const QByteArray cp1252 = WideToCodePage(german, 1252);
  EXPECT_EQ(cp1252, QByteArray("Gr\xF6\xDF\x65 \x84\x32\x30 \x80\x93"));
  EXPECT_EQ(CodePageToWide(cp1252, 1252), german);
  EXPECT_EQ(AnsiOrCyrillicToWide(cp1252, false), german);

  EXPECT_EQ(WideToCodePage(S("Ωmega"), 1252), QByteArray("?mega"));
  EXPECT_EQ(WideToCodePage(S("Cafe\u0301"), 1252), QByteArray("Caf\xE9")); // composed
  EXPECT_EQ(WideToCodePage(S("q\u0301"), 1252), QByteArray("q"));          // mark dropped
  EXPECT_EQ(CodePageToWide(QByteArray("a\xEC"), 1258), S("\u00E1"));       // a + combining acute
  EXPECT_EQ(CodePageToWide(QByteArray(), 1251), QString());
  EXPECT_EQ(WideToCodePage(QString(), 1251), QByteArray());
}

TEST(Ext_Str_Codes, KeyCodes) {
  const QString key = ComposeNumberedCode(S("PRJ001"), 12, S("BOHX"), 3);
  EXPECT_EQ(key, S("PRJ0010012BOH003"));
  EXPECT_EQ(GetCodeSequencePart(key), S("BOH"));
  EXPECT_EQ(ComposeNumberedCode(S("ABCDEF"), 12345, S("X"), 7), S("ABCDEF12345X007"));

  const struct {
    const char* Key;
    bool Ok;
    const char* Code;
    qint32 Number;
  } Cases[] = {
      {"PRJ0010012BOH003", true, "PRJ001", 12},
      {"PRJ0019999", true, "PRJ001", 9999},
      {"PRJ0010000BOH003", false, "PRJ001", 0},
      {"PRJ001ABCD", false, "PRJ001", 0},
      {"PRJ", false, "PRJ", 0},
  };
  for (const auto& C : Cases) {
    QString code;
    qint32 number = -5;
    EXPECT_EQ(SplitCodeAndNumber(S(C.Key), code, number), C.Ok) << C.Key;
    EXPECT_EQ(code, S(C.Code)) << C.Key;
    EXPECT_EQ(number, C.Number) << C.Key;
    EXPECT_EQ(GetKeyNumber(S(C.Key)), C.Ok ? C.Number : -1) << C.Key;
  }

  for (const char* text : {"ABCD1234", "00000000", "ZZZZZZZZ"})
    EXPECT_TRUE(IsCode8Text(S(text))) << text;
  for (const char* text : {"ABCD123", "ABCD12345", "abcd1234", "ABCD 234", "ÄBCD1234"})
    EXPECT_FALSE(IsCode8Text(S(text))) << text;
}

TEST(Ext_Str_Codes, MunsellCodes) {
  const struct {
    const char* Code;
    bool Result;
    bool Complete;
  } Cases[] = {
      {"10YR5.4", true, true},    {"10YR5", true, false},   {"Red", false, false},
      {"10YR", false, false},     {"2.5Y6.3", true, true},  {"N5.5", true, true},
      {"N5", true, true},         {"N", false, false},      {"NX", false, false},
      {"N5.4", true, false},      {"5GY5.5.4", true, true}, {"10YR5.5", true, true},
      {"7.5PB3.2.5", true, true}, {"5R 4.6", true, false},  {"7.5XX5.4", false, false},
      {"5YR5.4x2", true, false},  {"5Q5.4", false, false},
  };
  for (const auto& C : Cases) {
    bool complete = !C.Complete;
    EXPECT_EQ(ParseMunsellCode(S(C.Code), complete), C.Result) << C.Code;
    EXPECT_EQ(complete, C.Complete) << C.Code;
  }
}

TEST(Ext_Str_Codes, Base35AndTimeCodes) {
  const struct {
    qint64 Value;
    const char* Expected;
  } Cases[] = {{35, "01"}, {34, "Y"}, {0, ""}, {-5, ""}, {1, "1"}, {1225, "001"}, {36, "11"}};
  for (const auto& C : Cases)
    EXPECT_EQ(IntToBase35Text(C.Value), S(C.Expected)) << C.Value;

  const QString code = NewTimeCode();
  ASSERT_EQ(code.size(), 10);
  // Read back (least significant digit first): the milliseconds since 2000-01-01.
  qint64 value = 0;
  for (qsizetype i = code.size() - 1; i >= 0; --i)
    value = value * 35 + S("0123456789ABCDEFGHIJKLMNOPQRSTUVWXY").indexOf(code.at(i));
  const QDateTime epoch(QDate(2000, 1, 1), QTime(0, 0), QTimeZone::systemTimeZone());
  EXPECT_NEAR(static_cast<double>(value),
              static_cast<double>(epoch.msecsTo(QDateTime::currentDateTime())), 60000.0);

  QString last = NewTimeCode();
  const QString previous = last;
  const QString unique = NewUniqueTimeCode(last);
  EXPECT_NE(unique, previous);
  EXPECT_EQ(last, unique);
}

TEST(Ext_Str_Codes, SmallTests) {
  EXPECT_EQ(GroundwaterSignWidth(2), 30);
  EXPECT_EQ(GroundwaterSignHeight(2), 20);
  EXPECT_EQ(GroundwaterSignWidth(1), 15);
  EXPECT_EQ(GroundwaterSignHeight(0), 30);

  EXPECT_TRUE(IsAlnumText(QString()));
  EXPECT_TRUE(IsAlnumText(S("abC9")));
  EXPECT_FALSE(IsAlnumText(S("a b")));
  EXPECT_FALSE(IsAlnumText(S("ä")));
  EXPECT_TRUE(IsUpperAlnumText(S("AB9")));
  EXPECT_FALSE(IsUpperAlnumText(S("Ab")));
  EXPECT_EQ(SubstituteChars(S("abcx"), u"abc", u"xyz"), S("xyzx"));
  EXPECT_EQ(SubstituteChars(S("abc"), u"abc", u"x"), S("xbc")); // no partner: kept
  EXPECT_EQ(GetCodePair(S("ABCDEF"), 2), S("CD"));
  EXPECT_EQ(GetCodePair(S("ABCDEF"), 4), QString());
  EXPECT_EQ(GetCodePair(S("ABCDEF"), 0), QString());
}

TEST(Ext_Str_Codes, SystemScrambler) {
  const QString source = S("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
  const QString scrambled = ScrambleSystemText(source);
  ASSERT_EQ(scrambled.size(), 62);
  EXPECT_EQ(QSet<QChar>(scrambled.begin(), scrambled.end()).size(), 62);
  for (const QChar c : scrambled) {
    EXPECT_FALSE(IsAlnumText(QString(c))) << int(c.unicode());
    EXPECT_NE(WideToCodePage(QString(c), 1252), QByteArray("?")) << int(c.unicode()); // storable
  }
  EXPECT_EQ(UnscrambleSystemText(scrambled), source);
  EXPECT_EQ(ScrambleSystemText(S("Secret-42")), S("ëìáÎìÀ-ØÇ")); // stored passwords rely on it
  EXPECT_EQ(UnscrambleSystemText(S("ëìáÎìÀ-ØÇ")), S("Secret-42"));
}

TEST(Ext_Str_Codes, CipherWithShift) {
  const struct {
    qint32 Index;
    qint32 Expected;
  } Wraps[] = {{1, 1},      {223, 223}, {224, 1},     {0, 223},
               {-223, 223}, {447, 1},   {-1000, 115}, {2147483647, 114}};
  for (const auto& C : Wraps)
    EXPECT_EQ(WrapCipherIndex(C.Index), C.Expected) << C.Index;

  const QString all = CipherCharacters();
  ASSERT_EQ(all.size(), 223);
  for (qint32 shift : {0, 1, 174, 222, 223, -50, 100000}) {
    const QString enciphered = EncipherWithShift(all, shift);
    EXPECT_EQ(enciphered.size(), 446);
    EXPECT_TRUE(IsCapitalsOnly(enciphered));
    EXPECT_EQ(DecipherWithShift(enciphered, shift), all) << shift;
  }
  // Stored texts depend on the alphabet and the code table.
  EXPECT_EQ(EncipherWithShift(S("Vorlix 2024 – Grüße €"), 0),
            S("EPCPETPFVTVPOIJCMUJCTKOIVLOIOVETHYLAMCOIBU"));
  EXPECT_EQ(DecipherWithShift(EncipherWithShift(S("ab"), 5) + u'Q', 5), S("ab")); // odd end
  EXPECT_EQ(DecipherWithShift(S("a1b2"), 7).size(), 2); // unknown pairs do not fail
}

TEST(Ext_Str_Codes, CipherRejectsCharactersOutsideItsAlphabet) {
  for (const QString& text : {S("ÿ"), S("Ω"), S("a\tb"), S("😀")}) {
    try {
      EncipherWithShift(text, 3);
      ADD_FAILURE() << "no error for " << text.toStdString();
    } catch (const Exception& E) {
      EXPECT_TRUE(E.Message().startsWith(S("IGERR:RDS"))) << E.Message().toStdString();
      EXPECT_FALSE(E.Message().contains(text)); // the text may be a password
    }
    EXPECT_THROW(EncipherStoredText(text), Exception);
    EXPECT_THROW(EncipherLinkText(text), Exception);
  }
}

TEST(Ext_Str_Codes, RandomShiftAndStoredTexts) {
  const QString text = S("pässwörd 1!");
  const QString once = EncipherRandomShift(text);
  EXPECT_EQ(once.size(), 4 * text.size());
  EXPECT_TRUE(IsCapitalsOnly(once));
  EXPECT_EQ(DecipherRandomShift(once), text);
  EXPECT_EQ(DecipherRandomShift(once + S("ABC")), text); // an incomplete group is ignored
  EXPECT_NE(EncipherRandomShift(text), once);

  EXPECT_EQ(EncipherStoredText(QString()), QString());
  EXPECT_EQ(DecipherStoredText(QString()), QString());
  const QString stored = EncipherStoredText(text);
  EXPECT_EQ(stored.size(), 4 * 40); // filled to 40 characters
  EXPECT_EQ(DecipherStoredText(stored), text);
  EXPECT_NE(EncipherStoredText(text), stored);
  const QString longText = QString(50, u'x');
  EXPECT_EQ(EncipherStoredText(longText).size(), 4 * 50); // longer texts are not cut
  EXPECT_EQ(DecipherStoredText(EncipherStoredText(longText)), longText);
}

TEST(Ext_Str_Codes, LinkTexts) {
  const QString link = EncipherLinkText(S("id=5&user=Müller"));
  EXPECT_TRUE(link.startsWith(S("VX")));
  EXPECT_EQ(DecipherWithShift(link.mid(2), u'V' + u'X'), S("id=5&user=Müller"));
  EXPECT_EQ(EncipherLinkText(S("Vorlix")), S("VXLCNIBGEHYJOV"));
}
