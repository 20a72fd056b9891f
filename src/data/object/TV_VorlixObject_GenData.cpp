// The general data of a data object: the single-record tables of table type 1,
// read and written by field name across every such table of the object type.
#include "data/object/TV_VorlixObject.h"

#include "core/VorlixIDList.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "database/TV_Database.h"
#include "database/VDO_BASE.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryCode.h"
#include "schema/dictionaries/TV_DictionaryCodes.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_math.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

const QString GuidField = QStringLiteral("VORLIXGUID");

bool IsNotZero(double AValue) {
  return std::isnan(AValue) || CompareFloat(AValue, 0.0) != 0;
}

} // namespace

TVClass_Record* TVClass_VorlixObject::GENDATA_FindRecord(const QString& ATableDescriptor,
                                                         TVClass_Table*& AGenDataTable) {
  AGenDataTable = TABLES_TableNeeded(ATableDescriptor);
  if (!AGenDataTable) return nullptr;
  if (AGenDataTable->GetRecordCount() > 0) return AGenDataTable->GetRecord(0);
  TVClass_Record* record = AGenDataTable->AppendRecord();
  AGenDataTable->SetDefaultValues(record);
  return record;
}

TVClass_Record* TVClass_VorlixObject::GENDATA_FindRecord(const QString& ATableDescriptor) {
  TVClass_Table* table = nullptr;
  return GENDATA_FindRecord(ATableDescriptor, table);
}

QString TVClass_VorlixObject::GENDATA_GetFieldContent(const QString& AFieldName) {
  const bool guid = AFieldName.compare(GuidField, Qt::CaseInsensitive) == 0;
  std::vector<TVClass_TableStructure*> structures;
  for (TVClass_TableStructure* structure : ObjectTypeDataStructures(1))
    structures.push_back(structure);
  for (const TVClass_TableStructure* structure : structures) {
    if (guid && !structure->IsMainGeneralDataTable()) continue;
    const qint32 field = structure->GetFieldDefs()->FindFieldIndex(AFieldName);
    if (field < 0) continue;
    const TVClass_Record* record = GENDATA_FindRecord(structure->GetStructureDescriptor());
    const QString value = record ? record->GetValue(field) : QString();
    if (!value.isEmpty()) return value;
  }
  return QString();
}

qint32 TVClass_VorlixObject::GENDATA_GetFieldContentInteger(const QString& AFieldName) {
  return TextToIntDefZero(GENDATA_GetFieldContent(AFieldName));
}

double TVClass_VorlixObject::GENDATA_GetFieldContentReal(const QString& AFieldName) {
  return TextToFloatOrNaN(GENDATA_GetFieldContent(AFieldName));
}

double TVClass_VorlixObject::GENDATA_GetFieldContentDateTime(const QString& AFieldName) {
  const QString text = GENDATA_GetFieldContent(AFieldName);
  if (text.isEmpty()) return 0;
  try {
    return TextToTimestampDMY(text);
  } catch (const std::exception&) {
    // A stored text that is no date reads as no date.
    return 0;
  }
}

bool TVClass_VorlixObject::GENDATA_HasFieldContent(const QString& AFieldName,
                                                   const QString& AContent) {
  return GENDATA_GetFieldContent(AFieldName) == AContent;
}

bool TVClass_VorlixObject::GENDATA_HasSameFieldContent(const QString& AFieldName,
                                                       const QString& AContent) {
  return GENDATA_GetFieldContent(AFieldName).compare(AContent, Qt::CaseInsensitive) == 0;
}

void TVClass_VorlixObject::GENDATA_SetFieldContent(const QString& AFieldName,
                                                   const QString& ANewContent, bool ADoOverride,
                                                   bool AOnlyInChangedRecords) {
  std::vector<TVClass_TableStructure*> structures;
  for (TVClass_TableStructure* structure : ObjectTypeDataStructures(1))
    structures.push_back(structure);
  bool stored = false;
  for (const TVClass_TableStructure* structure : structures) {
    const qint32 field = structure->GetFieldDefs()->FindFieldIndex(AFieldName);
    if (field < 0) continue;
    TVClass_Table* table = nullptr;
    TVClass_Record* record = GENDATA_FindRecord(structure->GetStructureDescriptor(), table);
    if (!record) continue;
    if (AOnlyInChangedRecords && record->RecordState() != trst_update) continue;
    const QString current = record->GetValue(field);
    if (current == ANewContent || (!ADoOverride && !current.isEmpty())) continue;
    record->SetValue(field, ANewContent);
    record->SetRecordState(trst_update);
    table->GetTableData()->WasUpdateC = true;
    stored = true;
  }
  if (stored) TABLES_CheckSetLocRegUpdate(AFieldName);
}

void TVClass_VorlixObject::GENDATA_SetFieldContentReal(const QString& AFieldName,
                                                       double ANewContent, bool ADoOverride) {
  GENDATA_SetFieldContent(AFieldName, FloatToGeneralPoint(ANewContent), ADoOverride, false);
}

void TVClass_VorlixObject::GENDATA_SetFieldContentInteger(const QString& AFieldName,
                                                          qint32 ANewContent, bool ADoOverride) {
  GENDATA_SetFieldContent(AFieldName, QString::number(ANewContent), ADoOverride, false);
}

TVClass_FieldDef*
TVClass_VorlixObject::GENDATA_FindField(const QString& AFieldName,
                                        TVClass_TableStructure*& AStructure) const {
  AStructure = nullptr;
  for (TVClass_TableStructure* structure : ObjectTypeDataStructures(1)) {
    const qint32 field = structure->GetFieldDefs()->FindFieldIndex(AFieldName);
    if (field < 0) continue;
    AStructure = structure;
    return structure->GetFieldDefs()->Field(field);
  }
  return nullptr;
}

TVClass_FieldDef* TVClass_VorlixObject::GENDATA_FindField(const QString& AFieldName) const {
  TVClass_TableStructure* structure = nullptr;
  return GENDATA_FindField(AFieldName, structure);
}

void TVClass_VorlixObject::GENDATA_SetLongName(const QString& ANewName) {
  GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), ANewName, true, false);
  if (TVClass_Table* classTable = GENDATA_GetVorlixClassTable())
    classTable->GetTableClassData()->VObjectClassData_SetName(ANewName);
  if (IsSEP3()) GENDATA_SetFieldContent(QStringLiteral("ANAME"), ANewName, true, false);
}

bool TVClass_VorlixObject::GENDATA_HasCoordinates() {
  return IsNotZero(GENDATA_GetX()) || IsNotZero(GENDATA_GetY());
}

bool TVClass_VorlixObject::GENDATA_WasChanged() const {
  for (const TVClass_TableStructure* structure : ObjectTypeDataStructures(1)) {
    const TVClass_Table* table = TABLES_FindTable(structure->GetStructureDescriptor());
    if (table && table->GetRecordCount() > 0 && table->GetRecord(0)->RecordState() == trst_update)
      return true;
  }
  return false;
}

bool TVClass_VorlixObject::GENDATA_ObjectReadOnly() const {
  if (ObjectReadOnly()) return true;
  const TVClass_Database* database = GetDatabase();
  return database && database->PROJECT_IsReadOnly(ProjectID());
}

bool TVClass_VorlixObject::GENDATA_ReadOnly() const {
  if (GENDATA_ObjectReadOnly()) return true;
  // Without a general-data structure there is nothing to edit.
  const TVClass_TableStructure* general = TABLES_FindGenDataStructure();
  return !general || !general->GetDescription()->GetAllowEdit();
}

bool TVClass_VorlixObject::GENDATA_MainTableAllowInsertRecord() const {
  const TVClass_TableStructure* general = TABLES_FindGenDataStructure();
  return !general || general->GetDescription()->GetAllowInsertRecord();
}

bool TVClass_VorlixObject::GENDATA_HasUnvisibleTable() const {
  for (const TVClass_TableStructure* structure : ObjectTypeDataStructures(1))
    if (structure->GetDescription()->GetUnVisible()) return true;
  return false;
}

void TVClass_VorlixObject::GENDATA_BuildTableStructure(TVClass_TableStructure* AStructure) const {
  bool first = true;
  for (const TVClass_TableStructure* structure : ObjectTypeDataStructures(1)) {
    if (first) {
      AStructure->AssignClass(structure);
      first = false;
      continue;
    }
    TVClass_FieldDefs* fields = AStructure->GetFieldDefs();
    const TVClass_FieldDefs* more = structure->GetFieldDefs();
    for (qint32 i = 0; i < more->Count(); ++i)
      if (fields->FindFieldIndex(more->Field(i)->Field_Name()) < 0)
        fields->AddClassCopyToCollection(more->Field(i));
  }
}

void TVClass_VorlixObject::GENDATA_BuildRecord(const TVClass_Table* ATable,
                                               TVClass_Record* AGenDataRecord) {
  AGenDataRecord->Clear();
  const TVClass_FieldDefs* fields = ATable->GetFieldDefs();
  for (qint32 i = 0; fields && i < fields->Count(); ++i)
    AGenDataRecord->SetValue(i, GENDATA_GetFieldContent(fields->Field(i)->Field_Name()));
}

void TVClass_VorlixObject::GENDATA_UpdateRecord(const TVClass_Table* ATable,
                                                const TVClass_Record* AGenDataRecord,
                                                bool ADoOverride) {
  const TVClass_FieldDefs* fields = ATable->GetFieldDefs();
  for (qint32 i = 0; fields && i < fields->Count(); ++i) {
    const QString value = AGenDataRecord->GetValue(i);
    if (!value.isEmpty())
      GENDATA_SetFieldContent(fields->Field(i)->Field_Name(), value, ADoOverride, false);
  }
}

void TVClass_VorlixObject::GENDATA_UpdateRecord(const TVClass_Record* ARecord,
                                                const TVClass_Table* ATable,
                                                const TVClass_IDList* AFields) {
  const TVClass_FieldDefs* fields = ATable->GetFieldDefs();
  if (!fields || !ARecord) return;
  auto update = [&](qint32 AIndex) {
    if (AIndex < 0 || AIndex >= fields->Count()) return;
    GENDATA_SetFieldContent(fields->Field(AIndex)->Field_Name(), ARecord->GetValue(AIndex), true,
                            false);
  };
  if (AFields)
    for (qint32 i = 0; i < AFields->Count(); ++i)
      update(AFields->GetID(i));
  else
    for (qint32 i = 0; i < fields->Count(); ++i)
      update(i);
}

void TVClass_VorlixObject::GENDATA_UpdateRecord(const TVClass_Table* ATable,
                                                const TVClass_IDList* AFields) {
  if (ATable->GetRecordCount() > 0) GENDATA_UpdateRecord(ATable->GetRecord(0), ATable, AFields);
}

void TVClass_VorlixObject::GENDATA_UpdateRecordFromGrid(TV_Vorlix* AGridRecord,
                                                        TV_Vorlix* AGridTable,
                                                        TV_Vorlix* AFieldsIDList) {
  auto* record = dynamic_cast<TVClass_Record*>(AGridRecord);
  auto* table = dynamic_cast<TVClass_Table*>(AGridTable);
  auto* fields = dynamic_cast<TVClass_IDList*>(AFieldsIDList);
  if (!record || !table || !fields)
    throw EVorlixError::CreateStr(QStringLiteral("iError: VorlixObject.UpdateRecordFromGrid"));
  GENDATA_UpdateRecord(record, table, fields);
}

void TVClass_VorlixObject::GENDATA_SetDefaults(const TVClass_ObjectTypeDefinitions* ASource) {
  std::vector<TVClass_TableStructure*> structures;
  for (TVClass_TableStructure* structure : ObjectTypeCoreStructures(1))
    structures.push_back(structure);
  for (const TVClass_TableStructure* structure : structures) {
    TVClass_Table* table = TABLES_FindTable(structure->GetStructureDescriptor());
    if (!table) continue;
    TVClass_Record* record = GENDATA_FindRecord(structure->GetStructureDescriptor());
    const TVClass_TableStructure* source =
        ASource->FindDefinitionsCoreStructure(structure->GetStructureDescriptor());
    if (!source || !record) continue;
    table->GetFieldDefs()->AssignDefaultValues(source->GetFieldDefs());
    if (table->SetDefaultValues(record)) LocRegUpdate = true;
    record->SetRecordState(trst_update);
  }
}

bool TVClass_VorlixObject::GENDATA_IsVorlixClass(QString& ATableDesc) const {
  ATableDesc.clear();
  for (const TVClass_TableStructure* structure : ObjectTypeCoreStructures(1)) {
    if (!structure->GetDescription()->GetIsClassData()) continue;
    ATableDesc = structure->GetStructureDescriptor();
    return true;
  }
  return false;
}

bool TVClass_VorlixObject::GENDATA_IsVorlixClass() const {
  QString tableDesc;
  return GENDATA_IsVorlixClass(tableDesc);
}

TVClass_Table* TVClass_VorlixObject::GENDATA_GetVorlixClassTable() const {
  QString tableDesc;
  if (!GENDATA_IsVorlixClass(tableDesc)) return nullptr;
  TVClass_Table* table = TABLES_FindTable(tableDesc);
  return table && !table->GetEmptyTableClassData() ? table : nullptr;
}

void TVClass_VorlixObject::GENDATA_SetVorlixClassTableUpdated() {
  TVClass_Table* table = GENDATA_GetVorlixClassTable();
  if (!table) return;
  table->GetTableData()->WasUpdateC = true;
  table->GetTableClassData()->VObjectClassData_SetVersion();
}

qint32 TVClass_VorlixObject::GENDATA_GetSitePlanSymbol(const QString& AFieldName,
                                                       QString& ASymbolDescription,
                                                       quint8& ASymbolOrder) {
  ASymbolDescription.clear();
  ASymbolOrder = 0;
  const TVClass_FieldDef* field = GENDATA_FindField(AFieldName);
  if (!field) return 0;
  const QString value = GENDATA_GetFieldContent(AFieldName);
  if (value.isEmpty()) return 0;
  QString dictionaryDesc;
  if (!field->DICT_GetDictDesc(dictionaryDesc)) return TextToIntDefZero(value);
  TVClass_Dictionary* dictionary = FindLoadedDictionary(dictionaryDesc);
  if (!dictionary && SystemDictionaryRegistration())
    dictionary = SystemDictionaryRegistration()->LoadStreamDictionary(dictionaryDesc);
  if (!dictionary) return 0;
  const TVClass_DictionaryCode* code = dictionary->Codes()->SEARCH_SearchCode(value, false);
  const TVClass_DictionaryCodeDef* codeDef = code ? code->DefaultCodeDef() : nullptr;
  if (!codeDef) return 0;
  ASymbolDescription = codeDef->Long();
  const TVClass_DictionaryCodeGraphic* graphic = codeDef->Graphic();
  if (!graphic) return 0;
  ASymbolOrder = graphic->DrawOrder();
  return graphic->SymbolNumber();
}

qint32 TVClass_VorlixObject::GENDATA_CHECK_GETTK25PRJID(const QString& APrjID) {
  for (qint32 start = 0; start < 3; ++start) {
    const qint32 number = TextToIntDefZero(APrjID.mid(start, 4));
    if (number != 0) return number;
  }
  return 0;
}

bool TVClass_VorlixObject::GENDATA_CHECK_TK25PRJID(const QString& APrjID) {
  const qint32 number = GENDATA_CHECK_GETTK25PRJID(APrjID);
  return number == 0 || QString::number(number) == GENDATA_GetFieldContent(QStringLiteral("TK25"));
}

bool TVClass_VorlixObject::GENDATA_CHECK_KZAMARNUM(const QString& ASTMTabName, bool AExcludeLOCID) {
  TVClass_Database* database = GetDatabase();
  if (!database) return true;
  const QString archiveNumber = GENDATA_GetFieldContent(QStringLiteral("ARNUM"));
  if (archiveNumber.isEmpty()) return true;
  // The name becomes part of the statement: only a structure of the object type is taken.
  bool known = false;
  for (const TVClass_TableStructure* structure : ObjectTypeCoreStructures(-1))
    if (structure->GetStructureDescriptor().compare(ASTMTabName, Qt::CaseInsensitive) == 0 &&
        TVDODatabase::IsValidIdentifier(ASTMTabName)) {
      known = true;
      break;
    }
  if (!known)
    throw EVorlixError::CreateStr(
        QStringLiteral("The table \"%1\" is no table of the object type \"%2\".")
            .arg(ASTMTabName, ObjectDescriptor()));
  TVDOBASDatabase* vdo = database->VDODatabase();
  if (!vdo) return true;
  QString sql = QStringLiteral("SELECT COUNT(*) FROM ") +
                vdo->VDO_GetPrefixTabName(QStringLiteral("LOC_") + ASTMTabName.toUpper()) +
                QStringLiteral(" WHERE PRJ_ID = :P0 AND ARNUM = :P1");
  QVariantList params{ProjectID(), archiveNumber};
  if (AExcludeLOCID) {
    sql += QStringLiteral(" AND LOCID <> :P2");
    params << static_cast<qint32>(ObjectID());
  }
  return vdo->VDO_FDC_ExecuteScalar(sql, params).toInt() == 0;
}
