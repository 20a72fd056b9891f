// The formula front end of the macro parser: the calculated-field formulas
// that apply to a record are expanded, checked for condition and
// completeness, calculated and written into their destination fields; and
// one formula over the fields of many records for series.
#include "query/TV_MacroParser.h"

#include "core/VorlixIDList.h"
#include "core/VorlixStringList.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "data/records/Vorlix_FormelTree.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"
#include "util/VorlixFormatSettings.h"

#include <cmath>

TVClass_CalcFormula* TVClass_MacroParser::InitializeSingleFormula(const QString& ASingleFormula,
                                                                  bool AOnlyComplete) {
  TVClass_CalcFormula* formula = Formulas()->AddFormula();
  formula->SetFormula(ASingleFormula);
  formula->SetOnlyComplete(AOnlyComplete);
  formula->DestinationFieldIndex = -1;
  Macros()->CheckAddMacro(ASingleFormula, mpmact_Numeric);
  return formula;
}

void TVClass_MacroParser::CalculateRecordFormulas(TVClass_CalcFormulas* ASourceFormulas,
                                                  TVClass_Record* ARecord, qint32 AFieldIndex) {
  TMESSaveOptions saveOptions;
  CalculateRecordFormulas(ASourceFormulas, ARecord, AFieldIndex, saveOptions);
}

void TVClass_MacroParser::CalculateRecordFormulas(TVClass_CalcFormulas* ASourceFormulas,
                                                  TVClass_Record* ARecord, qint32 AFieldIndex,
                                                  TMESSaveOptions& AMESSaveOptions) {
  ClearParser();
  const TVClass_Table* table = RecordTable(ARecord);
  if (!table || !ASourceFormulas) return;
  const TVClass_FieldDefs* fieldDefs = table->GetFieldDefs();
  for (qint32 i = 0; i < ASourceFormulas->Count(); ++i) {
    TVClass_CalcFormula* source = ASourceFormulas->Formula(i);
    if (source->Formula().isEmpty() || !source->Active() ||
        (source->ExecuteOnDuplicate() &&
         !FFormulaCalculationOptions.Has(trecfcopt_OnRecordDuplicate)))
      continue;
    if (!source->EventField().isEmpty() &&
        (AFieldIndex == -1 || AFieldIndex != fieldDefs->FindFieldIndex(source->EventField())))
      continue;
    qint32 destinationIndex = -1;
    const TVClass_FieldDef* destination =
        fieldDefs->FindFieldDef(source->Destination(), destinationIndex);
    source->DestinationFieldIndex = destination ? destinationIndex : -1;
    if (!destination) continue;
    if (source->ExecuteOnDestReadOnly() && !destination->IsReadOnly()) continue;
    if (FFormulaCalculationOptions.Has(trecfcopt_DataTypeLabCondition) &&
        !ARecord->MES_IsLabCreated(destinationIndex))
      continue;
    auto* formula = static_cast<TVClass_CalcFormula*>(Formulas()->AddClassCopyToCollection(source));
    formula->DestinationField()->AssignClass(destination);
    try {
      CalculateFormula(formula, ARecord);
      // A changed sample name, date or time must reach the measurement register.
      if (destination->IsField(QStringLiteral("SMPNAME")) ||
          destination->IsField(QStringLiteral("SMPDATE")) ||
          destination->IsField(QStringLiteral("SMPTIME")))
        AMESSaveOptions.Exclude(msop_WithOutMESREGUpdate);
    } catch (const Exception&) {
      formula->CalculationError = GetErrorText(std::current_exception(), false);
      formula->CalculationState = tfcalcs_CalculatedError;
    }
    if (!formula->LastValid()) ApplyFormulaResult(formula, ARecord);
  }
  MarkSupersededLastValidFormulas();
  for (qint32 i = 0; i < Formulas()->Count(); ++i) {
    TVClass_CalcFormula* formula = Formulas()->Formula(i);
    if (formula->LastValid() && formula->CalculationState == tfcalcs_Calculated)
      ApplyFormulaResult(formula, ARecord);
  }
}

void TVClass_MacroParser::MarkSupersededLastValidFormulas() {
  const TVClass_CalcFormulas* formulas = Formulas();
  for (qint32 i = 0; i < formulas->Count() - 1; ++i) {
    TVClass_CalcFormula* formula = formulas->Formula(i);
    if (!formula->LastValid() || formula->CalculationState != tfcalcs_Calculated) continue;
    for (qint32 j = i + 1; j < formulas->Count(); ++j) {
      const TVClass_CalcFormula* later = formulas->Formula(j);
      if (later->DestinationFieldIndex == formula->DestinationFieldIndex &&
          later->CalculationState == tfcalcs_Calculated) {
        formula->CalculationState = tfcalcs_CalculatedNotLastValid;
        break;
      }
    }
  }
}

void TVClass_MacroParser::AddActions(QStringList& ADestinationList) const {
  const TVClass_StringList* actions = FormulaActions();
  for (qint32 i = 0; i < actions->Count(); ++i)
    if (!ADestinationList.contains(actions->GetString(i)))
      ADestinationList.append(actions->GetString(i));
}

void TVClass_MacroParser::CalculateFormula(TVClass_CalcFormula* AFormula, TVClass_Record* ARecord) {
  TVClass_Table* table = RecordTable(ARecord);
  if (!table) return;
  const QString invid = ARecord->GetValue(0);
  Macros()->FreeAll();
  ParameterReferences()->FreeAll();
  FLoadedObject = nullptr;
  Macros()->CheckAddMacro(AFormula->MacroForParser(),
                          AFormula->ProvideText() ? mpmact_Text : mpmact_Numeric);
  CollectParameterReferences();
  CalculateMeanParameters(ARecord);
  ResolveSystemParameters(table, ARecord, AFormula);
  ResolveDataTypeParameters(false);
  LoadDataTypeValues(ARecord, false);
  if (!FFormulaCalculationOptions.Has(trecfcopt_WithoutChildDataTypes)) {
    ResolveSubDataTypeParameters();
    CalculateSubDataTypeStatistics(ARecord);
  }
  if (ResolveObjectParameters(table->GetTableStructure(), invid,
                              AFormula->ObjectTranslateMacro()) &&
      OnGetVorlixObject) {
    if (TVClass_VorlixObject* object = OnGetVorlixObject(this, invid)) {
      FLoadedObject = object;
      LoadObjectValues(object);
      LoadDesignProfileValues(object);
      LoadEGISValues(object, AFormula);
      LoadTableFunctionValues(object);
    }
  }
  ResolveRecordStructureParameters(table->GetFieldDefs());
  LoadRecordStructureValues(ARecord);
  ResolveConstantParameters();
  Macros()->FormatValues();
  Macros()->BuildFinalMacros();

  CalculateFormulaConditionState(AFormula, ARecord);
  UpdateFormulaCalculationState(AFormula);
  if (AFormula->CalculationState != tfcalcs_CalculatedStarted) return;
  TVClass_Macro* macro = Macros()->FindMacro(AFormula->MacroForParser());
  if (!macro) {
    AFormula->DestinationFieldIndex = -1;
    AFormula->CalculationState = tfcalcs_Unknown;
    return;
  }
  if (FLoadedObject) macro->SetFinalMacro(TranslateObjectMacro(FLoadedObject, macro->FinalMacro()));
  if (macro->CalculationMacro().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
    // Cleared as text, whatever the destination's type.
    AFormula->CalculationResult.clear();
    AFormula->CalculationState = tfcalcs_Calculated;
    AFormula->SetProvideText(true);
    return;
  }
  const TVClass_MacroParameters* parameters = macro->MacroParameters();
  if (AFormula->IsSumFormula() && parameters->HasOnlyDetectionLimits()) {
    // A sum of values that all lie below their limits is itself a limit.
    QString limit;
    switch (AFormula->DTLType()) {
    case tcfdtl_max:
      limit = FloatToGeneralPoint(parameters->GetMinBelowDetectionValue());
      break;
    case tcfdtl_min:
      limit = FloatToGeneralPoint(parameters->GetMaxBelowDetectionValue());
      break;
    case tcfdtl_zero:
      limit = QStringLiteral("0");
      break;
    case tcfdtl_value:
      limit = AFormula->DetectionLimitValue();
      if (AFormula->DestinationField()->FieldTypeNumeric())
        limit.replace(FormatSettings()->DecimalSeparator, u'.');
      break;
    }
    macro->SetFinalMacro(limit);
  }
  if (macro->MacroType() == mpmact_Text) {
    AFormula->CalculationResult = macro->CalculationMacro();
    AFormula->CalculationState = tfcalcs_Calculated;
    return;
  }
  double value = 0.0;
  QString message;
  if (TryCalcFormulaValueMsg(macro->CalculationMacro(), value, message)) {
    AFormula->CalculationResult = FloatToGeneralPoint(value);
    AFormula->CalculationState = tfcalcs_Calculated;
  } else {
    AFormula->CalculationError = message;
    AFormula->CalculationState = tfcalcs_CalculatedError;
  }
}

void TVClass_MacroParser::CalculateFormulaConditionState(TVClass_CalcFormula* AFormula,
                                                         TVClass_Record* ARecord) {
  if (AFormula->Condition().isEmpty()) {
    AFormula->ConditionState = tfcnds_WithoutCondition;
    return;
  }
  const bool holds = FormulaConditionHolds(AFormula, ARecord);
  AFormula->ConditionState = holds ? tfcnds_ConditionTrue : tfcnds_ConditionFalse;
  if (!holds || !AFormula->ExecOnCondResChange() || !OnGetOriginalRecord) return;
  TVClass_Record* original = OnGetOriginalRecord(this, ARecord);
  if (!original) return;
  // The unedited copy is tested within the current record's table.
  TV_Vorlix* const ownParent = original->ParentVorlix;
  if (!ownParent) original->ParentVorlix = ARecord->ParentVorlix;
  bool heldBefore = false;
  try {
    heldBefore = FormulaConditionHolds(AFormula, original);
  } catch (...) {
    original->ParentVorlix = ownParent;
    throw;
  }
  original->ParentVorlix = ownParent;
  if (heldBefore) AFormula->ConditionState = tfcnds_ConditionNotChanged;
}

bool TVClass_MacroParser::FormulaConditionHolds(const TVClass_CalcFormula* AFormula,
                                                TVClass_Record* ARecord) const {
  auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
  AssignParserContext(parser.get());
  const TVClass_Plausibility* rule = parser->InitializeSinglePlausibility(AFormula->Condition());
  TPlausibilityCalculationOptions options;
  if (AFormula->ObjectTranslateMacro()) options << tplclcopt_ObjectTranslateMacro;
  parser->CalculateRecordPlausibilities(ARecord, options);
  return rule->PlausiState() == pstate_Calculated && rule->IsPlausible();
}

void TVClass_MacroParser::UpdateFormulaCalculationState(TVClass_CalcFormula* AFormula) const {
  if (AFormula->CalculationState == tfcalcs_CalculatedError) return;
  AFormula->CalculationState = tfcalcs_Unknown;
  const TVClass_Macro* macro = Macros()->FindMacro(AFormula->MacroForParser());
  if (!macro) return;
  const TVClass_MacroParameters* parameters = macro->MacroParameters();
  if (parameters->Count() > 0) {
    if (AFormula->OnlyComplete() && (parameters->HasParametersState(mpast_undefined) ||
                                     parameters->HasParametersState(mpast_ParameterMissing) ||
                                     parameters->HasParametersState(mpast_EmptyValue))) {
      AFormula->CalculationState = tfcalcs_NotCalculatedOnlyComplete;
      return;
    }
    if (macro->MacroType() == mpmact_Numeric &&
        !parameters->HasParametersState(mpast_RecordValue)) {
      AFormula->CalculationState = tfcalcs_NotCalculatedNoRecordValues;
      return;
    }
  }
  switch (AFormula->ConditionState) {
  case tfcnds_ConditionFalse:
    AFormula->CalculationState = tfcalcs_NotCalculatedConditionFalse;
    break;
  case tfcnds_ConditionNotChanged:
    AFormula->CalculationState = tfcalcs_NotCalculatedConditionNotChanged;
    break;
  default:
    AFormula->CalculationState = tfcalcs_CalculatedStarted;
    break;
  }
}

void TVClass_MacroParser::ApplyFormulaResult(TVClass_CalcFormula* AFormula,
                                             TVClass_Record* ARecord) {
  if (AFormula->CalculationState != tfcalcs_Calculated) return;
  const qint32 index = AFormula->DestinationFieldIndex;
  const QString oldValue = ARecord->GetValue(index);
  const TVClass_FieldDef* destination = AFormula->DestinationField();
  const QString result = AFormula->CalculationResult;
  if (AFormula->ProvideText()) {
    if (result == oldValue) return;
    QString value = result;
    if (!result.isEmpty() && destination->GetFieldTypeType() == vorlft_Date)
      value = FormatDateDMY(TextToTimestampDMY(result));
    else if (!result.isEmpty() && destination->GetFieldTypeType() == vorlft_TimeStamp)
      value = FormatTimestampDMY(TextToTimestampDMY(result));
    WriteFormulaValue(AFormula, ARecord, value);
    return;
  }
  if (result.isEmpty()) return;
  QString value = result;
  if (!destination->EditFullDecimals() && destination->IsDouble()) {
    double number = 0.0;
    if (TryTextToFloat(result, number))
      value = FloatToFixedPoint(number, destination->GetDatabaseUnitDisplayDecimals());
  }
  if (oldValue.isEmpty() || !SameFloatText(oldValue, value))
    WriteFormulaValue(AFormula, ARecord, value);
}

void TVClass_MacroParser::WriteFormulaValue(TVClass_CalcFormula* AFormula, TVClass_Record* ARecord,
                                            const QString& AValue) {
  const qint32 index = AFormula->DestinationFieldIndex;
  if (!ARecord->ChangeValue(index, AValue, AFormula->Overwrite())) {
    AFormula->CalculationState = tfcalcs_CalculatedNoOverwrite;
    return;
  }
  ARecord->SetRecordState(trst_update);
  FCalculatedFields->AddNotExistingID(index);
  const QString action = AFormula->ActionIdent();
  if (!action.isEmpty() && !FormulaActions()->HasString(action, false))
    FormulaActions()->AddString(action);
  if (auto* importInfo = dynamic_cast<TVClass_VMesImportRecordInfo*>(ARecord->RecordClassData()))
    importInfo->ValueInfos()->AddUpdateInfo(index, vmius_Calculate);
}

// --- One formula over many records -------------------------------------------

void TVClass_MacroParser::InitializeRecordFormula(const QString& AFormel,
                                                  const TVClass_FieldDefs* ARecordFields,
                                                  TFormulaCalculationOptions ACalculationOptions) {
  if (!Macros()->CheckAddMacro(AFormel, mpmact_Numeric)) return;
  CollectParameterReferences();
  ResolveRecordStructureParameters(ARecordFields);
  FFormulaCalculationOptions = ACalculationOptions;
  FHasMissingParameters =
      Macros()->Item(0)->MacroParameters()->HasParametersState(mpast_ParameterMissing);
}

double TVClass_MacroParser::CalculateRecordFormula(TVClass_Record* ARecord, bool& ACalculationOK) {
  ACalculationOK = false;
  const bool emptyToZero = FFormulaCalculationOptions.Has(trecfcopt_EmptyValuesToZero);
  if (Macros()->Count() == 0 || (FHasMissingParameters && !emptyToZero)) return 0.0;
  TVClass_Macro* macro = Macros()->Item(0);
  macro->ResetValueInfo();
  LoadRecordStructureValues(ARecord);
  if (macro->MacroParameters()->HasParametersState(mpast_EmptyValue) && !emptyToZero) return 0.0;
  macro->MacroParameters()->FormatValues();
  macro->BuildFinalMacro();
  double value = 0.0;
  QString message;
  if (!TryCalcFormulaValueMsg(macro->CalculationMacro(), value, message)) return 0.0;
  ACalculationOK = true;
  return value;
}

double CalculateFormulaForRecord(const QString& AFormula, TVClass_Record* ARecord,
                                 const TVClass_FieldDefs* AFields, bool& ACalculationOK,
                                 TFormulaCalculationOptions AOptions) {
  auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
  parser->InitializeRecordFormula(AFormula, AFields, AOptions);
  return parser->CalculateRecordFormula(ARecord, ACalculationOK);
}
