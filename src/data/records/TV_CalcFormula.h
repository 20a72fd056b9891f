// Calculated-field formulas: a formula computes one field of a record from
// other values, optionally under a condition. Table structures and
// measurement data types own a collection of them; the macro parser evaluates
// them and records the outcome in each formula's run-time members.
#pragma once

#include "core/TV_OBJ.h"
#include "schema/TV_SchemaServices.h"

#include <memory>
#include <QString>
#include <QStringList>

class TVClass_FieldDef;

enum TCalcFormulaAction : quint16 { tcfa_Nothing = 0, tcfa_CopyRecord = 1 };

// How a sum formula whose parameters all lie below their detection limits is
// calculated.
enum TCalcFormulaDTL : quint8 { tcfdtl_max = 0, tcfdtl_min = 1, tcfdtl_zero = 2, tcfdtl_value = 3 };

// The occasion on which formulas are calculated.
enum TFormulaCalculationOption : quint8 {
  trecfcopt_EmptyValuesToZero,
  trecfcopt_OnRecordDuplicate,
  trecfcopt_DataTypeLabCondition,
  trecfcopt_WithoutChildDataTypes,
  trecfcopt_ObjectTable,
  trecfcopt_ObjectCodeScanRecord,
  trecfcopt_ObjectCreate,
  trecfcopt_ObjectEdit,
  trecfcopt_ObjectChange,
  trecfcopt_ObjectNewGUIDs,
};
using TFormulaCalculationOptions = TVorlixSet<TFormulaCalculationOption>;

enum TFormulaCalculationState : quint8 {
  tfcalcs_Unknown,
  tfcalcs_NotCalculatedOnlyComplete,
  tfcalcs_NotCalculatedNoRecordValues,
  tfcalcs_NotCalculatedConditionFalse,
  tfcalcs_NotCalculatedConditionNotChanged,
  tfcalcs_CalculatedStarted,
  tfcalcs_Calculated,
  tfcalcs_CalculatedError,
  tfcalcs_CalculatedNoOverwrite,
  tfcalcs_CalculatedNotLastValid,
};

enum TFormulaConditionState : quint8 {
  tfcnds_WithoutCondition,
  tfcnds_ConditionTrue,
  tfcnds_ConditionFalse,
  tfcnds_ConditionNotChanged,
};

class TVClass_CalcFormula : public TV_Vorlix {
  VORLIX_CLASS(TVClass_CalcFormula, TV_Vorlix)
public:
  ~TVClass_CalcFormula() override;

  // Bits of Options.
  enum TCalcFormulaOption : qint32 {
    cfo_Active = 2,
    cfo_Overwrite = 3,
    cfo_OnlyComplete = 4,
    cfo_ExecuteOnDuplicate = 6,
    cfo_DTLZero = 7,
    cfo_LastValid = 8,
    cfo_FPSUnits = 10,
    cfo_DTLMin = 11,
    cfo_ExecuteOnDestReadOnly = 12,
    cfo_DTLValue = 13,
    cfo_ObjectChangeOnly = 14,
    cfo_ObjectTranslateMacro = 15,
    cfo_ObjectEditOnly = 16,
    cfo_ObjectCreateOnly = 17,
  };

  QString Name() const { return PV<TV_PropertyString>(1); }
  void SetName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString Formula() const { return PV<TV_PropertyString>(2); }
  void SetFormula(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString Condition() const { return PV<TV_PropertyString>(3); }
  void SetCondition(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  qint32 Options() const { return PV<TV_PropertyInt32>(4); }
  void SetOptions(qint32 AValue) { SetPV<TV_PropertyInt32>(4, AValue); }
  QString Destination() const { return PV<TV_PropertyString>(5); }
  void SetDestination(const QString& AValue) { SetPV<TV_PropertyString>(5, AValue); }
  bool ProvideText() const { return GetPVBoolean(6); }
  void SetProvideText(bool AValue) { SetPVBoolean(6, AValue); }
  bool ExecOnCondResChange() const { return GetPVBoolean(7); }
  void SetExecOnCondResChange(bool AValue) { SetPVBoolean(7, AValue); }
  QString DestinationDataType() const { return PV<TV_PropertyString>(8); }
  void SetDestinationDataType(const QString& AValue) { SetPV<TV_PropertyString>(8, AValue); }
  TCalcFormulaAction Action() const { return static_cast<TCalcFormulaAction>(GetPVWord16(9)); }
  void SetAction(TCalcFormulaAction AValue) { SetPVWord16(9, AValue); }
  QString EventField() const { return PV<TV_PropertyString>(10); }
  void SetEventField(const QString& AValue) { SetPV<TV_PropertyString>(10, AValue); }
  QString DetectionLimitValue() const { return PV<TV_PropertyString>(11); }
  void SetDetectionLimitValue(const QString& AValue) { SetPV<TV_PropertyString>(11, AValue); }
  QString Comment() const { return PV<TV_PropertyString>(12); }
  void SetComment(const QString& AValue) { SetPV<TV_PropertyString>(12, AValue); }

  bool GetOption(TCalcFormulaOption ABit) const { return GetItemOption(4, ABit); }
  void SetOption(TCalcFormulaOption ABit, bool AValue) { SetItemOption(4, ABit, AValue); }
  bool Active() const { return GetOption(cfo_Active); }
  void SetActive(bool AValue) { SetOption(cfo_Active, AValue); }
  bool Overwrite() const { return GetOption(cfo_Overwrite); }
  void SetOverwrite(bool AValue) { SetOption(cfo_Overwrite, AValue); }
  bool OnlyComplete() const { return GetOption(cfo_OnlyComplete); }
  void SetOnlyComplete(bool AValue) { SetOption(cfo_OnlyComplete, AValue); }
  bool ExecuteOnDuplicate() const { return GetOption(cfo_ExecuteOnDuplicate); }
  void SetExecuteOnDuplicate(bool AValue) { SetOption(cfo_ExecuteOnDuplicate, AValue); }
  bool LastValid() const { return GetOption(cfo_LastValid); }
  void SetLastValid(bool AValue) { SetOption(cfo_LastValid, AValue); }
  // Read-only: only the older dynamic-unit scheme made such formulas.
  bool FPSUnits() const { return GetOption(cfo_FPSUnits); }
  bool ExecuteOnDestReadOnly() const { return GetOption(cfo_ExecuteOnDestReadOnly); }
  void SetExecuteOnDestReadOnly(bool AValue) { SetOption(cfo_ExecuteOnDestReadOnly, AValue); }
  bool ObjectChangeOnly() const { return GetOption(cfo_ObjectChangeOnly); }
  void SetObjectChangeOnly(bool AValue) { SetOption(cfo_ObjectChangeOnly, AValue); }
  bool ObjectTranslateMacro() const { return GetOption(cfo_ObjectTranslateMacro); }
  void SetObjectTranslateMacro(bool AValue) { SetOption(cfo_ObjectTranslateMacro, AValue); }
  bool ObjectEditOnly() const { return GetOption(cfo_ObjectEditOnly); }
  void SetObjectEditOnly(bool AValue) { SetOption(cfo_ObjectEditOnly, AValue); }
  bool ObjectCreateOnly() const { return GetOption(cfo_ObjectCreateOnly); }
  void SetObjectCreateOnly(bool AValue) { SetOption(cfo_ObjectCreateOnly, AValue); }
  TCalcFormulaDTL DTLType() const;
  void SetDTLType(TCalcFormulaDTL AValue);

  // --- Derived values
  QString MacroForParser() const;
  bool IsSumFormula() const;
  QString ActionIdent() const;
  bool IsEGISFormula() const;
  QString UICalculationResult() const;

  // --- Run-time members
  bool ForExport = false;
  TVClass_FieldDef* DestinationField() const { return FDestinationField.get(); }
  qint32 DestinationFieldIndex = -1;
  QString CalculationResult;
  QString CalculationError;
  TFormulaCalculationState CalculationState = tfcalcs_Unknown;
  TFormulaConditionState ConditionState = tfcnds_WithoutCondition;
  void* TreeNode = nullptr;

  // The image and hint of the calculation state.
  qint32 CalculationStateImage() const;
  QString CalculationStateHint() const;

  // A map formula without a "Source" entry needs the GeoJSON file of its
  // destination in the system library folder.
  bool HasRequiredFileName() const { return !GetRequiredFileName().isEmpty(); }
  QString GetRequiredFileName() const;
  QString GetRequiredFileNameInstall() const;

  void BeforeExportVorlixClass() override { ForExport = true; }
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 382; }
  qint32 GetHelpClassID(TV_Vorlix* AReferenzType) const override;
  void GetJSONExportPropertyNames(QStringList& AList) const override;
  // Editing needs the system-edit mode and an owning data type that allows it.
  bool FRAME_CanEdit() const;
  bool BuildParameterTree(TV_Vorlix* APropVorlix, qint32 APropID, TVClass_VorlixTree* ATree,
                          QString& AInfoHint) override;

protected:
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;
  void AssignRuntime(const TV_Vorlix* ASource) override;

private:
  // The map formula's name=value pairs of its last parenthesis pair; empty
  // for other formulas.
  bool RequiresDestinationFile() const;

  std::unique_ptr<TVClass_FieldDef> FDestinationField;
};

class TVClass_CalcFormulas : public TV_Vorlix, public IVorlixCalcFormulas, public IVorlixStream {
  VORLIX_CLASS(TVClass_CalcFormulas, TV_Vorlix)
public:
  TVClass_CalcFormula* Formula(qint32 AIndex) const {
    return static_cast<TVClass_CalcFormula*>(CollectionItemClass(AIndex));
  }
  TVClass_CalcFormula* AddFormula() { return AddClassToCollection<TVClass_CalcFormula>(); }

  bool HasActiveFormulas() const;
  bool HasDestinationActive(const QString& AFieldName) const;
  bool HasFieldDestination(const QString& AFieldName) const override;
  bool HasEGISFormulas(bool AAlsoActive) const;
  void DeaktivateAll();
  void RemoveFPSFormulas() override;
  void GetRequiredFileNames(QStringList& AList) const;
  void GetRequiredFileNamesInstall(QStringList& AList) const;

  // Through the save dialog of the user-interface callbacks; false when there
  // is none or the user cancelled.
  bool ExportFormulas();
  // Through the open dialog and the class comparison of the callbacks; true
  // when the user applied changes.
  bool ImportFormulas();

  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 382; }
  qint32 GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const override { return 8991; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

// The system-edit switch of the configuration; off without a configuration.
bool VorlixSystemEditMode();
