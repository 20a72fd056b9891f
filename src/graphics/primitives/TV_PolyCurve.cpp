#include "graphics/primitives/TV_PolyCurve.h"

#include "core/VorlixResText.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_PolyCurve, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyByte>,     quint8(tvpdt_linear), "PolyCurveType"},
  {2,       VType<TV_PropertyInt32>,    10,      "SplineQuality"},
})
// clang-format on

QString TVClass_PolyCurve::GetUserClassName() const {
  return LoadResText(1205);
}
