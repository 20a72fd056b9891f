// The temporary version tables of a data object: one set per category, each
// table holding one version under the category prefix and a four-digit number.
#include "data/object/TV_VorlixObject.h"

#include "data/records/TV_Table.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Numbers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct TCategorieRow {
  qint32 MasterTableType;
  const char* MasterTableIDField;
  qint32 DetailTableType;
  const char* DetailTableIDField;
  const char* DetailTablePrefix;
  qint32 ConfirmDeleteText;
  qint32 ConfirmDeleteTitle;
};

// Indexed by TCategorieTableType.
constexpr TCategorieRow CategorieRows[CategorieTableTypeCount] = {
    {6, "TOURID", 6, "TOURID", "ABRT", 5172, 5623}, {10, "SNDID", 11, "SNDID", "SOND", 5172, 2176},
    {18, "INTV", 19, "INTV", "SV_V", 2309, 2307},   {22, "SUBID", 23, "SUBID", "HNMT", 2765, 2766},
    {26, "INTV", -1, "INTV", "", 5172, 5623},
};

bool SameText(const QString& A, const char* B) {
  return A.compare(QLatin1String(B), Qt::CaseInsensitive) == 0;
}

// A version field read as an integer: a text that is no number counts as 0.
qint32 VersionValue(const TVClass_Record* ARecord, qint32 AField) {
  return ARecord->GetValueInt(AField);
}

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
  qint32 index = -1;
  return CATTABS_GetMasterRecordByVersion(ACategorie, AVersion, index);
}

TVClass_Record* TVClass_VorlixObject::CATTABS_GetMasterRecordByVersion(
    TCategorieTableType ACategorie, qint32 AVersion, qint32& AVersionRecordIndex) const {
  AVersionRecordIndex = -1;
  const TVClass_Table* master = CATTABS_FindMasterTable(ACategorie);
  if (!master) return nullptr;
  const qint32 idField = master->FindFieldIndex(CATTABS_MasterTableIDField(ACategorie));
  if (idField < 0) return nullptr;
  for (qint32 i = 0; i < master->GetRecordCount(); ++i) {
    TVClass_Record* record = master->GetRecord(i);
    bool ok = false;
    if (record->GetValue(idField).toInt(&ok) == AVersion && ok) {
      AVersionRecordIndex = i;
      return record;
    }
  }
  return nullptr;
}

QString TVClass_VorlixObject::CATTABS_MasterTableIDField(TCategorieTableType ACategorie) {
  return QString::fromLatin1(CategorieRows[ACategorie].MasterTableIDField);
}

qint32 TVClass_VorlixObject::CATTABS_DetailTableType(TCategorieTableType ACategorie) {
  return CategorieRows[ACategorie].DetailTableType;
}

qint32 TVClass_VorlixObject::CATTABS_ConfirmDeleteText(TCategorieTableType ACategorie) {
  return CategorieRows[ACategorie].ConfirmDeleteText;
}

qint32 TVClass_VorlixObject::CATTABS_ConfirmDeleteTitle(TCategorieTableType ACategorie) {
  return CategorieRows[ACategorie].ConfirmDeleteTitle;
}

// Saved well designs have no detail table: type -1 must not match every structure.
TVClass_TableStructure*
TVClass_VorlixObject::DetailStructure(TCategorieTableType ACategorie) const {
  const qint32 tableType = CategorieRows[ACategorie].DetailTableType;
  return tableType < 0 ? nullptr : TABLES_FindDataStructure(tableType, false);
}

TVClass_Table* TVClass_VorlixObject::CATTABS_MasterTableNeeded(TCategorieTableType ACategorie) {
  return TABLES_TableNeeded(CategorieRows[ACategorie].MasterTableType);
}

qint32 TVClass_VorlixObject::CATTABS_GetFirstVersion(TCategorieTableType ACategorie) const {
  const TVClass_Table* master = CATTABS_FindMasterTable(ACategorie);
  if (!master || master->GetRecordCount() == 0) return -1;
  return VersionValue(master->GetRecord(0),
                      master->FindFieldIndex(CATTABS_MasterTableIDField(ACategorie)));
}

qint32 TVClass_VorlixObject::CATTABS_GetNewVersionNumber(TCategorieTableType ACategorie) {
  const TVClass_Table* master = CATTABS_MasterTableNeeded(ACategorie);
  if (!master) return -1;
  const qint32 idField = master->FindFieldIndex(CATTABS_MasterTableIDField(ACategorie));
  qint32 highest = 0;
  for (qint32 i = 0; i < master->GetRecordCount(); ++i)
    highest = std::max(highest, VersionValue(master->GetRecord(i), idField));
  return highest + 1;
}

QString TVClass_VorlixObject::CATTABS_GetNewVersionDescriptor(TCategorieTableType ACategorie) {
  return CATTABS_GetTableDescriptor(ACategorie, CATTABS_GetNewVersionNumber(ACategorie));
}

TVClass_Table* TVClass_VorlixObject::CATTABS_VersionNeeded(TCategorieTableType ACategorie,
                                                           qint32 AVersion,
                                                           qint32& AVersionRecordIndex) {
  TVClass_Table* master = CATTABS_MasterTableNeeded(ACategorie);
  if (!master) return nullptr;
  if (!CATTABS_GetMasterRecordByVersion(ACategorie, AVersion, AVersionRecordIndex)) {
    TVClass_Record* record = master->AppendObjectRecord(false);
    record->SetValueInt(master->FindFieldIndex(CATTABS_MasterTableIDField(ACategorie)), AVersion);
    AVersionRecordIndex = master->GetRecordCount() - 1;
    const QString structure = master->GetStructureDescriptor();
    const auto set = [&](const QString& AField, const QString& AValue) {
      const qint32 field = master->FindFieldIndex(AField);
      if (field >= 0) record->SetValue(field, AValue);
    };
    if (SameText(structure, "S3SCHTIT")) {
      if (AVersion == 0) set(QStringLiteral("INTGRUPPE"), QStringLiteral("ERST"));
      set(QStringLiteral("INTNEU"), AVersion == 0 ? QStringLiteral("1") : QStringLiteral("2"));
      set(QStringLiteral("INTBASIS"), QStringLiteral("0"));
    } else if (SameText(structure, "MTO2SVST")) {
      record->SetValue(8, FormatDateDMY(std::floor(NowDateTime())));
      record->SetValue(7, GetObjectOwner());
    }
    if (ACategorie == CatT_SaveWellDesign)
      set(QStringLiteral("INTCNT"), QString::number(AVersionRecordIndex));
  }
  if (ACategorie == CatT_SaveWellDesign) {
    WELL_LoadVersion(AVersion);
    return TABLES_FindTable(QStringLiteral("$%ABST"));
  }
  if (TVClass_Table* table = TTABS_FindTempTable(ACategorie, AVersion)) return table;
  return TTABS_AddTempTable(ACategorie, AVersion, QString());
}

qint32 TVClass_VorlixObject::CATTABS_DeleteVersion(TCategorieTableType ACategorie,
                                                   qint32 AVersion) {
  TVClass_Table* master = CATTABS_FindMasterTable(ACategorie);
  if (!master) return -1;
  qint32 index = -1;
  if (CATTABS_GetMasterRecordByVersion(ACategorie, AVersion, index)) master->DeleteRecord(index);
  if (TVClass_Table* version = TTABS_FindTempTable(ACategorie, AVersion)) version->ClearRecords();
  TTABS_UpdateSummaryTable(ACategorie);
  return CATTABS_GetFirstVersion(ACategorie);
}

TVClass_Table* TVClass_VorlixObject::CATTABS_CheckPrepareDetailTable(TCategorieTableType ACategorie,
                                                                     qint32 AVersionID) {
  TVClass_Table* version = TTABS_FindTempTable(ACategorie, AVersionID);
  if (!version) version = TTABS_AddTempTable(ACategorie, AVersionID, QString());
  if (!version) return nullptr;
  version->ClearRecords();
  const TVClass_TableStructure* detail = DetailStructure(ACategorie);
  if (const TVClass_Table* summary =
          detail ? TABLES_FindTable(detail->GetStructureDescriptor()) : nullptr) {
    const qint32 idField =
        summary->FindFieldIndex(QString::fromLatin1(CategorieRows[ACategorie].DetailTableIDField));
    for (qint32 i = 0; i < summary->GetRecordCount(); ++i) {
      const TVClass_Record* record = summary->GetRecord(i);
      // Records written before versions existed belong to the first one.
      const qint32 recordVersion =
          record->GetValueEmpty(idField) ? 1 : VersionValue(record, idField);
      if (recordVersion == AVersionID) version->AddRecord(record);
    }
  }
  version->GetTableData()->RecordIDs_Create();
  return version;
}

bool TVClass_VorlixObject::CATTABS_DetailTabEmpty(qint32 AMasterTableType,
                                                  const TVClass_Record* AMasterRecord) const {
  if (AMasterTableType == 10 && !DataSeqDataLoaded) return false;
  const TVClass_Table* version =
      CATTABS_GetDetailTabByRegisterRecord(AMasterTableType, AMasterRecord);
  if (!version || version->GetRecordCount() == 0) return true;
  return version->GetRecordCount() == 1 && version->RecordEmpty(version->GetRecord(0));
}

bool TVClass_VorlixObject::CATTABS_GetCategorieTableType(qint32 AMasterTableType,
                                                         TCategorieTableType& ACategorie) {
  for (qint32 i = 0; i < CategorieTableTypeCount; ++i) {
    if (CategorieRows[i].MasterTableType != AMasterTableType) continue;
    ACategorie = static_cast<TCategorieTableType>(i);
    return true;
  }
  return false;
}

bool TVClass_VorlixObject::CATTABS_GetCategorieTableType(const QString& AMasterTableDescriptor,
                                                         TCategorieTableType& ACategorie) const {
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(AMasterTableDescriptor);
  if (!structure) return false;
  const qint32 tableType = structure->GetDescription()->Tab_Type();
  if (tableType == 3 && WELL_HasVersions()) {
    ACategorie = CatT_SaveWellDesign;
    return true;
  }
  return CATTABS_GetCategorieTableType(tableType, ACategorie);
}

TVClass_Table* TVClass_VorlixObject::CATTABS_GetDetailTabByRegisterRecord(
    qint32 AMasterTableType, const TVClass_Record* AMasterRecord) const {
  TCategorieTableType categorie = CatT_Piezometer;
  if (!AMasterRecord || !CATTABS_GetCategorieTableType(AMasterTableType, categorie)) return nullptr;
  const TVClass_Table* master = CATTABS_FindMasterTable(categorie);
  const qint32 idField = master
                             ? master->FindFieldIndex(CATTABS_MasterTableIDField(categorie))
                             : AMasterRecord->FindFieldIndex(CATTABS_MasterTableIDField(categorie));
  return TTABS_FindTempTable(categorie, VersionValue(AMasterRecord, idField));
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
  const TVClass_TableStructure* detail = DetailStructure(ACategorie);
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

std::unique_ptr<TVClass_Table>
TVClass_VorlixObject::TTABS_DeleteTempTableReference(TCategorieTableType ACategorie,
                                                     TVClass_Table* ATable) {
  TVClass_Tables* tables = TTABS_TempTables(ACategorie);
  if (!tables || !ATable) return nullptr;
  std::unique_ptr<TV_Object> item = tables->Delete(ATable);
  if (!item) return nullptr;
  item.release();
  return std::unique_ptr<TVClass_Table>(ATable);
}

bool TVClass_VorlixObject::TTABS_HasLayerTab(QString& AOutTabDesc) const {
  AOutTabDesc = TABLES_FindDataStructureDesc(2, false);
  if (AOutTabDesc.isEmpty()) AOutTabDesc = TABLES_FindDataStructureDesc(19, false);
  return !AOutTabDesc.isEmpty() && TABLES_FindTable(AOutTabDesc) != nullptr;
}

void TVClass_VorlixObject::TTABS_CreateTempTableSet(TCategorieTableType ACategorie) {
  TVClass_Tables* tables = CategorieTablesNeeded(ACategorie);
  std::vector<qint32> needed;
  if (ACategorie == CatT_Piezometer) {
    for (qint32 tour = 1; tour <= 9; ++tour)
      needed.push_back(tour);
  } else if (const TVClass_Table* master = CATTABS_FindMasterTable(ACategorie)) {
    const qint32 idField = master->FindFieldIndex(CATTABS_MasterTableIDField(ACategorie));
    for (qint32 i = 0; i < master->GetRecordCount(); ++i) {
      const TVClass_Record* record = master->GetRecord(i);
      if (!record->GetValueEmpty(idField)) needed.push_back(VersionValue(record, idField));
    }
  }
  std::sort(needed.begin(), needed.end());
  needed.erase(std::unique(needed.begin(), needed.end()), needed.end());
  // A version no longer listed keeps its table object (editors may hold it) but no records.
  for (qint32 i = 0; i < tables->Count(); ++i) {
    TVClass_Table* table = tables->Table(i);
    if (table && !std::binary_search(needed.begin(), needed.end(),
                                     CATTABS_GetTableVersion(table->GetTableDescriptor())))
      table->ClearRecords();
  }
  for (const qint32 version : needed)
    CATTABS_CheckPrepareDetailTable(ACategorie, version);
}

void TVClass_VorlixObject::TTABS_UpdateSummaryTable(TCategorieTableType ACategorie) {
  const TCategorieRow& row = CategorieRows[ACategorie];
  const TVClass_TableStructure* detail = DetailStructure(ACategorie);
  if (!detail) return;
  TVClass_Table* summary = TABLES_TableNeeded(detail->GetStructureDescriptor());
  if (!summary) return;
  summary->ClearRecords();
  const TVClass_Tables* tables = TTABS_TempTables(ACategorie);
  const qint32 count = tables ? tables->Count() : 0;
  const QString idFieldName = QString::fromLatin1(row.DetailTableIDField);
  // Records that came from the summary table go back first, then the ones added while editing.
  for (qint32 t = 0; t < count; ++t) {
    TVClass_Table* table = tables->Table(t);
    const qint32 idField = table->FindFieldIndex(idFieldName);
    const qint32 version = CATTABS_GetTableVersion(table->GetTableDescriptor());
    for (qint32 i = 0; i < table->GetRecordCount(); ++i) {
      TVClass_Record* record = table->GetRecord(i);
      if (idField >= 0) record->SetValueInt(idField, version);
      if (table->GetTableData()->RecordIDs_RecordIdInList(record->RecordID))
        summary->AddRecord(record);
    }
  }
  for (qint32 t = 0; t < count; ++t) {
    const TVClass_Table* table = tables->Table(t);
    for (qint32 i = 0; i < table->GetRecordCount(); ++i) {
      const TVClass_Record* record = table->GetRecord(i);
      if (table->GetTableData()->RecordIDs_RecordIdInList(record->RecordID)) continue;
      const qint32 freeID = summary->GetTableData()->RecordIDs_GetFreeRecordID();
      TVClass_Record* copy = summary->AddRecord(record);
      // Data-sequence records keep their ids: the id numbers the value within its sequence.
      if (ACategorie != CatT_DataSequence) copy->RecordID = freeID;
    }
  }
  if (ACategorie == CatT_Piezometer && !WELL_HasVersions())
    WELL_CheckINVIDs(summary->GetTableDescriptor());
  switch (ACategorie) {
  case CatT_DataSequence:
    summary->SortByField(2, 3, false, false);
    break;
  case CatT_LayerDescription:
    summary->SortByField(detail->GetDepthToFldNr(), detail->GetDepthLayerCntFld(), false, false);
    break;
  case CatT_Pumpingtest:
    summary->SortByField(3, -1, false, false);
    break;
  default:
    break;
  }
}
