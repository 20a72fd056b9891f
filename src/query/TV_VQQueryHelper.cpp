#include "query/TV_VQQueryHelper.h"

#include "core/VorlixLocalizeStrings.h"
#include "data/records/TV_Table.h"
#include "database/TV_Database.h"
#include "database/VDO_BASE.h"
#include "measure/TV_MeasurementDataType.h"
#include "measure/TV_MeasurementDescription.h"
#include "query/TV_VQReadOnly.h"
#include "query/TV_VQResult.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/Ext_Str_Text.h"

#include <QRegularExpression>

VORLIX_IMPLEMENT_CLASS(TVClass_VQQueryHelper, TV_Vorlix, {})

namespace {

const QString KPrefix = QStringLiteral("VORLIX");

void SetStructureName(TVClass_TableStructure* AStructure, const QString& AName) {
  TVClass_TableDescription* description = AStructure->GetDescription();
  description->SetTab_Name(AName);
  if (TVClass_LocalizeStrings* names = description->GetDisplayName_LocalizeStrings())
    names->SetUIString(AName);
}

}  // namespace

TVClass_VQQueryHelper::~TVClass_VQQueryHelper() = default;

void TVClass_VQQueryHelper::CreateRuntimeFields() {
  TV_Vorlix::CreateRuntimeFields();
  FExternalTableStrucs = TV_Vorlix::CreateRoot<TVClass_TableStructures>();
}

void TVClass_VQQueryHelper::FreeRuntimeFields() {
  FExternalTableStrucs.reset();
  TV_Vorlix::FreeRuntimeFields();
}

void TVClass_VQQueryHelper::ClearExternalTableStrucs() {
  if (FExternalTableStrucs) FExternalTableStrucs->Clear();
}

TVClass_ObjectTypeDefinitions* TVClass_VQQueryHelper::Definitions() const {
  return FDefinitions ? FDefinitions : SystemObjectTypeDefinitions();
}

TVClass_MeasurementDescription* TVClass_VQQueryHelper::MesDescription() const {
  return FMesDescription ? FMesDescription : SystemMeasurementDescription();
}

TVClass_TableStructure* TVClass_VQQueryHelper::ExternalStructure(const QString& AName) const {
  return FExternalTableStrucs ? FExternalTableStrucs->TableStructureByName(AName) : nullptr;
}

TVClass_TableStructure* TVClass_VQQueryHelper::AddExternalStructure(const QString& AName) {
  if (!FExternalTableStrucs) FExternalTableStrucs = TV_Vorlix::CreateRoot<TVClass_TableStructures>();
  auto* structure = FExternalTableStrucs->AddClassToCollection<TVClass_TableStructure>();
  SetStructureName(structure, AName);
  return structure;
}

bool TVClass_VQQueryHelper::ResolveTableStructure(TVClass_Database* ADataBase,
                                                  const QString& ATableName,
                                                  TVQ_DetectTableStructureOptions AOptions,
                                                  QString& ADisplayName, QString& ADatTypeDesc,
                                                  TVClass_TableStructure* ATableStructure) {
  ADisplayName.clear();
  ADatTypeDesc.clear();
  TVClass_ObjectTypeDefinitions* definitions = Definitions();
  if (!ADataBase || !definitions || !MesDescription() || !ATableStructure) return false;
  const QString name = ATableName.toUpper();
  if (!(AOptions & dtsopt_LongTableNames))
    return definitions->FindVorlixLOCTab(name, ATableStructure) ||
           definitions->FindVorlixVLQTab(name, ATableStructure);
  return ResolveLongName(ADataBase, name, AOptions, ADisplayName, ADatTypeDesc, ATableStructure);
}

bool TVClass_VQQueryHelper::ResolveTableStructure(TVClass_Database* ADataBase,
                                                  const QString& ATableName,
                                                  TVQ_DetectTableStructureOptions AOptions,
                                                  QString& ADatTypeDesc,
                                                  TVClass_TableStructure* ATableStructure) {
  QString displayName;
  return ResolveTableStructure(ADataBase, ATableName, AOptions, displayName, ADatTypeDesc,
                               ATableStructure);
}

bool TVClass_VQQueryHelper::ResolveLongName(TVClass_Database* ADataBase, const QString& AName,
                                            TVQ_DetectTableStructureOptions AOptions,
                                            QString& ADisplayName, QString& ADatTypeDesc,
                                            TVClass_TableStructure* ATableStructure) {
  TVClass_ObjectTypeDefinitions* definitions = Definitions();
  auto rest = [&](const char* APool, QString& ARest) {
    const QString prefix = KPrefix + QLatin1String(APool);
    if (!AName.startsWith(prefix)) return false;
    ARest = AName.mid(prefix.size());
    return true;
  };
  QString r;
  if (rest("_LOC_", r) && definitions->FindVorlixLOCTab(r, ATableStructure)) return true;
  if (rest("_HIS_", r) && definitions->FindVorlixHISTab(r, ATableStructure)) return true;
  if (rest("_VLQ_", r) && definitions->FindVorlixVLQTab(r, ATableStructure)) return true;
  if (rest("_ADC_", r) && definitions->FindVorlixADCTab(r, ATableStructure)) return true;
  if (rest("_MES_", r)) {
    if (r == QLatin1String("MESREG")) {
      if (const TVClass_TableStructure* mesreg = SystemTableStructure(QStringLiteral("MESREG"))) {
        ATableStructure->AssignClass(mesreg);
        if (const TVClass_TableStructure* ext = SystemTableStructure(QStringLiteral("MESREGEXT"))) {
          const TVClass_FieldDefs* extFields = ext->GetFieldDefs();
          for (qint32 i = 0; i < extFields->Count(); ++i)
            ATableStructure->GetFieldDefs()
                ->AddClassToCollection<TVClass_FieldDef>()
                ->AssignClass(extFields->Field(i));
        }
        return true;
      }
    } else if (r.size() == 8) {
      const QString datType = r.left(3).toUpper();
      const QString table = r.mid(3).toUpper();
      if (r.endsWith(QLatin1String("TAB01"))) {
        if (const TVClass_MeasurementDataType* type =
                MesDescription()->DATATYPE_COMPLEX_FindDataType(datType)) {
          ADatTypeDesc = datType;
          TVClass_TableStructure* cached = ExternalStructure(AName);
          if (!cached) {
            cached = AddExternalStructure(AName);
            type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(cached->GetFieldDefs(),
                                                        dtfltp_DatabaseTable);
          }
          ADisplayName = type->GetDisplayNameCLDefault();
          ATableStructure->AssignClass(cached);
          return true;
        }
      } else if (table == QLatin1String("VAL01") || table == QLatin1String("TXT01") ||
                 table == QLatin1String("DAT01")) {
        if (MesDescription()->DATATYPE_COMPLEX_FindDataType(datType)) {
          ADatTypeDesc = datType;
          const TVClass_TableStructure* system =
              SystemTableStructure(QStringLiteral("LDM") + table.left(3));
          if (system) {
            ATableStructure->AssignClass(system);
            return true;
          }
        }
        ADatTypeDesc.clear();
      }
    }
  }
  if (rest("_SYS_", r)) {
    if (const TVClass_TableStructure* system = SystemTableStructure(r)) {
      ATableStructure->AssignClass(system);
      return true;
    }
  }
  if (AOptions & dtsopt_DetectVorlixTablesOnly) return false;
  // A foreign table: only a plain name that the database itself lists.
  TVDOBASDatabase* vdo = ADataBase->VDODatabase();
  TVClass_TableStructure* cached = ExternalStructure(AName);
  if (!cached) {
    if (!vdo || !TVDODatabase::IsValidIdentifier(AName) || !vdo->VDO_TableExists(AName))
      return false;
    auto fields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
    vdo->CreateTabStructureFromTable(
        AName, *fields,
        (AOptions & dtsopt_DetectExternalTimeStampFields) ? RTCOO(rtcoo_DetectDateTimeFields) : 0);
    cached = AddExternalStructure(AName);
    cached->GetFieldDefs()->AssignClass(fields.get());
  }
  ADisplayName = AName;
  ATableStructure->AssignClass(cached);
  return true;
}

bool TVClass_VQQueryHelper::FieldDefNeeded(TVClass_Database* ADataBase, const QString& ATabField,
                                           TVQ_DetectTableStructureOptions AOptions,
                                           TVClass_FieldDef* ADataField) {
  const qsizetype dot = ATabField.indexOf(u'.');
  if (dot < 0) return false;
  auto structure = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
  QString datType;
  if (!ResolveTableStructure(ADataBase, ATabField.left(dot), AOptions, datType, structure.get()))
    return false;
  const TVClass_FieldDef* found = structure->GetFieldDefs()->FindFieldDef(ATabField.mid(dot + 1));
  if (!found) return false;
  if (ADataField) ADataField->AssignClass(found);
  return true;
}

bool TVClass_VQQueryHelper::FieldDefNeeded(TVClass_Database* ADataBase,
                                           const TVClass_VQSingleQuery* ASingleQuery,
                                           const QString& ATabField, TVClass_FieldDef* ADataField,
                                           bool& AFieldFunctionDetected) {
  const QString field = ASingleQuery->CheckFieldFunction(ATabField, AFieldFunctionDetected);
  return FieldDefNeeded(ADataBase, field, ASingleQuery->DetectTableStructureOptions(), ADataField);
}

bool TVClass_VQQueryHelper::FieldDefNeeded(TVClass_Database* ADataBase,
                                           const TVClass_VQSingleQuery* ASingleQuery,
                                           const QString& ATabField,
                                           TVClass_FieldDef* ADataField) {
  bool functionDetected = false;
  return FieldDefNeeded(ADataBase, ASingleQuery, ATabField, ADataField, functionDetected);
}

TVorlixFieldType TVClass_VQQueryHelper::GetParamFieldType(TVClass_Database* ADataBase,
                                                          const TVClass_VQSingleQuery* ASingleQuery,
                                                          const QString& ATabField) {
  auto field = TV_Vorlix::CreateRoot<TVClass_FieldDef>();
  bool functionDetected = false;
  if (!FieldDefNeeded(ADataBase, ASingleQuery, ATabField, field.get(), functionDetected) ||
      functionDetected)
    return vorlft_Text;
  return field->GetFieldTypeType();
}

bool TVClass_VQQueryHelper::FindQueryFieldDef(TVClass_Database* ADataBase,
                                              const QString& AFieldName,
                                              const TVClass_VQTables* ATables,
                                              TVQ_DetectTableStructureOptions AOptions,
                                              QString& ATableName, QString& ADatTypeDesc,
                                              TVClass_FieldDef* ADataField) {
  if (!ATables) return false;
  const qsizetype dot = AFieldName.indexOf(u'.');
  for (qint32 i = 0; i < ATables->Count(); ++i) {
    ATableName = ATables->TableAt(i)->TableName();
    auto structure = TV_Vorlix::CreateRoot<TVClass_TableStructure>();
    if (!ResolveTableStructure(ADataBase, ATableName, AOptions, ADatTypeDesc, structure.get()))
      continue;
    QString field = AFieldName;
    if (dot >= 0) {
      if (!SameTextAscii(AFieldName.left(dot), ATableName)) continue;
      field = AFieldName.mid(dot + 1);
    }
    const TVClass_FieldDef* found = structure->GetFieldDefs()->FindFieldDef(field);
    if (!found) continue;
    if (ADataField) ADataField->AssignClass(found);
    return true;
  }
  return false;
}

QString TVClass_VQQueryHelper::GetFromTableList(TVClass_Database* ADataBase,
                                                const QStringList& AAliases) const {
  QStringList entries;
  TVDOBASDatabase* vdo = ADataBase ? ADataBase->VDODatabase() : nullptr;
  for (const QString& alias : AAliases) {
    // Aliases come from stored queries and become SQL names.
    TVDODatabase::CheckIdentifier(alias);
    QString pool;
    QString table;
    TVClass_ObjectTypeDefinitions::GetPoolAndTabVar(alias, pool, table);
    const QString physical = vdo ? vdo->VDO_GetSchemaPrefixTabName(pool + table)
                                 : TVDODatabase::VDO_GetPrefixTabName(pool + table);
    entries << physical + u' ' + alias;
  }
  return entries.join(QStringLiteral(", "));
}

QString TVClass_VQQueryHelper::FillPortalParamDummies(TVClass_Database* ADataBase,
                                                      const QString& ASQL) {
  struct TPlaceholder {
    const char* Prefix;
    TVorlixFieldType Type;
  };
  static const TPlaceholder placeholders[] = {{"%NUMERIC", vorlft_Double},
                                              {"%STRING", vorlft_Text},
                                              {"%DATE", vorlft_Date},
                                              {"%DATETIME", vorlft_TimeStamp}};
  QString result = ASQL;
  TVDOBASDatabase* vdo = ADataBase ? ADataBase->VDODatabase() : nullptr;
  for (qint32 n = 1; n <= 9; ++n) {
    for (const TPlaceholder& placeholder : placeholders) {
      // "%DATE" + "PARAM" never matches inside "%DATETIMEPARAM", so the
      // prefixes cannot take each other's placeholders.
      const QString token =
          QLatin1String(placeholder.Prefix) + QStringLiteral("PARAM") + QString::number(n);
      // A number 1 must not take the first digit of "PARAM10".
      const QRegularExpression pattern(QRegularExpression::escape(token) + QStringLiteral("(?!\\d)"),
                                       QRegularExpression::CaseInsensitiveOption);
      if (!result.contains(pattern)) continue;
      QString dummy;
      switch (placeholder.Type) {
      case vorlft_Double: dummy = QStringLiteral("0"); break;
      case vorlft_Text: dummy = QStringLiteral("x"); break;
      default: dummy = QStringLiteral("01.01.2000"); break;
      }
      QString literal = dummy;
      if (vdo) {
        QString condition;
        QVariantList binds;
        vdo->VDO_FormatPortalParameter(dummy, placeholder.Type, condition, binds);
        // Text stays a literal: the statement is read for its structure only.
        literal = binds.isEmpty() ? condition : QStringLiteral("'x'");
      } else if (placeholder.Type == vorlft_Text) {
        literal = QStringLiteral("'x'");
      }
      result.replace(pattern, literal);
      break;
    }
  }
  return result;
}

bool TVClass_VQQueryHelper::GetUserSQLStructure(TVClass_Database* ADataBase,
                                                const TVClass_VQSingleQuery* ASingleQuery,
                                                TVClass_TableStructure* ATableStructure) {
  QString sql = ASingleQuery->CheckAlternateSQL();
  sql.replace(QStringLiteral("$INVID$"), QString(), Qt::CaseInsensitive);
  sql.replace(QStringLiteral("$PRJID$"), QString(), Qt::CaseInsensitive);
  sql.replace(QStringLiteral("$LOCID$"), QStringLiteral("0"), Qt::CaseInsensitive);
  sql = FillPortalParamDummies(ADataBase, sql);
  TVDOBASDatabase* vdo = ADataBase ? ADataBase->VDODatabase() : nullptr;
  if (ASingleQuery->Tables())
    sql = ASingleQuery->Tables()->AddDBOwnerNames(vdo ? vdo->DBOwner() : QString(), sql);
  if (const TVClass_TableStructure* cached = ExternalStructure(sql)) {
    ATableStructure->AssignClass(cached);
    return true;
  }
  if (!vdo) return false;
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  // A user's statement runs read-only: a write in it fails and changes nothing.
  VQ_RunReadOnly(*vdo, sql, [&] {
    vdo->ReadTableContent(sql, *table,
                          RTCOO(rtcoo_ExpandStructure) | RTCOO(rtcoo_GetStructureOnly));
  });
  TVClass_FieldDefs* fields = table->GetFieldDefs();
  for (qint32 i = 0; i < fields->Count(); ++i) {
    TVClass_FieldDef* field = fields->Field(i);
    field->SetField_Name(QString(field->Field_Name()).replace(u'.', u':'));
  }
  TVClass_TableStructure* cached = AddExternalStructure(sql);
  cached->GetFieldDefs()->AssignClass(fields);
  ATableStructure->AssignClass(cached);
  return true;
}

void TVClass_VQQueryHelper::GetQueryTables(const TVClass_VQSingleQuery* ASingleQuery,
                                           TVQ_QueryResultType AResultType,
                                           QStringList& AList) const {
  AList.clear();
  QStringList names;
  if (ASingleQuery->Tables()) ASingleQuery->Tables()->GetTableNames(names);
  auto used = [&](const QString& ATable) {
    return (ASingleQuery->Where() && ASingleQuery->Where()->HasTable(ATable)) ||
           (ASingleQuery->Visuals() && ASingleQuery->Visuals()->HasTable(ATable));
  };
  if (ASingleQuery->QueryType() == vqsqt_UserJoin) {
    for (const QString& name : names) {
      if (used(name) || (ASingleQuery->Orders() && ASingleQuery->Orders()->HasTable(name)) ||
          (ASingleQuery->ResultFields() && ASingleQuery->ResultFields()->HasTable(name)))
        AList << name;
    }
    if (AList.isEmpty() && !names.isEmpty()) AList << names.first();
  } else {
    AList = names;
    if (AResultType == vqqrt_loc && AList.size() > 1 && !used(QStringLiteral("LOCREG")))
      AList.removeFirst();
  }
  if (AResultType != vqqrt_mes) return;
  const TVClass_ObjectTypeDefinitions* definitions = Definitions();
  for (qint32 i = 0; i < AList.size(); ++i) {
    const QString& name = AList.at(i);
    bool carriesINVID = SameTextAscii(name, QStringLiteral("LOCREG")) ||
                        SameTextAscii(name, QStringLiteral("FILREG")) ||
                        SameTextAscii(name, QStringLiteral("PRBREG"));
    if (!carriesINVID && definitions) {
      if (const TVClass_TableStructure* core = definitions->FindDefinitionsCoreStructure(name)) {
        const quint16 type = core->GetDescription()->Tab_Type();
        carriesINVID = type == 6 || type == 8 || type == 9;
      }
    }
    if (carriesINVID) {
      AList.swapItemsAt(0, i);
      return;
    }
  }
  throw EVorlixError::CreateRes(2414);
}

QString TVClass_VQQueryHelper::GetTemplateSelectList(TVClass_Database* ADataBase,
                                                     const TVClass_VQSingleQuery* ASingleQuery,
                                                     TVQ_QueryDestNodeLevel ADestNodeLevel,
                                                     TVQ_QueryResultType AResultType,
                                                     QStringList& AList,
                                                     TVQ_QueryBuildSQLOptions AOptions) const {
  AList.clear();
  switch (ASingleQuery->QueryType()) {
  case vqsqt_UserSQL: break;
  case vqsqt_UserTemplate: {
    const TVClass_VQTemplateDestFields* dest = ASingleQuery->TemplateDef()->TemplateDestFields();
    if (AOptions & qbusqlo_GIS) {
      AList << dest->DestOIDField() << dest->DestXCOORDField() << dest->DestYCOORDField()
            << dest->DestEPSGField();
      if (!dest->DestWKTField().isEmpty()) AList << dest->DestWKTField();
      if (dest->DestINVIDField() != dest->DestOIDField()) AList << dest->DestINVIDField();
      ASingleQuery->ResultFields()->AddToSelectList(AList);
      break;
    }
    if (AResultType == vqqrt_mes) {
      AList << dest->DestINVIDField();
    } else {
      if (ADestNodeLevel == vqqnl_database) AList << dest->DestPRJIDField();
      AList << dest->DestLOCIDField();
    }
    ASingleQuery->GetVisualSelectList(AList);
    // A DISTINCT select can sort only by columns it selects.
    if (ASingleQuery->TemplateDef()->VOMDistinct()) ASingleQuery->Orders()->AddToSelectList(true, AList);
    break;
  }
  case vqsqt_DefaultJoin:
  case vqsqt_UserJoin: {
    if (!ADataBase) break;
    QStringList tables;
    GetQueryTables(ASingleQuery, AResultType, tables);
    if (tables.isEmpty()) break;
    const QString first = tables.first();
    if (AResultType == vqqrt_mes) {
      AList << first + QStringLiteral(".INVID");
    } else {
      if (ADestNodeLevel == vqqnl_database) AList << first + QStringLiteral(".PRJ_ID");
      AList << first + QStringLiteral(".LOCID");
    }
    ASingleQuery->GetVisualSelectList(AList);
    break;
  }
  }
  AList.removeAll(QString());
  return AList.join(QStringLiteral(", "));
}

QString TVClass_VQQueryHelper::GetUserTemplateSQL(
    TVClass_Database* ADataBase, TVClass_VQSingleQuery* ASingleQuery,
    TVQ_QueryDestNodeLevel ADestNodeLevel, TVQ_QueryBuildSQLOptions AOptions,
    TSQLGisParams* ASQLParamList, QStringList* AVorlixFieldNames, QVariantList* AParams) {
  const auto* parent = ASingleQuery->GetParentClass<TVClass_VQQuery>();
  if (!parent) return {};
  const bool distinct = !(AOptions & qbusqlo_NoDistinct);
  QString sql = QStringLiteral("SELECT ");
  if (ASingleQuery->TemplateDef()->VOMDistinct() && distinct) sql += QStringLiteral("DISTINCT ");
  QStringList columns;
  const QString selectList = GetTemplateSelectList(ADataBase, ASingleQuery, ADestNodeLevel,
                                                   parent->QueryResultType(), columns, AOptions);
  if (AVorlixFieldNames) *AVorlixFieldNames << columns;
  const QString from = ASingleQuery->TemplateDef()->TemplateJoin()->From();
  sql += selectList + QStringLiteral(" FROM ") + from;
  if (parent->QueryType() == vqvqt_SysExecute && parent->QueryConfig())
    ASingleQuery->ParentNodeType = parent->QueryConfig()->ConfigSysExecute()->ParentNodeType();
  else
    ASingleQuery->ParentNodeType =
        ADestNodeLevel == vqqnl_project ? vqqn_ProjectQueries : vqqn_DatabaseQueries;
  QString where = ASingleQuery->GetUserTemplateObjIDWhere(
      ASingleQuery->ParentNodeType, parent->TemplateObjID, (AOptions & qbusqlo_Preview) != 0);
  where = ASingleQuery->AppendWhere(where, AOptions, AParams);
  if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
  if (ASQLParamList) {
    const TVClass_VQTemplateDestFields* dest = ASingleQuery->TemplateDef()->TemplateDestFields();
    const QString owner =
        ADataBase && ADataBase->VDODatabase() ? ADataBase->VDODatabase()->DBOwner() : QString();
    auto owned = [&](const QString& AText) {
      return ASingleQuery->Tables()->AddDBOwnerNames(owner, AText);
    };
    ASQLParamList->Select = owned((distinct ? QStringLiteral("DISTINCT ") : QString()) + selectList);
    ASQLParamList->From = owned(from);
    ASQLParamList->Where = owned(where);
    ASQLParamList->XField = owned(dest->DestXCOORDField());
    ASQLParamList->YField = owned(dest->DestYCOORDField());
    ASQLParamList->INVIDField = owned(dest->DestOIDField());
  }
  const QString orderBy = ASingleQuery->GetVisualAndOrderOrderBy(true);
  if (!orderBy.isEmpty()) sql += QStringLiteral("  ORDER BY ") + orderBy;
  return sql;
}
