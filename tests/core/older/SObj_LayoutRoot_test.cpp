// Older layout root, section and site-plan records, and the reading of older
// layout and scene files with the state they change and put back.
#include "core/older/SObj_LayoutRoot.h"

#include "core/VorlixStreams.h"
#include "graphics/VorlixOlderLayoutFiles.h"
#include "SObj_LayoutTestBytes.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

using namespace layoutbytes;

namespace {

const QString BadBlock = QStringLiteral("The file has an internal error (bad block).");

void RegisterLayoutRootRecords() {
  static const bool done = [] {
    if (!FindSClass(50)) RegisterSClass<TColl>(50);
    if (!FindSClass(3010)) RegisterLayoutElementSClasses();
    if (!FindSClass(2100)) RegisterInvTypeSClasses();
    if (!FindSClass(3051)) RegisterLogColumnSClasses();
    if (!FindSClass(3000)) RegisterLayoutRootSClasses();
    return true;
  }();
  (void)done;
}

quint8 SceneVersion(const char* AIdentity) {
  return StmIdf(QString::fromLatin1(AIdentity)).STM_LVLo;
}

// --- Fixtures of the records; widths follow the layout version in force.

TSObjBytes& Layer(TSObjBytes& B, quint8 ANumber, const QString& AName, qint32 AOptions) {
  B.Rec(3001).U8(ANumber);
  Txt(B, AName);
  return B.I32(AOptions).U16(ANumber * 10);
}

TSObjBytes& Unit(TSObjBytes& B, double AFaktor, const QString& AName) {
  B.Rec(3004);
  Real(B, AFaktor);
  return Txt(B, AName);
}

TSObjBytes& PrjSystem(TSObjBytes& B) {
  B.Rec(3003);
  Coord(B, 1000);
  Coord(B, -1000);
  B.F64(3500000.5).F64(5800000.25).F64(0.001).F64(0.002).Bool(true).Bool(false).Bool(true);
  B.U8(4).U8(1);
  Coord(B, 2100);
  Coord(B, 2970);
  Real(B, 0.5);
  Txt(B, QStringLiteral("mm"));
  B.Rec(3005).I32(2);
  Unit(B, 0.001, QStringLiteral("m"));
  Unit(B, 1.0, QStringLiteral("km"));
  B.U8(0);
  return B.Rec(3005).I32(0).U8(1);
}

TSObjBytes& SectionObject(TSObjBytes& B, double AX, const QString& AShortName) {
  B.Rec(3102).ShortStr("P00001", 6).I16(12).F64(AX).F64(2.0).F64(AX + 0.5).F64(2.5);
  Real(B, 3.0);
  Real(B, 4.0);
  B.I16(2);
  Txt(B, AShortName);
  Txt(B, AShortName + QStringLiteral(" long"));
  Real(B, 0.5);
  Real(B, 30.0);
  return B.U8(1).Bytes(QByteArray(50, '\x5A'));
}

// A section scene, stored with the special-sign column when AWithSonder.
TSObjBytes& SectionScene(TSObjBytes& B, const QString& AName, bool AWithSonder) {
  B.Rec(3100);
  Txt(B, AName);
  B.U8(29).I16(40).I16(-3).I16(4);
  DinColDP(B, 1);
  AusbauDP(B, QStringLiteral("T"));
  SondiDP(B, 5, 0, 1, 1);
  ProbenDP(B, 9, 1);
  GrundwDP(B);
  MSkalaDP(B, 1.0);
  TextBlock(B, QStringLiteral("var"));
  Zeros(B, 16);
  if (AWithSonder) SonderDP(B);
  return B;
}

TSObjBytes& SectionScenes(TSObjBytes& B, quint8 AHi, quint8 ALo, int AScenes, bool AWithSonder) {
  B.Rec(3101).Header("Vorlix20-SSCENE", AHi, ALo);
  Scale(B, 250, 1.0);
  B.Rec(50).I32(AScenes);
  for (int i = 0; i < AScenes; ++i)
    SectionScene(B, QStringLiteral("Scene%1").arg(i), AWithSonder);
  return B;
}

TSObjBytes& Section(TSObjBytes& B) {
  B.Rec(3105);
  B.Rec(3103).I32(2);
  SectionObject(B, 20.0, QStringLiteral("B2"));
  SectionObject(B, 10.0, QStringLiteral("B1"));
  B.U8(0);
  B.Rec(50).I32(0);
  B.Rec(50).I32(1).Rec(3104).F64(1.5).F64(2.5).ShortStr("P00001", 6).I16(7);
  SectionScenes(B, 0, 18, 0, true);
  B.F64(9.0);
  Scale(B, 500, 2.0);
  Real(B, 0.25);
  Coord(B, 150);
  Coord(B, 250);
  B.Bool(true).Bool(false).Bool(true);
  const bool major0 = LayoutMajorVersion() == 0;
  if (major0 && LayoutVersion() > 8) {
    B.Bool(true);
    Real(B, 100.5);
    B.Bool(true);
  }
  if (major0 && LayoutVersion() > 10) Txt(B, QStringLiteral("NN"));
  return B;
}

TSObjBytes& PlanObject(TSObjBytes& B, double AX) {
  B.Rec(3106).ShortStr("P00002", 6).I16(static_cast<qint16>(AX));
  B.F64(AX).F64(5.0).F64(AX + 1).F64(6.0);
  Txt(B, QStringLiteral("S%1").arg(AX));
  return Txt(B, QStringLiteral("L%1").arg(AX));
}

TSObjBytes& SitePlanScene(TSObjBytes& B, const QString& AName) {
  B.Rec(3108);
  Txt(B, AName);
  B.U8(52).I16(30).I16(1).I16(2);
  Line(B, 1, 0x41, 1);
  B.Bytes(QByteArray::fromHex("01020304"));
  Line(B, 2, 0x42, 2);
  B.Bytes(QByteArray::fromHex("0506"));
  Real(B, 100.0);
  Font(B, -9, QStringLiteral("Frame"));
  B.U32(0x43).Bytes(QByteArray::fromHex("0708")).U8(2);
  Symbol(B, "PSYM", 3);
  B.U8(1);
  Txt(B, QStringLiteral("SYMF"));
  B.U8(2);
  Txt(B, QStringLiteral("COLF"));
  B.U8(3);
  Txt(B, QStringLiteral("WIDF"));
  B.I16(6).U8(4);
  Line(B, 3, 0x44, 3);
  TextBlock(B, QStringLiteral("plan"));
  DinColDP(B, 1);
  AusbauDP(B, QStringLiteral("P"));
  SondiDP(B, 5, 0, 1, 1);
  ProbenDP(B, 9, 1);
  GrundwDP(B);
  MSkalaDP(B, 3.0);
  return Zeros(B, 16);
}

TSObjBytes& SitePlanScenes(TSObjBytes& B, quint8 AHi, quint8 ALo, int AScenes) {
  B.Rec(3109).Header("Vorlix20-PSCENE", AHi, ALo);
  Scale(B, 1000, 0.0);
  B.Rec(50).I32(AScenes);
  for (int i = 0; i < AScenes; ++i)
    SitePlanScene(B, QStringLiteral("Plan%1").arg(i));
  return B;
}

TSObjBytes& Plan(TSObjBytes& B) {
  B.Rec(3110);
  B.Rec(3107).I32(3);
  PlanObject(B, 10.0);
  PlanObject(B, 30.0);
  PlanObject(B, 10.0);
  B.U8(1);
  B.Rec(50).I32(0);
  SitePlanScenes(B, 0, 18, 1);
  B.F64(6.0);
  Scale(B, 2500, 0.0);
  B.Bool(true);
  Real(B, 50.0);
  Real(B, 2500.0);
  Coord(B, 11);
  Coord(B, 22);
  B.Bool(false).Bool(true).I16(17).Bool(true).Bool(false).Bool(true);
  if (LayoutMajorVersion() == 0 && LayoutVersion() > 8) B.Bool(true);
  return B;
}

// A layout root of the version in force, holding one polygon point as its item.
TSObjBytes& Root(TSObjBytes& B, quint16 AAttributeRecord = 50) {
  B.Rec(3000).Header("Vorlix20-CADGRF", LayoutMajorVersion(), LayoutVersion());
  B.U8(3).I16(-7).U8(2).Bytes(QByteArray(17, '\x11'));
  B.I32(1).Rec(3016);
  Coord(B, 300);
  Coord(B, 400);
  Real(B, 3.0);
  Real(B, 4.0);
  Txt(B, QStringLiteral("Layout"));
  B.U8(2);
  B.Rec(3002).I32(2);
  Layer(B, 1, QStringLiteral("b"), 1);
  Layer(B, 2, QStringLiteral("a"), 2);
  B.U8(0);
  PrjSystem(B);
  if (LayoutVersion() > 1) Section(B);
  if (LayoutVersion() > 3) Plan(B);
  if (LayoutVersion() > 13) {
    B.Rec(AAttributeRecord);
    if (AAttributeRecord != 0) B.I32(0);
  }
  return B;
}

class LayoutRoot : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterLayoutRootRecords();
    ResetLayoutVersions();
  }
  void TearDown() override {
    ResetLayoutVersions();
    EXPECT_FALSE(SceneFileReading);
    EXPECT_EQ(StreamStringMode, 3);
  }

  template <class T> std::unique_ptr<T> Read(const QByteArray& ABytes) {
    TVorlixStream stream(ABytes);
    TSReader reader(stream);
    std::unique_ptr<T> record = reader.GetAs<T>();
    EXPECT_EQ(stream.Position(), stream.Size()) << "bytes left after the record";
    return record;
  }
};

} // namespace

TEST_F(LayoutRoot, RootReadsAllItsPartsAndSetsTheLayoutVersion) {
  SetLayoutVersion(0, 14);
  TSObjBytes b;
  Root(b);
  SetLayoutVersion(0, 3); // the root's header replaces whatever was in force
  const auto root = Read<TVL_Coll>(b);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(LayoutMajorVersion(), 0);
  EXPECT_EQ(LayoutVersion(), 14);
  EXPECT_EQ(root->Precision, 3);
  EXPECT_EQ(root->LListID, -7);
  EXPECT_EQ(root->LayoutType, 2);
  EXPECT_EQ(root->Reserved, QByteArray(17, '\x11'));
  EXPECT_FALSE(root->IsInserted);
  EXPECT_EQ(root->LongName, "Layout");
  EXPECT_EQ(root->ActLayer, 2);
  ASSERT_EQ(root->Count(), 1);
  const auto* point = root->AtAs<TVLO_EPolyPoint>(0);
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->X, 300);
  EXPECT_EQ(point->RY, 4.0);

  // Layers keep their stored order.
  ASSERT_NE(root->GraphLayer, nullptr);
  ASSERT_EQ(root->GraphLayer->Count(), 2);
  const auto* layer = root->GraphLayer->AtAs<TVLO_Layer>(0);
  EXPECT_EQ(layer->Number, 1);
  EXPECT_EQ(layer->Name, "b");
  EXPECT_EQ(layer->ObjCount, 10);
  EXPECT_TRUE(layer->IsVisible());
  EXPECT_FALSE(root->GraphLayer->AtAs<TVLO_Layer>(1)->IsVisible()); // options 2: bit 0 clear

  ASSERT_NE(root->PrjSystem, nullptr);
  const TVLO_PrjSystem& prj = *root->PrjSystem;
  EXPECT_EQ(prj.PrjParams.PapX, 1000);
  EXPECT_EQ(prj.PrjParams.PapY, -1000);
  EXPECT_EQ(prj.PrjParams.WldX, 3500000.5);
  EXPECT_EQ(prj.PrjParams.WldY, 5800000.25);
  EXPECT_EQ(prj.PrjParams.WldXS, 0.001);
  EXPECT_EQ(prj.PrjParams.WldYS, 0.002);
  EXPECT_TRUE(prj.PrjParams.ToRight);
  EXPECT_FALSE(prj.PrjParams.ToDown);
  EXPECT_TRUE(prj.PrjParams.IsOn);
  EXPECT_EQ(prj.PageParams.PageFormat, 4);
  EXPECT_EQ(prj.PageParams.PageOrient, 1);
  EXPECT_EQ(prj.PageParams.PageFX, 2100);
  EXPECT_EQ(prj.PageParams.PageFY, 2970);
  EXPECT_EQ(prj.DefFaktor, 0.5);
  EXPECT_EQ(prj.DefUnit, "mm");
  ASSERT_EQ(prj.PosUnits->Count(), 2);
  EXPECT_EQ(prj.PosUnits->AtAs<TVLO_Unit>(1)->ProjectionUnitName, "km");
  EXPECT_EQ(prj.PosUnits->AtAs<TVLO_Unit>(0)->Faktor, 0.001);
  EXPECT_FALSE(prj.PosUnits->AllowDups());
  EXPECT_EQ(prj.SizeUnits->Count(), 0);
  EXPECT_TRUE(prj.SizeUnits->AllowDups());

  ASSERT_NE(root->SchnittParams, nullptr);
  EXPECT_EQ(root->SchnittParams->BrgList->Count(), 2);
  ASSERT_NE(root->PlanParams, nullptr);
  EXPECT_EQ(root->PlanParams->BrgList->Count(), 3);
  ASSERT_NE(root->AttributeDef, nullptr);
  EXPECT_EQ(root->AttributeDef->ClassName(), "TColl");
}

TEST_F(LayoutRoot, OlderVersionsLackSectionPlanOrAttributes) {
  const struct {
    quint8 Version;
    bool Section, Plan;
  } cases[] = {{1, false, false}, {2, true, false}, {4, true, true}, {13, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Version));
    SetLayoutVersion(0, c.Version);
    TSObjBytes b;
    Root(b);
    const auto root = Read<TVL_Coll>(b);
    ASSERT_NE(root, nullptr);
    // Parts that the version did not store exist empty.
    ASSERT_NE(root->SchnittParams, nullptr);
    ASSERT_NE(root->PlanParams, nullptr);
    EXPECT_EQ(root->SchnittParams->BrgList != nullptr, c.Section);
    EXPECT_EQ(root->SchnittParams->Meridian, c.Section ? 9.0 : 0.0);
    EXPECT_EQ(root->PlanParams->BrgList != nullptr, c.Plan);
    EXPECT_EQ(root->PlanParams->Scenen != nullptr, c.Plan);
    EXPECT_EQ(root->AttributeDef, nullptr);
  }
  // From version 14 on a class number is stored, and 0 stands for none.
  SetLayoutVersion(0, 14);
  TSObjBytes b;
  Root(b, 0);
  const auto root = Read<TVL_Coll>(b);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->AttributeDef, nullptr);
}

TEST_F(LayoutRoot, SectionEndsByMajorVersionAndVersion) {
  const struct {
    quint8 Major, Version;
    bool Cut, CalcNN;
  } cases[] = {
      {1, 12, false, false}, {0, 8, false, false}, {0, 9, true, false}, {0, 11, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Major) << "." << int(c.Version));
    SetLayoutVersion(c.Major, c.Version);
    TSObjBytes b;
    Section(b);
    const auto section = Read<TVLO_Schnitt>(b);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->CutNN, c.Cut);
    EXPECT_EQ(section->CutNNValue, c.Cut ? 100.5 : 0.0);
    EXPECT_EQ(section->Sueden, c.Cut);
    EXPECT_EQ(section->CalcNNVar, c.CalcNN ? "NN" : "");
    // The fields every version holds.
    EXPECT_EQ(section->Meridian, 9.0);
    EXPECT_EQ(section->ScaleP.BSVerScale, 500);
    EXPECT_EQ(section->ScaleP.BSDrawVon, 2.0);
    EXPECT_EQ(section->HorScale, 0.25);
    EXPECT_EQ(section->PosX, 150);
    EXPECT_EQ(section->PosY, 250);
    EXPECT_TRUE(section->KonfPage);
    EXPECT_FALSE(section->KonfPrj);
    EXPECT_TRUE(section->KonfLay);
    ASSERT_NE(section->PrjList, nullptr);
    ASSERT_NE(section->Scenen, nullptr);
    ASSERT_EQ(section->SchnittL->Count(), 1);
    const auto* point = section->SchnittL->AtAs<TVLO_SLinePoint>(0);
    EXPECT_EQ(point->RX, 1.5);
    EXPECT_EQ(point->RY, 2.5);
    EXPECT_EQ(point->PrjID, "P00001");
    EXPECT_EQ(point->LocID, 7);
  }
}

TEST_F(LayoutRoot, SectionObjectFields) {
  TSObjBytes b;
  SectionObject(b, 20.0, QStringLiteral("B2"));
  const auto object = Read<TVLO_PSBrg>(b);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->PrjID, "P00001");
  EXPECT_EQ(object->LocID, 12);
  EXPECT_EQ(object->XCoord, 20.0);
  EXPECT_EQ(object->YCoord, 2.0);
  EXPECT_EQ(object->XCoordKorr, 20.5);
  EXPECT_EQ(object->YCoordKorr, 2.5);
  EXPECT_EQ(object->VIXCoord, 3.0);
  EXPECT_EQ(object->VIYCoord, 4.0);
  EXPECT_EQ(object->Abschnitt, 2);
  EXPECT_EQ(object->ShortName, "B2");
  EXPECT_EQ(object->LongName, "B2 long");
  EXPECT_EQ(object->ZBeg, 0.5);
  EXPECT_EQ(object->ZEnd, 30.0);
  EXPECT_EQ(object->PosArt, 1);
  EXPECT_EQ(object->ScUse, QByteArray(50, '\x5A'));
}

TEST_F(LayoutRoot, SitePlanFieldsAndTheSouthFlagOfVersion9) {
  for (quint8 version : {8, 9}) {
    SCOPED_TRACE(int(version));
    SetLayoutVersion(0, version);
    TSObjBytes b;
    Plan(b);
    const auto plan = Read<TVLO_Plan>(b);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->Sueden, version > 8);
    EXPECT_EQ(plan->Meridian, 6.0);
    EXPECT_EQ(plan->ScaleP.BSVerScale, 2500);
    EXPECT_TRUE(plan->RoundEcken);
    EXPECT_EQ(plan->StepWide, 50.0);
    EXPECT_EQ(plan->MapScale, 2500.0);
    EXPECT_EQ(plan->PosX, 11);
    EXPECT_EQ(plan->PosY, 22);
    EXPECT_FALSE(plan->KonfPage);
    EXPECT_TRUE(plan->KonfPrj);
    EXPECT_EQ(plan->DPBZAnWide, 17); // stored before the limit flag
    EXPECT_TRUE(plan->DPBZIgnLimit);
    EXPECT_FALSE(plan->DPBZOver);
    EXPECT_TRUE(plan->DPBZCenter);
    ASSERT_NE(plan->PrjList, nullptr);
    ASSERT_NE(plan->Scenen, nullptr);
    ASSERT_EQ(plan->Scenen->SceneList->Count(), 1);
    // A list read from the stream keeps the stored order and duplicates flag.
    ASSERT_EQ(plan->BrgList->Count(), 3);
    EXPECT_TRUE(plan->BrgList->AllowDups());
    const auto* first = plan->BrgList->AtAs<TVLO_LPBrg>(0);
    EXPECT_EQ(first->XCoord, 10.0);
    EXPECT_EQ(plan->BrgList->AtAs<TVLO_LPBrg>(1)->XCoord, 30.0);
    EXPECT_EQ(first->PrjID, "P00002");
    EXPECT_EQ(first->LocID, 10);
    EXPECT_EQ(first->YCoord, 5.0);
    EXPECT_EQ(first->XCoordKorr, 11.0);
    EXPECT_EQ(first->YCoordKorr, 6.0);
    EXPECT_EQ(first->ShortName, "S10");
    EXPECT_EQ(first->LongName, "L10");
  }
}

TEST_F(LayoutRoot, SortedListsPutTheLargerNumberFirst) {
  TVLO_LPBrgL plan;
  for (double x : {10.0, 30.0, 20.0}) {
    auto object = std::make_unique<TVLO_LPBrg>();
    object->XCoord = x;
    EXPECT_TRUE(plan.Insert(std::move(object)));
  }
  ASSERT_EQ(plan.Count(), 3);
  EXPECT_EQ(plan.AtAs<TVLO_LPBrg>(0)->XCoord, 30.0);
  EXPECT_EQ(plan.AtAs<TVLO_LPBrg>(1)->XCoord, 20.0);
  EXPECT_EQ(plan.AtAs<TVLO_LPBrg>(2)->XCoord, 10.0);
  auto equal = std::make_unique<TVLO_LPBrg>();
  equal->XCoord = 20.0;
  EXPECT_FALSE(plan.Insert(std::move(equal))); // no duplicates: refused

  TVLO_SchnittBrg section;
  TVLO_Units units(true);
  for (double x : {1.0, 3.0, 2.0, 3.0}) {
    auto object = std::make_unique<TVLO_PSBrg>();
    object->XCoord = x;
    section.Insert(std::move(object));
    auto unit = std::make_unique<TVLO_Unit>();
    unit->Faktor = x;
    units.Insert(std::move(unit));
  }
  ASSERT_EQ(section.Count(), 3);
  EXPECT_EQ(section.AtAs<TVLO_PSBrg>(0)->XCoord, 3.0);
  EXPECT_EQ(section.AtAs<TVLO_PSBrg>(2)->XCoord, 1.0);
  ASSERT_EQ(units.Count(), 4);
  EXPECT_EQ(units.AtAs<TVLO_Unit>(1)->Faktor, 3.0);
  EXPECT_EQ(units.AtAs<TVLO_Unit>(3)->Faktor, 1.0);

  // Layer names compare case-sensitively, by character values.
  TVLO_Layers layers;
  for (const char* name : {"b", "B", "a"}) {
    auto layer = std::make_unique<TVLO_Layer>();
    layer->Name = QString::fromLatin1(name);
    layers.Insert(std::move(layer));
  }
  ASSERT_EQ(layers.Count(), 3);
  EXPECT_EQ(layers.AtAs<TVLO_Layer>(0)->Name, "B");
  EXPECT_EQ(layers.AtAs<TVLO_Layer>(1)->Name, "a");
  EXPECT_EQ(layers.AtAs<TVLO_Layer>(2)->Name, "b");
}

// A stored list may hold nil records; a search over it passes them by.
TEST_F(LayoutRoot, SearchesPassNilRecordsOfAStoredList) {
  TSObjBytes b;
  b.I32(2).Rec(0).Rec(0).Bool(false);
  const QByteArray bytes = b;
  TVLO_Layers layers;
  TVLO_Units units;
  TVLO_SchnittBrg section;
  TVLO_LPBrgL plan;
  for (TSortedCollBase<QString>* list : std::initializer_list<TSortedCollBase<QString>*>{&layers}) {
    TVorlixStream stream(bytes);
    TSReader reader(stream);
    list->Load(reader);
    qint32 index = -1;
    EXPECT_TRUE(list->Search(QString(), index));
    EXPECT_FALSE(list->Search(QStringLiteral("L1"), index));
    EXPECT_EQ(index, 2);
  }
  const double key = 5.0;
  for (TSortedColl* list : std::initializer_list<TSortedColl*>{&units, &section, &plan}) {
    TVorlixStream stream(bytes);
    TSReader reader(stream);
    list->Load(reader);
    ASSERT_EQ(list->Count(), 2);
    qint32 index = -1;
    EXPECT_FALSE(list->Search(&key, index));
    EXPECT_EQ(index, 0); // larger numbers first
  }
}

TEST_F(LayoutRoot, SectionSceneSpecialSignsCameWithSceneVersion5) {
  for (quint8 sceneVersion : {4, 5}) {
    SCOPED_TRACE(int(sceneVersion));
    TSObjBytes b;
    SectionScenes(b, 0, sceneVersion, 1, sceneVersion > 4);
    const auto scenes = Read<TVLO_SScenen>(b);
    ASSERT_NE(scenes, nullptr);
    EXPECT_EQ(SceneVersion("Vorlix20-SSCENE"), sceneVersion); // stays set after the read
    EXPECT_EQ(scenes->SaveScaleP.BSVerScale, 250);
    ASSERT_EQ(scenes->SceneList->Count(), 1);
    const auto* scene = scenes->SceneList->AtAs<TVLO_SScene>(0);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->ScName, "Scene0");
    EXPECT_EQ(scene->ScType, TVL_OType::GLOT_Vorlix3DrawLog);
    EXPECT_EQ(scene->UsrWide, 40);
    EXPECT_EQ(scene->OffX, -3);
    EXPECT_EQ(scene->OffY, 4);
    EXPECT_EQ(scene->DinColP.ActTabDesc, "SCHICHT");
    EXPECT_EQ(scene->AusbauP.TXTransOpt->AtAs<TWBO_DSTransOpt>(0)->TransKey, "T");
    EXPECT_EQ(scene->SondiP.SondiName, "DPH");
    EXPECT_EQ(scene->ProbenP.TrcDrvPBWide, 9);
    EXPECT_EQ(scene->GrundwP.ActTabDesc, "GW");
    EXPECT_EQ(scene->MSkalaP.MSEnd, 40.0);
    EXPECT_EQ(scene->VTextP.TheText, "var");
    if (sceneVersion > 4) {
      EXPECT_EQ(scene->SonderP.SpezCode, 42);
    } else {
      EXPECT_EQ(scene->SonderP.SpezCode, 16);
      EXPECT_TRUE(scene->SonderP.ActTabAuto);
      EXPECT_EQ(scene->SonderP.TXFont.lfWeight, 200);
    }
  }
}

TEST_F(LayoutRoot, SitePlanSceneFields) {
  TSObjBytes b;
  SitePlanScenes(b, 0, 17, 1);
  const auto scenes = Read<TVLO_PScenen>(b);
  ASSERT_NE(scenes, nullptr);
  EXPECT_EQ(SceneVersion("Vorlix20-PSCENE"), 17);
  EXPECT_EQ(scenes->SaveScaleP.BSVerScale, 1000);
  ASSERT_EQ(scenes->SceneList->Count(), 1);
  const auto* scene = scenes->SceneList->AtAs<TVLO_PScene>(0);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->ScName, "Plan0");
  EXPECT_EQ(scene->ScType, TVL_OType::GLOT_SitePlan);
  EXPECT_EQ(scene->UsrWide, 30);
  EXPECT_EQ(scene->OffX, 1);
  EXPECT_EQ(scene->OffY, 2);
  const TVLP_LPRahmDef& frame = scene->LPRahmP;
  EXPECT_EQ(frame.RahmLineP.PenColor, 0x41u);
  EXPECT_EQ(frame.RahmDraw, QByteArray::fromHex("01020304"));
  EXPECT_EQ(frame.GittLineP.PenColor, 0x42u);
  EXPECT_EQ(frame.GittDraw, QByteArray::fromHex("0506"));
  EXPECT_EQ(frame.GittStep, 100.0);
  EXPECT_EQ(frame.TextFontP.lfFaceName, "Frame");
  EXPECT_EQ(frame.TextFontC, 0x43u);
  EXPECT_EQ(frame.TextDraw, QByteArray::fromHex("0708"));
  EXPECT_EQ(frame.TextKomma, 2);
  const TVLP_LPSymDef& symbols = scene->LPSymP;
  EXPECT_EQ(symbols.SymbolP.SymbTab, "PSYM");
  EXPECT_EQ(symbols.SymbolP.SymbNr, 3);
  EXPECT_EQ(symbols.SymType, 1);
  EXPECT_EQ(symbols.SymFld, "SYMF");
  EXPECT_EQ(symbols.ColType, 2);
  EXPECT_EQ(symbols.ColFld, "COLF");
  EXPECT_EQ(symbols.WidType, 3);
  EXPECT_EQ(symbols.WidFld, "WIDF");
  EXPECT_EQ(symbols.SWide, 6);
  EXPECT_EQ(symbols.PenType, 4);
  EXPECT_EQ(scene->AnstrichP.PenColor, 0x44u);
  EXPECT_EQ(scene->VTextP.TheText, "plan");
  EXPECT_EQ(scene->DinColP.TrcDrvBSArt, 1);
  EXPECT_EQ(scene->AusbauP.TXTransOpt->AtAs<TWBO_DSTransOpt>(0)->TransKey, "P");
  EXPECT_EQ(scene->SondiP.SOVerStep, 2.0);
  EXPECT_EQ(scene->ProbenP.PBArten, "KP");
  EXPECT_EQ(scene->GrundwP.GWTrc, 3);
  EXPECT_EQ(scene->MSkalaP.MSFact, 3.0);
}

TEST_F(LayoutRoot, SceneFileVersionHoldsForItsScenesOnly) {
  // A section scene file of version 0.12 read while layout version 0.18 is in
  // force: its scenes are stored (and read) in the form of version 12.
  SetLayoutVersion(0, 12);
  TSObjBytes older;
  SectionScenes(older, 0, 12, 2, true);
  SetLayoutVersion(0, 18);
  {
    TSceneFileReadingScope sceneFile;
    const auto scenes = Read<TVLO_SScenen>(older);
    ASSERT_NE(scenes, nullptr);
    ASSERT_EQ(scenes->SceneList->Count(), 2);
    const auto* scene = scenes->SceneList->AtAs<TVLO_SScene>(1);
    EXPECT_EQ(scene->ScName, "Scene1");
    // Version 12 stored no query sign: its default back colour shows it.
    EXPECT_EQ(scene->DinColP.SVQuerySign.BackCol, 0xFFFFFFu);
    EXPECT_EQ(scene->SonderP.SpezCode, 42);
  }
  EXPECT_EQ(LayoutVersion(), 18);
  EXPECT_EQ(SceneVersion("Vorlix20-SSCENE"), 12);

  // Inside a layout the layout version stays in force for the scenes.
  TSObjBytes inLayout;
  SectionScenes(inLayout, 0, 12, 1, true);
  const auto scenes = Read<TVLO_SScenen>(inLayout);
  ASSERT_NE(scenes, nullptr);
  EXPECT_EQ(scenes->SceneList->AtAs<TVLO_SScene>(0)->DinColP.SVQuerySign.BackCol, 0x000099u);
  EXPECT_EQ(LayoutVersion(), 18);
}

TEST_F(LayoutRoot, AFailedSceneFileRestoresTheLayoutVersion) {
  SetLayoutVersion(0, 12);
  TSObjBytes older;
  SitePlanScenes(older, 0, 12, 1);
  SetLayoutVersion(1, 18);
  for (const qsizetype cut : {older.Data().size() - 1, qsizetype(60), qsizetype(25)}) {
    SCOPED_TRACE(cut);
    TSceneFileReadingScope sceneFile;
    TVorlixStream stream(older.Data().left(cut));
    EXPECT_THROW(stream.Get(), EVorlixError);
    EXPECT_EQ(LayoutMajorVersion(), 1);
    EXPECT_EQ(LayoutVersion(), 18);
  }
}

TEST_F(LayoutRoot, OlderSceneFilesAreReadInTextMode0WithTheSceneFlag) {
  QByteArray section, plan;
  {
    TStreamStringModeScope ansi(0);
    SetLayoutVersion(0, 15);
    TSObjBytes s;
    SectionScenes(s, 0, 15, 1, true);
    section = s.Data();
    TSObjBytes p;
    SitePlanScenes(p, 0, 15, 1);
    plan = p.Data();
  }
  ResetLayoutVersions();

  TVorlixStream sectionFile(section);
  const auto sectionScenes = ReadOlderSectionScenesFile(sectionFile);
  ASSERT_NE(sectionScenes, nullptr);
  EXPECT_EQ(sectionScenes->SceneList->AtAs<TVLO_SScene>(0)->ScName, "Scene0");
  EXPECT_FALSE(SceneFileReading);
  EXPECT_EQ(StreamStringMode, 3);
  EXPECT_EQ(LayoutVersion(), 18);

  TVorlixStream planFile(plan);
  const auto planScenes = ReadOlderSitePlanScenesFile(planFile);
  ASSERT_NE(planScenes, nullptr);
  EXPECT_EQ(planScenes->SceneList->AtAs<TVLO_PScene>(0)->LPSymP.ColFld, "COLF");

  // A damaged file: the flag and the text mode are put back all the same.
  TVorlixStream damaged(section.left(section.size() - 5));
  EXPECT_THROW(ReadOlderSectionScenesFile(damaged), EVorlixError);
  EXPECT_FALSE(SceneFileReading);
  EXPECT_EQ(StreamStringMode, 3);
  EXPECT_EQ(LayoutVersion(), 18);

  // From version 16 on a scene file is a class stream, not older records.
  TSObjBytes current;
  current.Rec(0).Header("Vorlix20-PSCENE", 0, 16);
  TVorlixStream currentFile(current);
  EXPECT_EQ(ReadOlderSitePlanScenesFile(currentFile), nullptr);
}

TEST_F(LayoutRoot, OlderLayoutFilesResetTheLoadedVersionsAfterwards) {
  QByteArray layout;
  {
    TStreamStringModeScope ansi(0);
    SetLayoutVersion(0, 14);
    TSObjBytes b;
    Root(b);
    layout = b.Data();
  }
  ResetLayoutVersions();

  TVorlixStream file(layout);
  const auto root = ReadOlderLayoutFile(file);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->LongName, "Layout");
  EXPECT_EQ(root->GraphLayer->AtAs<TVLO_Layer>(1)->Name, "a");
  EXPECT_EQ(LayoutVersion(), 18);
  EXPECT_EQ(SceneVersion("Vorlix20-SSCENE"), 18);
  EXPECT_EQ(StreamStringMode, 3);

  // A sheet file has the layout's form under an identity of its own.
  QByteArray sheet = layout;
  sheet.replace(4, 15, "Vorlix20-CADSHB");
  TVorlixStream sheetFile(sheet);
  EXPECT_NE(ReadOlderLayoutFile(sheetFile), nullptr);

  // A damaged layout: one line per record level plus the file's own line.
  TVorlixStream damaged(layout.left(layout.size() - 3));
  try {
    ReadOlderLayoutFile(damaged);
    FAIL() << "a damaged layout was read";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.Errors().count(BadBlock), 3);
    EXPECT_EQ(e.ErrorCategorie(), TVorlixErrorCategorie::EC_IOError);
  }
  EXPECT_EQ(LayoutVersion(), 18);
  EXPECT_EQ(StreamStringMode, 3);
}

TEST_F(LayoutRoot, DamagedLayoutsGiveTheProgramsErrorAtEveryCut) {
  SetLayoutVersion(0, 14);
  TSObjBytes b;
  Root(b);
  const QByteArray whole = b.Data();
  // From behind the root's class number on, each cut ends inside a record.
  for (qsizetype cut = 2; cut < whole.size(); ++cut) {
    TVorlixStream stream(whole.left(cut));
    EXPECT_THROW(stream.Get(), EVorlixError) << "cut at " << cut;
  }
  // A hostile count of scenes in a few bytes.
  TSObjBytes hostile;
  hostile.Rec(3101).Header("Vorlix20-SSCENE", 0, 12);
  Scale(hostile, 1, 0.0);
  hostile.Rec(50).I32(0x7FFFFFFF);
  TVorlixStream stream(hostile);
  EXPECT_THROW(stream.Get(), EVorlixError);
}
