#include "data/records/TV_Plausibility.h"

#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

VORLIX_IMPLEMENT_CLASS(TVClass_Plausibility, TV_Vorlix, {
  // ident  type                     default         JSON key
  {1,       VType<TV_PropertyString>, {},            "Name"},
  {2,       VType<TV_PropertyString>, {},            "Formula"},
  {3,       VType<TV_PropertyString>, {},            "MessageMacro"},
  {5,       VType<TV_PropertyByte>,   quint8(pt_Error),       "PlausiType"},
  {6,       VType<TV_PropertyByte>,   quint8(pm_UnPlausible), "PlausiMode"},
  {9,       VType<TV_PropertyByte>,   true,          "PlausiEnabled"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_Plausibilities, TV_Vorlix, {
  {0,       VType<TVClass_Plausibility>, {},         ""},
})

namespace {

bool HasOwnerWithID(const TV_Vorlix* AObject, const char* AClassName) {
  for (const TV_Vorlix* owner = AObject->ParentVorlix; owner; owner = owner->ParentVorlix)
    if (owner->ClassType().ClassName() == QLatin1String(AClassName)) return true;
  return false;
}

const QString PlausibilitiesHeader = QStringLiteral("[PLAUSIBILITIES]");

} // namespace

// --- Rule -----------------------------------------------------------------

void TVClass_Plausibility::InitClassProperties() {
  inherited::InitClassProperties();
  // The default name is in the user's language; a loaded name replaces it.
  SetName(LoadResText(1042));
}

void TVClass_Plausibility::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  const auto* source = static_cast<const TVClass_Plausibility*>(ASource);
  FDestFieldIndex = source->FDestFieldIndex;
  FIsPlausible = source->FIsPlausible;
  FPlausiState = source->FPlausiState;
}

const QStringList& TVClass_Plausibility::MacroVariables() const {
  TSortedStringList sorted;
  for (const QString& text : {Formula(), MessageMacro()}) {
    QStringList names;
    ParseMacroText(text, names, nullptr, true, false, false);
    for (const QString& name : names)
      sorted.Add(name);
  }
  FMacroVars = sorted.Lines();
  return FMacroVars;
}

bool TVClass_Plausibility::IsReportPlausibility() const {
  return HasOwnerWithID(this, "TVClass_Report");
}

bool TVClass_Plausibility::IsDataType() const {
  return HasOwnerWithID(this, "TVClass_MeasurementDataType");
}

bool TVClass_Plausibility::IsPlausibleCondition(bool AConditionTrue) const {
  return PlausiMode() == pm_Plausible ? AConditionTrue : !AConditionTrue;
}

void TVClass_Plausibility::GetUsedDatTypes(QStringList& AList) const {
  GetUsedDataTypeCodes(Formula(), AList, Qt::CaseSensitive);
  GetUsedDataTypeCodes(MessageMacro(), AList, Qt::CaseSensitive);
}

bool TVClass_Plausibility::ClassIsValid(TV_Vorlix* /*AClass*/, TTV_ValidInfo& AValidInfo) {
  qint32 error = 0;
  if (Name().isEmpty()) {
    error = 7042;
  } else if (const auto* rules = GetParentClass<TVClass_Plausibilities>()) {
    for (qint32 i = 0; i < rules->Count() && error == 0; ++i) {
      const TVClass_Plausibility* other = rules->Plausibility(i);
      if (other != this && other->Name().compare(Name(), Qt::CaseInsensitive) == 0) error = 1644;
    }
  }
  if (error == 0 && Formula().isEmpty()) error = 6065;
  if (error == 0) return true;
  AValidInfo.IsValid = false;
  AValidInfo.InvalidClass = this;
  AValidInfo.ErrorNumber = error;
  AValidInfo.ErrorMessage = LoadResText(static_cast<quint16>(error));
  return false;
}

QString TVClass_Plausibility::GetUserClassName() const {
  return Name().isEmpty() ? LoadResText(7895) : Name();
}

// --- Collection -----------------------------------------------------------

void TVClass_Plausibilities::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_Plausibility>();
}

QString TVClass_Plausibilities::GetUserClassName() const {
  return LoadResText(5766) + QStringLiteral(" / ") + LoadResText(2147);
}

void TVClass_Plausibilities::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_Plausibility::StaticClass();
  AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_hidebuttons;
  AOptions.OrderImportant = false;
}

void TVClass_Plausibilities::CalcAllMacroVariables(QStringList& AList) const {
  AList.clear();
  for (qint32 i = 0; i < Count(); ++i)
    AList.append(Plausibility(i)->MacroVariables());
}

void TVClass_Plausibilities::GetUsedDataTypes(QStringList& AList) const {
  for (qint32 i = 0; i < Count(); ++i)
    GetUsedDataTypeCodes(Plausibility(i)->Formula(), AList, Qt::CaseSensitive);
}

void TVClass_Plausibilities::GetUsedDatTypes(QStringList& AList) const {
  AList.clear();
  for (qint32 i = 0; i < Count(); ++i)
    Plausibility(i)->GetUsedDatTypes(AList);
}

qint32 TVClass_Plausibilities::CountPlausibility(const QString& AName) const {
  qint32 count = 0;
  for (qint32 i = 0; i < Count(); ++i)
    if (Plausibility(i)->Name().startsWith(AName, Qt::CaseSensitive)) ++count;
  return count;
}

void TVClass_Plausibilities::GetPlausibilities(TVClass_Plausibilities& ADestination,
                                               quint8 ATypes) const {
  ADestination.FreeAll();
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_Plausibility* rule = Plausibility(i);
    if (ATypes != 0 && (ATypes & (1u << rule->PlausiType())) == 0) continue;
    ADestination.AddPlausibility()->AssignClass(rule);
  }
}

bool TVClass_Plausibilities::HasPlausibilitiesTypes(TPlausiType AType) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Plausibility(i)->PlausiType() == AType) return true;
  return false;
}

bool TVClass_Plausibilities::HasActivePlausi() const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Plausibility(i)->PlausiEnabled()) return true;
  return false;
}

bool TVClass_Plausibilities::HasReadOnlyConditions() const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Plausibility(i)->PlausiEnabled() && Plausibility(i)->PlausiType() == pt_RecordReadOnly)
      return true;
  return false;
}

bool TVClass_Plausibilities::HasValidationConditions() const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Plausibility(i)->PlausiEnabled() && Plausibility(i)->PlausiType() == pt_Error) return true;
  return false;
}

void TVClass_Plausibilities::ExportPlausis(const QString& AFileName) const {
  QStringList lines{PlausibilitiesHeader};
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_Plausibility* rule = Plausibility(i);
    lines.append(u'[' + rule->Name() + u']');
    if (!rule->Formula().isEmpty()) lines.append(rule->Formula() + u'|' + rule->MessageMacro());
  }
  SaveTextToFile(AFileName, lines.join(u'\n'));
}

void TVClass_Plausibilities::ImportPlausis(const QString& AFileName) {
  try {
    const QStringList lines = TextToLines(LoadTextFromFile(AFileName));
    if (lines.isEmpty() || lines.first() != PlausibilitiesHeader) return;
    TVClass_Plausibility* current = nullptr;
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const QString& line = lines.at(i);
      if (line.startsWith(u'[')) {
        current = AddPlausibility();
        const QString name = GetLastEnclosedText(line, u'[', u']');
        const qint32 existing = CountPlausibility(name);
        current->SetName(existing > 0 ? name + QStringLiteral(" (") + QString::number(existing + 1) + u')'
                                      : name);
        continue;
      }
      if (!current) throw EVorlixError::CreateRes(7537);
      // Only a "|" outside parentheses and quotes ends the formula, so that
      // function arguments ("max(a|b)") survive the round trip.
      QList<qsizetype> bars;
      qint32 depth = 0;
      bool inQuote = false;
      for (qsizetype c = 0; c < line.size(); ++c) {
        const QChar ch = line.at(c);
        if (ch == u'\'') inQuote = !inQuote;
        else if (!inQuote && ch == u'(') ++depth;
        else if (!inQuote && ch == u')') --depth;
        else if (!inQuote && depth <= 0 && ch == u'|') bars.append(c);
      }
      const qsizetype first = bars.value(0, line.size());
      const qsizetype second = bars.value(1, line.size());
      current->SetFormula(line.left(first));
      current->SetMessageMacro(first < line.size() ? line.mid(first + 1, second - first - 1) : QString());
    }
  } catch (const std::exception& E) {
    // The file is the error; what went wrong in it follows as a line.
    EVorlixError error = EVorlixError::CreateResFmt(1044, {AFileName});
    QStringList lines = error.Errors();
    const auto* own = dynamic_cast<const Exception*>(&E);
    lines.append(own ? own->Message() : QString::fromLocal8Bit(E.what()));
    error.SetErrors(lines);
    throw error;
  }
}
