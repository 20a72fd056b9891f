#include "core/VorlixStringList.h"
#include "data/object/TV_ObjectTypes.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"

bool TDefinitionsCoreStructuresEnumerator::MoveNext() {
  // The count is read on every call, so structures appended during the walk are reached.
  const TVClass_TableStructures* core = FObjectTypeDefinitions->JSONExportCoreStructures();
  ++FTableStructureIndex;
  if (FTableStructureIndex >= core->Count()) return false;
  FCurrent = core->Structure(FTableStructureIndex);
  return true;
}

TDefinitionsDataStructuresEnumerator::TDefinitionsDataStructuresEnumerator(
    const TVClass_ObjectTypeDefinitions* ADefinitions) {
  const TVClass_TableStructures* core = ADefinitions->JSONExportCoreStructures();
  for (qint32 i = 0; i < core->Count(); ++i)
    FStructureCollection.push_back(core->Structure(i));
  const TVClass_ObjectTypes* objectTypes = ADefinitions->ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    const TVClass_TableStructures* derived =
        objectTypes->ObjectType(i)->DerivativeTablesStructures();
    if (!derived) continue;
    for (qint32 k = 0; k < derived->Count(); ++k)
      FStructureCollection.push_back(derived->Structure(k));
  }
}

bool TDefinitionsDataStructuresEnumerator::MoveNext() {
  ++FTableStructureIndex;
  if (FTableStructureIndex >= static_cast<qint32>(FStructureCollection.size())) return false;
  FCurrent = FStructureCollection[static_cast<size_t>(FTableStructureIndex)];
  return true;
}

TObjectTypeCoreStructuresEnumerator::TObjectTypeCoreStructuresEnumerator(
    const TVClass_ObjectTypeDefinitions* ADefinitions, const QString& AObjectTypeDescriptor,
    qint32 ATableStructureType)
    : FObjectTypeDefinitions(ADefinitions),
      FObjectType(ADefinitions->FindObjectType(AObjectTypeDescriptor, false)),
      FTableStructureType(ATableStructureType) {}

bool TObjectTypeCoreStructuresEnumerator::Matches(const TVClass_TableStructure* AStructure) const {
  return FTableStructureType == -1 ||
         FTableStructureType == AStructure->GetDescription()->Tab_Type();
}

bool TObjectTypeCoreStructuresEnumerator::MoveNextCore() {
  const TVClass_StringList* names = FObjectType->CoreTableNames();
  const TVClass_TableStructures* core = FObjectTypeDefinitions->JSONExportCoreStructures();
  for (++FTableStructureIndex; FTableStructureIndex < names->Count(); ++FTableStructureIndex) {
    TVClass_TableStructure* structure =
        core->TableStructureByDescriptor(names->GetString(FTableStructureIndex));
    if (structure && Matches(structure)) {
      FCurrent = structure;
      return true;
    }
  }
  return false;
}

bool TObjectTypeCoreStructuresEnumerator::MoveNext() {
  if (!FObjectType) return false;
  return MoveNextCore();
}

bool TObjectTypeDataStructuresEnumerator::MoveNext() {
  if (!FObjectType) return false;
  const TVClass_TableStructures* derived = FObjectType->DerivativeTablesStructures();
  if (!FSearchInDerivativeTablesStructures) {
    if (MoveNextCore()) return true;
    if (!derived || derived->Count() == 0) return false;
    FSearchInDerivativeTablesStructures = true;
    FTableStructureIndex = -1;
  }
  if (!derived) return false;
  for (++FTableStructureIndex; FTableStructureIndex < derived->Count(); ++FTableStructureIndex) {
    TVClass_TableStructure* structure = derived->Structure(FTableStructureIndex);
    if (Matches(structure)) {
      FCurrent = structure;
      return true;
    }
  }
  // Stays spent: the index no longer moves back.
  FTableStructureIndex = derived->Count();
  return false;
}
