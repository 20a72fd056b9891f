// Well construction of a data object: title, borehole, backfill, pipes,
// special installations, filters and flushing, optionally kept in numbered
// versions. A version table has "INTV" in front of the working table's fields,
// so moving a record between the two shifts its values by one position.
#include "data/object/TV_VorlixObject.h"

#include "data/records/TV_Table.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"

#include <algorithm>

namespace {

// Working table type and its version table type, in loading order.
struct TWellTablePair {
  qint32 Working;
  qint32 Version;
};
constexpr TWellTablePair WellTablePairs[] = {
    {3, 26}, {4, 27}, {5, 28}, {6, 29}, {7, 30}, {8, 31}, {15, 32},
};

qint32 VersionTableType(qint32 AWorkingType) {
  for (const TWellTablePair& pair : WellTablePairs)
    if (pair.Working == AWorkingType) return pair.Version;
  return -1;
}

// The title table shows all versions; each record keeps its own in this run-time slot.
constexpr qint32 TitleVersionSlot = 4711;

const QString INTVField = QStringLiteral("INTV");
const QString INTCNTField = QStringLiteral("INTCNT");
const QString INTVNAMEField = QStringLiteral("INTVNAME");
const QString INVIDField = QStringLiteral("INVID");

const char* const WellObjectTypes[] = {"SSGKRZV1", "SSGSTDV1", "SSGBENV1", "SSGD4022",
                                       "SSGALTLA", "SSGALTLB", "SSGROHST", "SSGHYDRB",
                                       "WWKBRUNN", "NUED4022", "ABDBSEP3"};

bool IsWellObjectType(const QString& ADescriptor) {
  return std::any_of(std::begin(WellObjectTypes), std::end(WellObjectTypes), [&](const char* A) {
    return ADescriptor.compare(QLatin1String(A), Qt::CaseInsensitive) == 0;
  });
}

// Fields of the SEP3 code tables converted when copying to or from a SEP3 object.
struct TSEP3CodeField {
  qint32 TableType;
  const char* Field;
  const char* Dictionary;
};
constexpr TSEP3CodeField SEP3CodeFields[] = {
    {4, "BLVERF", "S3ASBBV"},
    {4, "BLWERK", "S3ASBBW"},
    {6, "ELMAT", "S3ASBRM"},
};

void MarkChanged(TVClass_Table* ATable) {
  ATable->GetTableData()->WasUpdateC = true;
  ATable->GetTableData()->RecordIDs.clear();
}

} // namespace

bool TVClass_VorlixObject::WELL_HasVersions() const {
  return VorlixObjectDefinitions()->Well_HasVersions(ObjectDescriptor());
}

bool TVClass_VorlixObject::WELL_HasDesignTables(bool AIgnoreUnvisible) const {
  for (const qint32 tableType : {3, 26, 4, 27, 15, 32, 5, 28, 6, 29, 7, 30})
    if (TABLES_HasDataStructure(tableType, AIgnoreUnvisible)) return true;
  return false;
}

QString TVClass_VorlixObject::WELL_FindWellDesignTableDesc() const {
  const bool versions = WELL_HasVersions();
  for (const qint32 tableType : {26, 4, 15, 5, 6, 7, 3}) {
    if (tableType == 26 && !versions) continue;
    const QString descriptor = TABLES_FindDataStructureDesc(tableType, false);
    if (!descriptor.isEmpty()) return descriptor;
  }
  return QString();
}

bool TVClass_VorlixObject::WELL_HasData(bool& AHasLockedINV) const {
  AHasLockedINV = false;
  bool result = false;
  for (const qint32 tableType : {4, 15, 5, 6, 7, 3}) {
    const TVClass_Table* table = TABLES_FindTableByType(tableType);
    if (table && table->GetRecordCount() > 0) result = true;
  }
  if (result)
    if (const TVClass_Table* pipes = TABLES_FindTableByType(6))
      AHasLockedINV = pipes->GetTableData()->HasUsedMesINV();
  return result;
}

QString TVClass_VorlixObject::WELL_GetStmTabDesc() const {
  return TABLES_FindDataStructureDesc(WELL_HasVersions() ? 26 : 3, false);
}

QString TVClass_VorlixObject::WELL_GetFILTabDesc() const {
  return TABLES_FindDataStructureDesc(WELL_HasVersions() ? 31 : 8, false);
}

bool TVClass_VorlixObject::WELL_FindFilterByInvID(const QString& ASearchInvID,
                                                  TVClass_Record*& AnFilDS,
                                                  TVClass_TableStructure*& AFilTabDef) const {
  AnFilDS = nullptr;
  AFilTabDef = nullptr;
  const TVClass_Table* filters = TABLES_FindWellTableByType(31);
  if (!filters || ASearchInvID.isEmpty()) return false;
  AnFilDS = filters->FindRecordByINVID(ASearchInvID);
  if (!AnFilDS) return false;
  AFilTabDef = TABLES_FindDataStructure(filters->GetTableDescriptor());
  return true;
}

void TVClass_VorlixObject::WELL_AddVersionNames(QStringList& AList) const {
  const TVClass_Table* titles = WELL_HasVersions() ? TABLES_FindTableByType(26) : nullptr;
  if (!titles) return;
  QStringList lines;
  const qint32 name = titles->FindFieldIndex(INTVNAMEField);
  const qint32 version = titles->FindFieldIndex(INTVField);
  for (qint32 i = 0; i < titles->GetRecordCount(); ++i) {
    const TVClass_Record* record = titles->GetRecord(i);
    lines << record->GetValue(name) + QStringLiteral(" [") + record->GetValue(version) + u']';
  }
  AList.append(lines);
}

qint32 TVClass_VorlixObject::WELL_GetVersionByName(const QString& AVersionName) const {
  const TVClass_Table* titles = WELL_HasVersions() ? TABLES_FindTableByType(26) : nullptr;
  if (!titles || titles->GetRecordCount() == 0) return -1;
  const qint32 name = titles->FindFieldIndex(INTVNAMEField);
  const qint32 version = titles->FindFieldIndex(INTVField);
  if (!AVersionName.isEmpty())
    for (qint32 i = 0; i < titles->GetRecordCount(); ++i)
      if (titles->GetRecord(i)->GetValue(name) == AVersionName)
        return titles->GetRecord(i)->GetValueInt(version);
  return titles->GetRecord(0)->GetValueInt(version);
}

qint32 TVClass_VorlixObject::WELL_GetVersionByRecordCnt(qint32 ARecordNumber) const {
  const TVClass_Table* titles = WELL_HasVersions() ? TABLES_FindTableByType(26) : nullptr;
  const TVClass_Record* record = titles ? titles->FindRecord(ARecordNumber) : nullptr;
  return record ? record->GetValueInt(titles->FindFieldIndex(INTCNTField)) : -1;
}

QString TVClass_VorlixObject::WELL_GetVersionNameByDesc(const QString& ADescriptor) const {
  if (!ADescriptor.isEmpty()) return ADescriptor;
  const TVClass_Table* titles = TABLES_FindTableByType(26);
  if (!titles || titles->GetRecordCount() == 0) return QString();
  return titles->GetRecord(0)->GetValue(titles->FindFieldIndex(INTVNAMEField));
}

void TVClass_VorlixObject::WELL_LoadVersion(qint32 AVersion) {
  if (!WELL_HasVersions()) return;
  for (const TWellTablePair& pair : WellTablePairs)
    WELL_CopyVersionToWorkTable(AVersion, pair.Version, pair.Working);
  TTABS_CreateTempTableSet(CatT_Piezometer);
}

void TVClass_VorlixObject::WELL_CopyVersionToWorkTable(qint32 AVersion, qint32 ASourceType,
                                                       qint32 ADestType) {
  const TVClass_Table* source = TABLES_FindTableByType(ASourceType);
  if (!source || source->GetRecordCount() == 0) return;
  TVClass_Table* destination = TABLES_FindTableByType(ADestType);
  if (destination)
    destination->ClearRecords();
  else
    TABLES_CreateSpezialTables(ADestType);
  destination = TABLES_FindTableByType(ADestType);
  if (!destination) return;
  const bool titles = ASourceType == 26;
  const qint32 versionField = source->FindFieldIndex(INTVField);
  for (qint32 i = 0; i < source->GetRecordCount(); ++i) {
    const TVClass_Record* record = source->GetRecord(i);
    const QString version = record->GetValue(versionField);
    if (!titles && record->GetValueInt(versionField) != AVersion) continue;
    TVClass_Record* copy = destination->AddRecord(record);
    copy->RecordID = i + 1;
    copy->SetValue(versionField, QString());
    copy->ValuesOffsetFieldIndex(-1);
    if (titles) copy->SetValue(TitleVersionSlot, version);
  }
  if (destination->FindFieldIndex(INTCNTField) >= 0) destination->SortByField(1, -1, false, false);
  destination->GetTableData()->RecordIDs_Create();
}

void TVClass_VorlixObject::WELL_UpdateDataFromVersion(qint32 AVersionID, qint32 AASBActTabType) {
  if (!WELL_HasVersions()) return;
  const qint32 versionType = VersionTableType(AASBActTabType);
  if (versionType < 0) return;
  TVClass_Table* working = TABLES_FindTableByType(AASBActTabType);
  if (working && working->STATE_CalculateUpdated()) {
    TVClass_Table* versions = TABLES_TableNeeded(versionType);
    if (versions) {
      const qint32 versionField = versions->FindFieldIndex(INTVField);
      TVClass_TableData* data = versions->GetTableData();
      for (qint32 i = data->Count() - 1; i >= 0; --i)
        if (AASBActTabType == 3 || data->Record(i)->GetValueInt(versionField) == AVersionID)
          data->DeleteRecord(i);
      for (qint32 i = 0; i < working->GetRecordCount(); ++i) {
        const TVClass_Record* record = working->GetRecord(i);
        const QString version =
            AASBActTabType == 3 ? record->GetValue(TitleVersionSlot) : QString::number(AVersionID);
        TVClass_Record* copy = versions->AddRecord(record);
        copy->SetValue(TitleVersionSlot, QString());
        copy->ValuesOffsetFieldIndex(1);
        copy->SetValue(versionField, version);
        copy->SetRecordState(trst_update);
      }
      MarkChanged(versions);
    }
  }
  if (AASBActTabType != 6) return;
  TVClass_Table* pipeVersions = TABLES_FindTableByType(29);
  if (!pipeVersions) return;
  if (WELL_CheckINVIDs(pipeVersions->GetTableDescriptor()))
    if (TVClass_Table* filterVersions = TABLES_FindTableByType(31)) {
      MarkChanged(filterVersions);
      WELL_CopyVersionToWorkTable(AVersionID, 31, 8);
    }
  TVClass_Table* pipes = TABLES_FindTableByType(6);
  if (!pipes) return;
  const qint32 versionField = pipeVersions->FindFieldIndex(INTVField);
  const qint32 versionINVID = pipeVersions->FindFieldIndex(INVIDField);
  const qint32 workingINVID = pipes->FindFieldIndex(INVIDField);
  for (qint32 i = 0; i < pipeVersions->GetRecordCount(); ++i) {
    const TVClass_Record* record = pipeVersions->GetRecord(i);
    if (record->GetValueInt(versionField) != AVersionID) continue;
    if (TVClass_Record* pipe = pipes->FindRecordByRecordID(record->RecordID))
      pipe->SetValue(workingINVID, record->GetValue(versionINVID));
  }
}

qint32 TVClass_VorlixObject::WELL_CopyVersion(qint32 ACurrentVersion) {
  TVClass_Table* titles = TABLES_FindTableByType(26);
  if (!titles) return -1;
  const qint32 versionField = titles->FindFieldIndex(INTVField);
  const qint32 countField = titles->FindFieldIndex(INTCNTField);
  qint32 index = -1;
  const TVClass_Record* source =
      versionField >= 0 && countField >= 0
          ? titles->FindRecordByInteger(ACurrentVersion, INTVField, index)
          : nullptr;
  if (!source) return -1;
  const qint32 newVersion = CATTABS_GetNewVersionNumber(CatT_SaveWellDesign);
  const auto copyRecord = [&](TVClass_Table* ATable, const TVClass_Record* ASource) {
    TVClass_Record* copy = ATable->AppendObjectRecord(false);
    copy->AssignValues(ASource);
    copy->SetValueInt(ATable->FindFieldIndex(INTVField), newVersion);
    ATable->Edit_AfterRecordDuplicate(copy);
    ATable->GetTableData()->WasUpdateC = true;
    return copy;
  };
  copyRecord(titles, source)->SetValueInt(countField, titles->GetRecordCount() - 1);
  for (qint32 tableType = 27; tableType <= 32; ++tableType) {
    TVClass_Table* table = TABLES_FindTableByType(tableType);
    if (!table) continue;
    const qint32 field = table->FindFieldIndex(INTVField);
    const qint32 count = table->GetRecordCount();
    for (qint32 i = 0; i < count; ++i)
      if (table->GetRecord(i)->GetValueInt(field) == ACurrentVersion)
        copyRecord(table, table->GetRecord(i));
  }
  return newVersion;
}

qint32 TVClass_VorlixObject::WELL_DeleteVersion(qint32 AIntV) {
  TVClass_Table* titles = TABLES_FindTableByType(26);
  if (!titles) return -1;
  const qint32 versionField = titles->FindFieldIndex(INTVField);
  const qint32 countField = titles->FindFieldIndex(INTCNTField);
  if (versionField < 0 || countField < 0) return -1;
  titles->SortByField(countField, -1, false, false);
  qint32 index = -1;
  // The first version stays: it is the one every object has.
  if (!titles->FindRecordByInteger(AIntV, INTVField, index) || index <= 0) return 0;
  const qint32 result = titles->GetRecord(index - 1)->GetValueInt(versionField);
  titles->DeleteRecord(index);
  for (qint32 tableType = 27; tableType <= 32; ++tableType) {
    TVClass_Table* table = TABLES_FindTableByType(tableType);
    if (!table) continue;
    const qint32 field = table->FindFieldIndex(INTVField);
    TVClass_TableData* data = table->GetTableData();
    for (qint32 i = data->Count() - 1; i >= 0; --i)
      if (data->Record(i)->GetValueInt(field) == AIntV) {
        data->DeleteRecord(i);
        data->WasUpdateC = true;
      }
  }
  for (qint32 i = index; i < titles->GetRecordCount(); ++i)
    titles->GetRecord(i)->SetValueInt(countField, i);
  titles->GetTableData()->WasUpdateC = true;
  return result;
}

std::unique_ptr<TVClass_Table>
TVClass_VorlixObject::WELL_CreateFILREGTable(const TVClass_Table* ASourceTable) const {
  if (!ASourceTable) return nullptr;
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  table->AssignClass(ASourceTable);
  const qint32 versionField = ASourceTable->FindFieldIndex(INTVField);
  for (qint32 i = 0; i < table->GetRecordCount(); ++i) {
    TVClass_Record* record = table->GetRecord(i);
    record->SetValue(versionField, QString());
    record->ValuesOffsetFieldIndex(-1);
  }
  return table;
}

bool TVClass_VorlixObject::WELL_CheckINVIDs(const QString& ARTDesc) {
  TVClass_Table* pipes = TABLES_FindTable(ARTDesc);
  const qint32 pipeType = pipes ? pipes->TableType() : 0;
  if (pipeType != 6 && pipeType != 29) return false;
  const bool versions = pipeType == 29;
  TVClass_Table* filters = TABLES_TableNeeded(versions ? 31 : 8);
  if (!filters) return false;
  const qint32 codeField = pipes->FindFieldIndex(QStringLiteral("ELCODE"));
  const TVClass_FieldDef* codeDef =
      codeField >= 0 ? pipes->GetFieldDefs()->Field(codeField) : nullptr;
  const TVClass_Dictionary* dictionary = codeDef && !codeDef->Field_Dic().isEmpty()
                                             ? FindLoadedDictionary(codeDef->Field_Dic())
                                             : nullptr;
  const qint32 pipeINVID = pipes->FindFieldIndex(INVIDField);
  const qint32 pipeBeg = pipes->FindFieldIndex(QStringLiteral("ELBEG"));
  const qint32 pipeEnd = pipes->FindFieldIndex(QStringLiteral("ELEND"));
  const qint32 pipeVersion = pipes->FindFieldIndex(INTVField);
  const qint32 filterINVID = filters->FindFieldIndex(INVIDField);
  const qint32 filterBeg = filters->FindFieldIndex(QStringLiteral("INVZBEG"));
  const qint32 filterEnd = filters->FindFieldIndex(QStringLiteral("INVZEND"));
  const qint32 filterVersion = filters->FindFieldIndex(INTVField);
  if (pipeINVID < 0 || filterINVID < 0) return false;
  bool changed = false;
  for (qint32 i = 0; i < pipes->GetRecordCount(); ++i) {
    TVClass_Record* pipe = pipes->GetRecord(i);
    const bool measuringPoint =
        dictionary && dictionary->SEARCH_CODEIsMeasurementPointCode(pipe->GetValue(codeField));
    QString invid = pipe->GetValue(pipeINVID);
    qint32 filterIndex = -1;
    TVClass_Record* filter =
        invid.isEmpty() ? nullptr : filters->FindRecordByINVID(invid, filterIndex);
    if (!measuringPoint) {
      if (invid.isEmpty()) continue;
      if (filter) {
        filters->DeleteRecord(filterIndex);
        changed = true;
      }
      pipe->SetValue(pipeINVID, QString());
      pipe->SetRecordState(trst_update);
      continue;
    }
    if (invid.isEmpty()) {
      invid = TABLES_GetNewInvID(pipes, pipeINVID);
      pipe->SetValue(pipeINVID, invid);
      pipe->SetRecordState(trst_update);
    }
    if (!filter) {
      filter = filters->AppendObjectRecord(false);
      filter->SetValue(filterINVID, invid);
      if (versions) filter->SetValue(filterVersion, pipe->GetValue(pipeVersion));
      changed = true;
    }
    const QString beg = pipe->GetValue(pipeBeg);
    const QString end = pipe->GetValue(pipeEnd);
    if (filter->GetValue(filterBeg) != beg || filter->GetValue(filterEnd) != end) {
      filter->SetValue(filterBeg, beg);
      filter->SetValue(filterEnd, end);
      filter->SetRecordState(trst_update);
      changed = true;
    }
  }
  TVClass_TableData* filterData = filters->GetTableData();
  for (qint32 i = filterData->Count() - 1; i >= 0; --i) {
    const QString invid = filterData->Record(i)->GetValue(filterINVID);
    if (pipes->GetTableData()->FindRecordIndexByFieldValue(pipeINVID, invid) >= 0) continue;
    filterData->DeleteRecord(i);
    changed = true;
  }
  return changed;
}

void TVClass_VorlixObject::WELL_AssignData(const TVClass_VorlixObject* ASourceObject) {
  for (const TWellTablePair& pair : WellTablePairs) {
    if (TVClass_Table* own = TABLES_FindTableByType(pair.Working)) own->ClearRecords();
    const QString sourceDesc = ASourceObject->TABLES_FindDataStructureDesc(pair.Working, false);
    const QString ownDesc = TABLES_FindDataStructureDesc(pair.Working, false);
    if (sourceDesc.isEmpty() || ownDesc.isEmpty() || !ASourceObject->TABLES_FindTable(sourceDesc))
      continue;
    TABLES_AssignDataByFieldName(ASourceObject, sourceDesc, ownDesc, nullptr);
    if (TVClass_Table* own = TABLES_FindTable(ownDesc)) own->Edit_AfterRecordsDuplicate();
  }
  const bool fromSEP3 = ASourceObject->IsSEP3();
  if (fromSEP3 != IsSEP3()) {
    for (const TSEP3CodeField& code : SEP3CodeFields) {
      const TVClass_Table* source = ASourceObject->TABLES_FindTableByType(code.TableType);
      TVClass_Table* own = TABLES_FindTableByType(code.TableType);
      const TVClass_Dictionary* dictionary =
          FindLoadedDictionary(QString::fromLatin1(code.Dictionary));
      if (!source || !own || !dictionary || source->GetRecordCount() != own->GetRecordCount())
        continue;
      const qint32 sourceField = source->FindFieldIndex(QString::fromLatin1(code.Field));
      const qint32 ownField = own->FindFieldIndex(QString::fromLatin1(code.Field));
      if (sourceField < 0 || ownField < 0) continue;
      for (qint32 i = 0; i < own->GetRecordCount(); ++i) {
        const QString value = source->GetRecord(i)->GetValue(sourceField);
        own->GetRecord(i)->SetValue(
            ownField, fromSEP3 ? dictionary->SEARCH_DefaultLong(value, false)
                               : dictionary->SEARCH_CodeStringByDefaultLong(value, false));
      }
    }
  }
  INVID_ChangeASBINVID(ProjectID(), static_cast<qint32>(ObjectID()));
  TTABS_CreateTempTableSet(CatT_Piezometer);
}

bool TVClass_VorlixObject::WELL_CanAssignData(const QString& ASourceObjectType) const {
  const QString own = ObjectDescriptor();
  if (own.compare(ASourceObjectType, Qt::CaseInsensitive) == 0) return true;
  return IsWellObjectType(own) && IsWellObjectType(ASourceObjectType);
}

bool TVClass_VorlixObject::WELL_CheckFilters(TVClass_VorlixObject* AImportObject) {
  TVorlixStringObjects own;
  INVID_PrepareINVIDs(8, own);
  if (own.isEmpty()) return true;
  TVorlixStringObjects imported;
  AImportObject->INVID_PrepareINVIDs(8, imported);
  QStringList moved;
  for (const TVorlixStringObject& item : imported)
    moved << item.Text;
  INVID_ListChangeObject(moved, ProjectID(), static_cast<qint32>(ObjectID()));
  return std::all_of(own.begin(), own.end(), [&](const TVorlixStringObject& AItem) {
    return moved.contains(AItem.Text, Qt::CaseInsensitive);
  });
}
