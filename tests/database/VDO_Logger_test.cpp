#include "database/VDO_Logger.h"

#include "util/VorlixError.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class SqlTraceLog : public ::testing::Test {
protected:
  void SetUp() override { VDOCreateGlobalLogger().Start(); }
  void TearDown() override { VDOFreeGlobalLogger(); }
  const QStringList& Lines() const { return VDOGlobalLogger()->LogFile(); }
  QString Text() const { return Lines().join('\n'); }
  TVDODatabaseLogger FLogger;
};

TEST_F(SqlTraceLog, ThirdHeaderCarriesItsCounter) {
  for (int i = 0; i < 3; ++i)
    FLogger.VDO_AddLogHeader("READ", "DB1");
  EXPECT_EQ(Lines().at(4), "__________00003__Begin: READ____DB1");
  EXPECT_TRUE(Lines().at(5).isEmpty());
}

TEST_F(SqlTraceLog, OnlyTheFirstTwentyRecordsAreWritten) {
  for (const int count : {25, 20}) {
    VDOFreeGlobalLogger();
    VDOCreateGlobalLogger().Start();
    for (int i = 1; i <= count; ++i)
      FLogger.VDO_AddLogRecordParameters(i, "A=1");
    FLogger.VDO_AddLogRecordMore(count);
    EXPECT_TRUE(Text().contains("REC01:-----")) << count;
    EXPECT_TRUE(Text().contains("REC20:-----")) << count;
    EXPECT_FALSE(Text().contains("REC21")) << count;
    EXPECT_EQ(Text().contains("There were further 5 processed records."), count == 25) << count;
    EXPECT_FALSE(Text().contains("There were further 0")) << count;
  }
}

TEST_F(SqlTraceLog, SuccessWithoutMessageHasOnlyTheTime) {
  FLogger.VDO_AddLogCmd("SELECT");
  FLogger.VDO_AddLogSuccess();
  const QString ok = Lines().at(3);
  EXPECT_TRUE(QRegularExpression("^OK:  \\d\\d:\\d\\d:\\d\\d:\\d\\d\\d$").match(ok).hasMatch())
      << qPrintable(ok);
  EXPECT_EQ(Lines().at(4), QString(35, '_'));
}

TEST_F(SqlTraceLog, ErrorLinesAreWrittenNewestFirst) {
  EVorlixError error = EVorlixError::CreateList({"L1", "L2", "L3"});
  FLogger.VDO_AddLogExc(std::make_exception_ptr(error));
  const qsizetype n = Lines().size();
  ASSERT_GE(n, 4);
  EXPECT_EQ(Lines().mid(n - 4), QStringList({"L3", "L2", "L1", ""}));
}

TEST_F(SqlTraceLog, StopSavesOnlyWithAFileName) {
  QTemporaryDir dir;
  FLogger.VDO_AddLogLine("SELECT 1");
  VDOGlobalLogger()->Stop(QString());
  VDOGlobalLogger()->Stop(dir.filePath("trace.log"));
  QFile file(dir.filePath("trace.log"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("SELECT 1"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(SqlTraceLog, NeverWritesAPassword) {
  FLogger.VDO_AddLogCmd("OPEN", "DriverID=PG;Database=x;Password=s3cret;User_Name=u");
  FLogger.VDO_AddLogLine("DriverID=PG;PASSWORD = s3cret");
  FLogger.VDO_AddLogSuccess("password=s3cret");
  EXPECT_FALSE(Text().contains("s3cret"));
  EXPECT_TRUE(Text().contains("Password=*****"));
}

TEST(SqlTraceLogOff, WritesNothingWhileOffOrSuspended) {
  TVDODatabaseLogger logger;
  logger.VDO_AddLogHeader("READ", "DB1");
  logger.VDO_AddLogLine("x");
  EXPECT_EQ(VDOGlobalLogger(), nullptr);
  VDOCreateGlobalLogger().Start();
  logger.SetSuspended(true);
  logger.VDO_AddLogLine("x");
  EXPECT_TRUE(VDOGlobalLogger()->LogFile().isEmpty());
  VDOFreeGlobalLogger();
}

} // namespace
