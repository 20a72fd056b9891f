#include "data/object/TV_VorlixObject.h"

#include "core/VorlixWhatText.h"
#include "schema/TV_CalculatedLocTypeVars.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeVars.h"

#include "LayerObjectFixture.h"

#include <memory>

namespace {

class TextMacros : public LayerObjectFixture {
protected:
  void SetUp() override {
    LayerObjectFixture::SetUp();
    Record =
        Layer({QStringLiteral("2.5"), QString(), QString(), QString(), QStringLiteral("brown")});
    Layer({QStringLiteral("5"), QString(), QString(), QString(), QStringLiteral("grey")});
  }

  QString Expand(const QString& AMacro, TSVO_TransOpts AOptions = {}) {
    return Obj->TRANSLATE_RecordData(AMacro, 1, QString(), Record, Layers, AOptions);
  }

  TVClass_ObjectTypeVar* Var(const QString& ADescriptor, qint32 AType, const QString& AValue) {
    auto* var = Obj->ObjectType()->ObjectTypeVars()->AddClassToCollection<TVClass_ObjectTypeVar>();
    var->SetDescriptor(ADescriptor);
    var->SetVarType(AType);
    var->SetObjectTypeVarValue(AValue);
    return var;
  }

  TVClass_Record* Record = nullptr;
};

TEST_F(TextMacros, FieldMacrosWithPrefixesSuffixesAndUnknownNames) {
  const struct {
    const char* Macro;
    const char* Result;
    TSVO_TransOpts Options;
  } cases[] = {
      {"Depth: $DEPTH[ m]$", "Depth: 2.50 m", {}},
      {"Cost 5$ only", "Cost 5$ only", {}},
      {"$XYZ$ and $COLOR$", "$XYZ$ and brown", {}},
      {"5$ and $COLOR$", "5$ and $COLOR$", {}},
      {"$XYZ$ and $COLOR$", " and brown", {to_IgnoreUnknownFields}},
      {"$ COLOR $/$PETRO[x]$/$[,]GRBMIN$", "brown//", {}},
      {"$PETRO$", "$PETRO$", {to_KeepEmptyFieldMacro}},
      {"$DEPTH$$[, ]COLOR$$[, ]COLOR$", "2.50 brown, brown", {}},
      {"$COLOR@Copy(2,4)$|$COLOR@PadLeft(8,*)$|$COLOR@Copy(4,2)$", "ro|***brown|brown", {}},
      {"a\\b", "a\rb", {to_UseChar13}},
      {"$LAY(*; ).DEPTH$|$LAY(~).COLOR$|$LAY(1).COLOR$|$LAY(9).COLOR$",
       "2.50; 5.00|grey|brown|",
       {}},
      {"$LAY(%Find:COLOR=grey).DEPTH$|$LAY(%Find:COLOR=red).DEPTH$", "5.00|", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Expand(QString::fromLatin1(c.Macro), c.Options), QString::fromLatin1(c.Result))
        << c.Macro;

  Record->SetValue(2, QString());
  EXPECT_EQ(Expand(QStringLiteral("Depth: $DEPTH[ m]$")), "Depth: ");
  Record->SetValue(6, QStringLiteral("42"));
  EXPECT_EQ(Expand(QStringLiteral("$COLOR@PadLeft(5,0)$")), "00042");
  Record->SetValue(6, QStringLiteral("ABCDEF"));
  EXPECT_EQ(Expand(QStringLiteral("$COLOR@Copy(2,4)$")), "BC");
  // Braces inside a value can be kept from reading as alternatives.
  Record->SetValue(6, QStringLiteral("{x|y}"));
  EXPECT_EQ(Expand(QStringLiteral("$COLOR$")), "x");
  EXPECT_EQ(Expand(QStringLiteral("$COLOR$"), {to_GKtoSymbol}), "BelmoGKLx|yBelmoGKR");
  EXPECT_EQ(Expand(QStringLiteral("$COLOR$"), {to_GKtoSymbol, to_SymboltoGK}), "{x|y}");
  Record->SetValue(6, QStringLiteral("at 2.345 m and 10.5 ft"));
  EXPECT_EQ(Expand(QStringLiteral("$COLOR@DepthDec(1)$")), "at 2.3 m and 10.5 ft");
}

TEST_F(TextMacros, UnitsOfFields) {
  Layers->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))->SetField_Unit(QStringLiteral("m"));
  EXPECT_EQ(Expand(QStringLiteral("$DEPTH~U$")), "m");
  EXPECT_EQ(Expand(QStringLiteral("$DEPTH[ <#MesUnit FieldName=DEPTH>]$")), "2.50 m");
  EXPECT_EQ(Expand(QStringLiteral("$DEPTH[ <#MesUnit FieldName=NONE>]$")), "2.50 ");
  EXPECT_EQ(Expand(QStringLiteral("$DEPTH[ <#Other>]$")), "2.50 ");
}

TEST_F(TextMacros, AlternativesAndCalculations) {
  const struct {
    const char* Color;
    const char* Petro;
    const char* Result;
  } cases[] = {{"brown", "G", "brown"}, {"", "G", "G"}, {"", "", "none"}};
  for (const auto& c : cases) {
    Record->SetValue(6, QString::fromLatin1(c.Color));
    Record->SetValue(3, QString::fromLatin1(c.Petro));
    EXPECT_EQ(Expand(QStringLiteral("{$COLOR$|$PETRO$|none}")), QString::fromLatin1(c.Result));
  }
  EXPECT_EQ(Expand(QStringLiteral("{a|b}"), {to_WithOutOr}), "{a|b}");
  EXPECT_EQ(Expand(QStringLiteral("x %CALC[1+1")), "x %CERR[1+1");
  EXPECT_EQ(Expand(QStringLiteral("%CALC[1+1]")), "2");
  EXPECT_EQ(Expand(QStringLiteral("%CALC[1+1]"), {to_WithOutCalc}), "%CALC[1+1]");
}

TEST_F(TextMacros, ConditionsAndLiterals) {
  EXPECT_EQ(Expand(QStringLiteral("$%COND[#COLOR# = 'brown']'yes'$")), "yes");
  EXPECT_EQ(Expand(QStringLiteral("$%COND[#COLOR# = 'grey']'yes'$")), "");
  EXPECT_EQ(Expand(QStringLiteral("$%COND[#DEPTH# > 3][, ]COLOR$")), "");
  EXPECT_EQ(Expand(QStringLiteral("$%COND[#DEPTH# < 3][, ]COLOR$")), ", brown");
}

TEST_F(TextMacros, LayerTextVariables) {
  Code(QStringLiteral("G"), QStringLiteral("G"), 1, 10)->SetCodeGroupOptions(1u << 4);
  Code(QStringLiteral("u"), QStringLiteral("U"), 3, 0)->SetCodeGroupOptions(1u << 4);
  Soil->Description()->SetDelimiters(QStringLiteral(",()"));
  Record->SetValue(3, QStringLiteral("G,S,u"));
  Var(QStringLiteral("NORM"), 1, QStringLiteral("1"));
  Var(QStringLiteral("MAIN"), 1, QStringLiteral("79"));
  Var(QStringLiteral("GROUP"), 2, QStringLiteral("4"));
  Var(QStringLiteral("NOGROUP"), 2, QStringLiteral("33"));
  EXPECT_EQ(Expand(QStringLiteral("$%NORM$|$%MAIN$|$%NORM@T$")), "G, U|G|Kies, schluffig");
  EXPECT_EQ(Expand(QStringLiteral("$%GROUP@C$|$%GROUP@R$|$%GROUP$|$%NOGROUP$")),
            "G, u|G, U|Kies, schluffig|");
  EXPECT_EQ(Obj->TRANSLATE_GeneralData(QStringLiteral("[$%NORM$]"), 1, QString(), TSVO_TransOpts()),
            "[]")
      << "no layer record";
}

TEST_F(TextMacros, GeneralDataAndCounts) {
  Obj->TABLES_TableNeeded(QStringLiteral("GEN"))->AppendRecord()->SetValue(2, QStringLiteral("2"));
  EXPECT_EQ(Obj->TRANSLATE_GeneralData(QStringLiteral("Q=$QUALITAET$, $LAY.COUNT$ layers"), 1,
                                       QString(), TSVO_TransOpts()),
            "Q=2, 2 layers");
  EXPECT_EQ(Expand(QStringLiteral("$LOCREGHD.QUALITAET$")), "2");
}

TEST_F(TextMacros, EmptyMacroLeavesTheCalculatedType) {
  TVorlixFieldType type = vorlft_Date;
  EXPECT_EQ(Obj->TRANSLATE_RecordData(QString(), 1, QString(), Record, Layers, nullptr, type,
                                      QString(), TSVO_TransOpts()),
            "");
  EXPECT_EQ(type, vorlft_Date);
  EXPECT_EQ(Obj->TRANSLATE_RecordData(QStringLiteral("$DEPTH$"), 1, QString(), Record, Layers,
                                      nullptr, type, QString(), TSVO_TransOpts()),
            "2.50");
  EXPECT_EQ(type, vorlft_Double);
}

TEST_F(TextMacros, ObjectTypeVariables) {
  Var(QStringLiteral("THICK"), 1, QStringLiteral("2"));
  Var(QStringLiteral("DAY"), 1, QStringLiteral("11"));
  Var(QStringLiteral("PROJECT"), 1, QStringLiteral("62"));
  Var(QStringLiteral("NUMBER"), 1, QStringLiteral("63"));
  Var(QStringLiteral("PLAIN"), 7, QStringLiteral("2"));
  TLTO_CalculatedLocTypeVars values;
  values.SetLAYERInfo(1.0, 2.5, 100, 1, 3);
  values.Add(std::make_unique<TLTO_CalculatedLocTypeVar>(11, QStringLiteral("45000")));
  const auto expand = [&](const char* AMacro, TSVO_TransOpts AOptions) {
    return Obj->TRANSLATE_RecordData(QString::fromLatin1(AMacro), 1, QString(), Record, Layers,
                                     &values, AOptions);
  };
  EXPECT_EQ(expand("$%THICK$", {}), "1.50");
  EXPECT_EQ(expand("$%THICK[ m]$", {to_WithOutReformat}), "1.500 m");
  EXPECT_EQ(expand("$%DAY$", {to_DateToFloat}), "45000");
  EXPECT_EQ(expand("$%DAY$", {to_WithOutReformat}), "15.03.2023");
  EXPECT_EQ(expand("$%PROJECT$-$%NUMBER$", {to_StringInApostroph}), "'PRJ001'-12");
  EXPECT_EQ(expand("$%PLAIN$", {}), "$%PLAIN$") << "a type the rules do not answer";
  EXPECT_EQ(expand("$%PLAIN$", {to_IgnoreUnknownFields}), "");
  EXPECT_EQ(Obj->TRANSLATE_RecordData(QStringLiteral("$%THICK$"), 1, QString(), Record, Layers,
                                      TSVO_TransOpts()),
            "")
      << "no value list";
}

TEST_F(TextMacros, GeneratedDescriptionIsCutToTheField) {
  TVClass_FieldDefs* fields = Layers->GetFieldDefs();
  TVClass_FieldDef* description =
      fields->AddField(QStringLiteral("GDESC"), QStringLiteral("C"), 8, 0);
  Var(QStringLiteral("DESC"), 13, QStringLiteral("$[, ]PETRO$$[, ]COLOR$ layer"));
  const qint32 field = fields->Count() - 1;
  EXPECT_EQ(Obj->TRANSLATE_GenerateDescription(Record, Layers, field, -1), "brown la");
  EXPECT_EQ(Record->GetValue(field), "brown la");
  EXPECT_EQ(Record->RecordState(), trst_update);
  description->SetField_Len(0);
  EXPECT_EQ(Obj->TRANSLATE_GenerateDescription(Record, Layers, field, -1), "brown layer");
  EXPECT_EQ(Obj->TRANSLATE_GenerateDescription(Record, Layers, -1, -1), "");
}

TEST_F(TextMacros, DefaultMacros) {
  EXPECT_EQ(Obj->LAYERS_GetDefaultMacro(QStringLiteral("LAY"), QString(), 1, TWB_WhatText::DIN),
            "$DEPTH[ ]$$[ ]PETRO@R$$[, ]GRBMIN$$[, ]GRBMAX$$[, ]COLOR$");
  EXPECT_EQ(Obj->LAYERS_GetDefaultMacro(QStringLiteral("LAY"), QString(), 1, TWB_WhatText::SEP),
            "$DEPTH[ ]$$[ ]PETRO@C$$[, ]GRBMIN$$[, ]GRBMAX$$[, ]COLOR$");
  Var(QStringLiteral("NORM"), 1, QStringLiteral("1"));
  EXPECT_EQ(Obj->LAYERS_GetDefaultMacro(QStringLiteral("LAY"), QString(), 1, TWB_WhatText::DIN),
            "$DEPTH[ ]$$[ ]%NORM$");
  EXPECT_EQ(Obj->LAYERS_GetDefaultMacro(QStringLiteral("GEN"), QString(), 1, TWB_WhatText::DIN),
            "");
  EXPECT_EQ(
      Obj->LAYERS_GetDefaultMacro(QStringLiteral("GEN"), QString(), 1, TWB_WhatText::Klartext),
      "$QUALITAET$");
  EXPECT_EQ(Obj->SAMPLES_CreateDefaultTranslation(), "");
}

} // namespace
