// Figures over a column of a table for reports, charts and macros: field
// statistics with first, last, lowest and highest value dates, percentiles,
// statistics over x ranges, normalising and the selection of evenly spaced runs.
#include "data/records/TV_Table.h"

#include "core/VorlixCollections.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_math.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"
#include "util/VorlixFormatSettings.h"

#include <cmath>

namespace {

// The measurement time of a record; 0 when its date or time does not read.
double RecordTimeStamp(const TVClass_Record* ARecord) {
  try {
    return ARecord->GetValueTimeStamp(4, 5);
  } catch (const EConvertError&) {
    return 0.0;
  }
}

// The values of AStatisticFieldIndex with the x values of ATimeXFieldIndex, for
// the records that AAccept lets through.
template <class TAccept>
qint32 CollectSeries(const TVClass_Table& ATable, qint32 ATimeXFieldIndex,
                     qint32 AStatisticFieldIndex, TSummaryStatisticResults& AResults,
                     TAccept AAccept) {
  TVD_ValueArray values;
  for (qint32 i = 0; i < ATable.GetRecordCount(); ++i) {
    const TVClass_Record* record = ATable.GetRecord(i);
    bool ok = false;
    const double value = record->GetValueReal(AStatisticFieldIndex, ok);
    const double x = record->GetValueReal(ATimeXFieldIndex);
    if (!ok || !AAccept(x)) continue;
    values.push_back(value);
    AResults.WeightedAvarageX.push_back(x);
  }
  if (!values.empty()) CalcSummaryStatistics(values, AResults);
  return static_cast<qint32>(values.size());
}

} // namespace

void TVClass_Table::PrepareDataForCalulation(const TVClass_Table* ASourceTable,
                                             const QStringList* AINVIDList,
                                             const QString& ALocationINVID,
                                             const QStringList& ASelectors) {
  if (!ASourceTable) return;
  AssignClass(ASourceTable);
  if (AINVIDList) RemoveRecordsNotInINVIDList(AINVIDList, ALocationINVID);
  for (const QString& selection : ASelectors)
    TryMakeSelection(selection, u'%', u'_');
}

void TVClass_Table::PrepareDataForCalulation(const TVClass_Table* ASourceTable,
                                             const QStringList& ASelectors) {
  PrepareDataForCalulation(ASourceTable, nullptr, QString(), ASelectors);
}

void TVClass_Table::CalculateParameterStatistic(qint32 ATimeXFieldIndex,
                                                qint32 AStatisticFieldIndex,
                                                TSummaryStatisticResults& AStatisticResults,
                                                double& AGlobalTimeXMin,
                                                double& AGlobalTimeXMax) const {
  AStatisticResults.ResetValues();
  if (GetRecordCount() == 0) return;
  // The table is ordered by x: the series runs from its first to its last record.
  AStatisticResults.SerieMinX = GetRecord(0)->GetValueReal(ATimeXFieldIndex);
  AStatisticResults.SerieMaxX = GetRecord(GetRecordCount() - 1)->GetValueReal(ATimeXFieldIndex);
  AGlobalTimeXMin = std::min(AGlobalTimeXMin, AStatisticResults.SerieMinX);
  AGlobalTimeXMax = std::max(AGlobalTimeXMax, AStatisticResults.SerieMaxX);
  CollectSeries(*this, ATimeXFieldIndex, AStatisticFieldIndex, AStatisticResults,
                [](double) { return true; });
}

qint32 TVClass_Table::CalculateRangeStatistic(qint32 ATimeXFieldIndex, qint32 AStatisticFieldIndex,
                                              TSummaryStatisticResults& AStatisticResults,
                                              bool AUseNormValues) const {
  AStatisticResults.ResetValues();
  return CollectSeries(
      *this, ATimeXFieldIndex, AStatisticFieldIndex, AStatisticResults,
      [AUseNormValues](double AX) { return !AUseNormValues || (AX >= 0.0 && AX <= 1.0); });
}

void TVClass_Table::CalculateFieldStatistic(qint32 AFieldIndex, bool AAllowNegativeValue,
                                            TSummaryStatisticResults& AStatisticResults,
                                            const TVClass_Record* AExcludeRecord) const {
  TVD_ValueArray values;
  double lowest = 1e27;
  double highest = -1e27;
  for (qint32 i = 0; i < GetRecordCount(); ++i) {
    const TVClass_Record* record = GetRecord(i);
    if (record == AExcludeRecord) continue;
    bool ok = false;
    double value = record->GetValueReal(AFieldIndex, ok);
    if (!ok) continue;
    if (!AAllowNegativeValue && value < 0) {
      if (IsSpecialValueCode(record->GetValue(AFieldIndex))) continue;
      value = -value; // a value below its detection limit counts with the limit
    }
    const double time = RecordTimeStamp(record);
    if (time != 0.0) {
      if (time < AStatisticResults.FirstValueDate) {
        AStatisticResults.FirstValueDate = time;
        AStatisticResults.FirstValue = value;
      }
      if (time > AStatisticResults.LastValueDate) {
        AStatisticResults.LastValueDate = time;
        AStatisticResults.LastValue = value;
      }
      if (value < lowest) {
        lowest = value;
        AStatisticResults.MinValueDate = time;
      }
      if (value > highest) {
        highest = value;
        AStatisticResults.MaxValueDate = time;
      }
    }
    values.push_back(value);
  }
  CalcSummaryStatistics(values, AStatisticResults);
}

double TVClass_Table::CalculatePercentil(qint32 AFieldIndex, double APercent) const {
  TVorlixRealCollection numbers;
  for (qint32 i = 0; i < GetRecordCount(); ++i) {
    bool ok = false;
    const double value = GetRecord(i)->GetValueReal(AFieldIndex, ok);
    if (ok) numbers.Add(value);
  }
  if (numbers.Count() < 2 || !(APercent > 0.0 && APercent < 100.0)) return 0.0;
  return numbers.Percentile(APercent);
}

QString TVClass_Table::CalculateStatisticMacro(const TVClass_FieldDef* AFieldDef,
                                               qint32 AFieldIndex, const QString& AStatisticName,
                                               const QString& AOptionalFormat,
                                               const TVClass_Record* AExcludeRecord) const {
  if (!AFieldDef) return QString();
  const QString name = AStatisticName.toUpper();
  const auto number = [&](double AValue) {
    const QString text = AFieldDef->FormatFloatDatabaseUnitDisplay(AValue);
    return AOptionalFormat.isEmpty() ? text : FormatNumberTextSpec(text, AOptionalFormat, 0.0);
  };
  const auto date = [&](double AValue) {
    return FormatDateTime(
        AOptionalFormat.isEmpty() ? FormatSettings()->ShortDateFormat : AOptionalFormat, AValue);
  };
  if (name.startsWith(QLatin1String("PERCENTIL"))) {
    qint32 percent = 0;
    if (GetRecordCount() == 0 || !TryTextToInt(AOptionalFormat, percent) || percent <= 0 ||
        percent >= 100)
      return QString();
    return number(CalculatePercentil(AFieldIndex, percent));
  }
  if (AFieldDef->FieldTypeNumeric()) {
    TSummaryStatisticResults results;
    results.ResetValues();
    CalculateFieldStatistic(AFieldIndex, AFieldDef->MesParamNegativeAllowed(), results,
                            AExcludeRecord);
    if (results.Res_Count == 0) return name == u"COUNT" ? QStringLiteral("0") : QString();
    if (name == u"FIRST") return number(results.FirstValue);
    if (name == u"LAST") return number(results.LastValue);
    if (name == u"FIRSTDATE") return date(results.FirstValueDate);
    if (name == u"LASTDATE") return date(results.LastValueDate);
    if (name == u"MIN") return number(results.Res_Min);
    if (name == u"MAX") return number(results.Res_Max);
    if (name == u"MEAN") return number(results.Res_Mean);
    if (name == u"SUM") return number(results.Res_Sum);
    if (name == u"COUNT") return QString::number(results.Res_Count);
    if (name == u"MINDATE") return date(results.MinValueDate);
    if (name == u"MAXDATE") return date(results.MaxValueDate);
    if (name == u"STDDEV") return number(results.Res_StdDev);
    if (name == u"VARIANCE") return number(results.Res_Variance);
    if (name == u"VARIANCECOEFF") return number(results.Res_VarianceCoefficient);
    return QString();
  }
  if (GetRecordCount() == 0 || (name != u"FIRST" && name != u"LAST")) return QString();
  const TVClass_Record* record = GetRecord(name == u"FIRST" ? 0 : GetRecordCount() - 1);
  if (AFieldDef->IsDateField()) {
    const double value = record->GetValueDate(AFieldIndex);
    return value == 0.0 || std::isnan(value) ? QString() : date(value);
  }
  if (AFieldDef->IsCharField()) return record->GetValue(AFieldIndex);
  return QString();
}

void TVClass_Table::SelectByMesFrequency(qint32 ADateField, bool AGreaterEqual, double AStartValue,
                                         bool ALessEqual, double AStopValue) {
  const auto inRange = [&](qint32 AIndex) {
    if (AIndex + 1 >= GetRecordCount()) return false;
    const double spacing = GetRecord(AIndex + 1)->GetValueReal(ADateField) -
                           GetRecord(AIndex)->GetValueReal(ADateField);
    const bool above = AGreaterEqual ? spacing >= AStartValue : spacing > AStartValue;
    const bool below = ALessEqual ? spacing <= AStopValue : spacing < AStopValue;
    return above && below;
  };
  // Decided on the whole table first: deleting changes the neighbours.
  std::vector<bool> kept(static_cast<size_t>(GetRecordCount()));
  std::vector<bool> runEnd(kept.size());
  bool previousInRange = false;
  for (qint32 i = 0; i < GetRecordCount(); ++i) {
    const bool current = inRange(i);
    kept[static_cast<size_t>(i)] = current || previousInRange;
    runEnd[static_cast<size_t>(i)] = !current && previousInRange;
    previousInRange = current;
  }
  for (qint32 i = GetRecordCount() - 1; i >= 0; --i) {
    if (!kept[static_cast<size_t>(i)])
      GetTableData()->DeleteRecord(i);
    else if (runEnd[static_cast<size_t>(i)])
      GetRecord(i)->SetValueInt(4, 1);
  }
}

void TVClass_Table::Normiere(qint32 AColumnIndex, double& AUsedScale, double& AMinVal) {
  AUsedScale = 0.0;
  AMinVal = 0.0;
  if (GetRecordCount() < 2) return;
  double lowest = INFINITY;
  double highest = -INFINITY;
  for (qint32 i = 0; i < GetRecordCount(); ++i) {
    bool ok = false;
    const double value = GetRecord(i)->GetValueReal(AColumnIndex, ok);
    if (!ok) continue;
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  if (!std::isfinite(lowest)) return;
  AUsedScale = highest - lowest;
  AMinVal = lowest;
  if (AUsedScale == 0.0) return;
  for (qint32 i = 0; i < GetRecordCount(); ++i) {
    TVClass_Record* record = GetRecord(i);
    bool ok = false;
    const double value = record->GetValueReal(AColumnIndex, ok);
    if (ok) record->SetValueReal(AColumnIndex, (value - lowest) / AUsedScale);
  }
}

void TVClass_Table::Normiere(qint32 AColumnIndex) {
  double scale = 0.0, minimum = 0.0;
  Normiere(AColumnIndex, scale, minimum);
}
