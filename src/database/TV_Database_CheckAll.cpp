// The check of all system tables in their fixed order: run in check mode when
// a database opens and in create mode to prepare a new or empty database.
#include "database/TV_Database.h"

#include "database/VDO_BASE.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"

void TVClass_Database::STRUCTURE_CheckSystemTables(bool ACreate) {
  TVDOBASDatabase& db = OpenVDODatabase();
  const TDDLAction ddl = ACreate ? tddl_CheckOrCreate : tddl_Check;
  if (!db.UniqueLocationID() && db.ProjectListDataSource().isEmpty()) PRJMAN_Prepare();
  STRUCTURE_CheckSystemTable("LOC_", "LOCREG", ddl, CTOPT(ctopt_AppendExtendedFields));
  STRUCTURE_CheckSystemTable("LOC_", "FILREG", ddl, CTOPT(ctopt_RemoveFieldPrjID));
  STRUCTURE_CheckSystemTable("LOC_", "PRBREG", ddl, CTOPT(ctopt_RemoveFieldPrjID));
  // The sample register is created whenever it is missing: older databases
  // without measurements have none.
  if (db.VDO_TableExists(TVDODatabase::VDO_GetPrefixTabName("MES_MESREG")))
    STRUCTURE_CheckSystemTable("MES_", "MESREG", tddl_CheckOrCreate,
                               CTOPT(ctopt_ExpandStructure) | CTOPT(ctopt_AllowAlternateOrder),
                               QStringLiteral("INVID,DAT_TYPE"));
  else
    STRUCTURE_CreateMESREG();
  MEASUREMENTS_ReadMESREGFields();
  STRUCTURE_CheckSystemTable("SYS_", "LOCTYPES", ddl, CTOPT(ctopt_AppendExtendedFields));
  STRUCTURE_CheckSystemTable("SYS_", "LOCTABS", ddl, 0);
  STRUCTURE_CheckSystemTable("SYS_", "LOCTABTY", ddl, 0);
  STRUCTURE_CheckSystemTable("SYS_", "LOCSTRS", ddl, 0);
  const TVClass_TableStructure* loctypes =
      FDatabaseStructures->TableStructureByDescriptor(QStringLiteral("LOCTYPES"));
  FLOCTYPESField_GENVERS =
      loctypes ? loctypes->GetFieldDefs()->FindFieldIndex(QStringLiteral("GEN_VERS")) : -1;
  STRUCTURE_CheckSystemTable("SYS_", "PRJDEFS", ddl, 0);
  STRUCTURE_CheckSystemTable("SYS_", "INVTYPES", tddl_CheckOrCreate, 0);
  STRUCTURE_CheckSystemTable("SYS_", "INVTABS", tddl_CheckOrCreate, 0);
  STRUCTURE_CheckSystemTable("SYS_", "DATTYPES", tddl_CheckOrCreate, 0);
  STRUCTURE_CheckSystemTable("SYS_", "STFGRP", tddl_CheckOrCreate, 0);
  STRUCTURE_CheckSystemTable("SYS_", "MESSTRS", tddl_CheckOrCreate, CTOPT(ctopt_ExpandStructure));
  if (ACreate)
    SYSINFO_WriteDBVersion(9);
  else
    SYSINFO_Read();
}

void TVClass_Database::STRUCTURE_PrepareDatabase() {
  if (INFO_IsEmptyDatabase()) STRUCTURE_CheckSystemTables(true);
}
