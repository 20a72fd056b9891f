// The text id of the program error a step raises, for tests of refused input.
#pragma once

#include "util/VorlixError.h"

#include <functional>

// 0 when AProc raises nothing.
inline quint16 ErrorID(const std::function<void()>& AProc) {
  try {
    AProc();
  } catch (const EVorlixError& E) {
    return E.VDError();
  }
  return 0;
}
