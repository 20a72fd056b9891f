// Older symbol and sign libraries and user palettes: field order, the sign
// widths by library version, the Cyrillic libraries and damaged streams.
#include "core/older/SObj_Symbols.h"
#include "core/VorlixStreams.h"
#include "util/VorlixError.h"

#include "SObjTestBytes.h"

#include <gtest/gtest.h>

namespace {

const QByteArray CyrillicBytes("\xC4\xE0", 2); // "Да" in code page 1251

void RegisterClasses() {
  static const bool done = [] {
    if (!FindSClass(50)) RegisterSClass<TColl>(50);
    if (!FindSClass(3010)) RegisterLayoutElementSClasses();
    if (!FindSClass(1600)) RegisterSymbolSClasses();
    return true;
  }();
  (void)done;
}

class Symbols : public ::testing::Test {
protected:
  void SetUp() override { RegisterClasses(); }

  template <class T> static std::unique_ptr<T> Read(const QByteArray& ABytes) {
    TVorlixStream stream(ABytes);
    TSReader reader(stream);
    std::unique_ptr<T> record = reader.GetAs<T>();
    EXPECT_EQ(stream.Remaining(), 0) << "bytes left after " << T::StaticClassName().toStdString();
    return record;
  }

private:
  // Libraries of these versions hold 8-bit texts; the loader reads them in mode 0.
  TStreamStringModeScope FMode{0};
  TLoadedVersionScope FSymLib{StmIdf(QStringLiteral("Vorlix20-SYMLIB"))};
  TLoadedVersionScope FSgnLib{StmIdf(QStringLiteral("Vorlix20-SGNLIB"))};
  TLoadedVersionScope FUsrPal{StmIdf(QStringLiteral("Vorlix-USRPAL"))};
  TLoadedVersionScope FLayout{StmIdf(QStringLiteral("Vorlix20-CADGRF"))};
};

// One collection with a primitive of every stream form.
void Primitives(TSObjBytes& B) {
  B.Rec(50).I32(4);
  B.Rec(1600).U8(0);
  B.Rec(1601).U8(1).I16(1).I16(2).I16(3).I16(-4);
  B.Rec(1602).U8(5);
  for (qint16 v = 1; v <= 8; ++v)
    B.I16(v);
  B.Rec(1603).U8(4).I16(3).I16(0).I16(0).I16(10).I16(0).I16(5).I16(-8);
}

} // namespace

TEST_F(Symbols, SymbolLibrary) {
  TSObjBytes b;
  b.Rec(1605).Header("Vorlix20-SYMLIB", 1, 4).Desc("VORLDEF", 9).AnsiStr("Default");
  b.I32(0x55).Rec(50).I32(2);
  b.Rec(1604).I16(12).AnsiStr("");
  Primitives(b);
  b.Rec(0);
  b.Rec(1604).I16(13).AnsiStr("Well");
  b.Rec(0);
  Primitives(b);
  auto lib = Read<TAllSym>(b);
  ASSERT_TRUE(lib);
  EXPECT_EQ(StmIdf(QStringLiteral("Vorlix20-SYMLIB")).STM_LVHi, 1);
  EXPECT_EQ(StmIdf(QStringLiteral("Vorlix20-SYMLIB")).STM_LVLo, 4);
  EXPECT_EQ(lib->Descriptor, "VORLDEF");
  EXPECT_EQ(lib->DisplayName, "Default");
  EXPECT_EQ(lib->SymOptions, 0x55);
  ASSERT_TRUE(lib->Symbole);
  ASSERT_EQ(lib->Symbole->Count(), 2);

  const auto* unnamed = lib->Symbole->AtAs<TSymDraw>(0);
  ASSERT_TRUE(unnamed);
  EXPECT_EQ(unnamed->SymNumb, 12);
  EXPECT_EQ(unnamed->SymName, "12");
  EXPECT_FALSE(unnamed->FullDraw);
  ASSERT_TRUE(unnamed->EmptyDraw);
  ASSERT_EQ(unnamed->EmptyDraw->Count(), 4);
  EXPECT_EQ(unnamed->EmptyDraw->AtAs<TSymBase>(0)->DrawType, TSymDrawType::SymNull);
  const auto* rect = unnamed->EmptyDraw->AtAs<TSymCiRect>(1);
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->DrawType, TSymDrawType::SymEllipse);
  EXPECT_EQ(rect->X1, 1);
  EXPECT_EQ(rect->Y2, -4);
  const auto* arc = unnamed->EmptyDraw->AtAs<TSymArc>(2);
  ASSERT_TRUE(arc);
  EXPECT_EQ(arc->DrawType, TSymDrawType::SymArc);
  EXPECT_EQ(arc->X1, 1);
  EXPECT_EQ(arc->Y4, 8);
  const auto* poly = unnamed->EmptyDraw->AtAs<TSymPoly>(3);
  ASSERT_TRUE(poly);
  EXPECT_EQ(poly->PCount, 3);
  ASSERT_EQ(poly->PPolP.size(), 3u);
  EXPECT_EQ(poly->PPolP[1].X, 10);
  EXPECT_EQ(poly->PPolP[2].Y, -8);

  const auto* named = lib->Symbole->AtAs<TSymDraw>(1);
  ASSERT_TRUE(named);
  EXPECT_EQ(named->SymName, "Well");
  EXPECT_FALSE(named->EmptyDraw);
  ASSERT_TRUE(named->FullDraw);
}

TEST_F(Symbols, PolygonsWithoutPoints) {
  for (const qint16 count : {qint16(0), qint16(-5)}) {
    SCOPED_TRACE(count);
    auto poly = Read<TSymPoly>(TSObjBytes().Rec(1603).U8(4).I16(count));
    ASSERT_TRUE(poly);
    EXPECT_EQ(poly->PCount, count);
    EXPECT_TRUE(poly->PPolP.empty());
  }
  TVorlixStream hostile(TSObjBytes().Rec(1603).U8(4).I16(32767).I16(1).I16(2));
  EXPECT_THROW(hostile.Get(), EVorlixError);
}

TEST_F(Symbols, SignWidthsFollowTheLibraryVersion) {
  const struct {
    quint8 Version;
    quint8 Type;
    bool StoresColour, StoresWidths;
  } cases[] = {
      {0, 8, false, false}, // SgnWA
      {1, 2, true, false},  // Sgn12a
      {1, 8, true, true},   // SgnWA
      {2, 9, true, true},   // SgnWB
      {2, 10, true, false}, // SgnAddA
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << int(c.Version) << " type " << int(c.Type));
    StmIdf(QStringLiteral("Vorlix20-SGNLIB")).STM_LVLo = c.Version;
    TSObjBytes b;
    b.Rec(1606).I16(7).AnsiStr("Sand").U8(c.Type).U32(0xC0C0C0);
    b.Rec(50).I32(1).Rec(1600).U8(3); // empty form 1
    b.Rec(0).Rec(0).Rec(0).Rec(0);
    b.Rec(50).I32(0); // full form 3
    b.I16(0).I16(0).I16(32).I16(16);
    if (c.StoresColour) b.U32(0x00FF00);
    if (c.StoresWidths) b.I16(40).I16(60);
    auto sign = Read<TSgnDraw>(b);
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->SgnNumb, 7);
    EXPECT_EQ(sign->SgnName, "Sand");
    EXPECT_EQ(static_cast<quint8>(sign->SgnType), c.Type);
    EXPECT_EQ(sign->SgnBkCol, 0xC0C0C0u);
    ASSERT_TRUE(sign->EmptyDraw[0]);
    EXPECT_EQ(sign->EmptyDraw[0]->Count(), 1);
    EXPECT_FALSE(sign->FullDraw[0] || sign->EmptyDraw[1] || sign->FullDraw[1] ||
                 sign->EmptyDraw[2]);
    ASSERT_TRUE(sign->FullDraw[2]);
    EXPECT_EQ(sign->DrawExt, (TSRect{0, 0, 32, 16}));
    EXPECT_EQ(sign->SgnVwCol, c.StoresColour ? 0x00FF00u : 0u);
    EXPECT_EQ(sign->SgnHWide, c.StoresWidths ? 40 : 100);
    EXPECT_EQ(sign->SgnVWide, c.StoresWidths ? 60 : 100);
  }
}

TEST_F(Symbols, CyrillicLibrariesReadCodePage1251) {
  const struct {
    quint16 Number;
    const char* Identity;
    const char* Descriptor;
    QString Expected;
  } cases[] = {
      {1605, "Vorlix20-SYMLIB", "RUSYMB", QString::fromUtf8("Да")},
      {1605, "Vorlix20-SYMLIB", "rusymb", QString::fromUtf8("Да")},
      {1605, "Vorlix20-SYMLIB", "RUSIGN", QString::fromUtf8("Äà")},
      {1607, "Vorlix20-SGNLIB", "RuSign", QString::fromUtf8("Да")},
      {1607, "Vorlix20-SGNLIB", "DIN4023", QString::fromUtf8("Äà")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Descriptor);
    TSObjBytes b;
    b.Rec(c.Number).Header(c.Identity, 1, 0).Desc(c.Descriptor, 9).AnsiStr(CyrillicBytes);
    b.I32(3).Rec(50).I32(1);
    if (c.Number == 1605) {
      b.Rec(1604).I16(1).AnsiStr(CyrillicBytes).Rec(0).Rec(0);
    } else {
      b.Rec(1606).I16(1).AnsiStr(CyrillicBytes).U8(2).U32(0);
      for (int i = 0; i < 6; ++i)
        b.Rec(0);
      b.I16(0).I16(0).I16(0).I16(0);
    }
    TVorlixStream stream(b);
    TSReader reader(stream);
    std::unique_ptr<TSObject> root = reader.Get();
    EXPECT_EQ(stream.Remaining(), 0);
    EXPECT_EQ(StreamStringMode, 0);
    QString display, name;
    if (auto* sym = dynamic_cast<TAllSym*>(root.get())) {
      display = sym->DisplayName;
      name = sym->Symbole->AtAs<TSymDraw>(0)->SymName;
    } else if (auto* sgn = dynamic_cast<TAllSgn*>(root.get())) {
      display = sgn->DisplayName;
      name = sgn->Signaturen->AtAs<TSgnDraw>(0)->SgnName;
    }
    EXPECT_EQ(display, c.Expected);
    EXPECT_EQ(name, c.Expected);
  }
}

TEST_F(Symbols, StringModeIsRestoredAfterAFailure) {
  TSObjBytes b;
  b.Rec(1605).Header("Vorlix20-SYMLIB", 1, 0).Desc("RUSYMB", 9).AnsiStr(CyrillicBytes);
  b.I32(0).Rec(50).I32(1).Rec(1604).I16(1).AnsiStr(CyrillicBytes).Rec(50).I32(1).Rec(1603);
  const QByteArray whole = TSObjBytes(b).U8(4).I16(1).I16(5).I16(6).Rec(0);
  for (qsizetype cut = 0; cut < whole.size(); ++cut) {
    TVorlixStream stream(whole.left(cut));
    EXPECT_THROW(stream.Get(), Exception) << "cut at " << cut;
    EXPECT_EQ(StreamStringMode, 0) << "cut at " << cut;
  }
  TVorlixStream stream(whole);
  EXPECT_TRUE(stream.Get());
  EXPECT_EQ(StreamStringMode, 0);
}

TEST_F(Symbols, UserPalettes) {
  StmIdf(QStringLiteral("Vorlix20-CADGRF")).STM_LVHi = 0;
  StmIdf(QStringLiteral("Vorlix20-CADGRF")).STM_LVLo = 18;
  TSObjBytes b;
  b.Rec(1616).Header("Vorlix-USRPAL", 1, 2);
  // Fills: one palette with one entry.
  b.Rec(50).I32(1).Rec(1609).Desc("FILLS", 9).AnsiStr("Fills").I32(1);
  b.Rec(50).I32(1).Rec(1608).AnsiStr("Gravel").Desc("DIN4023", 9).U8(1);
  b.U8(1).I16(5).U8(1).I16(0).U8(0).I16(0).U8(0).I16(0).U8(0).I16(0).U8(0);
  b.U32(0xFFFFFF).U32(0).Bool(true).I16(1).I16(2).U32(3).I16(4).U32(0);
  // Lines: two palettes, the second empty.
  b.Rec(50).I32(2).Rec(1611).Desc("LINES", 9).AnsiStr("Lines").I32(2);
  b.Rec(50).I32(1).Rec(1610).AnsiStr("Dash").I16(2).U32(0xFF).I16(3).U32(0);
  b.Rec(1611).Desc("", 9).AnsiStr("").I32(0).Rec(0);
  // Fonts.
  b.Rec(50).I32(1).Rec(1613).Desc("FONTS", 9).AnsiStr("Fonts").I32(3);
  b.Rec(50).I32(1).Rec(1612).AnsiStr("Title");
  b.I32(-20).I32(0).I32(0).I32(0).I32(700);
  b.U8(0).U8(0).U8(0).U8(1).U8(0).U8(0).U8(2).U8(2).AnsiStr("Arial");
  b.U32(0x10).U16(1).U8(0).U32(0).U8(0).I16(0).U32(0).I16(0).U32(0);
  b.Bool(false).Bool(false).Bool(true).U8(0);
  // Symbols.
  b.Rec(50).I32(1).Rec(1615).Desc("SYMBS", 9).AnsiStr("Symbols").I32(4);
  b.Rec(50).I32(1).Rec(1614).AnsiStr("Well").Desc("VORLDEF", 9).I16(3);
  b.U8(1);
  for (int i = 0; i < 5; ++i)
    b.I16(0).U8(0);
  b.U32(0).U32(0).Bool(false).I16(1).U32(0).I16(0).U32(0).U8(1).U32(0);

  auto pals = Read<TPALO_UserPals>(b);
  ASSERT_TRUE(pals);
  EXPECT_EQ(StmIdf(QStringLiteral("Vorlix-USRPAL")).STM_LVHi, 1);
  EXPECT_EQ(StmIdf(QStringLiteral("Vorlix-USRPAL")).STM_LVLo, 2);

  const TPALO_UsrFillPal* fills = pals->GetFillPal(0);
  ASSERT_TRUE(fills);
  EXPECT_EQ(fills->Descriptor, "FILLS");
  EXPECT_EQ(fills->DisplayName, "Fills");
  EXPECT_EQ(fills->Options, 1);
  const auto* fill = fills->Signaturen->AtAs<TPALO_UsrFillEntry>(0);
  ASSERT_TRUE(fill);
  EXPECT_EQ(fill->FillName, "Gravel");
  EXPECT_EQ(fill->FillParam.SignTab, "DIN4023");
  EXPECT_EQ(fill->FillParam.FillSign.MainSign[0].SIdx, 5);
  EXPECT_TRUE(fill->FillParam.FillSign.Transparent);
  EXPECT_EQ(fill->FillParam.PenWidth, 4);

  ASSERT_TRUE(pals->GetLinePal(1));
  EXPECT_FALSE(pals->GetLinePal(1)->Linien);
  const auto* line = pals->GetLinePal(0)->Linien->AtAs<TPALO_UsrLineEntry>(0);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->LineName, "Dash");
  EXPECT_EQ(line->LineParam.PenColor, 0xFFu);
  EXPECT_EQ(line->LineParam.PenWidth, 3);

  const auto* font = pals->GetFontPal(0)->Texte->AtAs<TPALO_UsrFontEntry>(0);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->TextParam.TheText, "Title");
  EXPECT_EQ(font->TextParam.TheFont.lfWeight, 700);
  EXPECT_EQ(font->TextParam.TheFont.lfFaceName, "Arial");
  EXPECT_EQ(font->TextParam.TextCol, 0x10u);
  EXPECT_TRUE(font->TextParam.WordBreak);

  const auto* symb = pals->GetSymbPal(0)->Symbole->AtAs<TPALO_UsrSymbEntry>(0);
  ASSERT_TRUE(symb);
  EXPECT_EQ(symb->SymbName, "Well");
  EXPECT_EQ(symb->SymbParam.SymbTab, "VORLDEF");
  EXPECT_EQ(symb->SymbParam.SymbNr, 3);
  EXPECT_EQ(symb->SymbParam.BackMode, 1);

  for (const qint32 idx : {-1, 1}) {
    EXPECT_EQ(pals->GetFontPal(idx), nullptr) << idx;
    EXPECT_EQ(pals->GetFillPal(idx), nullptr) << idx;
    EXPECT_EQ(pals->GetSymbPal(idx), nullptr) << idx;
  }
  EXPECT_EQ(pals->GetLinePal(2), nullptr);
  // A palette record without lists hands out nothing.
  EXPECT_EQ(TPALO_UserPals().GetFillPal(0), nullptr);
}
