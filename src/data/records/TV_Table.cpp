#include "data/records/TV_Table.h"

#include "core/VorlixResText.h"
#include "database/VDO_CORE_Commands.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/VorlixError.h"

#include <algorithm>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_TableData, TV_Vorlix, {
  {0,       VType<TVClass_Record>,           {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_Table, TV_Vorlix, {
  // ident  type                             default  JSON key
  {1,       VType<TVClass_TableStructure>,   {},      "TableStructure"},
  {2,       VType<TVClass_TableData>,        {},      "TableData"},
  {4,       VType<TV_PropertyString>,        {},      "DataDescriptor"},
})
// clang-format on

namespace {

// Built once: the structures are constant data.
const TVClass_SystemStructures& SystemStructures() {
  static const std::unique_ptr<TVClass_SystemStructures> structures =
      TV_Vorlix::CreateRoot<TVClass_SystemStructures>();
  return *structures;
}

} // namespace

// --- Table data ------------------------------------------------------------------

void TVClass_TableData::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_Record>();
}

QString TVClass_TableData::GetUserClassName() const {
  return LoadResText(5210);
}

TVClass_Record* TVClass_TableData::Record(qint32 AIndex) const {
  if (AIndex < 0 || AIndex >= Count())
    throw EArgumentOutOfRangeException(QStringLiteral("TVClass_TableData: index out of range"));
  return static_cast<TVClass_Record*>(CollectionItemClass(AIndex));
}

TVClass_Record* TVClass_TableData::AppendRecord(qint32 ARecordID, bool ARecordUpdated) {
  TVClass_Record* record = AppendRecord();
  record->RecordID = ARecordID;
  if (ARecordUpdated) record->SetRecordState(trst_update);
  return record;
}

void TVClass_TableData::DeleteRecord(qint32 AIndex) {
  FreeCollectionItem(Record(AIndex));
}

void TVClass_TableData::AssignDataToVDO(TVDO_DF_DataRecords& ADataRecords) const {
  ADataRecords.FreeAll();
  for (qint32 i = 0; i < Count(); ++i) {
    auto dataRecord = std::make_unique<TVDO_DF_DataRecord>(0);
    Record(i)->AssignToDFRecord(*dataRecord);
    ADataRecords.Add(std::move(dataRecord));
  }
}

qint32 TVClass_TableData::FindRecordIndexByFieldValue(qint32 AFieldIndex,
                                                      const QString& AValue) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Record(i)->GetValue(AFieldIndex) == AValue) return i;
  return -1;
}

qint32 TVClass_TableData::RecordIDs_GetFreeRecordID() const {
  std::vector<qint32> ids;
  for (qint32 i = 0; i < Count(); ++i)
    ids.push_back(Record(i)->RecordID);
  std::sort(ids.begin(), ids.end());
  qint32 candidate = 1;
  for (qint32 id : ids) {
    if (id == candidate) ++candidate;
    else if (id > candidate) break;
  }
  return candidate;
}

// --- Table ------------------------------------------------------------------------

void TVClass_Table::InitClassProperties() {
  InitVorlixClass<TVClass_TableStructure>(1);
  InitVorlixClass<TVClass_TableData>(2);
  InitProperty<TV_PropertyString>(4);
}

std::unique_ptr<TVClass_Table> TVClass_Table::CreateFromSystemStructure(
    const QString& ADescriptor) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  if (const TVClass_TableStructure* source = SystemStructures().GetSystemStructure(ADescriptor))
    table->GetChild<TVClass_TableStructure>(1)->AssignClass(source);
  return table;
}

TVClass_TableStructure* TVClass_Table::GetTableStructure() const {
  return GetChild<TVClass_TableStructure>(1);
}

TVClass_FieldDefs* TVClass_Table::GetFieldDefs() const {
  const TVClass_TableStructure* structure = GetTableStructure();
  return structure ? structure->GetFieldDefs() : nullptr;
}

QString TVClass_Table::GetTableDescriptor() const {
  const QString own = DataDescriptor();
  if (!own.isEmpty()) return own;
  const TVClass_TableStructure* structure = GetTableStructure();
  return structure ? structure->GetStructureDescriptor() : QString();
}

QString TVClass_Table::GetUserClassName() const {
  return GetTableDescriptor();
}

qint32 TVClass_Table::FindFieldIndex(const QString& AName) const {
  const TVClass_FieldDefs* fields = GetFieldDefs();
  return fields ? fields->FindFieldIndex(AName) : -1;
}

TVClass_Record* TVClass_Table::GetRecord(qint32 AIndex) const {
  return GetTableData()->Record(AIndex);
}

TVClass_Record* TVClass_Table::FindRecord(qint32 AIndex) const {
  return AIndex >= 0 && AIndex < GetRecordCount() ? GetRecord(AIndex) : nullptr;
}

qint32 TVClass_Table::GetRecordCount() const {
  const TVClass_TableData* data = GetTableData();
  return data ? data->Count() : 0;
}

IVorlixRecord* TVClass_Table::AppendRecord_Intf(qint32 ARecordID) {
  return GetTableData()->AppendRecord(ARecordID, false);
}

IVorlixRecord* TVClass_Table::FindRecordByFieldValue(qint32 AFieldIndex,
                                                     const QString& AValue) const {
  const qint32 index = GetTableData()->FindRecordIndexByFieldValue(AFieldIndex, AValue);
  return index < 0 ? nullptr : GetRecord(index);
}

IVorlixFieldDefs* TVClass_Table::GetFieldDefs_Intf() const {
  return GetFieldDefs();
}
