#include "graphics/logconfig/TV_SVQ_Geothermic.h"

#include "core/VorlixResText.h"
#include "graphics/logconfig/TV_RangeLegendItems.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_Geothermic, TV_Vorlix, {
  // ident  type                              default  JSON key
  {1,       VType<TV_PropertyWord16>,         0,       "GeothermicID"},
  {2,       VType<TV_PropertyString>,         {},      "GeothermicName"},
  {3,       VType<TV_PropertyByte>,           0,       "GeothermicBasis"},
  {4,       VType<TV_PropertyWord16>,         0,       "BasisID"},
  {5,       VType<TV_PropertyString>,         {},      "ExpressionWithoutWater"},
  {6,       VType<TV_PropertyString>,         {},      "ExpressionWithWater"},
  {8,       VType<TVClass_RangeLegendItems>,  {},      "Legend"},
  {9,       VType<TV_PropertyString>,         {},      "ExpressionUnknownWater"},
})
// clang-format on

void TVClass_SVQ_Geothermic::InitClassProperties() {
  inherited::InitClassProperties();
  if (TV_Vorlix* legend = GetLegend()) legend->SortID = 2;
}

TVClass_RangeLegendItems* TVClass_SVQ_Geothermic::GetLegend() const {
  return GetChild<TVClass_RangeLegendItems>(8);
}

QString TVClass_SVQ_Geothermic::GetUserClassName() const {
  if (GeothermicName().isEmpty()) return LoadResText(3469);
  return GeothermicName() + QStringLiteral(" [") + QString::number(GeothermicID()) + u']';
}

void TVClass_SVQ_Geothermic::AfterAddCollectionItem(qint32 AIndex) {
  inherited::AfterAddCollectionItem(AIndex);
  if (ParentVorlix)
    SetGeothermicID(static_cast<quint16>(ParentVorlix->NeedNextFreeCollectionItemID(1)));
}
