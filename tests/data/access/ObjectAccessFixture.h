// A database (SQLite or the PostgreSQL test cluster) with one small object
// type "BOHR": general data, layers with history, filters, samples, a
// data-sequence register with blobs and its values, geometries and two
// class-data tables (a class stream and class XML).
#pragma once

#include "BuilderTestSupport.h"

#include "core/VorlixStreams.h"
#include "data/access/TV_DBData_Object.h"
#include "data/object/TV_ObjectTypes.h"
#include "data/object/TV_VorlixObject.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Selector.h"
#include "data/records/TV_Table.h"
#include "database/TV_Database.h"
#include "database/VDO_Logger.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "ui/VorlixZipStreams.h"

#include <QBuffer>

class ObjectAccess : public TProductTest {
protected:
  static constexpr const char* Project = "P00001";
  static constexpr qint32 ObjectID = 1;

  struct TField {
    const char* Name;
    const char* Type;
    quint8 Length;
    quint8 Decimals;
  };

  void SetUp() override {
    TProductTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    FDatabase = TV_Vorlix::CreateRoot<TVClass_Database>();
    FDatabase->INIT_CreatePhysicalLink(FDC_DataBase, "TestDB");
    TVDOBASDatabase* vdo = FDatabase->VDODatabase();
    vdo->DatabaseSettings()->SetConnectionString(IsPostgres() ? FServer.ConnectionString(FName)
                                                              : "DriverID=SQLite;Database=" +
                                                                    Path("test.db"));
    vdo->VDO_InitProviderSettings();
    vdo->VDO_OpenConfigDataBase(true);
    BuildObjectType();
    CreateTables();
  }
  void TearDown() override {
    VDOFreeGlobalLogger();
    FDatabase.reset();
    TProductTest::TearDown();
  }

  TVClass_ObjectTypeDefinitions* Defs() const { return FDatabase->ObjectTypeDefinitions(); }

  TVClass_TableStructure* Core(const QString& ADesc, quint16 AType, std::vector<TField> AFields) {
    TVClass_TableStructure* structure = Defs()->AddCoreTableStructure(ADesc);
    structure->GetDescription()->SetTab_Type(AType);
    TVClass_FieldDefs* fields = structure->GetFieldDefs();
    fields->AddField("LOCID", "N", 4, 0);
    fields->AddField("RECID", "N", 4, 0);
    for (const TField& field : AFields)
      fields->AddField(field.Name, field.Type, field.Length, field.Decimals);
    FDescriptors << ADesc;
    return structure;
  }

  void BuildObjectType() {
    Core("GEN", 1,
         {{"SHORTNAME", "C", 20, 0},
          {"LONGNAME", "C", 40, 0},
          {"XCOORD", "N", 20, 4},
          {"YCOORD", "N", 20, 4}});
    TVClass_TableStructure* layers = Core("LAY", 2, {{"DEPTH", "N", 20, 4}, {"PETRO", "C", 40, 0}});
    layers->HistoryTableFieldDefs = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
    TVClass_FieldDefs* history = layers->HistoryTableFieldDefs.get();
    history->AddField("HISID", "N", 10, 0);
    history->AddField("HISDATE", "D", 8, 0);
    history->AddField("HISTIME", "C", 8, 0);
    history->AddField("HISUSER", "C", 40, 0);
    history->AddField("PRJ_ID", "C", 6, 0);
    history->AddField("LOCID", "N", 4, 0);
    history->AddField("HISOPT", "N", 4, 0);
    history->AddField("RECID", "N", 4, 0);
    history->AddField("DEPTH", "N", 20, 4);
    history->AddField("PETRO", "C", 40, 0);
    const std::vector<TField> registerFields{{"INVID", "C", 16, 0},
                                             {"INVZBEG", "N", 8, 2},
                                             {"INVZEND", "N", 8, 2},
                                             {"INVNAME", "C", 20, 0}};
    Core("FIL", 8, registerFields);
    Core("SMP", 9, registerFields);
    Core("SNDREG", 10, {{"SNDID", "N", 3, 0}, {"SNDNAME", "C", 40, 0}, {"SNDDATA", "B", 0, 0}})
        ->GetDescription()
        ->SetOption(TVClass_TableDescription::to_IsMainTab, true);
    Core("SNDVAL", 11, {{"SNDID", "N", 3, 0}, {"DEPTH", "N", 20, 4}, {"SNDVALUE", "C", 20, 0}});
    Core("GEO", 34, {{"GEOWKT", "M", 0, 0}});
    for (const auto& [desc, type] : {std::pair{"CLS", 37}, std::pair{"CLX", 38}}) {
      TVClass_TableStructure* classData = Core(
          desc, static_cast<quint16>(type), {{"VCLASSID", "N", 10, 0}, {"VCLASSDATA", "B", 0, 0}});
      classData->GetDescription()->SetOption(TVClass_TableDescription::to_IsClassData, true);
      classData->ClassTableFieldDefs = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
      classData->ClassTableFieldDefs->AssignClass(classData->GetFieldDefs());
      classData->ClassTableFieldDefs->AddFieldPrjID();
    }
    auto* objectType = Defs()->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
    objectType->SetDescriptor("BOHR");
    objectType->SetCoreTableDescriptors(FDescriptors);
  }

  // The object's tables from the structures, with PRJ_ID ahead of their fields.
  void CreateTables() {
    for (const QString& desc : FDescriptors) {
      auto fields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
      fields->AssignClass(Defs()->FindDefinitionsCoreStructure(desc)->GetFieldDefs());
      fields->AddFieldPrjID();
      FDB->CreateTableInDB(*fields, "VORLIX_LOC_" + desc);
    }
    auto history = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
    history->AssignClass(Defs()->FindDefinitionsCoreStructure("LAY")->HistoryTableFieldDefs.get());
    FDB->CreateTableInDB(*history, "VORLIX_HIS_LAY");
    for (const char* system : {"LOCREG", "FILREG"}) {
      auto table = TVClass_Table::CreateFromSystemStructure(system);
      FDB->CreateTableInDB(*table->GetFieldDefs(), QString("VORLIX_LOC_") + system);
    }
    // The database knows its filter register, so filter changes are mirrored there.
    FDatabase->DatabaseStructures()->AddClassToCollection<TVClass_TableStructure>()->AssignClass(
        TVClass_Table::CreateFromSystemStructure("FILREG")->GetTableStructure());
  }

  void Exec(const QString& ASQL, const QVariantList& AParams = {}) {
    FDB->VDO_ExecuteSQL(ASQL, AParams);
  }

  static QByteArray Zipped(const QByteArray& AContent, const QString& AEntry) {
    TVorlixStream stream(AContent);
    ZipStreamInPlace(stream, AEntry);
    return stream.Data();
  }
  void PutBlob(const QString& ATable, const QString& AField, const QStringList& AKeys,
               const QVariantList& AValues, const QByteArray& ABytes) {
    QBuffer buffer;
    buffer.setData(ABytes);
    buffer.open(QIODevice::ReadOnly);
    FDB->VDO_PutBlobData(ATable, AField, AKeys, AValues, buffer);
  }

  // The class data of the two class tables: a selector named AName.
  static std::unique_ptr<TVClass_Selector> ClassData(const QString& AName) {
    auto selector = TV_Vorlix::CreateRoot<TVClass_Selector>();
    selector->SetPVString(1, AName);
    selector->SetPVString(3, "DEPTH > 2 AND PETRO = 'Sand'");
    return selector;
  }

  // One stored object written with plain SQL, independent of the writer.
  void StoreObject() {
    Exec("INSERT INTO VORLIX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, PHYSFILE) "
         "VALUES (:P0, :P1, 'BOHR', :P2, 4, '20240131')",
         {Project, ObjectID, QString(Project) + "0001???000"});
    Exec("INSERT INTO VORLIX_LOC_GEN VALUES (:P0, 1, 1, 'B1', 'Borehole one', 3500000.5, "
         "5700000.25)",
         {Project});
    Exec("INSERT INTO VORLIX_LOC_LAY VALUES (:P0, 1, 2, 3.0, 'Clay')", {Project});
    Exec("INSERT INTO VORLIX_LOC_LAY VALUES (:P0, 1, 1, 1.5, 'Sand')", {Project});
    Exec("INSERT INTO VORLIX_LOC_FIL VALUES (:P0, 1, 1, 'P000010001F01001', 2.0, 4.0, 'F1')",
         {Project});
    Exec("INSERT INTO VORLIX_LOC_SNDREG (PRJ_ID, LOCID, RECID, SNDID, SNDNAME) "
         "VALUES (:P0, 1, 1, 4, 'CPT 4')",
         {Project});
    PutBlob("VORLIX_LOC_SNDREG", "SNDDATA", {"PRJ_ID", "LOCID", "SNDID"}, {Project, 1, 4},
            Zipped("0.5\t10\r\n1\t12\r\n", "SNDDATA"));
    // Rows that differ from the blob, so that a test can tell which one was read.
    Exec("INSERT INTO VORLIX_LOC_SNDVAL VALUES (:P0, 1, 1, 4, 0.5, 99)", {Project});
    Exec("INSERT INTO VORLIX_LOC_GEO VALUES (:P0, 1, 1, 'POINT (1 2)')", {Project});
    TVorlixStream stream;
    ClassData("Stream")->SaveVorlixClassToStream(stream);
    StoreClassData("CLS", stream.Data());
    TVorlixStream xml;
    ClassData("XML")->SaveToClassXMLStream(xml);
    StoreClassData("CLX", xml.Data());
  }
  void StoreClassData(const QString& ADesc, const QByteArray& AContent) {
    Exec("INSERT INTO VORLIX_LOC_" + ADesc +
             " (PRJ_ID, LOCID, RECID, VCLASSID) VALUES (:P0, 1, 1, 339)",
         {Project});
    PutBlob("VORLIX_LOC_" + ADesc, "VCLASSDATA", {"PRJ_ID", "LOCID"}, {Project, 1},
            Zipped(AContent, "VCLASSDATA"));
  }

  std::unique_ptr<TVClass_VorlixObject> Load(const TLTO_TabSet& ALoad = {},
                                             const TLTO_TabSet& ASkip = {}) {
    auto object = TVClass_VorlixObject::Database_Create(FDatabase.get());
    TVClass_DBData_Object access;
    access.OBJECT_LoadData(*FDatabase, *object, Project, ObjectID, ALoad, ASkip);
    return object;
  }

  QStringList Column(const QString& ASQL) {
    QStringList values;
    FDB->ReadFieldValues(ASQL, values);
    return values;
  }

  static QString Value(const TVClass_Table* ATable, qint32 ARecord, const QString& AField) {
    return ATable->GetRecord(ARecord)->GetValue(ATable->FindFieldIndex(AField));
  }

  std::unique_ptr<TVClass_Database> FDatabase;
  QStringList FDescriptors;
};
