// Data sequences of a data object: named series of values over depth, listed
// in the register (table type 10) and held one version table per sequence,
// whose version number is the register record's SNDID.
#include "data/object/TV_VorlixObject.h"

#include "data/records/TV_Table.h"
#include "schema/TV_DataSequenceTypes.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_math.h"
#include "util/VorlixError.h"

#include <algorithm>

namespace {

// Fields of the register and of the value records, by position.
constexpr qint32 SNDIDField = 2;
constexpr qint32 SNDNAMEField = 3;
constexpr qint32 AxisField = 3;
constexpr qint32 ValueField = 4;

const QString DesignProfilePrefix = QStringLiteral("_DP");
const QString VDSPrefix = QStringLiteral("_VDS");

bool SameText(const QString& A, const QString& B) {
  return A.compare(B, Qt::CaseInsensitive) == 0;
}

QString RecordDescriptor(const TVClass_Record* ARecord) {
  return TVClass_VorlixObject::CATTABS_GetTableDescriptor(CatT_DataSequence,
                                                          ARecord->GetValueInt(SNDIDField));
}

} // namespace

TVClass_DataSequenceTypesHolder* TVClass_VorlixObject::DataSequenceTypesHolder() const {
  const TVClass_ObjectTypeDefinitions* global = SystemObjectTypeDefinitions();
  TVClass_DataSequenceTypesHolder* holder =
      global ? global->GetDataSequenceTypesHolder(ObjectDescriptor()) : nullptr;
  return holder ? holder
                : VorlixObjectDefinitions()->GetDataSequenceTypesHolder(ObjectDescriptor());
}

bool TVClass_VorlixObject::DATASEQ_HasBlobs() const {
  const TVClass_TableStructure* registerStructure = TABLES_FindDataStructure(10, false);
  return registerStructure && registerStructure->GetDescription()->GetIsMainTab();
}

bool TVClass_VorlixObject::DATASEQ_IsRegistered(const QString& AName, QString& ADescriptor) const {
  ADescriptor.clear();
  if (AName.isEmpty()) return false;
  const TVClass_Table* registerTable = TABLES_FindTableByType(10);
  for (qint32 i = 0; registerTable && i < registerTable->GetRecordCount(); ++i) {
    const TVClass_Record* record = registerTable->GetRecord(i);
    if (!SameText(record->GetValue(SNDNAMEField), AName)) continue;
    ADescriptor = RecordDescriptor(record);
    return true;
  }
  return false;
}

bool TVClass_VorlixObject::DATASEQ_IsRegistered(const QString& AName) const {
  QString descriptor;
  return DATASEQ_IsRegistered(AName, descriptor);
}

bool TVClass_VorlixObject::DATASEQ_Register(const QString& ADescriptor, const QString& AName) {
  const TVClass_TableStructure* registerStructure = TABLES_FindDataStructure(10, false);
  if (!TABLES_HasDataStructure(11, false) || !registerStructure) return false;
  TVClass_Table* registerTable = TABLES_FindTableByType(10);
  if (!registerTable) registerTable = TABLES_CreateObjectTable(registerStructure);
  if (!registerTable) return false;
  TVClass_Record* record = registerTable->AppendObjectRecord(false);
  record->SetValueInt(SNDIDField, CATTABS_GetTableVersion(ADescriptor));
  record->SetValue(SNDNAMEField, AName);
  DATASEQ_SetPardescTypeGUID(AName, registerStructure, record);
  return true;
}

bool TVClass_VorlixObject::DATASEQ_CheckRegister(const QString& ADescriptor, const QString& AName) {
  return DATASEQ_IsRegistered(AName) || DATASEQ_Register(ADescriptor, AName);
}

TVClass_Table* TVClass_VorlixObject::DATASEQ_FindTableByName(const QString& AName) const {
  if (AName.trimmed().isEmpty()) return nullptr;
  const TVClass_Table* registerTable = TABLES_FindTableByType(10);
  for (qint32 i = 0; registerTable && i < registerTable->GetRecordCount(); ++i) {
    const TVClass_Record* record = registerTable->GetRecord(i);
    if (SameText(record->GetValue(SNDNAMEField), AName))
      return TTABS_FindTempTable(CatT_DataSequence, record->GetValueInt(SNDIDField));
  }
  return nullptr;
}

TVClass_Table* TVClass_VorlixObject::DATASEQ_GetTable(const QString& ADescriptor) const {
  return TTABS_FindTempTable(CatT_DataSequence, ADescriptor);
}

TVClass_Table* TVClass_VorlixObject::DATASEQ_GetTable(qint32 ASndID) const {
  return TTABS_FindTempTable(CatT_DataSequence, ASndID);
}

TVClass_Table* TVClass_VorlixObject::DATASEQ_CreateDataTable(const QString& ADescriptor,
                                                             const QString& AName) {
  if (!TABLES_HasDataStructure(11, false)) return nullptr;
  // One register record per SNDID: a second one is the duplicate that keeps a
  // database from opening, so an existing record is reused under the new name.
  if (TVClass_Record* existing = DATASEQ_ReturnSndRegRecord(ADescriptor)) {
    if (existing->GetValue(SNDNAMEField) != AName) DATASEQ_RenameSndTable(ADescriptor, AName);
  } else if (!DATASEQ_Register(ADescriptor, AName)) {
    return nullptr;
  }
  const qint32 version = CATTABS_GetTableVersion(ADescriptor);
  if (TVClass_Table* table = TTABS_FindTempTable(CatT_DataSequence, version)) {
    table->ClearRecords();
    return table;
  }
  return TTABS_AddTempTable(CatT_DataSequence, version, AName);
}

TVClass_Table* TVClass_VorlixObject::DATASEQ_CreateNew(const QString& AName) {
  if (DATASEQ_IsRegistered(AName)) throw EVorlixError::CreateResFmt(2081, {AName});
  return DATASEQ_CreateDataTable(CATTABS_GetNewVersionDescriptor(CatT_DataSequence), AName);
}

TVClass_Table* TVClass_VorlixObject::DATASEQ_TableNeeded(const QString& AName) {
  if (TVClass_Table* table = DATASEQ_FindTableByName(AName)) return table;
  return DATASEQ_CreateDataTable(CATTABS_GetNewVersionDescriptor(CatT_DataSequence), AName);
}

TVClass_Record* TVClass_VorlixObject::DATASEQ_ReturnSndRegRecord(const QString& ADescriptor) const {
  return CATTABS_GetMasterRecordByVersion(CatT_DataSequence, CATTABS_GetTableVersion(ADescriptor));
}

void TVClass_VorlixObject::DATASEQ_RenameSndTable(const QString& ADescriptor,
                                                  const QString& ANewName) {
  TVClass_Record* record = DATASEQ_ReturnSndRegRecord(ADescriptor);
  if (!record) return;
  record->SetValue(SNDNAMEField, ANewName);
  DATASEQ_SetPardescTypeGUID(ANewName, TABLES_FindDataStructure(10, false), record);
  record->SetRecordState(trst_update);
}

void TVClass_VorlixObject::DATASEQ_DeleteSndTable(const QString& ADescriptor) {
  const qint32 version = CATTABS_GetTableVersion(ADescriptor);
  qint32 index = -1;
  if (CATTABS_GetMasterRecordByVersion(CatT_DataSequence, version, index))
    CATTABS_FindMasterTable(CatT_DataSequence)->DeleteRecord(index);
  for (qint32 i = 0; TVClass_Table* table = TTABS_TempTablesAt(CatT_DataSequence, i); ++i)
    if (CATTABS_GetTableVersion(table->GetTableDescriptor()) == version) table->ClearRecords();
}

void TVClass_VorlixObject::DATASEQ_DeleteEmptySndTables() {
  const TVClass_Table* registerTable = TABLES_FindTableByType(10);
  if (!registerTable) return;
  qint32 i = 0;
  while (i < registerTable->GetRecordCount()) {
    const QString descriptor = RecordDescriptor(registerTable->GetRecord(i));
    const TVClass_Table* table = DATASEQ_GetTable(descriptor);
    const bool empty =
        table && (table->GetRecordCount() == 0 ||
                  (table->GetRecordCount() == 1 && table->GetRecord(0)->GetValueEmpty(AxisField) &&
                   table->GetRecord(0)->GetValueEmpty(ValueField)));
    if (empty)
      DATASEQ_DeleteSndTable(descriptor); // the next sequence moves into position i
    else
      ++i;
  }
}

void TVClass_VorlixObject::DATASEQ_RemoveAll() {
  if (TVClass_Table* registerTable = TABLES_FindTableByType(10)) registerTable->ClearRecords();
  if (TVClass_Table* data = TABLES_FindTableByType(11)) data->ClearRecords();
  TTABS_CreateTempTableSet(CatT_DataSequence);
}

void TVClass_VorlixObject::DATASEQ_UnloadData() {
  if (TVClass_Table* data = TABLES_FindTableByType(11)) data->ClearRecords();
  TTABS_CreateTempTableSet(CatT_DataSequence);
  DataSeqDataLoaded = false;
}

void TVClass_VorlixObject::DATASEQ_AddNames(QStringList& AList, bool AWithTabs, bool ANamesOnly,
                                            bool AReduceNames, TSVO_SndListType AListType) const {
  QStringList entries;
  const TVClass_Table* registerTable = TABLES_FindTableByType(10);
  for (qint32 i = 0; registerTable && i < registerTable->GetRecordCount(); ++i) {
    const TVClass_Record* record = registerTable->GetRecord(i);
    QString name = record->GetValue(SNDNAMEField);
    const bool designProfile = name.startsWith(DesignProfilePrefix);
    const bool vds = name.startsWith(VDSPrefix);
    switch (AListType) {
    case TSVO_SndListType::sndlt_pcpt:
      if (designProfile || vds) continue;
      break;
    case TSVO_SndListType::sndlt_dp:
      if (!designProfile) continue;
      if (AReduceNames) {
        name = name.mid(6);
        // Best, low and high estimate of one profile are listed once.
        const bool listed = std::any_of(entries.begin(), entries.end(), [&](const QString& A) {
          const qint32 bracket = A.indexOf(u'[');
          return (bracket < 0 ? A : A.left(bracket)).trimmed() == name;
        });
        if (listed) continue;
      }
      break;
    case TSVO_SndListType::sndlt_vds:
      if (!vds) continue;
      if (AReduceNames) name = name.mid(5);
      break;
    case TSVO_SndListType::sndlt_all:
      break;
    }
    entries << (ANamesOnly
                    ? name
                    : name + (AWithTabs ? u'\t' : u' ') + u'[' + RecordDescriptor(record) + u']');
  }
  AList = entries;
}

QString TVClass_VorlixObject::DATASEQ_GetFirstName() const {
  const TVClass_Table* registerTable = TABLES_FindTableByType(10);
  return registerTable && registerTable->GetRecordCount() > 0
             ? registerTable->GetRecord(0)->GetValue(SNDNAMEField)
             : QString();
}

qint32 TVClass_VorlixObject::DATASEQ_GetStrucSNDNAMELength() const {
  const TVClass_TableStructure* registerStructure = TABLES_FindDataStructure(10, false);
  const TVClass_FieldDef* field =
      registerStructure ? registerStructure->GetFieldDefs()->Field(SNDNAMEField) : nullptr;
  return field ? field->Field_Len() : -1;
}

QString TVClass_VorlixObject::DATASEQ_GetNamesDictionary() const {
  const TVClass_TableStructure* registerStructure = TABLES_FindDataStructure(10, false);
  const TVClass_FieldDef* field =
      registerStructure ? registerStructure->GetFieldDefs()->Field(SNDNAMEField) : nullptr;
  return field ? field->Field_Dic() : QString();
}

QString TVClass_VorlixObject::DATASEQ_MakeSimpleSNDNAME(const QString& AName) {
  QString name = AName;
  if (name.startsWith(DesignProfilePrefix)) name = name.mid(6);
  if (name.startsWith(VDSPrefix)) name = name.mid(5);
  return name;
}

QString TVClass_VorlixObject::DATASEQ_GetTypeGUIDByDesc(const QString& ADescriptor) const {
  const TVClass_Record* record = DATASEQ_ReturnSndRegRecord(ADescriptor);
  return record ? record->GetValue(record->FindFieldIndex(QStringLiteral("TYPEGUID"))) : QString();
}

QString TVClass_VorlixObject::DATASEQ_GetTypeGUID(const QString& ASimpleName) const {
  const TVClass_Table* registerTable = TABLES_FindTableByType(10);
  if (!registerTable) return QString();
  const qint32 guidField = registerTable->FindFieldIndex(QStringLiteral("TYPEGUID"));
  for (qint32 i = 0; i < registerTable->GetRecordCount(); ++i) {
    const TVClass_Record* record = registerTable->GetRecord(i);
    if (DATASEQ_MakeSimpleSNDNAME(record->GetValue(SNDNAMEField)) == ASimpleName)
      return record->GetValue(guidField);
  }
  return QString();
}

void TVClass_VorlixObject::DATASEQ_SetPardescTypeGUID(const QString& AName,
                                                      const TVClass_TableStructure* AStructure,
                                                      TVClass_Record* ARecord) const {
  if (!AStructure || !ARecord) return;
  const qint32 guidField = AStructure->GetFieldDefs()->FindFieldIndex(QStringLiteral("TYPEGUID"));
  const TVClass_DataSequenceTypesHolder* holder = DataSequenceTypesHolder();
  if (guidField < 0 || !holder) return;
  const qint32 pardescField = AStructure->GetFieldDefs()->FindFieldIndex(QStringLiteral("PARDESC"));
  if (holder->IsV1() && pardescField >= 0)
    ARecord->SetValue(pardescField, holder->FindParDescBySNDName(AName));
  ARecord->SetValue(guidField, holder->FindDSTypeGUIDBySNDName(AName));
}

QString TVClass_VorlixObject::DATASEQ_GetDeriruvParamDescription(const QString& ADescriptor) const {
  const TVClass_Record* record = DATASEQ_ReturnSndRegRecord(ADescriptor);
  const qint32 field = record ? record->FindFieldIndex(QStringLiteral("PARDESC")) : -1;
  return field >= 0 ? record->GetValue(field) : QString();
}

QString
TVClass_VorlixObject::DATASEQ_GetDeriruvParamDescriptionHeader(const QString& ADescriptor) const {
  const QString keyWord = QStringLiteral("OstrelDepthName:");
  const QString description = DATASEQ_GetDeriruvParamDescription(ADescriptor);
  const qint32 at = description.indexOf(keyWord);
  return at < 0 ? QString() : description.mid(at + keyWord.size()).trimmed();
}

QString TVClass_VorlixObject::DATASEQ_GetDeriruvParamDescriptionStatusLine(
    const QString& ADescriptor) const {
  const QString description = DATASEQ_GetDeriruvParamDescription(ADescriptor);
  return description.startsWith(QLatin1String("OstrelDepthName:")) ? QString() : description;
}

QString TVClass_VorlixObject::DATASEQ_SetDeriruvParamDescription(const QString& ADescriptor,
                                                                 const QString& AText) {
  TVClass_Record* record = DATASEQ_ReturnSndRegRecord(ADescriptor);
  const qint32 field = record ? record->FindFieldIndex(QStringLiteral("PARDESC")) : -1;
  if (field >= 0) record->SetValueCheckUpdate(field, AText);
  return QString();
}

QString TVClass_VorlixObject::DATASEQ_FindDataSequenceTypeDisplayName(TSVO_SndListType AListType,
                                                                      const QString& AName) const {
  const TVClass_DataSequenceTypesHolder* holder = DataSequenceTypesHolder();
  const QString displayName = holder ? holder->FindDisplayName(AName, AListType) : QString();
  return displayName.isEmpty() ? AName : displayName;
}

bool TVClass_VorlixObject::DATASEQ_HasDataSequenceType(TSVO_SndListType AListType,
                                                       const QString& AName) const {
  const TVClass_DataSequenceTypesHolder* holder = DataSequenceTypesHolder();
  return holder && holder->HasSNDName(AName, AListType);
}

TVClass_FieldDef*
TVClass_VorlixObject::DATASEQ_FindSystemValueFieldDef(const QString& ATypeGUID) const {
  const TVClass_DataSequenceTypesHolder* holder = DataSequenceTypesHolder();
  return holder ? holder->FindDataSequenceTypeFieldDef(ATypeGUID) : nullptr;
}

TVClass_Record* TVClass_VorlixObject::DATASEQ_GetRecordByLG(const TVClass_Table* ATable,
                                                            double ADepth) const {
  if (!ATable) return nullptr;
  TVClass_Record* lastMatch = nullptr;
  for (qint32 i = 0; i < ATable->GetRecordCount(); ++i) {
    TVClass_Record* record = ATable->GetRecord(i);
    bool ok = false;
    const double depth = record->GetValueReal(AxisField, ok);
    if (!ok || CompareFloat(depth, ADepth) != 0) continue;
    if (!record->GetValueEmpty(ValueField)) return record;
    lastMatch = record;
  }
  return lastMatch;
}

QString TVClass_VorlixObject::DATASEQ_CreateSndBlobString(const TVClass_Table* ATable) {
  QString text;
  for (qint32 i = 0; ATable && i < ATable->GetRecordCount(); ++i) {
    const TVClass_Record* record = ATable->GetRecord(i);
    const QString axis = record->GetValue(AxisField);
    if (axis.isEmpty()) continue;
    text += axis + u'\t' + record->GetValue(ValueField) + QStringLiteral("\r\n");
  }
  return text;
}

QString TVClass_VorlixObject::DATASEQ_GetSystemValueFieldUnit(const QString& ADescriptor,
                                                              const QString& AUnitSystem) const {
  const QString typeGUID = DATASEQ_GetTypeGUIDByDesc(ADescriptor);
  const TVClass_FieldDef* field =
      typeGUID.isEmpty() ? nullptr : DATASEQ_FindSystemValueFieldDef(typeGUID);
  return field ? field->GetFieldUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, AUnitSystem,
                                           TBuildLocalizeStringType::BuildLocalizeUIString,
                                           TResourceLanguage::vstr_automatic)
               : QString();
}

void TVClass_VorlixObject::DATASEQ_PrepareUnitSystemStructure(TVClass_Table* ATable,
                                                              const QString& ATypeGUID) const {
  TVClass_FieldDefs* fields = ATable ? ATable->GetFieldDefs() : nullptr;
  if (!fields) return;
  const TVClass_TableStructure* data = TABLES_FindDataStructure(11, false);
  if (!data) return;
  if (const TVClass_FieldDef* axis = data->GetFieldDefs()->Field(AxisField))
    if (TVClass_FieldDef* own = fields->Field(AxisField)) own->AssignSystemUnitDefs(axis);
  const TVClass_FieldDef* system = DATASEQ_FindSystemValueFieldDef(ATypeGUID);
  if (!system) return;
  for (qint32 i = ValueField; i < fields->Count(); ++i) {
    fields->Field(i)->SetFieldTypeType(vorlft_Double);
    fields->Field(i)->AssignSystemUnitDefs(system);
  }
}

void TVClass_VorlixObject::DATASEQ_PrepareEditStructure(TVClass_Table* ATable,
                                                        const QString& ADescriptor) const {
  TVClass_FieldDefs* fields = ATable ? ATable->GetFieldDefs() : nullptr;
  const TVClass_TableStructure* data = TABLES_FindDataStructure(11, false);
  const TVClass_FieldDef* value = data ? data->GetFieldDefs()->Field(ValueField) : nullptr;
  if (fields && value) {
    for (qint32 i = ValueField; i < fields->Count(); ++i) {
      fields->Field(i)->SetFieldTypeType(vorlft_Text);
      fields->Field(i)->AssignSystemUnitDefs(value);
    }
  }
  // Typed sequences end with numeric value columns.
  const QString typeGUID = DATASEQ_GetTypeGUIDByDesc(ADescriptor);
  if (!typeGUID.isEmpty()) DATASEQ_PrepareUnitSystemStructure(ATable, typeGUID);
}
