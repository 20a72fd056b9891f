// Object types of the object-type definitions.
#include "core/VorlixResText.h"
#include "core/VorlixStringList.h"
#include "data/object/TV_ObjectTypes.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixFormat.h"

bool TVClass_ObjectTypeDefinitions::HasObjectTypes() const {
  return ObjectTypes()->Count() > 0;
}

void TVClass_ObjectTypeDefinitions::RemoveObjectType(const QString& ADescriptor) {
  TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    if (!SameTextAscii(objectTypes->ObjectType(i)->Descriptor(), ADescriptor)) continue;
    QStringList names;
    objectTypes->ObjectType(i)->CoreTableNames()->GetItems(names, true);
    objectTypes->AtFree(i);
    // A structure that another object type still names stays.
    for (const QString& name : names) {
      bool used = false;
      for (qint32 k = 0; k < objectTypes->Count() && !used; ++k)
        used = objectTypes->ObjectType(k)->CoreTableNames()->HasString(name, true);
      if (!used) JSONExportCoreStructures()->DeleteTableStructure(name);
    }
    return;
  }
}

TVClass_ObjectType*
TVClass_ObjectTypeDefinitions::FindObjectTypeByTable(const QString& ATableDescriptor) const {
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    TVClass_ObjectType* objectType = objectTypes->ObjectType(i);
    if (FindObjectTypeCoreStructure(objectType->Descriptor(), ATableDescriptor)) return objectType;
  }
  return nullptr;
}

QString
TVClass_ObjectTypeDefinitions::FindObjectTypeDescByTable(const QString& ATableDescriptor) const {
  const TVClass_ObjectType* objectType = FindObjectTypeByTable(ATableDescriptor);
  return objectType ? objectType->Descriptor() : QString();
}

void TVClass_ObjectTypeDefinitions::GetObjectTypeInvTypes(const QString& ADescriptor,
                                                          QStringList& AList) const {
  for (TVClass_TableStructure* structure : ObjectTypeDataStructures(ADescriptor, -1).Walk()) {
    const QString invType = structure->GetDescription()->Tab_InvestigationType();
    if (invType.size() == 3 && !AList.contains(invType)) AList.append(invType);
  }
}

bool TVClass_ObjectTypeDefinitions::ObjectTypeHasInvType(const QString& ADescriptor,
                                                         const QString& AInvType) const {
  for (TVClass_TableStructure* structure : ObjectTypeDataStructures(ADescriptor, -1).Walk()) {
    if (SameTextAscii(structure->GetDescription()->Tab_InvestigationType(), AInvType)) return true;
  }
  return false;
}

QString TVClass_ObjectTypeDefinitions::CanDeleteObjectType(const QString& ADescriptor) const {
  QStringList linking;
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    const TVClass_ObjectType* objectType = objectTypes->ObjectType(i);
    if (SameTextAscii(objectType->Descriptor(), ADescriptor)) continue;
    if (objectType->LinkedObjectTypes()->HasString(ADescriptor, true))
      linking << objectType->DisplayNameCLDefault();
  }
  if (linking.isEmpty()) return QString();
  return Format(LoadResText(8727), {linking.join(u'\n')});
}
