#include "Components/UnitSystemNodes.h"

#include "util/Ext_Str_Numbers.h"
#include "util/Ext_math.h"
#include "util/VorlixError.h"

#include <cmath>
#include <QRegularExpression>
#include <typeinfo>

namespace {

template <class T> bool IsExactly(const TNodeBase* ANode) {
  return ANode && typeid(*ANode) == typeid(T);
}

bool IsConstantValue(const TNodeBase* ANode, double AValue) {
  return IsExactly<TConstant>(ANode) && static_cast<const TConstant*>(ANode)->Value() == AValue;
}

bool IsDelimiter(QChar C) {
  switch (C.unicode()) {
  case u'(':
  case u')':
  case u'*':
  case u'+':
  case u',':
  case u'-':
  case u'/':
  case u'^': return true;
  default: return false;
  }
}

// One parse over a text; positions are 0-based inside, 1-based in the protocol.
class TParser {
public:
  TParser(const QString& AText, TNodeMathEnv& AEnv, TUnitConversionProtocol& AProtocol)
      : text_(AText), env_(AEnv), protocol_(AProtocol) {}

  std::unique_ptr<TNodeBase> ParseRange(qsizetype ABegin, qsizetype AEnd);

private:
  void SkipSpaces(qsizetype& APos, qsizetype AEnd) const {
    while (APos < AEnd && text_.at(APos) == u' ')
      ++APos;
  }
  // The position of the ")" that closes the "(" at AOpen, or -1.
  qsizetype MatchingClose(qsizetype AOpen, qsizetype AEnd) const;
  std::unique_ptr<TNodeBase> ReadOperand(qsizetype& APos, qsizetype AEnd);
  std::unique_ptr<TNodeBase> Fail(qsizetype AOperandPos);
  bool LookUp(const QString& ASymbol, QString& ADefinition) {
    ++protocol_.SearchLoopCount;
    return env_.Symbols().FindSymbol(ASymbol, ADefinition);
  }

  const QString& text_;
  TNodeMathEnv& env_;
  TUnitConversionProtocol& protocol_;
};

qsizetype TParser::MatchingClose(qsizetype AOpen, qsizetype AEnd) const {
  qint32 depth = 0;
  for (qsizetype i = AOpen; i < AEnd; ++i) {
    if (text_.at(i) == u'(') ++depth;
    else if (text_.at(i) == u')' && --depth == 0) return i;
  }
  return -1;
}

std::unique_ptr<TNodeBase> TParser::Fail(qsizetype AOperandPos) {
  protocol_.Reason = QStringLiteral("Literal oder Literal und Operator erwartet, '") +
                     text_.mid(AOperandPos) + QStringLiteral("' erhalten.");
  protocol_.Term = text_;
  protocol_.PositionHint = static_cast<qint32>(AOperandPos + 1);
  return nullptr;
}

std::unique_ptr<TNodeBase> TParser::ReadOperand(qsizetype& APos, qsizetype AEnd) {
  // A group.
  if (APos < AEnd && text_.at(APos) == u'(') {
    const qsizetype close = MatchingClose(APos, AEnd);
    if (close > APos + 1) {
      if (auto inner = ParseRange(APos + 1, close)) {
        APos = close + 1;
        return inner;
      }
    }
  }
  // A symbol that is the whole text may hold operator characters.
  QString definition;
  if (LookUp(text_, definition) && QString::compare(definition, text_, Qt::CaseInsensitive) != 0) {
    APos = AEnd;
    return std::make_unique<TUnit>(text_, definition);
  }
  qsizetype tokenEnd = APos;
  while (tokenEnd < AEnd && !IsDelimiter(text_.at(tokenEnd)))
    ++tokenEnd;
  const QString token = text_.mid(APos, tokenEnd - APos).trimmed();
  if (token.isEmpty()) return nullptr;
  if (LookUp(token, definition)) {
    APos = tokenEnd;
    return std::make_unique<TUnit>(token, definition);
  }
  static const QRegularExpression number(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)([eE]\\d+)?$"));
  if (number.match(token).hasMatch()) {
    APos = tokenEnd;
    return std::make_unique<TConstant>(token.toDouble());
  }
  if (IFunctionSource::TNodeFactory factory = env_.Functions().FindFunction(token)) {
    if (tokenEnd >= AEnd || text_.at(tokenEnd) != u'(') return nullptr;
    const qsizetype close = MatchingClose(tokenEnd, AEnd);
    if (close < 0) return nullptr;
    auto node = factory();
    const QString inner = text_.mid(tokenEnd + 1, close - tokenEnd - 1);
    if (!inner.isEmpty()) {
      qsizetype pieceBegin = tokenEnd + 1;
      for (qsizetype i = tokenEnd + 1; i <= close; ++i) {
        if (i < close && text_.at(i) != u',') continue;
        if (i == pieceBegin) return nullptr; // empty argument between commas
        auto argument = ParseRange(pieceBegin, i);
        if (!argument) return nullptr;
        node->AppendChild(std::move(argument));
        pieceBegin = i + 1;
      }
    }
    APos = close + 1;
    return node;
  }
  return nullptr;
}

std::unique_ptr<TNodeBase> TParser::ParseRange(qsizetype ABegin, qsizetype AEnd) {
  std::unique_ptr<TNodeBase> root;
  TOperatorFunction* current = nullptr;
  qsizetype pos = ABegin;
  while (true) {
    SkipSpaces(pos, AEnd);
    const qsizetype operandPos = pos;
    auto operand = ReadOperand(pos, AEnd);
    if (!operand) return Fail(operandPos);
    SkipSpaces(pos, AEnd);
    if (pos >= AEnd) {
      if (!current) return operand;
      current->AppendChild(std::move(operand));
      return root;
    }
    std::unique_ptr<TOperatorFunction> op;
    switch (text_.at(pos).unicode()) {
    case u'*': op = std::make_unique<TProduct>(); break;
    case u'/': op = std::make_unique<TDivision>(); break;
    case u'+': op = std::make_unique<TSum>(); break;
    case u'^': op = std::make_unique<TPower>(); break;
    default: return Fail(operandPos);
    }
    ++pos;
    SkipSpaces(pos, AEnd);
    if (pos >= AEnd) return Fail(operandPos);

    TOperatorFunction* newOp = op.get();
    if (!current || newOp->GetPrecedence() > current->GetPrecedence()) {
      newOp->AppendChild(std::move(operand));
      if (current)
        current->AppendChild(std::move(op));
      else
        root = std::move(op);
    } else {
      current->AppendChild(std::move(operand));
      TNodeBase* node = current;
      while (node->Parent() &&
             static_cast<TOperatorFunction*>(node->Parent())->GetPrecedence() >=
                 newOp->GetPrecedence())
        node = node->Parent();
      if (TNodeBase* parent = node->Parent()) {
        qint32 index = 0;
        while (parent->Child(index) != node)
          ++index;
        auto taken = parent->TakeChild(index);
        newOp->AppendChild(std::move(taken));
        parent->InsertChild(index, std::move(op));
      } else {
        newOp->AppendChild(std::move(root));
        root = std::move(op);
      }
    }
    current = newOp;
  }
}

} // namespace

// --- Environment ----------------------------------------------------------

IFunctionSource::TNodeFactory TNodeMathEnv::FindFunction(const QString& AName) const {
  return AName == QLatin1String("MakeAffine") ? &TAffineFunction::Create : nullptr;
}

// --- TNodeBase ------------------------------------------------------------

void TNodeBase::AppendChild(std::unique_ptr<TNodeBase> AChild) {
  AChild->parent_ = this;
  children_.push_back(std::move(AChild));
}

void TNodeBase::InsertChild(qint32 AIndex, std::unique_ptr<TNodeBase> AChild) {
  AChild->parent_ = this;
  children_.insert(children_.begin() + AIndex, std::move(AChild));
}

std::unique_ptr<TNodeBase> TNodeBase::TakeChild(qint32 AIndex) {
  auto child = std::move(children_[static_cast<size_t>(AIndex)]);
  children_.erase(children_.begin() + AIndex);
  child->parent_ = nullptr;
  return child;
}

void TNodeBase::ReplaceChild(qint32 AIndex, std::unique_ptr<TNodeBase> AChild) {
  AChild->parent_ = this;
  children_[static_cast<size_t>(AIndex)] = std::move(AChild);
}

std::unique_ptr<TNodeBase> TNodeBase::Normalize(std::unique_ptr<TNodeBase> ASelf, TNodeMathEnv&,
                                                TUnitConversionProtocol&) {
  return ASelf;
}

void TNodeBase::CloneChildrenTo(TNodeBase& ATarget) const {
  for (const auto& child : children_)
    ATarget.AppendChild(child->Clone());
}

void TNodeBase::NormalizeChildren(TNodeMathEnv& AEnv, TUnitConversionProtocol& AProtocol) {
  for (qint32 i = 0; i < ChildCount(); ++i) {
    auto child = std::move(children_[static_cast<size_t>(i)]);
    TNodeBase* raw = child.get();
    ReplaceChild(i, raw->Normalize(std::move(child), AEnv, AProtocol));
  }
}

template <class T> void TNodeBase::FlattenOwnClass() {
  for (auto& child : children_)
    child->Flatten();
  std::vector<std::unique_ptr<TNodeBase>> flat;
  for (auto& child : children_) {
    if (IsExactly<T>(child.get())) {
      for (auto& grandChild : child->children_)
        flat.push_back(std::move(grandChild));
    } else {
      flat.push_back(std::move(child));
    }
  }
  children_.clear();
  for (auto& child : flat)
    AppendChild(std::move(child));
}

std::unique_ptr<TNodeBase> TNodeBase::Parse(const QString& AText, TNodeMathEnv& AEnv,
                                            TUnitConversionProtocol& AProtocol) {
  if (AText.trimmed().isEmpty()) return nullptr;
  TParser parser(AText, AEnv, AProtocol);
  return parser.ParseRange(0, AText.size());
}

QString TFunction::ChildrenText(const char* AClassName) const {
  QStringList parts;
  for (const auto& child : children_)
    parts.append(child->ToString());
  return QLatin1String(AClassName) + u'(' + parts.join(QStringLiteral(", ")) + u')';
}

// --- TConstant, TUnit -----------------------------------------------------

bool TConstant::Compare(const TNodeBase& AOther) const {
  return IsExactly<TConstant>(&AOther) && static_cast<const TConstant&>(AOther).value_ == value_;
}

std::unique_ptr<TNodeBase> TConstant::Clone() const { return std::make_unique<TConstant>(value_); }

QString TConstant::ToString() const { return FloatToTextLocal(value_); }

bool TUnit::Compare(const TNodeBase& AOther) const {
  return IsExactly<TUnit>(&AOther) && static_cast<const TUnit&>(AOther).unitName_ == unitName_;
}

std::unique_ptr<TNodeBase> TUnit::Clone() const {
  return std::make_unique<TUnit>(unitName_, expression_);
}

std::unique_ptr<TNodeBase> TUnit::Normalize(std::unique_ptr<TNodeBase> ASelf, TNodeMathEnv& AEnv,
                                            TUnitConversionProtocol& AProtocol) {
  auto definition = Parse(expression_, AEnv, AProtocol);
  if (!definition) return ASelf;
  // A base unit is defined as itself.
  if (definition->Compare(*this)) return definition;
  // A unit met again inside its own expansion would expand without end.
  QStringList& expanding = AEnv.Expanding();
  if (expanding.contains(unitName_)) {
    AProtocol.Reason = QStringLiteral("Zyklische Definition der Einheit '") + unitName_ +
                       QStringLiteral("': ") + expanding.join(QStringLiteral(" -> ")) +
                       QStringLiteral(" -> ") + unitName_;
    AProtocol.Term = expression_;
    AProtocol.Code = TUnitConversionResult::InternalError;
    throw EVorlixError::CreateStr(AProtocol.Reason);
  }
  expanding.append(unitName_);
  struct TPop {
    QStringList& List;
    ~TPop() { List.removeLast(); }
  } pop{expanding};
  TNodeBase* raw = definition.get();
  return raw->Normalize(std::move(definition), AEnv, AProtocol);
}

// --- TAffineConstant ------------------------------------------------------

void TAffineConstant::Invert() {
  offset_ = -factor_ * offset_;
  factor_ = 1.0 / factor_;
}

void TAffineConstant::Multiply(const TAffineConstant& AOther) {
  offset_ = offset_ + AOther.offset_ / factor_;
  factor_ = factor_ * AOther.factor_;
}

void TAffineConstant::Multiply(const TConstant& AOther) { factor_ *= AOther.Value(); }

bool TAffineConstant::HasTransformation() const {
  return CompareFloat(offset_, 0.0) != 0 || CompareFloat(factor_, 1.0) != 0;
}

bool TAffineConstant::Compare(const TNodeBase& AOther) const {
  if (!IsExactly<TAffineConstant>(&AOther)) return false;
  const auto& other = static_cast<const TAffineConstant&>(AOther);
  return other.offset_ == offset_ && other.factor_ == factor_;
}

std::unique_ptr<TNodeBase> TAffineConstant::Clone() const { return CloneAffine(); }

QString TAffineConstant::ToString() const {
  QString text = QStringLiteral("x->");
  if (offset_ != 0)
    text += QStringLiteral("(x") + (offset_ > 0 ? QStringLiteral("+") : QString()) +
            FloatToTextLocal(offset_) + u')';
  else
    text += u'x';
  if (factor_ != 1) text += u'*' + FloatToTextLocal(factor_);
  return text;
}

// --- Operators ------------------------------------------------------------

TDivision::TDivision(std::unique_ptr<TNodeBase> ADividend, std::unique_ptr<TNodeBase> ADivisor) {
  AppendChild(std::move(ADividend));
  AppendChild(std::move(ADivisor));
}

TSum::TSum(std::unique_ptr<TNodeBase> A, std::unique_ptr<TNodeBase> B) {
  AppendChild(std::move(A));
  AppendChild(std::move(B));
}

TPower::TPower(std::unique_ptr<TNodeBase> ABase, std::unique_ptr<TNodeBase> AExponent) {
  AppendChild(std::move(ABase));
  AppendChild(std::move(AExponent));
}

namespace {

bool CompareTwoChildren(const TNodeBase& A, const TNodeBase& B) {
  return typeid(A) == typeid(B) && A.ChildCount() == 2 && B.ChildCount() == 2 &&
         A.Child(0)->Compare(*B.Child(0)) && A.Child(1)->Compare(*B.Child(1));
}

// Pairs the children one to one in any order.
bool ChildrenPair(const TNodeBase& A, const TNodeBase& B) {
  if (A.ChildCount() != B.ChildCount()) return false;
  std::vector<bool> used(static_cast<size_t>(B.ChildCount()), false);
  for (const auto& child : A.Children()) {
    bool found = false;
    for (qint32 j = 0; j < B.ChildCount() && !found; ++j) {
      if (!used[static_cast<size_t>(j)] && child->Compare(*B.Child(j))) {
        used[static_cast<size_t>(j)] = true;
        found = true;
      }
    }
    if (!found) return false;
  }
  return true;
}

} // namespace

bool TProduct::Compare(const TNodeBase& AOther) const {
  return IsExactly<TProduct>(&AOther) && ChildrenPair(*this, AOther);
}

std::unique_ptr<TNodeBase> TProduct::Clone() const {
  auto copy = std::make_unique<TProduct>();
  CloneChildrenTo(*copy);
  return copy;
}

void TProduct::Flatten() { FlattenOwnClass<TProduct>(); }

std::unique_ptr<TNodeBase> TProduct::Normalize(std::unique_ptr<TNodeBase> ASelf,
                                               TNodeMathEnv& AEnv,
                                               TUnitConversionProtocol& AProtocol) {
  NormalizeChildren(AEnv, AProtocol);
  Flatten();

  // Like bases are collected into one power whose exponent sums theirs.
  std::vector<std::unique_ptr<TNodeBase>> collected;
  while (!children_.empty()) {
    auto first = TakeChild(0);
    const TNodeBase* base = IsExactly<TPower>(first.get()) ? first->Child(0) : first.get();
    auto exponents = std::make_unique<TSum>();
    exponents->Add(IsExactly<TPower>(first.get()) ? first->Child(1)->Clone()
                                                  : std::make_unique<TConstant>(1.0));
    for (qint32 i = 0; i < ChildCount();) {
      TNodeBase* child = Child(i);
      if (base->Compare(*child)) {
        exponents->Add(std::make_unique<TConstant>(1.0));
      } else if (IsExactly<TPower>(child) && base->Compare(*child->Child(0))) {
        exponents->Add(child->Child(1)->Clone());
      } else {
        ++i;
        continue;
      }
      (void)TakeChild(i);
    }
    collected.push_back(std::make_unique<TPower>(base->Clone(), std::move(exponents)));
  }
  for (auto& power : collected)
    AppendChild(std::move(power));
  NormalizeChildren(AEnv, AProtocol);

  std::unique_ptr<TConstant> number;
  std::unique_ptr<TAffineConstant> affine;
  for (qint32 i = 0; i < ChildCount();) {
    if (IsExactly<TConstant>(Child(i))) {
      const double value = static_cast<TConstant*>(Child(i))->Value();
      number = std::make_unique<TConstant>(number ? number->Value() * value : value);
      (void)TakeChild(i);
    } else {
      ++i;
    }
  }
  for (qint32 i = 0; i < ChildCount();) {
    if (IsExactly<TAffineConstant>(Child(i))) {
      auto* transform = static_cast<TAffineConstant*>(Child(i));
      if (affine)
        affine->Multiply(*transform);
      else
        affine = transform->CloneAffine();
      (void)TakeChild(i);
    } else {
      ++i;
    }
  }
  if (affine) {
    // A number in the same product scales the transform's result.
    if (number) affine->Multiply(*number);
    InsertChild(0, std::move(affine));
  } else if (number) {
    InsertChild(0, std::move(number));
  }
  if (ChildCount() == 1) return TakeChild(0);
  return ASelf;
}

bool TDivision::Compare(const TNodeBase& AOther) const { return CompareTwoChildren(*this, AOther); }

std::unique_ptr<TNodeBase> TDivision::Clone() const {
  auto copy = std::make_unique<TDivision>();
  CloneChildrenTo(*copy);
  return copy;
}

std::unique_ptr<TNodeBase> TDivision::Normalize(std::unique_ptr<TNodeBase> ASelf,
                                                TNodeMathEnv& AEnv,
                                                TUnitConversionProtocol& AProtocol) {
  NormalizeChildren(AEnv, AProtocol);
  auto divisor = TakeChild(1);
  auto dividend = TakeChild(0);
  auto product = std::make_unique<TProduct>();
  product->Multiply(std::move(dividend));
  product->Multiply(std::make_unique<TPower>(std::move(divisor), std::make_unique<TConstant>(-1.0)));
  ASelf.reset();
  TNodeBase* raw = product.get();
  return raw->Normalize(std::move(product), AEnv, AProtocol);
}

bool TSum::Compare(const TNodeBase& AOther) const {
  return IsExactly<TSum>(&AOther) && ChildrenPair(*this, AOther);
}

std::unique_ptr<TNodeBase> TSum::Clone() const {
  auto copy = std::make_unique<TSum>();
  CloneChildrenTo(*copy);
  return copy;
}

void TSum::Flatten() { FlattenOwnClass<TSum>(); }

std::unique_ptr<TNodeBase> TSum::Normalize(std::unique_ptr<TNodeBase> ASelf, TNodeMathEnv& AEnv,
                                           TUnitConversionProtocol& AProtocol) {
  NormalizeChildren(AEnv, AProtocol);
  Flatten();
  bool hasConstant = false;
  double sum = 0.0;
  for (qint32 i = 0; i < ChildCount();) {
    if (IsExactly<TConstant>(Child(i))) {
      sum += static_cast<TConstant*>(Child(i))->Value();
      hasConstant = true;
      (void)TakeChild(i);
    } else {
      ++i;
    }
  }
  if (hasConstant) InsertChild(0, std::make_unique<TConstant>(sum));
  if (ChildCount() == 1) return TakeChild(0);
  return ASelf;
}

bool TPower::Compare(const TNodeBase& AOther) const { return CompareTwoChildren(*this, AOther); }

std::unique_ptr<TNodeBase> TPower::Clone() const {
  auto copy = std::make_unique<TPower>();
  CloneChildrenTo(*copy);
  return copy;
}

std::unique_ptr<TNodeBase> TPower::Normalize(std::unique_ptr<TNodeBase> ASelf, TNodeMathEnv& AEnv,
                                             TUnitConversionProtocol& AProtocol) {
  NormalizeChildren(AEnv, AProtocol);
  TNodeBase* base = Base();
  TNodeBase* exponent = Exponent();
  if (IsExactly<TConstant>(base) && IsExactly<TConstant>(exponent))
    return std::make_unique<TConstant>(std::pow(static_cast<TConstant*>(base)->Value(),
                                                static_cast<TConstant*>(exponent)->Value()));
  if (IsConstantValue(exponent, -1.0) && IsExactly<TAffineConstant>(base)) {
    auto inverted = static_cast<TAffineConstant*>(base)->CloneAffine();
    inverted->Invert();
    return inverted;
  }
  if (IsConstantValue(exponent, 0.0)) return std::make_unique<TConstant>(1.0);
  if (IsConstantValue(exponent, 1.0)) return TakeChild(0);
  if (IsExactly<TPower>(base)) {
    // (x^a)^b = x^(a*b)
    auto outerExponent = TakeChild(1);
    auto inner = TakeChild(0);
    auto innerExponent = inner->TakeChild(1);
    auto product = std::make_unique<TProduct>();
    product->Multiply(std::move(innerExponent));
    product->Multiply(std::move(outerExponent));
    inner->AppendChild(std::move(product));
    TNodeBase* raw = inner.get();
    return raw->Normalize(std::move(inner), AEnv, AProtocol);
  }
  if (IsExactly<TProduct>(base)) {
    // (f1*...*fn)^e = f1^e * ... * fn^e
    auto power = TakeChild(1);
    auto product = TakeChild(0);
    for (qint32 i = 0; i < product->ChildCount(); ++i) {
      auto factor = product->TakeChild(i);
      auto e = i == 0 ? std::move(power) : product->Child(0)->Child(1)->Clone();
      product->InsertChild(i, std::make_unique<TPower>(std::move(factor), std::move(e)));
    }
    product->NormalizeChildren(AEnv, AProtocol);
    return product;
  }
  return ASelf;
}

bool TAffineFunction::Compare(const TNodeBase& AOther) const {
  return IsExactly<TAffineFunction>(&AOther);
}

std::unique_ptr<TNodeBase> TAffineFunction::Clone() const {
  auto copy = std::make_unique<TAffineFunction>();
  CloneChildrenTo(*copy);
  return copy;
}

std::unique_ptr<TNodeBase> TAffineFunction::Normalize(std::unique_ptr<TNodeBase> ASelf,
                                                      TNodeMathEnv& AEnv,
                                                      TUnitConversionProtocol& AProtocol) {
  NormalizeChildren(AEnv, AProtocol);
  if (ChildCount() == 2 && IsExactly<TConstant>(Child(0)) && IsExactly<TConstant>(Child(1)))
    return std::make_unique<TAffineConstant>(static_cast<TConstant*>(Child(0))->Value(),
                                             static_cast<TConstant*>(Child(1))->Value());
  return ASelf;
}

// --- Conversion -----------------------------------------------------------

bool ConvertExpressions(const SymbolSource& ASymbols, const QString& ASource,
                        const QString& ADestination, TUnitConversionProtocol& AProtocol,
                        std::unique_ptr<TAffineConstant>& ATransform) {
  ATransform.reset();
  AProtocol.SearchLoopCount = 0;
  TNodeMathEnv env(ASymbols);
  auto source = TNodeBase::Parse(ASource, env, AProtocol);
  if (!source) return false;
  auto destination = TNodeBase::Parse(ADestination, env, AProtocol);
  if (!destination) return false;

  auto normalize = [&](std::unique_ptr<TNodeBase> ANode) {
    TNodeBase* raw = ANode.get();
    return raw->Normalize(std::move(ANode), env, AProtocol);
  };
  auto quotient = normalize(std::make_unique<TDivision>(normalize(source->Clone()),
                                                        normalize(destination->Clone())));
  if (IsExactly<TConstant>(quotient.get())) {
    ATransform = std::make_unique<TAffineConstant>(0.0, static_cast<TConstant*>(quotient.get())->Value());
  } else if (IsExactly<TAffineConstant>(quotient.get())) {
    ATransform = static_cast<TAffineConstant*>(quotient.get())->CloneAffine();
  } else {
    AProtocol.Reason = QStringLiteral("Es konnte keine Konvertierung von '") + source->ToString() +
                       QStringLiteral("' nach '") + destination->ToString() +
                       QStringLiteral("' gefunden werden. Rest: '") + quotient->ToString() +
                       QStringLiteral("'");
    AProtocol.Code = TUnitConversionResult::FailedConverting;
    return false;
  }
  AProtocol.Code = TUnitConversionResult::Success;
  return true;
}
