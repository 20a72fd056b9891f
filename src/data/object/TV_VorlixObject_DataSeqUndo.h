// Keeps what a data-sequence import changes, so that a failed import gives
// the object back as it was and no half import is saved later.
#pragma once

#include "data/object/TV_VorlixObject.h"
#include "data/records/TV_Table.h"
#include "graphics/logconfig/TV_DataSeqImportFilter.h"

#include <QSet>

#include <map>
#include <memory>

// The register, the sequence tables that were there and the records of those
// that the import emptied.
class TDataSeqImportUndo {
public:
  explicit TDataSeqImportUndo(TVClass_VorlixObject* AObject) : FObject(AObject) {
    if (const TVClass_Table* registerTable = FObject->TABLES_FindTableByType(10))
      FRegister = registerTable->GetTableData()->CreateCopy();
    for (qint32 i = 0; TVClass_Table* table = FObject->TTABS_TempTablesAt(CatT_DataSequence, i);
         ++i)
      FTables.insert(table);
  }

  // Keeps the records of the sequences the filter may empty: the current one,
  // or those whose names are registered already.
  void KeepTargets(TVClass_DataSeqImportFilter* AFilter) {
    TVClass_DataSeqImportSeries* series = AFilter->ImportSeries();
    if (AFilter->ImportDataSeqMode == idsqm_UpdateCurrent) {
      KeepRecords(FObject->DATASEQ_GetTable(AFilter->ImportCurrentDesc));
      return;
    }
    for (qint32 i = 0; i < series->Count(); ++i)
      KeepRecords(FObject->DATASEQ_FindTableByName(AFilter->BuildSeriesName(series->Serie(i))));
  }

  void Restore() {
    QList<TVClass_Table*> created;
    for (qint32 i = 0; TVClass_Table* table = FObject->TTABS_TempTablesAt(CatT_DataSequence, i);
         ++i)
      if (!FTables.contains(table)) created << table;
    for (TVClass_Table* table : created)
      FObject->TTABS_DeleteTempTableReference(CatT_DataSequence, table);
    for (auto& [table, records] : FRecords)
      table->GetTableData()->AssignClass(records.get());
    TVClass_Table* registerTable = FObject->TABLES_FindTableByType(10);
    if (registerTable && FRegister)
      registerTable->GetTableData()->AssignClass(FRegister.get());
    else if (registerTable)
      registerTable->ClearRecords();
  }

private:
  void KeepRecords(TVClass_Table* ATable) {
    if (ATable && FTables.contains(ATable) && FRecords.find(ATable) == FRecords.end())
      FRecords[ATable] = ATable->GetTableData()->CreateCopy();
  }

  TVClass_VorlixObject* FObject;
  std::unique_ptr<TV_Vorlix> FRegister;
  QSet<TVClass_Table*> FTables;
  std::map<TVClass_Table*, std::unique_ptr<TV_Vorlix>> FRecords;
};

