// Data-type groups (the sub data types of a data type, which make the
// data-type tree), the differences found when a data type is compared with
// its source, and the load options of a data type's records.
#pragma once

#include "core/TV_OBJ.h"
#include "measure/TV_MeasurementDataTypes.h"

#include <QString>

class TVClass_MeasurementDataTypeGroup : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MeasurementDataTypeGroup, TV_Vorlix)
public:
  QString GUID() const { return GetPVString(1); }
  void SetGUID(const QString& AValue) { SetPVString(1, AValue); }
  QString Name() const { return GetPVString(2); }
  void SetName(const QString& AValue) { SetPVString(2, AValue); }
  TVClass_MeasurementDataTypes* MeasurementDataTypes() const {
    return GetChild<TVClass_MeasurementDataTypes>(4);
  }

  QString GetUserClassName() const override { return TextOrResText(Name(), 8317); }
  void SetUserClassName(const QString& AValue) override { SetName(AValue); }
  TV_Vorlix* NamedCollectionItems() const override { return MeasurementDataTypes(); }
  qint32 GetImageIndex() const override { return 404; }
  qint32 GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const override { return 8892; }
  void GetJSONExportPropertyNames(QStringList& AList) const override;
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;
  void TreeViewUI_CreateChildNodes() override;

protected:
  void InitClassProperties() override;
};

class TVClass_MeasurementDataTypeGroups : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MeasurementDataTypeGroups, TV_Vorlix)
public:
  TVClass_MeasurementDataTypeGroup* Group(qint32 AIndex) const {
    return static_cast<TVClass_MeasurementDataTypeGroup*>(CollectionItemClass(AIndex));
  }
  TVClass_MeasurementDataTypeGroup* AddGroup(const QString& AName);

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 403; }
  qint32 GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const override { return 8892; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;

protected:
  void InitClassProperties() override;
};

enum TMeasurementDataTypeDiffType : quint8 {
  measdtdt_DataTypeMissing = 0,
  measdtdt_ParameterMissing = 1,
  measdtdt_ParameterUnitDiff = 2,
  measdtdt_ParameterLongNameDiff = 3,
};

class TVClass_MeasurementDataTypeDiff : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MeasurementDataTypeDiff, TV_Vorlix)
public:
  TMeasurementDataTypeDiffType DataTypeDiffType() const {
    return static_cast<TMeasurementDataTypeDiffType>(GetPropertyValueEnum(1).toInt());
  }
  void SetDataTypeDiffType(TMeasurementDataTypeDiffType AValue) {
    SetPropertyValueEnum(1, QVariant::fromValue(static_cast<quint8>(AValue)));
  }
  QString DataTypeName() const { return GetPVString(2); }
  void SetDataTypeName(const QString& AValue) { SetPVString(2, AValue); }
  QString SourceParameterName() const { return GetPVString(3); }
  void SetSourceParameterName(const QString& AValue) { SetPVString(3, AValue); }
  QString DiffDescription() const { return GetPVString(4); }
  void SetDiffDescription(const QString& AValue) { SetPVString(4, AValue); }
  QVariant GetSortValue() const override { return SourceParameterName(); }
};

class TVClass_MeasurementDataTypeDiffs : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MeasurementDataTypeDiffs, TV_Vorlix)
public:
  TVClass_MeasurementDataTypeDiff* Diff(qint32 AIndex) const {
    return static_cast<TVClass_MeasurementDataTypeDiff*>(CollectionItemClass(AIndex));
  }

protected:
  void InitClassProperties() override;
};

class TVClass_MeasurementDataTypeLoadOptions : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MeasurementDataTypeLoadOptions, TV_Vorlix)
public:
  bool UseTimeLineRuler() const { return GetPVBoolean(1); }
  void SetUseTimeLineRuler(bool AValue) { SetPVBoolean(1, AValue); }
  // The number of records the loader of measurement data loads at first.
  qint16 InitiallyRecordCount() const { return GetPVInt16(2); }
  void SetInitiallyRecordCount(qint16 AValue) { SetPVInt16(2, AValue); }
  // The loader builds the data type's measurement frequency.
  bool BuildMesFrequency() const { return GetPVBoolean(3); }
  void SetBuildMesFrequency(bool AValue) { SetPVBoolean(3, AValue); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 107; }
  qint32 GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const override { return 10826; }
};
