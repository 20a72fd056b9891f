// Stored queries and groups of a database: rows of SYS_PRJDEFS with the
// query as a class stream in OBJ_DATA, per project or for the whole
// database (pool "DBDEF").
#include "database/TV_Database.h"

#include "core/VorlixResText.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "database/TV_PrjDefItems.h"
#include "database/VDO_BASE.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/VorlixError.h"

#include <QBuffer>

namespace {

const QString PrjDefsTable = QStringLiteral("VORLIX_SYS_PRJDEFS");

} // namespace

qint32 TVClass_Database::QUERY_GetFirstFreeID() {
  return FVDODatabase->GetFreeID(PrjDefsTable, QStringLiteral("OBJ_ID"));
}

void TVClass_Database::QUERY_LoadInfo(const QString& aprj_id, const QString& AExtClausel,
                                      TVClass_PrjDefItems* ADestPrjDef) {
  if (!ADestPrjDef || FVDODatabase->VorlixDBType() != FDC_DataBase) return;
  QString condition = TVDOBASDatabase::SQL_GetProjectIDCondition(aprj_id);
  if (!AExtClausel.isEmpty()) condition += " AND (" + AExtClausel + ")";
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  FVDODatabase->ReadUnstructuredTableData(PrjDefsTable,
                                          QStringLiteral("OBJ_ID,OBJ_DESC,OBJ_NAME,OBJ_OPT"),
                                          condition, QStringLiteral("OBJ_NAME"), false, *table,
                                          RTCOO(rtcoo_ExpandStructure));
  for (qint32 i = 0; i < table->GetRecordCount(); ++i) {
    const TVClass_Record* row = table->GetRecord(i);
    TVClass_PrjDefItem* item = ADestPrjDef->AppendItem();
    item->SetObj_Ident(row->GetValue(0).trimmed().toInt());
    item->SetObj_Desc(row->GetValue(1));
    item->SetObj_Name(row->GetValue(2));
    item->SetObj_Opt(row->GetValue(3).trimmed().toInt());
    // Executions of layer queries carry no query object.
    if (item->Obj_Desc() == QLatin1String("VLQEXEC")) continue;
    QBuffer blob;
    blob.open(QIODevice::ReadWrite);
    QString paramSQL;
    FVDODatabase->VDO_GetBlobData(
        FVDODatabase->VDO_CreateSimpleSelect(PrjDefsTable, false, QStringLiteral("OBJ_DATA"),
                                             QStringLiteral("PRJ_ID = :P0 AND OBJ_ID = :P1"),
                                             QString(), paramSQL),
        blob, {aprj_id, item->Obj_Ident()});
    if (blob.size() == 0) continue;
    blob.seek(0);
    item->LoadQueryStream(blob);
  }
}

void TVClass_Database::QUERY_LoadDatabaseQueries() {
  try {
    QUERY_LoadInfo(QStringLiteral("DBDEF"), QString(), FDatabaseQueries.get());
  } catch (...) {
    // The database opens without its stored queries; what was read stays.
  }
}

void TVClass_Database::QUERY_HandleData(TExeCmdAction ACmdAction, const QString& Bedingung,
                                        TVClass_PrjDefItem*& APrjDefItem,
                                        TVClass_PrjDefItems* FromPrjDefs) {
  if (!APrjDefItem) return;
  const quint16 errorText =
      ACmdAction == tecmd_insert ? 2344 : ACmdAction == tecmd_update ? 2345 : 2349;
  const bool ownTransaction = !FVDODatabase->InTransaction();
  try {
    std::unique_ptr<TVClass_Table> defs = RegisterTable(QStringLiteral("PRJDEFS"));
    const TVClass_FieldDefs& fields = *defs->GetFieldDefs();
    // The pool and the id are bound like the other values (positions 0 and 1).
    const QString table = FVDODatabase->VDO_GetSchemaTabName(PrjDefsTable);
    const QString key = QStringLiteral(" WHERE PRJ_ID = :P0 AND OBJ_ID = :P1");
    const qint32 last = fields.Count() - 2; // OBJ_DATA is written as blob
    QString sql;
    if (ACmdAction == tecmd_insert) {
      QStringList names, params;
      for (qint32 i = 0; i <= last; ++i) {
        names << fields.GetFieldName(i);
        params << ":P" + QString::number(i);
      }
      sql = "INSERT INTO " + table + " (" + names.join(u',') + ") VALUES (" + params.join(u',') + ")";
    } else if (ACmdAction == tecmd_update) {
      QStringList assignments;
      for (qint32 i = 2; i <= last; ++i)
        assignments << fields.GetFieldName(i) + " = :P" + QString::number(i);
      sql = "UPDATE " + table + " SET " + assignments.join(u',') + key;
    } else {
      sql = "DELETE FROM " + table + key;
    }
    TVDO_DF_ExecuteCommandSet set;
    TVDO_DF_ExecuteCommand* command = set.Add();
    command->SQLCmd = sql;
    fields.AssignToDFTabDef(command->TabDef);
    TVDO_DF_DataRecord* record = command->AppendRecord();
    record->SetStringValue(0, Bedingung);
    record->SetIntValue(1, APrjDefItem->Obj_Ident());
    record->SetStringValue(2, APrjDefItem->Obj_Desc());
    record->SetStringValue(3, APrjDefItem->Obj_Name());
    record->SetIntValue(4, APrjDefItem->Obj_Opt());

    // The row and its query are written together or not at all.
    if (ownTransaction) FVDODatabase->VDO_BeginTransaction();
    FVDODatabase->VDO_ExecuteCommandSet(set);
    if (ACmdAction != tecmd_delete && APrjDefItem->Query() &&
        fields.FindFieldIndex(QStringLiteral("OBJ_DATA")) >= 0) {
      TVorlixStream stream;
      APrjDefItem->Query()->SaveVorlixClassToStream(stream);
      QBuffer blob;
      blob.setData(stream.Data());
      blob.open(QIODevice::ReadOnly);
      FVDODatabase->VDO_PutBlobData(PrjDefsTable, QStringLiteral("OBJ_DATA"),
                                    {QStringLiteral("PRJ_ID"), QStringLiteral("OBJ_ID")},
                                    {Bedingung, APrjDefItem->Obj_Ident()}, blob);
    }
    if (ownTransaction) FVDODatabase->VDO_CommitTransaction();
  } catch (...) {
    if (ownTransaction && FVDODatabase->InTransaction()) FVDODatabase->VDO_RollbackTransaction();
    ReRaiseWithMessageRes(std::current_exception(), 2, errorText,
                          {APrjDefItem->Obj_Name(), APrjDefItem->Obj_Desc(),
                           APrjDefItem->Obj_Ident()},
                          TVorlixErrorCategorie::EC_VDO_Error);
  }
  if (ACmdAction == tecmd_delete) {
    if (FromPrjDefs) FromPrjDefs->FreeCollectionItem(APrjDefItem);
    APrjDefItem = nullptr;
  }
}

TVClass_PrjDefItem* TVClass_Database::QUERY_AddQuery(quint8 ExecuteType, quint8 ResultType,
                                                     const QString& AName, const QString& Pool,
                                                     TVClass_PrjDefItems* Destination) {
  const bool group = ExecuteType == vqqet_group;
  const QString name = !AName.isEmpty() ? AName : LoadResText(group ? 2350 : 2341);
  const QString kind = ResultType == vqqrt_mes ? (group ? "MESGROUP" : "MESQUERY")
                                               : (group ? "LOCGROUP" : "LOCQUERY");
  TVClass_PrjDefItem* item = nullptr;
  qint32 id = 0;
  bool idTaken = false;
  try {
    // The id is taken and its row written in one transaction, so that two
    // users never store the same id.
    FVDODatabase->UseFreeID(PrjDefsTable, QStringLiteral("OBJ_ID"), QString(), [&](qint32 AID) {
      id = AID;
      idTaken = true;
      try {
        item = Destination->AppendItem();
        item->SetObj_Ident(id);
        item->SetObj_Desc(kind);
        item->SetObj_Name(name);
        auto query = TV_Vorlix::CreateRoot<TVClass_VQQuery>();
        item->InitializeQuery(query.get());
        if (id != 0) QUERY_HandleData(tecmd_insert, Pool, item, Destination);
      } catch (...) {
        if (item) Destination->FreeCollectionItem(item);
        item = nullptr;
        ReRaiseWithMessageRes(std::current_exception(), 2, 2346, {name, kind, id},
                              TVorlixErrorCategorie::EC_DataStructureError);
      }
    });
  } catch (...) {
    if (idTaken) throw;
    ReRaiseWithMessageRes(std::current_exception(), 1, 2347, {},
                          TVorlixErrorCategorie::EC_VDO_Error);
  }
  return item;
}

TVClass_PrjDefItem* TVClass_Database::QUERY_AddDatabaseQuery(quint8 ExecuteType, quint8 ResultType,
                                                             const QString& AName) {
  return QUERY_AddQuery(ExecuteType, ResultType, AName, QStringLiteral("DBDEF"),
                        FDatabaseQueries.get());
}

bool TVClass_Database::QUERY_AddVOMDatabaseQueries() const {
  return FObjectTypeDefinitions->HasObjectTypes();
}
