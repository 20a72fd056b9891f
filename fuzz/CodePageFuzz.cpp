// Feeds arbitrary bytes to the code-page conversions. The first byte picks
// the code page. A single-byte code page must give every byte back after a
// decode and encode.
#include "FuzzSupport.h"

#include "core/older/TSObject.h"
#include "util/Ext_Str_Codes.h"
#include "util/VorlixCodePage.h"

#include <array>
#include <cstdlib>

namespace {

struct TFuzzCodePage {
  int Number;
  bool SingleByte;
};

constexpr std::array<TFuzzCodePage, 16> CodePages{{
    {0, true},     {1250, true},  {1251, true}, {1252, true},  {1253, true}, {1254, true},
    {1255, true},  {1256, true},  {1257, true}, {1258, false}, {866, true},  {437, true},
    {850, true},   {932, false},  {936, false}, {65001, false},
}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  if (ASize == 0) return 0;
  const TFuzzCodePage& page = CodePages[AData[0] % CodePages.size()];
  const QByteArray bytes = FuzzBytes(AData + 1, ASize - 1);

  Guarded([&] {
    const QString text = DecodeCodePage(bytes, page.Number);
    const QByteArray back = EncodeCodePage(text, page.Number);
    if (page.SingleByte && back != bytes) std::abort();
    (void)EncodeCodePageComposed(text, page.Number);
    (void)CodePageToWide(bytes, page.Number);
    (void)WideToCodePage(text, page.Number);
    // The same bytes read as UTF-16 and encoded into the code page.
    const QString wide = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                            bytes.size() / 2);
    (void)EncodeCodePage(wide, page.Number);
    (void)EncodeCodePageComposed(wide, page.Number);
  });
  Guarded([&] {
    (void)AnsiOrCyrillicToWide(bytes, (AData[0] & 0x80) != 0);
    (void)TSReader::IsCyrillicAnsiString(bytes);
    (void)TSReader::ConvertAnsiString(bytes);
  });
  return 0;
}
