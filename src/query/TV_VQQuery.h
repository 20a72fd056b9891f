// A stored object query. The query model and its execution come with the
// query subsystem; the system queries only keep and compare it here.
#pragma once

#include "core/TV_OBJ.h"

class TVClass_VQQuery : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQQuery, TV_Vorlix)
};
