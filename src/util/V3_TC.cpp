#include "util/V3_TC.h"

#include "util/VorlixError.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>

#include <pwd.h>
#include <unistd.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

constexpr qint32 DefaultDPI = 96;
// The platform's user-name buffer held 40 characters and the terminator.
constexpr qsizetype MaxUserNameLength = 40;

qint32 FBusyCount = 0;
// Whether BeginWaitCursor pushed the override cursor that EndWaitCursor must pop.
bool FWaitCursorPushed = false;
qint32 FAppliedScreenDPI = DefaultDPI;

bool SameTextAny(const QString& AText, std::initializer_list<const char*> AList) {
  for (const char* Item : AList)
    if (AText.compare(QLatin1String(Item), Qt::CaseInsensitive) == 0) return true;
  return false;
}

QGuiApplication* GuiApp() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

QScreen* PrimaryScreen() {
  return GuiApp() ? QGuiApplication::primaryScreen() : nullptr;
}

QRegularExpression CompiledPattern(const QString& APattern) {
  QRegularExpression Expression(APattern);
  if (!Expression.isValid())
    throw ERegularExpressionError(QStringLiteral("%1 at offset %2 of the pattern \"%3\"")
                                      .arg(Expression.errorString())
                                      .arg(Expression.patternErrorOffset())
                                      .arg(APattern));
  return Expression;
}

QString PasswdUserName() {
  long BufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
  if (BufferSize <= 0) BufferSize = 16384;
  std::vector<char> Buffer(static_cast<size_t>(BufferSize));
  passwd Entry{};
  passwd* Found = nullptr;
  if (getpwuid_r(getuid(), &Entry, Buffer.data(), Buffer.size(), &Found) != 0 || !Found ||
      !Found->pw_name)
    return QString();
  return QString::fromLocal8Bit(Found->pw_name);
}

} // namespace

bool IsSpecialLayerTable(const QString& ATableName) {
  return SameTextAny(ATableName, {"PLOKERN"});
}

bool IsSep3LayerStructure(const QString& ADescriptor) {
  return SameTextAny(ADescriptor, {"KWESCHS3", "S3SCHDAT"});
}

bool IsSampleTableDescriptor(const QString& ADescriptor) {
  return SameTextAny(ADescriptor, {"V1SAMPLE", "VTSAMPLE", "UGSAMPLE"});
}

bool IsTestTableDescriptor(const QString& ADescriptor) {
  return SameTextAny(ADescriptor, {"V1SAMPLE", "V2SAMPLE", "RWAUTEIL"});
}

bool IsLayoutFileType(const QString& AExt) {
  return SameTextAny(AExt, {"VLO", "VGF", "VLL"});
}

bool IsMetafileType(const QString& AExt) {
  return SameTextAny(AExt, {"WMF", "EMF"});
}

QString ImageFormatExt(TVorlixImageFormat AFormat) {
  switch (AFormat) {
  case TVorlixImageFormat::gifmt_jpeg:
    return QStringLiteral("JPEG");
  case TVorlixImageFormat::gifmt_jpg:
    return QStringLiteral("JPG");
  case TVorlixImageFormat::gifmt_bmp:
    return QStringLiteral("BMP");
  case TVorlixImageFormat::gifmt_png:
    return QStringLiteral("PNG");
  case TVorlixImageFormat::gifmt_tiff:
    return QStringLiteral("TIFF");
  case TVorlixImageFormat::gifmt_ico:
    return QStringLiteral("ICO");
  case TVorlixImageFormat::gifmt_pcx:
    return QStringLiteral("PCX");
  case TVorlixImageFormat::gifmt_tif:
    return QStringLiteral("TIF");
  case TVorlixImageFormat::gifmt_unknown:
    break;
  }
  return QString();
}

bool TryGetImageFormat(const QString& AExt, TVorlixImageFormat& AFormat) {
  AFormat = TVorlixImageFormat::gifmt_unknown;
  if (AExt.isEmpty()) return false;
  for (quint8 Value = quint8(TVorlixImageFormat::gifmt_jpeg);
       Value <= quint8(TVorlixImageFormat::gifmt_tif); ++Value) {
    const auto Format = static_cast<TVorlixImageFormat>(Value);
    if (AExt.compare(ImageFormatExt(Format), Qt::CaseInsensitive) == 0) {
      AFormat = Format;
      return true;
    }
  }
  return false;
}

bool IsImageFormatExt(const QString& AExt) {
  TVorlixImageFormat Format;
  return TryGetImageFormat(AExt, Format);
}

bool IsInternalDocumentType(const QString& AExt) {
  return IsMetafileType(AExt) || IsImageFormatExt(AExt) || IsLayoutFileType(AExt) ||
         SameTextAny(AExt, {"RTF", "VGM"});
}

bool IsNoValueMarker(double AValue) {
  return AValue == -99.0 || AValue == -88.0 || AValue == -66.0 || AValue == -77.0;
}

bool IsNoValueMarkerText(const QString& AText) {
  return AText == QLatin1String("-99") || AText == QLatin1String("-88") ||
         AText == QLatin1String("-66") || AText == QLatin1String("-77");
}

bool StartsWithTextMarker(const QString& AText) {
  for (const char* Marker : {"-}  ", "-;  ", "-:  ", "-|  ", "-+  "})
    if (AText.startsWith(QLatin1String(Marker), Qt::CaseSensitive)) return true;
  return false;
}

TVorlixExtNode ExtNodeFromObjectType(qint32 AObjectType) {
  switch (AObjectType) {
  case 0:
    return TVorlixExtNode::gen_Object;
  case 1:
    return TVorlixExtNode::gen_Mes;
  case 3:
    return TVorlixExtNode::gen_ADC;
  default:
    return TVorlixExtNode::gen_None;
  }
}

TPJ_MiniPrjParam ParseProjectHistoryEntry(const QString& AEntry) {
  const QStringList Parts = AEntry.split(QLatin1Char(','));
  TPJ_MiniPrjParam Result;
  bool Ok = false;
  const qint32 Type = Parts.value(0).toInt(&Ok);
  Result.PrjType = Ok ? Type : 0;
  Result.DBName = Parts.value(1);
  Result.PrjIdent = Parts.value(2);
  Result.PrjName = Parts.value(3);
  return Result;
}

qint32 GetDisplayPageCount(const TPageInformation& AInfo) {
  if (AInfo.FUsePrintPreviewPageCounts) return AInfo.FPrintPreviewPageCount;
  if (AInfo.FFolderMaxPage > 0) return AInfo.FFolderMaxPage;
  return AInfo.PageCount;
}

qint32 GetDisplayPageNumber(const TPageInformation& AInfo) {
  if (AInfo.FUsePrintPreviewPageCounts) return AInfo.FPrintPreviewCurrentPage;
  return AInfo.CurrentPage + AInfo.FFolderPageStartsAt;
}

QString GetWindowsUserName() {
  // Only the user database: an environment variable can name anyone, and the
  // name decides what the user may edit.
  return PasswdUserName().left(MaxUserNameLength).trimmed();
}

QString GetWindowsUserNameCased() {
  return QLocale::system().toUpper(GetWindowsUserName());
}

double ScreenScaleFactor() {
  if (QScreen* Screen = PrimaryScreen()) return Screen->logicalDotsPerInch() / DefaultDPI;
  return 1.0;
}

quint32 AlphaColorToColor(quint32 AAlphaColor) {
  const quint32 Alpha = ((AAlphaColor >> 24) + 1) & 0xFF;
  const quint32 Red = (AAlphaColor >> 16) & 0xFF;
  const quint32 Green = (AAlphaColor >> 8) & 0xFF;
  const quint32 Blue = AAlphaColor & 0xFF;
  return (Alpha << 24) | (Blue << 16) | (Green << 8) | Red;
}

void ProcessAppMessages() {
  QCoreApplication::processEvents();
}

void BeginWaitCursor() {
  ++FBusyCount;
  if (FBusyCount != 1 || !GuiApp()) return;
  const QCursor* Current = QGuiApplication::overrideCursor();
  if (!Current || Current->shape() != Qt::WaitCursor) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    FWaitCursorPushed = true;
  }
}

void EndWaitCursor() {
  // An unpaired end must not drive the counter below zero, or the next
  // begin would never show the wait cursor.
  if (FBusyCount <= 0) return;
  --FBusyCount;
  if (FBusyCount == 0 && FWaitCursorPushed) {
    FWaitCursorPushed = false;
    if (GuiApp()) QGuiApplication::restoreOverrideCursor();
  }
}

qint32 BusyCount() {
  return FBusyCount;
}

qint32 ReadAppliedDPI() {
  if (QScreen* Screen = PrimaryScreen()) {
    const double Dpi = Screen->logicalDotsPerInch();
    if (std::isfinite(Dpi) && Dpi > 0) return qint32(std::nearbyint(Dpi));
  }
  return DefaultDPI;
}

qint32 AppliedScreenDPI() {
  return FAppliedScreenDPI;
}

void InitAppliedScreenDPI() {
  FAppliedScreenDPI = ReadAppliedDPI();
}

QString RegExFirstMatch(const QString& ASubject, const QString& APattern) {
  const QRegularExpressionMatch Match = CompiledPattern(APattern).match(ASubject);
  return Match.hasMatch() ? Match.captured(0) : QString();
}

bool RegExMatchAll(const QString& ASubject, const QString& APattern, QStringList& AList,
                   bool AClear) {
  const QRegularExpression Expression = CompiledPattern(APattern);
  if (AClear) AList.clear();
  bool Found = false;
  QRegularExpressionMatchIterator It = Expression.globalMatch(ASubject);
  while (It.hasNext()) {
    AList.append(It.next().captured(0));
    Found = true;
  }
  return Found;
}

QString RegExMatchEndingAt(const QString& ASubject, const QString& APattern, qint32 APosition) {
  QString Result;
  QRegularExpressionMatchIterator It = CompiledPattern(APattern).globalMatch(ASubject);
  while (It.hasNext()) {
    const QRegularExpressionMatch Match = It.next();
    // capturedEnd is 0-based and exclusive, so it equals the 1-based final position.
    if (Match.capturedEnd(0) == APosition) Result = Match.captured(0);
  }
  return Result;
}
