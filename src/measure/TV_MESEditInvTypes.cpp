#include "measure/TV_MESEditInvTypes.h"

#include "util/VorlixRegistry.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_MESEditInvType, TV_Vorlix, {
  // ident  type                       default  JSON key
  {1,       VType<TV_PropertyString>,  {},      ""},
  {2,       VType<TV_PropertyString>,  {},      ""},
  {3,       VType<TV_PropertyByte>,    0,       ""},
  {4,       VType<TV_PropertyString>,  {},      ""},
  {5,       VType<TV_PropertyInt32>,   0,       ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MESEditInvTypes, TV_Vorlix, {
  {0,       VType<TVClass_MESEditInvType>, {}, ""},
})
// clang-format on

void TVClass_MESEditInvTypes::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_MESEditInvType>();
}

void TVClass_MESEditInvTypes::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_MESEditInvType::StaticClass();
}

TVClass_MESEditInvType* TVClass_MESEditInvTypes::AddInvType(const QString& ADescriptor,
                                                           const QString& AName,
                                                           TMesPointRegType ARegType) {
  if (TVClass_MESEditInvType* existing = FindINVType(ADescriptor)) return existing;
  auto* entry = AddClassToCollection<TVClass_MESEditInvType>();
  entry->SetInvTypeDesc(ADescriptor);
  entry->SetInvTypeName(AName);
  entry->SetInvTypeRegType(ARegType);
  return entry;
}

qint32 TVClass_MESEditInvTypes::BuildList(TVorlixStringObjects& AList) const {
  const QString lastType = RegReadString(RegistryPath, RegistrySection, QStringLiteral("LastInvType"), QString());
  const qint32 lastSample = RegReadInteger(RegistryPath, RegistrySection, QStringLiteral("LastSampleType"), 0);
  AList.clear();
  qint32 candidate = -1;
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_MESEditInvType* entry = Entry(i);
    QString text = entry->InvTypeName();
    if (!entry->SampleTypeName().isEmpty()) text += QStringLiteral(" : ") + entry->SampleTypeName();
    AList.append({text, entry});
    if (entry->InvTypeDesc().compare(lastType, Qt::CaseInsensitive) != 0) continue;
    if (entry->SampleTypeNumber() != 0) {
      if (candidate == -1 || entry->SampleTypeNumber() == lastSample) candidate = i;
    } else if (candidate == -1) {
      candidate = i;
    }
  }
  if (candidate != -1) return candidate;
  return Count() > 0 ? 0 : -1;
}

TVClass_MESEditInvType* TVClass_MESEditInvTypes::FindINVType(TMesPointRegType ARegType) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Entry(i)->GetInvTypeRegType() == ARegType) return Entry(i);
  return nullptr;
}

TVClass_MESEditInvType* TVClass_MESEditInvTypes::FindINVType(const QString& ADescriptor) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Entry(i)->InvTypeDesc() == ADescriptor) return Entry(i);
  return nullptr;
}

QString TVClass_MESEditInvTypes::FindINVTypeDesc(TMesPointRegType ARegType) const {
  const TVClass_MESEditInvType* entry = FindINVType(ARegType);
  return entry ? entry->InvTypeDesc() : QString();
}
