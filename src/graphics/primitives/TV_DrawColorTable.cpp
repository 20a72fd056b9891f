#include "graphics/primitives/TV_DrawColorTable.h"

#include "graphics/logconfig/TV_ColorPalette.h"

namespace {

QList<qint32>& SharedTable() {
  static QList<qint32> table;
  return table;
}

} // namespace

const QList<qint32>& DrawColorTable() {
  return SharedTable();
}

qint32 DrawColor(qint32 AIndex) {
  const QList<qint32>& table = SharedTable();
  return AIndex >= 0 && AIndex < table.size() ? table.at(AIndex) : 0;
}

void InitDrawColorTable() {
  QList<qint32>& table = SharedTable();
  table.clear();
  const TVClass_ColorPalette* palette = DefaultColorPalette();
  for (qint32 i = 0; i < palette->Count(); ++i)
    table.append(palette->NamedColor(i)->Color());
}

void FreeDrawColorTable() {
  SharedTable().clear();
}
