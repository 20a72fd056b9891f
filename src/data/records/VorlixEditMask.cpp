#include "data/records/VorlixEditMask.h"

#include "util/VorlixFormatSettings.h"

#include <algorithm>
#include <QStringList>

TVorlixEditMask::TVorlixEditMask(const QString& AEditMask) {
  // The mask runs to the first ";" that is not escaped.
  qsizetype end = 0;
  while (end < AEditMask.size() && AEditMask[end] != QLatin1Char(';'))
    end += AEditMask[end] == QLatin1Char('\\') ? 2 : 1;
  end = std::min(end, AEditMask.size());
  FMaskText = AEditMask.left(end);
  const QStringList options = AEditMask.mid(end + 1).split(QLatin1Char(';'));
  if (end < AEditMask.size()) {
    if (!options.value(0).isEmpty()) FSaveLiterals = options.value(0) != QLatin1String("0");
    if (!options.value(1).isEmpty()) FBlankChar = options.value(1).at(0);
  }
  const auto settings = FormatSettings();
  for (qsizetype i = 0; i < FMaskText.size(); ++i) {
    const QChar c = FMaskText[i];
    TElement element;
    switch (c.unicode()) {
    case '!':
    case '>':
    case '<':
      continue; // case and blank directives take no position
    case '\\':
      if (++i >= FMaskText.size()) continue;
      element.Literal = FMaskText[i];
      break;
    case 'L':
    case 'l':
      element.Class = TCharClass::Letter;
      break;
    case 'A':
    case 'a':
      element.Class = TCharClass::AlphaNum;
      break;
    case 'C':
    case 'c':
      element.Class = TCharClass::Any;
      break;
    case '0':
    case '9':
      element.Class = TCharClass::Digit;
      break;
    case '#':
      element.Class = TCharClass::DigitSign;
      break;
    case ':':
      element.Literal = settings->TimeSeparator;
      break;
    case '/':
      element.Literal = settings->DateSeparator;
      break;
    case '_':
      element.Literal = QLatin1Char(' ');
      break;
    default:
      element.Literal = c;
    }
    element.Required = element.Class != TCharClass::Literal && c.unicode() != '#' &&
                       (c.isUpper() || c == QLatin1Char('0'));
    FElements.push_back(element);
  }
}

QString TVorlixEditMask::EmptyText() const {
  QString text;
  for (const TElement& element : FElements) {
    if (element.Class != TCharClass::Literal)
      text += QLatin1Char(' ');
    else if (FSaveLiterals)
      text += element.Literal;
  }
  return text;
}

bool TVorlixEditMask::Fits(const TElement& AElement, QChar AChar) const {
  switch (AElement.Class) {
  case TCharClass::Letter:
    return AChar.isLetter();
  case TCharClass::AlphaNum:
    return AChar.isLetterOrNumber();
  case TCharClass::Any:
    return true;
  case TCharClass::Digit:
    return AChar.isDigit();
  case TCharClass::DigitSign:
    return AChar.isDigit() || AChar == QLatin1Char('+') || AChar == QLatin1Char('-');
  case TCharClass::Literal:
    break;
  }
  return AChar == AElement.Literal;
}

bool TVorlixEditMask::IsComplete(const QString& AText) const {
  qsizetype position = 0;
  for (const TElement& element : FElements) {
    if (element.Class == TCharClass::Literal && !FSaveLiterals) continue;
    const bool present = position < AText.size();
    const QChar c = present ? AText[position] : QChar(QLatin1Char(' '));
    ++position;
    if (element.Class == TCharClass::Literal) {
      if (present && c != element.Literal) return false;
      continue;
    }
    if (c == FBlankChar || c == QLatin1Char(' ')) {
      if (element.Required) return false;
      continue;
    }
    if (!Fits(element, c)) return false;
  }
  return position >= AText.size();
}

bool TVorlixEditMask::IsEmptyInput(const QString& AText) const {
  QString text = AText;
  text.replace(FBlankChar, QLatin1Char(' '));
  return text.trimmed() == EmptyText().trimmed();
}
