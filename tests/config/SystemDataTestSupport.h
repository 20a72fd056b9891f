// The program's start for the system-data tests: the configuration (installed
// on the first start), the roots and the system data.
#pragma once

#include "config/VorlixConfig.h"
#include "config/VorlixSystemData.h"

inline void StartUpSystemData() {
  RegisterStreamObjectClasses();
  CreateVorlixConfig(QString());
  if (InstallDefaultConfiguration(VorlixConfig()->ConfigSystem()->ProgramDataFolder())) {
    CreateVorlixConfig(QString());
    InstallDefaultSystemFiles();
  }
  CreateSystemRoots();
  LoadSystemData(false);
}
