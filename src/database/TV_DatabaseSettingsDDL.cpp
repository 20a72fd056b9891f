#include "database/TV_DatabaseSettingsDDL.h"

#include "core/VorlixResText.h"
#include "database/TV_DatabaseSettings.h"
#include "database/VDO_CORE.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_DatabaseSettingsDDL, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyString>,   {},      "UserDDLSMALLINT"},
  {2,       VType<TV_PropertyString>,   {},      "UserDDLINTEGER"},
  {3,       VType<TV_PropertyString>,   {},      "UserDDLFLOAT"},
  {4,       VType<TV_PropertyString>,   {},      "UserDDLVARCHAR"},
  {5,       VType<TV_PropertyString>,   {},      "UserDDLBLOB"},
  {6,       VType<TV_PropertyString>,   {},      "UserDDLDATE"},
  {7,       VType<TV_PropertyString>,   {},      "UserDDLTIMESTAMP"},
  {8,       VType<TV_PropertyString>,   {},      "UserDDLMEMO"},
  {9,       VType<TV_PropertyString>,   {},      "UserDDLADDCOLUMN"},
  {10,      VType<TV_PropertyString>,   {},      "UserDDLALTERCOLUMN"},
  {11,      VType<TV_PropertyString>,   {},      "UserDDLDROPCOLUMN"},
  {12,      VType<TV_PropertyByte>,     false,   "UserDefined"},
})
// clang-format on

namespace {

struct TDDLFieldType {
  TVDO_ProviderType Provider;
  const char* Key;
  const char* Text;
  const char* FireDACText;
};

// The words the products need in place of the defaults; the first row of a
// provider and key decides.
const TDDLFieldType ProviderDDL[] = {
    {ProviderType_Oracle, "DDL_BLOB", "BLOB", ""},
    {ProviderType_Oracle, "DDL_MEMO", "CLOB", ""},
    {ProviderType_Oracle, "DDL_DATETIME", "DATE", ""},
    {ProviderType_Oracle, "DDL_ADDCOLUMN", "ADD", ""},
    {ProviderType_Oracle, "DDL_ALTERCOLUMN", "MODIFY", ""},
    {ProviderType_Oracle, "DDL_DROPCOLUMN", "", ""},
    {ProviderType_MSSQLServer, "DDL_DATETIME", "DATETIME", ""},
    {ProviderType_MSSQLServer, "DDL_BLOB", "VARBINARY(MAX)", "VARBINARY(MAX)"},
    {ProviderType_MSSQLServer, "DDL_MEMO", "VARCHAR(MAX)", "VARCHAR(MAX)"},
    {ProviderType_MSSQLServer, "DDL_ADDCOLUMN", "ADD", ""},
    {ProviderType_PostGre, "DDL_DATETIME", "TIMESTAMP", ""},
    {ProviderType_PostGre, "DDL_BLOB", "BYTEA", ""},
    {ProviderType_PostGre, "DDL_MEMO", "TEXT", ""},
    {ProviderType_PostGre, "DDL_ALTERCOLUMN", "ALTER COLUMN %s TYPE %s", ""},
    {ProviderType_MySQL, "DDL_FLOAT", "DOUBLE", ""},
    {ProviderType_MySQL, "DDL_BLOB", "LONGBLOB", ""},
    {ProviderType_MySQL, "DDL_MEMO", "LONGTEXT", ""},
    {ProviderType_MySQL, "DDL_ALTERCOLUMN", "MODIFY COLUMN", ""},
    {ProviderType_SQLite, "DDL_DATE", "DATETIME", ""},
    {ProviderType_SQLite, "DDL_BLOB", "BLOB", ""},
    {ProviderType_MSAccess, "DDL_BLOB", "IMAGE", ""},
};

struct TDDLDefault {
  const char* Key;
  const char* Default;
};

// Keys and built-in words of properties 1 to 11.
const TDDLDefault DDLDefaults[] = {
    {"DDL_SMALLINT", "SMALLINT"},
    {"DDL_INTEGER", "INTEGER"},
    {"DDL_FLOAT", "FLOAT"},
    {"DDL_VARCHAR", "VARCHAR"},
    {"DDL_BLOB", "BLOB"},
    {"DDL_DATE", "DATE"},
    {"DDL_DATETIME", "DATETIME"},
    {"DDL_MEMO", "MEMO"},
    {"DDL_ADDCOLUMN", "ADD COLUMN"},
    {"DDL_ALTERCOLUMN", "ALTER COLUMN"},
    {"DDL_DROPCOLUMN", "DROP COLUMN"},
};

} // namespace

QString TVClass_DatabaseSettingsDDL::DDLKey(TDDLIdent AIdent) {
  return QLatin1String(DDLDefaults[AIdent - 1].Key);
}

QString TVClass_DatabaseSettingsDDL::EffectiveDDL(TDDLIdent AIdent) const {
  if (UserDefined()) return UserDDL(AIdent);
  const TDDLDefault& row = DDLDefaults[AIdent - 1];
  return GetProviderSecificDDL(QLatin1String(row.Key), QLatin1String(row.Default));
}

QString TVClass_DatabaseSettingsDDL::GetProviderSecificDDL(const QString& ADDLType,
                                                           const QString& ADefaultValue) const {
  QString result = ADefaultValue;
  const auto* settings = GetParentClass<TVClass_DatabaseSettings>();
  if (!settings || !settings->VDODatabasePointer()) return result;
  const TVDO_ProviderType provider = settings->VDODatabasePointer()->ProviderType();
  for (const TDDLFieldType& row : ProviderDDL) {
    if (row.Provider != provider ||
        ADDLType.compare(QLatin1String(row.Key), Qt::CaseInsensitive) != 0)
      continue;
    if (settings->DatabaseType() == FDC_DataBase) result = QLatin1String(row.FireDACText);
    if (result.isEmpty()) result = QLatin1String(row.Text);
    break;
  }
  return result;
}

bool TVClass_DatabaseSettingsDDL::HasDDLSetting() const {
  for (quint8 i = ddl_SMALLINT; i <= ddl_DROPCOLUMN; ++i)
    if (!EffectiveDDL(static_cast<TDDLIdent>(i)).isEmpty()) return true;
  return false;
}

QString TVClass_DatabaseSettingsDDL::GetUserClassName() const {
  return LoadResText(11044);
}
