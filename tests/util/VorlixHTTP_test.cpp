#include "util/VorlixHTTP.h"

#include "VorlixTestHTTPServer.h"

#include "core/VorlixResText.h"
#include "util/VorlixError.h"
#include "util/VorlixRegistry.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QByteArray Pattern(qsizetype ASize) {
  QByteArray bytes(ASize, '\0');
  for (qsizetype i = 0; i < ASize; ++i)
    bytes[i] = static_cast<char>(i * 7 % 256);
  return bytes;
}

class HTTP : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    RegSetStoreFolder(FDir.filePath("settings"));
    TVorlixHTTP::SetAllowLoopbackHTTP(true);
    FBuffer.open(QIODevice::ReadWrite);
  }
  void TearDown() override {
    TVorlixHTTP::SetAllowLoopbackHTTP(false);
    RegSetStoreFolder(QString());
  }

  // The error of a Get that must fail.
  EVorlixError FailedGet(const TVorlixHTTP& AClient, const QString& AURL) {
    TVorlixHTTP client = AClient;
    try {
      client.Get(4583, AURL, FBuffer);
    } catch (const EVorlixError& e) {
      return e;
    }
    ADD_FAILURE() << "no error for " << AURL.toStdString();
    return EVorlixError::CreateStr(QString());
  }

  QTemporaryDir FDir;
  TTestHTTPServer FServer;
  QBuffer FBuffer;
};

TEST_F(HTTP, DownloadAppendsTheBodyAndRewindsToItsStart) {
  const QByteArray body = Pattern(300000);
  FServer.Serve("/sized", TTestHTTPReply(body));
  FServer.Serve("/unsized", TTestHTTPReply(body, 200, false));
  for (const char* path : {"/sized", "/unsized"}) {
    SCOPED_TRACE(path);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    buffer.write("head");
    TVorlixHTTP client;
    ASSERT_TRUE(client.Get(4583, FServer.URL(path), buffer));
    EXPECT_EQ(buffer.pos(), 4);
    EXPECT_EQ(buffer.readAll(), body);
  }
}

TEST_F(HTTP, OnlyHttpsAddressesAreFetched) {
  FServer.Serve("/file", TTestHTTPReply("data"));
  const QString port = QString::number(QUrl(FServer.Origin()).port());
  const QString refused[] = {
      QStringLiteral("http://example.com/file"),
      QStringLiteral("http://localhost:%1/file").arg(port),
      QStringLiteral("http://10.0.0.1:%1/file").arg(port),
      QStringLiteral("ftp://127.0.0.1:%1/file").arg(port),
      QStringLiteral("file:///etc/passwd"),
      QStringLiteral("127.0.0.1/file"),
      QString(),
  };
  for (const QString& url : refused) {
    SCOPED_TRACE(url.toStdString());
    const EVorlixError error = FailedGet(TVorlixHTTP(), url);
    EXPECT_EQ(error.Message(), "Only HTTPS addresses may be downloaded: " + url);
  }
  // Loopback plain http is a test switch; without it the fixture is refused too.
  TVorlixHTTP::SetAllowLoopbackHTTP(false);
  EXPECT_TRUE(FailedGet(TVorlixHTTP(), FServer.URL("/file"))
                  .Message()
                  .startsWith("Only HTTPS addresses may be downloaded"));
  EXPECT_EQ(FServer.Requests("/file"), 0);
  EXPECT_EQ(FBuffer.size(), 0);
}

TEST_F(HTTP, RedirectsLeadToHttpsOnly) {
  FServer.Serve("/target", TTestHTTPReply("data"));
  FServer.Serve("/moved", TTestHTTPReply::Redirect(FServer.URL("/target")));
  FailedGet(TVorlixHTTP(), FServer.URL("/moved"));
  EXPECT_EQ(FServer.Requests("/moved"), 1);
  EXPECT_EQ(FServer.Requests("/target"), 0);
  EXPECT_EQ(FBuffer.size(), 0);
}

TEST_F(HTTP, DownloadOverTheSizeLimitIsAborted) {
  TVorlixHTTPSettings settings;
  settings.MaxDownloadSize = 1000;
  FServer.Serve("/limit", TTestHTTPReply(Pattern(1000)));
  FServer.Serve("/sized", TTestHTTPReply(Pattern(5000)));
  FServer.Serve("/unsized", TTestHTTPReply(Pattern(200000), 200, false));
  TVorlixHTTP client(settings);
  ASSERT_TRUE(client.Get(4583, FServer.URL("/limit"), FBuffer));
  EXPECT_EQ(FBuffer.size(), 1000);
  for (const char* path : {"/sized", "/unsized"}) {
    SCOPED_TRACE(path);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    try {
      client.Get(4583, FServer.URL(path), buffer);
      ADD_FAILURE() << "no error";
    } catch (const EVorlixError& e) {
      EXPECT_EQ(e.Message(), "The download exceeds the size limit of 1000 bytes.");
    }
    EXPECT_EQ(buffer.size(), 0);
  }
}

TEST_F(HTTP, FailedTransferNamesTheAddressAndTheTransferTexts) {
  const EVorlixError error = FailedGet(TVorlixHTTP(), FServer.URL("/missing"));
  EXPECT_TRUE(error.Message().contains("404")) << error.Message().toStdString();
  ASSERT_EQ(error.Errors().size(), 2);
  EXPECT_EQ(error.Errors().at(1), FServer.URL("/missing") + "\r\n\r\n" + LoadResText(3015) +
                                      "\r\n\r\n" +
                                      LoadResText(5444).replace("%s", LoadResText(5451)));
  EXPECT_EQ(error.ErrorCategorie(), TVorlixErrorCategorie::EC_WebRequestError);
}

// The time-out comes from the settings store; the main thread keeps serving
// its events while the download waits.
TEST_F(HTTP, SilentServerTimesOutWhileEventsAreProcessed) {
  FServer.Serve("/silent", TTestHTTPReply::Silent());
  RegWriteIntegerSystemRoot(QString(), "Network", "TransferTimeoutMs", 300);
  bool timerFired = false;
  QTimer::singleShot(0, [&timerFired] { timerFired = true; });
  const EVorlixError error =
      FailedGet(TVorlixHTTP(ReadVorlixHTTPSettings()), FServer.URL("/silent"));
  EXPECT_TRUE(error.Message().contains("timed out")) << error.Message().toStdString();
  EXPECT_TRUE(timerFired);
  EXPECT_EQ(FServer.Requests("/silent"), 1);
}

TEST_F(HTTP, SettingsAndUpdateServerAddress) {
  const TVorlixHTTPSettings defaults;
  RegWriteIntegerSystemRoot(QString(), "Network", "ConnectTimeoutMs", 2500);
  RegWriteIntegerSystemRoot(QString(), "Network", "MaxDownloadSize", 4096);
  RegWriteIntegerSystemRoot(QString(), "Network", "MaxRedirects", 0);
  const TVorlixHTTPSettings settings = ReadVorlixHTTPSettings();
  EXPECT_EQ(settings.ConnectTimeoutMs, 2500);
  EXPECT_EQ(settings.MaxDownloadSize, 4096);
  EXPECT_EQ(settings.TransferTimeoutMs, defaults.TransferTimeoutMs);
  EXPECT_EQ(settings.MaxRedirects, defaults.MaxRedirects);

  EXPECT_EQ(VorlixUpdateServer(), "");
  EXPECT_THROW(VorlixUpdateServerURL("/vorlix/file"), EVorlixError);
  RegWriteStringSystemRoot(QString(), "Network", "UpdateServer", "https://update.example.org/");
  EXPECT_EQ(VorlixUpdateServerURL("/vorlix/file"), "https://update.example.org/vorlix/file");
}

} // namespace
