// The drawing-sign record of the fill-sign library: which signs of the
// library fill an area, how often each repeats, and the colours behind them.
#pragma once

#include <array>
#include <QString>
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

// --- The fill-sign set of one layer (colours are Windows colour values)
struct TCodeSignRef {
  qint32 Index = 0;
  quint8 Quantity = 0; // share in percent for sub signs
  quint32 BackColor = 0;
  quint32 SignColor = 0;
  quint8 Percent = 0;
  quint8 StartPercent = 0;
};

struct TLegendSign {
  qint32 SignIndex1 = 0;
  qint32 SignIndex2 = 0;
  quint32 BackColor = 0;
  quint32 SignColor = 0;
  QString LegendText;
};

struct TLayerSign {
  std::array<TCodeSignRef, 4> MainSigns{};
  qint32 MainSignsC = 0;
  std::array<TCodeSignRef, 6> SubSigns{};
  qint32 SubSignsC = 0;
  std::array<qint32, 4> AddSigns{};
  qint32 AddSignsC = 0;
  std::array<TLegendSign, 4> MainLegendSigns{};
  qint32 MainLegendSignsC = 0;
  std::array<TLegendSign, 6> SubLegendSigns{};
  qint32 SubLegendSignsC = 0;
};

// Sets all counts of the set to 0.
inline void ClearSignSet(TLayerSign& ASign) {
  ASign.MainSignsC = 0;
  ASign.SubSignsC = 0;
  ASign.AddSignsC = 0;
  ASign.MainLegendSignsC = 0;
  ASign.SubLegendSignsC = 0;
}
