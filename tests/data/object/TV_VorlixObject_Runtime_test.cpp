#include "data/object/TV_ObjectTypes.h"
#include "data/object/TV_VorlixObject.h"

#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixMessages.h"

#include "VorlixObjectDatabase.h"

#include <QDate>
#include <vector>

namespace {

// Records the texts of every message shown.
class TMessageLog : public TVorlixMessageDialogHost {
public:
  explicit TMessageLog(QStringList& ATexts) : FTexts(ATexts) {}
  quint16 Execute(const TVorlixMessageDialogRequest& ARequest) override {
    FTexts << ARequest.Text;
    return 1;
  }

private:
  QStringList& FTexts;
};

class VorlixObjectRuntime : public ::testing::Test {
protected:
  void SetUp() override {
    Source = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
    AddStructure(QStringLiteral("KZAMSTM"), 1, QStringLiteral("LOCHEAD"),
                 {QStringLiteral("TK25"), QStringLiteral("ARNUM"), QStringLiteral("ZCOORDE")})
        ->GetDescription()
        ->SetTab_InvestigationType(QStringLiteral("BHR"));
    AddStructure(QStringLiteral("KZAMSND"), 11, QStringLiteral("SNDDATA"), {});
    auto* type = Source->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("ABDBKZAM"));
    type->SetCoreTableDescriptors({QStringLiteral("KZAMSTM"), QStringLiteral("KZAMSND")});
    TVorlixUIBridge::SetMessageDialogHost(std::make_unique<TMessageLog>(Shown));
  }
  void TearDown() override { TVorlixUIBridge::SetMessageDialogHost(nullptr); }

  // A structure with the leading fields of its system structure, then AFields.
  TVClass_TableStructure* AddStructure(const QString& ADesc, quint16 ATabType,
                                       const QString& ASystem, const QStringList& AFields) {
    TVClass_TableStructure* structure = Source->AddCoreTableStructure(ADesc);
    structure->GetDescription()->SetTab_Type(ATabType);
    structure->GetFieldDefs()->AddCollectionClassItems(
        SystemTableStructure(ASystem)->GetFieldDefs());
    for (const QString& name : AFields)
      structure->GetFieldDefs()->AddField(name, QStringLiteral("C"), 40, 0);
    return structure;
  }

  std::unique_ptr<TVClass_ObjectTypeDefinitions> Source;
  QStringList Shown;
};

TEST_F(VorlixObjectRuntime, NewObjectGetsIdentityDateAndInvid) {
  auto object = TVClass_VorlixObject::Empty_Create();
  object->LocRegOptions = 5;
  object->RUNTIME_InitialisationNewInProject(QStringLiteral("PRJ001"), 7, Source.get(),
                                             QStringLiteral("ABDBKZAM"));
  EXPECT_EQ(object->CreateDate, QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
  EXPECT_EQ(object->LocRegOptions, 0);
  EXPECT_EQ(object->ObjectDescriptor(), QStringLiteral("ABDBKZAM"));
  EXPECT_TRUE(object->TABLES_HasDataStructure(QStringLiteral("KZAMSND")));
  EXPECT_EQ(object->Params()->INVID(), QStringLiteral("PRJ0010007BHR000"));

  auto loaded = TVClass_VorlixObject::Empty_Create();
  loaded->RUNTIME_InitialisationLoadFromProject(QStringLiteral("PRJ001"), 8, Source.get(),
                                                QStringLiteral("ABDBKZAM"),
                                                QStringLiteral("20010203"), 1);
  EXPECT_EQ(loaded->CreateDate, QStringLiteral("20010203"));
  EXPECT_TRUE(loaded->ObjectReadOnly());
}

TEST_F(VorlixObjectRuntime, ObjectOutsideProjectsAndPreparingTwice) {
  auto object = TVClass_VorlixObject::Empty_Create();
  object->RUNTIME_Initialisation(Source.get(), QStringLiteral("ABDBKZAM"));
  EXPECT_EQ(object->ProjectID(), QStringLiteral("030164"));
  EXPECT_EQ(object->ObjectID(), 9999u);
  EXPECT_TRUE(object->Params()->INVID().startsWith(QStringLiteral("0301649999")));

  const TVClass_Table* profiles = object->EditDesignProfileTable();
  ASSERT_NE(profiles, nullptr);
  EXPECT_EQ(profiles->GetStructureDescriptor(), QStringLiteral("$DPSTRUC"));
  const TVClass_FieldDefs* fields = profiles->GetTableStructure()->GetFieldDefs();
  ASSERT_EQ(fields->Count(), 7);
  const char* expected[][2] = {{"BE", "Best E."}, {"LE", "Low E."}, {"HE", "High E."}};
  for (qint32 i = 0; i < 3; ++i) {
    EXPECT_EQ(fields->Field(4 + i)->Field_Name(), QLatin1String(expected[i][0]));
    EXPECT_EQ(fields->Field(4 + i)->GetField_Long(), QLatin1String(expected[i][1]));
    EXPECT_EQ(fields->Field(4 + i)->Field_Fmt(), QStringLiteral("10"));
  }
  EXPECT_EQ(fields->Field(3)->Field_Name(), QStringLiteral("DEPTH"));

  object->RUNTIME_Prepare();
  EXPECT_EQ(object->EditDesignProfileTable(), profiles);
}

TEST_F(VorlixObjectRuntime, TempTablesFollowTheMasterTable) {
  AddStructure(QStringLiteral("KZAMREG"), 10, QStringLiteral("SNDREG"), {});
  Source->ObjectTypes()->ObjectType(0)->SetCoreTableDescriptors(
      {QStringLiteral("KZAMSTM"), QStringLiteral("KZAMSND"), QStringLiteral("KZAMREG")});
  auto object = TVClass_VorlixObject::Empty_Create();
  object->RUNTIME_Initialisation(Source.get(), QStringLiteral("ABDBKZAM"));
  TVClass_Table* master = object->TABLES_TableNeeded(QStringLiteral("KZAMREG"));
  TVClass_Table* summary = object->TABLES_TableNeeded(QStringLiteral("KZAMSND"));
  const qint32 masterID = master->FindFieldIndex(QStringLiteral("SNDID"));
  const qint32 summaryID = summary->FindFieldIndex(QStringLiteral("SNDID"));
  master->AppendRecord()->SetValue(masterID, QStringLiteral("2"));
  for (const char* version : {"2", "", "2", "3"})
    summary->AppendRecord()->SetValue(summaryID, QLatin1String(version));

  object->RUNTIME_PrepareTempTables();
  ASSERT_EQ(object->TTABS_TempTables(CatT_DataSequence)->Count(), 1);
  EXPECT_EQ(object->TTABS_FindTempTable(CatT_DataSequence, 2)->GetRecordCount(), 2);
  EXPECT_EQ(object->TTABS_FindTempTable(CatT_DataSequence, 2)->GetTableDescriptor(),
            QStringLiteral("SOND0002"));

  // A version that is no longer registered keeps its table without records.
  master->GetRecord(0)->SetValue(masterID, QStringLiteral("1"));
  object->RUNTIME_PrepareTempTables();
  EXPECT_EQ(object->TTABS_FindTempTable(CatT_DataSequence, 2)->GetRecordCount(), 0);
  EXPECT_EQ(object->TTABS_FindTempTable(CatT_DataSequence, 1)->GetRecordCount(), 1);
}

TEST_F(VorlixObjectRuntime, WarningsAfterEditingStopAtTheFirst) {
  // Without a database no warning is shown.
  auto detached = TVClass_VorlixObject::Empty_Create();
  detached->RUNTIME_Initialisation(Source.get(), QStringLiteral("ABDBKZAM"));
  EXPECT_FALSE(detached->RUNTIME_SpecialWarningAfterEditAfterSave());
  EXPECT_FALSE(detached->RUNTIME_CanDeleteFromDatabase());

  TTestObjectDatabase db(QStringLiteral("KZAM"));
  db.Execute(QStringLiteral("CREATE TABLE VORLIX_LOC_KZAMSTM (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                            "ARNUM VARCHAR(40))"));
  db.Execute(QStringLiteral("INSERT INTO VORLIX_LOC_KZAMSTM VALUES ('4711AB', 1, 'A-1')"));
  auto object = TVClass_VorlixObject::Database_Create(db.Database.get());
  object->RUNTIME_Initialisation(QStringLiteral("4711AB"), 2, Source.get(),
                                 QStringLiteral("ABDBKZAM"));
  object->GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QStringLiteral("A-1"), true, false);

  // The map sheet 4711 of the project does not match: only that warning is shown.
  EXPECT_TRUE(object->RUNTIME_SpecialWarningAfterEditAfterSave());
  ASSERT_EQ(Shown.size(), 1);
  EXPECT_TRUE(Shown[0].contains(QStringLiteral("TK25-Nummer")));

  object->GENDATA_SetFieldContent(QStringLiteral("TK25"), QStringLiteral("4711"), true, false);
  EXPECT_TRUE(object->RUNTIME_SpecialWarningAfterEditAfterSave());
  ASSERT_EQ(Shown.size(), 2);
  EXPECT_TRUE(Shown[1].contains(QStringLiteral("Archivnummer")));

  object->GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QStringLiteral("A-2"), true, false);
  EXPECT_FALSE(object->RUNTIME_SpecialWarningAfterEditAfterSave());
  EXPECT_EQ(Shown.size(), 2);
  EXPECT_FALSE(object->RUNTIME_LocEditNIPRO());
}

TEST_F(VorlixObjectRuntime, EndDepthBelowTheLastLayerIsNoted) {
  AddStructure(QStringLiteral("QSLGEN"), 1, QStringLiteral("LOCHEAD"), {QStringLiteral("ZCOORDE")});
  AddStructure(QStringLiteral("QSLSCHGE"), 2, QStringLiteral("LOCDEPTH"), {});
  auto* type = Source->ObjectTypes()->AddClassToCollection<TVClass_ObjectType>();
  type->SetDescriptor(QStringLiteral("QSLVEN"));
  type->SetCoreTableDescriptors({QStringLiteral("QSLGEN"), QStringLiteral("QSLSCHGE")});

  TTestObjectDatabase db(QStringLiteral("NIPRO"));
  auto object = TVClass_VorlixObject::Database_Create(db.Database.get());
  object->RUNTIME_Initialisation(QStringLiteral("PRJ001"), 1, Source.get(),
                                 QStringLiteral("QSLVEN"));
  EXPECT_TRUE(object->RUNTIME_LocEditNIPRO());
  EXPECT_FALSE(object->RUNTIME_LocEditNIPRO_SEP3());

  // Without layers there is nothing to compare.
  object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDE"), QStringLiteral("12"), true, false);
  EXPECT_FALSE(object->RUNTIME_SpecialWarningAfterEditAfterSave());
  TVClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("QSLSCHGE"));
  const qint32 depth = layers->FindFieldIndex(QStringLiteral("DEPTH"));
  for (const char* value : {"4", "10"})
    layers->AppendRecord()->SetValue(depth, QLatin1String(value));
  EXPECT_TRUE(object->RUNTIME_SpecialWarningAfterEditAfterSave());
  ASSERT_EQ(Shown.size(), 1);
  EXPECT_TRUE(Shown[0].startsWith(QStringLiteral("Note: The end depth")));
  object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDE"), QStringLiteral("10"), true, false);
  EXPECT_FALSE(object->RUNTIME_SpecialWarningAfterEditAfterSave());
  EXPECT_EQ(Shown.size(), 1);
}

TEST_F(VorlixObjectRuntime, LoadedValuesAreRemembered) {
  auto object = TVClass_VorlixObject::Empty_Create();
  object->RUNTIME_Initialisation(Source.get(), QStringLiteral("ABDBKZAM"));
  object->GENDATA_SetFieldContent(QStringLiteral("TK25"), QStringLiteral("4711"), true, false);
  object->GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QStringLiteral("A-9"), true, false);
  object->REM_NIPRO_CalcGemError = true;
  object->RUNTIME_SpecialInitsAfterLoad();
  EXPECT_EQ(object->REM_LoadTK25, QStringLiteral("4711"));
  EXPECT_EQ(object->REM_LoadARNUM, QStringLiteral("A-9"));
  EXPECT_FALSE(object->REM_NIPRO_CalcGemError);
}

} // namespace
