#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixStringTables.h"
#include "schema/dictionaries/TV_UGL_Borehole.h"
#include "schema/dictionaries/TV_UGL_Conf.h"
#include "schema/dictionaries/TV_UGL_LayerXML.h"
#include "schema/dictionaries/UGL_REG.h"

#include "UGLTestSupport.h"

#include <gtest/gtest.h>

#include <libxml/tree.h>

#include <QLocale>
#include <QTemporaryDir>

namespace {

constexpr quint16 German = 1;
constexpr quint16 Portuguese = 8;
constexpr quint16 Russian = 22;

// A code text of another language with its grammar.
void AddGrammarText(TVClass_Dictionary& ADictionary, const QString& ACode, quint16 ALanguage,
                    const QString& ALong, TCWB_GrammatikType AType, bool AUseGrammar) {
  TVClass_DictionaryCode* code = ADictionary.Codes()->SEARCH_SearchCode(ACode, false);
  TVClass_DictionaryCodeDef* definition = code->CodeDefs()->LanguageCodeDefNeeded(ALanguage);
  definition->SetLong(ALong);
  definition->Grammar()->SetGrammarType(AType);
  definition->Grammar()->SetUseGrammar(AUseGrammar);
}

// Standard 3 of the file "XMLTEST": ground type 1 "Sand" (code S) links the
// coded properties 7 (noun) and 8 (adjective), then 9 (free text); ground
// type 2 links 9 before 7. The dictionary S3PETRO knows "+" transitions and
// Russian and Portuguese texts with grammar for T (feminine noun), G
// (masculine noun) and u (masculine adjective that agrees).
class UGLLayerXMLTest : public ::testing::Test {
protected:
  void SetUp() override {
    TVClass_Dictionary& petro = AddPetro(Dictionaries, QStringLiteral(",()-+"));
    AddDictionaryParam(petro, QStringLiteral("$TRMINUS"), QStringLiteral("bis"));
    AddDictionaryParam(petro, QStringLiteral("$TRPLUS"), QStringLiteral("und"));
    petro.Params()
        ->FindParam(QStringLiteral("$TRPLUS"))
        ->ParamDefs()
        ->LanguageParamDefNeeded(Russian)
        ->SetContent(QStringLiteral("и синий"));
    AddGrammarText(petro, QStringLiteral("T"), Russian, QStringLiteral("глина"),
                   TCWB_GrammatikType::gcgrat_frau, false);
    AddGrammarText(petro, QStringLiteral("G"), Russian, QStringLiteral("гравий"),
                   TCWB_GrammatikType::gcgrat_man, false);
    AddGrammarText(petro, QStringLiteral("u"), Russian, QStringLiteral("пылеватый"),
                   TCWB_GrammatikType::gcgrat_man, true);
    AddGrammarText(petro, QStringLiteral("T"), Portuguese, QStringLiteral("argila"),
                   TCWB_GrammatikType::gcgrat_frau, false);
    AddGrammarText(petro, QStringLiteral("u"), Portuguese, QStringLiteral("siltoso"),
                   TCWB_GrammatikType::gcgrat_man, true);

    auto conf = TV_Vorlix::CreateRoot<TVClass_UGL_Conf>();
    auto* standard = conf->UGL_Conf_Standards()->AddClassToCollection<TVClass_UGL_Conf_Standard>();
    standard->SetStandardID(3);
    standard->SetName(QStringLiteral("Soil"));
    standard->SetInterbeddedDictionary(QStringLiteral("INTERB"));
    for (const auto& [id, name, dictionary] :
         {std::tuple{7, "Main", "S3PETRO"}, {8, "Admixture", "S3PETRO"}, {9, "Remark", ""}}) {
      auto* property =
          standard->UGL_Conf_Properties()->AddClassToCollection<TVClass_UGL_Conf_Property>();
      property->SetPropertyID(static_cast<quint16>(id));
      property->Name_LocalizeStrings()->SetString(TResourceLanguage::vstr_english,
                                                  QLatin1String(name));
      property->SetDictionary(QLatin1String(dictionary));
    }
    auto addGroundType = [&](quint16 AID, const QString& ACode, const QString& AName,
                             std::initializer_list<quint16> ALinks) {
      auto* groundType =
          standard->UGL_Conf_GroundTypes()->AddClassToCollection<TVClass_UGL_Conf_GroundType>();
      groundType->SetGroundTypeID(AID);
      groundType->SetCode(ACode);
      groundType->SetName(AName);
      for (quint16 link : ALinks)
        groundType->UGL_Conf_PropertyLinks()
            ->AddClassToCollection<TVClass_UGL_Conf_PropertyLink>()
            ->SetPropertyID(link);
    };
    addGroundType(1, QStringLiteral("S"), QStringLiteral("Sand"), {7, 8, 9});
    addGroundType(2, QStringLiteral("R"), QStringLiteral("Rest"), {9, 7});
    conf->SaveVorlixClassToFile(Dir.path() + QStringLiteral("/XMLTEST.UGL"));
    SystemUGLConfigs().CheckLoadUGL(Dir.path() + u'/', QStringLiteral("XMLTEST"));
    ASSERT_NE(SystemUGLConfigs().FindUGL(QStringLiteral("XMLTEST")), nullptr);

    Description = TV_Vorlix::CreateRoot<TVClass_UGL_ObjectGroundDescription>();
    Borehole = Description->UGL_Boreholes()->AddBorehole();
    Borehole->FSampleGD_Config_Descriptor = QStringLiteral("XMLTEST");
    Borehole->SetStandardID(3);
  }
  void TearDown() override { SystemUGLConfigs().DeleteUGL(QStringLiteral("XMLTEST")); }

  // A ground type of the description with the given property values.
  static TVClass_UGL_GroundType*
  AddGroundType(TVClass_UGL_Description* ADescription, quint16 AID,
                std::initializer_list<std::pair<quint16, const char16_t*>> AValues) {
    TVClass_UGL_GroundType* groundType = ADescription->UGL_GroundTypes()->AddGroundType(AID);
    for (const auto& [id, value] : AValues) {
      TVClass_UGL_Property* property = groundType->UGL_Properties()->FindProperty(id);
      if (!property) property = groundType->UGL_Properties()->AddProperty(id);
      property->SetPropValue(QString::fromUtf16(value));
    }
    return groundType;
  }

  // The XML of a layer or sub-layer as text.
  template <class T> static QString XML(T& ALayer, qint32 ATranslateTRC) {
    xmlDoc* document = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    ALayer.UGLXML(reinterpret_cast<xmlNode*>(document), ATranslateTRC);
    xmlBuffer* buffer = xmlBufferCreate();
    xmlNodeDump(buffer, document, xmlDocGetRootElement(document), 0, 0);
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
    xmlBufferFree(buffer);
    xmlFreeDoc(document);
    // The serializer writes characters beyond ASCII as references; read them back.
    static const QRegularExpression reference(QStringLiteral("&#x([0-9A-F]+);"));
    QRegularExpressionMatch match;
    while ((match = reference.match(text)).hasMatch())
      text.replace(match.capturedStart(), match.capturedLength(),
                   QChar(static_cast<char16_t>(match.captured(1).toUInt(nullptr, 16))));
    return text;
  }

  TVClass_UGL_Layer* AddLayer(double ABottom) {
    TVClass_UGL_Layer* layer = Borehole->LayerData()->UGL_Layers()->AddLayer(ABottom);
    layer->UGL_Description()->UGL_GroundTypes()->FreeAll();
    return layer;
  }

  // The "Value" of every CONTENT element, in document order.
  static QStringList ContentValues(const QString& AXML) {
    QStringList values;
    static const QRegularExpression content(QStringLiteral("<CONTENT [^>]*Value=\"([^\"]*)\""));
    for (const QRegularExpressionMatch& match : content.globalMatch(AXML))
      values.append(match.captured(1));
    return values;
  }

  TTestDictionaries Dictionaries;
  TTestDictionaryAccess Access{Dictionaries};
  QTemporaryDir Dir;
  std::unique_ptr<TVClass_UGL_ObjectGroundDescription> Description;
  TVClass_UGL_Borehole* Borehole = nullptr;
};

TEST_F(UGLLayerXMLTest, MainLayerHoldsDepthsInterbeddingGroundTypesAndProperties) {
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  AddLayer(2);
  TVClass_UGL_Layer* layer = AddLayer(4.5);
  layer->UGL_Description()->SetInterbeddedCode(QStringLiteral("w"));
  // Links decide the order, not the order of the property objects; an empty
  // value gives a property without children; an unknown ground type nothing.
  AddGroundType(layer->UGL_Description(), 2, {{7, u""}, {9, u"a < b & c"}});
  AddGroundType(layer->UGL_Description(), 99, {{7, u"fS"}});
  const QString xml = XML(*layer, German);
  QLocale::setDefault(previous);
  EXPECT_EQ(xml, QStringLiteral(
                     "<MAINLAYER From=\"2.00\" To=\"4.50\" Unit=\"m\">"
                     "<INTERBEDDING Code=\"w\" Value=\"&lt;w&gt;\">"
                     "<GROUNDTYPE ID=\"2\" Code=\"R\" Name=\"Rest\">"
                     "<PROPERTY ID=\"9\" Name=\"Remark\">"
                     "<CONTENT Type=\"Property\" Code=\"\" Value=\"a &lt; b &amp; c\"/></PROPERTY>"
                     "<PROPERTY ID=\"7\" Name=\"Main\"/>"
                     "</GROUNDTYPE></INTERBEDDING></MAINLAYER>"));
}

TEST_F(UGLLayerXMLTest, SubLayersAndSampleLayersGiveTheirOwnDepths) {
  TVClass_UGL_Layer* layer = AddLayer(4);
  struct TCase {
    bool At, TopDefined, BottomDefined;
    const char* Attributes;
  };
  for (const TCase& c :
       {TCase{true, true, false, " At=\"1.25\" Unit=\"m\""},
        TCase{false, true, true, " From=\"1.25\" To=\"3.00\" Unit=\"m\""},
        TCase{false, false, true, " To=\"3.00\" Unit=\"m\""}, TCase{false, false, false, ""}}) {
    TVClass_UGL_SubLayer* subLayer = layer->UGL_SubLayers()->AddSubLayer();
    subLayer->SetAtDefined(c.At);
    subLayer->SetTop(1.25);
    subLayer->SetTopDefined(c.TopDefined);
    subLayer->SetBottom(3);
    subLayer->SetBottomDefined(c.BottomDefined);
    EXPECT_EQ(XML(*subLayer, German), QStringLiteral("<SUBLAYER") + QLatin1String(c.Attributes) +
                                          QStringLiteral("><INTERBEDDING Code=\"no\" "
                                                         "Value=\"&lt;no&gt;\"/></SUBLAYER>"));
  }
  // The main layer lists its sub-layers after its own interbedding.
  EXPECT_EQ(XML(*layer, German).count(QStringLiteral("<SUBLAYER")), 4);

  auto* sample = Borehole->SampleData()->UGL_Samples()->AddClassToCollection<TVClass_UGL_Sample>();
  sample->SampleTop = 10;
  sample->SampleBottom = 12;
  sample->LayerData()->UGL_Layers()->AddLayer(0.5);
  TVClass_UGL_Layer* sampleLayer = sample->LayerData()->UGL_Layers()->AddLayer(1);
  EXPECT_TRUE(XML(*sampleLayer, German)
                  .startsWith(QStringLiteral("<MAINLAYER From=\"10.50\" To=\"11.00\" Unit=\"m\" "
                                             "Offset_From=\"0.50\" Offset_To=\"1.00\" "
                                             "Offset_Unit=\"m\">")));

  // Without a borehole there is nothing to say about the layer.
  auto loose = TV_Vorlix::CreateRoot<TVClass_UGL_Layer>();
  EXPECT_EQ(XML(*loose, German), QStringLiteral("<MAINLAYER/>"));
}

TEST_F(UGLLayerXMLTest, CodeStringsBecomeContentTransitionAndAttributeElements) {
  TVClass_UGL_Layer* layer = AddLayer(1);
  TVClass_UGL_GroundType* groundType = AddGroundType(layer->UGL_Description(), 1, {{7, u""}});
  TVClass_UGL_Property* property = groundType->UGL_Properties()->FindProperty(7);
  struct TCase {
    const char16_t* Code;
    const char* Children;
  };
  for (const TCase& c : {
           TCase{u"fS,mS", "<CONTENT Type=\"Haupt\" Code=\"fS\" Value=\"Feinsand\"/>"
                           "<CONTENT Type=\"Haupt\" Code=\"mS\" Value=\"Mittelsand\"/>"},
           TCase{u"fS-mS", "<TRANSITION Code=\"-\" Value=\"bis\">"
                           "<CONTENT Type=\"Haupt\" Code=\"fS\" Value=\"Feinsand\"/>"
                           "<CONTENT Type=\"Haupt\" Code=\"mS\" Value=\"Mittelsand\"/>"
                           "</TRANSITION>"},
           TCase{u"fS+mS", "<TRANSITION Code=\"+\" Value=\"und\">"
                           "<CONTENT Type=\"Haupt\" Code=\"fS\" Value=\"Feinsand\"/>"
                           "<CONTENT Type=\"Haupt\" Code=\"mS\" Value=\"Mittelsand\"/>"
                           "</TRANSITION>"},
           TCase{u"gS(u)", "<CONTENT Type=\"Haupt\" Code=\"gS\" Value=\"Grobsand\">"
                           "<ATTRIBUTES><CONTENT Type=\"Neben\" Code=\"u\" Value=\"schluffig\"/>"
                           "</ATTRIBUTES></CONTENT>"},
           // A code the dictionary lacks stands for itself, without a type.
           TCase{u"zz", "<CONTENT Code=\"zz\" Value=\"zz\"/>"},
       }) {
    property->SetPropValue(QString::fromUtf16(c.Code));
    const QString xml = XML(*layer, German);
    const QString expected = QStringLiteral("<PROPERTY ID=\"7\" Name=\"Main\">") +
                             QLatin1String(c.Children) + QStringLiteral("</PROPERTY>");
    EXPECT_TRUE(xml.contains(expected)) << xml.toStdString();
  }
}

TEST_F(UGLLayerXMLTest, AdjectivesAgreeWithTheNounOfTheFirstProperty) {
  TVClass_UGL_Layer* layer = AddLayer(1);
  TVClass_UGL_GroundType* groundType =
      AddGroundType(layer->UGL_Description(), 1, {{7, u"T"}, {8, u"u"}});
  struct TCase {
    quint16 Language;
    const char16_t* Noun;
    QStringList Values;
  };
  for (const TCase& c : {
           TCase{Russian, u"T", {QStringLiteral("глина"), QStringLiteral("пылеватая")}},
           TCase{Russian, u"G", {QStringLiteral("гравий"), QStringLiteral("пылеватый")}},
           TCase{Portuguese, u"T", {QStringLiteral("argila"), QStringLiteral("siltosa")}},
           TCase{German, u"T", {QStringLiteral("Ton"), QStringLiteral("schluffig")}},
           // Without a noun in the first property nothing is inflected.
           TCase{Russian, u"", {QStringLiteral("пылеватый")}},
       }) {
    groundType->UGL_Properties()->FindProperty(7)->SetPropValue(QString::fromUtf16(c.Noun));
    EXPECT_EQ(ContentValues(XML(*layer, c.Language)), c.Values) << c.Language;
  }

  // Within one property the noun decides as well, also for a "+" transition.
  groundType->UGL_Properties()->FindProperty(7)->SetPropValue(QStringLiteral("T,u+u"));
  groundType->UGL_Properties()->FindProperty(8)->SetPropValue(QString());
  const QString xml = XML(*layer, Russian);
  EXPECT_TRUE(xml.contains(QStringLiteral("<TRANSITION Code=\"+\" Value=\"и синая\">")))
      << xml.toStdString();
  EXPECT_EQ(ContentValues(xml), (QStringList{QStringLiteral("глина"), QStringLiteral("пылеватая"),
                                             QStringLiteral("пылеватая")}));
}

TEST_F(UGLLayerXMLTest, SubLayerWithoutNounAgreesWithItsMainLayerOnceThatWasWritten) {
  TVClass_UGL_Layer* layer = AddLayer(1);
  AddGroundType(layer->UGL_Description(), 1, {{7, u"T"}});
  TVClass_UGL_SubLayer* subLayer = layer->UGL_SubLayers()->AddSubLayer();
  subLayer->UGL_Description()->UGL_GroundTypes()->FreeAll();
  AddGroundType(subLayer->UGL_Description(), 1, {{7, u""}, {8, u"u"}});

  EXPECT_EQ(ContentValues(XML(*subLayer, Russian)), QStringList{QStringLiteral("пылеватый")});
  XML(*layer, Russian);
  EXPECT_EQ(layer->LastFoundedGrammatik, TCWB_GrammatikType::gcgrat_frau);
  EXPECT_EQ(ContentValues(XML(*subLayer, Russian)), QStringList{QStringLiteral("пылеватая")});
}

TEST(UGLGrammarAgreement, CutsAndAppendsTheEndingOfTheLanguage) {
  struct TCase {
    qint32 Language;
    TCWB_GrammatikType Type;
    const char16_t* Text;
    const char16_t* Expected;
  };
  for (const TCase& c : {
           TCase{Russian, TCWB_GrammatikType::gcgrat_es, u"пылеватый", u"пылеватое"},
           TCase{Russian, TCWB_GrammatikType::gcgrat_mehrzahl, u"пылеватый", u"пылеватые"},
           TCase{Portuguese, TCWB_GrammatikType::gcgrat_mehrzahl, u"siltosa", u"siltoso"},
           TCase{Russian, TCWB_GrammatikType::gcgrat_unknown, u"пылеватый", u"пылеватый"},
           TCase{German, TCWB_GrammatikType::gcgrat_frau, u"schluffig", u"schluffig"},
           TCase{Russian, TCWB_GrammatikType::gcgrat_frau, u"й", u"ая"},
       })
    EXPECT_EQ(UGLGrammarAgreement(QString::fromUtf16(c.Text), c.Language, c.Type),
              QString::fromUtf16(c.Expected));
}

} // namespace
