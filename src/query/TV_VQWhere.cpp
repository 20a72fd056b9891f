#include "query/TV_VQWhere.h"

#include "util/Ext_Str_Numbers.h"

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
}

void TVClass_VQAnds::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_VQAnd>();
}

TVClass_VQAnd* TVClass_VQAnds::AndAt(qint32 AIndex) const {
  TV_Vorlix* item = CollectionItemClass(AIndex);
  return item && item->Is<TVClass_VQAnd>() ? static_cast<TVClass_VQAnd*>(item) : nullptr;
}

TVClass_VQAnd* TVClass_VQOr::AddAnd() { return Ands()->AddClassToCollection<TVClass_VQAnd>(); }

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
    if (const TVClass_VQAnd* condition = Ands()->AndAt(i); condition && condition->UseExtendedSyntax())
      return true;
  }
  return false;
}

void TVClass_VQWhere::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_VQOr>();
}

TVClass_VQOr* TVClass_VQWhere::OrAt(qint32 AIndex) const {
  TV_Vorlix* item = CollectionItemClass(AIndex);
  return item && item->Is<TVClass_VQOr>() ? static_cast<TVClass_VQOr*>(item) : nullptr;
}

TVClass_VQOr* TVClass_VQWhere::AddOr() { return AddClassToCollection<TVClass_VQOr>(); }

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
  ForEachAnd([&](TVClass_VQAnd* ACondition) { result = result || ACondition->UseExtendedSyntax(); });
  return result;
}

bool TVClass_VQWhere::HasParams() const {
  bool result = false;
  ForEachAnd([&](TVClass_VQAnd* ACondition) { result = result || ACondition->IsParam(); });
  return result;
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
  ForEachAnd([](TVClass_VQAnd* ACondition) {
    ACondition->RuntimeParam.clear();
    ACondition->FinalCondition.clear();
  });
}

QString TVClass_VQWhere::GetWhereClausel(TVQ_QueryBuildSQLOptions AOptions,
                                         bool AFieldNamesInDollars) const {
  const bool execute = (AOptions & qbusqlo_Execute) != 0;
  const bool preview = (AOptions & qbusqlo_Preview) != 0;
  const bool andTree = AndTree();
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
      const QString field = AFieldNamesInDollars ? u'$' + condition->FieldName() + u'$'
                                                 : condition->FieldName();
      QString text;
      if (condition->AddDistanceValue() && condition->IsParam()) {
        const QString value = QString(condition->RuntimeParam).replace(u',', u'.');
        const QString distance = FloatToGeneralPoint(condition->DistanceValue());
        text = QStringLiteral("((%1 >= %2-%3) AND (%1 <= %2+%3))").arg(field, value, distance);
      } else {
        text = u'(' + field + u' ' + (preview ? condition->Condition() : condition->FinalCondition) +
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
