// Builds little-endian byte fixtures of older stream records by hand.
#pragma once

#include <cstring>
#include <QByteArray>
#include <QList>
#include <QString>

class TSObjBytes {
public:
  TSObjBytes& U8(quint8 AValue) { return Raw(&AValue, 1); }
  TSObjBytes& Bool(bool AValue) { return U8(AValue ? 1 : 0); }
  TSObjBytes& I16(qint16 AValue) { return Raw(&AValue, 2); }
  TSObjBytes& U16(quint16 AValue) { return Raw(&AValue, 2); }
  TSObjBytes& I32(qint32 AValue) { return Raw(&AValue, 4); }
  TSObjBytes& U32(quint32 AValue) { return Raw(&AValue, 4); }
  TSObjBytes& I64(qint64 AValue) { return Raw(&AValue, 8); }
  TSObjBytes& F32(float AValue) { return Raw(&AValue, 4); }
  TSObjBytes& F64(double AValue) { return Raw(&AValue, 8); }
  // A record's stream class number; 0 stands for no record.
  TSObjBytes& Rec(quint16 ANumber) { return U16(ANumber); }
  // A text as ReadString reads it in string mode 3: int32 byte count, UTF-16LE.
  TSObjBytes& Str(const QString& AText) {
    I32(static_cast<qint32>(AText.size() * 2));
    return Raw(AText.utf16(), AText.size() * 2);
  }
  // 8-bit texts as ReadString (uint16 count) and ReadMemo (int32 count) read them
  // in the modes 0 to 2, and as ReadAnsiString reads them.
  TSObjBytes& AnsiStr(const QByteArray& ABytes) {
    U16(static_cast<quint16>(ABytes.size()));
    return Bytes(ABytes);
  }
  TSObjBytes& AnsiMemo(const QByteArray& ABytes) {
    I32(static_cast<qint32>(ABytes.size()));
    return Bytes(ABytes);
  }
  // String collections of 8-bit texts: as ReadUSStrColl reads them (tag 70),
  // and as ReadStrColl reads them (tag 69, ending in the duplicates flag).
  TSObjBytes& USStrColl(const QList<QByteArray>& ATexts) { return U16(70).AnsiTexts(ATexts); }
  TSObjBytes& StrColl(const QList<QByteArray>& ATexts) { return U16(69).AnsiTexts(ATexts).U8(0); }
  // A short string with room for ARoom characters: length byte, then ARoom bytes.
  TSObjBytes& ShortStr(const QByteArray& ABytes, int ARoom) {
    U8(static_cast<quint8>(ABytes.size()));
    QByteArray padded = ABytes.left(ARoom);
    padded.append(QByteArray(ARoom - padded.size(), '\0'));
    return Bytes(padded);
  }
  // A zero-padded descriptor of ASize bytes (4 or 9).
  TSObjBytes& Desc(const QByteArray& ABytes, int ASize) {
    QByteArray padded = ABytes.left(ASize);
    padded.append(QByteArray(ASize - padded.size(), '\0'));
    return Bytes(padded);
  }
  // The identity header that root records read: the identity as an 8-bit
  // string and the two version bytes.
  TSObjBytes& Header(const QByteArray& AIdentity, quint8 AHi, quint8 ALo) {
    AnsiStr(AIdentity);
    return U8(AHi).U8(ALo);
  }
  // An int32 count and the texts as AnsiStr writes them.
  TSObjBytes& AnsiTexts(const QList<QByteArray>& ATexts) {
    I32(static_cast<qint32>(ATexts.size()));
    for (const QByteArray& text : ATexts)
      AnsiStr(text);
    return *this;
  }
  TSObjBytes& Bytes(const QByteArray& ABytes) {
    FData.append(ABytes);
    return *this;
  }
  TSObjBytes& Raw(const void* AData, qsizetype ASize) {
    FData.append(static_cast<const char*>(AData), ASize);
    return *this;
  }

  const QByteArray& Data() const { return FData; }
  operator QByteArray() const { return FData; }

private:
  QByteArray FData;
};
