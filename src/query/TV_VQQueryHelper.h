// The query helper: what the query executors (object tree, frames, map
// layers) share about the schema as queries see it. It resolves the table
// names a single query may use into table structures, finds field
// definitions, builds the table list of a FROM clause and reads the result
// structure of a query's own SQL text.
#pragma once

#include "core/TV_OBJ.h"
#include "query/TV_VQObjectQuery.h"
#include "query/TV_VQQuery.h"
#include "schema/TV_SchemaTypes.h"

#include <memory>
#include <QString>
#include <QStringList>

class TVClass_Database;
class TVClass_FieldDef;
class TVClass_MeasurementDescription;
class TVClass_ObjectTypeDefinitions;
class TVClass_TableStructure;
class TVClass_TableStructures;

class TVClass_VQQueryHelper : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQQueryHelper, TV_Vorlix)
public:
  ~TVClass_VQQueryHelper() override;

  // The schema the names are resolved against; the program's own set unless
  // another is given (neither is owned).
  TVClass_ObjectTypeDefinitions* Definitions() const;
  void SetDefinitions(TVClass_ObjectTypeDefinitions* AValue) { FDefinitions = AValue; }
  TVClass_MeasurementDescription* MesDescription() const;
  void SetMesDescription(TVClass_MeasurementDescription* AValue) { FMesDescription = AValue; }

  // A copy of the structure of ATableName into ATableStructure. A foreign
  // table is taken only when its name is a plain identifier that the
  // database lists, so a stored name never reaches SQL unchecked.
  bool ResolveTableStructure(TVClass_Database* ADataBase, const QString& ATableName,
                             TVQ_DetectTableStructureOptions AOptions, QString& ADisplayName,
                             QString& ADatTypeDesc, TVClass_TableStructure* ATableStructure);
  bool ResolveTableStructure(TVClass_Database* ADataBase, const QString& ATableName,
                             TVQ_DetectTableStructureOptions AOptions, QString& ADatTypeDesc,
                             TVClass_TableStructure* ATableStructure);
  // ATabField is TABLE.FIELD.
  bool FieldDefNeeded(TVClass_Database* ADataBase, const QString& ATabField,
                      TVQ_DetectTableStructureOptions AOptions, TVClass_FieldDef* ADataField);
  bool FieldDefNeeded(TVClass_Database* ADataBase, const TVClass_VQSingleQuery* ASingleQuery,
                      const QString& ATabField, TVClass_FieldDef* ADataField,
                      bool& AFieldFunctionDetected);
  bool FieldDefNeeded(TVClass_Database* ADataBase, const TVClass_VQSingleQuery* ASingleQuery,
                      const QString& ATabField, TVClass_FieldDef* ADataField);
  TVorlixFieldType GetParamFieldType(TVClass_Database* ADataBase,
                                     const TVClass_VQSingleQuery* ASingleQuery,
                                     const QString& ATabField);
  bool FindQueryFieldDef(TVClass_Database* ADataBase, const QString& AFieldName,
                         const TVClass_VQTables* ATables, TVQ_DetectTableStructureOptions AOptions,
                         QString& ATableName, QString& ADatTypeDesc, TVClass_FieldDef* ADataField);
  // The SQL of a template query; empty unless the query lies in a stored
  // query. AParams receives the bound values of the conditions' ":Pn".
  QString GetUserTemplateSQL(TVClass_Database* ADataBase, TVClass_VQSingleQuery* ASingleQuery,
                             TVQ_QueryDestNodeLevel ADestNodeLevel,
                             TVQ_QueryBuildSQLOptions AOptions, TSQLGisParams* ASQLParamList,
                             QStringList* AVorlixFieldNames, QVariantList* AParams = nullptr);
  QString GetTemplateSelectList(TVClass_Database* ADataBase,
                                const TVClass_VQSingleQuery* ASingleQuery,
                                TVQ_QueryDestNodeLevel ADestNodeLevel,
                                TVQ_QueryResultType AResultType, QStringList& AList,
                                TVQ_QueryBuildSQLOptions AOptions) const;
  // The tables of a join query whose key columns the select uses.
  void GetQueryTables(const TVClass_VQSingleQuery* ASingleQuery, TVQ_QueryResultType AResultType,
                      QStringList& AList) const;
  // "<physical name> <alias>" for every alias, joined with ", ".
  QString GetFromTableList(TVClass_Database* ADataBase, const QStringList& AAliases) const;
  // The typed portal placeholders (%NUMERIC, %STRING, %DATE, %DATETIME +
  // "PARAM" + 1..9) replaced by fixed dummy values, for reading a structure.
  static QString FillPortalParamDummies(TVClass_Database* ADataBase, const QString& ASQL);
  // The result structure of the query's own SQL, read without rows in a
  // read-only transaction; false without a database.
  bool GetUserSQLStructure(TVClass_Database* ADataBase, const TVClass_VQSingleQuery* ASingleQuery,
                           TVClass_TableStructure* ATableStructure);
  void ClearExternalTableStrucs();
  TVClass_TableStructures* ExternalTableStrucs() const { return FExternalTableStrucs.get(); }

protected:
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;

private:
  TVClass_TableStructure* ExternalStructure(const QString& AName) const;
  TVClass_TableStructure* AddExternalStructure(const QString& AName);
  bool ResolveLongName(TVClass_Database* ADataBase, const QString& AName,
                       TVQ_DetectTableStructureOptions AOptions, QString& ADisplayName,
                       QString& ADatTypeDesc, TVClass_TableStructure* ATableStructure);

  std::unique_ptr<TVClass_TableStructures> FExternalTableStrucs;
  TVClass_ObjectTypeDefinitions* FDefinitions = nullptr;
  TVClass_MeasurementDescription* FMesDescription = nullptr;
};
