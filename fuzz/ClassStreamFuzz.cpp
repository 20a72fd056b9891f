// Feeds arbitrary bytes to the class-stream reader, typed into each root of
// the current format and untyped into a plain object: every input must end in
// the program's error or a loaded object that writes back, never a crash, a
// leak or a huge allocation.
#include "FuzzSupport.h"

#include "core/VorlixStreams.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  RegisterFuzzClasses();
  const QByteArray bytes = FuzzBytes(AData, ASize);

  for (TV_VorlixClass root : FuzzRootClasses()) {
    Guarded<EReadError>([&] {
      TVorlixStream stream(bytes);
      TV_Vorlix::CreateRoot(root)->LoadVorlixClassFromStream(stream);
    });
  }
  Guarded<EReadError>([&] {
    TVorlixStream stream(bytes);
    auto tree = TV_Vorlix::CreateRoot<TV_Vorlix>();
    tree->LoadAbstractVorlixClassFromStream(stream, 0, 0, 0);
    // What was read must write back.
    TVorlixStream again;
    tree->SaveVorlixClassToStream(again);
  });
  return 0;
}
