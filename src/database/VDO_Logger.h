// The SQL trace log: what the database layer sends to the database, as
// numbered blocks with time stamps, record counts, parameters and results.
// It lives in memory while tracing is on and goes to a text file when
// tracing is switched off. No locking: a worker thread suspends its
// connection's logger instead.
#pragma once

#include <exception>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The program-wide log; tracing is on exactly while the instance exists.
class TVDOLogger {
public:
  void Start();
  // Saves the lines to ALogFileName unless it is empty; the lines stay.
  void Stop(const QString& ALogFileName);
  void Add(const QString& AText);
  void AddEmptyLine() { FLogFile.append(QString()); }
  // An EVorlixError's lines from the last to the first, else the message;
  // then an empty line.
  void AddLogException(std::exception_ptr AException);
  void IncLogCounter() { ++FLoggerCount; }

  qint32 LoggerCount() const { return FLoggerCount; }
  quint64 MemStart() const { return FMemStart; }
  void SetMemStart(quint64 AValue) { FMemStart = AValue; }
  const QStringList& LogFile() const { return FLogFile; }

private:
  qint32 FLoggerCount = 0;
  quint64 FMemStart = 0;
  QStringList FLogFile;
};

// The program-wide instance, nil while tracing is off.
TVDOLogger* VDOGlobalLogger();
// Creates the instance when there is none (the previous lines stay).
TVDOLogger& VDOCreateGlobalLogger();
void VDOFreeGlobalLogger();

// Bytes allocated through the memory manager.
quint64 GetMemoryInUse();

// The writer of one connection.
class TVDODatabaseLogger {
public:
  bool Suspended() const { return FSuspended; }
  void SetSuspended(bool AValue) { FSuspended = AValue; }

  void VDO_AddLogHeader(const QString& AHeader, const QString& ADatabaseName);
  void VDO_AddLogFooter(const QString& AFooter);
  void VDO_AddLogCmd(const QString& ACommand, const QString& AMessage = QString());
  void VDO_AddLogLine(const QString& AMessage);
  void VDO_AddLogRecordCount(qint32 ARecordCount);
  void VDO_AddLogRecordParameters(qint32 ARecordNumber, const QString& AParameters);
  void VDO_AddLogRecordMore(qint32 ARecordCount);
  void VDO_AddLogSuccess(const QString& AMessage = QString());
  void VDO_AddLogExc(std::exception_ptr AException);
  void VDO_LOGMemory();
  static QString VDO_LogCounter(qint32 ACount, qint32 ALength);

private:
  // The instance to write to, nil when this logger writes nothing.
  TVDOLogger* Target() const;
  QString Elapsed() const;

  QDateTime FCmdStart;
  bool FSuspended = false;
};

// The text with the value of every "Password" parameter of a connection text
// replaced by "*****", so that no password reaches a log or a listing.
QString MaskConnectionPasswords(const QString& AText);
