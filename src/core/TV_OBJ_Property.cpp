// The twelve typed property classes.
#include "core/TV_OBJ.h"

#include "core/older/TSObject.h"
#include "util/VorlixError.h"

#include <array>


const TV_ClassInfo& TV_Property::StaticClass() {
  static const TV_ClassInfo Info = TV_ClassInfo::Of<TV_Property, TV_Object>("TV_Property");
  return Info;
}

#define VORLIX_PROPERTY_CLASS_INFO(Name)                                                           \
  const TV_ClassInfo& Name::StaticClass() {                                                        \
    static const TV_ClassInfo Info = TV_ClassInfo::Of<Name, TV_Property>(#Name);                   \
    return Info;                                                                                   \
  }
VORLIX_PROPERTY_CLASS_INFO(TV_PropertyByte)
VORLIX_PROPERTY_CLASS_INFO(TV_PropertyInt16)
VORLIX_PROPERTY_CLASS_INFO(TV_PropertyInt32)
VORLIX_PROPERTY_CLASS_INFO(TV_PropertyWord16)
VORLIX_PROPERTY_CLASS_INFO(TV_PropertyWord32)
VORLIX_PROPERTY_CLASS_INFO(TV_PropertyUInt64)
VORLIX_PROPERTY_CLASS_INFO(TV_PropertyReal)
VORLIX_PROPERTY_CLASS_INFO(TV_PropertyDateTime)
VORLIX_PROPERTY_CLASS_INFO(TV_PropertyTime)
VORLIX_PROPERTY_CLASS_INFO(TV_PropertyString)
VORLIX_PROPERTY_CLASS_INFO(TV_PropertyMemo)
VORLIX_PROPERTY_CLASS_INFO(TV_PropertyStream)
#undef VORLIX_PROPERTY_CLASS_INFO

// ---------------------------------------------------------------------------

QString TV_PropertyString::ParamName() const {
  const qsizetype pos = FValue.indexOf(QLatin1Char('='));
  return pos < 0 ? QString() : FValue.left(pos);
}

QString TV_PropertyString::ParamValue() const {
  const qsizetype pos = FValue.indexOf(QLatin1Char('='));
  return pos < 0 ? QString() : FValue.mid(pos + 1);
}

void TV_PropertyString::AssignValue(const TV_Property& ASource) {
  const auto& source = static_cast<const TV_PropertyString&>(ASource);
  FValue = source.FValue;
  FAnsiValue = source.FAnsiValue;
}

void TV_PropertyString::SetVariantValue(const QVariant& AValue) { FValue = VarToText(AValue); }

// ---------------------------------------------------------------------------

std::unique_ptr<TVorlixStream> NewVorlixStream(const QByteArray& ABytes) {
  return std::make_unique<TVorlixStream>(ABytes);
}

TV_PropertyStream::~TV_PropertyStream() = default;

void TV_PropertyStream::SetData(std::unique_ptr<TVorlixStream> AStream) { FData = std::move(AStream); }

void TV_PropertyStream::AssignStream(const QByteArray& ABytes) {
  FData.reset();
  if (!ABytes.isEmpty()) FData = NewVorlixStream(ABytes);
}

QByteArray TV_PropertyStream::Bytes() const { return FData ? FData->Data() : QByteArray(); }

void TV_PropertyStream::AssignValue(const TV_Property& ASource) {
  AssignStream(static_cast<const TV_PropertyStream&>(ASource).Bytes());
}

// A stream has no variant form: it reads as the byte 0 and ignores writes.
QVariant TV_PropertyStream::GetVariantValue() const { return VarByte(0); }

void TV_PropertyStream::SetVariantValue(const QVariant&) {}

bool TV_PropertyStream::GetIsEmptyValue() const { return !FData || FData->Size() == 0; }

// ---------------------------------------------------------------------------
// The list of the twelve classes

namespace {

struct TPropertyRow {
  TV_PropertyClass Class;
  quint8 TypeCode;
  const char* Tag;
  TV_Property* (*New)();
};

template <class... T> std::array<TPropertyRow, sizeof...(T)> PropertyRows() {
  return {TPropertyRow{&T::StaticClass(), T::TypeCode, T::Tag,
                       []() -> TV_Property* { return new T(); }}...};
}

const auto& PropertyClassList() {
  static const auto Rows =
      PropertyRows<TV_PropertyString, TV_PropertyByte, TV_PropertyInt16, TV_PropertyInt32,
                   TV_PropertyWord16, TV_PropertyWord32, TV_PropertyReal, TV_PropertyDateTime,
                   TV_PropertyStream, TV_PropertyMemo, TV_PropertyTime, TV_PropertyUInt64>();
  return Rows;
}

// The reader makes a property per stored item: one table step per type code.
const std::array<const TPropertyRow*, 256>& RowsByTypeCode() {
  static const auto Table = [] {
    std::array<const TPropertyRow*, 256> table{};
    for (const TPropertyRow& row : PropertyClassList()) table[row.TypeCode] = &row;
    return table;
  }();
  return Table;
}

} // namespace

std::unique_ptr<TV_Property> TV_Property::CreateForTypeCode(quint8 ATypeCode) {
  const TPropertyRow* row = RowsByTypeCode()[ATypeCode];
  return row ? std::unique_ptr<TV_Property>(row->New()) : nullptr;
}

TV_PropertyClass PropertyClassOfTypeCode(quint8 ATypeCode) {
  const TPropertyRow* row = RowsByTypeCode()[ATypeCode];
  return row ? row->Class : nullptr;
}

TV_PropertyClass PropertyClassOfTag(QStringView ATag) {
  for (const TPropertyRow& row : PropertyClassList()) {
    if (ATag == QLatin1String(row.Tag)) return row.Class;
  }
  return nullptr;
}

QString PropertyClassTag(TV_PropertyClass AClass) {
  for (const TPropertyRow& row : PropertyClassList()) {
    if (row.Class == AClass) return QString::fromLatin1(row.Tag);
  }
  return QString();
}

// ---------------------------------------------------------------------------
// Class-stream bytes

void TV_RaiseStreamReadError() { throw EReadError(QStringLiteral("Stream read error")); }

TV_StreamCursor::TDepth::TDepth(TV_StreamCursor& ACursor) : FCursor(ACursor) {
  // As deep as the older records may nest; a deeper stream is hostile.
  constexpr int MaxNestingDepth = 256;
  if (++FCursor.FDepth > MaxNestingDepth) {
    --FCursor.FDepth;
    throw EVorlixError::CreateRes(1631, TVorlixErrorCategorie::EC_IOError);
  }
}

QString TV_StreamCursor::ReadText(bool AsMemo, QByteArray* ARaw) {
  if (StreamStringMode == 3) {
    const qint64 n = CheckedCount(Read<qint32>(), 1);
    const char* bytes = Take(n);
    // One copy, from the stream's bytes into the text.
    QString text(n / 2, Qt::Uninitialized);
    if (n >= 2) std::memcpy(text.data(), bytes, static_cast<size_t>(n / 2 * 2));
    return text;
  }
  // Earlier versions: a byte count and single-byte characters.
  const qint64 n = CheckedCount(AsMemo ? qint64(Read<qint32>()) : qint64(Read<quint16>()), 1);
  const QByteArray raw(Take(n), n);
  if (ARaw) *ARaw = raw;
  return n == 0 ? QString() : TSReader::ConvertAnsiString(raw);
}

void TV_StreamSink::Grow(qint64 ANeeded) {
  FCapacity = std::max<qint64>({FCapacity * 2, FSize + ANeeded, 4096});
  FData.resize(FCapacity);
}

QByteArray TV_StreamSink::TakeBytes() {
  FData.resize(FSize);
  QByteArray bytes = std::move(FData);
  FData = QByteArray();
  FSize = FCapacity = 0;
  return bytes;
}
