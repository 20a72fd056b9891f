// The catalogue of the built-in system tables: the registers, project and
// document tables, dictionary and structure tables, measurement value tables
// and the in-memory tables that are built from it. Constant data; the system
// structures are built from it once at start-up.
#pragma once

#include <array>
#include <QtGlobal>

struct TSystemTableRow {
  const char16_t* Descriptor;
  // The display name when TextID is 0 (may be empty).
  const char16_t* FixedName;
  quint16 TextID;
};

struct TSystemFieldRow {
  const char16_t* Table;
  const char16_t* Name;
  char16_t Type;
  quint8 Length;
  quint8 Decimals;
  quint16 Counter;
  quint32 Options;
  // Long names in all languages; 0 gives none.
  quint16 LongTextID;
  const char16_t* Dictionary;
  const char16_t* Format;
};

// In catalogue order; the fields of one table follow each other in field order.
extern const std::array<TSystemTableRow, 82> SystemTableRows;
extern const std::array<TSystemFieldRow, 438> SystemFieldRows;
