// The input-mask registration ("MSKREG.SYS" in the system library folder):
// every known mask with its kind and display name, the masks allowed for
// each object type or table, the cache of loaded masks, and the rules by
// which the program picks the mask to edit an object with. Masks are the
// files "<descriptor>.VBM" beside the registration.
#pragma once

#include "core/TV_OBJ.h"
#include "core/VorlixStreams.h"
#include "schema/TV_SchemaTypes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class TVClass_LocalizeStrings;
class TVClass_StringList;
class TVClass_Mask;
class TVClass_UserRights;

enum class TMaskSelectionOption : quint8 {
  mslop_AutoSelectPrimaryMask = 1 << 0,
  mslop_ShowDialog = 1 << 1,
  mslop_AllowDialog = 1 << 2,
};
Q_DECLARE_FLAGS(TMaskSelectionOptions, TMaskSelectionOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMaskSelectionOptions)

enum class TSpecificMaskOption : quint8 {
  smo_Primary = 1 << 0,    // the item must be a primary mask
  smo_MapsModule = 1 << 1, // the item must be a maps-module mask
};
Q_DECLARE_FLAGS(TSpecificMaskOptions, TSpecificMaskOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSpecificMaskOptions)

inline constexpr qint32 MaskTypeCount = 12;

// The names of the first eleven mask kinds, in their order (the search-and-
// replace kind has none); the list is cleared first.
void GetMaskTypeNamesAsList(QStringList& AList);

// AFolder + descriptor + AExtension, found ignoring letter case; the folder
// text carries its own trailing delimiter. A descriptor names its file, so one
// that holds a path delimiter or ".." raises EVorlixError 11183.
QString MaskDescriptorFileName(const QString& AFolder, const QString& ADescriptor,
                               const QString& AExtension);
// The descriptor inside the last pair of square brackets of a candidate
// entry ("Name [DESC]"); empty when there is none.
QString MaskDescriptorOfEntry(const QString& AEntry);

class TVClass_InputMaskRegistrationItem : public TV_Vorlix {
  VORLIX_CLASS(TVClass_InputMaskRegistrationItem, TV_Vorlix)
public:
  QString Descriptor() const { return GetPVString(1); }
  void SetDescriptor(const QString& AValue) { SetPVString(1, AValue); }
  QString PlainDisplayName() const { return GetPVString(2); }
  void SetPlainDisplayName(const QString& AValue) { SetPVString(2, AValue); }
  TVorlixMaskType MaskType() const { return static_cast<TVorlixMaskType>(GetPVByte(3)); }
  void SetMaskType(TVorlixMaskType AValue) { SetPVByte(3, static_cast<quint8>(AValue)); }
  bool IsPrimaryMask() const { return GetPVBoolean(4); }
  void SetIsPrimaryMask(bool AValue) { SetPVBoolean(4, AValue); }
  TVClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
  bool IsMapsModuleMask() const { return GetPVBoolean(6); }
  void SetIsMapsModuleMask(bool AValue) { SetPVBoolean(6, AValue); }

  // The localized name in the user-interface language when any is held, else the plain name.
  QString DisplayNameCLDefault() const;
  QString DisplayNameIPLocalized() const;

  QString GetUserClassName() const override { return DisplayNameCLDefault(); }
  qint32 GetImageIndex() const override { return 107; }
  QVariant GetSortValue() const override { return DisplayNameCLDefault(); }
  bool CollectionCompareItemID(QString& AID) const override;
  void TreeViewUI_CreateChildNodes() override;
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;
  qint32 GetLanguageID() const override;

protected:
  void AfterInitClass() override;
};

class TVClass_InputMaskRegistrationItems : public TV_Vorlix {
  VORLIX_CLASS(TVClass_InputMaskRegistrationItems, TV_Vorlix)
public:
  TVClass_InputMaskRegistrationItem* Item(qint32 AIndex) const {
    return static_cast<TVClass_InputMaskRegistrationItem*>(CollectionItemClass(AIndex));
  }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 470; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;

protected:
  void InitClassProperties() override;
};

// The masks allowed for one object type or table.
class TVClass_InputMaskList : public TV_Vorlix {
  VORLIX_CLASS(TVClass_InputMaskList, TV_Vorlix)
public:
  // The search descriptor: an object type, or a table for grid masks.
  QString Descriptor() const { return GetPVString(1); }
  void SetDescriptor(const QString& AValue) { SetPVString(1, AValue); }
  // In the order of choice.
  TVClass_StringList* MaskDescriptors() const;
};

class TVClass_InputMaskLists : public TV_Vorlix {
  VORLIX_CLASS(TVClass_InputMaskLists, TV_Vorlix)
public:
  TVClass_InputMaskList* List(qint32 AIndex) const {
    return static_cast<TVClass_InputMaskList*>(CollectionItemClass(AIndex));
  }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_InputMaskRegistration : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_InputMaskRegistration, TV_Vorlix)
public:
  ~TVClass_InputMaskRegistration() override;

  static constexpr const char* RegistrationFileName = "MSKREG.SYS";

  TVClass_InputMaskRegistrationItems* RegistrationItems() const {
    return GetChild<TVClass_InputMaskRegistrationItems>(1);
  }
  TVClass_InputMaskLists* MaskLists() const { return GetChild<TVClass_InputMaskLists>(2); }

  // --- Run-time members, never stored
  // The snapshot of properties 1 and 2 (parentless).
  TVClass_InputMaskRegistrationItems* SavedRegistrationItems() const {
    return FSavedRegistrationItems.get();
  }
  TVClass_InputMaskLists* SavedMaskLists() const { return FSavedMaskLists.get(); }
  // The loaded masks; they belong to this collection.
  TVClass_VorlixCollection* LoadedInputMasks() const { return FLoadedInputMasks.get(); }
  // The descriptor of the mask last loaded per kind.
  std::array<QString, MaskTypeCount> LastUsedMasks;
  // Remembered mask per search descriptor, as "name=value" lines.
  QStringList MaskInitRegistry;
  // Kept here for the base data editor, which alone reads and writes them.
  QString LastUsedLayerTable;
  QString LastUsedWellTable;
  QString LastUsedSampleTable;
  QString LastUsedLinkTable;
  QString LastUsed1ToManyTable;
  qint32 LastGeneralDataPage = 0;

  // The input category of the current object (code and display name).
  std::function<void(TV_Vorlix* ASender, QString& AInputCategory, QString& AInputCategoryName)>
      OnGetInputCategory;
  // Lets the user choose one of the candidate entries; nil for none.
  std::function<TVClass_Mask*(TV_Vorlix* ASender, const QStringList& AMaskList,
                              TVorlixMaskType AMaskType, const QString& AInputCategoryName)>
      OnSelectInputMask;
  // The translation id of the object type or table that links a mask.
  std::function<qint32(const QString& AMaskDescriptor)>
      OnGLOBAL_ObjectTypeDefinitions_MaskTranslationID;

  // --- Snapshot and user rights
  void SaveRegistration();
  void RestoreRegistration();
  // Hides (value 0) and shows again (value 1) the masks named by the rights
  // of type 4 whose selector is ASelector; the empty selector restores the
  // snapshot first.
  void SetUserRights(const TVClass_UserRights* AUserRights, const QString& ASelector);
  // Writes ADestinationFolder + "MSKREG.SYS" (the folder ends with a delimiter),
  // then takes the snapshot.
  void SaveInputMaskRegistration(const QString& ADestinationFolder);

  // --- Lookups (descriptors ignore case unless said; the first match wins)
  TVClass_InputMaskRegistrationItem* GetRegistrationItemByDescriptor(
      const QString& ADescriptor) const;
  void RemoveRegistrationItemByDescriptor(const QString& ADescriptor);
  TVClass_InputMaskList* FindMaskList(const QString& ASearchDesc) const;
  QString FindMaskLink(const QString& AMaskDescriptor) const;
  qint32 FindMaskTranslationID(const QString& AMaskDescriptor) const;
  // For a registration item or a mask, the translation id of its descriptor.
  using TV_Vorlix::GetChildClassLanguageID;
  qint32 GetChildClassLanguageID(const TV_Vorlix* AChild) const;
  // The list is found by its descriptor compared exactly; the item ignoring case.
  bool InputMaskListHasItem(const QString& AObjecttypeDescriptor,
                            const QString& AItemDescriptor) const;
  void AddToMaskLists(const QString& AObjecttypeDescriptor, const QString& AItemDescriptor);
  void DeleteFromMaskLists(const QString& AObjecttypeDescriptor, const QString& AItemDescriptor);
  void GetCompareRegistrationItems(const QString& ADescriptor,
                                   TVClass_InputMaskRegistrationItems* AItems) const;

  // --- Mask cache and loading
  TVClass_Mask* FindLoadVorlixMask(const QString& ADescriptor) const;
  void UnloadVorlixMask(const QString& ADescriptor);
  // The cached mask or the one loaded from its file; errors pass on.
  TVClass_Mask* LoadVorlixMask(const QString& ADescriptor);
  TVClass_Mask* TryLoadVorlixMask(TVorlixMaskType AMaskType, const QString& ADescriptor);
  // Nil when the table has no list or its first mask cannot be loaded.
  TVClass_Mask* TryLoadGridMask(const QString& AGridTableDescriptor);
  void GetMaskNames(const QString& ASearchDesc, TVorlixMaskType AMaskType,
                    const QString& AInputCategory, QStringList& AList);
  TVClass_Mask* PrepareSpecificMask(const QString& ASearchDesc, TVorlixMaskType AMaskType,
                                    const QString& AInputCategory,
                                    TSpecificMaskOptions ARequiredMaskOptions);
  qint32 PrimaryMaskFieldDecimals(const QString& ASearchDesc, const QString& AFieldName);
  // Layer and sub-layer masks of one object type are remembered apart.
  QString GetIniMask(const QString& ASearchDesc, TVorlixMaskType AMaskType) const;
  void PutIniMask(const QString& ASearchDesc, const QString& AMaskDesc, TVorlixMaskType AMaskType);
  TVClass_Mask* LoadVorlixEditMask(const QString& ASearchDesc, TVorlixMaskType AMaskType,
                                   TMaskSelectionOptions AMaskSelectionOptions, bool& AMskChanged);
  TVClass_Mask* LoadVorlixEditMask(const QString& ASearchDesc, TVorlixMaskType AMaskType,
                                   TMaskSelectionOptions AMaskSelectionOptions);
  bool SelectNewVorlixEditMask(const QString& ASearchDesc, TVorlixMaskType AMaskType,
                               bool& AMskChanged, bool AForceDialog);
  QString GetCurrentMaskDisplayName(TVorlixMaskType AMaskType) const;

  // --- Overrides
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
  // Major version 1 or below: the older registration record.
  void LoadVorlixClassFromStream(TVorlixStream& S) override;
  QString GetUserClassName() const override;

protected:
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;

private:
  void LoadOlderRegistration(TVorlixStream& S);
  // Where the masks' files lie: the system library folder of the configuration.
  static QString MaskFolder();

  std::unique_ptr<TVClass_InputMaskRegistrationItems> FSavedRegistrationItems;
  std::unique_ptr<TVClass_InputMaskLists> FSavedMaskLists;
  std::unique_ptr<TVClass_VorlixCollection> FLoadedInputMasks;
};

// The program's one global registration; nil until set at start-up.
TVClass_InputMaskRegistration* SystemInputMaskRegistration();
void SetSystemInputMaskRegistration(std::unique_ptr<TVClass_InputMaskRegistration> ARegistration);
