// User settings below the program key, read and written like an ini file:
// a path below the root, a section and a value name. The store is one
// ini-format file per user; only this unit knows where it lies.
//
// Each key (root + path + section, e.g. "SOFTWARE\Vorlix-System\System") is one
// ini section named by its full path; value names are the section's names. Keys
// and names compare without regard to case. Stored forms of a value:
//   text      as it stands; in double quotes with backslash escapes when it has
//             line breaks, control characters, leading or trailing blanks, or
//             begins with '"' or '@' (names also when they hold "=" or begin
//             with ";" or "[")
//   integer   @Integer(-12)
//   binary    @Binary(0AFF) (hex digits)
// A key exists while it or any key below it holds a section; erasing a key
// erases the keys below it too, as the registry deletes a key with its sub-keys.
//
// Every routine reads the file, performs one operation and writes the file back
// (atomically, under a lock file, readable by the user only) only when the
// operation changed something. A file that cannot be read or written raises
// EVorlixError. Main thread only.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program key; a named solution appends "Solutions\<name>\" at start-up.
extern QString RegistryRoot;
// The fixed product key, shared by all instances and solutions.
extern const QString SystemRegistryRoot;

// Points the store at another folder (tests use a temporary one); an empty
// text returns to the user's configuration folder.
void RegSetStoreFolder(const QString& AFolder);
// Full path of the settings file in use; empty when no configuration folder is known.
QString RegStoreFileName();

// Text values as they are, integer values as decimal text; the default for a
// missing or binary value.
QString RegReadString(const QString& APath, const QString& ASection, const QString& AName,
                      const QString& ADefault);
void RegWriteString(const QString& APath, const QString& ASection, const QString& AName,
                    const QString& AValue);
QString RegReadStringSystemRoot(const QString& APath, const QString& ASection, const QString& AName,
                                const QString& ADefault);
void RegWriteStringSystemRoot(const QString& APath, const QString& ASection, const QString& AName,
                              const QString& AValue);
// Integer values; a text value that is a whole decimal 32-bit number counts as
// that number (hand-edited files, RegWriteSectionValues); the default otherwise.
qint32 RegReadInteger(const QString& APath, const QString& ASection, const QString& AName,
                      qint32 ADefault);
void RegWriteInteger(const QString& APath, const QString& ASection, const QString& AName,
                     qint32 AValue);
qint32 RegReadIntegerSystemRoot(const QString& APath, const QString& ASection, const QString& AName,
                                qint32 ADefault);
void RegWriteIntegerSystemRoot(const QString& APath, const QString& ASection, const QString& AName,
                               qint32 AValue);
bool RegReadBool(const QString& APath, const QString& ASection, const QString& AName,
                 bool ADefault);
void RegWriteBool(const QString& APath, const QString& ASection, const QString& AName, bool AValue);
void RegWriteBinaryStream(const QString& APath, const QString& ASection, const QString& AName,
                          const QByteArray& AStream);
// Replaces AStream by a binary value's bytes and returns their number; a
// missing value or one of another kind leaves AStream as it was and gives 0.
qint32 RegReadBinaryStream(const QString& APath, const QString& ASection, const QString& AName,
                           QByteArray& AStream);
// Lines "name=value"; integers as decimal text, binary values as hex digits.
void RegReadSectionValues(const QString& APath, const QString& ASection, QStringList& AList);
void RegWriteSectionValues(const QString& APath, const QString& ASection, const QStringList& AList);
// The names of the keys directly below root + path, sorted without regard to case.
void RegReadSections(const QString& APath, QStringList& AList);
void RegReadSection(const QString& APath, const QString& ASection, QStringList& AList);
void RegReadStringList(const QString& APath, const QString& ASection, const QString& APrefix,
                       QStringList& AList, quint8 AMaximum);
void RegWriteStringList(const QString& APath, const QString& ASection, const QString& APrefix,
                        const QStringList& AList);
void RegEraseSection(const QString& APath, const QString& ASection);
void RegResetSection(const QString& APath, const QString& ASection);
bool RegSectionExists(const QString& APath, const QString& ASection);
QString GetActiveDSUserName();
