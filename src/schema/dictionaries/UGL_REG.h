// The registry of loaded layer-description standard files (".UGL"): finds a
// standard by descriptor, loads missing files, copies newer files on
// installation, registers the standards' dictionaries and keeps each user's
// chosen translation style per standard.
#pragma once

#include "core/VorlixCollections.h"
#include "schema/dictionaries/TV_UGL_Conf.h"

#include <array>
#include <memory>
#include <QString>
#include <QStringList>

class TVClass_Dictionary;

// What the registry of standard files needs of the dictionary registry:
// registration items by descriptor and the loaded dictionaries.
class IUGLDictionaryRegistration {
public:
  virtual ~IUGLDictionaryRegistration() = default;
  // Display names per language number 1 to 11 (index 0 unused).
  using TDisplayNames = std::array<QString, 12>;
  // Frees every registration item of that descriptor.
  virtual void RemoveRegistrationItem(const QString& ADescriptor) = 0;
  // Appends a registration item whose standard descriptor is AUGLDescriptor.
  virtual void AddRegistrationItem(const QString& ADescriptor, const QString& ADelimiters,
                                   quint32 AOptions, qint32 ADefaultStandard,
                                   const TDisplayNames& ADisplayNames,
                                   const QString& AUGLDescriptor) = 0;
  // Frees every item registered for a standard (Dic_UGLDict), keeping the others' order.
  virtual void RemoveUGLRegistrationItems() = 0;
  // The loaded dictionary of that descriptor; nil when none.
  virtual TVClass_Dictionary* LoadStreamDictionary(const QString& ADescriptor) = 0;
};

class TVClass_DictionaryRegistration;

// The dictionary registry as the registry of standard files sees it.
class TUGLDictionaryRegistrationAdapter : public IUGLDictionaryRegistration {
public:
  explicit TUGLDictionaryRegistrationAdapter(TVClass_DictionaryRegistration& ARegistration)
      : FRegistration(ARegistration) {}
  void RemoveRegistrationItem(const QString& ADescriptor) override;
  void AddRegistrationItem(const QString& ADescriptor, const QString& ADelimiters, quint32 AOptions,
                           qint32 ADefaultStandard, const TDisplayNames& ADisplayNames,
                           const QString& AUGLDescriptor) override;
  void RemoveUGLRegistrationItems() override;
  TVClass_Dictionary* LoadStreamDictionary(const QString& ADescriptor) override;

private:
  TVClass_DictionaryRegistration& FRegistration;
};

class TUGLFile {
public:
  QString UGL_Descriptor;
  std::unique_ptr<TVClass_UGL_Conf> UGL_Conf;
};

class TUGLConfigs : public TVorlixObjectCollectionBase<TUGLFile> {
public:
  TVClass_UGL_Conf* FindUGL(const QString& Descriptor) const;
  // As FindUGL; shows text 5811 naming the file of ASystemFolder when there is none.
  TVClass_UGL_Conf* FindUGLErrorMessage(const QString& ASystemFolder,
                                        const QString& Descriptor) const;
  static QString GetUGLFileName(const QString& FolderName, const QString& Descriptor);
  // Loads the standard file unless its descriptor is registered; a missing
  // or unreadable file registers nothing and says nothing.
  void CheckLoadUGL(const QString& FolderName, const QString& Descriptor);
  void DeleteUGL(const QString& Descriptor);
  static void UpdateConfigs(const QString& SourceFolder, const QString& DestinationFolder);
  void GetDictionaryList(const QString& Descriptor, QStringList& AList,
                         TIntegerList* AUGLLanguages) const;
  // The dictionary of layer-table field FieldName; nil when the standard,
  // the field or the dictionary is missing.
  TVClass_Dictionary* GetDictionary(const QString& ASystemFolder, const QString& UGLDescriptor,
                                    const QString& FieldName,
                                    IUGLDictionaryRegistration& ARegistration) const;
  void AddSpecialTranslationStyleFields(const QString& Descriptor,
                                        TVClass_FieldDefs& FieldDefs) const;
  void AddSpecialTranslationStyleFieldNames(const QString& Descriptor, QStringList& AList) const;
  void AddDictionariesToRegistration(IUGLDictionaryRegistration& ARegistration) const;
  static void RemoveDictionariesFromRegistration(IUGLDictionaryRegistration& ARegistration);
  void SaveUserSettings(const QString& Descriptor) const;
  void RestoreUserSettings(const QString& Descriptor);
  void RestoreUserSettings();

private:
  TUGLFile* FindFile(const QString& Descriptor) const;
};

// The program's one registry of standard files, created empty with the other
// system data; the structured descriptions look their standards up in it.
TUGLConfigs& SystemUGLConfigs();
// Registers the dictionaries of the loaded standards with the system
// dictionary registration; nothing without one.
void UGL_AddDictionariesToSystemRegistration();

// The registry key below the program key that holds the user's styles.
inline const QString UGLUserSettingsPath = QStringLiteral("ChildWindows\\LOCEDIT");
