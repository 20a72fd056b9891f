// The check of one system table against its built-in structure, the widening
// of text columns that older databases hold shorter, and the creation of the
// sample register.
#include "database/TV_Database.h"

#include "database/VDO_BASE.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/VorlixError.h"

#include <QRegularExpression>

namespace {

QStringList CombinationIndexLines(const QString& ADefs) {
  QStringList lines;
  for (const QString& line :
       ADefs.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
    if (!line.trimmed().isEmpty()) lines << line.trimmed();
  return lines;
}

const TVClass_TableStructure& BuiltInStructure(const QString& ADescriptor) {
  const TVClass_TableStructure* structure = SystemTableStructure(ADescriptor);
  if (!structure)
    throw EVorlixError::CreateStr("No built-in structure " + ADescriptor,
                                  TVorlixErrorCategorie::EC_DataStructureError);
  return *structure;
}

} // namespace

TVDOBASDatabase& TVClass_Database::OpenVDODatabase() const {
  if (!FVDODatabase || !FVDODatabase->IsOpen())
    throw EVorlixError::CreateStr("The database " + DatabaseName() + " is not open",
                                  TVorlixErrorCategorie::EC_VDO_Error);
  return *FVDODatabase;
}

void TVClass_Database::STRUCTURE_CheckSystemTable(const QString& APool, const QString& ATabName,
                                                  TDDLAction ADDLAction,
                                                  TCheckTableOptions AOptions,
                                                  const QString& ACombinationIndexDefs) {
  TVDOBASDatabase& db = OpenVDODatabase();
  const TVClass_TableStructure& structure = BuiltInStructure(ATabName);
  TVDO_DF_DDLCommandSet set;
  TVDO_DF_DDLCommand* command = set.Add();
  command->DDLAction = ADDLAction;
  command->CommandOptions = AOptions | CTOPT(ctopt_RaiseException);
  command->TableName = (AOptions & CTOPT(ctopt_CallFromLTPCreator))
                           ? APool + ATabName
                           : TVDODatabase::VDO_GetPrefixTabName(APool + ATabName);
  structure.GetFieldDefs()->AssignToDFTabDef(command->TabDef);
  if (AOptions & CTOPT(ctopt_AppendExtendedFields)) {
    if (const TVClass_TableStructure* extension = SystemTableStructure(ATabName + "SYSEXTSTR"))
      extension->GetFieldDefs()->AssignToDFTabDef(command->TabDefExt);
  }
  command->CombinationIndexDefs = CombinationIndexLines(ACombinationIndexDefs);
  db.VDO_DDLCommandSet(set);
  STRUCTURE_WidenTextFields(command->TableName, structure, command->TabDef,
                            command->CombinationIndexDefs);
  FDatabaseStructures->AddDatabaseStructure(&structure, command->TabDef,
                                            AOptions & CTOPT(ctopt_RemoveFieldPrjID));
}

void TVClass_Database::STRUCTURE_WidenTextFields(const QString& ATableName,
                                                 const TVClass_TableStructure& AStructure,
                                                 const TVDO_DF_TabDef& AFound,
                                                 const QStringList& ACombinationIndexDefs) {
  Q_UNUSED(ACombinationIndexDefs);
  TVDOBASDatabase& db = OpenVDODatabase();
  // SQLite keeps any length in any text column and cannot alter a column.
  if (db.ProviderType() == ProviderType_SQLite) return;
  const TVClass_FieldDefs& fields = *AStructure.GetFieldDefs();
  std::vector<const TVClass_FieldDef*> noted;
  QStringList notedNames;
  for (qint32 i = 0; i < AFound.Count(); ++i) {
    const TVDO_DF_FldEntry* found = AFound.At(i);
    const TVClass_FieldDef* def = fields.FindFieldDef(found->FldName);
    if (!def || def->GetFieldTypeType() != vorlft_Text) continue;
    if (!VDO_IsTextDataType(found->FldBDETyp) || found->FldLen == 0) continue;
    if (found->FldLen >= def->Field_Len()) continue;
    noted.push_back(def);
    notedNames << def->Field_Name().toUpper();
  }
  if (noted.empty()) return;
  const bool ownTransaction = !db.InTransaction();
  try {
    // Only the indexes over a widened column are rebuilt, each from its own
    // statement, so that every other index stays as the database has it.
    QList<TVDODatabase::TIndexDef> rebuild;
    for (const TVDODatabase::TIndexDef& index : db.VDO_TableGetIndexDefs(ATableName)) {
      for (const QString& column : index.Columns)
        if (notedNames.contains(column)) {
          rebuild << index;
          break;
        }
    }
    if (ownTransaction) db.VDO_BeginTransaction();
    for (const TVDODatabase::TIndexDef& index : rebuild)
      for (const QString& sql : db.VDO_DropIndexStatements(
               db.VDO_GetSchemaTabName(ATableName), {db.VDO_GetSchemaTabName(index.Name)}))
        db.VDO_ExecuteSQL(sql);
    for (const TVClass_FieldDef* def : noted)
      db.AlterTableModifyField(ATableName, *def);
    for (const TVDODatabase::TIndexDef& index : rebuild)
      db.VDO_ExecuteSQL(index.CreateSQL);
    if (ownTransaction) db.VDO_CommitTransaction();
  } catch (...) {
    // The table stays as it was; the check goes on with the shorter column.
    db.Logger().VDO_AddLogExc(std::current_exception());
    if (ownTransaction && db.InTransaction()) {
      try {
        db.VDO_RollbackTransaction();
      } catch (...) {
        db.Logger().VDO_AddLogExc(std::current_exception());
      }
    }
  }
}

void TVClass_Database::STRUCTURE_CreateMESREG() {
  TVDOBASDatabase& db = OpenVDODatabase();
  const TVClass_TableStructure& structure = BuiltInStructure(QStringLiteral("MESREG"));
  auto copy = structure.CreateRootClassCopy();
  TVClass_FieldDefs& fields = *static_cast<TVClass_TableStructure*>(copy.get())->GetFieldDefs();
  if (TVClass_FieldDef* date = fields.FindFieldDef(QStringLiteral("SMPDATE")))
    date->MES_SMPDateToTimeStamp();
  TVDO_DF_DDLCommandSet set;
  TVDO_DF_DDLCommand* command = set.Add();
  command->DDLAction = tddl_Create;
  command->CommandOptions = CTOPT(ctopt_AllowAlternateOrder) | CTOPT(ctopt_RaiseException);
  command->TableName = TVDODatabase::VDO_GetPrefixTabName(QStringLiteral("MES_MESREG"));
  fields.AssignToDFTabDef(command->TabDef);
  command->CombinationIndexDefs << QStringLiteral("INVID,DAT_TYPE");
  db.VDO_DDLCommandSet(set);
  FDatabaseStructures->AddDatabaseStructure(&structure, command->TabDef, false);
}

void TVClass_Database::MEASUREMENTS_ReadMESREGFields() {
  const TVClass_TableStructure* mesreg =
      FDatabaseStructures->TableStructureByDescriptor(QStringLiteral("MESREG"));
  const TVClass_FieldDefs* fields = mesreg ? mesreg->GetFieldDefs() : nullptr;
  FMESREGField_PARSMPID = fields ? fields->FindFieldIndex(QStringLiteral("PARSMPID")) : -1;
  FMESREGField_VORLIXGUID = fields ? fields->FindFieldIndex(QStringLiteral("VORLIXGUID")) : -1;
}
