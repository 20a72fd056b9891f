// The sorted code list of a dictionary with its run-time indexes: by default
// long text, by code ignoring case, the languages in use and the codes that
// end with a digit.
#pragma once

#include "core/TV_OBJ.h"
#include "schema/dictionaries/TV_DictionaryCode.h"
#include "util/Ext_Str_Text.h"

#include <QList>
#include <QString>
#include <vector>

// The one order of code strings: UTF-16 code units, upper case before lower
// case. Sorting and every bisection over codes use it, so they agree.
qint32 CompareDictionaryCodes(const QString& A, const QString& B);

// One entry of the default-long-text index.
struct TDictionaryCodesLongItem {
  QString DefaultLong;
  // Position of the code in the code list.
  qint32 CodeItemIndex = 0;
};

// Ordinal, case-sensitive order of default long texts.
int TDictionaryCodesLongComparer(const TDictionaryCodesLongItem* A,
                                 const TDictionaryCodesLongItem* B);

class TDictionaryCodesLongReferences
    : public TVorlixObjectSortedCollection<TDictionaryCodesLongItem> {
public:
  TDictionaryCodesLongReferences()
      : TVorlixObjectSortedCollection<TDictionaryCodesLongItem>(&TDictionaryCodesLongComparer) {}
  // The position of the first entry with that text, else where it would be
  // inserted; AFound tells which.
  qint32 SearchText(const QString& AText, bool& AFound) const;
};

class TVClass_DictionaryCodes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryCodes, TV_Vorlix)
public:
  TVClass_DictionaryCode* CodeAt(qint32 AIndex) const;

  const TDictionaryCodesLongReferences& LongReferences() const { return FLongReferences; }
  // The distinct languages of all code texts, in the order first met.
  const QList<quint16>& Languages() const { return FLanguages; }
  QList<quint16>& Languages() { return FLanguages; }
  const TSortedStringList& ExtIntCodes() const { return FExtIntCodes; }

  // Sorts the codes, then rebuilds the long-text index, the case index and
  // the language list.
  void PrepareRuntimes();
  void SortCodes();
  void PrepareLongReferences();
  void PrepareCaseIndex();
  void PrepareExtIntCodes();
  void PrepareLanguageList();

  // Bisection over the code order. Ignoring case, an exact match wins, else
  // the first code in code order that differs only in letter case: that
  // search runs over an index kept in case-insensitive order, so no code is
  // missed because its case-insensitive place differs from its stored place.
  TVClass_DictionaryCode* SEARCH_SearchCode(const QString& ACode, bool AIgnoreCase) const;
  // The position where ACode stands or would be inserted in the code order.
  qint32 SEARCH_CodePosition(const QString& ACode, bool& AFound) const;
  qint32 SEARCH_CodeIndexByDefaultLong(const QString& AText) const;
  TVClass_DictionaryCode* SEARCH_CodeByDefaultLong(const QString& AText) const;
  TVClass_DictionaryCode* SEARCH_CodeByInputLong(const QString& AText) const;
  TVClass_DictionaryCode* SEARCH_SearchCodeByDefaultNormText(const QString& AText) const;

  // Appends without sorting or indexing: run PrepareRuntimes before searching.
  TVClass_DictionaryCode* CODE_Add(const QString& ACode, const QString& ALong,
                                   const QString& ANorm);
  void CODE_DeleteCode(const QString& ACode);
  qint32 GetNearestIndex(const QString& AKey, bool ASearchLong) const;
  void RemoveCodeCategories();
  bool HasSyntaxOptionMeasurementPoint() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 132; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
  void AfterInitClass() override;

private:
  TDictionaryCodesLongReferences FLongReferences;
  QList<quint16> FLanguages;
  TSortedStringList FExtIntCodes;
  // Code positions in case-insensitive order, ties in code order.
  std::vector<qint32> FCaseIndex;
};
