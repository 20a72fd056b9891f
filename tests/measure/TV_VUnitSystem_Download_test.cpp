#include "measure/TV_VUnitSystem.h"

#include "VorlixTestHTTPServer.h"
#include "VorlixUnitFixture.h"

#include "config/VorlixConfig.h"
#include "core/VorlixResText.h"
#include "util/VorlixError.h"
#include "util/VorlixFormat.h"
#include "util/VorlixHTTP.h"
#include "util/VorlixMessages.h"
#include "util/VorlixRegistry.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace {

const QByteArray FilePath = "/vorlix/VORLIXUNITCONVERSION.SYS";

class TRecordingHost : public TVorlixMessageDialogHost {
public:
  explicit TRecordingHost(std::vector<TVorlixMessageDialogRequest>& ALog) : FLog(ALog) {}
  quint16 Execute(const TVorlixMessageDialogRequest& ARequest) override {
    FLog.push_back(ARequest);
    return mrOk;
  }

private:
  std::vector<TVorlixMessageDialogRequest>& FLog;
};

QByteArray ConversionFile(quint32 AVersion) {
  auto system = MakeTestUnitSystem();
  system->SetVersion(AVersion);
  TVorlixStream stream;
  system->SaveVorlixClassToStream(stream);
  return stream.Data();
}

QByteArray ReadFile(const QString& AFileName) {
  QFile file(AFileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An installation of its own whose update server is a local fixture server.
class UnitDownload : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    RegSetStoreFolder(FDir.filePath("settings"));
    CreateVorlixConfig(FDir.filePath("data"));
    RegWriteStringSystemRoot(QString(), "Network", "UpdateServer", FServer.Origin());
    TVorlixHTTP::SetAllowLoopbackHTTP(true);
    TVorlixUIBridge::SetMessageDialogHost(std::make_unique<TRecordingHost>(FMessages));
  }
  void TearDown() override {
    TVorlixUIBridge::SetMessageDialogHost(nullptr);
    TVorlixHTTP::SetAllowLoopbackHTTP(false);
    FreeVorlixConfig();
    RegSetStoreFolder(QString());
  }

  QString StoredFile() const {
    return VorlixConfig()->ConfigSystem()->ConfigFolder() +
           QString::fromLatin1(VorlixUnitConversionFileName);
  }
  // The units of the test system, with AVersion.
  static std::unique_ptr<TVClass_VUnitSystem> Current(quint32 AVersion) {
    auto system = MakeTestUnitSystem();
    system->SetVersion(AVersion);
    return system;
  }
  static void ExpectUnchanged(const TVClass_VUnitSystem& ASystem, quint32 AVersion) {
    EXPECT_EQ(ASystem.Version(), AVersion);
    double target = 0;
    EXPECT_TRUE(ASystem.Convert("m", "mm", 2.0, target));
    EXPECT_DOUBLE_EQ(target, 2000.0);
    EXPECT_EQ(ASystem.UnitGroups()->Count(), 2);
  }

  QTemporaryDir FDir;
  TTestHTTPServer FServer;
  std::vector<TVorlixMessageDialogRequest> FMessages;
};

TEST_F(UnitDownload, DownloadedFileIsLoadedAndSaved) {
  FServer.Serve(FilePath, TTestHTTPReply(ConversionFile(4)));
  auto system = TV_Vorlix::CreateRoot<TVClass_VUnitSystem>();
  ASSERT_FALSE(system->HasUnitDefinitions());
  system->TryDownloadAndSave();
  ASSERT_TRUE(system->HasUnitDefinitions());
  EXPECT_EQ(system->Version(), 4u);
  double target = 0;
  ASSERT_TRUE(system->Convert("°C", "K", 20.0, target));
  EXPECT_DOUBLE_EQ(target, 293.15);

  auto stored = TV_Vorlix::CreateRoot<TVClass_VUnitSystem>();
  stored->LoadFromFile(StoredFile());
  ExpectUnchanged(*stored, 4);
  EXPECT_TRUE(FMessages.empty());
}

// Whatever goes wrong with the download, the system and the configuration
// folder stay as they were and nothing is asked.
TEST_F(UnitDownload, FailedDownloadLeavesTheSystemAsItWas) {
  const QByteArray good = ConversionFile(9);
  QByteArray otherHeader = good;
  otherHeader[5] = 'X';
  const struct {
    const char* Name;
    std::function<void(TTestHTTPServer&)> Prepare;
  } cases[] = {
      {"truncated",
       [&](TTestHTTPServer& S) { S.Serve(FilePath, TTestHTTPReply(good.left(good.size() / 2))); }},
      {"garbage",
       [](TTestHTTPServer& S) { S.Serve(FilePath, TTestHTTPReply("<html>maintenance</html>")); }},
      {"empty", [](TTestHTTPServer& S) { S.Serve(FilePath, TTestHTTPReply(QByteArray())); }},
      {"other stream identity",
       [&](TTestHTTPServer& S) { S.Serve(FilePath, TTestHTTPReply(otherHeader)); }},
      {"missing on the server", [](TTestHTTPServer&) {}},
      {"over the size limit",
       [&](TTestHTTPServer& S) {
         S.Serve(FilePath, TTestHTTPReply(good));
         RegWriteIntegerSystemRoot(QString(), "Network", "MaxDownloadSize", 64);
       }},
      {"no update server",
       [&](TTestHTTPServer& S) {
         S.Serve(FilePath, TTestHTTPReply(good));
         RegWriteStringSystemRoot(QString(), "Network", "UpdateServer", "");
       }},
      {"plain http elsewhere",
       [&](TTestHTTPServer& S) {
         S.Serve(FilePath, TTestHTTPReply(good));
         RegWriteStringSystemRoot(QString(), "Network", "UpdateServer", "http://example.com");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TTestHTTPServer server;
    RegWriteStringSystemRoot(QString(), "Network", "UpdateServer", server.Origin());
    RegWriteIntegerSystemRoot(QString(), "Network", "MaxDownloadSize", 0);
    c.Prepare(server);

    auto system = Current(3);
    system->TryDownloadAndSave();
    ExpectUnchanged(*system, 3);
    // At start the system is empty and stays so.
    auto empty = TV_Vorlix::CreateRoot<TVClass_VUnitSystem>();
    empty->TryDownloadAndSave();
    EXPECT_FALSE(empty->HasUnitDefinitions());
    EXPECT_FALSE(empty->UnitExist("m"));
    EXPECT_FALSE(QFile::exists(StoredFile()));
  }
  EXPECT_TRUE(FMessages.empty());
}

TEST_F(UnitDownload, UserUpdateTakesOverNewerDefinitionsOnly) {
  FServer.Serve(FilePath, TTestHTTPReply(ConversionFile(5)));
  auto system = Current(5);
  system->UnitGroups()->Group(0)->AddUnit("Yard", "yd", "0.9144 * m");
  ASSERT_TRUE(system->BuildUnitDict());
  system->UserUpdateFile();
  EXPECT_TRUE(system->UnitExist("yd"));
  EXPECT_FALSE(QFile::exists(StoredFile()));
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages.back().Text, LoadResText(8781));
  EXPECT_EQ(FMessages.back().Caption, LoadResText(4583));

  FServer.Serve(FilePath, TTestHTTPReply(ConversionFile(6)));
  system->UserUpdateFile();
  EXPECT_FALSE(system->UnitExist("yd"));
  ExpectUnchanged(*system, 6);
  ASSERT_EQ(FMessages.size(), 2u);
  EXPECT_EQ(FMessages.back().Text, LoadResText(5644));
  auto stored = TV_Vorlix::CreateRoot<TVClass_VUnitSystem>();
  stored->LoadFromFile(StoredFile());
  ExpectUnchanged(*stored, 6);
}

TEST_F(UnitDownload, FailedUserUpdateRaisesAndChangesNothing) {
  FServer.Serve(FilePath, TTestHTTPReply(ConversionFile(8)));
  auto system = Current(2);
  system->UserUpdateFile();
  const QByteArray storedBefore = ReadFile(StoredFile());
  ASSERT_FALSE(storedBefore.isEmpty());

  const QByteArray newer = ConversionFile(12);
  FServer.Serve(FilePath, TTestHTTPReply(newer.left(newer.size() - 10)));
  try {
    system->UserUpdateFile();
    ADD_FAILURE() << "no error";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.Errors().last(),
              Format(LoadResText(1629), {FServer.URL(QString::fromLatin1(FilePath))}));
  }
  ExpectUnchanged(*system, 8);
  EXPECT_EQ(ReadFile(StoredFile()), storedBefore);

  FServer.Serve(FilePath, TTestHTTPReply("gone", 404));
  EXPECT_THROW(system->UserUpdateFile(), EVorlixError);
  ExpectUnchanged(*system, 8);
  EXPECT_EQ(ReadFile(StoredFile()), storedBefore);
  EXPECT_EQ(FMessages.size(), 1u);
}

} // namespace
