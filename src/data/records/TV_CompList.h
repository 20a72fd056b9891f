// Comparison lists: reference or limit values of measured parameters (the
// limits of a regulation), grouped per measurement data type. A measured
// value is brought into a list field's unit before it is compared.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>
#include <QStringList>

class TVClass_FieldDef;
class IVorlixRecord;

class TVClass_CompListField : public TV_Vorlix {
  VORLIX_CLASS(TVClass_CompListField, TV_Vorlix)
public:
  // The complete field definition that lists of the older format carry.
  TVClass_FieldDef* Field_Unused() const;
  double Value() const { return GetPVReal(2); }
  void SetValue(double AValue) { SetPVReal(2, AValue); }
  qint32 Decimals() const { return GetPVInt32(6); }
  void SetDecimals(qint32 AValue) { SetPVInt32(6, AValue); }
  QString FieldName() const { return GetPVString(7); }
  void SetFieldName(const QString& AValue) { SetPVString(7, AValue); }
  QString FieldUnitSymbol() const { return GetPVString(8); }
  void SetFieldUnitSymbol(const QString& AValue) { SetPVString(8, AValue); }
  QString FieldLong() const;

  void CollectionItemToRecord(TObject* ADestinationRecord) const override;
  void CollectionItemFromRecord(TObject* ASourceRecord) override;
  void ToRecord(IVorlixRecord& ARecord) const;
  void FromRecord(const IVorlixRecord& ARecord);

protected:
  void AfterInitClass() override;
};

class TVClass_CompListFields : public TV_Vorlix {
  VORLIX_CLASS(TVClass_CompListFields, TV_Vorlix)
public:
  TVClass_CompListField* Field(qint32 AIndex) const {
    return static_cast<TVClass_CompListField*>(CollectionItemClass(AIndex));
  }
  TVClass_CompListField* AddField(const QString& AName, double AValue, const QString& AUnit);
  TVClass_CompListField* FIELD_Get(const QString& AFieldName) const;
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_CompList : public TV_Vorlix {
  VORLIX_CLASS(TVClass_CompList, TV_Vorlix)
public:
  QString ListName() const { return GetPVString(1); }
  void SetListName(const QString& AValue) { SetPVString(1, AValue); }
  QString Short() const { return GetPVString(2); }
  void SetShort(const QString& AValue) { SetPVString(2, AValue); }
  QString Stand() const { return GetPVString(3); }
  void SetStand(const QString& AValue) { SetPVString(3, AValue); }
  TVClass_CompListFields* CompListFields() const { return GetChild<TVClass_CompListFields>(4); }
  quint32 Options() const { return GetPVWord32(6); }

  TVClass_CompListField* FIELD_Get(const QString& AFieldName) const;
  bool HasField(const QString& AFieldName) const { return FIELD_Get(AFieldName) != nullptr; }
  void FIELD_GetNameList(TVorlixStringObjects& AList) const;

  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 145; }
  qint32 GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const override { return 8081; }
  bool CollectionCompareItemID(QString& AID) const override;
  TVorlixFrameClass GetDisplayCompareFrame() const override;
};

class TVClass_CompLists : public TV_Vorlix {
  VORLIX_CLASS(TVClass_CompLists, TV_Vorlix)
public:
  TVClass_CompList* List(qint32 AIndex) const {
    return static_cast<TVClass_CompList*>(CollectionItemClass(AIndex));
  }
  TVClass_CompList* AddList(const QString& AListName);
  TVClass_CompList* COMPLIST_Get(const QString& AListName) const;
  QString GetUserClassName() const override;
  qint32 GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const override { return 8081; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_CompListGroup : public TV_Vorlix {
  VORLIX_CLASS(TVClass_CompListGroup, TV_Vorlix)
public:
  QString GroupName() const { return GetPVString(1); }
  void SetGroupName(const QString& AValue) { SetPVString(1, AValue); }
  QString Short() const { return GetPVString(2); }
  void SetShort(const QString& AValue) { SetPVString(2, AValue); }
  TVClass_CompLists* CompLists() const { return GetChild<TVClass_CompLists>(3); }
  quint32 Options() const { return GetPVWord32(5); }

  TVClass_CompList* COMPLIST_Get(const QString& AListName) const;
  void COMPLIST_GetListNames(QStringList& AList) const;
  // The measured value in the unit of the list field; false when the units
  // do not convert.
  bool LISTCOMPARE_TryGetRecordCompareValue(double ARecordValue,
                                            const TVClass_FieldDef* ARecordFieldDef,
                                            const TVClass_CompListField* ACompListField,
                                            double& ARecordCompareValue) const;

  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
  QString GetUserClassName() const override;
  void SetUserClassName(const QString& AValue) override { SetGroupName(AValue); }
  TV_Vorlix* NamedCollectionItems() const override { return CompLists(); }
  QString GetKeyText() const override { return GroupName(); }
  qint32 GetImageIndex() const override { return 144; }
  qint32 GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const override { return 8081; }
  bool CollectionCompareItemID(QString& AID) const override;
  void TreeViewUI_CreateChildNodes() override;
};

class TVClass_CompListGroups : public TV_Vorlix {
  VORLIX_CLASS(TVClass_CompListGroups, TV_Vorlix)
public:
  TVClass_CompListGroup* Group(qint32 AIndex) const {
    return static_cast<TVClass_CompListGroup*>(CollectionItemClass(AIndex));
  }
  TVClass_CompListGroup* AddGroup(const QString& AGroupName);
  TVClass_CompListGroup* GROUP_Get(const QString& AGroupName) const;
  void GROUPS_GetList(TVorlixStringObjects& AList) const;
  // "group: list" for every list of every group.
  void LISTS_GetAll(QStringList& AList) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 131; }
  qint32 GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const override { return 8085; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_CompListDatTyp : public TV_Vorlix {
  VORLIX_CLASS(TVClass_CompListDatTyp, TV_Vorlix)
public:
  QString DatTyp() const { return GetPVString(1); }
  void SetDatTyp(const QString& AValue) { SetPVString(1, AValue); }
  TVClass_CompListGroups* Groups() const { return GetChild<TVClass_CompListGroups>(2); }
  quint32 Options() const { return GetPVWord32(3); }
  void SetOptions(quint32 AValue) { SetPVWord32(3, AValue); }
  qint32 GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const override { return 8081; }
};

// The content of COMPLIST.SYS: the comparison lists of every data type.
class TVClass_CompListCollection : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_CompListCollection, TV_Vorlix)
public:
  TVClass_CompListDatTyp* DatTyp(qint32 AIndex) const {
    return static_cast<TVClass_CompListDatTyp*>(CollectionItemClass(AIndex));
  }
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};
