#include "graphics/document/TV_UserPalettes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

TEST(UserPalettes, LastMatchingNameIsActiveAndUnreadableFilesAreLeftOut) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  const std::pair<const char*, const char*> files[] = {
      {"a", "Site"}, {"b", "SITE"}, {"c", "Other"}};
  for (const auto& [file, name] : files) {
    auto palette = TV_Vorlix::CreateRoot<TVClass_UserPalette>();
    palette->SetPaletteName(QString::fromLatin1(name));
    palette->PaletteFileName = folder + QString::fromLatin1(file) + QStringLiteral(".PAL");
    palette->SaveChanges();
  }
  {
    QFile broken(folder + QStringLiteral("broken.PAL"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("xx");
    // An older palette (version 1) is left out, and its file stays as it is.
    QFile older(folder + QStringLiteral("older.PAL"));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write(QByteArray::fromHex("50060d00") + "Vorlix-USRPAL" + QByteArray::fromHex("0100") +
                QByteArray(16, '\0'));
  }
  TGRF_UserPalettesREG palettes;
  palettes.LoadPalettes(folder, QStringLiteral("site"));
  ASSERT_EQ(palettes.Count(), 3);
  ASSERT_NE(palettes.ActiveUserPalette, nullptr);
  // Every match overwrites the active index: the later file wins.
  EXPECT_EQ(palettes.ActiveUserPalette->PaletteName(), QStringLiteral("SITE"));
  EXPECT_TRUE(palettes.ActiveUserPalette->AssignBackColor());
}

TEST(UserPalettes, EmptyFolderGivesOneUserPaletteInTheFirstFolder) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  struct Case {
    QString SearchPath;
    QString Expected;
  };
  const Case cases[] = {
      {folder, folder + QStringLiteral("USER.PAL")},
      {dir.path() + QStringLiteral(";/elsewhere/"), folder + QStringLiteral("USER.PAL")},
      {QString(), QStringLiteral("USER.PAL")},
  };
  for (const Case& c : cases) {
    TGRF_UserPalettesREG palettes;
    palettes.LoadPalettes(c.SearchPath, QString());
    ASSERT_EQ(palettes.Count(), 1);
    EXPECT_EQ(palettes.ActiveUserPalette, palettes.Palette(0));
    EXPECT_EQ(palettes.Palette(0)->PaletteFileName, c.Expected) << c.SearchPath.toStdString();
  }
}
