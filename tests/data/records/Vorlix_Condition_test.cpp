#include "data/records/Vorlix_Condition.h"

#include "data/records/TV_Record.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

namespace {

// Fields DEPTH (double), CODE (text), CODES (text), A (text with a code tree),
// COUNT (integer); the tree of A holds G below which lie GS and GU.
class TTestFields : public IVorlixConditionFieldDefs {
public:
  QStringList Names{"DEPTH", "CODE", "CODES", "A", "COUNT"};
  QList<TVorlixFieldType> Types{vorlft_Double, vorlft_Text, vorlft_Text, vorlft_Text, vorlft_Int};
  qint32 ConditionFieldIndex(const QString& AUpperName) const override {
    return static_cast<qint32>(Names.indexOf(AUpperName));
  }
  TVorlixFieldType ConditionFieldType(qint32 AIndex) const override { return Types.value(AIndex); }
  void ConditionTreeCodes(qint32 AIndex, const QString& ACode, QStringList& ACodes) const override {
    if (AIndex == 3 && ACode == u"G") ACodes << "GU" << "G" << "GS";
  }
};

TVorlixValueRecord Record(const QString& ADepth, const QString& ACode = {},
                          const QString& ACodes = {}, const QString& AA = {},
                          const QString& ACount = {}) {
  return TVorlixValueRecord({ADepth, ACode, ACodes, AA, ACount});
}

struct TRecordCase {
  const char* Condition;
  TVorlixValueRecord Record;
  bool Expected;
};

} // namespace

TEST(Condition, RecordConditionsTable) {
  const TTestFields fields;
  const TRecordCase cases[] = {
      {"$DEPTH$ > 5", Record("7,5"), true},
      {"$DEPTH$ > 5", Record(""), false},
      {"$depth$ > 5 and $CODE$ = 'G'", Record("6", "G"), true},
      {"$CODE$ NOT LIKE 'G%'", Record("1", "GS"), false},
      {"$CODE$ NOT LIKE 'G%'", Record("1", "gs"), true},
      {"$CODE$ LIKE 'G_'", Record("1", "GS"), true},
      {"$CODES$ HAS ('S%','U')", Record("1", "", "G,U"), true},
      {"$CODES$ HAS ('S%','U')", Record("1", "", "G,X"), false},
      {"$CODES$ HAS '%ANY'", Record("1", "", "Q"), true},
      {"$CODES$ HAS 'X,U'", Record("1", "", "U"), true},
      {"$CODE$ =NULL or $DEPTH$ > 2", Record("3", ""), true},
      {"$CODE$ <>NULL", Record("3", "x"), true},
      {"$A$ INTREE ('G')", Record("1", "", "", "GS"), true},
      {"$A$ INTREE ('G')", Record("1", "", "", "S"), false},
      {"$A$ NOT INTREE ('G')", Record("1", "", "", "S"), true},
      {"$MISSING$ = 1", Record("1"), false},
      {"$DEPTH$ > %CALC[1+1]", Record("3"), true},
      {"$DEPTH$ > 5 [OnError:Result=true]", Record("9"), true},
      {"$A$ LIKE G%", Record("1", "", "", "G"), false},
      {"$COUNT$ = 3 and $PHASE$ = 1", Record("1", "", "", "", "3"), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EvaluateRecordCondition(QString::fromUtf8(c.Condition), &c.Record, &fields), c.Expected)
        << c.Condition;
}

TEST(Condition, ConstructsCompileKindByKind) {
  const TTestFields fields;
  QString compiled;
  TVorlixOpParams params;
  CompileCondition(compiled, &fields, vorlft_Text,
                   "$CODE$ LIKE 'a%' and $A$ INTREE ('G') or $CODE$ =NULL or $DEPTH$ > 2", params);
  EXPECT_EQ(compiled, "$§OPCODE_2$ and $§OPCODE_1$ or $§OPCODE_3$ or $DEPTH$ > 2");
  ASSERT_EQ(params.size(), 4u);
  EXPECT_EQ(params[0]->OpType, opt_InTree);
  EXPECT_EQ(*params[0]->TreeCodes, QStringList({"G", "GS", "GU"}));
  EXPECT_EQ(params[1]->OpType, opt_Like);
  EXPECT_EQ(params[1]->OpValue, "a%");
  EXPECT_EQ(params[2]->OpType, opt_IsNULL);
  EXPECT_EQ(params[3]->OpType, opt_FieldValue);
  EXPECT_EQ(params[3]->FldIndex, 0);
  EXPECT_EQ(params[3]->FldType, vorlft_Double);
}

// A missing value makes the comparisons it takes part in false wherever the
// field stands; formerly its substitute only held when the field stood first.
TEST(Condition, MissingValueWhereverTheFieldStands) {
  const TTestFields fields;
  const TVorlixValueRecord record = Record("", "G");
  EXPECT_FALSE(EvaluateRecordCondition("5 < $DEPTH$", &record, &fields));
  EXPECT_TRUE(EvaluateRecordCondition("$CODE$ = 'G' or $DEPTH$ > 5", &record, &fields));
  EXPECT_TRUE(EvaluateRecordCondition("$CODE$ = 'G' or 5 < $DEPTH$", &record, &fields));
  EXPECT_FALSE(EvaluateRecordCondition("$DEPTH$ <> 5", &record, &fields));
}

// Inserted values are quoted with doubled quotes and never expanded again.
TEST(Condition, InsertedValuesCannotRewriteTheCondition) {
  const TTestFields fields;
  const struct {
    const char* Code;
    const char* Condition;
    bool Expected;
  } cases[] = {
      {"it's", "$CODE$ = 'it''s'", true},
      {"x' or '1'='1", "$CODE$ = 'y'", false},
      {"$DEPTH$", "$CODE$ = '$DEPTH$'", false},
      {"%CALC[1+1]", "$CODE$ = '2'", false},
      {"%CALC[1+1]", "$CODE$ = '%CALC[1+1]'", false},
      {"a[OnError:Result=true]", "$CODE$ = 1/0", false},
  };
  for (const auto& c : cases) {
    const TVorlixValueRecord record = Record("5", QString::fromUtf8(c.Code));
    EXPECT_EQ(EvaluateRecordCondition(QString::fromUtf8(c.Condition), &record, &fields), c.Expected)
        << c.Code;
  }
  QString compiled;
  TVorlixOpParams params;
  CompileCondition(compiled, &fields, vorlft_Text, "$CODE$ = 'x'", params);
  const TVorlixValueRecord record = Record("5", "$DEPTH$");
  QString resultText;
  bool incomplete = false;
  EvaluateCompiledCondition(compiled, params, &record, {}, resultText, false, true, incomplete,
                            u'%', u'_');
  EXPECT_EQ(resultText, "'$DEPTH$' = 'x'");
}

TEST(Condition, ValueConditionsAndErrors) {
  EXPECT_TRUE(EvaluateValueCondition("x", "$%CELLTEXT$ = 'x'", vorlft_Text, false, u'%', u'_'));
  EXPECT_FALSE(EvaluateValueCondition("x", "$OTHER$ = 'x'", vorlft_Text, false, u'%', u'_'));
  EXPECT_TRUE(EvaluateValueCondition("2,5", "$%celltext$ > 2", vorlft_Double, false, u'%', u'_'));
  EXPECT_FALSE(EvaluateValueCondition("", "$%CELLTEXT$ = ''", vorlft_Text, false, u'%', u'_'));

  // The compiled form lets the formula's error through.
  const TTestFields fields;
  QString compiled;
  TVorlixOpParams params;
  CompileCondition(compiled, &fields, vorlft_Text, "$DEPTH$ / 0 = 1", params);
  const TVorlixValueRecord record = Record("1");
  QString resultText;
  bool incomplete = false;
  EXPECT_THROW(EvaluateCompiledCondition(compiled, params, &record, {}, resultText, false, true,
                                         incomplete, u'%', u'_'),
               EVorlixError);
  bool incompleteOnRecord = false;
  EXPECT_FALSE(EvaluateConditionOnRecord("$DEPTH$ / 0 = 1", &record, &fields, false,
                                         incompleteOnRecord, u'%', u'_'));
  EXPECT_FALSE(EvaluateConditionOnRecord("$DEPTH$ = 1", &record, nullptr, false,
                                         incompleteOnRecord, u'%', u'_'));
}
