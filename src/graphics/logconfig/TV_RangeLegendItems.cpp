#include "graphics/logconfig/TV_RangeLegendItems.h"

#include "core/VorlixResText.h"
#include "graphics/primitives/TV_GraphicSign.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_RangeLegendItem, TV_Vorlix, {
  // ident  type                          default         JSON key
  {1,       VType<TV_PropertyByte>,       trltc_Equal,    "MinState"},
  {2,       VType<TV_PropertyReal>,       0.0,            "MinValue"},
  {3,       VType<TV_PropertyByte>,       trltc_notEqual, "MaxState"},
  {4,       VType<TV_PropertyReal>,       0.0,            "MaxValue"},
  {5,       VType<TVClass_GraphicSign>,   {},             "Sign"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_RangeLegendItems, TV_Vorlix, {})
// clang-format on

TVClass_GraphicSign* TVClass_RangeLegendItem::GetSign() const {
  return GetChild<TVClass_GraphicSign>(5);
}

bool TVClass_RangeLegendItem::HoldsValue(double AValue) const {
  const bool aboveMin = MinState() == trltc_no         ? true
                        : MinState() == trltc_notEqual ? AValue > MinValue()
                                                       : AValue >= MinValue();
  const bool belowMax = MaxState() == trltc_no         ? true
                        : MaxState() == trltc_notEqual ? AValue < MaxValue()
                                                       : AValue <= MaxValue();
  return aboveMin && belowMax;
}

void TVClass_RangeLegendItems::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_RangeLegendItem>();
}

TVClass_GraphicSign* TVClass_RangeLegendItems::FindLegendSign(double AValue) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Item(i) && Item(i)->HoldsValue(AValue)) return Item(i)->GetSign();
  return nullptr;
}

QString TVClass_RangeLegendItems::GetUserClassName() const {
  return LoadResText(1335);
}

void TVClass_RangeLegendItems::GetCollectionClassInfo(
    TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_RangeLegendItem::StaticClass();
  ACollectionOptions.CollectionFrameOption = TCollectionFrameOptions::fromInt(9);
  ACollectionOptions.HintRes = 3256;
  ACollectionOptions.MinItemCount = 0;
}
