#include "query/TSVQ_LayerQueries.h"

#include "data/object/TV_ObjectTypes.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

TEST(LayerQueries, SyntaxClassesLoadOncePerObjectTypeFile) {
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
