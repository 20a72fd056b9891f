#include "core/VorlixIDList.h"
#include "core/VorlixValidation.h"
#include "graphics/primitives/TV_GraphicSign.h"
#include "query/TV_SVQ_Layer.h"

#include <gtest/gtest.h>

TEST(LayerClassifications, CalculateFormelReplacesResultParameters) {
  struct TCase {
    const char* Formula;
    const char* Params;
    double Value;
    bool Error;
  } cases[] = {
      {"$A$*2", "a=1,5", 3, false},             // names in any case, decimal comma
      {"$A$+$b$", "A=1\r\nB=2\nC=9", 3, false}, // every line
      {"$X$*2", "a=1", 0, true},                // unreplaced reference
      {"2*(", "", 0, true},
  };
  auto layer = TV_Vorlix::CreateRoot<TVClass_SVQ_Layer>();
  for (const TCase& c : cases) {
    layer->LayerResult()->SetResultParams(QString::fromLatin1(c.Params));
    bool error = !c.Error;
    EXPECT_DOUBLE_EQ(layer->CalculateFormel(QString::fromLatin1(c.Formula), error), c.Value)
        << c.Formula;
    EXPECT_EQ(error, c.Error) << c.Formula;
  }
}

TEST(LayerClassifications, LinksBySubLayerListsAndTheCollection) {
  auto layers = TV_Vorlix::CreateRoot<TVClass_SVQ_Layers>();
  TVClass_SVQ_Layer* sand = layers->AddClassToCollection<TVClass_SVQ_Layer>();
  TVClass_SVQ_Layer* clay = layers->AddClassToCollection<TVClass_SVQ_Layer>();
  sand->LayerSubOEDef()->AddID(7);
  clay->LayerSubMust()->AddID(9);
  EXPECT_TRUE(sand->HasLinkToThisLayerID(7));
  EXPECT_FALSE(sand->HasLinkToThisLayerID(8));
  EXPECT_TRUE(layers->HasLinkToThisLayerID(9));
  EXPECT_FALSE(layers->HasLinkToThisLayerID(2));
  EXPECT_EQ(layers->FindLayer(2), clay);
  EXPECT_EQ(layers->FindLayer(5), nullptr);
}

TEST(LayerClassifications, ValidationAndDefaults) {
  auto layer = TV_Vorlix::CreateRoot<TVClass_SVQ_Layer>();
  EXPECT_EQ(layer->LayerSearch()->LayerSearch(), qls_egal);
  EXPECT_EQ(layer->LayerGroundWater()->GroundWater(), qlw_egal);
  // The sign's parts are edited in the classification's own frame.
  EXPECT_EQ(layer->LayerSign()->GetColors()->SortID, 0);
  EXPECT_EQ(layer->GetUserClassName(), "not defined");
  struct TCase {
    const char* Name;
    const char* Def;
    qint32 Error;
  } cases[] = {{"", "$1$", 1643}, {"Sand", "", 4109}, {"Sand", "$1$ AND $2$", 0}};
  for (const TCase& c : cases) {
    layer->SetLayerName(QString::fromLatin1(c.Name));
    layer->SetLayerDef(QString::fromLatin1(c.Def));
    TTV_ValidInfo info;
    EXPECT_EQ(layer->CheckClassValid(info, true), c.Error == 0);
    EXPECT_EQ(info.ErrorNumber, c.Error);
  }
}
