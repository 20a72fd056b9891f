#include "database/VDO_BASE.h"

#include "data/records/TV_Table.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "util/VorlixError.h"

#include <QRegularExpression>
#include <QSqlDatabase>

namespace {

constexpr auto VDOError = TVorlixErrorCategorie::EC_VDO_Error;
const QString LineBreak = QStringLiteral("\r\n");

QString Literal(const QString& AText) {
  return u'\'' + QString(AText).replace(QStringLiteral("'"), QStringLiteral("''")) + u'\'';
}

QString Param(qint32 APosition) {
  return ":P" + QString::number(APosition);
}

// A scratch table with one text column, so that a read takes the first column only.
std::unique_ptr<TVClass_Table> ValueTable() {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  table->GetFieldDefs()->AddTextFieldDef(QStringLiteral("FIELD1"), 254, QStringLiteral("FIELD1"));
  return table;
}

// A field list of a statement: names checked, "*" passes.
void CheckFieldList(const QString& AFields) {
  if (AFields.trimmed() == QLatin1String("*")) return;
  for (const QString& field : AFields.split(u','))
    TVDODatabase::VDO_CheckName(field.trimmed());
}

} // namespace

// --- Conditions ---------------------------------------------------------------------

QString TVDOBASDatabase::SQL_GetProjectIDCondition(const QString& AProjectID) {
  return "(PRJ_ID = " + Literal(AProjectID) + ")";
}

QString TVDOBASDatabase::SQL_TextLiteral(const QString& AText) {
  return Literal(AText);
}

QString TVDOBASDatabase::SQL_GetObjectIDCondition(const QString& AProjectID, qint32 AObjectID) {
  return SQL_GetProjectIDCondition(AProjectID) + " AND " + "(" + "LOCID" + " = " +
         QString::number(AObjectID) + ")";
}

QString TVDOBASDatabase::SQL_GetINVIDJoker(const QString& AProjectID, qint32 AObjectID) {
  return Literal(AProjectID + QStringLiteral("%1").arg(AObjectID, 4, 10, QLatin1Char('0')) +
                 VDO_SingleJoker(6));
}

QString TVDOBASDatabase::Select(const QString& ATable, bool ADistinct, const QString& AFields,
                                const QString& AWhere, const QString& AOrderBy) const {
  VDO_CheckName(ATable);
  QString param;
  return VDO_CreateSimpleSelect(ATable, ADistinct, AFields, AWhere, AOrderBy, param);
}

// --- Table structure and DDL ---------------------------------------------------------

bool TVDOBASDatabase::TableInDBExists(const QString& ATabName) {
  return VDO_TableExists(ATabName);
}

void TVDOBASDatabase::RunDDL(std::unique_ptr<TVDO_DF_DDLCommand> ACommand,
                             const QStringList& AList) {
  TVDO_DF_DDLCommandSet set;
  set.Add(std::move(ACommand));
  VDO_DDLCommandSet(set, AList);
}

void TVDOBASDatabase::CreateTableInDB(TVClass_FieldDefs& ATabDef, const QString& APrefixTableName) {
  TVDO_DF_DDLCommandSet set;
  TVDO_DF_DDLCommand* command = set.Add();
  command->DDLAction = tddl_Create;
  command->CommandOptions = CTOPT(ctopt_RaiseException);
  command->TableName = APrefixTableName;
  ATabDef.AssignToDFTabDef(command->TabDef);
  VDO_DDLCommandSet(set);
  ATabDef.GetPhysDataTypesFromDFTabDef(command->TabDef);
}

bool TVDOBASDatabase::CreateTestTableInDB(TVClass_FieldDefs& AFieldDefs, const QString& ATabName,
                                          bool AAlwaysRaiseException) {
  const QString name = ATabName + "_";
  try {
    CreateTableInDB(AFieldDefs, name);
    DropTableInDB(name);
    return true;
  } catch (const EVorlixError& e) {
    if (e.HasADOError(QStringLiteral("80004005"))) {
      if (AAlwaysRaiseException) throw;
      return false;
    }
    if (e.HasADOError(QStringLiteral("80040E14")))
      ReRaiseWithMessageRes(std::current_exception(), 1, 7986, {}, e.ErrorCategorie(), 5918);
    throw;
  }
}

void TVDOBASDatabase::CheckTableInDB(const QString& APrefixTableName, TDDLAction ADDLAction,
                                     TVClass_FieldDefs& ATabDef,
                                     TCheckTableOptions ACheckTableOptions,
                                     const QString& ACombinationIndexDefs) {
  TVDO_DF_DDLCommandSet set;
  TVDO_DF_DDLCommand* command = set.Add();
  command->DDLAction = ADDLAction;
  command->TableName = APrefixTableName;
  ATabDef.AssignToDFTabDef(command->TabDef);
  command->CommandOptions = ACheckTableOptions | CTOPT(ctopt_RaiseException);
  for (const QString& line : ACombinationIndexDefs.split(QRegularExpression(QStringLiteral("[\r\n]+")),
                                                         Qt::SkipEmptyParts))
    command->CombinationIndexDefs << line.trimmed();
  VDO_DDLCommandSet(set);
  if (ACheckTableOptions & CTOPT(ctopt_ExpandStructure))
    ATabDef.AppendFieldsFromDFTabDef(command->TabDef);
  ATabDef.GetPhysDataTypesFromDFTabDef(command->TabDef);
}

void TVDOBASDatabase::CheckDatabaseTablePrefix(const QString& ANOTPrefixTableName,
                                               TDDLAction ADDLAction, TVClass_FieldDefs& ATabDef,
                                               TCheckTableOptions ACheckTableOptions,
                                               const QString& ACombinationIndexDefs) {
  CheckTableInDB(VDO_GetPrefixTabName(ANOTPrefixTableName), ADDLAction, ATabDef,
                 ACheckTableOptions, ACombinationIndexDefs);
}

void TVDOBASDatabase::DropTableInDB(const QString& APrefixTableName) {
  auto command = std::make_unique<TVDO_DF_DDLCommand>();
  command->DDLAction = tddl_Delete;
  command->CommandOptions = CTOPT(ctopt_RaiseException);
  command->TableName = APrefixTableName;
  RunDDL(std::move(command));
}

void TVDOBASDatabase::GetTableNames_AccessOnly(QStringList& AList) {
  AList.clear();
  AList = NativeConnection().tables(QSql::Tables);
}

TVDO_DF_DDLCommand* TVDOBASDatabase::AddDDLCommand(TVDO_DF_DDLCommandSet& ADDLCommandSet,
                                                   TDDLAction ADDLAction,
                                                   const QString& ANOTPrefixTableName,
                                                   const TVClass_FieldDefs& ATableStructure,
                                                   TCheckTableOptions ACommandOptions,
                                                   const TVClass_FieldDefs* AExtTableStructure,
                                                   const QString& ACombinationIndexDefs) {
  TVDO_DF_DDLCommand* command = ADDLCommandSet.Add();
  command->DDLAction = ADDLAction;
  command->CommandOptions = ACommandOptions;
  command->TableName = VDO_GetPrefixTabName(ANOTPrefixTableName);
  ATableStructure.AssignToDFTabDef(command->TabDef);
  if (AExtTableStructure) AExtTableStructure->AssignToDFTabDef(command->TabDefExt);
  command->CombinationIndexDefs =
      ACombinationIndexDefs.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
  return command;
}

void TVDOBASDatabase::CreateTabStructureFromTable(const QString& APrefixTableName,
                                                  TVClass_FieldDefs& ATabStructure,
                                                  TReadTableContentOptions AOptions) {
  auto scratch = TV_Vorlix::CreateRoot<TVClass_Table>();
  ReadUnstructuredTableData(APrefixTableName, "*", "1=2", QString(), false, *scratch, AOptions);
  ATabStructure.AssignClass(scratch->GetFieldDefs());
}

void TVDOBASDatabase::AlterTableAddField(const QString& APrefixTableName,
                                         const TVClass_FieldDefs& AFields,
                                         const QString& ANewField) {
  const TVClass_FieldDef* field = AFields.FindFieldDef(ANewField);
  if (!field) throw EVorlixError::CreateStr(QStringLiteral("Alter Table: New Field Unknown."));
  AlterTableAddField(APrefixTableName, *field);
}

namespace {

std::unique_ptr<TVDO_DF_DDLCommand> FieldCommand(TDDLAction AAction, const QString& ATable,
                                                 const TVClass_FieldDef& AField) {
  auto command = std::make_unique<TVDO_DF_DDLCommand>();
  command->DDLAction = AAction;
  command->CommandOptions = CTOPT(ctopt_RaiseException);
  command->TableName = ATable;
  command->TabDef.Add(std::make_unique<TVDO_DF_FldEntry>(
      AField.Field_Name(), AField.GetFieldTypeType(), AField.Field_Len(),
      static_cast<qint32>(AField.Field_Opt()), static_cast<quint8>(AField.PhysicalDataType),
      AField.PhysicalIndex));
  return command;
}

} // namespace

void TVDOBASDatabase::AlterTableAddField(const QString& APrefixTableName,
                                         const TVClass_FieldDef& AFieldDef) {
  RunDDL(FieldCommand(tddl_AddField, APrefixTableName, AFieldDef));
}

void TVDOBASDatabase::AlterTableModifyField(const QString& APrefixTableName,
                                            const TVClass_FieldDef& AField) {
  RunDDL(FieldCommand(tddl_ModifyField, APrefixTableName, AField));
}

void TVDOBASDatabase::AlterTableDropField(const QString& APrefixTableName,
                                          const QString& ADropField) {
  auto command = std::make_unique<TVDO_DF_DDLCommand>();
  command->DDLAction = tddl_DropFields;
  command->CommandOptions = CTOPT(ctopt_RaiseException);
  command->TableName = APrefixTableName;
  RunDDL(std::move(command), {ADropField.toUpper()});
}

void TVDOBASDatabase::AlterTableDropFields(const QString& ATableName,
                                           const TVClass_FieldDefs& ADropFields) {
  auto command = std::make_unique<TVDO_DF_DDLCommand>();
  command->DDLAction = tddl_DropFields;
  command->CommandOptions = CTOPT(ctopt_RaiseException);
  command->TableName = ATableName;
  QStringList names;
  for (qint32 i = 0; i < ADropFields.Count(); ++i)
    names << ADropFields.Field(i)->Field_Name();
  RunDDL(std::move(command), names);
}

// --- Reads -----------------------------------------------------------------------------

qint32 TVDOBASDatabase::ReadTableContent(const QString& ASQLCmd, TVClass_Table& ADestTable,
                                         qint32 ARecIDField, qint32 AReadColumns,
                                         TReadTableContentOptions AOptions) {
  TVDO_DF_ReadCommandSet2 set;
  TVDO_DF_ReadCommand2* command = set.Add();
  command->SQLCmd = ASQLCmd;
  command->CommandOptions = AOptions;
  command->RecIDField = ARecIDField;
  command->ReadColumns = (AOptions & RTCOO(rtcoo_ExpandStructure)) ? -1 : AReadColumns;
  command->FTable = &ADestTable;
  VDO_ReadCommandSet2(set);
  return ADestTable.GetRecordCount();
}

qint32 TVDOBASDatabase::ReadTableContentRecID(const QString& ASQLCmd, TVClass_Table& ADestTable,
                                              qint32 ARecIDField,
                                              TReadTableContentOptions AOptions) {
  return ReadTableContent(ASQLCmd, ADestTable, ARecIDField, ADestTable.GetFieldDefs()->Count(),
                          AOptions);
}

qint32 TVDOBASDatabase::ReadTableContent(const QString& ASQLCmd, TVClass_Table& ADestTable,
                                         qint32 AReadColumns, TReadTableContentOptions AOptions) {
  return ReadTableContent(ASQLCmd, ADestTable, -1, AReadColumns, AOptions);
}

qint32 TVDOBASDatabase::ReadTableContent(const QString& ASQLCmd, TVClass_Table& ADestTable,
                                         TReadTableContentOptions AOptions) {
  return ReadTableContent(ASQLCmd, ADestTable, -1, ADestTable.GetFieldDefs()->Count(), AOptions);
}

qint32 TVDOBASDatabase::ReadFullTableContent(const QString& APrefixTableName,
                                             TVClass_Table& ADestTable,
                                             TReadTableContentOptions AOptions,
                                             const QString& AWhere) {
  return ReadTableContent(Select(APrefixTableName, false, "*", AWhere, QString()), ADestTable,
                          AOptions);
}

qint32 TVDOBASDatabase::ReadUnstructuredTableData(const QString& APrefixTableName,
                                                  const QString& AFields, const QString& AWhere,
                                                  const QString& AOrderBy, bool ADistinct,
                                                  TVClass_Table& ADestTable,
                                                  TReadTableContentOptions AOptions) {
  CheckFieldList(AFields);
  return ReadUnstructuredTableData(Select(APrefixTableName, ADistinct, AFields, AWhere, AOrderBy),
                                   ADestTable, AOptions);
}

qint32 TVDOBASDatabase::ReadUnstructuredTableData(const QString& ASQL, TVClass_Table& ADestTable,
                                                  TReadTableContentOptions AOptions) {
  return ReadTableContent(ASQL, ADestTable, -1, -1, AOptions | RTCOO(rtcoo_ExpandStructure));
}

bool TVDOBASDatabase::HasContent(const QString& ASQL, TReadTableContentOptions AOptions) {
  auto scratch = TV_Vorlix::CreateRoot<TVClass_Table>();
  return ReadUnstructuredTableData(ASQL, *scratch, AOptions) > 0;
}

void TVDOBASDatabase::ReadFieldValues(const QString& ASQLCmd, QStringList& AValueList) {
  AValueList.clear();
  auto scratch = ValueTable();
  ReadTableContent(ASQLCmd, *scratch, 1, 0);
  for (qint32 i = 0; i < scratch->GetRecordCount(); ++i)
    AValueList << scratch->GetRecord(i)->GetValue(0);
}

void TVDOBASDatabase::ReadFieldValues(const QString& APrefixTableName, const QString& AFldName,
                                      const QString& ACondition, QStringList& AValueList) {
  VDO_CheckName(AFldName);
  ReadFieldValues(Select(APrefixTableName, true, AFldName, ACondition, AFldName), AValueList);
}

void TVDOBASDatabase::ReadFieldValuesDic(const QString& ASQLCmd,
                                         std::map<QString, quint8>& AValueList) {
  AValueList.clear();
  QStringList values;
  ReadFieldValues(ASQLCmd, values);
  for (const QString& value : values) {
    const QString key = value.trimmed();
    if (!key.isEmpty()) AValueList.emplace(key, 0);
  }
}

void TVDOBASDatabase::ReadFieldValuesDic(const QString& APrefixTableName, const QString& AFldName,
                                         const QString& ACondition,
                                         std::map<QString, quint8>& AValueList) {
  VDO_CheckName(AFldName);
  ReadFieldValuesDic(Select(APrefixTableName, true, AFldName, ACondition, AFldName), AValueList);
}

qint32 TVDOBASDatabase::GetFieldValue(const QString& APrefixTableName, const QString& AFldName,
                                      const QString& AWhere, QString& AFieldValue) {
  QStringList values;
  ReadFieldValues(APrefixTableName, AFldName, AWhere, values);
  if (!values.isEmpty()) AFieldValue = values.first();
  return static_cast<qint32>(values.size());
}

qint32 TVDOBASDatabase::GetRecordCount(const QString& APrefixTableName, const QString& AFieldName,
                                       const QString& ACondition) {
  CheckFieldList(AFieldName);
  QStringList values;
  ReadFieldValues(Select(APrefixTableName, false, "Count(" + AFieldName + ") AS VCNT", ACondition,
                         QString()),
                  values);
  bool ok = false;
  const qint32 count = values.isEmpty() ? 0 : values.first().toInt(&ok);
  return ok ? count : 0;
}

qint32 TVDOBASDatabase::GetRecordCountPrefix(const QString& ATableName, const QString& AFieldName,
                                             const QString& ACondition) {
  return GetRecordCount(VDO_GetPrefixTabName(ATableName), AFieldName, ACondition);
}

void TVDOBASDatabase::GetValueListUserSQL(const QString& ASQL, QStringList& AValueList) {
  if (VDO_StatementCount(ASQL) > 1)
    throw EVorlixError::CreateStr(QStringLiteral("Only one SQL statement may be run at a time."),
                                  VDOError);
  ReadFieldValues(ASQL, AValueList);
}

QString TVDOBASDatabase::GetFieldValueUserSQL(const QString& ASQL) {
  QStringList values;
  GetValueListUserSQL(ASQL, values);
  return values.isEmpty() ? QString() : values.first();
}

qint32 TVDOBASDatabase::GetFreeID(const QString& APrefixTableName, const QString& AFieldName,
                                  const QString& AExtClausel) {
  VDO_CheckName(AFieldName);
  const QString sql =
      Select(APrefixTableName, false, "MAX(" + AFieldName + ") AS VCNT", AExtClausel, QString());
  // Inside a transaction the id is taken under a lock that holds off other
  // writers of the table until the caller's rows are written.
  if (InTransaction() && ProviderType() == ProviderType_PostGre)
    VDO_ExecuteSQL("LOCK TABLE " + VDO_GetSchemaTabName(APrefixTableName) +
                   " IN SHARE ROW EXCLUSIVE MODE");
  const QVariant value = VDO_SelectScalar(sql);
  return value.isNull() ? 1 : value.toInt() + 1;
}

qint32 TVDOBASDatabase::UseFreeID(const QString& APrefixTableName, const QString& AFieldName,
                                  const QString& AExtClausel,
                                  const std::function<void(qint32)>& AUse) {
  const bool ownTransaction = !InTransaction();
  if (ownTransaction) VDO_BeginTransaction();
  try {
    const qint32 id = GetFreeID(APrefixTableName, AFieldName, AExtClausel);
    if (AUse) AUse(id);
    if (ownTransaction) VDO_CommitTransaction();
    return id;
  } catch (...) {
    if (ownTransaction && InTransaction()) VDO_RollbackTransaction();
    throw;
  }
}

// --- Record writes ------------------------------------------------------------------------

void TVDOBASDatabase::InsertTableData(const QString& APrefixTableName,
                                      const TVClass_Table& ASourceTable, bool AWithFieldList) {
  VDO_CheckName(APrefixTableName);
  const TVClass_FieldDefs& fields = *ASourceTable.GetFieldDefs();
  QStringList names;
  QStringList params;
  for (qint32 i = 0; i < fields.Count(); ++i) {
    VDO_CheckName(fields.GetFieldName(i));
    names << fields.GetFieldName(i);
    params << Param(i);
  }
  TVDO_DF_ExecuteCommandSet set;
  TVDO_DF_ExecuteCommand* command = set.Add();
  QString first = "INSERT INTO " + VDO_GetSchemaTabName(APrefixTableName);
  if (AWithFieldList) first += " (" + names.join(u',') + ")";
  command->SQLCmd = first + LineBreak + " VALUES (" + params.join(u',') + ")" + LineBreak;
  fields.AssignToDFTabDef(command->TabDef);
  ASourceTable.GetTableData()->AssignDataToVDO(command->DataRecords);
  VDO_ExecuteCommandSet(set);
}

void TVDOBASDatabase::IDCMD_RecordActionSQL(TExeCmdAction ACmdAction,
                                            TVDO_DF_ExecuteCommand& AExecuteCommand,
                                            const QString& APrefixTableName,
                                            const QString& AIdFieldName,
                                            const TVClass_FieldDefs& AFieldDefs,
                                            qint32 AFromFieldIndex, qint32 AToFieldIndex) const {
  VDO_CheckName(APrefixTableName);
  const QString table = VDO_GetSchemaTabName(APrefixTableName);
  const qint32 from = AFromFieldIndex == -1 ? 0 : AFromFieldIndex;
  const qint32 to = AToFieldIndex == -1 ? AFieldDefs.Count() - 1 : AToFieldIndex;
  const auto idPosition = [&]() {
    VDO_CheckName(AIdFieldName);
    const qint32 position = AFieldDefs.FindFieldIndex(AIdFieldName);
    if (position < 0)
      throw EVorlixError::CreateStr(
          QStringLiteral("The key field %1 is not a field of the table %2.").arg(AIdFieldName, table),
          VDOError);
    return position;
  };
  QStringList lines;
  switch (ACmdAction) {
  case tecmd_update: {
    QStringList assignments;
    for (qint32 i = from; i <= to; ++i) {
      const TVClass_FieldDef* field = AFieldDefs.Field(i);
      if (field->GetFieldTypeType() == vorlft_Blob) continue;
      if (field->Field_Name().compare(AIdFieldName, Qt::CaseInsensitive) == 0) continue;
      VDO_CheckName(field->Field_Name());
      assignments << field->Field_Name() + " = " + Param(AFieldDefs.FindFieldIndex(field->Field_Name()));
    }
    lines << "UPDATE " + table + " " + " SET " + assignments.join(u',');
    lines << " WHERE " + AIdFieldName + " = " + Param(idPosition());
    break;
  }
  case tecmd_delete:
    lines << "DELETE FROM " + table + " " + " WHERE " + " " + AIdFieldName + " = " + Param(idPosition());
    break;
  case tecmd_insert: {
    QStringList names;
    QStringList params;
    for (qint32 i = from; i <= to; ++i) {
      const TVClass_FieldDef* field = AFieldDefs.Field(i);
      if (field->GetFieldTypeType() == vorlft_Blob) continue;
      VDO_CheckName(field->Field_Name());
      names << field->Field_Name();
      params << Param(i);
    }
    lines << "INSERT INTO " + table + " (" + names.join(u',') + ")";
    lines << " VALUES (" + params.join(u',') + ")";
    break;
  }
  case tecmd_select:
    break;
  }
  AExecuteCommand.SQLCmd.clear();
  for (const QString& line : lines)
    AExecuteCommand.SQLCmd += line + LineBreak;
}

namespace {

void AddRecordCopy(TVDO_DF_ExecuteCommand& ACommand, const TVClass_Record* ARecord) {
  if (!ARecord) return;
  ARecord->AssignToDFRecord(*ACommand.AppendRecord());
}

} // namespace

TVDO_DF_ExecuteCommand* TVDOBASDatabase::IDCMD_RecordActionCommand(
    TExeCmdAction ACmdAction, const TVClass_Record* ARecord,
    TVDO_DF_ExecuteCommandSet& AExecuteCommandSet, const QString& APrefixTableName,
    const QString& AIdFieldName, const TVClass_FieldDefs& AFieldDefs, qint32 AToFieldIndex,
    bool ASplitUpdate) const {
  const qint32 last = AToFieldIndex == -1 ? AFieldDefs.Count() - 1 : AToFieldIndex;
  const auto make = [&](qint32 AFrom, qint32 ATo) {
    TVDO_DF_ExecuteCommand* command = AExecuteCommandSet.Add();
    IDCMD_RecordActionSQL(ACmdAction, *command, APrefixTableName, AIdFieldName, AFieldDefs, AFrom, ATo);
    AFieldDefs.AssignToDFTabDef(command->TabDef);
    AddRecordCopy(*command, ARecord);
    return command;
  };
  if (ASplitUpdate && ACmdAction == tecmd_update && last > 127) {
    make(0, 127);
    return make(128, last);
  }
  return make(0, last);
}

void TVDOBASDatabase::IDCMD_RecordActionExecute(TExeCmdAction ACmdAction,
                                                const TVClass_Record* ARecord,
                                                const QString& APrefixTableName,
                                                const QString& AIdFieldName,
                                                const TVClass_FieldDefs& AFieldDefs,
                                                qint32 AToFieldIndex, bool ASplitUpdate) {
  TVDO_DF_ExecuteCommandSet set;
  IDCMD_RecordActionCommand(ACmdAction, ARecord, set, APrefixTableName, AIdFieldName, AFieldDefs,
                            AToFieldIndex, ASplitUpdate);
  VDO_ExecuteCommandSet(set);
}

void TVDOBASDatabase::IDCMD_RecordActionExecuteLocTable(TExeCmdAction, const TVClass_Record* ARecord,
                                                        const QString& APrefixTableName,
                                                        const QString& AIdFieldName,
                                                        const TVClass_FieldDefs& AFieldDefs,
                                                        qint32, bool) {
  TVDO_DF_ExecuteCommandSet set;
  TVDO_DF_ExecuteCommand* command = IDCMD_RecordActionCommand(
      tecmd_update, ARecord, set, APrefixTableName, AIdFieldName, AFieldDefs, -1, false);
  // The keys are bound like every other value: each condition names the
  // parameter of its own field, which the record already fills.
  for (const char* key : {"LOCID", "RECID", "INVID", "SNDID"}) {
    const qint32 position = AFieldDefs.FindFieldIndex(QLatin1String(key));
    if (position < 0) continue;
    command->SQLCmd += " AND " + QLatin1String(key) + " = " + Param(position);
  }
  VDO_ExecuteCommandSet(set);
}

void TVDOBASDatabase::DeleteTableData(const QString& APrefixTableName, const QString& AClausel) {
  VDO_CheckName(APrefixTableName);
  TVDO_DF_ExecuteCommandSet set;
  TVDO_DF_ExecuteCommand* command = set.Add();
  command->SQLCmd = "DELETE FROM " + VDO_GetSchemaTabName(APrefixTableName);
  if (!AClausel.isEmpty()) command->SQLCmd += " " + QStringLiteral(" WHERE ") + AClausel;
  VDO_ExecuteCommandSet(set);
}

void TVDOBASDatabase::DeleteTableData4ECS(const QString& APrefixTableName, const QString& AClausel,
                                          TVDO_DF_ExecuteCommandSet& AExecuteCommandSet) const {
  VDO_CheckName(APrefixTableName);
  TVDO_DF_ExecuteCommand* command = AExecuteCommandSet.Add();
  command->SQLCmd = "DELETE FROM " + VDO_GetSchemaTabName(APrefixTableName) + " WHERE " + AClausel;
}

void TVDOBASDatabase::ExecuteSQL(const QString& ASQL) {
  if (VDO_StatementCount(ASQL) > 1)
    throw EVorlixError::CreateStr(QStringLiteral("Only one SQL statement may be run at a time."),
                                  VDOError);
  TVDO_DF_ExecuteCommandSet set;
  set.Add()->SQLCmd = ASQL;
  VDO_ExecuteCommandSet(set);
}
