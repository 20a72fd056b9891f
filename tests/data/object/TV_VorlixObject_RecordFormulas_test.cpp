#include "data/object/TV_VorlixObject.h"

#include "core/VorlixIDList.h"
#include "data/records/TV_CalcFormula.h"
#include "schema/TV_ObjectType.h"
#include "util/Ext_Str_Numbers.h"

#include "LayerObjectFixture.h"

namespace {

class RecordFormulas : public LayerObjectFixture {
protected:
  // A table of its own structure; AFields are text fields after the two keys.
  TVClass_Table* Table(const QString& ADesc, quint16 ATabType, const QStringList& AFields) {
    Core(ADesc, ATabType, AFields);
    Obj->ObjectType()->AddCoreTableDescriptor(ADesc);
    return Obj->TABLES_TableNeeded(ADesc);
  }
  static TVClass_Record* Row(TVClass_Table* ATable, const QStringList& AValues,
                             TRecordState AState = trst_read) {
    TVClass_Record* record = ATable->AppendRecord();
    for (qint32 i = 0; i < AValues.size(); ++i)
      record->SetValue(i + 2, AValues[i]);
    record->SetRecordState(AState);
    return record;
  }
  static QString Field(const TVClass_Table* ATable, const TVClass_Record* ARecord,
                       const char* AName) {
    return ARecord->GetValue(ATable->FindFieldIndex(QString::fromLatin1(AName)));
  }
};

TEST_F(RecordFormulas, NewRecordsGetAGuidOnce) {
  TVClass_Table* table = Table(QStringLiteral("SMP"), 9, {QStringLiteral("VORLIXGUID")});
  TVClass_Record* record = Row(table, {}, trst_new);
  Obj->AnyDataChangeDetected = false;
  Obj->TABLES_CalculateRecordFormulas(table, record, -1, nullptr, {});
  EXPECT_TRUE(Obj->AnyDataChangeDetected);
  const QString guid = record->GetValue(2);
  EXPECT_EQ(guid.size(), 38);
  EXPECT_TRUE(guid.startsWith(u'{'));
  EXPECT_EQ(record->RecordState(), trst_update);
  Obj->TABLES_CalculateRecordFormulas(table, nullptr, -1, nullptr, {});
  EXPECT_EQ(record->GetValue(2), guid);

  TVClass_Table* sequences = Table(QStringLiteral("SNDREG"), 10, {QStringLiteral("VORLIXGUID")});
  TVClass_Record* read = Row(sequences, {});
  TVClass_Record* edited = Row(sequences, {}, trst_update);
  Obj->TABLES_CalculateRecordFormulas(sequences, nullptr, -1, nullptr, {});
  EXPECT_TRUE(read->GetValue(2).isEmpty());
  EXPECT_EQ(read->RecordState(), trst_read);
  EXPECT_FALSE(edited->GetValue(2).isEmpty());
}

TEST_F(RecordFormulas, LayerTopFollowsTheLayerAboveInItsGroup) {
  TVClass_Table* table =
      Table(QStringLiteral("CLAY"), 2,
            {QStringLiteral("LAYERID"), QStringLiteral("LAYERCNTR"), QStringLiteral("DEPTHFROM"),
             QStringLiteral("DEPTHTO"), QStringLiteral("INTV")});
  TVClass_TableDescription* description = table->GetTableStructure()->GetDescription();
  description->SetOption(TVClass_TableDescription::to_LayerHasComponents, true);
  description->SetOption(TVClass_TableDescription::to_CalcLayerFromDepth, true);
  Row(table, {"0", "0", "", "2", "A"});
  Row(table, {"9", "0", "", "3", "B"});
  TVClass_Record* middle = Row(table, {"1", "0", "", "5", "A"}, trst_update);
  TVClass_Record* sub = Row(table, {"1", "1", "3", "4", "A"});
  TVClass_Record* last = Row(table, {"2", "0", "", "9", "A"});
  auto calculated = TV_Vorlix::CreateRoot<TVClass_IDList>();
  Obj->TABLES_CalculateRecordFormulas(table, middle, -1, calculated.get(), {});
  EXPECT_EQ(Field(table, middle, "DEPTHFROM"), "2") << "B's layer at 3 is another group";
  EXPECT_EQ(Field(table, last, "DEPTHFROM"), "5");
  EXPECT_EQ(last->RecordState(), trst_update);
  EXPECT_EQ(Field(table, sub, "DEPTHFROM"), "3") << "sub-layers are no neighbours";
  EXPECT_EQ(calculated->Count(), 0) << "the top is set without tracking";

  // A layer that is not being edited keeps its top.
  last->SetValue(table->FindFieldIndex(QStringLiteral("DEPTHFROM")), QStringLiteral("7"));
  last->SetRecordState(trst_read);
  Obj->TABLES_CalculateRecordFormulas(table, last, -1, nullptr, {});
  EXPECT_EQ(Field(table, last, "DEPTHFROM"), "7");
}

TEST_F(RecordFormulas, SplitCodesOfMTO2SVDA) {
  Soil->Description()->SetDelimiters(QStringLiteral(",()"));
  Code(QStringLiteral("G"), QStringLiteral("G"), 1, 10);
  Code(QStringLiteral("S"), QStringLiteral("S"), 2, 12);
  Code(QStringLiteral("u"), QStringLiteral("U"), 3, 0);
  TVClass_Table* table =
      Table(QStringLiteral("MTO2SVDA"), 2,
            {QStringLiteral("PETRO"), QStringLiteral("PETH1"), QStringLiteral("PETH2"),
             QStringLiteral("PETH3"), QStringLiteral("STRAT"), QStringLiteral("STRATV"),
             QStringLiteral("STRATB")});
  table->GetTableStructure()->GetFieldDefs()->Field(2)->SetField_Dic(QStringLiteral("SOIL"));
  TVClass_Record* record = Row(table, {"u,G,S", "", "", "old", "jo - ju, qh", "", "x"});
  auto calculated = TV_Vorlix::CreateRoot<TVClass_IDList>();
  Obj->TABLES_CalculateRecordFormulas(table, record, -1, calculated.get(), {});
  EXPECT_EQ(Field(table, record, "PETH1"), "G");
  EXPECT_EQ(Field(table, record, "PETH2"), "S");
  EXPECT_EQ(Field(table, record, "PETH3"), "");
  EXPECT_EQ(Field(table, record, "STRATV"), "jo");
  EXPECT_EQ(Field(table, record, "STRATB"), "ju");
  EXPECT_EQ(record->RecordState(), trst_update);
  EXPECT_EQ(calculated->GetSeparatedIDs(u','), "3,4,5,7,8");

  record->SetValue(table->FindFieldIndex(QStringLiteral("STRAT")), QStringLiteral("qh"));
  Obj->TABLES_CalculateRecordFormulas(table, record, -1, nullptr, {});
  EXPECT_EQ(Field(table, record, "STRATV"), "qh");
  EXPECT_EQ(Field(table, record, "STRATB"), "");
}

TEST_F(RecordFormulas, WELKDefaultsAndClearedFields) {
  TVClass_Table* table =
      Table(QStringLiteral("WELKSCHV"), 2,
            {QStringLiteral("NBS1"), QStringLiteral("A1"), QStringLiteral("NBS2"),
             QStringLiteral("A2"), QStringLiteral("NBS3"), QStringLiteral("A3"),
             QStringLiteral("REG"), QStringLiteral("KOPP")});
  TVClass_Record* record = Row(table, {"x", "+", "y", "", "", "", "", "k"});
  Obj->TABLES_CalculateRecordFormulas(table, record, -1, nullptr, {});
  EXPECT_EQ(Field(table, record, "A1"), "+");
  EXPECT_EQ(Field(table, record, "A2"), "3");
  EXPECT_EQ(Field(table, record, "A3"), "");
  EXPECT_EQ(Field(table, record, "KOPP"), "") << "no regional stratigraphy";
}

TEST_F(RecordFormulas, EditedQSLVENTakesTheLastStratigraphy) {
  TVClass_Table* general =
      Table(QStringLiteral("QSLVEN"), 1,
            {QStringLiteral("ERFSD"), QStringLiteral("DATUMSD"), QStringLiteral("ESTRAT")});
  TVClass_Record* record = Row(general, {});
  TVClass_Table* layers = Table(QStringLiteral("QSLSCHGE"), 2, {QStringLiteral("STRAT")});
  Row(layers, {"qh"});
  Row(layers, {"jo-ju, x"}, trst_update);
  const TFormulaCalculationOptions edit{trecfcopt_ObjectEdit};
  Obj->TABLES_CalculateRecordFormulas(general, record, -1, nullptr, edit);
  EXPECT_EQ(Field(general, record, "ESTRAT"), "") << "no layer table loaded";

  Obj->LoadedTableTypes.set(2);
  Obj->TABLES_CalculateRecordFormulas(general, record, -1, nullptr, edit);
  EXPECT_EQ(Field(general, record, "ESTRAT"), "jo");
  EXPECT_EQ(Field(general, record, "DATUMSD"), FormatDateDMY(NowDateTime()));
  EXPECT_EQ(Field(general, record, "ERFSD"), Obj->GetObjectOwner());
}

TEST_F(RecordFormulas, ObjectFormulasGiveTheGeneralDataAGuid) {
  TVClass_TableStructure* general = Obj->TABLES_FindDataStructure(QStringLiteral("GEN"));
  general->GetFieldDefs()->AddField(QStringLiteral("VORLIXGUID"), QStringLiteral("C"), 38, 0);
  general->GetFieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0);
  Obj->TABLES_TableNeeded(QStringLiteral("GEN"))->AppendRecord();
  TVClass_Table* layers = Obj->TABLES_TableNeeded(QStringLiteral("LAY"));
  Obj->TABLES_CalculateObjectFormulas({});
  EXPECT_EQ(Obj->GENDATA_GetFieldContent(QStringLiteral("VORLIXGUID")).size(), 38);
  EXPECT_EQ(layers->GetRecordCount(), 0);
}

} // namespace
