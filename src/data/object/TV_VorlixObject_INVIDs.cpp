// Investigation ids of a data object: building, naming, listing and moving the
// INVIDs under which measurements, documents and links of an object are kept.
// An INVID is project id (6), object id (4 digits), investigation type (3) and
// investigation number (3 digits, "000" for the location itself).
#include "data/object/TV_VorlixObject.h"

#include "data/records/TV_Table.h"
#include "data/records/Vorlix_Condition.h"
#include "schema/dictionaries/TV_UGL_Borehole.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"

namespace {

const QString INVIDField = QStringLiteral("INVID");

QString ObjectIDText(qint32 AObjectID) {
  return QStringLiteral("%1").arg(AObjectID, 4, 10, QLatin1Char('0'));
}

QString FieldValue(const TVClass_Table* ATable, const TVClass_Record* ARecord,
                   const QString& AFieldName) {
  return ARecord->GetValue(ATable->FindFieldIndex(AFieldName));
}

// "INVNAME (INVZBEG - INVZEND)" of a filter or sample record.
QString InvestigationName(const TVClass_Table* ATable, const TVClass_Record* ARecord) {
  return FieldValue(ATable, ARecord, QStringLiteral("INVNAME")) + QStringLiteral(" (") +
         FieldValue(ATable, ARecord, QStringLiteral("INVZBEG")) + QStringLiteral(" - ") +
         FieldValue(ATable, ARecord, QStringLiteral("INVZEND")) + QStringLiteral(")");
}

// A kind passes when it is in the list, or with AExclude when it is not.
bool KindPasses(const QStringList& AKinds, const QString& AKind, bool AExclude) {
  return AKinds.contains(AKind, Qt::CaseSensitive) != AExclude;
}

QStringList KindList(const QString& AKinds) {
  QStringList kinds = AKinds.split(u',', Qt::SkipEmptyParts);
  for (QString& kind : kinds)
    kind = kind.trimmed();
  return kinds;
}

} // namespace

QString TVClass_VorlixObject::INVID_GetLocationInvType() const {
  const TVClass_TableStructure* general = TABLES_FindGenDataStructure();
  return general ? general->GetDescription()->GetInvTypeDesc() : QStringLiteral("???");
}

QString TVClass_VorlixObject::INVID_GetTableInvType(qint32 ATableType) const {
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(ATableType, false);
  return structure ? structure->GetDescription()->Tab_InvestigationType() : QString();
}

QString TVClass_VorlixObject::INVID_GetINVIDByDataSourcePosition(qint32 ADataSourceType,
                                                                 qint32 APosition) const {
  if (ADataSourceType == 1) return INVID_GetLocationINVID();
  if (ADataSourceType != 8 && ADataSourceType != 9) return QString();
  const TVClass_Table* table = TABLES_FindTableByType(ADataSourceType);
  const TVClass_Record* record = table ? table->FindRecord(APosition - 1) : nullptr;
  return record ? FieldValue(table, record, INVIDField) : QString();
}

QString TVClass_VorlixObject::INVID_GetLongName(const QString& AINVID) {
  QString result = GENDATA_GetLongName();
  if (AINVID == INVID_GetLocationINVID()) return result;
  TVClass_Record* filter = nullptr;
  TVClass_TableStructure* filterStructure = nullptr;
  if (WELL_FindFilterByInvID(AINVID, filter, filterStructure))
    result = InvestigationName(filter->GetParentClass<TVClass_Table>(), filter);
  // A sample of the same id names the investigation rather than a filter.
  if (const TVClass_Table* samples = TABLES_FindTableByType(9))
    if (const TVClass_Record* sample = samples->FindRecordByINVID(AINVID))
      result = InvestigationName(samples, sample);
  return result;
}

QString TVClass_VorlixObject::INVID_GetLongNameByDataSourcePosition(qint32 ADataSourceType,
                                                                    qint32 APosition) {
  const QString invid = INVID_GetINVIDByDataSourcePosition(ADataSourceType, APosition);
  return invid.isEmpty() ? QString() : INVID_GetLongName(invid);
}

void TVClass_VorlixObject::INVID_GetInvIDList(qint32 AWhatInvs, QStringList& AInvIDList) {
  QStringList lines;
  const auto add = [&](const QString& AName, const QString& AINVID) {
    lines << AName + u'\t' + u'[' + AINVID + u']';
  };
  if (AWhatInvs == 1) {
    add(GENDATA_GetLongName(), INVID_GetLocationINVID());
  } else if (AWhatInvs == 2 || AWhatInvs == 3) {
    if (const TVClass_Table* table = TABLES_FindTableByType(AWhatInvs == 2 ? 8 : 9)) {
      for (qint32 i = 0; i < table->GetRecordCount(); ++i) {
        const QString invid = FieldValue(table, table->GetRecord(i), INVIDField);
        add(INVID_GetLongName(invid), invid);
      }
    }
  }
  AInvIDList.append(lines);
}

void TVClass_VorlixObject::INVID_PrepareINVIDs(qint32 AINVIDType, const QString& AFrameINVID,
                                               const QString& AINVArten,
                                               const QString& AINVArtenField, bool AINVArtenExcl,
                                               const QString& AOptionalSelection,
                                               TVorlixStringObjects& AINVIDList) {
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(AINVIDType, false);
  TVClass_Table* table =
      structure ? TABLES_FindTable(structure->GetStructureDescriptor()) : nullptr;
  if (!table || table->GetRecordCount() == 0) return;
  const QStringList kinds = KindList(AINVArten);
  const bool filterKinds = !AINVArten.isEmpty();
  if (AINVIDType == 1) {
    const QString location = INVID_GetLocationINVID();
    if (!AFrameINVID.isEmpty() && AFrameINVID != location) return;
    if (filterKinds && !AINVArtenField.isEmpty() &&
        !KindPasses(kinds, GENDATA_GetFieldContent(AINVArtenField), AINVArtenExcl))
      return;
    AINVIDList.append({location, nullptr});
    return;
  }
  if (AINVIDType != 8 && AINVIDType != 9) return;
  const qint32 kindField = AINVArtenField.isEmpty()
                               ? structure->GetFieldDefs()->GetFirstPrimarySignField()
                               : table->FindFieldIndex(AINVArtenField);
  const qint32 invidField = table->FindFieldIndex(INVIDField);
  const auto conditionFields = CreateTableConditionFields(table->GetFieldDefs());
  for (qint32 i = 0; i < table->GetRecordCount(); ++i) {
    TVClass_Record* record = table->GetRecord(i);
    const QString invid = record->GetValue(invidField);
    if (invid.isEmpty()) continue;
    if (!AFrameINVID.isEmpty() && AFrameINVID != invid) continue;
    if (filterKinds && !KindPasses(kinds, record->GetValue(kindField), AINVArtenExcl)) continue;
    if (!AOptionalSelection.isEmpty() &&
        !EvaluateRecordCondition(AOptionalSelection, record, conditionFields.get()))
      continue;
    AINVIDList.append({invid, record});
  }
}

void TVClass_VorlixObject::INVID_PrepareINVIDs(qint32 AINVIDType,
                                               TVorlixStringObjects& AINVIDList) {
  INVID_PrepareINVIDs(AINVIDType, QString(), QString(), QString(), false, QString(), AINVIDList);
}

QString TVClass_VorlixObject::INVID_ChangeObject(const QString& AINVID, const QString& ANewPRJID,
                                                 qint32 ANewLOCID) {
  return ANewPRJID + ObjectIDText(ANewLOCID) + AINVID.mid(10, 6);
}

QString TVClass_VorlixObject::INVID_ChangeObject(const QString& AINVID) const {
  return INVID_ChangeObject(AINVID, ProjectID(), static_cast<qint32>(ObjectID()));
}

void TVClass_VorlixObject::INVID_ListChangeObject(QStringList& AINVIDs, const QString& ANewPRJID,
                                                  qint32 ANewLOCID) {
  for (QString& invid : AINVIDs)
    invid = INVID_ChangeObject(invid, ANewPRJID, ANewLOCID);
}

void TVClass_VorlixObject::INVID_ChangeTableINVID(qint32 ASpezTab, const QString& ANewPRJID,
                                                  const QString& ANewINVT, qint32 ANewLOCID) {
  const qint32 objectID = ANewLOCID == -1 ? static_cast<qint32>(ObjectID()) : ANewLOCID;
  for (TVClass_TableStructure* structure : ObjectTypeDataStructures(ASpezTab)) {
    TVClass_Table* table = TABLES_FindTable(structure->GetStructureDescriptor());
    if (!table) continue;
    const qint32 field = table->FindFieldIndex(INVIDField);
    if (field < 0) continue;
    const QString prefix =
        ANewPRJID + ObjectIDText(objectID) +
        (ANewINVT.isEmpty() ? structure->GetDescription()->GetInvTypeDesc() : ANewINVT);
    for (qint32 i = 0; i < table->GetRecordCount(); ++i) {
      TVClass_Record* record = table->GetRecord(i);
      const QString old = record->GetValue(field);
      if (old.isEmpty()) continue;
      record->SetValue(field, prefix + old.mid(13, 3));
      record->SetRecordState(trst_update);
    }
  }
}

void TVClass_VorlixObject::INVID_ChangeASBINVID(const QString& ANewPRJID, qint32 ANewLOCID) {
  for (const qint32 tableType : {6, 8, 29, 31})
    INVID_ChangeTableINVID(tableType, ANewPRJID, QString(), ANewLOCID);
}

void TVClass_VorlixObject::INVID_ChangePRBINVID(const QString& ANewPRJID, qint32 ANewLOCID) {
  INVID_ChangeTableINVID(9, ANewPRJID, QString(), ANewLOCID);
  const qint32 objectID = ANewLOCID == -1 ? static_cast<qint32>(ObjectID()) : ANewLOCID;
  for (TVClass_Table* table : ObjectDataTables()) {
    TV_Vorlix* data = table->GetTableClassData();
    if (data && data->Is<TVClass_UGL_ObjectGroundDescription>())
      static_cast<TVClass_UGL_ObjectGroundDescription*>(data)->UGL_Boreholes()->ChangeSamplesINVID(
          ANewPRJID, objectID);
  }
}

void TVClass_VorlixObject::INVID_ChangeINVID(const QString& ANewPRJID, qint32 ANewLOCID) {
  Params()->SetProjectID(ANewPRJID);
  if (ANewLOCID != -1) Params()->SetLocationID(static_cast<quint32>(ANewLOCID));
  Params()->SetINVID(INVID_GetLocationINVID());
  INVID_ChangeASBINVID(ANewPRJID, ANewLOCID);
  INVID_ChangePRBINVID(ANewPRJID, ANewLOCID);
}

void TVClass_VorlixObject::INVID_ChangeLinks(const QString& ANewPrjID, qint32 ANewLocID) {
  const qint32 objectID = ANewLocID == -1 ? static_cast<qint32>(ObjectID()) : ANewLocID;
  for (TVClass_TableStructure* structure : ObjectTypeDataStructures(12)) {
    TVClass_Table* table = TABLES_FindTable(structure->GetStructureDescriptor());
    if (!table) continue;
    for (qint32 i = 0; i < table->GetRecordCount(); ++i) {
      TVClass_Record* record = table->GetRecord(i);
      const QString own = record->GetValue(2);
      if (!own.isEmpty())
        record->SetValueCheckUpdate(2, ANewPrjID + ObjectIDText(objectID) + own.mid(10, 6));
      // The linked object keeps its id; only the project moves.
      const QString linked = record->GetValue(3);
      if (!linked.isEmpty()) record->SetValueCheckUpdate(3, ANewPrjID + linked.mid(6, 10));
    }
  }
}

qint32 TVClass_VorlixObject::TRC_GetDrvNumb(const QString& ATabDesc) const {
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(ATabDesc);
  return structure ? structure->GetDescription()->Tab_Language() : GetLanguageID();
}

qint32 TVClass_VorlixObject::TRC_GetPRBDrvNumb() const {
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(9, false);
  return structure ? structure->GetDescription()->Tab_Language() : GetLanguageID();
}

quint8 TVClass_VorlixObject::TRC_GetASBDrvNumb() const {
  const TVClass_TableStructure* structure =
      TABLES_FindDataStructure(WELL_FindWellDesignTableDesc());
  return static_cast<quint8>(structure ? structure->GetDescription()->Tab_Language()
                                       : GetLanguageID());
}
