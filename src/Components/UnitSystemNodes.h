// The unit-conversion expression engine: unit expressions become trees of
// nodes, every unit is replaced by its definition down to base units, and the
// quotient of a source and a destination expression is reduced to one affine
// transform x -> (x + offset) * factor. Unit symbols are resolved through a
// SymbolSource; the engine knows nothing of files or the unit table.
// Fields follow the engine's own lower-case naming with a trailing underscore.
#pragma once

#include <memory>
#include <QString>
#include <QStringList>
#include <vector>

// Resolves unit symbols for the engine.
class SymbolSource {
public:
  virtual ~SymbolSource() = default;
  virtual bool SymbolExist(const QString& ASymbol) const = 0;
  // True and the definition text of the symbol when it is known.
  virtual bool FindSymbol(const QString& ASymbol, QString& ADefinition) const = 0;
};

enum class TUnitConversionResult : quint8 { Success, FailedParsing, FailedConverting, InternalError };

// What one conversion reports.
struct TUnitConversionProtocol {
  QString Reason;
  TUnitConversionResult Code = TUnitConversionResult::Success;
  QString Term;
  qint32 PositionHint = 0;
  qint32 SearchLoopCount = 0;
};

class TNodeBase;
class TNodeMathEnv;

// Finds the node class of a function name.
class IFunctionSource {
public:
  virtual ~IFunctionSource() = default;
  using TNodeFactory = std::unique_ptr<TNodeBase> (*)();
  // Nil for a name that is no function.
  virtual TNodeFactory FindFunction(const QString& AName) const = 0;
};

// The environment of one conversion: the symbol source and the functions.
class TNodeMathEnv : public IFunctionSource {
public:
  explicit TNodeMathEnv(const SymbolSource& ASymbols) : symbols_(ASymbols) {}
  const SymbolSource& Symbols() const { return symbols_; }
  const IFunctionSource& Functions() const { return *this; }
  // "MakeAffine" (case-sensitive) is the one function.
  TNodeFactory FindFunction(const QString& AName) const override;
  // The units whose definitions are being expanded, outermost first.
  QStringList& Expanding() { return expanding_; }

private:
  const SymbolSource& symbols_;
  QStringList expanding_;
};

class TNodeBase {
public:
  virtual ~TNodeBase() = default;
  TNodeBase(const TNodeBase&) = delete;
  TNodeBase& operator=(const TNodeBase&) = delete;

  TNodeBase* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<TNodeBase>>& Children() const { return children_; }
  qint32 ChildCount() const { return static_cast<qint32>(children_.size()); }
  TNodeBase* Child(qint32 AIndex) const { return children_[static_cast<size_t>(AIndex)].get(); }
  void AppendChild(std::unique_ptr<TNodeBase> AChild);
  void InsertChild(qint32 AIndex, std::unique_ptr<TNodeBase> AChild);
  [[nodiscard]] std::unique_ptr<TNodeBase> TakeChild(qint32 AIndex);
  void ReplaceChild(qint32 AIndex, std::unique_ptr<TNodeBase> AChild);

  virtual bool Compare(const TNodeBase& AOther) const = 0;
  virtual std::unique_ptr<TNodeBase> Clone() const = 0;
  // Consumes ASelf (which is this node) and gives the node that replaces it.
  virtual std::unique_ptr<TNodeBase> Normalize(std::unique_ptr<TNodeBase> ASelf,
                                               TNodeMathEnv& AEnv,
                                               TUnitConversionProtocol& AProtocol);
  virtual void Flatten() {}
  virtual QString ToString() const = 0;
  void NormalizeChildren(TNodeMathEnv& AEnv, TUnitConversionProtocol& AProtocol);

  // The tree of the whole text, or nil with the reason in the protocol.
  static std::unique_ptr<TNodeBase> Parse(const QString& AText, TNodeMathEnv& AEnv,
                                          TUnitConversionProtocol& AProtocol);

protected:
  TNodeBase() = default;
  void CloneChildrenTo(TNodeBase& ATarget) const;
  // Replaces every child of exactly this node's class by that child's children.
  template <class T> void FlattenOwnClass();

  TNodeBase* parent_ = nullptr;
  std::vector<std::unique_ptr<TNodeBase>> children_;
};

class TFunction : public TNodeBase {
protected:
  QString ChildrenText(const char* AClassName) const;
};

class TFactoryFunction : public TFunction {};

class TOperatorFunction : public TFunction {
public:
  virtual qint32 GetPrecedence() const = 0;
};

class TConstant : public TNodeBase {
public:
  explicit TConstant(double AValue) : value_(AValue) {}
  double Value() const { return value_; }
  bool Compare(const TNodeBase& AOther) const override;
  std::unique_ptr<TNodeBase> Clone() const override;
  QString ToString() const override;

private:
  double value_;
};

class TUnit : public TNodeBase {
public:
  TUnit(const QString& AUnitName, const QString& AExpression)
      : unitName_(AUnitName), expression_(AExpression) {}
  const QString& UnitName() const { return unitName_; }
  const QString& Expression() const { return expression_; }
  bool Compare(const TNodeBase& AOther) const override;
  std::unique_ptr<TNodeBase> Clone() const override;
  std::unique_ptr<TNodeBase> Normalize(std::unique_ptr<TNodeBase> ASelf, TNodeMathEnv& AEnv,
                                       TUnitConversionProtocol& AProtocol) override;
  QString ToString() const override { return unitName_; }

private:
  QString unitName_;
  QString expression_;
};

class TAffineConstant : public TNodeBase {
public:
  TAffineConstant(double AOffset, double AFactor) : offset_(AOffset), factor_(AFactor) {}
  double Offset() const { return offset_; }
  double Factor() const { return factor_; }
  // (AValue + Offset) * Factor.
  double Transform(double AValue) const { return (AValue + offset_) * factor_; }
  // In place: the inverse transform.
  void Invert();
  // In place: AOther applied after this transform.
  void Multiply(const TAffineConstant& AOther);
  // In place: the result scaled by the number.
  void Multiply(const TConstant& AOther);
  // False for offset 0 and factor 1 within floating-point tolerance.
  bool HasTransformation() const;
  bool Compare(const TNodeBase& AOther) const override;
  std::unique_ptr<TNodeBase> Clone() const override;
  std::unique_ptr<TAffineConstant> CloneAffine() const {
    return std::make_unique<TAffineConstant>(offset_, factor_);
  }
  QString ToString() const override;

private:
  double offset_;
  double factor_;
};

class TProduct : public TOperatorFunction {
public:
  void Multiply(std::unique_ptr<TNodeBase> AFactor) { AppendChild(std::move(AFactor)); }
  qint32 GetPrecedence() const override { return 8; }
  bool Compare(const TNodeBase& AOther) const override;
  std::unique_ptr<TNodeBase> Clone() const override;
  std::unique_ptr<TNodeBase> Normalize(std::unique_ptr<TNodeBase> ASelf, TNodeMathEnv& AEnv,
                                       TUnitConversionProtocol& AProtocol) override;
  void Flatten() override;
  QString ToString() const override { return ChildrenText("TProduct"); }
};

class TDivision : public TOperatorFunction {
public:
  TDivision() = default;
  TDivision(std::unique_ptr<TNodeBase> ADividend, std::unique_ptr<TNodeBase> ADivisor);
  qint32 GetPrecedence() const override { return 8; }
  bool Compare(const TNodeBase& AOther) const override;
  std::unique_ptr<TNodeBase> Clone() const override;
  std::unique_ptr<TNodeBase> Normalize(std::unique_ptr<TNodeBase> ASelf, TNodeMathEnv& AEnv,
                                       TUnitConversionProtocol& AProtocol) override;
  QString ToString() const override { return ChildrenText("TDivision"); }
};

class TSum : public TOperatorFunction {
public:
  TSum() = default;
  TSum(std::unique_ptr<TNodeBase> A, std::unique_ptr<TNodeBase> B);
  void Add(std::unique_ptr<TNodeBase> ATerm) { AppendChild(std::move(ATerm)); }
  qint32 GetPrecedence() const override { return 5; }
  bool Compare(const TNodeBase& AOther) const override;
  std::unique_ptr<TNodeBase> Clone() const override;
  std::unique_ptr<TNodeBase> Normalize(std::unique_ptr<TNodeBase> ASelf, TNodeMathEnv& AEnv,
                                       TUnitConversionProtocol& AProtocol) override;
  void Flatten() override;
  QString ToString() const override { return ChildrenText("TSum"); }
};

class TPower : public TOperatorFunction {
public:
  TPower() = default;
  TPower(std::unique_ptr<TNodeBase> ABase, std::unique_ptr<TNodeBase> AExponent);
  TNodeBase* Base() const { return Child(0); }
  TNodeBase* Exponent() const { return Child(1); }
  qint32 GetPrecedence() const override { return 10; }
  bool Compare(const TNodeBase& AOther) const override;
  std::unique_ptr<TNodeBase> Clone() const override;
  std::unique_ptr<TNodeBase> Normalize(std::unique_ptr<TNodeBase> ASelf, TNodeMathEnv& AEnv,
                                       TUnitConversionProtocol& AProtocol) override;
  QString ToString() const override { return ChildrenText("TPower"); }
};

// MakeAffine(offset, factor).
class TAffineFunction : public TFactoryFunction {
public:
  static std::unique_ptr<TNodeBase> Create() { return std::make_unique<TAffineFunction>(); }
  bool Compare(const TNodeBase& AOther) const override;
  std::unique_ptr<TNodeBase> Clone() const override;
  std::unique_ptr<TNodeBase> Normalize(std::unique_ptr<TNodeBase> ASelf, TNodeMathEnv& AEnv,
                                       TUnitConversionProtocol& AProtocol) override;
  QString ToString() const override { return ChildrenText("TAffineFunction"); }
};

// Converts a value in the source expression's unit into the destination's.
// On success ATransform is the caller's. Unit definitions that refer to each
// other in a cycle raise EVorlixError with the cycle in its message.
bool ConvertExpressions(const SymbolSource& ASymbols, const QString& ASource,
                        const QString& ADestination, TUnitConversionProtocol& AProtocol,
                        std::unique_ptr<TAffineConstant>& ATransform);
