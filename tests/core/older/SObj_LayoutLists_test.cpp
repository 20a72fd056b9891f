// Older layout lists: the list by version, groups, reports and pictures,
// and damaged files.
#include "core/older/SObj_LayoutLists.h"
#include "core/VorlixStreams.h"
#include "util/VorlixError.h"

#include "SObjTestBytes.h"

#include <gtest/gtest.h>

namespace {

void RegisterListRecords() {
  static const bool done = [] {
    if (!FindSClass(50)) RegisterSClass<TColl>(50);
    if (!FindSClass(3006)) RegisterLayoutListSClasses();
    return true;
  }();
  (void)done;
}

const QString ListId = QStringLiteral("Vorlix20-LAYLST");

class OlderLayoutLists : public ::testing::Test {
protected:
  void SetUp() override { RegisterListRecords(); }
  void TearDown() override { StmIdf(ListId) = FSaved; }

  TStreamStringModeScope FMode{0};
  TSTMIdf FSaved = StmIdf(ListId);
};

TSObjBytes& AppendIds(TSObjBytes& B, std::initializer_list<qint16> AIds) {
  B.Rec(50).I32(static_cast<qint32>(AIds.size()));
  for (qint16 id : AIds)
    B.Rec(71).I16(id);
  return B;
}

// A list of version 0.AVersion; the layouts themselves are left empty.
QByteArray ListBytes(quint8 AVersion) {
  TSObjBytes b;
  b.Rec(3006).Header("Vorlix20-LAYLST", 0, AVersion).U8(0xA5).Rec(50).I32(0).U8(0x5A);
  if (AVersion > 12) {
    b.Rec(50).I32(1).Rec(3007).AnsiStr("Logs");
    AppendIds(b, {3, -7});
    b.Rec(50).I32(1).Rec(3008).AnsiStr("Report");
    AppendIds(b, {12});
    b.Rec(50).I32(2);
    b.Rec(3009).AnsiStr("Logo").U8(5).AnsiStr("logo.bmp").Bool(true).U32(0x0000FF).Bool(true);
    b.Bytes(QByteArray(3, '\0'));
    b.Rec(3009).AnsiStr("None").U8(0).Bool(false).U32(0).Bool(false).Bytes(QByteArray(3, '\0'));
  }
  return b;
}

std::unique_ptr<TVL_LayoutList> ReadList(const QByteArray& ABytes) {
  TVorlixStream stream(ABytes);
  TSReader reader(stream);
  auto list = reader.GetAs<TVL_LayoutList>();
  EXPECT_EQ(stream.Remaining(), 0);
  return list;
}

QList<qint16> Ids(const TColl& AIds) {
  QList<qint16> ids;
  for (qint32 i = 0; i < AIds.Count(); ++i)
    ids.append(AIds.AtAs<TInt16Obj>(i)->Wert);
  return ids;
}

} // namespace

TEST_F(OlderLayoutLists, VersionTwelveEndsAfterTheSecondCodeWord) {
  auto list = ReadList(ListBytes(12));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(StmIdf(ListId).STM_LVHi, 0);
  EXPECT_EQ(StmIdf(ListId).STM_LVLo, 12);
  EXPECT_EQ(list->CodeWord1, 0xA5);
  EXPECT_EQ(list->CodeWord2, 0x5A);
  ASSERT_NE(list->LayoutList, nullptr);
  EXPECT_EQ(list->LayoutList->Count(), 0);
  for (const TColl* coll :
       {list->LayoutGroups.get(), list->LayoutReports.get(), list->LayoutImages.get()}) {
    ASSERT_NE(coll, nullptr);
    EXPECT_EQ(coll->Count(), 0);
  }
}

TEST_F(OlderLayoutLists, LaterListsHoldGroupsReportsAndPictures) {
  auto list = ReadList(ListBytes(18));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(StmIdf(ListId).STM_LVLo, 18);
  ASSERT_EQ(list->LayoutGroups->Count(), 1);
  auto* group = list->LayoutGroups->AtAs<TVL_LayoutGroup>(0);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GroupName, "Logs");
  EXPECT_EQ(Ids(*group->LayoutIDs), QList<qint16>({3, -7}));
  auto* report = list->LayoutReports->AtAs<TVL_LayoutReport>(0);
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->ReportName, "Report");
  EXPECT_EQ(Ids(*report->LayoutIDs), QList<qint16>({12}));

  ASSERT_EQ(list->LayoutImages->Count(), 2);
  auto* logo = list->LayoutImages->AtAs<TVL_LayoutImage>(0);
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->ImageName, "Logo");
  EXPECT_EQ(logo->Image.BildType, 5);
  EXPECT_EQ(logo->Image.AnName, "logo.bmp");
  EXPECT_TRUE(logo->Image.Transparent);
  EXPECT_EQ(logo->Image.MonoColor, 0x0000FFu);
  EXPECT_TRUE(logo->Image.OriXYLen);
  auto* none = list->LayoutImages->AtAs<TVL_LayoutImage>(1);
  EXPECT_EQ(none->ImageName, "None");
  EXPECT_EQ(none->Image.BildType, 0);
  EXPECT_EQ(none->Image.AnName, "");
}

TEST_F(OlderLayoutLists, DamagedFilesGiveTheProgramsError) {
  const QByteArray whole = ListBytes(18);
  for (qsizetype n = 2; n < whole.size(); ++n) {
    TVorlixStream stream(whole.left(n));
    EXPECT_THROW(stream.Get(), EVorlixError) << n;
  }
  // Cut inside the second layout number: list, groups, group, numbers, number.
  const qsizetype insideNumber = whole.indexOf("Logs") + 4 + 6 + 4 + 3;
  try {
    TVorlixStream stream(whole.left(insideNumber));
    stream.Get();
    FAIL();
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.Errors().count("The file has an internal error (bad block)."), 5);
  }
  // A group list that is no collection is refused.
  TSObjBytes wrong;
  wrong.Rec(3006).Header("Vorlix20-LAYLST", 0, 18).U8(0).Rec(50).I32(0).U8(0).Rec(71).I16(1);
  TVorlixStream wrongStream(wrong);
  EXPECT_THROW(wrongStream.Get(), EVorlixError);
}
