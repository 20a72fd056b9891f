#include "data/object/TV_VorlixObject.h"

#include "LayerObjectFixture.h"

namespace {

class LayerFullText : public LayerObjectFixture {
protected:
  TVClass_Table* Table() { return Obj->TABLES_TableNeeded(QStringLiteral("LAY")); }

  static QStringList Lines(const TVorlixStringObjects& AText) {
    QStringList lines;
    for (const TVorlixStringObject& line : AText)
      lines << line.Text;
    return lines;
  }
  static TVorlixStringObjects Text(const QStringList& ALines) {
    TVorlixStringObjects text;
    for (const QString& line : ALines)
      text.append({line, nullptr});
    return text;
  }
};

TEST_F(LayerFullText, TellsWhetherATableCanBeEditedAsText) {
  EXPECT_EQ(Obj->LAYERS_CanUseFullEditor(QStringLiteral("NONE")), 1);
  EXPECT_EQ(Obj->LAYERS_CanUseFullEditor(QStringLiteral("LAY")), 0) << "no table yet";
  Layer({QStringLiteral("2.5"), QStringLiteral("G")});
  EXPECT_EQ(Obj->LAYERS_CanUseFullEditor(QStringLiteral("LAY")), 0);
  TVClass_Record* slashed = Layer({QStringLiteral("3"), QStringLiteral("S/U")});
  EXPECT_EQ(Obj->LAYERS_CanUseFullEditor(QStringLiteral("LAY")), 3);
  slashed->SetValue(3, QStringLiteral("S"));

  TVClass_TableDescription* description = Layers->GetDescription();
  description->SetOption(TVClass_TableDescription::to_LayerHasComponents, true);
  EXPECT_EQ(Obj->LAYERS_CanUseFullEditor(QStringLiteral("LAY")), 5);
  description->SetAllowDeleteRecord(false);
  EXPECT_EQ(Obj->LAYERS_CanUseFullEditor(QStringLiteral("LAY")), 4);
  Layers->GetFieldDefs()
      ->FindFieldDef(QStringLiteral("COLOR"))
      ->SetOption(TVClass_FieldDef::fo_IsReadOnly, true);
  EXPECT_EQ(Obj->LAYERS_CanUseFullEditor(QStringLiteral("LAY")), 6);
}

TEST_F(LayerFullText, LinesHoldTheFieldsFromTheDepthOn) {
  TVClass_Record* first = Layer({QStringLiteral("2.5"), QStringLiteral("G"), QString(),
                                 QStringLiteral("40"), QStringLiteral("brown")});
  Layer({QStringLiteral("5"), QStringLiteral("S")});
  TVorlixStringObjects text{{QStringLiteral("stale"), nullptr}};
  bool hasComponents = true;
  Obj->LAYERS_CreateFullTextEditor(QStringLiteral("LAY"), text, u',', hasComponents, nullptr,
                                   nullptr);
  EXPECT_FALSE(hasComponents);
  EXPECT_EQ(Lines(text), (QStringList{"2,50/G//40/brown", "5,00/S"}));
  EXPECT_EQ(text.at(0).Object, first);
}

TEST_F(LayerFullText, WritingBackKeepsEqualNumbersAndFitsTheRecordCount) {
  Layer({QStringLiteral("1.5"), QStringLiteral("G")});
  Layer({QStringLiteral("3"), QStringLiteral("S")});
  Layer({QStringLiteral("4"), QStringLiteral("U")});
  Obj->LAYERS_UpdateFullText(QStringLiteral("LAY"),
                             Text({QStringLiteral("1.50/G"), QStringLiteral("2.50//5//grey ")}));
  TVClass_Table* table = Table();
  ASSERT_EQ(table->GetRecordCount(), 2);
  EXPECT_EQ(table->GetRecord(0)->RecordState(), trst_read) << "1.50 is the stored 1.5";
  EXPECT_EQ(table->GetRecord(0)->GetValue(2), "1.5");
  const TVClass_Record* second = table->GetRecord(1);
  EXPECT_EQ(second->RecordState(), trst_update);
  EXPECT_EQ(second->GetValue(2), "2.50");
  EXPECT_EQ(second->GetValue(3), "") << "an empty part empties its field";
  EXPECT_EQ(second->GetValue(4), "5");
  EXPECT_EQ(second->GetValue(6), "grey");

  Obj->LAYERS_UpdateFullText(
      QStringLiteral("LAY"),
      Text({QStringLiteral("1.5/G"), QStringLiteral("2.5"), QStringLiteral("7/K")}));
  ASSERT_EQ(table->GetRecordCount(), 3);
  EXPECT_EQ(table->GetRecord(1)->GetValue(6), "") << "missing parts empty their fields";
  EXPECT_EQ(table->GetRecord(2)->GetValue(3), "K");
}

TEST_F(LayerFullText, SEPFormPlacesExtraFieldsAndClosesTheLastLayer) {
  TVClass_TableStructure* sep = Core(QStringLiteral("SEPLAY"), 2, {});
  sep->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 8, 2);
  for (qint32 i = 3; i <= 13; ++i)
    sep->GetFieldDefs()->AddField(QStringLiteral("F%1").arg(i), QStringLiteral("C"), 40, 0);
  Obj->ObjectType()->SetCoreTableDescriptors(
      {QStringLiteral("GEN"), QStringLiteral("LAY"), QStringLiteral("SEPLAY")});
  TVClass_Table* table = Obj->TABLES_TableNeeded(QStringLiteral("SEPLAY"));
  const auto add = [&](const QStringList& AValues) {
    TVClass_Record* record = table->AppendRecord();
    for (qint32 i = 0; i < AValues.size(); ++i)
      record->SetValue(i + 2, AValues[i]);
  };
  // Fields: 2 depth, 3 .. 13 F3 .. F13.
  add({"2", "a"});
  add({"5", "a", "b", "", "d", "e", "q", "n9", "", "", "z", "c13"});
  TVorlixStringObjects text;
  Obj->LAYERS_CreateFullTextSEPExport(QStringLiteral("SEPLAY"), text);
  EXPECT_EQ(Lines(text), (QStringList{"2.00/a$", "5.00/a/b,z,'q'//d/e,n9,'c13',et$"}));

  table->GetRecord(1)->SetValue(7, QString());
  table->GetRecord(1)->SetValue(9, QString());
  table->GetRecord(1)->SetValue(13, QString());
  Obj->LAYERS_CreateFullTextSEPExport(QStringLiteral("SEPLAY"), text);
  EXPECT_EQ(Lines(text).at(1), "5.00/a/b,z,'q'//d/et$");
  table->GetRecord(1)->SetValue(7, QStringLiteral("Let"));
  Obj->LAYERS_CreateFullTextSEPExport(QStringLiteral("SEPLAY"), text);
  EXPECT_EQ(Lines(text).at(1), "5.00/a/b,z,'q'//d/Let$");
}

TEST_F(LayerFullText, ComponentLinesRoundTrip) {
  TVClass_TableStructure* layers = Core(QStringLiteral("CLAY"), 2, {});
  TVClass_FieldDefs* fields = layers->GetFieldDefs();
  fields->AddField(QStringLiteral("LAYERID"), QStringLiteral("N"), 4, 0);
  fields->AddField(QStringLiteral("LAYERCNTR"), QStringLiteral("N"), 4, 0);
  fields->AddField(QStringLiteral("DEPTHFROM"), QStringLiteral("N"), 8, 2);
  fields->AddField(QStringLiteral("DEPTHTO"), QStringLiteral("N"), 8, 2);
  fields->AddField(QStringLiteral("PETRO"), QStringLiteral("C"), 40, 0);
  layers->GetDescription()->SetOption(TVClass_TableDescription::to_LayerHasComponents, true);
  Obj->ObjectType()->SetCoreTableDescriptors({QStringLiteral("GEN"), QStringLiteral("CLAY")});

  auto main = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  auto sub = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  TVorlixStringObjects text;
  bool hasComponents = false;
  Obj->LAYERS_CreateFullTextEditor(QStringLiteral("CLAY"), text, u'.', hasComponents, main.get(),
                                   sub.get());
  EXPECT_TRUE(hasComponents);
  EXPECT_TRUE(text.isEmpty());
  ASSERT_EQ(main->GetFieldDefs()->Count(), 2);
  EXPECT_EQ(main->GetFieldDefs()->Field(1)->Field_Name(), "PETRO");

  TVorlixStringObjects memo = Text({"a", "b", "c", "d"});
  memo[3].Object = Obj.get();
  Obj->LAYERS_UpdateFullTextComponents(
      QStringLiteral("CLAY"), main.get(), sub.get(),
      Text({QStringLiteral("2.00/G"), QStringLiteral("  >1.20-/S"), QStringLiteral("5,5/U/extra")}),
      memo);
  TVClass_Table* table = Obj->TABLES_FindTable(QStringLiteral("CLAY"));
  ASSERT_EQ(table->GetRecordCount(), 3);
  const auto row = [&](qint32 ARecord) {
    QStringList values;
    for (qint32 f = 2; f <= 6; ++f)
      values << table->GetRecord(ARecord)->GetValue(f);
    return values;
  };
  EXPECT_EQ(row(0), (QStringList{"0", "0", "", "2.00", "G"}));
  EXPECT_EQ(row(1), (QStringList{"0", "1", "1.20", "", "S"})) << "no to depth: cleared";
  EXPECT_EQ(row(2), (QStringList{"1", "0", "", "", "U"})) << "5,5 is no number";
  EXPECT_EQ(memo[1].Object, table->GetRecord(1));
  EXPECT_EQ(memo[3].Object, nullptr);

  Obj->LAYERS_CreateFullTextEditor(QStringLiteral("CLAY"), text, u'.', hasComponents, main.get(),
                                   sub.get());
  EXPECT_EQ(Lines(text), (QStringList{"2.00/G", "  >1.20-/S", "/U"}));

  Obj->LAYERS_UpdateFullTextComponents(QStringLiteral("CLAY"), main.get(), sub.get(),
                                       Text({QStringLiteral("3/G")}), memo);
  ASSERT_EQ(table->GetRecordCount(), 1);
  EXPECT_EQ(row(0), (QStringList{"0", "0", "", "3", "G"}));
}

} // namespace
