// Older stream objects: the reader's encodings, record registration,
// nested failures and the record collections.
#include "core/older/TSObject.h"
#include "core/VorlixStreams.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

QByteArray Hex(const char* AText) { return QByteArray::fromHex(AText); }

// A record that reads a number and then one nested record.
class TTestNode : public TSObject {
  SOBJECT_CLASS(TTestNode)
public:
  qint32 Value = 0;
  std::unique_ptr<TSObject> Next;
  void Load(TSReader& S) override {
    Value = S.ReadInt32();
    Next = S.Get();
  }
};

// A record kept in sorted collections: its key is its text.
class TTestKeyed : public TSObject {
  SOBJECT_CLASS(TTestKeyed)
public:
  QString Key;
  explicit TTestKeyed(QString AKey = QString()) : Key(std::move(AKey)) {}
  void Load(TSReader& S) override { Key = S.ReadString(); }
};

class TTestKeyedColl : public TSortedByStringColl {
public:
  using TSortedByStringColl::TSortedByStringColl;
  QString KeyOf(const TSObject* AItem) const override {
    return static_cast<const TTestKeyed*>(AItem)->Key;
  }
  int Compare(const QString& A, const QString& B) const override { return QString::compare(A, B); }
};

constexpr quint16 NodeNumber = 60001;
constexpr quint16 KeyedNumber = 60002;

void RegisterTestRecords() {
  static const bool done = [] {
    RegisterSClass<TTestNode>(NodeNumber);
    RegisterSClass<TTestKeyed>(KeyedNumber);
    if (!FindSClass(50)) RegisterSClass<TColl>(50);
    return true;
  }();
  (void)done;
}

class OlderStreams : public ::testing::Test {
protected:
  void SetUp() override { RegisterTestRecords(); }
};

} // namespace

TEST_F(OlderStreams, NumberZeroIsNoRecord) {
  TVorlixStream stream(Hex("0000ffff"));
  TSReader reader(stream);
  EXPECT_EQ(reader.Get(), nullptr);
  EXPECT_EQ(stream.Position(), 2);
}

TEST_F(OlderStreams, RegistrationRefusesAUsedNumber) {
  try {
    RegisterSClass<TTestKeyed>(NodeNumber);
    FAIL() << "a number was registered twice";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.VDError(), 3209);
    EXPECT_EQ(e.Message(), "A class named TTestKeyed already exists.");
  }
  EXPECT_EQ(GetSClass(NodeNumber).ClassName, "TTestNode");
  EXPECT_EQ(FindSClass(60999), nullptr);
  try {
    GetSClass(60999);
    FAIL();
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.Message(), "Class 60999 not found.");
  }
}

TEST_F(OlderStreams, TextsFollowTheStringMode) {
  const struct {
    const char* Name;
    quint8 Mode;
    bool AsMemo;
    const char* Bytes;
    QString Text;
    qint64 Consumed;
  } cases[] = {
      {"mode 3 string", 3, false, "040000006100e400", QString::fromUtf8("aä"), 8},
      {"mode 3 memo", 3, true, "040000006100e400", QString::fromUtf8("aä"), 8},
      {"mode 3 negative count", 3, false, "ffffffff6100", "", 4},
      {"mode 0 string", 0, false, "0200e4f6", QString::fromUtf8("äö"), 4},
      {"mode 0 memo", 0, true, "02000000e4f6", QString::fromUtf8("äö"), 6},
      {"mode 1 string", 1, false, "0200e4f6", QString::fromUtf8("дц"), 4},
      {"mode 2 Cyrillic", 2, false, "0300e4f661", QString::fromUtf8("дцa"), 5},
      {"mode 2 Latin", 2, false, "0300e46162", QString::fromUtf8("äab"), 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TStreamStringModeScope mode(c.Mode);
    TVorlixStream stream(Hex(c.Bytes));
    TSReader reader(stream);
    EXPECT_EQ(reader.ReadZeichenkette(c.AsMemo), c.Text);
    EXPECT_EQ(stream.Position(), c.Consumed);
  }
  EXPECT_EQ(StreamStringMode, 3);
}

TEST_F(OlderStreams, FixedWidthTexts) {
  TVorlixStream stream(Hex("c8616263646566" "00616263646566" "414243000000000000" "41424344"));
  TSReader reader(stream);
  EXPECT_EQ(reader.ReadString6(), "abcdef");
  EXPECT_EQ(reader.ReadString6(), "");
  EXPECT_EQ(stream.Position(), 14);
  EXPECT_EQ(reader.ReadDescriptor(), "ABC");
  EXPECT_EQ(reader.ReadShortDescriptor(), "ABCD");
  EXPECT_EQ(stream.Remaining(), 0);
}

TEST_F(OlderStreams, CyrillicDetection) {
  EXPECT_FALSE(TSReader::IsCyrillicAnsiString(""));
  EXPECT_FALSE(TSReader::IsCyrillicAnsiString(Hex("c0c06162")));
  EXPECT_TRUE(TSReader::IsCyrillicAnsiString(Hex("c0c0c061")));
  EXPECT_TRUE(TSReader::IsCyrillicAnsiString("(RDC)plain"));
}

TEST_F(OlderStreams, StringCollections) {
  TVorlixStream stream(Hex("4500" "03000000" "0100" "62" "0100" "61" "0100" "62" "01"
                           "4600" "02000000" "0100" "62" "0100" "62"));
  TStreamStringModeScope mode(0);
  TSReader reader(stream);
  EXPECT_EQ(reader.ReadStrColl(), QStringList({"a", "b"}));
  EXPECT_EQ(reader.ReadUSStrColl(), QStringList({"b", "b"}));
  TVorlixStream wrongTag(Hex("4700"));
  TSReader wrong(wrongTag);
  EXPECT_THROW(wrong.ReadStrColl(), EVorlixError);
}

TEST_F(OlderStreams, SixByteReals) {
  const struct {
    const char* Bytes;
    double Value;
  } cases[] = {
      {"00ffffffffff", 0.0},
      {"810000000000", 1.0},
      {"810000000080", -1.0},
      {"820000000040", 3.0},
      {"7fabaaaaaa2a", 0.33333333},
  };
  for (const auto& c : cases) {
    TVorlixStream stream(Hex(c.Bytes));
    TSReader reader(stream);
    EXPECT_DOUBLE_EQ(reader.ReadReal(), c.Value) << c.Bytes;
  }
}

TEST_F(OlderStreams, PointsAndRectangles) {
  TVorlixStream stream(Hex("fffe0200" "0100020003000400"));
  TSReader reader(stream);
  EXPECT_EQ(reader.Point16Read(), QPoint(-257, 2));
  const TSRect r = reader.Rect16Read();
  EXPECT_EQ(r, (TSRect{1, 2, 3, 4}));
  EXPECT_EQ(r.ToQRect(), QRect(QPoint(1, 2), QPoint(2, 3)));
}

TEST_F(OlderStreams, RectanglesKeepTheStoredEdgesAtTheIntegerLimits) {
  // Right and bottom at the smallest integer once made the reader overflow.
  TVorlixStream stream(Hex("ffffff7f" "00000080" "00000080" "00000080"
                           "0080" "ff7f" "0080" "0080"));
  TSReader reader(stream);
  const TSRect wide = reader.Rect32Read();
  const qint32 least = std::numeric_limits<qint32>::min();
  EXPECT_EQ(wide, (TSRect{std::numeric_limits<qint32>::max(), least, least, least}));
  EXPECT_EQ(wide.ToQRect(), QRect(QPoint(wide.Left, least), QPoint(least, least)));
  EXPECT_EQ(reader.Rect16Read(), (TSRect{-32768, 32767, -32768, -32768}));
}

TEST_F(OlderStreams, EachNestingLevelOfAFailureAddsOneLine) {
  // Three nested nodes; the innermost one ends inside its number.
  const QByteArray bytes = Hex("61ea" "01000000" "61ea" "02000000" "61ea" "0300");
  TVorlixStream stream(bytes);
  try {
    stream.Get();
    FAIL() << "a truncated record was read";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.VDError(), 2000);
    EXPECT_EQ(e.Errors(), QStringList({"Stream read error.",
                                       "The file has an internal error (bad block).",
                                       "The file has an internal error (bad block).",
                                       "The file has an internal error (bad block)."}));
    EXPECT_EQ(e.ErrorCategorie(), TVorlixErrorCategorie::EC_IOError);
  }
}

TEST_F(OlderStreams, HostileCountsAndDepthGiveErrors) {
  // A collection claiming two billion items in a few bytes.
  TVorlixStream huge(Hex("3200" "ffffff7f" "0000"));
  EXPECT_THROW(huge.Get(), EVorlixError);
  // Nodes nested far deeper than any file.
  QByteArray deep;
  for (int i = 0; i < 5000; ++i) deep += Hex("61ea00000000");
  TVorlixStream nested(deep);
  EXPECT_THROW(nested.Get(), EVorlixError);
}

TEST_F(OlderStreams, SortedCollections) {
  TTestKeyedColl unique(false);
  EXPECT_TRUE(unique.Insert(std::make_unique<TTestKeyed>("b")));
  EXPECT_TRUE(unique.Insert(std::make_unique<TTestKeyed>("a")));
  EXPECT_FALSE(unique.Insert(std::make_unique<TTestKeyed>("b"))); // refused and freed
  EXPECT_EQ(unique.Count(), 2);
  TTestKeyed other("b");
  EXPECT_EQ(unique.IndexOf(&other), 1); // an equal key counts without duplicates

  TTestKeyedColl dups(true);
  dups.Insert(std::make_unique<TTestKeyed>("b"));
  auto second = std::make_unique<TTestKeyed>("b");
  TTestKeyed* secondRaw = second.get();
  dups.Insert(std::move(second));
  EXPECT_EQ(dups.At(0), secondRaw); // goes before the equal one
  EXPECT_EQ(dups.IndexOf(&other), -1);
  EXPECT_EQ(dups.IndexOf(secondRaw), 0);
  qint32 index = -1;
  EXPECT_FALSE(dups.Search("c", index));
  EXPECT_EQ(index, 2);
}

TEST_F(OlderStreams, SortedCollectionLoadKeepsStoredOrder) {
  TVorlixStream stream(Hex("02000000" "62ea" "020000006200" "62ea" "020000006100" "01"));
  TSReader reader(stream);
  TTestKeyedColl coll(false);
  coll.Load(reader);
  ASSERT_EQ(coll.Count(), 2);
  EXPECT_EQ(static_cast<TTestKeyed*>(coll.At(0))->Key, "b");
  EXPECT_TRUE(coll.AllowDups());
}

TEST_F(OlderStreams, AssignCollKeepsOneOwner) {
  TColl source;
  source.Insert(std::make_unique<TTestKeyed>("x"));
  TSObject* item = source.At(0);
  TColl target;
  target.AssignColl(source);
  EXPECT_EQ(target.At(0), item);
  EXPECT_EQ(source.Count(), 0);
  EXPECT_THROW(source.At(0), EArgumentOutOfRangeException);
}
