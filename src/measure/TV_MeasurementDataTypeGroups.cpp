#include "measure/TV_MeasurementDataTypeGroups.h"

#include "core/VorlixResText.h"
#include "data/records/TV_CalcFormula.h"
#include "measure/TV_MeasurementDataType.h"
#include "util/Ext_Str_Codes.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_MeasurementDataTypeGroup, TV_Vorlix, {
  // ident  type                                 default  JSON key
  {1,       VType<TV_PropertyString>,            {},      "GUID"},
  {2,       VType<TV_PropertyString>,            {},      "Name"},
  {3,       VType<TV_PropertyString>,            {},      ""},
  {4,       VType<TVClass_MeasurementDataTypes>, {},      "MeasurementDataTypes"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MeasurementDataTypeGroups, TV_Vorlix, {
  {0,       VType<TVClass_MeasurementDataTypeGroup>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MeasurementDataTypeDiff, TV_Vorlix, {
  {1,       VType<TV_PropertyByte>,              quint8(0), ""},
  {2,       VType<TV_PropertyString>,            {},      ""},
  {3,       VType<TV_PropertyString>,            {},      ""},
  {4,       VType<TV_PropertyString>,            {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MeasurementDataTypeDiffs, TV_Vorlix, {
  {0,       VType<TVClass_MeasurementDataTypeDiff>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MeasurementDataTypeLoadOptions, TV_Vorlix, {
  {1,       VType<TV_PropertyByte>,              true,       ""},
  {2,       VType<TV_PropertyInt16>,             qint16(5000), ""},
  {3,       VType<TV_PropertyByte>,              true,       ""},
})
// clang-format on

namespace {

// Clipboard operations exist only in the system measurement description.
void SystemOnlyClipboard(const TV_Vorlix* AObject, TV_VorlixClass AClipboardClass,
                         TTV_ClipboardInfo& AClipboardInfo,
                         void (TV_Vorlix::*ABase)(TV_VorlixClass, TTV_ClipboardInfo&) const) {
  const auto* dataType = AObject->GetParentClass<TVClass_MeasurementDataType>();
  if (dataType && dataType->GetDescriptionType() == mesdest_System)
    (AObject->*ABase)(AClipboardClass, AClipboardInfo);
  else
    AClipboardInfo = TTV_ClipboardInfo();
}

} // namespace

// --- Group ------------------------------------------------------------------

void TVClass_MeasurementDataTypeGroup::InitClassProperties() {
  inherited::InitClassProperties();
  if (GUID().isEmpty()) SetGUID(NewGuidText());
}

void TVClass_MeasurementDataTypeGroup::GetJSONExportPropertyNames(QStringList& AList) const {
  AList = {QStringLiteral("GUID"), QStringLiteral("Name"), QStringLiteral("MeasurementDataTypes")};
}

void TVClass_MeasurementDataTypeGroup::GetClipboardInfo(TV_VorlixClass AClipboardClass,
                                                        TTV_ClipboardInfo& AClipboardInfo) const {
  SystemOnlyClipboard(this, AClipboardClass, AClipboardInfo, &TV_Vorlix::GetClipboardInfo);
}

void TVClass_MeasurementDataTypeGroup::TreeViewUI_CreateChildNodes() {
  TVClass_MeasurementDataTypes* types = MeasurementDataTypes();
  for (qint32 i = 0; types && i < types->Count(); ++i)
    TreeViewUI_AddChildNode(types->DataType(i));
}

// --- Groups -----------------------------------------------------------------

void TVClass_MeasurementDataTypeGroups::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_MeasurementDataTypeGroup>();
}

TVClass_MeasurementDataTypeGroup* TVClass_MeasurementDataTypeGroups::AddGroup(const QString& AName) {
  auto* group = AddClassToCollection<TVClass_MeasurementDataTypeGroup>();
  group->SetName(AName);
  return group;
}

QString TVClass_MeasurementDataTypeGroups::GetUserClassName() const { return LoadResText(8316); }

void TVClass_MeasurementDataTypeGroups::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_MeasurementDataTypeGroup::StaticClass();
  AOptions.PropsMsg = 0;
  AOptions.HintRes = 3256;
  AOptions.MinItemCount = 0;
  AOptions.CheckUniqueProperty = 1;
  const auto* dataType = GetParentClass<TVClass_MeasurementDataType>();
  const bool system = dataType && dataType->GetDescriptionType() == mesdest_System;
  AOptions.CollectionFrameOption = system && VorlixSystemEditMode()
                                       ? TCollectionFrameOption::tcfb_hideworkbutton
                                       : TCollectionFrameOption::tcfb_hidebuttons;
}

void TVClass_MeasurementDataTypeGroups::GetClipboardInfo(TV_VorlixClass AClipboardClass,
                                                         TTV_ClipboardInfo& AClipboardInfo) const {
  SystemOnlyClipboard(this, AClipboardClass, AClipboardInfo, &TV_Vorlix::GetClipboardInfo);
}

// --- Differences and load options -------------------------------------------

void TVClass_MeasurementDataTypeDiffs::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_MeasurementDataTypeDiff>();
}

QString TVClass_MeasurementDataTypeLoadOptions::GetUserClassName() const { return LoadResText(3452); }
