// Data services over the tables of a data object: copying from another object
// by field name, code-aware replacing, new investigation ids and table depths.
#include "data/object/TV_VorlixObject.h"
#include "data/object/TV_VorlixObject_Codes.h"

#include "core/VorlixIDList.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Numbers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Fields 0 and 1 are the project and object keys; fields beyond 1024 are never copied.
constexpr qint32 FirstCopiedField = 2;
constexpr qint32 LastCopiedField = 1024;

// The destination name of a source field by the change list: a line "source|destination"
// whose source part equals the field name exactly.
QString MappedFieldName(const QString& ASourceName, const QStringList* AChangeList) {
  if (!AChangeList) return ASourceName;
  for (const QString& line : *AChangeList) {
    const qint32 bar = line.indexOf(u'|');
    if (bar >= 0 && line.left(bar) == ASourceName) return line.mid(bar + 1);
  }
  return ASourceName;
}

} // namespace

void TVClass_VorlixObject::TABLES_AssignDataByFieldName(const TVClass_VorlixObject* ASourceObject,
                                                        const QString& ASTabDesc,
                                                        const QString& ADTabDesc,
                                                        const QStringList* AChangeList) {
  const TVClass_Table* source = ASourceObject->TABLES_FindTable(ASTabDesc);
  if (!source || source->GetRecordCount() == 0) return;
  TVClass_Table* destination = TABLES_TableNeeded(ADTabDesc);
  if (!destination) return;
  destination->ClearRecords();

  const TVClass_FieldDefs* sourceFields = source->GetFieldDefs();
  const TVClass_FieldDefs* destinationFields = destination->GetFieldDefs();
  std::vector<qint32> fieldMap(LastCopiedField + 1, -1);
  for (qint32 i = FirstCopiedField;
       sourceFields && destinationFields && i < sourceFields->Count() && i <= LastCopiedField;
       ++i) {
    const TVClass_FieldDef* sourceField = sourceFields->Field(i);
    const qint32 target =
        destinationFields->FindFieldIndex(MappedFieldName(sourceField->Field_Name(), AChangeList));
    if (target >= 0 && destinationFields->Field(target)->CanAssignData(sourceField))
      fieldMap[i] = target;
  }

  for (qint32 r = 0; r < source->GetRecordCount(); ++r) {
    const TVClass_Record* sourceRecord = source->GetRecord(r);
    if (sourceRecord->IsEmpty()) continue;
    TVClass_Record* record = destination->AppendRecord();
    record->RecordID = sourceRecord->RecordID;
    record->SetRecordState(trst_update);
    for (qint32 v = 0; v < sourceRecord->ValueCount(); ++v) {
      const TMEMClass_RecordValue* value = sourceRecord->GetRecordValueAt(v);
      const qint32 index = value->FieldIndex;
      if (index < FirstCopiedField || index > LastCopiedField || fieldMap[index] < 0) continue;
      record->AddRecordValue(fieldMap[index], value->Value);
    }
  }
  destination->GetTableData()->WasUpdateC = true;
}

void TVClass_VorlixObject::TABLES_AssignGENDATA(TVClass_VorlixObject* ASourceObject) {
  QStringList names;
  for (const TVClass_TableStructure* structure : ASourceObject->ObjectTypeDataStructures(1)) {
    const TVClass_FieldDefs* fields = structure->GetFieldDefs();
    for (qint32 i = 0; i < fields->Count(); ++i)
      names << fields->Field(i)->Field_Name();
  }
  for (const QString& name : names)
    GENDATA_SetFieldContent(name, ASourceObject->GENDATA_GetFieldContent(name), true, false);

  const QString guid = QStringLiteral("VORLIXGUID");
  for (const TVClass_Table* source : ASourceObject->ObjectDataTables()) {
    const qint32 sourceField = source->FindFieldIndex(guid);
    if (source->TableType() != 1 || sourceField < 0 || source->GetRecordCount() == 0) continue;
    TVClass_Table* destination = TABLES_FindTable(source->GetTableDescriptor());
    const qint32 field = destination ? destination->FindFieldIndex(guid) : -1;
    if (field < 0 || destination->GetRecordCount() == 0) continue;
    TVClass_Record* record = destination->GetRecord(0);
    record->SetValue(field, source->GetRecord(0)->GetValue(sourceField));
    record->SetRecordState(trst_update);
    destination->GetTableData()->WasUpdateC = true;
  }
}

void TVClass_VorlixObject::TABLES_AssignClassData(const TVClass_VorlixObject* ASourceObject) {
  for (const TVClass_Table* source : ASourceObject->ObjectDataTables()) {
    const TVClass_TableStructure* sourceStructure =
        ASourceObject->TABLES_FindDataStructure(source->GetTableDescriptor());
    if (!sourceStructure || !sourceStructure->GetDescription()->GetHasClassData()) continue;
    TVClass_Table* table = TABLES_TableNeeded(source->GetTableDescriptor());
    if (!table) return;
    const TVClass_TableStructure* structure = TABLES_FindDataStructure(table->GetTableDescriptor());
    if (!structure || !structure->GetDescription()->GetHasClassData()) continue;
    table->GetTableData()->WasUpdateC = true;
    const TV_Vorlix* sourceData = source->GetTableClassData();
    table->SetTableClassData(sourceData ? sourceData->CreateRootClassCopy()
                                        : TV_Vorlix::Create(&TV_Vorlix::StaticClass()));
  }
}

void TVClass_VorlixObject::TABLES_AssignMapObjectType(TVClass_VorlixObject* ASourceObject,
                                                      bool AClearSourceTableData) {
  TABLES_AssignGENDATA(ASourceObject);
  TABLES_AssignClassData(ASourceObject);
  for (TVClass_Table* source : ASourceObject->ObjectDataTables()) {
    if (source->TableType() == 1) continue;
    const QString descriptor = source->GetTableDescriptor();
    TABLES_AssignDataByFieldName(ASourceObject, descriptor, descriptor, nullptr);
    if (AClearSourceTableData) source->ClearRecords();
  }
}

void TVClass_VorlixObject::TABLES_CreateDummyRecordWithData() {
  DataTables()->Clear();
  std::vector<TVClass_TableStructure*> structures;
  for (TVClass_TableStructure* structure : ObjectTypeDataStructures(-1))
    structures.push_back(structure);
  for (const TVClass_TableStructure* structure : structures) {
    TVClass_Table* table = TABLES_CreateObjectTable(structure);
    TVClass_Record* record = table->AppendObjectRecord(false);
    const TVClass_FieldDefs* fields = structure->GetFieldDefs();
    for (qint32 i = 0; i < fields->Count(); ++i) {
      const QString type = fields->Field(i)->Field_Type();
      QString value;
      if (type == QLatin1String("C"))
        value = QStringLiteral("A");
      else if (type == QLatin1String("D"))
        value = QStringLiteral("03.01.1964");
      else if (type == QLatin1String("M"))
        value = QStringLiteral("B");
      else if (type == QLatin1String("N"))
        value = QStringLiteral("1");
      if (!value.isEmpty()) record->SetValue(i, value);
    }
  }
}

bool TVClass_VorlixObject::TABLES_ReplaceCodes(const TVClass_TableStructure* ATabDef,
                                               qint32 AFieldNr, const QString& AOldInh,
                                               const QString& AToSearch, const QString& AToReplace,
                                               QString& ANewFieldData) const {
  ANewFieldData.clear();
  if (AOldInh.isEmpty() || AToSearch.isEmpty()) return false;
  const TVClass_FieldDef* field = ATabDef ? ATabDef->GetFieldDefs()->Field(AFieldNr) : nullptr;
  QString dictionaryDesc;
  const bool coded =
      field && field->DICT_GetDictDesc(dictionaryDesc) && FindLoadedDictionary(dictionaryDesc);
  if (!coded) {
    const qint32 at = AOldInh.indexOf(AToSearch);
    if (at < 0) {
      ANewFieldData = AOldInh;
      return false;
    }
    ANewFieldData = AOldInh.left(at) + AToReplace + AOldInh.mid(at + AToSearch.size());
    return true;
  }

  return ReplaceParsedCodes(AOldInh, dictionaryDesc, ATabDef->IsSEPCompatible(AFieldNr),
                            ATabDef->GetSEPDefWB(AFieldNr), AToSearch, AToReplace, ANewFieldData);
}

QString TVClass_VorlixObject::TABLES_GetNewInvID(const TVClass_Table* ATable,
                                                 qint32 AInvFieldNr) const {
  qint32 highest = 0;
  for (qint32 i = 0; i < ATable->GetRecordCount(); ++i)
    highest =
        std::max(highest, TextToIntDefZero(ATable->GetRecord(i)->GetValue(AInvFieldNr).mid(13, 3)));
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(ATable->GetTableDescriptor());
  const QString invType =
      structure ? structure->GetDescription()->GetInvTypeDesc() : QStringLiteral("???");
  return ProjectID() + QStringLiteral("%1").arg(ObjectID(), 4, 10, QLatin1Char('0')) + invType +
         QStringLiteral("%1").arg(highest + 1, 3, 10, QLatin1Char('0'));
}

QString TVClass_VorlixObject::TABLES_GetNewInvID(const TVClass_Table* ATable) const {
  return TABLES_GetNewInvID(ATable, ATable->FindFieldIndex(QStringLiteral("INVID")));
}

bool TVClass_VorlixObject::TABLES_GetInvIdByRecId(qint32 ASpezTab, qint32 ARecID,
                                                  QString& AResInvID) const {
  AResInvID.clear();
  if (ASpezTab == 1) {
    AResInvID = INVID_GetLocationINVID();
    return true;
  }
  const TVClass_Table* table = TABLES_FindTableByType(ASpezTab);
  const TVClass_Record* record = table ? table->FindRecordByRecordID(ARecID) : nullptr;
  const qint32 field = table ? table->FindFieldIndex(QStringLiteral("INVID")) : -1;
  if (!record || field < 0) return false;
  AResInvID = record->GetValue(field);
  return AResInvID.size() == 16;
}

double TVClass_VorlixObject::TABLES_GetMaxTableDepth(const TVClass_Table* ATable) const {
  if (!ATable || ATable->GetRecordCount() == 0) return 0;
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(ATable->GetTableDescriptor());
  const qint32 depthTo = structure ? structure->GetDepthToFldNr() : -1;
  if (depthTo < 0) return 0;
  const qint32 tableType = structure->GetDescription()->Tab_Type();
  if (tableType == 2 || tableType == 19 || tableType == 40) {
    // Layers follow each other downwards: the last main layer ends the table.
    const TVClass_Record* last =
        ATable->FindTypeDependedRecord(ATable->GetTypeDependedRecordCount(-1) - 1);
    const double depth = last ? TextToFloatOrNaN(last->GetValue(depthTo)) : 0;
    return std::isnan(depth) ? 0 : depth;
  }
  double result = 0;
  for (qint32 i = 0; i < ATable->GetRecordCount(); ++i) {
    const double depth = TextToFloatOrNaN(ATable->GetRecord(i)->GetValue(depthTo));
    if (depth > result) result = depth;
  }
  return result;
}

double TVClass_VorlixObject::TABLES_GetMaxTableDepth(const QString& ATableDescriptor) const {
  return TABLES_GetMaxTableDepth(TABLES_FindTable(ATableDescriptor));
}

double TVClass_VorlixObject::TABLES_GetMaxTableDepth(qint32 ATableType) const {
  return TABLES_GetMaxTableDepth(TABLES_FindTableByType(ATableType));
}

void TVClass_VorlixObject::TABLES_DeleteLastEmptyRecord(const QString& ATableDesc,
                                                        qint32 ALayerID) {
  TVClass_Table* table = TABLES_FindTable(ATableDesc);
  if (!table || table->GetRecordCount() == 0) return;
  if (table->LayerHasComponents()) {
    const qint32 count = table->GetTypeDependedRecordCount(ALayerID);
    TVClass_Record* last = TABLES_GetRecord(ATableDesc, count - 1, ALayerID);
    if (last && table->RecordEmpty(last)) table->DeleteObjectRecord(last);
    return;
  }
  TVClass_Record* last = table->GetRecord(table->GetRecordCount() - 1);
  if (table->RecordEmpty(last)) table->DeleteObjectRecord(last);
}

bool TVClass_VorlixObject::TABLES_RecordWasInserted(const QString& ATableDesc,
                                                    qint32 ARecordIndex) const {
  const TVClass_Table* table = TABLES_FindTable(ATableDesc);
  const TVClass_Record* record = table ? table->FindRecord(ARecordIndex) : nullptr;
  return record && table->GetTableData()->RecordIDs_RecordWasInserted(record);
}

bool TVClass_VorlixObject::TABLES_DrawVorlixClass(const QString& ASource, QPainter* ADrawDC,
                                                  const QRect& ADestinationRectangle) const {
  const TVClass_Table* table = TABLES_FindTable(ASource);
  TV_Vorlix* data = table ? table->GetTableClassData() : nullptr;
  if (!data || !data->HasClassEditPreview()) return false;
  data->DrawClassEditPreview(ADrawDC, ADestinationRectangle,
                             TTV_ClassPreviewOption::tvcpro_Graphic);
  return true;
}

void TVClass_VorlixObject::TABLES_SetGridFldIndexes(const TVClass_TableStructure* ATableStructure,
                                                    TVClass_IDList* AFldIndexes) const {
  AFldIndexes->Clear();
  if (!ATableStructure) return;
  if (ATableStructure->GetStructureDescriptor() == QLatin1String("$DPSTRUC")) {
    // The design profile table shows everything after its keys.
    const TVClass_FieldDefs* fields =
        FEditDesignProfileTable ? FEditDesignProfileTable->GetFieldDefs() : nullptr;
    for (qint32 i = 3; fields && i < fields->Count(); ++i)
      AFldIndexes->AddID(i);
    return;
  }
  VorlixObjectDefinitions()->PrepareGridFldIndexes(ObjectDescriptor(), ATableStructure,
                                                   AFldIndexes);
}

void TVClass_VorlixObject::TABLES_SetGridFldIndexes(const QString& ATableDesc,
                                                    TVClass_IDList* AFldIndexes) const {
  TABLES_SetGridFldIndexes(TABLES_FindDataStructure(ATableDesc), AFldIndexes);
}

QString
TVClass_VorlixObject::TABLES_GetINVTabFieldNames(qint32 AInvTabType, TVorlixStringObjects& AList,
                                                 TLTO_BuildFieldListOptions ABuildFieldListOptions,
                                                 qint32 AStartField) const {
  TVorlixStringObjects names;
  QString result;
  if (AInvTabType == 1) {
    for (const TVClass_TableStructure* structure : ObjectTypeDataStructures(1))
      structure->GetFieldDefs()->GetFieldNamesExt(names, ABuildFieldListOptions, -1);
  } else if (AInvTabType == 8 || AInvTabType == 9) {
    const TVClass_TableStructure* structure = TABLES_FindDataStructure(AInvTabType, false);
    if (!structure) return result;
    const TVClass_FieldDefs* fields = structure->GetFieldDefs();
    fields->GetFieldNamesExt(names, ABuildFieldListOptions, AStartField);
    const qint32 primary = fields->GetFirstPrimarySignField();
    if (primary >= 0) result = fields->Field(primary)->Field_Long();
  } else {
    return result;
  }
  // The caller's list changes once, with all names.
  AList.append(names);
  return result;
}

void TVClass_VorlixObject::TABLES_AddVorlixDrawClasses(QStringList& AList) const {
  for (const TVClass_Table* table : ObjectDataTables()) {
    const TV_Vorlix* data = table->GetTableClassData();
    if (!data || !data->HasClassEditPreview()) continue;
    const TVClass_TableStructure* structure = TABLES_FindDataStructure(table->GetTableDescriptor());
    const QString caption =
        structure ? structure->GetDescription()->DisplayNameDesc() : table->GetTableDescriptor();
    TabList_AddListItem(AList, caption, data->GetImageIndex());
  }
}
