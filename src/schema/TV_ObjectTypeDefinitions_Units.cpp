// Data-sequence types and the unit tasks run over all core structures.
#include "data/object/TV_ObjectTypes.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableStructures.h"

void TVClass_ObjectTypeDefinitions::LoadDataSequenceTypes() {
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i)
    objectTypes->ObjectType(i)->LoadDataSequenceTypes();
}

void TVClass_ObjectTypeDefinitions::ConvertDynamicUnitToUCSSystem() {
  ObjectTypes()->RemoveDynamicUnits();
  JSONExportCoreStructures()->ConvertDynamicUnitToUCSSystem();
}
