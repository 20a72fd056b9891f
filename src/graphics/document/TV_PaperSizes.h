// Paper sizes of layouts: the sizes a layout offers besides the printer's,
// in centimetres, and the built-in standard sizes.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>

class TVClass_PaperSize : public TV_Vorlix {
  VORLIX_CLASS(TVClass_PaperSize, TV_Vorlix)
public:
  QString Name() const { return PV<TV_PropertyString>(1); }
  void SetName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  // Centimetres.
  double Width() const { return PV<TV_PropertyReal>(2); }
  void SetWidth(double AValue) { SetPV<TV_PropertyReal>(2, AValue); }
  double Height() const { return PV<TV_PropertyReal>(3); }
  void SetHeight(double AValue) { SetPV<TV_PropertyReal>(3, AValue); }

  // The size so far belongs to one layout only (not stored).
  bool IsGraphicOnly = false;

  QString GetUserClassName() const override { return Name(); }

protected:
  void AssignRuntime(const TV_Vorlix* ASource) override;
};

class TVClass_PaperSizes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_PaperSizes, TV_Vorlix)
public:
  // Nil outside the list or for an item of another class.
  TVClass_PaperSize* PaperSize(qint32 AIndex) const;
  TVClass_PaperSize* AddPaperSize(const QString& AName, double AWidth, double AHeight);
  // Appends the built-in standard sizes, always, without looking for
  // existing ones.
  void AddSystemPaperSizes();

  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};
