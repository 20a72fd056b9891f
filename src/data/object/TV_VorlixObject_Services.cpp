// Smaller services of a data object for other modules: its dynamic
// measurement-data tables, its structured ground description, the result
// objects of the foundation analysis, and its row of the location register.
#include "data/object/TV_VorlixObject.h"

#include "data/access/TV_DynamicMeasurementData.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "database/TV_Database.h"
#include "database/VDO_BASE.h"
#include "schema/dictionaries/TV_UGL_Borehole.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_SystemTables.h"
#include "schema/TV_TableStructure.h"
#include "util/VorlixError.h"

namespace {

constexpr qint32 DynamicMeasurementDataClassID = 897;
constexpr qint32 GroundDescriptionClassID = 1270;
const QString DynamicKeyPrefix = QStringLiteral(">DYM:");

bool IsLocationRegisterField(const QString& AFieldName) {
  for (const TSystemFieldRow& row : SystemFieldRows)
    if (QStringView(row.Table) == u"LOCREG" &&
        QStringView(row.Name).compare(AFieldName, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

} // namespace

TVClass_Tables* TVClass_VorlixObject::DYNMESDATA_Tables() const {
  const auto* data = dynamic_cast<const TVClass_DynamicMeasurementData*>(
      TABLES_FindTableClassData(37, DynamicMeasurementDataClassID));
  return data ? data->DynTables() : nullptr;
}

void TVClass_VorlixObject::DYNMESDATA_AddTableNames(QStringList& AList) const {
  const TVClass_Tables* tables = DYNMESDATA_Tables();
  for (qint32 i = 0; tables && i < tables->Count(); ++i) {
    const TVClass_Table* table = tables->Table(i);
    AList << QStringLiteral("71\t") +
                 table->GetTableStructure()->GetDescription()->GetDisplayNameCLDefault() +
                 QStringLiteral(" [") + DynamicKeyPrefix + table->GetTableDescriptor() + u']';
  }
}

TVClass_Table* TVClass_VorlixObject::DYNMESDATA_FindTable(const QString& AKey) const {
  const TVClass_Tables* tables = DYNMESDATA_Tables();
  for (qint32 i = 0; tables && i < tables->Count(); ++i) {
    TVClass_Table* table = tables->Table(i);
    if ((DynamicKeyPrefix + table->GetTableDescriptor()).compare(AKey, Qt::CaseInsensitive) == 0)
      return table;
  }
  return nullptr;
}

bool TVClass_VorlixObject::UGL_Borehole_InvalidConfigFile() const {
  const auto* description = dynamic_cast<const TVClass_UGL_ObjectGroundDescription*>(
      TABLES_FindTableClassData(GroundDescriptionClassID));
  return description && description->InvalidConfigFile();
}

void TVClass_VorlixObject::UGL_AddDescriptionTypesListToSamples(QStringList& AList,
                                                                const QString& AMesKennung) const {
  const auto* description = dynamic_cast<const TVClass_UGL_ObjectGroundDescription*>(
      TABLES_FindTableClassData(GroundDescriptionClassID));
  if (description && description->UGL_Boreholes())
    description->UGL_Boreholes()->GetDescriptionTypesAsListSamples(AList, AMesKennung);
}

bool TVClass_VorlixObject::OSTREL_IsResultObject() {
  const QString descriptor = ObjectDescriptor();
  bool analysisType = false;
  for (const char* type : {"V1GRACTN", "V1GRANLY", "V1GRPANL", "V1GRGRM"})
    analysisType |= descriptor.compare(QLatin1String(type), Qt::CaseInsensitive) == 0;
  return analysisType && GENDATA_GetFieldContentInteger(QStringLiteral("OBJECTOPT")) == 2;
}

void TVClass_VorlixObject::OSTREL_SetCoords(const TVClass_Table* ASource) {
  if (!ASource || ASource->GetRecordCount() == 0) return;
  const TVClass_Record* record = ASource->GetRecord(0);
  const TVClass_FieldDefs* fields = ASource->GetTableStructure()->GetFieldDefs();
  for (qint32 i = 0; i < fields->Count(); ++i) {
    const TVClass_FieldDef* field = fields->Field(i);
    if (field->MesParamLastValueDefault())
      GENDATA_SetFieldContent(field->Field_Name(), record->GetValue(i), true, false);
  }
}

QString TVClass_VorlixObject::OSTREL_ConfigVersion() const {
  const TVClass_Table* classTable = GENDATA_GetVorlixClassTable();
  return classTable ? classTable->GetTableClassData()->VObjectClassData_GetVersion() : QString();
}

QVariant TVClass_VorlixObject::LOCREG_GetFieldContent(const QString& AFieldName) const {
  TVClass_Database* database = GetDatabase();
  if (!database || !database->VDODatabase()) return QVariant();
  // The name becomes part of the statement: only a column of the register is taken.
  if (!IsLocationRegisterField(AFieldName))
    throw EVorlixError::CreateStr(
        QStringLiteral("\"%1\" is no field of the location register.").arg(AFieldName));
  TVDOBASDatabase* vdo = database->VDODatabase();
  QString paramSQL;
  const QString sql = vdo->VDO_CreateSimpleSelect(
      vdo->VDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")), true, AFieldName.toUpper(),
      QStringLiteral("PRJ_ID = :P0 AND LOCID = :P1"), QString(), paramSQL);
  return vdo->VDO_FDC_ExecuteScalar(sql, {ProjectID(), static_cast<qint32>(ObjectID())});
}

void TVClass_VorlixObject::TreeViewUI_CreateChildNodes() {
  TreeViewUI_AddChildClass(DataTables());
}
