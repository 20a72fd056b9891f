#include "graphics/editor/TV_QVLayouts.h"

VORLIX_IMPLEMENT_CLASS(TVClass_QVLayouts, TV_Vorlix, {})

namespace {

std::unique_ptr<TVClass_QVLayouts>& SharedQVLayouts() {
  static std::unique_ptr<TVClass_QVLayouts> shared;
  return shared;
}

} // namespace

TVClass_QVLayouts* GlobalQVLayouts() {
  return SharedQVLayouts().get();
}

void InitQVLayouts() {
  FreeQVLayouts();
}

void FreeQVLayouts() {
  std::unique_ptr<TVClass_QVLayouts> layouts = std::move(SharedQVLayouts());
  layouts.reset();
}
