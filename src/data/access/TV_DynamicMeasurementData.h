// Point data attached to an object-type class table: the result tables that
// an analysis writes for one object, offered to charts and reports.
#pragma once

#include "core/TV_OBJ.h"
#include "data/access/TV_VorlixObjectParams.h"

class TVClass_DynamicMeasurementData : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DynamicMeasurementData, TV_Vorlix)
public:
  TVClass_Tables* DynTables() const { return GetChild<TVClass_Tables>(1); }
};
