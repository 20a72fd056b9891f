// Depth look-ups over the layer tables that the layer selections, previews
// and the syntax check need: a main layer's range and the layer at a depth.
#include "data/object/TV_VorlixObject.h"

#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_math.h"

QString TVClass_VorlixObject::LAYERS_GetMainFromTo(const TVClass_Table* ATable, qint32 AActLayerId,
                                                   const QString& AExtFld, double& ADepthFrom,
                                                   double& ADepthTo) const {
  ADepthFrom = 0;
  ADepthTo = 0;
  if (!ATable) return QString();
  const TVClass_TableStructure* structure = ATable->GetTableStructure();
  const qint32 idField = structure->GetDepthLayerIDFld();
  const qint32 countField = structure->GetDepthLayerCntFld();
  const qint32 toField = structure->GetDepthToFldNr();
  qint32 mainIndex = -1;
  const TVClass_Record* main = ATable->FindMainRecord(AActLayerId, idField, countField, mainIndex);
  if (!main) return QString();
  ADepthTo = main->GetValueReal(toField);
  if (const TVClass_Record* above = ATable->FindRecord(mainIndex - 1, -1, idField, countField))
    ADepthFrom = above->GetValueReal(toField);
  return AExtFld.isEmpty() ? QString() : main->GetValue(ATable->FindFieldIndex(AExtFld));
}

TVClass_Record* TVClass_VorlixObject::LAYERS_GetRecordByDepth(const QString& ATabDesc,
                                                              double ADepth) const {
  const TVClass_Table* table = TABLES_FindTable(ATabDesc);
  if (!table || table->GetRecordCount() == 0) return nullptr;
  const qint32 layers = table->GetTypeDependedRecordCount(-1);
  for (qint32 i = 0; i < layers; ++i) {
    TVClass_Record* layer = table->FindTypeDependedRecord(i);
    double top = 0;
    double bottom = 0;
    table->GetLayerTopBottom(layer, top, bottom);
    // Depth 0 belongs to the layer that starts at 0, any other depth to the
    // layer whose bottom it does not pass.
    const bool inLayer = CompareFloat(ADepth, 0) == 0
                             ? CompareFloat(top, 0) == 0
                             : CompareFloat(top, ADepth) < 0 && CompareFloat(ADepth, bottom) <= 0;
    if (inLayer) return layer;
  }
  return nullptr;
}
