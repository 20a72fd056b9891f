// The measurement configuration of the system or of one database: its
// measurement point types and its tree of measurement data types, with the
// look-ups and bookkeeping across both.
#pragma once

#include "core/TV_OBJ.h"
#include "measure/TV_MeasurementDataType.h"

#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

class TVClass_MeasurementInvTypes;
class TVClass_MeasurementDataTypes;
class TVClass_UserRights;
class TIVO_INV;
class TVClass_CompListGroup;
class TVClass_CompList;
class TVClass_StringList;
class TVClass_MESEditInvTypes;
class TVClass_ObjectTypeDefinitions;
class TVClass_MesProgram;
class TVClass_FieldDef;
class TVClass_FieldDefs;
class TVClass_DictionaryRegistration;
class TVClass_DictionaryRegistrationItem;
class TVClass_MeasurementDataTypeDiffs;
class TVClass_VorlixTree;
class TVClass_VorlixTreeNode;

// One entry of the measurement programs offered for a data type: the three
// fixed choices carry their value (1 all, 2 used, 3 laboratory contract),
// the data type's own programs the program itself.
struct TMesProgramChoice {
  QString Text;
  qint32 Value = 0;
  TVClass_MesProgram* Program = nullptr;
};

class TVClass_MeasurementDescription : public TV_Vorlix,
                                       public IVorlixMeasurementDescription,
                                       public IVorlixStream {
  VORLIX_CLASS(TVClass_MeasurementDescription, TV_Vorlix)
public:
  static inline const QString SystemFileName = QStringLiteral("INVDEF.SYS");
  static inline const QString SieveDataTypeDesc = QStringLiteral("G78");
  static inline const QString SampleImportDataTypeDesc = QStringLiteral("$SI");

  TVClass_MeasurementInvTypes* InvTypes() const;
  TVClass_MeasurementDataTypes* DataTypes() const;

  TMESDescriptionType DescriptionType() const;

  // Asked before the system update overwrites a data type.
  std::function<bool(TVClass_MeasurementDataType* ADestination)> FOnDTImportMessage;

  double LastUserRulerMinDate = -1.0;
  double LastUserRulerMaxDate = -1.0;
  bool LastUserRulerMaxDateSet = false;

  // --- Look-ups (descriptors compare without regard to case)
  TVClass_MeasurementDataType* DATATYPE_ROOT_FindDataType(const QString& ADescriptor) const;
  TVClass_MeasurementDataType* DATATYPE_COMPLEX_FindDataType(const QString& ADescriptor) const;
  void DATATYPE_COMPLEX_GetList(QStringList& AList) const;
  void DATATYPE_COMPLEX_GetList(TV_Vorlix* ACollection) const;

  bool DATATYPE_COMPLEX_HasActiveFormulas(const QString& ADescriptor) const;
  bool DATATYPE_COMPLEX_HasReadOnlyConditions(const QString& ADescriptor) const;
  bool DATATYPE_COMPLEX_HasValidationConditions(const QString& ADescriptor) const;
  QString COMPLEX_GetFieldProperty(const QString& ADataTypeDesc, const QString& AFieldName,
                                   const QString& AProperty) const;
  TVClass_CompListGroup* COMPLIST_FindGroup(const QString& ADataTypeDesc, const QString& AGroupName) const;
  TVClass_CompList* COMPLIST_FindList(const QString& ADataTypeDesc, const QString& AGroupName,
                                      const QString& AListName) const;
  void DATATYPE_COMPLEX_GetMesProgramFields(const QString& ADataTypeDesc, const QString& AProgramName,
                                            QStringList& AList) const;
  void DATATYPE_COMPLEX_GetMesPrograms(const QString& ADataTypeDesc, bool AWithLaboratoryOrder,
                                       QList<TMesProgramChoice>& AList) const;
  // True when every "DatType" condition names an existing data type.
  bool DESCRIPTION_CheckDataTypeConditions(const TVClass_StringList* AConditions) const;

  // --- Counters and ids
  quint32 COMPLEX_PARAMID_GetLast() const;
  // Renumbers every parameter from 50001 on in tree order.
  void COMPLEX_PARAMID_RepairAll();
  void DESCRIPTION_ROOT_ResetRecordCount();
  bool DATATYPE_ROOT_WithoutRecordCount() const;
  void GUI_FullTimeRulerReset(TVClass_MeasurementDataType* ADataType);

  // --- Investigation types and data types
  bool INVTYPES_HasDataType(const QString& ADescriptor) const;
  void INVTYPES_AddPossibleDataTypes(const QString& AInvTypeDesc, QStringList& AList) const;
  // The root data types that every entry's investigation type lists (all without entries).
  void INVTYPES_AddPossibleDataTypes(const TVClass_MESEditInvTypes* AEditInvTypes, QStringList& AList) const;
  void INVTYPES_RemoveUselessDataTypes();
  void INVTYPES_ChangesToTableStructures(const QString& AOldDescriptor,
                                         const QString& ANewDescriptor);
  void DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(const TVClass_MeasurementDataType* ADataType);
  void DATATYPE_COMPLEX_AddInvType(const TVClass_MeasurementDataType* ADataType,
                                   const QString& AInvTypeDesc);
  void DATATYPE_COMPLEX_DeleteInvType(const TVClass_MeasurementDataType* ADataType,
                                      const QString& AInvTypeDesc);
  // Nil definitions: the program's. -1 when no investigation type lists the data type.
  qint32 DATATYPE_COMPLEX_Language(const QString& ADataTypeDesc,
                                   const TVClass_ObjectTypeDefinitions* ADefinitions) const;
  qint32 DATATYPE_COMPLEX_ResourceLanguage(const QString& ADataTypeDesc,
                                           const TVClass_ObjectTypeDefinitions* ADefinitions) const;

  // --- Object types of the schema
  void INVTYPES_AddObjectsInvTypes(const TVClass_ObjectTypeDefinitions* ADefinitions);
  void INVTYPES_AddPossibleTables(const TVClass_ObjectTypeDefinitions* ADefinitions,
                                  const QString& AInvTypeDesc, QStringList& AList) const;
  void DATATYPE_COMPLEX_ObjectTypesDataTypes(const TVClass_ObjectTypeDefinitions* ADefinitions,
                                             const QStringList& AObjectTypes, QStringList& AList) const;
  void DATATYPE_ROOT_ObjectTypesDataTypes(const TVClass_ObjectTypeDefinitions* ADefinitions,
                                          const QStringList& AObjectTypes, QStringList& AList) const;
  qint32 DATATYPE_ROOT_ObjectTypesDataTypesCount(const TVClass_ObjectTypeDefinitions* ADefinitions,
                                                 const QString& AObjectType) const;
  // The system's root data types of the object type that a new object gets
  // (auto-create or a standard program) and that this description lacks.
  void DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(const QString& AObjectType, TVorlixStringObjects& AList) const;
  qint32 DATATYPE_ROOT_ObjectTypeAutoCreateDataTypesCount(const QString& AObjectType) const;

  // --- Units, formulas and dictionaries (every root with its subtree)
  void DATATYPE_COMPLEX_ConvertDynamicUnitToUCSSystem();
  void DATATYPE_COMPLEX_DetectUnknownUnitSymbols(QStringList& AProtocol) const;
  void CALCFORMULAS_COMPLEX_GetRequiredFileNamesInstall(QStringList& AFileNames) const;
  void DESCRIPTION_COMPLEX_ResetValueCount();
  void FIXInvalidFieldDefGroup();
  void DICT_COMPLEX_GetList(QStringList& AList) const;
  bool DICT_COMPLEX_NeedDictionary(const QString& ADictionary) const;
  void DICT_ChangeDictionaryItemDescriptor(const QString& AOld, const QString& ANew);
  void DICT_COMPLEX_ListOfDatTypesUseDictionary(const QString& ADictionary, TVorlixStringObjects& AList) const;
  // The object types (program's definitions) and, unless left out, the data
  // types that use the item's dictionary, as root nodes of ATree.
  void DICT_DictionaryUsageTree(const TVClass_DictionaryRegistrationItem* AItem, TVClass_VorlixTree* ATree,
                                bool AWithoutDataTypes) const;
  bool DICT_DictionaryUsed(const TVClass_DictionaryRegistrationItem* AItem, bool AWithoutDataTypes) const;
  // The registration's question whether a dictionary is in use.
  bool GLOBAL_Event_DictionaryUsed(TVClass_DictionaryRegistrationItem* AItem) const;

  // --- Joins, lists and parameter trees
  void COMPLEX_ResetSelection();
  // Selects each named data type and every data type above it.
  void COMPLEX_SelectPaths(const QStringList& ADescriptors);
  // Appends the selected data types in tree order that the list lacks.
  void COMPLEX_GetSelected(QStringList& ADescriptors) const;
  void COMPLEX_CreateComplexList(QStringList& ADescriptors);
  // Fills the joined row of every selected root (fields prefixed "DESC:")
  // and appends the selected roots' descriptors to ARootDescriptors.
  void COMPLEX_PrepareJoin(const QStringList& ADescriptors, QStringList& ARootDescriptors);
  // Sorted names with descriptor of the data types the investigation types
  // list (an empty descriptor: all). Option bit 0: at any depth; bit 1:
  // each text prefixed with the image 111 and a tab.
  void GUI_BuildDataTypesList(const QStringList& AInvTypes, TVorlixStringObjects& AList,
                              quint32 AOptions) const;
  void GUI_BuildDataTypesList(const QString& AInvType, TVorlixStringObjects& AList, quint32 AOptions) const;
  void GUI_COMPLEX_BuildParameters(TVClass_VorlixTree* ATree, TVClass_VorlixTreeNode* AParentNode,
                                   const QString& AInvType, const QString& APrefix,
                                   TLTO_BuildFieldListOptions AOptions);
  void GUI_BuildSelectorParameters(TVClass_VorlixTree* ATree, TVClass_VorlixTreeNode* AParentNode,
                                   const QString& ASelection);
  bool BuildParameterTree(TV_Vorlix* AObject, qint32 APropertyID, TVClass_VorlixTree* ATree,
                          QString& AHint) override;
  void BuildFormulaParameters(const TVClass_MeasurementDataType* ADataType, TVClass_VorlixTree* ATree,
                              TVClass_VorlixTreeNode* AParentNode);
  // A data-sequence reference ("-:  W01:name", "-;  W01$FIELD", ...): the
  // data type, with AFieldName set to "W01:FIELD"; nil when it names nothing.
  TVClass_MeasurementDataType* COMPLEX_HasSndMesParam(const QString& AReference, QString& AFieldName) const;
  // A graphic reference: descriptor, one separator, field name.
  TVClass_FieldDef* COMPLEX_FindGraphicParam(const QString& AReference) const;
  QString COMPLEX_GetUIGraphicParamName(const QString& AReference) const;

  // --- Transfers between descriptions ("this" is the destination)
  // Merges ASource into this (system) description: data types, parameter
  // views, dictionaries, fill-sign and symbol libraries and formula files.
  // Raises 8773/8772 before any change when root and sub data types swap.
  void DESCRIPTION_SYSTEM_Update(const TVClass_MeasurementDescription* ASource,
                                 const TVClass_DictionaryRegistration* ASourceDictionaries,
                                 TVClass_DictionaryRegistration* ADestinationDictionaries,
                                 const QString& ASourceFolder, const QString& ADestinationFolder,
                                 bool AWithMessage);
  // Adds what ADestination lacks; nothing is removed or changed.
  void DESCRIPTION_COMPLEX_UpdateDataType(const TVClass_MeasurementDescription* ASource,
                                          const TVClass_MeasurementDataType* ASourceType,
                                          TVClass_MeasurementDataType* ADestination);
  void DATATYPE_COMPLEX_ExtendDataType(const TVClass_MeasurementDataType* ASource,
                                       TVClass_MeasurementDataType* ADestination,
                                       const TVClass_FieldDefs* ASelectedFields, TVClass_FieldDefs* AAddedFields);
  TVClass_MeasurementDataType* DATATYPE_COMPLEX_AddDataType(TVClass_MeasurementDataTypes* ADestination,
                                                            const TVClass_MeasurementDescription* ASource,
                                                            const TVClass_MeasurementDataType* ASourceType,
                                                            const QStringList* ASelectedFields);
  TVClass_MeasurementDataType* DATATYPE_COMPLEX_AddDataType(const TVClass_MeasurementDescription* ASource,
                                                            const TVClass_MeasurementDataType* ASourceType,
                                                            const QStringList* ASelectedFields);
  void DATATYPE_COMPLEX_UpdateInvTypes(const TVClass_MeasurementDescription* ASource,
                                       const TVClass_MeasurementDataType* ADataType);
  // Saved into the configuration's system folder; undone when saving fails.
  void DATATYPE_COMPLEX_AddToSystemConfiguration(const TVClass_MeasurementDescription* ASource,
                                                 const TVClass_MeasurementDataType* ASourceType);
  void DATATYPE_COMPLEX_DeleteDataType(const QString& ADescriptor);
  // Deletes from the system description; with dictionaries, those nothing
  // needs any more leave the registration and the system folder.
  void DATATYPE_COMPLEX_DeleteDataTypes(const QStringList& ADescriptors, bool AWithDictionaries);
  // Removes the dictionaries of the list that no object type and no system
  // data type needs (registration item and ".VSD" file); their number.
  qint32 DICT_COMPLEX_RemoveUnusedDictionaries(const QString& AFolder, QStringList& ADictionaries);
  // The source's investigation type and the root data types it lists that this description lacks.
  void API_AddMeasurementDescription(const QString& AInvTypeDesc, const TVClass_MeasurementDescription* ASource);
  // A database description takes texts, options, code-scan and parameter views from the system's.
  void DESCRIPTION_AddSystemDataTypeParameters(const TVClass_ObjectTypeDefinitions* ADefinitions);
  void CalculateDataTypeDiffs(const TVClass_MeasurementDescription* ASource, const QStringList& ADescriptors,
                              TVClass_MeasurementDataTypeDiffs* ADiffs) const;

  // --- Checks
  // Raises when point types or data types repeat a descriptor.
  void DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs() const;

  // --- SQL clauses
  static QString SQL_GetClauselSMPIDList(const QList<qint32>& AIDs);
  static QString SQL_GetClauselINVIDList(const QStringList& AIDs);

  // --- User rights
  void USERRIGHTS_SetDataTypeOptions(const TVClass_UserRights* ARights);

  // --- IVorlixMeasurementDescription
  TMESDescriptionType GetMeasurementDescriptionType() const override { return DescriptionType(); }
  QString FindFirstInvTypeDescriptor(const QString& ADataTypeDesc) const override;
  void GetInvTypesOfDataType(const QString& ADataTypeDesc, QStringList& AList) const override;
  qint32 DATATYPE_COMPLEX_ResourceLanguage(const QString& ADataTypeDesc) const override;
  TVClass_MeasurementDataType* FindDataTypeAnyDepth(const QString& ADescriptor) const override {
    return DATATYPE_COMPLEX_FindDataType(ADescriptor);
  }
  bool HasInvTypeListing(const QString& ADataTypeDesc) const override {
    return INVTYPES_HasDataType(ADataTypeDesc);
  }
  void AddSubDataTypesToInvTypes(const TVClass_MeasurementDataType* ADataType) override {
    DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(ADataType);
  }
  void RemoveUselessDataTypesFromInvTypes() override { INVTYPES_RemoveUselessDataTypes(); }

  // --- Files
  // AFolder ends with a path delimiter. The built-in data types are never
  // written and are back in memory afterwards, also when the write fails.
  void DESCRIPTION_SaveToFolder(const QString& AFolder);
  // An empty AFileName reads "INVDEF.SYS".
  void DESCRIPTION_LoadFromFolder(const QString& AFolder, const QString& AFileName);
  void LoadVorlixClassFromStream(TVorlixStream& S) override;
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
  // Major version of the file read last; below 2 for the older layout.
  quint8 LoadedStreamVersion() const { return FLoadedStreamVersion; }

  void DESCRIPTION_AddSystemDataTypes();
  void DESCRIPTION_DeleteSystemDataTypes();
  void DATATYPE_AddEmptyDataTypeSampleImport(const QString& AInvTypeDesc);

  QString GetUserClassName() const override;
  // The data types appear in the tree only while comparison data is shown.
  void TreeViewUI_CreateChildNodes() override;

private:
  void ConvertOlderLayout(const TIVO_INV& AOlder);
  // "DTOPTION.VDO" of the older layout: formulas, rules and programs of the first set.
  void TakeOverOlderDataTypeOptions(const QString& AFileName);
  // Frees a root data type and removes its subtree from the investigation types.
  void DeleteRootDataType(TVClass_MeasurementDataType* ADataType);

  quint8 FLoadedStreamVersion = 2;
};

// The program-wide system description; nil until the start-up installs one.
// Installing it also installs the system data-type look-up of the data types.
TVClass_MeasurementDescription* SystemMeasurementDescription();
void SetSystemMeasurementDescription(TVClass_MeasurementDescription* ADescription);
