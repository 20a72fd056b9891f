// Ext_Str: the program's own text functions over QString. The module is
// large, so its families live in part headers that this one gathers.
#pragma once

#include "util/Ext_Str_Text.h"    // characters, substrings, trimming, splitting, keyed lists
#include "util/Ext_Str_Numbers.h" // number and date texts, query literals and macro references
#include "util/Ext_Str_Codes.h"   // matching, codes and character conversions
