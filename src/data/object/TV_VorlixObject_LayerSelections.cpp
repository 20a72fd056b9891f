// Layer selections of a data object: whether a pre-selection chooses layers
// and whether it holds at a depth, and the preview object that shows one layer
// scaled to a given height.
#include "data/object/TV_VorlixObject.h"

#include "data/records/TV_Record.h"
#include "data/records/TV_Selector.h"
#include "data/records/TV_Table.h"
#include "data/records/Vorlix_Condition.h"
#include "measure/TV_VUnitSystem.h"
#include "schema/dictionaries/TV_UGL_Borehole.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"

namespace {

constexpr qint32 GroundDescriptionClassID = 1270;
const QString ClassifiedLayers = QStringLiteral("V1SRCLAS");

bool IsLayerTableType(quint16 AType) { return AType == 2 || AType == 19 || AType == 40; }

// (v - from) * height / (to - from), kept with two decimals; empty values stay empty.
void ScaleDepth(TVClass_Record* ARecord, qint32 AField, double AFrom, double ATo, double AHeight) {
  if (AField < 0 || ARecord->GetValueEmpty(AField)) return;
  ARecord->SetValueReal(AField, (ARecord->GetValueReal(AField) - AFrom) * AHeight / (ATo - AFrom),
                        2);
}

} // namespace

TVClass_TableStructure* TVClass_VorlixObject::LAYERS_IsDepthSelector(const TVClass_Selector* ASelector,
                                                                     QString& AUsedTable) const {
  if (!ASelector || ASelector->Expression().isEmpty() || ASelector->IsDataTypeSelection() ||
      ASelector->ContainsHasAny())
    return nullptr;
  AUsedTable = ASelector->SelectionObject();
  const QString groundDescription =
      VorlixObjectDefinitions()->GroundDescription_GetObjectStructureDescriptor();
  if (AUsedTable == ClassifiedLayers) {
    const TVClass_Table* classified = TABLES_FindTable(ClassifiedLayers);
    if (!classified || classified->GetRecordCount() == 0) AUsedTable = groundDescription;
  } else if (!groundDescription.isEmpty() && AUsedTable.startsWith(groundDescription)) {
    const auto* description = dynamic_cast<const TVClass_UGL_ObjectGroundDescription*>(
        TABLES_FindTableClassData(groundDescription, GroundDescriptionClassID));
    const bool hasLayers =
        description && description->UGL_Boreholes() && description->UGL_Boreholes()->HasLayerData();
    // Without structured layers the classified layers stand in for them.
    AUsedTable = hasLayers ? groundDescription : ClassifiedLayers;
  }
  TVClass_TableStructure* structure = TABLES_FindDataStructure(AUsedTable);
  if (!groundDescription.isEmpty() && AUsedTable == groundDescription)
    AUsedTable = ASelector->SelectionObject();
  return structure && IsLayerTableType(structure->GetDescription()->Tab_Type()) ? structure
                                                                                : nullptr;
}

bool TVClass_VorlixObject::LAYERS_HasDepthSelection(const TVClass_PreSelection* APreSelection) const {
  const TVClass_Selectors* selectors = APreSelection ? APreSelection->Selectors() : nullptr;
  for (qint32 i = 0; selectors && i < selectors->Count(); ++i) {
    QString usedTable;
    if (LAYERS_IsDepthSelector(selectors->Selector(i), usedTable)) return true;
  }
  return false;
}

bool TVClass_VorlixObject::LAYERS_CheckDepthSelection(const TVClass_PreSelection* APreSelection,
                                                      double ABottomDepth) const {
  const TVClass_Selectors* selectors = APreSelection ? APreSelection->Selectors() : nullptr;
  for (qint32 i = 0; selectors && i < selectors->Count(); ++i) {
    const TVClass_Selector* selector = selectors->Selector(i);
    QString usedTable;
    const TVClass_TableStructure* structure = LAYERS_IsDepthSelector(selector, usedTable);
    if (!structure) continue;
    // Structured layers are chosen by their own borehole classes; a selector
    // on them does not take part in the record test.
    if (structure->GetDescription()->GetIsClassData()) continue;
    const TVClass_Record* layer = LAYERS_GetRecordByDepth(usedTable, ABottomDepth);
    if (!layer) return false;
    const auto fields = CreateTableConditionFields(structure->GetFieldDefs());
    if (!EvaluateRecordCondition(selector->Expression(), layer, fields.get())) return false;
  }
  return true;
}

void TVClass_VorlixObject::LAYERS_LayerPreview_Change(const TVClass_VorlixObject* ASourceObject,
                                                      const QString& ADataTableDescriptor,
                                                      const QString& ADrawTableDescriptor,
                                                      const TVClass_UGL_Layers* /*AUGL_Layers*/,
                                                      qint32 ARecordIndex, double ALayerHeight) {
  DataTables()->Clear();
  const TVClass_Table* source =
      ASourceObject ? ASourceObject->TABLES_FindTable(ADataTableDescriptor) : nullptr;
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(ADataTableDescriptor);
  if (!source || !structure) return;
  TVClass_Table* draw = TABLES_TableNeeded(ADrawTableDescriptor);
  if (!draw) return;
  draw->ClearRecords();
  // Structured layers (class data) are not previewed here yet.
  if (structure->GetDescription()->GetIsClassData()) return;

  const TVClass_Record* layer = source->FindTypeDependedRecord(ARecordIndex);
  if (!layer) return;
  auto* copy = static_cast<TVClass_Record*>(draw->GetTableData()->AddClassCopyToCollection(layer));
  const TVClass_TableStructure* sourceStructure = source->GetTableStructure();
  const qint32 toField = sourceStructure->GetDepthToFldNr();
  const qint32 fromField = sourceStructure->GetDepthFromFldNr();
  double height = ALayerHeight;
  if (toField >= 0) {
    const QString unit = sourceStructure->GetFieldDefs()->Field(toField)->Field_Unit();
    const TVClass_VUnitSystem* units = VorlixUnitSystem();
    double converted = 0;
    if (!unit.isEmpty() && units && units->IsConvertable(QStringLiteral("m"), unit) &&
        units->Convert(QStringLiteral("m"), unit, ALayerHeight, converted))
      height = converted;
    copy->SetValueReal(toField, height, 2);
  }

  if (!source->LayerHasComponents()) return;
  const qint32 idField = sourceStructure->GetDepthLayerIDFld();
  if (idField < 0) return;
  const qint32 layerID = layer->GetValueInt(idField);
  const qint32 components = source->GetTypeDependedRecordCount(layerID);
  if (components <= 0) return;
  double from = 0;
  double to = 0;
  LAYERS_GetMainFromTo(source, layerID, QString(), from, to);
  if (to - from <= 0) return;
  for (qint32 i = 0; i < components; ++i) {
    const TVClass_Record* component = ASourceObject->TABLES_GetRecord(ADataTableDescriptor, i, layerID);
    if (!component) continue;
    auto* scaled =
        static_cast<TVClass_Record*>(draw->GetTableData()->AddClassCopyToCollection(component));
    // Components keep their place within the layer at the preview's own height.
    ScaleDepth(scaled, fromField, from, to, ALayerHeight);
    ScaleDepth(scaled, toField, from, to, ALayerHeight);
  }
}
