// Program entry. Until the main window exists the program is a console
// program: it registers its classes, reads its configuration (installing the
// default one on the first start), loads the system data, reports what it
// loaded and frees everything again. A failed start prints the error's text
// chain and ends with exit code 1.
#include "config/VorlixClassIDs.h"
#include "config/VorlixConfig.h"
#include "config/VorlixSystemData.h"
#include "core/TV_OBJ_Clipboard.h"
#include "core/VorlixSolutionDesign.h"
#include "core/VorlixStringTables.h"
#include "util/VorlixError.h"
#include "util/VorlixFormatSettings.h"
#include "util/VorlixRegistry.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

void ShutDown() {
  FreeSystemData();
  FreeSystemRoots();
  Done_SolutionDesign();
  FreeVorlixConfig();
  FreeStringTable();
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setOrganizationName("Vorlix-System");
  QCoreApplication::setApplicationName("Vorlix");
  QCoreApplication::setApplicationVersion(VORLIX_VERSION);

  try {
    LoadLocaleFormatSettings();
    RegisterClassIDs();
    RegisterVorlixClipboardFormat();
    InitStringTable();
    CreateVorlixConfig(QString());
    RegisterStreamObjectClasses();
    // First start: the default configuration ini, then the configuration as
    // it says, then the folders and system files it names.
    if (InstallDefaultConfiguration(VorlixConfig()->ConfigSystem()->ProgramDataFolder())) {
      CreateVorlixConfig(QString());
      InstallDefaultSystemFiles();
    }
    Init_SolutionDesign(VorlixConfig()->ConfigSystem()->SyslibFolder());
    TVClass_StringResources::SetUserLanguageFromRegistry();
    LocalizeFormatSettings();
    RegWriteStringSystemRoot("", "System\\", "Version", QCoreApplication::applicationVersion());

    CreateSystemRoots();
    LoadSystemData(false);

    QTextStream out(stdout);
    out << "Vorlix " << QCoreApplication::applicationVersion() << "\n";
    out << "Program data: " << VorlixConfig()->ConfigSystem()->ProgramDataFolder() << "\n";
    out << "System library: " << VorlixConfig()->ConfigSystem()->SyslibFolder() << "\n";
    for (const QString& line : SystemDataSummary()) out << line << "\n";
  } catch (...) {
    QTextStream(stderr) << GetErrorText(std::current_exception(), true) << "\n";
    ShutDown();
    return 1;
  }
  ShutDown();
  return 0;
}
