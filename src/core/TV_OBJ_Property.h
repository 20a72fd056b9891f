// Typed properties: the twelve value classes of a persistent object and
// their stream, XML and variant forms.
// Part of the persistent object core; TV_OBJ.h gathers it.
#pragma once

#include "core/TV_OBJ_ClassInfo.h"
#include "core/VorlixStreams.h"
#include "core/VorlixVariant.h"

#include <cmath>
#include <cstring>
#include <QByteArray>
#include <QStringList>

// ---------------------------------------------------------------------------
// Class-stream bytes

[[noreturn]] void TV_RaiseStreamReadError();

// Reads class-stream values straight from the bytes of a stream. Every read
// is checked against the bytes left; a short stream raises EReadError.
class TV_StreamCursor {
public:
  TV_StreamCursor(const char* ABegin, const char* AEnd) : FPos(ABegin), FEnd(AEnd) {}

  qint64 Remaining() const { return FEnd - FPos; }
  const char* Position() const { return FPos; }
  // ACount bytes, consumed; the pointer stays valid while the stream lives.
  const char* Take(qint64 ACount) {
    if (ACount < 0 || ACount > Remaining()) TV_RaiseStreamReadError();
    const char* bytes = FPos;
    FPos += ACount;
    return bytes;
  }
  template <class T> T Read() {
    T value;
    std::memcpy(&value, Take(sizeof value), sizeof value);
    return value;
  }
  quint8 ReadByte() {
    if (FPos == FEnd) TV_RaiseStreamReadError();
    return static_cast<quint8>(*FPos++);
  }
  // A stored count, checked against the bytes left: each unit needs at
  // least AMinUnitSize bytes. 0 for a count of 0 or below.
  qint64 CheckedCount(qint64 ACount, qint64 AMinUnitSize) const {
    if (ACount <= 0) return 0;
    if (ACount > Remaining() / AMinUnitSize) TV_RaiseStreamReadError();
    return ACount;
  }
  // A text in the stream's text mode (UTF-16 behind a 32-bit byte count, or
  // the single-byte forms of earlier versions); ARaw receives the raw
  // single-byte text when there is one.
  QString ReadText(bool AsMemo, QByteArray* ARaw = nullptr);

  // Nesting guard of object records.
  class TDepth {
  public:
    explicit TDepth(TV_StreamCursor& ACursor);
    ~TDepth() { --FCursor.FDepth; }
    TDepth(const TDepth&) = delete;
    TDepth& operator=(const TDepth&) = delete;

  private:
    TV_StreamCursor& FCursor;
  };

private:
  const char* FPos;
  const char* FEnd;
  int FDepth = 0;
};

// Collects class-stream bytes in one growing buffer; the caller hands them on
// to the stream once.
class TV_StreamSink {
public:
  void Write(const void* ABuffer, qint64 ACount) {
    if (FCapacity - FSize < ACount) Grow(ACount);
    std::memcpy(FData.data() + FSize, ABuffer, static_cast<size_t>(ACount));
    FSize += ACount;
  }
  template <class T> void WriteValue(T AValue) { Write(&AValue, sizeof AValue); }
  void WriteByte(quint8 AValue) {
    if (FCapacity == FSize) Grow(1);
    FData.data()[FSize++] = static_cast<char>(AValue);
  }
  // UTF-16 bytes behind a 32-bit byte count.
  void WriteText(const QString& AText) {
    const qint32 count = static_cast<qint32>(AText.size() * 2);
    WriteValue(count);
    if (count > 0) Write(AText.utf16(), count);
  }
  qint64 Size() const { return FSize; }
  // The bytes written; the sink is empty afterwards.
  QByteArray TakeBytes();

private:
  void Grow(qint64 ANeeded);
  QByteArray FData;
  qint64 FSize = 0;
  qint64 FCapacity = 0;
};

// ---------------------------------------------------------------------------
// Typed properties

class TV_Property : public TV_Object {
public:
  static const TV_ClassInfo& StaticClass();

  virtual void AssignValue(const TV_Property& ASource) = 0;
  virtual QVariant GetVariantValue() const = 0;
  // Converts AValue to the value type; a refused conversion raises
  // EVariantTypeCastError and keeps the old value.
  virtual void SetVariantValue(const QVariant& AValue) = 0;
  virtual QString GetClassXMLIdent() const = 0;
  virtual bool GetIsEmptyValue() const = 0;
  // The type code of the class stream.
  virtual quint8 StreamTypeCode() const = 0;

  // Type code, identifier, then the value.
  void StoreRecord(TV_StreamSink& ASink) override;
  void LoadRecord(TV_StreamCursor& ACursor) override;
  // A new empty property for a stream type code, nil for an unknown code.
  static std::unique_ptr<TV_Property> CreateForTypeCode(quint8 ATypeCode);

protected:
  virtual void WriteValue(TV_StreamSink& ASink) const = 0;
  virtual void ReadValue(TV_StreamCursor& ACursor) = 0;

public:
  QVariant VariantValue() const { return GetVariantValue(); }
  QString ClassXMLIdent() const { return GetClassXMLIdent(); }
  bool IsEmptyValue() const { return GetIsEmptyValue(); }
};

// The twelve value classes share one shape: a value, its variant kind,
// its conversion and its emptiness rule.
template <class TValue, class TTraits> class TV_PropertyValue : public TV_Property {
public:
  const TValue& Value() const { return FValue; }
  void SetValue(const TValue& AValue) { FValue = AValue; }

  void AssignValue(const TV_Property& ASource) override {
    FValue = static_cast<const TV_PropertyValue&>(ASource).FValue;
  }
  QVariant GetVariantValue() const override { return TTraits::ToVariant(FValue); }
  void SetVariantValue(const QVariant& AValue) override { FValue = TTraits::FromVariant(AValue); }
  QString GetClassXMLIdent() const override { return QString::fromLatin1(TTraits::Tag); }
  bool GetIsEmptyValue() const override { return TTraits::IsEmpty(FValue); }
  quint8 StreamTypeCode() const override { return TTraits::TypeCode; }
  // The class's stream type code and XML tag.
  static constexpr quint8 TypeCode = TTraits::TypeCode;
  static constexpr const char* Tag = TTraits::Tag;

protected:
  void WriteValue(TV_StreamSink& ASink) const override { TTraits::Write(ASink, FValue); }
  void ReadValue(TV_StreamCursor& ACursor) override { FValue = TTraits::Read(ACursor); }
  TValue FValue{};
};

// Value kinds of the property classes: XML tag, stream type code, the
// variant they give, the conversion they take and their emptiness rule.
#define VORLIX_INT_TRAITS(Name, TValue, ATag, ACode, AConvert)                                     \
  struct Name {                                                                                    \
    static constexpr const char* Tag = ATag;                                                       \
    static constexpr quint8 TypeCode = ACode;                                                      \
    static QVariant ToVariant(TValue AValue) { return QVariant::fromValue(AValue); }               \
    static TValue FromVariant(const QVariant& AValue) {                                            \
      return static_cast<TValue>(AConvert(AValue));                                                \
    }                                                                                              \
    static bool IsEmpty(TValue AValue) { return AValue == 0; }                                     \
    static void Write(TV_StreamSink& ASink, TValue AValue) { ASink.WriteValue(AValue); }           \
    static TValue Read(TV_StreamCursor& ACursor) { return ACursor.Read<TValue>(); }                \
  };
VORLIX_INT_TRAITS(TV_ByteTraits, quint8, "BY", 3, VarToInt32)
VORLIX_INT_TRAITS(TV_Int16Traits, qint16, "IS", 4, VarToInt32)
VORLIX_INT_TRAITS(TV_Int32Traits, qint32, "IL", 5, VarToInt32)
VORLIX_INT_TRAITS(TV_Word16Traits, quint16, "WS", 6, VarToInt32)
VORLIX_INT_TRAITS(TV_Word32Traits, quint32, "WL", 7, VarToInt64)
VORLIX_INT_TRAITS(TV_UInt64Traits, quint64, "W6", 14, VarToUInt64)
#undef VORLIX_INT_TRAITS

// Reals within 1e-12 of 0 count as empty; a NaN does not.
inline bool IsEmptyReal(double AValue) {
  return !std::isnan(AValue) && std::fabs(AValue) <= 1e-12;
}

struct TV_RealTraits {
  static constexpr const char* Tag = "FL";
  static constexpr quint8 TypeCode = 8;
  static QVariant ToVariant(double AValue) { return AValue; }
  static double FromVariant(const QVariant& AValue) { return VarToDouble(AValue); }
  static bool IsEmpty(double AValue) { return IsEmptyReal(AValue); }
  static void Write(TV_StreamSink& ASink, double AValue) { ASink.WriteValue(AValue); }
  static double Read(TV_StreamCursor& ACursor) { return ACursor.Read<double>(); }
};
struct TV_DateTimeTraits : TV_RealTraits {
  static constexpr const char* Tag = "DT";
  static constexpr quint8 TypeCode = 9;
  static QVariant ToVariant(double AValue) { return VarDateTime(AValue); }
};
struct TV_TimeTraits : TV_RealTraits {
  static constexpr const char* Tag = "TI";
  static constexpr quint8 TypeCode = 12;
};
struct TV_MemoTraits {
  static constexpr const char* Tag = "ME";
  static constexpr quint8 TypeCode = 11;
  static QVariant ToVariant(const QString& AValue) { return AValue; }
  static QString FromVariant(const QVariant& AValue) { return VarToText(AValue); }
  static bool IsEmpty(const QString& AValue) { return AValue.isEmpty(); }
  static void Write(TV_StreamSink& ASink, const QString& AValue) { ASink.WriteText(AValue); }
  static QString Read(TV_StreamCursor& ACursor) { return ACursor.ReadText(true); }
};

#define VORLIX_PROPERTY_CLASS(Name, TValue, TTraits)                                               \
  class Name : public TV_PropertyValue<TValue, TTraits> {                                          \
  public:                                                                                          \
    static const TV_ClassInfo& StaticClass();                                                      \
    const TV_ClassInfo& ClassType() const override { return StaticClass(); }                       \
  };

class TV_PropertyByte : public TV_PropertyValue<quint8, TV_ByteTraits> {
public:
  static const TV_ClassInfo& StaticClass();
  const TV_ClassInfo& ClassType() const override { return StaticClass(); }
  // Byte properties are the system's Boolean flags.
  bool AsBoolean() const { return FValue != 0; }
  void SetAsBoolean(bool AValue) { FValue = AValue ? 1 : 0; }
};
VORLIX_PROPERTY_CLASS(TV_PropertyInt16, qint16, TV_Int16Traits)
VORLIX_PROPERTY_CLASS(TV_PropertyInt32, qint32, TV_Int32Traits)
VORLIX_PROPERTY_CLASS(TV_PropertyWord16, quint16, TV_Word16Traits)
VORLIX_PROPERTY_CLASS(TV_PropertyWord32, quint32, TV_Word32Traits)
VORLIX_PROPERTY_CLASS(TV_PropertyUInt64, quint64, TV_UInt64Traits)
VORLIX_PROPERTY_CLASS(TV_PropertyReal, double, TV_RealTraits)
VORLIX_PROPERTY_CLASS(TV_PropertyDateTime, double, TV_DateTimeTraits)
VORLIX_PROPERTY_CLASS(TV_PropertyTime, double, TV_TimeTraits)
VORLIX_PROPERTY_CLASS(TV_PropertyMemo, QString, TV_MemoTraits)

class TV_PropertyString : public TV_Property {
public:
  static const TV_ClassInfo& StaticClass();
  const TV_ClassInfo& ClassType() const override { return StaticClass(); }

  const QString& Value() const { return FValue; }
  void SetValue(const QString& AValue) { FValue = AValue; }
  // The raw single-byte text as read from a stream in an 8-bit text mode.
  const QByteArray& AnsiValue() const { return FAnsiValue; }
  void SetAnsiValue(const QByteArray& AValue) { FAnsiValue = AValue; }
  // The value read as name=value: the text before and after the first "=".
  QString ParamName() const;
  QString ParamValue() const;
  void GetJSONExportPropertyNames(QStringList& AList) const {
    AList.append(QStringLiteral("Value"));
  }

  void AssignValue(const TV_Property& ASource) override;
  QVariant GetVariantValue() const override { return FValue; }
  void SetVariantValue(const QVariant& AValue) override;
  QString GetClassXMLIdent() const override { return QString::fromLatin1(Tag); }
  bool GetIsEmptyValue() const override { return FValue.isEmpty(); }
  quint8 StreamTypeCode() const override { return TypeCode; }
  static constexpr quint8 TypeCode = 2;
  static constexpr const char* Tag = "ST";

protected:
  void WriteValue(TV_StreamSink& ASink) const override { ASink.WriteText(FValue); }
  void ReadValue(TV_StreamCursor& ACursor) override;

private:
  QString FValue;
  QByteArray FAnsiValue;
};

// A binary value held in a memory stream of its own (none when empty).
class TV_PropertyStream : public TV_Property {
public:
  static const TV_ClassInfo& StaticClass();
  const TV_ClassInfo& ClassType() const override { return StaticClass(); }
  ~TV_PropertyStream() override;

  // The stream held, nil when none.
  TVorlixStream* Data() const { return FData.get(); }
  // Takes AStream over as the value; the stream held before is freed.
  void SetData(std::unique_ptr<TVorlixStream> AStream);
  // Frees the stream held and keeps a copy of all of ABytes when they are not empty.
  void AssignStream(const QByteArray& ABytes);
  // The bytes held; empty when there is no stream.
  QByteArray Bytes() const;

  void AssignValue(const TV_Property& ASource) override;
  QVariant GetVariantValue() const override;
  void SetVariantValue(const QVariant& AValue) override;
  QString GetClassXMLIdent() const override { return QString::fromLatin1(Tag); }
  bool GetIsEmptyValue() const override;
  quint8 StreamTypeCode() const override { return TypeCode; }
  static constexpr quint8 TypeCode = 10;
  static constexpr const char* Tag = "BS";

protected:
  void WriteValue(TV_StreamSink& ASink) const override;
  void ReadValue(TV_StreamCursor& ACursor) override;

private:
  std::unique_ptr<TVorlixStream> FData;
};

// Makes a new memory stream holding a copy of ABytes.
std::unique_ptr<TVorlixStream> NewVorlixStream(const QByteArray& ABytes = QByteArray());

// ---------------------------------------------------------------------------
// The one list of the twelve property classes: each class gives its stream
// type code and its XML tag, and the look-ups below are built from the list.

// The property class of a stream type code / an XML tag; nil when none.
TV_PropertyClass PropertyClassOfTypeCode(quint8 ATypeCode);
TV_PropertyClass PropertyClassOfTag(QStringView ATag);
// The XML tag of a property class; empty for a class that is none of the twelve.
QString PropertyClassTag(TV_PropertyClass AClass);
