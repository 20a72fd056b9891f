// The method, matrix and laboratory lists that measured values refer to by
// number or name, and that reports print beside the values.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>
#include <QStringList>

class TVClass_MesValueMethod : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MesValueMethod, TV_Vorlix)
public:
  qint32 Ident() const { return GetPVInt32(1); }
  void SetIdent(qint32 AValue) { SetPVInt32(1, AValue); }
  QString Name() const { return GetPVString(2); }
  void SetName(const QString& AValue) { SetPVString(2, AValue); }
  QString DIN() const { return GetPVString(3); }
  void SetDIN(const QString& AValue) { SetPVString(3, AValue); }
  QString EU() const { return GetPVString(4); }
  void SetEU(const QString& AValue) { SetPVString(4, AValue); }
  QString ISO() const { return GetPVString(5); }
  void SetISO(const QString& AValue) { SetPVString(5, AValue); }
  QString Comment() const { return GetPVString(6); }
  void SetComment(const QString& AValue) { SetPVString(6, AValue); }
};

class TVClass_MesValueMethods : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MesValueMethods, TV_Vorlix)
public:
  TVClass_MesValueMethod* Method(qint32 AIndex) const {
    return static_cast<TVClass_MesValueMethod*>(CollectionItemClass(AIndex));
  }
  TVClass_MesValueMethod* AddMethod() { return AddClassToCollection<TVClass_MesValueMethod>(); }
  // Nil when no method has that number.
  TVClass_MesValueMethod* FindMethod(qint32 AIdent) const;
  // Appends the method names, for choice lists.
  void GetNameList(QStringList& AList) const;
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

// An item of the matrix and laboratory lists.
class TVClass_MesValueMatrix : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MesValueMatrix, TV_Vorlix)
public:
  QString Name() const { return GetPVString(1); }
  void SetName(const QString& AValue) { SetPVString(1, AValue); }
  QString Comment() const { return GetPVString(2); }
  void SetComment(const QString& AValue) { SetPVString(2, AValue); }
};

class TVClass_MesValueMatrixes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MesValueMatrixes, TV_Vorlix)
public:
  TVClass_MesValueMatrix* Matrix(qint32 AIndex) const {
    return static_cast<TVClass_MesValueMatrix*>(CollectionItemClass(AIndex));
  }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_MesValueLaboratory : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MesValueLaboratory, TV_Vorlix)
public:
  QString Name() const { return GetPVString(1); }
  void SetName(const QString& AValue) { SetPVString(1, AValue); }
  QString Comment() const { return GetPVString(2); }
  void SetComment(const QString& AValue) { SetPVString(2, AValue); }
};

class TVClass_MesValueLaboratories : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MesValueLaboratories, TV_Vorlix)
public:
  TVClass_MesValueLaboratory* Laboratory(qint32 AIndex) const {
    return static_cast<TVClass_MesValueLaboratory*>(CollectionItemClass(AIndex));
  }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};
