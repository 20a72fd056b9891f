// Installing and exporting one object type from a folder of system files.
#include "config/VorlixSystemData.h"

#include "config/VorlixConfig.h"
#include "data/object/TV_ObjectTypes.h"
#include "graphics/primitives/TV_SignLib.h"
#include "measure/TV_MeasurementDescription.h"
#include "schema/TV_InputMaskRegistration.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_ObjectTypeDefinitionsHolder.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"

#include "SystemDataTestSupport.h"
#include "VorlixConfigTestSupport.h"

#include <QDateTime>

namespace {

class InstallObjectTypeTest : public ConfigFixture {
protected:
  void SetUp() override {
    ConfigFixture::SetUp();
    StartUpSystemData();
    Syslib = VorlixConfig()->ConfigSystem()->SyslibFolder();
    Layouts = VorlixConfig()->ConfigSystem()->LayoutFolder();
    Queries = VorlixConfig()->ConfigSystem()->QueryDefFolder();
    // A sign library that only a re-read of the list can see.
    ASSERT_TRUE(QFile::copy(Syslib + QStringLiteral("VORLDEF.SGN"), Syslib + QStringLiteral("NEWLIB.SGN")));
  }
  void TearDown() override {
    FreeSystemData();
    FreeSystemRoots();
    ConfigFixture::TearDown();
  }

  // A source folder with the object type ADescriptor naming the core table
  // ATable, its side files, layouts and queries.
  QString MakeSource(const QString& AName, const QString& ADescriptor, const QString& ATable) {
    const QString folder = Path(AName) + u'/';
    auto holder = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitionsHolder>();
    TVClass_ObjectTypeDefinitions* definitions = holder->ObjectTypeDefinitions();
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
    type->SetDescriptor(ADescriptor);
    type->AddCoreTableDescriptor(ATable);
    definitions->AddCoreTableStructure(ATable);
    QDir().mkpath(folder);
    holder->SaveStructures(folder);
    for (const QString& file : {QStringLiteral("AGSLegend.VLQ"), QStringLiteral("PTK25_SC.VLO"),
                                QStringLiteral("LAYOUTS/SUB/LOG.VLO"),
                                QStringLiteral("QUERYDEF/FIND.VLQ"), ADescriptor + ".VLS"})
      WriteFile(AName + u'/' + file, "source");
    return folder;
  }

  QString Syslib, Layouts, Queries;
};

QByteArray Content(const QString& AFileName) {
  QFile file(AFileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(InstallObjectTypeTest, InstallingReplacesTheObjectTypeAndCopiesItsFiles) {
  const auto install = [&](const QString& ASource) {
    InstallObjectType(ASource, Syslib, QStringLiteral("BOR"), false, SystemObjectTypeDefinitions(),
                      SystemDictionaryRegistration(), SystemInputMaskRegistration(),
                      SystemMeasurementDescription(), true);
  };
  install(MakeSource(QStringLiteral("v1"), QStringLiteral("BOR"), QStringLiteral("OLDTAB")));
  install(MakeSource(QStringLiteral("v2"), QStringLiteral("BOR"), QStringLiteral("NEWTAB")));

  // Only a removal before the add lets the new version in.
  TVClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
  EXPECT_NE(system->FindObjectTypeCoreStructure(QStringLiteral("BOR"), QStringLiteral("NEWTAB")), nullptr);
  EXPECT_EQ(system->FindDefinitionsCoreStructure(QStringLiteral("OLDTAB")), nullptr);
  auto saved = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  saved->LoadVorlixClassFromFile(Syslib + QStringLiteral("LTPDEF.SYS"), true);
  EXPECT_NE(saved->FindObjectTypeCoreStructure(QStringLiteral("BOR"), QStringLiteral("NEWTAB")), nullptr);
  EXPECT_EQ(saved->FindDefinitionsCoreStructure(QStringLiteral("OLDTAB")), nullptr);

  EXPECT_TRUE(FileExists(Layouts + QStringLiteral("SUB/LOG.VLO")));
  EXPECT_TRUE(FileExists(Queries + QStringLiteral("FIND.VLQ")));
  EXPECT_TRUE(FileExists(Syslib + QStringLiteral("BOR.VLS")));
  EXPECT_FALSE(FileExists(Syslib + QStringLiteral("AGSLegend.VLQ")));
  EXPECT_FALSE(FileExists(Layouts + QStringLiteral("PTK25_SC.VLO")));
  EXPECT_TRUE(SignRegistry()->SGN_List.contains(QStringLiteral("NEWLIB"), Qt::CaseInsensitive));
}

TEST_F(InstallObjectTypeTest, ExportingWritesOnlyTheTargetFolder) {
  const QString source = MakeSource(QStringLiteral("src"), QStringLiteral("V1BORLOG"), QStringLiteral("TAB"));
  const QString target = Path(QStringLiteral("export")) + u'/';
  // The target's view file is newer than the source's and stays.
  WriteFile(QStringLiteral("export/V1BORLOG.VLS"), "target");
  QFile view(target + QStringLiteral("V1BORLOG.VLS"));
  ASSERT_TRUE(view.open(QIODevice::ReadWrite));
  ASSERT_TRUE(view.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
  view.close();

  auto definitions = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  auto dictionaries = TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>();
  auto masks = TV_Vorlix::CreateRoot<TVClass_InputMaskRegistration>();
  auto description = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  InstallObjectType(source, target, QStringLiteral("v1borlog"), true, definitions.get(),
                    dictionaries.get(), masks.get(), description.get(), true);

  EXPECT_TRUE(definitions->HasObjectType(QStringLiteral("V1BORLOG"), false));
  EXPECT_FALSE(SystemObjectTypeDefinitions()->HasObjectType(QStringLiteral("V1BORLOG"), false));
  auto saved = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  saved->LoadVorlixClassFromFile(target + QStringLiteral("LTPDEF.SYS"), true);
  EXPECT_TRUE(saved->HasObjectType(QStringLiteral("V1BORLOG"), false));
  EXPECT_TRUE(FileExists(target + QStringLiteral("INVDEF.SYS")));

  EXPECT_EQ(Content(target + QStringLiteral("AGSLegend.VLQ")), "source");
  EXPECT_EQ(Content(target + QStringLiteral("V1BORLOG.VLS")), "target");
  EXPECT_EQ(QDir(target).entryList({QStringLiteral("*.VLS")}, QDir::Files, QDir::IgnoreCase).size(), 1);
  EXPECT_FALSE(FileExists(Layouts + QStringLiteral("SUB/LOG.VLO")));
  EXPECT_FALSE(FileExists(Queries + QStringLiteral("FIND.VLQ")));
  EXPECT_FALSE(SignRegistry()->SGN_List.contains(QStringLiteral("NEWLIB"), Qt::CaseInsensitive));
}

TEST_F(InstallObjectTypeTest, ADescriptorThatLeavesTheFolderChangesNothing) {
  const QString source = MakeSource(QStringLiteral("src"), QStringLiteral("BOR"), QStringLiteral("TAB"));
  WriteFile(QStringLiteral("src/IMEXFLTR.SYS"), "filters");
  const QByteArray filters = Content(Syslib + QStringLiteral("IMEXFLTR.SYS"));
  try {
    InstallObjectType(source, Syslib, QStringLiteral("../BOR"), false, SystemObjectTypeDefinitions(),
                      SystemDictionaryRegistration(), SystemInputMaskRegistration(),
                      SystemMeasurementDescription(), true);
    ADD_FAILURE() << "no error";
  } catch (const EVorlixError& error) {
    EXPECT_EQ(error.VDError(), 11190);
  }
  EXPECT_EQ(Content(Syslib + QStringLiteral("IMEXFLTR.SYS")), filters);
  EXPECT_FALSE(SystemObjectTypeDefinitions()->HasObjectType(QStringLiteral("BOR"), false));
}
