#include "data/records/TV_Record.h"

#include "core/VorlixResText.h"
#include "data/records/TV_MesValueExtension.h"
#include "data/records/TV_Table.h"
#include "database/VDO_CORE_Commands.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_math.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"

#include <algorithm>
#include <cmath>
#include <limits>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_RecordValue, TV_Vorlix, {
  // ident type                       default  JSON key
  {1,      VType<TV_PropertyWord16>,  0u,      ""},
  {2,      VType<TV_PropertyString>,  {},      ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_RecordValues, TV_Vorlix, {
  {0,      VType<TVClass_RecordValue>, {},     ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_Record, TV_Vorlix, {
  {1,      VType<TVClass_RecordValues>, {},    ""},
  {2,      VType<TV_PropertyByte>,    0u,      ""},
})
// clang-format on

namespace {

// Field indexes are 16-bit in memory and in stored records; any other index
// names no field, so it must never wrap round onto a real one.
bool IsFieldIndex(qint64 AIndex) {
  return AIndex >= 0 && AIndex <= std::numeric_limits<quint16>::max();
}

} // namespace

// ---------------------------------------------------------------------------
// The record interface: text forms

void IVorlixRecord::AddRecordValueInt(qint32 AFieldIndex, qint32 AValue) {
  AddRecordValue(AFieldIndex, QString::number(AValue));
}

void IVorlixRecord::AddRecordValueDateTime(qint32 AFieldIndex, double AValue) {
  AddRecordValue(AFieldIndex, FormatTimestampDMY(AValue));
}

void IVorlixRecord::AddRecordValueDate(qint32 AFieldIndex, double AValue) {
  AddRecordValue(AFieldIndex, FormatDateDMY(AValue));
}

void IVorlixRecord::AddRecordValueReal(qint32 AFieldIndex, double AValue) {
  AddRecordValue(AFieldIndex, FloatToGeneralPoint(AValue));
}

void IVorlixRecord::SetValueInt(qint32 AFieldIndex, qint32 AValue) {
  SetValue(AFieldIndex, QString::number(AValue));
}

void IVorlixRecord::SetValueReal(qint32 AFieldIndex, double AValue, qint32 ADecimals) {
  SetValue(AFieldIndex, FloatToFixedPoint(AValue, ADecimals));
}

void IVorlixRecord::SetValueReal(qint32 AFieldIndex, double AValue) {
  SetValue(AFieldIndex, FloatToGeneralPoint(AValue));
}

void IVorlixRecord::SetValueTimeStamp(qint32 AFieldIndex, double AValue) {
  SetValue(AFieldIndex, FormatTimestampDMY(AValue));
}

void IVorlixRecord::SetValueTimeStamp(qint32 ADateFieldIndex, qint32 ATimeFieldIndex,
                                      double AValue) {
  SetValueDate(ADateFieldIndex, AValue);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, milliSecond = 0;
  const bool hasTime =
      TryDecodeDateTime(AValue, year, month, day, hour, minute, second, milliSecond) &&
      (hour != 0 || minute != 0 || second != 0);
  SetValue(ATimeFieldIndex, hasTime ? FormatTimeHM(AValue) : QString());
}

void IVorlixRecord::SetValueDate(qint32 AFieldIndex, double AValue) {
  SetValue(AFieldIndex, FormatDateDMY(AValue));
}

qint32 IVorlixRecord::GetValueInt(qint32 AIndex) const {
  qint32 value = 0;
  return TryTextToInt(GetValue(AIndex).trimmed(), value) ? value : 0;
}

double IVorlixRecord::GetValueReal(qint32 AFieldIndex, bool& AValueOK) const {
  return TextToFloatChecked(GetValue(AFieldIndex).trimmed(), AValueOK);
}

double IVorlixRecord::GetValueReal(qint32 AFieldIndex) const {
  return TextToFloatOrNaN(GetValue(AFieldIndex).trimmed());
}

double IVorlixRecord::GetValueReal(const QString& AFieldName) const {
  return GetValueReal(FindFieldIndex(AFieldName));
}

double IVorlixRecord::GetValueTimeStamp(qint32 AFieldIndex) const {
  const QString text = GetValue(AFieldIndex);
  return text.isEmpty() ? 0.0 : TextToTimestampDMY(text);
}

double IVorlixRecord::GetValueTimeStamp(qint32 ADateFieldIndex, qint32 ATimeFieldIndex) const {
  const double result = GetValueTimeStamp(ADateFieldIndex);
  if (ATimeFieldIndex == -1 || result != std::floor(result)) return result;
  const QString time = GetValue(ATimeFieldIndex);
  qint32 hour = 0;
  qint32 minute = 0;
  double timeOfDay = 0.0;
  if (!TryTextToInt(time.mid(0, 2), hour) || !TryTextToInt(time.mid(3, 2), minute) ||
      !TryEncodeTime(hour, minute, 0, 0, timeOfDay))
    return result;
  return ComposeDateTime(result, timeOfDay);
}

double IVorlixRecord::GetValueDate(qint32 AFieldIndex) const {
  const QString text = GetValue(AFieldIndex);
  return text.isEmpty() ? 0.0 : TextToDateDMY(text);
}

bool IVorlixRecord::CompareRecordValues_Intf(const IVorlixRecord* ARecord, qint32 AStartIndex,
                                             qint32 AEndIndex) const {
  for (qint32 i = AStartIndex; i <= AEndIndex; ++i) {
    if (!ARecord || GetValue(i) != ARecord->GetValue(i)) return false;
  }
  return true;
}

void TVorlixValueRecord::SetValue(qint32 AIndex, const QString& AValue) {
  if (AIndex < 0) return;
  while (FValues.size() <= AIndex)
    FValues.append(QString());
  FValues[AIndex] = AValue;
}

// ---------------------------------------------------------------------------
// Values in memory

TMEMClass_RecordValue::TMEMClass_RecordValue() = default;
TMEMClass_RecordValue::~TMEMClass_RecordValue() = default;

TMEMClass_MesValueExtension* TMEMClass_RecordValue::MesValueExtensionNeed() {
  if (!FMesValExt) FMesValExt = std::make_unique<TMEMClass_MesValueExtension>();
  return FMesValExt.get();
}

void TMEMClass_RecordValue::MesValueExtensionClear() {
  FMesValExt.reset();
}

void TMEMClass_RecordValue::AssignClass(const TMEMClass_RecordValue* ASource) {
  MesValueExtensionClear();
  if (!ASource) return;
  FieldIndex = ASource->FieldIndex;
  Value = ASource->Value;
  if (ASource->FMesValExt)
    FMesValExt = std::make_unique<TMEMClass_MesValueExtension>(*ASource->FMesValExt);
}

TMEMClass_RecordValue* TMEMClass_RecordValues::AppendRecordValue() {
  return Add(std::make_unique<TMEMClass_RecordValue>());
}

TMEMClass_RecordValue* TMEMClass_RecordValues::GetRecordValue(qint32 AIndex) const {
  for (TMEMClass_RecordValue* value : *this) {
    if (value->FieldIndex == AIndex) return value;
  }
  return nullptr;
}

TMEMClass_RecordValue* TMEMClass_RecordValues::RecordValueNeeded(qint32 AIndex) {
  if (TMEMClass_RecordValue* value = GetRecordValue(AIndex)) return value;
  TMEMClass_RecordValue* value = AppendRecordValue();
  value->FieldIndex = static_cast<quint16>(AIndex);
  return value;
}

void TMEMClass_RecordValues::RemoveRecordValue(qint32 AIndex) {
  if (const TMEMClass_RecordValue* value = GetRecordValue(AIndex)) FreeItem(value);
}

void TMEMClass_RecordValues::AssignClass(const TMEMClass_RecordValues* ASource) {
  FreeAll();
  if (!ASource) return;
  for (const TMEMClass_RecordValue* value : *ASource)
    AppendRecordValue()->AssignClass(value);
}

// ---------------------------------------------------------------------------
// Persistent values

void TVClass_RecordValue::InitClassProperties() {
  inherited::InitClassProperties();
  // The extension exists only where a value has one.
  if (LoaderHasClass(3)) InitVorlixClass<TVClass_MesValueExtension>(3);
}

TVClass_MesValueExtension* TVClass_RecordValue::MesValueExtension() const {
  return GetChild<TVClass_MesValueExtension>(3);
}

TVClass_MesValueExtension* TVClass_RecordValue::MesValueExtensionNeed() {
  if (!MesValueExtension()) SetObject(3, CreateRuntimeClass<TVClass_MesValueExtension>());
  return MesValueExtension();
}

void TVClass_RecordValues::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_RecordValue>();
}

void TVClass_RecordValues::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_RecordValue::StaticClass();
  AOptions.OrderImportant = false;
}

// ---------------------------------------------------------------------------
// Enumeration

bool TRecordValueEnumerator::MoveNext() {
  return ++FValueIndex < FRecord->ValueCount();
}

TReadVRecValue TRecordValueEnumerator::Current() const {
  const TMEMClass_RecordValue* value = FRecord->GetRecordValueAt(FValueIndex);
  return {value->FieldIndex, value->Value, value->MesValExt()};
}

// ---------------------------------------------------------------------------
// Record: life cycle and persistence

void TVClass_Record::InitClassProperties() {
  // Property 3, the class data, is attached by callers only.
  inherited::InitClassProperties();
}

void TVClass_Record::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  if (FMEMValues)
    FMEMValues->FreeAll();
  else
    FMEMValues = std::make_unique<TMEMClass_RecordValues>();
  RecordID = 0;
  RecordSelected = false;
  RecordLockType = rlockt_None;
  RecordReadOnlyType = rroyt_NotCalculated;
  VorlixTag = nullptr;
}

void TVClass_Record::FreeRuntimeFields() {
  FMEMValues->FreeAll();
  inherited::FreeRuntimeFields();
}

void TVClass_Record::AfterInitClass() {
  inherited::AfterInitClass();
  // Between storing and comparing the values live in the run-time list only.
  FreeObject(1);
}

void TVClass_Record::AfterTVLoad() {
  inherited::AfterTVLoad();
  FMEMValues->FreeAll();
  const auto* stored = GetChild<TVClass_RecordValues>(1);
  if (!stored) return;
  for (TV_Object* item : *stored) {
    if (!item->Is<TVClass_RecordValue>()) continue;
    const auto* value = static_cast<const TVClass_RecordValue*>(item);
    // A stored extension comes back with its value, so that storing and
    // loading a record loses nothing.
    if (const TVClass_MesValueExtension* storedExt = value->MesValueExtension()) {
      TMEMClass_MesValueExtension extension;
      storedExt->AssignClass2MEMItems(extension);
      AddValue(value->FieldIndex(), value->Value(), &extension);
    } else {
      AddValue(value->FieldIndex(), value->Value());
    }
  }
}

void TVClass_Record::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (!ASource || !ASource->Is<TVClass_Record>()) return;
  const auto* source = static_cast<const TVClass_Record*>(ASource);
  RecordID = source->RecordID;
  SetRecordState(source->RecordState());
  RecordSelected = source->RecordSelected;
  RecordLockType = source->RecordLockType;
  RecordReadOnlyType = source->RecordReadOnlyType;
  FMEMValues->AssignClass(source->FMEMValues.get());
}

void TVClass_Record::BuildStoredValues() {
  auto* stored = GetChild<TVClass_RecordValues>(1);
  if (!stored) {
    std::unique_ptr<TVClass_RecordValues> created = CreateRuntimeClass<TVClass_RecordValues>();
    created->SetIdent(1);
    stored = created.get();
    // In front, where the declaration puts it, so the stored order stays 1, 2.
    AtInsert(0, std::move(created));
  }
  stored->FreeAll();
  for (const TMEMClass_RecordValue* value : *FMEMValues) {
    auto* item = stored->AddClassToCollection<TVClass_RecordValue>();
    item->SetFieldIndex(value->FieldIndex);
    item->SetValue(value->Value);
    if (value->MesValExt())
      item->MesValueExtensionNeed()->AssignMEM2ClassItems(*value->MesValExt());
  }
}

void TVClass_Record::BeforeTVStore() {
  inherited::BeforeTVStore();
  BuildStoredValues();
}

void TVClass_Record::AfterTVStore() {
  FreeObject(1);
  inherited::AfterTVStore();
}

void TVClass_Record::BeforeCompare() const {
  inherited::BeforeCompare();
  // Two records compare by their values, which only the stored form shows.
  const_cast<TVClass_Record*>(this)->BuildStoredValues();
}

void TVClass_Record::AfterCompare() const {
  const_cast<TVClass_Record*>(this)->FreeObject(1);
  inherited::AfterCompare();
}

void TVClass_Record::SetRecordClassData(std::unique_ptr<TV_Vorlix> AValue) {
  if (AValue)
    SetObject(3, std::move(AValue));
  else
    FreeObject(3);
}

// ---------------------------------------------------------------------------
// Record: the table around it

IVorlixRecordTable* TVClass_Record::RecordTable() const {
  IVorlixRecordTable* table = nullptr;
  return ParentSupports(table) ? table : nullptr;
}

TVClass_TableStructure* TVClass_Record::TableStructure() const {
  const IVorlixRecordTable* table = RecordTable();
  return table ? table->RecordTableStructure() : nullptr;
}

qint32 TVClass_Record::RecordIndex() const {
  const IVorlixRecordTable* table = RecordTable();
  return table ? table->RecordIndexOf(this) : -1;
}

qint32 TVClass_Record::MainLayerRecordIndex() const {
  const IVorlixRecordTable* table = RecordTable();
  return table ? table->MainLayerRecordIndexOf(this) : -1;
}

qint32 TVClass_Record::FindFieldIndex(const QString& AFieldName) const {
  const TVClass_TableStructure* structure = TableStructure();
  const TVClass_FieldDefs* fields = structure ? structure->GetFieldDefs() : nullptr;
  return fields ? fields->FindFieldIndex(AFieldName) : -1;
}

TVClass_FieldDef* TVClass_Record::FindFieldDef(const QString& AFieldName) const {
  const TVClass_TableStructure* structure = TableStructure();
  const TVClass_FieldDefs* fields = structure ? structure->GetFieldDefs() : nullptr;
  return fields ? fields->FindFieldDef(AFieldName) : nullptr;
}

TVClass_FieldDef* TVClass_Record::HasFieldDef(qint32 AFieldIndex) const {
  const TVClass_TableStructure* structure = TableStructure();
  const TVClass_FieldDefs* fields = structure ? structure->GetFieldDefs() : nullptr;
  return fields && AFieldIndex >= 0 && AFieldIndex < fields->Count() ? fields->Field(AFieldIndex)
                                                                     : nullptr;
}

// ---------------------------------------------------------------------------
// Record: the value list

TMEMClass_RecordValue* TVClass_Record::ValueNeeded(qint32 AFieldIndex) {
  return IsFieldIndex(AFieldIndex) ? FMEMValues->RecordValueNeeded(AFieldIndex) : nullptr;
}

void TVClass_Record::AddValue(qint32 AFieldIndex, const QString& AValue,
                              const TMEMClass_MesValueExtension* AValueExt) {
  if (AValue.isEmpty() || !IsFieldIndex(AFieldIndex)) return;
  TMEMClass_RecordValue* value = FMEMValues->AppendRecordValue();
  value->FieldIndex = static_cast<quint16>(AFieldIndex);
  value->Value = AValue;
  if (AValueExt) *value->MesValueExtensionNeed() = *AValueExt;
}

void TVClass_Record::AddRecordValue(qint32 AFieldIndex, const QString& AValue) {
  if (!IsFieldIndex(AFieldIndex)) return;
  // A second entry of a field would be shadowed by the first in every
  // look-up and the new text lost: the entry there takes it instead.
  if (TMEMClass_RecordValue* present = FMEMValues->GetRecordValue(AFieldIndex)) {
    present->Value = AValue;
    return;
  }
  TMEMClass_RecordValue* value = FMEMValues->AppendRecordValue();
  value->FieldIndex = static_cast<quint16>(AFieldIndex);
  value->Value = AValue;
}

void TVClass_Record::SetValue(qint32 AFieldIndex, const QString& AValue) {
  if (!IsFieldIndex(AFieldIndex)) return;
  if (TMEMClass_RecordValue* value = FMEMValues->GetRecordValue(AFieldIndex)) {
    if (AValue.isEmpty())
      FMEMValues->FreeItem(value);
    else
      value->Value = AValue;
  } else if (!AValue.isEmpty()) {
    AddValue(AFieldIndex, AValue);
  }
}

bool TVClass_Record::SetValueCheckUpdate(qint32 AFieldIndex, const QString& AValue) {
  // An index that names no field changes nothing, so it must not mark the record.
  if (!IsFieldIndex(AFieldIndex) || GetValue(AFieldIndex) == AValue) return false;
  SetValue(AFieldIndex, AValue);
  SetRecordState(trst_update);
  return true;
}

bool TVClass_Record::ChangeValue(qint32 AFieldIndex, const QString& ANewValue, bool AOverwrite) {
  if (!AOverwrite && !GetValueEmpty(AFieldIndex)) return false;
  SetValue(AFieldIndex, ANewValue);
  return true;
}

void TVClass_Record::SetValueReal(qint32 AFieldIndex, double AValue, qint32 ADecimals,
                                  QChar ADecSeparator) {
  SetValue(AFieldIndex, FloatToFixedPoint(AValue, ADecimals).replace(u'.', ADecSeparator));
}

void TVClass_Record::SetValueRealOrNAN(qint32 AFieldIndex, double AValue, qint32 ADecimals) {
  if (std::isnan(AValue))
    SetValue(AFieldIndex, QString());
  else
    SetValueReal(AFieldIndex, AValue, ADecimals);
}

void TVClass_Record::SetValueTime(qint32 AFieldIndex, double AValue) {
  SetValue(AFieldIndex, FormatTimeHM(AValue));
}

void TVClass_Record::Clear() {
  FMEMValues->FreeAll();
}

void TVClass_Record::RemoveColumn(qint32 AFieldIndex) {
  FMEMValues->RemoveRecordValue(AFieldIndex);
  for (TMEMClass_RecordValue* value : *FMEMValues) {
    if (value->FieldIndex > AFieldIndex) --value->FieldIndex;
  }
}

void TVClass_Record::RemoveColumns(qint32 AStartField) {
  for (qint32 i = FMEMValues->Count() - 1; i >= 0; --i) {
    if (FMEMValues->At(i)->FieldIndex >= AStartField) FMEMValues->AtFree(i);
  }
}

void TVClass_Record::ValuesOffsetFieldIndex(qint32 AOffset) {
  for (qint32 i = FMEMValues->Count() - 1; i >= 0; --i) {
    TMEMClass_RecordValue* value = FMEMValues->At(i);
    const qint64 moved = qint64(value->FieldIndex) + AOffset;
    // A value pushed off the field range has no field left to belong to.
    if (IsFieldIndex(moved))
      value->FieldIndex = static_cast<quint16>(moved);
    else
      FMEMValues->AtFree(i);
  }
}

void TVClass_Record::MapValues(const QList<qint32>& ADestinationFields) {
  for (qint32 i = FMEMValues->Count() - 1; i >= 0; --i) {
    TMEMClass_RecordValue* value = FMEMValues->At(i);
    const qint32 destination = ADestinationFields.value(value->FieldIndex, -1);
    if (IsFieldIndex(destination))
      value->FieldIndex = static_cast<quint16>(destination);
    else
      FMEMValues->AtFree(i);
  }
}

void TVClass_Record::AssignValues(const TVClass_Record* ASourceRecord) {
  FMEMValues->AssignClass(ASourceRecord ? ASourceRecord->FMEMValues.get() : nullptr);
}

// ---------------------------------------------------------------------------
// Record: reading

QString TVClass_Record::GetValue(qint32 AFieldIndex) const {
  const TMEMClass_RecordValue* value = FMEMValues->GetRecordValue(AFieldIndex);
  return value ? value->Value : QString();
}

QString TVClass_Record::GetValue(qint32 AFieldIndex, bool& ABelowDetectionLimit) const {
  const TMEMClass_MesValueExtension* extension = GetValueExtRead(AFieldIndex);
  ABelowDetectionLimit = extension && extension->HasBelowChar();
  return GetValue(AFieldIndex);
}

double TVClass_Record::GetValueReal(qint32 AFieldIndex, qint32 ASignifikant, bool& AValueOK) const {
  const double value = GetValueReal(AFieldIndex, AValueOK);
  if (!AValueOK) return value;
  // Written with that many significant digits and read back.
  return QString::number(value, 'g', std::clamp(ASignifikant, 1, 17)).toDouble();
}

double TVClass_Record::GetValueReal(qint32 AFieldIndex, qint32 ARoundToDecimals) const {
  return RoundToPowerOfTen(GetValueReal(AFieldIndex), -ARoundToDecimals);
}

double TVClass_Record::GetValueRealZero(qint32 AFieldIndex) const {
  const double value = GetValueReal(AFieldIndex);
  return std::isnan(value) ? 0.0 : value;
}

QString TVClass_Record::GetValueRealDisplay(qint32 AFieldIndex) const {
  return PointToDecimalSeparator(GetValue(AFieldIndex));
}

QString TVClass_Record::GetValueDateDisplay(qint32 AFieldIndex) const {
  return DMYToOrderedText(GetValue(AFieldIndex));
}

double TVClass_Record::GetValueTime(qint32 AFieldIndex) const {
  const QString text = GetValue(AFieldIndex);
  if (text.isEmpty()) return 0.0;
  try {
    return TextToTimeHMS(text);
  } catch (const Exception&) {
    return 0.0;
  }
}

bool TVClass_Record::GetValueHasCodeType(const QString& AFieldName, qint32 ACodeTypeNumber) const {
  const TVClass_TableStructure* structure = TableStructure();
  const qint32 index = FindFieldIndex(AFieldName);
  if (!structure || index == -1 || GetValueEmpty(index)) return false;
  const TVClass_Dictionary* dictionary = structure->GetFieldDictionary(index);
  return dictionary && dictionary->TYPES_CodeHasType(GetValue(index), ACodeTypeNumber);
}

QString TVClass_Record::GetValueJoinedByFieldNameToControl(const QString& AFieldName) const {
  if (!AFieldName.endsWith(u'1')) return GetValue(FindFieldIndex(AFieldName));
  const QString stem = AFieldName.chopped(1);
  QString result;
  for (qint32 i = 1; i <= 9; ++i)
    result += GetValue(FindFieldIndex(stem + QString::number(i)));
  return result;
}

void TVClass_Record::StoreJoinedPiece(const QString& AFieldName, const QString& AValue,
                                      QList<qint32>& AUpdateFields, bool& AChanged) {
  const qint32 index = FindFieldIndex(AFieldName);
  if (index == -1 || GetValue(index) == AValue) return;
  SetValue(index, AValue);
  SetRecordState(trst_update);
  if (!AUpdateFields.contains(index)) AUpdateFields.append(index);
  AChanged = true;
}

bool TVClass_Record::SetValueJoinedByFieldNameFromControl(const QString& AFieldName,
                                                          const QString& AValue,
                                                          QList<qint32>& AUpdateFields) {
  bool changed = false;
  if (!AFieldName.endsWith(u'1')) {
    StoreJoinedPiece(AFieldName, AValue, AUpdateFields, changed);
    return changed;
  }
  const QString stem = AFieldName.chopped(1);
  QString rest = AValue;
  for (qint32 i = 1; i <= 9; ++i) {
    const QString name = stem + QString::number(i);
    const TVClass_FieldDef* field = FindFieldDef(name);
    if (!field) continue;
    const QString piece = rest.left(field->Field_Len());
    rest.remove(0, piece.size());
    StoreJoinedPiece(name, piece, AUpdateFields, changed);
  }
  return changed;
}

// ---------------------------------------------------------------------------
// Record: extensions

TMEMClass_MesValueExtension* TVClass_Record::GetValueExtRead(qint32 AFieldIndex) const {
  const TMEMClass_RecordValue* value = FMEMValues->GetRecordValue(AFieldIndex);
  return value ? value->MesValExt() : nullptr;
}

TMEMClass_MesValueExtension* TVClass_Record::GetValueExtWrite(qint32 AFieldIndex) {
  TMEMClass_RecordValue* value = FMEMValues->GetRecordValue(AFieldIndex);
  return value ? value->MesValueExtensionNeed() : nullptr;
}

void TVClass_Record::ValueExtClear(qint32 AFieldIndex) {
  if (TMEMClass_RecordValue* value = FMEMValues->GetRecordValue(AFieldIndex))
    value->MesValueExtensionClear();
}

// ---------------------------------------------------------------------------
// Record: data records of the access layer

void TVClass_Record::AssignToDFRecord(TVDO_DF_DataRecord& ADestination) const {
  ADestination.ColEntries.clear();
  // The first entry of a field is the one every look-up sees.
  for (const TMEMClass_RecordValue* value : *FMEMValues)
    ADestination.ColEntries.emplace(value->FieldIndex, value->Value);
}

void TVClass_Record::AssignFromDFRecord(const TVDO_DF_DataRecord& ASource) {
  Clear();
  RecordID = ASource.RecID;
  for (const auto& [fieldIndex, text] : ASource.ColEntries)
    AddValue(fieldIndex, text);
}

TVDO_DF_DataRecord* TVClass_Record::AddDFRecord(TVDO_DF_ExecuteCommand& AExecuteCommand) const {
  auto record = std::make_unique<TVDO_DF_DataRecord>(0);
  AssignToDFRecord(*record);
  return AExecuteCommand.DataRecords.Add(std::move(record));
}

// ---------------------------------------------------------------------------
// Record: copying values and field-list tests

void TVClass_Record::AddValues(const TVClass_Record* ARecord, qint32 ASourceCount,
                               qint32 AStartIndex, bool ACopyExtMesData) {
  if (!ARecord) return;
  for (qint32 i = 0; i < ASourceCount; ++i) {
    SetValue(AStartIndex + i, ARecord->GetValue(i));
    if (!ACopyExtMesData) continue;
    const TMEMClass_MesValueExtension* source = ARecord->GetValueExtRead(i);
    TMEMClass_MesValueExtension* destination = source ? GetValueExtWrite(AStartIndex + i) : nullptr;
    if (destination) *destination = *source;
  }
}

void TVClass_Record::AddValuesByName(const TVClass_Record* ASource,
                                     const TVClass_FieldDefs* ASourceFields) {
  const TVClass_TableStructure* structure = TableStructure();
  const TVClass_FieldDefs* fields = structure ? structure->GetFieldDefs() : nullptr;
  if (!ASource || !ASourceFields || !fields) return;
  for (qint32 i = 0; i < fields->Count(); ++i) {
    const qint32 sourceIndex = ASourceFields->FindFieldIndex(fields->Field(i)->Field_Name());
    if (sourceIndex != -1) SetValue(i, ASource->GetValue(sourceIndex));
  }
}

void TVClass_Record::CopyValue(const TVClass_Record* ASourceRecord, qint32 ASourceIndex,
                               qint32 ADestinationIndex) {
  const TMEMClass_RecordValue* source =
      ASourceRecord ? ASourceRecord->FMEMValues->GetRecordValue(ASourceIndex) : nullptr;
  if (!source) {
    ClearColumn(ADestinationIndex);
    return;
  }
  TMEMClass_RecordValue* destination = ValueNeeded(ADestinationIndex);
  if (!destination) return;
  destination->AssignClass(source);
  destination->FieldIndex = static_cast<quint16>(ADestinationIndex);
}

bool TVClass_Record::HasValueForFieldList(const QStringList& AFieldList) const {
  for (const QString& name : AFieldList) {
    const qint32 index = FindFieldIndex(name);
    if (index != -1 && !GetValueEmpty(index)) return true;
  }
  return false;
}

bool TVClass_Record::FieldsContains(const QString& ASearchString,
                                    const QList<qint32>& AFieldList) const {
  for (const qint32 index : AFieldList) {
    if (GetValue(index).contains(ASearchString, Qt::CaseInsensitive)) return true;
  }
  return false;
}

void TVClass_Record::BuildFieldDef(TVClass_FieldDef* AFieldDef) const {
  if (AFieldDef) AFieldDef->SetFromRecord(*this);
}

// ---------------------------------------------------------------------------
// Comparison, matching and display names

namespace {

struct TCompareDefault {
  std::initializer_list<quint16> Types;
  const char* IDFields;
  const char* DisplayFields;
};

const TCompareDefault CompareDefaults[] = {
    {{1}, "SHORTNAME,LONGNAME", "SHORTNAME,LONGNAME,XCOORD,YCOORD"},
    {{2}, "DEPTH", "DEPTH"},
    {{3}, "RECID", "RECID"},
    {{4}, "BLBEG,BLEND", "BLBEG,BLEND,BLWIDE"},
    {{5}, "VFBEG,VFEND", "VFBEG,VFEND"},
    {{6, 7}, "ELBEG,ELEND", "ELBEG,ELEND"},
    {{8, 9}, "INVZBEG,INVZEND", "INVZBEG,INVZEND"},
    {{10}, "SNDNAME", "SNDNAME"},
    {{11}, "SNDID,DEPTH", "DEPTH,SNDVALUE"},
    {{12, 13, 14}, "", ""},
    {{15}, "SPBEG,SPEND", "SPBEG,SPEND"},
    {{16}, "RECID", "RECID"},
    {{17}, "SMPID", "SMPID"},
    {{18}, "INTV", "INTV"},
    {{19}, "INTV,DEPTHTO", "DEPTHTO"},
    {{36}, "SMPID", "SMPID"},
};

quint16 StructureTableType(const TVClass_TableStructure* AStruc) {
  const TVClass_TableDescription* description = AStruc ? AStruc->GetDescription() : nullptr;
  return description ? description->Tab_Type() : 0;
}

// The field names of the first defaults row of the type; empty without a row.
QStringList CompareDefaultFields(quint16 ATabType, TCombineMethod AMeth) {
  for (const TCompareDefault& row : CompareDefaults)
    for (quint16 type : row.Types)
      if (type == ATabType) {
        const QString fields =
            QString::fromLatin1(AMeth == trec_comb_ID ? row.IDFields : row.DisplayFields);
        return fields.isEmpty() ? QStringList() : fields.split(',');
      }
  return {};
}

} // namespace

bool TVClass_Record::CanCombineRecord(const TVClass_Record* ACombineRecord,
                                      qint32 AStartField) const {
  for (qint32 i = 0; i < ACombineRecord->ValueCount(); ++i) {
    const TMEMClass_RecordValue* value = ACombineRecord->GetRecordValueAt(i);
    if (value->FieldIndex < AStartField) continue;
    const TMEMClass_RecordValue* own = FMEMValues->GetRecordValue(value->FieldIndex);
    if (own && own->Value != value->Value) return false;
  }
  return true;
}

void TVClass_Record::CombineRecord(const TVClass_Record* ACombineRecord, qint32 AStartField) {
  for (qint32 i = 0; i < ACombineRecord->ValueCount(); ++i) {
    const TMEMClass_RecordValue* value = ACombineRecord->GetRecordValueAt(i);
    if (value->FieldIndex >= AStartField && !FMEMValues->GetRecordValue(value->FieldIndex))
      AddValue(value->FieldIndex, value->Value);
  }
}

void TVClass_Record::Compare_GetDifferentFields(const TVClass_Record* ARecord,
                                                TVorlixIntegerCollection& ADiffList) const {
  for (qint32 i = 0; i < ValueCount(); ++i) {
    const TMEMClass_RecordValue* value = GetRecordValueAt(i);
    const TMEMClass_RecordValue* other = ARecord->MEMValues()->GetRecordValue(value->FieldIndex);
    if (!other || other->Value.compare(value->Value, Qt::CaseInsensitive) != 0)
      ADiffList.Add(value->FieldIndex);
  }
}

bool TVClass_Record::RecordMatch(const IVorlixRecord* AImportRecord,
                                 const TRecordMatchItems& ARecordMatchItems) const {
  for (qint32 i = 0; i < ARecordMatchItems.Count(); ++i) {
    const TRecordMatchItem* item = ARecordMatchItems.At(i);
    const QString own = GetValue(item->DestValueIndex);
    const QString import = AImportRecord->GetValue(item->SourceValueIndex);
    bool holds = true;
    switch (item->DestFieldType) {
    case vorlft_Text:
    case vorlft_Memo:
      holds = own.compare(import,
                          item->MatchCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
      break;
    case vorlft_Int:
      holds = own == import;
      break;
    case vorlft_Double: {
      const double a = GetValueReal(item->DestValueIndex);
      const double b = AImportRecord->GetValueReal(item->SourceValueIndex);
      holds = (std::isnan(a) && std::isnan(b)) ||
              (!std::isnan(a) && !std::isnan(b) && CompareFloat(a, b, 0.0) == 0);
      break;
    }
    case vorlft_Date:
      holds =
          IsDateTextValid(own) && IsDateTextValid(import) &&
          GetValueDate(item->DestValueIndex) == AImportRecord->GetValueDate(item->SourceValueIndex);
      break;
    case vorlft_TimeStamp:
      holds = IsTimestampTextValid(own) && IsTimestampTextValid(import) &&
              GetValueTimeStamp(item->DestValueIndex) ==
                  AImportRecord->GetValueTimeStamp(item->SourceValueIndex);
      break;
    default:
      break;
    }
    if (!holds) return false;
  }
  return true;
}

void TVClass_Record::GetValuesByCompareDefaults(const TVClass_TableStructure* AStruc,
                                                TCombineMethod AMeth, QStringList& AList) const {
  if (!AStruc) return;
  for (const QString& name : CompareDefaultFields(StructureTableType(AStruc), AMeth)) {
    const qint32 index = AStruc->GetFieldDefs()->FindFieldIndex(name);
    if (index >= 0) AList.append(GetValue(index));
  }
}

QString TVClass_Record::GenerateDisplayName(quint16 ATabType, const QStringList& AFieldValues) {
  const QString first = AFieldValues.value(0);
  switch (ATabType) {
  case 1:
    return AFieldValues.size() >= 4
               ? QStringLiteral("%1 - %2 (x:%3 | y:%4)")
                     .arg(first, AFieldValues[1], AFieldValues[2], AFieldValues[3])
               : first;
  case 2:
  case 19:
    return LoadResText(2791) + " " + first;
  case 4:
  case 5:
  case 6:
  case 7:
  case 8:
  case 9:
  case 15:
    return AFieldValues.size() >= 2 ? first + " - " + AFieldValues[1] : QString();
  case 11:
    return first + " : " + AFieldValues.value(1);
  case 18: {
    bool ok = false;
    const qint32 number = first.toInt(&ok);
    return ok ? LoadResText(10110).replace(QLatin1String("%s"), QString::number(number + 1))
              : LoadResText(3957);
  }
  default:
    return first;
  }
}

bool TVClass_Record::CollectionCompareItemID(QString& AID) const {
  QStringList values;
  GetValuesByCompareDefaults(TableStructure(), trec_comb_ID, values);
  AID = values.join(QString());
  return true;
}

QString TVClass_Record::GetUserClassName() const {
  const TVClass_TableStructure* structure = TableStructure();
  QStringList values;
  GetValuesByCompareDefaults(structure, trec_comb_Display, values);
  if (!values.isEmpty()) return GenerateDisplayName(StructureTableType(structure), values);
  const TV_Vorlix* classData = RecordClassData();
  if (!classData) return {};
  QString result;
  if (const auto* table = dynamic_cast<const TVClass_Table*>(classData)) {
    const TVClass_FieldDefs* fields = table->GetFieldDefs();
    if (fields) result = table->GetTableStructure()->GetDescription()->GetDisplayNameCLDefault();
  }
  for (qint32 number : {804, 810, 811, 897, 1270})
    if (classData->IsClassType(number)) result = QStringLiteral("OstrelObject");
  if (classData->IsClassType(1011)) result = QStringLiteral("Geometrie");
  return result;
}

// ---------------------------------------------------------------------------
// Tree nodes and frames

VORLIX_IMPLEMENT_CLASS(TVFrame_SingleRecordView, TV_Vorlix, {})

qint32 TVClass_Record::GetImageIndex() const {
  return dynamic_cast<const TVClass_Table*>(RecordClassData()) ? 129 : 506;
}

void TVClass_Record::TreeViewUI_CreateChildNodes() {
  TV_Vorlix* classData = RecordClassData();
  if (!classData) return;
  if (dynamic_cast<TVClass_Table*>(classData)) {
    TreeViewUI_AddChildClass(classData);
  } else if (classData->IsClassType(342)) {
    // A table collection shows its tables directly below the record.
    for (qint32 i = 0; i < classData->Count(); ++i)
      TreeViewUI_AddChildClass(classData->CollectionItemClass(i));
  }
}

TV_VorlixClass TVClass_Record::GetFrameClass(TV_Vorlix* /*AReferenzType*/) const {
  return &TVFrame_SingleRecordView::StaticClass();
}

TVorlixFrameClass TVClass_Record::GetDisplayCompareFrame() const {
  return VorlixFrameClassNamed(QStringLiteral("TVFrame_SingleRecordView"));
}
