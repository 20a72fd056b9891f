// The library line: no file of vorlix_core includes, directly or through a
// header of the program, a widget header or a header of vorlix_gui. The
// widget-free handler interfaces of ui/ are the one exception core may use.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

const QStringList AllowedGuiDirectoryHeaders = {QStringLiteral("ui/VE_CustomTreeViewHandler.h"),
                                                QStringLiteral("ui/VE_CustomListViewHandler.h")};

struct TLibraryLine {
  QString SourceRoot;
  QString WidgetsDir;
  QStringList CoreFiles;
  QSet<QString> GuiFiles; // absolute paths of gui sources and their headers
};

QString HeaderOf(const QString& ASource) {
  const QFileInfo info(ASource);
  return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".h");
}

bool IsWidgetHeader(const TLibraryLine& ALine, const QString& AName) {
  if (AName.startsWith(QStringLiteral("QtWidgets/"))) return true;
  return !AName.contains(QLatin1Char('/')) && QFileInfo::exists(ALine.WidgetsDir + u'/' + AName);
}

// The program header that a quoted include names: beside the including file
// first, then below the source root.
QString ResolveQuoted(const TLibraryLine& ALine, const QString& AFrom, const QString& AName) {
  const QString beside = QFileInfo(AFrom).path() + u'/' + AName;
  if (QFileInfo::exists(beside)) return QFileInfo(beside).canonicalFilePath();
  const QString rooted = ALine.SourceRoot + u'/' + AName;
  if (QFileInfo::exists(rooted)) return QFileInfo(rooted).canonicalFilePath();
  return QString();
}

// Every breach as "file: include", walking the program's own headers.
QStringList FindLibraryLineBreaches(const TLibraryLine& ALine) {
  static const QRegularExpression includeLine(
      QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
  QSet<QString> allowed;
  for (const QString& name : AllowedGuiDirectoryHeaders)
    allowed.insert(QFileInfo(ALine.SourceRoot + u'/' + name).canonicalFilePath());

  QStringList breaches;
  QSet<QString> seen;
  QStringList pending = ALine.CoreFiles;
  while (!pending.isEmpty()) {
    const QString file = pending.takeLast();
    if (seen.contains(file)) continue;
    seen.insert(file);
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
      breaches << file + QStringLiteral(": cannot be read");
      continue;
    }
    QTextStream lines(&input);
    while (!lines.atEnd()) {
      const QRegularExpressionMatch match = includeLine.match(lines.readLine());
      if (!match.hasMatch()) continue;
      const QString name = match.captured(2);
      if (match.captured(1) == u"<") {
        if (IsWidgetHeader(ALine, name)) breaches << file + QStringLiteral(": <") + name + u'>';
        continue;
      }
      const QString header = ResolveQuoted(ALine, file, name);
      if (header.isEmpty()) continue;
      if (ALine.GuiFiles.contains(header) && !allowed.contains(header))
        breaches << file + QStringLiteral(": \"") + name + u'"';
      else
        pending << header;
    }
  }
  return breaches;
}

TLibraryLine ReadLibraryLine(const QString& AListFile, const QString& ASourceRoot) {
  TLibraryLine line;
  line.SourceRoot = QFileInfo(ASourceRoot).canonicalFilePath();
  QFile list(AListFile);
  if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) return line;
  QTextStream entries(&list);
  while (!entries.atEnd()) {
    const QString entry = entries.readLine();
    const QString kind = entry.section(u' ', 0, 0);
    const QString path = entry.section(u' ', 1);
    if (kind == u"widgets") {
      line.WidgetsDir = path;
    } else if (kind == u"core") {
      line.CoreFiles << QFileInfo(path).canonicalFilePath();
    } else if (kind == u"gui") {
      line.GuiFiles.insert(QFileInfo(path).canonicalFilePath());
      if (QFileInfo::exists(HeaderOf(path)))
        line.GuiFiles.insert(QFileInfo(HeaderOf(path)).canonicalFilePath());
    }
  }
  return line;
}

void WriteFile(const QString& APath, const QByteArray& AText) {
  QDir().mkpath(QFileInfo(APath).path());
  QFile file(APath);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(AText);
}

} // namespace

TEST(LibraryLine, NoCoreFileReachesAWidgetOrGuiHeader) {
  const TLibraryLine line =
      ReadLibraryLine(QStringLiteral(VORLIX_LIBRARY_LINE_FILE), QStringLiteral(VORLIX_SOURCE_DIR));
  ASSERT_FALSE(line.WidgetsDir.isEmpty());
  ASSERT_GT(line.CoreFiles.size(), 10);
  ASSERT_FALSE(line.GuiFiles.isEmpty());
  EXPECT_EQ(FindLibraryLineBreaches(line), QStringList());
}

// The check itself: a widget include, a gui header reached through a core
// header, and the allowed handler interface.
TEST(LibraryLine, CheckFindsBreachesThroughHeaders) {
  const TLibraryLine real =
      ReadLibraryLine(QStringLiteral(VORLIX_LIBRARY_LINE_FILE), QStringLiteral(VORLIX_SOURCE_DIR));
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString src = root.path();
  WriteFile(src + "/core/A.cpp", "#include \"core/A.h\"\n#include <QString>\n");
  WriteFile(src + "/core/A.h", "#pragma once\n#include \"ui/Window.h\"\n");
  WriteFile(src + "/core/B.cpp", "#include <QDialog>\n#include \"ui/VE_CustomTreeViewHandler.h\"\n");
  WriteFile(src + "/ui/Window.h", "#include <QWidget>\n");
  WriteFile(src + "/ui/Window.cpp", "#include \"ui/Window.h\"\n");
  WriteFile(src + "/ui/VE_CustomTreeViewHandler.h", "#pragma once\n");
  WriteFile(src + "/ui/VE_CustomTreeViewHandler.cpp", "\n");

  TLibraryLine line;
  line.SourceRoot = QFileInfo(src).canonicalFilePath();
  line.WidgetsDir = real.WidgetsDir;
  line.CoreFiles = {line.SourceRoot + "/core/A.cpp", line.SourceRoot + "/core/B.cpp"};
  for (const char* gui : {"/ui/Window.cpp", "/ui/Window.h", "/ui/VE_CustomTreeViewHandler.cpp",
                          "/ui/VE_CustomTreeViewHandler.h"})
    line.GuiFiles.insert(line.SourceRoot + gui);

  QStringList breaches = FindLibraryLineBreaches(line);
  breaches.sort();
  EXPECT_EQ(breaches, QStringList({line.SourceRoot + "/core/A.h: \"ui/Window.h\"",
                                   line.SourceRoot + "/core/B.cpp: <QDialog>"}));
}
