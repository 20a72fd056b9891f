// The fill of an area: which signs fill it (a brush style or vector fill
// signs of a sign library, up to four main signs, a sub sign and additional
// marks) and in which colours.
#pragma once

#include "core/older/SObj_LayoutElements.h"
#include "core/TV_OBJ.h"

// One sign reference: its number and its share code (1 to 5).
class TVClass_SingleSign : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SingleSign, TV_Vorlix)
public:
  quint16 Index() const { return PV<TV_PropertyWord16>(1); }
  void SetIndex(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  quint8 Quantity() const { return PV<TV_PropertyByte>(2); }
  void SetQuantity(quint8 AValue) { SetPV<TV_PropertyByte>(2, AValue); }

protected:
  void AfterInitClass() override;
};

class TVClass_MergedSign : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MergedSign, TV_Vorlix)
public:
  TVLBT_FillType GetSignType() const { return static_cast<TVLBT_FillType>(PV<TV_PropertyByte>(1)); }
  void SetSignType(TVLBT_FillType AValue) { SetPV<TV_PropertyByte>(1, quint8(AValue)); }
  QString SignTab() const { return PV<TV_PropertyString>(2); }
  void SetSignTab(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  // Main sign AIdx (1 to 4); any other index gives main sign 1.
  TVClass_SingleSign* MainSign(qint32 AIdx) const;
  TVClass_SingleSign* GetHelpSign() const { return GetChild<TVClass_SingleSign>(7); }
  // Additional sign AIdx (1 to 4; any other index means 1).
  quint16 GetAddSign(qint32 AIdx) const;
  void SetAddSign(qint32 AIdx, quint16 ASign);
  // Main and additional signs whose number is not 0.
  qint32 MainSignC() const;
  qint32 AddSignC() const;
  // Numbers 0 and share 1 for all signs; fill type and library stay.
  void Clear();

  QString GetUserClassName() const override;
  quint16 GetClassChangeMsg() const override { return 201; }

protected:
  void InitClassProperties() override;
};

class TVClass_SignColors : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SignColors, TV_Vorlix)
public:
  bool UserColors() const { return PV<TV_PropertyByte>(1) != 0; }
  void SetUserColors(bool AValue) { SetPV<TV_PropertyByte>(1, quint8(AValue)); }
  // Windows colour values ($00BBGGRR).
  qint32 BackColor() const { return PV<TV_PropertyInt32>(2); }
  void SetBackColor(qint32 AValue) { SetPV<TV_PropertyInt32>(2, AValue); }
  qint32 SignColor() const { return PV<TV_PropertyInt32>(3); }
  void SetSignColor(qint32 AValue) { SetPV<TV_PropertyInt32>(3, AValue); }
  bool Transparent() const { return PV<TV_PropertyByte>(4) != 0; }
  void SetTransparent(bool AValue) { SetPV<TV_PropertyByte>(4, quint8(AValue)); }
  quint8 PatternLineWidth() const { return PV<TV_PropertyByte>(5); }
  void SetPatternLineWidth(quint8 AValue) { SetPV<TV_PropertyByte>(5, AValue); }

  QString GetUserClassName() const override;
  quint16 GetClassChangeMsg() const override { return 201; }
};

class TVClass_GraphicSign : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GraphicSign, TV_Vorlix)
public:
  TVClass_MergedSign* GetSignDefs() const { return GetChild<TVClass_MergedSign>(1); }
  TVClass_SignColors* GetColors() const { return GetChild<TVClass_SignColors>(2); }
  // A vector fill of library ASignTab: main sign ASignIdx, with a second main
  // sign ASignIdx2 (both then share 3) unless it is 0; user colours.
  void SetVectorSign(const QString& ASignTab, quint16 ASignIdx, qint32 ASignCol, qint32 ASignBCol,
                     quint16 ASignIdx2);
  // The number of main sign 1.
  quint16 MainSignIndex() const { return GetSignDefs()->MainSign(1)->Index(); }

  QString GetUserClassName() const override;
  quint16 GetClassChangeMsg() const override { return 201; }

protected:
  void InitClassProperties() override;
};
