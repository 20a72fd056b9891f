// The program's own list classes, used everywhere in place of bare lists: owning
// object lists (untyped, typed and sorted), a non-owning typed list of references,
// a list of integers that finds free id values, a list of reals with median and
// percentile, and a two-way map between two sets of integer ids.
//
// Ownership: an owning list holds its items as std::unique_ptr. AtDelete, DeleteItem
// and DeleteAll take items out and hand them back to the caller; AtFree, FreeItem,
// FreeAll and Truncate take them out and free them; destroying the list frees what
// it still holds, first to last.
#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

// The plain object root of the run-time layer: what an untyped collection holds.
class TObject {
public:
  virtual ~TObject() = default;
};

namespace VorlixCollectionsDetail {

// Raise EArgumentOutOfRangeException; kept out of line so the templates need not
// pull in the error header.
[[noreturn]] void RaiseIndexError(qint32 AIndex, qint32 ACount);
[[noreturn]] void RaiseNoComparer();

inline void CheckIndex(qint32 AIndex, std::size_t ACount) {
  if (AIndex < 0 || static_cast<std::size_t>(AIndex) >= ACount)
    RaiseIndexError(AIndex, static_cast<qint32>(ACount));
}

template <typename T> T* RawOf(const std::unique_ptr<T>& AItem) {
  return AItem.get();
}
template <typename T> T* RawOf(T* AItem) {
  return AItem;
}

template <typename V> qint32 IndexOfSlot(const V& AItems, const void* AItem) {
  for (std::size_t i = 0; i < AItems.size(); ++i)
    if (RawOf(AItems[i]) == AItem) return static_cast<qint32>(i);
  return -1;
}

template <typename V> void ExchangeSlots(V& AItems, qint32 AIndex1, qint32 AIndex2) {
  CheckIndex(AIndex1, AItems.size());
  CheckIndex(AIndex2, AItems.size());
  std::swap(AItems[AIndex1], AItems[AIndex2]);
}

// Takes the item out of ACurIndex and puts it back at ANewIndex, shifting those between.
template <typename V> void MoveSlot(V& AItems, qint32 ACurIndex, qint32 ANewIndex) {
  CheckIndex(ACurIndex, AItems.size());
  CheckIndex(ANewIndex, AItems.size());
  const auto first = AItems.begin();
  if (ACurIndex < ANewIndex)
    std::rotate(first + ACurIndex, first + ACurIndex + 1, first + ANewIndex + 1);
  else if (ANewIndex < ACurIndex)
    std::rotate(first + ANewIndex, first + ACurIndex, first + ACurIndex + 1);
}

// Stable sort that leaves the list as it was when the comparer throws: the order is
// worked out on positions first and applied only when complete.
template <typename V, typename C> void StableSortSlots(V& AItems, const C& AComparer) {
  std::vector<std::size_t> order(AItems.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t A, std::size_t B) {
    return AComparer(RawOf(AItems[A]), RawOf(AItems[B])) < 0;
  });
  V sorted;
  sorted.reserve(AItems.size());
  for (std::size_t i : order)
    sorted.push_back(std::move(AItems[i]));
  AItems = std::move(sorted);
}

// Walks a list of unique_ptr<T> yielding the raw T*.
template <typename T> class TOwnedItemIterator {
public:
  using Base = typename std::vector<std::unique_ptr<T>>::const_iterator;
  using iterator_category = std::input_iterator_tag;
  using value_type = T*;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = T*;

  TOwnedItemIterator() = default;
  explicit TOwnedItemIterator(Base AIt) : FIt(AIt) {}
  T* operator*() const { return FIt->get(); }
  TOwnedItemIterator& operator++() {
    ++FIt;
    return *this;
  }
  TOwnedItemIterator operator++(int) {
    TOwnedItemIterator old = *this;
    ++FIt;
    return old;
  }
  bool operator==(const TOwnedItemIterator& AOther) const = default;

private:
  Base FIt{};
};

} // namespace VorlixCollectionsDetail

// Owning list of T. Indexes are 0-based; an index outside the list raises
// EArgumentOutOfRangeException and changes nothing. Items passed to an insert that
// fails are freed with the unique_ptr that carried them.
template <typename T> class TVorlixObjectCollectionBase {
public:
  // Order of two items: negative, 0 or positive.
  using TComparer = std::function<int(const T*, const T*)>;
  using const_iterator = VorlixCollectionsDetail::TOwnedItemIterator<T>;

  TVorlixObjectCollectionBase() = default;
  explicit TVorlixObjectCollectionBase(TComparer AComparer) : FComparer(std::move(AComparer)) {}
  virtual ~TVorlixObjectCollectionBase() { FreeAll(); }

  TVorlixObjectCollectionBase(const TVorlixObjectCollectionBase&) = delete;
  TVorlixObjectCollectionBase& operator=(const TVorlixObjectCollectionBase&) = delete;
  TVorlixObjectCollectionBase(TVorlixObjectCollectionBase&&) noexcept = default;
  TVorlixObjectCollectionBase& operator=(TVorlixObjectCollectionBase&& AOther) noexcept {
    if (this != &AOther) {
      FreeAll();
      FItems = std::move(AOther.FItems);
      AOther.FItems.clear();
      FComparer = std::move(AOther.FComparer);
    }
    return *this;
  }

  qint32 Count() const { return static_cast<qint32>(FItems.size()); }
  T* At(qint32 AIndex) const {
    VorlixCollectionsDetail::CheckIndex(AIndex, FItems.size());
    return FItems[AIndex].get();
  }
  // Position of the item, -1 when the list does not hold it.
  qint32 IndexOf(const T* AItem) const {
    return VorlixCollectionsDetail::IndexOfSlot(FItems, AItem);
  }
  const TComparer& Comparer() const { return FComparer; }

  // Appends; a sorted collection puts the item in its place instead.
  virtual T* Insert(std::unique_ptr<T> AItem) { return Place(Count(), std::move(AItem)); }
  T* Add(std::unique_ptr<T> AItem) { return Insert(std::move(AItem)); }
  // Inserts before AIndex; AIndex = Count appends.
  T* AtInsert(qint32 AIndex, std::unique_ptr<T> AItem) {
    if (AIndex != Count()) VorlixCollectionsDetail::CheckIndex(AIndex, FItems.size());
    return Place(AIndex, std::move(AItem));
  }

  // Take items out without freeing them; the caller becomes their owner.
  [[nodiscard]] std::unique_ptr<T> AtDelete(qint32 AIndex) {
    VorlixCollectionsDetail::CheckIndex(AIndex, FItems.size());
    std::unique_ptr<T> item = std::move(FItems[AIndex]);
    FItems.erase(FItems.begin() + AIndex);
    return item;
  }
  // Null when the list does not hold AItem.
  [[nodiscard]] std::unique_ptr<T> DeleteItem(const T* AItem) {
    const qint32 index = IndexOf(AItem);
    return index < 0 ? nullptr : AtDelete(index);
  }
  [[nodiscard]] std::vector<std::unique_ptr<T>> DeleteAll() { return std::exchange(FItems, {}); }

  // The slot is removed before the item is freed, so an item's destructor sees a
  // consistent list.
  void AtFree(qint32 AIndex) { (void)AtDelete(AIndex); }
  void FreeItem(const T* AItem) {
    const qint32 index = IndexOf(AItem);
    if (index >= 0) AtFree(index);
  }
  // Frees first to last; the list is already empty while the items are freed.
  void FreeAll() {
    std::vector<std::unique_ptr<T>> items = std::exchange(FItems, {});
    for (std::unique_ptr<T>& item : items)
      item.reset();
  }
  // Frees from the end until at most ANewCount items are left; a negative count
  // empties the list rather than running past its front.
  void Truncate(qint32 ANewCount) {
    while (Count() > std::max(ANewCount, 0))
      AtFree(Count() - 1);
  }

  void Exchange(qint32 AIndex1, qint32 AIndex2) {
    VorlixCollectionsDetail::ExchangeSlots(FItems, AIndex1, AIndex2);
  }
  void Move(qint32 ACurIndex, qint32 ANewIndex) {
    VorlixCollectionsDetail::MoveSlot(FItems, ACurIndex, ANewIndex);
  }
  // Stable; by the comparer given at construction, which must exist.
  void Sort() {
    if (!FComparer) VorlixCollectionsDetail::RaiseNoComparer();
    Sort(FComparer);
  }
  void Sort(const TComparer& AComparer) {
    VorlixCollectionsDetail::StableSortSlots(FItems, AComparer);
  }

  const_iterator begin() const { return const_iterator(FItems.cbegin()); }
  const_iterator end() const { return const_iterator(FItems.cend()); }

private:
  T* Place(qint32 AIndex, std::unique_ptr<T> AItem) {
    // A unique_ptr made from a pointer this list already holds would be a second
    // owner; that is a programming error, caught here in debug builds.
    Q_ASSERT_X(!AItem || IndexOf(AItem.get()) < 0, "TVorlixObjectCollectionBase",
               "item is already held by this collection");
    T* item = AItem.get();
    FItems.insert(FItems.begin() + AIndex, std::move(AItem));
    return item;
  }

  std::vector<std::unique_ptr<T>> FItems;
  TComparer FComparer;
};

// Owning list kept in the comparer's order. Equal items keep their order of insertion.
template <typename T> class TVorlixObjectSortedCollection : public TVorlixObjectCollectionBase<T> {
public:
  using TComparer = typename TVorlixObjectCollectionBase<T>::TComparer;

  explicit TVorlixObjectSortedCollection(TComparer AComparer)
      : TVorlixObjectCollectionBase<T>(std::move(AComparer)) {
    if (!this->Comparer()) VorlixCollectionsDetail::RaiseNoComparer();
  }

  T* Insert(std::unique_ptr<T> AItem) override {
    const qint32 index = FindInsertIndex(AItem.get());
    return this->AtInsert(index, std::move(AItem));
  }

  // Binary search for the position behind every item that compares equal to AItem.
  virtual qint32 FindInsertIndex(const T* AItem) const {
    qint32 lo = 0;
    qint32 hi = this->Count() - 1;
    while (hi >= lo) {
      const qint32 mid = lo + (hi - lo) / 2;
      if (this->Comparer()(this->At(mid), AItem) > 0)
        hi = mid - 1;
      else
        lo = mid + 1;
    }
    return lo;
  }
};

// The untyped owning list of objects.
class TVorlixObjectCollection : public TVorlixObjectCollectionBase<TObject> {
public:
  using TVorlixObjectCollectionBase<TObject>::TVorlixObjectCollectionBase;
};

// Typed list of references to objects owned elsewhere (temporary sort lists, lists
// of found items). It never frees anything.
template <typename T> class TVorlixObjectRefCollection {
public:
  using TComparer = std::function<int(const T*, const T*)>;
  using const_iterator = typename std::vector<T*>::const_iterator;

  TVorlixObjectRefCollection() = default;
  explicit TVorlixObjectRefCollection(TComparer AComparer) : FComparer(std::move(AComparer)) {}
  virtual ~TVorlixObjectRefCollection() = default;
  TVorlixObjectRefCollection(const TVorlixObjectRefCollection&) = default;
  TVorlixObjectRefCollection& operator=(const TVorlixObjectRefCollection&) = default;

  qint32 Count() const { return static_cast<qint32>(FItems.size()); }
  T* At(qint32 AIndex) const {
    VorlixCollectionsDetail::CheckIndex(AIndex, FItems.size());
    return FItems[AIndex];
  }
  qint32 IndexOf(const T* AItem) const {
    return VorlixCollectionsDetail::IndexOfSlot(FItems, AItem);
  }
  const TComparer& Comparer() const { return FComparer; }

  virtual void Insert(T* AItem) { FItems.push_back(AItem); }
  void Add(T* AItem) { Insert(AItem); }
  void AtInsert(qint32 AIndex, T* AItem) {
    if (AIndex != Count()) VorlixCollectionsDetail::CheckIndex(AIndex, FItems.size());
    FItems.insert(FItems.begin() + AIndex, AItem);
  }
  T* AtDelete(qint32 AIndex) {
    T* item = At(AIndex);
    FItems.erase(FItems.begin() + AIndex);
    return item;
  }
  void DeleteItem(const T* AItem) {
    const qint32 index = IndexOf(AItem);
    if (index >= 0) FItems.erase(FItems.begin() + index);
  }
  void DeleteAll() { FItems.clear(); }

  void Exchange(qint32 AIndex1, qint32 AIndex2) {
    VorlixCollectionsDetail::ExchangeSlots(FItems, AIndex1, AIndex2);
  }
  void Move(qint32 ACurIndex, qint32 ANewIndex) {
    VorlixCollectionsDetail::MoveSlot(FItems, ACurIndex, ANewIndex);
  }
  void Sort() {
    if (!FComparer) VorlixCollectionsDetail::RaiseNoComparer();
    Sort(FComparer);
  }
  void Sort(const TComparer& AComparer) {
    VorlixCollectionsDetail::StableSortSlots(FItems, AComparer);
  }

  const_iterator begin() const { return FItems.cbegin(); }
  const_iterator end() const { return FItems.cend(); }

private:
  std::vector<T*> FItems;
  TComparer FComparer;
};

// List of 32-bit integers that can refuse duplicates and find free id values.
class TVorlixIntegerCollection {
public:
  TVorlixIntegerCollection() = default;
  explicit TVorlixIntegerCollection(bool ADuplicates) : FDuplicates(ADuplicates) {}

  bool Duplicates() const { return FDuplicates; }
  qint32 Count() const { return static_cast<qint32>(FItems.size()); }
  qint32 Items(qint32 AIndex) const;
  qint32 IndexOf(qint32 AValue) const;
  bool Contains(qint32 AValue) const { return IndexOf(AValue) >= 0; }

  // False, and nothing added, when duplicates are off and AValue is present.
  bool Add(qint32 AValue);
  void Delete(qint32 AIndex);
  void Clear() { FItems.clear(); }
  void Sort();

  // Both sort the list first. First: the lowest value above 0 not in the list.
  // Next: the largest value + 1. Either gives 1 for an empty list.
  qint32 GetFirstFreeValue();
  qint32 GetNextFreeValue();
  // The values in list order, separated by ADelimiter.
  QString GetAsString(QChar ADelimiter) const;

  std::vector<qint32>::const_iterator begin() const { return FItems.cbegin(); }
  std::vector<qint32>::const_iterator end() const { return FItems.cend(); }

private:
  std::vector<qint32> FItems;
  bool FDuplicates = true;
};

// List of reals with median and percentile. NaN is never added, so the list always sorts.
class TVorlixRealCollection {
public:
  TVorlixRealCollection() = default;
  explicit TVorlixRealCollection(bool ADuplicates) : FDuplicates(ADuplicates) {}

  bool Duplicates() const { return FDuplicates; }
  qint32 Count() const { return static_cast<qint32>(FItems.size()); }
  double Items(qint32 AIndex) const;
  qint32 IndexOf(double AValue) const;

  // False for NaN, and for a value exactly equal to one present when duplicates are off.
  bool Add(double AValue);
  void Delete(qint32 AIndex);
  void Clear() { FItems.clear(); }
  void Sort();

  // Both sort the list (Median not for a single value); 0 for an empty list.
  double Median();
  // 0 outside 0..100; a whole rank r gives the mean of the r-th and (r+1)-th values,
  // which is 0 when there is no (r+1)-th.
  double Percentile(double APercent);

  std::vector<double>::const_iterator begin() const { return FItems.cbegin(); }
  std::vector<double>::const_iterator end() const { return FItems.cend(); }

private:
  std::vector<double> FItems;
  bool FDuplicates = true;
};

// Two-way map between two sets of integer ids.
class TVorlixID1VsID2 {
public:
  // Records AID1 -> AID2 and AID2 -> AID1; a key present in either direction raises
  // EListError and records nothing.
  void Insert(qint32 AID1, qint32 AID2);
  // -1 for an id never inserted.
  qint32 GetID2(qint32 AID1) const { return ID1ID2.value(AID1, -1); }
  qint32 GetID1(qint32 AID2) const { return ID2ID1.value(AID2, -1); }

private:
  QHash<qint32, qint32> ID1ID2;
  QHash<qint32, qint32> ID2ID1;
};
