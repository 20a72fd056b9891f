#include "data/records/TV_Table.h"

#include "graphics/primitives/TWO_System.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_math.h"
#include "util/Ext_Str_Numbers.h"

#include "VorlixTestSupport.h"
#include <gtest/gtest.h>

namespace {

// Measurements: INVID, SMPID, SMPNAME, NOTE, SMPDATE, SMPTIME, VAL.
std::unique_ptr<TVClass_Table> Measurements(const QList<QStringList>& ARows) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  TVClass_FieldDefs* fields = table->GetFieldDefs();
  for (const char* name : {"INVID", "SMPID", "SMPNAME", "NOTE"})
    fields->AddField(name, "C", 20, 0);
  fields->AddField("SMPDATE", "D", 10, 0);
  fields->AddField("SMPTIME", "C", 5, 0);
  fields->AddField("VAL", "N", 12, 2);
  for (const QStringList& row : ARows) {
    TVClass_Record* record = table->AppendRecord();
    for (qint32 i = 0; i < row.size(); ++i)
      record->SetValue(i, row[i]);
  }
  return table;
}

double Stamp(int ADay, int AHour) {
  double date = 0.0;
  EXPECT_TRUE(TryEncodeDate(2020, 3, ADay, date));
  return date + AHour / 24.0;
}

} // namespace

TEST(TableStatistics, FieldStatisticsWithDatesAndMarkers) {
  auto table = Measurements({{"A", "1", "", "", "02.03.2020", "08:00", "4"},
                             {"A", "2", "", "", "01.03.2020", "09:00", "-88"},
                             {"A", "3", "", "", "03.03.2020", "10:00", "-5"},
                             {"A", "4", "", "", "04.03.2020", "", "2"},
                             {"A", "5", "", "", "", "", "9"},
                             {"A", "6", "", "", "05.03.2020", "", "x"}});
  TSummaryStatisticResults results;
  results.ResetValues();
  table->CalculateFieldStatistic(6, false, results, table->GetRecord(4));
  EXPECT_EQ(results.Res_Count, 3);
  EXPECT_DOUBLE_EQ(results.Res_Sum, 11); // 4 + 5 + 2
  EXPECT_DOUBLE_EQ(results.FirstValueDate, Stamp(2, 8));
  EXPECT_DOUBLE_EQ(results.FirstValue, 4);
  EXPECT_DOUBLE_EQ(results.LastValueDate, Stamp(4, 0));
  EXPECT_DOUBLE_EQ(results.LastValue, 2);
  EXPECT_DOUBLE_EQ(results.MinValueDate, Stamp(4, 0));
  EXPECT_DOUBLE_EQ(results.MaxValueDate, Stamp(3, 10));

  TSummaryStatisticResults negatives;
  negatives.ResetValues();
  table->CalculateFieldStatistic(6, true, negatives, nullptr);
  EXPECT_EQ(negatives.Res_Count, 5);
  EXPECT_DOUBLE_EQ(negatives.Res_Min, -88);
}

TEST(TableStatistics, Percentiles) {
  const struct {
    QStringList Values;
    double Percent;
    double Expected;
  } cases[] = {{{"5"}, 50, 0},
               {{"1", "2", "3", "4"}, 50, 2.5},
               {{"3", "1", "2"}, 50, 2},
               {{"1", "2", "3", "4"}, 0, 0},
               {{"1", "", "x", "4"}, 50, 2.5}};
  for (const auto& c : cases) {
    QList<QStringList> rows;
    for (const QString& value : c.Values)
      rows.append({"", "", "", "", "", "", value});
    EXPECT_DOUBLE_EQ(Measurements(rows)->CalculatePercentil(6, c.Percent), c.Expected)
        << c.Values.join(',').toStdString();
  }
}

TEST(TableStatistics, StatisticMacros) {
  TFormatSettingsScope settings(PointLocale());
  auto table = Measurements({{"A", "1", "first", "", "02.03.2020", "08:00", "4"},
                             {"A", "2", "last", "", "01.03.2020", "09:00", "2"}});
  const TVClass_FieldDef* value = table->GetFieldDefs()->Field(6);
  const auto macro = [&](const TVClass_FieldDef* AField, qint32 AIndex, const QString& AName,
                         const QString& AFormat = QString()) {
    return table->CalculateStatisticMacro(AField, AIndex, AName, AFormat, nullptr);
  };
  EXPECT_EQ(macro(value, 6, "mean"), "3.00");
  EXPECT_EQ(macro(value, 6, "Count"), "2");
  EXPECT_EQ(macro(value, 6, "FIRST"), "2.00"); // the earliest time, not the first row
  EXPECT_EQ(macro(value, 6, "MAXDATE", "yyyy-mm-dd"), "2020-03-02");
  EXPECT_EQ(macro(value, 6, "unknown"), "");
  EXPECT_EQ(macro(value, 6, "PERCENTIL", "50"), "3.00");
  EXPECT_EQ(macro(table->GetFieldDefs()->Field(2), 2, "LAST"), "last");
  EXPECT_EQ(macro(table->GetFieldDefs()->Field(4), 4, "FIRST", "dd/mm"), "02/03");

  auto empty = Measurements({{"A", "1", "", "", "", "", "n.d."}});
  const TVClass_FieldDef* emptyValue = empty->GetFieldDefs()->Field(6);
  EXPECT_EQ(empty->CalculateStatisticMacro(emptyValue, 6, "count", "", nullptr), "0");
  EXPECT_EQ(empty->CalculateStatisticMacro(emptyValue, 6, "MEAN", "", nullptr), "");
}

TEST(TableStatistics, RangesOverNormalisedX) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  table->GetFieldDefs()->AddField("X", "N", 12, 4);
  table->GetFieldDefs()->AddField("Y", "N", 12, 4);
  for (const auto& [x, y] :
       QList<QPair<QString, QString>>{{"10", "1"}, {"20", "3"}, {"30", ""}, {"50", "8"}}) {
    TVClass_Record* record = table->AppendRecord();
    record->SetValue(0, x);
    record->SetValue(1, y);
  }
  double globalMin = 15, globalMax = 40;
  TSummaryStatisticResults results;
  table->CalculateParameterStatistic(0, 1, results, globalMin, globalMax);
  EXPECT_EQ(results.Res_Count, 3);
  EXPECT_DOUBLE_EQ(results.SerieMinX, 10);
  EXPECT_DOUBLE_EQ(results.SerieMaxX, 50);
  EXPECT_DOUBLE_EQ(globalMin, 10);
  EXPECT_DOUBLE_EQ(globalMax, 50);
  EXPECT_EQ(results.WeightedAvarageX, (TVD_ValueArray{10, 20, 50}));

  double scale = 0, minimum = 0;
  table->Normiere(0, scale, minimum);
  EXPECT_DOUBLE_EQ(scale, 40);
  EXPECT_DOUBLE_EQ(minimum, 10);
  EXPECT_DOUBLE_EQ(table->GetRecord(1)->GetValueReal(0), 0.25);
  EXPECT_EQ(table->CalculateRangeStatistic(0, 1, results, true), 3);
  table->GetRecord(3)->SetValue(0, "1.5");
  EXPECT_EQ(table->CalculateRangeStatistic(0, 1, results, true), 2);
  EXPECT_DOUBLE_EQ(results.Res_Sum, 4);
  EXPECT_EQ(table->CalculateRangeStatistic(0, 1, results, false), 3);
}

TEST(TableStatistics, SelectionByDailySpacingKeepsRunsAndMarksTheirEnds) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  for (const char* name : {"D", "A", "B", "C", "KIND"})
    table->GetFieldDefs()->AddField(name, "N", 12, 2);
  // Days 1, 2, 3, then a gap of two days, 5, 6, then a lone record after a week.
  for (const char* day : {"1", "2", "3", "5", "6", "13"})
    table->AppendRecord()->SetValue(0, day);
  table->SelectByMesFrequency(0, true, 0.9, true, 1.1);
  QStringList days, kinds;
  for (qint32 i = 0; i < table->GetRecordCount(); ++i) {
    days << table->GetRecord(i)->GetValue(0);
    kinds << table->GetRecord(i)->GetValue(4);
  }
  EXPECT_EQ(days, (QStringList{"1", "2", "3", "5", "6"}));
  EXPECT_EQ(kinds, (QStringList{"", "", "1", "", "1"}));
}

TEST(TableStatistics, PreparedCopyIsNarrowedBySelections) {
  auto source = Measurements({{"A", "1", "", "", "", "", "4"},
                              {"B", "2", "", "", "", "", "5"},
                              {"A", "3", "", "", "", "", "6"}});
  source->GetTableStructure()->GetDescription()->SetTab_Type(8);
  auto copy = TV_Vorlix::CreateRoot<TVClass_Table>();
  const QStringList ids{"A"};
  copy->PrepareDataForCalulation(source.get(), &ids, QString(), {"$VAL$ > 4", "$VAL$ = ("});
  ASSERT_EQ(copy->GetRecordCount(), 1);
  EXPECT_EQ(copy->GetRecord(0)->GetValue(1), "3");
  EXPECT_EQ(source->GetRecordCount(), 3);
  EXPECT_EQ(copy->GetFieldDefs()->Count(), 7);
}

namespace {

// A date (serial number) and a value per record; results go to D, MEAN, SUM, MIN, MINDATE,
// MAX, MAXDATE, MEDIAN.
std::unique_ptr<TVClass_Table> Series(const QList<QPair<double, QString>>& AValues) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  for (const char* name : {"D", "V", "MEAN", "SUM", "MIN", "MINDATE", "MAX", "MAXDATE", "MEDIAN"})
    table->GetFieldDefs()->AddField(name, "C", 30, 0);
  for (const auto& [date, value] : AValues) {
    TVClass_Record* record = table->AppendRecord();
    record->SetValue(0, FloatToFixedPoint(date, 8));
    record->SetValue(1, value);
  }
  return table;
}

std::unique_ptr<TVClass_Table> TimeStatistic(const TVClass_Table& ASeries, TTimeRange ARange,
                                             TTimeRangePos APos, qint32 AStartMonth) {
  auto result = TV_Vorlix::CreateRoot<TVClass_Table>();
  const quint32 all =
      StatisticMean | StatisticSum | StatisticMinimum | StatisticMaximum | StatisticMedian;
  ASeries.CalculateTimeStatistic(all, ARange, APos, AStartMonth, result.get(), 0, 1, 2, 3, 4, 5, 6,
                                 7, 8);
  return result;
}

double Date(int AYear, int AMonth, int ADay, int AHour = 0) {
  double date = 0.0;
  EXPECT_TRUE(TryEncodeDate(AYear, AMonth, ADay, date));
  return date + AHour / 24.0;
}

} // namespace

TEST(TableStatistics, DailyPeriodsWithTheirFigures) {
  auto series = Series({{Date(2020, 3, 1, 8), "4"},
                        {Date(2020, 3, 1, 17), "1"},
                        {Date(2020, 3, 1, 20), "1"},
                        {Date(2020, 3, 1, 21), ""},
                        {Date(2020, 3, 2, 9), "7"}});
  for (const auto& [pos, offset] :
       QList<QPair<TTimeRangePos, double>>{{tiaxp_begin, 0.0}, {tiaxp_middle, 0.5}}) {
    auto result = TimeStatistic(*series, tiaxrt_days, pos, 0);
    ASSERT_EQ(result->GetRecordCount(), 2);
    const TVClass_Record* first = result->GetRecord(0);
    EXPECT_DOUBLE_EQ(first->GetValueReal(0), Date(2020, 3, 1) + offset);
    EXPECT_EQ(first->GetValue(2), "2.00000000");
    EXPECT_EQ(first->GetValue(3), "6.00000000");
    EXPECT_EQ(first->GetValue(4), "1.00000000");
    EXPECT_EQ(first->GetValue(5), "2 x"); // the minimum occurs twice
    EXPECT_EQ(first->GetValue(6), "4.00000000");
    EXPECT_EQ(first->GetValue(7), FloatToFixedPoint(Date(2020, 3, 1, 8), 8));
    EXPECT_EQ(first->GetValue(8), "1.00000000");
    EXPECT_DOUBLE_EQ(result->GetRecord(1)->GetValueReal(0), Date(2020, 3, 2) + offset);
    EXPECT_EQ(result->GetRecord(1)->GetValue(8), "7.00000000");
  }
}

TEST(TableStatistics, YearsFromAStartMonthAndSingleMonths) {
  auto series = Series({{Date(2020, 11, 5), "1"},
                        {Date(2021, 2, 1), "3"},
                        {Date(2021, 10, 30), "5"},
                        {Date(2021, 11, 1), "8"}});
  auto years = TimeStatistic(*series, tiaxrt_years, tiaxp_middle, 11);
  ASSERT_EQ(years->GetRecordCount(), 2);
  EXPECT_DOUBLE_EQ(years->GetRecord(0)->GetValueReal(0), Date(2020, 1, 1));
  EXPECT_EQ(years->GetRecord(0)->GetValue(3), "9.00000000");
  EXPECT_DOUBLE_EQ(years->GetRecord(1)->GetValueReal(0), Date(2021, 1, 1));

  auto november = TimeStatistic(*series, tiaxrt_singlemonth, tiaxp_begin, 11);
  ASSERT_EQ(november->GetRecordCount(), 1);
  EXPECT_EQ(november->GetRecord(0)->GetValue(0), "0.00000000");
  EXPECT_EQ(november->GetRecord(0)->GetValue(3), "9.00000000");
  EXPECT_EQ(november->GetRecord(0)->GetValue(8), "4.50000000");

  auto halves = TimeStatistic(*series, tiaxrt_halfyears, tiaxp_middle, 0);
  ASSERT_EQ(halves->GetRecordCount(), 3);
  EXPECT_DOUBLE_EQ(halves->GetRecord(0)->GetValueReal(0), Date(2020, 10, 1));
  EXPECT_DOUBLE_EQ(halves->GetRecord(1)->GetValueReal(0), Date(2021, 4, 1));
  EXPECT_DOUBLE_EQ(halves->GetRecord(2)->GetValueReal(0), Date(2021, 10, 1));

  auto weeks = TimeStatistic(*series, tiaxrt_weeks, tiaxp_begin, 0);
  // 5 November 2020 was a Thursday.
  EXPECT_DOUBLE_EQ(weeks->GetRecord(0)->GetValueReal(0), Date(2020, 11, 2));
  EXPECT_EQ(TimeStatistic(*Series({}), tiaxrt_days, tiaxp_begin, 0)->GetRecordCount(), 0);
}

namespace {

// A normalised curve: field 0 x, field 1 y, field 4 the point kind.
std::unique_ptr<TVClass_Table> Curve(const QList<std::tuple<double, double, int>>& APoints) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  for (const auto& [x, y, kind] : APoints) {
    TVClass_Record* record = table->AppendRecord();
    record->SetValueReal(0, x);
    record->SetValueReal(1, y);
    record->SetValue(4, QString::number(kind));
  }
  return table;
}

// "device y, device x, kind" per point.
QStringList DevicePoints(const TVClass_Table& APoints) {
  QStringList rows;
  for (qint32 i = 0; i < APoints.GetRecordCount(); ++i) {
    const TVClass_Record* record = APoints.GetRecord(i);
    rows.append(record->GetValue(0) + "," + record->GetValue(1) + "," + record->GetValue(4));
  }
  return rows;
}

} // namespace

TEST(TableStatistics, CurvePointsAreClippedToTheChartBordersAndSteppedOnRequest) {
  // x 0..1 on 0..100 pixels; world y 0 at pixel 100, ten pixels per unit.
  const TWO_System world(0, 0, 1, 10, 0, 100, 100, 0, false, FitType::UnFit);
  struct Case {
    const char* Name;
    QList<std::tuple<double, double, int>> Points;
    bool Stair, ToEnd;
    QStringList Expected;
  };
  const Case cases[] = {
      {"runs over both borders",
       {{-0.2, 0, 0}, {0.5, 7, 0}, {1.3, 1, 0}},
       false,
       true,
       {"120,0,0", "170,50,0", "132,100,0"}},
      {"steps, a step point of kind 2, run on to the end",
       {{0, 1, 0}, {0.5, 3, 0}, {0.8, 2, 2}},
       true,
       true,
       {"110,0,0", "110,50,0", "130,50,0", "130,80,2", "120,80,0", "120,100,0"}},
      {"a step reaching the end replaces the last point",
       {{0, 1, 0}, {1, 4, 0}, {0.5, 9, 0}},
       true,
       true,
       {"110,0,0", "110,100,0"}},
      {"points left of the chart only", {{-1, 3, 0}, {-0.5, 2, 0}}, false, true, {}},
  };
  for (const Case& c : cases) {
    auto points = TV_Vorlix::CreateRoot<TVClass_Table>();
    Curve(c.Points)->CalculateCurvePoints(world, points.get(), c.Stair, c.ToEnd);
    EXPECT_EQ(DevicePoints(*points), c.Expected) << c.Name;
  }
}
