// The project manager table LOCPRMGR: created and upgraded, read into the
// database's project list with the user's rights applied, written one project
// row at a time, and the project ids and node texts of the object tree.
#include "database/TV_Database.h"

#include "config/VorlixConfig.h"
#include "config/VorlixSystemData.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixStringList.h"
#include "data/access/TV_ProjectParams.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "database/VDO_BASE.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "util/Ext_Str_Codes.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"
#include "util/VorlixRegistry.h"

#include <cmath>
#include <QRegularExpression>

namespace {

const QString PrMgrTable = QStringLiteral("LOCPRMGR");
const QString PrMgrStructure = QStringLiteral("PRJMGR");
// The first enhanced column, and the columns of the enhanced project manager.
constexpr qint32 PrjPathField = 7;
const char* const EnhancedColumns[] = {"PRJ_REPORT", "PRJ_TITLE",  "PRJ_CLIENT", "PRJ_GEOPOS",
                                       "PRJ_FDCLNT", "PRJ_FDCONT", "PRJ_FDLTP"};

// Positions of the PRJMGR structure a list may be sorted or captioned by.
qint32 ListPosition(qint32 AValue) {
  switch (AValue) {
  case 0: case 1: case 2: case 5: case 6: return AValue;
  default: return 1;
  }
}

QString SQLTextLiteral(const QString& AText) {
  return "'" + QString(AText).replace(u'\'', QStringLiteral("''")) + "'";
}

std::unique_ptr<TVClass_TableStructure> PrMgrCopy() {
  const TVClass_TableStructure* structure = SystemTableStructure(PrMgrStructure);
  if (!structure)
    throw EVorlixError::CreateStr("No built-in structure " + PrMgrStructure,
                                  TVorlixErrorCategorie::EC_DataStructureError);
  std::unique_ptr<TV_Vorlix> copy = structure->CreateRootClassCopy();
  return std::unique_ptr<TVClass_TableStructure>(static_cast<TVClass_TableStructure*>(copy.release()));
}

void AddGUIDField(TVClass_FieldDefs& AFields) {
  TVClass_FieldDef* guid = AFields.AddTextFieldDef(QStringLiteral("VORLIXGUID"), 38,
                                                   QStringLiteral("VORLIXGUID"));
  guid->SetField_Opt(1);
}

} // namespace

bool TVClass_Database::GetHasEProjectManager() const {
  if (FVDODatabase && FVDODatabase->UniqueLocationID()) return false;
  TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
  if (!registration || !registration->HasRegistrationItem(QStringLiteral("V1GEOZON"))) return false;
  const TVClass_VorlixConfig* config = VorlixConfig();
  if (!config || !config->ConfigDatabase()->FGeotechnicalProjectDialog) return false;
  const QString dictionary = QStringLiteral("FDBBDICO");
  try {
    if (!registration->GetDictionaryByDescriptor(dictionary))
      registration->LoadStreamDictionary(dictionary);
  } catch (...) {
    // The project columns do not depend on it; its texts are only shown.
  }
  return true;
}

qint32 TVClass_Database::PRJMAN_GetOrder() const {
  return ListPosition(RegReadInteger(QStringLiteral("Database"), DatabaseName(),
                                     QStringLiteral("ProjectListOrder"), 1));
}

qint32 TVClass_Database::PRJMAN_GetCaption() const {
  return ListPosition(RegReadInteger(QStringLiteral("Database"), DatabaseName(),
                                     QStringLiteral("ProjectListVisual"), 1));
}

QString TVClass_Database::PRJMAN_GetWhere() const {
  try {
    return RegReadString(QStringLiteral("Database"), DatabaseName(),
                         QStringLiteral("ProjectListWhere"), QString());
  } catch (...) {
    return QString();
  }
}

QString TVClass_Database::PRJMAN_GetVisDef() const {
  try {
    return RegReadString(QStringLiteral("Database"), DatabaseName(),
                         QStringLiteral("VisualDefinition"), QString());
  } catch (...) {
    return QString();
  }
}

QString TVClass_Database::PRJMAN_GetProjectListTable() {
  TVDOBASDatabase& db = OpenVDODatabase();
  if (db.UniqueLocationID()) return QString();
  const QString source = db.ProjectListDataSource();
  if (source.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return QString();
  const QString candidate = source.isEmpty() ? PrMgrTable : source;
  if (FDatabaseStructures->HasTable(PrMgrStructure)) return candidate;
  if (!source.isEmpty()) {
    TVDODatabase::VDO_CheckName(source);
    if (db.VDO_TableExists(source)) {
      PRJMAN_Prepare();
      return candidate;
    }
    EVorlixError error = EVorlixError::CreateList(
        {LoadResTextFmt(1882, {source, DatabaseName()}), LoadResText(1879),
         LoadResTextFmt(2829, {QStringLiteral("ProjectListDataSource")})});
    error.SetErrorCategorie(TVorlixErrorCategorie::EC_VDO_Error);
    throw error;
  }
  if (!db.VDO_TableExists(PrMgrTable)) return QString();
  PRJMAN_Prepare();
  return PrMgrTable;
}

bool TVClass_Database::PRJMAN_CheckTable() {
  if (FDatabaseStructures->HasTable(PrMgrStructure)) return true;
  try {
    TVDOBASDatabase& db = OpenVDODatabase();
    std::unique_ptr<TVClass_TableStructure> copy = PrMgrCopy();
    TVClass_FieldDefs& fields = *copy->GetFieldDefs();
    const TCheckTableOptions options = CTOPT(ctopt_ExpandStructure) | CTOPT(ctopt_AllowAlternateOrder);
    db.CheckTableInDB(PrMgrTable, tddl_Check, fields, options, QString());
    if (GetHasEProjectManager()) {
      PRJMAN_ExtendTable(*copy);
      db.CheckTableInDB(PrMgrTable, tddl_Check, fields, options, QString());
    }
    FDatabaseStructures->AddClassCopyToCollection(copy.get());
    return true;
  } catch (...) {
    if (FVDODatabase) FVDODatabase->Logger().VDO_AddLogExc(std::current_exception());
    return false;
  }
}

void TVClass_Database::PRJMAN_ExtendTable(TVClass_TableStructure& AStructure) {
  TVClass_FieldDefs& fields = *AStructure.GetFieldDefs();
  if (fields.HasExtendPrMgr_ZarizO()) return;
  TVDOBASDatabase& db = OpenVDODatabase();
  fields.ExtendPrMgr_ZarizO();
  for (const char* column : EnhancedColumns)
    db.AlterTableAddField(PrMgrTable, fields, QLatin1String(column));
}

void TVClass_Database::PRJMAN_Prepare() {
  if (PRJMAN_CheckTable()) return;
  try {
    TVDOBASDatabase& db = OpenVDODatabase();
    std::unique_ptr<TVClass_TableStructure> copy;
    bool created = false;
    if (GetHasEProjectManager()) {
      copy = PrMgrCopy();
      copy->GetFieldDefs()->ExtendPrMgr_ZarizO();
      AddGUIDField(*copy->GetFieldDefs());
      try {
        db.CheckTableInDB(PrMgrTable, tddl_Create, *copy->GetFieldDefs(),
                          CTOPT(ctopt_ExpandStructure), QString());
        created = true;
      } catch (...) {
        db.Logger().VDO_AddLogExc(std::current_exception());
      }
    }
    if (!created) {
      copy = PrMgrCopy();
      AddGUIDField(*copy->GetFieldDefs());
      db.CheckTableInDB(PrMgrTable, tddl_Create, *copy->GetFieldDefs(),
                        CTOPT(ctopt_ExpandStructure) | CTOPT(ctopt_AllowAlternateOrder), QString());
    }
    FDatabaseStructures->AddClassCopyToCollection(copy.get());
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 1, 1984, {},
                          TVorlixErrorCategorie::EC_DataStructureError);
  }
}

void TVClass_Database::PRJMAN_ReadProjectList(TVClass_ProjectList& AProjectList, bool AIgnoreDBProp,
                                              bool AIgnoreConfigWhere) {
  if (!AIgnoreDBProp && RegReadInteger(QStringLiteral("Database"), DatabaseName(),
                                       QStringLiteral("ShowProjectList"), 1) == 0)
    return;
  PRJMAN_ReadProjectTable(AProjectList, AIgnoreConfigWhere);
}

void TVClass_Database::PRJMAN_ReadProjectTable(TVClass_ProjectList& AProjectList,
                                               bool AIgnoreConfigWhere) {
  AProjectList.FreeAll();
  const QString table = PRJMAN_GetProjectListTable();
  const TVClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(PrMgrStructure);
  if (table.isEmpty() || !structure) return;
  const QString where = AIgnoreConfigWhere ? QString() : PRJMAN_GetWhere();
  try {
    TVDOBASDatabase& db = OpenVDODatabase();
    const TVClass_FieldDefs& fields = *structure->GetFieldDefs();
    const qint32 order = PRJMAN_GetOrder();
    auto rows = TV_Vorlix::CreateRoot<TVClass_Table>();
    rows->GetFieldDefs()->AssignClass(&fields);
    QString param;
    // The columns by name, so that a table or view with its columns in
    // another order fills the same fields.
    QStringList columns;
    for (qint32 f = 0; f < fields.Count(); ++f) {
      TVDODatabase::VDO_CheckName(fields.GetFieldName(f));
      columns << fields.GetFieldName(f);
    }
    const QString sql =
        db.VDO_CreateSimpleSelect(db.VDO_GetSchemaTabName(table), false, columns.join(u','), where,
                                  fields.GetFieldName(order), param);
    db.ReadTableContent(sql, *rows, fields.Count(), 0);
    const qint32 guidField = fields.FindFieldIndex(QStringLiteral("VORLIXGUID"));
    const bool enhanced = GetHasEProjectManager();
    for (qint32 r = 0; r < rows->GetRecordCount(); ++r) {
      const TVClass_Record* row = rows->GetRecord(r);
      QString id = row->GetValue(0).trimmed().toUpper();
      if (id.size() < 6) id = QString(6 - id.size(), u'?') + id;
      const qint32 options = FUserRights->CheckProjectOptions(id, row->GetValueInt(4));
      if (FUserRights->CheckProjectHidden(id, options)) continue;
      auto* params = static_cast<TVClass_ProjectParams*>(
          order == 6 ? AProjectList.InsertClassToCollection(0, &TVClass_ProjectParams::StaticClass())
                     : AProjectList.AddClassToCollection(&TVClass_ProjectParams::StaticClass()));
      params->SetPrjID(id);
      params->SetPrjOptions(static_cast<quint32>(options));
      const QString name = row->GetValue(1);
      params->SetPrjName(name.isEmpty() ? QStringLiteral("???") : name);
      params->SetPrjAlias(row->GetValue(2));
      params->SetPrjAuthor(row->GetValue(5));
      params->SetPrjCreateDate(row->GetValueDate(6));
      if (guidField >= 0) params->SetPrjGUID(row->GetValue(guidField));
      params->SetPrjDatabaseName(DatabaseName());
      TVClass_StringList& enhancedParams = *params->EnhancedProjectParams();
      try {
        if (enhanced) {
          for (const char* column : EnhancedColumns)
            enhancedParams.AddString(row->GetValue(fields.FindFieldIndex(QLatin1String(column))));
        } else {
          for (qint32 f = PrjPathField + 1; f < fields.Count(); ++f)
            if (f != guidField) enhancedParams.AddString(row->GetValue(f));
        }
      } catch (...) {
        // A project without its further parameters is still listed.
      }
    }
  } catch (...) {
    if (where.isEmpty()) throw;
    ReRaiseWithMessageRes(std::current_exception(), 1, 2808, {}, TVorlixErrorCategorie::EC_VDO_Error);
  }
}

bool TVClass_Database::PRJMAN_PrepareProjectParams(
    TVClass_ProjectParams& AProjectParams, const QString& AID, const QString& AName,
    const QString& AAutor, const QString& AAlias, const QString& AReport, const QString& ATitle,
    const QString& AClient, const QString& AGeoPos, const QString& AFDBBClient,
    const QString& AFDBBContractor, const QString& AFDBBLTP, QString& AErrorMsg) {
  AErrorMsg.clear();
  static const QRegularExpression validID(QStringLiteral("^[A-Z0-9]{6}$"));
  const QString id = AID.isEmpty() ? PRJMAN_GeneratePrjID() : AID;
  if (!validID.match(id).hasMatch()) {
    AErrorMsg = LoadResText(2005);
    return false;
  }
  AProjectParams.SetPrjID(id);
  const bool enhanced = GetHasEProjectManager();
  if (AName.trimmed().isEmpty()) {
    AErrorMsg = LoadResText(enhanced ? 5296 : 2007);
    return false;
  }
  AProjectParams.SetPrjName(AName);
  if (AAutor.trimmed().isEmpty()) {
    AErrorMsg = LoadResText(2008);
    return false;
  }
  AProjectParams.SetPrjAuthor(AAutor);
  AProjectParams.SetPrjAlias(AAlias);
  AProjectParams.SetPrjOptions(0);
  AProjectParams.SetPrjCreateDate(NowDateTime());
  AProjectParams.SetPrjDatabaseName(DatabaseName());
  AProjectParams.SetPrjGUID(NewGuidText());
  TVClass_StringList& enhancedParams = *AProjectParams.EnhancedProjectParams();
  enhancedParams.FreeAll();
  if (enhanced)
    enhancedParams.AddItems({AReport, ATitle, AClient, AGeoPos, AFDBBClient, AFDBBContractor, AFDBBLTP});
  return true;
}

void TVClass_Database::PRJMAN_HandleProjectParams(TExeCmdAction ACmdAction,
                                                  const TVClass_ProjectParams& AProjectParams) {
  const TVClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(PrMgrStructure);
  if (!structure) return;
  TVDOBASDatabase& db = OpenVDODatabase();
  const TVClass_FieldDefs& fields = *structure->GetFieldDefs();
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  table->GetFieldDefs()->AssignClass(&fields);
  TVClass_Record* record = table->AppendRecord();
  record->SetValue(0, AProjectParams.PrjID());
  if (ACmdAction == tecmd_insert || ACmdAction == tecmd_update) {
    record->SetValue(1, AProjectParams.PrjName());
    record->SetValue(2, AProjectParams.PrjAlias());
    record->SetValue(3, QStringLiteral("P"));
    record->SetValue(4, QString::number(AProjectParams.PrjOptions()));
    record->SetValue(5, AProjectParams.PrjAuthor());
    record->SetValueDate(6, AProjectParams.PrjCreateDate());
    record->SetValue(PrjPathField, DatabaseName());
    const qint32 guidField = fields.FindFieldIndex(QStringLiteral("VORLIXGUID"));
    if (guidField >= 0) record->SetValue(guidField, AProjectParams.PrjGUID());
    const TVClass_StringList& enhanced = *AProjectParams.EnhancedProjectParams();
    qint32 next = 0;
    for (qint32 f = PrjPathField + 1; f < fields.Count() && next < enhanced.Count(); ++f)
      if (f != guidField) record->SetValue(f, enhanced.GetString(next++));
  }
  try {
    db.IDCMD_RecordActionExecute(ACmdAction, record, PrMgrTable, QStringLiteral("PRJ_ID"), fields,
                                 -1, false);
  } catch (...) {
    if (ACmdAction != tecmd_insert) throw;
    ReRaiseWithMessageRes(std::current_exception(), 2, 2685, {db.VDO_GetSchemaTabName(PrMgrTable)},
                          TVorlixErrorCategorie::EC_VDO_Error);
  }
}

QString TVClass_Database::PRJMAN_GeneratePrjID(double ANow) {
  // 1 January 2005 in days since 30 December 1899.
  constexpr double Base = 38353.0;
  const double seconds = std::floor((ANow - Base) * 86400.0 + 1e-6);
  QString id;
  if (!std::isfinite(seconds) || seconds < 0 || seconds > 9.0e15) {
    id = QStringLiteral("030164");
  } else {
    static const char Digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXY";
    auto s = static_cast<qint64>(seconds);
    do {
      id += QLatin1Char(Digits[s % 35]);
      s /= 35;
    } while (s != 0);
  }
  return id.left(6).leftJustified(6, u'0');
}

QString TVClass_Database::PRJMAN_GeneratePrjID() const {
  return PRJMAN_GeneratePrjID(NowDateTime());
}

bool TVClass_Database::PRJMAN_PrjIdExists(const QString& APrjID) {
  return OpenVDODatabase().GetRecordCount(PrMgrTable, QStringLiteral("PRJ_ID"),
                                          "PRJ_ID = " + SQLTextLiteral(APrjID)) > 0;
}

void TVClass_Database::PRJMAN_PrjIdExist(const QString& APrjID) {
  try {
    if (PRJMAN_PrjIdExists(APrjID)) throw EVorlixError::CreateResFmt(1986, {APrjID});
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 1987, {PrMgrTable},
                          TVorlixErrorCategorie::EC_VDO_Error);
  }
}

QString TVClass_Database::PRJMAN_GetVOMNodeText(const TVClass_ProjectParams& AProjectParams) const {
  const QString definition = PRJMAN_GetVisDef();
  if (definition.isEmpty()) {
    switch (PRJMAN_GetCaption()) {
    case 0: return AProjectParams.PrjID();
    case 2: return AProjectParams.PrjAlias();
    case 5: return AProjectParams.PrjAuthor();
    case 6: return FormatDateDMY(AProjectParams.PrjCreateDate());
    default: return AProjectParams.PrjName();
    }
  }
  QString text = definition;
  text.replace(LoadResText(2050), AProjectParams.PrjID());
  text.replace(LoadResText(2052), AProjectParams.PrjAlias());
  text.replace(LoadResText(2051), AProjectParams.PrjName());
  text.replace(LoadResText(2053), FormatDateDMY(AProjectParams.PrjCreateDate()));
  text.replace(LoadResText(2810), AProjectParams.PrjAuthor());
  const TVClass_StringList& enhanced = *AProjectParams.EnhancedProjectParams();
  for (qint32 i = 1; i <= 10; ++i)
    text.replace("ExtInfo" + QString::number(i),
                 i <= enhanced.Count() ? enhanced.GetString(i - 1) : QString());
  return text;
}
