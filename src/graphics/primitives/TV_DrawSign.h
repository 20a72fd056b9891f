// The drawing-sign record of the fill-sign library: which signs of the
// library fill an area, how often each repeats, and the colours behind them.
#pragma once

#include <array>
#include <QtGlobal>

// One sign of the library with its repeat count.
struct TSignQ {
  quint16 Index = 0;
  quint16 Quantity = 0;
};

struct TDrawSign {
  std::array<TSignQ, 4> MainSign{};
  quint8 MainSignC = 0;
  TSignQ SubSign{};
  quint32 BackColor = 0;
  quint32 SignColor = 0;
  bool Transparent = false;
  quint16 AddSign = 0;
  quint8 AddSignC = 0;
};
