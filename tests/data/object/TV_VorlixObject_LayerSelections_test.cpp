#include "data/object/TV_VorlixObject.h"

#include "data/records/TV_Selector.h"
#include "schema/TV_FieldDef.h"

#include "VorlixObjectFixture.h"

namespace {

class VorlixObjectLayerSelections : public VorlixObjectFixture {
protected:
  void SetUp() override {
    Core(QStringLiteral("SCHICHT"), 2, {QStringLiteral("DEPTH"), QStringLiteral("PETRO")});
    Core(QStringLiteral("PROBEN"), 9, {QStringLiteral("INVID")});
    Type(QStringLiteral("BOHR"), {QStringLiteral("SCHICHT"), QStringLiteral("PROBEN")});
    Selection = TV_Vorlix::CreateRoot<TVClass_PreSelection>();
  }

  TVClass_Selector* AddSelector(const QString& ATable, const QString& AExpression) {
    TVClass_Selector* selector = Selection->Selectors()->AddSelector();
    selector->SetSelectionObject(ATable);
    selector->SetExpressionMacro(AExpression);
    return selector;
  }

  void Layers(const std::vector<std::pair<const char*, const char*>>& ALayers) {
    TVClass_Table* table = Obj->TABLES_TableNeeded(QStringLiteral("SCHICHT"));
    for (const auto& [depth, petro] : ALayers) {
      TVClass_Record* record = table->AppendRecord();
      record->SetValue(2, QLatin1String(depth));
      record->SetValue(3, QLatin1String(petro));
    }
  }

  std::unique_ptr<TVClass_PreSelection> Selection;
};

TEST_F(VorlixObjectLayerSelections, OnlyLayerTablesSelectByDepth) {
  QString used;
  const TVClass_Selector* layer = AddSelector(QStringLiteral("SCHICHT"), "$PETRO$ = 'S'");
  EXPECT_EQ(Obj->LAYERS_IsDepthSelector(layer, used),
            Obj->TABLES_FindDataStructure(QStringLiteral("SCHICHT")));
  EXPECT_EQ(used, QStringLiteral("SCHICHT"));
  struct TCase {
    const char* Table;
    const char* Expression;
  };
  // Empty expressions, measurement data types and other tables never select layers.
  const TCase others[] = {{"SCHICHT", ""}, {"WAS", "$X$ = 1"}, {"", "$X$ = 1"},
                          {"PROBEN", "$INVID$ = 'A'"}, {"NOTABLE", "$X$ = 1"}};
  auto single = TV_Vorlix::CreateRoot<TVClass_PreSelection>();
  for (const TCase& c : others) {
    TVClass_Selector* selector = single->Selectors()->AddSelector();
    selector->SetSelectionObject(QLatin1String(c.Table));
    selector->SetExpressionMacro(QLatin1String(c.Expression));
    EXPECT_EQ(Obj->LAYERS_IsDepthSelector(selector, used), nullptr) << c.Table << c.Expression;
  }
  EXPECT_FALSE(Obj->LAYERS_HasDepthSelection(single.get()));
  EXPECT_FALSE(Obj->LAYERS_HasDepthSelection(nullptr));
  EXPECT_TRUE(Obj->LAYERS_HasDepthSelection(Selection.get()));
}

TEST_F(VorlixObjectLayerSelections, SelectionHoldsForTheLayerAtADepth) {
  Layers({{"1.0", "S"}, {"2.5", "U"}, {"4.0", "S"}});
  AddSelector(QStringLiteral("PROBEN"), "$INVID$ = 'A'"); // no layer selector: ignored
  AddSelector(QStringLiteral("SCHICHT"), "$PETRO$ = 'S'");
  struct TCase {
    double Depth;
    bool Result;
  };
  const TCase cases[] = {{0.0, true},  {1.0, true},  {1.01, false},
                         {2.5, false}, {3.0, true},  {4.0, true},
                         {4.5, false}};
  for (const TCase& c : cases)
    EXPECT_EQ(Obj->LAYERS_CheckDepthSelection(Selection.get(), c.Depth), c.Result) << c.Depth;
  EXPECT_TRUE(Obj->LAYERS_CheckDepthSelection(nullptr, 4.5));
}

TEST_F(VorlixObjectLayerSelections, PreviewScalesComponentsIntoTheHeight) {
  auto source = TVClass_VorlixObject::Empty_Create();
  TVClass_TableStructure* structure = source->VorlixObjectDefinitions()->AddCoreTableStructure(
      QStringLiteral("SVKOMP"));
  structure->GetDescription()->SetTab_Type(2);
  structure->GetDescription()->SetOption(TVClass_TableDescription::to_LayerHasComponents, true);
  for (const char* name : {"PRJ_ID", "LOCID", "LAYERID", "LAYERCNTR", "DEPTHFROM", "DEPTHTO"})
    structure->GetFieldDefs()->AddField(QLatin1String(name), QStringLiteral("C"), 20, 0);
  auto* type = source->VorlixObjectDefinitions()->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
  type->SetDescriptor(QStringLiteral("BOHR"));
  type->SetCoreTableDescriptors({QStringLiteral("SVKOMP")});
  TVClass_Table* layers = source->TABLES_TableNeeded(QStringLiteral("SVKOMP"));
  const QStringList rows[] = {{"1", "0", "", "2.0"}, {"2", "0", "", "5.0"}, {"2", "1", "3.0", "4.0"},
                              {"2", "2", "", "4.5"}};
  for (const QStringList& row : rows) {
    TVClass_Record* record = layers->AppendRecord();
    for (qint32 i = 0; i < row.size(); ++i)
      record->SetValue(2 + i, row[i]);
  }

  // The preview object has the same type; any old data goes.
  Obj = TVClass_VorlixObject::Empty_Create();
  Obj->VorlixObjectDefinitions()->AssignClass(source->VorlixObjectDefinitions());
  Obj->TABLES_TableNeeded(QStringLiteral("SVKOMP"))->AppendRecord();
  Obj->LAYERS_LayerPreview_Change(source.get(), QStringLiteral("SVKOMP"), QStringLiteral("SVKOMP"),
                                  nullptr, 1, 1.5);
  const TVClass_Table* preview = Obj->TABLES_FindTable(QStringLiteral("SVKOMP"));
  ASSERT_NE(preview, nullptr);
  ASSERT_EQ(preview->GetRecordCount(), 3);
  EXPECT_EQ(Value(preview, 0, QStringLiteral("DEPTHTO")), QStringLiteral("1.50"));
  EXPECT_EQ(Value(preview, 1, QStringLiteral("DEPTHFROM")), QStringLiteral("0.50"));
  EXPECT_EQ(Value(preview, 1, QStringLiteral("DEPTHTO")), QStringLiteral("1.00"));
  EXPECT_EQ(Value(preview, 2, QStringLiteral("DEPTHFROM")), QString());
  EXPECT_EQ(Value(preview, 2, QStringLiteral("DEPTHTO")), QStringLiteral("1.25"));
  // The source keeps its values.
  EXPECT_EQ(Value(layers, 2, QStringLiteral("DEPTHFROM")), QStringLiteral("3.0"));

  // A layer that does not exist leaves an empty preview.
  Obj->LAYERS_LayerPreview_Change(source.get(), QStringLiteral("SVKOMP"), QStringLiteral("SVKOMP"),
                                  nullptr, 5, 1.5);
  EXPECT_EQ(Obj->TABLES_FindTable(QStringLiteral("SVKOMP"))->GetRecordCount(), 0);
}

} // namespace
