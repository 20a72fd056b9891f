#include "config/VorlixRootMacro.h"

#include "config/VorlixConfig.h"
#include "util/VorlixIOUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString RootMacro = QStringLiteral("$%VORLIXROOT$");

bool IsDelimiter(QChar AChar) {
  return AChar == QLatin1Char('/') || AChar == QLatin1Char('\\');
}
} // namespace

QString VorlixRootFolder() {
  if (const TVClass_VorlixConfig* config = VorlixConfig())
    return ExcludeTrailingPathDelimiter(config->ConfigSystem()->ProgramDataFolder());
  QString folder = qEnvironmentVariable("VORLIX_ROOT");
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  while (folder.size() > 1 && IsDelimiter(folder.back()))
    folder.chop(1);
  return folder;
}

QString ExpandVorlixRootMacro(const QString& APath) {
  if (!APath.contains(RootMacro, Qt::CaseInsensitive)) return APath;
  // "$%VORLIXROOT$\x" takes the folder without its delimiter, "$%VORLIXROOT$x"
  // the folder with it, so that both give one delimiter before "x".
  bool delimiterFollows = false;
  for (qsizetype hit = APath.indexOf(RootMacro, 0, Qt::CaseInsensitive); hit >= 0;
       hit = APath.indexOf(RootMacro, hit + 1, Qt::CaseInsensitive)) {
    const qsizetype after = hit + RootMacro.size();
    if (after < APath.size() && IsDelimiter(APath.at(after))) delimiterFollows = true;
  }
  const QString folder = VorlixRootFolder();
  const QString root = delimiterFollows ? folder : IncludeTrailingPathDelimiter(folder);
  QString result;
  qsizetype pos = 0;
  for (;;) {
    const qsizetype hit = APath.indexOf(RootMacro, pos, Qt::CaseInsensitive);
    if (hit < 0) break;
    result += APath.mid(pos, hit - pos) + root;
    pos = hit + RootMacro.size();
  }
  // The path now names a place of this file system: "/" and existing names.
  return ExpandFileNameCase(result + APath.mid(pos));
}

QString CompressVorlixRootMacro(const QString& APath) {
  const QString root = VorlixRootFolder();
  if (root.isEmpty()) return APath;
  // The root written in another letter case is the root only where the file
  // system ignores case: both texts must name the same existing folder.
  const auto isRoot = [&root](const QString& AText) {
    if (AText == root) return true;
    const QFileInfo text(AText);
    const QFileInfo folder(root);
    return text.isDir() && folder.isDir() && text.canonicalFilePath() == folder.canonicalFilePath();
  };
  QString result;
  qsizetype pos = 0;
  for (;;) {
    const qsizetype hit = APath.indexOf(root, pos, Qt::CaseInsensitive);
    if (hit < 0) break;
    const qsizetype after = hit + root.size();
    // Only a whole folder is the root: "/data/rootX" keeps its name.
    const bool wholeFolder = after < APath.size() && IsDelimiter(APath.at(after)) &&
                             isRoot(APath.mid(hit, root.size()));
    result += wholeFolder ? APath.mid(pos, hit - pos) + RootMacro : APath.mid(pos, after - pos);
    pos = after;
  }
  return result + APath.mid(pos);
}
