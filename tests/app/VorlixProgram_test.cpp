// The program as a user starts it: its own process, a fresh program-data
// folder and settings of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct TRun {
  int ExitCode = -1;
  QString Out;
  QString Err;
};

class ProgramTest : public testing::Test {
protected:
  TRun Run() {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VORLIX_ROOT", Temp.filePath("root"));
    env.insert("XDG_CONFIG_HOME", Temp.filePath("config"));
    env.insert("HOME", Temp.path());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VORLIX_PROGRAM), {});
    EXPECT_TRUE(process.waitForFinished(120000));
    TRun run;
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.Err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
  }

  QTemporaryDir Temp;
};

TEST_F(ProgramTest, StartsIntoAnEmptyFolderAndAgain) {
  ASSERT_TRUE(Temp.isValid());
  const TRun first = Run();
  ASSERT_EQ(first.ExitCode, 0) << first.Err.toStdString();
  EXPECT_TRUE(first.Out.contains("Object types: 0")) << first.Out.toStdString();
  EXPECT_TRUE(first.Out.contains("Unit systems: 3")) << first.Out.toStdString();
  EXPECT_TRUE(QFile::exists(Temp.filePath("root/VORLIX.INI")));
  EXPECT_TRUE(QFile::exists(Temp.filePath("root/SYSLIB/LTPDEF.SYS")));

  const TRun second = Run();
  EXPECT_EQ(second.ExitCode, 0) << second.Err.toStdString();
  EXPECT_EQ(second.Out, first.Out);
}

TEST_F(ProgramTest, AFailedStartPrintsTheTextChainAndExitsWithAnError) {
  ASSERT_TRUE(Temp.isValid());
  ASSERT_EQ(Run().ExitCode, 0);
  ASSERT_TRUE(QFile::remove(Temp.filePath("root/SYSLIB/DICREG.SYS")));
  const TRun run = Run();
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_TRUE(run.Err.contains("Unable to open file")) << run.Err.toStdString();
  EXPECT_TRUE(run.Err.contains("DICREG.SYS does not exist")) << run.Err.toStdString();
  EXPECT_FALSE(run.Out.contains("Object types:"));
}

} // namespace
