// Program entry. For now the program starts, builds its string tables, loads
// the solution design and the user's languages, makes sure its settings exist
// and reports its version.
#include "config/VorlixRootMacro.h"
#include "core/VorlixSolutionDesign.h"
#include "core/VorlixStringTables.h"
#include "util/VorlixError.h"
#include "util/VorlixFormatSettings.h"
#include "util/VorlixRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setOrganizationName("Vorlix-System");
  QCoreApplication::setApplicationName("Vorlix");
  QCoreApplication::setApplicationVersion(VORLIX_VERSION);

  try {
    LoadLocaleFormatSettings();
    RegisterSolutionDesignClasses();
    InitStringTable();
    // The system library folder is the program-data folder until the
    // configuration names its own.
    Init_SolutionDesign(VorlixRootFolder() + QDir::separator());
    TVClass_StringResources::SetUserLanguageFromRegistry();
    LocalizeFormatSettings();

    RegWriteStringSystemRoot("", "System\\", "Version", QCoreApplication::applicationVersion());
    QTextStream(stdout) << "Vorlix " << QCoreApplication::applicationVersion() << "\n";
  } catch (...) {
    QTextStream(stderr) << GetErrorText(std::current_exception(), true) << "\n";
    Done_SolutionDesign();
    FreeStringTable();
    return 1;
  }
  Done_SolutionDesign();
  FreeStringTable();
  return 0;
}
