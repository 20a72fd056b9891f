#include "core/VorlixCollections.h"

#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

// An item that records its destruction in a shared log, so tests can see which
// items were freed and in which order.
class TTracked : public TObject {
public:
  TTracked(int AId, std::vector<int>* ALog, int AKey = 0) : FId(AId), FKey(AKey), FLog(ALog) {}
  ~TTracked() override {
    if (FLog) FLog->push_back(FId);
  }
  int FId;
  int FKey;

private:
  std::vector<int>* FLog;
};

class TOther : public TObject {
public:
  explicit TOther(bool* AFreed) : FFreed(AFreed) {}
  ~TOther() override { *FFreed = true; }

private:
  bool* FFreed;
};

using TTrackedCollection = TVorlixObjectCollectionBase<TTracked>;

int CompareKeys(const TTracked* A, const TTracked* B) {
  return A->FKey - B->FKey;
}

std::vector<int> Ids(const TTrackedCollection& AColl) {
  std::vector<int> ids;
  for (TTracked* item : AColl)
    ids.push_back(item->FId);
  return ids;
}

// Items 1..ACount with the given log; keys default to the ids.
void Fill(TTrackedCollection& AColl, int ACount, std::vector<int>* ALog) {
  for (int i = 1; i <= ACount; ++i)
    AColl.Add(std::make_unique<TTracked>(i, ALog, i));
}

} // namespace

TEST(ObjectCollection, AddAtIndexOfAndIteration) {
  std::vector<int> log;
  TTrackedCollection coll;
  TTracked* second = nullptr;
  coll.Add(std::make_unique<TTracked>(1, &log));
  second = coll.Insert(std::make_unique<TTracked>(2, &log));
  coll.Add(std::make_unique<TTracked>(3, &log));

  EXPECT_EQ(coll.Count(), 3);
  EXPECT_EQ(coll.At(1), second);
  EXPECT_EQ(coll.IndexOf(second), 1);
  TTracked stranger(99, nullptr);
  EXPECT_EQ(coll.IndexOf(&stranger), -1);
  EXPECT_EQ(Ids(coll), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(log.empty());
}

TEST(ObjectCollection, AtInsertPlacesBeforeIndexAndAppendsAtCount) {
  std::vector<int> log;
  TTrackedCollection coll;
  Fill(coll, 2, &log);
  coll.AtInsert(0, std::make_unique<TTracked>(10, &log));
  coll.AtInsert(2, std::make_unique<TTracked>(11, &log));
  coll.AtInsert(coll.Count(), std::make_unique<TTracked>(12, &log));
  EXPECT_EQ(Ids(coll), (std::vector<int>{10, 1, 11, 2, 12}));

  // A failed insert changes nothing in the list and frees the item it was handed.
  EXPECT_THROW(coll.AtInsert(6, std::make_unique<TTracked>(13, &log)),
               EArgumentOutOfRangeException);
  EXPECT_THROW(coll.AtInsert(-1, std::make_unique<TTracked>(14, &log)),
               EArgumentOutOfRangeException);
  EXPECT_EQ(Ids(coll), (std::vector<int>{10, 1, 11, 2, 12}));
  EXPECT_EQ(log, (std::vector<int>{13, 14}));
}

TEST(ObjectCollection, BadIndexRaisesAndChangesNothing) {
  struct TCase {
    const char* Name;
    std::function<void(TTrackedCollection&)> Call;
  };
  const std::vector<TCase> cases = {
      {"At(-1)", [](TTrackedCollection& C) { C.At(-1); }},
      {"At(Count)", [](TTrackedCollection& C) { C.At(3); }},
      {"AtFree(3)", [](TTrackedCollection& C) { C.AtFree(3); }},
      {"AtFree(-1)", [](TTrackedCollection& C) { C.AtFree(-1); }},
      {"AtDelete(3)", [](TTrackedCollection& C) { (void)C.AtDelete(3); }},
      {"Exchange(0,3)", [](TTrackedCollection& C) { C.Exchange(0, 3); }},
      {"Exchange(-1,0)", [](TTrackedCollection& C) { C.Exchange(-1, 0); }},
      {"Move(3,0)", [](TTrackedCollection& C) { C.Move(3, 0); }},
      {"Move(0,3)", [](TTrackedCollection& C) { C.Move(0, 3); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<int> log;
    TTrackedCollection coll;
    Fill(coll, 3, &log);
    EXPECT_THROW(c.Call(coll), EArgumentOutOfRangeException);
    EXPECT_EQ(Ids(coll), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(log.empty());
  }
}

TEST(ObjectCollection, DeleteOperationsHandBackOwnershipWithoutFreeing) {
  std::vector<int> log;
  TTrackedCollection coll;
  Fill(coll, 4, &log);

  std::unique_ptr<TTracked> taken = coll.AtDelete(1);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->FId, 2);

  TTracked* third = coll.At(1);
  std::unique_ptr<TTracked> found = coll.DeleteItem(third);
  EXPECT_EQ(found.get(), third);
  EXPECT_EQ(coll.DeleteItem(third), nullptr); // no longer held: ignored
  EXPECT_EQ(Ids(coll), (std::vector<int>{1, 4}));

  std::vector<std::unique_ptr<TTracked>> rest = coll.DeleteAll();
  EXPECT_EQ(coll.Count(), 0);
  ASSERT_EQ(rest.size(), 2u);
  EXPECT_EQ(rest[0]->FId, 1);
  EXPECT_EQ(rest[1]->FId, 4);
  EXPECT_TRUE(log.empty());
}

TEST(ObjectCollection, FreeOperationsFreeTheItems) {
  std::vector<int> log;
  TTrackedCollection coll;
  Fill(coll, 4, &log);

  coll.AtFree(1);
  EXPECT_EQ(log, (std::vector<int>{2}));
  TTracked* fourth = coll.At(2);
  coll.FreeItem(fourth);
  EXPECT_EQ(log, (std::vector<int>{2, 4}));
  TTracked stranger(99, nullptr);
  coll.FreeItem(&stranger); // not held: nothing happens
  EXPECT_EQ(Ids(coll), (std::vector<int>{1, 3}));

  Fill(coll, 2, &log); // ids 1, 2 again behind 1, 3
  log.clear();
  coll.FreeAll();
  EXPECT_EQ(coll.Count(), 0);
  EXPECT_EQ(log, (std::vector<int>{1, 3, 1, 2}));
}

TEST(ObjectCollection, TruncateFreesFromTheEnd) {
  struct TCase {
    qint32 NewCount;
    std::vector<int> Freed;
    std::vector<int> Left;
  };
  const std::vector<TCase> cases = {
      {0, {4, 3, 2, 1}, {}}, {2, {4, 3}, {1, 2}},    {4, {}, {1, 2, 3, 4}},
      {9, {}, {1, 2, 3, 4}}, {-1, {4, 3, 2, 1}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.NewCount);
    std::vector<int> log;
    TTrackedCollection coll;
    Fill(coll, 4, &log);
    coll.Truncate(c.NewCount);
    EXPECT_EQ(log, c.Freed);
    EXPECT_EQ(Ids(coll), c.Left);
  }
}

TEST(ObjectCollection, DestroyingTheCollectionFreesItsItemsFirstToLast) {
  std::vector<int> log;
  {
    TTrackedCollection coll;
    Fill(coll, 3, &log);
  }
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

TEST(ObjectCollection, MoveAssignmentFreesTheOldItems) {
  std::vector<int> log;
  TTrackedCollection target;
  target.Add(std::make_unique<TTracked>(10, &log));
  TTrackedCollection source;
  Fill(source, 2, &log);
  target = std::move(source);
  EXPECT_EQ(log, (std::vector<int>{10}));
  EXPECT_EQ(Ids(target), (std::vector<int>{1, 2}));
}

TEST(ObjectCollection, ItemDestructorSeesTheListWithoutItsSlot) {
  // An item whose destructor looks at the list it was in.
  struct TProbe : TObject {
    TVorlixObjectCollection* Owner = nullptr;
    qint32* SeenCount = nullptr;
    ~TProbe() override { *SeenCount = Owner->Count(); }
  };
  TVorlixObjectCollection coll;
  qint32 seen = -1;
  auto probe = std::make_unique<TProbe>();
  probe->Owner = &coll;
  probe->SeenCount = &seen;
  coll.Add(std::move(probe));
  bool otherFreed = false;
  coll.Add(std::make_unique<TOther>(&otherFreed));

  coll.AtFree(0);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(coll.Count(), 1);
  EXPECT_FALSE(otherFreed);
}

TEST(ObjectCollection, ExchangeAndMove) {
  struct TCase {
    const char* Name;
    std::function<void(TTrackedCollection&)> Call;
    std::vector<int> Order;
  };
  const std::vector<TCase> cases = {
      {"Exchange(0,3)", [](TTrackedCollection& C) { C.Exchange(0, 3); }, {4, 2, 3, 1}},
      {"Exchange(2,2)", [](TTrackedCollection& C) { C.Exchange(2, 2); }, {1, 2, 3, 4}},
      {"Move(0,2)", [](TTrackedCollection& C) { C.Move(0, 2); }, {2, 3, 1, 4}},
      {"Move(3,1)", [](TTrackedCollection& C) { C.Move(3, 1); }, {1, 4, 2, 3}},
      {"Move(1,1)", [](TTrackedCollection& C) { C.Move(1, 1); }, {1, 2, 3, 4}},
      {"Move(0,3)", [](TTrackedCollection& C) { C.Move(0, 3); }, {2, 3, 4, 1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<int> log;
    TTrackedCollection coll;
    Fill(coll, 4, &log);
    c.Call(coll);
    EXPECT_EQ(Ids(coll), c.Order);
    EXPECT_TRUE(log.empty());
  }
}

TEST(ObjectCollection, SortIsStableByTheComparer) {
  std::vector<int> log;
  TTrackedCollection coll(CompareKeys);
  const int keys[] = {3, 1, 2, 1, 3};
  for (int i = 0; i < 5; ++i)
    coll.Add(std::make_unique<TTracked>(i + 1, &log, keys[i]));
  coll.Sort();
  EXPECT_EQ(Ids(coll), (std::vector<int>{2, 4, 3, 1, 5}));

  coll.Sort([](const TTracked* A, const TTracked* B) { return B->FKey - A->FKey; });
  EXPECT_EQ(Ids(coll), (std::vector<int>{1, 5, 3, 2, 4}));
  EXPECT_TRUE(log.empty());
}

TEST(ObjectCollection, FailingSortKeepsOrderAndItems) {
  std::vector<int> log;
  TTrackedCollection coll;
  Fill(coll, 5, &log);
  coll.Exchange(0, 4);
  int calls = 0;
  EXPECT_THROW(coll.Sort([&](const TTracked* A, const TTracked* B) {
    if (++calls == 4) throw std::runtime_error("compare failed");
    return A->FKey - B->FKey;
  }),
               std::runtime_error);
  EXPECT_EQ(Ids(coll), (std::vector<int>{5, 2, 3, 4, 1}));
  EXPECT_TRUE(log.empty());
}

TEST(ObjectCollection, SortWithoutComparerRaises) {
  TTrackedCollection coll;
  Fill(coll, 2, nullptr);
  EXPECT_THROW(coll.Sort(), Exception);
}

TEST(ObjectCollection, UntypedCollectionFreesItemsOfAnyClass) {
  std::vector<int> log;
  bool otherFreed = false;
  {
    TVorlixObjectCollection coll;
    coll.Insert(std::make_unique<TTracked>(1, &log));
    coll.Add(std::make_unique<TOther>(&otherFreed));
    ASSERT_EQ(coll.Count(), 2);
    EXPECT_NE(dynamic_cast<TTracked*>(coll.At(0)), nullptr);
    EXPECT_EQ(dynamic_cast<TTracked*>(coll.At(1)), nullptr);
  }
  EXPECT_EQ(log, (std::vector<int>{1}));
  EXPECT_TRUE(otherFreed);
}

#ifndef QT_NO_DEBUG
TEST(ObjectCollectionDeathTest, InsertingAnItemTwiceIsCaught) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        TTrackedCollection coll;
        TTracked* item = coll.Add(std::make_unique<TTracked>(1, nullptr));
        coll.Add(std::unique_ptr<TTracked>(item));
      },
      "already held");
}
#endif

TEST(SortedCollection, EqualItemsGoBehindExistingOnes) {
  struct TCase {
    std::vector<int> Keys;
    int NewKey;
    qint32 Position;
  };
  const std::vector<TCase> cases = {
      {{1, 2, 2, 3}, 2, 3}, {{}, 5, 0},        {{1, 2, 2, 3}, 0, 0}, {{1, 2, 2, 3}, 3, 4},
      {{1, 2, 2, 3}, 9, 4}, {{2, 2, 2}, 2, 3}, {{1, 3}, 2, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Keys) + " + " + std::to_string(c.NewKey));
    TVorlixObjectSortedCollection<TTracked> coll(CompareKeys);
    int id = 0;
    for (int key : c.Keys)
      coll.Insert(std::make_unique<TTracked>(++id, nullptr, key));
    auto fresh = std::make_unique<TTracked>(100, nullptr, c.NewKey);
    EXPECT_EQ(coll.FindInsertIndex(fresh.get()), c.Position);
    TTracked* placed = coll.Insert(std::move(fresh));
    EXPECT_EQ(coll.IndexOf(placed), c.Position);
  }
}

TEST(SortedCollection, KeepsOrderAndInsertionOrderOfEquals) {
  TVorlixObjectSortedCollection<TTracked> coll(CompareKeys);
  const int keys[] = {5, 2, 8, 2, 5, 1, 2};
  for (int i = 0; i < 7; ++i)
    coll.Add(std::make_unique<TTracked>(i + 1, nullptr, keys[i])); // Add goes through Insert
  EXPECT_EQ(Ids(coll), (std::vector<int>{6, 2, 4, 7, 1, 5, 3}));
}

TEST(SortedCollection, RequiresAComparer) {
  EXPECT_THROW(TVorlixObjectSortedCollection<TTracked>(nullptr), Exception);
}

TEST(RefCollection, HoldsReferencesWithoutFreeing) {
  std::vector<int> log;
  TTrackedCollection owner;
  Fill(owner, 3, &log);
  {
    TVorlixObjectRefCollection<TTracked> refs(
        [](const TTracked* A, const TTracked* B) { return B->FKey - A->FKey; });
    for (TTracked* item : owner)
      refs.Insert(item);
    refs.Sort();
    EXPECT_EQ(refs.At(0), owner.At(2));
    EXPECT_EQ(refs.AtDelete(2), owner.At(0));
    refs.DeleteItem(owner.At(1));
    EXPECT_EQ(refs.Count(), 1);
    EXPECT_THROW(refs.At(1), EArgumentOutOfRangeException);
  }
  // Freeing the reference list left the items alone; the owner frees them once.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Ids(owner), (std::vector<int>{1, 2, 3}));
}

TEST(IntegerCollection, FreeValues) {
  struct TCase {
    std::vector<qint32> Values;
    qint32 FirstFree;
    qint32 NextFree;
  };
  const std::vector<TCase> cases = {
      {{}, 1, 1},      {{1, 2, 3}, 4, 4},  {{5}, 1, 6},          {{1, 2, 4}, 3, 5},
      {{2, 3}, 1, 4},  {{4, 1, 2}, 3, 5},  {{2, 1, 1, 3}, 4, 4}, {{0, 1}, 2, 2},
      {{-5, 3}, 1, 4}, {{-1, 1, 2}, 3, 3},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Values));
    TVorlixIntegerCollection coll;
    for (qint32 v : c.Values)
      coll.Add(v);
    EXPECT_EQ(coll.GetFirstFreeValue(), c.FirstFree);
    EXPECT_TRUE(std::is_sorted(coll.begin(), coll.end()));
    EXPECT_EQ(coll.Count(), static_cast<qint32>(c.Values.size()));
    EXPECT_EQ(coll.GetNextFreeValue(), c.NextFree);
  }
}

TEST(IntegerCollection, NoFreeValueAboveTheLargestIntegerRaises) {
  TVorlixIntegerCollection coll;
  coll.Add(std::numeric_limits<qint32>::max());
  EXPECT_EQ(coll.GetFirstFreeValue(), 1);
  EXPECT_THROW(coll.GetNextFreeValue(), Exception);
}

TEST(IntegerCollection, DuplicatesAndText) {
  TVorlixIntegerCollection unique(false);
  EXPECT_TRUE(unique.Add(3));
  EXPECT_TRUE(unique.Add(-1));
  EXPECT_FALSE(unique.Add(3));
  EXPECT_EQ(unique.GetAsString(';'), "3;-1");

  TVorlixIntegerCollection any;
  EXPECT_TRUE(any.Add(3));
  EXPECT_TRUE(any.Add(3));
  EXPECT_EQ(any.GetAsString(','), "3,3");
  EXPECT_EQ(TVorlixIntegerCollection().GetAsString(','), "");

  EXPECT_EQ(unique.Items(1), -1);
  EXPECT_THROW(unique.Items(2), EArgumentOutOfRangeException);
  EXPECT_THROW(unique.Delete(-1), EArgumentOutOfRangeException);
  EXPECT_EQ(unique.Count(), 2);
}

TEST(RealCollection, AddRefusesNaNAlwaysAndEqualsWithoutDuplicates) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  TVorlixRealCollection unique(false);
  EXPECT_TRUE(unique.Add(1.0));
  EXPECT_FALSE(unique.Add(1.0));
  EXPECT_TRUE(unique.Add(1.0000001));
  EXPECT_FALSE(unique.Add(nan));
  EXPECT_EQ(unique.Count(), 2);

  TVorlixRealCollection any;
  EXPECT_TRUE(any.Add(1.0));
  EXPECT_TRUE(any.Add(1.0));
  EXPECT_FALSE(any.Add(nan));
  EXPECT_EQ(any.Count(), 2);
}

TEST(RealCollection, Median) {
  struct TCase {
    std::vector<double> Values;
    double Median;
  };
  const std::vector<TCase> cases = {
      {{}, 0.0},
      {{7.5}, 7.5},
      {{3, 1, 2}, 2.0},
      {{4, 1, 3, 2}, 2.5},
      {{-1, 5}, 2.0},
      {{1e308, 1.5e308}, 1.25e308}, // the mean of two large values does not overflow
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Values));
    TVorlixRealCollection coll;
    for (double v : c.Values)
      coll.Add(v);
    EXPECT_DOUBLE_EQ(coll.Median(), c.Median);
  }
}

TEST(RealCollection, Percentile) {
  struct TCase {
    std::vector<double> Values;
    double Percent;
    double Result;
  };
  const std::vector<TCase> cases = {
      {{40, 10, 30, 20}, 50, 25},     // rank 2: mean of 2nd and 3rd
      {{50, 10, 40, 20, 30}, 50, 20}, // rank 2.5 rounds to 2: the 2nd value
      {{50, 10, 40, 20, 30}, 70, 40}, // rank 3.5 rounds to 4
      {{50, 10, 40, 20, 30}, 30, 20}, // rank 1.5 rounds to 2
      {{40, 10, 30, 20}, 100, 0},     // rank 4 has no 5th value
      {{40, 10, 30, 20}, 25, 15},     // rank 1: mean of 1st and 2nd
      {{40, 10, 30, 20}, 0, 0},       // rank 0: no 0th value
      {{40, 10, 30, 20}, 10, 0},      // rank 0.4 rounds to 0
      {{40, 10, 30, 20}, 90, 40},     // rank 3.6 rounds to 4
      {{40, 10, 30, 20}, 101, 0},
      {{40, 10, 30, 20}, -1, 0},
      {{40, 10, 30, 20}, std::numeric_limits<double>::quiet_NaN(), 0},
      {{}, 50, 0},
      {{7}, 50, 0},       // rank 0.5 rounds to 0
      {{9, 7, 8}, 50, 8}, // rank 1.5 rounds to 2
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Values) + " " + std::to_string(c.Percent));
    TVorlixRealCollection coll;
    for (double v : c.Values)
      coll.Add(v);
    EXPECT_DOUBLE_EQ(coll.Percentile(c.Percent), c.Result);
  }
}

TEST(RealCollection, PercentileSortsTheList) {
  TVorlixRealCollection coll;
  for (double v : {3.0, -2.0, 1.0})
    coll.Add(v);
  coll.Percentile(50);
  EXPECT_EQ(std::vector<double>(coll.begin(), coll.end()), (std::vector<double>{-2, 1, 3}));
}

TEST(ID1VsID2, LooksUpBothWays) {
  TVorlixID1VsID2 map;
  map.Insert(1, 10);
  map.Insert(2, 20);
  map.Insert(20, 1); // the two directions are separate key sets
  EXPECT_EQ(map.GetID2(1), 10);
  EXPECT_EQ(map.GetID2(20), 1);
  EXPECT_EQ(map.GetID1(10), 1);
  EXPECT_EQ(map.GetID1(20), 2);
  EXPECT_EQ(map.GetID1(1), 20);
  EXPECT_EQ(map.GetID2(3), -1);
  EXPECT_EQ(map.GetID1(30), -1);
}

TEST(ID1VsID2, DuplicateKeyRaisesAndRecordsNothing) {
  TVorlixID1VsID2 map;
  map.Insert(1, 10);
  EXPECT_THROW(map.Insert(1, 11), EListError);
  EXPECT_EQ(map.GetID1(11), -1);
  EXPECT_THROW(map.Insert(2, 10), EListError);
  EXPECT_EQ(map.GetID2(2), -1);
  EXPECT_EQ(map.GetID1(10), 1);
}
