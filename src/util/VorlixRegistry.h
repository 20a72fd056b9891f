// User settings below the program key, read and written like an ini file:
// a path below the root, a section and a value name. The store is one
// ini-format file per user; only this unit knows where it lies.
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
// Full path of the settings file in use.
QString RegStoreFileName();

QString RegReadString(const QString& APath, const QString& ASection, const QString& AName,
                      const QString& ADefault);
void RegWriteString(const QString& APath, const QString& ASection, const QString& AName,
                    const QString& AValue);
QString RegReadStringSystemRoot(const QString& APath, const QString& ASection,
                                const QString& AName, const QString& ADefault);
void RegWriteStringSystemRoot(const QString& APath, const QString& ASection, const QString& AName,
                              const QString& AValue);
qint32 RegReadInteger(const QString& APath, const QString& ASection, const QString& AName,
                      qint32 ADefault);
void RegWriteInteger(const QString& APath, const QString& ASection, const QString& AName,
                     qint32 AValue);
qint32 RegReadIntegerSystemRoot(const QString& APath, const QString& ASection,
                                const QString& AName, qint32 ADefault);
void RegWriteIntegerSystemRoot(const QString& APath, const QString& ASection,
                               const QString& AName, qint32 AValue);
bool RegReadBool(const QString& APath, const QString& ASection, const QString& AName,
                 bool ADefault);
void RegWriteBool(const QString& APath, const QString& ASection, const QString& AName,
                  bool AValue);
void RegWriteBinaryStream(const QString& APath, const QString& ASection, const QString& AName,
                          const QByteArray& AStream);
// Reads a binary value into AStream; the number of bytes read.
qint32 RegReadBinaryStream(const QString& APath, const QString& ASection, const QString& AName,
                           QByteArray& AStream);
void RegReadSectionValues(const QString& APath, const QString& ASection, QStringList& AList);
void RegWriteSectionValues(const QString& APath, const QString& ASection,
                           const QStringList& AList);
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
