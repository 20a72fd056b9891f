// The input mask model: a designed form for entering the data of one table,
// made of pages of positioned items (texts, frames, buttons, radio items and
// edit fields bound to table fields with their own validation settings). The
// editors draw and edit masks; this unit holds the stored values, the scaling
// of positions and the binding of edit items to the fields of a table.
#pragma once

#include "core/TV_OBJ.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_SchemaTypes.h"
#include "util/Ext_math.h"

#include <QString>

class TVClass_LocalizeStrings;
class TVClass_StringList;
class TVClass_Font;
class TVClass_FieldDef;
class TVClass_TableStructure;
class TIntegerList;
enum class TVAL_InpFldType : quint8;

// Masks of the enlarged display grow by this factor.
inline constexpr double MaskScaleFactor = 1.25;

class TVClass_MaskItem_Position : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MaskItem_Position, TV_Vorlix)
public:
  qint16 Left() const { return GetPVInt16(1); }
  void SetLeft(qint16 AValue) { SetPVInt16(1, AValue); }
  qint16 Top() const { return GetPVInt16(2); }
  void SetTop(qint16 AValue) { SetPVInt16(2, AValue); }
  qint16 Width() const { return GetPVInt16(3); }
  void SetWidth(qint16 AValue) { SetPVInt16(3, AValue); }
  qint16 Height() const { return GetPVInt16(4); }
  void SetHeight(qint16 AValue) { SetPVInt16(4, AValue); }

  void SetBounds(qint16 ALeft, qint16 ATop, qint16 AWidth, qint16 AHeight);
  // Left, top, width and height in the four members (not right and bottom).
  TRect UnscaledBounds() const;
  // Each member times 1.25 when AScaled, then times the screen factor
  // (pixels per inch / 96) when that is not 1; every step rounds halves to even.
  static void CheckScaleBounds(TRect& ABounds, bool AScaled);
  static void CheckScaleBounds(TRect& ABounds, bool AScaled, qint32 APixelsPerInch);
  TRect Bounds(bool AScaled) const;
  // Left, top, right and bottom, unscaled.
  TRect BoundsRect() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 24; }
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;
};

class TVClass_MaskItem_Basic : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MaskItem_Basic, TV_Vorlix)
public:
  TVClass_MaskItem_Position* Position() const { return GetChild<TVClass_MaskItem_Position>(1); }

protected:
  void InitClassProperties() override;
};

// Label, button, radio and edit items: copy and paste keep the target's
// position (the pasted item's other properties are taken over).
#define VORLIX_MASKITEM_PASTE                                                                      \
public:                                                                                            \
  void GetClipboardInfo(TV_VorlixClass AClipboardClass, TTV_ClipboardInfo& AClipboardInfo)        \
      const override;                                                                              \
  void ExecutePasteFromClipboard(TV_Vorlix* AClipClass, TClipInsertOption AInsertOption) override; \
  quint16 GetClassChangeMsg() const override { return 201; }

class TVClass_MaskItem_Label : public TVClass_MaskItem_Basic {
  VORLIX_CLASS(TVClass_MaskItem_Label, TVClass_MaskItem_Basic)
  VORLIX_MASKITEM_PASTE
public:
  TVClass_LocalizeStrings* LabelLocalizeStrings() const;
  TVClass_Font* Font() const;
  quint8 Border() const { return GetPVByte(4); }
  void SetBorder(quint8 AValue) { SetPVByte(4, AValue); }
  bool IsVarText() const { return GetPVBoolean(5); }
  void SetIsVarText(bool AValue) { SetPVBoolean(5, AValue); }
  QString Field_Name() const { return GetPVString(6); }
  void SetField_Name(const QString& AValue) { SetPVString(6, AValue); }

  // Run-time members of the mask editor.
  TObject* LabelComponent = nullptr;
  bool IsGroundDescriptionHeader = false;
  quint16 UGLPropertyGUID = 0;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return IsVarText() ? 50 : 21; }

protected:
  void InitClassProperties() override;
};

class TVClass_MaskItem_Bevel : public TVClass_MaskItem_Basic {
  VORLIX_CLASS(TVClass_MaskItem_Bevel, TVClass_MaskItem_Basic)
public:
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 204; }
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;
};

class TVClass_MaskItem_Button : public TVClass_MaskItem_Basic {
  VORLIX_CLASS(TVClass_MaskItem_Button, TVClass_MaskItem_Basic)
  VORLIX_MASKITEM_PASTE
public:
  TVClass_LocalizeStrings* LabelLocalizeStrings() const;
  quint8 ButtonID() const { return GetPVByte(3); }
  void SetButtonID(quint8 AValue) { SetPVByte(3, AValue); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 15; }
};

class TVClass_MaskItem_Radio : public TVClass_MaskItem_Basic {
  VORLIX_CLASS(TVClass_MaskItem_Radio, TVClass_MaskItem_Basic)
  VORLIX_MASKITEM_PASTE
public:
  TVClass_LocalizeStrings* LabelLocalizeStrings() const;
  quint8 RadioID() const { return GetPVByte(3); }
  void SetRadioID(quint8 AValue) { SetPVByte(3, AValue); }
  bool Checked() const { return GetPVBoolean(4); }
  void SetChecked(bool AValue) { SetPVBoolean(4, AValue); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 110; }
};

// --- Validation settings of an edit item

class TVClass_MaskItem_EditValidRange : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MaskItem_EditValidRange, TV_Vorlix)
public:
  qint32 Min() const { return GetPVInt32(1); }
  void SetMin(qint32 AValue) { SetPVInt32(1, AValue); }
  qint32 Max() const { return GetPVInt32(2); }
  void SetMax(qint32 AValue) { SetPVInt32(2, AValue); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 58; }
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
};

class TVClass_MaskItem_EditValidFloat : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MaskItem_EditValidFloat, TV_Vorlix)
public:
  quint8 MinPreDecimals() const { return GetPVByte(1); }
  void SetMinPreDecimals(quint8 AValue) { SetPVByte(1, AValue); }
  quint8 MaxPreDecimals() const { return GetPVByte(2); }
  void SetMaxPreDecimals(quint8 AValue) { SetPVByte(2, AValue); }
  quint8 MinDecimals() const { return GetPVByte(3); }
  void SetMinDecimals(quint8 AValue) { SetPVByte(3, AValue); }
  quint8 MaxDecimals() const { return GetPVByte(4); }
  void SetMaxDecimals(quint8 AValue) { SetPVByte(4, AValue); }
  bool Signed() const { return GetPVBoolean(5); }
  void SetSigned(bool AValue) { SetPVBoolean(5, AValue); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 58; }
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
};

class TVClass_MaskItem_EditValidFormat : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MaskItem_EditValidFormat, TV_Vorlix)
public:
  // An edit picture.
  QString Format() const { return GetPVString(1); }
  void SetFormat(const QString& AValue) { SetPVString(1, AValue); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 33; }
};

class TVClass_MaskItem_EditValidLookup : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MaskItem_EditValidLookup, TV_Vorlix)
public:
  TVClass_StringList* Strings() const;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 64; }
};

class TVClass_MaskItem_EditValidDictionary : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MaskItem_EditValidDictionary, TV_Vorlix)
public:
  TVAL_InpFldType DictionaryInputType() const;
  void SetDictionaryInputType(TVAL_InpFldType AValue);
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 169; }
};

class TVClass_MaskItem_Edit : public TVClass_MaskItem_Basic {
  VORLIX_CLASS(TVClass_MaskItem_Edit, TVClass_MaskItem_Basic)
  VORLIX_MASKITEM_PASTE
public:
  QString FieldName() const { return GetPVString(2); }
  void SetFieldName(const QString& AValue) { SetPVString(2, AValue); }
  bool Required() const { return GetPVBoolean(3); }
  void SetRequired(bool AValue) { SetPVBoolean(3, AValue); }
  bool Enabled() const { return GetPVBoolean(4); }
  void SetEnabled(bool AValue) { SetPVBoolean(4, AValue); }
  bool Multiline() const { return GetPVBoolean(5); }
  void SetMultiline(bool AValue) { SetPVBoolean(5, AValue); }
  bool JoinFields() const { return GetPVBoolean(6); }
  void SetJoinFields(bool AValue) { SetPVBoolean(6, AValue); }
  TMaskItem_Edit_CharCase CharCase() const {
    return static_cast<TMaskItem_Edit_CharCase>(GetPVByte(7));
  }
  void SetCharCase(TMaskItem_Edit_CharCase AValue) { SetPVByte(7, static_cast<quint8>(AValue)); }
  TVAL_VType ValidationType() const { return static_cast<TVAL_VType>(GetPVByte(8)); }
  void SetValidationType(TVAL_VType AValue) { SetPVByte(8, static_cast<quint8>(AValue)); }
  TVClass_MaskItem_EditValidRange* EditValidRange() const {
    return GetChild<TVClass_MaskItem_EditValidRange>(9);
  }
  TVClass_MaskItem_EditValidFloat* EditValidFloat() const {
    return GetChild<TVClass_MaskItem_EditValidFloat>(10);
  }
  TVClass_MaskItem_EditValidFormat* EditValidFormat() const {
    return GetChild<TVClass_MaskItem_EditValidFormat>(11);
  }
  TVClass_MaskItem_EditValidLookup* EditValidLookup() const {
    return GetChild<TVClass_MaskItem_EditValidLookup>(12);
  }
  TVClass_MaskItem_EditValidDictionary* EditValidDictionary() const {
    return GetChild<TVClass_MaskItem_EditValidDictionary>(13);
  }
  TVClass_LocalizeStrings* ShortHelpLocalizeStrings() const;
  TVClass_LocalizeStrings* LongHelpLocalizeStrings() const;

  // Run-time members: the bound field of the current table (not owned), the
  // editor's control and the state that binding leaves.
  TVClass_FieldDef* EditFieldDef = nullptr;
  TObject* EditComponent = nullptr;
  QString DictionaryError;
  bool SEPDictionary = false;
  qint32 MaskEditTabOrder = 0;

  bool IsMemoEdit() const { return ValidationType() == TVAL_VType::VNoV && Multiline(); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 38; }
  void TreeViewUI_CreateChildNodes() override;

protected:
  void AssignRuntime(const TV_Vorlix* ASource) override;
};

// --- Pages

class TVClass_MaskItems : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MaskItems, TV_Vorlix)
protected:
  void InitClassProperties() override;
};

class TVClass_MaskPage;

// Walks the bound edit items of a page (those with an EditFieldDef).
class TMaskItem_Edit_Enumerator {
public:
  explicit TMaskItem_Edit_Enumerator(const TVClass_MaskPage* APage) : FPage(APage) {}
  bool MoveNext();
  TVClass_MaskItem_Edit* Current() const { return FCurrent; }

private:
  const TVClass_MaskPage* FPage;
  qint32 FIndex = -1;
  TVClass_MaskItem_Edit* FCurrent = nullptr;
};

class TVClass_MaskPage : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MaskPage, TV_Vorlix)
public:
  TVClass_LocalizeStrings* CaptionLocalizeStrings() const;
  TVClass_MaskItems* MaskItems() const { return GetChild<TVClass_MaskItems>(2); }

  bool MaskPageAvail = true;
  qint32 EditCount = 0;
  qint32 MemoCount = 0;

  // Binds the edit items to the structure's fields.
  void CreateEditInfo(TVClass_TableStructure* ATableStructure);
  // Carries one edit item's settings into its field's validation options.
  void PrepareValidationOptions(TVClass_TableStructure* ATableStructure,
                                TVClass_MaskItem_Edit* AEditItem);
  bool HasEditField(const QString& AFieldName) const;
  // Edit items, bound or not.
  qint32 EditFieldCount() const;
  TMaskItem_Edit_Enumerator GetEnumerator() const { return TMaskItem_Edit_Enumerator(this); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 107; }
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;
};

class TVClass_MaskPages : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MaskPages, TV_Vorlix)
public:
  TVClass_MaskPage* Page(qint32 AIndex) const {
    return static_cast<TVClass_MaskPage*>(CollectionItemClass(AIndex));
  }

protected:
  void InitClassProperties() override;
};

// --- The mask

class TVClass_Mask : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_Mask, TV_Vorlix)
public:
  QString Descriptor() const { return GetPVString(1); }
  void SetDescriptor(const QString& AValue) { SetPVString(1, AValue); }
  QString Name() const { return GetPVString(2); }
  void SetName(const QString& AValue) { SetPVString(2, AValue); }
  TVClass_LocalizeStrings* CaptionLocalizeStrings() const;
  qint16 Width() const { return GetPVInt16(4); }
  void SetWidth(qint16 AValue) { SetPVInt16(4, AValue); }
  qint16 Height() const { return GetPVInt16(5); }
  void SetHeight(qint16 AValue) { SetPVInt16(5, AValue); }
  TVClass_MaskPages* MaskPages() const { return GetChild<TVClass_MaskPages>(6); }
  QString MaskCategories() const { return GetPVString(7); }
  void SetMaskCategories(const QString& AValue) { SetPVString(7, AValue); }

  TVorlixMaskType MaskType = TVorlixMaskType::vmaskt_GeneralData;

  bool CanScale() const;
  // The enlarged display is chosen and the kind may scale.
  bool ShouldScale() const;
  qint32 DisplayWidth() const;
  qint32 DisplayHeight() const;
  qint32 MaskFontSize() const { return ShouldScale() ? 10 : 8; }

  TVClass_MaskItem_Radio* FindItem_Radio(quint8 ARadioID) const;
  TVClass_MaskItem_Edit* FindItem_Edit(const QString& AFieldName) const;
  TVClass_MaskItem_Edit* FindFirstItem_Edit() const;
  bool HasInputCategory(const QString& AInputCategory) const;
  // Prepares the structure's fields for a general-data grid; AFieldIndexList
  // collects the indexes of the fields prepared (the first item of a field wins).
  void PrepareGeneralDataGrid(TVClass_TableStructure* ATableStructure,
                              TIntegerList& AFieldIndexList);

  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
  // Files up to major version 4 hold the older mask record, converted here.
  void LoadVorlixClassFromStream(TVorlixStream& S) override;
  QString GetUserClassName() const override { return Name(); }
  qint32 GetImageIndex() const override { return 107; }
  qint32 GetLanguageID() const override;
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;

protected:
  void AssignRuntime(const TV_Vorlix* ASource) override;

private:
  void LoadOlderMask(TVorlixStream& S);
};
