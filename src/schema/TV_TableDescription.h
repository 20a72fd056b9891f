// The description of one table of an object type or of the system: its
// descriptor, display names, table type, option bits, text language,
// investigation type and extension options. Every table structure owns one as
// its first child; the fields are the structure's second child.
#pragma once

#include "core/TV_OBJ.h"
#include "schema/TV_SchemaTypes.h"

#include <QString>

class TVClass_LocalizeStrings;

// Which geometry kinds the map geometries of a table may take.
class TVClass_TableExtOption_Geometry : public TV_Vorlix {
  VORLIX_CLASS(TVClass_TableExtOption_Geometry, TV_Vorlix)
public:
  bool SupportsPoint() const { return GetPVBoolean(1); }
  void SetSupportsPoint(bool AValue) { SetPVBoolean(1, AValue); }
  bool SupportsLine() const { return GetPVBoolean(2); }
  void SetSupportsLine(bool AValue) { SetPVBoolean(2, AValue); }
  bool SupportsMultiPoint() const { return GetPVBoolean(3); }
  void SetSupportsMultiPoint(bool AValue) { SetPVBoolean(3, AValue); }
  bool SupportsPolygon() const { return GetPVBoolean(4); }
  void SetSupportsPolygon(bool AValue) { SetPVBoolean(4, AValue); }
  void GetJSONExportPropertyNames(QStringList& AList) const override;
  void GetPublicProperties(TVorlixPublicProperties& AList) const override;
};

// The project options of a main table.
class TVClass_TableExtOption_MainTab : public TV_Vorlix {
  VORLIX_CLASS(TVClass_TableExtOption_MainTab, TV_Vorlix)
public:
  bool ShowProjectsInUniqueLocationIDDatabases() const { return GetPVBoolean(1); }
  void SetShowProjectsInUniqueLocationIDDatabases(bool AValue) { SetPVBoolean(1, AValue); }
  QString ProjectNameField() const { return GetPVString(2); }
  void SetProjectNameField(const QString& AValue) { SetPVString(2, AValue); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 99; }
};

class TVClass_TableExtOptions : public TV_Vorlix {
  VORLIX_CLASS(TVClass_TableExtOptions, TV_Vorlix)
public:
  TVClass_TableExtOption_Geometry* GetTableExtOption_Geometry() const {
    return GetChild<TVClass_TableExtOption_Geometry>(1);
  }
  TVClass_TableExtOption_MainTab* GetTableExtOption_MainTab() const {
    return GetChild<TVClass_TableExtOption_MainTab>(2);
  }
  TSupportedGeometries GetSupportedGeometries() const;
  void GetJSONExportPropertyNames(QStringList& AList) const override;
  void GetPublicProperties(TVorlixPublicProperties& AList) const override;
};

class TVClass_TableDescription : public TV_Vorlix {
  VORLIX_CLASS(TVClass_TableDescription, TV_Vorlix)
public:
  // Option bits of Tab_Opt.
  enum TTableOption : qint32 {
    to_IsMainTab = 0,
    to_IsSEP1Compatible = 1,
    to_NullBasedLayers = 2,
    to_CanPrintDIN4022 = 3,
    to_WriteLocked = 4,
    to_UnVisible = 5,
    to_NoDeleteRecord = 6,
    to_NoInsertRecord = 7,
    to_LayerHasComponents = 8,
    to_HasHistory = 9,
    to_IsClassData = 10,
    to_IsCalculated = 11,
    to_AllowNegativeLayerDepth = 12,
    to_CalcLayerFromDepth = 13,
  };

  // --- Stored properties
  QString Tab_Desc() const { return GetPVString(1); }
  void SetTab_Desc(const QString& AValue) { SetPVString(1, AValue); }
  QString Tab_Name() const { return GetPVString(2); }
  void SetTab_Name(const QString& AValue) { SetPVString(2, AValue); }
  quint32 Tab_Opt() const { return GetPVWord32(3); }
  void SetTab_Opt(quint32 AValue) { SetPVWord32(3, AValue); }
  quint16 Tab_Type() const { return GetPVWord16(4); }
  void SetTab_Type(quint16 AValue) { SetPVWord16(4, AValue); }
  quint16 Tab_Language() const { return GetPVWord16(5); }
  void SetTab_Language(quint16 AValue) { SetPVWord16(5, AValue); }
  QString Tab_InvestigationType() const { return GetPVString(6); }
  void SetTab_InvestigationType(const QString& AValue) { SetPVString(6, AValue); }
  TVClass_LocalizeStrings* GetDisplayName_LocalizeStrings() const;
  TVClass_TableExtOptions* GetTab_ExtOptions() const {
    return GetChild<TVClass_TableExtOptions>(8);
  }

  // --- Run-time member
  bool AllwaysShowContentDecimals = false;

  // --- Option bits; three are stored inverted
  bool GetOption(TTableOption AOption) const { return GetItemOption(3, AOption); }
  void SetOption(TTableOption AOption, bool AValue) { SetItemOption(3, AOption, AValue); }
  bool GetIsMainTab() const { return GetOption(to_IsMainTab); }
  bool GetIsSEP1Compatible() const { return GetOption(to_IsSEP1Compatible); }
  void SetIsSEP1Compatible(bool AValue) { SetOption(to_IsSEP1Compatible, AValue); }
  bool GetNullBasedLayers() const { return GetOption(to_NullBasedLayers); }
  bool GetCanPrintDIN() const { return GetOption(to_CanPrintDIN4022); }
  bool GetAllowEdit() const { return !GetOption(to_WriteLocked); }
  bool GetUnVisible() const { return GetOption(to_UnVisible); }
  bool GetAllowDeleteRecord() const { return !GetOption(to_NoDeleteRecord); }
  void SetAllowDeleteRecord(bool AValue) { SetOption(to_NoDeleteRecord, !AValue); }
  bool GetAllowInsertRecord() const { return !GetOption(to_NoInsertRecord); }
  void SetAllowInsertRecord(bool AValue) { SetOption(to_NoInsertRecord, !AValue); }
  bool GetLayerHasComponents() const { return GetOption(to_LayerHasComponents); }
  bool GetHasHistory() const { return GetOption(to_HasHistory); }
  bool GetIsClassData() const { return GetOption(to_IsClassData); }
  bool GetHasClassData() const { return GetIsClassData(); }
  bool GetIsCalculated() const { return GetOption(to_IsCalculated); }
  bool GetAllowNegativeLayerDepth() const { return GetOption(to_AllowNegativeLayerDepth); }
  bool GetCalcLayerFromDepth() const { return GetOption(to_CalcLayerFromDepth); }

  // --- Derived tests
  bool IsEGISGeometryData() const { return Tab_Type() == 34; }
  bool IsObjectGroundDescription() const { return Tab_Type() == 2 && GetIsClassData(); }
  bool IsLayerDataTable() const { return Tab_Type() == 2 || Tab_Type() == 19; }
  bool IsLayerDataTableWithComponents() const {
    return IsLayerDataTable() && GetLayerHasComponents();
  }
  bool CalculateLayerFromDepth() const {
    return IsLayerDataTableWithComponents() && GetCalcLayerFromDepth();
  }
  bool CanHaveUnits() const;

  // --- Names and texts
  QString GetDisplayNameCLDefault() const;
  QString GetDisplayNameIPLocalized() const;
  QString DisplayNameDesc() const;
  QString GetInvTypeDesc() const;
  qint32 GetInvTypeRegType() const;
  void CorrectInvType();
  static QString GetTabTypeAsString(quint16 ATabType);
  TSupportedGeometries GetSupportedGeometries() const;
  // Another structure of the same list uses this descriptor.
  bool DescriptorDuplicate() const;

  void GetJSONExportPropertyNames(QStringList& AList) const override;
  void GetPublicProperties(TVorlixPublicProperties& AList) const override;
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;

protected:
  void CreateRuntimeFields() override;
  void AfterInitClass() override;
  void AssignRuntime(const TV_Vorlix* ASource) override;
};
