#include "config/TV_SystemRecords.h"

#include "core/VorlixStringList.h"
#include "schema/TV_FieldDefs.h"
#include "util/Ext_Str_Codes.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_Invid, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyString>,   {},      "Invid"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_StructureDefinition, TV_Vorlix, {
  {1,       VType<TVClass_FieldDefs>,   {},      "FieldDefs"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_VQQueryDef, TV_Vorlix, {
  {1,       VType<TV_PropertyInt32>,    0,       "P1"},
  {2,       VType<TV_PropertyString>,   {},      "P2"},
  {3,       VType<TV_PropertyString>,   {},      "P3"},
  {4,       VType<TV_PropertyString>,   {},      "P4"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_VQQueryDefs, TV_Vorlix, {
  {0,       VType<TVClass_VQQueryDef>,  {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MesTransformation, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   {},      "Name"},
  {2,       VType<TV_PropertyReal>,     0.0,     "Value"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MesTransformations, TV_Vorlix, {
  {0,       VType<TVClass_MesTransformation>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SystemDataActionResult, TV_Vorlix, {
  {1,       VType<TV_PropertyByte>,     false,   "Success"},
  {2,       VType<TV_PropertyString>,   {},      "ResultMessage"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_ListCompareOptions, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   {},      "P1"},
  {2,       VType<TV_PropertyString>,   {},      "P2"},
  {3,       VType<TV_PropertyString>,   {},      "P3"},
  {4,       VType<TV_PropertyWord16>,   quint16(0), "P4"},
  {5,       VType<TV_PropertyWord32>,   quint32(0), "P5"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MessageStack, TV_Vorlix, {
  {1,       VType<TVClass_StringList>,  {},      "Messages"},
})

// clang-format on

namespace {

// A whole decimal number with an optional sign, as the INVID parts are read.
bool WholeNumber(const QString& AText, qint32& AValue) {
  bool ok = false;
  AValue = AText.trimmed().toInt(&ok, 10);
  return ok;
}

struct TStructureField {
  const char* Name;
  const char* Type;
  quint8 Length;
  quint32 Options;
  quint16 LongNameTextID;
};

constexpr TStructureField StructureFields[] = {
    {"TAB_DESC", "C", 8, 1, 3669},    {"FIELD_NAME", "C", 10, 0, 3470},
    {"FIELD_TYPE", "C", 1, 0, 7785},  {"FIELD_LEN", "N", 4, 0, 7087},
    {"FIELD_DEC", "N", 1, 0, 7086},   {"FIELD_CNT", "N", 4, 0, 3674},
    {"FIELD_OPT", "N", 10, 0, 3675},  {"FIELD_LONG", "C", 140, 0, 2051},
    {"FIELD_DIC", "C", 8, 0, 7787},   {"FIELD_GRP", "C", 3, 0, 1816},
    {"FIELD_UNIT", "C", 40, 0, 6317}, {"FIELD_FMT", "C", 40, 0, 3676},
    {"FIELD_DEF", "C", 120, 0, 7786},
};

} // namespace

// --- INVID ---------------------------------------------------------------------------

QString TVClass_Invid::ComposeInvid(const QString& APrjID, qint32 ALocID, const QString& AInvType,
                                    qint32 ASerial) {
  return ComposeNumberedCode(APrjID, ALocID, AInvType, ASerial);
}

QString TVClass_Invid::GetPrjId() const {
  return Invid().left(6);
}

qint32 TVClass_Invid::GetLocid() const {
  const QString invid = Invid();
  qint32 result = -1;
  if (invid.size() < 10 || !WholeNumber(invid.mid(6, 4), result)) return -1;
  return result;
}

QString TVClass_Invid::GetInvestigationType() const {
  const QString invid = Invid();
  return invid.size() == 16 ? invid.mid(10, 3) : QString();
}

qint32 TVClass_Invid::GetSerialNumber() const {
  const QString serial = Invid().mid(13, 3);
  qint32 result = 0;
  if (!WholeNumber(serial, result))
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(serial));
  return result;
}

void TVClass_Invid::SetSerialNumber(qint32 AValue) {
  if (AValue < 0) return;
  SetInvid(Invid().left(13) + IntToZeroPadded(AValue, 3));
}

TVorlixBoundSQL TVClass_Invid::GetClauselPrjIDLocId() const {
  return {QStringLiteral("PRJ_ID = :P0 AND LOCID = :P1"), {GetPrjId(), GetLocid()}};
}

// --- Structure definition ----------------------------------------------------------

TVClass_FieldDefs* TVClass_StructureDefinition::FieldDefs() const {
  return GetChild<TVClass_FieldDefs>(1);
}

void TVClass_StructureDefinition::AfterInitClass() {
  inherited::AfterInitClass();
  TVClass_FieldDefs* fields = FieldDefs();
  // A loaded or copied object brings its fields; appending again would double them.
  if (!fields || fields->Count() > 0) return;
  for (const TStructureField& field : StructureFields)
    fields->AddField(QString::fromLatin1(field.Name), QString::fromLatin1(field.Type), field.Length,
                     0, 0, field.Options, field.LongNameTextID);
}

// --- Small records -------------------------------------------------------------------

namespace {

void ListOf(TCollectionOptions& ACollectionOptions, TV_VorlixClass AItemClass) {
  ACollectionOptions.CollectionClass = AItemClass;
  ACollectionOptions.MinItemCount = 0;
}

} // namespace

void TVClass_VQQueryDef::SetQuery(std::unique_ptr<TV_Vorlix> AQuery) {
  if (AQuery)
    SetObject(5, std::move(AQuery));
  else
    FreeObject(5);
}

void TVClass_VQQueryDefs::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_VQQueryDef>();
}

void TVClass_VQQueryDefs::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ListOf(ACollectionOptions, &TVClass_VQQueryDef::StaticClass());
  ACollectionOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
}

void TVClass_MesTransformations::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_MesTransformation>();
}

void TVClass_MesTransformations::GetCollectionClassInfo(
    TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ListOf(ACollectionOptions, &TVClass_MesTransformation::StaticClass());
}

void TVClass_SystemDataActionResult::SetResultMessage(const QStringList& ALines) {
  SetResultMessage(ALines.join(QStringLiteral("\r\n")));
}

void TVClass_SystemDataActionResult::GetJSONExportPropertyNames(QStringList& AList) const {
  AList = {QStringLiteral("Success"), QStringLiteral("ResultMessage")};
}

void TVClass_SystemDataActionResult::GetPublicProperties(TVorlixPublicProperties& AList) const {
  AList.append({QStringLiteral("Success"), Success(), nullptr});
  AList.append({QStringLiteral("ResultMessage"), ResultMessage(), nullptr});
  inherited::GetPublicProperties(AList);
}

void TVClass_ListCompareOptions::AfterInitClass() {
  inherited::AfterInitClass();
  SetPV<TV_PropertyWord32>(5, quint32(0));
}

TVClass_StringList* TVClass_MessageStack::Messages() const {
  return GetChild<TVClass_StringList>(1);
}

void TVClass_MessageStack::AddString(const QString& AValue) {
  if (TVClass_StringList* messages = Messages()) messages->AddString(AValue);
  FTransmitted = false;
}

void TVClass_MessageStack::AddItems(const QStringList& AList) {
  if (TVClass_StringList* messages = Messages()) messages->AddItems(AList);
  FTransmitted = false;
}

void TVClass_MessageStack::SetTransmitted(bool AValue) {
  if (AValue) {
    if (TVClass_StringList* messages = Messages()) messages->Clear();
  }
  FTransmitted = AValue;
}

void TVClass_MessageStack::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (ASource && ASource->Is<TVClass_MessageStack>())
    FTransmitted = static_cast<const TVClass_MessageStack*>(ASource)->FTransmitted;
}
