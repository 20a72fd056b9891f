#include "schema/TV_ObjectTypeVersions.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "util/Ext_Str_Codes.h"
#include "util/VorlixFormat.h"

#include <vector>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_ObjectTypeVersionOptionSet, TV_Vorlix, {
  // ident  type                              default                                    JSON key
  {1,       VType<TV_PropertyByte>,           quint8(TActionType::at_None),              "ActionType"},
  {2,       VType<TV_PropertyByte>,           quint8(TErrorType::et_Error),              "ErrorType"},
  {3,       VType<TVClass_LocalizeStrings>,   {},                                        "ValidVersionMessage"},
  {4,       VType<TV_PropertyString>,         {},                                        "ValidVersion"},
  {5,       VType<TV_PropertyString>,         QStringLiteral("1.0.0"),                   "VersionStr"},
  {6,       VType<TVClass_LocalizeStrings>,   {},                                        "VersionMessage"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_ObjectTypeVersionOptionSets, TV_Vorlix, {
  {0,       VType<TVClass_ObjectTypeVersionOptionSet>, {},                               ""},
})
// clang-format on

namespace {

// CompareVersions answers 0 lower, 1 equal, 2 higher, 3 unreadable.
constexpr qint32 VersionLower = 0;
constexpr qint32 VersionHigher = 2;
const QString DefaultVersion = QStringLiteral("1.0.0");

} // namespace

// --- One set ----------------------------------------------------------------

TVClass_LocalizeStrings* TVClass_ObjectTypeVersionOptionSet::ValidVersionMessage() const {
  return GetChild<TVClass_LocalizeStrings>(3);
}

TVClass_LocalizeStrings* TVClass_ObjectTypeVersionOptionSet::VersionMessage() const {
  return GetChild<TVClass_LocalizeStrings>(6);
}

QString TVClass_ObjectTypeVersionOptionSet::GetUserClassName() const {
  return TextOrResText(VersionStr(), 8763);
}

bool TVClass_ObjectTypeVersionOptionSet::CollectionCompareItemID(QString& AID) const {
  AID = VersionStr();
  return true;
}

void TVClass_ObjectTypeVersionOptionSet::GetPublicProperties(TVorlixPublicProperties& AList) const {
  AList.append({QStringLiteral("ActionType"), static_cast<qint32>(ActionType()), nullptr});
  AList.append({QStringLiteral("ErrorType"), static_cast<qint32>(ErrorType()), nullptr});
  AList.append({QStringLiteral("ValidVersionMessage"), {}, ValidVersionMessage()});
  AList.append({QStringLiteral("ValidVersion"), ValidVersion(), nullptr});
  AList.append({QStringLiteral("VersionStr"), VersionStr(), nullptr});
  AList.append({QStringLiteral("VersionMessage"), {}, VersionMessage()});
  AList.append({QStringLiteral("OTLongName"), OTLongName(), nullptr});
  AList.append({QStringLiteral("DBVersionStr"), DBVersionStr(), nullptr});
  AList.append({QStringLiteral("SysVersionStr"), SysVersionStr(), nullptr});
  inherited::GetPublicProperties(AList);
}

void TVClass_ObjectTypeVersionOptionSet::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (!ASource || !ASource->Is<TVClass_ObjectTypeVersionOptionSet>()) return;
  const auto* source = static_cast<const TVClass_ObjectTypeVersionOptionSet*>(ASource);
  FOTLongName = source->FOTLongName;
  FDBVersionStr = source->FDBVersionStr;
  FSysVersionStr = source->FSysVersionStr;
}

// --- The list ---------------------------------------------------------------

void TVClass_ObjectTypeVersionOptionSets::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_ObjectTypeVersionOptionSet>();
}

void TVClass_ObjectTypeVersionOptionSets::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  SortDown();
}

void TVClass_ObjectTypeVersionOptionSets::AfterTVLoad() {
  inherited::AfterTVLoad();
  SortDown();
}

void TVClass_ObjectTypeVersionOptionSets::BeforeTVStore() {
  inherited::BeforeTVStore();
  SortDown();
}

QString TVClass_ObjectTypeVersionOptionSets::GetUserClassName() const { return LoadResText(8760); }

void TVClass_ObjectTypeVersionOptionSets::GetCollectionClassInfo(
    TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_ObjectTypeVersionOptionSet::StaticClass();
  ACollectionOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
  ACollectionOptions.MinItemCount = 0;
  ACollectionOptions.OrderImportant = false;
}

void TVClass_ObjectTypeVersionOptionSets::SortDown() {
  if (Count() < 2) return;
  std::vector<std::unique_ptr<TV_Object>> items = DeleteAll();
  // Insertion by "higher comes first"; equal and unreadable versions never
  // pass each other, which keeps the order well defined for bad texts too.
  std::vector<std::unique_ptr<TV_Object>> sorted;
  sorted.reserve(items.size());
  for (auto& item : items) {
    const QString version =
        static_cast<TVClass_ObjectTypeVersionOptionSet*>(item.get())->VersionStr();
    auto pos = sorted.end();
    while (pos != sorted.begin()) {
      const auto* before = static_cast<TVClass_ObjectTypeVersionOptionSet*>((pos - 1)->get());
      if (CompareVersions(version, before->VersionStr(), true) != VersionHigher) break;
      --pos;
    }
    sorted.insert(pos, std::move(item));
  }
  for (auto& item : sorted) Insert(std::move(item));
}

QString TVClass_ObjectTypeVersionOptionSets::GetLastVersionStr() const {
  QString result = DefaultVersion;
  for (qint32 i = 0; i < Count(); ++i) {
    const QString version = Set(i)->VersionStr();
    if (CompareVersions(result, version, true) == VersionLower) result = version;
  }
  return result;
}

bool TVClass_ObjectTypeVersionOptionSets::HasError() const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (Set(i)->ErrorType() == TErrorType::et_Error) return true;
  }
  return false;
}

bool TVClass_ObjectTypeVersionOptionSets::HasError(const QString& AVersionStr) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_ObjectTypeVersionOptionSet* set = Set(i);
    if (CompareVersions(AVersionStr, set->VersionStr(), true) != VersionLower) return false;
    if (set->ErrorType() == TErrorType::et_Error) return true;
  }
  return false;
}

void TVClass_ObjectTypeVersionOptionSets::GetObjectTypeValidVersionMessage(
    const QString& AObjectTypeVersionStrDB, const QString& AObjectTypeVersionStrSys,
    const QString& AOTLongName, TActionType AActionType,
    TVClass_ObjectTypeVersionOptionSets* AVersionSets) const {
  if (!AVersionSets) return;
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_ObjectTypeVersionOptionSet* set = Set(i);
    if (set->ActionType() != AActionType || set->ValidVersion().isEmpty()) continue;
    if (!AObjectTypeVersionStrDB.isEmpty() &&
        CompareVersions(AObjectTypeVersionStrDB, set->ValidVersion(), true) == VersionHigher)
      continue;
    auto* copy =
        static_cast<TVClass_ObjectTypeVersionOptionSet*>(AVersionSets->AddClassCopyToCollection(set));
    copy->SetOTLongName(AOTLongName);
    copy->SetDBVersionStr(AObjectTypeVersionStrDB);
    copy->SetSysVersionStr(AObjectTypeVersionStrSys);
  }
}

QString TVClass_ObjectTypeVersionOptionSets::GetErrorTexts(const QString& ADatabaseName) const {
  QString result = Format(LoadResText(8797), {ADatabaseName});
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_ObjectTypeVersionOptionSet* set = Set(i);
    if (set->ErrorType() != TErrorType::et_Error) continue;
    result += QStringLiteral("\r\n") + set->OTLongName() + QStringLiteral(": ") +
              set->ValidVersionMessage()->GetUIString(TResourceLanguage::vstr_automatic) +
              QStringLiteral("; ");
  }
  return result;
}

void TVClass_ObjectTypeVersionOptionSets::GetChangeLog(const QString& AStartVersionStr,
                                                       QStringList& AList) const {
  AList.clear();
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_ObjectTypeVersionOptionSet* set = Set(i);
    const qint32 compare = CompareVersions(set->VersionStr(), AStartVersionStr, true);
    if (compare == VersionLower || compare == 1) break;
    AList.append(set->VersionStr() + QStringLiteral(": ") +
                 set->VersionMessage()->GetUIString(TResourceLanguage::vstr_automatic));
    AList.append(QString());
  }
}

void TVClass_ObjectTypeVersionOptionSets::PrepareVersionStrFromDB(const QString& AVersionStr) {
  auto* set = static_cast<TVClass_ObjectTypeVersionOptionSet*>(
      InsertClassToCollection(0, &TVClass_ObjectTypeVersionOptionSet::StaticClass()));
  set->SetVersionStr(AVersionStr.isEmpty() ? DefaultVersion : AVersionStr);
}

void TVClass_ObjectTypeVersionOptionSets::AddDBVersion9(qint32 AVersion) {
  auto* set = AddClassToCollection<TVClass_ObjectTypeVersionOptionSet>();
  set->SetVersionStr(QString::number(AVersion) + QStringLiteral(".0.0"));
  set->SetErrorType(TErrorType::et_Error);
  set->VersionMessage()->SetString(TResourceLanguage::vstr_german,
                                   Format(LoadResText(6085), {QStringLiteral("9.5")}) +
                                       QStringLiteral("\r\n") + LoadResText(1067));
}
