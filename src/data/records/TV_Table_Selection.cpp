// Whole-table passes before values are shown, reported or stored: selections
// by condition, formulas over one column, unit conversion, and reshaping of
// dates and imported blob texts.
#include "data/records/TV_Table.h"

#include "Components/UnitSystemNodes.h"
#include "core/VorlixResText.h"
#include "data/records/Vorlix_Condition.h"
#include "data/records/Vorlix_FormelTree.h"
#include "measure/TV_VUnitSystem.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryDescription.h"
#include "schema/dictionaries/TV_DictionaryParseHelper.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"
#include "util/VorlixFormatSettings.h"

#include <cmath>
#include <vector>

namespace {

// -99, -88, -77 and -66 are no values and keep their code unless the
// parameter takes negative numbers.
bool IsProtectedMarker(const TVClass_FieldDef* AField, const QString& AValue) {
  return !AField->MesParamNegativeAllowed() && IsSpecialValueCode(AValue);
}

QString ConvertedText(double AValue, bool AFormat, qint32 ADecimals, bool ALocalize) {
  QString text = AFormat ? FloatToFixedPoint(AValue, ADecimals) : FloatToGeneralPoint(AValue);
  return ALocalize ? PointToDecimalSeparator(text) : text;
}

} // namespace

// ---------------------------------------------------------------------------
// Selection

void TVClass_Table::MakeSelection(const QString& ASelection, QChar AMultiJoker,
                                  QChar ASingleJoker) {
  const auto fields = CreateTableConditionFields(GetFieldDefs());
  GetTableData()->MakeSelection(fields.get(), ASelection, AMultiJoker, ASingleJoker);
}

void TVClass_Table::TryMakeSelection(const QString& ASelection, QChar AMultiJoker,
                                     QChar ASingleJoker) {
  if (ASelection.isEmpty()) return;
  try {
    MakeSelection(ASelection, AMultiJoker, ASingleJoker);
  } catch (const std::exception&) {
    // The caller asked for a best effort: a bad condition leaves what was kept so far.
  }
}

void TVClass_Table::GetSelection(const QString& ASelection,
                                 TVorlixObjectRefCollection<TVClass_Record>& ADestination,
                                 QChar AMultiJoker, QChar ASingleJoker) const {
  if (ASelection.isEmpty() || GetRecordCount() == 0) return;
  ADestination.DeleteAll();
  if (ASelection.startsWith(QLatin1String("%FIRST"), Qt::CaseInsensitive) ||
      ASelection.startsWith(QLatin1String("%LAST"), Qt::CaseInsensitive)) {
    const qint32 index = GetTableData()->CalculateFirstLastRecordIndex(ASelection);
    if (index >= 0 && index < GetRecordCount()) ADestination.Add(GetRecord(index));
    return;
  }
  QString compiled;
  TVorlixOpParams params;
  QString resultText;
  try {
    const auto fields = CreateTableConditionFields(GetFieldDefs());
    CompileCondition(compiled, fields.get(), vorlft_Text, ASelection, params);
    for (qint32 i = 0; i < GetRecordCount(); ++i) {
      bool incomplete = false;
      resultText.clear();
      if (EvaluateCompiledCondition(compiled, params, GetRecord(i), QString(), resultText, false,
                                    false, incomplete, AMultiJoker, ASingleJoker))
        ADestination.Add(GetRecord(i));
    }
  } catch (const std::exception&) {
    QString message = LoadResText(3291) + ":\n\n" + ASelection;
    if (!resultText.isEmpty()) message += "\n\n" + LoadResText(3292) + ":\n\n" + resultText;
    throw EVorlixError::CreateStr(message);
  }
}

// ---------------------------------------------------------------------------
// Formula and values

void TVClass_Table::CalculateSimpleParamFormel(const QString& AFormel, qint32 AParamField) {
  if (AFormel.isEmpty()) return;
  for (qint32 i = 0; i < GetRecordCount(); ++i) {
    TVClass_Record* record = GetRecord(i);
    QString formula = AFormel;
    formula.replace(QLatin1String("$PARAM$"), record->GetValue(AParamField), Qt::CaseInsensitive);
    double value = 0.0;
    if (TryCalcFormulaValue(formula, value))
      record->SetValue(AParamField, FloatToGeneralPoint(value));
  }
}

void TVClass_Table::AddValuesToAllRecords(const TVClass_Record* ASource, qint32 ASourceCount,
                                          qint32 AStartIndex, bool ACopyExtMesData) {
  for (qint32 i = 0; i < GetRecordCount(); ++i)
    GetRecord(i)->AddValues(ASource, ASourceCount, AStartIndex, ACopyExtMesData);
}

// ---------------------------------------------------------------------------
// Unit systems

void TVClass_Table::UNITSYSTEM_ConvertSourceValues(TVClass_Table* ASourceTable) const {
  const TVClass_VUnitSystem* units = VorlixUnitSystem();
  if (!ASourceTable || !units) return;
  const TVClass_FieldDefs* sourceFields = ASourceTable->GetFieldDefs();
  const TVClass_FieldDefs* fields = GetFieldDefs();
  for (qint32 f = 0; f < sourceFields->Count(); ++f) {
    const TVClass_FieldDef* sourceField = sourceFields->Field(f);
    if (!sourceField->HasValidUnit()) continue;
    const TVClass_FieldDef* field = fields->FindFieldDef(sourceField->Field_Name());
    if (!field || !field->HasValidUnit()) continue;
    std::unique_ptr<TAffineConstant> transform;
    if (!units->NeedTransformation(sourceField->Field_Unit(), field->Field_Unit(), transform))
      continue;
    for (qint32 i = 0; i < ASourceTable->GetRecordCount(); ++i) {
      TVClass_Record* record = ASourceTable->GetRecord(i);
      const QString text = record->GetValue(f);
      double value = 0.0;
      if (text.isEmpty() || IsProtectedMarker(sourceField, text) || !TryTextToFloat(text, value))
        continue;
      record->SetValue(f, FloatToGeneralPoint(transform->Transform(value)));
    }
  }
}

void TVClass_Table::UNITSYSTEM_ConvertValues(const QString& AUnitSystem,
                                             TConvertValuesOptions AOptions) {
  const bool format = AOptions & ConvertValuesOption(usccvop_FormatValues);
  const bool localize = AOptions & ConvertValuesOption(usccvop_LocalizeDecimalSeparator);
  const TVClass_FieldDefs* fields = GetFieldDefs();
  for (qint32 f = 0; f < fields->Count(); ++f) {
    const TVClass_FieldDef* field = fields->Field(f);
    std::unique_ptr<TAffineConstant> transform;
    if (AUnitSystem.isEmpty() && format) {
      if (!field->HasValidUnit()) continue;
    } else if (!field->NeedFromBasicUnitConvert(TFieldUnitType::FieldUnitSystemUnit, AUnitSystem,
                                                transform)) {
      continue;
    }
    const qint32 decimals =
        field->GetNumericDisplayDecimals(TFieldUnitType::FieldUnitSystemUnit, AUnitSystem);
    for (qint32 i = 0; i < GetRecordCount(); ++i) {
      TVClass_Record* record = GetRecord(i);
      const QString text = record->GetValue(f);
      double value = 0.0;
      if (text.isEmpty() || IsProtectedMarker(field, text) || !TryTextToFloat(text, value))
        continue;
      if (transform) value = transform->Transform(value);
      record->SetValue(f, ConvertedText(value, format, decimals, localize));
    }
  }
}

// ---------------------------------------------------------------------------
// Reshaping

void TVClass_Table::BuildSMPDATTIM() {
  TVClass_FieldDefs* fields = GetFieldDefs();
  QStringList prefixes{QString()};
  for (qint32 f = 0; f < fields->Count(); ++f) {
    const QString name = fields->GetFieldName(f);
    const qsizetype colon = name.indexOf(u':');
    if (colon > 0 && !prefixes.contains(name.left(colon + 1)))
      prefixes.append(name.left(colon + 1));
  }
  qint32 dateField = -1, timeField = -1;
  QString prefix;
  for (const QString& candidate : prefixes) {
    dateField = fields->FindFieldIndex(candidate + "SMPDATE");
    timeField = fields->FindFieldIndex(candidate + "SMPTIME");
    if (dateField >= 0 && timeField >= 0) {
      prefix = candidate;
      break;
    }
  }
  if (dateField < 0 || timeField < 0) return;
  // Every time stamp is read before the structure changes, so that a date that
  // does not read raises with the table as it was instead of losing the date.
  std::vector<double> stamps;
  stamps.reserve(static_cast<size_t>(GetRecordCount()));
  for (qint32 i = 0; i < GetRecordCount(); ++i)
    stamps.push_back(GetRecord(i)->GetValueTimeStamp(dateField, timeField));

  fields->AddField(prefix + "SMPDATTIM", "S", 20, 10, 0, 0, quint16(5186));
  const qint32 stampField = fields->Count() - 1;
  for (qint32 i = 0; i < GetRecordCount(); ++i)
    GetRecord(i)->SetValueTimeStamp(stampField, stamps[static_cast<size_t>(i)]);

  auto rebuilt = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  for (qint32 f = 0; f < stampField; ++f) {
    if (f == dateField)
      rebuilt->AddClassCopyToCollection(fields->Field(stampField));
    else if (f != timeField)
      rebuilt->AddClassCopyToCollection(fields->Field(f));
  }
  MapToStructure(rebuilt.get());
  fields->FreeAll();
  fields->AddCollectionClassItems(rebuilt.get());
}

void TVClass_Table::ConvertXLSDates() {
  TVClass_FieldDefs* fields = GetFieldDefs();
  for (qint32 f = 0; f < fields->Count(); ++f) {
    TVClass_FieldDef* field = fields->Field(f);
    if (!field->IsDateField() && !field->IsTimeStampField()) continue;
    if (field->IsTimeStampField()) {
      for (qint32 i = 0; i < GetRecordCount(); ++i) {
        TVClass_Record* record = GetRecord(i);
        if (record->GetValueEmpty(f)) continue;
        double stamp = 0.0;
        try {
          stamp = record->GetValueTimeStamp(f);
        } catch (const EConvertError&) {
          continue; // a text that is no time stamp stays as it is
        }
        if (stamp == std::floor(stamp)) record->SetValue(f, FormatDateDMY(stamp));
      }
    }
    field->SetField_Type(QStringLiteral("C"));
  }
}

void TVClass_Table::AddDataSequenceBlobString(qint32 ASNDID, const QString& ABlobString) {
  if (ABlobString.isEmpty()) return;
  QString text = ABlobString;
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  const QStringList lines = text.split(u'\n');
  for (qint32 i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (line.isEmpty()) continue;
    const QStringList parts = line.split(u'\t');
    TVClass_Record* record = AppendRecord();
    record->RecordID = i + 1;
    record->SetValue(2, QString::number(ASNDID));
    record->SetValue(3, parts[0]);
    if (parts.size() > 1) record->SetValue(4, parts[1]);
  }
}

// --- Recoding of typed codes -----------------------------------------------------

void TVClass_Table::RecodeInputCodes() {
  TVClass_FieldDefs* fields = GetFieldDefs();
  if (!fields || !fields->HasRecodeDictionaries()) return;
  const TVClass_TableStructure* structure = GetTableStructure();
  for (qint32 row = 0; row < GetRecordCount(); ++row) {
    TVClass_Record* record = GetRecord(row);
    if (record->RecordState() != trst_update) continue;
    for (qint32 field = 2; field < fields->Count(); ++field) {
      const QString value = record->GetValue(field);
      if (value.isEmpty()) continue;
      const QString descriptor = fields->Field(field)->Field_Dic();
      const TVClass_Dictionary* dictionary = FindLoadedDictionary(descriptor);
      if (!dictionary || !dictionary->Description()->UseRecode()) continue;
      record->SetValue(field, DictionaryRegistration::EDIT_RecodeCodes(
                                  LoadedDictionaryFinder(), value, descriptor,
                                  structure->IsSEPCompatible(field), structure->GetSEPDefWB(field)));
    }
  }
}
