// The identity of one data object (project, object id, location INVID, unit
// system, key of shared definitions), the owning list of an object's data
// tables, and the interface of the caches that share object-type definitions.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>

class TVClass_Table;
class TVClass_ObjectTypeDefinitions;

enum TVorlixObjectTypeUnits : quint8 { tvotu_metric = 0, tvotu_imperial = 1 };

class TVClass_VorlixObjectParams : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VorlixObjectParams, TV_Vorlix)
public:
  QString ProjectID() const { return PV<TV_PropertyString>(1); }
  void SetProjectID(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  quint32 LocationID() const { return PV<TV_PropertyWord32>(2); }
  void SetLocationID(quint32 AValue) { SetPV<TV_PropertyWord32>(2, AValue); }
  QString INVID() const { return PV<TV_PropertyString>(3); }
  void SetINVID(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  TVorlixObjectTypeUnits ObjectTypeUnits() const {
    return static_cast<TVorlixObjectTypeUnits>(PV<TV_PropertyByte>(4));
  }
  void SetObjectTypeUnits(TVorlixObjectTypeUnits AValue) {
    SetPV<TV_PropertyByte>(4, static_cast<quint8>(AValue));
  }
  QString ObjectTypeDefinitionsCacheGUID() const { return PV<TV_PropertyString>(5); }
  void SetObjectTypeDefinitionsCacheGUID(const QString& AValue) {
    SetPV<TV_PropertyString>(5, AValue);
  }
};

// The data tables of an object, in load order.
class TVClass_Tables : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Tables, TV_Vorlix)
public:
  TVClass_Table* Table(qint32 AIndex) const;
  TVClass_Table* AppendTable();
  // Frees the first table whose TableDescriptor equals ADescriptor ignoring case;
  // false when there is none.
  bool DeleteTableByDescriptor(const QString& ADescriptor);
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

// A holder of object-type definitions that several objects share by key.
class IVorlixObjectTypeDefinitionsCache {
public:
  virtual ~IVorlixObjectTypeDefinitionsCache() = default;
  virtual void RemoveUselessObjectTypeDefinitions() = 0;
  // The definitions the cache holds for ADefinitions (an equal set is reused), with its key.
  virtual TVClass_ObjectTypeDefinitions*
  AddDifferentObjectTypeDefinitions(const TVClass_ObjectTypeDefinitions* ADefinitions,
                                    quint8 ACacheOptions, QString& AKey) = 0;
  // Nil for an unknown key.
  virtual TVClass_ObjectTypeDefinitions* FindObjectTypeDefinitions(const QString& AKey) = 0;
};
