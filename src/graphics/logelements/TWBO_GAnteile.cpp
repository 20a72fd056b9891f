#include "graphics/logelements/TWBO_GAnteile.h"

void TWBO_GAnteile::AddAnteil(const QString& ACode, const QString& ANormText,
                              const QString& ANormExtension, const QString& ALongText,
                              quint8 AIntensity, bool ACommaSeparator, qint32 ANumber,
                              qint32 AProzent, quint8 ABarWide, qint32 AReserved, quint16 ASign1,
                              quint16 ASign2, quint32 ASignColor, quint32 ABackColor) {
  for (TWBO_GAnteil& item : FItems) {
    if (item.Sign1 == ASign1 && item.Sign2 == ASign2 && item.SignColor == ASignColor &&
        item.BackColor == ABackColor) {
      item.Prozent += AProzent;
      return;
    }
  }
  FItems.append(TWBO_GAnteil{ACode, ANormText, ANormExtension, ALongText, AIntensity,
                             ACommaSeparator, ANumber, AProzent, ABarWide, AReserved, ASign1,
                             ASign2, ASignColor, ABackColor});
}
