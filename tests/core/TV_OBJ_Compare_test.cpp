// Comparing two object trees, synchronising the left side, and duplicates.
#include "core/TV_OBJ.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using CS = TClassCompareState;

class TVClass_CmpDetail : public TV_Vorlix {
  VORLIX_CLASS(TVClass_CmpDetail, TV_Vorlix)
};
// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_CmpDetail, TV_Vorlix, {
  // ident  type                     default  JSON key
  {1,       VType<TV_PropertyReal>,  0.0,     "Depth"},
})
// clang-format on

// An item paired by its key.
class TVClass_CmpItem : public TV_Vorlix {
  VORLIX_CLASS(TVClass_CmpItem, TV_Vorlix)
public:
  QString GetUserClassName() const override { return GetPVString(2); }
  bool CollectionCompareItemID(QString& AID) const override {
    AID = QString::number(GetPVInt32(1));
    return true;
  }
};
// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_CmpItem, TV_Vorlix, {
  // ident  type                       default  JSON key
  {1,       VType<TV_PropertyInt32>,   0,       "Key"},
  {2,       VType<TV_PropertyString>,  "",      "Text"},
  {3,       VType<TVClass_CmpDetail>,  {},      "Detail"},
})
// clang-format on

// A collection of keyed items whose order matters.
class TVClass_CmpList : public TV_Vorlix {
  VORLIX_CLASS(TVClass_CmpList, TV_Vorlix)
public:
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override {
    inherited::GetCollectionClassInfo(AOptions);
    AOptions.CollectionClass = &TVClass_CmpItem::StaticClass();
    AOptions.OrderImportant = true;
  }

protected:
  void InitClassProperties() override {
    inherited::InitClassProperties();
    LoadClassCollection<TVClass_CmpItem>();
  }
};
// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_CmpList, TV_Vorlix, {
  // ident  type                       default  JSON key
  {1,       VType<TV_PropertyString>,  "",      "Title"},
})
// clang-format on

// The same, where the order does not matter.
class TVClass_CmpBag : public TVClass_CmpList {
  VORLIX_CLASS(TVClass_CmpBag, TVClass_CmpList)
public:
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override {
    inherited::GetCollectionClassInfo(AOptions);
    AOptions.OrderImportant = false;
  }
};
VORLIX_IMPLEMENT_CLASS(TVClass_CmpBag, TVClass_CmpList, {})

class TVClass_CmpRoot : public TV_Vorlix {
  VORLIX_CLASS(TVClass_CmpRoot, TV_Vorlix)
};
// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_CmpRoot, TV_Vorlix, {
  // ident  type                       default  JSON key
  {1,       VType<TV_PropertyString>,  "",      "Name"},
  {2,       VType<TVClass_CmpList>,    {},      "Items"},
  {3,       VType<TVClass_CmpBag>,     {},      "Bag"},
})
// clang-format on

TVClass_CmpItem* AddItem(TV_Vorlix* AList, qint32 AKey, const QString& AText, double ADepth = 1) {
  auto* item = static_cast<TVClass_CmpItem*>(AList->AddClassToCollection<TVClass_CmpItem>());
  item->SetPVInt32(1, AKey);
  item->SetPVString(2, AText);
  item->GetChild<TV_Vorlix>(3)->SetPVReal(1, ADepth);
  return item;
}

// The child object with that ident.
TV_Vorlix* Sub(const TV_Vorlix* AObject, quint8 AIdent) {
  return static_cast<TV_Vorlix*>(AObject->GetObject(AIdent));
}

// The child objects of AObject in list order.
std::vector<TV_Vorlix*> Children(const TV_Vorlix* AObject) {
  std::vector<TV_Vorlix*> result;
  for (TV_Object* item : *AObject) {
    if (item->Is<TV_Vorlix>()) result.push_back(static_cast<TV_Vorlix*>(item));
  }
  return result;
}

void Walk(TV_Vorlix* AObject, const std::function<void(TV_Vorlix*)>& AVisit) {
  AVisit(AObject);
  for (TV_Vorlix* child : Children(AObject))
    Walk(child, AVisit);
}

std::vector<CS> StatesOf(const std::vector<TV_Vorlix*>& AObjects) {
  std::vector<CS> states;
  for (const TV_Vorlix* object : AObjects)
    states.push_back(object->Compare_GetCompareState());
  return states;
}

std::vector<qint32> KeysOf(const std::vector<TV_Vorlix*>& AObjects) {
  std::vector<qint32> keys;
  for (const TV_Vorlix* object : AObjects)
    keys.push_back(object->GetPVInt32(1));
  return keys;
}

// Two sources and the two result holders of one comparison.
struct TComparison {
  std::unique_ptr<TVClass_CmpRoot> Left = TV_Vorlix::CreateRoot<TVClass_CmpRoot>();
  std::unique_ptr<TVClass_CmpRoot> Right = TV_Vorlix::CreateRoot<TVClass_CmpRoot>();
  std::unique_ptr<TV_Vorlix> LeftResult = TV_Vorlix::CreateRoot(VorlixCompareResultClass());
  std::unique_ptr<TV_Vorlix> RightResult = TV_Vorlix::CreateRoot(VorlixCompareResultClass());

  void Run() { Left->Compare_CompareClasses(Right.get(), LeftResult.get(), RightResult.get()); }
  TV_Vorlix* LeftTop() const { return Children(LeftResult.get()).at(0); }
  TV_Vorlix* RightTop() const { return Children(RightResult.get()).at(0); }
};

bool HasAnyRecord(TV_Vorlix* AObject) {
  bool any = false;
  Walk(AObject, [&](TV_Vorlix* o) { any = any || o->Compare_HasCompareInfo(); });
  return any;
}

// Every result item at and below AResultTop is equal, apart from what lies
// below ASkipBelow.
void ExpectSameEverywhere(TV_Vorlix* AResultTop, const TV_Vorlix* ASkipBelow = nullptr) {
  EXPECT_EQ(AResultTop->Compare_GetCompareState(), CS::ccmpst_SameClass)
      << AResultTop->ClassName().toStdString();
  if (AResultTop == ASkipBelow) return;
  for (TV_Vorlix* child : Children(AResultTop))
    ExpectSameEverywhere(child, ASkipBelow);
}

} // namespace

TEST(CompareClasses, DeepCopyIsTheSameClassAtEveryLevel) {
  TComparison c;
  c.Left->SetPVString(1, "site");
  AddItem(c.Left->GetChild<TV_Vorlix>(2), 1, "sand", 2.5);
  AddItem(c.Left->GetChild<TV_Vorlix>(2), 2, "clay", 4.0);
  AddItem(c.Left->GetChild<TV_Vorlix>(3), 7, "gravel");
  c.Right = std::unique_ptr<TVClass_CmpRoot>(
      static_cast<TVClass_CmpRoot*>(c.Left->CreateRootClassCopy().release()));
  c.Run();

  ASSERT_EQ(c.LeftResult->Count(), 1);
  ASSERT_EQ(c.RightResult->Count(), 1);
  ExpectSameEverywhere(c.LeftTop());
  ExpectSameEverywhere(c.RightTop());
  // Result items are copies of their sources, linked across and to the other side.
  EXPECT_TRUE(c.LeftTop()->Compare_ClassIdenticalWith(c.Left.get()));
  EXPECT_EQ(&c.LeftTop()->ClassType(), &TVClass_CmpRoot::StaticClass());
  EXPECT_EQ(c.LeftTop()->Compare_CompareInfo()->FCompareClass, c.Right.get());
  EXPECT_EQ(c.LeftTop()->Compare_CompareInfo()->FCompareResultClass, c.RightTop());
  EXPECT_EQ(c.RightTop()->Compare_CompareInfo()->FCompareResultClass, c.LeftTop());
  TV_Vorlix* leftClay = Children(Sub(c.LeftTop(), 2)).at(1);
  EXPECT_EQ(leftClay->Compare_GetCompareClassCompareState(), CS::ccmpst_SameClass);
  EXPECT_EQ(leftClay->GetPVString(2), "clay");
  // The sources keep no comparison data.
  EXPECT_FALSE(HasAnyRecord(c.Left.get()));
  EXPECT_FALSE(HasAnyRecord(c.Right.get()));
}

TEST(CompareClasses, KeyedItemsOnOneSideOnlyAreNewThereAndMissingOpposite) {
  struct TCase {
    QString RightTextOfKey2;
    CS StateOfKey2;
  };
  for (const TCase& tc :
       {TCase{"b", CS::ccmpst_SameClass}, TCase{"B", CS::ccmpst_SameClassPropsDifferent}}) {
    SCOPED_TRACE(tc.RightTextOfKey2.toStdString());
    TComparison c;
    AddItem(c.Left->GetChild<TV_Vorlix>(2), 1, "a");
    AddItem(c.Left->GetChild<TV_Vorlix>(2), 2, "b");
    AddItem(c.Right->GetChild<TV_Vorlix>(2), 2, tc.RightTextOfKey2);
    AddItem(c.Right->GetChild<TV_Vorlix>(2), 3, "c");
    c.Run();

    TV_Vorlix* leftItems = Sub(c.LeftTop(), 2);
    TV_Vorlix* rightItems = Sub(c.RightTop(), 2);
    const auto left = Children(leftItems);
    const auto right = Children(rightItems);
    EXPECT_EQ(KeysOf(left), (std::vector<qint32>{1, 2, 3}));
    EXPECT_EQ(StatesOf(left),
              (std::vector<CS>{CS::ccmpst_NewClass, tc.StateOfKey2, CS::ccmpst_MissingClass}));
    EXPECT_EQ(KeysOf(right), (std::vector<qint32>{1, 2, 3}));
    EXPECT_EQ(StatesOf(right),
              (std::vector<CS>{CS::ccmpst_MissingClass, tc.StateOfKey2, CS::ccmpst_NewClass}));
    // Below a new object and a placeholder the children carry the child states.
    EXPECT_EQ(Sub(left[0], 3)->Compare_GetCompareState(), CS::ccmpst_NewChildClass);
    EXPECT_EQ(Sub(left[2], 3)->Compare_GetCompareState(), CS::ccmpst_MissingChildClass);
    EXPECT_EQ(left[2]->GetPVString(2), "c"); // a placeholder is a full copy
    EXPECT_EQ(left[0]->Compare_CompareInfo()->FCompareResultClass, right[0]);
    EXPECT_EQ(right[0]->Compare_CompareInfo()->FCompareClass,
              Children(c.Left->GetChild<TV_Vorlix>(2)).at(0));

    // Equal properties with a difference below: the parents say so.
    EXPECT_EQ(leftItems->Compare_GetCompareState(), CS::ccmpst_SameClassChildsDifferent);
    EXPECT_EQ(c.LeftTop()->Compare_GetCompareState(), CS::ccmpst_SameClassChildsDifferent);
    EXPECT_EQ(Sub(c.LeftTop(), 3)->Compare_GetCompareState(), CS::ccmpst_SameClass);
    EXPECT_EQ(left[0]->Compare_FindParentClass(CS::ccmpst_SameClassChildsDifferent), leftItems);
    EXPECT_EQ(left[0]->Compare_FindParentClass(CS::ccmpst_DifferentItemsOrder), nullptr);
    EXPECT_FALSE(leftItems->Compare_CanShowDifferenceDetails()); // a collection not out of order
    EXPECT_FALSE(c.LeftTop()->Compare_CanShowDifferenceDetails());
    EXPECT_TRUE(left[1]->Compare_CanShowDifferenceDetails());
  }
}

TEST(CompareClasses, SameItemsInReverseOrderDifferOnlyWhereOrderMatters) {
  struct TCase {
    quint8 CollectionIdent;
    CS CollectionState;
    CS TopState;
  };
  for (const TCase& tc :
       {TCase{2, CS::ccmpst_DifferentItemsOrder, CS::ccmpst_SameClassChildsDifferent},
        TCase{3, CS::ccmpst_SameClass, CS::ccmpst_SameClass}}) {
    SCOPED_TRACE(tc.CollectionIdent);
    TComparison c;
    AddItem(c.Left->GetChild<TV_Vorlix>(tc.CollectionIdent), 1, "a");
    AddItem(c.Left->GetChild<TV_Vorlix>(tc.CollectionIdent), 2, "b");
    AddItem(c.Right->GetChild<TV_Vorlix>(tc.CollectionIdent), 2, "b");
    AddItem(c.Right->GetChild<TV_Vorlix>(tc.CollectionIdent), 1, "a");
    c.Run();

    for (TV_Vorlix* top : {c.LeftTop(), c.RightTop()}) {
      TV_Vorlix* collection = Sub(top, tc.CollectionIdent);
      EXPECT_EQ(collection->Compare_GetCompareState(), tc.CollectionState);
      EXPECT_EQ(StatesOf(Children(collection)),
                (std::vector<CS>{CS::ccmpst_SameClass, CS::ccmpst_SameClass}));
      EXPECT_EQ(top->Compare_GetCompareState(), tc.TopState);
    }
    EXPECT_EQ(Sub(c.LeftTop(), 2)->Compare_CanShowDifferenceDetails(),
              tc.CollectionState == CS::ccmpst_DifferentItemsOrder);
  }
}

TEST(CompareClasses, ACollectionWhosePropertiesDifferIsNotAnOrderDifference) {
  // Equal items in the same order, but the collection's own title differs:
  // that difference stays visible.
  TComparison c;
  for (TVClass_CmpRoot* side : {c.Left.get(), c.Right.get()}) {
    TV_Vorlix* items = side->GetChild<TV_Vorlix>(2);
    items->SetPVString(1, side == c.Left.get() ? "old" : "new");
    AddItem(items, 1, "a");
  }
  c.Run();
  for (TV_Vorlix* top : {c.LeftTop(), c.RightTop()}) {
    EXPECT_EQ(Sub(top, 2)->Compare_GetCompareState(), CS::ccmpst_SameClassPropsDifferent);
    EXPECT_EQ(StatesOf(Children(Sub(top, 2))), (std::vector<CS>{CS::ccmpst_SameClass}));
  }
}

TEST(CompareClasses, SynchronisingEveryDifferenceMakesTheLeftEqualToTheRight) {
  TComparison c;
  TV_Vorlix* leftItems = c.Left->GetChild<TV_Vorlix>(2);
  AddItem(leftItems, 1, "a");
  AddItem(leftItems, 2, "b");
  AddItem(c.Right->GetChild<TV_Vorlix>(2), 2, "B", 9.0);
  AddItem(c.Right->GetChild<TV_Vorlix>(2), 3, "c");
  AddItem(c.Right->GetChild<TV_Vorlix>(3), 5, "e"); // missing on the left
  const std::unique_ptr<TV_Vorlix> rightBefore = c.Right->CreateRootClassCopy();
  c.Run();

  // What the comparison window does: delete the new, take over the rest.
  // A synchronised item is rebuilt, so nothing below it is collected.
  std::vector<TV_Vorlix*> toDelete, toSync;
  std::function<void(TV_Vorlix*)> collect = [&](TV_Vorlix* o) {
    const CS state = o->Compare_GetCompareState();
    if (state == CS::ccmpst_NewClass) return toDelete.push_back(o);
    if (state == CS::ccmpst_SameClassPropsDifferent || state == CS::ccmpst_MissingClass ||
        state == CS::ccmpst_DifferentItemsOrder)
      return toSync.push_back(o);
    for (TV_Vorlix* child : Children(o))
      collect(child);
  };
  collect(c.LeftTop());
  ASSERT_EQ(toDelete.size(), 1u);
  ASSERT_EQ(toSync.size(), 3u);
  for (TV_Vorlix* o : toDelete)
    o->Compare_SynchronizeRightClass(o->Compare_CompareInfo()->FCompareResultClass);
  for (TV_Vorlix* o : toSync)
    o->Compare_SynchronizeRightClass(o->Compare_CompareInfo()->FCompareResultClass);

  EXPECT_TRUE(c.Left->Compare_ClassIdenticalWith(c.Right.get()));
  EXPECT_TRUE(c.Right->Compare_ClassIdenticalWith(rightBefore.get())); // the right is untouched
  EXPECT_EQ(KeysOf(Children(leftItems)), (std::vector<qint32>{2, 3}));
  EXPECT_EQ(Sub(Children(leftItems).at(0), 3)->GetPVReal(1), 9.0);
  // The item of the deleted object stays, marked equal; what was below it keeps its state.
  ExpectSameEverywhere(c.LeftTop(), toDelete[0]);
  ExpectSameEverywhere(c.RightTop());
  // The deleted item's placeholder is gone, and so is the link to it.
  EXPECT_EQ(Children(Sub(c.RightTop(), 2)).size(), 2u);
  EXPECT_FALSE(toDelete[0]->Compare_HasCompareClassCompareInfo());
  // A second comparison finds nothing left to do.
  TComparison again;
  c.Left->Compare_CompareClasses(c.Right.get(), again.LeftResult.get(), again.RightResult.get());
  ExpectSameEverywhere(again.LeftTop());
}

TEST(CompareClasses, SynchronisingAnOrderDifferenceTakesOverTheRightOrder) {
  TComparison c;
  TV_Vorlix* leftItems = c.Left->GetChild<TV_Vorlix>(2);
  AddItem(leftItems, 1, "a");
  AddItem(leftItems, 2, "b");
  AddItem(c.Right->GetChild<TV_Vorlix>(2), 2, "b");
  AddItem(c.Right->GetChild<TV_Vorlix>(2), 1, "a");
  c.Run();
  TV_Vorlix* collection = Sub(c.LeftTop(), 2);
  ASSERT_EQ(collection->Compare_GetCompareState(), CS::ccmpst_DifferentItemsOrder);

  collection->Compare_SynchronizeRightClass(collection->Compare_CompareInfo()->FCompareResultClass);
  EXPECT_EQ(KeysOf(Children(leftItems)), (std::vector<qint32>{2, 1}));
  ExpectSameEverywhere(c.LeftTop());
  ExpectSameEverywhere(c.RightTop());
  // After taking over, the left result item stands against the left source.
  EXPECT_EQ(collection->Compare_CompareInfo()->FCompareClass, leftItems);
}

TEST(CompareClasses, SynchronisingAnEqualItemOrAMissingPartnerDoesNothing) {
  TComparison c;
  AddItem(c.Left->GetChild<TV_Vorlix>(2), 1, "a");
  c.Right = std::unique_ptr<TVClass_CmpRoot>(
      static_cast<TVClass_CmpRoot*>(c.Left->CreateRootClassCopy().release()));
  c.Run();
  TV_Vorlix* item = Children(Sub(c.LeftTop(), 2)).at(0);
  item->Compare_SynchronizeRightClass(item->Compare_CompareInfo()->FCompareResultClass);
  item->Compare_SynchronizeRightClass(nullptr);
  EXPECT_EQ(Children(c.Left->GetChild<TV_Vorlix>(2)).size(), 1u);
  ExpectSameEverywhere(c.LeftTop());
}

TEST(CompareClasses, PairingSkipsItemsAlreadyPaired) {
  auto list = TV_Vorlix::CreateRoot<TVClass_CmpList>();
  auto* taken = AddItem(list.get(), 2, "x");
  auto* free = AddItem(list.get(), 2, "y");
  taken->Compare_VorlixCompareNeeded();
  auto probe = TV_Vorlix::CreateRoot<TVClass_CmpItem>();
  probe->SetPVInt32(1, 2);
  probe->SetPVString(2, "y");
  bool equal = false;
  EXPECT_EQ(probe->FindCollectionCompareItem(list.get(), equal), free);
  EXPECT_FALSE(equal); // same key and text, but another depth below
  probe->SetPVInt32(1, 3);
  EXPECT_EQ(probe->FindCollectionCompareItem(list.get(), equal), nullptr);
  list->Compare_VorlixCompareClear();
  EXPECT_FALSE(taken->Compare_HasCompareInfo());
}

TEST(CollectionDuplicates, OfIdenticalItemsOnlyTheLastSurvives) {
  auto list = TV_Vorlix::CreateRoot<TVClass_CmpList>();
  AddItem(list.get(), 1, "a");
  auto* b = AddItem(list.get(), 2, "b");
  auto* lastA = AddItem(list.get(), 1, "a");
  EXPECT_TRUE(lastA->IsDuplicateCollectionItem());
  EXPECT_FALSE(b->IsDuplicateCollectionItem());
  list->RemoveDuplicateCollectionItems();
  EXPECT_EQ(Children(list.get()), (std::vector<TV_Vorlix*>{b, lastA}));
  auto parentless = TV_Vorlix::CreateRoot<TVClass_CmpItem>();
  EXPECT_FALSE(parentless->IsDuplicateCollectionItem());
}

TEST(CollectionDuplicates, ByProperty) {
  auto list = TV_Vorlix::CreateRoot<TVClass_CmpList>();
  auto* first = AddItem(list.get(), 1, "x");
  AddItem(list.get(), 2, "x");
  auto* other = AddItem(list.get(), 3, "y");
  struct TCase {
    TV_Vorlix* Item;
    qint32 Ident;
    bool Duplicate;
  };
  for (const TCase& tc : {TCase{first, 2, true}, TCase{other, 2, false}, TCase{first, 1, false},
                          TCase{first, 3, false}, // a child object, no property
                          TCase{first, 200, false}}) {
    SCOPED_TRACE(tc.Ident);
    EXPECT_EQ(tc.Item->IsDuplicateCollectionItemByProperty(tc.Ident), tc.Duplicate);
  }
  auto parentless = TV_Vorlix::CreateRoot<TVClass_CmpItem>();
  EXPECT_FALSE(parentless->IsDuplicateCollectionItemByProperty(2));
}

TEST(CompareStates, SetHoldsOneBitPerState) {
  TClassCompareStates states{CS::ccmpst_NewClass, CS::ccmpst_DifferentItemsOrder};
  EXPECT_EQ(states.Bits(), (1u << 4) | (1u << 8));
  EXPECT_TRUE(states.Contains(CS::ccmpst_NewClass));
  EXPECT_FALSE(states.Contains(CS::ccmpst_SameClass));
  states.Exclude(CS::ccmpst_NewClass);
  states.Include(CS::ccmpst_Unknown);
  EXPECT_EQ(states.Bits(), (1u << 0) | (1u << 8));
}
