#include "core/VorlixStreams.h"

#include "core/older/TSObject.h"
#include "util/VorlixCodePage.h"
#include "util/VorlixError.h"

#include <QHash>
#include <cstring>

namespace {

struct TIdentityRow {
  const char* Id;
  quint8 Hi;
  quint8 Lo;
};

constexpr TIdentityRow IdentityRows[] = {
    {"Vorlix20-LOCOBJ", 1, 1},
    {"Vorlix20-LTPDEF", 2, 0},
    {"Vorlix20-DICREG", 2, 2},
    {"Vorlix20-DICSTM", 2, 2},
    {"Vorlix20-MSKREG", 2, 0},
    {"Vorlix20-MASK", 6, 0},
    {"VORLIX-UGLCONFIG", 1, 1},
    {"VORLIX-OSTRELCONFIG", 3, 0},
    {"VORLIX-ONLINEOTVERSIONS", 1, 0},
    {"VORLIX-MESIMPORTCFG", 1, 0},
    {"VORLIX-IMPORTOBJECTGROUPCFG", 1, 0},
    {"VORLIX-GRAINCONFIG", 1, 0},
    {"Vorlix20-INVDEF", 2, 3},
    {"Vorlix20-CompListObj", 2, 2},
    {"Vorlix20-DTOPTIONS", 1, 3},
    {"Vorlix20-Methoden", 1, 0},
    {"Vorlix-MESVALEXT", 2, 0},
    {"Vorlix-SONFLT", 1, 1},
    {"Vorlix-SolutionDesign", 2, 0},
    {"VORLIX-USERSANDGROUPS", 2, 0},
    {"VORLIX-UPDATES", 2, 0},
    {"VORLIX-UNITSYSTEM", 3, 0},
    {"VORLIX-USERUNITSYSTEM", 1, 0},
    {"Vorlix20-ObjectConversion", 2, 0},
    {"Vorlix20-VorlixXMLTemplateConfiguration", 3, 0},
    {"Vorlix20-VorlixXMLDocumentTemplate", 1, 0},
    {"Vorlix-VorlixCxUserView", 1, 0},
    {"Vorlix-SystemConfig", 1, 0},
    {"Vorlix20-VorlixEmbeddedGISMap", 6, 0},
    {"Vorlix-VorlixEmbeddedGISInterpolation", 1, 0},
    {"Vorlix-VorlixEmbeddedGISGeometry", 2, 0},
    {"Vorlix-VorlixEmbeddedGISProcess", 1, 0},
    {"Vorlix20-InterpolationExport", 3, 0},
    {"Vorlix-VorlixDeveloperDocumentation", 1, 0},
    {"Vorlix-SystemPaperSizes", 1, 0},
    {"Vorlix-DynamicMeasurementData", 1, 0},
    {"Vorlix-CalcFormulas", 1, 0},
    {"Vorlix-DocumentImportRegExStandards", 1, 0},
    {"Vorlix-HTTP_ServerErrorStack", 1, 0},
    {"Vorlix-HTML-Templates", 1, 0},
    {"Vorlix-HTTP-SQLPublications", 1, 0},
    {"Vorlix-DSTypesHolder", 1, 0},
    {"Vorlix-LayoutReferenceList", 1, 0},
    {"Vorlix-MeasurementDataTypes", 1, 0},
    {"VorlixServiceConfiguration", 5, 0},
    {"VorlixWMSConfiguration", 1, 0},
    {"Vorlix Database Connection Config", 1, 0},
    {"Vorlix Method Restriction Config", 1, 0},
    {"Vorlix Mobile Config", 1, 0},
    {"Vorlix Plugin Container Config", 1, 0},
    {"Vorlix20-IXFLTS", 0, 1},
    {"Vorlix-VLQOBJECT", 9, 0},
    {"Vorlix30-Chart", 1, 0},
    {"Vorlix30-Z-Layout", 1, 0},
    {"Vorlix20-CADGRF", 0, 18},
    {"Vorlix20-CADSHB", 0, 18},
    {"Vorlix20-LAYLST", 0, 18},
    {"Vorlix20-SSCENE", 0, 18},
    {"Vorlix20-PSCENE", 0, 18},
    {"Vorlix20-SGNLIB", 2, 2},
    {"Vorlix20-SYMLIB", 2, 0},
    {"Vorlix-USRPAL", 3, 0},
    {"Vorlix-Publication", 1, 0},
    {"Vorlix-DicRegItemLocal", 1, 0},
    {"Vorlix30-LOCMESQUERY", 5, 0},
    {"Vorlix-ADCSTRUC", 2, 0},
    {"Vorlix30-Selection", 1, 0},
    {"Vorlix-VorlixObject", 1, 0},
};

QHash<QString, TSTMIdf>& Identities() {
  static QHash<QString, TSTMIdf> identities = [] {
    QHash<QString, TSTMIdf> table;
    for (const TIdentityRow& row : IdentityRows) {
      TSTMIdf idf;
      idf.STM_ID = QString::fromLatin1(row.Id);
      idf.STM_SVHi = idf.STM_LVHi = row.Hi;
      idf.STM_SVLo = idf.STM_LVLo = row.Lo;
      table.insert(idf.STM_ID, idf);
    }
    return table;
  }();
  return identities;
}

// Restores the position on every way out.
struct TPositionReset {
  TVorlixStream& Stream;
  ~TPositionReset() { Stream.SetPosition(0); }
};

} // namespace

TSTMIdf& StmIdf(const QString& AIdentity) {
  auto it = Identities().find(AIdentity);
  if (it == Identities().end())
    throw Exception(QStringLiteral("Unknown file identity: ") + AIdentity);
  return it.value();
}

TSTMIdf& EmptyStmIdf() {
  static TSTMIdf empty;
  return empty;
}

void ResetLayoutVersions() {
  TSTMIdf& graphic = StmIdf(QStringLiteral("Vorlix20-CADGRF"));
  graphic.STM_LVHi = graphic.STM_SVHi;
  graphic.STM_LVLo = graphic.STM_SVLo;
  const TSTMIdf& sheet = StmIdf(QStringLiteral("Vorlix20-CADSHB"));
  for (const char* id : {"Vorlix20-CADSHB", "Vorlix20-LAYLST", "Vorlix20-SSCENE", "Vorlix20-PSCENE"}) {
    TSTMIdf& idf = StmIdf(QString::fromLatin1(id));
    idf.STM_LVHi = sheet.STM_SVHi;
    idf.STM_LVLo = sheet.STM_SVLo;
  }
}

// ---------------------------------------------------------------------------

void TVorlixStream::SetPosition(qint64 APosition) {
  FPosition = std::clamp<qint64>(APosition, 0, FData.size());
}

void TVorlixStream::SetSize(qint64 ASize) {
  FData.resize(ASize);
  if (FPosition > ASize) FPosition = ASize;
}

void TVorlixStream::Clear() {
  FData.clear();
  FPosition = 0;
}

void TVorlixStream::SetData(QByteArray AData) {
  FData = std::move(AData);
  FPosition = 0;
}

void TVorlixStream::Write(const char* ABuffer, qint64 ACount) {
  if (ACount <= 0) return;
  if (FPosition == FData.size()) {
    FData.append(ABuffer, ACount);
  } else {
    if (FPosition + ACount > FData.size()) FData.resize(FPosition + ACount);
    std::memcpy(FData.data() + FPosition, ABuffer, static_cast<size_t>(ACount));
  }
  FPosition += ACount;
}

void TVorlixStream::ReadBuffer(char* ABuffer, qint64 ACount) {
  if (ACount < 0 || ACount > Remaining()) throw EReadError(QStringLiteral("Stream read error"));
  if (ACount > 0) std::memcpy(ABuffer, FData.constData() + FPosition, static_cast<size_t>(ACount));
  FPosition += ACount;
}

QByteArray TVorlixStream::ReadBytes(qint64 ACount) {
  if (ACount < 0 || ACount > Remaining()) throw EReadError(QStringLiteral("Stream read error"));
  QByteArray bytes = FData.mid(FPosition, ACount);
  FPosition += ACount;
  return bytes;
}

TSTMVersion TVorlixStream::CheckStream(const TSTMIdf& AIdf) {
  TPositionReset reset{*this};
  const qint64 length = AIdf.STM_ID.size();
  if (Size() < length + 6) throw EVorlixError::CreateResFmt(1633, {AIdf.STM_ID});
  SetPosition(4);
  const QByteArray stored = ReadBytes(length);
  if (QString::fromLatin1(stored) != AIdf.STM_ID)
    throw EVorlixError::CreateResFmt(1633, {AIdf.STM_ID});
  TSTMVersion version;
  version.VHi = static_cast<quint8>(ReadBytes(1).at(0));
  version.VLo = static_cast<quint8>(ReadBytes(1).at(0));
  if (version.VHi > AIdf.STM_SVHi || (version.VHi == AIdf.STM_SVHi && version.VLo > AIdf.STM_SVLo))
    throw EVorlixError::CreateResFmt(1627, {int(AIdf.STM_SVHi), int(AIdf.STM_SVLo)});
  return version;
}

bool TVorlixStream::HasCorrectHeader(const TSTMIdf& AIdf) {
  TPositionReset reset{*this};
  const qint64 length = AIdf.STM_ID.size();
  if (Size() < length + 6) return false;
  return QString::fromLatin1(FData.mid(4, length)) == AIdf.STM_ID;
}

std::unique_ptr<TSObject> TVorlixStream::Get() {
  TSReader reader(*this);
  return reader.Get();
}

void TVorlixStream::WriteSingleAnsiString(const QString& AText) {
  Write(EncodeCodePage(AText, SystemAnsiCodePage));
}

QString TVorlixStream::ReadSingleAnsiString() {
  return DecodeCodePage(ReadBytes(Remaining()), SystemAnsiCodePage);
}

QString TVorlixStream::ReadSingleUTF8String() { return QString::fromUtf8(ReadBytes(Remaining())); }
