// The program's exception EVorlixError with its chain of error lines, the
// base exception classes of the run-time layer, and the routines that wrap
// any exception into an EVorlixError with one more line of context.
#pragma once

#include <exception>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Base of every exception the program raises itself; holds the message text.
class Exception : public std::exception {
public:
  explicit Exception(const QString& AMessage = QString());
  const QString& Message() const { return FMessage; }
  void SetMessage(const QString& AMessage);
  const char* what() const noexcept override { return FWhat.constData(); }

private:
  QString FMessage;
  QByteArray FWhat;
};

// A text could not be converted (number and date texts, Format arguments).
class EConvertError : public Exception {
  using Exception::Exception;
};

// A variant value could not be converted to the requested type.
class EVariantTypeCastError : public Exception {
  using Exception::Exception;
};

// An index lay outside a list.
class EArgumentOutOfRangeException : public Exception {
  using Exception::Exception;
};

// A stream ended inside a value.
class EReadError : public Exception {
  using Exception::Exception;
};

// A key was added twice to a dictionary.
class EListError : public Exception {
  using Exception::Exception;
};

// A regular expression did not compile.
class ERegularExpressionError : public Exception {
  using Exception::Exception;
};

enum class TVorlixErrorCategorie : quint8 {
  EC_Unknown = 0,
  EC_WebService_URL_Error = 1,
  EC_WebService_Config_Error = 2,
  EC_WebService_System_Error = 3,
  EC_LayoutEngine_Error = 4,
  EC_AccessViolation = 5,
  EC_VDO_Error = 6,
  EC_DBObjectTypeVersion = 7,
  EC_WebDataPublisher = 8,
  EC_Reserved9 = 9,
  EC_IOError = 10,
  EC_DataStructureError = 11,
  EC_WebRequestError = 12,
};

class EVorlixError : public Exception {
public:
  EVorlixError(quint16 Ident, const QString& Msg, TVorlixErrorCategorie AFErrorCategorie,
               qint32 AClassHelpID);

  static EVorlixError CreateStr(const QString& Msg);
  static EVorlixError CreateStr(const QString& Msg, TVorlixErrorCategorie AErrorCategorie);
  static EVorlixError CreateStrFmt(quint16 Ident, const QString& Msg, const QVariantList& Args);
  static EVorlixError CreateRes(quint16 Ident);
  static EVorlixError CreateRes(quint16 Ident, qint32 AClassHelpID);
  static EVorlixError CreateRes(quint16 Ident, TVorlixErrorCategorie AErrorCategorie);
  static EVorlixError CreateResFmt(quint16 Ident, const QVariantList& Args);
  static EVorlixError CreateResFmt(quint16 Ident, qint32 AClassHelpID, const QVariantList& Args);
  static EVorlixError CreateResFmt(quint16 Ident, TVorlixErrorCategorie AErrorCategorie,
                                   const QVariantList& Args);
  static EVorlixError CreateList(const QStringList& TheList);
  static EVorlixError CreateE(const EVorlixError& Prev);
  static EVorlixError CreateERes(const EVorlixError& Prev, quint16 Ident);
  static EVorlixError CreateEResFmt(const EVorlixError& Prev, quint16 Ident,
                                    const QVariantList& Args);

  quint16 VDError() const { return FVDError; }
  const QStringList& Errors() const { return FErrors; }
  void SetErrors(const QStringList& AErrors) { FErrors = AErrors; }
  qint32 ErrorHelpClassID() const { return FErrorHelpClassID; }
  void SetErrorHelpClassID(qint32 AValue) { FErrorHelpClassID = AValue; }
  TVorlixErrorCategorie ErrorCategorie() const { return FErrorCategorie; }
  void SetErrorCategorie(TVorlixErrorCategorie AValue) { FErrorCategorie = AValue; }

  // True when an error line holds ":" and begins with AErrNumber (database layer numbers).
  bool HasADOError(const QString& AErrNumber) const;

private:
  QStringList FErrors;
  quint16 FVDError = 0;
  TVorlixErrorCategorie FErrorCategorie = TVorlixErrorCategorie::EC_Unknown;
  qint32 FErrorHelpClassID = -1;
};

// Mode of ReRaiseWithMessage: 0 adds no line, 1 adds Line, 2 adds Line formatted with Args.
[[noreturn]] void ReRaiseWithMessage(
    std::exception_ptr E, quint8 Mode, const QString& Line, const QVariantList& Args = {},
    TVorlixErrorCategorie ACategorie = TVorlixErrorCategorie::EC_Unknown, qint32 AHelpClassID = -1);
[[noreturn]] void ReRaiseWithMessageRes(
    std::exception_ptr E, quint8 Mode, quint16 Ident, const QVariantList& Args = {},
    TVorlixErrorCategorie ACategorie = TVorlixErrorCategorie::EC_Unknown, qint32 AHelpClassID = -1);

void ErrorToStrings(std::exception_ptr E, QStringList& ATarget);
void ErrorToStringsReversed(std::exception_ptr E, QStringList& ATarget);
QString GetErrorText(std::exception_ptr E, bool NewestFirst);
QString GetErrorTextSingleLine(std::exception_ptr E);
