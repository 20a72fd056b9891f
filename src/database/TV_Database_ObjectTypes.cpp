// Object types in a database: registering a type (its register rows, the
// database's copy of its definitions and its dictionaries) and checking or
// creating its physical tables in the LOC_, DEF_, HIS_ and ADC_ pools.
#include "database/TV_Database.h"

#include "database/VDO_BASE.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/VorlixError.h"
#include "util/VorlixMessages.h"
#include "core/VorlixResText.h"
#include "util/VorlixFormat.h"

#include <QRegularExpression>

namespace {

// The table name with its first pool "LOC_" replaced, case ignored.
QString ReplacePool(const QString& ATableName, const QString& APool) {
  const qsizetype at = ATableName.indexOf(QStringLiteral("LOC_"), 0, Qt::CaseInsensitive);
  if (at < 0) return ATableName;
  QString result = ATableName;
  return result.replace(at, 4, APool);
}

TVDO_DF_DDLCommand* AddTableCommand(TVDO_DF_DDLCommandSet& ASet, const QString& ATableName,
                                    const TVClass_FieldDefs& AFields, TCheckTableOptions AOptions) {
  TVDO_DF_DDLCommand* command = ASet.Add();
  command->DDLAction = tddl_CheckOrCreate;
  command->CommandOptions = AOptions;
  command->TableName = ATableName;
  AFields.AssignToDFTabDef(command->TabDef);
  return command;
}

} // namespace

bool TVClass_Database::OBJECTTYPE_Register(
    const QString& AObjectTypeDesc, const TVClass_ObjectTypeDefinitions* ASourceObjectTypeDefinitions,
    TObjectTypeRegisterOptions AObjectTypeRegisterOptions, const TVorlixTabSet& ALoadTabs,
    const TVorlixTabSet& ASkipTabs) {
  if (AObjectTypeDesc.isEmpty()) return false;
  const TVClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
  if (!system || !system->HasObjectType(AObjectTypeDesc, false))
    FObjectTypeDefinitions->CheckInstallObjectType(AObjectTypeDesc);

  bool result = false;
  if (!FObjectTypeDefinitions->HasObjectType(AObjectTypeDesc, false)) {
    result = true;
    try {
      if (OBJECTTYPE_IsRegistered(AObjectTypeDesc)) {
        // Registered but not loaded: the registers are the truth.
        FObjectTypeDefinitions->ResetProperties();
        OBJECTTYPE_ReloadSystemData();
      } else {
        if (AObjectTypeRegisterOptions & OTROP(otrop_MustExist))
          throw EVorlixError::CreateResFmt(1911, {AObjectTypeDesc});
        auto copy = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
        if (ASourceObjectTypeDefinitions) {
          copy->AssignClass(ASourceObjectTypeDefinitions);
          copy->CheckStructureUpdate();
        } else if (system) {
          copy->AssignClass(system);
        }
        if (!copy->HasObjectType(AObjectTypeDesc, false))
          throw EVorlixError::CreateResFmt(1928, {AObjectTypeDesc});
        OBJECTTYPE_WriteSystemData(AObjectTypeDesc, copy.get());
        FObjectTypeDefinitions->AddObjectType(copy.get(), AObjectTypeDesc, false, false);
        FObjectTypeDefinitions->AddSystemObjectTypeParameters();
      }
    } catch (...) {
      ReRaiseWithMessageRes(std::current_exception(), 2, 2010, {AObjectTypeDesc},
                            TVorlixErrorCategorie::EC_DataStructureError);
    }
  }
  if (AObjectTypeRegisterOptions & OTROP(otrop_WithoutLoadingDictionaries)) return result;
  DICTIONARY_LoadObjectTypeDictionaries(
      AObjectTypeDesc, AObjectTypeRegisterOptions & OTROP(otrop_LoadTabsDictionaries), ALoadTabs,
      ASkipTabs);
  return result;
}

void TVClass_Database::DICTIONARY_LoadObjectTypeDictionaries(const QString& AObjectTypeDesc,
                                                             bool ALoadTabsDictionaries,
                                                             const TVorlixTabSet& ALoadTabs,
                                                             const TVorlixTabSet& ASkipTabs) {
  TVClass_ObjectTypeDefinitions::TDictionaryLoadOptions options;
  if (ALoadTabsDictionaries) options << TVClass_ObjectTypeDefinitions::dilopt_LoadTabsDictionaries;
  FObjectTypeDefinitions->LoadObjectTypeDictionaries(AObjectTypeDesc, options, ALoadTabs, ASkipTabs,
                                                     &FDatDictObjectTypes);
}

void TVClass_Database::OBJECTTYPE_CheckObjectTypeLOCTables(const QString& ObjectTypeDesc) {
  OBJECTTYPE_CheckObjectTypeTables(ObjectTypeDesc, QStringLiteral("VORLIX_LOC_"), true);
}

void TVClass_Database::OBJECTTYPE_CheckObjectTypeADCTables(const QString& ObjectTypeDesc) {
  OBJECTTYPE_CheckObjectTypeTables(ObjectTypeDesc, QStringLiteral("VORLIX_ADC_"), false);
}

void TVClass_Database::OBJECTTYPE_CheckObjectTypeTables(const QString& ObjectTypeDesc,
                                                        const QString& ATableRoot,
                                                        bool AWithPrjID) {
  TVClass_ObjectTypeDefinitions* definitions = FObjectTypeDefinitions.get();
  if (definitions->ObjectTypeStructuresPhysicalChecked(ObjectTypeDesc)) return;
  if (AWithPrjID) definitions->AddFieldPrjID();
  struct TRemovePrjID {
    TVClass_ObjectTypeDefinitions* Definitions;
    bool Active;
    ~TRemovePrjID() {
      if (Active) Definitions->RemoveFieldPrjID();
    }
  } removePrjID{definitions, AWithPrjID};

  struct TPlanned {
    TVClass_TableStructure* Structure;
    TVDO_DF_DDLCommand* Main;
    TVDO_DF_DDLCommand* Default;
    TVDO_DF_DDLCommand* History;
  };
  std::vector<TPlanned> planned;
  TVDO_DF_DDLCommandSet set;
  const TCheckTableOptions mainOptions =
      CTOPT(ctopt_AllowAlternateOrder) | CTOPT(ctopt_RaiseException);
  for (TVClass_TableStructure* structure :
       definitions->ObjectTypeCoreStructures(ObjectTypeDesc, -1).Walk()) {
    if (structure->StructurePhysicalChecked) continue;
    const TVClass_TableDescription* description = structure->GetDescription();
    const QString mainName = ATableRoot + structure->GetStructureDescriptor();
    TPlanned item{structure, nullptr, nullptr, nullptr};
    const TVClass_FieldDefs* mainFields = structure->GetFieldDefs();
    if (description->GetIsClassData()) {
      structure->ClassTableFieldDefs = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
      structure->ClassTableFieldDefs->AssignClass(
          SystemTableStructure(QStringLiteral("VORLIXCL"))->GetFieldDefs());
      mainFields = structure->ClassTableFieldDefs.get();
    }
    item.Main = AddTableCommand(set, mainName, *mainFields, mainOptions);
    if (structure->HasDEFTable()) {
      structure->DefaultTableFieldDefs = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
      structure->DefaultTableFieldDefs->AssignClass(structure->GetFieldDefs());
      item.Default = AddTableCommand(set, ReplacePool(mainName, QStringLiteral("DEF_")),
                                     *structure->DefaultTableFieldDefs,
                                     CTOPT(ctopt_AllowAlternateOrder));
      // Defaults are kept per project, and with unique location ids the
      // project key holds the whole object number text.
      if (FVDODatabase->UniqueLocationID()) {
        if (TVDO_DF_FldEntry* prjID = item.Default->TabDef.FindField(QStringLiteral("PRJ_ID")))
          prjID->FldLen = 30;
      }
    }
    if (description->GetHasHistory()) {
      structure->HistoryTableFieldDefs = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
      structure->HistoryTableFieldDefs->PrepareForHistory(structure->GetFieldDefs());
      item.History = AddTableCommand(set, ReplacePool(mainName, QStringLiteral("HIS_")),
                                     *structure->HistoryTableFieldDefs, mainOptions);
    }
    planned.push_back(item);
  }
  if (set.Count() > 0) FVDODatabase->VDO_DDLCommandSet(set);

  for (const TPlanned& item : planned) {
    TVClass_TableStructure* structure = item.Structure;
    structure->StructurePhysicalChecked = true;
    if (structure->ClassTableFieldDefs)
      structure->ClassTableFieldDefs->GetPhysDataTypesFromDFTabDef(item.Main->TabDef);
    else
      structure->GetFieldDefs()->GetPhysDataTypesFromDFTabDef(item.Main->TabDef);
    structure->SaveFieldPrjIDIndex();
    if (item.Default) {
      if (item.Default->TabExists && item.Default->StrCheckOK) {
        structure->DefaultTableFieldDefs->GetPhysDataTypesFromDFTabDef(item.Default->TabDef);
      } else {
        // Without a matching table no defaults can be saved while the
        // database stays open, even when the user lets it be rebuilt.
        structure->DefaultTableFieldDefs.reset();
        const QString text = Format(LoadResText(10419), {structure->GetStructureDescriptor()}) +
                             u' ' + LoadResText(10455);
        if (QueryMessageBox(text, LoadResText(2210), mbYesNo, mbYes, mtConfirmation) == mrYes) {
          FVDODatabase->DropTableInDB(item.Default->TableName);
          FVDODatabase->CreateTableInDB(*structure->GetFieldDefs(), item.Default->TableName);
        }
      }
    }
    if (item.History)
      structure->HistoryTableFieldDefs->GetPhysDataTypesFromDFTabDef(item.History->TabDef);
  }
}
