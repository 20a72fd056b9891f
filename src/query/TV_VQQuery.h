// A stored object query. The query model and its execution come with the
// query subsystem; the system queries only keep and compare it here.
#pragma once

#include "core/TV_OBJ.h"

// How a query runs and what it lists.
enum TVQ_QueryExecuteType : quint8 { vqqet_sqlselect, vqqet_group };
enum TVQ_QueryResultType : quint8 { vqqrt_loc, vqqrt_mes };

class TVClass_VQQuery : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQQuery, TV_Vorlix)
};
