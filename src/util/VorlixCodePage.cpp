#include "util/VorlixCodePage.h"

#include "util/VorlixError.h"

#include <array>
#include <cerrno>
#include <iconv.h>
#include <map>
#include <memory>
#include <mutex>

#include <QHash>

namespace {

constexpr int CP_UTF8 = 65001;
constexpr char16_t ReplacementChar = 0xFFFD;

QByteArray IconvName(int ACodePage) {
  if (ACodePage >= 28591 && ACodePage <= 28606)
    return "ISO-8859-" + QByteArray::number(ACodePage - 28590);
  switch (ACodePage) {
  case 20866:
    return "KOI8-R";
  case 21866:
    return "KOI8-U";
  case 1200:
    return "UTF-16LE";
  case 1201:
    return "UTF-16BE";
  default:
    return "CP" + QByteArray::number(ACodePage);
  }
}

// An iconv descriptor that is closed with its owner.
class TIconv {
public:
  TIconv(const QByteArray& ATo, const QByteArray& AFrom)
      : FHandle(iconv_open(ATo.constData(), AFrom.constData())) {}
  ~TIconv() {
    if (IsOpen()) iconv_close(FHandle);
  }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;
  bool IsOpen() const { return FHandle != reinterpret_cast<iconv_t>(-1); }
  iconv_t Handle() const { return FHandle; }

private:
  iconv_t FHandle;
};

[[noreturn]] void RaiseUnavailable(int ACodePage) {
  throw EConvertError(QStringLiteral("Code page %1 is not available").arg(ACodePage));
}

// A single-byte code page as two tables, built once through iconv.
struct TSingleByteTable {
  std::array<char16_t, 256> ToWide{};
  QHash<char16_t, char> FromWide;
};

// Builds the table, or returns null when the code page is multi-byte (a lone
// lead byte is reported as incomplete input).
std::unique_ptr<TSingleByteTable> BuildSingleByteTable(int ACodePage) {
  TIconv cd("UTF-16LE", IconvName(ACodePage));
  if (!cd.IsOpen()) RaiseUnavailable(ACodePage);
  auto table = std::make_unique<TSingleByteTable>();
  std::array<bool, 256> defined{};
  for (int b = 0; b < 256; ++b) {
    char in = static_cast<char>(b);
    char* inPtr = &in;
    size_t inLeft = 1;
    char out[8];
    char* outPtr = out;
    size_t outLeft = sizeof out;
    const size_t rc = iconv(cd.Handle(), &inPtr, &inLeft, &outPtr, &outLeft);
    if (rc == static_cast<size_t>(-1) && errno == EINVAL) return nullptr;
    // Converters that compose (1255, 1258) hold a base letter back until flushed.
    iconv(cd.Handle(), nullptr, nullptr, &outPtr, &outLeft);
    if (rc != static_cast<size_t>(-1) && sizeof out - outLeft == 2) {
      table->ToWide[b] =
          static_cast<char16_t>(static_cast<quint8>(out[0]) | (static_cast<quint8>(out[1]) << 8));
      defined[b] = true;
    } else {
      table->ToWide[b] = static_cast<char16_t>(b);
    }
  }
  for (int b = 0; b < 256; ++b)
    if (defined[b] && !table->FromWide.contains(table->ToWide[b]))
      table->FromWide.insert(table->ToWide[b], static_cast<char>(b));
  // Undefined bytes travel as the character of the same number.
  for (int b = 0; b < 256; ++b)
    if (!defined[b] && !table->FromWide.contains(table->ToWide[b]))
      table->FromWide.insert(table->ToWide[b], static_cast<char>(b));
  return table;
}

// The table of a single-byte code page, or null for a multi-byte one. Tables are
// never freed, so the pointer stays valid; the lock makes this safe from any thread.
const TSingleByteTable* SingleByteTable(int ACodePage) {
  static std::mutex Lock;
  static std::map<int, std::unique_ptr<TSingleByteTable>> Tables;
  std::lock_guard guard(Lock);
  auto it = Tables.find(ACodePage);
  if (it == Tables.end()) it = Tables.emplace(ACodePage, BuildSingleByteTable(ACodePage)).first;
  return it->second.get();
}

bool IsNonSpacingMark(char32_t ACode) {
  return QChar::category(ACode) == QChar::Mark_NonSpacing;
}

QByteArray EncodeSingleByte(const QString& AText, const TSingleByteTable& ATable, bool ADropMarks) {
  QByteArray output;
  output.reserve(AText.size());
  const qsizetype length = AText.size();
  for (qsizetype i = 0; i < length; ++i) {
    const QChar c = AText.at(i);
    const auto found = ATable.FromWide.constFind(c.unicode());
    if (found != ATable.FromWide.constEnd()) {
      output.append(found.value());
      continue;
    }
    char32_t code = c.unicode();
    if (c.isHighSurrogate() && i + 1 < length && AText.at(i + 1).isLowSurrogate()) {
      code = QChar::surrogateToUcs4(c, AText.at(i + 1));
      ++i;
    }
    if (ADropMarks && IsNonSpacingMark(code)) continue;
    output.append('?');
  }
  return output;
}

// Streams through iconv; on a character the target lacks, ADropMarks decides
// between dropping a non-spacing mark and writing "?".
QByteArray EncodeIconv(const QString& AText, int ACodePage, bool ADropMarks) {
  TIconv cd(IconvName(ACodePage), "UTF-16LE");
  if (!cd.IsOpen()) RaiseUnavailable(ACodePage);
  const QByteArray input(reinterpret_cast<const char*>(AText.utf16()), AText.size() * 2);
  QByteArray output;
  char* in = const_cast<char*>(input.constData());
  size_t inLeft = static_cast<size_t>(input.size());
  char buffer[256];
  while (inLeft > 0) {
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    const size_t rc = iconv(cd.Handle(), &in, &inLeft, &out, &outLeft);
    output.append(buffer, static_cast<qsizetype>(sizeof buffer - outLeft));
    if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
    // A character the code page lacks, or a lone surrogate.
    const qsizetype unit = (in - input.constData()) / 2;
    char32_t code = AText.at(unit).unicode();
    size_t skip = 2;
    if (AText.at(unit).isHighSurrogate() && unit + 1 < AText.size() &&
        AText.at(unit + 1).isLowSurrogate()) {
      code = QChar::surrogateToUcs4(AText.at(unit), AText.at(unit + 1));
      skip = 4;
    }
    skip = std::min(skip, inLeft);
    in += skip;
    inLeft -= skip;
    iconv(cd.Handle(), nullptr, nullptr, nullptr, nullptr);
    if (!(ADropMarks && IsNonSpacingMark(code))) output.append('?');
  }
  char* out = buffer;
  size_t outLeft = sizeof buffer;
  iconv(cd.Handle(), nullptr, nullptr, &out, &outLeft); // shift states back to the initial one
  output.append(buffer, static_cast<qsizetype>(sizeof buffer - outLeft));
  return output;
}

QString DecodeIconv(const QByteArray& ABytes, int ACodePage) {
  TIconv cd("UTF-16LE", IconvName(ACodePage));
  if (!cd.IsOpen()) RaiseUnavailable(ACodePage);
  QString output;
  output.reserve(ABytes.size());
  char* in = const_cast<char*>(ABytes.constData());
  size_t inLeft = static_cast<size_t>(ABytes.size());
  char buffer[512];
  auto flush = [&](char* AEnd) {
    output.append(QStringView(reinterpret_cast<const char16_t*>(buffer), (AEnd - buffer) / 2));
  };
  while (inLeft > 0) {
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    const size_t rc = iconv(cd.Handle(), &in, &inLeft, &out, &outLeft);
    flush(out);
    if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
    output.append(QChar(ReplacementChar));
    if (errno == EINVAL) break; // the input ends inside a sequence
    ++in;
    --inLeft;
    iconv(cd.Handle(), nullptr, nullptr, nullptr, nullptr);
  }
  return output;
}

QByteArray Encode(const QString& AText, int ACodePage, bool AComposed) {
  if (AText.isEmpty()) return {};
  const int codePage = ResolveCodePage(ACodePage);
  const QString text = AComposed ? AText.normalized(QString::NormalizationForm_C) : AText;
  if (codePage == CP_UTF8) return text.toUtf8();
  if (const TSingleByteTable* table = SingleByteTable(codePage))
    return EncodeSingleByte(text, *table, AComposed);
  return EncodeIconv(text, codePage, AComposed);
}

} // namespace

int ResolveCodePage(int ACodePage) {
  return ACodePage == 0 ? 1252 : ACodePage;
}

QString DecodeCodePage(const QByteArray& ABytes, int ACodePage) {
  if (ABytes.isEmpty()) return {};
  const int codePage = ResolveCodePage(ACodePage);
  if (codePage == CP_UTF8) return QString::fromUtf8(ABytes);
  const TSingleByteTable* table = SingleByteTable(codePage);
  if (!table) return DecodeIconv(ABytes, codePage);
  QString output(ABytes.size(), Qt::Uninitialized);
  QChar* out = output.data();
  for (const char b : ABytes)
    *out++ = QChar(table->ToWide[static_cast<quint8>(b)]);
  return output;
}

QByteArray EncodeCodePage(const QString& AText, int ACodePage) {
  return Encode(AText, ACodePage, false);
}

QByteArray EncodeCodePageComposed(const QString& AText, int ACodePage) {
  return Encode(AText, ACodePage, true);
}

bool IsCodePageAvailable(int ACodePage) {
  const int codePage = ResolveCodePage(ACodePage);
  if (codePage == CP_UTF8) return true;
  return TIconv("UTF-16LE", IconvName(codePage)).IsOpen();
}
