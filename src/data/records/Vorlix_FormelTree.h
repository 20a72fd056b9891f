// The one formula engine of the program: a formula text over number and text
// literals is parsed into a tree of operator, function and operand nodes,
// type-checked and calculated. Calculated fields, plausibility rules,
// conditions and the "%CALC" text macro all hand their formulas to it; callers
// substitute field values before.
#pragma once

#include "core/VorlixTree.h"

#include <array>
#include <QString>
#include <QStringList>

enum FormulaType : quint8 { NumType = 0, StringType = 1, BoolType = 2 };

// The operand that conditions put in place of a missing value: every
// comparison with it is false, arithmetic and functions pass it on. It holds
// no operator or quote character, so the parser keeps it as one operand.
inline constexpr QChar FormulaMissingValueChar = QChar(0xE001);
inline QString FormulaMissingValue() { return QString(FormulaMissingValueChar); }

class TVorlix_FormelTree : public TVClass_VorlixTree {
  VORLIX_CLASS(TVorlix_FormelTree, TVClass_VorlixTree)
public:
  static constexpr qint32 OpCount = 14;

  QString Expression() const { return FExpression; }
  // Parses the text; BuildError, BuildErrorText and ExpressionType are valid afterwards.
  void SetExpression(const QString& AValue);
  qint32 BuildError() const { return FBuildError; }
  QString BuildErrorText() const { return FBuildErrorText; }
  FormulaType ExpressionType() const { return FExpressionType; }
  QString ResultString() const { return FResultString; }
  bool ResultBool() const { return FResultBool; }
  double ResultVal() const { return FResultVal; }
  qint32 CalcError() const { return FCalcError; }
  QString CalcErrorText() const { return FCalcErrorText; }
  const QStringList& FunctionList() const { return FFunctionList; }
  const QString& OpName(qint32 ASlot) const { return FOpName[static_cast<size_t>(ASlot)]; }

  // Name of ASCII letters, types of "z", "s" and "b" (result first).
  bool AddFunction(const QString& AName, const QString& ATypes);
  void InitSpezFunctions();
  // Does nothing after a build error or for the empty expression.
  void Calculate();

  static QString BuildErrorMessage(qint32 AError);

protected:
  // The symbols of the 14 operator slots; derived code-string trees give other ones.
  virtual void SetOpNames();
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;
  void SetOpName(qint32 ASlot, const QString& AName) { FOpName[static_cast<size_t>(ASlot)] = AName; }
  // The split point of a text: the least nested, weakest-binding operator,
  // the rightmost among equals. 1-based position and slot (0 none, 1..14
  // operator, 15.. function list index + 15).
  void FindOperator(const QString& AText, qint32& APos, qint32& ASlot) const;
  // Trimmed, without parentheses that enclose the whole text.
  QString StripParentheses(const QString& AText) const;

private:
  struct TTypeInfo {
    FormulaType Type = NumType;
    bool Missing = false;
  };
  void BuildTree();
  void BuildNode(TVClass_VorlixTreeNode* ANode);
  TTypeInfo CheckType(TVClass_VorlixTreeNode* ANode);
  QString EvaluateNode(TVClass_VorlixTreeNode* ANode);
  QString EvaluateFunction(const QString& AName, const QString& ATypes, const QStringList& AArgs);
  // Slot of the node's operator (0 none) or function list index (-1 none).
  qint32 NodeOperator(const QString& AText) const;
  qint32 NodeFunction(const QString& AText) const;
  void SetBuildError(qint32 AError);
  void SetCalcError(qint32 AError, const QString& AText);
  QString FunctionName(qint32 AIndex) const;
  QString FunctionTypes(qint32 AIndex) const;

  QString FExpression;
  FormulaType FExpressionType = NumType;
  qint32 FBuildError = 0;
  QString FBuildErrorText;
  qint32 FCalcError = 0;
  QString FCalcErrorText;
  QString FResultString;
  bool FResultBool = false;
  double FResultVal = 0.0;
  QStringList FFunctionList;
  std::array<QString, OpCount + 1> FOpName;
};

// Value of a number formula; false on a build or calculation error or an exception.
bool TryCalcFormulaValue(const QString& AFormula, double& AValue);
// As TryCalcFormulaValue, with the reason of a failure in AMessage.
bool TryCalcFormulaValueMsg(const QString& AFormula, double& AValue, QString& AMessage);
// A truth-value formula with an optional trailing "[OnError:Result=false]" or
// "[OnError:Result=true]"; without a rule an error raises EVorlixError.
bool EvaluateFormulaCondition(const QString& ACondition);
// Replaces every "%CALC[formula(@|<#|~)format]" by its value.
QString ExpandCalcMacros(const QString& AText, double AReference, bool ALocalSeparator);
QString ExpandCalcMacro(const QString& AMacro, double AReference, bool ALocalSeparator);
