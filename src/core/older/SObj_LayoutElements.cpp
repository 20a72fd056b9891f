#include "core/older/SObj_LayoutElements.h"

#include "core/older/SObj_LayoutRoot.h"
#include "core/VorlixStreams.h"

namespace {

// Fill signs of layouts before 0.3 stored no valid transparency.
void MendEarlyTransparency(T3SDSign& ASign) {
  if (LayoutMajorVersion() == 0 && LayoutVersion() < 3) ASign.Transparent = false;
}

} // namespace

TSTMIdf& LayoutIdf() {
  return StmIdf(QStringLiteral("Vorlix20-CADGRF"));
}

quint8 LayoutVersion() {
  return LayoutIdf().STM_LVLo;
}
quint8 LayoutMajorVersion() {
  return LayoutIdf().STM_LVHi;
}

qint32 ReadCoord(TSReader& S) {
  return LayoutVersion() > 9 ? S.ReadInt32() : S.IntB16To32Read();
}

TSRect ReadLayoutRect(TSReader& S) {
  return LayoutVersion() > 9 ? S.Rect32Read() : S.Rect16Read();
}

TLoadedVersionScope::TLoadedVersionScope(TSTMIdf& AIdf)
    : FIdf(AIdf), FHi(AIdf.STM_LVHi), FLo(AIdf.STM_LVLo) {}

TLoadedVersionScope::~TLoadedVersionScope() {
  FIdf.STM_LVHi = FHi;
  FIdf.STM_LVLo = FLo;
}

// ---------------------------------------------------------------------------
// Parameter blocks

void TVLBT_BaseLineParam::Load(TSReader& S) {
  PenInd = S.ReadInt16();
  PenColor = S.ReadWord32();
  PenWidth = S.ReadInt16();
  S.Skip(4);
}

void T3SSign::Load(TSReader& S) {
  SIdx = S.ReadInt16();
  SQu = S.ReadByte();
}

void T3SDSign::Load(TSReader& S) {
  MainSignC = S.ReadByte();
  for (T3SSign& sign : MainSign)
    sign.Load(S);
  NebenSign.Load(S);
  BackColor = S.ReadWord32();
  SignColor = S.ReadWord32();
  Transparent = S.ReadBoolean();
}

void TVLBT_RasterFillParam::Load(TSReader& S) {
  FillSign.Load(S);
  MendEarlyTransparency(FillSign);
  PenInd = S.ReadInt16();
  PenColor = S.ReadWord32();
  PenWidth = S.ReadInt16();
  S.Skip(4);
}

TVLBT_RasterFillParam TVLBT_RasterFillParam::Default() {
  TVLBT_RasterFillParam param;
  param.FillSign.MainSign[0] = {0, 1};
  param.FillSign.MainSignC = 1;
  param.FillSign.BackColor = 0xFFFFFF;
  param.PenInd = 1;
  return param;
}

void TVLBT_BaseFillParam::Load(TSReader& S) {
  SignTab = S.ReadDescriptor();
  FillType = static_cast<TVLBT_FillType>(S.ReadByte());
  FillSign.Load(S);
  MendEarlyTransparency(FillSign);
  SignPenW = S.ReadInt16();
  PenInd = S.ReadInt16();
  PenColor = S.ReadWord32();
  PenWidth = S.ReadInt16();
  S.Skip(4);
}

void TVLBT_SymbolParam::Load(TSReader& S) {
  SymbTab = S.ReadDescriptor();
  SymbNr = S.ReadInt16();
  SymbDraw.Load(S);
  BackMode = S.ReadByte();
  S.Skip(4);
}

TVLBT_SymbolParam TVLBT_SymbolParam::Default() {
  TVLBT_SymbolParam param;
  param.SymbTab = QStringLiteral("VORLDEF");
  param.SymbNr = 1;
  param.SymbDraw = TVLBT_RasterFillParam::Default();
  param.SymbDraw.FillSign.MainSign[0].SIdx = 1;
  return param;
}

void tagLOGFONTW::Load(TSReader& S) {
  lfHeight = S.ReadInt32();
  lfWidth = S.ReadInt32();
  lfEscapement = S.ReadInt32();
  lfOrientation = S.ReadInt32();
  lfWeight = S.ReadInt32();
  lfItalic = S.ReadByte();
  lfUnderline = S.ReadByte();
  lfStrikeOut = S.ReadByte();
  lfCharSet = S.ReadByte();
  lfOutPrecision = S.ReadByte();
  lfClipPrecision = S.ReadByte();
  lfQuality = S.ReadByte();
  lfPitchAndFamily = S.ReadByte();
  lfFaceName = S.ReadString().left(31);
  // The cut must not leave half of a surrogate pair behind.
  if (!lfFaceName.isEmpty() && lfFaceName.back().isHighSurrogate()) lfFaceName.chop(1);
}

tagLOGFONTW tagLOGFONTW::Default() {
  tagLOGFONTW font;
  font.lfHeight = -13;
  font.lfWeight = 400;
  font.lfCharSet = 1;
  font.lfQuality = 2;
  font.lfPitchAndFamily = 2;
  font.lfFaceName = QStringLiteral("Arial");
  return font;
}

void TVLBT_TextParam::Load(TSReader& S) {
  TheText = S.ReadString();
  TheFont.Load(S);
  TextCol = S.ReadWord32();
  TheAlign = S.ReadWord16();
  BackMode = S.ReadByte();
  BackColor = S.ReadWord32();
  TrcNumb = S.ReadByte();
  RandLine.Load(S);
  IgnDBBS = S.ReadBoolean();
  ReplBS = S.ReadBoolean();
  WordBreak = S.ReadBoolean();
  S.Skip(1);
}

void TVLPG_ScaleP::Load(TSReader& S) {
  BSVerScale = S.ReadWord16();
  BSOVerScale = S.ReadWord16();
  BSDrawVon = S.ReadReal();
  BSDrawBis = S.ReadReal();
  BSDrawAuto = S.ReadBoolean();
  BSAutoScale = S.ReadBoolean();
  BSPageScale = S.ReadBoolean();
}

TVLPG_ScaleP TVLPG_ScaleP::Default() {
  TVLPG_ScaleP scale;
  scale.BSDrawAuto = true;
  scale.BSAutoScale = true;
  return scale;
}

void TVLBT_PictParam::Load(TSReader& S) {
  BildType = S.ReadByte();
  try {
    switch (BildType) {
    case 1:
      AnBitmap = S.GetAs<TSBitmap>();
      break;
    case 2: {
      S.Skip(2);
      auto metafile = std::make_unique<TSMetafile>();
      metafile->LoadFromReader(S);
      AnMetafile = std::move(metafile);
      break;
    }
    case 3: {
      // The nested layout's header describes only itself; the rest of the
      // outer file is read under the outer layout's version again.
      TLoadedVersionScope outerVersion(LayoutIdf());
      AnVorlix = S.Get();
      if (auto* layout = dynamic_cast<TVL_Coll*>(AnVorlix.get())) layout->IsInserted = true;
      break;
    }
    case 4: {
      S.Skip(2);
      auto image = std::make_unique<TSJPGImage>();
      image->LoadFromReader(S);
      AnJPG = std::move(image);
      break;
    }
    case 5:
    case 6:
      AnName = S.ReadString();
      break;
    default:
      break;
    }
  } catch (...) {
    if (BildType >= 1 && BildType <= 4) BildType = 0;
    throw;
  }
  Transparent = S.ReadBoolean();
  MonoColor = S.ReadWord32();
  OriXYLen = S.ReadBoolean();
  S.Skip(3);
}

void TVLBT_PictParam::Clear() {
  AnBitmap.reset();
  AnMetafile.reset();
  AnVorlix.reset();
  AnJPG.reset();
  BildType = 0;
}

void TVLPG_VarPictParam::Load(TSReader& S) {
  TheVar = S.ReadString();
  TrcNumb = S.ReadByte();
  TXWhat = static_cast<TWB_WhatText>(S.ReadByte());
  ImageSource = S.ReadByte();
  ImageLayer = S.ReadByte();
  PrintIcon = S.ReadBoolean();
  S.Skip(1);
}

void TVLPG_GRFChartParam::Load(TSReader& S) {
  GRFChartType = TGRFChartType::grf_GGLChart;
  GRFChart = S.Get();
  S.Skip(4);
}

// ---------------------------------------------------------------------------
// Records

void TSBitmap::Load(TSReader& S) {
  FSize = S.ReadInt32();
  const qint64 size = S.CheckedCount(FSize, 1);
  FImage = size == 0 ? QByteArray() : S.ReadBytes(size);
}

void TVLO_EBasis::Load(TSReader& S) {
  Ident = static_cast<TVL_OType>(S.ReadByte());
  XPos = ReadCoord(S);
  YPos = ReadCoord(S);
  RXPos = S.ReadReal();
  RYPos = S.ReadReal();
  ObjAngle = S.ReadInt16();
  GroupRect = ReadLayoutRect(S);
  Selecte = S.ReadBoolean();
  Style = S.ReadWord16();
  Layer = S.ReadByte();
  S.Skip(4);
}

void TVLO_EBaseRectangle::Load(TSReader& S) {
  TVLO_EBasis::Load(S);
  XWide = ReadCoord(S);
  YWide = ReadCoord(S);
  RXWide = S.ReadReal();
  RYWide = S.ReadReal();
  MinXWide = S.ReadInt16();
  MinYWide = S.ReadInt16();
}

void TVLO_EBaseEllipse::Load(TSReader& S) {
  TVLO_EBasis::Load(S);
  XWide = ReadCoord(S);
  YWide = ReadCoord(S);
  RXWide = S.ReadReal();
  RYWide = S.ReadReal();
  MinXWide = ReadCoord(S);
  MinYWide = ReadCoord(S);
}

void TVLO_ERectangle::Load(TSReader& S) {
  TVLO_EBaseRectangle::Load(S);
  DrawParam.Load(S);
}

void TVLO_EEllipse::Load(TSReader& S) {
  TVLO_EBaseEllipse::Load(S);
  DrawParam.Load(S);
}

void TVLO_ECircle::Load(TSReader& S) {
  TVLO_EBasis::Load(S);
  Radius = ReadCoord(S);
  RRadius = S.ReadReal();
  MinRadius = ReadCoord(S);
  DrawParam.Load(S);
}

void TVLO_ESymbol::Load(TSReader& S) {
  TVLO_EBaseEllipse::Load(S);
  DrawParam.Load(S);
}

namespace {

// Attribute records came with layout version 14.
std::unique_ptr<TSObject> ReadAttrDS(TSReader& S) {
  return LayoutVersion() > 13 ? S.Get() : nullptr;
}

} // namespace

void TVLO_ELine::Load(TSReader& S) {
  TVLO_EBaseRectangle::Load(S);
  DrawParam.Load(S);
  AttrDS = ReadAttrDS(S);
}

void TVLO_EPolyPoint::Load(TSReader& S) {
  X = ReadCoord(S);
  Y = ReadCoord(S);
  RX = S.ReadReal();
  RY = S.ReadReal();
}

void TVLO_EPolyline::Load(TSReader& S) {
  TVLO_EBaseRectangle::Load(S);
  DrawParam.Load(S);
  PP = S.GetAs<TColl>();
  AttrDS = ReadAttrDS(S);
}

void TVLO_EText::Load(TSReader& S) {
  TVLO_EBaseRectangle::Load(S);
  TextParam.Load(S);
}

void TVLO_EPicture::Load(TSReader& S) {
  TVLO_EBaseRectangle::Load(S);
  PictParam.Load(S);
}

void TVLO_EVarPict::Load(TSReader& S) {
  TVLO_EPicture::Load(S);
  VarPictParam.Load(S);
}

void TVLO_EGGL::Load(TSReader& S) {
  TVLO_EPicture::Load(S);
  GRFChartParam.Load(S);
}

void TVLO_EGroup::Load(TSReader& S) {
  TVLO_EBaseRectangle::Load(S);
  WantSel = S.ReadBoolean();
  OriMinXWide = ReadCoord(S);
  OriMinYWide = ReadCoord(S);
  TheObjects = S.GetAs<TColl>();
}

void TVLO_PGElement::Load(TSReader& S) {
  TVLO_EBaseRectangle::Load(S);
  FirstPSet = S.ReadBoolean();
  InnRect = ReadLayoutRect(S);
  GOKBeg = ReadCoord(S);
}

// ---------------------------------------------------------------------------

void RegisterLayoutElementSClasses() {
  RegisterSClass<TSBitmap>(1559);
  RegisterSClass<TVLO_EBasis>(3010);
  RegisterSClass<TVLO_EBaseRectangle>(3011);
  RegisterSClass<TVLO_ERectangle>(3012);
  RegisterSClass<TVLO_EEllipse>(3013);
  RegisterSClass<TVLO_ECircle>(3014);
  RegisterSClass<TVLO_ELine>(3015);
  RegisterSClass<TVLO_EPolyPoint>(3016);
  RegisterSClass<TVLO_EPolyline>(3017);
  RegisterSClass<TVLO_EText>(3018);
  RegisterSClass<TVLO_EPicture>(3019);
  RegisterSClass<TVLO_ESymbol>(3020);
  RegisterSClass<TVLO_GroupElements>(3030);
  RegisterSClass<TVLO_EGroup>(3031);
  RegisterSClass<TVLO_Rectangle>(3032);
  RegisterSClass<TVLO_Ellipse>(3033);
  RegisterSClass<TVLO_Circle>(3034);
  RegisterSClass<TVLO_Line>(3035);
  RegisterSClass<TVLO_PolyLine>(3036);
  RegisterSClass<TVLO_Text>(3037);
  RegisterSClass<TVLO_Picture>(3038);
  RegisterSClass<TVLO_Symbol>(3039);
  RegisterSClass<TVLO_PGElement>(3050);
  RegisterSClass<TVLO_DinCol>(3052);
  RegisterSClass<TVLO_Ausbau>(3055);
  RegisterSClass<TVLO_Proben>(3057);
  RegisterSClass<TVLO_ESCText>(3058);
  RegisterSClass<TVLO_SCText>(3059);
  RegisterSClass<TVLO_MSkala>(3061);
  RegisterSClass<TVLO_Grundw>(3063);
  RegisterSClass<TVLO_Sondi>(3065);
  RegisterSClass<TVLO_Sonder>(3067);
  RegisterSClass<TVLO_EVarPict>(3068);
  RegisterSClass<TVLO_VarPict>(3069);
  RegisterSClass<TVLO_EGGL>(3070);
  RegisterSClass<TVLO_GGL>(3071);
  RegisterSClass<TVLO_LTable>(3074);
}
