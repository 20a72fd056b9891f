#include "data/records/Vorlix_FormelTree.h"

#include "core/VorlixResText.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TNumberCase {
  const char* Formula;
  double Value;
};

std::unique_ptr<TVorlix_FormelTree> Built(const QString& AFormula) {
  auto tree = TV_Vorlix::CreateRoot<TVorlix_FormelTree>();
  tree->SetExpression(AFormula);
  return tree;
}

} // namespace

TEST(FormelTree, PrecedenceAssociativityAndFunctions) {
  const TNumberCase cases[] = {
      {"1+2*3", 7},       {"(1+2)*3", 9},     {"2^3^2", 64},        {"-2^2", -4},
      {"10-4-3", 3},      {"8/4/2", 1},       {"max(3|5)", 5},      {"min(3|5)", 3},
      {"round(2.5)", 2},  {"round(3.5)", 4},  {"log(100)", 2},      {"sqrt(16)+1", 5},
      {"( 1+2 )", 3},     {"MAX(1|2)", 2},    {"1E-6*1000000", 1},  {"2.5e+2-50", 200},
      {"abs(0-3)", 3},    {"sqr(max(1|2))", 4}, {"", 0},            {"2^(sqrt(4))", 4},
  };
  for (const auto& c : cases) {
    double value = -1;
    EXPECT_TRUE(TryCalcFormulaValue(QString::fromUtf8(c.Formula), value)) << c.Formula;
    EXPECT_DOUBLE_EQ(value, c.Value) << c.Formula;
  }
}

TEST(FormelTree, TextAndTruthResults) {
  auto tree = Built("concat('ab'|'cd')");
  tree->Calculate();
  EXPECT_EQ(tree->ExpressionType(), StringType);
  EXPECT_EQ(tree->ResultString(), "abcd");
  tree->SetExpression("reverse('abc')");
  tree->Calculate();
  EXPECT_EQ(tree->ResultString(), "cba");
  // A doubled quote is one quote inside a text.
  tree->SetExpression("concat('O''B'|'x')");
  tree->Calculate();
  EXPECT_EQ(tree->ResultString(), "O'Bx");

  const std::pair<const char*, bool> conditions[] = {
      {"'abc'='abc'", true}, {"'abc'='ABC'", false}, {"1=1 and 2>1", true},
      {"not 1=2", true},     {"1<>1 OR 2<=2", true},  {"1=2 or 1=1 and 1=2", false},
      {"'it''s'='it''s'", true}, {"3>=4", false}};
  for (const auto& [formula, expected] : conditions)
    EXPECT_EQ(EvaluateFormulaCondition(QString::fromUtf8(formula)), expected) << formula;
}

TEST(FormelTree, BuildErrors) {
  const std::pair<const char*, qint32> cases[] = {
      {"3*-2", 5},       {"+5", 5},          {"1 not 2", 1},  {"max(1)", 3},
      {"max(1|2|3)", 3}, {"max('a'|1)", 4},  {"1+'a'", 2},    {"'a'^2", 2},
      {"maxi(1|2)", 5},  {"2^sqrt(4)", 5},   {"3 sqrt(4)", 5}, {"'", 5},
      {"1+", 5},         {"abc", 5},         {"1=1 and 2", 2}};
  for (const auto& [formula, error] : cases) {
    auto tree = Built(QString::fromUtf8(formula));
    EXPECT_EQ(tree->BuildError(), error) << formula;
    EXPECT_EQ(tree->BuildErrorText(), TVorlix_FormelTree::BuildErrorMessage(error)) << formula;
  }
  EXPECT_EQ(TVorlix_FormelTree::BuildErrorMessage(5), "Syntax-Fehler");
  EXPECT_EQ(TVorlix_FormelTree::BuildErrorMessage(9), "unbekannter Fehler");
  auto tree = Built("1+2");
  EXPECT_EQ(tree->BuildErrorText(), "kein Fehler");
}

TEST(FormelTree, CalculationErrorsGoOnAndKeepTheLast) {
  auto tree = Built("1/0");
  EXPECT_EQ(tree->BuildError(), 0);
  tree->Calculate();
  EXPECT_EQ(tree->CalcError(), 1);
  EXPECT_EQ(tree->CalcErrorText(), "Division durch Null");
  tree->SetExpression("1/0+2");
  tree->Calculate();
  EXPECT_EQ(tree->CalcError(), 1);
  EXPECT_DOUBLE_EQ(tree->ResultVal(), 2);
  tree->SetExpression("sqrt(0-4)");
  tree->Calculate();
  EXPECT_EQ(tree->CalcError(), 8);
  EXPECT_EQ(tree->CalcErrorText(), "benutzerdefinierter Fehler");

  double value = 0;
  QString message;
  EXPECT_FALSE(TryCalcFormulaValueMsg("sqrt(0-4)", value, message));
  EXPECT_EQ(message, LoadResText(7526));
  EXPECT_FALSE(TryCalcFormulaValueMsg("ln(0)", value, message));
  EXPECT_EQ(message, LoadResText(7525));
  EXPECT_FALSE(TryCalcFormulaValueMsg("1/0", value, message));
  EXPECT_EQ(message, "Division durch Null");
  EXPECT_FALSE(TryCalcFormulaValueMsg("3*-2", value, message));
  EXPECT_EQ(message, "Syntax-Fehler");
}

TEST(FormelTree, ErrorRuleOfConditions) {
  EXPECT_TRUE(EvaluateFormulaCondition("1/0=1 [OnError:Result=true]"));
  EXPECT_FALSE(EvaluateFormulaCondition("1/0=1 [onerror:result=FALSE]"));
  EXPECT_FALSE(EvaluateFormulaCondition("1+ [OnError:Result=false]"));
  try {
    EvaluateFormulaCondition("1/0=1");
    ADD_FAILURE() << "no exception";
  } catch (const EVorlixError& E) {
    EXPECT_TRUE(E.Message().contains("Division durch Null"));
  }
  // A bracket inside a text is part of the text, not a rule.
  EXPECT_TRUE(EvaluateFormulaCondition("'[x]'='[x]'"));
}

TEST(FormelTree, MissingValueMakesComparisonsFalse) {
  const QString missing = FormulaMissingValue();
  EXPECT_FALSE(EvaluateFormulaCondition(missing + " > 5"));
  EXPECT_FALSE(EvaluateFormulaCondition("5 < " + missing));
  EXPECT_FALSE(EvaluateFormulaCondition(missing + " <> 5"));
  EXPECT_TRUE(EvaluateFormulaCondition("1=1 or " + missing + "*2 > 5"));
  EXPECT_FALSE(EvaluateFormulaCondition(missing + " = 'a'"));
}

TEST(FormelTree, CalcMacros) {
  EXPECT_EQ(ExpandCalcMacros("depth %CALC[2*1,5] m", 0, false), "depth 3 m");
  EXPECT_EQ(ExpandCalcMacros("a %calc[1/0] b %CALC[1+1]", 0, false), "a  b 2");
  EXPECT_EQ(ExpandCalcMacros("open %CALC[1+1", 0, false), "open %CALC[1+1");
  EXPECT_EQ(ExpandCalcMacros("%CALC[<0,000001]", 0, false), "1E-6");
  // The value the macro writes reads back as one number.
  EXPECT_EQ(ExpandCalcMacros("%CALC[1E-6*2]", 0, false), "2E-6");
}

TEST(FormelTree, AddFunctionChecksNameAndTypes) {
  auto tree = Built(QString());
  EXPECT_EQ(tree->FunctionList().size(), 20);
  EXPECT_FALSE(tree->AddFunction("f1", "zz"));
  EXPECT_FALSE(tree->AddFunction("f", "zx"));
  EXPECT_FALSE(tree->AddFunction("", "z"));
  EXPECT_TRUE(tree->AddFunction("twice", "zz"));
  EXPECT_EQ(tree->FunctionList().last(), "twice zz");
  // Registered but computed by none: the empty text, read as 0.
  tree->SetExpression("twice(2)+1");
  tree->Calculate();
  EXPECT_DOUBLE_EQ(tree->ResultVal(), 1);
}
