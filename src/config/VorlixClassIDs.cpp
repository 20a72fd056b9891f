#include "config/VorlixClassIDs.h"

#include "core/TV_OBJ.h"

#include <mutex>

void RegisterClassIDs() {
  static std::once_flag once;
  std::call_once(once, [] {
    TV_ClassRegistry& registry = VorlixClassRegistry();
    for (const TVorlixClassID& row : VorlixClassIDTable())
      registry.RegisterVorlixClassName(QString::fromLatin1(row.ClassName), row.ID);
    // Every class of the program is listed beside its declaration table.
    registry.BindListedVorlixClasses();
  });
}
