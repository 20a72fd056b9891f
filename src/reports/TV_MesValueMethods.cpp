#include "reports/TV_MesValueMethods.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_MesValueMethod, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyInt32>,    0,       ""},
  {2,       VType<TV_PropertyString>,   {},      ""},
  {3,       VType<TV_PropertyString>,   {},      ""},
  {4,       VType<TV_PropertyString>,   {},      ""},
  {5,       VType<TV_PropertyString>,   {},      ""},
  {6,       VType<TV_PropertyString>,   {},      ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_MesValueMethods, TV_Vorlix, {
  {0,       VType<TVClass_MesValueMethod>, {},   ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_MesValueMatrix, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   {},      ""},
  {2,       VType<TV_PropertyString>,   {},      ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_MesValueMatrixes, TV_Vorlix, {
  {0,       VType<TVClass_MesValueMatrix>, {},   ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_MesValueLaboratory, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   {},      ""},
  {2,       VType<TV_PropertyString>,   {},      ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_MesValueLaboratories, TV_Vorlix, {
  {0,       VType<TVClass_MesValueLaboratory>, {}, ""},
})
// clang-format on

void TVClass_MesValueMethods::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_MesValueMethod>();
}

void TVClass_MesValueMethods::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_MesValueMethod::StaticClass();
}

TVClass_MesValueMethod* TVClass_MesValueMethods::FindMethod(qint32 AIdent) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Method(i)->Ident() == AIdent) return Method(i);
  return nullptr;
}

void TVClass_MesValueMethods::GetNameList(QStringList& AList) const {
  for (qint32 i = 0; i < Count(); ++i)
    AList.append(Method(i)->Name());
}

void TVClass_MesValueMatrixes::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_MesValueMatrix>();
}

void TVClass_MesValueMatrixes::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_MesValueMatrix::StaticClass();
}

void TVClass_MesValueLaboratories::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_MesValueLaboratory>();
}

void TVClass_MesValueLaboratories::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_MesValueLaboratory::StaticClass();
}
