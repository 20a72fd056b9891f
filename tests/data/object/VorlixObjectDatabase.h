// An SQLite database in a temporary folder that data objects can hang below.
#pragma once

#include "database/TV_Database.h"
#include "database/TV_DatabaseSettings.h"
#include "database/VDO_BASE.h"
#include "util/VorlixRegistry.h"

#include <gtest/gtest.h>
#include <memory>
#include <QFile>
#include <QTemporaryDir>

class TTestObjectDatabase {
public:
  explicit TTestObjectDatabase(const QString& ALocEditProc = QString()) {
    EXPECT_TRUE(FDir.isValid());
    RegSetStoreFolder(FDir.filePath(QStringLiteral("settings")));
    QFile file(FDir.filePath(QStringLiteral("test.db")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Database = TV_Vorlix::CreateRoot<TVClass_Database>();
    Database->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("TestDB"));
    TVDOBASDatabase* vdo = Database->VDODatabase();
    vdo->DatabaseSettings()->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=") +
                                                 FDir.filePath(QStringLiteral("test.db")));
    vdo->DatabaseSettings()->LocEditProc = ALocEditProc;
    vdo->SetVorlixDBType(FDC_DataBase);
    vdo->VDO_InitProviderSettings();
    vdo->VDO_OpenConfigDataBase(true);
  }
  ~TTestObjectDatabase() {
    Database.reset();
    RegSetStoreFolder(QString());
  }
  TTestObjectDatabase(const TTestObjectDatabase&) = delete;
  TTestObjectDatabase& operator=(const TTestObjectDatabase&) = delete;

  void Execute(const QString& ASQL, const QVariantList& AParams = {}) {
    Database->VDODatabase()->VDO_ExecuteSQL(ASQL, AParams);
  }

  std::unique_ptr<TVClass_Database> Database;

private:
  QTemporaryDir FDir;
};
