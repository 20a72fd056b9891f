// Older comparison lists and document trees: fields in file order, the
// version branches, the tree's look-ups and damaged files.
#include "core/older/SObj_CompList.h"
#include "core/older/SObj_LocType.h"
#include "core/VorlixResText.h"
#include "core/VorlixStreams.h"
#include "util/VorlixError.h"

#include "SObjTestBytes.h"

#include <gtest/gtest.h>

namespace {

void RegisterRecords() {
  static const bool done = [] {
    if (!FindSClass(50)) RegisterSClass<TColl>(50);
    if (!FindSClass(2070)) RegisterLocTypeSClasses();
    if (!FindSClass(2092)) RegisterCompListSClasses();
    return true;
  }();
  (void)done;
}

template <class T> std::unique_ptr<T> ReadAll(const QByteArray& ABytes) {
  TVorlixStream stream(ABytes);
  std::unique_ptr<TSObject> record = stream.Get();
  EXPECT_EQ(stream.Position(), stream.Size()) << "bytes left unread";
  auto* typed = dynamic_cast<T*>(record.get());
  EXPECT_NE(typed, nullptr);
  (void)record.release();
  return std::unique_ptr<T>(typed);
}

// A comparison-list file of the given minor version: one data type with one
// group holding one list of one value.
QByteArray CompListFile(quint8 AMinor) {
  TSObjBytes b;
  b.Rec(2109).Header("Vorlix20-CompListObj", 1, AMinor);
  b.Rec(50).I32(1).Rec(2108).Desc("BOD", 4);
  b.Rec(50).I32(1).Rec(2107).AnsiStr("Gruppe");
  if (AMinor >= 1) b.AnsiStr("Gr");
  b.Rec(50).I32(1).Rec(2106).AnsiStr("Liste");
  if (AMinor >= 1) b.AnsiStr("Li");
  b.AnsiStr("2004");
  b.Rec(50).I32(1).Rec(2105);
  b.Rec(2070).AnsiStr("PB").U8('N').U8(0).U8(0).U8(0).I32(0);
  for (int i = 0; i < 6; ++i)
    b.AnsiStr("");
  b.Bytes(QByteArray::fromHex("810000000040")); // 1.5
  if (AMinor >= 1) b.USStrColl({"f1"}).I32(3);
  if (AMinor >= 2) b.AnsiStr("x*2");
  if (AMinor >= 1) b.USStrColl({"L1", "L2"}).I32(4); // the list
  if (AMinor >= 1) b.USStrColl({"G1"}).I32(5);       // the group
  if (AMinor >= 1) b.I32(6);                         // the data type
  return b;
}

// Keeps the identities' loaded versions and the string mode of other tests.
class SObjCompList : public ::testing::Test {
protected:
  void SetUp() override { RegisterRecords(); }
  ~SObjCompList() override {
    for (const TSTMIdf& idf : FSaved)
      StmIdf(idf.STM_ID) = idf;
  }

  // The program builds its string tables before it reads any older file.
  QString FTexts = LoadResText(1631);
  TStreamStringModeScope FMode{0};
  TSTMIdf FSaved[2] = {StmIdf("Vorlix20-CompListObj"), StmIdf("Vorlix-ADCSTRUC")};
};

} // namespace

TEST_F(SObjCompList, ComparisonListsFollowTheirMinorVersion) {
  for (quint8 minor : {0, 1, 2}) {
    SCOPED_TRACE(minor);
    const auto root = ReadAll<TBWO_CompListObj>(CompListFile(minor));
    ASSERT_TRUE(root);
    EXPECT_EQ(StmIdf("Vorlix20-CompListObj").STM_LVLo, minor);
    const auto* datType = root->CompObj->AtAs<TBWO_DatTypListen>(0);
    ASSERT_TRUE(datType);
    EXPECT_EQ(datType->DatTyp, "BOD");
    EXPECT_EQ(datType->Options, minor >= 1 ? 6 : 0);
    const auto* group = datType->Listen->AtAs<TBWO_CompListGroup>(0);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GroupName, "Gruppe");
    EXPECT_EQ(group->Short, minor >= 1 ? "Gr" : "");
    EXPECT_EQ(group->Formeln, minor >= 1 ? QStringList({"G1"}) : QStringList());
    EXPECT_EQ(group->Options, minor >= 1 ? 5 : 0);
    const auto* list = group->Group->AtAs<TBWO_CompList>(0);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ListName, "Liste");
    EXPECT_EQ(list->Short, minor >= 1 ? "Li" : "");
    EXPECT_EQ(list->Stand, "2004");
    EXPECT_EQ(list->Formeln, minor >= 1 ? QStringList({"L1", "L2"}) : QStringList());
    EXPECT_EQ(list->Options, minor >= 1 ? 4 : 0);
    const auto* entry = list->CompListEntry->AtAs<TBWO_CompListEntry>(0);
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->Field);
    EXPECT_EQ(entry->Field->FldName, "PB");
    EXPECT_EQ(entry->Value, 1.5);
    EXPECT_EQ(entry->Faktoren, minor >= 1 ? QStringList({"f1"}) : QStringList());
    EXPECT_EQ(entry->Options, minor >= 1 ? 3 : 0);
    EXPECT_EQ(entry->Formula, minor >= 2 ? "x*2" : "");
  }
}

namespace {

QByteArray TreeFile(const QList<TADCTreeEntry>& AEntries) {
  TSObjBytes b;
  b.Rec(2094).Header("Vorlix-ADCSTRUC", 1, 0).Rec(2093).I32(static_cast<qint32>(AEntries.size()));
  for (const TADCTreeEntry& e : AEntries) {
    b.Rec(2092).U32(e.EntryID).U32(e.ParentID).U32(e.SortID).U8(e.EntryType);
    b.AnsiStr(e.EntryName.toLatin1());
  }
  return b.U8(0);
}

TADCTreeEntry Node(quint32 AId, quint32 AParent, quint32 ASort, const char* AName) {
  return TADCTreeEntry(AId, AParent, ASort, AdcTet_Folder, QString::fromLatin1(AName));
}

} // namespace

TEST_F(SObjCompList, DocumentTreeLooksUpNodesAndOrdersChildren) {
  const auto tree = ReadAll<TADCDocumentTree>(TreeFile({
      Node(1, 0, 0, "Root"),
      Node(5, 1, 30, "c"),
      Node(7, 1, 10, "a"),
      Node(9, 7, 0, "grandchild"),
      Node(41, 1, 20, "b"),
  }));
  ASSERT_TRUE(tree);
  EXPECT_EQ(StmIdf("Vorlix-ADCSTRUC").STM_LVHi, 1);
  const TADCTreeEntry* root = tree->GetRootEntry();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->EntryName, "Root");
  EXPECT_EQ(root->EntryType, AdcTet_Folder);
  EXPECT_EQ(tree->GetByEntryID(41)->EntryName, "b");
  EXPECT_EQ(tree->GetByEntryID(6), nullptr);
  EXPECT_EQ(tree->TreeEntries->GetNextID(), 42u);

  TADCSortIDTreeEntries children(false);
  tree->GetSortedChildEntries(1, children);
  ASSERT_EQ(children.Count(), 3);
  EXPECT_EQ(children.At(0)->EntryName, "a");
  EXPECT_EQ(children.At(1)->EntryName, "b");
  EXPECT_EQ(children.At(2)->EntryName, "c");
  EXPECT_EQ(children.At(0), tree->GetByEntryID(7)); // the tree's own nodes
}

TEST_F(SObjCompList, TreeWithoutRootOrEntries) {
  const auto noRoot = ReadAll<TADCDocumentTree>(TreeFile({Node(2, 1, 0, "orphan")}));
  EXPECT_EQ(noRoot->GetRootEntry(), nullptr);
  const auto empty = TADCDocumentTree::Create();
  EXPECT_EQ(empty->TreeEntries->GetNextID(), 1u);
  EXPECT_EQ(empty->GetRootEntry(), nullptr);
}

TEST_F(SObjCompList, SiblingsWithEqualSortIdsStayWithTheTree) {
  const auto tree = ReadAll<TADCDocumentTree>(
      TreeFile({Node(1, 0, 0, "Root"), Node(2, 1, 5, "first"), Node(3, 1, 5, "second")}));
  TADCSortIDTreeEntries unique(false);
  tree->GetSortedChildEntries(1, unique);
  ASSERT_EQ(unique.Count(), 1);
  EXPECT_EQ(unique.At(0)->EntryName, "first");
  // The refused node is still the tree's (the sanitizers would see it freed).
  EXPECT_EQ(tree->GetByEntryID(3)->EntryName, "second");

  TADCSortIDTreeEntries all(true);
  tree->GetSortedChildEntries(1, all);
  ASSERT_EQ(all.Count(), 2);
  EXPECT_EQ(all.At(0)->EntryName, "second"); // goes before the equal one
  qint32 index = -1;
  EXPECT_TRUE(all.Search(5, index));
  EXPECT_EQ(index, 0);
  EXPECT_FALSE(all.Search(6, index));
  EXPECT_EQ(index, 2);
}

TEST_F(SObjCompList, ATruncatedFileAddsOneLinePerLevel) {
  const QByteArray file = CompListFile(2);
  // Cut inside the field name: root, list, data type, list, group, list,
  // comparison list, list, entry, field.
  TVorlixStream stream(file.left(file.indexOf("PB") + 1));
  try {
    (void)stream.Get();
    FAIL() << "a truncated file was read";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.Errors().count(LoadResText(1631)), 10) << e.Errors().join('\n').toStdString();
  }
}

TEST_F(SObjCompList, EveryTruncationFailsCleanly) {
  for (const QByteArray& file :
       {CompListFile(2), CompListFile(0), TreeFile({Node(1, 0, 0, "Root"), Node(2, 1, 1, "x")})}) {
    for (qsizetype size = 0; size < file.size(); ++size) {
      TVorlixStream stream(file.left(size));
      EXPECT_THROW((void)stream.Get(), Exception) << size;
    }
  }
}

TEST_F(SObjCompList, ANumberRegisteredTwiceIsRefused) {
  try {
    RegisterCompListSClasses();
    FAIL() << "the numbers were registered twice";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.VDError(), 3209);
  }
  EXPECT_EQ(GetSClass(2094).ClassName, "TADCDocumentTree");
}
