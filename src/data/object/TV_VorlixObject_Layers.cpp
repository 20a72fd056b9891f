// Layer descriptions of a data object: finding the layer tables, reading a
// layer's depth range, finding the layer at a depth, walking main layers and
// their components, adding and removing layer records, listing layer tables.
#include "data/object/TV_VorlixObject.h"

#include "data/records/TV_Table.h"
#include "schema/dictionaries/TV_UGL_Borehole.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_math.h"

#include <algorithm>
#include <vector>

namespace {

// Start values of LAYERS_GetSubMinMax, kept as callers compare against them.
constexpr double NoMinDepth = 1.7E38;
constexpr double NoMaxDepth = -1.7E38;

bool IsLayerTableType(qint32 ATableType) {
  return ATableType == 2 || ATableType == 19;
}

void SortCaseInsensitive(QStringList& AList) {
  std::sort(AList.begin(), AList.end(), [](const QString& A, const QString& B) {
    return A.compare(B, Qt::CaseInsensitive) < 0;
  });
}

void AppendWithImage(QStringList& ADestination, QStringList ALines, const QString& AImageIndex) {
  SortCaseInsensitive(ALines);
  for (const QString& line : ALines)
    ADestination << AImageIndex + u'\t' + line;
}

// The layer-id and layer-count fields of a table, -1 without components.
void LayerFields(const TVClass_Table* ATable, qint32& AIDFld, qint32& ACntFld) {
  const TVClass_TableStructure* structure = ATable->RecordTableStructure();
  const bool components = ATable->LayerHasComponents() && structure;
  AIDFld = components ? structure->GetDepthLayerIDFld() : -1;
  ACntFld = components ? structure->GetDepthLayerCntFld() : -1;
}

double DepthValue(const TVClass_Record* ARecord, qint32 AField) {
  bool ok = false;
  const double value = ARecord->GetValueReal(AField, ok);
  return ok ? value : 0.0;
}

// The n-th main layer: with components the n-th record of layer count 0.
TVClass_Record* MainLayer(const TVClass_Table* ATable, qint32 AIndex) {
  qint32 idFld = -1, cntFld = -1;
  LayerFields(ATable, idFld, cntFld);
  return idFld >= 0 && cntFld >= 0 ? ATable->FindRecord(AIndex, -1, idFld, cntFld)
                                   : ATable->FindRecord(AIndex);
}

// A usable layer table: ground-description class data with layers, or records.
bool HasLayerContent(const TVClass_Table* ATable) {
  if (!ATable) return false;
  const TV_Vorlix* data = ATable->GetTableClassData();
  if (data && data->Is<TVClass_UGL_ObjectGroundDescription>())
    return static_cast<const TVClass_UGL_ObjectGroundDescription*>(data)
        ->UGL_Boreholes()
        ->HasLayerData();
  return ATable->GetRecordCount() > 0;
}

} // namespace

QString TVClass_VorlixObject::LAYERS_FindTableDesc(const QString& APreviousTable) const {
  if (!APreviousTable.isEmpty() && TABLES_HasDataStructure(APreviousTable)) return APreviousTable;
  const QString plain = TABLES_FindDataStructureDesc(2, true);
  return plain.isEmpty() ? TABLES_FindDataStructureDesc(19, false) : plain;
}

QString TVClass_VorlixObject::LAYERS_GetDINFormDesc() const {
  for (TVClass_TableStructure* structure : ObjectTypeDataStructures(-1)) {
    const TVClass_TableDescription* description = structure->GetDescription();
    if (IsLayerTableType(description->Tab_Type()) && description->GetCanPrintDIN())
      return structure->GetStructureDescriptor();
  }
  return QString();
}

bool TVClass_VorlixObject::LAYERS_IsDINFormularTabDesc(const QString& ADesc) const {
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(ADesc);
  return structure && structure->GetDescription()->GetCanPrintDIN();
}

QString TVClass_VorlixObject::LAYERS_GetSEPTabDesc() const {
  for (TVClass_TableStructure* structure : ObjectTypeDataStructures(-1))
    if (structure->IsSEPCompatible(-1)) return structure->GetStructureDescriptor();
  return QString();
}

QString TVClass_VorlixObject::LAYERS_AutoFindTable() const {
  struct TCandidate {
    QString Descriptor;
    bool MainTable;
  };
  std::vector<TCandidate> candidates;
  for (TVClass_TableStructure* structure : ObjectTypeDataStructures(-1)) {
    const qint32 tableType = structure->GetDescription()->Tab_Type();
    const bool mainTable = structure->GetDescription()->GetIsMainTab();
    if (tableType == 2) {
      const TVClass_Table* table = TABLES_FindTable(structure->GetStructureDescriptor());
      if (HasLayerContent(table))
        candidates.push_back({structure->GetStructureDescriptor(), mainTable});
    } else if (tableType == 19) {
      for (qint32 i = 0; const TVClass_Table* table = TTABS_TempTablesAt(CatT_LayerDescription, i);
           ++i)
        if (HasLayerContent(table)) candidates.push_back({table->GetTableDescriptor(), mainTable});
    }
  }
  for (const TCandidate& candidate : candidates)
    if (candidate.MainTable) return candidate.Descriptor;
  return candidates.empty() ? QString() : candidates.front().Descriptor;
}

void TVClass_VorlixObject::LAYERS_AddTableNames(QStringList& AList,
                                                bool AAddUGLDescriptionTypes) const {
  TVorlixStringObjects tables;
  TLTO_TabSet tableTypes;
  tableTypes.set(2);
  tableTypes.set(40);
  VorlixObjectDefinitions()->AddTableNames(ObjectDescriptor(), tables, tableTypes, {});
  for (const TVorlixStringObject& table : tables)
    AList << table.Text;
  if (AAddUGLDescriptionTypes) {
    QString descriptor;
    for (TVClass_Table* table : ObjectDataTables()) {
      const TV_Vorlix* data = table->GetTableClassData();
      if (!data || !data->Is<TVClass_UGL_ObjectGroundDescription>()) continue;
      static_cast<const TVClass_UGL_ObjectGroundDescription*>(data)
          ->UGL_Boreholes()
          ->GetDescriptionTypesAsList(table->GetTableDescriptor(), AList);
      break;
    }
  }
  QStringList versions;
  for (qint32 i = 0; const TVClass_Table* table = TTABS_TempTablesAt(CatT_LayerDescription, i);
       ++i) {
    QString dataSource;
    const QString name = TABLES_GetDisplayName(table, false, dataSource);
    versions << name + QStringLiteral(" [") + dataSource + u']';
  }
  AList.append(versions);
}

void TVClass_VorlixObject::LAYERS_AddTableNamesLV(QStringList& AList,
                                                  bool AAddUGLDescriptionTypes) const {
  QStringList names;
  LAYERS_AddTableNames(names, AAddUGLDescriptionTypes);
  AppendWithImage(AList, names, QStringLiteral("23"));
}

void TVClass_VorlixObject::HNM_AddTableNames(QStringList& AList) const {
  QStringList names;
  for (qint32 i = 0; const TVClass_Table* table = TTABS_TempTablesAt(CatT_Pumpingtest, i); ++i)
    if (const TVClass_TableStructure* structure = table->RecordTableStructure())
      names << structure->GetDescription()->DisplayNameDesc();
  AList.append(names);
}

void TVClass_VorlixObject::HNM_AddTableNamesLV(QStringList& AList) const {
  QStringList names;
  HNM_AddTableNames(names);
  AppendWithImage(AList, names, QStringLiteral("44"));
}

void TVClass_VorlixObject::LAYERS_GetLayerBegEnd(const QString& ATableDescriptor,
                                                 const TVClass_Record* ALayerRecord,
                                                 double& ADepthFrom, double& ADepthTo) const {
  ADepthFrom = ADepthTo = 0.0;
  if (const TVClass_Table* table = TABLES_FindTable(ATableDescriptor))
    table->GetLayerTopBottom(ALayerRecord, ADepthFrom, ADepthTo);
}

QString TVClass_VorlixObject::LAYERS_GetMainFromTo(const TVClass_Table* ATable, qint32 AActLayerId,
                                                   const QString& AExtFld, double& ADepthFrom,
                                                   double& ADepthTo) const {
  ADepthFrom = ADepthTo = 0.0;
  if (!ATable) return QString();
  const TVClass_TableStructure* structure = ATable->RecordTableStructure();
  if (!structure) return QString();
  const qint32 idFld = structure->GetDepthLayerIDFld();
  const qint32 cntFld = structure->GetDepthLayerCntFld();
  const qint32 toFld = structure->GetDepthToFldNr();
  qint32 mainIndex = -1;
  const TVClass_Record* main = ATable->FindMainRecord(AActLayerId, idFld, cntFld, mainIndex);
  if (!main) return QString();
  ADepthTo = DepthValue(main, toFld);
  if (const TVClass_Record* previous = MainLayer(ATable, mainIndex - 1))
    ADepthFrom = DepthValue(previous, toFld);
  return AExtFld.isEmpty() ? QString() : main->GetValue(ATable->FindFieldIndex(AExtFld));
}

QString TVClass_VorlixObject::LAYERS_GetMainFromTo(const QString& ATableDesc, qint32 AActLayerId,
                                                   const QString& AExtFld, double& ADepthFrom,
                                                   double& ADepthTo) const {
  return LAYERS_GetMainFromTo(TABLES_FindTable(ATableDesc), AActLayerId, AExtFld, ADepthFrom,
                              ADepthTo);
}

TVClass_Record* TVClass_VorlixObject::LAYERS_GetRecordByDepth(const QString& ATabDesc,
                                                              double ADepth) const {
  const TVClass_Table* table = TABLES_FindTable(ATabDesc);
  if (!table || table->GetRecordCount() == 0) return nullptr;
  const bool atZero = CompareFloat(ADepth, 0.0) == 0;
  const qint32 count = table->GetTypeDependedRecordCount(-1);
  for (qint32 i = 0; i < count; ++i) {
    TVClass_Record* layer = MainLayer(table, i);
    if (!layer) continue;
    double top = 0.0, bottom = 0.0;
    table->GetLayerTopBottom(layer, top, bottom);
    // A layer holds its bottom, not its top; only the surface belongs to the top layer.
    const bool inside = atZero ? CompareFloat(top, 0.0) == 0
                               : CompareFloat(top, ADepth) < 0 && CompareFloat(ADepth, bottom) <= 0;
    if (inside) return layer;
  }
  return nullptr;
}

bool TVClass_VorlixObject::LAYERS_GetSubMinMax(const QString& ATabDesc, qint32 AActLayerId,
                                               double& AMinDepth, double& AMaxDepth) const {
  AMinDepth = NoMinDepth;
  AMaxDepth = NoMaxDepth;
  const TVClass_Table* table = TABLES_FindTable(ATabDesc);
  const TVClass_TableStructure* structure = table ? table->RecordTableStructure() : nullptr;
  if (!structure) return false;
  const qint32 idFld = structure->GetDepthLayerIDFld();
  const qint32 cntFld = structure->GetDepthLayerCntFld();
  const qint32 fromFld = structure->GetDepthFromFldNr();
  const qint32 toFld = structure->GetDepthToFldNr();
  bool result = false;
  for (qint32 i = 0; i < table->GetRecordCount(); ++i) {
    const TVClass_Record* record = table->GetRecord(i);
    if (record->GetValueEmpty(idFld) || record->GetValueInt(idFld) != AActLayerId ||
        record->GetValueInt(cntFld) == 0)
      continue;
    for (const qint32 field : {fromFld, toFld}) {
      bool ok = false;
      const double depth = record->GetValueReal(field, ok);
      if (!ok) continue;
      AMinDepth = std::min(AMinDepth, depth);
      AMaxDepth = std::max(AMaxDepth, depth);
    }
    result = true;
  }
  return result;
}

qint32 TVClass_VorlixObject::LAYERS_GetLayerComponents(
    const TVClass_Table* ALayerTab, qint32 ALayerIDFld, qint32 ALayerID, qint32 ALayerCntFld,
    TVorlixObjectRefCollection<TVClass_Record>& AComps) const {
  AComps.DeleteAll();
  for (qint32 i = 0; ALayerTab && i < ALayerTab->GetRecordCount(); ++i) {
    TVClass_Record* record = ALayerTab->GetRecord(i);
    if (record->GetValueInt(ALayerIDFld) == ALayerID && record->GetValueInt(ALayerCntFld) != 0)
      AComps.Add(record);
  }
  return AComps.Count();
}

qint32 TVClass_VorlixObject::LAYERS_GetLayerRecordPointers(
    const QString& ATabDesc, bool AWithSubs,
    TVorlixObjectRefCollection<TVClass_Record>& AResultRecords) const {
  const TVClass_Table* table = TABLES_FindTable(ATabDesc);
  if (!table) return 0;
  qint32 idFld = -1, cntFld = -1;
  LayerFields(table, idFld, cntFld);
  if (idFld < 0 || cntFld < 0) {
    for (qint32 i = 0; i < table->GetRecordCount(); ++i)
      AResultRecords.Add(table->GetRecord(i));
    return AResultRecords.Count();
  }
  for (qint32 m = 0; TVClass_Record* main = table->FindRecord(m, -1, idFld, cntFld); ++m) {
    AResultRecords.Add(main);
    if (!AWithSubs || main->GetValueEmpty(idFld)) continue;
    const qint32 layerID = main->GetValueInt(idFld);
    for (qint32 i = 0; i < table->GetRecordCount(); ++i) {
      TVClass_Record* record = table->GetRecord(i);
      if (!record->GetValueEmpty(idFld) && record->GetValueInt(idFld) == layerID &&
          record->GetValueInt(cntFld) != 0)
        AResultRecords.Add(record);
    }
  }
  return AResultRecords.Count();
}

bool TVClass_VorlixObject::LAYERS_RecordNeeded(const QString& ATabDesc, qint32 ARecordIndex,
                                               qint32 ALayerID, bool ADoInsert, bool AUseDefs) {
  TVClass_Table* table = TABLES_TableNeeded(ATabDesc);
  if (!table) return false;
  qint32 idFld = -1, cntFld = -1;
  LayerFields(table, idFld, cntFld);
  if (idFld < 0 || cntFld < 0) return table->ObjectRecordNeeded(ARecordIndex, ADoInsert, AUseDefs);
  // New layers of a version take the interpretation group of the version's master record.
  const qint32 groupField = table->FindFieldIndex(QStringLiteral("INTGRUPPE"));
  const TVClass_Table* master = CATTABS_FindMasterTable(CatT_LayerDescription);
  const TVClass_Record* versionMaster =
      groupField >= 0 && master && master->FindFieldIndex(QStringLiteral("INTGRUPPE")) >= 0
          ? CATTABS_GetMasterRecordByVersion(CatT_LayerDescription,
                                             CATTABS_GetTableVersion(ATabDesc))
          : nullptr;
  const auto newLayer = [&](qint32 APosition) {
    TVClass_Record* record = table->CreateLayerRecord(ALayerID, AUseDefs, APosition);
    if (versionMaster)
      record->SetValue(
          groupField, versionMaster->GetValue(master->FindFieldIndex(QStringLiteral("INTGRUPPE"))));
  };
  const qint32 count = table->GetTypeDependedRecordCount(ALayerID);
  if (ARecordIndex >= count) {
    for (qint32 i = count; i <= ARecordIndex; ++i)
      newLayer(-1);
    return true;
  }
  if (!ADoInsert || ARecordIndex < 0) return false;
  const TVClass_Record* before = table->FindRecord(ARecordIndex, ALayerID, idFld, cntFld);
  newLayer(before ? before->RecordIndex() : -1);
  return true;
}

void TVClass_VorlixObject::LAYERS_DeleteRecord(const QString& ATabDesc, qint32 ARecordIndex,
                                               qint32 ALayerID) {
  TVClass_Table* table = TABLES_FindTable(ATabDesc);
  if (!table) return;
  if (table->LayerHasComponents()) {
    if (TVClass_Record* record = TABLES_GetRecord(ATabDesc, ARecordIndex, ALayerID))
      table->DeleteObjectRecord(record);
  } else if (ARecordIndex >= 0 && ARecordIndex < table->GetRecordCount()) {
    table->DeleteRecord(ARecordIndex);
  }
}

bool TVClass_VorlixObject::LAYERS_CheckLastDepth(const QString& ATabDesc) {
  if (LastLayerDepthChecked) return true;
  const double deepest = TABLES_GetMaxTableDepth(ATabDesc);
  if (CompareFloat(deepest, 0.0) == 0) return true;
  return CompareFloat(deepest, GENDATA_GetEndDepth()) >= 0;
}

void TVClass_VorlixObject::LAYERS_UGL_GetMinMaxDepth(double& ATop, double& ABottom) const {
  for (TVClass_Table* table : ObjectDataTables()) {
    const TV_Vorlix* data = table->GetTableClassData();
    if (!data || !data->Is<TVClass_UGL_ObjectGroundDescription>()) continue;
    const TVClass_UGL_Boreholes* boreholes =
        static_cast<const TVClass_UGL_ObjectGroundDescription*>(data)->UGL_Boreholes();
    const TVClass_UGL_Borehole* borehole =
        boreholes->Count() > 0 ? boreholes->BoreholeAt(0) : nullptr;
    if (!borehole) return;
    const TVClass_UGL_Layers* layers = borehole->LayerData()->UGL_Layers();
    if (layers->Count() == 0) return;
    ATop = layers->LayerAt(0)->Top();
    ABottom = layers->LayerAt(layers->Count() - 1)->Bottom();
    return;
  }
}
