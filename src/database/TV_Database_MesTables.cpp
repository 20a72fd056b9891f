// The measurement system tables (investigation types, data types, parameter
// groups and parameters) read into the database's measurement description and
// written back, the tables of each data type, and adding and deleting data
// types in step in all three places.
#include "database/TV_Database.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"
#include "core/VorlixStringTables.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "database/VDO_BASE.h"
#include "measure/TV_MeasurementDataType.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "measure/TV_MeasurementDescription.h"
#include "measure/TV_MeasurementInvTypes.h"
#include "measure/TV_MeasurementParameterGroups.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "ui/VorlixUIHandler.h"
#include "util/VorlixError.h"

#include <QSet>

namespace {

constexpr quint16 MeasurementTableType = 17;

struct TMesTable {
  const char* Suffix;
  TDataTypeTableType Kind;
};
constexpr TMesTable ShortModelTables[] = {{"TAB01", dttt_tab01}, {"TAB02", dttt_val}};
constexpr TMesTable LongModelTables[] = {{"VAL01", dttt_val}, {"TXT01", dttt_txt}, {"DAT01", dttt_dat}};

std::vector<TMesTable> ModelTables(const TVClass_MeasurementDataType& ADataType) {
  if (ADataType.Option_LDM()) return {std::begin(LongModelTables), std::end(LongModelTables)};
  return {std::begin(ShortModelTables), std::end(ShortModelTables)};
}

QString SysTable(const char* AName) { return TVDODatabase::VDO_GetPrefixTabName(QLatin1String(AName)); }

// The parameters of a data type in group order.
std::vector<const TVClass_FieldDef*> Parameters(const TVClass_MeasurementDataType& ADataType) {
  std::vector<const TVClass_FieldDef*> list;
  const TVClass_MeasurementParameterGroups* groups = ADataType.MeasurementParameterGroups();
  for (qint32 g = 0; groups && g < groups->Count(); ++g)
    for (qint32 p = 0; p < groups->Group(g)->ParamDefs()->Count(); ++p)
      list.push_back(groups->Group(g)->ParamDefs()->Field(p));
  return list;
}

std::unique_ptr<TVClass_TableStructure> DataTypeTableStructure(const TVClass_MeasurementDataType& ADataType,
                                                               const TMesTable& ATable) {
  auto structure = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  structure->GetDescription()->SetTab_Desc(ADataType.Descriptor() + QLatin1String(ATable.Suffix));
  structure->GetDescription()->SetTab_Type(MeasurementTableType);
  ADataType.FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(ATable.Kind, structure->GetFieldDefs());
  return structure;
}

} // namespace

// The rows of one system table written as one command set, so that the
// delete before the inserts and the inserts commit together or not at all.
class TVClass_Database::TSystemRowWriter {
public:
  TSystemRowWriter(TVClass_Database& ADatabase, const char* ADescriptor, const char* ATable)
      : FDB(ADatabase.OpenVDODatabase()), FTable(SysTable(ATable)),
        FStructure(ADatabase.DatabaseStructures()->TableStructureByDescriptor(QLatin1String(ADescriptor))) {}
  bool HasTable() const { return FStructure != nullptr; }
  // DELETE of the rows whose AField equals (or, ALike, begins with) AValue.
  void Delete(const QString& AField, const QString& AValue, bool ALike = false) {
    TVDODatabase::VDO_CheckName(AField);
    TVDO_DF_ExecuteCommand* command = FSet.Add();
    command->SQLCmd = "DELETE FROM " + FDB.VDO_GetSchemaTabName(FTable) + " WHERE " + AField +
                      (ALike ? " LIKE :P0" : " = :P0");
    command->TabDef.Add(AField, vorlft_Text, 254);
    command->AppendRecord()->SetStringValue(0, ALike ? AValue + TVDODatabase::MultiJoker() : AValue);
  }
  void DeleteAll() {
    FSet.Add()->SQLCmd = "DELETE FROM " + FDB.VDO_GetSchemaTabName(FTable);
  }
  // One row by column position; an update or delete keyed by AKeyField.
  void Row(TExeCmdAction AAction, const QStringList& AValues, const QString& AKeyField = {}) {
    if (!FStructure) return;
    const TVClass_FieldDefs& fields = *FStructure->GetFieldDefs();
    if (!FRows) {
      FRows = TV_Vorlix::CreateRoot<TVClass_Table>();
      FRows->GetFieldDefs()->AssignClass(&fields);
    }
    TVClass_Record* record = FRows->AppendRecord();
    for (qint32 i = 0; i < AValues.size() && i < fields.Count(); ++i)
      record->SetValue(i, AValues.at(i));
    if (AAction == tecmd_insert && FInsert) {
      // Further inserts share the first one's statement.
      TVDO_DF_DataRecord* data = FInsert->AppendRecord();
      for (qint32 i = 0; i < AValues.size() && i < fields.Count(); ++i)
        data->SetStringValue(i, AValues.at(i));
      return;
    }
    TVDO_DF_ExecuteCommand* command = FDB.IDCMD_RecordActionCommand(
        AAction, record, FSet, FTable, AKeyField.isEmpty() ? fields.GetFieldName(0) : AKeyField,
        fields, -1, false);
    if (AAction == tecmd_insert) FInsert = command;
  }
  void Execute() {
    if (FSet.Count() > 0) FDB.VDO_ExecuteCommandSet(FSet);
  }

private:
  TVDOBASDatabase& FDB;
  QString FTable;
  const TVClass_TableStructure* FStructure;
  TVDO_DF_ExecuteCommandSet FSet;
  std::unique_ptr<TVClass_Table> FRows;
  TVDO_DF_ExecuteCommand* FInsert = nullptr;
};

void TVClass_Database::MEASUREMENTS_LoadSystemData() {
  FDatDictObjectTypes.clear();
  FDicsLoaded.clear();
  FMeasurementDescription = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
  MEASUREMENTS_RemoveDataTypeStructures();
  try {
    TVDOBASDatabase& db = OpenVDODatabase();
    const auto read = [&](const char* ADescriptor, const char* ATable, const char* AOrder) {
      auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
      if (!TABLE_SetStructureFromDatabaseStructure(QLatin1String(ADescriptor), *table))
        throw EVorlixError::CreateResFmt(1882, {SysTable(ATable), DatabaseName()});
      QString param;
      db.ReadTableContent(db.VDO_CreateSimpleSelect(db.VDO_GetSchemaTabName(SysTable(ATable)), false,
                                                    table->GetFieldDefs()->GetSQLFieldList(QString()),
                                                    QString(), QLatin1String(AOrder), param),
                          *table, table->GetFieldDefs()->Count(), 0);
      return table;
    };
    const auto invTypes = read("INVTYPES", "SYS_INVTYPES", "INV_TYPE");
    const auto invTabs = read("INVTABS", "SYS_INVTABS", "INV_TYPE");
    const auto datTypes = read("DATTYPES", "SYS_DATTYPES", "DAT_TYPE");
    const auto groups = read("STFGRP", "SYS_STFGRP", "DAT_TYPE,TAB_DESC,GRP_CNT");
    const auto params = read("MESSTRS", "SYS_MESSTRS", "FIELD_GRP,FIELD_CNT");

    for (qint32 r = 0; r < invTypes->GetRecordCount(); ++r) {
      const TVClass_Record* row = invTypes->GetRecord(r);
      const QString descriptor = row->GetValue(0).trimmed();
      TVClass_MeasurementInvType* invType = FMeasurementDescription->InvTypes()->AddInvType(descriptor);
      invType->SetPlainDisplayName(row->GetValue(1));
      invType->SetOptions(static_cast<quint32>(row->GetValueInt(2)));
      for (qint32 t = 0; t < invTabs->GetRecordCount(); ++t) {
        const TVClass_Record* tab = invTabs->GetRecord(t);
        if (tab->GetValue(0).trimmed().compare(descriptor, Qt::CaseInsensitive) != 0) continue;
        const QString dataType = tab->GetValue(1).trimmed();
        if (dataType.isEmpty()) throw EVorlixError::CreateResFmt(1886, {descriptor});
        invType->DataTypes()->AddString(dataType);
      }
    }
    for (qint32 r = 0; r < datTypes->GetRecordCount(); ++r) {
      const TVClass_Record* row = datTypes->GetRecord(r);
      const QString descriptor = row->GetValue(0).trimmed();
      TVClass_MeasurementDataType* dataType = FMeasurementDescription->DataTypes()->AddDataType(descriptor);
      dataType->SetPlainDisplayName(row->GetValue(1));
      dataType->SetOptions(static_cast<quint32>(row->GetValueInt(2)));
      for (qint32 g = 0; g < groups->GetRecordCount(); ++g) {
        const TVClass_Record* groupRow = groups->GetRecord(g);
        if (groupRow->GetValue(0).trimmed().compare(descriptor, Qt::CaseInsensitive) != 0) continue;
        const QString key = groupRow->GetValue(1).trimmed();
        if (key.isEmpty()) throw EVorlixError::CreateResFmt(1886, {descriptor});
        TVClass_MeasurementParameterGroup* group =
            dataType->MeasurementParameterGroups()->AddGroup(key, groupRow->GetValue(2));
        group->SetMeasurementGroupOptions(static_cast<quint32>(groupRow->GetValueInt(4)));
        for (qint32 p = 0; p < params->GetRecordCount(); ++p) {
          const TVClass_Record* paramRow = params->GetRecord(p);
          const QString tabDesc = paramRow->GetValue(0).trimmed();
          if (paramRow->GetValue(9).trimmed() != key ||
              tabDesc.left(3).compare(descriptor.left(3), Qt::CaseInsensitive) != 0)
            continue;
          QStringList values;
          for (qint32 f = 0; f < params->GetFieldDefs()->Count(); ++f)
            values << paramRow->GetValue(f);
          auto* param = group->ParamDefs()->AddClassToCollection<TVClass_FieldDef>();
          param->SetFromRecord(TVorlixValueRecord(values));
          bool isNumber = false;
          const quint32 number = tabDesc.mid(3, 5).toUInt(&isNumber);
          param->SetParam_ID(isNumber ? number : 0);
        }
      }
    }
    FMeasurementDescription->DataTypes()->COMPLEX_CheckBasicDataTypeDefs();
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 1, 6864, {},
                          TVorlixErrorCategorie::EC_DataStructureError);
  }
}

void TVClass_Database::MEASUREMENTS_INVTYPESTABS(TExeCmdAction ACmdAction,
                                                 const QString& ADataTypeDescriptor) {
  if (!FMeasurementDescription) return;
  TVClass_MeasurementInvTypes& invTypes = *FMeasurementDescription->InvTypes();
  invTypes.CheckRelations();
  if (!FDatabaseStructures->HasTable("INVTYPES") || !FDatabaseStructures->HasTable("INVTABS")) return;
  TVDOBASDatabase& db = OpenVDODatabase();
  QStringList present;
  db.ReadFieldValues(SysTable("SYS_INVTYPES"), QStringLiteral("INV_TYPE"), QString(), present);
  for (QString& value : present)
    value = value.trimmed();
  TSystemRowWriter types(*this, "INVTYPES", "SYS_INVTYPES");
  for (qint32 i = 0; i < invTypes.Count(); ++i) {
    const TVClass_MeasurementInvType* invType = invTypes.InvType(i);
    const bool stored = present.removeAll(invType->Descriptor()) > 0;
    if (ACmdAction == tecmd_delete || (ACmdAction == tecmd_insert && stored)) continue;
    types.Row(stored ? tecmd_update : tecmd_insert,
              {invType->Descriptor(), invType->DisplayNameCLDefault(),
               QString::number(invType->Options())},
              QStringLiteral("INV_TYPE"));
  }
  for (const QString& gone : present)
    types.Delete(QStringLiteral("INV_TYPE"), gone);
  types.Execute();

  TSystemRowWriter tabs(*this, "INVTABS", "SYS_INVTABS");
  if (ACmdAction == tecmd_delete) {
    tabs.Delete(QStringLiteral("DAT_TYPE"), ADataTypeDescriptor);
  } else {
    if (ACmdAction == tecmd_update) tabs.DeleteAll();
    for (qint32 i = 0; i < invTypes.Count(); ++i) {
      const TVClass_MeasurementInvType* invType = invTypes.InvType(i);
      const TVClass_StringList& dataTypes = *invType->DataTypes();
      for (qint32 d = 0; d < dataTypes.Count(); ++d)
        if (ACmdAction == tecmd_update ||
            dataTypes.GetString(d).compare(ADataTypeDescriptor, Qt::CaseInsensitive) == 0)
          tabs.Row(tecmd_insert, {invType->Descriptor(), dataTypes.GetString(d)});
    }
  }
  tabs.Execute();
}

void TVClass_Database::MEASUREMENTS_DATTYPES(TExeCmdAction ACmdAction,
                                             const TVClass_MeasurementDataType& ADataType) {
  TSystemRowWriter writer(*this, "DATTYPES", "SYS_DATTYPES");
  if (ACmdAction == tecmd_delete)
    writer.Delete(QStringLiteral("DAT_TYPE"), ADataType.Descriptor());
  else if (writer.HasTable())
    writer.Row(ACmdAction, {ADataType.Descriptor(), ADataType.DisplayNameCLDefault(),
                            QString::number(ADataType.Options())});
  writer.Execute();
}

void TVClass_Database::MEASUREMENTS_STFGRP(TExeCmdAction ACmdAction,
                                           const TVClass_MeasurementDataType& ADataType) {
  TSystemRowWriter writer(*this, "STFGRP", "SYS_STFGRP");
  if (ACmdAction != tecmd_insert) writer.Delete(QStringLiteral("DAT_TYPE"), ADataType.Descriptor());
  const TVClass_MeasurementParameterGroups* groups = ADataType.MeasurementParameterGroups();
  if (ACmdAction != tecmd_delete && groups)
    for (qint32 g = 0; g < groups->Count(); ++g) {
      const TVClass_MeasurementParameterGroup* group = groups->Group(g);
      writer.Row(tecmd_insert, {ADataType.Descriptor(), group->Descriptor(),
                                group->DisplayNameCLDefault(), QString::number(g + 1),
                                QString::number(group->MeasurementGroupOptions()),
                                ADataType.INFO_TableTab01()});
    }
  writer.Execute();
}

void TVClass_Database::MEASUREMENTS_MESSTRS(TExeCmdAction ACmdAction,
                                            const TVClass_MeasurementDataType& ADataType) {
  TSystemRowWriter writer(*this, "MESSTRS", "SYS_MESSTRS");
  if (ACmdAction != tecmd_insert)
    writer.Delete(QStringLiteral("TAB_DESC"), ADataType.Descriptor(), true);
  const std::vector<const TVClass_FieldDef*> parameters = Parameters(ADataType);
  if (ACmdAction != tecmd_delete)
    for (const TVClass_FieldDef* parameter : parameters) {
      QStringList values;
      parameter->GetDFRecord(ADataType.Descriptor(), values);
      writer.Row(tecmd_insert, values);
    }
  writer.Execute();
  if (ACmdAction != tecmd_delete && !parameters.empty() &&
      (ADataType.INFO_UseTimeStamp() || ADataType.INFO_HasTimeStampParameter()))
    SYSINFO_WriteDBVersion(4);
}

bool TVClass_Database::MEASUREMENTS_DataTypeExist(const QString& ADataTypeDesc) {
  return OpenVDODatabase().GetRecordCount(SysTable("SYS_DATTYPES"), QStringLiteral("DAT_TYPE"),
                                          "DAT_TYPE = '" + QString(ADataTypeDesc).replace("'", "''") + "'") > 0;
}

void TVClass_Database::MEASUREMENTS_CreateDataTypeTables(const TVClass_MeasurementDataType& ADataType) {
  TVDOBASDatabase& db = OpenVDODatabase();
  std::vector<std::unique_ptr<TVClass_TableStructure>> structures;
  TVDO_DF_DDLCommandSet set;
  for (const TMesTable& table : ModelTables(ADataType)) {
    structures.push_back(DataTypeTableStructure(ADataType, table));
    db.AddDDLCommand(set, tddl_Create, "MES_" + ADataType.Descriptor() + QLatin1String(table.Suffix),
                     *structures.back()->GetFieldDefs(), CTOPT(ctopt_RaiseException), nullptr,
                     table.Kind == dttt_tab01 && QLatin1String(table.Suffix) == QLatin1String("TAB01")
                         ? QStringLiteral("INVID,SMPDATE")
                         : QString());
  }
  db.VDO_DDLCommandSet(set);
  for (size_t i = 0; i < structures.size(); ++i)
    FDatabaseStructures->AddDatabaseStructure(structures[i].get(), set.At(static_cast<qint32>(i))->TabDef,
                                              false);
}

void TVClass_Database::MEASUREMENTS_DeleteDataTypeTables(const TVClass_MeasurementDataType& ADataType) {
  TVDOBASDatabase& db = OpenVDODatabase();
  for (const TMesTable& table : ModelTables(ADataType))
    db.DropTableInDB(SysTable("MES_") + ADataType.Descriptor() + QLatin1String(table.Suffix));
}

bool TVClass_Database::MEASUREMENTS_CheckShortModelTable(TVClass_MeasurementDataType& ADataType) {
  if (ADataType.Option_LDM()) return true;
  const std::unique_ptr<TVClass_TableStructure> structure =
      DataTypeTableStructure(ADataType, ShortModelTables[0]);
  try {
    if (OpenVDODatabase().CreateTestTableInDB(*structure->GetFieldDefs(),
                                              SysTable("MES_") + ADataType.INFO_TableTab01(), true))
      return true;
  } catch (const EVorlixError&) {
    // Typically more columns than the database allows in one table.
  }
  const auto& ask = VorlixUIHandler().UIOnAskDatatypeModelChange;
  if (ask && !ask(LoadResText(7982), ADataType.Descriptor())) return false;
  ADataType.TABLE_SetLDM();
  return true;
}

void TVClass_Database::MEASUREMENTS_RemoveDataTypeStructures() {
  for (qint32 i = FDatabaseStructures->Count() - 1; i >= 0; --i)
    if (FDatabaseStructures->Structure(i)->GetDescription()->Tab_Type() == MeasurementTableType)
      FDatabaseStructures->AtFree(i);
}

void TVClass_Database::MEASUREMENTS_RemoveUselessStructures() {
  for (qint32 i = FDatabaseStructures->Count() - 1; i >= 0; --i) {
    const TVClass_TableStructure* structure = FDatabaseStructures->Structure(i);
    if (structure->GetDescription()->Tab_Type() != MeasurementTableType) continue;
    const QString descriptor = structure->GetStructureDescriptor();
    const TVClass_MeasurementDataType* dataType =
        FMeasurementDescription ? FMeasurementDescription->DATATYPE_COMPLEX_FindDataType(descriptor.left(3))
                                : nullptr;
    bool needed = false;
    if (dataType)
      for (const TMesTable& table : ModelTables(*dataType))
        needed = needed || descriptor.mid(3, 5).compare(QLatin1String(table.Suffix), Qt::CaseInsensitive) == 0;
    if (!needed) FDatabaseStructures->AtFree(i);
  }
}

QString TVClass_Database::MEASUREMENTS_GetParameterTableName(const TVClass_MeasurementDataType& ADataType,
                                                            const TVClass_FieldDef& AFieldDef) const {
  const QString base = SysTable("MES_") + ADataType.Descriptor();
  if (ADataType.Option_SDM()) return base + "TAB01";
  const QString type = AFieldDef.Field_Type();
  if (type == QLatin1String("N")) return base + "VAL01";
  if (type == QLatin1String("C") || type == QLatin1String("M")) return base + "TXT01";
  return base + "DAT01";
}

bool TVClass_Database::MEASUREMENTS_AddDataTypeToDatabase(TVClass_MeasurementDataType& ADataType,
                                                          TMESAddDataTypeOptions AOptions) {
  if ((AOptions & (1u << madtop_AskLDM)) && !MEASUREMENTS_CheckShortModelTable(ADataType)) return false;
  TVDOBASDatabase& db = OpenVDODatabase();
  // Both products that open here change tables inside a transaction, so a
  // failure anywhere leaves neither tables nor rows behind.
  const bool ownTransaction = !db.InTransaction();
  try {
    if (MEASUREMENTS_DataTypeExist(ADataType.Descriptor()))
      throw EVorlixError::CreateStr("DAT_TYPE " + ADataType.Descriptor() + " exists",
                                    TVorlixErrorCategorie::EC_DataStructureError);
    if (ownTransaction) db.VDO_BeginTransaction();
    try {
      MEASUREMENTS_CreateDataTypeTables(ADataType);
      MEASUREMENTS_DATTYPES(tecmd_insert, ADataType);
      MEASUREMENTS_STFGRP(tecmd_insert, ADataType);
      MEASUREMENTS_MESSTRS(tecmd_insert, ADataType);
      MEASUREMENTS_INVTYPESTABS(tecmd_insert, ADataType.Descriptor());
      if (ownTransaction) db.VDO_CommitTransaction();
    } catch (...) {
      if (ownTransaction && db.InTransaction()) db.VDO_RollbackTransaction();
      // The structures of the tables rolled back, and a version row read
      // inside the transaction, are gone with them.
      for (const TMesTable& table : ModelTables(ADataType))
        FDatabaseStructures->DeleteTableStructure(ADataType.Descriptor() + QLatin1String(table.Suffix));
      FIsInitializedSysInfo = false;
      throw;
    }
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 7350, {ADataType.DisplayNameCLDefault()},
                          TVorlixErrorCategorie::EC_DataStructureError);
  }
  return true;
}

void TVClass_Database::MEASUREMENTS_DeleteDataType(TVClass_MeasurementDataType& ADataType) {
  if (!ADataType.INFO_IsRootDataType())
    throw EVorlixError::CreateStr(QStringLiteral("IDBMES1"), TVorlixErrorCategorie::EC_DataStructureError);
  TVDOBASDatabase& db = OpenVDODatabase();
  TVorlixObjectRefCollection<TVClass_MeasurementDataType> list;
  ADataType.COMPLEX_GetPointer(list);
  const QString descriptor = ADataType.Descriptor();
  for (qint32 i = 0; i < list.Count(); ++i) {
    TVClass_MeasurementDataType& dataType = *list.At(i);
    const bool ownTransaction = !db.InTransaction();
    try {
      if (ownTransaction) db.VDO_BeginTransaction();
      MEASUREMENTS_DeleteDataTypeTables(dataType);
      db.VDO_ExecuteSQL("DELETE FROM " + db.VDO_GetSchemaTabName(SysTable("MES_MESREG")) +
                            " WHERE DAT_TYPE = :P0",
                        {dataType.Descriptor()});
      MEASUREMENTS_MESSTRS(tecmd_delete, dataType);
      MEASUREMENTS_STFGRP(tecmd_delete, dataType);
      MEASUREMENTS_DATTYPES(tecmd_delete, dataType);
      if (ownTransaction) db.VDO_CommitTransaction();
    } catch (...) {
      if (ownTransaction && db.InTransaction()) db.VDO_RollbackTransaction();
      ReRaiseWithMessageRes(std::current_exception(), 2, 5177, {dataType.DisplayNameCLDefault()},
                            TVorlixErrorCategorie::EC_DataStructureError);
    }
  }
  FMeasurementDescription->DATATYPE_COMPLEX_DeleteDataType(descriptor);
  MEASUREMENTS_INVTYPESTABS(tecmd_update, descriptor);
  MEASUREMENTS_RemoveUselessStructures();
}

void TVClass_Database::MEASUREMENTS_ExtendDataType(const TVClass_MeasurementDataType& ASource,
                                                   const TVClass_FieldDefs* ASelectedFields) {
  if (!FMeasurementDescription) return;
  TVClass_MeasurementDataType* target =
      FMeasurementDescription->DATATYPE_COMPLEX_FindDataType(ASource.Descriptor());
  if (!target) return;
  std::unique_ptr<TV_Vorlix> copyHolder = target->CreateRootClassCopy();
  auto* copy = static_cast<TVClass_MeasurementDataType*>(copyHolder.get());
  auto added = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  FMeasurementDescription->DATATYPE_COMPLEX_ExtendDataType(&ASource, copy, ASelectedFields, added.get());
  if (added->Count() == 0) return;
  TVDOBASDatabase& db = OpenVDODatabase();
  // Columns and rows change together: both products roll back table changes.
  const bool ownTransaction = !db.InTransaction();
  try {
    if (ownTransaction) db.VDO_BeginTransaction();
    if (copy->Option_SDM())
      for (qint32 i = 0; i < added->Count(); ++i)
        db.AlterTableAddField(SysTable("MES_") + copy->INFO_TableTab01(), *added->Field(i));
    MEASUREMENTS_MESSTRS(tecmd_update, *copy);
    MEASUREMENTS_STFGRP(tecmd_update, *copy);
    if (ownTransaction) db.VDO_CommitTransaction();
  } catch (...) {
    if (ownTransaction && db.InTransaction()) db.VDO_RollbackTransaction();
    FIsInitializedSysInfo = false;
    QStringList lines;
    ErrorToStrings(std::current_exception(), lines);
    EVorlixError error = EVorlixError::CreateStr(
        LoadResTextFmt(5165, {target->DisplayNameCLDefault(), DatabaseName()}) + "\r\n" +
            LoadResText(5166) + "\r\n\r\n" + LoadResText(5167),
        TVorlixErrorCategorie::EC_VDO_Error);
    error.SetErrorHelpClassID(5918);
    lines.append(error.Errors());
    error.SetErrors(lines);
    throw error;
  }
  if (copy->Option_SDM()) FDatabaseStructures->DeleteTableStructure(copy->INFO_TableTab01());
  target->MeasurementParameterGroups()->AssignClass(copy->MeasurementParameterGroups());
}
