#include "core/older/SObj_Chart.h"

#include "core/VorlixStreams.h"

namespace {

// Day numbers counted from 1 January of year 1 (day 1) become days since
// 30 December 1899; smaller values are taken as they are.
double OlderDate(double ADays) {
  constexpr double DaysBefore1899 = 693594.0;
  return ADays > DaysBefore1899 ? ADays - DaysBefore1899 : ADays;
}

} // namespace

void TCTO_VDChartBrush::Load(TSReader& S) {
  Color = S.ReadInt32();
  Style = S.ReadByte();
}

void TCTO_VDChartPen::Load(TSReader& S) {
  Color = S.ReadInt32();
  Mode = S.ReadByte();
  Style = S.ReadByte();
  Width = S.ReadInt16();
  Visible = S.ReadBoolean();
}

void TCTO_VDChartFont::Load(TSReader& S) {
  Name = S.ReadString();
  Height = S.ReadInt16();
  Color = S.ReadInt32();
  Style = 0;
  for (TFontStyle style : {fsBold, fsItalic, fsUnderline, fsStrikeOut}) {
    if (S.ReadByte() == 1) Style |= style; // only 1 sets a style
  }
}

void TCTO_VDChartAxisTitle::Load(TSReader& S) {
  Angle = S.ReadInt16();
  Caption = S.ReadString();
  Font = S.GetAs<TCTO_VDChartFont>();
}

void TCTO_VDChartWall::Load(TSReader& S) {
  Brush = S.GetAs<TCTO_VDChartBrush>();
  Color = S.ReadInt32();
  Pen = S.GetAs<TCTO_VDChartPen>();
}

void TCTO_VDChartTitle::Load(TSReader& S) {
  AdjustFrame = S.ReadBoolean();
  Alignment = S.ReadByte();
  Brush = S.GetAs<TCTO_VDChartBrush>();
  Font = S.GetAs<TCTO_VDChartFont>();
  Frame = S.GetAs<TCTO_VDChartPen>();
  Text = S.ReadUSStrColl();
  Visible = S.ReadBoolean();
}

void TCTO_VDChartGradient::Load(TSReader& S) {
  Direction = S.ReadByte();
  StartColor = S.ReadInt32();
  EndColor = S.ReadInt32();
  Visible = S.ReadBoolean();
}

void TCTO_VDSeriesPointer::Load(TSReader& S) {
  Pen = S.GetAs<TCTO_VDChartPen>();
  Brush = S.GetAs<TCTO_VDChartBrush>();
  Style = S.ReadByte();
  HorizSize = S.ReadInt16();
  VertSize = S.ReadInt16();
  Visible = S.ReadBoolean();
  Draw3d = S.ReadBoolean();
  InflateMargins = S.ReadBoolean();
}

void TCTO_VDChartAxis::Load(TSReader& S) {
  Automatic = S.ReadBoolean();
  AutomaticMaximum = S.ReadBoolean();
  AutomaticMinimum = S.ReadBoolean();
  Axis = S.GetAs<TCTO_VDChartPen>();
  AxisValuesFormat = S.ReadString();
  DateTimeFormat = S.ReadString();
  ExactDateTime = S.ReadBoolean();
  Grid = S.GetAs<TCTO_VDChartPen>();
  Increment = S.ReadDouble();
  Inverted = S.ReadBoolean();
  Labels = S.ReadBoolean();
  LabelsAngle = S.ReadInt16();
  LabelsFont = S.GetAs<TCTO_VDChartFont>();
  LabelsOnAxis = S.ReadBoolean();
  LabelsSeparation = S.ReadInt16();
  LabelsSize = S.ReadInt16(); // stored before the label style
  LabelStyle = S.ReadByte();
  Logarithmic = S.ReadBoolean();
  Maximum = S.ReadDouble();
  Minimum = S.ReadDouble();
  MinorTickCount = S.ReadInt16();
  MinorTickLength = S.ReadInt16();
  MinorTicks = S.GetAs<TCTO_VDChartPen>();
  RoundFirstLabel = S.ReadBoolean();
  TickInnerLength = S.ReadInt16();
  TickLength = S.ReadInt16();
  TickOnLabelsOnly = S.ReadBoolean();
  TicksInner = S.GetAs<TCTO_VDChartPen>();
  Ticks = S.GetAs<TCTO_VDChartPen>();
  Title = S.GetAs<TCTO_VDChartAxisTitle>();
  TitleSize = S.ReadInt16();
  Visible = S.ReadBoolean();
}

void TCTO_VDChartLegend::Load(TSReader& S) {
  Alignment = S.ReadByte();
  Color = S.ReadInt32();
  ColorWidth = S.ReadInt16();
  DividingLines = S.GetAs<TCTO_VDChartPen>();
  Font = S.GetAs<TCTO_VDChartFont>();
  Frame = S.GetAs<TCTO_VDChartPen>();
  Inverted = S.ReadBoolean();
  LegendStyle = S.ReadByte();
  ShadowColor = S.ReadInt32();
  ShadowSize = S.ReadInt16();
  TextStyle = S.ReadByte();
  Visible = S.ReadBoolean();
  ResizeChart = S.ReadBoolean();
  HorizMargin = S.ReadInt16();
  VertMargin = S.ReadInt16();
  TopPos = S.ReadInt16();
  FirstValue = S.ReadInt32();
}

void TCTO_VDBaseSeries::Load(TSReader& S) {
  DatTypDesc = S.ReadShortDescriptor();
  FField = S.ReadString();
  Name = S.ReadString();
  FieldNr = S.ReadInt16();
  IdIndex = S.ReadInt16();
  ShowZero = S.ReadBoolean();
  Aggregation = S.ReadInt16();
  Typ = S.ReadInt16();
  Faktor = S.ReadReal();
  UnderLimit = S.ReadReal();
  ShowInLegend = S.ReadBoolean();
  XValueDateTime = S.ReadBoolean();
  YValueDateTime = S.ReadBoolean();
  HorAxis = S.ReadInt16();
  VertAxis = S.ReadInt16();
  Comment = S.ReadString();
  Invert = S.ReadBoolean();
  InvId = S.ReadString16();
}

void TCTO_VDPointSeries::Load(TSReader& S) {
  TCTO_VDBaseSeries::Load(S);
  Pointer = S.GetAs<TCTO_VDSeriesPointer>();
}

void TCTO_VDLineSeries::Load(TSReader& S) {
  TCTO_VDBaseSeries::Load(S);
  LinePen = S.GetAs<TCTO_VDChartPen>();
  LineBrush = S.ReadByte();
  Pointer = S.GetAs<TCTO_VDSeriesPointer>();
  Stairs = S.ReadBoolean();
  InvertedStairs = S.ReadBoolean();
}

void TCTO_VDBarSeries::Load(TSReader& S) {
  TCTO_VDBaseSeries::Load(S);
  BarBrush = S.GetAs<TCTO_VDChartBrush>();
  BarPen = S.GetAs<TCTO_VDChartPen>();
  BarStyle = S.ReadByte();
  MultiBar = S.ReadByte();
}

void TCTO_VDAreaSeries::Load(TSReader& S) {
  TCTO_VDBaseSeries::Load(S);
  AreaBrush = S.GetAs<TCTO_VDChartBrush>();
  AreaPen = S.GetAs<TCTO_VDChartPen>();
}

void TCTO_VDChart::Load(TSReader& S) {
  S.ReadIdentityHeader(StmIdf(QStringLiteral("Vorlix30-Chart")));
  Color = S.ReadInt32();
  Brush = S.GetAs<TCTO_VDChartBrush>();
  BevelInner = S.ReadByte();
  BevelOuter = S.ReadByte();
  BevelWidth = S.ReadInt16();
  BorderWidth = S.ReadInt16();
  BorderStyle = S.ReadByte();
  AxisVisible = S.ReadBoolean();
  BackColor = S.ReadInt32();
  BottomAxis = S.GetAs<TCTO_VDChartAxis>();
  BottomWall = S.GetAs<TCTO_VDChartWall>();
  Chart3dPercent = S.ReadInt16();
  ClipPoints = S.ReadBoolean();
  Foot = S.GetAs<TCTO_VDChartTitle>();
  Frame = S.GetAs<TCTO_VDChartPen>();
  Gradient = S.GetAs<TCTO_VDChartGradient>();
  LeftAxis = S.GetAs<TCTO_VDChartAxis>();
  LeftWall = S.GetAs<TCTO_VDChartWall>();
  Legend = S.GetAs<TCTO_VDChartLegend>();
  MarginBottom = S.ReadInt16();
  MarginLeft = S.ReadInt16();
  MarginRight = S.ReadInt16();
  MarginTop = S.ReadInt16();
  RightAxis = S.GetAs<TCTO_VDChartAxis>();
  Title = S.GetAs<TCTO_VDChartTitle>();
  TopAxis = S.GetAs<TCTO_VDChartAxis>();
  View3D = S.ReadBoolean();
  View3DWalls = S.ReadBoolean();
  SeriesList = S.GetAs<TColl>();
  Comment = S.ReadString();
  MetaResolutionX = S.ReadInt16();
  MetaResolutionY = S.ReadInt16();
}

void TCTO_VDZeitreihe::Load(TSReader& S) {
  TCTO_VDChart::Load(S);
  S.ReadIdentityHeader(StmIdf(QStringLiteral("Vorlix30-Z-Layout")));
  ChartType = S.ReadByte();
  FirstDate = OlderDate(S.ReadDouble());
  LastDate = OlderDate(S.ReadDouble());
  DateAutomatic = S.ReadBoolean();
}

void RegisterChartSClasses() {
  RegisterSClass<TCTO_VDChartBrush>(3500);
  RegisterSClass<TCTO_VDChartPen>(3501);
  RegisterSClass<TCTO_VDChartFont>(3502);
  RegisterSClass<TCTO_VDSeriesPointer>(3503);
  RegisterSClass<TCTO_VDChartWall>(3504);
  RegisterSClass<TCTO_VDChartGradient>(3505);
  RegisterSClass<TCTO_VDChartTitle>(3506);
  RegisterSClass<TCTO_VDChartAxisTitle>(3507);
  RegisterSClass<TCTO_VDChartLegend>(3508);
  RegisterSClass<TCTO_VDChartAxis>(3509);
  RegisterSClass<TCTO_VDBaseSeries>(3550);
  RegisterSClass<TCTO_VDPointSeries>(3551);
  RegisterSClass<TCTO_VDLineSeries>(3552);
  RegisterSClass<TCTO_VDBarSeries>(3553);
  RegisterSClass<TCTO_VDAreaSeries>(3554);
  RegisterSClass<TCTO_VDChart>(3555);
  RegisterSClass<TCTO_VDZeitreihe>(3556);
}
