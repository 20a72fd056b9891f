// Older comparison lists of measurement values ("Vorlix20-CompListObj") and
// the older folder tree of the document archive ("Vorlix-ADCSTRUC"). Read
// only; the measurement description and the document structure convert them.
#pragma once

#include "core/older/TSObject.h"

#include <QStringList>

class TLTO_TblFldEntry;

// --- Comparison lists

// One value of a comparison list.
class TBWO_CompListEntry : public TSObject {
  SOBJECT_CLASS(TBWO_CompListEntry)
public:
  TBWO_CompListEntry();
  ~TBWO_CompListEntry() override;
  void Load(TSReader& S) override;

  std::unique_ptr<TLTO_TblFldEntry> Field; // the measured field
  double Value = 0;
  QStringList Faktoren; // factors
  qint32 Options = 0;
  QString Formula;
};

// One comparison list.
class TBWO_CompList : public TSObject {
  SOBJECT_CLASS(TBWO_CompList)
public:
  void Load(TSReader& S) override;

  QString ListName;
  QString Short;                        // short name
  QString Stand;                        // as-of text (date or edition)
  std::unique_ptr<TColl> CompListEntry; // of TBWO_CompListEntry
  QStringList Formeln;                  // formulas
  qint32 Options = 0;
};

// A group of comparison lists.
class TBWO_CompListGroup : public TSObject {
  SOBJECT_CLASS(TBWO_CompListGroup)
public:
  void Load(TSReader& S) override;

  QString GroupName;
  QString Short;
  std::unique_ptr<TColl> Group; // of TBWO_CompList
  QStringList Formeln;
  qint32 Options = 0;
};

// The comparison lists of one data type.
class TBWO_DatTypListen : public TSObject {
  SOBJECT_CLASS(TBWO_DatTypListen)
public:
  void Load(TSReader& S) override;

  QString DatTyp;                // data type descriptor
  std::unique_ptr<TColl> Listen; // of TBWO_CompListGroup
  qint32 Options = 0;
};

// The root of a comparison-list file.
class TBWO_CompListObj : public TSObject {
  SOBJECT_CLASS(TBWO_CompListObj)
public:
  void Load(TSReader& S) override;

  std::unique_ptr<TColl> CompObj; // of TBWO_DatTypListen
};

// --- Document tree

enum TADC_TreeEntryType : quint8 {
  AdcTet_Unknown,
  AdcTet_Folder,
  AdcTet_Document,
  AdcTet_Database,
  AdcTet_Project,
  AdcTet_Location,
  AdcTet_InvId,
};

// One node; the root has id 1.
class TADCTreeEntry : public TSObject {
  SOBJECT_CLASS(TADCTreeEntry)
public:
  TADCTreeEntry() = default;
  TADCTreeEntry(quint32 AEntryID, quint32 AParentID, quint32 ASortID, TADC_TreeEntryType AEntryType,
                QString AEntryName)
      : EntryID(AEntryID), ParentID(AParentID), SortID(ASortID), EntryType(AEntryType),
        EntryName(std::move(AEntryName)) {}
  void Load(TSReader& S) override;

  quint32 EntryID = 0;
  quint32 ParentID = 0;
  quint32 SortID = 0; // position among the siblings
  TADC_TreeEntryType EntryType = AdcTet_Unknown;
  QString EntryName;
};

// The nodes of a tree ordered by EntryID; the keys are the nodes' ids.
class TADCSortedTreeEntries : public TSortedColl {
  SOBJECT_CLASS(TADCSortedTreeEntries)
public:
  using TSortedColl::TSortedColl;
  const void* KeyOf(const TSObject* AItem) const override;
  int Compare(const void* const& AKey1, const void* const& AKey2) const override;
  // 1 for an empty list, else the greatest id plus 1.
  quint32 GetNextID() const;
};

// Some of a tree's nodes ordered by SortID; the tree keeps owning them.
using TADCSortIDTreeEntries = TSortIDRefList<TADCTreeEntry>;

// The root of a document-tree file.
class TADCDocumentTree : public TSObject {
  SOBJECT_CLASS(TADCDocumentTree)
public:
  // A tree as code builds it, with an empty list.
  static std::unique_ptr<TADCDocumentTree> Create();
  void Load(TSReader& S) override;
  TADCTreeEntry* GetByEntryID(quint32 AEntryID) const;
  TADCTreeEntry* GetRootEntry() const { return GetByEntryID(1); }
  // Adds the children of AParentID to AEntries, which orders them by SortID.
  void GetSortedChildEntries(quint32 AParentID, TADCSortIDTreeEntries& AEntries) const;

  std::unique_ptr<TADCSortedTreeEntries> TreeEntries;
};

// Registers the records of this file (2092-2094, 2105-2109).
void RegisterCompListSClasses();
