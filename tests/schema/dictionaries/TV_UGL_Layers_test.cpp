#include "core/VorlixValidation.h"
#include "schema/TV_SchemaServices.h"
#include "schema/dictionaries/TV_UGL_Conf.h"
#include "schema/dictionaries/TV_UGL_Layers.h"

#include "UGLTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A borehole as the layers see it: a standard, depths with two decimals in
// metres, and a text generation that only counts its calls.
class TVClass_TestLayerOwner : public TV_Vorlix, public IUGLLayerOwner {
  VORLIX_CLASS(TVClass_TestLayerOwner, TV_Vorlix)
public:
  TVClass_UGL_LayerData* LayerData() const { return GetChild<TVClass_UGL_LayerData>(1); }
  TVClass_UGL_Conf_Standard* Standard = nullptr;
  qint32 Generated = 0;
  TVClass_UGL_Conf_Standard* UGL_Config_Standard() const override { return Standard; }
  QString DepthValueToViewString(double AValue, bool) const override {
    return QString::number(AValue, 'f', 2);
  }
  QString DepthValueToXML(double AValue, bool) const override {
    return QString::number(AValue, 'f', 2);
  }
  QString UnitSystemSymbol(bool, qint32) const override { return QStringLiteral("m"); }
  void GenerateDescription(TV_Vorlix* AUGLLayer) override {
    ++Generated;
    if (auto* layer = dynamic_cast<TVClass_UGL_Layer*>(AUGLLayer))
      layer->SetDescription(QStringLiteral("generated"));
  }
};

// A sample holding layers, its top at 10 and its length 2.
class TVClass_TestSampleOwner : public TVClass_TestLayerOwner, public IUGLSampleOwner {
  VORLIX_CLASS(TVClass_TestSampleOwner, TVClass_TestLayerOwner)
public:
  double UGLSampleTop() const override { return 10; }
  double UGLSampleLength() const override { return 2; }
  QString UGLSampleUserClassName() const override { return QStringLiteral("Sample 1"); }
};

} // namespace

VORLIX_IMPLEMENT_CLASS(TVClass_TestLayerOwner, TV_Vorlix, {
  {1, VType<TVClass_UGL_LayerData>, {}, "LayerData"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_TestSampleOwner, TVClass_TestLayerOwner, {})

namespace {

// Standard 3: ground type 1 "Sand" links properties 7 (colour, required in
// main layers) and 8 (remark); ground type 2 "Clay" links property 7 only.
std::unique_ptr<TVClass_UGL_Conf> MakeConf() {
  auto conf = TV_Vorlix::CreateRoot<TVClass_UGL_Conf>();
  auto* standard = conf->UGL_Conf_Standards()->AddClassToCollection<TVClass_UGL_Conf_Standard>();
  standard->SetStandardID(3);
  standard->SetInterbeddedDictionary(QStringLiteral("INTERB"));
  auto addProperty = [&](quint16 AID, const QString& AName, const QString& ADictionary) {
    auto* property = standard->UGL_Conf_Properties()->AddClassToCollection<TVClass_UGL_Conf_Property>();
    property->SetPropertyID(AID);
    property->SetName(AName);
    property->SetDictionary(ADictionary);
  };
  addProperty(7, QStringLiteral("Colour"), QStringLiteral("COLOUR"));
  addProperty(8, QStringLiteral("Remark"), QString());
  auto addGroundType = [&](quint16 AID, const QString& AName,
                           std::initializer_list<std::pair<quint16, bool>> ALinks) {
    auto* groundType =
        standard->UGL_Conf_GroundTypes()->AddClassToCollection<TVClass_UGL_Conf_GroundType>();
    groundType->SetGroundTypeID(AID);
    groundType->SetName(AName);
    for (const auto& [id, required] : ALinks) {
      auto* link = groundType->UGL_Conf_PropertyLinks()
                       ->AddClassToCollection<TVClass_UGL_Conf_PropertyLink>();
      link->SetPropertyID(id);
      link->SetMainRequired(required);
    }
  };
  addGroundType(1, QStringLiteral("Sand"), {{7, true}, {8, false}});
  addGroundType(2, QStringLiteral("Clay"), {{7, false}});
  return conf;
}

class UGLLayersTest : public ::testing::Test {
protected:
  void SetUp() override {
    Conf = MakeConf();
    Owner = TV_Vorlix::CreateRoot<TVClass_TestLayerOwner>();
    Owner->Standard = static_cast<TVClass_UGL_Conf_Standard*>(Conf->UGL_Conf_Standards()->At(0));
    Dictionaries.Add(MakeDictionary({{u"G", u"grey"}, {u"BR", u"brown"}}, 0, QStringLiteral("COLOUR")));
    Dictionaries.Add(MakeDictionary({{u"no", u"none"}, {u"wl", u"with layers"}}, 0,
                                    QStringLiteral("INTERB")));
  }
  TVClass_UGL_Layers* Layers() const { return Owner->LayerData()->UGL_Layers(); }
  TVClass_UGL_Layer* AddLayer(double ABottom, quint16 AGroundType = 1) {
    TVClass_UGL_Layer* layer = Layers()->AddLayer(ABottom);
    layer->UGL_Description()->MainGroundType()->SetGroundTypeID(AGroundType);
    layer->UGL_Description()->MainGroundType()->PrepareNeededProperties(AGroundType, true);
    return layer;
  }

  std::unique_ptr<TVClass_UGL_Conf> Conf;
  std::unique_ptr<TVClass_TestLayerOwner> Owner;
  TTestDictionaries Dictionaries;
  TTestDictionaryAccess Access{Dictionaries};
};

TEST_F(UGLLayersTest, DepthsComeFromTheLayerAbove) {
  TVClass_UGL_Layer* first = AddLayer(2);
  TVClass_UGL_Layer* second = AddLayer(4.5);
  EXPECT_EQ(first->Top(), 0);
  EXPECT_EQ(second->Top(), 2);
  EXPECT_EQ(Owner->LayerData()->MaxDepth(), 4.5);
  EXPECT_EQ(first->GetNextLayer(), second);
  EXPECT_EQ(first->GetPreviousLayer(), nullptr);
  EXPECT_EQ(Owner->LayerData()->FindMainLayerByDepth(0), first);
  EXPECT_EQ(Owner->LayerData()->FindMainLayerByDepth(2), first);
  EXPECT_EQ(Owner->LayerData()->FindMainLayerByDepth(2.01), second);
  EXPECT_EQ(Owner->LayerData()->FindMainLayerByDepth(5), nullptr);
  EXPECT_EQ(second->TopDisplayText(), QStringLiteral("2.00m"));

  double top = 0, bottom = 0;
  EXPECT_TRUE(second->CheckInsertToGraphic(false, 3, 10, top, bottom));
  EXPECT_EQ(top, 3);
  EXPECT_EQ(bottom, 4.5);
  EXPECT_FALSE(second->CheckInsertToGraphic(false, 4.5, 10, top, bottom));
  EXPECT_TRUE(second->CheckInsertToGraphic(true, 7, 8, top, bottom));
  EXPECT_EQ(top, 2);
}

TEST_F(UGLLayersTest, NewObjectsCarryGuidsThatBuildGuidsRenewsOrClears) {
  TVClass_UGL_Layer* layer = AddLayer(2);
  TVClass_UGL_SubLayer* subLayer = layer->UGL_SubLayers()->AddSubLayer();
  const QString layerGuid = layer->UGL_LayerGUID();
  const QString groundGuid = layer->UGL_Description()->MainGroundType()->UGL_GroundTypeID();
  EXPECT_FALSE(layerGuid.isEmpty());
  EXPECT_FALSE(subLayer->UGL_SubLayerGUID().isEmpty());
  layer->BuildGUIDS(false);
  EXPECT_NE(layer->UGL_LayerGUID(), layerGuid);
  EXPECT_NE(layer->UGL_Description()->MainGroundType()->UGL_GroundTypeID(), groundGuid);
  layer->BuildGUIDS(true);
  EXPECT_TRUE(layer->UGL_LayerGUID().isEmpty());
  EXPECT_TRUE(subLayer->UGL_SubLayerGUID().isEmpty());
  EXPECT_TRUE(layer->UGL_Description()->MainGroundType()->UGL_Properties()->PropertyAt(0)
                  ->UGL_PropertyGUID().isEmpty());
}

TEST_F(UGLLayersTest, GroundTypeCountFollowsTheInterbedding) {
  TVClass_UGL_Description* description = AddLayer(2)->UGL_Description();
  EXPECT_EQ(description->UGL_GroundTypes()->Count(), 1);
  description->UGL_GroundTypes()->AddGroundType(2);
  description->UGL_GroundTypes()->AddGroundType(2);
  description->CheckGroundTypeCount();
  EXPECT_EQ(description->UGL_GroundTypes()->Count(), 1);
  EXPECT_EQ(description->MainGroundType()->GroundTypeID(), 1);
  description->SetInterbeddedCode(QStringLiteral("wl"));
  description->CheckGroundTypeCount();
  EXPECT_EQ(description->UGL_GroundTypes()->Count(), 2);
  description->SetInterbeddedCode(QString());
  EXPECT_TRUE(description->IsInterbedded());
  EXPECT_FALSE(description->HasValidInterbeddedCode());
}

TEST_F(UGLLayersTest, RemarkDepthLiesInsideTheLayer) {
  AddLayer(2);
  TVClass_UGL_Layer* layer = AddLayer(6);
  TVClass_UGL_SubLayer* remark = layer->UGL_SubLayers()->AddSubLayer();
  remark->SetTop(6);
  remark->SetTopDefined(true);
  EXPECT_DOUBLE_EQ(remark->RemarkDepth(), 5.999);
  remark->SetTop(3);
  EXPECT_DOUBLE_EQ(remark->RemarkDepth(), 3);
  TVClass_UGL_SubLayer* range = layer->UGL_SubLayers()->AddSubLayer();
  range->SetAtDefined(false);
  range->SetTop(2);
  range->SetTopDefined(true);
  range->SetBottom(4);
  range->SetBottomDefined(true);
  EXPECT_DOUBLE_EQ(range->RemarkDepth(), 3);
  TVClass_UGL_SubLayer* open = layer->UGL_SubLayers()->AddSubLayer();
  open->SetAtDefined(false);
  EXPECT_DOUBLE_EQ(open->RemarkDepth(), 2);
  EXPECT_DOUBLE_EQ(open->BottomCalculated(), 6);
}

TEST_F(UGLLayersTest, SwitchingGroundTypeReportsOnlyFilledLostProperties) {
  TVClass_UGL_GroundType* groundType = AddLayer(2)->UGL_Description()->MainGroundType();
  TVClass_UGL_Properties* properties = groundType->UGL_Properties();
  ASSERT_EQ(properties->Count(), 2);
  QString names;
  EXPECT_FALSE(groundType->CheckLooseProperties(2, names));
  properties->FindProperty(8)->SetPropValue(QStringLiteral("wet"));
  EXPECT_TRUE(groundType->CheckLooseProperties(2, names));
  EXPECT_EQ(names, QStringLiteral("Remark\r\n"));

  groundType->PrepareNeededProperties(2, true);
  EXPECT_EQ(properties->Count(), 1);
  EXPECT_EQ(properties->PropertyAt(0)->PropertyGUID(), 7);
  groundType->PrepareNeededProperties(99, true);
  EXPECT_EQ(properties->Count(), 0);
}

TEST_F(UGLLayersTest, PropertiesAreCheckedAgainstTheirDictionaries) {
  TVClass_UGL_Layer* layer = AddLayer(2);
  TVClass_UGL_GroundType* groundType = layer->UGL_Description()->MainGroundType();
  TVClass_UGL_Property* colour = groundType->UGL_Properties()->FindProperty(7);
  TTV_ValidInfo info;
  EXPECT_FALSE(groundType->ClassIsValid(groundType, info));
  EXPECT_NE(info.ErrorMessage.indexOf(QStringLiteral("'Colour'")), -1) << info.ErrorMessage.toStdString();

  colour->SetPropValue(QStringLiteral("XX"));
  TTV_ValidInfo wrong;
  EXPECT_FALSE(groundType->ClassIsValid(groundType, wrong));
  colour->SetPropValue(QStringLiteral("G"));
  TTV_ValidInfo right;
  EXPECT_TRUE(groundType->ClassIsValid(groundType, right)) << right.ErrorMessage.toStdString();

  // Clay: the colour is optional, so an empty value passes.
  groundType->SetGroundTypeID(2);
  colour->SetPropValue(QString());
  TTV_ValidInfo optional;
  EXPECT_TRUE(groundType->ClassIsValid(groundType, optional));
  groundType->SetGroundTypeID(42);
  TTV_ValidInfo unknown;
  EXPECT_FALSE(groundType->ClassIsValid(groundType, unknown));
}

TEST_F(UGLLayersTest, LayerChecksRunInOrder) {
  TVClass_UGL_Layer* first = AddLayer(2);
  TVClass_UGL_Layer* second = AddLayer(2);
  TTV_ValidInfo info;
  EXPECT_FALSE(second->ClassIsValid(second, info));
  EXPECT_EQ(info.ErrorMessage, QStringLiteral("Depth must be greater than in the previous layer!"));
  first->SetBottom(0);
  TTV_ValidInfo zero;
  EXPECT_FALSE(first->ClassIsValid(first, zero));
  EXPECT_EQ(zero.ErrorMessage, QStringLiteral("The selected depth may not be zero."));
  first->SetBottom(1);
  TTV_ValidInfo valid;
  EXPECT_TRUE(first->ClassIsValid(first, valid)) << valid.ErrorMessage.toStdString();
  first->UGL_Description()->SetInterbeddedCode(QStringLiteral("zz"));
  TTV_ValidInfo code;
  EXPECT_FALSE(first->ClassIsValid(first, code));
  EXPECT_EQ(code.ErrorMessage, QStringLiteral("The code for this kind of interbedding is invalid!"));
  first->UGL_Description()->SetInterbeddedCode(QStringLiteral("no"));
  first->SetUserDefinedDescription(true);
  first->CheckAutoCalcDescription();
  EXPECT_TRUE(first->MustCalcDescription);
  EXPECT_EQ(Owner->Generated, 0);
  TTV_ValidInfo pending;
  EXPECT_FALSE(first->ClassIsValid(first, pending));
  EXPECT_TRUE(pending.ErrorMessage.contains(QStringLiteral("Generate layer description")));
  first->GenerateDescription();
  EXPECT_EQ(Owner->Generated, 1);
  EXPECT_FALSE(first->MustCalcDescription);
  EXPECT_FALSE(first->UserDefinedDescription());
}

TEST_F(UGLLayersTest, SubLayerChecks) {
  AddLayer(2);
  TVClass_UGL_Layer* layer = AddLayer(6);
  TVClass_UGL_SubLayer* subLayer = layer->UGL_SubLayers()->AddSubLayer();
  TTV_ValidInfo missing;
  EXPECT_FALSE(subLayer->ClassIsValid(subLayer, missing));
  EXPECT_EQ(missing.ErrorMessage, QStringLiteral("The depth has to be entered!"));
  subLayer->SetAtDefined(false);
  subLayer->SetTop(4);
  subLayer->SetTopDefined(true);
  subLayer->SetBottom(3);
  subLayer->SetBottomDefined(true);
  TTV_ValidInfo reversed;
  EXPECT_FALSE(subLayer->ClassIsValid(subLayer, reversed));
  subLayer->SetBottom(7);
  TTV_ValidInfo outside;
  EXPECT_FALSE(subLayer->ClassIsValid(subLayer, outside));
  EXPECT_EQ(outside.ErrorMessage, QStringLiteral("The depth is not within the defined layer."));
  subLayer->SetBottom(5);
  TTV_ValidInfo valid;
  EXPECT_TRUE(subLayer->ClassIsValid(subLayer, valid)) << valid.ErrorMessage.toStdString();
}

TEST_F(UGLLayersTest, TextsJoinLayersAndSubLayers) {
  TVClass_UGL_Layer* layer = AddLayer(4);
  layer->SetDescription(QStringLiteral("Sand,\r\ngrey\rwet"));
  for (double depth : {1.0, 3.0}) {
    TVClass_UGL_SubLayer* subLayer = layer->UGL_SubLayers()->AddSubLayer();
    subLayer->SetTop(depth);
    subLayer->SetTopDefined(true);
    subLayer->SetBottom(depth);
    subLayer->SetDescription(QStringLiteral("stone"));
  }
  EXPECT_EQ(layer->DescriptionWithoutLF(), QStringLiteral("Sand, grey wet"));
  EXPECT_EQ(layer->FullLayerDescription(), QStringLiteral("Sand, grey wet\r\nstone\r\nstone"));
  const QStringList lines = layer->LayerPreviewText().split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral("0.00m-4.00m Sand, grey wet"));
  EXPECT_EQ(lines[1], QStringLiteral("1.00m-1.00m stone"));
  EXPECT_EQ(layer->GetUserClassName(), QStringLiteral("to 4.00m Sand"));
  layer->UGL_Description()->SetInterbeddedCode(QStringLiteral("wl"));
  layer->UGL_Description()->CheckGroundTypeCount();
  layer->UGL_Description()->UGL_GroundTypes()->GroundTypeAt(1)->SetGroundTypeID(2);
  EXPECT_EQ(layer->GetUserClassName(), QStringLiteral("to 4.00m <wl> Sand / Clay"));
}

TEST(UGLSampleLayersTest, SampleLayersCountFromTheSampleTop) {
  auto sample = TV_Vorlix::CreateRoot<TVClass_TestSampleOwner>();
  TVClass_UGL_Layer* layer = sample->LayerData()->UGL_Layers()->AddLayer(1.5);
  EXPECT_TRUE(layer->IsSampleLayer());
  EXPECT_EQ(layer->GetImageIndex(), 210);
  EXPECT_EQ(layer->TopSampleLayer(), 10);
  EXPECT_EQ(layer->BottomSampleLayer(), 11.5);
  EXPECT_EQ(sample->LayerData()->GetUserClassName(), QStringLiteral("Sample 1"));
  layer->SetBottom(2.5);
  TTV_ValidInfo info;
  EXPECT_FALSE(layer->ClassIsValid(layer, info));
  EXPECT_EQ(info.ErrorMessage, QStringLiteral("The selected depth is higher than the length of the sample."));
}

TEST_F(UGLLayersTest, PastingReplacesAWholeLayerAndRefreshesAGroundType) {
  TVClass_UGL_Layer* layer = AddLayer(2, 2);
  TVClass_UGL_Layer* clip = AddLayer(3, 1);
  clip->UGL_SubLayers()->AddSubLayer();
  clip->SetGroundUnit(QStringLiteral("Clip unit"));

  // Only pasting the whole layer changes it.
  for (TClipInsertOption option :
       {TClipInsertOption::tclpo_ReplaceItems, TClipInsertOption::tclpo_AddNewElement})
    layer->ExecutePasteFromClipboard(clip, option);
  EXPECT_EQ(layer->GroundUnit(), QString());
  layer->ExecutePasteFromClipboard(clip, TClipInsertOption::tclpo_PasteClass);
  EXPECT_EQ(layer->GroundUnit(), QStringLiteral("Clip unit"));
  EXPECT_EQ(layer->UGL_SubLayers()->Count(), 1);

  // A layer inside a sample takes no sub-layers along.
  auto sample = TV_Vorlix::CreateRoot<TVClass_TestSampleOwner>();
  TVClass_UGL_Layer* sampleLayer = sample->LayerData()->UGL_Layers()->AddLayer(1);
  sampleLayer->ExecutePasteFromClipboard(clip, TClipInsertOption::tclpo_PasteClass);
  EXPECT_EQ(sampleLayer->GroundUnit(), QStringLiteral("Clip unit"));
  EXPECT_EQ(sampleLayer->UGL_SubLayers()->Count(), 0);

  // A pasted ground type gives a new name and a new text.
  TVClass_UGL_GroundType* groundType = layer->UGL_Description()->MainGroundType();
  groundType->FRuntimeClassNameDescription = QStringLiteral("Sand");
  const qint32 generated = Owner->Generated;
  groundType->ExecutePasteFromClipboard(AddLayer(4, 2)->UGL_Description()->MainGroundType(),
                                        TClipInsertOption::tclpo_PasteClass);
  EXPECT_EQ(groundType->GetUserClassName(), QStringLiteral("Clay"));
  EXPECT_EQ(Owner->Generated, generated + 1);

  TTV_ClipboardInfo info;
  Layers()->GetClipboardInfo(&TVClass_UGL_Layer::StaticClass(), info);
  EXPECT_EQ(info.ItemClassName, QStringLiteral("Layer"));
  layer->UGL_Description()->UGL_GroundTypes()->GetClipboardInfo(
      &TVClass_UGL_GroundType::StaticClass(), info);
  EXPECT_EQ(info.ItemClassName, QStringLiteral("Ground type"));
}

} // namespace
