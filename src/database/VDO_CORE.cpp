#include "database/VDO_CORE.h"

#include "config/VorlixConfig.h"
#include "config/VorlixRootMacro.h"
#include "core/VorlixStringTables.h"
#include "database/TV_DatabaseSettingsDDL.h"
#include "ui/VorlixUIHandler.h"
#include "util/Ext_Str_Text.h"
#include "util/V3_TC.h"
#include "util/VorlixError.h"
#include "util/VorlixIniFile.h"
#include "util/VorlixIOUtils.h"
#include "util/VorlixRegistry.h"

#include <atomic>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QString GConfigFolder;

constexpr auto VDOError = TVorlixErrorCategorie::EC_VDO_Error;

struct TProviderTraits {
  TVDO_ProviderType Provider;
  const char* DriverID;
  const char* DisplayName;
  bool FileDatabase;
  const char* DateFormat; // nullptr: unchanged on opening
  bool ArrayDML;
};

const TProviderTraits ProviderTraits[] = {
    {ProviderType_Unknown, "", "Unknown", false, nullptr, false},
    {ProviderType_MSAccess, "MSAcc", "Microsoft Access", true, nullptr, false},
    {ProviderType_MSSQLServer, "MSSQL", "Microsoft SQL-Server", false, "'YYYY-MM-DD'", false},
    {ProviderType_Oracle, "Ora", "Oracle Server", false, "'dd-mmm-yyyy'", true},
    {ProviderType_PostGre, "PG", "PostgreSQL", false, "'YYYY-MM-DD'", false},
    {ProviderType_MySQL, "MySQL", "MySQL Server", false, "'YYYY-MM-DD'", true},
    {ProviderType_SQLite, "SQLite", "SQLite", true, "'YYYY-MM-DD'", true},
    {ProviderType_Firebird, "FB", "Firebird", false, "'dd.mm.yyyy'", true},
};

const TProviderTraits& Traits(TVDO_ProviderType AProvider) {
  return ProviderTraits[AProvider <= ProviderType_Firebird ? AProvider : 0];
}

QString SqlLiteral(const QString& AText) {
  return u'\'' + QString(AText).replace(QStringLiteral("'"), QStringLiteral("''")) + u'\'';
}

// A number text with "." as decimal separator, or an error for anything else.
QString CheckedNumber(const QString& S) {
  const QString text = TrimBlanks(S).replace(u',', u'.');
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok || !std::isfinite(value))
    throw EVorlixError::CreateStr(QStringLiteral("'%1' is not a number.").arg(S), VDOError);
  return text;
}

std::atomic<quint64> GConnectionCounter{0};

// A date or date-time in any of the forms the program reads; a text that is
// none of them is refused rather than turned into an empty condition.
double PortalDateValue(const QString& S) {
  bool ok = false;
  double value = TryISO8601ToDate(S, ok);
  if (!ok) value = TextToDateTimeOrdered(S);
  if (!ok && value == 0) value = TextToDateDMY(S);
  if (!ok && value == 0)
    throw EVorlixError::CreateStr(QStringLiteral("'%1' is not a date.").arg(S), VDOError);
  return value;
}

} // namespace

// ---------------------------------------------------------------------------
// Provider traits

QString ProviderDisplayName(TVDO_ProviderType AProvider) {
  return QLatin1String(Traits(AProvider).DisplayName);
}

TVDO_ProviderType ProviderOfDriverID(const QString& ADriverID) {
  for (const TProviderTraits& t : ProviderTraits)
    if (t.Provider != ProviderType_Unknown &&
        ADriverID.compare(QLatin1String(t.DriverID), Qt::CaseInsensitive) == 0)
      return t.Provider;
  return ProviderType_Unknown;
}

QString VDO_BuildMSAccessConnectionString(const QString& AFileName) {
  const QString ext = QFileInfo(AFileName).suffix();
  if (ext.compare(QLatin1String("MDB"), Qt::CaseInsensitive) != 0 &&
      ext.compare(QLatin1String("ACCDB"), Qt::CaseInsensitive) != 0)
    return QString();
  return QStringLiteral("DriverID=MSAcc;Database=%1").arg(AFileName);
}

void VDO_StartLog() {
  VDOCreateGlobalLogger().Start();
}

void VDO_StopLog(const QString& AFileName) {
  if (!VDOGlobalLogger()) return;
  VDOGlobalLogger()->Stop(AFileName);
  VDOFreeGlobalLogger();
}

void VDO_LogException(std::exception_ptr E) {
  if (VDOGlobalLogger()) VDOGlobalLogger()->AddLogException(E);
}

// ---------------------------------------------------------------------------
// Construction and configuration

TVDODatabase::TVDODatabase(TVDO_DataBaseType ADatabaseType, const QString& ADatabaseName)
    : FDatabaseSettings(TV_Vorlix::CreateRoot<TVClass_DatabaseSettings>()),
      FDatabaseName(ADatabaseName) {
  // A connection entry must be storable wherever one exists.
  VDO_AssignDatabase(ADatabaseType, ADatabaseName);
}

TVDODatabase::~TVDODatabase() {
  VDO_CloseDataBase();
  FDatabaseSettings->SetVDODatabasePointer(nullptr);
}

void TVDODatabase::SetConfigFolder(const QString& AFolder) {
  GConfigFolder = AFolder;
}

QString TVDODatabase::ConfigFolder() {
  if (!GConfigFolder.isEmpty()) return GConfigFolder;
  // The configuration folder of the running program, once its configuration exists.
  const TVClass_VorlixConfig* config = VorlixConfig();
  const TVClass_VorlixConfigSystem* system = config ? config->ConfigSystem() : nullptr;
  return system ? system->ConfigFolder() : QString();
}

void TVDODatabase::VDO_AssignDatabase(TVDO_DataBaseType ADatabaseType, const QString& AName) {
  FDatabaseSettings->SetVDODatabasePointer(this);
  FDatabaseSettings->SetDatabaseType(ADatabaseType);
  const QString configFolder = ConfigFolder();
  if (!FDatabaseSettings->UserRegistry && !configFolder.isEmpty() && !AName.isEmpty()) {
    const QString fileName =
        ExpandFileNameCase(IncludeTrailingPathDelimiter(configFolder) + AName + ".CON");
    if (FileExists(fileName)) FDatabaseSettings->LoadVorlixClassFromFile(fileName, false);
  }
  FDatabaseSettings->DisplayName = AName;
}

bool TVDODatabase::VDO_GetIniParams(const QString& ADatabaseName, bool APriorityDDLOnly) {
  TVClass_DatabaseSettings& s = *FDatabaseSettings;
  if (!s.UserRegistry) return false;
  const QString key = "Database\\" + ADatabaseName;
  const QString fdc = RegReadString(QString(), key, "FireDACConnection", QString());
  if (!fdc.isEmpty()) s.SetConnectionString(FDC_DataBase, fdc);
  if (s.ConnectionString().isEmpty()) {
    const QString ado = RegReadString(QString(), key, "ADOConnection", QString());
    if (!ado.isEmpty()) s.SetConnectionString(ADO_DataBase, ado);
  }
  s.DBConfigFile = RegReadString(QString(), key, "DBConfigFile", QString());
  if (s.DBConfigFile.isEmpty() || !QFileInfo::exists(s.DBConfigFile)) return false;
  const TExtIniFile ini(s.DBConfigFile);
  s.ReadFromConfigFile(ini, QStringLiteral("Database"), APriorityDDLOnly);
  return true;
}

void TVDODatabase::VDO_BuildFinalConnectionString(const QString& AOptionalConnectionString) {
  VDO_GetIniParams(FDatabaseName, false);
  if (!AOptionalConnectionString.isEmpty())
    FDatabaseSettings->SetConnectionString(FDC_DataBase, AOptionalConnectionString);
}

TVDO_ProviderType TVDODatabase::GetProviderType() const {
  if (VorlixDBType() != FDC_DataBase) return ProviderType_Unknown;
  return ProviderOfDriverID(FDatabaseSettings->ConnectionParam("DRIVERID"));
}

bool TVDODatabase::VDO_IsFileDataBase(const QString&) {
  if (VorlixDBType() != FDC_DataBase) return false;
  if (DatabaseConnectionString().isEmpty()) VDO_GetIniParams(FDatabaseName, false);
  return Traits(GetProviderType()).FileDatabase;
}

bool TVDODatabase::ObjectTypeAllowed(const QString& ADescriptor) const {
  if (AllowedObjectTypes().isEmpty()) return true;
  for (const QString& item : AllowedObjectTypes().split(u','))
    if (item.trimmed().compare(ADescriptor, Qt::CaseInsensitive) == 0) return true;
  return false;
}

qint32 TVDODatabase::ValidDatabaseConfig() {
  if (DatabaseConnectionString().isEmpty()) VDO_GetIniParams(FDatabaseName, false);
  if (DatabaseConnectionString().isEmpty()) return 1;
  if (VDO_IsFileDataBase() && !QFileInfo::exists(DesktopDBFileName())) return 2;
  return 0;
}

qint32 TVDODatabase::ClosedImageIndex() {
  if (VorlixDBType() != FDC_DataBase) return -1;
  const bool user = FDatabaseSettings->UserRegistry;
  if (ValidDatabaseConfig() == 0) return user ? 25 : 563;
  return user ? 554 : 568;
}

QString TVDODatabase::VOMHint() {
  QString hint = DesktopDBFileName();
  const qint32 state = ValidDatabaseConfig();
  if (state == 1) hint += "\r\n" + LoadResText(3068);
  if (state == 2) hint += "\r\n" + LoadResText(1626);
  return hint;
}

void TVDODatabase::VDO_GetConfigParams(QStringList& AList) const {
  const TVClass_DatabaseSettings& s = *FDatabaseSettings;
  const TVClass_DatabaseSettingsDDL& ddl = *s.DDL();
  const auto flag = [](bool AValue) { return QString(AValue ? "1" : "0"); };
  const auto param = [&](const char* AName) {
    return ValueOfName(s.ConfigParams(), QLatin1String(AName));
  };
  AList << LoadResText(1087) + "=" + FDatabaseName;
  AList << MaskConnectionPasswords(DatabaseConnectionParam());
  AList << "DatabaseType=" + ProviderDisplayName(GetProviderType());
  AList << "SystemDataBase=" + flag(!s.UserRegistry);
  AList << "VOMGroup=" + s.VOMGroup();
  AList << "Schema=" + StrBeforeChar(s.Schema(), u'.', true);
  AList << "DDL_SMALLINT=" + ddl.DDLSMALLINT() << "DDL_INTEGER=" + ddl.DDLINTEGER()
        << "DDL_FLOAT=" + ddl.DDLFLOAT() << "DDL_VARCHAR=" + ddl.DDLVARCHAR()
        << "DDL_DATE=" + ddl.DDLDATE() << "DDL_DATETIME=" + ddl.DDLTIMESTAMP()
        << "DDL_MEMO=" + ddl.DDLMEMO() << "DDL_BLOB=" + ddl.DDLBLOB()
        << "DDL_ADDCOLUMN=" + ddl.DDLADDCOLUMN() << "DDL_ALTERCOLUMN=" + ddl.DDLALTERCOLUMN()
        << "DDL_DROPCOLUMN=" + ddl.DDLDROPCOLUMN();
  AList << "ParamDateFormat=" + s.ParamDateFormat;
  AList << QString(s.ObjOwnerWSLogin ? "ObjOwner=WORKSTATIONLOGIN" : "ObjOwner=DBLOGIN");
  AList << "ProjectListDataSource=" + s.ProjectListDataSource
        << "StatusFlag=" + QString::number(s.StatusFlag) << "AutoOpen=" + flag(s.AutoOpen())
        << "AutoOpenMethodID=" + QString::number(s.AutoOpenMethodID);
  AList << "HideLocationTypes=" + flag(s.HideLocationTypes())
        << "HideEmptyLocationTypes=" + flag(s.HideEmptyLocationTypes())
        << "HideMesPointTypes=" + flag(s.HideMesPointTypes())
        << "HideEmptyMesPointTypes=" + flag(s.HideEmptyMesPointTypes())
        << "HideDBSysQueries=" + flag(s.HideDBSysQueries());
  AList << "AllowedObjectTypes=" + s.AllowedObjectTypes;
  AList << "ProjectCreateProc=" + param("ProjectCreateProc")
        << "ProjectAliasFormat=" + param("ProjectAliasFormat")
        << "ProjectAliasDesc=" + param("ProjectAliasDesc");
  AList << "LoginProc=" + s.LoginProc << "LocLoadProc=" + s.LocLoadProc
        << "LocEditProc=" + s.LocEditProc;
  if (!FConnectionName.isEmpty()) {
    const QSqlDatabase db = QSqlDatabase::database(FConnectionName, false);
    AList << QString() << "Driver=" + db.driverName() << "Database=" + db.databaseName();
  }
}

// ---------------------------------------------------------------------------
// Properties

QString TVDODatabase::DBOwner() const {
  const QString schema = FDatabaseSettings->Schema();
  if (schema.isEmpty() || schema.endsWith(u'.')) return schema;
  return schema + u'.';
}

QString TVDODatabase::SysQueryOwner() const {
  const QString owner = ValueOfName(ConfigParams(), "SysQueryOwner");
  return owner.isEmpty() ? QStringLiteral("SYSTEM") : owner;
}

bool TVDODatabase::WOHTProjectManager() const {
  return ProjectListDataSource().compare(WOHTProjectManagerName(), Qt::CaseInsensitive) == 0;
}

bool TVDODatabase::UniqueLocationID() const {
  const QString value = ValueOfName(ConfigParams(), "UniqueLocationID");
  return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || value == "1";
}

void TVDODatabase::SetUniqueLocationID(bool AValue) {
  QStringList params = ConfigParams();
  SetNameValue(params, "UniqueLocationID", AValue ? "True" : "False");
  FDatabaseSettings->SetCompatibilityString(params.join(QStringLiteral("\r\n")));
}

QString TVDODatabase::ProjectAliasFormat() const {
  return ValueOfName(ConfigParams(), "ProjectAliasFormat");
}

QString TVDODatabase::ProjectAliasDesc() const {
  return ValueOfName(ConfigParams(), "ProjectAliasDesc");
}

bool TVDODatabase::ProjectCreateProcHOQA_WFM() const {
  return ValueOfName(ConfigParams(), "ProjectCreateProc")
             .compare(QLatin1String("HOQA_WFM"), Qt::CaseInsensitive) == 0;
}

QString TVDODatabase::DesktopDBFileName() const {
  if (VorlixDBType() != FDC_DataBase) return QString();
  return ExpandVorlixRootMacro(FDatabaseSettings->ConnectionParam("Database"));
}

QString TVDODatabase::DatabaseConnectionParam() const {
  if (VorlixDBType() != FDC_DataBase) return QString();
  return "FireDACConnection=" + DatabaseConnectionString();
}

bool TVDODatabase::ConnectReadOnly() const {
  return VorlixDBType() == FDC_DataBase &&
         FDatabaseSettings->ConnectionParam("ReadOnly")
                 .compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

bool TVDODatabase::SupportArrayDML() const {
  return VorlixDBType() == FDC_DataBase && Traits(FProviderType).ArrayDML;
}

QSqlDatabase TVDODatabase::NativeConnection() const {
  return FConnectionName.isEmpty() ? QSqlDatabase()
                                   : QSqlDatabase::database(FConnectionName, false);
}

// ---------------------------------------------------------------------------
// Opening and closing

void TVDODatabase::VDO_OpenConfigDataBase(bool ASkipLogin) {
  OpenDataBase(QString(), ASkipLogin);
}

void TVDODatabase::VDO_OpenMSAccessDataBase(const QString& AFileName) {
  SetVorlixDBType(FDC_DataBase);
  OpenDataBase(VDO_BuildMSAccessConnectionString(AFileName), false);
}

void TVDODatabase::VDO_OpenConnection(const QString& AConnectionString,
                                      const QString& AConfigFileName, bool ASkipLogin) {
  FDatabaseSettings->DBConfigFile = AConfigFileName;
  VDO_AssignDatabase(VorlixDBType(), FDatabaseName);
  OpenDataBase(AConnectionString, ASkipLogin);
}

void TVDODatabase::FreeConnection() {
  if (FConnectionName.isEmpty()) return;
  {
    QSqlDatabase db = QSqlDatabase::database(FConnectionName, false);
    if (db.isOpen()) db.close();
  }
  QSqlDatabase::removeDatabase(FConnectionName);
  FConnectionName.clear();
  FInTransaction = false;
}

void TVDODatabase::VDO_CloseDataBase() {
  if (FIsOpen && VorlixDBType() == FDC_DataBase) FreeConnection();
  FIsOpen = false;
}

void TVDODatabase::OpenDataBase(const QString& AOptionalConnectionString, bool ASkipLogin) {
  if (FIsOpen || VorlixDBType() != FDC_DataBase) return;
  TVClass_DatabaseSettings& s = *FDatabaseSettings;
  try {
    VDO_BuildFinalConnectionString(AOptionalConnectionString);
    const TVDO_ProviderType provider = GetProviderType();
    if (provider == ProviderType_Unknown)
      throw EVorlixError::CreateResFmt(2060, VDOError, {s.ConnectionParam("DRIVERID")});
    const QString fileName = DesktopDBFileName();
    const bool memory = provider == ProviderType_SQLite &&
                        fileName.compare(QLatin1String(":memory:"), Qt::CaseInsensitive) == 0;
    if (Traits(provider).FileDatabase && !memory && !QFileInfo::exists(fileName))
      throw EVorlixError::CreateStr(LoadResTextFmt(3692, {fileName}) + "\r\n\r\n" +
                                        LoadResTextFmt(4231, {LoadResText(7679)}),
                                    VDOError);
    // Only SQLite and PostgreSQL have drivers here; the others are served as
    // SQL text.
    const char* driver = provider == ProviderType_SQLite    ? "QSQLITE"
                         : provider == ProviderType_PostGre ? "QPSQL"
                                                            : nullptr;
    if (!driver || !QSqlDatabase::isDriverAvailable(QLatin1String(driver)))
      throw EVorlixError::CreateResFmt(2060, VDOError, {s.ConnectionParam("DRIVERID")});

    FConnectionName = QStringLiteral("vorlix-vdo-%1").arg(++GConnectionCounter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QLatin1String(driver), FConnectionName);
    // SQLite knows the in-memory name only in lower case; any other spelling
    // would create a file of that name.
    db.setDatabaseName(memory                            ? QStringLiteral(":memory:")
                       : provider == ProviderType_SQLite ? fileName
                                                         : s.ConnectionParam("Database"));
    if (provider == ProviderType_PostGre) {
      if (!s.ConnectionParam("Server").isEmpty()) db.setHostName(s.ConnectionParam("Server"));
      if (!s.ConnectionParam("Port").isEmpty()) db.setPort(s.ConnectionParam("Port").toInt());
    }
    if (provider == ProviderType_SQLite && ConnectReadOnly())
      db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));

    const QString u = s.ConnectionParam("USER_NAME");
    if (!u.isEmpty()) s.SetUserName(TrimBlanksRight(u));
    const bool userNameEditable = u.isEmpty();
    const bool passwordInString = ContainsTextCI("PASSWORD", s.ConnectionString());
    if (passwordInString) {
      s.SetUseStoredPassword(true);
      s.SetPassword(TrimBlanksRight(s.ConnectionParam("PASSWORD")));
    }
    // Files without users (Access, SQLite) never ask for a login.
    if (Traits(provider).FileDatabase && s.UserName().isEmpty() && s.Password().isEmpty()) {
      s.SetUserName(QStringLiteral(" "));
      s.SetPassword(QStringLiteral(" "));
      s.SetUseStoredPassword(true);
    }
    if (!ASkipLogin && s.UserName().isEmpty() && s.Password().isEmpty() &&
        !ContainsTextCI("OSAuthent=Yes", s.ConnectionString())) {
      s.SetUserName(QString());
      s.SetPassword(QString());
      LoginAndConnect(userNameEditable);
      s.SetUserName(QString());
      s.SetPassword(QString());
    } else {
      try {
        Connect();
      } catch (...) {
        if (ASkipLogin || passwordInString) throw;
        s.SetUserName(u);
        s.SetPassword(QString());
        LoginAndConnect(userNameEditable);
      }
    }
    VDO_InitProviderSettings();
    VDO_GetIniParams(FDatabaseName, true);
    if (ConnectReadOnly()) s.StatusFlag |= 1;
    FIsOpen = true;
  } catch (...) {
    FreeConnection();
    ReRaiseWithMessageRes(std::current_exception(), 2, 2729, {FDatabaseName}, VDOError);
  }
}

void TVDODatabase::Connect() {
  QSqlDatabase db = QSqlDatabase::database(FConnectionName, false);
  // Credentials go to the driver only, never into a text that is shown or logged.
  const TVClass_DatabaseSettings& s = *FDatabaseSettings;
  const QString user = s.UserName().trimmed();
  const QString password = s.Password().trimmed();
  db.setUserName(user.isEmpty() ? s.ConnectionParam("USER_NAME") : user);
  db.setPassword(password.isEmpty() ? s.ConnectionParam("PASSWORD") : password);
  if (!db.open()) VDO_RaiseDatabaseError(db.lastError(), QString());
  // Outside text reaches SQL only as bound values; keep SQLite's foreign keys
  // and the like as the database defines them.
}

void TVDODatabase::LoginAndConnect(bool AUserNameEditable) {
  TVClass_DatabaseSettings& s = *FDatabaseSettings;
  const auto& login = VorlixUIHandler().UIOnDatabaseLogin;
  QString user = s.UserName();
  QString password = s.Password();
  if (!login || !login(FDatabaseName, user, password, AUserNameEditable))
    throw EVorlixError::CreateResFmt(3000, VDOError, {FDatabaseName});
  s.SetUseStoredPassword(true);
  s.SetUserName(user);
  s.SetPassword(password);
  Connect();
}

void TVDODatabase::VDO_InitProviderSettings() {
  FProviderType = GetProviderType();
  if (const char* format = Traits(FProviderType).DateFormat)
    FDatabaseSettings->ParamDateFormat = QLatin1String(format);
  const QString configured = ValueOfName(ConfigParams(), "ParamDateFormat");
  if (!configured.isEmpty()) FDatabaseSettings->ParamDateFormat = configured;
}

// ---------------------------------------------------------------------------
// SQL text services

QString TVDODatabase::VDO_GetObjOwner() const {
  if (FDatabaseSettings->ObjOwnerWSLogin) return GetWindowsUserNameCased();
  return FDatabaseSettings->UserName().trimmed().toUpper();
}

QString TVDODatabase::VDO_CreateSimpleSelect(const QString& ATabName, bool ADistinct,
                                             const QString& AFieldList, const QString& AClausel,
                                             const QString& AOrderBy, QString& AParamSQL) const {
  QString sql = ADistinct ? "SELECT DISTINCT " + AFieldList + " FROM " : VDO_GenSelFrom(AFieldList);
  sql += VDO_GetSchemaTabName(ATabName);
  if (!AClausel.isEmpty()) sql += "  WHERE " + AClausel;
  if (!AOrderBy.isEmpty()) sql += "  ORDER BY " + AOrderBy;
  AParamSQL = sql;
  return sql;
}

QString TVDODatabase::VDO_SQL_CombineOrClausels(const QStringList& AClausels) {
  QStringList parts;
  for (const QString& c : AClausels)
    parts << "(" + c + ")";
  return parts.join(QStringLiteral(" OR "));
}

QString TVDODatabase::VDO_ReformatVorlixDateString(const QString& S) const {
  if (S.isEmpty()) return QString();
  if (FProviderType == ProviderType_Oracle)
    return QStringLiteral("TO_DATE(%1,'dd.mm.yyyy')").arg(SqlLiteral(S));
  // The reformatter reads only a valid dd.mm.yyyy date; anything else gives
  // no literal at all.
  return FormatDMYText(S, ParamDateFormat());
}

QString TVDODatabase::VDO_ReformatVorlixDateTimeString(const QString& S) const {
  if (S.isEmpty()) return QString();
  if (FProviderType == ProviderType_Oracle)
    return QStringLiteral("TO_DATE(%1,'dd.mm.yyyy hh24:mi:ss')").arg(SqlLiteral(S.left(19)));
  const QString format = ParamDateFormat();
  if (format.isEmpty()) return S;
  const QChar c = format.at(0);
  const bool enclosed = c == u'#' || c == u'\'';
  QString f = enclosed ? StripEnclosingChar(format, c) : format;
  f += QStringLiteral(" hh:nn:ss");
  QString result = FormatDateTime(f, TextToTimestampDMY(S));
  if (format.contains(u'/')) result.replace(u'.', u'/');
  return enclosed ? c + result + c : result;
}

QString TVDODatabase::VDO_FormatSQLParameter(const QString& S, TVorlixFieldType AFieldType) const {
  switch (AFieldType) {
  case vorlft_Int:
  case vorlft_Double:
    return CheckedNumber(S);
  case vorlft_Date:
    return VDO_ReformatVorlixDateString(S);
  case vorlft_TimeStamp:
    return VDO_ReformatVorlixDateTimeString(S);
  default:
    return SqlLiteral(S);
  }
}

QString TVDODatabase::VDO_FormatPortalParameter(const QString& S, TVorlixFieldType AFieldType,
                                                QString& AFinalCondition,
                                                QVariantList& ABindValues) const {
  QString result;
  switch (AFieldType) {
  case vorlft_Int:
  case vorlft_Double:
    result = CheckedNumber(S);
    AFinalCondition = result;
    return result;
  case vorlft_Date:
  case vorlft_TimeStamp: {
    const double value = PortalDateValue(S);
    if (AFieldType == vorlft_Date)
      result = VDO_ReformatVorlixDateString(FormatDateDMY(value));
    else
      result = VDO_ReformatVorlixDateTimeString(FormatTimestampDMY(value));
    AFinalCondition = result;
    return result;
  }
  default:
    AFinalCondition = ":P" + QString::number(ABindValues.size());
    ABindValues.append(S);
    return S;
  }
}

// ---------------------------------------------------------------------------
// Database services

bool TVDODatabase::IsValidIdentifier(const QString& AName) {
  static const QRegularExpression identifier(
      QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
  return identifier.match(AName).hasMatch();
}

void TVDODatabase::CheckIdentifier(const QString& AName) {
  if (!IsValidIdentifier(AName))
    throw EVorlixError::CreateStr(
        QStringLiteral("'%1' is not a valid table or field name.").arg(AName), VDOError);
}

void TVDODatabase::CheckFireDAC(const char* ACode) const {
  if (VorlixDBType() != FDC_DataBase) throw EVorlixError::CreateStr(QLatin1String(ACode), VDOError);
}

void TVDODatabase::CheckOpen(const char* ACode) const {
  CheckFireDAC(ACode);
  if (FConnectionName.isEmpty()) throw EVorlixError::CreateResFmt(2729, VDOError, {FDatabaseName});
}

QSqlQuery TVDODatabase::Executed(const QString& ASQL, const QVariantList& AParams,
                                 bool ABinaryFirst) const {
  QSqlQuery query(NativeConnection());
  query.setForwardOnly(true);
  // Statements without values run as they are: not every statement can be
  // prepared (PostgreSQL prepares no DDL).
  if (AParams.isEmpty()) {
    if (!query.exec(ASQL)) VDO_RaiseDatabaseError(query.lastError(), ASQL);
    return query;
  }
  if (!query.prepare(ASQL)) VDO_RaiseDatabaseError(query.lastError(), ASQL);
  for (qsizetype i = 0; i < AParams.size(); ++i) {
    const QSql::ParamType type = i == 0 && ABinaryFirst ? QSql::In | QSql::Binary : QSql::In;
    query.bindValue(":P" + QString::number(i), AParams.at(i), type);
  }
  if (!query.exec()) VDO_RaiseDatabaseError(query.lastError(), ASQL);
  return query;
}

void TVDODatabase::VDO_ExecuteSQL(const QString& ASQL, const QVariantList& AParams) {
  CheckOpen("IVDO10");
  Executed(ASQL, AParams);
}

bool TVDODatabase::VDO_TableExists(const QString& ATabName) {
  CheckOpen("IVDO1");
  const QString name = VDO_GetSchemaTabName(StrAfterChar(ATabName, u'.', true));
  FLogger.VDO_AddLogCmd("TABLEEXIST:" + name);
  const QString sql = VDO_GenSelFrom("*") + name + " WHERE 1=2";
  FLogger.VDO_AddLogLine(sql);
  bool exists = false;
  if (IsValidIdentifier(name)) {
    QSqlDatabase db = NativeConnection();
    // A failing statement aborts an open PostgreSQL transaction; the
    // savepoint keeps the caller's transaction usable.
    const bool guard = FInTransaction && FProviderType == ProviderType_PostGre;
    QSqlQuery query(db);
    if (guard) query.exec(QStringLiteral("SAVEPOINT vorlix_table_exists"));
    exists = query.exec(sql);
    if (guard) {
      query.exec(exists ? QStringLiteral("RELEASE SAVEPOINT vorlix_table_exists")
                        : QStringLiteral("ROLLBACK TO SAVEPOINT vorlix_table_exists"));
    }
  }
  FLogger.VDO_AddLogSuccess(exists ? "RESULT:TRUE" : "RESULT:FALSE");
  return exists;
}

bool TVDODatabase::VDO_FieldExists(const QString& ATabName, const QString& AFieldName) {
  CheckOpen("IVDO1");
  const QString name = VDO_GetSchemaTabName(ATabName);
  CheckIdentifier(name);
  QSqlQuery query = Executed(VDO_GenSelFrom("*") + name + " WHERE 1=2", {});
  const QSqlRecord record = query.record();
  for (int i = 0; i < record.count(); ++i)
    if (record.fieldName(i).compare(AFieldName, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QVariant TVDODatabase::VDO_FDC_ExecuteScalar(const QString& ASQL, const QVariantList& AParams) {
  CheckOpen("IVDO17");
  QSqlQuery query = Executed(ASQL, AParams);
  return query.next() ? query.value(0) : QVariant();
}

qint32 TVDODatabase::VDO_GetFreeID(const QString& ASQLStatement, const QVariantList& AParams) {
  CheckOpen("IVDO20200618");
  const QVariant value = VDO_FDC_ExecuteScalar(ASQLStatement, AParams);
  if (value.isNull()) return 1;
  return value.toInt() + 1;
}

bool TVDODatabase::VDO_GetBlobData(const QString& ASQLCmd, QIODevice& AStream,
                                   const QVariantList& AParams) {
  CheckOpen("IVDO11");
  BeginWaitCursor();
  struct TEnd {
    ~TEnd() { EndWaitCursor(); }
  } end;
  FLogger.VDO_AddLogHeader("READBLOB:", FDatabaseName);
  FLogger.VDO_AddLogLine(ASQLCmd);
  QSqlQuery query = Executed(ASQLCmd, AParams);
  bool result = false;
  if (query.next()) {
    const QVariant value = query.value(0);
    if (value.typeId() == QMetaType::QByteArray) {
      const QByteArray bytes = value.toByteArray();
      AStream.seek(0);
      AStream.write(bytes);
      AStream.seek(0);
    }
    result = true;
  }
  FLogger.VDO_AddLogFooter("READBLOB:");
  return result;
}

void TVDODatabase::VDO_PutBlobData(const QString& ATabName, const QString& AFldName,
                                   const QStringList& AKeyFields, const QVariantList& AKeyValues,
                                   QIODevice& AStream) {
  CheckOpen("IVDO12");
  // The table is qualified with the schema like every other statement.
  const QString table = ATabName.contains(u'.') ? ATabName : VDO_GetSchemaTabName(ATabName);
  CheckIdentifier(table);
  CheckIdentifier(AFldName);
  if (AKeyFields.isEmpty() || AKeyFields.size() != AKeyValues.size())
    throw EVorlixError::CreateStr(QStringLiteral("IVDO12"), VDOError);
  QStringList conditions;
  QVariantList params;
  AStream.seek(0);
  params << QVariant(AStream.readAll());
  for (qsizetype i = 0; i < AKeyFields.size(); ++i) {
    CheckIdentifier(AKeyFields.at(i));
    conditions << AKeyFields.at(i) + "=:P" + QString::number(i + 1);
    params << AKeyValues.at(i);
  }
  BeginWaitCursor();
  struct TEnd {
    ~TEnd() { EndWaitCursor(); }
  } end;
  FLogger.VDO_AddLogHeader("WRITEBLOB:", FDatabaseName);
  const QString sql = "UPDATE " + table + " SET " + AFldName + "=:P0 " + " WHERE " +
                      conditions.join(QStringLiteral(" AND "));
  FLogger.VDO_AddLogLine(sql);
  Executed(sql, params, true);
  FLogger.VDO_AddLogFooter("WRITEBLOB:");
}

void TVDODatabase::VDO_BeginTransaction() {
  CheckOpen("IVDO13");
  QSqlDatabase db = NativeConnection();
  if (!db.transaction()) VDO_RaiseDatabaseError(db.lastError(), QStringLiteral("BEGIN"));
  FInTransaction = true;
}

void TVDODatabase::VDO_CommitTransaction() {
  CheckOpen("IVDO14");
  QSqlDatabase db = NativeConnection();
  FInTransaction = false;
  if (!db.commit()) VDO_RaiseDatabaseError(db.lastError(), QStringLiteral("COMMIT"));
}

void TVDODatabase::VDO_RollbackTransaction() {
  CheckOpen("IVDO15");
  QSqlDatabase db = NativeConnection();
  FInTransaction = false;
  if (!db.rollback()) VDO_RaiseDatabaseError(db.lastError(), QStringLiteral("ROLLBACK"));
}

void TVDODatabase::VDO_TableGetIndexList(const QString& ATabName, QStringList& AList) {
  CheckOpen("IVDO20200828");
  AList.clear();
  QString sql;
  QVariantList params;
  const QString table = StrAfterChar(ATabName, u'.', true);
  if (FProviderType == ProviderType_SQLite) {
    // Indexes the engine made for constraints have no statement and cannot be dropped.
    sql = QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND sql IS NOT NULL "
                         "AND lower(tbl_name)=lower(:P0) ORDER BY name");
    params << table;
  } else if (FProviderType == ProviderType_PostGre) {
    sql = QStringLiteral(
        "SELECT i.indexname FROM pg_indexes i WHERE i.schemaname=COALESCE(NULLIF(:P0,''), "
        "current_schema()) AND i.tablename=lower(:P1) AND NOT EXISTS (SELECT 1 FROM "
        "pg_constraint c WHERE c.conname=i.indexname) ORDER BY i.indexname");
    params << StrBeforeChar(FDatabaseSettings->Schema(), u'.', true).toLower() << table;
  } else {
    return;
  }
  QSqlQuery query = Executed(sql, params);
  while (query.next())
    AList << query.value(0).toString();
}

QList<TVDODatabase::TIndexDef> TVDODatabase::VDO_TableGetIndexDefs(const QString& ATabName) {
  CheckOpen("IVDO20200828");
  QList<TIndexDef> result;
  QString sql;
  QVariantList params;
  const QString table = StrAfterChar(ATabName, u'.', true);
  if (FProviderType == ProviderType_SQLite) {
    sql = QStringLiteral(
        "SELECT m.name, ii.name, m.sql FROM sqlite_master m, pragma_index_info(m.name) ii "
        "WHERE m.type='index' AND m.sql IS NOT NULL AND lower(m.tbl_name)=lower(:P0) "
        "ORDER BY m.name, ii.seqno");
    params << table;
  } else if (FProviderType == ProviderType_PostGre) {
    sql = QStringLiteral(
        "SELECT ic.relname, a.attname, pg_get_indexdef(x.indexrelid) FROM pg_index x "
        "JOIN pg_class ic ON ic.oid=x.indexrelid JOIN pg_class tc ON tc.oid=x.indrelid "
        "JOIN pg_namespace n ON n.oid=tc.relnamespace "
        "JOIN pg_attribute a ON a.attrelid=tc.oid AND a.attnum=ANY(x.indkey) "
        "WHERE n.nspname=COALESCE(NULLIF(:P0,''), current_schema()) AND tc.relname=lower(:P1) "
        "AND NOT EXISTS (SELECT 1 FROM pg_constraint c WHERE c.conindid=x.indexrelid) "
        "ORDER BY ic.relname, a.attnum");
    params << StrBeforeChar(FDatabaseSettings->Schema(), u'.', true).toLower() << table;
  } else {
    return result;
  }
  QSqlQuery query = Executed(sql, params);
  while (query.next()) {
    const QString name = query.value(0).toString();
    if (result.isEmpty() || result.last().Name != name)
      result.append({name, {}, query.value(2).toString()});
    result.last().Columns << query.value(1).toString().toUpper();
  }
  return result;
}

QStringList TVDODatabase::VDO_DropIndexStatements(const QString& ATabName,
                                                  const QStringList& AIndexes) const {
  QStringList names;
  for (const QString& index : AIndexes)
    names << (IsValidIdentifier(index) ? index
                                       : DoubleQuoted(QString(index).replace("\"", "\"\"")));
  QStringList statements;
  switch (FProviderType) {
  case ProviderType_MSSQLServer: {
    QStringList qualified;
    for (const QString& name : names)
      qualified << ATabName + "." + name;
    statements << "DROP INDEX " + qualified.join(QStringLiteral(", "));
    break;
  }
  case ProviderType_PostGre:
    statements << "DROP INDEX " + names.join(u',');
    break;
  // These products take one index per statement.
  case ProviderType_MSAccess:
  case ProviderType_MySQL:
    for (const QString& name : names)
      statements << "DROP INDEX " + name + " ON " + ATabName;
    break;
  case ProviderType_Oracle:
  case ProviderType_SQLite:
  case ProviderType_Firebird:
    for (const QString& name : names)
      statements << "DROP INDEX " + name;
    break;
  default:
    break;
  }
  return statements;
}

void TVDODatabase::VDO_TableDropAllIndex(const QString& ATabName) {
  QStringList indexes;
  VDO_TableGetIndexList(ATabName, indexes);
  if (indexes.isEmpty()) return;
  CheckIdentifier(ATabName);
  for (const QString& sql : VDO_DropIndexStatements(ATabName, indexes)) {
    FLogger.VDO_AddLogCmd("DROPINDEX:" + ATabName, sql);
    VDO_ExecuteSQL(sql);
    FLogger.VDO_AddLogSuccess();
  }
}

// ---------------------------------------------------------------------------
// Errors

void TVDODatabase::VDO_RaiseDatabaseError(const QSqlError& AError, const QString& AMessage) const {
  QStringList lines;
  const QString code = AError.nativeErrorCode();
  bool numeric = false;
  const qlonglong number = code.toLongLong(&numeric);
  const QString text =
      AError.databaseText().isEmpty() ? AError.driverText() : AError.databaseText();
  if (!code.isEmpty() || !text.isEmpty())
    lines << QStringLiteral("%1: %2").arg(numeric ? QString::number(number, 16) : code, text);
  else if (AError.isValid())
    lines << AError.text();
  if (!AMessage.isEmpty()) lines << MaskConnectionPasswords(AMessage);
  EVorlixError error = EVorlixError::CreateList(lines);
  error.SetErrorCategorie(VDOError);
  throw error;
}

void TVDODatabase::VDO_HandleDDLError(const QSqlError& AError, const QString& AMessage) const {
  if (VorlixDBType() == FDC_DataBase) VDO_RaiseDatabaseError(AError, AMessage);
}
