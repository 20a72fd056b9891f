// Shared small routines: descriptor and file-type tests, no-value markers,
// project history entries, page numbers, the integer id list and friends.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A list of 32-bit integers, used where ids or positions are passed in bulk.
class TIntegerList : public QList<qint32> {
public:
  using QList<qint32>::QList;
  bool HasID(qint32 AID) const { return contains(AID); }
};

// Picture formats the program recognises by extension; ImageFormatExt gives the text.
enum class TVorlixImageFormat : quint8 {
  gifmt_unknown = 0,
  gifmt_jpeg = 1,
  gifmt_jpg = 2,
  gifmt_bmp = 3,
  gifmt_png = 4,
  gifmt_tiff = 5,
  gifmt_ico = 6,
  gifmt_pcx = 7,
  gifmt_tif = 8,
};

// The kind of node an external request adds to the object tree.
enum class TVorlixExtNode : quint8 { gen_Object = 0, gen_Mes = 1, gen_None = 2, gen_ADC = 3 };

// One entry of the project history.
struct TPJ_MiniPrjParam {
  qint32 PrjType = 0;
  QString DBName;
  QString PrjIdent;
  QString PrjName;
};

// Page numbering state of a graphic page.
struct TPageInformation {
  qint32 FFolderMaxPage = 0;
  qint32 FFolderPageStartsAt = 0;
  bool FUsePrintPreviewPageCounts = false;
  qint32 FPrintPreviewPageCount = 0;
  qint32 FPrintPreviewCurrentPage = 0;
  bool IsTiledQuickLayout = false;
  qint32 LinkMapItemsPageNumber = 0;
  QString PortalServiceQuery;
  qint32 PageCount = 0;
  qint32 CurrentPage = 0;
  qint32 Tiled_SingleFrameCount = 0;
  qint32 Tiled_VOMObjectCount = 0;
  qint32 Tiled_ObjectStartIndex = 0;
  qint32 Tiled_MaxPageCount = 0;
  qint32 Tiled_CurrentPage = 0;
  qint32 QVPrint_CheckedVOMObjects = 0;
  qint32 QVPrint_ValidVOMObjects = 0;
  qint32 QVPrint_FirstValidVOMObject = 0;
};

// Descriptor and type tests; comparisons ignore case unless noted.
bool IsSpecialLayerTable(const QString& ATableName);
bool IsSep3LayerStructure(const QString& ADescriptor);
bool IsSampleTableDescriptor(const QString& ADescriptor);
bool IsTestTableDescriptor(const QString& ADescriptor);
// Extensions are given without the point.
bool IsLayoutFileType(const QString& AExt);
bool IsMetafileType(const QString& AExt);
QString ImageFormatExt(TVorlixImageFormat AFormat);
bool TryGetImageFormat(const QString& AExt, TVorlixImageFormat& AFormat);
bool IsImageFormatExt(const QString& AExt);
bool IsInternalDocumentType(const QString& AExt);
// Markers of a missing measured value; exact comparisons.
bool IsNoValueMarker(double AValue);
bool IsNoValueMarkerText(const QString& AText);
bool StartsWithTextMarker(const QString& AText);

TVorlixExtNode ExtNodeFromObjectType(qint32 AObjectType);
TPJ_MiniPrjParam ParseProjectHistoryEntry(const QString& AEntry);
qint32 GetDisplayPageCount(const TPageInformation& AInfo);
qint32 GetDisplayPageNumber(const TPageInformation& AInfo);

// The logon user name, trimmed and at most 40 characters; empty when unknown.
QString GetWindowsUserName();
QString GetWindowsUserNameCased();
// Logical DPI of the primary screen / 96; 1.0 without a GUI application.
double ScreenScaleFactor();
// $AARRGGBB to the stored colour value $00BBGGRR (alpha + 1 kept in the top byte).
quint32 AlphaColorToColor(quint32 AAlphaColor);
void ProcessAppMessages();

// Nested busy phases: the wait cursor stays until the outermost end.
void BeginWaitCursor();
void EndWaitCursor();
qint32 BusyCount();

// The screen DPI the desktop applies; 96 without a GUI application.
qint32 ReadAppliedDPI();
// Metafile and rich-text drawing scale by this relative to 96. It is 96 until
// InitAppliedScreenDPI runs, which the program calls once its GUI application exists.
qint32 AppliedScreenDPI();
void InitAppliedScreenDPI();

// Regular expressions with default options (case-sensitive, single line). A pattern
// that does not compile raises ERegularExpressionError.
QString RegExFirstMatch(const QString& ASubject, const QString& APattern);
bool RegExMatchAll(const QString& ASubject, const QString& APattern, QStringList& AList,
                   bool AClear);
// The last match whose final character is at the 1-based position APosition.
QString RegExMatchEndingAt(const QString& ASubject, const QString& APattern, qint32 APosition);
