// The SQL and DDL access layer over one database connection (QtSql): the
// connection entry, opening with login and closing, the product behind the
// connection, and the small services every SQL of the program rests on:
// qualified table names, simple SELECT texts, literals in the product's
// dialect, existence tests, free ids, blobs, scalar queries, transactions,
// index lists and the translation of database errors.
//
// SQLite (QSQLITE) and PostgreSQL (QPSQL) open; the other products are
// served as SQL text only. Values always go into bound parameters.
#pragma once

#include "database/TV_DatabaseSettings.h"
#include "database/VDO_CORE_Commands.h"
#include "database/VDO_Logger.h"
#include "util/Ext_Str_Numbers.h"

#include <exception>
#include <memory>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class IVorlixFieldDefs;
class QIODevice;
class QSqlDatabase;
class QSqlError;
class QSqlQuery;

class TVDODatabase {
public:
  TVDODatabase(TVDO_DataBaseType ADatabaseType, const QString& ADatabaseName);
  virtual ~TVDODatabase();
  TVDODatabase(const TVDODatabase&) = delete;
  TVDODatabase& operator=(const TVDODatabase&) = delete;

  // The folder of the ".CON" files of system connections (with or without a
  // trailing delimiter): the one set here, else the configuration folder of the
  // running program; empty: none are loaded.
  static void SetConfigFolder(const QString& AFolder);
  static QString ConfigFolder();

  // --- Configuration
  void VDO_AssignDatabase(TVDO_DataBaseType ADatabaseType, const QString& AName);
  bool VDO_GetIniParams(const QString& ADatabaseName, bool APriorityDDLOnly);
  void VDO_BuildFinalConnectionString(const QString& AOptionalConnectionString);
  TVDO_ProviderType GetProviderType() const;
  bool VDO_IsFileDataBase(const QString& AVorlixIniFileName = QString());
  // The provider of the connection string and its date literal format; run
  // on every opening, and by callers that only build SQL text.
  void VDO_InitProviderSettings();
  bool ObjectTypeAllowed(const QString& ADescriptor) const;
  qint32 ValidDatabaseConfig();
  qint32 ClosedImageIndex();
  QString VOMHint();
  void VDO_GetConfigParams(QStringList& AList) const;

  // --- Opening and closing
  void VDO_OpenConfigDataBase(bool ASkipLogin);
  void VDO_OpenMSAccessDataBase(const QString& AFileName);
  void VDO_OpenConnection(const QString& AConnectionString, const QString& AConfigFileName,
                          bool ASkipLogin);
  virtual void VDO_CloseDataBase();

  // --- Properties
  bool IsOpen() const { return FIsOpen; }
  TVDO_DataBaseType VorlixDBType() const { return FDatabaseSettings->DatabaseType(); }
  void SetVorlixDBType(TVDO_DataBaseType AValue) { FDatabaseSettings->SetDatabaseType(AValue); }
  QString VDODatabaseName() const { return FDatabaseName; }
  void SetVDODatabaseName(const QString& AValue) { FDatabaseName = AValue; }
  QString DBOwner() const;
  QString SysQueryOwner() const;
  QString ProjectListDataSource() const { return FDatabaseSettings->ProjectListDataSource; }
  void SetProjectListDataSource(const QString& AValue) {
    FDatabaseSettings->ProjectListDataSource = AValue;
  }
  static QString WOHTProjectManagerName() { return QStringLiteral("VORLIX_WOHT_PRJ"); }
  bool WOHTProjectManager() const;
  qint32 StatusFlag() const { return FDatabaseSettings->StatusFlag; }
  void SetStatusFlag(qint32 AValue) { FDatabaseSettings->StatusFlag = AValue; }
  static QString SingleJoker() { return QStringLiteral("_"); }
  static QString MultiJoker() { return QStringLiteral("%"); }
  QString ParamDateFormat() const { return FDatabaseSettings->ParamDateFormat; }
  QString LocLoadProc() const { return FDatabaseSettings->LocLoadProc; }
  QString LocEditProc() const { return FDatabaseSettings->LocEditProc; }
  QString AllowedObjectTypes() const { return FDatabaseSettings->AllowedObjectTypes; }
  qint32 AutoOpenMethodID() const { return FDatabaseSettings->AutoOpenMethodID; }
  QString DBConfigFile() const { return FDatabaseSettings->DBConfigFile; }
  bool UniqueLocationID() const;
  void SetUniqueLocationID(bool AValue);
  QString ProjectAliasFormat() const;
  QString ProjectAliasDesc() const;
  bool ProjectCreateProcHOQA_WFM() const;
  qint32 OpenImageIndex() const { return FDatabaseSettings->UserRegistry ? 237 : 567; }
  QString DesktopDBFileName() const;
  const QStringList& ConfigParams() const { return FDatabaseSettings->ConfigParams(); }
  QString DatabaseConnectionString() const { return FDatabaseSettings->ConnectionString(); }
  QString DatabaseConnectionParam() const;
  bool ConnectReadOnly() const;
  TVDO_ProviderType ProviderType() const { return FProviderType; }
  bool SupportArrayDML() const;
  bool ShowVDOCursor() const { return FShowVDOCursor; }
  void SetShowVDOCursor(bool AValue) { FShowVDOCursor = AValue; }
  TVDODatabaseLogger& Logger() { return FLogger; }
  TVClass_DatabaseSettings* DatabaseSettings() const { return FDatabaseSettings.get(); }
  // The driver connection, valid only while open.
  QSqlDatabase NativeConnection() const;

  // --- SQL text services
  static QString VDO_GetPrefixTabName(const QString& ATabName) { return "VORLIX_" + ATabName; }
  QString VDO_GetSchemaTabName(const QString& ATabName) const { return DBOwner() + ATabName; }
  QString VDO_GetSchemaPrefixTabName(const QString& ATabName) const {
    return DBOwner() + "VORLIX_" + ATabName;
  }
  QString VDO_GetObjOwner() const;
  static QString VDO_GenSelFrom(const QString& AFieldList) {
    return "SELECT " + AFieldList + " FROM ";
  }
  QString VDO_CreateSimpleSelect(const QString& ATabName, bool ADistinct, const QString& AFieldList,
                                 const QString& AClausel, const QString& AOrderBy,
                                 QString& AParamSQL) const;
  static QString VDO_SQL_CombineOrClausels(const QStringList& AClausels);
  static QString VDO_SingleJoker(qint32 ALen) { return QString(ALen > 0 ? ALen : 0, u'_'); }
  static bool VDO_StringContainsWildCard(const QString& S) {
    return S.contains(u'_') || S.contains(u'%');
  }
  QString VDO_ReformatVorlixDateString(const QString& S) const;
  QString VDO_ReformatVorlixDateTimeString(const QString& S) const;
  // Literals for values that cannot be bound (statement texts of stored
  // queries); a number that is not one is refused.
  QString VDO_FormatSQLParameter(const QString& S, TVorlixFieldType AFieldType) const;
  // Portal conditions: numbers and dates become checked literals; every other
  // value is appended to ABindValues and AFinalCondition is its parameter
  // (":P" + its position), so that no outside text becomes SQL.
  QString VDO_FormatPortalParameter(const QString& S, TVorlixFieldType AFieldType,
                                    QString& AFinalCondition, QVariantList& ABindValues) const;

  // --- Database services (open connections)
  bool VDO_TableExists(const QString& ATabName);
  bool VDO_FieldExists(const QString& ATabName, const QString& AFieldName);
  qint32 VDO_GetFreeID(const QString& ASQLStatement, const QVariantList& AParams = {});
  QVariant VDO_FDC_ExecuteScalar(const QString& ASQL, const QVariantList& AParams = {});
  // The first field of the first row, raw bytes, into AStream (positioned at
  // 0 afterwards); false when there is no row.
  bool VDO_GetBlobData(const QString& ASQLCmd, QIODevice& AStream,
                       const QVariantList& AParams = {});
  // UPDATE of one blob field of the rows whose key fields equal the values.
  void VDO_PutBlobData(const QString& ATabName, const QString& AFldName,
                       const QStringList& AKeyFields, const QVariantList& AKeyValues,
                       QIODevice& AStream);
  void VDO_BeginTransaction();
  void VDO_CommitTransaction();
  void VDO_RollbackTransaction();
  bool InTransaction() const { return FInTransaction; }
  void VDO_TableGetIndexList(const QString& ATabName, QStringList& AList);
  void VDO_TableDropAllIndex(const QString& ATabName);
  // The indexes of a table that a statement made (not those of constraints),
  // with their columns and the statement that makes them again.
  struct TIndexDef {
    QString Name;
    QStringList Columns;
    QString CreateSQL;
  };
  QList<TIndexDef> VDO_TableGetIndexDefs(const QString& ATabName);
  // The DROP INDEX statements for the indexes of a table, per product.
  QStringList VDO_DropIndexStatements(const QString& ATabName, const QStringList& AIndexes) const;
  // Runs one statement with bound values; failures raise VDO_RaiseDatabaseError.
  void VDO_ExecuteSQL(const QString& ASQL, const QVariantList& AParams = {});

  // --- Command sets (reads into table objects, parameterised writes, DDL)
  void VDO_ReadCommandSet2(TVDO_DF_ReadCommandSet2& AReadCommandSet);
  // Runs in a transaction of its own unless the caller has one open.
  void VDO_ExecuteCommandSet(TVDO_DF_ExecuteCommandSet& AExecuteCommandSet);
  // AList holds the column names for tddl_DropFields.
  void VDO_DDLCommandSet(TVDO_DF_DDLCommandSet& ADDLCommandSet, const QStringList& AList = {});
  void VDOCreateIndexTable(const TVDO_DF_TabDef& ATabDef, const QString& ATableName,
                           const QStringList& ACombList);
  QString VDO_DDLFieldType(const TVDO_DF_FldEntry& AEntry) const;
  QString VDO_CheckSelect(const QString& ATableName, const TVDO_DF_TabDef& ATabDef) const;
  // The statements that drop the columns: PostgreSQL one clause per column,
  // SQLite one statement per column, others the column list after the template.
  QStringList VDO_DropFieldsStatements(const QString& ATableName, const QStringList& AFields) const;
  // The first value of the first row of a statement of the program (its text
  // literals bound); null without a row.
  QVariant VDO_SelectScalar(const QString& ASQL);
  // A statement of the program run as VDO_SelectScalar runs it, positioned
  // before its first row.
  QSqlQuery VDO_OpenQuery(const QString& ASQL);
  // A statement written by a user or a configuration: refused unless it is
  // one statement; its text literals are sent as bound values.
  void VDO_ExecuteUserSQL(const QString& ASQL);
  // Table, column and index names from data or settings: [A-Z][A-Z0-9_]*
  // (letter case ignored), anything else raises.
  static bool VDO_IsValidName(const QString& AName);
  static void VDO_CheckName(const QString& AName);
  // The number of statements in a text (a trailing ";" starts none).
  static qint32 VDO_StatementCount(const QString& ASQL);

  // --- Errors
  [[noreturn]] void VDO_RaiseDatabaseError(const QSqlError& AError, const QString& AMessage) const;
  void VDO_HandleDDLError(const QSqlError& AError, const QString& AMessage) const;

  // Identifiers that come from data or settings: letters, digits, "_" and
  // "$", not starting with a digit; "." separates a schema.
  static bool IsValidIdentifier(const QString& AName);
  static void CheckIdentifier(const QString& AName);

private:
  void OpenDataBase(const QString& AOptionalConnectionString, bool ASkipLogin);
  void Connect();
  void LoginAndConnect(bool AUserNameEditable);
  void FreeConnection();
  // The executed query with the values bound as :P0, :P1 ... (the first as
  // binary data when asked); a failure raises VDO_RaiseDatabaseError.
  QSqlQuery Executed(const QString& ASQL, const QVariantList& AParams,
                     bool ABinaryFirst = false) const;
  void CheckFireDAC(const char* ACode) const;
  // Command-set steps.
  void VDO_RunReadCommand(TVDO_DF_ReadCommand2& ACommand);
  void VDO_RunExecuteCommand(TVDO_DF_ExecuteCommand& ACommand, qint32& ARecordNumber);
  void VDO_RunDDLCommand(TVDO_DF_DDLCommand& ACommand, const QStringList& AList);
  void VDO_CheckTable(TVDO_DF_DDLCommand& ACommand);
  void VDO_AddExtendedFields(TVDO_DF_DDLCommand& ACommand);
  void VDO_CreateTable(TVDO_DF_DDLCommand& ACommand);
  void VDO_DropTable(const TVDO_DF_DDLCommand& ACommand);
  void VDO_DropFields(const TVDO_DF_DDLCommand& ACommand, const QStringList& AList);
  void VDO_AddField(const TVDO_DF_DDLCommand& ACommand);
  void VDO_ModifyField(const TVDO_DF_DDLCommand& ACommand);
  void VDO_RunDDLStatement(const QString& ASQL);
  // A statement of the program: text literals become bound values, ":Pn" take
  // AParams (index n); a failure raises VDO_RaiseDatabaseError.
  QSqlQuery PreparedQuery(const QString& ASQL) const;
  // Runs a query of PreparedQuery: prepared, or ASQL as it is.
  bool ExecPrepared(QSqlQuery& AQuery, const QString& ASQL) const;
  void CheckOpen(const char* ACode) const;

  std::unique_ptr<TVClass_DatabaseSettings> FDatabaseSettings;
  QString FDatabaseName;
  TVDO_ProviderType FProviderType = ProviderType_Unknown;
  bool FIsOpen = false;
  bool FShowVDOCursor = true;
  bool FInTransaction = false;
  // Name of the driver connection; empty while there is none.
  QString FConnectionName;
  TVDODatabaseLogger FLogger;
};

// Provider traits.
QString ProviderDisplayName(TVDO_ProviderType AProvider);
TVDO_ProviderType ProviderOfDriverID(const QString& ADriverID);

// "DriverID=MSAcc;Database=<file>" for ".MDB" and ".ACCDB" files, else empty.
QString VDO_BuildMSAccessConnectionString(const QString& AFileName);

// The program-wide SQL trace switch of the main window.
void VDO_StartLog();
void VDO_StopLog(const QString& AFileName);
void VDO_LogException(std::exception_ptr E);
