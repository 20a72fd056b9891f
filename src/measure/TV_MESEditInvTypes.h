// The investigation types the measurement data editor offers for one node of
// the object tree, and the choice to preselect from the one made last.
#pragma once

#include "core/TV_OBJ.h"
#include "measure/TV_MeasurementInvTypes.h"

#include <QString>

class TVClass_MESEditInvType : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MESEditInvType, TV_Vorlix)
public:
  QString InvTypeDesc() const { return GetPVString(1); }
  void SetInvTypeDesc(const QString& AValue) { SetPVString(1, AValue); }
  QString InvTypeName() const { return GetPVString(2); }
  void SetInvTypeName(const QString& AValue) { SetPVString(2, AValue); }
  TMesPointRegType GetInvTypeRegType() const { return static_cast<TMesPointRegType>(GetPVByte(3)); }
  void SetInvTypeRegType(TMesPointRegType AValue) { SetPVByte(3, AValue); }
  QString SampleTypeName() const { return GetPVString(4); }
  void SetSampleTypeName(const QString& AValue) { SetPVString(4, AValue); }
  qint32 SampleTypeNumber() const { return GetPVInt32(5); }
  void SetSampleTypeNumber(qint32 AValue) { SetPVInt32(5, AValue); }
};

class TVClass_MESEditInvTypes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MESEditInvTypes, TV_Vorlix)
public:
  static inline const QString RegistryPath = QStringLiteral("ChildWindows");
  static inline const QString RegistrySection = QStringLiteral("MesEdit");

  TVClass_MESEditInvType* Entry(qint32 AIndex) const {
    return static_cast<TVClass_MESEditInvType*>(CollectionItemClass(AIndex));
  }
  // Appends an entry unless one of that descriptor exists; returns the entry.
  TVClass_MESEditInvType* AddInvType(const QString& ADescriptor, const QString& AName,
                                     TMesPointRegType ARegType);
  // Fills AList (texts with their entries) and returns the index to
  // preselect: the entry of the type and sample type chosen last in the
  // editor, 0 without such a choice, -1 for an empty collection.
  qint32 BuildList(TVorlixStringObjects& AList) const;
  TVClass_MESEditInvType* FindINVType(TMesPointRegType ARegType) const;
  TVClass_MESEditInvType* FindINVType(const QString& ADescriptor) const;
  QString FindINVTypeDesc(TMesPointRegType ARegType) const;
  bool HasInvType(const QString& ADescriptor) const { return FindINVType(ADescriptor) != nullptr; }

  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};
