// Class stream, class XML and class JSON of a large object tree, each beside
// a minimal reader or writer of the same bytes or text, so that the printed
// ratios compare like with like within one run.
#include "ClassStreamBench.h"

#include "BenchMemory.h"
#include "core/TV_OBJ.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <libxml/parser.h>
#include <QJsonDocument>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int StreamObjects = 100000;
constexpr int TextObjects = 10000;

class TVClass_BenchItem : public TV_Vorlix {
  VORLIX_CLASS(TVClass_BenchItem, TV_Vorlix)
};
VORLIX_IMPLEMENT_CLASS(TVClass_BenchItem, TV_Vorlix, {
  // ident  type                         default   JSON key
  {1,       VType<TV_PropertyString>,    "Layer",  "Name"},
  {2,       VType<TV_PropertyString>,    "Sand, gravelly, brown", "Description"},
  {3,       VType<TV_PropertyReal>,      0.0,      "Top"},
  {4,       VType<TV_PropertyReal>,      1.5,      "Base"},
  {5,       VType<TV_PropertyInt32>,     0,        "Number"},
  {6,       VType<TV_PropertyByte>,      true,     "Visible"},
  {7,       VType<TV_PropertyInt16>,     3,        "Kind"},
  {8,       VType<TV_PropertyWord16>,    7,        "Colour"},
  {9,       VType<TV_PropertyWord32>,    9,        "Flags"},
  {10,      VType<TV_PropertyDateTime>,  44196.0,  "Date"},
  {11,      VType<TV_PropertyMemo>,      "Core loss at 1.2 m", "Remark"},
  {12,      VType<TV_PropertyUInt64>,    {},       "Key"},
})

// A collection of items; its item line gives the JSON key of the items.
class TVClass_BenchItems : public TV_Vorlix {
  VORLIX_CLASS(TVClass_BenchItems, TV_Vorlix)
protected:
  void InitClassProperties() override {
    inherited::InitClassProperties();
    LoadClassCollection(&TVClass_BenchItem::StaticClass());
  }
};
VORLIX_IMPLEMENT_CLASS(TVClass_BenchItems, TV_Vorlix, {
  {0, VType<TVClass_BenchItem>, {}, "Items"},
})

void RegisterBenchClasses() {
  static const bool Registered = [] {
    RegisterVorlixClass(&TVClass_BenchItem::StaticClass(), 1995);
    RegisterVorlixClass(&TVClass_BenchItems::StaticClass(), 1996);
    return true;
  }();
  (void)Registered;
}

// A collection of AChildren items of twelve properties (177 stream bytes each).
std::unique_ptr<TV_Vorlix> BuildTree(int AChildren) {
  RegisterBenchClasses();
  auto tree = TV_Vorlix::CreateRoot<TVClass_BenchItems>();
  for (int i = 0; i < AChildren; ++i) {
    auto* item = tree->AddClassToCollection(&TVClass_BenchItem::StaticClass());
    item->SetPVInt32(5, i);
    item->SetPVReal(3, i * 1.5);
  }
  return tree;
}

const TV_Vorlix& StreamTree() {
  static const std::unique_ptr<TV_Vorlix> Tree = BuildTree(StreamObjects);
  return *Tree;
}

const QByteArray& StreamBytes() {
  static const QByteArray Bytes = [] {
    TVorlixStream stream;
    const_cast<TV_Vorlix&>(StreamTree()).SaveVorlixClassToStream(stream);
    return stream.Data();
  }();
  return Bytes;
}

// --- The minimal reader and writer: no classes, no hooks, no declarations;
// the same checks against the bytes left. Items are kept in stored order
// (pre-order), so writing them back is one loop.

struct TFlatItem {
  quint8 TypeCode = 0;
  quint8 Ident = 0;
  quint16 ClassNumber = 0; // objects
  qint32 Count = 0;        // objects: their direct items
  quint64 Bits = 0;        // numbers, as stored
  QString Text;            // texts
  QByteArray Bytes;        // binary values
};

class TMinimalReader {
public:
  explicit TMinimalReader(const QByteArray& ABytes)
      : FPos(ABytes.constData()), FEnd(ABytes.constData() + ABytes.size()) {}

  std::vector<TFlatItem> ReadAll() {
    std::vector<TFlatItem> items;
    // Every item takes at least three bytes.
    items.reserve(static_cast<size_t>((FEnd - FPos) / 3));
    if (Get<quint8>() != 1) throw std::runtime_error("not an object record");
    ReadObject(items, 0);
    return items;
  }

private:
  const char* Take(qint64 ACount) {
    if (ACount < 0 || ACount > FEnd - FPos) throw std::runtime_error("stream too short");
    const char* p = FPos;
    FPos += ACount;
    return p;
  }
  template <class T> T Get() {
    T value;
    std::memcpy(&value, Take(sizeof value), sizeof value);
    return value;
  }
  void ReadObject(std::vector<TFlatItem>& AItems, int ADepth) {
    if (ADepth > 256) throw std::runtime_error("too deep");
    TFlatItem object;
    object.TypeCode = 1;
    object.Ident = Get<quint8>();
    object.ClassNumber = Get<quint16>();
    object.Count = Get<qint32>();
    if (object.Count > (FEnd - FPos) / 2) throw std::runtime_error("count too large");
    const qint32 count = object.Count;
    AItems.push_back(std::move(object));
    for (qint32 i = 0; i < count; ++i) {
      const quint8 code = Get<quint8>();
      if (code == 1) {
        ReadObject(AItems, ADepth + 1);
        continue;
      }
      TFlatItem& item = AItems.emplace_back();
      item.TypeCode = code;
      item.Ident = Get<quint8>();
      switch (code) {
      case 2:
      case 11: {
        const qint32 n = Get<qint32>();
        if (n <= 0) break;
        const char* p = Take(n);
        item.Text = QString(n / 2, Qt::Uninitialized);
        std::memcpy(item.Text.data(), p, static_cast<size_t>(n / 2 * 2));
        break;
      }
      case 3:
        item.Bits = Get<quint8>();
        break;
      case 4:
      case 6:
        item.Bits = Get<quint16>();
        break;
      case 5:
      case 7:
        item.Bits = Get<quint32>();
        break;
      case 8:
      case 9:
      case 12:
      case 14:
        item.Bits = Get<quint64>();
        break;
      case 10: {
        const qint32 n = Get<qint32>();
        if (n > 0) item.Bytes = QByteArray(Take(n), n);
        break;
      }
      default:
        throw std::runtime_error("bad type code");
      }
    }
  }

  const char* FPos;
  const char* FEnd;
};

class TMinimalWriter {
public:
  QByteArray WriteAll(const std::vector<TFlatItem>& AItems) {
    for (const TFlatItem& item : AItems) {
      Put(item.TypeCode);
      Put(item.Ident);
      switch (item.TypeCode) {
      case 1:
        Put(item.ClassNumber);
        Put(item.Count);
        break;
      case 2:
      case 11: {
        const qint32 n = static_cast<qint32>(item.Text.size() * 2);
        Put(n);
        Write(item.Text.utf16(), n);
        break;
      }
      case 3:
        Put(static_cast<quint8>(item.Bits));
        break;
      case 4:
      case 6:
        Put(static_cast<quint16>(item.Bits));
        break;
      case 5:
      case 7:
        Put(static_cast<quint32>(item.Bits));
        break;
      case 10:
        Put(static_cast<qint32>(item.Bytes.size()));
        Write(item.Bytes.constData(), item.Bytes.size());
        break;
      default:
        Put(item.Bits);
      }
    }
    FData.resize(FSize);
    return std::move(FData);
  }

private:
  void Write(const void* ABuffer, qint64 ACount) {
    if (FData.size() - FSize < ACount) FData.resize(std::max<qint64>(FData.size() * 2, 4096));
    std::memcpy(FData.data() + FSize, ABuffer, static_cast<size_t>(ACount));
    FSize += ACount;
  }
  template <class T> void Put(T AValue) { Write(&AValue, sizeof AValue); }

  QByteArray FData;
  qint64 FSize = 0;
};

// --- Class stream

void BM_ClassStreamWrite(benchmark::State& AState) {
  auto& tree = const_cast<TV_Vorlix&>(StreamTree());
  qint64 bytes = 0;
  for (auto _ : AState) {
    TVorlixStream stream;
    tree.SaveVorlixClassToStream(stream);
    bytes = stream.Size();
    benchmark::DoNotOptimize(stream.Data().constData());
  }
  AState.SetBytesProcessed(AState.iterations() * bytes);
}
BENCHMARK(BM_ClassStreamWrite)->Unit(benchmark::kMillisecond);

void BM_MinimalWrite(benchmark::State& AState) {
  const std::vector<TFlatItem> items = TMinimalReader(StreamBytes()).ReadAll();
  for (auto _ : AState) {
    QByteArray bytes = TMinimalWriter().WriteAll(items);
    benchmark::DoNotOptimize(bytes.constData());
    if (bytes != StreamBytes()) AState.SkipWithError("the minimal writer wrote other bytes");
  }
  AState.SetBytesProcessed(AState.iterations() * StreamBytes().size());
}
BENCHMARK(BM_MinimalWrite)->Unit(benchmark::kMillisecond);

// Stored structure: every child becomes a loaded shadow with its stored classes.
void BM_ClassStreamReadStored(benchmark::State& AState) {
  (void)StreamBytes(); // built outside the timed loop
  for (auto _ : AState) {
    TVorlixStream stream(StreamBytes());
    auto loaded = TV_Vorlix::Create<TV_Vorlix>();
    loaded->LoadAbstractVorlixClassFromStream(stream, 0, 0, 0);
    benchmark::DoNotOptimize(loaded->Count());
  }
  AState.SetBytesProcessed(AState.iterations() * StreamBytes().size());
}
BENCHMARK(BM_ClassStreamReadStored)->Unit(benchmark::kMillisecond);

// Declared classes: the collection and its items re-declared from the stream.
void BM_ClassStreamReadDeclared(benchmark::State& AState) {
  (void)StreamBytes();
  for (auto _ : AState) {
    TVorlixStream stream(StreamBytes());
    auto loaded = TV_Vorlix::Create<TVClass_BenchItems>();
    loaded->LoadVorlixClassFromStream(stream);
    benchmark::DoNotOptimize(loaded->Count());
  }
  AState.SetBytesProcessed(AState.iterations() * StreamBytes().size());
}
BENCHMARK(BM_ClassStreamReadDeclared)->Unit(benchmark::kMillisecond);

void BM_MinimalRead(benchmark::State& AState) {
  (void)StreamBytes();
  for (auto _ : AState) {
    std::vector<TFlatItem> items = TMinimalReader(StreamBytes()).ReadAll();
    benchmark::DoNotOptimize(items.data());
  }
  AState.SetBytesProcessed(AState.iterations() * StreamBytes().size());
}
BENCHMARK(BM_MinimalRead)->Unit(benchmark::kMillisecond);

// --- Class XML and class JSON

const TV_Vorlix& TextTree() {
  static const std::unique_ptr<TV_Vorlix> Tree = BuildTree(TextObjects);
  return *Tree;
}

const QString& XMLText() {
  static const QString Text = const_cast<TV_Vorlix&>(TextTree()).SaveToClassXMLString();
  return Text;
}

const QString& JSONText() {
  static const QString Text = const_cast<TV_Vorlix&>(TextTree()).SaveToClassJSONString();
  return Text;
}

void BM_ClassXMLLoad(benchmark::State& AState) {
  (void)XMLText(); // written outside the timed loop
  for (auto _ : AState) {
    auto loaded = TV_Vorlix::Create<TVClass_BenchItems>();
    loaded->LoadFromClassXMLString(XMLText());
    if (loaded->Count() != TextObjects) AState.SkipWithError("class XML lost items");
  }
}
BENCHMARK(BM_ClassXMLLoad)->Unit(benchmark::kMillisecond);

// The same text to a libxml2 document, as the class XML reader parses it.
void BM_LibXml2Parse(benchmark::State& AState) {
  (void)XMLText();
  for (auto _ : AState) {
    const QByteArray bytes = XMLText().toUtf8();
    xmlDocPtr doc = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr,
                                  nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) AState.SkipWithError("libxml2 refused the class XML");
    xmlFreeDoc(doc);
  }
}
BENCHMARK(BM_LibXml2Parse)->Unit(benchmark::kMillisecond);

void BM_ClassJSONLoad(benchmark::State& AState) {
  (void)JSONText(); // written outside the timed loop
  for (auto _ : AState) {
    auto loaded = TV_Vorlix::Create<TVClass_BenchItems>();
    loaded->LoadFromClassJSONString(JSONText());
    if (loaded->Count() != TextObjects) AState.SkipWithError("class JSON lost items");
  }
}
BENCHMARK(BM_ClassJSONLoad)->Unit(benchmark::kMillisecond);

void BM_QJsonParse(benchmark::State& AState) {
  (void)JSONText();
  for (auto _ : AState) {
    const QJsonDocument doc = QJsonDocument::fromJson(JSONText().toUtf8());
    if (!doc.isObject()) AState.SkipWithError("QJsonDocument refused the class JSON");
  }
}
BENCHMARK(BM_QJsonParse)->Unit(benchmark::kMillisecond);

// --- Memory of one read

struct TReadMemory {
  double PeakBytes = 0;
  double TreeBytes = 0;
};

template <class TLoad> TReadMemory MeasureReadHere(TLoad ALoad) {
  TVorlixStream stream(StreamBytes());
  BenchMemory::SetCounting(true);
  const std::int64_t before = BenchMemory::Current();
  BenchMemory::ResetPeak();
  std::unique_ptr<TV_Vorlix> loaded = ALoad(stream);
  TReadMemory memory;
  memory.PeakBytes = static_cast<double>(BenchMemory::Peak() - before);
  memory.TreeBytes = static_cast<double>(BenchMemory::Current() - before);
  loaded.reset();
  BenchMemory::SetCounting(false);
  return memory;
}

// Measures in a child process, so that each read starts from the same heap
// (and item pool) as a fresh program with the tree to save in memory; slots
// that earlier reads freed would otherwise hide part of the tree.
template <class TLoad> TReadMemory MeasureRead(TLoad ALoad) {
  (void)StreamBytes();
  int fds[2];
  if (pipe(fds) != 0) return MeasureReadHere(ALoad);
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    const TReadMemory memory = MeasureReadHere(ALoad);
    const bool written = write(fds[1], &memory, sizeof memory) == sizeof memory;
    _exit(written ? 0 : 1);
  }
  close(fds[1]);
  TReadMemory memory;
  const bool complete =
      child > 0 && read(fds[0], &memory, sizeof memory) == static_cast<ssize_t>(sizeof memory);
  close(fds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return complete ? memory : MeasureReadHere(ALoad);
}

} // namespace

std::vector<TBenchRatio> ClassStreamRatios() {
  return {
      {"class stream read, stored structure", "BM_MinimalRead", "BM_ClassStreamReadStored", 0.40},
      {"class stream read, declared classes", "BM_MinimalRead", "BM_ClassStreamReadDeclared", 0.40},
      {"class stream write", "BM_MinimalWrite", "BM_ClassStreamWrite", 0.50},
      {"class XML load (10,000 objects) vs libxml2", "BM_LibXml2Parse", "BM_ClassXMLLoad", 0},
      {"class JSON load (10,000 objects) vs QJsonDocument", "BM_QJsonParse", "BM_ClassJSONLoad", 0},
  };
}

std::vector<TBenchMemoryLine> ClassStreamMemory() {
  const TReadMemory stored = MeasureRead([](TVorlixStream& S) {
    auto loaded = TV_Vorlix::Create<TV_Vorlix>();
    loaded->LoadAbstractVorlixClassFromStream(S, 0, 0, 0);
    return loaded;
  });
  const TReadMemory declared = MeasureRead([](TVorlixStream& S) -> std::unique_ptr<TV_Vorlix> {
    auto loaded = TV_Vorlix::Create<TVClass_BenchItems>();
    loaded->LoadVorlixClassFromStream(S);
    return loaded;
  });
  return {
      {"class stream read, stored structure", stored.PeakBytes, stored.TreeBytes, StreamObjects,
       1.3},
      {"class stream read, declared classes", declared.PeakBytes, declared.TreeBytes,
       StreamObjects, 1.3},
  };
}
