// The units and unit systems of the foundation analysis module.
#pragma once

#include "core/TV_OBJ.h"

class TVClass_Ostrel_Unit : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Ostrel_Unit, TV_Vorlix)
public:
  QString GUID() const { return PV<TV_PropertyString>(1); }
  void SetGUID(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString LongName() const { return PV<TV_PropertyString>(2); }
  void SetLongName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString ShortName() const { return PV<TV_PropertyString>(3); }
  void SetShortName(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }

  // "LongName [ShortName]", with "not defined" and "???" for empty parts.
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 274; }

protected:
  void InitClassProperties() override;
};

class TVClass_Ostrel_UnitSystem : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Ostrel_UnitSystem, TV_Vorlix)
public:
  QString GUID() const { return PV<TV_PropertyString>(1); }
  void SetGUID(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString Name() const { return PV<TV_PropertyString>(2); }
  void SetName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString Comment() const { return PV<TV_PropertyString>(3); }
  void SetComment(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  bool ValidForGroundmass() const { return PV<TV_PropertyByte>(4) != 0; }
  bool ValidForFoundation() const { return PV<TV_PropertyByte>(5) != 0; }
  bool ValidForAnalysis() const { return PV<TV_PropertyByte>(6) != 0; }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 345; }

protected:
  void InitClassProperties() override;
};

class TVClass_Ostrel_Units : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Ostrel_Units, TV_Vorlix)
public:
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 275; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_Ostrel_UnitSystems : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Ostrel_UnitSystems, TV_Vorlix)
public:
  TVClass_Ostrel_UnitSystem* UnitSystem(qint32 AIndex) const {
    return static_cast<TVClass_Ostrel_UnitSystem*>(At(AIndex));
  }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 344; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_Ostrel_UnitConfig : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Ostrel_UnitConfig, TV_Vorlix)
public:
  TVClass_Ostrel_Units* OstrelUnits() const { return GetChild<TVClass_Ostrel_Units>(1); }
  TVClass_Ostrel_UnitSystems* OstrelUnitSystems() const {
    return GetChild<TVClass_Ostrel_UnitSystems>(2);
  }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 385; }

protected:
  void InitClassProperties() override;
};
