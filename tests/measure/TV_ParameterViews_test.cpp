#include "measure/TV_ParameterViews.h"

#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"

#include <gtest/gtest.h>

TEST(TV_ParameterViews, ViewDecimalsFromFormat) {
  auto views = TV_Vorlix::CreateRoot<TVClass_ParameterViews>();
  TVClass_ParameterView* view = views->AddView("ft", "20.2", "A");
  EXPECT_EQ(view->ViewDecimals(), 2);
  for (const char* format : {"12", "20.x", ""}) {
    view->SetFormat(format);
    EXPECT_EQ(view->ViewDecimals(), 4) << format;
  }
  view->SetViewDecimals(0);
  EXPECT_EQ(view->Format(), "20.0");
}

TEST(TV_ParameterViews, UnitSystemStandsInOneViewAtMost) {
  auto views = TV_Vorlix::CreateRoot<TVClass_ParameterViews>();
  views->AddView("ft", "", "US");
  views->AddView("in", "", QString());
  views->SetUnitSystem("in", "US");
  EXPECT_EQ(views->GetUnitSymbolByUnitSystemGUID("US"), "in");
  EXPECT_FALSE(views->Item(0)->HasUnitSystem("US"));
  views->SetUnitSystem("yd", "US");
  EXPECT_EQ(views->GetByUnitSystemGUID("US"), nullptr);
  EXPECT_TRUE(views->IsUnitSystemAvailable("US"));
  EXPECT_EQ(views->GetUnitSymbolByUnitSystemGUID("US"), LoadResText(8628));

  QStringList symbols;
  views->GetSymbolList(symbols);
  EXPECT_EQ(symbols, QStringList({LoadResText(8628), "ft", "in"}));
}

TEST(TV_ParameterViews, EmptySymbolIsInvalid) {
  auto views = TV_Vorlix::CreateRoot<TVClass_ParameterViews>();
  TVClass_ParameterView* view = views->AddView("", "", "");
  TTV_ValidInfo info;
  EXPECT_FALSE(view->ClassIsValid(view, info));
  EXPECT_EQ(info.ErrorMessage, LoadResText(8400));
}
