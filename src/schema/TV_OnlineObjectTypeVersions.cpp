#include "schema/TV_OnlineObjectTypeVersions.h"

#include "config/VorlixSystemData.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_ObjectTypeVersions.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_OnlineObjectTypeVersion, TV_Vorlix, {
  // ident  type                               default  JSON key
  {1,       VType<TV_PropertyString>,          {},      ""},
  {2,       VType<TVClass_ObjectType>,         {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_OnlineObjectTypeVersions, TV_Vorlix, {
  {0,       VType<TVClass_OnlineObjectTypeVersion>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_OnlineObjectTypeVersionsHolder, TV_Vorlix, {
  {1,       VType<TVClass_OnlineObjectTypeVersions>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_ObjectTypeUpdate, TV_Vorlix, {
  {1,       VType<TVClass_ObjectType>,         {},      ""},
  {2,       VType<TVClass_ObjectType>,         {},      ""},
  {3,       VType<TV_PropertyString>,          {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_ObjectTypeUpdates, TV_Vorlix, {
  {0,       VType<TVClass_ObjectTypeUpdate>,   {},      ""},
})
// clang-format on

// --- Online versions ---------------------------------------------------------

TVClass_ObjectType* TVClass_OnlineObjectTypeVersion::ObjectType() const {
  return GetChild<TVClass_ObjectType>(2);
}

void TVClass_OnlineObjectTypeVersions::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_OnlineObjectTypeVersion>();
}

TVClass_OnlineObjectTypeVersion* TVClass_OnlineObjectTypeVersions::Item(qint32 AIndex) const {
  return static_cast<TVClass_OnlineObjectTypeVersion*>(CollectionItemClass(AIndex));
}

TVClass_OnlineObjectTypeVersion* TVClass_OnlineObjectTypeVersions::GetByDescriptor(
    const QString& ADescriptor) const {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_OnlineObjectTypeVersion* item = Item(i);
    if (item->ObjectType()->Descriptor().compare(ADescriptor, Qt::CaseInsensitive) == 0)
      return item;
  }
  return nullptr;
}

QString TVClass_OnlineObjectTypeVersions::GetVersionStr(const QString& ADescriptor) const {
  const TVClass_OnlineObjectTypeVersion* item = GetByDescriptor(ADescriptor);
  return item ? item->ObjectType()->VersionStr() : QString();
}

QString TVClass_OnlineObjectTypeVersions::GetURLFile(const QString& ADescriptor) const {
  const TVClass_OnlineObjectTypeVersion* item = GetByDescriptor(ADescriptor);
  return item ? item->URLFile() : QString();
}

void TVClass_OnlineObjectTypeVersions::GetDescriptors(QStringList& AList,
                                                      QStringList& ADuplicates) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const QString descriptor = Item(i)->ObjectType()->Descriptor();
    if (AList.contains(descriptor))
      ADuplicates.append(descriptor);
    else
      AList.append(descriptor);
  }
}

void TVClass_OnlineObjectTypeVersions::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_OnlineObjectTypeVersion::StaticClass();
  AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
  AOptions.HintRes = 0;
  AOptions.MinItemCount = 0;
}

TSTMIdf& TVClass_OnlineObjectTypeVersionsHolder::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  return StmIdf(QStringLiteral("VORLIX-ONLINEOTVERSIONS"));
}

// --- One update ----------------------------------------------------------------

TVClass_ObjectType* TVClass_ObjectTypeUpdate::SourceObjectType() const {
  return GetChild<TVClass_ObjectType>(1);
}

TVClass_ObjectType* TVClass_ObjectTypeUpdate::DestObjectType() const {
  return GetChild<TVClass_ObjectType>(2);
}

bool TVClass_ObjectTypeUpdate::HasError() const {
  return DestObjectType()->ObjectTypeVersionOptionSets()->HasError(
      SourceObjectType()->VersionStr());
}

void TVClass_ObjectTypeUpdate::CreateRuntimeFields() {
  FWasUpdated = false;
  FNeedSndConvert = false;
}

void TVClass_ObjectTypeUpdate::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (!ASource || !ASource->Is<TVClass_ObjectTypeUpdate>()) return;
  const auto* source = static_cast<const TVClass_ObjectTypeUpdate*>(ASource);
  FWasUpdated = source->FWasUpdated;
  FNeedSndConvert = source->FNeedSndConvert;
}

// --- The update list -------------------------------------------------------------

std::vector<TCriticalObjectType>& CriticalObjectTypes() {
  // The standard borehole object types of the system and the object type of
  // the customer agency; each must be at least of version 1.0.0.
  static std::vector<TCriticalObjectType> rows = {
      {QStringLiteral("V1BORLOG"), QStringLiteral("1.0.0"), QStringLiteral("V1BORLOG.zip")},
      {QStringLiteral("ABDBSEP3"), QStringLiteral("1.0.0"), QStringLiteral("ABDBSEP3.zip")},
      {QStringLiteral("LBEGBOHR"), QStringLiteral("1.0.0"), QStringLiteral("LBEGBOHR.zip")},
  };
  return rows;
}

void TVClass_ObjectTypeUpdates::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_ObjectTypeUpdate>();
}

void TVClass_ObjectTypeUpdates::CreateRuntimeFields() {
  UpdateList.clear();
  AddDownloadUpdate = nullptr;
  AbortDownload = false;
  ForceUpdate = false;
}

TVClass_ObjectTypeUpdate* TVClass_ObjectTypeUpdates::Item(qint32 AIndex) const {
  return static_cast<TVClass_ObjectTypeUpdate*>(CollectionItemClass(AIndex));
}

bool TVClass_ObjectTypeUpdates::CheckCriticalObjectTypes() {
  UpdateList.clear();
  const TVClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
  for (const TCriticalObjectType& row : CriticalObjectTypes()) {
    const TVClass_ObjectType* objectType =
        definitions ? definitions->FindObjectType(row.Descriptor, false) : nullptr;
    if (!objectType || !objectType->VersionIsLower(row.MinVersion)) continue;
    UpdateList.append(row.Descriptor);
    TVClass_ObjectTypeUpdate* item = AddClassToCollection<TVClass_ObjectTypeUpdate>();
    item->SetURLFile(row.URLFile);
    item->SourceObjectType()->AssignClass(objectType);
  }
  return !UpdateList.isEmpty();
}

void TVClass_ObjectTypeUpdates::FireAddDownloadUpdate() {
  if (AddDownloadUpdate) AddDownloadUpdate(this);
}

bool TVClass_ObjectTypeUpdates::HasError() const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Item(i)->DestObjectType()->ObjectTypeVersionOptionSets()->HasError()) return true;
  return false;
}

void TVClass_ObjectTypeUpdates::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_ObjectTypeUpdate::StaticClass();
  AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
  AOptions.HintRes = 0;
  AOptions.MinItemCount = 0;
}
