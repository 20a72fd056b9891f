// The command line read into the start record.
#include "VorlixConfigTestSupport.h"

#include "config/VorlixStartInfo.h"
#include "util/VorlixRegistry.h"

using StartInfo = ConfigFixture;

TEST_F(StartInfo, SwitchesAsTheCommandLineGivesThem) {
  WriteFile(QStringLiteral("site/Plan One.vlo"), "x");
  WriteFile(QStringLiteral("site/second.vlo"), "x");
  const QString folder = Path(QStringLiteral("site"));
  const QString plan = Path(QStringLiteral("site/Plan One.vlo"));
  const QString second = Path(QStringLiteral("site/second.vlo"));

  struct TCase {
    QStringList Arguments;
    bool Tray;
    QString AF;
    QString File;
    QString Method;
  };
  const TCase cases[] = {
      {{"-ti"}, true, {}, {}, {}},
      {{"-tiAnything"}, true, {}, {}, {}},
      {{"-TI"}, false, {}, {}, {}},
      // The folder follows the switch directly; "-af <dir>" is not taken.
      {{"-af" + folder}, false, folder + u'/', {}, {}},
      {{"-af", folder}, false, {}, {}, {}},
      {{"-af" + folder + "/missing"}, false, {}, {}, {}},
      {{"-emCWT_Open;PRJ=1"}, false, {}, {}, "CWT_Open;PRJ=1"},
      // Quotes go before the tests; the last of two files wins.
      {{QStringLiteral("\"") + plan + QStringLiteral("\"")}, false, {}, plan, {}},
      {{plan, second}, false, {}, second, {}},
      {{"'-ti'"}, true, {}, {}, {}},
      // An existing file found in another letter case.
      {{folder + "/PLAN ONE.VLO"}, false, {}, plan, {}},
      {{"no-such-file", "-x"}, false, {}, {}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Arguments.join(u' ').toStdString());
    VORLIX_StartInfo info;
    ParseStartInfo(QStringList{"/opt/vorlix/bin/vorlix"} + c.Arguments, info);
    EXPECT_EQ(info.ApplicationEXE, "/opt/vorlix/bin/vorlix");
    EXPECT_EQ(info.StartAsTray, c.Tray);
    EXPECT_EQ(info.AF_Folder, c.AF);
    EXPECT_EQ(info.LoadGraphicFile, c.File);
    EXPECT_EQ(info.ExecuteMethod, c.Method);
    EXPECT_FALSE(info.StartAsService);
  }
}

TEST_F(StartInfo, ServiceStartOnlyWhereTheSettingAllowsIt) {
  // No computer is allowed by name: without the setting "-Service" is ignored.
  VORLIX_StartInfo info;
  ParseStartInfo({"vorlix", "-Service"}, info);
  EXPECT_FALSE(info.StartAsService);
  EXPECT_FALSE(IsSupportComputer());

  RegWriteStringSystemRoot(QString(), "System", "AllowServiceInstance", "1");
  for (const char* argument : {"-Service", "-SERVICE", "-service"}) {
    ParseStartInfo({"vorlix", argument}, info);
    EXPECT_TRUE(info.StartAsService) << argument;
  }
  ParseStartInfo({"vorlix", "-Services"}, info);
  EXPECT_FALSE(info.StartAsService);

  RegWriteStringSystemRoot(QString(), "System", "AllowServiceInstance", "0");
  ParseStartInfo({"vorlix", "-Service"}, info);
  EXPECT_FALSE(info.StartAsService);
}

TEST_F(StartInfo, ReadsTheArgumentsSet) {
  SetCommandLineArguments({"/x/bin/vorlix", "-ti"});
  VORLIX_StartInfo info;
  ParseStartInfo(info);
  EXPECT_TRUE(info.StartAsTray);
  EXPECT_EQ(ProgramFileName(), "/x/bin/vorlix");
}
