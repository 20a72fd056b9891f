// The class stream: the binary form of an object tree, with its optional
// identity header, and the entry points that save and load it.
#include "core/TV_OBJ.h"

#include "core/older/TSObject.h"
#include "core/VorlixClassXML.h"
#include "util/VorlixCodePage.h"
#include "util/VorlixError.h"
#include "util/VorlixRegistry.h"

namespace {

constexpr quint8 ObjectRecordMark = 1;

[[noreturn]] void RaiseBadBlock() {
  throw EVorlixError::CreateRes(1631, TVorlixErrorCategorie::EC_IOError);
}

// Failures of the object record keep 1627 and 1633 as they are and gain the
// bad-block line otherwise.
template <class TLoad> void LoadWithBadBlockLine(TLoad ALoad) {
  try {
    ALoad();
  } catch (const EVorlixError& e) {
    if (e.VDError() == 1627 || e.VDError() == 1633) throw;
    ReRaiseWithMessageRes(std::current_exception(), 1, 1631, {}, TVorlixErrorCategorie::EC_IOError);
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 1, 1631, {}, TVorlixErrorCategorie::EC_IOError);
  }
}

std::unique_ptr<TV_VorlixLoaded> ReadObjectRecord(TSReader& AReader) {
  if (AReader.ReadByte() != ObjectRecordMark) RaiseBadBlock();
  auto shadow = TV_Vorlix::Create<TV_VorlixLoaded>();
  shadow->TVLoad(AReader);
  return shadow;
}

} // namespace

// ---------------------------------------------------------------------------
// Values

void TV_WriteRaw(TSWriter& AWriter, const void* AValue, qint64 ASize) {
  AWriter.Write(AValue, ASize);
}

void TV_ReadRaw(TSReader& AReader, void* AValue, qint64 ASize) {
  AReader.Read(AValue, ASize);
}

QString TV_ReadText(TSReader& AReader, bool AsMemo) {
  return AReader.ReadZeichenkette(AsMemo);
}

void TV_WriteText(TSWriter& AWriter, const QString& AText) {
  AWriter.WriteString(AText);
}

void TV_Property::TVStore(TSWriter& AWriter) {
  AWriter.WriteByte(StreamTypeCode());
  AWriter.WriteByte(Ident());
  WriteValue(AWriter);
}

void TV_Property::TVLoad(TSReader& AReader) {
  SetIdent(AReader.ReadByte());
  ReadValue(AReader);
}

std::unique_ptr<TV_Property> TV_Property::CreateForTypeCode(quint8 ATypeCode) {
  switch (ATypeCode) {
  case 2:
    return std::make_unique<TV_PropertyString>();
  case 3:
    return std::make_unique<TV_PropertyByte>();
  case 4:
    return std::make_unique<TV_PropertyInt16>();
  case 5:
    return std::make_unique<TV_PropertyInt32>();
  case 6:
    return std::make_unique<TV_PropertyWord16>();
  case 7:
    return std::make_unique<TV_PropertyWord32>();
  case 8:
    return std::make_unique<TV_PropertyReal>();
  case 9:
    return std::make_unique<TV_PropertyDateTime>();
  case 10:
    return std::make_unique<TV_PropertyStream>();
  case 11:
    return std::make_unique<TV_PropertyMemo>();
  case 12:
    return std::make_unique<TV_PropertyTime>();
  case 14:
    return std::make_unique<TV_PropertyUInt64>();
  default:
    return nullptr;
  }
}

void TV_PropertyString::WriteValue(TSWriter& AWriter) const {
  AWriter.WriteString(FValue);
}

void TV_PropertyString::ReadValue(TSReader& AReader) {
  FAnsiValue.clear();
  if (StreamStringMode == 3) {
    FValue = AReader.ReadString();
    return;
  }
  // Older streams: a 16-bit byte count and single-byte characters, kept raw
  // so that they can be decoded anew with another code page.
  FAnsiValue = AReader.ReadAnsiString();
  FValue = TSReader::ConvertAnsiString(FAnsiValue);
}

void TV_PropertyStream::WriteValue(TSWriter& AWriter) const {
  const QByteArray bytes = Bytes();
  AWriter.WriteInt32(static_cast<qint32>(bytes.size()));
  AWriter.Write(bytes.constData(), bytes.size());
}

void TV_PropertyStream::ReadValue(TSReader& AReader) {
  FData.reset();
  const qint32 length = AReader.ReadInt32();
  if (length < 1) return;
  FData = NewVorlixStream(AReader.ReadBytes(AReader.CheckedCount(length, 1)));
}

// ---------------------------------------------------------------------------
// Object records

void TV_Vorlix::TVStore(TSWriter& AWriter) {
  BeforeTVStore();
  if (auto* tracker = dynamic_cast<IVorlixChangeTracker*>(this); tracker && tracker->Modified())
    tracker->DoCommit();
  struct TAfterStore {
    TV_Vorlix* Object;
    ~TAfterStore() { Object->AfterTVStore(); }
  } afterStore{this};
  // A loaded shadow keeps the class number it was read with.
  const quint16 classNumber = Is<TV_VorlixLoaded>()
                                  ? static_cast<TV_VorlixLoaded*>(this)->LoadedVorlixClassID
                                  : VorlixClassRegGUID();
  AWriter.WriteByte(ObjectRecordMark);
  AWriter.WriteByte(Ident());
  AWriter.WriteWord16(classNumber);
  AWriter.WriteInt32(Count());
  for (auto& item : FItems)
    item->TVStore(AWriter);
}

void TV_VorlixLoaded::TVLoad(TSReader& AReader) {
  TSReader::TDepth depth(AReader);
  SetIdent(AReader.ReadByte());
  LoadedVorlixClassID = AReader.ReadWord16();
  // Every item takes at least two bytes: its type code and identifier.
  const qint64 count = AReader.CheckedCount(AReader.ReadInt32(), 2);
  for (qint64 i = 0; i < count; ++i) {
    const quint8 typeCode = AReader.ReadByte();
    std::unique_ptr<TV_Object> item;
    if (typeCode == ObjectRecordMark)
      item = TV_Vorlix::Create<TV_VorlixLoaded>();
    else
      item = TV_Property::CreateForTypeCode(typeCode);
    if (!item) RaiseBadBlock();
    item->TVLoad(AReader);
    Insert(std::move(item));
  }
}

// ---------------------------------------------------------------------------
// Identity header

TSTMIdf& TV_Vorlix::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  return EmptyStmIdf();
}

namespace {
// The class's identity when it has a header, else nil.
TSTMIdf* HeaderIdentity(TV_Vorlix& AObject, qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  auto* stream = dynamic_cast<IVorlixStream*>(&AObject);
  if (!stream) return nullptr;
  TSTMIdf& idf = stream->GetStmIdf(AOldStreamClassID);
  return idf.IsEmpty() ? nullptr : &idf;
}
} // namespace

void TV_Vorlix::WriteStreamHeader(TSWriter& AWriter) {
  qint16 oldStreamClassID = 0;
  TSTMIdf* idf = HeaderIdentity(*this, oldStreamClassID);
  if (!idf) return;
  AWriter.WriteInt16(oldStreamClassID);
  AWriter.WriteSTM_ID(idf->STM_ID);
  AWriter.WriteByte(idf->STM_SVHi);
  AWriter.WriteByte(idf->STM_SVLo);
}

void TV_Vorlix::ReadStreamHeader(TSReader& AReader) {
  qint16 oldStreamClassID = 0;
  if (!HeaderIdentity(*this, oldStreamClassID)) return;
  (void)AReader.ReadInt16();
  (void)AReader.ReadBytes(AReader.ReadWord16());
  (void)AReader.ReadWord16();
}

// ---------------------------------------------------------------------------
// Entry points

void TV_Vorlix::SaveVorlixClassToStream(TVorlixStream& S) {
  TSWriter writer(S);
  WriteStreamHeader(writer);
  TVStore(writer);
}

void TV_Vorlix::LoadVorlixClassFromStream(TVorlixStream& S) {
  TSReader reader(S);
  ReadStreamHeader(reader);
  LoadFromShadow(ReadObjectRecord(reader));
}

void TV_Vorlix::LoadVorlixClassFromFile(const QString& AFileName, bool ACheckHeader) {
  SetClassFileName(AFileName);
  LoadClassTextFile(AFileName, [&] {
    TVorlixStream stream(ReadClassTextFile(AFileName));
    qint16 oldStreamClassID = 0;
    if (ACheckHeader) {
      if (TSTMIdf* idf = HeaderIdentity(*this, oldStreamClassID)) {
        try {
          stream.CheckStream(*idf);
        } catch (...) {
          ReRaiseWithMessageRes(std::current_exception(), 2, 1629, {AFileName},
                                TVorlixErrorCategorie::EC_IOError);
        }
      }
    }
    LoadWithBadBlockLine([&] { LoadVorlixClassFromStream(stream); });
  });
}

void TV_Vorlix::SaveVorlixClassToFile(const QString& AFileName) {
  TVorlixStream stream;
  SaveVorlixClassToStream(stream);
  WriteClassTextFile(AFileName, stream.Data());
}

void TV_Vorlix::SaveVorlixClassToStreamRegistry(const QString& APath, const QString& ASection,
                                                const QString& AIdent) {
  TVorlixStream stream;
  SaveVorlixClassToStream(stream);
  RegWriteBinaryStream(APath, ASection, AIdent, stream.Data());
}

bool TV_Vorlix::LoadVorlixClassFromStreamRegistry(const QString& APath, const QString& ASection,
                                                  const QString& AIdent) {
  QByteArray bytes;
  if (RegReadBinaryStream(APath, ASection, AIdent, bytes) < 1) return false;
  TVorlixStream stream(bytes);
  LoadVorlixClassFromStream(stream);
  return true;
}

bool TV_Vorlix::LoadVorlixClassFromString(const QString& AString) {
  if (AString.isEmpty()) return false;
  // The counterpart of ReadSingleAnsiString: the system code page, whose
  // undefined bytes travel as characters of the same number.
  TVorlixStream stream(EncodeCodePage(AString, SystemAnsiCodePage));
  LoadVorlixClassFromStream(stream);
  return true;
}

void TV_Vorlix::LoadAbstractVorlixClassFromStream(TVorlixStream& S, qint16 AStreamClassID,
                                                  quint8 AMinVHi, quint8 AMinVLo) {
  TSReader reader(S);
  if (AStreamClassID != 0) {
    if (reader.ReadInt16() != AStreamClassID) RaiseBadBlock();
    (void)reader.ReadBytes(reader.ReadWord16());
    const quint8 hi = reader.ReadByte();
    const quint8 lo = reader.ReadByte();
    if (hi < AMinVHi || lo < AMinVLo) RaiseBadBlock();
  }
  std::unique_ptr<TV_VorlixLoaded> shadow = ReadObjectRecord(reader);
  FLoadedVorlix = shadow.get();
  try {
    AssignClass(shadow.get());
  } catch (...) {
    FLoadedVorlix = nullptr;
    throw;
  }
  FLoadedVorlix = nullptr;
}

void TV_Vorlix::LoadAbstractVorlixClassFromFile(const QString& AFileName, qint16 AStreamClassID,
                                                quint8 AMinVHi, quint8 AMinVLo) {
  SetClassFileName(AFileName);
  LoadClassTextFile(AFileName, [&] {
    TVorlixStream stream(ReadClassTextFile(AFileName));
    LoadWithBadBlockLine(
        [&] { LoadAbstractVorlixClassFromStream(stream, AStreamClassID, AMinVHi, AMinVLo); });
  });
}
