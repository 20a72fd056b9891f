// The data types whose texts in older files are Cyrillic (code page 1251).
// The measurement description's loader keeps the list while it reads a
// folder's definitions; older records consult it only while it exists.
#pragma once

#include <memory>
#include <QString>
#include <QStringList>

// A sorted list of data-type descriptors; a descriptor added twice is kept
// once, and look-ups ignore letter case as the loader's list always did.
class TCyrillicDatTypeList {
public:
  void Add(const QString& ADesc);
  bool Contains(const QString& ADesc) const;
  qsizetype Count() const { return FItems.size(); }
  const QStringList& Strings() const { return FItems; }

private:
  QStringList FItems;
};

// The list of the definitions being read now, nil at all other times.
TCyrillicDatTypeList* CyrillicDatTypeList();
// Whether ADesc is in the list being read now; false while there is none.
bool IsCyrillicDatType(const QString& ADesc);

// Creates the list for a scope and frees it on every way out, putting back
// whatever list was in force before.
class TCyrillicDatTypeListScope {
public:
  TCyrillicDatTypeListScope();
  ~TCyrillicDatTypeListScope();
  TCyrillicDatTypeListScope(const TCyrillicDatTypeListScope&) = delete;
  TCyrillicDatTypeListScope& operator=(const TCyrillicDatTypeListScope&) = delete;

private:
  std::unique_ptr<TCyrillicDatTypeList> FList;
  TCyrillicDatTypeList* FPrevious;
};
