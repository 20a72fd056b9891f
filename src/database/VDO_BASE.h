// The table SQL builder: turns the program's table objects, field lists and
// records into conditions, SELECT texts, read commands, DDL commands and
// parameterised record writes of the access layer, and back.
#pragma once

#include "database/VDO_CORE.h"

#include <functional>
#include <map>
#include <QString>
#include <QStringList>

class TVClass_FieldDef;
class TVClass_FieldDefs;
class TVClass_Record;
class TVClass_Table;

class TVDOBASDatabase : public TVDODatabase {
public:
  using TVDODatabase::TVDODatabase;

  // --- Conditions (text literals; the access layer sends them as bound values)
  static QString SQL_GetProjectIDCondition(const QString& AProjectID);
  static QString SQL_GetObjectIDCondition(const QString& AProjectID, qint32 AObjectID);
  static QString SQL_GetINVIDJoker(const QString& AProjectID, qint32 AObjectID);
  // A text as SQL text literal (the access layer sends it as a bound value).
  static QString SQL_TextLiteral(const QString& AText);

  // --- Table structure and DDL
  bool TableInDBExists(const QString& ATabName);
  void CreateTableInDB(TVClass_FieldDefs& ATabDef, const QString& APrefixTableName);
  bool CreateTestTableInDB(TVClass_FieldDefs& AFieldDefs, const QString& ATabName,
                           bool AAlwaysRaiseException);
  void CheckTableInDB(const QString& APrefixTableName, TDDLAction ADDLAction,
                      TVClass_FieldDefs& ATabDef, TCheckTableOptions ACheckTableOptions,
                      const QString& ACombinationIndexDefs);
  void CheckDatabaseTablePrefix(const QString& ANOTPrefixTableName, TDDLAction ADDLAction,
                                TVClass_FieldDefs& ATabDef, TCheckTableOptions ACheckTableOptions,
                                const QString& ACombinationIndexDefs);
  void DropTableInDB(const QString& APrefixTableName);
  void GetTableNames_AccessOnly(QStringList& AList);
  TVDO_DF_DDLCommand* AddDDLCommand(TVDO_DF_DDLCommandSet& ADDLCommandSet, TDDLAction ADDLAction,
                                    const QString& ANOTPrefixTableName,
                                    const TVClass_FieldDefs& ATableStructure,
                                    TCheckTableOptions ACommandOptions,
                                    const TVClass_FieldDefs* AExtTableStructure,
                                    const QString& ACombinationIndexDefs);
  void CreateTabStructureFromTable(const QString& APrefixTableName, TVClass_FieldDefs& ATabStructure,
                                   TReadTableContentOptions AReadTableContentOptions);
  void AlterTableAddField(const QString& APrefixTableName, const TVClass_FieldDefs& AFields,
                          const QString& ANewField);
  void AlterTableAddField(const QString& APrefixTableName, const TVClass_FieldDef& AFieldDef);
  void AlterTableModifyField(const QString& APrefixTableName, const TVClass_FieldDef& AField);
  void AlterTableDropField(const QString& APrefixTableName, const QString& ADropField);
  void AlterTableDropFields(const QString& ATableName, const TVClass_FieldDefs& ADropFields);

  // --- Reads (the number of rows read)
  qint32 ReadTableContent(const QString& ASQLCmd, TVClass_Table& ADestTable, qint32 ARecIDField,
                          qint32 AReadColumns, TReadTableContentOptions AOptions);
  qint32 ReadTableContentRecID(const QString& ASQLCmd, TVClass_Table& ADestTable,
                               qint32 ARecIDField, TReadTableContentOptions AOptions);
  qint32 ReadTableContent(const QString& ASQLCmd, TVClass_Table& ADestTable, qint32 AReadColumns,
                          TReadTableContentOptions AOptions);
  qint32 ReadTableContent(const QString& ASQLCmd, TVClass_Table& ADestTable,
                          TReadTableContentOptions AOptions);
  qint32 ReadFullTableContent(const QString& APrefixTableName, TVClass_Table& ADestTable,
                              TReadTableContentOptions AOptions, const QString& AWhere = {});
  qint32 ReadUnstructuredTableData(const QString& APrefixTableName, const QString& AFields,
                                   const QString& AWhere, const QString& AOrderBy, bool ADistinct,
                                   TVClass_Table& ADestTable, TReadTableContentOptions AOptions);
  qint32 ReadUnstructuredTableData(const QString& ASQL, TVClass_Table& ADestTable,
                                   TReadTableContentOptions AOptions);
  bool HasContent(const QString& ASQL, TReadTableContentOptions AOptions);
  void ReadFieldValues(const QString& ASQLCmd, QStringList& AValueList);
  void ReadFieldValues(const QString& APrefixTableName, const QString& AFldName,
                       const QString& ACondition, QStringList& AValueList);
  void ReadFieldValuesDic(const QString& ASQLCmd, std::map<QString, quint8>& AValueList);
  void ReadFieldValuesDic(const QString& APrefixTableName, const QString& AFldName,
                          const QString& ACondition, std::map<QString, quint8>& AValueList);
  qint32 GetFieldValue(const QString& APrefixTableName, const QString& AFldName,
                       const QString& AWhere, QString& AFieldValue);
  qint32 GetRecordCount(const QString& APrefixTableName, const QString& AFieldName,
                        const QString& ACondition);
  qint32 GetRecordCountPrefix(const QString& ATableName, const QString& AFieldName,
                              const QString& ACondition);
  // A statement of a user or configuration: one statement only.
  void GetValueListUserSQL(const QString& ASQL, QStringList& AValueList);
  QString GetFieldValueUserSQL(const QString& ASQL);
  // MAX + 1 of the field, 1 for no row. Inside a transaction the table is
  // locked against other writers (PostgreSQL) until that transaction ends.
  qint32 GetFreeID(const QString& APrefixTableName, const QString& AFieldName,
                   const QString& AExtClausel = {});
  // Takes a free id and lets AUse write with it, in one transaction, so that
  // two users never get the same id; the id is returned.
  qint32 UseFreeID(const QString& APrefixTableName, const QString& AFieldName,
                   const QString& AExtClausel, const std::function<void(qint32)>& AUse);

  // --- Record writes
  void InsertTableData(const QString& APrefixTableName, const TVClass_Table& ASourceTable,
                       bool AWithFieldList);
  void IDCMD_RecordActionSQL(TExeCmdAction ACmdAction, TVDO_DF_ExecuteCommand& AExecuteCommand,
                             const QString& APrefixTableName, const QString& AIdFieldName,
                             const TVClass_FieldDefs& AFieldDefs, qint32 AFromFieldIndex,
                             qint32 AToFieldIndex) const;
  TVDO_DF_ExecuteCommand* IDCMD_RecordActionCommand(
      TExeCmdAction ACmdAction, const TVClass_Record* ARecord,
      TVDO_DF_ExecuteCommandSet& AExecuteCommandSet, const QString& APrefixTableName,
      const QString& AIdFieldName, const TVClass_FieldDefs& AFieldDefs, qint32 AToFieldIndex,
      bool ASplitUpdate) const;
  void IDCMD_RecordActionExecute(TExeCmdAction ACmdAction, const TVClass_Record* ARecord,
                                 const QString& APrefixTableName, const QString& AIdFieldName,
                                 const TVClass_FieldDefs& AFieldDefs, qint32 AToFieldIndex,
                                 bool ASplitUpdate);
  // An update of all fields keyed by AIdFieldName and, where the fields hold
  // them, by LOCID, RECID, INVID and SNDID (all bound).
  void IDCMD_RecordActionExecuteLocTable(TExeCmdAction ACmdAction, const TVClass_Record* ARecord,
                                         const QString& APrefixTableName,
                                         const QString& AIdFieldName,
                                         const TVClass_FieldDefs& AFieldDefs, qint32 AToFieldIndex,
                                         bool ASplitUpdate);
  void DeleteTableData(const QString& APrefixTableName, const QString& AClausel);
  void DeleteTableData4ECS(const QString& APrefixTableName, const QString& AClausel,
                           TVDO_DF_ExecuteCommandSet& AExecuteCommandSet) const;
  // One statement only.
  void ExecuteSQL(const QString& ASQL);

private:
  void RunDDL(std::unique_ptr<TVDO_DF_DDLCommand> ACommand, const QStringList& AList = {});
  QString Select(const QString& ATable, bool ADistinct, const QString& AFields,
                 const QString& AWhere, const QString& AOrderBy) const;
};
