#include "data/object/TV_VorlixObject.h"

#include "schema/TV_FieldDef.h"

#include "VorlixObjectFixture.h"

namespace {

class VorlixObjectDataSeqSummaries : public VorlixObjectFixture {
protected:
  void SetUp() override {
    Core(QStringLiteral("SNDREG"), 10, {QStringLiteral("SNDID"), QStringLiteral("SNDNAME")});
    Core(QStringLiteral("SNDDAT"), 11,
         {QStringLiteral("SNDID"), QStringLiteral("DEPTH"), QStringLiteral("SNDVALUE")});
    Type(QStringLiteral("SOND"), {QStringLiteral("SNDREG"), QStringLiteral("SNDDAT")});
  }

  // A registered sequence with (axis, value) records.
  void Sequence(qint32 AID, const QString& AName,
                const std::vector<std::pair<const char*, const char*>>& AValues) {
    TVClass_Record* entry = Obj->TABLES_TableNeeded(QStringLiteral("SNDREG"))->AppendRecord();
    entry->SetValue(2, QString::number(AID));
    entry->SetValue(3, AName);
    TVClass_Table* table = Obj->TTABS_AddTempTable(CatT_DataSequence, AID, AName);
    for (const auto& [axis, value] : AValues) {
      TVClass_Record* record = table->AppendRecord();
      record->SetValue(2, QString::number(AID));
      record->SetValue(3, QLatin1String(axis));
      record->SetValue(4, QLatin1String(value));
    }
  }

  static QStringList Row(const TVClass_Table* ATable, qint32 ARecord, qint32 AFrom, qint32 ATo) {
    QStringList values;
    for (qint32 f = AFrom; f <= ATo; ++f)
      values << ATable->GetRecord(ARecord)->GetValue(f);
    return values;
  }
};

TEST_F(VorlixObjectDataSeqSummaries, SequencesStandSideBySideByAxis) {
  Sequence(1, QStringLiteral("a"), {{"2", "20"}, {"1", "10"}});
  Sequence(2, QStringLiteral("B"), {{"2", "200"}, {"3", "300"}});
  EXPECT_EQ(Obj->DATASEQ_FindTableByName(QStringLiteral("A")),
            Obj->TTABS_FindTempTable(CatT_DataSequence, 1));
  EXPECT_EQ(Obj->DATASEQ_FindTableByName(QStringLiteral(" ")), nullptr);

  const QStringList names{QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("NONE")};
  auto summary = Obj->DATASEQ_CreateSummaryTable(names, QString());
  const TVClass_FieldDefs* fields = summary->GetTableStructure()->GetFieldDefs();
  ASSERT_EQ(fields->Count(), 7);
  EXPECT_EQ(fields->Field(3)->Field_Name(), QStringLiteral(">DS:DEPTH"));
  EXPECT_EQ(fields->Field(4)->Field_Name(), QStringLiteral(">DS:A"));
  EXPECT_EQ(fields->Field(4)->GetField_Long(), QStringLiteral("a"));
  EXPECT_TRUE(fields->Field(5)->MesParamNegativeAllowed());

  Obj->DATASEQ_FillSummaryTable(names, summary.get());
  ASSERT_EQ(summary->GetRecordCount(), 3);
  EXPECT_EQ(Row(summary.get(), 0, 3, 6), QStringList({"1", "10", "", ""}));
  EXPECT_EQ(Row(summary.get(), 1, 3, 6), QStringList({"2", "20", "200", ""}));
  EXPECT_EQ(Row(summary.get(), 2, 3, 6), QStringList({"3", "", "300", ""}));

  EXPECT_EQ(Obj->DATASEQ_CreateSummaryTable({}, QString())
                ->GetTableStructure()
                ->GetFieldDefs()
                ->Count(),
            0);
}

TEST_F(VorlixObjectDataSeqSummaries, DesignProfileEstimatesMergeByDepth) {
  Sequence(1, QStringLiteral("_DPBE:P1"), {{"0", "1"}, {"1.0", "2"}});
  Sequence(2, QStringLiteral("_DPLE:P1"), {{"0", "0.5"}, {"2.0", "1.5"}});
  Sequence(3, QStringLiteral("_DPHE:P2"), {{"0", "9"}});
  Obj->DATASEQ_PrepareDesignProfileTable(QStringLiteral("P1"));
  const TVClass_Table* edit = Obj->EditDesignProfileTable();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->GetTableStructure()->GetDescription()->GetDisplayNameCLDefault(),
            QStringLiteral("P1"));
  ASSERT_EQ(edit->GetRecordCount(), 3);
  EXPECT_EQ(Row(edit, 0, 3, 6), QStringList({"0", "1", "0.5", ""}));
  EXPECT_EQ(Row(edit, 1, 3, 6), QStringList({"1.0", "2", "", ""}));
  EXPECT_EQ(Row(edit, 2, 3, 6), QStringList({"2.0", "", "1.5", ""}));

  // Preparing another profile starts from an empty table.
  Obj->DATASEQ_PrepareDesignProfileTable(QStringLiteral("P2"));
  ASSERT_EQ(edit->GetRecordCount(), 1);
  EXPECT_EQ(Row(edit, 0, 3, 6), QStringList({"0", "", "", "9"}));
}

} // namespace
