// What the libFuzzer targets share: the one kind of failure a reader may end
// in, the registration of the current classes, and the roots they load into.
#pragma once

#include "core/TV_OBJ.h"
#include "util/VorlixError.h"

#include <cstddef>
#include <cstdint>
#include <QByteArray>
#include <QString>
#include <span>

// The program's own error is the expected answer to damaged input; so are the
// run-time errors that a reader's contract names (TAlso: the read error of a
// stream that ends early, the conversion error of a value text). Any other
// exception escapes and libFuzzer reports it as a fault.
template <class TCall> void Guarded(TCall ACall) {
  try {
    ACall();
  } catch (const EVorlixError&) {
  }
}
template <class TAlso, class... TMore, class TCall> void Guarded(TCall ACall) {
  try {
    Guarded<TMore...>(ACall);
  } catch (const TAlso&) {
  }
}

inline QByteArray FuzzBytes(const uint8_t* AData, size_t ASize) {
  return QByteArray(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ASize));
}

// Splits a fuzz input into at most AMax fields at the byte 0x00, so that one
// input drives routines of several arguments.
QList<QByteArray> FuzzFields(const QByteArray& AInput, qsizetype AMax);

// Registers every class of the current format once (the class-id tables bind
// the string list, translation types, solution design, multilingual texts,
// string tables and id list), and the test class TVClass_FuzzHeader (number 1990: a header and
// one property of each stored kind).
void RegisterFuzzClasses();

// The classes a typed load may start from: TV_Vorlix and the roots above.
std::span<const TV_VorlixClass> FuzzRootClasses();
