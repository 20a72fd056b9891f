// Program entry. For now the program starts, builds its string tables, reads
// its configuration, loads the solution design and the user's languages,
// makes sure its settings exist and reports its version.
#include "config/VorlixClassIDs.h"
#include "config/VorlixConfig.h"
#include "core/VorlixSolutionDesign.h"
#include "core/VorlixStringTables.h"
#include "util/VorlixError.h"
#include "util/VorlixFormatSettings.h"
#include "util/VorlixRegistry.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setOrganizationName("Vorlix-System");
  QCoreApplication::setApplicationName("Vorlix");
  QCoreApplication::setApplicationVersion(VORLIX_VERSION);

  try {
    LoadLocaleFormatSettings();
    RegisterClassIDs();
    InitStringTable();
    CreateVorlixConfig(QString());
    // First start: the default configuration ini, then read the configuration again.
    if (InstallDefaultConfiguration(VorlixConfig()->ConfigSystem()->ProgramDataFolder()))
      CreateVorlixConfig(QString());
    Init_SolutionDesign(VorlixConfig()->ConfigSystem()->SyslibFolder());
    TVClass_StringResources::SetUserLanguageFromRegistry();
    LocalizeFormatSettings();

    RegWriteStringSystemRoot("", "System\\", "Version", QCoreApplication::applicationVersion());
    QTextStream(stdout) << "Vorlix " << QCoreApplication::applicationVersion() << "\n";
  } catch (...) {
    QTextStream(stderr) << GetErrorText(std::current_exception(), true) << "\n";
    Done_SolutionDesign();
    FreeVorlixConfig();
    FreeStringTable();
    return 1;
  }
  Done_SolutionDesign();
  FreeVorlixConfig();
  FreeStringTable();
  return 0;
}
