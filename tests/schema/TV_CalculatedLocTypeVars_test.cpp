#include "schema/TV_CalculatedLocTypeVars.h"

#include <gtest/gtest.h>

TEST(TV_CalculatedLocTypeVars, LayerValuesByIdentifier) {
  TLTO_CalculatedLocTypeVars vars;
  EXPECT_EQ(vars.Count(), 22);
  for (const TLTO_CalculatedLocTypeVar* var : vars) EXPECT_FALSE(vars.HasValue(var->ID));

  vars.SetLAYERInfo(2.5, 4, 100, 1, 2);
  const std::pair<qint32, const char*> vertical[] = {
      {2, "1.50"},  {15, "2.50"}, {16, "4.00"}, {17, "97.50"}, {18, "96.00"},
      {46, "2.50"}, {47, "4.00"}, {48, "97.50"}, {49, "96.00"}};
  for (const auto& [id, text] : vertical) EXPECT_EQ(vars.GetValue(id), QLatin1String(text)) << id;

  vars.SetLAYERInfo(2.5, 4, 100, 0.5, 2);
  const std::pair<qint32, const char*> inclined[] = {
      {2, "1.50"},  {15, "2.50"}, {16, "4.00"}, {17, "97.50"}, {18, "96.00"},
      {46, "1.25"}, {47, "2.00"}, {48, "98.75"}, {49, "98.00"}};
  for (const auto& [id, text] : inclined) EXPECT_EQ(vars.GetValue(id), QLatin1String(text)) << id;

  // The layer setter leaves the sample and filter values alone; unknown ids are empty.
  EXPECT_FALSE(vars.HasValue(19));
  EXPECT_FALSE(vars.HasValue(50));
  EXPECT_EQ(vars.GetValue(99), QString());
  EXPECT_EQ(vars.GetValue(40), QString());
}

TEST(TV_CalculatedLocTypeVars, SampleAndFilterValues) {
  TLTO_CalculatedLocTypeVars vars;
  vars.SetPRBInfo(1, 3, 50, 0.5, 1);
  vars.SetFILInfo(2, 6, 10, 1, 0);
  const std::pair<qint32, const char*> expected[] = {
      {19, "49.0"}, {20, "47.0"}, {42, "0.5"}, {43, "1.5"}, {44, "49.5"}, {45, "48.5"},
      {21, "8"},    {22, "4"},    {23, "4"},   {50, "2"},   {51, "6"},    {52, "8"},   {53, "4"}};
  for (const auto& [id, text] : expected) EXPECT_EQ(vars.GetValue(id), QLatin1String(text)) << id;
  EXPECT_FALSE(vars.HasValue(2));
}

TEST(TV_CalculatedLocTypeVars, RuntimeParameterTables) {
  EXPECT_STREQ(RuntimeParams_MesStatistics.front().MacroVarName, "%MESPARAMLONG");
  EXPECT_STREQ(RuntimeParams_MesStatistics.back().MacroVarName, "%MESPARAMWEIGHTEDAVERAGE");
  EXPECT_EQ(RuntimeParams_MesStatistics[17].VarType, 'D');
  for (size_t i = 0; i < RuntimeParams_GrainSieve.size(); ++i)
    EXPECT_STREQ(RuntimeParams_GrainPresieve[i].MacroVarName, RuntimeParams_GrainSieve[i].MacroVarName);
  for (const auto& row : RuntimeParams_GrainResults) {
    EXPECT_EQ(row.VarType, 'C');
    EXPECT_EQ(row.VarUnit1, 50);
  }
}
