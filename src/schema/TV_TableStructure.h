// The table structure: the complete schema of one table (description, field
// list, plausibility checks, formulas, field dependencies and code-scan
// settings) and the answers that depend on its table type: depth fields, read
// order, SEP layout, fitting input masks, names and images. Its services
// format values, build the record commands and prepare validation.
#pragma once

#include "core/TV_OBJ.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_SchemaServices.h"
#include "schema/TV_SchemaTypes.h"
#include "schema/TV_TableDescription.h"

#include <memory>
#include <QString>

class TVClass_FieldDependencyDefs;
class TVClass_CodeScanConfig;
class TVClass_InputMasksRef;
class TVDO_DF_ExecuteCommand;
class TTV_ValidInfo;

class IVorlixTableStructure {
public:
  virtual ~IVorlixTableStructure() = default;
  virtual bool DescriptorDuplicate() const = 0;
};

class TVClass_TableStructure : public TV_Vorlix, public IVorlixTableStructure {
  VORLIX_CLASS(TVClass_TableStructure, TV_Vorlix)
public:
  ~TVClass_TableStructure() override;

  // --- Children
  TVClass_TableDescription* GetDescription() const {
    return GetChild<TVClass_TableDescription>(1);
  }
  TVClass_FieldDefs* GetFieldDefs() const { return GetChild<TVClass_FieldDefs>(2); }
  // Nil until the records subsystem binds the list classes.
  TV_Vorlix* GetPlausibilities() const { return AsVorlix(GetObject(3)); }
  TV_Vorlix* GetCalcFormulas() const { return AsVorlix(GetObject(4)); }
  TVClass_FieldDependencyDefs* GetFieldDependencyDefs() const;
  TVClass_CodeScanConfig* GetCodeScanConfig() const;
  QString GetStructureDescriptor() const;
  QString StructureDescriptor() const { return GetStructureDescriptor(); }

  // --- Run-time members
  bool StructurePhysicalChecked = false;
  qint32 PhysicalIndexFieldPRJ_ID = -1;
  std::unique_ptr<TVClass_FieldDefs> DefaultTableFieldDefs;
  std::unique_ptr<TVClass_FieldDefs> HistoryTableFieldDefs;
  std::unique_ptr<TVClass_FieldDefs> ClassTableFieldDefs;
  TV_Vorlix* LocVarFormulas() const { return FLocVarFormulas.get(); }
  // Creates the empty list when absent; nil while the formula list class is not bound.
  TV_Vorlix* LocVarFormulasNeeded();
  TVClass_InputMasksRef* InputMasksRef() const { return FInputMasksRef.get(); }

  bool DescriptorDuplicate() const override;

  // --- Depth and layer fields by table type
  qint32 GetDepthFromFldNr() const;
  qint32 GetDepthToFldNr() const;
  TVClass_FieldDef* GetDepthToFld() const;
  TVClass_FieldDef* GetWidthFld() const;
  qint32 GetDepthLayerIDFld() const;
  qint32 GetDepthLayerCntFld() const;
  qint32 GetPlotLayerFld() const;
  QString GetDatabaseReadSortFieldName() const;

  // --- SEP layout of layer tables
  bool IsSEPDIN4022Report() const;
  qint32 GetSEPDefWB(qint32 AFieldIndex) const;
  bool IsSEPCompatible(qint32 AFieldIndex) const;
  void SetSEPDIN4022Report();

  // --- Rules by table type and fields
  bool HasTableOption(qint32 ABit) const;
  bool IsMainGeneralDataTable() const;
  bool HasDEFTable() const;
  bool IsGeometryPanelViable() const;
  qint32 GenerateDescriptionGetInfo(QString& AName) const;
  qint32 ShouldCreateINVID() const;
  bool HasCodeScanSupport() const;
  bool FieldDef_HasFormula(const QString& AName) const;
  TVClass_Dictionary* GetFieldDictionary(qint32 AIndex) const;
  TVClass_Dictionary* GetFieldDictionary(const QString& AName) const;
  bool HasDictionarySEP3() const;
  void SaveFieldPrjIDIndex();
  void RestoreFieldPrjIDIndex();
  qint32 FieldRECIDPhysicalIndex() const;
  void UnitSystemChanged();
  void UNITSYSTEM_PrepareGraphicStructure(const QString& AUnitSystem);
  void SNDDATA_SetUnit(const QString& ASymbol);
  bool CanUseMask(TVorlixMaskType AMaskType) const;

  // --- Services: value formatting, record commands, validation
  QString FormatFieldData(const QString& AFieldName, const QString& AValue, const QString& AFormat,
                          qint32 ALanguage, double AReferenceValue, TSVO_TransOpts AOptions) const;
  // UPDATE of the fields 2 to the last used one; the caller's where clause
  // finds the object's records, the record id is bound to ":P1".
  std::unique_ptr<TVDO_DF_ExecuteCommand> LOCATION_CreateUpdateCmd(const QString& ATableName,
                                                                   const QString& AWhere,
                                                                   qint32 ALastField) const;
  // INSERT with the object id as a number and every other value bound; with
  // one table set the project id is bound too, as a fixed value of the command.
  std::unique_ptr<TVDO_DF_ExecuteCommand> LOCATION_CreateInsertCmd(const QString& ATableName,
                                                                   const QString& AProjectID,
                                                                   bool AOneTableSet,
                                                                   qint32 AObjectID,
                                                                   qint32 ALastField) const;
  void PrepareValidationOptions();
  void PrepareFieldValidationOptions(TVClass_FieldDef* AField);
  void PrepareValidationInfo(qint32 AFieldIndex, TTV_ValidInfo& AValidInfo) const;
  void PrepareMesValueExtensionItems(TMesValueExtensionItems& AItems) const;
  qint32 CalcBreakProz(qint32 ASignUse) const;

  // --- Overridden operations
  QString GetUserClassName() const override;
  QVariant GetSortValue() const override;
  qint32 GetImageIndex() const override;
  qint32 GetLanguageID() const override;
  QString GetKeyText() const override { return GetStructureDescriptor(); }
  bool CollectionCompareItemID(QString& AID) const override;
  void GetJSONExportPropertyNames(QStringList& AList) const override;
  void GetPublicProperties(TVorlixPublicProperties& AList) const override;
  void TreeViewUI_CreateChildNodes() override;
  TV_VorlixClass GetFrameClass(TV_Vorlix* AReferenzType) const override;
  // What the database registered of the table: the checked flag, the PRJ_ID
  // index and the default, history and class-data field lists.
  void TakePhysicalRuntimeLists(const TVClass_TableStructure& ASource);

protected:
  void InitClassProperties() override;
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;
  void AssignRuntime(const TV_Vorlix* ASource) override;

private:
  quint16 TabType() const;
  bool HasComponents() const;
  qint32 FieldIndex(const char16_t* AName) const;

  std::unique_ptr<TV_Vorlix> FLocVarFormulas;
  std::unique_ptr<TVClass_InputMasksRef> FInputMasksRef;
};

// The marker classes whose frames edit a structure's units and a structure list.
class TVFrame_TableStructureUnits : public TV_Vorlix {
  VORLIX_CLASS(TVFrame_TableStructureUnits, TV_Vorlix)
};
