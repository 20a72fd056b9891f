#include "config/VorlixRootMacro.h"

#include <QDir>
#include <QStandardPaths>

namespace {
const QString RootMacro = QStringLiteral("$%VORLIXROOT$");

bool IsDelimiter(QChar AChar) {
  return AChar == QLatin1Char('/') || AChar == QLatin1Char('\\');
}
} // namespace

QString VorlixRootFolder() {
  QString folder = qEnvironmentVariable("VORLIX_ROOT");
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  while (folder.size() > 1 && IsDelimiter(folder.back()))
    folder.chop(1);
  return folder;
}

QString ExpandVorlixRootMacro(const QString& APath) {
  if (!APath.contains(RootMacro, Qt::CaseInsensitive)) return APath;
  const QString root = VorlixRootFolder();
  QString result;
  qsizetype pos = 0;
  for (;;) {
    const qsizetype hit = APath.indexOf(RootMacro, pos, Qt::CaseInsensitive);
    if (hit < 0) break;
    result += APath.mid(pos, hit - pos) + root;
    pos = hit + RootMacro.size();
  }
  return result + APath.mid(pos);
}

QString CompressVorlixRootMacro(const QString& APath) {
  const QString root = VorlixRootFolder();
  if (root.isEmpty()) return APath;
  QString result;
  qsizetype pos = 0;
  for (;;) {
    const qsizetype hit = APath.indexOf(root, pos, Qt::CaseInsensitive);
    if (hit < 0) break;
    const qsizetype after = hit + root.size();
    // Only a whole folder is the root: "/data/rootX" keeps its name.
    const bool wholeFolder = after < APath.size() && IsDelimiter(APath.at(after));
    result += wholeFolder ? APath.mid(pos, hit - pos) + RootMacro : APath.mid(pos, after - pos);
    pos = after;
  }
  return result + APath.mid(pos);
}
