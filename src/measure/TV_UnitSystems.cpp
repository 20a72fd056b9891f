#include "measure/TV_UnitSystems.h"

namespace {
// Main thread only, like all schema work.
QString& CurrentUnitSystemText() {
  static QString guid;
  return guid;
}
} // namespace

QString CurrentUnitSystem() { return CurrentUnitSystemText(); }

void SetCurrentUnitSystem(const QString& AGUID) { CurrentUnitSystemText() = AGUID; }
