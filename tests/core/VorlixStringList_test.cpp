#include "core/VorlixStringList.h"

#include "core/VorlixStreams.h"
#include "util/VorlixError.h"
#include "util/VorlixRegistry.h"

#include "VorlixTestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

std::unique_ptr<TVClass_StringList> ListOf(const QStringList& ATexts) {
  auto list = TV_Vorlix::Create<TVClass_StringList>();
  list->SetItems(ATexts);
  return list;
}

QStringList Texts(const TVClass_StringList& AList) {
  QStringList texts;
  AList.GetItems(texts, false);
  return texts;
}

class TVClass_ObjectTypeStandIn : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ObjectTypeStandIn, TV_Vorlix)
};
VORLIX_IMPLEMENT_STAND_IN(TVClass_ObjectTypeStandIn, TV_Vorlix, "TVClass_ObjectType")

using StringList = ::testing::Test;

} // namespace

TEST_F(StringList, TextIsEveryItemWithALineBreak) {
  auto list = ListOf({"a", "b"});
  EXPECT_EQ(list->GetText(), "a\r\nb\r\n");
  list->SetText(list->Text());
  EXPECT_EQ(Texts(*list), QStringList({"a", "b"}));

  list->SetText("x\ny\rz\r\n\r\nlast");
  EXPECT_EQ(Texts(*list), QStringList({"x", "y", "z", "", "last"}));
  list->SetText("");
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(list->GetText(), "");
}

TEST_F(StringList, ItemsAreStringPropertiesInListOrder) {
  auto list = TV_Vorlix::Create<TVClass_StringList>();
  list->AddString("b");
  list->AtInsertString(0, "a");
  list->AtInsertString(-1, "d");
  list->AtInsertString(2, "c");
  EXPECT_EQ(Texts(*list), QStringList({"a", "b", "c", "d"}));
  for (TV_Object* item : *list) {
    EXPECT_TRUE(item->Is<TV_PropertyString>());
    EXPECT_EQ(item->Ident(), 0);
  }
  list->SetString(1, "B");
  EXPECT_EQ(list->GetString(1), "B");

  EXPECT_THROW(list->GetString(4), EArgumentOutOfRangeException);
  EXPECT_THROW(list->SetString(-1, "x"), EArgumentOutOfRangeException);
  EXPECT_THROW(list->AtInsertString(5, "x"), EArgumentOutOfRangeException);
  EXPECT_EQ(list->Count(), 4);
}

TEST_F(StringList, SearchesCompareExactlyOrIgnoringCase) {
  auto list = ListOf({"Ton", "Sand", "ton", "Kies"});
  EXPECT_EQ(list->IndexOfString("ton", false), 2);
  EXPECT_EQ(list->IndexOfString("TON", false), -1);
  EXPECT_EQ(list->IndexOfString("TON", true), 0);
  EXPECT_TRUE(list->HasString("kies", true));
  EXPECT_FALSE(list->HasString("kies", false));

  list->DeleteString("TON", true); // the first equal item only
  EXPECT_EQ(Texts(*list), QStringList({"Sand", "ton", "Kies"}));
  list->DeleteString("KIES", false);
  EXPECT_EQ(list->Count(), 3);

  list->ReplaceString("SAND", "Fels", true);
  list->ReplaceString("Mergel", "Fels", true);
  EXPECT_EQ(Texts(*list), QStringList({"Fels", "ton", "Kies"}));
}

TEST_F(StringList, NameValuePairs) {
  auto list = ListOf({"Plain", "Server=db1", "user=Anna=Admin", "=no name"});
  EXPECT_EQ(list->IndexOfName("USER"), 2);
  EXPECT_EQ(list->GetValue("USER"), "Anna=Admin") << "found in other case, value after the first =";
  EXPECT_EQ(list->IndexOfName("Plain"), -1) << "an item without = is no pair";
  EXPECT_EQ(list->GetValue("Port"), "");

  list->SetValue("server", "db2");
  list->SetValue("Port", "5432");
  EXPECT_EQ(Texts(*list),
            QStringList({"Plain", "server=db2", "user=Anna=Admin", "=no name", "Port=5432"}));
  list->SetValue("User", "");
  list->SetValue("Missing", "");
  EXPECT_EQ(Texts(*list), QStringList({"Plain", "server=db2", "=no name", "Port=5432"}));

  QStringList names{"kept"};
  list->GetParamList(names);
  EXPECT_EQ(names, QStringList({"kept", "server", "Port"}));
}

TEST_F(StringList, ItemListsWithAndWithoutDuplicates) {
  auto list = ListOf({"Ton", "Sand", "TON"});
  QStringList items{"sand"};
  list->GetItems(items, true);
  EXPECT_EQ(items, QStringList({"sand", "Ton"}))
      << "not cleared; the list's own search ignores case";

  list->AddItems({"Kies", "Kies", "ton"}, true);
  EXPECT_EQ(Texts(*list), QStringList({"Ton", "Sand", "TON", "Kies", "ton"}));
  list->AddItems({"Kies"});
  EXPECT_EQ(list->Count(), 6);
  list->SetItems({"only"});
  EXPECT_EQ(Texts(*list), QStringList({"only"}));
}

TEST_F(StringList, ConditionTests) {
  auto none = TV_Vorlix::Create<TVClass_StringList>();
  EXPECT_TRUE(none->ConditionOR("Username", "anyone"));
  EXPECT_TRUE(none->ConditionContains("ADOConnectionHas", "anything"));

  auto list =
      ListOf({"Username=A", "Workstation=PC1", "USERNAME=B", "ADOConnectionHas=server1,Kivu"});
  QStringList values{"first"};
  EXPECT_EQ(list->GetConditionList("username", values), 3);
  EXPECT_EQ(values, QStringList({"first", "A", "B"}));

  struct TCase {
    const char* Type;
    const char* Value;
    bool OR;
    bool Contains;
  };
  const TCase cases[] = {
      {"Username", "b", true, false},
      {"Username", "c", false, false},
      {"Username", "Alfred and Bea", false, true}, // every item met by a part
      {"Username", "Alfred", false, false},        // "B" not met
      {"Language", "whatever", true, true},        // no items of the type
      {"ADOConnectionHas", "Provider=x;Data Source=SERVER1", false, true},
      {"ADOConnectionHas", "host=kivu.example", false, true},
      {"ADOConnectionHas", "host=other", false, false},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(list->ConditionOR(c.Type, c.Value), c.OR) << c.Type << " " << c.Value;
    EXPECT_EQ(list->ConditionContains(c.Type, c.Value), c.Contains) << c.Type << " " << c.Value;
  }

  // Types match as prefixes; an empty part never matches.
  auto prefixed = ListOf({"UsernameOfDomain=X", "Has=,"});
  EXPECT_FALSE(prefixed->ConditionOR("Username", "Y"));
  EXPECT_TRUE(prefixed->ConditionOR("Username", "x"));
  EXPECT_FALSE(prefixed->ConditionContains("Has", "a,b"));
}

TEST_F(StringList, SettingsStoreKeepsAtMostAHundredTexts) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  RegSetStoreFolder(dir.path());
  struct TRestore {
    ~TRestore() { RegSetStoreFolder(QString()); }
  } restore;

  auto list = ListOf({"one", "two", "three"});
  list->REGWriteStrings("Test\\", "Lists");
  EXPECT_EQ(RegReadString("Test\\", "Lists", "E1", ""), "two");
  auto back = ListOf({"old"});
  back->REGReadStrings("Test\\", "Lists");
  EXPECT_EQ(Texts(*back), Texts(*list));

  QStringList many;
  for (int i = 0; i < 150; ++i)
    many.append(QString::number(i));
  ListOf(many)->REGWriteStrings("Test\\", "Lists");
  back->REGReadStrings("Test\\", "Lists");
  ASSERT_EQ(back->Count(), 100);
  EXPECT_EQ(back->GetString(99), "99");

  back->REGReadStrings("Test\\", "Missing");
  EXPECT_EQ(back->Count(), 0);
}

TEST_F(StringList, StoredFormsKeepOrderAndLength) {
  auto list = ListOf({"b", "", "a", "b"});
  TVorlixStream stream;
  list->SaveVorlixClassToStream(stream);
  auto back = ListOf({"old"});
  stream.SetPosition(0);
  back->LoadVorlixClassFromStream(stream);
  EXPECT_EQ(Texts(*back), QStringList({"b", "", "a", "b"}));

  auto json = TV_Vorlix::Create<TVClass_StringList>();
  json->LoadFromClassJSONString(list->SaveToClassJSONString());
  EXPECT_EQ(Texts(*json), QStringList({"b", "", "a", "b"}))
      << qPrintable(list->SaveToClassJSONString());

  // A list view shows one entry per text.
  TVorlixObjectRefCollection<TV_Object> entries;
  list->ListViewUI_AddClasses(entries);
  ASSERT_EQ(entries.Count(), 4);
  EXPECT_EQ(entries.At(3), list->At(3));

  TCollectionOptions options;
  list->GetCollectionClassInfo(options);
  EXPECT_EQ(options.PropertyClass, &TV_PropertyString::StaticClass());
  EXPECT_EQ(options.CollectionClass, nullptr);
}

TEST_F(StringList, CaptionOnlyUnderAnObjectType) {
  auto loose = TV_Vorlix::Create<TVClass_StringList>();
  EXPECT_EQ(loose->UserClassName(), "");
  EXPECT_EQ(loose->ClassImageIndex(), 0);

  // Whatever class has the object type's number: a stand-in until the real one exists.
  std::unique_ptr<TV_Vorlix> objectType =
      CreateOfNumberOrStandIn(818, &TVClass_ObjectTypeStandIn::StaticClass());
  objectType->SetObject(201, TV_Vorlix::Create<TVClass_StringList>());
  auto* tables = objectType->GetChild<TVClass_StringList>(201);
  ASSERT_NE(tables, nullptr);
  EXPECT_EQ(tables->UserClassName(), "Tables");
  EXPECT_EQ(tables->ClassImageIndex(), 476);

  // Only the direct parent counts.
  tables->SetObject(1, TV_Vorlix::Create<TVClass_StringList>());
  EXPECT_EQ(tables->GetChild<TVClass_StringList>(1)->UserClassName(), "");
}
