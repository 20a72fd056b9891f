#include "measure/TV_ParameterViews.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"
#include "core/VorlixValidation.h"
#include "data/records/TV_Record.h"
#include "measure/TV_VUnitSystem.h"

VORLIX_IMPLEMENT_CLASS(TVClass_ParameterView, TV_Vorlix, {
  // ident  type                           default  JSON key
  {1,       VType<TV_PropertyString>,      {},      "UnitSymbol"},
  {2,       VType<TV_PropertyString>,      {},      "Format"},
  {3,       VType<TV_PropertyString>,      {},      "DefaultValue"},
  {4,       VType<TVClass_StringList>,     {},      "UnitSystems"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_ParameterViews, TV_Vorlix, {
  {0,       VType<TVClass_ParameterView>,  {},      ""},
})

// --- TVClass_ParameterView -------------------------------------------------

TVClass_StringList* TVClass_ParameterView::UnitSystems() const {
  return GetChild<TVClass_StringList>(4);
}

bool TVClass_ParameterView::HasUnitSystem(const QString& AGUID) const {
  return UnitSystems() && UnitSystems()->HasString(AGUID, false);
}

void TVClass_ParameterView::AddUnitSystem(const QString& AGUID) {
  if (UnitSystems()) UnitSystems()->AddString(AGUID);
}

qint32 TVClass_ParameterView::ViewDecimals() const {
  const QString format = Format();
  const qsizetype point = format.indexOf(u'.');
  if (point < 0) return 4;
  bool ok = false;
  const qint32 decimals = format.mid(point + 1).toInt(&ok);
  return ok ? decimals : 4;
}

void TVClass_ParameterView::SetViewDecimals(qint32 AValue) {
  SetFormat(QStringLiteral("20.") + QString::number(AValue));
}

void TVClass_ParameterView::ToRecord(IVorlixRecord& ARecord) const {
  ARecord.SetValue(0, UnitSymbol());
  ARecord.SetValue(1, QString::number(ViewDecimals()));
  ARecord.SetValue(2, DefaultValue());
}

void TVClass_ParameterView::FromRecord(const IVorlixRecord& ARecord) {
  SetUnitSymbol(ARecord.GetValue(0));
  SetViewDecimals(ARecord.GetValueInt(1));
  SetDefaultValue(ARecord.GetValue(2));
}

void TVClass_ParameterView::CollectionItemToRecord(TObject* ADestinationRecord) const {
  if (auto* record = dynamic_cast<IVorlixRecord*>(ADestinationRecord)) ToRecord(*record);
}

void TVClass_ParameterView::CollectionItemFromRecord(TObject* ASourceRecord) {
  if (const auto* record = dynamic_cast<const IVorlixRecord*>(ASourceRecord)) FromRecord(*record);
}

QString TVClass_ParameterView::GetUserClassName() const {
  return TextOrResText(UnitSymbol(), 8369);
}

void TVClass_ParameterView::GetJSONExportPropertyNames(QStringList& AList) const {
  AList = {QStringLiteral("UnitSymbol"), QStringLiteral("Format"), QStringLiteral("DefaultValue"),
           QStringLiteral("UnitSystems")};
}

void TVClass_ParameterView::GetPublicProperties(TVorlixPublicProperties& AList) const {
  AList.append({QStringLiteral("UnitSymbol"), UnitSymbol(), nullptr});
  AList.append({QStringLiteral("Format"), Format(), nullptr});
  AList.append({QStringLiteral("DefaultValue"), DefaultValue(), nullptr});
  AList.append({QStringLiteral("UnitSystems"), {}, UnitSystems()});
  inherited::GetPublicProperties(AList);
}

bool TVClass_ParameterView::ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) {
  if (UnitSymbol().isEmpty()) {
    AValidInfo.IsValid = false;
    AValidInfo.ErrorMessage = LoadResText(8400);
    return false;
  }
  // The owning field definition checks the views together.
  for (TV_Vorlix* parent = ParentVorlix; parent; parent = parent->ParentVorlix) {
    if (parent->ClassName() == QLatin1String("TVClass_FieldDef"))
      return parent->ClassIsValid(AClass, AValidInfo);
  }
  return true;
}

// --- TVClass_ParameterViews ------------------------------------------------

void TVClass_ParameterViews::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_ParameterView>();
}

void TVClass_ParameterViews::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_ParameterView::StaticClass();
  AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
}

TVClass_ParameterView* TVClass_ParameterViews::AddView(const QString& AUnitSymbol,
                                                       const QString& AFormat,
                                                       const QString& AUnitSystemGUID) {
  auto* view = AddClassToCollection<TVClass_ParameterView>();
  view->SetUnitSymbol(AUnitSymbol);
  view->SetFormat(AFormat);
  if (!AUnitSystemGUID.isEmpty()) view->AddUnitSystem(AUnitSystemGUID);
  return view;
}

bool TVClass_ParameterViews::IsConvertable(const QString& ASourceUnit) const {
  const TVClass_VUnitSystem* system = VorlixUnitSystem();
  for (qint32 i = 0; i < Count(); ++i) {
    if (!system || !system->IsConvertable(ASourceUnit, Item(i)->UnitSymbol())) return false;
  }
  return true;
}

TVClass_ParameterView* TVClass_ParameterViews::GetByUnitSystemGUID(const QString& AGUID) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (Item(i)->HasUnitSystem(AGUID)) return Item(i);
  }
  return nullptr;
}

QString TVClass_ParameterViews::GetUnitSymbolByUnitSystemGUID(const QString& AGUID) const {
  const TVClass_ParameterView* view = GetByUnitSystemGUID(AGUID);
  return view ? view->UnitSymbol() : LoadResText(8628);
}

void TVClass_ParameterViews::GetSymbolList(QStringList& AList) const {
  AList.append(LoadResText(8628));
  for (qint32 i = 0; i < Count(); ++i)
    AList.append(Item(i)->UnitSymbol());
}

void TVClass_ParameterViews::DeleteUnitSystem(const QString& AGUID) {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_StringList* systems = Item(i)->UnitSystems();
    while (systems && systems->HasString(AGUID, false))
      systems->DeleteString(AGUID, false);
  }
}

void TVClass_ParameterViews::SetUnitSystem(const QString& AUnitSymbol, const QString& AGUID) {
  if (TVClass_ParameterView* previous = GetByUnitSystemGUID(AGUID))
    previous->UnitSystems()->DeleteString(AGUID, false);
  for (qint32 i = 0; i < Count(); ++i) {
    if (Item(i)->UnitSymbol() == AUnitSymbol) {
      Item(i)->AddUnitSystem(AGUID);
      return;
    }
  }
}

QString TVClass_ParameterViews::GetUserClassName() const { return LoadResText(8354); }
