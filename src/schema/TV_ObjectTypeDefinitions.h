// The object-type definitions: the object types and core table structures of
// one database or of the system library ("LTPDEF.SYS"), the views through
// which their structures are walked, and the lookups by which the rest of
// the program finds an object type's tables, variables and fields.
#pragma once

#include "core/TV_OBJ.h"
#include "core/VorlixStreams.h"
#include "measure/TV_MesPointRegType.h"
#include "measure/TV_UnitSystems.h"
#include "schema/TV_SchemaTypes.h"

#include <QString>
#include <QStringList>

#include <bitset>
#include <functional>
#include <memory>
#include <vector>

class TVClass_ObjectType;
class TVClass_ObjectTypes;
class TLTO_LTP;
class TVClass_ObjectTypeVar;
class TVClass_ObjectTypeVars;
class TVClass_TableStructure;
class TVClass_TableStructures;
class TVClass_FieldDef;
class TVClass_CalcFormula;
class TVClass_CalcFormulas;
class TVClass_CodeScanConfig;
class TVClass_Mask;
class TVClass_ObjectTypeVersionOptionSets;
enum class TActionType : quint8;
enum TFormulaCalculationOption : quint8;
using TFormulaCalculationOptions = TVorlixSet<TFormulaCalculationOption>;
class TIntegerList;
class TVClass_StringList;
class TVClass_DataSequenceTypesHolder;
class TVClass_VorlixTree;
class TVClass_VorlixTreeNode;
class TVClass_IDList;
class TVClass_ObjectTypeDefinitions;
class TVClass_DictionaryRegistration;
class TVClass_InputMaskRegistration;
class TUGLConfigs;
class TVE_CustomListViewHandler;
class TVClass_VorlixTree;
class TObjectTypeEntries;
class TVClass_DictionaryRegistrationItem;
class TVClass_DictionaryRegistrationItems;
class TVClass_Dictionary;
class TIntegerList;


// A set of table types 0 to 255.
using TLTO_TabSet = std::bitset<256>;

enum class TGWaterCalculation : quint8;
enum class TObjectEditorType : quint8;
// How the groundwater drawing shows a found groundwater calculation.
qint32 GWaterCalculationDrawType(TGWaterCalculation ACalculationType);
// Sorted ignoring letter case, each entry once.
QStringList SortedWithoutDuplicates(const QStringList& AList);

// What table lists contain.
enum TLTO_BuildTableListOption : quint8 {
  lbtlo_ExcludeUnvisible,
  lbtlo_AddImageIndex,
  lbtlo_OnlyCalculatedTables,
  lbtlo_LocalizeIPName,
  lbtlo_LocalizeUIName,
  lbtlo_UGL_AddDescriptionTypes,
  lbtlo_CoreTablesOnly,
  lbtlo_Descriptor,
};
using TLTO_BuildTableListOptions = TVorlixSet<TLTO_BuildTableListOption>;
// Tables that object queries may use, and tables for which input masks are registered.
const TLTO_TabSet& QueryTableTypes();
const TLTO_TabSet& MaskTableTypes();
// The register table to which data of an investigation type belong.
enum class LTPRegType : quint8 { rt_LOCREG = 0, rt_FILREG = 1, rt_PRBREG = 2 };

// --- Structure enumerators. Each walk starts before its first element;
// Current is defined after a MoveNext that answered true.

class TStructureEnumerator {
public:
  virtual ~TStructureEnumerator() = default;
  virtual bool MoveNext() = 0;
  TVClass_TableStructure* Current() const { return FCurrent; }

protected:
  TVClass_TableStructure* FCurrent = nullptr;
};

// Lets a view be walked by a range-for; the loop owns the enumerator.
class TStructureRange {
public:
  explicit TStructureRange(std::unique_ptr<TStructureEnumerator> AEnumerator)
      : FEnumerator(std::move(AEnumerator)) {}
  class iterator {
  public:
    explicit iterator(TStructureEnumerator* AEnumerator) : FEnumerator(AEnumerator) { Advance(); }
    TVClass_TableStructure* operator*() const { return FEnumerator->Current(); }
    iterator& operator++() {
      Advance();
      return *this;
    }
    bool operator!=(const iterator& AOther) const { return FEnumerator != AOther.FEnumerator; }

  private:
    void Advance() {
      if (FEnumerator && !FEnumerator->MoveNext()) FEnumerator = nullptr;
    }
    TStructureEnumerator* FEnumerator;
  };
  iterator begin() { return iterator(FEnumerator.get()); }
  iterator end() { return iterator(nullptr); }

private:
  std::unique_ptr<TStructureEnumerator> FEnumerator;
};

class TDefinitionsCoreStructuresEnumerator : public TStructureEnumerator {
public:
  explicit TDefinitionsCoreStructuresEnumerator(const TVClass_ObjectTypeDefinitions* ADefinitions)
      : FObjectTypeDefinitions(ADefinitions) {}
  bool MoveNext() override;

private:
  const TVClass_ObjectTypeDefinitions* FObjectTypeDefinitions;
  qint32 FTableStructureIndex = -1;
};

class TDefinitionsDataStructuresEnumerator : public TStructureEnumerator {
public:
  // Takes the list of structures now; later additions do not change the walk.
  explicit TDefinitionsDataStructuresEnumerator(const TVClass_ObjectTypeDefinitions* ADefinitions);
  bool MoveNext() override;

private:
  // References only; the structures belong to the definitions and object types.
  std::vector<TVClass_TableStructure*> FStructureCollection;
  qint32 FTableStructureIndex = -1;
};

class TObjectTypeCoreStructuresEnumerator : public TStructureEnumerator {
public:
  TObjectTypeCoreStructuresEnumerator(const TVClass_ObjectTypeDefinitions* ADefinitions,
                                      const QString& AObjectTypeDescriptor,
                                      qint32 ATableStructureType);
  bool MoveNext() override;

protected:
  // Advances over the core table names; false when they are exhausted.
  bool MoveNextCore();
  bool Matches(const TVClass_TableStructure* AStructure) const;

  const TVClass_ObjectTypeDefinitions* FObjectTypeDefinitions;
  TVClass_ObjectType* FObjectType = nullptr;
  qint32 FTableStructureIndex = -1;
  qint32 FTableStructureType = -1;
};

class TObjectTypeDataStructuresEnumerator : public TObjectTypeCoreStructuresEnumerator {
public:
  using TObjectTypeCoreStructuresEnumerator::TObjectTypeCoreStructuresEnumerator;
  bool MoveNext() override;

private:
  bool FSearchInDerivativeTablesStructures = false;
};

// A view over all structures of the definitions.
template <class TEnumerator> class TDefinitionsStructuresView {
public:
  explicit TDefinitionsStructuresView(const TVClass_ObjectTypeDefinitions* ADefinitions)
      : FObjectTypeDefinitions(ADefinitions) {}
  std::unique_ptr<TStructureEnumerator> GetEnumerator() const {
    return std::make_unique<TEnumerator>(FObjectTypeDefinitions);
  }
  TStructureRange Walk() const { return TStructureRange(GetEnumerator()); }

private:
  const TVClass_ObjectTypeDefinitions* FObjectTypeDefinitions;
};
using TDefinitionsCoreStructures = TDefinitionsStructuresView<TDefinitionsCoreStructuresEnumerator>;
using TDefinitionsDataStructures = TDefinitionsStructuresView<TDefinitionsDataStructuresEnumerator>;

// The one shared view per definitions; GetEnumerator copies descriptor and
// filter, so walks may nest as long as each set is followed by GetEnumerator.
template <class TEnumerator> class TObjectTypeStructuresView {
public:
  explicit TObjectTypeStructuresView(const TVClass_ObjectTypeDefinitions* ADefinitions)
      : FObjectTypeDefinitions(ADefinitions) {}
  std::unique_ptr<TStructureEnumerator> GetEnumerator() const {
    return std::make_unique<TEnumerator>(FObjectTypeDefinitions, FObjectTypeDescriptor,
                                         FTableStructureType);
  }
  TStructureRange Walk() const { return TStructureRange(GetEnumerator()); }
  void Set(const QString& AObjectTypeDescriptor, qint32 ATableStructureType) {
    FObjectTypeDescriptor = AObjectTypeDescriptor;
    FTableStructureType = ATableStructureType;
  }

private:
  const TVClass_ObjectTypeDefinitions* FObjectTypeDefinitions;
  QString FObjectTypeDescriptor;
  qint32 FTableStructureType = -1;
};
using TObjectTypeCoreStructures = TObjectTypeStructuresView<TObjectTypeCoreStructuresEnumerator>;
using TObjectTypeDataStructures = TObjectTypeStructuresView<TObjectTypeDataStructuresEnumerator>;

class TVClass_ObjectTypeDefinitions : public TV_Vorlix,
                                      public IVorlixStream,
                                      public IVorlixObjectTypeUnitSystems {
  VORLIX_CLASS(TVClass_ObjectTypeDefinitions, TV_Vorlix)
public:
  ~TVClass_ObjectTypeDefinitions() override;

  TVClass_ObjectTypes* ObjectTypes() const;
  TVClass_TableStructures* JSONExportCoreStructures() const;

  // --- Views (Walk() gives a range-for over each)
  const TDefinitionsCoreStructures& DefinitionsCoreStructures() const {
    return *FDefinitionsCoreStructures;
  }
  const TDefinitionsDataStructures& DefinitionsDataStructures() const {
    return *FDefinitionsDataStructures;
  }
  TObjectTypeCoreStructures& ObjectTypeCoreStructures(const QString& AObjectTypeDescriptor,
                                                      qint32 ATableStructureType) const;
  TObjectTypeDataStructures& ObjectTypeDataStructures(const QString& AObjectTypeDescriptor,
                                                      qint32 ATableStructureType) const;

  // --- Object types (without ACanCreateTest every object type is found)
  TVClass_ObjectType* FindObjectType(const QString& ADescriptor, bool ACanCreateTest) const;
  bool HasObjectType(const QString& ADescriptor, bool ACanCreateTest) const {
    return FindObjectType(ADescriptor, ACanCreateTest) != nullptr;
  }
  bool HasObjectTypes() const;
  // Removes the object type and every core structure no remaining object type names.
  void RemoveObjectType(const QString& ADescriptor);
  TVClass_ObjectType* FindObjectTypeByTable(const QString& ATableDescriptor) const;
  QString FindObjectTypeDescByTable(const QString& ATableDescriptor) const;
  // Appends the three-character investigation types of the data structures not yet listed.
  void GetObjectTypeInvTypes(const QString& ADescriptor, QStringList& AList) const;
  bool ObjectTypeHasInvType(const QString& ADescriptor, const QString& AInvType) const;
  // Empty when no other object type links to it, else the reason naming the linking types.
  QString CanDeleteObjectType(const QString& ADescriptor) const;

  // --- Object types: predicates, copies, removal, names, links and layer queries
  QString ObjectTypeDisplayNameIPLocalized(const QString& ADescriptor) const;
  QString ObjectTypeDisplayNameUILocalized(const QString& ADescriptor) const;
  bool ObjectTypeIsDocumentDescription(const QString& ADescriptor) const;
  bool ObjectTypeIsGraphicAttribute(const QString& ADescriptor) const;
  bool ObjectTypeHasDynamicUnits(const QString& ADescriptor) const;
  // Whether a data structure of the object type does not allow deleting records.
  bool ObjectTypeHasNoDeleteRecordFlags(const QString& ADescriptor) const;
  // True also for an absent object type or one without structures.
  bool ObjectTypeStructuresPhysicalChecked(const QString& ADescriptor) const;
  void ObjectTypeInputCategoryInfo(const QString& ADescriptor, QString& AInputCategory,
                                   QString& AInputCategoryName) const;
  // The link structure (table type 12) and its investigation code of an object
  // type with option bit 3.
  bool ObjectTypeNeedLink(const QString& ADescriptor, TVClass_TableStructure*& ALinkStructure,
                          QString& AInvType) const;
  // Whether the system definitions have the object type, or the user installs it now.
  bool CheckInstallObjectType(const QString& ADescriptor) const;

  void AddObjectType(const TVClass_ObjectTypeDefinitions* ASource, const QString& ADescriptor,
                     bool AUpdateStructures, bool ARemoveSystemData);
  void AddObjectTypeDef(const TVClass_ObjectTypeDefinitions* ASource, const QString& ADescriptor);
  // Removes the object type with the dictionaries, standards and masks only it
  // used; AFiles (when given) collects the library files to delete.
  void DeleteObjectTypeFromDefinitions(const QString& ADescriptor,
                                       TVClass_DictionaryRegistration* ADictionaryRegistration,
                                       TVClass_InputMaskRegistration* AInputMaskRegistration,
                                       TUGLConfigs* AStandards, QStringList* AFiles);
  // The same on the process-wide registrations; saves the system library.
  void DeleteObjectTypeFromConfiguration(const QString& ADescriptor, bool ADeleteFiles);

  // Appends "name [DESC]" (or the name) with the object type; -1 tests no option bit.
  void GetObjectTypeNames(TVorlixStringObjects& AList, qint32 AOptionBit1, qint32 AOptionBit2,
                          bool AAddDescriptor, const QString& AOnlyTheseTypes) const;
  void GetObjectTypeNames(TVorlixStringObjects& AList, qint32 AOptionBit1, bool AAddDescriptor,
                          const QString& AOnlyTheseTypes) const {
    GetObjectTypeNames(AList, AOptionBit1, -1, AAddDescriptor, AOnlyTheseTypes);
  }
  void GetObjectTypeNames(TVorlixStringObjects& AList, const QString& AOnlyTheseTypes) const {
    GetObjectTypeNames(AList, -1, -1, true, AOnlyTheseTypes);
  }
  void ListViewUI_GetObjectTypeNames(TVE_CustomListViewHandler& AHandler, qint32 AOptionBit1,
                                     qint32 AOptionBit2, const QString& AOnlyTheseTypes) const;
  void ListViewUI_GetObjectTypeNames(TVE_CustomListViewHandler& AHandler, qint32 AOptionBit1,
                                     const QString& AOnlyTheseTypes) const {
    ListViewUI_GetObjectTypeNames(AHandler, AOptionBit1, -1, AOnlyTheseTypes);
  }
  void ListViewUI_GetObjectTypeNames(TVE_CustomListViewHandler& AHandler,
                                     const QString& AOnlyTheseTypes) const {
    ListViewUI_GetObjectTypeNames(AHandler, -1, -1, AOnlyTheseTypes);
  }
  qint32 CountObjectTypes(qint32 AOptionBit1, qint32 AOptionBit2) const;
  qint32 CountObjectTypes(qint32 AOptionBit1) const { return CountObjectTypes(AOptionBit1, -1); }
  bool HasADCTypes() const { return CountObjectTypes(7) > 0; }
  bool HasVLQTypes() const;
  bool HasLayerQueryObjectTypes() const;
  QString GetObjectTypesByTabList(const QStringList& ATables, QStringList* ADescriptors,
                                  qint32 AFirstIndex, bool AMustHaveAll) const;
  QString GetObjectTypesByTabList(QStringList* ADescriptors, const QString& ATable) const {
    return GetObjectTypesByTabList(QStringList{ATable}, ADescriptors, 0, true);
  }
  // Adds the linked object types depth first, each once.
  void GetLinkedObjectTypes(const QString& ADescriptor, QStringList& AList) const;
  void GetObjectTypesWithGeometryTable(QStringList& AList) const;

  void GetAllInvTypes(QStringList& AList) const;
  void GetObjectInvTypes(const QStringList& ADescriptors, QStringList& AList) const;
  LTPRegType GetRegisterType(const QString& AInvType) const;
  QString FindObjectTypeDescriptorForInvType(const QString& AInvTypeDescriptor) const;

  QString GetLayerQueryTableDescriptor(const QString& ADescriptor) const;
  TVClass_TableStructure* GetLayerQueryTableStructure(const QString& ADescriptor) const;
  void GetLayerQueryFields(QStringList& AList) const;

  // --- Structure lookups; none raises, absence is nil or empty.
  TVClass_TableStructure* FindDefinitionsCoreStructure(const QString& ADescriptor) const;
  bool HasDefinitionsCoreStructure(const QString& ADescriptor) const {
    return FindDefinitionsCoreStructure(ADescriptor) != nullptr;
  }
  TVClass_TableStructure* FindDefinitionsDataStructure(const QString& ADescriptor) const;
  TVClass_TableStructure* FindObjectTypeCoreStructure(const QString& AObjectTypeDescriptor,
                                                      qint32 ATableStructureType,
                                                      bool AIgnoreHidden,
                                                      qint64 ATableOption) const;
  TVClass_TableStructure* FindObjectTypeCoreStructure(const QString& AObjectTypeDescriptor,
                                                      const QString& AStructureDescriptor) const;
  QString FindObjectTypeCoreStructureDescriptor(const QString& AObjectTypeDescriptor,
                                                qint32 ATableStructureType) const;
  void FindObjectTypeCoreStructures(const QString& AObjectTypeDescriptor,
                                    TVClass_TableStructures* ATarget, bool ASkipDuplicates) const;
  TVClass_TableStructure* FindObjectTypeDataStructure(const QString& AObjectTypeDescriptor,
                                                      qint32 ATableStructureType,
                                                      bool AIgnoreHidden,
                                                      qint64 ATableOption) const;
  TVClass_TableStructure* FindObjectTypeDataStructure(const QString& AObjectTypeDescriptor,
                                                      const QString& AStructureDescriptor) const;
  QString FindObjectTypeDataStructureDesc(const QString& AObjectTypeDescriptor,
                                          qint32 ATableStructureType, bool AIgnoreHidden,
                                          qint64 ATableOption) const;

  TVClass_TableStructure* AddCoreTableStructure(const QString& ADescriptor);
  void RemoveObjectTypeCoreStructures(qint32 ATableStructureType);
  void SetIsNegativeAllowedFlag(bool AValue);
  // Writes ADestinationFolder + "LTPDEF.SYS"; the folder ends with a delimiter.
  void SaveUpdates(const QString& ADestinationFolder);
  void LogMsg(const QString& AMessage) const;
  std::function<void(const QString&)> OnLogMsg;
  std::function<void(const QString&)> OnWellVersionFilterError;
  // Descriptor of the object type of the object created last.
  QString LastCreatedObjectType;

  // Comparisons started outside the class comparison.
  void BeforeCompare() const override;
  void AfterCompare() const override;
  void Aftercompare() const { AfterCompare(); }

  // --- Variables and table fields
  TVClass_ObjectTypeVars* FindObjectTypeVars(const QString& AObjectTypeDescriptor) const;
  TVClass_ObjectTypeVar* FindObjectTypeVarByDescriptor(const QString& AObjectTypeDescriptor,
                                                       const QString& ADescriptor) const;
  TVClass_ObjectTypeVar* FindObjectTypeVarByType(const QString& AObjectTypeDescriptor,
                                                 qint32 AVarType) const;
  bool GetObjectTypeVarValueByType(const QString& AObjectTypeDescriptor, qint32 AVarType,
                                   QString& AVarValue) const;
  bool GetObjectTypeVarInfoByTypeAndValue(const QString& AObjectTypeDescriptor, qint32 AVarType,
                                          const QString& AVarValue, QString& AVarDesc,
                                          QString& AVarName) const;
  bool FindObjectTypeVarDefs(const QString& AObjectTypeDescriptor, const QString& ADescriptor,
                             qint32& AVarType, QString& AVarValue) const;
  void GetSpecialObjectTypeVarList(const QString& AObjectTypeDescriptor, qint32 AVType1,
                                   qint32 AVType2, QStringList& AList) const;
  void AddObjectTypeVarsToList(const QString& AObjectTypeDescriptor, qint32 AVType, qint32 AVValue,
                               QStringList& AList) const;
  QString GetObjectTypeVarsSQLOrder(const QString& AObjectTypeDescriptor,
                                    const QString& ATabDesc) const;
  TLTO_TabSet GetTabSetForObjectTypeVar(const QString& AObjectTypeDescriptor,
                                        const QString& AObjectTypeVarValue) const;
  TVClass_ObjectTypeVar* FindMesEditObjectNameVar(const QString& AObjectTypeDescriptor,
                                                  TMesPointRegType AMesPointRegType) const;
  void PrepareGridFldIndexes(const QString& AObjectTypeDescriptor,
                             const TVClass_TableStructure* TableStructure,
                             TVClass_IDList* FldIndexes) const;
  static void GetPoolAndTabVar(const QString& AVar, QString& APool, QString& AResVar);
  TVClass_FieldDef* GetTableField(const QString& ATabName, const QString& AFldName,
                                  qint32& AFldIdx) const;
  TVClass_FieldDef* GetTableField(const QString& ATabName, const QString& AFldName) const;
  bool TableHasField(const QString& ATabName, const QString& AFldName) const {
    return GetTableField(ATabName, AFldName) != nullptr;
  }
  bool FindTableField(const QString& ATabVarName, TVClass_FieldDef* AField) const;
  TVClass_FieldDef* FindINVZInfoField(const QString& AObjectTypeDesc, qint32 ATableType) const;
  TVClass_TableStructure* FindInvTypeStructure(const QString& AInvTypeDescriptor) const;
  bool HasCheckedHistoryTable(const QString& ATableDesc) const;
  bool FindVorlixLOCTab(const QString& AShortTabName,
                        TVClass_TableStructure* ATableStructure) const;
  bool FindVorlixHISTab(const QString& AShortTabName,
                        TVClass_TableStructure* ATableStructure) const;
  bool FindVorlixVLQTab(const QString& AShortTabName,
                        TVClass_TableStructure* ATableStructure) const;
  bool FindVorlixADCTab(const QString& AShortTabName,
                        TVClass_TableStructure* ATableStructure) const;
  qint32 FindInvTypeTranslationID(const QString& AInvTypeDescriptor) const;
  // --- Dictionary usage (the lists are declared with the dictionaries below)
  // Adds a root node per object type that uses the dictionary, with its tables below.
  void DICT_DictionaryUsageTree(const TVClass_DictionaryRegistrationItem* AItem, TVClass_VorlixTree* ATree) const;
  qint32 FindObjectTypeTranslationID(const QString& AObjectTypeDescriptor) const;
  qint32 FindMaskTranslationID(const QString& AMaskLinkDescriptor) const;
  void AddRuntimeObjectTypeVars();
  // Takes object types and core structures from an older definition record.
  void AssignOlderDefinitions(const TLTO_LTP& ARoot);
  void DeleteRuntimeObjectTypeVars();

  // --- Ground descriptions, wells and groundwater
  void GroundDescription_GetStructureDescriptors(QStringList& AList) const;
  QString GroundDescription_GetObjectStructureDescriptor() const;
  bool GroundDescription_HasObjectStructure() const;
  bool GroundDescription_Exists(const QString& AObjectTypeDescriptor) const;
  QString GroundDescription_GetSelection(const QString& ASelection) const;
  // Replaces the loaded layer-description standards by those of AFolder.
  void GroundDescription_LoadConfigs(const QString& AFolder);
  bool Well_HasVersions(const QString& AObjectTypeDescriptor) const;
  void Well_PrepareVersions(const QString& AObjectTypeDescriptor, bool AUseDerivative);
  void GWater_DetectCalculations();
  TVClass_TableStructure* AddStructure_PrepareForGraphic(const QString& AObjectTypeDescriptor,
                                                         const QString& ATableDescriptor,
                                                         const QString& ADisplayName,
                                                         quint16 ATableType, quint16 ALanguage,
                                                         quint32 AOptions);

  // --- Data sequences and units
  void LoadDataSequenceTypes();
  void ConvertDynamicUnitToUCSSystem();
  qint32 ObjectType_CountGWCalcTables(const QString& AObjectTypeDesc) const;
  QString ObjectType_GetGWSingleTableDesc(const QString& AObjectTypeDesc) const;
  TVClass_DataSequenceTypesHolder* GetDataSequenceTypesHolder(const QString& AObjecttypeDesc) const;
  bool HasObjectTypeDataSequenceTypes(const QString& AObjecttypeDesc) const;
  // Adds a top node for the data sequence's table (a copy with the sequence's
  // unit in the object type's unit system) with its fields from the third on,
  // sorted; the entries name their fields and point at none.
  void BuildDataSequenceParameters(TVClass_VorlixTree* ATree, const QString& ASNDName,
                                   const QString& AObjecttypeDesc, const QString& AUnitSystem,
                                   const TVClass_TableStructure* ATableStructure) const;
  // Gives a register depth field the units of the object types' depth fields
  // with the most parameter views.
  void ApplyDepthRegisterFieldUnits(TVClass_FieldDef* AFieldDef) const;
  void Internal_AddDisplayUnitsToMeter();
  void DetectUnknownUnitSymbols(QStringList& AProtokoll) const;
  bool CanHaveUnits(const QString& AObjectTypeDescriptor) const;
  // Appends copies of the object type's unit tables holding only their floating-point fields.
  void AddTableStructuresForUnits(const QString& AObjectTypeDescriptor,
                                  TVClass_TableStructures* ADestinationStructures) const;
  bool HasDynamicUnits() const;
  bool ObjectTypeHasFieldsConvertUnits(const QString& AObjectTypeDesc) const;
  // "1.0.0" for a missing object type.
  QString OBJECTTYPE_VersionStr(const QString& AObjectTypeDesc) const;
  QString OBJECTTYPE_LinkInfo(const QString& AObjectTypeDesc) const;
  // Appends copies of the object type's version option sets that apply to a
  // database of version AVersionStr on AActionType; nothing for a missing type.
  void GetObjectTypeValidVersionMessage(const QString& AObjectTypeDesc, const QString& AVersionStr,
                                        TActionType AActionType,
                                        TVClass_ObjectTypeVersionOptionSets* AVersionSets) const;

  // --- Input categories
  void InitalizeInputCategories();
  QString GetTableDisplayName(const QString& AStructureDescriptor) const;
  void GetFieldNamesExt(const QString& ATableDescriptor, TVorlixStringObjects& AList,
                        TLTO_BuildFieldListOptions AOptions, const QString& APrefix,
                        qint32 AFirstField, qint32 ALastField) const;
  void GetFieldNamesExt(const QString& ATableDescriptor, TVorlixStringObjects& AList,
                        TLTO_BuildFieldListOptions AOptions, qint32 AFirstField) const {
    GetFieldNamesExt(ATableDescriptor, AList, AOptions, QString(), AFirstField, -1);
  }
  void GetFieldNamesExt(const QString& ATableDescriptor, TVorlixStringObjects& AList,
                        TLTO_BuildFieldListOptions AOptions) const {
    GetFieldNamesExt(ATableDescriptor, AList, AOptions, QString(), -1, -1);
  }
  // The fields of all tables of the object type whose type is in the set, sorted, each once.
  void GetFieldNamesExt(const QString& AObjectTypeDescriptor, const TLTO_TabSet& ATabSet,
                        TVorlixStringObjects& AList, TLTO_BuildFieldListOptions AOptions,
                        qint32 AFirstField) const;
  // Refills the list view with the entries of the overload above.
  void ListViewUI_GetFieldNamesExt(TVE_CustomListViewHandler& AHandler,
                                   const QString& AObjectTypeDescriptor, const TLTO_TabSet& ATabSet,
                                   TLTO_BuildFieldListOptions AOptions, qint32 AFirstField) const;
  // An empty object type means all object types.
  void AddTableNames(const QString& AObjectTypeDescriptor, TVorlixStringObjects& AList,
                     const TLTO_TabSet& ATabSet, TLTO_BuildTableListOptions AOptions) const;
  qint32 CountTables(const QString& AObjectTypeDescriptor, const TLTO_TabSet& ATabSet,
                     TLTO_BuildTableListOptions AOptions) const;
  qint32 CountGeneralDataCoreTables(const QString& AObjectTypeDescriptor) const;
  void AddQueryObjectTypeTables(const QString& AObjectTypeDescriptor, TVorlixStringObjects& AList,
                                const TLTO_TabSet& ATabSet, const QString& APrefix) const;
  TVClass_FieldDef* FindGeneralDataField(const QString& AObjectTypeDescriptor,
                                         const QString& AFieldName) const;
  bool GeneralDataGridAllowed(const QString& AObjectTypeDescriptor) const;
  // The main general-data table with the fields of the other ones it lacks.
  void GeneralDataBuildTableStructure(const QString& AObjectTypeDescriptor,
                                      TVClass_TableStructure* ATarget) const;
  QString FindObjectTypeDescriptorByGenDataStructureDesc(const QString& AStructureDescriptor) const;
  // Parameter trees of layout, report and chart editors; an empty object type means all.
  void BuildObjectTypeParameters(TVClass_VorlixTree* ATree, TVClass_VorlixTreeNode* AParentNode,
                                 const QString& AObjectTypeDescriptor,
                                 const QString& ATableDescriptor, qint32 AVarType1,
                                 qint32 AVarType2, TLTO_BuildFieldListOptions AOptions,
                                 const QString& ASpecialPrefix) const;
  // The investigation type of the object type's table of that type.
  QString BuildInvTypeParameters(TVClass_VorlixTree* ATree, const QString& AObjectTypeDescriptor,
                                 qint32 ATableType, TLTO_BuildFieldListOptions AOptions) const;
  bool UseGeotechnicalProjectStructure() const;
  // Takes texts, variables and parameter views over from the system definitions.
  void AddSystemObjectTypeParameters();
  // Loads the registered masks of the mask tables into the registration's cache.
  void PreLoadInputMasks();

  // --- Formulas, rules and dependencies. A descriptor names a core table, or
  // else an object type whose general-data tables count. Destinations are
  // appended to, never cleared.
  bool GetObjectFormulas(const QString& AStructureDescriptor,
                         TFormulaCalculationOptions AFormulaCalculationOptions,
                         TVClass_CalcFormulas* ADestinationFormulas) const;
  bool HasObjectFormulas(const QString& AStructureDescriptor,
                         TFormulaCalculationOptions AFormulaCalculationOptions) const;
  bool GetObjectPlausibilities(const QString& AStructureDescriptor,
                               TV_Vorlix* ADestinationPlausibilities) const;
  bool GetObjectFieldDependencyDefs(const QString& AStructureDescriptor,
                                    TV_Vorlix* ADestinationFieldDependencyDefs) const;
  bool ObjectType_HasFormulas(const QString& AObjectTypeDesc) const;
  bool OBJECTTYPES_HasSystemDataType(const QString& ADataTypeDesc) const;
  bool ObjectType_GeneralDataVorlixClass(const QString& AObjectTypeDescriptor,
                                         QString& AGenDataStructureDesc) const;
  bool ObjectType_GeneralDataVorlixClass(const QString& AObjectTypeDescriptor) const {
    QString descriptor;
    return ObjectType_GeneralDataVorlixClass(AObjectTypeDescriptor, descriptor);
  }
  // The system table's code-scan settings when the system table supports
  // scanning and this definitions' table of that descriptor has the scan
  // field; nil otherwise. Not owned.
  TVClass_CodeScanConfig* GetCodeScanSupport(const QString& AStructureDescriptor) const;
  QString GetHExtHint() const;
  void DisplayDependencies(const QString& AObjectTypeDescriptor, TVClass_VorlixTree* AVorlixTree) const;

  // --- Structure checks and updates
  // Raises at the first core structure that does not carry its system structure.
  void CheckObjectTypeStructures();
  void UpdateParameterViews(const TVClass_ObjectTypeDefinitions* SourceObjectTypeDefinitions);
  // Migrates older structures in place; running it again changes nothing.
  void CheckStructureUpdate();
  bool ObjectType_StructureNeedsUpdate(const QString& AObjectTypeDescriptor) const;
  bool ObjectType_Identical(const QString& AObjectTypeDescriptor,
                            const TVClass_ObjectTypeDefinitions* AObjectTypeDefinitions) const;
  bool CheckObjectTypeConditions(const TVClass_StringList* AConditions) const;
  QString CheckAllFldCnt() const;
  QString CheckInvTypes() const;
  // Appends "TABLE:  WORD" per field named like a reserved word.
  bool SearchReservedWords(QStringList& AFoundList) const;
  bool ObjectType_AllowEditor(const QString& AObjectTypeDescriptor,
                              TObjectEditorType AEditorType) const;
  bool ObjectType_HasLayerComponents(const QString& AObjectTypeDescriptor,
                                     const QString& ATableDescriptor) const;
  bool ObjectType_HasLayerVersions(const QString& AObjectTypeDescriptor) const;
  bool ObjectType_CanInstall(const QString& AObjectTypeDesc,
                             const TVClass_ObjectTypeDefinitions* ADestObjectTypeDefinistions) const;
  bool ObjectType_ShowInstall(const QString& AObjectTypeDesc,
                              const TVClass_ObjectTypeDefinitions* ADestObjectTypeDefinistions) const;
  bool NeedsENISO0002FILUpdate() const;
  void AddFieldPrjID();
  void RemoveFieldPrjID();
  bool RenameField(const QString& ATableDesc, const QString& AOldFldName,
                   const QString& ANewFldName);
  void ObjectType_ChangeTableDescriptor(const QString& AOldDesc, const QString& ANewDesc,
                                        bool AKeepOldReference);
  void ObjectType_ChangeDictionaryItemDescriptor(const QString& AOldDesc, const QString& ANewDesc);
  void InsertStructures(const TVClass_TableStructures* ATableStructures);
  void ResetGeneralDataDefaults(TVClass_ObjectTypeDefinitions* ADestination) const;
  // A whole set of definitions is never copied through the clipboard.
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;

  // --- Calculated variables and built-in formulas (rebuilt, never stored)
  enum TLocVarFormulaOption : quint8 {
    lvfo_Overwrite = 1,
    lvfo_OnCreation = 2, // set once, when the object is created
    lvfo_Plain = 4,      // the value is taken as it stands, no text macros
  };
  void LocVar_PrepareFormulas();
  void LocVar_AddSystemFormulas(const TVClass_ObjectType* AObjectType);
  // Nil for a missing structure or while the formula list class is not bound.
  TVClass_CalcFormula* LocVar_AddFormula(TVClass_TableStructure* AStructure,
                                         const QString& AFieldName, const QString& AFormula,
                                         quint8 AOptions);
  TVClass_TableStructure* LocVar_FindTargetField(const QString& AObjectTypeDescriptor,
                                                 const QString& ATarget,
                                                 TVClass_FieldDef*& AFieldDef,
                                                 QString& AFieldName) const;
  static QString LocVar_TranslateEGISMacros(const QString& AFormula);
  // --- Tree of object-type files (TV_ObjectTypeDefinitions_Tree.cpp)
  // Refills AEntries with the object types of every "LTPDEF.SYS" below
  // ASourceFolder and adds their folders and object types to ATree; the
  // definitions' own content is not used. ASelection: comma-separated
  // descriptors; AOptions: LTPBuildType bits.
  void BuildObjectTypesTV(const QString& ASourceFolder, TVClass_VorlixTree* ATree,
                          TObjectTypeEntries& AEntries, const QString& ASelection,
                          quint8 AOptions) const;

  // --- Dictionaries of the object types
  // Appends; with ALoadTabsDictionaries only the tables of ALoadTabs (all when
  // empty) that are not in ASkipTabs give their dictionaries.
  void BuildDictionaryList(const QString& AObjectTypeDescriptor, bool ALoadTabsDictionaries,
                           const TLTO_TabSet& ALoadTabs, const TLTO_TabSet& ASkipTabs,
                           QStringList& ADictionaries, QStringList* AUGLConfigs,
                           TIntegerList* AUGLLanguages) const;
  void BuildDefinitionDictionaryList(QStringList& ADictionaries, QStringList* AUGLConfigs) const;
  void RemoveNeededDictionariesFromList(QStringList* ADictionaries, QStringList* AUGLConfigs) const;
  bool DICT_IsObjectTypeDictionary(const QString& ADesc) const;
  bool DICT_DictionaryIsEPSG(const QString& ADicDesc) const;
  bool IsUGLDictionary(const QString& ADicDesc) const;
  enum TOTD_Action : quint8 { otd_Add, otd_Delete, otd_Find };
  // Works on the system definitions, whatever definitions it is called on.
  bool DoObjectTypeDictionary(const QString& AObjectTypeDesc, const QString& ADicDesc,
                              TOTD_Action AAction) const;
  enum TDictionaryLoadOption : quint8 {
    dilopt_CheckObjectTypeInstalled,
    dilopt_LoadTabsDictionaries,
    dilopt_IgnoreException,
    dilopt_IgnoreSGNSYM
  };
  using TDictionaryLoadOptions = TVorlixSet<TDictionaryLoadOption>;
  // Loads the dictionaries and the sign and symbol libraries of the object
  // type once per run; the database dictionaries go to ADetectedDatabaseDictionaries.
  void LoadObjectTypeDictionaries(const QString& AObjectTypeDescriptor,
                                  TDictionaryLoadOptions ADictionaryLoadOptions,
                                  const TLTO_TabSet& ALoadTabs, const TLTO_TabSet& ASkipTabs,
                                  QStringList* ADetectedDatabaseDictionaries) const;
  // Appends copies of the registration items of the object type's file dictionaries.
  void GetObjectTypeDictionaries(const QString& AObjectTypeDesc,
                                 TVClass_DictionaryRegistrationItems* ARegItems) const;
  // The fields a layer-query clause may test, and the dictionary of one of them.
  void SetupSVQClauselFieldNames(const QString& ALayerTableDesc, QStringList& List) const;
  TVClass_Dictionary* GetSVQClauselFieldDictionary(const QString& ALayerTableDesc,
                                                   const QString& AFieldName) const;
  // Versioned well tables must not use a dictionary with measurement-point codes;
  // the first finding goes to OnWellVersionFilterError.
  void CheckDictionaries(const QString& ADictionaryDesc) const;

  // --- Input masks and installation copies (folders end with a delimiter)
  bool NeedMask(const QString& AMaskDesc) const;
  void RemoveNeededInputMasksFromList(QStringList& AInputMaskList) const;
  // Binds the mask's edit items to the fields of the table ALinkDescriptor, or
  // for a general-data mask to the general-data fields of that object type.
  void PrepareMaskEditFieldDefInfo(const QString& ALinkDescriptor, TVClass_Mask* AMask) const;
  // For a mask table: each field takes the dictionary input type of its edit
  // item in the first registered mask that has one (when that item validates
  // by dictionary); then every field prepares its validation options.
  void PrepareMaskDictionaryDisplayType(TVClass_TableStructure* ATableStructure) const;
  void BuildObjectTypeMaskList(const QString& AObjectTypeDescriptor, QStringList& AList,
                               const TVClass_InputMaskRegistration* ASourceRegistration,
                               TVClass_InputMaskRegistration* ADestinationRegistration) const;
  void CopyObjectTypeMasks(const QString& ObjectTypeDescriptor,
                           const TVClass_InputMaskRegistration* SourceMaskRegistration,
                           TVClass_InputMaskRegistration* DestinationMaskRegistration,
                           const QString& SourceFolder, const QString& DestinationFolder) const;
  void CopyObjectTypeDictionaries(const QString& AObjectTypeDescriptor,
                                  const TVClass_DictionaryRegistration* ASourceDIC,
                                  TVClass_DictionaryRegistration* ADestinationDIC,
                                  const QString& ASPath, const QString& ADPath) const;
  void CopyObjectTypeSign(const QString& AObjectTypeDescriptor, const QString& ASPath,
                          const QString& ADPath) const;
  void CopyObjectTypeFormulas(const QString& AObjectTypeDescriptor, const QString& ASPath,
                              const QString& ADPath) const;

  // --- IVorlixObjectTypeUnitSystems
  bool HasUnitSystem(const QString& AGUID) const override;
  bool HasUnitSystem(const QStringList& AObjectTypeList, const QString& AGUID) const override;
  void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestinationGUID) override;
  void RemoveUnitSystem(const QString& AGUID) override;

  // --- IVorlixStream
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;

  // --- Overridden operations
  void LoadVorlixClassFromStream(TVorlixStream& S) override;
  void GetJSONExportPropertyNames(QStringList& AList) const override;
  bool CanDeleteCollectionItem(TV_Object* AItem, QString& AMessageText) override;
  void BeforeDeleteCollectionItem(TV_Object* AItem, bool& AItemRemoved) override;
  void AfterDeleteCollectionItem(quint16 /*AItemClassGUID*/) override {}
  void BeforeTVStore() override;
  void AfterTVStore() override;

protected:
  void InitClassProperties() override;
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;
  void AfterInitClass() override;

private:
  // The filtered single lookup over one of the two object-type views.
  TVClass_TableStructure* FindMainStructure(TStructureRange ARange, bool AIgnoreHidden,
                                            qint64 ATableOption) const;
  static TVClass_TableStructure* FindByDescriptor(TStructureRange ARange,
                                                  const QString& AStructureDescriptor);
  void LoadOlderRecords(TVorlixStream& S);
  // The dictionaries, layer-description standards and input masks (of the
  // object type and of its core structures) that an object type uses; appends.
  void CollectObjectTypeLibraryItems(const QString& ADescriptor,
                                     const TVClass_InputMaskRegistration* AInputMaskRegistration,
                                     QStringList& ADictionaries, QStringList& AStandards,
                                     QStringList& AMasks) const;

  std::unique_ptr<TDefinitionsCoreStructures> FDefinitionsCoreStructures;
  std::unique_ptr<TDefinitionsDataStructures> FDefinitionsDataStructures;
  std::unique_ptr<TObjectTypeCoreStructures> FObjectTypeCoreStructures;
  std::unique_ptr<TObjectTypeDataStructures> FObjectTypeDataStructures;
};

// The program's object-type definitions as the start-up installs them (not
// owned); nil while there are none.
TVClass_ObjectTypeDefinitions* SystemObjectTypeDefinitions();
void SetSystemObjectTypeDefinitions(TVClass_ObjectTypeDefinitions* ADefinitions);
