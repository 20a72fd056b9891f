// Vorlix.IOUtils: the program's own file and folder operations (creating,
// copying and moving with the program's error texts, folder copies by date
// rules, searches over several folders and masks, names and paths, temporary
// files, input validators, version information) and the file dialogs with
// remembered folders.
//
// Paths: stored paths may come from Windows ("C:\data\plan.VLO"), so "\" counts
// as a delimiter beside "/" wherever a path is taken apart, and names that stand
// for existing files are matched without regard to letter case
// (ExpandFileNameCase) to read them; a file that is deleted, emptied or
// replaced is always the one of exactly the given name (ExpandTargetFileName).
// Texts that are only cut keep their form; delimiters this
// unit adds follow the form the path already has.
#pragma once

#include "util/VorlixDateTime.h"
#include "util/VorlixError.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

// A failed platform file operation; the message is the system's error text.
class EInOutError : public Exception {
  using Exception::Exception;
};

// ---------------------------------------------------------------------------
// Names and paths

bool IsPathDelimiter(QChar AChar);
// The folder with one trailing delimiter ("\" when the folder only has those, else "/").
QString IncludeTrailingPathDelimiter(const QString& AFolder);
QString ExcludeTrailingPathDelimiter(const QString& AFolder);
// The folder part with its trailing delimiter; empty when the name has none.
QString ExtractFilePath(const QString& AFileName);
QString ExtractFileName(const QString& AFileName);
// From the last point after the last delimiter, the point included; empty when there is none.
QString ExtractFileExt(const QString& AFileName);
// A name (a descriptor) that becomes part of a file name in a given folder:
// not empty, and holding no path delimiter and no "..", so that it cannot
// reach outside that folder.
bool IsSafeFileNamePart(const QString& AName);

// The one place where a stored name meets the file system: "\" becomes "/", and
// each component that exists in another letter case is replaced by the
// existing one (an exact match wins). Components that do not exist, and all
// after them, are kept as given. An empty name stays empty.
QString ExpandFileNameCase(const QString& AFileName);
// The same for a file that is written in place (appended to): a component is
// matched in another letter case only where exactly one such variant exists.
QString ExpandWriteFileName(const QString& AFileName);
// The same for the target of an operation that replaces, empties or deletes:
// folders as ExpandWriteFileName matches them, the last component exactly as
// given, so that such an operation never hits a file named only alike.
QString ExpandTargetFileName(const QString& AFileName);
// A file (not a folder) exists under the name, ignoring case.
bool FileExists(const QString& AFileName);
// An entry of any kind, a dangling link too, exactly under the name.
bool PathEntryExists(const QString& APath);

QString ExtractFileBaseName(const QString& AFileName);
QString RemoveFileExt(const QString& AFileName);
// The extension without its leading points: "report.pdf" gives "pdf".
QString ExtractFileExtNoDot(const QString& AFileName);
// AExtension with its point, or empty to remove the extension.
QString ChangeFileExtension(const QString& AFileName, const QString& AExtension);
// "C:\a\b\" gives "b"; a text without delimiter is returned whole.
QString LastFolderName(const QString& AFolder);
// "C:\data\projects\2020\site\plan.pdf" becomes "C:\...\site\plan.pdf" when it is
// not shorter than AMaxLength; names with two folder parts or fewer stay.
QString ShortenPathText(const QString& AFileName, qint32 AMaxLength);
QString AppendSubFolder(const QString& AFolder, const QString& ASubFolder);
// The 13 characters ? < > | " ' * . , / \ : ; each become "_".
QString ReplaceInvalidFileNameChars(const QString& AText);
// The folder of AFileName relative to that of ABaseFileName, then its name;
// the full folder when the two have no common root.
QString ExtractRelativeFileName(const QString& ABaseFileName, const QString& AFileName);
// A relative folder part of AFileName is taken from the folder of
// ABaseFileName; "." and ".." steps are removed.
QString ExpandRelativeFileName(const QString& ABaseFileName, const QString& AFileName);
// The temporary folder with a trailing delimiter.
QString GetTempFolder();
// Creates a new empty file "VLX....tmp" in the temporary folder (readable by the
// user only) and returns its full name; raises text 5642 when that fails.
QString CreateTempFileName();
// The program's "FileDescription" (see TVerInfo).
QString GetProgramFileDescription();

// ---------------------------------------------------------------------------
// Folders and files

bool FolderExists(const QString& APath);
// Creates the folder part of AFileName (AFileName itself when it ends with a
// delimiter) with all missing parents; raises text 2759 when there is no folder
// part or it cannot be created.
void ForceFileFolder(const QString& AFileName);
// Deletes the folder of exactly that name with everything in it (links are
// removed, not followed);
// a missing folder or a failure raises EInOutError.
void DeleteFolderTree(const QString& AFolder);
// Size in bytes; -1 when nothing is found.
qint64 GetFileSizeByName(const QString& AFileName);
// Last-write time as local date-time; 0 for a missing file.
TDateTime GetFileDateTime(const QString& AFileName);
// Sets the last-write time at the two-second steps of a DOS file date (years
// 1980 to 2107, seconds rounded down to even); other dates and failures leave it.
void SetFileDateTime(const QString& AFileName, TDateTime ADateTime);
// Copies ASource over ATarget (an existing target of exactly that name is
// replaced atomically, a link there is replaced, not written through; a
// read-only target is refused) with the source's last-write time and
// permissions, made readable and writable for the user.
// A missing source raises text 1044; any other failure is raised with text 1709
// added to the platform's message.
void CopyFileNormalAttr(const QString& ASource, const QString& ATarget);
// Moves ASource to ATarget (a rename on one file system, else copy and delete).
// An existing target is never replaced: that, like any failure, raises text
// 1709 and leaves both files in place. A missing source raises text 1044.
void MoveFileWithMessages(const QString& ASource, const QString& ATarget);
// Copy modes of UpdateFileCopy and CopyFolderFiles.
inline constexpr quint8 ufcNotOlder = 0; // source time >= target time
inline constexpr quint8 ufcNewer = 1;    // source time > target time
inline constexpr quint8 ufcAlways = 2;
// Copies when the source exists and the target is missing or the mode allows
// it (any other mode: only when the target is missing); true when copied.
bool UpdateFileCopy(const QString& ASource, const QString& ATarget, quint8 AMode);
// Copies the files of ASourceFolder matching AMasks (";"-separated) to the same
// places below ATargetFolder. With ADeleteSource a source file is deleted only
// after it was copied in this run. A failing copy stops with its exception; a
// link to a folder at a place the copy would write through raises text 2759
// before anything is copied.
void CopyFolderFiles(const QString& ASourceFolder, const QString& ATargetFolder,
                     const QString& AMasks, bool AWithSubFolders, quint8 AMode, bool AClearReadOnly,
                     bool ADeleteSource);
// Appends AText and CR LF in UTF-8; a missing file is created.
void AppendLineToFile(const QString& AFileName, const QString& AText);
// Creates the file empty (truncating an existing one of exactly that name);
// failures raise EInOutError.
void CreateEmptyFile(const QString& AFileName);
// Raises text 1709 when AFileName could not be created. A missing file is
// created and deleted again; an existing one is only opened for writing and
// kept as it is.
void EnsureFileCreatable(const QString& AFileName);
// Deletes the file of exactly that name; false when there is none or it stays.
bool TryDeleteFile(const QString& AFileName);
// Moves the file to the name with AExtension (with its point); a failing move is
// ignored and the new name returned all the same.
QString RenameFileExt(const QString& AFileName, const QString& AExtension);
// The whole file as a byte-array variant; EInOutError when it cannot be read.
QVariant FileToVariantBytes(const QString& AFileName);
// Replaces the file by the bytes of a byte-array variant (atomically);
// EVariantTypeCastError for another variant, EInOutError when writing fails.
void VariantBytesToFile(const QString& AFileName, const QVariant& AValue);

// ---------------------------------------------------------------------------
// Searches

// Clears AList and fills it with the files in the ";"-separated folders that
// match the ";"-separated wildcard masks (ignoring case), sorted and each once.
// An empty folder text leaves AList as it is; missing folders are skipped.
void FindFilesInFolders(const QString& AFolders, const QString& AMasks, QStringList& AList,
                        bool ARecursive);
// Appends the full names of the sub-folders (the whole tree when recursive);
// hidden folders (and what is below them) only with AIncludeHidden.
void ListSubFolders(const QString& AFolder, QStringList& AList, bool ARecursive,
                    bool AIncludeHidden);
// More than one file in the file's folder has its base name with any extension.
bool HasFilesOfSameBaseName(const QString& AFileName);

// ---------------------------------------------------------------------------
// Temporary files deleted when the system data are released

void InitTempFileList();
// Adds a name; false (and nothing added) when the list does not exist.
bool AddTempFile(const QString& AFileName);
// The names in the order they were added.
QStringList TempFiles();
// Tries to delete every listed file, ignores failures and frees the list. Runs
// at the end of the process too when nobody called it.
void DeleteTempFiles();

// ---------------------------------------------------------------------------
// Input validators: the image index of the shared image list and a hint

inline constexpr qint32 InputImageNone = -1;
inline constexpr qint32 InputImageValid = 364;
inline constexpr qint32 InputImageInvalid = 420;

struct TInputCheckResult {
  qint32 ImageIndex = InputImageNone;
  QString Hint; // only with InputImageInvalid
};

TInputCheckResult CheckInputFileExists(const QString& AInput);
TInputCheckResult CheckInputFolderExists(const QString& AInput);
TInputCheckResult CheckInputFileNotExists(const QString& AInput);
TInputCheckResult CheckInputNotEmpty(const QString& AInput);
// The validator of a check method number of the edit notification: 1 file
// exists, 2 folder exists, 3 file does not exist, 4 not empty; others judge nothing.
TInputCheckResult CheckInputByMethod(quint8 ACheckMethod, const QString& AInput);

// ---------------------------------------------------------------------------
// Version information

// The fixed version record of a version resource (52 bytes).
struct VS_FIXEDFILEINFO {
  quint32 dwSignature = 0;
  quint32 dwStrucVersion = 0;
  quint32 dwFileVersionMS = 0;
  quint32 dwFileVersionLS = 0;
  quint32 dwProductVersionMS = 0;
  quint32 dwProductVersionLS = 0;
  quint32 dwFileFlagsMask = 0;
  quint32 dwFileFlags = 0;
  quint32 dwFileOS = 0;
  quint32 dwFileType = 0;
  quint32 dwFileSubtype = 0;
  quint32 dwFileDateMS = 0;
  quint32 dwFileDateLS = 0;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

struct TTransRec {
  quint16 Lang = 0;
  quint16 CharSet = 0;
};
using TTransRecArray = QList<TTransRec>;

// Version information of a program file. Executables here carry no version
// resource, so the program's own file reports the program's version
// (QCoreApplication: applicationVersion as FileVersion and ProductVersion,
// applicationName as FileDescription and ProductName, organizationName as
// CompanyName) under the translation "040904E4"; every other file has none.
class TVerInfo {
public:
  explicit TVerInfo(const QString& AFileName);

  bool HasVerInfo() const { return FHasVerInfo; }
  const VS_FIXEDFILEINFO& FixedFileInfo() const { return FFixedFileInfo; }
  // Language and code page as eight upper-case hex digits ("040904E4"); empty
  // without version resource or for an index out of range.
  QString GetTranslation(qint32 AIndex) const;
  qint32 TranslationCount() const { return static_cast<qint32>(FTransTable.size()); }
  // The named string of a translation, ignoring case; empty when missing.
  QString GetString(const QString& ATranslation, const QString& AName) const;
  QString GetError() const { return FError; }

private:
  VS_FIXEDFILEINFO FFixedFileInfo;
  TTransRecArray FTransTable;
  bool FHasVerInfo = false;
  // The string tables, keyed by upper-case translation, "\" and case-folded name.
  QHash<QString, QString> FStrings;
  QString FError;
};

// ---------------------------------------------------------------------------
// File dialogs with remembered folders
//
// Filters are entries "description|mask" («Layout files (*.VLO)|*.VLO»); a
// mask may hold several patterns separated by ";". A non-empty key names the
// purpose whose folder is remembered in the settings store ("Folders", section
// "Recent"). While SilentMode is on, every dialog returns false at once, shows
// nothing and reads or writes no folder.

enum TOpenFileNamesExtOption : quint8 {
  ofno_AllowMultiSelect = 0,
  ofno_DisableFolderChange = 1,
};
// A set of TOpenFileNamesExtOption bits.
using TOpenFileNamesExtOptions = quint8;
constexpr TOpenFileNamesExtOptions OpenFileNamesExtBit(TOpenFileNamesExtOption AOption) {
  return static_cast<TOpenFileNamesExtOptions>(1u << AOption);
}

enum class TFileDialogKind : quint8 {
  Save,      // the save dialog
  Open,      // the open dialog
  OpenItems, // the open dialog of TEIO_OpenFileNamesExt (own file types, folder lock)
};

// Everything the window library needs to show one file dialog.
struct TFileDialogRequest {
  TFileDialogKind Kind = TFileDialogKind::Open;
  QStringList Filters;    // entries "description|mask"
  qint32 FilterIndex = 1; // 1-based
  QString DefaultExt;     // without point; added to a name typed without extension
  QString FileName;       // proposed name; may be empty
  QString InitialFolder;  // start folder; empty leaves the platform's choice
  bool MultiSelect = false;
  bool OverwritePrompt = false; // save: ask before replacing a file
  bool FileMustExist = false;   // open: only existing files
  bool HidePlaces = false;      // hide recent and pinned places
  // The user chose another file type (1-based): the new default extension.
  std::function<QString(qint32)> OnTypeChange;
  // The dialog is about to show another folder; false refuses (the dialog
  // stays where it was). Not set: every folder is allowed.
  std::function<bool(const QString&)> OnFolderChanging;
};

struct TFileDialogResult {
  QStringList FileNames; // the chosen files, the first one first
  qint32 FilterIndex = 1;
};

// Implemented by the window library with the platform dialogs and by tests
// with a script; a headless run without an implementation shows nothing.
class IVorlixFileDialogs {
public:
  virtual ~IVorlixFileDialogs() = default;
  // Shows the dialog modally; false when cancelled.
  virtual bool ExecuteFileDialog(const TFileDialogRequest& ARequest,
                                 TFileDialogResult& AResult) = 0;
  // Folder selection with an edit box; AFolder is the proposal and receives the choice.
  virtual bool ExecuteFolderDialog(const QString& ACaption, QString& AFolder,
                                   bool AAllowNewFolder) = 0;
};

// The installed dialogs (owned); none shows nothing and every dialog gives false.
IVorlixFileDialogs* VorlixFileDialogs();
void SetVorlixFileDialogs(std::unique_ptr<IVorlixFileDialogs> ADialogs);
// Hands the installed dialogs back (tests restore the previous ones).
std::unique_ptr<IVorlixFileDialogs> TakeVorlixFileDialogs();

// Filter entries of a filter text: lines, each holding one or more
// "description|mask" pairs; empty parts are dropped.
QStringList FilterEntriesOf(const QString& AFilterText);
// The first extension of an entry's mask, without "*.": «Files|*.VLO;*.VGF» gives
// «VLO»; empty when the entry has no mask or its first pattern fixes no extension.
QString DefaultExtOfFilter(const QString& AFilterEntry);
// The remembered folder of a purpose; empty without key or value.
QString ReadRememberedFolder(const QString& AKey);
// Stores AFolder with a trailing delimiter; nothing without key.
void WriteRememberedFolder(const QString& AKey, const QString& AFolder);

class TEIO_SaveName {
public:
  QStringList Filters;
  qint32 FilterIndex = 1;
  QString FileName;
  QString VorlixRegKey;
  bool ExtensionDifferent = false;

  // Shows the save dialog until a name of the filter's type is chosen
  // (message 2786 and again otherwise) or it is cancelled (false).
  bool Execute();
  // The default extension of the filter at FilterIndex.
  QString DefaultExt() const;
};

class TEIO_OpenName {
public:
  QStringList Filters;
  QString FileName;
  QString VorlixRegKey;

  bool Execute();
};

class TEIO_OpenFileNamesExt {
public:
  QStringList& Filters() { return FFilters; }
  QStringList& FileNames() { return FFileNames; }
  const QStringList& FileNames() const { return FFileNames; }
  // In: the start folder; out: the chosen (first) file.
  const QString& FileName() const { return FFileName; }
  void SetFileName(const QString& AValue) { FFileName = AValue; }
  const QString& VorlixRegKey() const { return FVorlixRegKey; }
  void SetVorlixRegKey(const QString& AValue) { FVorlixRegKey = AValue; }
  TOpenFileNamesExtOptions Options() const { return FOptions; }
  void SetOptions(TOpenFileNamesExtOptions AValue) { FOptions = AValue; }

  // With ofno_DisableFolderChange the dialog stays in its start folder (message
  // 6117 when the user tries to leave it) and a missing start folder gives
  // message 6121 and false without showing anything. Chosen files are appended
  // to FileNames.
  bool Execute();

private:
  bool FolderChangeAllowed(const QString& AFolder, const QString& AStartFolder);

  QStringList FFilters;
  QStringList FFileNames;
  QString FFileName;
  QString FVorlixRegKey;
  bool FFirstFolderChange = false;
  TOpenFileNamesExtOptions FOptions = 0;
};

bool ExecuteSaveDialogFilters(const QStringList& AFilters, QString& AFileName, const QString& AKey,
                              bool AExtensionDifferent);
bool ExecuteSaveDialogFiltersIndex(const QStringList& AFilters, qint32& AFilterIndex,
                                   QString& AFileName, const QString& AKey,
                                   bool AExtensionDifferent);
// Any extension is accepted with the filter text "*.*".
bool ExecuteSaveFileDialog(const QString& AFilter, QString& AFileName, const QString& AKey,
                           bool AExtensionDifferent);
bool ExecuteOpenFileDialog(const QString& AFilter, QString& AFileName, const QString& AKey);
// With ofno_AllowMultiSelect all chosen files must be of one type (message 1558
// and false otherwise). The chosen names are appended to AResultList when given.
bool ExecuteOpenFileNamesExt(const QString& AFilter, QString& AFileName, const QString& AKey,
                             TOpenFileNamesExtOptions AOptions, QStringList* AResultList = nullptr);
// AResultList receives the chosen files (all of one type) only on success.
bool ExecuteOpenFilesDialog(const QString& AFilter, QStringList& AResultList, QString& AFileName,
                            bool AAllowSeveral, const QString& AKey);
// On success AFolder has a trailing delimiter.
bool SelectFolderRemembered(const QString& ACaption, QString& AFolder, const QString& AKey,
                            bool AAllowNewFolder);
bool SelectFolder(const QString& ACaption, QString& AFolder, const QString& AKey);
// Every name has the extension of AReference (ignoring case); else message 1558 and false.
bool CheckSameFileTypes(const QString& AReference, const QStringList& AFileNames);
