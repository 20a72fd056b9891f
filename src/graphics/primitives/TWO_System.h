// The world-to-device transform: one world rectangle (real coordinates)
// mapped onto one viewport (integer device coordinates) with a signed scale
// per axis. Whoever draws makes one for its surface and pass and hands it to
// every element; it holds no device resources.
#pragma once

#include "util/Ext_math.h"

#include <QtGlobal>

// How Setup makes the two scales equal when fitting is asked for.
enum class FitType : quint8 { LeftLower = 0, Center = 1, RightUpper = 2, UnFit = 3 };

class TWO_System {
public:
  TWO_System(double X1W, double Y1W, double X2W, double Y2W, qint32 X1V, qint32 Y1V, qint32 X2V,
             qint32 Y2V, bool AFitting, FitType AWhatFit);
  // The identity mapping of a page of APageFX by APageFY world units.
  static TWO_System CreatePage(qint32 APageFX, qint32 APageFY);

  // Re-initialises the transform; degenerate extents are widened by one unit.
  void Setup(double X1W, double Y1W, double X2W, double Y2W, qint32 X1V, qint32 Y1V, qint32 X2V,
             qint32 Y2V, bool AFitting, FitType AWhatFit);

  qint32 ConWX(double X) const;
  qint32 ConWY(double Y) const;
  double ConXW(qint32 X) const { return (X - WorldVX1) * WorldXS + WorldX1; }
  double ConYW(qint32 Y) const { return (Y - WorldVY1) * WorldYS + WorldY1; }
  // A world length in device units: the smaller of its two axis lengths.
  qint32 ConWS(double S) const;
  // A device length in world units, along x.
  double ConToW(qint32 S) const { return S * WorldXS; }
  TRect ViewPortRectangle() const { return {WorldVX1, WorldVY2, WorldVX2, WorldVY1}; }

  double WorldX1 = 0, WorldY1 = 0;
  double WorldX2 = 0, WorldY2 = 0;
  // World units per device unit, signed.
  double WorldXS = 1, WorldYS = 1;
  qint32 WorldVX1 = 0, WorldVY1 = 0;
  qint32 WorldVX2 = 0, WorldVY2 = 0;
};
