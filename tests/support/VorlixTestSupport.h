// Small fixtures that several test suites share.
#pragma once

#include "core/TV_OBJ.h"
#include "util/VorlixError.h"
#include "util/VorlixFormatSettings.h"

#include <QLocale>

// Registers AClass under ANumber unless it is registered already (the
// registry only grows, and suites of one executable share it).
inline void EnsureRegistered(TV_VorlixClass AClass, quint16 ANumber) {
  try {
    (void)VorlixClassRegistry().GetVorlixClassGUID(AClass->ClassName());
  } catch (const EVorlixError&) {
    RegisterVorlixClass(AClass, ANumber);
  }
}

// Defines the class record of a test stand-in under the name of a class of the
// class-id tables that the program does not build yet, so that the stand-in
// can take that class's number.
#define VORLIX_IMPLEMENT_STAND_IN(Name, Base, RealName, ...)                                       \
  const TV_ClassInfo& Name::StaticClass() {                                                        \
    static const TV_ClassInfo Info =                                                               \
        TV_ClassInfo::Of<Name, Base>(RealName __VA_OPT__(, ) __VA_ARGS__);                         \
    return Info;                                                                                   \
  }

// A new object of the class registered under ANumber: the real class once the
// program builds it, until then AStandIn, bound to that number's entry.
inline std::unique_ptr<TV_Vorlix> CreateOfNumberOrStandIn(quint16 ANumber,
                                                         TV_VorlixClass AStandIn) {
  if (!VorlixClassRegistry().GetVorlixClass(ANumber))
    VorlixClassRegistry().BindVorlixClass(AStandIn);
  return CreateVorlixClassByGUID(ANumber);
}

// Switches the program's formatting settings for one test and restores them.
class TFormatSettingsScope {
public:
  explicit TFormatSettingsScope(const TVorlixFormatSettings& ASettings) {
    SetFormatSettings(ASettings);
  }
  ~TFormatSettingsScope() { SetFormatSettings(*FSaved); }
  TFormatSettingsScope(const TFormatSettingsScope&) = delete;
  TFormatSettingsScope& operator=(const TFormatSettingsScope&) = delete;

private:
  std::shared_ptr<const TVorlixFormatSettings> FSaved = FormatSettings();
};

// A point locale (day/month order) and a comma locale.
inline TVorlixFormatSettings PointLocale() {
  return FormatSettingsFromLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
}
inline TVorlixFormatSettings CommaLocale() {
  return FormatSettingsFromLocale(QLocale(QLocale::German, QLocale::Germany));
}
// Month/day order with "/" and a point.
inline TVorlixFormatSettings UsLocale() {
  return FormatSettingsFromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}
