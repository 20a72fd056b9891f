#include "data/records/TV_Table.h"

#include "data/object/TV_VorlixObject.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixValidation.h"
#include "data/records/Vorlix_Condition.h"
#include "data/records/Vorlix_FormelTree.h"
#include "database/VDO_CORE_Commands.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/Ext_Str_Numbers.h"
#include "util/V3_TC.h"
#include "util/VorlixError.h"
#include "util/VorlixFormatSettings.h"
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <QDateTime>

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

namespace {

qint32 ClampRow(qint32 ARow, qint32 ADefault) {
  return ARow == -1 ? ADefault : ARow;
}

bool SameDouble(double A, double B) {
  return !std::isnan(A) && !std::isnan(B) && A == B;
}

} // namespace

void TVClass_TableData::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_Record>();
}

void TVClass_TableData::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_Record::StaticClass();
  AOptions.OrderImportant = false;
}

void TVClass_TableData::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (const auto* source = dynamic_cast<const TVClass_TableData*>(ASource)) {
    RecordIDs = source->RecordIDs;
    DuplRecIDsLoaded = source->DuplRecIDsLoaded;
  }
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

TVClass_Record* TVClass_TableData::InsertRecord(qint32 AInsertIndex) {
  return static_cast<TVClass_Record*>(
      InsertClassToCollection(AInsertIndex, &TVClass_Record::StaticClass()));
}

void TVClass_TableData::DeleteRecord(qint32 AIndex) {
  FreeCollectionItem(Record(AIndex));
}

void TVClass_TableData::AppendRecords(const TVClass_TableData* ASource) {
  for (qint32 i = 0; i < ASource->Count(); ++i) {
    const TVClass_Record* source = ASource->Record(i);
    auto* copy = static_cast<TVClass_Record*>(AddClassCopyToCollection(source));
    copy->VorlixTag = nullptr;
  }
}

void TVClass_TableData::AppendRecords(const TVClass_TableData* ASource, void* AVorlixTag) {
  const qint32 first = Count();
  AppendRecords(ASource);
  for (qint32 i = first; i < Count(); ++i)
    Record(i)->VorlixTag = AVorlixTag;
}

void TVClass_TableData::WorkAllRecords(const TRecordEvent& ATargetProc) const {
  if (!ATargetProc) return;
  for (qint32 i = 0; i < Count(); ++i)
    ATargetProc(Record(i));
}

qint32 TVClass_TableData::FindRecordIndexByFieldValue(qint32 AFieldIndex,
                                                      const QString& AValue) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Record(i)->GetValue(AFieldIndex) == AValue) return i;
  return -1;
}

qint32 TVClass_TableData::FindRecordIndexByFieldValue(qint32 AFieldIndex, qint32 AValue) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Record(i)->GetValueInt(AFieldIndex) == AValue) return i;
  return -1;
}

qint32 TVClass_TableData::FindRecordIndexBySameFieldValue(qint32 AFieldIndex,
                                                          const QString& AValue) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Record(i)->GetValue(AFieldIndex).compare(AValue, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

TVClass_Record* TVClass_TableData::FindRecordByFieldValue(qint32 AFieldIndex,
                                                          const QString& AValue) const {
  const qint32 index = FindRecordIndexByFieldValue(AFieldIndex, AValue);
  return index < 0 ? nullptr : Record(index);
}

TVClass_Record* TVClass_TableData::FindRecordByFieldValue(qint32 AFieldIndex, double AValue) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (SameDouble(Record(i)->GetValueReal(AFieldIndex), AValue)) return Record(i);
  return nullptr;
}

TVClass_Record* TVClass_TableData::FindRecordByFieldValue(qint32 AFieldIndex, const QString& AValue,
                                                          qint32 AStartRow, qint32 AEndRow) const {
  const qint32 last = std::min(ClampRow(AEndRow, Count() - 1), Count() - 1);
  for (qint32 i = std::max(ClampRow(AStartRow, 0), 0); i <= last; ++i)
    if (Record(i)->GetValue(AFieldIndex) == AValue) return Record(i);
  return nullptr;
}

TVClass_Record* TVClass_TableData::FindSelectedRecordByFieldValue(qint32 AFieldIndex,
                                                                  const QString& AValue) const {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_Record* record = Record(i);
    if (record->RecordSelected && record->GetValue(AFieldIndex) == AValue) return record;
  }
  return nullptr;
}

TVClass_Record* TVClass_TableData::FindRecordByOrBeforeDate(qint32 AFieldIndex,
                                                            double ABasisDate) const {
  for (qint32 i = Count() - 1; i >= 0; --i)
    if (Record(i)->GetValueDate(AFieldIndex) <= ABasisDate) return Record(i);
  return nullptr;
}

qint32 TVClass_TableData::CountThisFieldValue(qint32 AFieldIndex, const QString& AValue) const {
  qint32 result = 0;
  for (qint32 i = 0; i < Count(); ++i)
    if (Record(i)->GetValue(AFieldIndex) == AValue) ++result;
  return result;
}

void TVClass_TableData::SelectAll() {
  for (qint32 i = 0; i < Count(); ++i)
    Record(i)->RecordSelected = true;
}

void TVClass_TableData::UnSelectAll() {
  for (qint32 i = 0; i < Count(); ++i)
    Record(i)->RecordSelected = false;
}

qint32 TVClass_TableData::SelectedCount() const {
  qint32 result = 0;
  for (qint32 i = 0; i < Count(); ++i)
    if (Record(i)->RecordSelected) ++result;
  return result;
}

qint32 TVClass_TableData::CalculateFirstLastRecordIndex(const QString& ASelection) const {
  // The number after the sign; 0 without a sign or for a text that is no integer.
  const auto offset = [&](QChar ASign) {
    const qsizetype pos = ASelection.indexOf(ASign);
    if (pos < 0) return 0;
    bool ok = false;
    const qint32 value = ASelection.mid(pos + 1).toInt(&ok);
    return ok ? value : 0;
  };
  if (ASelection.startsWith(QLatin1String("%FIRST"), Qt::CaseInsensitive)) return offset('+');
  if (ASelection.startsWith(QLatin1String("%LAST"), Qt::CaseInsensitive))
    return Count() - offset('-') - 1;
  return -1;
}

void TVClass_TableData::MakeSelection(const IVorlixConditionFieldDefs* AFieldDefs,
                                      const QString& ASelection, QChar AMultiJoker,
                                      QChar ASingleJoker) {
  if (ASelection.isEmpty() || Count() == 0) return;
  if (ASelection.startsWith(QLatin1String("%FIRST"), Qt::CaseInsensitive) ||
      ASelection.startsWith(QLatin1String("%LAST"), Qt::CaseInsensitive)) {
    const qint32 index = CalculateFirstLastRecordIndex(ASelection);
    std::unique_ptr<TV_Object> kept;
    if (index >= 0 && index < Count()) kept = Delete(Record(index));
    FreeAll();
    if (kept) Insert(std::move(kept));
    return;
  }
  QString compiled;
  TVorlixOpParams params;
  QString resultText;
  try {
    CompileCondition(compiled, AFieldDefs, vorlft_Text, ASelection, params);
    for (qint32 i = 0; i < Count();) {
      bool incomplete = false;
      resultText.clear();
      if (EvaluateCompiledCondition(compiled, params, Record(i), QString(), resultText, false,
                                    false, incomplete, AMultiJoker, ASingleJoker))
        ++i;
      else
        DeleteRecord(i);
    }
  } catch (const std::exception&) {
    QString message = LoadResText(3291) + ":\n\n" + ASelection;
    if (!resultText.isEmpty()) message += "\n\n" + LoadResText(3292) + ":\n\n" + resultText;
    throw EVorlixError::CreateStr(message);
  }
}

void TVClass_TableData::RemoveRecordsByContent(const TVClass_TableData* ASelectionTableData,
                                               qint32 AFieldIndex, qint32 ASelectionFieldIndex) {
  if (AFieldIndex == -1 || ASelectionFieldIndex == -1) return;
  for (qint32 i = Count() - 1; i >= 0; --i)
    if (ASelectionTableData->FindRecordIndexByFieldValue(ASelectionFieldIndex,
                                                         Record(i)->GetValue(AFieldIndex)) < 0)
      DeleteRecord(i);
}

void TVClass_TableData::UnselectRecordsByContent(const TVClass_TableData* ASelectionTableData,
                                                 qint32 AFieldIndex, qint32 ASelectionFieldIndex) {
  if (AFieldIndex == -1 || ASelectionFieldIndex == -1) return;
  for (qint32 i = 0; i < Count(); ++i)
    if (ASelectionTableData->FindRecordIndexByFieldValue(ASelectionFieldIndex,
                                                         Record(i)->GetValue(AFieldIndex)) < 0)
      Record(i)->RecordSelected = false;
}

void TVClass_TableData::DeleteRecordsByFieldValue(qint32 AFieldIndex, const QString& AValue) {
  for (qint32 i = Count() - 1; i >= 0; --i)
    if (Record(i)->GetValue(AFieldIndex).compare(AValue, Qt::CaseInsensitive) == 0) DeleteRecord(i);
}

void TVClass_TableData::SetFieldContent(qint32 AColumn, const QString& ANewContent) {
  for (qint32 i = 0; i < Count(); ++i)
    Record(i)->SetValue(AColumn, ANewContent);
}

void TVClass_TableData::CopyFieldValues(qint32 ASourceFieldIndex, qint32 ADestinationFieldIndex) {
  CopyFieldContent(ASourceFieldIndex, ADestinationFieldIndex, {});
}

void TVClass_TableData::CopyFieldContent(qint32 ASourceIndex, qint32 ADestinationIndex,
                                         const TSVO_CopyContentOptions& ACopyContentOptions) {
  const bool emptyOnly = ACopyContentOptions.contains(tcopyco_EmptyValuesOnly);
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_Record* record = Record(i);
    if (emptyOnly && !record->GetValueEmpty(ADestinationIndex)) continue;
    record->SetValue(ADestinationIndex, record->GetValue(ASourceIndex));
  }
}

void TVClass_TableData::TransformFieldValues(qint32 AFieldIndex,
                                             TValueTransformType ATransformType) {
  if (ATransformType != vtt_RealToDateTime) return;
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_Record* record = Record(i);
    const double value = record->GetValueReal(AFieldIndex);
    record->SetValue(AFieldIndex, std::isnan(value) || value == 0.0
                                      ? QString()
                                      : FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn"), value));
  }
}

void TVClass_TableData::CheckTransformMeasurementTimeStamp(bool ASourceTimeStamp,
                                                           bool ADestinationTimeStamp) {
  if (ASourceTimeStamp == ADestinationTimeStamp) return;
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_Record* record = Record(i);
    const double stamp = record->GetValueTimeStamp(4, 5);
    if (ADestinationTimeStamp) {
      record->SetValueTimeStamp(4, stamp);
      record->SetValue(5, QString());
    } else {
      record->SetValueTimeStamp(4, 5, stamp);
    }
  }
}

void TVClass_TableData::GetMinMaxValue(qint32 AColumn, double& AMinValue, double& AMaxValue) const {
  if (Count() == 0) return;
  const double first = Record(0)->GetValueReal(AColumn);
  const double last = Record(Count() - 1)->GetValueReal(AColumn);
  if (!std::isnan(first) && first < AMinValue) AMinValue = first;
  if (!std::isnan(last) && last > AMaxValue) AMaxValue = last;
}

qint32 TVClass_TableData::GetFieldContentList(qint32 AFldNr, QStringList& AList,
                                              const TSVO_TableFieldContentListOptions& AListOptions,
                                              qint32 AStartRow, qint32 AEndRow) const {
  qint32 added = 0;
  const qint32 last = std::min(ClampRow(AEndRow, Count() - 1), Count() - 1);
  for (qint32 i = std::max(ClampRow(AStartRow, 0), 0); i <= last; ++i) {
    QString text = Record(i)->GetValue(AFldNr);
    if (AListOptions.contains(tfclo_trim)) text = text.trimmed();
    if (AListOptions.contains(tfclo_ignoreempty) && text.isEmpty()) continue;
    if (AListOptions.contains(tfclo_distinct) && AList.contains(text)) continue;
    AList.append(text);
    ++added;
  }
  return added;
}

QString
TVClass_TableData::GetFieldContentText(qint32 AFldNr,
                                       const TSVO_TableFieldContentListOptions& AListOptions,
                                       qint32 AStartRow, qint32 AEndRow) const {
  QStringList list;
  GetFieldContentList(AFldNr, list, AListOptions, AStartRow, AEndRow);
  QString result;
  for (const QString& line : list)
    result += line + "\r\n";
  return result;
}

qint32 TVClass_TableData::GetSelectedFieldContentList(qint32 AFldNr, QStringList& AList,
                                                      bool ADistinct) const {
  qint32 selected = 0;
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_Record* record = Record(i);
    if (!record->RecordSelected) continue;
    ++selected;
    const QString text = record->GetValue(AFldNr);
    if (!ADistinct || !AList.contains(text)) AList.append(text);
  }
  return selected;
}

QString TVClass_TableData::GetRealContentList(qint32 AFieldIndex, qint32 ADecimals) const {
  QStringList values;
  for (qint32 i = 0; i < Count(); ++i)
    values.append(FloatToGeneralPoint(Record(i)->GetValueReal(AFieldIndex, ADecimals)));
  return values.join(',');
}

qint32 TVClass_TableData::GetMaxFieldContentLen(qint32 AFieldIndex) const {
  qint32 result = 0;
  for (qint32 i = 0; i < Count(); ++i)
    result = std::max(result, Record(i)->GetValueLen(AFieldIndex));
  return result;
}

void TVClass_TableData::AssignDataToVDO(TVDO_DF_DataRecords& ADataRecords) const {
  ADataRecords.FreeAll();
  for (qint32 i = 0; i < Count(); ++i) {
    auto dataRecord = std::make_unique<TVDO_DF_DataRecord>(0);
    Record(i)->AssignToDFRecord(*dataRecord);
    ADataRecords.Add(std::move(dataRecord));
  }
}

void TVClass_TableData::AssignDataFromVDO(const TVDO_DF_DataRecords& ADataRecords,
                                          bool AAppendData) {
  if (!AAppendData) ClearRecords();
  for (qint32 i = 0; i < ADataRecords.Count(); ++i)
    AppendRecord()->AssignFromDFRecord(*ADataRecords.At(i));
}

// --- Record-id bookkeeping

void TVClass_TableData::AddRecordID(qint32 AID) {
  const QString text = QString::number(AID);
  const auto pos = std::lower_bound(RecordIDs.begin(), RecordIDs.end(), text);
  if (pos == RecordIDs.end() || *pos != text) RecordIDs.insert(pos, text);
}

void TVClass_TableData::RecordIDs_Create() {
  RecordIDs.clear();
  for (qint32 i = 0; i < Count(); ++i)
    AddRecordID(Record(i)->RecordID);
  DuplRecIDsLoaded = RecordIDs.size() < Count();
  if (DuplRecIDsLoaded) {
    // Duplicate ids cannot be told apart when saving: the whole table is rewritten.
    RecordIDs.clear();
    RecordIDs_RecountIDs();
  }
}

void TVClass_TableData::RecordIDs_RecountIDs() {
  for (qint32 i = 0; i < Count(); ++i)
    Record(i)->RecordID = i + 1;
}

qint32 TVClass_TableData::RecordIDs_GetFreeRecordID() const {
  std::vector<qint32> ids;
  for (qint32 i = 0; i < Count(); ++i)
    ids.push_back(Record(i)->RecordID);
  std::sort(ids.begin(), ids.end());
  qint32 candidate = 1;
  for (qint32 id : ids) {
    if (id == candidate)
      ++candidate;
    else if (id > candidate)
      break;
  }
  return candidate;
}

bool TVClass_TableData::RecordIDs_RecordExists(qint32 AID) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Record(i)->RecordID == AID) return true;
  return false;
}

bool TVClass_TableData::RecordIDs_RecordIdInList(qint32 AID) const {
  return std::binary_search(RecordIDs.begin(), RecordIDs.end(), QString::number(AID));
}

bool TVClass_TableData::RecordIDs_RecordWasInserted(const TVClass_Record* ARecord) const {
  return ARecord && ARecord->RecordState() == trst_update &&
         !RecordIDs_RecordIdInList(ARecord->RecordID);
}

bool TVClass_TableData::RecordIDs_RecordWasUpdated(const TVClass_Record* ARecord) const {
  return ARecord && ARecord->RecordState() == trst_update &&
         RecordIDs_RecordIdInList(ARecord->RecordID);
}

bool TVClass_TableData::RecordIDs_HasDeletedRecords() const {
  for (const QString& id : RecordIDs)
    if (!RecordIDs_RecordExists(id.toInt())) return true;
  return false;
}

bool TVClass_TableData::RecordIDs_HasUpdatedRecords() const {
  for (qint32 i = 0; i < Count(); ++i)
    if (RecordIDs_RecordWasUpdated(Record(i))) return true;
  return false;
}

bool TVClass_TableData::RecordIDs_HasInsertedRecords() const {
  for (qint32 i = 0; i < Count(); ++i)
    if (RecordIDs_RecordWasInserted(Record(i))) return true;
  return false;
}

bool TVClass_TableData::RecordIDs_HasDelUpdIns() const {
  return RecordIDs_HasDeletedRecords() || RecordIDs_HasUpdatedRecords() ||
         RecordIDs_HasInsertedRecords();
}

void TVClass_TableData::RecordIDs_SetAllRecordsAsUpdated() {
  for (qint32 i = 0; i < Count(); ++i)
    Record(i)->SetRecordState(trst_update);
  WasUpdateC = true;
}

void TVClass_TableData::RecordIDs_SetAllRecordsAsNewInserted() {
  RecordIDs_SetAllRecordsAsUpdated();
  RecordIDs.clear();
}

void TVClass_TableData::RecordIDs_ToValues(qint32 AFieldIndex) {
  for (qint32 i = 0; i < Count(); ++i)
    Record(i)->SetValueInt(AFieldIndex, Record(i)->RecordID);
}

void TVClass_TableData::ResetUpdateFlags() {
  for (qint32 i = 0; i < Count(); ++i)
    Record(i)->SetRecordState(trst_read);
}

qint32 TVClass_TableData::LAYER_GetFreeLayerID(qint32 ALayerIDFld) const {
  if (Count() == 0) return 0;
  qint32 greatest = 0;
  for (qint32 i = 0; i < Count(); ++i)
    greatest = std::max(greatest, Record(i)->GetValueInt(ALayerIDFld));
  return greatest + 1;
}

qint32 TVClass_TableData::LAYER_GetFreeLayerCntr(qint32 ALayerID, qint32 ALayerIDFld,
                                                 qint32 ALayerCntFld) const {
  bool found = false;
  qint32 greatest = 0;
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_Record* record = Record(i);
    if (record->GetValueInt(ALayerIDFld) != ALayerID) continue;
    greatest = found ? std::max(greatest, record->GetValueInt(ALayerCntFld))
                     : record->GetValueInt(ALayerCntFld);
    found = true;
  }
  return found ? greatest + 1 : 0;
}

bool TVClass_TableData::HasUsedMesINV() const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Record(i)->RecordLockType == rlockt_HasMeasurements) return true;
  return false;
}

// --- Sorting lists ----------------------------------------------------------------

namespace {

// One field of two records by the field-type letter, then their SortID.
// With ATieBreak, equal values keep their order by SortID; a first sort key
// must not break ties, or the second key would never be consulted.
int CompareRecordField(const TVClass_Record* A, const TVClass_Record* B, qint32 AField,
                       QChar AType, bool ATieBreak = true) {
  int result = 0;
  const QChar type = AType.toUpper();
  if (type == 'C' || type == 'M') {
    result = A->GetValue(AField).compare(B->GetValue(AField), Qt::CaseSensitive);
    result = result < 0 ? -1 : (result > 0 ? 1 : 0);
  } else if (type == 'D') {
    const double a = std::floor(A->GetValueDate(AField));
    const double b = std::floor(B->GetValueDate(AField));
    result = a < b ? -1 : (a > b ? 1 : 0);
  } else if (type == 'N') {
    const double a = A->GetValueReal(AField);
    const double b = B->GetValueReal(AField);
    if (std::isnan(a) || std::isnan(b))
      result = std::isnan(a) ? (std::isnan(b) ? 0 : -1) : 1;
    else
      result = a < b ? -1 : (a > b ? 1 : 0);
  }
  if (result == 0 && ATieBreak)
    result = A->SortID < B->SortID ? -1 : (A->SortID > B->SortID ? 1 : 0);
  return result;
}

} // namespace

void TSortTableData::SortUp() {
  Sort([this](const TVClass_Record* A, const TVClass_Record* B) {
    return CompareRecordField(A, B, SortFieldNr, SortFieldType);
  });
}

void TSortTableData2::SortUp() {
  Sort([this](const TVClass_Record* A, const TVClass_Record* B) {
    int result = CompareRecordField(A, B, SortFieldNr1, SortFieldType1, SortFieldNr2 == -1);
    if (result != 0 || SortFieldNr2 == -1) return result;
    result = CompareRecordField(A, B, SortFieldNr2, SortFieldType2);
    return SortField2SortUp ? result : -result;
  });
}

// --- Record enumeration -------------------------------------------------------------

TTable_RecordEnumerator::TTable_RecordEnumerator(const TVClass_Table* ATable, qint32 AVersionID,
                                                 qint32 ADetailsID)
    : FTable(ATable), FVersionID(AVersionID), FDetailsID(ADetailsID) {
  const quint16 type = FTable->TableType();
  if (type == 6 || type == 29) FDetailsIDFieldIndex = FTable->FindFieldIndex("TOURID");
  if (type == 27 || type == 28 || type == 29 || type == 30)
    FVersionIDFieldIndex = FTable->FindFieldIndex("INTV");
}

bool TTable_RecordEnumerator::MoveNext() {
  for (++FRecordIndex; FRecordIndex < FTable->GetRecordCount(); ++FRecordIndex) {
    const TVClass_Record* record = FTable->GetRecord(FRecordIndex);
    if (FVersionIDFieldIndex >= 0 && record->GetValueInt(FVersionIDFieldIndex) != FVersionID)
      continue;
    if (FDetailsIDFieldIndex >= 0 && record->GetValueInt(FDetailsIDFieldIndex) != FDetailsID)
      continue;
    return true;
  }
  return false;
}

TVClass_Record* TTable_RecordEnumerator::Current() const {
  return FTable->GetRecord(FRecordIndex);
}

// --- Table ------------------------------------------------------------------------

void TVClass_Table::InitClassProperties() {
  InitVorlixClass<TVClass_TableStructure>(1);
  InitVorlixClass<TVClass_TableData>(2);
  InitVorlixClass<TV_Vorlix>(3);
  InitProperty<TV_PropertyString>(4);
}

void TVClass_Table::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  FRecords = std::make_unique<TTable_Records>(this);
}

void TVClass_Table::FreeRuntimeFields() {
  FRecords.reset();
  inherited::FreeRuntimeFields();
}

std::unique_ptr<TVClass_Table>
TVClass_Table::CreateFromSystemStructure(const QString& ADescriptor) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  if (const TVClass_TableStructure* source = SystemStructures().GetSystemStructure(ADescriptor))
    table->GetChild<TVClass_TableStructure>(1)->AssignClass(source);
  return table;
}

TVClass_TableStructure* TVClass_Table::FindTableStructure() const {
  if (auto* own = GetChild<TVClass_TableStructure>(1)) return own;
  // A table of an object that shares its definitions keeps only its descriptor.
  IVorlixObject* object = nullptr;
  const QString descriptor = DataDescriptor();
  if (descriptor.isEmpty() || !ParentSupports(object)) return nullptr;
  return object->FindCachedDataStructure(descriptor);
}

TVClass_TableStructure* TVClass_Table::GetTableStructure() const {
  TVClass_TableStructure* structure = FindTableStructure();
  if (!structure)
    throw EVorlixError::CreateStr(QStringLiteral("iError: TVClass_Table.GetTableStructure"));
  return structure;
}

void TVClass_Table::ClearTableStructureInstance() {
  FreeObject(1);
}

TVClass_FieldDefs* TVClass_Table::GetFieldDefs() const {
  const TVClass_TableStructure* structure = FindTableStructure();
  return structure ? structure->GetFieldDefs() : nullptr;
}

qint32 TVClass_Table::FieldCount() const {
  const TVClass_FieldDefs* fields = GetFieldDefs();
  return fields ? fields->Count() : 0;
}

qint32 TVClass_Table::GetFieldDefsCount_Intf() const {
  return FieldCount();
}

QString TVClass_Table::GetStructureDescriptor() const {
  const TVClass_TableStructure* structure = FindTableStructure();
  return structure ? structure->GetStructureDescriptor() : QString();
}

QString TVClass_Table::GetTableDescriptor() const {
  const QString own = DataDescriptor();
  return own.isEmpty() ? GetStructureDescriptor() : own;
}

QString TVClass_Table::GetUserClassName() const {
  return GetTableDescriptor();
}

bool TVClass_Table::GetEmptyTableClassData() const {
  const TV_Vorlix* data = GetTableClassData();
  return !data || &data->ClassType() == &TV_Vorlix::StaticClass();
}

qint32 TVClass_Table::FindFieldIndex(const QString& AName) const {
  const TVClass_FieldDefs* fields = GetFieldDefs();
  return fields ? fields->FindFieldIndex(AName) : -1;
}

quint16 TVClass_Table::TableType() const {
  const TVClass_TableStructure* structure = FindTableStructure();
  const TVClass_TableDescription* description = structure ? structure->GetDescription() : nullptr;
  return description ? description->Tab_Type() : 0;
}

bool TVClass_Table::LayerHasComponents() const {
  const TVClass_TableStructure* structure = FindTableStructure();
  const TVClass_TableDescription* description = structure ? structure->GetDescription() : nullptr;
  return description && description->GetLayerHasComponents();
}

void TVClass_Table::LayerFields(qint32& ALayerIDFld, qint32& ALayerCntFld) const {
  const TVClass_TableStructure* structure = FindTableStructure();
  ALayerIDFld = structure ? structure->GetDepthLayerIDFld() : -1;
  ALayerCntFld = structure ? structure->GetDepthLayerCntFld() : -1;
}

// --- Records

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

TVClass_Record* TVClass_Table::AddRecord(const TVClass_Record* ASource) {
  return static_cast<TVClass_Record*>(GetTableData()->AddClassCopyToCollection(ASource));
}

TVClass_Record* TVClass_Table::InsertObjectRecord(qint32 AInsertIndex, bool AUseDefaults) {
  const qint32 id = GetTableData()->RecordIDs_GetFreeRecordID();
  TVClass_Record* record = AInsertIndex < 0 || AInsertIndex >= GetRecordCount()
                               ? AppendRecord()
                               : GetTableData()->InsertRecord(AInsertIndex);
  if (AUseDefaults) SetDefaultValues(record);
  record->RecordID = id;
  record->SetRecordState(trst_update);
  return record;
}

TVClass_Record* TVClass_Table::AppendObjectRecord(bool AUseDefaults) {
  return InsertObjectRecord(-1, AUseDefaults);
}

bool TVClass_Table::ObjectRecordNeeded(qint32 ARecordIndex, bool ADoInsert, bool AUseDefaults) {
  if (ARecordIndex < GetRecordCount()) {
    if (!ADoInsert || ARecordIndex < 0) return false;
    InsertObjectRecord(ARecordIndex, AUseDefaults);
    return true;
  }
  while (GetRecordCount() <= ARecordIndex)
    AppendObjectRecord(AUseDefaults);
  return true;
}

void TVClass_Table::DeleteObjectRecord(TVClass_Record* ARecord) {
  TVClass_TableData* data = GetTableData();
  if (data->IndexOf(ARecord) < 0) return;
  qint32 idFld = -1, cntFld = -1;
  LayerFields(idFld, cntFld);
  if (LayerHasComponents() && idFld >= 0 && cntFld >= 0 && ARecord->IsMainLayer(cntFld)) {
    const qint32 layerID = ARecord->GetValueInt(idFld);
    for (qint32 i = data->Count() - 1; i >= 0; --i) {
      TVClass_Record* record = data->Record(i);
      if (record != ARecord && record->GetValueInt(idFld) == layerID) data->DeleteRecord(i);
    }
  }
  data->FreeCollectionItem(ARecord);
}

void TVClass_Table::DeleteLastEmptyRecords() {
  while (GetRecordCount() > 0 && GetRecord(GetRecordCount() - 1)->IsEmpty())
    DeleteRecord(GetRecordCount() - 1);
}

bool TVClass_Table::SetDefaultValues(TVClass_Record* ARecord) const {
  const TVClass_FieldDefs* fields = GetFieldDefs();
  if (!ARecord || !fields) return false;
  const TVClass_TableStructure* registerStructure = SystemStructures().GetSystemStructure("LOCREG");
  bool result = false;
  for (qint32 i = 2; i < fields->Count(); ++i) {
    const TVClass_FieldDef* field = fields->Field(i);
    QString defaultText = field->Field_Def();
    if (defaultText.isEmpty() || !ARecord->GetValueEmpty(i)) continue;
    if (defaultText.contains(QLatin1String("$%NOW$"), Qt::CaseInsensitive)) {
      defaultText.replace(QLatin1String("$%NOW$"), QString::number(NowDateTime(), 'f', 8),
                          Qt::CaseInsensitive);
      double value = 0.0;
      if (TryCalcFormulaValue(defaultText, value)) ARecord->SetValueTimeStamp(i, value);
    } else if (defaultText.compare(QLatin1String("$%WSUSERNAME$"), Qt::CaseInsensitive) == 0) {
      ARecord->SetValue(i, GetWindowsUserName());
    } else if (defaultText.compare(QLatin1String("$%ReadOnlyAfterCreate$"), Qt::CaseInsensitive) !=
               0) {
      ARecord->SetValue(i, defaultText);
    }
    if (registerStructure &&
        registerStructure->GetFieldDefs()->FindFieldIndex(fields->GetFieldName(i)) >= 0)
      result = true;
  }
  return result;
}

// --- Counting and look-ups

qint32 TVClass_Table::GetRecordCountByField(const QString& AFieldName) const {
  const qint32 field = FindFieldIndex(AFieldName);
  return field < 0 ? 0 : GetFieldValueCount(field);
}

TVClass_Record* TVClass_Table::FindRecordByRecordID(qint32 AID) const {
  for (qint32 i = 0; i < GetRecordCount(); ++i)
    if (GetRecord(i)->RecordID == AID) return GetRecord(i);
  return nullptr;
}

TVClass_Record* TVClass_Table::FindRecordByString(const QString& AValue,
                                                  const QString& AFieldName) const {
  const qint32 field = FindFieldIndex(AFieldName);
  return field < 0 ? nullptr : GetTableData()->FindRecordByFieldValue(field, AValue);
}

TVClass_Record* TVClass_Table::FindRecordByInteger(qint32 AValue, const QString& AFieldName) const {
  qint32 index = -1;
  return FindRecordByInteger(AValue, AFieldName, index);
}

TVClass_Record* TVClass_Table::FindRecordByInteger(qint32 AValue, const QString& AFieldName,
                                                   qint32& AIndex) const {
  const qint32 field = FindFieldIndex(AFieldName);
  AIndex = field < 0 ? -1 : GetTableData()->FindRecordIndexByFieldValue(field, AValue);
  return FindRecord(AIndex);
}

IVorlixRecord* TVClass_Table::FindRecordByFieldValue(qint32 AFieldIndex,
                                                     const QString& AValue) const {
  return GetTableData()->FindRecordByFieldValue(AFieldIndex, AValue);
}

QString TVClass_Table::GetRecordFieldData(qint32 ARow, qint32 AField) const {
  const TVClass_Record* record = FindRecord(ARow);
  return record ? record->GetValue(AField) : QString();
}

void TVClass_Table::ChangeRecordFieldData(qint32 ARow, qint32 AField, const QString& AValue) {
  TVClass_Record* record = FindRecord(ARow);
  if (!record) return;
  record->ChangeValue(AField, AValue, true);
  record->SetRecordState(trst_update);
}

bool TVClass_Table::RecordEmpty(const TVClass_Record* ARecord) const {
  if (!ARecord) return true;
  const quint16 type = TableType();
  const qint32 start = (type == 10 || type == 11 || type == 18 || type == 22 || type == 23) ? 3 : 2;
  const bool components = LayerHasComponents();
  const TVClass_TableStructure* structure = FindTableStructure();
  const qint32 depthTo = structure ? structure->GetDepthToFldNr() : -1;
  const bool mto2svst =
      GetTableDescriptor().compare(QLatin1String("MTO2SVST"), Qt::CaseInsensitive) == 0;
  for (qint32 i = start; i < FieldCount(); ++i) {
    if (components && i < depthTo) continue;
    if (mto2svst && (i == 7 || i == 8)) continue;
    if (!ARecord->GetValueEmpty(i)) return false;
  }
  return true;
}

bool TVClass_Table::IsEmptyColumn(qint32 AField) const {
  return GetFieldValueCount(AField) == 0;
}

// --- Columns

void TVClass_Table::ClearColumn(qint32 AField) {
  for (qint32 i = 0; i < GetRecordCount(); ++i)
    GetRecord(i)->ClearColumn(AField);
}

void TVClass_Table::RemoveColumn(qint32 AField) {
  TVClass_FieldDefs* fields = GetFieldDefs();
  if (!fields || AField < 0 || AField >= fields->Count()) return;
  fields->FreeCollectionItem(fields->Field(AField));
  fields->RenumberFieldCnt();
  for (qint32 i = 0; i < GetRecordCount(); ++i)
    GetRecord(i)->RemoveColumn(AField);
}

void TVClass_Table::MapToStructure(const TVClass_FieldDefs* ADestinationFieldDefs) {
  const TVClass_FieldDefs* fields = GetFieldDefs();
  if (!fields || !ADestinationFieldDefs) return;
  QList<qint32> map;
  for (qint32 i = 0; i < fields->Count(); ++i)
    map.append(ADestinationFieldDefs->FindFieldIndex(fields->GetFieldName(i)));
  for (qint32 i = 0; i < GetRecordCount(); ++i)
    GetRecord(i)->MapValues(map);
}

void TVClass_Table::RemoveFields(const QList<qint32>& AFieldIndexes) {
  TVClass_FieldDefs* fields = GetFieldDefs();
  if (!fields) return;
  auto kept = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  for (qint32 i = 0; i < fields->Count(); ++i)
    if (!AFieldIndexes.contains(i)) kept->AddClassCopyToCollection(fields->Field(i));
  MapToStructure(kept.get());
  fields->FreeAll();
  fields->AddCollectionClassItems(kept.get());
}

bool TVClass_Table::AppendTable(const TVClass_Table* ATable, bool ADoStructureCheck) {
  if (ADoStructureCheck &&
      !FindTableStructure()->Compare_ClassIdenticalWith(ATable->FindTableStructure()))
    return false;
  GetTableData()->AppendRecords(ATable->GetTableData());
  return true;
}

void TVClass_Table::AppendTableByStructure(const TVClass_Table* ASourceTable) {
  const TVClass_FieldDefs* sourceFields = ASourceTable->GetFieldDefs();
  QList<qint32> map;
  for (qint32 i = 0; sourceFields && i < sourceFields->Count(); ++i)
    map.append(FindFieldIndex(sourceFields->GetFieldName(i)));
  for (qint32 r = 0; r < ASourceTable->GetRecordCount(); ++r) {
    const TVClass_Record* source = ASourceTable->GetRecord(r);
    if (source->ValueCount() == 0) continue;
    TVClass_Record* record = AppendRecord();
    for (qint32 v = 0; v < source->ValueCount(); ++v) {
      const TMEMClass_RecordValue* value = source->GetRecordValueAt(v);
      const qint32 target = map.value(value->FieldIndex, -1);
      if (target >= 0) record->AddValue(target, value->Value, value->MesValExt());
    }
  }
}

void TVClass_Table::FieldValuesToStrings(qint32 AField, QStringList& AList,
                                         TFieldContentListOptions AOptions) const {
  for (qint32 i = 0; i < GetRecordCount(); ++i) {
    QString text = GetRecord(i)->GetValue(AField);
    if (AOptions & fclop_Trim) text = text.trimmed();
    if ((AOptions & fclop_IgnoreEmpty) && text.isEmpty()) continue;
    AList.append(text);
  }
}

QString TVClass_Table::FieldValuesToString(qint32 AField, QChar ADelimiter) const {
  QStringList texts;
  FieldValuesToStrings(AField, texts, 0);
  return texts.join(ADelimiter);
}

QString TVClass_Table::FieldValuesToString(qint32 AField, qint32 ADecimals,
                                           QChar ADelimiter) const {
  QStringList texts;
  for (qint32 i = 0; i < GetRecordCount(); ++i)
    texts.append(FormatNumericText(GetRecord(i)->GetValue(AField), ADecimals));
  return texts.join(ADelimiter);
}

qint32 TVClass_Table::GetFieldValueCount(qint32 AField) const {
  qint32 result = 0;
  for (qint32 i = 0; i < GetRecordCount(); ++i)
    if (!GetRecord(i)->GetValueEmpty(AField)) ++result;
  return result;
}

bool TVClass_Table::HasFieldValue(qint32 AField, const QString& AValue) const {
  return GetTableData()->FindRecordIndexByFieldValue(AField, AValue) >= 0;
}

void TVClass_Table::GetFieldsWithContent(QStringList& AList, qint32 AFirstField) const {
  AList.clear();
  for (qint32 i = std::max(AFirstField, 0); i < FieldCount(); ++i)
    if (GetFieldValueCount(i) > 0) AList.append(GetFieldDefs()->GetFieldName(i));
}

void TVClass_Table::GetUsedFieldsValue(QStringList& AList, const QString& AValue,
                                       qint32 AFirstField) const {
  AList.clear();
  for (qint32 i = std::max(AFirstField, 0); i < FieldCount(); ++i)
    if (HasFieldValue(i, AValue)) AList.append(GetFieldDefs()->GetFieldName(i));
}

QString TVClass_Table::GetFieldContentByFieldContent(const QString& AResultFieldName,
                                                     const QString& AKeyFieldName,
                                                     qint32 ANumber) const {
  const qint32 resultField = FindFieldIndex(AResultFieldName);
  const qint32 keyField = FindFieldIndex(AKeyFieldName);
  if (resultField < 0 || keyField < 0) return {};
  const qint32 index = GetTableData()->FindRecordIndexByFieldValue(keyField, ANumber);
  return index < 0 ? QString() : GetRecord(index)->GetValue(resultField);
}

qint32 TVClass_Table::GetFieldContentList(const QString& AFieldName, QStringList& AList,
                                          const TSVO_TableFieldContentListOptions& AOptions,
                                          qint32 AFirstRow, qint32 ALastRow) const {
  const qint32 field = FindFieldIndex(AFieldName);
  return field < 0
             ? 0
             : GetTableData()->GetFieldContentList(field, AList, AOptions, AFirstRow, ALastRow);
}

QString TVClass_Table::GetFieldContentText(const QString& AFieldName,
                                           const TSVO_TableFieldContentListOptions& AOptions,
                                           qint32 AFirstRow, qint32 ALastRow) const {
  const qint32 field = FindFieldIndex(AFieldName);
  return field < 0 ? QString()
                   : GetTableData()->GetFieldContentText(field, AOptions, AFirstRow, ALastRow);
}

qint32 TVClass_Table::GetMaxFieldContentLen(const QString& AFieldName) const {
  const qint32 field = FindFieldIndex(AFieldName);
  return field < 0 ? 0 : GetTableData()->GetMaxFieldContentLen(field);
}

// --- Sorting

void TVClass_Table::SortBySingleField(qint32 AField, QChar AFieldType) {
  TVClass_TableData* data = GetTableData();
  if (data->Count() == 0) return;
  TSortTableData list;
  list.SortFieldNr = AField;
  list.SortFieldType = AFieldType;
  for (qint32 i = 0; i < data->Count(); ++i)
    list.Add(data->Record(i));
  list.SortUp();
  std::vector<std::unique_ptr<TV_Object>> owned = data->DeleteAll();
  for (auto& item : owned)
    (void)item.release(); // re-owned below, in sorted order
  for (qint32 i = 0; i < list.Count(); ++i) {
    data->Insert(std::unique_ptr<TV_Object>(list.At(i)));
    list.At(i)->SortID = i + 1;
  }
}

void TVClass_Table::SortByField(qint32 AField1, qint32 AField2, bool ADownSort1, bool ADownSort2) {
  TVClass_TableData* data = GetTableData();
  const TVClass_FieldDefs* fields = GetFieldDefs();
  if (data->Count() == 0 || !fields || AField1 < 0 || AField1 >= fields->Count()) return;
  const auto typeLetter = [&](qint32 AField) {
    const QString type =
        AField >= 0 && AField < fields->Count() ? fields->Field(AField)->Field_Type() : QString();
    return type.isEmpty() ? QChar() : type.at(0);
  };
  TSortTableData2 list;
  list.SortFieldNr1 = AField1;
  list.SortFieldType1 = typeLetter(AField1);
  list.SortFieldNr2 = AField2;
  list.SortFieldType2 = typeLetter(AField2);
  list.SortField2SortUp = !ADownSort2;
  for (qint32 i = 0; i < data->Count(); ++i)
    list.Add(data->Record(i));
  list.SortUp();
  std::vector<std::unique_ptr<TV_Object>> owned = data->DeleteAll();
  for (auto& item : owned)
    (void)item.release(); // re-owned below, in sorted order
  for (qint32 i = 0; i < list.Count(); ++i)
    data->Insert(std::unique_ptr<TV_Object>(list.At(ADownSort1 ? list.Count() - 1 - i : i)));
}

TTable_Records& TVClass_Table::Records(qint32 AVersionID, qint32 ADetailsID) const {
  FRecords->FVersionID = AVersionID;
  FRecords->FDetailsID = ADetailsID;
  return *FRecords;
}

// --- Update state

void TVClass_Table::STATE_ResetUpdateFlags(bool AHasASBVersions, bool ADataSeqHasBlobs) {
  TVClass_TableData* data = GetTableData();
  data->WasUpdateC = false;
  const quint16 type = TableType();
  const bool wellConstruction = (type >= 3 && type <= 8) || type == 15;
  if (!((type >= 26 && type <= 32) || (wellConstruction && AHasASBVersions))) {
    data->RecordIDs_Create();
    if (ADataSeqHasBlobs && type == 11) data->DuplRecIDsLoaded = false;
  }
  data->ResetUpdateFlags();
}

void TVClass_Table::STATE_SetFullUpdateFlags() {
  TVClass_TableData* data = GetTableData();
  for (qint32 i = 0; i < data->Count(); ++i)
    data->Record(i)->SetRecordState(trst_update);
  if (data->Count() > 0) data->RecordIDs.clear();
  data->WasUpdateC = true;
}

bool TVClass_Table::STATE_CalculateUpdated() {
  const TVClass_TableStructure* structure = FindTableStructure();
  const TVClass_TableDescription* description = structure ? structure->GetDescription() : nullptr;
  const bool result =
      description && description->GetAllowEdit() && GetTableData()->RecordIDs_HasDelUpdIns();
  GetTableData()->WasUpdateC = result;
  return result;
}

// --- IVorlixTable and IVorlixRecordTable

IVorlixFieldDefs* TVClass_Table::GetFieldDefs_Intf() const {
  return GetFieldDefs();
}

TVClass_TableStructure* TVClass_Table::RecordTableStructure() const {
  return FindTableStructure();
}

qint32 TVClass_Table::RecordIndexOf(const TVClass_Record* ARecord) const {
  return GetTableData()->IndexOf(ARecord);
}

qint32 TVClass_Table::MainLayerRecordIndexOf(const TVClass_Record* ARecord) const {
  qint32 index = -1;
  return FindMainRecord(ARecord, index) ? index : -1;
}

// --- Layer, identifier and detail records ------------------------------------------

TVClass_Record* TVClass_Table::CreateLayerRecord(qint32 ALayerID, bool AUseDefaults,
                                                 qint32 APosition) {
  TVClass_TableData* data = GetTableData();
  TVClass_Record* record = APosition < 0 || APosition >= data->Count()
                               ? data->AppendRecord()
                               : data->InsertRecord(APosition);
  record->RecordID = data->RecordIDs_GetFreeRecordID();
  record->SetRecordState(trst_update);
  if (AUseDefaults) SetDefaultValues(record);
  qint32 idFld = -1, cntFld = -1;
  LayerFields(idFld, cntFld);
  if (LayerHasComponents() && idFld >= 0 && cntFld >= 0) {
    if (ALayerID == -1) {
      record->SetValueInt(idFld, data->LAYER_GetFreeLayerID(idFld));
      record->SetValueInt(cntFld, 0);
    } else {
      // Counted before the new record carries the layer id, so it does not count itself.
      record->SetValueInt(cntFld, data->LAYER_GetFreeLayerCntr(ALayerID, idFld, cntFld));
      record->SetValueInt(idFld, ALayerID);
    }
  }
  if (TableType() == 19) {
    bool ok = false;
    const qint32 version = GetTableDescriptor().mid(4, 4).toInt(&ok);
    if (ok) record->SetValueInt(2, version);
  }
  return record;
}

qint32 TVClass_Table::GetTypeDependedRecordCount(qint32 ALayerID) const {
  qint32 idFld = -1, cntFld = -1;
  LayerFields(idFld, cntFld);
  if (!LayerHasComponents() || idFld < 0 || cntFld < 0) return GetRecordCount();
  qint32 result = 0;
  for (qint32 i = 0; i < GetRecordCount(); ++i) {
    const TVClass_Record* record = GetRecord(i);
    if (ALayerID == -1 ? record->IsMainLayer(cntFld)
                       : !record->IsMainLayer(cntFld) && record->GetValueInt(idFld) == ALayerID)
      ++result;
  }
  return result;
}

TVClass_Record* TVClass_Table::FindRecord(qint32 AIndex, qint32 ALayerID, qint32 ALayerIDFld,
                                          qint32 ALayerCntFld) const {
  if (AIndex < 0) return nullptr;
  qint32 seen = 0;
  for (qint32 i = 0; i < GetRecordCount(); ++i) {
    TVClass_Record* record = GetRecord(i);
    const bool counts = ALayerID == -1 ? record->IsMainLayer(ALayerCntFld)
                                       : !record->IsMainLayer(ALayerCntFld) &&
                                             record->GetValueInt(ALayerIDFld) == ALayerID;
    if (counts && seen++ == AIndex) return record;
  }
  return nullptr;
}

TVClass_Record* TVClass_Table::FindTypeDependedRecord(qint32 AIndex) const {
  qint32 idFld = -1, cntFld = -1;
  LayerFields(idFld, cntFld);
  if (LayerHasComponents() && idFld >= 0 && cntFld >= 0)
    return FindRecord(AIndex, -1, idFld, cntFld);
  return FindRecord(AIndex);
}

TVClass_Record* TVClass_Table::FindMainRecord(qint32 ALayerID, qint32 ALayerIDFld,
                                              qint32 ALayerCntFld, qint32& AIndex) const {
  AIndex = -1;
  for (qint32 i = 0; i < GetRecordCount(); ++i) {
    TVClass_Record* record = GetRecord(i);
    if (!record->IsMainLayer(ALayerCntFld)) continue;
    ++AIndex;
    if (record->GetValueInt(ALayerIDFld) == ALayerID) return record;
  }
  return nullptr;
}

TVClass_Record* TVClass_Table::FindMainRecord(const TVClass_Record* ARecord,
                                              qint32& AMainIndex) const {
  AMainIndex = -1;
  if (!ARecord) return nullptr;
  qint32 idFld = -1, cntFld = -1;
  LayerFields(idFld, cntFld);
  if (LayerHasComponents() && idFld >= 0 && cntFld >= 0)
    return FindMainRecord(ARecord->GetValueInt(idFld), idFld, cntFld, AMainIndex);
  AMainIndex = RecordIndexOf(ARecord);
  return AMainIndex < 0 ? nullptr : const_cast<TVClass_Record*>(ARecord);
}

bool TVClass_Table::FindLayerRecord(qint32 ARecordIndex, qint32 ALayerIDFld, qint32 ALayerCntFld,
                                    qint32& ALayerID, qint32& AMainDS, qint32& ASubDS) const {
  ALayerID = AMainDS = ASubDS = -1;
  const TVClass_Record* record = FindRecord(ARecordIndex);
  if (!record) return false;
  ALayerID = record->GetValueInt(ALayerIDFld);
  if (!FindMainRecord(ALayerID, ALayerIDFld, ALayerCntFld, AMainDS)) return false;
  if (record->IsMainLayer(ALayerCntFld)) return true;
  for (qint32 i = 0; i <= ARecordIndex; ++i) {
    const TVClass_Record* other = GetRecord(i);
    if (!other->IsMainLayer(ALayerCntFld) && other->GetValueInt(ALayerIDFld) == ALayerID) ++ASubDS;
  }
  return true;
}

TVClass_Record* TVClass_Table::FindPreviousMainRecord(qint32 ALayerID, qint32 ALayerIDFld,
                                                      qint32 ALayerCntFld) const {
  qint32 index = -1;
  if (!FindMainRecord(ALayerID, ALayerIDFld, ALayerCntFld, index) || index < 1) return nullptr;
  return FindRecord(index - 1, -1, ALayerIDFld, ALayerCntFld);
}

void TVClass_Table::GetLayerTopBottom(const TVClass_Record* ALayerRecord, double& ADepthFrom,
                                      double& ADepthTo, bool& ATopCalculated,
                                      bool& ABottomCalculated) const {
  ADepthFrom = ADepthTo = 0.0;
  ATopCalculated = ABottomCalculated = false;
  const TVClass_TableStructure* structure = FindTableStructure();
  if (!ALayerRecord || !structure) return;
  const qint32 fromFld = structure->GetDepthFromFldNr();
  const qint32 toFld = structure->GetDepthToFldNr();
  qint32 idFld = -1, cntFld = -1;
  LayerFields(idFld, cntFld);
  if (LayerHasComponents() && idFld >= 0 && cntFld >= 0) {
    const qint32 layerID = ALayerRecord->GetValueInt(idFld);
    if (!ALayerRecord->IsMainLayer(cntFld)) {
      qint32 mainIndex = -1;
      if (const TVClass_Record* main = FindMainRecord(layerID, idFld, cntFld, mainIndex)) {
        ADepthTo = main->GetValueReal(toFld);
        if (const TVClass_Record* previous = FindRecord(mainIndex - 1, -1, idFld, cntFld))
          ADepthFrom = previous->GetValueReal(toFld);
      }
      if (ALayerRecord->GetValueEmpty(fromFld))
        ATopCalculated = true;
      else
        ADepthFrom = ALayerRecord->GetValueReal(fromFld);
      if (ALayerRecord->GetValueEmpty(toFld))
        ABottomCalculated = true;
      else
        ADepthTo = ALayerRecord->GetValueReal(toFld);
      return;
    }
    ADepthTo = ALayerRecord->GetValueReal(toFld);
    const TVClass_Record* previous = FindPreviousMainRecord(layerID, idFld, cntFld);
    ADepthFrom = previous ? previous->GetValueReal(toFld) : 0.0;
    return;
  }
  const qint32 index = RecordIndexOf(ALayerRecord);
  const double x = ALayerRecord->GetValueReal(toFld);
  ADepthTo = x;
  if (x < 0) {
    // A layer above the reference level stores its top; its bottom is the next depth, at most 0.
    ADepthFrom = x;
    const TVClass_Record* next = FindRecord(index + 1);
    ADepthTo = next ? std::min(next->GetValueReal(toFld), 0.0) : 0.0;
  } else {
    const TVClass_Record* previous = index > 0 ? FindRecord(index - 1) : nullptr;
    ADepthFrom = previous ? std::max(previous->GetValueReal(toFld), 0.0) : 0.0;
  }
}

void TVClass_Table::GetLayerTopBottom(const TVClass_Record* ALayerRecord, double& ADepthFrom,
                                      double& ADepthTo) const {
  bool topCalculated = false, bottomCalculated = false;
  GetLayerTopBottom(ALayerRecord, ADepthFrom, ADepthTo, topCalculated, bottomCalculated);
}

bool TVClass_Table::CheckLayerRecordRange(const TVClass_Record* ALayerRecord, qint32 I,
                                          bool IsNullBased, bool IsDepthNumb, qint32 DepthFromFld,
                                          qint32 DepthToFld, double& ADepthFrom,
                                          double& ADepthTo) const {
  if (!ALayerRecord) return false;
  const TVClass_Record* next = FindRecord(I + 1);
  if (IsNullBased && !IsDepthNumb) {
    // Each record stores the top of its layer: the bottom is the next record's depth.
    ADepthTo = (next ? next : ALayerRecord)->GetValueReal(DepthToFld);
    return next != nullptr;
  }
  ADepthTo = ALayerRecord->GetValueReal(DepthToFld);
  if (IsDepthNumb || DepthFromFld != -1) {
    const TVClass_TableStructure* structure = FindTableStructure();
    const qint32 fromFld =
        DepthFromFld != -1 ? DepthFromFld : (structure ? structure->GetDepthFromFldNr() : -1);
    const double from = ALayerRecord->GetValueReal(fromFld);
    if (!(from < 0)) return true;
    ADepthFrom = from;
    if (DepthFromFld != -1) return true;
  } else {
    const double depth = ADepthTo;
    if (!(depth < 0)) return true;
    // A layer above the reference level stores its top.
    ADepthFrom = depth;
    ADepthTo = next ? next->GetValueReal(DepthToFld) : 0.0;
    if (!next) return true;
  }
  if (ADepthTo > 0) ADepthTo = 0.0;
  return true;
}

TVClass_Record* TVClass_Table::FindRecordByINVID(const QString& ASearchINVID) const {
  qint32 index = -1;
  return FindRecordByINVID(ASearchINVID, index);
}

TVClass_Record* TVClass_Table::FindRecordByINVID(const QString& ASearchINVID,
                                                 qint32& AIndex) const {
  const qint32 field = FindFieldIndex("INVID");
  AIndex = field < 0 ? -1 : GetTableData()->FindRecordIndexByFieldValue(field, ASearchINVID);
  return FindRecord(AIndex);
}

void TVClass_Table::ChangeINVID(const QString& ANewProjectID, qint32 ANewObjectID) {
  const qint32 field = FindFieldIndex("INVID");
  if (field < 0) return;
  const QString objectID = QString::number(ANewObjectID).rightJustified(4, '0');
  for (qint32 i = 0; i < GetRecordCount(); ++i) {
    TVClass_Record* record = GetRecord(i);
    record->SetValue(field, ANewProjectID + objectID + record->GetValue(field).mid(10, 6));
  }
}

qint32 TVClass_Table::GetFreeID(const QString& AGroupField, const QString& AGroupValue,
                                const QString& AIDField, const TVClass_Record* AExcludeRecord,
                                bool AUseGap) const {
  const qint32 groupField = FindFieldIndex(AGroupField);
  const qint32 idField = FindFieldIndex(AIDField);
  if (groupField < 0 || idField < 0) return 1;
  TVorlixIntegerCollection ids(false);
  for (qint32 i = 0; i < GetRecordCount(); ++i) {
    const TVClass_Record* record = GetRecord(i);
    if (record == AExcludeRecord || record->GetValue(groupField) != AGroupValue) continue;
    QString text = record->GetValue(idField);
    const qsizetype hyphen = text.lastIndexOf('-');
    if (hyphen >= 0) text = text.mid(hyphen + 1);
    bool ok = false;
    const qint32 id = text.toInt(&ok);
    if (ok) ids.Add(id);
  }
  return AUseGap ? ids.GetFirstFreeValue() : ids.GetNextFreeValue();
}

qint32 TVClass_Table::DetailRecordCount(qint32 ADetailKeyIndex, const QString& AMasterKey) const {
  return GetTableData()->CountThisFieldValue(ADetailKeyIndex, AMasterKey);
}

TVClass_Record* TVClass_Table::FindDetailRecord(qint32 ARecordIndex, qint32 ADetailKeyIndex,
                                                const QString& AMasterKey) const {
  if (ARecordIndex < 0) return nullptr;
  qint32 seen = 0;
  for (qint32 i = 0; i < GetRecordCount(); ++i)
    if (GetRecord(i)->GetValue(ADetailKeyIndex) == AMasterKey && seen++ == ARecordIndex)
      return GetRecord(i);
  return nullptr;
}

qint32 TVClass_Table::GetDetailRecordIndex(const TVClass_Record* ADetailRecord,
                                           qint32 ADetailKeyIndex,
                                           const QString& AMasterKey) const {
  qint32 position = 0;
  for (qint32 i = 0; i < GetRecordCount(); ++i) {
    const TVClass_Record* record = GetRecord(i);
    if (record->GetValue(ADetailKeyIndex) != AMasterKey) continue;
    if (record == ADetailRecord) return position;
    ++position;
  }
  return -1;
}

// --- Field validation ----------------------------------------------------------------

namespace {

// "dd.mm.yyyy" with "." separators.
bool ValidDateText(const QString& AText) {
  const QStringList parts = AText.split('.');
  if (parts.size() != 3) return false;
  bool okDay = false, okMonth = false, okYear = false;
  const int day = parts[0].toInt(&okDay), month = parts[1].toInt(&okMonth),
            year = parts[2].toInt(&okYear);
  double date = 0.0;
  return okDay && okMonth && okYear && TryEncodeDate(year, month, day, date);
}

// Hours at 1-2, minutes at 4-5, optional seconds at 7-8 and milliseconds at 10-12.
bool ValidTimeText(const QString& AText) {
  static const QRegularExpression pattern(
      QStringLiteral("^(\\d{2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d{3}))?)?$"));
  const QRegularExpressionMatch match = pattern.match(AText);
  double time = 0.0;
  return match.hasMatch() &&
         TryEncodeTime(match.captured(1).toInt(), match.captured(2).toInt(),
                       match.captured(3).toInt(), match.captured(4).toInt(), time);
}

} // namespace

void TVClass_Table::ValidateContent(TVClass_Record* ARecord, TTV_ValidInfo& AValidInfo,
                                    QString AContent, bool ARecordCheck, QString& AEditContent) {
  AValidInfo.IsValid = true;
  AValidInfo.InLayerValidType = TTV_ValidLayerType::rt_standard;
  AValidInfo.ShowF1Text = true;
  AEditContent.clear();
  const TVClass_FieldDefs* fields = GetFieldDefs();
  if (!fields || AValidInfo.InFieldIndex < 0 || AValidInfo.InFieldIndex >= fields->Count()) return;
  TVClass_FieldDef* field = fields->Field(AValidInfo.InFieldIndex);
  AValidInfo.InvalidClass = ARecord;
  QString shown = AContent;
  if (field->IsNumeric()) shown.replace('.', FormatSettings()->DecimalSeparator);
  AValidInfo.ErrorMessage = LoadResText(5896) + ": " + AValidInfo.InFieldLongName + "\n" +
                            LoadResText(4716) + ": " + shown + "\n\n";
  const TVClass_FieldValidate* validate = field->ValidateOptions();
  const TVAL_VType kind = validate ? validate->GetValidateType() : TVAL_VType::VNoV;
  const bool hasDictionary = field->GetDictionaryInputType() != TVAL_InpFldType{0};
  if (!(AValidInfo.CheckReadOnlyFields || !validate || !validate->ValidateFieldIsReadOnly() ||
        kind == TVAL_VType::VLinkV ||
        field->GetDictionaryInputType() == TVAL_InpFldType::TVQK_Multi))
    return;
  const auto fail = [&](const QString& AText) {
    AValidInfo.IsValid = false;
    AValidInfo.ErrorMessage += AText;
  };
  if (field->IsRequired() && !Edit_RequiredCheckSuspended && AContent.isEmpty()) {
    AValidInfo.InvalidEmpty = true;
    fail(LoadResText(1637));
  }
  if (kind == TVAL_VType::VMemoV || !AValidInfo.IsValid || AContent.isEmpty()) return;
  switch (kind) {
  case TVAL_VType::VPxPV:
    if (!ValidatePictureContent(validate->ValidatePicture(), AContent, AValidInfo) &&
        field->IsRequired() && !Edit_RequiredCheckSuspended) {
      AValidInfo.InvalidEmpty = true;
      fail(LoadResText(1637));
    }
    return;
  case TVAL_VType::VRealV: {
    double value = 0.0;
    if (ARecordCheck && !TryTextToFloat(QString(AContent).replace(',', '.'), value))
      fail(LoadResText(8777));
    return;
  }
  case TVAL_VType::VPxDate:
    if (ARecordCheck && !ValidDateText(AContent))
      fail(LoadResText(1645).replace(QLatin1String("%s"), AContent));
    return;
  case TVAL_VType::VPxDateTime:
    if (ARecordCheck && !(ValidDateText(AContent.left(10)) && ValidTimeText(AContent.mid(11))))
      fail(LoadResText(1645).replace(QLatin1String("%s"), AContent));
    return;
  case TVAL_VType::VPxTime:
    if (!ValidTimeText(AContent)) fail(LoadResText(8896).replace(QLatin1String("%s"), AContent));
    return;
  default:
    break;
  }
  if (ARecordCheck && field->IsCharField() && AContent.size() > field->Field_Len()) {
    fail(LoadResText(8894).replace(QLatin1String("%d"), QString::number(field->Field_Len())));
    return;
  }
  if (FOnGetExtendedValidationInfo) FOnGetExtendedValidationInfo(this, ARecord, AValidInfo);
  if (hasDictionary) {
    field->DictionaryContentValidate(AContent, ARecordCheck, AValidInfo, AEditContent);
    return;
  }
  if (kind == TVAL_VType::VStrLV) {
    if (!validate->DictionaryLongItems().contains(AContent)) fail(InvalidListEntryText(true));
    return;
  }
  if (kind == TVAL_VType::VRangeV && !field->ValidateRange(AContent, AValidInfo)) return;
  const TVClass_TableStructure* structure = FindTableStructure();
  if (TableType() == 2 && !LayerHasComponents() && structure &&
      AValidInfo.InFieldIndex == structure->GetDepthToFldNr())
    Edit_ValidDuplicateDepths(ARecord, AValidInfo, AContent);
}

void TVClass_Table::Edit_ValidateFieldContent(TVClass_Record* AValidateRecord,
                                              TTV_ValidInfo& AValidInfo, QString& AEditContent) {
  ValidateContent(AValidateRecord, AValidInfo, AEditContent, false, AEditContent);
}

void TVClass_Table::Edit_ValidateStaticFieldContent(TVClass_Record* AValidateRecord,
                                                    TTV_ValidInfo& AValidInfo) {
  QString editContent;
  ValidateContent(AValidateRecord, AValidInfo, AValidateRecord->GetValue(AValidInfo.InFieldIndex),
                  true, editContent);
}

void TVClass_Table::EDIT_ValidateStaticRecordContent(TVClass_Record* AValidateRecord,
                                                     const QList<qint32>& AFields,
                                                     TTV_ValidInfo& AValidInfo) {
  AValidInfo.InLayerValidType = TTV_ValidLayerType::rt_standard;
  AValidInfo.InvalidClass = AValidateRecord;
  for (qint32 field : AFields) {
    GetTableStructure()->PrepareValidationInfo(field, AValidInfo);
    Edit_ValidateStaticFieldContent(AValidateRecord, AValidInfo);
    if (!AValidInfo.IsValid) return;
  }
}

bool TVClass_Table::Edit_ValidDuplicateDepths(TVClass_Record* AValidateRecord,
                                              TTV_ValidInfo& AValidInfo,
                                              const QString& ACurrentDepth) const {
  const TVClass_TableStructure* structure = FindTableStructure();
  const qint32 depthField = structure ? structure->GetDepthToFldNr() : -1;
  if (depthField < 0) return true;
  const double depth = TextToFloatOrNaN(QString(ACurrentDepth).replace(',', '.'));
  for (qint32 i = 0; i < GetRecordCount(); ++i) {
    const TVClass_Record* record = GetRecord(i);
    if (record == AValidateRecord || !SameDouble(record->GetValueReal(depthField), depth)) continue;
    AValidInfo.IsValid = false;
    AValidInfo.InvalidClass = AValidateRecord;
    AValidInfo.ErrorMessage = LoadResText(4749).replace(QLatin1String("%s"), ACurrentDepth);
    return false;
  }
  return true;
}

// --- Editing support -----------------------------------------------------------------

bool TVClass_Table::EDIT_CanEditField(qint32 AFieldIndex) const {
  const TVClass_TableStructure* structure = FindTableStructure();
  if (!structure ||
      structure->GetDescription()->GetOption(TVClass_TableDescription::to_WriteLocked))
    return false;
  const TVClass_FieldDefs* fields = structure->GetFieldDefs();
  if (AFieldIndex < 0 || AFieldIndex >= fields->Count()) return false;
  const TVClass_FieldValidate* validate = fields->Field(AFieldIndex)->ValidateOptions();
  return !(validate && validate->ValidateFieldIsReadOnly());
}

void TVClass_Table::EDIT_PrepareGridFields(QList<qint32>& AGridFields, qint32& AFixedCols) const {
  AFixedCols = 0;
  const TVClass_FieldDefs* fields = GetFieldDefs();
  if (!fields) return;
  if (AGridFields.isEmpty())
    for (qint32 i = 0; i < fields->Count(); ++i)
      AGridFields.append(i);
  qint32 fixed = fields->GetLastFixedCol();
  if (fixed < 0 && TableType() == 9) fixed = fields->FindFieldIndex("INVZEND");
  if (fixed >= 0) AFixedCols = static_cast<qint32>(AGridFields.indexOf(fixed)) + 1;
}

void TVClass_Table::Edit_BeforeInsertRecord(const TVClass_Record* ACurrentRecord) {
  if (!ACurrentRecord ||
      GetTableDescriptor().compare(QLatin1String("ZOVERUD"), Qt::CaseInsensitive) != 0)
    return;
  TVClass_FieldDefs* fields = GetFieldDefs();
  const TVClass_TableStructure* structure = FindTableStructure();
  const qint32 depthTo = structure ? structure->GetDepthToFldNr() : -1;
  if (TVClass_FieldDef* depth = fields ? fields->FindFieldDef("DEPTH") : nullptr) {
    const double next = ACurrentRecord->GetValueReal(depthTo) + 1;
    if (!std::isnan(next)) depth->SetField_Def(QString::number(next, 'f', 0));
  }
  if (TVClass_FieldDef* description = fields ? fields->FindFieldDef("DESCR") : nullptr)
    description->SetField_Def(QStringLiteral("KLF"));
}

bool TVClass_Table::Edit_ReplaceTableContentInDB() const {
  const quint16 type = TableType();
  return GetTableData()->DuplRecIDsLoaded || (type >= 26 && type <= 32);
}
