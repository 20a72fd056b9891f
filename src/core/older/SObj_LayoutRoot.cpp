#include "core/older/SObj_LayoutRoot.h"

#include "core/VorlixStreams.h"
#include "graphics/VorlixOlderLayoutFiles.h"

namespace {

// A scene list: its header, then its scenes. Read from a scene file of its
// own, the scenes' parameter blocks follow that file's version, so the layout
// version is replaced by it until the list is read.
void LoadSceneList(TSReader& S, const QString& AIdentity, TVLPG_ScaleP& ASaveScaleP,
                   std::unique_ptr<TColl>& ASceneList) {
  TSTMIdf& sceneIdf = StmIdf(AIdentity);
  S.ReadIdentityHeader(sceneIdf);
  std::unique_ptr<TLoadedVersionScope> layoutVersion;
  if (SceneFileReading) {
    TSTMIdf& layoutIdf = LayoutIdf();
    layoutVersion = std::make_unique<TLoadedVersionScope>(layoutIdf);
    layoutIdf.STM_LVHi = sceneIdf.STM_LVHi;
    layoutIdf.STM_LVLo = sceneIdf.STM_LVLo;
  }
  ASaveScaleP.Load(S);
  ASceneList = S.GetAs<TColl>();
}

quint8 SectionSceneVersion() {
  return StmIdf(QStringLiteral("Vorlix20-SSCENE")).STM_LVLo;
}

bool IsMajorVersion0Above(quint8 AVersion) {
  return LayoutMajorVersion() == 0 && LayoutVersion() > AVersion;
}

// A nil record (which a stored list may hold) keys as 0, so that searches
// over a loaded list never follow it.
template <class T> const void* DoubleKeyOf(const TSObject* AItem, double T::*AField) {
  static const double none = 0;
  const auto* item = dynamic_cast<const T*>(AItem);
  return item ? &(item->*AField) : &none;
}

int CompareDoubleKeys(const void* AKey1, const void* AKey2) {
  return CompareDescending(*static_cast<const double*>(AKey1), *static_cast<const double*>(AKey2));
}

} // namespace

int CompareDescending(double A, double B) {
  if (A > B) return -1;
  if (A < B) return 1;
  return 0;
}

// ---------------------------------------------------------------------------
// Layers, units, page and coordinate system

void TVLO_Layer::Load(TSReader& S) {
  Number = S.ReadByte();
  Name = S.ReadString();
  Options = S.ReadInt32();
  ObjCount = S.ReadWord16();
}

QString TVLO_Layers::KeyOf(const TSObject* AItem) const {
  const auto* layer = dynamic_cast<const TVLO_Layer*>(AItem);
  return layer ? layer->Name : QString();
}

int TVLO_Layers::Compare(const QString& AKey1, const QString& AKey2) const {
  return QString::compare(AKey1, AKey2, Qt::CaseSensitive);
}

void TVLO_Unit::Load(TSReader& S) {
  Faktor = S.ReadReal();
  ProjectionUnitName = S.ReadString();
}

const void* TVLO_Units::KeyOf(const TSObject* AItem) const {
  return DoubleKeyOf(AItem, &TVLO_Unit::Faktor);
}

int TVLO_Units::Compare(const void* const& AKey1, const void* const& AKey2) const {
  return CompareDoubleKeys(AKey1, AKey2);
}

void TVLO_PrjSystem::Load(TSReader& S) {
  PrjParams.PapX = ReadCoord(S);
  PrjParams.PapY = ReadCoord(S);
  PrjParams.WldX = S.ReadDouble();
  PrjParams.WldY = S.ReadDouble();
  PrjParams.WldXS = S.ReadDouble();
  PrjParams.WldYS = S.ReadDouble();
  PrjParams.ToRight = S.ReadBoolean();
  PrjParams.ToDown = S.ReadBoolean();
  PrjParams.IsOn = S.ReadBoolean();
  PageParams.PageFormat = S.ReadByte();
  PageParams.PageOrient = S.ReadByte();
  PageParams.PageFX = ReadCoord(S);
  PageParams.PageFY = ReadCoord(S);
  DefFaktor = S.ReadReal();
  DefUnit = S.ReadString();
  PosUnits = S.GetAs<TVLO_Units>();
  SizeUnits = S.GetAs<TVLO_Units>();
}

// ---------------------------------------------------------------------------
// Scenes

void TVLO_SScene::Load(TSReader& S) {
  ScName = S.ReadString();
  ScType = static_cast<TVL_OType>(S.ReadByte());
  UsrWide = S.ReadInt16();
  OffX = S.ReadInt16();
  OffY = S.ReadInt16();
  DinColP.Load(S);
  AusbauP.Load(S);
  SondiP.Load(S);
  ProbenP.Load(S);
  GrundwP.Load(S);
  MSkalaP.Load(S);
  VTextP.Load(S);
  S.Skip(16);
  // The special-sign column came with section scene version 5.
  if (SectionSceneVersion() > 4)
    SonderP.Load(S);
  else
    SonderP = TVLPG_ESonderDP::Default();
}

void TVLO_PScene::Load(TSReader& S) {
  ScName = S.ReadString();
  ScType = static_cast<TVL_OType>(S.ReadByte());
  UsrWide = S.ReadInt16();
  OffX = S.ReadInt16();
  OffY = S.ReadInt16();
  LPRahmP.RahmLineP.Load(S);
  LPRahmP.RahmDraw = S.ReadBytes(4);
  LPRahmP.GittLineP.Load(S);
  LPRahmP.GittDraw = S.ReadBytes(2);
  LPRahmP.GittStep = S.ReadReal();
  LPRahmP.TextFontP.Load(S);
  LPRahmP.TextFontC = S.ReadWord32();
  LPRahmP.TextDraw = S.ReadBytes(2);
  LPRahmP.TextKomma = S.ReadByte();
  LPSymP.SymbolP.Load(S);
  LPSymP.SymType = S.ReadByte();
  LPSymP.SymFld = S.ReadString();
  LPSymP.ColType = S.ReadByte();
  LPSymP.ColFld = S.ReadString();
  LPSymP.WidType = S.ReadByte();
  LPSymP.WidFld = S.ReadString();
  LPSymP.SWide = S.ReadInt16();
  LPSymP.PenType = S.ReadByte();
  AnstrichP.Load(S);
  VTextP.Load(S);
  DinColP.Load(S);
  AusbauP.Load(S);
  SondiP.Load(S);
  ProbenP.Load(S);
  GrundwP.Load(S);
  MSkalaP.Load(S);
  S.Skip(16);
}

void TVLO_SScenen::Load(TSReader& S) {
  LoadSceneList(S, QStringLiteral("Vorlix20-SSCENE"), SaveScaleP, SceneList);
}

void TVLO_PScenen::Load(TSReader& S) {
  LoadSceneList(S, QStringLiteral("Vorlix20-PSCENE"), SaveScaleP, SceneList);
}

// ---------------------------------------------------------------------------
// Cross-section

void TVLO_PSBrg::Load(TSReader& S) {
  PrjID = S.ReadString6();
  LocID = S.ReadInt16();
  XCoord = S.ReadDouble();
  YCoord = S.ReadDouble();
  XCoordKorr = S.ReadDouble();
  YCoordKorr = S.ReadDouble();
  VIXCoord = S.ReadReal();
  VIYCoord = S.ReadReal();
  Abschnitt = S.ReadInt16();
  ShortName = S.ReadString();
  LongName = S.ReadString();
  ZBeg = S.ReadReal();
  ZEnd = S.ReadReal();
  PosArt = S.ReadByte();
  ScUse = S.ReadBytes(50);
}

const void* TVLO_SchnittBrg::KeyOf(const TSObject* AItem) const {
  return DoubleKeyOf(AItem, &TVLO_PSBrg::XCoord);
}

int TVLO_SchnittBrg::Compare(const void* const& AKey1, const void* const& AKey2) const {
  return CompareDoubleKeys(AKey1, AKey2);
}

void TVLO_SLinePoint::Load(TSReader& S) {
  RX = S.ReadDouble();
  RY = S.ReadDouble();
  PrjID = S.ReadString6();
  LocID = S.ReadInt16();
}

void TVLO_Schnitt::Load(TSReader& S) {
  BrgList = S.GetAs<TVLO_SchnittBrg>();
  PrjList = S.GetAs<TColl>();
  SchnittL = S.GetAs<TColl>();
  Scenen = S.GetAs<TVLO_SScenen>();
  Meridian = S.ReadDouble();
  ScaleP.Load(S);
  HorScale = S.ReadReal();
  PosX = ReadCoord(S);
  PosY = ReadCoord(S);
  KonfPage = S.ReadBoolean();
  KonfPrj = S.ReadBoolean();
  KonfLay = S.ReadBoolean();
  // Later major versions end here.
  if (IsMajorVersion0Above(8)) {
    CutNN = S.ReadBoolean();
    CutNNValue = S.ReadReal();
    Sueden = S.ReadBoolean();
  } else {
    CutNN = false;
    CutNNValue = 0.0;
    Sueden = false;
  }
  CalcNNVar = IsMajorVersion0Above(10) ? S.ReadString() : QString();
}

// ---------------------------------------------------------------------------
// Site plan

void TVLO_LPBrg::Load(TSReader& S) {
  PrjID = S.ReadString6();
  LocID = S.ReadInt16();
  XCoord = S.ReadDouble();
  YCoord = S.ReadDouble();
  XCoordKorr = S.ReadDouble();
  YCoordKorr = S.ReadDouble();
  ShortName = S.ReadString();
  LongName = S.ReadString();
}

const void* TVLO_LPBrgL::KeyOf(const TSObject* AItem) const {
  return DoubleKeyOf(AItem, &TVLO_LPBrg::XCoord);
}

int TVLO_LPBrgL::Compare(const void* const& AKey1, const void* const& AKey2) const {
  return CompareDoubleKeys(AKey1, AKey2);
}

void TVLO_Plan::Load(TSReader& S) {
  BrgList = S.GetAs<TVLO_LPBrgL>();
  PrjList = S.GetAs<TColl>();
  Scenen = S.GetAs<TVLO_PScenen>();
  Meridian = S.ReadDouble();
  ScaleP.Load(S);
  RoundEcken = S.ReadBoolean();
  StepWide = S.ReadReal();
  MapScale = S.ReadReal();
  PosX = ReadCoord(S);
  PosY = ReadCoord(S);
  KonfPage = S.ReadBoolean();
  KonfPrj = S.ReadBoolean();
  DPBZAnWide = S.ReadInt16();
  DPBZIgnLimit = S.ReadBoolean();
  DPBZOver = S.ReadBoolean();
  DPBZCenter = S.ReadBoolean();
  Sueden = IsMajorVersion0Above(8) ? S.ReadBoolean() : false;
}

// ---------------------------------------------------------------------------
// Layout root

void TVL_Coll::Load(TSReader& S) {
  S.ReadIdentityHeader(LayoutIdf());
  Precision = S.ReadByte();
  LListID = S.ReadInt16();
  LayoutType = S.ReadByte();
  Reserved = S.ReadBytes(17);
  TColl::Load(S);
  LongName = S.ReadString();
  ActLayer = S.ReadByte();
  GraphLayer = S.GetAs<TVLO_Layers>();
  PrjSystem = S.GetAs<TVLO_PrjSystem>();
  // Sections came with layout version 2, site plans with 4, attributes with 14.
  SchnittParams = LayoutVersion() > 1 ? S.GetAs<TVLO_Schnitt>() : std::make_unique<TVLO_Schnitt>();
  PlanParams = LayoutVersion() > 3 ? S.GetAs<TVLO_Plan>() : std::make_unique<TVLO_Plan>();
  AttributeDef = LayoutVersion() > 13 ? S.Get() : nullptr;
}

// ---------------------------------------------------------------------------

void RegisterLayoutRootSClasses() {
  RegisterSClass<TVL_Coll>(3000);
  RegisterSClass<TVLO_Layer>(3001);
  RegisterSClass<TVLO_Layers>(3002);
  RegisterSClass<TVLO_PrjSystem>(3003);
  RegisterSClass<TVLO_Unit>(3004);
  RegisterSClass<TVLO_Units>(3005);
  RegisterSClass<TVLO_SScene>(3100);
  RegisterSClass<TVLO_SScenen>(3101);
  RegisterSClass<TVLO_PSBrg>(3102);
  RegisterSClass<TVLO_SchnittBrg>(3103);
  RegisterSClass<TVLO_SLinePoint>(3104);
  RegisterSClass<TVLO_Schnitt>(3105);
  RegisterSClass<TVLO_LPBrg>(3106);
  RegisterSClass<TVLO_LPBrgL>(3107);
  RegisterSClass<TVLO_PScene>(3108);
  RegisterSClass<TVLO_PScenen>(3109);
  RegisterSClass<TVLO_Plan>(3110);
}
