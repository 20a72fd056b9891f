// Sorting, search and the comparison primitives of object trees.
#include "core/TV_OBJ.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

class TVClass_SortItem : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SortItem, TV_Vorlix)
public:
  QVariant Key;
  QVariant GetSortValue() const override { return Key.isValid() ? Key : inherited::GetSortValue(); }
};

VORLIX_IMPLEMENT_CLASS(TVClass_SortItem, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyString>,   "",      "Name"},
  {2,       VType<TV_PropertyInt16>,    0,       "Short"},
  {3,       VType<TV_PropertyReal>,     0.0,     "Value"},
})

std::unique_ptr<TV_Vorlix> ListOf(const std::vector<QVariant>& AKeys) {
  auto list = TV_Vorlix::Create<TV_Vorlix>();
  quint8 ident = 0;
  for (const QVariant& key : AKeys) {
    auto item = TV_Vorlix::Create<TVClass_SortItem>();
    item->Key = key;
    item->SetIdent(++ident);
    item->SetPVString(1, key.toString());
    list->Insert(std::move(item));
  }
  return list;
}

std::vector<QString> Keys(const TV_Vorlix& AList) {
  std::vector<QString> keys;
  for (TV_Object* item : AList) keys.push_back(static_cast<TVClass_SortItem*>(item)->Key.toString());
  return keys;
}

std::vector<qint32> SortIDs(const TV_Vorlix& AList) {
  std::vector<qint32> ids;
  for (TV_Object* item : AList) ids.push_back(static_cast<TV_Vorlix*>(item)->SortID);
  return ids;
}

} // namespace

TEST(Sorting, UpAndDownRenumberSortPositions) {
  auto list = ListOf({3, 1, 2});
  list->SortUp(false);
  EXPECT_EQ(Keys(*list), (std::vector<QString>{"1", "2", "3"}));
  EXPECT_EQ(SortIDs(*list), (std::vector<qint32>{1, 2, 3}));
  list->SortDown(false);
  EXPECT_EQ(Keys(*list), (std::vector<QString>{"3", "2", "1"}));
  EXPECT_EQ(SortIDs(*list), (std::vector<qint32>{3, 2, 1}));
}

TEST(Sorting, EqualValuesKeepTheirSortIDOrderAndCaseRules) {
  auto list = ListOf({QString("b"), QString("B"), QString("a")});
  static_cast<TV_Vorlix*>(list->At(0))->SortID = 1;
  static_cast<TV_Vorlix*>(list->At(1))->SortID = 2;
  list->SortUp(true); // b and B are equal: their SortIDs decide
  EXPECT_EQ(Keys(*list), (std::vector<QString>{"a", "b", "B"}));
  list->SortUp(false); // ordinal: capitals first
  EXPECT_EQ(Keys(*list), (std::vector<QString>{"B", "a", "b"}));
}

TEST(Sorting, ByPropertyValue) {
  auto list = ListOf({QString("pear"), QString("apple"), QString("fig")});
  list->SortUpByValue(1, false);
  EXPECT_EQ(Keys(*list), (std::vector<QString>{"apple", "fig", "pear"}));
  list->SortDownByValue(1, false);
  EXPECT_EQ(Keys(*list), (std::vector<QString>{"pear", "fig", "apple"}));
}

TEST(Sorting, UnsupportedSortValueRaisesAndKeepsTheOrder) {
  auto list = ListOf({QString("c"), QString("a"), QString("b")});
  for (auto sort : {&TV_Vorlix::SortUp, &TV_Vorlix::SortDown}) {
    for (TV_Object* item : *list) static_cast<TVClass_SortItem*>(item)->Key = QVariant::fromValue(true);
    try {
      (list.get()->*sort)(false);
      FAIL() << "a Boolean sort value was sorted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "TV_OBJ: Variant Sort VarType undefined");
    }
  }
  // Sorting by a 16-bit property raises too.
  list = ListOf({QString("c"), QString("a"), QString("b")});
  EXPECT_THROW(list->SortUpByValue(2, false), Exception);
  EXPECT_EQ(Keys(*list), (std::vector<QString>{"c", "a", "b"}));
  EXPECT_EQ(SortIDs(*list), (std::vector<qint32>{0, 0, 0}));
}

TEST(Sorting, CompareSortValues) {
  const double nan = std::nan("");
  const struct {
    QVariant A, B;
    bool IgnoreCase;
    int Expected;
  } cases[] = {
      {1, 2.0, false, -1},
      {QVariant::fromValue<quint8>(5), 5, false, 0},
      {1.0, 1.0 + 1e-13, false, 0},
      {1e6, 1e6 + 1e-3, false, -1},
      {nan, -1e300, false, -1},
      {nan, nan, false, 0},
      {QString("b"), QString("B"), true, 0},
      {QString("B"), QString("b"), false, -1},
      {QString("10"), 9, false, -1}, // texts compare as texts
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompareSortValues(c.A, c.B, c.IgnoreCase), c.Expected)
        << c.A.toString().toStdString() << " vs " << c.B.toString().toStdString();
  }
  for (const QVariant& bad : {QVariant(), QVariant::fromValue<qint16>(1),
                              QVariant::fromValue<qint64>(1), QVariant::fromValue(true),
                              VarDateTime(1.0)})
    EXPECT_THROW(CompareSortValues(bad, 1, false), Exception);
  EXPECT_THROW(CompareSortValues(1, QString("x"), false), EVariantTypeCastError);
}

TEST(Sorting, BinarySearch) {
  auto list = ListOf({10, 20, 30});
  const struct {
    QVariant Key;
    bool Found;
    qint32 Index;
  } cases[] = {{5, false, 0}, {10, true, 0}, {15, false, 1}, {30, true, 2}, {31, false, 3}};
  for (const auto& c : cases) {
    qint32 index = -1;
    EXPECT_EQ(list->Search(c.Key, index, false), c.Found) << c.Key.toInt();
    EXPECT_EQ(index, c.Index) << c.Key.toInt();
  }
}

TEST(Sorting, SortIDsByOrderCountPropertiesToo) {
  auto list = TV_Vorlix::Create<TVClass_SortItem>(); // three properties first
  list->Insert(TV_Vorlix::Create<TV_Vorlix>());
  list->Insert(TV_Vorlix::Create<TV_Vorlix>());
  list->SetSortIDsByOrder();
  EXPECT_EQ(static_cast<TV_Vorlix*>(list->At(3))->SortID, 4);
  EXPECT_EQ(static_cast<TV_Vorlix*>(list->At(4))->SortID, 5);
}

TEST(Comparison, IdenticalAndDifferentProperties) {
  auto a = TV_Vorlix::Create<TVClass_SortItem>();
  a->Insert(TV_Vorlix::Create<TVClass_SortItem>());
  EXPECT_TRUE(a->Compare_ClassIdenticalWith(a.get()));
  auto b = a->CreateRootClassCopy();
  EXPECT_TRUE(a->Compare_ClassIdenticalWith(b.get()));
  static_cast<TV_Vorlix*>(b->At(3))->SetPVString(1, "other");
  EXPECT_FALSE(a->Compare_ClassIdenticalWith(b.get()));
  EXPECT_FALSE(Compare_IdenticalOneWay(a.get(), nullptr));

  auto c = a->CreateRootClassCopy();
  c->SetPVReal(3, 2.5);
  QStringList different;
  EXPECT_TRUE(a->Compare_ClassPropertiesDifferent(c.get(), different));
  EXPECT_EQ(different, QStringList({"3", "3"}));
  EXPECT_FALSE(Compare_PropertiesEqual(a.get(), c.get()));
  EXPECT_TRUE(Compare_PropertiesEqual(a.get(), b.get())); // children are not looked at

  c->FreeObject(3);
  different.clear();
  EXPECT_TRUE(a->Compare_ClassPropertiesDifferent(c.get(), different));
  EXPECT_EQ(different, QStringList({"3"}));
}

TEST(Comparison, MarkPairLinksBothSubtrees) {
  auto a = TV_Vorlix::Create<TVClass_SortItem>();
  a->Insert(TV_Vorlix::Create<TVClass_SortItem>());
  auto b = a->CreateRootClassCopy();
  Compare_MarkPair(a.get(), b.get(), TClassCompareState::ccmpst_SameClass);
  auto* childA = static_cast<TV_Vorlix*>(a->At(3));
  auto* childB = static_cast<TV_Vorlix*>(b->At(3));
  EXPECT_EQ(a->Compare_CompareInfo()->FCompareResultClass, b.get());
  EXPECT_EQ(b->Compare_CompareInfo()->FCompareResultClass, a.get());
  EXPECT_EQ(a->Compare_CompareInfo()->FCompareState, TClassCompareState::ccmpst_SameClass);
  EXPECT_EQ(b->Compare_CompareInfo()->FCompareState, TClassCompareState::ccmpst_Unknown);
  EXPECT_EQ(childA->Compare_CompareInfo()->FCompareResultClass, childB);
  EXPECT_TRUE(a->Compare_HasCompareClassCompareInfo());
}
