#include "DatabaseObjectTestSupport.h"

#include "core/VorlixStringTables.h"
#include "measure/TV_MeasurementDataType.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "measure/TV_MeasurementDescription.h"
#include "measure/TV_MeasurementParameterGroups.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryCodes.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"

namespace {

class DatabaseDictionaries : public TDatabaseObjectTest {
protected:
  void SetUp() override {
    TDatabaseObjectTest::SetUp();
    if (IsSkipped()) return;
    if (!SystemDictionaryRegistration())
      SetSystemDictionaryRegistration(TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>());
    FDB->VDO_ExecuteSQL("CREATE TABLE DICTAB (CODE VARCHAR(10), LONGTEXT VARCHAR(80), NORM VARCHAR(80))");
    FDB->VDO_ExecuteSQL("INSERT INTO DICTAB (CODE, LONGTEXT, NORM) VALUES ('S', 'Sand', 'sand')");
    FDB->VDO_ExecuteSQL("INSERT INTO DICTAB (CODE, LONGTEXT, NORM) VALUES ('G', 'Gravel', 'gravel')");
  }
  void TearDown() override {
    if (TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration())
      for (const QString& descriptor : FAdded) {
        registration->UnLoadDictionary(descriptor);
        registration->RemoveRegistrationItemByDescriptor(descriptor);
      }
    TDatabaseObjectTest::TearDown();
  }
  TVClass_DictionaryRegistrationItem* Register(const QString& ADescriptor, const QString& ANorm) {
    TVClass_DictionaryRegistrationItem* item = SystemDictionaryRegistration()->AddRegistrationItem(
        ADescriptor, "Dictionary " + ADescriptor, "", 1, 0, QString());
    item->SetIsDatabaseDictionary(true);
    item->SetDatabaseSource("DICTAB");
    item->SetDatabaseFieldCode("CODE");
    item->SetDatabaseFieldLong("LONGTEXT");
    item->SetDatabaseFieldNorm(ANorm);
    FAdded << ADescriptor;
    return item;
  }
  QStringList FAdded;
};
INSTANTIATE_PRODUCTS(DatabaseDictionaries);

TEST_P(DatabaseDictionaries, ReadFromATableOrEmptyWithTheReason) {
  auto db = PreparedDatabase();
  Register("ZDBDIC1", "NORM");
  TVClass_Dictionary* dictionary = db->DICTIONARY_LoadDatabaseDictionary("ZDBDIC1");
  ASSERT_NE(dictionary, nullptr);
  EXPECT_TRUE(dictionary->SEARCH_CODEExists("S"));
  EXPECT_EQ(dictionary->SEARCH_DefaultLong("G", false), "Gravel");
  EXPECT_EQ(dictionary->SEARCH_CODEGetDefaultNormText("S"), "sand");
  EXPECT_EQ(db->DICTIONARY_LoadDatabaseDictionary("ZDBDIC1"), dictionary) << "loaded once";

  TVClass_DictionaryRegistrationItem* broken = Register("ZDBDIC2", "NO_NORM");
  TVClass_Dictionary* empty = db->DICTIONARY_LoadDatabaseDictionary("ZDBDIC2");
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->SEARCH_CODEExists("S"));
  EXPECT_FALSE(broken->Dic_DatabaseSuccLoad);
  EXPECT_EQ(broken->Dic_DatabaseName, "TestDB");
  EXPECT_TRUE(broken->Dic_DatabaseLoadError.startsWith(
      LoadResTextFmt(1745, {"\"Dictionary ZDBDIC2\""}) + "\r\n"))
      << broken->Dic_DatabaseLoadError.toStdString();
  EXPECT_TRUE(broken->Dic_DatabaseLoadError.contains("NO_NORM", Qt::CaseInsensitive))
      << "the database's reason follows";

  EXPECT_EQ(db->DICTIONARY_LoadDatabaseDictionary("ZNOTREG"), nullptr);
  QStringList list{"ZDBDIC1", "ZFILEDIC"};
  db->DICTIONARY_LoadDictionaries(list, 1u << TVClass_ObjectTypeDefinitions::dilopt_IgnoreException);
  EXPECT_EQ(list, QStringList{"ZFILEDIC"});
}

TEST_P(DatabaseDictionaries, AFailingDictionaryOfTwoDataTypesIsNamedOnce) {
  auto db = PreparedDatabase();
  db->MEASUREMENTS_LoadSystemData();
  Register("ZDBBAD", "NO_NORM");
  for (const char* descriptor : {"T01", "T02"}) {
    auto* dataType = db->MeasurementDescription()->DataTypes()->AddDataType(descriptor);
    TVClass_FieldDef* param =
        dataType->MeasurementParameterGroups()->AddGroup("G1", "Group")->ParamDefs()->AddTextFieldDef("SOIL", 10, "Soil");
    param->SetField_Dic("ZDBBAD");
  }
  try {
    db->DICTIONARY_LoadDataTypesDictionaries();
    FAIL() << "a failing dictionary passed";
  } catch (const EVorlixError& E) {
    const QString text = ErrorText(E);
    EXPECT_EQ(text.count("ZDBBAD"), 1) << text.toStdString();
    EXPECT_TRUE(text.contains("could not be loaded and are not available")) << text.toStdString();
  }
  EXPECT_NO_THROW(db->DICTIONARY_LoadDataTypesDictionaries()) << "each data type is loaded once";
}

TEST_P(DatabaseDictionaries, InMemoryDictionaryFromATable) {
  auto db = PreparedDatabase();
  FAdded << "ZINMEM";
  TVClass_Dictionary* dictionary =
      db->DICTIONARY_CreateInMemDatabaseDictionary("ZINMEM", "In memory", 1, "DICTAB", "CODE", "LONGTEXT", "");
  ASSERT_NE(dictionary, nullptr);
  EXPECT_EQ(dictionary->SEARCH_DefaultLong("S", false), "Sand");
  EXPECT_EQ(SystemDictionaryRegistration()->GetDictionaryByDescriptor("ZINMEM"), dictionary);
}

} // namespace
