// The program-data folder and its path macro "$%VORLIXROOT$", so that
// stored paths below that folder do not depend on where it lies.
#pragma once

#include <QString>

// The program-data folder, without a trailing delimiter: the configuration's
// once it exists; before, the environment variable VORLIX_ROOT when set, else
// the user's application data folder.
QString VorlixRootFolder();
// Every "$%VORLIXROOT$" (case ignored) becomes the program-data folder: without
// its trailing delimiter when the macro is followed by a delimiter somewhere in
// the path, else with it. The result names a path of this file system.
QString ExpandVorlixRootMacro(const QString& APath);
QString CompressVorlixRootMacro(const QString& APath);
