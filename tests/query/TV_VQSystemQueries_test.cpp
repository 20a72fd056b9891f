#include "query/TV_VQSystemQueries.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(SystemQueries, FilesOfSubfoldersLoadAndUnreadableOnesKeepTheirEntry) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QStringLiteral("/QUERYDEF/");
  QDir().mkpath(folder + QStringLiteral("Wells"));
  auto query = TV_Vorlix::CreateRoot<TVClass_VQQuery>();
  query->SaveVorlixClassToFile(folder + QStringLiteral("Wells/Deep wells.VSQ"));
  query->SaveVorlixClassToFile(folder + QStringLiteral("All.vsq"));
  {
    QFile broken(folder + QStringLiteral("Broken.VSQ"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\x01");
  }

  auto list = TV_Vorlix::CreateRoot<TVClass_VQSystemQueries>();
  list->LoadSysQueries(folder);
  EXPECT_EQ(list->Folder(), folder);
  ASSERT_EQ(list->Count(), 3);
  TVClass_VQSystemQuery* wells =
      list->FindSystemQueryByFileName(folder + QStringLiteral("wells/deep WELLS.vsq"));
  ASSERT_NE(wells, nullptr);
  EXPECT_EQ(wells->GetUserClassName(), QStringLiteral("Deep wells"));
  EXPECT_NE(list->FindSystemQueryByFileName(folder + QStringLiteral("Broken.VSQ")), nullptr);

  // Saving creates a missing folder.
  wells->FileName = folder + QStringLiteral("New/Deep wells.VSQ");
  list->SaveSysQueries({wells->FileName});
  EXPECT_TRUE(QFile::exists(wells->FileName));
}
