#include "util/VorlixCodePage.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

namespace {

QByteArray AllBytes() {
  QByteArray bytes;
  for (int b = 0; b < 256; ++b)
    bytes.append(static_cast<char>(b));
  return bytes;
}

} // namespace

TEST(VorlixCodePage, KnownTextsEncodeByteExact) {
  const struct {
    int CodePage;
    QString Text;
    QByteArray Bytes;
  } Cases[] = {
      {1251, QStringLiteral("Привет Ёё"), QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2 \xA8\xB8")},
      {1251, QStringLiteral("№ – «»"), QByteArray("\xB9 \x96 \xAB\xBB")},
      {1252, QStringLiteral("Grüße €"), QByteArray("Gr\xFC\xDF\x65 \x80")},
      {1252, QStringLiteral("„Œ“ ™ Ÿ"), QByteArray("\x84\x8C\x93 \x99 \x9F")},
      {0, QStringLiteral("Grüße €"), QByteArray("Gr\xFC\xDF\x65 \x80")}, // the system code page
      {65001, QStringLiteral("Grüße"), QByteArray("Gr\xC3\xBC\xC3\x9F\x65")},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.CodePage);
    SCOPED_TRACE(C.Text.toStdString());
    EXPECT_EQ(EncodeCodePage(C.Text, C.CodePage), C.Bytes);
    EXPECT_EQ(DecodeCodePage(C.Bytes, C.CodePage), C.Text);
  }
}

TEST(VorlixCodePage, EveryByteSurvivesDecodeAndEncode) {
  // Undefined bytes (0x98 in 1251; 0x81, 0x8D, 0x8F, 0x90, 0x9D in 1252) included.
  for (int codePage : {1251, 1252, 1250, 866}) {
    SCOPED_TRACE(codePage);
    const QString text = DecodeCodePage(AllBytes(), codePage);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(EncodeCodePage(text, codePage), AllBytes());
  }
  EXPECT_EQ(DecodeCodePage(QByteArray("\x81\x98"), 1252), QStringLiteral("\u0081\u02DC"));
  EXPECT_EQ(DecodeCodePage(QByteArray("\x98"), 1251), QStringLiteral("\u0098"));
}

TEST(VorlixCodePage, MissingCharacterBecomesQuestionMark) {
  const struct {
    int CodePage;
    QString Text;
    QByteArray Bytes;
  } Cases[] = {
      {1252, QStringLiteral("aЖb"), "a?b"},
      {1252, QStringLiteral("Ω"), "?"},
      {1251, QStringLiteral("Grüße"), "Gr??e"},
      {1252, QStringLiteral("x😀y"), "x?y"}, // a surrogate pair is one character
      {1252, QStringLiteral("a") + QChar(0xD800) + u'b', "a?b"}, // a lone surrogate
      {1252, QStringLiteral("e\u0301"), "e?"},                   // not composed without being asked
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text.toStdString());
    EXPECT_EQ(EncodeCodePage(C.Text, C.CodePage), C.Bytes);
  }
}

TEST(VorlixCodePage, ComposedEncodingCombinesOrDropsMarks) {
  const struct {
    int CodePage;
    QString Text;
    QByteArray Bytes;
  } Cases[] = {
      {1252, QStringLiteral("Cafe\u0301"), "Caf\xE9"},
      {1252, QStringLiteral("x\u0301y"), "xy"},  // no precomposed x-acute: the mark goes
      {1252, QStringLiteral("Ж\u0301"), "?"},    // the base letter is still missing
      {1251, QStringLiteral("И\u0306"), "\xC9"}, // Й
      {932, QStringLiteral("x\u0301"), "x"},     // multi-byte code pages drop marks too
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text.toStdString());
    EXPECT_EQ(EncodeCodePageComposed(C.Text, C.CodePage), C.Bytes);
  }
}

TEST(VorlixCodePage, MultiByteCodePagesGoThroughIconv) {
  const QString japanese = QStringLiteral("日本語テキスト");
  const QByteArray shiftJis = EncodeCodePage(japanese, 932);
  EXPECT_EQ(shiftJis.left(2), QByteArray("\x93\xFA"));
  EXPECT_EQ(DecodeCodePage(shiftJis, 932), japanese);
  EXPECT_EQ(EncodeCodePage(QStringLiteral("a\u0E01b"), 932), QByteArray("a?b")); // Thai
  // A lead byte without its trail byte.
  EXPECT_EQ(DecodeCodePage(QByteArray("ab\x93"), 932), QStringLiteral("ab\uFFFD"));
}

TEST(VorlixCodePage, UnknownCodePageRaises) {
  EXPECT_FALSE(IsCodePageAvailable(4711));
  EXPECT_TRUE(IsCodePageAvailable(1251));
  EXPECT_THROW(DecodeCodePage("x", 4711), EConvertError);
  EXPECT_THROW(EncodeCodePage(QStringLiteral("x"), 4711), EConvertError);
  EXPECT_EQ(ResolveCodePage(0), 1252);
  EXPECT_EQ(ResolveCodePage(1251), 1251);
}
