// Passwords that are only checked, never sent on: kept as salted one-way
// hashes (PBKDF2-HMAC-SHA256) in the text form
// "$pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>" and compared in
// constant time, so that neither a stored file nor a timing gives them away.
#pragma once

#include <QString>

// A new salted hash of APassword; raises EVorlixError when no random salt
// can be made.
QString PasswordHash(const QString& APassword);
// Whether AStored is a complete hash text of the form above (with a salt of
// at least 16 bytes, a 32-byte hash and an iteration count the program accepts).
bool IsPasswordHash(const QString& AStored);
// Whether APassword matches AStored: a hash text by hashing APassword with
// its salt and count; any other text (a password older files hold as it was
// typed) by exact comparison. Both ways take the same time wherever the
// texts differ.
bool PasswordMatches(const QString& APassword, const QString& AStored);
