// The data-access class that moves one database object between its tables
// (the "LOC_LOCREG" row and the object type's "LOC_" tables) and a data
// object in memory: loading with table sets and options, class data,
// geometries and data sequences, and saving of changed records, replaced
// tables, register mirrors, history rows, blobs and the register row.
// Loading lives in TV_DBData_Object_Load.cpp, saving in TV_DBData_Object_Save.cpp.
#pragma once

#include "core/TV_OBJ.h"
#include "data/access/TV_VorlixObjectParams.h"
#include "database/VDO_CORE_Commands.h"

#include <bitset>
#include <memory>
#include <QString>
#include <QStringList>

class TVClass_Database;
class TVClass_FieldDefs;
class TVClass_Record;
class TVClass_Table;
class TVClass_TableStructure;
class TVClass_VorlixObject;
class TVDO_DF_ExecuteCommandSet;
class TVDOBASDatabase;

// A set of table types (0 to 255).
using TLTO_TabSet = std::bitset<256>;
inline TLTO_TabSet TabSet(std::initializer_list<quint8> ATypes) {
  TLTO_TabSet result;
  for (const quint8 type : ATypes)
    result.set(type);
  return result;
}

enum TObjectLoadOption : quint8 {
  oblopt_LockMeasurementPoints = 0,
  oblopt_LoadTabsDictionaries = 1,
  oblopt_RemoveParameterViews = 2,
  oblopt_NoRegisterDictionaries = 3,
  oblopt_WithoutGeneralDataDefaults = 4,
};
using TObjectLoadOptions = quint8;
constexpr TObjectLoadOptions OBLOPT(TObjectLoadOption AOption) {
  return static_cast<TObjectLoadOptions>(1u << AOption);
}

enum TPJO_SaveLOCOption : quint8 {
  slo_CalcUpdateFlags = 0,
  slo_History = 1,
  slo_ExtractDSBlobs = 2,
};
using TPJO_SaveLOCOptions = quint8;
constexpr TPJO_SaveLOCOptions SLO(TPJO_SaveLOCOption AOption) {
  return static_cast<TPJO_SaveLOCOptions>(1u << AOption);
}

enum TPJO_LockInvMode : quint8 { lim_OnLoad, lim_OnRuntime };

// One statement of the record writer: the builder's texts are kept apart from
// their execution so that they can be read before anything is sent.
struct TObjectStatementOptions {
  QString TableName;
  QString ProjectID;
  qint32 ObjectID = 0;
  // -1: the last field of the list.
  qint32 LastField = -1;
  // Microsoft Access takes at most 127 assigned fields per UPDATE.
  bool SplitUpdate = false;
};

class TVClass_DBData_Object : public TV_Vorlix, public IVorlixObjectTypeDefinitionsCache {
  VORLIX_CLASS(TVClass_DBData_Object, TV_Vorlix)
public:
  // --- Loading (TV_DBData_Object_Load.cpp)
  void OBJECT_LoadData(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject,
                       const QString& AProjectID, qint32 AObjectID, const TLTO_TabSet& ALoadTabs,
                       const TLTO_TabSet& ASkipTabs, TObjectLoadOptions AObjectLoadOptions,
                       const QString& AUnitSystem);
  void OBJECT_LoadData(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject,
                       const QString& AProjectID, qint32 AObjectID, const TLTO_TabSet& ALoadTabs,
                       const TLTO_TabSet& ASkipTabs) {
    OBJECT_LoadData(ADatabase, AObject, AProjectID, AObjectID, ALoadTabs, ASkipTabs, 0, QString());
  }
  void OBJECT_LoadData(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject,
                       const QString& AProjectID, qint32 AObjectID) {
    OBJECT_LoadData(ADatabase, AObject, AProjectID, AObjectID, {}, {});
  }
  void OBJECT_CheckLoadDataSeqData(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject);
  void OBJECT_RefreshGeneralDataFromDatabase(TVClass_Database& ADatabase,
                                             TVClass_VorlixObject& AObject);
  void OBJECT_MarkLockedINV(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject,
                            TPJO_LockInvMode ALockInvMode);

  // --- Saving (TV_DBData_Object_Save.cpp)
  // Runs in one transaction: a failure leaves the stored object, the update
  // flags and LastSaveObjectFailed (true) as they were before the call.
  void OBJECT_SaveData(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject,
                       TPJO_SaveLOCOptions ASaveOptions);
  void OBJECT_LOCREGCmd(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject,
                        TExeCmdAction ACmdAction);
  void OBJECT_RecordAction(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject,
                           TVClass_Table& ATable, TVClass_Record& ARecord, TExeCmdAction ACmdAction,
                           const QString& APool);

  // --- Statement builder: every record value is a bound parameter (":P" + field index)
  static QString SQL_InsertText(const TObjectStatementOptions& AOptions,
                                const TVClass_FieldDefs& AFields);
  // One text, or one per run of 127 field indexes when splitting applies.
  static QStringList SQL_UpdateTexts(const TObjectStatementOptions& AOptions,
                                     const TVClass_FieldDefs& AFields);
  static QString SQL_DeleteText(const TObjectStatementOptions& AOptions, qint32 ARecordID);

  // --- IVorlixObjectTypeDefinitionsCache: the objects cache is not created
  // by this class, so there is nothing to clear and nothing to find.
  void RemoveUselessObjectTypeDefinitions() override {}
  TVClass_ObjectTypeDefinitions*
  AddDifferentObjectTypeDefinitions(const TVClass_ObjectTypeDefinitions*, quint8,
                                    QString& AKey) override {
    AKey.clear();
    return nullptr;
  }
  TVClass_ObjectTypeDefinitions* FindObjectTypeDefinitions(const QString&) override {
    return nullptr;
  }

private:
  // The SQL layer of the database; raises when it has no connection.
  static TVDOBASDatabase& VDO(TVClass_Database& ADatabase);
  static QString ObjectCondition(const TVClass_VorlixObject& AObject);
  // The object's new, empty table of the structure, replacing one it had.
  static TVClass_Table* NewObjectTable(TVClass_VorlixObject& AObject,
                                       TVClass_TableStructure& AStructure);

  // Loading steps.
  bool ReadTables(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject, const QString& APool,
                  const TLTO_TabSet& ALoadTabs, const TLTO_TabSet& ASkipTabs);
  bool ReadOrdinaryTable(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject,
                         TVClass_TableStructure& AStructure, const QString& APool,
                         const QString& ACondition);
  void ReadGeometryTable(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject,
                         TVClass_TableStructure& AStructure, const QString& APool,
                         const QString& ACondition);
  void ReadClassData(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject,
                     const QString& APool, const QString& ACondition);
  void ReadDataSequenceBlobs(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject);

  // Saving steps (all inside the caller's transaction).
  void WriteTables(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject, const QString& APool,
                   const TLTO_TabSet& ATabSet, TPJO_SaveLOCOptions ASaveOptions);
  void AddChangedRecordCommands(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject,
                                TVDO_DF_ExecuteCommandSet& ACommandSet, const QString& ATableName,
                                const TVClass_Table& ATable, const TVClass_FieldDefs& AFields,
                                qint32 ALastField);
  void ReplaceTableContent(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject,
                           const QString& ATableName, const TVClass_Table& ATable,
                           const TVClass_FieldDefs& AFields, qint32 ALastField);
  void WriteHistoryRows(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject,
                        const QString& APool, const TVClass_TableStructure& AStructure,
                        const TVClass_Table& ATable);
  void WriteDataSequenceBlobs(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject,
                              const QString& APool);
  void WriteClassData(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject,
                      const QString& APool, const TVClass_TableStructure& AStructure);
};
