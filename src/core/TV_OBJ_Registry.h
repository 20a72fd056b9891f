// Class registry: stored data names classes by number.
// Part of the persistent object core; TV_OBJ.h gathers it.
#pragma once

#include "core/TV_OBJ_ClassInfo.h"

#include <memory>
#include <QString>


class TV_ClassRegistryEntry {
public:
  TV_VorlixClass VorlixClass = nullptr;
  QString VorlixClassName;
  quint16 VorlixClassGUID = 0;
};

class TV_ClassRegistry {
public:
  TV_ClassRegistry();
  ~TV_ClassRegistry();
  TV_ClassRegistry(const TV_ClassRegistry&) = delete;
  TV_ClassRegistry& operator=(const TV_ClassRegistry&) = delete;

  // Raises "Duplicate Class Registration: <name>" for a number in use and a
  // duplicate-key error for a name in use; the registry is then unchanged.
  void RegisterVorlixClass(TV_VorlixClass AClass, quint16 AVorlixClassGUID);
  void AddVorlixClassEntry(std::unique_ptr<TV_ClassRegistryEntry> AEntry);
  TV_VorlixClass GetVorlixClass(quint16 AVorlixClassGUID) const;
  // Raises EVorlixError 3208 for a name that is not registered.
  quint16 GetVorlixClassGUID(const QString& AClassName) const;

private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

// The one registry of the program; TV_Vorlix is registered as number 1.
TV_ClassRegistry& VorlixClassRegistry();
void RegisterVorlixClass(TV_VorlixClass AClass, quint16 AVorlixClassGUID);
