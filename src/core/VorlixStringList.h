// The persistent list of texts: stored, copied and compared like any other
// object, with the operations of a text list on top (name=value pairs, whole
// text, registry persistence) and the condition tests that configuration
// objects use to decide whether a setting applies to a user or workstation.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>
#include <QStringList>

// Each text is one string property with identifier 0, in list order.
class TVClass_StringList : public TV_Vorlix {
  VORLIX_CLASS(TVClass_StringList, TV_Vorlix)
public:
  // Indexes are 0-based; an index outside the list raises the item list's
  // argument-out-of-range error.
  void AddString(const QString& Value) { AtInsertString(-1, Value); }
  // Idx -1 appends.
  void AtInsertString(qint32 Idx, const QString& Value);
  QString GetString(qint32 Index) const;
  void SetString(qint32 Index, const QString& Value);

  // Searches compare exactly, or ignoring letter case when IgnoreCase.
  // Frees the first equal item only.
  void DeleteString(const QString& Value, bool IgnoreCase);
  bool HasString(const QString& Value, bool IgnoreCase) const {
    return IndexOfString(Value, IgnoreCase) >= 0;
  }
  qint32 IndexOfString(const QString& Value, bool IgnoreCase) const;
  void ReplaceString(const QString& AOldValue, const QString& ANewValue, bool IgnoreCase);

  // Name=value pairs; names compare ignoring case.
  qint32 IndexOfName(const QString& Name) const;
  QString GetValue(const QString& Name) const;
  // An empty Value removes the pair; a new name is appended.
  void SetValue(const QString& Name, const QString& Value);
  // Appends every non-empty name.
  void GetParamList(QStringList& List) const;

  // Every item followed by CR LF.
  QString GetText() const;
  // One item per line (CR LF, LF or CR) in place of the items.
  void SetText(const QString& Value);
  QString Text() const { return GetText(); }

  // Appends the texts to Items (not cleared); with IgnoreDuplicates a text
  // Items already holds, in any letter case, is skipped.
  void GetItems(QStringList& Items, bool IgnoreDuplicates) const;
  void SetItems(const QStringList& Items);
  void AddItems(const QStringList& Items);
  // With ANoDuplicate a text already in the list (exactly) is skipped.
  void AddItems(const QStringList& AItems, bool ANoDuplicate);

  // Values E0, E1, ... of a settings section (erased first); at most 100 are read.
  void REGWriteStrings(const QString& Path, const QString& Section) const;
  void REGReadStrings(const QString& Path, const QString& Section);

  // Condition items: texts beginning with a condition type (any letter case),
  // their value after the first "=". Appends the values to List (not cleared)
  // and returns its count.
  qint32 GetConditionList(const QString& ConditionType, QStringList& List) const;
  // True without condition items of the type, else when AValue equals one
  // value ignoring case.
  bool ConditionOR(const QString& ConditionType, const QString& AValue) const;
  // True without condition items of the type, else when AValue contains, for
  // every value, one of its comma-separated parts (ignoring case).
  bool ConditionContains(const QString& ConditionType, const QString& AValue) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override;
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;
  // A list view shows one entry per text.
  void ListViewUI_AddClasses(TVorlixObjectRefCollection<TV_Object>& AListViewClasses) override;

protected:
  void InitClassProperties() override;

private:
  TV_PropertyString* StringItem(qint32 AIndex) const;
  bool OwnedByObjectType() const;
};
