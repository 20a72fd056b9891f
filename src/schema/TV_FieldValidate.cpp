#include "schema/TV_FieldValidate.h"

#include "core/VorlixResText.h"

VORLIX_IMPLEMENT_CLASS(TVClass_FieldValidate, TV_Vorlix, {
  // ident  type                         default  JSON key
  {1,       VType<TV_PropertyByte>,      0,       "ValidateType"},
  {2,       VType<TV_PropertyInt32>,     {},      "ValidateRangeMin"},
  {3,       VType<TV_PropertyInt32>,     {},      "ValidateRangeMax"},
  {4,       VType<TV_PropertyByte>,      {},      "ValidateFloatMinPre"},
  {5,       VType<TV_PropertyByte>,      {},      "ValidateFloatMaxPre"},
  {6,       VType<TV_PropertyByte>,      {},      "ValidateFloatMinDec"},
  {7,       VType<TV_PropertyByte>,      {},      "ValidateFloatMaxDec"},
  {8,       VType<TV_PropertyByte>,      false,   "ValidateFloatSigned"},
  {9,       VType<TV_PropertyByte>,      false,   "ValidateFloatExponent"},
  {10,      VType<TV_PropertyInt32>,     {},      "ValidateMaxLength"},
  {11,      VType<TV_PropertyByte>,      false,   "ValidateFieldIsReadOnly"},
  {12,      VType<TV_PropertyByte>,      false,   "ValidateAllowLookupEdit"},
  {13,      VType<TV_PropertyByte>,      false,   "ValidateJoinedMemoInput"},
  {14,      VType<TV_PropertyString>,    {},      "ValidatePicture"},
  {15,      VType<TV_PropertyByte>,      false,   "ValidateImmediateChangeEvent"},
  {16,      VType<TV_PropertyByte>,      false,   "ValidateDictionaryMissing"},
  {17,      VType<TV_PropertyByte>,      false,   "DisableMouseWheel"},
  {18,      VType<TV_PropertyByte>,      0,       "InputCharCase"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_FieldDependency, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,    {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_FieldDependencies, TV_Vorlix, {
  {0,       VType<TVClass_FieldDependency>, {},   ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_FieldDependencyDef, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,    {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_FieldDependencyDefs, TV_Vorlix, {
  {0,       VType<TVClass_FieldDependencyDef>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_InputMasksRef, TV_Vorlix, {})

// --- TVClass_FieldValidate -------------------------------------------------

void TVClass_FieldValidate::SetDictionaryLongItems(const QStringList& AList) {
  FDictionaryLongItems = AList;
  FDictionaryLongItems.sort(Qt::CaseSensitive);
  FDictionaryLongItems.removeDuplicates();
}

void TVClass_FieldValidate::ResetSettings() {
  ResetProperties();
  FDictionaryLongItems.clear();
}

bool TVClass_FieldValidate::IsCxDateValidation() const {
  const TVAL_VType type = GetValidateType();
  return type == TVAL_VType::VPxDate || type == TVAL_VType::VPxDateTime ||
         type == TVAL_VType::VPxTime;
}

QString TVClass_FieldValidate::ValidateMask() const {
  const QString picture = ValidatePicture();
  const qsizetype semicolon = picture.indexOf(u';');
  return semicolon < 0 ? picture : picture.left(semicolon);
}

// --- Field dependencies ---------------------------------------------------

QString TVClass_FieldDependency::GetUserClassName() const {
  return TextOrResText(FieldName(), 5896);
}

void TVClass_FieldDependencies::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_FieldDependency>();
}

namespace {
void DependencyListInfo(TCollectionOptions& AOptions, TV_VorlixClass AItemClass) {
  AOptions.CollectionClass = AItemClass;
  AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
  AOptions.OrderImportant = false;
  AOptions.PropsMsg = 0;
  AOptions.HintRes = 3256;
  AOptions.MinItemCount = 0;
}
} // namespace

void TVClass_FieldDependencies::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  DependencyListInfo(AOptions, &TVClass_FieldDependency::StaticClass());
}

QString TVClass_FieldDependencies::GetUserClassName() const { return LoadResText(1119); }

void TVClass_FieldDependencyDef::InitClassProperties() {
  inherited::InitClassProperties();
  InitVorlixClass<TVClass_FieldDependencies>(2, 1);
}

void TVClass_FieldDependencyDef::GetFieldNames(QStringList& AList) const {
  const TVClass_FieldDependencies* list = GetFieldDependencies();
  for (qint32 i = 0; list && i < list->Count(); ++i)
    AList.append(static_cast<TVClass_FieldDependency*>(list->CollectionItemClass(i))->FieldName());
}

QString TVClass_FieldDependencyDef::GetUserClassName() const { return TextOrResText(Name(), 4639); }

void TVClass_FieldDependencyDefs::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_FieldDependencyDef>();
}

void TVClass_FieldDependencyDefs::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  DependencyListInfo(AOptions, &TVClass_FieldDependencyDef::StaticClass());
}

QString TVClass_FieldDependencyDefs::GetUserClassName() const { return LoadResText(4129); }

QString TVClass_InputMasksRef::GetUserClassName() const { return LoadResText(4130); }

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_CodeScanConfig, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyByte>,     false,   "NewRecord"},
  {2,       VType<TV_PropertyString>,   {},      "NewRecordCodeField"},
  {3,       VType<TV_PropertyString>,   {},      "NewRecordSelectField"},
  {4,       VType<TV_PropertyByte>,     false,   "NewRecordComplete"},
})
// clang-format on

void DeclareRegisteredChild(TV_Vorlix& AOwner, quint16 ANumber, quint8 AIdent) {
  if (TV_VorlixClass childClass = VorlixClassRegistry().GetVorlixClass(ANumber))
    AOwner.InitVorlixClass(childClass, AIdent);
  else if (AOwner.LoaderHasClass(AIdent))
    (void)VorlixClassRegistry().GetStoredVorlixClass(ANumber);
}

void TVClass_CodeScanConfig::InitClassProperties() {
  inherited::InitClassProperties();
  DeclareRegisteredChild(*this, 823, 5);
}

QString TVClass_CodeScanConfig::GetUserClassName() const { return LoadResText(4557); }

void TVClass_CodeScanConfig::TreeViewUI_CreateChildNodes() {
  if (NewRecord() && GetFormulas()) TreeViewUI_AddChildNode(GetFormulas());
}
