// Shared small routines: descriptor and file-type tests, no-value markers,
// project history entries, page numbers, the integer id list and friends.
#pragma once

#include <QList>
#include <QString>

// A list of 32-bit integers, used where ids or positions are passed in bulk.
class TIntegerList : public QList<qint32> {
public:
  using QList<qint32>::QList;
  bool HasID(qint32 AID) const { return contains(AID); }
};
