// A small measurement table for the macro parser tests: INVID, NAME (text),
// A, B, C (numbers without negative values), ABC, RES (numbers), SMPDATE.
#pragma once

#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"

#include <QStringList>

namespace MacroTest {

enum : qint32 { INVID, NAME, A, B, C, ABC, RES, SMPDATE };

inline std::unique_ptr<TVClass_Table> MakeTable(const QList<QStringList>& ARows) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  TVClass_FieldDefs* fields = table->GetFieldDefs();
  fields->AddField("INVID", "C", 16, 0);
  fields->AddField("NAME", "C", 40, 0);
  for (const char* name : {"A", "B", "C", "ABC"})
    fields->AddField(name, "N", 10, 2);
  fields->AddField("RES", "N", 12, 3);
  fields->AddField("SMPDATE", "D", 10, 0);
  for (const QStringList& row : ARows) {
    TVClass_Record* record = table->AppendRecord();
    for (qint32 i = 0; i < row.size(); ++i)
      record->SetValue(i, row[i]);
  }
  return table;
}

} // namespace MacroTest
