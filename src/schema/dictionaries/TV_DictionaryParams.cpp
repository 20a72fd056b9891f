#include "schema/dictionaries/TV_DictionaryParams.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryParamDef, TV_Vorlix, {
  // ident  type                              default  JSON key
  {1,       VType<TV_PropertyWord16>,         {},      "ParamDefStandard"},
  {2,       VType<TV_PropertyString>,         {},      "Content"},
  {3,       VType<TV_PropertyString>,         {},      "Norm"},
  {4,       VType<TVClass_LocalizeStrings>,   {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryParamDefs, TV_Vorlix, {
  // ident  type                               default  JSON key
  {0,       VType<TVClass_DictionaryParamDef>, {},      "ParamDef"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryParam, TV_Vorlix, {
  // ident  type                                default  JSON key
  {1,       VType<TV_PropertyString>,           {},      "ParamName"},
  {2,       VType<TVClass_DictionaryParamDefs>, {},      "ParamDefs"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryParams, TV_Vorlix, {
  // ident  type                            default  JSON key
  {0,       VType<TVClass_DictionaryParam>, {},      "Param"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryTypeParam, TV_Vorlix, {
  // ident  type                                default  JSON key
  {1,       VType<TV_PropertyWord32>,           {},      "TypeID"},
  {2,       VType<TV_PropertyString>,           {},      "TypeName"},
  {3,       VType<TV_PropertyWord32>,           {},      "TypeOption"},
  {4,       VType<TVClass_DictionaryCodeTypes>, {},      "TypeTypes"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryTypeParams, TV_Vorlix, {
  // ident  type                                default  JSON key
  {0,       VType<TVClass_DictionaryTypeParam>, {},      "TypeParam"},
})
// clang-format on

namespace {
template <class T> T* ItemAs(const TV_Vorlix& AList, qint32 AIndex) {
  if (AIndex < 0 || AIndex >= AList.Count()) return nullptr;
  TV_Object* item = AList.At(AIndex);
  return item->Is<T>() ? static_cast<T*>(item) : nullptr;
}
} // namespace

// --- Parameter text -----------------------------------------------------------

TVClass_LocalizeStrings* TVClass_DictionaryParamDef::Content_LocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(4);
}

QString TVClass_DictionaryParamDef::Content() const {
  return DictionaryLocalizedText(Content_LocalizeStrings(), ContentStream());
}

void TVClass_DictionaryParamDef::SetContent(const QString& AValue) {
  SetContentStream(AValue);
  DictionarySetLocalizedText(Content_LocalizeStrings(), ParamDefStandard(), AValue);
}

QString TVClass_DictionaryParamDef::GetUserClassName() const { return LoadResText(3469); }

void TVClass_DictionaryParamDef::AfterInitClass() {
  inherited::AfterInitClass();
  DictionaryAdoptStoredText(Content_LocalizeStrings(), ParamDefStandard(), ContentStream());
}

// --- Parameter texts ------------------------------------------------------------

void TVClass_DictionaryParamDefs::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_DictionaryParamDef>();
}

void TVClass_DictionaryParamDefs::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  DictionaryCollectionInfo(AOptions, &TVClass_DictionaryParamDef::StaticClass(), 1);
}

QString TVClass_DictionaryParamDefs::GetUserClassName() const { return LoadResText(1795); }

TVClass_DictionaryParamDef* TVClass_DictionaryParamDefs::FindParamDef(quint16 ALanguage) const {
  return DictionaryLanguageItems::Find<TVClass_DictionaryParamDef>(*this, ALanguage);
}

TVClass_DictionaryParamDef* TVClass_DictionaryParamDefs::DefaultParamDef() const {
  return DictionaryLanguageItems::Default<TVClass_DictionaryParamDef>(*this);
}

void TVClass_DictionaryParamDefs::CheckDefaultItem() {
  DictionaryLanguageItems::CheckDefault<TVClass_DictionaryParamDef>(*this);
}

TVClass_DictionaryParamDef* TVClass_DictionaryParamDefs::LanguageParamDefNeeded(quint16 ALanguage) {
  return DictionaryLanguageItems::Needed<TVClass_DictionaryParamDef>(*this, ALanguage);
}

void TVClass_DictionaryParamDefs::RemoveParamDef(quint16 ALanguage) {
  DictionaryLanguageItems::Remove<TVClass_DictionaryParamDef>(*this, ALanguage);
}

void TVClass_DictionaryParamDefs::ChangeParamDefLanguage(quint16 AOldLanguage,
                                                         quint16 ANewLanguage) {
  if (TVClass_DictionaryParamDef* def = FindParamDef(AOldLanguage))
    def->SetParamDefStandard(ANewLanguage);
}

void TVClass_DictionaryParamDefs::CopyParamDef(quint16 AFromLanguage, quint16 AToLanguage) {
  (void)DictionaryLanguageItems::Copy<TVClass_DictionaryParamDef>(*this, AFromLanguage, AToLanguage);
}

QString TVClass_DictionaryParamDefs::ParamContent(quint16 ALanguage) const {
  const TVClass_DictionaryParamDef* def =
      ALanguage == 0 ? DefaultParamDef() : FindParamDef(ALanguage);
  return def ? def->Content() : QString();
}

QString TVClass_DictionaryParamDefs::ParamNorm(quint16 ALanguage) const {
  const TVClass_DictionaryParamDef* def =
      ALanguage == 0 ? DefaultParamDef() : FindParamDef(ALanguage);
  return def ? def->Norm() : QString();
}

// --- Parameter --------------------------------------------------------------------

QString TVClass_DictionaryParam::DefaultContent() const {
  const TVClass_DictionaryParamDefs* defs = ParamDefs();
  const TVClass_DictionaryParamDef* def = defs ? defs->DefaultParamDef() : nullptr;
  return def ? def->Content() : QString();
}

void TVClass_DictionaryParam::SetDefaultContent(const QString& AValue) {
  const TVClass_DictionaryParamDefs* defs = ParamDefs();
  if (TVClass_DictionaryParamDef* def = defs ? defs->DefaultParamDef() : nullptr)
    def->SetContent(AValue);
}

bool TVClass_DictionaryParam::IsTRNUMBVar() const {
  return ParamName().startsWith(QStringLiteral("$TRNUMB"), Qt::CaseInsensitive);
}

void TVClass_DictionaryParam::AfterAddCollectionItem(qint32 AIndex) {
  inherited::AfterAddCollectionItem(AIndex);
  if (TVClass_DictionaryParamDefs* defs = ParamDefs()) defs->CheckDefaultItem();
}

// --- Parameters -------------------------------------------------------------------

void TVClass_DictionaryParams::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_DictionaryParam>();
}

void TVClass_DictionaryParams::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  DictionaryCollectionInfo(AOptions, &TVClass_DictionaryParam::StaticClass(), 1);
}

QString TVClass_DictionaryParams::GetUserClassName() const { return LoadResText(4071); }

TVClass_DictionaryParam* TVClass_DictionaryParams::ParamAt(qint32 AIndex) const {
  return ItemAs<TVClass_DictionaryParam>(*this, AIndex);
}

TVClass_DictionaryParam* TVClass_DictionaryParams::FindParam(const QString& AName) const {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_DictionaryParam* param = ParamAt(i);
    if (param && param->ParamName().compare(AName, Qt::CaseInsensitive) == 0) return param;
  }
  return nullptr;
}

QString TVClass_DictionaryParams::GetParamContent(const QString& AName, quint16 ALanguage) const {
  const TVClass_DictionaryParam* param = FindParam(AName);
  return param && param->ParamDefs() ? param->ParamDefs()->ParamContent(ALanguage) : QString();
}

QString TVClass_DictionaryParams::GetParamNorm(const QString& AName, quint16 ALanguage) const {
  const TVClass_DictionaryParam* param = FindParam(AName);
  return param && param->ParamDefs() ? param->ParamDefs()->ParamNorm(ALanguage) : QString();
}

// --- Type parameters ------------------------------------------------------------------

QString TVClass_DictionaryTypeParam::GetUserClassName() const {
  return TextOrResText(TypeName(), 1778);
}

void TVClass_DictionaryTypeParams::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_DictionaryTypeParam>();
}

void TVClass_DictionaryTypeParams::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  DictionaryCollectionInfo(AOptions, &TVClass_DictionaryTypeParam::StaticClass(), 1);
}

QString TVClass_DictionaryTypeParams::GetUserClassName() const { return LoadResText(4071); }

TVClass_DictionaryTypeParam* TVClass_DictionaryTypeParams::TypeParamAt(qint32 AIndex) const {
  return ItemAs<TVClass_DictionaryTypeParam>(*this, AIndex);
}

TVClass_DictionaryTypeParam* TVClass_DictionaryTypeParams::FindParamByID(quint32 AID) const {
  return static_cast<TVClass_DictionaryTypeParam*>(
      CollectionClassItemByValue(1, QVariant::fromValue<quint32>(AID)));
}

TVClass_DictionaryTypeParam*
TVClass_DictionaryTypeParams::FindParamByTypeName(const QString& AName) const {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_DictionaryTypeParam* param = TypeParamAt(i);
    if (param && param->TypeName().compare(AName, Qt::CaseInsensitive) == 0) return param;
  }
  return nullptr;
}

TVClass_DictionaryTypeParam*
TVClass_DictionaryTypeParams::FindParamByTypeOption(quint32 AOption) const {
  return static_cast<TVClass_DictionaryTypeParam*>(
      CollectionClassItemByValue(3, QVariant::fromValue<quint32>(AOption)));
}
