// Parameter groups of a measurement data type: named groups (main ions,
// trace elements, field parameters) each holding its parameters as field
// definitions, and the operations over all parameters of all groups.
#pragma once

#include "core/TV_OBJ.h"
#include "schema/TV_SchemaTypes.h"

#include <QString>
#include <QStringList>

class TVClass_FieldDef;
class TVClass_FieldDefs;
class TVClass_LocalizeStrings;
class TVClass_VorlixTree;
class TVClass_VorlixTreeNode;

class TVClass_MeasurementParameterGroup : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MeasurementParameterGroup, TV_Vorlix)
public:
  QString Descriptor() const { return GetPVString(1); }
  void SetDescriptor(const QString& AValue) { SetPVString(1, AValue); }
  QString PlainDisplayName() const { return GetPVString(2); }
  void SetPlainDisplayName(const QString& AValue) { SetPVString(2, AValue); }
  quint32 MeasurementGroupOptions() const { return GetPVWord32(3); }
  void SetMeasurementGroupOptions(quint32 AValue) { SetPVWord32(3, AValue); }
  TVClass_FieldDefs* ParamDefs() const;
  TVClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
  bool IsVisible() const { return GetItemOption(3, 0); }
  void SetIsVisible(bool AValue) { SetItemOption(3, 0, AValue); }

  QString GetDisplayNameCLDefault() const;
  QString DisplayNameCLDefault() const { return GetDisplayNameCLDefault(); }
  QString GetDisplayNameIPLocalized() const;

  // The group's part of a parameter-selection tree for the data type ADataTypeDesc.
  void BuildParameters(TVClass_VorlixTree* ATree, TVClass_VorlixTreeNode* AParentNode,
                       const QString& ADataTypeDesc, const QString& APrefix,
                       TLTO_BuildFieldListOptions AOptions);

  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 381; }
  QString GetKeyText() const override { return Descriptor(); }
  bool CollectionCompareItemID(QString& AID) const override;
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;
  void TreeViewUI_CreateChildNodes() override;

protected:
  void AfterInitClass() override;
};

class TVClass_MeasurementParameterGroups : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MeasurementParameterGroups, TV_Vorlix)
public:
  TVClass_MeasurementParameterGroup* Group(qint32 AIndex) const {
    return static_cast<TVClass_MeasurementParameterGroup*>(CollectionItemClass(AIndex));
  }
  TVClass_MeasurementParameterGroup* AddGroup(const QString& ADescriptor, const QString& AName);
  bool IsInDataBase() const;

  quint32 PARAMID_GetHighest() const;
  void PARAMID_Actualize(quint32 ALastParamID);
  void PARAMID_ClearAll();
  TVClass_FieldDef* MESPARAM_FindFieldDefByParamID(quint32 AID) const;
  void MESPARAM_GetParameters(TVClass_FieldDefs* AFieldDefs) const;
  void MESPARAM_ResetValueCount();
  bool MESPARAM_WithoutValueCount(const QStringList* AOptionalParams = nullptr) const;
  void MESPARAM_SetStateIndexes(qint32 AValue);
  qint32 MESPARAM_CountStateIndexes(qint32 AValue) const;
  void MESPARAM_GetByProperty(QStringList& AList, const QString& AProperty) const;
  void MESPARAM_ReduceOnFieldList(const QStringList& AFieldNames);
  void MESPARAM_ReduceOnProperty(const QString& AProperty);
  void MESPARAM_ReduceOnFieldDefs(const TVClass_FieldDefs* AFieldDefs);
  bool MESPARAM_HasTimeStampParameter() const;
  void MESPARAM_ChangeDictionaryItemDescriptor(const QString& AOld, const QString& ANew);
  void MESPARAM_DeleteParamByFieldName(const QString& AFieldName);
  void DICT_GetList(QStringList& AList) const;
  void GROUPS_RemoveEmptyGroups();
  TVClass_MeasurementParameterGroup* GROUPS_FindGroup(const QString& ADescriptor) const;
  TVClass_MeasurementParameterGroup* GROUPS_FindGroupByFieldName(const QString& AFieldName) const;
  bool FRAME_CanEdit() const;
  void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestinationGUID);
  bool HasUnitSystem(const QString& AGUID) const;
  void RemoveUnitSystem(const QString& AGUID);
  void ConvertDynamicUnitToUCSSystem();
  qint32 DetectUnknownUnitSymbols(QStringList& AProtocol) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 132; }
  qint32 GetHelpClassID(TV_Vorlix* AReferenzType) const override;
  TV_VorlixClass GetFrameClass(TV_Vorlix* AReferenzType) const override;
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;
  void TreeViewUI_CreateChildNodes() override;

protected:
  void InitClassProperties() override;

private:
  // Removes the parameters AKeep refuses and frees groups left empty.
  template <class TKeep> void ReduceParameters(TKeep AKeep);
};

// The frame marker of the parameter groups of a database's data type.
class TVFrame_MeasurementParameterGroupsDB : public TV_Vorlix {
  VORLIX_CLASS(TVFrame_MeasurementParameterGroupsDB, TV_Vorlix)
};
