#include "data/records/TV_MesValueExtensions.h"

#include "reports/TV_MesValueMethods.h"
#include "util/VorlixError.h"

#include "../../config/VorlixConfigTestSupport.h"
#include "SObjTestBytes.h"
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// An older methods file: data type BOD1 with methods 4 and 7, WAS2 with method 4 again.
QByteArray LegacyMethodsFile() {
  TSObjBytes b;
  b.Rec(2129).Header("Vorlix20-Methoden", 1, 0).Rec(50).I32(2);
  b.Rec(2128).Bytes(QByteArray("BOD1\0\0\0\0", 8)).Rec(50).I32(2);
  b.Rec(2127)
      .I32(4)
      .AnsiStr("Filtration")
      .AnsiStr("c")
      .AnsiStr("DIN 4")
      .AnsiStr("EN 4")
      .AnsiStr("ISO 4");
  b.Rec(2127).I32(7).AnsiStr("Titration").AnsiStr("").AnsiStr("").AnsiStr("").AnsiStr("");
  b.Rec(2128).Bytes(QByteArray("WAS2\0\0\0\0", 8)).Rec(50).I32(1);
  b.Rec(2127).I32(4).AnsiStr("Other four").AnsiStr("").AnsiStr("").AnsiStr("").AnsiStr("");
  return b;
}

class MesValueCatalogue : public ConfigFixture {
protected:
  void SetUp() override {
    ConfigFixture::SetUp();
    CreateVorlixConfig(QString());
    Syslib = TVClass_MesValueExtensions::SystemFolder();
    ASSERT_FALSE(Syslib.isEmpty());
    ASSERT_TRUE(QDir().mkpath(Syslib));
  }
  void TearDown() override {
    FreeMesValueExtensions();
    ConfigFixture::TearDown();
  }
  void WriteLegacy() const {
    QFile file(Syslib + TVClass_MesValueExtensions::LegacyFileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(LegacyMethodsFile());
  }
  QString Syslib;
};

} // namespace

TEST_F(MesValueCatalogue, WithoutFilesTheCatalogueIsEmpty) {
  EXPECT_EQ(GetMethodNameByID("1"), "");
  TVClass_MesValueExtensions* catalogue = EnsureMesValueExtensions(false);
  ASSERT_NE(catalogue, nullptr);
  EXPECT_EQ(catalogue->Methods()->Count(), 0);
  EXPECT_EQ(EnsureMesValueExtensions(false), catalogue);
  EXPECT_FALSE(QFileInfo::exists(Syslib + TVClass_MesValueExtensions::FileName));
}

TEST_F(MesValueCatalogue, OlderMethodsAreTakenOverOnceAndTheOlderFileGoes) {
  WriteLegacy();
  TVClass_MesValueExtensions* catalogue = EnsureMesValueExtensions(false);
  const TVClass_MesValueMethods* methods = catalogue->Methods();
  ASSERT_EQ(methods->Count(), 2);
  EXPECT_EQ(methods->FindMethod(4)->Name(), "Filtration");
  EXPECT_EQ(methods->FindMethod(4)->EU(), "EN 4");
  EXPECT_EQ(methods->FindMethod(4)->ISO(), "ISO 4");
  EXPECT_EQ(methods->FindMethod(4)->Comment(), "c");
  for (const auto& [id, name] : QList<QPair<QString, QString>>{
           {"7", "Titration"}, {"4", "Filtration"}, {"0", ""}, {"-3", ""}, {"abc", ""}, {"9", ""}})
    EXPECT_EQ(GetMethodNameByID(id), name) << id.toStdString();
  EXPECT_TRUE(QFileInfo::exists(Syslib + TVClass_MesValueExtensions::FileName));
  EXPECT_FALSE(QFileInfo::exists(Syslib + TVClass_MesValueExtensions::LegacyFileName));

  // The saved catalogue reads back without the older file.
  FreeMesValueExtensions();
  EXPECT_EQ(EnsureMesValueExtensions(false)->Methods()->Count(), 2);
}

TEST_F(MesValueCatalogue, SavedMethodsWinOverOlderOnes) {
  {
    auto saved = TV_Vorlix::CreateRoot<TVClass_MesValueExtensions>();
    TVClass_MesValueMethod* method = saved->Methods()->AddMethod();
    method->SetIdent(4);
    method->SetName("Kept");
    saved->SaveStandard();
  }
  WriteLegacy();
  TVClass_MesValueExtensions* catalogue = EnsureMesValueExtensions(false);
  ASSERT_EQ(catalogue->Methods()->Count(), 2);
  EXPECT_EQ(GetMethodNameByID("4"), "Kept");
  EXPECT_EQ(GetMethodNameByID("7"), "Titration");
}

TEST_F(MesValueCatalogue, OlderFileStaysWhenTheNewOneCannotBeWritten) {
  WriteLegacy();
  // A folder in place of the new file makes the save fail.
  ASSERT_TRUE(QDir().mkpath(Syslib + TVClass_MesValueExtensions::FileName + "/x"));
  auto catalogue = TV_Vorlix::CreateRoot<TVClass_MesValueExtensions>();
  catalogue->ConvertLegacyMethods(Syslib + TVClass_MesValueExtensions::LegacyFileName);
  EXPECT_EQ(catalogue->Methods()->Count(), 2);
  EXPECT_TRUE(QFileInfo::exists(Syslib + TVClass_MesValueExtensions::LegacyFileName));
}

TEST_F(MesValueCatalogue, UnreadableFileRaisesUnlessSilent) {
  QFile file(Syslib + TVClass_MesValueExtensions::FileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a catalogue");
  file.close();
  EXPECT_THROW(EnsureMesValueExtensions(false), EVorlixError);
  ASSERT_NE(MesValueExtensions(), nullptr);
  FreeMesValueExtensions();
  EXPECT_NE(EnsureMesValueExtensions(true), nullptr);
  FreeMesValueExtensions();
  CreateMesValueExtensions();
  EXPECT_EQ(MesValueExtensions(), nullptr);
}
