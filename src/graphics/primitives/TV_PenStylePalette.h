// The program's pen styles: dash patterns of lines. Stored line styles refer
// to them by index, so the built-in entries keep their positions.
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

// The name (property 1) of the style at AIndex; empty when there is none.
QString StyleNameAt(const TV_Vorlix& AList, qint32 AIndex);
// The editing options that both style palettes share.
void StyleListOptions(TCollectionOptions& AOptions, TV_VorlixClass AItemClass);

// The global palette; nil before its initialiser and after its free routine.
TVClass_PenStylePalette* GlobalPenStyles();
// Creates the global palette when missing, empties it and adds the built-in
// styles in the user's language.
void InitPenStylePalette();
void FreePenStylePalette();
