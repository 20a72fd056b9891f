// Maintenance of the parameters of a data type: removing, reducing and
// adding parameters, uniqueness and reserved-name checks, dictionary and
// unit-system bookkeeping, system settings and the comparison with a source.
#include "measure/TV_MeasurementDataType.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "data/records/TV_CalcFormula.h"
#include "measure/TV_MeasurementDataTypeGroups.h"
#include "measure/TV_MeasurementDataType_Visit.h"
#include "measure/TV_MeasurementParameterGroups.h"
#include "measure/TV_VUnitSystem.h"
#include "schema/TV_FieldDefs.h"
#include "util/VorlixError.h"
#include "util/VorlixFormat.h"

#include <QLocale>

namespace {

using TTree = TVorlixObjectRefCollection<TVClass_MeasurementDataType>;

TTree Subtree(const TVClass_MeasurementDataType* AType) {
  TTree tree;
  const_cast<TVClass_MeasurementDataType*>(AType)->COMPLEX_GetPointer(tree);
  return tree;
}

template <class TVisit> void ForEachGroup(const TVClass_MeasurementDataType* AType, TVisit AVisit) {
  const TVClass_MeasurementParameterGroups* groups = AType->MeasurementParameterGroups();
  for (qint32 g = 0; groups && g < groups->Count(); ++g)
    if (TVClass_FieldDefs* params = groups->Group(g)->ParamDefs()) AVisit(groups->Group(g), params);
}

// A copy for comparing: one long name without the "[...]" part, the unit normalized.
TVClass_FieldDef* ComparisonCopy(TVClass_FieldDefs* AHolder, const TVClass_FieldDef* AField) {
  auto* copy = static_cast<TVClass_FieldDef*>(AHolder->AddClassCopyToCollection(AField));
  QString longName = AField->Field_Long();
  const qsizetype bracket = longName.indexOf(u'[');
  if (bracket >= 0) longName.truncate(bracket);
  while (!longName.isEmpty() && longName.back().isSpace()) longName.chop(1);
  copy->GetField_LongLocalizeStrings()->SetupNew(longName);
  copy->SetStoredLongName(longName);
  copy->SetField_Unit(TVClass_MeasurementDataType::MESPARAM_NormalizeUnit(AField->Field_Unit()));
  return copy;
}

} // namespace

void TVClass_MeasurementDataType::FIELDDEFS_GetParamIDMap(QMap<quint32, qint32>& AMap) const {
  auto fields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(fields.get(), dtfltp_CompleteTable);
  for (qint32 i = 0; i < fields->Count(); ++i) {
    const quint32 id = fields->Field(i)->Param_ID();
    if (id == 0) continue;
    if (AMap.contains(id))
      throw EVorlixError::CreateStr(QStringLiteral("internal Error: 544B/080222 ") +
                                    fields->Field(i)->Field_Name());
    AMap.insert(id, i);
  }
}

void TVClass_MeasurementDataType::MESPARAM_DATATYPE_DropFields(const TVClass_FieldDefs* AFieldDefs) {
  if (!AFieldDefs || !MeasurementParameterGroups()) return;
  ForEachGroup(this, [&](TVClass_MeasurementParameterGroup*, TVClass_FieldDefs* AParams) {
    for (qint32 p = AParams->Count() - 1; p >= 0; --p)
      if (AFieldDefs->HasField(AParams->Field(p)->Field_Name())) AParams->AtFree(p);
  });
  MeasurementParameterGroups()->GROUPS_RemoveEmptyGroups();
}

void TVClass_MeasurementDataType::MESPARAM_DATTYPE_ReduceOnFieldDefs(const TVClass_FieldDefs* AFieldDefs) {
  if (MeasurementParameterGroups()) MeasurementParameterGroups()->MESPARAM_ReduceOnFieldDefs(AFieldDefs);
}

void TVClass_MeasurementDataType::MESPARAM_DATTYPE_ReduceOnFieldList(const QStringList& AFieldNames) {
  if (MeasurementParameterGroups()) MeasurementParameterGroups()->MESPARAM_ReduceOnFieldList(AFieldNames);
}

void TVClass_MeasurementDataType::MESPARAM_DATTYPE_ReduceOnProperty(const QString& AProperty) {
  if (MeasurementParameterGroups()) MeasurementParameterGroups()->MESPARAM_ReduceOnProperty(AProperty);
}

qint32 TVClass_MeasurementDataType::MESPARAM_DATATYPE_FieldDefsByFieldList(
    TVClass_FieldDefs* ATarget, const QStringList& AFieldNames) const {
  qint32 count = 0;
  ForEachParameter([&](const TVClass_MeasurementParameterGroup*, const TVClass_FieldDef* AField) {
    if (AFieldNames.contains(AField->Field_Name(), Qt::CaseInsensitive)) {
      ATarget->AddClassCopyToCollection(AField);
      ++count;
    }
    return false;
  });
  return count;
}

void TVClass_MeasurementDataType::MESPARAM_DATATYPE_ReduceListByLabor(QStringList& AFieldNames,
                                                                      const QString& ALaboratory) const {
  for (qsizetype i = AFieldNames.size() - 1; i >= 0; --i) {
    const TVClass_FieldDef* field = MESPARAM_DATTYPE_FindFieldDef(AFieldNames[i]);
    if (!field || !field->IsAssigned2Lab(ALaboratory)) AFieldNames.removeAt(i);
  }
}

void TVClass_MeasurementDataType::MESPARAM_DATTYPE_GetByProperty(QStringList& AList,
                                                                 const QString& AProperty) const {
  AList.clear();
  if (MeasurementParameterGroups()) MeasurementParameterGroups()->MESPARAM_GetByProperty(AList, AProperty);
}

void TVClass_MeasurementDataType::MESPARAM_DATTYPE_AddFieldDef(const TVClass_FieldDef* AFieldDef) {
  if (!AFieldDef || !MeasurementParameterGroups()) return;
  TVClass_MeasurementParameterGroup* group =
      MeasurementParameterGroups()->GROUPS_FindGroup(AFieldDef->Field_Grp());
  if (group && group->ParamDefs()) group->ParamDefs()->AddClassCopyToCollection(AFieldDef);
}

void TVClass_MeasurementDataType::MESPARAM_DATTYPE_AddFieldDefs(const TVClass_FieldDefs* AFieldDefs) {
  for (qint32 i = 0; AFieldDefs && i < AFieldDefs->Count(); ++i)
    MESPARAM_DATTYPE_AddFieldDef(AFieldDefs->Field(i));
}

void TVClass_MeasurementDataType::MESPARAM_DATTYPE_ClearAllParameters() {
  ForEachGroup(this, [](TVClass_MeasurementParameterGroup*, TVClass_FieldDefs* AParams) {
    AParams->FreeAll();
  });
}

void TVClass_MeasurementDataType::MESPROGRAMS_ClearEmptyPrograms() {
  if (MeasurementParameterGroups()) MeasurementParameterGroups()->GROUPS_RemoveEmptyGroups();
}

void TVClass_MeasurementDataType::FIXInvalidFieldDefGroup() {
  ForEachGroup(this, [](TVClass_MeasurementParameterGroup* AGroup, TVClass_FieldDefs* AParams) {
    for (qint32 p = 0; p < AParams->Count(); ++p) {
      TVClass_FieldDef* field = AParams->Field(p);
      if (field->Field_Grp().compare(AGroup->Descriptor(), Qt::CaseInsensitive) != 0)
        field->SetField_Grp(AGroup->Descriptor());
    }
  });
}

TVClass_FieldDef* TVClass_MeasurementDataType::ImportFromXLSGetFieldDefAndGroup(
    const QString& AGroupName, const QString& AFieldName) {
  TVClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
  TVClass_MeasurementParameterGroup* group = groups->GROUPS_FindGroup(AGroupName);
  if (!group) {
    group = groups->AddGroup(AGroupName, QString());
    group->DisplayName_LocalizeStrings()->SetUIString(AGroupName);
  }
  if (TVClass_FieldDef* field = MESPARAM_DATTYPE_FindFieldDef(AFieldName)) return field;
  auto* field = group->ParamDefs()->AddClassToCollection<TVClass_FieldDef>();
  field->SetField_Cnt(static_cast<quint16>(group->ParamDefs()->Count() + 1));
  return field;
}

void TVClass_MeasurementDataType::MESPARAM_RemoveUnselected() {
  ForEachGroup(this, [](TVClass_MeasurementParameterGroup*, TVClass_FieldDefs* AParams) {
    AParams->MES_RemoveUnselected();
  });
  if (MeasurementParameterGroups()) MeasurementParameterGroups()->GROUPS_RemoveEmptyGroups();
}

void TVClass_MeasurementDataType::MESPARAM_COMPLEX_RemoveUnselected() {
  const TTree tree = Subtree(this);
  for (qint32 t = 0; t < tree.Count(); ++t) tree.At(t)->MESPARAM_RemoveUnselected();
}

void TVClass_MeasurementDataType::MESPARAM_COMPLEX_ResetValueCount() {
  const TTree tree = Subtree(this);
  for (qint32 t = 0; t < tree.Count(); ++t)
    if (auto* groups = tree.At(t)->MeasurementParameterGroups()) groups->MESPARAM_ResetValueCount();
}

void TVClass_MeasurementDataType::MESPARAM_COMPLEX_SetStateIndexes(qint32 AValue) {
  const TTree tree = Subtree(this);
  for (qint32 t = 0; t < tree.Count(); ++t)
    if (auto* groups = tree.At(t)->MeasurementParameterGroups()) groups->MESPARAM_SetStateIndexes(AValue);
}

qint32 TVClass_MeasurementDataType::MESPARAM_COMPLEX_CountStateIndexes(qint32 AValue) const {
  const TTree tree = Subtree(this);
  qint32 count = 0;
  for (qint32 t = 0; t < tree.Count(); ++t)
    if (auto* groups = tree.At(t)->MeasurementParameterGroups())
      count += groups->MESPARAM_CountStateIndexes(AValue);
  return count;
}

void TVClass_MeasurementDataType::MESPARAM_COMPLEX_GetDataTypeFieldDefs(TVClass_FieldDefs* ATarget) const {
  const TTree tree = Subtree(this);
  for (qint32 t = 0; t < tree.Count(); ++t)
    if (auto* groups = tree.At(t)->MeasurementParameterGroups()) groups->MESPARAM_GetParameters(ATarget);
}

QString TVClass_MeasurementDataType::MESPARAM_COMPLEX_WithoutParameters() const {
  const TTree tree = Subtree(this);
  for (qint32 t = 0; t < tree.Count(); ++t)
    if (tree.At(t)->MESPARAM_DATATYPE_Count() == 0) return tree.At(t)->GetDisplayNameCLDefault();
  return QString();
}

// --- Properties and uniqueness ----------------------------------------------

bool TVClass_MeasurementDataType::MESPARAM_DATTYPE_HasProperty(const QString& AProperty) const {
  const TVClass_MeasurementDataType* system = FindSystemDataType(Descriptor());
  if (!system) return false;
  bool found = false;
  system->ForEachParameter([&](const TVClass_MeasurementParameterGroup*, const TVClass_FieldDef* AField) {
    return found = AField->HasProperty(AProperty);
  });
  return found;
}

bool TVClass_MeasurementDataType::MESPARAM_DATTYPE_PropertyIsUnique(const QString& AProperty,
                                                                    const QString& AValue,
                                                                    const QString& AFieldName) const {
  if (AValue.isEmpty() || AFieldName.isEmpty()) return true;
  bool unique = true;
  ForEachParameter([&](const TVClass_MeasurementParameterGroup*, const TVClass_FieldDef* AField) {
    if (AField->Field_Name() != AFieldName && AField->GetProperty(AProperty) == AValue) unique = false;
    return !unique;
  });
  return unique;
}

bool TVClass_MeasurementDataType::MESPARAM_DATTYPE_FieldLongIsUnique(const QString& ALongName,
                                                                     const QString& AFieldName) const {
  if (AFieldName.isEmpty()) return true;
  const QLocale locale;
  const QString wanted = locale.toUpper(ALongName);
  bool unique = true;
  ForEachParameter([&](const TVClass_MeasurementParameterGroup*, const TVClass_FieldDef* AField) {
    if (AField->Field_Name() != AFieldName && locale.toUpper(AField->Field_Long()) == wanted)
      unique = false;
    return !unique;
  });
  return unique;
}

// --- Reserved names ---------------------------------------------------------

void TVClass_MeasurementDataType::MESPARAM_COMPLEX_GetFieldsWithReservedName(TVClass_FieldDefs* ATarget) const {
  const TTree tree = Subtree(this);
  auto params = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  for (qint32 t = 0; t < tree.Count(); ++t) {
    params->FreeAll();
    if (auto* groups = tree.At(t)->MeasurementParameterGroups()) groups->MESPARAM_GetParameters(params.get());
    params->GetFieldsWithReservedName(ATarget);
  }
}

void TVClass_MeasurementDataType::MESPARAM_COMPLEX_BuildFieldListWithReservedName(QStringList& AList) const {
  auto offending = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  MESPARAM_COMPLEX_GetFieldsWithReservedName(offending.get());
  for (qint32 i = 0; i < offending->Count(); ++i)
    AList.append(offending->Field(i)->Field_Long() + QStringLiteral(" :   ") +
                 offending->Field(i)->Field_Name());
}

QString TVClass_MeasurementDataType::MESPARAM_COMPLEX_BuildFieldListWithReservedNameMessage() const {
  QStringList lines;
  MESPARAM_COMPLEX_BuildFieldListWithReservedName(lines);
  if (lines.isEmpty()) return QString();
  QString message = LoadResText(5222) + QStringLiteral(":\n\n");
  for (const QString& line : lines) message += line + u'\n';
  return message;
}

bool TVClass_MeasurementDataType::CheckClassWarning(QString& ACaption, QString& AMessage) const {
  const QString list = MESPARAM_COMPLEX_BuildFieldListWithReservedNameMessage();
  if (list.isEmpty()) return true;
  ACaption = LoadResText(6291);
  AMessage = list + u'\n' + LoadResText(5223) + QStringLiteral("\n\n") + LoadResText(5226);
  return false;
}

// --- Dictionaries -----------------------------------------------------------

bool TVClass_MeasurementDataType::DICT_Need(const QString& ADictionary) const {
  if (ADictionary.isEmpty()) return false;
  bool found = false;
  ForEachGroup(this, [&](TVClass_MeasurementParameterGroup*, TVClass_FieldDefs* AParams) {
    found = found || AParams->HasDictionaryDesc(ADictionary);
  });
  return found;
}

void TVClass_MeasurementDataType::DICT_COMPLEX_GetList(QStringList& AList) const {
  const TTree tree = Subtree(this);
  for (qint32 t = 0; t < tree.Count(); ++t)
    if (auto* groups = tree.At(t)->MeasurementParameterGroups()) groups->DICT_GetList(AList);
}

void TVClass_MeasurementDataType::MESPARAM_COMPLEX_ChangeDictionaryItemDescriptor(const QString& AOld,
                                                                                  const QString& ANew) {
  const TTree tree = Subtree(this);
  for (qint32 t = 0; t < tree.Count(); ++t)
    if (auto* groups = tree.At(t)->MeasurementParameterGroups())
      groups->MESPARAM_ChangeDictionaryItemDescriptor(AOld, ANew);
}

// --- Units and unit systems -------------------------------------------------

void TVClass_MeasurementDataType::COMPLEX_CopyUnitSystem(const QString& ASourceGUID,
                                                         const QString& ADestinationGUID) {
  const TTree tree = Subtree(this);
  for (qint32 t = 0; t < tree.Count(); ++t) tree.At(t)->CopyUnitSystem(ASourceGUID, ADestinationGUID);
}

void TVClass_MeasurementDataType::COMPLEX_RemoveUnitSystem(const QString& AGUID) {
  const TTree tree = Subtree(this);
  for (qint32 t = 0; t < tree.Count(); ++t) tree.At(t)->RemoveUnitSystem(AGUID);
}

bool TVClass_MeasurementDataType::COMPLEX_HasUnitSystem(const QString& AGUID) const {
  const TTree tree = Subtree(this);
  for (qint32 t = 0; t < tree.Count(); ++t)
    if (tree.At(t)->HasUnitSystem(AGUID)) return true;
  return false;
}

void TVClass_MeasurementDataType::COMPLEX_ConvertDynamicUnitToUCSSystem() {
  const TTree tree = Subtree(this);
  for (qint32 t = 0; t < tree.Count(); ++t) {
    if (auto* groups = tree.At(t)->MeasurementParameterGroups()) groups->ConvertDynamicUnitToUCSSystem();
    if (auto* formulas = tree.At(t)->CalcFormulas()) formulas->RemoveFPSFormulas();
  }
}

void TVClass_MeasurementDataType::COMPLEX_DetectUnknownUnitSymbols(QStringList& AProtocol) const {
  const TTree tree = Subtree(this);
  for (qint32 t = 0; t < tree.Count(); ++t) {
    const auto* groups = tree.At(t)->MeasurementParameterGroups();
    if (!groups) continue;
    const qsizetype at = AProtocol.size();
    if (groups->DetectUnknownUnitSymbols(AProtocol) > 0)
      AProtocol.insert(at, u'\n' + QString(80, u'_') + u'\n' + LoadResText(6420) + QStringLiteral(":\n") +
                               tree.At(t)->Descriptor() + u'\n');
  }
}

void TVClass_MeasurementDataType::MESPARAM_DATTYPE_PrepareGraphicStructure(const QString& AUnitSystemGUID) {
  if (AUnitSystemGUID.isEmpty()) return;
  ForEachParameter([&](const TVClass_MeasurementParameterGroup*, TVClass_FieldDef* AField) {
    AField->UnitConvertPrepareGraphic(AUnitSystemGUID);
    return false;
  });
}

void TVClass_MeasurementDataType::CALCFORMULAS_COMPLEX_GetListInstall(QStringList& AFileNames) const {
  const TTree tree = Subtree(this);
  for (qint32 t = 0; t < tree.Count(); ++t)
    if (const auto* formulas = tree.At(t)->CalcFormulas()) formulas->GetRequiredFileNamesInstall(AFileNames);
}

// --- System settings --------------------------------------------------------

void TVClass_MeasurementDataType::PrepareLocalizeStrings(const TVClass_MeasurementDataType* ASource) {
  if (!ASource) return;
  DisplayName_LocalizeStrings()->AssignClass(ASource->DisplayName_LocalizeStrings());
  const TVClass_MeasurementParameterGroups* sourceGroups = ASource->MeasurementParameterGroups();
  ForEachGroup(this, [&](TVClass_MeasurementParameterGroup* AGroup, TVClass_FieldDefs*) {
    const TVClass_MeasurementParameterGroup* source =
        sourceGroups ? sourceGroups->GROUPS_FindGroup(AGroup->Descriptor()) : nullptr;
    if (source) AGroup->DisplayName_LocalizeStrings()->AssignClass(source->DisplayName_LocalizeStrings());
  });
}

void TVClass_MeasurementDataType::OPTIONS_Update(const TVClass_MeasurementDataType* ASource,
                                                 TDataTypeOption ABit) {
  if (ASource) SetOption(ABit, ASource->GetOption(ABit));
}

void TVClass_MeasurementDataType::OPTIONS_AssignSystemOptionsToDatabase(
    const TVClass_MeasurementDataType* ASource) {
  OPTIONS_Update(ASource, dto_ListCompare);
  OPTIONS_Update(ASource, dto_ShowIonBalance);
}

void TVClass_MeasurementDataType::SYSTEM_UpdateParameterViews(const TVClass_MeasurementDataType* ASource) {
  if (!ASource) return;
  const TTree destinations = Subtree(this);
  const TTree sources = Subtree(ASource);
  for (qint32 s = 0; s < sources.Count(); ++s)
    for (qint32 d = 0; d < destinations.Count(); ++d) {
      if (sources.At(s)->Descriptor() != destinations.At(d)->Descriptor()) continue;
      sources.At(s)->ForEachParameter(
          [&](const TVClass_MeasurementParameterGroup*, const TVClass_FieldDef* ASourceField) {
            if (TVClass_FieldDef* field =
                    destinations.At(d)->MESPARAM_DATTYPE_FindFieldDef(ASourceField->Field_Name()))
              field->SYSTEM_Update(ASourceField);
            return false;
          });
    }
}

// --- Comparison -------------------------------------------------------------

void TVClass_MeasurementDataType::CalculateDataTypeDiffs(const TVClass_MeasurementDataType* ASource,
                                                         TVClass_MeasurementDataTypeDiffs* ADiffs) const {
  if (!ASource || !ADiffs) return;
  auto copies = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  const TVClass_VUnitSystem* units = VorlixUnitSystem();
  ASource->ForEachParameter([&](const TVClass_MeasurementParameterGroup*, const TVClass_FieldDef* AField) {
    const TVClass_FieldDef* source = ComparisonCopy(copies.get(), AField);
    QString sourceName = source->Field_Long() + QStringLiteral(" [") + source->Field_Name() + u']';
    if (!source->Field_Unit().isEmpty()) sourceName += QStringLiteral(" [") + source->Field_Unit() + u']';
    auto add = [&](TMeasurementDataTypeDiffType AType, const QString& AText) {
      auto* diff = ADiffs->AddClassToCollection<TVClass_MeasurementDataTypeDiff>();
      diff->SetDataTypeDiffType(AType);
      diff->SetDataTypeName(GetDisplayNameUIWithDescriptor());
      diff->SetSourceParameterName(sourceName);
      diff->SetDiffDescription(AText);
    };
    const TVClass_FieldDef* twin = MESPARAM_DATTYPE_FindFieldDef(AField->Field_Name());
    if (!twin) {
      add(measdtdt_ParameterMissing, LoadResText(4677));
      return false;
    }
    const TVClass_FieldDef* destination = ComparisonCopy(copies.get(), twin);
    if (source->Field_Unit() != destination->Field_Unit() &&
        !(units && units->IsConvertable(source->Field_Unit(), destination->Field_Unit())))
      add(measdtdt_ParameterUnitDiff, Format(LoadResText(4678), {destination->Field_Unit()}));
    if (!twin->CanAssignData(AField))
      add(measdtdt_ParameterUnitDiff,
          Format(LoadResText(5175), {twin->FieldTypeDescription(), AField->FieldTypeDescription()}));
    if (source->Field_Long() != destination->Field_Long())
      add(measdtdt_ParameterLongNameDiff, Format(LoadResText(4679), {destination->Field_Long()}));
    return false;
  });
  ADiffs->SortUp(false);
}
