// The system-wide choice lists of laboratory qualifiers: investigation
// methods with their standard references, matrices and laboratories.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>

class TVClass_MesValueMethod : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MesValueMethod, TV_Vorlix)
public:
  qint32 Ident() const { return PV<TV_PropertyInt32>(1); }
  void SetIdent(qint32 AValue) { SetPV<TV_PropertyInt32>(1, AValue); }
  QString Name() const { return PV<TV_PropertyString>(2); }
  void SetName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString DIN() const { return PV<TV_PropertyString>(3); }
  void SetDIN(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  QString EU() const { return PV<TV_PropertyString>(4); }
  void SetEU(const QString& AValue) { SetPV<TV_PropertyString>(4, AValue); }
  QString ISO() const { return PV<TV_PropertyString>(5); }
  void SetISO(const QString& AValue) { SetPV<TV_PropertyString>(5, AValue); }
  QString Comment() const { return PV<TV_PropertyString>(6); }
  void SetComment(const QString& AValue) { SetPV<TV_PropertyString>(6, AValue); }

  QString GetUserClassName() const override { return Name(); }
  qint32 GetImageIndex() const override { return 110; }
};

class TVClass_MesValueMethods : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MesValueMethods, TV_Vorlix)
public:
  TVClass_MesValueMethod* Method(qint32 AIndex) const;
  // The first method with that number; nil when there is none.
  TVClass_MesValueMethod* FindMethod(qint32 AMethodIdent) const;
  // Empty when there is no such method.
  QString GetMethodName(qint32 AMethodIdent) const;
  // An empty entry, then every method's name with the method, in list order.
  void GetNameList(TVorlixStringObjects& AList) const;

  qint32 GetImageIndex() const override { return 132; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

// A matrix or a laboratory: a name with a remark.
class TVClass_MesValueMatrix : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MesValueMatrix, TV_Vorlix)
public:
  QString Name() const { return PV<TV_PropertyString>(1); }
  void SetName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString Comment() const { return PV<TV_PropertyString>(2); }
  void SetComment(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString GetUserClassName() const override { return Name(); }
  qint32 GetImageIndex() const override { return 110; }
};

class TVClass_MesValueLaboratory : public TVClass_MesValueMatrix {
  VORLIX_CLASS(TVClass_MesValueLaboratory, TVClass_MesValueMatrix)
};

class TVClass_MesValueMatrixes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MesValueMatrixes, TV_Vorlix)
public:
  qint32 GetImageIndex() const override { return 132; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_MesValueLaboratories : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MesValueLaboratories, TV_Vorlix)
public:
  qint32 GetImageIndex() const override { return 132; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};
