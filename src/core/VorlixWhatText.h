// The kind of text a code of a dictionary is turned into: its norm (DIN) or
// SEP text, its plain long text, or a text of the user's own. Layout records
// store it as one byte.
#pragma once

#include <QtGlobal>

enum class TWB_WhatText : quint8 { DIN, SEP, Klartext, UserDef };
