#include "data/records/TV_Selector.h"

#include "core/VorlixResText.h"
#include "data/records/Vorlix_Condition.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"

#include <cmath>

VORLIX_IMPLEMENT_CLASS(TVClass_Selector, TV_Vorlix, {
  // ident  type                     default  JSON key
  {1,       VType<TV_PropertyString>, {},     "SelectorName"},
  {2,       VType<TV_PropertyString>, {},     "SelectionObject"},
  {3,       VType<TV_PropertyString>, {},     "ExpressionMacro"},
  {4,       VType<TV_PropertyWord32>, 0u,     "Options"},
  {5,       VType<TV_PropertyString>, {},     "SelectorDefaultParam"},
  {6,       VType<TV_PropertyByte>,   false,  "AllowQuickConfig"},
  {7,       VType<TV_PropertyString>, {},     "SelectorDictionary"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_Selectors, TV_Vorlix, {
  {0,       VType<TVClass_Selector>,  {},     ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_PreSelection, TV_Vorlix, {
  {1,       VType<TVClass_Selectors>, {},     "Selectors"},
  {2,       VType<TV_PropertyString>, {},     "SelectionName"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_PreSelections, TV_Vorlix, {
  {0,       VType<TVClass_PreSelection>, {},  ""},
})

namespace {

// The nearest owner whose class bears one of the names, in the order given.
bool HasOwnerNamed(const TV_Vorlix* AObject, const QString& AClassName) {
  for (const TV_Vorlix* owner = AObject->ParentVorlix; owner; owner = owner->ParentVorlix)
    if (owner->ClassType().ClassName() == AClassName) return true;
  return false;
}

} // namespace

// --- Selector -------------------------------------------------------------

quint8 TVClass_Selector::ParamType() const { return GetParamMacroKind(ExpressionMacro()); }

QString TVClass_Selector::Expression() const {
  return ReplaceParamMacro(ExpressionMacro(), ParamType(), SelectorDefaultParam());
}

double TVClass_Selector::ParamAsDate() const {
  const QString text = SelectorDefaultParam();
  if (text.size() != 8 || !IsIntegerText(text)) return 0.0;
  const double date = YYYYMMDDToDate(text);
  return std::isnan(date) ? 0.0 : date;
}

void TVClass_Selector::SetParamAsDate(double AValue) {
  SetSelectorDefaultParam(DateToYYYYMMDD(AValue, false));
}

double TVClass_Selector::ParamAsNumber() const {
  double value = 0.0;
  return TryTextToFloatLocalOrPoint(SelectorDefaultParam(), value) ? value : 0.0;
}

void TVClass_Selector::SetParamAsNumber(double AValue) {
  SetSelectorDefaultParam(FloatToTextPoint(AValue));
}

QString TVClass_Selector::GetParamFrameText() const {
  switch (ParamType()) {
  case 2: return PointToDecimalSeparator(SelectorDefaultParam());
  case 3: return DateToOrderedText(ParamAsDate());
  default: return SelectorDefaultParam();
  }
}

bool TVClass_Selector::IsDataTypeSelection() const {
  return UndefinedObject() || SelectionObject().trimmed().size() == 3;
}

bool TVClass_Selector::ContainsHasAny() const {
  const QString expression = Expression();
  return expression.contains(QStringLiteral("HAS"), Qt::CaseInsensitive) &&
         expression.contains(QStringLiteral("%ANY"), Qt::CaseInsensitive);
}

bool TVClass_Selector::ContainsHasLoop() const {
  return Expression().contains(QStringLiteral("HASLOOP"), Qt::CaseInsensitive);
}

QString TVClass_Selector::GetUserClassName() const {
  return SelectorName().isEmpty() ? LoadResText(3321) : SelectorName();
}

qint32 TVClass_Selector::GetHelpClassID(TV_Vorlix* AReferenzType) const {
  const std::pair<const char*, qint32> owners[] = {{"TVClass_VDChartDrawSeries", 654},
                                                   {"TVClass_VDTimeLineDrawSeries", 529},
                                                   {"TVClass_ReportDataSource", 916},
                                                   {"TVClass_DataSeqParam", 4283}};
  for (const auto& [className, helpID] : owners)
    if (HasOwnerNamed(this, QLatin1String(className))) return helpID;
  return inherited::GetHelpClassID(AReferenzType);
}

// --- Collections ----------------------------------------------------------

void TVClass_Selectors::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_Selector>();
}

QString TVClass_Selectors::GetUserClassName() const { return LoadResText(3322); }

void TVClass_Selectors::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_Selector::StaticClass();
  AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
  AOptions.HintRes = 3256;
  AOptions.MinItemCount = 0;
}

void TVClass_PreSelections::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_PreSelection>();
}

QString TVClass_PreSelections::GetUserClassName() const { return LoadResText(3322); }

void TVClass_PreSelections::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_PreSelection::StaticClass();
}

// --- Pre-selection --------------------------------------------------------

QString TVClass_PreSelection::GetUserClassName() const {
  if (HasOwnerNamed(this, QStringLiteral("TVClass_VQQuery")))
    return SelectionName().isEmpty() ? u'<' + LoadResText(1042) + u'>' : SelectionName();
  return LoadResText(3320);
}

bool TVClass_PreSelection::HasQVSelectors(TVorlixStringObjects* AList) const {
  bool found = false;
  for (qint32 i = 0; i < Selectors()->Count(); ++i) {
    TVClass_Selector* selector = Selectors()->Selector(i);
    if (!selector->AllowQuickConfig()) continue;
    found = true;
    if (!AList) return true;
    AList->append({selector->SelectorName(), selector});
  }
  return found;
}

bool TVClass_PreSelection::HasChangedQVSelectors(const QString& ASelectorName,
                                                 const QString& ASelectorParam) {
  bool changed = false;
  for (qint32 i = 0; i < Selectors()->Count(); ++i) {
    TVClass_Selector* selector = Selectors()->Selector(i);
    if (!selector->AllowQuickConfig() ||
        selector->SelectorName().compare(ASelectorName, Qt::CaseInsensitive) != 0)
      continue;
    if (selector->HasParam())
      selector->SetSelectorDefaultParam(ASelectorParam);
    else
      selector->SetExpressionMacro(ASelectorParam);
    changed = true;
  }
  return changed;
}

void TVClass_PreSelection::AddSelectorsToList(QStringList& AList) const {
  for (qint32 i = 0; i < Selectors()->Count(); ++i)
    if (const QString expression = Selectors()->Selector(i)->Expression(); !expression.isEmpty())
      AList.append(expression);
}

TVClass_Selector* TVClass_PreSelection::GetLOOPSelection(QStringList& ALoopList) const {
  if (Selectors()->Count() == 0) return nullptr;
  TVClass_Selector* first = Selectors()->Selector(0);
  const QString expression = first->Expression();
  const qsizetype loop = expression.indexOf(QStringLiteral("HASLOOP"), 0, Qt::CaseInsensitive);
  if (loop < 0) return nullptr;
  const QString head = expression.left(loop > 0 ? loop - 1 : 0);
  QStringList values;
  QString quoted;
  if (ReadConditionValueList(expression, loop + 7, values, quoted) < 0) return first;
  for (const QString& value : values)
    ALoopList.append(head + QStringLiteral(" HAS %STRINGPARAM\t") + value);
  return first;
}

void TVClass_PreSelection::SetLOOPSelection(const QString& AText) {
  if (Selectors()->Count() == 0) return;
  TVClass_Selector* first = Selectors()->Selector(0);
  const qsizetype tab = AText.indexOf(u'\t');
  first->SetExpressionMacro(tab < 0 ? AText : AText.left(tab));
  first->SetSelectorDefaultParam(tab < 0 ? QString() : AText.mid(tab + 1));
}

bool TVClass_PreSelection::HasRelatedSelection(const QString& ARelation) const {
  for (qint32 i = 0; i < Selectors()->Count(); ++i) {
    const TVClass_Selector* selector = Selectors()->Selector(i);
    if (selector->UndefinedObject() ||
        selector->SelectionObject().compare(ARelation, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}
