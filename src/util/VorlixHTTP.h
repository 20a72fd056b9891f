// The program's HTTP client: every download of program data (conversion files,
// configuration lists, archives) goes through it. Downloads use HTTPS with
// certificate checks, connect and transfer time-outs and a size limit; the
// update server's address and the limits are settings of the installation.
#pragma once

#include <QString>

class QIODevice;

// Limits of one download. The settings store holds them under the product key,
// section "Network": "ConnectTimeoutMs", "TransferTimeoutMs", "MaxDownloadSize"
// (bytes) and "MaxRedirects"; missing or non-positive values give the defaults.
struct TVorlixHTTPSettings {
  qint32 ConnectTimeoutMs = 15000;
  qint32 TransferTimeoutMs = 300000;
  qint64 MaxDownloadSize = 64 * 1024 * 1024;
  qint32 MaxRedirects = 5;
};

// The limits from the settings store (main thread).
TVorlixHTTPSettings ReadVorlixHTTPSettings();

// The address of the maker's update server, value "UpdateServer" of section
// "Network" (e.g. "https://update.example.org"); empty while none is set.
QString VorlixUpdateServer();
// APath ("/vorlix/...") on the update server; raises EVorlixError when no
// update server is set.
QString VorlixUpdateServerURL(const QString& APath);

class TVorlixHTTP {
public:
  TVorlixHTTP() = default;
  explicit TVorlixHTTP(const TVorlixHTTPSettings& ASettings) : FSettings(ASettings) {}

  const TVorlixHTTPSettings& Settings() const { return FSettings; }
  void SetSettings(const TVorlixHTTPSettings& AValue) { FSettings = AValue; }

  // Downloads AURL and appends the body to AStream (open for writing), which is
  // set back to where the body begins. ACaptionId is the string-table id of
  // the progress caption. True on success; every failure raises EVorlixError:
  // an address other than https (text naming it), or a transfer failure with
  // the address, texts 3015 and 5444 and the cause. Redirects are followed to
  // HTTPS addresses only. Called on the application's main thread, the
  // transfer runs in a worker thread while the caller waits with events
  // processed (user input excluded, so that nothing starts anew meanwhile).
  bool Get(quint16 ACaptionId, const QString& AURL, QIODevice& AStream);

  // For tests only: plain http to a literal loopback address (127.0.0.0/8,
  // ::1) is allowed as well, for fixtures served inside the test. Process-wide.
  static void SetAllowLoopbackHTTP(bool AValue);
  static bool AllowLoopbackHTTP();

private:
  TVorlixHTTPSettings FSettings;
};
