#include "config/VorlixStartInfo.h"

#include "util/Ext_Str_Text.h"
#include "util/VorlixIOUtils.h"
#include "util/VorlixRegistry.h"

#include <QCoreApplication>

namespace {

QStringList GArguments;

bool IsTrueSetting(const QString& AValue) {
  return AValue.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 ||
         AValue == QStringLiteral("1");
}

} // namespace

QStringList CommandLineArguments() {
  return GArguments.isEmpty() ? QCoreApplication::arguments() : GArguments;
}

void SetCommandLineArguments(const QStringList& AArguments) {
  GArguments = AArguments;
}

QString ProgramFileName() {
  if (!GArguments.isEmpty()) return GArguments.first();
  return QCoreApplication::applicationFilePath();
}

bool IsSupportComputer() {
  // The service instance bypasses the single-instance rule of normal starts;
  // an administrator allows it per installation, no computer is built in.
  return IsTrueSetting(RegReadStringSystemRoot(QString(), QStringLiteral("System"),
                                               QStringLiteral("AllowServiceInstance"), QString()));
}

void ParseStartInfo(VORLIX_StartInfo& AInfo) {
  ParseStartInfo(CommandLineArguments(), AInfo);
}

void ParseStartInfo(const QStringList& AArguments, VORLIX_StartInfo& AInfo) {
  AInfo = VORLIX_StartInfo();
  if (AArguments.isEmpty()) return;
  AInfo.ApplicationEXE = AArguments.first();
  for (qsizetype i = 1; i < AArguments.size(); ++i) {
    const QString argument = StripQuotes(AArguments.at(i));
    if (argument.startsWith(QStringLiteral("-ti"))) {
      AInfo.StartAsTray = true;
    } else if (argument.startsWith(QStringLiteral("-af"))) {
      const QString folder = argument.mid(3);
      if (FolderExists(folder))
        AInfo.AF_Folder = IncludeTrailingPathDelimiter(ExpandFileNameCase(folder));
    } else if (argument.startsWith(QStringLiteral("-em"))) {
      AInfo.ExecuteMethod = argument.mid(3);
    } else if (argument.compare(QStringLiteral("-Service"), Qt::CaseInsensitive) == 0) {
      AInfo.StartAsService = IsSupportComputer();
    } else if (FileExists(argument)) {
      AInfo.LoadGraphicFile = ExpandFileNameCase(argument);
    }
  }
}
