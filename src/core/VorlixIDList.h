// A persistent ordered list of 32-bit ids (of methods, objects, classes) that
// other persistent objects keep as a child object, e.g. the hidden methods of
// a solution. Each id is one 32-bit word property with identifier 0.
#pragma once

#include "core/TV_OBJ.h"

#include <initializer_list>
#include <QChar>
#include <QString>
#include <QStringList>

class TIntegerList;

class TVClass_IDList : public TV_Vorlix {
  VORLIX_CLASS(TVClass_IDList, TV_Vorlix)
public:
  void AddID(qint32 ID);
  void AddIDs(std::initializer_list<qint32> IDs);
  // Appends ID unless the list has it; true when it was appended.
  bool AddNotExistingID(qint32 ID);
  void AddFromList(const TIntegerList& AList, bool ADuplicatesAllowed);
  // Idx -1 appends.
  void AtInsertID(qint32 Idx, qint32 ID);
  // Frees the first item with ID; false when there is none.
  bool DeleteID(qint32 ID);
  bool HasID(qint32 ID) const { return IndexOfID(ID) >= 0; }
  qint32 IndexOfID(qint32 ID) const;
  // Raises the list's range error for an index outside the list.
  qint32 GetID(qint32 Index) const;
  // Replaces the id at AIndex; false (and nothing changed) when AIndex is not below the count.
  bool SetIDValueAt(qint32 AIndex, qint32 AValue);

  // The ids as unsigned decimals joined by Separator.
  QString GetSeparatedIDs(QChar Separator) const;
  // Replaces the ids by the trimmed, non-empty parts of IDs. Without
  // IgnoreExceptions a part that is no integer raises EConvertError, keeping
  // the ids appended before it; with it such parts are skipped.
  void SetSeparatedIDs(const QString& IDs, QChar Separator, bool IgnoreExceptions = false,
                       bool SortIDs = false);
  // Replaces the ids by the lines that are integers.
  void SetIDsFromList(const QStringList& List);
  void GetIDsToList(QStringList& List) const;
  void CopyIds(TIntegerList& ADestinationList) const;

  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};
