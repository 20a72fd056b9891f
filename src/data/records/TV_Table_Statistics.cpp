// Figures over a column of a table for reports, charts and macros: field
// statistics with first, last, lowest and highest value dates, percentiles,
// statistics over x ranges, normalising and the selection of evenly spaced runs.
#include "data/records/TV_Table.h"
#include "graphics/primitives/TWO_System.h"

#include "core/VorlixCollections.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_math.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"
#include "util/VorlixFormatSettings.h"

#include <algorithm>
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

namespace {

// Month and year counted from the start month: with 11, November 2020 is month 1
// and October 2021 month 12 of the year 2020.
void ShiftedYearMonth(int AYear, int AMonth, int AStartMonth, int& AShiftedYear,
                      int& AShiftedMonth) {
  if (AMonth >= AStartMonth) {
    AShiftedYear = AYear;
    AShiftedMonth = AMonth - AStartMonth + 1;
  } else {
    AShiftedYear = AYear - 1;
    AShiftedMonth = AMonth - AStartMonth + 13;
  }
}

double EncodedDate(int AYear, int AMonth, int ADay) {
  double date = 0.0;
  TryEncodeDate(AYear, AMonth, ADay, date);
  return date;
}

// The key of the period that holds ADate; NaN for a range without periods.
double PeriodKey(double ADate, TTimeRange ARange, TTimeRangePos APos, qint32 AStartMonth) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
  if (!TryDecodeDateTime(ADate, year, month, day, hour, minute, second, ms)) return NAN;
  const bool middle = APos == tiaxp_middle;
  const double dayStart = EncodedDate(year, month, day);
  double time = 0.0;
  switch (ARange) {
  case tiaxrt_minutes:
    TryEncodeTime(hour, minute, middle ? 30 : 0, 0, time);
    return dayStart + time;
  case tiaxrt_hours:
    TryEncodeTime(hour, middle ? 30 : 0, 0, 0, time);
    return dayStart + time;
  case tiaxrt_days:
    return dayStart + (middle ? 0.5 : 0.0);
  case tiaxrt_months:
    return EncodedDate(year, month, middle ? 15 : 1);
  case tiaxrt_weeks: {
    // Day 0 (30 December 1899) was a Saturday, five days after a Monday.
    const qint64 days = static_cast<qint64>(std::floor(dayStart));
    const qint64 sinceMonday = ((days + 5) % 7 + 7) % 7;
    return double(days - sinceMonday) + (middle ? 3.5 : 0.0);
  }
  case tiaxrt_years: {
    if (AStartMonth <= 0) return EncodedDate(year, middle ? 7 : 1, 1);
    int shiftedYear = 0, shiftedMonth = 0;
    ShiftedYearMonth(year, month, AStartMonth, shiftedYear, shiftedMonth);
    return EncodedDate(shiftedYear, 1, 1);
  }
  case tiaxrt_halfyears: {
    if (AStartMonth <= 0) {
      const bool second = month >= 7;
      return EncodedDate(year, second ? (middle ? 10 : 7) : (middle ? 4 : 1), 1);
    }
    int shiftedYear = 0, shiftedMonth = 0;
    ShiftedYearMonth(year, month, AStartMonth, shiftedYear, shiftedMonth);
    return EncodedDate(shiftedYear, shiftedMonth >= 7 ? 7 : 1, 1);
  }
  default:
    return NAN;
  }
}

// The date of a record: a serial number, or a date text.
double RecordDate(const TVClass_Record* ARecord, qint32 ADateField) {
  bool ok = false;
  const double value = ARecord->GetValueReal(ADateField, ok);
  if (ok) return value;
  try {
    return ARecord->GetValueTimeStamp(ADateField);
  } catch (const EConvertError&) {
    return NAN;
  }
}

} // namespace

void TVClass_Table::CalculateTimeStatistic(quint32 AStatisticMethods, TTimeRange ATimeRange,
                                           TTimeRangePos ATimeRangePos, qint32 AStartMonth,
                                           TVClass_Table* AResultTable, qint32 ADateField,
                                           qint32 AValueField, qint32 AResultFieldMean,
                                           qint32 AResultFieldSum, qint32 AResultFieldMin,
                                           qint32 AResultFieldMinDate, qint32 AResultFieldMax,
                                           qint32 AResultFieldMaxDate,
                                           qint32 AResultFieldMedian) const {
  if (!AResultTable || GetRecordCount() == 0) return;
  const auto closeGroup = [&](const QList<const TVClass_Record*>& AGroup, double AKey) {
    if (AGroup.isEmpty()) return;
    TVClass_Record* result = AResultTable->AddRecord(AGroup.first());
    result->SetValue(ADateField, FloatToFixedPoint(AKey, 8));
    // Empty values are no numbers and take no part in the figures.
    std::vector<double> values;
    std::vector<const TVClass_Record*> holders;
    for (const TVClass_Record* record : AGroup) {
      bool ok = false;
      const double value = record->GetValueReal(AValueField, ok);
      if (!ok) continue;
      values.push_back(value);
      holders.push_back(record);
    }
    if (values.empty()) return;
    const auto write = [&](qint32 AField, double AValue) {
      result->SetValue(AField, FloatToFixedPoint(AValue, 8));
    };
    const auto writeDate = [&](qint32 AField, double AValue) {
      if (AField == -1) return;
      qint32 count = 0;
      const TVClass_Record* holder = nullptr;
      for (size_t i = 0; i < values.size(); ++i)
        if (values[i] == AValue) {
          ++count;
          holder = holders[i];
        }
      result->SetValue(AField, count > 1 ? QStringLiteral("%1 x").arg(count)
                                         : holder->GetValue(ADateField));
    };
    double sum = 0.0;
    for (double value : values)
      sum += value;
    if (AStatisticMethods & StatisticMean) write(AResultFieldMean, sum / double(values.size()));
    if (AStatisticMethods & StatisticSum) write(AResultFieldSum, sum);
    if (AStatisticMethods & StatisticMedian) {
      std::vector<double> sorted = values;
      std::sort(sorted.begin(), sorted.end());
      const size_t half = sorted.size() / 2;
      write(AResultFieldMedian,
            sorted.size() % 2 ? sorted[half] : (sorted[half - 1] + sorted[half]) / 2.0);
    }
    if (AStatisticMethods & StatisticMinimum) {
      const double lowest = *std::min_element(values.begin(), values.end());
      write(AResultFieldMin, lowest);
      writeDate(AResultFieldMinDate, lowest);
    }
    if (AStatisticMethods & StatisticMaximum) {
      const double highest = *std::max_element(values.begin(), values.end());
      write(AResultFieldMax, highest);
      writeDate(AResultFieldMaxDate, highest);
    }
  };

  QList<const TVClass_Record*> group;
  if (ATimeRange == tiaxrt_singlemonth || ATimeRange == tiaxrt_singlehalfyear ||
      ATimeRange == tiaxrt_allyears) {
    for (qint32 i = 0; i < GetRecordCount(); ++i) {
      const TVClass_Record* record = GetRecord(i);
      int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
      if (ATimeRange != tiaxrt_allyears && !TryDecodeDateTime(RecordDate(record, ADateField), year,
                                                              month, day, hour, minute, second, ms))
        continue;
      int shiftedYear = 0, shiftedMonth = 0;
      ShiftedYearMonth(year, month, std::max(AStartMonth, 1), shiftedYear, shiftedMonth);
      if (ATimeRange == tiaxrt_allyears ||
          (ATimeRange == tiaxrt_singlemonth && month == AStartMonth) ||
          (ATimeRange == tiaxrt_singlehalfyear && shiftedMonth <= 6))
        group.append(record);
    }
    closeGroup(group, 0.0);
    return;
  }
  if (std::isnan(PeriodKey(0.0, ATimeRange, ATimeRangePos, AStartMonth))) return;
  double previousKey = 0.0;
  for (qint32 i = 0; i < GetRecordCount(); ++i) {
    const TVClass_Record* record = GetRecord(i);
    const double key =
        PeriodKey(RecordDate(record, ADateField), ATimeRange, ATimeRangePos, AStartMonth);
    if (key > previousKey) {
      closeGroup(group, previousKey);
      group.clear();
      previousKey = key;
    }
    group.append(record);
  }
  closeGroup(group, previousKey);
}

// --- Curve points ------------------------------------------------------------

namespace {

// Appends device points of a normalised curve (x from 0 at the chart's start
// to 1 at its end) to the curve-point table, y mirrored about world y 0.
class TCurvePointWriter {
public:
  TCurvePointWriter(const TWO_System& AWorld, TVClass_Table& APoints, bool ADrawStair)
      : FWorld(AWorld), FPoints(APoints), FDrawStair(ADrawStair), FY0(AWorld.ConWY(0)) {}

  void Draw(double X, double Y, qint32 AKind) {
    const qint32 deviceY = 2 * FY0 - FWorld.ConWY(Y);
    const qint32 deviceX = FWorld.ConWX(X);
    if (FDrawStair && FHasLast && FLastKind == 0) {
      // The step: along the previous level to this point's column.
      qint32 stepKind = 0;
      if (AKind == 2) {
        stepKind = 2;
        AKind = 0;
      }
      Append(FLastDeviceY, deviceX, stepKind);
      if (X == 1) {
        // At the chart's end the step is the last point.
        Remember(FLastDeviceY, stepKind);
        return;
      }
    }
    Append(deviceY, deviceX, AKind);
    Remember(deviceY, AKind);
  }

  // The curve runs on horizontally to the chart's end.
  void ExtendToChartEnd() {
    if (FPoints.GetRecordCount() == 0) return;
    const TVClass_Record* last = FPoints.GetRecord(FPoints.GetRecordCount() - 1);
    Append(last->GetValueInt(0), FWorld.ConWX(1), 0);
  }

private:
  TVClass_Record* Append(qint32 ADeviceY, qint32 ADeviceX, qint32 AKind) {
    TVClass_Record* record = FPoints.AppendRecord();
    record->SetValue(0, QString::number(ADeviceY));
    record->SetValue(1, QString::number(ADeviceX));
    record->SetValue(4, QString::number(AKind));
    return record;
  }
  void Remember(qint32 ADeviceY, qint32 AKind) {
    FHasLast = true;
    FLastDeviceY = ADeviceY;
    FLastKind = AKind;
  }

  const TWO_System& FWorld;
  TVClass_Table& FPoints;
  const bool FDrawStair;
  const qint32 FY0;
  bool FHasLast = false;
  qint32 FLastDeviceY = 0;
  qint32 FLastKind = 0;
};

// Where the segment from the previous point to this one crosses the border
// x = ABorderX between y -100 and 100.
bool BorderCrossing(double APrevX, double APrevY, double X, double Y, double ABorderX,
                    double& ACrossY) {
  double crossX = 0;
  return SegmentIntersection(APrevX, APrevY, X, Y, ABorderX, -100, ABorderX, 100, crossX, ACrossY);
}

} // namespace

void TVClass_Table::CalculateCurvePoints(const TWO_System& AWorld, TVClass_Table* ACurvePoints,
                                         bool ADrawStair, bool ADrawToChartEnd) const {
  if (!ACurvePoints) return;
  TCurvePointWriter writer(AWorld, *ACurvePoints, ADrawStair);
  bool walkEnded = false;
  const qint32 count = GetRecordCount();
  for (qint32 i = 0; i < count && !walkEnded; ++i) {
    const TVClass_Record* record = GetRecord(i);
    const double x = record->GetValueReal(0);
    const double y = record->GetValueReal(1);
    const qint32 kind = record->GetValueInt(4);
    const TVClass_Record* previous = i > 0 ? GetRecord(i - 1) : nullptr;
    const double prevX = previous ? previous->GetValueReal(0) : 0;
    const double prevY = previous ? previous->GetValueReal(1) : 0;
    const qint32 prevKind = previous ? previous->GetValueInt(4) : 0;
    double crossY = 0;

    if (x == 0) {
      writer.Draw(x, y, kind);
    } else if (x > 0 && x < 1) {
      if (ACurvePoints->GetRecordCount() == 0 && previous &&
          BorderCrossing(prevX, prevY, x, y, 0, crossY))
        writer.Draw(0, crossY, prevKind);
      writer.Draw(x, y, kind);
    } else if (x == 1) {
      if (previous && prevX < 0 && BorderCrossing(prevX, prevY, x, y, 0, crossY))
        writer.Draw(0, crossY, prevKind);
      writer.Draw(x, y, kind);
      walkEnded = true;
    } else if (x > 1) {
      if (previous) {
        if (prevX < 0 && BorderCrossing(prevX, prevY, x, y, 0, crossY))
          writer.Draw(0, crossY, prevKind);
        if (BorderCrossing(prevX, prevY, x, y, 1, crossY)) writer.Draw(1, crossY, prevKind);
      }
      walkEnded = true;
    }
    // Points left of the chart (x < 0) are not drawn.
  }
  if (!walkEnded && ADrawToChartEnd) writer.ExtendToChartEnd();
}
