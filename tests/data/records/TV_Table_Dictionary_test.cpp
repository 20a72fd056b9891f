#include "data/records/TV_Table.h"

#include "core/VorlixIDList.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixTranslationTypes.h"
#include "data/records/TV_MesValueExtension.h"
#include "query/TV_VQWhere.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TVClass_Dictionary> MakeDictionary(const QList<QStringList>& ACodeLongs,
                                                   const QString& ADescriptor = "TEST") {
  if (!GlobalTranslationTypes()) CreateGlobalTranslationTypes();
  auto dictionary = TV_Vorlix::CreateRoot<TVClass_Dictionary>();
  dictionary->Description()->SetDescriptor(ADescriptor);
  dictionary->Description()->SetDefaultStandard(1);
  for (const QStringList& row : ACodeLongs) dictionary->Codes()->CODE_Add(row[0], row[1], {});
  dictionary->REFRESH_CodesRuntimes();
  return dictionary;
}

std::unique_ptr<TVClass_Table> MakeTable(const QStringList& AFields, const QList<QStringList>& ARows) {
  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  for (const QString& name : AFields) table->GetFieldDefs()->AddTextFieldDef(name, 80, {});
  for (const QStringList& row : ARows) {
    TVClass_Record* record = table->AppendRecord();
    for (qint32 i = 0; i < row.size(); ++i) record->SetValue(i, row[i]);
  }
  return table;
}

QStringList Row(const TVClass_Table& ATable, qint32 ARow) {
  QStringList result;
  for (qint32 i = 0; i < ATable.GetFieldDefs()->Count(); ++i)
    result << ATable.GetRecord(ARow)->GetValue(i);
  return result;
}

// Code, long text, norm text and categories of every code, in code order.
QStringList Codes(const TVClass_Dictionary& ADictionary) {
  QStringList result;
  for (qint32 i = 0; i < ADictionary.Codes()->Count(); ++i) {
    const TVClass_DictionaryCode* code = ADictionary.Codes()->CodeAt(i);
    result << code->Code() + "|" + code->DefaultLong() + "|" + code->DefaultNormText() + "|" +
                  code->CodeCategories();
  }
  return result;
}

quint16 RaisedTextID(const std::function<void()>& AProc) {
  try {
    AProc();
  } catch (const EVorlixError& E) {
    return E.VDError();
  }
  return 0;
}

} // namespace

TEST(DictionaryTable, BuildsOneRowPerCodeParameterAndType) {
  auto dictionary = MakeDictionary({{"S", "Sand"}, {"G", "Kies"}});
  TVClass_DictionaryCode* sand = dictionary->Codes()->SEARCH_SearchCode("S", false);
  sand->SetCodeDB("SX");
  sand->SetCodeCategories("A,B");
  sand->CodeDefs()->LanguageCodeDefNeeded(9)->SetLong("sand");
  auto* type = dictionary->TypeParams()->AddClassToCollection<TVClass_DictionaryTypeParam>();
  type->SetTypeID(1);
  type->SetTypeName("Boden");
  type->SetTypeOption(3);
  dictionary->Codes()->SEARCH_SearchCode("G", false)->CodeTypes()->Types()->AddID(1);
  auto* plus = dictionary->Params()->AddClassToCollection<TVClass_DictionaryParam>();
  plus->SetParamName("$PLUS");
  plus->SetDefaultContent("plus ");
  plus->ParamDefs()->LanguageParamDefNeeded(9)->SetContent("plus en ");
  auto* number = dictionary->Params()->AddClassToCollection<TVClass_DictionaryParam>();
  number->SetParamName("$trnumb1");
  number->SetDefaultContent("eins ");
  dictionary->REFRESH_CodesRuntimes();
  const QString sandOpt = QString::number(sand->GetObjectCodeOpt());

  auto table = TV_Vorlix::CreateRoot<TVClass_Table>();
  table->Dictionary_BuildTable(dictionary.get(), false);
  QStringList names;
  for (qint32 i = 0; i < table->GetFieldDefs()->Count(); ++i)
    names << table->GetFieldDefs()->GetFieldName(i);
  EXPECT_EQ(names, (QStringList{"CODE_INP", "CODE_DB", "CODE_OPT", "CODE_L1", "CODE_L9",
                                "CODE_TYP1", "CODE_TYP2", "CODE_TYP3"}));
  const TVClass_FieldDefs* fields = table->GetFieldDefs();
  EXPECT_TRUE(fields->Field(0)->IsRequired());
  EXPECT_EQ(fields->Field(0)->Field_Fmt(), "30");
  EXPECT_TRUE(fields->Field(3)->IsRequired());
  EXPECT_FALSE(fields->Field(4)->IsRequired());
  EXPECT_EQ(fields->Field(4)->Field_Dic(), "@BTN3DOTS");

  ASSERT_EQ(table->GetRecordCount(), 5);
  EXPECT_EQ(Row(*table, 1), (QStringList{"S", "SX", sandOpt, "Sand", "sand", "", "", ""}));
  EXPECT_EQ(Row(*table, 0)[5], "Boden");
  // A parameter text ending with a blank shows a closing "'"; outside
  // dictionary editing a number wording goes into the option column.
  EXPECT_EQ(Row(*table, 2), (QStringList{"$PLUS", "", "", "plus '", "plus en '", "", "", ""}));
  EXPECT_EQ(Row(*table, 3), (QStringList{"$trnumb1", "", "eins ", "", "", "", "", ""}));
  EXPECT_EQ(Row(*table, 4), (QStringList{"$TYP1", "", "3", "Boden", "", "", "", ""}));
  EXPECT_EQ(table->GetRecord(1)->VorlixTag, sand);
  EXPECT_EQ(table->GetRecord(2)->VorlixTag, plus);
  EXPECT_EQ(table->GetRecord(4)->VorlixTag, type);
  ASSERT_NE(table->GetRecord(1)->GetValueExtRead(0), nullptr);
  EXPECT_EQ(table->GetRecord(1)->GetValueExtRead(0)->MesComment(), "A,B");

  auto editTable = TV_Vorlix::CreateRoot<TVClass_Table>();
  editTable->Dictionary_BuildTable(dictionary.get(), true);
  EXPECT_EQ(editTable->GetFieldDefs()->Count(), 5);
  EXPECT_EQ(Row(*editTable, 3), (QStringList{"$trnumb1", "", "", "eins ", ""}));
}

TEST(DictionaryTable, RefreshMakesTheCodesEqualToTheRows) {
  auto dictionary = MakeDictionary({{"A", "Alpha"}, {"B", "Beta"}, {"C", "Gamma"}});
  dictionary->Codes()->SEARCH_SearchCode("A", false)->SetCodeCategories("X");
  auto table = MakeTable({"CODE", "LONG", "NORM", "CAT"}, {{"B", "Beta2", "", "Y"},
                                                          {"A", "Alpha", "nA", "X, Y,Z"},
                                                          {"D", "Beta2", "", ""},
                                                          {"E", "Beta2", "nE", ""}});
  QStringList errors;
  table->Dictionary_RefreshCodes(dictionary.get(), 0, 1, 2, 3, 5, "X,Z", false, &errors);
  EXPECT_EQ(Codes(*dictionary), (QStringList{"A|Alpha|nA|X,Y,Z", "B|Beta2||Y", "D|Beta2 [D]||",
                                             "E|Beta2 [nE]|nE|"}));
  EXPECT_EQ(dictionary->Codes()->SEARCH_SearchCode("D", false)->CodeBaseOptions(), 5u);
  EXPECT_EQ(errors, QStringList{LoadResTextFmt(9319, {"Y"})});
  EXPECT_EQ(dictionary->SEARCH_DefaultLong("E", false), "Beta2 [nE]");

  // Without a categories column the categories stay.
  auto plain = MakeTable({"CODE", "LONG"}, {{"A", "Alpha"}});
  plain->Dictionary_RefreshCodes(dictionary.get(), 0, 1, -1, -1, 0, "", false, nullptr);
  EXPECT_EQ(Codes(*dictionary), QStringList{"A|Alpha||X,Y,Z"});
}

TEST(DictionaryTable, RefreshVariants) {
  auto rp = MakeDictionary({{"A", "Alpha"}}, "rp30192");
  MakeTable({"CODE", "LONG", "NORM"}, {{"A", "Alpha", "n1"}})
      ->Dictionary_RefreshCodes(rp.get(), 0, 1, 2, -1, 0, "", false, nullptr);
  EXPECT_EQ(Codes(*rp), QStringList{"A|Alpha (n1)|n1|"});

  // The SEP-3 variant skips rows without a plain code and lets a later row
  // update a repeated code.
  auto sep = MakeDictionary({{"A", "Alpha"}});
  MakeTable({"CODE", "LONG"}, {{"A", "One"}, {"", "Empty"}, {"x.y", "Dotted"}, {"A", "Two"}})
      ->Dictionary_RefreshCodes(sep.get(), 0, 1, -1, -1, 0, "", true, nullptr);
  EXPECT_EQ(Codes(*sep), QStringList{"A|Two||"});

  struct TCase {
    QList<QStringList> Rows;
    quint16 Error;
  } cases[] = {
      {{{"A", "One"}, {"A", "Two"}}, 1740},
      {{{"A", "One"}, {"B", ""}}, 1737},
  };
  for (const TCase& c : cases) {
    auto dictionary = MakeDictionary({{"A", "Alpha"}, {"Z", "Zeta"}});
    auto table = MakeTable({"CODE", "LONG"}, c.Rows);
    EXPECT_EQ(RaisedTextID([&] {
                table->Dictionary_RefreshCodes(dictionary.get(), 0, 1, -1, -1, 0, "", false, nullptr);
              }),
              c.Error);
    // What was taken before the error stays, is found by its text, and
    // nothing is dropped.
    EXPECT_EQ(Codes(*dictionary), (QStringList{"A|One||", "Z|Zeta||"}));
    EXPECT_EQ(dictionary->Codes()->SEARCH_CodeByDefaultLong("One"),
              dictionary->Codes()->SEARCH_SearchCode("A", false));
  }
}

TEST(DictionaryTable, FillFromRowsMakesLongTextsUnique) {
  auto dictionary = MakeDictionary({});
  MakeTable({"CODE", "LONG", "NORM"}, {{"S ", "Sand  ", "nS "}, {"", "Nothing"}, {"K", ""},
                                       {"G", "Sand", "nG"}})
      ->DICTIONARY_FillFromTable(dictionary.get(), true);
  dictionary->REFRESH_CodesRuntimes();
  EXPECT_EQ(Codes(*dictionary), (QStringList{"G|Sand [G]|nG|", "S|Sand|nS|"}));

  struct TCase {
    QList<QStringList> Rows;
    quint16 Error;
  } cases[] = {
      {{{"S", "a"}, {"S", "b"}}, 1740},
      {{{"A", "x"}, {"B", "x [C]"}, {"C", "x"}}, 1742},
  };
  for (const TCase& c : cases) {
    auto target = MakeDictionary({});
    EXPECT_EQ(RaisedTextID([&] { MakeTable({"CODE", "LONG"}, c.Rows)->DICTIONARY_FillFromTable(target.get(), false); }),
              c.Error);
  }
}

class DatabaseDictionaryTest : public ::testing::Test {
protected:
  void SetUp() override {
    SetSystemDictionaryRegistration(TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>());
    TVClass_DictionaryRegistrationItem* item = SystemDictionaryRegistration()->AddRegistrationItem(
        "DBDIC", "Database codes", ",", 0, 1, QString());
    item->SetIsDatabaseDictionary(true);
    item->SetDatabaseFieldCode("KEY");
    item->SetDatabaseFieldLong("TEXT");
    item->SetDatabaseFieldNorm("NORM");
    item->DRI_DBOption()->VQWhere()->AddOr()->AddAnd("T.KIND", "= 'A'", true);
    SystemDictionaryRegistration()->AddRegistrationItem("FILEDIC", "File codes", ",", 0, 1,
                                                        QString());
  }
  void TearDown() override { SetSystemDictionaryRegistration(nullptr); }
};

TEST_F(DatabaseDictionaryTest, ReadsTheRowsTheConditionTakes) {
  auto table = MakeTable({"KEY", "TEXT", "NORM", "KIND"}, {{" S ", " Sand ", "nS", "A"},
                                                           {"G", "Sand", "", "A"},
                                                           {"X", "Other", "", "B"}});
  TVClass_Dictionary* dictionary = table->DICTIONARY_LoadDatabaseDictionary("dbdic");
  ASSERT_NE(dictionary, nullptr);
  EXPECT_EQ(dictionary->Description()->Descriptor(), "DBDIC");
  EXPECT_EQ(dictionary->Description()->DisplayName(), "Database codes");
  EXPECT_EQ(Codes(*dictionary), (QStringList{"G|Sand [G]||", "S|Sand|nS|"}));
  EXPECT_EQ(FindLoadedDictionary("DBDIC"), dictionary);
  // Once loaded, the dictionary is not read again.
  EXPECT_EQ(MakeTable({"KEY", "TEXT"}, {})->DICTIONARY_LoadDatabaseDictionary("DBDIC"), dictionary);

  EXPECT_EQ(table->DICTIONARY_LoadDatabaseDictionary("FILEDIC"), nullptr);
  EXPECT_EQ(table->DICTIONARY_LoadDatabaseDictionary("NONE"), nullptr);
}

TEST_F(DatabaseDictionaryTest, MissingLongTextFieldLoadsEmpty) {
  auto table = MakeTable({"KEY", "KIND"}, {{"S", "A"}});
  TVClass_Dictionary* dictionary = table->DICTIONARY_LoadDatabaseDictionary("DBDIC");
  ASSERT_NE(dictionary, nullptr);
  EXPECT_EQ(dictionary->Codes()->Count(), 0);
}
