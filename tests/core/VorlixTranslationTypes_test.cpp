// Translation types: the built-in list, its look-ups with their fallbacks,
// and one set of built-in types after every copy, load and reset.
#include "core/VorlixTranslationTypes.h"

#include "core/VorlixResText.h"
#include "util/V3_TC.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class TranslationTypes : public ::testing::Test {
protected:
  void SetUp() override {
    FList = TV_Vorlix::CreateRoot<TVClass_TranslationTypes>();
  }
  void TearDown() override { UserLanguage = FSavedLanguage; }

  // The ids in list order.
  static QList<quint16> IDs(const TVClass_TranslationTypes& AList) {
    QList<quint16> ids;
    for (TV_Object* item : AList)
      ids.append(static_cast<TVClass_TranslationType*>(item)->TranslationID());
    return ids;
  }
  static QList<quint16> BuiltInIDs() {
    QList<quint16> ids;
    for (quint16 id = 1; id <= 41; ++id)
      ids.append(id);
    return ids;
  }

  std::unique_ptr<TVClass_TranslationTypes> FList;
  TResourceLanguage FSavedLanguage = UserLanguage.load();
};

TEST_F(TranslationTypes, NewListHoldsTheBuiltInTypesInIdOrder) {
  EXPECT_EQ(IDs(*FList), BuiltInIDs());
  const TVClass_TranslationType* din = FList->GetTranslationType(1);
  ASSERT_NE(din, nullptr);
  EXPECT_EQ(din->TranslationName(), QStringLiteral("DIN (deutsch)"));
  EXPECT_EQ(din->UserClassName(), QStringLiteral("DIN (deutsch)"));
  EXPECT_EQ(din->TranslationSymbTable(), QStringLiteral("SLAYSYMB"));
  EXPECT_EQ(FList->GetTypeName(4), QStringLiteral("ÖNORM (österreichisch)"));
  EXPECT_EQ(FList->GetTypeName(31), QStringLiteral("Español"));
  EXPECT_EQ(FList->GetSignTable(37), QStringLiteral("SESIGNTB"));
  EXPECT_EQ(FList->GetSymbTable(38), QStringLiteral("SESYMBTB"));
}

TEST_F(TranslationTypes, LookupsFallBackForUnknownIds) {
  EXPECT_EQ(FList->GetTranslationType(99), nullptr);
  EXPECT_EQ(FList->GetTypeName(99), QString());
  EXPECT_EQ(FList->GetSignTable(99), QString());
  EXPECT_EQ(FList->GetSymbTable(2), QString());
  EXPECT_EQ(FList->GetSymbTable(99), QStringLiteral("VORLDEF"));
  QString sign, symb;
  FList->GetSignSymbTables(2, sign, symb);
  EXPECT_EQ(sign, QStringLiteral("NENNORM"));
  EXPECT_EQ(symb, QStringLiteral("VORLDEF"));
  FList->GetSignSymbTables(99, sign, symb);
  EXPECT_EQ(sign, QStringLiteral("VORLDEF"));
  EXPECT_EQ(symb, QStringLiteral("VORLDEF"));
  EXPECT_EQ(FList->GetTranslationTypeResourceLanguage(0), TResourceLanguage::vstr_german);
  EXPECT_EQ(FList->GetTranslationTypeResourceLanguage(37), TResourceLanguage::vstr_swedish);
  EXPECT_EQ(FList->GetBoreholeOption(99), TDrawBoreholeOption::tdbopt_Din);
}

TEST_F(TranslationTypes, DutchStyleTypesDrawWideLogs) {
  const struct {
    quint16 ID;
    qint32 Wide;
    quint8 Merge;
    quint8 Align;
  } cases[] = {{1, 100, 1, 3}, {2, 200, 2, 1}, {9, 200, 2, 1}, {22, 100, 1, 3}, {99, 100, 1, 3}};
  for (const auto& row : cases) {
    EXPECT_EQ(FList->GetBoreholeLogWide(row.ID), row.Wide) << row.ID;
    EXPECT_EQ(FList->GetSignMergeType(row.ID), row.Merge) << row.ID;
    EXPECT_EQ(FList->GetBoreholeTextAlign(row.ID), row.Align) << row.ID;
  }
}

TEST_F(TranslationTypes, EachLanguageHasItsStandardType) {
  const struct {
    TResourceLanguage Language;
    qint32 ID;
  } cases[] = {
      {TResourceLanguage::vstr_german, 1},   {TResourceLanguage::vstr_english, 5},
      {TResourceLanguage::vstr_dutch, 2},    {TResourceLanguage::vstr_france, 6},
      {TResourceLanguage::vstr_russian, 22}, {TResourceLanguage::vstr_portugese, 8},
      {TResourceLanguage::vstr_spanish, 31}, {TResourceLanguage::vstr_polish, 7},
      {TResourceLanguage::vstr_swedish, 36}, {TResourceLanguage::vstr_italian, 0},
      {TResourceLanguage::vstr_turkish, 0},  {static_cast<TResourceLanguage>(40), 0},
  };
  for (const auto& row : cases)
    EXPECT_EQ(TVClass_TranslationTypes::GetResourceLanguageTranslationType(row.Language), row.ID)
        << static_cast<int>(row.Language);

  UserLanguage = TResourceLanguage::vstr_france;
  EXPECT_EQ(TVClass_TranslationTypes::GetResourceLanguageTranslationType(
                TResourceLanguage::vstr_automatic),
            6);
  EXPECT_EQ(FList->GetCurrentUILanguageSignTable(), QStringLiteral("INTFRE"));
  UserLanguage = TResourceLanguage::vstr_italian;
  EXPECT_EQ(FList->GetCurrentUILanguageSignTable(), QStringLiteral("VORLDEF"));
}

TEST_F(TranslationTypes, SearchIdsOfALanguageAreAppendedInListOrder) {
  TIntegerList ids{99};
  FList->PrepareSearchIDs(TResourceLanguage::vstr_english, ids);
  EXPECT_EQ(ids, (TIntegerList{99, 5, 9, 10, 11, 15, 16, 23, 27, 28, 30, 32, 33, 34, 35, 39, 40}));
  TIntegerList swedish;
  FList->PrepareSearchIDs(TResourceLanguage::vstr_swedish, swedish);
  EXPECT_EQ(swedish, (TIntegerList{36, 37, 38}));
}

TEST_F(TranslationTypes, OnlyTypesWithASignFileAreListed) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* name : {"NENNORM.SGN", "dinenISO.sgn", "DIN4023.SYM"}) {
    QFile file(QDir(dir.path()).filePath(QLatin1String(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  TVorlixStringObjects list;
  FList->GetTypeNamesAuto(list, dir.path());
  ASSERT_EQ(list.size(), 3);
  EXPECT_EQ(list[0].Text, QLatin1Char('(') + LoadResText(1038) + QLatin1Char(')'));
  EXPECT_EQ(list[0].Object, nullptr);
  EXPECT_EQ(list[1].Text, QStringLiteral("NEN (nederlands) [2]"));
  EXPECT_EQ(list[1].Object, FList->GetTranslationType(2));
  EXPECT_EQ(list[2].Text, QStringLiteral("DIN EN ISO (deutsch) [25]"));
  EXPECT_EQ(list[2].Object, FList->GetTranslationType(25));
}

TEST_F(TranslationTypes, CopiesLoadsAndResetsKeepOneSetOfBuiltInTypes) {
  // A stored type of the user's own comes first and stays.
  auto* own = FList->AddClassToCollection<TVClass_TranslationType>();
  own->SetTranslationID(50);
  own->SetTranslationName(QStringLiteral("Own"));
  FList->GetTranslationType(1)->SetTranslationName(QStringLiteral("stale copy"));
  QList<quint16> expected = BuiltInIDs();
  expected.append(50);
  ASSERT_EQ(IDs(*FList), expected);
  expected.removeLast();
  expected.prepend(50);

  std::unique_ptr<TV_Vorlix> copy = FList->CreateRootClassCopy();
  EXPECT_EQ(IDs(static_cast<TVClass_TranslationTypes&>(*copy)), expected);

  TVorlixStream stream;
  FList->SaveVorlixClassToStream(stream);
  auto loaded = TV_Vorlix::CreateRoot<TVClass_TranslationTypes>();
  stream.SetPosition(0);
  loaded->LoadVorlixClassFromStream(stream);
  EXPECT_EQ(IDs(*loaded), expected);
  // The program's own definition replaces the stored copy of a built-in type.
  EXPECT_EQ(loaded->GetTypeName(1), QStringLiteral("DIN (deutsch)"));
  EXPECT_EQ(loaded->GetTypeName(50), QStringLiteral("Own"));

  auto fromJSON = TV_Vorlix::CreateRoot<TVClass_TranslationTypes>();
  fromJSON->LoadFromClassJSONString(FList->SaveToClassJSONString());
  EXPECT_EQ(IDs(*fromJSON), expected);

  auto fromXML = TV_Vorlix::CreateRoot<TVClass_TranslationTypes>();
  fromXML->LoadFromClassXMLString(FList->SaveToClassXMLString());
  EXPECT_EQ(IDs(*fromXML), expected);
  EXPECT_EQ(fromXML->GetTranslationType(22)->TranslationSymbTable(), QStringLiteral("RUSYMB"));

  loaded->ResetProperties();
  EXPECT_EQ(IDs(*loaded), BuiltInIDs());
}

TEST_F(TranslationTypes, TypesTravelInClassJSONUnderTheirKeys) {
  const QString json = FList->SaveToClassJSONString();
  EXPECT_TRUE(json.contains(QLatin1String("\"TranslationType\": [")));
  EXPECT_TRUE(json.contains(QLatin1String("\"TranslationID\": 22,")));
  EXPECT_TRUE(json.contains(QLatin1String("\"TranslationSignTable\": \"RUSIGN\"")));
}

TEST_F(TranslationTypes, RegistrationAndTheGlobalList) {
  EXPECT_EQ(VorlixClassRegistry().GetVorlixClass(932), &TVClass_TranslationType::StaticClass());
  EXPECT_EQ(VorlixClassRegistry().GetVorlixClass(933), &TVClass_TranslationTypes::StaticClass());

  CreateGlobalTranslationTypes();
  ASSERT_NE(GlobalTranslationTypes(), nullptr);
  EXPECT_EQ(IDs(*GlobalTranslationTypes()), BuiltInIDs());
  FreeGlobalTranslationTypes();
  EXPECT_EQ(GlobalTranslationTypes(), nullptr);
}

} // namespace
