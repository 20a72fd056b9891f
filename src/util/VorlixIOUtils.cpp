// Names and paths, the case-insensitive name lookup, temporary files, input
// validators and version information of Vorlix.IOUtils.
#include "util/VorlixIOUtils.h"

#include "core/VorlixResText.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace {

// "\" when the path only uses those, else "/".
QChar DelimiterOf(const QString& APath) {
  return APath.contains(u'\\') && !APath.contains(u'/') ? QChar(u'\\') : QChar(u'/');
}

qsizetype LastDelimiter(const QString& APath) {
  return std::max(APath.lastIndexOf(u'/'), APath.lastIndexOf(u'\\'));
}

// The entries of AFolder named like AName ignoring case, in sorted order.
QStringList FindEntriesIgnoringCase(const QString& AFolder, const QString& AName) {
  const QDir dir(AFolder.isEmpty() ? QStringLiteral(".") : AFolder);
  const QStringList entries = dir.entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  QStringList found;
  for (const QString& entry : entries)
    if (entry.compare(AName, Qt::CaseInsensitive) == 0) found.append(entry);
  return found;
}

// How far a name may be matched ignoring case: a name to read takes the first
// of several variants; a name to write takes a variant only where it is the
// only one; the target of a replacing, emptying or deleting operation keeps its
// last component as given, so that "README" never stands for "readme".
enum class TCaseLookup { Read, Write, Target };

// Path components with the root kept apart: "/a/b/" gives root "/", parts a, b.
struct TPathParts {
  QString Root; // "/", "\\", "C:\" or "C:/"; empty for a relative path
  QStringList Parts;
};

TPathParts SplitPath(const QString& APath) {
  TPathParts result;
  qsizetype start = 0;
  if (APath.size() >= 2 && APath[1] == u':' && APath[0].isLetter()) {
    start = 2;
    if (APath.size() > 2 && IsPathDelimiter(APath[2])) start = 3;
    result.Root = APath.first(start);
  } else if (!APath.isEmpty() && IsPathDelimiter(APath[0])) {
    start = 1;
    result.Root = APath.first(1);
  }
  qsizetype pos = start;
  while (pos <= APath.size()) {
    qsizetype end = pos;
    while (end < APath.size() && !IsPathDelimiter(APath[end]))
      ++end;
    if (end > pos) result.Parts.append(APath.sliced(pos, end - pos));
    pos = end + 1;
  }
  return result;
}

struct TTempFileState {
  QMutex Mutex;
  std::unique_ptr<QStringList> List;

  // Files still listed when the process ends are deleted all the same.
  ~TTempFileState() {
    if (List)
      for (const QString& name : *List)
        QFile::remove(name);
  }
};

TTempFileState& TempFileState() {
  static TTempFileState State;
  return State;
}

} // namespace

// ---------------------------------------------------------------------------
// Names and paths

bool IsPathDelimiter(QChar AChar) {
  return AChar == u'/' || AChar == u'\\';
}

QString IncludeTrailingPathDelimiter(const QString& AFolder) {
  if (!AFolder.isEmpty() && IsPathDelimiter(AFolder.back())) return AFolder;
  return AFolder + DelimiterOf(AFolder);
}

bool IsSafeFileNamePart(const QString& AName) {
  const QString trimmed = AName.trimmed();
  return !trimmed.isEmpty() && !trimmed.contains(u'/') && !trimmed.contains(u'\\') &&
         !trimmed.contains(QStringLiteral(".."));
}

QString ExcludeTrailingPathDelimiter(const QString& AFolder) {
  QString result = AFolder;
  while (result.size() > 1 && IsPathDelimiter(result.back()))
    result.chop(1);
  return result;
}

QString ExtractFilePath(const QString& AFileName) {
  return AFileName.first(LastDelimiter(AFileName) + 1);
}

QString ExtractFileName(const QString& AFileName) {
  return AFileName.sliced(LastDelimiter(AFileName) + 1);
}

QString ExtractFileExt(const QString& AFileName) {
  const qsizetype dot = AFileName.lastIndexOf(u'.');
  return dot > LastDelimiter(AFileName) ? AFileName.sliced(dot) : QString();
}

namespace {

QString ExpandNameCase(const QString& AFileName, TCaseLookup ALookup) {
  QString path = AFileName;
  path.replace(u'\\', u'/');
  if (path.isEmpty() || PathEntryExists(path)) return path;

  const bool trailing = path.endsWith(u'/');
  const TPathParts parts = SplitPath(path);
  QString current = parts.Root;
  for (qsizetype i = 0; i < parts.Parts.size(); ++i) {
    const QString& part = parts.Parts[i];
    const bool last = i + 1 == parts.Parts.size();
    QString name = part;
    if (part != u"." && part != u".." && !PathEntryExists(current + part)) {
      const QStringList found = ALookup == TCaseLookup::Target && last
                                    ? QStringList()
                                    : FindEntriesIgnoringCase(current, part);
      if (found.isEmpty() || (ALookup != TCaseLookup::Read && found.size() > 1)) {
        // Nothing further down can exist: keep the rest as given.
        current += parts.Parts.sliced(i).join(u'/');
        break;
      }
      name = found.first();
    }
    current += name;
    if (!last) current += u'/';
  }
  if (trailing && !current.endsWith(u'/')) current += u'/';
  return current;
}

} // namespace

QString ExpandFileNameCase(const QString& AFileName) {
  return ExpandNameCase(AFileName, TCaseLookup::Read);
}

QString ExpandWriteFileName(const QString& AFileName) {
  return ExpandNameCase(AFileName, TCaseLookup::Write);
}

QString ExpandTargetFileName(const QString& AFileName) {
  return ExpandNameCase(AFileName, TCaseLookup::Target);
}

bool PathEntryExists(const QString& APath) {
  const QFileInfo info(APath);
  return info.exists() || info.isSymLink();
}

bool FileExists(const QString& AFileName) {
  if (AFileName.isEmpty()) return false;
  return QFileInfo(ExpandFileNameCase(AFileName)).isFile();
}

QString ExtractFileBaseName(const QString& AFileName) {
  return RemoveFileExt(ExtractFileName(AFileName));
}

QString RemoveFileExt(const QString& AFileName) {
  return ChangeFileExtension(AFileName, QString());
}

QString ExtractFileExtNoDot(const QString& AFileName) {
  return TrimLeftChar(ExtractFileExt(AFileName), u'.');
}

QString ChangeFileExtension(const QString& AFileName, const QString& AExtension) {
  const QString ext = ExtractFileExt(AFileName);
  return AFileName.first(AFileName.size() - ext.size()) + AExtension;
}

QString LastFolderName(const QString& AFolder) {
  const QString folder = ExcludeTrailingPathDelimiter(AFolder);
  return folder.sliced(LastDelimiter(folder) + 1);
}

QString ShortenPathText(const QString& AFileName, qint32 AMaxLength) {
  if (AFileName.size() < AMaxLength) return AFileName;
  const QString folder = ExcludeTrailingPathDelimiter(ExtractFilePath(AFileName));
  QStringList parts;
  for (const QString& part : SplitPath(folder).Parts) {
    const QString trimmed = TrimBlanks(part);
    if (!trimmed.isEmpty()) parts.append(trimmed);
  }
  // A drive is a part of its own; the root of an absolute Unix path stays.
  if (folder.size() >= 2 && folder[1] == u':') parts.prepend(folder.first(2));
  if (parts.size() <= 2) return AFileName;
  const QChar d = DelimiterOf(AFileName);
  const bool unixRoot = AFileName.startsWith(u'/') && !AFileName.startsWith(u"//");
  return (unixRoot ? QString(u'/') : QString()) + parts.first() + d + QStringLiteral("...") + d +
         parts.last() + d + ExtractFileName(AFileName);
}

QString AppendSubFolder(const QString& AFolder, const QString& ASubFolder) {
  return IncludeTrailingPathDelimiter(IncludeTrailingPathDelimiter(AFolder) + ASubFolder);
}

QString ReplaceInvalidFileNameChars(const QString& AText) {
  return ReplaceChars(AText, u"?<>|\"'*.,/\\:;", u'_');
}

QString ExtractRelativeFileName(const QString& ABaseFileName, const QString& AFileName) {
  const TPathParts base = SplitPath(ExtractFilePath(ABaseFileName));
  const TPathParts file = SplitPath(ExtractFilePath(AFileName));
  const auto rootKey = [](QString ARoot) { return ARoot.replace(u'\\', u'/').toCaseFolded(); };
  // Different drives (or an absolute against a relative folder) share nothing.
  if (rootKey(base.Root) != rootKey(file.Root) || (base.Root.isEmpty() && base.Parts.isEmpty()))
    return AFileName;
  qsizetype common = 0;
  while (common < base.Parts.size() && common < file.Parts.size() &&
         base.Parts[common].compare(file.Parts[common], Qt::CaseInsensitive) == 0)
    ++common;
  const QChar d = DelimiterOf(AFileName);
  QString result;
  for (qsizetype i = common; i < base.Parts.size(); ++i)
    result += QStringLiteral("..") + d;
  for (qsizetype i = common; i < file.Parts.size(); ++i)
    result += file.Parts[i] + d;
  return result + ExtractFileName(AFileName);
}

QString ExpandRelativeFileName(const QString& ABaseFileName, const QString& AFileName) {
  QString folder = ExtractFilePath(AFileName);
  if (SplitPath(folder).Root.isEmpty()) folder = ExtractFilePath(ABaseFileName) + folder;
  const TPathParts parts = SplitPath(folder);
  QStringList kept;
  for (const QString& part : parts.Parts) {
    if (part == u".") continue;
    if (part == u"..") {
      if (!kept.isEmpty() && kept.last() != u"..")
        kept.removeLast();
      else if (parts.Root.isEmpty())
        kept.append(part); // a relative folder may climb above its start
      continue;
    }
    kept.append(part);
  }
  const QChar d = DelimiterOf(folder);
  QString result = parts.Root;
  for (const QString& part : kept)
    result += part + d;
  return result + ExtractFileName(AFileName);
}

QString GetTempFolder() {
  return IncludeTrailingPathDelimiter(QDir::tempPath());
}

QString CreateTempFileName() {
  // mkstemps keeps the "VLX" prefix and creates the file readable by the user only.
  QByteArray pattern = QFile::encodeName(GetTempFolder() + QStringLiteral("VLXXXXXXX.tmp"));
  const int fd = ::mkstemps(pattern.data(), 4);
  if (fd < 0) throw EVorlixError::CreateRes(5642);
  ::close(fd);
  return QFile::decodeName(pattern);
}

QString GetProgramFileDescription() {
  if (!QCoreApplication::instance()) return QString();
  return TVerInfo(QCoreApplication::applicationFilePath())
      .GetString(QStringLiteral("040904E4"), QStringLiteral("FileDescription"));
}

// ---------------------------------------------------------------------------
// Temporary files

void InitTempFileList() {
  TTempFileState& state = TempFileState();
  const QMutexLocker lock(&state.Mutex);
  if (!state.List) state.List = std::make_unique<QStringList>();
}

bool AddTempFile(const QString& AFileName) {
  TTempFileState& state = TempFileState();
  const QMutexLocker lock(&state.Mutex);
  if (!state.List) return false;
  state.List->append(AFileName);
  return true;
}

QStringList TempFiles() {
  TTempFileState& state = TempFileState();
  const QMutexLocker lock(&state.Mutex);
  return state.List ? *state.List : QStringList();
}

void DeleteTempFiles() {
  std::unique_ptr<QStringList> list;
  {
    TTempFileState& state = TempFileState();
    const QMutexLocker lock(&state.Mutex);
    list = std::move(state.List);
  }
  if (!list) return;
  for (const QString& name : *list)
    TryDeleteFile(name);
}

// ---------------------------------------------------------------------------
// Input validators

TInputCheckResult CheckInputFileExists(const QString& AInput) {
  if (AInput.isEmpty()) return {};
  if (FileExists(AInput)) return {InputImageValid, QString()};
  return {InputImageInvalid, Format(LoadResText(3692), {AInput})};
}

TInputCheckResult CheckInputFolderExists(const QString& AInput) {
  if (AInput.isEmpty()) return {};
  if (FolderExists(AInput)) return {InputImageValid, QString()};
  return {InputImageInvalid, Format(LoadResText(8212), {AInput})};
}

TInputCheckResult CheckInputFileNotExists(const QString& AInput) {
  if (AInput.isEmpty()) return {};
  if (!FileExists(AInput)) return {InputImageValid, QString()};
  return {InputImageInvalid, Format(LoadResText(10105), {AInput})};
}

TInputCheckResult CheckInputNotEmpty(const QString& AInput) {
  if (AInput.isEmpty()) return {InputImageInvalid, LoadResText(10382)};
  return {InputImageValid, QString()};
}

TInputCheckResult CheckInputByMethod(quint8 ACheckMethod, const QString& AInput) {
  switch (ACheckMethod) {
  case 1:
    return CheckInputFileExists(AInput);
  case 2:
    return CheckInputFolderExists(AInput);
  case 3:
    return CheckInputFileNotExists(AInput);
  case 4:
    return CheckInputNotEmpty(AInput);
  default:
    return {};
  }
}

// ---------------------------------------------------------------------------
// TVerInfo

namespace {

// "major.minor.patch.build" as the two 32-bit halves of a version record.
void EncodeVersion(const QString& AVersion, quint32& AMS, quint32& ALS) {
  quint16 numbers[4] = {0, 0, 0, 0};
  const QStringList parts = AVersion.split(u'.');
  for (qsizetype i = 0; i < std::min<qsizetype>(4, parts.size()); ++i)
    numbers[i] = static_cast<quint16>(parts[i].toUInt());
  AMS = static_cast<quint32>(numbers[0]) << 16 | numbers[1];
  ALS = static_cast<quint32>(numbers[2]) << 16 | numbers[3];
}

QString StringKey(const QString& ATranslation, const QString& AName) {
  return ATranslation.toUpper() + u'\\' + AName.toCaseFolded();
}

} // namespace

TVerInfo::TVerInfo(const QString& AFileName) {
  // Only the program itself has version information here (see the header).
  if (!QCoreApplication::instance() || AFileName.isEmpty()) return;
  const QString version = QCoreApplication::applicationVersion();
  const QString own = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
  const QString file = QFileInfo(ExpandFileNameCase(AFileName)).canonicalFilePath();
  if (version.isEmpty() || own.isEmpty() || file != own) return;

  FHasVerInfo = true;
  FFixedFileInfo.dwSignature = 0xFEEF04BD;
  FFixedFileInfo.dwStrucVersion = 0x00010000;
  EncodeVersion(version, FFixedFileInfo.dwFileVersionMS, FFixedFileInfo.dwFileVersionLS);
  FFixedFileInfo.dwProductVersionMS = FFixedFileInfo.dwFileVersionMS;
  FFixedFileInfo.dwProductVersionLS = FFixedFileInfo.dwFileVersionLS;
  FFixedFileInfo.dwFileFlagsMask = 0x3F;
  FFixedFileInfo.dwFileType = 1; // an application
  FTransTable.append({0x0409, 0x04E4});

  const QString translation = GetTranslation(0);
  const auto add = [&](const char* AName, const QString& AValue) {
    if (!AValue.isEmpty()) FStrings.insert(StringKey(translation, QLatin1String(AName)), AValue);
  };
  add("CompanyName", QCoreApplication::organizationName());
  add("FileDescription", QCoreApplication::applicationName());
  add("FileVersion", version);
  add("InternalName", QCoreApplication::applicationName());
  add("OriginalFilename", QFileInfo(own).fileName());
  add("ProductName", QCoreApplication::applicationName());
  add("ProductVersion", version);
}

QString TVerInfo::GetTranslation(qint32 AIndex) const {
  if (!FHasVerInfo || AIndex < 0 || AIndex >= FTransTable.size()) return QString();
  const TTransRec& rec = FTransTable[AIndex];
  return QStringLiteral("%1%2")
      .arg(rec.Lang, 4, 16, QChar(u'0'))
      .arg(rec.CharSet, 4, 16, QChar(u'0'))
      .toUpper();
}

QString TVerInfo::GetString(const QString& ATranslation, const QString& AName) const {
  if (!FHasVerInfo) return QString();
  return FStrings.value(StringKey(ATranslation, AName));
}
