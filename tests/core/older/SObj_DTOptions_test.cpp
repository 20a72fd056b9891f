// Older data-type options: the options file by version, Cyrillic data
// types, plausibility rules, shortcuts and damaged files.
#include "core/older/SObj_DTOptions.h"
#include "core/VorlixStreams.h"
#include "measure/CyrillicDatTypeList.h"
#include "util/VorlixError.h"

#include "SObjTestBytes.h"

#include <gtest/gtest.h>

namespace {

void RegisterOptionRecords() {
  static const bool done = [] {
    if (!FindSClass(50)) RegisterSClass<TColl>(50);
    if (!FindSClass(2120)) RegisterDTOptionsSClasses();
    if (!FindSClass(2150)) RegisterShortCutSClasses();
    return true;
  }();
  (void)done;
}

const QString OptionsId = QStringLiteral("Vorlix20-DTOPTIONS");

// The loader reads options files in mode 0 and resets the version bytes.
class OlderDTOptions : public ::testing::Test {
protected:
  void SetUp() override { RegisterOptionRecords(); }
  void TearDown() override { StmIdf(OptionsId) = FSaved; }
  void SetOptionsVersion(quint8 ALo) { StmIdf(OptionsId).STM_LVLo = ALo; }

  TStreamStringModeScope FMode{0};
  TSTMIdf FSaved = StmIdf(OptionsId);
};

TSObjBytes& AppendColl(TSObjBytes& B, qint32 ACount) {
  return B.Rec(50).I32(ACount);
}

// A data type as an options file of version AVersion stores it, with one
// item in each of its lists; AName is the 8-bit name of its filter.
TSObjBytes& AppendDatType(TSObjBytes& B, quint8 AVersion, const QByteArray& ADesc,
                          const QByteArray& AName = "Filter") {
  B.Rec(2123).Desc(ADesc, 4);
  if (AVersion > 0) {
    AppendColl(B, 1).Rec(2126).AnsiStr("Fields");
    B.USStrColl({"b", "a", "b"}).I32(5);
    if (AVersion > 2) B.Bool(true);
  }
  AppendColl(B, 1).Rec(2120).AnsiStr(AName);
  B.USStrColl({"X > 1"}).I32(6);
  AppendColl(B, 1).Rec(2121).AnsiStr("Colors");
  B.USStrColl({"red", "blue"}).I32(7);
  AppendColl(B, 1).Rec(2122).AnsiStr("Formula").AnsiStr("A+B").I32(8);
  if (AVersion > 1) AppendColl(B, 1).Rec(2134).AnsiStr("Rule").AnsiStr("X<0").AnsiStr("neg").I32(9);
  return B;
}

std::unique_ptr<TDTO_DatType> ReadDatType(const QByteArray& ABytes) {
  TVorlixStream stream(ABytes);
  TSReader reader(stream);
  auto type = reader.GetAs<TDTO_DatType>();
  EXPECT_EQ(stream.Remaining(), 0);
  return type;
}

QString FilterName(const TDTO_DatType& AType) {
  return AType.Filters->AtAs<TDTO_Filter>(0)->FL_Name;
}

} // namespace

TEST_F(OlderDTOptions, FileReadsEveryField) {
  TSObjBytes b;
  b.Rec(2125).Header("Vorlix20-DTOPTIONS", 1, 3);
  AppendColl(b, 1).Rec(2124).AnsiStr("Standard");
  AppendDatType(AppendColl(b, 1), 3, "WL01");
  b.I32(11);

  TVorlixStream stream(b);
  auto root = stream.Get();
  auto* options = dynamic_cast<TDTO_DTOptions*>(root.get());
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(stream.Remaining(), 0);
  EXPECT_EQ(StmIdf(OptionsId).STM_LVHi, 1);
  EXPECT_EQ(StmIdf(OptionsId).STM_LVLo, 3);
  ASSERT_EQ(options->SetsOfOptions->Count(), 1);
  auto* set = options->SetsOfOptions->AtAs<TDTO_SetOfOptions>(0);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->SO_Name, "Standard");
  EXPECT_EQ(set->SO_Options, 11);
  auto* type = set->SO_DTOptions->AtAs<TDTO_DatType>(0);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->IV_Desc, "WL01");

  auto* fields = type->Fields->AtAs<TDTO_FieldList>(0);
  ASSERT_NE(fields, nullptr);
  EXPECT_EQ(fields->FD_Name, "Fields");
  EXPECT_EQ(fields->FD_Fields, QStringList({"b", "a", "b"})); // stored order, duplicates kept
  EXPECT_EQ(fields->FD_Options, 5);
  EXPECT_TRUE(fields->FD_Standard);
  auto* filter = type->Filters->AtAs<TDTO_Filter>(0);
  EXPECT_EQ(filter->FL_Name, "Filter");
  EXPECT_EQ(filter->FL_Expressions, QStringList({"X > 1"}));
  EXPECT_EQ(filter->FL_Options, 6);
  auto* colors = type->Colors->AtAs<TDTO_ColorSheme>(0);
  EXPECT_EQ(colors->CS_Name, "Colors");
  EXPECT_EQ(colors->CS_Colors, QStringList({"red", "blue"}));
  EXPECT_EQ(colors->CS_Options, 7);
  auto* formula = type->Formeln->AtAs<TDTO_CalcFormula>(0);
  EXPECT_EQ(formula->CF_Name, "Formula");
  EXPECT_EQ(formula->CF_Formula, "A+B");
  EXPECT_EQ(formula->CF_Options, 8);
  auto* rule = type->Plausibs->AtAs<TDTO_Plausibility>(0);
  EXPECT_EQ(rule->PL_Name, "Rule");
  EXPECT_EQ(rule->PL_Expression, "X<0");
  EXPECT_EQ(rule->PL_Message, "neg");
  EXPECT_EQ(rule->PL_Options, 9);
}

TEST_F(OlderDTOptions, DataTypeListsFollowTheOptionsVersion) {
  const struct {
    quint8 Version;
    qint32 FieldLists;
    bool Standard;
    qint32 Rules;
  } cases[] = {
      {0, 0, false, 0}, // neither field lists nor rules stored: empty lists
      {1, 1, false, 0},
      {2, 1, false, 1},
      {3, 1, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Version));
    SetOptionsVersion(c.Version);
    TSObjBytes b;
    auto type = ReadDatType(AppendDatType(b, c.Version, "WL01"));
    ASSERT_NE(type->Fields, nullptr);
    ASSERT_NE(type->Plausibs, nullptr);
    EXPECT_EQ(type->Fields->Count(), c.FieldLists);
    EXPECT_EQ(type->Plausibs->Count(), c.Rules);
    if (c.FieldLists > 0) {
      EXPECT_EQ(type->Fields->AtAs<TDTO_FieldList>(0)->FD_Standard, c.Standard);
    }
    EXPECT_EQ(type->Formeln->Count(), 1);
  }
  // A stored field list of number 0 becomes an empty list; other lists stay nil.
  SetOptionsVersion(3);
  TSObjBytes b;
  b.Rec(2123).Desc("WL02", 4).Rec(0).Rec(0).Rec(0).Rec(0).Rec(0);
  auto type = ReadDatType(b);
  ASSERT_NE(type->Fields, nullptr);
  EXPECT_EQ(type->Fields->Count(), 0);
  EXPECT_EQ(type->Filters, nullptr);
  EXPECT_EQ(type->Plausibs, nullptr);
}

TEST_F(OlderDTOptions, CyrillicDataTypesReadTheirTextsInCodePage1251) {
  SetOptionsVersion(3);
  const QByteArray name("\xe4\xf6", 2);
  TSObjBytes listed, other;
  AppendDatType(listed, 3, "R1AB", name);
  AppendDatType(other, 3, "WL01", name);

  // Without the list no data type switches the code page.
  EXPECT_EQ(CyrillicDatTypeList(), nullptr);
  EXPECT_EQ(FilterName(*ReadDatType(listed)), QString::fromUtf8("äö"));
  {
    TCyrillicDatTypeListScope scope;
    ASSERT_NE(CyrillicDatTypeList(), nullptr);
    CyrillicDatTypeList()->Add("R1AB");
    EXPECT_EQ(FilterName(*ReadDatType(listed)), QString::fromUtf8("дц"));
    EXPECT_EQ(FilterName(*ReadDatType(other)), QString::fromUtf8("äö"));
    EXPECT_EQ(StreamStringMode, 0);

    // A data type that fails puts the caller's mode back.
    const QByteArray whole = listed;
    TVorlixStream truncated(whole.left(whole.size() - 2));
    TSReader reader(truncated);
    EXPECT_THROW(reader.Get(), EVorlixError);
    EXPECT_EQ(StreamStringMode, 0);
  }
  EXPECT_EQ(CyrillicDatTypeList(), nullptr);
}

TEST(OlderCyrillicDatTypes, SortedWithoutDuplicates) {
  TCyrillicDatTypeListScope outer;
  TCyrillicDatTypeList* list = CyrillicDatTypeList();
  list->Add("R1CD");
  list->Add("R1AB");
  list->Add("r1ab");
  EXPECT_EQ(list->Strings(), QStringList({"R1AB", "R1CD"}));
  EXPECT_TRUE(list->Contains("r1cd"));
  EXPECT_FALSE(list->Contains("R1"));
  {
    TCyrillicDatTypeListScope inner;
    EXPECT_EQ(CyrillicDatTypeList()->Count(), 0);
  }
  EXPECT_EQ(CyrillicDatTypeList(), list);
}

TEST(OlderPlausibility, OptionBits) {
  const struct {
    qint32 Options;
    bool Enabled, Error;
  } cases[] = {
      {0, false, false}, {1, true, false}, {8, false, true}, {9, true, true}, {6, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Options);
    TDTO_Plausibility rule;
    rule.PL_Options = c.Options;
    EXPECT_EQ(rule.Enabled(), c.Enabled);
    EXPECT_EQ(rule.IsErrorType(), c.Error);
    EXPECT_EQ(rule.IsMessageType(), !c.Error);
  }
}

TEST_F(OlderDTOptions, ShortCut) {
  TSObjBytes b;
  b.Rec(2150).Bool(true).Bool(false).Bool(true).AnsiStr("K");
  TVorlixStream stream(b);
  TSReader reader(stream);
  auto shortcut = reader.GetAs<TBAO_ShortCut>();
  EXPECT_EQ(stream.Remaining(), 0);
  EXPECT_TRUE(shortcut->Shift);
  EXPECT_FALSE(shortcut->Ctrl);
  EXPECT_TRUE(shortcut->Alt);
  EXPECT_EQ(shortcut->Letter, "K");
}

TEST_F(OlderDTOptions, DamagedFilesGiveTheProgramsError) {
  TSObjBytes b;
  b.Rec(2125).Header("Vorlix20-DTOPTIONS", 1, 3);
  AppendColl(b, 1).Rec(2124).AnsiStr("Standard");
  AppendDatType(AppendColl(b, 1), 3, "WL01");
  b.I32(11);
  const QByteArray whole = b;
  for (qsizetype n = 2; n < whole.size(); ++n) {
    TVorlixStream stream(whole.left(n));
    EXPECT_THROW(stream.Get(), EVorlixError) << n;
  }
  // Options, sets, set, data types, data type, filters, filter: one line each.
  const qsizetype insideFilter = whole.indexOf("X > 1");
  try {
    TVorlixStream stream(whole.left(insideFilter));
    stream.Get();
    FAIL();
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.Errors().count("The file has an internal error (bad block)."), 7);
  }
  // A hostile count in a text list fails without allocating it.
  TSObjBytes hostile;
  hostile.Rec(2120).AnsiStr("F").U16(70).I32(0x7fffffff);
  TVorlixStream hostileStream(hostile);
  EXPECT_THROW(hostileStream.Get(), EVorlixError);
}
