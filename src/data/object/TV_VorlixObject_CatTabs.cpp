// The temporary version tables of a data object: one set per category, each
// table holding one version under the category prefix and a four-digit number.
#include "data/object/TV_VorlixObject.h"

#include "data/records/TV_Table.h"
#include "schema/TV_TableStructure.h"

#include <algorithm>
#include <vector>

namespace {

struct TCategorieRow {
  qint32 MasterTableType;
  const char* MasterTableIDField;
  qint32 DetailTableType;
  const char* DetailTablePrefix;
};

// Indexed by TCategorieTableType.
constexpr TCategorieRow CategorieRows[CategorieTableTypeCount] = {
    {6, "TOURID", 6, "ABRT"},  {10, "SNDID", 11, "SOND"}, {18, "INTV", 19, "SV_V"},
    {22, "SUBID", 23, "HNMT"}, {26, "INTV", -1, ""},
};

} // namespace

TObjectDetailTables&
TVClass_VorlixObject::CATTABS_CategorieTables(TCategorieTableType ACategorieTableType) {
  FObjectDetailTables->FCategorieTableType = ACategorieTableType;
  return *FObjectDetailTables;
}

qint32 TVClass_VorlixObject::CATTABS_GetTableVersion(const QString& ADescriptor) {
  if (ADescriptor.size() < 8) return -1;
  bool ok = false;
  const qint32 version = ADescriptor.mid(4, 4).toInt(&ok);
  return ok ? version : -1;
}

QString TVClass_VorlixObject::CATTABS_GetTableDescriptor(TCategorieTableType ACategorie,
                                                         qint32 AID) {
  return QString::fromLatin1(CategorieRows[ACategorie].DetailTablePrefix) +
         QStringLiteral("%1").arg(AID, 4, 10, QLatin1Char('0'));
}

QString
TVClass_VorlixObject::CATTABS_GetMasterTableDescriptor(TCategorieTableType ACategorie) const {
  return TABLES_FindDataStructureDesc(CategorieRows[ACategorie].MasterTableType, false);
}

TVClass_Table* TVClass_VorlixObject::CATTABS_FindMasterTable(TCategorieTableType ACategorie) const {
  return TABLES_FindTableByType(CategorieRows[ACategorie].MasterTableType);
}

TVClass_Record*
TVClass_VorlixObject::CATTABS_GetMasterRecordByVersion(TCategorieTableType ACategorie,
                                                       qint32 AVersion) const {
  const TVClass_Table* master = CATTABS_FindMasterTable(ACategorie);
  if (!master) return nullptr;
  const qint32 idField =
      master->FindFieldIndex(QString::fromLatin1(CategorieRows[ACategorie].MasterTableIDField));
  if (idField < 0) return nullptr;
  for (qint32 i = 0; i < master->GetRecordCount(); ++i) {
    TVClass_Record* record = master->GetRecord(i);
    bool ok = false;
    if (record->GetValue(idField).toInt(&ok) == AVersion && ok) return record;
  }
  return nullptr;
}

TVClass_Tables* TVClass_VorlixObject::CategorieTablesNeeded(TCategorieTableType ACategorie) {
  auto& tables = FCategorieTables[ACategorie];
  if (!tables) tables = CreateRuntimeClass<TVClass_Tables>();
  return tables.get();
}

TVClass_Table* TVClass_VorlixObject::TTABS_FindTempTable(TCategorieTableType ACategorie,
                                                         qint32 AID) const {
  const TVClass_Tables* tables = TTABS_TempTables(ACategorie);
  for (qint32 i = 0; tables && i < tables->Count(); ++i) {
    TVClass_Table* table = tables->Table(i);
    if (table && CATTABS_GetTableVersion(table->GetTableDescriptor()) == AID) return table;
  }
  return nullptr;
}

TVClass_Table* TVClass_VorlixObject::TTABS_FindTempTable(TCategorieTableType ACategorie,
                                                         const QString& ADescriptor) const {
  return TTABS_FindTempTable(ACategorie, CATTABS_GetTableVersion(ADescriptor));
}

TVClass_Table* TVClass_VorlixObject::TTABS_AddTempTable(TCategorieTableType ACategorie, qint32 AID,
                                                        const QString& AName) {
  const TVClass_TableStructure* detail =
      TABLES_FindDataStructure(CategorieRows[ACategorie].DetailTableType, false);
  if (!detail) return nullptr;
  TVClass_Table* table = CategorieTablesNeeded(ACategorie)->AppendTable();
  const QString descriptor = detail->GetStructureDescriptor();
  if (FindCachedDataStructure(descriptor)) {
    table->ClearTableStructureInstance();
  } else {
    table->GetTableStructure()->AssignClass(detail);
    if (!AName.isEmpty())
      table->GetTableStructure()->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew(
          AName);
  }
  table->SetDataDescriptor(CATTABS_GetTableDescriptor(ACategorie, AID));
  return table;
}

TVClass_Table* TVClass_VorlixObject::TTABS_TempTablesAt(TCategorieTableType ACategorie,
                                                        qint32 AIndex) const {
  const TVClass_Tables* tables = TTABS_TempTables(ACategorie);
  return tables ? tables->Table(AIndex) : nullptr;
}

void TVClass_VorlixObject::TTABS_RemoveTempTables(TCategorieTableType ACategorie) {
  FCategorieTables[ACategorie].reset();
}

void TVClass_VorlixObject::TTABS_CreateTempTableSet(TCategorieTableType ACategorie) {
  const TVClass_Tables* tables = CategorieTablesNeeded(ACategorie);
  std::vector<qint32> needed;
  if (ACategorie == CatT_Piezometer) {
    for (qint32 version = 1; version <= 9; ++version)
      needed.push_back(version);
  } else if (const TVClass_Table* master = CATTABS_FindMasterTable(ACategorie)) {
    const qint32 idField =
        master->FindFieldIndex(QString::fromLatin1(CategorieRows[ACategorie].MasterTableIDField));
    for (qint32 i = 0; idField >= 0 && i < master->GetRecordCount(); ++i) {
      const QString value = master->GetRecord(i)->GetValue(idField);
      if (value.isEmpty()) continue;
      const qint32 version = value.toInt();
      if (std::find(needed.begin(), needed.end(), version) == needed.end())
        needed.push_back(version);
    }
  }
  std::sort(needed.begin(), needed.end());
  // Versions no longer needed keep their table but lose their records.
  for (qint32 i = 0; i < tables->Count(); ++i) {
    TVClass_Table* table = tables->Table(i);
    const qint32 version = CATTABS_GetTableVersion(table->GetTableDescriptor());
    if (std::find(needed.begin(), needed.end(), version) == needed.end()) table->ClearRecords();
  }
  for (qint32 version : needed)
    CATTABS_CheckPrepareDetailTable(ACategorie, version);
}

TVClass_Table* TVClass_VorlixObject::CATTABS_CheckPrepareDetailTable(TCategorieTableType ACategorie,
                                                                     qint32 AVersion) {
  if (CategorieRows[ACategorie].DetailTableType < 0) return nullptr;
  TVClass_Table* table = TTABS_FindTempTable(ACategorie, AVersion);
  if (!table) table = TTABS_AddTempTable(ACategorie, AVersion, QString());
  if (!table) return nullptr;
  table->ClearRecords();
  if (const TVClass_Table* summary = TABLES_FindTableByType(CategorieRows[ACategorie].DetailTableType)) {
    const qint32 idField =
        summary->FindFieldIndex(QString::fromLatin1(CategorieRows[ACategorie].MasterTableIDField));
    for (qint32 i = 0; idField >= 0 && i < summary->GetRecordCount(); ++i) {
      const TVClass_Record* record = summary->GetRecord(i);
      const QString value = record->GetValue(idField);
      if ((value.isEmpty() ? 1 : value.toInt()) == AVersion)
        table->GetTableData()->AddClassCopyToCollection(record);
    }
  }
  table->GetTableData()->RecordIDs_Create();
  return table;
}
