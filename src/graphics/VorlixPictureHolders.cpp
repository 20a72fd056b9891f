#include "graphics/VorlixPictureHolders.h"

#include "core/older/SObj_LayoutElements.h"
#include "core/older/TSObject.h"

namespace {

QByteArray ReadCountedBytes(TSReader& S) {
  // A count of 0 or below stands for no picture data.
  const qint64 count = S.CheckedCount(S.ReadInt32(), 1);
  return count == 0 ? QByteArray() : S.ReadBytes(count);
}

} // namespace

void TSMetafile::LoadFromReader(TSReader& S) {
  FData = ReadCountedBytes(S);
}

void TSJPGImage::LoadFromReader(TSReader& S) {
  FType = LayoutVersion() > 14 ? S.ReadByte() : 1;
  FData = ReadCountedBytes(S);
}
