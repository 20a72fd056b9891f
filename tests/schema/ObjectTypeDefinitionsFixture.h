// Object-type definitions built in memory for the tests of their services,
// inside a temporary installation of their own.
#pragma once

#include "../config/VorlixConfigTestSupport.h"

#include "core/VorlixStringList.h"
#include "data/object/TV_ObjectTypes.h"
#include "measure/TV_ParameterViews.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"

class DefinitionsFixture : public ConfigFixture {
protected:
  TVClass_TableStructure* AddTable(const QString& ADesc, quint16 AType,
                                   const QStringList& AFields = {}) {
    TVClass_TableStructure* structure = Defs->AddCoreTableStructure(ADesc);
    structure->GetDescription()->SetTab_Type(AType);
    for (const QString& name : AFields) structure->GetFieldDefs()->AddIntFieldDef(name, name);
    return structure;
  }
  // A table carrying the fields of a system structure, as a checked table does.
  TVClass_TableStructure* AddSystemTable(const QString& ADesc, quint16 AType,
                                         const QString& ASystemDesc) {
    TVClass_TableStructure* structure = AddTable(ADesc, AType);
    structure->GetFieldDefs()->AssignClass(SystemTableStructure(ASystemDesc)->GetFieldDefs());
    return structure;
  }
  TVClass_ObjectType* AddType(const QString& ADesc, const QStringList& ATables) {
    auto* objectType = Defs->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
    objectType->SetDescriptor(ADesc);
    objectType->SetCoreTableDescriptors(ATables);
    return objectType;
  }

  std::unique_ptr<TVClass_ObjectTypeDefinitions> Defs =
      TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
};
