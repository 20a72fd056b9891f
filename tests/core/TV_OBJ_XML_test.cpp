// Class XML: attribute names and value texts, reading back, the search for
// the object's element, damaged and hostile input, and user XML.
#include "core/TV_OBJ.h"
#include "core/VorlixIDList.h"
#include "core/VorlixStringList.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"

#include "VorlixTestSupport.h"

#include <gtest/gtest.h>

#include <libxml/tree.h>

#include <cmath>
#include <functional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

class TVClass_XmlChild : public TV_Vorlix {
  VORLIX_CLASS(TVClass_XmlChild, TV_Vorlix)
};
// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_XmlChild, TV_Vorlix, {
  // ident  type                       default  JSON key
  {1,       VType<TV_PropertyString>,  "",      "Name"},
})

// Every property class once, a child, and an identifier above 99.
class TVClass_XmlAll : public TV_Vorlix {
  VORLIX_CLASS(TVClass_XmlAll, TV_Vorlix)
};
VORLIX_IMPLEMENT_CLASS(TVClass_XmlAll, TV_Vorlix, {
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
  {13,      VType<TVClass_XmlChild>,     {},      "Child"},
  {120,     VType<TV_PropertyString>,    "dflt",  "High"},
})

// Declared out of identifier order.
class TVClass_XmlOrder : public TV_Vorlix {
  VORLIX_CLASS(TVClass_XmlOrder, TV_Vorlix)
};
VORLIX_IMPLEMENT_CLASS(TVClass_XmlOrder, TV_Vorlix, {
  {2,       VType<TV_PropertyString>,    "",      "Second"},
  {1,       VType<TV_PropertyString>,    "",      "First"},
})

class TVClass_XmlIDs : public TV_Vorlix {
  VORLIX_CLASS(TVClass_XmlIDs, TV_Vorlix)
};
VORLIX_IMPLEMENT_CLASS(TVClass_XmlIDs, TV_Vorlix, {
  {1,       VType<TVClass_IDList>,       {},      "IDs"},
})
// clang-format on

// A renamed class keeps its old name in stored texts.
class TVClass_OstrelO_Foundation : public TV_Vorlix {
  VORLIX_CLASS(TVClass_OstrelO_Foundation, TV_Vorlix)
};
VORLIX_IMPLEMENT_CLASS(TVClass_OstrelO_Foundation, TV_Vorlix, {})

// Writes its own user XML element.
class TVClass_XmlUser : public TV_Vorlix {
  VORLIX_CLASS(TVClass_XmlUser, TV_Vorlix)
public:
  xmlNode* TVStoreXML(xmlNode* AParentNode) override {
    xmlNode* node = xmlNewChild(AParentNode, nullptr, BAD_CAST "Borehole", nullptr);
    xmlNewProp(node, BAD_CAST "Name", BAD_CAST GetPVString(1).toUtf8().constData());
    TVStoreXMLCollection(node);
    return node;
  }
};
VORLIX_IMPLEMENT_CLASS(TVClass_XmlUser, TV_Vorlix, {{1, VType<TV_PropertyString>, "", "Name"}})

EVorlixError CatchVorlixError(const std::function<void()>& ACall) {
  try {
    ACall();
  } catch (const EVorlixError& e) {
    return e;
  }
  ADD_FAILURE() << "no EVorlixError raised";
  return EVorlixError::CreateStr(QString());
}

QString Document(const QString& ABody) {
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + ABody;
}

double At(int AYear, int AMonth, int ADay, int AHour, int AMinute, int ASecond, int AMilliSecond) {
  double date = 0, time = 0;
  EXPECT_TRUE(TryEncodeDate(AYear, AMonth, ADay, date));
  EXPECT_TRUE(TryEncodeTime(AHour, AMinute, ASecond, AMilliSecond, time));
  return ComposeDateTime(date, time);
}

class ClassXML : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureRegistered(&TVClass_XmlChild::StaticClass(), 1921);
    EnsureRegistered(&TVClass_XmlAll::StaticClass(), 1922);
    EnsureRegistered(&TVClass_XmlOrder::StaticClass(), 1923);
    EnsureRegistered(&TVClass_XmlIDs::StaticClass(), 1924);
  }
};

TEST_F(ClassXML, WorkedExampleWritesTheCollectionDocument) {
  auto collection = TV_Vorlix::CreateRoot<TVClass_VorlixCollection>();
  collection->BuildStringCollection({QStringLiteral("a"), QStringLiteral("b")});
  EXPECT_EQ(collection->SaveToClassXMLString(),
            Document(QStringLiteral("<VorlixClass Version=\"1.0\">\n"
                                    "  <VorlixCollection>\n"
                                    "    <String P01ST=\"a\"/>\n"
                                    "    <String P01ST=\"b\"/>\n"
                                    "  </VorlixCollection>\n"
                                    "</VorlixClass>\n")));
}

TEST_F(ClassXML, ElementIsFoundAnywhereAndItemsGetSortPositions) {
  auto collection = TV_Vorlix::CreateRoot<TVClass_VorlixCollection>();
  collection->LoadFromClassXMLString(Document(
      QStringLiteral("<Other><Deeper x=\"1\"><vorlixcollection>"
                     "<String P01ST=\"a\"/><Unknown P01ST=\"z\"><String P01ST=\"q\"/></Unknown>"
                     "<String P01ST=\"b\"/></vorlixcollection></Deeper></Other>")));
  ASSERT_EQ(collection->Count(), 2);
  EXPECT_EQ(collection->CollectionItemClass(0)->GetPVString(1), QStringLiteral("a"));
  EXPECT_EQ(collection->CollectionItemClass(1)->GetPVString(1), QStringLiteral("b"));
  EXPECT_EQ(collection->CollectionItemClass(0)->SortID, 1);
  EXPECT_EQ(collection->CollectionItemClass(1)->SortID, 2);
}

TEST_F(ClassXML, ValueTextsFollowTheirTypeTags) {
  auto object = TV_Vorlix::CreateRoot<TVClass_XmlAll>();
  object->SetPVString(1, QStringLiteral("x & <y>"));
  object->SetPVByte(2, 200);
  object->SetPVInt16(3, -5);
  object->SetPVInt32(4, -2000000000);
  object->SetPVWord16(5, 65535);
  object->SetPVWord32(6, 4000000000u);
  object->SetPVReal(7, 2.5);
  object->SetPVTDateTime(8, At(2021, 3, 3, 14, 5, 9, 7));
  object->SetStreamProperty(9, NewVorlixStream(QByteArray("abc")));
  object->SetPVTTime(11, At(1899, 12, 30, 14, 5, 9, 7));
  object->SetPVUInt64(12, 18000000000000000000ull);
  object->GetChild<TVClass_XmlChild>(13)->SetPVString(1, QStringLiteral("c"));
  const QString xml = object->SaveToClassXMLString();

  const struct {
    const char* Attribute;
  } expected[] = {
      {"P01ST=\"x &amp; &lt;y&gt;\""},
      {"P02BY=\"200\""},
      {"P03IS=\"-5\""},
      {"P04IL=\"-2000000000\""},
      {"P05WS=\"65535\""},
      {"P06WL=\"4000000000\""},
      {"P07FL=\"2.5\""},
      {"P08DT=\"03.03.2021 14:05:09:007\""},
      {"P09BS=\"0\""},
      {"P10ME=\"\""},
      {"P11TI=\"14:05:09:007\""},
      {"P12W6=\"18000000000000000000\""},
      {"<XmlChild ID=\"13\" P01ST=\"c\"/>"},
      {"P120ST=\"dflt\""},
  };
  for (const auto& row : expected)
    EXPECT_TRUE(xml.contains(QLatin1String(row.Attribute))) << row.Attribute << "\n"
                                                            << xml.toStdString();
  EXPECT_TRUE(xml.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
  EXPECT_TRUE(xml.contains(QLatin1String("<XmlAll P01ST=")));
}

TEST_F(ClassXML, RealsAreWrittenWithoutExponent) {
  const struct {
    double Value;
    const char* Text;
  } cases[] = {
      {1e-5, "0.00001"},
      {2.5, "2.5"},
      {-0.125, "-0.125"},
      {1234567.5, "1234567.5"},
      {1e20, "100000000000000000000"},
      {1.0 / 3.0, "0.333333333333"},
      {std::nan(""), ""},
  };
  auto object = TV_Vorlix::CreateRoot<TVClass_XmlAll>();
  for (const auto& row : cases) {
    object->SetPVReal(7, row.Value);
    EXPECT_TRUE(object->SaveToClassXMLString().contains(
        QStringLiteral("P07FL=\"%1\"").arg(QLatin1String(row.Text))))
        << row.Text;
  }
}

TEST_F(ClassXML, EmptyDateTimeIsWrittenEmptyAndReadAsZero) {
  auto object = TV_Vorlix::CreateRoot<TVClass_XmlAll>();
  object->SetPVTDateTime(8, 0.0);
  const QString xml = object->SaveToClassXMLString();
  EXPECT_TRUE(xml.contains(QLatin1String("P08DT=\"\"")));
  object->SetPVTDateTime(8, 500.25);
  object->LoadFromClassXMLString(xml);
  EXPECT_EQ(object->GetPVTDateTime(8), 0.0);
}

TEST_F(ClassXML, EveryPropertyTypeRoundTrips) {
  auto object = TV_Vorlix::CreateRoot<TVClass_XmlAll>();
  object->SetPVString(1, QStringLiteral("a\r\nb \"q\" ü"));
  object->SetPVByte(2, 7);
  object->SetPVInt16(3, -32768);
  object->SetPVInt32(4, 123456789);
  object->SetPVWord16(5, 40000);
  object->SetPVWord32(6, 4294967295u);
  object->SetPVReal(7, 0.1);
  object->SetPVTDateTime(8, At(1999, 12, 31, 23, 59, 58, 999));
  object->SetStreamProperty(9, NewVorlixStream(QByteArray("abc")));
  object->SetPVString(10, QStringLiteral("memo\nline"));
  object->SetPVTTime(11, At(1899, 12, 30, 8, 30, 0, 250));
  object->SetPVUInt64(12, 18000000000000000001ull);
  object->GetChild<TVClass_XmlChild>(13)->SetPVString(1, QStringLiteral("child"));
  object->SetPVString(120, QStringLiteral("high"));

  auto loaded = TV_Vorlix::CreateRoot<TVClass_XmlAll>();
  loaded->LoadFromClassXMLString(object->SaveToClassXMLString());
  EXPECT_EQ(loaded->GetPVString(1), QStringLiteral("a\r\nb \"q\" ü"));
  EXPECT_EQ(loaded->GetPVByte(2), 7);
  EXPECT_EQ(loaded->GetPVInt16(3), -32768);
  EXPECT_EQ(loaded->GetPVInt32(4), 123456789);
  EXPECT_EQ(loaded->GetPVWord16(5), 40000);
  EXPECT_EQ(loaded->GetPVWord32(6), 4294967295u);
  EXPECT_EQ(loaded->GetPVReal(7), 0.1);
  EXPECT_EQ(loaded->GetPVTDateTime(8), object->GetPVTDateTime(8));
  // A stream's content does not travel in class XML: the declared default stays.
  EXPECT_EQ(loaded->GetStreamProperty(9), nullptr);
  EXPECT_EQ(loaded->GetPVString(10), QStringLiteral("memo\nline"));
  EXPECT_EQ(loaded->GetPVTTime(11), object->GetPVTTime(11));
  EXPECT_EQ(loaded->GetPVUInt64(12), 18000000000000000001ull);
  EXPECT_EQ(loaded->GetChild<TVClass_XmlChild>(13)->GetPVString(1), QStringLiteral("child"));
  // Identifiers of 100 and above are written with three digits and read back.
  EXPECT_EQ(loaded->GetPVString(120), QStringLiteral("high"));
}

TEST_F(ClassXML, EveryLineBreakOfAStringBecomesCrLf) {
  const struct {
    const char* Encoded;
    const char* Expected;
  } cases[] = {
      {"a&#13;&#10;b", "a\r\nb"}, {"a&#10;b", "a\r\nb"},
      {"a&#13;b", "a\r\nb"},      {"&#10;&#13;&#10;&#13;", "\r\n\r\n\r\n"},
      {"plain", "plain"},
  };
  auto object = TV_Vorlix::CreateRoot<TVClass_XmlChild>();
  for (const auto& row : cases) {
    object->LoadFromClassXMLString(
        Document(QStringLiteral("<VorlixClass><XmlChild P01ST=\"%1\"/></VorlixClass>")
                     .arg(QLatin1String(row.Encoded))));
    EXPECT_EQ(object->GetPVString(1), QLatin1String(row.Expected)) << row.Encoded;
  }
}

TEST_F(ClassXML, ItemsAreWrittenInIdentifierOrder) {
  auto object = TV_Vorlix::CreateRoot<TVClass_XmlOrder>();
  ASSERT_EQ(object->At(0)->Ident(), 2);
  const QString xml = object->SaveToClassXMLString();
  EXPECT_LT(xml.indexOf(QLatin1String("P01ST")), xml.indexOf(QLatin1String("P02ST")));
  EXPECT_EQ(object->At(0)->Ident(), 2) << "the object's own list is not sorted";
}

TEST_F(ClassXML, DateAndTimeTextsAreReadByPosition) {
  const struct {
    const char* Text;
    double Expected;
  } cases[] = {
      {"03.03.2021 14:05:09:007", At(2021, 3, 3, 14, 5, 9, 7)},
      {"03.03.2021", At(2021, 3, 3, 0, 0, 0, 0)},
      {"03.03.2021 14:xx:09:007", At(2021, 3, 3, 14, 0, 9, 7)},
      {"", 0.0},
  };
  auto object = TV_Vorlix::CreateRoot<TVClass_XmlAll>();
  for (const auto& row : cases) {
    object->LoadFromClassXMLString(
        Document(QStringLiteral("<XmlAll P08DT=\"%1\"/>").arg(QLatin1String(row.Text))));
    EXPECT_DOUBLE_EQ(object->GetPVTDateTime(8), row.Expected) << row.Text;
  }
  object->LoadFromClassXMLString(Document(QStringLiteral("<XmlAll P11TI=\"08:30:00:250\"/>")));
  EXPECT_DOUBLE_EQ(object->GetPVTTime(11), At(1899, 12, 30, 8, 30, 0, 250));
}

TEST_F(ClassXML, ReadingIgnoresUnknownNamesAndKeepsDefaults) {
  auto object = TV_Vorlix::CreateRoot<TVClass_XmlAll>();
  object->SetPVInt32(4, 99);
  object->LoadFromClassXMLString(Document(
      QStringLiteral("<XmlAll ID=\"x\" P04IL=\"12\" P07FL=\"2,5\" Q01ST=\"no\" PxxST=\"no\" "
                     "P02ZZ=\"9\" p03IS=\"9\">"
                     "<NoSuchClass P01ST=\"x\"/><XmlChild ID=\"13\" P01ST=\"kid\"/></XmlAll>")));
  EXPECT_EQ(object->GetPVInt32(4), 12);
  EXPECT_EQ(object->GetPVReal(7), 2.5);
  EXPECT_EQ(object->GetPVByte(2), 0);
  EXPECT_EQ(object->GetPVInt16(3), 0);
  EXPECT_EQ(object->GetPVString(120), QStringLiteral("dflt"));
  EXPECT_EQ(object->GetChild<TVClass_XmlChild>(13)->GetPVString(1), QStringLiteral("kid"));
  EXPECT_EQ(object->Count(), TV_Vorlix::CreateRoot<TVClass_XmlAll>()->Count());
}

TEST_F(ClassXML, ElementOfAnotherClassRaisesBadBlockAndKeepsTheObject) {
  auto object = TV_Vorlix::CreateRoot<TVClass_XmlChild>();
  object->SetPVString(1, QStringLiteral("kept"));
  const EVorlixError e = CatchVorlixError([&] {
    object->LoadFromClassXMLString(Document(
        QStringLiteral("<VorlixClass Version=\"1.0\"><String P01ST=\"a\"/></VorlixClass>")));
  });
  EXPECT_EQ(e.VDError(), 1631);
  EXPECT_EQ(object->GetPVString(1), QStringLiteral("kept"));
}

TEST_F(ClassXML, UnconvertibleValueStopsTheReadAndKeepsTheObject) {
  auto object = TV_Vorlix::CreateRoot<TVClass_XmlAll>();
  object->SetPVByte(2, 5);
  object->SetPVString(1, QStringLiteral("kept"));
  EXPECT_ANY_THROW(object->LoadFromClassXMLString(
      Document(QStringLiteral("<XmlAll P01ST=\"new\" P02BY=\"five\"/>"))));
  EXPECT_ANY_THROW(object->LoadFromClassXMLString(
      Document(QStringLiteral("<XmlAll P01ST=\"new\" P08DT=\"31.02.2021\"/>"))));
  EXPECT_EQ(object->GetPVByte(2), 5);
  EXPECT_EQ(object->GetPVString(1), QStringLiteral("kept"));
}

TEST_F(ClassXML, HostileOrBrokenDocumentsAreRefused) {
  const struct {
    const char* Text;
    const char* Message;
  } documents[] = {
      // An entity expansion bomb: refused before anything is expanded.
      {"<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
       "\"&a;&a;&a;&a;\">]>"
       "<XmlChild P01ST=\"&b;\"/>",
       "declare entities"},
      // An external entity would read a local file.
      {"<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
       "<XmlChild P01ST=\"&e;\"/>",
       "declare entities"},
      {"<XmlChild P01ST=\"open\">", "XML error in line 1"},
      {"", "XML error"},
  };
  auto object = TV_Vorlix::CreateRoot<TVClass_XmlChild>();
  object->SetPVString(1, QStringLiteral("kept"));
  for (const auto& row : documents) {
    const EVorlixError e =
        CatchVorlixError([&] { object->LoadFromClassXMLString(QString::fromLatin1(row.Text)); });
    EXPECT_TRUE(e.Message().contains(QLatin1String(row.Message))) << e.Message().toStdString();
    EXPECT_EQ(object->GetPVString(1), QStringLiteral("kept"));
  }
}

// Characters XML 1.0 cannot hold are written in a form the reader turns back,
// so every string comes back as the class stream and JSON give it back.
TEST_F(ClassXML, StringsXMLCannotHoldRoundTrip) {
  const QString texts[] = {
      QStringLiteral("a") + QChar(0x0000) + QStringLiteral("b"), // NUL in the middle
      QString(QChar(0x0001)),
      QStringLiteral("x") + QChar(0x0008) + QChar(0x000B) + QChar(0x000C) + QChar(0x000E) +
          QChar(0x001F),
      QStringLiteral("end") + QChar(0xFFFE),
      QString(QChar(0xFFFF)) + QStringLiteral("start"),
      QStringLiteral("lone ") + QChar(0xD800) + QStringLiteral(" high"),
      QStringLiteral("lone ") + QChar(0xDC00) + QStringLiteral(" low"),
      QString(QChar(0xDC00)) + QChar(0xD800), // two lone halves in the wrong order
      // The escape's own characters beside one that needs it, and alone.
      QStringLiteral("C:\\u0041\\\\x") + QChar(0x0002),
      QStringLiteral("C:\\u0041\\\\x"),
      QStringLiteral("pair \U0001F600 tab\t"),
  };
  for (const QString& text : texts) {
    auto object = TV_Vorlix::CreateRoot<TVClass_XmlAll>();
    object->SetPVString(1, text);
    object->SetPVString(10, text);
    object->GetChild<TVClass_XmlChild>(13)->SetPVString(1, text);
    const QString xml = object->SaveToClassXMLString();
    auto loaded = TV_Vorlix::CreateRoot<TVClass_XmlAll>();
    loaded->LoadFromClassXMLString(xml);
    EXPECT_EQ(loaded->GetPVString(1), text) << xml.toStdString();
    EXPECT_EQ(loaded->GetPVString(10), text);
    EXPECT_EQ(loaded->GetChild<TVClass_XmlChild>(13)->GetPVString(1), text);

    auto list = TV_Vorlix::CreateRoot<TVClass_StringList>();
    list->AddString(text);
    list->AddString(QStringLiteral("plain"));
    auto listLoaded = TV_Vorlix::CreateRoot<TVClass_StringList>();
    listLoaded->LoadFromClassXMLString(list->SaveToClassXMLString());
    ASSERT_EQ(listLoaded->Count(), 2);
    EXPECT_EQ(listLoaded->GetString(0), text);
    EXPECT_EQ(listLoaded->GetString(1), QStringLiteral("plain"));
  }
  // Texts XML holds are written as they stand, as files of earlier versions hold them.
  auto plain = TV_Vorlix::CreateRoot<TVClass_XmlChild>();
  plain->SetPVString(1, QStringLiteral("C:\\u0041"));
  EXPECT_TRUE(
      plain->SaveToClassXMLString().contains(QLatin1String("<XmlChild P01ST=\"C:\\u0041\"/>")));
  plain->LoadFromClassXMLString(Document(QStringLiteral("<XmlChild P01ST=\"C:\\u0041\\\\\"/>")));
  EXPECT_EQ(plain->GetPVString(1), QStringLiteral("C:\\u0041\\\\"));
}

// The text's UTF-16 units in this machine's byte order (little-endian here).
QByteArray Utf16Bytes(const QString& AText) {
  return QByteArray(reinterpret_cast<const char*>(AText.utf16()), AText.size() * 2);
}

// The parser needs time growing with the square of an element's attributes:
// such input and input beyond the size limit are refused before parsing.
TEST_F(ClassXML, OversizedInputIsRefusedBeforeParsing) {
  QByteArray manyAttributes = "<XmlChild";
  for (int i = 0; i < 40000; ++i)
    manyAttributes += " a" + QByteArray::number(i) + "=\"1\"";
  manyAttributes += "/>";
  QByteArray tooLarge = "<XmlChild P01ST=\"";
  tooLarge += QByteArray(65 * 1024 * 1024, 'x');
  tooLarge += "\"/>";
  const struct {
    QByteArray Bytes;
    const char* Message;
  } cases[] = {
      {manyAttributes, "40000 attributes"},
      {QByteArray("\xFF\xFE", 2) + Utf16Bytes(QString::fromLatin1(manyAttributes)),
       "40000 attributes"},
      {tooLarge, "larger than"},
  };
  auto object = TV_Vorlix::CreateRoot<TVClass_XmlChild>();
  object->SetPVString(1, QStringLiteral("kept"));
  for (const auto& c : cases) {
    TVorlixStream stream(c.Bytes);
    const EVorlixError e = CatchVorlixError([&] { object->LoadFromClassXMLStream(stream); });
    EXPECT_TRUE(e.Message().contains(QLatin1String(c.Message))) << e.Message().toStdString();
    EXPECT_EQ(object->GetPVString(1), QStringLiteral("kept"));
  }
  // Equals signs in values, comments and declarations are no attributes.
  QByteArray quoted = "<?xml version=\"1.0\"?><!-- a=1 ";
  for (int i = 0; i < 2000; ++i)
    quoted += "b=2 ";
  quoted += "--><XmlChild P01ST=\"" + QByteArray(3000, '=') + "\"/>";
  TVorlixStream stream(quoted);
  object->LoadFromClassXMLStream(stream);
  EXPECT_EQ(object->GetPVString(1), QString(3000, u'='));
}

// The debug copy goes to the user's own cache folder under a name no one else
// can foresee or plant, readable by the user only.
TEST_F(ClassXML, DebugXMLWritesAPrivateFileOfTheCacheFolder) {
  QTemporaryDir cache;
  ASSERT_TRUE(cache.isValid());
  const QByteArray previous = qgetenv("XDG_CACHE_HOME");
  qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
  auto object = TV_Vorlix::CreateRoot<TVClass_XmlChild>();
  object->SetPVString(1, QStringLiteral("debug"));
  const QString first = object->DebugXML(QStringLiteral("_dbg"));
  const QString second = object->DebugXML(QStringLiteral("_dbg"));
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (previous.isNull())
    qunsetenv("XDG_CACHE_HOME");
  else
    qputenv("XDG_CACHE_HOME", previous);

  EXPECT_TRUE(folder.startsWith(cache.path()));
  EXPECT_NE(first, second);
  for (const QString& name : {first, second}) {
    EXPECT_EQ(QFileInfo(name).absolutePath(), QFileInfo(folder).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(name).fileName().startsWith(QLatin1String("TVClass_XmlChild_dbg")));
    EXPECT_EQ(QFile::permissions(name) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    auto loaded = TV_Vorlix::CreateRoot<TVClass_XmlChild>();
    loaded->LoadFromClassXMLFile(name);
    EXPECT_EQ(loaded->GetPVString(1), QStringLiteral("debug"));
  }
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_FALSE(QFile::exists(QDir::temp().filePath("TVClass_XmlChild_dbg.XML")));
}

TEST_F(ClassXML, BareVorlixItemsAreLeftOut) {
  auto collection = TV_Vorlix::CreateRoot<TVClass_VorlixCollection>();
  collection->AddClassToCollection(&TV_Vorlix::StaticClass());
  collection->AddClassToCollection<TVClass_String>()->SetPVString(1, QStringLiteral("s"));
  const QString xml = collection->SaveToClassXMLString();
  EXPECT_FALSE(xml.contains(QLatin1String("<x"))) << xml.toStdString();
  EXPECT_EQ(xml.count(QLatin1String("<String")), 1);
  EXPECT_TRUE(xml.contains(QLatin1String("<String P01ST=\"s\"/>")));
}

TEST_F(ClassXML, PropertyCollectionsWriteItemsWithValues) {
  auto object = TV_Vorlix::CreateRoot<TVClass_XmlIDs>();
  object->GetChild<TVClass_IDList>(1)->AddIDs({7, -1, 42});
  const QString xml = object->SaveToClassXMLString();
  EXPECT_TRUE(xml.contains(QLatin1String("<IDList ID=\"1\" PropertyClass=\"WL\">")))
      << xml.toStdString();
  EXPECT_TRUE(xml.contains(QLatin1String("<Item Value=\"4294967295\"/>")));

  auto loaded = TV_Vorlix::CreateRoot<TVClass_XmlIDs>();
  loaded->LoadFromClassXMLString(xml);
  EXPECT_EQ(loaded->GetChild<TVClass_IDList>(1)->GetSeparatedIDs(u','),
            QStringLiteral("7,4294967295,42"));
}

TEST_F(ClassXML, RenamedClassesKeepTheirStoredName) {
  auto object = TV_Vorlix::CreateRoot<TVClass_OstrelO_Foundation>();
  EXPECT_EQ(object->GetClassXMLName(), QStringLiteral("TVClass_OstrelO_Action"));
  EXPECT_TRUE(object->SaveToClassXMLString().contains(QLatin1String("<OstrelO_Action/>")));
  EXPECT_EQ(TV_Vorlix::CreateRoot<TVClass_XmlChild>()->GetClassXMLName(),
            QStringLiteral("TVClass_XmlChild"));
}

TEST_F(ClassXML, FilesStreamsAndVariantsCarryTheSameDocument) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto object = TV_Vorlix::CreateRoot<TVClass_XmlChild>();
  object->SetPVString(1, QStringLiteral("file"));
  const QString fileName = dir.filePath(QStringLiteral("child.xml"));
  object->SaveToClassXMLFile(fileName);

  auto loaded = TV_Vorlix::CreateRoot<TVClass_XmlChild>();
  loaded->LoadFromClassXMLFile(fileName);
  EXPECT_EQ(loaded->GetPVString(1), QStringLiteral("file"));

  TVorlixStream stream;
  object->SaveToClassXMLStream(stream);
  loaded->SetPVString(1, QString());
  loaded->LoadFromClassXMLVariant(QVariant(stream.Data()));
  EXPECT_EQ(loaded->GetPVString(1), QStringLiteral("file"));

  const EVorlixError missing = CatchVorlixError(
      [&] { loaded->LoadFromClassXMLFile(dir.filePath(QStringLiteral("none.xml"))); });
  EXPECT_EQ(missing.VDError(), 3692);
}

TEST_F(ClassXML, StreamDeclaringAnotherEncodingIsDecodedByIt) {
  auto object = TV_Vorlix::CreateRoot<TVClass_XmlChild>();
  TVorlixStream stream(
      QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><XmlChild P01ST=\"\xFC\"/>"));
  object->LoadFromClassXMLStream(stream);
  EXPECT_EQ(object->GetPVString(1), QStringLiteral("ü"));
}

TEST_F(ClassXML, UserXMLIsWhatTheClassWrites) {
  auto bare = TV_Vorlix::CreateRoot<TVClass_XmlChild>();
  EXPECT_EQ(bare->TVStoreXML(nullptr), nullptr);

  auto object = TV_Vorlix::CreateRoot<TVClass_XmlUser>();
  object->SetPVString(1, QStringLiteral("B1"));
  EXPECT_EQ(
      object->SaveToXMLString(),
      QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Borehole Name=\"B1\"/>\n"));
  EXPECT_EQ(
      object->SaveToXMLString(QStringLiteral("ISO-8859-1")),
      QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Borehole Name=\"B1\"/>\n"));
}

} // namespace
