// The object registry of a database (LOC_LOCREG) and the reads of single
// registry rows, registry-like tables and stored data sequences, and the
// registration of an object type with its linked types before objects of
// that type are stored.
#include "database/TV_Database.h"

#include "data/access/TV_ObjectRegistry.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "database/VDO_BASE.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "ui/VorlixZipStreams.h"
#include "util/VorlixError.h"

#include <QBuffer>

namespace {

// The object id in characters 7 to 10 of an INVID; 0 when there is none.
qint32 LocIDOfINVID(const QString& AINVID) {
  if (AINVID.size() < 6) return 0;
  bool ok = false;
  const qint32 id = AINVID.mid(6, 4).trimmed().toInt(&ok);
  return ok && id > 0 ? id : 0;
}

QString TextOf(const TVClass_Table& ATable, const TVClass_Record* ARecord, const char* AField) {
  const qint32 index = ATable.FindFieldIndex(QLatin1String(AField));
  return index >= 0 ? ARecord->GetValue(index) : QString();
}

double RealOf(const TVClass_Table& ATable, const TVClass_Record* ARecord, const char* AField) {
  const qint32 index = ATable.FindFieldIndex(QLatin1String(AField));
  return index >= 0 ? ARecord->GetValueReal(index) : 0.0;
}

qint32 IntOf(const TVClass_Table& ATable, const TVClass_Record* ARecord, const char* AField) {
  return TextOf(ATable, ARecord, AField).trimmed().toInt();
}

} // namespace

TObjectLOCRegistryItem* TVClass_Database::OBJECT_LOCRegistryItemNeeded(const QString& AProjectID,
                                                                      qint32 AObjectID) {
  if (!FObjectRegistry->HasProject(AProjectID)) OBJECT_LoadProjectRegistry(AProjectID);
  if (TObjectLOCRegistryItem* item = FObjectRegistry->FindObjectLOCRegistryItem(AProjectID, AObjectID))
    return item;
  TObjectLOCRegistry registry;
  OBJECT_ReadLOCREG(AProjectID, AObjectID, registry, QString());
  return FObjectRegistry->AddObjectLOCRegistryItem(registry);
}

TObjectLOCRegistryItem* TVClass_Database::OBJECT_LOCRegistryItemNeeded(const QString& AINVID) {
  const qint32 locID = LocIDOfINVID(AINVID);
  if (locID == 0) return nullptr;
  return OBJECT_LOCRegistryItemNeeded(AINVID.left(6), locID);
}

QString TVClass_Database::OBJECT_GetObjectTypeDesc(const QString& AProjectID, qint32 AObjectID) {
  const TObjectLOCRegistryItem* item = OBJECT_LOCRegistryItemNeeded(AProjectID, AObjectID);
  return item ? item->FObjectType : QString();
}

QString TVClass_Database::OBJECT_GetObjectTypeDesc(const QString& AINVID) {
  if (AINVID.size() < 6) return QString();
  const TObjectLOCRegistryItem* item = OBJECT_LOCRegistryItemNeeded(AINVID);
  return item ? item->FObjectType : QString();
}

void TVClass_Database::OBJECT_LoadProjectRegistry(const QString& ProjectID) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  FVDODatabase->ReadUnstructuredTableData(
      QStringLiteral("VORLIX_LOC_LOCREG"), QStringLiteral("LOCTYPE,INVID,OPT_PARAM,PHYSFILE"),
      TVDOBASDatabase::SQL_GetProjectIDCondition(ProjectID), QString(), false, *table,
      RTCOO(rtcoo_ExpandStructure));
  FObjectRegistry->AddProject(ProjectID);
  for (qint32 i = 0; i < table->GetRecordCount(); ++i) {
    const TVClass_Record* row = table->GetRecord(i);
    TObjectLOCRegistry registry;
    registry.INVID = row->GetValue(1);
    registry.LOCID = LocIDOfINVID(registry.INVID);
    if (registry.LOCID == 0) continue;
    registry.PRJ_ID = ProjectID;
    registry.LOCTYPE = row->GetValue(0);
    registry.OPT_PARAM = row->GetValue(2).trimmed().toInt();
    registry.CREADATE = row->GetValue(3);
    FObjectRegistry->AddObjectLOCRegistryItem(registry);
  }
}

void TVClass_Database::OBJECT_ReadREGTable(const QString& REGTableName,
                                           TVClass_Table& DestinationTable,
                                           const QString& AProjectID, qint32 AObjectID,
                                           TReadTableContentOptions ReadTableContentOptions,
                                           const QString& SelectINVID) {
  const QString table = TVDODatabase::VDO_GetPrefixTabName(REGTableName);
  TVDODatabase::VDO_CheckName(table);
  const QString condition =
      SelectINVID.isEmpty() ? TVDOBASDatabase::SQL_GetObjectIDCondition(AProjectID, AObjectID)
                            : "INVID = " + TVDOBASDatabase::SQL_TextLiteral(SelectINVID);
  QString paramSQL;
  const QString sql = FVDODatabase->VDO_CreateSimpleSelect(table, true, QStringLiteral("*"),
                                                           condition, QString(), paramSQL);
  FVDODatabase->ReadTableContent(sql, DestinationTable, ReadTableContentOptions);
}

void TVClass_Database::OBJECT_ReadLOCREG(const QString& AProjectID, qint32 AObjectID,
                                         TObjectLOCRegistry& LOCRegistry,
                                         const QString& ASelectINVID) {
  LOCRegistry.Clear();
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  OBJECT_ReadREGTable(QStringLiteral("LOC_LOCREG"), *table, AProjectID, AObjectID,
                      RTCOO(rtcoo_ExpandStructure), ASelectINVID);
  if (table->GetRecordCount() == 0) throw EVorlixError::CreateResFmt(2025, {AObjectID});
  const TVClass_Record* row = table->GetRecord(0);
  LOCRegistry.PRJ_ID = AProjectID;
  LOCRegistry.LOCID = ASelectINVID.isEmpty() ? AObjectID : IntOf(*table, row, "LOCID");
  LOCRegistry.LOCTYPE = TextOf(*table, row, "LOCTYPE");
  LOCRegistry.INVID = TextOf(*table, row, "INVID");
  LOCRegistry.OPT_PARAM = IntOf(*table, row, "OPT_PARAM");
  LOCRegistry.XCOORD = RealOf(*table, row, "XCOORD");
  LOCRegistry.YCOORD = RealOf(*table, row, "YCOORD");
  LOCRegistry.ZCOORDB = RealOf(*table, row, "ZCOORDB");
  LOCRegistry.ZCOORDE = RealOf(*table, row, "ZCOORDE");
  LOCRegistry.SHORTNAME = TextOf(*table, row, "SHORTNAME");
  LOCRegistry.LONGNAME = TextOf(*table, row, "LONGNAME");
  LOCRegistry.CREADATE = TextOf(*table, row, "PHYSFILE");
  LOCRegistry.EPSG = IntOf(*table, row, "EPSG");
}

QString TVClass_Database::OBJECT_ReadDataSequenceBlob(const QString& PrjID, qint32 VorlixObjectID,
                                                      qint32 DataSequenceID,
                                                      const QString& RegTableDesc) {
  const QString table = TVDODatabase::VDO_GetPrefixTabName("LOC_" + RegTableDesc);
  TVDODatabase::VDO_CheckName(table);
  const QString condition = TVDOBASDatabase::SQL_GetObjectIDCondition(PrjID, VorlixObjectID) +
                            " AND (SNDID = " + QString::number(DataSequenceID) + ")";
  QString paramSQL;
  const QString sql = FVDODatabase->VDO_CreateSimpleSelect(table, false, QStringLiteral("SNDDATA"),
                                                           condition, QString(), paramSQL);
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  FVDODatabase->VDO_GetBlobData(sql, buffer);
  if (buffer.size() == 0) return QString();
  TVorlixStream stream(buffer.data());
  UnzipStreamInPlace(stream);
  stream.SetPosition(0);
  return stream.ReadSingleAnsiString();
}

void TVClass_Database::OBJECT_PrepareLinkedObjectTypes(
    const QString& AObjectTypeDesc, const TVClass_ObjectTypeDefinitions* ASourceObjectTypeDefinitions,
    const QString& AProjectID, TObjectTypeRegisterOptions ObjectTypeRegisterOptions,
    const TVorlixTabSet& LoadTabs, const TVorlixTabSet& SkipTabs) {
  const TVClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
  const TVClass_ObjectTypeDefinitions* source =
      ASourceObjectTypeDefinitions ? ASourceObjectTypeDefinitions : system;
  QStringList descriptors{AObjectTypeDesc};
  if (system) {
    QStringList linked;
    system->GetLinkedObjectTypes(AObjectTypeDesc, linked);
    descriptors << linked;
  }
  for (const QString& descriptor : descriptors) {
    const TVClass_ObjectTypeDefinitions* definitions =
        source && source->HasObjectType(descriptor, false) ? source : system;
    if (definitions && definitions->ObjectTypeIsDocumentDescription(descriptor)) {
      OBJECTTYPE_Register(descriptor, definitions, 0, {}, {});
      OBJECTTYPE_CheckObjectTypeADCTables(descriptor);
    } else {
      OBJECT_RegisterObjectType(descriptor, definitions, AProjectID, ObjectTypeRegisterOptions,
                                LoadTabs, SkipTabs);
    }
  }
}

void TVClass_Database::OBJECT_RegisterObjectType(
    const QString& AObjectTypeDesc, const TVClass_ObjectTypeDefinitions* ADefinitions,
    const QString& AProjectID, TObjectTypeRegisterOptions ObjectTypeRegisterOptions,
    const TVorlixTabSet& LoadTabs, const TVorlixTabSet& SkipTabs) {
  // The default queries that a new type adds to an open project come with
  // the query model; the project id is kept for them.
  Q_UNUSED(AProjectID);
  OBJECTTYPE_Register(AObjectTypeDesc, ADefinitions, ObjectTypeRegisterOptions, LoadTabs, SkipTabs);
  OBJECTTYPE_CheckObjectTypeLOCTables(AObjectTypeDesc);
}
