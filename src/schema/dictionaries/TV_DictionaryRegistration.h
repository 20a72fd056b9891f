// The dictionary registry: which code dictionaries exist ("DICREG.SYS" in the
// system folder), the dictionaries loaded so far (a run-time cache shared by
// the whole program), and loading, saving and unloading them by descriptor.
// Every look-up of a dictionary by descriptor goes through the one system
// registration (SystemDictionaryRegistration).
#pragma once

#include "core/TV_OBJ.h"
#include "query/TV_VQWhere.h"
#include "schema/dictionaries/TV_Dictionary.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class IDictionaryFinder;
class TVClass_LocalizeStrings;
class TVClass_DictionaryRegistration;

// Where a registered dictionary comes from; a set of them is passed as the
// bits 1 (class stream), 2 (database table) and 4 (class XML).
enum class TDictionarySourceType : quint8 { DictSourceVSD = 0, DictSourceDB = 1, DictSourceXML = 2 };
constexpr quint8 DictionarySourceBit(TDictionarySourceType AType) {
  return static_cast<quint8>(1u << static_cast<quint8>(AType));
}

// A descriptor names its files ("<descriptor>.VSD", "<descriptor>.dril"), so it
// may hold no path separator and no "..": true when it can be a file name.
bool IsDictionaryDescriptorFileSafe(const QString& ADescriptor);
// AFolder + descriptor + AExtension, found ignoring letter case; raises
// EVorlixError 11171 for a descriptor that cannot be a file name.
QString DictionaryDescriptorFileName(const QString& AFolder, const QString& ADescriptor,
                                     const QString& AExtension);
// The system-library folder of the configuration (with a trailing
// delimiter); empty without a configuration.
QString DictionarySyslibFolder();

// Link to a web service that describes the codes of one dictionary.
class TVClass_DRIL_LinkInfo : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DRIL_LinkInfo, TV_Vorlix)
public:
  QString LinkInfoBaseURL() const { return PV<TV_PropertyString>(1); }
  void SetLinkInfoBaseURL(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  bool UseLinkInfo() const { return GetPVBoolean(2); }
  void SetUseLinkInfo(bool AValue) { SetPVBoolean(2, AValue); }

  // The address that describes one code: the base followed by
  // "DictionaryItemInfo?Dictionary=<descriptor>&Code=<code>"; descriptor and
  // code are percent-encoded, so that a code holding "&", "#" or blanks
  // cannot change the query.
  QString GetLinkInfoURL(const QString& ADescriptor, const QString& ACode) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 190; }

protected:
  void InitHelp() override { SetHelpClassID(11315); }
};

// Local additions to a registration item, kept in "<descriptor>.dril".
class TVClass_DictionaryRegistrationItemLocal : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_DictionaryRegistrationItemLocal, TV_Vorlix)
public:
  ~TVClass_DictionaryRegistrationItemLocal() override;
  TVClass_DRIL_LinkInfo* DRIL_LinkInfo() const { return GetChild<TVClass_DRIL_LinkInfo>(1); }
  // Run-time: the display name shown for the local object.
  TVClass_LocalizeStrings* DisplayName_LocalizeStrings() const {
    return FDisplayName_LocalizeStrings.get();
  }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 334; }
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;

protected:
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;
  void InitHelp() override { SetHelpClassID(11310); }

private:
  std::unique_ptr<TVClass_LocalizeStrings> FDisplayName_LocalizeStrings;
};

// Further settings of a database dictionary.
class TVClass_DRI_DBOption : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DRI_DBOption, TV_Vorlix)
public:
  // The condition on the rows of the database table.
  TVClass_VQWhere* VQWhere() const { return GetChild<TVClass_VQWhere>(1); }
  QString VisibleCondition() const { return PV<TV_PropertyString>(2); }
  void SetVisibleCondition(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString ReloadTableStructureName() const { return PV<TV_PropertyString>(3); }
  void SetReloadTableStructureName(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
};

// One registered dictionary.
class TVClass_DictionaryRegistrationItem : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryRegistrationItem, TV_Vorlix)
public:
  ~TVClass_DictionaryRegistrationItem() override;

  QString Descriptor() const { return PV<TV_PropertyString>(1); }
  void SetDescriptor(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  // The single-language name of older registrations.
  QString DisplayName() const { return PV<TV_PropertyString>(2); }
  void SetDisplayName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  quint32 Options() const { return PV<TV_PropertyWord32>(3); }
  void SetOptions(quint32 AValue) { SetPV<TV_PropertyWord32>(3, AValue); }
  quint16 DefaultStandard() const { return PV<TV_PropertyWord16>(4); }
  void SetDefaultStandard(quint16 AValue) { SetPV<TV_PropertyWord16>(4, AValue); }
  QString Delimiters() const { return PV<TV_PropertyString>(5); }
  void SetDelimiters(const QString& AValue) { SetPV<TV_PropertyString>(5, AValue); }
  bool IsDatabaseDictionary() const { return GetPVBoolean(6); }
  void SetIsDatabaseDictionary(bool AValue) { SetPVBoolean(6, AValue); }
  QString DatabaseSource() const { return PV<TV_PropertyString>(7); }
  void SetDatabaseSource(const QString& AValue) { SetPV<TV_PropertyString>(7, AValue); }
  QString DatabaseFieldCode() const { return PV<TV_PropertyString>(8); }
  void SetDatabaseFieldCode(const QString& AValue) { SetPV<TV_PropertyString>(8, AValue); }
  QString DatabaseFieldLong() const { return PV<TV_PropertyString>(9); }
  void SetDatabaseFieldLong(const QString& AValue) { SetPV<TV_PropertyString>(9, AValue); }
  QString DatabaseFieldNorm() const { return PV<TV_PropertyString>(10); }
  void SetDatabaseFieldNorm(const QString& AValue) { SetPV<TV_PropertyString>(10, AValue); }
  TVClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
  TVClass_DRI_DBOption* DRI_DBOption() const { return GetChild<TVClass_DRI_DBOption>(12); }

  bool HasOption(quint8 ABit) const { return (Options() >> ABit) & 1u; }
  // Bits 0 to 2 of the options.
  quint8 DRI_DictionaryType() const { return static_cast<quint8>(Options() & 7u); }
  bool AllowCodeChange() const { return !HasOption(3); }
  bool IsSEP3() const { return HasOption(4); }
  bool IsKA4() const { return HasOption(10); }
  bool ClassXMLFormat() const { return HasOption(11); }
  bool UniqueCodeInput() const { return HasOption(12); }
  TDictionarySourceType SourceType() const;

  // Run-time members, cleared at creation and copied with the item.
  bool Dic_DatabaseSuccLoad = false;
  QString Dic_DatabaseLoadError;
  QString Dic_DatabaseName;
  QString Dic_UGLConfigDescriptor;
  bool Dic_UGLDict() const { return !Dic_UGLConfigDescriptor.isEmpty(); }
  TVClass_DictionaryRegistrationItemLocal* DictionaryRegistrationItemLocal() const {
    return FDictionaryRegistrationItemLocal.get();
  }

  // Property 11 in the user-interface language when it holds any language,
  // else property 2.
  QString DisplayNameCLDefault() const;
  QString DisplayNameIPLocalized() const;
  // Loads the link file of the descriptor when it exists in the system
  // folder, then gives the local object the item's display name.
  void AddDRIL();

  QString GetUserClassName() const override { return DisplayNameCLDefault(); }
  QVariant GetSortValue() const override { return DisplayNameCLDefault(); }
  qint32 GetImageIndex() const override { return 169; }
  qint32 GetLanguageID() const override { return DefaultStandard(); }

protected:
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;
  void AssignRuntime(const TV_Vorlix* ASource) override;
  void AfterTVLoad() override;
  void AfterInitClass() override;

private:
  std::unique_ptr<TVClass_DictionaryRegistrationItemLocal> FDictionaryRegistrationItemLocal;
};

class TVClass_DictionaryRegistrationItems : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryRegistrationItems, TV_Vorlix)
public:
  TVClass_DictionaryRegistrationItem* ItemAt(qint32 AIndex) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 168; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;
  // Forwarded to the registration that holds the collection.
  bool CanDeleteCollectionItem(TV_Object* AItem, QString& AMessageText) override;
  void BeforeDeleteCollectionItem(TV_Object* AItem, bool& AItemRemoved) override;

protected:
  void InitClassProperties() override;
};

class TVClass_DictionaryRegistration : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_DictionaryRegistration, TV_Vorlix)
public:
  ~TVClass_DictionaryRegistration() override;

  static constexpr const char* RegistrationFileName = "DICREG.SYS";

  // Set by the measurement description: whether a registered dictionary is in use.
  std::function<bool(TVClass_DictionaryRegistrationItem*)>
      OnGLOBAL_MeasurementDescription_DictionaryUsed;

  // --- Registered items (descriptors compare ignoring case)
  TVClass_DictionaryRegistrationItems* GetRegistrationItems() const {
    return GetChild<TVClass_DictionaryRegistrationItems>(1);
  }
  TVClass_DictionaryRegistrationItem* GetRegistrationItemByDescriptor(
      const QString& ADescriptor) const;
  bool HasRegistrationItem(const QString& ADescriptor) const {
    return GetRegistrationItemByDescriptor(ADescriptor) != nullptr;
  }
  TVClass_DictionaryRegistrationItem* GetRegistrationItemByDisplayName(
      const QString& ADisplayName) const;
  TVClass_DictionaryRegistrationItem* AddRegistrationItem(const QString& ADescriptor,
                                                          const QString& ADisplayName,
                                                          const QString& ADelimiters,
                                                          quint32 AOptions, quint16 AClassLanguage,
                                                          const QString& AUGLConfigDescriptor);
  TVClass_DictionaryRegistrationItem* AddRegistrationItem(const QString& ADescriptor,
                                                          const QString& ADelimiters,
                                                          quint32 AOptions, quint16 AClassLanguage,
                                                          const TVClass_LocalizeStrings* ANamelocalize,
                                                          const QString& AUGLConfigDescriptor);
  void UpdateObjectRegistrationItem(const TVClass_DictionaryRegistrationItem* ARegistrationItem);
  void RemoveRegistrationItemByDescriptor(const QString& ADescriptor);
  QString GetDictionaryName(const QString& ADescriptor) const;
  QString GetDictionaryNameIPLocalized(const QString& ADescriptor) const;
  bool IsSEP3Dictionary(const QString& ADescriptor) const;
  bool IsKA4Dictionary(const QString& ADescriptor) const;
  bool CanUseDictionary(const QString& ADescriptor) const;
  QString DatabaseLoadError(const QString& ADescriptor) const;
  void GetDictionaryNameDescList(TVorlixStringObjects& AList) const;
  QString GetDictionary_ReloadTableStructureName(const QString& ADictionaryDescriptor) const;

  // --- Loaded dictionaries
  TVClass_VorlixCollection* LoadedDictionaries() const { return FLoadedDictionaries.get(); }
  TVClass_Dictionary* GetDictionaryByDescriptor(const QString& ADescriptor) const;
  TVClass_Dictionary* LoadStreamDictionary(const QString& ADescriptor);
  void SaveDictionary(const QString& ADescriptor, const QString& AFolder);
  // Takes a dictionary read elsewhere (from a database table) into the loaded ones.
  TVClass_Dictionary* AddLoadedDictionary(std::unique_ptr<TVClass_Dictionary> ADictionary);
  void UnLoadDictionary(const QString& ADescriptor);
  void UnLoadDatabaseDictionaries();
  // ADetected may be nil: the matching descriptors are then only removed.
  void DetectDictionaries(QStringList& ADictionariesList, quint8 ADictionarySourceTypes,
                          QStringList* ADetectedDictionariesList) const;
  // ADicItems may be nil: an empty dictionary.
  TVClass_Dictionary* CreateInMemDic(const QString& ADicDesc, const QString& ADicName, quint16 ATrc,
                                     const QStringList* ADicItems);
  void UGL_CreateDictionary(qint32 AType, const QString& AFileName, const QString& ADDesc,
                            const QString& ADName, const QString& ADDelis, quint16 ALanguage);
  void CreateEmptyFiles(const QString& AFolderName, const QString& ASingleDicDescriptor);
  void CopyDictionariesByList(const QStringList& ADList,
                              const TVClass_DictionaryRegistration* ASourceDICREG,
                              const QString& ASourceFolder, const QString& ADestinationFolder);
  void GOTEONLY_GetLanguageList(TIntegerList& ALanguageList) const;

  // --- Run-time dictionaries and preparations
  void AddRuntimeDictionaries();
  void RemoveRuntimeDictionaries();
  // Writes "DICREG.SYS" into the folder without the run-time dictionaries.
  void SaveDictionaryRegistration(const QString& ADestinationFolder);
  void SEP3_PrepareDicsForConv();
  static void PrepareRussianGrammatik();

  // --- Overrides
  bool CanDeleteCollectionItem(TV_Object* AItem, QString& AMessageText) override;
  void BeforeDeleteCollectionItem(TV_Object* AItem, bool& AItemRemoved) override;
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
  // Major version 1 or below: the older registration list.
  void LoadVorlixClassFromStream(TVorlixStream& S) override;

protected:
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;

private:
  // Writes the registration as "DICREG.SYS" into AFolder, leaving out
  // AExcludedItem (nil for none) and, while they are registered, the
  // run-time dictionaries; the registration itself stays as it is.
  void WriteRegistrationFile(const QString& AFolder, const TV_Object* AExcludedItem);
  void LoadOlderRegistration(TVorlixStream& S);
  qint32 LoadedIndex(const QString& ADescriptor) const;
  void AppendLoaded(std::unique_ptr<TVClass_Dictionary> ADictionary);

  std::unique_ptr<TVClass_VorlixCollection> FLoadedDictionaries;
};

// The Russian adjective endings by grammar type and the base ending that
// layer-description writers replace (filled by PrepareRussianGrammatik).
QString RussianGrammarEnding(TCWB_GrammatikType AType);
QString RussianGrammarBaseEnding();

// The program's one system registration; nil until set at start-up.
TVClass_DictionaryRegistration* SystemDictionaryRegistration();
void SetSystemDictionaryRegistration(std::unique_ptr<TVClass_DictionaryRegistration> ARegistration);
// The loaded dictionary of a descriptor from the system registration; nil
// without a registration or when it is not loaded.
TVClass_Dictionary* FindLoadedDictionary(const QString& ADescriptor);
// FindLoadedDictionary as the code-string services ask for dictionaries.
const IDictionaryFinder& LoadedDictionaryFinder();
