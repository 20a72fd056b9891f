#include "query/TV_VQWhere.h"

#include "util/VorlixError.h"
#include "VQErrorID.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TVClass_VQWhere> TwoGroups() {
  auto where = TV_Vorlix::CreateRoot<TVClass_VQWhere>();
  TVClass_VQOr* first = where->AddOr();
  first->AddAnd("T.A", "= 1", true);
  first->AddAnd("T.B", "> 2", true);
  where->AddOr()->AddAnd("T.C", "LIKE 'x%'", true);
  return where;
}

} // namespace

TEST(VQWhere, GroupsAndConditionsNestInParentheses) {
  auto where = TwoGroups();
  EXPECT_EQ(where->GetWhereClausel(qbusqlo_Preview, false),
            "(((T.A = 1) AND (T.B > 2)) OR (T.C LIKE 'x%'))");
  EXPECT_EQ(where->GetWhereClausel(qbusqlo_Preview, true),
            "((($T.A$ = 1) AND ($T.B$ > 2)) OR ($T.C$ LIKE 'x%'))");
  // Execution reads the final conditions, which the check prepares.
  EXPECT_FALSE(where->CheckFinalConditions());
  EXPECT_EQ(where->GetWhereClausel(qbusqlo_Execute, false),
            where->GetWhereClausel(qbusqlo_Preview, false));

  auto single = TV_Vorlix::CreateRoot<TVClass_VQWhere>();
  EXPECT_EQ(single->GetWhereClausel(qbusqlo_Preview, false), "");
  TVClass_VQOr* group = single->AddOr();
  group->AddAnd("T.A", "", true);
  group->AddAnd("", "= 1", true);
  EXPECT_EQ(single->GetWhereClausel(qbusqlo_Preview, false), "");
  group->AddAnd("T.A", "= 1", true);
  EXPECT_EQ(single->GetWhereClausel(qbusqlo_Preview, false), "(T.A = 1)");
}

TEST(VQWhere, ParametersAndExtendedSyntax) {
  auto where = TV_Vorlix::CreateRoot<TVClass_VQWhere>();
  TVClass_VQOr* group = where->AddOr();
  TVClass_VQAnd* optional = group->AddAnd("T.A", "= :?", false);
  TVClass_VQAnd* required = group->AddAnd("T.B", "= :?", true);
  EXPECT_TRUE(where->HasParams());
  EXPECT_TRUE(where->CheckFinalConditions());
  EXPECT_EQ(where->GetWhereClausel(qbusqlo_Preview, false), "(T.B = :?)");
  optional->RuntimeParam = "4";
  optional->FinalCondition = "=4";
  required->FinalCondition = "=5";
  EXPECT_EQ(where->GetWhereClausel(qbusqlo_Execute, false), "((T.A =4) AND (T.B =5))");
  where->ClearParams();
  EXPECT_TRUE(required->FinalCondition.isEmpty());

  required->SetAddDistanceValue(true);
  required->SetDistanceValue(0.5);
  required->RuntimeParam = "12,5";
  EXPECT_EQ(where->GetWhereClausel(qbusqlo_Preview, false),
            "((T.B >= 12.5-0.5) AND (T.B <= 12.5+0.5))");

  auto tree = TwoGroups();
  tree->OrAt(1)->AddAnd("T.D", "INTREE 'S'", true);
  EXPECT_TRUE(tree->UseExtendedSyntax());
  EXPECT_EQ(tree->GetWhereClausel(qbusqlo_Execute, false), "");
  EXPECT_EQ(tree->GetWhereClausel(qbusqlo_Preview, false),
            "(((T.A = 1) AND (T.B > 2)) OR ((T.C LIKE 'x%') AND (T.D INTREE 'S')))");
}

TEST(VQWhere, ExecutionBindsEnteredValuesAndPreviewShowsThem) {
  auto where = TV_Vorlix::CreateRoot<TVClass_VQWhere>();
  TVClass_VQOr* group = where->AddOr();
  TVClass_VQAnd* name = group->AddAnd("T.NAME", "= :?", true);
  TVClass_VQAnd* kind = group->AddAnd("T.KIND", "IN (:?)", true);
  TVClass_VQAnd* depth = group->AddAnd("T.DEPTH", "= :?", true);
  depth->SetAddDistanceValue(true);
  depth->SetDistanceValue(0.5);

  name->SetFinalConditionParam("'O''Brien'");
  kind->SetFinalOperatorParam("not  in");
  kind->SetFinalConditionParam("('B', 3.5)");
  depth->RuntimeParam = "12,5";
  depth->SetFinalConditionParam("12.5");
  EXPECT_EQ(name->FinalCondition, "='O''Brien'");
  EXPECT_EQ(kind->FinalCondition, "NOT IN ('B', 3.5)");
  EXPECT_EQ(kind->LastOperator(), "NOT IN");
  EXPECT_FALSE(where->CheckFinalConditions());

  QVariantList params{QStringLiteral("earlier")};
  EXPECT_EQ(where->GetWhereClausel(qbusqlo_Execute, false, &params),
            "((T.NAME =:P1) AND (T.KIND NOT IN (:P2, :P3)) AND "
            "((T.DEPTH >= :P4) AND (T.DEPTH <= :P5)))");
  EXPECT_EQ(params, (QVariantList{"earlier", "O'Brien", "B", 3.5, 12.0, 13.0}));
  EXPECT_EQ(where->GetWhereClausel(qbusqlo_Preview, false),
            "((T.NAME = :?) AND (T.KIND IN (:?)) AND "
            "((T.DEPTH >= 12.5-0.5) AND (T.DEPTH <= 12.5+0.5)))");

  // A distance value that is no number stops the execution.
  depth->RuntimeParam = "12 OR 1=1";
  EXPECT_EQ(ErrorID([&] { (void)where->GetWhereClausel(qbusqlo_Execute, false, &params); }), 11248);
}

TEST(VQWhere, ValuesThatAreNoLiteralsAndForeignOperatorsAreRefused) {
  auto where = TV_Vorlix::CreateRoot<TVClass_VQWhere>();
  TVClass_VQAnd* condition = where->AddOr()->AddAnd("T.A", "= :?", true);
  condition->SetFinalConditionParam("'x'");
  for (const char* value : {"1 OR 1=1", "'x' OR 'a'='a'", "'open", "x", "(1, DROP)"}) {
    EXPECT_EQ(ErrorID([&] { condition->SetFinalConditionParam(value); }), 11249) << value;
    EXPECT_EQ(condition->FinalCondition, "='x'") << value;
  }

  struct {
    const char* Operator;
    bool Allowed;
  } const operators[] = {
      {"=", true},        {"<>", true},           {">=", true},
      {"not like", true}, {"IS  NOT NULL", true}, {"in", true},
      {"BETWEEN", false}, {"= 1 OR 1=1", false},  {"; DROP TABLE T", false},
      {"LIKE'", false},   {"==", false},
  };
  for (const auto& c : operators) {
    EXPECT_EQ(IsAllowedQueryOperator(c.Operator), c.Allowed) << c.Operator;
    EXPECT_EQ(ErrorID([&] { condition->SetFinalOperatorParam(c.Operator); }), c.Allowed ? 0 : 11247)
        << c.Operator;
  }
  // A forbidden operator set directly is caught where it is used.
  condition->FinalOperator = "OR 1=1 OR T.A =";
  EXPECT_EQ(ErrorID([&] { condition->SetFinalConditionParam("'y'"); }), 11247);

  // IS NULL takes no value; a value entered anyway is not used.
  condition->SetFinalOperatorParam("is null");
  condition->SetFinalConditionParam("'ignored'");
  QVariantList params;
  EXPECT_EQ(where->GetWhereClausel(qbusqlo_Execute, false, &params), "(T.A IS NULL)");
  EXPECT_TRUE(params.isEmpty());

  // A value put into FinalCondition by hand never reaches a bound statement.
  where->ClearParams();
  condition->FinalCondition = "= 1 OR 1=1";
  EXPECT_EQ(ErrorID([&] { (void)where->GetWhereClausel(qbusqlo_Execute, false, &params); }), 11251);
}

TEST(VQWhere, FinalConditionFromTheMarkerAndMissingParameters) {
  auto where = TV_Vorlix::CreateRoot<TVClass_VQWhere>();
  TVClass_VQOr* group = where->AddOr();
  TVClass_VQAnd* required = group->AddAnd("T.A", "<=   :? ", true);
  TVClass_VQAnd* fixed = group->AddAnd("T.B", "= 3", true);
  EXPECT_TRUE(where->CheckFinalConditions());
  EXPECT_TRUE(where->HasEmptyParams());
  required->SetFinalConditionParam("4");
  EXPECT_EQ(required->FinalCondition, "<=4");
  EXPECT_FALSE(where->HasEmptyParams());
  // An empty value leaves the parameter missing instead of a lone operator.
  required->SetFinalConditionParam(" ");
  EXPECT_TRUE(where->HasEmptyParams());
  required->SetFinalConditionParam("4");
  // Without marker and operator nothing changes.
  fixed->SetFinalConditionParam("'z'");
  EXPECT_FALSE(where->CheckFinalConditions());
  EXPECT_EQ(fixed->FinalCondition, "= 3");
}

TEST(VQWhere, FieldListsTablesAndCodes) {
  auto where = TwoGroups();
  where->OrAt(1)->AddAnd("t.a", "= 2", true);
  where->OrAt(1)->AddAnd("U.X", "", true); // not defined
  EXPECT_EQ(where->GetFieldList(), "T.A, T.B, T.C");
  QStringList select{"T.B"};
  where->AddToSelectList(select);
  EXPECT_EQ(select, (QStringList{"T.B", "T.A", "T.C", "t.a"}));
  EXPECT_TRUE(where->HasTable("t"));
  EXPECT_FALSE(where->HasTable("U"));

  struct {
    const char* Condition;
    QStringList Codes;
  } const cases[] = {
      {"= 'G'", {"G"}},
      {"IN ('G')", {"G"}},
      {"IN ('G', 'S' , , 'U')", {"G", "S", "U"}},
      {"IN (('a'), 'b', x)", {"a", "b", ""}},
      {"> 3", {}},
  };
  for (const auto& c : cases) {
    auto condition = TV_Vorlix::CreateRoot<TVClass_VQAnd>();
    condition->SetCondition(c.Condition);
    QStringList codes;
    condition->GetCodeList(codes);
    EXPECT_EQ(codes, c.Codes) << c.Condition;
  }
}
