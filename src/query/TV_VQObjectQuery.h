// The stored object query: what kind of objects it finds, its single queries
// whose results are combined, the objects found, pre-selections, favoured
// layouts and user restrictions. A group query keeps a fixed object list.
#pragma once

#include "core/TV_OBJ.h"
#include "query/TV_VQQuery.h"
#include "query/TV_VQQueryList.h"
#include "query/TV_VQResult.h"

#include <memory>
#include <QString>
#include <QStringList>
#include <vector>

class TVClass_MeasurementDescription;
class TVClass_ObjectTypeDefinitions;
class TVClass_PreSelections;
class TVClass_UserRestrictions;

enum TVQ_QueryType : quint8 {
  vqvqt_AllObjects = 0,
  vqvqt_LocTypes = 1,
  vqvqt_User = 2,
  vqvqt_InvTypes = 3,
  vqvqt_UserSys = 4,
  vqvqt_ExtObj = 5,
  vqvqt_SysExecute = 6,
  vqvqt_SysTemplate = 7,
  vqvqt_VirtualProjekt = 8,
  vqvqt_AllObjectsReplace = 9,
};
enum TVQ_QueryExecuteType : quint8 { vqqet_sqlselect = 0, vqqet_group = 1 };
enum TVQ_QueryDestNodeLevel : quint8 { vqqnl_database = 0, vqqnl_project = 1 };

class TVClass_VQQuery : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_VQQuery, TV_Vorlix)
public:
  ~TVClass_VQQuery() override;

  QString QueryName() const { return PV<TV_PropertyString>(1); }
  void SetQueryName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  TVQ_QueryType QueryType() const { return static_cast<TVQ_QueryType>(GetPVByte(2)); }
  void SetQueryType(TVQ_QueryType AValue) { SetPVByte(2, AValue); }
  TVQ_QueryExecuteType QueryExecuteType() const {
    return static_cast<TVQ_QueryExecuteType>(GetPVByte(3));
  }
  void SetQueryExecuteType(TVQ_QueryExecuteType AValue) { SetPVByte(3, AValue); }
  TVQ_QueryResultType QueryResultType() const {
    return static_cast<TVQ_QueryResultType>(GetPVByte(4));
  }
  void SetQueryResultType(TVQ_QueryResultType AValue) { SetPVByte(4, AValue); }
  TVClass_VQConfig* QueryConfig() const { return GetChild<TVClass_VQConfig>(5); }
  TVClass_VQQueries* Queries() const { return GetChild<TVClass_VQQueries>(6); }
  // Nil only while the query is being stored (non-group queries store no result).
  TVClass_VQResult* QueryResult() const { return GetChild<TVClass_VQResult>(7); }
  TVClass_PreSelections* QuerySelections() const;
  TVClass_FavouredQueryLayouts* FavouredQueryLayouts() const {
    return GetChild<TVClass_FavouredQueryLayouts>(9);
  }
  bool AllowForeignObjects() const { return GetPVBoolean(10); }
  void SetAllowForeignObjects(bool AValue) { SetPVBoolean(10, AValue); }
  bool ReplaceDefaultVorlixQuery() const { return GetPVBoolean(13); }
  void SetReplaceDefaultVorlixQuery(bool AValue) { SetPVBoolean(13, AValue); }
  QString DefaultVorlixQueryName() const { return PV<TV_PropertyString>(14); }
  void SetDefaultVorlixQueryName(const QString& AValue) { SetPV<TV_PropertyString>(14, AValue); }
  TVClass_UserRestrictions* UserRestrictions() const;

  // Run-time members.
  bool QueryWizzardActive() const { return FQueryWizzardActive; }
  void SetQueryWizzardActive(bool AValue) { FQueryWizzardActive = AValue; }
  // The template single queries the template preparation collected.
  std::vector<std::unique_ptr<TVClass_VQSingleQuery>>& AllTemplates() { return FAllTemplates; }
  bool Executed = false;
  qint32 RecCnt = 0;
  bool GetNewParams = false;
  QString TemplateObjID;
  QString ObjectDescriptor;

  // --- Result
  qint32 ObjectCount() const;
  TVClass_VQResultObject* ObjectAt(qint32 AIdx) const;
  void ClearResult();
  void GetObjectList(TVQ_QueryResultType AResultType, QStringList& AList) const;
  bool DeleteResultObj(const QString& APrjID, qint32 ALocID);
  void RemoveObjectsFromHiddenProjects(const QStringList& AHiddenProjectsList);
  void HandleGroupDBName(const QString& ADataBaseCompareName);
  void ChangeGroupProjectParams(const QString& ANewDatabaseName, const QString& ANewProjectID);
  // Raises 5931 for an id that is not 16 characters long or holds "$".
  void MakeResultFromObjectID(const QString& ADatabaseName, const QString& AObjectID,
                              bool AClearResult);
  void MakeResultFromObjectIDs(const QString& ADatabaseName, const QStringList& AObjectIDs);
  TVClass_VQResultObject* AddResultObject(const TVClass_VQResultObject* AVQResultObject,
                                          TVClass_VQResult* ADestinationVQResult) const;
  void ReSortResultObjects();

  // --- Tests
  bool IsExecuted() const;
  bool HasParams() const;
  // AObjectTypes are the object types of the database the query runs in.
  bool CanCreateLoc(const TVClass_ObjectTypeDefinitions* AObjectTypes) const;
  // The program's SEP layer-description filters decide for an object-type query.
  bool CanSEPExport() const;
  bool HasGroundDescription(const TVClass_ObjectTypeDefinitions* AObjectTypes) const;
  bool CanLocTypeExport(const QString& ALocTypeDesc) const;
  bool CanDuplicateLoc() const;
  // Some object's investigation type is kept in a measuring-point register.
  bool ObjectsHasFILPRBRegType(const TVClass_MeasurementDescription* AMeasurementDescription) const;
  bool HasEPSGField() const;
  bool CheckUserRestrictions() const;

  // --- The first single query
  TVClass_VQSingleQuery* FirstSingleQuery() const;
  bool LastSQuerySysTemplate() const;
  QString LastSQueryExecuteSQL() const;
  QString LastSQueryPluginParams(const QString& ADBUserName) const;
  QString GetQueryLabelMacro(bool AUseFieldnamesWithTableNames) const;
  void ChangeQueryPrjID(const QString& AOldPrjID, const QString& ANewPrjID);
  TVClass_VQSingleQuery* FindObjectDataQueryTemplate(const QString& AObjectDescriptor,
                                                     const QString& AObjectTableDescriptor,
                                                     qint32 AObjectDataType) const;

  // --- Persistence
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
  void LoadVorlixClassFromStream(TVorlixStream& S) override;
  void BeforeTVStore() override;
  void AfterTVStore() override;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 90; }
  quint16 GetClassChangeMsg() const override { return 305; }
  void TreeViewUI_CreateChildNodes() override;

protected:
  void InitClassProperties() override;
  void AssignRuntime(const TV_Vorlix* ASource) override;
  void InitHelp() override;

private:
  std::vector<std::unique_ptr<TVClass_VQSingleQuery>> FAllTemplates;
  bool FQueryWizzardActive = false;
  // The result while a non-group query is being stored.
  std::unique_ptr<TV_Object> FSavedResults;
};
