#include "schema/TV_ObjectTypeVars.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "data/records/TV_Record.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_SchemaTypes.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"

#include <initializer_list>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_ObjectTypeVar, TV_Vorlix, {
  // ident  type                              default  JSON key
  {1,       VType<TV_PropertyString>,         {},      "Descriptor"},
  {2,       VType<TV_PropertyString>,         {},      "DisplayNameCLDefault"},
  {3,       VType<TV_PropertyInt32>,          {},      "VarType"},
  {4,       VType<TV_PropertyString>,         {},      "ObjectTypeVarValue"},
  {5,       VType<TVClass_LocalizeStrings>,   {},      "DisplayName_LocalizeStrings"},
  {6,       VType<TV_PropertyInt16>,          {},      "VarLanguage"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_ObjectTypeVars, TV_Vorlix, {
  {0,       VType<TVClass_ObjectTypeVar>,     {},      ""},
})

VORLIX_IMPLEMENT_CLASS(TVFrame_ObjectTypeVarsCompare, TV_Vorlix, {})
// clang-format on

namespace {

constexpr quint16 CompareObjectTypeClassID = 1532;

bool TypeIn(qint32 AType, std::initializer_list<qint32> ATypes) {
  for (qint32 type : ATypes) {
    if (type == AType) return true;
  }
  return false;
}

} // namespace

void MoveDisplayNameToLocalizeStrings(TVClass_LocalizeStrings* ANames,
                                      const QString& ADisplayName) {
  if (ANames && ANames->Count() == 0 && !ADisplayName.isEmpty())
    ANames->SetString(TResourceLanguage::vstr_automatic, ADisplayName);
}

// --- One variable -------------------------------------------------------------

bool TVClass_ObjectTypeVar::IsLanguageDependentType(qint32 AVarType) {
  return TypeIn(AVarType, {5, 6, 7, 8, 9, 10, 11, 14});
}

TVClass_LocalizeStrings* TVClass_ObjectTypeVar::DisplayName_LocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(5);
}

void TVClass_ObjectTypeVar::InitClassProperties() {
  inherited::InitClassProperties();
  SplitVarType();
}

void TVClass_ObjectTypeVar::SplitVarType() {
  const qint32 stored = VarType();
  const qint32 type = stored & 0xFF;
  if (!IsLanguageDependentType(type)) return;
  SetVarLanguage(static_cast<qint16>((stored >> 8) & 0xFF));
  SetVarType(type);
}

void TVClass_ObjectTypeVar::AfterInitClass() {
  inherited::AfterInitClass();
  MoveDisplayNameToLocalizeStrings(DisplayName_LocalizeStrings(), DisplayNameCLDefault());
}

void TVClass_ObjectTypeVar::BeforeTVStore() {
  inherited::BeforeTVStore();
  if (IsLanguageDependentType(VarType()))
    SetVarType((VarType() & 0xFF) | ((VarLanguage() & 0xFF) << 8));
}

void TVClass_ObjectTypeVar::AfterTVStore() {
  inherited::AfterTVStore();
  SplitVarType();
}

QString TVClass_ObjectTypeVar::DisplayNameCLDefault() const {
  const TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  if (names && names->Count() > 0) return names->GetUIString(TResourceLanguage::vstr_automatic);
  return StoredDisplayName();
}

QString TVClass_ObjectTypeVar::DisplayNameIPLocalized() const {
  const TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  const QString fallback = DisplayNameCLDefault();
  return names ? names->BuildIPString(ResourceLanguage(), fallback) : fallback;
}

QString TVClass_ObjectTypeVar::DisplayNameUILocalized() const {
  const TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  const QString fallback = DisplayNameCLDefault();
  return names ? names->BuildUIString(ResourceLanguage(), fallback) : fallback;
}

QString TVClass_ObjectTypeVar::ParameterListName() const {
  return DisplayNameUILocalized() + QStringLiteral(" [%") + Descriptor() + QStringLiteral("]");
}

TLocVarCalcMacroType TVClass_ObjectTypeVar::GetCalcMacroType() const {
  struct TMacroKind {
    const char* Text;
    TLocVarCalcMacroType Kind;
  };
  static constexpr TMacroKind Kinds[] = {
      {"$%AUTOCHARID$", TLocVarCalcMacroType::cmt_autocharid},
      {"$%CLEAR$", TLocVarCalcMacroType::cmt_clear},
      {"$%DBUSERNAME$", TLocVarCalcMacroType::cmt_dbusername},
      {"$%NOW$", TLocVarCalcMacroType::cmt_now},
      {"$%WSUSERNAME$", TLocVarCalcMacroType::cmt_WUserName},
  };
  const QString value = ObjectTypeVarValue();
  for (const TMacroKind& kind : Kinds) {
    if (SameTextAscii(value, QLatin1String(kind.Text))) return kind.Kind;
  }
  return TLocVarCalcMacroType::cmt_macro;
}

bool TVClass_ObjectTypeVar::OverwriteValue() const {
  return TypeIn(VarType(), {15, 18, 28, 29, 30});
}

bool TVClass_ObjectTypeVar::ObjectChangeCalculation() const {
  return TypeIn(VarType(), {28, 29, 30});
}

bool TVClass_ObjectTypeVar::TranslateMacro() const { return TypeIn(VarType(), {15, 24, 28, 30}); }

void TVClass_ObjectTypeVar::GetJSONExportPropertyNames(QStringList& AList) const {
  AList = {QStringLiteral("Descriptor"),         QStringLiteral("DisplayNameCLDefault"),
           QStringLiteral("VarType"),            QStringLiteral("ObjectTypeVarValue"),
           QStringLiteral("DisplayName_LocalizeStrings"), QStringLiteral("VarLanguage")};
}

void TVClass_ObjectTypeVar::GetPublicProperties(TVorlixPublicProperties& AList) const {
  AList.append({QStringLiteral("Descriptor"), Descriptor(), nullptr});
  AList.append({QStringLiteral("DisplayNameCLDefault"), DisplayNameCLDefault(), nullptr});
  AList.append({QStringLiteral("VarType"), VarType(), nullptr});
  AList.append({QStringLiteral("ObjectTypeVarValue"), ObjectTypeVarValue(), nullptr});
  AList.append({QStringLiteral("DisplayName_LocalizeStrings"), {}, DisplayName_LocalizeStrings()});
  AList.append({QStringLiteral("DisplayNameIPLocalized"), DisplayNameIPLocalized(), nullptr});
  AList.append({QStringLiteral("DisplayNameUILocalized"), DisplayNameUILocalized(), nullptr});
  AList.append({QStringLiteral("VarLanguage"), static_cast<qint32>(VarLanguage()), nullptr});
  inherited::GetPublicProperties(AList);
}

void TVClass_ObjectTypeVar::CollectionItemFromRecord(TObject* ASourceRecord) {
  if (auto* record = dynamic_cast<IVorlixRecord*>(ASourceRecord))
    DisplayName_LocalizeStrings()->SetUIString(record->GetValue(1));
}

bool TVClass_ObjectTypeVar::CollectionCompareItemID(QString& AID) const {
  AID = Descriptor();
  return true;
}

void TVClass_ObjectTypeVar::TreeViewUI_CreateChildNodes() {
  if (HasAsParent(CompareObjectTypeClassID)) TreeViewUI_AddChildNode(DisplayName_LocalizeStrings());
}

// --- The list -----------------------------------------------------------------

void TVClass_ObjectTypeVars::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_ObjectTypeVar>();
}

QString TVClass_ObjectTypeVars::GetUserClassName() const { return LoadResText(8782); }

void TVClass_ObjectTypeVars::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_ObjectTypeVar::StaticClass();
}

void TVClass_ObjectTypeVars::TreeViewUI_CreateChildNodes() {
  if (!HasAsDirectParent(CompareObjectTypeClassID)) return;
  for (qint32 i = 0; i < Count(); ++i) TreeViewUI_AddChildClass(Var(i));
}

TV_VorlixClass TVClass_ObjectTypeVars::GetFrameClass(TV_Vorlix* AReferenzType) const {
  if (HasAsDirectParent(CompareObjectTypeClassID))
    return &TVFrame_ObjectTypeVarsCompare::StaticClass();
  return inherited::GetFrameClass(AReferenzType);
}

void TVClass_ObjectTypeVars::DeleteObjectTypeVar(qint32 AVarType, qint32 AVarValue) {
  for (qint32 i = Count() - 1; i >= 0; --i) {
    TVClass_ObjectTypeVar* var = Var(i);
    if (var->VarType() == AVarType && TextToIntDefZero(var->ObjectTypeVarValue()) == AVarValue)
      AtFree(i);
  }
}

TVClass_ObjectTypeVar* TVClass_ObjectTypeVars::FindFLDMACROVar(const QString& ADestinationField) const {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_ObjectTypeVar* var = Var(i);
    if ((var->VarType() == 15 || var->VarType() == 24) &&
        SameTextAscii(var->DisplayNameCLDefault(), ADestinationField))
      return var;
  }
  return nullptr;
}

bool TVClass_ObjectTypeVars::FindDefaultMacro(const QString& ATableDescriptor, bool AIsMainTab,
                                              qint32 AVarType, qint32 AVarLanguage,
                                              QString& AResultValue) const {
  AResultValue.clear();
  bool result = false;
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_ObjectTypeVar* var = Var(i);
    if (var->VarType() != AVarType || var->VarLanguage() != AVarLanguage) continue;
    const bool forTable = SameTextAscii(var->Descriptor(), ATableDescriptor);
    if (AIsMainTab || forTable) {
      AResultValue = var->ObjectTypeVarValue();
      result = true;
    }
    if (forTable) break;
  }
  return result;
}

TVClass_ObjectTypeVar* TVClass_ObjectTypeVars::AddRuntimeVar(const QString& AName, qint32 AVarType,
                                                             qint32 ANumber) {
  if (CollectionClassItemIndexByValue(1, AName) >= 0) return nullptr;
  auto* var = AddClassToCollection<TVClass_ObjectTypeVar>();
  var->SetDescriptor(AName);
  var->SetVarType(AVarType);
  var->SetObjectTypeVarValue(QString::number(ANumber));
  return var;
}

namespace {

// The display name of a run-time variable: one text id, or several joined.
struct TRuntimeName {
  std::initializer_list<quint16> TextIDs;
  bool Inclination = false;
  bool NameItself = false;
};

void SetRuntimeName(TVClass_ObjectTypeVar* AVar, const TRuntimeName& AName) {
  if (!AVar) return;
  TVClass_LocalizeStrings* names = AVar->DisplayName_LocalizeStrings();
  if (AName.NameItself) {
    names->SetupNew(AVar->Descriptor());
    return;
  }
  if (AName.TextIDs.size() == 1 && !AName.Inclination) {
    names->SetupFromResource(*AName.TextIDs.begin());
    return;
  }
  QStringList parts;
  for (quint16 id : AName.TextIDs) parts.append(LoadResText(id));
  QString text = parts.join(QStringLiteral(" - "));
  if (AName.Inclination) text += QStringLiteral(" (") + LoadResText(5819) + QStringLiteral(")");
  names->SetupNew(text);
}

struct TRuntimeVar {
  const char* Name;
  qint32 VarType;
  qint32 Number;
  TRuntimeName DisplayName;
};

} // namespace

void TVClass_ObjectTypeVars::AddRuntimeObjectTypeVars() {
  DeleteRuntimeObjectTypeVars();
  auto add = [this](const TRuntimeVar& AVar) {
    SetRuntimeName(AddRuntimeVar(QLatin1String(AVar.Name), AVar.VarType, AVar.Number),
                   AVar.DisplayName);
  };
  auto addAll = [&](std::initializer_list<TRuntimeVar> AVars) {
    for (const TRuntimeVar& var : AVars) add(var);
  };

  const TRuntimeName startDepth{{5822}, true};
  const TRuntimeName endDepth{{5824}, true};
  const TRuntimeName startDatum{{5825}, true};
  const TRuntimeName endDatum{{5826}, true};
  addAll({
      {"CLISTGRP", 3, 40, {{6955}}},
      {"CLIST", 3, 41, {{6954}}},
      {"LBEGA", 1, 46, startDepth},
      {"LENDA", 1, 47, endDepth},
      {"LBEGAABS", 1, 48, startDatum},
      {"LENDAABS", 1, 49, endDatum},
      {"IBEGA", 4, 42, startDepth},
      {"IENDA", 4, 43, endDepth},
      {"IBEGAABS", 4, 44, startDatum},
      {"IENDAABS", 4, 45, endDatum},
      {"WBEGA", 12, 50, startDepth},
      {"WENDA", 12, 51, endDepth},
      {"WBEGAABS", 12, 52, startDatum},
      {"WENDAABS", 12, 53, endDatum},
  });

  IVorlixObjectType* objectType = nullptr;
  if (ParentSupports(objectType) && IsLayerQueryObjectType(objectType->GetDescriptor())) {
    addAll({
        {"VLQ_LID", 1, 36, {{4560}}},
        {"VLQ_LNAM", 1, 37, {{4561}}},
        {"VLQ_CRES", 1, 38, {{4562}}},
    });
  }

  addAll({
      {"INVID", 3, 54, {{5899}}},
      {"PRJ_ID", 3, 62, {{}, false, true}},
      {"LOCID", 3, 63, {{}, false, true}},
      {"SelectedVOMObject", 3, 64, {{1786}}},
      {"OBJECTCOUNT", 3, 69, {{4133}}},
      {"GenerateGUID", 3, 70, {{8435}}},
      {"SiteplanScale", 3, 71, {{2397, 1120}}},
      {"SectionHorizontalScale", 3, 72, {{2382, 3239}}},
      {"SectionVerticalScale", 3, 73, {{2382, 3573}}},
      {"Distance", 3, 74, {{2382, 8838}}},
      {"ObjectDistance", 3, 78, {{2382, 3202}}},
      {"ProjectionDistance", 3, 80, {{2382, 6130}}},
      {"ObjectType", 3, 75, {{2516}}},
      {"BoreholeVersion", 3, 76, {{1422}}},
      {"WellVersion", 3, 77, {{1437}}},
      {"QS_TIMELINE_START", 3, 55, {{5940, 3397, 3393}}},
      {"QS_TIMELINE_END", 3, 56, {{5940, 3397, 3396}}},
      {"QS_TIMELINE_STARTWEEK", 3, 65, {{5940, 3397, 3393, 2229}}},
      {"QS_TIMELINE_ENDWEEK", 3, 66, {{5940, 3397, 3396, 2229}}},
      {"QS_TIMELINE_STARTMONTH", 3, 57, {{5940, 3397, 3393, 6585}}},
      {"QS_TIMELINE_ENDMONTH", 3, 58, {{5940, 3397, 3396, 6585}}},
      {"QS_TIMELINE_STARTYEAR", 3, 59, {{5940, 3397, 3393, 3496}}},
      {"QS_TIMELINE_ENDYEAR", 3, 60, {{5940, 3397, 3396, 3496}}},
  });

  for (qint32 number : {54, 55, 56}) DeleteObjectTypeVar(26, number);
  add({"PORTAL_TIMEAXIS_TICKDATETIME", 26, 61, {{5947, 1034}}});

  // Page, date and time variables are stored with the object type; they are
  // replaced here so that older stored copies take the current names.
  for (qint32 number : {7, 8, 33}) DeleteObjectTypeVar(3, number);
  addAll({
      {"AKTBLATT", 3, 7, {{2036}}},
      {"MAXBLATT", 3, 8, {{2055}}},
      {"PRNBLATT", 3, 33, {{10428}}},
      {"CURRENTPAGE", 3, 7, {{2036}}},
      {"MAXIMUMPAGE", 3, 8, {{2055}}},
      {"PRNPAGE", 3, 33, {{10428}}},
  });
  for (qint32 number : {11, 12}) DeleteObjectTypeVar(3, number);
  addAll({
      {"DATUM", 3, 11, {{5936}}},
      {"UHRZEIT", 3, 12, {{5937}}},
      {"SYSDATE", 3, 11, {{5936}}},
      {"SYSTIME", 3, 12, {{5937}}},
  });
}

void TVClass_ObjectTypeVars::DeleteRuntimeObjectTypeVars() {
  struct TPair {
    qint32 Type;
    qint32 Number;
  };
  static constexpr TPair Pairs[] = {
      {3, 40},  {3, 41},  {1, 46},  {1, 47},  {1, 48},  {1, 49},  {4, 42},  {4, 43},
      {4, 44},  {4, 45},  {12, 50}, {12, 51}, {12, 52}, {12, 53}, {1, 36},  {1, 37},
      {1, 38},  {3, 54},  {3, 62},  {3, 63},  {3, 64},  {3, 69},  {3, 70},  {3, 71},
      {3, 72},  {3, 73},  {3, 74},  {3, 78},  {3, 80},  {3, 75},  {3, 76},  {3, 77},
      {3, 55},  {3, 56},  {3, 65},  {3, 66},  {3, 57},  {3, 58},  {3, 59},  {3, 60},
      {26, 54}, {26, 55}, {26, 56}, {26, 61}, {3, 67},  {3, 68},
  };
  for (const TPair& pair : Pairs) DeleteObjectTypeVar(pair.Type, pair.Number);
}
