// The projects of a database: creating a project row, opening a project
// into the cache of open projects with its stored queries and its object
// registry, the objects of a project, and the workflow-management data of a
// project.
#include "database/TV_Database.h"

#include "config/VorlixConfig.h"
#include "core/VorlixStringList.h"
#include "data/access/TV_ObjectRegistry.h"
#include "data/access/TV_ProjectParams.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "schema/TV_FieldDefs.h"
#include "database/TV_DatabaseProject.h"
#include "database/TV_PrjDefItems.h"
#include "database/VDO_BASE.h"
#include "util/VorlixError.h"

void TVClass_Database::PROJECT_Close(TVClass_DatabaseProject* DatabaseProject) {
  if (DatabaseProject) GetDatabaseProjectsCache()->FreeCollectionItem(DatabaseProject);
}

void TVClass_Database::PROJECT_Create(TVClass_ProjectParams* ProjectParams) {
  try {
    if (INFO_IsEmptyDatabase()) STRUCTURE_PrepareDatabase();
    if (ProjectParams->PrjID().isEmpty()) ProjectParams->SetPrjID(PRJMAN_GeneratePrjID());
    PRJMAN_PrjIdExist(ProjectParams->PrjID());
    PRJMAN_HandleProjectParams(tecmd_insert, *ProjectParams);
    GetProjectList()->AddClassCopyToCollection(ProjectParams);
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 1990,
                          {ProjectParams->PrjID(), ProjectParams->PrjName()});
  }
}

void TVClass_Database::PROJECT_Open(TVClass_DatabaseProject* Project) {
  // Databases with database-wide object numbers have virtual projects only.
  if (FVDODatabase->UniqueLocationID() || !Project) return;
  const QString projectID = Project->GetProjectID();
  try {
    // A database without system tables has neither stored queries nor objects.
    if (!INFO_IsEmptyDatabase()) {
      QUERY_LoadInfo(projectID, QString(), Project->ProjectQueries());
      if (!FObjectRegistry->HasProject(projectID)) OBJECT_LoadProjectRegistry(projectID);
    }
    if (FVDODatabase->ProjectCreateProcHOQA_WFM()) {
      try {
        PROJECT_GetHOQA_WFM_Info(Project->GetProjectParams());
      } catch (...) {
        // The project opens without its workflow data.
      }
    }
  } catch (const EVorlixError& E) {
    const quint16 text = E.VDError() == 1881 ? 1996 : 1995;
    ReRaiseWithMessageRes(std::current_exception(), 2, text, {projectID, Project->GetProjectName()});
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 1995,
                          {projectID, Project->GetProjectName()});
  }
}

TVClass_DatabaseProject* TVClass_Database::PROJECT_Needed(const QString& ProjectID) {
  auto params = TV_Vorlix::CreateRoot<TVClass_ProjectParams>();
  if (const TVClass_ProjectParams* listed = GetProjectList()->FindProjectParams(ProjectID))
    params->AssignClass(listed);
  params->SetPrjID(ProjectID);
  return PROJECT_Needed(params.get());
}

void TVClass_Database::PROJECT_GetLocationList(const QString& AProjectID,
                                               TVClass_Table* ALocationList) {
  if (!ALocationList) return;
  FVDODatabase->ReadUnstructuredTableData(
      QStringLiteral("VORLIX_LOC_LOCREG"), QStringLiteral("LOCID,LOCTYPE,LONGNAME"),
      TVDOBASDatabase::SQL_GetProjectIDCondition(AProjectID), QStringLiteral("LOCID"), false,
      *ALocationList, RTCOO(rtcoo_ExpandStructure));
}

QString TVClass_Database::PROJECT_HOQA_WFM_Statement(const QString& AProcedure,
                                                     const QString& AAlias) {
  // The procedure name comes from the settings and becomes statement text.
  TVDODatabase::CheckIdentifier(AProcedure);
  // The alias is a text literal, which the access layer sends as a bound value.
  return "exec " + AProcedure + u' ' + TVDOBASDatabase::SQL_TextLiteral(AAlias);
}

void TVClass_Database::PROJECT_GetHOQA_WFM_Info(TVClass_ProjectParams* ProjectParams) {
  TVClass_StringList* enhanced = ProjectParams->EnhancedProjectParams();
  enhanced->FreeAll();
  const QString alias = ProjectParams->PrjAlias();
  try {
    const TVClass_VorlixConfigSpecialFunctions* special =
        VorlixConfig() ? VorlixConfig()->ConfigSpecialFunctions() : nullptr;
    const QString connection = special ? special->FHOQA_WFM_FireDACConnection : QString();
    const QString procedure = special ? special->FHOQA_WFM_Procedure : QString();
    const QString sql = PROJECT_HOQA_WFM_Statement(procedure, alias);
    TVDOBASDatabase workflow(FDC_DataBase, QStringLiteral("VORLIX_WFMDB"));
    workflow.DatabaseSettings()->SetConnectionString(connection);
    workflow.VDO_InitProviderSettings();
    workflow.VDO_OpenConfigDataBase(true);
    auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
    workflow.ReadUnstructuredTableData(sql, *table, RTCOO(rtcoo_ExpandStructure));
    workflow.VDO_CloseDataBase();
    if (table->GetRecordCount() == 0) throw EVorlixError::CreateResFmt(4138, {alias});
    const TVClass_Record* first = table->GetRecord(0);
    QStringList values;
    for (qint32 i = 1; i < table->GetFieldDefs()->Count(); ++i) {
      QString value = first->GetValue(i);
      while (value.endsWith(u' ')) value.chop(1);
      values << value;
    }
    enhanced->SetItems(values);
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 4137, {alias});
  }
}
