#include "data/object/TV_VorlixObject.h"

#include "core/VorlixIDList.h"
#include "core/VorlixValidation.h"
#include "schema/dictionaries/TV_DictionaryDescription.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/TV_FieldDef.h"
#include "util/Ext_Str_Numbers.h"

#include "../../schema/dictionaries/DictionaryTestSupport.h"
#include "VorlixObjectFixture.h"

namespace {

class VorlixObjectLayerSyntax : public VorlixObjectFixture {
protected:
  void SetUp() override {
    Layers = Core(QStringLiteral("SCHICHT"), 2,
                  {QStringLiteral("DEPTH"), QStringLiteral("PETRO"), QStringLiteral("FARBE")});
    Core(QStringLiteral("GEN"), 1, {QStringLiteral("ZCOORDE")});
    Core(QStringLiteral("KOMP"), 2,
         {QStringLiteral("LAYERID"), QStringLiteral("LAYERCNTR"), QStringLiteral("DEPTHFROM"),
          QStringLiteral("DEPTHTO")})
        ->GetDescription()
        ->SetOption(TVClass_TableDescription::to_LayerHasComponents, true);
    Type(QStringLiteral("BOHR"),
         {QStringLiteral("SCHICHT"), QStringLiteral("GEN"), QStringLiteral("KOMP")});
  }
  void TearDown() override { SetSystemDictionaryRegistration(nullptr); }

  TVClass_Table* Fill(const QString& ADesc, const std::vector<QStringList>& ARows) {
    TVClass_Table* table = Obj->TABLES_TableNeeded(ADesc);
    for (const QStringList& row : ARows) {
      TVClass_Record* record = table->AppendRecord();
      for (qsizetype i = 0; i < row.size(); ++i)
        record->SetValue(static_cast<qint32>(i) + 2, row[i]);
    }
    return table;
  }

  // The message of the first broken rule after setting AField of a record; empty when valid.
  QString Validate(TVClass_Table* ATable, qint32 ARecord, const char* AField, const QString& AValue,
                   qint32* AFaultyField = nullptr) {
    const qint32 field = ATable->FindFieldIndex(QLatin1String(AField));
    ATable->GetRecord(ARecord)->SetValue(field, AValue);
    auto changed = TV_Vorlix::CreateRoot<TVClass_IDList>();
    changed->AddID(field);
    TTV_ValidInfo info;
    Obj->Edit_ValidateLayerDepths(ATable->GetTableStructure(), ATable->GetRecord(ARecord),
                                  changed.get(), info);
    if (AFaultyField) *AFaultyField = info.InFieldIndex;
    return info.IsValid ? QString() : info.ErrorMessage;
  }

  TVClass_TableStructure* Layers = nullptr;
};

TEST_F(VorlixObjectLayerSyntax, DepthsFollowTheLayerSequence) {
  TVClass_Table* table = Fill(QStringLiteral("SCHICHT"), {{"2"}, {"5"}});
  const QString previous = QStringLiteral("Depth must be greater than in the previous layer!");
  struct TCase {
    qint32 Record;
    const char* Value;
    QString Message;
  };
  const TCase cases[] = {
      {1, "2", previous},
      {1, "1", previous},
      {1, "6", {}},
      {0, "0", previous},
      {0, "-1", QStringLiteral("Depth cannot be negative.")},
      {0, "6", QStringLiteral("Depth not shallower than the following layer!")},
      {0, "2", {}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Validate(table, c.Record, "DEPTH", QLatin1String(c.Value)), c.Message)
        << c.Record << " " << c.Value;

  // Other fields are not validated; null-based tables accept a first layer at 0.
  table->GetRecord(0)->SetValue(2, QStringLiteral("9"));
  EXPECT_EQ(Validate(table, 0, "PETRO", QStringLiteral("S")), QString());
  table->GetTableStructure()->GetDescription()->SetOption(
      TVClass_TableDescription::to_NullBasedLayers, true);
  EXPECT_EQ(Validate(table, 0, "DEPTH", QStringLiteral("0")), QString());
}

TEST_F(VorlixObjectLayerSyntax, EndDepthAndSubLayersBoundTheDepth) {
  Obj = TVClass_VorlixObject::Empty_Create();
  SetUp();
  Obj->VorlixObjectDefinitions()->ObjectTypes()->ObjectType(0)->SetDescriptor(
      QStringLiteral("ABDBSEP3"));
  Obj->GENDATA_SetFieldContent(QStringLiteral("ZCOORDE"), QStringLiteral("10"), true, false);
  TVClass_Table* layers = Fill(QStringLiteral("SCHICHT"), {{"2"}});
  EXPECT_EQ(Validate(layers, 0, "DEPTH", QStringLiteral("10.5")),
            QStringLiteral("The depth is greater than the end depth (%1) drilled!")
                .arg(FloatToFixedLocal(10, 2)));
  EXPECT_EQ(Validate(layers, 0, "DEPTH", QStringLiteral("10")), QString());

  TVClass_Table* komp = Fill(QStringLiteral("KOMP"),
                             {{"1", "0", "", "2"}, {"2", "0", "", "8"}, {"2", "1", "3", "7.5"}});
  EXPECT_EQ(Validate(komp, 1, "DEPTHTO", QStringLiteral("7")),
            QStringLiteral("This layer contains sub-layers that are deeper (to %1) than the main "
                           "layer depth. The main layer depth must be at least %1.")
                .arg(FloatToFixedLocal(7.5, 2)));
  EXPECT_EQ(Validate(komp, 1, "DEPTHTO", QStringLiteral("5")).size() > 0, true);
  qint32 faulty = -1;
  const QString outside = QStringLiteral("The depth is not within the defined layer.");
  EXPECT_EQ(Validate(komp, 2, "DEPTHTO", QStringLiteral("5.5"), &faulty), outside);
  EXPECT_EQ(faulty, komp->FindFieldIndex(QStringLiteral("DEPTHTO")));
  komp->GetRecord(2)->SetValue(komp->FindFieldIndex(QStringLiteral("DEPTHTO")), QStringLiteral("4"));
  EXPECT_EQ(Validate(komp, 2, "DEPTHFROM", QStringLiteral("1.5"), &faulty), outside);
  EXPECT_EQ(faulty, komp->FindFieldIndex(QStringLiteral("DEPTHFROM")));
  EXPECT_EQ(Validate(komp, 2, "DEPTHFROM", QStringLiteral("2.5")), QString());
}

TEST_F(VorlixObjectLayerSyntax, CheckStopsOrLogsEveryFault) {
  SetSystemDictionaryRegistration(TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>());
  auto dictionary = MakeDictionary({{u"S", u"Sand"}, {u"U", u"Schluff"}, {u"G", u"Kies"}});
  dictionary->Description()->SetDelimiters(QStringLiteral(","));
  SystemDictionaryRegistration()->AddLoadedDictionary(std::move(dictionary));
  for (const char* field : {"PETRO", "FARBE"})
    Layers->GetFieldDefs()->FindFieldDef(QLatin1String(field))->SetField_Dic(QStringLiteral("TEST"));
  Obj->Params()->SetProjectID(QStringLiteral("PRJ001"));
  Obj->Params()->SetLocationID(7);

  QStringList log;
  TVClass_Table* table = Fill(QStringLiteral("SCHICHT"), {});
  EXPECT_EQ(Obj->LAYERS_CheckSyntax(table, &log), -1);
  EXPECT_TRUE(log.isEmpty());

  Fill(QStringLiteral("SCHICHT"), {{"1", "S", ""}, {"3", "S,XX", "YY"}, {"2", "U", "G"},
                                   {"4", "G", ""}});
  // Without a log the first fault ends the check.
  EXPECT_EQ(Obj->LAYERS_CheckSyntax(table, nullptr), 1);
  EXPECT_EQ(Obj->LAYERS_CheckSyntax(table, &log), 2);
  // Layer 1 (at 3) lies above layer 2 (at 2): both depths break the order.
  ASSERT_EQ(log.size(), 4);
  const QStringList petro = log[1].split(u'\t');
  ASSERT_EQ(petro.size(), 9);
  EXPECT_EQ(petro.mid(0, 3), QStringList({"PRJ001", "0007", "SCHICHT"}));
  EXPECT_EQ(petro[3], FloatToFixedLocal(3, 2));
  EXPECT_EQ(petro[6], QStringLiteral("S,XX"));
  EXPECT_EQ(petro[7], QStringLiteral("XX"));
  EXPECT_FALSE(petro[8].isEmpty());
  EXPECT_EQ(log[2].split(u'\t')[6], QStringLiteral("YY"));
  const QStringList below = log[0].split(u'\t');
  EXPECT_EQ(below[5], QStringLiteral("0000"));
  EXPECT_EQ(below[8], QStringLiteral("Depth not shallower than the following layer!"));
  const QStringList above = log[3].split(u'\t');
  EXPECT_EQ(above[3], FloatToFixedLocal(2, 2));
  EXPECT_EQ(above[8], QStringLiteral("Depth must be greater than in the previous layer!"));

  // Sound layers pass.
  table->ClearRecords();
  Fill(QStringLiteral("SCHICHT"), {{"1", "S", ""}, {"3", "U", "G"}});
  log.clear();
  EXPECT_EQ(Obj->LAYERS_CheckSyntax(table, &log), -1);
  EXPECT_TRUE(log.isEmpty());
}

} // namespace
