#include "measure/TV_VUnitSystem.h"

#include "VorlixUnitFixture.h"

#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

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

TEST(TV_VUnitSystem, IssueCasesOfTheTestSystem) {
  auto system = MakeTestUnitSystem();
  std::unique_ptr<TAffineConstant> transform;
  ASSERT_TRUE(system->IsConvertable("m", "mm", transform));
  EXPECT_DOUBLE_EQ(transform->Factor(), 1000.0);
  EXPECT_DOUBLE_EQ(transform->Offset(), 0.0);
  ASSERT_TRUE(system->IsConvertable("°C", "K", transform));
  EXPECT_DOUBLE_EQ(transform->Offset(), 273.15);
  EXPECT_DOUBLE_EQ(transform->Factor(), 1.0);
  double kelvin = 0;
  ASSERT_TRUE(system->Convert("K", "°C", 273.15, kelvin));
  EXPECT_NEAR(kelvin, 0.0, 1e-9);

  bool found = true;
  TUnitConversionProtocol protocol;
  EXPECT_EQ(system->GetConversionFactor("m", "K", found, protocol), nullptr);
  EXPECT_FALSE(found);
  EXPECT_EQ(protocol.Code, TUnitConversionResult::FailedConverting);
  EXPECT_EQ(protocol.Reason, "Es konnte keine Konvertierung von 'm' nach 'K' gefunden werden. "
                             "Rest: 'TProduct(m, TPower(K, -1))'");
  EXPECT_EQ(system->GetDestinationDecimals("°C", "K", 2), 2);
}

TEST(TV_VUnitSystem, ConversionFileRoundTripAndDamagedFile) {
  QTemporaryDir folder;
  const QString file = folder.filePath(VorlixUnitConversionFileName);
  auto system = MakeTestUnitSystem();
  system->SetVersion(7);
  system->SaveToFile(file);

  auto loaded = TV_Vorlix::CreateRoot<TVClass_VUnitSystem>();
  loaded->LoadFromFile(file);
  EXPECT_EQ(loaded->Version(), 7u);
  EXPECT_TRUE(loaded->HasUnitDefinitions());
  double target = 0;
  ASSERT_TRUE(loaded->Convert("mm", "cm", 25.0, target));
  EXPECT_DOUBLE_EQ(target, 2.5);

  // A truncated file is a clear error and leaves no half-read units behind.
  QFile stored(file);
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  const QByteArray bytes = stored.readAll();
  stored.close();
  const QString damaged = folder.filePath("damaged.sys");
  QFile out(damaged);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(bytes.left(bytes.size() / 2));
  out.close();
  auto broken = TV_Vorlix::CreateRoot<TVClass_VUnitSystem>();
  EXPECT_THROW(broken->LoadFromFile(damaged), EVorlixError);
  EXPECT_FALSE(broken->HasUnitDefinitions());
  EXPECT_FALSE(broken->UnitExist("m"));
}

TEST(TV_VUnitSystem, SelfTestWritesEveryConversionOfEachGroup) {
  QTemporaryDir folder;
  auto system = MakeTestUnitSystem();
  system->AddGroup("Amount")->AddUnit("Mole", "mol", "");
  system->AddGroup("Loop")->AddUnit("Loop A", "la", "2 * lb");
  system->UnitGroups()->Group(3)->AddUnit("Loop B", "lb", "3 * la");
  ASSERT_TRUE(system->BuildUnitDict());
  system->Test_Units(folder.path());
  const QString text = LoadTextFromFileUTF8(folder.filePath("UnitsTest.csv"));
  const QStringList lines = TextToLines(text);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.first(), "Gruppe;Quellfymbol;Quellformel;Zielsymbol;Zielformel;");
  // 5 lengths give 20 lines, 2 temperatures 2, one mole 1, the cyclic pair 2.
  EXPECT_EQ(lines.size(), 1 + 20 + 2 + 1 + 2);
  EXPECT_TRUE(lines.contains("Amount;mol;;;;"));
  EXPECT_TRUE(lines.contains("Length;m;;mm;0.001*m;" + FloatToTextLocal(1000)));
  EXPECT_TRUE(lines.contains("Loop;la;2 * lb;lb;3 * la;FAILED"));
}

TEST(TV_VUnitSystem, ValidationOfUnits) {
  auto system = MakeTestUnitSystem();
  TVClass_VUnitSystem_Unit* unit = system->UnitGroups()->Group(0)->AddUnit("Yard", "yd", "");
  TTV_ValidInfo info;
  EXPECT_FALSE(unit->ClassIsValid(unit, info));
  EXPECT_EQ(info.ErrorNumber, 1035);
  unit->SetExpression("0.9144 * m");
  TTV_ValidInfo ok;
  EXPECT_TRUE(unit->ClassIsValid(unit, ok));
  unit->SymbolLocalizeStrings()->SetString(TResourceLanguage::vstr_german, "cm");
  TTV_ValidInfo twice;
  EXPECT_FALSE(unit->ClassIsValid(unit, twice));
  EXPECT_EQ(twice.ErrorMessage, LoadResText(8775));
  unit->SymbolLocalizeStrings()->SetString(TResourceLanguage::vstr_german, "yd");
  TVClass_VUnitSystem_Unit* kilogram = system->UnitGroups()->Group(0)->AddUnit("Kilogram", "KG", "");
  TTV_ValidInfo base;
  EXPECT_TRUE(kilogram->ClassIsValid(kilogram, base));
}
