// The field definition: one column of a table or one parameter of a
// measurement data type. Everything that reads, shows, checks or stores a
// value asks it what the column is: its name, type letter and sizes, option
// bits, long names, dictionary, unit and display units, format and default.
#pragma once

#include "core/TV_OBJ.h"
#include "core/VorlixLocalizeStrings.h"
#include "util/Ext_Str_Numbers.h" // TVorlixFieldType

#include <memory>
#include <QString>
#include <QStringList>
#include <QVariant>

class TVClass_ParameterViews;
class TVClass_FieldValidate;
class TAffineConstant;
class TTV_ValidInfo;
class IVorlixRecord;
class TVClass_Dictionary;

// The sizes of one field type.
struct TVorlixFieldTypeDef {
  QChar TypeChar;
  quint8 DefaultLength;
  quint8 MaxLength;
  quint8 DefaultDecimals;
};
// Indexed by TVorlixFieldType.
const TVorlixFieldTypeDef& VorlixFieldTypeDef(TVorlixFieldType AType);

// Which unit a field is shown in: the unit system's, or one the user chose for editing.
enum class TFieldUnitType : quint8 { FieldUnitSystemUnit = 0, FieldAllowUserEditUnit = 1 };

// How coded values of a dictionary field are entered; computed from Field_Dic
// and the option bits 6, 7, 17 and 18, never stored.
enum class TVAL_InpFldType : quint8 {
  TV_NoDict = 0,
  TVQC_Single = 1,
  TVQC_Multi = 2,
  TVQK_Single = 3,
  TVQK_SingleNorm = 4,
  TVQK_Multi = 5,
  TVKK_NoEditC = 6,
  TVKK_NoEditK = 7,
  TVKK_EditK = 8,
};

// True when AName equals one of the reserved words of SQL and of the database
// systems, ignoring case.
bool IsReservedFieldWord(const QString& AName);
// The reserved word as the list spells it; empty when the name is none.
QString FindReservedFieldWord(const QString& AName);

// The field as the database layer and the field lists reach it without
// knowing the class.
class IVorlixFieldDef {
public:
  virtual ~IVorlixFieldDef() = default;
  virtual QString GetFieldName() const = 0;
  virtual qint32 GetPhysicalIndex() const = 0;
  virtual void SetPhysicalIndex(qint32 AValue) = 0;
  virtual qint32 GetPhysicalDataType() const = 0;
  virtual void SetPhysicalDataType(qint32 AValue) = 0;
  virtual TVorlixFieldType GetFieldTypeType() const = 0;
  virtual quint8 GetFieldLen() const = 0;
  virtual void SetFieldLen(quint8 AValue) = 0;
  // A value in the field's storage form: numbers with "." and no exponent,
  // "dd.mm.yyyy" dates, "dd.mm.yyyy hh:nn:ss.zzz" time stamps (empty for 0).
  virtual QString FieldValueToText(const QVariant& AValue) const = 0;
  virtual bool IsUnboundedMemo() const = 0;
};

class TVClass_FieldDef : public TV_Vorlix, public IVorlixFieldDef {
  VORLIX_CLASS(TVClass_FieldDef, TV_Vorlix)
public:
  ~TVClass_FieldDef() override;

  // Option bits of Field_Opt.
  enum TFieldOption : qint32 {
    fo_HasIndex = 0,
    fo_HasUniqueIndex = 1,
    fo_IsMesParamOffset = 2,
    fo_IsRequired = 5,
    fo_DictionaryDropDown = 6,
    fo_DictionaryOneCodeOnly = 7,
    fo_MesParamVisible = 8,
    fo_WithoutChangeProtocol = 10,
    fo_MesParamNegativeAllowed = 12,
    fo_MesParamInorganic = 13,
    fo_IsReadOnly = 14,
    fo_MesParamExtern = 15,
    fo_EditOnceSetting = 16,
    fo_DictionaryCodeToDB = 17,
    fo_DictionaryRecodeDefaultText = 18,
    fo_NoInputValidation = 19,
    fo_IsLastFixedCol = 20,
    fo_MesParamLastValueDefault = 21,
    fo_EditExponent = 22,
    fo_IsEventField_DatTypDesc = 23,
    fo_IsEventField_Param = 24,
    fo_IsEventField_RecordID = 25,
  };

  // --- Stored properties
  QString Field_Name() const { return GetPVString(1); }
  void SetField_Name(const QString& AValue) { SetPVString(1, AValue); }
  QString Field_Type() const { return GetPVString(2); }
  void SetField_Type(const QString& AValue) { SetPVString(2, AValue); }
  quint8 Field_Len() const { return GetPVByte(3); }
  void SetField_Len(quint8 AValue) { SetPVByte(3, AValue); }
  quint8 Field_Dec() const { return GetPVByte(4); }
  void SetField_Dec(quint8 AValue) { SetPVByte(4, AValue); }
  quint16 Field_Cnt() const { return GetPVWord16(5); }
  void SetField_Cnt(quint16 AValue) { SetPVWord16(5, AValue); }
  quint32 Field_Opt() const { return GetPVWord32(6); }
  void SetField_Opt(quint32 AValue) { SetPVWord32(6, AValue); }
  // The single long name of older data.
  QString StoredLongName() const { return GetPVString(7); }
  void SetStoredLongName(const QString& AValue) { SetPVString(7, AValue); }
  QString Field_Dic() const { return GetPVString(8); }
  void SetField_Dic(const QString& AValue) { SetPVString(8, AValue); }
  QString Field_Grp() const { return GetPVString(9); }
  void SetField_Grp(const QString& AValue) { SetPVString(9, AValue); }
  QString Field_Unit() const { return GetPVString(10); }
  void SetField_Unit(const QString& AValue) { SetPVString(10, AValue); }
  QString Field_Fmt() const { return GetPVString(11); }
  void SetField_FmtText(const QString& AValue) { SetPVString(11, AValue); }
  QString Field_Def() const { return GetPVString(12); }
  void SetField_Def(const QString& AValue) { SetPVString(12, AValue); }
  quint32 Param_ID() const { return GetPVWord32(13); }
  void SetParam_ID(quint32 AValue) { SetPVWord32(13, AValue); }
  QString Field_Dtl() const { return GetPVString(14); }
  void SetField_Dtl(const QString& AValue) { SetPVString(14, AValue); }
  QString Field_Met() const { return GetPVString(15); }
  void SetField_Met(const QString& AValue) { SetPVString(15, AValue); }
  QString Field_Lab() const { return GetPVString(16); }
  void SetField_Lab(const QString& AValue) { SetPVString(16, AValue); }
  QString Field_Com() const { return GetPVString(17); }
  void SetField_Com(const QString& AValue) { SetPVString(17, AValue); }
  QString Field_Prp() const { return GetPVString(18); }
  void SetField_Prp(const QString& AValue) { SetPVString(18, AValue); }
  TVClass_LocalizeStrings* GetField_LongLocalizeStrings() const {
    return GetChild<TVClass_LocalizeStrings>(19);
  }
  TVClass_ParameterViews* Field_ParameterViews() const;

  // --- Option bits
  bool GetOption(TFieldOption AOption) const { return GetItemOption(6, AOption); }
  void SetOption(TFieldOption AOption, bool AValue) { SetItemOption(6, AOption, AValue); }
  bool HasIndex() const { return GetOption(fo_HasIndex); }
  bool HasUniqueIndex() const { return GetOption(fo_HasUniqueIndex); }
  bool IsMesParamOffset() const { return GetOption(fo_IsMesParamOffset); }
  bool IsRequired() const { return GetOption(fo_IsRequired); }
  bool DictionaryDropDown() const { return GetOption(fo_DictionaryDropDown); }
  bool DictionaryOneCodeOnly() const { return GetOption(fo_DictionaryOneCodeOnly); }
  bool DictionaryEditLongText() const { return GetOption(fo_DictionaryOneCodeOnly); }
  bool MesParamVisible() const { return GetOption(fo_MesParamVisible); }
  // Always true for the fields of a measurement's header that log themselves.
  bool WithoutChangeProtocol() const;
  bool MesParamNegativeAllowed() const { return GetOption(fo_MesParamNegativeAllowed); }
  bool MesParamInorganic() const { return GetOption(fo_MesParamInorganic); }
  bool IsReadOnly() const { return GetOption(fo_IsReadOnly); }
  bool MesParamExtern() const { return GetOption(fo_MesParamExtern); }
  bool EditOnceSetting() const { return GetOption(fo_EditOnceSetting); }
  bool DictionaryCodeToDB() const { return GetOption(fo_DictionaryCodeToDB); }
  bool DictionaryEditLongQuery() const { return GetOption(fo_DictionaryCodeToDB); }
  bool DictionaryRecodeDefaultText() const { return GetOption(fo_DictionaryRecodeDefaultText); }
  bool NoInputValidation() const { return GetOption(fo_NoInputValidation); }
  bool IsLastFixedCol() const { return GetOption(fo_IsLastFixedCol); }
  bool MesParamLastValueDefault() const { return GetOption(fo_MesParamLastValueDefault); }
  bool EditExponent() const { return GetOption(fo_EditExponent); }
  bool IsEventField_DatTypDesc() const { return GetOption(fo_IsEventField_DatTypDesc); }
  bool IsEventField_Param() const { return GetOption(fo_IsEventField_Param); }
  bool IsEventField_RecordID() const { return GetOption(fo_IsEventField_RecordID); }
  // The option's name text for the bits that have one; empty otherwise.
  static QString GetOptionName(qint32 AOption);
  // In layer tables the low bits mark the fields signs are taken from.
  bool UseForSign(qint32 AArt) const { return GetItemOption(6, AArt + 1); }

  // --- Run-time members
  TVClass_FieldValidate* ValidateOptions() const { return FValidateOptions.get(); }
  bool EditOnce() const { return FEditOnce; }
  void SetEditOnce(bool AValue) { FEditOnce = AValue; }
  QString UserEditUnitSymbol() const { return FUserEditUnitSymbol; }
  void SetUserEditUnitSymbol(const QString& AValue) { FUserEditUnitSymbol = AValue; }
  qint32 UserEditUnitDecimals() const { return FUserEditUnitDecimals; }
  void SetUserEditUnitDecimals(qint32 AValue) { FUserEditUnitDecimals = AValue; }
  bool IsLocVarAutoCharID() const { return FIsLocVarAutoCharID; }
  void SetIsLocVarAutoCharID(bool AValue) { FIsLocVarAutoCharID = AValue; }
  bool IsLocVarClearField() const { return FIsLocVarClearField; }
  void SetIsLocVarClearField(bool AValue) { FIsLocVarClearField = AValue; }
  qint32 PhysicalDataType = 0;
  qint32 PhysicalIndex = -1;
  qint32 ValueCount = -1;
  QString ValueS;

  // --- Type and size
  QChar Field_TypeC() const;
  TVorlixFieldType GetFieldTypeType() const override;
  // Sets the letter and the type's default sizes, then completes the format.
  void SetFieldTypeType(TVorlixFieldType AValue);
  // The same without the format step; clears Field_Dic for letters other than "C".
  void InitializeFieldType(const TVorlixFieldTypeDef& ATypeDef);
  QString FieldTypeName() const;
  // A name that matches no type (ignoring case) changes nothing.
  void SetFieldTypeName(const QString& AValue);
  static void BuildFieldTypesList(QStringList& AList);
  bool FieldTypeNumeric() const;
  QString FieldTypeDescription() const;
  bool IsValidFieldLen(qint32 ALength, qint32 ADecimals) const;
  void SetValidFieldLen(qint32 ALength);

  bool Field_Len_Used() const;
  qint32 Field_Len_Min() const;
  qint32 Field_Len_Max() const;
  bool Field_Dec_Used() const;
  bool Field_NegativeAllowed_Used() const;
  bool Field_Unit_Used() const;
  bool Field_Fmt_Used() const;
  bool Field_Dic_Used() const;
  bool Field_UnitConversion_Used() const;
  bool Field_ColWidth_Used() const;

  bool IsNumeric() const { return Field_Type() == QLatin1String("N"); }
  bool IsCharField() const { return Field_Type() == QLatin1String("C"); }
  bool IsDateField() const { return Field_Type() == QLatin1String("D"); }
  bool IsTimeStampField() const { return Field_Type() == QLatin1String("S"); }
  bool IsIntField() const { return GetFieldTypeType() == vorlft_Int; }
  bool IsDouble() const { return GetFieldTypeType() == vorlft_Double; }
  bool EditFullDecimals() const { return GetFieldTypeType() == vorlft_Double; }
  bool IsTextMemo() const;
  bool IsDicField() const { return !Field_Dic().isEmpty(); }
  bool HasUnit() const { return IsDouble() && !Field_Unit().isEmpty(); }

  // --- Display names
  QString Field_Long() const { return GetField_Long(); }
  QString GetField_Long() const;
  QString Field_LocalizedLong() const;
  void PrepareLocalizeStrings(const TVClass_FieldDef* ASource, TResourceLanguage ALanguage);

  // --- Names
  bool IsField(const QString& AName) const;
  bool IsValidFieldName() const;
  // The rule itself, for names that do not stand in a field yet.
  static bool IsValidFieldName(const QString& AName);
  bool HasReservedNameObject() const;
  bool HasReservedName() const;
  QString GetFieldNameAfterDoppelpunkt() const;
  bool IsIDField() const;
  bool CheckFieldInHeader() const;
  bool IsDEPTHField() const;
  bool IsDataSequenceValueField() const;
  bool IsUGLStyleSheetField() const;

  // --- Formats
  void SetField_Fmt();
  qint32 Field_FmtDecimals() const;
  void SetField_FmtDecimals(qint32 AValue);
  qint32 Field_FmtMaxDigits() const;
  void SetField_FmtMaxDigits(qint32 AValue);
  qint32 GetFieldDecFromFmt() const;
  qint32 DefaultTextColWidth() const;
  void SetDefaultTextColWidth(qint32 AValue);

  // --- Values and checks
  // Raises EVorlixError whose last line is text 1900.
  void CheckBasicProperties() const;
  bool CheckBasicPropertiesSilent() const;
  // AValue in the user's number format; false with AErrorText at the first failure.
  bool CheckValue(const QString& AValue, QString& AErrorText) const;
  bool CanAssignData(const TVClass_FieldDef* ASource) const;
  QString GetProperty(const QString& AName) const;
  bool HasProperty(const QString& AName) const { return !GetProperty(AName).isEmpty(); }
  void GetPropertyNames(QStringList& AList) const;
  bool IsAssigned2Lab(const QString& ALaboratory) const;
  bool HasLabDefaults() const;
  void ResetOptions();
  QString GetParamDesc(const QString& ADataTypeDesc) const;

  // --- IVorlixFieldDef
  QString GetFieldName() const override { return Field_Name(); }
  qint32 GetPhysicalIndex() const override { return PhysicalIndex; }
  void SetPhysicalIndex(qint32 AValue) override { PhysicalIndex = AValue; }
  qint32 GetPhysicalDataType() const override { return PhysicalDataType; }
  void SetPhysicalDataType(qint32 AValue) override { PhysicalDataType = AValue; }
  quint8 GetFieldLen() const override { return Field_Len(); }
  void SetFieldLen(quint8 AValue) override { SetField_Len(AValue); }
  QString FieldValueToText(const QVariant& AValue) const override;
  bool IsUnboundedMemo() const override;

  // --- Units and unit conversion (TV_FieldDef_Units.cpp)
  QString GetUnitSymbol(TFieldUnitType AUnitType, const QString& AUnitSystem) const;
  QString GetFieldUnitSymbol(TFieldUnitType AUnitType, const QString& AUnitSystem,
                             TBuildLocalizeStringType AStringType,
                             TResourceLanguage ALanguage) const;
  QString GetFieldUnitLong(TFieldUnitType AUnitType, const QString& AUnitSystem,
                           TBuildLocalizeStringType AStringType, TResourceLanguage ALanguage) const;
  QString CheckAddFieldUnit(const QString& ACaption, TFieldUnitType AUnitType,
                            const QString& AUnitSystem, TBuildLocalizeStringType AStringType,
                            TResourceLanguage ALanguage) const;
  void GetUnitSymbols(QStringList& AList) const;
  QString GetFirstFreeUnitSymbol() const;
  QString GetUnitFmt(const QString& AUnitSystem) const;
  bool HasValidUnit() const;
  void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestinationGUID);
  void GetNumericSettings(TFieldUnitType AUnitType, const QString& AUnitSystem, qint32& ALength,
                          qint32& ADecimals) const;
  void GetNumericSettings(TFieldUnitType AUnitType, const QString& AUnitSystem, qint32& ALength,
                          qint32& ADecimals, quint8& AFormatFlags) const;
  qint32 GetNumericDisplayDecimals(TFieldUnitType AUnitType, const QString& AUnitSystem) const;
  qint32 GetDatabaseUnitDisplayDecimals() const;
  qint32 GetDatabaseUnitDisplayDecimals(quint8& AFormatFlags) const;
  qint32 GetLayoutUnitSystemDisplayDecimals() const { return GetDatabaseUnitDisplayDecimals(); }
  QString FormatFloatDatabaseUnitDisplay(double AValue) const;

  bool NeedUnitConvertPossible(TFieldUnitType AUnitType, const QString& AUnitSystem) const;
  // The transform, when one is needed, belongs to the caller.
  bool NeedFromBasicUnitConvert(TFieldUnitType AUnitType, const QString& AUnitSystem,
                                std::unique_ptr<TAffineConstant>& ATransform) const;
  bool NeedToBasicUnitConvert(TFieldUnitType AUnitType, const QString& AUnitSystem,
                              std::unique_ptr<TAffineConstant>& ATransform) const;
  double UnitConvertFromBasic(double AValue, TFieldUnitType AUnitType,
                              const QString& AUnitSystem) const;
  QString UnitConvertFromBasic(const QString& AValue, TFieldUnitType AUnitType,
                               const QString& AUnitSystem, bool AUseDisplayDecimals) const;
  QString UnitConvertFromBasicValue(double AValue, TFieldUnitType AUnitType,
                                    const QString& AUnitSystem, bool AUseDisplayDecimals) const;
  double UnitConvertToBasic(double AValue, TFieldUnitType AUnitType,
                            const QString& AUnitSystem) const;
  QString UnitConvertToBasic(const QString& AValue, TFieldUnitType AUnitType,
                             const QString& AUnitSystem) const;
  void UnitConvertPrepareGraphic(const QString& AUnitSystem);
  void ConvertDynamicUnitToUCSSystem();
  void Internal_AddDisplayUnitsToMeter();
  void DetectImportUnit();

  // --- Dictionary input type
  TVAL_InpFldType GetDictionaryInputType() const;
  void SetDictionaryInputType(TVAL_InpFldType AValue);
  TVAL_InpFldType DictionaryInputType() const { return GetDictionaryInputType(); }
  QString DictionaryInputTypeDescription() const;
  static void BuildDictionaryInputTypeList(QStringList& AList);
  void SetDictionaryInputTypeFromDescription(const QString& ADescription);
  bool DICT_GetDictDesc(QString& ADescriptor) const;
  // The field's dictionary among the loaded ones of the system registration.
  TVClass_Dictionary* DICT_GetDictionary() const;
  bool DICT_HasLoadedDictionary(QString& ADescriptor) const;
  // The stored content (codes) as the edit control shows it, and back; a
  // dictionary that is not loaded passes the content unchanged.
  QString DictionaryContentToControl(const QString& AContent) const;
  QString DictionaryContentFromControl(const QString& AContent) const;
  // ACheckRecordContent: the content is stored codes, else edit-control text.
  bool DictionaryContentValidate(const QString& AContent, bool ACheckRecordContent,
                                 TTV_ValidInfo& AValidInfo, QString& AEditContent) const;

  // --- Edit validation (TV_FieldDef_Validate.cpp)
  void PrepareValidationOptions();
  void UnitSystemChanged();
  bool ValidateFloat(const QString& AContent, TTV_ValidInfo& AValidInfo) const;
  bool ValidateRange(const QString& AContent, TTV_ValidInfo& AValidInfo) const;
  bool SupportSpellChecker() const;

  // --- Database records and comparison with the system (TV_FieldDef_Records.cpp)
  // A record of SYS_MESSTRS (positions 0 to 17), cleared first.
  void GetDFRecord(const QString& ADataTypeDesc, QStringList& ARecord) const;
  // A record of SYS_LOCSTRS (positions 0 to 12), cleared first.
  void GetDFRecordLocStrs(const QString& ATableDesc, QStringList& ARecord) const;
  // Set the field from a record of either table (positions 1 to 17). A name
  // that is no valid field name, a bad type letter or size raises
  // EVorlixError and leaves the field as it was.
  void SetFromDFRecord(const QStringList& ARecord);
  void SetFromRecord(const IVorlixRecord& ARecord);
  // ALaborSolution: the laboratory special function of the configuration.
  bool MES_DiffSysConfig(const TVClass_FieldDef* ASystemField, bool ALaborSolution) const;
  bool DB_FieldNeedsUpdate(const TVClass_FieldDef* ASystemField) const;
  bool DB_CanUpdateField(const TVClass_FieldDef* ASystemField) const;
  bool DB_FieldNeedsStructureUpdate(const TVClass_FieldDef* ASystemField) const;
  void SYSTEM_Update(const TVClass_FieldDef* ASource);
  void AssignSystemParameterViews(const TVClass_FieldDef* ASystemField);
  void AssignSystemUnitDefs(const TVClass_FieldDef* ASystemField);
  void MES_SMPDateToTimeStamp();

  // --- Overridden operations
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override;
  QString GetKeyText() const override { return Field_Name(); }
  TVorlixFrameClass GetDisplayCompareFrame() const override {
    return VorlixFrameClassNamed(QStringLiteral("TVFRM_FieldDef"));
  }
  void GetJSONExportPropertyNames(QStringList& AList) const override;
  void GetPublicProperties(TVorlixPublicProperties& AList) const override;
  QVariant GetSortValue() const override { return Field_Long(); }
  // Column 7 of a record becomes the long name of the user-interface language.
  void CollectionItemFromRecord(const IVorlixRecord& ARecord);
  // The grid's row, when it is a record.
  void CollectionItemFromRecord(TObject* ASourceRecord) override;
  bool CollectionCompareItemID(QString& AID) const override;
  void TreeViewUI_CreateChildNodes() override;
  TV_VorlixClass GetFrameClass(TV_Vorlix* AReferenzType) const override;
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;

protected:
  void InitClassProperties() override;
  void CreateRuntimeFields() override;
  void AfterInitClass() override;
  void AssignRuntime(const TV_Vorlix* ASource) override;
  void InitHelp() override { SetHelpClassID(8079); }

private:
  // Reads a record whose columns come from AValueAt; see SetFromDFRecord.
  template <class TGetValue> void SetFromRecordValues(qint32 ACount, TGetValue AValueAt);
  // The display symbol used by the conversion test, empty when no conversion applies.
  bool UnitConversionTest(TFieldUnitType AUnitType, const QString& AUnitSystem,
                          QString& ADisplaySymbol) const;
  QString ConvertTextValue(const QString& AValue, const TAffineConstant* ATransform) const;

  std::unique_ptr<TVClass_FieldValidate> FValidateOptions;
  bool FEditOnce = false;
  QString FUserEditUnitSymbol;
  qint32 FUserEditUnitDecimals = 0;
  bool FIsLocVarAutoCharID = false;
  bool FIsLocVarClearField = false;
};

// The marker class whose frame edits the display units of a field.
class TVFrame_FieldDefUnits : public TV_Vorlix {
  VORLIX_CLASS(TVFrame_FieldDefUnits, TV_Vorlix)
};
