#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace {

QString S(const char* AText) {
  return QString::fromUtf8(AText);
}

// Sets the default locale for one test and puts the previous one back.
class TLocaleScope {
public:
  explicit TLocaleScope(const QLocale& ALocale) { QLocale::setDefault(ALocale); }
  ~TLocaleScope() { QLocale::setDefault(FPrevious); }

private:
  QLocale FPrevious;
};

} // namespace

TEST(Ext_Str_Text, CharacterTables) {
  const struct {
    QStringView Table;
    qsizetype Length;
  } Cases[] = {{DigitChars, 10},      {NonZeroDigitChars, 9}, {TimeChars, 12},
               {OperatorChars, 4},    {UpperLetterChars, 26}, {LetterChars, 52},
               {IdentifierChars, 64}, {NumberChars, 18},      {LineBreakChars, 3}};
  for (const auto& C : Cases)
    EXPECT_EQ(C.Table.size(), C.Length) << C.Table.toString().toStdString();
  EXPECT_TRUE(CharInArray(u'_', IdentifierChars));
  EXPECT_FALSE(CharInArray(u'-', IdentifierChars));
  EXPECT_TRUE(CharInArray(u'\\', LineBreakChars));
  EXPECT_TRUE(IntInArray(7, {1, 7, 9}));
  const qint32 values[] = {2, 4};
  EXPECT_FALSE(IntInArray(3, values));
  EXPECT_TRUE(ConsistsOfChars(S("12.5"), TimeChars));
  EXPECT_FALSE(ConsistsOfChars(S("12a"), DigitChars));
  EXPECT_FALSE(ConsistsOfChars(QString(), DigitChars));
}

TEST(Ext_Str_Text, CharacterAccess) {
  EXPECT_EQ(FirstChar(QString()), QChar());
  EXPECT_EQ(LastChar(QString()), QChar());
  EXPECT_EQ(FirstChar(S("ab")), u'a');
  EXPECT_EQ(LastChar(S("ab")), u'b');
  EXPECT_EQ(FirstCharUpper(S("abc")), u'A');
  EXPECT_EQ(FirstCharUpper(S("äbc")), QChar(u'ä')); // ASCII upper-casing only
  EXPECT_EQ(UpperFirstChar(S("äbc")), S("Äbc"));
  EXPECT_EQ(LowerFirstChar(S("ABC")), S("aBC"));
  EXPECT_EQ(UpperFirstChar(QString()), QString());

  EXPECT_TRUE(IsDigitAt(S("a1"), 1));
  EXPECT_FALSE(IsDigitAt(S("a1"), 0));
  EXPECT_FALSE(IsDigitAt(S("a1"), 2));
  EXPECT_FALSE(IsDigitAt(S("a1"), -1));

  const struct {
    const char* Text;
    bool Expected;
  } Macros[] = {{"$A$", true}, {"$$", true}, {"$A$B$", false}, {"A$", false}, {"$", false}};
  for (const auto& C : Macros)
    EXPECT_EQ(IsDollarMacro(S(C.Text)), C.Expected) << C.Text;
}

TEST(Ext_Str_Text, Counting) {
  EXPECT_EQ(CountChar(S("a;b;c"), u';'), 2);
  const struct {
    const char* Text;
    const char* Part;
    bool IgnoreCase;
    qint32 Expected;
  } Cases[] = {
      {"aabb", "ab", false, 2}, // the second occurrence is formed by the first deletion
      {"aaabbb", "ab", false, 3}, {"abab", "ab", false, 2}, {"AaBb", "ab", false, 0},
      {"AaBb", "ab", true, 2},    {"", "ab", false, 0},     {"ab", "", false, 0},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(CountText(S(C.Text), S(C.Part), C.IgnoreCase), C.Expected) << C.Text << C.Part;
}

TEST(Ext_Str_Text, CaseRules) {
  EXPECT_TRUE(ContainsTextCI(S("straße"), S("Die STRASSE, die Straße")));
  EXPECT_TRUE(ContainsTextCI(S("ÄB"), S("xäby")));
  EXPECT_FALSE(ContainsTextCI(S("ab"), S("a b")));
  EXPECT_FALSE(ContainsTextCI(QString(), S("ab")));
  EXPECT_TRUE(IsBlankOrContained(S("  "), S("x"), S("y")));
  EXPECT_TRUE(IsBlankOrContained(S(" lehm "), S("Ton, Lehm"), S("")));
  EXPECT_FALSE(IsBlankOrContained(S("sand"), S("Ton"), S("Lehm")));
  // Upper-casing never changes lengths, so positions stay valid.
  EXPECT_EQ(UpperCaseLocale(S("straße")).size(), 6);
  {
    TLocaleScope turkish(QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_EQ(UpperCaseLocale(S("i")), S("İ"));
    EXPECT_TRUE(ContainsTextCI(S("İL"), S("şehir il")));
  }
  EXPECT_EQ(UpperCaseLocale(S("i")), S("I"));

  const struct {
    const char* A;
    const char* B;
    qint32 Count;
    int Sign;
  } Prefixes[] = {
      {"abcX", "ABCy", 3, 0}, {"abd", "ABC", 3, 1},
      {"ab", "abc", 3, -1},   {"ä", "Ä", 1, 1}, // only ASCII letters fold
      {"x", "y", 0, 0},
  };
  for (const auto& C : Prefixes) {
    const qint32 result = CompareTextPrefix(S(C.A), S(C.B), C.Count);
    EXPECT_EQ((result > 0) - (result < 0), C.Sign) << C.A << " " << C.B;
  }
}

TEST(Ext_Str_Text, SubstringsByCharacter) {
  EXPECT_EQ(LeftChars(S("abc"), 2), S("ab"));
  EXPECT_EQ(LeftChars(S("abc"), 9), S("abc"));
  EXPECT_EQ(LeftChars(S("abc"), -1), QString());
  EXPECT_EQ(StrBeforeChar(S("abc"), u'x', false), QString());
  EXPECT_EQ(StrBeforeChar(S("abc"), u'x', true), S("abc"));
  EXPECT_EQ(StrBeforeChar(S("a=b=c"), u'=', false), S("a"));
  EXPECT_EQ(StrAfterChar(S("a=b=c"), u'=', false), S("b=c"));
  EXPECT_EQ(StrAfterChar(S("abc"), u'=', true), S("abc"));
  EXPECT_EQ(StrAfterLastDot(S("a.b.ext")), S("ext"));
  EXPECT_EQ(StrAfterLastDot(S("abc")), S("abc"));

  QString left;
  QString right;
  SplitAtLastChar(S("a\\b\\c"), u'\\', false, left, right);
  EXPECT_EQ(left, S("a\\b"));
  EXPECT_EQ(right, S("c"));
  SplitAtLastChar(S("a\\b\\c"), u'\\', true, left, right);
  EXPECT_EQ(right, S("\\c"));
  SplitAtLastChar(S("abc"), u'\\', true, left, right);
  EXPECT_EQ(left, S("abc"));
  EXPECT_EQ(right, QString());

  const struct {
    const char* Text;
    QChar Char;
    bool First;
    const char* Expected;
  } Tabs[] = {
      {"Name [1] [2]", u'[', true, "Name"},
      {"Name [1] [2]", u'[', false, "Name [1]"},
      {"Name\tx", u'[', true, "Name"},
      {"Name  ", u'[', true, "Name"},
      {"", u'[', true, ""},
  };
  for (const auto& C : Tabs)
    EXPECT_EQ(StrBeforeCharOrTab(S(C.Text), C.Char, C.First), S(C.Expected)) << C.Text;
}

TEST(Ext_Str_Text, SubstringsByText) {
  EXPECT_EQ(StrBeforeText(S("Depth  TO 5"), S("to"), false), S("Depth"));
  EXPECT_EQ(StrBeforeText(S("Depth TO 5"), S("to"), true), QString());
  EXPECT_EQ(StrAfterText(S("Depth TO 5"), S("to"), false), S(" 5"));
  EXPECT_EQ(StrAfterText(S("Depth TO 5"), S("xx"), false), S("Depth TO 5"));

  EXPECT_EQ(RemovePrefixText(S("tvclass_"), S("TVClass_Table")), S("Table"));
  EXPECT_EQ(RemovePrefixText(S(""), S("abc")), S("abc"));
  EXPECT_EQ(RemovePrefixText(S("abcd"), S("abc")), S("abc"));
  EXPECT_EQ(RemovePrefixText(S("x"), S("abc")), S("abc"));

  const struct {
    const char* Text;
    bool WholeIfNoStart;
    bool WithTags;
    const char* Expected;
  } Tags[] = {
      {"x <b> bold </b> y", false, false, "bold"},
      {"x <b> bold </b> y", false, true, "<b> bold </b>"},
      {"  plain  ", true, false, "plain"},
      {"  plain  ", false, false, ""},
      {"x <b> open", false, false, ""},
  };
  for (const auto& C : Tags)
    EXPECT_EQ(ExtractTaggedText(S(C.Text), S("<b>"), S("</b>"), C.WholeIfNoStart, C.WithTags),
              S(C.Expected))
        << C.Text;
}

TEST(Ext_Str_Text, EnclosedParts) {
  const struct {
    const char* Text;
    QChar Open;
    QChar Close;
    const char* Expected;
  } Last[] = {
      {"a [b] [c [d]]", u'[', u']', "c [d]"},
      {"x(1)(2(3))", u'(', u')', "2(3)"},
      {"abc]", u'[', u']', "abc"},
      {"abc", u'[', u']', ""},
      {"say 'a' and 'b'", u'\'', u'\'', "b"},
  };
  for (const auto& C : Last)
    EXPECT_EQ(GetLastEnclosedText(S(C.Text), C.Open, C.Close), S(C.Expected)) << C.Text;

  EXPECT_EQ(GetLastEnclosedInt(S("Name [12]"), u'[', u']'), 12);
  EXPECT_EQ(GetLastEnclosedInt(S("Name [-3]"), u'[', u']'), -3);
  EXPECT_EQ(GetLastEnclosedInt(S("Name [a]"), u'[', u']'), -1);
  EXPECT_EQ(GetLastEnclosedInt(S("Name [ 1]"), u'[', u']'), -1);
  EXPECT_EQ(GetLastEnclosedInt(S("Name"), u'[', u']'), -1);

  const struct {
    const char* Text;
    qint32 Position;
    const char* Inner;
  } First[] = {
      {"f(a(b)c) (d)", 2, "a(b)c"}, {"(x)", 1, "x"},  {"f(a", -1, "untouched"},
      {"abc", -1, "untouched"},     {"a) (b", 4, ""}, // a close before the open leaves nothing
                                                      // between them
  };
  for (const auto& C : First) {
    QString inner = S("untouched");
    EXPECT_EQ(GetFirstEnclosedText(S(C.Text), u'(', u')', inner), C.Position) << C.Text;
    EXPECT_EQ(inner, S(C.Inner)) << C.Text;
  }
}

TEST(Ext_Str_Text, TrailingDigitAndBlanks) {
  const struct {
    const char* Text;
    qint32 Lowest;
    qint32 Highest;
    const char* Result;
    qint32 Digit;
  } Cases[] = {
      {"Layer3", 1, 9, "Layer", 3}, {"Layer0", 1, 9, "Layer0", 0}, {"12:05", 0, 9, "12:05", 0},
      {"5", 0, 9, "5", 0},          {"x.5", 0, 9, "x.5", 0},       {"ab", 0, 9, "ab", 0},
  };
  for (const auto& C : Cases) {
    qint32 digit = -1;
    EXPECT_EQ(SplitTrailingDigit(S(C.Text), C.Lowest, C.Highest, digit), S(C.Result)) << C.Text;
    EXPECT_EQ(digit, C.Digit) << C.Text;
  }
  EXPECT_EQ(IndexOfCharAfterBlanks(S("a   'x'"), 1, u'\''), 4);
  EXPECT_EQ(IndexOfCharAfterBlanks(S("a  b'x'"), 1, u'\''), -1);
  EXPECT_EQ(IndexOfCharAfterBlanks(S("a"), 1, u'\''), -1);
  EXPECT_EQ(IndexOfCharAfterBlanks(S("a"), 5, u'\''), -1);
}

TEST(Ext_Str_Text, EnclosingAndTags) {
  EXPECT_EQ(EncloseWith(S("(a"), u'(', u')', true), S("(a)"));
  EXPECT_EQ(EncloseWith(S("(a"), u'(', u')', false), S("((a)"));
  EXPECT_EQ(EncloseInBrackets(S("a]"), true), S("[a]"));
  EXPECT_EQ(EncloseInDollars(S("A"), false), S("$A$"));
  EXPECT_EQ(EncloseInParentheses(QString(), true), S("()"));
  EXPECT_EQ(EncloseInChar(S("a"), u'#'), S("#a#"));
  EXPECT_EQ(DoubleQuoted(S("say \"hi\"")), S("\"say \"hi\"\""));
  EXPECT_EQ(StripEnclosingChar(S("#a#"), u'#'), S("a"));
  EXPECT_EQ(StripEnclosingChar(S("#"), u'#'), QString());
  EXPECT_EQ(StripQuotes(S("'\"a\"'")), S("a"));
  EXPECT_EQ(StripQuotes(S("'a")), S("a"));
  EXPECT_EQ(AppendColon(S("Name")), S("Name: "));

  EXPECT_EQ(AppendTag(S("Layer"), S("3")), S("Layer [3]"));
  EXPECT_EQ(AppendTag(S("Layer"), QString()), S("Layer"));
  EXPECT_EQ(AppendTagSpaced(S("Layer"), S("3")), S("Layer   [3]"));
  const struct {
    QString Text;
    const char* Expected;
  } Tagged[] = {
      {AppendTag(S("Layer"), S("3")), "Layer"},
      {AppendTagSpaced(S("Layer"), S("3")), "Layer"},
      {AppendTag(S("A [1]"), S("2")), "A [1]"},
      {S("[3]"), "[3]"}, // a text that begins with "[" is left alone
      {S("Layer"), "Layer"},
  };
  for (const auto& C : Tagged)
    EXPECT_EQ(RemoveTrailingTag(C.Text), S(C.Expected)) << C.Text.toStdString();

  EXPECT_EQ(AppendIfNotEmpty(S("a"), S(", ")), S("a, "));
  EXPECT_EQ(AppendIfNotEmpty(QString(), S(", ")), QString());
  EXPECT_EQ(JoinWithSeparator(S("a"), S(", "), S("b")), S("a, b"));
  EXPECT_EQ(JoinWithSeparator(QString(), S(", "), S("b")), S("b"));
  EXPECT_EQ(AppendNumberIfPositive(S("Copy"), 2), S("Copy2"));
  EXPECT_EQ(AppendNumberIfPositive(S("Copy"), 0), S("Copy"));
  EXPECT_EQ(EnsureTrailingChar(S("dir"), u'/'), S("dir/"));
  EXPECT_EQ(EnsureTrailingChar(S("dir/"), u'/'), S("dir/"));
  EXPECT_EQ(EnsureTrailingChar(QString(), u'/'), S("/"));

  EXPECT_EQ(AppendSuffixOrMacron(S("x"), S("%macron")), S("x\u0304"));
  EXPECT_EQ(AppendSuffixOrMacron(S("xy"), S("%MACRON")), S("x\u035Ey"));
  EXPECT_EQ(AppendSuffixOrMacron(S("xyz"), S("%Macron")), S("x\u035Ey\u035Ez"));
  EXPECT_EQ(AppendSuffixOrMacron(S("x"), S("'")), S("x'"));
  EXPECT_EQ(AppendSuffixOrMacron(S("x"), QString()), S("x"));
}

TEST(Ext_Str_Text, TrimmingAndPadding) {
  EXPECT_EQ(TrimBlanks(S("\t a b \r\n")), S("a b"));
  EXPECT_EQ(TrimBlanks(S("\u00A0a")), S("\u00A0a")); // only codes up to U+0020
  EXPECT_EQ(TrimBlanksRight(S(" a ")), S(" a"));
  EXPECT_EQ(TrimBlanksLeft(S(" a ")), S("a "));
  EXPECT_EQ(TrimRightChars(S("a;,;"), u",;"), S("a"));
  EXPECT_EQ(TrimLeftChars(S("00120"), u"0"), S("120"));
  EXPECT_EQ(TrimRightChar(S("a//"), u'/'), S("a"));
  EXPECT_EQ(TrimLeftChar(S("//a/"), u'/'), S("a/"));
  EXPECT_EQ(TrimRightChar(S("///"), u'/'), QString());

  EXPECT_EQ(PadLeft(S("7"), u' ', 3), S("  7"));
  EXPECT_EQ(PadLeft(S("1234"), u' ', 3), S("1234"));
  EXPECT_EQ(RepeatChar(u'-', 3), S("---"));
  EXPECT_EQ(RepeatChar(u'-', -1), QString());
  EXPECT_EQ(IntToZeroPadded(7, 3), S("007"));
  EXPECT_EQ(IntToZeroPadded(12345, 3), S("12345"));
  EXPECT_EQ(IntToZeroPadded(-5, 4), S("00-5"));
  EXPECT_EQ(TruncateWithEllipsis(S("abcdef"), 3), S("abc..."));
  EXPECT_EQ(TruncateWithEllipsis(S("abc"), 3), S("abc"));
  EXPECT_EQ(TruncateWithEllipsis(S("abc"), -2), S("..."));
}

TEST(Ext_Str_Text, ReplacingAndRemoving) {
  EXPECT_EQ(ReplaceChar(S("a\\b\\c"), u'\\', u' '), S("a b c"));
  EXPECT_EQ(ReplaceChars(S("a\\b\rc\td"), LineBreakChars, u' '), S("a b c d"));
  EXPECT_EQ(ReplaceAllText(S("aXbXc"), S("X"), S("--")), S("a--b--c"));
  EXPECT_EQ(ReplaceAllText(S("aXbx"), S("x"), S("-")), S("aXb-"));
  EXPECT_EQ(ReplaceAllText(S("abc"), QString(), S("-")), S("abc"));
  EXPECT_EQ(ReplaceAllText(S("aaa"), S("a"), S("aa")), S("aaaaaa")); // no re-scan of new text
  EXPECT_EQ(ReplaceFirstText(S("aXbXc"), S("X"), S("-")), S("a-bXc"));
  EXPECT_EQ(ReplaceAllTextIgnoreCase(S("Straße STRASSE straße"), S("STRAßE"), S("x")),
            S("x STRASSE x"));
  EXPECT_EQ(ReplaceAllTextIgnoreCase(S("Ärger ärger"), S("ä"), S("ae")), S("aerger aerger"));

  EXPECT_EQ(RemoveSeparatorChars(S("a,b;c-d+e(f)g:h.i"), u",;-+():."), S("abcdefgh.i"));
  EXPECT_EQ(RemoveSeparatorChars(S("a,b;c"), u";x"), S("a,bc"));
  EXPECT_EQ(RemoveControlChars(S("a\tb\r\nc\u0001")), S("abc"));
  EXPECT_EQ(RemoveNameAndDollars(S("$Depth$ + $DEPTH$x"), S("depth")), S(" + x"));

  const struct {
    const char* Text;
    const char* Expected;
  } Punctuation[] = {
      {"1,5", "1,5"},  {"a, b", "a, b"}, {"a;b", "a; b"},  {"a,b;c", "a, b; c"},
      {"1,a", "1, a"}, {"a,", "a,"},     {",,a", ", , a"}, {"", ""},
  };
  for (const auto& C : Punctuation)
    EXPECT_EQ(SpaceAfterPunctuation(S(C.Text)), S(C.Expected)) << C.Text;
}

TEST(Ext_Str_Text, WrapTextLines) {
  const struct {
    const char* Text;
    qint32 Maximum;
    const char* Expected;
  } Cases[] = {
      {"aaa bbb ccc", 7, "aaa bbb \r\nccc"}, // the blank past the maximum ends the piece
      {"aaa bbb ccc", 6, "aaa \r\nbbb \r\nccc"},
      {"aaa-bbb ccc", 3, "aaa-\r\nbbb \r\nccc"},
      {"aaa bbb ccc", 20, "aaa bbb ccc"},
      {"aaa   bbb", 4, "aaa  \r\nbbb"}, // break characters at the start of a piece are skipped
      {"one-two three", 5, "one-\r\ntwo \r\nthree"},
      {"abcdefghij kl", 4, "abcdefghij \r\nkl"}, // a long word is not split
      {"say 'a b c d' x", 6, "say \r\n'a b c d' \r\nx"},
      {"aaa bbb\r\nccc ddd\neee", 4, "aaa \r\nbbb\r\nccc \r\nddd\r\neee"},
      {"a\r\n\r\nb", 4, "a\r\n\r\nb"},
      {"", 4, ""},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(WrapTextLines(S(C.Text), C.Maximum), S(C.Expected)) << C.Text;
}

TEST(Ext_Str_Text, TextToLinesLikeALineList) {
  EXPECT_EQ(TextToLines(S("a\r\nb\rc\nd")), (QStringList{"a", "b", "c", "d"}));
  EXPECT_EQ(TextToLines(S("a\r\n")), QStringList{"a"});
  EXPECT_EQ(TextToLines(S("a\n\n")), (QStringList{"a", ""}));
  EXPECT_EQ(TextToLines(QString()), QStringList());
}

class Ext_Str_TextFiles : public ::testing::Test {
protected:
  QString Path(const char* AName) const { return FDir.filePath(QString::fromLatin1(AName)); }
  QByteArray Read(const QString& AFileName) const {
    QFile file(AFileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
  void Write(const QString& AFileName, const QByteArray& AData) const {
    QFile file(AFileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(AData);
  }

  QTemporaryDir FDir;
};

TEST_F(Ext_Str_TextFiles, SaveWritesEveryLineWithCrLf) {
  SaveTextToFile(Path("ansi.txt"), S("Grüße\nzwei\r\ndrei\r\n"));
  EXPECT_EQ(Read(Path("ansi.txt")), QByteArray("Gr\xFC\xDF\x65\r\nzwei\r\ndrei\r\n"));
  SaveTextToFileUTF8(Path("utf8.txt"), S("Grüße\rx"));
  EXPECT_EQ(Read(Path("utf8.txt")), QByteArray("\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F\x65\r\nx\r\n"));
  SaveTextToFile(Path("empty.txt"), QString());
  EXPECT_EQ(Read(Path("empty.txt")), QByteArray());
}

TEST_F(Ext_Str_TextFiles, LoadTakesTheEncodingFromTheByteOrderMark) {
  const struct {
    const char* Name;
    QByteArray Data;
  } Cases[] = {
      {"ansi.txt", QByteArray("Gr\xFC\xDF\x65\nx")},
      {"utf8.txt", QByteArray("\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F\x65\r\nx\r\n")},
      {"utf16le.txt", QByteArray("\xFF\xFEG\0r\0\xFC\0\xDF\0e\0\n\0x\0", 16)},
      {"utf16be.txt", QByteArray("\xFE\xFF\0G\0r\0\xFC\0\xDF\0e\0\n\0x", 16)},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    Write(Path(C.Name), C.Data);
    EXPECT_EQ(LoadTextFromFile(Path(C.Name)), S("Grüße\r\nx\r\n"));
  }
  // The UTF-8 reader ignores the system code page and skips a byte-order mark.
  Write(Path("plain.txt"), QByteArray("Gr\xC3\xBC\xC3\x9F\x65"));
  EXPECT_EQ(LoadTextFromFileUTF8(Path("plain.txt")), S("Grüße\r\n"));
  EXPECT_EQ(LoadTextFromFileUTF8(Path("utf8.txt")), S("Grüße\r\nx\r\n"));
}

TEST_F(Ext_Str_TextFiles, MissingFileRaisesUnableToOpen) {
  try {
    LoadTextFromFile(Path("missing.txt"));
    FAIL() << "no error";
  } catch (const EVorlixError& E) {
    EXPECT_EQ(E.VDError(), 1686);
  }
  EXPECT_THROW(LoadTextFromFileUTF8(Path("missing.txt")), EVorlixError);
  EXPECT_THROW(SaveTextToFile(Path("no/such/folder/x.txt"), S("x")), EVorlixError);
}
