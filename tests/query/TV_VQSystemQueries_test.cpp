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

TEST(SystemQueries, ChangedFilesAreThoseNewOrDifferentFromTheOldList) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  auto query = TV_Vorlix::CreateRoot<TVClass_VQQuery>();
  query->SaveVorlixClassToFile(folder + QStringLiteral("A.VSQ"));
  query->SaveVorlixClassToFile(folder + QStringLiteral("B.VSQ"));
  auto list = TV_Vorlix::CreateRoot<TVClass_VQSystemQueries>();
  list->LoadSysQueries(folder);

  auto empty = TV_Vorlix::CreateRoot<TVClass_VQSystemQueries>();
  QStringList changed;
  list->GetChangedQueryFiles(changed, *empty);
  EXPECT_EQ(changed.size(), 2);

  auto copy = TV_Vorlix::CreateRoot<TVClass_VQSystemQueries>();
  copy->LoadSysQueries(folder);
  list->GetChangedQueryFiles(changed, *copy);
  EXPECT_TRUE(changed.isEmpty());

  // A changed query is reported; the query passed in is copied, not taken.
  auto edited = TV_Vorlix::CreateRoot<TVClass_VQQuery>();
  edited->InitProperty<TV_PropertyString>(200);
  edited->SetPVString(200, QStringLiteral("changed"));
  list->SysQueryChanged(edited.get(), folder + QStringLiteral("b.vsq"));
  list->GetChangedQueryFiles(changed, *copy);
  EXPECT_EQ(changed, QStringList({folder + QStringLiteral("B.VSQ")}));
}
