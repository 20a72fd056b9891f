// Tables built in a test: text fields of the given names, one record per row.
#pragma once

#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"

#include <memory>
#include <QList>
#include <QStringList>

inline std::unique_ptr<TVClass_Table> MakeTestTable(const QStringList& AFields,
                                                    const QList<QStringList>& ARows = {},
                                                    quint16 ATableType = 0) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  for (const QString& name : AFields)
    table->GetTableStructure()->GetFieldDefs()->AddField(name, "C", 40, 0);
  table->GetTableStructure()->GetDescription()->SetTab_Type(ATableType);
  qint32 id = 0;
  for (const QStringList& row : ARows) {
    TVClass_Record* record = table->GetTableData()->AppendRecord(++id, false);
    for (qint32 i = 0; i < row.size(); ++i)
      record->SetValue(i, row[i]);
  }
  return table;
}

// A layer table (type 2) whose layers have components: "LAYERID" and
// "LAYERCNTR" name the layer and the component, "DEPTHFROM" and "DEPTHTO"
// its depths; AExtraFields follow them.
inline std::unique_ptr<TVClass_Table> MakeTestLayerTable(const QStringList& AExtraFields,
                                                         const QList<QStringList>& ARows) {
  auto table = MakeTestTable(
      QStringList({"ID", "KEY", "LAYERID", "LAYERCNTR", "DEPTHFROM", "DEPTHTO"}) + AExtraFields,
      ARows, 2);
  table->GetTableStructure()->GetDescription()->SetOption(
      TVClass_TableDescription::to_LayerHasComponents, true);
  return table;
}
