#include "schema/dictionaries/UGL_REG.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "util/VorlixIOUtils.h"
#include "util/VorlixMessages.h"
#include "util/VorlixRegistry.h"

namespace {
QString UserSettingsSection(const QString& ADescriptor) {
  return QStringLiteral("UGL_") + ADescriptor;
}

// "(" name ")" " - " text of the language, for the language numbers 1 to 11.
template <class TText>
IUGLDictionaryRegistration::TDisplayNames BuildDisplayNames(const QString& AName, TText ATextOf) {
  IUGLDictionaryRegistration::TDisplayNames names;
  for (quint8 language = 1; language <= 11; ++language)
    names[language] = u'(' + AName + QStringLiteral(") - ") +
                      ATextOf(static_cast<TResourceLanguage>(language));
  return names;
}

// A property's name in one language with the multilingual fallbacks.
QString PropertyNameIn(const TVClass_UGL_Conf_Property& AProperty, TResourceLanguage ALanguage) {
  const TVClass_LocalizeStrings* texts = AProperty.Name_LocalizeStrings();
  if (texts && texts->Count() > 0)
    return texts->GetLocalizeString(TBuildLocalizeStringType::BuildLocalizeLanguageString,
                                    ALanguage);
  return AProperty.GetPVString(2);
}
} // namespace

void TUGLDictionaryRegistrationAdapter::RemoveRegistrationItem(const QString& ADescriptor) {
  while (FRegistration.HasRegistrationItem(ADescriptor))
    FRegistration.RemoveRegistrationItemByDescriptor(ADescriptor);
}

void TUGLDictionaryRegistrationAdapter::AddRegistrationItem(
    const QString& ADescriptor, const QString& ADelimiters, quint32 AOptions,
    qint32 ADefaultStandard, const TDisplayNames& ADisplayNames, const QString& AUGLDescriptor) {
  auto names = TV_Vorlix::CreateRoot<TVClass_LocalizeStrings>();
  for (quint8 language = 1; language < ADisplayNames.size(); ++language)
    if (!ADisplayNames[language].isEmpty())
      names->SetString(static_cast<TResourceLanguage>(language), ADisplayNames[language]);
  FRegistration.AddRegistrationItem(ADescriptor, ADelimiters, AOptions,
                                    static_cast<quint16>(ADefaultStandard), names.get(),
                                    AUGLDescriptor);
}

void TUGLDictionaryRegistrationAdapter::RemoveUGLRegistrationItems() {
  TVClass_DictionaryRegistrationItems* items = FRegistration.GetRegistrationItems();
  for (qint32 i = items ? items->Count() - 1 : -1; i >= 0; --i)
    if (TVClass_DictionaryRegistrationItem* item = items->ItemAt(i); item && item->Dic_UGLDict())
      items->FreeI(item);
}

TVClass_Dictionary* TUGLDictionaryRegistrationAdapter::LoadStreamDictionary(
    const QString& ADescriptor) {
  return FRegistration.LoadStreamDictionary(ADescriptor);
}

TUGLConfigs& SystemUGLConfigs() {
  static TUGLConfigs configs;
  return configs;
}

void UGL_AddDictionariesToSystemRegistration() {
  if (TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration()) {
    TUGLDictionaryRegistrationAdapter adapter(*registration);
    SystemUGLConfigs().AddDictionariesToRegistration(adapter);
  }
}

TUGLFile* TUGLConfigs::FindFile(const QString& Descriptor) const {
  for (TUGLFile* file : *this)
    if (file->UGL_Descriptor.compare(Descriptor, Qt::CaseInsensitive) == 0) return file;
  return nullptr;
}

TVClass_UGL_Conf* TUGLConfigs::FindUGL(const QString& Descriptor) const {
  const TUGLFile* file = FindFile(Descriptor);
  return file ? file->UGL_Conf.get() : nullptr;
}

TVClass_UGL_Conf* TUGLConfigs::FindUGLErrorMessage(const QString& ASystemFolder,
                                                   const QString& Descriptor) const {
  TVClass_UGL_Conf* conf = FindUGL(Descriptor);
  if (!conf)
    ShowMessageBoxResFmt(5811, {GetUGLFileName(ASystemFolder, Descriptor)}, 2787, mtError);
  return conf;
}

QString TUGLConfigs::GetUGLFileName(const QString& FolderName, const QString& Descriptor) {
  return FolderName + Descriptor + QStringLiteral(".UGL");
}

void TUGLConfigs::CheckLoadUGL(const QString& FolderName, const QString& Descriptor) {
  if (FindUGL(Descriptor)) return;
  const QString fileName = GetUGLFileName(FolderName, Descriptor);
  if (!FileExists(fileName)) return;
  auto file = std::make_unique<TUGLFile>();
  file->UGL_Conf = TV_Vorlix::CreateRoot<TVClass_UGL_Conf>();
  file->UGL_Conf->ConfDescriptor = Descriptor;
  try {
    // The configuration decides between the file forms with and without header.
    file->UGL_Conf->LoadVorlixClassFromFile(fileName, false);
  } catch (const std::exception&) {
    // A broken file is left out like a missing one; the look-up reports it.
    return;
  }
  file->UGL_Descriptor = Descriptor;
  Add(std::move(file));
}

void TUGLConfigs::DeleteUGL(const QString& Descriptor) {
  if (const TUGLFile* file = FindFile(Descriptor)) FreeItem(file);
}

void TUGLConfigs::UpdateConfigs(const QString& SourceFolder, const QString& DestinationFolder) {
  QStringList files;
  FindFilesInFolders(SourceFolder, QStringLiteral("*.UGL"), files, false);
  for (const QString& source : files) {
    const QString name = ExtractFileName(source);
    UpdateFileCopy(SourceFolder + name, DestinationFolder + name, ufcNewer);
  }
}

void TUGLConfigs::GetDictionaryList(const QString& Descriptor, QStringList& AList,
                                    TIntegerList* AUGLLanguages) const {
  if (const TVClass_UGL_Conf* conf = FindUGL(Descriptor))
    conf->GetDictionaryList(AList, AUGLLanguages);
}

TVClass_Dictionary* TUGLConfigs::GetDictionary(const QString& ASystemFolder,
                                               const QString& UGLDescriptor,
                                               const QString& FieldName,
                                               IUGLDictionaryRegistration& ARegistration) const {
  const TVClass_UGL_Conf* conf = FindUGLErrorMessage(ASystemFolder, UGLDescriptor);
  if (!conf) return nullptr;
  const QString descriptor = conf->GetDictionaryDescriptor(FieldName);
  return descriptor.isEmpty() ? nullptr : ARegistration.LoadStreamDictionary(descriptor);
}

void TUGLConfigs::AddSpecialTranslationStyleFields(const QString& Descriptor,
                                                   TVClass_FieldDefs& FieldDefs) const {
  if (const TVClass_UGL_Conf* conf = FindUGL(Descriptor))
    conf->AddSpecialTranslationStyleFields(FieldDefs);
}

void TUGLConfigs::AddSpecialTranslationStyleFieldNames(const QString& Descriptor,
                                                       QStringList& AList) const {
  if (const TVClass_UGL_Conf* conf = FindUGL(Descriptor))
    conf->AddSpecialTranslationStyleFieldNames(AList);
}

void TUGLConfigs::AddDictionariesToRegistration(IUGLDictionaryRegistration& ARegistration) const {
  for (const TUGLFile* file : *this) {
    const TVClass_UGL_Conf* conf = file->UGL_Conf.get();
    if (!conf) continue;
    for (qint32 i = 0; i < conf->StandardCount(); ++i) {
      const TVClass_UGL_Conf_Standard* standard = conf->StandardAt(i);
      if (!standard) continue;
      const auto add = [&](const QString& ADescriptor, const QString& ADelimiters, quint32 AOptions,
                           const IUGLDictionaryRegistration::TDisplayNames& ANames) {
        ARegistration.RemoveRegistrationItem(ADescriptor);
        ARegistration.AddRegistrationItem(ADescriptor, ADelimiters, AOptions,
                                          standard->ClassLanguage(), ANames, conf->ConfDescriptor);
      };
      if (!standard->InterbeddedDictionary().isEmpty())
        add(standard->InterbeddedDictionary(), QStringLiteral("-"), 0,
            BuildDisplayNames(standard->Name(), [](TResourceLanguage ALanguage) {
              return LoadResTextInLanguage(5833, ALanguage);
            }));
      if (!standard->UnitSymbolDictionary().isEmpty())
        add(standard->UnitSymbolDictionary(), QString(), 0,
            BuildDisplayNames(QStringLiteral("V1"), [](TResourceLanguage ALanguage) {
              return LoadResTextInLanguage(2073, ALanguage);
            }));
      const TVClass_UGL_Conf_Properties* properties = standard->UGL_Conf_Properties();
      for (qint32 k = 0; properties && k < properties->Count(); ++k) {
        const TVClass_UGL_Conf_Property* property = properties->PropertyAt(k);
        if (!property || property->Dictionary().isEmpty()) continue;
        // Options 560: bits 4, 5 and 9, a SEP3 code-string dictionary.
        add(property->Dictionary(), property->Delimiters(), 560,
            BuildDisplayNames(standard->Name(), [&](TResourceLanguage ALanguage) {
              return PropertyNameIn(*property, ALanguage);
            }));
      }
    }
  }
}

void TUGLConfigs::RemoveDictionariesFromRegistration(IUGLDictionaryRegistration& ARegistration) {
  ARegistration.RemoveUGLRegistrationItems();
}

void TUGLConfigs::SaveUserSettings(const QString& Descriptor) const {
  const TVClass_UGL_Conf* conf = FindUGL(Descriptor);
  if (!conf) return;
  const QString section = UserSettingsSection(Descriptor);
  RegEraseSection(UGLUserSettingsPath, section);
  for (const QString& line : conf->UserTranslationStyles) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
      RegWriteString(UGLUserSettingsPath, section, line, QString());
    else
      RegWriteString(UGLUserSettingsPath, section, line.left(equals), line.mid(equals + 1));
  }
}

void TUGLConfigs::RestoreUserSettings(const QString& Descriptor) {
  TVClass_UGL_Conf* conf = FindUGL(Descriptor);
  if (!conf) return;
  QStringList lines;
  RegReadSectionValues(UGLUserSettingsPath, UserSettingsSection(Descriptor), lines);
  conf->UserTranslationStyles = lines;
}

void TUGLConfigs::RestoreUserSettings() {
  for (const TUGLFile* file : *this)
    RestoreUserSettings(file->UGL_Descriptor);
}
