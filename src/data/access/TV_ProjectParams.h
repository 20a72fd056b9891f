// The parameters of one project (its id is the first six characters of every
// INVID of its objects) and lists of them.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>

class TVClass_StringList;

// Bits of PrjOptions.
enum TProjectOption : quint32 {
  prjopt_IsReadOnly = 1u << 0,
  prjopt_NoObjectInsert = 1u << 1,
  prjopt_NoObjectDelete = 1u << 2,
  prjopt_NoObjectExport = 1u << 3,
  prjopt_QueryReadOnly = 1u << 4,
  prjopt_ProjectIsHidden = 1u << 5,
  prjopt_NoProjectDelete = 1u << 7,
};

class TVClass_ProjectParams : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ProjectParams, TV_Vorlix)
public:
  QString PrjID() const { return PV<TV_PropertyString>(1); }
  void SetPrjID(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString PrjName() const { return PV<TV_PropertyString>(2); }
  void SetPrjName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString PrjAlias() const { return PV<TV_PropertyString>(3); }
  void SetPrjAlias(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  quint32 PrjOptions() const { return PV<TV_PropertyWord32>(4); }
  void SetPrjOptions(quint32 AValue) { SetPV<TV_PropertyWord32>(4, AValue); }
  QString PrjAuthor() const { return PV<TV_PropertyString>(5); }
  void SetPrjAuthor(const QString& AValue) { SetPV<TV_PropertyString>(5, AValue); }
  double PrjCreateDate() const { return PV<TV_PropertyDateTime>(6); }
  void SetPrjCreateDate(double AValue) { SetPV<TV_PropertyDateTime>(6, AValue); }
  QString PrjDatabaseName() const { return PV<TV_PropertyString>(7); }
  void SetPrjDatabaseName(const QString& AValue) { SetPV<TV_PropertyString>(7, AValue); }
  TVClass_StringList* EnhancedProjectParams() const;
  QString PrjGUID() const { return PV<TV_PropertyString>(9); }
  void SetPrjGUID(const QString& AValue) { SetPV<TV_PropertyString>(9, AValue); }

  bool IsReadOnly() const { return HasOption(prjopt_IsReadOnly); }
  bool NoObjectInsert() const { return HasOption(prjopt_NoObjectInsert); }
  bool NoObjectDelete() const { return HasOption(prjopt_NoObjectDelete); }
  bool NoObjectExport() const { return HasOption(prjopt_NoObjectExport); }
  bool QueryReadOnly() const { return HasOption(prjopt_QueryReadOnly); }
  bool ProjectIsHidden() const { return HasOption(prjopt_ProjectIsHidden); }
  bool NoProjectDelete() const { return HasOption(prjopt_NoProjectDelete); }
  bool CanDelete() const { return !IsReadOnly() && !NoProjectDelete(); }

  // Empties everything but PrjGUID.
  void ClearProperties();

  // The database name was replaced by one the user chose (not stored).
  bool DatabaseNameChanged = false;

  QString GetUserClassName() const override { return PrjName(); }
  qint32 GetImageIndex() const override { return 99; }
  QString GetKeyText() const override { return PrjID(); }

protected:
  void AssignRuntime(const TV_Vorlix* ASource) override;

private:
  bool HasOption(quint32 ABit) const { return (PrjOptions() & ABit) != 0; }
};

// A registered list class of project parameters that class streams may hold.
class TVClass_DatabaseProjects : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DatabaseProjects, TV_Vorlix)
public:
  // The first item whose PrjID equals APrjID, case ignored; nil for none.
  TVClass_ProjectParams* FindProjectParams(const QString& APrjID) const;
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_ProjectList : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ProjectList, TV_Vorlix)
public:
  TVClass_ProjectParams* FindProjectParams(const QString& APrjID) const;
  // Appends a copy of AProjectParams when no item has its PrjID.
  void CheckAddProjectParams(const TVClass_ProjectParams* AProjectParams);
  void RemoveProjectParams(const QString& APrjID);
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};
