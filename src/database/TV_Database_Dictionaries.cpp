// The dictionaries a database needs: file dictionaries through the
// registration, database dictionaries read from the database's own tables,
// and the dictionaries of its measurement data types.
#include "database/TV_Database.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "data/records/TV_Table.h"
#include "database/VDO_BASE.h"
#include "measure/TV_MeasurementDataType.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "measure/TV_MeasurementDescription.h"
#include "query/TV_VQWhere.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryCodes.h"
#include "schema/dictionaries/TV_DictionaryDescription.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "util/VorlixError.h"

namespace {

constexpr quint8 IgnoreException = 1u << TVClass_ObjectTypeDefinitions::dilopt_IgnoreException;
// The source of database dictionaries in DetectDictionaries.
constexpr quint8 DatabaseDictionarySource = 2;

TVClass_DictionaryRegistration& Registration() {
  TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
  if (!registration)
    throw EVorlixError::CreateStr(QStringLiteral("No dictionary registration"),
                                  TVorlixErrorCategorie::EC_DataStructureError);
  return *registration;
}

} // namespace

TVClass_Dictionary* TVClass_Database::DICTIONARY_LoadDictionary(const QString& ADictionaryDesc,
                                                                quint8 AOptions) {
  QStringList list{ADictionaryDesc};
  DICTIONARY_LoadDictionaries(list, AOptions);
  return Registration().GetDictionaryByDescriptor(ADictionaryDesc);
}

void TVClass_Database::DICTIONARY_LoadDictionaries(QStringList& ADictionariesList, quint8 AOptions) {
  TVClass_DictionaryRegistration& registration = Registration();
  QStringList databaseDictionaries;
  registration.DetectDictionaries(ADictionariesList, DatabaseDictionarySource, &databaseDictionaries);
  const auto guarded = [&](const std::function<void()>& ALoad) {
    try {
      ALoad();
    } catch (...) {
      if (!(AOptions & IgnoreException)) throw;
    }
  };
  for (const QString& descriptor : ADictionariesList)
    guarded([&] { registration.LoadStreamDictionary(descriptor); });
  for (const QString& descriptor : databaseDictionaries)
    guarded([&] { DICTIONARY_LoadDatabaseDictionary(descriptor); });
}

TVClass_Dictionary* TVClass_Database::DICTIONARY_LoadDatabaseDictionary(const QString& ADescriptor) {
  TVClass_DictionaryRegistration& registration = Registration();
  if (TVClass_Dictionary* loaded = registration.GetDictionaryByDescriptor(ADescriptor)) return loaded;
  TVClass_DictionaryRegistrationItem* item = registration.GetRegistrationItemByDescriptor(ADescriptor);
  if (!item || !item->IsDatabaseDictionary()) return nullptr;
  std::unique_ptr<TVClass_Dictionary> dictionary = CreateDictionaryOfItem(*item);
  DICTIONARY_FillFromDatabaseTable(*item, *dictionary);
  dictionary->Codes()->SortCodes();
  return registration.AddLoadedDictionary(std::move(dictionary));
}

void TVClass_Database::DICTIONARY_FillFromDatabaseTable(TVClass_DictionaryRegistrationItem& AItem,
                                                        TVClass_Dictionary& ADictionary) {
  AItem.Dic_DatabaseName = DatabaseName();
  AItem.Dic_DatabaseSuccLoad = false;
  AItem.Dic_DatabaseLoadError.clear();
  try {
    TVDOBASDatabase& db = OpenVDODatabase();
    const bool withNorm = !AItem.DatabaseFieldNorm().isEmpty();
    QStringList columns{AItem.DatabaseFieldCode(), AItem.DatabaseFieldLong()};
    if (withNorm) columns << AItem.DatabaseFieldNorm();
    for (const QString& column : columns)
      TVDODatabase::VDO_CheckName(column);
    TVDODatabase::VDO_CheckName(AItem.DatabaseSource());
    QString condition;
    if (const TVClass_DRI_DBOption* option = AItem.DRI_DBOption(); option && option->VQWhere())
      condition = option->VQWhere()->GetWhereClausel(qbusqlo_Execute, false);
    auto rows = TV_Vorlix::CreateRoot<TVClass_Table>();
    db.ReadUnstructuredTableData(AItem.DatabaseSource(), columns.join(u','), condition, QString(),
                                 false, *rows, 0);
    rows->DICTIONARY_FillFromTable(&ADictionary, withNorm);
    AItem.Dic_DatabaseSuccLoad = true;
    ADictionary.REFRESH_CodesRuntimes();
  } catch (...) {
    QStringList lines;
    ErrorToStringsReversed(std::current_exception(), lines);
    AItem.Dic_DatabaseLoadError =
        LoadResTextFmt(1745, {"\"" + ADictionary.Description()->DisplayName() + "\""}) + "\r\n" +
        lines.join(QStringLiteral("\r\n"));
  }
}

void TVClass_Database::DICTIONARY_CheckReLoadDBObjectTypeDictionaries(const QString& ADescriptor) {
  TVClass_DictionaryRegistration& registration = Registration();
  const TVClass_DictionaryRegistrationItem* item = registration.GetRegistrationItemByDescriptor(ADescriptor);
  if (!item || !item->IsDatabaseDictionary()) return;
  registration.UnLoadDictionary(ADescriptor);
  DICTIONARY_LoadDatabaseDictionary(ADescriptor);
}

TVClass_Dictionary* TVClass_Database::DICTIONARY_CreateInMemDatabaseDictionary(
    const QString& ADicDesc, const QString& ADicName, quint16 ATrc, const QString& ADic_ExtTab,
    const QString& ADic_ExtTabCode, const QString& ADic_ExtTabLong, const QString& ADic_ExtTabNorm) {
  TVClass_DictionaryRegistration& registration = Registration();
  registration.UnLoadDictionary(ADicDesc);
  auto dictionary = TV_Vorlix::CreateRoot<TVClass_Dictionary>();
  dictionary->Description()->SetDescriptor(ADicDesc);
  dictionary->Description()->SetDisplayName(ADicName);
  dictionary->Description()->SetDefaultStandard(ATrc);
  // A registration item of its own that only names the table and columns.
  auto item = TV_Vorlix::CreateRoot<TVClass_DictionaryRegistrationItem>();
  item->SetDescriptor(ADicDesc);
  item->SetDatabaseSource(ADic_ExtTab);
  item->SetDatabaseFieldCode(ADic_ExtTabCode);
  item->SetDatabaseFieldLong(ADic_ExtTabLong);
  item->SetDatabaseFieldNorm(ADic_ExtTabNorm);
  DICTIONARY_FillFromDatabaseTable(*item, *dictionary);
  return registration.AddLoadedDictionary(std::move(dictionary));
}

void TVClass_Database::DICTIONARY_LoadDataTypesDictionaries() {
  if (!FMeasurementDescription) return;
  QStringList failed;
  TVClass_MeasurementDataTypes& dataTypes = *FMeasurementDescription->DataTypes();
  for (qint32 i = 0; i < dataTypes.Count(); ++i) {
    TVClass_MeasurementDataType* dataType = dataTypes.DataType(i);
    if (FDicsLoaded.contains(dataType->Descriptor())) continue;
    QStringList dictionaries;
    dataType->DICT_COMPLEX_GetList(dictionaries);
    for (const QString& descriptor : dictionaries) {
      TVClass_Dictionary* loaded = nullptr;
      try {
        loaded = DICTIONARY_LoadDictionary(descriptor, 0);
      } catch (...) {
        loaded = nullptr;
      }
      // A database dictionary that could not be read is loaded empty.
      const TVClass_DictionaryRegistrationItem* item =
          Registration().GetRegistrationItemByDescriptor(descriptor);
      const bool broken = !loaded || (item && item->IsDatabaseDictionary() && !item->Dic_DatabaseSuccLoad &&
                                      !item->Dic_DatabaseLoadError.isEmpty());
      if (broken && !descriptor.isEmpty() && !failed.contains(descriptor, Qt::CaseInsensitive))
        failed << descriptor;
    }
    FDicsLoaded.insert(dataType->Descriptor());
  }
  if (!failed.isEmpty()) throw EVorlixError::CreateResFmt(7527, {failed.join(u',')});
}
