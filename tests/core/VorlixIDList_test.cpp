// The id list: separated texts, searches, inserts and its class stream.
#include "core/VorlixIDList.h"
#include "util/V3_TC.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

namespace {

std::vector<qint32> IDs(const TVClass_IDList& AList) {
  std::vector<qint32> ids;
  for (qint32 i = 0; i < AList.Count(); ++i)
    ids.push_back(AList.GetID(i));
  return ids;
}

class IDList : public ::testing::Test {
protected:
  std::unique_ptr<TVClass_IDList> List = TV_Vorlix::CreateRoot<TVClass_IDList>();
};

} // namespace

TEST_F(IDList, SeparatedTextsBothWays) {
  struct TCase {
    const char* Text;
    bool Ignore;
    bool Sort;
    std::vector<qint32> Expected;
  };
  const TCase cases[] = {
      {" 5 ;;7;", false, false, {5, 7}},
      {"4;x;2", true, false, {4, 2}},
      {"9;1;9", false, true, {1, 9, 9}},
      {"-3;12;-40", false, true, {-40, -3, 12}},
      {"", false, false, {}},
      {";;", false, false, {}},
      {"4294967295", true, false, {}}, // not a signed 32-bit number
  };
  for (const TCase& c : cases) {
    List->AddID(99); // replaced, never kept
    List->SetSeparatedIDs(QString::fromLatin1(c.Text), QLatin1Char(';'), c.Ignore, c.Sort);
    EXPECT_EQ(IDs(*List), c.Expected) << c.Text;
  }

  List->FreeAll();
  List->AddIDs({3, 1, 2});
  EXPECT_EQ(List->GetSeparatedIDs(QLatin1Char(';')), "3;1;2");
  List->FreeAll();
  EXPECT_EQ(List->GetSeparatedIDs(QLatin1Char(';')), "");
  List->AddID(-1);
  EXPECT_EQ(List->GetSeparatedIDs(QLatin1Char(',')), "4294967295");
}

TEST_F(IDList, BadPartRaisesAfterKeepingTheIdsBeforeIt) {
  EXPECT_THROW(List->SetSeparatedIDs("4;x;2", QLatin1Char(';')), EConvertError);
  EXPECT_EQ(IDs(*List), std::vector<qint32>{4});
}

TEST_F(IDList, SearchInsertReplaceDelete) {
  List->AddIDs({7, 8, 7});
  EXPECT_EQ(List->IndexOfID(7), 0);
  EXPECT_EQ(List->IndexOfID(5), -1);
  EXPECT_FALSE(List->AddNotExistingID(8));
  EXPECT_TRUE(List->AddNotExistingID(5));

  List->AtInsertID(1, 42);
  List->AtInsertID(-1, 43);
  EXPECT_EQ(IDs(*List), (std::vector<qint32>{7, 42, 8, 7, 5, 43}));

  EXPECT_TRUE(List->DeleteID(7)); // the first one only
  EXPECT_FALSE(List->DeleteID(1000));
  EXPECT_EQ(IDs(*List), (std::vector<qint32>{42, 8, 7, 5, 43}));

  EXPECT_FALSE(List->SetIDValueAt(List->Count(), 1));
  EXPECT_TRUE(List->SetIDValueAt(0, -6));
  EXPECT_EQ(IDs(*List), (std::vector<qint32>{-6, 8, 7, 5, 43}));
  EXPECT_THROW(List->GetID(5), EArgumentOutOfRangeException);
}

TEST_F(IDList, IntegerAndStringLists) {
  List->AddFromList(TIntegerList{1, 2, 1, 3}, false);
  EXPECT_EQ(IDs(*List), (std::vector<qint32>{1, 2, 3}));
  List->AddFromList(TIntegerList{1}, true);
  TIntegerList copied{100};
  List->CopyIds(copied);
  EXPECT_EQ(copied, (TIntegerList{100, 1, 2, 3, 1}));

  List->SetIDsFromList({"10", "ten", " 11 ", "", "-1"});
  EXPECT_EQ(IDs(*List), (std::vector<qint32>{10, 11, -1}));
  QStringList lines{"old"};
  List->GetIDsToList(lines);
  EXPECT_EQ(lines, (QStringList{"10", "11", "4294967295"}));
}

TEST_F(IDList, ClassStreamHoldsOneWordPropertyPerId) {
  List->AddIDs({1, 0x01020304});
  TVorlixStream stream;
  List->SaveVorlixClassToStream(stream);
  // Object record (class 207, two items), then type code 7, ident 0 and the value per id.
  EXPECT_EQ(stream.Data().toHex(), QByteArray("0100cf0002000000070001000000070004030201"));

  auto loaded = TV_Vorlix::CreateRoot<TVClass_IDList>();
  stream.SetPosition(0);
  loaded->LoadVorlixClassFromStream(stream);
  EXPECT_EQ(IDs(*loaded), (std::vector<qint32>{1, 0x01020304}));
  EXPECT_EQ(loaded->CollectionPropertyClass(), &TV_PropertyWord32::StaticClass());
}
