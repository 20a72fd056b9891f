#include "core/VorlixCollections.h"

#include "util/VorlixError.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace VorlixCollectionsDetail {

void RaiseIndexError(qint32 AIndex, qint32 ACount) {
  throw EArgumentOutOfRangeException(
      QStringLiteral("Argument out of range: index %1, count %2").arg(AIndex).arg(ACount));
}

void RaiseNoComparer() {
  throw Exception(QStringLiteral("Collection has no comparer to sort by"));
}

} // namespace VorlixCollectionsDetail

using VorlixCollectionsDetail::CheckIndex;

// TVorlixIntegerCollection

qint32 TVorlixIntegerCollection::Items(qint32 AIndex) const {
  CheckIndex(AIndex, FItems.size());
  return FItems[AIndex];
}

qint32 TVorlixIntegerCollection::IndexOf(qint32 AValue) const {
  const auto it = std::find(FItems.begin(), FItems.end(), AValue);
  return it == FItems.end() ? -1 : static_cast<qint32>(it - FItems.begin());
}

bool TVorlixIntegerCollection::Add(qint32 AValue) {
  if (!FDuplicates && Contains(AValue)) return false;
  FItems.push_back(AValue);
  return true;
}

void TVorlixIntegerCollection::Delete(qint32 AIndex) {
  CheckIndex(AIndex, FItems.size());
  FItems.erase(FItems.begin() + AIndex);
}

void TVorlixIntegerCollection::Sort() {
  std::sort(FItems.begin(), FItems.end());
}

qint32 TVorlixIntegerCollection::GetFirstFreeValue() {
  Sort();
  // Values below 1 are no ids and leave the running value at 0, so the result is
  // always the first gap above 0.
  qint64 last = 0;
  for (qint32 value : FItems) {
    if (last + 1 < value) return static_cast<qint32>(last + 1);
    last = std::max<qint64>(last, value);
  }
  if (last == std::numeric_limits<qint32>::max())
    throw Exception(QStringLiteral("No free value above %1").arg(last));
  return static_cast<qint32>(last + 1);
}

qint32 TVorlixIntegerCollection::GetNextFreeValue() {
  Sort();
  if (FItems.empty()) return 1;
  if (FItems.back() == std::numeric_limits<qint32>::max())
    throw Exception(QStringLiteral("No free value above %1").arg(FItems.back()));
  return FItems.back() + 1;
}

QString TVorlixIntegerCollection::GetAsString(QChar ADelimiter) const {
  QStringList texts;
  texts.reserve(Count());
  for (qint32 value : FItems)
    texts.append(QString::number(value));
  return texts.join(ADelimiter);
}

// TVorlixRealCollection

double TVorlixRealCollection::Items(qint32 AIndex) const {
  CheckIndex(AIndex, FItems.size());
  return FItems[AIndex];
}

qint32 TVorlixRealCollection::IndexOf(double AValue) const {
  const auto it = std::find(FItems.begin(), FItems.end(), AValue);
  return it == FItems.end() ? -1 : static_cast<qint32>(it - FItems.begin());
}

bool TVorlixRealCollection::Add(double AValue) {
  if (std::isnan(AValue)) return false;
  if (!FDuplicates && IndexOf(AValue) >= 0) return false;
  FItems.push_back(AValue);
  return true;
}

void TVorlixRealCollection::Delete(qint32 AIndex) {
  CheckIndex(AIndex, FItems.size());
  FItems.erase(FItems.begin() + AIndex);
}

void TVorlixRealCollection::Sort() {
  std::sort(FItems.begin(), FItems.end());
}

double TVorlixRealCollection::Median() {
  const std::size_t n = FItems.size();
  if (n == 0) return 0.0;
  if (n == 1) return FItems.front();
  Sort();
  if (n % 2 == 0) return std::midpoint(FItems[n / 2 - 1], FItems[n / 2]);
  return FItems[n / 2];
}

double TVorlixRealCollection::Percentile(double APercent) {
  // Written so that a NaN percent also gives 0.
  if (!(APercent >= 0.0 && APercent <= 100.0) || FItems.empty()) return 0.0;
  Sort();
  const double count = static_cast<double>(FItems.size());
  const double rank = count * APercent / 100.0;
  if (rank != std::trunc(rank)) {
    const double index = std::nearbyint(rank) - 1.0;
    if (index >= 0.0 && index < count) return FItems[static_cast<std::size_t>(index)];
    return 0.0;
  }
  const double index = rank - 1.0;
  if (index >= 0.0 && index < count - 1.0) {
    const auto i = static_cast<std::size_t>(index);
    return std::midpoint(FItems[i], FItems[i + 1]);
  }
  return 0.0;
}

// TVorlixID1VsID2

void TVorlixID1VsID2::Insert(qint32 AID1, qint32 AID2) {
  // Both directions are checked before either is written, so a refused pair leaves
  // the map as it was.
  if (ID1ID2.contains(AID1))
    throw EListError(QStringLiteral("Duplicates not allowed: id1 %1").arg(AID1));
  if (ID2ID1.contains(AID2))
    throw EListError(QStringLiteral("Duplicates not allowed: id2 %1").arg(AID2));
  ID1ID2.insert(AID1, AID2);
  ID2ID1.insert(AID2, AID1);
}
