#include "VorlixConfigTestSupport.h"
#include "VorlixFakeTreeView.h"

#include "config/TV_SystemConfig.h"
#include "graphics/document/TV_PaperSizes.h"
#include "ui/TV_HTTP_ProxyConfig.h"
#include "util/VorlixError.h"
#include "util/VorlixRegistry.h"
#include "util/VorlixSecrets.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray ReadBytes(const QString& AFileName) {
  QFile file(AFileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A text as a class stream or any UTF-16 store would hold it.
QByteArray Utf16(const QString& AText) {
  return QByteArray(reinterpret_cast<const char*>(AText.utf16()), AText.size() * 2);
}

void SetProxy(TVClass_HTTP_ProxyConfig& AProxy) {
  AProxy.SetUseProxy(true);
  AProxy.SetProxyServer("proxy.example.net");
  AProxy.SetProxyPort(3128);
  AProxy.SetProxyUserName("anna.field");
  AProxy.SetDecodedProxyPassword("Pa55-w0rd");
}

} // namespace

class SystemConfig : public ConfigFixture {
protected:
  void SetUp() override {
    ConfigFixture::SetUp();
    ConfigWithIni("[System]\n");
    QDir().mkpath(VorlixConfig()->ConfigSystem()->ConfigFolder());
    QDir().mkpath(VorlixConfig()->ConfigSystem()->SyslibFolder());
  }
};

TEST_F(SystemConfig, TheFileNeverHoldsTheProxySettingWhileTheObjectKeepsIt) {
  auto config = TV_Vorlix::CreateLocal<TVClass_SystemConfig>();
  TVClass_HTTP_ProxyConfig* proxy = config->User_Config()->HTTP_ProxyConfig();
  SetProxy(*proxy);
  config->SaveToConfig();

  const QByteArray file = ReadBytes(VorlixConfig()->SystemConfigFile());
  ASSERT_FALSE(file.isEmpty());
  EXPECT_TRUE(file.startsWith(QByteArray::fromHex("00001300") + "Vorlix-SystemConfig" +
                              QByteArray::fromHex("0100")));
  for (const char* text : {"proxy.example.net", "anna.field", "Pa55-w0rd"})
    EXPECT_FALSE(file.contains(Utf16(text)) || file.contains(text)) << text;
  // The password is in no settings value either.
  EXPECT_FALSE(ReadBytes(RegStoreFileName()).contains("Pa55-w0rd"));

  EXPECT_TRUE(proxy->UseProxy());
  EXPECT_EQ(proxy->ProxyServer(), "proxy.example.net");
  EXPECT_EQ(proxy->ProxyPort(), 3128);
  EXPECT_EQ(proxy->GetDecodedProxyPassword(), "Pa55-w0rd");

  auto loaded = TV_Vorlix::CreateLocal<TVClass_SystemConfig>();
  loaded->LoadFromConfig();
  const TVClass_HTTP_ProxyConfig* restored = loaded->User_Config()->HTTP_ProxyConfig();
  EXPECT_TRUE(restored->UseProxy());
  EXPECT_EQ(restored->ProxyServer(), "proxy.example.net");
  EXPECT_EQ(restored->ProxyPort(), 3128);
  EXPECT_EQ(restored->ProxyUserName(), "anna.field");
  EXPECT_EQ(restored->GetDecodedProxyPassword(), "Pa55-w0rd");
}

TEST_F(SystemConfig, WithoutFileTheDefaultsStayAndTheProxyComesFromTheSettings) {
  auto loaded = TV_Vorlix::CreateLocal<TVClass_SystemConfig>();
  loaded->LoadFromConfig();
  EXPECT_FALSE(loaded->User_Config()->HTTP_ProxyConfig()->UseProxy());
  EXPECT_EQ(loaded->User_Config()->HTTP_ProxyConfig()->ProxyPort(), 80);

  auto proxy = TV_Vorlix::CreateLocal<TVClass_HTTP_ProxyConfig>();
  SetProxy(*proxy);
  proxy->REGSave();
  loaded->LoadFromConfig();
  EXPECT_EQ(loaded->User_Config()->HTTP_ProxyConfig()->ProxyServer(), "proxy.example.net");
  EXPECT_EQ(loaded->User_Config()->HTTP_ProxyConfig()->GetDecodedProxyPassword(), "Pa55-w0rd");
}

TEST_F(SystemConfig, AFailedWriteStillRestoresTheProxySetting) {
  auto config = TV_Vorlix::CreateLocal<TVClass_SystemConfig>();
  SetProxy(*config->User_Config()->HTTP_ProxyConfig());
  // A folder in place of the file: the write fails.
  ASSERT_TRUE(QDir().mkpath(VorlixConfig()->SystemConfigFile()));
  EXPECT_ANY_THROW(config->SaveToConfig());
  EXPECT_EQ(config->User_Config()->HTTP_ProxyConfig()->ProxyServer(), "proxy.example.net");
  EXPECT_EQ(config->User_Config()->HTTP_ProxyConfig()->GetDecodedProxyPassword(), "Pa55-w0rd");
}

class SystemPaperSizes : public SystemConfig {
protected:
  std::unique_ptr<TVClass_SystemPaperSizes> Sizes =
      TV_Vorlix::CreateLocal<TVClass_SystemPaperSizes>();
};

TEST_F(SystemPaperSizes, NamesBySizeEitherWayRoundWithTheStandardSizesLast) {
  Sizes->PaperSizes()->AddPaperSize("Survey sheet", 50, 70);
  Sizes->PaperSizes()->AddPaperSize("My A4", 21, 29.7);
  struct {
    double X, Y;
    const char* Name;
  } const cases[] = {
      {210, 297, "A4"},           {297, 210, "A4"},           {841, 1189, "A0"},
      {500, 700, "Survey sheet"}, {700, 500, "Survey sheet"}, {215.9, 279.4, "Letter"},
      {210, 298, "unknown"},      {0, 0, "unknown"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Sizes->FindNameBySize(c.X, c.Y), c.Name) << c.X << " x " << c.Y;
  // The search works on a copy: the list holds only its own sizes afterwards.
  EXPECT_EQ(Sizes->PaperSizes()->Count(), 2);
}

TEST_F(SystemPaperSizes, SizesOfALayoutFlaggedForAllUsersAreAddedAndStored) {
  auto layoutSizes = TV_Vorlix::CreateLocal<TVClass_PaperSizes>();
  layoutSizes->AddPaperSize("Layout only", 30, 30)->IsGraphicOnly = true;
  layoutSizes->AddPaperSize("Printer", 10, 10);
  Sizes->AddGraphicToUser(layoutSizes.get());
  ASSERT_EQ(Sizes->PaperSizes()->Count(), 1);
  EXPECT_EQ(Sizes->PaperSizes()->PaperSize(0)->Name(), "Layout only");

  const QString fileName = TVClass_SystemPaperSizes::SystemPaperSizesFile();
  EXPECT_TRUE(ReadBytes(fileName).startsWith(
      QByteArray::fromHex("00001700") + "Vorlix-SystemPaperSizes" + QByteArray::fromHex("0100")));
  auto loaded = TV_Vorlix::CreateLocal<TVClass_SystemPaperSizes>();
  loaded->LoadSystemPaperSizes();
  ASSERT_EQ(loaded->PaperSizes()->Count(), 1);
  EXPECT_EQ(loaded->PaperSizes()->PaperSize(0)->Width(), 30);
  EXPECT_EQ(loaded->FindNameBySize(300, 300), "Layout only");

  // Nothing flagged: the file is written all the same.
  QFile::remove(fileName);
  auto unflagged = TV_Vorlix::CreateLocal<TVClass_PaperSizes>();
  unflagged->AddPaperSize("Printer", 10, 10);
  loaded->AddGraphicToUser(unflagged.get());
  EXPECT_EQ(loaded->PaperSizes()->Count(), 1);
  EXPECT_TRUE(QFile::exists(fileName));
}

TEST_F(SystemPaperSizes, AMissingFileLeavesTheListEmptyAndADamagedOneFails) {
  Sizes->LoadSystemPaperSizes();
  EXPECT_EQ(Sizes->PaperSizes()->Count(), 0);
  QFile file(TVClass_SystemPaperSizes::SystemPaperSizesFile());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a paper size file");
  file.close();
  EXPECT_THROW(Sizes->LoadSystemPaperSizes(), EVorlixError);
}

TEST_F(SystemConfig, TheTreeShowsTheUserSettingsWithTheProxy) {
  auto config = TV_Vorlix::CreateLocal<TVClass_SystemConfig>();
  TFakeTreeView view;
  config->TreeViewUI_AddRootClassTree(&view);
  EXPECT_EQ(view.Outline(),
            QStringList({"Preferences", "  User settings", "    Proxy configuration"}));
}
