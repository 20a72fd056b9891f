// File identity records and the memory stream from which every class-stream
// load reads. Each kind of file with an identity header uses one record.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class TSObject;

// The identity of one kind of file: the identity string, the version this
// program writes and reads at most, and the version of the file read now.
struct TSTMIdf {
  QString STM_ID;
  quint8 STM_SVHi = 0;
  quint8 STM_LVHi = 0;
  quint8 STM_SVLo = 0;
  quint8 STM_LVLo = 0;

  double HiAsReal() const { return STM_SVHi + STM_SVLo / 10.0; }
  bool IsEmpty() const { return STM_ID.isEmpty(); }
};

struct TSTMVersion {
  quint8 VHi = 0;
  quint8 VLo = 0;
};

// The program's identity record of AIdentity ("Vorlix20-CADGRF", ...); the
// loaded version bytes in it are process-wide state of the file being read.
// Raises for an identity the program does not know.
TSTMIdf& StmIdf(const QString& AIdentity);
// The identity of classes without a header.
TSTMIdf& EmptyStmIdf();
// Sets the loaded layout, layout-list and scene versions back to the supported ones.
void ResetLayoutVersions();

// A memory stream with a position; reads past the end raise EReadError.
class TVorlixStream {
public:
  TVorlixStream() = default;
  explicit TVorlixStream(QByteArray AData) : FData(std::move(AData)) {}

  qint64 Size() const { return FData.size(); }
  qint64 Position() const { return FPosition; }
  void SetPosition(qint64 APosition);
  qint64 Remaining() const { return FData.size() - FPosition; }
  void SetSize(qint64 ASize);
  void Clear();

  const QByteArray& Data() const { return FData; }
  void SetData(QByteArray AData);

  void Write(const char* ABuffer, qint64 ACount);
  void Write(const QByteArray& ABytes) { Write(ABytes.constData(), ABytes.size()); }
  // Reads exactly ACount bytes or raises EReadError without moving.
  void ReadBuffer(char* ABuffer, qint64 ACount);
  QByteArray ReadBytes(qint64 ACount);

  // Checks the identity header against AIdf and returns the stored version;
  // raises 1633 for another identity and 1627 for a newer version. The
  // position is 0 afterwards, also on failure.
  TSTMVersion CheckStream(const TSTMIdf& AIdf);
  bool HasCorrectHeader(const TSTMIdf& AIdf);
  // Reads one older stream object from the current position; the caller owns it.
  std::unique_ptr<TSObject> Get();

  // Single-byte texts in the system code page (Windows-1252), without length.
  void WriteSingleAnsiString(const QString& AText);
  QString ReadSingleAnsiString();
  QString ReadSingleUTF8String();

private:
  QByteArray FData;
  qint64 FPosition = 0;
};

// The system's single-byte code page (resolved by the code-page unit).
constexpr int SystemAnsiCodePage = 0;
