#include "core/older/SObj_CompList.h"

#include "core/older/SObj_LocType.h"
#include "core/VorlixStreams.h"

namespace {

TSTMIdf& CompListIdf() {
  return StmIdf(QStringLiteral("Vorlix20-CompListObj"));
}

quint8 CompListMinor() {
  return CompListIdf().STM_LVLo;
}

// A key of the tree lists points at an id; a slot without a node counts as 0.
quint32 KeyValue(const void* AKey) {
  return AKey ? *static_cast<const quint32*>(AKey) : 0;
}

int CompareIds(quint32 A, quint32 B) {
  return A < B ? -1 : (A > B ? 1 : 0);
}

} // namespace

// --- Comparison lists

TBWO_CompListEntry::TBWO_CompListEntry() = default;
TBWO_CompListEntry::~TBWO_CompListEntry() = default;

void TBWO_CompListEntry::Load(TSReader& S) {
  const quint8 minor = CompListMinor();
  Field = S.GetAs<TLTO_TblFldEntry>();
  Value = S.ReadReal();
  if (minor >= 1) {
    Faktoren = S.ReadUSStrColl();
    Options = S.ReadInt32();
  }
  if (minor >= 2) Formula = S.ReadString();
}

void TBWO_CompList::Load(TSReader& S) {
  const quint8 minor = CompListMinor();
  ListName = S.ReadString();
  if (minor >= 1) Short = S.ReadString();
  Stand = S.ReadString();
  CompListEntry = S.GetAs<TColl>();
  if (minor >= 1) {
    Formeln = S.ReadUSStrColl();
    Options = S.ReadInt32();
  }
}

void TBWO_CompListGroup::Load(TSReader& S) {
  const quint8 minor = CompListMinor();
  GroupName = S.ReadString();
  if (minor >= 1) Short = S.ReadString();
  Group = S.GetAs<TColl>();
  if (minor >= 1) {
    Formeln = S.ReadUSStrColl();
    Options = S.ReadInt32();
  }
}

void TBWO_DatTypListen::Load(TSReader& S) {
  DatTyp = S.ReadShortDescriptor();
  Listen = S.GetAs<TColl>();
  if (CompListMinor() >= 1) Options = S.ReadInt32();
}

void TBWO_CompListObj::Load(TSReader& S) {
  S.ReadIdentityHeader(CompListIdf());
  CompObj = S.GetAs<TColl>();
}

// --- Document tree

void TADCTreeEntry::Load(TSReader& S) {
  EntryID = S.ReadWord32();
  ParentID = S.ReadWord32();
  SortID = S.ReadWord32();
  EntryType = static_cast<TADC_TreeEntryType>(S.ReadByte());
  EntryName = S.ReadString();
}

const void* TADCSortedTreeEntries::KeyOf(const TSObject* AItem) const {
  const auto* entry = dynamic_cast<const TADCTreeEntry*>(AItem);
  return entry ? &entry->EntryID : nullptr;
}

int TADCSortedTreeEntries::Compare(const void* const& AKey1, const void* const& AKey2) const {
  return CompareIds(KeyValue(AKey1), KeyValue(AKey2));
}

quint32 TADCSortedTreeEntries::GetNextID() const {
  if (Count() == 0) return 1;
  return KeyValue(KeyOf(At(Count() - 1))) + 1;
}

std::unique_ptr<TADCDocumentTree> TADCDocumentTree::Create() {
  auto tree = std::make_unique<TADCDocumentTree>();
  tree->TreeEntries = std::make_unique<TADCSortedTreeEntries>();
  return tree;
}

void TADCDocumentTree::Load(TSReader& S) {
  S.ReadIdentityHeader(StmIdf(QStringLiteral("Vorlix-ADCSTRUC")));
  TreeEntries = S.GetAs<TADCSortedTreeEntries>();
}

TADCTreeEntry* TADCDocumentTree::GetByEntryID(quint32 AEntryID) const {
  if (!TreeEntries) return nullptr;
  qint32 index = 0;
  if (!TreeEntries->Search(&AEntryID, index)) return nullptr;
  return TreeEntries->AtAs<TADCTreeEntry>(index);
}

void TADCDocumentTree::GetSortedChildEntries(quint32 AParentID,
                                             TADCSortIDTreeEntries& AEntries) const {
  if (!TreeEntries) return;
  TreeEntries->ForEach<TADCTreeEntry>([&](TADCTreeEntry& AEntry) {
    if (AEntry.ParentID == AParentID) AEntries.Insert(&AEntry);
  });
}

void RegisterCompListSClasses() {
  RegisterSClass<TADCTreeEntry>(2092);
  RegisterSClass<TADCSortedTreeEntries>(2093);
  RegisterSClass<TADCDocumentTree>(2094);
  RegisterSClass<TBWO_CompListEntry>(2105);
  RegisterSClass<TBWO_CompList>(2106);
  RegisterSClass<TBWO_CompListGroup>(2107);
  RegisterSClass<TBWO_DatTypListen>(2108);
  RegisterSClass<TBWO_CompListObj>(2109);
}
