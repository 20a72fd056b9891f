// The class-id tables: the fixed number of every persistent class, registered
// once at start before any class stream is read. Classes that later parts of
// the program build are registered by name now and bound when they exist.
#pragma once

#include <QtGlobal>
#include <span>

struct TVorlixClassID {
  quint16 ID;
  const char* ClassName;
};

// Every assigned (number, class name) pair, ordered by number.
std::span<const TVorlixClassID> VorlixClassIDTable();

// Registers every pair of the table in the program's class registry and binds
// the classes this program builds; later calls do nothing. A number or name
// registered twice stops the start with "Duplicate Class Registration: X".
void RegisterClassIDs();
