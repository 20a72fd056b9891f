// The older stream objects through which files of earlier program versions
// are read: the record base TSObject, the numbers that tie stream data to
// record classes, the reader and writer with their value encodings, the
// text mode of reading, and the record collections.
#pragma once

#include <memory>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class TVorlixStream;
struct TSTMIdf;
class TSReader;

// A rectangle as the older files store it: right and bottom lie outside it.
// Records keep the stored values; only drawing code converts them.
struct TSRect {
  qint32 Left = 0;
  qint32 Top = 0;
  qint32 Right = 0;
  qint32 Bottom = 0;
  // The Qt rectangle covering the same pixels; a stored edge at the smallest
  // integer stays there rather than wrapping.
  QRect ToQRect() const;
  friend bool operator==(const TSRect&, const TSRect&) = default;
};

class TSObject {
public:
  virtual ~TSObject() = default;
  // Reads the record's fields; a field it does not read keeps its zero value.
  virtual void Load(TSReader& /*S*/) {}
  virtual QString ClassName() const = 0;
};

// Declares the class name of a record class.
#define SOBJECT_CLASS(Name)                                                                        \
public:                                                                                            \
  static QString StaticClassName() {                                                               \
    return QStringLiteral(#Name);                                                                  \
  }                                                                                                \
  QString ClassName() const override {                                                             \
    return StaticClassName();                                                                      \
  }                                                                                                \
                                                                                                   \
private:

// --- Registration of record classes by stream number

using TSObjectFactory = TSObject* (*)();

struct TSClassEntry {
  QString ClassName;
  TSObjectFactory Factory = nullptr;
  quint16 Number = 0;
};

// Raises EVorlixError 3209 for a number already registered; the list is unchanged.
void RegisterSClass(const QString& AClassName, TSObjectFactory AFactory, quint16 ANumber);
template <class T> void RegisterSClass(quint16 ANumber) {
  RegisterSClass(
      T::StaticClassName(), []() -> TSObject* { return new T(); }, ANumber);
}
// The entry registered under ANumber, nil when none.
const TSClassEntry* FindSClass(quint16 ANumber);
// As FindSClass; raises EVorlixError 3208 naming the number when there is none.
const TSClassEntry& GetSClass(quint16 ANumber);

// --- Text mode of reading: 0 system code page, 1 code page 1251,
// 2 detected per text, 3 UTF-16. Process-wide, as it describes the file
// being read now.
extern quint8 StreamStringMode;

// Sets StreamStringMode for a scope and restores the previous value on every way out.
class TStreamStringModeScope {
public:
  explicit TStreamStringModeScope(quint8 AMode) : FPrevious(StreamStringMode) {
    StreamStringMode = AMode;
  }
  ~TStreamStringModeScope() { StreamStringMode = FPrevious; }
  TStreamStringModeScope(const TStreamStringModeScope&) = delete;
  TStreamStringModeScope& operator=(const TStreamStringModeScope&) = delete;

private:
  quint8 FPrevious;
};

// Raised when a record of another class stands where a reader expects one.
[[noreturn]] void RaiseUnexpectedRecord(const QString& AClassName);

// --- Reader

class TSReader {
public:
  explicit TSReader(TVorlixStream& AStream) : FStream(AStream) {}
  TSReader(const TSReader&) = delete;
  TSReader& operator=(const TSReader&) = delete;

  TVorlixStream& Stream() const { return FStream; }
  qint64 Remaining() const;

  // Reads one record: its stream number (0 gives nil), then its fields.
  std::unique_ptr<TSObject> Get();
  template <class T> std::unique_ptr<T> GetAs();

  // Raw values, little-endian; a stream that ends inside a value raises EReadError.
  void Read(void* ABuffer, qint64 ACount);
  QByteArray ReadBytes(qint64 ACount);
  quint8 ReadByte();
  bool ReadBoolean() { return ReadByte() != 0; }
  qint8 ReadInt8() { return static_cast<qint8>(ReadByte()); }
  qint16 ReadInt16();
  quint16 ReadWord16();
  qint32 ReadInt32();
  quint32 ReadWord32();
  qint64 ReadInt64();
  quint64 ReadUInt64();
  float ReadSingle();
  double ReadDouble();

  QChar ReadAnsiChar();
  QString ReadString6() { return ReadShortString(6); }
  QString ReadString16() { return ReadShortString(16); }
  QString ReadString20() { return ReadShortString(20); }
  QString ReadString40() { return ReadShortString(40); }
  QString ReadShortDescriptor() { return ReadZeroTerminated(4); }
  QString ReadDescriptor() { return ReadZeroTerminated(9); }
  QByteArray ReadAnsiMemo();
  QByteArray ReadAnsiString();
  static bool IsCyrillicAnsiString(const QByteArray& S);
  static QString ConvertAnsiString(const QByteArray& S);
  QString ReadZeichenkette(bool AsMemo);
  QString ReadString() { return ReadZeichenkette(false); }
  QString ReadMemo() { return ReadZeichenkette(true); }
  // Sorted, case-sensitive, without duplicates.
  QStringList ReadStrColl();
  // In stored order, duplicates kept.
  QStringList ReadUSStrColl();
  QPoint Point16Read();
  TSRect Rect16Read();
  TSRect Rect32Read();
  qint32 IntB16To32Read() { return ReadInt16(); }
  double ReadReal();
  // The identity header of a root record: the identity (checked by the file's
  // loader before) and the two version bytes, stored as AIdf's loaded version
  // for the records nested below.
  void ReadIdentityHeader(TSTMIdf& AIdf);
  // The two version bytes of a header, stored as AIdf's loaded version once both are read.
  void ReadLoadedVersion(TSTMIdf& AIdf);
  // Reserved bytes: read so that the next field starts where it was written.
  void Skip(qint64 ACount) { (void)ReadBytes(ACount); }

  // A byte count or item count read from the stream, checked against the
  // bytes left: each counted unit needs at least AMinUnitSize bytes.
  qint64 CheckedCount(qint64 ACount, qint64 AMinUnitSize) const;

  // Nesting guard for recursive readers (records and class-stream objects).
  class TDepth {
  public:
    explicit TDepth(TSReader& AReader);
    ~TDepth() { --FReader.FDepth; }
    TDepth(const TDepth&) = delete;
    TDepth& operator=(const TDepth&) = delete;

  private:
    TSReader& FReader;
  };

private:
  QString ReadShortString(int ARoom);
  QString ReadZeroTerminated(int ASize);

  TVorlixStream& FStream;
  int FDepth = 0;
};

template <class T> std::unique_ptr<T> TSReader::GetAs() {
  std::unique_ptr<TSObject> object = Get();
  if (!object) return nullptr;
  if (auto* typed = dynamic_cast<T*>(object.get())) {
    (void)object.release();
    return std::unique_ptr<T>(typed);
  }
  RaiseUnexpectedRecord(object->ClassName());
}

// --- Writer

class TSWriter {
public:
  explicit TSWriter(TVorlixStream& AStream) : FStream(AStream) {}

  void Write(const void* ABuffer, qint64 ACount);
  void WriteByte(quint8 B) { Write(&B, 1); }
  void WriteInt16(qint16 AValue) { Write(&AValue, 2); }
  void WriteWord16(quint16 AValue) { Write(&AValue, 2); }
  void WriteInt32(qint32 AValue) { Write(&AValue, 4); }
  void WriteWord32(quint32 AValue) { Write(&AValue, 4); }
  void WriteUInt64(quint64 AValue) { Write(&AValue, 8); }
  void WriteDouble(double AValue) { Write(&AValue, 8); }
  // UTF-16 bytes behind a 32-bit byte count.
  void WriteString(const QString& S);
  void WriteMemo(const QString& S) { WriteString(S); }
  // A 16-bit character count and one byte per character.
  void WriteSTM_ID(const QString& S);

private:
  TVorlixStream& FStream;
};

// --- Record collections; a collection owns its items.

// Raises EArgumentOutOfRangeException for an index outside a list.
[[noreturn]] void RaiseListIndexError(qint32 AIndex);

// The binary search of the sorted lists. ACompareAt(I) compares the key of
// item I with the key sought (-1, 0, 1). With duplicates AIndex is the first
// equal item, else the equal item; without a match where the key belongs.
template <class TCompareAt>
bool SearchSorted(qint32 ACount, bool AAllowDups, TCompareAt ACompareAt, qint32& AIndex) {
  qint32 l = 0, h = ACount - 1;
  bool found = false;
  while (l <= h) {
    const qint32 i = (l + h) / 2;
    const int c = ACompareAt(i);
    if (c < 0) {
      l = i + 1;
    } else {
      h = i - 1;
      if (c == 0) {
        found = true;
        if (!AAllowDups) l = i;
      }
    }
  }
  AIndex = l;
  return found;
}

class TColl : public TSObject {
  SOBJECT_CLASS(TColl)
public:
  void Load(TSReader& S) override;
  virtual std::unique_ptr<TSObject> GetItem(TSReader& S);
  virtual qint32 IndexOf(const TSObject* AItem) const;
  // Takes AItem over; false when it was refused (and freed).
  virtual bool Insert(std::unique_ptr<TSObject> AItem);

  void PrepareLoad() { FItems.clear(); }
  qint32 Count() const { return static_cast<qint32>(FItems.size()); }
  TSObject* At(qint32 AIndex) const;
  template <class T> T* AtAs(qint32 AIndex) const { return dynamic_cast<T*>(At(AIndex)); }
  // Items of another class than T, and nil items, are passed over by both.
  template <class T, class TProc> void ForEach(TProc AProc) const {
    for (const auto& item : FItems) {
      if (auto* typed = dynamic_cast<T*>(item.get())) AProc(*typed);
    }
  }
  // The first item of class T for which ATest holds; nil when none.
  template <class T, class TTest> T* FirstThat(TTest ATest) const {
    for (const auto& item : FItems) {
      if (auto* typed = dynamic_cast<T*>(item.get()); typed && ATest(*typed)) return typed;
    }
    return nullptr;
  }
  [[nodiscard]] std::unique_ptr<TSObject> AtDelete(qint32 AIndex);
  void AtFree(qint32 AIndex);
  void AtInsert(qint32 AIndex, std::unique_ptr<TSObject> AItem);
  void AtPut(qint32 AIndex, std::unique_ptr<TSObject> AItem);
  [[nodiscard]] std::unique_ptr<TSObject> Delete(TSObject* AItem);
  [[nodiscard]] std::vector<std::unique_ptr<TSObject>> DeleteAll();
  void FreeI(TSObject* AItem);
  void FreeAll() { FItems.clear(); }
  void Exchange(qint32 I, qint32 J);
  void Truncate(qint32 ANewCount);
  // Takes over every item of C, which is left empty: an item has one owner.
  void AssignColl(TColl& C);

protected:
  void CheckIndex(qint32 AIndex, qint32 AUpper) const;
  std::vector<std::unique_ptr<TSObject>> FItems;
};

template <class TKey> class TSortedCollBase : public TColl {
public:
  explicit TSortedCollBase(bool AAllowDups = false) : FDuplicates(AAllowDups) {}
  bool AllowDups() const { return FDuplicates; }

  bool Search(const TKey& AKey, qint32& AIndex) const {
    return SearchSorted(
        Count(), FDuplicates, [&](qint32 I) { return Compare(KeyOf(At(I)), AKey); }, AIndex);
  }

  bool Insert(std::unique_ptr<TSObject> AItem) override {
    qint32 index = 0;
    if (Search(KeyOf(AItem.get()), index) && !FDuplicates) return false;
    AtInsert(index, std::move(AItem));
    return true;
  }

  qint32 IndexOf(const TSObject* AItem) const override {
    qint32 index = 0;
    if (!Search(KeyOf(AItem), index)) return -1;
    if (!FDuplicates) return index;
    for (; index < Count(); ++index) {
      if (At(index) == AItem) return index;
    }
    return -1;
  }

  // Items keep their stored order; the duplicates flag follows them.
  void Load(TSReader& S) override {
    FItems.clear();
    const qint64 count = S.CheckedCount(S.ReadInt32(), 2);
    for (qint64 i = 0; i < count; ++i)
      FItems.push_back(GetItem(S));
    FDuplicates = S.ReadBoolean();
  }

  virtual int Compare(const TKey& /*AKey1*/, const TKey& /*AKey2*/) const { return 0; }
  virtual TKey KeyOf(const TSObject* AItem) const = 0;

protected:
  bool FDuplicates;
};

class TSortedColl : public TSortedCollBase<const void*> {
  SOBJECT_CLASS(TSortedColl)
public:
  using TSortedCollBase::TSortedCollBase;
  const void* KeyOf(const TSObject* AItem) const override { return AItem; }
};

class TSortedByStringColl : public TSortedCollBase<QString> {
  SOBJECT_CLASS(TSortedByStringColl)
public:
  using TSortedCollBase::TSortedCollBase;
  QString KeyOf(const TSObject*) const override { return QString(); }
};

// A look-up of tree nodes ordered by SortID. The nodes stay owned by their
// tree, so this list only refers to them and never frees one.
template <class T> class TSortIDRefList {
public:
  explicit TSortIDRefList(bool AAllowDups = false) : FDuplicates(AAllowDups) {}
  bool AllowDups() const { return FDuplicates; }
  bool Search(quint32 ASortID, qint32& AIndex) const {
    const auto compareAt = [&](qint32 I) {
      const quint32 key = FItems[static_cast<size_t>(I)]->SortID;
      return key < ASortID ? -1 : (key > ASortID ? 1 : 0);
    };
    return SearchSorted(Count(), FDuplicates, compareAt, AIndex);
  }
  // False when an equal SortID is present and duplicates are not allowed (the
  // refused node stays with its tree); with duplicates it goes before the equal ones.
  bool Insert(T* AItem) {
    if (!AItem) return false;
    qint32 index = 0;
    if (Search(AItem->SortID, index) && !FDuplicates) return false;
    FItems.insert(FItems.begin() + index, AItem);
    return true;
  }
  qint32 Count() const { return static_cast<qint32>(FItems.size()); }
  T* At(qint32 AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) RaiseListIndexError(AIndex);
    return FItems[static_cast<size_t>(AIndex)];
  }

private:
  std::vector<T*> FItems;
  bool FDuplicates;
};
