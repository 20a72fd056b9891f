#include "util/VorlixPasswordHash.h"

#include <gtest/gtest.h>

TEST(PasswordHash, SaltedHashMatchesOnlyItsPassword) {
  const QString first = PasswordHash(QStringLiteral("Field-2024"));
  const QString second = PasswordHash(QStringLiteral("Field-2024"));
  EXPECT_TRUE(first.startsWith(QStringLiteral("$pbkdf2-sha256$600000$"))) << first.toStdString();
  EXPECT_TRUE(IsPasswordHash(first));
  // A new salt each time: equal passwords give different stored texts.
  EXPECT_NE(first, second);
  EXPECT_FALSE(first.contains(QStringLiteral("Field-2024")));
  EXPECT_TRUE(PasswordMatches(QStringLiteral("Field-2024"), first));
  EXPECT_TRUE(PasswordMatches(QStringLiteral("Field-2024"), second));
  for (const char* wrong : {"field-2024", "Field-2024 "})
    EXPECT_FALSE(PasswordMatches(QString::fromUtf8(wrong), first)) << wrong;
}

TEST(PasswordHash, AnyOtherStoredTextIsAPasswordAsTyped) {
  const QString hash = PasswordHash(QStringLiteral("x"));
  const QStringList parts = hash.split(u'$');
  const struct {
    QString Stored;
    const char* Why;
  } cases[] = {
      {QStringLiteral("Secret"), "plain text"},
      {QStringLiteral("$pbkdf2-sha256$600000$") + parts[3], "hash part missing"},
      {QStringLiteral("$pbkdf2-sha1$600000$%1$%2").arg(parts[3], parts[4]), "another scheme"},
      {QStringLiteral("$pbkdf2-sha256$2000000000$%1$%2").arg(parts[3], parts[4]),
       "a count that would keep one check busy for hours"},
      {QStringLiteral("$pbkdf2-sha256$600000$%1$%2").arg(parts[3], QStringLiteral("not*base64")),
       "hash not base64"},
      {QStringLiteral("$pbkdf2-sha256$600000$QUJD$%1").arg(parts[4]), "salt too short"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(IsPasswordHash(c.Stored)) << c.Why;
    EXPECT_TRUE(PasswordMatches(c.Stored, c.Stored)) << c.Why;
    EXPECT_FALSE(PasswordMatches(QStringLiteral("x"), c.Stored)) << c.Why;
  }
  // Older stored passwords compare with case.
  EXPECT_FALSE(PasswordMatches(QStringLiteral("secret"), QStringLiteral("Secret")));
}
