// First start of an installation: the folder tree and the default system
// files that the program ships as resources (resources/system).
#include "config/VorlixConfig.h"
#include "config/VorlixSystemData.h"
#include "util/VorlixIOUtils.h"

#include <QDir>
#include <QDirIterator>

namespace {

// Copies every shipped file below AResourceFolder into ATargetFolder, keeping
// sub-folders; a file already there is left as the user has it.
void CopyMissingResourceFiles(const QString& AResourceFolder, const QString& ATargetFolder) {
  QDirIterator it(AResourceFolder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    const QString relative = source.mid(AResourceFolder.size() + 1);
    const QString target = ExpandTargetFileName(IncludeTrailingPathDelimiter(ATargetFolder) + relative);
    if (FileExists(target)) continue;
    ForceFileFolder(target);
    CopyFileNormalAttr(source, target);
  }
}

} // namespace

void InstallDefaultSystemFiles() {
  const TVClass_VorlixConfigSystem& system = *VorlixConfig()->ConfigSystem();
  for (const QString& folder :
       {system.SyslibFolder(), system.ConfigFolder(), system.LayoutFolder(),
        system.QueryDefFolder(), system.SourceFolder(), system.CGMLibFolder(),
        system.PluginFolder(), system.MxDatabasesFolder()})
    ForceFileFolder(IncludeTrailingPathDelimiter(folder));
  CopyMissingResourceFiles(QStringLiteral(":/system/SYSLIB"), system.SyslibFolder());
  CopyMissingResourceFiles(QStringLiteral(":/system/CONFIG"), system.ConfigFolder());
}
