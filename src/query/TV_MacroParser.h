// The macro parser: expands formulas, conditions and messages whose "$...$"
// references name fields of the current record, other data types, statistics,
// object values and system values, for one record at a time. Its two front
// ends calculate record formulas (TV_MacroParser_Formulas.cpp) and test
// plausibility rules (TV_MacroParser_Plausibilities.cpp).
#pragma once

#include "core/TV_OBJ.h"
#include "data/access/TV_DBData_Measurements.h"
#include "data/records/TV_CalcFormula.h"
#include "data/records/TV_Plausibility.h"
#include "query/TV_Macros.h"

#include <functional>
#include <memory>
#include <QString>

class TTV_ValidInfo;
class TVClass_DBData_DataType;
class TVClass_FieldDefs;
class TVClass_IDList;
class TVClass_MeasurementDescription;
class TVClass_ObjectTypeDefinitions;
class TVClass_Record;
class TVClass_StringList;
class TVClass_Table;
class TVClass_TableStructure;
class TVClass_VorlixObject;
class TVClass_MacroParser;

enum TPlausibilityCalculationOption : quint8 {
  tplclcopt_DontCalcEmptyParameters,
  tplclcopt_ObjectTranslateMacro,
};
using TPlausibilityCalculationOptions = TVorlixSet<TPlausibilityCalculationOption>;
using TPlausiTypes = TVorlixSet<TPlausiType>;

using TMacroParser_OnGetVorlixObject =
    std::function<TVClass_VorlixObject*(TVClass_MacroParser* Sender, const QString& INVID)>;
using TMacroParser_OnGetVorlixObjectDescriptor =
    std::function<QString(TVClass_MacroParser* Sender, const QString& INVID)>;
using TMacroParser_OnGetOriginalRecord =
    std::function<TVClass_Record*(TVClass_MacroParser* Sender, TVClass_Record* CurrentMesRecord)>;
using TMacroParser_OnGetDataTypeData = std::function<TVClass_DBData_DataType*(
    TVClass_MacroParser* Sender, const QString& ParserDataTypeDescriptor,
    const QString& RelatedDataTypeDescriptor)>;

class TVClass_MacroParser : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MacroParser, TV_Vorlix)
public:
  ~TVClass_MacroParser() override;

  TVClass_Macros* Macros() const;
  TVClass_MacroParameters* ParameterReferences() const;
  QString DataTypeDescriptor() const { return GetPVString(3); }
  void SetDataTypeDescriptor(const QString& AValue) { SetPVString(3, AValue); }
  TVClass_Plausibilities* Plausibilities() const;
  TVClass_CalcFormulas* Formulas() const;
  TVClass_StringList* FormulaActions() const;

  // --- Context, set by the caller before use
  TFormulaCalculationOptions FormulaCalculationOptions() const {
    return FFormulaCalculationOptions;
  }
  void SetFormulaCalculationOptions(TFormulaCalculationOptions AValue) {
    FFormulaCalculationOptions = AValue;
  }
  QString DataBaseUserName() const { return FDataBaseUserName; }
  void SetDataBaseUserName(const QString& AValue) { FDataBaseUserName = AValue; }
  TVClass_MeasurementDescription* MeasurementDescription() const { return FMeasurementDescription; }
  void SetMeasurementDescription(TVClass_MeasurementDescription* AValue) {
    FMeasurementDescription = AValue;
  }
  TVClass_ObjectTypeDefinitions* ObjectTypeDefinitions() const { return FObjectTypeDefinitions; }
  void SetObjectTypeDefinitions(TVClass_ObjectTypeDefinitions* AValue) {
    FObjectTypeDefinitions = AValue;
  }
  TVClass_IDList* CalculatedFields() const { return FCalculatedFields.get(); }
  bool HasMissingParameters() const { return FHasMissingParameters; }

  TMacroParser_OnGetVorlixObject OnGetVorlixObject;
  TMacroParser_OnGetVorlixObjectDescriptor OnGetVorlixObjectDescriptor;
  TMacroParser_OnGetOriginalRecord OnGetOriginalRecord;
  TMacroParser_OnGetDataTypeData OnGetDataTypeData;

  // --- Plausibility front end
  void InitializePlausibilities(const TVClass_Plausibilities* ASourcePlausibilities,
                                TPlausiTypes APlausiTypes);
  TVClass_Plausibility* InitializeSinglePlausibility(const QString& ASinglePlausibility);
  void
  CalculateRecordPlausibilities(TVClass_Record* ARecord,
                                TPlausibilityCalculationOptions APlausibilityCalculationOptions);
  void SetPlausibilityValidInfo(TTV_ValidInfo& AValidInfo) const;
  bool HasPlausibleReadOnlyCondition() const;

  // --- Formula front end
  TVClass_CalcFormula* InitializeSingleFormula(const QString& ASingleFormula, bool AOnlyComplete);
  // Each source formula's DestinationFieldIndex is set on the way.
  void CalculateRecordFormulas(TVClass_CalcFormulas* ASourceFormulas, TVClass_Record* ARecord,
                               qint32 AFieldIndex, TMESSaveOptions& AMESSaveOptions);
  void CalculateRecordFormulas(TVClass_CalcFormulas* ASourceFormulas, TVClass_Record* ARecord,
                               qint32 AFieldIndex);
  void AddActions(QStringList& ADestinationList) const;
  void InitializeRecordFormula(const QString& AFormel, const TVClass_FieldDefs* ARecordFields,
                               TFormulaCalculationOptions ACalculationOptions);
  double CalculateRecordFormula(TVClass_Record* ARecord, bool& ACalculationOK);

  // --- Shared passes
  void ClearParser();
  void AssignParserContext(TVClass_MacroParser* ATargetParser) const;
  void CollectParameterReferences();
  void RemoveMacrosByParameterType(TMacroParameterType AParameterType);
  void RemoveMacrosByParameterState(TMacroParameterState AParameterState,
                                    bool AIgnoreTextParameters);
  // MIN, MAX or COUNT of the reference's field over the records of the
  // record's table that match its condition (and, with AWithINVID, its INVID).
  void CalculateTableStatistic(TVClass_MacroParameter* AReference, TVClass_Record* ARecord,
                               bool AWithINVID);
  void ResolveRecordStructureParameters(const TVClass_FieldDefs* AFieldDefs);
  void LoadRecordStructureValues(TVClass_Record* ARecord);
  void LoadUneditedValues(TVClass_Record* ARecord);
  void ResolveSystemParameters(TVClass_Table* ATable, TVClass_Record* ARecord,
                               TVClass_CalcFormula* AFormula);
  void ResolveConstantParameters();
  void CalculateMeanParameters(TVClass_Record* ARecord);

  // --- Passes of measurement data types; the base resolves and loads nothing.
  virtual void ResolveDataTypeParameters(bool AWithStatistics);
  virtual void LoadDataTypeValues(TVClass_Record* ARecord, bool AStatisticsOnly);
  virtual void ResolveSubDataTypeParameters();
  virtual void CalculateSubDataTypeStatistics(TVClass_Record* ARecord);
  // --- Passes of object, design-profile, GIS and table functions; the base
  // claims nothing and needs no object.
  virtual bool ResolveObjectParameters(const TVClass_TableStructure* ATableStructure,
                                       const QString& AINVID, bool ATranslate);
  virtual void LoadObjectValues(TVClass_VorlixObject* AObject);
  virtual void LoadDesignProfileValues(TVClass_VorlixObject* AObject);
  virtual void LoadEGISValues(TVClass_VorlixObject* AObject, TVClass_CalcFormula* AFormula);
  virtual void LoadTableFunctionValues(TVClass_VorlixObject* AObject);
  // "%LAYOUT": the value of a layout parameter list; the base finds none.
  virtual void LoadLayoutValue(TVClass_MacroParameter* AReference, TVClass_CalcFormula* AFormula);
  // The final macro once more through the general-data text macros of the
  // object that the object passes loaded; the base loads no object.
  virtual QString TranslateObjectMacro(TVClass_VorlixObject* AObject, const QString& AFinalMacro);

protected:
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;

private:
  // The table that holds the record; nil for a record without one.
  static TVClass_Table* RecordTable(const TVClass_Record* ARecord);
  void LoadValueFromRecord(TVClass_MacroParameter* AReference, const TVClass_Record* ARecord) const;
  void SetSystemValue(TVClass_MacroParameter* AReference, TVClass_Table* ATable,
                      TVClass_Record* ARecord, TVClass_CalcFormula* AFormula);
  // The expansion for one formula and the checks and calculation after it.
  void CalculateFormula(TVClass_CalcFormula* AFormula, TVClass_Record* ARecord);
  void CalculateFormulaConditionState(TVClass_CalcFormula* AFormula, TVClass_Record* ARecord);
  bool FormulaConditionHolds(const TVClass_CalcFormula* AFormula, TVClass_Record* ARecord) const;
  void UpdateFormulaCalculationState(TVClass_CalcFormula* AFormula) const;
  void ApplyFormulaResult(TVClass_CalcFormula* AFormula, TVClass_Record* ARecord);
  void WriteFormulaValue(TVClass_CalcFormula* AFormula, TVClass_Record* ARecord,
                         const QString& AValue);
  void MarkSupersededLastValidFormulas();

  TFormulaCalculationOptions FFormulaCalculationOptions;
  bool FHasMissingParameters = false;
  QString FDataBaseUserName;
  TVClass_MeasurementDescription* FMeasurementDescription = nullptr;
  TVClass_ObjectTypeDefinitions* FObjectTypeDefinitions = nullptr;
  std::unique_ptr<TVClass_IDList> FCalculatedFields;
  // The object that the last expansion loaded values from; nil when none.
  TVClass_VorlixObject* FLoadedObject = nullptr;
};

// A temporary parser over AFields: the value of AFormula for ARecord.
double CalculateFormulaForRecord(const QString& AFormula, TVClass_Record* ARecord,
                                 const TVClass_FieldDefs* AFields, bool& ACalculationOK,
                                 TFormulaCalculationOptions AOptions);
