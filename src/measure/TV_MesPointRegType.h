// The register table in which the points of an investigation type live.
#pragma once

#include <QtGlobal>

enum TMesPointRegType : quint8 {
  mprt_Unknown = 0,
  mprt_LocReg = 1,
  mprt_FilReg = 2,
  mprt_PrbReg = 3,
};
