// A small HTTP server on 127.0.0.1 for download tests: fixed answers by path,
// served from a thread of its own with blocking sockets, one connection at a
// time. Nothing leaves the machine.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

struct TTestHTTPReply {
  TTestHTTPReply(QByteArray ABody = {}, int AStatus = 200, bool AWithLength = true)
      : Body(std::move(ABody)), Status(AStatus), WithLength(AWithLength) {}
  static TTestHTTPReply Redirect(const QString& ALocation) {
    TTestHTTPReply reply({}, 302);
    reply.Location = ALocation.toUtf8();
    return reply;
  }
  static TTestHTTPReply Silent() {
    TTestHTTPReply reply;
    reply.NeverAnswer = true;
    return reply;
  }

  QByteArray Body;
  int Status = 200;
  // Without a length the body ends with the connection.
  bool WithLength = true;
  // For redirects.
  QByteArray Location;
  // Reads the request and keeps the connection open without answering.
  bool NeverAnswer = false;
};

class TTestHTTPServer {
public:
  TTestHTTPServer() {
    std::promise<quint16> port;
    std::future<quint16> portReady = port.get_future();
    FThread = std::thread([this, promise = std::move(port)]() mutable { Run(promise); });
    FPort = portReady.get();
  }
  ~TTestHTTPServer() {
    FStop = true;
    FThread.join();
  }
  TTestHTTPServer(const TTestHTTPServer&) = delete;
  TTestHTTPServer& operator=(const TTestHTTPServer&) = delete;

  void Serve(const QByteArray& APath, const TTestHTTPReply& AReply) {
    std::lock_guard lock(FMutex);
    FReplies.insert(APath, AReply);
  }
  QString Origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(FPort); }
  QString URL(const QString& APath) const { return Origin() + APath; }
  // Requests received for the path so far.
  int Requests(const QByteArray& APath) const {
    std::lock_guard lock(FMutex);
    return FRequests.value(APath);
  }

private:
  void Run(std::promise<quint16>& APort) {
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) {
      APort.set_value(0);
      return;
    }
    APort.set_value(server.serverPort());
    std::vector<std::unique_ptr<QTcpSocket>> held;
    while (!FStop) {
      if (!server.waitForNewConnection(20)) continue;
      std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
      if (socket && Answer(*socket)) held.push_back(std::move(socket));
    }
  }

  // Answers one request; true when the connection is to be held open unanswered.
  bool Answer(QTcpSocket& ASocket) {
    QByteArray request;
    while (!request.contains("\r\n\r\n") && ASocket.waitForReadyRead(2000))
      request += ASocket.readAll();
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    const QByteArray path = requestLine.size() > 1 ? requestLine.at(1) : QByteArray();
    TTestHTTPReply reply;
    {
      std::lock_guard lock(FMutex);
      ++FRequests[path];
      reply = FReplies.value(path, TTestHTTPReply("not found", 404));
    }
    if (reply.NeverAnswer) return true;
    QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.Status) + " Fixture\r\n";
    if (!reply.Location.isEmpty()) response += "Location: " + reply.Location + "\r\n";
    if (reply.WithLength)
      response += "Content-Length: " + QByteArray::number(reply.Body.size()) + "\r\n";
    response += "Connection: close\r\n\r\n" + reply.Body;
    ASocket.write(response);
    while (ASocket.bytesToWrite() > 0 && ASocket.waitForBytesWritten(2000)) {
    }
    ASocket.disconnectFromHost();
    if (ASocket.state() != QAbstractSocket::UnconnectedState) ASocket.waitForDisconnected(2000);
    return false;
  }

  std::thread FThread;
  std::atomic<bool> FStop{false};
  quint16 FPort = 0;
  mutable std::mutex FMutex;
  QHash<QByteArray, TTestHTTPReply> FReplies;
  QHash<QByteArray, int> FRequests;
};
