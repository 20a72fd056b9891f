// The program's pen styles (dash patterns of lines) and brush styles (fills
// of areas). Stored line styles and fills refer to them by index, so the
// built-in entries keep their positions.
#pragma once

#include "core/TV_OBJ.h"

class TVClass_UserPenStyleItem : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UserPenStyleItem, TV_Vorlix)
public:
  // Hundredths of a millimetre.
  quint32 DashLen() const { return PV<TV_PropertyWord32>(1); }
  void SetDashLen(quint32 AValue) { SetPV<TV_PropertyWord32>(1, AValue); }
  quint32 SpaceLen() const { return PV<TV_PropertyWord32>(2); }
  void SetSpaceLen(quint32 AValue) { SetPV<TV_PropertyWord32>(2, AValue); }
};

class TVClass_UserPenStyleItems : public TV_Vorlix {
  VORLIX_CLASS(TVClass_UserPenStyleItems, TV_Vorlix)
public:
  TVClass_UserPenStyleItem* Item(qint32 AIndex) const {
    return static_cast<TVClass_UserPenStyleItem*>(At(AIndex));
  }
  void AddItem(quint32 ADashLen, quint32 ASpaceLen);

protected:
  void InitClassProperties() override;
};

class TVClass_NamedPenStyle : public TV_Vorlix {
  VORLIX_CLASS(TVClass_NamedPenStyle, TV_Vorlix)
public:
  QString Name() const { return PV<TV_PropertyString>(1); }
  void SetName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none.
  quint32 WinStyle() const { return PV<TV_PropertyWord32>(2); }
  void SetWinStyle(quint32 AValue) { SetPV<TV_PropertyWord32>(2, AValue); }
  TVClass_UserPenStyleItems* Items() const { return GetChild<TVClass_UserPenStyleItems>(3); }

  QString GetUserClassName() const override { return TextOrResText(Name(), 1025); }
};

class TVClass_PenStylePalette : public TV_Vorlix {
  VORLIX_CLASS(TVClass_PenStylePalette, TV_Vorlix)
public:
  TVClass_NamedPenStyle* AddPenStyle(const QString& AName, quint32 AWinStyle);
  // Empty for an index without entry.
  QString GetPenStyleName(qint32 AIndex) const;
  // -1 when no entry has the name (ignoring case).
  qint32 GetPenStyleIndexByName(const QString& AName) const;
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};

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

// The global palettes; nil before their initialisers and after their free routines.
TVClass_PenStylePalette* GlobalPenStyles();
TVClass_BrushStylePalette* GlobalBrushStyles();
// Create the global palette when missing, empty it and add the built-in styles
// in the user's language.
void InitPenStylePalette();
void InitBrushStylePalette();
void FreePenStylePalette();
void FreeBrushStylePalette();
