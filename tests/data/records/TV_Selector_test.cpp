#include "data/records/TV_Selector.h"

#include "util/Ext_Str_Numbers.h"

#include <gtest/gtest.h>

TEST(Selector, ParameterPlaceholders) {
  auto selector = TV_Vorlix::CreateRoot<TVClass_Selector>();
  const struct {
    const char* Macro;
    const char* Param;
    quint8 Type;
    const char* Expression;
  } cases[] = {
      {"$DEPTH$ > %NUMERICPARAM", "2.5", 2, "$DEPTH$ > 2.5"},
      {"$NAME$ LIKE %STRINGPARAM", "B%", 1, "$NAME$ LIKE 'B%'"},
      {"$A$ = %numericparam or $B$ = %STRINGPARAM", "3", 2, "$A$ = 3 or $B$ = %STRINGPARAM"},
      {"$D$ > %DATEPARAM", "20210303", 3, "$D$ > '20210303'"},
      {"$NAME$ = %STRINGPARAM", "O'B", 1, "$NAME$ = 'O''B'"},
      {"$A$ = 1", "x", 0, "$A$ = 1"},
  };
  for (const auto& c : cases) {
    selector->SetExpressionMacro(c.Macro);
    selector->SetSelectorDefaultParam(c.Param);
    EXPECT_EQ(selector->ParamType(), c.Type) << c.Macro;
    EXPECT_EQ(selector->Expression(), c.Expression) << c.Macro;
  }
}

TEST(Selector, DateNumberAndObject) {
  auto selector = TV_Vorlix::CreateRoot<TVClass_Selector>();
  double date = 0;
  ASSERT_TRUE(TryEncodeDate(2021, 3, 3, date));
  selector->SetParamAsDate(date);
  EXPECT_EQ(selector->SelectorDefaultParam(), "20210303");
  EXPECT_DOUBLE_EQ(selector->ParamAsDate(), date);
  selector->SetSelectorDefaultParam("2021-03-03");
  EXPECT_EQ(selector->ParamAsDate(), 0.0);
  selector->SetParamAsNumber(2.5);
  EXPECT_EQ(selector->SelectorDefaultParam(), "2.5");
  EXPECT_DOUBLE_EQ(selector->ParamAsNumber(), 2.5);
  selector->SetSelectionObject("  ");
  EXPECT_TRUE(selector->UndefinedObject());
  EXPECT_TRUE(selector->IsDataTypeSelection());
  selector->SetSelectionObject("MES");
  EXPECT_TRUE(selector->IsDataTypeSelection());
  selector->SetSelectionObject("BOREHOLES");
  EXPECT_FALSE(selector->IsDataTypeSelection());
  selector->SetExpressionMacro("$CODES$ has '%any'");
  EXPECT_TRUE(selector->ContainsHasAny());
}

TEST(PreSelection, LoopSelectionAndQuickConfiguration) {
  auto preSelection = TV_Vorlix::CreateRoot<TVClass_PreSelection>();
  QStringList loops;
  EXPECT_EQ(preSelection->GetLOOPSelection(loops), nullptr);
  EXPECT_TRUE(loops.isEmpty());

  TVClass_Selector* first = preSelection->Selectors()->AddSelector();
  first->SetExpressionMacro("$CODE$ HASLOOP ('A','B')");
  first->SetSelectorName("Codes");
  first->SetAllowQuickConfig(true);
  EXPECT_EQ(preSelection->GetLOOPSelection(loops), first);
  EXPECT_EQ(loops, QStringList({"$CODE$ HAS %STRINGPARAM\tA", "$CODE$ HAS %STRINGPARAM\tB"}));
  preSelection->SetLOOPSelection(loops.at(1));
  EXPECT_EQ(first->Expression(), "$CODE$ HAS 'B'");

  EXPECT_FALSE(preSelection->HasChangedQVSelectors("other", "X"));
  EXPECT_EQ(first->SelectorDefaultParam(), "B");
  EXPECT_TRUE(preSelection->HasChangedQVSelectors("CODES", "X"));
  EXPECT_EQ(first->Expression(), "$CODE$ HAS 'X'");
  TVorlixStringObjects list;
  EXPECT_TRUE(preSelection->HasQVSelectors(&list));
  ASSERT_EQ(list.size(), 1);
  EXPECT_EQ(list.first().Object, first);
  QStringList expressions;
  preSelection->AddSelectorsToList(expressions);
  EXPECT_EQ(expressions, QStringList({"$CODE$ HAS 'X'"}));
  first->SetSelectionObject("MES");
  EXPECT_TRUE(preSelection->HasRelatedSelection("mes"));
  EXPECT_FALSE(preSelection->HasRelatedSelection("LAB"));
}

TEST(PreSelection, StoredAndReadBack) {
  auto preSelection = TV_Vorlix::CreateRoot<TVClass_PreSelection>();
  preSelection->SetSelectionName("Deep");
  TVClass_Selector* selector = preSelection->Selectors()->AddSelector();
  selector->SetExpressionMacro("$DEPTH$ > %NUMERICPARAM");
  selector->SetSelectorDefaultParam("10");
  selector->SetAllowQuickConfig(true);
  auto copy = TV_Vorlix::CreateRoot<TVClass_PreSelection>();
  copy->LoadFromClassXMLString(preSelection->SaveToClassXMLString());
  EXPECT_EQ(copy->SelectionName(), "Deep");
  ASSERT_EQ(copy->Selectors()->Count(), 1);
  EXPECT_EQ(copy->Selectors()->Selector(0)->Expression(), "$DEPTH$ > 10");
  EXPECT_TRUE(copy->Selectors()->Selector(0)->AllowQuickConfig());
}
