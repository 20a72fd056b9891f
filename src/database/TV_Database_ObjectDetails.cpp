// Which objects, measuring points and projects have measurements or
// archived documents: counting statements on the measurement registry, the
// document links and the object's own tables, and the two in-memory sets of
// INVIDs that the object tree uses.
#include "database/TV_Database.h"

#include "data/access/TV_ObjectDetails.h"
#include "database/VDO_BASE.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "measure/TV_MeasurementDescription.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableStructure.h"

namespace {

QString Literal(const QString& AText) {
  return TVDOBASDatabase::SQL_TextLiteral(AText);
}

} // namespace

bool TVClass_Database::INFO_HasRecords(const QString& ATableName, const QString& AFieldName,
                                       const QString& ACondition) {
  return FVDODatabase->GetRecordCountPrefix(ATableName, AFieldName, ACondition) > 0;
}

bool TVClass_Database::INFO_HasMeasurementDataTypes() const {
  const TVClass_MeasurementDataTypes* types =
      FMeasurementDescription ? FMeasurementDescription->DataTypes() : nullptr;
  return types && types->Count() > 0;
}

bool TVClass_Database::INFO_LocationHasINV(const QString& PRJID, qint32 LocID) {
  return INFO_HasMeasurementDataTypes() &&
         INFO_HasRecords(QStringLiteral("MES_MESREG"), QStringLiteral("INVID"),
                         "INVID LIKE " + TVDOBASDatabase::SQL_GetINVIDJoker(PRJID, LocID));
}

bool TVClass_Database::INFO_MesPointHasINV(const QString& INVID) {
  return INFO_HasMeasurementDataTypes() &&
         INFO_HasRecords(QStringLiteral("MES_MESREG"), QStringLiteral("INVID"),
                         "INVID = " + Literal(INVID));
}

bool TVClass_Database::INFO_LocationHasADC(const QString& PRJID, qint32 LocID) {
  return FHasDocumentTables &&
         INFO_HasRecords(QStringLiteral("ADC_ADCLINK"), QStringLiteral("ADC_ID"),
                         "INVID LIKE " + TVDOBASDatabase::SQL_GetINVIDJoker(PRJID, LocID));
}

bool TVClass_Database::INFO_MesPointHasADC(const QString& INVID) {
  return FHasDocumentTables && INFO_HasRecords(QStringLiteral("ADC_ADCLINK"),
                                               QStringLiteral("ADC_ID"), "INVID = " + Literal(INVID));
}

bool TVClass_Database::INFO_ProjektHasADC(const QString& PRJID) {
  return FHasDocumentTables && INFO_HasRecords(QStringLiteral("ADC_ADCLINK"),
                                               QStringLiteral("ADC_ID"), "PRJ_ID = " + Literal(PRJID));
}

bool TVClass_Database::INFO_DataBaseHasADC() {
  return FHasDocumentTables &&
         INFO_HasRecords(QStringLiteral("ADC_ADCLINK"), QStringLiteral("ADC_ID"),
                         "INVID = " + Literal(QStringLiteral("DATABASE")));
}

bool TVClass_Database::INFO_LocationHasDataByTabTypes(const QString& APRJID,
                                                      const QString& AObjectTypeDescriptor,
                                                      qint32 ALocID, const TVorlixTabSet& ATabTypes) {
  for (qint32 type = 0; type < 256; ++type) {
    if (!ATabTypes.test(static_cast<size_t>(type))) continue;
    QStringList tables;
    for (TVClass_TableStructure* structure :
         FObjectTypeDefinitions->ObjectTypeCoreStructures(AObjectTypeDescriptor, type).Walk())
      tables << structure->GetStructureDescriptor();
    for (const QString& table : tables) {
      if (INFO_HasRecords("LOC_" + table, QStringLiteral("RECID"),
                          "PRJ_ID = " + Literal(APRJID) + " AND LOCID = " + QString::number(ALocID)))
        return true;
    }
  }
  return false;
}

qint32 TVClass_Database::INFO_ObjectDetailsINVIDs(const QString& AProjectID, qint32 AObjectID,
                                                  QStringList& AList) {
  AList.clear();
  const QString m = FVDODatabase->VDO_GetSchemaPrefixTabName(QStringLiteral("MES_MESREG"));
  for (const char* registry : {"LOC_LOCREG", "LOC_FILREG", "LOC_PRBREG"}) {
    const QString g = FVDODatabase->VDO_GetSchemaPrefixTabName(QLatin1String(registry));
    const QString sql =
        QStringLiteral("SELECT DISTINCT %1.INVID from %2 inner join %3 on %4.INVID=%5.INVID WHERE "
                       "%6.PRJ_ID=%7 and %8.LOCID=%9")
            .arg(m, m, g, m, g, g, Literal(AProjectID), g, QString::number(AObjectID));
    QStringList values;
    FVDODatabase->ReadFieldValues(sql, values);
    AList << values;
  }
  return static_cast<qint32>(AList.size());
}

qint32 TVClass_Database::INFO_ObjectDetailsINVIDs_Rolva(const QString& AProjectID,
                                                        qint32 AObjectID, QStringList& AList,
                                                        const QString& ARegTyp) {
  AList.clear();
  const QString pattern = AProjectID + QStringLiteral("%1").arg(AObjectID, 4, 10, QLatin1Char('0')) +
                          ARegTyp + TVDODatabase::VDO_SingleJoker(3);
  FVDODatabase->ReadFieldValues("SELECT DISTINCT INVID FROM " +
                                    FVDODatabase->VDO_GetSchemaPrefixTabName(QStringLiteral("MES_MESREG")) +
                                    " WHERE INVID LIKE " + Literal(pattern),
                                AList);
  return static_cast<qint32>(AList.size());
}

qint32 TVClass_Database::INFO_ObjectDetailsADCIDs(const QString& AProjectID, qint32 AObjectID,
                                                  QStringList& AList) {
  AList.clear();
  FVDODatabase->ReadFieldValues(
      "SELECT DISTINCT INVID FROM " +
          FVDODatabase->VDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCLINK")) +
          " WHERE INVID LIKE " + TVDOBASDatabase::SQL_GetINVIDJoker(AProjectID, AObjectID),
      AList);
  return static_cast<qint32>(AList.size());
}

void TVClass_Database::INFO_PrepareObjectDetails() {
  const auto prepare = [this](TVClass_ObjectDetails& ADetails, const QString& ATable) {
    if (ADetails.FInitialized) return;
    try {
      QStringList values;
      FVDODatabase->ReadFieldValues("SELECT DISTINCT INVID FROM " +
                                        FVDODatabase->VDO_GetSchemaPrefixTabName(ATable) +
                                        " ORDER BY INVID",
                                    values);
      ADetails.Initialize(values);
    } catch (...) {
      // The tree then asks the database per node; a missing table is no error here.
    }
  };
  prepare(*FObjectDetailsMeasurements, QStringLiteral("MES_MESREG"));
  prepare(*FObjectDetailsDocuments, QStringLiteral("ADC_ADCLINK"));
}

void TVClass_Database::INFO_RefreshObjectMeasurementDetails(const QString& AProjectID,
                                                            qint32 AObjectID) {
  if (!INFO_DetailsInObjectManager() || !INFO_HasMeasurementDataTypes()) return;
  FObjectDetailsMeasurements->DeleteObject(AProjectID, AObjectID);
  QStringList list;
  INFO_ObjectDetailsINVIDs(AProjectID, AObjectID, list);
  for (const QString& invid : list)
    FObjectDetailsMeasurements->AddINVID(invid);
}
