// Unit systems: named choices of display units, identified by GUID texts.
// The three predefined systems and the program-wide current system.
#pragma once

#include <QString>
#include <QStringView>

// The "Database units" system has the empty GUID.
inline constexpr QStringView MetricUnitSystemGUID = u"{75B31B90-E720-4986-83C8-099AAD85F1A7}";
inline constexpr QStringView USCustomaryUnitSystemGUID = u"{F412F2A9-8189-475C-A65E-4F7525829927}";

// The unit system in which values are entered and shown; empty for the
// database units. Set at start-up from the user's settings and by the
// unit-system menu.
QString CurrentUnitSystem();
void SetCurrentUnitSystem(const QString& AGUID);
