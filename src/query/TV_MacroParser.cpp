#include "query/TV_MacroParser.h"

#include "core/VorlixIDList.h"
#include "core/VorlixStringList.h"
#include "data/records/TV_CompList.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "measure/TV_MeasurementDescription.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "util/Ext_Str_Numbers.h"
#include "util/V3_TC.h"
#include "util/VorlixRegistry.h"

#include <cmath>
#include <mutex>
#include <QRandomGenerator>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_MacroParser, TV_Vorlix, {
  // ident  type                            default  JSON key
  {1,       VType<TVClass_Macros>,          {},      "Macros"},
  {2,       VType<TVClass_MacroParameters>, {},      "ParameterReferences"},
  {3,       VType<TV_PropertyString>,       {},      "DataTypeDescriptor"},
  {4,       VType<TVClass_Plausibilities>,  {},      "Plausibilities"},
  {5,       VType<TVClass_CalcFormulas>,    {},      "Formulas"},
  {6,       VType<TVClass_StringList>,      {},      "FormulaActions"},
})
// clang-format on

namespace {

bool StartsWithName(const QString& AName, const char* APrefix) {
  return AName.startsWith(QLatin1String(APrefix), Qt::CaseInsensitive);
}

bool IsName(const QString& AName, const char* AText) {
  return AName.compare(QLatin1String(AText), Qt::CaseInsensitive) == 0;
}

// A fresh 10-character id; never the one handed out before.
QString GenerateAutoCharID() {
  static std::mutex guard;
  static QString last;
  static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  const std::lock_guard<std::mutex> lock(guard);
  QString id;
  do {
    id.clear();
    for (int i = 0; i < 10; ++i)
      id += alphabet.at(static_cast<qsizetype>(
          QRandomGenerator::global()->bounded(static_cast<quint32>(alphabet.size()))));
  } while (id == last);
  last = id;
  return id;
}

// Names the object pass answers, though they begin with "%".
bool IsObjectSystemName(const QString& AName) {
  for (const char* marker :
       {"%DP_", "%CHECKTABLECOUNT", "%VLQ", "%MAXDEPTH", "%OBJECTID", "%PRJIDTK25", "%PRJ_ID"})
    if (AName.contains(QLatin1String(marker), Qt::CaseInsensitive)) return true;
  return false;
}

// "A+B" becomes "$A$+$B$": each operand of a mean's sub-expression a reference.
QString BuildMeanFormula(const QString& AExpression) {
  QString formula = QStringLiteral("$");
  for (const QChar c : AExpression) {
    if (c == u'+' || c == u'-' || c == u'*' || c == u'/')
      formula += u'$' + QString(c) + u'$';
    else
      formula += c;
  }
  return formula + u'$';
}

} // namespace

TVClass_MacroParser::~TVClass_MacroParser() = default;

void TVClass_MacroParser::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  FCalculatedFields = TV_Vorlix::CreateRoot<TVClass_IDList>();
}

void TVClass_MacroParser::FreeRuntimeFields() {
  FCalculatedFields.reset();
  inherited::FreeRuntimeFields();
}

TVClass_Macros* TVClass_MacroParser::Macros() const {
  return GetChild<TVClass_Macros>(1);
}
TVClass_MacroParameters* TVClass_MacroParser::ParameterReferences() const {
  return GetChild<TVClass_MacroParameters>(2);
}
TVClass_Plausibilities* TVClass_MacroParser::Plausibilities() const {
  return GetChild<TVClass_Plausibilities>(4);
}
TVClass_CalcFormulas* TVClass_MacroParser::Formulas() const {
  return GetChild<TVClass_CalcFormulas>(5);
}
TVClass_StringList* TVClass_MacroParser::FormulaActions() const {
  return GetChild<TVClass_StringList>(6);
}

TVClass_Table* TVClass_MacroParser::RecordTable(const TVClass_Record* ARecord) {
  return ARecord ? ARecord->GetParentClass<TVClass_Table>() : nullptr;
}

// --- Shared passes ----------------------------------------------------------

void TVClass_MacroParser::ClearParser() {
  Macros()->FreeAll();
  ParameterReferences()->FreeAll();
  Plausibilities()->FreeAll();
  Formulas()->FreeAll();
  FormulaActions()->FreeAll();
  FCalculatedFields->FreeAll();
}

void TVClass_MacroParser::AssignParserContext(TVClass_MacroParser* ATargetParser) const {
  ATargetParser->SetDataTypeDescriptor(DataTypeDescriptor());
  ATargetParser->FMeasurementDescription = FMeasurementDescription;
  ATargetParser->FObjectTypeDefinitions = FObjectTypeDefinitions;
  ATargetParser->OnGetVorlixObject = OnGetVorlixObject;
  ATargetParser->OnGetVorlixObjectDescriptor = OnGetVorlixObjectDescriptor;
  ATargetParser->OnGetOriginalRecord = OnGetOriginalRecord;
  ATargetParser->OnGetDataTypeData = OnGetDataTypeData;
}

void TVClass_MacroParser::CollectParameterReferences() {
  TVClass_MacroParameters* references = ParameterReferences();
  references->FreeAll();
  TVClass_Macros* macros = Macros();
  for (qint32 i = 0; i < macros->Count(); ++i) {
    TVClass_Macro* macro = macros->Item(i);
    macro->PrepareMacroParameters();
    const TVClass_MacroParameters* parameters = macro->MacroParameters();
    for (qint32 j = 0; j < parameters->Count(); ++j)
      if (!references->FindMacroParameter(parameters->Item(j)))
        references->AddClassCopyToCollection(parameters->Item(j));
  }
}

void TVClass_MacroParser::RemoveMacrosByParameterType(TMacroParameterType AParameterType) {
  ParameterReferences()->RemoveParametersByType(AParameterType);
  Macros()->RemoveMacrosByType(AParameterType);
  Macros()->RemoveUselessParameterReferences(ParameterReferences());
}

void TVClass_MacroParser::RemoveMacrosByParameterState(TMacroParameterState AParameterState,
                                                       bool AIgnoreTextParameters) {
  ParameterReferences()->RemoveParametersByState(AParameterState, AIgnoreTextParameters);
  Macros()->RemoveMacrosByState(AParameterState, AIgnoreTextParameters);
  Macros()->RemoveUselessParameterReferences(ParameterReferences());
}

void TVClass_MacroParser::CalculateTableStatistic(TVClass_MacroParameter* AReference,
                                                  TVClass_Record* ARecord, bool AWithINVID) {
  const TVClass_Table* table = RecordTable(ARecord);
  if (!table) return;
  TVorlixObjectRefCollection<TVClass_Record> selected;
  if (AReference->RecordCondition().isEmpty()) {
    for (qint32 i = 0; i < table->GetRecordCount(); ++i)
      selected.Add(table->GetRecord(i));
  } else {
    table->GetSelection(AReference->RecordCondition(), selected, u'%', u'_');
  }
  if (AWithINVID) {
    // Compared here rather than as a literal of the condition: the
    // condition reads "$" and quotes in a value as its own syntax.
    const qint32 invidIndex = table->FindFieldIndex(QStringLiteral("INVID"));
    const QString invid = ARecord->GetValue(invidIndex);
    for (qint32 i = selected.Count() - 1; i >= 0; --i)
      if (selected.At(i)->GetValue(invidIndex) != invid) selected.AtDelete(i);
  }
  QString value;
  switch (AReference->StatisticType()) {
  case mpstat_Min:
  case mpstat_Max: {
    // The copies of the selected records; the current record's copy is left
    // out while it is being edited.
    auto temporary = TV_Vorlix::CreateRoot<TVClass_Table>();
    temporary->AssignClass(table);
    temporary->ClearRecords();
    const TVClass_Record* exclude = nullptr;
    for (qint32 i = 0; i < selected.Count(); ++i) {
      const TVClass_Record* copy = temporary->AddRecord(selected.At(i));
      if (selected.At(i) == ARecord &&
          (ARecord->RecordState() == trst_update || ARecord->RecordState() == trst_new))
        exclude = copy;
    }
    value = temporary->CalculateStatisticMacro(
        AReference->ParameterDef(), AReference->ParameterIndex(),
        AReference->StatisticType() == mpstat_Min ? QStringLiteral("MIN") : QStringLiteral("MAX"),
        QString(), exclude);
    break;
  }
  case mpstat_Count:
    value = QString::number(selected.Count());
    break;
  default:
    break;
  }
  AReference->SetRecordValueFromValue(value, false);
}

void TVClass_MacroParser::LoadValueFromRecord(TVClass_MacroParameter* AReference,
                                              const TVClass_Record* ARecord) const {
  bool below = false;
  const QString value = ARecord->GetValue(AReference->ParameterIndex(), below);
  AReference->SetRecordValueFromValue(value, below);
}

void TVClass_MacroParser::ResolveRecordStructureParameters(const TVClass_FieldDefs* AFieldDefs) {
  if (!AFieldDefs) return;
  TVClass_MacroParameters* references = ParameterReferences();
  for (qint32 i = 0; i < references->Count(); ++i) {
    TVClass_MacroParameter* reference = references->Item(i);
    if (reference->ParameterType() != mpaty_undefined) continue;
    QString fieldName = reference->Parameter();
    const qsizetype arrow = fieldName.indexOf(u'>');
    if (arrow >= 0) {
      const TMacroStatisticType statistic = MacroStatisticTypeOfWord(fieldName.left(arrow));
      if (statistic != mpstat_None) {
        reference->SetStatisticType(statistic);
        fieldName = fieldName.mid(arrow + 1);
      }
    }
    qint32 index = -1;
    const TVClass_FieldDef* fieldDef = AFieldDefs->FindFieldDef(fieldName, index);
    if (!fieldDef) continue;
    reference->SetParameterType(mpaty_RecordStructure);
    reference->ParameterDef()->AssignClass(fieldDef);
    reference->SetParameterIndex(static_cast<qint16>(index));
    Macros()->SetParsingInfo(reference);
  }
}

void TVClass_MacroParser::LoadRecordStructureValues(TVClass_Record* ARecord) {
  TVClass_MacroParameters* references = ParameterReferences();
  for (qint32 i = 0; i < references->Count(); ++i) {
    TVClass_MacroParameter* reference = references->Item(i);
    if (reference->ParameterType() != mpaty_RecordStructure ||
        reference->ParameterState() == mpast_ParameterMissing)
      continue;
    if (reference->StatisticType() != mpstat_None)
      CalculateTableStatistic(reference, ARecord, false);
    else
      LoadValueFromRecord(reference, ARecord);
    Macros()->SetValueInfo(reference);
  }
  LoadUneditedValues(ARecord);
}

void TVClass_MacroParser::LoadUneditedValues(TVClass_Record* ARecord) {
  TVClass_Macros* macros = Macros();
  if (!macros->HasMacroParametersFormat(mpfmt_OriginalValue)) return;
  const TVClass_Record* original =
      OnGetOriginalRecord ? OnGetOriginalRecord(this, ARecord) : nullptr;
  for (qint32 i = 0; i < macros->Count(); ++i) {
    TVClass_MacroParameters* parameters = macros->Item(i)->MacroParameters();
    for (qint32 j = 0; j < parameters->Count(); ++j) {
      TVClass_MacroParameter* parameter = parameters->Item(j);
      if (parameter->ParameterFormat() != mpfmt_OriginalValue ||
          parameter->ParameterState() == mpast_ParameterMissing)
        continue;
      if (original)
        LoadValueFromRecord(parameter, original);
      else
        parameter->SetRecordValueFromValue(QString(), false);
    }
  }
}

void TVClass_MacroParser::ResolveConstantParameters() {
  TVClass_MacroParameters* references = ParameterReferences();
  for (qint32 i = 0; i < references->Count(); ++i) {
    TVClass_MacroParameter* reference = references->Item(i);
    if (reference->ParameterType() != mpaty_undefined) continue;
    const QString number = QString(reference->Parameter()).replace(u',', u'.');
    if (!IsFloatText(number)) continue;
    reference->SetParameterType(mpaty_Constant);
    reference->SetRecordValueFromValue(number, false);
    Macros()->SetParsingInfo(reference);
    Macros()->SetValueInfo(reference);
  }
}

void TVClass_MacroParser::CalculateMeanParameters(TVClass_Record* ARecord) {
  TVClass_MacroParameters* references = ParameterReferences();
  for (qint32 i = 0; i < references->Count(); ++i) {
    TVClass_MacroParameter* reference = references->Item(i);
    if (reference->ParameterFormat() != mpfmt_CalcMean) continue;
    reference->SetParameterType(mpaty_Mean);
    reference->SetRecordValueFromValue(QString(), false);
    const QStringList expressions = reference->Parameter().split(u';', Qt::SkipEmptyParts);
    if (expressions.isEmpty()) continue;
    double sum = 0.0;
    qint32 count = 0;
    for (const QString& expression : expressions) {
      // Each sub-formula is only-complete: an empty field leaves it out of the mean.
      auto parser = TV_Vorlix::CreateRoot<TVClass_MacroParser>();
      AssignParserContext(parser.get());
      TVClass_CalcFormula* formula =
          parser->InitializeSingleFormula(BuildMeanFormula(expression), true);
      parser->CalculateFormula(formula, ARecord);
      double value = 0.0;
      if (formula->CalculationState != tfcalcs_Calculated || formula->CalculationResult.isEmpty() ||
          !TryTextToFloat(formula->CalculationResult, value))
        continue;
      sum += value;
      ++count;
    }
    if (count > 0) reference->SetRecordValueFromValue(FloatToTextPoint(sum / count), false);
    Macros()->SetParsingInfo(reference);
    Macros()->SetValueInfo(reference);
  }
}

void TVClass_MacroParser::ResolveSystemParameters(TVClass_Table* ATable, TVClass_Record* ARecord,
                                                  TVClass_CalcFormula* AFormula) {
  TVClass_MacroParameters* references = ParameterReferences();
  for (qint32 i = 0; i < references->Count(); ++i) {
    TVClass_MacroParameter* reference = references->Item(i);
    const QString name = reference->Parameter();
    if (reference->ParameterType() != mpaty_undefined || !name.startsWith(u'%') ||
        IsObjectSystemName(name))
      continue;
    reference->SetParameterType(mpaty_System);
    reference->SetParameterState(mpast_RecordValue);
    SetSystemValue(reference, ATable, ARecord, AFormula);
    Macros()->SetParsingInfo(reference);
    Macros()->SetValueInfo(reference);
  }
}

void TVClass_MacroParser::SetSystemValue(TVClass_MacroParameter* AReference, TVClass_Table* ATable,
                                         TVClass_Record* ARecord, TVClass_CalcFormula* AFormula) {
  const QString name = AReference->Parameter();
  const bool numeric = IsName(name, "%PI") || IsName(name, "%IONB");
  AReference->ParameterDef()->SetField_Type(numeric ? QStringLiteral("N") : QStringLiteral("C"));
  const auto set = [AReference](const QString& AValue) {
    AReference->SetRecordValueFromValue(AValue, false);
  };
  if (IsName(name, "%PI")) {
    set(FloatToTextPoint(M_PI));
  } else if (StartsWithName(name, "%LCCLASS:")) {
    const TVClass_MeasurementDescription* description = SystemMeasurementDescription();
    const TVClass_CompListGroup* group =
        description ? description->COMPLIST_FindGroup(DataTypeDescriptor(),
                                                      name.mid(name.indexOf(u':') + 1))
                    : nullptr;
    set(group && ATable ? ATable->LISTCOMPARE_ClassificateRecord(group, ARecord) : QString());
  } else if (IsName(name, "%USERNAME")) {
    const QString user = FDataBaseUserName.toUpper().trimmed();
    set(user.isEmpty() ? GetWindowsUserName() : user);
  } else if (IsName(name, "%DBUSERNAME")) {
    set(FDataBaseUserName);
  } else if (IsName(name, "%WSUSERNAME")) {
    set(GetWindowsUserName());
  } else if (IsName(name, "%ADSUSERNAME")) {
    set(GetActiveDSUserName());
  } else if (IsName(name, "%NOW")) {
    set(FormatTimestampDMY(NowDateTime()));
  } else if ((StartsWithName(name, "%FIRSTID") || StartsWithName(name, "%NEXTID")) &&
             name.contains(u':')) {
    const qint32 id = ATable ? ATable->GetFreeID(QStringLiteral("INVID"), ARecord->GetValue(0),
                                                 name.mid(name.indexOf(u':') + 1), ARecord,
                                                 StartsWithName(name, "%FIRSTID"))
                             : 0;
    set(QString::number(id));
  } else if (IsName(name, "%AUTOCHARID")) {
    set(GenerateAutoCharID());
  } else if (StartsWithName(name, "%LAYOUT")) {
    LoadLayoutValue(AReference, AFormula);
  } else {
    // Also "%IONB": the hydrochemical evaluation of a sample is not part of
    // this program yet, so the ion balance has no value.
    AReference->SetParameterState(mpast_ParameterMissing);
  }
}

// --- Hooks of the later passes ---------------------------------------------

void TVClass_MacroParser::ResolveDataTypeParameters(bool /*AWithStatistics*/) {}
void TVClass_MacroParser::LoadDataTypeValues(TVClass_Record* /*ARecord*/,
                                             bool /*AStatisticsOnly*/) {}
void TVClass_MacroParser::ResolveSubDataTypeParameters() {}
void TVClass_MacroParser::CalculateSubDataTypeStatistics(TVClass_Record* /*ARecord*/) {}
bool TVClass_MacroParser::ResolveObjectParameters(const TVClass_TableStructure* /*ATableStructure*/,
                                                  const QString& /*AINVID*/, bool /*ATranslate*/) {
  return false;
}
void TVClass_MacroParser::LoadObjectValues(TVClass_VorlixObject* /*AObject*/) {}
void TVClass_MacroParser::LoadDesignProfileValues(TVClass_VorlixObject* /*AObject*/) {}
void TVClass_MacroParser::LoadEGISValues(TVClass_VorlixObject* /*AObject*/,
                                         TVClass_CalcFormula* /*AFormula*/) {}
void TVClass_MacroParser::LoadTableFunctionValues(TVClass_VorlixObject* /*AObject*/) {}
void TVClass_MacroParser::LoadLayoutValue(TVClass_MacroParameter* AReference,
                                          TVClass_CalcFormula* /*AFormula*/) {
  AReference->SetParameterState(mpast_ParameterMissing);
}
QString TVClass_MacroParser::TranslateObjectMacro(TVClass_VorlixObject* /*AObject*/,
                                                  const QString& AFinalMacro) {
  return AFinalMacro;
}
