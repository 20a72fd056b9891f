#include "util/Ext_Str_Text.h"
#include "util/VorlixFormatSettings.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* AText) {
  return QString::fromUtf8(AText);
}

QStringList L(std::initializer_list<const char*> ALines) {
  QStringList list;
  for (const char* line : ALines)
    list.append(QString::fromUtf8(line));
  return list;
}

QStringList FieldsOf(const TLineFields& AFields) {
  QStringList list;
  for (const QString& field : AFields)
    if (!field.isEmpty()) list.append(field);
  return list;
}

// Swaps the list separator in for one test and restores the settings after it.
class TListSeparatorScope {
public:
  explicit TListSeparatorScope(QChar ASeparator) : FPrevious(*FormatSettings()) {
    ChangeFormatSettings(
        [&](TVorlixFormatSettings& ASettings) { ASettings.ListSeparator = ASeparator; });
  }
  ~TListSeparatorScope() { SetFormatSettings(FPrevious); }

private:
  TVorlixFormatSettings FPrevious;
};

} // namespace

TEST(Ext_Str_Split, SplitToStrings) {
  const struct {
    const char* Text;
    bool SkipEmpty;
    bool Trim;
    QStringList Expected;
  } Cases[] = {
      {"a;;b;", false, false, L({"a", "", "b", ""})},
      {"a;;b;", true, false, L({"a", "b"})},
      {" a ; b", false, true, L({"a", "b"})},
      {" a ; ;b", true, true, L({"a", "b"})},
      {";", false, false, L({"", ""})},
      {"a,b;c", false, false, L({"a,b", "c"})},
  };
  for (const auto& C : Cases) {
    QStringList list = L({"old"});
    EXPECT_EQ(SplitByChar(S(C.Text), u';', list, C.SkipEmpty, C.Trim), C.Expected.size());
    EXPECT_EQ(list, C.Expected) << C.Text;
  }
  QStringList list = L({"old"});
  EXPECT_EQ(SplitByChar(QString(), u';', list, false, false), 0);
  EXPECT_TRUE(list.isEmpty());
  EXPECT_EQ(SplitToStrings(S("a,b;c d"), u",; ", list, false, false), 4);
}

TEST(Ext_Str_Split, LinesItemsAndPrefixes) {
  QStringList list;
  EXPECT_TRUE(SplitLines(S(" a \r\n\r\nb\n"), &list));
  EXPECT_EQ(list, L({"a", "b"}));
  EXPECT_FALSE(SplitLines(S(" \r\n "), nullptr));

  list = L({"x"});
  AddDelimitedItems(list, S("a;;b"), u';', true, false);
  EXPECT_EQ(list, L({"x", "a", "b"}));
  AddDelimitedItems(list, QString(), u';', false, false);
  EXPECT_EQ(list.size(), 3);

  SplitToPrefixes(S("a\\b\\c"), u'\\', list);
  EXPECT_EQ(list, L({"a", "a\\b", "a\\b\\c"}));
  SplitToPrefixes(S("a\\\\c"), u'\\', list);
  EXPECT_EQ(list, L({"a", "a\\", "a\\\\c"}));

  list = L({"a", "", "b", "", "c"});
  EXPECT_EQ(JoinNonEmpty(list, S(", ")), S("a, b, c"));
  list = L({"a", "", " ", "b", "  ", "\t"});
  TrimTrailingEmptyLines(list);
  EXPECT_EQ(list, L({"a", "", " ", "b"}));
  ReverseLines(list);
  EXPECT_EQ(list, L({"b", " ", "", "a"}));
}

TEST(Ext_Str_Split, DelimitedItems) {
  const struct {
    const char* Text;
    quint16 Index;
    const char* Expected;
  } Get[] = {
      {"a;b;c", 1, "b"}, {"a;b;c", 3, ""}, {"a;;c", 1, ""}, {"a;;c", 2, "c"},
      {"a;b;", 2, ""},   {"", 0, ""},      {";", 0, ""},
  };
  for (const auto& C : Get)
    EXPECT_EQ(GetDelimitedItem(S(C.Text), u';', C.Index), S(C.Expected)) << C.Text;

  const struct {
    const char* Text;
    quint16 Index;
    const char* Expected;
  } Set[] = {
      {"a;b", 3, "a;b;;x"}, {"a;b;c", 1, "a;x;c"}, {"", 0, "x"}, {"", 2, ";;x"}, {"a;b;", 1, "a;x"},
  };
  for (const auto& C : Set)
    EXPECT_EQ(SetDelimitedItem(S(C.Text), S("x"), u';', C.Index), S(C.Expected)) << C.Text;
}

TEST(Ext_Str_Split, SplitNumberAndText) {
  const struct {
    const char* Line;
    const char* Text;
    qint32 Number;
  } Cases[] = {
      {"12\tName", "Name", 12}, {"Name", "Name", -1},   {"\tName", "Name", -1},
      {"a1\tName", "Name", -1}, {"3\ta\tb", "a\tb", 3}, {"1.5\tName", "Name", -1},
  };
  for (const auto& C : Cases) {
    qint32 number = 99;
    EXPECT_EQ(SplitNumberAndText(S(C.Line), number), S(C.Text)) << C.Line;
    EXPECT_EQ(number, C.Number) << C.Line;
  }
}

TEST(Ext_Str_Split, SplitLineFieldsAsNumbers) {
  const struct {
    const char* Line;
    QChar Decimal;
    QStringList Expected;
  } Cases[] = {
      // With a comma decimal separator the point ends a token.
      {"12.5 -3E2;7", u',', L({"12", "5", "-3E2", "7"})},
      {"12.5 -3E2;7", u'.', L({"12.5", "-3E2", "7"})},
      {"12,5\t-1,0D3", u',', L({"12,5", "-1,0D3"})},
      {"+5 +6", u'.', L({"5", "6"})},              // "+" before a number is a delimiter
      {"  1 x 2 abc 3", u'.', L({"1", "2", "3"})}, // after the first token, others are dropped
      {"x 1 2", u'.', L({})},       // a line that begins with a letter yields nothing
      {"1e5", u'.', L({"1", "5"})}, // only capital exponent letters belong to a token
      {"", u'.', L({})},
  };
  for (const auto& C : Cases) {
    TLineFields fields;
    fields.fill(S("stale"));
    SplitLineFields(S(C.Line), C.Decimal, fields, false);
    EXPECT_EQ(FieldsOf(fields), C.Expected) << C.Line;
  }

  QString many;
  for (int i = 0; i < 200; ++i)
    many += QString::number(i) + u' ';
  TLineFields fields;
  SplitLineFields(many, u'.', fields, false);
  EXPECT_EQ(fields.front(), S("0"));
  EXPECT_EQ(fields.back(), S("159"));
}

TEST(Ext_Str_Split, SplitLineFieldsByListSeparator) {
  TLineFields fields;
  {
    TListSeparatorScope semicolon(u';');
    SplitLineFields(S(" a ;; 1,5 ;x,y"), u',', fields, true);
    EXPECT_EQ(fields[0], S("a"));
    EXPECT_EQ(fields[1], QString());
    EXPECT_EQ(fields[2], S("1,5"));
    EXPECT_EQ(fields[3], S("x,y"));
  }
  {
    TListSeparatorScope comma(u',');
    SplitLineFields(S("a,b;c"), u'.', fields, true);
    EXPECT_EQ(fields[0], S("a"));
    EXPECT_EQ(fields[1], S("b;c"));
    EXPECT_EQ(fields[2], QString()); // cleared from the previous call
  }
}

TEST(Ext_Str_Split, TreeAndQuotedLists) {
  QStringList list = L({"keep"});
  SplitInTreeList(S("INTREE(4,7),abc"), list);
  EXPECT_EQ(list, L({"keep", "INTREE4", "INTREE7", "abc"}));
  list.clear();
  SplitInTreeList(S("a, intree( 1 ), b, InTree(2,,3)"), list);
  EXPECT_EQ(list, L({"INTREE1", "INTREE2", "INTREE3", "a", "b"}));
  list.clear();
  SplitInTreeList(S("INTREE(4,x"), list); // no ")": the rest is split as it stands
  EXPECT_EQ(list, L({"INTREE(4", "x"}));

  const struct {
    const char* Text;
    QStringList Expected;
  } Quoted[] = {
      {"'a,b'", L({"a,b"})},
      {"'a','b'", L({"a", "b"})},
      {"a,b", L({"", ""})},
      {" 'a' , , 'b' ", L({"a", "b"})},
  };
  for (const auto& C : Quoted) {
    QStringList result = L({"keep"});
    SplitQuotedList(S(C.Text), result);
    EXPECT_EQ(result, L({"keep"}) + C.Expected) << C.Text;
  }

  const struct {
    const char* Text;
    const char* Quoted;
    const char* Rest;
  } Parts[] = {
      {"'a','b',c", "a,b", "c"},
      {"x 'a';'b'", "a;b", "x "},
      {"no quotes;", "", "no quotes"},
      {"'open", "", "'open"},
  };
  for (const auto& C : Parts) {
    QString quoted = S("stale");
    QString rest;
    ExtractQuotedParts(S(C.Text), quoted, rest);
    EXPECT_EQ(quoted, S(C.Quoted)) << C.Text;
    EXPECT_EQ(rest, S(C.Rest)) << C.Text;
  }
}

TEST(Ext_Str_Split, ReadQuotedAndListAt) {
  QString value;
  qint32 end = 99;
  EXPECT_TRUE(ReadQuotedAt(S("IN  'abc' x"), 2, 0, value, end));
  EXPECT_EQ(value, S("abc"));
  EXPECT_EQ(end, 8);
  end = 99;
  EXPECT_FALSE(ReadQuotedAt(S("IN x 'abc'"), 2, 0, value, end));
  EXPECT_EQ(end, 99);
  EXPECT_FALSE(ReadQuotedAt(S("IN 'abc"), 0, 2, value, end));
  EXPECT_EQ(end, -1);

  QStringList list = L({"keep"});
  EXPECT_TRUE(ReadListAt(S(" ('x','y') z"), 0, 0, list, end));
  EXPECT_EQ(list, L({"keep", "x", "y"}));
  EXPECT_EQ(end, 9);
  EXPECT_FALSE(ReadListAt(S(" ('x','y'"), 0, 0, list, end));
  EXPECT_EQ(end, -1);
  list = L({"old"});
  EXPECT_TRUE(ReadListAt(S("= 'a, b,,c'"), 0, 1, list, end));
  EXPECT_EQ(list, L({"a", "b", "c"}));
  EXPECT_EQ(end, 10);
  EXPECT_FALSE(ReadListAt(S("= x"), 0, 1, list, end));
}

TEST(Ext_Str_Split, NameValueLines) {
  QStringList list = L({"Color=red", "plain", "size=2", "SIZE=3"});
  EXPECT_EQ(IndexOfName(list, S("Size")), 2);
  EXPECT_EQ(IndexOfName(list, S("Size"), Qt::CaseSensitive), -1);
  EXPECT_EQ(IndexOfName(list, S("plain")), -1); // a line without "=" has no name
  EXPECT_EQ(ValueOfName(list, S("COLOR")), S("red"));
  EXPECT_EQ(ValueOfName(list, S("missing")), QString());

  SetNameValue(list, S("Size"), S("5"));
  EXPECT_EQ(list, L({"Color=red", "plain", "Size=5", "SIZE=3"}));
  SetNameValue(list, S("size"), QString());
  EXPECT_EQ(list, L({"Color=red", "plain", "SIZE=3"}));
  SetNameValue(list, S("New"), QString()); // a missing name is appended even when empty
  EXPECT_EQ(list.last(), S("New="));
  AddNameValue(list, S("Color"), S("blue"));
  EXPECT_EQ(list.last(), S("Color=blue"));
  DeleteName(list, S("color"));
  EXPECT_EQ(list, L({"plain", "SIZE=3", "New="}));
  DeleteName(list, S("size"), Qt::CaseSensitive);
  EXPECT_EQ(list.size(), 3);

  list = L({"a=1=2", "b", "=c"});
  ReduceToValues(list);
  EXPECT_EQ(list, L({"1=2", "", "c"}));
}

TEST(Ext_Str_Split, BooleanValues) {
  const QStringList list = L({"T=TRUE", "Y=yes", "O=1", "F=False", "Z=0", "E="});
  const struct {
    const char* Name;
    bool Bool;         // ReadBoolValue with default true
    bool NotFalse;     // ReadBoolValueNotFalse with default false
    bool ValueIsFalse; // IsValueFalse
  } Cases[] = {
      {"T", true, true, false},        {"Y", false, true, false}, {"O", true, true, false},
      {"F", false, false, true},       {"Z", false, false, true}, {"E", true, false, false},
      {"missing", true, false, false},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(ReadBoolValue(list, S(C.Name), true), C.Bool) << C.Name;
    EXPECT_EQ(ReadBoolValueNotFalse(list, S(C.Name), false), C.NotFalse) << C.Name;
    EXPECT_EQ(IsValueFalse(list, S(C.Name)), C.ValueIsFalse) << C.Name;
  }
}

TEST(Ext_Str_Split, DelimitedNameValues) {
  EXPECT_EQ(SetDelimitedNameValue(S("A=1;B=2"), S("B"), QString(), u';'), S("A=1"));
  EXPECT_EQ(SetDelimitedNameValue(S("A=1;B=2"), S("C"), S("3"), u';'), S("A=1;B=2;C=3"));
  EXPECT_EQ(SetDelimitedNameValue(S(" A=1 ;; b=2;"), S("B"), S("9"), u';'), S("A=1;B=9"));
  EXPECT_EQ(SetDelimitedNameValue(QString(), S("A"), S("1"), u'|'), S("A=1"));
  EXPECT_EQ(GetDelimitedNameValue(S("A=1; b = 2"), S("a"), u';'), S("1"));
  EXPECT_EQ(GetDelimitedNameValue(S("A=1;B=x=y"), S("B"), u';'), S("x=y"));
  EXPECT_EQ(ReadDelimitedValue(S("A=1"), S("B"), u';'), QString());
  EXPECT_EQ(ReadDelimitedValue(QString(), S("B"), u';'), QString());
}

TEST(Ext_Str_Split, ListLookups) {
  const QStringList list = L({"Depth [m]", "Name [12]", "Top\tx", "7\tLabel", "name [3]"});
  EXPECT_EQ(IndexOfExact(list, S("Top\tx")), 2);
  EXPECT_EQ(IndexOfExact(list, S("top\tx")), -1);
  EXPECT_EQ(IndexOfBracketTag(list, S("m")), 0);
  EXPECT_EQ(IndexOfBracketTag(list, S("12")), 1);
  EXPECT_EQ(IndexOfBracketTag(list, QString()), -1);
  EXPECT_EQ(IndexOfBracketNumber(list, 3), 4);
  EXPECT_EQ(IndexOfBracketNumber(list, 12), 1);
  EXPECT_EQ(IndexOfBracketNumber(QStringList(), -1), -1);
  EXPECT_EQ(IndexOfNameBeforeBracket(list, S("name"), true), 4);
  EXPECT_EQ(IndexOfNameBeforeBracket(list, S("name"), false), 1);
  EXPECT_EQ(IndexOfNameBeforeBracket(list, S("Top"), true), 2); // the tab ends a name too
  EXPECT_EQ(IndexOfNameBeforeBracket(list, QString(), true), -1);
  EXPECT_EQ(IndexOfTabText(list, S("Label")), 3);
  EXPECT_EQ(IndexOfTabText(list, S("x")), 2);
  EXPECT_EQ(IndexOfTabText(list, QString()), -1);
}

TEST(Ext_Str_Split, SortedListIgnoresDuplicates) {
  TSortedStringList list = CreateSortedList();
  for (const char* text : {"b", "a", "B", "b", "c", "a"})
    list.Add(S(text));
  EXPECT_EQ(list.Lines(), L({"B", "a", "b", "c"})); // case-sensitive, ordered by code units
  EXPECT_EQ(list.Add(S("b")), 2);
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.IndexOf(S("c")), 3);
  EXPECT_EQ(list.IndexOf(S("C")), -1);
  EXPECT_TRUE(list.Contains(S("B")));
  list.Delete(0);
  EXPECT_EQ(list.Strings(0), S("a"));
}

TEST(Ext_Str_Split, StringsToByteArrayUsesTheSystemCodePage) {
  EXPECT_EQ(StringsToByteArray(L({"Grüße", "", "€"})),
            QByteArray("Gr\xFC\xDF\x65\r\n\r\n\x80\r\n"));
  EXPECT_EQ(StringsToByteArray(QStringList()), QByteArray());
}
