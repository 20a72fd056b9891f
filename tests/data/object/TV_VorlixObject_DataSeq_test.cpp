#include "data/object/TV_VorlixObject.h"

#include "util/VorlixError.h"

#include "VorlixObjectFixture.h"

namespace {

class VorlixObjectDataSeq : public VorlixObjectFixture {
protected:
  void SetUp() override {
    Core(QStringLiteral("SNDREG"), 10, {QStringLiteral("SNDID"), QStringLiteral("SNDNAME")});
    Core(QStringLiteral("SNDDATA"), 11,
         {QStringLiteral("SNDID"), QStringLiteral("DEPTH"), QStringLiteral("SNDVALUE")});
    Type(QStringLiteral("CPT"), {QStringLiteral("SNDREG"), QStringLiteral("SNDDATA")});
  }

  // Appends (axis, value) records.
  static void Values(TVClass_Table* ATable, const QList<QStringList>& ARows) {
    for (const QStringList& row : ARows) {
      TVClass_Record* record = ATable->AppendRecord();
      record->SetValue(3, row.value(0));
      record->SetValue(4, row.value(1));
    }
  }

  qint32 RegisterCount() const {
    const TVClass_Table* registerTable = Obj->TABLES_FindTable(QStringLiteral("SNDREG"));
    return registerTable ? registerTable->GetRecordCount() : 0;
  }
};

TEST_F(VorlixObjectDataSeq, NamesAreFoundWithoutRegardToCase) {
  TVClass_Table* table = Obj->DATASEQ_CreateNew(QStringLiteral("QC"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetTableDescriptor(), QStringLiteral("SOND0001"));
  QString descriptor;
  EXPECT_TRUE(Obj->DATASEQ_IsRegistered(QStringLiteral("qc"), descriptor));
  EXPECT_EQ(descriptor, QStringLiteral("SOND0001"));
  EXPECT_EQ(Obj->DATASEQ_FindTableByName(QStringLiteral("Qc")), table);
  EXPECT_EQ(Obj->DATASEQ_TableNeeded(QStringLiteral("qC")), table);

  EXPECT_FALSE(Obj->DATASEQ_IsRegistered(QString(), descriptor));
  EXPECT_EQ(descriptor, QString());
  EXPECT_EQ(Obj->DATASEQ_FindTableByName(QStringLiteral("  ")), nullptr);
  EXPECT_EQ(Obj->DATASEQ_GetFirstName(), QStringLiteral("QC"));

  TVClass_Table* second = Obj->DATASEQ_TableNeeded(QStringLiteral("FS"));
  EXPECT_EQ(second->GetTableDescriptor(), QStringLiteral("SOND0002"));
  EXPECT_EQ(Obj->DATASEQ_GetTable(2), second);
  EXPECT_EQ(Obj->DATASEQ_GetTable(QStringLiteral("SOND0002")), second);
  EXPECT_EQ(RegisterCount(), 2);
}

TEST_F(VorlixObjectDataSeq, ARegisteredNameCannotBeCreatedAgain) {
  Obj->DATASEQ_CreateNew(QStringLiteral("QC"));
  EXPECT_THROW(Obj->DATASEQ_CreateNew(QStringLiteral("qc")), EVorlixError);
  EXPECT_EQ(RegisterCount(), 1);
  EXPECT_EQ(Obj->TTABS_TempTables(CatT_DataSequence)->Count(), 1);
}

TEST_F(VorlixObjectDataSeq, CreatingATableForARegisteredDescriptorReusesItsRecord) {
  TVClass_Table* table = Obj->DATASEQ_CreateNew(QStringLiteral("QC"));
  Values(table, {{"1.0", "5"}});
  TVClass_Table* again =
      Obj->DATASEQ_CreateDataTable(QStringLiteral("SOND0001"), QStringLiteral("QT"));
  EXPECT_EQ(again, table);
  EXPECT_EQ(again->GetRecordCount(), 0);
  // Still one register record for SNDID 1, now under the new name.
  ASSERT_EQ(RegisterCount(), 1);
  EXPECT_EQ(Value(Obj->TABLES_FindTable(QStringLiteral("SNDREG")), 0, "SNDNAME"),
            QStringLiteral("QT"));
  EXPECT_FALSE(Obj->DATASEQ_IsRegistered(QStringLiteral("QC")));
}

TEST_F(VorlixObjectDataSeq, BlobTextHoldsTheRecordsWithAnAxisValue) {
  TVClass_Table* table = Obj->DATASEQ_CreateNew(QStringLiteral("QC"));
  Values(table, {{"1.5", "12"}, {"", "7"}, {"2.0", ""}});
  EXPECT_EQ(TVClass_VorlixObject::DATASEQ_CreateSndBlobString(table),
            QStringLiteral("1.5\t12\r\n2.0\t\r\n"));
  EXPECT_FALSE(Obj->DATASEQ_HasBlobs());
}

TEST_F(VorlixObjectDataSeq, AtOneDepthTheRecordWithAValueWins) {
  TVClass_Table* table = Obj->DATASEQ_CreateNew(QStringLiteral("QC"));
  Values(table, {{"1.0", ""}, {"1.00", "4"}, {"2", ""}, {"2.0", ""}, {"3", "x"}});
  EXPECT_EQ(Obj->DATASEQ_GetRecordByLG(table, 1.0), table->GetRecord(1));
  EXPECT_EQ(Obj->DATASEQ_GetRecordByLG(table, 2.0), table->GetRecord(3));
  EXPECT_EQ(Obj->DATASEQ_GetRecordByLG(table, 2.5), nullptr);
}

TEST_F(VorlixObjectDataSeq, EmptySequencesAreDeletedOneAfterTheOther) {
  Values(Obj->DATASEQ_CreateNew(QStringLiteral("A")), {{"", ""}});
  Obj->DATASEQ_CreateNew(QStringLiteral("B"));
  Values(Obj->DATASEQ_CreateNew(QStringLiteral("C")), {{"", "1"}});
  Values(Obj->DATASEQ_CreateNew(QStringLiteral("D")), {{"1", ""}, {"", ""}});
  Obj->DATASEQ_DeleteEmptySndTables();
  QStringList names;
  Obj->DATASEQ_AddNames(names, true, true, false, TSVO_SndListType::sndlt_all);
  EXPECT_EQ(names, (QStringList{"C", "D"}));
  // The tables of deleted sequences stay, emptied.
  EXPECT_NE(Obj->DATASEQ_GetTable(1), nullptr);
}

TEST_F(VorlixObjectDataSeq, NameListsByFamily) {
  for (const char* name : {"_DPBE:P1", "_DPLE:P1", "_DPHE:P1", "CPT", "_VDS:Ch1"})
    Obj->DATASEQ_CreateNew(QString::fromLatin1(name));
  const struct {
    TSVO_SndListType Type;
    bool WithTabs;
    bool NamesOnly;
    bool Reduce;
    QStringList Expected;
  } cases[] = {
      {TSVO_SndListType::sndlt_dp, false, true, true, {"P1"}},
      {TSVO_SndListType::sndlt_dp, true, false, true, {"P1\t[SOND0001]"}},
      {TSVO_SndListType::sndlt_dp, false, true, false, {"_DPBE:P1", "_DPLE:P1", "_DPHE:P1"}},
      {TSVO_SndListType::sndlt_pcpt, true, false, false, {"CPT\t[SOND0004]"}},
      {TSVO_SndListType::sndlt_pcpt, false, false, false, {"CPT [SOND0004]"}},
      {TSVO_SndListType::sndlt_vds, false, true, true, {"Ch1"}},
  };
  for (const auto& c : cases) {
    QStringList names{"stale"};
    Obj->DATASEQ_AddNames(names, c.WithTabs, c.NamesOnly, c.Reduce, c.Type);
    EXPECT_EQ(names, c.Expected);
  }
  EXPECT_EQ(TVClass_VorlixObject::DATASEQ_MakeSimpleSNDNAME(QStringLiteral("_DPBE:P1")),
            QStringLiteral("P1"));
  EXPECT_EQ(TVClass_VorlixObject::DATASEQ_MakeSimpleSNDNAME(QStringLiteral("_VDS:Ch1")),
            QStringLiteral("Ch1"));
  EXPECT_EQ(TVClass_VorlixObject::DATASEQ_MakeSimpleSNDNAME(QStringLiteral("CPT")),
            QStringLiteral("CPT"));
}

TEST_F(VorlixObjectDataSeq, RenameDeleteAndRemoveAll) {
  Values(Obj->DATASEQ_CreateNew(QStringLiteral("A")), {{"1", "2"}});
  Obj->DATASEQ_CreateNew(QStringLiteral("B"));
  Obj->DATASEQ_RenameSndTable(QStringLiteral("SOND0001"), QStringLiteral("A2"));
  EXPECT_TRUE(Obj->DATASEQ_IsRegistered(QStringLiteral("A2")));
  EXPECT_EQ(Obj->DATASEQ_ReturnSndRegRecord(QStringLiteral("SOND0001"))->RecordState(),
            trst_update);
  Obj->DATASEQ_DeleteSndTable(QStringLiteral("SOND0001"));
  EXPECT_FALSE(Obj->DATASEQ_IsRegistered(QStringLiteral("A2")));
  EXPECT_EQ(Obj->DATASEQ_GetTable(1)->GetRecordCount(), 0);
  EXPECT_EQ(RegisterCount(), 1);
  Obj->DATASEQ_RemoveAll();
  EXPECT_EQ(RegisterCount(), 0);
}

} // namespace

namespace {

TEST_F(VorlixObjectDataSeq, EditStructureGivesTheSequenceTableTextValueColumns) {
  TVClass_TableStructure* data = Obj->TABLES_FindDataStructure(QStringLiteral("SNDDATA"));
  for (qint32 i = 2; i < data->GetFieldDefs()->Count(); ++i)
    data->GetFieldDefs()->Field(i)->SetField_Type(QStringLiteral("N"));
  data->GetFieldDefs()->AddField(QStringLiteral("EXTRA"), QStringLiteral("N"), 10, 2);
  TVClass_Table* table = Obj->DATASEQ_CreateNew(QStringLiteral("QC"));
  Obj->DATASEQ_PrepareEditStructure(table, table->GetTableDescriptor());
  const TVClass_FieldDefs* fields = table->GetFieldDefs();
  EXPECT_EQ(fields->Field(3)->Field_Type(), QStringLiteral("N"));
  EXPECT_EQ(fields->Field(4)->Field_Type(), QStringLiteral("C"));
  EXPECT_EQ(fields->Field(5)->Field_Type(), QStringLiteral("C"));
  // The object type's structure stays as it is.
  EXPECT_EQ(data->GetFieldDefs()->Field(4)->Field_Type(), QStringLiteral("N"));
  EXPECT_EQ(Obj->DATASEQ_GetSystemValueFieldUnit(table->GetTableDescriptor(), QString()),
            QString());
}

} // namespace
