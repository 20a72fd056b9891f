// The edit rules of a field: the run-time validation object a field builds
// for grids and input masks, the field dependency chains of a table, and the
// tree node that lists the input masks of a table or object type.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>
#include <QStringList>

// The validation kind of an edit.
enum class TVAL_VType : quint8 {
  VNoV = 0,
  VPxPV = 1,
  VRangeV = 2,
  VStrLV = 3,
  VRealV = 4,
  VDictV = 5,
  VDictComboV = 6,
  VMemoV = 7,
  VPxDate = 8,
  VPxDateTime = 9,
  VPxTime = 10,
  VLinkV = 11,
  VUserBtn = 12,
};

enum class TMaskItem_Edit_CharCase : quint8 { miechc_Normal = 0, miechc_Lowercase = 1, miechc_Uppercase = 2 };

class TVClass_FieldValidate : public TV_Vorlix {
  VORLIX_CLASS(TVClass_FieldValidate, TV_Vorlix)
public:
  TVAL_VType GetValidateType() const { return static_cast<TVAL_VType>(GetPVByte(1)); }
  void SetValidateType(TVAL_VType AValue) { SetPVByte(1, static_cast<quint8>(AValue)); }
  qint32 ValidateRangeMin() const { return GetPVInt32(2); }
  void SetValidateRangeMin(qint32 AValue) { SetPVInt32(2, AValue); }
  qint32 ValidateRangeMax() const { return GetPVInt32(3); }
  void SetValidateRangeMax(qint32 AValue) { SetPVInt32(3, AValue); }
  quint8 ValidateFloatMinPre() const { return GetPVByte(4); }
  void SetValidateFloatMinPre(quint8 AValue) { SetPVByte(4, AValue); }
  quint8 ValidateFloatMaxPre() const { return GetPVByte(5); }
  void SetValidateFloatMaxPre(quint8 AValue) { SetPVByte(5, AValue); }
  quint8 ValidateFloatMinDec() const { return GetPVByte(6); }
  void SetValidateFloatMinDec(quint8 AValue) { SetPVByte(6, AValue); }
  quint8 ValidateFloatMaxDec() const { return GetPVByte(7); }
  void SetValidateFloatMaxDec(quint8 AValue) { SetPVByte(7, AValue); }
  bool ValidateFloatSigned() const { return GetPVBoolean(8); }
  void SetValidateFloatSigned(bool AValue) { SetPVBoolean(8, AValue); }
  bool ValidateFloatExponent() const { return GetPVBoolean(9); }
  void SetValidateFloatExponent(bool AValue) { SetPVBoolean(9, AValue); }
  qint32 ValidateMaxLength() const { return GetPVInt32(10); }
  void SetValidateMaxLength(qint32 AValue) { SetPVInt32(10, AValue); }
  bool ValidateFieldIsReadOnly() const { return GetPVBoolean(11); }
  void SetValidateFieldIsReadOnly(bool AValue) { SetPVBoolean(11, AValue); }
  bool ValidateAllowLookupEdit() const { return GetPVBoolean(12); }
  void SetValidateAllowLookupEdit(bool AValue) { SetPVBoolean(12, AValue); }
  bool ValidateJoinedMemoInput() const { return GetPVBoolean(13); }
  void SetValidateJoinedMemoInput(bool AValue) { SetPVBoolean(13, AValue); }
  QString ValidatePicture() const { return GetPVString(14); }
  void SetValidatePicture(const QString& AValue) { SetPVString(14, AValue); }
  bool ValidateImmediateChangeEvent() const { return GetPVBoolean(15); }
  void SetValidateImmediateChangeEvent(bool AValue) { SetPVBoolean(15, AValue); }
  bool ValidateDictionaryMissing() const { return GetPVBoolean(16); }
  void SetValidateDictionaryMissing(bool AValue) { SetPVBoolean(16, AValue); }
  bool DisableMouseWheel() const { return GetPVBoolean(17); }
  void SetDisableMouseWheel(bool AValue) { SetPVBoolean(17, AValue); }
  TMaskItem_Edit_CharCase GetInputCharCase() const {
    return static_cast<TMaskItem_Edit_CharCase>(GetPVByte(18));
  }
  void SetInputCharCase(TMaskItem_Edit_CharCase AValue) { SetPVByte(18, static_cast<quint8>(AValue)); }

  // The long texts a drop-down list offers; sorted, case-sensitive, no duplicates.
  const QStringList& DictionaryLongItems() const { return FDictionaryLongItems; }
  void SetDictionaryLongItems(const QStringList& AList);

  void ResetSettings();
  bool IsCxDateValidation() const;
  // The picture before its first ";".
  QString ValidateMask() const;

private:
  QStringList FDictionaryLongItems;
};

// One field of a dependency chain.
class TVClass_FieldDependency : public TV_Vorlix {
  VORLIX_CLASS(TVClass_FieldDependency, TV_Vorlix)
public:
  QString FieldName() const { return GetPVString(1); }
  void SetFieldName(const QString& AValue) { SetPVString(1, AValue); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 110; }
};

class TVClass_FieldDependencies : public TV_Vorlix {
  VORLIX_CLASS(TVClass_FieldDependencies, TV_Vorlix)
public:
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 132; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

// A chain of fields whose dictionary choices restrict each other.
class TVClass_FieldDependencyDef : public TV_Vorlix {
  VORLIX_CLASS(TVClass_FieldDependencyDef, TV_Vorlix)
public:
  QString Name() const { return GetPVString(1); }
  void SetName(const QString& AValue) { SetPVString(1, AValue); }
  TVClass_FieldDependencies* GetFieldDependencies() const {
    return GetChild<TVClass_FieldDependencies>(2);
  }
  void GetFieldNames(QStringList& AList) const;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 58; }

protected:
  void InitClassProperties() override;
};

class TVClass_FieldDependencyDefs : public TV_Vorlix {
  VORLIX_CLASS(TVClass_FieldDependencyDefs, TV_Vorlix)
public:
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 58; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

// The run-time tree node that lists the input masks of a table or object type.
class TVClass_InputMasksRef : public TV_Vorlix {
  VORLIX_CLASS(TVClass_InputMasksRef, TV_Vorlix)
public:
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 477; }
};

// The code-scanner settings of a table or data type: a scanned code makes a
// new record whose bar-code field receives it. The formulas (child 5) are
// declared once the formula list class is bound in the class registry.
class TVClass_CodeScanConfig : public TV_Vorlix {
  VORLIX_CLASS(TVClass_CodeScanConfig, TV_Vorlix)
public:
  bool NewRecord() const { return GetPVBoolean(1); }
  void SetNewRecord(bool AValue) { SetPVBoolean(1, AValue); }
  QString NewRecordCodeField() const { return GetPVString(2); }
  void SetNewRecordCodeField(const QString& AValue) { SetPVString(2, AValue); }
  QString NewRecordSelectField() const { return GetPVString(3); }
  void SetNewRecordSelectField(const QString& AValue) { SetPVString(3, AValue); }
  bool NewRecordComplete() const { return GetPVBoolean(4); }
  void SetNewRecordComplete(bool AValue) { SetPVBoolean(4, AValue); }
  TV_Vorlix* GetFormulas() const { return AsVorlix(GetObject(5)); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 531; }
  void TreeViewUI_CreateChildNodes() override;

protected:
  void InitClassProperties() override;
  void InitHelp() override { SetHelpClassID(10875); }
};

// Declares the child AIdent of AOwner as the class registered under ANumber
// once that class is bound; until then stored data naming it is refused
// (EVorlixError 3208) rather than dropped.
void DeclareRegisteredChild(TV_Vorlix& AOwner, quint16 ANumber, quint8 AIdent);
