#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixStringTables.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "schema/dictionaries/TV_UGL_Borehole.h"
#include "schema/dictionaries/TV_UGL_Conf.h"
#include "schema/dictionaries/TV_UGL_Layers.h"
#include "schema/dictionaries/UGL_REG.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_Mask.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// Standard file "TBTEST": standard 3 (class language 2) with the properties
// 3 "Kind", 1 "Colour" (dictionary COLOUR, hidden in sub-layers) and 7
// "Remark"; ground type 1 "Sand" links 3, 1 and 7 in that order and has a
// mask heading before property 1. Property 5 is linked but not defined.
class UGLTablesTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto conf = TV_Vorlix::CreateRoot<TVClass_UGL_Conf>();
    auto* standard = conf->UGL_Conf_Standards()->AddClassToCollection<TVClass_UGL_Conf_Standard>();
    standard->SetStandardID(3);
    standard->SetName(QStringLiteral("Soil"));
    standard->SetClassLanguage(2);
    const struct {
      quint16 ID;
      const char* Name;
      const char* Dictionary;
    } properties[] = {{3, "Kind", ""}, {1, "Colour", "COLOUR"}, {7, "Remark", ""}};
    for (const auto& p : properties) {
      auto* property =
          standard->UGL_Conf_Properties()->AddClassToCollection<TVClass_UGL_Conf_Property>();
      property->SetPropertyID(p.ID);
      property->SetName(QLatin1String(p.Name));
      property->SetDictionary(QLatin1String(p.Dictionary));
    }
    auto* sand = standard->UGL_Conf_GroundTypes()->AddClassToCollection<TVClass_UGL_Conf_GroundType>();
    sand->SetGroundTypeID(1);
    sand->SetName(QStringLiteral("Sand"));
    for (const quint16 id : {3, 1, 5, 7}) {
      auto* link = sand->UGL_Conf_PropertyLinks()->AddClassToCollection<TVClass_UGL_Conf_PropertyLink>();
      link->SetPropertyID(id);
      link->SetMainVisible(true);
      link->SetSubVisible(id != 1);
    }
    auto* heading = sand->MaskHeaders()->AddClassToCollection<TVClass_UGL_Conf_MaskHeader>();
    heading->SetGUID(1);
    heading->MaskItem_Label()->LabelLocalizeStrings()->SetString(TResourceLanguage::vstr_english,
                                                                 QStringLiteral("Appearance"));
    conf->SaveVorlixClassToFile(Dir.path() + QStringLiteral("/TBTEST.UGL"));
    SystemUGLConfigs().CheckLoadUGL(Dir.path() + u'/', QStringLiteral("TBTEST"));
    ASSERT_NE(SystemUGLConfigs().FindUGL(QStringLiteral("TBTEST")), nullptr);

    Description = TV_Vorlix::CreateRoot<TVClass_UGL_ObjectGroundDescription>();
    Borehole = Description->UGL_Boreholes()->AddBorehole();
    Borehole->FSampleGD_Config_Descriptor = QStringLiteral("TBTEST");
    Borehole->SetStandardID(3);
  }
  void TearDown() override { SystemUGLConfigs().DeleteUGL(QStringLiteral("TBTEST")); }

  TVClass_UGL_Layers* Layers() const { return Borehole->LayerData()->UGL_Layers(); }
  // A sand ground type with "kind", "colour" and "remark" values.
  static void FillSand(TVClass_UGL_GroundType* AGroundType, const QString& ATag) {
    AGroundType->SetGroundTypeID(1);
    AGroundType->PrepareNeededProperties(1, true);
    const struct {
      quint16 ID;
      const char* Value;
    } values[] = {{3, "k"}, {1, "c"}, {7, "r"}};
    for (const auto& v : values)
      if (TVClass_UGL_Property* property = AGroundType->UGL_Properties()->FindProperty(v.ID))
        property->SetPropValue(QLatin1String(v.Value) + ATag);
  }
  TVClass_UGL_Layer* AddSandLayer(double ABottom, const QString& ATag) {
    TVClass_UGL_Layer* layer = Layers()->AddLayer(ABottom);
    FillSand(layer->UGL_Description()->MainGroundType(), ATag);
    return layer;
  }
  TVClass_UGL_SubLayer* AddSubLayer(TVClass_UGL_Layer* ALayer, double ATop, double ABottom,
                                    const QString& ATag) {
    TVClass_UGL_SubLayer* subLayer = ALayer->UGL_SubLayers()->AddSubLayer();
    subLayer->SetTop(ATop);
    subLayer->SetTopDefined(true);
    subLayer->SetBottom(ABottom);
    subLayer->SetBottomDefined(true);
    FillSand(subLayer->UGL_Description()->MainGroundType(), ATag);
    return subLayer;
  }

  QTemporaryDir Dir;
  std::unique_ptr<TVClass_UGL_ObjectGroundDescription> Description;
  TVClass_UGL_Borehole* Borehole = nullptr;
};

QStringList FieldNamesFrom(const TVClass_FieldDefs& AFields, qint32 AFirst) {
  QStringList names;
  for (qint32 i = AFirst; i < AFields.Count(); ++i) names.append(AFields.Field(i)->Field_Name());
  return names;
}

} // namespace

TEST_F(UGLTablesTest, GroundTypeStructureHasAFieldPerDefinedLinkedProperty) {
  TVClass_UGL_Layer* layer = AddSandLayer(2.0, QString());
  TVClass_UGL_GroundType* sand = layer->UGL_Description()->MainGroundType();
  const auto structure = sand->GroundTypeTableStructureNeeded();
  ASSERT_NE(structure, nullptr);
  const qint32 systemFields =
      SystemTableStructure(QStringLiteral("LOCDEPTN"))->GetFieldDefs()->Count();
  const TVClass_FieldDefs* fields = structure->GetFieldDefs();
  EXPECT_EQ(FieldNamesFrom(*fields, systemFields), (QStringList{"3", "1", "7"}))
      << "link order; the undefined property 5 is left out";
  EXPECT_EQ(fields->FindFieldDef("1")->Field_Dic(), QStringLiteral("COLOUR"));
  EXPECT_EQ(fields->FindFieldDef("1")->Field_Opt(), 4u);
  EXPECT_EQ(fields->FindFieldDef("3")->Field_Opt(), 0u);
  EXPECT_EQ(fields->FindFieldDef("3")->Field_Len(), 254);
  const TVClass_TableDescription* description = structure->GetDescription();
  EXPECT_EQ(description->Tab_Desc(), QStringLiteral("TBTEST"));
  EXPECT_EQ(description->Tab_Type(), 2);
  EXPECT_EQ(description->Tab_Opt(), 1280u);
  EXPECT_EQ(description->Tab_Language(), 2);

  const auto unknown = TV_Vorlix::CreateRoot<TVClass_UGL_GroundType>();
  EXPECT_EQ(unknown->GroundTypeTableStructureNeeded(), nullptr);
}

TEST_F(UGLTablesTest, RuntimeRecordCarriesDepthsAndPropertiesBothWays) {
  TVClass_UGL_Layer* layer = AddSandLayer(5.0, QStringLiteral("M"));
  TVClass_UGL_SubLayer* subLayer = AddSubLayer(layer, 2.5, 3.25, QStringLiteral("S"));
  TVClass_UGL_GroundType* sand = subLayer->UGL_Description()->MainGroundType();

  std::unique_ptr<TVClass_TableStructure> structure;
  std::unique_ptr<TVClass_Record> record;
  ASSERT_TRUE(sand->CreateStructureAndRuntimeRecord(structure, record));
  const TVClass_FieldDefs* fields = structure->GetFieldDefs();
  EXPECT_EQ(record->GetValue(fields->FindFieldIndex("DEPTHFROM")), "2.50");
  EXPECT_EQ(record->GetValue(fields->FindFieldIndex("DEPTHTO")), "3.25");
  EXPECT_EQ(record->GetValue(fields->FindFieldIndex("1")), "cS");

  const auto mainRecord = layer->UGL_Description()->MainGroundType()->CreateRuntimeStructureRecord(
      structure.get());
  EXPECT_EQ(mainRecord->GetValue(fields->FindFieldIndex("DEPTHFROM")), "")
      << "a main layer gives only its bottom";
  EXPECT_EQ(mainRecord->GetValue(fields->FindFieldIndex("DEPTHTO")), "5.00");

  record->SetValue(fields->FindFieldIndex("1"), "G");
  record->SetValue(fields->FindFieldIndex("7"), "");
  sand->FromRuntimeStructureRecord(structure.get(), record.get());
  EXPECT_EQ(sand->UGL_Properties()->FindProperty(1)->PropValue(), "G");
  EXPECT_EQ(sand->UGL_Properties()->FindProperty(7)->PropValue(), "") << "an empty value is taken too";
  EXPECT_EQ(sand->UGL_Properties()->FindProperty(3)->PropValue(), "kS");
}

TEST_F(UGLTablesTest, InputMaskRowsLabelsAndEditsPerVisibleProperty) {
  TVClass_UGL_Layer* layer = AddSandLayer(2.0, QString());
  TVClass_UGL_GroundType* sand = layer->UGL_Description()->MainGroundType();
  const auto mask = sand->InputMaskNeeded(false, 100);
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->Descriptor(), QStringLiteral("$_UGLRT"));
  EXPECT_EQ(mask->Name(), QStringLiteral("Sand"));
  const TVClass_MaskPage* page = mask->MaskPages()->Page(0);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->CaptionLocalizeStrings()->GetString(TResourceLanguage::vstr_english),
            QStringLiteral("Properties"));
  // Kind (row 0), the heading (row 1), Colour (row 2), Remark (row 3).
  const TVClass_MaskItems* items = page->MaskItems();
  ASSERT_EQ(items->Count(), 7);
  const auto* heading = dynamic_cast<const TVClass_MaskItem_Label*>(items->At(2));
  ASSERT_NE(heading, nullptr);
  EXPECT_TRUE(heading->IsGroundDescriptionHeader);
  EXPECT_EQ(heading->Position()->Top(), 35);
  EXPECT_EQ(heading->Position()->Width(), 310);
  EXPECT_EQ(heading->LabelLocalizeStrings()->GetString(TResourceLanguage::vstr_english),
            QStringLiteral("Appearance"));
  const auto* colourLabel = dynamic_cast<const TVClass_MaskItem_Label*>(items->At(3));
  ASSERT_NE(colourLabel, nullptr);
  EXPECT_EQ(colourLabel->UGLPropertyGUID, 1);
  EXPECT_EQ(colourLabel->Position()->Top(), 60);
  const auto* colourEdit = dynamic_cast<const TVClass_MaskItem_Edit*>(items->At(4));
  ASSERT_NE(colourEdit, nullptr);
  EXPECT_EQ(colourEdit->FieldName(), QStringLiteral("1"));
  EXPECT_EQ(colourEdit->ValidationType(), TVAL_VType::VDictV);
  EXPECT_EQ(colourEdit->Position()->Left(), 120);
  const auto* remarkEdit = dynamic_cast<const TVClass_MaskItem_Edit*>(items->At(6));
  ASSERT_NE(remarkEdit, nullptr);
  EXPECT_EQ(remarkEdit->ValidationType(), TVAL_VType::VNoV);
  EXPECT_EQ(mask->Width(), 340);
  EXPECT_EQ(mask->Height(), 4 * 25 + 40);

  const auto subMask = sand->InputMaskNeeded(true, 100);
  EXPECT_EQ(subMask->MaskPages()->Page(0)->MaskItems()->Count(), 4)
      << "colour and its heading are hidden in sub-layers";
  EXPECT_EQ(subMask->Height(), 2 * 25 + 40);
}

TEST_F(UGLTablesTest, LayerTableHasARowPerMainAndSubLayer) {
  AddSandLayer(1.0, QStringLiteral("A"));
  TVClass_UGL_Layer* second = AddSandLayer(4.0, QStringLiteral("B"));
  second->UGL_Description()->SetInterbeddedCode(QStringLiteral("wl"));
  AddSubLayer(second, 1.5, 2.0, QStringLiteral("C"));
  AddSubLayer(second, 2.5, 3.0, QStringLiteral("D"));

  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  Borehole->LayerData()->CreateVorlixLayerTable(table.get());
  ASSERT_EQ(table->GetRecordCount(), 4);
  const qint32 colour = table->FindFieldIndex(UGLLayerFieldName(3, 1));
  ASSERT_GE(colour, 0);
  const struct {
    const char* Layer;
    const char* Counter;
    const char* From;
    const char* To;
    const char* Colour;
  } rows[] = {{"0", "0", "", "1.00", "cA"},
              {"1", "0", "", "4.00", ""},
              {"1", "1", "1.50", "2.00", "cC"},
              {"1", "2", "2.50", "3.00", "cD"}};
  for (qint32 i = 0; i < 4; ++i) {
    const TVClass_Record* record = table->GetRecord(i);
    EXPECT_EQ(record->GetValue(2), QLatin1String(rows[i].Layer)) << i;
    EXPECT_EQ(record->GetValue(3), QLatin1String(rows[i].Counter)) << i;
    EXPECT_EQ(record->GetValue(4), QLatin1String(rows[i].From)) << i;
    EXPECT_EQ(record->GetValue(5), QLatin1String(rows[i].To)) << i;
    EXPECT_EQ(record->GetValue(colour), QLatin1String(rows[i].Colour)) << i;
    EXPECT_NE(record->VorlixTag, nullptr) << i;
  }
  EXPECT_EQ(table->GetRecord(1)->VorlixTag, second->UGL_Description());
}

TEST_F(UGLTablesTest, GroundUnitsAndLayerSelections) {
  TVClass_UGL_Layer* top = AddSandLayer(1.5, QString());
  top->SetGroundUnit(QStringLiteral("Loess"));
  top->SetDescription(QStringLiteral("silty"));
  TVClass_UGL_Layer* middle = AddSandLayer(3.0, QString());
  middle->SetGroundUnit(QStringLiteral("Gravel"));
  TVClass_UGL_Layer* bottom = AddSandLayer(6.0, QString());
  bottom->SetGroundUnit(QStringLiteral("Loess"));

  auto depths = TV_Vorlix::CreateRoot<TVClass_Table>();
  EXPECT_TRUE(Borehole->LayerData()->FindAllLayerByGroundUnitName("Loess", depths.get()));
  ASSERT_EQ(depths->GetRecordCount(), 2);
  EXPECT_EQ(depths->GetRecord(1)->GetValue(0), "3");
  EXPECT_EQ(depths->GetRecord(1)->GetValue(1), "6");
  EXPECT_FALSE(Borehole->LayerData()->FindAllLayerByGroundUnitName("loess", depths.get()))
      << "the unit's name is compared exactly";

  EXPECT_TRUE(Borehole->CalulateLayerSelection(1.0, "$GROUNDUNIT$ LIKE 'Lo%'"));
  EXPECT_TRUE(Borehole->CalulateLayerSelection(1.0, "$GEOLDESC$ = 'silty'"));
  EXPECT_FALSE(Borehole->CalulateLayerSelection(2.0, "$GROUNDUNIT$ LIKE 'Lo%'"));
  EXPECT_FALSE(Borehole->CalulateLayerSelection(9.0, "$GROUNDUNIT$ LIKE 'Lo%'")) << "below the last layer";
}
