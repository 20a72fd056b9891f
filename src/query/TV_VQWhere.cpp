#include "query/TV_VQWhere.h"

#include "core/VorlixResText.h"
#include "query/TV_VQQuery.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"

#include <algorithm>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_VQAnd, TV_Vorlix, {
  // ident  type                      default  JSON key
  {1,       VType<TV_PropertyString>, {},      "FieldName"},
  {2,       VType<TV_PropertyString>, {},      "Condition"},
  {3,       VType<TV_PropertyString>, {},      "DefaultValue"},
  {4,       VType<TV_PropertyByte>,   true,    "ParamRequired"},
  {5,       VType<TV_PropertyString>, {},      "LastParamValue"},
  {6,       VType<TV_PropertyString>, {},      "LastOperator"},
  {7,       VType<TV_PropertyByte>,   false,   "AddDistanceValue"},
  {8,       VType<TV_PropertyReal>,   0.0,     "DistanceValue"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQAnds, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_VQOr, TV_Vorlix, {
  {1,       VType<TVClass_VQAnds>,    {},      "Ands"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_VQWhere, TV_Vorlix, {})
// clang-format on

namespace {

QString NormalisedOperator(const QString& AOperator) {
  return AOperator.simplified().toUpper();
}

// One SQL literal as a value: a text in single quotes (doubled quotes inside)
// or a number with "." as decimal separator.
bool ParseLiteral(const QString& AText, QVariant& AValue) {
  const QString text = AText.trimmed();
  if (text.size() >= 2 && text.startsWith(u'\'') && text.endsWith(u'\'')) {
    const QString inner = text.mid(1, text.size() - 2);
    QString value;
    for (qsizetype i = 0; i < inner.size(); ++i) {
      if (inner[i] == u'\'') {
        if (i + 1 >= inner.size() || inner[i + 1] != u'\'') return false;
        ++i;
      }
      value += inner[i];
    }
    AValue = value;
    return true;
  }
  if (!IsPointFloatText(text)) return false;
  AValue = TextToFloatStrict(text);
  return true;
}

// Splits at commas outside quoted text.
QStringList SplitLiterals(const QString& AText) {
  QStringList pieces;
  QString piece;
  bool quoted = false;
  for (const QChar c : AText) {
    if (c == u'\'') quoted = !quoted;
    if (c == u',' && !quoted) {
      pieces.append(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  pieces.append(piece);
  return pieces;
}

bool OperatorTakesNoValue(const QString& AOperator) {
  const QString op = NormalisedOperator(AOperator);
  return op == QLatin1String("IS NULL") || op == QLatin1String("IS NOT NULL");
}

// A blank between an operator word and what follows keeps the two apart.
QString JoinOperator(const QString& AOperator, const QString& AValue) {
  if (!AOperator.isEmpty() && !AValue.isEmpty() && AOperator.back().isLetter() &&
      AValue.front() != u' ')
    return AOperator + u' ' + AValue;
  return AOperator + AValue;
}

// The text between the last two single quotes of AText; empty without two.
QString LastQuoted(const QString& AText) {
  const qsizetype last = AText.lastIndexOf(u'\'');
  if (last <= 0) return QString();
  const qsizetype before = AText.lastIndexOf(u'\'', last - 1);
  if (before < 0) return QString();
  return AText.mid(before + 1, last - before - 1);
}

// The text inside the last pair of parentheses, nested pairs matched.
QString LastBracketed(const QString& AText) {
  const qsizetype close = AText.lastIndexOf(u')');
  if (close < 0) return QString();
  qint32 depth = 0;
  for (qsizetype i = close; i >= 0; --i) {
    if (AText[i] == u')') ++depth;
    if (AText[i] == u'(' && --depth == 0) return AText.mid(i + 1, close - i - 1);
  }
  return QString();
}

double DistanceBound(const TVClass_VQAnd& ACondition, bool AUpper) {
  double x = 0;
  if (!TryTextToFloat(ACondition.RuntimeParam.trimmed(), x))
    throw EVorlixError::CreateResFmt(11248, {ACondition.RuntimeParam});
  return AUpper ? x + ACondition.DistanceValue() : x - ACondition.DistanceValue();
}

QString AddParam(QVariantList& AParams, const QVariant& AValue) {
  AParams.append(AValue);
  return QStringLiteral(":P%1").arg(AParams.size() - 1);
}

} // namespace

bool IsAllowedQueryOperator(const QString& AOperator) {
  static const QStringList Allowed = {
      QStringLiteral("="),      QStringLiteral("<>"),       QStringLiteral("<"),
      QStringLiteral("<="),     QStringLiteral(">"),        QStringLiteral(">="),
      QStringLiteral("LIKE"),   QStringLiteral("NOT LIKE"), QStringLiteral("IN"),
      QStringLiteral("NOT IN"), QStringLiteral("IS NULL"),  QStringLiteral("IS NOT NULL")};
  return Allowed.contains(NormalisedOperator(AOperator));
}

bool VQAndTree(const TV_Vorlix* AClass) {
  const auto* query = AClass ? AClass->GetParentClass<TVClass_VQSingleQuery>() : nullptr;
  return query && query->AndTree();
}

bool TVClass_VQAnd::IsParam() const {
  return IsDefined() && Condition().contains(QStringLiteral(":?"));
}

bool TVClass_VQAnd::UseExtendedSyntax() const {
  return IsDefined() && Condition().contains(QStringLiteral("INTREE"), Qt::CaseInsensitive);
}

bool TVClass_VQAnd::UseInWhere() const {
  return IsDefined() && (!IsParam() || ParamRequired() || !RuntimeParam.isEmpty());
}

void TVClass_VQAnd::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  if (!ASource || !ASource->Is<TVClass_VQAnd>()) return;
  const auto* source = static_cast<const TVClass_VQAnd*>(ASource);
  RuntimeParam = source->RuntimeParam;
  FinalCondition = source->FinalCondition;
  FinalOperator = source->FinalOperator;
  FFinalBound = source->FFinalBound;
  FFinalPrefix = source->FFinalPrefix;
  FFinalValues = source->FFinalValues;
  FFinalParens = source->FFinalParens;
}

void TVClass_VQAnd::SetFinalOperatorParam(const QString& S) {
  if (!S.trimmed().isEmpty() && !IsAllowedQueryOperator(S))
    throw EVorlixError::CreateResFmt(11247, {S});
  const QString op = S.trimmed().isEmpty() ? QString() : NormalisedOperator(S);
  FinalOperator = op;
  SetLastOperator(op);
}

void TVClass_VQAnd::SetFinalConditionParam(const QString& S) {
  QString prefix;
  if (!FinalOperator.isEmpty()) {
    // FinalOperator is a plain member: check it where it is used.
    if (!IsAllowedQueryOperator(FinalOperator))
      throw EVorlixError::CreateResFmt(11247, {FinalOperator});
    prefix = NormalisedOperator(FinalOperator);
  } else {
    const qsizetype marker = Condition().indexOf(QStringLiteral(":?"), 0, Qt::CaseInsensitive);
    if (marker < 0) return;
    prefix = Condition().left(marker);
    while (!prefix.isEmpty() && prefix.back().isSpace())
      prefix.chop(1);
  }
  QVariantList values;
  bool parens = false;
  if (S.trimmed().isEmpty() && !OperatorTakesNoValue(prefix)) {
    // No value is no condition: a lone operator would break the statement.
    FinalCondition.clear();
    FFinalBound = false;
    return;
  }
  if (!OperatorTakesNoValue(prefix)) {
    QString text = S.trimmed();
    if (text.startsWith(u'(') && text.endsWith(u')')) {
      parens = true;
      text = text.mid(1, text.size() - 2);
    }
    for (const QString& piece : SplitLiterals(text)) {
      QVariant value;
      if (!ParseLiteral(piece, value)) throw EVorlixError::CreateResFmt(11249, {S});
      values.append(value);
    }
  }
  FFinalBound = true;
  FFinalPrefix = prefix;
  FFinalValues = values;
  FFinalParens = parens;
  FinalCondition = values.isEmpty() ? prefix : JoinOperator(prefix, S.trimmed());
}

QString TVClass_VQAnd::BoundFinalCondition(QVariantList& AParams) const {
  if (!FFinalBound) {
    // A parameter whose value did not come through SetFinalConditionParam
    // would reach the statement as text.
    if (IsParam() && !FinalCondition.isEmpty())
      throw EVorlixError::CreateResFmt(11251, {FieldName()});
    return FinalCondition;
  }
  QStringList marks;
  for (const QVariant& value : FFinalValues)
    marks.append(AddParam(AParams, value));
  QString values = marks.join(QStringLiteral(", "));
  if (FFinalParens) values = u'(' + values + u')';
  return JoinOperator(FFinalPrefix, values);
}

void TVClass_VQAnd::ClearRuntimeParams() {
  RuntimeParam.clear();
  FinalCondition.clear();
  FFinalBound = false;
  FFinalPrefix.clear();
  FFinalValues.clear();
  FFinalParens = false;
}

void TVClass_VQAnd::GetCodeList(QStringList& AList) const {
  const QString condition = Condition();
  const QString bracketed = LastBracketed(condition);
  if (bracketed.isEmpty()) {
    if (const QString code = LastQuoted(condition); !code.isEmpty()) AList.append(code);
  } else if (bracketed.count(u'\'') == 2) {
    AList.append(LastQuoted(bracketed));
  } else {
    for (const QString& piece : bracketed.split(u',')) {
      if (!piece.trimmed().isEmpty()) AList.append(LastQuoted(piece.trimmed()));
    }
  }
}

QString TVClass_VQAnd::GetUserClassName() const {
  if (!IsDefined()) return FieldName() + u' ' + u'(' + LoadResText(3469) + u')';
  QString result;
  if (SortID >= 2) result = LoadResText(VQAndTree(this) ? 2401 : 2402) + u' ';
  return result + FieldName() + u' ' + Condition();
}

qint32 TVClass_VQAnd::GetImageIndex() const {
  return VQAndTree(this) ? 155 : 154;
}

void TVClass_VQAnds::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_VQAnd>();
}

QString TVClass_VQAnds::GetUserClassName() const {
  return LoadResText(3471);
}

void TVClass_VQAnds::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_VQAnd::StaticClass();
  ACollectionOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
  ACollectionOptions.PropsMsg = GetClassChangeMsg();
  ACollectionOptions.HintRes = 3256;
  ACollectionOptions.MinItemCount = 0;
}

TVClass_VQAnd* TVClass_VQAnds::AndAt(qint32 AIndex) const {
  TV_Vorlix* item = CollectionItemClass(AIndex);
  return item && item->Is<TVClass_VQAnd>() ? static_cast<TVClass_VQAnd*>(item) : nullptr;
}

TVClass_VQAnd* TVClass_VQOr::AddAnd() {
  return Ands()->AddClassToCollection<TVClass_VQAnd>();
}

TVClass_VQAnd* TVClass_VQOr::AddAnd(const QString& AFieldName, const QString& ACondition,
                                    bool ARequired) {
  TVClass_VQAnd* condition = AddAnd();
  condition->SetFieldName(AFieldName);
  condition->SetCondition(ACondition);
  condition->SetParamRequired(ARequired);
  return condition;
}

bool TVClass_VQOr::UseExtendedSyntax() const {
  for (qint32 i = 0; i < Ands()->Count(); ++i) {
    if (const TVClass_VQAnd* condition = Ands()->AndAt(i);
        condition && condition->UseExtendedSyntax())
      return true;
  }
  return false;
}

QString TVClass_VQOr::GetUserClassName() const {
  QString result = LoadResText(SortID <= 1 ? 2400 : (VQAndTree(this) ? 2402 : 2401));
  if (const TVClass_VQAnd* first = Ands()->AndAt(0))
    result += QStringLiteral("  ") + first->UserClassName() + QStringLiteral("  ...");
  return result;
}

qint32 TVClass_VQOr::GetImageIndex() const {
  return VQAndTree(this) ? 154 : 155;
}

void TVClass_VQOr::TreeViewUI_CreateChildNodes() {
  for (qint32 i = 0; i < Ands()->Count(); ++i) {
    if (TVClass_VQAnd* condition = Ands()->AndAt(i)) TreeViewUI_AddChildNode(condition);
  }
}

QString TVClass_VQWhere::GetUserClassName() const {
  return LoadResText(1948);
}

void TVClass_VQWhere::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_VQOr::StaticClass();
  ACollectionOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
  ACollectionOptions.PropsMsg = GetClassChangeMsg();
  ACollectionOptions.HintRes = 3256;
  ACollectionOptions.MinItemCount = 0;
}

void TVClass_VQWhere::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_VQOr>();
}

TVClass_VQOr* TVClass_VQWhere::OrAt(qint32 AIndex) const {
  TV_Vorlix* item = CollectionItemClass(AIndex);
  return item && item->Is<TVClass_VQOr>() ? static_cast<TVClass_VQOr*>(item) : nullptr;
}

TVClass_VQOr* TVClass_VQWhere::AddOr() {
  return AddClassToCollection<TVClass_VQOr>();
}

void TVClass_VQWhere::ForEachAnd(const std::function<void(TVClass_VQAnd*)>& AProc) const {
  for (qint32 g = 0; g < Count(); ++g) {
    const TVClass_VQOr* group = OrAt(g);
    for (qint32 i = 0; group && i < group->Ands()->Count(); ++i) {
      if (TVClass_VQAnd* condition = group->Ands()->AndAt(i)) AProc(condition);
    }
  }
}

bool TVClass_VQWhere::UseExtendedSyntax() const {
  bool result = false;
  ForEachAnd(
      [&](TVClass_VQAnd* ACondition) { result = result || ACondition->UseExtendedSyntax(); });
  return result;
}

bool TVClass_VQWhere::HasParams() const {
  bool result = false;
  ForEachAnd([&](TVClass_VQAnd* ACondition) { result = result || ACondition->IsParam(); });
  return result;
}

bool TVClass_VQWhere::HasEmptyParams() const {
  bool result = false;
  ForEachAnd([&](TVClass_VQAnd* ACondition) {
    result = result || (ACondition->IsParam() && ACondition->ParamRequired() &&
                        ACondition->FinalCondition.isEmpty());
  });
  return result;
}

bool TVClass_VQWhere::HasTable(const QString& ATableName) const {
  bool result = false;
  ForEachAnd([&](TVClass_VQAnd* ACondition) {
    result =
        result ||
        (ACondition->IsDefined() &&
         ACondition->FieldName().section(u'.', 0, 0).compare(ATableName, Qt::CaseInsensitive) == 0);
  });
  return result;
}

QString TVClass_VQWhere::GetFieldList() const {
  QStringList fields;
  ForEachAnd([&](TVClass_VQAnd* ACondition) {
    if (ACondition->IsDefined() && !fields.contains(ACondition->FieldName(), Qt::CaseInsensitive))
      fields.append(ACondition->FieldName());
  });
  std::sort(fields.begin(), fields.end(), [](const QString& A, const QString& B) {
    return A.compare(B, Qt::CaseInsensitive) < 0;
  });
  return fields.join(QStringLiteral(", "));
}

void TVClass_VQWhere::AddToSelectList(QStringList& AList) const {
  ForEachAnd([&](TVClass_VQAnd* ACondition) {
    if (ACondition->IsDefined() && !AList.contains(ACondition->FieldName()))
      AList.append(ACondition->FieldName());
  });
}

bool TVClass_VQWhere::CheckFinalConditions() {
  bool missing = false;
  ForEachAnd([&](TVClass_VQAnd* ACondition) {
    if (ACondition->IsParam()) {
      missing = missing || ACondition->FinalCondition.isEmpty();
    } else {
      ACondition->FinalCondition = ACondition->Condition();
    }
  });
  return missing;
}

void TVClass_VQWhere::ClearParams() {
  ForEachAnd([](TVClass_VQAnd* ACondition) { ACondition->ClearRuntimeParams(); });
}

QString TVClass_VQWhere::GetWhereClausel(TVQ_QueryBuildSQLOptions AOptions,
                                         bool AFieldNamesInDollars, QVariantList* AParams) const {
  const bool execute = (AOptions & qbusqlo_Execute) != 0;
  const bool preview = (AOptions & qbusqlo_Preview) != 0;
  const bool andTree = VQAndTree(this);
  const QString innerJoiner = andTree ? QStringLiteral(" OR ") : QStringLiteral(" AND ");
  const QString outerJoiner = andTree ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
  // Several groups with INTREE cannot be split: the executor tests them on
  // the loaded records instead.
  if (Count() >= 2 && !andTree && execute && UseExtendedSyntax()) return QString();

  QString result;
  qint32 groups = 0;
  for (qint32 g = 0; g < Count(); ++g) {
    const TVClass_VQOr* group = OrAt(g);
    if (!group || (andTree && execute && group->UseExtendedSyntax())) continue;
    QString groupText;
    qint32 used = 0;
    for (qint32 i = 0; i < group->Ands()->Count(); ++i) {
      const TVClass_VQAnd* condition = group->Ands()->AndAt(i);
      if (!condition || (execute && condition->UseExtendedSyntax()) || !condition->UseInWhere())
        continue;
      const QString field =
          AFieldNamesInDollars ? u'$' + condition->FieldName() + u'$' : condition->FieldName();
      QString text;
      if (condition->AddDistanceValue() && condition->IsParam()) {
        const QString range = QStringLiteral("((%1 >= %2) AND (%1 <= %3))");
        if (preview) {
          const QString value = QString(condition->RuntimeParam).replace(u',', u'.');
          const QString distance = FloatToGeneralPoint(condition->DistanceValue());
          text = range.arg(field, value + u'-' + distance, value + u'+' + distance);
        } else {
          const double lower = DistanceBound(*condition, false);
          const double upper = DistanceBound(*condition, true);
          if (AParams) {
            // One after the other: the numbering follows the text.
            const QString lowerMark = AddParam(*AParams, lower);
            text = range.arg(field, lowerMark, AddParam(*AParams, upper));
          } else {
            text = range.arg(field, FloatToGeneralPoint(lower), FloatToGeneralPoint(upper));
          }
        }
      } else if (preview) {
        text = u'(' + field + u' ' + condition->Condition() + u')';
      } else {
        text = u'(' + field + u' ' +
               (AParams && condition->IsParam() ? condition->BoundFinalCondition(*AParams)
                                                : condition->FinalCondition) +
               u')';
      }
      if (!groupText.isEmpty()) groupText += innerJoiner;
      groupText += text;
      ++used;
    }
    if (used > 1) groupText = u'(' + groupText + u')';
    if (groupText.isEmpty()) continue;
    if (!result.isEmpty()) result += outerJoiner;
    result += groupText;
    ++groups;
  }
  return groups > 1 ? u'(' + result + u')' : result;
}
