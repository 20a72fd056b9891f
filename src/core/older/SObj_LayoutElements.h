// Older layout element records ("Vorlix20-CADGRF" files of earlier versions)
// and the parameter blocks that elements, log columns, scenes and palettes
// embed. They are only read; the graphic document converts them.
#pragma once

#include "core/older/TSObject.h"
#include "core/VorlixWhatText.h"
#include "graphics/VorlixPictureHolders.h"

#include <array>
#include <memory>
#include <QString>

struct TSTMIdf;

// --- Layout version: the version bytes of "Vorlix20-CADGRF" as the layout
// root (or a scene list standing in for it) left them.

TSTMIdf& LayoutIdf();
quint8 LayoutVersion();
quint8 LayoutMajorVersion();
// A coordinate: int32 above layout version 9, an int16 widened before.
qint32 ReadCoord(TSReader& S);
// A rectangle: four int32 above layout version 9, four int16 before.
TSRect ReadLayoutRect(TSReader& S);

// Saves the loaded version bytes of an identity and puts them back on every
// way out, so that a nested file's header does not outlive its read.
class TLoadedVersionScope {
public:
  explicit TLoadedVersionScope(TSTMIdf& AIdf);
  ~TLoadedVersionScope();
  TLoadedVersionScope(const TLoadedVersionScope&) = delete;
  TLoadedVersionScope& operator=(const TLoadedVersionScope&) = delete;

private:
  TSTMIdf& FIdf;
  quint8 FHi;
  quint8 FLo;
};

// --- Enumerations (stored as bytes; a stored value outside the list is kept)

enum class TVL_OType : quint8 {
  GLOT_Null,
  GLOT_ZoomIn,
  GLOT_ZoomOut,
  GLOT_GraphicBasic,
  GLOT_Free01,
  GLOT_Vorlix3DrawRectangle,
  GLOT_Free02,
  GLOT_Vorlix3DrawEllipse,
  GLOT_Vorlix3DrawCircle,
  GLOT_Vorlix3DrawText,
  GLOT_Vorlix3DrawLine,
  GLOT_Vorlix3DrawPolyLine,
  GLOT_PolyEdit,
  GLOT_Vorlix3DrawPicture,
  GLOT_DrawLog,
  GLOT_DrawWell,
  GLOT_DrawDepthScale,
  GLOT_DrawGWater,
  GLOT_DrawSamples,
  GLOT_DrawVarText,
  GLOT_GraphicGroup,
  GLOT_DrawRectangle,
  GLOT_DrawEllipse,
  GLOT_DrawCircle,
  GLOT_DrawText,
  GLOT_DrawLine,
  GLOT_DrawPolyLine,
  GLOT_DrawPicture,
  GLOT_SObjectFrame,
  GLOT_Vorlix3DrawLog,
  GLOT_Vorlix3DrawWell,
  GLOT_Vorlix3DrawDepthScale,
  GLOT_Vorlix3DrawGWater,
  GLOT_Vorlix3DrawSamples,
  GLOT_Vorlix3DrawVarText,
  GLOT_DrawDataSequence,
  GLOT_Vorlix3DrawDataSequence,
  GLOT_Vorlix3Symbol,
  GLOT_DrawSymbol,
  GLOT_DrawSymbolLog,
  GLOT_Vorlix3DrawSymbolLog,
  GLOT_DrawVarPicture,
  GLOT_Free03,
  GLOT_DrawVDChart,
  GLOT_Free04,
  GLOT_DrawReport,
  GLOT_DrawSectionHorScale,
  GLOT_PAN,
  GLOT_MObjectFrame,
  GLOT_SectionTool,
  GLOT_DrawGraphicLegend,
  GLOT_PenTool,
  GLOT_SitePlan,
  GLOT_DrawSectionObjectInfo,
};

enum class TVLBT_FillType : quint8 { FTVL_Brush, FTVL_Vector };
enum class TGRFChartType : quint8 { grf_EmptyChart, grf_GGLChart, grf_DurovChart };

// --- Parameter blocks: embedded in records, without a class number. Each
// reads itself with Load; Default gives the value records use where a block
// is not stored.

struct TVLBT_BaseLineParam {
  qint16 PenInd = 0;
  quint32 PenColor = 0;
  qint16 PenWidth = 0;
  void Load(TSReader& S);
};

struct T3SSign {
  qint16 SIdx = 0;
  quint8 SQu = 0;
  void Load(TSReader& S);
};

struct T3SDSign {
  quint8 MainSignC = 0;
  std::array<T3SSign, 4> MainSign{};
  T3SSign NebenSign;
  quint32 BackColor = 0;
  quint32 SignColor = 0;
  bool Transparent = false;
  void Load(TSReader& S);
};

struct TVLBT_RasterFillParam {
  T3SDSign FillSign;
  qint16 PenInd = 0;
  quint32 PenColor = 0;
  qint16 PenWidth = 0;
  void Load(TSReader& S);
  static TVLBT_RasterFillParam Default();
};

struct TVLBT_BaseFillParam {
  QString SignTab;
  TVLBT_FillType FillType = TVLBT_FillType::FTVL_Brush;
  T3SDSign FillSign;
  qint16 SignPenW = 0;
  qint16 PenInd = 0;
  quint32 PenColor = 0;
  qint16 PenWidth = 0;
  void Load(TSReader& S);
};

struct TVLBT_SymbolParam {
  QString SymbTab;
  qint16 SymbNr = 0;
  TVLBT_RasterFillParam SymbDraw;
  quint8 BackMode = 0;
  void Load(TSReader& S);
  static TVLBT_SymbolParam Default();
};

// The logical font of the stored layouts; the face name holds at most 31
// characters, as the stored record's 32-character field did.
struct tagLOGFONTW {
  qint32 lfHeight = 0;
  qint32 lfWidth = 0;
  qint32 lfEscapement = 0;
  qint32 lfOrientation = 0;
  qint32 lfWeight = 0;
  quint8 lfItalic = 0;
  quint8 lfUnderline = 0;
  quint8 lfStrikeOut = 0;
  quint8 lfCharSet = 0;
  quint8 lfOutPrecision = 0;
  quint8 lfClipPrecision = 0;
  quint8 lfQuality = 0;
  quint8 lfPitchAndFamily = 0;
  QString lfFaceName;
  void Load(TSReader& S);
  static tagLOGFONTW Default();
};

struct TVLBT_TextParam {
  QString TheText;
  tagLOGFONTW TheFont;
  quint32 TextCol = 0;
  quint16 TheAlign = 0;
  quint8 BackMode = 0;
  quint32 BackColor = 0;
  quint8 TrcNumb = 0;
  TVLBT_BaseLineParam RandLine;
  bool IgnDBBS = false;
  bool ReplBS = false;
  bool WordBreak = false;
  void Load(TSReader& S);
};

struct TVLPG_ScaleP {
  quint16 BSVerScale = 0;
  quint16 BSOVerScale = 0;
  double BSDrawVon = 0.0;
  double BSDrawBis = 0.0;
  bool BSDrawAuto = false;
  bool BSAutoScale = false;
  bool BSPageScale = false;
  void Load(TSReader& S);
  static TVLPG_ScaleP Default();
};

// Never stored in older files; its default is all empty.
struct TVLPG_ExtScaleP {
  QString ScaleVon;
  bool UserBreak = false;
  double UserBreakD = 0.0;
};

// A stored bitmap: its bytes as they were written.
class TSBitmap : public TSObject {
  SOBJECT_CLASS(TSBitmap)
public:
  void Load(TSReader& S) override;
  qint32 FSize = 0;
  QByteArray FImage;
};

struct TVLBT_PictParam {
  quint8 BildType = 0;
  std::unique_ptr<TSBitmap> AnBitmap;
  std::unique_ptr<TSMetafile> AnMetafile;
  // A complete nested layout root (TVL_Coll).
  std::unique_ptr<TSObject> AnVorlix;
  std::unique_ptr<TSJPGImage> AnJPG;
  QString AnName;
  bool Transparent = false;
  quint32 MonoColor = 0;
  bool OriXYLen = false;

  void Load(TSReader& S);
  void Clear();
};

struct TVLPG_VarPictParam {
  QString TheVar;
  quint8 TrcNumb = 0;
  TWB_WhatText TXWhat = TWB_WhatText::DIN;
  quint8 ImageSource = 0;
  quint8 ImageLayer = 0;
  bool PrintIcon = false;
  void Load(TSReader& S);
};

struct TVLPG_GRFChartParam {
  TGRFChartType GRFChartType = TGRFChartType::grf_EmptyChart;
  std::unique_ptr<TSObject> GRFChart;
  void Load(TSReader& S);
};

// --- Records

// The element base.
class TVLO_EBasis : public TSObject {
  SOBJECT_CLASS(TVLO_EBasis)
public:
  void Load(TSReader& S) override;
  TVL_OType Ident = TVL_OType::GLOT_Null;
  qint32 XPos = 0;
  qint32 YPos = 0;
  double RXPos = 0.0;
  double RYPos = 0.0;
  qint16 ObjAngle = 0;
  TSRect GroupRect;
  bool Selecte = false;
  quint16 Style = 0;
  quint8 Layer = 0;
};

class TVLO_EBaseRectangle : public TVLO_EBasis {
  SOBJECT_CLASS(TVLO_EBaseRectangle)
public:
  void Load(TSReader& S) override;
  qint32 XWide = 0;
  qint32 YWide = 0;
  double RXWide = 0.0;
  double RYWide = 0.0;
  qint16 MinXWide = 0;
  qint16 MinYWide = 0;
};

// Unlike the rectangle, its minimum sizes are coordinates.
class TVLO_EBaseEllipse : public TVLO_EBasis {
  SOBJECT_CLASS(TVLO_EBaseEllipse)
public:
  void Load(TSReader& S) override;
  qint32 XWide = 0;
  qint32 YWide = 0;
  double RXWide = 0.0;
  double RYWide = 0.0;
  qint32 MinXWide = 0;
  qint32 MinYWide = 0;
};

class TVLO_ERectangle : public TVLO_EBaseRectangle {
  SOBJECT_CLASS(TVLO_ERectangle)
public:
  void Load(TSReader& S) override;
  TVLBT_BaseFillParam DrawParam;
};

class TVLO_EEllipse : public TVLO_EBaseEllipse {
  SOBJECT_CLASS(TVLO_EEllipse)
public:
  void Load(TSReader& S) override;
  TVLBT_BaseFillParam DrawParam;
};

class TVLO_ECircle : public TVLO_EBasis {
  SOBJECT_CLASS(TVLO_ECircle)
public:
  void Load(TSReader& S) override;
  qint32 Radius = 0;
  double RRadius = 0.0;
  qint32 MinRadius = 0;
  TVLBT_BaseFillParam DrawParam;
};

class TVLO_ESymbol : public TVLO_EBaseEllipse {
  SOBJECT_CLASS(TVLO_ESymbol)
public:
  void Load(TSReader& S) override;
  TVLBT_SymbolParam DrawParam;
};

class TVLO_ELine : public TVLO_EBaseRectangle {
  SOBJECT_CLASS(TVLO_ELine)
public:
  void Load(TSReader& S) override;
  TVLBT_BaseLineParam DrawParam;
  std::unique_ptr<TSObject> AttrDS;
};

class TVLO_EPolyPoint : public TSObject {
  SOBJECT_CLASS(TVLO_EPolyPoint)
public:
  void Load(TSReader& S) override;
  qint32 X = 0;
  qint32 Y = 0;
  double RX = 0.0;
  double RY = 0.0;
};

class TVLO_EPolyline : public TVLO_EBaseRectangle {
  SOBJECT_CLASS(TVLO_EPolyline)
public:
  void Load(TSReader& S) override;
  TVLBT_BaseFillParam DrawParam;
  // The vertices in order (TVLO_EPolyPoint records).
  std::unique_ptr<TColl> PP;
  std::unique_ptr<TSObject> AttrDS;
};

class TVLO_EText : public TVLO_EBaseRectangle {
  SOBJECT_CLASS(TVLO_EText)
public:
  void Load(TSReader& S) override;
  TVLBT_TextParam TextParam;
};

class TVLO_ESCText : public TVLO_EText {
  SOBJECT_CLASS(TVLO_ESCText)
};

class TVLO_EPicture : public TVLO_EBaseRectangle {
  SOBJECT_CLASS(TVLO_EPicture)
public:
  void Load(TSReader& S) override;
  TVLBT_PictParam PictParam;
};

class TVLO_EVarPict : public TVLO_EPicture {
  SOBJECT_CLASS(TVLO_EVarPict)
public:
  void Load(TSReader& S) override;
  TVLPG_VarPictParam VarPictParam;
};

class TVLO_EGGL : public TVLO_EPicture {
  SOBJECT_CLASS(TVLO_EGGL)
public:
  void Load(TSReader& S) override;
  TVLPG_GRFChartParam GRFChartParam;
};

class TVLO_GroupElements : public TColl {
  SOBJECT_CLASS(TVLO_GroupElements)
};

class TVLO_EGroup : public TVLO_EBaseRectangle {
  SOBJECT_CLASS(TVLO_EGroup)
public:
  void Load(TSReader& S) override;
  bool WantSel = false;
  qint32 OriMinXWide = 0;
  qint32 OriMinYWide = 0;
  // The member elements (a TVLO_GroupElements collection as stored).
  std::unique_ptr<TColl> TheObjects;
};

// Group wrappers: the stream form of TVLO_EGroup; only the number differs.
#define VORLIX_GROUP_WRAPPER(Name)                                                                 \
  class Name : public TVLO_EGroup {                                                                \
    SOBJECT_CLASS(Name)                                                                            \
  };
VORLIX_GROUP_WRAPPER(TVLO_Rectangle)
VORLIX_GROUP_WRAPPER(TVLO_Ellipse)
VORLIX_GROUP_WRAPPER(TVLO_Circle)
VORLIX_GROUP_WRAPPER(TVLO_Line)
VORLIX_GROUP_WRAPPER(TVLO_PolyLine)
VORLIX_GROUP_WRAPPER(TVLO_Text)
VORLIX_GROUP_WRAPPER(TVLO_Picture)
VORLIX_GROUP_WRAPPER(TVLO_Symbol)
VORLIX_GROUP_WRAPPER(TVLO_DinCol)
VORLIX_GROUP_WRAPPER(TVLO_Ausbau)
VORLIX_GROUP_WRAPPER(TVLO_Proben)
VORLIX_GROUP_WRAPPER(TVLO_SCText)
VORLIX_GROUP_WRAPPER(TVLO_MSkala)
VORLIX_GROUP_WRAPPER(TVLO_Grundw)
VORLIX_GROUP_WRAPPER(TVLO_Sondi)
VORLIX_GROUP_WRAPPER(TVLO_Sonder)
VORLIX_GROUP_WRAPPER(TVLO_VarPict)
VORLIX_GROUP_WRAPPER(TVLO_GGL)
VORLIX_GROUP_WRAPPER(TVLO_LTable)
#undef VORLIX_GROUP_WRAPPER

// The base of the log-column elements.
class TVLO_PGElement : public TVLO_EBaseRectangle {
  SOBJECT_CLASS(TVLO_PGElement)
public:
  void Load(TSReader& S) override;
  bool FirstPSet = false;
  TSRect InnRect;
  qint32 GOKBeg = 0;
};

// Registers every record class of this file under its stream number.
void RegisterLayoutElementSClasses();
