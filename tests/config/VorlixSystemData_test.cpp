#include "analysis/TV_Ostrel_Config.h"
#include "charts/timelines/TV_GrainConfiguration.h"
#include "commands/import/TV_DataSeqImportFiltersDefs.h"
#include "config/TV_MethodRestrictions.h"
#include "config/TV_SystemConfig.h"
#include "config/TV_UsersAndGroups.h"
#include "graphics/document/TV_PaperSizes.h"
#include "config/VorlixSystemData.h"
#include "core/older/SObj_Query.h"
#include "data/records/TV_MesValueExtensions.h"
#include "graphics/primitives/TV_SignLib.h"
#include "measure/TV_MeasurementDescription.h"
#include "schema/TV_InputMaskRegistration.h"
#include "measure/TV_UnitSystems.h"
#include "measure/TV_VUnitSystem.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_SchemaServices.h"
#include "schema/dictionaries/TV_DictionaryFinder.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"

#include "SystemDataTestSupport.h"
#include "VorlixConfigTestSupport.h"

#include <QCryptographicHash>
#include <QDirIterator>

namespace {

class SystemDataTest : public ConfigFixture {
protected:
  void TearDown() override {
    FreeSystemData();
    FreeSystemRoots();
    ConfigFixture::TearDown();
  }

  void StartUp() { StartUpSystemData(); }
  void ShutDown() {
    FreeSystemData();
    FreeSystemRoots();
    FreeVorlixConfig();
  }
  // A started and shut down installation, to be changed before the next start.
  void Installed() {
    StartUp();
    ShutDown();
  }

  // Every file below the program-data folder with a hash of its content.
  QMap<QString, QByteArray> Snapshot() const {
    QMap<QString, QByteArray> files;
    QDirIterator it(Root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString name = it.next();
      QFile file(name);
      QByteArray hash = "dir";
      if (QFileInfo(name).isFile() && file.open(QIODevice::ReadOnly))
        hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
      files.insert(name.mid(Root.size()), hash);
    }
    return files;
  }

  // The text chain of what LoadSystemData raised; empty when it did not raise.
  QString StartUpError() {
    try {
      StartUp();
    } catch (...) {
      return GetErrorText(std::current_exception(), false);
    }
    return QString();
  }

  void Overwrite(const QString& ARelative, const QByteArray& ABytes) {
    QFile file(Root + ARelative);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ARelative.toStdString();
    file.write(ABytes);
  }
};

TEST_F(SystemDataTest, FirstStartInstallsWhatTheStartUpNeeds) {
  StartUp();
  EXPECT_TRUE(SystemDataLoaded());
  for (const char* name : {"VORLIX.INI", "SYSLIB/LTPDEF.SYS", "SYSLIB/DICREG.SYS",
                           "SYSLIB/INVDEF.SYS", "SYSLIB/MSKREG.SYS", "SYSLIB/IMEXFLTR.SYS", "SYSLIB/VORLDEF.SGN",
                           "SYSLIB/VORLDEF.SYM", "CONFIG/", "LAYOUTS/", "QUERYDEF/", "SOURCE/"})
    EXPECT_TRUE(PathEntryExists(Root + QString::fromLatin1(name))) << name;

  ASSERT_NE(SystemObjectTypeDefinitions(), nullptr);
  ASSERT_NE(SystemDictionaryRegistration(), nullptr);
  EXPECT_NE(SystemMeasurementDescription(), nullptr);
  ASSERT_NE(SystemInputMaskRegistration(), nullptr);
  EXPECT_TRUE(SystemInputMaskRegistration()->OnGLOBAL_ObjectTypeDefinitions_MaskTranslationID);
  EXPECT_TRUE(SystemDictionaryRegistration()->OnGLOBAL_MeasurementDescription_DictionaryUsed);
  ASSERT_NE(VorlixUsersAndGroups(), nullptr);
  ASSERT_NE(VorlixMethodRestrictions(), nullptr);
  ASSERT_NE(SystemPaperSizes(), nullptr);
  EXPECT_EQ(SystemPaperSizes()->FindNameBySize(210, 297), QStringLiteral("A4"));
  EXPECT_NE(SystemApplication(), nullptr);
  EXPECT_NE(SystemStructureDefinition(), nullptr);
  EXPECT_NE(SystemObjectTypeUpdates(), nullptr);
  EXPECT_NE(SystemSEPFilters(), nullptr);
  EXPECT_NE(MesValueExtensions(), nullptr);
  ASSERT_NE(SignRegistry(), nullptr);
  EXPECT_NE(SignRegistry()->FindSignLib(QStringLiteral("VORLDEF")), nullptr);
  EXPECT_NE(SymbolRegistry(), nullptr);
  ASSERT_NE(VorlixUnitSystem(), nullptr);
  ASSERT_NE(VorlixUnitSystemsHolder(), nullptr);
  // Without a "VORLIXUNITSSYSTEMS.SYS" only the predefined systems.
  EXPECT_EQ(VorlixUnitSystemsHolder()->UnitSystems()->Count(), PredefinedUnitSystemCount);
  EXPECT_NE(SystemStructures(), nullptr);
  EXPECT_NE(SystemHTTPClient(), nullptr);
  EXPECT_EQ(UnitSystemUsers().ObjectTypeDefinitions, SystemObjectTypeDefinitions());

  ShutDown();
  EXPECT_FALSE(SystemDataLoaded());
  EXPECT_EQ(SystemObjectTypeDefinitions(), nullptr);
  EXPECT_EQ(SystemDictionaryRegistration(), nullptr);
  EXPECT_EQ(SystemInputMaskRegistration(), nullptr);
  EXPECT_EQ(VorlixDictionaryAccess(), nullptr);
  EXPECT_EQ(SystemMeasurementDescription(), nullptr);
  EXPECT_EQ(VorlixUsersAndGroups(), nullptr);
  EXPECT_EQ(VorlixMethodRestrictions(), nullptr);
  EXPECT_EQ(VorlixGrainConfiguration(), nullptr);
  EXPECT_EQ(VorlixOstrelConfig(), nullptr);
  EXPECT_EQ(VorlixDataSeqImportFilters(), nullptr);
  EXPECT_EQ(SystemPaperSizes(), nullptr);
  EXPECT_EQ(SystemApplication(), nullptr);
  EXPECT_EQ(SystemSEPFilters(), nullptr);
  EXPECT_EQ(MesValueExtensions(), nullptr);
  EXPECT_EQ(SignRegistry(), nullptr);
  EXPECT_EQ(SymbolRegistry(), nullptr);
  EXPECT_EQ(VorlixUnitSystem(), nullptr);
  EXPECT_EQ(UnitSystemUsers().ObjectTypeDefinitions, nullptr);
}

TEST_F(SystemDataTest, SecondStartChangesNothingAndReadsWhatTheFirstWrote) {
  StartUp();
  // What a first session leaves behind for the next one.
  auto* user = VorlixUsersAndGroups()->Users()->AddClassToCollection<TVClass_User>();
  user->SetDisplayName(QStringLiteral("Ada"));
  TVClass_UsersAndGroups::SaveConfigFile();
  RegWriteString(QStringLiteral("UserSettings\\"), QStringLiteral("UnitConversion\\"),
                 QStringLiteral("UnitSystem"), MetricUnitSystemGUID.toString());
  RegWriteInteger(QStringLiteral("ChildWindows\\LOCEDIT"), QStringLiteral("EditOptions"),
                  QStringLiteral("EditDimension"), 3);
  ShutDown();
  const auto before = Snapshot();

  StartUp();
  EXPECT_TRUE(SystemDataLoaded());
  ASSERT_EQ(VorlixUsersAndGroups()->Users()->Count(), 1);
  EXPECT_EQ(VorlixUsersAndGroups()->Users()->User(0)->DisplayName(), QStringLiteral("Ada"));
  EXPECT_EQ(CurrentUnitSystem(), MetricUnitSystemGUID.toString());
  EXPECT_EQ(SystemEditDimension(), 3);
  ShutDown();
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(SystemDataTest, MissingSystemLibraryFolderRaises5032) {
  Installed();
  ASSERT_TRUE(QDir(Root + QStringLiteral("SYSLIB")).removeRecursively());
  const QString error = StartUpError();
  EXPECT_TRUE(error.contains(QStringLiteral("is required, but could not be found")));
  EXPECT_TRUE(error.contains(QStringLiteral("SYSLIB"))) << error.toStdString();
  EXPECT_FALSE(SystemDataLoaded());
}

TEST_F(SystemDataTest, TheSystemLibraryIsWhereTheConfigurationSays) {
  Installed();
  const QString library = Path(QStringLiteral("shared/LIB"));
  ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("shared"))));
  ASSERT_TRUE(QDir().rename(Root + QStringLiteral("SYSLIB"), library));
  ConfigWithIni("[System]\nSysPath=" + library.toUtf8() + "\n");
  FreeVorlixConfig();

  EXPECT_EQ(StartUpError(), QString());
  EXPECT_TRUE(SystemDataLoaded());
  EXPECT_FALSE(QFileInfo::exists(Root + QStringLiteral("SYSLIB")));
}

TEST_F(SystemDataTest, MissingOrDamagedRequiredFileStopsWithItsTextChain) {
  for (const char* name :
       {"LTPDEF.SYS", "DICREG.SYS", "MSKREG.SYS", "INVDEF.SYS", "IMEXFLTR.SYS", "VORLDEF.SGN"}) {
    for (bool damaged : {false, true}) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(name),
                                               damaged ? "damaged" : "missing").toStdString());
      Installed();
      const QString file = QStringLiteral("SYSLIB/") + QString::fromLatin1(name);
      if (damaged)
        Overwrite(file, QByteArray("not a class file"));
      else
        ASSERT_TRUE(QFile::remove(Root + file));
      const QString error = StartUpError();
      EXPECT_TRUE(error.contains(QStringLiteral("Unable to open file"))) << error.toStdString();
      EXPECT_TRUE(error.contains(QString::fromLatin1(name))) << error.toStdString();
      if (!damaged) {
        EXPECT_TRUE(error.contains(QStringLiteral("does not exist"))) << error.toStdString();
      }
      EXPECT_FALSE(SystemDataLoaded());
      ShutDown();
      ASSERT_TRUE(QDir(Root).removeRecursively());
      ASSERT_TRUE(QDir().mkpath(Root));
    }
  }
}

TEST_F(SystemDataTest, DamagedOptionalFilesGiveDefaultsAndStayAsTheyWere) {
  Installed();
  Overwrite(QStringLiteral("SYSLIB/VORLIXUNITSSYSTEMS.SYS"), QByteArray("damaged"));
  Overwrite(QStringLiteral("CONFIG/VORLIXUNITCONVERSION.SYS"), QByteArray("damaged"));
  Overwrite(QStringLiteral("SYSLIB/PAPERSIZES.SYS"), QByteArray("damaged"));
  Overwrite(QStringLiteral("SYSLIB/SONIFLTR.SYS"), QByteArray("damaged"));
  Overwrite(QStringLiteral("SYSLIB/MESVALEXT.SYS"), QByteArray("damaged"));
  Overwrite(QStringLiteral("CONFIG/GrainConf.vxc"), QByteArray("damaged"));
  Overwrite(QStringLiteral("CONFIG/OstrelConfig.set"), QByteArray("damaged"));
  const auto before = Snapshot();

  EXPECT_EQ(StartUpError(), QString());
  EXPECT_TRUE(SystemDataLoaded());
  EXPECT_EQ(VorlixUnitSystemsHolder()->UnitSystems()->Count(), PredefinedUnitSystemCount);
  EXPECT_FALSE(VorlixUnitSystem()->HasUnitDefinitions());
  EXPECT_EQ(SystemPaperSizes()->PaperSizes()->Count(), 0);
  EXPECT_EQ(MesValueExtensions(), nullptr) << "left out without a message";
  ASSERT_NE(VorlixDataSeqImportFilters(), nullptr);
  EXPECT_GT(VorlixDataSeqImportFilters()->Count(), 0) << "the built-in filters";
  ASSERT_NE(VorlixGrainConfiguration(), nullptr);
  EXPECT_FALSE(VorlixGrainConfiguration()->LoadedFromFile);
  ASSERT_NE(VorlixOstrelConfig(), nullptr);
  EXPECT_FALSE(VorlixOstrelConfig()->LoadedFromStream());
  ShutDown();
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(SystemDataTest, DictionaryRegistrationAnswersSchemaAndCodeStringServices) {
  const TVClass_Dictionary* none = SystemDictionaryFinder().GetDictionaryByDescriptor("GEO");
  EXPECT_EQ(none, nullptr) << "no registration: nothing is found";

  StartUp();
  ASSERT_NE(VorlixDictionaryAccess(), nullptr);
  TVClass_Dictionary* dictionary =
      SystemDictionaryRegistration()->CreateInMemDic(QStringLiteral("GEO"), QStringLiteral("Geo"),
                                                     0, nullptr);
  ASSERT_NE(dictionary, nullptr);
  EXPECT_EQ(VorlixDictionaryAccess()->GetDictionaryByDescriptor(QStringLiteral("geo")), dictionary);
  EXPECT_EQ(SystemDictionaryFinder().GetDictionaryByDescriptor(QStringLiteral("GEO")), dictionary);
  EXPECT_FALSE(VorlixDictionaryAccess()->IsRegisteredSEPDictionary(QStringLiteral("GEO")));
  // A code the dictionary does not know stays as it was written.
  EXPECT_EQ(VorlixDictionaryAccess()->TRANSLATE_Content(QStringLiteral("xyz"), QStringLiteral("GEO"),
                                                        0, TWB_WhatText::Klartext, {}, false, 0),
            QStringLiteral("xyz"));
}

} // namespace

namespace {

TEST_F(SystemDataTest, CopiedSEPFiltersReplaceTheGlobalOnesOnlyWhenCopied) {
  StartUp();
  const QString syslib = Root + QStringLiteral("SYSLIB/");
  const QString source = Root + QStringLiteral("install/");
  ASSERT_TRUE(QDir().mkpath(source));
  ASSERT_TRUE(QFile::copy(syslib + "IMEXFLTR.SYS", source + "IMEXFLTR.SYS"));
  // The installed file is newer: nothing is copied, the filters stay.
  SetFileDateTime(source + "IMEXFLTR.SYS", TDateTime(GetFileDateTime(syslib + "IMEXFLTR.SYS").Value - 1.0));
  const TSVO_SEPFltrs* before = SystemSEPFilters();
  CopySEPFilters(source, syslib, true);
  EXPECT_EQ(SystemSEPFilters(), before);

  SetFileDateTime(source + "IMEXFLTR.SYS", TDateTime(GetFileDateTime(syslib + "IMEXFLTR.SYS").Value + 1.0));
  CopySEPFilters(source, syslib, true);
  EXPECT_NE(SystemSEPFilters(), before) << "read again after the copy";
  ASSERT_NE(SystemSEPFilters(), nullptr);
}

} // namespace
