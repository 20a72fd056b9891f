#include "core/older/TSObject.h"

#include "core/VorlixStreams.h"
#include "util/VorlixCodePage.h"
#include "util/VorlixError.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <QMap>

quint8 StreamStringMode = 3;

namespace {

// Records nest as deep as the files' structure; deeper data is damaged or hostile.
constexpr int MaxNestingDepth = 256;

QMap<quint16, TSClassEntry>& SClassList() {
  static QMap<quint16, TSClassEntry> list;
  return list;
}

} // namespace

void RegisterSClass(const QString& AClassName, TSObjectFactory AFactory, quint16 ANumber) {
  if (SClassList().contains(ANumber)) throw EVorlixError::CreateResFmt(3209, {AClassName});
  SClassList().insert(ANumber, TSClassEntry{AClassName, AFactory, ANumber});
}

const TSClassEntry* FindSClass(quint16 ANumber) {
  auto it = SClassList().constFind(ANumber);
  return it == SClassList().constEnd() ? nullptr : &it.value();
}

const TSClassEntry& GetSClass(quint16 ANumber) {
  const TSClassEntry* entry = FindSClass(ANumber);
  if (!entry) throw EVorlixError::CreateResFmt(3208, {QString::number(ANumber)});
  return *entry;
}

void RaiseUnexpectedRecord(const QString& AClassName) {
  throw EVorlixError::CreateResFmt(3208, {AClassName});
}

// ---------------------------------------------------------------------------
// Reader

TSReader::TDepth::TDepth(TSReader& AReader) : FReader(AReader) {
  if (++FReader.FDepth > MaxNestingDepth) {
    --FReader.FDepth;
    throw EVorlixError::CreateRes(1631, TVorlixErrorCategorie::EC_IOError);
  }
}

qint64 TSReader::Remaining() const {
  return FStream.Remaining();
}

qint64 TSReader::CheckedCount(qint64 ACount, qint64 AMinUnitSize) const {
  if (ACount <= 0) return 0;
  if (ACount > Remaining() / std::max<qint64>(AMinUnitSize, 1))
    throw EReadError(QStringLiteral("Stream read error"));
  return ACount;
}

std::unique_ptr<TSObject> TSReader::Get() {
  const quint16 number = ReadWord16();
  if (number == 0) return nullptr;
  TDepth depth(*this);
  const TSClassEntry& entry = GetSClass(number);
  std::unique_ptr<TSObject> record(entry.Factory());
  try {
    record->Load(*this);
  } catch (const Exception&) {
    ReRaiseWithMessageRes(std::current_exception(), 1, 1631, {}, TVorlixErrorCategorie::EC_IOError,
                          -1);
  }
  return record;
}

void TSReader::Read(void* ABuffer, qint64 ACount) {
  FStream.ReadBuffer(static_cast<char*>(ABuffer), ACount);
}

QByteArray TSReader::ReadBytes(qint64 ACount) {
  return FStream.ReadBytes(ACount);
}

quint8 TSReader::ReadByte() {
  quint8 value = 0;
  Read(&value, 1);
  return value;
}

#define VORLIX_READ_VALUE(Name, Type)                                                              \
  Type TSReader::Name() {                                                                          \
    Type value{};                                                                                  \
    Read(&value, sizeof value);                                                                    \
    return value;                                                                                  \
  }
VORLIX_READ_VALUE(ReadInt16, qint16)
VORLIX_READ_VALUE(ReadWord16, quint16)
VORLIX_READ_VALUE(ReadInt32, qint32)
VORLIX_READ_VALUE(ReadWord32, quint32)
VORLIX_READ_VALUE(ReadInt64, qint64)
VORLIX_READ_VALUE(ReadUInt64, quint64)
VORLIX_READ_VALUE(ReadSingle, float)
VORLIX_READ_VALUE(ReadDouble, double)
#undef VORLIX_READ_VALUE

QChar TSReader::ReadAnsiChar() {
  return QChar(ReadByte());
}

QString TSReader::ReadShortString(int ARoom) {
  const quint8 length = ReadByte();
  const QByteArray bytes = ReadBytes(ARoom);
  return DecodeCodePage(bytes.left(std::min<int>(length, ARoom)), SystemAnsiCodePage);
}

QString TSReader::ReadZeroTerminated(int ASize) {
  QByteArray bytes = ReadBytes(ASize);
  const qsizetype zero = bytes.indexOf('\0');
  if (zero >= 0) bytes.truncate(zero);
  return DecodeCodePage(bytes, SystemAnsiCodePage);
}

QByteArray TSReader::ReadAnsiMemo() {
  const quint32 n = ReadWord32();
  return n == 0 ? QByteArray() : ReadBytes(CheckedCount(n, 1));
}

QByteArray TSReader::ReadAnsiString() {
  const quint16 n = ReadWord16();
  return n == 0 ? QByteArray() : ReadBytes(n);
}

bool TSReader::IsCyrillicAnsiString(const QByteArray& S) {
  if (S.isEmpty()) return false;
  if (S.startsWith("(RDC)")) return true;
  int high = 0, low = 0;
  for (char c : S)
    (static_cast<quint8>(c) >= 192 ? high : low)++;
  return high > low;
}

QString TSReader::ConvertAnsiString(const QByteArray& S) {
  switch (StreamStringMode) {
  case 1:
    return DecodeCodePage(S, 1251);
  case 2:
    return DecodeCodePage(S, IsCyrillicAnsiString(S) ? 1251 : SystemAnsiCodePage);
  default:
    return DecodeCodePage(S, SystemAnsiCodePage);
  }
}

QString TSReader::ReadZeichenkette(bool AsMemo) {
  if (StreamStringMode == 3) {
    const qint32 n = ReadInt32();
    if (n <= 0) return QString();
    const QByteArray bytes = ReadBytes(CheckedCount(n, 1));
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), n / 2);
  }
  const qint64 n = AsMemo ? ReadInt32() : ReadWord16();
  if (n <= 0) return QString();
  return ConvertAnsiString(ReadBytes(CheckedCount(n, 1)));
}

QStringList TSReader::ReadStrColl() {
  const quint16 tag = ReadWord16();
  if (tag != 69) throw EVorlixError::CreateResFmt(3208, {QString::number(tag)});
  const qint64 count = CheckedCount(ReadInt32(), 2);
  QStringList texts;
  for (qint64 i = 0; i < count; ++i) {
    const QString text = ReadString();
    const auto pos = std::lower_bound(texts.begin(), texts.end(), text);
    if (pos == texts.end() || *pos != text) texts.insert(pos, text);
  }
  (void)ReadByte(); // the stored duplicates flag is not used
  return texts;
}

QStringList TSReader::ReadUSStrColl() {
  const quint16 tag = ReadWord16();
  if (tag != 70) throw EVorlixError::CreateResFmt(3208, {QString::number(tag)});
  const qint64 count = CheckedCount(ReadInt32(), 2);
  QStringList texts;
  for (qint64 i = 0; i < count; ++i)
    texts.append(ReadString());
  return texts;
}

QPoint TSReader::Point16Read() {
  const qint16 x = ReadInt16();
  const qint16 y = ReadInt16();
  return QPoint(x, y);
}

QRect TSRect::ToQRect() const {
  const auto inside = [](qint32 AEdge) {
    return AEdge == std::numeric_limits<qint32>::min() ? AEdge : AEdge - 1;
  };
  return QRect(QPoint(Left, Top), QPoint(inside(Right), inside(Bottom)));
}

TSRect TSReader::Rect16Read() {
  TSRect r;
  r.Left = ReadInt16();
  r.Top = ReadInt16();
  r.Right = ReadInt16();
  r.Bottom = ReadInt16();
  return r;
}

TSRect TSReader::Rect32Read() {
  TSRect r;
  r.Left = ReadInt32();
  r.Top = ReadInt32();
  r.Right = ReadInt32();
  r.Bottom = ReadInt32();
  return r;
}

double TSReader::ReadReal() {
  quint8 bytes[6];
  Read(bytes, 6);
  if (bytes[0] == 0) return 0.0;
  quint64 mantissa = 0;
  for (int i = 5; i >= 1; --i)
    mantissa = (mantissa << 8) | bytes[i];
  const bool negative = (mantissa >> 39) & 1;
  const double fraction = static_cast<double>(mantissa & ((quint64(1) << 39) - 1)) /
                          static_cast<double>(quint64(1) << 39);
  double value = std::ldexp(1.0 + fraction, bytes[0] - 129);
  if (negative) value = -value;
  // The stored reals carry 11 significant digits; keep at most 8 decimals.
  char text[64];
  std::snprintf(text, sizeof text, "%.10e", value);
  value = std::strtod(text, nullptr);
  std::snprintf(text, sizeof text, "%.8f", value);
  return std::strtod(text, nullptr);
}

void TSReader::ReadIdentityHeader(TSTMIdf& AIdf) {
  (void)ReadAnsiString();
  ReadLoadedVersion(AIdf);
}

void TSReader::ReadLoadedVersion(TSTMIdf& AIdf) {
  const quint8 hi = ReadByte();
  const quint8 lo = ReadByte();
  AIdf.STM_LVHi = hi;
  AIdf.STM_LVLo = lo;
}

// ---------------------------------------------------------------------------
// Writer

void TSWriter::Write(const void* ABuffer, qint64 ACount) {
  FStream.Write(static_cast<const char*>(ABuffer), ACount);
}

void TSWriter::WriteString(const QString& S) {
  const qint32 count = static_cast<qint32>(S.size() * 2);
  WriteInt32(count);
  if (count > 0) Write(S.utf16(), count);
}

void TSWriter::WriteSTM_ID(const QString& S) {
  WriteWord16(static_cast<quint16>(S.size()));
  QByteArray bytes;
  bytes.reserve(S.size());
  for (QChar c : S)
    bytes.append(static_cast<char>(c.unicode() & 0xFF));
  Write(bytes.constData(), bytes.size());
}

// ---------------------------------------------------------------------------
// Record collections

void RaiseListIndexError(qint32 AIndex) {
  throw EArgumentOutOfRangeException(QStringLiteral("List index out of bounds (%1)").arg(AIndex));
}

void TColl::CheckIndex(qint32 AIndex, qint32 AUpper) const {
  if (AIndex < 0 || AIndex > AUpper) RaiseListIndexError(AIndex);
}

void TColl::Load(TSReader& S) {
  FItems.clear();
  const qint64 count = S.CheckedCount(S.ReadInt32(), 2);
  for (qint64 i = 0; i < count; ++i)
    Insert(GetItem(S));
}

std::unique_ptr<TSObject> TColl::GetItem(TSReader& S) {
  return S.Get();
}

qint32 TColl::IndexOf(const TSObject* AItem) const {
  for (size_t i = 0; i < FItems.size(); ++i) {
    if (FItems[i].get() == AItem) return static_cast<qint32>(i);
  }
  return -1;
}

bool TColl::Insert(std::unique_ptr<TSObject> AItem) {
  FItems.push_back(std::move(AItem));
  return true;
}

TSObject* TColl::At(qint32 AIndex) const {
  CheckIndex(AIndex, Count() - 1);
  return FItems[static_cast<size_t>(AIndex)].get();
}

std::unique_ptr<TSObject> TColl::AtDelete(qint32 AIndex) {
  CheckIndex(AIndex, Count() - 1);
  std::unique_ptr<TSObject> item = std::move(FItems[static_cast<size_t>(AIndex)]);
  FItems.erase(FItems.begin() + AIndex);
  return item;
}

void TColl::AtFree(qint32 AIndex) {
  AtDelete(AIndex).reset();
}

void TColl::AtInsert(qint32 AIndex, std::unique_ptr<TSObject> AItem) {
  CheckIndex(AIndex, Count());
  FItems.insert(FItems.begin() + AIndex, std::move(AItem));
}

void TColl::AtPut(qint32 AIndex, std::unique_ptr<TSObject> AItem) {
  CheckIndex(AIndex, Count() - 1);
  FItems[static_cast<size_t>(AIndex)] = std::move(AItem);
}

std::unique_ptr<TSObject> TColl::Delete(TSObject* AItem) {
  const qint32 index = IndexOf(AItem);
  return index < 0 ? nullptr : AtDelete(index);
}

std::vector<std::unique_ptr<TSObject>> TColl::DeleteAll() {
  std::vector<std::unique_ptr<TSObject>> items;
  items.swap(FItems);
  return items;
}

void TColl::FreeI(TSObject* AItem) {
  for (size_t i = 0; i < FItems.size(); ++i) {
    if (FItems[i].get() == AItem) {
      AtFree(static_cast<qint32>(i));
      return;
    }
  }
}

void TColl::Exchange(qint32 I, qint32 J) {
  CheckIndex(I, Count() - 1);
  CheckIndex(J, Count() - 1);
  std::swap(FItems[static_cast<size_t>(I)], FItems[static_cast<size_t>(J)]);
}

void TColl::Truncate(qint32 ANewCount) {
  while (Count() > std::max(ANewCount, 0))
    AtFree(Count() - 1);
}

void TColl::AssignColl(TColl& C) {
  if (&C == this) return;
  FItems.clear();
  for (auto& item : C.DeleteAll())
    Insert(std::move(item));
}
