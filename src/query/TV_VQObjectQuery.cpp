#include "query/TV_VQObjectQuery.h"

#include "config/TV_UserRestrictions.h"
#include "config/TV_VorlixApplication.h"
#include "config/VorlixSystemData.h"
#include "core/older/SObj_Query.h"
#include "core/older/TSObject.h"
#include "core/VorlixResText.h"
#include "data/access/TV_ProjectParams.h"
#include "data/records/TV_Selector.h"
#include "measure/TV_MeasurementDescription.h"
#include "measure/TV_MeasurementInvTypes.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "util/VorlixError.h"

#include <algorithm>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_VQQuery, TV_Vorlix, {
  // ident  type                                 default                 JSON key
  {1,       VType<TV_PropertyString>,            {},                     "QueryName"},
  {2,       VType<TV_PropertyByte>,              quint8(vqvqt_User),     "QueryType"},
  {3,       VType<TV_PropertyByte>,              quint8(vqqet_sqlselect), "QueryExecuteType"},
  {4,       VType<TV_PropertyByte>,              quint8(vqqrt_loc),      "QueryResultType"},
  {6,       VType<TVClass_VQQueries>,            {},                     "Queries"},
  {7,       VType<TVClass_VQResult>,             {},                     "QueryResult"},
  {8,       VType<TVClass_PreSelections>,        {},                     "QuerySelections"},
  {9,       VType<TVClass_FavouredQueryLayouts>, {},                     "FavouredQueryLayouts"},
  {10,      VType<TV_PropertyByte>,              false,                  "AllowForeignObjects"},
  {13,      VType<TV_PropertyByte>,              false,                  "ReplaceDefaultVorlixQuery"},
  {14,      VType<TV_PropertyString>,            {},                     "DefaultVorlixQueryName"},
  {15,      VType<TVClass_UserRestrictions>,     {},                     "UserRestrictions"},
})
// clang-format on

namespace {

constexpr quint8 QueryResultIdent = 7;

bool IsMesPointID(const QString& AObjectID) {
  return AObjectID.mid(13, 3) != QStringLiteral("000");
}

} // namespace

TVClass_VQQuery::~TVClass_VQQuery() = default;

void TVClass_VQQuery::InitClassProperties() {
  inherited::InitClassProperties();
  // The configuration is the first node of the query's tree.
  InitVorlixClass<TVClass_VQConfig>(5, 1);
  if (QueryName().isEmpty() && !LoaderHasClass(1)) SetQueryName(LoadResText(1955));
}

void TVClass_VQQuery::InitHelp() {
  SetHelpClassID(7798);
  QueryConfig()->SetHelpClassID(7802);
  QueryConfig()->ConfigSysExecute()->SetHelpClassID(7806);
  QueryConfig()->ConfigVOM()->SetHelpClassID(7808);
  Queries()->SingleQueries()->SetHelpClassID(7810);
}

void TVClass_VQQuery::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (!ASource || !ASource->Is<TVClass_VQQuery>()) return;
  const auto* source = static_cast<const TVClass_VQQuery*>(ASource);
  TemplateObjID = source->TemplateObjID;
  ObjectDescriptor = source->ObjectDescriptor;
}

TVClass_PreSelections* TVClass_VQQuery::QuerySelections() const {
  return GetChild<TVClass_PreSelections>(8);
}

TVClass_UserRestrictions* TVClass_VQQuery::UserRestrictions() const {
  return GetChild<TVClass_UserRestrictions>(15);
}

QString TVClass_VQQuery::GetUserClassName() const {
  return LoadResText(2384);
}

// --- Persistence

TSTMIdf& TVClass_VQQuery::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 3606;
  return StmIdf(QStringLiteral("Vorlix30-LOCMESQUERY"));
}

void TVClass_VQQuery::LoadVorlixClassFromStream(TVorlixStream& S) {
  qint16 oldStreamClassID = 0;
  const TSTMVersion version = S.CheckStream(GetStmIdf(oldStreamClassID));
  if (version.VHi <= 2)
    throw EVorlixError::CreateResFmt(11252,
                                     {QStringLiteral("%1.%2").arg(version.VHi).arg(version.VLo)});
  if (version.VHi == 3) {
    // Version 3 streams hold their texts in the system code page.
    TStreamStringModeScope older(0);
    inherited::LoadVorlixClassFromStream(S);
    return;
  }
  inherited::LoadVorlixClassFromStream(S);
}

void TVClass_VQQuery::BeforeTVStore() {
  inherited::BeforeTVStore();
  // Only a group query stores the objects it holds.
  if (QueryExecuteType() == vqqet_group || FSavedResults) return;
  if (TV_Object* result = GetObject(QueryResultIdent)) FSavedResults = Delete(result);
}

void TVClass_VQQuery::AfterTVStore() {
  if (FSavedResults) Insert(std::move(FSavedResults));
  inherited::AfterTVStore();
}

// --- Tree

void TVClass_VQQuery::TreeViewUI_CreateChildNodes() {
  if (FQueryWizzardActive) {
    TreeViewUI_AddChildNode(FavouredQueryLayouts());
    TreeViewUI_AddChildNode(UserRestrictions());
    return;
  }
  if (QueryConfig()->SortID == 0) {
    if (TVClass_VQSingleQuery* first = FirstSingleQuery()) TreeViewUI_AddChildNode(first);
    return;
  }
  TreeViewUI_AddChildNode(QueryConfig());
  TreeViewUI_AddChildNode(Queries()->SingleQueries());
  if (Compare_HasCompareInfo()) return;
  TreeViewUI_AddChildNode(FavouredQueryLayouts());
  TreeViewUI_AddChildNode(UserRestrictions());
}

// --- Result

qint32 TVClass_VQQuery::ObjectCount() const {
  return QueryResult() ? QueryResult()->GetObjects()->Count() : 0;
}

TVClass_VQResultObject* TVClass_VQQuery::ObjectAt(qint32 AIdx) const {
  return QueryResult() ? QueryResult()->GetObjects()->ObjectAt(AIdx) : nullptr;
}

void TVClass_VQQuery::ClearResult() {
  if (QueryResult()) QueryResult()->Clear();
  RecCnt = 0;
}

void TVClass_VQQuery::GetObjectList(TVQ_QueryResultType AResultType, QStringList& AList) const {
  for (qint32 i = 0; i < ObjectCount(); ++i) {
    const TVClass_VQResultObject* object = ObjectAt(i);
    if (!object) continue;
    AList.append(AResultType == vqqrt_mes
                     ? object->INVID()
                     : object->PRJID() + u',' + QString::number(object->LocationID()));
  }
}

bool TVClass_VQQuery::DeleteResultObj(const QString& APrjID, qint32 ALocID) {
  TVClass_VQResultObjects* objects = QueryResult()->GetObjects();
  bool removed = false;
  for (qint32 i = objects->Count() - 1; i >= 0; --i) {
    const TVClass_VQResultObject* object = objects->ObjectAt(i);
    if (object && object->PRJID() == APrjID && (ALocID == -1 || object->LocationID() == ALocID)) {
      objects->AtFree(i);
      removed = true;
    }
  }
  QueryResult()->DeleteUnUsedProjects();
  return removed;
}

void TVClass_VQQuery::RemoveObjectsFromHiddenProjects(const QStringList& AHiddenProjectsList) {
  if (QueryExecuteType() != vqqet_group) return;
  TVClass_VQResultObjects* objects = QueryResult()->GetObjects();
  for (qint32 i = objects->Count() - 1; i >= 0; --i) {
    const TVClass_VQResultObject* object = objects->ObjectAt(i);
    if (object &&
        std::binary_search(AHiddenProjectsList.begin(), AHiddenProjectsList.end(), object->PRJID()))
      objects->AtFree(i);
  }
}

void TVClass_VQQuery::HandleGroupDBName(const QString& ADataBaseCompareName) {
  if (QueryExecuteType() != vqqet_group) return;
  TVClass_ProjectList* projects = QueryResult()->Projects();
  for (qint32 i = 0; i < projects->Count(); ++i) {
    if (TV_Vorlix* item = projects->CollectionItemClass(i);
        item && item->Is<TVClass_ProjectParams>())
      static_cast<TVClass_ProjectParams*>(item)->SetPrjDatabaseName(ADataBaseCompareName);
  }
}

void TVClass_VQQuery::ChangeGroupProjectParams(const QString& ANewDatabaseName,
                                               const QString& ANewProjectID) {
  TVClass_ProjectList* projects = QueryResult()->Projects();
  if (projects->Count() == 0) return;
  if (TV_Vorlix* item = projects->CollectionItemClass(0);
      item && item->Is<TVClass_ProjectParams>()) {
    auto* params = static_cast<TVClass_ProjectParams*>(item);
    const TVClass_VorlixApplication* application = SystemApplication();
    if (application && application->Databases()) {
      application->Databases()->ChangeProjectParams(ANewDatabaseName, ANewProjectID, params);
    } else {
      // Without configured databases only the names change.
      params->SetPrjDatabaseName(ANewDatabaseName);
      params->SetPrjID(ANewProjectID);
    }
  }
  for (qint32 i = 0; i < ObjectCount(); ++i) {
    if (TVClass_VQResultObject* object = ObjectAt(i))
      object->SetObjectIdent(ANewProjectID + object->ObjectIdent().mid(6));
  }
}

void TVClass_VQQuery::MakeResultFromObjectID(const QString& ADatabaseName, const QString& AObjectID,
                                             bool AClearResult) {
  if (AClearResult) ClearResult();
  if (AObjectID.size() != 16 || AObjectID.contains(u'$'))
    throw EVorlixError::CreateResFmt(5931, {AObjectID});
  TVClass_VQResult* result = QueryResult();
  if (IsMesPointID(AObjectID)) {
    result->GetObjects()->AddMesPointObject(AObjectID, AObjectID);
    SetQueryResultType(vqqrt_mes);
  } else {
    result->GetObjects()->AddLocationObject(AObjectID, AObjectID);
    SetQueryResultType(vqqrt_loc);
  }
  const QString prjID = AObjectID.left(6);
  if (!result->Projects()->FindProjectParams(prjID)) {
    auto* params = result->Projects()->AddClassToCollection<TVClass_ProjectParams>();
    params->SetPrjID(prjID);
    params->SetPrjDatabaseName(ADatabaseName);
  }
  Executed = true;
}

void TVClass_VQQuery::MakeResultFromObjectIDs(const QString& ADatabaseName,
                                              const QStringList& AObjectIDs) {
  ClearResult();
  for (const QString& id : AObjectIDs)
    MakeResultFromObjectID(ADatabaseName, id, false);
}

TVClass_VQResultObject*
TVClass_VQQuery::AddResultObject(const TVClass_VQResultObject* AVQResultObject,
                                 TVClass_VQResult* ADestinationVQResult) const {
  if (!AVQResultObject || !ADestinationVQResult) return nullptr;
  const TVClass_ProjectParams* project =
      QueryResult()->Projects()->FindProjectParams(AVQResultObject->PRJID());
  if (!project) return nullptr;
  const TVClass_VQResultObjects* destination = ADestinationVQResult->GetObjects();
  const bool present =
      AVQResultObject->ObjectType() == tmofot_location
          ? destination->FindLocationObject(AVQResultObject->PRJID(), AVQResultObject->LocationID())
          : destination->FindMesPointObject(AVQResultObject->INVID());
  if (present) return nullptr;
  ADestinationVQResult->CheckAddProject(project);
  return static_cast<TVClass_VQResultObject*>(
      ADestinationVQResult->GetObjects()->AddClassCopyToCollection(AVQResultObject));
}

void TVClass_VQQuery::ReSortResultObjects() {
  const TVQ_SingleQueriesSort sort = Queries()->SortType();
  if (sort == vqsqs_NoSort || ObjectCount() == 0) return;
  if (sort == vqsqs_AscSort)
    QueryResult()->GetObjects()->SortUp(false);
  else
    QueryResult()->GetObjects()->SortDown(false);
}

// --- Tests

bool TVClass_VQQuery::IsExecuted() const {
  return QueryExecuteType() == vqqet_group || Executed;
}

bool TVClass_VQQuery::HasParams() const {
  return QueryExecuteType() != vqqet_group && Queries()->SingleQueries()->HasParams();
}

bool TVClass_VQQuery::CanCreateLoc(const TVClass_ObjectTypeDefinitions* AObjectTypes) const {
  switch (QueryType()) {
  case vqvqt_AllObjects:
  case vqvqt_AllObjectsReplace:
    return true;
  case vqvqt_LocTypes:
    return AObjectTypes && AObjectTypes->HasObjectType(ObjectDescriptor, false);
  default:
    return false;
  }
}

bool TVClass_VQQuery::CanSEPExport() const {
  if (QueryType() != vqvqt_LocTypes) return true;
  if (ObjectDescriptor.compare(QStringLiteral("ABDBSEP3"), Qt::CaseInsensitive) == 0) return false;
  const TSVO_SEPFltrs* filters = SystemSEPFilters();
  return filters && filters->GetFltr(ObjectDescriptor);
}

bool TVClass_VQQuery::HasGroundDescription(
    const TVClass_ObjectTypeDefinitions* AObjectTypes) const {
  return QueryType() == vqvqt_LocTypes && AObjectTypes &&
         AObjectTypes->GroundDescription_Exists(ObjectDescriptor);
}

bool TVClass_VQQuery::CanLocTypeExport(const QString& ALocTypeDesc) const {
  return QueryType() == vqvqt_LocTypes &&
         ObjectDescriptor.compare(ALocTypeDesc, Qt::CaseInsensitive) == 0;
}

bool TVClass_VQQuery::CanDuplicateLoc() const {
  if (QueryExecuteType() != vqqet_sqlselect) return false;
  switch (QueryType()) {
  case vqvqt_AllObjects:
  case vqvqt_LocTypes:
  case vqvqt_User:
  case vqvqt_UserSys:
  case vqvqt_SysExecute:
  case vqvqt_AllObjectsReplace:
    return true;
  default:
    return false;
  }
}

bool TVClass_VQQuery::ObjectsHasFILPRBRegType(
    const TVClass_MeasurementDescription* AMeasurementDescription) const {
  const TVClass_MeasurementInvTypes* invTypes =
      AMeasurementDescription ? AMeasurementDescription->InvTypes() : nullptr;
  if (!invTypes) return false;
  for (qint32 i = 0; i < ObjectCount(); ++i) {
    const TVClass_VQResultObject* object = ObjectAt(i);
    if (!object) continue;
    const TMesPointRegType regType = invTypes->GetRegType(object->INVTYPE());
    if (regType == mprt_FilReg || regType == mprt_PrbReg) return true;
  }
  return false;
}

bool TVClass_VQQuery::HasEPSGField() const {
  const TVClass_VQSingleQuery* first = FirstSingleQuery();
  return first && !first->TemplateDef()->TemplateDestFields()->DestEPSGField().isEmpty();
}

bool TVClass_VQQuery::CheckUserRestrictions() const {
  const TVClass_UserRestrictions* restrictions = UserRestrictions();
  return !restrictions || !restrictions->Restricted() || restrictions->GetCurrentUserAllowed();
}

// --- The first single query

TVClass_VQSingleQuery* TVClass_VQQuery::FirstSingleQuery() const {
  return Queries()->SingleQueries()->QueryAt(0);
}

bool TVClass_VQQuery::LastSQuerySysTemplate() const {
  const TVClass_VQSingleQuery* first = FirstSingleQuery();
  return first && first->QueryType() == vqsqt_UserTemplate;
}

QString TVClass_VQQuery::LastSQueryExecuteSQL() const {
  const TVClass_VQSingleQuery* first = FirstSingleQuery();
  return first ? first->LastExecuteSQL : QString();
}

QString TVClass_VQQuery::LastSQueryPluginParams(const QString& ADBUserName) const {
  TVClass_VQSingleQuery* first = FirstSingleQuery();
  if (!first) return QString();
  QStringList items;
  first->GetTemplateSQLParams(ADBUserName, items);
  QString result = QStringLiteral("[Query]\r\n");
  for (const QString& item : items)
    result += item + QStringLiteral("\r\n");
  return result + QStringLiteral("\r\n");
}

QString TVClass_VQQuery::GetQueryLabelMacro(bool AUseFieldnamesWithTableNames) const {
  if (QueryExecuteType() == vqqet_group) return QStringLiteral("{SHORTNAME}");
  const TVClass_VQSingleQuery* first = FirstSingleQuery();
  if (!first) return QString();
  QString result;
  const TVClass_VQVisuals* visuals = first->Visuals();
  for (qint32 i = 0; i < visuals->Count(); ++i) {
    const TVClass_VQVisual* visual = visuals->VisualAt(i);
    if (!visual) continue;
    QString field = visual->FieldName();
    if (!AUseFieldnamesWithTableNames && field.contains(u'.')) field = field.section(u'.', 1);
    result += u'{' + field + u'}' + visual->ExtendText();
  }
  return result;
}

void TVClass_VQQuery::ChangeQueryPrjID(const QString& AOldPrjID, const QString& ANewPrjID) {
  if (AOldPrjID == ANewPrjID) return;
  const TVClass_VQSingleQueries* queries = Queries()->SingleQueries();
  for (qint32 i = 0; i < queries->Count(); ++i) {
    if (TVClass_VQSingleQuery* query = queries->QueryAt(i))
      query->ChangeQueryPrjID(AOldPrjID, ANewPrjID);
  }
}

TVClass_VQSingleQuery*
TVClass_VQQuery::FindObjectDataQueryTemplate(const QString& AObjectDescriptor,
                                             const QString& AObjectTableDescriptor,
                                             qint32 AObjectDataType) const {
  for (const auto& query : FAllTemplates) {
    if (query->TempTemplateLocType.compare(AObjectDescriptor, Qt::CaseInsensitive) == 0 &&
        query->TempTemplateTabType == AObjectDataType &&
        (AObjectTableDescriptor.isEmpty() ||
         query->TempTemplateTabDesc.compare(AObjectTableDescriptor, Qt::CaseInsensitive) == 0))
      return query.get();
  }
  return nullptr;
}
