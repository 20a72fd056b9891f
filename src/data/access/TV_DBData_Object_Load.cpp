// Loading of a database object: the register row, the object type's tables
// by table set, geometries, class data and data-sequence blobs.
#include "data/access/TV_DBData_Object.h"

#include "data/access/TV_ObjectRegistry.h"

#include "core/VorlixStreams.h"
#include "data/object/TV_VorlixObject.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "database/TV_Database.h"
#include "database/VDO_BASE.h"
#include "measure/TV_UnitSystems.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableStructure.h"
#include "ui/VorlixZipStreams.h"
#include "util/V3_TC.h"
#include "util/VorlixError.h"

#include <QBuffer>

namespace {

struct TWaitCursorScope {
  TWaitCursorScope() { BeginWaitCursor(); }
  ~TWaitCursorScope() { EndWaitCursor(); }
  TWaitCursorScope(const TWaitCursorScope&) = delete;
  TWaitCursorScope& operator=(const TWaitCursorScope&) = delete;
};

// PRJ_ID heads the field list only while SQL is built or a table is read; it
// goes again also when the read fails, so the shared structure stays intact.
class TPrjIDField {
public:
  explicit TPrjIDField(TVClass_TableStructure& AStructure)
      : FFields(*AStructure.GetFieldDefs()), FAdded(!FFields.HasField(QStringLiteral("PRJ_ID"))) {
    if (!FAdded) return;
    FFields.AddFieldPrjID();
    AStructure.RestoreFieldPrjIDIndex();
  }
  ~TPrjIDField() {
    if (FAdded) FFields.RemoveFieldPrjID();
  }
  TPrjIDField(const TPrjIDField&) = delete;
  TPrjIDField& operator=(const TPrjIDField&) = delete;

private:
  TVClass_FieldDefs& FFields;
  bool FAdded;
};

// The core structures of the object type, taken before the walk changes anything.
std::vector<TVClass_TableStructure*> CoreStructures(const TVClass_VorlixObject& AObject) {
  std::vector<TVClass_TableStructure*> result;
  for (TVClass_TableStructure* structure : AObject.ObjectTypeCoreStructures(-1))
    result.push_back(structure);
  return result;
}

} // namespace

void TVClass_DBData_Object::OBJECT_LoadData(
    TVClass_Database& ADatabase, TVClass_VorlixObject& AObject, const QString& AProjectID,
    qint32 AObjectID, const TLTO_TabSet& ALoadTabs, const TLTO_TabSet& ASkipTabs,
    TObjectLoadOptions AObjectLoadOptions, const QString& AUnitSystem) {
  TWaitCursorScope cursor;
  try {
    const TObjectLOCRegistryItem* item =
        ADatabase.OBJECT_LOCRegistryItemNeeded(AProjectID, AObjectID);
    const QString objectType = item->FObjectType;
    TObjectTypeRegisterOptions registerOptions = OTROP(otrop_MustExist);
    if (AObjectLoadOptions & OBLOPT(oblopt_LoadTabsDictionaries))
      registerOptions |= OTROP(otrop_LoadTabsDictionaries);
    if (AObjectLoadOptions & OBLOPT(oblopt_NoRegisterDictionaries))
      registerOptions |= OTROP(otrop_WithoutLoadingDictionaries);
    ADatabase.OBJECT_PrepareLinkedObjectTypes(objectType, nullptr, AProjectID, registerOptions,
                                              ALoadTabs, ASkipTabs);

    AObject.RUNTIME_Initialisation(AProjectID, static_cast<quint32>(AObjectID),
                                   ADatabase.ObjectTypeDefinitions(), objectType);
    AObject.CreateDate = item->Registry().CREADATE;
    AObject.LocRegOptions = item->Registry().OPT_PARAM;
    AObject.LoadedTableTypes.reset();

    ReadTables(ADatabase, AObject, QStringLiteral("LOC_"), ALoadTabs, ASkipTabs);
    AObject.DataSeqDataLoaded = !ASkipTabs.test(11);
    AObject.TABLES_RemoveEmptyTables();
    AObject.TABLES_ResetUpdateFlags();

    if (!AUnitSystem.isEmpty()) {
      const TVClass_UnitSystemsHolder* holder = VorlixUnitSystemsHolder();
      if (!holder || !holder->UnitSystems()->FindUnitSystem(AUnitSystem))
        throw EVorlixError::CreateResFmt(8713, {AUnitSystem});
      for (TVClass_Table* table : AObject.ObjectDataTables())
        table->UNITSYSTEM_ConvertValues(AUnitSystem, 0);
    }
    if (AObjectLoadOptions & OBLOPT(oblopt_RemoveParameterViews)) {
      for (TVClass_Table* table : AObject.ObjectDataTables())
        table->GetTableStructure()->UNITSYSTEM_PrepareGraphicStructure(AUnitSystem);
    }
    if (AObjectLoadOptions & OBLOPT(oblopt_LockMeasurementPoints))
      OBJECT_MarkLockedINV(ADatabase, AObject, lim_OnLoad);
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 1, 2014);
  }
}

bool TVClass_DBData_Object::ReadTables(TVClass_Database& ADatabase, TVClass_VorlixObject& AObject,
                                       const QString& APool, const TLTO_TabSet& ALoadTabs,
                                       const TLTO_TabSet& ASkipTabs) {
  bool result = false;
  bool readBlobs = false;
  bool readClassData = false;
  const bool toskan =
      VDO(ADatabase).LocLoadProc().compare(QLatin1String("TOSKAN"), Qt::CaseInsensitive) == 0;
  // Register and values both asked and the register skipped: every skipped
  // type is read, so that data sequences come as rows even with blobs.
  const bool readSkipped = ALoadTabs.test(10) && ASkipTabs.test(10);
  for (TVClass_TableStructure* structure : CoreStructures(AObject)) {
    const quint16 type = structure->GetDescription()->Tab_Type();
    if (ASkipTabs.test(type) && !readSkipped) continue;
    if (ALoadTabs.any() && !ALoadTabs.test(type)) continue;
    QString condition = ObjectCondition(AObject);
    if (!AObject.LoadSingleTableDescriptor.isEmpty()) {
      if (structure->GetStructureDescriptor().compare(AObject.LoadSingleTableDescriptor,
                                                      Qt::CaseInsensitive) != 0)
        continue;
      if (AObject.LoadSingleTableRecordID != 0)
        condition += " AND (RECID = " + QString::number(AObject.LoadSingleTableRecordID) + ")";
    }
    AObject.LoadedTableTypes.set(type);
    // The special layer load procedure fills the layer tables of such databases.
    if (toskan && (type == 2 || type == 18 || type == 19)) continue;
    if (type == 11 && AObject.DATASEQ_HasBlobs() && !(ALoadTabs.test(11) && ASkipTabs.test(10))) {
      readBlobs = true;
      continue;
    }
    const TVClass_TableDescription* description = structure->GetDescription();
    TPrjIDField prjID(*structure);
    if (description->IsEGISGeometryData())
      ReadGeometryTable(ADatabase, AObject, *structure, APool, condition);
    else if (description->GetHasClassData())
      readClassData = readClassData || description->GetIsClassData();
    else if (ReadOrdinaryTable(ADatabase, AObject, *structure, APool, condition))
      result = true;
  }
  if (readBlobs) ReadDataSequenceBlobs(ADatabase, AObject);
  if (readClassData) ReadClassData(ADatabase, AObject, APool, ObjectCondition(AObject));
  return result;
}

bool TVClass_DBData_Object::ReadOrdinaryTable(TVClass_Database& ADatabase,
                                              TVClass_VorlixObject& AObject,
                                              TVClass_TableStructure& AStructure,
                                              const QString& APool, const QString& ACondition) {
  const QString descriptor = AStructure.GetStructureDescriptor();
  TVDOBASDatabase& vdo = VDO(ADatabase);
  TVClass_Table* table = NewObjectTable(AObject, AStructure);
  if (!table) return false;
  if (APool.compare(QLatin1String("DEF_"), Qt::CaseInsensitive) == 0) {
    if (!AStructure.DefaultTableFieldDefs) return false;
    table->GetFieldDefs()->AssignClass(AStructure.DefaultTableFieldDefs.get());
  }
  QString order = AObject.VorlixObjectDefinitions()->GetObjectTypeVarsSQLOrder(
      AObject.ObjectDescriptor(), descriptor);
  if (order.isEmpty()) order = AStructure.GetDatabaseReadSortFieldName();
  QString param;
  const QString sql =
      vdo.VDO_CreateSimpleSelect(vdo.VDO_GetSchemaPrefixTabName(APool + descriptor), false,
                                 QStringLiteral("*"), ACondition, order, param);
  // SELECT * gives the columns in the order the table was created from the structure.
  const qint32 recIDColumn = table->GetFieldDefs()->FindFieldIndex(QStringLiteral("RECID"));
  if (vdo.ReadTableContentRecID(sql, *table, recIDColumn, 0) > 0) {
    if (table->GetFieldDefs()->HasField(QStringLiteral("PRJ_ID"))) table->RemoveColumn(0);
    // The ids live in the object and in each record's record id.
    table->ClearColumn(0);
    table->ClearColumn(1);
    return true;
  }
  AObject.TABLES_DeleteTable(descriptor);
  return false;
}

void TVClass_DBData_Object::ReadGeometryTable(TVClass_Database& ADatabase,
                                              TVClass_VorlixObject& AObject,
                                              TVClass_TableStructure& AStructure,
                                              const QString& APool, const QString& ACondition) {
  TVDOBASDatabase& vdo = VDO(ADatabase);
  TVClass_Table* table = NewObjectTable(AObject, AStructure);
  if (!table) return;
  if (table->GetFieldDefs()->HasField(QStringLiteral("PRJ_ID")))
    table->GetFieldDefs()->RemoveFieldPrjID();
  QString param;
  const QString sql = vdo.VDO_CreateSimpleSelect(
      vdo.VDO_GetSchemaPrefixTabName(APool + AStructure.GetStructureDescriptor()), false,
      QStringLiteral("LOCID, RECID, GEOWKT"), ACondition, QString(), param);
  vdo.ReadTableContent(sql, *table, 1, 3, 0);
}

void TVClass_DBData_Object::ReadClassData(TVClass_Database& ADatabase,
                                          TVClass_VorlixObject& AObject, const QString& APool,
                                          const QString& ACondition) {
  TVDOBASDatabase& vdo = VDO(ADatabase);
  for (TVClass_TableStructure* structure : CoreStructures(AObject)) {
    const TVClass_TableDescription* description = structure->GetDescription();
    if (!description->GetHasClassData() || !description->GetIsClassData()) continue;
    const QString descriptor = structure->GetStructureDescriptor();
    const QString tableName = vdo.VDO_GetSchemaPrefixTabName(APool + descriptor);
    QString param;
    QBuffer blob;
    blob.open(QIODevice::ReadWrite);
    if (!vdo.VDO_GetBlobData(vdo.VDO_CreateSimpleSelect(tableName, false,
                                                        QStringLiteral("VCLASSDATA"), ACondition,
                                                        QString(), param),
                             blob) ||
        blob.size() == 0)
      continue;
    TVClass_Table* table = NewObjectTable(AObject, *structure);
    if (!table) continue;
    try {
      TVorlixStream stream(blob.data());
      UnzipStreamInPlace(stream);
      TV_Vorlix* classData = table->GetTableClassData();
      if (table->GetEmptyTableClassData()) {
        // A table without a fixed class takes the class the row names.
        const QVariant classID = vdo.VDO_SelectScalar(vdo.VDO_CreateSimpleSelect(
            tableName, false, QStringLiteral("VCLASSID"), ACondition, QString(), param));
        TV_VorlixClass vorlixClass =
            VorlixClassRegistry().GetStoredVorlixClass(static_cast<quint16>(classID.toInt()));
        if (!vorlixClass)
          throw EVorlixError::CreateStr(
              QStringLiteral("Unknown class id %1.").arg(classID.toString()));
        table->SetTableClassData(TV_Vorlix::CreateRoot(vorlixClass));
        classData = table->GetTableClassData();
      }
      if (description->Tab_Type() == 37)
        classData->LoadVorlixClassFromStream(stream);
      else
        classData->LoadFromClassXMLStream(stream);
      classData->ClassData_AfterLoadFromDatabase();
    } catch (...) {
      AObject.TABLES_DeleteTable(descriptor);
      ReRaiseWithMessage(std::current_exception(), 2,
                         QStringLiteral("The class data of the table %s cannot be read."),
                         {tableName});
    }
  }
}

void TVClass_DBData_Object::ReadDataSequenceBlobs(TVClass_Database& ADatabase,
                                                  TVClass_VorlixObject& AObject) {
  TVClass_Table* registerTable = AObject.TABLES_FindTableByType(10);
  if (!registerTable) return;
  TVClass_Table* values = AObject.TABLES_TableNeeded(11);
  if (!values) return;
  values->ClearRecords();
  const QString registerDescriptor = registerTable->GetStructureDescriptor();
  for (qint32 i = 0; i < registerTable->GetRecordCount(); ++i) {
    const qint32 sequenceID = registerTable->GetRecord(i)->GetValueInt(2);
    QString text;
    try {
      text = ADatabase.OBJECT_ReadDataSequenceBlob(AObject.ProjectID(),
                                                   static_cast<qint32>(AObject.ObjectID()),
                                                   sequenceID, registerDescriptor);
    } catch (...) {
      ReRaiseWithMessage(std::current_exception(), 2,
                         QStringLiteral("The data sequence %s of the table %s cannot be read."),
                         {QString::number(sequenceID),
                          VDO(ADatabase).VDO_GetSchemaPrefixTabName("LOC_" + registerDescriptor)});
    }
    values->AddDataSequenceBlobString(sequenceID, text);
  }
}

void TVClass_DBData_Object::OBJECT_CheckLoadDataSeqData(TVClass_Database& ADatabase,
                                                        TVClass_VorlixObject& AObject) {
  if (AObject.DataSeqDataLoaded) return;
  ReadTables(ADatabase, AObject, QStringLiteral("LOC_"), TabSet({11}), {});
  if (TVClass_Table* values = AObject.TABLES_FindTableByType(11))
    values->STATE_ResetUpdateFlags(AObject.WELL_HasVersions(), AObject.DATASEQ_HasBlobs());
  AObject.DataSeqDataLoaded = true;
}

void TVClass_DBData_Object::OBJECT_RefreshGeneralDataFromDatabase(TVClass_Database& ADatabase,
                                                                  TVClass_VorlixObject& AObject) {
  TWaitCursorScope cursor;
  TVDOBASDatabase& vdo = VDO(ADatabase);
  for (TVClass_TableStructure* structure : CoreStructures(AObject)) {
    if (structure->GetDescription()->Tab_Type() != 1) continue;
    const QString descriptor = structure->GetStructureDescriptor();
    TVClass_Table* table = AObject.TABLES_FindTable(descriptor);
    if (!table || table->GetRecordCount() == 0) continue;
    std::unique_ptr<TVClass_Table> scratch = TV_Vorlix::CreateRoot<TVClass_Table>();
    {
      TPrjIDField prjID(*structure);
      scratch->GetTableStructure()->AssignClass(structure);
    }
    scratch->GetFieldDefs()->AddFieldPrjID();
    QString param;
    const QString sql =
        vdo.VDO_CreateSimpleSelect(vdo.VDO_GetSchemaPrefixTabName("LOC_" + descriptor), false,
                                   QStringLiteral("*"), ObjectCondition(AObject), QString(), param);
    if (vdo.ReadTableContent(sql, *scratch, 0) == 0) continue;
    scratch->RemoveColumn(0);
    scratch->ClearColumn(0);
    scratch->ClearColumn(1);
    table->GetRecord(0)->AssignValues(scratch->GetRecord(0));
  }
}

void TVClass_DBData_Object::OBJECT_MarkLockedINV(TVClass_Database& ADatabase,
                                                 TVClass_VorlixObject& AObject,
                                                 TPJO_LockInvMode ALockInvMode) {
  QStringList measured;
  QStringList documented;
  const qint32 objectID = static_cast<qint32>(AObject.ObjectID());
  ADatabase.INFO_ObjectDetailsINVIDs(AObject.ProjectID(), objectID, measured);
  if (ADatabase.FHasDocumentTables)
    ADatabase.INFO_ObjectDetailsADCIDs(AObject.ProjectID(), objectID, documented);
  const auto mark = [&](TVClass_Table* ATable, qint32 AField) {
    if (!ATable || AField < 0) return;
    for (qint32 i = 0; i < ATable->GetRecordCount(); ++i) {
      TVClass_Record* record = ATable->GetRecord(i);
      const QString invID = record->GetValue(AField);
      if (invID.isEmpty())
        record->RecordLockType = rlockt_None;
      else if (measured.contains(invID))
        record->RecordLockType = rlockt_HasMeasurements;
      else if (documented.contains(invID))
        record->RecordLockType = rlockt_HasDocuments;
      else
        record->RecordLockType = rlockt_None;
    }
  };
  if (TVClass_Table* pipes = AObject.TABLES_FindTableByType(6))
    mark(pipes, pipes->FindFieldIndex(QStringLiteral("INVID")));
  mark(AObject.TABLES_FindTableByType(9), 2);
  if (ALockInvMode == lim_OnRuntime) {
    if (const TVClass_Tables* details = AObject.TTABS_TempTables(CatT_Piezometer))
      for (qint32 i = 0; i < details->Count(); ++i)
        mark(details->Table(i), details->Table(i)->FindFieldIndex(QStringLiteral("INVID")));
  }
}
