// Feeds arbitrary bytes to the class-stream reader and, with every older
// record class registered, to the older-stream reader in each text mode: every
// input must end in the program's error or a loaded object, never a crash,
// a leak or a huge allocation.
#include "config/VorlixClassIDs.h"
#include "config/VorlixSClassRegistration.h"
#include "core/older/TSObject.h"
#include "core/TV_OBJ.h"
#include "util/VorlixError.h"

#include <cstddef>
#include <cstdint>

namespace {

class TVClass_FuzzHeader : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_FuzzHeader, TV_Vorlix)
public:
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override {
    AOldStreamClassID = 0;
    return StmIdf(QStringLiteral("Vorlix-SystemConfig"));
  }
};
VORLIX_IMPLEMENT_CLASS(TVClass_FuzzHeader, TV_Vorlix, {
  {1, VType<TV_PropertyString>, "", "Name"},
  {2, VType<TV_PropertyInt32>, 0, "Value"},
  {3, VType<TV_PropertyStream>, {}, "Data"},
})

template <class TCall> void Guarded(TCall ACall) {
  try {
    ACall();
  } catch (const Exception&) {
    // The program's own errors are the expected answer to damaged data.
  }
}

bool Initialise() {
  RegisterVorlixClass(&TVClass_FuzzHeader::StaticClass(), 1990);
  RegisterAllSClasses();
  RegisterClassIDs();
  return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  static const bool initialised = Initialise();
  (void)initialised;
  const QByteArray bytes(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ASize));

  Guarded([&] {
    TVorlixStream stream(bytes);
    TV_Vorlix::Create<TVClass_FuzzHeader>()->LoadVorlixClassFromStream(stream);
  });
  Guarded([&] {
    TVorlixStream stream(bytes);
    auto tree = TV_Vorlix::Create<TV_Vorlix>();
    tree->LoadAbstractVorlixClassFromStream(stream, 0, 0, 0);
    // What was read must write back.
    TVorlixStream again;
    tree->SaveVorlixClassToStream(again);
  });
  for (quint8 mode : {quint8(0), quint8(2), quint8(3)}) {
    Guarded([&] {
      TStreamStringModeScope scope(mode);
      TVorlixStream stream(bytes);
      (void)stream.Get();
    });
  }
  // Whatever a record read, the loaded layout versions go back.
  ResetLayoutVersions();
  return 0;
}
