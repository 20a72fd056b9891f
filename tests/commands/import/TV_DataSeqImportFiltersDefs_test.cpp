#include "commands/import/TV_DataSeqImportFiltersDefs.h"

#include "core/VorlixResText.h"
#include "SObjTestBytes.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

QStringList Descriptors(const TVClass_DataSeqImportFiltersDefs& ADefs) {
  QStringList result;
  for (qint32 i = 0; i < ADefs.Filters()->Count(); ++i)
    result.append(ADefs.Filters()->Filter(i)->Descriptor());
  return result;
}

class ImportFilters : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    Folder = FDir.path() + u'/';
    Defs = TV_Vorlix::CreateRoot<TVClass_DataSeqImportFiltersDefs>();
  }
  void WriteFile(const QByteArray& ABytes) const {
    QFile file(Folder + QStringLiteral("SONIFLTR.SYS"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ABytes);
  }

  QTemporaryDir FDir;
  QString Folder;
  std::unique_ptr<TVClass_DataSeqImportFiltersDefs> Defs;
};

const QStringList DefaultOrder = {"SONDUSER", "CPT3PARA", "CPT4PARA",
                                  "CPT5PARA", "DDERIRUV", "ROSTSOND"};

} // namespace

TEST_F(ImportFilters, MissingOrDamagedFileGivesTheBuiltInFilters) {
  Defs->LoadSystemFiltersOrDefaults(Folder);
  EXPECT_EQ(Descriptors(*Defs), DefaultOrder);
  const TVClass_DataSeqImportFilter* cpt4 = Defs->NeedFilter(QStringLiteral("cpt4para"));
  ASSERT_EQ(cpt4->ImportSeries()->Count(), 4);
  EXPECT_EQ(cpt4->ImportSeries()->Serie(2)->SeriesName(), LoadResText(9076));
  EXPECT_EQ(cpt4->ImportSeries()->Serie(2)->Decimals(), 3);
  const TVClass_DataSeqImportFilter* deriruv = Defs->NeedFilter(QStringLiteral("DDERIRUV"));
  EXPECT_TRUE(deriruv->IsDerIruv());
  EXPECT_EQ(deriruv->DataStart(), 4);
  EXPECT_EQ(deriruv->DepthColumn(), 2);

  QStringList names;
  Defs->GetFilterNames(names, false);
  ASSERT_EQ(names.size(), 5);
  EXPECT_EQ(names.first(), LoadResText(9061) + QStringLiteral(" [CPT3PARA]"));

  WriteFile("not a filter file at all");
  auto damaged = TV_Vorlix::CreateRoot<TVClass_DataSeqImportFiltersDefs>();
  damaged->LoadSystemFiltersOrDefaults(Folder);
  EXPECT_EQ(Descriptors(*damaged), DefaultOrder);
  EXPECT_THROW(damaged->LoadSystemFilters(Folder), EVorlixError);
}

TEST_F(ImportFilters, StoredFileKeepsUserFiltersAndMovesSpecialFiltersToTheEnd) {
  Defs->InitDefaultFilters();
  auto* user = Defs->Filters()->AddClassToCollection<TVClass_DataSeqImportFilter>();
  user->SetDescriptor(QStringLiteral("SFLT0001"));
  user->SetDecimalDelimiter(QStringLiteral(","));
  auto* stray = Defs->Filters()->AddClassToCollection<TVClass_DataSeqImportFilter>();
  stray->SetDescriptor(QStringLiteral("OLDCURVE"));
  stray->SetIsDerIruv(true);
  Defs->SaveImportFilterDefs(Folder + QStringLiteral("SONIFLTR.SYS"));

  auto loaded = TV_Vorlix::CreateRoot<TVClass_DataSeqImportFiltersDefs>();
  loaded->LoadSystemFilters(Folder);
  EXPECT_FALSE(loaded->LoadedOlderForm());
  EXPECT_EQ(Descriptors(*loaded), QStringList({"SONDUSER", "CPT3PARA", "CPT4PARA", "CPT5PARA",
                                               "SFLT0001", "DDERIRUV", "ROSTSOND"}));
  EXPECT_EQ(loaded->NeedFilter(QStringLiteral("SFLT0001"))->DecimalDelimiterC(), QChar(u','));
}

TEST_F(ImportFilters, OlderFileIsConvertedAndWrittenBackInTheCurrentForm) {
  TSObjBytes bytes;
  bytes.Rec(2008).Header("Vorlix-SONFLT", 1, 0).I32(1);
  bytes.Rec(2007).Desc("MYCPT", 9).AnsiStr("My \xe4 filter").I32(7).Bool(false);
  bytes.I16(3).I16(20).I16(1).U8(',').I16(0); // offset, 20 series, depth, ",", reduction 0
  for (qint16 i = 0; i < 16; ++i)
    bytes.I16(i);
  for (int i = 0; i < 16; ++i)
    bytes.AnsiStr("S" + QByteArray::number(i + 1));
  WriteFile(bytes);

  Defs->LoadSystemFilters(Folder);
  EXPECT_TRUE(Defs->LoadedOlderForm());
  const TVClass_DataSeqImportFilter* filter = Defs->NeedFilter(QStringLiteral("MYCPT"));
  EXPECT_EQ(filter->DisplayName(), QStringLiteral("My ä filter"));
  EXPECT_EQ(filter->Options(), 7u);
  EXPECT_EQ(filter->DataStart(), 3);
  EXPECT_EQ(filter->Reduction(), 1);
  EXPECT_EQ(filter->DecimalDelimiter(), QStringLiteral(","));
  ASSERT_EQ(filter->ImportSeries()->Count(), 16);
  EXPECT_EQ(filter->ImportSeries()->Serie(15)->SeriesName(), QStringLiteral("S16"));
  EXPECT_EQ(filter->ImportSeries()->Serie(15)->Decimals(), 15);

  auto again = TV_Vorlix::CreateRoot<TVClass_DataSeqImportFiltersDefs>();
  again->LoadSystemFilters(Folder);
  EXPECT_FALSE(again->LoadedOlderForm());
  EXPECT_EQ(Descriptors(*again), QStringList({"MYCPT", "DDERIRUV", "ROSTSOND"}));
}

TEST_F(ImportFilters, NewDescriptorFollowsTheLastUserFilter) {
  struct Case {
    QStringList Existing;
    QString Expected;
  };
  const Case cases[] = {
      {{}, "SFLT0001"},
      {{"SFLT0003", "sflt0001"}, "SFLT0002"},
      {{"SFLT0004", "SFLTabcd"}, "SFLT0005"},
      {{"SFLT9999"}, "SFLT10000"},
  };
  for (const Case& c : cases) {
    auto defs = TV_Vorlix::CreateRoot<TVClass_DataSeqImportFiltersDefs>();
    for (const QString& descriptor : c.Existing)
      defs->Filters()->AddClassToCollection<TVClass_DataSeqImportFilter>()->SetDescriptor(
          descriptor);
    EXPECT_EQ(defs->GetNewDescriptor(), c.Expected) << c.Existing.join(u',').toStdString();
  }
  EXPECT_THROW(Defs->NeedFilter(QStringLiteral("NOPE")), EVorlixError);
}

TEST_F(ImportFilters, FileIsFoundWhateverTheCaseOfItsName) {
  Defs->InitDefaultFilters();
  Defs->NeedFilter(QStringLiteral("CPT3PARA"))->SetDisplayName(QStringLiteral("Stored"));
  Defs->SaveImportFilterDefs(Folder + QStringLiteral("sonifltr.sys"));
  auto loaded = TV_Vorlix::CreateRoot<TVClass_DataSeqImportFiltersDefs>();
  loaded->LoadSystemFilters(Folder);
  EXPECT_EQ(loaded->NeedFilter(QStringLiteral("CPT3PARA"))->DisplayName(), QStringLiteral("Stored"));
}
