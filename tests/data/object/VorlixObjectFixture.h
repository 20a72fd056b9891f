// A data object with a small object type built in the test.
#pragma once

#include "data/object/TV_ObjectTypes.h"
#include "data/object/TV_VorlixObject.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"

#include <gtest/gtest.h>

class VorlixObjectFixture : public ::testing::Test {
protected:
  std::unique_ptr<TVClass_VorlixObject> Obj = TVClass_VorlixObject::Empty_Create();

  TVClass_ObjectTypeDefinitions* Defs() const { return Obj->VorlixObjectDefinitions(); }

  // A core structure whose fields 0 and 1 are the keys, the others text fields.
  TVClass_TableStructure* Core(const QString& ADesc, quint16 ATabType, const QStringList& AFields,
                               const QString& AFieldType = QStringLiteral("C")) {
    TVClass_TableStructure* structure = Defs()->AddCoreTableStructure(ADesc);
    structure->GetDescription()->SetTab_Type(ATabType);
    TVClass_FieldDefs* fields = structure->GetFieldDefs();
    fields->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
    fields->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0);
    for (const QString& name : AFields)
      fields->AddField(name, AFieldType, 40, 0);
    return structure;
  }

  TVClass_ObjectType* Type(const QString& ADesc, const QStringList& ACoreTables) {
    auto* objectType = Defs()->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
    objectType->SetDescriptor(ADesc);
    objectType->SetCoreTableDescriptors(ACoreTables);
    return objectType;
  }

  static QString Value(const TVClass_Table* ATable, qint32 ARecord, const QString& AField) {
    return ATable->GetRecord(ARecord)->GetValue(ATable->FindFieldIndex(AField));
  }
};
