// A temporary installation for the configuration tests: program-data folder,
// settings store and command line of their own.
#pragma once

#include "config/VorlixConfig.h"
#include "config/VorlixStartInfo.h"
#include "util/VorlixRegistry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class ConfigFixture : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(FTemp.isValid());
    FSavedRoot = qgetenv("VORLIX_ROOT");
    Root = FTemp.filePath(QStringLiteral("data")) + u'/';
    QDir().mkpath(Root);
    qputenv("VORLIX_ROOT", Root.toLocal8Bit());
    RegSetStoreFolder(FTemp.filePath(QStringLiteral("settings")));
    SetCommandLineArguments({FTemp.filePath(QStringLiteral("app/bin/vorlix"))});
  }
  void TearDown() override {
    FreeVorlixConfig();
    SetCommandLineArguments({});
    RegSetStoreFolder(QString());
    if (FSavedRoot.isNull())
      qunsetenv("VORLIX_ROOT");
    else
      qputenv("VORLIX_ROOT", FSavedRoot);
  }

  QString Path(const QString& ARelative) const { return FTemp.filePath(ARelative); }

  // Writes AText as the file AName below the temporary folder.
  void WriteFile(const QString& AName, const QByteArray& AText) const {
    const QString name = Path(AName);
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(AText);
  }
  // The configuration ini of the program-data folder, then the configuration.
  TVClass_VorlixConfig& ConfigWithIni(const QByteArray& AIni) {
    WriteFile(QStringLiteral("data/VORLIX.INI"), AIni);
    CreateVorlixConfig(QString());
    return *VorlixConfig();
  }

  QString Root; // the program-data folder, with "/"

private:
  QTemporaryDir FTemp;
  QByteArray FSavedRoot;
};

// The configuration of a temporary program-data folder, with its system library folder made.
class SyslibFixture : public ConfigFixture {
protected:
  void SetUp() override {
    ConfigFixture::SetUp();
    CreateVorlixConfig(QString());
    Syslib = VorlixConfig()->ConfigSystem()->SyslibFolder();
    ASSERT_TRUE(QDir().mkpath(Syslib));
  }
  QString Syslib; // with a trailing delimiter
};
