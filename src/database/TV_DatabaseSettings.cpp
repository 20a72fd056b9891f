#include "database/TV_DatabaseSettings.h"

#include "config/TV_UserRestrictions.h"
#include "config/VorlixRootMacro.h"
#include "core/VorlixResText.h"
#include "database/TV_DatabaseSettingsDDL.h"
#include "editors/base/TV_DatabaseSettingsDocuments.h"
#include "schema/TV_VirtualProjects.h"
#include "util/Ext_Str_Codes.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"
#include "util/VorlixIniFile.h"
#include "util/VorlixSecrets.h"


// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_DatabaseSettings, TV_Vorlix, {
  // ident  type                                        default  JSON key
  {1,       VType<TV_PropertyString>,                   {},      "ConnectionString"},
  {2,       VType<TV_PropertyByte>,                     2,       "DatabaseType"},
  {3,       VType<TVClass_DatabaseSettingsDocuments>,   {},      "DocumentSettings"},
  {4,       VType<TV_PropertyByte>,                     false,   "AutoOpen"},
  {5,       VType<TV_PropertyByte>,                     false,   "HideLocationTypes"},
  {6,       VType<TV_PropertyByte>,                     true,    "HideEmptyLocationTypes"},
  {7,       VType<TV_PropertyByte>,                     false,   "HideMesPointTypes"},
  {8,       VType<TV_PropertyByte>,                     true,    "HideEmptyMesPointTypes"},
  {9,       VType<TV_PropertyByte>,                     false,   "HideDBSysQueries"},
  {10,      VType<TV_PropertyByte>,                     false,   "UseStoredPassword"},
  {11,      VType<TV_PropertyString>,                   " ",     "UserName"},
  {12,      VType<TV_PropertyString>,                   " ",     "Password"},
  {13,      VType<TVClass_DatabaseSettingsDDL>,         {},      "DDL"},
  {14,      VType<TV_PropertyString>,                   {},      "CompatibilityString"},
  {15,      VType<TVClass_UserRestrictions>,            {},      "UserRestrictions"},
  {16,      VType<TV_PropertyString>,                   {},      "VOMGroup"},
  {17,      VType<TV_PropertyString>,                   {},      "Schema"},
  {18,      VType<TVClass_VirtualProjectManagement>,    {},      "VirtualProjectManagement"},
})
// clang-format on

namespace {

// The eleven keys that belong to the connection itself.
const char* const ConnectionKeys[] = {
    "ADOConnection",
    "FireDACConnection",
    "AutoOpen",
    "HideLocationTypes",
    "HideEmptyLocationTypes",
    "HideMesPointTypes",
    "HideEmptyMesPointTypes",
    "HideDBSysQueries",
    "PasswordEncrypt",
    "VOMGroup",
    "Owner",
};

// Property 12 of a saved entry holds this prefix and the key of the secret;
// anything else found there is an older clear value.
const QString SecretReferencePrefix = QStringLiteral("$%SECRET$");

bool IsSecretReference(const QString& AValue) {
  return AValue.startsWith(SecretReferencePrefix);
}

QString SecretKey(const QString& AReference) {
  return QStringLiteral("Database:") + AReference.mid(SecretReferencePrefix.size());
}

bool IsTwoDoubleQuotes(const QString& AValue) {
  return AValue == QLatin1String("\"\"");
}

bool StartsWithCI(const QString& AText, const char* APrefix) {
  return AText.startsWith(QLatin1String(APrefix), Qt::CaseInsensitive);
}

} // namespace

TVClass_DatabaseSettingsDocuments* TVClass_DatabaseSettings::DocumentSettings() const {
  return GetChild<TVClass_DatabaseSettingsDocuments>(3);
}
TVClass_DatabaseSettingsDDL* TVClass_DatabaseSettings::DDL() const {
  return GetChild<TVClass_DatabaseSettingsDDL>(13);
}
TVClass_UserRestrictions* TVClass_DatabaseSettings::UserRestrictions() const {
  return GetChild<TVClass_UserRestrictions>(15);
}
TVClass_VirtualProjectManagement* TVClass_DatabaseSettings::VirtualProjectManagement() const {
  return GetChild<TVClass_VirtualProjectManagement>(18);
}

void TVClass_DatabaseSettings::SetConnectionString(const QString& AValue) {
  QString text = AValue;
  text.remove(u'{').remove(u'}');
  SetPVPathString(1, text);
}

void TVClass_DatabaseSettings::SetConnectionString(TVDO_DataBaseType AConfiguredType,
                                                   const QString& AText) {
  if (AConfiguredType == ADO_DataBase)
    SetConnectionString(BuildFDCConnectionStringFromADO(AText));
  else if (AConfiguredType == FDC_DataBase)
    SetConnectionString(AText);
  SetDatabaseType(FDC_DataBase);
}

QString TVClass_DatabaseSettings::UserName() const {
  return UseStoredPassword() ? GetPVString(11) : QString();
}

QString TVClass_DatabaseSettings::Password() const {
  if (!UseStoredPassword()) return QString();
  const QString stored = GetPVString(12);
  return IsSecretReference(stored) ? SecretRead(SecretKey(stored)) : stored;
}

void TVClass_DatabaseSettings::SetPassword(const QString& AValue) {
  SetPVString(12, AValue);
}

// The stream gets a reference in place of the password; the password goes to
// the user's secret store under a key of its own, so that renaming or
// copying the entry keeps it. An older clear value moves there now.
void TVClass_DatabaseSettings::BeforeTVStore() {
  const QString stored = GetPVString(12);
  if (IsSecretReference(stored) || stored.trimmed().isEmpty()) return;
  const QString reference = SecretReferencePrefix + NewGuidText();
  SecretWrite(SecretKey(reference), stored);
  // The object keeps the reference too; Password reads through it.
  SetPVString(12, reference);
}

QString TVClass_DatabaseSettings::CompatibilityString() const {
  return RemoveConnectionKeys(GetPVString(14));
}

void TVClass_DatabaseSettings::SetCompatibilityString(const QString& AValue) {
  SetPVString(14, RemoveConnectionKeys(AValue));
}

const QStringList& TVClass_DatabaseSettings::ConfigParams() const {
  FConfigParams = TextToLines(CompatibilityString());
  return FConfigParams;
}

QString TVClass_DatabaseSettings::RemoveConnectionKeys(const QString& AText) {
  QStringList kept;
  for (const QString& line : TextToLines(AText)) {
    const QString name = TrimBlanks(StrBeforeChar(line, u'=', true));
    bool isKey = false;
    for (const char* key : ConnectionKeys)
      isKey = isKey || name.compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
    if (!isKey) kept.append(line);
  }
  return kept.join(QStringLiteral("\r\n"));
}

QString TVClass_DatabaseSettings::ConnectionParamOf(const QString& AConnectionString,
                                                    const QString& AParamName) {
  for (const QString& item : AConnectionString.split(u';')) {
    const qsizetype equals = item.indexOf(u'=');
    if (equals < 0) continue;
    if (item.left(equals).trimmed().compare(AParamName, Qt::CaseInsensitive) == 0)
      return item.mid(equals + 1).trimmed();
  }
  return QString();
}

QString TVClass_DatabaseSettings::ConnectionParam(const QString& AParamName) const {
  return ConnectionParamOf(ConnectionString(), AParamName);
}

QString TVClass_DatabaseSettings::BuildFDCConnectionStringFromADO(const QString& AADOText) {
  if (AADOText.split(u';', Qt::SkipEmptyParts).isEmpty()) return QString();
  const auto value = [&](const char* AName) {
    return ConnectionParamOf(AADOText, QLatin1String(AName));
  };
  QStringList items;
  const QString provider = value("PROVIDER");
  if (StartsWithCI(provider, "MICROSOFT.JET.OLEDB") ||
      StartsWithCI(provider, "MICROSOFT.ACE.OLEDB")) {
    items << "DRIVERID=MSAcc"
          << "Database=" + value("DATA SOURCE");
    if (value("MODE").compare(QLatin1String("Share Deny Write"), Qt::CaseInsensitive) == 0)
      items << "ReadOnly=True";
  } else if (StartsWithCI(provider, "SQLOLEDB.1")) {
    items << "DRIVERID=MSSQL"
          << "Server=" + value("DATA SOURCE") << "Database=" + value("Initial Catalog");
  } else if (StartsWithCI(provider, "ORAOLEDB.ORACLE.1") || StartsWithCI(provider, "MSDAORA.1")) {
    items << "DRIVERID=ORA"
          << "Database=" + value("DATA SOURCE");
  } else if (StartsWithCI(provider, "OleSQLite.SQLiteSource.1")) {
    items << "DRIVERID=SQLite"
          << "Database=" + value("DATA SOURCE");
  } else if (StartsWithCI(provider, "MSDASQL.1")) {
    throw EVorlixError::CreateRes(10327);
  }
  const QString user = value("USER ID");
  if (!user.isEmpty() && !IsTwoDoubleQuotes(user)) items << "USER_NAME=" + user;
  const QString password = value("Password");
  if (!password.isEmpty() && !IsTwoDoubleQuotes(password)) items << "Password=" + password;
  return items.join(u';');
}

void TVClass_DatabaseSettings::ReadFromConfigFile(const TExtIniFile& AIniFile,
                                                  const QString& ASectionName,
                                                  bool APriorityDDLOnly) {
  const auto read = [&](const char* AKey, const QString& ADefault = QString()) {
    return AIniFile.ReadString(ASectionName, QLatin1String(AKey), ADefault);
  };
  if (!APriorityDDLOnly) {
    QStringList lines;
    AIniFile.ReadSectionValues(ASectionName, lines);
    SetCompatibilityString(lines.join(QStringLiteral("\r\n")));
    if (ConnectionString().isEmpty()) {
      const QString ado = read("ADOConnection");
      if (!ado.isEmpty()) {
        SetConnectionString(ADO_DataBase, ado);
      } else {
        const QString fdc = read("FireDACConnection");
        if (!fdc.isEmpty()) SetConnectionString(FDC_DataBase, fdc);
      }
    }
    // The setter stores the program-data folder as its macro again.
    SetConnectionString(ExpandVorlixRootMacro(ConnectionString()));
    SetVOMGroup(read("VOMGroup"));
    SetSchema(StrBeforeChar(read("Owner"), u',', true));
    ObjOwnerWSLogin = read("ObjOwner", "DBLOGIN")
                          .compare(QLatin1String("WORKSTATIONLOGIN"), Qt::CaseInsensitive) == 0;
    SysQueryOwner = read("SysQueryOwner", "SYSTEM");
    if (SysQueryOwner.isEmpty()) SysQueryOwner = QStringLiteral("SYSTEM");
    ProjectListDataSource = read("ProjectListDataSource");
    StatusFlag = AIniFile.ReadInteger(ASectionName, "StatusFlag", 0);
    SetAutoOpen(AIniFile.ReadBool(ASectionName, "AutoOpen", false));
    AutoOpenMethodID = AIniFile.ReadInteger(ASectionName, "AutoOpenMethodID", 0);
    const std::pair<const char*, bool> flags[] = {{"HideLocationTypes", false},
                                                  {"HideEmptyLocationTypes", true},
                                                  {"HideMesPointTypes", false},
                                                  {"HideEmptyMesPointTypes", true},
                                                  {"HideDBSysQueries", false}};
    quint8 ident = 5;
    for (const auto& [key, fallback] : flags)
      SetPVBoolean(ident++, AIniFile.ReadBool(ASectionName, QLatin1String(key), fallback));
    AllowedObjectTypes = read("AllowedObjectTypes");
    LoginProc = read("LoginProc");
    LocLoadProc = read("LocLoadProc");
    LocEditProc = read("LocEditProc");
  }

  TVClass_DatabaseSettingsDDL* ddl = DDL();
  for (quint8 i = TVClass_DatabaseSettingsDDL::ddl_SMALLINT;
       i <= TVClass_DatabaseSettingsDDL::ddl_DROPCOLUMN; ++i) {
    const auto ident = static_cast<TVClass_DatabaseSettingsDDL::TDDLIdent>(i);
    const QString key = TVClass_DatabaseSettingsDDL::DDLKey(ident);
    if (AIniFile.ValueExists(ASectionName, key))
      ddl->SetUserDDL(ident, TrimBlanks(AIniFile.ReadString(ASectionName, key, QString())));
  }
  ParamDateFormat = AIniFile.ValueExists(ASectionName, "ParamDateFormat")
                        ? read("ParamDateFormat")
                        : QStringLiteral("#mm/dd/yyyy#");
  if (ParamDateFormat.startsWith(QLatin1String("''")))
    ParamDateFormat = ParamDateFormat.mid(1, ParamDateFormat.size() - 2);
  // Templates count as set when any user text is; the built-in words are
  // never empty, so the flag reads the user texts themselves.
  bool anySet = false;
  for (quint8 i = TVClass_DatabaseSettingsDDL::ddl_SMALLINT;
       i <= TVClass_DatabaseSettingsDDL::ddl_DROPCOLUMN; ++i)
    anySet =
        anySet || !ddl->UserDDL(static_cast<TVClass_DatabaseSettingsDDL::TDDLIdent>(i)).isEmpty();
  ddl->SetUserDefined(anySet);
  DocumentSettings()->ReadFromConfigFile(AIniFile);
}

QString TVClass_DatabaseSettings::GetUserClassName() const {
  return LoadResText(7666);
}

void TVClass_DatabaseSettings::GetJSONExportPropertyNames(QStringList& AList) const {
  AList = {"DisplayName",
           "ConnectionString",
           "Schema",
           "VOMGroup",
           "AutoOpen",
           "HideLocationTypes",
           "HideEmptyLocationTypes",
           "HideMesPointTypes",
           "HideEmptyMesPointTypes",
           "VirtualProjectManagement"};
}

void TVClass_DatabaseSettings::GetPublicProperties(TVorlixPublicProperties& AList) const {
  AList.append({"DisplayName", DisplayName, nullptr});
  AList.append({"ConnectionString", ConnectionString(), nullptr});
  AList.append({"Schema", Schema(), nullptr});
  AList.append({"VOMGroup", VOMGroup(), nullptr});
  AList.append({"AutoOpen", AutoOpen(), nullptr});
  AList.append({"HideLocationTypes", HideLocationTypes(), nullptr});
  AList.append({"HideEmptyLocationTypes", HideEmptyLocationTypes(), nullptr});
  AList.append({"HideMesPointTypes", HideMesPointTypes(), nullptr});
  AList.append({"HideEmptyMesPointTypes", HideEmptyMesPointTypes(), nullptr});
  AList.append({"VirtualProjectManagement", QVariant(), VirtualProjectManagement()});
}

void TVClass_DatabaseSettings::AssignRuntime(const TV_Vorlix* ASource) {
  if (!ASource || !ASource->Is<TVClass_DatabaseSettings>()) return;
  const auto* source = static_cast<const TVClass_DatabaseSettings*>(ASource);
  UserRegistry = source->UserRegistry;
  DisplayName = source->DisplayName;
}

