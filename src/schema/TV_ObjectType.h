// The object type: one kind of investigation object of a database (borehole,
// well, sounding, document description ...). It holds everything that defines
// the kind except the table structures themselves: descriptor, names, option
// bits, the names of its core tables, variables, input categories, needed
// dictionaries and linked object types, version history, and at run time its
// data-sequence types, derived structures and groundwater calculations.
#pragma once

#include "core/TV_OBJ.h"
#include "core/VorlixCollections.h"
#include "schema/TV_SchemaTypes.h"

#include <memory>
#include <QString>
#include <QStringList>

class TVClass_StringList;
class TVClass_IDList;
class TVClass_LocalizeStrings;
class TVClass_ObjectTypeVars;
class TVClass_ObjectTypeInputCategories;
class TVClass_ObjectTypeVersionOptionSets;
class TVClass_DataSequenceTypesHolder;
class TVClass_TableStructures;
class TVClass_InputMasksRef;

// What every object type answers, whatever class carries it.
class IVorlixObjectType {
public:
  virtual ~IVorlixObjectType() = default;
  virtual QString GetDescriptor() const = 0;
};

enum class TGWaterCalculation : quint8 {
  GWaterCalculation_None,
  GWaterCalculation_GWTYPE,
  GWaterCalculation_DrillWaterlevels,
  GWaterCalculation_GW,
  GWaterCalculation_OENORM,
};

class TObjectTypeGWaterCalculation : public TObject {
public:
  TObjectTypeGWaterCalculation(const QString& ATableDesciptor, TGWaterCalculation ACalculationType)
      : TableDesciptor(ATableDesciptor), CalculationType(ACalculationType) {}
  QString TableDesciptor;
  TGWaterCalculation CalculationType = TGWaterCalculation::GWaterCalculation_None;
};

class TObjectTypeGWaterCalculations
    : public TVorlixObjectCollectionBase<TObjectTypeGWaterCalculation> {
public:
  TObjectTypeGWaterCalculation* FindCalculation(const QString& ATableDesciptor) const;
  // The table of the only calculation; empty unless there is exactly one.
  QString GetGWSingleTableDesc() const;
};

class TVClass_ObjectType : public TV_Vorlix, public IVorlixObjectType {
  VORLIX_CLASS(TVClass_ObjectType, TV_Vorlix)
public:
  // Option bits of Options.
  enum TObjectTypeOption : qint32 {
    oto_Obsolete = 0,
    oto_SEP1Compatible = 1,
    oto_CanCreate = 2,
    oto_NeedsLink = 3,
    oto_CanCreateMesProgramms = 4,
    oto_IsGraphicAttribute = 5,
    oto_HasDynamicUnits = 6,
    oto_IsDocumentDescription = 7,
    oto_AllowOnMobileDevices = 8,
  };

  ~TVClass_ObjectType() override;

  // --- Stored properties
  QString Descriptor() const { return GetPVString(1); }
  void SetDescriptor(const QString& AValue) { SetPVString(1, AValue); }
  QString StoredDisplayName() const { return GetPVString(2); }
  void SetStoredDisplayName(const QString& AValue) { SetPVString(2, AValue); }
  quint32 Options() const { return GetPVWord32(3); }
  void SetOptions(quint32 AValue) { SetPVWord32(3, AValue); }
  TVClass_StringList* CoreTableNames() const;
  TVClass_ObjectTypeVars* ObjectTypeVars() const;
  TVClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
  TVClass_ObjectTypeInputCategories* InputCategories() const;
  TVClass_StringList* ObjectTypeDictionaries() const;
  TVClass_StringList* LinkedObjectTypes() const;
  TVClass_ObjectTypeVersionOptionSets* ObjectTypeVersionOptionSets() const;
  bool CanInstall() const { return GetPVBoolean(13); }
  void SetCanInstall(bool AValue) { SetPVBoolean(13, AValue); }
  QString LinkInfo() const { return GetPVString(14); }
  void SetLinkInfo(const QString& AValue) { SetPVString(14, AValue); }
  TVClass_StringList* SystemDataTypes() const;
  TVClass_IDList* TRCList() const;

  // --- Option bits
  bool GetOption(TObjectTypeOption AOption) const { return GetItemOption(3, AOption); }
  void SetOption(TObjectTypeOption AOption, bool AValue) { SetItemOption(3, AOption, AValue); }
  bool CanCreate() const { return GetOption(oto_CanCreate); }
  void SetCanCreate(bool AValue) { SetOption(oto_CanCreate, AValue); }
  bool CanCreateMesProgramms() const { return GetOption(oto_CanCreateMesProgramms); }
  void SetCanCreateMesProgramms(bool AValue) { SetOption(oto_CanCreateMesProgramms, AValue); }
  bool IsDocumentDescription() const { return GetOption(oto_IsDocumentDescription); }
  bool IsGraphicAttribute() const { return GetOption(oto_IsGraphicAttribute); }
  bool HasDynamicUnits() const { return GetOption(oto_HasDynamicUnits); }
  bool AllowCreateObject() const { return !IsGraphicAttribute() && !IsDocumentDescription(); }
  bool AllowOnMobileDevices() const { return GetOption(oto_AllowOnMobileDevices); }
  // The nine option captions in bit order; the list is cleared first.
  static void GetOptionList(QStringList& AList);

  // --- Run-time members
  TVClass_DataSequenceTypesHolder* DataSequenceTypesHolder() const {
    return FDataSequenceTypesHolder.get();
  }
  TVClass_TableStructures* SystemViewTableStructures() const {
    return FSystemViewTableStructures.get();
  }
  TVClass_TableStructures* DerivativeTablesStructures() const {
    return FDerivativeTablesStructures.get();
  }
  TObjectTypeGWaterCalculations* ObjectTypeGWaterCalculations() const {
    return FObjectTypeGWaterCalculations.get();
  }
  TVClass_InputMasksRef* InputMasksRef() const { return FInputMasksRef.get(); }
  QString CurrentInputCategory;
  bool SystemInputCategory = false;
  bool DICSIGNLoaded = false;
  QString LastLoadedDefaultsID;

  // --- Names and versions
  QString DisplayNameCLDefault() const;
  QString DisplayNameIPLocalized() const;
  QString CurrentInputCategoryName() const;
  QString VersionStr() const;
  bool VersionIsLower(const QString& AVersionStr) const;
  bool HasErrorSinceVersion(const QString& AVersionStr) const;
  void PrepareVersionStrFromDB(const QString& AVersionStr);
  void LoadDataSequenceTypes();
  bool CanUseMask(TVorlixMaskType AMaskType) const;

  // --- Core table names (compared ignoring case, first match only)
  void SetCoreTableDescriptors(const QStringList& Items);
  void ReplaceCoreTableDescriptor(const QString& ASearchDescriptor,
                                  const QString& AReplaceDescriptor);
  void AddCoreTableDescriptor(const QString& AAddDescriptor);
  void AddCoreTableDescriptorCondition(const QString& ASearchDescriptor,
                                       const QString& AAddDescriptor);
  void DeleteCoreTableDescriptor(const QString& ADeleteDescriptor);

  // --- IVorlixObjectType
  QString GetDescriptor() const override { return Descriptor(); }

  // --- Overridden operations
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 171; }
  qint32 GetLanguageID() const override;
  QString GetKeyText() const override { return Descriptor(); }
  void GetJSONExportPropertyNames(QStringList& AList) const override;
  void GetPublicProperties(TVorlixPublicProperties& AList) const override;
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;
  QVariant GetSortValue() const override { return GetUserClassName(); }
  bool CollectionCompareItemID(QString& AID) const override;
  void TreeViewUI_CreateChildNodes() override;
  TV_VorlixClass GetFrameClass(TV_Vorlix* AReferenzType) const override;

protected:
  void InitClassProperties() override;
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;
  void AfterInitClass() override;
  void InitHelp() override { SetHelpClassID(2199); }

private:
  std::unique_ptr<TVClass_InputMasksRef> FInputMasksRef;
  std::unique_ptr<TVClass_TableStructures> FSystemViewTableStructures;
  std::unique_ptr<TVClass_TableStructures> FDerivativeTablesStructures;
  std::unique_ptr<TVClass_DataSequenceTypesHolder> FDataSequenceTypesHolder;
  std::unique_ptr<TObjectTypeGWaterCalculations> FObjectTypeGWaterCalculations;
};

// Marker class under which the object-type frame is registered.
class TVFrame_ObjectTypeSystem : public TVClass_ObjectType {
  VORLIX_CLASS(TVFrame_ObjectTypeSystem, TVClass_ObjectType)
};

// A persistent list of texts, used by the object-type comparison.
class TVClass_Strings : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Strings, TV_Vorlix)
public:
  // The index must exist.
  QString GetString(qint32 AIndex) const;
  bool HasString(const QString& ASearchstring, bool AIgnoreCase) const;
  void AddString(const QString& AString);
  void AddStrings(const QStringList& AList, bool ADoClear);
  void AddStrings(const TVClass_StringList* AList, bool ADoClear);
  // Appends every text, in order.
  void AsItems(QStringList& AList) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override;
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};
