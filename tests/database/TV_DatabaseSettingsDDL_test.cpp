#include "database/TV_DatabaseSettingsDDL.h"

#include "database/VDO_CORE.h"
#include "DatabaseTestSupport.h"

namespace {

using DDL = TVClass_DatabaseSettingsDDL;

class ProviderDDL : public TDatabaseTest {
protected:
  // The DDL of a FireDAC connection to the product of ADriverID; nothing opens.
  DDL& For(const QString& ADriverID) {
    FDatabase = std::make_unique<TVDODatabase>(FDC_DataBase, "DDL");
    FDatabase->DatabaseSettings()->SetConnectionString("DriverID=" + ADriverID + ";Database=x");
    FDatabase->VDO_InitProviderSettings();
    return *FDatabase->DatabaseSettings()->DDL();
  }
  std::unique_ptr<TVDODatabase> FDatabase;
};

TEST_F(ProviderDDL, WordsPerProduct) {
  struct TCase {
    const char* Driver;
    DDL::TDDLIdent Ident;
    const char* Word;
  };
  const TCase cases[] = {
      {"MSSQL", DDL::ddl_BLOB, "VARBINARY(MAX)"},
      {"MSSQL", DDL::ddl_ADDCOLUMN, "ADD"},
      {"MSSQL", DDL::ddl_DATE, "DATE"},
      {"PG", DDL::ddl_ALTERCOLUMN, "ALTER COLUMN %s TYPE %s"},
      {"PG", DDL::ddl_TIMESTAMP, "TIMESTAMP"},
      {"Ora", DDL::ddl_DROPCOLUMN, ""},
      {"ora", DDL::ddl_MEMO, "CLOB"},
      {"SQLite", DDL::ddl_DATE, "DATETIME"},
      {"SQLite", DDL::ddl_TIMESTAMP, "DATETIME"},
      {"MySQL", DDL::ddl_FLOAT, "DOUBLE"},
      {"MSAcc", DDL::ddl_BLOB, "IMAGE"},
      {"FB", DDL::ddl_SMALLINT, "SMALLINT"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(For(c.Driver).EffectiveDDL(c.Ident), c.Word) << c.Driver << " " << int(c.Ident);
}

TEST_F(ProviderDDL, OnlyFireDACConnectionsSeeTheOverrides) {
  DDL& ddl = For("Ora");
  FDatabase->SetVorlixDBType(ADO_DataBase);
  EXPECT_EQ(ddl.DDLDROPCOLUMN(), "DROP COLUMN");
}

TEST_F(ProviderDDL, WithoutAnAccessLayerEveryDefault) {
  auto settings = TV_Vorlix::CreateRoot<TVClass_DatabaseSettings>();
  EXPECT_EQ(settings->DDL()->DDLBLOB(), "BLOB");
  EXPECT_EQ(settings->DDL()->DDLADDCOLUMN(), "ADD COLUMN");
  auto alone = TV_Vorlix::CreateRoot<DDL>();
  EXPECT_EQ(alone->DDLMEMO(), "MEMO");
}

TEST_F(ProviderDDL, UserDefinedTextsReplaceEveryWord) {
  DDL& ddl = For("PG");
  EXPECT_TRUE(ddl.HasDDLSetting());
  ddl.SetUserDefined(true);
  EXPECT_EQ(ddl.DDLBLOB(), "");
  EXPECT_FALSE(ddl.HasDDLSetting());
  ddl.SetUserDDL(DDL::ddl_MEMO, "CLOB");
  EXPECT_EQ(ddl.DDLMEMO(), "CLOB");
  EXPECT_TRUE(ddl.HasDDLSetting());
}

} // namespace
