// A geothermal operation of a layer query: formulas for layers above, in and
// without known groundwater, and the legend that classifies their values.
#pragma once

#include "core/TV_OBJ.h"

class TVClass_RangeLegendItems;

class TVClass_SVQ_Geothermic : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Geothermic, TV_Vorlix)
public:
  quint16 GeothermicID() const { return PV<TV_PropertyWord16>(1); }
  void SetGeothermicID(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  QString GeothermicName() const { return PV<TV_PropertyString>(2); }
  void SetGeothermicName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  // A TSVQ_CalcBasis value.
  quint8 GeothermicBasis() const { return PV<TV_PropertyByte>(3); }
  void SetGeothermicBasis(quint8 AValue) { SetPV<TV_PropertyByte>(3, AValue); }
  quint16 BasisID() const { return PV<TV_PropertyWord16>(4); }
  void SetBasisID(quint16 AValue) { SetPV<TV_PropertyWord16>(4, AValue); }
  QString ExpressionWithoutWater() const { return PV<TV_PropertyString>(5); }
  void SetExpressionWithoutWater(const QString& AValue) { SetPV<TV_PropertyString>(5, AValue); }
  QString ExpressionWithWater() const { return PV<TV_PropertyString>(6); }
  void SetExpressionWithWater(const QString& AValue) { SetPV<TV_PropertyString>(6, AValue); }
  QString ExpressionUnknownWater() const { return PV<TV_PropertyString>(9); }
  void SetExpressionUnknownWater(const QString& AValue) { SetPV<TV_PropertyString>(9, AValue); }
  TVClass_RangeLegendItems* GetLegend() const;

  // "name [id]", or "not defined" without a name.
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 311; }
  void AfterAddCollectionItem(qint32 AIndex) override;

protected:
  void InitClassProperties() override;
  void InitHelp() override { SetHelpClassID(6681); }
};
