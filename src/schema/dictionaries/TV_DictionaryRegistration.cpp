#include "schema/dictionaries/TV_DictionaryRegistration.h"

#include "schema/dictionaries/TV_DictionaryFinder.h"

#include "config/VorlixConfig.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "core/VorlixStreams.h"
#include "core/VorlixStringTables.h"
#include "config/VorlixSClassRegistration.h"
#include "core/older/SObj_Dictionary.h"
#include "core/older/TSObject.h"
#include "util/V3_TC.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"

#include <QSet>
#include <QUrl>
#include <array>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_DRIL_LinkInfo, TV_Vorlix, {
  // ident  type                   default  JSON key
  {1,       VType<TV_PropertyString>, {},    "LinkInfoBaseURL"},
  {2,       VType<TV_PropertyByte>,   false, "UseLinkInfo"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryRegistrationItemLocal, TV_Vorlix, {
  {1,       VType<TVClass_DRIL_LinkInfo>, {}, "DRIL_LinkInfo"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_DRI_DBOption, TV_Vorlix, {
  {1,       VType<TVClass_VQWhere>,   {},    "VQWhere"},
  {2,       VType<TV_PropertyString>, {},    "VisibleCondition"},
  {3,       VType<TV_PropertyString>, {},    "ReloadTableStructureName"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryRegistrationItem, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,       {},    "Descriptor"},
  {2,       VType<TV_PropertyString>,       {},    ""},
  {3,       VType<TV_PropertyWord32>,       0u,    ""},
  {4,       VType<TV_PropertyWord16>,       0,     ""},
  {5,       VType<TV_PropertyString>,       {},    ""},
  {6,       VType<TV_PropertyByte>,         false, ""},
  {7,       VType<TV_PropertyString>,       {},    ""},
  {8,       VType<TV_PropertyString>,       {},    ""},
  {9,       VType<TV_PropertyString>,       {},    ""},
  {10,      VType<TV_PropertyString>,       {},    ""},
  {11,      VType<TVClass_LocalizeStrings>, {},    "DisplayName_LocalizeStrings"},
  {12,      VType<TVClass_DRI_DBOption>,    {},    ""},
})
VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryRegistrationItems, TV_Vorlix, {
  {0,       VType<TVClass_DictionaryRegistrationItem>, {}, "Item"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_DictionaryRegistration, TV_Vorlix, {
  {1,       VType<TVClass_DictionaryRegistrationItems>, {}, "RegistrationItems"},
})
// clang-format on

namespace {

const QString RuntimeDGK5 = QStringLiteral("SHDGK5");
const QString RuntimeBPKART = QStringLiteral("SHBPKART");

bool NetworkZIBO() {
  const TVClass_VorlixConfig* config = VorlixConfig();
  return config && config->ConfigSpecialFunctions() &&
         config->ConfigSpecialFunctions()->FNetworkZIBO;
}

bool SameDescriptor(const QString& A, const QString& B) {
  return A.compare(B, Qt::CaseInsensitive) == 0;
}

void WriteDictionaryFile(TVClass_Dictionary& ADictionary, const QString& AFileName) {
  const TVClass_DictionaryDescription* description = ADictionary.Description();
  if (description && description->ClassXMLFormat())
    ADictionary.SaveToClassXMLFile(AFileName);
  else
    ADictionary.SaveVorlixClassToFile(AFileName);
}

std::array<QString, 5>& RussianEndings() {
  static std::array<QString, 5> endings;
  return endings;
}
QString& RussianBaseEnding() {
  static QString ending;
  return ending;
}

std::unique_ptr<TVClass_DictionaryRegistration>& SystemRegistrationHolder() {
  static std::unique_ptr<TVClass_DictionaryRegistration> holder;
  return holder;
}

} // namespace

// --- Files ---------------------------------------------------------------------------

bool IsDictionaryDescriptorFileSafe(const QString& ADescriptor) {
  return IsSafeFileNamePart(ADescriptor);
}

QString DictionaryDescriptorFileName(const QString& AFolder, const QString& ADescriptor,
                                     const QString& AExtension) {
  if (!IsDictionaryDescriptorFileSafe(ADescriptor))
    throw EVorlixError::CreateResFmt(11171, {ADescriptor});
  return ExpandFileNameCase(IncludeTrailingPathDelimiter(AFolder) + ADescriptor + AExtension);
}

QString DictionarySyslibFolder() {
  const TVClass_VorlixConfig* config = VorlixConfig();
  if (!config || !config->ConfigSystem()) return QString();
  return config->ConfigSystem()->SyslibFolder();
}

// --- Link information ----------------------------------------------------------------

QString TVClass_DRIL_LinkInfo::GetLinkInfoURL(const QString& ADescriptor,
                                              const QString& ACode) const {
  return LinkInfoBaseURL() + QStringLiteral("DictionaryItemInfo") + u'?' +
         QStringLiteral("Dictionary") + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(ADescriptor)) +
         u'&' + QStringLiteral("Code") + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(ACode));
}

QString TVClass_DRIL_LinkInfo::GetUserClassName() const { return LoadResText(10548); }

TVClass_DictionaryRegistrationItemLocal::~TVClass_DictionaryRegistrationItemLocal() {
  FreeRuntimeFields();
}

void TVClass_DictionaryRegistrationItemLocal::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  FDisplayName_LocalizeStrings = TV_Vorlix::CreateRoot<TVClass_LocalizeStrings>();
}

void TVClass_DictionaryRegistrationItemLocal::FreeRuntimeFields() {
  FDisplayName_LocalizeStrings.reset();
  inherited::FreeRuntimeFields();
}

QString TVClass_DictionaryRegistrationItemLocal::GetUserClassName() const {
  return FDisplayName_LocalizeStrings ? FDisplayName_LocalizeStrings->GetUIString(UserLanguage)
                                      : QString();
}

TSTMIdf& TVClass_DictionaryRegistrationItemLocal::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  return StmIdf(QStringLiteral("Vorlix-DicRegItemLocal"));
}

// --- Item ----------------------------------------------------------------------------

TVClass_DictionaryRegistrationItem::~TVClass_DictionaryRegistrationItem() { FreeRuntimeFields(); }

TVClass_LocalizeStrings* TVClass_DictionaryRegistrationItem::DisplayName_LocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(11);
}

TDictionarySourceType TVClass_DictionaryRegistrationItem::SourceType() const {
  if (IsDatabaseDictionary()) return TDictionarySourceType::DictSourceDB;
  return ClassXMLFormat() ? TDictionarySourceType::DictSourceXML
                          : TDictionarySourceType::DictSourceVSD;
}

void TVClass_DictionaryRegistrationItem::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  Dic_DatabaseSuccLoad = false;
  Dic_DatabaseLoadError.clear();
  Dic_DatabaseName.clear();
  Dic_UGLConfigDescriptor.clear();
  FDictionaryRegistrationItemLocal =
      TV_Vorlix::CreateRoot<TVClass_DictionaryRegistrationItemLocal>();
}

void TVClass_DictionaryRegistrationItem::FreeRuntimeFields() {
  FDictionaryRegistrationItemLocal.reset();
  inherited::FreeRuntimeFields();
}

void TVClass_DictionaryRegistrationItem::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (!ASource || !ASource->Is<TVClass_DictionaryRegistrationItem>()) return;
  const auto* source = static_cast<const TVClass_DictionaryRegistrationItem*>(ASource);
  Dic_DatabaseSuccLoad = source->Dic_DatabaseSuccLoad;
  Dic_DatabaseLoadError = source->Dic_DatabaseLoadError;
  Dic_DatabaseName = source->Dic_DatabaseName;
  Dic_UGLConfigDescriptor = source->Dic_UGLConfigDescriptor;
  if (source->FDictionaryRegistrationItemLocal && FDictionaryRegistrationItemLocal)
    FDictionaryRegistrationItemLocal->AssignClass(source->FDictionaryRegistrationItemLocal.get());
}

void TVClass_DictionaryRegistrationItem::AfterTVLoad() {
  inherited::AfterTVLoad();
  AddDRIL();
}

void TVClass_DictionaryRegistrationItem::AfterInitClass() {
  inherited::AfterInitClass();
  TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  const QString name = DisplayNameCLDefault();
  if (names && names->Count() == 0 && !name.isEmpty())
    names->SetString(TResourceLanguage::vstr_automatic, name);
}

QString TVClass_DictionaryRegistrationItem::DisplayNameCLDefault() const {
  const TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  if (names && names->Count() > 0) return names->GetUIString(UserLanguage);
  return DisplayName();
}

QString TVClass_DictionaryRegistrationItem::DisplayNameIPLocalized() const {
  const TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  if (!names) return DisplayNameCLDefault();
  return names->BuildIPString(ResourceLanguage(), DisplayNameCLDefault());
}

void TVClass_DictionaryRegistrationItem::AddDRIL() {
  if (!FDictionaryRegistrationItemLocal) return;
  const QString folder = DictionarySyslibFolder();
  if (!folder.isEmpty() && IsDictionaryDescriptorFileSafe(Descriptor())) {
    const QString fileName =
        DictionaryDescriptorFileName(folder, Descriptor(), QStringLiteral(".dril"));
    if (FileExists(fileName)) FDictionaryRegistrationItemLocal->LoadVorlixClassFromFile(fileName, true);
  }
  TVClass_LocalizeStrings* local = FDictionaryRegistrationItemLocal->DisplayName_LocalizeStrings();
  const TVClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
  if (!names || names->Count() == 0)
    local->SetString(TResourceLanguage::vstr_english, DisplayNameCLDefault());
  else
    local->AssignClass(names);
}

// --- Items ---------------------------------------------------------------------------

void TVClass_DictionaryRegistrationItems::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_DictionaryRegistrationItem>();
}

TVClass_DictionaryRegistrationItem* TVClass_DictionaryRegistrationItems::ItemAt(qint32 AIndex) const {
  TV_Vorlix* item = CollectionItemClass(AIndex);
  return item && item->Is<TVClass_DictionaryRegistrationItem>()
             ? static_cast<TVClass_DictionaryRegistrationItem*>(item)
             : nullptr;
}

QString TVClass_DictionaryRegistrationItems::GetUserClassName() const { return LoadResText(5531); }

void TVClass_DictionaryRegistrationItems::GetCollectionClassInfo(
    TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_DictionaryRegistrationItem::StaticClass();
  AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons |
                                   TCollectionFrameOption::tcfb_hideworkbutton |
                                   TCollectionFrameOption::tcfb_SearchPanel;
  AOptions.PropsMsg = 0;
  AOptions.HintRes = 3256;
  AOptions.MinItemCount = 0;
}

bool TVClass_DictionaryRegistrationItems::CanDeleteCollectionItem(TV_Object* AItem,
                                                                  QString& AMessageText) {
  if (auto* registration = GetParentClass<TVClass_DictionaryRegistration>())
    return registration->CanDeleteCollectionItem(AItem, AMessageText);
  AMessageText.clear();
  return true;
}

void TVClass_DictionaryRegistrationItems::BeforeDeleteCollectionItem(TV_Object* AItem,
                                                                     bool& AItemRemoved) {
  if (auto* registration = GetParentClass<TVClass_DictionaryRegistration>())
    registration->BeforeDeleteCollectionItem(AItem, AItemRemoved);
}

// --- Registration: life cycle and files -----------------------------------------------

TVClass_DictionaryRegistration::~TVClass_DictionaryRegistration() { FreeRuntimeFields(); }

void TVClass_DictionaryRegistration::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  FLoadedDictionaries = TV_Vorlix::CreateRoot<TVClass_VorlixCollection>();
}

void TVClass_DictionaryRegistration::FreeRuntimeFields() {
  FLoadedDictionaries.reset();
  inherited::FreeRuntimeFields();
}

TSTMIdf& TVClass_DictionaryRegistration::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 2051;
  return StmIdf(QStringLiteral("Vorlix20-DICREG"));
}

void TVClass_DictionaryRegistration::LoadVorlixClassFromStream(TVorlixStream& S) {
  qint16 oldStreamClassID = 0;
  TSTMIdf& idf = GetStmIdf(oldStreamClassID);
  const TSTMVersion version = S.CheckStream(idf);
  if (version.VHi > 1) {
    inherited::LoadVorlixClassFromStream(S);
    return;
  }
  LoadOlderRegistration(S);
}

void TVClass_DictionaryRegistration::LoadOlderRegistration(TVorlixStream& S) {
  RegisterAllSClasses();
  // The header is the beginning of the older record itself.
  S.SetPosition(0);
  std::unique_ptr<TSObject> record;
  {
    // Older lists hold 8-bit texts; UTF-16 is the mode again afterwards,
    // also when reading fails.
    TStreamStringModeScope older(0);
    record = S.Get();
  }
  const auto* list = dynamic_cast<const TWBO_DicReg*>(record.get());
  if (!list) throw EVorlixError::CreateRes(1631, TVorlixErrorCategorie::EC_IOError);
  TVClass_DictionaryRegistrationItems* items = GetRegistrationItems();
  if (!items || !list->WBO_DicTypes) return;
  for (qint32 i = 0; i < list->WBO_DicTypes->Count(); ++i) {
    const auto* type = list->WBO_DicTypes->AtAs<TWBO_DicType>(i);
    if (!type) continue;
    auto* item = items->AddClassToCollection<TVClass_DictionaryRegistrationItem>();
    item->SetDescriptor(type->Descriptor);
    item->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::vstr_automatic,
                                                    type->DisplayName);
    item->SetOptions(static_cast<quint32>(type->DicOptions));
    item->SetDefaultStandard(type->Dic_DefLng);
    item->SetDelimiters(type->Dic_Char);
    item->SetIsDatabaseDictionary(type->Dic_ExtWB);
    item->SetDatabaseSource(type->Dic_ExtTab);
    item->SetDatabaseFieldCode(type->Dic_ExtTabCode);
    item->SetDatabaseFieldLong(type->Dic_ExtTabLong);
    item->SetDatabaseFieldNorm(type->Dic_ExtTabNorm);
    item->AddDRIL();
  }
}

void TVClass_DictionaryRegistration::WriteRegistrationFile(const QString& AFolder,
                                                           const TV_Object* AExcludedItem) {
  std::unique_ptr<TV_Vorlix> copy = CreateRootClassCopy();
  auto* registration = static_cast<TVClass_DictionaryRegistration*>(copy.get());
  TVClass_DictionaryRegistrationItems* items = GetRegistrationItems();
  TVClass_DictionaryRegistrationItems* copyItems = registration->GetRegistrationItems();
  if (items && copyItems && AExcludedItem) {
    const qint32 index = items->IndexOf(AExcludedItem);
    if (index >= 0 && index < copyItems->Count()) copyItems->AtFree(index);
  }
  registration->RemoveRuntimeDictionaries();
  registration->SaveVorlixClassToFile(IncludeTrailingPathDelimiter(AFolder) +
                                      QString::fromLatin1(RegistrationFileName));
}

void TVClass_DictionaryRegistration::SaveDictionaryRegistration(const QString& ADestinationFolder) {
  WriteRegistrationFile(ADestinationFolder, nullptr);
}

// --- Registered items ------------------------------------------------------------------

TVClass_DictionaryRegistrationItem*
TVClass_DictionaryRegistration::GetRegistrationItemByDescriptor(const QString& ADescriptor) const {
  const TVClass_DictionaryRegistrationItems* items = GetRegistrationItems();
  if (!items) return nullptr;
  for (qint32 i = 0; i < items->Count(); ++i) {
    TVClass_DictionaryRegistrationItem* item = items->ItemAt(i);
    if (item && SameDescriptor(item->Descriptor(), ADescriptor)) return item;
  }
  return nullptr;
}

TVClass_DictionaryRegistrationItem*
TVClass_DictionaryRegistration::GetRegistrationItemByDisplayName(const QString& ADisplayName) const {
  const TVClass_DictionaryRegistrationItems* items = GetRegistrationItems();
  if (!items) return nullptr;
  for (qint32 i = 0; i < items->Count(); ++i) {
    TVClass_DictionaryRegistrationItem* item = items->ItemAt(i);
    if (item && item->DisplayName().compare(ADisplayName, Qt::CaseInsensitive) == 0) return item;
  }
  return nullptr;
}

TVClass_DictionaryRegistrationItem* TVClass_DictionaryRegistration::AddRegistrationItem(
    const QString& ADescriptor, const QString& ADisplayName, const QString& ADelimiters,
    quint32 AOptions, quint16 AClassLanguage, const QString& AUGLConfigDescriptor) {
  auto names = TV_Vorlix::CreateRoot<TVClass_LocalizeStrings>();
  names->SetupNew(ADisplayName);
  return AddRegistrationItem(ADescriptor, ADelimiters, AOptions, AClassLanguage, names.get(),
                             AUGLConfigDescriptor);
}

TVClass_DictionaryRegistrationItem* TVClass_DictionaryRegistration::AddRegistrationItem(
    const QString& ADescriptor, const QString& ADelimiters, quint32 AOptions, quint16 AClassLanguage,
    const TVClass_LocalizeStrings* ANamelocalize, const QString& AUGLConfigDescriptor) {
  TVClass_DictionaryRegistrationItems* items = GetRegistrationItems();
  auto* item = items->AddClassToCollection<TVClass_DictionaryRegistrationItem>();
  item->SetDescriptor(ADescriptor);
  if (ANamelocalize) item->DisplayName_LocalizeStrings()->AssignClass(ANamelocalize);
  item->SetOptions(AOptions);
  item->SetDefaultStandard(AClassLanguage);
  item->SetDelimiters(ADelimiters);
  item->Dic_UGLConfigDescriptor = AUGLConfigDescriptor;
  item->AddDRIL();
  return item;
}

void TVClass_DictionaryRegistration::UpdateObjectRegistrationItem(
    const TVClass_DictionaryRegistrationItem* ARegistrationItem) {
  if (!ARegistrationItem) return;
  if (TVClass_DictionaryRegistrationItem* item =
          GetRegistrationItemByDescriptor(ARegistrationItem->Descriptor()))
    item->AssignClass(ARegistrationItem);
}

void TVClass_DictionaryRegistration::RemoveRegistrationItemByDescriptor(const QString& ADescriptor) {
  if (TVClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor))
    GetRegistrationItems()->FreeI(item);
}

QString TVClass_DictionaryRegistration::GetDictionaryName(const QString& ADescriptor) const {
  const TVClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor);
  return item ? item->DisplayNameCLDefault() : QString();
}

QString TVClass_DictionaryRegistration::GetDictionaryNameIPLocalized(
    const QString& ADescriptor) const {
  const TVClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor);
  return item ? item->DisplayNameIPLocalized() : QString();
}

bool TVClass_DictionaryRegistration::IsSEP3Dictionary(const QString& ADescriptor) const {
  const TVClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor);
  return item && item->IsSEP3();
}

bool TVClass_DictionaryRegistration::IsKA4Dictionary(const QString& ADescriptor) const {
  const TVClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor);
  return item && item->IsKA4();
}

bool TVClass_DictionaryRegistration::CanUseDictionary(const QString& ADescriptor) const {
  const TVClass_Dictionary* dictionary = GetDictionaryByDescriptor(ADescriptor);
  if (const TVClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor))
    return (!item->IsDatabaseDictionary() || item->Dic_DatabaseSuccLoad) && dictionary;
  return dictionary && dictionary->Description() && dictionary->Description()->IsInMem();
}

QString TVClass_DictionaryRegistration::DatabaseLoadError(const QString& ADescriptor) const {
  const TVClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor);
  return item ? item->Dic_DatabaseLoadError : QString();
}

void TVClass_DictionaryRegistration::GetDictionaryNameDescList(TVorlixStringObjects& AList) const {
  AList.clear();
  const TVClass_DictionaryRegistrationItems* items = GetRegistrationItems();
  if (!items) return;
  for (qint32 i = 0; i < items->Count(); ++i) {
    if (TVClass_DictionaryRegistrationItem* item = items->ItemAt(i))
      AList.append({item->Descriptor(), item});
  }
}

QString TVClass_DictionaryRegistration::GetDictionary_ReloadTableStructureName(
    const QString& ADictionaryDescriptor) const {
  const TVClass_DictionaryRegistrationItem* item =
      GetRegistrationItemByDescriptor(ADictionaryDescriptor);
  return item && item->DRI_DBOption() ? item->DRI_DBOption()->ReloadTableStructureName()
                                      : QString();
}

// --- Loaded dictionaries ---------------------------------------------------------------

qint32 TVClass_DictionaryRegistration::LoadedIndex(const QString& ADescriptor) const {
  if (!FLoadedDictionaries) return -1;
  for (qint32 i = 0; i < FLoadedDictionaries->Count(); ++i) {
    TV_Vorlix* item = FLoadedDictionaries->CollectionItemClass(i);
    if (!item || !item->Is<TVClass_Dictionary>()) continue;
    const TVClass_DictionaryDescription* description =
        static_cast<TVClass_Dictionary*>(item)->Description();
    if (description && SameDescriptor(description->Descriptor(), ADescriptor)) return i;
  }
  return -1;
}

TVClass_Dictionary*
TVClass_DictionaryRegistration::GetDictionaryByDescriptor(const QString& ADescriptor) const {
  const qint32 index = LoadedIndex(ADescriptor);
  return index < 0 ? nullptr
                   : static_cast<TVClass_Dictionary*>(FLoadedDictionaries->CollectionItemClass(index));
}

void TVClass_DictionaryRegistration::AppendLoaded(std::unique_ptr<TVClass_Dictionary> ADictionary) {
  ADictionary->ParentVorlix = FLoadedDictionaries.get();
  FLoadedDictionaries->Insert(std::move(ADictionary));
}

TVClass_Dictionary* TVClass_DictionaryRegistration::AddLoadedDictionary(
    std::unique_ptr<TVClass_Dictionary> ADictionary) {
  TVClass_Dictionary* dictionary = ADictionary.get();
  AppendLoaded(std::move(ADictionary));
  return dictionary;
}

TVClass_Dictionary* TVClass_DictionaryRegistration::LoadStreamDictionary(const QString& ADescriptor) {
  if (ADescriptor.trimmed().isEmpty()) return nullptr;
  if (TVClass_Dictionary* loaded = GetDictionaryByDescriptor(ADescriptor)) return loaded;
  if (ADescriptor.startsWith(u'$')) return nullptr;
  const TVClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor);
  if (item && item->IsDatabaseDictionary()) return nullptr;

  std::unique_ptr<TVClass_Dictionary> dictionary;
  try {
    dictionary = TV_Vorlix::CreateRoot<TVClass_Dictionary>();
    const QString fileName =
        DictionaryDescriptorFileName(DictionarySyslibFolder(), ADescriptor, QStringLiteral(".VSD"));
    bool loaded = false;
    if (item && item->ClassXMLFormat()) {
      // A file marked as XML may still hold a class stream: fall back to it.
      try {
        dictionary->LoadFromClassXMLFile(fileName);
        loaded = true;
      } catch (...) {
        dictionary = TV_Vorlix::CreateRoot<TVClass_Dictionary>();
      }
    }
    if (!loaded) dictionary->LoadVorlixClassFromFile(fileName, true);
    TVClass_DictionaryDescription* description = dictionary->Description();
    description->SetDescriptor(ADescriptor);
    if (item) {
      description->SetDisplayName(item->DisplayNameCLDefault());
      description->SetSystemOptions(item->Options());
      if (item->Dic_UGLDict()) description->SetDelimiters(item->Delimiters());
    }
  } catch (...) {
    dictionary.reset();
    ReRaiseWithMessageRes(std::current_exception(), 2, 1745, {ADescriptor});
  }
  TVClass_Dictionary* result = dictionary.get();
  AppendLoaded(std::move(dictionary));
  return result;
}

void TVClass_DictionaryRegistration::SaveDictionary(const QString& ADescriptor,
                                                    const QString& AFolder) {
  TVClass_Dictionary* dictionary = GetDictionaryByDescriptor(ADescriptor);
  if (!dictionary) return;
  const TVClass_DictionaryDescription* description = dictionary->Description();
  try {
    WriteDictionaryFile(*dictionary, DictionaryDescriptorFileName(
                                         AFolder, description->Descriptor(), QStringLiteral(".VSD")));
    if (description->ZIBO_IsDGK5()) {
      if (TVClass_Dictionary* rows = LoadStreamDictionary(QStringLiteral("SHDGK5R"))) {
        rows->ZIBO_ReplaceDGK5R(dictionary);
        rows->SaveVorlixClassToFile(DictionaryDescriptorFileName(
            AFolder, rows->Description()->Descriptor(), QStringLiteral(".VSD")));
      }
    }
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 1868, {description->DisplayName()});
  }
}

void TVClass_DictionaryRegistration::UnLoadDictionary(const QString& ADescriptor) {
  const qint32 index = LoadedIndex(ADescriptor);
  if (index >= 0) FLoadedDictionaries->AtFree(index);
}

void TVClass_DictionaryRegistration::UnLoadDatabaseDictionaries() {
  TVClass_DictionaryRegistrationItems* items = GetRegistrationItems();
  if (!items) return;
  for (qint32 i = 0; i < items->Count(); ++i) {
    TVClass_DictionaryRegistrationItem* item = items->ItemAt(i);
    if (!item || !item->IsDatabaseDictionary()) continue;
    UnLoadDictionary(item->Descriptor());
    item->Dic_DatabaseName.clear();
  }
}

void TVClass_DictionaryRegistration::DetectDictionaries(QStringList& ADictionariesList,
                                                        quint8 ADictionarySourceTypes,
                                                        QStringList* ADetectedDictionariesList) const {
  for (qint32 i = ADictionariesList.size() - 1; i >= 0; --i) {
    const TVClass_DictionaryRegistrationItem* item =
        GetRegistrationItemByDescriptor(ADictionariesList.at(i));
    if (!item || !(ADictionarySourceTypes & DictionarySourceBit(item->SourceType()))) continue;
    if (ADetectedDictionariesList) ADetectedDictionariesList->prepend(ADictionariesList.at(i));
    ADictionariesList.removeAt(i);
  }
}

TVClass_Dictionary* TVClass_DictionaryRegistration::CreateInMemDic(const QString& ADicDesc,
                                                                   const QString& ADicName,
                                                                   quint16 ATrc,
                                                                   const QStringList* ADicItems) {
  UnLoadDictionary(ADicDesc);
  auto dictionary = TV_Vorlix::CreateRoot<TVClass_Dictionary>();
  TVClass_DictionaryDescription* description = dictionary->Description();
  description->SetDescriptor(ADicDesc);
  description->SetDisplayName(ADicName);
  description->SetDefaultStandard(ATrc);
  dictionary->MaxLongLen = 0;
  if (ADicItems) {
    QSet<QString> codes;
    QSet<QString> longs;
    for (const QString& line : *ADicItems) {
      const QStringList parts = line.split(u'\t');
      if (parts.size() < 2) continue;
      const QString code = parts.at(0);
      QString longText = parts.at(1);
      if (code.isEmpty() || longText.isEmpty() || codes.contains(code)) continue;
      codes.insert(code);
      // Long texts stay unique, so that a pick list tells the codes apart.
      if (longs.contains(longText)) longText += QStringLiteral(" [") + code + u']';
      longs.insert(longText);
      dictionary->Codes()->CODE_Add(code, longText, parts.size() > 2 ? parts.at(2) : QString());
      dictionary->MaxLongLen = qMax(dictionary->MaxLongLen, static_cast<qint32>(longText.size()));
    }
  }
  dictionary->Codes()->PrepareRuntimes();
  TVClass_Dictionary* result = dictionary.get();
  AppendLoaded(std::move(dictionary));
  return result;
}

void TVClass_DictionaryRegistration::UGL_CreateDictionary(qint32 AType, const QString& AFileName,
                                                          const QString& ADDesc,
                                                          const QString& ADName,
                                                          const QString& ADDelis,
                                                          quint16 ALanguage) {
  auto dictionary = TV_Vorlix::CreateRoot<TVClass_Dictionary>();
  if (AType == 1)
    dictionary->PrepareEmptyDictionary(ADDesc, ADName, QString(), 0, ALanguage);
  else
    dictionary->PrepareEmptyDictionary(ADDesc, ADName, ADDelis, 560, ALanguage);
  dictionary->SaveVorlixClassToFile(AFileName);
  UnLoadDictionary(ADDesc);
}

void TVClass_DictionaryRegistration::CreateEmptyFiles(const QString& AFolderName,
                                                      const QString& ASingleDicDescriptor) {
  TVClass_DictionaryRegistrationItems* items = GetRegistrationItems();
  if (!items) return;
  QList<TVClass_DictionaryRegistrationItem*> targets;
  if (ASingleDicDescriptor.isEmpty()) {
    for (qint32 i = 0; i < items->Count(); ++i)
      if (TVClass_DictionaryRegistrationItem* item = items->ItemAt(i)) targets.append(item);
  } else if (TV_Vorlix* found = items->CollectionClassItemByValue(1, ASingleDicDescriptor)) {
    targets.append(static_cast<TVClass_DictionaryRegistrationItem*>(found));
  }
  for (TVClass_DictionaryRegistrationItem* item : targets) {
    const QString fileName =
        DictionaryDescriptorFileName(AFolderName, item->Descriptor(), QStringLiteral(".VSD"));
    if (FileExists(fileName)) continue;
    auto dictionary = TV_Vorlix::CreateRoot<TVClass_Dictionary>();
    dictionary->PrepareEmptyDictionary(item->Descriptor(), item->DisplayNameCLDefault(),
                                       item->Delimiters(), item->Options(),
                                       item->DefaultStandard());
    dictionary->Codes()->CODE_Add(QStringLiteral("D"), QStringLiteral("Dummy"), QString());
    dictionary->REFRESH_CodesRuntimes();
    dictionary->SaveVorlixClassToFile(fileName);
  }
}

void TVClass_DictionaryRegistration::CopyDictionariesByList(
    const QStringList& ADList, const TVClass_DictionaryRegistration* ASourceDICREG,
    const QString& ASourceFolder, const QString& ADestinationFolder) {
  if (!ASourceDICREG) return;
  for (const QString& descriptor : ADList) {
    const QString source = DictionaryDescriptorFileName(ASourceFolder, descriptor, QStringLiteral(".VSD"));
    const QString target =
        DictionaryDescriptorFileName(ADestinationFolder, descriptor, QStringLiteral(".VSD"));
    if (FileExists(source)) UpdateFileCopy(source, target, 0);
    const TVClass_DictionaryRegistrationItem* sourceItem =
        ASourceDICREG->GetRegistrationItemByDescriptor(descriptor);
    if (!sourceItem) continue;
    TVClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
    if (!item) {
      item = GetRegistrationItems()->AddClassToCollection<TVClass_DictionaryRegistrationItem>();
      item->AssignClass(sourceItem);
      continue;
    }
    // A database dictionary keeps the table and fields of its destination.
    const bool keepDatabase = sourceItem->IsDatabaseDictionary() && !sourceItem->DatabaseSource().isEmpty();
    const QString table = item->DatabaseSource();
    const QString code = item->DatabaseFieldCode();
    const QString longText = item->DatabaseFieldLong();
    const QString norm = item->DatabaseFieldNorm();
    item->AssignClass(sourceItem);
    if (keepDatabase) {
      item->SetDatabaseSource(table);
      item->SetDatabaseFieldCode(code);
      item->SetDatabaseFieldLong(longText);
      item->SetDatabaseFieldNorm(norm);
    }
  }
}

void TVClass_DictionaryRegistration::GOTEONLY_GetLanguageList(TIntegerList& ALanguageList) const {
  if (!FLoadedDictionaries) return;
  for (qint32 i = 0; i < FLoadedDictionaries->Count(); ++i) {
    TV_Vorlix* item = FLoadedDictionaries->CollectionItemClass(i);
    if (!item || !item->Is<TVClass_Dictionary>()) continue;
    const TVClass_DictionaryCodes* codes = static_cast<TVClass_Dictionary*>(item)->Codes();
    if (!codes) continue;
    for (quint16 language : codes->Languages())
      ALanguageList.append(language);
  }
}

// --- Run-time dictionaries and preparations ----------------------------------------------

void TVClass_DictionaryRegistration::AddRuntimeDictionaries() {
  if (!NetworkZIBO()) return;
  if (!HasRegistrationItem(RuntimeDGK5))
    AddRegistrationItem(RuntimeDGK5, QStringLiteral("Map sheets of the state base map 1:5000"),
                        QString(), 0, 1, QString());
  if (!HasRegistrationItem(RuntimeBPKART))
    AddRegistrationItem(RuntimeBPKART, QStringLiteral("Drilling-point maps of the state survey"),
                        QString(), 0, 1, QString());
}

void TVClass_DictionaryRegistration::RemoveRuntimeDictionaries() {
  if (!NetworkZIBO()) return;
  RemoveRegistrationItemByDescriptor(RuntimeDGK5);
  RemoveRegistrationItemByDescriptor(RuntimeBPKART);
}

void TVClass_DictionaryRegistration::SEP3_PrepareDicsForConv() {
  struct TGroundwaterCode {
    const char* Code;
    quint16 GraphicType;
  };
  static const TGroundwaterCode groundwaterCodes[] = {
      {"gwa", 11}, {"gwg", 12}, {"gws", 3}, {"sik", 13}, {"gw", 1},
      {"gwf", 2},  {"gwr", 4},  {"ow", 14}};
  // The addition dictionary of the SEP3 standard and those of the two agency
  // dictionary families that carry groundwater codes.
  static const char* additionDictionaries[] = {"SGZUSA", "BYZUSA", "HEZUSA"};
  for (const char* descriptor : additionDictionaries) {
    TVClass_Dictionary* dictionary = GetDictionaryByDescriptor(QString::fromLatin1(descriptor));
    if (!dictionary || !dictionary->Codes()) continue;
    for (const TGroundwaterCode& entry : groundwaterCodes) {
      TVClass_DictionaryCode* code =
          dictionary->Codes()->SEARCH_SearchCode(QString::fromLatin1(entry.Code), false);
      if (!code || !code->CodeDefs()) continue;
      code->SetSymbolLogGroup(2);
      code->CodeDefs()->CheckDefaultItem();
      if (TVClass_DictionaryCodeDef* definition = code->DefaultCodeDef())
        if (definition->Graphic()) definition->Graphic()->SetGraphicType(entry.GraphicType);
    }
  }
  if (TVClass_Dictionary* kinds = GetDictionaryByDescriptor(QStringLiteral("S3SART")))
    if (kinds->Codes()) kinds->Codes()->CODE_DeleteCode(QStringLiteral("c"));
}

void TVClass_DictionaryRegistration::PrepareRussianGrammatik() {
  std::array<QString, 5>& endings = RussianEndings();
  endings[static_cast<size_t>(TCWB_GrammatikType::gcgrat_unknown)] = LoadResText(9235);
  endings[static_cast<size_t>(TCWB_GrammatikType::gcgrat_man)] = LoadResText(9235);
  endings[static_cast<size_t>(TCWB_GrammatikType::gcgrat_frau)] = LoadResText(9236);
  endings[static_cast<size_t>(TCWB_GrammatikType::gcgrat_es)] = LoadResText(9237);
  endings[static_cast<size_t>(TCWB_GrammatikType::gcgrat_mehrzahl)] = LoadResText(9238);
  RussianBaseEnding() = LoadResText(9234);
}

QString RussianGrammarEnding(TCWB_GrammatikType AType) {
  const auto index = static_cast<size_t>(AType);
  return index < RussianEndings().size() ? RussianEndings()[index] : QString();
}

QString RussianGrammarBaseEnding() { return RussianBaseEnding(); }

// --- Deletion hooks ---------------------------------------------------------------------

bool TVClass_DictionaryRegistration::CanDeleteCollectionItem(TV_Object* AItem,
                                                             QString& AMessageText) {
  AMessageText.clear();
  if (AItem && AItem->Is<TVClass_DictionaryRegistrationItem>() &&
      OnGLOBAL_MeasurementDescription_DictionaryUsed &&
      OnGLOBAL_MeasurementDescription_DictionaryUsed(
          static_cast<TVClass_DictionaryRegistrationItem*>(AItem))) {
    AMessageText = LoadResText(2059);
    return false;
  }
  return true;
}

void TVClass_DictionaryRegistration::BeforeDeleteCollectionItem(TV_Object* AItem,
                                                                bool& /*AItemRemoved*/) {
  if (!AItem || !AItem->Is<TVClass_DictionaryRegistrationItem>()) return;
  const auto* item = static_cast<const TVClass_DictionaryRegistrationItem*>(AItem);
  const QString folder = DictionarySyslibFolder();
  if (folder.isEmpty()) return;
  // A descriptor that cannot be a file name has no file to delete.
  if (IsDictionaryDescriptorFileSafe(item->Descriptor())) {
    const QString fileName =
        DictionaryDescriptorFileName(folder, item->Descriptor(), QStringLiteral(".VSD"));
    if (FileExists(fileName)) (void)TryDeleteFile(fileName);
  }
  // The file is written without the item, so that it does not come back at
  // the next start with its dictionary file gone.
  WriteRegistrationFile(folder, AItem);
}

// --- The system registration -------------------------------------------------------------

TVClass_DictionaryRegistration* SystemDictionaryRegistration() {
  return SystemRegistrationHolder().get();
}

void SetSystemDictionaryRegistration(
    std::unique_ptr<TVClass_DictionaryRegistration> ARegistration) {
  std::unique_ptr<TVClass_DictionaryRegistration> previous =
      std::move(SystemRegistrationHolder());
  SystemRegistrationHolder() = std::move(ARegistration);
  previous.reset();
}

TVClass_Dictionary* FindLoadedDictionary(const QString& ADescriptor) {
  const TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
  return registration ? registration->GetDictionaryByDescriptor(ADescriptor) : nullptr;
}

namespace {

class TLoadedDictionaryFinder : public IDictionaryFinder {
public:
  TVClass_Dictionary* GetDictionaryByDescriptor(const QString& ADescriptor) const override {
    return FindLoadedDictionary(ADescriptor);
  }
};

} // namespace

const IDictionaryFinder& LoadedDictionaryFinder() {
  static const TLoadedDictionaryFinder finder;
  return finder;
}
