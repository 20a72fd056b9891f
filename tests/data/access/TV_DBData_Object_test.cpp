#include "data/access/TV_DBData_Object.h"

#include "ObjectAccessFixture.h"

#include "core/VorlixStringTables.h"
#include "util/VorlixError.h"

namespace {

QString Messages(const EVorlixError& AError) {
  return AError.Errors().join('\n');
}

// The record counts of the executed write commands, in the order of the trace.
QList<qint32> LoggedRecordCounts() {
  QList<qint32> counts;
  const QString label = LoadResLabel(5210) + " ";
  for (const QString& line : VDOGlobalLogger()->LogFile())
    if (line.startsWith(label)) counts << line.mid(label.size()).toInt();
  return counts;
}

qint32 LoggedStatements(const QString& AStart) {
  qint32 count = 0;
  for (const QString& line : VDOGlobalLogger()->LogFile())
    if (line.startsWith(AStart)) ++count;
  return count;
}

void StartTrace() {
  VDOCreateGlobalLogger().Start();
}

void MarkUpdated(TVClass_Table* ATable, TVClass_Record* ARecord) {
  ARecord->SetRecordState(trst_update);
  ATable->GetTableData()->WasUpdateC = true;
}

} // namespace

// --- Loading ---------------------------------------------------------------------------------

TEST_P(ObjectAccess, BothSetsEmptyReadEveryCoreTable) {
  StoreObject();
  auto object = Load();
  EXPECT_EQ(object->ObjectDescriptor(), "BOHR");
  EXPECT_EQ(object->LocRegOptions, 4);
  EXPECT_EQ(object->CreateDate, "20240131");
  EXPECT_TRUE(object->DataSeqDataLoaded);
  for (quint8 type : {1, 2, 8, 9, 10, 11, 34, 37, 38})
    EXPECT_TRUE(object->LoadedTableTypes.test(type)) << int(type);

  const TVClass_Table* general = object->TABLES_FindTable("GEN");
  ASSERT_TRUE(general);
  ASSERT_EQ(general->GetRecordCount(), 1);
  EXPECT_EQ(Value(general, 0, "LONGNAME"), "Borehole one");
  EXPECT_DOUBLE_EQ(Value(general, 0, "XCOORD").toDouble(), 3500000.5);
  EXPECT_FALSE(general->GetFieldDefs()->HasField("PRJ_ID"));
  EXPECT_TRUE(Value(general, 0, "LOCID").isEmpty()) << "ids live in the object and the record ids";

  const TVClass_Table* layers = object->TABLES_FindTable("LAY");
  ASSERT_TRUE(layers);
  ASSERT_EQ(layers->GetRecordCount(), 2);
  EXPECT_EQ(Value(layers, 0, "PETRO"), "Sand") << "read in depth order";
  EXPECT_EQ(layers->GetRecord(0)->RecordID, 1);
  EXPECT_EQ(layers->GetRecord(1)->RecordID, 2);
  EXPECT_EQ(layers->GetTableData()->RecordIDs, (QStringList{"1", "2"}));
  EXPECT_FALSE(layers->GetTableData()->WasUpdateC);

  EXPECT_FALSE(object->TABLES_FindTable("SMP")) << "a table without rows is absent";
  ASSERT_TRUE(object->TABLES_FindTable("GEO"));
  EXPECT_EQ(Value(object->TABLES_FindTable("GEO"), 0, "GEOWKT"), "POINT (1 2)");

  const TVClass_Table* values = object->TABLES_FindTable("SNDVAL");
  ASSERT_TRUE(values);
  ASSERT_EQ(values->GetRecordCount(), 2) << "the values come from the register's blob";
  EXPECT_EQ(Value(values, 1, "SNDVALUE").toDouble(), 12);

  for (const auto& [desc, name] : {std::pair{"CLS", "Stream"}, std::pair{"CLX", "XML"}}) {
    const TVClass_Table* table = object->TABLES_FindTable(desc);
    ASSERT_TRUE(table && table->GetTableClassData()) << desc;
    EXPECT_TRUE(table->GetTableClassData()->Compare_ClassIdenticalWith(ClassData(name).get()));
  }
}

TEST_P(ObjectAccess, DataSequenceValuesBySkipAndLoadSets) {
  StoreObject();
  TVClass_DBData_Object access;
  auto skipped = Load({}, TabSet({11}));
  EXPECT_FALSE(skipped->DataSeqDataLoaded);
  EXPECT_FALSE(skipped->TABLES_FindTable("SNDVAL"));
  EXPECT_TRUE(skipped->TABLES_FindTable("SNDREG"));
  access.OBJECT_CheckLoadDataSeqData(*FDatabase, *skipped);
  EXPECT_TRUE(skipped->DataSeqDataLoaded);
  ASSERT_TRUE(skipped->TABLES_FindTable("SNDVAL"));
  EXPECT_EQ(skipped->TABLES_FindTable("SNDVAL")->GetRecordCount(), 2);

  // Register and values as rows, although the object keeps blobs.
  auto rows = Load(TabSet({10, 11}), TabSet({10}));
  EXPECT_TRUE(rows->TABLES_FindTable("SNDREG"));
  const TVClass_Table* values = rows->TABLES_FindTable("SNDVAL");
  ASSERT_TRUE(values);
  ASSERT_EQ(values->GetRecordCount(), 1);
  EXPECT_EQ(Value(values, 0, "SNDVALUE").toDouble(), 99);
  EXPECT_FALSE(rows->TABLES_FindTable("GEN")) << "only the asked types";
}

TEST_P(ObjectAccess, ToskanDatabasesNeverReadLayerTables) {
  StoreObject();
  FDatabase->VDODatabase()->DatabaseSettings()->LocLoadProc = "toskan";
  auto object = Load();
  EXPECT_FALSE(object->TABLES_FindTable("LAY"));
  EXPECT_TRUE(object->TABLES_FindTable("GEN"));
}

TEST_P(ObjectAccess, FailuresNameTheObjectAndKeepStructuresClean) {
  StoreObject();
  TVClass_DBData_Object access;
  auto object = TVClass_VorlixObject::Database_Create(FDatabase.get());
  try {
    access.OBJECT_LoadData(*FDatabase, *object, Project, 77);
    FAIL() << "missing object";
  } catch (const EVorlixError& e) {
    EXPECT_TRUE(e.Errors().first().contains("77")) << Messages(e).toStdString();
    EXPECT_EQ(e.Errors().last(), "The object could not be opened.");
  }

  object = TVClass_VorlixObject::Database_Create(FDatabase.get());
  try {
    access.OBJECT_LoadData(*FDatabase, *object, Project, ObjectID, {}, {}, 0, "{NO-SUCH-SYSTEM}");
    FAIL() << "unknown unit system";
  } catch (const EVorlixError& e) {
    ASSERT_EQ(e.Errors().size(), 2) << Messages(e).toStdString();
    EXPECT_EQ(e.Errors()[0],
              "Unknown unit system {NO-SUCH-SYSTEM}. Please check your template configuration.");
    EXPECT_EQ(e.Errors()[1], "The object could not be opened.");
  }

  // A table that cannot be read: the field list loses its PRJ_ID again.
  Exec("DROP TABLE VORLIX_LOC_LAY");
  object = TVClass_VorlixObject::Database_Create(FDatabase.get());
  EXPECT_THROW(access.OBJECT_LoadData(*FDatabase, *object, Project, ObjectID), EVorlixError);
  for (const TVClass_ObjectTypeDefinitions* defs : {Defs(), object->VorlixObjectDefinitions()})
    for (const char* desc : {"GEN", "LAY"})
      EXPECT_FALSE(defs->FindDefinitionsCoreStructure(desc)->GetFieldDefs()->HasField("PRJ_ID"))
          << desc;
}

TEST_P(ObjectAccess, DamagedBlobsGiveAnErrorNamingTheTable) {
  StoreObject();
  const struct {
    const char* Table;
    const char* Field;
    QStringList Keys;
    QVariantList Values;
    QByteArray Bytes;
  } cases[] = {
      {"VORLIX_LOC_CLS", "VCLASSDATA", {"PRJ_ID", "LOCID"}, {Project, 1}, "no zip at all"},
      {"VORLIX_LOC_CLX",
       "VCLASSDATA",
       {"PRJ_ID", "LOCID"},
       {Project, 1},
       Zipped("<not class xml", "VCLASSDATA")},
      {"VORLIX_LOC_CLS",
       "VCLASSDATA",
       {"PRJ_ID", "LOCID"},
       {Project, 1},
       Zipped(QByteArray(3, '\x01'), "VCLASSDATA")},
      {"VORLIX_LOC_SNDREG",
       "SNDDATA",
       {"PRJ_ID", "LOCID", "SNDID"},
       {Project, 1, 4},
       Zipped("0.5\t10\r\n", "SNDDATA").left(30)},
  };
  QByteArray goodStream;
  {
    TVorlixStream stream;
    ClassData("Stream")->SaveVorlixClassToStream(stream);
    goodStream = Zipped(stream.Data(), "VCLASSDATA");
  }
  for (const auto& c : cases) {
    PutBlob(c.Table, c.Field, c.Keys, c.Values, c.Bytes);
    try {
      Load();
      ADD_FAILURE() << c.Table << " damaged but loaded";
    } catch (const EVorlixError& e) {
      EXPECT_TRUE(Messages(e).contains(c.Table)) << Messages(e).toStdString();
      EXPECT_EQ(e.Errors().last(), "The object could not be opened.");
    }
    // Back to a readable blob for the next case.
    if (QString(c.Table) == "VORLIX_LOC_CLS")
      PutBlob(c.Table, c.Field, c.Keys, c.Values, goodStream);
    if (QString(c.Table) == "VORLIX_LOC_CLX") {
      TVorlixStream xml;
      ClassData("XML")->SaveToClassXMLStream(xml);
      PutBlob(c.Table, c.Field, c.Keys, c.Values, Zipped(xml.Data(), "VCLASSDATA"));
    }
  }
}

// --- Saving ------------------------------------------------------------------------------------

TEST_P(ObjectAccess, UnchangedObjectSendsNothing) {
  StoreObject();
  auto object = Load();
  TVClass_DBData_Object access;
  for (const bool failedBefore : {false, true}) {
    FDatabase->FLastSaveObjectFailed = failedBefore;
    StartTrace();
    access.OBJECT_SaveData(*FDatabase, *object, SLO(slo_CalcUpdateFlags));
    EXPECT_TRUE(VDOGlobalLogger()->LogFile().isEmpty())
        << VDOGlobalLogger()->LogFile().join('\n').toStdString();
    EXPECT_EQ(FDatabase->FLastSaveObjectFailed, failedBefore);
    VDOFreeGlobalLogger();
  }
}

TEST_P(ObjectAccess, ChangedRecordsMirrorsAndHistory) {
  StoreObject();
  Exec("INSERT INTO VORLIX_HIS_LAY (HISID, PRJ_ID, LOCID, RECID) VALUES (41, :P0, 1, 9)",
       {Project});
  auto object = Load();
  TVClass_Table* layers = object->TABLES_FindTable("LAY");
  layers->DeleteRecord(1); // Clay, record id 2
  TVClass_Record* sand = layers->GetRecord(0);
  sand->SetValue(layers->FindFieldIndex("PETRO"), "Gravelly sand; it's wet");
  MarkUpdated(layers, sand);
  TVClass_Record* added = layers->AppendRecord();
  added->RecordID = 3;
  added->SetValue(layers->FindFieldIndex("DEPTH"), "7.25");
  added->SetValue(layers->FindFieldIndex("PETRO"), "Marl");
  MarkUpdated(layers, added);

  TVClass_Table* filters = object->TABLES_FindTable("FIL");
  TVClass_Record* filter = filters->AppendRecord();
  filter->RecordID = 2;
  filter->SetValue(2, "P000010001F02001");
  filter->SetValue(3, "5");
  filter->SetValue(4, "6.5");
  filter->SetValue(5, "F2");
  MarkUpdated(filters, filter);

  StartTrace();
  TVClass_DBData_Object access;
  access.OBJECT_SaveData(*FDatabase, *object, SLO(slo_CalcUpdateFlags) | SLO(slo_History));
  EXPECT_FALSE(FDatabase->FLastSaveObjectFailed);
  EXPECT_EQ(LoggedStatements("DELETE FROM"), 1) << "one delete for the one deleted record";

  EXPECT_EQ(Column("SELECT PETRO FROM VORLIX_LOC_LAY ORDER BY RECID"),
            (QStringList{"Gravelly sand; it's wet", "Marl"}));
  EXPECT_EQ(Column("SELECT INVNAME FROM VORLIX_LOC_FILREG WHERE RECID = 2"), QStringList{"F2"});
  EXPECT_EQ(Column("SELECT INVZEND FROM VORLIX_LOC_FILREG WHERE RECID = 2").value(0).toDouble(),
            6.5);
  // One history row per inserted or updated record, none for the deletion,
  // with ids that follow the stored ones.
  EXPECT_EQ(Column("SELECT HISID FROM VORLIX_HIS_LAY WHERE HISID > 41 ORDER BY HISID"),
            (QStringList{"42", "43"}));
  EXPECT_EQ(Column("SELECT PETRO FROM VORLIX_HIS_LAY WHERE HISID > 41 ORDER BY RECID"),
            (QStringList{"Gravelly sand; it's wet", "Marl"}));
  EXPECT_EQ(Column("SELECT DISTINCT PRJ_ID FROM VORLIX_HIS_LAY"), QStringList{Project});

  // A change of the filter changes its register row too.
  filter->SetValue(5, "F2 renamed");
  MarkUpdated(filters, filter);
  access.OBJECT_SaveData(*FDatabase, *object, SLO(slo_CalcUpdateFlags));
  EXPECT_EQ(Column("SELECT INVNAME FROM VORLIX_LOC_FILREG WHERE RECID = 2"),
            QStringList{"F2 renamed"});
  EXPECT_FALSE(filters->GetTableData()->WasUpdateC);
}

TEST_P(ObjectAccess, ReplacedTablesGoInBatchesOf500) {
  StoreObject();
  auto object = Load();
  TVClass_Table* layers = object->TABLES_FindTable("LAY");
  layers->ClearRecords();
  for (qint32 i = 1; i <= 1200; ++i) {
    TVClass_Record* record = layers->AppendRecord();
    record->RecordID = i;
    record->SetValue(layers->FindFieldIndex("DEPTH"), QString::number(i));
  }
  layers->GetTableData()->DuplRecIDsLoaded = true;
  layers->GetTableData()->WasUpdateC = true;
  StartTrace();
  TVClass_DBData_Object access;
  access.OBJECT_SaveData(*FDatabase, *object, 0);
  EXPECT_EQ(LoggedRecordCounts(), (QList<qint32>{500, 500, 200}));
  EXPECT_EQ(Column("SELECT COUNT(*) FROM VORLIX_LOC_LAY"), QStringList{"1200"});
}

TEST_P(ObjectAccess, ValuesTravelInBlobsUnlessExtracted) {
  StoreObject();
  auto object = Load();
  TVClass_Table* values = object->TABLES_FindTable("SNDVAL");
  MarkUpdated(values, values->GetRecord(0));
  TVClass_DBData_Object access;
  access.OBJECT_SaveData(*FDatabase, *object, 0);
  EXPECT_EQ(Column("SELECT SNDVALUE FROM VORLIX_LOC_SNDVAL"), QStringList{"99"})
      << "no rows written";

  values = object->TABLES_FindTable("SNDVAL");
  values->GetTableData()->WasUpdateC = true;
  access.OBJECT_SaveData(*FDatabase, *object, SLO(slo_ExtractDSBlobs));
  QStringList stored = Column("SELECT SNDVALUE FROM VORLIX_LOC_SNDVAL ORDER BY DEPTH");
  ASSERT_EQ(stored.size(), 2) << "the rows replace the old content";
  EXPECT_EQ(stored[0].toDouble(), 10);
  EXPECT_EQ(stored[1].toDouble(), 12);
}

TEST_P(ObjectAccess, SingleRecordActionsAndGeneralDataRefresh) {
  StoreObject();
  auto object = Load();
  TVClass_DBData_Object access;
  TVClass_Table* filters = object->TABLES_FindTable("FIL");
  TVClass_Record* filter = filters->AppendRecord();
  filter->RecordID = 5;
  filter->SetValue(2, "P000010001F05001");
  filter->SetValue(5, "F5");
  filter->SetRecordState(trst_update);
  access.OBJECT_RecordAction(*FDatabase, *object, *filters, *filter, tecmd_insert, "LOC_");
  EXPECT_EQ(filter->RecordState(), trst_read);
  EXPECT_TRUE(filters->GetTableData()->RecordIDs.contains("5"));
  EXPECT_EQ(Column("SELECT INVNAME FROM VORLIX_LOC_FIL WHERE RECID = 5"), QStringList{"F5"});
  EXPECT_EQ(Column("SELECT INVNAME FROM VORLIX_LOC_FILREG WHERE RECID = 5"), QStringList{"F5"});
  access.OBJECT_RecordAction(*FDatabase, *object, *filters, *filter, tecmd_delete, "LOC_");
  EXPECT_FALSE(filters->GetTableData()->RecordIDs.contains("5"));
  EXPECT_TRUE(Column("SELECT RECID FROM VORLIX_LOC_FIL WHERE RECID = 5").isEmpty());
  EXPECT_TRUE(Column("SELECT RECID FROM VORLIX_LOC_FILREG WHERE RECID = 5").isEmpty());

  Exec("UPDATE VORLIX_LOC_GEN SET LONGNAME = 'Renamed elsewhere' WHERE PRJ_ID = :P0", {Project});
  access.OBJECT_RefreshGeneralDataFromDatabase(*FDatabase, *object);
  const TVClass_Table* general = object->TABLES_FindTable("GEN");
  EXPECT_EQ(Value(general, 0, "LONGNAME"), "Renamed elsewhere");
  EXPECT_TRUE(Value(general, 0, "LOCID").isEmpty());
  EXPECT_FALSE(general->GetFieldDefs()->HasField("PRJ_ID"));
}

// --- Round trip ----------------------------------------------------------------------------------

TEST_P(ObjectAccess, LoadSaveLoadGivesTheSameObject) {
  auto object = TVClass_VorlixObject::Database_Create(FDatabase.get());
  // A project id with a quote: the object condition must bind or escape it.
  const QString project = "O'B001";
  object->RUNTIME_Initialisation(project, 2, Defs(), "BOHR");
  object->CreateDate = "20250102";
  const auto add = [&](const QString& ADesc, qint32 AID, const QStringList& AValues) {
    TVClass_Table* table = object->TABLES_TableNeeded(ADesc);
    TVClass_Record* record = table->AppendRecord();
    record->RecordID = AID;
    for (qint32 i = 0; i < AValues.size(); ++i)
      if (!AValues[i].isEmpty()) record->SetValue(i + 2, AValues[i]);
    MarkUpdated(table, record);
  };
  add("GEN", 1, {"B2", "Pit 'A'; DROP TABLE VORLIX_LOC_GEN --", "3500001.25", "5700002.5"});
  add("LAY", 1, {"2.5", "Silt"});
  add("LAY", 2, {"4", "Rock"});
  add("FIL", 1, {"P000010002F01001", "1", "2", "F1"});
  add("SMP", 1, {"P000010002P01001", "0.5", "0.75", "S1"});
  add("SNDREG", 1, {"6", "CPT 6"});
  add("SNDVAL", 1, {"6", "0.5", "3.25"});
  add("SNDVAL", 2, {"6", "1", "4.5"});
  add("GEO", 1, {"LINESTRING (0 0, 1 1)"});
  for (const auto& [desc, name] : {std::pair{"CLS", "Stream"}, std::pair{"CLX", "XML"}}) {
    TVClass_Table* table = object->TABLES_TableNeeded(desc);
    table->SetTableClassData(ClassData(name));
    table->GetTableData()->WasUpdateC = true;
  }
  TVClass_DBData_Object access;
  access.OBJECT_LOCREGCmd(*FDatabase, *object, tecmd_insert);
  access.OBJECT_SaveData(*FDatabase, *object, 0);
  EXPECT_EQ(Column("SELECT LONGNAME FROM VORLIX_LOC_LOCREG WHERE LOCID = 2"),
            QStringList{"Pit 'A'; DROP TABLE VORLIX_LOC_GEN --"});

  auto loaded = TVClass_VorlixObject::Database_Create(FDatabase.get());
  access.OBJECT_LoadData(*FDatabase, *loaded, project, 2);
  EXPECT_EQ(Column("SELECT COUNT(*) FROM VORLIX_LOC_LAY WHERE PRJ_ID = 'O''B001'"), QStringList{"2"});
  EXPECT_EQ(loaded->CreateDate, "20250102");
  for (const QString& desc : FDescriptors) {
    const TVClass_Table* before = object->TABLES_FindTable(desc);
    const TVClass_Table* after = loaded->TABLES_FindTable(desc);
    ASSERT_TRUE(before && after) << desc.toStdString();
    ASSERT_EQ(after->GetRecordCount(), before->GetRecordCount()) << desc.toStdString();
    for (qint32 r = 0; r < before->GetRecordCount(); ++r) {
      EXPECT_EQ(after->GetRecord(r)->RecordID, before->GetRecord(r)->RecordID);
      for (qint32 f = 2; f < before->GetFieldDefs()->Count(); ++f) {
        const QString want = before->GetRecord(r)->GetValue(f);
        const QString got = after->GetRecord(r)->GetValue(f);
        if (before->GetFieldDefs()->Field(f)->IsNumeric() && !want.isEmpty()) {
          EXPECT_DOUBLE_EQ(got.toDouble(), want.toDouble()) << desc.toStdString() << " " << f;
        } else {
          EXPECT_EQ(got, want) << desc.toStdString() << " " << f;
        }
      }
    }
    if (before->GetTableClassData()) {
      EXPECT_TRUE(
          after->GetTableClassData() &&
          after->GetTableClassData()->Compare_ClassIdenticalWith(before->GetTableClassData()))
          << desc.toStdString();
    }
  }
}

// --- Faults mended -------------------------------------------------------------------------------

TEST_P(ObjectAccess, AFailingBatchLeavesTheStoredObjectUnchanged) {
  StoreObject();
  Exec("CREATE UNIQUE INDEX LAY_KEY ON VORLIX_LOC_LAY (PRJ_ID, LOCID, RECID)");
  auto object = Load();
  TVClass_Table* general = object->TABLES_FindTable("GEN");
  general->GetRecord(0)->SetValue(general->FindFieldIndex("LONGNAME"), "Changed");
  MarkUpdated(general, general->GetRecord(0));
  TVClass_Table* layers = object->TABLES_FindTable("LAY");
  layers->ClearRecords();
  for (qint32 i = 1; i <= 700; ++i) {
    TVClass_Record* record = layers->AppendRecord();
    // The second batch repeats an id of the first.
    record->RecordID = i == 650 ? 3 : i;
  }
  layers->GetTableData()->DuplRecIDsLoaded = true;
  layers->GetTableData()->WasUpdateC = true;
  FDatabase->FLastSaveObjectFailed = false;
  TVClass_DBData_Object access;
  try {
    access.OBJECT_SaveData(*FDatabase, *object, 0);
    FAIL() << "the duplicate id must fail";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.Errors().last(), "The object could not be saved.");
  }
  EXPECT_TRUE(FDatabase->FLastSaveObjectFailed);
  EXPECT_FALSE(FDatabase->VDODatabase()->InTransaction());
  EXPECT_EQ(Column("SELECT PETRO FROM VORLIX_LOC_LAY ORDER BY RECID"),
            (QStringList{"Sand", "Clay"}));
  EXPECT_EQ(Column("SELECT LONGNAME FROM VORLIX_LOC_GEN"), QStringList{"Borehole one"});
  EXPECT_TRUE(layers->GetTableData()->WasUpdateC) << "the changes wait for the next save";
  EXPECT_TRUE(general->GetTableData()->WasUpdateC);
}

INSTANTIATE_PRODUCTS(ObjectAccess);
