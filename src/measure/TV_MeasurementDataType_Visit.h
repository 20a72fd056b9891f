// The walk over the parameters of a data type, shared by its source files.
#pragma once

#include "measure/TV_MeasurementDataType.h"
#include "measure/TV_MeasurementParameterGroups.h"
#include "schema/TV_FieldDefs.h"

template <class TVisit> void TVClass_MeasurementDataType::ForEachParameter(TVisit AVisit) const {
  const TVClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
  for (qint32 g = 0; groups && g < groups->Count(); ++g) {
    const TVClass_MeasurementParameterGroup* group = groups->Group(g);
    const TVClass_FieldDefs* params = group->ParamDefs();
    for (qint32 p = 0; params && p < params->Count(); ++p)
      if (AVisit(group, params->Field(p))) return;
  }
}
