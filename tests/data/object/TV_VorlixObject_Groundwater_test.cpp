#include "data/object/TV_VorlixObject.h"

#include "graphics/logelements/SV_GraphicPics.h"
#include "schema/dictionaries/TV_DictionaryCode.h"
#include "schema/dictionaries/TV_DictionaryCodes.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"

#include "../../schema/dictionaries/DictionaryTestSupport.h"
#include "VorlixObjectFixture.h"

namespace {

struct TPic {
  double LG;
  int Type;
};

class VorlixObjectGroundwater : public VorlixObjectFixture {
protected:
  void TearDown() override { SetSystemDictionaryRegistration(nullptr); }

  // A table of the object whose records hold the given field values in order.
  TVClass_Table* Fill(const QString& ADesc, const QStringList& AFields,
                      const std::vector<QStringList>& ARows) {
    TVClass_Table* table = Obj->TABLES_TableNeeded(ADesc);
    for (const QStringList& row : ARows) {
      TVClass_Record* record = table->AppendRecord();
      for (qsizetype i = 0; i < row.size(); ++i)
        record->SetValue(table->FindFieldIndex(AFields[i]), row[i]);
    }
    return table;
  }

  // A loaded dictionary "GWDIC" whose codes have the given graphic types.
  void GraphicTypes(const std::vector<std::pair<const char16_t*, quint16>>& ACodes) {
    SetSystemDictionaryRegistration(TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>());
    auto dictionary = MakeDictionary({}, 0, QStringLiteral("GWDIC"));
    for (const auto& [code, type] : ACodes)
      dictionary->Codes()->CODE_Add(QString::fromUtf16(code), QStringLiteral("long"), QString());
    dictionary->REFRESH_CodesRuntimes();
    for (const auto& [code, type] : ACodes)
      dictionary->Codes()
          ->SEARCH_SearchCode(QString::fromUtf16(code), false)
          ->DefaultCodeDef()
          ->Graphic()
          ->SetGraphicType(type);
    SystemDictionaryRegistration()->AddLoadedDictionary(std::move(dictionary));
  }

  std::vector<TPic> Pictures(const QString& ASource, bool AExpected = true) {
    TSVO_GWaterPics pics;
    qint32 drawType = -1;
    EXPECT_EQ(Obj->GWATER_CalculatePictures(ASource, pics, drawType), AExpected);
    std::vector<TPic> result;
    for (qint32 i = 0; i < pics.Count(); ++i)
      result.push_back({pics.At(i)->LG, pics.At(i)->GWType});
    Texts.clear();
    for (qint32 i = 0; i < pics.Count(); ++i)
      Texts << pics.At(i)->Txt;
    return result;
  }

  static void ExpectPics(const std::vector<TPic>& AActual, const std::vector<TPic>& AExpected) {
    ASSERT_EQ(AActual.size(), AExpected.size());
    for (size_t i = 0; i < AActual.size(); ++i) {
      EXPECT_DOUBLE_EQ(AActual[i].LG, AExpected[i].LG) << "picture " << i;
      EXPECT_EQ(AActual[i].Type, AExpected[i].Type) << "picture " << i;
    }
  }

  QStringList Texts;
};

TEST_F(VorlixObjectGroundwater, FieldMacroReadsOnlyThatField) {
  Core(QStringLiteral("S3GEN"), 1, {QStringLiteral("GWLEVEL")});
  const QStringList gwFields{QStringLiteral("GW")};
  Core(QStringLiteral("S3GRUNDW"), 16, gwFields);
  Type(QStringLiteral("ABDBSEP3"), {QStringLiteral("S3GEN"), QStringLiteral("S3GRUNDW")});
  Fill(QStringLiteral("S3GRUNDW"), gwFields, {{QStringLiteral("4.0")}});

  // An empty field gives nothing, and the groundwater table is not read.
  ExpectPics(Pictures(QStringLiteral("$GWLEVEL$"), false), {});
  Obj->GENDATA_SetFieldContent(QStringLiteral("GWLEVEL"), QStringLiteral("2,35"), true, false);
  ExpectPics(Pictures(QStringLiteral("$GWLEVEL$")), {{2.35, 1}});
  // Any other source of this type reads its automatic groundwater table.
  ExpectPics(Pictures(QStringLiteral("S3SCHICHT")), {{4.0, 1}});
  EXPECT_EQ(Obj->GWATER_FindAutoCalculation(), 4);
}

TEST_F(VorlixObjectGroundwater, GWTableShowsTheDateOnce) {
  const QStringList fields{QStringLiteral("GW"), QStringLiteral("GWF"), QStringLiteral("GWS"),
                           QStringLiteral("GWR"), QStringLiteral("GWDATUM"),
                           QStringLiteral("GWZEIT")};
  Core(QStringLiteral("KXGWATER"), 16, fields);
  Type(QStringLiteral("KORAXOBJ"), {QStringLiteral("KXGWATER")});
  Fill(QStringLiteral("KXGWATER"), fields,
       {{"3.5", "1.5", "", "", "01.02.2020", "10:00"}, {"", "", "2.0", "", "", "11:30"},
        {"", "", "", "5.0", "", ""}});
  ExpectPics(Pictures(QStringLiteral("KXGWATER")), {{1.5, 2}, {2.0, 3}, {3.5, 1}, {5.0, 4}});
  EXPECT_EQ(Texts, QStringList({QStringLiteral("\r01.02.2020  10:00h"),
                                QStringLiteral("\r11:30h"), QString(), QString()}));
}

TEST_F(VorlixObjectGroundwater, VariantTypesOfTwoObjectTypes) {
  const QStringList fields{QStringLiteral("GW"), QStringLiteral("GWR")};
  Core(QStringLiteral("ARCGWATR"), 16, fields);
  Type(QStringLiteral("ARCOBJCT"), {QStringLiteral("ARCGWATR")});
  Fill(QStringLiteral("ARCGWATR"), fields, {{"1.0", "2.0"}});
  ExpectPics(Pictures(QStringLiteral("ARCGWATR")), {{1.0, 16}, {2.0, 15}});
}

TEST_F(VorlixObjectGroundwater, OENormLevelsFollowTheirCode) {
  const QStringList fields{QStringLiteral("GWART"), QStringLiteral("GWTIEFEA"),
                           QStringLiteral("GWTIEFEZ")};
  Core(QStringLiteral("ONGRUNDW"), 16, fields)
      ->GetFieldDefs()
      ->FindFieldDef(QStringLiteral("GWART"))
      ->SetField_Dic(QStringLiteral("GWDIC"));
  Type(QStringLiteral("OENBGLOC"), {QStringLiteral("ONGRUNDW")});
  GraphicTypes({{u"VS", 7}, {u"AN", 3}, {u"RU", 4}, {u"XX", 9}});
  Fill(QStringLiteral("ONGRUNDW"), fields,
       {{"VS", "3.0", "2.5"}, {"AN", "6.0", "5.5"}, {"RU", "7.0", "8.0"}, {"XX", "9.0", ""},
        {"??", "9.5", ""}});
  ExpectPics(Pictures(QStringLiteral("ONGRUNDW")),
             {{2.5, 3}, {3.0, 7}, {5.5, 3}, {6.0, 1}, {7.0, 4}});
}

TEST_F(VorlixObjectGroundwater, DrillWaterLevelsFollowTheBoreholeDepth) {
  const QStringList fields{QStringLiteral("DRILLDATE"), QStringLiteral("WLSTART"),
                           QStringLiteral("WLEND"), QStringLiteral("BHDEPTH")};
  Core(QStringLiteral("V1WATLEV"), 16, fields);
  Type(QStringLiteral("V1BORLOG"), {QStringLiteral("V1WATLEV")});
  Fill(QStringLiteral("V1WATLEV"), fields,
       {{"01.03.2021", "1", "2", "5"}, {"", "", "", "7"}, {"02.03.2021", "3", "4.5", "9"}});
  ExpectPics(Pictures(QStringLiteral("V1WATLEV")),
             {{0, 8}, {5, 8}, {5, 9}, {5, 8}, {9, 8}, {9, 9}});
  EXPECT_EQ(Texts.first(), QStringLiteral("\r01/03"));
}

TEST_F(VorlixObjectGroundwater, ConfiguredCalculationGivesItsDrawType) {
  const QStringList fields{QStringLiteral("GWTYPE"), QStringLiteral("WDSTGW"),
                           QStringLiteral("WDTGW"), QStringLiteral("WTMGW")};
  TVClass_TableStructure* water = Core(QStringLiteral("WASSER"), 16, fields);
  water->GetFieldDefs()->FindFieldDef(QStringLiteral("GWTYPE"))->SetField_Dic(QStringLiteral("GWDIC"));
  water->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Wasser"));
  Core(QStringLiteral("DUMMY"), 16, {QStringLiteral("OTHER")});
  Type(QStringLiteral("EIGEN"), {QStringLiteral("WASSER"), QStringLiteral("DUMMY")});
  Defs()->GWater_DetectCalculations();
  GraphicTypes({{u"ST", 4}, {u"AN", 1}});
  Fill(QStringLiteral("WASSER"), fields,
       {{"ST", "2.0", "01.02.2020", "10:00"}, {"AN", "1.5", "", "11:00"}, {"XX", "3.0", "", ""},
        {"AN", "", "", ""}});
  TSVO_GWaterPics pics;
  qint32 drawType = -1;
  EXPECT_TRUE(Obj->GWATER_CalculatePictures(QStringLiteral("wasser"), pics, drawType));
  EXPECT_EQ(drawType, 2);
  ASSERT_EQ(pics.Count(), 3);
  EXPECT_EQ(pics.At(0)->GWType, 1);
  EXPECT_EQ(pics.At(0)->Txt, QStringLiteral("\r11:00"));
  EXPECT_EQ(pics.At(0)->SNumb, 1);
  EXPECT_EQ(pics.At(1)->GWType, 4);
  EXPECT_EQ(pics.At(1)->Txt, QStringLiteral("\r01.02.2020 10:00"));
  EXPECT_EQ(pics.At(2)->GWType, 0); // an unknown code draws the plain level

  QStringList names;
  Obj->GWATER_AddTableNames(names);
  EXPECT_EQ(names, QStringList({QStringLiteral("Wasser [WASSER]")}));
  EXPECT_EQ(Obj->GWATER_FindAutoCalculation(), -1);
}

TEST_F(VorlixObjectGroundwater, HighestLevelPrefersEncounteredWater) {
  const QStringList fields{QStringLiteral("GW"), QStringLiteral("GWR")};
  Core(QStringLiteral("E1GWATER"), 16, fields);
  Type(QStringLiteral("ENISOBOR"), {QStringLiteral("E1GWATER")});
  TVClass_Table* table =
      Fill(QStringLiteral("E1GWATER"), fields, {{"", "1.2"}, {"2.0", ""}, {"", "0.8"}});
  double level = -1;
  EXPECT_TRUE(Obj->GWATER_GetHighestValue(QStringLiteral("E1GWATER"), level));
  EXPECT_DOUBLE_EQ(level, 2.0);

  table->GetRecord(1)->SetValue(table->FindFieldIndex(QStringLiteral("GW")), QString());
  EXPECT_TRUE(Obj->GWATER_GetHighestValue(QStringLiteral("E1GWATER"), level));
  EXPECT_DOUBLE_EQ(level, 0.8);

  table->ClearRecords();
  EXPECT_FALSE(Obj->GWATER_GetHighestValue(QStringLiteral("E1GWATER"), level));
  EXPECT_DOUBLE_EQ(level, 0);
}

} // namespace
