// Byte fixtures of older layout records shared by the log-column and layout
// root tests. Widths and branches follow the layout version and string mode
// in force while the bytes are built, as the reader will when it reads them.
#pragma once

#include "core/older/SObj_LayoutElements.h"
#include "core/older/TSObject.h"
#include "core/VorlixStreams.h"
#include "SObjTestBytes.h"

#include <cmath>
#include <QRect>

namespace layoutbytes {

inline void SetLayoutVersion(quint8 AHi, quint8 ALo) {
  TSTMIdf& idf = StmIdf(QStringLiteral("Vorlix20-CADGRF"));
  idf.STM_LVHi = AHi;
  idf.STM_LVLo = ALo;
}

// A 6-byte real of a value that it holds exactly (few mantissa bits).
inline QByteArray Real48(double AValue) {
  QByteArray bytes(6, '\0');
  if (AValue == 0.0) return bytes;
  int exponent = 0;
  const double mantissa = std::frexp(std::fabs(AValue), &exponent); // [0.5, 1)
  bytes[0] = static_cast<char>(exponent - 1 + 129);
  const auto fraction = static_cast<quint64>(std::ldexp(2 * mantissa - 1, 39));
  for (int i = 0; i < 5; ++i)
    bytes[1 + i] = static_cast<char>((fraction >> (8 * i)) & 0xFF);
  if (AValue < 0) bytes[5] = static_cast<char>(static_cast<quint8>(bytes[5]) | 0x80);
  return bytes;
}

inline TSObjBytes& Real(TSObjBytes& B, double AValue) {
  return B.Bytes(Real48(AValue));
}

// A text as ReadString reads it in the string mode now in force.
inline TSObjBytes& Txt(TSObjBytes& B, const QString& AText) {
  return StreamStringMode == 3 ? B.Str(AText) : B.AnsiStr(AText.toLatin1());
}

inline TSObjBytes& Coord(TSObjBytes& B, qint32 AValue) {
  return LayoutVersion() > 9 ? B.I32(AValue) : B.I16(static_cast<qint16>(AValue));
}

// A rectangle as stored: its right and bottom edges lie outside it.
inline TSObjBytes& Rect(TSObjBytes& B, const QRect& ARect) {
  Coord(B, ARect.left());
  Coord(B, ARect.top());
  Coord(B, ARect.right() + 1);
  return Coord(B, ARect.bottom() + 1);
}

inline TSObjBytes& Zeros(TSObjBytes& B, int ACount) {
  return B.Bytes(QByteArray(ACount, '\0'));
}

inline TSObjBytes& Line(TSObjBytes& B, qint16 APenInd, quint32 APenColor, qint16 APenWidth) {
  B.I16(APenInd).U32(APenColor).I16(APenWidth);
  return Zeros(B, 4);
}

// A sign block whose main sign 0 is ASign.
inline TSObjBytes& Sign(TSObjBytes& B, qint16 ASign, bool ATransparent = false) {
  B.U8(1).I16(ASign).U8(2);
  for (int i = 0; i < 3; ++i)
    B.I16(0).U8(0);
  B.I16(7).U8(1);
  return B.U32(0x0000FF).U32(0x00FF00).Bool(ATransparent);
}

inline TSObjBytes& RasterFill(TSObjBytes& B, qint16 ASign, qint16 APenInd) {
  Sign(B, ASign);
  B.I16(APenInd).U32(0x123456).I16(3);
  return Zeros(B, 4);
}

inline TSObjBytes& Symbol(TSObjBytes& B, const QByteArray& ATable, qint16 ANumber) {
  B.Desc(ATable, 9).I16(ANumber);
  RasterFill(B, 5, 2);
  B.U8(1);
  return Zeros(B, 4);
}

inline TSObjBytes& Font(TSObjBytes& B, qint32 AHeight, const QString& AFace) {
  B.I32(AHeight).I32(0).I32(0).I32(0).I32(700);
  B.U8(1).U8(0).U8(0).U8(204).U8(0).U8(0).U8(2).U8(34);
  return Txt(B, AFace);
}

inline TSObjBytes& TextBlock(TSObjBytes& B, const QString& AText) {
  Txt(B, AText);
  Font(B, -11, QStringLiteral("Courier"));
  B.U32(0x0000AA).U16(5).U8(1).U32(0xFFFFFF).U8(2);
  Line(B, 1, 0, 1);
  B.Bool(true).Bool(false).Bool(true);
  return Zeros(B, 1);
}

inline TSObjBytes& Scale(TSObjBytes& B, quint16 AVerScale, double ADrawVon) {
  B.U16(AVerScale).U16(AVerScale + 1);
  Real(B, ADrawVon);
  Real(B, ADrawVon + 10);
  return B.Bool(false).Bool(true).Bool(true);
}

// The fields of TVLO_PGElement with the position AXPos and a 32-bit-only
// value where the version allows one.
inline TSObjBytes& PGElement(TSObjBytes& B, quint8 AIdent, qint32 AXPos) {
  B.U8(AIdent);
  Coord(B, AXPos);
  Coord(B, -20);
  Real(B, 1.5);
  Real(B, -2.25);
  B.I16(90);
  Rect(B, QRect(QPoint(1, 2), QPoint(300, 400)));
  B.Bool(true).U16(0x0102).U8(3);
  Zeros(B, 4);
  Coord(B, 500);
  Coord(B, 600);
  Real(B, 5.0);
  Real(B, 6.0);
  B.I16(11).I16(12);
  B.Bool(true);
  Rect(B, QRect(QPoint(5, 6), QPoint(70, 80)));
  return Coord(B, 25);
}

// A stored selection list with ACount selections named "S1", "S2" ...
inline TSObjBytes& Selections(TSObjBytes& B, int ACount) {
  B.Rec(2132).Header("Vorlix30-Selection", 1, 0).I32(ACount);
  for (int i = 1; i <= ACount; ++i) {
    B.Rec(2131).Desc("SEL", 4);
    Txt(B, QStringLiteral("S%1").arg(i));
    B.I32(1).Rec(0);
  }
  return B;
}

// --- Column parameter records, filled with distinct values

inline TSObjBytes& MSkalaDP(TSObjBytes& B, double AFact) {
  B.U8(2).U8(1).U32(0x0000C0).U32(0x00C000).Bool(true);
  Real(B, 0.5);
  B.Bool(true);
  Real(B, 1.0);
  Real(B, 40.0);
  B.U8(4);
  Font(B, -12, QStringLiteral("Arial"));
  B.U32(0x000033).U8(2);
  Real(B, AFact);
  return Zeros(B, 10);
}

inline TSObjBytes& SonderDP(TSObjBytes& B) {
  B.Desc("SPZ", 9).Bool(false).I16(42).U32(0x0000EE).Bool(true);
  Font(B, -9, QStringLiteral("Tahoma"));
  B.U32(0x000044);
  return Zeros(B, 15);
}

inline TSObjBytes& GrundwDP(TSObjBytes& B) {
  B.Desc("GW", 9).Bool(true).U8(3);
  Font(B, -10, QStringLiteral("Verdana"));
  B.U32(0x000055).Bool(true).Bool(false).Bool(true).U8(2).Bool(true);
  B.U32(0x0000A1).U32(0x0000A2).Bool(true).Bool(false).Bool(true);
  return Zeros(B, 13);
}

inline TSObjBytes& DinColDP(TSObjBytes& B, quint8 ATrcDrvBSArt) {
  B.Desc("SCHICHT", 9).Bool(true).Desc("QBE1", 9).U8(2).U8(1).U8(ATrcDrvBSArt).I16(33).Bool(true);
  B.U8(4).U8(5).U8(2);
  Txt(B, QStringLiteral("[TEXT]"));
  B.Bool(true).Bool(false).Bool(true).Bool(false);
  Font(B, -14, QStringLiteral("Arial"));
  B.U32(0x000066).Bool(true);
  Line(B, 1, 0x01, 1);
  Line(B, 2, 0x02, 2);
  Line(B, 3, 0x03, 3);
  B.U8(6);
  RasterFill(B, 9, 4);
  B.Bool(true).U32(0x000077).Bool(false).U8(8).U8(9).Bool(true).Bool(false).Bool(true).Bool(false);
  B.Bool(true);
  if (LayoutVersion() > 14) {
    B.Bool(true).U8(3);
    Txt(B, QStringLiteral("FELD"));
    Txt(B, QStringLiteral("DEF"));
    B.Desc("QSIGN", 9).I16(101).I16(102).U32(0x000088).U32(0x000099);
    Txt(B, QStringLiteral("Q.FIL"));
    B.I16(77);
  }
  return Zeros(B, 9);
}

inline TSObjBytes& ProbenDP(TSObjBytes& B, qint16 AWide, quint8 AAlign) {
  B.U8(1).U8(2).U8(3).I16(AWide).I16(15).Bool(true).Bool(false);
  Txt(B, QStringLiteral("KP"));
  B.U8(4).U8(AAlign).Bool(true);
  Txt(B, QStringLiteral("[PRB]"));
  B.Bool(false).Bool(true);
  Font(B, -8, QStringLiteral("Arial"));
  B.U32(0x0000B0);
  Line(B, 1, 0x11, 1);
  Line(B, 2, 0x12, 2);
  Line(B, 3, 0x13, 3);
  B.Bool(true).Bool(false).Bool(true);
  return Zeros(B, 13);
}

inline TSObjBytes& SondiDP(TSObjBytes& B, qint16 APointWideX, quint32 ACaptFontC, int ASelections1,
                           int ASelections2) {
  Txt(B, QStringLiteral("DPH"));
  B.Bool(true);
  Real(B, 2.0);
  B.U8(5).Bool(true).Bool(false).U8(1);
  Line(B, 1, 0x21, 1);
  Line(B, 2, 0x22, 2);
  Real(B, 10.0);
  B.U8(2).Bool(true).Bool(false).Bool(true);
  Real(B, 0.5);
  Real(B, 50.0);
  B.I16(8).Bool(true).U8(2);
  Line(B, 3, 0x23, 3);
  Line(B, 4, 0x24, 4);
  B.Bool(true);
  Font(B, -7, QStringLiteral("Grid"));
  B.U32(0x0000C1).Bool(true);
  Font(B, -6, QStringLiteral("Value"));
  B.U32(0x0000C2).Bool(true).Bool(false).Bool(true).Bool(false).Bool(true);
  Line(B, 5, 0x25, 5);
  B.U8(3).I16(APointWideX).U32(ACaptFontC).I16(12);
  RasterFill(B, 6, 1);
  B.Bool(true).Bool(false);
  if (LayoutVersion() > 10) {
    RasterFill(B, 8, 2);
    Symbol(B, "SYM", 4);
    Font(B, -5, QStringLiteral("Caption"));
    Txt(B, QStringLiteral("KP;SP"));
    Txt(B, QStringLiteral("DPL"));
    Txt(B, QStringLiteral("GP"));
    B.U8(3);
  }
  B.Bool(true).Bool(false);
  if (LayoutVersion() > 13) {
    if (ASelections1 < 0)
      B.Rec(0);
    else
      Selections(B, ASelections1);
    if (ASelections2 < 0)
      B.Rec(0);
    else
      Selections(B, ASelections2);
  }
  return Zeros(B, 13);
}

inline TSObjBytes& AusbauDP(TSObjBytes& B, const QString& ATransKey) {
  B.U16(200).U8(1).Bool(true).U8(2).U8(3).Bool(true).Bool(false).U32(0x0000D0).I16(4);
  B.U8(5).Bool(true).Bool(false).Bool(true);
  B.Rec(50).I32(1).Rec(2052).U8(7).Bool(true);
  Txt(B, ATransKey);
  B.U8(2);
  Font(B, -9, QStringLiteral("Arial"));
  B.U32(0x0000D1).U8(6).U8(7);
  if (LayoutVersion() > 7) {
    B.Bool(false);
    for (qint16 i = 1; i <= 9; ++i)
      B.I16(i * 10);
  }
  B.Bool(true).Bool(false);
  for (int i = 0; i < 9; ++i)
    B.Bool(i % 2 == 0);
  return Zeros(B, 3);
}

} // namespace layoutbytes
