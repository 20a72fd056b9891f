// Ext_math: planar geometry, complex numbers and the coordinate conversion.
#include "util/Ext_math.h"

#include "util/VorlixError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double TwoPi = 2.0 * 3.141592653589793;

// Inclusive, in either order, by the tolerant comparison.
bool BetweenTolerant(double AX, double A, double B) {
  return CompareFloat(AX, std::min(A, B)) >= 0 && CompareFloat(AX, std::max(A, B)) <= 0;
}

// Inclusive, in either order, by plain comparisons.
bool Between(double AX, double A, double B) {
  return AX >= std::min(A, B) && AX <= std::max(A, B);
}

qint32 ClampToInt32(qint64 AValue) {
  return qint32(std::clamp<qint64>(AValue, std::numeric_limits<qint32>::min(),
                                   std::numeric_limits<qint32>::max()));
}

} // namespace

double PointDistance(TPoint P, TPoint Q) {
  // 64-bit differences: far-apart points must not wrap around.
  const double DX = double(qint64(P.X) - Q.X);
  const double DY = double(qint64(P.Y) - Q.Y);
  return std::sqrt(DX * DX + DY * DY);
}

bool PointNearPoint(TPoint P, TPoint Q, qint32 ARadius) {
  return std::llabs(qint64(P.X) - Q.X) <= ARadius && std::llabs(qint64(P.Y) - Q.Y) <= ARadius;
}

TRect IntersectRect(const TRect& A, const TRect& B) {
  TRect Result{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
               std::min(A.Bottom, B.Bottom)};
  if (Result.Right <= Result.Left || Result.Bottom <= Result.Top) Result = TRect{};
  return Result;
}

bool RectInRect(const TRect& A, const TRect& B) {
  return IntersectRect(A, B) == A;
}

void ExtendBoundsByPoints(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, TRect& ABounds) {
  ABounds.Left = std::min({ABounds.Left, X1, X2});
  ABounds.Top = std::min({ABounds.Top, Y1, Y2});
  ABounds.Right = std::max({ABounds.Right, X1, X2});
  ABounds.Bottom = std::max({ABounds.Bottom, Y1, Y2});
}

void ExtendBoundsByRect(qint32 ALeft, qint32 ATop, qint32 ARight, qint32 ABottom, TRect& ABounds) {
  ExtendBoundsByPoints(ALeft, ATop, ARight, ABottom, ABounds);
}

void ExtendBoundsByCircle(qint32 X, qint32 Y, qint32 ARadius, TRect& ABounds) {
  ExtendBoundsByPoints(ClampToInt32(qint64(X) - ARadius), ClampToInt32(qint64(Y) - ARadius),
                       ClampToInt32(qint64(X) + ARadius), ClampToInt32(qint64(Y) + ARadius),
                       ABounds);
}

bool PerpendicularFootOnSegment(double X1, double Y1, double X2, double Y2, double PX, double PY,
                                double& FX, double& FY) {
  if (CompareFloat(Y1, Y2) == 0) {
    FX = PX;
    FY = Y1;
    return BetweenTolerant(PX, X1, X2);
  }
  if (CompareFloat(X1, X2) == 0) {
    FX = X1;
    FY = PY;
    return BetweenTolerant(PY, Y1, Y2);
  }
  const double M = (Y2 - Y1) / (X2 - X1);
  const double Perpendicular = PY + PX / M; // intercept of the perpendicular through P
  FX = (Perpendicular - (Y1 - M * X1)) / (M + 1.0 / M);
  FY = Perpendicular - FX / M;
  return BetweenTolerant(FX, X1, X2) && BetweenTolerant(FY, Y1, Y2);
}

bool LineYAtX(double X1, double Y1, double X2, double Y2, double X, double AYBound1,
              double AYBound2, double& Y) {
  if (X1 == X2) return false;
  Y = Y1 == Y2 ? Y1 : Y1 + (X - X1) * (Y2 - Y1) / (X2 - X1);
  return Between(Y, AYBound1, AYBound2);
}

TFloatPoint LineIntersection(TFloatPoint P1, TFloatPoint P2, TFloatPoint P3, TFloatPoint P4) {
  const bool Vertical1 = P1.X == P2.X;
  const bool Vertical2 = P3.X == P4.X;
  const double M1 = Vertical1 ? 0.0 : (P2.Y - P1.Y) / (P2.X - P1.X);
  const double M2 = Vertical2 ? 0.0 : (P4.Y - P3.Y) / (P4.X - P3.X);
  if ((Vertical1 && Vertical2) || (!Vertical1 && !Vertical2 && M1 == M2))
    throw EVorlixError::CreateRes(6082);
  const double B1 = P1.Y - M1 * P1.X;
  const double B2 = P3.Y - M2 * P3.X;
  if (Vertical1) return {P1.X, M2 * P1.X + B2};
  if (Vertical2) return {P3.X, M1 * P3.X + B1};
  const double X = (B1 - B2) / (M2 - M1);
  return {X, M1 * X + B1};
}

bool SegmentIntersection(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                         double X4, double Y4, double& X, double& Y) {
  const bool Vertical1 = X1 == X2;
  const bool Vertical2 = X3 == X4;
  const double M1 = Vertical1 ? 0.0 : (Y2 - Y1) / (X2 - X1);
  const double B1 = Y1 - M1 * X1;
  const double M2 = Vertical2 ? 0.0 : (Y4 - Y3) / (X4 - X3);
  const double B2 = Y3 - M2 * X3;
  if (!Vertical1) {
    if (Vertical2) {
      X = X3;
      Y = M1 * X + B1;
    } else if (Y1 != Y2) {
      if (Y3 == Y4) {
        Y = Y3;
        X = (Y - B1) / M1;
      } else if (M1 != M2) {
        X = (B2 - B1) / (M1 - M2);
        Y = M2 * X + B2;
      } else {
        return false;
      }
    } else if (Y3 != Y4) {
      Y = Y1;
      X = (Y - B2) / M2;
    } else {
      return false;
    }
  } else if (!Vertical2) {
    X = X1;
    Y = M2 * X + B2;
  } else {
    return false;
  }
  return Between(X, X1, X2) && Between(Y, Y1, Y2) && Between(X, X3, X4) && Between(Y, Y3, Y4);
}

qint32 SideOfLine(double PX, double PY, double X1, double Y1, double X2, double Y2) {
  const double C = (PY - Y1) * (X2 - X1) - (Y2 - Y1) * (PX - X1);
  if (C > 0.0) return -1;
  if (C < 0.0) return 1;
  return 0;
}

bool PointInTriangle(double PX, double PY, double AX, double AY, double BX, double BY, double CX,
                     double CY) {
  const qint32 Sides[] = {SideOfLine(PX, PY, AX, AY, BX, BY), SideOfLine(PX, PY, BX, BY, CX, CY),
                          SideOfLine(PX, PY, CX, CY, AX, AY)};
  // Inside when no two of the non-zero sides differ.
  bool HasLeft = false;
  bool HasRight = false;
  for (const qint32 Side : Sides) {
    HasLeft = HasLeft || Side < 0;
    HasRight = HasRight || Side > 0;
  }
  return !(HasLeft && HasRight);
}

qint32 DirectionAngleDeg(double X1, double Y1, double X2, double Y2) {
  double Angle = std::atan2(Y1 - Y2, X2 - X1);
  if (Angle < 0.0) Angle += TwoPi;
  return qint32(std::nearbyint(Angle * 57.2957795130823));
}

void RotatePoint(double X, double Y, double DX, double DY, double AAngle, double& XOut,
                 double& YOut) {
  // No rotation, but the offset still applies: callers move turned and unturned
  // points alike.
  if (CompareFloat(AAngle, 0.0) == 0) {
    XOut = X + DX;
    YOut = Y + DY;
    return;
  }
  const double Theta = AAngle * 3.141592653589793 / 180.0;
  const double Cos = std::cos(Theta);
  const double Sin = std::sin(Theta);
  XOut = X * Cos - Y * Sin + DX;
  YOut = X * Sin + Y * Cos + DY;
}

void InterpolateZByDistance(const TPoint3D& P1, const TPoint3D& P2, TPoint3D& P3) {
  const double Distance12 = std::hypot(P2.X - P1.X, P2.Y - P1.Y);
  if (Distance12 == 0.0) return;
  const double Distance13 = std::hypot(P3.X - P1.X, P3.Y - P1.Y);
  P3.Z = P1.Z + Distance13 * (P2.Z - P1.Z) / Distance12;
}

TComplex MakeComplex(double ARe, double AIm) {
  return {ARe, AIm};
}

TComplex ComplexMultiply(const TComplex& A, const TComplex& B) {
  return {A.Re * B.Re - A.Im * B.Im, A.Re * B.Im + A.Im * B.Re};
}

TComplex ComplexAdd(const TComplex& A, const TComplex& B) {
  return {A.Re + B.Re, A.Im + B.Im};
}

TComplex ComplexScale(const TComplex& A, double S) {
  return ComplexMultiply(A, MakeComplex(S, 0.0));
}

void ConvertCoordinatesForward(double X, double Y, double& XOut, double& YOut) {
  if (X > 3000000.0) X -= 3000000.0;
  XOut = RoundTo(X * 0.999602387 + Y * 7.001e-6 + 85.099, -3);
  YOut = RoundTo(Y * 0.99960273 - X * 7.223e-6 + 428.115, -3);
}

void ConvertCoordinatesBackward(double X, double Y, double& XOut, double& YOut) {
  XOut = RoundTo(X * 1.000397771 - Y * 7.007e-6 + 2999914.873, -2);
  YOut = RoundTo(Y * 1.000397428 + X * 7.229e-6 - 428.287, -2);
}
