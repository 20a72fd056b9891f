// Data types moving between descriptions: the merge of a source into the
// system description, updating and extending one data type, adding and
// deleting data types, and the differences shown before an update. Nothing
// an update meets only in the destination is ever removed.
#include "measure/TV_MeasurementDescription.h"

#include "config/VorlixConfig.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"
#include "core/VorlixTranslationTypes.h"
#include "measure/TV_MeasurementDataTypeGroups.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "measure/TV_MeasurementInvTypes.h"
#include "measure/TV_MeasurementParameterGroups.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_FieldValidate.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "util/VorlixError.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "util/VorlixIOUtils.h"

#include <algorithm>
#include <functional>

namespace {

TVClass_MeasurementDataTypeGroup* FindGroupByGUID(const TVClass_MeasurementDataType* AType, const QString& AGUID) {
  const TVClass_MeasurementDataTypeGroups* groups = AType->MeasurementDataTypeGroups();
  for (qint32 g = 0; groups && g < groups->Count(); ++g)
    if (groups->Group(g)->GUID() == AGUID) return groups->Group(g);
  return nullptr;
}

TVClass_MeasurementDataType* FindInCollection(const TVClass_MeasurementDataTypes* ATypes, const QString& ADesc) {
  for (qint32 i = 0; ATypes && i < ATypes->Count(); ++i)
    if (ATypes->DataType(i)->Descriptor().compare(ADesc, Qt::CaseInsensitive) == 0) return ATypes->DataType(i);
  return nullptr;
}

} // namespace

void TVClass_MeasurementDescription::DATATYPE_COMPLEX_UpdateInvTypes(const TVClass_MeasurementDescription* ASource,
                                                                     const TVClass_MeasurementDataType* ADataType) {
  if (!ASource || !ADataType) return;
  InvTypes()->UpdateInvTypes(ADataType->Descriptor(), ASource->InvTypes());
  DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(ADataType);
}

void TVClass_MeasurementDescription::DATATYPE_COMPLEX_ExtendDataType(const TVClass_MeasurementDataType* ASource,
                                                                     TVClass_MeasurementDataType* ADestination,
                                                                     const TVClass_FieldDefs* ASelectedFields,
                                                                     TVClass_FieldDefs* AAddedFields) {
  if (!ASource || !ADestination) return;
  quint32 running = COMPLEX_PARAMID_GetLast();
  auto fields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  if (ASelectedFields)
    fields->AddCollectionClassItems(ASelectedFields);
  else
    ASource->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(fields.get(), dtfltp_ParametersOnly);
  TVClass_MeasurementParameterGroups* groups = ADestination->MeasurementParameterGroups();
  for (qint32 i = 0; i < fields->Count(); ++i) {
    const TVClass_FieldDef* field = fields->Field(i);
    if (ADestination->MESPARAM_DATTYPE_FindFieldDef(field->Field_Name())) continue;
    TVClass_MeasurementParameterGroup* group = groups->GROUPS_FindGroup(field->Field_Grp());
    if (!group) {
      const TVClass_MeasurementParameterGroup* sourceGroup =
          ASource->MeasurementParameterGroups()->GROUPS_FindGroup(field->Field_Grp());
      if (!sourceGroup) continue;
      // An empty group with the source's settings.
      group = static_cast<TVClass_MeasurementParameterGroup*>(groups->AddClassCopyToCollection(sourceGroup));
      group->ParamDefs()->FreeAll();
    }
    auto* added = static_cast<TVClass_FieldDef*>(group->ParamDefs()->AddClassCopyToCollection(field));
    // Ids continue directly above the description's highest one.
    added->SetParam_ID(++running);
    added->SetField_Cnt(static_cast<quint16>(group->ParamDefs()->GetHighestFieldCnt() + 1));
    if (AAddedFields) AAddedFields->AddClassCopyToCollection(added);
  }
}

void TVClass_MeasurementDescription::DESCRIPTION_COMPLEX_UpdateDataType(const TVClass_MeasurementDescription* ASource,
                                                                       const TVClass_MeasurementDataType* ASourceType,
                                                                       TVClass_MeasurementDataType* ADestination) {
  if (!ASourceType || !ADestination) return;
  std::function<void(const TVClass_MeasurementDataType*, TVClass_MeasurementDataType*)> update =
      [&](const TVClass_MeasurementDataType* S, TVClass_MeasurementDataType* D) {
        DATATYPE_COMPLEX_ExtendDataType(S, D, nullptr, nullptr);
        const TVClass_MeasurementDataTypeGroups* sourceGroups = S->MeasurementDataTypeGroups();
        for (qint32 g = 0; sourceGroups && g < sourceGroups->Count(); ++g) {
          const TVClass_MeasurementDataTypeGroup* sourceGroup = sourceGroups->Group(g);
          TVClass_MeasurementDataTypeGroup* group = FindGroupByGUID(D, sourceGroup->GUID());
          if (!group) {
            D->MeasurementDataTypeGroups()->AddClassCopyToCollection(sourceGroup);
            continue;
          }
          const TVClass_MeasurementDataTypes* subs = sourceGroup->MeasurementDataTypes();
          for (qint32 s = 0; subs && s < subs->Count(); ++s) {
            TVClass_MeasurementDataType* twin = FindInCollection(group->MeasurementDataTypes(), subs->DataType(s)->Descriptor());
            if (twin)
              update(subs->DataType(s), twin);
            else
              group->MeasurementDataTypes()->AddClassCopyToCollection(subs->DataType(s));
          }
        }
      };
  update(ASourceType, ADestination);
  DATATYPE_COMPLEX_UpdateInvTypes(ASource, ADestination);
}

TVClass_MeasurementDataType* TVClass_MeasurementDescription::DATATYPE_COMPLEX_AddDataType(
    TVClass_MeasurementDataTypes* ADestination, const TVClass_MeasurementDescription* ASource,
    const TVClass_MeasurementDataType* ASourceType, const QStringList* ASelectedFields) {
  if (!ADestination || !ASourceType) return nullptr;
  auto* added = static_cast<TVClass_MeasurementDataType*>(ADestination->AddClassCopyToCollection(ASourceType));
  if (ASelectedFields) added->MESPARAM_DATTYPE_ReduceOnFieldList(*ASelectedFields);
  added->MESPARAM_COMPLEX_PARAMID_ClearAll();
  added->MESPARAM_COMPLEX_PARAMID_Actualize(COMPLEX_PARAMID_GetLast());
  DATATYPE_COMPLEX_UpdateInvTypes(ASource, added);
  return added;
}

TVClass_MeasurementDataType* TVClass_MeasurementDescription::DATATYPE_COMPLEX_AddDataType(
    const TVClass_MeasurementDescription* ASource, const TVClass_MeasurementDataType* ASourceType,
    const QStringList* ASelectedFields) {
  return DATATYPE_COMPLEX_AddDataType(DataTypes(), ASource, ASourceType, ASelectedFields);
}

void TVClass_MeasurementDescription::DATATYPE_COMPLEX_DeleteDataType(const QString& ADescriptor) {
  if (TVClass_MeasurementDataType* root = DATATYPE_ROOT_FindDataType(ADescriptor)) DeleteRootDataType(root);
}

void TVClass_MeasurementDescription::DESCRIPTION_SYSTEM_Update(const TVClass_MeasurementDescription* ASource,
                                                               const TVClass_DictionaryRegistration* ASourceDictionaries,
                                                               TVClass_DictionaryRegistration* ADestinationDictionaries,
                                                               const QString& ASourceFolder,
                                                               const QString& ADestinationFolder, bool AWithMessage) {
  if (!ASource) return;
  // 1. Nothing changes when a data type would swap between root and sub data type.
  QStringList sourceDescriptors;
  ASource->DATATYPE_COMPLEX_GetList(sourceDescriptors);
  for (const QString& descriptor : sourceDescriptors) {
    const TVClass_MeasurementDataType* own = DATATYPE_COMPLEX_FindDataType(descriptor);
    const TVClass_MeasurementDataType* theirs = ASource->DATATYPE_COMPLEX_FindDataType(descriptor);
    if (!own || !theirs) continue;
    if (own->INFO_IsRootDataType() && theirs->INFO_IsSubDatType())
      throw EVorlixError::CreateResFmt(8773, {theirs->GetDisplayNameUIWithDescriptor()});
    if (own->INFO_IsSubDatType() && theirs->INFO_IsRootDataType())
      throw EVorlixError::CreateResFmt(8772, {theirs->GetDisplayNameUIWithDescriptor()});
  }
  // 2. Update or add each root.
  for (qint32 i = 0; i < ASource->DataTypes()->Count(); ++i) {
    const TVClass_MeasurementDataType* sourceType = ASource->DataTypes()->DataType(i);
    if (TVClass_MeasurementDataType* own = DATATYPE_ROOT_FindDataType(sourceType->Descriptor())) {
      if (AWithMessage && FOnDTImportMessage && !FOnDTImportMessage(own)) continue;
      DESCRIPTION_COMPLEX_UpdateDataType(ASource, sourceType, own);
    } else {
      DATATYPE_COMPLEX_AddDataType(ASource, sourceType, nullptr);
    }
  }
  // 3. Parameter views follow the source.
  for (qint32 i = 0; i < DataTypes()->Count(); ++i)
    if (const TVClass_MeasurementDataType* sourceType =
            ASource->DATATYPE_ROOT_FindDataType(DataTypes()->DataType(i)->Descriptor()))
      DataTypes()->DataType(i)->SYSTEM_UpdateParameterViews(sourceType);
  // 4. and 5. The dictionaries the source's data types use.
  QStringList dictionaries;
  ASource->DICT_COMPLEX_GetList(dictionaries);
  dictionaries.removeDuplicates();
  if (!dictionaries.isEmpty() && ASourceDictionaries && ADestinationDictionaries) {
    ADestinationDictionaries->CopyDictionariesByList(dictionaries, ASourceDictionaries, ASourceFolder,
                                                     ADestinationFolder);
    ADestinationDictionaries->SaveDictionaryRegistration(ADestinationFolder);
  }
  QList<quint16> standards;
  for (const QString& dictionary : dictionaries) {
    const TVClass_DictionaryRegistrationItem* item =
        ASourceDictionaries ? ASourceDictionaries->GetRegistrationItemByDescriptor(dictionary) : nullptr;
    if (!item) throw EVorlixError::CreateStr(QStringLiteral("Internal Error: 554C/030222 [") + dictionary + u']');
    if (!standards.contains(item->DefaultStandard())) standards.append(item->DefaultStandard());
  }
  // The list of standards is sorted as decimal texts.
  std::sort(standards.begin(), standards.end(),
            [](quint16 A, quint16 B) { return QString::number(A) < QString::number(B); });
  // 6. Fill-sign and symbol libraries of the standards.
  const TVClass_TranslationTypes* translations = GlobalTranslationTypes();
  for (quint16 standard : standards) {
    if (!translations) break;
    const QString sign = translations->GetSignTable(standard);
    if (!sign.isEmpty())
      UpdateFileCopy(ASourceFolder + sign + QStringLiteral(".SGN"), ADestinationFolder + sign + QStringLiteral(".SGN"),
                     ufcNotOlder);
    const QString symbols = translations->GetSymbTable(standard);
    if (!symbols.isEmpty())
      UpdateFileCopy(ASourceFolder + symbols + QStringLiteral(".SYM"),
                     ADestinationFolder + symbols + QStringLiteral(".SYM"), ufcNotOlder);
  }
  // 7. Files the formulas need.
  QStringList files;
  CALCFORMULAS_COMPLEX_GetRequiredFileNamesInstall(files);
  for (const QString& file : files)
    if (!file.isEmpty()) UpdateFileCopy(ASourceFolder + file, ADestinationFolder + file, ufcNotOlder);
}

void TVClass_MeasurementDescription::DATATYPE_COMPLEX_AddToSystemConfiguration(
    const TVClass_MeasurementDescription* ASource, const TVClass_MeasurementDataType* ASourceType) {
  if (!ASourceType) return;
  DATATYPE_COMPLEX_AddDataType(ASource, ASourceType, nullptr);
  try {
    const TVClass_VorlixConfig* config = VorlixConfig();
    if (!config) throw EVorlixError::CreateStr(QStringLiteral("No configuration"));
    DESCRIPTION_SaveToFolder(config->ConfigSystem()->SyslibFolder());
  } catch (...) {
    DATATYPE_COMPLEX_DeleteDataType(ASourceType->Descriptor());
    throw;
  }
}

void TVClass_MeasurementDescription::CalculateDataTypeDiffs(const TVClass_MeasurementDescription* ASource,
                                                            const QStringList& ADescriptors,
                                                            TVClass_MeasurementDataTypeDiffs* ADiffs) const {
  if (!ASource || !ADiffs) return;
  for (const QString& descriptor : ADescriptors) {
    const TVClass_MeasurementDataType* theirs = ASource->DATATYPE_COMPLEX_FindDataType(descriptor);
    if (!theirs || DATATYPE_COMPLEX_FindDataType(descriptor)) continue;
    auto* diff = ADiffs->AddClassToCollection<TVClass_MeasurementDataTypeDiff>();
    diff->SetDataTypeDiffType(measdtdt_DataTypeMissing);
    diff->SetDataTypeName(theirs->GetDisplayNameUIWithDescriptor());
    diff->SetSourceParameterName(u'(' + LoadResText(1733) + u')');
    diff->SetDiffDescription(LoadResText(5170));
  }
  for (const QString& descriptor : ADescriptors) {
    const TVClass_MeasurementDataType* theirs = ASource->DATATYPE_COMPLEX_FindDataType(descriptor);
    const TVClass_MeasurementDataType* own = DATATYPE_COMPLEX_FindDataType(descriptor);
    if (!theirs || !own) continue;
    auto diffs = TV_Vorlix::CreateRoot<TVClass_MeasurementDataTypeDiffs>();
    own->CalculateDataTypeDiffs(theirs, diffs.get());
    ADiffs->AddCollectionClassItems(diffs.get());
  }
}

void TVClass_MeasurementDescription::API_AddMeasurementDescription(const QString& AInvTypeDesc,
                                                                   const TVClass_MeasurementDescription* ASource) {
  if (AInvTypeDesc.isEmpty() || !ASource) return;
  if (const TVClass_MeasurementInvType* invType = ASource->InvTypes()->FindInvType(AInvTypeDesc))
    InvTypes()->AddClassCopyToCollection(invType);
  QStringList descriptors;
  ASource->InvTypes()->API_GetDataTypesForInvType(AInvTypeDesc, descriptors, mprt_Unknown);
  for (const QString& descriptor : descriptors) {
    const TVClass_MeasurementDataType* sourceType = ASource->DATATYPE_ROOT_FindDataType(descriptor);
    if (sourceType && !DATATYPE_ROOT_FindDataType(descriptor)) DataTypes()->AddClassCopyToCollection(sourceType);
  }
}

void TVClass_MeasurementDescription::DESCRIPTION_AddSystemDataTypeParameters(
    const TVClass_ObjectTypeDefinitions* ADefinitions) {
  const TVClass_MeasurementDescription* system = SystemMeasurementDescription();
  TVorlixObjectRefCollection<TVClass_MeasurementDataType> all;
  for (qint32 i = 0; i < DataTypes()->Count(); ++i) DataTypes()->DataType(i)->COMPLEX_GetPointer(all);
  auto params = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  for (qint32 t = 0; t < all.Count(); ++t) {
    TVClass_MeasurementDataType* type = all.At(t);
    const auto language = static_cast<TResourceLanguage>(DATATYPE_COMPLEX_ResourceLanguage(type->Descriptor(), ADefinitions));
    const TVClass_MeasurementDataType* model = system ? system->DATATYPE_COMPLEX_FindDataType(type->Descriptor()) : nullptr;
    if (model) {
      type->PrepareLocalizeStrings(model);
      type->OPTIONS_AssignSystemOptionsToDatabase(model);
      if (model->INFO_HasCodeScanSupport())
        if (TVClass_FieldDef* field = type->FIELDDEFS_DATTYPE_FindFieldDef(model->CodeScanConfig()->NewRecordCodeField()))
          field->SetEditOnce(true);
    }
    const TVClass_MeasurementParameterGroups* groups = type->MeasurementParameterGroups();
    for (qint32 g = 0; groups && g < groups->Count(); ++g) {
      TVClass_FieldDefs* fields = groups->Group(g)->ParamDefs();
      for (qint32 p = 0; fields && p < fields->Count(); ++p) {
        TVClass_FieldDef* field = fields->Field(p);
        const TVClass_FieldDef* systemField = model ? model->MESPARAM_DATTYPE_FindFieldDef(field->Field_Name()) : nullptr;
        field->PrepareLocalizeStrings(systemField, language);
        field->AssignSystemParameterViews(systemField);
      }
    }
  }
  for (qint32 i = 0; system && i < InvTypes()->Count(); ++i) {
    TVClass_MeasurementInvType* invType = InvTypes()->InvType(i);
    if (const TVClass_MeasurementInvType* model = system->InvTypes()->FindInvType(invType->Descriptor()))
      invType->DisplayName_LocalizeStrings()->AssignClass(model->DisplayName_LocalizeStrings());
  }
}

qint32 TVClass_MeasurementDescription::DICT_COMPLEX_RemoveUnusedDictionaries(const QString& AFolder,
                                                                             QStringList& ADictionaries) {
  if (const TVClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions())
    definitions->RemoveNeededDictionariesFromList(&ADictionaries, nullptr);
  const TVClass_MeasurementDescription* system = SystemMeasurementDescription();
  TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
  qint32 count = 0;
  for (const QString& dictionary : ADictionaries) {
    if (system && system->DICT_COMPLEX_NeedDictionary(dictionary)) continue;
    if (registration) registration->RemoveRegistrationItemByDescriptor(dictionary);
    // A file that cannot be deleted stays; the registration no longer names it.
    TryDeleteFile(AFolder + dictionary + QStringLiteral(".VSD"));
    ++count;
  }
  return count;
}

void TVClass_MeasurementDescription::DATATYPE_COMPLEX_DeleteDataTypes(const QStringList& ADescriptors,
                                                                      bool AWithDictionaries) {
  // Always the system description, whatever description is asked.
  TVClass_MeasurementDescription* system = SystemMeasurementDescription();
  if (!system) return;
  QStringList dictionaries;
  if (AWithDictionaries) system->DICT_COMPLEX_GetList(dictionaries);
  for (const QString& descriptor : ADescriptors) system->DATATYPE_COMPLEX_DeleteDataType(descriptor);
  if (!AWithDictionaries) return;
  const TVClass_VorlixConfig* config = VorlixConfig();
  const QString folder = config ? config->ConfigSystem()->SyslibFolder() : QString();
  if (DICT_COMPLEX_RemoveUnusedDictionaries(folder, dictionaries) > 0 && SystemDictionaryRegistration())
    SystemDictionaryRegistration()->SaveDictionaryRegistration(folder);
}
