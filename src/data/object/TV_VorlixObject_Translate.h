// The context of one text-macro expansion, shared by the expander and the
// object-type variable rules of the data object.
#pragma once

#include "schema/TV_SchemaServices.h"
#include "util/Ext_Str_Numbers.h"

#include <QString>

class TLTO_CalculatedLocTypeVars;
class TVClass_Record;
class TVClass_TableStructure;

struct TTranslateContext {
  qint32 Language = 0;
  QString UnitSystem;
  const TVClass_Record* Record = nullptr;
  const TVClass_TableStructure* Structure = nullptr;
  const TLTO_CalculatedLocTypeVars* Values = nullptr;
  TSVO_TransOpts Options;
  // Out: the field type of the last value.
  TVorlixFieldType CalcType = vorlft_Text;
  QString Invid;
  // The text holds "%CALC": values are written without exponent.
  bool Calculation = false;
  // A "DEPTH" field was written: the next prefix loses its leading commas.
  bool AfterDepth = false;
};

// What a field lookup needs of its macro besides the name.
struct TFieldMacroLookup {
  QString Option;
  QString Condition;
  bool HasCondition = false;
};
