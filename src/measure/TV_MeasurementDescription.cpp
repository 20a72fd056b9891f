#include "measure/TV_MeasurementDescription.h"

#include "config/TV_UserRights.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "measure/TV_MeasurementInvTypes.h"
#include "measure/TV_UnitSystems.h"
#include "util/VorlixError.h"

#include <algorithm>
#include <QSet>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_MeasurementDescription, TV_Vorlix, {
  // ident  type                                 default  JSON key
  {1,       VType<TVClass_MeasurementInvTypes>,  {},      "InvTypes"},
  {2,       VType<TVClass_MeasurementDataTypes>, {},      "DataTypes"},
})
// clang-format on

namespace {

TVClass_MeasurementDescription*& SystemDescription() {
  static TVClass_MeasurementDescription* description = nullptr;
  return description;
}

// Every data type of the description, root by root, each with its subtree.
TVorlixObjectRefCollection<TVClass_MeasurementDataType> AllDataTypes(
    const TVClass_MeasurementDataTypes* ARoots) {
  TVorlixObjectRefCollection<TVClass_MeasurementDataType> all;
  for (qint32 i = 0; i < ARoots->Count(); ++i) ARoots->DataType(i)->COMPLEX_GetPointer(all);
  return all;
}

} // namespace

TVClass_MeasurementDescription* SystemMeasurementDescription() { return SystemDescription(); }

void SetSystemMeasurementDescription(TVClass_MeasurementDescription* ADescription) {
  SystemDescription() = ADescription;
  UnitSystemUsers().MeasurementDataTypes = ADescription ? ADescription->DataTypes() : nullptr;
  if (!ADescription) {
    SetSystemDataTypeLookup({});
    return;
  }
  SetSystemDataTypeLookup([ADescription](const QString& ADescriptor) {
    return ADescription->DATATYPE_COMPLEX_FindDataType(ADescriptor);
  });
}

TVClass_MeasurementInvTypes* TVClass_MeasurementDescription::InvTypes() const {
  return GetChild<TVClass_MeasurementInvTypes>(1);
}

TVClass_MeasurementDataTypes* TVClass_MeasurementDescription::DataTypes() const {
  return GetChild<TVClass_MeasurementDataTypes>(2);
}

TMESDescriptionType TVClass_MeasurementDescription::DescriptionType() const {
  return HasAsParent(1066) ? mesdest_Database : mesdest_System;
}

QString TVClass_MeasurementDescription::GetUserClassName() const { return LoadResText(3219); }

void TVClass_MeasurementDescription::TreeViewUI_CreateChildNodes() {
  TreeViewUI_AddChildNode(InvTypes());
  if (Compare_HasCompareInfo()) TreeViewUI_AddChildNode(DataTypes());
}

// --- Look-ups ---------------------------------------------------------------

TVClass_MeasurementDataType* TVClass_MeasurementDescription::DATATYPE_ROOT_FindDataType(
    const QString& ADescriptor) const {
  const TVClass_MeasurementDataTypes* roots = DataTypes();
  for (qint32 i = 0; i < roots->Count(); ++i)
    if (roots->DataType(i)->Descriptor().compare(ADescriptor, Qt::CaseInsensitive) == 0)
      return roots->DataType(i);
  return nullptr;
}

TVClass_MeasurementDataType* TVClass_MeasurementDescription::DATATYPE_COMPLEX_FindDataType(
    const QString& ADescriptor) const {
  const auto all = AllDataTypes(DataTypes());
  for (qint32 i = 0; i < all.Count(); ++i)
    if (all.At(i)->Descriptor().compare(ADescriptor, Qt::CaseInsensitive) == 0) return all.At(i);
  return nullptr;
}

void TVClass_MeasurementDescription::DATATYPE_COMPLEX_GetList(QStringList& AList) const {
  const auto all = AllDataTypes(DataTypes());
  for (qint32 i = 0; i < all.Count(); ++i) AList.append(all.At(i)->Descriptor());
}

void TVClass_MeasurementDescription::DATATYPE_COMPLEX_GetList(TV_Vorlix* ACollection) const {
  const TVClass_MeasurementDataTypes* roots = DataTypes();
  for (qint32 i = 0; i < roots->Count(); ++i) roots->DataType(i)->COMPLEX_GetCopy(ACollection);
}

// --- Counters ---------------------------------------------------------------

quint32 TVClass_MeasurementDescription::COMPLEX_PARAMID_GetLast() const {
  quint32 last = 0;
  for (qint32 i = 0; i < DataTypes()->Count(); ++i)
    last = std::max(last, DataTypes()->DataType(i)->MESPARAM_COMPLEX_PARAMID_GetHighest());
  return last;
}

void TVClass_MeasurementDescription::COMPLEX_PARAMID_RepairAll() {
  for (qint32 i = 0; i < DataTypes()->Count(); ++i)
    DataTypes()->DataType(i)->MESPARAM_COMPLEX_PARAMID_ClearAll();
  for (qint32 i = 0; i < DataTypes()->Count(); ++i)
    DataTypes()->DataType(i)->MESPARAM_COMPLEX_PARAMID_Actualize(COMPLEX_PARAMID_GetLast());
}

void TVClass_MeasurementDescription::DESCRIPTION_ROOT_ResetRecordCount() {
  for (qint32 i = 0; i < DataTypes()->Count(); ++i) DataTypes()->DataType(i)->RecordCount = -1;
}

bool TVClass_MeasurementDescription::DATATYPE_ROOT_WithoutRecordCount() const {
  for (qint32 i = 0; i < DataTypes()->Count(); ++i)
    if (DataTypes()->DataType(i)->RecordCount == -1) return true;
  return false;
}

void TVClass_MeasurementDescription::GUI_FullTimeRulerReset(
    TVClass_MeasurementDataType* ADataType) {
  if (ADataType) {
    ADataType->LastUserRulerMinDate = -1.0;
    ADataType->LastUserRulerMaxDate = -1.0;
  }
  LastUserRulerMinDate = -1.0;
  LastUserRulerMaxDate = -1.0;
}

// --- Investigation types and data types -------------------------------------

bool TVClass_MeasurementDescription::INVTYPES_HasDataType(const QString& ADescriptor) const {
  const TVClass_MeasurementInvTypes* invTypes = InvTypes();
  for (qint32 i = 0; i < invTypes->Count(); ++i)
    if (invTypes->InvType(i)->DataTypes()->HasString(ADescriptor, true)) return true;
  return false;
}

void TVClass_MeasurementDescription::INVTYPES_AddPossibleDataTypes(const QString& AInvTypeDesc,
                                                                   QStringList& AList) const {
  if (const TVClass_MeasurementInvType* invType = InvTypes()->FindInvType(AInvTypeDesc))
    invType->DataTypes()->GetItems(AList, false);
}

void TVClass_MeasurementDescription::INVTYPES_RemoveUselessDataTypes() {
  InvTypes()->RemoveUselessDataTypes();
}

void TVClass_MeasurementDescription::DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(
    const TVClass_MeasurementDataType* ADataType) {
  if (!ADataType) return;
  QStringList subtree;
  ADataType->INFO_COMPLEX_GetDescriptors(subtree, true);
  InvTypes()->CheckComplexDataTypes(ADataType->Descriptor(), subtree);
}

void TVClass_MeasurementDescription::DATATYPE_COMPLEX_AddInvType(
    const TVClass_MeasurementDataType* ADataType, const QString& AInvTypeDesc) {
  TVClass_MeasurementInvType* invType = InvTypes()->FindInvType(AInvTypeDesc);
  if (!ADataType || !invType) return;
  QStringList subtree;
  ADataType->INFO_COMPLEX_GetDescriptors(subtree, true);
  for (const QString& desc : subtree)
    if (!invType->DataTypes()->HasString(desc, false)) invType->DataTypes()->AddString(desc);
}

void TVClass_MeasurementDescription::DATATYPE_COMPLEX_DeleteInvType(
    const TVClass_MeasurementDataType* ADataType, const QString& AInvTypeDesc) {
  TVClass_MeasurementInvType* invType = InvTypes()->FindInvType(AInvTypeDesc);
  if (!ADataType || !invType) return;
  QStringList subtree;
  ADataType->INFO_COMPLEX_GetDescriptors(subtree, true);
  for (const QString& desc : subtree) invType->DataTypes()->DeleteString(desc, true);
}

QString TVClass_MeasurementDescription::FindFirstInvTypeDescriptor(
    const QString& ADataTypeDesc) const {
  QStringList list;
  GetInvTypesOfDataType(ADataTypeDesc, list);
  return list.isEmpty() ? QString() : list.first();
}

void TVClass_MeasurementDescription::GetInvTypesOfDataType(const QString& ADataTypeDesc,
                                                           QStringList& AList) const {
  InvTypes()->INVTYPES_GetDescListForDatTyp(ADataTypeDesc, AList);
}

// --- Units, formulas and dictionaries -------------------------------------

void TVClass_MeasurementDescription::DATATYPE_COMPLEX_ConvertDynamicUnitToUCSSystem() {
  for (qint32 i = 0; i < DataTypes()->Count(); ++i)
    DataTypes()->DataType(i)->COMPLEX_ConvertDynamicUnitToUCSSystem();
}

void TVClass_MeasurementDescription::DATATYPE_COMPLEX_DetectUnknownUnitSymbols(
    QStringList& AProtocol) const {
  for (qint32 i = 0; i < DataTypes()->Count(); ++i)
    DataTypes()->DataType(i)->COMPLEX_DetectUnknownUnitSymbols(AProtocol);
}

void TVClass_MeasurementDescription::CALCFORMULAS_COMPLEX_GetRequiredFileNamesInstall(
    QStringList& AFileNames) const {
  for (qint32 i = 0; i < DataTypes()->Count(); ++i)
    DataTypes()->DataType(i)->CALCFORMULAS_COMPLEX_GetListInstall(AFileNames);
}

void TVClass_MeasurementDescription::DESCRIPTION_COMPLEX_ResetValueCount() {
  for (qint32 i = 0; i < DataTypes()->Count(); ++i)
    DataTypes()->DataType(i)->MESPARAM_COMPLEX_ResetValueCount();
}

void TVClass_MeasurementDescription::FIXInvalidFieldDefGroup() {
  const auto all = AllDataTypes(DataTypes());
  for (qint32 i = 0; i < all.Count(); ++i) all.At(i)->FIXInvalidFieldDefGroup();
}

void TVClass_MeasurementDescription::DICT_COMPLEX_GetList(QStringList& AList) const {
  for (qint32 i = 0; i < DataTypes()->Count(); ++i) DataTypes()->DataType(i)->DICT_COMPLEX_GetList(AList);
}

bool TVClass_MeasurementDescription::DICT_COMPLEX_NeedDictionary(const QString& ADictionary) const {
  if (ADictionary.isEmpty()) return false;
  const auto all = AllDataTypes(DataTypes());
  for (qint32 i = 0; i < all.Count(); ++i)
    if (all.At(i)->DICT_Need(ADictionary)) return true;
  return false;
}

void TVClass_MeasurementDescription::DICT_ChangeDictionaryItemDescriptor(const QString& AOld,
                                                                         const QString& ANew) {
  for (qint32 i = 0; i < DataTypes()->Count(); ++i)
    DataTypes()->DataType(i)->MESPARAM_COMPLEX_ChangeDictionaryItemDescriptor(AOld, ANew);
}

// --- Checks -----------------------------------------------------------------

void TVClass_MeasurementDescription::DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs() const {
  try {
    QSet<QString> seen;
    for (qint32 i = 0; i < InvTypes()->Count(); ++i) {
      const QString desc = InvTypes()->InvType(i)->Descriptor();
      if (seen.contains(desc.toUpper())) throw EVorlixError::CreateResFmt(6835, {desc});
      seen.insert(desc.toUpper());
    }
    seen.clear();
    const auto all = AllDataTypes(DataTypes());
    for (qint32 i = 0; i < all.Count(); ++i) {
      const QString desc = all.At(i)->Descriptor();
      if (seen.contains(desc.toUpper())) throw EVorlixError::CreateResFmt(6819, {desc});
      seen.insert(desc.toUpper());
    }
    DataTypes()->COMPLEX_CheckBasicDataTypeDefs();
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 1, 6834);
  }
}

// --- SQL clauses ------------------------------------------------------------

QString TVClass_MeasurementDescription::SQL_GetClauselSMPIDList(const QList<qint32>& AIDs) {
  QStringList terms;
  for (qint32 id : AIDs) terms.append(QStringLiteral("SMPID = ") + QString::number(id));
  return terms.join(QStringLiteral(" OR "));
}

QString TVClass_MeasurementDescription::SQL_GetClauselINVIDList(const QStringList& AIDs) {
  QStringList terms;
  for (QString id : AIDs)
    terms.append(QStringLiteral("INVID = '") + id.replace(u'\'', QStringLiteral("''")) + u'\'');
  return terms.join(QStringLiteral(" OR "));
}

// --- User rights ------------------------------------------------------------

void TVClass_MeasurementDescription::USERRIGHTS_SetDataTypeOptions(
    const TVClass_UserRights* ARights) {
  if (!ARights) return;
  constexpr quint32 rightBits = (1u << TVClass_MeasurementDataType::dto_Hidden) |
                                (1u << TVClass_MeasurementDataType::dto_ReadOnly);
  for (qint32 i = 0; i < ARights->Count(); ++i) {
    const TVClass_UserRight* right = ARights->Right(i);
    if (right->RightTyp() != 2) continue;
    const QString value = right->RightVal();
    const qsizetype equals = value.indexOf(u'=');
    if (equals <= 0) continue;
    bool ok = false;
    const qint32 bits = value.mid(equals + 1).trimmed().toInt(&ok);
    if (!ok) continue;
    TVClass_MeasurementDataType* dataType = DATATYPE_COMPLEX_FindDataType(value.left(equals));
    if (!dataType) continue;
    dataType->SetOptions((dataType->Options() & ~rightBits) |
                         (static_cast<quint32>(bits) & rightBits));
  }
}
