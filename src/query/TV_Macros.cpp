#include "query/TV_Macros.h"

#include "data/records/TV_Record.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "util/Ext_math.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"
#include "util/V3_TC.h"

#include <vector>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_MacroParameter, TV_Vorlix, {
  // ident  type                       default                     JSON key
  {1,       VType<TV_PropertyByte>,    quint8(mpaty_undefined),    "ParameterType"},
  {2,       VType<TV_PropertyByte>,    quint8(mpast_undefined),    "ParameterState"},
  {3,       VType<TV_PropertyByte>,    quint8(mpfmt_without),      "ParameterFormat"},
  {4,       VType<TV_PropertyString>,  {},                         "ParameterRelation"},
  {5,       VType<TV_PropertyString>,  {},                         "Parameter"},
  {6,       VType<TVClass_FieldDef>,   {},                         "ParameterDef"},
  {7,       VType<TV_PropertyInt16>,   -1,                         "ParameterIndex"},
  {8,       VType<TV_PropertyString>,  {},                         "TextBefore"},
  {9,       VType<TV_PropertyString>,  {},                         "TextAfter"},
  {10,      VType<TV_PropertyString>,  {},                         "Format"},
  {11,      VType<TV_PropertyString>,  {},                         "RecordCondition"},
  {12,      VType<TV_PropertyString>,  {},                         "VorlixObjectTableName"},
  {13,      VType<TV_PropertyString>,  {},                         "VorlixObjectFieldName"},
  {14,      VType<TV_PropertyString>,  {},                         "DataTypeDescriptor"},
  {15,      VType<TV_PropertyString>,  {},                         "RecordValue"},
  {16,      VType<TV_PropertyByte>,    false,                      "BelowDetectionLimit"},
  {17,      VType<TV_PropertyReal>,    0.0,                        "BelowDetectionValue"},
  {18,      VType<TV_PropertyString>,  {},                         "FinalValue"},
  {19,      VType<TV_PropertyInt16>,   -1,                         "DepthFieldIndex"},
  {20,      VType<TV_PropertyByte>,    quint8(mpstat_None),        "StatisticType"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MacroParameters, TV_Vorlix, {
  {0,       VType<TVClass_MacroParameter>, {},                     ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_Macro, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,  {},                         "Macro"},
  {2,       VType<TV_PropertyByte>,    quint8(mpmact_Numeric),     "MacroType"},
  {3,       VType<TV_PropertyString>,  {},                         "FinalMacro"},
  {4,       VType<TVClass_MacroParameters>, {},                    "MacroParameters"},
  {5,       VType<TVClass_Record>,     {},                         "SelectionRecord"},
  {6,       VType<TVClass_FieldDefs>,  {},                         "SelectionFieldDefs"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_Macros, TV_Vorlix, {
  {0,       VType<TVClass_Macro>,      {},                         ""},
})
// clang-format on

namespace {

const char* const StatisticWords[] = {"MIN",  "MAX",    "SUM",      "COUNT",
                                      "MEAN", "STDDEV", "VARIANCE", "VARIANCECOEFF"};

// The text between the first "(" and the ")" after it; empty without them.
QString ParenthesisArgument(const QString& AText) {
  const qsizetype open = AText.indexOf(u'(');
  if (open < 0) return QString();
  const qsizetype close = AText.indexOf(u')', open + 1);
  return close < 0 ? QString() : AText.mid(open + 1, close - open - 1);
}

// The "$...$" pairs of a text, left to right; a "$" without partner is text.
std::vector<std::pair<qsizetype, qsizetype>> MacroReferences(const QString& AText) {
  std::vector<std::pair<qsizetype, qsizetype>> references;
  qsizetype from = 0;
  while (true) {
    const qsizetype open = AText.indexOf(u'$', from);
    if (open < 0) break;
    const qsizetype close = AText.indexOf(u'$', open + 1);
    if (close < 0) break;
    references.emplace_back(open, close);
    from = close + 1;
  }
  return references;
}

// Every reference of the text replaced by its replacement in one pass, so an
// inserted value is never read as a reference again.
template <class TReplacement>
QString ReplaceReferences(const QString& AText, TReplacement AReplacementOf) {
  QString result;
  qsizetype copied = 0;
  for (const auto& [open, close] : MacroReferences(AText)) {
    QString replacement;
    if (!AReplacementOf(AText.mid(open, close - open + 1), replacement)) continue;
    result += AText.mid(copied, open - copied) + replacement;
    copied = close + 1;
  }
  return result + AText.mid(copied);
}

} // namespace

TMacroStatisticType MacroStatisticTypeOfWord(const QString& AWord) {
  for (qint32 i = 0; i < qint32(std::size(StatisticWords)); ++i)
    if (AWord.compare(QLatin1String(StatisticWords[i]), Qt::CaseInsensitive) == 0)
      return static_cast<TMacroStatisticType>(mpstat_Min + i);
  return mpstat_None;
}

// --- Parameter --------------------------------------------------------------

TVClass_FieldDef* TVClass_MacroParameter::ParameterDef() const {
  return GetChild<TVClass_FieldDef>(6);
}

void TVClass_MacroParameter::SetRecordValueFromString(const QString& AValue) {
  SetRecordValue(AValue);
  SetParameterState(AValue.isEmpty() ? mpast_EmptyValue : mpast_RecordValue);
}

void TVClass_MacroParameter::SetRecordValueFromValue(const QString& AValue,
                                                     bool ABelowDetectionLimit) {
  SetBelowDetectionLimit(ABelowDetectionLimit);
  SetRecordValueFromString(AValue);
}

void TVClass_MacroParameter::ParseFormatSettings() {
  const QString format = Format();
  if (format.isEmpty()) return;
  switch (format.at(0).unicode()) {
  case u'B':
    SetParameterFormat(mpfmt_CalcDetectionLimit);
    break;
  case u'D':
    SetParameterFormat(mpfmt_UseDefaultValue);
    break;
  case u'M':
    SetParameterFormat(mpfmt_CalcMean);
    break;
  case u'O':
    SetParameterFormat(mpfmt_OriginalValue);
    break;
  case u'R':
    SetParameterFormat(mpfmt_DictionaryRecode);
    break;
  default:
    break;
  }
}

bool TVClass_MacroParameter::IsSameMacroParameter(
    const TVClass_MacroParameter* AMacroParameter) const {
  return AMacroParameter &&
         Parameter().compare(AMacroParameter->Parameter(), Qt::CaseInsensitive) == 0 &&
         RecordCondition().compare(AMacroParameter->RecordCondition(), Qt::CaseInsensitive) == 0;
}

void TVClass_MacroParameter::SetParsingInfo(const TVClass_MacroParameter* AParsedParameter) {
  SetParameterType(AParsedParameter->ParameterType());
  SetParameterState(AParsedParameter->ParameterState());
  ParameterDef()->AssignClass(AParsedParameter->ParameterDef());
  SetParameterIndex(AParsedParameter->ParameterIndex());
  SetStatisticType(AParsedParameter->StatisticType());
  SetVorlixObjectTableName(AParsedParameter->VorlixObjectTableName());
  SetVorlixObjectFieldName(AParsedParameter->VorlixObjectFieldName());
  SetDataTypeDescriptor(AParsedParameter->DataTypeDescriptor());
}

void TVClass_MacroParameter::SetValueInfo(const TVClass_MacroParameter* AParsedParameter) {
  SetParameterType(AParsedParameter->ParameterType());
  SetParameterState(AParsedParameter->ParameterState());
  SetRecordValue(AParsedParameter->RecordValue());
  SetBelowDetectionLimit(AParsedParameter->BelowDetectionLimit());
  ParameterDef()->AssignClass(AParsedParameter->ParameterDef());
}

void TVClass_MacroParameter::DetectStatisticType(const QString& AStatisticOperator) {
  const TMacroStatisticType type = MacroStatisticTypeOfWord(AStatisticOperator);
  if (type != mpstat_None) SetStatisticType(type);
}

TMacroType TVClass_MacroParameter::GetOwnerMacroType() const {
  const auto* macro = GetParentClass<TVClass_Macro>();
  return macro ? macro->MacroType() : mpmact_Numeric;
}

bool TVClass_MacroParameter::HasTextField() const {
  return ParameterDef()->IsTextMemo();
}

void TVClass_MacroParameter::SetValueForMissing(TMacroType AMacroType) {
  SetFinalValue(AMacroType == mpmact_Numeric ? QStringLiteral("0") : QString());
}

void TVClass_MacroParameter::ApplyDefaultValue() {
  QString value = ParenthesisArgument(Format());
  if (ParameterDef()->FieldTypeNumeric()) value = value.replace(u',', u'.').trimmed();
  SetFinalValue(value);
}

void TVClass_MacroParameter::ApplyDictionaryRecode() {
  if (ParameterFormat() != mpfmt_DictionaryRecode) return;
  const TVClass_Dictionary* dictionary = ParameterDef()->DICT_GetDictionary();
  if (!dictionary) return;
  QString text = dictionary->SEARCH_CODEGetDefaultNormText(FinalValue()).replace(u',', u'.');
  if (text.contains(u'|') && Format().size() > 1) {
    bool ok = false;
    const qint32 part = ParenthesisArgument(Format()).trimmed().toInt(&ok);
    if (ok && part >= 1) text = text.split(u'|').value(part - 1);
  }
  SetFinalValue(text);
}

void TVClass_MacroParameter::ApplyDetectionLimit() {
  if (ParameterDef()->MesParamNegativeAllowed()) return;
  bool ok = false;
  double number = TextToFloatChecked(FinalValue(), ok);
  if (!ok) return;
  if (IsNoValueMarkerText(FinalValue().trimmed())) {
    SetFinalValue(QStringLiteral("0"));
    SetParameterState(mpast_EmptyValue);
    return;
  }
  if (BelowDetectionLimit() && number > 0) {
    number = -number;
    SetFinalValue(u'-' + FinalValue());
  }
  if (number < 0) {
    SetBelowDetectionLimit(true);
    SetBelowDetectionValue(number);
  }
  if (BelowDetectionLimit() && ParameterFormat() == mpfmt_CalcDetectionLimit) {
    bool factorOk = false;
    const double factor = TextToFloatChecked(ParenthesisArgument(Format()), factorOk);
    if (factorOk) SetFinalValue(FloatToGeneralPoint(number * factor * -1));
  }
}

void TVClass_MacroParameter::FormatValue() {
  const TMacroType macroType = GetOwnerMacroType();
  SetFinalValue(RecordValue());
  switch (ParameterState()) {
  case mpast_undefined:
  case mpast_ParameterMissing:
    SetValueForMissing(macroType);
    return;
  case mpast_EmptyValue:
    if (ParameterFormat() == mpfmt_UseDefaultValue)
      ApplyDefaultValue();
    else
      SetValueForMissing(macroType);
    break;
  case mpast_RecordValue: {
    const TMacroParameterType type = ParameterType();
    if (type == mpaty_VorlixObject || type == mpaty_DataType || type == mpaty_RecordStructure) {
      ApplyDictionaryRecode();
      if (type != mpaty_VorlixObject) ApplyDetectionLimit();
    }
    break;
  }
  }
  QString value = FinalValue();
  switch (macroType) {
  case mpmact_Numeric:
    if (ParameterDef()->EditExponent()) value = RemoveExponent(value);
    // A negative value may follow an operator: "5-(-0.5)".
    if (value.trimmed().startsWith(u'-')) value = u'(' + value + u')';
    break;
  case mpmact_Text:
    if (ParameterType() != mpaty_VorlixObjectTranslate && !value.isEmpty())
      value = TextBefore() + value + TextAfter();
    break;
  case mpmact_Condition:
    break;
  }
  SetFinalValue(value);
}

// --- Parameter list ---------------------------------------------------------

void TVClass_MacroParameters::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_MacroParameter>();
}

void TVClass_MacroParameters::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_MacroParameter::StaticClass();
}

TVClass_MacroParameter*
TVClass_MacroParameters::FindMacroParameter(const QString& AParameter) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Item(i)->Parameter().compare(AParameter, Qt::CaseInsensitive) == 0) return Item(i);
  return nullptr;
}

TVClass_MacroParameter*
TVClass_MacroParameters::FindMacroParameter(const TVClass_MacroParameter* AParameter) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Item(i)->IsSameMacroParameter(AParameter)) return Item(i);
  return nullptr;
}

TVClass_MacroParameter*
TVClass_MacroParameters::FindParameterRelation(const QString& ARelation) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Item(i)->ParameterRelation() == ARelation) return Item(i);
  return nullptr;
}

bool TVClass_MacroParameters::HasParametersState(TMacroParameterState AState) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Item(i)->ParameterState() == AState) return true;
  return false;
}

bool TVClass_MacroParameters::HasParametersType(TMacroParameterType AType) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Item(i)->ParameterType() == AType) return true;
  return false;
}

bool TVClass_MacroParameters::HasParametersFormat(TMacroParameterFormat AFormat) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Item(i)->ParameterFormat() == AFormat) return true;
  return false;
}

template <class TPredicate> void TVClass_MacroParameters::RemoveWhere(TPredicate APredicate) {
  for (qint32 i = Count() - 1; i >= 0; --i)
    if (APredicate(Item(i))) FreeCollectionItem(Item(i));
}

void TVClass_MacroParameters::RemoveParametersByState(TMacroParameterState AParameterState,
                                                      bool AIgnoreTextParams) {
  RemoveWhere([&](const TVClass_MacroParameter* AItem) {
    return AItem->ParameterState() == AParameterState &&
           !(AIgnoreTextParams && AItem->HasTextField());
  });
}

void TVClass_MacroParameters::RemoveParametersByType(TMacroParameterType AParameterType) {
  RemoveWhere([&](const TVClass_MacroParameter* AItem) {
    return AItem->ParameterType() == AParameterType;
  });
}

void TVClass_MacroParameters::FormatValues() {
  for (qint32 i = 0; i < Count(); ++i)
    Item(i)->FormatValue();
}

bool TVClass_MacroParameters::HasOnlyDetectionLimits() const {
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_MacroParameter* item = Item(i);
    if (item->ParameterState() == mpast_RecordValue &&
        (!item->BelowDetectionLimit() || item->ParameterFormat() == mpfmt_CalcDetectionLimit))
      return false;
  }
  return true;
}

namespace {

// The below-detection values that count as limits: a value read below the
// limit whose format does not already calculate it.
template <class TCompare>
double BelowDetectionExtreme(const TVClass_MacroParameters& AParameters, TCompare ABetter) {
  double result = 0.0;
  bool found = false;
  for (qint32 i = 0; i < AParameters.Count(); ++i) {
    const TVClass_MacroParameter* item = AParameters.Item(i);
    if (item->ParameterState() != mpast_RecordValue || !item->BelowDetectionLimit() ||
        item->ParameterFormat() == mpfmt_CalcDetectionLimit)
      continue;
    if (!found || ABetter(item->BelowDetectionValue(), result))
      result = item->BelowDetectionValue();
    found = true;
  }
  return result;
}

} // namespace

double TVClass_MacroParameters::GetMinBelowDetectionValue() const {
  return BelowDetectionExtreme(*this, [](double A, double B) { return CompareFloat(A, B) < 0; });
}

double TVClass_MacroParameters::GetMaxBelowDetectionValue() const {
  return BelowDetectionExtreme(*this, [](double A, double B) { return CompareFloat(A, B) > 0; });
}

bool TVClass_MacroParameters::HasTextParameter() const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Item(i)->HasTextField()) return true;
  return false;
}

// --- Macro ------------------------------------------------------------------

TVClass_MacroParameters* TVClass_Macro::MacroParameters() const {
  return GetChild<TVClass_MacroParameters>(4);
}

TVClass_Record* TVClass_Macro::SelectionRecord() const {
  return GetChild<TVClass_Record>(5);
}

TVClass_FieldDefs* TVClass_Macro::SelectionFieldDefs() const {
  return GetChild<TVClass_FieldDefs>(6);
}

QString TVClass_Macro::CalculationMacro() const {
  if (MacroType() == mpmact_Text) return FinalMacro().mid(3);
  return FinalMacro().replace(u',', u'.');
}

void TVClass_Macro::PrepareMacroParameters() {
  const QString text = Macro();
  TVClass_MacroParameters* parameters = MacroParameters();
  for (const auto& [open, close] : MacroReferences(text)) {
    const QString relation = text.mid(open, close - open + 1);
    if (parameters->FindParameterRelation(relation)) continue;
    TVClass_MacroParameter* parameter = parameters->AddParameter();
    parameter->SetParameterRelation(relation);
    QString name, before, after, format, condition;
    bool percent = false;
    ParseFieldReference(relation, name, before, after, format, condition, percent);
    parameter->SetParameter(percent ? u'%' + name : name);
    parameter->SetTextBefore(before);
    parameter->SetTextAfter(after);
    parameter->SetFormat(format);
    parameter->SetRecordCondition(condition);
    parameter->ParseFormatSettings();
  }
}

void TVClass_Macro::SetParsingInfo(const TVClass_MacroParameter* AParsedParameter) {
  TVClass_MacroParameters* parameters = MacroParameters();
  for (qint32 i = 0; i < parameters->Count(); ++i)
    if (parameters->Item(i)->IsSameMacroParameter(AParsedParameter))
      parameters->Item(i)->SetParsingInfo(AParsedParameter);
}

void TVClass_Macro::SetValueInfo(const TVClass_MacroParameter* AParsedParameter) {
  TVClass_MacroParameters* parameters = MacroParameters();
  for (qint32 i = 0; i < parameters->Count(); ++i)
    if (parameters->Item(i)->IsSameMacroParameter(AParsedParameter))
      parameters->Item(i)->SetValueInfo(AParsedParameter);
}

void TVClass_Macro::ResetValueInfo() {
  TVClass_MacroParameters* parameters = MacroParameters();
  for (qint32 i = 0; i < parameters->Count(); ++i)
    parameters->Item(i)->ResetValueInfo();
}

void TVClass_Macro::BuildFinalMacro() {
  const TVClass_MacroParameters* parameters = MacroParameters();
  if (MacroType() != mpmact_Condition) {
    SetFinalMacro(
        ReplaceReferences(Macro(), [parameters](const QString& AReference, QString& AReplacement) {
          const TVClass_MacroParameter* parameter = parameters->FindParameterRelation(AReference);
          if (parameter) AReplacement = parameter->FinalValue();
          return parameter != nullptr;
        }));
    return;
  }
  // A condition names each value as a field of the selection record, so the
  // evaluator reads it with its field's type and quotes it itself.
  TVClass_Record* record = SelectionRecord();
  TVClass_FieldDefs* fieldDefs = SelectionFieldDefs();
  record->Clear();
  fieldDefs->FreeAll();
  QStringList fieldNames;
  for (qint32 i = 0; i < parameters->Count(); ++i) {
    const TVClass_MacroParameter* parameter = parameters->Item(i);
    const QString relation = parameter->ParameterRelation();
    const QString fieldName =
        QStringLiteral("FLD") + QString::number(i) + u'#' + relation.mid(1, relation.size() - 2);
    auto* fieldDef = static_cast<TVClass_FieldDef*>(
        fieldDefs->AddClassCopyToCollection(parameter->ParameterDef()));
    fieldDef->SetField_Name(fieldName);
    if (parameter->StatisticType() == mpstat_Count) fieldDef->SetFieldTypeType(vorlft_Int);
    record->SetValue(i, parameter->FinalValue());
    fieldNames.append(fieldName);
  }
  SetFinalMacro(ReplaceReferences(Macro(), [&](const QString& AReference, QString& AReplacement) {
    for (qint32 i = 0; i < parameters->Count(); ++i) {
      if (parameters->Item(i)->ParameterRelation() != AReference) continue;
      AReplacement = u'$' + fieldNames.at(i) + u'$';
      return true;
    }
    return false;
  }));
}

// --- Macro list -------------------------------------------------------------

void TVClass_Macros::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_Macro>();
}

void TVClass_Macros::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_Macro::StaticClass();
}

TVClass_Macro* TVClass_Macros::FindMacro(const QString& AMacro) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Item(i)->Macro() == AMacro) return Item(i);
  return nullptr;
}

TVClass_Macro* TVClass_Macros::CheckAddMacro(const QString& AMacro, TMacroType AMacroType) {
  if (AMacro.isEmpty()) return nullptr;
  if (TVClass_Macro* existing = FindMacro(AMacro)) return existing;
  auto* macro = AddClassToCollection<TVClass_Macro>();
  macro->SetMacro(AMacro);
  macro->SetMacroType(AMacroType);
  return macro;
}

void TVClass_Macros::SetParsingInfo(const TVClass_MacroParameter* AParsedParameter) {
  for (qint32 i = 0; i < Count(); ++i)
    Item(i)->SetParsingInfo(AParsedParameter);
}

void TVClass_Macros::SetValueInfo(const TVClass_MacroParameter* AParsedParameter) {
  for (qint32 i = 0; i < Count(); ++i)
    Item(i)->SetValueInfo(AParsedParameter);
}

void TVClass_Macros::ResetValueInfo() {
  for (qint32 i = 0; i < Count(); ++i)
    Item(i)->ResetValueInfo();
}

void TVClass_Macros::FormatValues() {
  for (qint32 i = 0; i < Count(); ++i)
    Item(i)->MacroParameters()->FormatValues();
}

void TVClass_Macros::BuildFinalMacros() {
  for (qint32 i = 0; i < Count(); ++i)
    Item(i)->BuildFinalMacro();
}

void TVClass_Macros::RemoveMacrosByState(TMacroParameterState AParameterState,
                                         bool AIgnoreTextParameter) {
  for (qint32 i = Count() - 1; i >= 0; --i) {
    const TVClass_MacroParameters* parameters = Item(i)->MacroParameters();
    if (!parameters->HasParametersState(AParameterState)) continue;
    if (AIgnoreTextParameter && parameters->HasTextParameter()) continue;
    FreeCollectionItem(Item(i));
  }
}

void TVClass_Macros::RemoveMacrosByType(TMacroParameterType AParameterType) {
  for (qint32 i = Count() - 1; i >= 0; --i)
    if (Item(i)->MacroParameters()->HasParametersType(AParameterType)) FreeCollectionItem(Item(i));
}

bool TVClass_Macros::HasMacroParameter(const QString& AParameter) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Item(i)->MacroParameters()->FindMacroParameter(AParameter)) return true;
  return false;
}

void TVClass_Macros::RemoveUselessParameterReferences(
    TVClass_MacroParameters* AParameterReferences) const {
  for (qint32 i = AParameterReferences->Count() - 1; i >= 0; --i) {
    TVClass_MacroParameter* reference = AParameterReferences->Item(i);
    if (!HasMacroParameter(reference->Parameter()))
      AParameterReferences->FreeCollectionItem(reference);
  }
}

bool TVClass_Macros::HasMacroParametersFormat(TMacroParameterFormat AParameterFormat) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Item(i)->MacroParameters()->HasParametersFormat(AParameterFormat)) return true;
  return false;
}
