// Feeds arbitrary bytes, with every older record class registered, to the
// older-record reader in each text mode and to the readers of older layout,
// sheet and scene files: every input must end in the program's error or the
// loaded records, never a crash, a leak or a huge allocation.
#include "FuzzSupport.h"

#include "config/VorlixSClassRegistration.h"
#include "core/older/SObj_LayoutRoot.h"
#include "core/older/TSObject.h"
#include "core/VorlixStreams.h"
#include "graphics/VorlixOlderLayoutFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  static const bool registered = (RegisterAllSClasses(), true);
  (void)registered;
  const QByteArray bytes = FuzzBytes(AData, ASize);

  for (quint8 mode : {quint8(0), quint8(2), quint8(3)}) {
    Guarded<EReadError>([&] {
      TStreamStringModeScope scope(mode);
      TVorlixStream stream(bytes);
      (void)stream.Get();
    });
  }
  // Whatever a record read, the loaded layout versions go back.
  ResetLayoutVersions();
  Guarded<EReadError>([&] {
    TVorlixStream stream(bytes);
    (void)ReadOlderLayoutFile(stream);
  });
  Guarded<EReadError>([&] {
    TVorlixStream stream(bytes);
    (void)ReadOlderSectionScenesFile(stream);
  });
  Guarded<EReadError>([&] {
    TVorlixStream stream(bytes);
    (void)ReadOlderSitePlanScenesFile(stream);
  });
  ResetLayoutVersions();
  return 0;
}
