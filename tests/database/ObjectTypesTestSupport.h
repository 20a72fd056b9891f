// A database object on SQLite or on the PostgreSQL test cluster whose
// register and registry tables exist, and a small set of system object-type
// definitions (a borehole with a head, a layer and a class-data table).
#pragma once

#include "BuilderTestSupport.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixStringList.h"
#include "data/object/TV_ObjectTypes.h"
#include "database/TV_Database.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"

#include <QSqlQuery>
#include <QSqlRecord>

class TObjectTypesTest : public TProductTest {
protected:
  void SetUp() override {
    TProductTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    FSystem = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
    AddSystemTable("BHHEAD", 1, "LOCHEAD");
    AddSystemTable("BHLAYER", 2, "LOCDEPTH");
    TVClass_TableStructure* cls = AddSystemTable("BHCLASS", 37, "LOCDEPTH");
    cls->GetDescription()->SetTab_Opt(1u << 10);
    AddType("BOREHOLE", {"BHHEAD", "BHLAYER", "BHCLASS"}, "Borehole");
    AddType("WELL", {"BHHEAD"}, "Well");
    SetSystemObjectTypeDefinitions(FSystem.get());
  }
  void TearDown() override {
    Database.reset();
    SetSystemObjectTypeDefinitions(nullptr);
    TProductTest::TearDown();
  }

  TVClass_TableStructure* AddSystemTable(const QString& ADesc, quint16 AType,
                                         const QString& ASystemDesc) {
    TVClass_TableStructure* structure = FSystem->AddCoreTableStructure(ADesc);
    structure->GetDescription()->SetTab_Type(AType);
    structure->GetDescription()->GetDisplayName_LocalizeStrings()->SetString(
        TResourceLanguage::vstr_automatic, ADesc + " table");
    structure->GetFieldDefs()->AssignClass(SystemTableStructure(ASystemDesc)->GetFieldDefs());
    structure->GetFieldDefs()->AddTextFieldDef("LONGNAME", 40, "Name");
    return structure;
  }
  TVClass_ObjectType* AddType(const QString& ADesc, const QStringList& ATables,
                              const QString& AName) {
    auto* objectType = FSystem->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
    objectType->SetDescriptor(ADesc);
    objectType->SetCoreTableDescriptors(ATables);
    objectType->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::vstr_automatic, AName);
    objectType->SetOptions(4);
    return objectType;
  }

  // The database object on the test database, its system tables created
  // from the built-in structures and known as its registered structures.
  TVClass_Database& OpenDatabase(const QStringList& ATables = {"LOCTYPES", "LOCTABS", "LOCTABTY",
                                                               "LOCSTRS", "LOCREG"}) {
    Database = TV_Vorlix::CreateRoot<TVClass_Database>();
    Database->INIT_CreatePhysicalLink(FDC_DataBase, "Site");
    Database->VDODatabase()->DatabaseSettings()->SetConnectionString(
        IsPostgres() ? FServer.ConnectionString(FName)
                     : "DriverID=SQLite;Database=" + Path("test.db"));
    Database->VDODatabase()->VDO_InitProviderSettings();
    Database->VDODatabase()->VDO_OpenConfigDataBase(true);
    for (const QString& table : ATables) AddSystemStructure(table);
    return *Database;
  }
  // The built-in structure; LOCTYPES with the version column of current databases.
  void AddSystemStructure(const QString& ADesc, bool ACreateTable = true) {
    const QString pool = ADesc.startsWith("LOCT") || ADesc == "LOCSTRS" || ADesc == "PRJDEFS"
                             ? "SYS_"
                         : ADesc == "MESREG"  ? "MES_"
                         : ADesc == "ADCLINK" ? "ADC_"
                                              : "LOC_";
    const TVClass_TableStructure* system = SystemTableStructure(ADesc);
    auto* structure = static_cast<TVClass_TableStructure*>(
        Database->DatabaseStructures()->AddClassCopyToCollection(system));
    if (ADesc == "LOCTYPES") {
      structure->GetFieldDefs()->AddTextFieldDef("GEN_VERS", 20, "Version");
      Database->FLOCTYPESField_GENVERS = structure->GetFieldDefs()->FindFieldIndex("GEN_VERS");
    }
    if (ACreateTable)
      Database->VDODatabase()->CreateTableInDB(*structure->GetFieldDefs(), "VORLIX_" + pool + ADesc);
  }

  // The rows of a statement, each as its values joined by "|".
  QStringList Rows(const QString& ASQL) {
    QSqlQuery query(Database->VDODatabase()->NativeConnection());
    EXPECT_TRUE(query.exec(ASQL)) << ASQL.toStdString();
    QStringList rows;
    while (query.next()) {
      QStringList values;
      for (int i = 0; i < query.record().count(); ++i) values << query.value(i).toString();
      rows << values.join('|');
    }
    return rows;
  }
  qint32 Count(const QString& ATable, const QString& AWhere = "1=1") {
    return Rows("SELECT COUNT(*) FROM " + ATable + " WHERE " + AWhere).value(0).toInt();
  }
  void Exec(const QString& ASQL, const QVariantList& AParams = {}) {
    Database->VDODatabase()->VDO_ExecuteSQL(ASQL, AParams);
  }

  std::unique_ptr<TVClass_ObjectTypeDefinitions> FSystem;
  std::unique_ptr<TVClass_Database> Database;
};
