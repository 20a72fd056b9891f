// Fixtures of the database suite: a private settings folder, a temporary
// folder for database files, and the throw-away PostgreSQL cluster.
#pragma once

#include "util/VorlixRegistry.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QUuid>

class TDatabaseTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    RegSetStoreFolder(FDir.filePath("settings"));
  }
  void TearDown() override { RegSetStoreFolder(QString()); }
  QString Path(const QString& AName) const { return FDir.filePath(AName); }

  QTemporaryDir FDir;
};

// The cluster that scripts/test starts; tests skip without one, unless CI is
// set, where a missing server is a failure.
struct TPostgresServer {
  QString Host = qEnvironmentVariable("VORLIX_PG_HOST");
  QString Port = qEnvironmentVariable("VORLIX_PG_PORT", "5432");
  QString User = qEnvironmentVariable("VORLIX_PG_USER");
  bool Available() const { return !Host.isEmpty(); }
  // A connection string to ADatabase on the cluster, without a password.
  QString ConnectionString(const QString& ADatabase) const {
    return QStringLiteral("DriverID=PG;Server=%1;Port=%2;Database=%3;USER_NAME=%4")
        .arg(Host, Port, ADatabase, User);
  }
};

#define REQUIRE_POSTGRES(AServer)                                                                  \
  do {                                                                                             \
    if (!(AServer).Available()) {                                                                  \
      if (qEnvironmentVariable("CI") == "true")                                                    \
        FAIL() << "CI=true and no PostgreSQL cluster (VORLIX_PG_HOST unset)";                      \
      GTEST_SKIP()                                                                                 \
          << "no PostgreSQL cluster: VORLIX_PG_HOST is not set (scripts/test starts one)";         \
    }                                                                                              \
  } while (false)

// A database name of its own for each test, so that parallel runs never meet.
inline QString UniqueDatabaseName() {
  return "vorlix_" + QUuid::createUuid().toString(QUuid::Id128).left(16);
}
