// Secrets that the program must send on (database passwords, proxy
// passwords): kept out of configuration files, exports and logs, each in a
// file of its own that only the user can read (0600) in a folder only the
// user can enter (0700), beside the user's settings file.
#pragma once

#include <QString>

// The folder that holds the secrets: "secrets" beside the settings store
// (RegStoreFileName); empty when no configuration folder is known.
QString SecretStoreFolder();
// Stores ASecret under AKey, replacing an older value; an empty secret
// removes the entry. Raises EVorlixError when the file cannot be written.
void SecretWrite(const QString& AKey, const QString& ASecret);
// The secret stored under AKey; empty when there is none.
QString SecretRead(const QString& AKey);
void SecretRemove(const QString& AKey);
