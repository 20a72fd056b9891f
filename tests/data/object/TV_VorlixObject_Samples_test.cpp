#include "data/object/TV_VorlixObject.h"

#include "schema/TV_FieldDef.h"

#include "VorlixObjectFixture.h"

namespace {

class VorlixObjectSamples : public VorlixObjectFixture {
protected:
  void SetUp() override {
    TVClass_TableStructure* samples =
        Core(QStringLiteral("PROBEN"), 9,
             {QStringLiteral("INVID"), QStringLiteral("SMPTYPE"), QStringLiteral("DEPTH"),
              QStringLiteral("SMP_COND")});
    samples->GetFieldDefs()->Field(3)->SetField_Opt(1u << 2); // primary sign: the sample type
    Core(QStringLiteral("SCHICHT"), 2, {QStringLiteral("DEPTH"), QStringLiteral("PETRO")});
    Core(QStringLiteral("LNK"), 12,
         {QStringLiteral("LOCINV"), QStringLiteral("INV"), QStringLiteral("LOCINV2"),
          QStringLiteral("INVTYPE")});
    Type(QStringLiteral("BOHR"),
         {QStringLiteral("PROBEN"), QStringLiteral("SCHICHT"), QStringLiteral("LNK")});
  }

  void AddRows(const QString& ADesc, const std::vector<QStringList>& ARows) {
    TVClass_Table* table = Obj->TABLES_TableNeeded(ADesc);
    for (const QStringList& row : ARows) {
      TVClass_Record* record = table->AppendRecord();
      for (qsizetype i = 0; i < row.size(); ++i)
        record->SetValue(static_cast<qint32>(i) + 2, row[i]);
    }
  }

  static QStringList Depths(const std::unique_ptr<TVClass_Table>& AList) {
    QStringList depths;
    for (qint32 i = 0; AList && i < AList->GetRecordCount(); ++i)
      depths << AList->GetRecord(i)->GetValue(4);
    return depths;
  }
};

TEST_F(VorlixObjectSamples, DepthRangeExcludesItsTop) {
  EXPECT_EQ(Obj->SAMPLES_CreateSampleList(0, 10, QString()), nullptr);
  AddRows(QStringLiteral("PROBEN"), {{"P1", "A", "1.0"}, {"P2", "B", "2.0"}, {"P3", "A", "3.0"},
                                     {"P4", "", "3.5"}});
  struct TCase {
    double Von;
    double Bis;
    const char* Types;
    QStringList Depths;
  };
  const TCase cases[] = {
      {1.0, 3.0, "", {"2.0", "3.0"}},
      {0.0, 10.0, " A , ", {"1.0", "3.0"}},
      {0.0, 10.0, "B,A", {"1.0", "2.0", "3.0"}},
      {0.0, 10.0, "C", {}},
      {3.5, 9.0, "", {}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Depths(Obj->SAMPLES_CreateSampleList(c.Von, c.Bis, QLatin1String(c.Types))),
              c.Depths)
        << c.Von << " " << c.Bis << " " << c.Types;
  // The list carries the samples' structure and copies, not the samples themselves.
  auto list = Obj->SAMPLES_CreateSampleList(0, 10, QString());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetStructureDescriptor(), QStringLiteral("PROBEN"));
  list->GetRecord(0)->SetValue(4, QStringLiteral("9.9"));
  EXPECT_EQ(Value(Obj->TABLES_FindTable(QStringLiteral("PROBEN")), 0, QStringLiteral("DEPTH")),
            QStringLiteral("1.0"));
}

TEST_F(VorlixObjectSamples, LayerRangeStartsAtTheLayerAbove) {
  AddRows(QStringLiteral("PROBEN"), {{"P1", "A", "1.0"}, {"P2", "B", "2.0"}, {"P3", "A", "3.0"}});
  AddRows(QStringLiteral("SCHICHT"), {{"1.5", "S"}, {"3.0", "U"}});
  EXPECT_EQ(Depths(Obj->SAMPLES_CreateSampleList(QStringLiteral("SCHICHT"), 0, 0)),
            QStringList({"1.0"}));
  EXPECT_EQ(Depths(Obj->SAMPLES_CreateSampleList(QStringLiteral("SCHICHT"), 1, 0)),
            QStringList({"2.0", "3.0"}));
  EXPECT_EQ(Obj->SAMPLES_CreateSampleList(QStringLiteral("SCHICHT"), 2, 0), nullptr);
  EXPECT_EQ(Obj->SAMPLES_CreateSampleList(QStringLiteral("NONE"), 0, 0), nullptr);
}

TEST_F(VorlixObjectSamples, SamplesFoundByInvidWithTheirCondition) {
  TVClass_Record* record = nullptr;
  TVClass_TableStructure* structure = nullptr;
  EXPECT_FALSE(Obj->SAMPLES_FindSampleByInvID(QStringLiteral("P2"), record, structure));
  AddRows(QStringLiteral("PROBEN"), {{"P1", "A", "1.0", ""}, {"P2", "B", "2.0", "3"}});
  ASSERT_TRUE(Obj->SAMPLES_FindSampleByInvID(QStringLiteral("P2"), record, structure));
  EXPECT_EQ(record->GetValue(3), QStringLiteral("B"));
  EXPECT_EQ(structure->GetStructureDescriptor(), QStringLiteral("PROBEN"));
  EXPECT_FALSE(Obj->SAMPLES_FindSampleByInvID(QStringLiteral("P9"), record, structure));

  qint32 field = -1;
  qint32 condition = -1;
  ASSERT_TRUE(Obj->SAMPLES_GetSampleCondition(QStringLiteral("P2"), record, field, condition));
  EXPECT_EQ(field, 5);
  EXPECT_EQ(condition, 3);
  EXPECT_FALSE(Obj->SAMPLES_GetSampleCondition(QStringLiteral("P9"), record, field, condition));
}

TEST_F(VorlixObjectSamples, SearchAndReplaceRespectsLocksAndWildcards) {
  AddRows(QStringLiteral("SCHICHT"), {{"1.0", "S,U"}, {"2.0", ""}, {"3.0", "G"}});
  TVClass_Table* layers = Obj->TABLES_FindTable(QStringLiteral("SCHICHT"));
  const auto petro = [&] {
    QStringList values;
    for (qint32 i = 0; i < layers->GetRecordCount(); ++i)
      values << layers->GetRecord(i)->GetValue(3);
    return values;
  };
  bool readOnly = true;
  EXPECT_EQ(Obj->TABLES_SearchAndReplace(QStringLiteral("SCHICHT"), QStringLiteral("PETRO"),
                                         QStringLiteral("U"), QStringLiteral("T"), readOnly,
                                         false),
            1);
  EXPECT_FALSE(readOnly);
  EXPECT_EQ(petro(), QStringList({"S,T", "", "G"}));
  EXPECT_EQ(layers->GetRecord(0)->RecordState(), trst_update);
  EXPECT_EQ(layers->GetRecord(2)->RecordState(), trst_read);

  // "*" with wildcards takes every value, empty ones too.
  EXPECT_EQ(Obj->TABLES_SearchAndReplace(QStringLiteral("SCHICHT"), QStringLiteral("PETRO"),
                                         QStringLiteral("*"), QStringLiteral("X"), readOnly, true),
            3);
  EXPECT_EQ(petro(), QStringList({"X", "X", "X"}));
  EXPECT_EQ(Obj->TABLES_SearchAndReplace(QStringLiteral("SCHICHT"), QStringLiteral("NOFIELD"),
                                         QStringLiteral("X"), QStringLiteral("Y"), readOnly, false),
            0);
  EXPECT_FALSE(readOnly);

  // A read-only field or a locked table changes nothing.
  layers->GetTableStructure()->GetFieldDefs()->Field(3)->SetOption(TVClass_FieldDef::fo_IsReadOnly,
                                                                   true);
  EXPECT_EQ(Obj->TABLES_SearchAndReplace(QStringLiteral("SCHICHT"), QStringLiteral("PETRO"),
                                         QStringLiteral("X"), QStringLiteral("Y"), readOnly, false),
            0);
  EXPECT_TRUE(readOnly);
  layers->GetTableStructure()->GetFieldDefs()->Field(3)->SetOption(TVClass_FieldDef::fo_IsReadOnly,
                                                                   false);
  layers->GetTableStructure()->GetDescription()->SetOption(TVClass_TableDescription::to_WriteLocked,
                                                           true);
  readOnly = false;
  EXPECT_EQ(Obj->TABLES_SearchAndReplace(QStringLiteral("SCHICHT"), QStringLiteral("PETRO"),
                                         QStringLiteral("X"), QStringLiteral("Y"), readOnly, false),
            0);
  EXPECT_TRUE(readOnly);
  EXPECT_EQ(petro(), QStringList({"X", "X", "X"}));
}

TEST_F(VorlixObjectSamples, LinkRecordCarriesTheLocationInvid) {
  Obj->Params()->SetProjectID(QStringLiteral("PRJ001"));
  Obj->Params()->SetLocationID(12);
  Obj->TABLES_InsertLink(12, QStringLiteral("PRJ0010003FIL001"), QStringLiteral("FIL"));
  const TVClass_Table* links = Obj->TABLES_FindTable(QStringLiteral("LNK"));
  ASSERT_NE(links, nullptr);
  ASSERT_EQ(links->GetRecordCount(), 1);
  const QString location = Obj->INVID_GetLocationINVID();
  EXPECT_TRUE(location.startsWith(QStringLiteral("PRJ0010012")));
  EXPECT_EQ(Value(links, 0, QStringLiteral("LOCINV")), location);
  EXPECT_EQ(Value(links, 0, QStringLiteral("INV")), QStringLiteral("PRJ0010003FIL001"));
  EXPECT_EQ(Value(links, 0, QStringLiteral("LOCINV2")), location);
  EXPECT_EQ(Value(links, 0, QStringLiteral("INVTYPE")), QStringLiteral("FIL"));
  Obj->TABLES_InsertLink(13, QStringLiteral("X"), QStringLiteral("Y")); // no such table
  EXPECT_EQ(Obj->TABLES_FindTableByType(13), nullptr);
}

TEST_F(VorlixObjectSamples, ParserMessagesReachTheHandler) {
  Obj->FireParserMessage(QStringLiteral("no handler"));
  QStringList messages;
  Obj->OnParserMessage = [&](const QString& AMessage) { messages << AMessage; };
  Obj->FireParserMessage(QStringLiteral("m1"));
  EXPECT_EQ(messages, QStringList({"m1"}));
}

} // namespace
