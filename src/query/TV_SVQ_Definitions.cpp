#include "query/TV_SVQ_Definitions.h"

#include "core/VorlixResText.h"
#include "query/TV_SVQ_Clausel.h"
#include "query/TV_SVQ_Layer.h"
#include "query/TV_SVQ_Paket.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_Definitions, TV_Vorlix, {
  // ident  type                         default  JSON key
  {1,       VType<TVClass_SVQ_Clausels>, {},      "Clausels"},
  {2,       VType<TVClass_SVQ_Layers>,   {},      "Layers"},
  {3,       VType<TVClass_SVQ_Pakete>,   {},      "Pakete"},
  {4,       VType<TVClass_SVQ_Folgen>,   {},      "Folgen"},
})
// clang-format on

void TVClass_SVQ_Definitions::InitClassProperties() {
  inherited::InitClassProperties();
  SVQ_SetSortIDs(this, {1, 2, 3, 4});
}

TVClass_SVQ_Clausels* TVClass_SVQ_Definitions::Clausels() const {
  return GetChild<TVClass_SVQ_Clausels>(1);
}
TVClass_SVQ_Layers* TVClass_SVQ_Definitions::GetLayers() const {
  return GetChild<TVClass_SVQ_Layers>(2);
}
TVClass_SVQ_Pakete* TVClass_SVQ_Definitions::Pakete() const {
  return GetChild<TVClass_SVQ_Pakete>(3);
}
TVClass_SVQ_Folgen* TVClass_SVQ_Definitions::Folgen() const {
  return GetChild<TVClass_SVQ_Folgen>(4);
}

QString TVClass_SVQ_Definitions::GetUserClassName() const {
  return LoadResText(2100);
}
