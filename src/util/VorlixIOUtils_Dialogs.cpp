// File dialogs with remembered folders of Vorlix.IOUtils: the program's rules
// around the dialogs that the window library shows (IVorlixFileDialogs).
#include "util/VorlixIOUtils.h"

#include "core/VorlixResText.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixFormat.h"
#include "util/VorlixMessages.h"
#include "util/VorlixRegistry.h"

#include <QFileInfo>
#include <QtDebug>

namespace {

const QString FoldersPath = QStringLiteral("Folders");
const QString RecentSection = QStringLiteral("Recent");

std::unique_ptr<IVorlixFileDialogs>& InstalledDialogs() {
  static std::unique_ptr<IVorlixFileDialogs> Dialogs;
  return Dialogs;
}

// The dialogs to show, or none when nothing may be shown.
IVorlixFileDialogs* ActiveDialogs() {
  return SilentMode() ? nullptr : VorlixFileDialogs();
}

// The patterns of an entry's mask, trimmed, without empty ones.
QStringList MaskPatterns(const QString& AFilterEntry) {
  const qsizetype bar = AFilterEntry.indexOf(u'|');
  QStringList patterns;
  if (bar >= 0) SplitByChar(AFilterEntry.sliced(bar + 1), u';', patterns, true, true);
  return patterns;
}

// The extension a pattern fixes ("*.VLO" gives "VLO"); empty when it fixes none.
QString PatternExtension(const QString& APattern) {
  const QString name = ExtractFileName(APattern);
  const qsizetype dot = name.indexOf(u'.');
  if (dot < 0) return QString();
  const QString ext = name.sliced(dot + 1);
  return ext.contains(u'*') || ext.contains(u'?') ? QString() : ext;
}

bool HasExtension(const QString& AFileName, const QString& AExtension) {
  return ExtractFileName(AFileName).endsWith(u'.' + AExtension, Qt::CaseInsensitive);
}

// A name fits the filter when it has one of the extensions the mask names, or
// when the mask (or the default extension) fixes none.
bool NameFitsFilter(const QString& AFileName, const QString& AFilterEntry,
                    const QString& ADefaultExt) {
  if (ADefaultExt.isEmpty()) return true;
  if (HasExtension(AFileName, ADefaultExt)) return true;
  for (const QString& pattern : MaskPatterns(AFilterEntry)) {
    const QString ext = PatternExtension(pattern);
    if (ext.isEmpty() || HasExtension(AFileName, ext)) return true;
  }
  return false;
}

bool SameFolder(const QString& A, const QString& B) {
  const QString a = QFileInfo(ExpandFileNameCase(A)).canonicalFilePath();
  const QString b = QFileInfo(ExpandFileNameCase(B)).canonicalFilePath();
  if (!a.isEmpty() && !b.isEmpty()) return a == b;
  return ExcludeTrailingPathDelimiter(A).compare(ExcludeTrailingPathDelimiter(B),
                                                 Qt::CaseInsensitive) == 0;
}

} // namespace

IVorlixFileDialogs* VorlixFileDialogs() {
  return InstalledDialogs().get();
}

void SetVorlixFileDialogs(std::unique_ptr<IVorlixFileDialogs> ADialogs) {
  InstalledDialogs() = std::move(ADialogs);
}

std::unique_ptr<IVorlixFileDialogs> TakeVorlixFileDialogs() {
  return std::move(InstalledDialogs());
}

QStringList FilterEntriesOf(const QString& AFilterText) {
  QStringList entries;
  for (const QString& line : TextToLines(AFilterText)) {
    const QStringList parts = line.split(u'|');
    for (qsizetype i = 0; i < parts.size(); i += 2) {
      const QString description = parts[i].trimmed();
      const QString mask = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
      if (description.isEmpty() && mask.isEmpty()) continue;
      entries.append(mask.isEmpty() && i + 1 >= parts.size() ? description
                                                             : description + u'|' + mask);
    }
  }
  return entries;
}

QString DefaultExtOfFilter(const QString& AFilterEntry) {
  const QStringList patterns = MaskPatterns(AFilterEntry);
  return patterns.isEmpty() ? QString() : PatternExtension(patterns.first());
}

QString ReadRememberedFolder(const QString& AKey) {
  if (AKey.isEmpty()) return QString();
  return RegReadString(FoldersPath, RecentSection, AKey, QString());
}

void WriteRememberedFolder(const QString& AKey, const QString& AFolder) {
  if (AKey.isEmpty() || AFolder.isEmpty()) return;
  try {
    RegWriteString(FoldersPath, RecentSection, AKey, IncludeTrailingPathDelimiter(AFolder));
  } catch (const EVorlixError& E) {
    // The user's choice stands even when the settings cannot take the folder.
    qWarning().noquote() << "Remembered folder not stored:" << E.Message();
  }
}

// ---------------------------------------------------------------------------
// TEIO_SaveName

QString TEIO_SaveName::DefaultExt() const {
  if (FilterIndex < 1 || FilterIndex > Filters.size()) return QString();
  return DefaultExtOfFilter(Filters[FilterIndex - 1]);
}

bool TEIO_SaveName::Execute() {
  if (!ActiveDialogs()) return false;
  QString defaultExt = DefaultExt();
  const auto extensionOf = [this, &defaultExt](qint32 AFilterIndex) {
    // An index outside the list leaves the extension as it was.
    if (AFilterIndex >= 1 && AFilterIndex <= Filters.size())
      defaultExt = DefaultExtOfFilter(Filters[AFilterIndex - 1]);
    return defaultExt;
  };

  TFileDialogRequest request;
  request.Kind = TFileDialogKind::Save;
  request.Filters = Filters;
  request.OverwritePrompt = true;
  request.OnTypeChange = extensionOf;
  QString startFolder = ExtractFilePath(FileName);
  if (FileName.isEmpty() && !VorlixRegKey.isEmpty())
    startFolder = ExtractFilePath(ReadRememberedFolder(VorlixRegKey));

  for (;;) {
    IVorlixFileDialogs* dialogs = ActiveDialogs();
    if (!dialogs) return false;
    request.FilterIndex = FilterIndex;
    request.DefaultExt = defaultExt;
    request.FileName = FileName;
    request.InitialFolder = startFolder;
    TFileDialogResult result;
    result.FilterIndex = FilterIndex;
    if (!dialogs->ExecuteFileDialog(request, result) || result.FileNames.isEmpty()) return false;

    FileName = result.FileNames.first();
    FilterIndex = result.FilterIndex;
    extensionOf(FilterIndex);
    // As the platform dialog does, a name typed without extension gets the default one.
    if (ExtractFileExt(FileName).isEmpty() && !defaultExt.isEmpty()) FileName += u'.' + defaultExt;
    const QString filter =
        FilterIndex >= 1 && FilterIndex <= Filters.size() ? Filters[FilterIndex - 1] : QString();
    const bool accepted = ExtensionDifferent || NameFitsFilter(FileName, filter, defaultExt);
    WriteRememberedFolder(VorlixRegKey, ExtractFilePath(FileName));
    if (accepted) return true;
    ShowMessageBoxResFmt(2786, {defaultExt}, 2787, mtError);
    startFolder = ExtractFilePath(FileName);
  }
}

// ---------------------------------------------------------------------------
// TEIO_OpenName

bool TEIO_OpenName::Execute() {
  IVorlixFileDialogs* dialogs = ActiveDialogs();
  if (!dialogs) return false;
  TFileDialogRequest request;
  request.Kind = TFileDialogKind::Open;
  request.Filters = Filters;
  request.FileMustExist = true;
  request.FileName = FileName;
  request.InitialFolder = !FileName.isEmpty() ? ExtractFilePath(FileName)
                                              : ExtractFilePath(ReadRememberedFolder(VorlixRegKey));
  TFileDialogResult result;
  if (!dialogs->ExecuteFileDialog(request, result) || result.FileNames.isEmpty()) return false;
  FileName = result.FileNames.first();
  WriteRememberedFolder(VorlixRegKey, ExtractFilePath(FileName));
  return true;
}

// ---------------------------------------------------------------------------
// TEIO_OpenFileNamesExt

bool TEIO_OpenFileNamesExt::FolderChangeAllowed(const QString& AFolder,
                                                const QString& AStartFolder) {
  // The dialog may show its start folder and no other; the platform's event
  // order (which first reports reaching the start folder) cannot be relied on.
  const bool allowed = SameFolder(AFolder, AStartFolder);
  FFirstFolderChange = true;
  if (!allowed) ShowMessageBoxRes(6117, 5118, mtInformation);
  return allowed;
}

bool TEIO_OpenFileNamesExt::Execute() {
  IVorlixFileDialogs* dialogs = ActiveDialogs();
  if (!dialogs) return false;
  const bool lockFolder = FOptions & OpenFileNamesExtBit(ofno_DisableFolderChange);

  TFileDialogRequest request;
  request.Kind = TFileDialogKind::OpenItems;
  request.FileMustExist = true;
  request.MultiSelect = FOptions & OpenFileNamesExtBit(ofno_AllowMultiSelect);
  request.HidePlaces = lockFolder;
  QStringList filters = FFilters;
  if (filters.isEmpty()) filters.append(LoadResText(1689));
  for (const QString& entry : filters)
    request.Filters.append(StrBeforeChar(entry, u'|', false) + u'|' +
                           StrAfterChar(entry, u'|', false));

  const QString startFolder = !FFileName.isEmpty() ? IncludeTrailingPathDelimiter(FFileName)
                                                   : ReadRememberedFolder(FVorlixRegKey);
  if (lockFolder) {
    if (!FolderExists(startFolder)) {
      ShowMessageBox(Format(LoadResText(6121), {startFolder}), LoadResText(5118), mtError);
      return false;
    }
    request.OnFolderChanging = [this, startFolder](const QString& AFolder) {
      return FolderChangeAllowed(AFolder, startFolder);
    };
  }
  request.InitialFolder = startFolder;
  FFirstFolderChange = false;

  TFileDialogResult result;
  if (!dialogs->ExecuteFileDialog(request, result) || result.FileNames.isEmpty()) return false;
  if (lockFolder)
    for (const QString& name : result.FileNames)
      if (!FolderChangeAllowed(ExtractFilePath(name), startFolder)) return false;
  FFileName = result.FileNames.first();
  FFileNames.append(result.FileNames);
  WriteRememberedFolder(FVorlixRegKey, ExtractFilePath(FFileName));
  return true;
}

// ---------------------------------------------------------------------------
// Wrappers

bool ExecuteSaveDialogFiltersIndex(const QStringList& AFilters, qint32& AFilterIndex,
                                   QString& AFileName, const QString& AKey,
                                   bool AExtensionDifferent) {
  TEIO_SaveName dialog;
  dialog.Filters = AFilters;
  dialog.FilterIndex = AFilterIndex;
  dialog.FileName = AFileName;
  dialog.VorlixRegKey = AKey;
  dialog.ExtensionDifferent = AExtensionDifferent;
  if (!dialog.Execute()) return false;
  AFilterIndex = dialog.FilterIndex;
  AFileName = dialog.FileName;
  return true;
}

bool ExecuteSaveDialogFilters(const QStringList& AFilters, QString& AFileName, const QString& AKey,
                              bool AExtensionDifferent) {
  qint32 filterIndex = 1;
  return ExecuteSaveDialogFiltersIndex(AFilters, filterIndex, AFileName, AKey, AExtensionDifferent);
}

bool ExecuteSaveFileDialog(const QString& AFilter, QString& AFileName, const QString& AKey,
                           bool AExtensionDifferent) {
  return ExecuteSaveDialogFilters(FilterEntriesOf(AFilter), AFileName, AKey,
                                  AExtensionDifferent || AFilter == u"*.*");
}

bool ExecuteOpenFileDialog(const QString& AFilter, QString& AFileName, const QString& AKey) {
  TEIO_OpenName dialog;
  dialog.Filters = FilterEntriesOf(AFilter);
  dialog.FileName = AFileName;
  dialog.VorlixRegKey = AKey;
  if (!dialog.Execute()) return false;
  AFileName = dialog.FileName;
  return true;
}

bool ExecuteOpenFileNamesExt(const QString& AFilter, QString& AFileName, const QString& AKey,
                             TOpenFileNamesExtOptions AOptions, QStringList* AResultList) {
  TEIO_OpenFileNamesExt dialog;
  dialog.Filters() = FilterEntriesOf(AFilter);
  dialog.SetFileName(AFileName);
  dialog.SetVorlixRegKey(AKey);
  dialog.SetOptions(AOptions);
  if (!dialog.Execute()) return false;
  const bool several = AOptions & OpenFileNamesExtBit(ofno_AllowMultiSelect);
  // A refused choice leaves the caller's name and list as they were.
  if (several && !CheckSameFileTypes(dialog.FileName(), dialog.FileNames())) return false;
  AFileName = dialog.FileName();
  if (AResultList) AResultList->append(several ? dialog.FileNames() : QStringList{AFileName});
  return true;
}

bool ExecuteOpenFilesDialog(const QString& AFilter, QStringList& AResultList, QString& AFileName,
                            bool AAllowSeveral, const QString& AKey) {
  IVorlixFileDialogs* dialogs = ActiveDialogs();
  if (!dialogs) return false;
  TFileDialogRequest request;
  request.Kind = TFileDialogKind::Open;
  request.Filters = FilterEntriesOf(AFilter.isEmpty() ? LoadResText(1689) : AFilter);
  request.FileMustExist = true;
  request.MultiSelect = AAllowSeveral;
  request.FileName = AFileName;
  request.InitialFolder = ExtractFilePath(ReadRememberedFolder(AKey));
  TFileDialogResult result;
  if (!dialogs->ExecuteFileDialog(request, result) || result.FileNames.isEmpty()) return false;
  const QString first = result.FileNames.first();
  if (!CheckSameFileTypes(first, result.FileNames)) return false;
  AResultList = result.FileNames;
  AFileName = first;
  WriteRememberedFolder(AKey, ExtractFilePath(first));
  return true;
}

bool SelectFolderRemembered(const QString& ACaption, QString& AFolder, const QString& AKey,
                            bool AAllowNewFolder) {
  IVorlixFileDialogs* dialogs = ActiveDialogs();
  if (!dialogs) return false;
  QString folder = AFolder;
  if (folder.isEmpty()) folder = ReadRememberedFolder(AKey);
  if (!dialogs->ExecuteFolderDialog(ACaption, folder, AAllowNewFolder)) return false;
  AFolder = IncludeTrailingPathDelimiter(folder);
  WriteRememberedFolder(AKey, AFolder);
  return true;
}

bool SelectFolder(const QString& ACaption, QString& AFolder, const QString& AKey) {
  return SelectFolderRemembered(ACaption, AFolder, AKey, false);
}

bool CheckSameFileTypes(const QString& AReference, const QStringList& AFileNames) {
  const QString ext = ExtractFileExtNoDot(AReference);
  for (const QString& name : AFileNames)
    if (ExtractFileExtNoDot(name).compare(ext, Qt::CaseInsensitive) != 0) {
      ShowMessageBoxRes(1558, 2856, mtError);
      return false;
    }
  return true;
}
