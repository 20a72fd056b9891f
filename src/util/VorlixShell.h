// Small routines over the desktop: file types and their programs, opening
// documents and web addresses, starting programs, the locale's decimal
// separator and a few memory figures. The window and menu routines live in
// vorlix_gui (ui/VorlixShellWindows.h); GetDialogPosition in VorlixMessages.h.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// True when a desktop program is associated with the file type (an extension,
// with or without its dot, such as ".PDF"), as the freedesktop.org MIME
// associations (mimeapps.list, mimeinfo.cache) name it and its desktop entry exists.
bool HasAssociatedApplication(const QString& AFileType);

// Opens a document, folder or web address with its desktop program. Only local
// files and file, http and https addresses are opened: any other address
// raises EVorlixError 11160. A local file is opened only when it is a document
// (text, picture, office, PDF or archive) both by its name and by its content;
// a program, launcher, package or installer, or a file of unknown type, raises
// EVorlixError 11161, since names read from files must never start a program.
// False when the file does not exist or the desktop could not open it.
bool ShellOpenFile(const QString& AFileName);

// Show states callers pass to RunProcess. The desktop decides how another
// program's windows appear, so RunProcess accepts the state and ignores it.
constexpr quint16 SW_HIDE = 0;
constexpr quint16 SW_SHOWNORMAL = 1;

// Starts a command line as a new process. The line is split into program and
// arguments by its blanks and double quotes, never by a shell, so that ";",
// "|", "$(...)" and the like reach the program as plain text. Standard input
// and output are not shared with the program. With AWait, waits until the
// program ends (at most ATimeoutMs milliseconds, -1 for no limit; a program
// that outlives it is killed) and returns its exit code; without, returns 0
// once it runs. A program that cannot start, crashes or times out raises
// EVorlixError with the command line, a line feed and the reason.
qint32 RunProcess(const QString& ACommandLine, quint16 AShowState, bool AWait,
                  qint32 ATimeoutMs = -1);
// The same with program and arguments given apart, for callers that have them.
qint32 RunProcess(const QString& AProgram, const QStringList& AArguments, bool AWait,
                  qint32 ATimeoutMs = -1);

// The description of a file type (extension with or without its dot) from the
// MIME database; empty for an empty or unknown type. A known type without a
// description gives the extension without its dot, "-" and the text "File".
QString GetFileTypeDescription(const QString& AExtension);

// The decimal separator of the user's locale.
QChar GetLocaleDecimalSeparator();

// The first icon of a program, drawn at (8, 8) on a new transparent picture of
// the given size; a null picture when the program has none or anything fails.
// Program files here carry no icon resource: the icon is the picture file of the
// same base name beside the program (".png", ".svg", ".ico", first found).
QImage GetExeIconBitmap(const QString& AFileName, qint32 AWidth, qint32 AHeight);

// Always true: there is no older desktop look to fall back to on this platform.
bool IsWindowsVersion6OrLater();

// Memory figures. Widths are 64 bits, since this platform's memory exceeds 4 GB.
// The memory available to the program, measured at the main window's first
// activation; the baseline of GetFreeMemory and GetUsedMemoryPercent.
extern quint64 MemoryAtStart;
// Bytes of memory this process holds (its resident set).
quint64 GetAllocatedMemory();
// Bytes of memory still available on the system, in whole 64 KB chunks.
quint64 GetFreeAddressSpace();
// MemoryAtStart minus GetAllocatedMemory.
qint64 GetFreeMemory();
// GetAllocatedMemory as a rounded percentage of MemoryAtStart.
qint32 GetUsedMemoryPercent();
