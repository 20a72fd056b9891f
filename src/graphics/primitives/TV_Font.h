// The persistent font of graphic texts: face, size, style, colour, angle,
// alignment and background. Drawing with it belongs to the graphic
// primitives; this unit holds the stored description that other classes own.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>

class TVClass_Font : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Font, TV_Vorlix)
public:
  QString FontName() const { return GetPVString(1); }
  void SetFontName(const QString& AValue) { SetPVString(1, AValue); }
  quint16 FontSize() const { return GetPVWord16(2); }
  void SetFontSize(quint16 AValue) { SetPVWord16(2, AValue); }
  bool FontBold() const { return GetPVBoolean(3); }
  void SetFontBold(bool AValue) { SetPVBoolean(3, AValue); }
  bool FontItalic() const { return GetPVBoolean(4); }
  void SetFontItalic(bool AValue) { SetPVBoolean(4, AValue); }
  bool FontUnderline() const { return GetPVBoolean(5); }
  void SetFontUnderline(bool AValue) { SetPVBoolean(5, AValue); }
  bool FontStrikeOut() const { return GetPVBoolean(6); }
  void SetFontStrikeOut(bool AValue) { SetPVBoolean(6, AValue); }
  // A Windows colour value ($00BBGGRR).
  qint32 FontColor() const { return GetPVInt32(7); }
  void SetFontColor(qint32 AValue) { SetPVInt32(7, AValue); }
  // Tenths of a degree, counter-clockwise.
  quint16 FontAngle() const { return GetPVWord16(8); }
  void SetFontAngle(quint16 AValue) { SetPVWord16(8, AValue); }
  // The device's text-alignment flags: bit 1 right, bits 1 and 2 centre, bit 3 bottom.
  quint16 TextAlign() const { return GetPVWord16(9); }
  void SetTextAlign(quint16 AValue) { SetPVWord16(9, AValue); }
  bool Transparent() const { return GetPVBoolean(10); }
  void SetTransparent(bool AValue) { SetPVBoolean(10, AValue); }
  qint32 BackColor() const { return GetPVInt32(11); }
  void SetBackColor(qint32 AValue) { SetPVInt32(11, AValue); }
  quint8 FontCharSet() const { return GetPVByte(12); }
  void SetFontCharSet(quint8 AValue) { SetPVByte(12, AValue); }

  bool TextAlignBottom() const { return TextAlign() & 8; }
  bool TextAlignTop() const { return !TextAlignBottom(); }
  bool TextAlignLeft() const { return (TextAlign() & 6) == 0; }
  bool TextAlignRight() const { return (TextAlign() & 6) == 2; }
  bool TextAlignCenter() const { return (TextAlign() & 6) == 6; }

  // Fonts stored with the system's ANSI character set (0) use the default set (1).
  void CheckFontCharSet();

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 26; }
  quint16 GetClassChangeMsg() const override { return 202; }

protected:
  void AfterInitClass() override;
};
