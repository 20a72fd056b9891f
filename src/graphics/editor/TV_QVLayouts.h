// The quick-view layout tree of the graphic editor: one program-wide
// instance, made when the quick view is first switched on and freed at the end.
#pragma once

#include "core/TV_OBJ.h"

class TVClass_QVLayouts : public TV_Vorlix {
  VORLIX_CLASS(TVClass_QVLayouts, TV_Vorlix)
};

// The program-wide tree; nil until the quick view needs it.
TVClass_QVLayouts* GlobalQVLayouts();
// Start of the unit: no tree yet.
void InitQVLayouts();
// End of the unit: frees the tree when it was made.
void FreeQVLayouts();
