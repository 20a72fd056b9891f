// The class stream: byte layout, identity header, file loads and damaged input.
#include "core/older/TSObject.h"
#include "core/TV_OBJ.h"
#include "util/VorlixError.h"
#include "util/VorlixRegistry.h"

#include "VorlixTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

class TVClass_StreamSample : public TV_Vorlix {
  VORLIX_CLASS(TVClass_StreamSample, TV_Vorlix)
};
VORLIX_IMPLEMENT_STAND_IN(TVClass_StreamSample, TV_Vorlix, "TVClass_GrfExpPoints", {
  // ident  type                       default  JSON key
  {1,       VType<TV_PropertyByte>,    0,       "Flag"},
  {2,       VType<TV_PropertyString>,  "",      "Text"},
})

// Every property class once, and a child.
class TVClass_StreamAll : public TV_Vorlix {
  VORLIX_CLASS(TVClass_StreamAll, TV_Vorlix)
};
VORLIX_IMPLEMENT_CLASS(TVClass_StreamAll, TV_Vorlix, {
  // ident  type                         default  JSON key
  {1,       VType<TV_PropertyString>,    "",      "S"},
  {2,       VType<TV_PropertyByte>,      0,       "B"},
  {3,       VType<TV_PropertyInt16>,     0,       "I16"},
  {4,       VType<TV_PropertyInt32>,     0,       "I32"},
  {5,       VType<TV_PropertyWord16>,    0,       "W16"},
  {6,       VType<TV_PropertyWord32>,    0,       "W32"},
  {7,       VType<TV_PropertyReal>,      0.0,     "R"},
  {8,       VType<TV_PropertyDateTime>,  {},      "DT"},
  {9,       VType<TV_PropertyStream>,    {},      "BS"},
  {10,      VType<TV_PropertyMemo>,      "",      "M"},
  {11,      VType<TV_PropertyTime>,      {},      "T"},
  {12,      VType<TV_PropertyUInt64>,    {},      "U64"},
  {13,      VType<TVClass_StreamSample>, {},      "Child"},
})

// A class whose files carry the identity header of the system configuration.
class TVClass_StreamWithHeader : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_StreamWithHeader, TV_Vorlix)
public:
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override {
    AOldStreamClassID = 2049;
    return StmIdf(QStringLiteral("Vorlix-SystemConfig"));
  }
};
VORLIX_IMPLEMENT_CLASS(TVClass_StreamWithHeader, TV_Vorlix, {
  {1, VType<TV_PropertyString>, "", "Name"},
})

void RegisterStreamClasses() {
  static const bool done = [] {
    // The worked example stores its object under 150, a number of the class-id
    // tables whose class is not built yet.
    VorlixClassRegistry().BindVorlixClass(&TVClass_StreamSample::StaticClass());
    RegisterVorlixClass(&TVClass_StreamAll::StaticClass(), 1911);
    RegisterVorlixClass(&TVClass_StreamWithHeader::StaticClass(), 1912);
    return true;
  }();
  (void)done;
}

QByteArray Hex(const char* AText) { return QByteArray::fromHex(AText); }

QByteArray Save(TV_Vorlix& AObject) {
  TVorlixStream stream;
  AObject.SaveVorlixClassToStream(stream);
  return stream.Data();
}

EVorlixError CatchVorlixError(const std::function<void()>& ACall) {
  try {
    ACall();
  } catch (const EVorlixError& e) {
    return e;
  }
  ADD_FAILURE() << "no EVorlixError was raised";
  return EVorlixError::CreateStr("none");
}

class ClassStream : public ::testing::Test {
protected:
  void SetUp() override { RegisterStreamClasses(); }
};

const char* const WorkedExample = "010096000200000003010102020400000061006200";

} // namespace

TEST_F(ClassStream, WorkedExampleIsByteExactBothWays) {
  auto sample = TV_Vorlix::Create<TVClass_StreamSample>();
  sample->SetPVByte(1, 1);
  sample->SetPVString(2, "ab");
  EXPECT_EQ(Save(*sample).toHex(), QByteArray(WorkedExample));

  auto loaded = TV_Vorlix::Create<TVClass_StreamSample>();
  TVorlixStream stream(Hex(WorkedExample));
  loaded->LoadVorlixClassFromStream(stream);
  EXPECT_EQ(loaded->GetPVByte(1), 1);
  EXPECT_EQ(loaded->GetPVString(2), "ab");
  EXPECT_EQ(stream.Position(), 21);
}

TEST_F(ClassStream, EmptyObjectIsEightBytes) {
  auto empty = TV_Vorlix::Create<TV_Vorlix>();
  empty->SetIdent(7);
  EXPECT_EQ(Save(*empty).toHex(), QByteArray("0107010000000000"));
}

TEST_F(ClassStream, EveryPropertyTypeRoundTrips) {
  auto all = TV_Vorlix::Create<TVClass_StreamAll>();
  all->SetPVString(1, QString::fromUtf8("Ton, schluffig – Ωmega"));
  all->SetPVByte(2, 255);
  all->SetPVInt16(3, -32768);
  all->SetPVInt32(4, -2000000000);
  all->SetPVWord16(5, 65535);
  all->SetPVWord32(6, 4000000000u);
  all->SetPVReal(7, -1.25e-7);
  all->SetPVTDateTime(8, 44196.5);
  all->PrepareStreamProperty(9);
  all->GetStreamProperty(9)->Write(QByteArray("\x00\xff\x10", 3));
  all->SetPVString(10, "line 1\r\nline 2");
  all->SetPVTTime(11, 0.75);
  all->SetPVUInt64(12, 18446744073709551615ULL);
  all->GetChild<TVClass_StreamSample>(13)->SetPVString(2, "child");

  const QByteArray bytes = Save(*all);
  auto copy = TV_Vorlix::Create<TVClass_StreamAll>();
  TVorlixStream stream(bytes);
  copy->LoadVorlixClassFromStream(stream);
  EXPECT_TRUE(copy->Compare_ClassIdenticalWith(all.get()));
  EXPECT_EQ(copy->GetPVUInt64(12), 18446744073709551615ULL);
  EXPECT_EQ(static_cast<TV_PropertyStream*>(copy->GetObject(9))->Bytes(), QByteArray("\x00\xff\x10", 3));
  EXPECT_EQ(Save(*copy), bytes);

  // Type codes as the table gives them, in declaration order.
  const quint8 codes[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 1};
  for (int i = 0; i < 13; ++i) {
    TV_Object* item = all->At(i);
    const quint8 code = item->Is<TV_Property>() ? static_cast<TV_Property*>(item)->StreamTypeCode() : 1;
    EXPECT_EQ(code, codes[i]) << i;
  }
}

TEST_F(ClassStream, StoredTimeAndUInt64ReadIntoTheirClasses) {
  // A shadow keeps the stored classes: code 12 a time, code 14 an unsigned 64-bit.
  const QByteArray bytes = Hex("0100010002000000"
                               "0c01000000000000e03f"
                               "0e02ffffffffffffffff");
  auto abstract = TV_Vorlix::Create<TV_Vorlix>();
  TVorlixStream stream(bytes);
  abstract->LoadAbstractVorlixClassFromStream(stream, 0, 0, 0);
  ASSERT_EQ(abstract->Count(), 2);
  EXPECT_TRUE(abstract->At(0)->Is<TV_PropertyTime>());
  EXPECT_DOUBLE_EQ(abstract->GetPVTTime(1), 0.5);
  EXPECT_TRUE(abstract->At(1)->Is<TV_PropertyUInt64>());
}

TEST_F(ClassStream, DamagedRecordsRaiseBadBlock) {
  const struct {
    const char* Name;
    const char* Bytes;
  } cases[] = {
      {"type code 13", "01009600010000000d0100"},
      {"type code 0", "0100960001000000000100"},
      {"not an object record", "02009600000000"},
      {"huge item count", "01009600ffffff7f0301"},
      {"string longer than the data", "0100960001000000020210000000610062"},
      {"stream longer than the data", "01009600010000000a01ffffff7f00"},
      {"truncated header", "0100"},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto sample = TV_Vorlix::Create<TVClass_StreamSample>();
    sample->SetPVString(2, "kept");
    TVorlixStream stream(Hex(c.Bytes));
    EXPECT_THROW(sample->LoadVorlixClassFromStream(stream), Exception);
    EXPECT_EQ(sample->GetPVString(2), "kept"); // failed before re-declaration
  }
  auto sample = TV_Vorlix::Create<TVClass_StreamSample>();
  TVorlixStream stream(Hex("01009600010000000d0100"));
  EXPECT_EQ(CatchVorlixError([&] { sample->LoadVorlixClassFromStream(stream); }).VDError(), 1631);
}

TEST_F(ClassStream, DeepNestingIsRefused) {
  QByteArray bytes;
  for (int i = 0; i < 100000; ++i) bytes += Hex("0101010001000000");
  auto sample = TV_Vorlix::Create<TV_Vorlix>();
  TVorlixStream stream(bytes);
  EXPECT_THROW(sample->LoadVorlixClassFromStream(stream), EVorlixError);
}

TEST_F(ClassStream, IdentityHeaderLayout) {
  auto object = TV_Vorlix::Create<TVClass_StreamWithHeader>();
  object->SetPVString(1, "x");
  const QByteArray bytes = Save(*object);
  // 2049, 19 characters "Vorlix-SystemConfig", version 1.0, then the object record.
  EXPECT_EQ(bytes.left(25).toHex(), (QByteArray("0108") + "1300" +
                                     QByteArray("Vorlix-SystemConfig").toHex() + "0100"));
  EXPECT_EQ(bytes.at(25), 1);

  auto back = TV_Vorlix::Create<TVClass_StreamWithHeader>();
  TVorlixStream stream(bytes);
  EXPECT_EQ(stream.CheckStream(StmIdf("Vorlix-SystemConfig")).VHi, 1);
  back->LoadVorlixClassFromStream(stream);
  EXPECT_EQ(back->GetPVString(1), "x");

  // Data written without a header does not load into a class with one: the
  // header reader takes the object record for a header.
  auto plain = TV_Vorlix::Create<TVClass_StreamSample>();
  TVorlixStream noHeader(Save(*plain));
  EXPECT_THROW(back->LoadVorlixClassFromStream(noHeader), Exception);
  EXPECT_EQ(back->GetPVString(1), "x");
}

TEST_F(ClassStream, CheckStreamComparesIdentityAndVersion) {
  const TSTMIdf& idf = StmIdf("Vorlix-SystemConfig"); // supported 1.0
  auto header = [](const QByteArray& AId, quint8 AHi, quint8 ALo) {
    QByteArray bytes = Hex("0000");
    bytes += char(AId.size());
    bytes += char(0);
    bytes += AId;
    bytes += char(AHi);
    bytes += char(ALo);
    return bytes + Hex("0100010000000000");
  };
  const struct {
    const char* Name;
    QByteArray Bytes;
    int Error;
  } cases[] = {
      {"same", header("Vorlix-SystemConfig", 1, 0), 0},
      {"older", header("Vorlix-SystemConfig", 0, 9), 0},
      {"other case", header("VORLIX-SYSTEMCONFIG", 1, 0), 1633},
      {"other identity", header("Vorlix-SystemConfiX", 1, 0), 1633},
      {"newer minor", header("Vorlix-SystemConfig", 1, 1), 1627},
      {"newer major", header("Vorlix-SystemConfig", 2, 0), 1627},
      {"too short", Hex("00001300566f72"), 1633},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TVorlixStream stream(c.Bytes);
    if (c.Error == 0) {
      EXPECT_NO_THROW(stream.CheckStream(idf));
      EXPECT_TRUE(stream.HasCorrectHeader(idf));
    } else {
      const EVorlixError e = CatchVorlixError([&] { stream.CheckStream(idf); });
      EXPECT_EQ(e.VDError(), c.Error);
      if (c.Error == 1627) {
        EXPECT_TRUE(e.Message().contains("higher than 1.0"));
      }
    }
    EXPECT_EQ(stream.Position(), 0);
  }
}

TEST_F(ClassStream, FileLoadsNameTheFileAndKeepTheFirstErrorNumber) {
  QTemporaryDir dir;
  const QString good = dir.filePath("good.set");
  auto object = TV_Vorlix::Create<TVClass_StreamWithHeader>();
  object->SetPVString(1, "stored");
  object->SaveVorlixClassToFile(good);
  auto loaded = TV_Vorlix::Create<TVClass_StreamWithHeader>();
  loaded->LoadVorlixClassFromFile(good, true);
  EXPECT_EQ(loaded->GetPVString(1), "stored");

  auto writeFile = [&](const QString& AName, QByteArray ABytes) {
    QFile file(dir.filePath(AName));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ABytes);
    return file.fileName();
  };
  QByteArray newer = Save(*object);
  newer[23] = 2; // major version 2 of a kind supported up to 1.0
  QByteArray damaged = Save(*object);
  damaged[25] = 9; // no object record
  const struct {
    const char* Name;
    QString File;
    bool CheckHeader;
    int Error;
    int Lines;
  } cases[] = {
      {"missing", dir.filePath("missing.set"), true, 3692, 2},
      {"newer", writeFile("newer.set", newer), true, 1627, 3},
      {"newer, header not checked", writeFile("newer2.set", newer), false, 0, 0},
      {"damaged", writeFile("damaged.set", damaged), true, 1631, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto target = TV_Vorlix::Create<TVClass_StreamWithHeader>();
    if (c.Error == 0) {
      EXPECT_NO_THROW(target->LoadVorlixClassFromFile(c.File, c.CheckHeader));
      EXPECT_EQ(target->GetPVString(1), "stored");
      continue;
    }
    const EVorlixError e = CatchVorlixError([&] { target->LoadVorlixClassFromFile(c.File, c.CheckHeader); });
    EXPECT_EQ(e.VDError(), c.Error);
    EXPECT_EQ(e.Errors().size(), c.Lines);
    EXPECT_EQ(e.Errors().last(), QString("Unable to open file %1.").arg(c.File));
  }
}

TEST_F(ClassStream, AbstractLoadKeepsTheStoredStructure) {
  auto object = TV_Vorlix::Create<TVClass_StreamAll>();
  TVorlixStream stream(Save(*object));
  auto abstract = TV_Vorlix::Create<TV_Vorlix>();
  abstract->LoadAbstractVorlixClassFromStream(stream, 0, 0, 0);
  EXPECT_EQ(abstract->Count(), 13);
  auto* child = abstract->At(12);
  ASSERT_TRUE(child->Is<TV_VorlixLoaded>());
  EXPECT_EQ(static_cast<TV_VorlixLoaded*>(child)->LoadedVorlixClassID, 150);
  // A loaded tree writes back the class numbers it was read with.
  TVorlixStream again;
  TSWriter writer(again);
  abstract->At(12)->TVStore(writer);
  EXPECT_EQ(again.Data().mid(2, 2).toHex(), QByteArray("9600"));

  // Header versions are compared part by part: 3.0 is below a minimum of 2.5.
  auto withHeader = TV_Vorlix::Create<TVClass_StreamWithHeader>();
  QByteArray bytes = Save(*withHeader);
  bytes[23] = 3;
  TVorlixStream headerStream(bytes);
  EXPECT_EQ(CatchVorlixError([&] {
              abstract->LoadAbstractVorlixClassFromStream(headerStream, 2049, 2, 5);
            }).VDError(),
            1631);
  headerStream.SetPosition(0);
  EXPECT_NO_THROW(abstract->LoadAbstractVorlixClassFromStream(headerStream, 2049, 2, 0));
  headerStream.SetPosition(0);
  EXPECT_THROW(abstract->LoadAbstractVorlixClassFromStream(headerStream, 2050, 0, 0), EVorlixError);
}

TEST_F(ClassStream, RegistryValuesAndStrings) {
  QTemporaryDir dir;
  RegSetStoreFolder(dir.path());
  auto sample = TV_Vorlix::Create<TVClass_StreamSample>();
  sample->SetPVString(2, "from the registry");
  sample->SaveVorlixClassToStreamRegistry("", "Test\\", "Sample");
  auto back = TV_Vorlix::Create<TVClass_StreamSample>();
  EXPECT_TRUE(back->LoadVorlixClassFromStreamRegistry("", "Test\\", "Sample"));
  EXPECT_EQ(back->GetPVString(2), "from the registry");
  EXPECT_FALSE(back->LoadVorlixClassFromStreamRegistry("", "Test\\", "Missing"));
  EXPECT_EQ(back->GetPVString(2), "from the registry");
  RegSetStoreFolder(QString());

  // Bytes held one per character come back unchanged, whatever their value.
  sample->SetPVString(2, QString::fromUtf8("€ and ÿ"));
  const QByteArray bytes = Save(*sample);
  TVorlixStream held(bytes);
  EXPECT_TRUE(back->LoadVorlixClassFromString(held.ReadSingleAnsiString()));
  EXPECT_EQ(back->GetPVString(2), QString::fromUtf8("€ and ÿ"));
  EXPECT_FALSE(back->LoadVorlixClassFromString(QString()));
}

TEST_F(ClassStream, SingleByteTextsOfEarlierVersions) {
  // String mode 0: a 16-bit count and 8-bit characters in the code page.
  const QByteArray bytes = Hex("01009600010000000202" "0300" "e4f6fc");
  auto sample = TV_Vorlix::Create<TVClass_StreamSample>();
  {
    TStreamStringModeScope mode(0);
    TVorlixStream stream(bytes);
    sample->LoadVorlixClassFromStream(stream);
  }
  EXPECT_EQ(StreamStringMode, 3);
  EXPECT_EQ(sample->GetPVString(2), QString::fromUtf8("äöü"));
  // The raw bytes can be read again as Cyrillic.
  auto abstract = TV_Vorlix::Create<TV_Vorlix>();
  {
    TStreamStringModeScope mode(0);
    TVorlixStream stream(bytes);
    abstract->LoadAbstractVorlixClassFromStream(stream, 0, 0, 0);
  }
  abstract->PropertyValue2Cyrillic(2);
  EXPECT_EQ(abstract->GetPVString(2), QString::fromUtf8("дць"));
}

TEST_F(ClassStream, SingleAnsiStringsRoundTrip) {
  TVorlixStream stream;
  stream.WriteSingleAnsiString("abc");
  EXPECT_EQ(stream.Size(), 3);
  stream.SetPosition(0);
  EXPECT_EQ(stream.ReadSingleAnsiString(), "abc");
}

// A class stream held as a system code-page text (ReadSingleAnsiString) loads
// back with every byte value, including those the code page leaves undefined.
TEST_F(ClassStream, StringLoadKeepsEveryByte) {
  QByteArray all(256, 0);
  for (int b = 0; b < 256; ++b) all[b] = static_cast<char>(b);
  auto sample = TV_Vorlix::Create<TVClass_StreamAll>();
  sample->SetStreamProperty(9, std::make_unique<TVorlixStream>(all));
  sample->SetPVString(1, QString::fromUtf8("\u0080\u20ac\u00ff"));
  const QByteArray bytes = Save(*sample);

  TVorlixStream held(bytes);
  const QString text = held.ReadSingleAnsiString();
  ASSERT_EQ(text.size(), bytes.size());
  auto back = TV_Vorlix::Create<TVClass_StreamAll>();
  ASSERT_TRUE(back->LoadVorlixClassFromString(text));
  ASSERT_NE(back->GetStreamProperty(9), nullptr);
  EXPECT_EQ(back->GetStreamProperty(9)->Data(), all);
  EXPECT_EQ(back->GetPVString(1), QString::fromUtf8("\u0080\u20ac\u00ff"));
  EXPECT_EQ(Save(*back), bytes);
}
