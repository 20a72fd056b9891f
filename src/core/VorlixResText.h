// The text of a 16-bit text id. The string tables and their loader replace
// the small built-in table behind this function; callers only ever use it.
#pragma once

#include <QString>

// The text of Ident in the user's language; an empty text for id 0 or an unknown id.
QString LoadResText(quint16 Ident);
