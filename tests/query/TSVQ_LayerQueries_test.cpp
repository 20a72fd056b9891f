#include "query/TSVQ_LayerQueries.h"

#include "core/VorlixIDList.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "graphics/primitives/TV_DrawSign.h"
#include "query/TV_SVQ_Clausel.h"
#include "query/TV_SVQ_Layer.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"

#include "data/object/TV_ObjectTypes.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "util/VorlixError.h"
#include "util/VorlixRegistry.h"

#include <VorlixTableFixture.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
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

TEST_F(LayerQueries, UnreadableSyntaxFilesAreReportedAndTheOthersStillLoad) {
  QTemporaryDir dir;
  const QString syslib = dir.path() + QStringLiteral("/sys/");
  QDir().mkpath(syslib);
  auto syntax = TV_Vorlix::CreateRoot<TVClass_SVQ_LayerQuery>();
  syntax->SetObjectTypeDesc(QStringLiteral("BOHRUNG"));
  syntax->SaveVorlixClassToFile(syslib + QStringLiteral("BOHRUNG.VLS"));
  // A file outside the folder that a descriptor with ".." would reach.
  syntax->SetObjectTypeDesc(QStringLiteral("OUTSIDE"));
  syntax->SaveVorlixClassToFile(dir.path() + QStringLiteral("/OUTSIDE.VLS"));
  // A truncated file: the stream ends inside the class record.
  syntax->SetObjectTypeDesc(QStringLiteral("SONDE"));
  const QString truncated = syslib + QStringLiteral("SONDE.VLS");
  syntax->SaveVorlixClassToFile(truncated);
  QFile file(truncated);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.resize(file.size() - 6));
  file.close();

  auto defs = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  for (const char* descriptor : {"SONDE", "../OUTSIDE", "sys\\..\\OUTSIDE", "BOHRUNG"})
    defs->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>()->SetDescriptor(
        QString::fromLatin1(descriptor));

  TSVQ_LayerQueries queries;
  queries.LoadSyntaxClasses(*defs, syslib);
  EXPECT_EQ(queries.QueryCount(), 1);
  EXPECT_NE(queries.GetSyntaxClass(QStringLiteral("BOHRUNG")), nullptr);
  EXPECT_EQ(queries.GetSyntaxClass(QStringLiteral("OUTSIDE")), nullptr);
  ASSERT_EQ(queries.LoadErrors.size(), 3);
  EXPECT_TRUE(queries.LoadErrors.at(0).contains(QStringLiteral("SONDE.VLS")));
  EXPECT_TRUE(queries.LoadErrors.at(1).contains(QStringLiteral("../OUTSIDE")));
  EXPECT_TRUE(queries.LoadErrors.at(2).contains(QStringLiteral("sys\\..\\OUTSIDE")));

  // Asked for directly, the truncated file raises an error naming it and stays unloaded.
  try {
    queries.LoadLayerQuery(truncated);
    ADD_FAILURE() << "a truncated file loaded";
  } catch (const EVorlixError& E) {
    EXPECT_TRUE(E.Errors().join(u'\n').contains(QStringLiteral("SONDE.VLS")));
  }
  EXPECT_EQ(queries.GetLayerQuery(truncated), nullptr);
}

TEST_F(LayerQueries, PreviewDescribesTheMainLayerAndEachComponent) {
  QTemporaryDir dir;
  const QString file = dir.path() + QStringLiteral("/Soils.VLQ");
  {
    auto query = TV_Vorlix::CreateRoot<TVClass_SVQ_LayerQuery>();
    auto* clause = query->Definitions()->Clausels()->AddClassToCollection<TVClass_SVQ_Clausel>();
    clause->SetClauselID(5);
    clause->SetClauselName(QStringLiteral("Unused"));
    auto* any = query->Definitions()->GetLayers()->AddClassToCollection<TVClass_SVQ_Layer>();
    any->SetLayerID(7);
    any->SetLayerName(QStringLiteral("Any layer"));
    any->SetLayerDef(QStringLiteral("$0:"));
    auto* operation =
        query->Execute()->Classifications()->AddClassToCollection<TVClass_SVQ_Operation>();
    operation->SetOperationID(1);
    operation->GetIDs()->AddID(0);
    query->SaveVorlixClassToFile(file);
  }
  auto table = MakeTestLayerTable(
      {}, {{"", "", "1", "0", "", "4"}, {"", "", "1", "1", "1", "2"}, {"", "", "1", "2", "", ""}});

  TSVQ_LayerQueries queries;
  QString signDesc;
  TLayerSign sign;
  QStringList text;
  EXPECT_FALSE(queries.SVQMain_LayerQueryPreview(file, 9, {}, table.get(), table->GetRecord(0),
                                                 signDesc, sign, text));
  ASSERT_TRUE(queries.SVQMain_LayerQueryPreview(file, 1, {}, table.get(), table->GetRecord(0),
                                                signDesc, sign, text));
  QStringList headings;
  for (const QString& line : text)
    if (line.endsWith(QStringLiteral("Layer classification:"))) headings << line;
  EXPECT_EQ(headings, QStringList({"Main-layer (0.00 - 4.00) Layer classification:",
                                   "Sub-layer 1 (1.00 - 2.00) Layer classification:",
                                   "Sub-layer 2 (0.00 - 4.00) Layer classification:"}));
  // Each block lists the true classification, the value and the true clause 0.
  EXPECT_EQ(text.count(QStringLiteral("0007: Any layer")), 3);
  EXPECT_EQ(text.count(QStringLiteral("Calculation value: -")), 3);
  EXPECT_EQ(text.count(QString(120, u'-')), 6);
  EXPECT_FALSE(text.contains(QStringLiteral("0005: Unused")));
}

TEST_F(LayerQueries, SyntaxCheckNamesTheFirstMatchingLayerClassification) {
  QTemporaryDir dir;
  const QString syslib = dir.path() + u'/';
  auto syntax = TV_Vorlix::CreateRoot<TVClass_SVQ_LayerQuery>();
  syntax->SetObjectTypeDesc(QStringLiteral("BOHRUNG"));
  const struct {
    quint16 ID;
    const char* Name;
    const char* Def;
  } layers[] = {{5, "No main layer", "$0: and 1=2"}, {3, "Main layer", "$0:"}, {4, "Also", "$0:"}};
  for (const auto& l : layers) {
    auto* layer = syntax->Definitions()->GetLayers()->AddClassToCollection<TVClass_SVQ_Layer>();
    layer->SetLayerID(l.ID);
    layer->SetLayerName(QString::fromLatin1(l.Name));
    layer->SetLayerDef(QString::fromLatin1(l.Def));
  }
  auto* operation =
      syntax->Execute()->Classifications()->AddClassToCollection<TVClass_SVQ_Operation>();
  operation->SetOperationID(2);
  operation->SetOperationName(QStringLiteral("LAYERS"));
  operation->GetIDs()->AddID(0);
  syntax->SaveVorlixClassToFile(syslib + QStringLiteral("BOHRUNG.VLS"));
  syntax->SaveVorlixClassToFile(syslib + QStringLiteral("DOKU.VLS"));

  auto defs = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
  defs->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>()->SetDescriptor(
      QStringLiteral("BOHRUNG"));
  // A document description may not create objects: it gets no syntax class.
  auto* documents = defs->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
  documents->SetDescriptor(QStringLiteral("DOKU"));
  documents->SetOption(TVClass_ObjectType::oto_IsDocumentDescription, true);
  TSVQ_LayerQueries queries;
  queries.LoadSyntaxClasses(*defs, syslib);
  EXPECT_EQ(queries.QueryCount(), 1);

  auto table = MakeTestLayerTable({}, {{"", "", "1", "0", "", "4"}});
  table->SetDataDescriptor(QStringLiteral("LAYERS"));
  EXPECT_EQ(queries.GetSyntaxOperationID(QStringLiteral("bohrung"), QStringLiteral("LAYERS")), 2);
  EXPECT_EQ(queries.GetSyntaxOperationID(QStringLiteral("BOHRUNG"), QStringLiteral("OTHER")), -1);
  TVorlixObjectLayerQueryInfo info;
  info.ObjectDescriptor = QStringLiteral("BOHRUNG");
  // Ascending ids: 3 comes before 4, 5 does not hold.
  EXPECT_EQ(queries.SVQMain_CheckSchichtSyntaxVLS(info, table.get(), table->GetRecord(0)),
            QStringLiteral("Main layer"));
  info.ObjectDescriptor = QStringLiteral("DOKU");
  EXPECT_EQ(queries.SVQMain_CheckSchichtSyntaxVLS(info, table.get(), table->GetRecord(0)),
            QString());
}

TEST_F(LayerQueries, SearchPathReadsTheUsersFoldersUpToTheFirstEmptyValue) {
  const QString key = QStringLiteral("ChildWindows\\VLQEDIT");
  const QString section = QStringLiteral("SearchPath");
  RegWriteString(key, section, QStringLiteral("P0"), QStringLiteral("/a"));
  RegWriteString(key, section, QStringLiteral("P1"), QStringLiteral("/b"));
  RegWriteString(key, section, QStringLiteral("P2"), QString());
  RegWriteString(key, section, QStringLiteral("P3"), QStringLiteral("/c"));
  TSVQ_LayerQueries queries;
  EXPECT_EQ(queries.SearchFolders, TSVQ_LayerQueries::GetSystemFolder() + QStringLiteral(";/a;/b"));
}
