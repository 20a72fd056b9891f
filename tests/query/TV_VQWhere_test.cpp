#include "query/TV_VQWhere.h"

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
