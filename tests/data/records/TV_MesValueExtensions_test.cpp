#include "data/records/TV_MesValueExtensions.h"

#include "config/VorlixConfig.h"
#include "config/VorlixSClassRegistration.h"
#include "reports/TV_MesValueMethods.h"
#include "util/VorlixRegistry.h"

#include "SObjTestBytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class MesValueExtensionsTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Temp.isValid());
    RegSetStoreFolder(Temp.filePath("settings"));
    Syslib = Temp.filePath("data/SYSLIB/");
    ASSERT_TRUE(QDir().mkpath(Syslib));
    CreateVorlixConfig(Temp.filePath("data"));
    RegisterAllSClasses();
  }
  void TearDown() override {
    SetMesValueExtensions(nullptr);
    FreeVorlixConfig();
    RegSetStoreFolder(QString());
  }

  void Write(const QString& AName, const QByteArray& ABytes) {
    QFile file(Syslib + AName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ABytes);
  }

  // An older method list: per data type its methods (number and name).
  static QByteArray LegacyMethods(
      const QList<QPair<QByteArray, QList<QPair<qint32, QByteArray>>>>& ADataTypes) {
    TSObjBytes b;
    b.Rec(2129).Header("Vorlix20-Methoden", 1, 0).Rec(50).I32(static_cast<qint32>(ADataTypes.size()));
    for (const auto& dataType : ADataTypes) {
      QByteArray desc = dataType.first;
      desc.append(QByteArray(8 - desc.size(), '\0'));
      b.Rec(2128).Bytes(desc).Rec(50).I32(static_cast<qint32>(dataType.second.size()));
      for (const auto& method : dataType.second)
        b.Rec(2127).I32(method.first).AnsiStr(method.second).AnsiStr("").AnsiStr("DIN").AnsiStr(
            "").AnsiStr("");
    }
    return b;
  }

  QTemporaryDir Temp;
  QString Syslib;
};

} // namespace

TEST_F(MesValueExtensionsTest, WithoutFilesTheCatalogueIsEmpty) {
  TVClass_MesValueExtensions* extensions = EnsureMesValueExtensions(false);
  ASSERT_NE(extensions, nullptr);
  EXPECT_EQ(extensions->Methods()->Count(), 0);
  EXPECT_EQ(TVClass_MesValueExtensions::GetMethodNameByID("4"), "");
}

TEST_F(MesValueExtensionsTest, OlderMethodsAreTakenOverOnceAndTheOlderFileGoes) {
  {
    auto current = TV_Vorlix::CreateRoot<TVClass_MesValueExtensions>();
    auto* kept = current->Methods()->AddClassToCollection<TVClass_MesValueMethod>();
    kept->SetIdent(7);
    kept->SetName("Kept");
    current->SaveStandard();
  }
  Write("METHODEN.SYS", LegacyMethods({{"BOD1", {{4, "First"}}},
                                       {"WAS2", {{4, "Second"}, {7, "Other"}}}}));

  TVClass_MesValueExtensions* extensions = EnsureMesValueExtensions(false);
  ASSERT_EQ(extensions->Methods()->Count(), 2);
  EXPECT_EQ(extensions->Methods()->GetMethodName(7), "Kept");
  EXPECT_EQ(extensions->Methods()->GetMethodName(4), "First");
  EXPECT_EQ(extensions->Methods()->FindMethod(4)->DIN(), "DIN");
  EXPECT_FALSE(QFile::exists(Syslib + "METHODEN.SYS"));

  const struct {
    const char* Id;
    const char* Name;
  } cases[] = {{"4", "First"}, {"7", "Kept"}, {"0", ""}, {"-3", ""}, {"abc", ""}, {"9", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(TVClass_MesValueExtensions::GetMethodNameByID(c.Id), c.Name) << c.Id;

  // The taken-over list is what the next start reads.
  auto reloaded = TV_Vorlix::CreateRoot<TVClass_MesValueExtensions>();
  reloaded->Initialize();
  EXPECT_EQ(reloaded->Methods()->GetMethodName(4), "First");
}

TEST_F(MesValueExtensionsTest, ADamagedFileRaisesUnlessSilent) {
  Write("MESVALEXT.SYS", "damaged");
  EXPECT_ANY_THROW(EnsureMesValueExtensions(false));
  SetMesValueExtensions(nullptr);
  EXPECT_NE(EnsureMesValueExtensions(true), nullptr);
}
