// Holders of the metafile and raster pictures that older layout files embed:
// they keep the stored bytes until the graphic document converts them.
#pragma once

#include <QByteArray>

class TSReader;

// A stored metafile: its bytes as they were written.
class TSMetafile {
public:
  // Reads an int32 byte count and that many bytes.
  void LoadFromReader(TSReader& S);
  const QByteArray& Data() const { return FData; }

private:
  QByteArray FData;
};

// A stored raster picture (JPEG and the other kinds of FType) with its bytes.
class TSJPGImage {
public:
  // Reads the picture kind (stored only from layout version 15 on; older
  // layouts hold JPEG, kind 1), then an int32 byte count and that many bytes.
  void LoadFromReader(TSReader& S);
  quint8 FType = 0;
  const QByteArray& Data() const { return FData; }

private:
  QByteArray FData;
};
