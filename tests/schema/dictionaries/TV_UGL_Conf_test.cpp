#include "core/VorlixClassXML.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixStreams.h"
#include "core/VorlixValidation.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructures.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/dictionaries/TV_UGL_Conf.h"
#include "schema/dictionaries/UGL_REG.h"
#include "schema/dictionaries/VorlixXSLT.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"
#include "util/VorlixRegistry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString FixtureFolder = QStringLiteral(VORLIX_UGL_FIXTURES) + u'/';

QString ReadFixture(const QString& AName) {
  QFile file(FixtureFolder + AName);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << AName.toStdString();
  return QString::fromUtf8(file.readAll());
}

// A file with two standards: standard 3 with properties 7 (coded) and 8
// (free text) and one named style-sheet pair; standard 5 without properties.
std::unique_ptr<TVClass_UGL_Conf> MakeConf() {
  auto conf = TV_Vorlix::CreateRoot<TVClass_UGL_Conf>();
  conf->ConfDescriptor = QStringLiteral("LOCGEOL");
  auto* standard = conf->UGL_Conf_Standards()->AddClassToCollection<TVClass_UGL_Conf_Standard>();
  standard->SetStandardID(3);
  standard->SetName(QStringLiteral("Soil"));
  standard->SetClassLanguage(2);
  standard->SetInterbeddedDictionary(QStringLiteral("INTERB"));
  auto* colour = standard->UGL_Conf_Properties()->AddClassToCollection<TVClass_UGL_Conf_Property>();
  colour->SetPropertyID(7);
  colour->SetName(QStringLiteral("Colour"));
  colour->SetDictionary(QStringLiteral("COLOUR"));
  auto* remark = standard->UGL_Conf_Properties()->AddClassToCollection<TVClass_UGL_Conf_Property>();
  remark->SetPropertyID(8);
  remark->SetName(QStringLiteral("Remark"));
  auto* pair = standard->UGL_Conf_ExtendedTransStyleSheets()
                   ->AddClassToCollection<TVClass_UGL_Conf_TransStyleSheets>();
  pair->SetName(QStringLiteral("Short"));
  pair->SetMacroName(QStringLiteral("SHORTDESC"));
  auto* second = conf->UGL_Conf_Standards()->AddClassToCollection<TVClass_UGL_Conf_Standard>();
  second->SetStandardID(5);
  second->SetName(QStringLiteral("Rock"));
  second->SetUnitSymbolDictionary(QStringLiteral("UNITSYM"));
  return conf;
}

} // namespace

TEST(UGLConf, LayerTableFieldsOfStandardsAndProperties) {
  EXPECT_EQ(UGLLayerFieldName(3, 7), QStringLiteral("UGL_0003_0007"));
  EXPECT_EQ(UGLLayerFieldName(1, 12), QStringLiteral("UGL_0001_0012"));

  const auto conf = MakeConf();
  EXPECT_EQ(conf->CreateLayerTableStructureFrom(nullptr, true, nullptr), nullptr);
  const TVClass_TableStructure* system = SystemTableStructure(QStringLiteral("LOCDEPTN"));
  ASSERT_NE(system, nullptr);
  const qint32 systemFields = system->GetFieldDefs()->Count();
  const auto structure = conf->CreateLayerTableStructure(true, nullptr);
  ASSERT_NE(structure, nullptr);
  const TVClass_TableDescription* description = structure->GetDescription();
  EXPECT_EQ(description->Tab_Desc(), QStringLiteral("LOCGEOL"));
  EXPECT_EQ(description->Tab_Type(), 2);
  EXPECT_EQ(description->Tab_Opt(), 1280u);
  EXPECT_EQ(description->Tab_Language(), 2);
  const TVClass_FieldDefs* fields = structure->GetFieldDefs();
  QStringList names;
  for (qint32 i = systemFields; i < fields->Count(); ++i) names.append(fields->GetFieldName(i));
  EXPECT_EQ(names, (QStringList{"GEOLDESC", "GROUNDUNIT", "UNITSYMBOL", "UGL_0003_0007",
                                "UGL_0003_0008"}));
  EXPECT_TRUE(fields->HasField(QStringLiteral("DEPTHTO")));
  // The shared system structure is left as it was.
  EXPECT_EQ(system->GetFieldDefs()->Count(), systemFields);
  const TVClass_FieldDef* coded = fields->FindFieldDef(QStringLiteral("ugl_0003_0007"));
  ASSERT_NE(coded, nullptr);
  EXPECT_EQ(coded->Field_Dic(), QStringLiteral("COLOUR"));
  EXPECT_EQ(coded->Field_Opt(), 4u);
  EXPECT_EQ(coded->Field_Long(), QStringLiteral("Soil - Colour"));
  EXPECT_EQ(fields->FindFieldDef(QStringLiteral("UGL_0003_0008"))->Field_Opt(), 0u);
  EXPECT_EQ(conf->GetDictionaryDescriptor(QStringLiteral("UGL_0003_0007")),
            QStringLiteral("COLOUR"));
  QStringList vlqNames;
  conf->GetVLQVarNames(vlqNames);
  EXPECT_TRUE(vlqNames.contains(QStringLiteral("UGL_0003_0007")));
  EXPECT_FALSE(vlqNames.contains(QStringLiteral("UGL_0003_0008")));

  // Named pairs add their macro field once, and never over an existing field.
  TVClass_FieldDefs* editable = structure->GetFieldDefs();
  const qint32 before = editable->Count();
  conf->AddSpecialTranslationStyleFields(*editable);
  conf->AddSpecialTranslationStyleFields(*editable);
  EXPECT_EQ(editable->Count(), before + 1);
  EXPECT_TRUE(editable->FindFieldDef(QStringLiteral("SHORTDESC"))->IsUGLStyleSheetField());

  const auto empty = TV_Vorlix::CreateRoot<TVClass_UGL_Conf>();
  const auto bare = empty->CreateLayerTableStructure(true, nullptr);
  EXPECT_EQ(bare->GetDescription()->Tab_Language(), 9);
  EXPECT_EQ(bare->GetFieldDefs()->Count(), systemFields + 3);
}

TEST(UGLConf, DefaultsListsAndStyleNames) {
  const auto conf = MakeConf();
  const TVClass_UGL_Conf_Standard* standard = conf->FindStandard(3);
  EXPECT_EQ(standard->UGL_Conf_Properties()->PropertyAt(0)->Delimiters(), QStringLiteral(",-()"));
  auto* type = standard->UGL_Conf_DescriptionTypes()->AddClassToCollection<TVClass_UGL_Conf_DescriptionType>();
  EXPECT_EQ(type->TranslateTRC(), 9);

  QStringList dictionaries;
  TIntegerList languages{2};
  conf->GetDictionaryList(dictionaries, &languages);
  EXPECT_EQ(dictionaries, (QStringList{"INTERB", "COLOUR", "UNITSYM"}));
  EXPECT_EQ(languages, (TIntegerList{2, 9}));

  QStringList styles;
  standard->GetTranslationStyleNames(styles);
  EXPECT_EQ(styles, (QStringList{"Default [$GEOLDESC$]", "Short [SHORTDESC]"}));

  // The standard's own pair still gets the style-sheet line, with nothing in it.
  EXPECT_EQ(standard->GetStyleSheetErrorDescription(standard->UGL_Conf_TransStyleSheets()->MainLayerXSL()),
            QStringLiteral("\r\n\r\nCoding standard: Soil\r\nStylesheet:  ()\r\n"));

  // A link to a missing property shows only its number.
  auto* groundType = conf->FindStandard(3)->UGL_Conf_GroundTypes()
                         ->AddClassToCollection<TVClass_UGL_Conf_GroundType>();
  auto* link = groundType->UGL_Conf_PropertyLinks()->AddClassToCollection<TVClass_UGL_Conf_PropertyLink>();
  link->SetPropertyID(99);
  EXPECT_EQ(link->UGL_Conf_Property(), nullptr);
  EXPECT_EQ(link->GetUserClassName(), QStringLiteral("[99]"));
  link->SetPropertyID(7);
  EXPECT_EQ(link->GetUserClassName(), QStringLiteral("[7] Colour"));
}

TEST(UGLConf, DescriptionTypesAreCheckedForUniqueness) {
  auto conf = MakeConf();
  const auto add = [](TVClass_UGL_Conf_Standard* AStandard, const char* AName, const char* AMacro) {
    auto* type = AStandard->UGL_Conf_DescriptionTypes()
                     ->AddClassToCollection<TVClass_UGL_Conf_DescriptionType>();
    type->SetDescriptionTypeName(QString::fromLatin1(AName));
    type->SetDescriptionTypeStylesheetRef(QStringLiteral("SHORTDESC"));
    type->SetDescriptionTypeDataSourceMacro(QString::fromLatin1(AMacro));
    return type;
  };
  auto* first = add(conf->FindStandard(3), "Field", "FIELD");
  auto* sameName = add(conf->FindStandard(3), "field", "LAB");
  auto* sameMacro = add(conf->FindStandard(5), "Core", "field");
  EXPECT_EQ(conf->CountDescriptionTypes(), 3);
  EXPECT_EQ(conf->FindDescriptionType(QStringLiteral("FIELD")), first);
  EXPECT_EQ(conf->FindDescriptionType(QStringLiteral("Field")), nullptr);
  EXPECT_EQ(first->DescriptionTypeFullName(), QStringLiteral("Soil Field"));

  struct TCase {
    TVClass_UGL_Conf_DescriptionType* Type;
    const char* Message;
  };
  for (const TCase& c : {TCase{sameName, "The description type name must be unique within its standard."},
                         TCase{sameMacro, "The macro must be unique for all standards."}}) {
    TTV_ValidInfo info;
    EXPECT_FALSE(c.Type->ClassIsValid(c.Type, info));
    EXPECT_EQ(info.ErrorMessage, QString::fromLatin1(c.Message));
  }
  sameMacro->SetDescriptionTypeDataSourceMacro(QString());
  TTV_ValidInfo info;
  EXPECT_FALSE(sameMacro->ClassIsValid(sameMacro, info));
  EXPECT_EQ(info.ErrorMessage, QStringLiteral("Please enter a unique macro."));
}

TEST(UGLConf, FilesWithAndWithoutHeaderRoundTrip) {
  QTemporaryDir dir;
  const QString withHeader = dir.filePath(QStringLiteral("WITH.UGL"));
  const QString without = dir.filePath(QStringLiteral("WITHOUT.UGL"));
  auto conf = MakeConf();
  conf->SaveVorlixClassToFile(withHeader);
  const QByteArray headed = ReadClassTextFile(withHeader);
  EXPECT_TRUE(headed.contains("VORLIX-UGLCONFIG"));
  // Version 1.1 is written; the bytes after the identity are high and low.
  const qsizetype at = headed.indexOf("VORLIX-UGLCONFIG") + 16;
  EXPECT_EQ(headed.at(at), 1);
  EXPECT_EQ(headed.at(at + 1), 1);

  // A headerless file: only the object record.
  conf->WithOutStreamVersion = true;
  conf->SaveVorlixClassToFile(without);
  EXPECT_FALSE(ReadClassTextFile(without).contains("VORLIX-UGLCONFIG"));
  EXPECT_FALSE(conf->WithOutStreamVersion);

  for (const QString& file : {withHeader, without}) {
    auto loaded = TV_Vorlix::CreateRoot<TVClass_UGL_Conf>();
    loaded->LoadVorlixClassFromFile(file, false);
    EXPECT_EQ(loaded->WithOutStreamVersion, file == without);
    ASSERT_EQ(loaded->StandardCount(), 2);
    EXPECT_EQ(loaded->FindStandard(3)->UGL_Conf_Properties()->FindProperty(7)->Name(),
              QStringLiteral("Colour"));
  }
  // Read without header, written back once without it, then with it.
  auto loaded = TV_Vorlix::CreateRoot<TVClass_UGL_Conf>();
  loaded->LoadVorlixClassFromFile(without, false);
  loaded->SaveVorlixClassToFile(without);
  EXPECT_FALSE(ReadClassTextFile(without).contains("VORLIX-UGLCONFIG"));
  loaded->SaveVorlixClassToFile(without);
  EXPECT_TRUE(ReadClassTextFile(without).contains("VORLIX-UGLCONFIG"));

  // Files of version 1.0 (the older identity list) still load.
  QByteArray older = headed;
  older[at + 1] = 0;
  TVorlixStream stream(older);
  auto olderConf = TV_Vorlix::CreateRoot<TVClass_UGL_Conf>();
  olderConf->LoadVorlixClassFromStream(stream);
  EXPECT_EQ(olderConf->StandardCount(), 2);
  EXPECT_FALSE(olderConf->WithOutStreamVersion);
}

TEST(UGLConf, CommitAppendsHistoryItem) {
  auto conf = MakeConf();
  conf->DoCommit();
  const TVClass_HistoryItems* items = conf->VersionHistory()->HistoryItems();
  ASSERT_EQ(items->Count(), 1);
  const auto* item = static_cast<const TVClass_HistoryItem*>(items->At(0));
  EXPECT_GT(item->ChangeDateTime(), 40000.0);
  EXPECT_FALSE(item->User().isEmpty());
}

// --- Registry of standard files ---------------------------------------------------

namespace {
// Records what the registry asks of the dictionary registration.
class TRecordingRegistration : public IUGLDictionaryRegistration {
public:
  struct TItem {
    QString Descriptor, Delimiters, UGLDescriptor;
    quint32 Options;
    qint32 DefaultStandard;
    TDisplayNames Names;
  };
  QList<TItem> Items;
  void RemoveRegistrationItem(const QString& ADescriptor) override {
    Items.removeIf([&](const TItem& AItem) {
      return AItem.Descriptor.compare(ADescriptor, Qt::CaseInsensitive) == 0;
    });
  }
  void AddRegistrationItem(const QString& ADescriptor, const QString& ADelimiters, quint32 AOptions,
                           qint32 ADefaultStandard, const TDisplayNames& ANames,
                           const QString& AUGLDescriptor) override {
    Items.append({ADescriptor, ADelimiters, AUGLDescriptor, AOptions, ADefaultStandard, ANames});
  }
  void RemoveUGLRegistrationItems() override {
    Items.removeIf([](const TItem& AItem) { return !AItem.UGLDescriptor.isEmpty(); });
  }
  TVClass_Dictionary* LoadStreamDictionary(const QString&) override { return nullptr; }
};
} // namespace

TEST(UGLConfigs, LoadsOnceFindsIgnoringCaseAndRegistersDictionaries) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  MakeConf()->SaveVorlixClassToFile(folder + QStringLiteral("LOCGEOL.UGL"));
  QFile broken(folder + QStringLiteral("BROKEN.UGL"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a class stream");
  broken.close();

  TUGLConfigs configs;
  configs.CheckLoadUGL(folder, QStringLiteral("LOCGEOL"));
  configs.CheckLoadUGL(folder, QStringLiteral("MISSING"));
  configs.CheckLoadUGL(folder, QStringLiteral("BROKEN"));
  ASSERT_EQ(configs.Count(), 1);
  TVClass_UGL_Conf* conf = configs.FindUGL(QStringLiteral("locgeol"));
  ASSERT_NE(conf, nullptr);
  EXPECT_EQ(conf->ConfDescriptor, QStringLiteral("LOCGEOL"));
  // A registered descriptor is not read again, even after the file changed.
  QFile::remove(folder + QStringLiteral("LOCGEOL.UGL"));
  configs.CheckLoadUGL(folder, QStringLiteral("LOCGEOL"));
  EXPECT_EQ(configs.FindUGL(QStringLiteral("LOCGEOL")), conf);

  TRecordingRegistration registration;
  registration.AddRegistrationItem(QStringLiteral("OTHER"), {}, 0, 1, {}, {});
  configs.AddDictionariesToRegistration(registration);
  configs.AddDictionariesToRegistration(registration);
  QStringList descriptors;
  for (const auto& item : registration.Items) descriptors.append(item.Descriptor);
  EXPECT_EQ(descriptors, (QStringList{"OTHER", "INTERB", "COLOUR", "UNITSYM"}));
  const auto& colour = registration.Items[2];
  EXPECT_EQ(colour.Options, 560u);
  EXPECT_EQ(colour.Delimiters, QStringLiteral(",-()"));
  EXPECT_EQ(colour.DefaultStandard, 2);
  EXPECT_EQ(colour.UGLDescriptor, QStringLiteral("LOCGEOL"));
  EXPECT_EQ(colour.Names[2], QStringLiteral("(Soil) - Colour"));
  EXPECT_EQ(registration.Items[1].Delimiters, QStringLiteral("-"));
  EXPECT_EQ(registration.Items[1].Names[2], QStringLiteral("(Soil) - Type of interbedding"));
  EXPECT_EQ(registration.Items[3].Names[2], QStringLiteral("(V1) - Unit symbol"));
  TUGLConfigs::RemoveDictionariesFromRegistration(registration);
  ASSERT_EQ(registration.Items.size(), 1);
  EXPECT_EQ(registration.Items[0].Descriptor, QStringLiteral("OTHER"));

  configs.DeleteUGL(QStringLiteral("Locgeol"));
  EXPECT_EQ(configs.Count(), 0);
}

TEST(UGLConfigs, UpdateCopiesOnlyNewerFiles) {
  QTemporaryDir source, target;
  const QString from = source.path() + u'/';
  const QString to = target.path() + u'/';
  for (const char* name : {"A.UGL", "B.UGL", "C.TXT"}) {
    QFile file(from + QLatin1String(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("new");
  }
  QFile same(to + QStringLiteral("B.UGL"));
  ASSERT_TRUE(same.open(QIODevice::WriteOnly));
  same.write("old");
  same.close();
  // Whole seconds on both sides, so that the dates are exactly equal.
  const TDateTime date = GetFileDateTime(from + QStringLiteral("B.UGL"));
  SetFileDateTime(from + QStringLiteral("B.UGL"), date);
  SetFileDateTime(to + QStringLiteral("B.UGL"), date);
  TUGLConfigs::UpdateConfigs(from, to);
  EXPECT_EQ(ReadClassTextFile(to + QStringLiteral("A.UGL")), QByteArray("new"));
  EXPECT_EQ(ReadClassTextFile(to + QStringLiteral("B.UGL")), QByteArray("old"));
  EXPECT_FALSE(QFile::exists(to + QStringLiteral("C.TXT")));
}

TEST(UGLConfigs, UserSettingsRoundTrip) {
  QTemporaryDir dir, store;
  RegSetStoreFolder(store.path());
  const QString folder = dir.path() + u'/';
  MakeConf()->SaveVorlixClassToFile(folder + QStringLiteral("LOCGEOL.UGL"));
  TUGLConfigs configs;
  configs.CheckLoadUGL(folder, QStringLiteral("LOCGEOL"));
  configs.FindUGL(QStringLiteral("LOCGEOL"))->UserTranslationStyles =
      QStringList{QStringLiteral("3=SHORTDESC"), QStringLiteral("5")};
  configs.SaveUserSettings(QStringLiteral("LOCGEOL"));
  configs.FindUGL(QStringLiteral("LOCGEOL"))->UserTranslationStyles.clear();
  configs.RestoreUserSettings();
  EXPECT_EQ(configs.FindUGL(QStringLiteral("LOCGEOL"))->UserTranslationStyles,
            (QStringList{QStringLiteral("3=SHORTDESC"), QStringLiteral("5=")}));
  RegSetStoreFolder(QString());
}

// --- XSL transforms -----------------------------------------------------------------

namespace {
TXmlDocument LayerDocument() {
  return ParseXMLDocument(
      "<MAINLAYER From=\"2.00\" To=\"4.50\" Unit=\"m\"><INTERBEDDING Code=\"no\" Value=\"\">"
      "<GROUNDTYPE ID=\"1\" Code=\"S\" Name=\"Sand\"/></INTERBEDDING></MAINLAYER>");
}
} // namespace

TEST(UGLXSLT, TransformsWithOwnStyleSheetAndNodeSetAlias) {
  const TXmlDocument document = LayerDocument();
  EXPECT_EQ(XSLTransformToText(document.get(), ReadFixture(QStringLiteral("layer_text.xsl"))),
            QStringLiteral("2.00;4.50;Sand"));
}

TEST(UGLXSLT, UnsafeStyleSheetsFailWithoutTouchingFiles) {
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("sub/out.txt"));
  const TXmlDocument document = LayerDocument();
  const auto withTarget = [&](const char* AName) {
    return ReadFixture(QString::fromLatin1(AName)).replace(QStringLiteral("{$target}"), target);
  };
  for (const QString& sheet : {ReadFixture(QStringLiteral("reads_document.xsl")),
                               withTarget("writes_file.xsl"), withTarget("result_document.xsl"),
                               ReadFixture(QStringLiteral("script.xsl")),
                               QStringLiteral("<xsl:stylesheet")}) {
    SCOPED_TRACE(sheet.left(300).toStdString());
    EXPECT_THROW(XSLTransformToText(document.get(), sheet), EVorlixError);
  }
  EXPECT_FALSE(QFile::exists(target));
  EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("sub"))).exists());
}

TEST(UGLXSLT, BrokenSheetNamesStandardAndPair) {
  const auto conf = MakeConf();
  TVClass_UGL_Conf_Standard* standard = conf->FindStandard(3);
  auto* pair = standard->UGL_Conf_ExtendedTransStyleSheets()->PairAt(0);
  pair->MainLayerXSL()->SetContent(QStringLiteral("<xsl:stylesheet version=\"1.0\""));
  try {
    UGLTransformLayerDocument({}, pair->MainLayerXSL(), standard);
    FAIL() << "a broken style sheet must raise";
  } catch (const EVorlixError& e) {
    const QString message = e.Message();
    EXPECT_TRUE(message.contains(QStringLiteral(
        "The stylesheet \r\n\r\nCoding standard: Soil\r\nStylesheet: Short (SHORTDESC)\r\n"
        "Main-layer\r\n\r\n has produced the following error:")))
        << message.toStdString();
  }
}

TEST(UGLConfigs, RegisterWithTheDictionaryRegistration) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  MakeConf()->SaveVorlixClassToFile(folder + QStringLiteral("LOCGEOL.UGL"));
  TUGLConfigs configs;
  configs.CheckLoadUGL(folder, QStringLiteral("LOCGEOL"));

  auto registration = TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>();
  registration->AddRegistrationItem(QStringLiteral("OTHER"), QStringLiteral("Other"), QString(), 0,
                                    1, QString());
  TUGLDictionaryRegistrationAdapter adapter(*registration);
  configs.AddDictionariesToRegistration(adapter);
  configs.AddDictionariesToRegistration(adapter);
  const TVClass_DictionaryRegistrationItems* items = registration->GetRegistrationItems();
  QStringList descriptors;
  for (qint32 i = 0; i < items->Count(); ++i) descriptors.append(items->ItemAt(i)->Descriptor());
  EXPECT_EQ(descriptors, (QStringList{"OTHER", "INTERB", "COLOUR", "UNITSYM"}));
  const TVClass_DictionaryRegistrationItem* colour =
      registration->GetRegistrationItemByDescriptor(QStringLiteral("colour"));
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour->Options(), 560u);
  EXPECT_TRUE(colour->IsSEP3());
  EXPECT_EQ(colour->Delimiters(), QStringLiteral(",-()"));
  EXPECT_EQ(colour->DefaultStandard(), 2);
  EXPECT_EQ(colour->Dic_UGLConfigDescriptor, QStringLiteral("LOCGEOL"));
  // Language 2 is English.
  EXPECT_EQ(registration->GetRegistrationItemByDescriptor(QStringLiteral("UNITSYM"))
                ->DisplayName_LocalizeStrings()
                ->GetString(static_cast<TResourceLanguage>(2)),
            QStringLiteral("(V1) - Unit symbol"));

  TUGLConfigs::RemoveDictionariesFromRegistration(adapter);
  ASSERT_EQ(items->Count(), 1);
  EXPECT_EQ(items->ItemAt(0)->Descriptor(), QStringLiteral("OTHER"));
}
