#include "util/VorlixShell.h"

#include "core/VorlixResText.h"
#include "util/VorlixError.h"
#include "util/VorlixIniFile.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QMimeDatabase>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

#include <unistd.h>

#include <cmath>
#include <memory>

quint64 MemoryAtStart = 1;

namespace {

QString WithDot(const QString& AExtension) {
  return AExtension.startsWith(u'.') ? AExtension : QStringLiteral(".") + AExtension;
}

// The MIME type whose glob matches the extension; invalid for an unknown one.
QMimeType MimeTypeOfExtension(const QString& AExtension) {
  const QMimeType type = QMimeDatabase().mimeTypeForFile(
      QStringLiteral("file") + WithDot(AExtension), QMimeDatabase::MatchExtension);
  return type.isDefault() ? QMimeType() : type;
}

QStringList SplitDesktopIds(const QString& AValue) {
  QStringList ids;
  for (const QString& id : AValue.split(u';', Qt::SkipEmptyParts))
    if (!id.trimmed().isEmpty()) ids.append(id.trimmed());
  return ids;
}

QStringList ApplicationDirs() {
  return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

bool DesktopEntryExists(const QString& ADesktopId) {
  // Desktop ids may stand for a sub-folder: "vendor-app.desktop" is also "vendor/app.desktop".
  QStringList candidates{ADesktopId};
  const qsizetype dash = ADesktopId.indexOf(u'-');
  if (dash > 0) candidates.append(QString(ADesktopId).replace(dash, 1, u'/'));
  for (const QString& dir : ApplicationDirs())
    for (const QString& candidate : candidates)
      if (QFileInfo(QDir(dir).filePath(candidate)).isFile()) return true;
  return false;
}

// The association lists in the order of the freedesktop.org standard:
// user configuration first, then system configuration, then the data folders.
QStringList MimeAppsListFiles() {
  QStringList files;
  for (const QString& dir :
       QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
    files.append(QDir(dir).filePath(QStringLiteral("mimeapps.list")));
  for (const QString& dir : ApplicationDirs())
    files.append(QDir(dir).filePath(QStringLiteral("mimeapps.list")));
  return files;
}

// An association file that cannot be read names no association.
std::unique_ptr<TMemIniFile> ReadAssociationFile(const QString& AFileName) {
  if (!QFileInfo(AFileName).isFile()) return nullptr;
  try {
    return std::make_unique<TMemIniFile>(AFileName);
  } catch (const EVorlixError&) {
    return nullptr;
  }
}

bool HasUrlScheme(const QString& AText) {
  // A scheme has two or more characters, so that a drive letter is no scheme.
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]+:"));
  return scheme.match(AText).hasMatch();
}

// Types that run or install something when the desktop "opens" them. A type
// that specialises one of these (a Python script is an executable) counts too.
bool IsRunnableType(const QMimeType& AType) {
  static const char* const runnable[] = {
      "application/x-executable", "application/x-sharedlib", "application/x-shellscript",
      "application/x-desktop", "application/x-ms-dos-executable", "application/x-msdownload",
      "application/vnd.microsoft.portable-executable", "application/x-java-archive",
      "application/x-java-jnlp-file", "application/x-msi", "application/x-ms-shortcut",
      "application/x-bat", "application/vnd.flatpak", "application/vnd.flatpak.ref",
      "application/vnd.flatpak.repo", "application/vnd.appimage",
      "application/x-iso9660-appimage", "application/vnd.debian.binary-package",
      "application/x-rpm", "application/vnd.snap", "application/vnd.android.package-archive",
      "application/javascript", "text/vbscript"};
  for (const char* name : runnable)
    if (AType.inherits(QString::fromLatin1(name))) return true;
  return false;
}

// Documents the program hands to the desktop: text, pictures, office and PDF
// files and archives. Anything else might be a launcher of some kind.
bool IsDocumentType(const QMimeType& AType) {
  if (!AType.isValid() || AType.isDefault() || IsRunnableType(AType)) return false;
  const QString name = AType.name();
  static const char* const prefixes[] = {
      "image/", "application/vnd.oasis.opendocument.",
      "application/vnd.openxmlformats-officedocument.", "application/vnd.ms-excel",
      "application/vnd.ms-powerpoint", "application/vnd.ms-word"};
  for (const char* prefix : prefixes)
    if (name.startsWith(QString::fromLatin1(prefix))) return true;
  static const char* const documents[] = {
      "inode/directory", "application/pdf", "application/msword", "application/rtf",
      "application/xml", "application/zip", "application/x-tar", "application/gzip",
      "application/x-compressed-tar", "application/x-bzip2", "application/x-bzip2-compressed-tar",
      "application/x-xz", "application/x-xz-compressed-tar", "application/x-7z-compressed",
      "application/vnd.rar", "application/zstd", "application/x-zstd-compressed-tar"};
  for (const char* document : documents)
    if (name == QString::fromLatin1(document)) return true;
  return name.startsWith(QStringLiteral("text/")) && AType.inherits(QStringLiteral("text/plain"));
}

// Only documents are opened: the type by name must be a document type, and the
// content must not say otherwise (a ".txt" that holds a desktop launcher). The
// content may name a more general type the named one builds on (a ".docx" is a
// zip archive) or none the database recognises.
bool IsOpenableDocument(const QFileInfo& AInfo) {
  if (AInfo.isDir()) return true;
  if (!AInfo.isFile() || AInfo.isExecutable()) return false;
  const QMimeDatabase database;
  const QMimeType byName =
      database.mimeTypeForFile(AInfo.fileName(), QMimeDatabase::MatchExtension);
  const QMimeType byContent = database.mimeTypeForFile(AInfo, QMimeDatabase::MatchContent);
  if (!IsDocumentType(byName) || IsRunnableType(byContent)) return false;
  return byContent.isDefault() || IsDocumentType(byContent) ||
         byName.inherits(byContent.name());
}

[[noreturn]] void RaiseProcessError(const QString& ACommandLine, const QString& AReason) {
  throw EVorlixError::CreateStr(ACommandLine + QStringLiteral("\n") + AReason);
}

qint32 RunSplitProcess(const QString& ACommandLine, const QString& AProgram,
                       const QStringList& AArguments, bool AWait, qint32 ATimeoutMs) {
  if (AProgram.isEmpty()) RaiseProcessError(ACommandLine, QProcess::tr("No program defined"));
  QProcess process;
  process.setProgram(AProgram);
  process.setArguments(AArguments);
  // The program gets its own input and output, as a new console would give it.
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  if (!AWait) {
    if (!process.startDetached()) RaiseProcessError(ACommandLine, process.errorString());
    return 0;
  }
  process.start();
  if (!process.waitForStarted(-1)) RaiseProcessError(ACommandLine, process.errorString());
  if (!process.waitForFinished(ATimeoutMs)) {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished(-1);
      RaiseProcessError(ACommandLine, QStringLiteral("Process timed out"));
    }
  }
  if (process.exitStatus() == QProcess::CrashExit)
    RaiseProcessError(ACommandLine, process.errorString());
  return process.exitCode();
}

quint64 ReadMemAvailable() {
  QFile meminfo(QStringLiteral("/proc/meminfo"));
  if (meminfo.open(QIODevice::ReadOnly | QIODevice::Text)) {
    const QList<QByteArray> lines = meminfo.readAll().split('\n');
    for (const QByteArray& line : lines)
      if (line.startsWith("MemAvailable:")) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 2) return parts.at(1).toULongLong() * 1024;
      }
  }
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  return pages > 0 && pageSize > 0 ? quint64(pages) * quint64(pageSize) : 0;
}

} // namespace

bool HasAssociatedApplication(const QString& AFileType) {
  if (AFileType.isEmpty() || AFileType == QStringLiteral(".")) return false;
  const QMimeType type = MimeTypeOfExtension(AFileType);
  if (!type.isValid()) return false;
  // The type itself and its aliases first, then the types it specialises;
  // every file is an octet stream, so that says nothing about this type.
  QStringList names{type.name()};
  names += type.aliases();
  for (const QString& ancestor : type.allAncestors())
    if (ancestor != QStringLiteral("application/octet-stream")) names.append(ancestor);

  QSet<QString> removed;
  QStringList candidates;
  for (const QString& fileName : MimeAppsListFiles()) {
    const std::unique_ptr<TMemIniFile> list = ReadAssociationFile(fileName);
    if (!list) continue;
    for (const QString& name : names) {
      for (const QString& id : SplitDesktopIds(
               list->ReadString(QStringLiteral("Removed Associations"), name, QString())))
        removed.insert(id);
      candidates += SplitDesktopIds(
          list->ReadString(QStringLiteral("Default Applications"), name, QString()));
      candidates +=
          SplitDesktopIds(list->ReadString(QStringLiteral("Added Associations"), name, QString()));
    }
  }
  for (const QString& dir : ApplicationDirs()) {
    const std::unique_ptr<TMemIniFile> cache =
        ReadAssociationFile(QDir(dir).filePath(QStringLiteral("mimeinfo.cache")));
    if (!cache) continue;
    for (const QString& name : names)
      candidates +=
          SplitDesktopIds(cache->ReadString(QStringLiteral("MIME Cache"), name, QString()));
  }
  for (const QString& id : candidates)
    if (!removed.contains(id) && DesktopEntryExists(id)) return true;
  return false;
}

bool ShellOpenFile(const QString& AFileName) {
  if (AFileName.trimmed().isEmpty()) return false;
  QUrl url;
  if (HasUrlScheme(AFileName)) {
    url = QUrl(AFileName, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QStringLiteral("file") && scheme != QStringLiteral("http") &&
                           scheme != QStringLiteral("https")))
      throw EVorlixError::CreateResFmt(11160, {AFileName});
    if (scheme != QStringLiteral("file")) return QDesktopServices::openUrl(url);
    if (!url.host().isEmpty() &&
        url.host().compare(QStringLiteral("localhost"), Qt::CaseInsensitive) != 0)
      throw EVorlixError::CreateResFmt(11160, {AFileName});
  } else {
    url = QUrl::fromLocalFile(QFileInfo(AFileName).absoluteFilePath());
  }
  const QFileInfo info(url.toLocalFile());
  if (!info.exists()) return false;
  if (!IsOpenableDocument(info)) throw EVorlixError::CreateResFmt(11161, {AFileName});
  return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

qint32 RunProcess(const QString& ACommandLine, quint16 AShowState, bool AWait, qint32 ATimeoutMs) {
  // Other programs' windows are the desktop's business; the state has no effect here.
  Q_UNUSED(AShowState);
  QStringList parts = QProcess::splitCommand(ACommandLine);
  const QString program = parts.isEmpty() ? QString() : parts.takeFirst();
  return RunSplitProcess(ACommandLine, program, parts, AWait, ATimeoutMs);
}

qint32 RunProcess(const QString& AProgram, const QStringList& AArguments, bool AWait,
                  qint32 ATimeoutMs) {
  // The command line as splitCommand would read it back, for error messages.
  QStringList shown;
  for (const QString& part : QStringList{AProgram} + AArguments) {
    if (!part.isEmpty() && !part.contains(u' ') && !part.contains(u'"') && !part.contains(u'\t'))
      shown.append(part);
    else
      shown.append(u'"' + QString(part).replace(QStringLiteral("\""), QStringLiteral("\"\"\"")) +
                   u'"');
  }
  return RunSplitProcess(shown.join(u' '), AProgram, AArguments, AWait, ATimeoutMs);
}

QString GetFileTypeDescription(const QString& AExtension) {
  if (AExtension.isEmpty()) return QString();
  const QMimeType type = MimeTypeOfExtension(AExtension);
  if (!type.isValid()) return QString();
  const QString description = type.comment();
  // The database falls back to the type's name when it has no description.
  if (!description.isEmpty() && description != type.name()) return description;
  return WithDot(AExtension).mid(1).left(255) + QStringLiteral("-") + LoadResText(2523);
}

QChar GetLocaleDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  return point.isEmpty() ? QChar(u'.') : point.at(0);
}

QImage GetExeIconBitmap(const QString& AFileName, qint32 AWidth, qint32 AHeight) {
  if (AWidth <= 0 || AHeight <= 0 || !QFileInfo(AFileName).isFile()) return QImage();
  const QFileInfo info(AFileName);
  const QString base = info.dir().filePath(info.completeBaseName());
  for (const char* suffix : {".png", ".svg", ".ico"}) {
    const QString iconFile = base + QString::fromLatin1(suffix);
    if (!QFileInfo(iconFile).isFile()) continue;
    // Program icons are drawn at the standard icon size of 32 pixels.
    QImageReader reader(iconFile);
    reader.setScaledSize(QSize(32, 32));
    const QImage icon = reader.read();
    if (icon.isNull()) return QImage();
    QImage result(AWidth, AHeight, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawImage(8, 8, icon);
    painter.end();
    return result;
  }
  return QImage();
}

bool IsWindowsVersion6OrLater() {
  return true;
}

quint64 GetAllocatedMemory() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
  if (fields.size() < 2) return 0;
  const long pageSize = sysconf(_SC_PAGESIZE);
  return fields.at(1).toULongLong() * quint64(pageSize > 0 ? pageSize : 4096);
}

quint64 GetFreeAddressSpace() {
  return ReadMemAvailable() / 65536 * 65536;
}

qint64 GetFreeMemory() {
  return qint64(MemoryAtStart) - qint64(GetAllocatedMemory());
}

qint32 GetUsedMemoryPercent() {
  const quint64 baseline = MemoryAtStart == 0 ? 1 : MemoryAtStart;
  return qint32(std::nearbyint(double(GetAllocatedMemory()) / double(baseline) * 100.0));
}
