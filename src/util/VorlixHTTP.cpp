#include "util/VorlixHTTP.h"

#include "core/VorlixResText.h"
#include "util/VorlixError.h"
#include "util/VorlixFormat.h"
#include "util/VorlixRegistry.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QIODevice>
#include <QThread>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace {

const QString NetworkSection = QStringLiteral("Network");
std::atomic<bool> GAllowLoopbackHTTP{false};

[[noreturn]] void RaiseRefused(const QString& AURL) {
  throw EVorlixError::CreateStr(
      QStringLiteral("Only HTTPS addresses may be downloaded: %1").arg(AURL),
      TVorlixErrorCategorie::EC_WebService_URL_Error);
}

// The message of a failed transfer: the cause, then the address with texts
// 3015 and 5444 as the user sees them.
[[noreturn]] void RaiseTransferError(const QString& AURL, const QString& ACause) {
  EVorlixError error = EVorlixError::CreateStr(ACause, TVorlixErrorCategorie::EC_WebRequestError);
  QStringList lines = error.Errors();
  const QString lineEnd = QStringLiteral("\r\n\r\n");
  lines.append(AURL + lineEnd + LoadResText(3015) + lineEnd +
               Format(LoadResText(5444), {LoadResText(5451)}));
  error.SetErrors(lines);
  throw error;
}

void InitCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TCurlDeleter {
  void operator()(CURL* ACurl) const { curl_easy_cleanup(ACurl); }
  void operator()(CURLU* AUrl) const { curl_url_cleanup(AUrl); }
};
using TCurlHandle = std::unique_ptr<CURL, TCurlDeleter>;
using TCurlUrl = std::unique_ptr<CURLU, TCurlDeleter>;

QString UrlPart(CURLU* AUrl, CURLUPart APart) {
  char* part = nullptr;
  if (curl_url_get(AUrl, APart, &part, 0) != CURLUE_OK) return QString();
  const QString result = QString::fromUtf8(part);
  curl_free(part);
  return result;
}

bool IsLoopbackHost(QString AHost) {
  if (AHost.startsWith(u'[') && AHost.endsWith(u']')) AHost = AHost.mid(1, AHost.size() - 2);
  const QHostAddress address(AHost);
  return !address.isNull() && address.isLoopback();
}

// The address as libcurl will use it, checked against the allowed schemes;
// the check runs on curl's own reading of the text so that both agree on
// scheme and host. AHttpLoopback tells that plain http was allowed.
TCurlUrl CheckedUrl(const QString& AURL, bool& AHttpLoopback) {
  TCurlUrl url(curl_url());
  if (!url || curl_url_set(url.get(), CURLUPART_URL, AURL.toUtf8().constData(), 0) != CURLUE_OK)
    RaiseRefused(AURL);
  const QString scheme = UrlPart(url.get(), CURLUPART_SCHEME).toLower();
  const QString host = UrlPart(url.get(), CURLUPART_HOST);
  if (host.isEmpty()) RaiseRefused(AURL);
  AHttpLoopback = false;
  if (scheme == QLatin1String("https")) return url;
  if (scheme == QLatin1String("http") && GAllowLoopbackHTTP && IsLoopbackHost(host)) {
    AHttpLoopback = true;
    return url;
  }
  RaiseRefused(AURL);
}

struct TReceiveState {
  QByteArray Body;
  qint64 Limit = 0;
  bool OverLimit = false;
};

size_t ReceiveBody(char* AData, size_t ASize, size_t ACount, void* AState) {
  auto* state = static_cast<TReceiveState*>(AState);
  const qint64 count = static_cast<qint64>(ASize * ACount);
  if (state->Body.size() + count > state->Limit) {
    // Returning less than was offered makes libcurl abort the transfer.
    state->OverLimit = true;
    return 0;
  }
  state->Body.append(AData, count);
  return ASize * ACount;
}

QByteArray Transfer(const QString& AURL, const TVorlixHTTPSettings& ASettings) {
  bool httpLoopback = false;
  TCurlUrl url = CheckedUrl(AURL, httpLoopback);
  InitCurl();
  TCurlHandle curl(curl_easy_init());
  if (!curl) RaiseTransferError(AURL, QStringLiteral("The HTTP client could not be created."));

  TReceiveState state;
  state.Limit = ASettings.MaxDownloadSize;
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_CURLU, url.get());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, httpLoopback ? "http,https" : "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, static_cast<long>(ASettings.MaxRedirects));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(ASettings.ConnectTimeoutMs));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(ASettings.TransferTimeoutMs));
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(ASettings.MaxDownloadSize));
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  // Worker threads must not get signals for time-outs of name lookups.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &ReceiveBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &state);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  // A fixture served on this machine is never fetched through a proxy.
  if (httpLoopback) curl_easy_setopt(c, CURLOPT_PROXY, "");

  const CURLcode code = curl_easy_perform(c);
  if (state.OverLimit || code == CURLE_FILESIZE_EXCEEDED)
    RaiseTransferError(AURL, QStringLiteral("The download exceeds the size limit of %1 bytes.")
                                 .arg(ASettings.MaxDownloadSize));
  if (code != CURLE_OK) {
    const QString cause =
        errorText[0] ? QString::fromUtf8(errorText) : QString::fromUtf8(curl_easy_strerror(code));
    RaiseTransferError(AURL, cause);
  }
  return state.Body;
}

// Runs AWork in a worker thread when called on the application's main thread
// and waits there with events processed; elsewhere AWork runs in place.
QByteArray RunOffMainThread(const std::function<QByteArray()>& AWork) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread()) return AWork();
  QByteArray result;
  std::exception_ptr error;
  std::unique_ptr<QThread> worker(QThread::create([&] {
    try {
      result = AWork();
    } catch (...) {
      error = std::current_exception();
    }
  }));
  QEventLoop loop;
  // Queued to this thread, so a worker that ends before exec() still ends the loop.
  QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit,
                   Qt::QueuedConnection);
  worker->start();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  worker->wait();
  if (error) std::rethrow_exception(error);
  return result;
}

} // namespace

TVorlixHTTPSettings ReadVorlixHTTPSettings() {
  TVorlixHTTPSettings settings;
  auto positive = [](const char* AName, qint32 ADefault) {
    const qint32 value =
        RegReadIntegerSystemRoot(QString(), NetworkSection, QString::fromLatin1(AName), ADefault);
    return value > 0 ? value : ADefault;
  };
  settings.ConnectTimeoutMs = positive("ConnectTimeoutMs", settings.ConnectTimeoutMs);
  settings.TransferTimeoutMs = positive("TransferTimeoutMs", settings.TransferTimeoutMs);
  settings.MaxDownloadSize =
      positive("MaxDownloadSize", static_cast<qint32>(settings.MaxDownloadSize));
  settings.MaxRedirects = positive("MaxRedirects", settings.MaxRedirects);
  return settings;
}

QString VorlixUpdateServer() {
  return RegReadStringSystemRoot(QString(), NetworkSection, QStringLiteral("UpdateServer"),
                                 QString())
      .trimmed();
}

QString VorlixUpdateServerURL(const QString& APath) {
  QString server = VorlixUpdateServer();
  if (server.isEmpty())
    throw EVorlixError::CreateStr(QStringLiteral("No update server is set."),
                                  TVorlixErrorCategorie::EC_WebService_Config_Error);
  while (server.endsWith(u'/'))
    server.chop(1);
  return server + APath;
}

bool TVorlixHTTP::Get(quint16 /*ACaptionId*/, const QString& AURL, QIODevice& AStream) {
  if (!AStream.isWritable())
    throw EVorlixError::CreateStr(QStringLiteral("The download target is not open for writing."));
  const TVorlixHTTPSettings settings = FSettings;
  const QByteArray body = RunOffMainThread([&] { return Transfer(AURL, settings); });
  const qint64 start = AStream.pos();
  if (AStream.write(body) != body.size())
    throw EVorlixError::CreateStr(QStringLiteral("The download of %1 could not be stored: %2")
                                      .arg(AURL, AStream.errorString()),
                                  TVorlixErrorCategorie::EC_IOError);
  if (!AStream.isSequential()) AStream.seek(start);
  return true;
}

void TVorlixHTTP::SetAllowLoopbackHTTP(bool AValue) {
  GAllowLoopbackHTTP = AValue;
}

bool TVorlixHTTP::AllowLoopbackHTTP() {
  return GAllowLoopbackHTTP;
}
