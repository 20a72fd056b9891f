#include "analysis/TV_Ostrel_Config.h"

#include "core/VorlixResText.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryDescription.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

class OstrelConfig : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    FileName = FDir.filePath(QStringLiteral("CONFIG/OstrelConfig.set"));
  }
  QTemporaryDir FDir;
  QString FileName;
};

qint32 CountDictionaries(const TVClass_DictionaryRegistration& ARegistration,
                         const QString& ADescriptor) {
  qint32 n = 0;
  const TVClass_VorlixCollection* loaded = ARegistration.LoadedDictionaries();
  for (qint32 i = 0; i < loaded->Count(); ++i) {
    const auto* dictionary = static_cast<const TVClass_Dictionary*>(loaded->At(i));
    if (dictionary->Description()->Descriptor() == ADescriptor) ++n;
  }
  return n;
}

} // namespace

TEST_F(OstrelConfig, MissingFileLeavesAnEmptyCatalogueWithTheFixedUnitSystem) {
  auto config = TV_Vorlix::CreateRoot<TVClass_Ostrel_Config>();
  config->LoadConfigFile(FileName, QStringLiteral("SI"));
  EXPECT_EQ(config->DefaultUnitSystemGUID,
            QLatin1String(TVClass_Ostrel_Config::FixedUnitSystemGUID));
  EXPECT_EQ(config->InputProperties()->Count(), 0);
  EXPECT_EQ(config->DictionaryGroundType()->Description()->Descriptor(),
            QStringLiteral("$GEGTYPE"));
  EXPECT_EQ(config->DictionaryGroundBehaviour()->Description()->DisplayName(), LoadResText(4985));

  // Preparing twice keeps one dictionary of each descriptor in the registration.
  auto registration = TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>();
  config->PrepareDictionaries(*registration);
  config->PrepareDictionaries(*registration);
  EXPECT_EQ(CountDictionaries(*registration, QStringLiteral("$GEGTYPE")), 1);
  EXPECT_EQ(CountDictionaries(*registration, QStringLiteral("$GEGBEHA")), 1);
}

TEST_F(OstrelConfig, SavedFileReadsBackAndChoosesTheNamedUnitSystem) {
  auto config = TV_Vorlix::CreateRoot<TVClass_Ostrel_Config>();
  config->SetConfigFileVersion(QStringLiteral("2024-1"));
  auto* metric = config->Ostrel_UnitConfig()
                     ->OstrelUnitSystems()
                     ->AddClassToCollection<TVClass_Ostrel_UnitSystem>();
  metric->SetName(QStringLiteral("Metric kN"));
  config->DictionaryGroundType()->Description()->SetDescriptor(QStringLiteral("OTHER"));
  config->SaveConfigFile(FileName);

  struct Case {
    QString IniName;
    QString ExpectedGUID;
  };
  const Case cases[] = {{"metric KN", metric->GUID()},
                        {"Imperial", TVClass_Ostrel_Config::FixedUnitSystemGUID}};
  for (const Case& c : cases) {
    auto loaded = TV_Vorlix::CreateRoot<TVClass_Ostrel_Config>();
    loaded->LoadConfigFile(FileName, c.IniName);
    EXPECT_EQ(loaded->DefaultUnitSystemGUID, c.ExpectedGUID) << c.IniName.toStdString();
    EXPECT_EQ(loaded->ConfigFileVersion(), QStringLiteral("2024-1"));
    EXPECT_TRUE(loaded->LoadedFromStream());
    // The module's own descriptors win over what the file holds.
    EXPECT_EQ(loaded->DictionaryGroundType()->Description()->Descriptor(),
              QStringLiteral("$GEGTYPE"));
    EXPECT_EQ(loaded->UnitSystemName(metric->GUID()), QStringLiteral("Metric kN"));
    EXPECT_EQ(loaded->UnitSystemName(QStringLiteral("{nobody}")), QString());
  }
}

TEST_F(OstrelConfig, FileOfAnotherKindIsRefusedAsOutdated) {
  QDir().mkpath(QFileInfo(FileName).absolutePath());
  QFile file(FileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromHex("00001300") + "VORLIX-SOMETHINGELSE" + QByteArray(20, '\0'));
  file.close();
  auto loaded = TV_Vorlix::CreateRoot<TVClass_Ostrel_Config>();
  try {
    loaded->LoadConfigFile(FileName, QString());
    FAIL() << "no error";
  } catch (const EVorlixError& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains(LoadResText(4356)));
  }
}
