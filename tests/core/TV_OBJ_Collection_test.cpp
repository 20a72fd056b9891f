// Child collections: filling from stored data, adding, moving with one
// owner, removing, unique names and identifiers, and the lookups.
#include "core/TV_OBJ.h"
#include "core/VorlixResText.h"
#include "util/VorlixError.h"

#include "VorlixTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A collection item named by property 1, with an identifier (2) and option bits (3).
class TVClass_ColItem : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ColItem, TV_Vorlix)
public:
  qint32 AddedAt = -2;
  QString GetUserClassName() const override { return GetPVString(1); }
  void SetUserClassName(const QString& AValue) override { SetPVString(1, AValue); }
  QString GetUniqueCollectionItemName() const override { return GetPVString(1); }
  void SetUniqueCollectionItemName(const QString& AValue) override { SetPVString(1, AValue); }
  void AfterAddCollectionItem(qint32 AIndex) override { AddedAt = AIndex; }
};

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_ColItem, TV_Vorlix, {
  // ident  type                       default  JSON key
  {1,       VType<TV_PropertyString>,  "New",   "Name"},
  {2,       VType<TV_PropertyInt32>,   0,       "ID"},
  {3,       VType<TV_PropertyInt32>,   0,       "Options"},
})
// clang-format on

class TVClass_ColOther : public TVClass_ColItem {
  VORLIX_CLASS(TVClass_ColOther, TVClass_ColItem)
};

VORLIX_IMPLEMENT_CLASS(TVClass_ColOther, TVClass_ColItem, {})

// A titled collection of exactly TVClass_ColItem.
class TVClass_ColList : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ColList, TV_Vorlix)
public:
  QStringList ScopeValues;
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override {
    inherited::GetCollectionClassInfo(AOptions);
    AOptions.CollectionClass = &TVClass_ColItem::StaticClass();
    AOptions.OrderImportant = false;
  }
  void BuildClassStringPropertyList(qint32, QStringList& AList) const override {
    AList = ScopeValues;
  }

protected:
  void InitClassProperties() override {
    inherited::InitClassProperties();
    LoadClassCollection<TVClass_ColItem>();
  }
};

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_ColList, TV_Vorlix, {
  // ident  type                       default  JSON key
  {1,       VType<TV_PropertyString>,  "",      "Title"},
})
// clang-format on

// A list of plain 32-bit values.
class TVClass_ColNumbers : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ColNumbers, TV_Vorlix)
protected:
  void InitClassProperties() override { InitPropertyCollection(&TV_PropertyInt32::StaticClass()); }
};

VORLIX_IMPLEMENT_CLASS(TVClass_ColNumbers, TV_Vorlix, {})

constexpr quint16 ItemNumber = 1961;
constexpr quint16 OtherNumber = 1962;
constexpr quint16 ListNumber = 1963;
constexpr quint16 NumbersNumber = 1964;
constexpr quint16 UnknownNumber = 1999;

class ChildCollection : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureRegistered(&TVClass_ColItem::StaticClass(), ItemNumber);
    EnsureRegistered(&TVClass_ColOther::StaticClass(), OtherNumber);
    EnsureRegistered(&TVClass_ColList::StaticClass(), ListNumber);
    EnsureRegistered(&TVClass_ColNumbers::StaticClass(), NumbersNumber);
  }

  // A collection of TVClass_ColItem with the names and identifiers given.
  static std::unique_ptr<TVClass_ColList> List(const QStringList& ANames,
                                               const QList<qint32>& AIDs = {}) {
    auto list = TV_Vorlix::CreateRoot<TVClass_ColList>();
    for (qsizetype i = 0; i < ANames.size(); ++i) {
      TV_Vorlix* item = list->AddClassToCollection<TVClass_ColItem>();
      item->SetPVString(1, ANames[i]);
      item->SetPVInt32(2, i < AIDs.size() ? AIDs[i] : static_cast<qint32>(i) + 1);
    }
    return list;
  }

  static QStringList Names(const TV_Vorlix& ACollection) {
    QStringList names;
    for (TV_Object* item : ACollection)
      if (item->Is<TV_Vorlix>()) names.append(static_cast<TV_Vorlix*>(item)->UserClassName());
    return names;
  }

  static QList<qint32> SortIDs(const TV_Vorlix& ACollection) {
    QList<qint32> ids;
    for (TV_Object* item : ACollection)
      if (item->Is<TV_Vorlix>()) ids.append(static_cast<TV_Vorlix*>(item)->SortID);
    return ids;
  }

  static std::unique_ptr<TV_VorlixLoaded> Shadow(quint16 AClassID, const QString& AName = {}) {
    auto shadow = TV_Vorlix::Create<TV_VorlixLoaded>();
    shadow->LoadedVorlixClassID = AClassID;
    if (!AName.isEmpty()) {
      auto name = std::make_unique<TV_PropertyString>();
      name->SetIdent(1);
      name->SetValue(AName);
      shadow->Insert(std::move(name));
    }
    return shadow;
  }

  static QByteArray Save(TV_Vorlix& AObject) {
    TVorlixStream stream;
    AObject.SaveVorlixClassToStream(stream);
    return stream.Data();
  }
};

} // namespace

TEST_F(ChildCollection, LoadTakesRegisteredItemsInOrderAndNumbersThem) {
  // Stored: a title, then items of a known class, an unregistered class and a
  // derived class.
  auto stored = [] {
    auto root = Shadow(ListNumber, "Layers");
    root->Insert(Shadow(ItemNumber, "a"));
    root->Insert(Shadow(UnknownNumber, "b"));
    root->Insert(Shadow(OtherNumber, "c"));
    return root;
  };

  auto any = TV_Vorlix::Create<TVClass_VorlixCollection>();
  any->LoadFromShadow(stored());
  ASSERT_EQ(any->Count(), 2);
  EXPECT_EQ(&any->At(0)->ClassType(), &TVClass_ColItem::StaticClass());
  EXPECT_EQ(&any->At(1)->ClassType(), &TVClass_ColOther::StaticClass());
  EXPECT_EQ(Names(*any), QStringList({"a", "c"}));
  EXPECT_EQ(SortIDs(*any), QList<qint32>({1, 2}));
  EXPECT_EQ(any->CollectionItemClass(1)->ParentVorlix, any.get());
  EXPECT_EQ(any->At(1)->Ident(), 0);

  // An item class other than TV_Vorlix takes exactly that class, not derived ones.
  auto exact = TV_Vorlix::Create<TVClass_ColList>();
  exact->LoadFromShadow(stored());
  EXPECT_EQ(exact->GetPVString(1), "Layers");
  EXPECT_EQ(Names(*exact), QStringList({"a"}));
  EXPECT_EQ(SortIDs(*exact), QList<qint32>({1}));

  // Without stored data nothing is loaded.
  EXPECT_EQ(TV_Vorlix::CreateRoot<TVClass_VorlixCollection>()->Count(), 0);
}

TEST_F(ChildCollection, ClassStreamRoundTripKeepsItems) {
  auto list = List({"Sand", "Clay", "Silt"}, {10, 20, 30});
  list->SetPVString(1, "Layers");
  list->CollectionItemClass(3)->SetPVInt32(3, 5);

  TVorlixStream stream(Save(*list));
  auto loaded = TV_Vorlix::Create<TVClass_ColList>();
  loaded->LoadVorlixClassFromStream(stream);
  EXPECT_EQ(loaded->GetPVString(1), "Layers");
  EXPECT_EQ(Names(*loaded), QStringList({"Sand", "Clay", "Silt"}));
  EXPECT_EQ(loaded->CollectionItemClass(3)->GetPVInt32(2), 30);
  EXPECT_EQ(loaded->CollectionItemClass(3)->GetPVInt32(3), 5);
  EXPECT_EQ(SortIDs(*loaded), QList<qint32>({1, 2, 3}));
  EXPECT_EQ(loaded->CollectionItemClass(1)->ParentVorlix, loaded.get());
  EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(list.get()));

  // The general collection with two texts (class numbers 883 and 927).
  auto texts = TV_Vorlix::CreateRoot<TVClass_VorlixCollection>();
  texts->BuildStringCollection({"a", "b"});
  const QByteArray bytes = Save(*texts);
  EXPECT_EQ(bytes.left(4).toHex(), QByteArray("01007303"));
  TVorlixStream textStream(bytes);
  auto reloaded = TV_Vorlix::Create<TVClass_VorlixCollection>();
  reloaded->LoadVorlixClassFromStream(textStream);
  ASSERT_EQ(reloaded->Count(), 2);
  EXPECT_TRUE(reloaded->At(0)->Is<TVClass_String>());
  EXPECT_EQ(Names(*reloaded), QStringList({"a", "b"}));
  EXPECT_EQ(SortIDs(*reloaded), QList<qint32>({1, 2}));
}

TEST_F(ChildCollection, PropertyCollectionLoadsExactClassAndInserts) {
  auto numbers = TV_Vorlix::Create<TVClass_ColNumbers>();
  for (qint32 value : {7, 9}) {
    auto* item = static_cast<TV_PropertyInt32*>(
        numbers->AddPropertyCollectionItem(&TV_PropertyInt32::StaticClass(), -1));
    item->SetValue(value);
  }
  static_cast<TV_PropertyInt32*>(
      numbers->AddPropertyCollectionItem(&TV_PropertyInt32::StaticClass(), 0))
      ->SetValue(3);
  EXPECT_THROW(numbers->AddPropertyCollectionItem(&TV_PropertyInt32::StaticClass(), 9),
               EArgumentOutOfRangeException);
  ASSERT_EQ(numbers->Count(), 3);

  // A stored value of another property class is not taken.
  TVorlixStream stream(Save(*numbers));
  auto loaded = TV_Vorlix::Create<TVClass_ColNumbers>();
  loaded->LoadVorlixClassFromStream(stream);
  auto shadowWithStranger = Shadow(NumbersNumber);
  for (TV_Object* item : *loaded)
    shadowWithStranger->Insert(TV_Object::Create(*static_cast<TV_Property*>(item)));
  auto stranger = std::make_unique<TV_PropertyInt16>();
  stranger->SetIdent(4);
  shadowWithStranger->Insert(std::move(stranger));
  auto again = TV_Vorlix::Create<TVClass_ColNumbers>();
  again->LoadFromShadow(std::move(shadowWithStranger));

  for (TV_Vorlix* collection : {loaded.get(), again.get()}) {
    ASSERT_EQ(collection->Count(), 3);
    QList<qint32> values;
    for (TV_Object* item : *collection) {
      EXPECT_EQ(item->Ident(), 0);
      values.append(static_cast<TV_PropertyInt32*>(item)->Value());
    }
    EXPECT_EQ(values, QList<qint32>({3, 7, 9}));
  }
}

TEST_F(ChildCollection, AddInsertAndCopyNumberTheItems) {
  auto list = TV_Vorlix::CreateRoot<TVClass_VorlixCollection>();
  auto* first = static_cast<TVClass_ColItem*>(list->AddClassToCollection(ItemNumber));
  auto* second = list->AddClassToCollection<TVClass_ColItem>();
  EXPECT_EQ(first->AddedAt, 0);
  EXPECT_EQ(second->AddedAt, 1);
  EXPECT_EQ(second->Ident(), 0);
  EXPECT_EQ(second->ParentVorlix, list.get());
  EXPECT_EQ(second->GetPVString(1), "New"); // a complete object with its defaults
  first->SetPVString(1, "A");
  second->SetPVString(1, "B");

  TV_Vorlix* inserted = list->InsertClassToCollection(0, &TVClass_ColOther::StaticClass());
  inserted->SetPVString(1, "C");
  EXPECT_EQ(Names(*list), QStringList({"C", "A", "B"}));
  EXPECT_EQ(SortIDs(*list), QList<qint32>({1, 2, 3}));

  // A copy is a new object of the source's class holding its values.
  first->SetPVInt32(2, 42);
  TV_Vorlix* copy = list->InsertClassCopyToCollection(1, first);
  EXPECT_NE(copy, first);
  EXPECT_EQ(&copy->ClassType(), &TVClass_ColItem::StaticClass());
  EXPECT_EQ(copy->GetPVInt32(2), 42);
  EXPECT_EQ(Names(*list), QStringList({"C", "A", "A", "B"}));
  EXPECT_EQ(SortIDs(*list), QList<qint32>({1, 2, 3, 4}));
  EXPECT_EQ(list->AddClassCopyToCollection(inserted)->GetPVString(1), "C");

  // Copying a collection into itself copies what it held at the start.
  auto doubled = List({"x", "y"});
  doubled->AddCollectionClassItems(doubled.get());
  EXPECT_EQ(Names(*doubled), QStringList({"x", "y", "x", "y"}));
  EXPECT_EQ(SortIDs(*doubled), QList<qint32>({2, 3, 4, 5})); // the title counts too

  // Without duplicates by identifier; items added earlier in the call count.
  auto target = List({"t"}, {2});
  target->AddCollectionClassItemsNoDuplicateByProperty(List({"p", "q", "r"}, {1, 1, 2}).get(), 2);
  EXPECT_EQ(Names(*target), QStringList({"t", "p"}));

  EXPECT_THROW(list->AddClassToCollection(UnknownNumber), EVorlixError);
  // A failing move leaves the added item at the end.
  const qint32 before = list->Count();
  EXPECT_THROW(list->InsertClassToCollection(99, &TVClass_ColItem::StaticClass()),
               EArgumentOutOfRangeException);
  EXPECT_EQ(list->Count(), before + 1);
}

TEST_F(ChildCollection, MovedItemsHaveOneOwner) {
  auto source = List({"a", "b", "c"});
  auto target = List({"x"});
  TV_Vorlix* b = source->CollectionClassItemByName("b", false);

  target->MoveCollectionItemFrom(source.get(), b);
  EXPECT_EQ(Names(*source), QStringList({"a", "c"}));
  EXPECT_EQ(Names(*target), QStringList({"x", "b"}));
  EXPECT_EQ(b->ParentVorlix, target.get());
  target->MoveCollectionItemFrom(source.get(), b); // no longer in the source: nothing
  EXPECT_EQ(target->Count(), 3);
  EXPECT_THROW(target->MoveCollectionItemFrom(source.get(), 7), EArgumentOutOfRangeException);
  EXPECT_EQ(source->Count(), 3);
  target->MoveCollectionItemFrom(source.get(), 1); // index 0 is the title
  EXPECT_EQ(Names(*target), QStringList({"x", "b", "a"}));

  // Own items freed, the source's taken over with their parent set.
  auto taker = List({"old"});
  taker->MoveCollectionItems(target.get());
  EXPECT_EQ(target->Count(), 0);
  EXPECT_EQ(Names(*taker), QStringList({"x", "b", "a"}));
  EXPECT_EQ(taker->CollectionItemClass(2)->ParentVorlix, taker.get());

  // The former items come back to the caller; the source ends empty.
  auto working = List({"w"});
  std::vector<std::unique_ptr<TV_Object>> former = working->MoveCollectionClassItems(taker.get());
  EXPECT_EQ(former.size(), 2u); // title and "w"
  EXPECT_EQ(taker->Count(), 0);
  EXPECT_EQ(Names(*working), QStringList({"x", "b", "a"}));
  taker->InsertCollectionClassItems(working.get());
  EXPECT_EQ(working->Count(), 0);
  EXPECT_EQ(taker->Count(), 4);

  // A collection cannot take what contains it.
  TV_Vorlix* child = taker->CollectionItemClass(1);
  EXPECT_THROW(child->MoveCollectionItemFrom(taker.get(), child), Exception);
  EXPECT_THROW(child->MoveCollectionItems(taker.get()), Exception);
  EXPECT_EQ(taker->Count(), 4);
}

TEST_F(ChildCollection, RemovingFreesAndRenumbers) {
  auto list = List({"a", "b", "c", "d"}, {1, 2, 1, 3});
  list->CollectionClassItemByName("b", false)->RemoveFromCollection();
  EXPECT_EQ(Names(*list), QStringList({"a", "c", "d"}));
  EXPECT_EQ(SortIDs(*list), QList<qint32>({2, 3, 4}));

  list->FreeCollectionItem(list->CollectionItemClass(1));
  EXPECT_EQ(Names(*list), QStringList({"c", "d"}));
  EXPECT_EQ(SortIDs(*list), QList<qint32>({2, 3}));

  list->RemoveCollectionClassItemByValue(2, 3);
  EXPECT_EQ(Names(*list), QStringList({"c"}));
  EXPECT_EQ(SortIDs(*list), QList<qint32>({2}));

  auto alone = TV_Vorlix::CreateRoot<TVClass_ColItem>();
  alone->RemoveFromCollection(); // without a parent it stays alive
  EXPECT_EQ(alone->GetPVString(1), "New");
}

TEST_F(ChildCollection, NeedUniqueNamesNumbersRepeats) {
  struct TCase {
    QStringList Names;
    QStringList Expected;
  };
  const TCase cases[] = {
      {{"A", "A", "A"}, {"A", "A (1)", "A (2)"}},
      {{"a", "A"}, {"a", "A (1)"}},
      {{"A", "A (1)", "A"}, {"A", "A (1)", "A (2)"}},
      {{"A", "B", "b (1)", "b"}, {"A", "B", "b (1)", "b (2)"}},
  };
  for (const TCase& c : cases) {
    auto list = List(c.Names);
    list->NeedUniqueCollectionItemNames();
    EXPECT_EQ(Names(*list), c.Expected) << c.Names.join(',').toStdString();
  }

  // Items that ignore new names end the search rather than loop.
  auto texts = TV_Vorlix::CreateRoot<TVClass_VorlixCollection>();
  texts->BuildStringCollection({"same", "same"});
  texts->NeedUniqueCollectionItemNames();
  EXPECT_EQ(Names(*texts), QStringList({"same", "same"}));
}

TEST_F(ChildCollection, NamesAndNavigation) {
  auto list = List({"Sand", "sand", "Clay"});
  EXPECT_EQ(list->CollectionItemCountByName("sand", true), 2);
  EXPECT_EQ(list->CollectionItemCountByName("sand", false), 1);
  EXPECT_EQ(list->CollectionItemIndexByName("SAND", true), 1);
  EXPECT_EQ(list->CollectionItemIndexByName("SAND", false), -1);
  EXPECT_EQ(list->CollectionClassItemByName("sand", false), list->CollectionItemClass(2));
  EXPECT_EQ(list->CollectionItemName(3), "Clay");
  EXPECT_EQ(list->CollectionItemName(4), "");
  EXPECT_EQ(list->CollectionItemClass(-1), nullptr);
  EXPECT_EQ(list->CollectionItemClass(0), nullptr); // the title is no child object

  TV_Vorlix* last = list->GetLastCollectionItem();
  EXPECT_EQ(last->UserClassName(), "Clay");
  EXPECT_TRUE(last->IsLastCollectionItem());
  EXPECT_EQ(last->NextElement(), nullptr);
  EXPECT_EQ(last->CollectionIndex(), 3);
  EXPECT_EQ(list->CollectionItemClass(1)->NextElement(), list->CollectionItemClass(2));
  EXPECT_FALSE(list->IsLastCollectionItem());
  EXPECT_EQ(list->CollectionIndex(), -1);
  EXPECT_EQ(TV_Vorlix::CreateRoot<TVClass_VorlixCollection>()->GetLastCollectionItem(), nullptr);
}

TEST_F(ChildCollection, BestMatchPrefersContainmentThenRelativeDistance) {
  struct TCase {
    QStringList Names;
    QString Search;
    bool IgnoreCase;
    QString Expected;
  };
  const TCase cases[] = {
      {{"xabx", "ab"}, "ab", false, "xabx"},   // the first containing item, not the exact one
      {{"abc", "abd"}, "ab", false, "abc"},    // both contain it
      {{"abc", "abd"}, "abx", false, "abc"},   // equal scores keep the earlier item
      {{"ab", "abxx"}, "abcd", false, "abxx"}, // distance 2 over length 4 beats 2 over 2
      {{"q", "r"}, "", false, "q"},
      {{"zz", "xaby"}, "AB", true, "xaby"},
      {{"zz", "xaby"}, "AB", false, "zz"},
      {{"", "abc"}, "abd", false, "abc"}, // an empty name scores its plain distance, 3
  };
  for (const TCase& c : cases) {
    auto list = List(c.Names);
    TV_Vorlix* match = list->CollectionClassItemBestMatch(c.Search, c.IgnoreCase);
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->UserClassName(), c.Expected) << c.Search.toStdString();
    // Expected names are unique within each case, so the position is certain.
    EXPECT_EQ(match, list->CollectionClassItemByName(c.Expected, false));
  }
  EXPECT_EQ(List({})->CollectionClassItemBestMatch("a", true), nullptr);
}

TEST_F(ChildCollection, LookupsByValueAndClass) {
  auto list = List({"a", "b", "", "d"}, {5, 7, 7, 9});
  EXPECT_EQ(list->CollectionClassItemIndexByValue(2, 7), 2);
  EXPECT_EQ(list->CollectionClassItemIndexByValue(2, VarWord16(9)), 4); // numbers across kinds
  EXPECT_EQ(list->CollectionClassItemIndexByValue(2, 8), -1);
  EXPECT_EQ(list->CollectionClassItemIndexByValue(300, 7), -1);
  EXPECT_EQ(list->CollectionClassItemUserClassnameByValue(2, 5), "a");
  EXPECT_EQ(list->CollectionClassItemUserClassnameByValue(2, 6), "");

  // Search types: stst_IgnoreCase folds A-Z only; an empty text finds an empty one.
  auto texts = List({"Straße", "STRASSE", "Öl"});
  EXPECT_EQ(texts->CollectionClassItemIndexByStringValue(1, "strasse",
                                                         TStringSearchType::stst_IgnoreCase),
            2);
  EXPECT_EQ(texts->CollectionClassItemIndexByStringValue(1, "strasse",
                                                         TStringSearchType::stst_CaseSensitive),
            -1);
  EXPECT_EQ(
      texts->CollectionClassItemIndexByStringValue(1, "öl", TStringSearchType::stst_IgnoreCase),
      -1);
  EXPECT_EQ(
      list->CollectionClassItemIndexByStringValue(1, "", TStringSearchType::stst_CaseSensitive), 3);

  // Found items into a list that only refers to them...
  TVorlixObjectRefCollection<TV_Vorlix> found;
  found.Add(list->CollectionItemClass(1)); // emptied first
  list->CollectionGetCollectionByValue(2, 7, found);
  ASSERT_EQ(found.Count(), 2);
  EXPECT_EQ(found.At(0), list->CollectionItemClass(2));
  EXPECT_EQ(found.At(1), list->CollectionItemClass(3));

  // ...or as copies into a collection object, also into the collection itself.
  auto copies = List({"old"});
  list->CollectionGetCollectionByValue(2, 7, copies.get());
  EXPECT_EQ(Names(*copies), QStringList({"b", ""}));
  EXPECT_NE(copies->CollectionItemClass(0), list->CollectionItemClass(2));
  EXPECT_EQ(list->Count(), 5);
  list->CollectionGetCollectionByValue(2, 7, list.get());
  EXPECT_EQ(Names(*list), QStringList({"b", ""}));

  // By class: derived classes count.
  auto mixed = TV_Vorlix::CreateRoot<TVClass_VorlixCollection>();
  mixed->AddClassToCollection<TVClass_String>();
  TV_Vorlix* other = mixed->AddClassToCollection<TVClass_ColOther>();
  mixed->AddClassToCollection<TVClass_ColItem>();
  EXPECT_EQ(mixed->CountChildClasses(&TVClass_ColItem::StaticClass()), 2);
  EXPECT_EQ(mixed->CollectionClassItemByClassType(&TVClass_ColItem::StaticClass()), other);
  EXPECT_EQ(mixed->CollectionClassItemByClassGUID(ItemNumber), other);
  EXPECT_EQ(mixed->CollectionClassItemByClassGUID(UnknownNumber), nullptr);
}

TEST_F(ChildCollection, IdentifiersAndDuplicates) {
  auto list = List({"a", "b"}, {1, 5});
  EXPECT_EQ(list->NeedUniqueCollectionItemID(2), 2);
  EXPECT_EQ(list->NeedNextFreeCollectionItemID(2), 6);
  EXPECT_EQ(List({"a", "b"}, {2, 3})->NeedUniqueCollectionItemID(2), 1);
  EXPECT_EQ(List({})->NeedUniqueCollectionItemID(2), 1);
  EXPECT_EQ(List({})->NeedNextFreeCollectionItemID(2), 1);

  auto twice = List({"a", "b", "c"}, {4, 4, 6});
  EXPECT_FALSE(twice->IsUniqueCollectionItemID(2, 4));
  EXPECT_TRUE(twice->IsUniqueCollectionItemID(2, 6));
  EXPECT_TRUE(twice->IsUniqueCollectionItemID(2, 8));

  struct TIDs {
    const char* IDs;
    bool Expected;
  };
  for (const TIDs& c :
       {TIDs{"4, ,6", true}, TIDs{"", true}, TIDs{"4,x", false}, TIDs{"4,5", false}}) {
    EXPECT_EQ(twice->CheckCollectionItemIDs(2, c.IDs), c.Expected) << c.IDs;
  }

  // Duplicated names among siblings and within the collection.
  auto names = List({"Sand", "Clay", "sand", "Clay"});
  QString duplicate;
  EXPECT_TRUE(names->CollectionItemsHasDuplicateName(1, duplicate, true));
  EXPECT_EQ(duplicate, "sand");
  EXPECT_TRUE(names->CollectionItemsHasDuplicateName(1, duplicate, false));
  EXPECT_EQ(duplicate, "Clay");
  EXPECT_FALSE(List({"a", "b"})->CollectionItemsHasDuplicateName(1, duplicate, false));
  EXPECT_EQ(duplicate, "");
  TV_Vorlix* sand = names->CollectionItemClass(1);
  EXPECT_TRUE(sand->CollectionItemNameDuplicate(1, duplicate, true));
  EXPECT_EQ(duplicate, "sand");
  EXPECT_FALSE(sand->CollectionItemNameDuplicate(1, false));
  EXPECT_FALSE(names->CollectionItemNameDuplicate(1, true)); // no parent

  // Report of repeated values: the repeat, then the first holder once.
  auto report = List({"A", "B", "C", "D"});
  for (qint32 i = 1; i <= 3; ++i)
    report->CollectionItemClass(i)->SetPVString(3, "7");
  report->CollectionItemClass(4)->SetPVString(3, "8");
  EXPECT_EQ(report->CheckUniqueStringProperty(3), "B: 7\r\nA: 7\r\nC: 7\r\n");
  EXPECT_EQ(List({"A", "B"})->CheckUniqueStringProperty(1), "");

  report->ScopeValues = {"x", "Y", "y"};
  EXPECT_FALSE(report->CheckUniqueClassStringProperty(3, "y"));
  EXPECT_TRUE(report->CheckUniqueClassStringProperty(3, "x"));
}

TEST_F(ChildCollection, ListsForTheUserInterface) {
  auto list = List({"Sand", "Clay"}, {3, 65540});
  list->CollectionItemClass(2)->SetPVInt32(3, 0b100);

  TVorlixStringObjects names{{"kept", nullptr}}; // nothing is cleared first
  list->GetCollectionItemNames(names);
  ASSERT_EQ(names.size(), 3);
  EXPECT_EQ(names[1].Text, "Sand");
  EXPECT_EQ(names[2].Object, list->CollectionItemClass(2));

  TVorlixStringObjects checked;
  list->GetCollectionItemNamesAndObjects(checked, 2, 3, 2);
  ASSERT_EQ(checked.size(), 1);
  EXPECT_EQ(checked[0].Text, "Clay [65540]");
  EXPECT_EQ(checked[0].Object, list->CollectionItemClass(2));
  checked.clear();
  list->GetCollectionItemNamesAndObjects(checked, -1, -1, 0);
  EXPECT_EQ(checked.size(), 2);
  EXPECT_EQ(checked[0].Text, "Sand");

  TVorlixStringObjects values;
  list->GetCollectionPropertyNames(2, values, false);
  ASSERT_EQ(values.size(), 2);
  EXPECT_EQ(values[1].Text, "65540");
  EXPECT_EQ(values[1].Object, nullptr);

  QStringList ids;
  list->GetCollectionItemIDList(2, ids);
  EXPECT_EQ(ids, QStringList({"Sand [3]", "Clay [65540]"}));
  AddIDText(ids, "Clay", 65540);
  EXPECT_EQ(ids.last(), "4\tClay"); // the identifier as an unsigned 16-bit number
}

TEST_F(ChildCollection, CollectionInformationAndClassesByNumber) {
  TCollectionOptions options;
  options.NeedFullRefresh = true;
  options.MaxItemCount = 9;
  TV_Vorlix::CreateRoot<TVClass_ColItem>()->GetCollectionClassInfo(options);
  EXPECT_EQ(options.MaxItemCount, 0);
  EXPECT_TRUE(options.NeedFullRefresh); // the base leaves the other fields as they were

  auto general = TV_Vorlix::CreateRoot<TVClass_VorlixCollection>();
  general->GetCollectionClassInfo(options);
  EXPECT_EQ(options.CollectionFrameOption,
            TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton);
  EXPECT_EQ(options.HintRes, 3256);
  EXPECT_EQ(general->CollectionClassType(), &TV_Vorlix::StaticClass());
  EXPECT_TRUE(general->CollectionOrderImportant());
  EXPECT_EQ(general->ClassImageIndex(), 58);

  auto list = List({});
  EXPECT_FALSE(list->CollectionOrderImportant());
  EXPECT_EQ(list->CollectionPropertyClass(), nullptr);
  EXPECT_EQ(list->CollectionClassUserClassName(), "New");
  EXPECT_EQ(TV_Vorlix::CreateRoot<TVClass_ColItem>()->CollectionClassUserClassName(), "");

  QString name = "x";
  qint32 image = 0;
  EXPECT_EQ(ClassInfoByGUID(883, name, image), &TVClass_VorlixCollection::StaticClass());
  EXPECT_EQ(name, "");
  EXPECT_EQ(image, 58);
  EXPECT_EQ(ClassInfoByGUID(UnknownNumber, name, image), nullptr);
  EXPECT_EQ(name, LoadResText(2893));
  EXPECT_EQ(image, -1);

  EXPECT_TRUE(CreateVorlixClassByGUID(927)->Is<TVClass_String>());
  try {
    (void)CreateVorlixClassByGUID(UnknownNumber);
    ADD_FAILURE() << "an unknown class number must raise";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.VDError(), 3208);
    EXPECT_TRUE(e.Message().contains("1999"));
  }

  EXPECT_EQ(TV_Vorlix::TextOrResText("own", 3208), "own");
  EXPECT_EQ(TV_Vorlix::TextOrResText("", 3208), LoadResText(3208));
}
