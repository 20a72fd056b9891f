#include "core/VorlixValidation.h"
#include "schema/dictionaries/TV_UGL_Borehole.h"
#include "schema/dictionaries/TV_UGL_Conf.h"
#include "schema/dictionaries/UGL_REG.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// A standard file "BHTEST" with standard 2 (no description types) and
// standard 5 with the description types A, B and C, registered with the
// program's registry for one test.
class UGLBoreholeTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto conf = TV_Vorlix::CreateRoot<TVClass_UGL_Conf>();
    auto addStandard = [&](quint16 AID, const QString& AName) {
      auto* standard = conf->UGL_Conf_Standards()->AddClassToCollection<TVClass_UGL_Conf_Standard>();
      standard->SetStandardID(AID);
      standard->SetName(AName);
      return standard;
    };
    addStandard(2, QStringLiteral("Soil"))->UGL_Conf_Samples()->SetSampleTypes(QStringLiteral("KP,SP"));
    TVClass_UGL_Conf_Standard* rock = addStandard(5, QStringLiteral("Rock"));
    for (const char* macro : {"A", "B", "C"}) {
      auto* type = rock->UGL_Conf_DescriptionTypes()->AddClassToCollection<TVClass_UGL_Conf_DescriptionType>();
      type->SetDescriptionTypeName(QStringLiteral("Type ") + QLatin1String(macro));
      type->SetDescriptionTypeDataSourceMacro(QLatin1String(macro));
    }
    conf->SaveVorlixClassToFile(Dir.path() + QStringLiteral("/BHTEST.UGL"));
    SystemUGLConfigs().CheckLoadUGL(Dir.path() + u'/', QStringLiteral("BHTEST"));
    ASSERT_NE(SystemUGLConfigs().FindUGL(QStringLiteral("BHTEST")), nullptr);
    Description = TV_Vorlix::CreateRoot<TVClass_UGL_ObjectGroundDescription>();
  }
  void TearDown() override { SystemUGLConfigs().DeleteUGL(QStringLiteral("BHTEST")); }

  TVClass_UGL_Borehole* AddBorehole(quint16 AStandardID, const QString& AMacro) {
    auto* borehole = Description->UGL_Boreholes()->AddBorehole();
    borehole->FSampleGD_Config_Descriptor = QStringLiteral("BHTEST");
    borehole->SetStandardID(AStandardID);
    borehole->SetDescriptionTypeMacro(AMacro);
    return borehole;
  }

  QTemporaryDir Dir;
  std::unique_ptr<TVClass_UGL_ObjectGroundDescription> Description;
};

TEST_F(UGLBoreholeTest, StandardComesFromTheIdOrTheDescriptionType) {
  TVClass_UGL_Borehole* byID = AddBorehole(2, QString());
  TVClass_UGL_Borehole* byType = AddBorehole(2, QStringLiteral("B"));
  TVClass_UGL_Borehole* unknown = AddBorehole(0, QStringLiteral("Z"));
  EXPECT_EQ(byID->UGL_StandardID(), 2);
  EXPECT_EQ(byType->UGL_StandardID(), 5);
  EXPECT_EQ(unknown->UGL_Config_Standard(), nullptr);
  EXPECT_EQ(byID->GetUserClassName(), QStringLiteral("Soil"));
  EXPECT_TRUE(Description->InvalidConfigFile());
  TTV_ValidInfo info;
  EXPECT_FALSE(unknown->ClassIsValid(unknown, info));
  EXPECT_TRUE(info.ErrorMessage.startsWith(QStringLiteral("No valid input standard is selected.")));
  // The layers reach the borehole's standard.
  EXPECT_EQ(byType->LayerData()->UGL_Conf_Standard(), byType->UGL_Config_Standard());
  EXPECT_EQ(Description->UGL_Boreholes()->FindByDescriptionTypeMacro(QStringLiteral("B")), byType);
  EXPECT_EQ(Description->UGL_Boreholes()->FindByDescriptionTypeMacro(QStringLiteral("b")), nullptr);
}

TEST_F(UGLBoreholeTest, FreeDescriptionTypesFollowTheFileOrder) {
  TVClass_UGL_Boreholes* boreholes = Description->UGL_Boreholes();
  const QString descriptor = QStringLiteral("BHTEST");
  EXPECT_EQ(boreholes->GetFirstAvailableDescriptionType(descriptor), QStringLiteral("A"));
  AddBorehole(0, QStringLiteral("a"));
  EXPECT_EQ(boreholes->GetFirstAvailableDescriptionType(descriptor), QStringLiteral("B"));
  AddBorehole(0, QStringLiteral("C"));
  AddBorehole(0, QStringLiteral("B"));
  EXPECT_EQ(boreholes->GetFirstAvailableDescriptionType(descriptor), QString());
  EXPECT_EQ(boreholes->GetFirstAvailableDescriptionType(QStringLiteral("NONE")), QString());
}

TEST_F(UGLBoreholeTest, SamplesKeepTheirInvestigationPartAndFindLayersByDepth) {
  TVClass_UGL_Borehole* borehole = AddBorehole(2, QString());
  TVClass_UGL_Samples* samples = borehole->SampleData()->UGL_Samples();
  auto* sample = samples->AddClassToCollection<TVClass_UGL_Sample>();
  sample->SetINVID(QStringLiteral("PRJ0010001SMP001"));
  sample->SampleTop = 10;
  sample->SampleBottom = 12;
  TVClass_UGL_Layer* first = sample->LayerData()->UGL_Layers()->AddLayer(0.5);
  TVClass_UGL_Layer* second = sample->LayerData()->UGL_Layers()->AddLayer(2);
  EXPECT_TRUE(first->IsSampleLayer());

  TVClass_UGL_SampleData* data = borehole->SampleData();
  const QString invid = QStringLiteral("prj0010001smp001");
  EXPECT_EQ(data->FindLayerByFromDepth(invid, 10.5, true), second);
  EXPECT_EQ(data->FindLayerByFromDepth(invid, 10.2, true), nullptr);
  EXPECT_EQ(data->FindLayerByFromDepth(invid, 10.2, false), first);
  EXPECT_EQ(data->FindLayerByFromDepth(invid, 12, false), nullptr);
  EXPECT_EQ(data->FindLayerByFromDepth(QStringLiteral("OTHER"), 10, false), nullptr);

  Description->UGL_Boreholes()->ChangeSamplesINVID(QStringLiteral("NEWPRJ"), 7);
  EXPECT_EQ(sample->INVID(), QStringLiteral("NEWPRJ0007SMP001"));

  borehole->ClearAllDescriptionsAfterStandardChange();
  EXPECT_EQ(sample->LayerData()->UGL_Layers()->Count(), 0);
}

// The object's sample table as a list; counts the stores it asks for.
class TTestDataObject : public IUGLDataObject {
public:
  std::vector<TUGLSampleEntry> Entries;
  QString AskedTypes;
  QStringList Updated;
  std::vector<TUGLSampleEntry> INVID_PrepareSampleINVIDs(const QString& ASampleTypes) override {
    AskedTypes = ASampleTypes;
    return Entries;
  }
  void MarkTableUpdated(const QString& ATableDescriptor) override { Updated.append(ATableDescriptor); }
};

TEST_F(UGLBoreholeTest, SamplesFollowTheObjectsSampleTable) {
  TVClass_UGL_Borehole* borehole = AddBorehole(2, QString());
  TTestDataObject data;
  Description->DataObject = &data;
  data.Entries = {{QStringLiteral("P1"), QStringLiteral("KP"), QStringLiteral("deep"), 5, 6},
                  {QStringLiteral("P2"), QStringLiteral("SP"), QStringLiteral("top"), 1, 2}};
  Description->VObjectClassData_AfterLoad();
  EXPECT_EQ(data.AskedTypes, QStringLiteral("KP,SP"));
  TVClass_UGL_Samples* samples = borehole->SampleData()->UGL_Samples();
  ASSERT_EQ(samples->Count(), 2);
  EXPECT_EQ(samples->SampleAt(0)->INVID(), QStringLiteral("P2"));
  EXPECT_EQ(samples->SampleAt(1)->SampleName, QStringLiteral("deep"));
  EXPECT_EQ(data.Updated, QStringList{QStringLiteral("BHTEST")});
  samples->SampleAt(1)->LayerData()->UGL_Layers()->AddLayer(1);

  // Nothing changed: nothing to store, layers stay.
  borehole->UGL_PrepareSamples();
  EXPECT_EQ(data.Updated.size(), 1);
  EXPECT_EQ(samples->SampleAt(1)->LayerData()->UGL_Layers()->Count(), 1);

  // P2 left the table: it goes, P1 keeps its layers.
  data.Entries.erase(data.Entries.begin() + 1);
  borehole->UGL_PrepareSamples();
  ASSERT_EQ(samples->Count(), 1);
  EXPECT_EQ(samples->SampleAt(0)->INVID(), QStringLiteral("P1"));
  EXPECT_EQ(samples->SampleAt(0)->LayerData()->UGL_Layers()->Count(), 1);
  EXPECT_EQ(data.Updated.size(), 2);
}

TEST_F(UGLBoreholeTest, SearchAndReplaceChangesTheFirstOccurrencePerText) {
  TVClass_UGL_Borehole* borehole = AddBorehole(2, QString());
  TVClass_UGL_Layer* layer = borehole->LayerData()->UGL_Layers()->AddLayer(2);
  layer->SetDescription(QStringLiteral("Sand, Sand"));
  layer->SetGroundUnit(QStringLiteral("Sand unit"));
  TVClass_UGL_SubLayer* subLayer = layer->UGL_SubLayers()->AddSubLayer();
  subLayer->SetDescription(QStringLiteral("sand lens"));
  auto* sample = borehole->SampleData()->UGL_Samples()->AddClassToCollection<TVClass_UGL_Sample>();
  sample->LayerData()->UGL_Layers()->AddLayer(1)->SetDescription(QStringLiteral("Sand"));

  EXPECT_EQ(borehole->SearchAndReplace(QStringLiteral("geoldesc"), QStringLiteral("Sand"),
                                       QStringLiteral("Gravel")), 2);
  EXPECT_EQ(layer->Description(), QStringLiteral("Gravel, Sand"));
  EXPECT_EQ(subLayer->Description(), QStringLiteral("sand lens"));
  EXPECT_EQ(layer->GroundUnit(), QStringLiteral("Sand unit"));
  EXPECT_EQ(borehole->SearchAndReplace(QStringLiteral("GROUNDUNIT"), QStringLiteral("Sand"),
                                       QStringLiteral("Clay")), 1);
  EXPECT_EQ(layer->GroundUnit(), QStringLiteral("Clay unit"));
  EXPECT_EQ(borehole->SearchAndReplace(QStringLiteral("OTHER"), QStringLiteral("Sand"),
                                       QStringLiteral("Clay")), 0);
}

TEST_F(UGLBoreholeTest, DepthsAreWrittenWithAPointForXml) {
  TVClass_UGL_Borehole* borehole = AddBorehole(2, QString());
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German));
  EXPECT_EQ(borehole->DepthValueToViewString(4.5, false), QStringLiteral("4,50"));
  EXPECT_EQ(borehole->DepthValueToXML(4.5, false), QStringLiteral("4.50"));
  QLocale::setDefault(previous);
  EXPECT_EQ(borehole->UnitSystemSymbol(false, -1), QStringLiteral("m"));
}

} // namespace
