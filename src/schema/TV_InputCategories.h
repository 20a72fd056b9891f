// Two small lists of the schema: the input categories by which one object type
// offers several ways of entering its data, and the names of the data
// sequences that a data-sequence type contains.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>
#include <QStringList>

class TVClass_ObjectTypeInputCategory : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ObjectTypeInputCategory, TV_Vorlix)
public:
  QString CategoryCode() const { return GetPVString(1); }
  void SetCategoryCode(const QString& AValue) { SetPVString(1, AValue); }
  QString CategoryName() const { return GetPVString(2); }
  void SetCategoryName(const QString& AValue) { SetPVString(2, AValue); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 334; }
  bool CollectionCompareItemID(QString& AID) const override;
};

class TVClass_ObjectTypeInputCategories : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ObjectTypeInputCategories, TV_Vorlix)
public:
  TVClass_ObjectTypeInputCategory* Category(qint32 AIndex) const {
    return static_cast<TVClass_ObjectTypeInputCategory*>(CollectionItemClass(AIndex));
  }
  // All codes in order, joined with ",".
  QString InputCategoriesCodes() const;
  // "Name [Code]" per category, with the category attached.
  void GetCategoriesNames(TVorlixStringObjects& AList) const;
  // The same after a first "(not selected)" line.
  void GetCategoriesNamesDefault(TVorlixStringObjects& AList) const;
  // Letter case counts.
  bool HasCategoryCode(const QString& ACode) const;
  // The name of the category with exactly this code; empty when none has it.
  QString CategoryNameOfCode(const QString& ACode) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 310; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_DataSequenceNameObj : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DataSequenceNameObj, TV_Vorlix)
public:
  // The simple name, without the kind prefix of the data-sequence types.
  QString SNDName() const { return GetPVString(1); }
  void SetSNDName(const QString& AValue) { SetPVString(1, AValue); }
  QString DisplayName() const { return GetPVString(2); }
  void SetDisplayName(const QString& AValue) { SetPVString(2, AValue); }
  QString ParDesc() const { return GetPVString(3); }
  void SetParDesc(const QString& AValue) { SetPVString(3, AValue); }
  QString ZIDI_ID() const { return GetPVString(4); }
  void SetZIDI_ID(const QString& AValue) { SetPVString(4, AValue); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 21; }
};

class TVClass_DataSequenceNameObjs : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DataSequenceNameObjs, TV_Vorlix)
public:
  TVClass_DataSequenceNameObj* NameObj(qint32 AIndex) const {
    return static_cast<TVClass_DataSequenceNameObj*>(CollectionItemClass(AIndex));
  }
  // Lower-cased with the user's locale.
  void List_AddSNDNAMES(QStringList& AList) const;
  void List_AddZIDI_IDS(QStringList& AList) const;
  void List_AddDisplayNames(TVorlixStringObjects& AList) const;
  QString GetDisplayName(const QString& ASimpleSNDName) const;
  QString GetParDesc(const QString& ASimpleSNDNAME) const;
  TVClass_DataSequenceNameObj* FindSNDName(const QString& ASimpleSNDName) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 9; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;

protected:
  void InitClassProperties() override;
};

// The frame options of the data-sequence lists: editable only in system-edit mode.
void DataSequenceListFrameOptions(TCollectionOptions& ACollectionOptions);
