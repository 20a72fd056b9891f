#include "util/Ext_math.h"

#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Ext_mathGeometry, PointsAndRectangles) {
  EXPECT_EQ(PointDistance({0, 0}, {3, 4}), 5.0);
  // Far-apart points must not wrap around in 32 bits.
  const qint32 Min = std::numeric_limits<qint32>::min();
  const qint32 Max = std::numeric_limits<qint32>::max();
  EXPECT_EQ(PointDistance({Min, 0}, {Max, 0}), 4294967295.0);

  EXPECT_TRUE(PointNearPoint({5, 1}, {3, 3}, 2)); // corner of the square
  EXPECT_FALSE(PointNearPoint({6, 3}, {3, 3}, 2));
  EXPECT_FALSE(PointNearPoint({3, 0}, {3, 3}, 2));

  const TRect Outer{0, 0, 10, 10};
  EXPECT_TRUE(RectInRect({2, 2, 5, 5}, Outer));
  EXPECT_TRUE(RectInRect(Outer, Outer));
  EXPECT_FALSE(RectInRect({5, 5, 15, 8}, Outer));
  EXPECT_FALSE(RectInRect(Outer, {2, 2, 5, 5}));
  EXPECT_FALSE(RectInRect({20, 20, 30, 30}, Outer));
  EXPECT_EQ(IntersectRect({5, 5, 15, 8}, Outer), (TRect{5, 5, 10, 8}));
  // Rectangles that only touch have no intersection.
  EXPECT_EQ(IntersectRect({10, 0, 20, 10}, Outer), TRect{});
}

TEST(Ext_mathGeometry, ExtendBounds) {
  TRect Bounds{10, 10, 20, 20};
  ExtendBoundsByPoints(15, 25, 5, 12, Bounds);
  EXPECT_EQ(Bounds, (TRect{5, 10, 20, 25}));
  // A rectangle given with top below bottom (y upwards) extends by both corners.
  Bounds = {10, 10, 20, 20};
  ExtendBoundsByRect(12, 30, 14, 2, Bounds);
  EXPECT_EQ(Bounds, (TRect{10, 2, 20, 30}));
  Bounds = {10, 10, 20, 20};
  ExtendBoundsByCircle(20, 15, 3, Bounds);
  EXPECT_EQ(Bounds, (TRect{10, 10, 23, 20}));
  const qint32 Max = std::numeric_limits<qint32>::max();
  ExtendBoundsByCircle(Max, 0, 10, Bounds);
  EXPECT_EQ(Bounds.Right, Max);
}

TEST(Ext_mathGeometry, PerpendicularFootOnSegment) {
  struct Case {
    double X1, Y1, X2, Y2, PX, PY;
    bool OnSegment;
    double FX, FY;
  };
  const Case Cases[] = {
      {0, 0, 10, 0, 3, 5, true, 3, 0},    // horizontal
      {10, 0, 0, 0, 11, 5, false, 11, 0}, // horizontal, reversed, beyond the end
      {2, 0, 2, 10, 7, 4, true, 2, 4},    // vertical
      {2, 0, 2, 10, 7, -1, false, 2, -1},   {0, 0, 10, 10, 0, 10, true, 5, 5}, // diagonal
      {0, 0, 10, 10, 20, 0, true, 10, 10}, // the end point counts
      {0, 0, 10, 10, 30, 0, false, 15, 15}, {0, 0, 4, 2, 1, 3, true, 2, 1},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << "(" << C.PX << "," << C.PY << ")");
    double FX = NAN;
    double FY = NAN;
    EXPECT_EQ(PerpendicularFootOnSegment(C.X1, C.Y1, C.X2, C.Y2, C.PX, C.PY, FX, FY), C.OnSegment);
    EXPECT_NEAR(FX, C.FX, 1e-12);
    EXPECT_NEAR(FY, C.FY, 1e-12);
  }
}

TEST(Ext_mathGeometry, LineYAtX) {
  double Y = -1;
  EXPECT_TRUE(LineYAtX(0, 0, 10, 20, 5, 20, 0, Y)); // bounds in either order
  EXPECT_EQ(Y, 10.0);
  EXPECT_FALSE(LineYAtX(0, 0, 10, 20, 5, 0, 4, Y));
  EXPECT_EQ(Y, 10.0);
  EXPECT_TRUE(LineYAtX(0, 3, 10, 3, 50, 3, 3, Y)); // horizontal, bounds inclusive
  EXPECT_EQ(Y, 3.0);
  Y = -1;
  EXPECT_FALSE(LineYAtX(4, 0, 4, 10, 4, 0, 10, Y)); // vertical
  EXPECT_EQ(Y, -1.0);
}

TEST(Ext_mathGeometry, LineIntersection) {
  EXPECT_EQ(LineIntersection({0, 0}, {1, 1}, {0, 1}, {1, 0}), (TFloatPoint{0.5, 0.5}));
  EXPECT_EQ(LineIntersection({2, 0}, {2, 5}, {0, 0}, {1, 1}), (TFloatPoint{2, 2}));
  EXPECT_EQ(LineIntersection({0, 1}, {4, 3}, {3, -7}, {3, 9}), (TFloatPoint{3, 2.5}));
  for (const auto& Lines : {std::array<TFloatPoint, 4>{{{0, 0}, {1, 1}, {0, 1}, {2, 3}}},
                            std::array<TFloatPoint, 4>{{{1, 0}, {1, 1}, {2, 0}, {2, 5}}}}) {
    try {
      LineIntersection(Lines[0], Lines[1], Lines[2], Lines[3]);
      ADD_FAILURE() << "parallel lines gave a point";
    } catch (const EVorlixError& E) {
      EXPECT_EQ(E.VDError(), 6082);
    }
  }
}

TEST(Ext_mathGeometry, SegmentIntersection) {
  struct Case {
    double X1, Y1, X2, Y2, X3, Y3, X4, Y4;
    bool Crossing;
    double X, Y;
  };
  const Case Cases[] = {
      {0, 0, 2, 2, 0, 2, 2, 0, true, 1, 1},      // two slopes
      {0, 0, 1, 1, 3, 0, 2, 1, false, 1.5, 1.5}, // lines cross beyond the first segment
      {0, 0, 4, 4, 1, -5, 1, 5, true, 1, 1},     // second vertical
      {0, 0, 4, 4, 0, 3, 5, 3, true, 3, 3},      // second horizontal
      {0, 1, 4, 1, 0, 0, 2, 2, true, 1, 1},      // first horizontal
      {1, 0, 1, 4, 0, 2, 3, 2, true, 1, 2},      // first vertical
      {1, 0, 1, 4, 2, 2, 3, 2, false, 1, 2},     // point outside the second segment
      {0, 0, 4, 4, 0, 1, 4, 5, false, NAN, NAN}, // parallel
      {0, 1, 4, 1, 0, 2, 4, 2, false, NAN, NAN}, // both horizontal
      {1, 0, 1, 4, 2, 0, 2, 4, false, NAN, NAN}, // both vertical
      {0, 0, 2, 2, 2, 2, 4, 0, true, 2, 2},      // touching ends count
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message()
                 << "(" << C.X1 << "," << C.Y1 << ")-(" << C.X2 << "," << C.Y2 << ") x (" << C.X3
                 << "," << C.Y3 << ")-(" << C.X4 << "," << C.Y4 << ")");
    double X = NAN;
    double Y = NAN;
    EXPECT_EQ(SegmentIntersection(C.X1, C.Y1, C.X2, C.Y2, C.X3, C.Y3, C.X4, C.Y4, X, Y),
              C.Crossing);
    if (std::isnan(C.X)) {
      EXPECT_TRUE(std::isnan(X) && std::isnan(Y)); // nothing computed, nothing written
    } else {
      EXPECT_DOUBLE_EQ(X, C.X);
      EXPECT_DOUBLE_EQ(Y, C.Y);
    }
  }
}

TEST(Ext_mathGeometry, SideOfLineAndPointInTriangle) {
  EXPECT_EQ(SideOfLine(0, 1, 0, 0, 1, 0), -1);
  EXPECT_EQ(SideOfLine(0, -1, 0, 0, 1, 0), 1);
  EXPECT_EQ(SideOfLine(5, 0, 0, 0, 1, 0), 0);

  struct Case {
    double PX, PY;
    bool Inside;
  };
  const Case Cases[] = {
      {1, 1, true}, {0, 0, true},  {4, 0, true},   {2, 0, true}, // inside, corners, edge
      {2, 2, true}, {5, 0, false}, {-1, 1, false}, {3, 3, false}, {2, -0.1, false},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << "(" << C.PX << "," << C.PY << ")");
    // Both corner orders.
    EXPECT_EQ(PointInTriangle(C.PX, C.PY, 0, 0, 4, 0, 0, 4), C.Inside);
    EXPECT_EQ(PointInTriangle(C.PX, C.PY, 0, 4, 4, 0, 0, 0), C.Inside);
  }
}

TEST(Ext_mathGeometry, DirectionAngleDeg) {
  struct Case {
    double X2, Y2;
    qint32 Expected;
  };
  // From (0, 0); y grows downwards as on the screen.
  const Case Cases[] = {{1, 0, 0},   {0, -1, 90}, {-1, 0, 180},  {0, 1, 270},
                        {1, -1, 45}, {1, 1, 315}, {1, 1e-9, 360}};
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << "(" << C.X2 << "," << C.Y2 << ")");
    EXPECT_EQ(DirectionAngleDeg(0, 0, C.X2, C.Y2), C.Expected);
  }
}

TEST(Ext_mathGeometry, RotatePoint) {
  double X = 0;
  double Y = 0;
  RotatePoint(1, 0, 0, 0, 90, X, Y);
  EXPECT_NEAR(X, 0, 1e-12);
  EXPECT_NEAR(Y, 1, 1e-12);
  RotatePoint(1, 2, 10, 20, 180, X, Y);
  EXPECT_NEAR(X, 9, 1e-12);
  EXPECT_NEAR(Y, 18, 1e-12);
  // The offset applies at the angle 0 too, as at any other angle.
  RotatePoint(1, 2, 10, 20, 0, X, Y);
  EXPECT_EQ(X, 11.0);
  EXPECT_EQ(Y, 22.0);
  RotatePoint(1, 2, 10, 20, 1e-13, X, Y);
  EXPECT_EQ(X, 11.0);
  EXPECT_EQ(Y, 22.0);
}

TEST(Ext_mathGeometry, InterpolateZByDistance) {
  TPoint3D P3{3, 0, -1};
  InterpolateZByDistance({0, 0, 10}, {3, 4, 20}, P3);
  EXPECT_DOUBLE_EQ(P3.Z, 16.0);
  EXPECT_EQ(P3.X, 3.0);
  P3 = {3, 0, -1};
  InterpolateZByDistance({1, 1, 10}, {1, 1, 20}, P3); // same place in plan
  EXPECT_EQ(P3.Z, -1.0);
}

TEST(Ext_mathGeometry, ComplexNumbers) {
  const TComplex A = MakeComplex(1, 2);
  EXPECT_EQ(ComplexMultiply(A, MakeComplex(3, 4)), MakeComplex(-5, 10));
  EXPECT_EQ(ComplexAdd(A, MakeComplex(3, -4)), MakeComplex(4, -2));
  EXPECT_EQ(ComplexScale(A, 2), MakeComplex(2, 4));
}

TEST(Ext_mathGeometry, CoordinateConversion) {
  double X = 0;
  double Y = 0;
  ConvertCoordinatesForward(3512345.678, 5612345.678, X, Y);
  EXPECT_DOUBLE_EQ(X, 512266.354);
  EXPECT_DOUBLE_EQ(Y, 5610540.476);
  double X2 = 0;
  double Y2 = 0;
  ConvertCoordinatesForward(512345.678, 5612345.678, X2, Y2); // already without the 3000000
  EXPECT_EQ(X2, X);
  EXPECT_EQ(Y2, Y);
  // Backward undoes forward to the centimetre it rounds to.
  ConvertCoordinatesBackward(X, Y, X2, Y2);
  EXPECT_NEAR(X2, 3512345.68, 0.011);
  EXPECT_NEAR(Y2, 5612345.68, 0.011);
  EXPECT_DOUBLE_EQ(X2 * 100, std::nearbyint(X2 * 100));
}
