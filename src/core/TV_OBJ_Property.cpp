// The twelve typed property classes.
#include "core/TV_OBJ.h"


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
