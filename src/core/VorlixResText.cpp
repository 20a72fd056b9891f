#include "core/VorlixResText.h"

#include "core/VorlixStringTables.h"

QString LoadResText(quint16 Ident) {
  if (Ident == 0) return QString();
  return LookupResText(Ident);
}
