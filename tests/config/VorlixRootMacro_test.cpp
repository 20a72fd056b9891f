#include "config/VorlixRootMacro.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// Points the program-data folder at AFolder for one test.
class TRootScope {
public:
  explicit TRootScope(const QString& AFolder) { qputenv("VORLIX_ROOT", AFolder.toUtf8()); }
  ~TRootScope() {
    if (FPrevious.isNull())
      qunsetenv("VORLIX_ROOT");
    else
      qputenv("VORLIX_ROOT", FPrevious);
  }
  TRootScope(const TRootScope&) = delete;
  TRootScope& operator=(const TRootScope&) = delete;

private:
  QByteArray FPrevious = qgetenv("VORLIX_ROOT");
};

// On this case-sensitive file system a folder named like the root in other
// letters is another folder and keeps its path.
TEST(RootMacro, CompressesOnlyPathsReallyBelowTheRoot) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir().mkpath(dir.filePath("data/proj")));
  ASSERT_TRUE(QDir().mkpath(dir.filePath("data/PROJ")));
  const TRootScope scope(dir.filePath("data/proj/"));
  const QString root = dir.filePath("data/proj");
  const QString other = dir.filePath("data/PROJ");
  const struct {
    QString Path;
    QString Stored;
  } cases[] = {
      {root + "/x.vlo", "$%VORLIXROOT$/x.vlo"},
      {root + "\\x.vlo", "$%VORLIXROOT$\\x.vlo"},
      {other + "/x.vlo", other + "/x.vlo"},
      {dir.filePath("data/Proj/x.vlo"), dir.filePath("data/Proj/x.vlo")}, // no such folder
      {root + "X/x.vlo", root + "X/x.vlo"},
      {root, root},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompressVorlixRootMacro(c.Path), c.Stored) << c.Path.toStdString();
    if (c.Stored.startsWith("$%")) {
      // Expanded paths are paths of this file system.
      EXPECT_EQ(ExpandVorlixRootMacro(c.Stored), QString(c.Path).replace(u'\\', u'/'));
    }
  }
}

} // namespace
