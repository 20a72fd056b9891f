// A legend of value classes: each class a value range with open, strict or
// inclusive ends and a fill sign; values are classified by the first class
// whose range holds them.
#pragma once

#include "core/TV_OBJ.h"

class TTV_ValidInfo;
class TVClass_GraphicSign;

enum TRangeLegendItemComp : quint8 { trltc_no = 0, trltc_notEqual = 1, trltc_Equal = 2 };

class TVClass_RangeLegendItem : public TV_Vorlix {
  VORLIX_CLASS(TVClass_RangeLegendItem, TV_Vorlix)
public:
  TRangeLegendItemComp MinState() const {
    return static_cast<TRangeLegendItemComp>(PV<TV_PropertyByte>(1));
  }
  void SetMinState(TRangeLegendItemComp AValue) { SetPV<TV_PropertyByte>(1, AValue); }
  double MinValue() const { return PV<TV_PropertyReal>(2); }
  void SetMinValue(double AValue) { SetPV<TV_PropertyReal>(2, AValue); }
  TRangeLegendItemComp MaxState() const {
    return static_cast<TRangeLegendItemComp>(PV<TV_PropertyByte>(3));
  }
  void SetMaxState(TRangeLegendItemComp AValue) { SetPV<TV_PropertyByte>(3, AValue); }
  double MaxValue() const { return PV<TV_PropertyReal>(4); }
  void SetMaxValue(double AValue) { SetPV<TV_PropertyReal>(4, AValue); }
  TVClass_GraphicSign* GetSign() const;

  // AValue lies within both bounds.
  bool HoldsValue(double AValue) const;

  qint32 GetImageIndex() const override { return 86; }

protected:
  void InitHelp() override { SetHelpClassID(6717); }
};

class TVClass_RangeLegendItems : public TV_Vorlix {
  VORLIX_CLASS(TVClass_RangeLegendItems, TV_Vorlix)
public:
  TVClass_RangeLegendItem* Item(qint32 AIndex) const {
    return static_cast<TVClass_RangeLegendItem*>(CollectionItemClass(AIndex));
  }
  // The sign of the first item whose range holds AValue; nil when none does.
  TVClass_GraphicSign* FindLegendSign(double AValue) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 186; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};
