// The dictionary registry: "DICREG.SYS" current and older, dictionary files as
// class stream and class XML, loading by descriptor, in-memory dictionaries,
// the delete hook and the descriptor and link-address safety.
#include "schema/dictionaries/TV_DictionaryRegistration.h"

#include "config/VorlixConfig.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixStreams.h"
#include "util/VorlixError.h"
#include "util/VorlixRegistry.h"

#include "DictionaryTestSupport.h"
#include "SObjTestBytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr quint32 ClassXMLBit = 1u << 11;

class DictionaryRegistrationTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(FTemp.isValid());
    FSavedRoot = qgetenv("VORLIX_ROOT");
    const QString root = FTemp.filePath(QStringLiteral("data"));
    Syslib = FTemp.filePath(QStringLiteral("syslib")) + u'/';
    QDir().mkpath(root);
    QDir().mkpath(Syslib);
    QFile ini(root + QStringLiteral("/VORLIX.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[System]\nSysPath=" + Syslib.toLocal8Bit() + "\n");
    ini.close();
    qputenv("VORLIX_ROOT", root.toLocal8Bit());
    RegSetStoreFolder(FTemp.filePath(QStringLiteral("settings")));
    CreateVorlixConfig(QString());
    ASSERT_EQ(DictionarySyslibFolder(), Syslib);
    Registration = TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>();
  }
  void TearDown() override {
    Registration.reset();
    FreeVorlixConfig();
    RegSetStoreFolder(QString());
    if (FSavedRoot.isNull())
      qunsetenv("VORLIX_ROOT");
    else
      qputenv("VORLIX_ROOT", FSavedRoot);
  }

  void SetZIBO(bool AValue) { VorlixConfig()->ConfigSpecialFunctions()->FNetworkZIBO = AValue; }

  // Writes a dictionary of two codes as its file in the system folder.
  void WriteDictionaryFile(const QString& AFileName, bool AAsXML) {
    auto dictionary = MakeDictionary({{u"S", u"Sand"}, {u"G", u"Gravel"}});
    if (AAsXML)
      dictionary->SaveToClassXMLFile(Syslib + AFileName);
    else
      dictionary->SaveVorlixClassToFile(Syslib + AFileName);
  }

  QByteArray ReadFile(const QString& AName) const {
    QFile file(Syslib + AName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QString Syslib;
  std::unique_ptr<TVClass_DictionaryRegistration> Registration;
  TUserLanguageScope FLanguages{TResourceLanguage::vstr_english, TResourceLanguage::vstr_english};

private:
  QTemporaryDir FTemp;
  QByteArray FSavedRoot;
};

QStringList Descriptors(const TVClass_DictionaryRegistration& ARegistration) {
  QStringList result;
  for (qint32 i = 0; i < ARegistration.GetRegistrationItems()->Count(); ++i)
    result << ARegistration.GetRegistrationItems()->ItemAt(i)->Descriptor();
  return result;
}

std::unique_ptr<TVClass_DictionaryRegistration> ReadRegistration(const QString& AFileName) {
  auto registration = TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>();
  registration->LoadVorlixClassFromFile(AFileName, true);
  return registration;
}

} // namespace

TEST_F(DictionaryRegistrationTest, RegistrationFileHasItsHeaderAndReadsBack) {
  auto* item = Registration->AddRegistrationItem(QStringLiteral("GEOL"), QStringLiteral("Geology"),
                                                 QStringLiteral(",;"), 0x10, 1, QString());
  item->SetIsDatabaseDictionary(true);
  item->SetDatabaseSource(QStringLiteral("CODES"));
  item->DRI_DBOption()->VQWhere()->AddOr()->AddAnd(QStringLiteral("CODES.KIND"),
                                                   QStringLiteral("= 'A'"), true);
  Registration->SaveDictionaryRegistration(Syslib);

  const QByteArray bytes = ReadFile(QStringLiteral("DICREG.SYS"));
  TSObjBytes header;
  header.I16(2051).I16(15).Bytes("Vorlix20-DICREG").U8(2).U8(2);
  ASSERT_GE(bytes.size(), header.Data().size());
  EXPECT_EQ(bytes.left(header.Data().size()), header.Data());

  auto read = ReadRegistration(Syslib + QStringLiteral("DICREG.SYS"));
  TVClass_DictionaryRegistrationItem* back = read->GetRegistrationItemByDescriptor(QStringLiteral("geol"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->DisplayNameCLDefault(), "Geology");
  EXPECT_EQ(back->Delimiters(), ",;");
  EXPECT_TRUE(back->IsSEP3());
  EXPECT_TRUE(back->IsDatabaseDictionary());
  EXPECT_EQ(back->DatabaseSource(), "CODES");
  EXPECT_EQ(back->DRI_DBOption()->VQWhere()->GetWhereClausel(qbusqlo_Preview, false),
            "(CODES.KIND = 'A')");
}

TEST_F(DictionaryRegistrationTest, OlderRegistrationListConverts) {
  for (quint8 minor : {0, 2}) {
    SCOPED_TRACE(minor);
    TSObjBytes b;
    b.Rec(2051).Header("Vorlix20-DICREG", 1, minor).Rec(50).I32(1);
    b.Rec(2050).Desc("GEOL", 9).AnsiStr("Geologie").I32(3).U8(1).ShortStr("/", 16);
    if (minor >= 1) b.Bool(true).AnsiStr("EXTTAB").AnsiStr("CODE").AnsiStr("LONG");
    if (minor >= 2) b.AnsiStr("NORM");
    QFile file(Syslib + QStringLiteral("old.sys"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(b);
    file.close();

    auto read = ReadRegistration(Syslib + QStringLiteral("old.sys"));
    ASSERT_EQ(Descriptors(*read), QStringList{"GEOL"});
    const TVClass_DictionaryRegistrationItem* item = read->GetRegistrationItems()->ItemAt(0);
    EXPECT_TRUE(item->DisplayName().isEmpty());
    EXPECT_EQ(item->DisplayName_LocalizeStrings()->GetString(TResourceLanguage::vstr_automatic),
              "Geologie");
    EXPECT_EQ(item->Options(), 3u);
    EXPECT_EQ(item->Delimiters(), "/");
    EXPECT_EQ(item->IsDatabaseDictionary(), minor >= 1);
    EXPECT_EQ(item->DatabaseFieldNorm(), minor >= 2 ? "NORM" : "");
  }
}

TEST_F(DictionaryRegistrationTest, RuntimeDictionariesAreNeverWritten) {
  SetZIBO(true);
  Registration->AddRegistrationItem(QStringLiteral("GEOL"), QStringLiteral("Geology"), QString(), 0,
                                    1, QString());
  Registration->AddRuntimeDictionaries();
  ASSERT_EQ(Descriptors(*Registration), (QStringList{"GEOL", "SHDGK5", "SHBPKART"}));
  Registration->SaveDictionaryRegistration(Syslib);
  EXPECT_EQ(Descriptors(*Registration), (QStringList{"GEOL", "SHDGK5", "SHBPKART"}));
  EXPECT_EQ(Descriptors(*ReadRegistration(Syslib + QStringLiteral("DICREG.SYS"))),
            QStringList{"GEOL"});
}

// Deleting an item must not leave it in the file, nor the run-time items.
TEST_F(DictionaryRegistrationTest, DeletingAnItemWritesTheRegistrationWithoutIt) {
  SetZIBO(true);
  Registration->AddRegistrationItem(QStringLiteral("GEOL"), QStringLiteral("Geology"), QString(), 0,
                                    1, QString());
  TVClass_DictionaryRegistrationItem* gone = Registration->AddRegistrationItem(
      QStringLiteral("PETRO"), QStringLiteral("Petrography"), QString(), 0, 1, QString());
  Registration->AddRuntimeDictionaries();
  WriteDictionaryFile(QStringLiteral("petro.vsd"), false);

  QString message;
  ASSERT_TRUE(Registration->GetRegistrationItems()->CanDeleteCollectionItem(gone, message));
  bool removed = false;
  Registration->GetRegistrationItems()->BeforeDeleteCollectionItem(gone, removed);

  EXPECT_FALSE(QFile::exists(Syslib + QStringLiteral("petro.vsd")));
  EXPECT_EQ(Descriptors(*ReadRegistration(Syslib + QStringLiteral("DICREG.SYS"))),
            QStringList{"GEOL"});
}

TEST_F(DictionaryRegistrationTest, AnItemInUseCannotBeDeleted) {
  auto* item = Registration->AddRegistrationItem(QStringLiteral("GEOL"), QStringLiteral("Geology"),
                                                 QString(), 0, 1, QString());
  Registration->OnGLOBAL_MeasurementDescription_DictionaryUsed =
      [](TVClass_DictionaryRegistrationItem* AItem) { return AItem->Descriptor() == "GEOL"; };
  QString message;
  EXPECT_FALSE(Registration->GetRegistrationItems()->CanDeleteCollectionItem(item, message));
  EXPECT_EQ(message, "This item can not be deleted.");
}

TEST_F(DictionaryRegistrationTest, DictionaryFilesRoundTripAsStreamAndXML) {
  for (bool asXML : {false, true}) {
    SCOPED_TRACE(asXML);
    auto registration = TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>();
    auto* dictionary = registration->CreateInMemDic(QStringLiteral("GEOL"), QStringLiteral("Geology"),
                                                    1, nullptr);
    dictionary->Codes()->CODE_Add(QStringLiteral("S"), QStringLiteral("Sand"), QStringLiteral("Sa"));
    dictionary->REFRESH_CodesRuntimes();
    dictionary->Description()->SetOptions(asXML ? ClassXMLBit : 0);
    registration->SaveDictionary(QStringLiteral("geol"), Syslib);
    const QByteArray bytes = ReadFile(QStringLiteral("GEOL.VSD"));
    EXPECT_EQ(bytes.startsWith("<"), asXML) << bytes.left(20).toStdString();

    auto reader = TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>();
    reader->AddRegistrationItem(QStringLiteral("GEOL"), QStringLiteral("Geology"), QString(),
                                asXML ? ClassXMLBit : 0, 1, QString());
    TVClass_Dictionary* loaded = reader->LoadStreamDictionary(QStringLiteral("GEOL"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->SEARCH_DefaultLong(QStringLiteral("S"), false), "Sand");
    EXPECT_EQ(loaded->SEARCH_CODEGetDefaultNormText(QStringLiteral("S")), "Sa");
    QFile::remove(Syslib + QStringLiteral("GEOL.VSD"));
  }
}

TEST_F(DictionaryRegistrationTest, LoadingFindsFilesIgnoringCaseAndStaysLoaded) {
  WriteDictionaryFile(QStringLiteral("sgstrat.vsd"), false);
  Registration->AddRegistrationItem(QStringLiteral("SGSTRAT"), QStringLiteral("Stratigraphy"),
                                    QString(), (1u << 3) | (1u << 6), 1, QString());
  TVClass_Dictionary* loaded = Registration->LoadStreamDictionary(QStringLiteral("SGSTRAT"));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Description()->Descriptor(), "SGSTRAT");
  EXPECT_EQ(loaded->Description()->DisplayName(), "Stratigraphy");
  // The file's own bits stay; the registry's system bits are taken over.
  EXPECT_FALSE(loaded->Description()->AllowCodeChange());
  EXPECT_FALSE(loaded->Description()->AllowConcatCode());
  EXPECT_EQ(Registration->GetDictionaryByDescriptor(QStringLiteral("sgstrat")), loaded);
  EXPECT_EQ(Registration->LoadStreamDictionary(QStringLiteral("SgStrat")), loaded);
  EXPECT_TRUE(Registration->CanUseDictionary(QStringLiteral("SGSTRAT")));
  Registration->UnLoadDictionary(QStringLiteral("sgSTRAT"));
  EXPECT_EQ(Registration->GetDictionaryByDescriptor(QStringLiteral("SGSTRAT")), nullptr);
  EXPECT_FALSE(Registration->CanUseDictionary(QStringLiteral("SGSTRAT")));
}

TEST_F(DictionaryRegistrationTest, AnXMLItemWhoseFileIsAStreamStillLoads) {
  WriteDictionaryFile(QStringLiteral("GEOL.VSD"), false);
  Registration->AddRegistrationItem(QStringLiteral("GEOL"), QStringLiteral("Geology"), QString(),
                                    ClassXMLBit, 1, QString());
  TVClass_Dictionary* loaded = Registration->LoadStreamDictionary(QStringLiteral("GEOL"));
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->SEARCH_CODEExists(QStringLiteral("G")));
}

TEST_F(DictionaryRegistrationTest, DescriptorsThatLoadNothing) {
  // Blanks, in-memory names and database dictionaries never touch a file.
  WriteDictionaryFile(QStringLiteral("DBDIC.VSD"), false);
  Registration->AddRegistrationItem(QStringLiteral("DBDIC"), QStringLiteral("Db"), QString(), 0, 1,
                                    QString())
      ->SetIsDatabaseDictionary(true);
  EXPECT_EQ(Registration->LoadStreamDictionary(QStringLiteral("   ")), nullptr);
  EXPECT_EQ(Registration->LoadStreamDictionary(QStringLiteral("$X")), nullptr);
  EXPECT_EQ(Registration->LoadStreamDictionary(QStringLiteral("DBDIC")), nullptr);
  EXPECT_EQ(Registration->LoadedDictionaries()->Count(), 0);
  Registration->CreateInMemDic(QStringLiteral("$X"), QStringLiteral("X"), 1, nullptr);
  EXPECT_TRUE(Registration->LoadStreamDictionary(QStringLiteral("$X")));
}

TEST_F(DictionaryRegistrationTest, MissingFileRaisesWithTheDescriptor) {
  try {
    Registration->LoadStreamDictionary(QStringLiteral("NONE"));
    FAIL() << "a missing file loaded";
  } catch (const EVorlixError& e) {
    EXPECT_TRUE(e.Errors().contains("The necessary dictionary NONE could not be loaded."))
        << e.Errors().join(u'|').toStdString();
  }
  EXPECT_EQ(Registration->LoadedDictionaries()->Count(), 0);
}

// A descriptor becomes a file name: one that leaves the system folder is refused.
TEST_F(DictionaryRegistrationTest, DescriptorsWithPathsAreRefused) {
  QDir().mkpath(Syslib + QStringLiteral("sub"));
  WriteDictionaryFile(QStringLiteral("sub/X.VSD"), false);
  for (const QString& descriptor :
       {QStringLiteral("sub/X"), QStringLiteral("sub\\X"), QStringLiteral("../syslib/sub/X")}) {
    SCOPED_TRACE(descriptor.toStdString());
    EXPECT_FALSE(IsDictionaryDescriptorFileSafe(descriptor));
    EXPECT_THROW(Registration->LoadStreamDictionary(descriptor), EVorlixError);
    Registration->CreateInMemDic(descriptor, QStringLiteral("X"), 1, nullptr);
    EXPECT_THROW(Registration->SaveDictionary(descriptor, Syslib), EVorlixError);
    Registration->UnLoadDictionary(descriptor);
    // The delete hook leaves such a file alone.
    auto* item = Registration->AddRegistrationItem(descriptor, QStringLiteral("X"), QString(), 0, 1,
                                                   QString());
    bool removed = false;
    Registration->BeforeDeleteCollectionItem(item, removed);
    EXPECT_TRUE(QFile::exists(Syslib + QStringLiteral("sub/X.VSD")));
    Registration->RemoveRegistrationItemByDescriptor(descriptor);
  }
  EXPECT_TRUE(IsDictionaryDescriptorFileSafe(QStringLiteral("S3.FARBE")));
}

TEST_F(DictionaryRegistrationTest, InMemoryDictionariesMakeLongTextsUnique) {
  const QStringList lines{QStringLiteral("a\tSand"), QStringLiteral("b\tSand\tSa"),
                          QStringLiteral("a\tKies"), QStringLiteral("c"), QStringLiteral("\tx"),
                          QStringLiteral("d\t")};
  TVClass_Dictionary* dictionary =
      Registration->CreateInMemDic(QStringLiteral("%IMDX"), QStringLiteral("Mem"), 1, &lines);
  ASSERT_EQ(dictionary->Codes()->Count(), 2);
  EXPECT_EQ(dictionary->SEARCH_DefaultLong(QStringLiteral("a"), false), "Sand");
  EXPECT_EQ(dictionary->SEARCH_DefaultLong(QStringLiteral("b"), false), "Sand [b]");
  EXPECT_EQ(dictionary->SEARCH_CODEGetDefaultNormText(QStringLiteral("b")), "Sa");
  EXPECT_EQ(dictionary->MaxLongLen, 8);
  EXPECT_TRUE(Registration->CanUseDictionary(QStringLiteral("%imdx")));
}

TEST_F(DictionaryRegistrationTest, DetectDictionariesMovesBySourceType) {
  Registration->AddRegistrationItem(QStringLiteral("F"), QString(), QString(), 0, 1, QString());
  Registration->AddRegistrationItem(QStringLiteral("X"), QString(), QString(), ClassXMLBit, 1,
                                    QString());
  Registration->AddRegistrationItem(QStringLiteral("D"), QString(), QString(), 0, 1, QString())
      ->SetIsDatabaseDictionary(true);
  QStringList list{"F", "X", "D", "U"};
  QStringList detected;
  Registration->DetectDictionaries(
      list, DictionarySourceBit(TDictionarySourceType::DictSourceVSD) |
                DictionarySourceBit(TDictionarySourceType::DictSourceXML),
      &detected);
  EXPECT_EQ(detected, (QStringList{"F", "X"}));
  EXPECT_EQ(list, (QStringList{"D", "U"}));
}

TEST_F(DictionaryRegistrationTest, LinkAddressEscapesDescriptorAndCode) {
  auto link = TV_Vorlix::CreateRoot<TVClass_DRIL_LinkInfo>();
  link->SetLinkInfoBaseURL(QStringLiteral("https://codes.example/"));
  EXPECT_EQ(link->GetLinkInfoURL(QStringLiteral("D1"), QStringLiteral("x")),
            "https://codes.example/DictionaryItemInfo?Dictionary=D1&Code=x");
  EXPECT_EQ(link->GetLinkInfoURL(QStringLiteral("D 1"), QStringLiteral("a&b=c#d")),
            "https://codes.example/DictionaryItemInfo?Dictionary=D%201&Code=a%26b%3Dc%23d");
}

TEST_F(DictionaryRegistrationTest, EmptyFilesAndLinkFiles) {
  Registration->AddRegistrationItem(QStringLiteral("NEW"), QStringLiteral("New one"),
                                    QStringLiteral(","), 0, 1, QString());
  Registration->CreateEmptyFiles(Syslib, QString());
  auto local = TV_Vorlix::CreateRoot<TVClass_DictionaryRegistrationItemLocal>();
  local->DRIL_LinkInfo()->SetLinkInfoBaseURL(QStringLiteral("https://codes.example/"));
  local->SaveVorlixClassToFile(Syslib + QStringLiteral("NEW.dril"));

  auto reader = TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>();
  auto* item = reader->AddRegistrationItem(QStringLiteral("NEW"), QStringLiteral("New one"),
                                           QString(), 0, 1, QString());
  EXPECT_EQ(item->DictionaryRegistrationItemLocal()->DRIL_LinkInfo()->LinkInfoBaseURL(),
            "https://codes.example/");
  TVClass_Dictionary* loaded = reader->LoadStreamDictionary(QStringLiteral("NEW"));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->SEARCH_DefaultLong(QStringLiteral("D"), false), "Dummy");
}
