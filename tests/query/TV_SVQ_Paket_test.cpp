#include "core/VorlixIDList.h"
#include "core/VorlixValidation.h"
#include "query/TV_SVQ_Definitions.h"
#include "query/TV_SVQ_Layer.h"
#include "query/TV_SVQ_Paket.h"

#include <gtest/gtest.h>

namespace {

qint32 ErrorOf(TV_Vorlix& AObject) {
  TTV_ValidInfo info;
  const bool valid = AObject.CheckClassValid(info, true);
  EXPECT_EQ(valid, info.ErrorNumber == 0);
  return info.ErrorNumber;
}

} // namespace

TEST(LayerPackets, ThicknessLimitsAreInclusiveAndOnlyWhenFixed) {
  auto paket = TV_Vorlix::CreateRoot<TVClass_SVQ_Paket>();
  TVClass_SVQ_PaketThickness* thickness = paket->PaketThickness();
  EXPECT_TRUE(thickness->MaechtIncZw());
  EXPECT_FALSE(thickness->LegeMaechtFest());
  thickness->SetMinMaecht(5);
  thickness->SetMaxMaecht(2); // ignored while the switch is off
  EXPECT_TRUE(paket->IsPaketMaxMaechtOK(100));
  EXPECT_TRUE(paket->IsPaketMinMaechtOK(0));
  EXPECT_EQ(ErrorOf(*thickness), 0);

  thickness->SetLegeMaechtFest(true);
  EXPECT_EQ(ErrorOf(*thickness), 4492);
  thickness->SetMinMaecht(2);
  thickness->SetMaxMaecht(5);
  EXPECT_TRUE(paket->IsPaketMinMaechtOK(2));
  EXPECT_TRUE(paket->IsPaketMaxMaechtOK(5));
  EXPECT_FALSE(paket->IsPaketMinMaechtOK(1.99));
  EXPECT_FALSE(paket->IsPaketMaxMaechtOK(5.01));
}

TEST(LayerPackets, EnclosedLayerSwitchesNeedALimit) {
  struct TCase {
    bool UseEinzel, UseSumme, UseAnzahl;
    double Summe;
    qint32 Error;
    bool Allow;
  } cases[] = {
      {false, false, false, 0, 0, false},  {false, true, false, 0, 4498, true},
      {false, true, false, 1.5, 0, true},  {true, false, false, 0, 4498, true},
      {false, false, true, 0, 4498, true},
  };
  auto paket = TV_Vorlix::CreateRoot<TVClass_SVQ_Paket>();
  TVClass_SVQ_PaketGeneral* general = paket->PaketGeneral();
  for (const TCase& c : cases) {
    general->SetUseMaechtEinzel(c.UseEinzel);
    general->SetUseMaechtSumme(c.UseSumme);
    general->SetUseAnzahlEinzel(c.UseAnzahl);
    general->SetMaechtSumme(c.Summe);
    EXPECT_EQ(ErrorOf(*general), c.Error);
    EXPECT_EQ(paket->AllowEinSchalt(), c.Allow);
  }
}

TEST(LayerPackets, PacketAndSequenceRules) {
  auto paket = TV_Vorlix::CreateRoot<TVClass_SVQ_Paket>();
  EXPECT_EQ(ErrorOf(*paket), 1643);
  paket->SetPaketName(QStringLiteral("Aquifer"));
  EXPECT_EQ(ErrorOf(*paket), 4463);
  paket->LayerList()->AddID(3);
  EXPECT_EQ(ErrorOf(*paket), 0);

  struct TCase {
    std::initializer_list<qint32> Ids;
    qint32 Error;
  } cases[] = {{{3, 0, 5}, 0}, {{0, 3, 5}, 4514}, {{3, 5, 0}, 4514}, {{3}, 4513}, {{}, 4513}};
  auto folge = TV_Vorlix::CreateRoot<TVClass_SVQ_Folge>();
  folge->SetFolgeName(QStringLiteral("Sequence"));
  for (const TCase& c : cases) {
    folge->PaketList()->Clear();
    folge->PaketList()->AddIDs(c.Ids);
    EXPECT_EQ(ErrorOf(*folge), c.Error) << folge->PaketList()->GetSeparatedIDs(u',').toStdString();
  }
  folge->FolgeDepth()->SetTiefenCheck(true);
  folge->FolgeDepth()->SetTiefeMin(10);
  EXPECT_EQ(ErrorOf(*folge->FolgeDepth()), 4511);
  EXPECT_EQ(folge->FolgeDepth()->TiefenBereich(), qlf_full);
}

TEST(LayerPackets, DefinitionsHoldAllCollectionsAndGiveFreeIds) {
  auto defs = TV_Vorlix::CreateRoot<TVClass_SVQ_Definitions>();
  TVClass_SVQ_Layers* layers = defs->GetLayers();
  TVClass_SVQ_Pakete* pakete = defs->Pakete();
  TVClass_SVQ_Folgen* folgen = defs->Folgen();
  ASSERT_TRUE(defs->Clausels() && layers && pakete && folgen);
  EXPECT_EQ(pakete->SortID, 3);

  // Ids 1, 2, 4: a new item takes 3; a pasted item with a used id the first free one.
  const std::function<TV_Vorlix*()> adders[] = {
      [&] { return layers->AddClassToCollection<TVClass_SVQ_Layer>(); },
      [&] { return pakete->AddClassToCollection<TVClass_SVQ_Paket>(); },
      [&] { return folgen->AddClassToCollection<TVClass_SVQ_Folge>(); },
  };
  for (const auto& add : adders) {
    TV_Vorlix* first = add();
    add();
    TV_Vorlix* third = add();
    add();
    third->FreeMySelf();
    EXPECT_EQ(add()->GetPVWord16(1), 3);
    TV_Vorlix* pasted = add();
    EXPECT_EQ(pasted->GetPVWord16(1), 5);
    pasted->SetPVWord16(1, first->GetPVWord16(1));
    pasted->AfterUserAddCollectionItem();
    EXPECT_EQ(pasted->GetPVWord16(1), 5);
  }

  pakete->Paket(0)->LayerList()->AddIDs({4, 7});
  EXPECT_TRUE(pakete->HasLinkToThisLayerID(7));
  EXPECT_FALSE(pakete->HasLinkToThisLayerID(5));
  EXPECT_EQ(pakete->FindPaket(2), pakete->Paket(1));
}
