// Feeds arbitrary bytes as the program's clipboard format to the paste
// reader, with every current class registered: every input must end in the
// program's error, nothing, or an object that copies back.
#include "FuzzSupport.h"

#include "core/TV_OBJ_Clipboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  RegisterFuzzClasses();
  const QByteArray bytes = FuzzBytes(AData, ASize);

  (void)GetClipboardDataVorlixClass(bytes);
  Guarded<EReadError>([&] {
    if (auto object = CreateClassFromClipboardData(bytes)) (void)object->ClipboardData();
  });
  return 0;
}
