// Class JSON keyed by the class attributes, its version check and round trips,
// and the JSON export of named public properties.
#include "core/TV_OBJ.h"
#include "core/VorlixIDList.h"
#include "core/VorlixTranslationTypes.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"

#include "VorlixTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <functional>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// clang-format off
class TVClass_JsonNamed : public TV_Vorlix {
  VORLIX_CLASS(TVClass_JsonNamed, TV_Vorlix)
};
VORLIX_IMPLEMENT_CLASS(TVClass_JsonNamed, TV_Vorlix, {
  // ident  type                       default  JSON key
  {1,       VType<TV_PropertyString>,  "",      "Name"},
  {2,       VType<TV_PropertyInt32>,   0,       "Count"},
})

class TVClass_JsonItem : public TV_Vorlix {
  VORLIX_CLASS(TVClass_JsonItem, TV_Vorlix)
};
VORLIX_IMPLEMENT_CLASS(TVClass_JsonItem, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,  "",      "Title"},
})

// A collection whose item line names the item class.
class TVClass_JsonItems : public TV_Vorlix {
  VORLIX_CLASS(TVClass_JsonItems, TV_Vorlix)
public:
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override {
    inherited::GetCollectionClassInfo(AOptions);
    AOptions.CollectionClass = &TVClass_JsonItem::StaticClass();
  }

protected:
  void InitClassProperties() override {
    inherited::InitClassProperties();
    LoadClassCollection<TVClass_JsonItem>();
  }
};
VORLIX_IMPLEMENT_CLASS(TVClass_JsonItems, TV_Vorlix, {
  {0,       VType<TVClass_JsonItem>,   {},      "Item"},
})

class TVClass_JsonAll : public TV_Vorlix {
  VORLIX_CLASS(TVClass_JsonAll, TV_Vorlix)
};
VORLIX_IMPLEMENT_CLASS(TVClass_JsonAll, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,    "",    "S"},
  {2,       VType<TV_PropertyByte>,      0,     "B"},
  {3,       VType<TV_PropertyInt16>,     0,     "I16"},
  {4,       VType<TV_PropertyInt32>,     0,     "I32"},
  {5,       VType<TV_PropertyWord16>,    0,     "W16"},
  {6,       VType<TV_PropertyWord32>,    0,     "W32"},
  {7,       VType<TV_PropertyReal>,      0.0,   "R"},
  {8,       VType<TV_PropertyDateTime>,  {},    "DT"},
  {9,       VType<TV_PropertyStream>,    {},    "BS"},
  {10,      VType<TV_PropertyMemo>,      "",    "M"},
  {11,      VType<TV_PropertyTime>,      {},    "T"},
  {12,      VType<TV_PropertyUInt64>,    77,    "U64"},
  {13,      VType<TVClass_JsonNamed>,    {},    "Child"},
  {14,      VType<TVClass_IDList>,       {},    "IDs"},
  {15,      VType<TVClass_JsonItems>,    {},    "Items"},
  {16,      VType<TV_PropertyReal>,      0.0,   "Missing"},
})

class TVClass_JsonBare : public TV_Vorlix {
  VORLIX_CLASS(TVClass_JsonBare, TV_Vorlix)
};
VORLIX_IMPLEMENT_CLASS(TVClass_JsonBare, TV_Vorlix, {})

class TVClass_JsonVersioned : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_JsonVersioned, TV_Vorlix)
public:
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override {
    AOldStreamClassID = 0;
    return StmIdf(QStringLiteral("Vorlix-SystemConfig"));
  }
};
VORLIX_IMPLEMENT_CLASS(TVClass_JsonVersioned, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,  "",      "Name"},
})

// An older key name is still read; the current one is written.
class TVClass_JsonRenamed : public TV_Vorlix {
  VORLIX_CLASS(TVClass_JsonRenamed, TV_Vorlix)
};
VORLIX_IMPLEMENT_CLASS(TVClass_JsonRenamed, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,  "",      "OldName,Name"},
})

class TVClass_JsonDerived : public TVClass_JsonNamed {
  VORLIX_CLASS(TVClass_JsonDerived, TVClass_JsonNamed)
};
VORLIX_IMPLEMENT_CLASS(TVClass_JsonDerived, TVClass_JsonNamed, {
  {3,       VType<TV_PropertyString>,  "",      "Extra"},
})
// clang-format on

// Export: names its public properties and counts its store hooks.
class TVClass_JsonExport : public TV_Vorlix {
  VORLIX_CLASS(TVClass_JsonExport, TV_Vorlix)
public:
  int Before = 0;
  int After = 0;
  TV_Vorlix* Part = nullptr;
  void BeforeTVStore() override { ++Before; }
  void AfterTVStore() override { ++After; }
  void GetJSONExportPropertyNames(QStringList& AList) const override {
    AList = {QStringLiteral("title"), QStringLiteral("Count"), QStringLiteral("Flag"),
             QStringLiteral("When"),  QStringLiteral("Ratio"), QStringLiteral("Part"),
             QStringLiteral("Kind"),  QStringLiteral("Letter")};
  }
  void GetPublicProperties(TVorlixPublicProperties& AList) const override {
    AList.append({QStringLiteral("Title"), QStringLiteral("T1"), nullptr});
    AList.append({QStringLiteral("Count"), 3, nullptr});
    AList.append({QStringLiteral("Flag"), true, nullptr});
    AList.append({QStringLiteral("When"), VarDateTime(44258.5), nullptr});
    AList.append({QStringLiteral("Ratio"), 0.25, nullptr});
    AList.append({QStringLiteral("Part"), QVariant(), Part});
    AList.append({QStringLiteral("Kind"), 2, nullptr}); // an enumeration's ordinal
    AList.append({QStringLiteral("Letter"), QChar(u'x'), nullptr});
    AList.append({QStringLiteral("Hidden"), 9, nullptr});
  }
};
VORLIX_IMPLEMENT_CLASS(TVClass_JsonExport, TV_Vorlix, {})

class TVClass_JsonExportItem : public TV_Vorlix {
  VORLIX_CLASS(TVClass_JsonExportItem, TV_Vorlix)
public:
  void GetJSONExportPropertyNames(QStringList& AList) const override {
    AList = {QStringLiteral("Value")};
  }
  void GetPublicProperties(TVorlixPublicProperties& AList) const override {
    AList.append({QStringLiteral("Value"), GetPVString(1), nullptr});
  }
};
VORLIX_IMPLEMENT_CLASS(TVClass_JsonExportItem, TV_Vorlix, {{1, VType<TV_PropertyString>, "", "V"}})

class TVClass_JsonExportList : public TV_Vorlix {
  VORLIX_CLASS(TVClass_JsonExportList, TV_Vorlix)
public:
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override {
    inherited::GetCollectionClassInfo(AOptions);
    AOptions.CollectionClass = &TVClass_JsonExportItem::StaticClass();
  }
};
VORLIX_IMPLEMENT_CLASS(TVClass_JsonExportList, TV_Vorlix, {})

double At(int AYear, int AMonth, int ADay, int AHour, int AMinute, int ASecond, int AMilliSecond) {
  double date = 0, time = 0;
  EXPECT_TRUE(TryEncodeDate(AYear, AMonth, ADay, date));
  EXPECT_TRUE(TryEncodeTime(AHour, AMinute, ASecond, AMilliSecond, time));
  return ComposeDateTime(date, time);
}

QJsonObject Parse(const QString& AJson) {
  return QJsonDocument::fromJson(AJson.toUtf8()).object();
}

// Sets the process's time zone for one test and puts the old one back.
class TScopedTimeZone {
public:
  explicit TScopedTimeZone(const char* AZone)
      : FOld(qgetenv("TZ")), FHadOld(qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", AZone);
    tzset();
  }
  ~TScopedTimeZone() {
    if (FHadOld)
      qputenv("TZ", FOld);
    else
      qunsetenv("TZ");
    tzset();
  }

private:
  QByteArray FOld;
  bool FHadOld;
};

class ClassJSON : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureRegistered(&TVClass_JsonNamed::StaticClass(), 1931);
    EnsureRegistered(&TVClass_JsonItem::StaticClass(), 1932);
    EnsureRegistered(&TVClass_JsonItems::StaticClass(), 1933);
    EnsureRegistered(&TVClass_JsonAll::StaticClass(), 1934);
    EnsureRegistered(&TVClass_JsonVersioned::StaticClass(), 1935);
    EnsureRegistered(&TVClass_JsonRenamed::StaticClass(), 1936);
    EnsureRegistered(&TVClass_JsonDerived::StaticClass(), 1937);
  }
};

TEST_F(ClassJSON, WorkedExampleKeepsTheDeclarationOrder) {
  auto object = TV_Vorlix::CreateRoot<TVClass_JsonNamed>();
  object->SetPVString(1, QStringLiteral("x"));
  object->SetPVInt32(2, 5);
  EXPECT_EQ(object->SaveToClassJSONString(), QStringLiteral("{\n"
                                                            "    \"JsonNamed\": {\n"
                                                            "        \"Name\": \"x\",\n"
                                                            "        \"Count\": 5\n"
                                                            "    }\n"
                                                            "}\n"));
}

TEST_F(ClassJSON, ClassWithoutAttributesGivesAnEmptyObject) {
  auto object = TV_Vorlix::CreateRoot<TVClass_JsonBare>();
  const QString json = object->SaveToClassJSONString();
  EXPECT_EQ(json, QStringLiteral("{\n    \"JsonBare\": {\n    }\n}\n"));
  // The same text as QJsonDocument's indented form.
  EXPECT_EQ(json.toUtf8(), QJsonDocument(Parse(json)).toJson(QJsonDocument::Indented));
}

TEST_F(ClassJSON, EveryPropertyTypeRoundTrips) {
  TScopedTimeZone zone("UTC0");
  auto object = TV_Vorlix::CreateRoot<TVClass_JsonAll>();
  object->SetPVString(1, QStringLiteral("a\r\n\"b\" ü"));
  object->SetPVByte(2, 255);
  object->SetPVInt16(3, -32768);
  object->SetPVInt32(4, -2147483647 - 1);
  object->SetPVWord16(5, 65535);
  object->SetPVWord32(6, 4294967295u);
  object->SetPVReal(7, 0.1);
  object->SetPVTDateTime(8, At(2021, 3, 3, 14, 5, 9, 7));
  object->SetStreamProperty(9, NewVorlixStream(QByteArray("\x00\x01\xFF", 3)));
  object->SetPVString(10, QStringLiteral("memo"));
  object->SetPVTTime(11, At(1899, 12, 30, 8, 30, 0, 250));
  object->SetPVUInt64(12, 5);
  object->GetChild<TVClass_JsonNamed>(13)->SetPVString(1, QStringLiteral("child"));
  object->GetChild<TVClass_IDList>(14)->AddIDs({7, -1, 42});
  auto* items = object->GetChild<TVClass_JsonItems>(15);
  items->AddClassToCollection<TVClass_JsonItem>()->SetPVString(1, QStringLiteral("first"));
  items->AddClassToCollection<TVClass_JsonItem>()->SetPVString(1, QStringLiteral("second"));
  object->SetPVReal(16, std::nan(""));

  const QString json = object->SaveToClassJSONString();
  const QJsonObject values = Parse(json).value(QStringLiteral("JsonAll")).toObject();
  EXPECT_EQ(values.value(QStringLiteral("BS")).toArray(), (QJsonArray{0, 1, 255}));
  EXPECT_EQ(values.value(QStringLiteral("IDs")).toArray(), (QJsonArray{7, 4294967295.0, 42}));
  EXPECT_TRUE(values.value(QStringLiteral("Missing")).isNull());
  EXPECT_FALSE(values.contains(QStringLiteral("U64")));
  EXPECT_EQ(values.value(QStringLiteral("DT")).toString(),
            QStringLiteral("2021-03-03T14:05:09.007+00:00"));

  auto loaded = TV_Vorlix::CreateRoot<TVClass_JsonAll>();
  loaded->LoadFromClassJSONString(json);
  EXPECT_EQ(loaded->GetPVString(1), object->GetPVString(1));
  EXPECT_EQ(loaded->GetPVByte(2), 255);
  EXPECT_EQ(loaded->GetPVInt16(3), -32768);
  EXPECT_EQ(loaded->GetPVInt32(4), -2147483647 - 1);
  EXPECT_EQ(loaded->GetPVWord16(5), 65535);
  EXPECT_EQ(loaded->GetPVWord32(6), 4294967295u);
  EXPECT_EQ(loaded->GetPVReal(7), 0.1);
  EXPECT_EQ(loaded->GetPVTDateTime(8), object->GetPVTDateTime(8));
  ASSERT_NE(loaded->GetStreamProperty(9), nullptr);
  EXPECT_EQ(loaded->GetStreamProperty(9)->Data(), QByteArray("\x00\x01\xFF", 3));
  EXPECT_EQ(loaded->GetPVString(10), QStringLiteral("memo"));
  EXPECT_EQ(loaded->GetPVTTime(11), object->GetPVTTime(11));
  EXPECT_EQ(loaded->GetPVUInt64(12), 77u) << "64-bit words do not travel in class JSON";
  EXPECT_EQ(loaded->GetChild<TVClass_JsonNamed>(13)->GetPVString(1), QStringLiteral("child"));
  EXPECT_EQ(loaded->GetChild<TVClass_IDList>(14)->GetSeparatedIDs(u','),
            QStringLiteral("7,4294967295,42"));
  auto* loadedItems = loaded->GetChild<TVClass_JsonItems>(15);
  ASSERT_EQ(loadedItems->Count(), 2);
  EXPECT_EQ(loadedItems->CollectionItemClass(1)->GetPVString(1), QStringLiteral("second"));
  EXPECT_TRUE(std::isnan(loaded->GetPVReal(16)));
}

TEST_F(ClassJSON, DateTimesAreLocalTimeWithTheLocalOffset) {
  TScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  auto object = TV_Vorlix::CreateRoot<TVClass_JsonAll>();
  object->SetPVTDateTime(8, At(2021, 3, 3, 14, 5, 9, 7));
  const QString json = object->SaveToClassJSONString();
  EXPECT_TRUE(json.contains(QLatin1String("\"DT\": \"2021-03-03T14:05:09.007+01:00\"")))
      << json.toStdString();

  auto loaded = TV_Vorlix::CreateRoot<TVClass_JsonAll>();
  loaded->LoadFromClassJSONString(json);
  EXPECT_DOUBLE_EQ(loaded->GetPVTDateTime(8), At(2021, 3, 3, 14, 5, 9, 7));
  // The same instant written in UTC is read into local time.
  loaded->LoadFromClassJSONString(
      QStringLiteral("{\"JsonAll\": {\"DT\": \"2021-03-03T13:05:09.007Z\"}}"));
  EXPECT_DOUBLE_EQ(loaded->GetPVTDateTime(8), At(2021, 3, 3, 14, 5, 9, 7));
}

TEST_F(ClassJSON, RootCollectionKeepsEveryItem) {
  auto items = TV_Vorlix::CreateRoot<TVClass_JsonItems>();
  for (const char* title : {"a", "b", "c"})
    items->AddClassToCollection<TVClass_JsonItem>()->SetPVString(1, QLatin1String(title));
  const QString json = items->SaveToClassJSONString();
  EXPECT_EQ(Parse(json)
                .value(QStringLiteral("JsonItems"))
                .toObject()
                .value(QStringLiteral("Item"))
                .toArray()
                .size(),
            3);

  auto loaded = TV_Vorlix::CreateRoot<TVClass_JsonItems>();
  loaded->LoadFromClassJSONString(json);
  ASSERT_EQ(loaded->Count(), 3);
  EXPECT_EQ(loaded->CollectionItemClass(2)->GetPVString(1), QStringLiteral("c"));
  EXPECT_EQ(loaded->CollectionItemClass(2)->SortID, 3);
  // One item as a plain object is read too.
  loaded->LoadFromClassJSONString(
      QStringLiteral("{\"JsonItems\": {\"Item\": {\"Title\": \"only\"}}}"));
  ASSERT_EQ(loaded->Count(), 1);
  EXPECT_EQ(loaded->CollectionItemClass(0)->GetPVString(1), QStringLiteral("only"));
}

TEST_F(ClassJSON, InheritedItemsAreKeyedByTheAncestorsLines) {
  auto object = TV_Vorlix::CreateRoot<TVClass_JsonDerived>();
  object->SetPVString(1, QStringLiteral("n"));
  object->SetPVInt32(2, 4);
  object->SetPVString(3, QStringLiteral("e"));
  const QString json = object->SaveToClassJSONString();
  auto loaded = TV_Vorlix::CreateRoot<TVClass_JsonDerived>();
  loaded->LoadFromClassJSONString(json);
  EXPECT_EQ(loaded->GetPVString(1), QStringLiteral("n"));
  EXPECT_EQ(loaded->GetPVInt32(2), 4);
  EXPECT_EQ(loaded->GetPVString(3), QStringLiteral("e"));
}

TEST_F(ClassJSON, OlderKeyNamesAreRead) {
  auto object = TV_Vorlix::CreateRoot<TVClass_JsonRenamed>();
  object->SetPVString(1, QStringLiteral("v"));
  EXPECT_TRUE(Parse(object->SaveToClassJSONString())
                  .value(QStringLiteral("JsonRenamed"))
                  .toObject()
                  .contains(QStringLiteral("Name")));
  object->LoadFromClassJSONString(QStringLiteral("{\"JsonRenamed\": {\"OldName\": \"old\"}}"));
  EXPECT_EQ(object->GetPVString(1), QStringLiteral("old"));
  // The names are tried in order: the older one first.
  object->LoadFromClassJSONString(
      QStringLiteral("{\"JsonRenamed\": {\"Name\": \"new\", \"OldName\": \"old\"}}"));
  EXPECT_EQ(object->GetPVString(1), QStringLiteral("old"));
}

TEST_F(ClassJSON, StreamVersionIsWrittenAndANewerOneRefused) {
  auto object = TV_Vorlix::CreateRoot<TVClass_JsonVersioned>();
  object->SetPVString(1, QStringLiteral("kept"));
  const QJsonObject written = Parse(object->SaveToClassJSONString());
  EXPECT_EQ(written.value(QStringLiteral("StmIdf")).toDouble(), 1.0);
  EXPECT_FALSE(Parse(TV_Vorlix::CreateRoot<TVClass_JsonNamed>()->SaveToClassJSONString())
                   .contains(QStringLiteral("StmIdf")));

  try {
    object->LoadFromClassJSONString(
        QStringLiteral("{\"JsonVersioned\": {\"Name\": \"new\"}, \"StmIdf\": 9.9}"));
    ADD_FAILURE() << "no error raised";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.VDError(), 1627);
  }
  EXPECT_EQ(object->GetPVString(1), QStringLiteral("kept"));

  for (const char* json : {"{\"JsonVersioned\": {\"Name\": \"same\"}, \"StmIdf\": 1}",
                           "{\"StmIdf\": 1.0, \"AnyKey\": {\"Name\": \"same\"}}",
                           "{\"JsonVersioned\": {\"Name\": \"same\"}}"}) {
    object->SetPVString(1, QString());
    object->LoadFromClassJSONString(QLatin1String(json));
    EXPECT_EQ(object->GetPVString(1), QStringLiteral("same")) << json;
  }
}

TEST_F(ClassJSON, TextThatIsNoObjectChangesNothing) {
  auto object = TV_Vorlix::CreateRoot<TVClass_JsonNamed>();
  object->SetPVString(1, QStringLiteral("kept"));
  for (const char* json :
       {"", "not json", "[1, 2]", "{\"JsonNamed\": 5}", "{\"JsonNamed\": {}}", "{}"}) {
    object->LoadFromClassJSONString(QLatin1String(json));
    EXPECT_EQ(object->GetPVString(1), QStringLiteral("kept")) << json;
  }
  // A value the property cannot take stops the read before anything changes.
  EXPECT_ANY_THROW(object->LoadFromClassJSONString(
      QStringLiteral("{\"JsonNamed\": {\"Name\": \"n\", \"Count\": \"many\"}}")));
  EXPECT_EQ(object->GetPVString(1), QStringLiteral("kept"));
}

TEST_F(ClassJSON, FilesCarryAByteOrderMark) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString fileName = dir.filePath(QStringLiteral("named.json"));
  auto object = TV_Vorlix::CreateRoot<TVClass_JsonNamed>();
  object->SetPVString(1, QStringLiteral("file ü"));
  object->SaveToClassJSONFile(fileName);
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().startsWith("\xEF\xBB\xBF{"));

  auto loaded = TV_Vorlix::CreateRoot<TVClass_JsonNamed>();
  loaded->LoadFromClassJSONFile(fileName);
  EXPECT_EQ(loaded->GetPVString(1), QStringLiteral("file ü"));
}

// A time with an offset names an instant shown in local time; a plain date or
// a time without offset is local already, whatever the time zone.
TEST_F(ClassJSON, DatesWithoutATimeKeepTheirDayInEveryZone) {
  TScopedTimeZone zone("EST5");
  const double day = 44196; // 2020-12-31
  const struct {
    const char* Text;
    double Days;
  } cases[] = {
      {"2020-12-31", day},
      {"2020-12-31T10:00:00", day + 10.0 / 24},
      {"2020-12-31T10:00:00Z", day + 5.0 / 24},
      {"2020-12-31T10:00:00.000+00:00", day + 5.0 / 24},
      {"2020-12-31T10:00:00-05:00", day + 10.0 / 24},
  };
  for (const auto& c : cases) {
    auto object = TV_Vorlix::CreateRoot<TVClass_JsonAll>();
    object->LoadFromClassJSONString(
        QStringLiteral("{\"JsonAll\": {\"DT\": \"%1\"}}").arg(QLatin1String(c.Text)));
    EXPECT_NEAR(object->GetPVTDateTime(8), c.Days, 1e-9) << c.Text;
  }
}

TEST_F(ClassJSON, ExportListsTheNamedPublicProperties) {
  TScopedTimeZone zone("UTC0");
  auto part = TV_Vorlix::CreateRoot<TVClass_JsonExportItem>();
  part->SetPVString(1, QStringLiteral("inner"));
  auto exporter = TV_Vorlix::CreateRoot<TVClass_JsonExport>();
  const QJsonObject withoutPart = Parse(exporter->SaveToJSONExportString());
  EXPECT_FALSE(withoutPart.value(QStringLiteral("TVClass_JsonExport"))
                   .toObject()
                   .contains(QStringLiteral("Part")));

  exporter->Before = exporter->After = 0;
  exporter->Part = part.get();
  const QJsonObject document = Parse(exporter->SaveToJSONExportString());
  const QJsonObject value = document.value(QStringLiteral("TVClass_JsonExport")).toObject();
  EXPECT_EQ(value.value(QStringLiteral("Title")).toString(), QStringLiteral("T1"));
  EXPECT_EQ(value.value(QStringLiteral("Count")).toInt(), 3);
  EXPECT_EQ(value.value(QStringLiteral("Flag")).toBool(), true);
  EXPECT_EQ(value.value(QStringLiteral("When")).toString(),
            QStringLiteral("2021-03-03T12:00:00.000+00:00"));
  EXPECT_EQ(value.value(QStringLiteral("Ratio")).toDouble(), 0.25);
  EXPECT_EQ(value.value(QStringLiteral("Kind")).toInt(), 2);
  EXPECT_EQ(value.value(QStringLiteral("Letter")).toString(), QStringLiteral("x"));
  EXPECT_EQ(
      value.value(QStringLiteral("Part")).toObject().value(QStringLiteral("Value")).toString(),
      QStringLiteral("inner"));
  EXPECT_FALSE(value.contains(QStringLiteral("Hidden")));
  // Once around the export and once more around the object property.
  EXPECT_EQ(exporter->Before, 2);
  EXPECT_EQ(exporter->After, 2);
}

TEST_F(ClassJSON, ExportOfACollectionIsAnArray) {
  auto list = TV_Vorlix::CreateRoot<TVClass_JsonExportList>();
  list->AddClassToCollection<TVClass_JsonExportItem>()->SetPVString(1, QStringLiteral("a"));
  list->AddClassToCollection<TVClass_JsonExportItem>()->SetPVString(1, QStringLiteral("b"));
  const QJsonArray array = Parse(list->SaveToJSONExportString())
                               .value(QStringLiteral("TVClass_JsonExportList"))
                               .toArray();
  ASSERT_EQ(array.size(), 2);
  EXPECT_EQ(array.at(1).toObject().value(QStringLiteral("Value")).toString(), QStringLiteral("b"));

  auto ids = TV_Vorlix::CreateRoot<TVClass_IDList>();
  ids->AddIDs({3, 4});
  EXPECT_EQ(Parse(ids->SaveToJSONExportString()).value(QStringLiteral("TVClass_IDList")).toArray(),
            (QJsonArray{3, 4}));
}

// Key names are matched as the writer wrote them, so id lists (a property
// collection keyed by its item line) and the 16-bit translation ids survive.
TEST_F(ClassJSON, IDListsAndTranslationIdsRoundTrip) {
  auto ids = TV_Vorlix::CreateRoot<TVClass_IDList>();
  ids->AddIDs({12, 0, -5, 7});
  const QJsonObject idsJson = Parse(ids->SaveToClassJSONString());
  EXPECT_EQ(idsJson.value(QStringLiteral("IDList"))
                .toObject()
                .value(QStringLiteral("TV_Property_Word32"))
                .toArray()
                .size(),
            4);
  auto loadedIDs = TV_Vorlix::CreateRoot<TVClass_IDList>();
  loadedIDs->LoadFromClassJSONString(ids->SaveToClassJSONString());
  EXPECT_EQ(loadedIDs->GetSeparatedIDs(u','), ids->GetSeparatedIDs(u','));

  auto types = TV_Vorlix::CreateRoot<TVClass_TranslationTypes>();
  const qint32 builtIns = types->Count();
  auto* own = types->AddClassToCollection<TVClass_TranslationType>();
  own->SetTranslationID(900);
  own->SetTranslationName(QStringLiteral("Site standard"));
  own->SetLanguage(TResourceLanguage::vstr_english);
  auto loadedTypes = TV_Vorlix::CreateRoot<TVClass_TranslationTypes>();
  loadedTypes->LoadFromClassJSONString(types->SaveToClassJSONString());
  // One set of built-in types plus the own one, which keeps its id.
  ASSERT_EQ(loadedTypes->Count(), builtIns + 1);
  TVClass_TranslationType* loadedOwn = loadedTypes->GetTranslationType(900);
  ASSERT_NE(loadedOwn, nullptr);
  EXPECT_EQ(loadedOwn->TranslationName(), QStringLiteral("Site standard"));
  EXPECT_EQ(loadedOwn->Language(), TResourceLanguage::vstr_english);
  EXPECT_EQ(loadedTypes->GetTypeName(25), QStringLiteral("DIN EN ISO (deutsch)"));
}

} // namespace
