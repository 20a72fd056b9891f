#include "data/records/Vorlix_FormelTree.h"

#include "core/VorlixResText.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

VORLIX_IMPLEMENT_CLASS(TVorlix_FormelTree, TVClass_VorlixTree, {})

namespace {

constexpr qint32 FirstFunctionSlot = 15;
constexpr qint32 FunctionPriority = 5;

constexpr std::array<qint32, TVorlix_FormelTree::OpCount + 1> SlotPriority = {
    0, 3, 3, 4, 4, 2, 2, 2, 2, 2, 2, 0, 0, 1, 5};

enum Slot : qint32 {
  opPlus = 1, opMinus, opTimes, opDivide, opEqual, opLess, opGreater, opNotEqual, opLessEqual,
  opGreaterEqual, opOr, opAnd, opNot, opPower
};

bool IsWord(const QString& AName) {
  return !AName.isEmpty() && std::all_of(AName.begin(), AName.end(), IsAsciiLetter);
}

bool IsDigit(QChar C) { return C >= u'0' && C <= u'9'; }

// A "+" or "-" at AIndex that is the sign of a number's exponent (1E-6).
bool IsExponentSign(const QString& AText, qsizetype AIndex) {
  if (AIndex < 2 || AIndex + 1 >= AText.size() || !IsDigit(AText.at(AIndex + 1))) return false;
  const QChar e = AText.at(AIndex - 1);
  if (e != u'e' && e != u'E') return false;
  qsizetype i = AIndex - 2;
  bool digits = false;
  while (i >= 0 && (IsDigit(AText.at(i)) || AText.at(i) == u'.')) {
    digits = digits || IsDigit(AText.at(i));
    --i;
  }
  // A name that ends in digits and "e" is no number.
  return digits && (i < 0 || !(IsAsciiLetter(AText.at(i)) || AText.at(i) == u'_'));
}

// A quoted text literal: enclosing quotes, inner quotes doubled.
bool IsTextLiteral(const QString& AText) {
  if (AText.size() < 2 || !AText.startsWith(u'\'') || !AText.endsWith(u'\'')) return false;
  for (qsizetype i = 1; i < AText.size() - 1; ++i) {
    if (AText.at(i) != u'\'') continue;
    if (i + 1 >= AText.size() - 1 || AText.at(i + 1) != u'\'') return false;
    ++i;
  }
  return true;
}

QString UnquoteText(const QString& AInner) {
  QString text = AInner;
  return text.replace(QStringLiteral("''"), QStringLiteral("'"));
}

QString QuoteText(const QString& AText) {
  QString text = AText;
  return u'\'' + text.replace(QStringLiteral("'"), QStringLiteral("''")) + u'\'';
}

// Reads the number at the start of the text with "." only; stops at the first
// character that cannot continue it; nothing readable gives 0.
double ReadNumber(const QString& AText) {
  qsizetype i = 0;
  const qsizetype n = AText.size();
  while (i < n && AText.at(i) == u' ')
    ++i;
  const qsizetype start = i;
  if (i < n && (AText.at(i) == u'-' || AText.at(i) == u'+')) ++i;
  bool digits = false;
  while (i < n && IsDigit(AText.at(i))) {
    ++i;
    digits = true;
  }
  if (i < n && AText.at(i) == u'.') {
    ++i;
    while (i < n && IsDigit(AText.at(i))) {
      ++i;
      digits = true;
    }
  }
  if (!digits) return 0.0;
  if (i < n && (AText.at(i) == u'e' || AText.at(i) == u'E')) {
    qsizetype j = i + 1;
    if (j < n && (AText.at(j) == u'-' || AText.at(j) == u'+')) ++j;
    if (j < n && IsDigit(AText.at(j))) {
      while (j < n && IsDigit(AText.at(j)))
        ++j;
      i = j;
    }
  }
  return AText.mid(start, i - start).toDouble();
}

bool IsMissing(const QString& AValue) { return AValue.size() == 1 && AValue.at(0) == FormulaMissingValueChar; }

FormulaType TypeOfLetter(QChar ALetter) {
  if (ALetter == u's') return StringType;
  if (ALetter == u'b') return BoolType;
  return NumType;
}

} // namespace

// --- Set-up ---------------------------------------------------------------

void TVorlix_FormelTree::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  SetOpNames();
  FFunctionList.clear();
  InitSpezFunctions();
  SetExpression(QString());
}

void TVorlix_FormelTree::FreeRuntimeFields() {
  FFunctionList.clear();
  inherited::FreeRuntimeFields();
}

void TVorlix_FormelTree::SetOpNames() {
  static const std::array<const char16_t*, OpCount + 1> names = {
      u"", u"+", u"-", u"*", u"/", u"=", u"<", u">", u"<>", u"<=", u">=", u"or", u"and", u"not", u"^"};
  for (qint32 slot = 1; slot <= OpCount; ++slot)
    SetOpName(slot, QString::fromUtf16(names[static_cast<size_t>(slot)]));
}

bool TVorlix_FormelTree::AddFunction(const QString& AName, const QString& ATypes) {
  if (AName.isEmpty() || ATypes.isEmpty() || !IsWord(AName)) return false;
  for (QChar c : ATypes)
    if (c != u'z' && c != u's' && c != u'b') return false;
  FFunctionList.append(AName + u' ' + ATypes);
  return true;
}

void TVorlix_FormelTree::InitSpezFunctions() {
  FFunctionList.clear();
  static const char* const functions[][2] = {
      {"max", "zzz"},    {"min", "zzz"},      {"sin", "zz"},      {"cos", "zz"},
      {"tan", "zz"},     {"arctan", "zz"},    {"arcsin", "zz"},   {"arccos", "zz"},
      {"cotan", "zz"},   {"secant", "zz"},    {"cosecant", "zz"}, {"exp", "zz"},
      {"ln", "zz"},      {"log", "zz"},       {"sqr", "zz"},      {"sqrt", "zz"},
      {"abs", "zz"},     {"round", "zz"},     {"concat", "sss"},  {"reverse", "ss"}};
  for (const auto& function : functions)
    AddFunction(QLatin1String(function[0]), QLatin1String(function[1]));
}

QString TVorlix_FormelTree::FunctionName(qint32 AIndex) const {
  return FFunctionList.at(AIndex).section(u' ', 0, 0);
}

QString TVorlix_FormelTree::FunctionTypes(qint32 AIndex) const {
  return FFunctionList.at(AIndex).section(u' ', 1);
}

QString TVorlix_FormelTree::BuildErrorMessage(qint32 AError) {
  switch (AError) {
  case 0: return QStringLiteral("kein Fehler");
  case 1: return QStringLiteral("falsche Argumentzahl bei Operator");
  case 2: return QStringLiteral("falscher Typ bei Operator");
  case 3: return QStringLiteral("falsche Argumentzahl bei Funktion");
  case 4: return QStringLiteral("falscher Typ bei Funktion");
  case 5: return QStringLiteral("Syntax-Fehler");
  default: return QStringLiteral("unbekannter Fehler");
  }
}

void TVorlix_FormelTree::SetBuildError(qint32 AError) {
  FBuildError = AError;
  FBuildErrorText = BuildErrorMessage(AError);
}

void TVorlix_FormelTree::SetCalcError(qint32 AError, const QString& AText) {
  FCalcError = AError;
  FCalcErrorText = AText;
}

// --- Building -------------------------------------------------------------

void TVorlix_FormelTree::SetExpression(const QString& AValue) {
  Items()->FreeAll();
  SetCalcError(0, QStringLiteral("kein Berechnungsfehler"));
  QString text = AValue;
  for (const auto& [from, to] : {std::pair{"( ", "("}, std::pair{") ", ")"}}) {
    const QString f = QLatin1String(from);
    while (text.contains(f))
      text.replace(f, QLatin1String(to));
  }
  FExpression = text;
  FResultString.clear();
  FResultBool = false;
  FResultVal = 0.0;
  BuildTree();
}

void TVorlix_FormelTree::BuildTree() {
  SetBuildError(0);
  if (FExpression.isEmpty()) return;
  TVClass_VorlixTreeNode* root = Items()->AddChild(nullptr, StripParentheses(FExpression));
  BuildNode(root);
  if (FBuildError == 0) FExpressionType = CheckType(root).Type;
}

QString TVorlix_FormelTree::StripParentheses(const QString& AText) const {
  QString text = AText.trimmed();
  while (text.startsWith(u'(')) {
    qint32 depth = 0;
    bool inQuote = false;
    qsizetype close = -1;
    for (qsizetype i = 0; i < text.size() && close < 0; ++i) {
      const QChar c = text.at(i);
      if (c == u'\'') inQuote = !inQuote;
      else if (!inQuote && c == u'(') ++depth;
      else if (!inQuote && c == u')' && --depth == 0) close = i;
    }
    if (close != text.size() - 1) break;
    text = text.mid(1, text.size() - 2);
  }
  return text;
}

void TVorlix_FormelTree::FindOperator(const QString& AText, qint32& APos, qint32& ASlot) const {
  APos = 0;
  ASlot = 0;
  qint32 depth = 0;
  qint32 candidateDepth = 0;
  qint32 candidatePriority = 0;
  bool inQuote = false;
  const qsizetype n = AText.size();
  const qint32 slotCount = OpCount + static_cast<qint32>(FFunctionList.size());
  // The names with their last characters: a name is compared only where the
  // text has that character, which long texts would otherwise pay for at
  // every position and name.
  std::vector<QString> names;
  std::vector<char16_t> lastChars;
  for (qint32 slot = 1; slot <= slotCount; ++slot) {
    names.push_back(slot <= OpCount ? FOpName[static_cast<size_t>(slot)]
                                    : FunctionName(slot - OpCount - 1));
    lastChars.push_back(names.back().isEmpty() ? 0 : names.back().back().toCaseFolded().unicode());
  }
  for (qsizetype i = n - 1; i >= 0; --i) {
    if (!inQuote) {
      char16_t current = AText.at(i).toCaseFolded().unicode();
      for (qint32 slot = 1; slot <= slotCount; ++slot) {
        const QString& name = names[static_cast<size_t>(slot - 1)];
        if (name.isEmpty() || lastChars[static_cast<size_t>(slot - 1)] != current) continue;
        const qsizetype start = i - name.size() + 1;
        if (start < 0) continue;
        if (QStringView(AText).mid(start, name.size()).compare(name, Qt::CaseInsensitive) != 0)
          continue;
        const QChar next = i + 1 < n ? AText.at(i + 1) : QChar();
        const QChar previous = start > 0 ? AText.at(start - 1) : QChar();
        if ((name == u"<" || name == u">") && next == u'=') continue;
        if (name == u"<" && next == u'>') continue;
        if (name == u">" && previous == u'<') continue;
        if (name == u"=" && (previous == u'<' || previous == u'>')) continue;
        if (IsWord(name) && (IsAsciiLetter(previous) || IsAsciiLetter(next))) continue;
        if ((name == u"+" || name == u"-") && IsExponentSign(AText, start)) continue;
        const qint32 priority = slot <= OpCount ? SlotPriority[static_cast<size_t>(slot)]
                                                : FunctionPriority;
        if (ASlot == 0 || depth < candidateDepth ||
            (depth == candidateDepth && priority < candidatePriority)) {
          APos = static_cast<qint32>(start + 1);
          ASlot = slot <= OpCount ? slot : slot - OpCount - 1 + FirstFunctionSlot;
          candidateDepth = depth;
          candidatePriority = priority;
        }
        i = start;
        current = AText.at(i).toCaseFolded().unicode();
      }
      if (AText.at(i) == u')') ++depth;
      else if (AText.at(i) == u'(') --depth;
    }
    if (AText.at(i) == u'\'') inQuote = !inQuote;
  }
}

void TVorlix_FormelTree::BuildNode(TVClass_VorlixTreeNode* ANode) {
  if (FBuildError != 0) return;
  const QString text = ANode->Text();
  qint32 pos = 0;
  qint32 slot = 0;
  FindOperator(text, pos, slot);
  if (slot == 0) {
    ANode->SetText(StripParentheses(text));
    return;
  }
  if (slot >= FirstFunctionSlot) {
    const qint32 index = slot - FirstFunctionSlot;
    const QString name = FunctionName(index);
    const qint32 argumentCount = static_cast<qint32>(FunctionTypes(index).size()) - 1;
    // Text before the name would silently be lost: "2^sqrt(4)" lacks an operand.
    if (!text.left(pos - 1).trimmed().isEmpty()) {
      SetBuildError(5);
      return;
    }
    QString rest = StripParentheses(text.mid(pos - 1 + name.size()));
    for (qint32 argument = 0; argument < argumentCount; ++argument) {
      qint32 depth = 0;
      bool inQuote = false;
      qsizetype cut = -1;
      for (qsizetype i = 0; i < rest.size() && cut < 0; ++i) {
        const QChar c = rest.at(i);
        if (c == u'(') ++depth;
        else if (c == u')') --depth;
        else if (c == u'\'') inQuote = !inQuote;
        else if (c == u'|' && depth == 0 && !inQuote) cut = i;
      }
      const QString part = StripParentheses(cut < 0 ? rest : rest.left(cut));
      rest = cut < 0 ? QString() : StripParentheses(rest.mid(cut + 1));
      if (part.isEmpty()) {
        SetBuildError(3);
        return;
      }
      BuildNode(Items()->AddChild(ANode, part));
      if (FBuildError != 0) return;
    }
    if (argumentCount > 0 && !rest.isEmpty()) {
      SetBuildError(3);
      return;
    }
    ANode->SetText(name);
    return;
  }
  const QString symbol = FOpName[static_cast<size_t>(slot)];
  const QString left = StripParentheses(text.left(pos - 1));
  const QString right = StripParentheses(text.mid(pos - 1 + symbol.size()));
  if (slot == opNot && !left.isEmpty()) {
    SetBuildError(1);
    return;
  }
  if (!(slot == opNot || (slot == opMinus && left.isEmpty()))) {
    BuildNode(Items()->AddChild(ANode, left));
    if (FBuildError != 0) return;
  }
  BuildNode(Items()->AddChild(ANode, right));
  ANode->SetText(symbol);
}

// --- Type check -----------------------------------------------------------

qint32 TVorlix_FormelTree::NodeOperator(const QString& AText) const {
  for (qint32 slot = OpCount; slot >= 1; --slot)
    if (FOpName[static_cast<size_t>(slot)] == AText) return slot;
  return 0;
}

qint32 TVorlix_FormelTree::NodeFunction(const QString& AText) const {
  for (qint32 i = static_cast<qint32>(FFunctionList.size()) - 1; i >= 0; --i)
    if (FunctionName(i) == AText) return i;
  return -1;
}

TVorlix_FormelTree::TTypeInfo TVorlix_FormelTree::CheckType(TVClass_VorlixTreeNode* ANode) {
  TTypeInfo result;
  if (FBuildError != 0) return result;
  const QString text = ANode->Text();
  const qint32 childCount = ANode->Items()->Count();
  std::vector<TTypeInfo> children;
  auto checkChildren = [&] {
    for (qint32 i = 0; i < childCount && FBuildError == 0; ++i)
      children.push_back(CheckType(ANode->Items()->Node(i)));
    return FBuildError == 0;
  };
  auto anyMissing = [&] {
    return std::any_of(children.begin(), children.end(), [](const TTypeInfo& T) { return T.Missing; });
  };
  auto fits = [](const TTypeInfo& AType, FormulaType AWanted) {
    return AType.Missing || AType.Type == AWanted;
  };

  if (const qint32 slot = NodeOperator(text); slot != 0) {
    const bool countOk = slot == opNot ? childCount == 1
                         : slot == opMinus ? (childCount == 1 || childCount == 2)
                                           : childCount == 2;
    if (!countOk) {
      SetBuildError(1);
      return result;
    }
    if (!checkChildren()) return result;
    bool ok = true;
    switch (slot) {
    case opPlus: case opMinus: case opTimes: case opDivide: case opPower:
      for (const TTypeInfo& child : children)
        ok = ok && fits(child, NumType);
      result = {NumType, anyMissing()};
      break;
    case opOr: case opAnd:
      ok = fits(children[0], BoolType) && fits(children[1], BoolType);
      result = {BoolType, false};
      break;
    case opNot:
      ok = fits(children[0], BoolType);
      result = {BoolType, children[0].Missing};
      break;
    default: // comparisons
      ok = children[0].Missing || children[1].Missing || children[0].Type == children[1].Type;
      result = {BoolType, false};
      break;
    }
    if (!ok) SetBuildError(2);
    return result;
  }
  if (const qint32 index = NodeFunction(text); index >= 0) {
    const QString types = FunctionTypes(index);
    if (childCount != types.size() - 1) {
      SetBuildError(3);
      return result;
    }
    if (!checkChildren()) return result;
    for (qint32 i = 0; i < childCount; ++i) {
      if (!fits(children[static_cast<size_t>(i)], TypeOfLetter(types.at(i + 1)))) {
        SetBuildError(4);
        return result;
      }
    }
    return {TypeOfLetter(types.at(0)), anyMissing()};
  }
  if (IsMissing(text)) return {NumType, true};
  if (IsTextLiteral(text)) return {StringType, false};
  if (text.isEmpty() || text == u"'" || !IsFloatText(text)) SetBuildError(5);
  return result;
}

// --- Evaluation -----------------------------------------------------------

void TVorlix_FormelTree::Calculate() {
  if (FBuildError != 0 || FExpression.isEmpty()) return;
  TVClass_VorlixTreeNode* root = RootNode();
  if (!root) return;
  SetCalcError(0, QStringLiteral("kein Berechnungsfehler"));
  const QString value = EvaluateNode(root);
  switch (FExpressionType) {
  case NumType: FResultVal = ReadNumber(value); break;
  case StringType: FResultString = IsMissing(value) ? QString() : UnquoteText(value.mid(1, value.size() - 2)); break;
  case BoolType: FResultBool = !IsMissing(value) && ReadNumber(value) != 0.0; break;
  }
}

QString TVorlix_FormelTree::EvaluateNode(TVClass_VorlixTreeNode* ANode) {
  const QString text = ANode->Text();
  const qint32 childCount = ANode->Items()->Count();
  QStringList values;
  for (qint32 i = 0; i < childCount; ++i)
    values.append(EvaluateNode(ANode->Items()->Node(i)));
  const bool missing = std::any_of(values.begin(), values.end(), IsMissing);

  if (const qint32 slot = NodeOperator(text); slot != 0) {
    switch (slot) {
    case opOr: case opAnd: {
      const bool a = !IsMissing(values.value(0)) && ReadNumber(values.value(0)) == 1.0;
      const bool b = !IsMissing(values.value(1)) && ReadNumber(values.value(1)) == 1.0;
      return BoolTo01Text(slot == opOr ? (a || b) : (a && b));
    }
    case opNot:
      if (missing) return FormulaMissingValue();
      return FloatToTextPoint(1.0 - ReadNumber(values.value(0)));
    case opEqual: case opLess: case opGreater: case opNotEqual: case opLessEqual:
    case opGreaterEqual: {
      // Any comparison with a missing value is false.
      if (missing) return BoolTo01Text(false);
      qint32 order = 0;
      bool notANumber = false;
      if (values.value(0).startsWith(u'\'')) {
        const QString a = UnquoteText(StripEnclosingChar(values.value(0), u'\''));
        const QString b = UnquoteText(StripEnclosingChar(values.value(1), u'\''));
        order = a < b ? -1 : (a == b ? 0 : 1);
      } else {
        const double a = ReadNumber(values.value(0));
        const double b = ReadNumber(values.value(1));
        notANumber = std::isnan(a) || std::isnan(b);
        order = a < b ? -1 : (a == b ? 0 : 1);
      }
      bool result = false;
      switch (slot) {
      case opEqual: result = !notANumber && order == 0; break;
      case opLess: result = !notANumber && order < 0; break;
      case opGreater: result = !notANumber && order > 0; break;
      case opNotEqual: result = notANumber || order != 0; break;
      case opLessEqual: result = !notANumber && order <= 0; break;
      default: result = !notANumber && order >= 0; break;
      }
      return BoolTo01Text(result);
    }
    default: break;
    }
    if (missing) return FormulaMissingValue();
    const double a = ReadNumber(values.value(0));
    const double b = childCount > 1 ? ReadNumber(values.value(1)) : 0.0;
    switch (slot) {
    case opPlus: return FloatToTextPoint(a + b);
    case opMinus: return FloatToTextPoint(childCount > 1 ? a - b : -a);
    case opTimes: return FloatToTextPoint(a * b);
    case opDivide:
      if (b == 0.0) {
        SetCalcError(1, QStringLiteral("Division durch Null"));
        return QString();
      }
      return FloatToTextPoint(a / b);
    default: return FloatToTextPoint(std::pow(a, b));
    }
  }
  if (const qint32 index = NodeFunction(text); index >= 0) {
    if (missing) return FormulaMissingValue();
    QStringList arguments;
    for (const QString& value : values)
      arguments.append(UnquoteText(StripEnclosingChar(value, u'\'')));
    return EvaluateFunction(text, FunctionTypes(index), arguments);
  }
  return text;
}

QString TVorlix_FormelTree::EvaluateFunction(const QString& AName, const QString& ATypes,
                                             const QStringList& AArgs) {
  auto number = [&](qint32 AIndex) { return ReadNumber(AArgs.value(AIndex)); };
  auto userError = [&](qint32 AError) {
    SetCalcError(AError, QStringLiteral("benutzerdefinierter Fehler"));
    return QString();
  };
  const double x = number(0);
  double result = 0.0;
  if (AName == u"max") return number(0) > number(1) ? AArgs.value(0) : AArgs.value(1);
  if (AName == u"min") return number(0) < number(1) ? AArgs.value(0) : AArgs.value(1);
  if (AName == u"concat") return QuoteText(AArgs.value(0) + AArgs.value(1));
  if (AName == u"reverse") {
    QString reversed = AArgs.value(0);
    std::reverse(reversed.begin(), reversed.end());
    return QuoteText(reversed);
  }
  if (AName == u"sin") result = std::sin(x);
  else if (AName == u"cos") result = std::cos(x);
  else if (AName == u"tan") result = std::tan(x);
  else if (AName == u"arctan") result = std::atan(x);
  else if (AName == u"arcsin") result = std::atan2(x, std::sqrt((1 + x) * (1 - x)));
  else if (AName == u"arccos") result = std::atan2(std::sqrt((1 + x) * (1 - x)), x);
  else if (AName == u"cotan") result = 1.0 / std::tan(x);
  else if (AName == u"secant") result = 1.0 / std::cos(x);
  else if (AName == u"cosecant") result = 1.0 / std::sin(x);
  else if (AName == u"exp") result = std::exp(x);
  else if (AName == u"ln" || AName == u"log") {
    if (x <= 0) return userError(7);
    result = AName == u"ln" ? std::log(x) : std::log(x) * 0.4342944819032518;
  } else if (AName == u"sqr") result = x * x;
  else if (AName == u"sqrt") {
    if (x < 0) return userError(8);
    result = std::sqrt(x);
  } else if (AName == u"abs") result = std::fabs(x);
  else if (AName == u"round") result = std::nearbyint(x);
  else return QString(); // registered by a caller, computed by none
  return ATypes.startsWith(u's') ? QuoteText(FloatToTextPoint(result)) : FloatToTextPoint(result);
}

// --- Free functions -------------------------------------------------------

namespace {

std::unique_ptr<TVorlix_FormelTree> NewFormelTree(const QString& AFormula) {
  auto tree = TV_Vorlix::CreateRoot<TVorlix_FormelTree>();
  tree->SetExpression(AFormula);
  return tree;
}

// Splits "expression@format", "expression<#format>" or "expression~format".
void SplitFormatSpec(const QString& ABody, QString& AExpression, QString& AFormat) {
  AFormat.clear();
  AExpression = ABody;
  if (const qsizetype at = ABody.indexOf(u'@'); at >= 0) {
    AFormat = ABody.mid(at + 1);
    AExpression = TrimBlanksRight(ABody.left(at));
  } else if (const qsizetype marker = ABody.indexOf(QStringLiteral("<#")); marker >= 0) {
    const qsizetype close = ABody.indexOf(u'>', marker + 2);
    AFormat = close < 0 ? QString() : ABody.mid(marker, close - marker + 1).trimmed();
    AExpression = TrimBlanksRight(ABody.left(marker));
  } else if (const qsizetype tilde = ABody.lastIndexOf(u'~');
             tilde > 0 && ABody.at(tilde - 1) != u'(') {
    AFormat = ABody.mid(tilde + 1);
    AExpression = ABody.left(tilde);
  }
}

} // namespace

bool TryCalcFormulaValue(const QString& AFormula, double& AValue) {
  QString message;
  return TryCalcFormulaValueMsg(AFormula, AValue, message);
}

bool TryCalcFormulaValueMsg(const QString& AFormula, double& AValue, QString& AMessage) {
  AMessage.clear();
  try {
    auto tree = NewFormelTree(AFormula);
    if (tree->BuildError() != 0) {
      AMessage = tree->BuildErrorText();
      return false;
    }
    tree->Calculate();
    switch (tree->CalcError()) {
    case 0:
      AValue = tree->ResultVal();
      return true;
    case 7: AMessage = LoadResText(7525); break;
    case 8: AMessage = LoadResText(7526); break;
    default: AMessage = tree->CalcErrorText(); break;
    }
    return false;
  } catch (const Exception& E) {
    AMessage = E.Message();
  } catch (const std::exception& E) {
    AMessage = QString::fromLocal8Bit(E.what());
  }
  return false;
}

bool EvaluateFormulaCondition(const QString& ACondition) {
  // The formula ends at the first "[" outside quotes, so that a substituted
  // text holding brackets neither cuts the formula nor acts as a rule.
  qsizetype bracket = -1;
  bool inQuote = false;
  for (qsizetype i = 0; i < ACondition.size() && bracket < 0; ++i) {
    if (ACondition.at(i) == u'\'') inQuote = !inQuote;
    else if (!inQuote && ACondition.at(i) == u'[') bracket = i;
  }
  const QString rule =
      bracket < 0 ? QString() : GetLastEnclosedText(ACondition.mid(bracket), u'[', u']');
  const bool onErrorFalse = rule.compare(QStringLiteral("OnError:Result=false"), Qt::CaseInsensitive) == 0;
  const bool onErrorTrue = rule.compare(QStringLiteral("OnError:Result=true"), Qt::CaseInsensitive) == 0;
  auto tree = NewFormelTree((bracket < 0 ? ACondition : ACondition.left(bracket)).trimmed());
  QString error;
  if (tree->BuildError() != 0) {
    error = tree->BuildErrorText();
  } else {
    tree->Calculate();
    if (tree->CalcError() != 0) error = tree->CalcErrorText();
  }
  if (error.isEmpty()) return tree->ResultBool();
  if (onErrorFalse) return false;
  if (onErrorTrue) return true;
  throw EVorlixError::CreateStr(error);
}

QString ExpandCalcMacro(const QString& AMacro, double AReference, bool ALocalSeparator) {
  QString body = TrimBlanksLeft(AMacro.mid(5));
  while (body.startsWith(u'['))
    body.remove(0, 1);
  body = TrimBlanksRight(body);
  while (body.endsWith(u']'))
    body.chop(1);
  body = body.trimmed();
  QString expression;
  QString numberFormat;
  SplitFormatSpec(body, expression, numberFormat);
  if (expression.isEmpty()) return QString();
  expression.replace(u',', u'.');
  expression.replace(u'<', u' ');
  double value = 0.0;
  if (!TryCalcFormulaValue(expression, value)) return QString();
  const QString text = ALocalSeparator ? FloatToTextLocal(value) : FloatToTextPoint(value);
  return numberFormat.isEmpty() ? text : FormatNumberTextSpec(text, numberFormat, AReference);
}

QString ExpandCalcMacros(const QString& AText, double AReference, bool ALocalSeparator) {
  QString text = AText;
  qsizetype from = 0;
  while (true) {
    const qsizetype start = text.indexOf(QStringLiteral("%CALC"), from, Qt::CaseInsensitive);
    if (start < 0) return text;
    const qsizetype close = text.indexOf(u']', start);
    if (close < 0) return text;
    const QString value = ExpandCalcMacro(text.mid(start, close - start + 1), AReference, ALocalSeparator);
    text.replace(start, close - start + 1, value);
    from = start + value.size();
  }
}
