#include "reports/TV_MesValueMethods.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_MesValueMethod, TV_Vorlix, {
  // ident  type                          default  JSON key
  {1,       VType<TV_PropertyInt32>,    0,       ""},
  {2,       VType<TV_PropertyString>,     {},      ""},
  {3,       VType<TV_PropertyString>,     {},      ""},
  {4,       VType<TV_PropertyString>,     {},      ""},
  {5,       VType<TV_PropertyString>,     {},      ""},
  {6,       VType<TV_PropertyString>,     {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MesValueMethods, TV_Vorlix, {
  {0,       VType<TVClass_MesValueMethod>, {},     ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MesValueMatrix, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,     {},      ""},
  {2,       VType<TV_PropertyString>,     {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MesValueLaboratory, TVClass_MesValueMatrix, {})

VORLIX_IMPLEMENT_CLASS(TVClass_MesValueMatrixes, TV_Vorlix, {
  {0,       VType<TVClass_MesValueMatrix>, {},     ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MesValueLaboratories, TV_Vorlix, {
  {0,       VType<TVClass_MesValueLaboratory>, {}, ""},
})
// clang-format on

namespace {

void ListOptions(TCollectionOptions& AOptions, TV_VorlixClass AItemClass) {
  AOptions.CollectionClass = AItemClass;
  AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
  AOptions.HintRes = 3256;
  AOptions.MinItemCount = 0;
}

} // namespace

void TVClass_MesValueMethods::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_MesValueMethod>();
}

TVClass_MesValueMethod* TVClass_MesValueMethods::Method(qint32 AIndex) const {
  return static_cast<TVClass_MesValueMethod*>(CollectionItemClass(AIndex));
}

TVClass_MesValueMethod* TVClass_MesValueMethods::FindMethod(qint32 AMethodIdent) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Method(i)->Ident() == AMethodIdent) return Method(i);
  return nullptr;
}

QString TVClass_MesValueMethods::GetMethodName(qint32 AMethodIdent) const {
  const TVClass_MesValueMethod* method = FindMethod(AMethodIdent);
  return method ? method->Name() : QString();
}

void TVClass_MesValueMethods::GetNameList(TVorlixStringObjects& AList) const {
  AList.clear();
  AList.append({QString(), nullptr});
  for (qint32 i = 0; i < Count(); ++i) AList.append({Method(i)->Name(), Method(i)});
}

void TVClass_MesValueMethods::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  ListOptions(AOptions, &TVClass_MesValueMethod::StaticClass());
}

void TVClass_MesValueMatrixes::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_MesValueMatrix>();
}

void TVClass_MesValueMatrixes::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  ListOptions(AOptions, &TVClass_MesValueMatrix::StaticClass());
}

void TVClass_MesValueLaboratories::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_MesValueLaboratory>();
}

void TVClass_MesValueLaboratories::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  ListOptions(AOptions, &TVClass_MesValueLaboratory::StaticClass());
}
