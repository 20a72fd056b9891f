#include "commands/publications/TV_Publications.h"

#include "core/VorlixIDList.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

TEST(Publications, EveryFileGivesAnItemInCaseBlindOrderAndFailuresAreKept) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  auto source = TV_Vorlix::CreateRoot<TVClass_Publication>();
  source->Config()->SetDatabaseConditions(QStringLiteral("Username=GEO"));
  source->Config()->VOMClassIDs()->AddID(1108);
  source->SaveVorlixClassToFile(folder + QStringLiteral("b-export.VPC"));
  source->Config()->SetDatabaseConditions(QString());
  source->SaveVorlixClassToFile(folder + QStringLiteral("a-first.vpc"));
  {
    QFile broken(folder + QStringLiteral("C-broken.VPC"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a publication");
  }

  auto list = TV_Vorlix::CreateRoot<TVClass_Publications>();
  list->ReadFromFolder(folder);
  ASSERT_EQ(list->Count(), 3);
  EXPECT_TRUE(list->Publication(0)->FileName.endsWith(QStringLiteral("a-first.vpc")));
  EXPECT_TRUE(list->Publication(0)->LoadException.isEmpty());
  EXPECT_EQ(list->Publication(1)->Config()->DatabaseConditions(), QStringLiteral("Username=GEO"));
  EXPECT_TRUE(list->Publication(1)->Config()->VOMClassIDs()->HasID(1108));
  EXPECT_FALSE(list->Publication(2)->LoadException.isEmpty());
  // Without a name the publication is "untitled".
  EXPECT_EQ(list->Publication(0)->GetUserClassName(), LoadResText(1042));
}

TEST(Publications, MissingFolderGivesAnEmptyList) {
  QTemporaryDir dir;
  auto list = TV_Vorlix::CreateRoot<TVClass_Publications>();
  list->ReadFromFolder(dir.filePath(QStringLiteral("missing/")));
  EXPECT_EQ(list->Count(), 0);
}
