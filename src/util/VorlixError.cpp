#include "util/VorlixError.h"

#include "core/VorlixResText.h"
#include "util/VorlixFormat.h"

namespace {

constexpr quint16 ForeignErrorNumber = 2000;
const QString LineEnd = QStringLiteral("\r\n");

// The message of an exception that is not an EVorlixError.
QString ForeignMessage(std::exception_ptr E) {
  if (!E) return QStringLiteral("Unknown exception");
  try {
    std::rethrow_exception(E);
  } catch (const Exception& Ex) {
    return Ex.Message();
  } catch (const std::exception& Ex) {
    return QString::fromUtf8(Ex.what());
  } catch (...) {
    return QStringLiteral("Unknown exception");
  }
}

const EVorlixError* AsVorlixError(std::exception_ptr E) {
  if (!E) return nullptr;
  try {
    std::rethrow_exception(E);
  } catch (const EVorlixError& Ex) {
    // The exception object lives as long as E does, so the pointer stays valid.
    return &Ex;
  } catch (...) {
    return nullptr;
  }
}

} // namespace

Exception::Exception(const QString& AMessage) {
  SetMessage(AMessage);
}

void Exception::SetMessage(const QString& AMessage) {
  FMessage = AMessage;
  FWhat = AMessage.toUtf8();
}

EVorlixError::EVorlixError(quint16 Ident, const QString& Msg,
                           TVorlixErrorCategorie AFErrorCategorie, qint32 AClassHelpID)
    : Exception(Msg), FErrors{Msg}, FVDError(Ident), FErrorCategorie(AFErrorCategorie),
      FErrorHelpClassID(AClassHelpID) {}

EVorlixError EVorlixError::CreateStr(const QString& Msg) {
  return EVorlixError(0, Msg, TVorlixErrorCategorie::EC_Unknown, -1);
}

EVorlixError EVorlixError::CreateStr(const QString& Msg, TVorlixErrorCategorie AErrorCategorie) {
  return EVorlixError(0, Msg, AErrorCategorie, -1);
}

EVorlixError EVorlixError::CreateStrFmt(quint16 Ident, const QString& Msg,
                                        const QVariantList& Args) {
  return EVorlixError(Ident, Format(Msg, Args), TVorlixErrorCategorie::EC_Unknown, -1);
}

EVorlixError EVorlixError::CreateRes(quint16 Ident) {
  return EVorlixError(Ident, LoadResText(Ident), TVorlixErrorCategorie::EC_Unknown, -1);
}

EVorlixError EVorlixError::CreateRes(quint16 Ident, qint32 AClassHelpID) {
  return EVorlixError(Ident, LoadResText(Ident), TVorlixErrorCategorie::EC_Unknown, AClassHelpID);
}

EVorlixError EVorlixError::CreateRes(quint16 Ident, TVorlixErrorCategorie AErrorCategorie) {
  return EVorlixError(Ident, LoadResText(Ident), AErrorCategorie, -1);
}

EVorlixError EVorlixError::CreateResFmt(quint16 Ident, const QVariantList& Args) {
  return EVorlixError(Ident, Format(LoadResText(Ident), Args), TVorlixErrorCategorie::EC_Unknown,
                      -1);
}

EVorlixError EVorlixError::CreateResFmt(quint16 Ident, qint32 AClassHelpID,
                                        const QVariantList& Args) {
  return EVorlixError(Ident, Format(LoadResText(Ident), Args), TVorlixErrorCategorie::EC_Unknown,
                      AClassHelpID);
}

EVorlixError EVorlixError::CreateResFmt(quint16 Ident, TVorlixErrorCategorie AErrorCategorie,
                                        const QVariantList& Args) {
  return EVorlixError(Ident, Format(LoadResText(Ident), Args), AErrorCategorie, -1);
}

EVorlixError EVorlixError::CreateList(const QStringList& TheList) {
  EVorlixError Result(0, QString(), TVorlixErrorCategorie::EC_Unknown, -1);
  Result.FErrors = TheList;
  return Result;
}

EVorlixError EVorlixError::CreateE(const EVorlixError& Prev) {
  EVorlixError Result(Prev.FVDError, Prev.Message(), TVorlixErrorCategorie::EC_Unknown, -1);
  Result.FErrors = Prev.FErrors;
  return Result;
}

EVorlixError EVorlixError::CreateERes(const EVorlixError& Prev, quint16 Ident) {
  EVorlixError Result = CreateE(Prev);
  Result.FErrors.append(LoadResText(Ident));
  return Result;
}

EVorlixError EVorlixError::CreateEResFmt(const EVorlixError& Prev, quint16 Ident,
                                         const QVariantList& Args) {
  EVorlixError Result = CreateE(Prev);
  Result.FErrors.append(Format(LoadResText(Ident), Args));
  return Result;
}

bool EVorlixError::HasADOError(const QString& AErrNumber) const {
  // An empty number would match every line with a colon; it names no database error.
  if (AErrNumber.isEmpty()) return false;
  for (const QString& Line : FErrors)
    if (Line.startsWith(AErrNumber, Qt::CaseSensitive) && Line.contains(QLatin1Char(':')))
      return true;
  return false;
}

void ReRaiseWithMessage(std::exception_ptr E, quint8 Mode, const QString& Line,
                        const QVariantList& Args, TVorlixErrorCategorie ACategorie,
                        qint32 AHelpClassID) {
  const EVorlixError* Prev = AsVorlixError(E);
  EVorlixError NewError =
      Prev ? EVorlixError::CreateE(*Prev)
           : EVorlixError(ForeignErrorNumber, ForeignMessage(E) + QLatin1Char('.'),
                          TVorlixErrorCategorie::EC_Unknown, -1);
  QStringList Lines = NewError.Errors();
  if (Mode == 1) {
    Lines.append(Line);
  } else if (Mode == 2) {
    // A context line whose format does not fit its arguments must not replace
    // the failure being reported; the line is then kept unformatted.
    try {
      Lines.append(Format(Line, Args));
    } catch (const EConvertError&) {
      Lines.append(Line);
    }
  }
  NewError.SetErrors(Lines);
  if (AHelpClassID != -1) NewError.SetErrorHelpClassID(AHelpClassID);
  NewError.SetErrorCategorie(ACategorie);
  QString Text;
  for (qsizetype I = Lines.size() - 1; I >= 0; --I)
    Text += Lines.at(I) + LineEnd;
  NewError.SetMessage(Text);
  throw NewError;
}

void ReRaiseWithMessageRes(std::exception_ptr E, quint8 Mode, quint16 Ident,
                           const QVariantList& Args, TVorlixErrorCategorie ACategorie,
                           qint32 AHelpClassID) {
  ReRaiseWithMessage(E, Mode, LoadResText(Ident), Args, ACategorie, AHelpClassID);
}

void ErrorToStrings(std::exception_ptr E, QStringList& ATarget) {
  if (!E) return;
  if (const EVorlixError* Ex = AsVorlixError(E))
    ATarget.append(Ex->Errors());
  else
    ATarget.append(ForeignMessage(E));
}

void ErrorToStringsReversed(std::exception_ptr E, QStringList& ATarget) {
  QStringList Lines;
  ErrorToStrings(E, Lines);
  for (qsizetype I = Lines.size() - 1; I >= 0; --I)
    ATarget.append(Lines.at(I));
}

QString GetErrorText(std::exception_ptr E, bool NewestFirst) {
  QStringList Lines;
  if (NewestFirst)
    ErrorToStringsReversed(E, Lines);
  else
    ErrorToStrings(E, Lines);
  QString Result;
  for (const QString& Line : Lines)
    Result += Line + LineEnd;
  return Result;
}

QString GetErrorTextSingleLine(std::exception_ptr E) {
  return GetErrorText(E, true).replace(LineEnd, QStringLiteral(" "));
}
