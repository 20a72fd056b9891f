// Validation results: the collector that carries what is under test into a
// check and its outcome out of it, the restriction of a dictionary look-up
// made during a check, and the spell marks that edit controls checking while
// typing draw under faulty words.
#pragma once

#include <functional>
#include <memory>
#include <QChar>
#include <QColor>
#include <QRect>
#include <QString>
#include <vector>

class QPainter;
class TObject;
class TV_Vorlix;

// The rule set of a layer description.
enum class TTV_ValidLayerType : quint8 { rt_standard = 0, rt_sep3 = 1, rt_ka4 = 2 };

// Narrows the codes a dictionary look-up offers or accepts.
class TDictionaryQueryRestriction {
public:
  TDictionaryQueryRestriction() { Clear(); }

  QString ClassNodes;
  QString CodeStartsWith;
  QString InputCategory;
  QString InputCategoryName;
  // Result of the last code search: the code found lies outside InputCategory.
  bool InputCategoryWarning = false;
  bool EmptyClass = false;

  void Clear();
  // Copies the restriction; InputCategoryWarning is a search result and stays.
  void Assign(const TDictionaryQueryRestriction& Source);
};

// The collector of one check. The In... fields describe the value under test
// and are set by the caller; the outcome fields are written by the check.
class TTV_ValidInfo {
public:
  TTV_ValidInfo();
  ~TTV_ValidInfo();
  TTV_ValidInfo(const TTV_ValidInfo&) = delete;
  TTV_ValidInfo& operator=(const TTV_ValidInfo&) = delete;

  qint32 InFieldIndex = -1;
  QString InFieldLongName;
  qint32 InFieldMaxLen = 0;
  QString InFieldDictionary;
  // Owned; never nil.
  const std::unique_ptr<TDictionaryQueryRestriction> InFieldDictionaryRestriction;
  bool InFieldLayerSEP1 = false;
  qint32 InFieldLayerSEP1Dict = 2;
  TTV_ValidLayerType InLayerValidType = TTV_ValidLayerType::rt_standard;
  bool InLayerSubLayer = false;
  double InLayerTop = 0;
  double InLayerBottom = 0;
  QString InLayerFieldData;
  // The entry of an input mask.
  qint32 MaskPageIdx = 0;
  qint32 MaskEntryIdx = 0;
  bool CheckReadOnlyFields = false;
  // The caller shows the message to the user.
  bool WithShowMessage = true;
  bool IsWarning = false;
  bool ShowF1Text = false;
  bool IsValid = true;
  bool InvalidEmpty = false;
  // The object that failed (after a success the last one tested); not owned.
  TV_Vorlix* InvalidClass = nullptr;
  QString ErrorMessage;
  // The faulty part of the text.
  qint32 ErrorStart = 0;
  qint32 ErrorLength = 0;
  // Text ids of the message and of a detail.
  qint32 ErrorNumber = 0;
  qint32 ErrorNumber2 = 0;
  QChar ErrorChar;
  qint32 ErrorNode = 0;
  // A related object such as the node of a code tree; not owned.
  TObject* ErrorRelNode = nullptr;
  QString ErrorExtInfo;

  void Clear();
  // The failing object or its nearest ancestor with a tree node; nil when
  // nothing failed.
  TV_Vorlix* FindVisibleInvalidClass() const;
  // The text of ErrorNumber, with its argument filled in for the texts that take one.
  QString ValidMessageByErrorNumber() const;
};

enum class TSpellErrorType : quint8 { mispct_Error = 0, mispct_InputCategoryWarning = 1 };

// One faulty part of a checked text.
class TSpellElement {
public:
  TSpellElement(qint32 AErrorPosition, TSpellErrorType AErrorType, const QString& AErrorString)
      : ErrorPosition(AErrorPosition), ErrorType(AErrorType), ErrorString(AErrorString) {}

  // Characters of the tested text before the faulty part.
  qint32 ErrorPosition;
  TSpellErrorType ErrorType;
  QString ErrorString;
};

// One underline of a spell mark: from X1 up to (not including) X2 at height Y.
struct TSpellMarkLine {
  qint32 X1 = 0;
  qint32 X2 = 0;
  qint32 Y = 0;
  QColor Color;
};

// The spell marks of one edit control. Before a check the control empties
// the list and copies its text into FContent; the check adds one element per
// faulty part; after painting, the control draws the marks.
class TVorlixEditSpellChecker {
public:
  QString FContent;
  qint32 FCursorPos = 0;
  std::vector<std::unique_ptr<TSpellElement>> FSpellElements;

  // Empties the list and takes the text to be checked.
  void PrepareCheck(const QString& AContent);
  void AddSpellElement(qint32 AErrorPosition, TSpellErrorType AErrorType,
                       const QString& AErrorString);

  // The lines to draw below the text in ATextUnderlineBounds (right edge
  // exclusive), ATextWidth giving a text's width in the control's font. A
  // mark that starts right of the visible text is left out; one that runs
  // past the right edge is cut there.
  std::vector<TSpellMarkLine>
  SpellMarkLines(const std::function<qint32(const QString&)>& ATextWidth,
                 const QRect& ATextUnderlineBounds) const;
  // Draws the marks with the painter's current font; the painter's pen is restored.
  void DrawSpellElements(QPainter& DC, const QRect& TextUnderlineBounds) const;
  // Draws lines one pixel wide, each in its colour; the painter's pen is restored.
  static void DrawSpellMarkLines(QPainter& DC, const std::vector<TSpellMarkLine>& ALines);

  static QColor SpellErrorColor(TSpellErrorType AErrorType);
};
