#include "graphics/primitives/TWO_System.h"

#include <cmath>
#include <limits>

namespace {

// The nearest integer, exact halves to the even neighbour (the default
// rounding mode), as a 64-bit value.
qint64 Nearest(double AValue) { return std::llrint(AValue); }

qint32 SignOf(double AValue) { return AValue < 0 ? -1 : 1; }

} // namespace

TWO_System::TWO_System(double X1W, double Y1W, double X2W, double Y2W, qint32 X1V, qint32 Y1V,
                       qint32 X2V, qint32 Y2V, bool AFitting, FitType AWhatFit) {
  Setup(X1W, Y1W, X2W, Y2W, X1V, Y1V, X2V, Y2V, AFitting, AWhatFit);
}

TWO_System TWO_System::CreatePage(qint32 APageFX, qint32 APageFY) {
  return TWO_System(0, APageFY, APageFX, 0, 0, APageFY, APageFX, 0, false, FitType::UnFit);
}

void TWO_System::Setup(double X1W, double Y1W, double X2W, double Y2W, qint32 X1V, qint32 Y1V,
                       qint32 X2V, qint32 Y2V, bool AFitting, FitType AWhatFit) {
  if (X2V == X1V) X2V = X1V + 1;
  if (Y2V == Y1V) Y2V = Y1V - 1;
  if (X2W == X1W) X2W = X1W + 1.0;
  if (Y2W == Y1W) Y2W = Y1W - 1.0;
  WorldX1 = X1W;
  WorldY1 = Y1W;
  WorldX2 = X2W;
  WorldY2 = Y2W;
  WorldVX1 = X1V;
  WorldVY1 = Y1V;
  WorldVX2 = X2V;
  WorldVY2 = Y2V;
  WorldXS = (X2W - X1W) / static_cast<double>(X2V - X1V);
  WorldYS = (Y2W - Y1W) / static_cast<double>(Y2V - Y1V);
  if (!AFitting || std::fabs(WorldXS) == std::fabs(WorldYS)) return;

  if (std::fabs(WorldXS) > std::fabs(WorldYS)) {
    // x binds: the device height of the world at the x scale.
    const qint32 n = static_cast<qint32>(
        Nearest(std::fabs((Y2W - Y1W) * (X2V - X1V) / (X2W - X1W))));
    const qint32 s = SignOf(WorldYS);
    switch (AWhatFit) {
    case FitType::LeftLower: WorldVY1 = WorldVY2 + s * n; break;
    case FitType::Center:
      WorldVY1 = Y1V - (Y1V - Y2V - s * n) / 2;
      WorldVY2 = WorldVY1 - s * n;
      break;
    case FitType::RightUpper: WorldVY2 = WorldVY1 - s * n; break;
    case FitType::UnFit: break;
    }
    WorldYS = s * std::fabs(WorldXS);
  } else {
    const qint32 n = static_cast<qint32>(
        Nearest(std::fabs((X2W - X1W) * (Y2V - Y1V) / (Y2W - Y1W))));
    const qint32 s = SignOf(WorldXS);
    switch (AWhatFit) {
    case FitType::LeftLower: WorldVX2 = WorldVX1 + s * n; break;
    case FitType::Center:
      WorldVX1 = X1V + (X2V - X1V - s * n) / 2;
      WorldVX2 = WorldVX1 + s * n;
      break;
    case FitType::RightUpper: WorldVX1 = WorldVX2 - s * n; break;
    case FitType::UnFit: break;
    }
    WorldXS = s * std::fabs(WorldYS);
  }
}

qint32 TWO_System::ConWX(double X) const {
  return static_cast<qint32>(WorldVX1 + Nearest((X - WorldX1) / WorldXS));
}

qint32 TWO_System::ConWY(double Y) const {
  return static_cast<qint32>(WorldVY1 + Nearest((Y - WorldY1) / WorldYS));
}

qint32 TWO_System::ConWS(double S) const {
  const qint64 device = std::min(Nearest(S / WorldXS), Nearest(S / WorldYS));
  return static_cast<qint32>(std::min<qint64>(device, std::numeric_limits<qint32>::max()));
}
