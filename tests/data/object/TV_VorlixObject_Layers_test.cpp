#include "data/object/TV_VorlixObject.h"

#include "schema/dictionaries/TV_UGL_Borehole.h"

#include "VorlixObjectFixture.h"

namespace {

class VorlixObjectLayers : public VorlixObjectFixture {
protected:
  void SetUp() override {
    Core(QStringLiteral("LAYP"), 2, {QStringLiteral("DEPTH"), QStringLiteral("NAME")})
        ->GetDescription()
        ->SetTab_Name(QStringLiteral("Zeta"));
    TVClass_TableStructure* components =
        Core(QStringLiteral("LAYC"), 2,
             {QStringLiteral("LAYERID"), QStringLiteral("LAYERCNTR"), QStringLiteral("DEPTHFROM"),
              QStringLiteral("DEPTHTO"), QStringLiteral("NAME")});
    components->GetDescription()->SetOption(TVClass_TableDescription::to_LayerHasComponents, true);
    components->GetDescription()->SetTab_Name(QStringLiteral("alpha"));
    Type(QStringLiteral("BOHR"), {QStringLiteral("LAYP"), QStringLiteral("LAYC")});
  }

  static TVClass_Record* Row(TVClass_Table* ATable, const QStringList& AValues) {
    TVClass_Record* record = ATable->AppendRecord();
    for (qint32 i = 0; i < AValues.size(); ++i)
      record->SetValue(i + 2, AValues[i]);
    return record;
  }

  // Main layer 1 down to 3 m, main layer 2 down to 6 m with two components.
  TVClass_Table* ComponentLayers() {
    TVClass_Table* table = Obj->TABLES_TableNeeded(QStringLiteral("LAYC"));
    Row(table, {"1", "0", "", "3", "Sand"});
    Row(table, {"2", "0", "", "6", "Clay"});
    Row(table, {"2", "1", "3.5", "4"});
    Row(table, {"2", "2", "4.5", "5.5"});
    return table;
  }
};

TEST_F(VorlixObjectLayers, TheLayerAtADepthHoldsItsBottomButNotItsTop) {
  TVClass_Table* table = Obj->TABLES_TableNeeded(QStringLiteral("LAYP"));
  Row(table, {"2"});
  Row(table, {"5"});
  Row(table, {"9"});
  const struct {
    double Depth;
    qint32 Layer; // -1: none
  } cases[] = {{0, 0}, {1, 0}, {2, 0}, {2.01, 1}, {5, 1}, {9, 2}, {9.01, -1}};
  for (const auto& c : cases) {
    const TVClass_Record* record = Obj->LAYERS_GetRecordByDepth(QStringLiteral("LAYP"), c.Depth);
    EXPECT_EQ(record, c.Layer < 0 ? nullptr : table->GetRecord(c.Layer)) << c.Depth;
  }
  EXPECT_EQ(Obj->LAYERS_GetRecordByDepth(QStringLiteral("LAYC"), 0), nullptr);
}

TEST_F(VorlixObjectLayers, MainLayersAndTheirComponents) {
  TVClass_Table* table = ComponentLayers();
  double from = -1, to = -1;
  EXPECT_EQ(Obj->LAYERS_GetMainFromTo(QStringLiteral("LAYC"), 1, QStringLiteral("NAME"), from, to),
            QStringLiteral("Sand"));
  EXPECT_EQ(from, 0.0);
  EXPECT_EQ(to, 3.0);
  EXPECT_EQ(Obj->LAYERS_GetMainFromTo(table, 2, QString(), from, to), QString());
  EXPECT_EQ(from, 3.0);
  EXPECT_EQ(to, 6.0);

  double minDepth = 0, maxDepth = 0;
  EXPECT_TRUE(Obj->LAYERS_GetSubMinMax(QStringLiteral("LAYC"), 2, minDepth, maxDepth));
  EXPECT_EQ(minDepth, 3.5);
  EXPECT_EQ(maxDepth, 5.5);
  EXPECT_FALSE(Obj->LAYERS_GetSubMinMax(QStringLiteral("LAYC"), 1, minDepth, maxDepth));
  EXPECT_EQ(minDepth, 1.7E38);
  EXPECT_EQ(maxDepth, -1.7E38);

  TVorlixObjectRefCollection<TVClass_Record> records;
  EXPECT_EQ(Obj->LAYERS_GetLayerRecordPointers(QStringLiteral("LAYC"), false, records), 2);
  EXPECT_EQ(Obj->LAYERS_GetLayerRecordPointers(QStringLiteral("LAYC"), true, records), 6);
  EXPECT_EQ(records.At(3), table->GetRecord(1));
  EXPECT_EQ(records.At(4), table->GetRecord(2));
  EXPECT_EQ(Obj->LAYERS_GetLayerComponents(table, 2, 2, 3, records), 2);
  EXPECT_EQ(records.At(0), table->GetRecord(2));
}

TEST_F(VorlixObjectLayers, ComponentsAreAppendedUpToTheIndexOrInsertedOnRequest) {
  TVClass_Table* table = ComponentLayers();
  EXPECT_FALSE(Obj->LAYERS_RecordNeeded(QStringLiteral("LAYC"), 1, 2, false, false));
  EXPECT_EQ(table->GetRecordCount(), 4);
  EXPECT_TRUE(Obj->LAYERS_RecordNeeded(QStringLiteral("LAYC"), 3, 2, false, false));
  EXPECT_EQ(table->GetTypeDependedRecordCount(2), 4);
  EXPECT_TRUE(Obj->LAYERS_RecordNeeded(QStringLiteral("LAYC"), 0, 2, true, false));
  // Inserted in front of the first component of layer 2.
  EXPECT_EQ(table->GetRecord(2)->GetValue(4), QString());
  EXPECT_EQ(table->GetRecord(3)->GetValue(4), QStringLiteral("3.5"));

  Obj->LAYERS_DeleteRecord(QStringLiteral("LAYC"), 1, -1);
  EXPECT_EQ(table->GetRecordCount(), 1); // layer 2 went with its components
}

TEST_F(VorlixObjectLayers, LayerTablesAndTheirLists) {
  EXPECT_EQ(Obj->LAYERS_FindTableDesc(QStringLiteral("LAYC")), QStringLiteral("LAYC"));
  EXPECT_EQ(Obj->LAYERS_FindTableDesc(QStringLiteral("NONE")), QStringLiteral("LAYP"));
  EXPECT_EQ(Obj->LAYERS_AutoFindTable(), QString());
  ComponentLayers();
  Row(Obj->TABLES_TableNeeded(QStringLiteral("LAYP")), {"2"});
  EXPECT_EQ(Obj->LAYERS_AutoFindTable(), QStringLiteral("LAYP"));
  Obj->TABLES_FindDataStructure(QStringLiteral("LAYC"))
      ->GetDescription()
      ->SetOption(TVClass_TableDescription::to_IsMainTab, true);
  EXPECT_EQ(Obj->LAYERS_AutoFindTable(), QStringLiteral("LAYC"));

  QStringList lines{"kept"};
  Obj->LAYERS_AddTableNamesLV(lines, false);
  EXPECT_EQ(lines, (QStringList{"kept", "23\talpha [LAYC]", "23\tZeta [LAYP]"}));

  auto bare = TVClass_VorlixObject::Empty_Create();
  bare->VorlixObjectDefinitions()
      ->ObjectTypes()
      ->AddClassToCollection<TVClass_ObjectType>()
      ->SetDescriptor(QStringLiteral("EMPTY"));
  EXPECT_EQ(bare->LAYERS_FindTableDesc(QStringLiteral("LAYP")), QString());
}

} // namespace

namespace {

TEST_F(VorlixObjectLayers, StructuredDescriptionGivesTopAndBottom) {
  double top = -1, bottom = -1;
  Obj->LAYERS_UGL_GetMinMaxDepth(top, bottom);
  EXPECT_EQ(top, -1.0);
  EXPECT_EQ(bottom, -1.0);
  TVClass_Table* table = Obj->TABLES_TableNeeded(QStringLiteral("LAYP"));
  auto description = TV_Vorlix::CreateRoot<TVClass_UGL_ObjectGroundDescription>();
  TVClass_UGL_Borehole* borehole = description->UGL_Boreholes()->AddBorehole();
  table->SetTableClassData(std::move(description));
  Obj->LAYERS_UGL_GetMinMaxDepth(top, bottom);
  EXPECT_EQ(bottom, -1.0); // no layers yet
  borehole->LayerData()->UGL_Layers()->AddLayer(2.5);
  borehole->LayerData()->UGL_Layers()->AddLayer(7);
  Obj->LAYERS_UGL_GetMinMaxDepth(top, bottom);
  EXPECT_EQ(top, 0.0);
  EXPECT_EQ(bottom, 7.0);
}

} // namespace
