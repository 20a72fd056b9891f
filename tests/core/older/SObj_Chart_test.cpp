// Older chart records: the chart tree with its series, the axis field
// order, font styles, time-line dates and damaged files.
#include "core/older/SObj_Chart.h"
#include "core/VorlixStreams.h"
#include "util/VorlixError.h"

#include "SObjTestBytes.h"

#include <gtest/gtest.h>

namespace {

void RegisterChartRecords() {
  static const bool done = [] {
    if (!FindSClass(50)) RegisterSClass<TColl>(50);
    if (!FindSClass(3500)) RegisterChartSClasses();
    return true;
  }();
  (void)done;
}

const QString ChartId = QStringLiteral("Vorlix30-Chart");
const QString TimeLineId = QStringLiteral("Vorlix30-Z-Layout");

class OlderCharts : public ::testing::Test {
protected:
  void SetUp() override { RegisterChartRecords(); }
  void TearDown() override {
    StmIdf(ChartId) = FSavedChart;
    StmIdf(TimeLineId) = FSavedTimeLine;
  }

  TStreamStringModeScope FMode{0};
  TSTMIdf FSavedChart = StmIdf(ChartId);
  TSTMIdf FSavedTimeLine = StmIdf(TimeLineId);
};

// Small records; each value tells its origin.
TSObjBytes& Brush(TSObjBytes& B, qint32 AColor) {
  return B.Rec(3500).I32(AColor).U8(2);
}
TSObjBytes& Pen(TSObjBytes& B, qint32 AColor) {
  return B.Rec(3501).I32(AColor).U8(4).U8(1).I16(3).Bool(true);
}
TSObjBytes& Font(TSObjBytes& B, const QByteArray& AName) {
  return B.Rec(3502).AnsiStr(AName).I16(-11).I32(0x123456).U8(1).U8(0).U8(0).U8(0);
}
TSObjBytes& Pointer(TSObjBytes& B) {
  Pen(B.Rec(3503), 31);
  return Brush(B, 32).U8(psDiamond).I16(5).I16(6).Bool(true).Bool(false).Bool(true);
}

TSObjBytes& Axis(TSObjBytes& B, qint16 ATag) {
  B.Rec(3509).Bool(true).Bool(false).Bool(true);
  Pen(B, ATag + 1).AnsiStr("0.00").AnsiStr("dd.mm.yyyy").Bool(true);
  Pen(B, ATag + 2).F64(2.5).Bool(false).Bool(true).I16(45);
  Font(B, "Axis").Bool(true).I16(7).I16(0x0102).U8(talMark).Bool(true);
  B.F64(100.0).F64(-1.0).I16(4).I16(2);
  Pen(B, ATag + 3).Bool(true).I16(8).I16(9).Bool(false);
  Pen(B, ATag + 4);
  Pen(B, ATag + 5);
  Font(B.Rec(3507).I16(90).AnsiStr("Depth"), "Title");
  return B.I16(ATag).Bool(true);
}

TSObjBytes& Wall(TSObjBytes& B, qint32 AColor) {
  Brush(B.Rec(3504), AColor + 1).I32(AColor);
  return Pen(B, AColor + 2);
}

TSObjBytes& Title(TSObjBytes& B, const QList<QByteArray>& ALines) {
  Brush(B.Rec(3506).Bool(true).U8(2), 41);
  Pen(Font(B, "Title"), 42);
  return B.USStrColl(ALines).Bool(true);
}

TSObjBytes& SeriesHead(TSObjBytes& B, quint16 ANumber, const QByteArray& AName) {
  B.Rec(ANumber).Desc("WL01", 4).AnsiStr("VALUE").AnsiStr(AName).I16(3).I16(4).Bool(true);
  B.I16(5).I16(6);
  B.Bytes(QByteArray::fromHex("8100000000 00")); // 6-byte real 1.0
  B.Bytes(QByteArray::fromHex("000000000000"));  // 0.0
  B.Bool(true).Bool(false).Bool(true).I16(0).I16(1).AnsiStr("note").Bool(true);
  return B.ShortStr("INV-7", 16);
}

TSObjBytes& ChartBody(TSObjBytes& B, bool AWithSeries) {
  B.Header("Vorlix30-Chart", 1, 0).I32(0xFFFFFF);
  Brush(B, 1).U8(1).U8(2).I16(3).I16(4).U8(1).Bool(true).I32(0xEEEEEE);
  Axis(B, 100);
  Wall(B, 200).I16(15).Bool(true);
  Title(B, {"foot"});
  Pen(B, 300);
  B.Rec(3505).U8(gdFromCenter).I32(1).I32(2).Bool(true);
  Axis(B, 400);
  Wall(B, 500);
  B.Rec(3508).U8(laBottom).I32(7).I16(12);
  Pen(B, 601);
  Font(B, "Legend");
  Pen(B, 602).Bool(true).U8(lsValues).I32(8).I16(3).U8(ltsXAndValue).Bool(true).Bool(false);
  B.I16(1).I16(2).I16(3).I32(4);
  B.I16(10).I16(11).I16(12).I16(13);
  Axis(B, 700);
  Title(B, {"first", "second"});
  Axis(B, 800).Bool(false).Bool(true);
  if (AWithSeries) {
    B.Rec(50).I32(4);
    Pointer(SeriesHead(B, 3551, "points"));
    Pen(SeriesHead(B, 3552, "line"), 51).U8(3);
    Pointer(B).Bool(true).Bool(false);
    Pen(Brush(SeriesHead(B, 3553, "bars"), 52), 53).U8(bsCone).U8(mbStacked);
    Pen(Brush(SeriesHead(B, 3554, "area"), 54), 55);
  } else {
    B.Rec(0);
  }
  return B.AnsiStr("comment").I16(300).I16(-300);
}

template <class T> std::unique_ptr<T> ReadRoot(const QByteArray& ABytes) {
  TVorlixStream stream(ABytes);
  TSReader reader(stream);
  auto root = reader.GetAs<T>();
  EXPECT_EQ(stream.Remaining(), 0);
  return root;
}

} // namespace

TEST_F(OlderCharts, ChartReadsItsTree) {
  TSObjBytes b;
  ChartBody(b.Rec(3555), true);
  auto chart = ReadRoot<TCTO_VDChart>(b);
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(StmIdf(ChartId).STM_LVHi, 1);
  EXPECT_EQ(StmIdf(ChartId).STM_LVLo, 0);
  EXPECT_EQ(chart->Color, 0xFFFFFF);
  EXPECT_EQ(chart->Brush->Color, 1);
  EXPECT_EQ(chart->Brush->Style, 2);
  EXPECT_EQ(chart->BevelInner, 1);
  EXPECT_EQ(chart->BevelOuter, 2);
  EXPECT_EQ(chart->BevelWidth, 3);
  EXPECT_EQ(chart->BorderWidth, 4);
  EXPECT_EQ(chart->BorderStyle, 1);
  EXPECT_TRUE(chart->AxisVisible);
  EXPECT_EQ(chart->BackColor, 0xEEEEEE);
  EXPECT_EQ(chart->BottomAxis->TitleSize, 100);
  EXPECT_EQ(chart->BottomWall->Color, 200);
  EXPECT_EQ(chart->BottomWall->Brush->Color, 201);
  EXPECT_EQ(chart->BottomWall->Pen->Color, 202);
  EXPECT_EQ(chart->Chart3dPercent, 15);
  EXPECT_TRUE(chart->ClipPoints);
  EXPECT_EQ(chart->Foot->Text, QStringList({"foot"}));
  EXPECT_EQ(chart->Frame->Color, 300);
  EXPECT_EQ(chart->Gradient->Direction, gdFromCenter);
  EXPECT_EQ(chart->Gradient->StartColor, 1);
  EXPECT_EQ(chart->Gradient->EndColor, 2);
  EXPECT_TRUE(chart->Gradient->Visible);
  EXPECT_EQ(chart->LeftAxis->TitleSize, 400);
  EXPECT_EQ(chart->LeftWall->Color, 500);
  EXPECT_EQ(chart->MarginBottom, 10);
  EXPECT_EQ(chart->MarginLeft, 11);
  EXPECT_EQ(chart->MarginRight, 12);
  EXPECT_EQ(chart->MarginTop, 13);
  EXPECT_EQ(chart->RightAxis->TitleSize, 700);
  EXPECT_EQ(chart->TopAxis->TitleSize, 800);
  EXPECT_FALSE(chart->View3D);
  EXPECT_TRUE(chart->View3DWalls);
  EXPECT_EQ(chart->Comment, "comment");
  EXPECT_EQ(chart->MetaResolutionX, 300);
  EXPECT_EQ(chart->MetaResolutionY, -300);

  const TCTO_VDChartTitle& title = *chart->Title;
  EXPECT_TRUE(title.AdjustFrame);
  EXPECT_EQ(title.Alignment, 2);
  EXPECT_EQ(title.Brush->Color, 41);
  EXPECT_EQ(title.Font->Name, "Title");
  EXPECT_EQ(title.Frame->Color, 42);
  EXPECT_EQ(title.Text, QStringList({"first", "second"}));
  EXPECT_TRUE(title.Visible);

  const TCTO_VDChartLegend& legend = *chart->Legend;
  EXPECT_EQ(legend.Alignment, laBottom);
  EXPECT_EQ(legend.Color, 7);
  EXPECT_EQ(legend.ColorWidth, 12);
  EXPECT_EQ(legend.DividingLines->Color, 601);
  EXPECT_EQ(legend.Font->Name, "Legend");
  EXPECT_EQ(legend.Frame->Color, 602);
  EXPECT_TRUE(legend.Inverted);
  EXPECT_EQ(legend.LegendStyle, lsValues);
  EXPECT_EQ(legend.ShadowColor, 8);
  EXPECT_EQ(legend.ShadowSize, 3);
  EXPECT_EQ(legend.TextStyle, ltsXAndValue);
  EXPECT_TRUE(legend.Visible);
  EXPECT_FALSE(legend.ResizeChart);
  EXPECT_EQ(legend.HorizMargin, 1);
  EXPECT_EQ(legend.VertMargin, 2);
  EXPECT_EQ(legend.TopPos, 3);
  EXPECT_EQ(legend.FirstValue, 4);

  ASSERT_EQ(chart->SeriesList->Count(), 4);
  auto* points = chart->SeriesList->AtAs<TCTO_VDPointSeries>(0);
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points->DatTypDesc, "WL01");
  EXPECT_EQ(points->FField, "VALUE");
  EXPECT_EQ(points->Name, "points");
  EXPECT_EQ(points->FieldNr, 3);
  EXPECT_EQ(points->IdIndex, 4);
  EXPECT_TRUE(points->ShowZero);
  EXPECT_EQ(points->Aggregation, 5);
  EXPECT_EQ(points->Typ, 6);
  EXPECT_EQ(points->Faktor, 1.0);
  EXPECT_EQ(points->UnderLimit, 0.0);
  EXPECT_TRUE(points->ShowInLegend);
  EXPECT_FALSE(points->XValueDateTime);
  EXPECT_TRUE(points->YValueDateTime);
  EXPECT_EQ(points->HorAxis, 0);
  EXPECT_EQ(points->VertAxis, 1);
  EXPECT_EQ(points->Comment, "note");
  EXPECT_TRUE(points->Invert);
  EXPECT_EQ(points->InvId, "INV-7");
  const TCTO_VDSeriesPointer& pointer = *points->Pointer;
  EXPECT_EQ(pointer.Pen->Color, 31);
  EXPECT_EQ(pointer.Brush->Color, 32);
  EXPECT_EQ(pointer.Style, psDiamond);
  EXPECT_EQ(pointer.HorizSize, 5);
  EXPECT_EQ(pointer.VertSize, 6);
  EXPECT_TRUE(pointer.Visible);
  EXPECT_FALSE(pointer.Draw3d);
  EXPECT_TRUE(pointer.InflateMargins);

  auto* line = chart->SeriesList->AtAs<TCTO_VDLineSeries>(1);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Name, "line");
  EXPECT_EQ(line->LinePen->Color, 51);
  EXPECT_EQ(line->LineBrush, 3);
  EXPECT_EQ(line->Pointer->Style, psDiamond);
  EXPECT_TRUE(line->Stairs);
  EXPECT_FALSE(line->InvertedStairs);
  auto* bars = chart->SeriesList->AtAs<TCTO_VDBarSeries>(2);
  ASSERT_NE(bars, nullptr);
  EXPECT_EQ(bars->BarBrush->Color, 52);
  EXPECT_EQ(bars->BarPen->Color, 53);
  EXPECT_EQ(bars->BarStyle, bsCone);
  EXPECT_EQ(bars->MultiBar, mbStacked);
  auto* area = chart->SeriesList->AtAs<TCTO_VDAreaSeries>(3);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->AreaBrush->Color, 54);
  EXPECT_EQ(area->AreaPen->Color, 55);
}

TEST_F(OlderCharts, AxisStoresLabelsSizeBeforeLabelStyle) {
  TSObjBytes b;
  auto axis = ReadRoot<TCTO_VDChartAxis>(Axis(b, 7));
  ASSERT_NE(axis, nullptr);
  EXPECT_TRUE(axis->Automatic);
  EXPECT_FALSE(axis->AutomaticMaximum);
  EXPECT_TRUE(axis->AutomaticMinimum);
  EXPECT_EQ(axis->Axis->Color, 8);
  EXPECT_EQ(axis->Axis->Mode, 4);
  EXPECT_EQ(axis->Axis->Style, 1);
  EXPECT_EQ(axis->Axis->Width, 3);
  EXPECT_TRUE(axis->Axis->Visible);
  EXPECT_EQ(axis->AxisValuesFormat, "0.00");
  EXPECT_EQ(axis->DateTimeFormat, "dd.mm.yyyy");
  EXPECT_TRUE(axis->ExactDateTime);
  EXPECT_EQ(axis->Grid->Color, 9);
  EXPECT_EQ(axis->Increment, 2.5);
  EXPECT_FALSE(axis->Inverted);
  EXPECT_TRUE(axis->Labels);
  EXPECT_EQ(axis->LabelsAngle, 45);
  EXPECT_EQ(axis->LabelsFont->Name, "Axis");
  EXPECT_TRUE(axis->LabelsOnAxis);
  EXPECT_EQ(axis->LabelsSeparation, 7);
  EXPECT_EQ(axis->LabelsSize, 0x0102);
  EXPECT_EQ(axis->LabelStyle, talMark);
  EXPECT_TRUE(axis->Logarithmic);
  EXPECT_EQ(axis->Maximum, 100.0);
  EXPECT_EQ(axis->Minimum, -1.0);
  EXPECT_EQ(axis->MinorTickCount, 4);
  EXPECT_EQ(axis->MinorTickLength, 2);
  EXPECT_EQ(axis->MinorTicks->Color, 10);
  EXPECT_TRUE(axis->RoundFirstLabel);
  EXPECT_EQ(axis->TickInnerLength, 8);
  EXPECT_EQ(axis->TickLength, 9);
  EXPECT_FALSE(axis->TickOnLabelsOnly);
  EXPECT_EQ(axis->TicksInner->Color, 11);
  EXPECT_EQ(axis->Ticks->Color, 12);
  EXPECT_EQ(axis->Title->Angle, 90);
  EXPECT_EQ(axis->Title->Caption, "Depth");
  EXPECT_EQ(axis->Title->Font->Name, "Title");
  EXPECT_EQ(axis->TitleSize, 7);
  EXPECT_TRUE(axis->Visible);
}

TEST_F(OlderCharts, FontStylesTakeOnlyBytesOfOne) {
  const struct {
    quint8 Bytes[4];
    quint8 Style;
  } cases[] = {
      {{1, 0, 2, 1}, fsBold | fsStrikeOut},
      {{1, 1, 1, 1}, fsBold | fsItalic | fsUnderline | fsStrikeOut},
      {{0, 1, 0, 0}, fsItalic},
      {{2, 255, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    TSObjBytes b;
    b.Rec(3502).AnsiStr("Arial").I16(-13).I32(0xFF);
    for (quint8 value : c.Bytes)
      b.U8(value);
    auto font = ReadRoot<TCTO_VDChartFont>(b);
    EXPECT_EQ(font->Name, "Arial");
    EXPECT_EQ(font->Height, -13);
    EXPECT_EQ(font->Color, 0xFF);
    EXPECT_EQ(font->Style, c.Style);
  }
}

TEST_F(OlderCharts, TimeLineDatesMoveToTheProgramsScale) {
  const struct {
    double Stored, Read;
  } cases[] = {
      {730120.0, 36526.0}, // 1 January 2000
      {36526.0, 36526.0},  {693594.0, 693594.0}, {693595.0, 1.0}, {-5.5, -5.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stored);
    TSObjBytes b;
    ChartBody(b.Rec(3556), false).Header("Vorlix30-Z-Layout", 1, 0);
    b.U8(2).F64(c.Stored).F64(730121.0).Bool(true);
    auto chart = ReadRoot<TCTO_VDZeitreihe>(b);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->SeriesList, nullptr); // number 0: no series list
    EXPECT_EQ(chart->MetaResolutionY, -300);
    EXPECT_EQ(chart->ChartType, 2);
    EXPECT_EQ(chart->FirstDate, c.Read);
    EXPECT_EQ(chart->LastDate, 36527.0);
    EXPECT_TRUE(chart->DateAutomatic);
    EXPECT_EQ(StmIdf(TimeLineId).STM_LVHi, 1);
  }
}

TEST_F(OlderCharts, DamagedFilesGiveTheProgramsError) {
  TSObjBytes b;
  ChartBody(b.Rec(3555), true);
  const QByteArray whole = b;
  for (qsizetype n = 2; n < whole.size(); ++n) {
    TVorlixStream stream(whole.left(n));
    EXPECT_THROW(stream.Get(), EVorlixError) << n;
  }

  // A series of an unregistered class fails the whole chart.
  QByteArray unknown = whole;
  const qsizetype series = unknown.indexOf(QByteArray::fromHex("3200"
                                                               "04000000")) +
                           6;
  unknown[series] = char(0xF0);
  unknown[series + 1] = char(0xFF);
  try {
    TVorlixStream stream(unknown);
    stream.Get();
    FAIL() << "an unknown series was read";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.Errors(),
              QStringList({"Class 65520 not found.", "The file has an internal error (bad block).",
                           "The file has an internal error (bad block)."}));
  }

  // A pen where the chart's brush belongs is refused.
  TSObjBytes wrong;
  wrong.Rec(3555).Header("Vorlix30-Chart", 1, 0).I32(0);
  Pen(wrong, 1);
  TVorlixStream wrongStream(wrong);
  EXPECT_THROW(wrongStream.Get(), EVorlixError);
}
