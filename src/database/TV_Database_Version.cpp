// The database version kept in SYS_SYSINFO: read when a database opens,
// refused above the newest version this program knows, and raised (never
// lowered) by features that change the database's layout.
#include "database/TV_Database.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "database/VDO_BASE.h"
#include "util/VorlixError.h"

namespace {

constexpr qint32 NewestDBVersion = 9;
const QString SysInfoTable = QStringLiteral("VORLIX_SYS_SYSINFO");

// The first row of type 1 holds the version.
TVClass_Record* VersionRecord(const TVClass_Table& ASysInfo) {
  const qint32 type = ASysInfo.FindFieldIndex(QStringLiteral("INFO_TYPE"));
  if (type < 0) return nullptr;
  for (qint32 i = 0; i < ASysInfo.GetRecordCount(); ++i) {
    TVClass_Record* record = ASysInfo.GetRecord(i);
    if (record && record->GetValue(type).trimmed() == QLatin1String("1")) return record;
  }
  return nullptr;
}

qint32 VersionOf(const TVClass_Table& ASysInfo, const TVClass_Record& ARecord) {
  return ARecord.GetValue(ASysInfo.FindFieldIndex(QStringLiteral("INFO_VAL"))).trimmed().toInt();
}

} // namespace

bool TVClass_Database::SYSINFO_SetStructure() {
  const bool found = TABLE_SetStructureFromDatabaseStructure(QStringLiteral("SYSINFO"), *FSysInfo);
  FCheckedDBVersion = 1;
  return found;
}

void TVClass_Database::SYSINFO_Read() {
  // A database whose version cannot be read counts as version 1 and opens.
  FCheckedDBVersion = 1;
  try {
    STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("SYSINFO"), tddl_Check, 0);
    SYSINFO_SetStructure();
    FSysInfo->GetTableData()->ClearRecords();
    OpenVDODatabase().ReadFullTableContent(SysInfoTable, *FSysInfo, 0);
  } catch (...) {
    if (FVDODatabase) FVDODatabase->Logger().VDO_AddLogExc(std::current_exception());
  }
}

void TVClass_Database::SYSINFO_Initialize() {
  STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("SYSINFO"), tddl_CheckOrCreate,
                             0);
  SYSINFO_SetStructure();
  // Rows already in the table are read, so that a version written before the
  // table was read updates its row instead of adding a second one.
  FSysInfo->GetTableData()->ClearRecords();
  OpenVDODatabase().ReadFullTableContent(SysInfoTable, *FSysInfo, 0);
  FIsInitializedSysInfo = true;
}

void TVClass_Database::SYSINFO_CheckDBVersion() {
  const TVClass_Record* record = VersionRecord(*FSysInfo);
  if (!record) return;
  FCheckedDBVersion = VersionOf(*FSysInfo, *record);
  if (FCheckedDBVersion <= NewestDBVersion) return;
  const QString breaks = QStringLiteral("\r\n\r\n");
  throw EVorlixError::CreateStr(
      LoadResTextFmt(8986, {DatabaseName(), QString::number(FCheckedDBVersion) + ".0",
                            QString::number(NewestDBVersion) + ".0"}) +
          breaks + LoadResText(8987) + breaks + LoadResText(8988),
      TVorlixErrorCategorie::EC_VDO_Error);
}

void TVClass_Database::SYSINFO_WriteDBVersion(qint32 AVersion) {
  if (!FIsInitializedSysInfo) SYSINFO_Initialize();
  TVDOBASDatabase& db = OpenVDODatabase();
  TVClass_Record* record = VersionRecord(*FSysInfo);
  if (record && VersionOf(*FSysInfo, *record) >= AVersion) return;
  TExeCmdAction action = tecmd_update;
  const qint32 idField = FSysInfo->FindFieldIndex(QStringLiteral("INFO_ID"));
  if (!record) {
    const qint32 id = db.GetFreeID(SysInfoTable, QStringLiteral("INFO_ID"));
    record = FSysInfo->AppendRecord();
    record->SetValueInt(idField, id);
    action = tecmd_insert;
  }
  record->SetValueInt(FSysInfo->FindFieldIndex(QStringLiteral("INFO_TYPE")), 1);
  record->SetValue(FSysInfo->FindFieldIndex(QStringLiteral("INFO_DEF")),
                   QStringLiteral("Database version"));
  record->SetValue(FSysInfo->FindFieldIndex(QStringLiteral("INFO_VAL")), QString::number(AVersion));
  try {
    db.IDCMD_RecordActionExecute(action, record, SysInfoTable, QStringLiteral("INFO_ID"),
                                 *FSysInfo->GetFieldDefs(), -1, false);
  } catch (...) {
    // The rows in memory stay those of the table.
    if (action == tecmd_insert) FSysInfo->GetTableData()->DeleteRecord(FSysInfo->GetRecordCount() - 1);
    throw;
  }
  FCheckedDBVersion = AVersion;
}
