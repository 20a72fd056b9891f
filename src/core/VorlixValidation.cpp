#include "core/VorlixValidation.h"

#include "core/TV_OBJ.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"

#include <algorithm>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

// ---------------------------------------------------------------------------
// Dictionary query restriction

void TDictionaryQueryRestriction::Clear() {
  ClassNodes.clear();
  CodeStartsWith.clear();
  InputCategory.clear();
  InputCategoryName.clear();
  InputCategoryWarning = false;
  EmptyClass = false;
}

void TDictionaryQueryRestriction::Assign(const TDictionaryQueryRestriction& Source) {
  ClassNodes = Source.ClassNodes;
  CodeStartsWith = Source.CodeStartsWith;
  InputCategory = Source.InputCategory;
  InputCategoryName = Source.InputCategoryName;
  EmptyClass = Source.EmptyClass;
}

// ---------------------------------------------------------------------------
// Validation info

TTV_ValidInfo::TTV_ValidInfo()
    : InFieldDictionaryRestriction(std::make_unique<TDictionaryQueryRestriction>()) {
  Clear();
}

TTV_ValidInfo::~TTV_ValidInfo() = default;

void TTV_ValidInfo::Clear() {
  InFieldIndex = -1;
  InFieldLongName.clear();
  InFieldMaxLen = 0;
  InFieldDictionary.clear();
  InFieldDictionaryRestriction->Clear();
  InFieldLayerSEP1 = false;
  InFieldLayerSEP1Dict = 2;
  InLayerValidType = TTV_ValidLayerType::rt_standard;
  InLayerSubLayer = false;
  InLayerTop = 0;
  InLayerBottom = 0;
  InLayerFieldData.clear();
  MaskPageIdx = 0;
  MaskEntryIdx = 0;
  CheckReadOnlyFields = false;
  WithShowMessage = true;
  IsWarning = false;
  ShowF1Text = false;
  IsValid = true;
  InvalidEmpty = false;
  InvalidClass = nullptr;
  ErrorMessage.clear();
  ErrorStart = 0;
  ErrorLength = 0;
  ErrorNumber = 0;
  ErrorNumber2 = 0;
  ErrorChar = QChar();
  ErrorNode = 0;
  ErrorRelNode = nullptr;
  ErrorExtInfo.clear();
}

TV_Vorlix* TTV_ValidInfo::FindVisibleInvalidClass() const {
  return InvalidClass ? InvalidClass->TreeViewUI_FindVisibleClass() : nullptr;
}

QString TTV_ValidInfo::ValidMessageByErrorNumber() const {
  switch (static_cast<quint16>(ErrorNumber)) {
  case 1855:
    // A null character stands for "none" and is not put into the message.
    return LoadResTextFmt(1855, {ErrorChar.isNull() ? QString() : QString(ErrorChar)});
  case 8894:
    return LoadResTextFmt(8894, {InFieldMaxLen});
  default:
    return LoadResText(static_cast<quint16>(ErrorNumber));
  }
}

// ---------------------------------------------------------------------------
// Validation walk of the persistent object

namespace {

bool CheckValidTree(TV_Vorlix* AObject, TTV_ValidInfo& AValidInfo, bool ARecursive) {
  AValidInfo.InvalidClass = AObject;
  if (!AObject->ClassIsValid(AObject, AValidInfo)) return false;
  if (!ARecursive) return true;
  for (TV_Object* item : *AObject) {
    if (item->Is<TV_Vorlix>() && !CheckValidTree(static_cast<TV_Vorlix*>(item), AValidInfo, true))
      return false;
  }
  return true;
}

} // namespace

bool TV_Vorlix::CheckClassValid(TTV_ValidInfo& ValidInfo, bool Recursive) {
  ValidInfo.Clear();
  return CheckValidTree(this, ValidInfo, Recursive);
}

// ---------------------------------------------------------------------------
// Spell marks

void TVorlixEditSpellChecker::PrepareCheck(const QString& AContent) {
  FSpellElements.clear();
  FContent = AContent;
}

void TVorlixEditSpellChecker::AddSpellElement(qint32 AErrorPosition, TSpellErrorType AErrorType,
                                              const QString& AErrorString) {
  FSpellElements.push_back(
      std::make_unique<TSpellElement>(AErrorPosition, AErrorType, AErrorString));
}

QColor TVorlixEditSpellChecker::SpellErrorColor(TSpellErrorType AErrorType) {
  return AErrorType == TSpellErrorType::mispct_InputCategoryWarning ? QColor(75, 172, 198)
                                                                    : QColor(255, 0, 0);
}

std::vector<TSpellMarkLine>
TVorlixEditSpellChecker::SpellMarkLines(const std::function<qint32(const QString&)>& ATextWidth,
                                        const QRect& ATextUnderlineBounds) const {
  std::vector<TSpellMarkLine> lines;
  const qint32 left = ATextUnderlineBounds.left();
  const qint32 right = left + ATextUnderlineBounds.width();
  for (const auto& element : FSpellElements) {
    const qint32 x = left + ATextWidth(FContent.left(std::max(0, element->ErrorPosition)));
    // Scrolled out of view.
    if (x >= right) continue;
    TSpellMarkLine line;
    line.X1 = x;
    line.X2 = std::min(x + ATextWidth(element->ErrorString), right);
    line.Y = ATextUnderlineBounds.top() + 1;
    line.Color = SpellErrorColor(element->ErrorType);
    lines.push_back(line);
  }
  return lines;
}

void TVorlixEditSpellChecker::DrawSpellElements(QPainter& DC,
                                                const QRect& TextUnderlineBounds) const {
  const QFontMetrics metrics = DC.fontMetrics();
  const auto width = [&metrics](const QString& AText) { return metrics.horizontalAdvance(AText); };
  DrawSpellMarkLines(DC, SpellMarkLines(width, TextUnderlineBounds));
}

void TVorlixEditSpellChecker::DrawSpellMarkLines(QPainter& DC,
                                                 const std::vector<TSpellMarkLine>& ALines) {
  const QPen previous = DC.pen();
  for (const TSpellMarkLine& line : ALines) {
    // The end point is not part of the line.
    if (line.X2 <= line.X1) continue;
    DC.setPen(QPen(line.Color, 1, Qt::SolidLine));
    DC.drawLine(line.X1, line.Y, line.X2 - 1, line.Y);
  }
  DC.setPen(previous);
}
