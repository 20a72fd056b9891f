// The import state of measurement records: what the checks before an import
// found for each record and field, and how the import grid shows it.
#include "data/records/TV_Record.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_VMesImportRecordValueInfo, TV_Vorlix, {
  // ident  type                        default          JSON key
  {1,       VType<TV_PropertyInt16>,    0,               ""},
  {2,       VType<TV_PropertyByte>,     vmivs_IsValid,   ""},
  {3,       VType<TV_PropertyString>,   {},              ""},
  {4,       VType<TV_PropertyByte>,     vmius_New,       ""},
  {5,       VType<TV_PropertyString>,   {},              ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VMesImportRecordValueInfos, TV_Vorlix, {
  {0,       VType<TVClass_VMesImportRecordValueInfo>, {}, ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VMesImportRecordInfo, TV_Vorlix, {
  {1,       VType<TV_PropertyByte>,     vmirs_WithoutMesPointLink, ""},
  {2,       VType<TVClass_VMesImportRecordValueInfos>, {}, ""},
  {3,       VType<TV_PropertyString>,   {},              ""},
  {4,       VType<TV_PropertyByte>,     false,           ""},
  {5,       VType<TV_PropertyByte>,     false,           ""},
  {6,       VType<TV_PropertyByte>,     false,           ""},
})
// clang-format on

namespace {

constexpr TVorlixColorValue clWhite = 0x00FFFFFF;
constexpr TVorlixColorValue clBlack = 0x00000000;
constexpr TVorlixColorValue clInvalidEmpty = 0x009597D9;
constexpr TVorlixColorValue clInvalid = 0x004D50C0;

TVorlixColorValue UpdateStateColor(TVMesImportValueUpdateState AState) {
  switch (AState) {
  case vmius_Keep:
    return 0x00BCE4D7;
  case vmius_Update:
  case vmius_NoUpdate:
    return 0x00C7A1B2;
  case vmius_Calculate:
    return 0x00D7B395;
  default:
    return 0x006BC2A6;
  }
}

} // namespace

QString TVClass_VMesImportRecordValueInfo::GetCellHint() const {
  if (ValidState() != vmivs_IsValid) return ValidMessage();
  switch (UpdateState()) {
  case vmius_Update:
    return LoadResTextFmt(8909, {OldValue()});
  case vmius_NoUpdate:
    return LoadResTextFmt(8915, {OldValue(), LoadResText(8900)});
  case vmius_Calculate:
    return LoadResText(7057);
  default:
    return {};
  }
}

void TVClass_VMesImportRecordValueInfos::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_VMesImportRecordValueInfo>();
}

void TVClass_VMesImportRecordValueInfos::GetCollectionClassInfo(
    TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_VMesImportRecordValueInfo::StaticClass();
}

TVClass_VMesImportRecordValueInfo*
TVClass_VMesImportRecordValueInfos::FindValueInfo(qint32 AFieldIndex) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Item(i)->FieldIndex() == AFieldIndex) return Item(i);
  return nullptr;
}

TVClass_VMesImportRecordValueInfo*
TVClass_VMesImportRecordValueInfos::ValueInfoNeeded(qint32 AFieldIndex) {
  TVClass_VMesImportRecordValueInfo* info = FindValueInfo(AFieldIndex);
  if (!info) {
    info = AddClassToCollection<TVClass_VMesImportRecordValueInfo>();
    info->SetFieldIndex(static_cast<qint16>(AFieldIndex));
  }
  return info;
}

TVClass_VMesImportRecordValueInfo* TVClass_VMesImportRecordValueInfos::AddValidInfo(
    qint32 AFieldIndex, TVMesImportValueValidState AValidState, const QString& AValidMessage) {
  TVClass_VMesImportRecordValueInfo* info = ValueInfoNeeded(AFieldIndex);
  info->SetValidState(AValidState);
  info->SetValidMessage(AValidMessage);
  return info;
}

TVClass_VMesImportRecordValueInfo*
TVClass_VMesImportRecordValueInfos::AddUpdateInfo(qint32 AFieldIndex,
                                                  TVMesImportValueUpdateState AUpdateState) {
  TVClass_VMesImportRecordValueInfo* info = ValueInfoNeeded(AFieldIndex);
  info->SetUpdateState(AUpdateState);
  return info;
}

bool TVClass_VMesImportRecordValueInfos::HasValidState(
    TVMesImportValueValidState AValidState) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Item(i)->ValidState() == AValidState) return true;
  return false;
}

bool TVClass_VMesImportRecordValueInfos::HasUpdateState(
    TVMesImportValueUpdateState AUpdateState) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Item(i)->UpdateState() == AUpdateState) return true;
  return false;
}

void TVClass_VMesImportRecordValueInfos::GetFieldStates(
    qint32 AFieldIndex, bool AFieldHasLink, TVMesImportValueValidState& AValidState,
    TVMesImportValueUpdateState& AUpdateState) const {
  AValidState = vmivs_IsValid;
  AUpdateState = AFieldHasLink ? vmius_New : vmius_WithoutParameter;
  if (const TVClass_VMesImportRecordValueInfo* info = FindValueInfo(AFieldIndex)) {
    AValidState = info->ValidState();
    AUpdateState = info->UpdateState();
  }
}

bool TVClass_VMesImportRecordInfo::IsImportState() const {
  return RecordState() == vmirs_NewImport || RecordState() == vmirs_UpdateImport;
}

QString TVClass_VMesImportRecordInfo::GetRecordStateText(bool AUpdateRecordsOption,
                                                         bool AImportGenData) const {
  const QString lineBreak = QStringLiteral("\r\n");
  switch (RecordState()) {
  case vmirs_NewImport:
  case vmirs_UpdateImport:
    return {};
  case vmirs_WithoutMesParamLink:
    return LoadResText(8939);
  case vmirs_WithoutMesPointLink:
    return LoadResText(AImportGenData ? 6035 : 8904);
  case vmirs_WithoutData:
    return LoadResText(8940);
  case vmirs_UpdateIgnore:
    return LoadResText(8905) + lineBreak + LoadResTextFmt(8906, {LoadResText(8902)});
  case vmirs_NewIgnore: {
    const QString head = AUpdateRecordsOption ? LoadResText(8907) + lineBreak : QString();
    return head + LoadResTextFmt(8908, {LoadResText(8898)});
  }
  case vmirs_NotPlausible:
    return PlausiMessage();
  case vmirs_WithoutSampleData: {
    QString text = LoadResText(3639);
    if (NeedINVZBEG()) text += lineBreak + QStringLiteral("#INVZBEG");
    if (NeedINVZEND()) text += lineBreak + QStringLiteral("#INVZEND");
    if (NeedINVZNAME()) text += lineBreak + QStringLiteral("#INVNAME");
    return text;
  }
  case vmirs_ErrorInSampleData:
    return LoadResText(8982);
  case vmirs_ExistingSampleData:
    return LoadResText(8981);
  }
  return {};
}

void TVClass_VMesImportRecordInfo::GetCellDrawInfo(qint32 AFieldIndex, bool AFieldHasLink,
                                                   TVorlixColorValue& ABackGroundColor,
                                                   TVorlixColorValue& ATextColor) const {
  ABackGroundColor = clWhite;
  ATextColor = clGrayText;
  TVMesImportValueValidState validState = vmivs_IsValid;
  TVMesImportValueUpdateState updateState = vmius_WithoutParameter;
  ValueInfos()->GetFieldStates(AFieldIndex, AFieldHasLink, validState, updateState);
  if (updateState == vmius_WithoutParameter) {
    if (validState == vmivs_IsInValidEmpty) ABackGroundColor = clInvalidEmpty;
    return;
  }
  if (validState != vmivs_IsValid) {
    ATextColor = clWhite;
    ABackGroundColor = validState == vmivs_IsInValidEmpty ? clInvalidEmpty : clInvalid;
    return;
  }
  ATextColor = clBlack;
  ABackGroundColor = UpdateStateColor(updateState);
}

// --- The record side

TVClass_VMesImportRecordInfo* TVClass_Record::VMesImportRecordInfo() const {
  return dynamic_cast<TVClass_VMesImportRecordInfo*>(RecordClassData());
}

bool TVClass_Record::VMesImportStateImport() const {
  const TVClass_VMesImportRecordInfo* info = VMesImportRecordInfo();
  return info && info->IsImportState();
}

void TVClass_Record::ClearInvalidValues() {
  const TVClass_VMesImportRecordInfo* info = VMesImportRecordInfo();
  if (!info) return;
  const TVClass_VMesImportRecordValueInfos* infos = info->ValueInfos();
  for (qint32 i = 0; i < infos->Count(); ++i)
    if (infos->Item(i)->ValidState() == vmivs_IsInValid) SetValue(infos->Item(i)->FieldIndex(), {});
}
