#include "measure/TV_MeasurementInvTypes.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixStringList.h"
#include "measure/TV_MeasurementDescription.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_MeasurementInvType, TV_Vorlix, {
  // ident  type                              default  JSON key
  {1,       VType<TV_PropertyString>,         {},      "Descriptor"},
  {2,       VType<TV_PropertyString>,         {},      ""},
  {3,       VType<TV_PropertyWord32>,         0u,      ""},
  {4,       VType<TVClass_StringList>,        {},      "DataTypes"},
  {5,       VType<TVClass_LocalizeStrings>,   {},      "DisplayName_LocalizeStrings"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_MeasurementInvTypes, TV_Vorlix, {
  {0,       VType<TVClass_MeasurementInvType>, {},     ""},
})
// clang-format on

// --- TVClass_MeasurementInvType ---------------------------------------------

TVClass_StringList* TVClass_MeasurementInvType::DataTypes() const {
  return GetChild<TVClass_StringList>(4);
}

TVClass_LocalizeStrings* TVClass_MeasurementInvType::DisplayName_LocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(5);
}

void TVClass_MeasurementInvType::AfterInitClass() {
  inherited::AfterInitClass();
  // Older files know only the plain name; it becomes the automatic text.
  TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  if (names && names->Count() == 0 && !PlainDisplayName().isEmpty())
    names->SetString(TResourceLanguage::vstr_automatic, PlainDisplayName());
}

TMesPointRegType TVClass_MeasurementInvType::GetRegTyp() const {
  const quint32 value = Options();
  return value >= mprt_LocReg && value <= mprt_PrbReg ? static_cast<TMesPointRegType>(value)
                                                      : mprt_Unknown;
}

bool TVClass_MeasurementInvType::HasDataType(const QString& ADataTypeDesc) const {
  return !ADataTypeDesc.isEmpty() && DataTypes()->HasString(ADataTypeDesc, false);
}

void TVClass_MeasurementInvType::RemoveUselessDataTypes() {
  auto* description = GetParentClass<TVClass_MeasurementDescription>();
  if (!description) return;
  QStringList kept;
  for (qint32 i = 0; i < DataTypes()->Count(); ++i) {
    const QString descriptor = DataTypes()->GetString(i);
    if (description->DATATYPE_COMPLEX_FindDataType(descriptor)) kept.append(descriptor);
  }
  if (kept.size() != DataTypes()->Count()) DataTypes()->SetItems(kept);
}

void TVClass_MeasurementInvType::ChangesToTableStructure(const QString& AOldDescriptor) {
  if (auto* description = GetParentClass<TVClass_MeasurementDescription>())
    description->INVTYPES_ChangesToTableStructures(AOldDescriptor, Descriptor());
}

QString TVClass_MeasurementInvType::DisplayNameCLDefault() const {
  const TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  if (names && names->Count() > 0) return names->GetUIString(TResourceLanguage::vstr_automatic);
  return PlainDisplayName();
}

QString TVClass_MeasurementInvType::DisplayNameIPLocalized() const {
  const TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  const QString name = DisplayNameCLDefault();
  return names ? names->BuildIPString(ResourceLanguage(), name) : name;
}

QString TVClass_MeasurementInvType::GetUserClassName() const {
  return TextOrResText(DisplayNameCLDefault(), 3982);
}

qint32 TVClass_MeasurementInvType::GetImageIndex() const {
  switch (GetRegTyp()) {
  case mprt_LocReg: return 97;
  case mprt_FilReg: return 41;
  case mprt_PrbReg: return 77;
  default: return 420;
  }
}

qint32 TVClass_MeasurementInvType::GetLanguageID() const {
  const auto* description = GetParentClass<TVClass_MeasurementDescription>();
  return description ? description->GetChildClassLanguageID(&ClassType()) : -1;
}

// --- TVClass_MeasurementInvTypes --------------------------------------------

void TVClass_MeasurementInvTypes::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_MeasurementInvType>();
}

void TVClass_MeasurementInvTypes::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_MeasurementInvType::StaticClass();
  AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_SearchPanel;
}

QString TVClass_MeasurementInvTypes::GetUserClassName() const { return LoadResText(8730); }

TVClass_MeasurementInvType* TVClass_MeasurementInvTypes::InvType(qint32 AIndex) const {
  return static_cast<TVClass_MeasurementInvType*>(CollectionItemClass(AIndex));
}

TVClass_MeasurementInvType* TVClass_MeasurementInvTypes::AddInvType(const QString& ADescriptor) {
  auto* invType = AddClassToCollection<TVClass_MeasurementInvType>();
  invType->SetDescriptor(ADescriptor);
  return invType;
}

TVClass_MeasurementInvType* TVClass_MeasurementInvTypes::FindInvType(
    const QString& AInvTypeDesc) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (InvType(i)->Descriptor().compare(AInvTypeDesc, Qt::CaseInsensitive) == 0) return InvType(i);
  return nullptr;
}

QString TVClass_MeasurementInvTypes::GetInvTypeName(const QString& AInvTypeDesc) const {
  const TVClass_MeasurementInvType* invType = FindInvType(AInvTypeDesc);
  return invType ? invType->DisplayNameCLDefault() : QString();
}

TMesPointRegType TVClass_MeasurementInvTypes::GetRegType(const QString& AInvTypeDesc) const {
  const TVClass_MeasurementInvType* invType = FindInvType(AInvTypeDesc);
  return invType ? invType->GetRegTyp() : mprt_Unknown;
}

qint32 TVClass_MeasurementInvTypes::GetRegTabType(const QString& AInvTypeDesc) const {
  switch (GetRegType(AInvTypeDesc)) {
  case mprt_LocReg: return 1;
  case mprt_FilReg: return 8;
  case mprt_PrbReg: return 9;
  default: return 0;
  }
}

bool TVClass_MeasurementInvTypes::InvTypeHasDataType(const QString& AInvTypeDesc,
                                                     const QString& ADataTypeDesc) const {
  const TVClass_MeasurementInvType* invType = FindInvType(AInvTypeDesc);
  return invType && invType->HasDataType(ADataTypeDesc);
}

bool TVClass_MeasurementInvTypes::HasDataType(const QString& ADataTypeDesc) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (InvType(i)->HasDataType(ADataTypeDesc)) return true;
  return false;
}

void TVClass_MeasurementInvTypes::INVTYPES_GetDescListForDatTyp(const QString& ADataTypeDesc,
                                                                QStringList& AList) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (InvType(i)->HasDataType(ADataTypeDesc)) AList.append(InvType(i)->Descriptor());
}

void TVClass_MeasurementInvTypes::INVTYPES_GetDatTypesForInvTypes(const QStringList& AInvTypes,
                                                                  QStringList& AList) const {
  for (const QString& desc : AInvTypes) {
    const TVClass_MeasurementInvType* invType = FindInvType(desc);
    if (!invType) continue;
    for (qint32 i = 0; i < invType->DataTypes()->Count(); ++i) {
      const QString dataType = invType->DataTypes()->GetString(i);
      if (!AList.contains(dataType)) AList.append(dataType);
    }
  }
}

void TVClass_MeasurementInvTypes::API_GetDataTypesForInvType(const QString& AInvTypeDesc,
                                                             QStringList& AList,
                                                             TMesPointRegType ARegType) const {
  AList.clear();
  const TVClass_MeasurementInvType* invType = FindInvType(AInvTypeDesc);
  if (!invType || (ARegType != mprt_Unknown && ARegType != invType->GetRegTyp())) return;
  invType->DataTypes()->GetItems(AList, false);
}

void TVClass_MeasurementInvTypes::CheckComplexDataTypes(const QString& ADataTypeDesc,
                                                        const QStringList& ADescriptors) {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_MeasurementInvType* invType = InvType(i);
    if (!invType->HasDataType(ADataTypeDesc)) continue;
    for (const QString& desc : ADescriptors)
      if (!invType->DataTypes()->HasString(desc, false)) invType->DataTypes()->AddString(desc);
  }
}

void TVClass_MeasurementInvTypes::UpdateInvTypes(const QString& ADataTypeDesc,
                                                 const TVClass_MeasurementInvTypes* ASource) {
  if (!ASource) return;
  for (qint32 i = 0; i < ASource->Count(); ++i) {
    const TVClass_MeasurementInvType* source = ASource->InvType(i);
    if (!source->HasDataType(ADataTypeDesc)) continue;
    TVClass_MeasurementInvType* target = FindInvType(source->Descriptor());
    if (!target)
      target = static_cast<TVClass_MeasurementInvType*>(AddClassCopyToCollection(source));
    if (!target->DataTypes()->HasString(ADataTypeDesc, false))
      target->DataTypes()->AddString(ADataTypeDesc);
    target->RemoveUselessDataTypes();
  }
}

void TVClass_MeasurementInvTypes::DataTypeDeleted(const QStringList& ADescriptors) {
  for (qint32 i = 0; i < Count(); ++i)
    for (const QString& desc : ADescriptors) InvType(i)->DataTypes()->DeleteString(desc, true);
}

bool TVClass_MeasurementInvTypes::AddPossibleInvTypes(const QStringList& AInvTypes) {
  const TVClass_MeasurementDescription* system = SystemMeasurementDescription();
  bool added = false;
  for (const QString& desc : AInvTypes) {
    const TVClass_MeasurementInvType* source = system ? system->InvTypes()->FindInvType(desc) : nullptr;
    if (!source || FindInvType(source->Descriptor())) continue;
    auto* copy = static_cast<TVClass_MeasurementInvType*>(AddClassCopyToCollection(source));
    copy->RemoveUselessDataTypes();
    added = added || copy->DataTypes()->Count() > 0;
  }
  return added;
}

void TVClass_MeasurementInvTypes::RemoveUselessDataTypes() {
  for (qint32 i = 0; i < Count(); ++i) InvType(i)->RemoveUselessDataTypes();
}

void TVClass_MeasurementInvTypes::RemoveUselessInvTypes() {
  for (qint32 i = Count() - 1; i >= 0; --i)
    if (InvType(i)->DataTypes()->Count() == 0) FreeCollectionItem(InvType(i));
}

void TVClass_MeasurementInvTypes::CheckRelations() {
  RemoveUselessDataTypes();
  RemoveUselessInvTypes();
}
