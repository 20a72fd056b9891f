#include "core/VorlixValidation.h"
#include "data/records/TV_Record.h"
#include "measure/TV_ParameterViews.h"
#include "schema/dictionaries/TV_UGL_Borehole.h"
#include "schema/dictionaries/TV_UGL_Conf.h"
#include "schema/dictionaries/UGL_REG.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableStructure.h"
#include "ui/VorlixUIHandler.h"
#include "util/VorlixError.h"

#include "VorlixUnitFixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// A text-only style sheet that writes APrefix and the value of ASelect.
QString Sheet(const QString& APrefix, const QString& ASelect) {
  return QStringLiteral("<xsl:stylesheet version=\"1.0\" "
                        "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                        "<xsl:output method=\"text\"/><xsl:template match=\"/\">") +
         APrefix + QStringLiteral("<xsl:value-of select=\"") + ASelect +
         QStringLiteral("\"/></xsl:template></xsl:stylesheet>");
}

// The standard's own pair writes "APrefix" before the layer's top (main
// layer) or its "At" (sub-layer); named pairs "SHORT" and "Lower" do the same
// with their own prefixes.
void AddStyleSheets(TVClass_UGL_Conf_Standard& AStandard, const QString& APrefix) {
  auto fill = [](TVClass_UGL_Conf_TransStyleSheets* APair, const QString& AName) {
    APair->MainLayerXSL()->SetContent(
        Sheet(AName + QStringLiteral(" main "), QStringLiteral("MAINLAYER/@From")));
    APair->SubLayerXSL()->SetContent(
        Sheet(AName + QStringLiteral(" sub "), QStringLiteral("SUBLAYER/@At")));
  };
  fill(AStandard.UGL_Conf_TransStyleSheets(), APrefix);
  for (const char* macro : {"SHORT", "Lower"}) {
    auto* pair = AStandard.UGL_Conf_ExtendedTransStyleSheets()
                     ->AddClassToCollection<TVClass_UGL_Conf_TransStyleSheets>();
    pair->SetName(QStringLiteral("Pair ") + QLatin1String(macro));
    pair->SetMacroName(QLatin1String(macro));
    fill(pair, APrefix + u' ' + QLatin1String(macro));
  }
}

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
    TVClass_UGL_Conf_Standard* soil = addStandard(2, QStringLiteral("Soil"));
    soil->UGL_Conf_Samples()->SetSampleTypes(QStringLiteral("KP,SP"));
    AddStyleSheets(*soil, QStringLiteral("soil"));
    TVClass_UGL_Conf_Standard* rock = addStandard(5, QStringLiteral("Rock"));
    AddStyleSheets(*rock, QStringLiteral("rock"));
    rock->SetClassLanguage(1);
    for (const auto& [language, macro] : {std::pair{1, "R1"}, {2, "R2"}}) {
      auto* item =
          rock->UGL_Conf_DefaultMacros()->AddClassToCollection<TVClass_UGL_Conf_DefaultMacro>();
      item->SetTranslateLanguage(static_cast<qint16>(language));
      item->SetFullTextMacro(QLatin1String(macro));
    }
    // Type B names the pair "SHORT" and has a borehole-log macro in language 1.
    for (const char* macro : {"A", "B", "C"}) {
      auto* type = rock->UGL_Conf_DescriptionTypes()->AddClassToCollection<TVClass_UGL_Conf_DescriptionType>();
      type->SetDescriptionTypeName(QStringLiteral("Type ") + QLatin1String(macro));
      type->SetDescriptionTypeDataSourceMacro(QLatin1String(macro));
      type->SetTranslateTRC(1);
      if (QLatin1String(macro) == QLatin1String("B")) {
        type->SetDescriptionTypeStylesheetRef(QStringLiteral("SHORT"));
        type->SetBoreholeFullTextMacro(QStringLiteral("BT"));
      }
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

TEST_F(UGLBoreholeTest, DescriptionTypesOfTheBoreholesAsLists) {
  TVClass_UGL_Boreholes* boreholes = Description->UGL_Boreholes();
  TVClass_UGL_Borehole* typeA = AddBorehole(0, QStringLiteral("A"));
  AddBorehole(2, QString());
  AddBorehole(0, QStringLiteral("C"));
  QStringList list;
  boreholes->GetDescriptionTypesAsList(QStringLiteral("LOCGEOL"), list);
  EXPECT_EQ(list, (QStringList{"Rock Type A [LOCGEOL:A]", "Rock Type C [LOCGEOL:C]"}));
  list.clear();
  boreholes->GetDescriptionTypesAsListSamples(list, QStringLiteral("KP"));
  EXPECT_EQ(list,
            (QStringList{"98\tKP Rock Type A [->SMPREP:A]", "98\tKP Rock Type C [->SMPREP:C]"}));

  list = QStringList{"Rock Type A", "rock type c", "Rock Type C", "Rock Type B"};
  typeA->RemoveExistingDescriptionTypesFromList(list);
  EXPECT_EQ(list, (QStringList{"Rock Type A", "Rock Type C", "Rock Type B"}));
}

TEST_F(UGLBoreholeTest, ClassXMLOfASingleBoreholeIsAddedAsOne) {
  TVClass_UGL_Borehole* source = AddBorehole(0, QStringLiteral("B"));
  source->LayerData()->UGL_Layers()->AddLayer(2.5);
  const QByteArray single = source->SaveToClassXMLString().toUtf8();
  const QByteArray whole = Description->SaveToClassXMLString().toUtf8();

  auto loaded = TV_Vorlix::CreateRoot<TVClass_UGL_ObjectGroundDescription>();
  TVorlixStream singleStream(single);
  loaded->LoadFromClassXMLStream(singleStream);
  TVorlixStream wholeStream(whole);
  loaded->LoadFromClassXMLStream(wholeStream);
  // The whole description replaced what the single borehole added.
  ASSERT_EQ(loaded->UGL_Boreholes()->Count(), 1);

  auto fromSingle = TV_Vorlix::CreateRoot<TVClass_UGL_ObjectGroundDescription>();
  TVorlixStream again(single);
  fromSingle->LoadFromClassXMLStream(again);
  ASSERT_EQ(fromSingle->UGL_Boreholes()->Count(), 1);
  TVClass_UGL_Borehole* copy = fromSingle->UGL_Boreholes()->BoreholeAt(0);
  EXPECT_EQ(copy->DescriptionTypeMacro(), QStringLiteral("B"));
  EXPECT_EQ(copy->LayerData()->UGL_Layers()->LayerAt(0)->Bottom(), 2.5);

  TVorlixStream other(QByteArrayLiteral("<TVClass_UGL_Layer/>"));
  EXPECT_THROW(fromSingle->LoadFromClassXMLStream(other), EVorlixError);
  EXPECT_EQ(fromSingle->UGL_Boreholes()->Count(), 1);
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

// --- Layer texts --------------------------------------------------------------------

TEST_F(UGLBoreholeTest, LayerTextsComeFromThePairOfTheStandardTheUserOrTheDescriptionType) {
  TVClass_UGL_Borehole* soil = AddBorehole(2, QString());
  TVClass_UGL_Layer* layer = soil->LayerData()->UGL_Layers()->AddLayer(2);
  TVClass_UGL_SubLayer* subLayer = layer->UGL_SubLayers()->AddSubLayer();
  subLayer->SetTop(1.5);
  TVClass_UGL_Conf* conf = soil->UGL_Config();
  auto texts = [&] { return QStringList{layer->Description(), subLayer->Description()}; };

  soil->GenerateDescriptionComplete(false);
  EXPECT_EQ(texts(), (QStringList{"soil main 0.00", "soil sub 1.50"}));
  EXPECT_EQ(layer->UGL_LayerStreamGUID(), conf->VersionHistory()->StreamGUID());
  EXPECT_EQ(subLayer->UGL_SubLayerStreamGUID(), conf->VersionHistory()->StreamGUID());

  // The user's choice is found in upper case; a pair whose macro has lower-case
  // letters never is, and the default selects the standard's own pair.
  struct TCase {
    const char* Choice;
    QStringList Expected;
  };
  for (const TCase& c : {TCase{"2=short", {"soil SHORT main 0.00", "soil SHORT sub 1.50"}},
                         TCase{"2=Lower", {"soil main 0.00", "soil sub 1.50"}},
                         TCase{"2=$GEOLDESC$", {"soil main 0.00", "soil sub 1.50"}},
                         TCase{"5=SHORT", {"soil main 0.00", "soil sub 1.50"}}}) {
    conf->UserTranslationStyles = QStringList{QLatin1String(c.Choice)};
    soil->GenerateDescriptionComplete(false);
    EXPECT_EQ(texts(), c.Expected) << c.Choice;
  }

  // A description type's style reference wins over the user's choice.
  TVClass_UGL_Borehole* rock = AddBorehole(0, QStringLiteral("B"));
  TVClass_UGL_Layer* rockLayer = rock->LayerData()->UGL_Layers()->AddLayer(3);
  conf->UserTranslationStyles = QStringList{QStringLiteral("5=$GEOLDESC$")};
  rockLayer->GenerateDescription();
  EXPECT_EQ(rockLayer->Description(), QStringLiteral("rock SHORT main 0.00"));
  conf->UserTranslationStyles.clear();
}

TEST_F(UGLBoreholeTest, CompleteGenerationKeepsUserTextsUnlessAskedAndCoversSamples) {
  TVClass_UGL_Borehole* borehole = AddBorehole(2, QString());
  TVClass_UGL_Layer* generated = borehole->LayerData()->UGL_Layers()->AddLayer(1);
  TVClass_UGL_Layer* written = borehole->LayerData()->UGL_Layers()->AddLayer(2);
  written->SetDescription(QStringLiteral("my own words"));
  written->SetUserDefinedDescription(true);
  auto* sample = borehole->SampleData()->UGL_Samples()->AddClassToCollection<TVClass_UGL_Sample>();
  sample->SampleTop = 10;
  TVClass_UGL_Layer* sampleLayer = sample->LayerData()->UGL_Layers()->AddLayer(0.5);

  borehole->GenerateDescriptionComplete(false);
  EXPECT_EQ(generated->Description(), QStringLiteral("soil main 0.00"));
  EXPECT_EQ(written->Description(), QStringLiteral("my own words"));
  EXPECT_TRUE(written->UserDefinedDescription());
  EXPECT_EQ(sampleLayer->Description(), QStringLiteral("soil main 10.00"));

  Description->UGL_Boreholes()->GenerateDescriptionComplete(true);
  EXPECT_EQ(written->Description(), QStringLiteral("soil main 1.00"));
  EXPECT_FALSE(written->UserDefinedDescription());
}

TEST_F(UGLBoreholeTest, BrokenStyleSheetNamesTheStandardAndKeepsTheText) {
  TVClass_UGL_Borehole* borehole = AddBorehole(2, QString());
  TVClass_UGL_Layer* layer = borehole->LayerData()->UGL_Layers()->AddLayer(1);
  layer->SetDescription(QStringLiteral("before"));
  layer->SetUserDefinedDescription(true);
  borehole->UGL_Config_Standard()->UGL_Conf_TransStyleSheets()->MainLayerXSL()->SetContent(
      QStringLiteral("<xsl:stylesheet version=\"1.0\""));
  try {
    layer->GenerateDescription();
    FAIL() << "a broken style sheet must raise";
  } catch (const EVorlixError& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral(
        "The stylesheet \r\n\r\nCoding standard: Soil\r\nStylesheet:  ()\r\nMain-layer\r\n\r\n "
        "has produced the following error:")))
        << e.Message().toStdString();
  }
  EXPECT_EQ(layer->Description(), QStringLiteral("before"));
  EXPECT_TRUE(layer->UserDefinedDescription());
}

TEST_F(UGLBoreholeTest, NamedPairsFillTheirFieldsWithTheMainLayerSheet) {
  TVClass_UGL_Borehole* borehole = AddBorehole(2, QString());
  TVClass_UGL_Layer* layer = borehole->LayerData()->UGL_Layers()->AddLayer(2);
  TVClass_UGL_SubLayer* subLayer = layer->UGL_SubLayers()->AddSubLayer();
  auto fields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  fields->AddDoubleFieldDef(QStringLiteral("DEPTHTO"), QStringLiteral("Depth"));
  borehole->UGL_Config_Standard()->AddSpecialTranslationStyleFields(*fields);
  qint32 shortIndex = -1, lowerIndex = -1;
  ASSERT_NE(fields->FindFieldDef(QStringLiteral("SHORT"), shortIndex), nullptr);
  ASSERT_NE(fields->FindFieldDef(QStringLiteral("Lower"), lowerIndex), nullptr);

  TVorlixValueRecord record;
  borehole->TranslateSpecialStyles(layer, *fields, record);
  EXPECT_EQ(record.GetValue(shortIndex), QStringLiteral("soil SHORT main 0.00"));
  EXPECT_EQ(record.GetValue(lowerIndex), QStringLiteral("soil Lower main 0.00"));
  // A sub-layer goes through the main-layer sheet too, which finds no MAINLAYER.
  TVorlixValueRecord subRecord;
  borehole->TranslateSpecialStyles(subLayer, *fields, subRecord);
  EXPECT_EQ(subRecord.GetValue(shortIndex), QStringLiteral("soil SHORT main "));
  EXPECT_EQ(borehole->FindSpecialTranslationStyle(QStringLiteral("lower")), nullptr);
}

TEST_F(UGLBoreholeTest, DefaultMacroPrefersTheDescriptionTypeInItsLanguage) {
  const QString fallback = QStringLiteral("$GEOLDESC$\\\u00A7\\$GEOLDESC$\u00A7");
  TVClass_UGL_Borehole* typeB = AddBorehole(0, QStringLiteral("B"));
  TVClass_UGL_Borehole* typeC = AddBorehole(0, QStringLiteral("C"));
  TVClass_UGL_Borehole* soil = AddBorehole(2, QString());
  TVClass_UGL_Borehole* none = AddBorehole(0, QStringLiteral("Z"));
  struct TCase {
    TVClass_UGL_Borehole* Borehole;
    qint32 Language;
    QString Expected;
  };
  for (const TCase& c :
       {TCase{typeB, 1, QStringLiteral("BT")}, TCase{typeB, 2, QStringLiteral("R2")},
        TCase{typeB, 3, QStringLiteral("BT")}, TCase{typeC, 1, fallback},
        TCase{typeC, 0, QStringLiteral("R1")}, TCase{soil, 0, fallback}, TCase{none, 1, fallback}})
    EXPECT_EQ(c.Borehole->GetDefaultMacro(c.Language, 0), c.Expected)
        << c.Borehole->DescriptionTypeMacro().toStdString() << ' ' << c.Language;
}

// --- Duplication and clipboard -------------------------------------------------------

class TDuplicateChoiceScope {
public:
  explicit TDuplicateChoiceScope(TVorlixUIHandler::TUIOnDuplicateUGL_Borhole AChoice) {
    VorlixUIHandler().UIOnDuplicateUGL_Borhole = std::move(AChoice);
  }
  ~TDuplicateChoiceScope() { VorlixUIHandler().UIOnDuplicateUGL_Borhole = nullptr; }
  TDuplicateChoiceScope(const TDuplicateChoiceScope&) = delete;
  TDuplicateChoiceScope& operator=(const TDuplicateChoiceScope&) = delete;
};

TEST_F(UGLBoreholeTest, DuplicationAsksForAFreeDescriptionTypeAndRenewsTheCopy) {
  TVClass_UGL_Boreholes* boreholes = Description->UGL_Boreholes();
  TVClass_UGL_Borehole* source = AddBorehole(0, QStringLiteral("A"));
  AddBorehole(0, QStringLiteral("b"));
  TVClass_UGL_Layer* layer = source->LayerData()->UGL_Layers()->AddLayer(2);
  TVClass_UGL_Borehole* unknown = AddBorehole(0, QStringLiteral("Z"));

  // Without a user interface nothing is duplicated.
  EXPECT_FALSE(boreholes->BeforeUserDuplicateCollectionItem(source));

  QString askedName;
  QStringList offered;
  bool answer = false;
  TDuplicateChoiceScope scope(
      [&](const QString& AName, const QStringList& AOffered, QString& AChoice) {
        askedName = AName;
        offered = AOffered;
        AChoice = QStringLiteral("C");
        return answer;
      });
  EXPECT_FALSE(boreholes->BeforeUserDuplicateCollectionItem(source));
  EXPECT_EQ(askedName, QStringLiteral("Rock Type A"));
  EXPECT_EQ(offered, QStringList{QStringLiteral("Rock Type C [C]")});
  EXPECT_TRUE(source->FDuplicateDescriptionType.isEmpty());
  askedName.clear();
  EXPECT_FALSE(boreholes->BeforeUserDuplicateCollectionItem(unknown));
  EXPECT_TRUE(askedName.isEmpty());

  answer = true;
  ASSERT_TRUE(boreholes->BeforeUserDuplicateCollectionItem(source));
  EXPECT_EQ(source->FDuplicateDescriptionType, QStringLiteral("C"));
  TVClass_UGL_Borehole* copy = AddBorehole(0, QString());
  copy->AssignClass(source);
  copy->FSampleGD_Config_Descriptor = QStringLiteral("BHTEST");
  copy->AfterUserDuplicateCollectionItem(source);
  EXPECT_EQ(copy->DescriptionTypeMacro(), QStringLiteral("C"));
  TVClass_UGL_Layer* copiedLayer = copy->LayerData()->UGL_Layers()->LayerAt(0);
  ASSERT_NE(copiedLayer, nullptr);
  EXPECT_NE(copiedLayer->UGL_LayerGUID(), layer->UGL_LayerGUID());
  EXPECT_EQ(copiedLayer->Description(), QStringLiteral("rock main 0.00"));
}

TEST_F(UGLBoreholeTest, BoreholesAreOnlyAddedWhileThereIsRoom) {
  const auto clipboardOf = [](const TV_Vorlix& AObject) {
    TTV_ClipboardInfo info;
    AObject.GetClipboardInfo(&TVClass_UGL_Borehole::StaticClass(), info);
    return info.ClipboardInfo;
  };
  const TClipInsertOptions addOnly{TClipInsertOption::tclpo_AddNewElement};
  // Outside a table the file is unknown, so one borehole is the maximum.
  EXPECT_EQ(clipboardOf(*Description->UGL_Boreholes()), addOnly);
  EXPECT_EQ(clipboardOf(*Description), addOnly);
  TVClass_UGL_Borehole* borehole = AddBorehole(2, QString());
  EXPECT_EQ(clipboardOf(*Description->UGL_Boreholes()), TClipInsertOptions());
  EXPECT_EQ(clipboardOf(*Description), TClipInsertOptions());
  auto* sample = borehole->SampleData()->UGL_Samples()->AddClassToCollection<TVClass_UGL_Sample>();
  for (const TV_Vorlix* object :
       {static_cast<const TV_Vorlix*>(borehole),
        static_cast<const TV_Vorlix*>(borehole->SampleData()->UGL_Samples()),
        static_cast<const TV_Vorlix*>(sample)})
    EXPECT_EQ(clipboardOf(*object), TClipInsertOptions())
        << object->GetUserClassName().toStdString();
}

// --- Depth units ----------------------------------------------------------------------

// The object type's core structure "BHTEST" with depths in metres shown in
// feet (one decimal) in US units, and sample lengths in centimetres shown
// in inches (two decimals).
class UGLBoreholeUnitsTest : public UGLBoreholeTest {
protected:
  void SetUp() override {
    UGLBoreholeTest::SetUp();
    Definitions = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
    Structure = Definitions->AddCoreTableStructure(QStringLiteral("BHTEST"));
    AddField(QStringLiteral("DEPTHTO"), QStringLiteral("m"), QStringLiteral("ft"),
             QStringLiteral("10.1"));
    UnitSystemUsers().ObjectTypeDefinitions = Definitions.get();
  }
  void TearDown() override {
    UnitSystemUsers().ObjectTypeDefinitions = nullptr;
    UGLBoreholeTest::TearDown();
  }
  void AddField(const QString& AName, const QString& AUnit, const QString& AUSUnit,
                const QString& AUSFormat) {
    TVClass_FieldDef* field = Structure->GetFieldDefs()->AddDoubleFieldDef(AName, AName);
    field->SetField_Unit(AUnit);
    field->SetField_FmtText(QStringLiteral("10.2"));
    field->Field_ParameterViews()->AddView(AUSUnit, AUSFormat, US);
  }

  const QString US = USCustomaryUnitSystemGUID.toString();
  TUnitSystemScope Units;
  std::unique_ptr<TVClass_ObjectTypeDefinitions> Definitions;
  TVClass_TableStructure* Structure = nullptr;
};

TEST_F(UGLBoreholeUnitsTest, DepthsAreShownInTheBoreholesUnitSystem) {
  TVClass_UGL_Borehole* borehole = AddBorehole(2, QString());
  EXPECT_EQ(borehole->DepthValueToViewString(3.048, false), QStringLiteral("3.05"));
  borehole->FCurrentUnitSystem = US;
  EXPECT_EQ(borehole->DepthValueToXML(3.048, false), QStringLiteral("10.0"));
  EXPECT_NEAR(borehole->DepthValueFromView(10, false), 3.048, 1e-9);
  EXPECT_EQ(borehole->UnitSystemSymbol(false, -1), QStringLiteral("ft"));
  // Without a sample-length field, sample depths stay as stored under the depth's symbol.
  EXPECT_EQ(borehole->DepthValueToXML(0.0254, true), QStringLiteral("0.03"));
  EXPECT_DOUBLE_EQ(borehole->DepthValueFromView(0.0254, true), 0.0254);
  EXPECT_EQ(borehole->UnitSystemSymbol(true, 1), QStringLiteral("ft"));

  AddField(QStringLiteral("SMPLENGTH"), QStringLiteral("cm"), QStringLiteral("in"),
           QStringLiteral("10.3"));
  EXPECT_EQ(borehole->DepthValueToXML(0.0254, true), QStringLiteral("1.000"));
  EXPECT_NEAR(borehole->DepthValueFromView(1, true), 0.0254, 1e-9);
  EXPECT_EQ(borehole->UnitSystemSymbol(true, 1), QStringLiteral("in"));
  EXPECT_EQ(borehole->DepthValueDisplayDecimals(true), 3);

  // Another table's borehole knows no depth field.
  borehole->FSampleGD_Config_Descriptor = QStringLiteral("OTHER");
  EXPECT_EQ(borehole->DepthValueToXML(3.048, false), QStringLiteral("3.05"));
  EXPECT_EQ(borehole->UnitSystemSymbol(false, -1), QStringLiteral("m"));
}

TEST_F(UGLBoreholeUnitsTest, ConvertingReplacesEveryStoredDepth) {
  TVClass_UGL_Borehole* borehole = AddBorehole(2, QString());
  EXPECT_TRUE(borehole->UIUnitSystemSI());
  TVClass_UGL_Layer* layer = borehole->LayerData()->UGL_Layers()->AddLayer(3.048);
  TVClass_UGL_SubLayer* subLayer = layer->UGL_SubLayers()->AddSubLayer();
  subLayer->SetTop(0.3048);
  subLayer->SetBottom(0.6096);
  auto* sample = borehole->SampleData()->UGL_Samples()->AddClassToCollection<TVClass_UGL_Sample>();
  sample->SampleTop = 30.48;
  sample->SampleBottom = 60.96;
  TVClass_UGL_Layer* sampleLayer = sample->LayerData()->UGL_Layers()->AddLayer(1.524);

  Description->UGL_Boreholes()->UNITS_UnitSystemConvert(US);
  EXPECT_EQ(borehole->FCurrentUnitSystem, US);
  EXPECT_NEAR(layer->Bottom(), 10, 1e-9);
  EXPECT_NEAR(subLayer->Top(), 1, 1e-9);
  EXPECT_NEAR(subLayer->Bottom(), 2, 1e-9);
  EXPECT_NEAR(sample->SampleTop, 100, 1e-9);
  EXPECT_NEAR(sample->SampleBottom, 200, 1e-9);
  EXPECT_NEAR(sampleLayer->Bottom(), 5, 1e-9);

  // Database units need no conversion: the numbers stay.
  borehole->UNITS_UnitSystemConvert(QString());
  EXPECT_NEAR(layer->Bottom(), 10, 1e-9);

  const QString previous = CurrentUnitSystem();
  SetCurrentUnitSystem(US);
  EXPECT_FALSE(borehole->UIUnitSystemSI());
  SetCurrentUnitSystem(previous);
}

} // namespace
