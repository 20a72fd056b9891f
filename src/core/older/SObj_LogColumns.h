// Older log-column element records: the columns of a borehole log in an
// older layout file and the log frame that holds them. The column parameter
// records are shared with the section and site-plan scenes. Only read; the
// log conversion of the graphic document turns them into current columns.
#pragma once

#include "core/older/SObj_InvType.h"
#include "core/older/SObj_LayoutElements.h"
#include "core/older/SObj_LocType.h"

#include <array>
#include <memory>
#include <QString>

// --- Column parameter records (embedded, without a class number)

struct TVLPG_EMSkalaDP {
  quint8 MSTyp = 0;
  quint8 MSOrient = 0;
  bool MSMess = false;
  quint32 MSColSk = 0;
  quint32 MSColAn = 0;
  double MSStep = 0.0;
  bool MSUseO = false;
  double MSBeg = 0.0;
  double MSEnd = 0.0;
  quint8 MSTeil = 0;
  tagLOGFONTW TXFont;
  quint32 TXFontC = 0;
  quint8 TXKomma = 0;
  double MSFact = 0.0;
  void Load(TSReader& S);
};

struct TVLPG_ESonderDP {
  QString ActTabDesc;
  bool ActTabAuto = false;
  qint16 SpezCode = 0;
  quint32 DrawColor = 0;
  bool DrawText = false;
  tagLOGFONTW TXFont;
  quint32 TXFontC = 0;
  void Load(TSReader& S);
  // Scenes stored before the special-sign column existed use this.
  static TVLPG_ESonderDP Default();
};

struct TVLPG_EGrundwDP {
  QString ActTabDesc;
  bool ActTabAuto = false;
  quint8 GWTrc = 0;
  tagLOGFONTW TXFont;
  quint32 TXFontC = 0;
  bool GWTiefe = false;
  bool GWNN = false;
  bool GWText = false;
  quint8 TXKomma = 0;
  bool GWAnstriche = false;
  quint32 GWASColor = 0;
  quint32 GWDRColor = 0;
  bool GWCorrBreite = false;
  bool TXFontOpaque = false;
  bool GWText2 = false;
  void Load(TSReader& S);
};

// The sign drawn for the rows a query selects.
struct TQuerySign {
  QString SignTab;
  qint16 SignNr1 = 0;
  qint16 SignNr2 = 0;
  quint32 PenCol = 0;
  quint32 BackCol = 0;
  bool Transparent = false;
};

struct TVLPG_EDinColDP {
  QString ActTabDesc;
  bool ActTabAuto = false;
  QString ActQBEDesc;
  bool NullBased = false;
  quint8 ColDrawType = 0;
  TVLPG_ScaleP DlgScaleP;
  TVLPG_ExtScaleP DlgExtScaleP;
  quint8 TrcDrvBS = 0;
  quint8 TrcDrvBSArt = 0;
  qint16 TrcDrvBSWide = 0;
  bool BSColDraw = false;
  quint8 TrcDrvTxArt = 0;
  quint8 TrcDrvTxAlign = 0;
  TWB_WhatText TXWhat = TWB_WhatText::DIN;
  QString TXFormel;
  bool TXReducEqual = false;
  bool TXTeufe = false;
  bool TXTeufeNN = false;
  bool TXGeologie = false;
  tagLOGFONTW TXFont;
  quint32 TXFontC = 0;
  bool TXFontOpaque = false;
  TVLBT_BaseLineParam LNRand;
  TVLBT_BaseLineParam LNGrenze;
  TVLBT_BaseLineParam LNAnstrich;
  quint8 TabUmrType = 0;
  TVLBT_RasterFillParam TabUmrFill;
  bool KSDraw = false;
  quint32 KSColor = 0;
  bool BSDrawFilter = false;
  quint8 SignLineWide = 0;
  quint8 WhatSignUse = 0;
  bool NoDrawCol = false;
  bool DrawVertLine = false;
  bool BSTransparent = false;
  bool DepthRelSubs = false;
  bool IgnDBBS = false;
  bool SignSVQuery = false;
  quint8 SVQueryType = 0;
  QString SVQueryField;
  QString SVQueryDef;
  TQuerySign SVQuerySign;
  QString SVQueryFile;
  qint16 SVQueryID = 0;
  void Load(TSReader& S);
};

struct TVLPG_EProbenDP {
  quint8 PrbDrawType = 0;
  TVLPG_ScaleP DlgScaleP;
  TVLPG_ExtScaleP DlgExtScaleP;
  quint8 TrcDrvPB = 0;
  quint8 TrcDrvPBArt = 0;
  qint16 TrcDrvPBWide = 0;
  qint16 TrcDrvPBHigh = 0;
  bool PBColDraw = false;
  bool PBDrawInt = false;
  QString PBArten;
  quint8 TrcDrvTxArt = 0;
  quint8 TrcDrvTxAlign = 0;
  bool TXText = false;
  QString TXFormel;
  bool TXTeufeNN = false;
  bool TXAnstrich = false;
  tagLOGFONTW TXFont;
  quint32 TXFontC = 0;
  TVLBT_BaseLineParam LNGrenze;
  TVLBT_BaseLineParam LNAnstrich;
  TVLBT_BaseLineParam LNRand;
  bool PBCorrBreite = false;
  bool PBIgnoreLapp = false;
  bool PBArtenAsExcl = false;
  void Load(TSReader& S);
};

struct TVLPG_ESondiDP {
  QString SondiName;
  bool ActTabAuto = false;
  TVLPG_ScaleP DlgScaleP;
  TVLPG_ExtScaleP DlgExtScaleP;
  double SOVerStep = 0.0;
  quint8 SOVerTeil = 0;
  bool SOVerText = false;
  bool SOVerNN = false;
  quint8 SOVerKomma = 0;
  TVLBT_BaseLineParam SOVerMainLine;
  TVLBT_BaseLineParam SOVerHelpLine;
  double SOHorStep = 0.0;
  quint8 SOHorTeil = 0;
  bool SOHorLogScale = false;
  bool SOHorSpiegel = false;
  bool SOHorUser = false;
  double SOHorUserVon = 0.0;
  double SOHorUserBis = 0.0;
  qint16 SOHorAbstand = 0;
  bool SOHorText = false;
  quint8 SOHorKomma = 0;
  TVLBT_BaseLineParam SOHorMainLine;
  TVLBT_BaseLineParam SOHorHelpLine;
  bool SOGittVorder = false;
  tagLOGFONTW SOGittFont;
  quint32 SOGittFontC = 0;
  bool SOHeaderDraw = false;
  tagLOGFONTW SOWertFont;
  quint32 SOWertFontC = 0;
  bool SOWertWHor = false;
  bool SOWertOverX = false;
  bool SOWertCenter = false;
  bool SOWertDNull = false;
  bool SOWertINull = false;
  TVLBT_BaseLineParam SOWertLine;
  quint8 SOTypVerb = 0;
  qint16 SOPointWideX = 0;
  quint32 SOCaptFontC = 0;
  qint16 SOPointWideY = 0;
  TVLBT_RasterFillParam SOFill;
  bool SOLineToNull = false;
  bool SOGittEndLen = false;
  TVLBT_RasterFillParam GittFill;
  TVLBT_SymbolParam SymbParam;
  tagLOGFONTW SOCaptFont;
  QString PBArten;
  QString SecSondiName;
  QString SecPBArten;
  quint8 SODiffKomma = 0;
  bool PBArtenAsExcl = false;
  bool SecPBArtenAsExcl = false;
  // Never empty after a load: each holds at least one selection.
  std::unique_ptr<TIVO_Selections> MessSelections;
  std::unique_ptr<TIVO_Selections> SecMessSelections;
  void Load(TSReader& S);
};

using TSV_ASBHideRT = std::array<bool, 9>;

struct TVLPG_EAusbauDP {
  TVLPG_ScaleP DlgScaleP;
  TVLPG_ExtScaleP DlgExtScaleP;
  quint16 ASBHorScale = 0;
  quint8 ASBHorScaleKorr = 0;
  bool ASBHorAutoScale = false;
  quint8 TrcDrvASB = 0;
  quint8 TrcDrvASArt = 0;
  bool ASBColDraw = false;
  bool ASBDrawWand = false;
  quint32 ASBWandColor = 0;
  qint16 ASBLineWide = 0;
  quint8 TrcDrvTxArt = 0;
  bool TXTeufe = false;
  bool TXTeufeNN = false;
  bool TXDummy = false;
  // TWBO_DSTransOpt records.
  std::unique_ptr<TColl> TXTransOpt;
  tagLOGFONTW TXFont;
  quint32 TXFontC = 0;
  quint8 ASBHorConst = 0;
  quint8 SignLineWide = 0;
  bool ASBAutoDist = false;
  std::array<qint16, 9> ASBDistanzen{};
  bool HideBohrl = false;
  bool HideSEinb = false;
  TSV_ASBHideRT HideRT{};
  QString DrawVersion;
  void Load(TSReader& S);
};

struct TVLPG_LTableParam {
  QString ActTabDesc;
  bool ActTabAuto = false;
  qint16 TopMargin = 0;
  qint16 BottomMargin = 0;
  qint16 LeftMargin = 0;
  qint16 RightMargin = 0;
  TVLBT_BaseLineParam LNRand;
  TVLBT_BaseLineParam LNHorLines;
  TVLBT_BaseLineParam LNVerLines;
  // TVLPG_LTableCol records, the columns in order.
  std::unique_ptr<TColl> ColDefs;
  QString PBArten;
  std::unique_ptr<TSObject> ReportDefs;
  bool PBArtenAsExcl = false;
  bool CheckEmptyLines = false;
  quint8 CheckColBeg = 0;
  // Never empty after a load.
  std::unique_ptr<TIVO_Selections> MessSelections;
  void Load(TSReader& S);
};

struct TVLPG_ProfilDP {
  quint8 JoinTyp = 0;
  std::unique_ptr<TPJO_PrjID> ThePrjID;
  qint16 ActLocID = 0;
  QString ActINVID;
  TVLPG_ScaleP ScaleP;
  QString ScaleVon;
  bool VertAlign = false;
  bool UserBreak = false;
  double UserBreakD = 0.0;
  std::unique_ptr<TSObject> FrameDefs;
  void Load(TSReader& S);
};

// --- Records

// One text-translation option of the well-construction column.
class TWBO_DSTransOpt : public TSObject {
  SOBJECT_CLASS(TWBO_DSTransOpt)
public:
  void Load(TSReader& S) override;
  quint8 TabType = 0;
  bool UseText = false;
  QString TransKey;
  quint8 TxAlign = 0;
};

class TVLO_EMSkala : public TVLO_PGElement {
  SOBJECT_CLASS(TVLO_EMSkala)
public:
  void Load(TSReader& S) override;
  TVLPG_EMSkalaDP DrawParam;
};

class TVLO_ESonder : public TVLO_PGElement {
  SOBJECT_CLASS(TVLO_ESonder)
public:
  void Load(TSReader& S) override;
  TVLPG_ESonderDP DrawParam;
};

class TVLO_EGrundW : public TVLO_PGElement {
  SOBJECT_CLASS(TVLO_EGrundW)
public:
  void Load(TSReader& S) override;
  TVLPG_EGrundwDP DrawParam;
};

class TVLO_EDinCol : public TVLO_PGElement {
  SOBJECT_CLASS(TVLO_EDinCol)
public:
  void Load(TSReader& S) override;
  TVLPG_EDinColDP DrawParam;
};

class TVLO_EProben : public TVLO_PGElement {
  SOBJECT_CLASS(TVLO_EProben)
public:
  void Load(TSReader& S) override;
  TVLPG_EProbenDP DrawParam;
};

class TVLO_ESondi : public TVLO_PGElement {
  SOBJECT_CLASS(TVLO_ESondi)
public:
  void Load(TSReader& S) override;
  TVLPG_ESondiDP DrawParam;
};

class TVLO_EAusbau : public TVLO_PGElement {
  SOBJECT_CLASS(TVLO_EAusbau)
public:
  void Load(TSReader& S) override;
  TVLPG_EAusbauDP DrawParam;
};

// One column of the layer table.
class TVLPG_LTableCol : public TSObject {
  SOBJECT_CLASS(TVLPG_LTableCol)
public:
  void Load(TSReader& S) override;
  QString TextMakro;
  quint8 TrcNumb = 0;
  tagLOGFONTW TXFont;
  quint32 TXFontC = 0;
  quint8 HorAlign = 0;
  quint8 VerAlign = 0;
  qint16 ColWide = 0;
  bool IgnDBBS = false;
  bool RemoveDups = false;
  bool ReplBS = false;
};

class TVLO_ELTable : public TVLO_PGElement {
  SOBJECT_CLASS(TVLO_ELTable)
public:
  void Load(TSReader& S) override;
  TVLPG_LTableParam DrawParam;
};

// The log frame; its group members are the log's columns.
class TVLO_Profil : public TVLO_EGroup {
  SOBJECT_CLASS(TVLO_Profil)
public:
  void Load(TSReader& S) override;
  TVLPG_ProfilDP PGParams;
  std::unique_ptr<TSObject> TheSV;
};

// Registers every record class of this file under its stream number.
void RegisterLogColumnSClasses();
