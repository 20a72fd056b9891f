// The plausibility front end of the macro parser: rules are expanded for one
// record, their conditions evaluated, and the implausible ones reported as
// validation messages or as the record's read-only state.
#include "query/TV_MacroParser.h"

#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "data/records/Vorlix_Condition.h"
#include "schema/TV_FieldDefs.h"
#include "util/Ext_Str_Text.h"

namespace {

const QString BlankLine = QStringLiteral("\r\n\r\n");

} // namespace

void TVClass_MacroParser::InitializePlausibilities(
    const TVClass_Plausibilities* ASourcePlausibilities, TPlausiTypes APlausiTypes) {
  ClearParser();
  if (!ASourcePlausibilities) return;
  bool copied = false;
  for (qint32 i = 0; i < ASourcePlausibilities->Count(); ++i) {
    const TVClass_Plausibility* rule = ASourcePlausibilities->Plausibility(i);
    if (!rule->PlausiEnabled() || !APlausiTypes.Has(rule->PlausiType())) continue;
    Plausibilities()->AddClassCopyToCollection(rule);
    Macros()->CheckAddMacro(rule->Formula(), mpmact_Condition);
    Macros()->CheckAddMacro(rule->MessageMacro(), mpmact_Numeric);
    copied = true;
  }
  if (copied) CollectParameterReferences();
}

TVClass_Plausibility*
TVClass_MacroParser::InitializeSinglePlausibility(const QString& ASinglePlausibility) {
  TVClass_Plausibility* rule = Plausibilities()->AddPlausibility();
  rule->SetPlausiMode(pm_Plausible);
  rule->SetFormula(ASinglePlausibility);
  Macros()->CheckAddMacro(ASinglePlausibility, mpmact_Condition);
  CollectParameterReferences();
  return rule;
}

void TVClass_MacroParser::CalculateRecordPlausibilities(
    TVClass_Record* ARecord, TPlausibilityCalculationOptions APlausibilityCalculationOptions) {
  TVClass_Table* table = RecordTable(ARecord);
  if (Plausibilities()->Count() == 0 || !table) return;
  const QString invid = ARecord->GetValue(0);
  const auto dropMissing = [this]() {
    RemoveMacrosByParameterState(mpast_ParameterMissing, false);
  };
  const auto dropEmpty = [this, APlausibilityCalculationOptions]() {
    if (APlausibilityCalculationOptions.Has(tplclcopt_DontCalcEmptyParameters))
      RemoveMacrosByParameterState(mpast_EmptyValue, true);
  };

  ResolveDataTypeParameters(false);
  dropMissing();
  LoadDataTypeValues(ARecord, false);
  dropEmpty();

  ResolveDataTypeParameters(true);
  dropMissing();
  LoadDataTypeValues(ARecord, true);
  dropEmpty();

  const bool needObject =
      ResolveObjectParameters(table->GetTableStructure(), invid,
                              APlausibilityCalculationOptions.Has(tplclcopt_ObjectTranslateMacro));
  dropMissing();
  if (needObject && OnGetVorlixObject) {
    if (TVClass_VorlixObject* object = OnGetVorlixObject(this, invid)) {
      LoadObjectValues(object);
      LoadDesignProfileValues(object);
      LoadEGISValues(object, nullptr);
      LoadTableFunctionValues(object);
    }
  }

  ResolveRecordStructureParameters(table->GetFieldDefs());
  dropMissing();
  LoadRecordStructureValues(ARecord);

  // What only formulas know (system names, constants, means, child
  // statistics) leaves a reference undefined here and disables the rule.
  RemoveMacrosByParameterType(mpaty_undefined);
  dropEmpty();
  Macros()->FormatValues();
  Macros()->BuildFinalMacros();

  const TVClass_FieldDefs* fieldDefs = table->GetFieldDefs();
  for (qint32 i = 0; i < Plausibilities()->Count(); ++i) {
    TVClass_Plausibility* rule = Plausibilities()->Plausibility(i);
    rule->SetPlausiState(pstate_notCalculated);
    const TVClass_Macro* condition = Macros()->FindMacro(rule->Formula());
    if (!condition) continue;
    const QString finalCondition = condition->FinalMacro().replace(u',', u'.');
    try {
      const auto selectionFields = CreateTableConditionFields(condition->SelectionFieldDefs());
      const bool result = EvaluateRecordCondition(finalCondition, condition->SelectionRecord(),
                                                  selectionFields.get());
      rule->SetIsPlausible(rule->IsPlausibleCondition(result));
      rule->SetPlausiState(pstate_Calculated);
    } catch (const std::exception&) {
      rule->SetPlausiState(pstate_CalcException);
    }
    if (const TVClass_Macro* message = Macros()->FindMacro(rule->MessageMacro()))
      rule->SetMessageMacro(message->FinalMacro());
    const QString fieldName = GetLastEnclosedText(rule->Name(), u'[', u']');
    if (!fieldName.isEmpty()) rule->SetDestFieldIndex(fieldDefs->FindFieldIndex(fieldName));
  }
}

void TVClass_MacroParser::SetPlausibilityValidInfo(TTV_ValidInfo& AValidInfo) const {
  AValidInfo.ErrorMessage.clear();
  for (qint32 i = 0; i < Plausibilities()->Count(); ++i) {
    const TVClass_Plausibility* rule = Plausibilities()->Plausibility(i);
    if (rule->PlausiState() != pstate_Calculated || rule->IsPlausible()) continue;
    if (!AValidInfo.ErrorMessage.isEmpty()) AValidInfo.ErrorMessage += BlankLine;
    AValidInfo.ErrorMessage += rule->MessageMacro();
    AValidInfo.InFieldIndex = rule->DestFieldIndex();
  }
  if (AValidInfo.ErrorMessage.isEmpty()) return;
  AValidInfo.ErrorMessage =
      LoadResText(AValidInfo.IsWarning ? 3527 : 7491) + BlankLine + AValidInfo.ErrorMessage;
  AValidInfo.IsValid = false;
}

bool TVClass_MacroParser::HasPlausibleReadOnlyCondition() const {
  for (qint32 i = 0; i < Plausibilities()->Count(); ++i) {
    const TVClass_Plausibility* rule = Plausibilities()->Plausibility(i);
    if (rule->PlausiType() == pt_RecordReadOnly && rule->RecordConditionTrue()) return true;
  }
  return false;
}
