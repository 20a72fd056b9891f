// The command line of the program read into one start record: tray start,
// program-data folder, a file to open, a method to run and the service start.
#pragma once

#include <QString>
#include <QStringList>

struct VORLIX_StartInfo {
  // "-ti": start hidden, with only the tray icon shown.
  bool StartAsTray = false;
  // "-af<folder>": the program-data folder with a trailing delimiter; empty
  // without the switch or when the folder does not exist.
  QString AF_Folder;
  // An existing file named on the command line, opened after start.
  QString LoadGraphicFile;
  // "-em<text>": a method to run at start, with its parameters.
  QString ExecuteMethod;
  // The program file as started (the zeroth argument).
  QString ApplicationEXE;
  // "-Service": run as the service instance, where this computer allows it.
  bool StartAsService = false;
};

// Reads the command line afresh into AInfo; nothing is reported, arguments
// that match no rule are ignored.
void ParseStartInfo(VORLIX_StartInfo& AInfo);
void ParseStartInfo(const QStringList& AArguments, VORLIX_StartInfo& AInfo);

// The arguments the start routines read: the process's own unless a caller
// (an automation host, a test) set others; an empty list returns to them.
QStringList CommandLineArguments();
void SetCommandLineArguments(const QStringList& AArguments);
// The program file: the zeroth of the arguments set, else the running program.
QString ProgramFileName();

// Whether "-Service" takes effect on this computer: only where the setting
// "AllowServiceInstance" of the program's "System" key says so (off when absent).
bool IsSupportComputer();
