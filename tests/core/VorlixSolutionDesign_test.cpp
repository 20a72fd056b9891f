// The solution design: its file, the start step that activates it, older
// designs with 8-bit texts, damaged files, and what an active design changes.
#include "core/older/TSObject.h"
#include "core/VorlixIDList.h"
#include "core/VorlixSolutionDesign.h"
#include "core/VorlixStringTables.h"
#include "util/VorlixRegistry.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Bytes of a hand-made class stream in an older form.
class TRawStream {
public:
  TRawStream& Byte(quint8 AValue) { return Raw(&AValue, 1); }
  TRawStream& Word16(quint16 AValue) { return Raw(&AValue, 2); }
  TRawStream& Int32(qint32 AValue) { return Raw(&AValue, 4); }
  TRawStream& Word32(quint32 AValue) { return Raw(&AValue, 4); }
  TRawStream& Header(const char* AIdentity, quint8 AHi, quint8 ALo) {
    Word16(0);
    Word16(static_cast<quint16>(qstrlen(AIdentity)));
    FBytes.append(AIdentity);
    return Byte(AHi).Byte(ALo);
  }
  TRawStream& Object(quint8 AIdent, quint16 AClass, qint32 AItems) {
    return Byte(1).Byte(AIdent).Word16(AClass).Int32(AItems);
  }
  // A string property of an older stream: 16-bit length and 8-bit characters.
  TRawStream& AnsiString(quint8 AIdent, const QByteArray& AText) {
    Byte(2).Byte(AIdent).Word16(static_cast<quint16>(AText.size()));
    FBytes.append(AText);
    return *this;
  }
  const QByteArray& Bytes() const { return FBytes; }

private:
  TRawStream& Raw(const void* AValue, int ASize) {
    FBytes.append(static_cast<const char*>(AValue), ASize);
    return *this;
  }
  QByteArray FBytes;
};

class SolutionDesign : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(FFolder.isValid());
    RegSetStoreFolder(FFolder.filePath("store"));
    FSavedRoot = RegistryRoot;
    FSavedLanguage = UserLanguage;
    UserLanguage = TResourceLanguage::vstr_english;
  }
  void TearDown() override {
    FreeSolutionDesign();
    RegistryRoot = FSavedRoot;
    UserLanguage = FSavedLanguage;
    RegSetStoreFolder(QString());
  }

  QString Folder() const { return FFolder.path() + QLatin1Char('/'); }

  void WriteFile(const QString& AName, const QByteArray& ABytes) {
    QFile file(FFolder.filePath(AName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ABytes);
  }

  // A current design with a name, a text, a hidden method and a picture.
  static std::unique_ptr<TVClass_SolutionDesign> SampleDesign() {
    auto design = TV_Vorlix::CreateRoot<TVClass_SolutionDesign>();
    design->Resources()->SetSolutionName("Acme");
    design->Resources()->SetAuthors("Acme Soil Lab");
    design->StringResources()->AddResourceEntry(4316)->SetResourceString(
        TResourceLanguage::vstr_english, "Acme English");
    design->SolutionMethods()->HiddenMethods()->AddIDs({31, 77});
    design->InfoImage()->PrepareData();
    design->InfoImage()->Data()->Write(QByteArray("PIC"));
    return design;
  }

  QString FSavedRoot;
  QTemporaryDir FFolder;

private:
  TResourceLanguage FSavedLanguage = TResourceLanguage::vstr_english;
};

} // namespace

TEST_F(SolutionDesign, FileCarriesItsHeaderAndChildrenInOrder) {
  auto design = SampleDesign();
  TVorlixStream stream;
  design->SaveVorlixClassToStream(stream);
  const QByteArray bytes = stream.Data();
  // Older root number 0, "Vorlix-SolutionDesign" 2.0, then the design (class
  // 377, five children) whose first child is InfoImage (ident 1, class 376).
  const QByteArray header = QByteArray::fromHex("00001500") + "Vorlix-SolutionDesign" +
                            QByteArray::fromHex("0200"
                                                "010079010500000001017801");
  EXPECT_EQ(bytes.left(header.size()).toHex(), header.toHex());

  std::vector<quint8> idents;
  for (TV_Object* item : *design)
    idents.push_back(item->Ident());
  EXPECT_EQ(idents, (std::vector<quint8>{1, 2, 3, 4, 5}));

  auto loaded = TV_Vorlix::CreateRoot<TVClass_SolutionDesign>();
  stream.SetPosition(0);
  loaded->LoadVorlixClassFromStream(stream);
  EXPECT_EQ(loaded->Resources()->SolutionName(), "Acme");
  EXPECT_EQ(loaded->InfoImage()->Data()->Data(), "PIC");
  EXPECT_FALSE(loaded->Icon()->HasData());
  EXPECT_EQ(loaded->SolutionMethods()->HiddenMethods()->GetSeparatedIDs(';'), "31;77");
  EXPECT_EQ(loaded->StringResources()->GetResource(4316), "Acme English");
}

TEST_F(SolutionDesign, StartActivatesTextsMethodsAndRegistryBranch) {
  SampleDesign()->SaveVorlixClassToFile(FFolder.filePath("solution.sys")); // any letter case
  EXPECT_EQ(LoadResText(4316), "English");
  EXPECT_FALSE(IsSolutionHiddenMethod(31));

  ASSERT_TRUE(Init_SolutionDesign(Folder()));
  ASSERT_NE(ActiveSolutionDesign(), nullptr);
  EXPECT_EQ(LoadResText(4316), "Acme English");
  EXPECT_EQ(LoadResText(4315), "German"); // not in the solution's table
  EXPECT_TRUE(IsSolutionHiddenMethod(31));
  EXPECT_FALSE(IsSolutionHiddenMethod(32));
  EXPECT_EQ(RegistryRoot, FSavedRoot + "Solutions\\Acme\\");

  // User settings now live in the solution's branch.
  RegWriteInteger("", "System\\", "UserLId", 7);
  TVClass_StringResources::SetUserLanguageFromRegistry();
  EXPECT_EQ(UserLanguage.load(), TResourceLanguage::vstr_german);
  RegistryRoot = FSavedRoot;
  EXPECT_EQ(RegReadInteger("", "System\\", "UserLId", -1), -1);

  Done_SolutionDesign();
  EXPECT_EQ(ActiveSolutionDesign(), nullptr);
  UserLanguage = TResourceLanguage::vstr_english;
  EXPECT_EQ(LoadResText(4316), "English");
}

TEST_F(SolutionDesign, OlderDesignWithEightBitTextsLoads) {
  // Version 1.0: texts as 16-bit length and Windows-1252 characters.
  TRawStream stream;
  stream.Header("Vorlix-SolutionDesign", 1, 0)
      .Object(0, 377, 3)
      .Object(3, 378, 2)
      .AnsiString(8, "M\xFCller")
      .AnsiString(5, "Kavris Connect")
      .Object(4, 441, 1)
      .Object(0, 440, 2)
      .Byte(7)
      .Byte(1)
      .Word32(1633)
      .AnsiString(2, "\xD6lwechsel %s")
      .Object(5, 752, 1)
      .Object(1, 207, 1)
      .Byte(7)
      .Byte(0)
      .Word32(12);
  WriteFile("SOLUTION.SYS", stream.Bytes());

  ASSERT_TRUE(Init_SolutionDesign(Folder()));
  EXPECT_EQ(StreamStringMode, 3);
  const TVClass_SolutionDesign* design = ActiveSolutionDesign();
  EXPECT_EQ(design->Resources()->SolutionName(), QString::fromUtf8("Müller"));
  EXPECT_EQ(RegistryRoot, FSavedRoot + QString::fromUtf8("Solutions\\Müller\\"));
  EXPECT_TRUE(IsKavrisSolution());
  EXPECT_EQ(LoadResTextFmt(1633, {"A"}), QString::fromUtf8("Ölwechsel A"));
  EXPECT_TRUE(IsSolutionHiddenMethod(12));
  // Children the older file lacks are created empty.
  EXPECT_NE(design->InfoImage(), nullptr);
  EXPECT_FALSE(design->Icon()->HasData());
}

TEST_F(SolutionDesign, DamagedOrForeignFileLeavesNoSolution) {
  TVorlixStream good;
  SampleDesign()->SaveVorlixClassToStream(good);
  const QByteArray truncated = good.Data().left(good.Data().size() - 3);
  QByteArray newer = good.Data();
  newer[25] = 3; // major version 3
  const QByteArray foreign =
      TRawStream().Header("Vorlix-SystemConfig", 1, 0).Object(0, 1, 0).Bytes();
  QByteArray olderDamaged =
      TRawStream().Header("Vorlix-SolutionDesign", 1, 0).Object(0, 377, 1).Bytes();
  olderDamaged.append("\x02\x08\xFF\x7F", 4); // a text longer than the file

  for (const QByteArray& bytes : {truncated, newer, foreign, olderDamaged, QByteArray("x")}) {
    WriteFile("SOLUTION.SYS", bytes);
    EXPECT_FALSE(Init_SolutionDesign(Folder()));
    EXPECT_EQ(ActiveSolutionDesign(), nullptr);
    EXPECT_EQ(RegistryRoot, FSavedRoot);
    EXPECT_EQ(StreamStringMode, 3);
  }
  EXPECT_EQ(LoadResText(4316), "English");
}

TEST_F(SolutionDesign, NoFileNoSolution) {
  EXPECT_FALSE(Init_SolutionDesign(Folder()));
  EXPECT_EQ(ActiveSolutionDesign(), nullptr);
  EXPECT_FALSE(IsSalmhovenSolution());
  EXPECT_FALSE(IsKavrisSolution());
  EXPECT_FALSE(IsSolutionHiddenMethod(0));
  EXPECT_EQ(RegistryRoot, FSavedRoot);
}

TEST_F(SolutionDesign, EmptyNameKeepsTheRegistryRoot) {
  auto design = SampleDesign();
  design->Resources()->SetSolutionName("");
  design->SaveVorlixClassToFile(FFolder.filePath("SOLUTION.SYS"));
  ASSERT_TRUE(Init_SolutionDesign(Folder()));
  EXPECT_EQ(RegistryRoot, FSavedRoot);
}

TEST_F(SolutionDesign, CustomerTests) {
  struct TCase {
    const char* Name;
    const char* Authors;
    bool Salmhoven;
    bool Kavris;
  };
  const TCase cases[] = {
      {"salmhoven", "", true, false},
      {"SALMHOVEN", "Kavris GmbH", true, true},
      {"Salmhoven2", "kavris gmbh", false, false},
      {"", "by Kavris", false, true},
  };
  for (const TCase& c : cases) {
    CreateSolutionDesign();
    ActiveSolutionDesign()->Resources()->SetSolutionName(c.Name);
    ActiveSolutionDesign()->Resources()->SetAuthors(c.Authors);
    EXPECT_EQ(IsSalmhovenSolution(), c.Salmhoven) << c.Name;
    EXPECT_EQ(IsKavrisSolution(), c.Kavris) << c.Authors;
  }
  FreeSolutionDesign();
  EXPECT_FALSE(IsSalmhovenSolution());
}
