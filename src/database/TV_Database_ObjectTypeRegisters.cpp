// The object-type registers of a database: SYS_LOCTYPES (one row per object
// type), SYS_LOCTABS (object type and table), SYS_LOCTABTY (one row per table)
// and SYS_LOCSTRS (one row per field). Opening builds the database's
// object-type definitions from them; installing a type writes its rows.
#include "database/TV_Database.h"

#include "core/VorlixLocalizeStrings.h"
#include "data/object/TV_ObjectTypes.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "database/VDO_BASE.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/VorlixError.h"

#include <array>
#include <QHash>

namespace {

const QString SysRoot = QStringLiteral("VORLIX_SYS_");

QString Upper(const QString& AText) {
  return AText.toUpper();
}

// Sets a column of the record by name; a column the registered structure
// lacks (an older register table) is simply not written.
void SetByName(const TVClass_Table& ATable, TVClass_Record* ARecord, const QString& AField,
               const QString& AValue) {
  const qint32 index = ATable.FindFieldIndex(AField);
  if (index >= 0) ARecord->SetValue(index, AValue);
}

QString ValueByName(const TVClass_Table& ATable, const TVClass_Record* ARecord,
                    const QString& AField) {
  const qint32 index = ATable.FindFieldIndex(AField);
  return index >= 0 ? ARecord->GetValue(index) : QString();
}

// Adds one insert command for all records of the table.
void AddInsertCommand(const TVDOBASDatabase& ADatabase, TVDO_DF_ExecuteCommandSet& ASet,
                      const TVClass_Table& ATable, const QString& APrefixTableName) {
  if (ATable.GetRecordCount() == 0) return;
  TVDO_DF_ExecuteCommand* command =
      ADatabase.IDCMD_RecordActionCommand(tecmd_insert, ATable.GetRecord(0), ASet, APrefixTableName,
                                          QString(), *ATable.GetFieldDefs(), -1, false);
  for (qint32 i = 1; i < ATable.GetRecordCount(); ++i)
    ATable.GetRecord(i)->AssignToDFRecord(*command->AppendRecord());
}

// Undoes the temporary PRJ_ID fields and negative-value flags of a writer.
struct TPrjIDFieldsGuard {
  TVClass_ObjectTypeDefinitions* Definitions;
  ~TPrjIDFieldsGuard() {
    Definitions->RemoveFieldPrjID();
    Definitions->SetIsNegativeAllowedFlag(true);
  }
};

} // namespace

std::unique_ptr<TVClass_Table> TVClass_Database::RegisterTable(const QString& ADescriptor) const {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  if (!TABLE_SetStructureFromDatabaseStructure(ADescriptor, *table))
    throw EVorlixError::CreateResFmt(1886, TVorlixErrorCategorie::EC_DataStructureError,
                                     {ADescriptor});
  return table;
}

void TVClass_Database::OBJECTTYPE_LoadSystemData(const QString& APathRoot,
                                                 bool ACallFromLTPCreator) {
  try {
    enum { cTypes, cTabTy, cTabs, cStrs };
    static const std::array<const char*, 4> descriptors{"LOCTYPES", "LOCTABTY", "LOCTABS",
                                                        "LOCSTRS"};
    static const std::array<const char*, 4> orders{"GEN_NAME", "", "", "TAB_DESC,FIELD_CNT"};
    std::array<std::unique_ptr<TVClass_Table>, 4> tables;
    TVDO_DF_ReadCommandSet2 set;
    for (size_t i = 0; i < descriptors.size(); ++i) {
      const QString descriptor = QLatin1String(descriptors[i]);
      tables[i] = RegisterTable(descriptor);
      TVDO_DF_ReadCommand2* command = set.Add();
      QString paramSQL;
      command->SQLCmd = FVDODatabase->VDO_CreateSimpleSelect(
          APathRoot + descriptor, false, QStringLiteral("*"), QString(),
          QLatin1String(orders[i]), paramSQL);
      command->RecIDField = -1;
      command->ReadColumns = tables[i]->GetFieldDefs()->Count();
      command->FTable = tables[i].get();
    }
    FVDODatabase->VDO_ReadCommandSet2(set);

    const auto column = [&](qint32 ATable, const char* AField) {
      return tables[static_cast<size_t>(ATable)]->FindFieldIndex(QLatin1String(AField));
    };
    const auto schemaName = [&](qint32 ATable) {
      return FVDODatabase->VDO_GetSchemaTabName(APathRoot +
                                                QLatin1String(descriptors[static_cast<size_t>(ATable)]));
    };
    set.CheckUniqueEntries(cTypes, column(cTypes, "GEN_DESC"), schemaName(cTypes),
                           QStringLiteral("GEN_DESC"));
    set.CheckUniqueEntries(cTabTy, column(cTabTy, "TAB_DESC"), schemaName(cTabTy),
                           QStringLiteral("TAB_DESC"));
    // Each pair: the two commands and columns, and the text that names them.
    struct TRelation {
      qint32 Cmd1;
      const char* Fld1;
      qint32 Cmd2;
      const char* Fld2;
      quint16 Text;
    };
    static const std::array<TRelation, 3> relations{{
        {cTabs, "GEN_DESC", cTypes, "GEN_DESC", 1905},
        {cTabTy, "TAB_DESC", cTabs, "TAB_DESC", 1906},
        {cTabTy, "TAB_DESC", cStrs, "TAB_DESC", 1906},
    }};
    for (const TRelation& r : relations) {
      QString entry;
      const qint32 missing =
          set.TestRelation(r.Cmd1, column(r.Cmd1, r.Fld1), r.Cmd2, column(r.Cmd2, r.Fld2), entry);
      if (missing == 0) continue;
      const QString first = QLatin1String(descriptors[static_cast<size_t>(r.Cmd1)]);
      const QString second = QLatin1String(descriptors[static_cast<size_t>(r.Cmd2)]);
      throw missing == 1 ? EVorlixError::CreateResFmt(r.Text, {first, second})
                         : EVorlixError::CreateResFmt(r.Text, {second, first});
    }

    TVClass_ObjectTypeDefinitions* definitions = FObjectTypeDefinitions.get();
    const TVClass_Table& types = *tables[cTypes];
    const TVClass_Table& tabs = *tables[cTabs];
    const TVClass_Table& tabTy = *tables[cTabTy];
    const TVClass_Table& strs = *tables[cStrs];

    QHash<QString, QStringList> tablesOfType;
    QHash<QString, qint32> emptyReference;
    for (qint32 i = 0; i < tabs.GetRecordCount(); ++i) {
      const QString type = Upper(ValueByName(tabs, tabs.GetRecord(i), QStringLiteral("GEN_DESC")));
      const QString table = ValueByName(tabs, tabs.GetRecord(i), QStringLiteral("TAB_DESC"));
      if (table.isEmpty()) emptyReference.insert(type, i);
      tablesOfType[type] << table;
    }
    for (qint32 i = 0; i < types.GetRecordCount(); ++i) {
      const TVClass_Record* row = types.GetRecord(i);
      const QString descriptor = ValueByName(types, row, QStringLiteral("GEN_DESC"));
      if (emptyReference.contains(Upper(descriptor)))
        throw EVorlixError::CreateResFmt(1886, {descriptor});
      auto* objectType = definitions->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
      objectType->SetDescriptor(descriptor);
      objectType->DisplayName_LocalizeStrings()->SetString(
          TResourceLanguage::vstr_automatic, ValueByName(types, row, QStringLiteral("GEN_NAME")));
      objectType->SetOptions(ValueByName(types, row, QStringLiteral("GEN_OPT")).toUInt());
      if (FLOCTYPESField_GENVERS != -1)
        objectType->PrepareVersionStrFromDB(row->GetValue(FLOCTYPESField_GENVERS));
      objectType->SetCoreTableDescriptors(tablesOfType.value(Upper(descriptor)));
    }

    QHash<QString, QList<qint32>> fieldRows;
    for (qint32 i = 0; i < strs.GetRecordCount(); ++i)
      fieldRows[Upper(ValueByName(strs, strs.GetRecord(i), QStringLiteral("TAB_DESC")))] << i;
    for (qint32 i = 0; i < tabTy.GetRecordCount(); ++i) {
      const TVClass_Record* row = tabTy.GetRecord(i);
      const QString descriptor = ValueByName(tabTy, row, QStringLiteral("TAB_DESC"));
      try {
        TVClass_TableStructure* structure = definitions->AddCoreTableStructure(descriptor);
        TVClass_TableDescription* description = structure->GetDescription();
        description->GetDisplayName_LocalizeStrings()->SetString(
            TResourceLanguage::vstr_automatic, ValueByName(tabTy, row, QStringLiteral("TAB_NAME")));
        description->SetTab_Type(
            static_cast<quint16>(ValueByName(tabTy, row, QStringLiteral("TAB_TYPE")).toUInt()));
        description->SetTab_Opt(ValueByName(tabTy, row, QStringLiteral("TAB_OPT")).toUInt());
        description->SetTab_Language(
            static_cast<quint16>(ValueByName(tabTy, row, QStringLiteral("TAB_TRC")).toUInt()));
        description->SetTab_InvestigationType(ValueByName(tabTy, row, QStringLiteral("INV_TYPE")));
        TVClass_FieldDefs* fields = structure->GetFieldDefs();
        for (qint32 r : fieldRows.value(Upper(descriptor)))
          strs.GetRecord(r)->BuildFieldDef(fields->AddClassToCollection<TVClass_FieldDef>());
      } catch (...) {
        ReRaiseWithMessageRes(std::current_exception(), 2, 1901,
                              {descriptor, APathRoot + QStringLiteral("LOCSTRS")},
                              TVorlixErrorCategorie::EC_DataStructureError);
      }
    }
    if (!ACallFromLTPCreator) definitions->RemoveFieldPrjID();
    definitions->CheckObjectTypeStructures();
    definitions->SetIsNegativeAllowedFlag(true);
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 1, 1907, {},
                          TVorlixErrorCategorie::EC_VDO_Error);
  }
}

void TVClass_Database::OBJECTTYPE_ReloadSystemData() {
  OBJECTTYPE_LoadSystemData(SysRoot, false);
  FObjectTypeDefinitions->AddSystemObjectTypeParameters();
}

bool TVClass_Database::OBJECTTYPE_IsRegistered(const QString& AObjectTypeDescriptor) {
  return FVDODatabase->GetRecordCountPrefix(
             QStringLiteral("SYS_LOCTYPES"), QStringLiteral("GEN_DESC"),
             "GEN_DESC = " + TVDOBASDatabase::SQL_TextLiteral(AObjectTypeDescriptor)) > 0;
}

void TVClass_Database::OBJECTTYPE_WriteSystemData(const QString& AObjectTypeDescriptor,
                                                  TVClass_ObjectTypeDefinitions* ADefinitions) {
  const TVClass_ObjectType* objectType =
      ADefinitions ? ADefinitions->FindObjectType(AObjectTypeDescriptor, false) : nullptr;
  if (!objectType) return;
  ADefinitions->AddFieldPrjID();
  ADefinitions->SetIsNegativeAllowedFlag(false);
  const TPrjIDFieldsGuard guard{ADefinitions};
  try {
    QStringList present;
    FVDODatabase->ReadFieldValues(SysRoot + QStringLiteral("LOCTABTY"), QStringLiteral("TAB_DESC"),
                                  QString(), present);
    QSet<QString> presentTables;
    for (const QString& table : present)
      presentTables.insert(Upper(table));

    std::unique_ptr<TVClass_Table> types = RegisterTable(QStringLiteral("LOCTYPES"));
    std::unique_ptr<TVClass_Table> tabs = RegisterTable(QStringLiteral("LOCTABS"));
    std::unique_ptr<TVClass_Table> tabTy = RegisterTable(QStringLiteral("LOCTABTY"));
    std::unique_ptr<TVClass_Table> strs = RegisterTable(QStringLiteral("LOCSTRS"));

    TVClass_Record* typeRow = types->AppendRecord();
    SetByName(*types, typeRow, QStringLiteral("GEN_DESC"), objectType->Descriptor());
    SetByName(*types, typeRow, QStringLiteral("GEN_NAME"), objectType->DisplayNameIPLocalized());
    SetByName(*types, typeRow, QStringLiteral("GEN_OPT"), QString::number(objectType->Options()));
    if (FLOCTYPESField_GENVERS != -1)
      typeRow->SetValue(FLOCTYPESField_GENVERS, objectType->VersionStr());

    // LOCSTRS rows come in the column order of the built-in structure.
    const TVClass_FieldDefs* systemColumns =
        SystemTableStructure(QStringLiteral("LOCSTRS"))->GetFieldDefs();
    for (TVClass_TableStructure* structure :
         ADefinitions->ObjectTypeCoreStructures(AObjectTypeDescriptor, -1).Walk()) {
      const QString table = structure->GetStructureDescriptor();
      TVClass_Record* tabRow = tabs->AppendRecord();
      SetByName(*tabs, tabRow, QStringLiteral("GEN_DESC"), objectType->Descriptor());
      SetByName(*tabs, tabRow, QStringLiteral("TAB_DESC"), table);
      // A table that another object type registered keeps its rows.
      if (presentTables.contains(Upper(table))) continue;
      presentTables.insert(Upper(table));
      const TVClass_TableDescription* description = structure->GetDescription();
      TVClass_Record* tyRow = tabTy->AppendRecord();
      SetByName(*tabTy, tyRow, QStringLiteral("TAB_DESC"), table);
      SetByName(*tabTy, tyRow, QStringLiteral("TAB_NAME"), description->GetDisplayNameIPLocalized());
      SetByName(*tabTy, tyRow, QStringLiteral("TAB_TYPE"), QString::number(description->Tab_Type()));
      SetByName(*tabTy, tyRow, QStringLiteral("TAB_OPT"), QString::number(description->Tab_Opt()));
      SetByName(*tabTy, tyRow, QStringLiteral("TAB_TRC"),
                QString::number(description->Tab_Language()));
      SetByName(*tabTy, tyRow, QStringLiteral("INV_TYPE"), description->Tab_InvestigationType());
      const TVClass_FieldDefs* fields = structure->GetFieldDefs();
      for (qint32 f = 0; f < fields->Count(); ++f) {
        QStringList values;
        fields->Field(f)->GetDFRecordLocStrs(table, values);
        TVClass_Record* fieldRow = strs->AppendRecord();
        for (qint32 c = 0; c < values.size() && c < systemColumns->Count(); ++c)
          SetByName(*strs, fieldRow, systemColumns->GetFieldName(c), values[c]);
      }
    }

    // One command set runs in one transaction: a type is never left half
    // written, which would make the database refuse to open.
    TVDO_DF_ExecuteCommandSet set;
    AddInsertCommand(*FVDODatabase, set, *types, SysRoot + QStringLiteral("LOCTYPES"));
    AddInsertCommand(*FVDODatabase, set, *tabs, SysRoot + QStringLiteral("LOCTABS"));
    AddInsertCommand(*FVDODatabase, set, *tabTy, SysRoot + QStringLiteral("LOCTABTY"));
    AddInsertCommand(*FVDODatabase, set, *strs, SysRoot + QStringLiteral("LOCSTRS"));
    FVDODatabase->VDO_ExecuteCommandSet(set);
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 1909, {AObjectTypeDescriptor},
                          TVorlixErrorCategorie::EC_VDO_Error);
  }
}

// --- Single rows ------------------------------------------------------------------------

void TVClass_Database::OBJECTTYPE_InsertLOCSTRS(const QString& ATableDesc,
                                                const TVClass_FieldDef* ANewFieldDef) {
  if (!FDatabaseStructures->HasTable(QStringLiteral("LOCSTRS")) || !ANewFieldDef) return;
  try {
    std::unique_ptr<TVClass_Table> strs = RegisterTable(QStringLiteral("LOCSTRS"));
    FillLOCSTRSRow(*strs, ATableDesc, *ANewFieldDef);
    FVDODatabase->IDCMD_RecordActionExecute(tecmd_insert, strs->GetRecord(0),
                                            SysRoot + QStringLiteral("LOCSTRS"), QString(),
                                            *strs->GetFieldDefs(), -1, false);
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 5247,
                          {ANewFieldDef->Field_Name(), SysRoot + QStringLiteral("LOCSTRS")},
                          TVorlixErrorCategorie::EC_VDO_Error);
  }
}

void TVClass_Database::FillLOCSTRSRow(TVClass_Table& ATable, const QString& ATableDesc,
                                      const TVClass_FieldDef& AFieldDef) const {
  const TVClass_FieldDefs* systemColumns =
      SystemTableStructure(QStringLiteral("LOCSTRS"))->GetFieldDefs();
  QStringList values;
  AFieldDef.GetDFRecordLocStrs(ATableDesc, values);
  TVClass_Record* row = ATable.AppendRecord();
  for (qint32 c = 0; c < values.size() && c < systemColumns->Count(); ++c)
    SetByName(ATable, row, systemColumns->GetFieldName(c), values[c]);
}

void TVClass_Database::OBJECTTYPE_LOCTABTY(TExeCmdAction ACmdAction,
                                           const TVClass_TableStructure* ANewTableStructure) {
  if (!ANewTableStructure) return;
  try {
    const QString table = ANewTableStructure->GetStructureDescriptor();
    if (ACmdAction == tecmd_update || ACmdAction == tecmd_delete)
      FVDODatabase->DeleteTableData(SysRoot + QStringLiteral("LOCTABTY"),
                                    "TAB_DESC = " + TVDOBASDatabase::SQL_TextLiteral(table));
    if ((ACmdAction == tecmd_insert || ACmdAction == tecmd_update) &&
        FDatabaseStructures->HasTable(QStringLiteral("LOCTABTY"))) {
      std::unique_ptr<TVClass_Table> tabTy = RegisterTable(QStringLiteral("LOCTABTY"));
      const TVClass_TableDescription* description = ANewTableStructure->GetDescription();
      TVClass_Record* row = tabTy->AppendRecord();
      SetByName(*tabTy, row, QStringLiteral("TAB_DESC"), table);
      SetByName(*tabTy, row, QStringLiteral("TAB_NAME"), description->GetDisplayNameIPLocalized());
      SetByName(*tabTy, row, QStringLiteral("TAB_TYPE"), QString::number(description->Tab_Type()));
      SetByName(*tabTy, row, QStringLiteral("TAB_OPT"), QString::number(description->Tab_Opt()));
      SetByName(*tabTy, row, QStringLiteral("TAB_TRC"), QString::number(description->Tab_Language()));
      SetByName(*tabTy, row, QStringLiteral("INV_TYPE"), description->Tab_InvestigationType());
      FVDODatabase->IDCMD_RecordActionExecute(tecmd_insert, row, SysRoot + QStringLiteral("LOCTABTY"),
                                              QString(), *tabTy->GetFieldDefs(), -1, false);
    }
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 5247,
                          {QStringLiteral("LOCTABTY"), QStringLiteral("SYS_LOCTABTY")},
                          TVorlixErrorCategorie::EC_VDO_Error);
  }
}

void TVClass_Database::OBJECTTYPE_InsertLOCTABS(const QString& AObjectTypeDesc,
                                                const QString& ATabDesc) {
  if (!FDatabaseStructures->HasTable(QStringLiteral("LOCTABS"))) return;
  try {
    std::unique_ptr<TVClass_Table> tabs = RegisterTable(QStringLiteral("LOCTABS"));
    TVClass_Record* row = tabs->AppendRecord();
    SetByName(*tabs, row, QStringLiteral("GEN_DESC"), AObjectTypeDesc);
    SetByName(*tabs, row, QStringLiteral("TAB_DESC"), ATabDesc);
    FVDODatabase->IDCMD_RecordActionExecute(tecmd_insert, row, SysRoot + QStringLiteral("LOCTABS"),
                                            QString(), *tabs->GetFieldDefs(), -1, false);
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 5247,
                          {QStringLiteral("LOCTABS"), QStringLiteral("SYS_LOCTABS")},
                          TVorlixErrorCategorie::EC_VDO_Error);
  }
}

void TVClass_Database::OBJECTTYPE_UpdateLOCREG(const QString& AInvID, qint32 AOptValue) {
  FVDODatabase->VDO_ExecuteSQL("UPDATE " + SQL_GetTableName(QStringLiteral("LOC_LOCREG")) +
                                   " SET OPT_PARAM = :P0 WHERE INVID = :P1",
                               {AOptValue, AInvID});
}

void TVClass_Database::OBJECTTYPE_UpdateLOCTYPES(const QString& ADescriptor, quint32 AOptValue,
                                                 const QString& AVersionStr, const QString& AName) {
  const QString table = SQL_GetTableName(QStringLiteral("SYS_LOCTYPES"));
  if (AVersionStr.isEmpty()) {
    FVDODatabase->VDO_ExecuteSQL("UPDATE " + table + " SET GEN_OPT = :P0 WHERE GEN_DESC = :P1",
                                 {AOptValue, ADescriptor});
    return;
  }
  FVDODatabase->VDO_ExecuteSQL("UPDATE " + table +
                                   " SET GEN_OPT = :P0, GEN_VERS = :P1, GEN_NAME = :P2"
                                   " WHERE GEN_DESC = :P3",
                               {AOptValue, AVersionStr, AName, ADescriptor});
}

void TVClass_Database::OBJECTTYPE_UpdateLOCSTRS(const QString& ATableDesc,
                                                TVClass_FieldDef* AOldFieldDef,
                                                const TVClass_FieldDef* ANewFieldDef) {
  if (!FDatabaseStructures->HasTable(QStringLiteral("LOCSTRS")) || !ANewFieldDef) return;
  try {
    std::unique_ptr<TVClass_Table> strs = RegisterTable(QStringLiteral("LOCSTRS"));
    FillLOCSTRSRow(*strs, ATableDesc, *ANewFieldDef);
    TVDO_DF_ExecuteCommandSet set;
    TVDO_DF_ExecuteCommand* command = FVDODatabase->IDCMD_RecordActionCommand(
        tecmd_update, strs->GetRecord(0), set, SysRoot + QStringLiteral("LOCSTRS"),
        QStringLiteral("TAB_DESC"), *strs->GetFieldDefs(), -1, false);
    command->SQLCmd += " AND FIELD_NAME = :P" +
                       QString::number(strs->FindFieldIndex(QStringLiteral("FIELD_NAME")));
    FVDODatabase->VDO_ExecuteCommandSet(set);
    if (AOldFieldDef) AOldFieldDef->AssignClass(ANewFieldDef);
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 5247,
                          {ANewFieldDef->Field_Name(), SysRoot + QStringLiteral("LOCSTRS")},
                          TVorlixErrorCategorie::EC_VDO_Error);
  }
}

void TVClass_Database::OBJECTTYPE_UpdateLOCSTRS(const QString& ATableDesc,
                                                const TVClass_FieldDef* ANewFieldDef) {
  OBJECTTYPE_UpdateLOCSTRS(ATableDesc, nullptr, ANewFieldDef);
}

void TVClass_Database::OBJECTTYPE_GetObjectTypes(QStringList& AObjectTypesList,
                                                 const QString& AProjectID) {
  AObjectTypesList.clear();
  SQL_GetValueList(AProjectID, QStringLiteral("LOC_"), QStringLiteral("LOCREG.LOCTYPE"), QString(),
                   true, AObjectTypesList);
}
