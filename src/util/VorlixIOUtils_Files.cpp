// File and folder operations and searches of Vorlix.IOUtils.
#include "util/VorlixIOUtils.h"

#include "util/Ext_Str_Text.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace {

[[noreturn]] void RaiseOSError(int AErrno) {
  throw EInOutError(qt_error_string(AErrno));
}

[[noreturn]] void RaiseIOError(const QString& AMessage) {
  throw EInOutError(AMessage);
}

// The Windows read-only flag: the owner may not write.
bool IsReadOnly(const QFileInfo& AInfo) {
  return !(AInfo.permissions() & QFileDevice::WriteOwner);
}

const QDate DelphiEpoch(1899, 12, 30);

TDateTime ToDateTime(const QDateTime& AValue) {
  const QDateTime local = AValue.toLocalTime();
  return TDateTime(static_cast<double>(DelphiEpoch.daysTo(local.date())) +
                   local.time().msecsSinceStartOfDay() / 86400000.0);
}

QDateTime FromDateTime(TDateTime AValue) {
  qint64 days = static_cast<qint64>(std::floor(AValue.Value));
  qint64 msecs = std::llround((AValue.Value - static_cast<double>(days)) * 86400000.0);
  if (msecs >= 86400000) {
    msecs -= 86400000;
    ++days;
  }
  // Local wall-clock time: adding milliseconds would move across a change to summer time.
  return QDateTime(DelphiEpoch.addDays(days),
                   QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs)));
}

// Copies the contents of ASource into AOut, which is open for writing.
void CopyContents(const QString& ASource, QFileDevice& AOut) {
  QFile in(ASource);
  if (!in.open(QIODevice::ReadOnly)) RaiseIOError(in.errorString());
  QByteArray buffer;
  while (!in.atEnd()) {
    buffer = in.read(1 << 20);
    if (buffer.isEmpty() && in.error() != QFileDevice::NoError) RaiseIOError(in.errorString());
    if (AOut.write(buffer) != buffer.size()) RaiseIOError(AOut.errorString());
  }
}

// As the platform copies: the source's last-write time goes with the contents.
void TakeOverFileTime(const QString& ASource, const QString& ATarget) {
  QFile target(ATarget);
  if (target.open(QIODevice::ReadOnly))
    target.setFileTime(QFileInfo(ASource).lastModified(), QFileDevice::FileModificationTime);
}

// Copies over an existing target atomically; a read-only target is refused.
// The copy is written beside the target with the source's permissions and
// renamed onto the name, so that a link at the target's place is replaced and
// never written through, and the copy is never readable by more than the source.
void CopyReplacing(const QString& ASource, const QString& ATarget) {
  const QFileInfo target(ATarget);
  if (target.exists() && !target.isSymLink()) {
    if (target.isDir()) RaiseOSError(EISDIR);
    if (IsReadOnly(target)) RaiseOSError(EACCES);
  }
  QTemporaryFile temp(ExtractFilePath(ATarget) + QStringLiteral(".vlx-copy-XXXXXX"));
  if (!temp.open()) RaiseIOError(temp.errorString());
  CopyContents(ASource, temp);
  if (!temp.flush() || ::fsync(temp.handle()) != 0) RaiseIOError(temp.errorString());
  if (!temp.setPermissions(QFile::permissions(ASource) | QFileDevice::ReadOwner |
                           QFileDevice::WriteOwner | QFileDevice::ReadUser |
                           QFileDevice::WriteUser))
    RaiseIOError(temp.errorString());
  TakeOverFileTime(ASource, temp.fileName());
  if (::rename(QFile::encodeName(temp.fileName()).constData(),
               QFile::encodeName(ATarget).constData()) != 0)
    RaiseOSError(errno);
  temp.setAutoRemove(false);
}

// Copies to a target that must not exist yet: the copy is written beside the
// target and linked to its name, which fails when the name was taken meanwhile.
void CopyToNewFile(const QString& ASource, const QString& ATarget) {
  QTemporaryFile temp(ExtractFilePath(ATarget) + QStringLiteral(".vlx-move-XXXXXX"));
  if (!temp.open()) RaiseIOError(temp.errorString());
  CopyContents(ASource, temp);
  if (!temp.flush()) RaiseIOError(temp.errorString());
  temp.setPermissions(QFile::permissions(ASource));
  TakeOverFileTime(ASource, temp.fileName());
  if (::link(QFile::encodeName(temp.fileName()).constData(),
             QFile::encodeName(ATarget).constData()) == 0)
    return; // the temporary name goes with temp
  const int error = errno;
  if (error != EPERM && error != ENOTSUP) RaiseOSError(error);
  // File systems without hard links.
  if (PathEntryExists(ATarget)) RaiseOSError(EEXIST);
  if (!temp.rename(ATarget)) RaiseIOError(temp.errorString());
  temp.setAutoRemove(false);
}

// Moves without ever replacing an existing target.
void MoveNoReplace(const QString& ASource, const QString& ATarget) {
  if (PathEntryExists(ATarget)) RaiseOSError(EEXIST);
  const QByteArray source = QFile::encodeName(ASource);
  const QByteArray target = QFile::encodeName(ATarget);
  if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
      0)
    return;
  const int error = errno;
  if (error == EINVAL || error == ENOSYS) {
    // The file system knows no RENAME_NOREPLACE; the target was checked above.
    if (::rename(source.constData(), target.constData()) == 0) return;
    RaiseOSError(errno);
  }
  if (error != EXDEV) RaiseOSError(error);
  // Another file system: copy, then delete the source; when that fails the
  // copy goes again, so that the file is in one place only.
  CopyToNewFile(ASource, ATarget);
  if (!QFile::remove(ASource)) {
    const QString message = QFile(ASource).errorString();
    QFile::remove(ATarget);
    RaiseIOError(message);
  }
}

// A sorted list of names that ignores duplicates without regard to case.
struct TLessIgnoringCase {
  bool operator()(const QString& A, const QString& B) const {
    return A.compare(B, Qt::CaseInsensitive) < 0;
  }
};

QStringList NameFiltersOf(const QStringList& AMasks) {
  QStringList filters;
  for (const QString& mask : AMasks) {
    // Windows wildcards: "*.*" and "name.*" also match names without extension.
    if (mask.endsWith(QStringLiteral(".*"))) filters.append(mask.first(mask.size() - 2));
    filters.append(mask);
  }
  return filters;
}

} // namespace

bool FolderExists(const QString& APath) {
  if (APath.isEmpty()) return false;
  return QFileInfo(ExpandFileNameCase(APath)).isDir();
}

void ForceFileFolder(const QString& AFileName) {
  const QString folder = ExtractFilePath(AFileName);
  if (folder.isEmpty() || !QDir().mkpath(ExpandWriteFileName(folder)))
    throw EVorlixError::CreateResFmt(2759, {AFileName});
}

void DeleteFolderTree(const QString& AFolder) {
  const QString folder = ExcludeTrailingPathDelimiter(ExpandTargetFileName(AFolder));
  const QFileInfo info(folder);
  if (AFolder.isEmpty() || (!info.exists() && !info.isSymLink())) RaiseOSError(ENOENT);
  if (info.isSymLink()) {
    // A link to a folder goes, what it points at stays.
    if (!QFile::remove(folder)) RaiseIOError(QFile(folder).errorString());
    return;
  }
  if (!info.isDir()) RaiseOSError(ENOTDIR);
  if (!QDir(folder).removeRecursively()) RaiseOSError(errno ? errno : EIO);
}

qint64 GetFileSizeByName(const QString& AFileName) {
  if (AFileName.isEmpty()) return -1;
  const QFileInfo info(ExpandFileNameCase(AFileName));
  if (!info.exists()) return -1;
  return info.isDir() ? 0 : info.size();
}

TDateTime GetFileDateTime(const QString& AFileName) {
  const QFileInfo info(ExpandFileNameCase(AFileName));
  if (AFileName.isEmpty() || !info.exists()) return TDateTime(0.0);
  return ToDateTime(info.lastModified());
}

void SetFileDateTime(const QString& AFileName, TDateTime ADateTime) {
  // Far outside the DOS years (or not a number): nothing to convert.
  if (!(ADateTime.Value > 29000.0 && ADateTime.Value < 80000.0)) return;
  QDateTime time = FromDateTime(ADateTime);
  const int year = time.date().year();
  if (year < 1980 || year > 2107) return;
  const QTime t = time.time();
  time.setTime(QTime(t.hour(), t.minute(), t.second() & ~1));
  QFile file(ExpandFileNameCase(AFileName));
  if (file.open(QIODevice::ReadOnly)) file.setFileTime(time, QFileDevice::FileModificationTime);
}

void CopyFileNormalAttr(const QString& ASource, const QString& ATarget) {
  const QString source = ExpandFileNameCase(ASource);
  if (ASource.isEmpty() || !QFileInfo(source).isFile())
    throw EVorlixError::CreateResFmt(1044, {ASource});
  try {
    CopyReplacing(source, ExpandTargetFileName(ATarget));
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 1709, {ATarget});
  }
}

void MoveFileWithMessages(const QString& ASource, const QString& ATarget) {
  const QString source = ExpandWriteFileName(ASource);
  const QFileInfo info(source);
  if (ASource.isEmpty() || !(info.isFile() || info.isSymLink()))
    throw EVorlixError::CreateResFmt(1044, {ASource});
  try {
    // A move never replaces, so a target alike in another case is found and refused.
    MoveNoReplace(source, ExpandFileNameCase(ATarget));
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 1709, {ATarget});
  }
}

bool UpdateFileCopy(const QString& ASource, const QString& ATarget, quint8 AMode) {
  const QFileInfo source(ExpandFileNameCase(ASource));
  if (ASource.isEmpty() || !source.isFile()) return false;
  const QFileInfo target(ExpandTargetFileName(ATarget));
  bool copy = !target.exists();
  if (!copy) {
    const QDateTime sourceTime = source.lastModified();
    const QDateTime targetTime = target.lastModified();
    const bool timesRead = sourceTime.isValid() && targetTime.isValid();
    switch (AMode) {
    case ufcNotOlder:
      copy = timesRead && sourceTime >= targetTime;
      break;
    case ufcNewer:
      copy = timesRead && sourceTime > targetTime;
      break;
    case ufcAlways:
      copy = true;
      break;
    default:
      break;
    }
  }
  if (!copy) return false;
  ForceFileFolder(ATarget);
  CopyFileNormalAttr(ASource, ATarget);
  return true;
}

void CopyFolderFiles(const QString& ASourceFolder, const QString& ATargetFolder,
                     const QString& AMasks, bool AWithSubFolders, quint8 AMode, bool AClearReadOnly,
                     bool ADeleteSource) {
  if (ASourceFolder.isEmpty() || ATargetFolder.isEmpty()) return;
  const QString source = IncludeTrailingPathDelimiter(ExpandFileNameCase(ASourceFolder));
  const QString target = IncludeTrailingPathDelimiter(ExpandWriteFileName(ATargetFolder));
  ForceFileFolder(target);
  // A folder copied onto itself would, with delete source, lose every file.
  const QString sourceCanonical = QFileInfo(source).canonicalFilePath();
  if (!sourceCanonical.isEmpty() && sourceCanonical == QFileInfo(target).canonicalFilePath())
    return;

  const auto mirror = [&](const QString& AName) {
    return AName.startsWith(source) ? target + AName.sliced(source.size())
                                    : ReplaceFirstText(AName, source, target);
  };
  if (AWithSubFolders) {
    QStringList folders;
    ListSubFolders(source, folders, true, true);
    // A link inside the target folder would carry the copies elsewhere:
    // refused before anything is written.
    for (const QString& folder : folders)
      if (QFileInfo(mirror(folder)).isSymLink())
        throw EVorlixError::CreateResFmt(2759, {mirror(folder)});
    for (const QString& folder : folders)
      ForceFileFolder(IncludeTrailingPathDelimiter(mirror(folder)));
  }
  QStringList files;
  FindFilesInFolders(source, AMasks, files, AWithSubFolders);
  for (const QString& file : files) {
    const QString copyName = mirror(file);
    const QFileInfo existing(ExpandTargetFileName(copyName));
    if (existing.exists() && existing.canonicalFilePath() == QFileInfo(file).canonicalFilePath())
      continue; // the same file under another name
    if (AClearReadOnly && existing.isFile() && !existing.isSymLink() && IsReadOnly(existing))
      QFile::setPermissions(existing.filePath(), existing.permissions() | QFileDevice::WriteOwner |
                                                     QFileDevice::WriteUser);
    bool copied = true;
    if (AMode == ufcAlways)
      CopyFileNormalAttr(file, copyName);
    else
      copied = UpdateFileCopy(file, copyName, AMode);
    // Only a file that now has its copy may go.
    if (ADeleteSource && copied) TryDeleteFile(file);
  }
}

void AppendLineToFile(const QString& AFileName, const QString& AText) {
  QFile file(ExpandWriteFileName(AFileName));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) RaiseIOError(file.errorString());
  const QByteArray data = (AText + QStringLiteral("\r\n")).toUtf8();
  if (file.write(data) != data.size()) RaiseIOError(file.errorString());
}

void CreateEmptyFile(const QString& AFileName) {
  QFile file(ExpandTargetFileName(AFileName));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) RaiseIOError(file.errorString());
}

void EnsureFileCreatable(const QString& AFileName) {
  const QString name = ExpandTargetFileName(AFileName);
  const QFileInfo info(name);
  bool ok = false;
  if (AFileName.isEmpty()) {
    ok = false;
  } else if (info.exists()) {
    // Creating it anew would destroy the file; opening it for writing tells the same.
    QFile file(name);
    ok = info.isFile() && !IsReadOnly(info) && file.open(QIODevice::WriteOnly | QIODevice::Append);
  } else {
    QFile file(name);
    ok = file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    if (ok) {
      file.close();
      file.remove();
    }
  }
  if (!ok) throw EVorlixError::CreateResFmt(1709, {AFileName});
}

bool TryDeleteFile(const QString& AFileName) {
  if (AFileName.isEmpty()) return false;
  const QString name = ExpandTargetFileName(AFileName);
  const QFileInfo info(name);
  if (info.isDir() && !info.isSymLink()) return false;
  return QFile::remove(name);
}

QString RenameFileExt(const QString& AFileName, const QString& AExtension) {
  const QString newName = ChangeFileExtension(AFileName, AExtension);
  try {
    MoveNoReplace(ExpandWriteFileName(AFileName), ExpandFileNameCase(newName));
  } catch (const EInOutError&) {
    // The caller goes on with the new name either way.
  }
  return newName;
}

QVariant FileToVariantBytes(const QString& AFileName) {
  QFile file(ExpandFileNameCase(AFileName));
  if (!file.open(QIODevice::ReadOnly)) RaiseIOError(file.errorString());
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) RaiseIOError(file.errorString());
  return QVariant(data);
}

void VariantBytesToFile(const QString& AFileName, const QVariant& AValue) {
  if (AValue.typeId() != QMetaType::QByteArray)
    throw EVariantTypeCastError(
        QStringLiteral("Could not convert variant of type (%1) into type (Array Byte)")
            .arg(QString::fromLatin1(AValue.typeName())));
  const QByteArray data = AValue.toByteArray();
  QSaveFile file(ExpandTargetFileName(AFileName));
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
    RaiseIOError(file.errorString());
}

void FindFilesInFolders(const QString& AFolders, const QString& AMasks, QStringList& AList,
                        bool ARecursive) {
  if (AFolders.isEmpty()) return;
  AList.clear();
  QStringList folders;
  QStringList masks;
  SplitByChar(AFolders, u';', folders, true, true);
  SplitByChar(AMasks, u';', masks, true, true);
  if (masks.isEmpty()) return;
  const QStringList filters = NameFiltersOf(masks);
  std::map<QString, bool, TLessIgnoringCase> found;
  for (const QString& folder : folders) {
    const QString path = IncludeTrailingPathDelimiter(ExpandFileNameCase(folder));
    if (!QFileInfo(path).isDir()) continue;
    // Name filters of QDir ignore case unless told otherwise, as Windows wildcards do.
    QDirIterator it(path, filters, QDir::Files | QDir::Hidden | QDir::System,
                    ARecursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext())
      found.emplace(it.next(), true);
  }
  for (const auto& entry : found)
    AList.append(entry.first);
}

void ListSubFolders(const QString& AFolder, QStringList& AList, bool ARecursive,
                    bool AIncludeHidden) {
  const QString folder = IncludeTrailingPathDelimiter(ExpandFileNameCase(AFolder));
  QDir::Filters filters = QDir::Dirs | QDir::NoDotAndDotDot | QDir::System;
  if (AIncludeHidden) filters |= QDir::Hidden;
  const QFileInfoList entries = QDir(folder).entryInfoList(filters, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& entry : entries) {
    const QString name = folder + entry.fileName();
    AList.append(name);
    // Links to folders are listed but not entered, so that no loop can form.
    if (ARecursive && !entry.isSymLink()) ListSubFolders(name, AList, true, AIncludeHidden);
  }
}

bool HasFilesOfSameBaseName(const QString& AFileName) {
  const QString name = ExpandFileNameCase(AFileName);
  const QString folder = ExtractFilePath(name);
  const QString base = ExtractFileBaseName(name);
  const QStringList entries = QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
                                  .entryList(QDir::Files | QDir::Hidden | QDir::System);
  qsizetype count = 0;
  for (const QString& entry : entries)
    if (entry.compare(base, Qt::CaseInsensitive) == 0 ||
        (entry.size() > base.size() && entry[base.size()] == u'.' &&
         entry.first(base.size()).compare(base, Qt::CaseInsensitive) == 0))
      ++count;
  return count > 1;
}
