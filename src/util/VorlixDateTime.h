// TDateTime: days since 30 December 1899, the fraction being the time of
// day. A distinct type so that a variant can tell a date-time from a double.
#pragma once

#include <QMetaType>

struct TDateTime {
  double Value = 0.0;
  constexpr TDateTime() = default;
  constexpr explicit TDateTime(double AValue) : Value(AValue) {}
  friend constexpr bool operator==(TDateTime A, TDateTime B) { return A.Value == B.Value; }
};
Q_DECLARE_METATYPE(TDateTime)
