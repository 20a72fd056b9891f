#include "util/VorlixPasswordHash.h"

#include "util/VorlixError.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <QByteArray>
#include <QList>

namespace {

const QString HashScheme = QStringLiteral("pbkdf2-sha256");
// The current recommendation for PBKDF2-HMAC-SHA256.
constexpr int DefaultIterations = 600000;
// A stored count outside these bounds is no hash of ours: a tampered file
// must not make one check run for hours.
constexpr int MinIterations = 1000;
constexpr int MaxIterations = 10000000;
constexpr int SaltLength = 16;
constexpr int HashLength = 32;

QByteArray Derive(const QString& APassword, const QByteArray& ASalt, int AIterations) {
  const QByteArray password = APassword.toUtf8();
  QByteArray hash(HashLength, '\0');
  if (PKCS5_PBKDF2_HMAC(password.constData(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(ASalt.constData()),
                        static_cast<int>(ASalt.size()), AIterations, EVP_sha256(), HashLength,
                        reinterpret_cast<unsigned char*>(hash.data())) != 1)
    throw EVorlixError::CreateStr(QStringLiteral("The password hash could not be computed."));
  return hash;
}

struct TPasswordHashParts {
  int Iterations = 0;
  QByteArray Salt;
  QByteArray Hash;
};

bool SplitHash(const QString& AStored, TPasswordHashParts& AParts) {
  const QList<QStringView> parts = QStringView(AStored).split(u'$');
  if (parts.size() != 5 || !parts[0].isEmpty() || parts[1] != HashScheme) return false;
  bool ok = false;
  AParts.Iterations = parts[2].toInt(&ok);
  if (!ok || AParts.Iterations < MinIterations || AParts.Iterations > MaxIterations) return false;
  const auto decode = [](QStringView AText, QByteArray& AValue) {
    const QByteArray::FromBase64Result result = QByteArray::fromBase64Encoding(
        AText.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    AValue = *result;
    return result.decodingStatus == QByteArray::Base64DecodingStatus::Ok;
  };
  return decode(parts[3], AParts.Salt) && AParts.Salt.size() >= SaltLength &&
         decode(parts[4], AParts.Hash) && AParts.Hash.size() == HashLength;
}

// Equal-length digests, so the comparison takes as long for any two texts.
QByteArray Digest(const QString& AText) {
  const QByteArray bytes = AText.toUtf8();
  QByteArray digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(),
         reinterpret_cast<unsigned char*>(digest.data()));
  return digest;
}

bool SameBytes(const QByteArray& A, const QByteArray& B) {
  return A.size() == B.size() && CRYPTO_memcmp(A.constData(), B.constData(), A.size()) == 0;
}

} // namespace

QString PasswordHash(const QString& APassword) {
  QByteArray salt(SaltLength, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), SaltLength) != 1)
    throw EVorlixError::CreateStr(QStringLiteral("No random salt could be made for a password."));
  return QStringLiteral("$%1$%2$%3$%4")
      .arg(HashScheme)
      .arg(DefaultIterations)
      .arg(QString::fromLatin1(salt.toBase64()),
           QString::fromLatin1(Derive(APassword, salt, DefaultIterations).toBase64()));
}

bool IsPasswordHash(const QString& AStored) {
  TPasswordHashParts parts;
  return SplitHash(AStored, parts);
}

bool PasswordMatches(const QString& APassword, const QString& AStored) {
  TPasswordHashParts parts;
  if (SplitHash(AStored, parts))
    return SameBytes(Derive(APassword, parts.Salt, parts.Iterations), parts.Hash);
  // A password an older file holds as typed: compared exactly, case matters.
  return SameBytes(Digest(APassword), Digest(AStored));
}
