#include "data/object/TV_VorlixObject.h"

#include "core/VorlixWhatText.h"
#include "graphics/logelements/TWBO_GAnteile.h"

#include "LayerObjectFixture.h"

namespace {

class LayerSigns : public LayerObjectFixture {
protected:
  void SetUp() override {
    LayerObjectFixture::SetUp();
    // Quantity digits are cut from codes of dictionaries with external codes.
    Soil->Description()->SetOptions((1u << TVClass_DictionaryDescription::dicopt_MainDelimiter) |
                                    (1u << TVClass_DictionaryDescription::dicopt_UseExtIntCodes));
    Soil->Description()->SetDelimiters(QStringLiteral("+,()"));
    Code(QStringLiteral("G"), QStringLiteral("G"), 1, 10);
    Code(QStringLiteral("S"), QStringLiteral("S"), 2, 12);
    Code(QStringLiteral("u"), QStringLiteral("U"), 3, 0);
    Param(QStringLiteral("$TRNUMB3"), QStringLiteral("30"), QStringLiteral("'"));
  }

  TWBO_GAnteile Parts(const QString& APetro, const QString& AMin = QString(),
                      const QString& AMax = QString()) {
    TVClass_Record* record = Layer({QStringLiteral("2.5"), APetro, AMin, AMax});
    TWBO_GAnteile parts;
    Obj->LAYERS_CalulateFieldSignParts(record, Layers, 3, parts, Konsistenz, QStringLiteral("SOIL"),
                                       0, 0);
    return parts;
  }

  static QStringList Codes(const TWBO_GAnteile& AParts) {
    QStringList codes;
    for (qint32 i = 0; i < AParts.Count(); ++i)
      codes << AParts.Anteil(i).Code;
    return codes;
  }

  TConsistencyRefs Konsistenz;
};

TEST_F(LayerSigns, CodesInsideParenthesesAndAfterTheMainSeparator) {
  const struct {
    const char* Petro;
    QStringList Codes;
  } cases[] = {
      {"(S)", {}},
      {"G,(S),u3", {"G", "u"}},
      // S has intensity 12: a main component, dropped after the main separator.
      {"G+S", {"G"}},
      {"G+u3", {"G", "u"}},
      {"S,G", {"S", "G"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Codes(Parts(QString::fromLatin1(c.Petro))), c.Codes) << c.Petro;
}

TEST_F(LayerSigns, PercentagesAndExtensionsFollowTheNumber) {
  const TWBO_GAnteile parts = Parts(QStringLiteral("S,u3"));
  ASSERT_EQ(parts.Count(), 2);
  EXPECT_EQ(parts.Anteil(0).Number, 12);
  EXPECT_EQ(parts.Anteil(0).Prozent, 120);
  EXPECT_TRUE(parts.Anteil(0).NormExtension.isEmpty());
  EXPECT_EQ(parts.Anteil(0).BarWide, 100);
  EXPECT_EQ(parts.Anteil(1).Number, 3);
  EXPECT_EQ(parts.Anteil(1).Prozent, 30);
  EXPECT_EQ(parts.Anteil(1).NormExtension, "'");
  EXPECT_EQ(parts.Anteil(1).NormText, "U");
  EXPECT_EQ(parts.Anteil(1).LongText, "schluffig");
}

TEST_F(LayerSigns, SignExpressionsSetWidthAndStart) {
  Code(QStringLiteral("X"), QStringLiteral("X"), 4, 10, QStringLiteral("tosk_grobboden"));
  Code(QStringLiteral("Y"), QStringLiteral("Y"), 5, 10, QStringLiteral("20%-150%"), 60);
  Code(QStringLiteral("Z"), QStringLiteral("Z"), 6, 10, QStringLiteral("x%-30%"));
  Code(QStringLiteral("W"), QStringLiteral("W"), 7, 10, QStringLiteral("G=25, u ,Q=5, S=300"));

  const struct {
    const char* Petro;
    const char* Min;
    const char* Max;
    qint32 Count;
    qint32 Wide;
    qint32 Start;
  } cases[] = {
      {"X", "20", "60", 1, 40, 0}, {"X", "20", "", 1, 10, 0}, {"X", "20", "300", 0, 0, 0},
      {"Y", "", "", 1, 60, 20},    {"Z", "", "", 1, 30, 0},
  };
  for (const auto& c : cases) {
    const TWBO_GAnteile parts =
        Parts(QString::fromLatin1(c.Petro), QString::fromLatin1(c.Min), QString::fromLatin1(c.Max));
    ASSERT_EQ(parts.Count(), c.Count) << c.Petro << c.Max;
    if (c.Count == 0) continue;
    EXPECT_EQ(parts.Anteil(0).BarWide, c.Wide) << c.Petro << c.Max;
    EXPECT_EQ(parts.Anteil(0).Reserved, c.Start) << c.Petro;
  }

  // A list draws one part per known item, each from its own sign.
  const TWBO_GAnteile list = Parts(QStringLiteral("W"));
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Anteil(0).Sign1, 1);
  EXPECT_EQ(list.Anteil(0).BarWide, 25);
  EXPECT_EQ(list.Anteil(1).Sign1, 3);
  EXPECT_EQ(list.Anteil(1).BarWide, 100);
  EXPECT_EQ(list.Anteil(2).Sign1, 2);
  EXPECT_EQ(list.Anteil(2).BarWide, 100) << "300 is no percentage";
  EXPECT_EQ(list.Anteil(0).Code, "W");
}

TEST_F(LayerSigns, ConsistencyCodesFillTheReferencesButDrawNoPart) {
  for (const char16_t* name : {u"ka", u"kb", u"kc"}) {
    TVClass_DictionaryCode* code = Code(QString::fromUtf16(name), QString(), 9, 0);
    code->SetSymbolLogGroup(1);
    code->DefaultCodeDef()->Graphic()->SetGraphicType(7);
    code->DefaultCodeDef()->Graphic()->SetSymbolNumber(name[1] - u'a' + 1);
  }
  const TWBO_GAnteile parts = Parts(QStringLiteral("G,ka,kb,kc"));
  EXPECT_EQ(Codes(parts), QStringList{"G"});
  EXPECT_EQ(Konsistenz.Slots[0].SymbolNumber, 1);
  EXPECT_EQ(Konsistenz.Slots[0].CodeLong, "ka long");
  EXPECT_EQ(Konsistenz.Slots[1].SymbolNumber, 2) << "the third consistency code is not kept";
}

TEST_F(LayerSigns, NormTextJoinsMainAndSecondaryParts) {
  Code(QStringLiteral("mS"), QStringLiteral("S"), 8, 11);
  Code(QStringLiteral("fG"), QStringLiteral("fG"), 9, 10);
  TVClass_DictionaryCode* comma = Code(QStringLiteral("gG"), QStringLiteral("gG"), 10, 10);
  comma->SetCodeBaseOption(TVClass_DictionaryCode::cbo_TranslateOptionUseCommaSeparator, true);
  Param(QStringLiteral("$TRNUMB2"), QStringLiteral("20"), QStringLiteral("%MACRON"));
  const struct {
    const char* Petro;
    bool MainOnly;
    bool Long;
    const char* Text;
  } cases[] = {
      {"G,S,u3", false, false, "G+S, U'"},       {"G,u3,S", false, false, "G, U'+S"},
      {"S,mS,u3", false, false, "S, U'"},        {"G,S,u3", true, false, "G+S"},
      {"G,u3", false, true, "Kies, schluffig'"}, {"gG,G", false, false, "gG, G"},
      {"u2", false, false, "U\u0304"},           {"fG2", false, false, "f\u035EG"},
  };
  for (const auto& c : cases) {
    TVClass_Record* record = Layer({QStringLiteral("1"), QString::fromUtf8(c.Petro)});
    EXPECT_EQ(Obj->LAYERS_CalculateRecordNormText(record, Layers, 0, 0, c.MainOnly, c.Long),
              QString::fromUtf8(c.Text))
        << c.Petro;
  }
}

TEST_F(LayerSigns, CodeGroupTexts) {
  for (const char16_t* name : {u"G", u"u"})
    Soil->Codes()->SEARCH_SearchCode(QString::fromUtf16(name), false)->SetCodeGroupOptions(1u << 4);
  Soil->Codes()
      ->SEARCH_SearchCode(QStringLiteral("u"), false)
      ->DefaultCodeDef()
      ->SetLong(QStringLiteral("schluffig [Anteil]"));
  TVClass_Record* record = Layer({QStringLiteral("1"), QStringLiteral("G,S,u3,(u)")});
  EXPECT_EQ(Obj->LAYERS_CalculateRecordSpecialText(record, Layers, 0, 4, TWB_WhatText::SEP),
            "G,u3");
  EXPECT_EQ(Obj->LAYERS_CalculateRecordSpecialText(record, Layers, 0, 4, TWB_WhatText::DIN), "G,U");
  EXPECT_EQ(Obj->LAYERS_CalculateRecordSpecialText(record, Layers, 0, 4, TWB_WhatText::Klartext),
            "Kies,schluffig");
  EXPECT_EQ(Obj->LAYERS_CalculateRecordSpecialText(record, Layers, 0, 4, TWB_WhatText::UserDef),
            "");
  EXPECT_EQ(Obj->LAYERS_CalculateRecordSpecialText(record, Layers, 0, 5, TWB_WhatText::SEP), "");
}

TEST_F(LayerSigns, SignLevelFieldNamesAndRecordParts) {
  TVClass_FieldDef* color = Layers->GetFieldDefs()->FindFieldDef(QStringLiteral("COLOR"));
  color->SetField_Dic(QStringLiteral("SOIL"));
  color->SetField_Opt((1u << 2) | (1u << 3));
  // Fields without a long name are listed by name.
  EXPECT_EQ(Obj->LAYERS_GetSignLevelFieldNames(QStringLiteral("LAY"), 1), "PETRO\rCOLOR");
  EXPECT_EQ(Obj->LAYERS_GetSignLevelFieldNames(QStringLiteral("LAY"), 0), "PETRO\rCOLOR\rCOLOR");
  EXPECT_EQ(Obj->LAYERS_GetSignLevelFieldNames(QStringLiteral("NONE"), 0), "");

  // Level 0 stops at the first level with parts; level 2 reads the colour only.
  TVClass_Record* record =
      Layer({QStringLiteral("1"), QStringLiteral("G"), QString(), QString(), QStringLiteral("u3")});
  const auto codes = [&](quint8 ALevel) {
    TWBO_GAnteile parts;
    Obj->LAYERS_CalulateRecordSignParts(record, Layers, 0, 0, ALevel, parts, Konsistenz);
    return Codes(parts);
  };
  EXPECT_EQ(codes(0), (QStringList{"G", "u"}));
  EXPECT_EQ(codes(2), QStringList{"u"});
  EXPECT_EQ(codes(3), QStringList{});
}

TEST_F(LayerSigns, RegionalStratigraphyOfTheCustomerSystem) {
  TVClass_Record* general = Obj->TABLES_TableNeeded(QStringLiteral("GEN"))->AppendRecord();
  general->SetValue(2, QStringLiteral("2"));
  qint32 count = -1;
  bool alterOK = false;
  EXPECT_EQ(
      Obj->LAYERS_GetWELKRegStratClassData(QStringLiteral(" jo - ju -"), nullptr, count, alterOK),
      "S\tjo,1\tju,1\t");
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(alterOK);
  general->SetValue(2, QStringLiteral("1"));
  EXPECT_EQ(Obj->LAYERS_GetWELKRegStratClassData(QStringLiteral("a-b-c"), nullptr, count, alterOK),
            "S\ta,0\tb,0\t");
  EXPECT_EQ(count, 3);
  EXPECT_EQ(Obj->LAYERS_GetWELKRegStratClassData(QString(), nullptr, count, alterOK), "");
  EXPECT_EQ(count, 0);
}

} // namespace
