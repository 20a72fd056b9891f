#include "graphics/primitives/TV_SignLib.h"

#include "core/VorlixResText.h"
#include "util/VorlixError.h"
#include "util/VorlixRegistry.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

class SignLibraries : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    Folder = FDir.path() + u'/';
    RegSetStoreFolder(FDir.filePath(QStringLiteral("settings")));
  }
  void TearDown() override { RegSetStoreFolder(QString()); }
  void WriteSignLib(const QString& ADescriptor, const QString& AFileName) const {
    auto lib = TV_Vorlix::CreateRoot<TVClass_SignLib>();
    lib->SetDescriptor(ADescriptor);
    auto* sign = lib->Signs()->AddClassToCollection<TVClass_BasicSign>();
    sign->SetSignNumber(5);
    sign->SetSignName(QStringLiteral("Sand"));
    lib->SaveVorlixClassToFile(Folder + AFileName);
  }
  QTemporaryDir FDir;
  QString Folder;
};

} // namespace

TEST_F(SignLibraries, ListLoadsOnceIgnoringCaseAndKeepsTheBuiltInLibrary) {
  WriteSignLib(QStringLiteral("DINENISO"), QStringLiteral("DINENISO.SGN"));
  WriteSignLib(QStringLiteral("NINECHARS"), QStringLiteral("NINECHARS.SGN"));
  TSGN_SgnReg registry;
  ASSERT_NE(registry.FindSignLib(QStringLiteral("$tsisytb")), nullptr);
  EXPECT_EQ(registry.FindSignLib(QStringLiteral("$TSISYTB"))->Signs()->Sign(0)->SignName(),
            LoadResText(1617));

  registry.ReadList(Folder);
  EXPECT_EQ(registry.SGN_List, QStringList({"DINENISO"})); // nine characters are not offered
  registry.LoadLib(QStringLiteral("DINENISO"), false, Folder);
  registry.LoadLib(QStringLiteral("dinenISO"), false, Folder);
  EXPECT_EQ(registry.LoadedCount(), 2);
  TVClass_SignLib* lib = registry.FindSignLib(QStringLiteral("DinenIso"));
  ASSERT_NE(lib, nullptr);
  EXPECT_EQ(lib->Signs()->Sign(0)->SignNumber(), 5);
  EXPECT_EQ(lib->Signs()->Sign(0)->BKColor(), 0xFFFFFF);
  // A long name can still be loaded by its descriptor.
  registry.LoadLib(QStringLiteral("NINECHARS"), false, Folder);
  EXPECT_NE(registry.FindSignLib(QStringLiteral("NINECHARS")), nullptr);
}

TEST_F(SignLibraries, MissingOrDamagedLibraryRaises1614UnlessIgnored) {
  TSGN_SgnReg registry;
  SaveEmptySignLibFile(Folder + QStringLiteral("VORLDEF.SGN"), QStringLiteral("VORLDEF"));
  registry.LoadLib(QStringLiteral("VORLDEF"), false, Folder);
  ASSERT_NE(registry.FindSignLib(QStringLiteral("VORLDEF")), nullptr);
  EXPECT_EQ(registry.FindSignLib(QStringLiteral("VORLDEF"))->Signs()->Count(), 0);
  {
    // A symbol library where a sign library is expected.
    SaveEmptySymbolLibFile(Folder + QStringLiteral("WRONG.SGN"), QStringLiteral("WRONG"));
    EXPECT_THROW(registry.LoadLib(QStringLiteral("WRONG"), false, Folder), EVorlixError);
    EXPECT_EQ(registry.FindSignLib(QStringLiteral("WRONG")), nullptr);
  }
  EXPECT_NO_THROW(registry.LoadLib(QStringLiteral("MISSING"), true, Folder));
  EXPECT_EQ(registry.FindSignLib(QStringLiteral("MISSING")), nullptr);
  try {
    registry.LoadLib(QStringLiteral("MISSING"), false, Folder);
    FAIL() << "no error";
  } catch (const EVorlixError& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("MISSING")));
  }
  registry.StoreLib(QStringLiteral("MISSING"), Folder + QStringLiteral("MISSING.SGN"));
  EXPECT_FALSE(QFile::exists(Folder + QStringLiteral("MISSING.SGN")));
}

TEST_F(SignLibraries, DefaultTableFallsBackToVorldefAndIsWrittenBack) {
  TSGN_SgnReg registry;
  registry.ReadList(Folder);
  RegWriteString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("UserPalOpt"),
                 QStringLiteral("DefaultSignLIB"), QStringLiteral("DIN4023"));
  registry.InitializeDefaultSignTable(); // not in the list
  EXPECT_EQ(RegReadString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("UserPalOpt"),
                          QStringLiteral("DefaultSignLIB"), QString()),
            QStringLiteral("VORLDEF"));
}

TEST_F(SignLibraries, SymbolRegistryListsTheBuiltInLibrariesAfterTheFiles) {
  SaveEmptySymbolLibFile(Folder + QStringLiteral("VORLDEF.SYM"), QStringLiteral("VORLDEF"));
  TSGN_SymReg registry;
  EXPECT_EQ(registry.LoadedCount(), 4);
  const auto* consistency =
      static_cast<TVClass_SymbolLib*>(registry.FindLib(QStringLiteral("$CONSISTENCY")));
  ASSERT_NE(consistency, nullptr);
  EXPECT_EQ(consistency->Symbols()->Count(), 43); // 1 to 44 without 42
  EXPECT_EQ(consistency->Symbols()->Symbol(41)->SymbolName(), QStringLiteral("43"));
  registry.ReadSymbList(Folder);
  EXPECT_EQ(registry.SGN_List,
            QStringList({"VORLDEF", "$Consistency", "$Sampletypes", "$Groundwater"}));
  registry.LoadLib(QStringLiteral("VORLDEF"), false, Folder);
  EXPECT_EQ(registry.LoadedCount(), 5);
}

TEST_F(SignLibraries, NumbersIndexTheFirstSignAndColoursAreListedOncePerValue) {
  auto lib = TV_Vorlix::CreateRoot<TVClass_SignLib>();
  struct Row {
    quint16 Number;
    const char* Name;
    qint32 Color;
  };
  for (const Row& row :
       {Row{5, "Sand", 0x00FFFF}, Row{7, "Clay", 0x808080}, Row{5, "Silt", 0x00FFFF}}) {
    auto* sign = lib->Signs()->AddClassToCollection<TVClass_BasicSign>();
    sign->SetSignNumber(row.Number);
    sign->SetSignName(QString::fromLatin1(row.Name));
    sign->SetBKColor(row.Color);
  }
  lib->SaveVorlixClassToFile(Folder + QStringLiteral("SOIL.SGN"));
  auto loaded = TV_Vorlix::CreateRoot<TVClass_SignLib>();
  loaded->LoadVorlixClassFromFile(Folder + QStringLiteral("SOIL.SGN"), true);

  EXPECT_EQ(loaded->GetSignIndexByNumber(5), 0);
  EXPECT_EQ(loaded->GetSignIndexByNumber(7), 1);
  EXPECT_EQ(loaded->GetSignIndexByNumber(9), 0); // a missing number falls back to the first
  EXPECT_EQ(loaded->GetSignByNumber(9), nullptr);
  EXPECT_EQ(loaded->GetSignNumberByIndex(3), -1);
  EXPECT_EQ(loaded->GetSignIndexByName(QStringLiteral("CLAY")), 1);
  ASSERT_EQ(loaded->Colors()->Count(), 3);
  ASSERT_EQ(loaded->UniqueColors()->Count(), 2);
  EXPECT_EQ(loaded->UniqueColors()->NamedColor(0)->EntryName(), QStringLiteral("Sand"));
  EXPECT_THROW(loaded->CreateNumberIdxTab(true), EVorlixError);
}

TEST_F(SignLibraries, SymbolLibraryFileKeepsItsSymbolsAndCommands) {
  auto lib = TV_Vorlix::CreateRoot<TVClass_SymbolLib>();
  TVClass_BasicSymbol* symbol = lib->Symbols()->AddSymbol(12, QStringLiteral("Well"));
  auto* circle = symbol->FillDrawCommands()->AddClassToCollection<TVClass_BasicDrawCommand>();
  circle->SetCommandType(SymCircle);
  circle->Points()->AddPoint(50, 50);
  circle->Points()->AddPoint(20, 20);
  lib->SaveVorlixClassToFile(Folder + QStringLiteral("SITE.SYM"));

  TSGN_SymReg registry;
  registry.LoadLib(QStringLiteral("site"), false, Folder);
  const auto* loaded = static_cast<TVClass_SymbolLib*>(registry.FindLib(QStringLiteral("SITE")));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Descriptor(), QStringLiteral("site")); // the requested descriptor
  ASSERT_EQ(loaded->Symbols()->Count(), 1);
  EXPECT_EQ(loaded->Symbols()->Symbol(0)->SymbolNumber(), 12);
  ASSERT_EQ(loaded->Symbols()->Symbol(0)->FillDrawCommands()->Count(), 1);
  EXPECT_EQ(loaded->Symbols()->Symbol(0)->FillDrawCommands()->Command(0)->X(2), 20);
}
