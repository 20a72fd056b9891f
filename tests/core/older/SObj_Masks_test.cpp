// Older input masks: entries by mask version, validators, the conversion of
// version-1 text entries, scaling, and damaged files.
#include "core/older/SObj_Masks.h"
#include "core/VorlixStreams.h"
#include "util/VorlixError.h"

#include "SObjTestBytes.h"

#include <gtest/gtest.h>

namespace {

void RegisterMaskRecords() {
  static const bool done = [] {
    if (!FindSClass(50)) RegisterSClass<TColl>(50);
    if (!FindSClass(1554)) RegisterValidatorSClasses();
    if (!FindSClass(2020)) RegisterMaskSClasses();
    return true;
  }();
  (void)done;
}

const QString MaskId = QStringLiteral("Vorlix20-MASK");

// Mask texts of older files are 8-bit; the loader reads them in mode 0 and
// puts the mask's version bytes back afterwards.
class OlderMasks : public ::testing::Test {
protected:
  void SetUp() override { RegisterMaskRecords(); }
  void TearDown() override { StmIdf(MaskId) = FSaved; }
  void SetMaskVersion(quint8 AHi) { StmIdf(MaskId).STM_LVHi = AHi; }

  TStreamStringModeScope FMode{0};
  TSTMIdf FSaved = StmIdf(MaskId);
};

struct TEntryShape {
  quint8 EType = MEEdit;
  qint16 Left = 15, Top = 25, Width = 100, Height = 21;
  QByteArray Text = "Label";
};

// An entry without validator as a file of mask version AVersion stores it.
TSObjBytes& AppendEntry(TSObjBytes& B, quint8 AVersion, const TEntryShape& E = {}) {
  B.Rec(2020).I16(E.Left).I16(E.Top).I16(E.Width).I16(E.Height);
  B.U8(E.EType).AnsiStr(E.Text).AnsiStr("FLD").U8(VNoV);
  B.AnsiStr("short").AnsiStr("long").Bool(true).Bool(false);
  if (AVersion >= 2) B.U8(2);
  if (AVersion >= 4) B.Bool(true).Bool(true);
  if (AVersion >= 2) B.U8(3).U8(4).U32(0x00FF00);
  return B;
}

std::unique_ptr<TMEntry> ReadEntry(const QByteArray& ABytes, qint64* ARemaining = nullptr) {
  TVorlixStream stream(ABytes);
  TSReader reader(stream);
  auto entry = reader.GetAs<TMEntry>();
  if (ARemaining) *ARemaining = stream.Remaining();
  return entry;
}

} // namespace

TEST_F(OlderMasks, EntryReadsEveryFieldWithItsValidator) {
  SetMaskVersion(6);
  TSObjBytes b;
  b.Rec(2020).I16(1).I16(2).I16(3).I16(4); // left, top, then width before height
  b.U8(MEEdit).AnsiStr("Label").AnsiStr("FLD").U8(VRangeV);
  b.Rec(1556).I32(-5).I32(9);
  b.AnsiStr("short").AnsiStr("long").Bool(true).Bool(false);
  b.U8(2).Bool(true).Bool(true).U8(3).U8(4).U32(0x00FF00);
  qint64 remaining = -1;
  auto entry = ReadEntry(b, &remaining);
  EXPECT_EQ(remaining, 0);
  EXPECT_EQ(entry->Left, 1);
  EXPECT_EQ(entry->Top, 2);
  EXPECT_EQ(entry->Width, 3);
  EXPECT_EQ(entry->Height, 4);
  EXPECT_EQ(entry->Params.EType, MEEdit);
  EXPECT_EQ(entry->Params.EText, "Label");
  EXPECT_EQ(entry->Params.DataFld, "FLD");
  EXPECT_EQ(entry->Params.VType, VRangeV);
  auto* range = dynamic_cast<TVAL_RangeValid*>(entry->Params.VObj.get());
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->Min, -5);
  EXPECT_EQ(range->Max, 9);
  EXPECT_EQ(entry->Params.ShortHlp, "short");
  EXPECT_EQ(entry->Params.LongHlp, "long");
  EXPECT_TRUE(entry->Params.Pflicht);
  EXPECT_FALSE(entry->Params.Disabled);
  EXPECT_EQ(entry->Params.CharCase, 2);
  EXPECT_TRUE(entry->Params.AsMemo);
  EXPECT_TRUE(entry->Params.JoinFields);
  EXPECT_EQ(entry->Align, 3);
  EXPECT_EQ(entry->Border, 4);
  EXPECT_EQ(entry->Color, 0x00FF00u);
  EXPECT_EQ(entry->MEdReiF, 0);
}

TEST_F(OlderMasks, EntryFieldsFollowTheMaskVersion) {
  const struct {
    quint8 Version;
    quint8 EType;
    quint8 CharCase;
    bool AsMemo;
    quint8 Align, Border;
    quint32 Color;
  } cases[] = {
      {1, MEEdit, 0, false, 1, 0, 0},
      {1, MEStatic, 0, false, 1, 1, 0},
      {1, MEFrame, 0, false, 1, 1, 0},
      {3, MEEdit, 2, false, 3, 4, 0x00FF00}, // no AsMemo, JoinFields yet
      {4, MEEdit, 2, true, 3, 4, 0x00FF00},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << int(c.Version) << " kind " << int(c.EType));
    SetMaskVersion(c.Version);
    TSObjBytes b;
    TEntryShape shape;
    shape.EType = c.EType;
    AppendEntry(b, c.Version, shape);
    qint64 remaining = -1;
    auto entry = ReadEntry(b, &remaining);
    EXPECT_EQ(remaining, 0);
    EXPECT_EQ(entry->Params.CharCase, c.CharCase);
    EXPECT_EQ(entry->Params.AsMemo, c.AsMemo);
    EXPECT_EQ(entry->Params.JoinFields, c.AsMemo);
    EXPECT_EQ(entry->Align, c.Align);
    EXPECT_EQ(entry->Border, c.Border);
    EXPECT_EQ(entry->Color, c.Color);
  }
}

TEST_F(OlderMasks, ValidatorsByKind) {
  SetMaskVersion(6);
  const auto read = [](quint8 AVType, const QByteArray& AValidator) {
    TSObjBytes b;
    b.Rec(2020).I16(0).I16(0).I16(0).I16(0).U8(MEEdit).AnsiStr("").AnsiStr("F").U8(AVType);
    b.Bytes(AValidator);
    b.AnsiStr("").AnsiStr("").Bool(false).Bool(false).U8(0).Bool(false).Bool(false);
    b.U8(0).U8(0).U32(0);
    qint64 remaining = -1;
    auto entry = ReadEntry(b, &remaining);
    EXPECT_EQ(remaining, 0);
    return entry;
  };

  auto picture = read(VPxPV, TSObjBytes().Rec(1554).AnsiStr("##.##"));
  ASSERT_NE(dynamic_cast<TVAL_PictureValid*>(picture->Params.VObj.get()), nullptr);
  EXPECT_EQ(static_cast<TVAL_PictureValid*>(picture->Params.VObj.get())->Picture, "##.##");

  auto lookup = read(VStrLV, TSObjBytes().Rec(1557).StrColl({"b", "a", "b"}));
  ASSERT_NE(dynamic_cast<TVAL_LookUpValid*>(lookup->Params.VObj.get()), nullptr);
  EXPECT_EQ(static_cast<TVAL_LookUpValid*>(lookup->Params.VObj.get())->LookUpStr,
            QStringList({"a", "b"}));

  auto real = read(VRealV, TSObjBytes().Rec(1555).U8(1).U8(4).U8(0).U8(2).Bool(true));
  auto* realValid = dynamic_cast<TVAL_RealValid*>(real->Params.VObj.get());
  ASSERT_NE(realValid, nullptr);
  EXPECT_EQ(realValid->VorMin, 1);
  EXPECT_EQ(realValid->VorMax, 4);
  EXPECT_EQ(realValid->NachMin, 0);
  EXPECT_EQ(realValid->NachMax, 2);
  EXPECT_TRUE(realValid->Signed);

  // A plain dictionary keeps its options; the combo kind sets bit 1.
  auto dict = read(VDictV, TSObjBytes().Rec(1558).I32(1));
  EXPECT_EQ(static_cast<TVAL_DictValid*>(dict->Params.VObj.get())->Options, 1);
  auto combo = read(VDictComboV, TSObjBytes().Rec(1558).I32(1));
  EXPECT_EQ(static_cast<TVAL_DictValid*>(combo->Params.VObj.get())->Options, 3);
  auto comboRange = read(VDictComboV, TSObjBytes().Rec(1556).I32(1).I32(2));
  EXPECT_EQ(static_cast<TVAL_RangeValid*>(comboRange->Params.VObj.get())->Min, 1);
  EXPECT_EQ(read(VRangeV, TSObjBytes().Rec(0))->Params.VObj, nullptr);

  // The kinds without validator store no class number.
  for (quint8 kind : {quint8(VNoV), quint8(VMemoV), quint8(VPxDate), quint8(VLinkV),
                      quint8(VUserBtn), quint8(200)}) {
    SCOPED_TRACE(int(kind));
    EXPECT_EQ(read(kind, QByteArray())->Params.VObj, nullptr);
  }
}

TEST(OlderMaskValidators, DictionaryInputType) {
  const struct {
    qint32 Options;
    TSVAL_InpFldType Type;
  } cases[] = {
      {-1, TV_NoDict},    {7, TVKK_NoEditC}, {6, TVKK_NoEditC}, {3, TVKK_EditK},
      {2, TVKK_NoEditK},  {25, TVQK_Multi},  {9, TVQK_Multi},   {24, TVQK_SingleNorm},
      {8, TVQK_Single},   {1, TVQC_Multi},   {0, TVQC_Single},  {16, TVQC_Single},
      {-2, TVKK_NoEditC}, // every bit but bit 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Options);
    EXPECT_EQ(TVAL_DictValid(c.Options).GetDictionaryInputType(), c.Type);
  }
}

TEST_F(OlderMasks, VersionOneMaskIsConvertedAndScaled) {
  TSObjBytes b;
  b.Rec(2022).AnsiStr("Vorlix20-MASK").U8(1).U8(0);
  b.Desc("MSK1", 9).AnsiStr("Display").I32(5).AnsiStr("Caption");
  b.Rec(50).I32(1);
  b.Rec(2021).AnsiStr("Page").I16(-7).Rec(50).I32(4);
  TEntryShape text{METext, 15, 25, 100, 21, "Hello"};
  TEntryShape edit{MEEdit, 15, 25, 100, 21, "Edit"};
  TEntryShape frame{MEFrame, 13, 14, 10, 10, "Frame"};
  TEntryShape button{MEButton, 13, 14, 10, 10, "Ok"};
  for (const TEntryShape& e : {text, edit, frame, button})
    AppendEntry(b, 1, e);

  TVorlixStream stream(b);
  auto mask = std::unique_ptr<TMasken>(dynamic_cast<TMasken*>(stream.Get().release()));
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(stream.Remaining(), 0);
  EXPECT_EQ(StmIdf(MaskId).STM_LVHi, 1);
  EXPECT_EQ(StmIdf(MaskId).STM_LVLo, 0);
  EXPECT_EQ(mask->Descriptor, "MSK1");
  EXPECT_EQ(mask->DisplayName, "Display");
  EXPECT_EQ(mask->MaskOptions, 5);
  EXPECT_EQ(mask->Caption, "Caption");
  EXPECT_EQ(mask->Width, 506);
  EXPECT_EQ(mask->Height, 281);
  EXPECT_TRUE(mask->IsScaled);
  EXPECT_EQ(mask->MaskLanguage, 0);
  ASSERT_EQ(mask->MaskPages->Count(), 1);
  auto* page = mask->MaskPages->AtAs<TMaske>(0);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Name, "Page");
  EXPECT_EQ(page->DummyIntB16, -7);
  EXPECT_EQ(page->CountEntryType(METext), 0);
  EXPECT_EQ(page->CountEntryType(MEStatic), 1);

  const struct {
    quint8 EType;
    QString Text;
    qint16 Left, Top, Width, Height;
    quint8 Border;
  } expected[] = {
      {MEStatic, "Hello", 12, 20, 80, 21, 0}, // text became a borderless static entry
      {MEEdit, "Edit", 12, 20, 80, 21, 0},
      {MEFrame, "Frame", 10, 11, 8, 8, 1}, // frames scale their height too
      {MEButton, "Ok", 13, 14, 10, 10, 0},
  };
  ASSERT_EQ(page->MaskItems->Count(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto* entry = page->MaskItems->AtAs<TMEntry>(i);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Params.EType, expected[i].EType);
    EXPECT_EQ(entry->Params.EText, expected[i].Text);
    EXPECT_EQ(entry->Left, expected[i].Left);
    EXPECT_EQ(entry->Top, expected[i].Top);
    EXPECT_EQ(entry->Width, expected[i].Width);
    EXPECT_EQ(entry->Height, expected[i].Height);
    EXPECT_EQ(entry->Align, 1);
    EXPECT_EQ(entry->Border, expected[i].Border);
  }
  // The converted entry is a new one: no data field, help or validator kind.
  auto* converted = page->MaskItems->AtAs<TMEntry>(0);
  EXPECT_EQ(converted->Params.DataFld, "");
  EXPECT_EQ(converted->Params.ShortHlp, "");
  EXPECT_FALSE(converted->Params.Pflicht);
}

TEST_F(OlderMasks, LaterMasksStoreSizeAndScaling) {
  for (bool scaled : {true, false}) {
    SCOPED_TRACE(scaled);
    TSObjBytes b;
    b.Rec(2022).AnsiStr("Vorlix20-MASK").U8(6).U8(0);
    b.Desc("MSK6", 9).AnsiStr("").I32(0).I32(640).I32(480).Bool(scaled).AnsiStr("C");
    b.Rec(50).I32(1).Rec(2021).AnsiStr("P").I16(0).Rec(50).I32(1);
    AppendEntry(b, 6, TEntryShape{METext, 15, 25, 100, 21, "T"});
    TVorlixStream stream(b);
    auto mask = std::unique_ptr<TMasken>(dynamic_cast<TMasken*>(stream.Get().release()));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(stream.Remaining(), 0);
    EXPECT_EQ(mask->Width, 640);
    EXPECT_EQ(mask->Height, 480);
    EXPECT_TRUE(mask->IsScaled);
    auto* entry = mask->MaskPages->AtAs<TMaske>(0)->MaskItems->AtAs<TMEntry>(0);
    EXPECT_EQ(entry->Params.EType, METext); // text entries stay from version 2 on
    EXPECT_EQ(entry->Left, scaled ? 15 : 12);
  }
}

TEST(OlderMaskScaling, RoundsHalvesToEven) {
  TMasken mask("D", "N", 0, "C");
  EXPECT_EQ(mask.Width, 506);
  EXPECT_EQ(mask.Height, 281);
  EXPECT_TRUE(mask.IsScaled);
  EXPECT_EQ(mask.MaskLanguage, -1);
  auto page = std::make_unique<TMaske>("P");
  page->MaskItems->Insert(std::make_unique<TMEntry>(MEEdit, "", 5, 7, 13, 9, "F", VNoV));
  page->MaskItems->Insert(std::make_unique<TMEntry>(MEStatic, "", 3, 1, 32767, 9, "", VNoV));
  mask.MaskPages->Insert(std::move(page));

  mask.ScaleEntries(0.5);
  auto* page0 = mask.MaskPages->AtAs<TMaske>(0);
  auto* edit = page0->MaskItems->AtAs<TMEntry>(0);
  EXPECT_EQ(edit->Left, 2);  // 2.5
  EXPECT_EQ(edit->Top, 4);   // 3.5
  EXPECT_EQ(edit->Width, 6); // 6.5
  EXPECT_EQ(edit->Height, 9);
  EXPECT_EQ(edit->Align, 1);
  EXPECT_EQ(edit->Border, 0);
  auto* statik = page0->MaskItems->AtAs<TMEntry>(1);
  EXPECT_EQ(statik->Border, 1);
  // A factor beyond the 16-bit range keeps the coordinate at its limit.
  mask.ScaleEntries(4.0);
  EXPECT_EQ(statik->Width, 32767);
}

TEST_F(OlderMasks, DamagedFilesGiveTheProgramsError) {
  TSObjBytes b;
  b.Rec(2022).AnsiStr("Vorlix20-MASK").U8(6).U8(0);
  b.Desc("MSK6", 9).AnsiStr("D").I32(0).I32(640).I32(480).Bool(true).AnsiStr("C");
  b.Rec(50).I32(1).Rec(2021).AnsiStr("P").I16(0).Rec(50).I32(1);
  AppendEntry(b, 6);
  const QByteArray whole = b;

  // Cut inside the entry: mask, pages, page, items and entry each add a line.
  try {
    TVorlixStream stream(whole.left(whole.size() - 3));
    stream.Get();
    FAIL() << "a truncated mask was read";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.Errors().size(), 6);
    EXPECT_EQ(e.Errors().first(), "Stream read error.");
    EXPECT_EQ(e.Errors().count("The file has an internal error (bad block)."), 5);
  }
  // Every shorter prefix fails cleanly.
  for (qsizetype n = 2; n < whole.size(); ++n) {
    TVorlixStream stream(whole.left(n));
    EXPECT_THROW(stream.Get(), EVorlixError) << n;
  }
  // A page list that is no collection is refused.
  TSObjBytes wrong;
  wrong.Rec(2022).AnsiStr("Vorlix20-MASK").U8(6).U8(0);
  wrong.Desc("X", 9).AnsiStr("").I32(0).I32(1).I32(1).Bool(true).AnsiStr("");
  wrong.Rec(1558).I32(0);
  TVorlixStream wrongStream(wrong);
  EXPECT_THROW(wrongStream.Get(), EVorlixError);
  EXPECT_EQ(StreamStringMode, 0);
}
