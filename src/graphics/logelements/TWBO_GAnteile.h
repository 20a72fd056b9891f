// The grain portions of one layer as the borehole-log drawing divides a layer
// column by them, and the consistency signs of the layer. The SEP3
// translation fills both from a layer's code string.
#pragma once

#include "graphics/primitives/TV_DrawSign.h"

#include <QList>
#include <QString>
#include <array>

// One grain portion: a code with its texts, its share and its fill sign.
struct TWBO_GAnteil {
  QString Code;
  QString NormText;
  QString NormExtension;
  QString LongText;
  quint8 Intensity = 0;
  bool CommaSeparator = false;
  qint32 Number = 0;
  qint32 Prozent = 0;
  quint8 BarWide = 0;
  qint32 Reserved = 0;
  quint16 Sign1 = 0;
  quint16 Sign2 = 0;
  quint32 SignColor = 0;
  quint32 BackColor = 0;
};

class TWBO_GAnteile {
public:
  // Adds a portion; when one with the same sign (both sign numbers and both
  // colours) is there, the new share is added to it instead, so one sign is
  // never drawn twice in a column.
  void AddAnteil(const QString& ACode, const QString& ANormText, const QString& ANormExtension,
                 const QString& ALongText, quint8 AIntensity, bool ACommaSeparator,
                 qint32 ANumber, qint32 AProzent, quint8 ABarWide, qint32 AReserved,
                 quint16 ASign1, quint16 ASign2, quint32 ASignColor, quint32 ABackColor);
  qint32 Count() const { return static_cast<qint32>(FItems.size()); }
  const TWBO_GAnteil& Anteil(qint32 AIndex) const { return FItems.at(AIndex); }
  void Clear() { FItems.clear(); }

private:
  QList<TWBO_GAnteil> FItems;
};

// The consistency of a layer: up to two consistency codes with their
// graphic type, symbol, fill sign and text.
struct TWBO_KonsistenzSlot {
  quint16 GraphicType = 0;
  quint16 SymbolNumber = 0;
  TDrawSign Sign;
  QString CodeLong;
};

struct TWBO_Konsistenz {
  std::array<TWBO_KonsistenzSlot, 2> Slots;
};
