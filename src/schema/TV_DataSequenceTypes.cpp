#include "schema/TV_DataSequenceTypes.h"

#include "config/VorlixConfig.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_InputCategories.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_DataSequenceType, TV_Vorlix, {
  // ident  type                          default  JSON key
  {1,       VType<TV_PropertyString>,     {},      "Name"},
  {2,       VType<TV_PropertyString>,     {},      "DSTypeGUID"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DataSequenceTypes, TV_Vorlix, {
  {0,       VType<TVClass_DataSequenceType>, {},   ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DataSequenceTypesHolder, TV_Vorlix, {})
// clang-format on

namespace {

constexpr quint32 DataSequenceFieldOptions = 0x80000; // NoInputValidation only

bool HasDesignProfilePrefix(const QString& AName) {
  return AName.startsWith(QLatin1String("_DPLE:")) || AName.startsWith(QLatin1String("_DPBE:")) ||
         AName.startsWith(QLatin1String("_DPHE:"));
}

bool HasVDSPrefix(const QString& AName) { return AName.startsWith(QLatin1String("_VDS:")); }

QString FieldUnitSymbol(const TVClass_FieldDef* AField, const QString& AUnitSystem) {
  return AField->GetFieldUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, AUnitSystem,
                                    TBuildLocalizeStringType::BuildLocalizeUIString,
                                    TResourceLanguage::vstr_automatic);
}

} // namespace

// --- One type -----------------------------------------------------------------

void TVClass_DataSequenceType::InitClassProperties() {
  inherited::InitClassProperties();
  InitVorlixClass<TVClass_FieldDef>(3, 1);
  InitVorlixClass<TVClass_DataSequenceNameObjs>(4, 2);
}

void TVClass_DataSequenceType::AfterInitClass() {
  inherited::AfterInitClass();
  // The value field is always a plain number whose input is not checked; only
  // its unit, format and decimals are the type's own.
  TVClass_FieldDef* field = FieldDef();
  if (!field) return;
  field->SetFieldTypeType(vorlft_Double);
  field->GetField_LongLocalizeStrings()->SetupFromResource(1262);
  field->SetField_Opt(DataSequenceFieldOptions);
}

TVClass_FieldDef* TVClass_DataSequenceType::FieldDef() const {
  return GetChild<TVClass_FieldDef>(3);
}

TVClass_DataSequenceNameObjs* TVClass_DataSequenceType::DataSequenceNameObjs() const {
  return GetChild<TVClass_DataSequenceNameObjs>(4);
}

QString TVClass_DataSequenceType::GetUserClassName() const { return TextOrResText(Name(), 8697); }

void TVClass_DataSequenceType::GetClipboardInfo(TV_VorlixClass /*AClipboardClass*/,
                                                TTV_ClipboardInfo& AClipboardInfo) const {
  AClipboardInfo = TTV_ClipboardInfo();
}

// --- A list of types ------------------------------------------------------------

void TVClass_DataSequenceTypes::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_DataSequenceType>();
}

QString TVClass_DataSequenceTypes::GetUserClassName() const {
  const auto* holder = dynamic_cast<const TVClass_DataSequenceTypesHolder*>(ParentVorlix);
  if (!holder) return LoadResText(8696);
  if (!holder->IsV1()) return LoadResText(3350);
  switch (SortID) {
  case 1: return LoadResText(9321);
  case 2: return LoadResText(3349);
  case 3: return LoadResText(3350);
  default: return LoadResText(8696);
  }
}

void TVClass_DataSequenceTypes::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_DataSequenceType::StaticClass();
  ACollectionOptions.HintRes = 8696;
  ACollectionOptions.MinItemCount = 0;
  DataSequenceListFrameOptions(ACollectionOptions);
}

void TVClass_DataSequenceTypes::GetClipboardInfo(TV_VorlixClass /*AClipboardClass*/,
                                                 TTV_ClipboardInfo& AClipboardInfo) const {
  AClipboardInfo = TTV_ClipboardInfo();
}

QString TVClass_DataSequenceTypes::PrepareSNDName(const QString& AFullSNDName) {
  QString name = AFullSNDName;
  if (HasDesignProfilePrefix(name)) name = name.mid(6);
  if (HasVDSPrefix(name)) name = name.mid(5);
  return name;
}

QString TVClass_DataSequenceTypes::PrepareSNDName(const QString& AFullSNDName,
                                                  TSVO_SndListType& ASndType) {
  if (HasDesignProfilePrefix(AFullSNDName)) {
    ASndType = TSVO_SndListType::sndlt_dp;
    return AFullSNDName.mid(6);
  }
  if (HasVDSPrefix(AFullSNDName)) {
    ASndType = TSVO_SndListType::sndlt_vds;
    return AFullSNDName.mid(5);
  }
  ASndType = TSVO_SndListType::sndlt_pcpt;
  return AFullSNDName;
}

TVClass_DataSequenceType* TVClass_DataSequenceTypes::FindSNDName(const QString& ASNDName) const {
  const QString simple = PrepareSNDName(ASNDName);
  for (qint32 i = 0; i < Count(); ++i) {
    if (DSType(i)->DataSequenceNameObjs()->FindSNDName(simple)) return DSType(i);
  }
  return nullptr;
}

TVClass_DataSequenceType* TVClass_DataSequenceTypes::FindTypeGUID(const QString& ATypeGUID) const {
  return static_cast<TVClass_DataSequenceType*>(CollectionClassItemByValue(2, ATypeGUID));
}

QString TVClass_DataSequenceTypes::FindDisplayName(const QString& ASNDName) const {
  const QString simple = PrepareSNDName(ASNDName);
  for (qint32 i = 0; i < Count(); ++i) {
    const QString name = DSType(i)->DataSequenceNameObjs()->GetDisplayName(simple);
    if (!name.isEmpty()) return name;
  }
  return QString();
}

QString TVClass_DataSequenceTypes::FindDSTypeGUIDBySNDName(const QString& ASNDName) const {
  const TVClass_DataSequenceType* type = FindSNDName(ASNDName);
  return type ? type->DSTypeGUID() : QString();
}

QString TVClass_DataSequenceTypes::FindParDescBySNDName(const QString& ASNDName) const {
  const TVClass_DataSequenceType* type = FindSNDName(ASNDName);
  return type ? type->DataSequenceNameObjs()->GetParDesc(PrepareSNDName(ASNDName)) : QString();
}

void TVClass_DataSequenceTypes::BuildClassStringPropertyList(qint32 PropertyIdent,
                                                             QStringList& AStringPropertyList) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_DataSequenceNameObjs* names = DSType(i)->DataSequenceNameObjs();
    if (PropertyIdent == 1)
      names->List_AddSNDNAMES(AStringPropertyList);
    else if (PropertyIdent == 4)
      names->List_AddZIDI_IDS(AStringPropertyList);
  }
}

bool TVClass_DataSequenceTypes::CheckUniqueSNDName(const QString& AName) const {
  return CheckUniqueClassStringProperty(1, AName);
}

bool TVClass_DataSequenceTypes::CheckUniqueZIDI_ID(const QString& afdbb_id) const {
  return CheckUniqueClassStringProperty(4, afdbb_id);
}

// --- The holder -------------------------------------------------------------------

TVClass_DataSequenceTypesHolder::~TVClass_DataSequenceTypesHolder() { FreeRuntimeFields(); }

void TVClass_DataSequenceTypesHolder::InitClassProperties() {
  inherited::InitClassProperties();
  InitVorlixClass<TVClass_DataSequenceTypes>(1, 1);
  InitVorlixClass<TVClass_DataSequenceTypes>(2, 2);
  InitVorlixClass<TVClass_DataSequenceTypes>(3, 3);
}

void TVClass_DataSequenceTypesHolder::FreeRuntimeFields() {
  FDSTypesComplete.reset();
  inherited::FreeRuntimeFields();
}

void TVClass_DataSequenceTypesHolder::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (const auto* source = dynamic_cast<const TVClass_DataSequenceTypesHolder*>(ASource)) {
    FSearchCondition = source->FSearchCondition;
    FObjectTypeDesc = source->FObjectTypeDesc;
  }
}

TSTMIdf& TVClass_DataSequenceTypesHolder::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  return StmIdf(QStringLiteral("Vorlix-DSTypesHolder"));
}

QString TVClass_DataSequenceTypesHolder::GetUserClassName() const { return LoadResText(8696); }

void TVClass_DataSequenceTypesHolder::TreeViewUI_CreateChildNodes() {
  TreeViewUI_AddChildClass(DataSequenceTypesCPT());
  if (!IsV1()) return;
  TreeViewUI_AddChildClass(DataSequenceTypesDP());
  TreeViewUI_AddChildClass(DataSequenceTypesVD());
}

QString TVClass_DataSequenceTypesHolder::FileNameOfObjectType(const QString& AObjecttypedesc) {
  // The descriptor becomes part of a file name: it must not lead elsewhere.
  if (AObjecttypedesc.isEmpty() || AObjecttypedesc.contains(u'/') ||
      AObjecttypedesc.contains(u'\\') || AObjecttypedesc.contains(QLatin1String("..")))
    return QString();
  const TVClass_VorlixConfig* config = VorlixConfig();
  if (!config) return QString();
  return IncludeTrailingPathDelimiter(config->ConfigSystem()->SyslibFolder()) + AObjecttypedesc +
         QStringLiteral("_SNDTYPES.SYS");
}

void TVClass_DataSequenceTypesHolder::LoadByObjecttypeDesc(const QString& AObjecttypedesc) {
  const QString fileName = FileNameOfObjectType(AObjecttypedesc);
  if (!fileName.isEmpty() && FileExists(fileName))
    LoadFromClassXMLFile(ExpandFileNameCase(fileName));
  FObjectTypeDesc = AObjecttypedesc;
}

void TVClass_DataSequenceTypesHolder::SaveByObjecttypeDesc(const QString& AObjecttypedesc) {
  const QString fileName = FileNameOfObjectType(AObjecttypedesc);
  if (fileName.isEmpty())
    throw EVorlixError::CreateResFmt(1709, {AObjecttypedesc + QStringLiteral("_SNDTYPES.SYS")});
  SaveToClassXMLFile(ExpandTargetFileName(fileName));
}

TVClass_DataSequenceTypes* TVClass_DataSequenceTypesHolder::ListOfKind(
    TSVO_SndListType ASNDType) const {
  switch (ASNDType) {
  case TSVO_SndListType::sndlt_all:
  case TSVO_SndListType::sndlt_pcpt: return DataSequenceTypesCPT();
  case TSVO_SndListType::sndlt_dp: return DataSequenceTypesDP();
  case TSVO_SndListType::sndlt_vds: return DataSequenceTypesVD();
  }
  return nullptr;
}

TVClass_DataSequenceTypes* TVClass_DataSequenceTypesHolder::ListOfFullName(
    const QString& AFullSNDName) const {
  if (HasDesignProfilePrefix(AFullSNDName)) return DataSequenceTypesDP();
  if (HasVDSPrefix(AFullSNDName)) return DataSequenceTypesVD();
  return DataSequenceTypesCPT();
}

void TVClass_DataSequenceTypesHolder::GetListBySNDType(TSVO_SndListType ASNDType,
                                                       TVClass_DataSequenceTypes* ADSTypes) const {
  const TVClass_DataSequenceTypes* list = ListOfKind(ASNDType);
  if (list && ADSTypes) ADSTypes->AssignClass(list);
}

bool TVClass_DataSequenceTypesHolder::HasSNDName(const QString& ASNDName,
                                                 TSVO_SndListType ASNDType) const {
  const TVClass_DataSequenceTypes* list = ListOfKind(ASNDType);
  return list && list->HasSNDName(ASNDName);
}

QString TVClass_DataSequenceTypesHolder::FindDisplayName(const QString& ASNDName,
                                                         TSVO_SndListType ASNDType) const {
  const TVClass_DataSequenceTypes* list = ListOfKind(ASNDType);
  return list ? list->FindDisplayName(ASNDName) : QString();
}

QString TVClass_DataSequenceTypesHolder::FindDSTypeGUIDBySNDName(const QString& AFullSNDName) const {
  return ListOfFullName(AFullSNDName)->FindDSTypeGUIDBySNDName(AFullSNDName);
}

QString TVClass_DataSequenceTypesHolder::FindParDescBySNDName(const QString& AFullSNDName) const {
  return ListOfFullName(AFullSNDName)->FindParDescBySNDName(AFullSNDName);
}

void TVClass_DataSequenceTypesHolder::RebuildComplete() {
  FDSTypesComplete.reset();
  auto complete = TV_Vorlix::CreateRoot<TVClass_DataSequenceTypes>();
  for (const TVClass_DataSequenceTypes* list :
       {DataSequenceTypesCPT(), DataSequenceTypesDP(), DataSequenceTypesVD()})
    complete->AddCollectionClassItems(list);
  FDSTypesComplete = std::move(complete);
}

QString TVClass_DataSequenceTypesHolder::PrepareSNDName(const QString& AFullSNDName,
                                                        TSVO_SndListType& ASndType) {
  RebuildComplete();
  return TVClass_DataSequenceTypes::PrepareSNDName(AFullSNDName, ASndType);
}

TVClass_FieldDef* TVClass_DataSequenceTypesHolder::FindDataSequenceTypeFieldDef(
    const QString& ATypeGUID) const {
  for (const TVClass_DataSequenceTypes* list :
       {DataSequenceTypesCPT(), DataSequenceTypesDP(), DataSequenceTypesVD()}) {
    for (qint32 i = 0; i < list->Count(); ++i) {
      if (SameTextAscii(list->DSType(i)->DSTypeGUID(), ATypeGUID)) return list->DSType(i)->FieldDef();
    }
  }
  return nullptr;
}

void TVClass_DataSequenceTypesHolder::PrepareDataSeqInfo(const QString& AUnitSystem,
                                                         const QString& ATypeGUID,
                                                         const QString& ASimpleSND, QString& ADName,
                                                         QString& AUnitSymbol) {
  RebuildComplete();
  const TVClass_DataSequenceType* type = FDSTypesComplete->FindTypeGUID(ATypeGUID);
  if (!type) return;
  AUnitSymbol = FieldUnitSymbol(type->FieldDef(), AUnitSystem);
  ADName = type->DataSequenceNameObjs()->GetDisplayName(ASimpleSND);
}

QString TVClass_DataSequenceTypesHolder::GetUnitSymbol(const QString& AFullSNDName,
                                                       const QString& AUnitSystem) const {
  const TVClass_DataSequenceType* type = ListOfFullName(AFullSNDName)->FindSNDName(AFullSNDName);
  return type ? FieldUnitSymbol(type->FieldDef(), AUnitSystem) : QString();
}

QString TVClass_DataSequenceTypesHolder::GetUnitFmt(const QString& AFullSNDName,
                                                    const QString& AUnitSystem) const {
  const TVClass_DataSequenceType* type = ListOfFullName(AFullSNDName)->FindSNDName(AFullSNDName);
  return type ? type->FieldDef()->GetUnitFmt(AUnitSystem) : QString();
}

bool TVClass_DataSequenceTypesHolder::IsV1() const {
  for (const char* code : {"V1BORLOG", "V1GRPANL", "V1GRGRM", "V1GRACTN", "V1GRANLY"}) {
    if (FObjectTypeDesc == QLatin1String(code)) return true;
  }
  return false;
}

qint32 TVClass_DataSequenceTypesHolder::CountTypes() const {
  return DataSequenceTypesCPT()->Count() + DataSequenceTypesDP()->Count() +
         DataSequenceTypesVD()->Count();
}
