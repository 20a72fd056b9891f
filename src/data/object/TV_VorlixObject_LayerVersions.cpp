// Versions of a layer description: one master record (table type 18) and one
// version table (type 19) per version; naming, counting, copying, taking over
// from another object and choosing the version an export uses.
#include "data/object/TV_VorlixObject.h"

#include "data/records/TV_Table.h"
#include "schema/TV_TableStructure.h"

namespace {

// Field 2 of master and layer records holds the version number.
constexpr qint32 VersionField = 2;
constexpr qint32 VersionNameField = 3;
constexpr qint32 RankField = 6;

const QString INTGRUPPEField = QStringLiteral("INTGRUPPE");

bool SameText(const QString& A, const char* B) {
  return A.compare(QLatin1String(B), Qt::CaseInsensitive) == 0;
}

bool HasNamedVersions(const TVClass_Table* AMaster) {
  const QString structure = AMaster->GetStructureDescriptor();
  return SameText(structure, "BOTOSTYP") || SameText(structure, "BKTOSTYP");
}

void SetNamedValue(const TVClass_Table* ATable, TVClass_Record* ARecord, const QString& AField,
                   const QString& AValue) {
  const qint32 field = ATable->FindFieldIndex(AField);
  if (field >= 0) ARecord->SetValue(field, AValue);
}

// The record that the master-table layout keeps for a version "SV_V" + group code.
QString GroupDataSource(const QString& AVersionCode) {
  return QStringLiteral("SV_V") + AVersionCode;
}

} // namespace

QString TVClass_VorlixObject::LAYERS_GetSVDescByVersionName(const QString& ASVVersionName) const {
  const TVClass_Table* master = TABLES_FindTableByType(18);
  if (!master || !HasNamedVersions(master)) return QString();
  QString name = ASVVersionName;
  while (name.endsWith(u' '))
    name.chop(1);
  for (qint32 i = 0; i < master->GetRecordCount(); ++i) {
    const TVClass_Record* record = master->GetRecord(i);
    if (record->GetValue(VersionNameField) == name)
      return CATTABS_GetTableDescriptor(CatT_LayerDescription, record->GetValueInt(VersionField));
  }
  return QString();
}

QString TVClass_VorlixObject::LAYERS_GetVersionNameBySVDesc(const QString& ADescriptor) const {
  const TVClass_Table* master = TABLES_FindTableByType(18);
  const qint32 version = CATTABS_GetTableVersion(ADescriptor);
  const TVClass_Record* record =
      master ? CATTABS_GetMasterRecordByVersion(CatT_LayerDescription, version) : nullptr;
  if (!record) return QString();
  return HasNamedVersions(master) ? record->GetValue(VersionNameField) : QString::number(version);
}

qint32 TVClass_VorlixObject::LAYERS_GetSVVersionCount() const {
  const TVClass_Table* master = TABLES_FindTableByType(18);
  return master ? master->GetRecordCount() : 1;
}

bool TVClass_VorlixObject::LAYERS_SEP3SchichtVersionIsERST(qint32 AVersion) const {
  const TVClass_Record* record = CATTABS_GetMasterRecordByVersion(CatT_LayerDescription, AVersion);
  return record && SameText(record->GetValue(record->FindFieldIndex(INTGRUPPEField)), "ERST");
}

qint32 TVClass_VorlixObject::LAYERS_CopyVersion(qint32 AActVersion, qint32& AVersionRecordIndex) {
  AVersionRecordIndex = -1;
  TVClass_Table* master = CATTABS_MasterTableNeeded(CatT_LayerDescription);
  const TVClass_Record* old =
      master ? CATTABS_GetMasterRecordByVersion(CatT_LayerDescription, AActVersion) : nullptr;
  if (!old) return -1;
  const qint32 newVersion = CATTABS_GetNewVersionNumber(CatT_LayerDescription);
  if (newVersion < 0) return -1;
  TVClass_Record* copy = master->AppendObjectRecord(false);
  copy->AssignValues(old);
  master->Edit_AfterRecordDuplicate(copy);
  AVersionRecordIndex = master->GetRecordCount() - 1;
  SetNamedValue(master, copy, INTGRUPPEField, QString());
  if (SameText(master->GetStructureDescriptor(), "S3SCHTIT")) {
    SetNamedValue(master, copy, QStringLiteral("INTNEU"), QStringLiteral("2"));
    SetNamedValue(master, copy, QStringLiteral("INTBASIS"), QStringLiteral("0"));
  }
  copy->SetValueInt(VersionField, newVersion);
  const TVClass_Table* oldLayers = TTABS_FindTempTable(CatT_LayerDescription, AActVersion);
  if (!oldLayers || oldLayers->GetRecordCount() == 0) return newVersion;
  TVClass_Table* newLayers = TTABS_FindTempTable(CatT_LayerDescription, newVersion);
  if (!newLayers) newLayers = TTABS_AddTempTable(CatT_LayerDescription, newVersion, QString());
  if (!newLayers) return -1;
  newLayers->ClearRecords();
  for (qint32 i = 0; i < oldLayers->GetRecordCount(); ++i) {
    TVClass_Record* layer = newLayers->AddRecord(oldLayers->GetRecord(i));
    newLayers->Edit_AfterRecordDuplicate(layer);
    layer->SetValueInt(VersionField, newVersion);
    layer->SetRecordState(trst_update);
  }
  TTABS_UpdateSummaryTable(CatT_LayerDescription);
  return newVersion;
}

TVClass_Record*
TVClass_VorlixObject::LAYERS_FindLayerVersionMasterRecord(const QString& ADisplayDataSourceDesc,
                                                          QString& ALayerVersionDesc) const {
  ALayerVersionDesc = TABLES_GetDataTableDescriptorFromDisplayDataSource(ADisplayDataSourceDesc);
  TVClass_Record* record = CATTABS_GetMasterRecordByVersion(
      CatT_LayerDescription, CATTABS_GetTableVersion(ALayerVersionDesc));
  if (!record) ALayerVersionDesc.clear();
  return record;
}

TVClass_Record* TVClass_VorlixObject::LAYERS_FindLayerVersionMasterRecord(
    const QString& ADisplayDataSourceDesc) const {
  QString descriptor;
  return LAYERS_FindLayerVersionMasterRecord(ADisplayDataSourceDesc, descriptor);
}

TVClass_Record* TVClass_VorlixObject::AddLayerVersionMaster(const TVClass_Table* ASourceMaster,
                                                            const TVClass_Record* ASourceRecord,
                                                            qint32 AVersion) {
  TVClass_Table* master = CATTABS_MasterTableNeeded(CatT_LayerDescription);
  TVClass_Record* record = master->AppendObjectRecord(false);
  record->AddValuesByName(ASourceRecord, ASourceMaster->GetFieldDefs());
  record->SetValueInt(VersionField, AVersion);
  return record;
}

QString
TVClass_VorlixObject::LAYERS_AddSourceVersion(const TVClass_VorlixObject* ASourceVorlixObject,
                                              const QString& AVersionDesc) {
  const TVClass_Table* sourceMaster =
      ASourceVorlixObject ? ASourceVorlixObject->CATTABS_FindMasterTable(CatT_LayerDescription)
                          : nullptr;
  const TVClass_Record* sourceRecord =
      sourceMaster ? ASourceVorlixObject->CATTABS_GetMasterRecordByVersion(
                         CatT_LayerDescription, CATTABS_GetTableVersion(AVersionDesc))
                   : nullptr;
  if (!sourceRecord || !CATTABS_MasterTableNeeded(CatT_LayerDescription)) return QString();
  const qint32 version = CATTABS_GetNewVersionNumber(CatT_LayerDescription);
  const TVClass_Table* table = TTABS_AddTempTable(CatT_LayerDescription, version, QString());
  AddLayerVersionMaster(sourceMaster, sourceRecord, version);
  return table ? table->GetTableDescriptor()
               : CATTABS_GetTableDescriptor(CatT_LayerDescription, version);
}

TAssignLayerVersionResult
TVClass_VorlixObject::LAYERS_PSUK_AssignVersion(const TVClass_VorlixObject* ASourceVorlixObject,
                                                const QString& AVersionCode, bool ACopyLayers) {
  const QString dataSource = GroupDataSource(AVersionCode);
  const TVClass_Table* sourceMaster =
      ASourceVorlixObject ? ASourceVorlixObject->CATTABS_FindMasterTable(CatT_LayerDescription)
                          : nullptr;
  QString sourceDesc;
  const TVClass_Record* sourceRecord =
      sourceMaster
          ? ASourceVorlixObject->LAYERS_FindLayerVersionMasterRecord(dataSource, sourceDesc)
          : nullptr;
  if (!sourceRecord || !CATTABS_MasterTableNeeded(CatT_LayerDescription))
    return TAssignLayerVersionResult::SourceNotFound;
  TAssignLayerVersionResult result = TAssignLayerVersionResult::DestinationAdd;
  qint32 version = -1;
  QString ownDesc;
  if (LAYERS_FindLayerVersionMasterRecord(dataSource, ownDesc)) {
    // The replaced version keeps its number so that references to it stay valid.
    version = CATTABS_GetTableVersion(ownDesc);
    CATTABS_DeleteVersion(CatT_LayerDescription, version);
    result = TAssignLayerVersionResult::DestinationReplace;
  } else {
    version = CATTABS_GetNewVersionNumber(CatT_LayerDescription);
  }
  TVClass_Table* layers = TTABS_FindTempTable(CatT_LayerDescription, version);
  if (!layers) layers = TTABS_AddTempTable(CatT_LayerDescription, version, QString());
  AddLayerVersionMaster(sourceMaster, sourceRecord, version);
  const TVClass_Table* sourceLayers = ASourceVorlixObject->TTABS_FindTempTable(
      CatT_LayerDescription, CATTABS_GetTableVersion(sourceDesc));
  if (ACopyLayers && layers && sourceLayers) {
    for (qint32 i = 0; i < sourceLayers->GetRecordCount(); ++i) {
      TVClass_Record* layer = layers->AppendObjectRecord(false);
      layer->AddValuesByName(sourceLayers->GetRecord(i), sourceLayers->GetFieldDefs());
      layer->SetValueInt(VersionField, version);
    }
  }
  return result;
}

void TVClass_VorlixObject::LAYERS_RemoveVersions(const QStringList& ARemoveLayerVersions) {
  for (const QString& code : ARemoveLayerVersions) {
    QString descriptor;
    if (LAYERS_FindLayerVersionMasterRecord(GroupDataSource(code), descriptor))
      CATTABS_DeleteVersion(CatT_LayerDescription, CATTABS_GetTableVersion(descriptor));
  }
}

QString TVClass_VorlixObject::LAYERS_GetBestMTOW2() const {
  QString result = LAYERS_GetSEPTabDesc();
  const TVClass_Table* master = CATTABS_FindMasterTable(CatT_LayerDescription);
  if (!master || master->GetRecordCount() == 0) return result;
  const TVClass_Record* best = master->GetRecord(0);
  qint32 bestRank = 0;
  for (qint32 i = 0; i < master->GetRecordCount(); ++i) {
    const TVClass_Record* record = master->GetRecord(i);
    const qint32 rank = record->GetValueInt(RankField);
    if (rank > bestRank) {
      bestRank = rank;
      best = record;
    }
  }
  const qint32 version =
      best->GetValueInt(master->FindFieldIndex(CATTABS_MasterTableIDField(CatT_LayerDescription)));
  return CATTABS_GetTableDescriptor(CatT_LayerDescription, version);
}

bool TVClass_VorlixObject::LAYERS_TableHasIntKlassen(qint32 AnSvzID) const {
  const TVClass_Table* layers = TTABS_FindTempTable(CatT_LayerDescription, AnSvzID);
  const qint32 field = layers ? layers->FindFieldIndex(QStringLiteral("INTKLASSE")) : -1;
  return field >= 0 && !layers->IsEmptyColumn(field);
}

void TVClass_VorlixObject::LAYERS_SetIntGruppe(qint32 AnSvzID, const QString& AnIntGrp) {
  TVClass_Table* layers = TTABS_FindTempTable(CatT_LayerDescription, AnSvzID);
  const qint32 field = layers ? layers->FindFieldIndex(INTGRUPPEField) : -1;
  if (field < 0 || layers->GetRecordCount() == 0) return;
  for (qint32 i = 0; i < layers->GetRecordCount(); ++i) {
    layers->GetRecord(i)->SetValue(field, AnIntGrp);
    layers->GetRecord(i)->SetRecordState(trst_update);
  }
  TTABS_UpdateSummaryTable(CatT_LayerDescription);
}
