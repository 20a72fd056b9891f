// Feeds arbitrary UTF-8 text as class JSON to each root of the current
// format: every input must end in the program's error or a loaded object that
// saves back, never a crash, a leak or a huge allocation.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  RegisterFuzzClasses();
  const QString text = QString::fromUtf8(FuzzBytes(AData, ASize));

  for (TV_VorlixClass root : FuzzRootClasses()) {
    Guarded<EVariantTypeCastError, EConvertError>([&] {
      auto object = TV_Vorlix::CreateRoot(root);
      object->LoadFromClassJSONString(text);
      (void)object->SaveToClassJSONString();
    });
  }
  return 0;
}
