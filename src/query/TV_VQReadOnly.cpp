#include "query/TV_VQReadOnly.h"

#include "database/VDO_CORE.h"
#include "util/VorlixError.h"

void VQ_RunReadOnly(TVDODatabase& ADatabase, const QString& ASQL,
                    const std::function<void()>& AReads) {
  if (TVDODatabase::VDO_StatementCount(ASQL) > 1)
    throw EVorlixError::CreateStr(QStringLiteral("Only one SQL statement may be run at a time."));
  if (ADatabase.InTransaction())
    throw EVorlixError::CreateStr(
        QStringLiteral("A query statement cannot run inside an open transaction."));
  const bool sqlite = ADatabase.ProviderType() == ProviderType_SQLite;
  if (sqlite) ADatabase.VDO_ExecuteSQL(QStringLiteral("PRAGMA query_only = ON"));
  try {
    ADatabase.VDO_BeginTransaction();
    if (ADatabase.ProviderType() == ProviderType_PostGre)
      ADatabase.VDO_ExecuteSQL(QStringLiteral("SET TRANSACTION READ ONLY"));
    if (AReads) AReads();
    ADatabase.VDO_RollbackTransaction();
  } catch (...) {
    if (ADatabase.InTransaction()) {
      try {
        ADatabase.VDO_RollbackTransaction();
      } catch (...) {
        // The first error is the one to report.
      }
    }
    if (sqlite) ADatabase.VDO_ExecuteSQL(QStringLiteral("PRAGMA query_only = OFF"));
    throw;
  }
  if (sqlite) ADatabase.VDO_ExecuteSQL(QStringLiteral("PRAGMA query_only = OFF"));
}
