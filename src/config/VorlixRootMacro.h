// The program-data folder and its path macro "$%VORLIXROOT$", so that
// stored paths below that folder do not depend on where it lies.
#pragma once

#include <QString>

// The program-data folder, without a trailing delimiter: the environment
// variable VORLIX_ROOT when set, else the user's application data folder.
QString VorlixRootFolder();
QString ExpandVorlixRootMacro(const QString& APath);
QString CompressVorlixRootMacro(const QString& APath);
