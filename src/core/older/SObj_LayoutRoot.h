// Older layout root records: the root of an older layout file with its layers,
// page and coordinate system, and the parameters of its cross-section and
// site plan with their object and scene lists. Scene lists are also the roots
// of older scene files. Only read; the graphic document and the scene options
// convert them.
#pragma once

#include "core/older/SObj_LogColumns.h"

#include <memory>
#include <QByteArray>
#include <QString>

// --- Layers

class TVLO_Layer : public TSObject {
  SOBJECT_CLASS(TVLO_Layer)
public:
  void Load(TSReader& S) override;
  bool IsVisible() const { return (Options & 1) != 0; }
  quint8 Number = 0;
  QString Name;
  qint32 Options = 0;
  quint16 ObjCount = 0;
};

// Layers by name, case-sensitive.
class TVLO_Layers : public TSortedByStringColl {
  SOBJECT_CLASS(TVLO_Layers)
public:
  using TSortedByStringColl::TSortedByStringColl;
  QString KeyOf(const TSObject* AItem) const override;
  int Compare(const QString& AKey1, const QString& AKey2) const override;
};

// --- Units and the page and coordinate system

class TVLO_Unit : public TSObject {
  SOBJECT_CLASS(TVLO_Unit)
public:
  void Load(TSReader& S) override;
  double Faktor = 0.0;
  QString ProjectionUnitName;
};

// The order of the unit and object lists: the larger number first.
int CompareDescending(double A, double B);

// Units by factor, the largest first.
class TVLO_Units : public TSortedColl {
  SOBJECT_CLASS(TVLO_Units)
public:
  using TSortedColl::TSortedColl;
  const void* KeyOf(const TSObject* AItem) const override;
  int Compare(const void* const& AKey1, const void* const& AKey2) const override;
};

struct TVL_PrjSysParams {
  qint32 PapX = 0;
  qint32 PapY = 0;
  double WldX = 0.0;
  double WldY = 0.0;
  double WldXS = 0.0;
  double WldYS = 0.0;
  bool ToRight = false;
  bool ToDown = false;
  bool IsOn = false;
};

struct TVL_PageParams {
  quint8 PageFormat = 0;
  quint8 PageOrient = 0;
  qint32 PageFX = 0;
  qint32 PageFY = 0;
};

class TVLO_PrjSystem : public TSObject {
  SOBJECT_CLASS(TVLO_PrjSystem)
public:
  void Load(TSReader& S) override;
  TVL_PrjSysParams PrjParams;
  TVL_PageParams PageParams;
  double DefFaktor = 0.0;
  QString DefUnit;
  std::unique_ptr<TVLO_Units> PosUnits;
  std::unique_ptr<TVLO_Units> SizeUnits;
};

// --- Scenes

class TVLO_SScene : public TSObject {
  SOBJECT_CLASS(TVLO_SScene)
public:
  void Load(TSReader& S) override;
  QString ScName;
  TVL_OType ScType = TVL_OType::GLOT_Null;
  qint16 UsrWide = 0;
  qint16 OffX = 0;
  qint16 OffY = 0;
  TVLPG_EDinColDP DinColP;
  TVLPG_EAusbauDP AusbauP;
  TVLPG_ESondiDP SondiP;
  TVLPG_EProbenDP ProbenP;
  TVLPG_EGrundwDP GrundwP;
  TVLPG_EMSkalaDP MSkalaP;
  TVLBT_TextParam VTextP;
  TVLPG_ESonderDP SonderP;
};

// Frame and grid of a site-plan scene.
struct TVLP_LPRahmDef {
  TVLBT_BaseLineParam RahmLineP;
  QByteArray RahmDraw; // 4 bytes as stored
  TVLBT_BaseLineParam GittLineP;
  QByteArray GittDraw; // 2 bytes as stored
  double GittStep = 0.0;
  tagLOGFONTW TextFontP;
  quint32 TextFontC = 0;
  QByteArray TextDraw; // 2 bytes as stored
  quint8 TextKomma = 0;
};

// The object symbols of a site-plan scene.
struct TVLP_LPSymDef {
  TVLBT_SymbolParam SymbolP;
  quint8 SymType = 0;
  QString SymFld;
  quint8 ColType = 0;
  QString ColFld;
  quint8 WidType = 0;
  QString WidFld;
  qint16 SWide = 0;
  quint8 PenType = 0;
};

class TVLO_PScene : public TSObject {
  SOBJECT_CLASS(TVLO_PScene)
public:
  void Load(TSReader& S) override;
  QString ScName;
  TVL_OType ScType = TVL_OType::GLOT_Null;
  qint16 UsrWide = 0;
  qint16 OffX = 0;
  qint16 OffY = 0;
  TVLP_LPRahmDef LPRahmP;
  TVLP_LPSymDef LPSymP;
  TVLBT_BaseLineParam AnstrichP;
  TVLBT_TextParam VTextP;
  TVLPG_EDinColDP DinColP;
  TVLPG_EAusbauDP AusbauP;
  TVLPG_ESondiDP SondiP;
  TVLPG_EProbenDP ProbenP;
  TVLPG_EGrundwDP GrundwP;
  TVLPG_EMSkalaDP MSkalaP;
};

// The scenes of a section, with their own version header. Inside a scene file
// of its own the scenes' parameter blocks are read under that header's version.
class TVLO_SScenen : public TSObject {
  SOBJECT_CLASS(TVLO_SScenen)
public:
  void Load(TSReader& S) override;
  TVLPG_ScaleP SaveScaleP;
  std::unique_ptr<TColl> SceneList; // TVLO_SScene records
};

// The scenes of a site plan; read as the section's scene list is.
class TVLO_PScenen : public TSObject {
  SOBJECT_CLASS(TVLO_PScenen)
public:
  void Load(TSReader& S) override;
  TVLPG_ScaleP SaveScaleP;
  std::unique_ptr<TColl> SceneList; // TVLO_PScene records
};

// --- Cross-section

// One object of a section.
class TVLO_PSBrg : public TSObject {
  SOBJECT_CLASS(TVLO_PSBrg)
public:
  void Load(TSReader& S) override;
  QString PrjID;
  qint16 LocID = 0;
  double XCoord = 0.0;
  double YCoord = 0.0;
  double XCoordKorr = 0.0;
  double YCoordKorr = 0.0;
  double VIXCoord = 0.0;
  double VIYCoord = 0.0;
  qint16 Abschnitt = 0;
  QString ShortName;
  QString LongName;
  double ZBeg = 0.0;
  double ZEnd = 0.0;
  quint8 PosArt = 0;
  QByteArray ScUse; // 50 bytes as stored
};

// Section objects by x, the largest first.
class TVLO_SchnittBrg : public TSortedColl {
  SOBJECT_CLASS(TVLO_SchnittBrg)
public:
  using TSortedColl::TSortedColl;
  const void* KeyOf(const TSObject* AItem) const override;
  int Compare(const void* const& AKey1, const void* const& AKey2) const override;
};

// One point of the section line.
class TVLO_SLinePoint : public TSObject {
  SOBJECT_CLASS(TVLO_SLinePoint)
public:
  void Load(TSReader& S) override;
  double RX = 0.0;
  double RY = 0.0;
  QString PrjID;
  qint16 LocID = 0;
};

class TVLO_Schnitt : public TSObject {
  SOBJECT_CLASS(TVLO_Schnitt)
public:
  void Load(TSReader& S) override;
  std::unique_ptr<TVLO_SchnittBrg> BrgList;
  std::unique_ptr<TColl> PrjList;
  std::unique_ptr<TColl> SchnittL; // TVLO_SLinePoint records
  std::unique_ptr<TVLO_SScenen> Scenen;
  double Meridian = 0.0;
  TVLPG_ScaleP ScaleP;
  double HorScale = 0.0;
  qint32 PosX = 0;
  qint32 PosY = 0;
  bool KonfPage = false;
  bool KonfPrj = false;
  bool KonfLay = false;
  bool CutNN = false;
  double CutNNValue = 0.0;
  bool Sueden = false;
  QString CalcNNVar;
};

// --- Site plan

// One object of a site plan.
class TVLO_LPBrg : public TSObject {
  SOBJECT_CLASS(TVLO_LPBrg)
public:
  void Load(TSReader& S) override;
  QString PrjID;
  qint16 LocID = 0;
  double XCoord = 0.0;
  double YCoord = 0.0;
  double XCoordKorr = 0.0;
  double YCoordKorr = 0.0;
  QString ShortName;
  QString LongName;
};

// Site-plan objects by x, the largest first.
class TVLO_LPBrgL : public TSortedColl {
  SOBJECT_CLASS(TVLO_LPBrgL)
public:
  using TSortedColl::TSortedColl;
  const void* KeyOf(const TSObject* AItem) const override;
  int Compare(const void* const& AKey1, const void* const& AKey2) const override;
};

class TVLO_Plan : public TSObject {
  SOBJECT_CLASS(TVLO_Plan)
public:
  void Load(TSReader& S) override;
  std::unique_ptr<TVLO_LPBrgL> BrgList;
  std::unique_ptr<TColl> PrjList;
  std::unique_ptr<TVLO_PScenen> Scenen;
  double Meridian = 0.0;
  TVLPG_ScaleP ScaleP;
  bool RoundEcken = false;
  double StepWide = 0.0;
  double MapScale = 0.0;
  qint32 PosX = 0;
  qint32 PosY = 0;
  bool KonfPage = false;
  bool KonfPrj = false;
  bool DPBZIgnLimit = false;
  qint16 DPBZAnWide = 0;
  bool DPBZOver = false;
  bool DPBZCenter = false;
  bool Sueden = false;
};

// --- Layout root

// The root of an older layout file; its items are the element records in
// drawing order. Its header sets the layout version for all it holds.
class TVL_Coll : public TColl {
  SOBJECT_CLASS(TVL_Coll)
public:
  void Load(TSReader& S) override;
  QString LongName;
  quint8 Precision = 0;
  qint16 LListID = 0;
  quint8 LayoutType = 0;
  QByteArray Reserved; // 17 bytes as stored
  // Not stored: the layout is embedded in a picture element.
  bool IsInserted = false;
  quint8 ActLayer = 0;
  std::unique_ptr<TVLO_Layers> GraphLayer;
  std::unique_ptr<TVLO_PrjSystem> PrjSystem;
  std::unique_ptr<TVLO_Schnitt> SchnittParams;
  std::unique_ptr<TVLO_Plan> PlanParams;
  std::unique_ptr<TSObject> AttributeDef;
};

// Registers every record class of this file under its stream number.
void RegisterLayoutRootSClasses();
