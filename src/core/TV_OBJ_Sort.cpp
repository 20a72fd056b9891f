// Sorting, search, enumeration and the comparison primitives of object trees.
#include "core/TV_OBJ.h"

#include "util/VorlixError.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsSortNumber(const QVariant& V) {
  switch (V.metaType().id()) {
  case QMetaType::Int:
  case QMetaType::Double:
  case QMetaType::UChar:
  case QMetaType::UShort:
  case QMetaType::UInt: return true;
  default: return false;
  }
}

// NaN before every number; equal within max(min(|a|,|b|) * 1e-12, 1e-12).
qint32 CompareNumbers(double A, double B) {
  const bool nanA = std::isnan(A), nanB = std::isnan(B);
  if (nanA || nanB) return nanA && nanB ? 0 : (nanA ? -1 : 1);
  const double tolerance = std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-12, 1e-12);
  if (std::fabs(A - B) <= tolerance) return 0;
  return A < B ? -1 : 1;
}

[[noreturn]] void RaiseSortVarType() {
  throw Exception(QStringLiteral("TV_OBJ: Variant Sort VarType undefined"));
}

// A property has no sort value: a list that holds one (such as a damaged
// collection from a stored file) is neither sorted nor searched.
TV_Vorlix* SortItem(TV_Object* AItem) {
  TV_Vorlix* item = AsVorlix(AItem);
  if (!item) RaiseSortVarType();
  return item;
}

} // namespace

qint32 CompareSortValues(const QVariant& A, const QVariant& B, bool AIgnoreCase) {
  if (IsSortNumber(A)) return CompareNumbers(VarToDouble(A), VarToDouble(B));
  if (VarIsText(A)) {
    const int c = QString::compare(VarToText(A), VarToText(B),
                                   AIgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  RaiseSortVarType();
}

void TV_VorlixSortBase::VorlixSort() {
  // Sort values are read once; a value that cannot be sorted raises here,
  // before the caller has touched its list.
  std::vector<std::pair<QVariant, TV_Vorlix*>> keyed;
  keyed.reserve(FItems.size());
  for (TV_Vorlix* item : FItems) keyed.emplace_back(SortValueOf(item), item);
  std::stable_sort(keyed.begin(), keyed.end(), [this](const auto& X, const auto& Y) {
    const qint32 c = CompareSortValues(X.first, Y.first, IgnoreCase);
    if (c != 0) return c < 0;
    return X.second->SortID < Y.second->SortID;
  });
  for (size_t i = 0; i < keyed.size(); ++i) FItems[i] = keyed[i].second;
}

QVariant TV_Vorlix::GetSortValue() const { return QVariant::fromValue<qint32>(SortID); }

void TV_Vorlix::ReorderSorted(const std::vector<TV_Vorlix*>& ASorted, bool AUp) {
  std::vector<std::unique_ptr<TV_Object>> items = DeleteAll();
  for (auto& item : items) (void)item.release(); // ownership passes back below, in order
  for (size_t p = 0; p < ASorted.size(); ++p) ASorted[p]->SortID = static_cast<qint32>(p) + 1;
  if (AUp) {
    for (TV_Vorlix* item : ASorted) FItems.emplace_back(item);
  } else {
    for (auto it = ASorted.rbegin(); it != ASorted.rend(); ++it) FItems.emplace_back(*it);
  }
}

namespace {
template <class TSorter>
void SortChildren(TV_Vorlix& AOwner, TSorter& ASorter) {
  for (TV_Object* item : AOwner) ASorter.FItems.push_back(SortItem(item));
  ASorter.VorlixSort();
}
} // namespace

void TV_Vorlix::SortUp(bool AIgnoreCase) {
  if (FItems.empty()) return;
  TV_VorlixSort sorter(AIgnoreCase);
  SortChildren(*this, sorter);
  ReorderSorted(sorter.FItems, true);
}

void TV_Vorlix::SortDown(bool AIgnoreCase) {
  if (FItems.empty()) return;
  TV_VorlixSort sorter(AIgnoreCase);
  SortChildren(*this, sorter);
  ReorderSorted(sorter.FItems, false);
}

void TV_Vorlix::SortUpByValue(quint8 APropertyID, bool AIgnoreCase) {
  if (FItems.empty()) return;
  TV_VorlixSortByValue sorter(AIgnoreCase, APropertyID);
  SortChildren(*this, sorter);
  ReorderSorted(sorter.FItems, true);
}

void TV_Vorlix::SortDownByValue(quint8 APropertyID, bool AIgnoreCase) {
  if (FItems.empty()) return;
  TV_VorlixSortByValue sorter(AIgnoreCase, APropertyID);
  SortChildren(*this, sorter);
  ReorderSorted(sorter.FItems, false);
}

bool TV_Vorlix::Search(const QVariant& AKey, qint32& AIndex, bool AIgnoreCase) const {
  qint32 lo = 0, hi = Count() - 1;
  bool found = false;
  while (lo <= hi) {
    const qint32 mid = (lo + hi) / 2;
    const TV_Vorlix* item = SortItem(FItems[static_cast<size_t>(mid)].get());
    const qint32 c = CompareSortValues(item->GetSortValue(), AKey, AIgnoreCase);
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      if (c == 0) {
        lo = mid;
        found = true;
      }
    }
  }
  AIndex = lo;
  return found;
}

void TV_Vorlix::SetSortIDsByOrder() {
  for (size_t i = 0; i < FItems.size(); ++i) {
    if (FItems[i]->Is<TV_Vorlix>())
      static_cast<TV_Vorlix*>(FItems[i].get())->SortID = static_cast<qint32>(i) + 1;
  }
}

// ---------------------------------------------------------------------------
// Comparison primitives

bool Compare_IdenticalOneWay(const TV_Vorlix* X, const TV_Vorlix* Y) {
  if (!Y) return false;
  X->BeforeCompare();
  Y->BeforeCompare();
  bool identical = X->Count() == Y->Count();
  bool childrenDiffer = false;
  // A difference in a property or a child's class stops the walk; a
  // difference below a child only makes the result false.
  for (qint32 i = 0; identical && i < X->Count(); ++i) {
    const TV_Object* x = X->At(i);
    const TV_Object* y = Y->At(i);
    if (x->Is<TV_Property>()) {
      if (!y->Is<TV_Property>() ||
          !VarSameValue(static_cast<const TV_Property*>(x)->VariantValue(),
                        static_cast<const TV_Property*>(y)->VariantValue())) {
        identical = false;
        break;
      }
    } else if (x->Is<TV_Vorlix>()) {
      if (!y->Is<TV_Vorlix>() || &x->ClassType() != &y->ClassType()) {
        identical = false;
        break;
      }
      if (!Compare_IdenticalOneWay(static_cast<const TV_Vorlix*>(x),
                                   static_cast<const TV_Vorlix*>(y)))
        childrenDiffer = true;
    }
  }
  identical = identical && !childrenDiffer;
  X->AfterCompare();
  Y->AfterCompare();
  return identical;
}

bool TV_Vorlix::Compare_ClassIdenticalWith(const TV_Vorlix* ACheckClass) const {
  return Compare_IdenticalOneWay(this, ACheckClass) && Compare_IdenticalOneWay(ACheckClass, this);
}

namespace {
// True when every property of X has an equal counterpart of the same class in Y.
bool PropertiesFoundIn(const TV_Vorlix* X, const TV_Vorlix* Y, QStringList* ADifferent) {
  bool equal = true;
  for (const TV_Object* item : *X) {
    if (!item->Is<TV_Property>()) continue;
    const TV_Object* other = Y->GetObject(item->Ident());
    const bool same = other && &other->ClassType() == &item->ClassType() &&
                      VarSameValue(static_cast<const TV_Property*>(item)->VariantValue(),
                                   static_cast<const TV_Property*>(other)->VariantValue());
    if (same) continue;
    equal = false;
    if (!ADifferent) return false;
    ADifferent->append(QString::number(item->Ident()));
  }
  return equal;
}
} // namespace

bool Compare_PropertiesEqual(const TV_Vorlix* X, const TV_Vorlix* Y) {
  return PropertiesFoundIn(X, Y, nullptr) && PropertiesFoundIn(Y, X, nullptr);
}

bool TV_Vorlix::Compare_ClassPropertiesDifferent(const TV_Vorlix* ACheckClass,
                                                 QStringList& AProperties) const {
  PropertiesFoundIn(this, ACheckClass, &AProperties);
  PropertiesFoundIn(ACheckClass, this, &AProperties);
  return !AProperties.isEmpty();
}

void Compare_MarkPair(TV_Vorlix* X, TV_Vorlix* Y, TClassCompareState AState) {
  TV_VorlixCompare& x = X->Compare_NeedCompareInfo();
  x.FCompareState = AState;
  x.FCompareResultClass = Y;
  Y->Compare_NeedCompareInfo().FCompareResultClass = X;
  const qint32 n = std::min(X->Count(), Y->Count());
  for (qint32 i = 0; i < n; ++i) {
    TV_Object* xi = X->At(i);
    TV_Object* yi = Y->At(i);
    if (xi->Is<TV_Vorlix>() && yi->Is<TV_Vorlix>())
      Compare_MarkPair(static_cast<TV_Vorlix*>(xi), static_cast<TV_Vorlix*>(yi), AState);
  }
}
