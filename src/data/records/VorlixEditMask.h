// Edit masks of input fields ("!99/99/0000;1;_"): the mask, whether the
// literals are part of the text, and the blank shown for an empty position.
// Checks run without a control, so that imports and grids test texts the same
// way an edit control accepts them.
#pragma once

#include <QChar>
#include <QString>
#include <vector>

class TVorlixEditMask {
public:
  explicit TVorlixEditMask(const QString& AEditMask);

  // The mask part, before the first ";".
  QString MaskText() const { return FMaskText; }
  bool SavesLiterals() const { return FSaveLiterals; }
  QChar BlankChar() const { return FBlankChar; }
  // The text of an empty input, blanks written as spaces.
  QString EmptyText() const;
  // True when AText fills every required position with a fitting character;
  // blanks (or spaces) stand for optional positions left empty.
  bool IsComplete(const QString& AText) const;
  // True when AText is only the empty mask (blanks, spaces and literals).
  bool IsEmptyInput(const QString& AText) const;

private:
  enum class TCharClass : quint8 { Literal, Letter, AlphaNum, Any, Digit, DigitSign };
  struct TElement {
    TCharClass Class = TCharClass::Literal;
    bool Required = false;
    QChar Literal;
  };
  bool Fits(const TElement& AElement, QChar AChar) const;

  QString FMaskText;
  bool FSaveLiterals = true;
  QChar FBlankChar = QLatin1Char('_');
  std::vector<TElement> FElements;
};
