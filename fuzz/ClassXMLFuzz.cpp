// Feeds arbitrary bytes as class XML to each root of the current format:
// every input must end in the program's error or a loaded object that saves
// back, never a crash, a leak or a huge allocation.
#include "FuzzSupport.h"

#include "core/VorlixStreams.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  RegisterFuzzClasses();
  const QByteArray bytes = FuzzBytes(AData, ASize);

  for (TV_VorlixClass root : FuzzRootClasses()) {
    Guarded<EVariantTypeCastError, EConvertError>([&] {
      TVorlixStream stream(bytes);
      auto object = TV_Vorlix::CreateRoot(root);
      object->LoadFromClassXMLStream(stream);
      (void)object->SaveToClassXMLString();
    });
  }
  return 0;
}
