// Program entry. For now the program starts, makes sure its settings exist
// and reports its version.
#include "util/VorlixRegistry.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setOrganizationName("Vorlix-System");
  QCoreApplication::setApplicationName("Vorlix");
  QCoreApplication::setApplicationVersion(VORLIX_VERSION);

  RegWriteStringSystemRoot("", "System\\", "Version", QCoreApplication::applicationVersion());
  QTextStream(stdout) << "Vorlix " << QCoreApplication::applicationVersion() << "\n";
  return 0;
}
