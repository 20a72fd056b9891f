// Older chart records ("Vorlix30-Chart", "Vorlix30-Z-Layout"): the settings
// of a chart with its panel, axes, walls, titles, legend and gradient, and
// its series. Read only; the layout conversion builds current charts.
#pragma once

#include "core/older/TSObject.h"

#include <QStringList>

enum TAxisLabelStyle : quint8 { talAuto, talNone, talValue, talMark, talText };
enum TLegendStyle : quint8 { lsAuto, lsSeries, lsValues, lsLastValues };
enum TLegendAlignment : quint8 { laLeft, laRight, laTop, laBottom };
enum TLegendTextStyle : quint8 {
  ltsPlain,
  ltsLeftValue,
  ltsRightValue,
  ltsLeftPercent,
  ltsRightPercent,
  ltsXValue,
  ltsValue,
  ltsPercent,
  ltsXAndValue,
  ltsXAndPercent,
};
enum TSeriesPointerStyle : quint8 {
  psRectangle,
  psCircle,
  psTriangle,
  psDownTriangle,
  psCross,
  psDiagCross,
  psStar,
  psDiamond,
  psSmallDot,
  psNothing,
};
enum TBarStyle : quint8 {
  bsRectangle,
  bsPyramid,
  bsInvPyramid,
  bsCilinder,
  bsEllipse,
  bsArrow,
  bsRectGradient,
  bsCone,
};
enum TMultiBar : quint8 { mbNone, mbSide, mbStacked, mbStacked100, mbSideAll };
enum TGradientDirection : quint8 {
  gdTopBottom,
  gdBottomTop,
  gdLeftRight,
  gdRightLeft,
  gdFromCenter,
  gdFromTopLeft,
  gdFromBottomLeft,
};

// Font styles as a set of bits.
enum TFontStyle : quint8 { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// Bytes holding the platform's graphics enumerations (pen mode and style,
// brush style, bevel, border style, text alignment) keep their ordinals.

class TCTO_VDChartBrush : public TSObject {
  SOBJECT_CLASS(TCTO_VDChartBrush)
public:
  void Load(TSReader& S) override;

  qint32 Color = 0;
  quint8 Style = 0;
};

class TCTO_VDChartPen : public TSObject {
  SOBJECT_CLASS(TCTO_VDChartPen)
public:
  void Load(TSReader& S) override;

  qint32 Color = 0;
  quint8 Mode = 0;
  quint8 Style = 0;
  qint16 Width = 0;
  bool Visible = false;
};

class TCTO_VDChartFont : public TSObject {
  SOBJECT_CLASS(TCTO_VDChartFont)
public:
  void Load(TSReader& S) override;

  QString Name;
  qint16 Height = 0;
  qint32 Color = 0;
  quint8 Style = 0; // TFontStyle bits
};

class TCTO_VDChartAxisTitle : public TSObject {
  SOBJECT_CLASS(TCTO_VDChartAxisTitle)
public:
  void Load(TSReader& S) override;

  qint16 Angle = 0;
  QString Caption;
  std::unique_ptr<TCTO_VDChartFont> Font;
};

class TCTO_VDChartWall : public TSObject {
  SOBJECT_CLASS(TCTO_VDChartWall)
public:
  void Load(TSReader& S) override;

  std::unique_ptr<TCTO_VDChartBrush> Brush;
  qint32 Color = 0;
  std::unique_ptr<TCTO_VDChartPen> Pen;
};

class TCTO_VDChartTitle : public TSObject {
  SOBJECT_CLASS(TCTO_VDChartTitle)
public:
  void Load(TSReader& S) override;

  bool AdjustFrame = false;
  quint8 Alignment = 0;
  std::unique_ptr<TCTO_VDChartBrush> Brush;
  std::unique_ptr<TCTO_VDChartFont> Font;
  std::unique_ptr<TCTO_VDChartPen> Frame;
  QStringList Text; // the title lines
  bool Visible = false;
};

class TCTO_VDChartGradient : public TSObject {
  SOBJECT_CLASS(TCTO_VDChartGradient)
public:
  void Load(TSReader& S) override;

  quint8 Direction = 0; // TGradientDirection
  qint32 StartColor = 0;
  qint32 EndColor = 0;
  bool Visible = false;
};

class TCTO_VDSeriesPointer : public TSObject {
  SOBJECT_CLASS(TCTO_VDSeriesPointer)
public:
  void Load(TSReader& S) override;

  std::unique_ptr<TCTO_VDChartPen> Pen;
  std::unique_ptr<TCTO_VDChartBrush> Brush;
  quint8 Style = 0; // TSeriesPointerStyle
  qint16 HorizSize = 0;
  qint16 VertSize = 0;
  bool Visible = false;
  bool Draw3d = false;
  bool InflateMargins = false;
};

class TCTO_VDChartAxis : public TSObject {
  SOBJECT_CLASS(TCTO_VDChartAxis)
public:
  void Load(TSReader& S) override;

  bool Automatic = false;
  bool AutomaticMaximum = false;
  bool AutomaticMinimum = false;
  std::unique_ptr<TCTO_VDChartPen> Axis;
  QString AxisValuesFormat;
  QString DateTimeFormat;
  bool ExactDateTime = false;
  std::unique_ptr<TCTO_VDChartPen> Grid;
  double Increment = 0.0;
  bool Inverted = false;
  bool Labels = false;
  qint16 LabelsAngle = 0;
  std::unique_ptr<TCTO_VDChartFont> LabelsFont;
  bool LabelsOnAxis = false;
  qint16 LabelsSeparation = 0;
  quint8 LabelStyle = 0; // TAxisLabelStyle
  qint16 LabelsSize = 0;
  bool Logarithmic = false;
  double Maximum = 0.0;
  double Minimum = 0.0;
  qint16 MinorTickCount = 0;
  qint16 MinorTickLength = 0;
  std::unique_ptr<TCTO_VDChartPen> MinorTicks;
  bool RoundFirstLabel = false;
  qint16 TickInnerLength = 0;
  qint16 TickLength = 0;
  bool TickOnLabelsOnly = false;
  std::unique_ptr<TCTO_VDChartPen> TicksInner;
  std::unique_ptr<TCTO_VDChartPen> Ticks;
  std::unique_ptr<TCTO_VDChartAxisTitle> Title;
  qint16 TitleSize = 0;
  bool Visible = false;
};

class TCTO_VDChartLegend : public TSObject {
  SOBJECT_CLASS(TCTO_VDChartLegend)
public:
  void Load(TSReader& S) override;

  quint8 Alignment = 0; // TLegendAlignment
  qint32 Color = 0;
  qint16 ColorWidth = 0;
  std::unique_ptr<TCTO_VDChartPen> DividingLines;
  std::unique_ptr<TCTO_VDChartFont> Font;
  std::unique_ptr<TCTO_VDChartPen> Frame;
  bool Inverted = false;
  quint8 LegendStyle = 0; // TLegendStyle
  qint32 ShadowColor = 0;
  qint16 ShadowSize = 0;
  quint8 TextStyle = 0; // TLegendTextStyle
  bool Visible = false;
  bool ResizeChart = false;
  qint16 HorizMargin = 0;
  qint16 VertMargin = 0;
  qint16 TopPos = 0;
  qint32 FirstValue = 0;
};

// The common head of all series.
class TCTO_VDBaseSeries : public TSObject {
  SOBJECT_CLASS(TCTO_VDBaseSeries)
public:
  void Load(TSReader& S) override;

  QString DatTypDesc; // measurement data type
  QString FField;     // data field
  QString Name;
  qint16 FieldNr = 0;
  qint16 IdIndex = 0;
  bool ShowZero = false;
  qint16 Aggregation = 0;
  qint16 Typ = 0;
  double Faktor = 0.0;
  double UnderLimit = 0.0;
  bool ShowInLegend = false;
  bool XValueDateTime = false;
  bool YValueDateTime = false;
  qint16 HorAxis = 0;
  qint16 VertAxis = 0; // 1: right axis
  QString Comment;
  bool Invert = false;
  QString InvId; // investigation id of the series' object
};

class TCTO_VDPointSeries : public TCTO_VDBaseSeries {
  SOBJECT_CLASS(TCTO_VDPointSeries)
public:
  void Load(TSReader& S) override;

  std::unique_ptr<TCTO_VDSeriesPointer> Pointer;
};

class TCTO_VDLineSeries : public TCTO_VDBaseSeries {
  SOBJECT_CLASS(TCTO_VDLineSeries)
public:
  void Load(TSReader& S) override;

  std::unique_ptr<TCTO_VDChartPen> LinePen;
  quint8 LineBrush = 0; // brush style
  std::unique_ptr<TCTO_VDSeriesPointer> Pointer;
  bool Stairs = false;
  bool InvertedStairs = false;
};

class TCTO_VDBarSeries : public TCTO_VDBaseSeries {
  SOBJECT_CLASS(TCTO_VDBarSeries)
public:
  void Load(TSReader& S) override;

  std::unique_ptr<TCTO_VDChartBrush> BarBrush;
  std::unique_ptr<TCTO_VDChartPen> BarPen;
  quint8 BarStyle = 0; // TBarStyle
  quint8 MultiBar = 0; // TMultiBar
};

class TCTO_VDAreaSeries : public TCTO_VDBaseSeries {
  SOBJECT_CLASS(TCTO_VDAreaSeries)
public:
  void Load(TSReader& S) override;

  std::unique_ptr<TCTO_VDChartBrush> AreaBrush;
  std::unique_ptr<TCTO_VDChartPen> AreaPen;
};

// The series of a chart at run time. Files store the list as a plain TColl,
// so reading never creates this class.
class TCTO_VDSeriesList : public TColl {
  SOBJECT_CLASS(TCTO_VDSeriesList)
};

// The root of a chart file.
class TCTO_VDChart : public TSObject {
  SOBJECT_CLASS(TCTO_VDChart)
public:
  void Load(TSReader& S) override;

  qint32 Color = 0;
  std::unique_ptr<TCTO_VDChartBrush> Brush;
  quint8 BevelInner = 0;
  quint8 BevelOuter = 0;
  qint16 BevelWidth = 0;
  qint16 BorderWidth = 0;
  quint8 BorderStyle = 0;
  bool AxisVisible = false;
  qint32 BackColor = 0;
  std::unique_ptr<TCTO_VDChartAxis> BottomAxis;
  std::unique_ptr<TCTO_VDChartWall> BottomWall;
  qint16 Chart3dPercent = 0;
  bool ClipPoints = false;
  std::unique_ptr<TCTO_VDChartTitle> Foot;
  std::unique_ptr<TCTO_VDChartPen> Frame;
  std::unique_ptr<TCTO_VDChartGradient> Gradient;
  std::unique_ptr<TCTO_VDChartAxis> LeftAxis;
  std::unique_ptr<TCTO_VDChartWall> LeftWall;
  std::unique_ptr<TCTO_VDChartLegend> Legend;
  qint16 MarginBottom = 0;
  qint16 MarginLeft = 0;
  qint16 MarginRight = 0;
  qint16 MarginTop = 0;
  std::unique_ptr<TCTO_VDChartAxis> RightAxis;
  std::unique_ptr<TCTO_VDChartTitle> Title;
  std::unique_ptr<TCTO_VDChartAxis> TopAxis;
  bool View3D = false;
  bool View3DWalls = false;
  std::unique_ptr<TColl> SeriesList; // of series records
  QString Comment;
  qint16 MetaResolutionX = 0;
  qint16 MetaResolutionY = 0;
};

// A time-line chart.
class TCTO_VDZeitreihe : public TCTO_VDChart {
  SOBJECT_CLASS(TCTO_VDZeitreihe)
public:
  void Load(TSReader& S) override;

  quint8 ChartType = 0;
  double FirstDate = 0.0; // TDateTime
  double LastDate = 0.0;
  bool DateAutomatic = false;
};

// Registers the chart records (3500-3509, 3550-3556).
void RegisterChartSClasses();
