// One database connection entry: the connection string, the kind of
// connection, the stored login, the schema that qualifies table names, the
// group in the database tree, the DDL words, the document settings, the
// user restrictions, the virtual projects and the run-time options of the
// connection's INI entry.
#pragma once

#include "core/TV_OBJ.h"

#include <memory>
#include <QStringList>

class TExtIniFile;
class TVClass_DatabaseSettingsDDL;
class TVClass_DatabaseSettingsDocuments;
class TVClass_UserRestrictions;
class TVClass_VirtualProjectManagement;
class TVDODatabase;

enum TVDO_DataBaseType : quint8 {
  Unkown_DataBase = 0,
  ADO_DataBase = 1,
  FDC_DataBase = 2,
};

enum TVDO_ProviderType : quint8 {
  ProviderType_Unknown = 0,
  ProviderType_MSAccess = 1,
  ProviderType_MSSQLServer = 2,
  ProviderType_Oracle = 3,
  ProviderType_PostGre = 4,
  ProviderType_MySQL = 5,
  ProviderType_SQLite = 6,
  ProviderType_Firebird = 7,
};

class TVClass_DatabaseSettings : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DatabaseSettings, TV_Vorlix)
public:
  // Stored with the program-data folder as its macro; read expanded.
  QString ConnectionString() const { return GetPVPathString(1); }
  // Braces are removed before the text is stored.
  void SetConnectionString(const QString& AValue);
  // ADO texts are converted, FireDAC texts stored as they are, other kinds
  // leave the string; the kind becomes FDC_DataBase in every case.
  void SetConnectionString(TVDO_DataBaseType AConfiguredType, const QString& AText);
  TVDO_DataBaseType DatabaseType() const { return static_cast<TVDO_DataBaseType>(GetPVByte(2)); }
  void SetDatabaseType(TVDO_DataBaseType AValue) { SetPVByte(2, AValue); }
  TVClass_DatabaseSettingsDocuments* DocumentSettings() const;
  bool AutoOpen() const { return GetPVBoolean(4); }
  void SetAutoOpen(bool AValue) { SetPVBoolean(4, AValue); }
  bool HideLocationTypes() const { return GetPVBoolean(5); }
  bool HideEmptyLocationTypes() const { return GetPVBoolean(6); }
  bool HideMesPointTypes() const { return GetPVBoolean(7); }
  bool HideEmptyMesPointTypes() const { return GetPVBoolean(8); }
  bool HideDBSysQueries() const { return GetPVBoolean(9); }
  bool UseStoredPassword() const { return GetPVBoolean(10); }
  void SetUseStoredPassword(bool AValue) { SetPVBoolean(10, AValue); }
  // Empty unless UseStoredPassword; writing always stores.
  QString UserName() const;
  void SetUserName(const QString& AValue) { SetPVString(11, AValue); }
  // Empty unless UseStoredPassword. The stored form lives in the user's
  // secret store; the class stream keeps only a reference to it.
  QString Password() const;
  void SetPassword(const QString& AValue);
  TVClass_DatabaseSettingsDDL* DDL() const;
  // Further Name=Value lines of the INI entry, never a connection key.
  QString CompatibilityString() const;
  void SetCompatibilityString(const QString& AValue);
  TVClass_UserRestrictions* UserRestrictions() const;
  QString VOMGroup() const { return GetPVString(16); }
  void SetVOMGroup(const QString& AValue) { SetPVString(16, AValue); }
  QString Schema() const { return GetPVString(17); }
  void SetSchema(const QString& AValue) { SetPVString(17, AValue); }
  TVClass_VirtualProjectManagement* VirtualProjectManagement() const;

  QString FinalConnectionString() const { return ConnectionString(); }
  // A read view of CompatibilityString, reloaded on every call.
  const QStringList& ConfigParams() const;
  static QString SingleJoker() { return QStringLiteral("_"); }
  static QString MultiJoker() { return QStringLiteral("%"); }

  // The value of a parameter of ConnectionString (names ignoring case),
  // trimmed; empty when absent.
  QString ConnectionParam(const QString& AParamName) const;
  static QString ConnectionParamOf(const QString& AConnectionString, const QString& AParamName);
  // The FireDAC form of an ADO connection string; raises 10327 for ODBC.
  static QString BuildFDCConnectionStringFromADO(const QString& AADOText);
  // Removes every line named by a connection key.
  static QString RemoveConnectionKeys(const QString& AText);
  void ReadFromConfigFile(const TExtIniFile& AIniFile, const QString& ASectionName,
                          bool APriorityDDLOnly);

  // Run-time members.
  bool UserRegistry = false;
  QString DisplayName;
  QString DBConfigFile;
  QString ParamDateFormat = QStringLiteral("#mm/dd/yyyy#");
  QString SysQueryOwner = QStringLiteral("SYSTEM");
  bool ObjOwnerWSLogin = false;
  QString ProjectListDataSource;
  qint32 StatusFlag = 0;
  qint32 AutoOpenMethodID = 0;
  QString AllowedObjectTypes;
  QString LoginProc;
  QString LocLoadProc;
  QString LocEditProc;
  TVDODatabase* VDODatabasePointer() const { return FVDODatabasePointer; }
  void SetVDODatabasePointer(TVDODatabase* AValue) { FVDODatabasePointer = AValue; }

  QString GetUserClassName() const override;
  void GetJSONExportPropertyNames(QStringList& AList) const override;
  void GetPublicProperties(TVorlixPublicProperties& AList) const override;
  void BeforeTVStore() override;

protected:
  void AssignRuntime(const TV_Vorlix* ASource) override;
  void InitHelp() override { SetHelpClassID(11212); }

private:
  TVDODatabase* FVDODatabasePointer = nullptr;
  mutable QStringList FConfigParams;
};

