// Saving of a database object: changed records, replaced tables, register
// mirrors, history rows, data-sequence and class-data blobs and the register
// row, all in one transaction so that a failure never leaves half an object.
#include "data/access/TV_DBData_Object.h"

#include "core/TV_OBJ_Registry.h"
#include "core/VorlixStreams.h"
#include "data/object/TV_VorlixObject.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "database/TV_Database.h"
#include "database/VDO_BASE.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "ui/VorlixZipStreams.h"
#include "util/VorlixError.h"

#include <QBuffer>
#include <QDate>
#include <QTime>

namespace {

const QString LineBreak = QStringLiteral("\r\n");
constexpr qint32 ReplaceBatchSize = 500;

// A data record of the record's values with field 1 holding its record id.
void AddRecord(TVDO_DF_ExecuteCommand& ACommand, const TVClass_Record& ARecord) {
  TVDO_DF_DataRecord* data = ACommand.AppendRecord();
  const std::map<qint32, QString> fixed = data->ColEntries;
  ARecord.AssignToDFRecord(*data);
  for (const auto& [field, value] : fixed)
    data->ColEntries[field] = value;
  data->RecID = ARecord.RecordID;
  data->SetIntValue(1, ARecord.RecordID);
}

// The project id of an insert is bound as a value that every record carries.
void BindProjectID(TVDO_DF_ExecuteCommand& ACommand, const TVClass_FieldDefs& AFields,
                   const QString& AProjectID) {
  AFields.AssignToDFTabDef(ACommand.TabDef);
  const qint32 position = ACommand.TabDef.Count();
  ACommand.TabDef.Add(QStringLiteral("PRJ_ID"), vorlft_Text, 6);
  ACommand.SetFixedValue(position, AProjectID);
}

} // namespace

// --- Record commands ---------------------------------------------------------------------

namespace {

TObjectStatementOptions StatementOptions(const TVDOBASDatabase& AVDO,
                                         const TVClass_VorlixObject& AObject,
                                         const QString& ATableName, qint32 ALastField) {
  TObjectStatementOptions options;
  options.TableName = ATableName;
  options.ProjectID = AObject.ProjectID();
  options.ObjectID = static_cast<qint32>(AObject.ObjectID());
  options.LastField = ALastField;
  options.SplitUpdate = AVDO.ProviderType() == ProviderType_MSAccess;
  return options;
}

TVDO_DF_ExecuteCommand* AddInsertCommand(TVDO_DF_ExecuteCommandSet& ASet,
                                         const TObjectStatementOptions& AOptions,
                                         const TVClass_FieldDefs& AFields) {
  TVDO_DF_ExecuteCommand* command = ASet.Add();
  command->SQLCmd = TVClass_DBData_Object::SQL_InsertText(AOptions, AFields);
  BindProjectID(*command, AFields, AOptions.ProjectID);
  return command;
}

std::vector<TVDO_DF_ExecuteCommand*> AddUpdateCommands(TVDO_DF_ExecuteCommandSet& ASet,
                                                       const TObjectStatementOptions& AOptions,
                                                       const TVClass_FieldDefs& AFields) {
  std::vector<TVDO_DF_ExecuteCommand*> result;
  for (const QString& text : TVClass_DBData_Object::SQL_UpdateTexts(AOptions, AFields)) {
    TVDO_DF_ExecuteCommand* command = ASet.Add();
    command->SQLCmd = text;
    AFields.AssignToDFTabDef(command->TabDef);
    result.push_back(command);
  }
  return result;
}

void AddDeleteCommand(TVDO_DF_ExecuteCommandSet& ASet, const TObjectStatementOptions& AOptions,
                      qint32 ARecordID) {
  ASet.Add()->SQLCmd = TVClass_DBData_Object::SQL_DeleteText(AOptions, ARecordID);
}

// The register structure of the database ("FILREG", "PRBREG"), as the first
// six fields after PRJ_ID: LOCID, RECID and the next four.
std::unique_ptr<TVClass_FieldDefs> RegisterMirrorFields(TVClass_Database& ADatabase,
                                                        const QString& ADescriptor) {
  const TVClass_TableStructures* structures = ADatabase.DatabaseStructures();
  const TVClass_TableStructure* structure =
      structures ? structures->TableStructureByDescriptor(ADescriptor) : nullptr;
  if (!structure) return nullptr;
  auto fields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  fields->AssignClass(structure->GetFieldDefs());
  if (fields->Count() > 0 &&
      fields->GetFieldName(0).compare(QLatin1String("PRJ_ID"), Qt::CaseInsensitive) == 0)
    fields->RemoveFieldPrjID();
  return fields;
}

QString RegisterMirror(quint16 ATableType) {
  switch (ATableType) {
  case 8:
  case 31:
    return QStringLiteral("FILREG");
  case 9:
    return QStringLiteral("PRBREG");
  default:
    return QString();
  }
}

} // namespace

void TVClass_DBData_Object::AddChangedRecordCommands(
    TVClass_Database& ADatabase, TVClass_VorlixObject& AObject,
    TVDO_DF_ExecuteCommandSet& ACommandSet, const QString& ATableName, const TVClass_Table& ATable,
    const TVClass_FieldDefs& AFields, qint32 ALastField) {
  const TVClass_TableData* data = ATable.GetTableData();
  const TObjectStatementOptions options =
      StatementOptions(VDO(ADatabase), AObject, ATableName, ALastField);
  if (data->RecordIDs_HasDeletedRecords()) {
    for (const QString& id : data->RecordIDs)
      if (!data->RecordIDs_RecordExists(id.toInt()))
        AddDeleteCommand(ACommandSet, options, id.toInt());
  }
  if (data->RecordIDs_HasUpdatedRecords()) {
    for (TVDO_DF_ExecuteCommand* command : AddUpdateCommands(ACommandSet, options, AFields))
      for (qint32 i = 0; i < ATable.GetRecordCount(); ++i)
        if (data->RecordIDs_RecordWasUpdated(ATable.GetRecord(i)))
          AddRecord(*command, *ATable.GetRecord(i));
  }
  if (data->RecordIDs_HasInsertedRecords()) {
    TVDO_DF_ExecuteCommand* command = AddInsertCommand(ACommandSet, options, AFields);
    for (qint32 i = 0; i < ATable.GetRecordCount(); ++i)
      if (data->RecordIDs_RecordWasInserted(ATable.GetRecord(i)))
        AddRecord(*command, *ATable.GetRecord(i));
  }
}

void TVClass_DBData_Object::ReplaceTableContent(
    TVClass_Database& ADatabase, TVClass_VorlixObject& AObject, const QString& ATableName,
    const TVClass_Table& ATable, const TVClass_FieldDefs& AFields, qint32 ALastField) {
  TVDOBASDatabase& vdo = VDO(ADatabase);
  const TObjectStatementOptions options =
      StatementOptions(VDO(ADatabase), AObject, ATableName, ALastField);
  {
    TVDO_DF_ExecuteCommandSet set;
    set.Add()->SQLCmd = "DELETE FROM " + ATableName + " WHERE " + " " + ObjectCondition(AObject);
    vdo.VDO_ExecuteCommandSet(set);
  }
  const qint32 count = ATable.GetRecordCount();
  for (qint32 first = 0; first < count; first += ReplaceBatchSize) {
    TVDO_DF_ExecuteCommandSet set;
    TVDO_DF_ExecuteCommand* command = AddInsertCommand(set, options, AFields);
    for (qint32 i = first; i < std::min(first + ReplaceBatchSize, count); ++i)
      AddRecord(*command, *ATable.GetRecord(i));
    vdo.VDO_ExecuteCommandSet(set);
  }
}

// --- Table writer --------------------------------------------------------------------------

void TVClass_DBData_Object::WriteTables(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject,
                                        const QString& APool, const TLTO_TabSet& ATabSet,
                                        TPJO_SaveLOCOptions ASaveOptions) {
  TVDOBASDatabase& vdo = VDO(ADatabase);
  const bool defaults = APool.compare(QLatin1String("DEF_"), Qt::CaseInsensitive) == 0;
  TVDO_DF_ExecuteCommandSet shared;
  std::vector<std::pair<TVClass_TableStructure*, TVClass_Table*>> replacements;
  std::vector<std::pair<TVClass_TableStructure*, TVClass_Table*>> history;
  std::vector<TVClass_TableStructure*> classData;
  bool writeBlobs = false;
  std::vector<TVClass_TableStructure*> structures;
  for (TVClass_TableStructure* structure : AObject.ObjectTypeCoreStructures(-1))
    structures.push_back(structure);
  for (TVClass_TableStructure* structure : structures) {
    const quint16 type = structure->GetDescription()->Tab_Type();
    if (ATabSet.any() && !ATabSet.test(type)) continue;
    if (structure->GetDescription()->GetIsClassData()) {
      classData.push_back(structure);
      continue;
    }
    if (defaults && !structure->DefaultTableFieldDefs) continue;
    const QString descriptor = structure->GetStructureDescriptor();
    TVClass_Table* table = AObject.TABLES_FindTable(descriptor);
    if (!table || !table->GetTableData()->WasUpdateC) continue;
    if (type == 11) {
      if (ASaveOptions & SLO(slo_ExtractDSBlobs))
        table->GetTableData()->DuplRecIDsLoaded = true;
      else if (AObject.DATASEQ_HasBlobs())
        continue;
    }
    if (type == 10 && AObject.DATASEQ_HasBlobs()) writeBlobs = true;
    if (table->Edit_ReplaceTableContentInDB()) {
      replacements.emplace_back(structure, table);
      continue;
    }
    AddChangedRecordCommands(ADatabase, AObject, shared,
                             vdo.VDO_GetSchemaPrefixTabName(APool + descriptor), *table,
                             *table->GetFieldDefs(), -1);
    if (structure->HistoryTableFieldDefs) history.emplace_back(structure, table);
    const QString mirror = RegisterMirror(type);
    if (type != 31 && !mirror.isEmpty()) {
      if (auto fields = RegisterMirrorFields(ADatabase, mirror))
        AddChangedRecordCommands(ADatabase, AObject, shared,
                                 vdo.VDO_GetSchemaPrefixTabName("LOC_" + mirror), *table, *fields,
                                 5);
    }
  }
  vdo.VDO_ExecuteCommandSet(shared);

  for (const auto& [structure, table] : replacements) {
    const QString descriptor = structure->GetStructureDescriptor();
    ReplaceTableContent(ADatabase, AObject, vdo.VDO_GetSchemaPrefixTabName(APool + descriptor),
                        *table, *table->GetFieldDefs(), -1);
    const quint16 type = structure->GetDescription()->Tab_Type();
    const QString mirror = RegisterMirror(type);
    if (mirror.isEmpty() || !RegisterMirrorFields(ADatabase, mirror)) continue;
    // Filter versions (type 31) are mirrored through a filter table built from
    // the versions, which the data object does not hold yet.
    if (type == 31) continue;
    ReplaceTableContent(ADatabase, AObject, vdo.VDO_GetSchemaPrefixTabName("LOC_" + mirror), *table,
                        *table->GetFieldDefs(), 5);
  }
  if (ASaveOptions & SLO(slo_History))
    for (const auto& [structure, table] : history)
      WriteHistoryRows(ADatabase, AObject, APool, *structure, *table);
  if (writeBlobs) WriteDataSequenceBlobs(ADatabase, AObject, APool);
  for (TVClass_TableStructure* structure : classData)
    WriteClassData(ADatabase, AObject, APool, *structure);
}

void TVClass_DBData_Object::WriteHistoryRows(TVClass_Database& ADatabase,
                                             TVClass_VorlixObject& AObject, const QString& APool,
                                             const TVClass_TableStructure& AStructure,
                                             const TVClass_Table& ATable) {
  TVDOBASDatabase& vdo = VDO(ADatabase);
  QString tableName = vdo.VDO_GetPrefixTabName(APool + AStructure.GetStructureDescriptor());
  const qsizetype pool = tableName.indexOf(QLatin1String("LOC_"), 0, Qt::CaseInsensitive);
  if (pool >= 0) tableName.replace(pool, 4, QStringLiteral("HIS_"));
  auto row = TV_Vorlix::CreateRoot<TVClass_Table>();
  row->GetFieldDefs()->AssignClass(AStructure.HistoryTableFieldDefs.get());
  const TVClass_TableData* data = ATable.GetTableData();
  const double today = QDate(1899, 12, 30).daysTo(QDate::currentDate());
  for (qint32 i = 0; i < ATable.GetRecordCount(); ++i) {
    const TVClass_Record* record = ATable.GetRecord(i);
    if (!data->RecordIDs_RecordWasInserted(record) && !data->RecordIDs_RecordWasUpdated(record))
      continue;
    row->ClearRecords();
    TVClass_Record* history = row->AppendRecord();
    history->AddValuesByName(record, ATable.GetFieldDefs());
    // Taken inside the save's transaction: on PostgreSQL the history table
    // stays locked against other writers until the save commits.
    history->SetValueInt(0, vdo.GetFreeID(tableName, QStringLiteral("HISID")));
    history->SetValueDate(1, today);
    history->SetValue(2, QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    history->SetValue(3, vdo.VDO_GetObjOwner());
    history->SetValue(4, AObject.ProjectID());
    history->SetValueInt(5, static_cast<qint32>(AObject.ObjectID()));
    history->SetValueInt(6, 0);
    vdo.InsertTableData(tableName, *row, true);
  }
}

void TVClass_DBData_Object::WriteDataSequenceBlobs(TVClass_Database& ADatabase,
                                                   TVClass_VorlixObject& AObject,
                                                   const QString& APool) {
  TVDOBASDatabase& vdo = VDO(ADatabase);
  TVClass_TableStructure* structure = nullptr;
  for (TVClass_TableStructure* candidate : AObject.ObjectTypeDataStructures(10))
    if (candidate->GetFieldDefs()->HasField(QStringLiteral("SNDDATA"))) {
      structure = candidate;
      break;
    }
  if (!structure) return;
  const TVClass_Table* registerTable =
      AObject.TABLES_FindTable(structure->GetStructureDescriptor());
  if (!registerTable) return;
  const TVClass_Table* values = AObject.TABLES_FindTableByType(11);
  const QString tableName =
      vdo.VDO_GetSchemaPrefixTabName(APool + structure->GetStructureDescriptor());
  for (qint32 i = 0; i < registerTable->GetRecordCount(); ++i) {
    const TVClass_Record* record = registerTable->GetRecord(i);
    if (record->RecordState() != trst_update) continue;
    const qint32 sequenceID = record->GetValueInt(2);
    // The inverse of the values table's blob reader: depth and value per line.
    QStringList lines;
    for (qint32 v = 0; values && v < values->GetRecordCount(); ++v) {
      const TVClass_Record* value = values->GetRecord(v);
      if (value->GetValueInt(2) != sequenceID) continue;
      lines << value->GetValue(3) + u'\t' + value->GetValue(4);
    }
    TVorlixStream stream;
    stream.WriteSingleAnsiString(lines.isEmpty() ? QString() : lines.join(LineBreak) + LineBreak);
    ZipStreamInPlace(stream, QStringLiteral("SNDDATA"));
    QBuffer blob;
    blob.setData(stream.Data());
    blob.open(QIODevice::ReadOnly);
    vdo.VDO_PutBlobData(
        tableName, QStringLiteral("SNDDATA"),
        {QStringLiteral("PRJ_ID"), QStringLiteral("LOCID"), QStringLiteral("SNDID")},
        {AObject.ProjectID(), static_cast<qint32>(AObject.ObjectID()), sequenceID}, blob);
  }
}

void TVClass_DBData_Object::WriteClassData(TVClass_Database& ADatabase,
                                           TVClass_VorlixObject& AObject, const QString& APool,
                                           const TVClass_TableStructure& AStructure) {
  const QString descriptor = AStructure.GetStructureDescriptor();
  const TVClass_Table* table = AObject.TABLES_FindTable(descriptor);
  if (!table || !table->GetTableData()->WasUpdateC || table->GetEmptyTableClassData()) return;
  const TVClass_FieldDefs* classFields = AStructure.ClassTableFieldDefs.get();
  if (!classFields || !classFields->HasField(QStringLiteral("VCLASSDATA"))) return;
  TVDOBASDatabase& vdo = VDO(ADatabase);
  TV_Vorlix* classData = table->GetTableClassData();
  const QString condition = ObjectCondition(AObject);
  if (vdo.GetRecordCountPrefix(APool + descriptor, QStringLiteral("LOCID"), condition) == 0) {
    auto row = TV_Vorlix::CreateRoot<TVClass_Table>();
    row->GetFieldDefs()->AssignClass(classFields);
    row->GetFieldDefs()->AtFree(row->GetFieldDefs()->Count() - 1);
    TVClass_Record* record = row->AppendRecord();
    record->SetValue(0, AObject.ProjectID());
    record->SetValueInt(1, static_cast<qint32>(AObject.ObjectID()));
    record->SetValueInt(2, 1);
    record->SetValueInt(3, VorlixClassRegistry().GetVorlixClassGUID(classData->ClassName()));
    vdo.InsertTableData(vdo.VDO_GetPrefixTabName(APool + descriptor), *row, true);
  }
  TVorlixStream stream;
  if (AStructure.GetDescription()->Tab_Type() == 37)
    classData->SaveVorlixClassToStream(stream);
  else
    classData->SaveToClassXMLStream(stream);
  ZipStreamInPlace(stream, QStringLiteral("VCLASSDATA"));
  QBuffer blob;
  blob.setData(stream.Data());
  blob.open(QIODevice::ReadOnly);
  vdo.VDO_PutBlobData(vdo.VDO_GetSchemaPrefixTabName(APool + descriptor),
                      QStringLiteral("VCLASSDATA"),
                      {QStringLiteral("PRJ_ID"), QStringLiteral("LOCID")},
                      {AObject.ProjectID(), static_cast<qint32>(AObject.ObjectID())}, blob);
}

// --- Object save --------------------------------------------------------------------------

void TVClass_DBData_Object::OBJECT_SaveData(TVClass_Database& ADatabase,
                                            TVClass_VorlixObject& AObject,
                                            TPJO_SaveLOCOptions ASaveOptions) {
  if ((ASaveOptions & SLO(slo_CalcUpdateFlags)) && !AObject.TABLES_CalculateUpdated()) return;
  ADatabase.FLastSaveObjectFailed = true;
  TVDOBASDatabase* vdo = ADatabase.VDODatabase();
  bool ownTransaction = false;
  try {
    // DDL stays outside the transaction: not every product takes it inside one.
    ADatabase.OBJECTTYPE_CheckObjectTypeLOCTables(AObject.ObjectDescriptor());
    ownTransaction = !VDO(ADatabase).InTransaction();
    if (ownTransaction) vdo->VDO_BeginTransaction();
    if (AObject.LocRegUpdate) OBJECT_LOCREGCmd(ADatabase, AObject, tecmd_update);
    WriteTables(ADatabase, AObject, QStringLiteral("LOC_"), {}, ASaveOptions);
    if (ownTransaction) vdo->VDO_CommitTransaction();
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    if (ownTransaction && vdo && vdo->InTransaction()) {
      try {
        vdo->VDO_RollbackTransaction();
      } catch (...) {
      }
    }
    ReRaiseWithMessageRes(error, 1, 2017);
  }
  AObject.TABLES_RemoveEmptyTables();
  AObject.TABLES_ResetUpdateFlags();
  ADatabase.FLastSaveObjectFailed = false;
}

void TVClass_DBData_Object::OBJECT_LOCREGCmd(TVClass_Database& ADatabase,
                                             TVClass_VorlixObject& AObject,
                                             TExeCmdAction ACmdAction) {
  TVDOBASDatabase& vdo = VDO(ADatabase);
  const QString tableName = vdo.VDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
  try {
    std::unique_ptr<TVClass_Table> row =
        TVClass_Table::CreateFromSystemStructure(QStringLiteral("LOCREG"));
    TVClass_FieldDefs* fields = row->GetFieldDefs();
    // The database's own register may lack columns of the program's and may have EPSG.
    if (const TVClass_TableStructures* structures = ADatabase.DatabaseStructures()) {
      if (const TVClass_TableStructure* own = structures->TableStructureByDescriptor("LOCREG")) {
        const TVClass_FieldDefs* ownFields = own->GetFieldDefs();
        for (qint32 i = fields->Count() - 1; i >= 0; --i)
          if (!ownFields->HasField(fields->GetFieldName(i))) fields->AtFree(i);
        if (ownFields->HasField(QStringLiteral("EPSG")) &&
            !fields->HasField(QStringLiteral("EPSG")))
          fields->AddField(QStringLiteral("EPSG"), QStringLiteral("N"), 10, 0);
        fields->RenumberFieldCnt();
      }
    }
    TVClass_Record* record = row->AppendRecord();
    const auto set = [&](const char* AField, const QString& AValue) {
      const qint32 index = fields->FindFieldIndex(QLatin1String(AField));
      if (index >= 0) record->SetValue(index, AValue);
    };
    set("PRJ_ID", AObject.ProjectID());
    set("LOCID", QString::number(AObject.ObjectID()));
    set("LOCTYPE", AObject.ObjectDescriptor());
    set("INVID", AObject.INVID_GetLocationINVID());
    set("OPT_PARAM", QString::number(AObject.LocRegOptions));
    for (const char* field :
         {"XCOORD", "YCOORD", "ZCOORDB", "ZCOORDE", "SHORTNAME", "LONGNAME", "EPSG"})
      set(field, AObject.GENDATA_GetFieldContent(QLatin1String(field)));
    set("PHYSFILE", AObject.CreateDate);
    vdo.IDCMD_RecordActionExecute(ACmdAction, record, tableName, QStringLiteral("INVID"), *fields,
                                  -1, false);
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 10132, {tableName},
                          TVorlixErrorCategorie::EC_VDO_Error);
  }
}

void TVClass_DBData_Object::OBJECT_RecordAction(TVClass_Database& ADatabase,
                                                TVClass_VorlixObject& AObject,
                                                TVClass_Table& ATable, TVClass_Record& ARecord,
                                                TExeCmdAction ACmdAction, const QString& APool) {
  if (ATable.Edit_ReplaceTableContentInDB()) return;
  const QString descriptor = ATable.GetStructureDescriptor();
  TVClass_TableStructure* structure =
      AObject.VorlixObjectDefinitions()->FindObjectTypeDataStructure(AObject.ObjectDescriptor(),
                                                                     descriptor);
  if (!structure) return;
  TVDOBASDatabase& vdo = VDO(ADatabase);
  TVDO_DF_ExecuteCommandSet set;
  const auto add = [&](const QString& ATableName, const TVClass_FieldDefs& AFields, qint32 ALast) {
    const TObjectStatementOptions options =
        StatementOptions(VDO(ADatabase), AObject, ATableName, ALast);
    switch (ACmdAction) {
    case tecmd_insert:
      AddRecord(*AddInsertCommand(set, options, AFields), ARecord);
      break;
    case tecmd_update:
      for (TVDO_DF_ExecuteCommand* command : AddUpdateCommands(set, options, AFields))
        AddRecord(*command, ARecord);
      break;
    case tecmd_delete:
      AddDeleteCommand(set, options, ARecord.RecordID);
      break;
    case tecmd_select:
      break;
    }
  };
  add(vdo.VDO_GetSchemaPrefixTabName(APool + descriptor), *ATable.GetFieldDefs(), -1);
  const QString mirror = RegisterMirror(ATable.TableType());
  if (ATable.TableType() != 31 && !mirror.isEmpty())
    if (auto fields = RegisterMirrorFields(ADatabase, mirror))
      add(vdo.VDO_GetSchemaPrefixTabName("LOC_" + mirror), *fields, 5);
  vdo.VDO_ExecuteCommandSet(set);
  ARecord.SetRecordState(trst_read);
  QStringList& ids = ATable.GetTableData()->RecordIDs;
  const QString id = QString::number(ARecord.RecordID);
  if (ACmdAction == tecmd_insert && !ids.contains(id)) {
    ids.append(id);
    std::sort(ids.begin(), ids.end());
  }
  if (ACmdAction == tecmd_delete) ids.removeAll(id);
}
