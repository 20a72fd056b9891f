// The curve setting of a polyline: straight segments or a smoothed curve,
// and how many points each segment is sampled with.
#pragma once

#include "core/TV_OBJ.h"

enum TVorlixPolyCurveType : quint8 { tvpdt_linear, tvpdt_spline, tvpdt_bezier };

class TVClass_PolyCurve : public TV_Vorlix {
  VORLIX_CLASS(TVClass_PolyCurve, TV_Vorlix)
public:
  TVorlixPolyCurveType PolyCurveType() const {
    return static_cast<TVorlixPolyCurveType>(PV<TV_PropertyByte>(1));
  }
  void SetPolyCurveType(TVorlixPolyCurveType AValue) { SetPV<TV_PropertyByte>(1, quint8(AValue)); }
  qint32 SplineQuality() const { return PV<TV_PropertyInt32>(2); }
  void SetSplineQuality(qint32 AValue) { SetPV<TV_PropertyInt32>(2, AValue); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 301; }
};
