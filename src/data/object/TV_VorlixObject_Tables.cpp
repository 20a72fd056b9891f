// Finding, creating, counting and flagging the tables of a data object.
#include "data/object/TV_VorlixObject.h"

#include "data/records/TV_Table.h"
#include "database/TV_Database.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/dictionaries/TV_UGL_Borehole.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_TableStructure.h"

#include <vector>

namespace {

bool SameText(const QString& A, const QString& B) {
  return A.compare(B, Qt::CaseInsensitive) == 0;
}

// Class data that a table of class data gets by its descriptor.
struct TTabToClassMapping {
  const char* Desc;
  const char* ClassName;
};
constexpr TTabToClassMapping TabToClassMapping[] = {
    {"V1GRGRM", "TVClass_OstrelO_GroundMass"},      {"V1GRACTN", "TVClass_OstrelO_Foundation"},
    {"V1GRANLY", "TVClass_OstrelO_AnalyseExecute"}, {"V1GRPANL", "TVClass_OstrelO_AnalyseExecute"},
    {"V1GRDYDA", "TVClass_DynamicMeasurementData"},
};

// A new instance of the class registered under the name; nil while that class
// is not part of this program.
std::unique_ptr<TV_Vorlix> CreateRegisteredClass(const QString& AClassName) {
  const TV_ClassRegistry& registry = VorlixClassRegistry();
  TV_VorlixClass vorlixClass = nullptr;
  try {
    vorlixClass = registry.GetVorlixClass(registry.GetVorlixClassGUID(AClassName));
  } catch (const EVorlixError&) {
    return nullptr;
  }
  return vorlixClass ? TV_Vorlix::Create(vorlixClass) : nullptr;
}

// Category of a version descriptor by its prefix.
struct TTempPrefix {
  const char* Prefix;
  TCategorieTableType Categorie;
};
constexpr TTempPrefix TempPrefixes[] = {
    {"SOND", CatT_DataSequence},
    {"SV_V", CatT_LayerDescription},
    {"ABRT", CatT_Piezometer},
    {"HNMT", CatT_Pumpingtest},
};

// The text between the last ")" and the "(" that matches it; empty without ")".
QString MacroSelector(const QString& AMacro, qint32 AOpen) {
  const qint32 close = AMacro.lastIndexOf(u')');
  if (close < AOpen) return QString();
  qint32 depth = 0;
  for (qint32 i = close; i >= 0; --i) {
    if (AMacro.at(i) == u')') ++depth;
    if (AMacro.at(i) == u'(' && --depth == 0) return AMacro.mid(i + 1, close - i - 1);
  }
  return AMacro.mid(AOpen + 1, close - AOpen - 1);
}

} // namespace

// --- Structure lookup

TVClass_TableStructure*
TVClass_VorlixObject::TABLES_FindDataStructure(const QString& AStructureDescriptor) const {
  const TVClass_ObjectTypeDefinitions* definitions = VorlixObjectDefinitions();
  const QString objectDescriptor = ObjectDescriptor();
  if (TVClass_TableStructure* structure =
          definitions->FindObjectTypeDataStructure(objectDescriptor, AStructureDescriptor))
    return structure;
  const qint32 colon = AStructureDescriptor.indexOf(u':');
  if (colon <= 0 || colon == AStructureDescriptor.size() - 1) return nullptr;
  return definitions->FindObjectTypeDataStructure(objectDescriptor,
                                                  AStructureDescriptor.left(colon));
}

TVClass_TableStructure*
TVClass_VorlixObject::TABLES_FindDataStructure(qint32 ATableType, bool AIgnoreUnvisible) const {
  for (TVClass_TableStructure* structure : ObjectTypeDataStructures(ATableType)) {
    if (AIgnoreUnvisible && structure->GetDescription()->GetUnVisible()) continue;
    return structure;
  }
  return nullptr;
}

QString TVClass_VorlixObject::TABLES_FindDataStructureDesc(qint32 ATableType,
                                                           bool AIgnoreUnvisible) const {
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(ATableType, AIgnoreUnvisible);
  return structure ? structure->GetStructureDescriptor() : QString();
}

bool TVClass_VorlixObject::TABLES_HasDataStructure(qint32 ATableType, bool AIgnoreUnvisible) const {
  return TABLES_FindDataStructure(ATableType, AIgnoreUnvisible) != nullptr;
}

bool TVClass_VorlixObject::TABLES_HasDataStructure(const QString& AStructureDescriptor) const {
  return TABLES_FindDataStructure(AStructureDescriptor) != nullptr;
}

qint32
TVClass_VorlixObject::TABLES_FindDataStructureType(const QString& AStructureDescriptor) const {
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(AStructureDescriptor);
  return structure ? structure->GetDescription()->Tab_Type() : 0;
}

TVClass_TableStructure* TVClass_VorlixObject::TABLES_FindGenDataStructure() const {
  return TABLES_FindDataStructure(1, false);
}

bool TVClass_VorlixObject::TABLES_HasStructuresWithTableClassData() const {
  for (TVClass_TableStructure* structure : ObjectTypeCoreStructures(-1))
    if (structure->GetDescription()->GetIsClassData()) return true;
  return false;
}

bool TVClass_VorlixObject::TABLES_TableIsClassData(const QString& ATabDesc) const {
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(ATabDesc);
  return structure && structure->GetDescription()->GetIsClassData();
}

QString
TVClass_VorlixObject::TABLES_GetLongTabNameIPLocalized(const QString& ATableDescriptor) const {
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(ATableDescriptor);
  return structure ? structure->GetDescription()->GetDisplayNameIPLocalized() : QString();
}

QString TVClass_VorlixObject::TABLES_GetFieldDictDesc(const QString& ATableDescriptor,
                                                      qint32 AFldNr) const {
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(ATableDescriptor);
  if (!structure) return QString();
  const TVClass_FieldDef* field = structure->GetFieldDefs()->Field(AFldNr);
  QString descriptor;
  return field && field->DICT_GetDictDesc(descriptor) ? descriptor : QString();
}

// --- Table lookup and creation

TVClass_Table* TVClass_VorlixObject::TABLES_FindTable(const QString& ATableDescriptor) const {
  const QString descriptor = TABLES_GetDataTableDescriptorFromDisplayDataSource(ATableDescriptor);
  const qint32 version = CATTABS_GetTableVersion(descriptor);
  if (version >= 0) {
    for (const TTempPrefix& row : TempPrefixes) {
      if (!descriptor.startsWith(QLatin1String(row.Prefix), Qt::CaseInsensitive)) continue;
      if (TVClass_Table* temp = TTABS_FindTempTable(row.Categorie, version)) return temp;
      break;
    }
  }
  if (!TABLES_HasDataStructure(descriptor)) return nullptr;
  for (TVClass_Table* table : ObjectDataTables())
    if (SameText(table->GetTableDescriptor(), descriptor)) return table;
  return nullptr;
}

TVClass_Table* TVClass_VorlixObject::TABLES_FindTableByType(qint32 ATableType) const {
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(ATableType, false);
  return structure ? TABLES_FindTable(structure->GetStructureDescriptor()) : nullptr;
}

TVClass_Table* TVClass_VorlixObject::TABLES_FindWellTableByType(qint32 ATableType) const {
  if (TVClass_Table* table = TABLES_FindTableByType(ATableType)) return table;
  // A well-design version type stands for the working table of its part.
  switch (ATableType) {
  case 27:
    return TABLES_FindTableByType(4);
  case 28:
    return TABLES_FindTableByType(5);
  case 29:
    return TABLES_FindTableByType(6);
  case 30:
    return TABLES_FindTableByType(7);
  case 31:
    return TABLES_FindTableByType(8);
  default:
    return nullptr;
  }
}

TVClass_Table* TVClass_VorlixObject::TABLES_TableNeeded(const QString& ATableDescriptor) {
  if (TVClass_Table* table = TABLES_FindTable(ATableDescriptor)) return table;
  return TABLES_CreateObjectTable(ATableDescriptor);
}

TVClass_Table* TVClass_VorlixObject::TABLES_TableNeeded(qint32 ATabType) {
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(ATabType, false);
  return structure ? TABLES_TableNeeded(structure->GetStructureDescriptor()) : nullptr;
}

void TVClass_VorlixObject::CreateTableClassData(TVClass_Table* ATable,
                                                const TVClass_TableStructure* AStructure) {
  const TVClass_TableDescription* description = AStructure->GetDescription();
  if (!description->GetIsClassData()) return;
  const QString descriptor = AStructure->GetStructureDescriptor();
  QString className;
  if (description->IsObjectGroundDescription())
    className = QStringLiteral("TVClass_UGL_ObjectGroundDescription");
  else if (descriptor.startsWith(QLatin1String("%V1SMPGD")))
    className = QStringLiteral("TVClass_UGL_Borehole");
  else
    for (const TTabToClassMapping& row : TabToClassMapping)
      if (descriptor == QLatin1String(row.Desc)) {
        className = QString::fromLatin1(row.ClassName);
        break;
      }
  if (className.isEmpty()) return;
  if (auto classData = CreateRegisteredClass(className))
    ATable->SetTableClassData(std::move(classData));
}

TVClass_Table*
TVClass_VorlixObject::TABLES_CreateObjectTable(const TVClass_TableStructure* ATableStructure) {
  if (!ATableStructure) return nullptr;
  const QString descriptor = ATableStructure->GetStructureDescriptor();
  TVClass_Table* table = DataTables()->AppendTable();
  if (FindCachedDataStructure(descriptor)) {
    table->SetDataDescriptor(descriptor);
    table->ClearTableStructureInstance();
  } else {
    table->GetTableStructure()->AssignClass(ATableStructure);
  }
  CreateTableClassData(table, ATableStructure);
  return table;
}

TVClass_Table* TVClass_VorlixObject::TABLES_CreateObjectTable(const QString& ATableDescriptor) {
  return TABLES_CreateObjectTable(TABLES_FindDataStructure(ATableDescriptor));
}

std::unique_ptr<TVClass_Table>
TVClass_VorlixObject::TABLES_CreateEmptyObjectTable(const QString& ATableDescriptor) {
  TVClass_Table* table = TABLES_CreateObjectTable(ATableDescriptor);
  if (!table) return nullptr;
  std::unique_ptr<TV_Object> item = DataTables()->Delete(table);
  item.release();
  return std::unique_ptr<TVClass_Table>(table);
}

void TVClass_VorlixObject::TABLES_CreateSpezialTables(qint32 ATableType) {
  std::vector<TVClass_TableStructure*> structures;
  for (TVClass_TableStructure* structure : ObjectTypeDataStructures(ATableType))
    structures.push_back(structure);
  for (const TVClass_TableStructure* structure : structures)
    TABLES_CreateObjectTable(structure);
}

void TVClass_VorlixObject::TABLES_DeleteSpezialTabs(qint32 ATableType) {
  TVClass_Tables* tables = DataTables();
  for (qint32 i = tables->Count() - 1; i >= 0; --i) {
    TVClass_Table* table = tables->Table(i);
    if (table && table->TableType() == ATableType) tables->FreeI(table);
  }
}

void TVClass_VorlixObject::TABLES_DeleteTable(const QString& ATableDescriptor) {
  DataTables()->DeleteTableByDescriptor(ATableDescriptor);
}

void TVClass_VorlixObject::TABLES_RemoveEmptyTables() {
  TVClass_Tables* tables = DataTables();
  for (qint32 i = tables->Count() - 1; i >= 0; --i) {
    TVClass_Table* table = tables->Table(i);
    if (table && table->GetRecordCount() == 0 && table->GetEmptyTableClassData())
      tables->FreeI(table);
  }
}

// --- Records and counts

qint32 TVClass_VorlixObject::TABLES_GetRecordCount(const QString& ATableDescriptor) const {
  const TVClass_Table* table = TABLES_FindTable(ATableDescriptor);
  return table ? table->GetRecordCount() : 0;
}

qint32 TVClass_VorlixObject::TABLES_GetTypeDependedRecordCount(const QString& ATableDescriptor,
                                                               qint32 ALayerID) const {
  const TVClass_Table* table = TABLES_FindTable(ATableDescriptor);
  return table ? table->GetTypeDependedRecordCount(ALayerID) : 0;
}

bool TVClass_VorlixObject::TABLES_HasDataInSepzTable(qint32 AWhatTab) const {
  const TVClass_Table* table = TABLES_FindTableByType(AWhatTab);
  return table && table->GetRecordCount() > 0;
}

TVClass_Record* TVClass_VorlixObject::TABLES_GetRecord(const QString& ATableDescriptor,
                                                       qint32 ARecordNr, qint32 ALayerID) const {
  const TVClass_Table* table = TABLES_FindTable(ATableDescriptor);
  if (!table) return nullptr;
  if (table->LayerHasComponents()) {
    const TVClass_TableStructure* structure = table->GetTableStructure();
    return table->FindRecord(ARecordNr, ALayerID, structure->GetDepthLayerIDFld(),
                             structure->GetDepthLayerCntFld());
  }
  return table->FindRecord(ARecordNr);
}

// --- Class data

TV_Vorlix* TVClass_VorlixObject::TABLES_FindTableClassData(const QString& ATabDesc,
                                                           qint32 AClassNumber) const {
  const TVClass_Table* table = TABLES_FindTable(ATabDesc);
  TV_Vorlix* data = table ? table->GetTableClassData() : nullptr;
  return data && data->IsClassType(AClassNumber) ? data : nullptr;
}

TV_Vorlix* TVClass_VorlixObject::TABLES_FindTableClassData(qint32 AClassNumber,
                                                           QString& ATabDesc) const {
  ATabDesc.clear();
  for (TVClass_Table* table : ObjectDataTables()) {
    TV_Vorlix* data = table->GetTableClassData();
    if (data && data->IsClassType(AClassNumber)) {
      ATabDesc = table->GetTableDescriptor();
      return data;
    }
  }
  return nullptr;
}

TV_Vorlix* TVClass_VorlixObject::TABLES_FindTableClassData(qint32 AClassNumber) const {
  QString tabDesc;
  return TABLES_FindTableClassData(AClassNumber, tabDesc);
}

TV_Vorlix* TVClass_VorlixObject::TABLES_FindTableClassData(qint32 ATableType, qint32 AClassNumber,
                                                           QString& ATabDesc) const {
  ATabDesc.clear();
  const TVClass_Table* table = TABLES_FindTableByType(ATableType);
  TV_Vorlix* data = table ? table->GetTableClassData() : nullptr;
  if (!data || !data->IsClassType(AClassNumber)) return nullptr;
  ATabDesc = table->GetStructureDescriptor();
  return data;
}

TV_Vorlix* TVClass_VorlixObject::TABLES_FindTableClassData(qint32 ATableType,
                                                           qint32 AClassNumber) const {
  QString tabDesc;
  return TABLES_FindTableClassData(ATableType, AClassNumber, tabDesc);
}

TV_Vorlix* TVClass_VorlixObject::TABLES_FindLayerDataClass(const QString& ADataSource) const {
  QString macro;
  const TVClass_Table* table = TABLES_FindTable(ADataSource);
  if (!table) {
    const qint32 colon = ADataSource.indexOf(u':');
    if (colon <= 0 || colon == ADataSource.size() - 1) return nullptr;
    macro = ADataSource.mid(colon + 1);
    table = TABLES_FindTable(ADataSource.left(colon));
    if (!table) return nullptr;
  }
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(table->GetTableDescriptor());
  if (structure && structure->GetDescription()->GetIsClassData()) {
    TV_Vorlix* data = table->GetTableClassData();
    // Ground descriptions with several boreholes are not part of this program yet.
    return data && data->Is<TVClass_UGL_Borehole>() ? data : nullptr;
  }
  return macro.isEmpty() ? const_cast<TVClass_Table*>(table) : nullptr;
}

// --- Names and macros

QString TVClass_VorlixObject::TABLES_GetDisplayName(const TVClass_Table* ATable,
                                                    bool AProvideSEP3ERST,
                                                    QString& ADataSourceDescriptor) const {
  ADataSourceDescriptor = ATable->GetTableDescriptor();
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(ADataSourceDescriptor);
  QString result = structure ? structure->GetDescription()->GetDisplayNameCLDefault() : QString();
  if (ATable->GetStructureDescriptor() != QLatin1String("S3SCHDAT")) return result;
  const TVClass_Record* master = CATTABS_GetMasterRecordByVersion(
      CatT_LayerDescription, CATTABS_GetTableVersion(ATable->GetTableDescriptor()));
  const TVClass_Table* masterTable = CATTABS_FindMasterTable(CatT_LayerDescription);
  if (!master || !masterTable) return result;
  const qint32 groupField = masterTable->FindFieldIndex(QStringLiteral("INTGRUPPE"));
  const QString group = groupField >= 0 ? master->GetValue(groupField) : QString();
  if (group.isEmpty() || (group == QLatin1String("ERST") && !AProvideSEP3ERST)) return result;
  const TVClass_Dictionary* dictionary = FindLoadedDictionary(QStringLiteral("S3INTGRP"));
  if (!dictionary) return result;
  const QString longText = dictionary->SEARCH_DefaultLong(group, false);
  if (longText.isEmpty()) return result;
  ADataSourceDescriptor = QStringLiteral("SV_V") + group;
  return longText;
}

QString TVClass_VorlixObject::TABLES_GetDataTableDescriptorFromDisplayDataSource(
    const QString& ADataSourceDescriptor) const {
  const QString& source = ADataSourceDescriptor;
  if (!source.startsWith(QLatin1String("SV_V")) || !IsSEP3() ||
      CATTABS_GetTableVersion(source) >= 0 ||
      VorlixObjectDefinitions()->FindObjectTypeDataStructure(ObjectDescriptor(), source))
    return source;
  const TVClass_Table* master = CATTABS_FindMasterTable(CatT_LayerDescription);
  if (!master) return source;
  const qint32 groupField = master->FindFieldIndex(QStringLiteral("INTGRUPPE"));
  const qint32 versionField = master->FindFieldIndex(QStringLiteral("INTV"));
  if (groupField < 0 || versionField < 0) return source;
  const QString group = source.mid(4, 4);
  for (qint32 i = 0; i < master->GetRecordCount(); ++i) {
    const TVClass_Record* record = master->GetRecord(i);
    if (record->GetValue(groupField) == group)
      return CATTABS_GetTableDescriptor(CatT_LayerDescription,
                                        record->GetValue(versionField).toInt());
  }
  return source;
}

TVClass_TableStructure* TVClass_VorlixObject::TABLES_FindMacroTable(const QString& AMacro,
                                                                    const QString& APredefinedINVID,
                                                                    QString& ATabName,
                                                                    qint32& ARecordNo,
                                                                    QString& AListDelimiter) const {
  ARecordNo = -2;
  AListDelimiter = QStringLiteral("\r\n");
  QString selector;
  const qint32 open = AMacro.indexOf(u'(');
  if (open >= 0) {
    ATabName = AMacro.left(open);
    selector = MacroSelector(AMacro, open);
  } else {
    ATabName = AMacro;
  }
  if (SameText(ATabName, QStringLiteral("PRBREG")) && TABLES_HasDataStructure(9, false))
    ATabName = TABLES_FindDataStructureDesc(9, false);
  else if (SameText(ATabName, QStringLiteral("FILREG")) && TABLES_HasDataStructure(8, false))
    ATabName = TABLES_FindDataStructureDesc(8, false);

  TVClass_TableStructure* structure = TABLES_FindDataStructure(ATabName);
  const TVClass_Table* table = TABLES_FindTable(ATabName);
  const QString findPrefix = QStringLiteral("%Find:");
  if (selector == QLatin1String("~")) {
    if (table) ARecordNo = table->GetTypeDependedRecordCount(-1) - 1;
  } else if (SameText(selector, QStringLiteral("%INVID"))) {
    if (!APredefinedINVID.isEmpty() && table) {
      qint32 index = -1;
      table->FindRecordByINVID(APredefinedINVID, index);
      ARecordNo = index;
    }
  } else if (selector.startsWith(findPrefix, Qt::CaseInsensitive)) {
    if (structure && table) {
      const QString rest = selector.mid(findPrefix.size());
      const qint32 equals = rest.indexOf(u'=');
      const qint32 field =
          equals >= 0 ? structure->GetFieldDefs()->FindFieldIndex(rest.left(equals)) : -1;
      if (field >= 0)
        ARecordNo = table->GetTableData()->FindRecordIndexByFieldValue(field, rest.mid(equals + 1));
    }
  } else if (selector.startsWith(u'*')) {
    ARecordNo = -3;
    const QString rest = selector.mid(1);
    AListDelimiter = rest.isEmpty() ? QStringLiteral("\r\n") : rest;
  } else if (!selector.isEmpty()) {
    bool ok = false;
    const qint32 number = selector.toInt(&ok);
    ARecordNo = (ok ? number : 0) - 1;
  }
  return structure;
}

// --- Update state

bool TVClass_VorlixObject::TABLES_CalculateUpdated() {
  bool result = false;
  for (TVClass_Table* table : ObjectDataTables()) {
    TVClass_TableData* data = table->GetTableData();
    const qint32 tableType = table->TableType();
    if (tableType == 34 && data->WasUpdateC) result = true;
    if (table->GetEmptyTableClassData()) {
      const bool changed =
          tableType >= 26 && tableType <= 32 ? data->WasUpdateC : table->STATE_CalculateUpdated();
      if (changed) result = true;
      if (data->DuplRecIDsLoaded) {
        data->WasUpdateC = true;
        result = true;
      }
    } else if (data->WasUpdateC) {
      result = true;
    }
  }
  return result;
}

bool TVClass_VorlixObject::DATASEQ_HasBlobs() const {
  const TVClass_TableStructure* sequences = TABLES_FindDataStructure(10, false);
  return sequences && sequences->GetDescription()->GetIsMainTab();
}

void TVClass_VorlixObject::TABLES_ResetUpdateFlags() {
  LocRegUpdate = false;
  for (TVClass_Table* table : ObjectDataTables())
    table->STATE_ResetUpdateFlags(WELL_HasVersions(), DATASEQ_HasBlobs());
}

void TVClass_VorlixObject::TABLES_SetAllUpdStatus() {
  LocRegUpdate = true;
  for (TVClass_Table* table : ObjectDataTables())
    table->STATE_SetFullUpdateFlags();
}

void TVClass_VorlixObject::TABLES_CheckSetLocRegUpdate(const QString& AFieldName) {
  if (!HasDatabase()) return;
  // The register's structure is the built-in one; its field list never changes at run time.
  static const std::unique_ptr<TVClass_Table> Register =
      TVClass_Table::CreateFromSystemStructure(QStringLiteral("LOCREG"));
  if (Register && Register->FindFieldIndex(AFieldName) >= 0) LocRegUpdate = true;
}

void TVClass_VorlixObject::TABLES_BeforeDuplicateObject() {
  for (TVClass_Table* table : ObjectDataTables())
    table->BeforeDuplicateObject();
}

void TVClass_VorlixObject::TABLES_ClearData() {
  DataTables()->Clear();
  // The temporary version tables are rebuilt from the (now empty) summary tables.
  for (qint32 i = 0; i < CategorieTableTypeCount; ++i)
    TTABS_RemoveTempTables(static_cast<TCategorieTableType>(i));
}
