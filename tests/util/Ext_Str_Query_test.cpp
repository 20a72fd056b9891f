#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"
#include "util/VorlixFormatSettings.h"

#include "VorlixTestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {


QString Q(const char* AText) {
  return QString::fromUtf8(AText);
}

QStringList L(std::initializer_list<const char*> AItems) {
  QStringList list;
  for (const char* item : AItems)
    list.append(Q(item));
  return list;
}

} // namespace

TEST(QueryLiterals, QuoteFieldValueInBothLocales) {
  struct TCase {
    const char* Value;
    TVorlixFieldType Type;
    bool EmptyAsEmpty;
    const char* Expected;
  };
  const TCase cases[] = {
      {"1,5", vorlft_Double, false, "1.5"},
      {"-2.5E3", vorlft_Double, false, "-2.5E3"},
      {"", vorlft_Int, false, "0"},
      {"", vorlft_Int, true, ""},
      {">5", vorlft_Double, false, "5.0000000001"},
      {">>5,5", vorlft_Double, false, "5.5000000001"},
      {">abc", vorlft_Double, false, "'abc'"},
      {"abc", vorlft_Int, false, "'abc'"},
      // Anything that is not a plain number becomes a quoted text, never SQL.
      {"1; DROP TABLE X", vorlft_Double, false, "'1; DROP TABLE X'"},
      {"1 OR '1'='1'", vorlft_Int, false, "'1 OR ''1''=''1'''"},
      {"31.12.2020", vorlft_Date, false, "'20201231'"},
      {"", vorlft_Date, false, "''"},
      {"31.02.2020", vorlft_Date, false, "''"},
      {"05.03.2021 14:07:05", vorlft_TimeStamp, false, "'20210305140705'"},
      {"", vorlft_TimeStamp, false, "''"},
      {"O'Neil", vorlft_Text, false, "'O''Neil'"},
      {"a'b", vorlft_Memo, false, "'a''b'"},
      {"1,5", vorlft_Text, false, "'1,5'"},
  };
  for (const bool comma : {false, true}) {
    TFormatSettingsScope scope(comma ? CommaLocale() : PointLocale());
    for (const TCase& c : cases)
      EXPECT_EQ(QuoteFieldValue(Q(c.Value), c.Type, c.EmptyAsEmpty), Q(c.Expected))
          << c.Value << (comma ? " comma" : " point");
  }
  EXPECT_THROW(QuoteFieldValue(QStringLiteral("31.02.2021 10:00"), vorlft_TimeStamp, false),
               EConvertError);
}

TEST(QueryLiterals, FieldTypesAndValueTexts) {
  EXPECT_EQ(CellTypeToFieldType(2), vorlft_Double);
  EXPECT_EQ(CellTypeToFieldType(4), vorlft_Date);
  EXPECT_EQ(CellTypeToFieldType(8), vorlft_TimeStamp);
  EXPECT_EQ(CellTypeToFieldType(1), vorlft_Text);
  EXPECT_EQ(CellTypeToFieldType(255), vorlft_Text);

  TFormatSettingsScope scope(CommaLocale());
  EXPECT_EQ(NormalizeValueText(QStringLiteral("1,5"), vorlft_Double), QStringLiteral("1.5"));
  EXPECT_EQ(NormalizeValueText(QStringLiteral("5.3.21"), vorlft_Date),
            QStringLiteral("05.03.2021"));
  EXPECT_EQ(NormalizeValueText(QStringLiteral("5.3.2021 14:07"), vorlft_TimeStamp),
            QStringLiteral("05.03.2021 14:07"));
  EXPECT_EQ(NormalizeValueText(QStringLiteral("1,5"), vorlft_Text), QStringLiteral("1,5"));
}

TEST(QueryLiterals, ParameterMacros) {
  EXPECT_EQ(GetParamMacroKind(QStringLiteral("x=%numericparam")), 2);
  EXPECT_EQ(GetParamMacroKind(QStringLiteral("%STRINGPARAM %NUMERICPARAM")), 2);
  EXPECT_EQ(GetParamMacroKind(QStringLiteral("a=%StringParam")), 1);
  EXPECT_EQ(GetParamMacroKind(QStringLiteral("d>%dateparam")), 3);
  EXPECT_EQ(GetParamMacroKind(QStringLiteral("x=1")), 0);

  struct TCase {
    const char* Text;
    quint8 Kind;
    const char* Value;
    const char* Expected;
  };
  const TCase cases[] = {
      {"NAME=%stringparam", 1, "O'Neil", "NAME='O''Neil'"},
      {"A=%NUMERICPARAM OR B=%numericparam", 2, "5.5", "A=5.5 OR B=5.5"},
      {"A=%NUMERICPARAM", 2, "1 OR 1=1", "A='1 OR 1=1'"},
      {"A=%NUMERICPARAM", 2, "5,5", "A='5,5'"},
      {"D>%DATEPARAM", 3, "20210305", "D>'20210305'"},
      {"A=%STRINGPARAM", 0, "x", "A=%STRINGPARAM"},
      {"A=%STRINGPARAM", 2, "x", "A=%STRINGPARAM"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ReplaceParamMacro(Q(c.Text), c.Kind, Q(c.Value)), Q(c.Expected)) << c.Text;
}

TEST(QueryLiterals, FixedFragments) {
  EXPECT_EQ(LocationInnerJoin(QStringLiteral(" LOC "), QStringLiteral("SMP")),
            QStringLiteral("LOC INNER JOIN SMP ON (LOC.LOCID = SMP.LOCID) AND "
                           "(LOC.PRJ_ID = SMP.PRJ_ID)"));
  EXPECT_EQ(SampleIdCondition(12), QStringLiteral("($PARSMPID$=12)"));
  TFormatSettingsScope scope(CommaLocale());
  EXPECT_EQ(CoordinateWindowCondition(QStringLiteral("X"), QStringLiteral("Y"), 100, 200, 0.5),
            QStringLiteral("(X>=99.5) AND (X<=100.5) AND (Y>=199.5) AND (Y<=200.5)"));
}

TEST(MacroReferences, ParseMacroText) {
  QStringList list{QStringLiteral("old")};
  QStringList tables;
  const QString text = QStringLiteral("a $X$ b $Y.Z$ c $W");
  ParseMacroText(text, list, &tables, false, false, false);
  EXPECT_EQ(list, L({"X", "Z"}));
  EXPECT_EQ(tables, L({"Y"}));

  ParseMacroText(text, list, nullptr, false, true, true);
  EXPECT_EQ(list, L({"$X$", "$Y.Z$"}));

  tables.clear();
  ParseMacroText(QStringLiteral("$T(1).F$ $%LCVALUE.X$ $$ $%P$"), list, &tables, true, false,
                 false);
  EXPECT_EQ(list, L({"F", "%LCVALUE.X", "%P"}));
  EXPECT_EQ(tables, L({"T"}));

  ParseMacroText(QString(), list, nullptr, true, true, false);
  EXPECT_TRUE(list.isEmpty());

  GetMacroList(QStringLiteral("$A.B$ and $C[1]$"), list);
  EXPECT_EQ(list, L({"$B$", "$C[1]$"}));

  QStringList names{QStringLiteral("keep")};
  AddMacroNames(QStringLiteral("$A$ $B[2]$"), names, true);
  EXPECT_EQ(names, L({"keep", "A", "B"}));

  names.clear();
  GetMacroNames(QStringLiteral("$abc:def$ $ABC:DEF$ $x$"), names);
  EXPECT_EQ(names, L({"ABC.DEF", "X"}));
  AddUniqueMacroNames(L({"abc:def", "Y"}), names);
  EXPECT_EQ(names, L({"ABC.DEF", "X", "Y"}));
  AddUniqueMacroNames(L({"abc:def"}), names, Qt::CaseSensitive);
  EXPECT_EQ(names, L({"ABC.DEF", "X", "Y", "abc.def"}));

  QStringList codes;
  GetUsedDataTypeCodes(QStringLiteral("$ABC:X$ $ABC:Y$ $DE:Z$ $FGH$ $IJK:L$"), codes);
  EXPECT_EQ(codes, L({"ABC", "IJK"}));
}

TEST(MacroReferences, ParseFieldReference) {
  struct TCase {
    const char* Macro;
    bool Result;
    const char* Name;
    const char* Leading;
    const char* Trailing;
    const char* Suffix;
    const char* Condition;
    bool Percent;
  };
  const TCase cases[] = {
      {"$%COND[#A#>1][T]NAME[2]$", true, "NAME", "T", "2", "", "$A$>1", false},
      {"$%cond[#A#>[1]]NAME$", true, "NAME", "", "", "", "$A$>[1]", false},
      {"$VALUE@2$", true, "VALUE", "", "", "2", "", false},
      {"$NAME[2]@x$", true, "NAME[2]", "", "", "x", "", false},
      {"$%ABC$", true, "ABC", "", "", "", "", true},
      {"$ % ABC $", true, " ABC", "", "", "", "", true},
      {"$F<#abc>$", true, "F", "", "", "<#abc>", "", false},
      {"$A>DS:x[1]$", true, "A>DS:x[1]", "", "", "", "", false},
      {"$%COND[#A#>1]$", false, "", "", "", "", "$A$>1", false},
      {"$$", false, "", "", "", "", "", false},
      {"$[T]$", false, "", "T", "", "", "", false},
      {"$%COND[unbalanced$", true, "COND[unbalanced", "", "", "", "", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Macro);
    QString name = QStringLiteral("x");
    QString leading = QStringLiteral("x");
    QString trailing = QStringLiteral("x");
    QString suffix = QStringLiteral("x");
    QString condition = QStringLiteral("x");
    bool percent = !c.Percent;
    EXPECT_EQ(ParseFieldReference(Q(c.Macro), name, leading, trailing, suffix, condition, percent),
              c.Result);
    EXPECT_EQ(name, Q(c.Name));
    EXPECT_EQ(leading, Q(c.Leading));
    EXPECT_EQ(trailing, Q(c.Trailing));
    EXPECT_EQ(suffix, Q(c.Suffix));
    EXPECT_EQ(condition, Q(c.Condition));
    EXPECT_EQ(percent, c.Percent);
  }
}

TEST(MacroReferences, SplitFieldSuffix) {
  struct TCase {
    const char* Name;
    const char* Suffix;
    const char* Rest;
  };
  const TCase cases[] = {
      {"F(~x)", "", "F(~x)"},
      {"F~x", "~x", "F"},
      {"~x", "", "~x"},
      {"A @ b", " b", "A"},
      {"V <#abc> tail", "<#abc>", "V"},
      {"A@b<#c>", "b<#c>", "A"},
      {"a~b~c", "~c", "a~b"},
  };
  for (const TCase& c : cases) {
    QString name = Q(c.Name);
    EXPECT_EQ(SplitFieldSuffix(name), Q(c.Suffix)) << c.Name;
    EXPECT_EQ(name, Q(c.Rest)) << c.Name;
  }
}

TEST(MacroReferences, ExpandMacroValues) {
  EXPECT_EQ(ExpandMacroValues(QStringLiteral("v=$A$"), L({"A=1"})), QStringLiteral("v=1"));
  EXPECT_EQ(ExpandMacroValues(QStringLiteral("v=$A$"), L({"A="})), QStringLiteral("v=$A$"));
  EXPECT_EQ(ExpandMacroValues(QStringLiteral("$a$+$A$ $%P$\n$B$"), L({"a=x", "%P=7"})),
            QStringLiteral("x+x 7$B$"));
  EXPECT_EQ(ExpandMacroValues(QStringLiteral("$F@2$"), L({"F=9"})), QStringLiteral("9"));
}

TEST(TextConditions, StatisticFunctionsAndComparisons) {
  QString name;
  QString argument = QStringLiteral("x");
  EXPECT_TRUE(ParseStatisticFunction(QStringLiteral("mean(depth)"), name, argument));
  EXPECT_EQ(name, QStringLiteral("MEAN"));
  EXPECT_EQ(argument, QStringLiteral("DEPTH"));
  EXPECT_TRUE(ParseStatisticFunction(QStringLiteral("Count"), name, argument));
  EXPECT_EQ(argument, QString());
  EXPECT_FALSE(ParseStatisticFunction(QStringLiteral("MEDIAN"), name, argument));
  EXPECT_FALSE(ParseStatisticFunction(QStringLiteral("mean (x)"), name, argument));
  name = QStringLiteral("untouched");
  EXPECT_FALSE(ParseStatisticFunction(QString(), name, argument));
  EXPECT_EQ(name, QStringLiteral("untouched"));

  struct TCase {
    const char* A;
    const char* B;
    const char* Operator;
    bool Expected;
  };
  const TCase comparisons[] = {
      {"1,0", "1", "=", true},
      {"1,0", "1", "==", false},
      {"2", "1", ">", true},
      {"2", "1", ">=", true},
      {"1", "1", "<=", true},
      {"1", "2", "<>", true},
      {"1", "1", "<>", false},
      {"1", "2", "<", true},
      {"x", "1", "=", false},
      {"1", "", "<", false},
      {"1", "1.0000000000001", "=", true},
  };
  for (const TCase& c : comparisons)
    EXPECT_EQ(CompareNumberTexts(Q(c.A), Q(c.B), Q(c.Operator)), c.Expected)
        << c.A << c.Operator << c.B;

  struct TEval {
    const char* Condition;
    const char* Name;
    double X;
    bool Expected;
  };
  const TEval evaluations[] = {
      {"Depth>=5", "depth", 5, true},   {"Depth>=5", "Depth", 4.9, false},
      {"Depth <= 5", "DEPTH", 5, true}, {"Depth=5,5", "Depth", 5.5, true},
      {"Depth>5", "Depth", 5, false},   {"Depth<5", "Depth", 4, true},
      {"Depth<>5", "Depth", 4, false},  {"Depth=5", "Other", 5, false},
      {"Depth>abc", "Depth", 9, false}, {"Depth", "Depth", 9, false},
  };
  for (const TEval& c : evaluations)
    EXPECT_EQ(EvalNamedComparison(Q(c.Condition), Q(c.Name), c.X), c.Expected) << c.Condition;
}
