#include "graphics/primitives/TV_BrushStylePalette.h"

#include "core/VorlixResText.h"

#include <gtest/gtest.h>

TEST(StylePalettes, BuiltInStylesKeepTheirIndexesAcrossReinitialisation) {
  InitPenStylePalette();
  InitBrushStylePalette();
  InitPenStylePalette(); // a language change refills, never appends
  TVClass_PenStylePalette* pens = GlobalPenStyles();
  ASSERT_EQ(pens->Count(), 6);
  const auto* dashDotDot = static_cast<TVClass_NamedPenStyle*>(pens->At(5));
  EXPECT_EQ(dashDotDot->WinStyle(), 4u);
  ASSERT_EQ(dashDotDot->Items()->Count(), 3);
  EXPECT_EQ(dashDotDot->Items()->Item(0)->DashLen(), 300u);
  EXPECT_EQ(pens->GetPenStyleIndexByName(LoadResText(4264).toUpper()), 2);
  EXPECT_EQ(pens->GetPenStyleName(6), QString());

  TVClass_BrushStylePalette* brushes = GlobalBrushStyles();
  ASSERT_EQ(brushes->Count(), 20);
  const auto* brick = static_cast<TVClass_NamedBrushStyle*>(brushes->At(19));
  EXPECT_EQ(brick->WinBrushStyle(), 3u);
  EXPECT_EQ(brick->HatchResourceName(), QStringLiteral("Wand"));
  EXPECT_EQ(static_cast<TVClass_NamedBrushStyle*>(brushes->At(2))->WinBrushHatch(), 3u);
  EXPECT_EQ(brushes->GetBrushStyleIndexByName(QStringLiteral("nothing")), -1);

  FreePenStylePalette();
  FreeBrushStylePalette();
  EXPECT_EQ(GlobalPenStyles(), nullptr);
  EXPECT_EQ(GlobalBrushStyles(), nullptr);
}
