// Measurement record storage: the options with which measurement records are
// written to the register and value tables.
#pragma once

#include "schema/TV_SchemaTypes.h"

enum TMESSaveOption : quint8 {
  // Bulk insert: new consecutive SMPIDs and their register rows.
  msop_NewSMPID,
  // Single insert: the record keeps its SMPID.
  msop_KeepSMPID,
  // Single update: the register row stays unchanged.
  msop_WithOutMESREGUpdate,
};
using TMESSaveOptions = TVorlixSet<TMESSaveOption>;
