#include "reports/TV_ReportPlugins.h"

#include "core/VorlixResText.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

QString WriteIni(const QTemporaryDir& ADir, const QByteArray& AText) {
  const QString name = ADir.filePath(QStringLiteral("VORLIX.INI"));
  QFile file(name);
  if (file.open(QIODevice::WriteOnly)) file.write(AText);
  return name;
}

} // namespace

TEST(ReportPlugins, ReadsCompleteSectionsInListOrder) {
  QTemporaryDir dir;
  const QString ini = WriteIni(dir, "[ReportPlugins]\r\n"
                                    "a=First\r\nb=NoServer\r\nc=Empty\r\nd=Second\r\ne=Third\r\n"
                                    "[First]\r\nName=Borehole\r\nServer=Srv.One\r\nModule=M1\r\n"
                                    "ExecuteWithoutData=tRuE\r\n"
                                    "[NoServer]\r\nName=Lost\r\n"
                                    "[Second]\r\nName=borehole\r\nServer=Srv.Two\r\n"
                                    "ExecuteWithoutData=1\r\n"
                                    "[Third]\r\nName=Other\r\nServer=Srv.Three\r\n");
  auto plugins = TV_Vorlix::CreateRoot<TVClass_ReportPlugins>();
  plugins->AddClassToCollection<TVClass_ReportPlugin>()->SetPluginName(QStringLiteral("Stale"));
  plugins->ReadFromConfig(ini);

  ASSERT_EQ(plugins->Count(), 3);
  EXPECT_EQ(plugins->Plugin(0)->PluginServer(), QStringLiteral("Srv.One"));
  EXPECT_EQ(plugins->Plugin(0)->PluginModul(), QStringLiteral("M1"));
  EXPECT_TRUE(plugins->Plugin(0)->ExecuteWithoutData());
  EXPECT_FALSE(plugins->Plugin(1)->ExecuteWithoutData()); // "1" is not "True"
  EXPECT_EQ(plugins->Plugin(2)->PluginName(), QStringLiteral("Other"));
  // Two plug-ins of one name: the first one is found.
  EXPECT_EQ(plugins->FindPlugin(QStringLiteral("BOREHOLE")), plugins->Plugin(0));

  QStringList items;
  plugins->GetItems(items);
  EXPECT_EQ(items, QStringList({LoadResText(3343), QStringLiteral("Borehole"),
                                QStringLiteral("borehole"), QStringLiteral("Other")}));
}

TEST(ReportPlugins, MissingIniLeavesTheListEmpty) {
  QTemporaryDir dir;
  auto plugins = TV_Vorlix::CreateRoot<TVClass_ReportPlugins>();
  plugins->ReadFromConfig(dir.filePath(QStringLiteral("missing.ini")));
  EXPECT_EQ(plugins->Count(), 0);
  QStringList items;
  plugins->GetItems(items);
  EXPECT_EQ(items, QStringList({LoadResText(3343)}));
}
