#include "query/TV_VQResult.h"

#include "config/VorlixRootMacro.h"
#include "core/VorlixIDList.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"
#include "data/access/TV_ProjectParams.h"
#include "util/Ext_Str_Numbers.h"

#include <QFileInfo>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_VQResultObject, TV_Vorlix, {
  // ident  type                       default                  JSON key
  {1,       VType<TV_PropertyByte>,    quint8(tmofot_location), "ObjectType"},
  {2,       VType<TV_PropertyString>,  {},                      "ObjectIdent"},
  {3,       VType<TV_PropertyString>,  {},                      "VisName"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQResultObjects, TV_Vorlix, {
  {0,       VType<TVClass_VQResultObject>, {},                  ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQResult, TV_Vorlix, {
  {1,       VType<TVClass_VQResultObjects>, {},                 "Objects"},
  {2,       VType<TVClass_ProjectList>,     {},                 "Projects"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQConfigSysExecute, TV_Vorlix, {
  {1,       VType<TV_PropertyByte>,    quint8(vqqn_Database),   "ParentNodeType"},
  {2,       VType<TVClass_StringList>, {},                      "NodeConditions"},
  {3,       VType<TV_PropertyByte>,    false,                   "OnlyIfResultsExists"},
  {4,       VType<TV_PropertyInt32>,   qint32(0),               "OrderID"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQConfigVOM, TV_Vorlix, {
  {1,       VType<TV_PropertyByte>,    true,                    "AllowOpenChildNodes"},
  {2,       VType<TV_PropertyByte>,    true,                    "DetailsForChildsNodes"},
  {3,       VType<TVClass_IDList>,     {},                      "MethodListQuery"},
  {4,       VType<TVClass_IDList>,     {},                      "MethodListResultObjects"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQConfig, TV_Vorlix, {
  {1,       VType<TVClass_StringList>,         {},              "QueryConditions"},
  {2,       VType<TVClass_VQConfigSysExecute>, {},              "ConfigSysExecute"},
  {3,       VType<TVClass_VQConfigVOM>,        {},              "ConfigVOM"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_FavouredLayout, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,  {},                      "FavLayoutFile"},
  {2,       VType<TV_PropertyString>,  {},                      "FavLayoutName"},
  {3,       VType<TV_PropertyByte>,    false,                   "IsStartLayout"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_FavouredLayouts, TV_Vorlix, {
  {0,       VType<TVClass_FavouredLayout>, {},                  ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_FavouredQueryLayouts, TV_Vorlix, {})
// clang-format on

namespace {

// Class numbers of the owners that name a favoured-layout list their own way.
constexpr qint32 EGISLayerQueryClassID = 686;
constexpr qint32 FavouredQueryLayoutsClassID = 632;
// The object query, whose type decides what its configuration shows.
constexpr qint32 VQQueryClassID = 416;
constexpr quint8 SysExecuteQueryType = 6;

bool HasObjectOfType(const TVClass_VQResultObjects& AObjects, TVQResultObjectType AType) {
  for (qint32 i = 0; i < AObjects.Count(); ++i) {
    if (const TVClass_VQResultObject* object = AObjects.ObjectAt(i);
        object && object->ObjectType() == AType)
      return true;
  }
  return false;
}

} // namespace

// --- Result objects

qint32 TVClass_VQResultObject::LocationID() const {
  qint32 result = 0;
  return TryTextToInt(ObjectIdent().mid(6, 4), result) ? result : 0;
}

void TVClass_VQResultObject::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (ASource && ASource->Is<TVClass_VQResultObject>())
    ExtendedInfo = static_cast<const TVClass_VQResultObject*>(ASource)->ExtendedInfo;
}

void TVClass_VQResultObjects::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_VQResultObject>();
}

void TVClass_VQResultObjects::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_VQResultObject::StaticClass();
  ACollectionOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_onlymovedeletebuttons;
  ACollectionOptions.MinItemCount = 0;
}

TVClass_VQResultObject* TVClass_VQResultObjects::ObjectAt(qint32 AIndex) const {
  TV_Vorlix* item = CollectionItemClass(AIndex);
  return item && item->Is<TVClass_VQResultObject>() ? static_cast<TVClass_VQResultObject*>(item)
                                                    : nullptr;
}

TVClass_VQResultObject* TVClass_VQResultObjects::FindObject(TVQResultObjectType AObjectType,
                                                            const QString& AObjectID) const {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_VQResultObject* object = ObjectAt(i);
    if (object && object->ObjectType() == AObjectType && object->ObjectIdent() == AObjectID)
      return object;
  }
  return nullptr;
}

TVClass_VQResultObject* TVClass_VQResultObjects::FindLocationObject(const QString& APrjID,
                                                                    qint32 ALocID) const {
  const QString id = APrjID + QStringLiteral("%1").arg(ALocID, 4, 10, QLatin1Char('0'));
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_VQResultObject* object = ObjectAt(i);
    if (object && object->ObjectType() == tmofot_location && object->SVObjectID() == id)
      return object;
  }
  return nullptr;
}

TVClass_VQResultObject* TVClass_VQResultObjects::AddObject(TVQResultObjectType AType,
                                                           const QString& AIdent,
                                                           const QString& AVisName) {
  auto* object = AddClassToCollection<TVClass_VQResultObject>();
  object->SetObjectType(AType);
  object->SetObjectIdent(AIdent);
  object->SetVisName(AVisName);
  return object;
}

TVClass_VQResultObject* TVClass_VQResultObjects::AddLocationObject(const QString& APrjID,
                                                                   qint32 ALocID,
                                                                   const QString& AVisName) {
  return AddObject(tmofot_location,
                   APrjID + QStringLiteral("%1").arg(ALocID, 4, 10, QLatin1Char('0')) +
                       QStringLiteral("???000"),
                   AVisName);
}

TVClass_VQResultObject* TVClass_VQResultObjects::AddLocationObject(const QString& AINVID,
                                                                   const QString& AVisName) {
  return AddObject(tmofot_location, AINVID, AVisName);
}

TVClass_VQResultObject* TVClass_VQResultObjects::AddMesPointObject(const QString& AINVID,
                                                                   const QString& AVisName) {
  return AddObject(tmofot_mespoint, AINVID, AVisName);
}

bool TVClass_VQResultObjects::UseThisProject(const QString& APrjID) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (const TVClass_VQResultObject* object = ObjectAt(i); object && object->PRJID() == APrjID)
      return true;
  }
  return false;
}

bool TVClass_VQResultObjects::OnlyLocations() const {
  return !HasObjectOfType(*this, tmofot_mespoint);
}

bool TVClass_VQResultObjects::OnlyMesPoints() const {
  return !HasObjectOfType(*this, tmofot_location);
}

void TVClass_VQResultObjects::GetObjectIDs(QStringList& AItems) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (const TVClass_VQResultObject* object = ObjectAt(i)) AItems.append(object->ObjectIdent());
  }
}

void TVClass_VQResultObjects::GetObjectIDs(QStringList& AItems, QStringList* ADictionaryNames,
                                           const QString& AInvType) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_VQResultObject* object = ObjectAt(i);
    if (!object ||
        (!AInvType.isEmpty() && object->INVTYPE().compare(AInvType, Qt::CaseInsensitive) != 0))
      continue;
    AItems.append(object->ObjectIdent());
    if (ADictionaryNames)
      ADictionaryNames->append(object->ObjectIdent() + u'\t' + object->VisName());
  }
}

void TVClass_VQResultObjects::GetObjectIDsDictionary(QStringList& ADictionaryNames) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (const TVClass_VQResultObject* object = ObjectAt(i))
      ADictionaryNames.append(object->ObjectIdent() + u'\t' + object->VisName());
  }
}

void TVClass_VQResultObjects::GetObjectINVTypes(QStringList& AInvTypesList) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_VQResultObject* object = ObjectAt(i);
    if (object && !AInvTypesList.contains(object->INVTYPE()))
      AInvTypesList.append(object->INVTYPE());
  }
}

void TVClass_VQResultObjects::ResetKeepSequence() {
  for (qint32 i = 0; i < Count(); ++i) {
    if (TVClass_VQResultObject* object = ObjectAt(i)) object->KeepSequence = false;
  }
}

void TVClass_VQResultObjects::RemoveUnkeepedSequenceObjects() {
  for (qint32 i = Count() - 1; i >= 0; --i) {
    const TVClass_VQResultObject* object = ObjectAt(i);
    if (object && !object->KeepSequence) AtFree(i);
  }
  ResetKeepSequence();
}

// --- Result

TVClass_ProjectList* TVClass_VQResult::Projects() const {
  return GetChild<TVClass_ProjectList>(2);
}

qint32 TVClass_VQResult::CheckAddProject(const TVClass_ProjectParams* APrjParams) {
  TVClass_ProjectList* projects = Projects();
  if (const TVClass_ProjectParams* found = projects->FindProjectParams(APrjParams->PrjID()))
    return projects->IndexOf(found);
  projects->AddClassCopyToCollection(APrjParams);
  return projects->Count() - 1;
}

void TVClass_VQResult::Clear() {
  GetObjects()->FreeAll();
  Projects()->FreeAll();
}

void TVClass_VQResult::DeleteUnUsedProjects() {
  TVClass_ProjectList* projects = Projects();
  for (qint32 i = projects->Count() - 1; i >= 0; --i) {
    const TV_Vorlix* item = projects->CollectionItemClass(i);
    if (item && item->Is<TVClass_ProjectParams>() &&
        !GetObjects()->UseThisProject(static_cast<const TVClass_ProjectParams*>(item)->PrjID()))
      projects->AtFree(i);
  }
}

// --- Configuration

TVClass_StringList* TVClass_VQConfigSysExecute::NodeConditions() const {
  return GetChild<TVClass_StringList>(2);
}

QString TVClass_VQConfigSysExecute::GetUserClassName() const {
  return LoadResText(3488);
}

TVClass_IDList* TVClass_VQConfigVOM::MethodListQuery() const {
  return GetChild<TVClass_IDList>(3);
}

TVClass_IDList* TVClass_VQConfigVOM::MethodListResultObjects() const {
  return GetChild<TVClass_IDList>(4);
}

bool TVClass_VQConfigVOM::IsHiddenQueryMethod(qint32 AMethodVUID) const {
  const TVClass_IDList* list = MethodListQuery();
  return list->Count() > 0 && !list->HasID(AMethodVUID);
}

bool TVClass_VQConfigVOM::IsHiddenResultObjectsMethod(qint32 AMethodVUID) const {
  const TVClass_IDList* list = MethodListResultObjects();
  return list->Count() > 0 && !list->HasID(AMethodVUID);
}

QString TVClass_VQConfigVOM::GetUserClassName() const {
  return LoadResText(5814);
}

TVClass_StringList* TVClass_VQConfig::QueryConditions() const {
  return GetChild<TVClass_StringList>(1);
}

QString TVClass_VQConfig::GetUserClassName() const {
  return LoadResText(3477);
}

void TVClass_VQConfig::TreeViewUI_CreateChildNodes() {
  const TV_Vorlix* query = ParentVorlix;
  if (!query || !query->IsClassType(VQQueryClassID)) return;
  if (query->GetPVByte(2) == SysExecuteQueryType) TreeViewUI_AddChildNode(ConfigSysExecute());
  TreeViewUI_AddChildNode(ConfigVOM());
}

TVorlixFrameClass TVClass_VQConfig::GetDisplayCompareFrame() const {
  const TVClass_StringList* conditions = QueryConditions();
  return conditions && conditions->Compare_GetCompareState() ==
                           TClassCompareState::ccmpst_SameClassPropsDifferent
             ? VorlixFrameClassNamed(QStringLiteral("TVFrame_VQConfig"))
             : nullptr;
}

// --- Favoured layouts

QString TVClass_FavouredLayout::FavLayoutFileName() const {
  return QString(FavLayoutFile())
      .replace(QStringLiteral("$%VORLIXROOT$"), VorlixRootFolder(), Qt::CaseInsensitive);
}

QString TVClass_FavouredLayout::Layout() const {
  return QFileInfo(QString(FavLayoutFile()).replace(u'\\', u'/')).completeBaseName();
}

QString TVClass_FavouredLayout::GetCOMParameter() const {
  if (FavLayoutName().isEmpty()) return FavLayoutFileName();
  return FavLayoutName() + u'|' + FavLayoutFileName();
}

QString TVClass_FavouredLayout::GetUserClassName() const {
  if (FavLayoutFile().isEmpty()) return LoadResText(3469);
  QString result = QFileInfo(FavLayoutFileName().replace(u'\\', u'/')).completeBaseName();
  if (!FavLayoutName().isEmpty()) result += QStringLiteral(" / ") + FavLayoutName();
  return result;
}

qint32 TVClass_FavouredLayout::GetImageIndex() const {
  return GetUserClassName().contains(QStringLiteral("REPORT:")) ? 266 : 145;
}

void TVClass_FavouredLayout::GetJSONExportPropertyNames(QStringList& AList) const {
  AList = {QStringLiteral("Layout"), QStringLiteral("IsStartLayout")};
}

void TVClass_FavouredLayout::GetPublicProperties(TVorlixPublicProperties& AList) const {
  AList.append({QStringLiteral("Layout"), Layout(), nullptr});
  AList.append({QStringLiteral("IsStartLayout"), IsStartLayout(), nullptr});
  inherited::GetPublicProperties(AList);
}

void TVClass_FavouredLayouts::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_FavouredLayout>();
}

TVClass_FavouredLayout* TVClass_FavouredLayouts::LayoutAt(qint32 AIndex) const {
  TV_Vorlix* item = CollectionItemClass(AIndex);
  return item && item->Is<TVClass_FavouredLayout>() ? static_cast<TVClass_FavouredLayout*>(item)
                                                    : nullptr;
}

QString TVClass_FavouredLayouts::GetFullIdent() const {
  QString result;
  for (qint32 i = 0; i < Count(); ++i) {
    if (const TVClass_FavouredLayout* layout = LayoutAt(i))
      result += layout->FavLayoutFile().toUpper() + layout->FavLayoutName().toUpper();
  }
  return result;
}

TVClass_FavouredLayout* TVClass_FavouredLayouts::FindStartLayout() const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (TVClass_FavouredLayout* layout = LayoutAt(i); layout && layout->IsStartLayout())
      return layout;
  }
  return LayoutAt(0);
}

TVClass_FavouredLayout* TVClass_FavouredLayouts::HasLayout(const QString& ACOMParameter) const {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_FavouredLayout* layout = LayoutAt(i);
    if (layout && layout->GetCOMParameter().compare(ACOMParameter, Qt::CaseInsensitive) == 0)
      return layout;
  }
  return nullptr;
}

QString TVClass_FavouredLayouts::GetUserClassName() const {
  const bool first = Ident() == 1;
  if (ParentVorlix && ParentVorlix->IsClassType(EGISLayerQueryClassID))
    return LoadResText(first ? 3115 : 11024);
  if (ParentVorlix && ParentVorlix->IsClassType(FavouredQueryLayoutsClassID))
    return LoadResText(first ? 1062 : 1091);
  return LoadResText(1058);
}

void TVClass_FavouredLayouts::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_FavouredLayout::StaticClass();
  ACollectionOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
  ACollectionOptions.HintRes = 3256;
}

void TVClass_FavouredQueryLayouts::InitClassProperties() {
  inherited::InitClassProperties();
  InitVorlixClass<TVClass_FavouredLayouts>(1, 1);
  InitVorlixClass<TVClass_FavouredLayouts>(2, 2);
}

void TVClass_FavouredQueryLayouts::InitHelp() {
  SetHelpClassID(7816);
  QueryLayouts()->SetHelpClassID(7816);
  ResultLayouts()->SetHelpClassID(7816);
}

QString TVClass_FavouredQueryLayouts::GetUserClassName() const {
  return LoadResText(1058);
}
