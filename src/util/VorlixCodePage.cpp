#include "util/VorlixCodePage.h"

#include "util/VorlixError.h"

#include <cerrno>
#include <iconv.h>

namespace {

QByteArray IconvName(int ACodePage) { return "CP" + QByteArray::number(ACodePage); }

// Converts byte by byte in the direction given; unconvertible input is
// replaced by AReplacement so that nothing is dropped silently.
QByteArray Convert(const QByteArray& AInput, const QByteArray& AFrom, const QByteArray& ATo,
                   const QByteArray& AReplacement, int AInputUnit) {
  iconv_t cd = iconv_open(ATo.constData(), AFrom.constData());
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw EConvertError(QStringLiteral("Code page conversion %1 to %2 is not available")
                            .arg(QString::fromLatin1(AFrom), QString::fromLatin1(ATo)));
  QByteArray output;
  output.reserve(AInput.size() * 2);
  char buffer[16];
  for (qsizetype pos = 0; pos < AInput.size(); pos += AInputUnit) {
    char* in = const_cast<char*>(AInput.constData() + pos);
    size_t inLeft = static_cast<size_t>(std::min<qsizetype>(AInputUnit, AInput.size() - pos));
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) {
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      output.append(AReplacement);
    } else {
      output.append(buffer, static_cast<qsizetype>(sizeof buffer - outLeft));
    }
  }
  iconv_close(cd);
  return output;
}

} // namespace

QString DecodeCodePage(const QByteArray& ABytes, int ACodePage) {
  const QByteArray utf16 = Convert(ABytes, IconvName(ACodePage), "UTF-16LE",
                                   QByteArray("\xFD\xFF", 2), 1);
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16.constData()),
                            utf16.size() / 2);
}

QByteArray EncodeCodePage(const QString& AText, int ACodePage) {
  // UTF-16 code units one at a time; surrogate pairs become one "?" each half.
  const QByteArray utf16(reinterpret_cast<const char*>(AText.utf16()), AText.size() * 2);
  return Convert(utf16, "UTF-16LE", IconvName(ACodePage), "?", 2);
}
