// Older layout element records: field order and widths by layout version,
// the parameter blocks, nested pictures and groups, and damaged streams.
#include "core/older/SObj_LayoutElements.h"
#include "core/older/SObj_LayoutRoot.h"
#include "core/VorlixStreams.h"
#include "util/VorlixError.h"

#include "SObjTestBytes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TSTMIdf& LayoutIdf() {
  return StmIdf(QStringLiteral("Vorlix20-CADGRF"));
}

// A 6-byte real for values with a short binary fraction.
void Real48(TSObjBytes& B, double AValue) {
  if (AValue == 0.0) {
    B.Bytes(QByteArray(6, '\0'));
    return;
  }
  int exponent = 0;
  const double m = std::frexp(std::fabs(AValue), &exponent); // |v| = m * 2^exponent
  quint64 mantissa = static_cast<quint64>((2 * m - 1) * double(quint64(1) << 39));
  if (AValue < 0) mantissa |= quint64(1) << 39;
  B.U8(static_cast<quint8>(exponent + 128));
  for (int i = 0; i < 5; ++i)
    B.U8(static_cast<quint8>(mantissa >> (8 * i)));
}

void Coord(TSObjBytes& B, qint32 AValue, bool AWide) {
  if (AWide) {
    B.I32(AValue);
  } else {
    B.I16(static_cast<qint16>(AValue));
  }
}

void Rect(TSObjBytes& B, qint32 L, qint32 T, qint32 R, qint32 Bo, bool AWide) {
  for (qint32 v : {L, T, R, Bo})
    Coord(B, v, AWide);
}

void Basis(TSObjBytes& B, bool AWide, quint8 AIdent = 21) {
  B.U8(AIdent);
  Coord(B, -5, AWide);
  Coord(B, 300, AWide);
  Real48(B, 2.5);
  Real48(B, -1.0);
  B.I16(45);
  Rect(B, 1, 2, 30, 40, AWide);
  B.Bool(true).U16(0x0102).U8(3).U32(0xDEADBEEF);
}

void CheckBasis(const TVLO_EBasis& E, quint8 AIdent = 21) {
  EXPECT_EQ(static_cast<quint8>(E.Ident), AIdent);
  EXPECT_EQ(E.XPos, -5);
  EXPECT_EQ(E.YPos, 300);
  EXPECT_DOUBLE_EQ(E.RXPos, 2.5);
  EXPECT_DOUBLE_EQ(E.RYPos, -1.0);
  EXPECT_EQ(E.ObjAngle, 45);
  EXPECT_EQ(E.GroupRect, (TSRect{1, 2, 30, 40}));
  EXPECT_TRUE(E.Selecte);
  EXPECT_EQ(E.Style, 0x0102);
  EXPECT_EQ(E.Layer, 3);
}

void BaseRect(TSObjBytes& B, bool AWide, quint8 AIdent = 21) {
  Basis(B, AWide, AIdent);
  Coord(B, 100, AWide);
  Coord(B, 200, AWide);
  Real48(B, 1.0);
  Real48(B, 3.0);
  B.I16(7).I16(8);
}

void CheckBaseRect(const TVLO_EBaseRectangle& E, quint8 AIdent = 21) {
  CheckBasis(E, AIdent);
  EXPECT_EQ(E.XWide, 100);
  EXPECT_EQ(E.YWide, 200);
  EXPECT_DOUBLE_EQ(E.RXWide, 1.0);
  EXPECT_DOUBLE_EQ(E.RYWide, 3.0);
  EXPECT_EQ(E.MinXWide, 7);
  EXPECT_EQ(E.MinYWide, 8);
}

void SignBlock(TSObjBytes& B, bool ATransparent) {
  B.U8(2);
  for (qint16 i = 0; i < 4; ++i)
    B.I16(static_cast<qint16>(10 + i)).U8(static_cast<quint8>(i));
  B.I16(-3).U8(9).U32(0x00FF00).U32(0x0000FF).Bool(ATransparent);
}

void CheckSignBlock(const T3SDSign& S) {
  EXPECT_EQ(S.MainSignC, 2);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(S.MainSign[i].SIdx, 10 + i);
    EXPECT_EQ(S.MainSign[i].SQu, i);
  }
  EXPECT_EQ(S.NebenSign.SIdx, -3);
  EXPECT_EQ(S.NebenSign.SQu, 9);
  EXPECT_EQ(S.BackColor, 0x00FF00u);
  EXPECT_EQ(S.SignColor, 0x0000FFu);
}

void LineBlock(TSObjBytes& B) {
  B.I16(2).U32(0x123456).I16(3).U32(0);
}

void CheckLineBlock(const TVLBT_BaseLineParam& L) {
  EXPECT_EQ(L.PenInd, 2);
  EXPECT_EQ(L.PenColor, 0x123456u);
  EXPECT_EQ(L.PenWidth, 3);
}

void FillBlock(TSObjBytes& B, bool ATransparent = true) {
  B.Desc("DIN4023", 9).U8(1);
  SignBlock(B, ATransparent);
  B.I16(4).I16(5).U32(0xABCDEF).I16(6).U32(0);
}

void CheckFillBlock(const TVLBT_BaseFillParam& F) {
  EXPECT_EQ(F.SignTab, "DIN4023");
  EXPECT_EQ(F.FillType, TVLBT_FillType::FTVL_Vector);
  CheckSignBlock(F.FillSign);
  EXPECT_EQ(F.SignPenW, 4);
  EXPECT_EQ(F.PenInd, 5);
  EXPECT_EQ(F.PenColor, 0xABCDEFu);
  EXPECT_EQ(F.PenWidth, 6);
}

void SymbolBlock(TSObjBytes& B) {
  B.Desc("SYMB", 9).I16(12);
  SignBlock(B, true);
  B.I16(1).U32(0x0A0B0C).I16(2).U32(0);
  B.U8(1).U32(0);
}

void FontBlock(TSObjBytes& B, const QString& AFace) {
  B.I32(-16).I32(0).I32(900).I32(900).I32(700);
  B.U8(1).U8(0).U8(1).U8(204).U8(3).U8(2).U8(5).U8(34);
  B.Str(AFace);
}

void TextBlock(TSObjBytes& B, const QString& AFace = QStringLiteral("Courier")) {
  B.Str(QStringLiteral("Hello"));
  FontBlock(B, AFace);
  B.U32(0x112233).U16(6).U8(1).U32(0xFFFFFF).U8(4);
  LineBlock(B);
  B.Bool(true).Bool(false).Bool(true).U8(0xEE);
}

// The trailer of a picture block after its picture.
void PictTail(TSObjBytes& B) {
  B.Bool(true).U32(0x010203).Bool(true).U8(0).U8(0).U8(0);
}

// Stands in for the layout root: reads its header into the layout version
// and one coordinate under the version it set.
class TTestLayoutRoot : public TSObject {
  SOBJECT_CLASS(TTestLayoutRoot)
public:
  qint32 Value = 0;
  void Load(TSReader& S) override {
    (void)S.ReadAnsiString();
    LayoutIdf().STM_LVHi = S.ReadByte();
    LayoutIdf().STM_LVLo = S.ReadByte();
    Value = ReadCoord(S);
  }
};

// A record of any class, as attribute definitions and charts are held.
class TTestAny : public TSObject {
  SOBJECT_CLASS(TTestAny)
public:
  qint32 Value = 0;
  void Load(TSReader& S) override { Value = S.ReadInt32(); }
};

constexpr quint16 TestRootNumber = 60300;
constexpr quint16 TestAnyNumber = 60301;

void RegisterClasses() {
  static const bool done = [] {
    if (!FindSClass(50)) RegisterSClass<TColl>(50);
    if (!FindSClass(3010)) RegisterLayoutElementSClasses();
    if (!FindSClass(3000)) RegisterLayoutRootSClasses();
    RegisterSClass<TTestLayoutRoot>(TestRootNumber);
    RegisterSClass<TTestAny>(TestAnyNumber);
    return true;
  }();
  (void)done;
}

class LayoutElements : public ::testing::Test {
protected:
  void SetUp() override { RegisterClasses(); }

  static void SetLayoutVersion(quint8 AHi, quint8 ALo) {
    LayoutIdf().STM_LVHi = AHi;
    LayoutIdf().STM_LVLo = ALo;
  }

  // Reads one record of class T and expects every byte consumed.
  template <class T> static std::unique_ptr<T> Read(const QByteArray& ABytes) {
    TVorlixStream stream(ABytes);
    TSReader reader(stream);
    std::unique_ptr<T> record = reader.GetAs<T>();
    EXPECT_EQ(stream.Remaining(), 0) << "bytes left after " << T::StaticClassName().toStdString();
    return record;
  }

private:
  TLoadedVersionScope FKeepVersion{LayoutIdf()};
  TStreamStringModeScope FMode{3};
};

} // namespace

TEST_F(LayoutElements, CoordinatesAre16BitUpToVersion9) {
  for (const quint8 version : {quint8(9), quint8(10)}) {
    SCOPED_TRACE(version);
    SetLayoutVersion(0, version);
    const bool wide = version > 9;
    TSObjBytes b;
    b.Rec(3010);
    Basis(b, wide);
    EXPECT_EQ(b.Data().size() - 2, wide ? 47 : 35);
    auto basis = Read<TVLO_EBasis>(b);
    ASSERT_TRUE(basis);
    CheckBasis(*basis);
  }
  // 16-bit coordinates are sign-extended.
  SetLayoutVersion(0, 9);
  TVorlixStream stream(TSObjBytes().I16(-2).I16(-3).I16(-4).I16(-5).I16(-6));
  TSReader reader(stream);
  EXPECT_EQ(ReadCoord(reader), -2);
  EXPECT_EQ(ReadLayoutRect(reader), (TSRect{-3, -4, -5, -6}));
}

TEST_F(LayoutElements, RectangleWithFillBlock) {
  SetLayoutVersion(0, 18);
  TSObjBytes b;
  b.Rec(3012);
  BaseRect(b, true);
  FillBlock(b);
  auto rect = Read<TVLO_ERectangle>(b);
  ASSERT_TRUE(rect);
  CheckBaseRect(*rect);
  CheckFillBlock(rect->DrawParam);
  EXPECT_TRUE(rect->DrawParam.FillSign.Transparent);
}

TEST_F(LayoutElements, EarlyFillSignsAreNeverTransparent) {
  const struct {
    quint8 Hi, Lo;
    bool Transparent;
  } cases[] = {{0, 2, false}, {0, 3, true}, {1, 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Hi) << "." << int(c.Lo));
    SetLayoutVersion(c.Hi, c.Lo);
    TSObjBytes fill;
    FillBlock(fill, true);
    TSObjBytes raster;
    SignBlock(raster, true);
    raster.I16(1).U32(0).I16(0).U32(0);
    TVorlixStream stream(fill.Data() + raster.Data());
    TSReader reader(stream);
    TVLBT_BaseFillParam fillParam;
    fillParam.Load(reader);
    TVLBT_RasterFillParam rasterParam;
    rasterParam.Load(reader);
    EXPECT_EQ(stream.Remaining(), 0);
    EXPECT_EQ(fillParam.FillSign.Transparent, c.Transparent);
    EXPECT_EQ(rasterParam.FillSign.Transparent, c.Transparent);
  }
}

TEST_F(LayoutElements, EllipseCircleAndSymbolWidths) {
  for (const quint8 version : {quint8(9), quint8(10)}) {
    SCOPED_TRACE(version);
    SetLayoutVersion(0, version);
    const bool wide = version > 9;

    // The ellipse's minimum sizes are coordinates, not int16.
    TSObjBytes ellipse;
    ellipse.Rec(3013);
    Basis(ellipse, wide, 22);
    Coord(ellipse, wide ? 70000 : 10000, wide);
    Coord(ellipse, 11, wide);
    Real48(ellipse, 0.5);
    Real48(ellipse, 0.0);
    Coord(ellipse, 12, wide);
    Coord(ellipse, -13, wide);
    FillBlock(ellipse);
    auto e = Read<TVLO_EEllipse>(ellipse);
    ASSERT_TRUE(e);
    CheckBasis(*e, 22);
    EXPECT_EQ(e->XWide, wide ? 70000 : 10000);
    EXPECT_EQ(e->YWide, 11);
    EXPECT_DOUBLE_EQ(e->RXWide, 0.5);
    EXPECT_EQ(e->MinXWide, 12);
    EXPECT_EQ(e->MinYWide, -13);
    CheckFillBlock(e->DrawParam);

    TSObjBytes circle;
    circle.Rec(3014);
    Basis(circle, wide, 23);
    Coord(circle, 25, wide);
    Real48(circle, 2.5);
    Coord(circle, 3, wide);
    FillBlock(circle);
    auto c = Read<TVLO_ECircle>(circle);
    ASSERT_TRUE(c);
    CheckBasis(*c, 23);
    EXPECT_EQ(c->Radius, 25);
    EXPECT_DOUBLE_EQ(c->RRadius, 2.5);
    EXPECT_EQ(c->MinRadius, 3);
    CheckFillBlock(c->DrawParam);

    TSObjBytes symbol;
    symbol.Rec(3020);
    Basis(symbol, wide, 38);
    for (qint32 v : {1, 2})
      Coord(symbol, v, wide);
    Real48(symbol, 1.0);
    Real48(symbol, 1.0);
    for (qint32 v : {3, 4})
      Coord(symbol, v, wide);
    SymbolBlock(symbol);
    auto s = Read<TVLO_ESymbol>(symbol);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->MinYWide, 4);
    EXPECT_EQ(s->DrawParam.SymbTab, "SYMB");
    EXPECT_EQ(s->DrawParam.SymbNr, 12);
    CheckSignBlock(s->DrawParam.SymbDraw.FillSign);
    EXPECT_EQ(s->DrawParam.SymbDraw.PenInd, 1);
    EXPECT_EQ(s->DrawParam.SymbDraw.PenColor, 0x0A0B0Cu);
    EXPECT_EQ(s->DrawParam.SymbDraw.PenWidth, 2);
    EXPECT_EQ(s->DrawParam.BackMode, 1);
  }
}

TEST_F(LayoutElements, AttributeRecordsCameWithVersion14) {
  const struct {
    quint8 Version;
    quint16 AttrNumber; // 0xFFFF: no number stored
    bool HasAttr;
  } cases[] = {{13, 0xFFFF, false}, {14, 0, false}, {14, TestAnyNumber, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Version);
    SetLayoutVersion(0, c.Version);
    auto attr = [&](TSObjBytes& b) {
      if (c.AttrNumber == 0xFFFF) return;
      b.Rec(c.AttrNumber);
      if (c.AttrNumber) b.I32(77);
    };
    TSObjBytes line;
    line.Rec(3015);
    BaseRect(line, true);
    LineBlock(line);
    attr(line);
    auto l = Read<TVLO_ELine>(line);
    ASSERT_TRUE(l);
    CheckBaseRect(*l);
    CheckLineBlock(l->DrawParam);
    ASSERT_EQ(l->AttrDS != nullptr, c.HasAttr);
    if (c.HasAttr) {
      EXPECT_EQ(static_cast<TTestAny*>(l->AttrDS.get())->Value, 77);
    }

    TSObjBytes poly;
    poly.Rec(3017);
    BaseRect(poly, true);
    FillBlock(poly);
    poly.Rec(50).I32(2);
    poly.Rec(3016).I32(-1).I32(2);
    Real48(poly, 1.0);
    Real48(poly, 2.5);
    poly.Rec(3016).I32(3).I32(4);
    Real48(poly, 0.0);
    Real48(poly, 0.0);
    attr(poly);
    auto p = Read<TVLO_EPolyline>(poly);
    ASSERT_TRUE(p);
    CheckFillBlock(p->DrawParam);
    ASSERT_TRUE(p->PP);
    ASSERT_EQ(p->PP->Count(), 2);
    const auto* first = p->PP->AtAs<TVLO_EPolyPoint>(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->X, -1);
    EXPECT_EQ(first->Y, 2);
    EXPECT_DOUBLE_EQ(first->RX, 1.0);
    EXPECT_DOUBLE_EQ(first->RY, 2.5);
    EXPECT_EQ(p->PP->AtAs<TVLO_EPolyPoint>(1)->Y, 4);
    EXPECT_EQ(p->AttrDS != nullptr, c.HasAttr);
  }
}

TEST_F(LayoutElements, TextBlockAndFontFaceCut) {
  SetLayoutVersion(0, 18);
  const QString longFace = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn"); // 40
  for (const quint16 number : {quint16(3018), quint16(3058)}) {
    SCOPED_TRACE(number);
    TSObjBytes b;
    b.Rec(number);
    BaseRect(b, true);
    TextBlock(b, longFace);
    auto text = Read<TVLO_EText>(b);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->ClassName(), number == 3018 ? "TVLO_EText" : "TVLO_ESCText");
    CheckBaseRect(*text);
    const TVLBT_TextParam& t = text->TextParam;
    EXPECT_EQ(t.TheText, "Hello");
    EXPECT_EQ(t.TheFont.lfHeight, -16);
    EXPECT_EQ(t.TheFont.lfEscapement, 900);
    EXPECT_EQ(t.TheFont.lfOrientation, 900);
    EXPECT_EQ(t.TheFont.lfWeight, 700);
    EXPECT_EQ(t.TheFont.lfItalic, 1);
    EXPECT_EQ(t.TheFont.lfStrikeOut, 1);
    EXPECT_EQ(t.TheFont.lfCharSet, 204);
    EXPECT_EQ(t.TheFont.lfOutPrecision, 3);
    EXPECT_EQ(t.TheFont.lfClipPrecision, 2);
    EXPECT_EQ(t.TheFont.lfQuality, 5);
    EXPECT_EQ(t.TheFont.lfPitchAndFamily, 34);
    EXPECT_EQ(t.TheFont.lfFaceName, longFace.left(31));
    EXPECT_EQ(t.TextCol, 0x112233u);
    EXPECT_EQ(t.TheAlign, 6);
    EXPECT_EQ(t.BackMode, 1);
    EXPECT_EQ(t.BackColor, 0xFFFFFFu);
    EXPECT_EQ(t.TrcNumb, 4);
    CheckLineBlock(t.RandLine);
    EXPECT_TRUE(t.IgnDBBS);
    EXPECT_FALSE(t.ReplBS);
    EXPECT_TRUE(t.WordBreak);
  }
}

TEST_F(LayoutElements, PictureKinds) {
  const QByteArray data("\x01\x02\x03", 3);
  const struct {
    const char* Name;
    quint8 Version;
    quint8 Kind;
    QByteArray Picture; // what stands between the kind byte and the trailer
  } cases[] = {
      {"bitmap", 18, 1, TSObjBytes().Rec(1559).I32(3).Bytes(data)},
      {"metafile", 18, 2, TSObjBytes().U16(0).I32(3).Bytes(data)},
      {"raster before 15", 14, 4, TSObjBytes().U16(0).I32(3).Bytes(data)},
      {"raster from 15", 15, 4, TSObjBytes().U16(0).U8(3).I32(3).Bytes(data)},
      {"file name", 18, 5, TSObjBytes().Str("a.bmp")},
      {"linked file", 18, 6, TSObjBytes().Str("b.jpg")},
      {"no picture", 18, 7, QByteArray()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    SetLayoutVersion(0, c.Version);
    TSObjBytes b;
    b.Rec(3019);
    BaseRect(b, true);
    b.U8(c.Kind).Bytes(c.Picture);
    PictTail(b);
    auto pict = Read<TVLO_EPicture>(b);
    ASSERT_TRUE(pict);
    CheckBaseRect(*pict);
    const TVLBT_PictParam& p = pict->PictParam;
    EXPECT_EQ(p.BildType, c.Kind);
    EXPECT_EQ(p.AnBitmap != nullptr, c.Kind == 1);
    EXPECT_EQ(p.AnMetafile != nullptr, c.Kind == 2);
    EXPECT_EQ(p.AnJPG != nullptr, c.Kind == 4);
    if (p.AnBitmap) {
      EXPECT_EQ(p.AnBitmap->FSize, 3);
      EXPECT_EQ(p.AnBitmap->FImage, data);
    }
    if (p.AnMetafile) {
      EXPECT_EQ(p.AnMetafile->Data(), data);
    }
    if (p.AnJPG) {
      EXPECT_EQ(p.AnJPG->FType, c.Version > 14 ? 3 : 1);
      EXPECT_EQ(p.AnJPG->Data(), data);
    }
    EXPECT_EQ(p.AnName, c.Kind == 5 ? "a.bmp" : c.Kind == 6 ? "b.jpg" : "");
    EXPECT_TRUE(p.Transparent);
    EXPECT_EQ(p.MonoColor, 0x010203u);
    EXPECT_TRUE(p.OriXYLen);
  }
}

TEST_F(LayoutElements, NestedLayoutVersionEndsWithItsPicture) {
  SetLayoutVersion(0, 10);
  // The nested layout is of version 9: its coordinate has 16 bits. The
  // outer layout's coordinate after the picture has 32 bits again.
  TSObjBytes b;
  b.U8(3).Rec(TestRootNumber).Header("Vorlix20-CADGRF", 0, 9).I16(-7);
  PictTail(b);
  b.I32(123456);
  TVorlixStream stream(b);
  TSReader reader(stream);
  TVLBT_PictParam pict;
  pict.Load(reader);
  ASSERT_TRUE(pict.AnVorlix);
  EXPECT_EQ(static_cast<TTestLayoutRoot*>(pict.AnVorlix.get())->Value, -7);
  EXPECT_EQ(LayoutVersion(), 10);
  EXPECT_EQ(ReadCoord(reader), 123456);
  EXPECT_EQ(stream.Remaining(), 0);

  // Also when the nested layout fails.
  TSObjBytes broken;
  broken.U8(3).Rec(TestRootNumber).Header("Vorlix20-CADGRF", 1, 2).U8(0);
  TVorlixStream brokenStream(broken);
  TSReader brokenReader(brokenStream);
  TVLBT_PictParam failed;
  EXPECT_THROW(failed.Load(brokenReader), EVorlixError);
  EXPECT_EQ(LayoutMajorVersion(), 0);
  EXPECT_EQ(LayoutVersion(), 10);
  EXPECT_EQ(failed.BildType, 0);
  EXPECT_FALSE(failed.AnVorlix);
}

TEST_F(LayoutElements, EmbeddedLayoutIsMarkedInserted) {
  SetLayoutVersion(0, 18);
  // A layout of version 0.1 holding one vertex with 16-bit coordinates.
  TSObjBytes b;
  b.U8(3).Rec(3000).Header("Vorlix20-CADGRF", 0, 1).U8(2).I16(7).U8(0).Bytes(QByteArray(17, 'r'));
  b.I32(1).Rec(3016).I16(-3).I16(4);
  Real48(b, 0.0);
  Real48(b, 0.0);
  b.Str("Inner").U8(0).Rec(0).Rec(0);
  PictTail(b);
  TVorlixStream stream(b);
  TSReader reader(stream);
  TVLBT_PictParam pict;
  pict.Load(reader);
  EXPECT_EQ(stream.Remaining(), 0);
  const auto* layout = dynamic_cast<TVL_Coll*>(pict.AnVorlix.get());
  ASSERT_TRUE(layout);
  EXPECT_TRUE(layout->IsInserted);
  EXPECT_EQ(layout->LongName, "Inner");
  ASSERT_EQ(layout->Count(), 1);
  EXPECT_EQ(layout->AtAs<TVLO_EPolyPoint>(0)->X, -3);
  EXPECT_EQ(LayoutVersion(), 18);
}

TEST_F(LayoutElements, FailedPictureLeavesNoKind) {
  SetLayoutVersion(0, 18);
  const struct {
    const char* Name;
    QByteArray Bytes;
  } cases[] = {
      {"bitmap", TSObjBytes().U8(1).Rec(1559).I32(10).U8(1)},
      {"metafile", TSObjBytes().U8(2).U16(0).I32(10).U8(1)},
      {"raster", TSObjBytes().U8(4).U16(0)},
      {"hostile count", TSObjBytes().U8(2).U16(0).I32(0x7FFFFFFF)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TVorlixStream stream(c.Bytes);
    TSReader reader(stream);
    TVLBT_PictParam pict;
    EXPECT_THROW(pict.Load(reader), Exception);
    EXPECT_EQ(pict.BildType, 0);
    EXPECT_FALSE(pict.AnBitmap || pict.AnMetafile || pict.AnJPG);
  }
}

TEST_F(LayoutElements, VariablePictureAndChart) {
  SetLayoutVersion(0, 18);
  TSObjBytes var;
  var.Rec(3068);
  BaseRect(var, true);
  var.U8(5).Str("x.png");
  PictTail(var);
  var.Str("PICTURE").U8(2).U8(2).U8(1).U8(4).Bool(true).U8(0);
  auto v = Read<TVLO_EVarPict>(var);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->PictParam.AnName, "x.png");
  EXPECT_EQ(v->VarPictParam.TheVar, "PICTURE");
  EXPECT_EQ(v->VarPictParam.TrcNumb, 2);
  EXPECT_EQ(v->VarPictParam.TXWhat, TWB_WhatText::Klartext);
  EXPECT_EQ(v->VarPictParam.ImageSource, 1);
  EXPECT_EQ(v->VarPictParam.ImageLayer, 4);
  EXPECT_TRUE(v->VarPictParam.PrintIcon);

  TSObjBytes chart;
  chart.Rec(3070);
  BaseRect(chart, true);
  chart.U8(0);
  PictTail(chart);
  chart.Rec(TestAnyNumber).I32(5).U32(0);
  auto g = Read<TVLO_EGGL>(chart);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->PictParam.BildType, 0);
  EXPECT_EQ(g->GRFChartParam.GRFChartType, TGRFChartType::grf_GGLChart);
  ASSERT_TRUE(g->GRFChartParam.GRFChart);
  EXPECT_EQ(static_cast<TTestAny*>(g->GRFChartParam.GRFChart.get())->Value, 5);
}

TEST_F(LayoutElements, GroupWrappersReadAsGroups) {
  const quint16 numbers[] = {3031, 3032, 3033, 3034, 3035, 3036, 3037, 3038, 3039, 3052,
                             3055, 3057, 3059, 3061, 3063, 3065, 3067, 3069, 3071, 3074};
  for (const quint8 version : {quint8(9), quint8(10)}) {
    SetLayoutVersion(0, version);
    const bool wide = version > 9;
    for (const quint16 number : numbers) {
      SCOPED_TRACE(testing::Message() << number << " version " << int(version));
      TSObjBytes b;
      b.Rec(number);
      BaseRect(b, wide, 20);
      b.Bool(true);
      Coord(b, 15, wide);
      Coord(b, -16, wide);
      b.Rec(3030).I32(1).Rec(3012);
      BaseRect(b, wide);
      FillBlock(b);
      auto group = Read<TVLO_EGroup>(b);
      ASSERT_TRUE(group);
      EXPECT_EQ(group->ClassName(), GetSClass(number).ClassName);
      CheckBaseRect(*group, 20);
      EXPECT_TRUE(group->WantSel);
      EXPECT_EQ(group->OriMinXWide, 15);
      EXPECT_EQ(group->OriMinYWide, -16);
      ASSERT_TRUE(group->TheObjects);
      EXPECT_EQ(group->TheObjects->ClassName(), "TVLO_GroupElements");
      ASSERT_EQ(group->TheObjects->Count(), 1);
      const auto* member = group->TheObjects->AtAs<TVLO_ERectangle>(0);
      ASSERT_TRUE(member);
      CheckFillBlock(member->DrawParam);
    }
  }
}

TEST_F(LayoutElements, LogColumnBase) {
  for (const quint8 version : {quint8(9), quint8(10)}) {
    SCOPED_TRACE(version);
    SetLayoutVersion(0, version);
    const bool wide = version > 9;
    TSObjBytes b;
    b.Rec(3050);
    BaseRect(b, wide, 14);
    b.Bool(true);
    Rect(b, 5, 6, 50, 60, wide);
    Coord(b, -20, wide);
    auto e = Read<TVLO_PGElement>(b);
    ASSERT_TRUE(e);
    CheckBaseRect(*e, 14);
    EXPECT_TRUE(e->FirstPSet);
    EXPECT_EQ(e->InnRect, (TSRect{5, 6, 50, 60}));
    EXPECT_EQ(e->GOKBeg, -20);
  }
}

TEST_F(LayoutElements, ScaleBlockAndDefaults) {
  TSObjBytes b;
  b.U16(100).U16(200);
  Real48(b, 1.0);
  Real48(b, 2.5);
  b.Bool(false).Bool(true).Bool(true);
  TVorlixStream stream(b);
  TSReader reader(stream);
  TVLPG_ScaleP scale;
  scale.Load(reader);
  EXPECT_EQ(stream.Remaining(), 0);
  EXPECT_EQ(scale.BSVerScale, 100);
  EXPECT_EQ(scale.BSOVerScale, 200);
  EXPECT_DOUBLE_EQ(scale.BSDrawVon, 1.0);
  EXPECT_DOUBLE_EQ(scale.BSDrawBis, 2.5);
  EXPECT_FALSE(scale.BSDrawAuto);
  EXPECT_TRUE(scale.BSAutoScale);
  EXPECT_TRUE(scale.BSPageScale);

  const TVLPG_ScaleP defaultScale = TVLPG_ScaleP::Default();
  EXPECT_TRUE(defaultScale.BSDrawAuto && defaultScale.BSAutoScale && !defaultScale.BSPageScale);

  const TVLBT_SymbolParam symbol = TVLBT_SymbolParam::Default();
  EXPECT_EQ(symbol.SymbTab, "VORLDEF");
  EXPECT_EQ(symbol.SymbNr, 1);
  EXPECT_EQ(symbol.SymbDraw.FillSign.MainSign[0].SIdx, 1);
  EXPECT_EQ(symbol.SymbDraw.FillSign.MainSign[0].SQu, 1);
  EXPECT_EQ(symbol.SymbDraw.FillSign.MainSignC, 1);
  EXPECT_EQ(symbol.SymbDraw.FillSign.BackColor, 0xFFFFFFu);
  EXPECT_EQ(symbol.SymbDraw.PenInd, 1);
  EXPECT_EQ(TVLBT_RasterFillParam::Default().FillSign.MainSign[0].SIdx, 0);

  const tagLOGFONTW font = tagLOGFONTW::Default();
  EXPECT_EQ(font.lfHeight, -13);
  EXPECT_EQ(font.lfWeight, 400);
  EXPECT_EQ(font.lfCharSet, 1);
  EXPECT_EQ(font.lfQuality, 2);
  EXPECT_EQ(font.lfPitchAndFamily, 2);
  EXPECT_EQ(font.lfFaceName, "Arial");
}

TEST_F(LayoutElements, EachNestingLevelOfAFailureAddsOneLine) {
  SetLayoutVersion(0, 18);
  // A group holding a rectangle whose fill block ends early.
  TSObjBytes b;
  b.Rec(3031);
  BaseRect(b, true);
  b.Bool(false).I32(0).I32(0).Rec(3030).I32(1).Rec(3012);
  BaseRect(b, true);
  b.Desc("DIN", 9).U8(0);
  TVorlixStream stream(b);
  try {
    stream.Get();
    FAIL() << "a truncated group was read";
  } catch (const EVorlixError& e) {
    EXPECT_EQ(e.Errors().size(), 4);
    EXPECT_EQ(e.Errors().count("The file has an internal error (bad block)."), 3);
  }
}

TEST_F(LayoutElements, EveryTruncationGivesTheProgramsError) {
  // One group holding every kind of element; each cut of it must fail cleanly.
  for (const quint8 version : {quint8(9), quint8(14), quint8(15)}) {
    SCOPED_TRACE(version);
    SetLayoutVersion(0, version);
    const bool wide = version > 9;
    TSObjBytes b;
    b.Rec(3034);
    BaseRect(b, wide);
    b.Bool(true);
    Coord(b, 1, wide);
    Coord(b, 2, wide);
    b.Rec(3030).I32(9);
    b.Rec(3012);
    BaseRect(b, wide);
    FillBlock(b);
    b.Rec(3015);
    BaseRect(b, wide);
    LineBlock(b);
    if (version > 13) b.Rec(TestAnyNumber).I32(1);
    b.Rec(3017);
    BaseRect(b, wide);
    FillBlock(b);
    b.Rec(50).I32(1).Rec(3016);
    Coord(b, 1, wide);
    Coord(b, 2, wide);
    Real48(b, 1.0);
    Real48(b, 1.0);
    if (version > 13) b.Rec(0);
    b.Rec(3018);
    BaseRect(b, wide);
    TextBlock(b);
    b.Rec(3019);
    BaseRect(b, wide);
    b.U8(1).Rec(1559).I32(2).U16(0xFFFF);
    PictTail(b);
    b.Rec(3019);
    BaseRect(b, wide);
    b.U8(4).U16(0);
    if (version > 14) b.U8(2);
    b.I32(1).U8(0);
    PictTail(b);
    b.Rec(3070);
    BaseRect(b, wide);
    b.U8(3).Rec(TestRootNumber).Header("Vorlix20-CADGRF", 0, static_cast<quint8>(version));
    Coord(b, 9, wide);
    PictTail(b);
    b.Rec(0).U32(0);
    b.Rec(3020);
    Basis(b, wide);
    for (int i = 0; i < 4; ++i)
      Coord(b, i, wide);
    Real48(b, 1.0);
    Real48(b, 1.0);
    SymbolBlock(b);
    b.Rec(3050);
    BaseRect(b, wide);
    b.Bool(false);
    Rect(b, 0, 0, 1, 1, wide);
    Coord(b, 0, wide);

    const QByteArray whole = b;
    {
      auto group = Read<TVLO_Circle>(whole);
      ASSERT_TRUE(group);
      EXPECT_EQ(group->TheObjects->Count(), 9);
    }
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
      TVorlixStream stream(whole.left(cut));
      EXPECT_THROW(stream.Get(), Exception) << "cut at " << cut;
      EXPECT_EQ(LayoutVersion(), version);
    }
  }
}
