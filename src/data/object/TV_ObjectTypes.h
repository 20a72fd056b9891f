// The owning list of object types that the object-type definitions hold,
// with the operations that change every object type of the list at once.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>

class TVClass_ObjectType;

class TVClass_ObjectTypes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ObjectTypes, TV_Vorlix)
public:
  TVClass_ObjectType* ObjectType(qint32 AIndex) const;
  // The first object type whose descriptor equals the text ignoring case, else nil.
  TVClass_ObjectType* ObjectTypeByDescriptor(const QString& ADescriptor) const;
  // Removes the table descriptor from the core-table names of every object type.
  void DeleteTable(const QString& ADescriptor);
  // Without AKeepOldReference the first equal core-table name is replaced;
  // with it the new descriptor is appended.
  void SetTableDescs(const QString& AOldDescriptor, const QString& ANewDescriptor,
                     bool AKeepOldReference);
  void ChangeDictionaryItemDescriptor(const QString& AOldDescriptor, const QString& ANewDescriptor);
  void RemoveDynamicUnits();

  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};
