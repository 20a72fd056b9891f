// Macro texts and their "$...$" parameter references: what the macro parser
// resolves and loads for one record, the formatting of each raw value
// (defaults, dictionary texts, detection limits, signs, framing text) and the
// finished text that replaces every reference.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>

class TVClass_FieldDef;
class TVClass_FieldDefs;
class TVClass_Record;

enum TMacroParameterType : quint8 {
  mpaty_undefined,
  mpaty_VorlixObject,
  mpaty_DesignProfile,
  mpaty_DataType,
  mpaty_RelatedDataType,
  mpaty_SubDataType,
  mpaty_System,
  mpaty_Constant,
  mpaty_Mean,
  mpaty_RecordStructure,
  mpaty_EGISFunction,
  mpaty_TableFunction,
  mpaty_VorlixObjectTranslate,
};

enum TMacroParameterState : quint8 {
  mpast_undefined,
  mpast_ParameterMissing,
  mpast_EmptyValue,
  mpast_RecordValue,
};

enum TMacroParameterFormat : quint8 {
  mpfmt_without,
  mpfmt_OriginalValue,
  mpfmt_CalcDetectionLimit,
  mpfmt_UseDefaultValue,
  mpfmt_DictionaryRecode,
  mpfmt_CalcMean,
};

enum TMacroType : quint8 { mpmact_Numeric, mpmact_Text, mpmact_Condition };

enum TMacroStatisticType : quint8 {
  mpstat_None,
  mpstat_Min,
  mpstat_Max,
  mpstat_Sum,
  mpstat_Count,
  mpstat_Mean,
  mpstat_StdDev,
  mpstat_Variance,
  mpstat_VarianceCoeff,
};

// The statistic of a word ("MIN", "MAX", ... ignoring case); mpstat_None for any other.
TMacroStatisticType MacroStatisticTypeOfWord(const QString& AWord);

class TVClass_MacroParameter : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MacroParameter, TV_Vorlix)
public:
  TMacroParameterType ParameterType() const {
    return static_cast<TMacroParameterType>(GetPVByte(1));
  }
  void SetParameterType(TMacroParameterType AValue) { SetPVByte(1, AValue); }
  TMacroParameterState ParameterState() const {
    return static_cast<TMacroParameterState>(GetPVByte(2));
  }
  void SetParameterState(TMacroParameterState AValue) { SetPVByte(2, AValue); }
  TMacroParameterFormat ParameterFormat() const {
    return static_cast<TMacroParameterFormat>(GetPVByte(3));
  }
  void SetParameterFormat(TMacroParameterFormat AValue) { SetPVByte(3, AValue); }
  QString ParameterRelation() const { return GetPVString(4); }
  void SetParameterRelation(const QString& AValue) { SetPVString(4, AValue); }
  QString Parameter() const { return GetPVString(5); }
  void SetParameter(const QString& AValue) { SetPVString(5, AValue); }
  TVClass_FieldDef* ParameterDef() const;
  qint16 ParameterIndex() const { return GetPVInt16(7); }
  void SetParameterIndex(qint16 AValue) { SetPVInt16(7, AValue); }
  QString TextBefore() const { return GetPVString(8); }
  void SetTextBefore(const QString& AValue) { SetPVString(8, AValue); }
  QString TextAfter() const { return GetPVString(9); }
  void SetTextAfter(const QString& AValue) { SetPVString(9, AValue); }
  QString Format() const { return GetPVString(10); }
  void SetFormat(const QString& AValue) { SetPVString(10, AValue); }
  QString RecordCondition() const { return GetPVString(11); }
  void SetRecordCondition(const QString& AValue) { SetPVString(11, AValue); }
  QString VorlixObjectTableName() const { return GetPVString(12); }
  void SetVorlixObjectTableName(const QString& AValue) { SetPVString(12, AValue); }
  QString VorlixObjectFieldName() const { return GetPVString(13); }
  void SetVorlixObjectFieldName(const QString& AValue) { SetPVString(13, AValue); }
  QString DataTypeDescriptor() const { return GetPVString(14); }
  void SetDataTypeDescriptor(const QString& AValue) { SetPVString(14, AValue); }
  QString RecordValue() const { return GetPVString(15); }
  void SetRecordValue(const QString& AValue) { SetPVString(15, AValue); }
  bool BelowDetectionLimit() const { return GetPVBoolean(16); }
  void SetBelowDetectionLimit(bool AValue) { SetPVBoolean(16, AValue); }
  double BelowDetectionValue() const { return GetPVReal(17); }
  void SetBelowDetectionValue(double AValue) { SetPVReal(17, AValue); }
  QString FinalValue() const { return GetPVString(18); }
  void SetFinalValue(const QString& AValue) { SetPVString(18, AValue); }
  qint16 DepthFieldIndex() const { return GetPVInt16(19); }
  void SetDepthFieldIndex(qint16 AValue) { SetPVInt16(19, AValue); }
  TMacroStatisticType StatisticType() const {
    return static_cast<TMacroStatisticType>(GetPVByte(20));
  }
  void SetStatisticType(TMacroStatisticType AValue) { SetPVByte(20, AValue); }

  // Sets the raw value; the state follows: empty or a value.
  void SetRecordValueFromString(const QString& AValue);
  void SetRecordValueFromValue(const QString& AValue, bool ABelowDetectionLimit);

  void ParseFormatSettings();
  bool IsSameMacroParameter(const TVClass_MacroParameter* AMacroParameter) const;
  void SetParsingInfo(const TVClass_MacroParameter* AParsedParameter);
  void SetValueInfo(const TVClass_MacroParameter* AParsedParameter);
  void ResetValueInfo() { SetParameterState(mpast_undefined); }
  void DetectStatisticType(const QString& AStatisticOperator);
  // The macro type of the owning macro; numeric without one.
  TMacroType GetOwnerMacroType() const;
  void FormatValue();
  bool HasTextField() const;

private:
  void SetValueForMissing(TMacroType AMacroType);
  void ApplyDefaultValue();
  void ApplyDictionaryRecode();
  void ApplyDetectionLimit();
};

class TVClass_MacroParameters : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MacroParameters, TV_Vorlix)
public:
  TVClass_MacroParameter* Item(qint32 AIndex) const {
    return static_cast<TVClass_MacroParameter*>(CollectionItemClass(AIndex));
  }
  TVClass_MacroParameter* AddParameter() { return AddClassToCollection<TVClass_MacroParameter>(); }
  TVClass_MacroParameter* FindMacroParameter(const QString& AParameter) const;
  TVClass_MacroParameter* FindMacroParameter(const TVClass_MacroParameter* AParameter) const;
  TVClass_MacroParameter* FindParameterRelation(const QString& ARelation) const;
  bool HasParametersState(TMacroParameterState AState) const;
  bool HasParametersType(TMacroParameterType AType) const;
  bool HasParametersFormat(TMacroParameterFormat AFormat) const;
  void RemoveParametersByState(TMacroParameterState AParameterState, bool AIgnoreTextParams);
  void RemoveParametersByType(TMacroParameterType AParameterType);
  void FormatValues();
  bool HasOnlyDetectionLimits() const;
  double GetMinBelowDetectionValue() const;
  double GetMaxBelowDetectionValue() const;
  bool HasTextParameter() const;

  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;

private:
  template <class TPredicate> void RemoveWhere(TPredicate APredicate);
};

class TVClass_Macro : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Macro, TV_Vorlix)
public:
  QString Macro() const { return GetPVString(1); }
  void SetMacro(const QString& AValue) { SetPVString(1, AValue); }
  TMacroType MacroType() const { return static_cast<TMacroType>(GetPVByte(2)); }
  void SetMacroType(TMacroType AValue) { SetPVByte(2, AValue); }
  QString FinalMacro() const { return GetPVString(3); }
  void SetFinalMacro(const QString& AValue) { SetPVString(3, AValue); }
  TVClass_MacroParameters* MacroParameters() const;
  TVClass_Record* SelectionRecord() const;
  TVClass_FieldDefs* SelectionFieldDefs() const;
  QString CalculationMacro() const;

  void PrepareMacroParameters();
  void SetParsingInfo(const TVClass_MacroParameter* AParsedParameter);
  void SetValueInfo(const TVClass_MacroParameter* AParsedParameter);
  void ResetValueInfo();
  void BuildFinalMacro();
};

class TVClass_Macros : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Macros, TV_Vorlix)
public:
  TVClass_Macro* Item(qint32 AIndex) const {
    return static_cast<TVClass_Macro*>(CollectionItemClass(AIndex));
  }
  TVClass_Macro* FindMacro(const QString& AMacro) const;
  TVClass_Macro* CheckAddMacro(const QString& AMacro, TMacroType AMacroType);
  void SetParsingInfo(const TVClass_MacroParameter* AParsedParameter);
  void SetValueInfo(const TVClass_MacroParameter* AParsedParameter);
  void ResetValueInfo();
  void FormatValues();
  void BuildFinalMacros();
  void RemoveMacrosByState(TMacroParameterState AParameterState, bool AIgnoreTextParameter);
  void RemoveMacrosByType(TMacroParameterType AParameterType);
  bool HasMacroParameter(const QString& AParameter) const;
  void RemoveUselessParameterReferences(TVClass_MacroParameters* AParameterReferences) const;
  bool HasMacroParametersFormat(TMacroParameterFormat AParameterFormat) const;

  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};
