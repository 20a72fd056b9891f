#include "core/older/SObj_LogColumns.h"

namespace {

// The scales of the column dialogs were never stored in older layouts.
void SetDefaultScales(TVLPG_ScaleP& AScale, TVLPG_ExtScaleP& AExtScale) {
  AScale = TVLPG_ScaleP::Default();
  AExtScale = TVLPG_ExtScaleP();
}

// Measurement selections came with layout version 14; before, a new empty list.
std::unique_ptr<TIVO_Selections> ReadSelections(TSReader& S) {
  std::unique_ptr<TIVO_Selections> selections;
  if (LayoutVersion() > 13) selections = S.GetAs<TIVO_Selections>();
  // A stored nil is taken as an empty list, so that the list always exists.
  if (!selections) selections = std::make_unique<TIVO_Selections>();
  return selections;
}

// The columns draw with the first selection, so a list never stays empty.
void EnsureSelection(TIVO_Selections& ASelections) {
  if (ASelections.Count() == 0) ASelections.Insert(std::make_unique<TIVO_DatSelection>());
}

} // namespace

// ---------------------------------------------------------------------------
// Parameter records

void TVLPG_EMSkalaDP::Load(TSReader& S) {
  MSTyp = S.ReadByte();
  MSOrient = S.ReadByte();
  MSColSk = S.ReadWord32();
  MSColAn = S.ReadWord32();
  MSMess = S.ReadBoolean();
  MSStep = S.ReadReal();
  MSUseO = S.ReadBoolean();
  MSBeg = S.ReadReal();
  MSEnd = S.ReadReal();
  MSTeil = S.ReadByte();
  TXFont.Load(S);
  TXFontC = S.ReadWord32();
  TXKomma = S.ReadByte();
  MSFact = S.ReadReal();
  if (MSFact <= 0.0) MSFact = 1.0;
  S.Skip(10);
}

void TVLPG_ESonderDP::Load(TSReader& S) {
  ActTabDesc = S.ReadDescriptor();
  ActTabAuto = S.ReadBoolean();
  SpezCode = S.ReadInt16();
  DrawColor = S.ReadWord32();
  DrawText = S.ReadBoolean();
  TXFont.Load(S);
  TXFontC = S.ReadWord32();
  S.Skip(15);
}

TVLPG_ESonderDP TVLPG_ESonderDP::Default() {
  TVLPG_ESonderDP param;
  param.ActTabAuto = true;
  param.SpezCode = 16;
  param.TXFont = tagLOGFONTW::Default();
  param.TXFont.lfWeight = 200;
  return param;
}

void TVLPG_EGrundwDP::Load(TSReader& S) {
  ActTabDesc = S.ReadDescriptor();
  ActTabAuto = S.ReadBoolean();
  GWTrc = S.ReadByte();
  TXFont.Load(S);
  TXFontC = S.ReadWord32();
  GWTiefe = S.ReadBoolean();
  GWNN = S.ReadBoolean();
  GWText = S.ReadBoolean();
  TXKomma = S.ReadByte();
  GWAnstriche = S.ReadBoolean();
  GWASColor = S.ReadWord32();
  GWDRColor = S.ReadWord32();
  GWCorrBreite = S.ReadBoolean();
  TXFontOpaque = S.ReadBoolean();
  GWText2 = S.ReadBoolean();
  S.Skip(13);
}

void TVLPG_EDinColDP::Load(TSReader& S) {
  ActTabDesc = S.ReadDescriptor();
  ActTabAuto = S.ReadBoolean();
  ActQBEDesc = S.ReadDescriptor();
  NullBased = false;
  ColDrawType = S.ReadByte();
  SetDefaultScales(DlgScaleP, DlgExtScaleP);
  TrcDrvBS = S.ReadByte();
  TrcDrvBSArt = S.ReadByte();
  // Layouts before 0.9 knew only the sign kinds 0 to 2.
  if (LayoutMajorVersion() == 0 && LayoutVersion() < 9 && TrcDrvBSArt > 2) TrcDrvBSArt = 0;
  TrcDrvBSWide = S.ReadInt16();
  BSColDraw = S.ReadBoolean();
  TrcDrvTxArt = S.ReadByte();
  TrcDrvTxAlign = S.ReadByte();
  TXWhat = static_cast<TWB_WhatText>(S.ReadByte());
  TXFormel = S.ReadString();
  TXReducEqual = S.ReadBoolean();
  TXTeufe = S.ReadBoolean();
  TXTeufeNN = S.ReadBoolean();
  TXGeologie = S.ReadBoolean();
  TXFont.Load(S);
  TXFontC = S.ReadWord32();
  TXFontOpaque = S.ReadBoolean();
  LNRand.Load(S);
  LNGrenze.Load(S);
  LNAnstrich.Load(S);
  TabUmrType = S.ReadByte();
  TabUmrFill.Load(S);
  KSDraw = S.ReadBoolean();
  KSColor = S.ReadWord32();
  BSDrawFilter = S.ReadBoolean();
  SignLineWide = S.ReadByte();
  WhatSignUse = S.ReadByte();
  NoDrawCol = S.ReadBoolean();
  DrawVertLine = S.ReadBoolean();
  BSTransparent = S.ReadBoolean();
  DepthRelSubs = S.ReadBoolean();
  IgnDBBS = S.ReadBoolean();
  if (LayoutVersion() > 14) {
    SignSVQuery = S.ReadBoolean();
    SVQueryType = S.ReadByte();
    SVQueryField = S.ReadString();
    SVQueryDef = S.ReadString();
    SVQuerySign.SignTab = S.ReadDescriptor();
    SVQuerySign.SignNr1 = S.ReadInt16();
    SVQuerySign.SignNr2 = S.ReadInt16();
    SVQuerySign.PenCol = S.ReadWord32();
    SVQuerySign.BackCol = S.ReadWord32();
    SVQueryFile = S.ReadString();
    SVQueryID = S.ReadInt16();
  } else {
    SignSVQuery = false;
    SVQueryType = 0;
    SVQueryField.clear();
    SVQueryDef.clear();
    SVQuerySign = TQuerySign();
    SVQuerySign.BackCol = 0xFFFFFF;
    SVQueryFile.clear();
    SVQueryID = 0;
  }
  S.Skip(9);
}

void TVLPG_EProbenDP::Load(TSReader& S) {
  PrbDrawType = S.ReadByte();
  SetDefaultScales(DlgScaleP, DlgExtScaleP);
  TrcDrvPB = S.ReadByte();
  TrcDrvPBArt = S.ReadByte();
  TrcDrvPBWide = S.ReadInt16();
  if (TrcDrvPBWide == 0) TrcDrvPBWide = 20;
  TrcDrvPBHigh = S.ReadInt16();
  PBColDraw = S.ReadBoolean();
  PBDrawInt = S.ReadBoolean();
  PBArten = S.ReadString();
  TrcDrvTxArt = S.ReadByte();
  TrcDrvTxAlign = S.ReadByte();
  if (TrcDrvTxAlign == 0) TrcDrvTxAlign = 3;
  TXText = S.ReadBoolean();
  TXFormel = S.ReadString();
  TXTeufeNN = S.ReadBoolean();
  TXAnstrich = S.ReadBoolean();
  TXFont.Load(S);
  TXFontC = S.ReadWord32();
  LNGrenze.Load(S);
  LNAnstrich.Load(S);
  LNRand.Load(S);
  PBCorrBreite = S.ReadBoolean();
  PBIgnoreLapp = S.ReadBoolean();
  PBArtenAsExcl = S.ReadBoolean();
  S.Skip(13);
}

void TVLPG_ESondiDP::Load(TSReader& S) {
  SondiName = S.ReadString();
  ActTabAuto = S.ReadBoolean();
  SetDefaultScales(DlgScaleP, DlgExtScaleP);
  SOVerStep = S.ReadReal();
  SOVerTeil = S.ReadByte();
  SOVerText = S.ReadBoolean();
  SOVerNN = S.ReadBoolean();
  SOVerKomma = S.ReadByte();
  SOVerMainLine.Load(S);
  SOVerHelpLine.Load(S);
  SOHorStep = S.ReadReal();
  SOHorTeil = S.ReadByte();
  SOHorLogScale = S.ReadBoolean();
  SOHorSpiegel = S.ReadBoolean();
  SOHorUser = S.ReadBoolean();
  SOHorUserVon = S.ReadReal();
  SOHorUserBis = S.ReadReal();
  SOHorAbstand = S.ReadInt16();
  SOHorText = S.ReadBoolean();
  SOHorKomma = S.ReadByte();
  SOHorMainLine.Load(S);
  SOHorHelpLine.Load(S);
  SOGittVorder = S.ReadBoolean();
  SOGittFont.Load(S);
  SOGittFontC = S.ReadWord32();
  SOHeaderDraw = S.ReadBoolean();
  SOWertFont.Load(S);
  SOWertFontC = S.ReadWord32();
  SOWertWHor = S.ReadBoolean();
  SOWertOverX = S.ReadBoolean();
  SOWertCenter = S.ReadBoolean();
  SOWertDNull = S.ReadBoolean();
  SOWertINull = S.ReadBoolean();
  SOWertLine.Load(S);
  SOTypVerb = S.ReadByte();
  SOPointWideX = S.ReadInt16();
  if (SOPointWideX < 1) SOPointWideX = 10;
  SOCaptFontC = S.ReadWord32();
  SOPointWideY = S.ReadInt16();
  SOFill.Load(S);
  SOLineToNull = S.ReadBoolean();
  SOGittEndLen = S.ReadBoolean();

  // The caption took the grid's font until it was stored (version 11); its
  // colour was never stored apart from the grid's.
  GittFill = TVLBT_RasterFillParam::Default();
  GittFill.PenInd = 0;
  SymbParam = TVLBT_SymbolParam::Default();
  SOCaptFont = SOGittFont;
  SOCaptFontC = SOGittFontC;
  PBArten.clear();
  SecSondiName.clear();
  SecPBArten.clear();
  SODiffKomma = 0;
  if (LayoutVersion() > 10) {
    GittFill.Load(S);
    SymbParam.Load(S);
    SOCaptFont.Load(S);
    PBArten = S.ReadString();
    SecSondiName = S.ReadString();
    SecPBArten = S.ReadString();
    SODiffKomma = S.ReadByte();
  }
  PBArtenAsExcl = S.ReadBoolean();
  SecPBArtenAsExcl = S.ReadBoolean();
  MessSelections = ReadSelections(S);
  SecMessSelections = ReadSelections(S);
  EnsureSelection(*MessSelections);
  EnsureSelection(*SecMessSelections);
  S.Skip(13);
}

void TVLPG_EAusbauDP::Load(TSReader& S) {
  SetDefaultScales(DlgScaleP, DlgExtScaleP);
  ASBHorScale = S.ReadWord16();
  ASBHorScaleKorr = S.ReadByte();
  ASBHorAutoScale = S.ReadBoolean();
  TrcDrvASB = S.ReadByte();
  TrcDrvASArt = S.ReadByte();
  ASBColDraw = S.ReadBoolean();
  ASBDrawWand = S.ReadBoolean();
  ASBWandColor = S.ReadWord32();
  ASBLineWide = S.ReadInt16();
  TrcDrvTxArt = S.ReadByte();
  TXTeufe = S.ReadBoolean();
  TXTeufeNN = S.ReadBoolean();
  (void)S.ReadBoolean();
  TXDummy = false;
  TXTransOpt = S.GetAs<TColl>();
  TXFont.Load(S);
  TXFontC = S.ReadWord32();
  ASBHorConst = S.ReadByte();
  SignLineWide = S.ReadByte();
  if (LayoutVersion() > 7) {
    ASBAutoDist = S.ReadBoolean();
    for (qint16& distance : ASBDistanzen)
      distance = S.ReadInt16();
  } else {
    ASBAutoDist = true;
    ASBDistanzen.fill(0);
  }
  HideBohrl = S.ReadBoolean();
  HideSEinb = S.ReadBoolean();
  for (bool& hide : HideRT)
    hide = S.ReadBoolean();
  S.Skip(3);
  DrawVersion.clear();
}

void TVLPG_LTableParam::Load(TSReader& S) {
  ActTabDesc = S.ReadDescriptor();
  ActTabAuto = S.ReadBoolean();
  TopMargin = S.ReadInt16();
  const bool version13 = LayoutVersion() > 12;
  if (version13) {
    BottomMargin = S.ReadInt16();
    LeftMargin = S.ReadInt16();
    RightMargin = S.ReadInt16();
  } else {
    BottomMargin = LeftMargin = RightMargin = TopMargin;
  }
  LNRand.Load(S);
  LNHorLines.Load(S);
  LNVerLines.Load(S);
  ColDefs = S.GetAs<TColl>();
  PBArten = version13 ? S.ReadString() : QString();
  ReportDefs = version13 ? S.Get() : nullptr;
  PBArtenAsExcl = S.ReadBoolean();
  CheckEmptyLines = S.ReadBoolean();
  CheckColBeg = S.ReadByte();
  MessSelections = ReadSelections(S);
  EnsureSelection(*MessSelections);
  S.Skip(13);
}

void TVLPG_ProfilDP::Load(TSReader& S) {
  JoinTyp = S.ReadByte();
  // Stored inline: the record reads itself without a class number.
  ThePrjID = std::make_unique<TPJO_PrjID>();
  ThePrjID->Load(S);
  ActLocID = S.ReadInt16();
  ActINVID = LayoutVersion() > 12 ? S.ReadString16() : QString();
  ScaleP.Load(S);
  if (LayoutVersion() > 9) {
    ScaleVon = S.ReadString();
    VertAlign = S.ReadBoolean();
  } else {
    ScaleVon.clear();
    VertAlign = true;
  }
  if (LayoutVersion() > 10) {
    UserBreak = S.ReadBoolean();
    UserBreakD = S.ReadReal();
  } else {
    UserBreak = false;
    UserBreakD = 0.0;
  }
  FrameDefs = LayoutVersion() > 12 ? S.Get() : nullptr;
}

// ---------------------------------------------------------------------------
// Records

void TWBO_DSTransOpt::Load(TSReader& S) {
  TabType = S.ReadByte();
  UseText = S.ReadBoolean();
  TransKey = S.ReadString();
  TxAlign = S.ReadByte();
}

void TVLO_EMSkala::Load(TSReader& S) {
  TVLO_PGElement::Load(S);
  DrawParam.Load(S);
}

void TVLO_ESonder::Load(TSReader& S) {
  TVLO_PGElement::Load(S);
  DrawParam.Load(S);
}

void TVLO_EGrundW::Load(TSReader& S) {
  TVLO_PGElement::Load(S);
  DrawParam.Load(S);
}

void TVLO_EDinCol::Load(TSReader& S) {
  TVLO_PGElement::Load(S);
  DrawParam.Load(S);
}

void TVLO_EProben::Load(TSReader& S) {
  TVLO_PGElement::Load(S);
  DrawParam.Load(S);
}

void TVLO_ESondi::Load(TSReader& S) {
  TVLO_PGElement::Load(S);
  DrawParam.Load(S);
}

void TVLO_EAusbau::Load(TSReader& S) {
  TVLO_PGElement::Load(S);
  DrawParam.Load(S);
}

void TVLPG_LTableCol::Load(TSReader& S) {
  TextMakro = S.ReadString();
  S.Skip(1);
  TrcNumb = S.ReadByte();
  TXFont.Load(S);
  TXFontC = S.ReadWord32();
  HorAlign = S.ReadByte();
  VerAlign = S.ReadByte();
  ColWide = S.ReadInt16();
  IgnDBBS = S.ReadBoolean();
  RemoveDups = S.ReadBoolean();
  ReplBS = S.ReadBoolean();
  S.Skip(5);
}

void TVLO_ELTable::Load(TSReader& S) {
  TVLO_PGElement::Load(S);
  DrawParam.Load(S);
}

void TVLO_Profil::Load(TSReader& S) {
  TVLO_EGroup::Load(S);
  PGParams.Load(S);
  TheSV = S.Get();
}

// ---------------------------------------------------------------------------

void RegisterLogColumnSClasses() {
  RegisterSClass<TWBO_DSTransOpt>(2052);
  RegisterSClass<TVLO_EDinCol>(3051);
  RegisterSClass<TVLO_Profil>(3053);
  RegisterSClass<TVLO_EAusbau>(3054);
  RegisterSClass<TVLO_EProben>(3056);
  RegisterSClass<TVLO_EMSkala>(3060);
  RegisterSClass<TVLO_EGrundW>(3062);
  RegisterSClass<TVLO_ESondi>(3064);
  RegisterSClass<TVLO_ESonder>(3066);
  RegisterSClass<TVLPG_LTableCol>(3072);
  RegisterSClass<TVLO_ELTable>(3073);
}
