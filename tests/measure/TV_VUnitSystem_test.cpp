#include "measure/TV_VUnitSystem.h"

#include "VorlixUnitFixture.h"

#include <gtest/gtest.h>

TEST(TV_VUnitSystem, SymbolsAreExactAndRussianSymbolsConvertAlike) {
  auto system = MakeTestUnitSystem();
  TVClass_VUnitSystem_Unit* metre = system->FindUnit("m");
  ASSERT_NE(metre, nullptr);
  metre->SymbolLocalizeStrings()->SetString(TResourceLanguage::vstr_russian, QStringLiteral("м"));
  ASSERT_TRUE(system->BuildUnitDict());
  EXPECT_TRUE(system->SameUnit("m", "м"));
  EXPECT_EQ(system->FindUnit("M"), nullptr);
  double target = 0;
  ASSERT_TRUE(system->Convert("ft", "м", 10.0, target));
  EXPECT_NEAR(target, 3.048, 1e-12);
  EXPECT_EQ(system->GetUnitsGroupName("cm"), "Length");
}

TEST(TV_VUnitSystem, DuplicateSymbolLeavesLaterUnitsOut) {
  auto system = MakeTestUnitSystem();
  system->AddGroup("Other")->AddUnit("Second metre", "m", "");
  system->AddGroup("Time")->AddUnit("Second", "s", "");
  EXPECT_FALSE(system->BuildUnitDict());
  EXPECT_FALSE(system->UnitExist("s"));
  EXPECT_TRUE(system->UnitExist("cm"));
}

TEST(TV_VUnitSystem, ConversionsAndDecimals) {
  auto system = MakeTestUnitSystem();
  std::unique_ptr<TAffineConstant> transform;
  EXPECT_FALSE(system->NeedTransformation("m", "m", transform));
  EXPECT_EQ(transform, nullptr);
  EXPECT_TRUE(system->NeedTransformation("m", "mm", transform));
  EXPECT_DOUBLE_EQ(transform->Factor(), 1000.0);
  EXPECT_FALSE(system->IsConvertable("m", ""));
  EXPECT_FALSE(system->IsConvertable("m", "K"));

  EXPECT_EQ(system->GetDestinationDecimals("m", "mm", 3), 0);
  EXPECT_EQ(system->GetDestinationDecimals("mm", "m", 0), 3);
  EXPECT_EQ(system->GetDestinationDecimals("m", "m", 20), 15);
  EXPECT_EQ(system->GetDestinationDecimals("in", "m", 0), 2);

  QString target = QStringLiteral("7");
  EXPECT_TRUE(system->Convert("cm", "m", QStringLiteral("12,5"), target));
  EXPECT_EQ(target, "0.125");
  target = QStringLiteral("7,5");
  EXPECT_FALSE(system->Convert("xx", "m", QStringLiteral("1"), target));
  EXPECT_EQ(target, "7.5");
}

TEST(TV_VUnitSystem, ConvertibleUnitsOfOwnGroupOnly) {
  auto system = MakeTestUnitSystem();
  TVorlixStringObjects units;
  system->GetConvertibleUnits(units, "m", TBuildLocalizeStringType::BuildLocalizeUIString,
                              TResourceLanguage::vstr_automatic);
  QStringList symbols;
  for (const auto& unit : units)
    symbols.append(unit.Text);
  symbols.sort();
  EXPECT_EQ(symbols, QStringList({"cm", "ft", "in", "m", "mm"}));
}
