// The DDL words of one database connection: the column types and ALTER TABLE
// clauses, either the user's own texts or the built-in words adjusted per
// database product.
#pragma once

#include "core/TV_OBJ.h"

class TVClass_DatabaseSettingsDDL : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DatabaseSettingsDDL, TV_Vorlix)
public:
  // User texts, properties 1 to 11 in this order.
  enum TDDLIdent : quint8 {
    ddl_SMALLINT = 1,
    ddl_INTEGER,
    ddl_FLOAT,
    ddl_VARCHAR,
    ddl_BLOB,
    ddl_DATE,
    ddl_TIMESTAMP,
    ddl_MEMO,
    ddl_ADDCOLUMN,
    ddl_ALTERCOLUMN,
    ddl_DROPCOLUMN,
  };
  QString UserDDL(TDDLIdent AIdent) const { return GetPVString(AIdent); }
  void SetUserDDL(TDDLIdent AIdent, const QString& AValue) { SetPVString(AIdent, AValue); }
  bool UserDefined() const { return GetPVBoolean(12); }
  void SetUserDefined(bool AValue) { SetPVBoolean(12, AValue); }

  // The effective word: the user text when UserDefined, else the built-in one.
  QString EffectiveDDL(TDDLIdent AIdent) const;
  QString DDLSMALLINT() const { return EffectiveDDL(ddl_SMALLINT); }
  QString DDLINTEGER() const { return EffectiveDDL(ddl_INTEGER); }
  QString DDLFLOAT() const { return EffectiveDDL(ddl_FLOAT); }
  QString DDLVARCHAR() const { return EffectiveDDL(ddl_VARCHAR); }
  QString DDLBLOB() const { return EffectiveDDL(ddl_BLOB); }
  QString DDLDATE() const { return EffectiveDDL(ddl_DATE); }
  QString DDLTIMESTAMP() const { return EffectiveDDL(ddl_TIMESTAMP); }
  QString DDLMEMO() const { return EffectiveDDL(ddl_MEMO); }
  QString DDLADDCOLUMN() const { return EffectiveDDL(ddl_ADDCOLUMN); }
  QString DDLALTERCOLUMN() const { return EffectiveDDL(ddl_ALTERCOLUMN); }
  QString DDLDROPCOLUMN() const { return EffectiveDDL(ddl_DROPCOLUMN); }
  // The INI key ("DDL_BLOB", ...) of a word.
  static QString DDLKey(TDDLIdent AIdent);

  // The word of ADDLType (a key such as "DDL_BLOB") for the database product
  // of the connection these settings belong to; ADefaultValue without one.
  QString GetProviderSecificDDL(const QString& ADDLType, const QString& ADefaultValue) const;
  // True when at least one effective word is not empty.
  bool HasDDLSetting() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 423; }
};
