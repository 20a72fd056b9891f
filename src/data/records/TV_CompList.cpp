#include "data/records/TV_CompList.h"

#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"
#include "data/records/TV_CalcFormula.h"
#include "data/records/TV_Record.h"
#include "measure/TV_MeasurementDataType.h"
#include "measure/TV_VUnitSystem.h"
#include "schema/TV_FieldDef.h"
#include "util/Ext_Str_Numbers.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_CompListField, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TVClass_FieldDef>,    {},      ""},
  {2,       VType<TV_PropertyReal>,     0.0,     ""},
  {6,       VType<TV_PropertyInt32>,    -1,      ""},
  {7,       VType<TV_PropertyString>,   {},      ""},
  {8,       VType<TV_PropertyString>,   {},      ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_CompListFields, TV_Vorlix, {
  {0,       VType<TVClass_CompListField>, {},    ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_CompList, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   {},      ""},
  {2,       VType<TV_PropertyString>,   {},      ""},
  {3,       VType<TV_PropertyString>,   {},      ""},
  {4,       VType<TVClass_CompListFields>, {},   ""},
  {6,       VType<TV_PropertyWord32>,   0u,      ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_CompLists, TV_Vorlix, {
  {0,       VType<TVClass_CompList>,    {},      ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_CompListGroup, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   {},      ""},
  {2,       VType<TV_PropertyString>,   {},      ""},
  {3,       VType<TVClass_CompLists>,   {},      ""},
  {5,       VType<TV_PropertyWord32>,   0u,      ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_CompListGroups, TV_Vorlix, {
  {0,       VType<TVClass_CompListGroup>, {},    ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_CompListDatTyp, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,   {},      ""},
  {2,       VType<TVClass_CompListGroups>, {},   ""},
  {3,       VType<TV_PropertyWord32>,   0u,      ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_CompListCollection, TV_Vorlix, {
  {0,       VType<TVClass_CompListDatTyp>, {},   ""},
})
// clang-format on

namespace {

bool Invalid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo, quint16 AError) {
  AValidInfo.IsValid = false;
  AValidInfo.InvalidClass = AClass;
  AValidInfo.ErrorNumber = AError;
  AValidInfo.ErrorMessage = LoadResText(AError);
  return false;
}

// Another item of the same collection bears the name, ignoring case.
template <class T, class TName>
bool NameRepeated(const T* AItem, TName AName) {
  const TV_Vorlix* owner = AItem->ParentVorlix;
  for (qint32 i = 0; owner && i < owner->Count(); ++i) {
    const auto* other = dynamic_cast<const T*>(owner->At(i));
    if (other && other != AItem && AName(other).compare(AName(AItem), Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

QFlags<TCollectionFrameOption> SystemEditFrameOption() {
  return VorlixSystemEditMode() ? TCollectionFrameOption::tcfb_hideworkbutton
                                : TCollectionFrameOption::tcfb_hidebuttons;
}

} // namespace

// --- Field ------------------------------------------------------------------

TVClass_FieldDef* TVClass_CompListField::Field_Unused() const { return GetChild<TVClass_FieldDef>(1); }

void TVClass_CompListField::AfterInitClass() {
  inherited::AfterInitClass();
  // Lists of the older format know their parameter only by its definition.
  const TVClass_FieldDef* field = Field_Unused();
  if (!field || !FieldName().isEmpty() || !FieldUnitSymbol().isEmpty()) return;
  SetFieldName(field->Field_Name());
  SetFieldUnitSymbol(field->Field_Unit());
  if (!field->Field_Name().isEmpty()) SetDecimals(field->GetDatabaseUnitDisplayDecimals());
}

QString TVClass_CompListField::FieldLong() const {
  IVorlixMeasurementDataType* dataType = nullptr;
  return ParentSupports(dataType) ? dataType->MESPARAM_DATTYPE_GetFieldLongDisplay(FieldName())
                                  : QString();
}

void TVClass_CompListField::ToRecord(IVorlixRecord& ARecord) const {
  ARecord.SetValue(0, FieldLong());
  ARecord.SetValue(1, FieldName());
  ARecord.SetValue(2, FloatToGeneralPoint(Value()));
  ARecord.SetValue(3, FieldUnitSymbol());
  ARecord.SetValue(5, QString::number(Decimals()));
}

void TVClass_CompListField::FromRecord(const IVorlixRecord& ARecord) {
  SetFieldName(ARecord.GetValue(1));
  bool ok = false;
  const double value = TextToFloatChecked(ARecord.GetValue(2), ok);
  SetValue(ok ? value : 0.0);
  SetFieldUnitSymbol(ARecord.GetValue(3));
  SetDecimals(ARecord.GetValueInt(5));
}

void TVClass_CompListField::CollectionItemToRecord(TObject* ADestinationRecord) const {
  if (auto* record = dynamic_cast<IVorlixRecord*>(ADestinationRecord)) ToRecord(*record);
}

void TVClass_CompListField::CollectionItemFromRecord(TObject* ASourceRecord) {
  if (const auto* record = dynamic_cast<const IVorlixRecord*>(ASourceRecord)) FromRecord(*record);
}

void TVClass_CompListFields::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_CompListField>();
}

TVClass_CompListField* TVClass_CompListFields::AddField(const QString& AName, double AValue,
                                                        const QString& AUnit) {
  auto* field = AddClassToCollection<TVClass_CompListField>();
  field->SetFieldName(AName);
  field->SetValue(AValue);
  field->SetFieldUnitSymbol(AUnit);
  return field;
}

TVClass_CompListField* TVClass_CompListFields::FIELD_Get(const QString& AFieldName) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Field(i)->FieldName() == AFieldName) return Field(i);
  return nullptr;
}

void TVClass_CompListFields::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_CompListField::StaticClass();
  AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
  AOptions.MinItemCount = 1;
  AOptions.PropsMsg = 0;
}

// --- List -------------------------------------------------------------------

TVClass_CompListField* TVClass_CompList::FIELD_Get(const QString& AFieldName) const {
  return CompListFields() ? CompListFields()->FIELD_Get(AFieldName) : nullptr;
}

void TVClass_CompList::FIELD_GetNameList(TVorlixStringObjects& AList) const {
  for (qint32 i = 0; CompListFields() && i < CompListFields()->Count(); ++i)
    AList.append({CompListFields()->Field(i)->FieldName(), CompListFields()->Field(i)});
}

bool TVClass_CompList::ClassIsValid(TV_Vorlix* /*AClass*/, TTV_ValidInfo& AValidInfo) {
  if (ListName().isEmpty()) return Invalid(this, AValidInfo, 6936);
  if (NameRepeated(this, [](const TVClass_CompList* A) { return A->ListName(); }))
    return Invalid(this, AValidInfo, 5668);
  return true;
}

QString TVClass_CompList::GetUserClassName() const { return TextOrResText(ListName(), 6954); }

bool TVClass_CompList::CollectionCompareItemID(QString& AID) const {
  AID = ListName();
  return true;
}

TVorlixFrameClass TVClass_CompList::GetDisplayCompareFrame() const {
  return Compare_GetCompareState() == TClassCompareState::ccmpst_SameClassChildsDifferent
             ? VorlixFrameClassNamed(QStringLiteral("TVFRM_CompList"))
             : nullptr;
}

void TVClass_CompLists::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_CompList>();
}

TVClass_CompList* TVClass_CompLists::AddList(const QString& AListName) {
  auto* list = AddClassToCollection<TVClass_CompList>();
  list->SetListName(AListName);
  return list;
}

TVClass_CompList* TVClass_CompLists::COMPLIST_Get(const QString& AListName) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (List(i)->ListName() == AListName) return List(i);
  return nullptr;
}

QString TVClass_CompLists::GetUserClassName() const { return LoadResText(6302); }

void TVClass_CompLists::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_CompList::StaticClass();
  AOptions.MinItemCount = 1;
  AOptions.OrderImportant = false;
  AOptions.PropsMsg = 0;
  AOptions.CollectionFrameOption = SystemEditFrameOption();
}

// --- Group ------------------------------------------------------------------

TVClass_CompList* TVClass_CompListGroup::COMPLIST_Get(const QString& AListName) const {
  return CompLists() ? CompLists()->COMPLIST_Get(AListName) : nullptr;
}

void TVClass_CompListGroup::COMPLIST_GetListNames(QStringList& AList) const {
  for (qint32 i = 0; CompLists() && i < CompLists()->Count(); ++i)
    AList.append(CompLists()->List(i)->ListName());
}

bool TVClass_CompListGroup::LISTCOMPARE_TryGetRecordCompareValue(
    double ARecordValue, const TVClass_FieldDef* ARecordFieldDef,
    const TVClass_CompListField* ACompListField, double& ARecordCompareValue) const {
  const TVClass_VUnitSystem* system = VorlixUnitSystem();
  if (!system || !ARecordFieldDef || !ACompListField) return false;
  const QString recordUnit = ARecordFieldDef->Field_Unit();
  const QString listUnit = ACompListField->FieldUnitSymbol();
  if (system->SameUnit(recordUnit, listUnit)) {
    ARecordCompareValue = ARecordValue;
    return true;
  }
  return system->Convert(recordUnit, listUnit, ARecordValue, ARecordCompareValue);
}

bool TVClass_CompListGroup::ClassIsValid(TV_Vorlix* /*AClass*/, TTV_ValidInfo& AValidInfo) {
  if (GroupName().isEmpty()) return Invalid(this, AValidInfo, 5667);
  if (NameRepeated(this, [](const TVClass_CompListGroup* A) { return A->GroupName(); }))
    return Invalid(this, AValidInfo, 5666);
  return true;
}

QString TVClass_CompListGroup::GetUserClassName() const { return TextOrResText(GroupName(), 6955); }

bool TVClass_CompListGroup::CollectionCompareItemID(QString& AID) const {
  AID = GroupName();
  return true;
}

void TVClass_CompListGroup::TreeViewUI_CreateChildNodes() {
  for (qint32 i = 0; CompLists() && i < CompLists()->Count(); ++i)
    TreeViewUI_AddChildNode(CompLists()->List(i));
}

void TVClass_CompListGroups::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_CompListGroup>();
}

TVClass_CompListGroup* TVClass_CompListGroups::AddGroup(const QString& AGroupName) {
  auto* group = AddClassToCollection<TVClass_CompListGroup>();
  group->SetGroupName(AGroupName);
  return group;
}

TVClass_CompListGroup* TVClass_CompListGroups::GROUP_Get(const QString& AGroupName) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Group(i)->GroupName() == AGroupName) return Group(i);
  return nullptr;
}

void TVClass_CompListGroups::GROUPS_GetList(TVorlixStringObjects& AList) const {
  AList.clear();
  for (qint32 i = 0; i < Count(); ++i)
    AList.append({Group(i)->GroupName(), Group(i)});
}

void TVClass_CompListGroups::LISTS_GetAll(QStringList& AList) const {
  AList.clear();
  for (qint32 g = 0; g < Count(); ++g) {
    QStringList names;
    Group(g)->COMPLIST_GetListNames(names);
    for (const QString& name : names)
      AList.append(Group(g)->GroupName() + QStringLiteral(": ") + name);
  }
}

QString TVClass_CompListGroups::GetUserClassName() const { return LoadResText(5663); }

void TVClass_CompListGroups::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_CompListGroup::StaticClass();
  AOptions.MinItemCount = 1;
  AOptions.OrderImportant = false;
  AOptions.PropsMsg = 0;
  AOptions.CollectionFrameOption = SystemEditFrameOption();
}

// --- File -------------------------------------------------------------------

void TVClass_CompListCollection::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_CompListDatTyp>();
}

TSTMIdf& TVClass_CompListCollection::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 2109;
  return StmIdf(QStringLiteral("Vorlix20-CompListObj"));
}

void TVClass_CompListCollection::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_CompListDatTyp::StaticClass();
}
