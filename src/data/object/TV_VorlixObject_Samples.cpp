// Samples of a data object by depth range or INVID, search and replace in
// one field of a table, link records, unit-system conversion, and binding
// the tables to the shared structures of the definitions cache.
#include "data/object/TV_VorlixObject.h"

#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "schema/dictionaries/TV_UGL_Borehole.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Codes.h"
#include "util/Ext_Str_Numbers.h"

namespace {

// Field 2 holds the sample's INVID, field 4 its depth.
constexpr qint32 SampleINVIDField = 2;
constexpr qint32 SampleDepthField = 4;

} // namespace

std::unique_ptr<TVClass_Table>
TVClass_VorlixObject::SAMPLES_CreateSampleList(double AVon, double ABis,
                                               const QString& ASampleTypes) const {
  const TVClass_Table* samples = TABLES_FindTableByType(9);
  if (!samples || samples->GetRecordCount() == 0) return nullptr;
  auto list = TV_Vorlix::CreateRoot<TVClass_Table>();
  list->GetTableStructure()->AssignClass(samples->GetTableStructure());
  QStringList types;
  for (const QString& part : ASampleTypes.split(u','))
    if (const QString type = part.trimmed(); !type.isEmpty()) types << type;
  const qint32 typeField = samples->GetTableStructure()->GetFieldDefs()->GetFirstPrimarySignField();
  for (qint32 i = 0; i < samples->GetRecordCount(); ++i) {
    const TVClass_Record* record = samples->GetRecord(i);
    double depth = 0;
    if (!TryTextToFloat(record->GetValue(SampleDepthField), depth)) continue;
    // The upper bound belongs to the range, the lower one to the range above.
    if (!(AVon < depth && depth <= ABis)) continue;
    if (!types.isEmpty()) {
      const QString type = typeField >= 0 ? record->GetValue(typeField) : QString();
      if (type.isEmpty() || !types.contains(type)) continue;
    }
    list->GetTableData()->AddClassCopyToCollection(record);
  }
  if (list->GetRecordCount() == 0) return nullptr;
  return list;
}

std::unique_ptr<TVClass_Table>
TVClass_VorlixObject::SAMPLES_CreateSampleList(const QString& ADesc, qint32 ARecordIndex,
                                               qint32 ALayerID) const {
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(ADesc);
  if (!structure) return nullptr;
  const TVClass_Record* layer = TABLES_GetRecord(ADesc, ARecordIndex, ALayerID);
  if (!layer) return nullptr;
  const qint32 depthTo = structure->GetDepthToFldNr();
  double von = 0;
  if (ARecordIndex >= 1)
    if (const TVClass_Record* above = TABLES_GetRecord(ADesc, ARecordIndex - 1, ALayerID))
      von = TextToFloatOrNaN(above->GetValue(depthTo));
  return SAMPLES_CreateSampleList(von, TextToFloatOrNaN(layer->GetValue(depthTo)), QString());
}

bool TVClass_VorlixObject::SAMPLES_FindSampleByInvID(const QString& ASearchInvID,
                                                     TVClass_Record*& AnPRBDS,
                                                     TVClass_TableStructure*& ASampleTabDef) const {
  AnPRBDS = nullptr;
  ASampleTabDef = nullptr;
  const TVClass_Table* samples = TABLES_FindTableByType(9);
  if (!samples) return false;
  ASampleTabDef = TABLES_FindDataStructure(samples->GetTableDescriptor());
  if (!ASampleTabDef) return false;
  AnPRBDS = samples->GetTableData()->FindRecordByFieldValue(SampleINVIDField, ASearchInvID);
  return AnPRBDS != nullptr;
}

bool TVClass_VorlixObject::SAMPLES_GetSampleCondition(const QString& AINVID,
                                                      TVClass_Record*& ASampleRecord,
                                                      qint32& ASMPCONDField,
                                                      qint32& ASMPCONDValue) const {
  ASampleRecord = nullptr;
  ASMPCONDField = -1;
  const TVClass_Table* samples = TABLES_FindTableByType(9);
  if (!samples) return false;
  ASMPCONDField = samples->FindFieldIndex(QStringLiteral("SMP_COND"));
  if (ASMPCONDField < 0) return false;
  ASampleRecord = samples->FindRecordByINVID(AINVID);
  if (!ASampleRecord) return false;
  ASMPCONDValue = TextToIntDefZero(ASampleRecord->GetValue(ASMPCONDField));
  return true;
}

qint32 TVClass_VorlixObject::TABLES_SearchAndReplace(const QString& ATab, const QString& AFieldName,
                                                     const QString& AToSearch,
                                                     const QString& AToReplace,
                                                     bool& AWasReadOnly, bool AWithWildCard) {
  AWasReadOnly = false;
  const QString groundDescription =
      VorlixObjectDefinitions()->GroundDescription_GetObjectStructureDescriptor();
  TVClass_Table* table =
      !groundDescription.isEmpty() && ATab.startsWith(groundDescription + u':')
          ? TABLES_FindTable(groundDescription)
          : TABLES_FindTable(ATab);
  if (!table) return 0;
  const TVClass_TableStructure* structure = table->GetTableStructure();
  const qint32 field = structure->GetFieldDefs()->FindFieldIndex(AFieldName);
  const bool fieldReadOnly = field >= 0 && structure->GetFieldDefs()->Field(field)->IsReadOnly();
  if (!structure->GetDescription()->GetAllowEdit() || fieldReadOnly) {
    AWasReadOnly = true;
    return 0;
  }

  if (auto* borehole = dynamic_cast<TVClass_UGL_Borehole*>(TABLES_FindLayerDataClass(ATab))) {
    const qint32 replaced = borehole->SearchAndReplace(AFieldName, AToSearch, AToReplace);
    if (replaced > 0) table->GetTableData()->WasUpdateC = true;
    return replaced;
  }
  if (field < 0) return 0;

  const bool generalData = structure->GetDescription()->Tab_Type() == 1;
  qint32 replaced = 0;
  for (qint32 i = 0; i < table->GetRecordCount(); ++i) {
    TVClass_Record* record = table->GetRecord(i);
    if (generalData) TABLES_CheckSetLocRegUpdate(AFieldName);
    QString value = record->GetValue(field);
    // With wildcards "*" (and "* *") stand for every value, empty ones too.
    if (AWithWildCard && value.isEmpty() &&
        (AToSearch == QLatin1String("*") || AToSearch == QLatin1String("* *")))
      value = AToSearch;
    if (value.isEmpty()) continue;
    const QString search =
        AWithWildCard && WildcardMatch(value, AToSearch, u'*', u'?', true) ? value : AToSearch;
    QString newValue;
    if (!TABLES_ReplaceCodes(structure, field, value, search, AToReplace, newValue)) continue;
    record->SetValue(field, newValue);
    if (record->RecordState() == trst_read) record->SetRecordState(trst_update);
    ++replaced;
  }
  return replaced;
}

void TVClass_VorlixObject::TABLES_InsertLink(qint32 ALnkType, const QString& AInv,
                                             const QString& AInvT) {
  TVClass_Table* table = TABLES_TableNeeded(ALnkType);
  if (!table) return;
  TVClass_Record* record = table->AppendRecord();
  const QString location = INVID_GetLocationINVID();
  record->SetValue(2, location);
  record->SetValue(3, AInv);
  record->SetValue(4, location);
  record->SetValue(5, AInvT);
}

void TVClass_VorlixObject::UNITSYSTEM_ConvertValues(const QString& AUnitSystem) {
  if (AUnitSystem.isEmpty()) return;
  for (TVClass_Table* table : ObjectDataTables()) {
    if (table->GetRecordCount() > 0) table->UNITSYSTEM_ConvertValues(AUnitSystem, 0);
    if (auto* description =
            dynamic_cast<TVClass_UGL_ObjectGroundDescription*>(table->GetTableClassData());
        description && description->UGL_Boreholes())
      description->UGL_Boreholes()->UNITS_UnitSystemConvert(AUnitSystem);
  }
}

void TVClass_VorlixObject::UNITSYSTEM_PrepareGraphicStructure(const QString& AUnitSystem) {
  for (TVClass_TableStructure* structure : ObjectTypeCoreStructures(-1))
    structure->UNITSYSTEM_PrepareGraphicStructure(AUnitSystem);
  for (TVClass_Table* table : ObjectDataTables())
    table->GetTableStructure()->UNITSYSTEM_PrepareGraphicStructure(AUnitSystem);
}

void TVClass_VorlixObject::CacheDataTableStructures() {
  const bool cached = !Params()->ObjectTypeDefinitionsCacheGUID().isEmpty() &&
                      FObjectTypeDefinitionsCacheHolder != nullptr;
  if (!cached) return;
  const auto bind = [this](TVClass_Table* ATable) {
    const QString descriptor = ATable->GetTableDescriptor();
    if (!TABLES_FindDataStructure(descriptor)) return;
    ATable->SetDataDescriptor(descriptor);
    ATable->ClearTableStructureInstance();
  };
  for (TVClass_Table* table : ObjectDataTables())
    bind(table);
  for (TCategorieTableType categorie :
       {CatT_Piezometer, CatT_DataSequence, CatT_LayerDescription, CatT_Pumpingtest}) {
    const TVClass_Tables* tables = TTABS_TempTables(categorie);
    for (qint32 i = 0; tables && i < tables->Count(); ++i)
      bind(tables->Table(i));
  }
}

void TVClass_VorlixObject::FireParserMessage(const QString& AMessage) {
  if (!OnParserMessage) return;
  // Older SEP3 object types report messages their data cannot avoid.
  if (const TVClass_ObjectType* objectType = ObjectType();
      IsSEP3() && objectType && objectType->VersionIsLower(QStringLiteral("3.4.3")))
    return;
  OnParserMessage(AMessage);
}
