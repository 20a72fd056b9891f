#include "database/VDO_Logger.h"

#include "core/VorlixStringTables.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

#include <malloc.h>
#include <memory>
#include <QRegularExpression>

namespace {

std::unique_ptr<TVDOLogger> GLogger;

const QString CRLF = QStringLiteral("\r\n");

QString LogTimeStamp(const QDateTime& AValue) {
  return AValue.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz"));
}

QString LogTime(qint64 AMilliSeconds) {
  const QTime t = QTime(0, 0).addMSecs(AMilliSeconds);
  return t.toString(QStringLiteral("hh:mm:ss:zzz"));
}

// Lines wrapped at 80 columns, joined again with line breaks.
QString Wrapped(const QString& AText) {
  return WrapTextLines(MaskConnectionPasswords(AText), 80);
}

} // namespace

QString MaskConnectionPasswords(const QString& AText) {
  static const QRegularExpression password(QStringLiteral("(\\bPassword\\s*=)[^;\\r\\n]*"),
                                           QRegularExpression::CaseInsensitiveOption);
  QString result = AText;
  return result.replace(password, QStringLiteral("\\1*****"));
}

quint64 GetMemoryInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<quint64>(info.uordblks) + static_cast<quint64>(info.hblkhd);
}

TVDOLogger* VDOGlobalLogger() {
  return GLogger.get();
}

TVDOLogger& VDOCreateGlobalLogger() {
  if (!GLogger) GLogger = std::make_unique<TVDOLogger>();
  return *GLogger;
}

void VDOFreeGlobalLogger() {
  GLogger.reset();
}

void TVDOLogger::Start() {
  FLoggerCount = 0;
  FMemStart = GetMemoryInUse();
}

void TVDOLogger::Stop(const QString& ALogFileName) {
  if (ALogFileName.isEmpty()) return;
  QString text;
  for (const QString& line : FLogFile)
    text += line + CRLF;
  SaveTextToFileUTF8(ALogFileName, text);
}

void TVDOLogger::Add(const QString& AText) {
  FLogFile.append(AText);
}

void TVDOLogger::AddLogException(std::exception_ptr AException) {
  try {
    std::rethrow_exception(AException);
  } catch (const EVorlixError& e) {
    for (qsizetype i = e.Errors().size() - 1; i >= 0; --i)
      Add(e.Errors().at(i));
  } catch (const Exception& e) {
    Add(e.Message());
  } catch (const std::exception& e) {
    Add(QString::fromLocal8Bit(e.what()));
  }
  AddEmptyLine();
}

TVDOLogger* TVDODatabaseLogger::Target() const {
  return FSuspended ? nullptr : GLogger.get();
}

QString TVDODatabaseLogger::Elapsed() const {
  const qint64 ms = FCmdStart.isValid() ? FCmdStart.msecsTo(QDateTime::currentDateTime()) : 0;
  // The time of day of the difference: it wraps after 24 hours.
  return LogTime(((ms % 86400000) + 86400000) % 86400000);
}

void TVDODatabaseLogger::VDO_AddLogHeader(const QString& AHeader, const QString& ADatabaseName) {
  TVDOLogger* log = Target();
  if (!log) return;
  log->IncLogCounter();
  log->Add(RepeatChar(u'_', 10) + IntToZeroPadded(log->LoggerCount(), 5) + "__Begin: " + AHeader +
           "____" + ADatabaseName);
  log->AddEmptyLine();
}

void TVDODatabaseLogger::VDO_AddLogFooter(const QString& AFooter) {
  TVDOLogger* log = Target();
  if (!log) return;
  log->AddEmptyLine();
  log->Add(RepeatChar(u'_', 19) + "End: " + AFooter);
  log->AddEmptyLine();
}

void TVDODatabaseLogger::VDO_AddLogCmd(const QString& ACommand, const QString& AMessage) {
  TVDOLogger* log = Target();
  if (!log) return;
  FCmdStart = QDateTime::currentDateTime();
  log->Add(LogTimeStamp(FCmdStart) + "    " + ACommand + ":");
  log->AddEmptyLine();
  if (!AMessage.isEmpty()) log->Add(Wrapped(AMessage));
}

void TVDODatabaseLogger::VDO_AddLogLine(const QString& AMessage) {
  TVDOLogger* log = Target();
  if (!log) return;
  log->Add(Wrapped(AMessage));
  log->AddEmptyLine();
}

void TVDODatabaseLogger::VDO_AddLogRecordCount(qint32 ARecordCount) {
  TVDOLogger* log = Target();
  if (!log) return;
  log->AddEmptyLine();
  VDO_AddLogLine(LoadResLabel(5210) + " " + QString::number(ARecordCount));
}

void TVDODatabaseLogger::VDO_AddLogRecordParameters(qint32 ARecordNumber,
                                                    const QString& AParameters) {
  if (ARecordNumber > 20) return;
  VDO_AddLogLine(VDO_LogCounter(ARecordNumber, 2) + AParameters);
}

void TVDODatabaseLogger::VDO_AddLogRecordMore(qint32 ARecordCount) {
  if (ARecordCount <= 20) return;
  VDO_AddLogLine(LoadResTextFmt(2061, {ARecordCount - 20}));
}

void TVDODatabaseLogger::VDO_AddLogSuccess(const QString& AMessage) {
  TVDOLogger* log = Target();
  if (!log) return;
  log->AddEmptyLine();
  QString line = "OK:  " + Elapsed();
  if (!AMessage.isEmpty()) line += "    -> " + MaskConnectionPasswords(AMessage);
  log->Add(line);
  log->Add(RepeatChar(u'_', 35));
  log->AddEmptyLine();
}

void TVDODatabaseLogger::VDO_AddLogExc(std::exception_ptr AException) {
  TVDOLogger* log = Target();
  if (!log) return;
  log->AddEmptyLine();
  log->Add("Exception:  " + Elapsed());
  log->AddEmptyLine();
  log->AddLogException(AException);
}

void TVDODatabaseLogger::VDO_LOGMemory() {
  TVDOLogger* log = Target();
  if (!log) return;
  const quint64 inUse = GetMemoryInUse();
  log->Add("MEM: " + QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz")) + "  -  " +
           QString::number(inUse) + "  -  " + QString::number(inUse - log->MemStart()));
  log->AddEmptyLine();
  log->SetMemStart(inUse);
}

QString TVDODatabaseLogger::VDO_LogCounter(qint32 ACount, qint32 ALength) {
  return "REC" + IntToZeroPadded(ACount, ALength) + ":-----" + CRLF + CRLF;
}
