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
  // The same for a class known by name only: its number is taken for ever,
  // and the class itself is bound once it is built (BindVorlixClass).
  void RegisterVorlixClassName(const QString& AClassName, quint16 AVorlixClassGUID);
  // Binds a built class to the entry of its name. Raises 3208 when the name
  // has no entry and "Duplicate Class Registration: <name>" when another
  // class is bound to it already; binding the same class again does nothing.
  void BindVorlixClass(TV_VorlixClass AClass);
  // Binds every listed class (VORLIX_IMPLEMENT_CLASS) whose name has an entry;
  // classes whose names have none (test classes, helpers) are passed by.
  void BindListedVorlixClasses();
  void AddVorlixClassEntry(std::unique_ptr<TV_ClassRegistryEntry> AEntry);
  // Nil for a number without an entry or whose class is not bound yet.
  TV_VorlixClass GetVorlixClass(quint16 AVorlixClassGUID) const;
  // For stored data that names a class: nil for a number without an entry;
  // a number whose class is not bound in this program raises 3208 with the
  // class name and number, so that such data is not dropped silently.
  TV_VorlixClass GetStoredVorlixClass(quint16 AVorlixClassGUID) const;
  // The entry of a number, bound or not; nil when there is none.
  const TV_ClassRegistryEntry* FindEntry(quint16 AVorlixClassGUID) const;
  qint32 EntryCount() const;
  // Raises EVorlixError 3208 for a name that is not registered.
  quint16 GetVorlixClassGUID(const QString& AClassName) const;

private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

// The one registry of the program; TV_Vorlix is registered as number 1.
TV_ClassRegistry& VorlixClassRegistry();
void RegisterVorlixClass(TV_VorlixClass AClass, quint16 AVorlixClassGUID);
