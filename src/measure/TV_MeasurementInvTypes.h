// Measurement point types (the investigation types of investigation ids):
// which data types can be recorded at a kind of place and in which register
// table its points live.
#pragma once

#include "core/TV_OBJ.h"
#include "measure/TV_MesPointRegType.h"

#include <QString>
#include <QStringList>

class TVClass_StringList;
class TVClass_LocalizeStrings;
class TVClass_MeasurementDescription;


class TVClass_MeasurementInvType : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MeasurementInvType, TV_Vorlix)
public:
  QString Descriptor() const { return GetPVString(1); }
  void SetDescriptor(const QString& AValue) { SetPVString(1, AValue); }
  QString PlainDisplayName() const { return GetPVString(2); }
  void SetPlainDisplayName(const QString& AValue) { SetPVString(2, AValue); }
  quint32 Options() const { return GetPVWord32(3); }
  void SetOptions(quint32 AValue) { SetPVWord32(3, AValue); }
  TVClass_StringList* DataTypes() const;
  TVClass_LocalizeStrings* DisplayName_LocalizeStrings() const;

  TMesPointRegType GetRegTyp() const;
  // Exact comparison: data-type lists keep the descriptors as entered.
  bool HasDataType(const QString& ADataTypeDesc) const;
  void RemoveUselessDataTypes();
  void ChangesToTableStructure(const QString& AOldDescriptor);

  QString DisplayNameCLDefault() const;
  QString DisplayNameIPLocalized() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override;
  QString GetKeyText() const override { return Descriptor(); }
  qint32 GetLanguageID() const override;

protected:
  void AfterInitClass() override;
};

class TVClass_MeasurementInvTypes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MeasurementInvTypes, TV_Vorlix)
public:
  TVClass_MeasurementInvType* InvType(qint32 AIndex) const;
  TVClass_MeasurementInvType* AddInvType(const QString& ADescriptor);

  // Point-type descriptors compare without regard to case.
  TVClass_MeasurementInvType* FindInvType(const QString& AInvTypeDesc) const;
  QString GetInvTypeName(const QString& AInvTypeDesc) const;
  TMesPointRegType GetRegType(const QString& AInvTypeDesc) const;
  qint32 GetRegTabType(const QString& AInvTypeDesc) const;
  bool InvTypeHasDataType(const QString& AInvTypeDesc, const QString& ADataTypeDesc) const;
  bool HasDataType(const QString& ADataTypeDesc) const;
  void INVTYPES_GetDescListForDatTyp(const QString& ADataTypeDesc, QStringList& AList) const;
  void INVTYPES_GetDatTypesForInvTypes(const QStringList& AInvTypes, QStringList& AList) const;
  void API_GetDataTypesForInvType(const QString& AInvTypeDesc, QStringList& AList,
                                  TMesPointRegType ARegType) const;
  void CheckComplexDataTypes(const QString& ADataTypeDesc, const QStringList& ADescriptors);
  void UpdateInvTypes(const QString& ADataTypeDesc, const TVClass_MeasurementInvTypes* ASource);
  void DataTypeDeleted(const QStringList& ADescriptors);
  bool AddPossibleInvTypes(const QStringList& AInvTypes);
  void RemoveUselessDataTypes();
  void RemoveUselessInvTypes();
  void CheckRelations();

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 226; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};
