#include "measure/TV_MeasurementParameterGroups.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixTree.h"
#include "core/VorlixValidation.h"
#include "data/records/TV_CalcFormula.h"
#include "measure/TV_MeasurementDataType.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "schema/dictionaries/TV_TreeNodeData.h"

#include <algorithm>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_MeasurementParameterGroup, TV_Vorlix, {
  // ident  type                             default  JSON key
  {1,       VType<TV_PropertyString>,        {},      ""},
  {2,       VType<TV_PropertyString>,        {},      ""},
  {3,       VType<TV_PropertyWord32>,        0u,      ""},
  {5,       VType<TVClass_FieldDefs>,        {},      ""},
  {6,       VType<TVClass_LocalizeStrings>,  {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MeasurementParameterGroups, TV_Vorlix, {
  {0,       VType<TVClass_MeasurementParameterGroup>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVFrame_MeasurementParameterGroupsDB, TV_Vorlix, {})
// clang-format on

namespace {

bool HasDatabaseAncestor(const TV_Vorlix* AObject) {
  TV_VorlixClass database = VorlixClassRegistry().GetVorlixClass(1066);
  return database && AObject->GetParentClass(database);
}

} // namespace

// --- Group ------------------------------------------------------------------

TVClass_FieldDefs* TVClass_MeasurementParameterGroup::ParamDefs() const {
  return GetChild<TVClass_FieldDefs>(5);
}

TVClass_LocalizeStrings* TVClass_MeasurementParameterGroup::DisplayName_LocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(6);
}

void TVClass_MeasurementParameterGroup::AfterInitClass() {
  inherited::AfterInitClass();
  TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  if (names && names->Count() == 0 && !PlainDisplayName().isEmpty())
    names->SetString(TResourceLanguage::vstr_automatic, PlainDisplayName());
}

QString TVClass_MeasurementParameterGroup::GetDisplayNameCLDefault() const {
  const TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  if (names && names->Count() > 0) return names->GetUIString(TResourceLanguage::vstr_automatic);
  return PlainDisplayName();
}

QString TVClass_MeasurementParameterGroup::GetDisplayNameIPLocalized() const {
  const TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  const QString name = GetDisplayNameCLDefault();
  return names ? names->BuildIPString(ResourceLanguage(), name) : name;
}

QString TVClass_MeasurementParameterGroup::GetUserClassName() const {
  return TextOrResText(GetDisplayNameCLDefault(), 6690);
}

bool TVClass_MeasurementParameterGroup::CollectionCompareItemID(QString& AID) const {
  AID = Descriptor().toUpper();
  return true;
}

void TVClass_MeasurementParameterGroup::GetClipboardInfo(TV_VorlixClass /*AClipboardClass*/,
                                                         TTV_ClipboardInfo& AClipboardInfo) const {
  AClipboardInfo = TTV_ClipboardInfo();
  AClipboardInfo.ClipboardInfo = {TClipInsertOption::tclpo_AddNewElement,
                                  TClipInsertOption::tclpo_InsertNewElement,
                                  TClipInsertOption::tclpo_DeleteElement};
}

void TVClass_MeasurementParameterGroup::TreeViewUI_CreateChildNodes() {
  if (!Compare_HasCompareInfo() || !ParamDefs()) return;
  for (qint32 i = 0; i < ParamDefs()->Count(); ++i)
    TreeViewUI_AddChildNode(ParamDefs()->Field(i));
}

bool TVClass_MeasurementParameterGroup::ClassIsValid(TV_Vorlix* /*AClass*/,
                                                     TTV_ValidInfo& AValidInfo) {
  quint16 error = 0;
  const QString name = GetDisplayNameCLDefault();
  QString plain;
  QString bracketed;
  SplitNameDescriptorLine(name, plain, bracketed);
  if (name.isEmpty()) {
    error = 6933;
  } else if (!bracketed.isEmpty()) {
    // "[...]" parts are reserved for short-name references.
    error = 5691;
  } else if (const auto* groups = GetParentClass<TVClass_MeasurementParameterGroups>()) {
    for (qint32 i = 0; i < groups->Count() && error == 0; ++i) {
      const TVClass_MeasurementParameterGroup* other = groups->Group(i);
      if (other != this && other->Descriptor().compare(Descriptor(), Qt::CaseInsensitive) == 0)
        error = 5685;
    }
  }
  if (error == 0) return true;
  AValidInfo.IsValid = false;
  AValidInfo.InvalidClass = this;
  AValidInfo.ErrorNumber = error;
  AValidInfo.ErrorMessage = LoadResText(error);
  return false;
}

void TVClass_MeasurementParameterGroup::BuildParameters(TVClass_VorlixTree* ATree,
                                                        TVClass_VorlixTreeNode* AParentNode,
                                                        const QString& ADataTypeDesc,
                                                        const QString& APrefix,
                                                        TLTO_BuildFieldListOptions AOptions) {
  const TVClass_MeasurementDataType* dataType = FindSystemDataType(ADataTypeDesc);
  TVClass_VorlixTreeNode* groupNode =
      ATree->AddNameDescriptorNode(AParentNode, GetDisplayNameCLDefault(), Descriptor(), 71, this);
  auto items = TV_Vorlix::CreateRoot<TVClass_TreeNodeDatas>();
  if (const TVClass_FieldDefs* params = ParamDefs()) {
    for (qint32 i = 0; i < params->Count(); ++i) {
      TVClass_FieldDef* field = params->Field(i);
      items->AddFieldItem(field->Field_Long(), field->Field_Name(), field->Field_Unit(), 110, field);
    }
  }
  if (AOptions.Has(lbtvo_AddMesswerteHeader)) {
    const TVClass_TableStructure* dattabs = MeasurementSystemStructure(QStringLiteral("DATTABS"));
    for (const char* name : {"SMPNAME", "SMPDATE", "SMPTIME"}) {
      TVClass_FieldDef* field = dattabs && dattabs->GetFieldDefs()
                                    ? dattabs->GetFieldDefs()->FindFieldDef(QLatin1String(name))
                                    : nullptr;
      if (field)
        items->AddFieldItem(field->Field_Long(), field->Field_Name(), field->Field_Unit(), 110,
                            field);
    }
  }
  items->SortUp(false);
  for (qint32 i = 0; i < items->Count(); ++i) {
    TVClass_TreeNodeData* item = items->Item(i);
    const TVClass_FieldDef* field = item->FieldDef();
    if (!field) continue;
    if (AOptions.Has(lbtvo_NumberFieldsOnly) && field->Field_Type() != QLatin1String("N")) continue;
    if (AOptions.Has(lbtvo_WithoutReadOnlyField) && field->IsReadOnly()) continue;
    QString descriptor = APrefix + item->Descriptor();
    if (AOptions.Has(lbtvo_AppendDatTypeDesc)) descriptor = ADataTypeDesc + u':' + descriptor;
    item->SetDescriptor(descriptor);
    const TVClass_FieldDef* systemParam =
        AOptions.Has(lbtvo_AddCASNumber) && dataType
            ? dataType->MESPARAM_DATTYPE_FindFieldDef(field->Field_Name())
            : nullptr;
    item->SetSymbolCAS(systemParam ? systemParam->GetProperty(QStringLiteral("CAS")) : QString());
    item->AddToTree(ATree, groupNode);
  }
}

// --- Collection -------------------------------------------------------------

void TVClass_MeasurementParameterGroups::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_MeasurementParameterGroup>();
}

TVClass_MeasurementParameterGroup*
TVClass_MeasurementParameterGroups::AddGroup(const QString& ADescriptor, const QString& AName) {
  auto* group = AddClassToCollection<TVClass_MeasurementParameterGroup>();
  group->SetDescriptor(ADescriptor);
  if (!AName.isEmpty())
    group->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::vstr_automatic, AName);
  return group;
}

bool TVClass_MeasurementParameterGroups::IsInDataBase() const { return HasDatabaseAncestor(this); }

QString TVClass_MeasurementParameterGroups::GetUserClassName() const { return LoadResText(3050); }

qint32 TVClass_MeasurementParameterGroups::GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const {
  return IsInDataBase() ? 8630 : 8505;
}

TV_VorlixClass TVClass_MeasurementParameterGroups::GetFrameClass(TV_Vorlix* AReferenzType) const {
  return IsInDataBase() ? &TVFrame_MeasurementParameterGroupsDB::StaticClass()
                        : inherited::GetFrameClass(AReferenzType);
}

void TVClass_MeasurementParameterGroups::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_MeasurementParameterGroup::StaticClass();
  AOptions.PropsMsg = 0;
  AOptions.MinItemCount = 0;
  AOptions.OrderImportant = false;
  if (IsInDataBase()) {
    AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet;
    AOptions.CollectionFrameButton =
        TCollectionFrameButton::tcfbtn_Up | TCollectionFrameButton::tcfbtn_Down;
  } else if (VorlixSystemEditMode()) {
    AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet;
    AOptions.CollectionFrameButton =
        TCollectionFrameButton::tcfbtn_Add | TCollectionFrameButton::tcfbtn_Delete |
        TCollectionFrameButton::tcfbtn_Up | TCollectionFrameButton::tcfbtn_Down;
  } else {
    AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_hidebuttons;
  }
}

void TVClass_MeasurementParameterGroups::GetClipboardInfo(TV_VorlixClass AClipboardClass,
                                                          TTV_ClipboardInfo& AClipboardInfo) const {
  if (IsInDataBase()) {
    AClipboardInfo = TTV_ClipboardInfo();
    return;
  }
  inherited::GetClipboardInfo(AClipboardClass, AClipboardInfo);
}

void TVClass_MeasurementParameterGroups::TreeViewUI_CreateChildNodes() {
  if (!Compare_HasCompareInfo()) return;
  for (qint32 i = 0; i < Count(); ++i)
    TreeViewUI_AddChildNode(Group(i));
}

quint32 TVClass_MeasurementParameterGroups::PARAMID_GetHighest() const {
  quint32 highest = 0;
  for (qint32 i = 0; i < Count(); ++i)
    if (Group(i)->ParamDefs()) highest = std::max(highest, Group(i)->ParamDefs()->PARAMID_GetHighest());
  return highest;
}

void TVClass_MeasurementParameterGroups::PARAMID_Actualize(quint32 ALastParamID) {
  quint32 next = ALastParamID;
  for (qint32 i = 0; i < Count(); ++i)
    if (Group(i)->ParamDefs()) Group(i)->ParamDefs()->PARAMID_Actualize(next);
}

void TVClass_MeasurementParameterGroups::PARAMID_ClearAll() {
  for (qint32 i = 0; i < Count(); ++i)
    if (Group(i)->ParamDefs()) Group(i)->ParamDefs()->PARAMID_ClearAll();
}

TVClass_FieldDef* TVClass_MeasurementParameterGroups::MESPARAM_FindFieldDefByParamID(quint32 AID) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Group(i)->ParamDefs())
      if (TVClass_FieldDef* field = Group(i)->ParamDefs()->FindFieldDefByParamId(AID)) return field;
  return nullptr;
}

void TVClass_MeasurementParameterGroups::MESPARAM_GetParameters(TVClass_FieldDefs* AFieldDefs) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Group(i)->ParamDefs()) AFieldDefs->AddCollectionClassItems(Group(i)->ParamDefs());
}

void TVClass_MeasurementParameterGroups::MESPARAM_ResetValueCount() {
  for (qint32 i = 0; i < Count(); ++i)
    if (Group(i)->ParamDefs()) Group(i)->ParamDefs()->MES_ResetValueCount();
}

bool TVClass_MeasurementParameterGroups::MESPARAM_WithoutValueCount(
    const QStringList* AOptionalParams) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Group(i)->ParamDefs() && Group(i)->ParamDefs()->MES_WithoutValueCount(AOptionalParams))
      return true;
  return false;
}

void TVClass_MeasurementParameterGroups::MESPARAM_SetStateIndexes(qint32 AValue) {
  for (qint32 i = 0; i < Count(); ++i)
    for (qint32 p = 0; Group(i)->ParamDefs() && p < Group(i)->ParamDefs()->Count(); ++p)
      Group(i)->ParamDefs()->Field(p)->StateIndex = AValue;
}

qint32 TVClass_MeasurementParameterGroups::MESPARAM_CountStateIndexes(qint32 AValue) const {
  qint32 count = 0;
  for (qint32 i = 0; i < Count(); ++i)
    for (qint32 p = 0; Group(i)->ParamDefs() && p < Group(i)->ParamDefs()->Count(); ++p)
      if (Group(i)->ParamDefs()->Field(p)->StateIndex == AValue) ++count;
  return count;
}

void TVClass_MeasurementParameterGroups::MESPARAM_GetByProperty(QStringList& AList,
                                                                const QString& AProperty) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Group(i)->ParamDefs()) Group(i)->ParamDefs()->GetFieldNamesByProperty(AList, AProperty);
}

template <class TKeep> void TVClass_MeasurementParameterGroups::ReduceParameters(TKeep AKeep) {
  for (qint32 i = Count() - 1; i >= 0; --i) {
    TVClass_FieldDefs* params = Group(i)->ParamDefs();
    for (qint32 p = params ? params->Count() - 1 : -1; p >= 0; --p)
      if (!AKeep(params->Field(p))) params->AtFree(p);
    if (!params || params->Count() == 0) AtFree(i);
  }
}

void TVClass_MeasurementParameterGroups::MESPARAM_ReduceOnFieldList(const QStringList& AFieldNames) {
  ReduceParameters([&](const TVClass_FieldDef* AField) {
    return AFieldNames.contains(AField->Field_Name(), Qt::CaseInsensitive);
  });
}

void TVClass_MeasurementParameterGroups::MESPARAM_ReduceOnProperty(const QString& AProperty) {
  ReduceParameters([&](const TVClass_FieldDef* AField) { return AField->HasProperty(AProperty); });
}

void TVClass_MeasurementParameterGroups::MESPARAM_ReduceOnFieldDefs(const TVClass_FieldDefs* AFieldDefs) {
  ReduceParameters([&](const TVClass_FieldDef* AField) {
    return AFieldDefs && AFieldDefs->HasField(AField->Field_Name());
  });
}

bool TVClass_MeasurementParameterGroups::MESPARAM_HasTimeStampParameter() const {
  for (qint32 i = 0; i < Count(); ++i)
    for (qint32 p = 0; Group(i)->ParamDefs() && p < Group(i)->ParamDefs()->Count(); ++p)
      if (Group(i)->ParamDefs()->Field(p)->IsTimeStampField()) return true;
  return false;
}

void TVClass_MeasurementParameterGroups::MESPARAM_ChangeDictionaryItemDescriptor(const QString& AOld,
                                                                                 const QString& ANew) {
  for (qint32 i = 0; i < Count(); ++i)
    if (Group(i)->ParamDefs()) Group(i)->ParamDefs()->ChangeDictionaryItemDescriptor(AOld, ANew);
}

void TVClass_MeasurementParameterGroups::MESPARAM_DeleteParamByFieldName(const QString& AFieldName) {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_FieldDefs* params = Group(i)->ParamDefs();
    qint32 index = -1;
    if (params && params->FindFieldDef(AFieldName, index)) {
      params->AtFree(index);
      return;
    }
  }
}

void TVClass_MeasurementParameterGroups::DICT_GetList(QStringList& AList) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Group(i)->ParamDefs()) Group(i)->ParamDefs()->GetDictionaryList(&AList);
}

void TVClass_MeasurementParameterGroups::GROUPS_RemoveEmptyGroups() {
  for (qint32 i = Count() - 1; i >= 0; --i)
    if (!Group(i)->ParamDefs() || Group(i)->ParamDefs()->Count() == 0) AtFree(i);
}

TVClass_MeasurementParameterGroup*
TVClass_MeasurementParameterGroups::GROUPS_FindGroup(const QString& ADescriptor) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Group(i)->Descriptor() == ADescriptor) return Group(i);
  return nullptr;
}

TVClass_MeasurementParameterGroup*
TVClass_MeasurementParameterGroups::GROUPS_FindGroupByFieldName(const QString& AFieldName) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Group(i)->ParamDefs() && Group(i)->ParamDefs()->FindFieldDef(AFieldName)) return Group(i);
  return nullptr;
}

bool TVClass_MeasurementParameterGroups::FRAME_CanEdit() const {
  const auto* dataType = dynamic_cast<const IVorlixMeasurementDataType*>(ParentVorlix);
  return dataType && dataType->INFO_FrameCanEdit();
}

void TVClass_MeasurementParameterGroups::CopyUnitSystem(const QString& ASourceGUID,
                                                        const QString& ADestinationGUID) {
  for (qint32 i = 0; i < Count(); ++i)
    if (Group(i)->ParamDefs()) Group(i)->ParamDefs()->CopyUnitSystem(ASourceGUID, ADestinationGUID);
}

bool TVClass_MeasurementParameterGroups::HasUnitSystem(const QString& AGUID) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Group(i)->ParamDefs() && Group(i)->ParamDefs()->HasUnitSystem(AGUID)) return true;
  return false;
}

void TVClass_MeasurementParameterGroups::RemoveUnitSystem(const QString& AGUID) {
  for (qint32 i = 0; i < Count(); ++i)
    if (Group(i)->ParamDefs()) Group(i)->ParamDefs()->RemoveUnitSystem(AGUID);
}

void TVClass_MeasurementParameterGroups::ConvertDynamicUnitToUCSSystem() {
  for (qint32 i = 0; i < Count(); ++i)
    if (Group(i)->ParamDefs()) Group(i)->ParamDefs()->ConvertDynamicUnitToUCSSystem();
}

qint32 TVClass_MeasurementParameterGroups::DetectUnknownUnitSymbols(QStringList& AProtocol) const {
  qint32 count = 0;
  for (qint32 i = 0; i < Count(); ++i)
    if (Group(i)->ParamDefs()) count += Group(i)->ParamDefs()->DetectUnknownUnitSymbols(AProtocol);
  return count;
}
