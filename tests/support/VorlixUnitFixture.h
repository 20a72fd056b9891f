// A small conversion system for tests: lengths in m, cm, mm, ft and in, and
// temperatures in K and °C, installed as the program's system for one test.
#pragma once

#include "measure/TV_VUnitSystem.h"

inline std::unique_ptr<TVClass_VUnitSystem> MakeTestUnitSystem() {
  auto system = TV_Vorlix::CreateRoot<TVClass_VUnitSystem>();
  TVClass_VUnitSystem_UnitsGroup* length = system->AddGroup(QStringLiteral("Length"));
  length->AddUnit(QStringLiteral("Metre"), QStringLiteral("m"), QString());
  length->AddUnit(QStringLiteral("Centimetre"), QStringLiteral("cm"), QStringLiteral("0.01 * m"));
  length->AddUnit(QStringLiteral("Millimetre"), QStringLiteral("mm"), QStringLiteral("0.001*m"));
  length->AddUnit(QStringLiteral("Foot"), QStringLiteral("ft"), QStringLiteral("0.3048 * m"));
  length->AddUnit(QStringLiteral("Inch"), QStringLiteral("in"), QStringLiteral("0.0254 * m"));
  TVClass_VUnitSystem_UnitsGroup* temperature = system->AddGroup(QStringLiteral("Temperature"));
  temperature->AddUnit(QStringLiteral("Kelvin"), QStringLiteral("K"), QStringLiteral("K"));
  temperature->AddUnit(QStringLiteral("Degree Celsius"), QStringLiteral("°C"),
                       QStringLiteral("MakeAffine(273.15, 1) * K"));
  system->BuildUnitDict();
  return system;
}

// Installs the test system as the program's conversion system and removes it again.
class TUnitSystemScope {
public:
  TUnitSystemScope() { SetVorlixUnitSystem(MakeTestUnitSystem()); }
  ~TUnitSystemScope() { SetVorlixUnitSystem(nullptr); }
  TUnitSystemScope(const TUnitSystemScope&) = delete;
  TUnitSystemScope& operator=(const TUnitSystemScope&) = delete;
};
