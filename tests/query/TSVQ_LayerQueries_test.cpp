#include "query/TSVQ_LayerQueries.h"

#include "data/object/TV_ObjectTypes.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "util/VorlixRegistry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// The settings of every test live in its own folder.
class LayerQueries : public testing::Test {
protected:
  void SetUp() override { RegSetStoreFolder(FSettings.path()); }
  void TearDown() override { RegSetStoreFolder(QString()); }

private:
  QTemporaryDir FSettings;
};

} // namespace

TEST_F(LayerQueries, SyntaxClassesLoadOncePerObjectTypeFile) {
  QTemporaryDir dir;
  const QString syslib = dir.path() + u'/';
  auto syntax = TV_Vorlix::CreateRoot<TVClass_SVQ_LayerQuery>();
  syntax->SetObjectTypeDesc(QStringLiteral("BOHRUNG"));
  syntax->SaveVorlixClassToFile(syslib + QStringLiteral("BOHRUNG.VLS"));

  auto defs = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  for (const char* descriptor : {"BOHRUNG", "PEGEL"})
    defs->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>()->SetDescriptor(
        QString::fromLatin1(descriptor));

  TSVQ_LayerQueries queries;
  queries.LoadSyntaxClasses(*defs, syslib);
  EXPECT_EQ(queries.QueryCount(), 1); // no file for PEGEL
  TVClass_SVQ_LayerQuery* found = queries.GetSyntaxClass(QStringLiteral("bohrung"));
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(found->IsSyntax);
  EXPECT_EQ(queries.GetSyntaxClass(QStringLiteral("PEGEL")), nullptr);

  // A query is loaded once and shared; unloading frees it.
  EXPECT_EQ(queries.LoadLayerQuery(syslib + QStringLiteral("bohrung.vls")), found);
  queries.UnLoadLayerQuery(found);
  EXPECT_EQ(queries.QueryCount(), 0);
  EXPECT_EQ(queries.LoadLayerQuery(syslib + QStringLiteral("missing.VLQ")), nullptr);
}

TEST_F(LayerQueries, SelectionTextsNameTheFileAndTheSearchPathIsKept) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QStringLiteral("/vlq/");
  QDir().mkpath(folder);
  auto query = TV_Vorlix::CreateRoot<TVClass_SVQ_LayerQuery>();
  query->SaveVorlixClassToFile(folder + QStringLiteral("Geothermics.VLQ"));
  query->SaveVorlixClassToFile(folder + QStringLiteral("Aquifers.VLQ"));

  TSVQ_LayerQueries queries;
  queries.AddSearchPath(folder);
  QStringList texts;
  queries.GetLayerQueriesList(texts);
  EXPECT_EQ(texts, QStringList({"Aquifers [0]", "Geothermics [1]"}));
  EXPECT_EQ(queries.GetIndexFileName(texts.at(1)), folder + QStringLiteral("Geothermics.VLQ"));
  EXPECT_EQ(queries.GetIndexFileName(QStringLiteral("Aquifers [2]")), QString());

  // A new list reads the user's folder from the settings.
  TSVQ_LayerQueries again;
  EXPECT_TRUE(again.SearchFolders.split(u';').contains(folder));
}
