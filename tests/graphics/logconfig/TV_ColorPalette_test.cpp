#include "graphics/logconfig/TV_ColorPalette.h"

#include "core/VorlixResText.h"
#include "graphics/primitives/TV_DrawColorTable.h"

#include <gtest/gtest.h>

TEST(ColorPalettes, DefaultPaletteHasSixteenNamedColoursAndFeedsTheDrawingTable) {
  InitColorPalettes();
  InitColorPalettes();
  const TVClass_ColorPalette* palette = DefaultColorPalette();
  ASSERT_EQ(palette->Count(), 16);
  EXPECT_EQ(palette->NamedColor(1)->EntryName(), LoadResText(4247));
  EXPECT_EQ(palette->NamedColor(1)->Color(), 0x000080);
  EXPECT_EQ(palette->NamedColor(15)->Color(), 0xFFFFFF);

  InitDrawColorTable();
  EXPECT_EQ(DrawColorTable().size(), 16);
  EXPECT_EQ(DrawColor(9), 0x0000FF);
  EXPECT_EQ(DrawColor(16), 0);
  FreeDrawColorTable();
  FreeColorPalettes();
  EXPECT_TRUE(DrawColorTable().isEmpty());
}

TEST(ColorPalettes, NewPaletteIsNeverEmpty) {
  auto palette = TV_Vorlix::CreateRoot<TVClass_ColorPalette>();
  ASSERT_EQ(palette->Count(), 1);
  EXPECT_EQ(palette->NamedColor(0)->EntryName(), LoadResText(1042));
}
