#include "util/VorlixSecrets.h"

#include "util/VorlixError.h"
#include "util/VorlixRegistry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <sys/stat.h>

namespace {

// Keys may hold any character; the file name is a hash of the key, so that a
// key never becomes a path.
QString SecretFileName(const QString& AKey) {
  const QString folder = SecretStoreFolder();
  if (folder.isEmpty()) return QString();
  const QByteArray hash = QCryptographicHash::hash(AKey.toUtf8(), QCryptographicHash::Sha256);
  return folder + QLatin1Char('/') + QString::fromLatin1(hash.toHex()) + QStringLiteral(".secret");
}

void EnsurePrivateFolder(const QString& AFolder) {
  if (!QDir().mkpath(AFolder) || ::chmod(QFile::encodeName(AFolder).constData(), 0700) != 0)
    throw EVorlixError::CreateResFmt(1686, {AFolder});
}

} // namespace

QString SecretStoreFolder() {
  const QString store = RegStoreFileName();
  if (store.isEmpty()) return QString();
  return QFileInfo(store).absolutePath() + QStringLiteral("/secrets");
}

void SecretWrite(const QString& AKey, const QString& ASecret) {
  if (ASecret.isEmpty()) {
    SecretRemove(AKey);
    return;
  }
  const QString fileName = SecretFileName(AKey);
  if (fileName.isEmpty()) throw EVorlixError::CreateResFmt(1686, {AKey});
  EnsurePrivateFolder(SecretStoreFolder());
  QSaveFile file(fileName);
  // The temporary file is made private before the secret is written into it.
  if (!file.open(QIODevice::WriteOnly) || ::fchmod(file.handle(), 0600) != 0 ||
      file.write(ASecret.toUtf8()) < 0 || !file.commit())
    throw EVorlixError::CreateResFmt(1686, {fileName});
}

QString SecretRead(const QString& AKey) {
  const QString fileName = SecretFileName(AKey);
  if (fileName.isEmpty()) return QString();
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

void SecretRemove(const QString& AKey) {
  const QString fileName = SecretFileName(AKey);
  if (!fileName.isEmpty()) QFile::remove(fileName);
}
