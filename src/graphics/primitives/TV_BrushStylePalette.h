// The program's brush styles: fills of areas. Stored fills refer to them by
// index, so the built-in entries keep their positions.
#pragma once

#include "graphics/primitives/TV_PenStylePalette.h"

class TVClass_NamedBrushStyle : public TV_Vorlix {
  VORLIX_CLASS(TVClass_NamedBrushStyle, TV_Vorlix)
public:
  QString Name() const { return PV<TV_PropertyString>(1); }
  void SetName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  // 0 solid, 1 hollow, 2 hatched, 3 pattern.
  quint32 WinBrushStyle() const { return PV<TV_PropertyWord32>(2); }
  void SetWinBrushStyle(quint32 AValue) { SetPV<TV_PropertyWord32>(2, AValue); }
  quint32 WinBrushHatch() const { return PV<TV_PropertyWord32>(3); }
  void SetWinBrushHatch(quint32 AValue) { SetPV<TV_PropertyWord32>(3, AValue); }
  QString HatchResourceName() const { return PV<TV_PropertyString>(4); }
  void SetHatchResourceName(const QString& AValue) { SetPV<TV_PropertyString>(4, AValue); }

  QString GetUserClassName() const override { return Name(); }
};

class TVClass_BrushStylePalette : public TV_Vorlix {
  VORLIX_CLASS(TVClass_BrushStylePalette, TV_Vorlix)
public:
  TVClass_NamedBrushStyle* AddBrushStyle(const QString& AName, quint32 AWinBrushStyle,
                                         quint32 AWinBrushHatch, const QString& AHatchResourceName);
  QString GetBrushStyleName(qint32 AIndex) const;
  qint32 GetBrushStyleIndexByName(const QString& AName) const;
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};

// The global palette; nil before its initialiser and after its free routine.
TVClass_BrushStylePalette* GlobalBrushStyles();
// Creates the global palette when missing, empties it and adds the built-in
// styles in the user's language.
void InitBrushStylePalette();
void FreeBrushStylePalette();
