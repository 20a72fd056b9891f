#include "graphics/primitives/TWO_System.h"

#include <gtest/gtest.h>

TEST(TWOSystem, FittingMovesTheViewportOfTheFreeAxis) {
  struct Case {
    FitType Fit;
    qint32 VY1, VY2;
  };
  const Case cases[] = {{FitType::Center, 300, 100},
                        {FitType::LeftLower, 200, 0},
                        {FitType::RightUpper, 400, 200},
                        {FitType::UnFit, 400, 0}};
  for (const Case& c : cases) {
    const TWO_System world(0, 100, 200, 0, 0, 400, 400, 0, true, c.Fit);
    EXPECT_EQ(world.WorldVY1, c.VY1) << int(c.Fit);
    EXPECT_EQ(world.WorldVY2, c.VY2) << int(c.Fit);
    EXPECT_DOUBLE_EQ(world.WorldYS, 0.5) << "the y scale takes the larger x scale";
  }
  const TWO_System centred(0, 100, 200, 0, 0, 400, 400, 0, true, FitType::Center);
  EXPECT_EQ(centred.ConWY(0), 100);
  EXPECT_EQ(centred.ConWY(100), 300);
  EXPECT_EQ(centred.ViewPortRectangle(), (TRect{0, 100, 400, 300}));
}

TEST(TWOSystem, PageIsTheIdentityAndDegenerateExtentsAreWidened) {
  const TWO_System page = TWO_System::CreatePage(2100, 2970);
  EXPECT_EQ(page.ConWX(1234), 1234);
  EXPECT_EQ(page.ConWY(17), 17);
  EXPECT_EQ(page.ConWS(35), 35);
  EXPECT_DOUBLE_EQ(page.ConXW(99), 99);

  const TWO_System flat(0, 5, 10, 5, 10, 0, 10, 20, false, FitType::UnFit);
  EXPECT_EQ(flat.WorldVX2, 11);
  EXPECT_DOUBLE_EQ(flat.WorldY2, 4);

  // Exact halves go to the even pixel.
  const TWO_System halves(0, 0, 20, 10, 0, 0, 10, 5, false, FitType::UnFit);
  EXPECT_EQ(halves.ConWX(1), 0);
  EXPECT_EQ(halves.ConWX(3), 2);
}
