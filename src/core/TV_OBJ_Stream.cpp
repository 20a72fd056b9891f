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

// Hands the buffered bytes to the writer in one piece.
void FlushSink(TV_StreamSink& ASink, TSWriter& AWriter) {
  const QByteArray bytes = ASink.TakeBytes();
  AWriter.Write(bytes.constData(), bytes.size());
}

// Reads from the stream's position through a cursor over its bytes and
// moves the position behind what was consumed.
template <class TRead> void ReadAtPosition(TVorlixStream& AStream, TRead ARead) {
  const char* begin = AStream.Data().constData();
  TV_StreamCursor cursor(begin + AStream.Position(), begin + AStream.Size());
  ARead(cursor);
  AStream.SetPosition(cursor.Position() - begin);
}

std::unique_ptr<TV_VorlixLoaded> ReadObjectRecord(TVorlixStream& AStream) {
  auto shadow = TV_Vorlix::Create<TV_VorlixLoaded>();
  ReadAtPosition(AStream, [&](TV_StreamCursor& ACursor) {
    if (ACursor.ReadByte() != ObjectRecordMark) RaiseBadBlock();
    shadow->LoadRecord(ACursor);
  });
  return shadow;
}

} // namespace

// ---------------------------------------------------------------------------
// Items

void TV_Object::TVStore(TSWriter& AWriter) {
  TV_StreamSink sink;
  StoreRecord(sink);
  FlushSink(sink, AWriter);
}

void TV_Object::TVLoad(TSReader& AReader) {
  TSReader::TDepth depth(AReader);
  ReadAtPosition(AReader.Stream(), [&](TV_StreamCursor& ACursor) { LoadRecord(ACursor); });
}

void TV_Property::StoreRecord(TV_StreamSink& ASink) {
  ASink.WriteByte(StreamTypeCode());
  ASink.WriteByte(Ident());
  WriteValue(ASink);
}

void TV_Property::LoadRecord(TV_StreamCursor& ACursor) {
  SetIdent(ACursor.ReadByte());
  ReadValue(ACursor);
}

void TV_PropertyString::ReadValue(TV_StreamCursor& ACursor) {
  // Older streams hold single-byte characters, kept raw so that they can be
  // decoded anew with another code page.
  FAnsiValue.clear();
  FValue = ACursor.ReadText(false, &FAnsiValue);
}

void TV_PropertyStream::WriteValue(TV_StreamSink& ASink) const {
  const QByteArray bytes = Bytes();
  ASink.WriteValue(static_cast<qint32>(bytes.size()));
  ASink.Write(bytes.constData(), bytes.size());
}

void TV_PropertyStream::ReadValue(TV_StreamCursor& ACursor) {
  FData.reset();
  const qint64 length = ACursor.CheckedCount(ACursor.Read<qint32>(), 1);
  if (length > 0) FData = NewVorlixStream(QByteArray(ACursor.Take(length), length));
}

// ---------------------------------------------------------------------------
// Object records

void TV_Vorlix::StoreRecord(TV_StreamSink& ASink) {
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
  struct {
    quint8 Mark;
    quint8 Ident;
    quint16 ClassNumber;
    qint32 Count;
  } head{ObjectRecordMark, Ident(), classNumber, Count()};
  static_assert(sizeof head == 8);
  ASink.WriteValue(head);
  for (auto& item : FItems)
    item->StoreRecord(ASink);
}

void TV_VorlixLoaded::LoadRecord(TV_StreamCursor& ACursor) {
  TV_StreamCursor::TDepth depth(ACursor);
  SetIdent(ACursor.ReadByte());
  LoadedVorlixClassID = ACursor.Read<quint16>();
  // Every item takes at least two bytes: its type code and identifier.
  const qint64 count = ACursor.CheckedCount(ACursor.Read<qint32>(), 2);
  FItems.reserve(static_cast<size_t>(count));
  for (qint64 i = 0; i < count; ++i) {
    const quint8 typeCode = ACursor.ReadByte();
    std::unique_ptr<TV_Object> item;
    if (typeCode == ObjectRecordMark) {
      // A stored child has no class of its own: nothing to declare.
      auto child = std::make_unique<TV_VorlixLoaded>();
      child->ParentVorlix = this;
      item = std::move(child);
    } else {
      item = TV_Property::CreateForTypeCode(typeCode);
      if (!item) RaiseBadBlock();
    }
    item->LoadRecord(ACursor);
    FItems.push_back(std::move(item));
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
  TV_StreamSink sink;
  StoreRecord(sink);
  if (S.Size() == 0) {
    // A new stream takes the buffer over without a copy.
    S.SetData(sink.TakeBytes());
    S.SetPosition(S.Size());
  } else {
    FlushSink(sink, writer);
  }
}

void TV_Vorlix::LoadVorlixClassFromStream(TVorlixStream& S) {
  {
    TSReader reader(S);
    ReadStreamHeader(reader);
  }
  LoadFromShadow(ReadObjectRecord(S));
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
  std::unique_ptr<TV_VorlixLoaded> shadow = ReadObjectRecord(S);
  FLoadedVorlix = shadow.get();
  try {
    TakeOverStoredTree(*shadow);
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
