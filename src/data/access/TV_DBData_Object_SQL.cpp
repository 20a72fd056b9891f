// The statement texts of the object writer: every record value is a bound
// parameter, names are checked identifiers, the object condition comes from
// the database layer's condition builder.
#include "data/access/TV_DBData_Object.h"

#include "data/object/TV_VorlixObject.h"
#include "database/TV_Database.h"
#include "database/VDO_BASE.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "util/VorlixError.h"

namespace {

const QString LineBreak = QStringLiteral("\r\n");
// Microsoft Access assigns at most this many fields in one UPDATE.
constexpr qint32 AccessUpdateRun = 127;

QString ConditionOf(const QString& AProjectID, qint32 AObjectID) {
  return TVDOBASDatabase::SQL_GetObjectIDCondition(AProjectID, AObjectID);
}

bool IsBlob(const TVClass_FieldDefs& AFields, qint32 AIndex) {
  return AFields.Field(AIndex)->GetFieldTypeType() == vorlft_Blob;
}

qint32 LastField(const TVClass_FieldDefs& AFields, qint32 ALastField) {
  return ALastField < 0 || ALastField >= AFields.Count() ? AFields.Count() - 1 : ALastField;
}

QString Name(const TVClass_FieldDefs& AFields, qint32 AIndex) {
  const QString name = AFields.GetFieldName(AIndex);
  TVDODatabase::VDO_CheckName(name);
  return name;
}

} // namespace

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_DBData_Object, TV_Vorlix, {})
// clang-format on

TVDOBASDatabase& TVClass_DBData_Object::VDO(TVClass_Database& ADatabase) {
  TVDOBASDatabase* vdo = ADatabase.VDODatabase();
  if (!vdo) throw EVorlixError::CreateStr(QStringLiteral("The database is not connected."));
  return *vdo;
}

QString TVClass_DBData_Object::ObjectCondition(const TVClass_VorlixObject& AObject) {
  return ConditionOf(AObject.ProjectID(), static_cast<qint32>(AObject.ObjectID()));
}

TVClass_Table* TVClass_DBData_Object::NewObjectTable(TVClass_VorlixObject& AObject,
                                                     TVClass_TableStructure& AStructure) {
  AObject.TABLES_DeleteTable(AStructure.GetStructureDescriptor());
  return AObject.TABLES_CreateObjectTable(&AStructure);
}

// --- Statement builder -------------------------------------------------------------------

QString TVClass_DBData_Object::SQL_InsertText(const TObjectStatementOptions& AOptions,
                                              const TVClass_FieldDefs& AFields) {
  TVDODatabase::VDO_CheckName(AOptions.TableName.section(u'.', -1));
  const qint32 last = LastField(AFields, AOptions.LastField);
  QString names = QStringLiteral("PRJ_ID");
  // The project id takes the parameter after the last field (bound, see BindProjectID).
  QString values =
      ":P" + QString::number(AFields.Count()) + "," + QString::number(AOptions.ObjectID);
  for (qint32 i = 0; i <= last; ++i) {
    if (IsBlob(AFields, i)) continue;
    names += "," + Name(AFields, i);
    if (i > 0) values += ",:P" + QString::number(i);
  }
  return "INSERT INTO " + AOptions.TableName + " (" + names + ")" + LineBreak + " VALUES (" +
         values + ")" + LineBreak;
}

QStringList TVClass_DBData_Object::SQL_UpdateTexts(const TObjectStatementOptions& AOptions,
                                                   const TVClass_FieldDefs& AFields) {
  TVDODatabase::VDO_CheckName(AOptions.TableName.section(u'.', -1));
  const qint32 last = LastField(AFields, AOptions.LastField);
  const QString where = " WHERE " + ConditionOf(AOptions.ProjectID, AOptions.ObjectID) + " AND " +
                        "(" + "RECID" + " = " + ":P1" + ")" + LineBreak;
  const auto text = [&](qint32 AFrom, qint32 ATo) {
    QStringList assignments;
    for (qint32 i = AFrom; i <= ATo; ++i)
      if (!IsBlob(AFields, i)) assignments << Name(AFields, i) + " = " + ":P" + QString::number(i);
    return "UPDATE " + AOptions.TableName + " SET " + assignments.join(u',') + LineBreak + where;
  };
  QStringList result;
  if (AOptions.SplitUpdate && last - 2 > AccessUpdateRun) {
    for (qint32 from = 2; from <= last; from += AccessUpdateRun)
      result << text(from, std::min(from + AccessUpdateRun - 1, last));
  } else {
    result << text(2, last);
  }
  return result;
}

QString TVClass_DBData_Object::SQL_DeleteText(const TObjectStatementOptions& AOptions,
                                              qint32 ARecordID) {
  TVDODatabase::VDO_CheckName(AOptions.TableName.section(u'.', -1));
  return "DELETE FROM " + AOptions.TableName + " WHERE " + " " +
         ConditionOf(AOptions.ProjectID, AOptions.ObjectID) + " AND " + "RECID" + " = " +
         QString::number(ARecordID);
}
