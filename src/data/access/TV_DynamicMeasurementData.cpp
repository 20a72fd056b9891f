#include "data/access/TV_DynamicMeasurementData.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_DynamicMeasurementData, TV_Vorlix, {
  // ident  type                   default  JSON key
  {1,       VType<TVClass_Tables>, {},      "DynTables"},
})
// clang-format on
