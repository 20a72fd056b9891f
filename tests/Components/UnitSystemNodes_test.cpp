#include "Components/UnitSystemNodes.h"

#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

// Symbols from a table; "m" and "K" are base units.
class TTableSymbols : public SymbolSource {
public:
  QHash<QString, QString> Units{
      {QStringLiteral("m"), QString()},
      {QStringLiteral("s"), QString()},
      {QStringLiteral("K"), QStringLiteral("K")},
      {QStringLiteral("km"), QStringLiteral("1000 * m")},
      {QStringLiteral("mg/l"), QStringLiteral("0.001 * g / l")},
      {QStringLiteral("g"), QString()},
      {QStringLiteral("l"), QString()},
      {QStringLiteral("ft US"), QStringLiteral("0.3048006 * m")},
      {QStringLiteral("°C"), QStringLiteral("MakeAffine(273.15, 1) * K")},
      {QStringLiteral("°F"), QStringLiteral("MakeAffine(459.67, 0.5555555555555556) * K")},
      {QStringLiteral("loopA"), QStringLiteral("2 * loopB")},
      {QStringLiteral("loopB"), QStringLiteral("3 * loopA")},
  };
  bool SymbolExist(const QString& ASymbol) const override { return Units.contains(ASymbol); }
  bool FindSymbol(const QString& ASymbol, QString& ADefinition) const override {
    if (!Units.contains(ASymbol)) return false;
    ADefinition = Units.value(ASymbol);
    return true;
  }
};

struct TConversion {
  bool Ok = false;
  double Offset = 0;
  double Factor = 0;
  TUnitConversionProtocol Protocol;
};

TConversion Convert(const QString& ASource, const QString& ADestination) {
  TTableSymbols symbols;
  TConversion result;
  std::unique_ptr<TAffineConstant> transform;
  result.Ok = ConvertExpressions(symbols, ASource, ADestination, result.Protocol, transform);
  EXPECT_EQ(result.Ok, transform != nullptr);
  if (transform) {
    result.Offset = transform->Offset();
    result.Factor = transform->Factor();
  }
  return result;
}

QString Tree(const QString& AText) {
  TTableSymbols symbols;
  TNodeMathEnv env(symbols);
  TUnitConversionProtocol protocol;
  auto tree = TNodeBase::Parse(AText, env, protocol);
  return tree ? tree->ToString() : QStringLiteral("<none>");
}

QString Normalized(const QString& AText) {
  TTableSymbols symbols;
  TNodeMathEnv env(symbols);
  TUnitConversionProtocol protocol;
  auto tree = TNodeBase::Parse(AText, env, protocol);
  if (!tree) return QStringLiteral("<none>");
  TNodeBase* raw = tree.get();
  return raw->Normalize(std::move(tree), env, protocol)->ToString();
}

} // namespace

TEST(UnitSystemNodes, ParsesByPrecedenceLeftToRight) {
  // Unknown names are no operands, so symbols of the table stand in.
  EXPECT_EQ(Tree("m + s * g * l"), "TSum(m, TProduct(TProduct(s, g), l))");
  EXPECT_EQ(Tree("m * s ^ g / l"), "TDivision(TProduct(m, TPower(s, g)), l)");
  EXPECT_EQ(Tree("m ^ s ^ g"), "TPower(TPower(m, s), g)");
  EXPECT_EQ(Tree("(m + s) * g"), "TProduct(TSum(m, s), g)");
}

TEST(UnitSystemNodes, NumbersAndRejectedTexts) {
  EXPECT_EQ(Tree("1E3"), Tree("1000"));
  EXPECT_EQ(Tree("1.5"), TConstant(1.5).ToString());
  EXPECT_EQ(Normalized("1E3 * 1"), Normalized("1000"));
  for (const char* text : {"-1", "1E-3", "1,5", "", "m *", "(m", "m s", "makeaffine(1, 2)"})
    EXPECT_EQ(Tree(text), "<none>") << text;

  TTableSymbols symbols;
  TNodeMathEnv env(symbols);
  TUnitConversionProtocol protocol;
  EXPECT_EQ(TNodeBase::Parse(QStringLiteral("m * x"), env, protocol), nullptr);
  EXPECT_EQ(protocol.Reason, "Literal oder Literal und Operator erwartet, 'x' erhalten.");
  EXPECT_EQ(protocol.PositionHint, 5);
}

TEST(UnitSystemNodes, NormalizesPowersAndProducts) {
  EXPECT_EQ(Normalized("2 ^ 3"), Normalized("8"));
  EXPECT_EQ(Normalized("m ^ 0"), Normalized("1"));
  EXPECT_EQ(Normalized("m ^ 1"), "m");
  EXPECT_EQ(Normalized("(m ^ 2) ^ 3"), "TPower(m, " + Normalized("6") + ")");
  EXPECT_EQ(Normalized("(m * s) ^ 2"),
            "TProduct(TPower(m, " + Normalized("2") + "), TPower(s, " + Normalized("2") + "))");
  EXPECT_EQ(Normalized("m / m"), Normalized("1"));
  EXPECT_EQ(Normalized("MakeAffine(273.15, 1)"), "x->(x+" + Normalized("273.15") + ")");
}

TEST(UnitSystemNodes, ConvertsScaledAndAffineUnits) {
  const TConversion same = Convert("m", "m");
  ASSERT_TRUE(same.Ok);
  EXPECT_DOUBLE_EQ(same.Factor, 1.0);
  EXPECT_FALSE(TAffineConstant(same.Offset, same.Factor).HasTransformation());

  const TConversion km = Convert("km", "m");
  ASSERT_TRUE(km.Ok);
  EXPECT_DOUBLE_EQ(km.Factor, 1000.0);
  EXPECT_DOUBLE_EQ(Convert("m", "km").Factor, 0.001);

  const TConversion celsius = Convert("°C", "K");
  ASSERT_TRUE(celsius.Ok);
  EXPECT_DOUBLE_EQ(celsius.Offset, 273.15);
  EXPECT_DOUBLE_EQ(celsius.Factor, 1.0);
  const TConversion back = Convert("K", "°C");
  EXPECT_DOUBLE_EQ(back.Offset, -273.15);

  // Two affine units of one base: 100 °C are 212 °F.
  const TConversion fahrenheit = Convert("°C", "°F");
  ASSERT_TRUE(fahrenheit.Ok);
  EXPECT_NEAR(TAffineConstant(fahrenheit.Offset, fahrenheit.Factor).Transform(100.0), 212.0, 1e-9);

  // A symbol with a blank, and one with "/" as the whole text.
  EXPECT_NEAR(Convert("ft US", "m").Factor, 0.3048006, 1e-15);
  EXPECT_DOUBLE_EQ(Convert("mg/l", "g / l").Factor, 0.001);
}

TEST(UnitSystemNodes, FailuresGiveReasonsWithoutTransform) {
  const TConversion rest = Convert("m * s", "m");
  EXPECT_FALSE(rest.Ok);
  EXPECT_EQ(rest.Protocol.Code, TUnitConversionResult::FailedConverting);
  EXPECT_TRUE(rest.Protocol.Reason.startsWith("Es konnte keine Konvertierung von 'TProduct(m, s)' nach 'm'"))
      << rest.Protocol.Reason.toStdString();
  EXPECT_TRUE(rest.Protocol.Reason.endsWith("Rest: 'TProduct(" + TConstant(1).ToString() + ", s)'"))
      << rest.Protocol.Reason.toStdString();
  EXPECT_FALSE(Convert("", "m").Ok);
  EXPECT_FALSE(Convert("m", "K").Ok);
}

// Definitions that refer to each other are an error that names the cycle,
// not an endless recursion or a silently unexpanded unit.
TEST(UnitSystemNodes, CyclicDefinitionRaises) {
  TTableSymbols symbols;
  TUnitConversionProtocol protocol;
  std::unique_ptr<TAffineConstant> transform;
  try {
    ConvertExpressions(symbols, "loopA", "m", protocol, transform);
    ADD_FAILURE() << "no exception";
  } catch (const EVorlixError& E) {
    EXPECT_TRUE(E.Message().contains("loopA -> loopB -> loopA")) << E.Message().toStdString();
  }
  EXPECT_EQ(protocol.Code, TUnitConversionResult::InternalError);
  EXPECT_EQ(transform, nullptr);
  // The same unit twice in one expression is no cycle.
  EXPECT_TRUE(Convert("km * km", "m * m").Ok);
}

TEST(UnitSystemNodes, AffineAlgebra) {
  TAffineConstant a(10.0, 2.0);
  EXPECT_DOUBLE_EQ(a.Transform(5.0), 30.0);
  auto inverse = a.CloneAffine();
  inverse->Invert();
  EXPECT_DOUBLE_EQ(inverse->Transform(30.0), 5.0);
  inverse->Multiply(a);
  EXPECT_FALSE(inverse->HasTransformation());
  EXPECT_EQ(TAffineConstant(273.15, 1).ToString(), "x->(x+" + TConstant(273.15).ToString() + ")");
  EXPECT_EQ(TAffineConstant(0, 1000).ToString(), "x->x*" + TConstant(1000).ToString());
}
