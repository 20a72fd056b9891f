// Older log-column element records: column parameters with their version
// branches and mended values, the log frame, and damaged streams.
#include "core/older/SObj_LogColumns.h"

#include "core/VorlixStreams.h"
#include "SObj_LayoutTestBytes.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

using namespace layoutbytes;

namespace {

void RegisterLogColumnRecords() {
  static const bool done = [] {
    if (!FindSClass(50)) RegisterSClass<TColl>(50);
    if (!FindSClass(3010)) RegisterLayoutElementSClasses();
    if (!FindSClass(2100)) RegisterInvTypeSClasses();
    if (!FindSClass(3051)) RegisterLogColumnSClasses();
    return true;
  }();
  (void)done;
}

class LogColumns : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterLogColumnRecords();
    SetLayoutVersion(0, 18);
  }
  void TearDown() override { ResetLayoutVersions(); }

  // Reads one record from ABytes and checks that it consumed all of them.
  template <class T> std::unique_ptr<T> Read(const QByteArray& ABytes) {
    TVorlixStream stream(ABytes);
    TSReader reader(stream);
    std::unique_ptr<T> record = reader.GetAs<T>();
    EXPECT_EQ(stream.Position(), stream.Size()) << "bytes left after the record";
    return record;
  }
};

void ExpectOneEmptySelection(const TIVO_Selections* ASelections) {
  ASSERT_NE(ASelections, nullptr);
  ASSERT_EQ(ASelections->Count(), 1);
  const auto* selection = ASelections->AtAs<TIVO_DatSelection>(0);
  ASSERT_NE(selection, nullptr);
  EXPECT_TRUE(selection->IV_Name.isEmpty());
  EXPECT_EQ(selection->IV_Options, 0);
  EXPECT_EQ(selection->Selectors, nullptr);
}

} // namespace

TEST_F(LogColumns, CoordinatesAre16BitUpToVersion9And32BitAbove) {
  for (quint8 version : {9, 10}) {
    SCOPED_TRACE(version);
    SetLayoutVersion(0, version);
    TSObjBytes element;
    PGElement(element, 31, 1234);
    // Element base 35 or 47 bytes, rectangle 20 or 24 more, log column 11 or 21 more.
    EXPECT_EQ(element.Data().size(), version > 9 ? 92 : 66);
    TSObjBytes b;
    b.Rec(3060).Bytes(element);
    MSkalaDP(b, 2.0);
    const auto column = Read<TVLO_EMSkala>(b);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->Ident, TVL_OType::GLOT_Vorlix3DrawDepthScale);
    EXPECT_EQ(column->XPos, 1234);
    EXPECT_EQ(column->YPos, -20);
    EXPECT_EQ(column->GroupRect, (TSRect{1, 2, 301, 401}));
    EXPECT_EQ(column->XWide, 500);
    EXPECT_EQ(column->MinYWide, 12);
    EXPECT_TRUE(column->FirstPSet);
    EXPECT_EQ(column->InnRect, (TSRect{5, 6, 71, 81}));
    EXPECT_EQ(column->GOKBeg, 25);
    EXPECT_EQ(column->DrawParam.MSFact, 2.0);
  }
}

TEST_F(LogColumns, DepthScaleColumnReadsItsFieldsAndMendsTheFactor) {
  const struct {
    double Stored;
    double Read;
  } cases[] = {{0.0, 1.0}, {-4.0, 1.0}, {0.25, 0.25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stored);
    TSObjBytes b;
    b.Rec(3060);
    PGElement(b, 31, 1);
    MSkalaDP(b, c.Stored);
    const auto column = Read<TVLO_EMSkala>(b);
    ASSERT_NE(column, nullptr);
    const TVLPG_EMSkalaDP& p = column->DrawParam;
    EXPECT_EQ(p.MSFact, c.Read);
    EXPECT_EQ(p.MSTyp, 2);
    EXPECT_EQ(p.MSOrient, 1);
    EXPECT_EQ(p.MSColSk, 0x0000C0u);
    EXPECT_EQ(p.MSColAn, 0x00C000u);
    EXPECT_TRUE(p.MSMess);
    EXPECT_EQ(p.MSStep, 0.5);
    EXPECT_TRUE(p.MSUseO);
    EXPECT_EQ(p.MSBeg, 1.0);
    EXPECT_EQ(p.MSEnd, 40.0);
    EXPECT_EQ(p.MSTeil, 4);
    EXPECT_EQ(p.TXFont.lfHeight, -12);
    EXPECT_EQ(p.TXFont.lfFaceName, "Arial");
    EXPECT_EQ(p.TXFontC, 0x000033u);
    EXPECT_EQ(p.TXKomma, 2);
  }
}

TEST_F(LogColumns, SpecialSignAndGroundwaterColumns) {
  TSObjBytes b;
  b.Rec(3066);
  PGElement(b, 1, 1);
  SonderDP(b);
  const auto sonder = Read<TVLO_ESonder>(b);
  ASSERT_NE(sonder, nullptr);
  EXPECT_EQ(sonder->DrawParam.ActTabDesc, "SPZ");
  EXPECT_FALSE(sonder->DrawParam.ActTabAuto);
  EXPECT_EQ(sonder->DrawParam.SpezCode, 42);
  EXPECT_EQ(sonder->DrawParam.DrawColor, 0x0000EEu);
  EXPECT_TRUE(sonder->DrawParam.DrawText);
  EXPECT_EQ(sonder->DrawParam.TXFont.lfFaceName, "Tahoma");
  EXPECT_EQ(sonder->DrawParam.TXFontC, 0x000044u);

  const TVLPG_ESonderDP def = TVLPG_ESonderDP::Default();
  EXPECT_TRUE(def.ActTabDesc.isEmpty());
  EXPECT_TRUE(def.ActTabAuto);
  EXPECT_EQ(def.SpezCode, 16);
  EXPECT_EQ(def.DrawColor, 0u);
  EXPECT_FALSE(def.DrawText);
  EXPECT_EQ(def.TXFont.lfWeight, 200);
  EXPECT_EQ(def.TXFont.lfHeight, -13);
  EXPECT_EQ(def.TXFont.lfFaceName, "Arial");
  EXPECT_EQ(def.TXFontC, 0u);

  TSObjBytes g;
  g.Rec(3062);
  PGElement(g, 1, 1);
  GrundwDP(g);
  const auto grundw = Read<TVLO_EGrundW>(g);
  ASSERT_NE(grundw, nullptr);
  const TVLPG_EGrundwDP& p = grundw->DrawParam;
  EXPECT_EQ(p.ActTabDesc, "GW");
  EXPECT_TRUE(p.ActTabAuto);
  EXPECT_EQ(p.GWTrc, 3);
  EXPECT_EQ(p.TXFont.lfFaceName, "Verdana");
  EXPECT_EQ(p.TXFontC, 0x000055u);
  EXPECT_TRUE(p.GWTiefe);
  EXPECT_FALSE(p.GWNN);
  EXPECT_TRUE(p.GWText);
  EXPECT_EQ(p.TXKomma, 2);
  EXPECT_TRUE(p.GWAnstriche);
  EXPECT_EQ(p.GWASColor, 0x0000A1u);
  EXPECT_EQ(p.GWDRColor, 0x0000A2u);
  EXPECT_TRUE(p.GWCorrBreite);
  EXPECT_FALSE(p.TXFontOpaque);
  EXPECT_TRUE(p.GWText2);
}

TEST_F(LogColumns, LayerColumnQuerySignFieldsCameWithVersion15) {
  TSObjBytes b;
  b.Rec(3051);
  PGElement(b, 14, 1);
  DinColDP(b, 4);
  const auto column = Read<TVLO_EDinCol>(b);
  ASSERT_NE(column, nullptr);
  const TVLPG_EDinColDP& p = column->DrawParam;
  EXPECT_EQ(p.ActTabDesc, "SCHICHT");
  EXPECT_TRUE(p.ActTabAuto);
  EXPECT_EQ(p.ActQBEDesc, "QBE1");
  EXPECT_FALSE(p.NullBased);
  EXPECT_EQ(p.ColDrawType, 2);
  EXPECT_TRUE(p.DlgScaleP.BSDrawAuto);
  EXPECT_TRUE(p.DlgScaleP.BSAutoScale);
  EXPECT_FALSE(p.DlgScaleP.BSPageScale);
  EXPECT_EQ(p.TrcDrvBS, 1);
  EXPECT_EQ(p.TrcDrvBSArt, 4);
  EXPECT_EQ(p.TrcDrvBSWide, 33);
  EXPECT_TRUE(p.BSColDraw);
  EXPECT_EQ(p.TrcDrvTxArt, 4);
  EXPECT_EQ(p.TrcDrvTxAlign, 5);
  EXPECT_EQ(p.TXWhat, TWB_WhatText::Klartext);
  EXPECT_EQ(p.TXFormel, "[TEXT]");
  EXPECT_TRUE(p.TXReducEqual);
  EXPECT_FALSE(p.TXTeufe);
  EXPECT_TRUE(p.TXTeufeNN);
  EXPECT_FALSE(p.TXGeologie);
  EXPECT_EQ(p.TXFont.lfHeight, -14);
  EXPECT_EQ(p.TXFontC, 0x000066u);
  EXPECT_TRUE(p.TXFontOpaque);
  EXPECT_EQ(p.LNRand.PenColor, 0x01u);
  EXPECT_EQ(p.LNGrenze.PenColor, 0x02u);
  EXPECT_EQ(p.LNAnstrich.PenColor, 0x03u);
  EXPECT_EQ(p.TabUmrType, 6);
  EXPECT_EQ(p.TabUmrFill.FillSign.MainSign[0].SIdx, 9);
  EXPECT_EQ(p.TabUmrFill.PenInd, 4);
  EXPECT_TRUE(p.KSDraw);
  EXPECT_EQ(p.KSColor, 0x000077u);
  EXPECT_FALSE(p.BSDrawFilter);
  EXPECT_EQ(p.SignLineWide, 8);
  EXPECT_EQ(p.WhatSignUse, 9);
  EXPECT_TRUE(p.NoDrawCol);
  EXPECT_FALSE(p.DrawVertLine);
  EXPECT_TRUE(p.BSTransparent);
  EXPECT_FALSE(p.DepthRelSubs);
  EXPECT_TRUE(p.IgnDBBS);
  EXPECT_TRUE(p.SignSVQuery);
  EXPECT_EQ(p.SVQueryType, 3);
  EXPECT_EQ(p.SVQueryField, "FELD");
  EXPECT_EQ(p.SVQueryDef, "DEF");
  EXPECT_EQ(p.SVQuerySign.SignTab, "QSIGN");
  EXPECT_EQ(p.SVQuerySign.SignNr1, 101);
  EXPECT_EQ(p.SVQuerySign.SignNr2, 102);
  EXPECT_EQ(p.SVQuerySign.PenCol, 0x000088u);
  EXPECT_EQ(p.SVQuerySign.BackCol, 0x000099u);
  EXPECT_FALSE(p.SVQuerySign.Transparent);
  EXPECT_EQ(p.SVQueryFile, "Q.FIL");
  EXPECT_EQ(p.SVQueryID, 77);

  // Version 14 holds none of the query fields; they take their defaults.
  SetLayoutVersion(0, 14);
  TSObjBytes old;
  old.Rec(3051);
  PGElement(old, 14, 1);
  DinColDP(old, 4);
  const auto older = Read<TVLO_EDinCol>(old);
  ASSERT_NE(older, nullptr);
  const TVLPG_EDinColDP& q = older->DrawParam;
  EXPECT_TRUE(q.IgnDBBS);
  EXPECT_FALSE(q.SignSVQuery);
  EXPECT_EQ(q.SVQueryType, 0);
  EXPECT_TRUE(q.SVQueryField.isEmpty());
  EXPECT_TRUE(q.SVQueryDef.isEmpty());
  EXPECT_TRUE(q.SVQuerySign.SignTab.isEmpty());
  EXPECT_EQ(q.SVQuerySign.SignNr1, 0);
  EXPECT_EQ(q.SVQuerySign.PenCol, 0u);
  EXPECT_EQ(q.SVQuerySign.BackCol, 0xFFFFFFu);
  EXPECT_TRUE(q.SVQueryFile.isEmpty());
  EXPECT_EQ(q.SVQueryID, 0);
}

TEST_F(LogColumns, LayerColumnSignKindsAbove2AreDroppedBeforeVersion9) {
  const struct {
    quint8 Major, Version, Stored, Read;
  } cases[] = {{0, 8, 3, 0}, {0, 8, 2, 2}, {0, 9, 3, 3}, {1, 8, 3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Major) << "." << int(c.Version));
    SetLayoutVersion(c.Major, c.Version);
    TSObjBytes b;
    b.Rec(3051);
    PGElement(b, 14, 1);
    DinColDP(b, c.Stored);
    const auto column = Read<TVLO_EDinCol>(b);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->DrawParam.TrcDrvBSArt, c.Read);
  }
}

TEST_F(LogColumns, SamplesColumnMendsZeroWidthAndAlignment) {
  const struct {
    qint16 Wide;
    quint8 Align;
    qint16 ReadWide;
    quint8 ReadAlign;
  } cases[] = {{0, 0, 20, 3}, {7, 1, 7, 1}, {-1, 2, -1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Wide);
    TSObjBytes b;
    b.Rec(3056);
    PGElement(b, 18, 1);
    ProbenDP(b, c.Wide, c.Align);
    const auto column = Read<TVLO_EProben>(b);
    ASSERT_NE(column, nullptr);
    const TVLPG_EProbenDP& p = column->DrawParam;
    EXPECT_EQ(p.TrcDrvPBWide, c.ReadWide);
    EXPECT_EQ(p.TrcDrvTxAlign, c.ReadAlign);
    EXPECT_EQ(p.PrbDrawType, 1);
    EXPECT_TRUE(p.DlgScaleP.BSDrawAuto);
    EXPECT_EQ(p.TrcDrvPB, 2);
    EXPECT_EQ(p.TrcDrvPBArt, 3);
    EXPECT_EQ(p.TrcDrvPBHigh, 15);
    EXPECT_TRUE(p.PBColDraw);
    EXPECT_FALSE(p.PBDrawInt);
    EXPECT_EQ(p.PBArten, "KP");
    EXPECT_EQ(p.TrcDrvTxArt, 4);
    EXPECT_TRUE(p.TXText);
    EXPECT_EQ(p.TXFormel, "[PRB]");
    EXPECT_FALSE(p.TXTeufeNN);
    EXPECT_TRUE(p.TXAnstrich);
    EXPECT_EQ(p.TXFont.lfHeight, -8);
    EXPECT_EQ(p.TXFontC, 0x0000B0u);
    EXPECT_EQ(p.LNGrenze.PenColor, 0x11u);
    EXPECT_EQ(p.LNAnstrich.PenColor, 0x12u);
    EXPECT_EQ(p.LNRand.PenColor, 0x13u);
    EXPECT_TRUE(p.PBCorrBreite);
    EXPECT_FALSE(p.PBIgnoreLapp);
    EXPECT_TRUE(p.PBArtenAsExcl);
  }
}

TEST_F(LogColumns, SoundingColumnBeforeVersion11TakesDefaultsAndOneSelectionEach) {
  SetLayoutVersion(0, 10);
  TSObjBytes b;
  b.Rec(3064);
  PGElement(b, 35, 1);
  SondiDP(b, -5, 0x0BADF00D, 0, 0);
  const auto column = Read<TVLO_ESondi>(b);
  ASSERT_NE(column, nullptr);
  const TVLPG_ESondiDP& p = column->DrawParam;
  EXPECT_EQ(p.SondiName, "DPH");
  EXPECT_TRUE(p.ActTabAuto);
  EXPECT_EQ(p.SOVerStep, 2.0);
  EXPECT_EQ(p.SOVerTeil, 5);
  EXPECT_TRUE(p.SOVerText);
  EXPECT_FALSE(p.SOVerNN);
  EXPECT_EQ(p.SOVerKomma, 1);
  EXPECT_EQ(p.SOVerMainLine.PenColor, 0x21u);
  EXPECT_EQ(p.SOVerHelpLine.PenColor, 0x22u);
  EXPECT_EQ(p.SOHorStep, 10.0);
  EXPECT_EQ(p.SOHorTeil, 2);
  EXPECT_TRUE(p.SOHorLogScale);
  EXPECT_FALSE(p.SOHorSpiegel);
  EXPECT_TRUE(p.SOHorUser);
  EXPECT_EQ(p.SOHorUserVon, 0.5);
  EXPECT_EQ(p.SOHorUserBis, 50.0);
  EXPECT_EQ(p.SOHorAbstand, 8);
  EXPECT_TRUE(p.SOHorText);
  EXPECT_EQ(p.SOHorKomma, 2);
  EXPECT_EQ(p.SOHorMainLine.PenColor, 0x23u);
  EXPECT_EQ(p.SOHorHelpLine.PenColor, 0x24u);
  EXPECT_TRUE(p.SOGittVorder);
  EXPECT_EQ(p.SOGittFont.lfFaceName, "Grid");
  EXPECT_EQ(p.SOGittFontC, 0x0000C1u);
  EXPECT_TRUE(p.SOHeaderDraw);
  EXPECT_EQ(p.SOWertFont.lfFaceName, "Value");
  EXPECT_EQ(p.SOWertFontC, 0x0000C2u);
  EXPECT_TRUE(p.SOWertWHor);
  EXPECT_FALSE(p.SOWertOverX);
  EXPECT_TRUE(p.SOWertCenter);
  EXPECT_FALSE(p.SOWertDNull);
  EXPECT_TRUE(p.SOWertINull);
  EXPECT_EQ(p.SOWertLine.PenColor, 0x25u);
  EXPECT_EQ(p.SOTypVerb, 3);
  EXPECT_EQ(p.SOPointWideX, 10);
  EXPECT_EQ(p.SOPointWideY, 12);
  EXPECT_EQ(p.SOFill.FillSign.MainSign[0].SIdx, 6);
  EXPECT_TRUE(p.SOLineToNull);
  EXPECT_FALSE(p.SOGittEndLen);
  // Defaults of the fields stored only from version 11 on.
  EXPECT_EQ(p.GittFill.FillSign.MainSignC, 1);
  EXPECT_EQ(p.GittFill.FillSign.MainSign[0].SQu, 1);
  EXPECT_EQ(p.GittFill.FillSign.BackColor, 0xFFFFFFu);
  EXPECT_EQ(p.GittFill.PenInd, 0);
  EXPECT_EQ(p.SymbParam.SymbTab, "VORLDEF");
  EXPECT_EQ(p.SymbParam.SymbNr, 1);
  EXPECT_EQ(p.SOCaptFont.lfFaceName, "Grid");
  EXPECT_EQ(p.SOCaptFont.lfHeight, -7);
  EXPECT_EQ(p.SOCaptFontC, 0x0000C1u);
  EXPECT_TRUE(p.PBArten.isEmpty());
  EXPECT_TRUE(p.SecSondiName.isEmpty());
  EXPECT_TRUE(p.SecPBArten.isEmpty());
  EXPECT_EQ(p.SODiffKomma, 0);
  EXPECT_TRUE(p.PBArtenAsExcl);
  EXPECT_FALSE(p.SecPBArtenAsExcl);
  ExpectOneEmptySelection(p.MessSelections.get());
  ExpectOneEmptySelection(p.SecMessSelections.get());
}

TEST_F(LogColumns, SoundingColumnOfVersion14ReadsTheLaterFieldsAndSelections) {
  SetLayoutVersion(0, 14);
  // The first list holds two selections; the second is stored empty.
  TSObjBytes b;
  b.Rec(3064);
  PGElement(b, 35, 1);
  SondiDP(b, 4, 0x0BADF00D, 2, 0);
  const auto column = Read<TVLO_ESondi>(b);
  ASSERT_NE(column, nullptr);
  const TVLPG_ESondiDP& p = column->DrawParam;
  EXPECT_EQ(p.SOPointWideX, 4);
  EXPECT_EQ(p.GittFill.FillSign.MainSign[0].SIdx, 8);
  EXPECT_EQ(p.GittFill.PenInd, 2);
  EXPECT_EQ(p.SymbParam.SymbTab, "SYM");
  EXPECT_EQ(p.SymbParam.SymbNr, 4);
  EXPECT_EQ(p.SOCaptFont.lfFaceName, "Caption");
  // The caption colour is never stored apart from the grid's.
  EXPECT_EQ(p.SOCaptFontC, p.SOGittFontC);
  EXPECT_EQ(p.PBArten, "KP;SP");
  EXPECT_EQ(p.SecSondiName, "DPL");
  EXPECT_EQ(p.SecPBArten, "GP");
  EXPECT_EQ(p.SODiffKomma, 3);
  ASSERT_EQ(p.MessSelections->Count(), 2);
  EXPECT_EQ(p.MessSelections->AtAs<TIVO_DatSelection>(1)->IV_Name, "S2");
  ExpectOneEmptySelection(p.SecMessSelections.get());

  // A stored nil list reads as a list with one empty selection, too.
  TSObjBytes n;
  n.Rec(3064);
  PGElement(n, 35, 1);
  SondiDP(n, 4, 0, -1, 1);
  const auto withNil = Read<TVLO_ESondi>(n);
  ASSERT_NE(withNil, nullptr);
  ExpectOneEmptySelection(withNil->DrawParam.MessSelections.get());
  EXPECT_EQ(withNil->DrawParam.SecMessSelections->Count(), 1);
  EXPECT_EQ(withNil->DrawParam.SecMessSelections->AtAs<TIVO_DatSelection>(0)->IV_Name, "S1");
}

TEST_F(LogColumns, WellConstructionColumnDistancesCameWithVersion8) {
  for (quint8 version : {7, 8}) {
    SCOPED_TRACE(version);
    SetLayoutVersion(0, version);
    TSObjBytes b;
    b.Rec(3054);
    PGElement(b, 15, 1);
    const qsizetype start = b.Data().size();
    AusbauDP(b, QStringLiteral("KEY"));
    // Version 7 lacks the automatic-distance flag and the nine distances.
    EXPECT_EQ(b.Data().size() - start, version > 7 ? 120 : 101);
    const auto column = Read<TVLO_EAusbau>(b);
    ASSERT_NE(column, nullptr);
    const TVLPG_EAusbauDP& p = column->DrawParam;
    EXPECT_TRUE(p.DlgScaleP.BSAutoScale);
    EXPECT_EQ(p.ASBHorScale, 200);
    EXPECT_EQ(p.ASBHorScaleKorr, 1);
    EXPECT_TRUE(p.ASBHorAutoScale);
    EXPECT_EQ(p.TrcDrvASB, 2);
    EXPECT_EQ(p.TrcDrvASArt, 3);
    EXPECT_TRUE(p.ASBColDraw);
    EXPECT_FALSE(p.ASBDrawWand);
    EXPECT_EQ(p.ASBWandColor, 0x0000D0u);
    EXPECT_EQ(p.ASBLineWide, 4);
    EXPECT_EQ(p.TrcDrvTxArt, 5);
    EXPECT_TRUE(p.TXTeufe);
    EXPECT_FALSE(p.TXTeufeNN);
    EXPECT_FALSE(p.TXDummy); // stored true, always cleared
    ASSERT_NE(p.TXTransOpt, nullptr);
    ASSERT_EQ(p.TXTransOpt->Count(), 1);
    const auto* option = p.TXTransOpt->AtAs<TWBO_DSTransOpt>(0);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->TabType, 7);
    EXPECT_TRUE(option->UseText);
    EXPECT_EQ(option->TransKey, "KEY");
    EXPECT_EQ(option->TxAlign, 2);
    EXPECT_EQ(p.TXFontC, 0x0000D1u);
    EXPECT_EQ(p.ASBHorConst, 6);
    EXPECT_EQ(p.SignLineWide, 7);
    if (version > 7) {
      EXPECT_FALSE(p.ASBAutoDist);
      EXPECT_EQ(p.ASBDistanzen[0], 10);
      EXPECT_EQ(p.ASBDistanzen[8], 90);
    } else {
      EXPECT_TRUE(p.ASBAutoDist);
      EXPECT_EQ(p.ASBDistanzen, (std::array<qint16, 9>{}));
    }
    EXPECT_TRUE(p.HideBohrl);
    EXPECT_FALSE(p.HideSEinb);
    EXPECT_TRUE(p.HideRT[0]);
    EXPECT_FALSE(p.HideRT[1]);
    EXPECT_TRUE(p.HideRT[8]);
    EXPECT_TRUE(p.DrawVersion.isEmpty());
  }
}

namespace {

TSObjBytes& TableColumn(TSObjBytes& B, const QString& AMakro, qint16 AWide) {
  B.Rec(3072);
  Txt(B, AMakro);
  B.U8(0xEE).U8(4);
  Font(B, -10, QStringLiteral("Arial"));
  B.U32(0x0000F0).U8(1).U8(2).I16(AWide).Bool(true).Bool(false).Bool(true);
  return Zeros(B, 5);
}

TSObjBytes& LayerTable(TSObjBytes& B) {
  B.Rec(3073);
  PGElement(B, 45, 1);
  B.Desc("TAB", 9).Bool(true).I16(4);
  if (LayoutVersion() > 12) B.I16(5).I16(6).I16(7);
  Line(B, 1, 0x31, 1);
  Line(B, 2, 0x32, 2);
  Line(B, 3, 0x33, 3);
  B.Rec(50).I32(2);
  TableColumn(B, QStringLiteral("[A]"), 40);
  TableColumn(B, QStringLiteral("[B]"), 60);
  if (LayoutVersion() > 12) {
    Txt(B, QStringLiteral("KP"));
    B.Rec(50).I32(0); // report definitions: any record
  }
  B.Bool(true).Bool(false).U8(2);
  if (LayoutVersion() > 13) Selections(B, 1);
  return Zeros(B, 13);
}

} // namespace

TEST_F(LogColumns, LayerTableBranchesAndColumns) {
  SetLayoutVersion(0, 12);
  TSObjBytes b;
  LayerTable(b);
  const auto table = Read<TVLO_ELTable>(b);
  ASSERT_NE(table, nullptr);
  const TVLPG_LTableParam& p = table->DrawParam;
  EXPECT_EQ(p.ActTabDesc, "TAB");
  EXPECT_TRUE(p.ActTabAuto);
  EXPECT_EQ(p.TopMargin, 4);
  EXPECT_EQ(p.BottomMargin, 4);
  EXPECT_EQ(p.LeftMargin, 4);
  EXPECT_EQ(p.RightMargin, 4);
  EXPECT_EQ(p.LNRand.PenColor, 0x31u);
  EXPECT_EQ(p.LNHorLines.PenColor, 0x32u);
  EXPECT_EQ(p.LNVerLines.PenColor, 0x33u);
  EXPECT_TRUE(p.PBArten.isEmpty());
  EXPECT_EQ(p.ReportDefs, nullptr);
  EXPECT_TRUE(p.PBArtenAsExcl);
  EXPECT_FALSE(p.CheckEmptyLines);
  EXPECT_EQ(p.CheckColBeg, 2);
  ExpectOneEmptySelection(p.MessSelections.get());
  ASSERT_NE(p.ColDefs, nullptr);
  ASSERT_EQ(p.ColDefs->Count(), 2);
  const auto* col = p.ColDefs->AtAs<TVLPG_LTableCol>(1);
  ASSERT_NE(col, nullptr);
  EXPECT_EQ(col->TextMakro, "[B]");
  EXPECT_EQ(col->TrcNumb, 4);
  EXPECT_EQ(col->TXFont.lfHeight, -10);
  EXPECT_EQ(col->TXFontC, 0x0000F0u);
  EXPECT_EQ(col->HorAlign, 1);
  EXPECT_EQ(col->VerAlign, 2);
  EXPECT_EQ(col->ColWide, 60);
  EXPECT_TRUE(col->IgnDBBS);
  EXPECT_FALSE(col->RemoveDups);
  EXPECT_TRUE(col->ReplBS);

  SetLayoutVersion(0, 14);
  TSObjBytes n;
  LayerTable(n);
  const auto newer = Read<TVLO_ELTable>(n);
  ASSERT_NE(newer, nullptr);
  const TVLPG_LTableParam& q = newer->DrawParam;
  EXPECT_EQ(q.TopMargin, 4);
  EXPECT_EQ(q.BottomMargin, 5);
  EXPECT_EQ(q.LeftMargin, 6);
  EXPECT_EQ(q.RightMargin, 7);
  EXPECT_EQ(q.PBArten, "KP");
  ASSERT_NE(q.ReportDefs, nullptr);
  EXPECT_EQ(q.ReportDefs->ClassName(), "TColl");
  ASSERT_EQ(q.MessSelections->Count(), 1);
  EXPECT_EQ(q.MessSelections->AtAs<TIVO_DatSelection>(0)->IV_Name, "S1");
}

namespace {

// The group fields of a log frame holding one depth-scale column.
TSObjBytes& GroupBase(TSObjBytes& B) {
  B.U8(29);
  Coord(B, 10);
  Coord(B, 20);
  Real(B, 1.0);
  Real(B, 2.0);
  B.I16(0);
  Rect(B, QRect(0, 0, 10, 10));
  B.Bool(false).U16(0).U8(1);
  Zeros(B, 4);
  Coord(B, 100);
  Coord(B, 200);
  Real(B, 100.0);
  Real(B, 200.0);
  B.I16(1).I16(2);
  B.Bool(true);
  Coord(B, 3);
  Coord(B, 4);
  B.Rec(3030).I32(1).Rec(3060);
  PGElement(B, 31, 77);
  return MSkalaDP(B, 1.0);
}

TSObjBytes& PrjID(TSObjBytes& B) {
  B.U8(0);
  Txt(B, QStringLiteral("DB1"));
  Txt(B, QString());
  Txt(B, QString());
  B.U8(0).U8(0);
  B.ShortStr("P0001", 6).ShortStr("Project", 40).ShortStr("Alias", 40).U8('A').I32(5);
  return B.ShortStr("Autor", 20).F64(36526.0);
}

// A log frame; its project id is stored inline, without a class number.
TSObjBytes& Profil(TSObjBytes& B) {
  B.Rec(3053);
  GroupBase(B);
  B.U8(2);
  PrjID(B);
  B.I16(321);
  if (LayoutVersion() > 12) B.ShortStr("INV0000000000001", 16);
  Scale(B, 100, 0.5);
  if (LayoutVersion() > 9) {
    Txt(B, QStringLiteral("1:100"));
    B.Bool(false);
  }
  if (LayoutVersion() > 10) {
    B.Bool(true);
    Real(B, 12.5);
  }
  if (LayoutVersion() > 12) B.Rec(50).I32(0);
  return B.Rec(50).I32(0); // TheSV
}

} // namespace

TEST_F(LogColumns, LogFrameReadsItsColumnsAndVersionedParameters) {
  const struct {
    quint8 Version;
    bool HasINVID, HasScaleVon, HasBreak, HasFrameDefs;
  } cases[] = {{9, false, false, false, false},
               {10, false, true, false, false},
               {11, false, true, true, false},
               {13, true, true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Version));
    SetLayoutVersion(0, c.Version);
    TSObjBytes b;
    Profil(b);
    const auto frame = Read<TVLO_Profil>(b);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->XWide, 100);
    EXPECT_TRUE(frame->WantSel);
    EXPECT_EQ(frame->OriMinXWide, 3);
    EXPECT_EQ(frame->OriMinYWide, 4);
    ASSERT_NE(frame->TheObjects, nullptr);
    ASSERT_EQ(frame->TheObjects->Count(), 1);
    const auto* scale = frame->TheObjects->AtAs<TVLO_EMSkala>(0);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->XPos, 77);

    const TVLPG_ProfilDP& p = frame->PGParams;
    EXPECT_EQ(p.JoinTyp, 2);
    ASSERT_NE(p.ThePrjID, nullptr);
    EXPECT_EQ(p.ThePrjID->PrjId, "P0001");
    EXPECT_EQ(p.ThePrjID->PrjName, "Project");
    EXPECT_EQ(p.ThePrjID->PrjOpt, 5);
    EXPECT_EQ(p.ActLocID, 321);
    EXPECT_EQ(p.ActINVID, c.HasINVID ? "INV0000000000001" : "");
    EXPECT_EQ(p.ScaleP.BSVerScale, 100);
    EXPECT_EQ(p.ScaleP.BSDrawBis, 10.5);
    EXPECT_EQ(p.ScaleVon, c.HasScaleVon ? "1:100" : "");
    EXPECT_EQ(p.VertAlign, !c.HasScaleVon); // stored false; true when not stored
    EXPECT_EQ(p.UserBreak, c.HasBreak);
    EXPECT_EQ(p.UserBreakD, c.HasBreak ? 12.5 : 0.0);
    EXPECT_EQ(p.FrameDefs != nullptr, c.HasFrameDefs);
    ASSERT_NE(frame->TheSV, nullptr);
  }
}

TEST_F(LogColumns, DamagedStreamsGiveTheProgramsErrorAtEveryCut) {
  SetLayoutVersion(0, 14);
  TSObjBytes b;
  Profil(b);
  const QByteArray whole = b.Data();
  // From behind the root's class number on, each cut ends inside a record.
  for (qsizetype cut = 2; cut < whole.size(); ++cut) {
    TVorlixStream stream(whole.left(cut));
    TSReader reader(stream);
    EXPECT_THROW(reader.Get(), EVorlixError) << "cut at " << cut;
  }
  // A cut inside the nested column: the column, the group list and the frame
  // each add one line.
  const qsizetype columnStart = whole.indexOf(QByteArray::fromHex("d60b01000000f40b")) + 8;
  ASSERT_GT(columnStart, 8);
  const qsizetype insideColumn = columnStart + 10;
  TVorlixStream stream(whole.left(insideColumn));
  try {
    stream.Get();
    FAIL() << "a truncated frame was read";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.Errors().count(QStringLiteral("The file has an internal error (bad block).")), 3);
  }
}
